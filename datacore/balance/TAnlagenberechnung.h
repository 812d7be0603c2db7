#pragma once
// The plant calculation of a variant: the driver that fixes the expenditure factor e_P of
// both balances by the chosen plant procedure (Anlagenverfahren 0 to 7), the table
// procedures of the plant areas, the detailed and existing-building procedures, the plant
// result texts, and the energy carriers with final and primary energy. The results go
// into the variant's image and its plant areas and come back as TAnlagenErgebnis.

#include "balance/TAnlagenErgebnis.h"

#include <cstdint>
#include <string>

class TProjekt;
class TBereichHA;
class TBereichTWW;
class TBereichLA;
struct TEmissionen;

class TAnlagenberechnung
{
public:
    explicit TAnlagenberechnung(TProjekt& variante) : v(variante) {}

    // The plant expenditure factor e_P of both balances by the chosen plant procedure
    // (Anlagenverfahren 0 to 7), with every plant result of that procedure; run by the
    // balance once the heating demands are known.
    void eP_Bestimmen();
    // The heating-period figures of the plant calculation (Heizgrenztemperatur, G_tAnlage,
    // HGTAnlage, t_HPAnlage, theta_e_HPAnlage); fixed values outside procedures 2 and 3.
    void SetHeizgrenztemperatur();
    // Procedures 1 to 3: every plant area, the totals, e_P of the plant; a the usable area
    // in force [m2].
    void TabVBerechnen(double a);
    // Procedures 1 to 3: what keeps the plant areas from rating the building, each named in
    // BilanzZusatz.Anlagenmaengel: a demand no area serves (heating with a heating demand,
    // hot water with its demand, a mechanical ventilation of the building), shares of the
    // usable area that do not add up to 100 % in split modes 1 and 2, and in the detailed
    // procedure a generator whose carrier does not fit its kind. heizbedarf: the building
    // has a heating demand for the plant.
    void AnlagenPruefen(bool heizbedarf);
    // One plant area each: common frame, the procedure's own steps, the generator tail.
    // a the usable area handed down [m2].
    void TWW_Berechnen(double a, TBereichTWW* bereich);
    void LA_Berechnen(double a, TBereichLA* bereich);
    void HA_Berechnen(double a, TBereichHA* bereich);
    // The generator tail of a hot-water and of a heating area: final, auxiliary and primary
    // energy and emissions from the generators' shares and factors; a1 the area in force
    // [m2], f_el the factor of the auxiliary electricity [-].
    void TWW_Erzeugerabschluss(TBereichTWW& b, double a1, double f_el) const;
    void HA_Erzeugerabschluss(TBereichHA& b, double a1, double f_el) const;
    // The closing step of a ventilation area (auxiliary energy, kWh/a figures, emission
    // sums); a_L the ventilated area [m2].
    void LA_Abschluss(TBereichLA& b, double a_L, double f_el) const;
    // Factor of the electricity [-] and whether the reduced-factor rule of electric
    // storage heating applies, for an area (dezentral: the hot-water rule's extra
    // condition of a decentral distribution; true for ventilation and heating).
    struct Stromfaktor {
        double f_el; // [-]
        bool reduziert;
    };
    Stromfaktor StromfaktorBestimmen(bool dezentral) const;
    // Procedure 6: e_P chosen so that the primary energy deviates by ZuschlagProzent from
    // the permitted one (or from 60 or 40 kWh/(m2 a)).
    void eP_Angepasst();
    // The emissions of auxiliary electricity Q_HE [kWh/a] by the variant's EmissionenStrom.
    void StromEmissionen(double Q_HE, TEmissionen& e) const;
    // The balance in force (BilanzIndex) as an index 0 or 1.
    int PlantBilanz() const;
    // --- end of the plant driver ---

