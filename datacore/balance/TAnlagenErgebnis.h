#pragma once
// The results of a variant's plant calculation as the plant sheets and certificates read
// them: the expenditure factor, final, primary and auxiliary energy of the whole plant, of
// every plant area and of every energy carrier. The variant's image and its plant areas
// hold the same figures; this record is a copy of them taken after a run (AnlagenErgebnis).
// Pairs are indexed by the balance: 0 the monthly balance, 1 the heating-period procedure.

#include <array>
#include <cstdint>
#include <vector>

class TProjekt;

// The plant kind of an area.
enum class TAnlagenart : int16_t { Heizung = 0, Warmwasser = 1, Lueftung = 2 };

// One plant area's energy.
struct TBereichsenergie {
    TAnlagenart Art = TAnlagenart::Heizung;
    int16_t Nummer = 0; // the area's number in its list
    double Endenergie = 0.0; // final energy of the area [kWh/a]
    double Hilfsenergie = 0.0; // auxiliary final energy [kWh/a]
    double Primaerenergie = 0.0; // primary energy of the area [kWh/a]
};

// One energy carrier of the plant sheets' list or of the certificate table.
struct TTraegerenergie {
    int16_t Code = -2; // carrier code; -2 an empty slot, 22 every further carrier
    double Endenergie = 0.0; // [kWh/a]
    double Primaerenergie = 0.0; // [kWh/a]; the certificate's rows: units times the carrier's second factor [per a]
};

struct TAnlagenErgebnis {
    int16_t Anlagenverfahren = 0; // plant assessment method code 0 to 7
    std::array<double, 2> e_P{}; // plant expenditure factor, NaN where the procedure computed none [-]
    double e_P_Anzeige = 0.0; // expenditure factor shown for the monthly balance [-]
    std::array<double, 2> Q_P{}; // annual primary energy demand [kWh/a]
    double Q_P_Kuehlung = 0.0; // primary energy of the cooling surcharge [kWh/a]
    double Q_E_Kuehlung = 0.0; // electricity of the cooling surcharge [kWh/a]

    // --- procedures computed by plant areas (1, 2, 3 and 6) ---
    double Endenergie = 0.0; // final energy of the plant [kWh/a]
    double Hilfsenergie = 0.0; // auxiliary energy of the plant [kWh/a]
    double Primaerenergie = 0.0; // primary energy of the plant [kWh/a]
    double PrimaerenergieHilfsenergie = 0.0; // primary energy of the auxiliary energy [kWh/a]
    double q_P = 0.0; // primary energy of the plant per m2 [kWh/(m2 a)]
    std::vector<TBereichsenergie> Bereiche; // heating, hot-water, ventilation areas in list order

    // --- energy carriers ---
    std::array<TTraegerenergie, 3> Traeger{}; // the plant sheets' list
    std::array<TTraegerenergie, 4> AusweisTraeger{}; // the certificate's rows
    double EndenergieWaerme = 0.0; // the certificate's final energy for heat [kWh/a]
    double EndenergieHilfsenergie = 0.0; // and for auxiliary electricity [kWh/a]

    // Per balance: a table look-up lay outside the tables' range.
    std::array<bool, 2> AusserhalbBereich{};
};

// The plant results the variant holds now.
[[nodiscard]] TAnlagenErgebnis AnlagenErgebnis(const TProjekt& variante);
