#pragma once
// Saturation vapour pressure of water and its inverse, the power formula of DIN 4108-3.

// Saturation vapour pressure [Pa] at the temperature theta [°C].
double Saettigungsdruck(double theta);

// Dew-point temperature [°C] of air at the temperature theta [°C] with the relative
// humidity phi (fraction, 0 to 1).
double TaupunktAusDampfdruck(double phi, double theta);

// The same from the air's vapour pressure p [Pa]; theta [°C] chooses the constants.
double TaupunktAusDruck(double p, double theta);
