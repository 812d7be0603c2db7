// The plant areas of a variant: the common frame of the hot-water, ventilation and heating
// areas, the table procedure of DIN V 4701-10 annex C for each, and the generator tails
// that close every area of every procedure. The detailed procedures' own steps live in
// TProjektAnlagenDetailTWWLA.cpp and TProjektAnlagenDetailHA.cpp.

#include "balance/TAnlagenberechnung.h"

#include "guidesteps/Anlagenvorgaben.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TProjekt.h"
#include "normtables/Primaerenergiefaktor.h"
#include "normtables/THeizung.h"
#include "normtables/TLueftungsanlagen.h"
#include "normtables/TTrinkwarmwasser.h"

#include <algorithm>

namespace {

// Balances hot-water, ventilation and heating areas by one pattern: reset the results, stop if the
// service is switched off, derive the reference area, then branch on v.Anlagenverfahren. The table
// path fills losses, generator shares and factors per m2 and hands them to a closing method, which
// turns them into final energy, primary energy and emissions. The detailed path uses the same
// closing methods, but only if its own step returns true. Hot water and heating share one
// generator loop, while ventilation closes its two heat sources itself. Heating reads
// q_h_TW_Summe, q_h_L_Summe and the distribution loss of the hot-water areas, so these must be
// filled before HA_Berechnen runs.
template <class T, std::size_t N> void Null(T (&feld)[N]) { std::fill(std::begin(feld), std::end(feld), T{}); }
template <std::size_t N> void Zuruecksetzen(TEmissionen (&feld)[N])
{
    for (TEmissionen& e : feld) e.Zuruecksetzen();
}

// The emissions of one generator: with a preset of mode 1 they follow the useful heat
// [kWh/a], otherwise the final energy [kWh/a]; the flag of unknown factors goes with them.
void Emissionen(const TEmissionen& preset, double nutzwaerme, double endenergie, TEmissionen& ergebnis)
{
    // Both quantities are annual totals, not values per m2. With a preset value of 0.2, a useful
    // heat of 1000 and a final energy of 1200 kWh/a, mode 1 gives 200 and any other mode 240.
    const double bezug = preset.Modus == 1 ? nutzwaerme : endenergie;
    for (int k = 0; k < TEmissionen::AnzahlWerte; ++k) ergebnis.Werte[k] = bezug * preset.Werte[k];
    ergebnis.Unvollstaendig = preset.Unvollstaendig;
}

// The generators of a hot-water or heating area, i = 0, 1, 2. A generator without a share
// adds nothing, even where its table is missing (its factors stay without a number).
struct Erzeuger {
    // The first four members are references to arrays of the same type, and the struct is filled
    // by position. Swapping two of them at a call still compiles and silently mixes up shares and
    // factors, so keep the order here and in both closing methods in step.
    const double (&alpha)[3];
    const double (&e)[3];
    const double (&f_p)[3];
    const double (&h)[3];
    const TEmissionen (&preset)[3];
    // From here on the members are outputs. They are references to non-const arrays, so the loop
    // writes straight into the area's fields even though it receives the struct itself as const.
    double (&q_E)[3];
    double (&Q_E)[3];
    double (&q_P)[3];
    double (&h_anteilig)[3];
    TEmissionen (&ergebnis)[3];
};

// Final energy, primary energy, shared auxiliary energy and emissions of the generators;
// returns the sums of final and primary energy [kWh/(m2 a)] and adds the shared auxiliary
// energy to hilfsenergie and the emissions to summe.
std::pair<double, double> Erzeugerschleife(const Erzeuger& g, double q_erzeugung, double nutzwaerme, double a1,
                                           double& hilfsenergie, TEmissionen& summe)
{
    double summeE = 0.0;
    double summeP = 0.0;
    for (int i = 0; i < 3; ++i) {
        // Multiplying by a share of 0 would not be enough: a factor that is not a number stays so
        // when multiplied by 0 and would spoil both sums. The products are therefore skipped, not
        // just weighted. The test is for exact zero, so callers must supply an exact 0.0 for an
        // unused generator.
        const bool anteil = g.alpha[i] != 0.0;
        g.q_E[i] = anteil ? q_erzeugung * g.e[i] * g.alpha[i] : 0.0;
        g.Q_E[i] = g.q_E[i] * a1;
        Emissionen(g.preset[i], anteil ? nutzwaerme * g.alpha[i] * a1 : 0.0, g.Q_E[i], g.ergebnis[i]);
        summe += g.ergebnis[i];
        g.q_P[i] = anteil ? g.q_E[i] * g.f_p[i] : 0.0;
        g.h_anteilig[i] = anteil ? g.alpha[i] * g.h[i] : 0.0;
        summeE += g.q_E[i];
        summeP += g.q_P[i];
        // The caller's variable already holds the auxiliary energy of transfer, distribution and
        // storage. With 1.5 there and shares 0.7 and 0.3 of generators needing 2.0 and 1.0, it
        // ends at 1.5 + 1.4 + 0.3 = 3.2.
        hilfsenergie += g.h_anteilig[i];
    }
    return {summeE, summeP};
}

} // namespace