    // --- plant result texts, detailed hot-water and ventilation procedures
    //     (TProjektAnlagenTexte.cpp, TProjektAnlagenDetailTWWLA.cpp,
    //     TProjektAnlagenDetailLA.cpp, TProjektAnlagenTabellen5.cpp) ---
    // The own steps of plant procedures 2 and 3 for one area, run by TWW_Berechnen and
    // LA_Berechnen between their common frame and the generator tail. a is the usable
    // area handed down, a1 the area in force. True when the generator tail runs after.
    bool TWW_BerechnenDetailliert(double a, double a1, TBereichTWW* bereich);
    bool LA_BerechnenDetailliert(double a, double a1, TBereichLA* bereich);
    // Completes a hot-water area of procedure 2 whose generator is the biomass boiler of a
    // heating area (kind 17), after every heating area; runs the generator tail itself.
    void TWW_BerechnenBiomasse(double a, TBereichTWW* bereich);
    // The text cells, generator shares and agency codes of the first area of each kind.
    void TabVStringsBerechnen();
    // The multi-line description of the plant system ("" for procedures 7 and above).
    std::string AnlagensystemBeschreibung() const;
    // ": " and the table the existing-building procedure (3) missed for its heating, or
    // empty (Windows-1252).
    std::string FehlendeTabelleBestand() const;

    // Tables of the detailed procedures. A row or column outside its table gives NaN.
    // Orientation factor f_NA of a collector: i tilt row 0..6, j orientation column 0..8 [-].
    static double Getf_NA(int16_t i, int16_t j);
    // Heat-loss coefficient of hot-water pipes by age class and part (0 distribution,
    // 1 risers, 2 connection lines) [W/(m K)].
    static double GetPAS1027Tabelle5_2_1U_RTWW(int16_t klasse, int16_t teil);
    // Efficiency factor f_g of a heat exchanger of efficiency eta [-], limited to 0 ... 1.
    static double GetTab5_2_3(double eta);
    // Fan power surcharge of a fan step 0..12 [W/(m3/h)].
    static double GetTab5_2_4(int16_t stufe);
    // Running hours of an air heat pump or air heater: x the ratio of its heat to the
    // demand's design figure [-], q the reduced heating demand [kWh/(m2 a)], klasse the
    // heating-limit choice (3: from the mean heating-limit temperature) [h/a].
    double GetTab5_2_7(double x, double q, int16_t klasse) const;
    // Correction of an air heat pump's coefficient by its class 0..6 [-].
    static double GetTab5_2_9(int16_t klasse);
    // Weight of the coefficient at operating point 0..2 of a heat pump with a heat
    // exchanger: art 0 without, above 0 with one; class 0..6 [-].
    static double GetTab5_2_10(int16_t art, int16_t klasse, int16_t punkt);
    // Air temperature in a duct: plant kind, heat-exchanger efficiency eta [-], air class
    // (column), location (0 outside air of the heating period, 1 13 °C, 2 inside) [°C].
    static double GetTab5_3(int16_t art, double eta, int16_t luftKlasse, int16_t lage);
    // Heat loss of one duct section over the heating period [kWh/a]: plant kind, air heating
    // present, specific heat-pump power P [W/m2], eta [-], section present, air class,
    // location, U [W/(m K)], length L [m], heat-pump power P_WP [W/m2].
    double GetQ_LdWE(int16_t art, bool luftheizung, double P, double eta, bool vorhanden, int16_t luftKlasse,
                     int16_t lage, double U, double L, double P_WP) const;

    // The own steps of each detailed procedure (a1 the area in force, a_L the ventilated
    // area [m2], q_h the heating demand per m2 [kWh/(m2 a)]); the ventilation steps share
    // the heat pump, the air heater's heat and the electric air heater.
    bool TWW_Verfahren2(double a1, TBereichTWW& b);
    bool TWW_Verfahren3(double a1, TBereichTWW& b);
    bool LA_Verfahren2(double q_h, double a_L, TBereichLA& b);
    bool LA_Verfahren3(double q_h, double a_L, TBereichLA& b);
    void LA_Waermepumpe(TBereichLA& b, double a_L, double q_h, double n, double P, bool abzug, double epsilon,
                        int16_t traeger, double f_p, const TEmissionen& vorgabe, double& Q_WP, double& t_L);
    double LA_Luftheizwaerme(const TBereichLA& b, double q_h, double n, double theta_Zuluft, double eta,
                             bool waermepumpe, double Q_WP, double t_L) const;
    void LA_ElektroLuftheizung(TBereichLA& b, double a_L);
    // --- end of the detailed hot-water and ventilation procedures ---

