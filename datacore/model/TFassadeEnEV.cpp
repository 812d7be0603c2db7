// The facade recomputation (areas, U times A, opaque and transparent-insulation gains),
// the ground areas with B', the ground temperature-correction factors and the gains of a
// sunspace in front of the facade.

#include "model/TFassade.h"

#include "model/TPFenster.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "normtables/TMeteorologischeDaten.h"
#include "normtables/TNormtabelle.h"
#include "win/MessageBox.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"

#include <cmath>
#include <string>

namespace {

// February counts 28 days, so the twelve monthly sums cover a year of 365 days.
constexpr int kMonatstage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// 24 h divided by 1000. Times the days of a month it turns a mean irradiance into energy: 100 W/m2
// over 31 days gives 100 * 0.024 * 31 = 74.4 kWh/m2.
constexpr double kKWhJeWTag = 0.024;          // one day of 1 W/m2 [kWh/m2]
constexpr double kStrahlungHimmel = 40.0;     // long-wave loss towards the sky [W/m2]
constexpr double kAlphaHell = 0.5;            // absorption of a light outer surface [-]
constexpr double kAlphaDunkel = 0.8;          // absorption of a dark outer surface [-]
constexpr double kRahmenGlasvorbau = 0.9;     // frame and dirt factor of the sunspace glazing [-]
constexpr int kHorizontalZeile = 32;          // row of the horizontal in the climate table

// Unlike BauteilMitTyp this also returns windows without a type, so callers must check RFenster
// after the null check.
const TPFenster* FensterMitNummer(const TPFensterListe& liste, int16_t n)
{
    return liste.MitSchluessel<&TPFenster::Nummer>(n);
}

// The placement of the entry, only when it has its type: an orphan takes no part.
TPBauteil* BauteilMitTyp(const TPBauteilListe& liste, int16_t n)
{
    TPBauteil* p = PBauteilMitNummer(liste, n);
    return p && p->HatTyp() ? p : nullptr;
}

// Selects the kinds that can gain from sun on their outer face. A ceiling covers several
// situations, so its Deckenart decides; a kind not named here gains nothing.
bool OpakeGewinneMoeglich(const TRBauteil& t)
{
    switch (t.Bauteilart) {
    case BauteilartAussenwand:
    case BauteilartSteildach:
    case BauteilartFlachdach:
    case BauteilartAussentuer: return true;
    case BauteilartDecke: return t.Deckenart == DeckeNachObenAussenluft;
    default: return false;
    }
}

} // namespace

