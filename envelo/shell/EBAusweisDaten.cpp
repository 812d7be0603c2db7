// The certificate data wizard over the variant: the variant's certificate members go into
// guidesteps' record, and back when the user confirms. The proofs, exceptions and
// exemptions and the KfW proof live in the variant's image, the rest in its certificate
// data beside the image (TProjekt::AusweisEingaben).

#include "shell/EBAusweis.h"

#include "guidesteps/guidesteps.h"
#include "model/TProjekt.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A text into a field of the other record, cut to leave room for its terminator.
template <size_t N, size_t M> void TextKopieren(char (&ziel)[N], const char (&quelle)[M])
{
    // The length is measured first and bounded by both arrays, so a source without a terminator is
    // not read past its end. With N = 4, "Keller" becomes "Kel" and a zero.
    const size_t n = strnlen(quelle, std::min(M, N - 1));
    // Clearing the whole field supplies the terminator and removes the tail of a longer earlier
    // text. It also means that source and target must not be the same array.
    std::memset(ziel, 0, N);
    std::memcpy(ziel, quelle, n);
}

} // namespace

// Mirror of EBAusweisDatenUebernehmen: a member added here needs its counterpart there, or the
// user's edit of it is lost. Geaendert and Heizwaermebilanz are the exceptions, they go into the
// record and are not copied back.
void EBAusweisDatenLesen(const TProjekt& v, TEBAusweisDaten& d)
{
    const TAusweisEingaben& e = v.AusweisEingaben;
    d.Beigefuegt[0] = e.AnlagenblaetterBeigefuegt;
    d.Beigefuegt[1] = e.WaermebrueckenBerechnungBeigefuegt;
    d.Beigefuegt[2] = e.MessprotokollBeigefuegt;
    d.Beigefuegt[3] = e.SommerschutzBerechnungBeigefuegt;
    d.WohnflaecheAngegeben = e.WohnflaecheAngegeben;
    d.Wohnflaeche = e.Wohnflaeche;
    d.BeheizungWahl = e.BeheizungWahl;
    TextKopieren(d.BeheizungText, e.BeheizungText);
    d.WarmwasserWahl = e.WarmwasserWahl;
    TextKopieren(d.WarmwasserText, e.WarmwasserText);
    d.ErneuerbareWahl = e.ErneuerbareWahl;
    TextKopieren(d.ErneuerbareText, e.ErneuerbareText);
    d.ErneuerbareAnteil = e.ErneuerbareAnteil;
    d.Lueftung = e.Lueftungsart;
    TextKopieren(d.LueftungText, e.LueftungsartText);
    // From here on the values come from the variant itself and no longer from its AusweisEingaben.
    d.Einzelnachweis = v.Wert31330;
    d.NachweiseBeigefuegt = v.Wert31481[0];
    d.Ausnahme = v.Wert31481[1];
    d.BescheideBeigefuegt = v.Wert31633[0];
    d.Befreiung = v.Wert31633[1];
    d.BescheideBeigefuegt2 = v.Wert31785;
    for (int i = 0; i < 3; ++i) {
        TextKopieren(d.EinzelnachweisText[i], v.Text31331[i]);
        TextKopieren(d.AusnahmeText[i], v.Text31483[i]);
        TextKopieren(d.BefreiungText[i], v.Text31635[i]);
    }
    d.KfWProgramm = v.Wert31786;
    // The change mark starts at 0, so that a value other than 0 after the wizard means a change
    // made there.
    d.Geaendert = 0;
    d.Heizwaermebilanz = v.NormaleInnentemperatur;
}

// Overwrites the variant's certificate members without comparing, so it belongs after a confirmed
// wizard and needs a record that EBAusweisDatenLesen has filled before.
void EBAusweisDatenUebernehmen(const TEBAusweisDaten& d, TProjekt& v)
{
    TAusweisEingaben& e = v.AusweisEingaben;
    e.AnlagenblaetterBeigefuegt = d.Beigefuegt[0];
    e.WaermebrueckenBerechnungBeigefuegt = d.Beigefuegt[1];
    e.MessprotokollBeigefuegt = d.Beigefuegt[2];
    e.SommerschutzBerechnungBeigefuegt = d.Beigefuegt[3];
    e.WohnflaecheAngegeben = d.WohnflaecheAngegeben;
    e.Wohnflaeche = d.Wohnflaeche;
    e.BeheizungWahl = d.BeheizungWahl;
    TextKopieren(e.BeheizungText, d.BeheizungText);
    e.WarmwasserWahl = d.WarmwasserWahl;
    TextKopieren(e.WarmwasserText, d.WarmwasserText);
    e.ErneuerbareWahl = d.ErneuerbareWahl;
    TextKopieren(e.ErneuerbareText, d.ErneuerbareText);
    e.ErneuerbareAnteil = d.ErneuerbareAnteil;
    e.Lueftungsart = d.Lueftung;
    TextKopieren(e.LueftungsartText, d.LueftungText);
    v.Wert31330 = d.Einzelnachweis;
    v.Wert31481[0] = d.NachweiseBeigefuegt;
    v.Wert31481[1] = d.Ausnahme;
    v.Wert31633[0] = d.BescheideBeigefuegt;
    v.Wert31633[1] = d.Befreiung;
    v.Wert31785 = d.BescheideBeigefuegt2;
    for (int i = 0; i < 3; ++i) {
        TextKopieren(v.Text31331[i], d.EinzelnachweisText[i]);
        TextKopieren(v.Text31483[i], d.AusnahmeText[i]);
        TextKopieren(v.Text31635[i], d.BefreiungText[i]);
    }
    v.Wert31786 = d.KfWProgramm;
}

bool EBAusweisWizard(TProjekt& v, const std::string& hilfe, HWND besitzer, bool& geaendert)
{
    TEBAusweisDaten d;
    EBAusweisDatenLesen(v, d);
    // The wizard gets a writable, terminated copy of the help path; an empty path still yields a
    // valid buffer holding just the zero.
    std::vector<char> pfad(hilfe.begin(), hilfe.end());
    pfad.push_back('\0');
    // The window handle is widened to pointer size before it becomes a pointer. On a cancel the
    // function leaves here, with the variant and `geaendert` as they were, so the caller has to
    // initialise `geaendert`.
    if (!StartEBAusweis(&d, pfad.data(), reinterpret_cast<void*>(static_cast<uintptr_t>(besitzer)))) return false;
    geaendert = d.Geaendert != 0;
    // The record is taken over on every confirmation, even when `geaendert` is false.
    EBAusweisDatenUebernehmen(d, v);
    return true;
}
