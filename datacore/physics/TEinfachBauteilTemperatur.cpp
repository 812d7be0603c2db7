// Temperatures at the layer boundaries: the profile for winter and the two summer
// cases, and the boundary temperatures of the moisture-proof climate. Both work with
// the U-value without its correction terms and leave k_Wert as it is.

#include "Temperaturen.h"
#include "records/SchichtWiderstand.h"
#include "records/TEinfachBauteil.h"

namespace {

constexpr double kUGrenze = 100000; // U-value of a section without resistance [W/(m2 K)]

// U' = 1 / (1/U0 - Rse): the transmittance up to the outer surface [W/(m2 K)].
double UOhneRse(double u0, double rse)
{
    if (u0 < 1e-6) return 0.0;
    const double r = 1.0 / u0 - rse; // [m2 K/W]
    return r >= 1e-6 ? 1.0 / r : kUGrenze;
}

bool StarkBelueftet(const TSchicht& s) { return s.Schluessel.IsLuftschichtNachEN6946() == 3; }

// The flux densities [W/m2] and the inner surface's temperatures [°C] a walk starts from.
struct TStart {
    double qT, qV, tT, tV; // the climate's thaw and evaporation period
    double q[3], v[3];     // the profile's winter, summer light and dark
    bool ausluft;          // the evaporation period's outer side at the outer air's temperature
};

// Each boundary from the one before, with that layer's resistance taken once: the climate's
// temperatures up to the first boundary behind a strongly ventilated air layer or the
// waterproofing and the outside temperatures from there on, and the profile's.
template <bool mitKlima, bool mitProfil> void Schichtweise(TEinfachBauteil& eb, const TKlima* klima, const TStart& a)
{
    double tT = a.tT, tV = a.tV, v0 = a.v[0], v1 = a.v[1], v2 = a.v[2]; // [°C]
    const double qT = a.qT, qV = a.qV, q0 = a.q[0], q1 = a.q[1], q2 = a.q[2]; // [W/m2]
    const unsigned abdichtung = eb.AbdichtungSchicht > 0 ? static_cast<unsigned>(eb.AbdichtungSchicht) : ~0u;
    bool draussen = false;
    double r = 0; // the previous layer's resistance [m2 K/W]
    unsigned i = 0;
    for (TSchicht& s : eb.Schichten) {
        if (i > 0) {
            if constexpr (mitProfil) {
                v0 = v0 - r * q0;
                v1 = v1 - r * q1;
                v2 = v2 - r * q2;
            }
            if constexpr (mitKlima) {
                if (!draussen) {
                    tT = tT - r * qT;
                    tV = tV - r * qV;
                }
            }
        }
        if constexpr (mitProfil) {
            s.Temperaturverlauf[0] = v0;
            s.Temperaturverlauf[1] = v1;
            s.Temperaturverlauf[2] = v2;
        }
        if constexpr (mitKlima) {
            s.Temperatur[0] = tT;
            s.Temperatur[1] = tV;
            if (!draussen && (StarkBelueftet(s) || i == abdichtung)) {
                draussen = true;
                tT = klima->ThetaAussenTau;
                // A strongly ventilated first layer gives the outer air's; any later cut the
                // period's outer surface temperature.
                tV = i == 0 || a.ausluft ? klima->ThetaAussenVerdunstung : klima->ThetaOberflaecheVerdunstung;
                eb.Aussenoberflaeche.Temperatur[0] = tT;
                eb.Aussenoberflaeche.Temperatur[1] = tV;
            }
        }
        r = s.LambdaUnbekannt == 1 ? 0.0 : SchichtWiderstand(s.Dicke, s.Lambda);
        ++i;
    }
}

} // namespace

