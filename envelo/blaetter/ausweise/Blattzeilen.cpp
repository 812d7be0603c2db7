// The row tables of the plant calculation sheets: texts with string numbers and the arrows.

#include "blaetter/ausweise/Blattzeilen.h"

#include "programm/Texte.h"

#include <cstdlib>

namespace anlagen {

// Builds cell texts by swapping braced string numbers for string-table texts, and draws the arrows
// that split one value column into several or gather several into one. Both arrow routines take
// column middles and row lines from the same Raster and stroke with the pen the device context
// holds. When splitting, every target gets a head through Pfeilspitze; when gathering, only a
// source in the target's own column does.
std::string Zusammensetzen(const char* text)
{
    std::string t;
    if (!text) return t;
    for (const char* p = text; *p; ++p) {
        if (*p == '{') {
            char* ende = nullptr;
            const long id = std::strtol(p + 1, &ende, 10); // a string number, never a value
            // A brace counts only with a number closed directly by '}': "{8192}" is replaced,
            // while "{}" and "{12x}" stay as written.
            if (ende && *ende == '}' && ende > p + 1) {
                t += ::Text(static_cast<UINT>(id));
                p = ende;
                continue;
            }
        }
        t += *p;
    }
    return t;
}

void Pfeilspitze(TDC& dc, int x, int y)
{
    dc.MoveTo(x, y);
    dc.LineTo(x - 5, y - 5);
    dc.MoveTo(x, y);
    dc.LineTo(x + 5, y - 5);
}

void Auffaechern(TDC& dc, const Raster& g, int r0, int r1, std::pair<int, int> quelle,
                 std::initializer_list<std::pair<int, int>> ziele)
{
    const int x0 = g.m(quelle.first, quelle.second), oben = g.y(r0), unten = g.y(r1);
    for (const auto& [a, b] : ziele) {
        const int x = g.m(a, b);
        dc.MoveTo(x0, oben);
        if (x != x0) dc.LineTo(x, unten - 8);
        dc.LineTo(x, unten);
        Pfeilspitze(dc, x, unten);
    }
}

void Zusammenfuehren(TDC& dc, const Raster& g, int r0, int r1, std::pair<int, int> ziel,
                     std::initializer_list<std::pair<int, int>> quellen)
{
    const int x0 = g.m(ziel.first, ziel.second), oben = g.y(r0), unten = g.y(r1);
    for (const auto& [a, b] : quellen) {
        const int x = g.m(a, b);
        dc.MoveTo(x, oben);
        // Without a source in the target's own column, the bent strokes meet at the tip and no
        // head is drawn.
        if (x == x0) {
            dc.LineTo(x0, unten);
            Pfeilspitze(dc, x0, unten);
            continue;
        }
        dc.LineTo(x0, unten - 8);
        dc.LineTo(x0, unten);
    }
}

} // namespace anlagen
