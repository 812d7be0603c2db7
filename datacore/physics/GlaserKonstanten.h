#pragma once
// Constants shared by the steps of the Glaser moisture proof.

namespace glaser {

// Z = N s_d: diffusion resistance of 1 m air-layer thickness [m2 h Pa/kg per m].
constexpr double kN = 1500000.0;
// Flux densities closer than this count as equal [kg/(m2 h)].
constexpr double kEpsilon = 6.7e-11;
// Least cap on the straightening passes of one curve.
constexpr int kMinDurchlaeufe = 1000;
// Cap on the evaporation stages after the first; a real section needs two at most.
constexpr int kMaxStufen = 1000;
// Evaporation time below which a stage is not worth running [h].
constexpr double kRestzeit = 0.0001;
// Condensate in the evaporation period above which it counts [kg/m2].
constexpr double kTauwasserVerdunstung = 1e-05;
// Amounts marking a result that was not computed [kg/m2].
constexpr double kVerdunstungOffen = -1000.0;
constexpr double kTauwasserOffen = -2000.0;

} // namespace glaser