// Rebuilds the facade totals in one pass over the placements and writes results back into the
// placed entries as well. False means that gains were computed while a month had no irradiance;
// the areas and U_Mittel are complete in that case too.
bool TFassade::GroessenBerechnenEnEV(const TPBauteilListe& pbauteile, const TPFensterListe& pfenster,
                                     const TMeteorologischeDaten* klima, const TFassadenVorgaben& v)
{
    const int nachweis = v.Nachweis, verfahren = v.Verfahren, minFugenklasse = v.MinFugenklasse;
    const int normaleInnentemperatur = v.NormaleInnentemperatur, orientierungWest = v.OrientierungWest;
    const bool solareGewinneOpakerBauteile = v.SolareGewinneOpakerBauteile;
    const bool transparenteDaemmung = v.TransparenteDaemmung;
    const bool bestandSpezifisch = v.BestandSpezifisch, festeFaktoren = v.FesteFaktoren;
    const double spezWaermeverlust = v.SpezWaermeverlust; // [W/(m2 K)]
    FlaecheGesamt = FlaecheFenster = FassadenWert1 = FassadenWert2 = U_Mittel = 0;
    // Slots 0 to 11 take the months and slot 12 their sum, formed after the loop; slot 13 is only
    // zeroed here.
    for (int m = 0; m < 14; ++m) Q_S_Opak[m] = Q_S_TWD[m] = 0;
    double ua = 0; // [W/K]
    // The verdicts start as fulfilled and the radiator flag as unset. One window is enough to flip
    // them, and a facade without windows keeps these values.
    FensterAnforderungErfuellt = 1;
    FensterHeizkoerper = 0;
    FensterFugenklasseErfuellt = 1;
    Zaehlt = Fassadentyp == FassadeErdreich || Fassadentyp == FassadeNachbargebaeude ? 0 : ZaehltVorgabe;
    // Exactly 45 degrees still counts as facing the whole sky and gets 1.0.
    FormfaktorHimmel = Neigung > 45.0 ? 0.5 : 1.0;
    // This changes the member, not a local copy: the orientation stays on the facade after the
    // call, and the KeineStrahlung test below sees the new value.
    if (orientierungWest) Orientierung = 4;
    const double f_s = F_h * F_o * F_f; // [-]
    // Party walls and what sits in them count only at normal inside temperatures, and on a
    // neighbour facade only when its party walls are to count.
    const bool trennwandZaehlt = normaleInnentemperatur && !(Fassadentyp == FassadeNachbargebaeude && !TrennwandZaehlt);

    double strahlung[12]; // [W/m2]
    // Read once because all components of the facade share it. A missing month is no failure yet:
    // the end of the method looks at it only when a component used the values.
    for (int m = 0; m < 12; ++m) strahlung[m] = I_S(klima, m);
    bool gewinneBerechnet = false;

    for (const TTypNummer& t : PlatzierungListe) {
        if (t.IstFenster()) {
            // The list hands out const windows, but EnEV and InUmfassung write into them.
            auto* w = const_cast<TPFenster*>(FensterMitNummer(pfenster, t.Nummer));
            if (!w) continue;
            if (!w->RFenster) {
                w->InUmfassung = 0; // an orphan stays out until it has a type again
                continue;
            }
            w->EnEV(nachweis, verfahren, normaleInnentemperatur != 0, orientierungWest != 0, minFugenklasse,
                    bestandSpezifisch, spezWaermeverlust, festeFaktoren);
            w->InUmfassung = w->TraegerArt == BauteilartGebaeudetrennwand && !trennwandZaehlt ? 0 : 1;
            if (w->InUmfassung) FlaecheFenster += w->GesamtNettoFlaeche;
            ua += w->GesamtNettoFlaeche * w->RFenster->U_wBW;
            if (w->Heizkoerper) FensterHeizkoerper = 1;
            if (w->AnforderungNichtErfuellt) FensterAnforderungErfuellt = 0;
            if (w->FugenklasseErfuellt == 0) FensterFugenklasseErfuellt = 0;
            continue;
        }
        TPBauteil* p = PBauteilMitNummer(pbauteile, t.Nummer);
        if (!p) continue;
        if (!p->HatTyp()) {
            p->InUmfassung = 0;
            continue;
        }
        const TRBauteil& typ = *p->RBauteil;
        // The entry's gains are cleared before the test that may skip it, so a component that no
        // longer gains shows zeros and not the values of an earlier run.
        p->TWDFaktor = 0;
        for (double& q : p->Q_S_TWD) q = 0;
        p->Q_S_Opak[0] = 0;
        // A component belongs to the party wall by its own kind or by the kind of what carries it,
        // for example a door set into such a wall.
        const bool trennwand = typ.Bauteilart == BauteilartGebaeudetrennwand || p->TraegerArt == BauteilartGebaeudetrennwand;
        p->InUmfassung = trennwand && !trennwandZaehlt ? 0 : 1;
        if (p->InUmfassung) FlaecheGesamt += p->NettoFlaeche;
        ua += typ.k_Wert * p->NettoFlaeche;

        // A component skipped here keeps its zeros and leaves gewinneBerechnet unset, so missing
        // climate data cannot fail a facade that has no use for it.
        if (!(solareGewinneOpakerBauteile || transparenteDaemmung) || !OpakeGewinneMoeglich(typ) ||
            Fassadentyp != FassadeAussenluft || !p->InUmfassung || Orientierung == KeineStrahlung)
            continue;
        gewinneBerechnet = true;
        const double alpha = typ.DunkleOberflaeche ? kAlphaDunkel : kAlphaHell; // [-]
        // Decides between two ways of reckoning: with at least one transparently insulated section
        // the component is taken section by section, otherwise as a whole with the type's k_Wert.
        // With the option off, such sections count as ordinary wall.
        bool mitTWD = false;
        if (transparenteDaemmung)
            for (const TEinfachBauteil* b : typ.Bereiche) mitTWD = mitTWD || b->TWDSchicht;
        for (const TEinfachBauteil* b : typ.Bereiche) {
            // Flaechenanteil is a percentage: 20 m2 with a share of 25 gives 20 * 25 * 0.01 = 5
            // m2.
            const double a = p->NettoFlaeche * b->Flaechenanteil * 0.01; // area of the section [m2]
            if (b->TWDSchicht && transparenteDaemmung) {
                // A section read with no U-value behind its insulation gains nothing.
                const double c = b->UTWD > 0 ? a * f_s * b->AlphaTWD * b->gTWD * b->k_Wert / b->UTWD : 0.0; // [m2]
                p->TWDFaktor += c;
                for (int m = 0; m < 12; ++m) {
                    const double tage = kKWhJeWTag * kMonatstage[m];
                    const double gewinn = strahlung[m] * c * tage;
                    // With k_Wert 0.5, 5 m2, form factor 0.5 and Rse 0.04 the loss is 0.05 * 40 =
                    // 2 W, in a month of 31 days 2 * 0.744 = 1.488 kWh. LangwelligTWD drops it.
                    const double verlust = b->LangwelligTWD ? 0.0
                                                            : b->k_Wert * a * FormfaktorHimmel * typ.Rse *
                                                                  kStrahlungHimmel * tage;
                    Q_S_TWD[m] += gewinn - verlust;
                    p->Q_S_TWD[m] += gewinn - verlust;
                }
            } else if (solareGewinneOpakerBauteile && mitTWD) {
                for (int m = 0; m < 12; ++m) {
                    // The result may be negative and is not cut at zero: a light wall steeper than
                    // 45 degrees breaks even at 40 W/m2 (0.5 * 40 - 0.5 * 40) and loses heat below
                    // that.
                    const double q = b->k_Wert * a * typ.Rse *
                                     (alpha * strahlung[m] - FormfaktorHimmel * kStrahlungHimmel) * kKWhJeWTag *
                                     kMonatstage[m];
                    Q_S_Opak[m] += q;
                    p->Q_S_Opak[0] += q;
                }
            }
        }
        if (solareGewinneOpakerBauteile && !mitTWD) {
            for (int m = 0; m < 12; ++m) {
                const double q = typ.k_Wert * p->NettoFlaeche * typ.Rse *
                                 (alpha * strahlung[m] - FormfaktorHimmel * kStrahlungHimmel) * kKWhJeWTag *
                                 kMonatstage[m];
                Q_S_Opak[m] += q;
                // The entry keeps just the year's sum, in slot 0, while the facade keeps the
                // single months.
                p->Q_S_Opak[0] += q;
            }
        }
    }

    // The window area must join before the division below, since ua already holds the windows'
    // share. Without counted area U_Mittel stays 0.
    FlaecheGesamt += FlaecheFenster;
    if (FlaecheGesamt > 0) U_Mittel = ua / FlaecheGesamt;
    Q_S_Opak[12] = Q_S_TWD[12] = 0;
    for (int m = 0; m < 12; ++m) {
        Q_S_Opak[12] += Q_S_Opak[m];
        Q_S_TWD[12] += Q_S_TWD[m];
    }
    if (!gewinneBerechnet) return true;
    for (double s : strahlung)
        if (!normtables::IstWert(s)) return false;
    return true;
}

