// A layer's thermal resistance and its periodic values after the Heindl method, which the
// section's periodic computation (TEinfachBauteilHeindl.cpp) combines.

#include "records/SchichtWiderstand.h"
#include "records/TSchicht.h"

#include <cmath>

double TSchicht::Waermedurchlasswiderstand() const { return SchichtWiderstand(Dicke, Lambda); }

void TSchicht::WaermespeicherBerechnen(double t)
{
    RSchicht = Waermedurchlasswiderstand();
    if (Schluessel.IsSystemBaustoff()) {
        Waermeeindringkoeffizient = LambdaDurchDelta = 0.0;
        ChCos = ShSin = ChSinPlusShCos = ChSinMinusShCos = 0.0;
        // An air layer is a pure resistance; the other system constructions have no values.
        HeindlStatus = Schluessel.Gruppe == GruppeLuftschichten ? 1 : 2;
        return;
    }
    HeindlStatus = 0;
    const double lrc = Lambda * Rohdichte * SpezWaermekapazitaet / 3600.0; // [W2 h/(m4 K2)]
    Waermeeindringkoeffizient = lrc >= 0.0 ? std::sqrt(lrc) : 0.0;
    const double periode = t < 1e-6 ? 1e-6 : t; // [h]
    LambdaDurchDelta = std::sqrt(3.141592654 / periode) * Waermeeindringkoeffizient;
    const double xi = LambdaDurchDelta * RSchicht; // d / delta [-]
    const double ch = std::cosh(xi), sh = std::sinh(xi), c = std::cos(xi), s = std::sin(xi);
    ChCos = ch * c;
    ShSin = sh * s;
    ChSinPlusShCos = ch * s + sh * c;
    ChSinMinusShCos = ch * s - sh * c;
    if (LambdaDurchDelta < 1e-6) HeindlStatus = 2;
}
