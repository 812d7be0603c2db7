#pragma once
// The rule by which a component type's present resistance reaches its minimum.

class TRBauteil;

// R_Wert reaches RMin as both stand to three decimals, the digits the component sheet prints
// them with: the component's own check (TRBauteil::EnEV) and the sheet's comparison beside
// its verdict both take this rule, so that they never say different things.
[[nodiscard]] bool RMinEingehalten(const TRBauteil& bauteil);
