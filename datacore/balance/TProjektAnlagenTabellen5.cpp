// Tables of the detailed hot-water and ventilation procedures (DIN V 4701-10 chapter 5,
// PAS 1027 for existing buildings): the collector orientation factor, the heat-loss
// coefficients of old hot-water pipes, the heat-exchanger, fan, running-hour and
// heat-pump tables of ventilation plants, and the duct air temperature and duct loss.
// A row or column that a table does not have gives NaN, so that a wrong setting shows as
// "not computed" instead of reading past the table.

#include "balance/BilanzKonstanten.h"
#include "balance/TAnlagenberechnung.h"

#include "AnlagenDetail.h"
#include "model/TProjekt.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Orientation factor f_NA of solar collectors: rows by tilt, columns by orientation.
// Source: DIN V 4701-10, section 5.1.4.1 (solar hot water, orientation and tilt factor).
constexpr double kf_NA[7][9] = {
    {0.81, 0.81, 0.81, 0.81, 0.81, 0.81, 0.81, 0.81, 0.81},
    {0.799, 0.855, 0.833, 0.902, 0.911, 0.909, 0.895, 0.872, 0.813},
    {0.787, 0.881, 0.927, 0.962, 0.976, 0.972, 0.952, 0.913, 0.83},
    {0.763, 0.881, 0.94, 0.981, 1.0, 0.997, 0.971, 0.926, 0.82},
    {0.718, 0.848, 0.909, 0.953, 0.978, 0.977, 0.952, 0.905, 0.786},
    {0.646, 0.777, 0.805, 0.865, 0.887, 0.89, 0.883, 0.846, 0.724},
    {0.542, 0.655, 0.682, 0.692, 0.706, 0.725, 0.749, 0.736, 0.631},
};

// Fan power surcharge by fan step [W/(m3/h)]. Source: DIN V 4701-10, table 5.2-4.
constexpr double kTab5_2_4[13] = {0.13, 0.19, 0.26, 0.36, 0.47, 0.63, 0.86, 1.2, 1.68, 2.32, 3.11, 4.13, 5.52};

// Correction of an air heat pump's coefficient by class. Source: DIN V 4701-10, table 5.2-9.
constexpr double kTab5_2_9[7] = {0.71, 0.79, 0.86, 0.93, 1.0, 1.09, 1.18};

// Weights of the coefficients at three operating points of an exhaust/supply-air heat pump,
// by class. Source: DIN V 4701-10, table 5.2-10. Point 1 of a plant with a heat exchanger
// has its own row; point 0 of such a plant weighs nothing.
constexpr double kTab5_2_10Ohne[3][7] = {
    {0.29, 0.32, 0.35, 0.38, 0.41, 0.45, 0.48},
    {0.38, 0.42, 0.46, 0.49, 0.53, 0.58, 0.63},
    {0.04, 0.05, 0.05, 0.06, 0.06, 0.07, 0.07},
};
constexpr double kTab5_2_10MitPunkt1[7] = {0.67, 0.74, 0.81, 0.87, 0.94, 1.02, 1.11};

// Running hours of air heat pumps and air heaters [h/a], by heating-limit class (tables of
// 10, 12 and 15 °C), rows x = 1.0, 0.9, ..., 0.2, columns q = 80, 70, 60, 50, 40, 30, 20,
// 15 kWh/(m2 a). Source: DIN V 4701-10, table 5.2-7.
constexpr double kTab5_2_7[3][9][8] = {
    {{1796, 1767, 1728, 1687, 1639, 1585, 1516, 1456},
     {2083, 2050, 1987, 1923, 1844, 1775, 1690, 1602},
     {2353, 2297, 2229, 2159, 2082, 1997, 1910, 1835},
     {2658, 2598, 2523, 2446, 2360, 2267, 2160, 2075},
     {3071, 3004, 2920, 2817, 2721, 2615, 2486, 2402},
     {3520, 3463, 3370, 3256, 3130, 2996, 2850, 2737},
     {4077, 3993, 3871, 3745, 3606, 3455, 3259, 3101},
     {4634, 4532, 4389, 4251, 4098, 3915, 3638, 3463},
     {5191, 5071, 4907, 4757, 4590, 4359, 4048, 3771}},
    {{2201, 2165, 2117, 2067, 2008, 1942, 1857, 1784},
     {2552, 2512, 2435, 2356, 2259, 2175, 2071, 1963},
     {2883, 2814, 2731, 2645, 2551, 2447, 2340, 2248},
     {3257, 3183, 3091, 2997, 2892, 2778, 2646, 2542},
     {3763, 3681, 3578, 3451, 3334, 3204, 3046, 2943},
     {4313, 4243, 4129, 3989, 3835, 3671, 3492, 3353},
     {4995, 4892, 4743, 4588, 4418, 4233, 3933, 3799},
     {5677, 5541, 5378, 5208, 5021, 4797, 4457, 4210},
     {6359, 6190, 6013, 5828, 5624, 5341, 4960, 4620}},
    {{2827, 2781, 2720, 2656, 2580, 2495, 2386, 2292},
     {3279, 3227, 3128, 3027, 2903, 2794, 2660, 2522},
     {3704, 3616, 3509, 3399, 3277, 3144, 3007, 2889},
     {4184, 4090, 3972, 3850, 3715, 3569, 3400, 3266},
     {4834, 4729, 4596, 4434, 4283, 4116, 3913, 3781},
     {5541, 5451, 5305, 5125, 4927, 4716, 4486, 4308},
     {6418, 6285, 6093, 5895, 5676, 5439, 5130, 4881},
     {7295, 7119, 6881, 6692, 6451, 6163, 5727, 5409},
     {8172, 7953, 7669, 7489, 7226, 6887, 6327, 5936}},
};
constexpr double kTab5_2_7Grenze0 = 4440.0; // the 10 °C table ends at this many hours [h/a]

} // namespace