    // --- detailed and existing-building heating procedures (TProjektAnlagenDetailHA.cpp) ---
    // The own steps of plant procedures 2 and 3 for one heating area, as above.
    bool HA_BerechnenDetailliert(double a, double a1, TBereichHA* bereich);
    // The own steps of the existing-building procedure (3) for one heating area.
    void HA_BerechnenBestand(double a1, TBereichHA& bereich);
    // Expenditure factor and auxiliary energy of generator 0 of a heating area in the
    // detailed procedure (eHg[0], qHgHE[0]); a1 is the area in force [m2].
    void AufwandszahlGrundheizung(double a1, TBereichHA* bereich);
    // Mean heating-circuit temperature at the mean load of the heating period [°C].
    // a false: the mean of flow and return; a true: chosen by modus (0 70 °C, 1 mean,
    // 2 return, 3 return plus the design spread, 4 flow). flaeche: surface heating
    // (exponent 1.1). thetaR, thetaV: design return and flow temperatures [°C].
    double MittlereHeizkreistemperatur(bool a, bool flaeche, double thetaR, double thetaV, int16_t modus) const;
    // DIN V 4701-10 table 5.3-1: transfer loss by transfer kind, position and controller
    // class [kWh/(m2 a)].
    static double GetTab5_3_1(int16_t art, int16_t lage, int16_t klasse);
    // DIN V 4701-10 tables 5.3-7 (brine, class 0 to 5) and 5.3-9 (water, class 0 to 4):
    // correction of the heat pump's coefficient for the heating-circuit temperature theta
    // [°C], between its values at 26 and 38 °C; theta <= -99 takes the 38 °C value when
    // spalte is true, else the 26 °C value [-].
    static double GetTab5_3_7(int16_t klasse, bool spalte, double theta);
    static double GetTab5_3_9(int16_t klasse, bool spalte, double theta);
    // DIN V 4701-10 table 5.3-8: correction of a heat pump's coefficient for other
    // source and sink temperatures, row 0 to 7, column 0 to 12; 1.0 without the switch [-].
    static double GetTab5_3_8(bool schalter, int16_t zeile, int16_t spalte);
    // PAS 1027 table 5.2-1 for heating pipes: heat-loss coefficient U_R [W/(m K)] and
    // factor f_a [-] by age class and pipe part (0 distribution, 1 risers, 2 connection
    // lines).
    static double GetPAS1027Tabelle5_2_1U_RHA(int16_t klasse, int16_t teil, bool option, int16_t straenge, int16_t typ,
                                              bool sonderfall);
    static double GetPAS1027Tabelle5_2_1f_aHA(int16_t klasse, int16_t teil, bool option, int16_t straenge,
                                              bool sonderfall, int16_t lage);

    // --- energy carriers, final and primary energy (TProjektEnergietraeger.cpp) ---
    // Q[1] and Q_P of both balances with the cooling surcharge, and the cooling
    // electricity's emissions.
    void Q_P_Berechnen();
    // The plant sheets' list of carriers from the plant areas (a_N the usable area in
    // force [m2]); it starts from empty slots, Traeger_QP included.
    void EnergietraegerBerechnen(double a_N);
    // The certificate's carrier table for every plant procedure (a_N as above).
    void EnergietraegerBerechnenEPass(double a_N);
    // Its part for the procedures computed by plant areas (1, 2, 3 and 6).
    void AusweisAusBereichen(double a_N);
    // The certificate's final energy for heat and for auxiliary electricity [kWh/a].
    static double Endenergiebedarf1(const TProjekt& v);
    static double Endenergiebedarf2(const TProjekt& v);
    // The agency's quality-seal carrier code of a carrier code.
    static int Energietraeger_Vexa_Guetesiegel_Setzen(int code);

private:
    TProjekt& v;
};
