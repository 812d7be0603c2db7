#include "physics/MittlererUWert.h"

#include "records/SchichtWiderstand.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kKleinsterWert = 1e-6; // below it a reciprocal is not formed
constexpr double kKeinWiderstand = 100000; // the reciprocal in its place
constexpr double kPositionGleich = 0.0001; // boundary positions closer than this are one [mm]
constexpr double kMindestDicke = 0.001;    // a section thinner than this has no mean conductivity [mm]

double Kehrwert(double x) { return x < kKleinsterWert ? kKeinWiderstand : 1.0 / x; }

double Anteil(const TEinfachBauteil& b) { return b.Flaechenanteil * 0.01; } // [-]

// Mean conductivity of a section over its own thickness [W/(m K)]; 0 without thickness
// or resistance.
double MittlereLeitfaehigkeit(const TEinfachBauteil& b, double rsi, double rse, bool umkehrdach)
{
    if (b.DickeGesamt <= kMindestDicke) return 0.0;
    const double r = Kehrwert(b.UWertOhneKorrektur(umkehrdach)) - rsi - rse;      // [m2 K/W]
    const double spezifisch = r / b.DickeGesamt * 1000.0;                          // [m K/W]
    return spezifisch > kKleinsterWert ? 1.0 / spezifisch : 0.0;
}

} // namespace

TObererGrenzwert ObererGrenzwertR(const TBereichListe& bereiche, bool umkehrdach)
{
    TObererGrenzwert g;
    double s = 0; // area-weighted U-value [W/(m2 K)]
    for (const TEinfachBauteil* b : bereiche) {
        s += Anteil(*b) * b->UWertOhneKorrektur(umkehrdach);
        g.Dicke = std::max(g.Dicke, b->DickeGesamt);
        g.Flaechenmasse += Anteil(*b) * b->Flaechenmasse;
    }
    g.R = Kehrwert(s);
    return g;
}

bool UntererGrenzwertR(const TBereichListe& bereiche, double rsi, double rse, bool umkehrdach, double& r)
{
    r = 0;
    if (bereiche.GetItemsInContainer() == 1) {
        const TEinfachBauteil& b = *bereiche[0];
        if (b.Eingabeart != 0 || b.AbdichtungSchicht > 0) return false;
        r = Kehrwert(b.UWertOhneKorrektur(umkehrdach));
        return true;
    }
    for (const TEinfachBauteil* b : bereiche)
        if (b->Eingabeart != 0) return false;

    // Every layer boundary of every section is a slice boundary.
    std::vector<double> x;
    auto aufnehmen = [&x](double p) {
        for (double q : x)
            if (std::fabs(q - p) <= kPositionGleich) return;
        x.insert(std::upper_bound(x.begin(), x.end(), p), p);
    };
    for (const TEinfachBauteil* b : bereiche) {
        double p = b->Abstand;
        aufnehmen(p);
        for (const TSchicht& s : b->Schichten) {
            p += s.Dicke;
            aufnehmen(p);
        }
    }

    for (size_t k = 1; k < x.size(); ++k) {
        const double von = x[k - 1], bis = x[k]; // [mm]
        double deckung = 0;                      // [%]
        for (const TEinfachBauteil* b : bereiche)
            if (b->Abstand <= von && b->Abstand + b->DickeGesamt >= bis) deckung += b->Flaechenanteil;
        if (deckung <= 50.0) continue;

        double g = 0; // area-weighted conductivity of the slice [W/(m K)]
        bool auslassen = false;
        for (const TEinfachBauteil* b : bereiche) {
            const double f = Anteil(*b);
            if (b->Abstand > von) {
                g += MittlereLeitfaehigkeit(*b, rsi, rse, umkehrdach) * f;
                continue;
            }
            double p = b->Abstand; // start of the next layer [mm]
            const TSchicht* spannend = nullptr;
            bool mittel = false;
            for (auto it = b->Schichten.begin(); it != b->Schichten.end() && p < bis; ++it) {
                const bool letzte = std::next(it) == b->Schichten.end();
                if (!letzte && p > von) {
                    mittel = true; // a layer boundary inside the slice
                    break;
                }
                p += it->Dicke;
                if (p >= bis) spannend = &*it;
                else if (letzte) mittel = true; // the section ends inside the slice or before it
            }
            if (spannend) {
                if (spannend->LambdaUnbekannt == 1) {
                    auslassen = true; // a layer without resistance through the whole slice
                    break;
                }
                g += spannend->Lambda * f;
            } else if (mittel) {
                g += MittlereLeitfaehigkeit(*b, rsi, rse, umkehrdach) * f;
            }
        }
        if (auslassen) continue;
        r += SchichtWiderstand(bis - von, g);
    }
    r += rsi + rse;
    return true;
}
