/*
 * Holds one list of layout entries for the whole process and does the checking and error wording
 * that need no knowledge of the record type. Fields arrive as an untyped pointer plus a callback
 * that yields the name, offset and width of field i, so the templates that know the type can share
 * this code.
 */
#include "core/LayoutRegister.h"

namespace image {

namespace {
std::vector<LayoutEintrag>& Verzeichnis()
{
    // Built on the first call, so a static initialiser in another source can enter a layout
    // whatever the order in which sources are initialised.
    static std::vector<LayoutEintrag> v;
    return v;
}
} // namespace

bool Eintragen(const LayoutEintrag& eintrag)
{
    Verzeichnis().push_back(eintrag);
    return true;
}

const std::vector<LayoutEintrag>& Layouts() { return Verzeichnis(); }

namespace detail {

// Fields must follow one another from offset 0 without gap or overlap and end at `groesse`. Widths
// 4 and 8 at offsets 0 and 4 fill a record of 12; with the second at 8 the walk stops at i = 1 and
// reports "expected 4".
bool LagenPruefen(std::string_view satz, size_t groesse, size_t anzahl, Lage (*lage)(const void*, size_t),
                  const void* felder, std::string* fehler)
{
    uint32_t pos = 0;
    size_t i = 0;
    for (; i < anzahl; ++i) {
        const Lage f = lage(felder, i);
        if (f.offset != pos) break;
        pos += f.width;
    }
    if (i == anzahl && pos == groesse) return true;
    if (fehler) {
        if (i < anzahl) {
            uint32_t erwartet = 0;
            for (size_t j = 0; j < i; ++j) erwartet += lage(felder, j).width;
            const Lage f = lage(felder, i);
            *fehler = std::string(satz) + ": field " + std::to_string(i) + " '" + std::string(f.name) + "' begins at " +
                      std::to_string(f.offset) + ", expected " + std::to_string(erwartet);
        } else {
            *fehler = std::string(satz) + ": fields end at " + std::to_string(pos) + ", record size " +
                      std::to_string(groesse);
        }
    }
    return false;
}

std::string RundreiseFehler(std::string_view satz, size_t byte, size_t anzahl, Lage (*lage)(const void*, size_t),
                            const void* felder)
{
    std::string feld;
    for (size_t k = 0; k < anzahl; ++k) {
        const Lage f = lage(felder, k);
        if (byte >= f.offset && byte < f.offset + f.width) feld = std::string(f.name);
    }
    return std::string(satz) + ": byte " + std::to_string(byte) + " of field '" + feld +
           "' changes in a round trip of the defaults";
}

} // namespace detail

} // namespace image
