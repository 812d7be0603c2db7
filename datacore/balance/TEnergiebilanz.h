#pragma once
// The energy balance of a variant: the driver with its two passes, the heat transfer
// coefficients and gains (TProjektBilanz.cpp) and the heating demand with the heating
// period (TProjektHeizwaerme.cpp). Every quantity is computed for both balances side by
// side: 0 the monthly balance after DIN V 4108-6, 1 the simplified heating-period
// procedure. The results go into the variant's image fields, which the file stores, and
// come back as TBilanzErgebnis for the editors and sheets.

#include "balance/TBilanzErgebnis.h"

class TProjekt;

class TEnergiebilanz
{
public:
    explicit TEnergiebilanz(TProjekt& variante) : v(variante) {}

    // The balance on the component, window and facade values in place: envelope, proof
    // selection, additional requirements, then (when it can start) heat transfer, gains,
    // night set-back, heating demand, plant, primary energy, heating period, permitted
    // values and the requirement checks. Two calls in a row give the same results.
    TBilanzErgebnis Berechnen();

    // Transmission heat transfer of both balances with thermal bridges and allowances,
    // the windows' solar heat flows and the facades' sums.
    void H_T_Phi_S_Berechnen();
    // Ventilation heat transfer; ohneWRG: the system's air change without the credit
    // for heat recovery (the first of the balance's two passes).
    void H_V_Berechnen(bool ohneWRG);
    // H = H_T + H_V, A_N and the specific heat loss h_HP (SpezWaermeverlust).
    void H_Berechnen();
    void Q_i_Berechnen();
    void Q_S_Berechnen();
    // The utilised solar gains of each placed window (Q_SMonat), each placed component's
    // transparent insulation (Q_S_TWD[12]) and each facade (Q_S[0]), from eta.
    void Q_S_PFensterBerechnen();
    void Q_S_TWDBerechnen();
    void Q_S_FassadenBerechnen();
    // Night set-back, heating demand of both balances, hot water, Q with the cooling
    // surcharge, and the heating period with its degree days (TProjektHeizwaerme.cpp).
    void NachtabschaltungBerechnen();
    void Q_h_Berechnen();
    void Q_W_Berechnen();
    void Q_Berechnen();
    void HeizperiodenlaengeBerechnen();
    // The climate data hold irradiance and outside temperatures for every month.
    bool MonatsbilanzMoeglich() const;
    // Outside temperature of month 0 to 11, NaN without climate data [°C].
    double AussenTemperatur(int monat) const;
    // 19 °C or the own inside temperature [°C].
    double BilanzInnentemperatur() const;
    // Air change of window ventilation, and with a credited ventilation system mixed by
    // its share Anteil_LA [1/h].
    double Grundluftwechsel() const;
    double BilanzLuftwechsel(double n_Basis) const;

private:
    // The run of Berechnen, which ends early when the balance cannot start.
    void Laufen();
    // The plant's expenditure factor and the primary energy; e_P is NaN unless the plant
    // procedure computes it.
    void PlantBerechnen();
    // Tells once when the monthly balance in force lacks climate data.
    void KlimadatenMelden();

    TProjekt& v;
};

// The whole variant recomputed: the data model's part (component types, joint class,
// windows, facades) and then the energy balance with plant and proof.
TBilanzErgebnis ProjektNeuBerechnen(TProjekt& variante);
