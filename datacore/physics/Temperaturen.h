#pragma once
// The boundary temperatures of the moisture-proof climate and the temperature profile of a
// section in one walk of its layers, each layer's resistance taken once.

class TEinfachBauteil;
class TKlima;
class TTemperatur;

// The temperatures of the climate and of the profile, either left out when null, from the
// section's U-value without its correction terms u0 [W/(m2 K)]; rsi, rse [m2 K/W].
void TemperaturenBerechnen(TEinfachBauteil& eb, const TKlima* klima, const TTemperatur* profil, double u0, double rsi,
                           double rse);
