#pragma once
// The row tables of the plant calculation sheets and the one loop that writes them. A table
// lists a sheet's cells row by row as the form shows them: plain texts, sources that follow
// the procedure (annex C of the table procedure, chapter 5 otherwise), symbols with lowered
// indices, numbers of the area read through an accessor, and carrier names. Lines and
// arrows stay with the sheet's own code, drawn between the rows they belong to.
//
// Texts may hold string-table numbers in braces: " {8192} C.3.1 " is a blank, the text of
// string 8192 and " C.3.1 ".

#include "blaetter/TDatenWindow.h"

#include "blaetter/ausweise/Anlagenzellen.h"

#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "toolbelt/QVRSprintf.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>

class TProjekt;

namespace anlagen {

// What a sheet's cells read: the variant, the area and the figures the page computes.
template <class B> struct Blattdaten {
    const TProjekt& v;
    const B& b;
    double A = 0.0;          // usable area of the area [m2]
    int n = 1;               // areas of the kind that get sheets
    bool tabellen = false;   // table procedure: the sources of annex C
};

// An annual total of the area (its q times the area's A): not computed while A is not.
template <class B> double MitFlaeche(const Blattdaten<B>& d, double wert)
{
    return std::isfinite(d.A) ? wert : std::numeric_limits<double>::quiet_NaN();
}

enum class Zellart : unsigned char { Text, Quelle, Symbol, Zahl, Traeger, Rechentext };

// One cell of a row: from column line a to column line bis.
template <class B> struct Blattzelle {
    using D = Blattdaten<B>;
    int zeile = 0, a = 0, bis = 0;
    Zellart art = Zellart::Text;
    int ausrichtung = Links;
    bool fett = false;
    // Text: [0]. Quelle: [0] annex C, [1] chapter 5. Symbol: the pairs, symbol first.
    // Zahl: [0] the unit of a "%...%s" format, [1] the text when the accessor da says the
    // generator is absent. Traeger: [0] the number before the name, [1] the text without a
    // name.
    std::array<const char*, 14> teile{};
    int paare = 0;                               // Symbol: 1, 2, 4 or 7 pairs
    const char* format = nullptr;                // Zahl
    double (*wert)(const D&) = nullptr;          // Zahl
    int (*traeger)(const D&) = nullptr;          // Traeger: the carrier code
    bool (*da)(const D&) = nullptr;              // Zahl, Traeger: the generator is present (null: always)
    std::string (*text)(const D&) = nullptr;     // Rechentext
};

// The cells' fonts and the one selected last.
struct Zellenschriften {
    TFont normal = Zellenschrift(FW_NORMAL);
    TFont fett = Zellenschrift(FW_BOLD);
    int gewaehlt = 0; // FW_NORMAL, FW_BOLD or 0 (another font)
    void Waehlen(TDC& dc, bool f)
    {
        const int g = f ? FW_BOLD : FW_NORMAL;
        if (g == gewaehlt) return;
        dc.SelectObject(f ? fett : normal);
        gewaehlt = g;
    }
};

// The text with its "{number}" pieces replaced by the string table's texts.
std::string Zusammensetzen(const char* text);

// Row table entries, as the sheets list them.
template <class B> struct Zeilen {
    using Z = Blattzelle<B>;
    using D = Blattdaten<B>;
    static constexpr Z Text(int r, int a, int bis, int ausrichtung, const char* text, bool fett = false)
    {
        Z z{r, a, bis, Zellart::Text, ausrichtung, fett};
        z.teile[0] = text;
        return z;
    }
    static constexpr Z Quelle(int r, int a, int bis, const char* anhang, const char* kapitel)
    {
        Z z{r, a, bis, Zellart::Quelle, Links};
        z.teile[0] = anhang;
        z.teile[1] = kapitel;
        return z;
    }
    static constexpr Z Symbol(int r, int a, int bis, std::initializer_list<const char*> paare)
    {
        Z z{r, a, bis, Zellart::Symbol, Links};
        int i = 0;
        for (const char* t : paare) z.teile[static_cast<size_t>(i++)] = t;
        z.paare = i / 2;
        return z;
    }
    static constexpr Z Zahl(int r, int a, int bis, int ausrichtung, const char* format, double (*wert)(const D&),
                  const char* einheit = nullptr, bool (*da)(const D&) = nullptr, const char* sonst = "--")
    {
        Z z{r, a, bis, Zellart::Zahl, ausrichtung};
        z.format = format;
        z.wert = wert;
        z.teile[0] = einheit;
        z.teile[1] = sonst;
        z.da = da;
        return z;
    }
    static constexpr Z Traeger(int r, int a, int bis, int ausrichtung, const char* nummer, int (*code)(const D&),
                     bool (*da)(const D&), const char* sonst)
    {
        Z z{r, a, bis, Zellart::Traeger, ausrichtung};
        z.teile[0] = nummer;
        z.teile[1] = sonst;
        z.traeger = code;
        z.da = da;
        return z;
    }
    static constexpr Z Rechentext(int r, int a, int bis, int ausrichtung, std::string (*text)(const D&), bool fett = false)
    {
        Z z{r, a, bis, Zellart::Rechentext, ausrichtung, fett};
        z.text = text;
        return z;
    }
};

// The text of a plain cell of the table.
template <class B> std::string Zellentext(const Blattzelle<B>& z, const Blattdaten<B>& d)
{
    const auto t = [](const char* s) { return s ? s : ""; };
    switch (z.art) {
    case Zellart::Text: return Zusammensetzen(z.teile[0]);
    case Zellart::Quelle: return Zusammensetzen(d.tabellen ? z.teile[0] : z.teile[1]);
    case Zellart::Zahl:
        if (z.da && !z.da(d)) return t(z.teile[1]);
        return z.teile[0] ? QVR_format(z.format, z.wert(d), z.teile[0]) : QVR_format(z.format, z.wert(d));
    case Zellart::Traeger:
        // A code beyond the carrier table names nothing (Traegerkurzname).
        if (z.da && !z.da(d)) return t(z.teile[1]);
        return std::string(t(z.teile[0])) + Traegerkurzname(z.traeger(d));
    case Zellart::Rechentext: return z.text(d);
    case Zellart::Symbol: break;
    }
    return {};
}

// Writes the cells of rows von to bis in the table's order, each one row high, without fill.
template <class B>
void ZeilenSchreiben(TDatenWindow& w, TDC& dc, Zellenschriften& s, const Blattdaten<B>& d,
                     std::span<const Blattzelle<B>> tabelle, int von, int bis)
{
    for (const Blattzelle<B>& z : tabelle) {
        if (z.zeile < von || z.zeile > bis) continue;
        if (z.art != Zellart::Symbol) {
            s.Waehlen(dc, z.fett);
            Zelle(w, dc, z.a, z.bis, z.zeile, 1, z.ausrichtung, Zellentext(z, d));
            continue;
        }
        const auto& p = z.teile;
        const auto q = [&](size_t i) { return p[i] ? p[i] : ""; };
        switch (z.paare) {
        case 1: w.IndexZelleSchreiben(dc, q(0), q(1), z.a, z.bis, z.zeile, 1, 0, 0); break;
        case 2: w.IndexZelleSchreiben2(dc, q(0), q(1), q(2), q(3), z.a, z.bis, z.zeile, 1, 0, 0); break;
        case 4:
            w.IndexZelleSchreiben4(dc, q(0), q(1), q(2), q(3), q(4), q(5), q(6), q(7), z.a, z.bis, z.zeile, 1, 0, 0);
            break;
        default:
            w.IndexZelleSchreiben7(dc, q(0), q(1), q(2), q(3), q(4), q(5), q(6), q(7), q(8), q(9), q(10), q(11),
                                   q(12), q(13), z.a, z.bis, z.zeile, 1, 0, 0);
            break;
        }
        // The symbol cells leave their own Arial Narrow 14 normal selected (on the shown page).
        if (w.AktBlockGezeigt()) s.gewaehlt = FW_NORMAL;
    }
}

// Point of a column line and a row line of the grid, the middle of two column lines, an
// arrow head at its tip (pointing down) and a stroke from point to point.
struct Raster {
    const TDatenWindow& w;
    int x(int c) const { return w.SpalteX[static_cast<size_t>(c)]; }
    int y(int r) const { return w.ZeileY[static_cast<size_t>(r)]; }
    int m(int a, int b) const { return (x(a) + x(b)) / 2; }
};
void Pfeilspitze(TDC& dc, int x, int y);
// From the middle of a value column (between two column lines) at row line oben down into
// the columns' middles at row line unten: straight in its own column, bent 8 units above
// the tip into the others; each with a head, in the order given.
void Auffaechern(TDC& dc, const Raster& g, int oben, int unten, std::pair<int, int> quelle,
                 std::initializer_list<std::pair<int, int>> ziele);
// From the columns' middles at row line oben into the middle of the value column at row
// line unten: its own stroke straight with a head, the others bent into its tip.
void Zusammenfuehren(TDC& dc, const Raster& g, int oben, int unten, std::pair<int, int> ziel,
                     std::initializer_list<std::pair<int, int>> quellen);

} // namespace anlagen
