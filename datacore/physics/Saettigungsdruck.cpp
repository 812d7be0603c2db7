#include "physics/Saettigungsdruck.h"

#include <cmath>

using saettigungsdruck::Konstanten;
using saettigungsdruck::ueberNull;
using saettigungsdruck::unterNull;

namespace {

double Taupunkt(double p, const Konstanten& k) // p [Pa] -> [°C]
{
    return (std::pow(p / k.a, 1.0 / k.n) - k.b) * 100.0;
}

} // namespace

double TaupunktAusDampfdruck(double phi, double theta) { return TaupunktAusDruck(phi * Saettigungsdruck(theta), theta); }

double TaupunktAusDruck(double p, double theta)
{
    double thetaTau = Taupunkt(p, theta >= 0.0 ? ueberNull : unterNull);
    // Air above 0 °C may have its dew point below 0 °C: then the lower set applies.
    if (theta >= 0.0 && thetaTau < 0.0) thetaTau = Taupunkt(p, unterNull);
    return thetaTau;
}
