#pragma once
// Climate data of a variant: mean solar irradiance by orientation and tilt, and the
// monthly mean outside temperatures. Built from the variant's two data-set numbers and,
// for its own data, from the values it keeps.
//
// Radiation data set 0 is the reference climate of Germany, 1 to 15 the reference regions,
// 16 the variant's own table. Temperature data set 0 is Germany, 1 to 39 the stations,
// 40 the variant's own 13 values. Data that the data files (or the own values) do not give
// are NaN, and the matching ...Vorhanden flag is clear.

#include <cstdint>

class TMeteorologischeDaten {
public:
    static constexpr int16_t EigeneStrahlung = 16;
    static constexpr int16_t EigeneTemperatur = 40;

    // Row 4 x orientation (0 south, 1 south-east, 2 south-west, 3 east, 4 west, 5 north-west,
    // 6 north-east, 7 north) + tilt class (0 up to 37.5 degrees, 1 up to 52.5, 2 up to 75,
    // 3 above); row 32 horizontal. Columns 0 to 11 January to December, 12 the year's mean
    // (given, or the months weighted by their days), 13 not used (0).
    double Strahlung[33][14]; // mean solar irradiance [W/m2]
    // 0 to 11 January to December, 12 the year's mean (given, or the months weighted by their days).
    double Temperatur[13];    // mean outside temperature [°C]
    int16_t Strahlungsdatensatz;
    int16_t Temperaturdatensatz;
    bool StrahlungVorhanden;  // every month of every row is known
    bool TemperaturVorhanden; // every month is known

    // `temperaturen`: the own 13 values (set 40); `strahlung`: the own 33 rows of 13 values
    // (set 16), 12 months and the year's mean. Either may be null.
    TMeteorologischeDaten(short strahlungsdatensatz, short temperaturdatensatz, const double* temperaturen,
                          const double (*strahlung)[13]);
};
