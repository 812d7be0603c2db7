#pragma once
// The results of a variant's energy balance as the editors, sheets and certificates read
// them: heat transfer, gains, losses, heating demand per month and period, the heating
// period. The variant's image holds the same figures at their file offsets; this record
// is a copy of them taken after a run (BilanzErgebnis), so a reader needs no offset names.
//
// Pairs are indexed by the balance: 0 the monthly balance, 1 the heating-period procedure.
// Rows of 14 hold January to December (0 to 11), the year of the monthly balance (12) and
// the heating-period value (13). A figure the balance could not compute is NaN.

#include <array>

class TProjekt;

using TBilanzPaar = std::array<double, 2>;
using TMonatsreihe = std::array<double, 14>;

struct TBilanzErgebnis {
    // Which balance is in force: 0 monthly, 1 heating period (the index of the pairs).
    int Verfahrensindex = 0;
    // The index of the annual figure in the rows, 12 or 13.
    int Jahreswertindex = 12;

    // --- heat transfer ---
    TBilanzPaar H_T_ohneWB{}; // transmission without thermal bridges and allowances [W/K]
    TBilanzPaar H_WB{}; // thermal-bridge part of H_T [W/K]
    TBilanzPaar H_T_Zuschlag{}; // further transmission allowances [W/K]
    TBilanzPaar H_T{}; // transmission heat transfer coefficient [W/K]
    TBilanzPaar H_V{}; // ventilation heat transfer coefficient [W/K]
    TBilanzPaar H{}; // H_T + H_V [W/K]
    TBilanzPaar HTStrich{}; // specific transmission heat loss H_T / A [W/(m2 K)]
    std::array<std::array<double, 8>, 2> H_T_Gruppen{}; // per loss group (6 thermal bridges, 7 allowances) [W/K]

    // --- gains ---
    TMonatsreihe Q_i{}; // internal gains [kWh]
    TMonatsreihe Q_i_genutzt{}; // utilised internal gains [kWh]
    TMonatsreihe Q_S_Fenster{}; // solar gains through windows [kWh]
    TMonatsreihe Q_S_TWD{}; // gains of transparent insulation [kWh]
    TMonatsreihe Q_S{}; // solar gains, windows and transparent insulation [kWh]
    TMonatsreihe Q_S_genutzt{}; // utilised solar gains [kWh]
    TMonatsreihe Q_S_opak{}; // solar gains of opaque components [kWh]
    TMonatsreihe Phi_S_Fenster{}; // mean solar heat flow through the windows [W]

    // --- losses and heating demand ---
    TMonatsreihe Q_T{}; // transmission losses [kWh]
    TMonatsreihe Q_V{}; // ventilation losses [kWh]
    TMonatsreihe Q_NA{}; // reduction of the losses by night set-back, 12 the negative of the year [kWh]
    TMonatsreihe Q_l{}; // total losses [kWh]
    TMonatsreihe Q_h{}; // heating demand [kWh]
    std::array<double, 12> eta{}; // monthly utilisation factors [-]
    double eta_Mittel = 0.0; // mean utilisation factor of the monthly balance [-]
    double Q_W = 0.0; // hot-water heat demand [kWh/a]
    TBilanzPaar Q{}; // Q_h + Q_W [kWh/a]
    double Q_WRG = 0.0; // heat credited to ventilation heat recovery [kWh/a]
    TBilanzPaar Q_T_Summe{}; // transmission losses of the heating months [kWh/a]
    TBilanzPaar Q_V_Summe{}; // ventilation losses of the heating months [kWh/a]
    TBilanzPaar Q_i_genutzt_Summe{}; // utilised internal gains of the heating months [kWh/a]
    TBilanzPaar Q_S_genutzt_Summe{}; // utilised solar gains of the heating months [kWh/a]
    double Jahresheizwaermebedarf = 0.0; // annual heating demand of the procedure in use [kWh/a]

    // --- reference figures ---
    double A_N = 0.0; // usable floor area [m2]
    double V = 0.0; // heated air volume [m3]
    double n = 0.0; // air change rate of the monthly balance [1/h]
    double Theta_i = 0.0; // inside temperature of the balance [°C]

    // --- heating period ---
    double HP_Beginn = -1.0; // first day, day of the year from 0, -1 for none [d]
    double HP_Ende = -1.0; // last day, -1 for none [d]
    double t_HP = 0.0; // length [d]
    double Gt = 0.0; // degree days [Kd/a]
    double HGT = 0.0; // heating degree hours [kKh/a]
    double Theta_HG_Mittel = 0.0; // monthly heating limit temperatures weighted by days [°C]

    // The last monthly balance lacked irradiance or outside temperatures: its figures are NaN.
    bool KlimadatenFehlen = false;
};

// The balance results the variant holds now.
[[nodiscard]] TBilanzErgebnis BilanzErgebnis(const TProjekt& variante);
