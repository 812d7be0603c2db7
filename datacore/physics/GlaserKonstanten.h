#pragma once
// TGruppe, TStufenwerte, TEbenen, TArbeit: constants, small helpers and the working memory
// shared by the steps of the Glaser moisture proof. The steps work on plain arrays of
// boundary pointers: entry i is the inner boundary of layer i, the entry behind the last
// ends the array.

#include "physics/Saettigungsdruck.h"
#include "records/TDiffusion.h"
#include "records/TEinfachBauteil.h"
#include "records/TKlima.h"
#include "records/TSchicht.h"

#include <cstdint>
#include <limits>
#include <vector>

class TEinfachBauteil;

namespace glaser {

// Z = N s_d: diffusion resistance of 1 m air-layer thickness [m2 h Pa/kg per m].
constexpr double kN = 1500000.0;
// Flux densities closer than this count as equal [kg/(m2 h)].
constexpr double kEpsilon = 6.7e-11;
// Condensate amounts of two splits of the diffusion resistance factors closer than this
// share of the larger count as equal, and the inner split of equals is taken [-]. Splits
// that differ only between two planes or inside a zone give the same amount up to the
// rounding of the flux densities it is summed from, which for thin layers with a small
// kink can reach 1e-8 of the amount; a millionth lies far above that and far below what
// the proof shows (grams per square metre).
constexpr double kGleichAnteil = 1e-6;
// The verdict flag of air above saturation at a boundary that meets it.
constexpr int kMeldungUebersaettigt = 2;
// Cap on the evaporation stages after the first; a real section needs two at most.
constexpr int kMaxStufen = 1000;
// Evaporation time below which a stage is not worth running [h].
constexpr double kRestzeit = 0.0001;
// Condensate in the evaporation period above which it counts [kg/m2].
constexpr double kTauwasserVerdunstung = 1e-05;
// Amounts marking a result that was not computed [kg/m2].
constexpr double kVerdunstungOffen = -1000.0;
constexpr double kTauwasserOffen = -2000.0;

// s_d as the curve counts it: a layer whose s_d is not above 0 has none [m].
constexpr double SdWirksam(double sd) { return sd > 0 ? sd : 0.0; }

// Boundaries erste to letzte, joined by layers without s_d, at one s_d position.
struct TGruppe {
    double x;   // s_d from the inner boundary [m]
    double y;   // the lowest pressure allowed there [Pa]
    int erste;  // first boundary
    int letzte; // last boundary
};

// The fields of the proof's boundaries that the further evaporation stages change and
// that keep their first-stage values.
struct TStufenwerte {
    double Tauwasser[2]; // [kg/m2]
    double Dampfdruck;   // [Pa]
    double StromEin;     // [kg/(m2 h)]
    double StromAus;     // [kg/(m2 h)]
    double SdTauebene;   // [m]
    int16_t Tauebene;
};

// The condensation planes of one period as a curve leaves them.
struct TEbenen {
    int16_t& Anzahl;
    int16_t& Erste;  // -1 none
    int16_t& Letzte; // -1 none
};

// The saturation pressures of the climate's air and at the inner surface and corner, and
// the room air's dew point, computed once for a section's proof and its surface
// condensate [Pa], [°C].
struct TLuftdruecke {
    double InnenTau, InnenVerdunstung, AussenTau, AussenVerdunstung; // the air's temperatures
    double Oberflaeche, Ecke;                                        // theta_si and theta_c
    double Taupunkt;                                                 // of the room air in the thaw period
};

// The air's pressures of the last climate a section was computed in (surface and corner 0),
// with the values they were computed from: the sections of a project share their climate,
// and its five powers would be a third of a small section's computation.
struct TLuftVorrat {
    double ThetaInnenTau = std::numeric_limits<double>::quiet_NaN(); // [°C]; NaN: none kept
    double ThetaInnenVerdunstung = 0, ThetaAussenVerdunstung = 0, ThetaAussenTau = 0; // [°C]
    double PhiInnenTau = 0; // [-], counts only with the dew point
    bool MitTaupunkt = false;
    TLuftdruecke Druecke{};
};

// Working memory of the proof, one per thread and kept from one section to the next, so
// that a proof allocates nothing once its buffers have grown to the largest section.
// Each buffer belongs to one step; no step calls another that uses the same buffer.
struct TArbeit {
    std::vector<TSchicht*> Feld;                     // the section's boundaries
    std::vector<TSchicht*> Zeiger;                   // an array handed in by a caller
    std::vector<double> Menge, SdMin, SdMax, Grenzen; // per split and layer [kg/m2], [m], [m], [Pa]
    std::vector<double> Strom;                       // [kg/(m2 h)]
    std::vector<double> XMin, XMax, VorneMax, HintenMin, AusInnen; // [m], [m], [Pa/m] ...
    std::vector<int> Kette;
    std::vector<TStufenwerte> ErsteStufe;
    std::vector<double> Orte;    // each boundary's group position [m]
    std::vector<TGruppe> Huelle; // the groups on a curve's lower hull
    int Ecken = 0; // points of the last curve's hull under the saturation limit
    std::vector<TSchicht*> Knoten, Sammlung;
    std::vector<int> Index, SammlungIndex;
    TSchicht Mitte[2]; // nodes at the middles of the two outer zones of an evaporation stage
    TLuftVorrat Luft;
};
TArbeit& Arbeit();


// Saturation pressures of temperatures that often repeat in a row (an evaporation
// period's even temperature, layers without resistance): the last one is kept.
class TSaettigung {
public:
    double operator()(double theta)
    {
        if (!(theta == theta_)) Setzen(theta, Saettigungsdruck(theta));
        return p_;
    }
    void Setzen(double theta, double p)
    {
        theta_ = theta;
        p_ = p;
    }

private:
    double theta_ = std::numeric_limits<double>::quiet_NaN(); // [°C]
    double p_ = 0;                     // [Pa]
};

// The proof of the section and the surface condensate, with the pressures of the air, in the
// thread's working memory w.
void Feuchte(TArbeit& w, TEinfachBauteil& eb, const TKlima& k, double rsi, int tauwasserInVerdunstung,
             const TLuftdruecke& luft);
// Inline: the complete computation of a section calls it once, for two amounts.
inline void Oberflaechentauwasser(TEinfachBauteil& eb, const TKlima& k, double psatInnen, double psatOberflaeche,
                                  double psatEcke)
{
    const double thetaI = k.ThetaInnenTau;        // [°C]
    auto menge = [&](double thetaS, double psat) { // inner surface temperature [°C], its pressure [Pa] -> [kg/m2]
        // Vapour transfer coefficient of the inner surface [kg/(m2 h Pa)].
        const double beta = 1e-6 * (0.48 * thetaI + 91.0 + 0.01 * (thetaI - thetaS) * (thetaI + 246.0));
        const double dp = k.PhiInnenTau * psatInnen - psat; // [Pa]
        return dp > 0 ? dp * beta * k.DauerTau : 0.0;
    };
    if (!eb.Schichten.IsEmpty()) eb.Schichten[0].Tauwassermenge[0] = menge(eb.ThetaSiOberflaeche, psatOberflaeche);
    eb.OberflaechentauwasserEcke = menge(eb.ThetaSiEcke, psatEcke);
}

// The entries 0 to n of a caller's array, or nullptr when one of them is missing.
TSchicht* const* Zeiger(TArbeit& w, const TSchichtFeld& s, int n);

// The steps on arrays of n + 1 boundaries that are all there; p is 0 or 1.
// Curve and flux densities of period p; the saturation limit is on unless limit is 0 and
// p is 1. Returns the array's s_d [m].
double Kurve(TArbeit& w, TSchicht* const* s, int n, int p, int limit);
// Taupunkte and Tauwasser over dauer [h] in one pass; returns the sum of the condensate of
// entries 0 to n-1 in their order [kg/m2]. Without dauer only Taupunkte, returning 0.
double TaupunkteMitTauwasser(TArbeit& w, TSchicht* const* s, int n, const TEbenen& ebenen, int p, int limit,
                             const double* dauer);
// The curve, then its planes and zones.
inline void Taupunkte(TArbeit& w, TSchicht* const* s, int n, const TEbenen& ebenen, int p, int limit)
{
    TaupunkteMitTauwasser(w, s, n, ebenen, p, limit, nullptr);
}
// Condensate of boundaries 1 to n-1 over dauer [h]; missing entries are skipped.
void Tauwasser(TSchicht* const* s, double dauer, int n, int p);
// One stage of the evaporation period on A (entries 0 to n); t is the remaining time
// [h]. tauwasserInVerdunstung is set where condensate above kTauwasserVerdunstung forms.
void Verdunstung(TArbeit& w, TSchicht* const* A, TDiffusion& diffusion, double& t, int n, int limit,
                 int16_t& tauwasserInVerdunstung);
// The section's dew-point output record from its boundaries s, entries 0 to obere.
void TaupunktAusgabe(TEinfachBauteil& eb, TSchicht* const* s, int obere, int tauwasserInVerdunstung);

} // namespace glaser
