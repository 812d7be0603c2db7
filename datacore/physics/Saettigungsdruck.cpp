#include "physics/Saettigungsdruck.h"

#include <cmath>

namespace {

// Constants of the power formula p_s = a (b + theta/100)^n, one set above and one below 0 °C.
struct Konstanten {
    double a; // [Pa]
    double b; // [-]
    double n; // [-]
};
constexpr Konstanten ueberNull{288.68, 1.098, 8.02};
constexpr Konstanten unterNull{4.689, 1.486, 12.3};

double Taupunkt(double p, const Konstanten& k) // p [Pa] -> [°C]
{
    return (std::pow(p / k.a, 1.0 / k.n) - k.b) * 100.0;
}

} // namespace

double Saettigungsdruck(double theta)
{
    const Konstanten& k = theta >= 0.0 ? ueberNull : unterNull;
    return k.a * std::pow(k.b + theta / 100.0, k.n);
}

double TaupunktAusDampfdruck(double phi, double theta) { return TaupunktAusDruck(phi * Saettigungsdruck(theta), theta); }

double TaupunktAusDruck(double p, double theta)
{
    double thetaTau = Taupunkt(p, theta >= 0.0 ? ueberNull : unterNull);
    // Air above 0 °C may have its dew point below 0 °C: then the lower set applies.
    if (theta >= 0.0 && thetaTau < 0.0) thetaTau = Taupunkt(p, unterNull);
    return thetaTau;
}