// Auxiliary electricity is always weighted by its annual energy Q_HE [kWh/a]; unlike in
// Emissionen, the mode of the preset is not consulted.
void TAnlagenberechnung::StromEmissionen(double Q_HE, TEmissionen& e) const
{
    for (int k = 0; k < TEmissionen::AnzahlWerte; ++k) e.Werte[k] = Q_HE * v.EmissionenStrom.Werte[k];
    e.Unvollstaendig = v.EmissionenStrom.Unvollstaendig;
}

// Index into Q_hAnlage and TabV_AusserhalbBereich. Every Verfahrensindex other than 1 falls back
// to entry 0, so the result always lies in 0 to 1.
int TAnlagenberechnung::PlantBilanz() const { return v.Verfahrensindex == 1 ? 1 : 0; }

// --- hot water ---

void TAnlagenberechnung::TWW_Berechnen(double a, TBereichTWW* bereich)
{
    TBereichTWW& b = *bereich;
    // The reset comes before the test of v.MitTWW, so an area that is switched off ends with zeros
    // instead of the figures of an earlier run.
    b.q_tw = b.q_TW_ce = b.q_TW_d = b.q_TW_s = b.q_TW_Erzeugung = 0.0;
    b.q_h_TW_d = b.q_h_TW_s = b.q_h_TW = 0.0;
    Null(b.alpha_TW), Null(b.e_TW), Null(b.q_TWE), Null(b.f_p_TW), Null(b.q_TWP), Null(b.Q_TWE_i);
    Zuruecksetzen(b.EmissionenErzeuger), Zuruecksetzen(b.EmissionenErgebnis);
    b.q_TWE_Summe = b.q_TWP_Summe = 0.0;
    // The table procedure overwrites entries 0 and 1 in any case. Entry 2 keeps this marker unless
    // a solar plant or the electric back-up of a heat pump is present.
    std::fill(std::begin(b.TraegerTW), std::end(b.TraegerTW), int16_t{-2});
    b.q_TW_ce_HE = b.q_TW_d_HE = b.q_TW_s_HE = 0.0;
    Null(b.q_TW_g_HE), Null(b.q_TW_g_HE_anteilig);
    b.q_TW_HE = b.f_p_Hilfsenergie = b.q_TW_HE_P = b.Q_TWE = b.Q_TW_HE = b.Q_TWP = 0.0;
    // The generator loop adds to this sum and never clears it, so without the reset a repeated
    // calculation would accumulate emissions.
    b.EmissionenSumme.Zuruecksetzen();
    b.EmissionenHilfsenergie.Zuruecksetzen();
    if (!v.MitTWW) return;

    // The percentage share acts once, either on the area (mode 1) or on the demand per m2 (mode
    // 2). With 200 m2, 12.5 kWh/(m2 a) and 40 %, mode 1 gives 80 m2 times 12.5 and mode 2 gives
    // 200 m2 times 5, both 1000 kWh/a.
    const double a1 = v.ModusTWW == 1 ? a * 0.01 * b.AnteilFlaeche : a;
    b.q_tw = v.q_tw * (v.ModusTWW == 2 ? 0.01 * b.AnteilFlaeche : 1.0);

    if (v.Anlagenverfahren == 2 || v.Anlagenverfahren == 3) {
        // The detailed procedures name the decentral hot-water plant by a field of their own.
        const Stromfaktor strom = StromfaktorBestimmen(b.DezentralTW != 0);
        if (TWW_BerechnenDetailliert(a, a1, &b)) TWW_Erzeugerabschluss(b, a1, strom.f_el);
        return;
    }
    const Stromfaktor strom = StromfaktorBestimmen(b.VerteilungArt == 1);
    if (v.Anlagenverfahren != 1) return;

    TTrinkwarmwasser tw(a1);
    if (b.VerteilungArt == 0) {
        // Both table indices are inverted against their fields: c is 1 for Zirkulation 0, and o is
        // 1 for VerteilungInnen 0.
        const int c = b.Zirkulation == 0;
        const int o = b.VerteilungInnen == 0;
        b.q_TW_d = tw.GetTabC1_2a(1, c, o);
        b.q_h_TW_d = tw.GetTabC1_2a(0, c, o);
        b.q_TW_d_HE = tw.GetTabC1_2b(c);
        if (b.VerteilungAbzug) {
            b.q_TW_d -= 0.5;
            b.q_h_TW_d -= 0.13;
        }
        // The deduction above must come first. A loss of 8.0 becomes (8.0 - 0.5) * 0.5 = 3.75,
        // whereas the other order would give 3.5. Only the loss itself is halved; the part
        // credited to heating, q_h_TW_d, stays whole.
        if (b.VerteilungHalbiert && c && b.VerteilungInnen == 1) b.q_TW_d *= 0.5;
        if ((b.Speicherart == 0 || b.Speicherart == 4) && b.VerteilungOhneHilfsenergie) b.q_TW_d_HE = 0.0;
    } else {
        // Weighted sum over the four decentral kinds, with shares in percent. Kinds rated 2.0 and
        // 4.0 at 60 % and 40 % give 1.2 + 1.6 = 2.8. The shares are not normalised, and the share
        // of a kind that is not selected is ignored.
        for (int k = 0; k < 4; ++k) {
            if (!b.Dezentral[k]) continue;
            b.q_TW_d += 0.01 * tw.GetTabC1_2c(k, 0) * b.DezentralAnteil[k];
            b.q_h_TW_d += 0.01 * tw.GetTabC1_2c(k, 1) * b.DezentralAnteil[k];
        }
    }
    if (b.Speicher) {
        const int s = b.SpeicherAussen != 0;
        b.q_TW_s = tw.GetTabC1_3a(1, s, b.Speicherart);
        b.q_h_TW_s = tw.GetTabC1_3a(0, s, b.Speicherart);
        b.q_TW_s_HE = tw.GetTabC1_3b(b.Speicherart);
    }
    // The transfer loss q_TW_ce keeps its reset value 0 in the table procedure; the term is there
    // so that the sum has its full form.
    b.q_TW_Erzeugung = b.q_tw + b.q_TW_ce + b.q_TW_d + b.q_TW_s;
    b.q_h_TW = b.q_h_TW_d + b.q_h_TW_s;

    b.TraegerTW[0] = b.Energietraeger1;
    b.TraegerTW[1] = 18;
    double sigma = 0.0;
    if (b.Solar) {
        b.TraegerTW[1] = -1;
        b.TraegerTW[2] = 18;
        sigma = tw.GetTabC1_4a(b.SolarSchalterB == 0, b.SolarSchalterA != 0);
        // The bonus of one percentage point needs both the flag and a reference area of at most
        // 200 m2, measured after the area share has been applied.
        if (b.SolarKlein && a1 <= 200.0) sigma += 0.01;
    }
    // Generator 1 is the solar plant, generator 2 the electric back-up of the heat pumps,
    // which covers what generator 0 leaves (5 % for the kinds 7 and 8).
    const bool mitNachheizung = b.Erzeuger == 7 || b.Erzeuger == 8;
    // The three shares add up to 1. With sigma 0.6 and a back-up they are 0.38, 0.6 and 0.02.
    // Without a back-up the factor is exactly 1.0, so the difference for generator 2 is exactly 0,
    // which the generator loop needs in order to skip it.
    b.alpha_TW[0] = (1.0 - sigma) * (mitNachheizung ? 0.95 : 1.0);
    b.alpha_TW[1] = sigma;
    b.alpha_TW[2] = (1.0 - sigma) - b.alpha_TW[0];
    // The auxiliary energy of the solar plant is weighted by its share later, so sigma 0.6
    // contributes 0.6. Its expenditure factor stays 0, so the solar share causes neither final nor
    // primary energy.
    b.q_TW_g_HE[1] = b.Solar ? 1.0 : 0.0;
    if (mitNachheizung) {
        b.e_TW[2] = 1.0;
        b.TraegerTW[2] = 18;
        b.f_p_TW[2] = strom.f_el;
        b.EmissionenErzeuger[2] = v.EmissionenStrom;
    }

    THeizung heizung(a1);
    // References to slot 0, so the switch writes directly into the area. A kind that assigns
    // nothing keeps the zeros of the reset.
    double& e = b.e_TW[0];
    double& h = b.q_TW_g_HE[0];
    switch (b.Erzeuger) {
    case 0:
        e = tw.GetTabC1_4b(b.Kesselart, 1);
        h = tw.GetTabC1_4b(b.Kesselart, 0);
        break;
    case 1:
    case 2:
    case 3:
        // Kinds 1 to 3 map to rows 10 to 12 of the heating tables, the same rows HA_Berechnen uses
        // for wood firing.
        e = heizung.GetTabC3_4f(9 + b.Erzeuger);
        h = heizung.GetTabC3_4g(9 + b.Erzeuger);
        break;
    case 4:
    case 5:
        e = 1.14;
        h = 0.4;
        break;
    case 6:
    case 7:
        e = tw.GetTabC1_4d(b.WPQuelle + 2, 1);
        h = tw.GetTabC1_4d(b.WPQuelle + 2, 0);
        break;
    case 8:
        e = tw.GetTabC1_4d(b.WPQuelleTW + 6, 1);
        h = tw.GetTabC1_4d(b.WPQuelleTW + 6, 0);
        break;
    case 9:
    case 10:
    case 11:
        e = 1.0;
        break;
    case 12:
        e = 1.22;
        break;
    default:
        break;
    }
    b.f_p_TW[0] = GetPrimaerenergiefaktor(b.Energietraeger1, strom.reduziert, v.EnEVAusgabe, b.f_p1);
    b.EmissionenErzeuger[0] = b.Emissionen1;
    // The wood-firing rows come from the heating tables: their range counts as well.
    if (tw.AusserhalbBereich || heizung.AusserhalbBereich) v.TabV_AusserhalbBereich[PlantBilanz()] = 1;

    TWW_Erzeugerabschluss(b, a1, strom.f_el);
}