// Resets the ground and sunspace results and sums the ground areas anew. UWert is refreshed for
// every typed component on any kind of facade, because that assignment stands before the ground
// test.
void TFassade::PerimeterBerechnen(const TPBauteilListe& pbauteile)
{
    FlaecheBodenplatte = FlaecheKellerwand = B_Strich = 0;
    for (double& e : Erdreichergebnisse) e = 0;
    for (double& m : Monatswerte) m = 0;
    Glasvorbauergebnisse[1] = Glasvorbauergebnisse[2] = 0;
    Erdreichmerker = 0;
    for (const TTypNummer& t : PlatzierungListe) {
        if (t.IstFenster()) continue;
        TPBauteil* p = BauteilMitTyp(pbauteile, t.Nummer);
        if (!p) continue;
        const TRBauteil& typ = *p->RBauteil;
        p->UWert = typ.k_Wert;
        if (Fassadentyp != FassadeErdreich || typ.Bauteilart != BauteilartErdberuehrt) continue;
        if (typ.Erdart == ErdartKellerwand) FlaecheKellerwand += p->NettoFlaeche;
        else if (typ.Erdart == ErdartBodenplatte || typ.Erdart == ErdartAufgestaendert || typ.Erdart == ErdartKellerdecke)
            FlaecheBodenplatte += p->NettoFlaeche;
    }
    // Twice the slab area over the perimeter: 80 m2 and 40 m give 4 m. A perimeter below 1 mm is
    // taken as 1 mm, which avoids a division by zero and puts any real slab into the top range.
    B_Strich = Perimeter >= 0.001 ? FlaecheBodenplatte * 2.0 / Perimeter : FlaecheBodenplatte * 2.0 * 1000.0;
}

