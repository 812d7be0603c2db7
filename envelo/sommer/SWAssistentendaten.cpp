/*
 * Carries the values of one room or window of the summer proof into a wizard's record and, after
 * the wizard is confirmed, back into the object. The templates handle the fields that both record
 * editions share, and the overloads in sommer add the fields only one edition has. Nothing is
 * computed or kept here: each call reads one object and writes the other. The room's
 * sun-protection choice and answer pass through TSWRaum's conversions, the remaining fields are
 * copied straight over.
 */
#include "sommer/SWAssistentendaten.h"

#include "sommer/SommerIds.h"

#include "programm/ProjektIds.h"

#include "programm/Texte.h"

#include "guidesteps/Assistentendaten.h"
#include "model/TSWRaum.h"

#include "core/ByteImage.h"

#include <cstring>
#include <string_view>

namespace sommer {
namespace {

// A text field as it stands, whatever its bytes hold.
template <size_t N> std::string_view Feld(const char (&f)[N]) { return {f, strnlen(f, N)}; }

// Instantiated for both room records, so a field used here must exist in each of them. The choice
// and the answer are worked out anew from the room's flag and code at every call.
template <class R> void RaumFuellen(const TSWRaum& r, R& d)
{
    image::SetField(d.Name, Feld(r.Name));
    image::SetField(d.Raumtext, Feld(r.Raumtext));
    d.Berechnet = r.NachweisMoeglich;
    d.Bauart = r.Bauart;
    d.Nachtlueftung = r.Nachtlueftung;
    d.Sonnenschutzwahl = r.RueckkonvertierungSG();
    d.SonnenschutzG04 = r.SonnenschutzG04;
    d.Antwort = r.RueckkonvertierungGV();
    image::SetField(d.Hinweistext, Feld(r.Hinweistext));
}

// The coding of the choice and the answer, in this order: the choice's flag, the third
// switch, the answer as the code's units, the choice's tens.
template <class R> void RaumUebernehmen(const R& d, TSWRaum& r)
{
    image::SetField(r.Name, Feld(d.Name));
    image::SetField(r.Raumtext, Feld(d.Raumtext));
    r.NachweisMoeglich = d.Berechnet;
    r.Bauart = d.Bauart;
    r.Nachtlueftung = d.Nachtlueftung;
    r.KonvertierungSG(d.Sonnenschutzwahl);
    r.SonnenschutzG04 = d.SonnenschutzG04;
    // This assignment replaces the whole code, so it has to precede KonvertierungGV; the other way
    // round it would wipe the tens. An answer of 1 gives units of 1, any other answer gives 0.
    r.Konvertierungscode = d.Antwort == 1 ? 1 : 0;
    r.KonvertierungGV(d.Sonnenschutzwahl);
    image::SetField(r.Hinweistext, Feld(d.Hinweistext));
}

// Sets only what both window records have; each caller adds its own rest, F_F for one edition, the
// roof window and A1 switches for the other.
template <class R> void FensterGemeinsam(R& d)
{
    image::SetField(d.Name, Text(IDS_FENSTER)); // "Fenster"
    d.g = 0.6;
    d.Orientierung = 0;
    d.Neigung = 90.0;
    d.A_w = 0.0;
    image::SetField(d.Sonnenschutz, Text(IDS_OHNE_SONNENSCHUTZ));
    d.F_C = 1.0;
}

template <class R> void FensterFuellen(const TSWFenster& f, R& d)
{
    image::SetField(d.Name, Feld(f.Name));
    d.g = f.g;
    d.Orientierung = f.Orientierung;
    d.Neigung = f.Neigung;
    d.A_w = f.A_w;
    image::SetField(d.Sonnenschutz, Feld(f.Sonnenschutz));
    d.F_C = f.F_C;
}

template <class R> void FensterUebernehmen(const R& d, TSWFenster& f)
{
    image::SetField(f.Name, Feld(d.Name));
    f.g = d.g;
    f.Orientierung = d.Orientierung;
    f.Neigung = d.Neigung;
    f.A_w = d.A_w;
    image::SetField(f.Sonnenschutz, Feld(d.Sonnenschutz));
    f.F_C = d.F_C;
}

} // namespace

void RaumDatenFuellen(const TSWRaum& r, TRaumWizardDaten& d)
{
    RaumFuellen(r, d);
    d.A_HF = r.A_HF;
    d.OrientierungZuschlag = r.OrientierungZuschlag;
}

void RaumDatenFuellen(const TSWRaum& r, bool entwurfA1, TRaumA1WizardDaten& d)
{
    RaumFuellen(r, d);
    d.A_G = r.A_G;
    d.A_AW = r.A_AW;
    d.A_D = r.A_D;
    d.EntwurfA1 = entwurfA1 ? 1 : 0;
}

void RaumDatenUebernehmen(const TRaumWizardDaten& d, TSWRaum& r)
{
    // The room's A_G, A_AW and A_D are left as they were, since this record has no such fields.
    r.A_HF = d.A_HF;
    r.OrientierungZuschlag = d.OrientierungZuschlag;
    RaumUebernehmen(d, r);
}

void RaumDatenUebernehmen(const TRaumA1WizardDaten& d, TSWRaum& r)
{
    // EntwurfA1 is not taken back: it comes from the caller and belongs to no room.
    r.A_G = d.A_G;
    r.A_AW = d.A_AW;
    r.A_D = d.A_D;
    RaumUebernehmen(d, r);
}

void FensterVorgaben(TFensterWizardDaten& d)
{
    FensterGemeinsam(d);
    d.F_F = 0.8;
}

void FensterVorgaben(bool entwurfA1, TFensterA1WizardDaten& d)
{
    FensterGemeinsam(d);
    d.Dachfenster = 0;
    d.EntwurfA1 = entwurfA1 ? 1 : 0;
}

void FensterDatenFuellen(const TSWFenster& f, TFensterWizardDaten& d)
{
    FensterFuellen(f, d);
    d.F_F = f.F_F;
}

void FensterDatenFuellen(const TSWFenster& f, bool entwurfA1, TFensterA1WizardDaten& d)
{
    FensterFuellen(f, d);
    d.Dachfenster = f.Dachfenster;
    d.EntwurfA1 = entwurfA1 ? 1 : 0;
}

void FensterDatenUebernehmen(const TFensterWizardDaten& d, TSWFenster& f)
{
    FensterUebernehmen(d, f);
    f.F_F = d.F_F;
}

void FensterDatenUebernehmen(const TFensterA1WizardDaten& d, TSWFenster& f)
{
    FensterUebernehmen(d, f);
    f.Dachfenster = d.Dachfenster;
}

} // namespace sommer
