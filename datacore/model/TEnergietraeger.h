#pragma once
// TEnergietraeger, TEnergietraegerDatei: the energy-carrier settings (for each of the 22
// carriers the unit it is bought in, its energy content per unit and its price per unit)
// and the file that keeps the user's defaults.

#include "core/ImageLayout.h"
#include "records/TDateiKopf.h"

#include <cstdint>
#include <string>

class TEnergietraeger {
public:
    static constexpr int Anzahl = 22;

    int32_t Einheit[Anzahl];  // unit code: 0 kWh, 1 litre, 2 m3, 3 kg, 4 stacked m3 (rm), 5 bulk m3 (Srm)
    double Heizwert[Anzahl];  // energy content of one unit [kWh/unit]
    double Preis[Anzahl];     // price of one unit [currency/unit]

    TEnergietraeger();

    static const image::Layout<TEnergietraeger, 440>& ImageLayout();
};

// The user's default settings in "qvr_energietraeger.dat" of the data folder.
class TEnergietraegerDatei {
public:
    // folder ends with a path separator.
    explicit TEnergietraegerDatei(const char* folder);

    // Fills t from the file: DateiGelesen (also when the file did not exist and was created
    // from t; a file that ends early gives the defaults for every field it does not hold
    // in full, and the user is told), DateiNichtGelesen (t unchanged).
    [[nodiscard]] TDateiErgebnis Oeffnen(TEnergietraeger* t);
    // DateiGeschrieben, or DateiNichtGeschrieben (the file is then unchanged).
    [[nodiscard]] TSpeicherergebnis Speichern(const TEnergietraeger* t);

    const std::string& Pfad() const { return pfad_; }

private:
    std::string pfad_;
};
