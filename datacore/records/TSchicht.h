#pragma once
// TSchicht, TSchichtListe, TSchichtFeld: one layer of a section, a material placed with its
// thickness, followed by the layer's number (0 adjoins the room) and the values the
// section's computations leave in it. Index [0] of the per-period arrays is the thaw
// period, [1] the evaporation period.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "records/TBaustoff.h"

#include <cstdint>
#include <cstdio>

class TSchicht : public TBaustoff {
public:
    double Temperatur[2];            // at the inner boundary, thaw / evaporation period [°C]
    double Temperaturverlauf[3];     // at the inner boundary, winter / summer light / summer dark [°C]
    double Saettigungsdampfdruck[2]; // saturation vapour pressure at the boundary [Pa]
    double Dampfdruck[2];            // vapour pressure at the boundary [Pa]
    double MuRechenwert;             // diffusion resistance factor used in the proof [-]
    int16_t MuOberwert;              // 1 the upper factor was used, 0 the lower
    double SdSchicht;                // s_d of the layer [m]
    double SdAussen;                 // s_d from the boundary to the outer surface [m]
    double SdTauebene;               // s_d position of a condensation plane [m]
    double DiffStromEin[2];          // diffusion flux density arriving at the boundary [kg/(m2 h)]
    double DiffStromAus[2];          // diffusion flux density leaving the boundary [kg/(m2 h)]
    double Tauwassermenge[2];        // condensate at the boundary [kg/m2]; layer 0 [0]: surface condensate
    double VerdunstungsmengeEbene;   // evaporation amount at the plane [kg/m2]
    double DauerInnenEbene;          // hours evaporating as first plane [h]
    double DauerAussenEbene;         // hours evaporating as last plane [h]
    int16_t Tauebene[2];             // condensation-plane mark per period
    double Flaechenmasse;            // mass per area rho d / 1000, -1 not computed [kg/m2]
    int16_t Nummer;                  // position in the section, 0 innermost; key of the layer list
    int16_t HeindlStatus;            // 0 periodic values computed, 1 pure resistance, 2 none
    double RSchicht;                 // thermal resistance [m2 K/W]
    double Waermeeindringkoeffizient; // heat penetration coefficient b [W h^0.5/(m2 K)]
    double LambdaDurchDelta;         // lambda over the periodic penetration depth [W/(m2 K)]
    double ChCos;                    // cosh xi cos xi [-]
    double ShSin;                    // sinh xi sin xi [-]
    double ChSinPlusShCos;           // cosh xi sin xi + sinh xi cos xi [-]
    double ChSinMinusShCos;          // cosh xi sin xi - sinh xi cos xi [-]

    TSchicht();
    // A layer of the material, with the layer's own fields at their defaults: what a
    // default layer given the material would hold, without copying it twice.
    explicit TSchicht(const TBaustoff& baustoff);
    TSchicht(const TSchicht&) = default;
    TSchicht& operator=(const TSchicht&) = default;
    ~TSchicht() = default;

    bool operator==(const TSchicht& o) const { return Nummer == o.Nummer; }
    bool operator<(const TSchicht& o) const { return Nummer < o.Nummer; }

    // One layer at the file position: i16 comment-line count, the 629-byte image, the
    // lines. Gelesen only when all of it was read; a cut-off image leaves the layer as it was.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file);
    // False when any part could not be written.
    [[nodiscard]] bool Speichern(FILE* file) const;
    int Speicherbedarf() const;

    // The layer's physics (datacore/physics, TSchichtHeindl.cpp).
    // Thermal resistance of the layer, SchichtWiderstand of its thickness and lambda [m2 K/W].
    double Waermedurchlasswiderstand() const;
    // Periodic values of the layer for the period t [h].
    void WaermespeicherBerechnen(double t);

    static const image::Layout<TSchicht, 629>& ImageLayout();

private:
    // The defaults of the layer's own fields (the material's are set by its constructor).
    void EigeneVorgaben();
};

// The sorted layer list of a section, holding its layers by value.
using TSchichtListe = TSListImp<TSchicht>;
// The working array of the moisture proof: layer copies at the index of their number,
// the section's outer-surface node behind them.
using TSchichtFeld = TIArrayAsVector<TSchicht>;

// List predicate: the layer's number equals the i16 the key points to.
bool SchichtListCondFunc1(const TSchicht& schicht, void* key);