double TAnlagenberechnung::Getf_NA(int16_t i, int16_t j)
{
    if (i < 0 || i >= 7 || j < 0 || j >= 9) return bilanz::kNichtBerechnet;
    return kf_NA[i][j];
}

// Heat-loss coefficients of hot-water pipes in existing buildings [W/(m K)].
// Source: PAS 1027, table 5.2-1 (hot water).
double TAnlagenberechnung::GetPAS1027Tabelle5_2_1U_RTWW(int16_t klasse, int16_t teil)
{
    switch (teil) {
    case 0: return klasse == 0 ? 0.4 : 0.2;               // distribution
    case 1: return klasse == 0 || klasse == 1 ? 2.0 : 0.2; // risers
    case 2: return klasse >= 0 && klasse <= 2 ? 1.4 : 0.2; // connection lines
    default: return 0.2;
    }
}

// Source: DIN V 4701-10, table 5.2-3.
double TAnlagenberechnung::GetTab5_2_3(double eta)
{
    const double f = 0.95 - 0.2 * (eta - 0.6);
    return f < 0.0 ? 0.0 : (f > 1.0 ? 1.0 : f);
}

double TAnlagenberechnung::GetTab5_2_4(int16_t stufe)
{
    return stufe >= 0 && stufe < 13 ? kTab5_2_4[stufe] : kTab5_2_4[0];
}

double TAnlagenberechnung::GetTab5_2_7(double x, double q, int16_t klasse) const
{
    if (!std::isfinite(x) || !std::isfinite(q)) return bilanz::kNichtBerechnet;
    if (klasse == 3) klasse = v.Theta_HG_Mittel <= 11.0 ? 0 : (v.Theta_HG_Mittel <= 13.5 ? 1 : 2);
    if (klasse < 0 || klasse > 2) klasse = 0;
    x = x < 0.2 ? 0.2 : (x > 1.0 ? 1.0 : x);

    // Upper row: the smallest x of 0.3 ... 1.0 not below x, in tenths.
    int zehntel = static_cast<int>(std::ceil(x * 10.0 - 1e-9));
    if (zehntel < 3) zehntel = 3;
    if (zehntel > 10) zehntel = 10;
    const int r = 10 - zehntel;
    const double x_u = zehntel / 10.0;

    int c;         // left column
    double q_u;    // its demand [kWh/(m2 a)]
    double delta;  // column step [kWh/(m2 a)]
    if (q < 20.0) {
        c = 6, q_u = 20.0, delta = 5.0;
    } else {
        // q >= 70 gives column 0, >= 60 column 1, ..., >= 20 column 5.
        // 2 ... 7 and above; held before the cast, as q may be beyond an int's range.
        const int stufe = static_cast<int>(std::min(std::floor(q / 10.0), 7.0));
        c = 7 - stufe;
        q_u = 80.0 - 10.0 * c;
        delta = 10.0;
    }
    const auto& t = kTab5_2_7[klasse];
    const auto zeile = [&](int s) { return t[r][s] + 10.0 * (x_u - x) * (t[r + 1][s] - t[r][s]); };
    const double links = zeile(c);
    const double rechts = zeile(c + 1);
    double stunden = links + (q_u - q) * (rechts - links) / delta;
    if (klasse == 0 && stunden > kTab5_2_7Grenze0) stunden = kTab5_2_7Grenze0;
    return stunden;
}

double TAnlagenberechnung::GetTab5_2_9(int16_t klasse) { return klasse >= 0 && klasse < 7 ? kTab5_2_9[klasse] : 1.0; }

double TAnlagenberechnung::GetTab5_2_10(int16_t art, int16_t klasse, int16_t punkt)
{
    if (art < 0 || klasse < 0 || klasse >= 7 || punkt < 0 || punkt > 2) return 0.0;
    if (art > 0) {
        if (punkt == 0) return 0.0;
        if (punkt == 1) return kTab5_2_10MitPunkt1[klasse];
    }
    return kTab5_2_10Ohne[punkt][klasse];
}

