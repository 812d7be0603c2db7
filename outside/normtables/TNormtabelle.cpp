/*
 * Finds the rows whose codes equal the ones asked for and reads a number from them, interpolating
 * over the columns and, where the table has a row axis, over the rows too. Wert selects the rows,
 * SpaltenWert reads a single one. Bits are only added to the range byte, so clearing it is the
 * caller's business. A missing number travels as NaN and becomes NichtVorhanden in one place, at
 * the end of Wert.
 */
#include "normtables/TNormtabelle.h"

#include "toolbelt/Numerik.h"

#include <algorithm>
#include <limits>

namespace normtables {
double KeinWert() { return std::numeric_limits<double>::quiet_NaN(); }
} // namespace normtables

using normtables::IstWert;
using normtables::KeinWert;

namespace {

// The table interpolation with the range flag of the tables.
template <class WertAn>
double Interpolieren(const std::vector<double>& achse, double x, WertAn wertAn, uint8_t& bereich)
{
    bool ausserhalb = false;
    const double v = TabellenInterpolation(achse, x, wertAn, &ausserhalb);
    if (ausserhalb) bereich |= normtables::Ausserhalb;
    return v;
}

} // namespace

double TNormtabelle::SpaltenWert(const Zeile& z, double spalte, uint8_t& bereich) const
{
    // Without columns the position is ignored and the first value counts. Further down, a row of
    // another length than the columns gives no value, which keeps the index into Werte in range.
    if (Spalten.empty()) return z.Werte.empty() ? KeinWert() : z.Werte[0];
    if (!IstWert(spalte) || z.Werte.size() != Spalten.size()) return KeinWert();
    return Interpolieren(Spalten, spalte, [&](size_t i) { return z.Werte[i]; }, bereich);
}

double TNormtabelle::Wert(const int* codes, size_t anzahl, double spalte, double zeile, uint8_t& bereich) const
{
    double v = KeinWert();
    const auto gleich = [&](const Zeile& z) {
        return z.Codes.size() == anzahl && std::equal(z.Codes.begin(), z.Codes.end(), codes);
    };
    if (!Fehlerhaft && Zeilenachse.empty()) {
        // Without a row axis the last row of those codes counts.
        const Zeile* letzte = nullptr;
        for (const auto& z : Zeilen)
            if (gleich(z)) letzte = &z;
        if (letzte) v = SpaltenWert(*letzte, spalte, bereich);
    } else if (!Fehlerhaft) {
        std::vector<const Zeile*> treffer;
        for (const auto& z : Zeilen)
            if (gleich(z)) treffer.push_back(&z);
        if (!treffer.empty()) {
            if (IstWert(zeile)) {
                // The rows may stand in any order in the file, but the axis has to ascend.
                std::stable_sort(treffer.begin(), treffer.end(),
                                 [](const Zeile* a, const Zeile* b) { return a->Position < b->Position; });
                std::vector<double> achse;
                for (const Zeile* z : treffer) achse.push_back(z->Position);
                // Each row needed is first read at the column position, then those results are
                // interpolated at the row position.
                v = Interpolieren(achse, zeile, [&](size_t i) { return SpaltenWert(*treffer[i], spalte, bereich); },
                                  bereich);
            }
        }
    }
    if (!IstWert(v)) bereich |= normtables::NichtVorhanden;
    return v;
}

const std::string* TNormtabelle::Eigenschaft(std::string_view key) const
{
    for (const auto& e : Eigenschaften)
        if (e.first == key) return &e.second;
    return nullptr;
}
