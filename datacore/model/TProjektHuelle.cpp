// The variant's placement sums (envelope area and window share, heated volume with its two
// automatic surcharge entries, usable floor area) with their record, and its material
// quantities, the moisture state of the component types and the storage estimate.

#include "model/THuellErgebnis.h"
#include "model/TProjekt.h"

#include "core/ByteImage.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "records/SchichtWiderstand.h"
#include "records/TEinfachBauteil.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"
#include "win/StringTable.h"

#include <cstring>

namespace {

constexpr double kDachgaubeVolumen = 9.0;     // volume surcharge per dormer value [m3]
constexpr double kKellerabgangVolumen = 35.0; // volume surcharge per basement stair [m3]


} // namespace

// Looks the facade up by its number, which is also its position; callers test the result for null
// before using it.
TFassade* TProjekt::FassadeMitNummer(int nummer) const
{
    return Fassaden.MitSchluessel<&TFassade::Nummer>(nummer);
}

// Keeps two independent pairs of sums: InUmfassung decides on the envelope areas, the facade's
// Zaehlt on the facade areas. A placement can therefore enter both, one or neither. The results
// are stored in the variant, and the return value is a copy of them.
THuellErgebnis UmfassungsflaecheBerechnen(TProjekt& v)
{
    v.Bauteilflaeche = v.Fensterflaeche = v.BauteilflaecheFassaden = v.FensterflaecheFassaden = 0.0;
    for (const TPBauteil* p : v.PBauteile) {
        if (p->InUmfassung) v.Bauteilflaeche += p->NettoFlaeche;
        if (const TFassade* f = v.FassadeMitNummer(p->FassadeNummer); f && f->Zaehlt)
            v.BauteilflaecheFassaden += p->NettoFlaeche;
    }
    for (const TPFenster* w : v.PFensterListe) {
        if (w->InUmfassung) v.Fensterflaeche += w->GesamtNettoFlaeche;
        if (const TFassade* f = v.FassadeMitNummer(w->FassadeNummer); f && f->Zaehlt)
            v.FensterflaecheFassaden += w->GesamtNettoFlaeche;
    }
    const double gezaehlt = v.BauteilflaecheFassaden + v.FensterflaecheFassaden;
    // The share uses the counted facades only: 80 m2 of components and 20 m2 of windows give 0.2.
    // The threshold avoids dividing by an area of practically zero.
    v.Fensterflaechenanteil = gezaehlt > 0.001 ? v.FensterflaecheFassaden / gezaehlt : 0.0;
    // Only Huellflaeche is reduced by the curtain walls below. The two partial areas keep their
    // full values, and the A/V ratio is formed from those.
    v.Huellflaeche = v.Bauteilflaeche + v.Fensterflaeche;
    // A curtain wall counted on its own is not part of the envelope twice.
    for (const TFassade* f : v.Fassaden)
        if (f->IstFassade && f->VorhangfassadeZusatz) v.Huellflaeche -= f->FlaecheGesamt;
    return HuellErgebnis(v);
}

// Copies the stored sums and computes nothing but the ratio AV. After Volumenberechnung alone, A_N
// is therefore still the value of the last A_N_Berechnen.
THuellErgebnis HuellErgebnis(const TProjekt& v)
{
    THuellErgebnis e;
    e.Huellflaeche = v.Huellflaeche;
    e.Bauteilflaeche = v.Bauteilflaeche;
    e.Fensterflaeche = v.Fensterflaeche;
    e.BauteilflaecheFassaden = v.BauteilflaecheFassaden;
    e.FensterflaecheFassaden = v.FensterflaecheFassaden;
    e.Fensterflaechenanteil = v.Fensterflaechenanteil;
    e.V_e = v.V_e;
    e.AV = v.V_e > 0 ? (v.Bauteilflaeche + v.Fensterflaeche) / v.V_e : 0.0;
    e.A_N = v.A_N;
    return e;
}

// Run before A_N_Berechnen, which takes V_e from here. The surcharges are ordinary entries of the
// volume list, recognised by their name alone.
THuellErgebnis Volumenberechnung(TProjekt& v)
{
    for (int i = 0; i < 2; ++i) {
        char name[30];
        // The text from the string table is the search key, so an entry of the same name is
        // treated as the automatic one and its value is overwritten.
        LoadString(DatacoreTexte(), i == 0 ? IDS_VOLUMEN_DACHGAUBEN : IDS_VOLUMEN_KELLERABGAENGE, name, sizeof name);
        double wert = 0.0;
        // A dormer value of 2 gives 18 m3, and three basement stairs give 105 m3. With the switch
        // off the value stays 0, which removes the entry below.
        if (i == 0 && v.Dachgauben) wert = kDachgaubeVolumen * v.DachgaubenWert;
        if (i == 1 && v.Kellerabgaenge) wert = kKellerabgangVolumen * v.KellerabgaengeAnzahl;

        TDimVolumen* eintrag = nullptr;
        for (TDimVolumen* d : v.Gebaeudevolumen)
            if (std::strcmp(d->Name, name) == 0) {
                eintrag = d;
                break;
            }
        if (eintrag) eintrag->Wert = wert;
        if (wert > 0 && !eintrag) {
            auto* d = new TDimVolumen();
            image::SetField(d->Name, name);
            // The count before the insertion is the next free position, as positions start at 0.
            d->Position = static_cast<int16_t>(v.Gebaeudevolumen.GetItemsInContainer());
            d->Wert = wert;
            d->MitFormel = 0;
            v.Gebaeudevolumen.Add(d);
        } else if (wert == 0 && eintrag) {
            // Read before the deletion, because the entry is gone afterwards. The later entries
            // then close the gap: if position 1 is removed, 2 and 3 become 1 and 2.
            const int16_t position = eintrag->Position;
            v.Gebaeudevolumen.DetachPointer(eintrag, Delete);
            for (TDimVolumen* d : v.Gebaeudevolumen)
                if (d->Position > position) --d->Position;
        }
    }
    // Summed anew after both surcharges are settled, so repeated calls do not add them twice.
    v.V_e = 0.0;
    for (const TDimVolumen* d : v.Gebaeudevolumen) v.V_e += d->Wert;
    return HuellErgebnis(v);
}

