// The index cells of the calculation sheets: a row of symbols with lowered indices in one
// table cell, such as " q" with "h " or " Sum q" with "L,WE1,E " (Sum the sum sign). Symbols are
// written in Arial Narrow 14 (their Greek letters in the Symbol face), indices in Arial Narrow 12, each piece where the one before ended by its
// measured width, all between the cell's top and bottom rule, the run's first or last visible
// character as far from its rule as a single-line cell keeps its text; the pieces are not
// clipped to the cell and may run into the next one.

#include "blaetter/Einpassen.h"
#include "blaetter/TDatenWindow.h"

#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr const char* Schriftart = "Arial Narrow";
constexpr int Symbolhoehe = 14; // [page units]
constexpr int Indexhoehe = 12;  // [page units]

TFont IndexSchrift(int hoehe)
{
    return TFont(Schriftart, hoehe, 0, 0, 0, FW_NORMAL, DEFAULT_PITCH | FF_DONTCARE, 0, 0, 0, DEFAULT_CHARSET);
}

// The run of the pieces (in pairs, symbol first) in z.
void Indexlauf(TDC& dc, std::span<const char* const> teile, const TRect& z, int ausrichtung)
{
    const auto text = [](const char* t) { return t ? t : ""; };
    const TFont symbol = IndexSchrift(Symbolhoehe);
    const TFont index = IndexSchrift(Indexhoehe);
    // The symbols' letters and the lowered indices stand between the cell's rules: the run from
    // the top of the symbols' capitals to the indices' baseline (and half their descent) is
    // centred in the cell, so that no index reaches the rule below as a row of 14 units has it.
    TEXTMETRIC ms, mi;
    dc.SelectObject(index);
    dc.GetTextMetrics(mi);
    dc.SelectObject(symbol);
    dc.GetTextMetrics(ms);
    // A symbol's Greek letters ("Sum" for the sum sign) in the Symbol face, as the formula cells write them.
    LOGFONT lg = symbol.GetLogFont();
    std::snprintf(lg.lfFaceName, sizeof lg.lfFaceName, "%s", "Symbol");
    lg.lfCharSet = SYMBOL_CHARSET;
    const TFont griechisch(lg);
    const auto symbolbreite = [&](const char* t) {
        int b = 0;
        for (const auto& [stueck, zeichen] : einpassen::Symbolstuecke(text(t))) {
            dc.SelectObject(zeichen ? griechisch : symbol);
            b += dc.GetTextExtent(stueck.c_str()).cx;
        }
        return b;
    };
    const auto symbolSchreiben = [&](int x, int y, const char* t) {
        for (const auto& [stueck, zeichen] : einpassen::Symbolstuecke(text(t))) {
            dc.SelectObject(zeichen ? griechisch : symbol);
            TEXTMETRIC m;
            dc.GetTextMetrics(m);
            dc.TextOut(x, zeichen ? y + ms.tmAscent - m.tmAscent : y, stueck.c_str());
            x += dc.GetTextExtent(stueck.c_str()).cx;
        }
    };
    const int oberkante = ms.tmAscent - ms.tmInternalLeading;                // [page units] above the symbols' baseline
    const int senkung = std::max(2, (ms.tmHeight - ms.tmInternalLeading) / 5); // [page units] the indices' baseline lower
    // Where the row is high enough, the indices' whole descent (the tail of a comma) too.
    const bool ganz = z.Height() >= oberkante + senkung + mi.tmDescent + 2;
    const int unterkante = senkung + (ganz ? mi.tmDescent : (mi.tmDescent + 1) / 2); // [page units] below the symbols' baseline
    const int basis = z.top + (z.Height() - oberkante - unterkante) / 2 + oberkante;
    const int ys = basis - ms.tmAscent;
    const int yi = basis + senkung - mi.tmAscent;

    // An index belongs to its symbol: the blanks a symbol ends with before an index (" Sum q "
    // with "TW,E,i") are no gap between them; and one blank parts an index from the operator
    // after it (an index "tw " before " \xB7 A" leaves one).
    std::vector<std::string> stuecke;
    for (size_t i = 0; i < teile.size(); ++i) {
        std::string t = text(teile[i]);
        if (i % 2 == 0 && i + 1 < teile.size() && *text(teile[i + 1]) != '\0') {
            const size_t ende = t.find_last_not_of(' ');
            t.erase(ende == std::string::npos ? 0 : ende + 1);
        }
        if (i % 2 == 0 && i > 0 && !stuecke.back().empty() && stuecke.back().back() == ' ' && !t.empty() && t.front() == ' ' &&
            t.find_first_not_of(' ') != std::string::npos)
            t.erase(0, 1);
        stuecke.push_back(std::move(t));
    }
    // The run's whole width, the blanks before its first visible character and after its last one.
    int breite = 0, vorn = 0, hinten = 0; // [page units]
    for (size_t i = 0; i < stuecke.size(); ++i) {
        if (i % 2 == 0) {
            breite += symbolbreite(stuecke[i].c_str());
            continue;
        }
        dc.SelectObject(index);
        breite += dc.GetTextExtent(stuecke[i].c_str()).cx;
    }
    const auto blanks = [&](size_t i, bool amEnde) {
        dc.SelectObject(i % 2 == 0 ? symbol : index);
        const std::string& t = stuecke[i];
        const size_t n = amEnde ? t.size() - 1 - std::min(t.size() - 1, t.find_last_not_of(' ')) : t.find_first_not_of(' ');
        return static_cast<int>(dc.GetTextExtent(std::string(std::min(n, t.size()), ' ').c_str()).cx);
    };
    if (!stuecke.empty()) vorn = blanks(0, false);
    for (size_t i = stuecke.size(); i-- > 0;)
        if (!stuecke[i].empty()) {
            hinten = stuecke[i].find_first_not_of(' ') == std::string::npos ? 0 : blanks(i, true);
            break;
        }
    // The run keeps the margins of the single-line cells in the cell's font from the rule it is
    // aligned to, its blanks counting towards them, as far as its other end stays in the cell;
    // centred, it stands in the cell's middle.
    dc.SelectObject(symbol);
    const int rand = einpassen::Ausrichtungsrand(dc, ausrichtung == 1 ? DT_RIGHT : DT_LEFT); // [page units]
    const bool passt = rand + (breite - vorn - hinten) + einpassen::Innenrand(dc) <= z.Width();
    // A run wider than its cell even so runs on into the next one, as it always did, and keeps
    // its margin from the rule it is aligned to.
    const int weit = passt ? 0 : breite;
    int x = z.left + std::clamp(rand - vorn, 0, std::max(0, z.Width() + weit - (breite - hinten)));
    if (ausrichtung == 1) {
        const int rechts = z.right - breite;
        x = rechts - std::clamp(rand - hinten, 0, std::max(0, rechts + weit + vorn - z.left));
    } else if (ausrichtung == 2)
        x = z.left + (z.Width() - breite) / 2;
    for (size_t i = 0; i + 1 < stuecke.size(); i += 2) {
        const int breite = symbolbreite(stuecke[i].c_str());
        symbolSchreiben(x, ys, stuecke[i].c_str());
        dc.SelectObject(index);
        x += breite;
        dc.TextOut(x, yi, stuecke[i + 1].c_str());
        if (i + 2 < stuecke.size()) x += dc.GetTextExtent(stuecke[i + 1].c_str()).cx;
    }
    // The sheets write the cells that follow in this font; a restore of the device context
    // still leads back to the font before its first selection.
    dc.SelectObject(symbol);
}

