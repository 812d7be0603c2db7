#pragma once
// Reference implementation of the Glaser proof for the tests: today's straightforward
// construction (GlaserReferenz.cpp), run on a copy of a section.

#include "records/TEinfachBauteil.h"

#include <functional>
#include <vector>

class TGlaserReferenz : public TEinfachBauteil {
public:
    explicit TGlaserReferenz(const TEinfachBauteil& o) : TEinfachBauteil(o) {}

    // The steps of the proof as they were, hiding the section's own.
    void FeuchteBerechnen(TKlima klima, double rsi, int tauwasserInVerdunstung);
    void DampfdruckKurveBerechnen(TSchichtFeld& schichten, int n, int periode, int limit);
    void TaupunkteBerechnen(TSchichtFeld& schichten, short n, TDiffusion& diffusion, int periode, int limit);
    void TauwasserBerechnen(TSchichtFeld& schichten, double dauer, int n, int periode);
    void VerdunstungBerechnen(TSchichtFeld& schichten, TDiffusion& diffusion, double& t, short n, int limit);
    void TaupunktAusgabeAktualisieren(TSchichtFeld schichten, TKlima klima, int tauwasserInVerdunstung);

    // For the comparison: the split to take instead of the searched one (-1: search),
    // the condensate of every split [kg/m2] and the split the search chose.
    int ErzwungeneTeilung = -1;
    std::vector<double> Teilungsmengen;
    int GewaehlteTeilung = -1;
    // Called after every curve under the saturation limit with its array, n and period.
    std::function<void(const TSchichtFeld&, int, int)> NachKurve;
};
