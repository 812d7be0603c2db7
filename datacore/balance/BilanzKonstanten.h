#pragma once
// Constants shared by the energy balance's files.

#include <limits>

namespace bilanz {

// Days of January to December; the year has 365.
inline constexpr int kMonatstage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// W/K x K x days into kWh: 24 h / 1000 [kWh/(W d)].
inline constexpr double kKWhJeWKTag = 0.024;
// Heat capacity of air [Wh/(m3 K)].
inline constexpr double kLuftWaerme = 0.34;
// A figure that could not be computed.
inline constexpr double kNichtBerechnet = std::numeric_limits<double>::quiet_NaN();

} // namespace bilanz
