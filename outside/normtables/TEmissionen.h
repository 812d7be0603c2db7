#pragma once
// Emission record of an energy carrier (a preset of emission factors) or of a plant
// (emission amounts). Its 775-byte image lies inside the variant and plant-area images.
//
// Image (little-endian, no padding):
//   offset   width  field
//        0     50   Name            text, Windows-1252, at most 49 characters ("Gesamt" in totals)
//       50    500   Reserve1        kept as read
//      550      4   Modus           int32: 1 the factors refer to the useful heat, else to the final energy
//      554    100   Reserve2        kept as read
//      654      1   Unvollstaendig  1: not every value is known (a preset missing from the data files,
//                                   a value taken over from an old file); carried into sums
//      655    120   Werte           15 doubles; the tenth (offset 727) is the CO2 equivalent
// Bytes this program does not interpret stay as they were read, so a record round-trips unchanged.

#include "core/ImageLayout.h"

#include <cstdint>

struct TEmissionen {
    static constexpr int AnzahlWerte = 15;
    static constexpr int CO2Aequivalent = 9; // index of the CO2 equivalent in Werte

    char Name[50];
    uint8_t Reserve1[500];
    int32_t Modus;          // 1: relative to the useful heat
    uint8_t Reserve2[100];
    uint8_t Unvollstaendig; // 1: some values are unknown (NaN in a preset)
    double Werte[AnzahlWerte]; // factors in a preset [g/kWh]; amounts in a result [g/a], totals scaled to [kg/a] by the callers

    TEmissionen(); // reset

    // Empty record: no name, mode 0, flag clear, all values 0.
    void Zuruecksetzen();
    // Adds the values of another record; its flag carries over.
    TEmissionen& operator+=(const TEmissionen& e);

    // Presets from the data files (sections Emissionen_Vexa_<carrier>, Emissionen_Strom,
    // Emissionen_StromVexa); values that the files do not hold are NaN and set Unvollstaendig.
    void StandardVexa(int traeger);
    void StandardStrom();
    void StandardStromVexa();

    static const image::Layout<TEmissionen, 775>& ImageLayout();

private:
    void Voreinstellung(const char* abschnitt);
};