void TAnlagenberechnung::TWW_Erzeugerabschluss(TBereichTWW& b, double a1, double f_el) const
{
    // Assigned afresh, because the loop below adds the generators' part to this same field. The
    // primary and annual figures of the auxiliary energy must therefore be formed after the loop.
    b.q_TW_HE = b.q_TW_ce_HE + b.q_TW_d_HE + b.q_TW_s_HE;
    const Erzeuger g{b.alpha_TW, b.e_TW, b.f_p_TW, b.q_TW_g_HE, b.EmissionenErzeuger,
                     b.q_TWE, b.Q_TWE_i, b.q_TWP, b.q_TW_g_HE_anteilig, b.EmissionenErgebnis};
    const auto [summeE, summeP] = Erzeugerschleife(g, b.q_TW_Erzeugung, b.q_tw, a1, b.q_TW_HE, b.EmissionenSumme);
    b.q_TWE_Summe = summeE;
    b.q_TWP_Summe = summeP;
    b.f_p_Hilfsenergie = f_el;
    b.q_TW_HE_P = f_el * b.q_TW_HE;
    b.Q_TWE = summeE * a1;
    b.Q_TW_HE = b.q_TW_HE * a1;
    StromEmissionen(b.Q_TW_HE, b.EmissionenHilfsenergie);
    // Generators and auxiliary electricity together: with 20 and 2 kWh/(m2 a), a factor f_el of 2
    // and 100 m2 this is (20 + 4) * 100 = 2400 kWh/a.
    b.Q_TWP = (summeP + b.q_TW_HE_P) * a1;
}

