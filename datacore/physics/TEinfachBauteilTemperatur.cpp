// Temperatures at the layer boundaries: the profile for winter and the two summer
// cases, and the boundary temperatures of the moisture-proof climate. Both work with
// the U-value without its correction terms and leave k_Wert as it is.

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

} // namespace

void TEinfachBauteil::TemperaturVerlauf(const TTemperatur& t, double rsi, double rse, short umkehrdach)
{
    if (Eingabeart != 0) return;
    const double u0 = UOhneKorrekturterme(umkehrdach != 0); // [W/(m2 K)]
    const double u1 = UOhneRse(u0, rse);                     // [W/(m2 K)]
    const double q[3] = {(t.TInnenWinter - t.TAussenWinter) * u0,       // winter [W/m2]
                         (t.TInnenSommer - t.TOberflaecheHell) * u1,    // summer, light [W/m2]
                         (t.TInnenSommer - t.TOberflaecheDunkel) * u1}; // summer, dark [W/m2]
    if (Schichten.IsEmpty()) return;

    Aussenoberflaeche.Temperaturverlauf[0] = t.TAussenWinter + rse * q[0];
    Aussenoberflaeche.Temperaturverlauf[1] = t.TOberflaecheHell;
    Aussenoberflaeche.Temperaturverlauf[2] = t.TOberflaecheDunkel;

    // Each boundary from the one before, with that layer's resistance taken once.
    double v0 = t.TInnenWinter - rsi * q[0], v1 = t.TInnenSommer - rsi * q[1], v2 = t.TInnenSommer - rsi * q[2]; // [°C]
    double r = 0; // the previous layer's resistance [m2 K/W]
    bool erste = true;
    for (TSchicht& s : Schichten) {
        if (!erste) {
            v0 = v0 - r * q[0];
            v1 = v1 - r * q[1];
            v2 = v2 - r * q[2];
        }
        erste = false;
        s.Temperaturverlauf[0] = v0;
        s.Temperaturverlauf[1] = v1;
        s.Temperaturverlauf[2] = v2;
        r = s.LambdaUnbekannt == 1 ? 0.0 : SchichtWiderstand(s.Dicke, s.Lambda);
    }
}

void TEinfachBauteil::TemperaturSchichten(const TKlima& k, double rsi, double rse, short umkehrdach)
{
    const double u0 = UOhneKorrekturterme(umkehrdach != 0);         // [W/(m2 K)]
    const double dT = k.ThetaInnenTau - k.ThetaAussenTau;           // [K]
    const double qT = dT * u0;                                      // thaw period [W/m2]

    if (k.Eckformel == 0) {
        ThetaSiEcke = k.ThetaInnenTau - 0.27 * u0 * dT;
    } else if (u0 > 0) {
        // The corner counts with three times the inner surface resistance.
        const double x = 1.0 / u0 - rse - rsi + 3.0 * rsi; // [m2 K/W]
        ThetaSiEcke = x > 0 ? k.ThetaInnenTau - dT / x * 3.0 * rsi : k.ThetaAussenTau;
    } else {
        ThetaSiEcke = k.ThetaInnenTau;
    }

    if (Eingabeart != 0) {
        ThetaSiOberflaeche = k.ThetaInnenTau - rsi * qT;
        return;
    }

    const bool ausluft = k.AussenluftVerdunstung != 0;
    const double qV = ausluft ? (k.ThetaInnenVerdunstung - k.ThetaAussenVerdunstung) * u0
                              : (k.ThetaInnenVerdunstung - k.ThetaOberflaecheVerdunstung) * UOhneRse(u0, rse); // [W/m2]
    if (Schichten.IsEmpty()) return;

    TSchicht& erste = Schichten[0];
    erste.Temperatur[0] = k.ThetaInnenTau - rsi * qT;
    ThetaSiOberflaeche = erste.Temperatur[0];
    Aussenoberflaeche.Temperatur[0] = k.ThetaAussenTau + rse * qT;
    erste.Temperatur[1] = k.ThetaInnenVerdunstung - rsi * qV;
    Aussenoberflaeche.Temperatur[1] = ausluft ? k.ThetaAussenVerdunstung + rse * qV : k.ThetaOberflaecheVerdunstung;

    // From layer ab outwards the layers carry the outside temperatures.
    auto aussenAb = [&](unsigned ab, double tV) {
        for (unsigned i = ab; i < Schichten.GetItemsInContainer(); ++i) {
            Schichten[i].Temperatur[0] = k.ThetaAussenTau;
            Schichten[i].Temperatur[1] = tV;
        }
        Aussenoberflaeche.Temperatur[0] = k.ThetaAussenTau;
        Aussenoberflaeche.Temperatur[1] = tV;
    };

    if (StarkBelueftet(erste)) {
        aussenAb(1, k.ThetaAussenVerdunstung);
        return;
    }
    const unsigned n = Schichten.GetItemsInContainer();
    for (unsigned i = 1; i < n; ++i) {
        const TSchicht& vorige = Schichten[i - 1];
        TSchicht& s = Schichten[i];
        const double r = vorige.LambdaUnbekannt == 1 ? 0.0 : SchichtWiderstand(vorige.Dicke, vorige.Lambda); // [m2 K/W]
        s.Temperatur[0] = vorige.Temperatur[0] - r * qT;
        s.Temperatur[1] = vorige.Temperatur[1] - r * qV;
        if (StarkBelueftet(s) || (AbdichtungSchicht > 0 && static_cast<unsigned>(AbdichtungSchicht) == i)) {
            aussenAb(i + 1, ausluft ? k.ThetaAussenVerdunstung : k.ThetaOberflaecheVerdunstung);
            break;
        }
    }
}
