/*
 * Splits a template text into plain and index pieces, then measures and draws them one after
 * another. Stuecke does the parsing and the conversion to Windows-1252; Breite and Zeichnen take
 * its result and must use the same sizes, or right-aligned text would miss its edge.
 */
#include "vorlagen/Layouttext.h"

#include "win/Codepage1252.h"

#include <algorithm>

namespace layouttext {

std::optional<std::vector<TStueck>> Stuecke(std::string_view utf8)
{
    std::vector<TStueck> s;
    std::string text;
    size_t i = 0;
    while (i < utf8.size()) {
        const size_t a = utf8.find("_{", i);
        if (a == std::string_view::npos) break;
        const size_t e = utf8.find('}', a + 2);
        if (e == std::string_view::npos || e == a + 2) return std::nullopt;
        const std::string_view index = utf8.substr(a + 2, e - a - 2);
        // In "A_{B_{C}}" the first closing brace belongs to the inner index, so the outer one
        // reads "B_{C" and is recognised by the opening mark inside it.
        if (index.find("_{") != std::string_view::npos) return std::nullopt;
        text.append(utf8.substr(i, a - i));
        if (!text.empty()) s.push_back({Utf8ToCp1252(text), false});
        text.clear();
        s.push_back({Utf8ToCp1252(index), true});
        i = e + 1;
    }
    text.append(utf8.substr(std::min(i, utf8.size())));
    if (!text.empty()) s.push_back({Utf8ToCp1252(text), false});
    return s;
}

std::string Klartext(const std::vector<TStueck>& stuecke)
{
    std::string t;
    for (const TStueck& s : stuecke) t += s.Text;
    return t;
}

// At 14 pt the index gets 12 pt, at 6.5 pt it is held at 6, and at 5 pt it stays 5.
double Indexgroesse(double groesse) { return std::min(groesse, std::max(6.0, groesse * 6 / 7)); }

// A fifth of the size, turned from points into millimetres: 10 pt gives 2 pt, about 0.71 mm.
double Senkung(double groesse) { return groesse / 5 * 25.4 / 72; }

double Breite(pdf::TPdfDokument& d, const std::vector<TStueck>& stuecke, double groesse)
{
    double b = 0; // [mm]
    for (const TStueck& s : stuecke) {
        d.SetTextSize(s.Index ? Indexgroesse(groesse) : groesse);
        b += d.GetTextWidth(s.Text.c_str());
    }
    d.SetTextSize(groesse);
    return b;
}

bool Zeichnen(pdf::TPdfDokument& d, const std::vector<TStueck>& stuecke, double x, double y, double groesse,
              bool rechts)
{
    double links = rechts ? x - Breite(d, stuecke, groesse) : x; // [mm]
    d.SetTextAlign(0);
    bool ok = true;
    for (const TStueck& s : stuecke) {
        d.SetTextSize(s.Index ? Indexgroesse(groesse) : groesse);
        // The call stands before the "&&" so that later pieces are still drawn after one has
        // failed.
        ok = d.DrawText(links, s.Index ? y + Senkung(groesse) : y, s.Text.c_str()) && ok;
        links += d.GetTextWidth(s.Text.c_str());
    }
    d.SetTextSize(groesse);
    return ok;
}

} // namespace layouttext