// --- ventilation ---

void TAnlagenberechnung::LA_Berechnen(double a, TBereichLA* bereich)
{
    TBereichLA& b = *bereich;
    b.HGTAnlage = b.n_Anlage = b.f_WUET = 0.0;
    b.q_L_Gutschrift = b.q_L_WRG = b.q_L_Erzeuger = b.q_L_d = b.q_L_ce = b.q_L_Korrektur = b.q_h_L = 0.0;
    b.e_L_WRG = b.e_L_Erzeuger = b.q_LE_WRG = b.q_LE_Erzeuger = b.q_LE = 0.0;
    b.f_p_L_WRG = b.f_p_L_Erzeuger = b.q_LP_WRG = b.q_LP_Erzeuger = b.q_LP = 0.0;
    b.Q_LE_WRG = b.Q_LE_Erzeuger = 0.0;
    Zuruecksetzen(b.EmissionenErzeuger), Zuruecksetzen(b.EmissionenErgebnis);
    Null(b.TraegerL);
    b.WRGKopie = b.LuftheizungKopie = 0;
    Null(b.q_L_HE_Teile);
    b.q_L_HE = b.f_p_Hilfsenergie = b.q_L_HE_P = b.Q_LE = b.Q_L_HE = b.Q_LP = 0.0;
    b.EmissionenSumme.Zuruecksetzen();
    b.EmissionenHilfsenergie.Zuruecksetzen();
    if (!v.MitLA) return;

    const Stromfaktor strom = StromfaktorBestimmen(true);
    // For an area of practically 0 the demand counts as 0, which avoids the division.
    const double q_h = a > 0.01 ? v.Q_hAnlage[PlantBilanz()] / a : 0.0;
    b.HGTAnlage = v.HGTAnlage;
    b.f_WUET = 1.0;
    const double a_L = a * anlagenbereich::Lueftungsgewicht(b, v.ModusLA);

    if (v.Anlagenverfahren == 2 || v.Anlagenverfahren == 3) {
        if (LA_BerechnenDetailliert(a, a_L, &b)) LA_Abschluss(b, a_L, strom.f_el);
        return;
    }
    if (v.Anlagenverfahren != 1) return;

    TLueftungsanlagen lueftung;
    const int stufe = b.LuftwechselStufe;
    // Step 0 stands for 0.4, step 1 for 0.5, step 2 for 0.6.
    b.n_Anlage = stufe * 0.1 + 0.4;
    b.q_L_Korrektur = lueftung.GetTabC2_4(stufe);
    b.q_L_Gutschrift = lueftung.GetTabC2_3a(b.UebertragerArt, stufe);
    int spalte = b.Ventilatorart == 1 ? (b.VentilatorZusatz ? 1 : 0) : (b.VentilatorZusatz ? 3 : 2);
    // The heating demand left after the credit, with the correction added back, selects the table
    // values for heat recovery and air heater. A demand of 50 with credit 15 and correction 3
    // gives 38.
    const double d = q_h - b.q_L_Gutschrift + b.q_L_Korrektur;
    b.WRGKopie = b.WRG;
    b.LuftheizungKopie = b.Luftheizung;
    if (b.WRG) b.q_L_WRG = lueftung.GetTabC2_3d(spalte, stufe, d);
    if (b.Luftheizung) {
        // With heat recovery the air heater reuses the fan column chosen above; only without it is
        // the column replaced. The replacement must follow the heat recovery lookup, which needs
        // the fan column.
        if (!b.WRG) spalte = b.UebertragerArt + 3;
        b.q_L_Erzeuger = lueftung.GetTabC2_3f(spalte, stufe, d);
    }
    // Only kinds from 2 upward have duct losses; the offset of 2 maps them to table columns from
    // 0. The three duct sections are weighted by their percentages.
    if (b.AnlagenArt > 1)
        for (int j = 0; j < 3; ++j) b.q_L_d += 0.01 * lueftung.GetTabC2_2(j, b.AnlagenArt - 2, a_L) * b.KanalAnteil[j];
    b.q_L_ce = lueftung.GetTabC2_1(b.Uebergabe1, b.Regelung, b.Auslaesse);
    // Net contribution to heating: credit, recovered and generated heat minus the losses and the
    // correction. With 15, 5 and 4 against 1, 2 and 3 it is 18.
    b.q_h_L = b.q_L_Gutschrift + b.q_L_WRG + b.q_L_Erzeuger - b.q_L_d - b.q_L_ce - b.q_L_Korrektur;
    b.e_L_WRG = lueftung.GetTabC2_3e(b.Ventilatorart + 1);

    THeizung heizung(a_L);
    double wert = 0.0;
    // Boilers take their factor from the heating tables, kinds 10 to 12 from the wood-firing
    // table. For higher kinds the ventilation table receives 0.
    if (b.LuftErzeuger < 10) wert = heizung.GetTabC3_4b_oben(b.LuftErzeuger, 0);
    else if (b.LuftErzeuger <= 12) wert = heizung.GetTabC3_4f(b.LuftErzeuger);
    b.e_L_Erzeuger = lueftung.GetTabC2_3g(b.LuftErzeuger, wert);

    // A generator that delivers no heat needs no factor: a missing table of it changes nothing.
    b.q_LE_WRG = b.q_L_WRG != 0.0 ? b.q_L_WRG * b.e_L_WRG : 0.0;
    b.q_LE_Erzeuger = b.q_L_Erzeuger != 0.0 ? b.q_L_Erzeuger * b.e_L_Erzeuger : 0.0;
    b.Q_LE_WRG = b.q_LE_WRG * a_L;
    b.Q_LE_Erzeuger = b.q_LE_Erzeuger * a_L;
    b.q_LE = b.q_LE_WRG + b.q_LE_Erzeuger;

    b.TraegerL[0] = b.Energietraeger1;
    b.TraegerL[1] = b.Energietraeger2;
    b.f_p_L_WRG = GetPrimaerenergiefaktor(b.Energietraeger1, strom.reduziert, v.EnEVAusgabe, b.f_p1);
    b.f_p_L_Erzeuger = GetPrimaerenergiefaktor(b.Energietraeger2, strom.reduziert, v.EnEVAusgabe, b.f_p2);
    b.EmissionenErzeuger[0] = b.Emissionen1;
    b.EmissionenErzeuger[1] = b.Emissionen2;
    Emissionen(b.EmissionenErzeuger[0], b.q_L_WRG * a_L, b.Q_LE_WRG, b.EmissionenErgebnis[0]);
    Emissionen(b.EmissionenErzeuger[1], b.q_L_Erzeuger * a_L, b.Q_LE_Erzeuger, b.EmissionenErgebnis[1]);
    // The test of the final energy keeps a primary energy factor without a number out of the sum
    // when the source delivers nothing.
    b.q_LP_WRG = b.q_LE_WRG != 0.0 ? b.f_p_L_WRG * b.q_LE_WRG : 0.0;
    b.q_LP_Erzeuger = b.q_LE_Erzeuger != 0.0 ? b.f_p_L_Erzeuger * b.q_LE_Erzeuger : 0.0;
    b.q_LP = b.q_LP_WRG + b.q_LP_Erzeuger;

    b.q_L_HE_Teile[0] = b.UebertragerArt == 0 ? lueftung.GetTabC2_3c(b.HilfsArtOhneWUT, stufe)
                                              : lueftung.GetTabC2_3b(b.HilfsArtMitWUT, stufe);
    if (lueftung.AusserhalbBereich || heizung.AusserhalbBereich) v.TabV_AusserhalbBereich[PlantBilanz()] = 1;

    LA_Abschluss(b, a_L, strom.f_el);
}