THuellErgebnis A_N_Berechnen(TProjekt& v)
{
    v.A_N = 0.32 * v.V_e;
    // Existing buildings with a storey height outside 2.5 to 3.0 m take the height's own factor.
    const double h = v.Geschosshoehe;
    // At 800 m3 the usual factor gives 256 m2; a height of 3.5 m gives (1 / 3.5 - 0.04) * 800,
    // about 196.6 m2. Exactly 2.5 or 3.0 m keeps the usual factor, and the lower limit of 0.1
    // keeps an empty height out of the division.
    if (v.EnEVAusgabe == 0 && v.Bestandsgebaeude == 1 && v.GeschosshoeheEingegeben && (h > 3.0 || h < 2.5) && h > 0.1)
        v.A_N = (1.0 / h - 0.04) * v.V_e;
    return HuellErgebnis(v);
}

void TProjekt::Massenermittlung()
{
    // The totals are built from nothing on each call; without this a second call would double
    // them.
    BaustoffSummen.Flush();
    for (const TPBauteil* p : PBauteile) {
        if (!p->RBauteil) continue;
        for (const TEinfachBauteil* b : p->RBauteil->Bereiche) {
            // The section's share is a percentage: 12 percent of 50 m2 is 6 m2. A layer 200 mm
            // thick then holds 1.2 m3, and at 600 kg/m3 weighs 720 kg.
            const double a = p->NettoFlaeche * b->Flaechenanteil * 0.01; // [m2]
            for (const TSchicht& s : b->Schichten) {
                const double v = a * MmInM(s.Dicke); // [m3]
                TBaustoffSumme summe(s.Name);
                summe.Flaeche = a;
                summe.Volumen = v;
                summe.Masse = v * s.Rohdichte; // [kg]
                // `alt` points at the stored entry, so its amounts are added before Detach takes
                // it out; the merged sum then replaces it.
                if (const TBaustoffSumme* alt = BaustoffSummen.Find(summe)) {
                    summe.Flaeche += alt->Flaeche;
                    summe.Volumen += alt->Volumen;
                    summe.Masse += alt->Masse;
                    BaustoffSummen.Detach(summe);
                }
                BaustoffSummen.Add(summe);
            }
        }
    }
}

// Evaluates the stored flags without computing any proof. One type with flag 0 decides the result,
// and a variant without component types returns 1.
int TProjekt::FeuchteBerechnen() const
{
    for (const TRBauteil* t : RBauteile)
        if (t->FeuchteschutzErfuellt == 0) return 0;
    return 1;
}

int TProjekt::Speicherbedarf() const
{
    constexpr int kVariante = image::LayoutVon<TProjekt>::Groesse + 4 + 512;
    // Elements with a Speicherbedarf of their own are asked one by one, while lists of fixed-size
    // records count as number times image size.
    long n = kVariante;
    n += static_cast<long>(Textzeilen1.GetItemsInContainer() + Textzeilen2.GetItemsInContainer()) *
         static_cast<long>(image::LayoutVon<TTextString>::Groesse);
    for (const TRBauteil* t : RBauteile) n += t->Speicherbedarf();
    for (const TPBauteil* p : PBauteile) n += p->Speicherbedarf();
    for (const TRFenster* t : RFensterListe) n += t->Speicherbedarf();
    for (const TPFenster* p : PFensterListe) n += p->Speicherbedarf();
    for (const TFassade* f : Fassaden) n += f->Speicherbedarf();
    n += static_cast<long>(BereicheHA.GetItemsInContainer()) * image::LayoutVon<TBereichHA>::Groesse;
    n += static_cast<long>(BereicheTWW.GetItemsInContainer()) * image::LayoutVon<TBereichTWW>::Groesse;
    n += static_cast<long>(BereicheLA.GetItemsInContainer()) * image::LayoutVon<TBereichLA>::Groesse;
    n += static_cast<long>(Gebaeudevolumen.GetItemsInContainer() + Luftvolumen.GetItemsInContainer()) *
         static_cast<long>(image::LayoutVon<TDimVolumen>::Groesse);
    return static_cast<int>(n);
}