// Duct air temperatures by air class. Source: DIN V 4701-10, section 5.2.2.2.
double TAnlagenberechnung::GetTab5_3(int16_t art, double eta, int16_t luftKlasse, int16_t lage)
{
    switch (luftKlasse) {
    case 0: return 35.0;
    case 1: return 29.0;
    case 2:
        if (lage >= 2) return 20.0;
        return art == 1 || art == 3 ? 16.7 * eta + 3.3 : 3.3;
    case 3: return 20.0;
    default: return 3.3;
    }
}

// Duct loss over the heating period. Source: DIN V 4701-10, section 5.2.2.2.
double TAnlagenberechnung::GetQ_LdWE(int16_t art, bool luftheizung, double P, double eta, bool vorhanden,
                                     int16_t luftKlasse, int16_t lage, double U, double L, double P_WP) const
{
    if (!vorhanden) return 0.0;
    double f = 1.0;                  // share of the loss not recovered [-]
    double theta_u = v.theta_e_HPAnlage; // surroundings of the duct [°C]
    if (lage == 1) theta_u = 13.0;
    if (lage == 2) f = 0.15, theta_u = 20.0;

    double theta_L; // air in the duct [°C]
    if ((art == 2 || art == 3) && !luftheizung && luftKlasse < 3)
        theta_L = art == 2 ? 2.5 * P + 6.0 : 2.5 * P_WP + 6.0 + 14.0 * eta;
    else
        theta_L = GetTab5_3(art, eta, luftKlasse, lage);
    return std::fabs(0.001 * (theta_L - theta_u) * U * L * f * v.t_HPAnlage * 24.0);
}

namespace anlagendetail {

// Hot-water boilers of existing buildings by nominal power (lg = log10 P).
// Source: DIN V 4701-12 with PAS 1027 (hot-water generators of existing buildings).
Kessel KesselBestand(int16_t art, int16_t klasse, int16_t standardAlt, int16_t ntArt, bool plus, double P)
{
    const double lg = std::log10(P);
    const double P_H48 = 45.0 * std::pow(P, 0.48);
    const bool k2 = klasse == 2;
    Kessel k{0.0, 0.0, 0.0};
    switch (art) {
    case 0: // changeover or alternating-fire boiler
        k = {0.01 * 12.5 * std::pow(P, -0.28), 0.01 * (2 * lg + (klasse == 0 ? 77.0 : 79.0)), P_H48};
        break;
    case 1: // solid-fuel boiler
        k = {0.01 * (klasse == 0 ? 12.5 : 10.5) * std::pow(P, -0.28), 0.01 * (2 * lg + (klasse == 0 ? 78.0 : 80.0)), 0.0};
        break;
    case 2: // standard boiler
        if (standardAlt == 0)
            k = {klasse == 0 ? 0.01 * 8.0 * std::pow(P, -0.27) : 0.01 * 7.0 * std::pow(P, -0.3),
                 0.01 * (2 * lg + (klasse == 0 ? 79.5 : 82.5)), 0.148 * P + 40.0};
        else
            k = {klasse == 0 ? 0.01 * 9.0 * std::pow(P, -0.28) : 0.01 * 7.5 * std::pow(P, -0.31),
                 0.01 * (2 * lg + (klasse == 0 ? (plus ? 82.5 : 80.0) : (klasse == 1 ? (plus ? 84.0 : 82.0) : 84.0))),
                 P_H48};
        break;
    case 3: // low-temperature boiler
        if (ntArt == 1) k = {0.022, k2 ? 0.88 : 0.86, P_H48};
        else if (ntArt == 2)
            k = {0.01 * 7.0 * std::pow(P, -0.37), 0.01 * (1.5 * lg + (k2 ? 86.0 : (plus ? 86.0 : 84.0))), P_H48};
        else k = {0.01 * 6.0 * std::pow(P, -0.32), 0.01 * (1.5 * lg + 85.5), 0.148 * P + 40.0};
        break;
    case 4: // condensing boiler
        k = {0.01 * 7.0 * std::pow(P, -0.37), 0.01 * (lg + (k2 ? 91.0 : 89.0)), P_H48};
        break;
    default: break;
    }
    return k;
}

void ErzeugerEmissionen(const TEmissionen& vorgabe, double waerme, double endenergie, TEmissionen& ergebnis)
{
    ergebnis.Zuruecksetzen();
    const double bezug = vorgabe.Modus == 1 ? waerme : endenergie;
    for (int i = 0; i < TEmissionen::AnzahlWerte; ++i) ergebnis.Werte[i] = bezug * vorgabe.Werte[i];
    ergebnis.Unvollstaendig = vorgabe.Unvollstaendig;
}

} // namespace anlagendetail