void Indexzelle(TDatenWindow& w, TDC& dc, std::span<const char* const> teile, int a, int b, int zeile, int spanne,
                int ausrichtung, int fuellen)
{
    if (a < 0 || a >= TDatenWindow::MaxSpalten || b < 0 || b > TDatenWindow::MaxSpalten || zeile < 0 ||
        zeile >= TDatenWindow::MaxZeilen || zeile + spanne < 0 || zeile + spanne > TDatenWindow::MaxZeilen)
        return;
    TRect& z = w.ZelleAn(zeile, a);
    z = TRect(w.SpalteX[a], w.ZeileY[zeile], w.SpalteX[b], w.ZeileY[zeile + spanne]);
    if (!w.AktBlockGezeigt()) return;
    if (fuellen == 1) dc.FillRect(z, TBrush(w.Zellenfarbe));
    Indexlauf(dc, teile, z, ausrichtung);
}

} // namespace

void TDatenWindow::IndexZelleSchreiben(TDC& dc, const char* b1, const char* i1, int a, int b, int zeile, int spanne,
                                       int ausrichtung, int fuellen)
{
    const std::array<const char*, 2> t{b1, i1};
    Indexzelle(*this, dc, t, a, b, zeile, spanne, ausrichtung, fuellen);
}

void TDatenWindow::IndexZelleSchreiben2(TDC& dc, const char* b1, const char* i1, const char* b2, const char* i2, int a,
                                        int b, int zeile, int spanne, int ausrichtung, int fuellen)
{
    const std::array<const char*, 4> t{b1, i1, b2, i2};
    Indexzelle(*this, dc, t, a, b, zeile, spanne, ausrichtung, fuellen);
}

void TDatenWindow::IndexZelleSchreiben4(TDC& dc, const char* b1, const char* i1, const char* b2, const char* i2,
                                        const char* b3, const char* i3, const char* b4, const char* i4, int a, int b,
                                        int zeile, int spanne, int ausrichtung, int fuellen)
{
    const std::array<const char*, 8> t{b1, i1, b2, i2, b3, i3, b4, i4};
    Indexzelle(*this, dc, t, a, b, zeile, spanne, ausrichtung, fuellen);
}

void TDatenWindow::IndexZelleSchreiben7(TDC& dc, const char* b1, const char* i1, const char* b2, const char* i2,
                                        const char* b3, const char* i3, const char* b4, const char* i4,
                                        const char* b5, const char* i5, const char* b6, const char* i6,
                                        const char* b7, const char* i7, int a, int b, int zeile, int spanne,
                                        int ausrichtung, int fuellen)
{
    const std::array<const char*, 14> t{b1, i1, b2, i2, b3, i3, b4, i4, b5, i5, b6, i6, b7, i7};
    Indexzelle(*this, dc, t, a, b, zeile, spanne, ausrichtung, fuellen);
}