// Can run twice for one area: HA_BerechnenDetailliert calls it again once the heating generator
// that feeds an air heater is known. The auxiliary energy is rebuilt from its parts, but
// EmissionenSumme is only added to, so a caller repeating the step must reset that sum first.
void TAnlagenberechnung::LA_Abschluss(TBereichLA& b, double a_L, double f_el) const
{
    b.q_L_HE = 0.0;
    for (double teil : b.q_L_HE_Teile) b.q_L_HE += teil;
    b.f_p_Hilfsenergie = f_el;
    b.q_L_HE_P = f_el * b.q_L_HE;
    b.Q_LE = b.q_LE * a_L;
    b.Q_L_HE = b.q_L_HE * a_L;
    b.Q_LP = (b.q_LP + b.q_L_HE_P) * a_L;
    b.EmissionenSumme += b.EmissionenErgebnis[0];
    b.EmissionenSumme += b.EmissionenErgebnis[1];
    StromEmissionen(b.Q_L_HE, b.EmissionenHilfsenergie);
}

// --- heating ---

void TAnlagenberechnung::HA_Berechnen(double a, TBereichHA* bereich)
{
    TBereichHA& b = *bereich;
    // Every result but the generator shares, which the procedures take as entered.
    b.q_h = b.q_h_TW_Abzug = b.q_h_L_Abzug = b.q_H_ce = b.q_H_d = b.q_H_s = b.q_H_Erzeugung = 0.0;
    Null(b.e_H), Null(b.q_HE), Null(b.f_p_H), Null(b.q_HP), Null(b.Q_HE_i);
    Zuruecksetzen(b.EmissionenErzeuger), Zuruecksetzen(b.EmissionenErgebnis);
    b.q_HE_Summe = b.q_HP_Summe = 0.0;
    b.TraegerH[0] = b.TraegerH[1] = 0;
    b.TraegerH[2] = -1;
    b.q_H_ce_HE = b.q_H_d_HE = b.q_H_s_HE = 0.0;
    Null(b.q_H_g_HE), Null(b.q_H_g_HE_anteilig);
    b.q_H_HE = b.f_p_Hilfsenergie = b.q_H_HE_P = b.Q_HE = b.Q_H_HE = b.Q_HP = 0.0;
    b.EmissionenSumme.Zuruecksetzen();
    b.EmissionenHilfsenergie.Zuruecksetzen();
    if (!v.MitHA) return;

    const double a1 = v.ModusHA == 1 ? a * 0.01 * b.AnteilFlaeche : a;
    if (a > 0.01) b.q_h = v.Q_hAnlage[PlantBilanz()] / a;
    b.q_h_TW_Abzug = v.q_h_TW_Summe;
    b.q_h_L_Abzug = v.q_h_L_Summe[0];
    // Demand and both deductions are scaled alike, so the balance keeps its proportion. At 50 %,
    // 60 - 5 - 10 = 45 becomes 30 - 2.5 - 5 = 22.5, while the area a1 stays whole.
    if (v.ModusHA == 2) {
        const double anteil = 0.01 * b.AnteilFlaeche;
        b.q_h *= anteil;
        b.q_h_TW_Abzug *= anteil;
        b.q_h_L_Abzug *= anteil;
    }
    const Stromfaktor strom = StromfaktorBestimmen(true);

    if (v.Anlagenverfahren == 2 || v.Anlagenverfahren == 3) {
        if (HA_BerechnenDetailliert(a, a1, &b)) HA_Erzeugerabschluss(b, a1, strom.f_el);
        return;
    }
    if (v.Anlagenverfahren != 1) return;

    // Shares are fractions and are taken without normalising: 0.7 and 0.2 leave a tenth of the
    // heat without a generator.
    std::copy(std::begin(b.AnteilErzeuger), std::end(b.AnteilErzeuger), std::begin(b.alpha_H));
    b.TraegerH[0] = b.Energietraeger1;
    THeizung heizung(a1);
    const int regler = b.Uebergabe == 0                       ? b.ReglerFrei
                       : (b.Uebergabe == 1 || b.Uebergabe == 4) ? b.ReglerIntegriert
                                                                : b.ReglerSonst;
    b.q_H_ce = heizung.GetTabC3_1(b.Uebergabe, b.UebergabeLage, regler);
    if (!b.LeitungDezentral) b.q_H_d = heizung.GetTabC3_2ab(b.VerteilungInnen, b.StraengeInnen, b.Systemtemperatur);
    if (b.Pufferspeicher) b.q_H_s = heizung.GetTabC3_3(b.PufferAussen, b.PufferTemperatur);
    // For example a demand of 60 with deductions of 5 and 10 and losses of 1, 4 and 1 leaves 60 -
    // 15 + 6 = 51 kWh/(m2 a) to generate.
    b.q_H_Erzeugung = b.q_h - (b.q_h_TW_Abzug + b.q_h_L_Abzug) + b.q_H_ce + b.q_H_d + b.q_H_s;

    // A boiler (0 to 9) or wood firing (10 to 12): expenditure factor and auxiliary energy.
    auto kessel = [&](int art, bool unten, double& e, double& h) {
        if (art <= 9) {
            e = unten ? heizung.GetTabC3_4b_unten(art, 0) : heizung.GetTabC3_4b_oben(art, 0);
            h = unten ? heizung.GetTabC3_4b_unten(art, 1) : heizung.GetTabC3_4b_oben(art, 1);
        } else {
            e = heizung.GetTabC3_4f(art);
            h = heizung.GetTabC3_4g(art);
        }
    };
    const int art = b.Erzeuger;
    // The lower bound matters because kessel treats every number up to 9 as a boiler row, negative
    // ones included.
    if (art >= 0 && art <= 12)
        kessel(art, b.ErzeugerUnten, b.e_H[0], b.q_H_g_HE[0]);
    else if (art >= 13 && art <= 16) {
        b.e_H[0] = heizung.GetTabC3_4c(art, b.ErzeugerVariante);
        b.q_H_g_HE[0] = heizung.GetTabC3_4cHilfsenergie(art, b.ErzeugerVariante);
    } else if (art == 17)
        b.e_H[0] = 1.01;
    else if (art == 18)
        b.e_H[0] = 1.0;
    else if (art == 19)
        b.e_H[0] = 1.5;
    // Without a second generator its factors stay 0. Generator 2 never receives factors in this
    // procedure, so a share entered for it adds no final energy.
    if (b.Erzeuger2Vorhanden) {
        if (b.Erzeuger2 >= 0 && b.Erzeuger2 <= 12)
            kessel(b.Erzeuger2, b.Erzeuger2Unten, b.e_H[1], b.q_H_g_HE[1]);
        else if (b.Erzeuger2 == 13)
            b.e_H[1] = 1.0;
    }
    b.f_p_H[0] = GetPrimaerenergiefaktor(b.Energietraeger1, strom.reduziert, v.EnEVAusgabe, b.f_p1);
    b.EmissionenErzeuger[0] = b.Emissionen1;
    if (b.Erzeuger2Vorhanden) {
        b.f_p_H[1] = GetPrimaerenergiefaktor(b.Energietraeger2, strom.reduziert, v.EnEVAusgabe, b.f_p2);
        b.EmissionenErzeuger[1] = b.Emissionen2;
        b.TraegerH[1] = b.Energietraeger2;
    }

    if (b.UebergabeHilfsenergie) b.q_H_ce_HE = 0.5;
    if (!b.LeitungDezentral) b.q_H_d_HE = heizung.GetTabC3_2c(b.PumpeUngeregelt, b.Systemtemperatur);
    // The halved distribution loss of a circulating hot-water system inside the envelope
    // counts as auxiliary energy of the heating distribution, in every heating area.
    if (v.MitTWW) {
        // In mode 0 only the first hot-water area counts; the minimum also covers an empty
        // container.
        const unsigned n =
            v.ModusTWW == 0 ? std::min(1u, v.BereicheTWW.GetItemsInContainer()) : v.BereicheTWW.GetItemsInContainer();
        for (unsigned i = 0; i < n; ++i) {
            const TBereichTWW& w = *v.BereicheTWW[i];
            // After the halving in TWW_Berechnen, q_TW_d equals the half that was taken off: 7.5
            // became 3.75, and 3.75 is added here. The hot-water areas must already be calculated,
            // otherwise an outdated or zero loss is added.
            if (w.VerteilungHalbiert && w.Zirkulation == 0 && w.VerteilungInnen == 1) b.q_H_d_HE += w.q_TW_d;
        }
    }
    if (b.Pufferspeicher) {
        b.q_H_s_HE = heizung.GetTabC3_3_q_sHE();
        if (b.PufferHilfsenergieErhoeht) b.q_H_s_HE *= 2.6;
        // Comes after the increase by 2.6, so this flag wins when both are set.
        if (b.PufferOhneHilfsenergie) b.q_H_s_HE = 0.0;
    }
    if (heizung.AusserhalbBereich) v.TabV_AusserhalbBereich[PlantBilanz()] = 1;

    HA_Erzeugerabschluss(b, a1, strom.f_el);
}

