#pragma once
// Result record of a section's Glaser proof, held in the section image. Index [0] of the
// per-period arrays is the thaw period, [1] the evaporation period.

#include "core/ImageLayout.h"

#include <cstdint>

class TDiffusion {
public:
    double UMaxOberflaeche = 0;           // largest U-value keeping the inner surface dry, -1 not computable [W/(m2 K)]
    double Verdunstungsmenge = 0;         // evaporation amount m_W,V, -1000 not computed [kg/m2]
    double Tauwassermenge = 0;            // condensate amount m_W,T of the thaw period, -2000 not computed [kg/m2]
    int16_t AnzahlTauebenen[2] = {};      // condensation planes or zones per period
    int16_t ErsteTauebene[2] = {-1, -1};  // boundary index of the first plane per period, -1 none
    int16_t LetzteTauebene[2] = {-1, -1}; // first boundary of the last plane or zone per period, -1 none
    int16_t Meldungen[5] = {};            // verdict flags of the proof

    // The members' initialisers are the table's defaults.
    TDiffusion() = default;

    // Back to the reset values: amounts and counts 0, plane indices -1, flags 0.
    void Neu();

    static const image::Layout<TDiffusion, 46>& ImageLayout();
};