// Picks the factor by inside temperature, ground situation, U-value and B'. A table value is only
// returned, not stored in the entry; where no row fits, standard() lets the entry set its own F_x
// and returns that.
double TFassade::F_xErdberuehrteBTSetzen(TPBauteil* p, bool normaleInnentemperatur, const TPBauteilListe& pbauteile)
{
    if (!p) return 1.0;
    if (p->F_xEigen || !p->HatTyp()) return p->F_x[0];
    // B_Strich must match the current placements before the range is chosen; the call also clears
    // the facade's other ground results.
    PerimeterBerechnen(pbauteile);
    const TRBauteil& typ = *p->RBauteil;
    const double k = F_xErhoehen ? 1.15 : 1.0; // [-]
    const bool niedrig = typ.k_Wert < 1.0;
    // Situations 1 and 2 have rows of their own only with BodenplatteVarianten set; otherwise they
    // use row 0.
    const int s = (Erdreichart == 1 || Erdreichart == 2) && !BodenplatteVarianten ? 0 : Erdreichart;
    auto standard = [p] {
        p->F_xSetzen();
        return p->F_x[0];
    };

    if (typ.Bauteilart != BauteilartErdberuehrt) {
        std::string text = DatacoreText(IDS_ERDBERUEHRT_FALSCHER_TYP);
        // The name is put in by replacement and not through a format call, so a percent sign in it
        // stays plain text.
        if (const size_t i = text.find("%s"); i != std::string::npos) text.replace(i, 2, p->Name);
        const std::string titel = DatacoreText(IDS_ERDBERUEHRTES_BAUTEIL); // "Erdberührtes Bauteil"
        MessageBox(0, text.c_str(), titel.c_str(), MB_OK);
        return standard();
    }

    // The range of B' [m]: 0 below 5, 1 from 5 to 10, 2 above 10, -1 none (not a number).
    const int bereich = B_Strich < 5.0 ? 0 : B_Strich <= 10.0 ? 1 : B_Strich > 10.0 ? 2 : -1;
    if (bereich < 0) return standard();
    auto wahl = [bereich](double a, double b, double c) { return bereich == 0 ? a : bereich == 1 ? b : c; };

    // This tests Erdreichart itself, not s, and comes before the table: at low inside temperatures
    // situations 0 to 2 share these values, without the 15 percent increase.
    if (!normaleInnentemperatur && Erdreichart <= 2)
        return niedrig ? wahl(0.55, 0.5, 0.35) : wahl(0.2, 0.15, 0.1);

    const int e = typ.Erdart;
    // Example: B' of 4 m, a U-value of 0.8 and F_xErhoehen set give 0.6 * 1.15 = 0.69. The
    // increase applies to rows 0 to 2 only.
    if (s == 0 && e == ErdartBodenplatte) return k * (niedrig ? wahl(0.6, 0.5, 0.35) : wahl(0.45, 0.4, 0.25));
    if (s == 1 && e == ErdartBodenplatte) return k * wahl(0.3, 0.25, 0.2);
    if (s == 2 && e == ErdartBodenplatte) return k * wahl(0.25, 0.2, 0.15);
    if (s == 3 && e == ErdartAufgestaendert) return 0.9;
    if (s == 4 && e == ErdartBodenplatte) return niedrig ? wahl(0.45, 0.4, 0.35) : wahl(0.3, 0.25, 0.2);
    if (s == 4 && e == ErdartKellerwand) return niedrig ? 0.6 : 0.4;
    if (s == 5 && e == ErdartKellerdecke) return Perimeterdaemmung ? wahl(0.55, 0.5, 0.45) : wahl(0.7, 0.65, 0.55);
    return standard();
}