void TAnlagenberechnung::HA_Erzeugerabschluss(TBereichHA& b, double a1, double f_el) const
{
    b.q_H_HE = b.q_H_ce_HE + b.q_H_d_HE + b.q_H_s_HE;
    const Erzeuger g{b.alpha_H, b.e_H, b.f_p_H, b.q_H_g_HE, b.EmissionenErzeuger,
                     b.q_HE, b.Q_HE_i, b.q_HP, b.q_H_g_HE_anteilig, b.EmissionenErgebnis};
    // Final energy is based on the heat to generate, whereas presets of mode 1 refer to b.q_h, the
    // demand before deductions and losses. The loop also raises b.q_H_HE by the generators' part,
    // so the lines that use it must stay below.
    const auto [summeE, summeP] = Erzeugerschleife(g, b.q_H_Erzeugung, b.q_h, a1, b.q_H_HE, b.EmissionenSumme);
    b.q_HE_Summe = summeE;
    b.q_HP_Summe = summeP;
    b.f_p_Hilfsenergie = f_el;
    b.q_H_HE_P = f_el * b.q_H_HE;
    b.Q_HE = summeE * a1;
    b.Q_H_HE = b.q_H_HE * a1;
    StromEmissionen(b.Q_H_HE, b.EmissionenHilfsenergie);
    b.Q_HP = (summeP + b.q_H_HE_P) * a1;
}
