#pragma once
// One standard data table as the data files give it: its source, the positions of its
// columns on an interpolation axis (the area, as a rule), an optional second axis whose
// position is the last number of a row key, and rows keyed by the small integer codes
// that the table functions receive.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace normtables {

// Bits of the range byte that every table object keeps as its first byte.
constexpr uint8_t Ausserhalb = 0x01;     // a position lay outside the table: the edge value was taken
constexpr uint8_t NichtVorhanden = 0x02; // table, row or value is not in the data files: no value

// The result of a look-up without a value: a quiet NaN, so that nothing computes on.
double KeinWert();
inline bool IstWert(double v) { return v == v; }

} // namespace normtables

class TNormtabelle {
public:
    struct Zeile {
        std::vector<int> Codes;
        double Position = 0;        // on the row axis, when the table has one
        std::vector<double> Werte;  // one per column; NaN where the file has "-"
    };

    std::string Name;
    std::string Quelle;
    std::string Zeilenachse;                  // empty: no row axis
    std::vector<double> Spalten;              // empty: one value per row, no column axis
    std::vector<Zeile> Zeilen;                // in file order
    std::vector<std::pair<std::string, std::string>> Eigenschaften; // further "key = value" lines
    bool Fehlerhaft = false;                  // the file declared it inconsistently: no values

    // Value at `codes`; `spalte` and `zeile` are the positions on the two axes (NaN when
    // the call has none). Sets bits of `bereich`; returns KeinWert() when nothing is there.
    double Wert(const std::vector<int>& codes, double spalte, double zeile, uint8_t& bereich) const
    {
        return Wert(codes.data(), codes.size(), spalte, zeile, bereich);
    }
    // The codes written out in the call: a look-up then takes no room of its own.
    double Wert(std::initializer_list<int> codes, double spalte, double zeile, uint8_t& bereich) const
    {
        return Wert(codes.begin(), codes.size(), spalte, zeile, bereich);
    }
    double Wert(const int* codes, size_t anzahl, double spalte, double zeile, uint8_t& bereich) const;

    const std::string* Eigenschaft(std::string_view key) const;

private:
    double SpaltenWert(const Zeile& z, double spalte, uint8_t& bereich) const;
};
