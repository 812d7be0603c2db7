#pragma once
// Constants and small helpers shared by the steps of the Glaser moisture proof.

namespace glaser {

// Z = N s_d: diffusion resistance of 1 m air-layer thickness [m2 h Pa/kg per m].
constexpr double kN = 1500000.0;
// Flux densities closer than this count as equal [kg/(m2 h)].
constexpr double kEpsilon = 6.7e-11;
// Condensate amounts of two splits of the diffusion resistance factors closer than this
// share of the larger count as equal [-].
constexpr double kGleichAnteil = 1e-9;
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

} // namespace glaser
