#pragma once
// The energy-carrier results of a variant (the plant sheets' list of carriers and the
// certificate's carrier table), the inputs of the certificate's plant procedures 0, 4, 5
// and 7 and one input of the permitted values, which the variant's file image holds at
// no known offset. They live beside
// the image (TProjekt derives from this record), so a copied variant copies them; the
// inputs keep these defaults until the file stores them (docs/decisions.md).

#include "normtables/Primaerenergiefaktor.h"
#include "normtables/TEmissionen.h"

#include <cstdint>

struct TEnergietraegerFelder {
    static constexpr int TraegerLeer = -2;     // empty carrier slot
    static constexpr int TraegerWeitere = 22;  // the slot that collects every further carrier
    static constexpr int ListenPlaetze = 3;    // slots of the plant sheets' list
    static constexpr int AusweisZeilen = 4;    // rows of the certificate table

    // --- plant sheets' list (EnergietraegerBerechnen) ---
    int16_t Traeger_Code[ListenPlaetze] = {TraegerLeer, TraegerLeer, TraegerLeer}; // carrier code per slot
    double Traeger_QE[ListenPlaetze] = {}; // final energy per slot [kWh/a]
    double Traeger_QP[ListenPlaetze] = {}; // primary energy per slot [kWh/a]

    // --- certificate table (EnergietraegerBerechnenEPass); the row codes and the
    //     per-carrier final energy are TProjekt::Ausweis_Code and Ausweis_QE_Traeger ---
    int16_t Ausweis_Kennung[AusweisZeilen] = {}; // unit code of the row's carrier (0 for code 22)
    double Ausweis_QE[AusweisZeilen] = {};       // final energy of the row [kWh/a]
    double Ausweis_QE_F1[AusweisZeilen] = {};    // the same in the carrier's units [unit/a]
    double Ausweis_q[AusweisZeilen] = {};        // final energy per m2 of A_N [kWh/(m2 a)]
    double Ausweis_q_F1[AusweisZeilen] = {};     // the same in the carrier's units [unit/(m2 a)]
    double Ausweis_q_Heizung[AusweisZeilen] = {};     // heating part of Ausweis_q [kWh/(m2 a)]
    double Ausweis_q_Warmwasser[AusweisZeilen] = {};  // hot-water part of Ausweis_q [kWh/(m2 a)]
    double Ausweis_q_Hilfsenergie[AusweisZeilen] = {}; // auxiliary part of Ausweis_q [kWh/(m2 a)]
    double Ausweis_QP[AusweisZeilen] = {};       // the row's units times the carrier's second factor [per a]
    double Ausweis_qP[AusweisZeilen] = {};       // the same per m2 of A_N [per m2 a]
    uint8_t Ausweis_Heizung[AusweisZeilen] = {};      // the row serves heating
    uint8_t Ausweis_Warmwasser[AusweisZeilen] = {};   // the row serves hot water
    uint8_t Ausweis_Hilfsenergie[AusweisZeilen] = {}; // the row carries the auxiliary energy
    double Ausweis_QP_Summe = 0.0;    // sum of Ausweis_QP [per a]
    double Ausweis_QP_Summe_AN = 0.0; // the same per m2 of A_N [per m2 a]
    double n_Ausweis = 0.0;           // air change rate shown on the certificate [1/h]
    uint8_t SK_AusserhalbBereich[2] = {}; // per balance: the system-combination table was read outside its range

    // --- inputs of the certificate's procedures ---
    int16_t TraegerBeiblatt = 0;          // carrier code of the diagram plant (procedure 0)
    TEmissionen EmissionenBeiblattTraeger; // emission factors of that carrier [g/kWh]
    TEmissionen EmissionenBeiblattStrom;   // emission factors of its electricity [g/kWh]
    int16_t TraegerBeispielanlage = 0;    // carrier code of the example plant (procedure 7)
    double eta_Vorgabe = 0.0;             // efficiency of the entered plant (procedure 5) [%]
    int16_t TraegerVorgabe = 0;           // carrier code of the entered plant
    double q_HE_Vorgabe = 0.0;            // auxiliary electricity of the entered plant [kWh/(m2 a)]
    double f_p_Vorgabe_Traeger;           // primary-energy factor of its carrier [-]
    double f_p_Vorgabe_Strom;             // primary-energy factor of its electricity [-]
    TEmissionen EmissionenVorgabeTraeger; // emission factors of its carrier [g/kWh]
    TEmissionen EmissionenVorgabeStrom;   // emission factors of its electricity [g/kWh]
    int16_t SK_Code1 = 0;                 // first code of the system combination (procedure 4)
    int16_t SK_Code2 = 0;                 // second code of the system combination
    uint8_t SK_Heizoel = 0;               // 1: the combination burns heating oil (carrier 1 instead of 0)
    TEmissionen EmissionenSKTraeger;      // emission factors of the combination's carrier [g/kWh]
    TEmissionen EmissionenSKStrom;        // emission factors of its electricity [g/kWh]

    // --- input of the permitted values ---
    uint8_t DachraumAusbau = 0; // the extension converts an attic or other previously unheated rooms

    // Presets: carrier 0 with its emission preset and factor, the electricity preset.
    TEnergietraegerFelder()
    {
        EmissionenBeiblattTraeger.StandardVexa(0);
        EmissionenBeiblattStrom.StandardStromVexa();
        EmissionenVorgabeTraeger.StandardVexa(0);
        EmissionenVorgabeStrom.StandardStromVexa();
        EmissionenSKTraeger.StandardVexa(0);
        EmissionenSKStrom.StandardStromVexa();
        f_p_Vorgabe_Traeger = GetPrimaerenergiefaktor(0, 0, 0, 1.1);
        f_p_Vorgabe_Strom = GetPrimaerenergiefaktor(18, 0, 0, 1.1);
    }
};
