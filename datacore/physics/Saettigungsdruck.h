#pragma once
// Saturation vapour pressure of water and its inverse, the power formula of DIN 4108-3.
// The pressure is inline: a section's computation takes it for every boundary and its
// call would cost as much as the formula around std::pow.

#include <cmath>

namespace saettigungsdruck {

// Constants of the power formula p_s = a (b + theta/100)^n, one set above and one below 0 °C.
struct Konstanten {
    double a; // [Pa]
    double b; // [-]
    double n; // [-]
};
inline constexpr Konstanten ueberNull{288.68, 1.098, 8.02};
inline constexpr Konstanten unterNull{4.689, 1.486, 12.3};

} // namespace saettigungsdruck

// Saturation vapour pressure [Pa] at the temperature theta [°C].
inline double Saettigungsdruck(double theta)
{
    const saettigungsdruck::Konstanten& k = theta >= 0.0 ? saettigungsdruck::ueberNull : saettigungsdruck::unterNull;
    return k.a * std::pow(k.b + theta / 100.0, k.n);
}

// Dew-point temperature [°C] of air at the temperature theta [°C] with the relative
// humidity phi (fraction, 0 to 1).
double TaupunktAusDampfdruck(double phi, double theta);

// The same from the air's vapour pressure p [Pa]; theta [°C] chooses the constants.
double TaupunktAusDruck(double p, double theta);