void TemperaturenBerechnen(TEinfachBauteil& eb, const TKlima* klima, const TTemperatur* profil, double u0, double rsi,
                           double rse)
{
    const double u1 = UOhneRse(u0, rse); // [W/(m2 K)]
    const bool eigen = eb.Eingabeart == 0; // the layers are the section's own

    // The climate's: the corner even when the U-value is entered, the inner surface then
    // from it alone; the thaw and the evaporation period.
    double qT = 0, qV = 0; // [W/m2]
    bool ausluft = false;
    if (klima) {
        const TKlima& k = *klima;
        const double dT = k.ThetaInnenTau - k.ThetaAussenTau; // [K]
        qT = dT * u0;
        if (k.Eckformel == 0) {
            eb.ThetaSiEcke = k.ThetaInnenTau - 0.27 * u0 * dT;
        } else if (u0 > 0) {
            // The corner counts with three times the inner surface resistance.
            const double x = 1.0 / u0 - rse - rsi + 3.0 * rsi; // [m2 K/W]
            eb.ThetaSiEcke = x > 0 ? k.ThetaInnenTau - dT / x * 3.0 * rsi : k.ThetaAussenTau;
        } else {
            eb.ThetaSiEcke = k.ThetaInnenTau;
        }
        if (!eigen) eb.ThetaSiOberflaeche = k.ThetaInnenTau - rsi * qT;
        ausluft = k.AussenluftVerdunstung != 0;
        qV = ausluft ? (k.ThetaInnenVerdunstung - k.ThetaAussenVerdunstung) * u0
                     : (k.ThetaInnenVerdunstung - k.ThetaOberflaecheVerdunstung) * u1;
    }
    if (!eigen) return;
    // The profile's: winter, summer light and dark.
    double q[3] = {}; // [W/m2]
    if (profil) {
        const TTemperatur& t = *profil;
        q[0] = (t.TInnenWinter - t.TAussenWinter) * u0;
        q[1] = (t.TInnenSommer - t.TOberflaecheHell) * u1;
        q[2] = (t.TInnenSommer - t.TOberflaecheDunkel) * u1;
    }
    if (eb.Schichten.IsEmpty()) return;

    TSchicht& aussen = eb.Aussenoberflaeche;
    double v0 = 0, v1 = 0, v2 = 0; // the profile at the inner surface [°C]
    if (profil) {
        const TTemperatur& t = *profil;
        aussen.Temperaturverlauf[0] = t.TAussenWinter + rse * q[0];
        aussen.Temperaturverlauf[1] = t.TOberflaecheHell;
        aussen.Temperaturverlauf[2] = t.TOberflaecheDunkel;
        v0 = t.TInnenWinter - rsi * q[0];
        v1 = t.TInnenSommer - rsi * q[1];
        v2 = t.TInnenSommer - rsi * q[2];
    }
    // The climate's at the inner surface [°C].
    double tT = 0, tV = 0;
    if (klima) {
        const TKlima& k = *klima;
        tT = k.ThetaInnenTau - rsi * qT;
        tV = k.ThetaInnenVerdunstung - rsi * qV;
        eb.ThetaSiOberflaeche = tT;
        aussen.Temperatur[0] = k.ThetaAussenTau + rse * qT;
        aussen.Temperatur[1] = ausluft ? k.ThetaAussenVerdunstung + rse * qV : k.ThetaOberflaecheVerdunstung;
    }

    const TStart start{qT, qV, tT, tV, {q[0], q[1], q[2]}, {v0, v1, v2}, ausluft};
    if (klima && profil) Schichtweise<true, true>(eb, klima, start);
    else if (klima) Schichtweise<true, false>(eb, klima, start);
    else if (profil) Schichtweise<false, true>(eb, klima, start);
}

void TEinfachBauteil::TemperaturVerlauf(const TTemperatur& t, double rsi, double rse, short umkehrdach)
{
    TemperaturenBerechnen(*this, nullptr, &t, UOhneKorrekturterme(umkehrdach != 0), rsi, rse);
}

void TEinfachBauteil::TemperaturSchichten(const TKlima& k, double rsi, double rse, short umkehrdach)
{
    TemperaturenBerechnen(*this, &k, nullptr, UOhneKorrekturterme(umkehrdach != 0), rsi, rse);
}
