#pragma once
// TBilanzZusatz: figures of the energy balance that the variant's file image has no place
// for. The night set-back's intermediate values and two sums of the transmission part are
// results (recomputed by every balance run); t_NA_Sonstige is an input that the project
// file does not store yet, so it comes back with its default on reading.

#include <string>
#include <vector>

struct TBilanzZusatz {
    // Input: hours of night set-back of other buildings (use 2) [h].
    double t_NA_Sonstige = 0.0;

    // Night set-back after DIN V 4108-6 annex C.
    double NA_H = 0.0;        // heat transfer coefficient H of the monthly balance [W/K]
    double NA_Y = 0.0;        // coupling of the heavy components, 4 A_N / 0.13 [W/K]
    double NA_H_leicht = 0.0; // transmission through light components (below 100 kg/m2) and windows [W/K]
    double NA_H_y = 0.0;      // NA_H_leicht + H_V [W/K]
    double NA_H_z = 0.0;      // transfer of the heavy part [W/K]
    double NA_f1 = 0.0;       // [-]
    double NA_f2 = 0.0;       // [-]
    double t_NA = 0.0;        // hours of night set-back per day [h]
    double NA_tau = 0.0;      // time constant of the cooling down [h]
    double NA_tau2 = 0.0;     // time constant of the heavy part [h]
    double C_NA = 0.0;        // effective heat capacity of the night set-back [Wh/K]
    double NA_Phi = 0.0;      // heating power of the heating up [W]

    // Transmission terms of the monthly balance: windows and components, and without
    // ground-contact components (kind 5).
    double H_T_Summe = 0.0;    // [W/K]
    double H_T_ohneArt5 = 0.0; // [W/K]

    // The last run of the monthly balance lacked irradiance or outside temperatures of
    // the climate data: its results are NaN.
    bool KlimadatenFehlen = false;

    // The standard data tables the last plant calculation asked for in vain (names as the
    // data files give them).
    std::vector<std::string> FehlendeTabellen;

    // Its look-ups outside a table's range (the edge value taken): the table, its row axis
    // (empty: the columns, the usable area for the plant tables), the position asked for and
    // the axis' range.
    struct TTabellenbereich {
        std::string Tabelle;
        std::string Zeilenachse;
        double Wert = 0.0;
        double Von = 0.0;
        double Bis = 0.0;
    };
    std::vector<TTabellenbereich> Tabellenbereiche;

    // What kept the last plant calculation's areas from rating the building (a demand no area
    // serves, shares that do not add up, a carrier that does not fit its generator), one
    // text each as the list of what the proof lacks names it (Windows-1252); e_P is then
    // not computed.
    std::vector<std::string> Anlagenmaengel;

    // The standard permitted values the consultant report last compared the variant
    // against (the H_T' one after the 76 % rule).
    double QPDoppelStrichMaxStandard = 0.0; // [kWh/(m2 a)]
    double HTStrichMaxStandard = 0.0;       // [W/(m2 K)]
};
