/*
 * Turns the record's input into the report's figures and writes them into the same record through
 * the Ergebnisfelder accessors. The three calculations share nothing but the record: the demand of
 * one state, the averages of the measured consumption and the carrier table. Each zeroes its
 * result rows before it fills them, so a repeated run does not add to old figures. The usage
 * factor, prices and calorific values must already be in the record when they are called.
 */
#include "certdesk/energiekosten/Kennwerte.h"

#include "certdesk/energiekosten/Ergebnisfelder.h"

#include "normtables/Primaerenergiefaktor.h"

#include <algorithm>
#include <cmath>

namespace energiekosten {

namespace {

constexpr double InGebrauch = 0.001; // [kWh/a] above it a variant uses a carrier

int Begrenzt(int n, int hoechst) { return std::clamp(n, 0, hoechst); }

bool GueltigeVariante(int v) { return v >= 0 && v < TEnergiekostenDaten::Varianten; }

double Endenergie(const TEnergiekostenDaten& d, int v, int c) { return GueltigeVariante(v) ? d.VQE_Traeger[v][c] : 0; }

} // namespace

int Periodenzahl(const TEnergiekostenDaten& d) { return Begrenzt(d.AnzahlPerioden, 10); }
int Vorschlagszahl(const TEnergiekostenDaten& d) { return Begrenzt(d.AnzahlVorschlaege, 10); }
int UnabhKostenzahl(const TEnergiekostenDaten& d) { return Begrenzt(d.UnabhKostenZeilen, 20); }
int Massnahmenzahl(const TEnergiekostenDaten& d) { return Begrenzt(d.ModZeilen, 20); }

// State 1 reads Vorschlagsvarianten[0], state 10 the last entry. An index outside the variant list
// comes back as -1, so callers need just one test before they index a variant array.
int VarianteVonZustand(const TEnergiekostenDaten& d, int s)
{
    if (s < 0 || s > 10) return -1;
    const int v = s == 0 ? d.CBVarianteBestand : d.Vorschlagsvarianten[s - 1];
    return GueltigeVariante(v) ? v : -1;
}

bool VorschlagGenutzt(const TEnergiekostenDaten& d, int k)
{
    // The range and count tests stand first because && stops there: Vorschlagsmarken is read only
    // with k from 0 to 9.
    return k >= 0 && k < Vorschlagszahl(d) && d.Vorschlagsmarken[k] && VarianteVonZustand(d, k + 1) >= 0;
}

void BedarfKostenBerechnen(TEnergiekostenDaten& d, int s, const TTraegername& name)
{
    if (s < 0 || s > 10) return;
    // With v = -1 Endenergie yields 0 for each carrier, so such a state keeps empty rows and its
    // total is the energy-independent costs alone.
    const int v = VarianteVonZustand(d, s);
    const int r = s == 0 ? Bestand : s - 1;
    const double f = Nutzungsfaktor(d);
    for (int j = 0; j < 4; ++j) {
        TextSetzen(ZustandTraegerName(d, r, j), NameBreite, "");
        ZustandEinheit(d, r, j) = 0;
        ZustandMenge(d, r, j) = 0;
        ZustandKWh(d, r, j) = 0;
        ZustandKosten(d, r, j) = 0;
    }
    ZustandEndenergie(d, r) = 0;
    Energiekosten(d, r) = 0;
    ZustandEndenergieSpez(d, r) = 0;
    ZustandEndenergieSpezOhneFaktor(d, r) = 0;
    ZustandKostenSpez(d, r) = 0;
    ZustandPrimaerenergieSpez(d, r) = v >= 0 ? d.VQPDoppelStrich[v] : 0;

    int j = 0;
    for (int c = 0; c < Traeger; ++c) {
        const double e = Endenergie(d, v, c); // [kWh/a]
        // Example: 10000 kWh at 10 kWh per unit and a factor of 0.9 give 900 units; at 0.80 euro
        // that is 720 euro. A calorific value of 0 gives no quantity and so no cost, instead of a
        // division by zero.
        const double q = d.TraegerHeizwert[c] > 0 ? e / d.TraegerHeizwert[c] * f : 0; // [unit/a]
        const double k = q * d.TraegerPreis[c];                                         // [euro/a]
        ZustandEndenergie(d, r) += e * f;
        ZustandEndenergieSpezOhneFaktor(d, r) += e;
        Energiekosten(d, r) += k;
        // The totals above already hold this carrier, so one below the threshold still counts
        // there but takes no row.
        if (e <= InGebrauch) continue;
        if (j <= 3) {
            TextSetzen(ZustandTraegerName(d, r, j), NameBreite, name ? name(c) : "");
            ZustandEinheit(d, r, j) = static_cast<int16_t>(d.TraegerEinheit[c]);
            ZustandMenge(d, r, j) = q;
            ZustandKWh(d, r, j) = e * f;
            ZustandKosten(d, r, j) = k;
            ++j;
        } else {
            // From the fifth carrier on, the fourth row sums them up.
            TextSetzen(ZustandTraegerName(d, r, 3), NameBreite, "Sonstige");
            // Units of different carriers cannot be added, so the combined row shows kWh and costs
            // but no quantity. It starts from the fourth carrier's own figures, which are already
            // in the row.
            ZustandEinheit(d, r, 3) = 0;
            ZustandMenge(d, r, 3) = 0;
            ZustandKWh(d, r, 3) += e * f;
            ZustandKosten(d, r, 3) += k;
        }
    }

    double unabh = 0; // [euro/a]
    for (int i = 0; i < UnabhKostenzahl(d); ++i)
        if (d.UnabhKostenMarken[r][i]) unabh += d.UnabhKostenBetrag[i];
    UnabhKostenGesamt(d, r) = unabh;
    // Added before the division by the floor area, so the costs per m² include them.
    Energiekosten(d, r) += unabh;

    const double a = v >= 0 ? d.VA_N[v] : 0; // [m2]
    if (a > 0) {
        ZustandEndenergieSpez(d, r) = ZustandEndenergie(d, r) / a;
        ZustandEndenergieSpezOhneFaktor(d, r) = ZustandEndenergieSpezOhneFaktor(d, r) / a;
        ZustandKostenSpez(d, r) = Energiekosten(d, r) / a;
    }
}

void VerbrauchMittelwerteBerechnen(TEnergiekostenDaten& d)
{
    for (int i = 0; i < 4; ++i) VerbrauchMittel(d, i) = VerbrauchKWh(d, i) = VerbrauchKosten(d, i) = 0;
    VerbrauchKWhSumme(d) = VerbrauchKostenSumme(d) = VerbrauchKWhSpez(d) = VerbrauchPrimaerSpez(d) =
        VerbrauchKostenSpez(d) = 0;
    const int bestand = VarianteVonZustand(d, 0);
    const int ausgabe = bestand >= 0 ? d.VAusgabe[bestand] : 0;
    for (int i = 0; i < 4; ++i) {
        const int c = d.Verbrauchstraeger[i];
        if (c < 0 || c >= Traeger) continue;
        double summe = 0;
        int n = 0;
        for (int p = 0; p < Periodenzahl(d); ++p)
            if (d.PeriodeGewaehlt[p]) {
                summe += d.Verbrauch[p][i];
                ++n;
            }
        // Only ticked periods count: 1000 and 1200 units ticked beside an unticked 5000 average to
        // 1100. With none ticked the average is 0.
        const double mittel = n > 0 ? summe / n : 0; // [unit/a]
        VerbrauchMittel(d, i) = mittel;
        VerbrauchKWh(d, i) = mittel * d.TraegerHeizwert[c];
        VerbrauchKosten(d, i) = mittel * d.TraegerPreis[c];
        VerbrauchKWhSumme(d) += mittel * d.TraegerHeizwert[c];
        VerbrauchKostenSumme(d) += mittel * d.TraegerPreis[c];
        // A carrier whose factor no table holds adds no primary energy.
        const double fp = GetPrimaerenergiefaktor(c, 0, ausgabe, 1.1);
        if (std::isfinite(fp)) VerbrauchPrimaerSpez(d) += mittel * d.TraegerHeizwert[c] * fp;
    }
    const double an = d.BestandA_N; // [m2]
    if (an > 0) {
        VerbrauchKWhSpez(d) = VerbrauchKWhSumme(d) / an;
        VerbrauchKostenSpez(d) = VerbrauchKostenSumme(d) / an;
        VerbrauchPrimaerSpez(d) = VerbrauchPrimaerSpez(d) / an;
    }
}

void EnergietraegerTabelleBerechnen(TEnergiekostenDaten& d, const TTraegername& name)
{
    for (int j = 0; j < 6; ++j) {
        TextSetzen(TraegerTabelleName(d, j), NameBreite, "");
        TraegerTabelleHeizwert(d, j) = 0;
        TraegerTabelleEinheit(d, j) = 0;
        TraegerTabellePreis(d, j) = 0;
        TraegerTabellePreisKWh(d, j) = 0;
    }
    const int bestand = VarianteVonZustand(d, 0);
    int j = 0;
    // Rows are filled in the order of carrier ids, and the loop ends once six are taken.
    for (int c = 0; c < Traeger && j < 6; ++c) {
        bool imSpiel = Endenergie(d, bestand, c) > InGebrauch;
        for (int k = 0; k < 10 && !imSpiel; ++k)
            imSpiel = VorschlagGenutzt(d, k) && Endenergie(d, VarianteVonZustand(d, k + 1), c) > InGebrauch;
        for (int i = 0; i < 4 && !imSpiel; ++i) imSpiel = d.Verbrauchstraeger[i] == c;
        if (!imSpiel) continue;
        TextSetzen(TraegerTabelleName(d, j), NameBreite, name ? name(c) : "");
        TraegerTabelleHeizwert(d, j) = d.TraegerHeizwert[c];
        TraegerTabelleEinheit(d, j) = static_cast<int16_t>(d.TraegerEinheit[c]);
        TraegerTabellePreis(d, j) = d.TraegerPreis[c];
        TraegerTabellePreisKWh(d, j) = d.TraegerHeizwert[c] > 0 ? d.TraegerPreis[c] / d.TraegerHeizwert[c] : 0;
        ++j;
    }
}

} // namespace energiekosten