// Adds per month what passes through the sunspace glazing to the wall and windows behind it, and a
// share of what the sunspace itself absorbs. All twelve months are written; false tells that at
// least one has no value.
bool TFassade::SolareGewinneGlasvorbau(const TPFensterListe& pfenster, const TPBauteilListe& pbauteile,
                                       const TMeteorologischeDaten* klima)
{
    double uar = 0;      // U times A times Rse of the wall behind the sunspace [m2]
    double w[12] = {};   // irradiance through the windows of that wall [W]
    for (const TTypNummer& t : PlatzierungListe) {
        if (t.IstFenster()) {
            const TPFenster* f = FensterMitNummer(pfenster, t.Nummer);
            if (!f || !f->RFenster) continue;
            const double faktor = f->GesamtNettoFlaeche * f->F_C * f->RFenster->F_F * f->F_W * f->RFenster->Verglasung.g;
            for (int m = 0; m < 12; ++m) w[m] += f->I_S(klima, m) * faktor;
            continue;
        }
        if (const TPBauteil* p = BauteilMitTyp(pbauteile, t.Nummer))
            uar += p->NettoFlaeche * p->RBauteil->k_Wert * p->RBauteil->Rse;
    }
    // The part 1 - a of the absorbed radiation is credited: 0.3 for glazing 0, 0.4 for glazing 1,
    // 0.5 for any other value.
    const double a = GlasvorbauVerglasung == 0 ? 0.7 : GlasvorbauVerglasung == 1 ? 0.6 : 0.5; // [-]
    // GlasvorbauRahmenanteil is a percentage: 20 leaves 0.8. With both shading factors 1 and a g
    // of 0.7 this gives 0.8 * 0.9 * 0.7 = 0.504.
    const double glas = (1.0 - 0.01 * GlasvorbauRahmenanteil) * GlasvorbauF_S * GlasvorbauF_C * kRahmenGlasvorbau *
                        Glasvorbau_g; // [-]
    const double f = glas * (1.0 - a); // [-]
    bool vorhanden = true;
    for (int m = 0; m < 12; ++m) {
        const double i = I_S(klima, m);                                                   // [W/m2]
        const double h = klima ? klima->Strahlung[kHorizontalZeile][m] : normtables::KeinWert(); // [W/m2]
        const double direkt = glas * (uar * AlphaWand * i + w[m]);
        // The wall's share is taken off because direkt already contains it; without that it would
        // count twice.
        const double indirekt = (AlphaBoden * GlasvorbauBodenflaeche * h - uar * AlphaWand * i) * f;
        Q_S_Glasvorbau[m] = direkt + indirekt;
        if (!normtables::IstWert(Q_S_Glasvorbau[m])) vorhanden = false;
    }
    return vorhanden;
}
