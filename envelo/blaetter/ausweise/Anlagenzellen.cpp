// What the plant assessment pages share.

#include "blaetter/ausweise/Anlagenzellen.h"

#include "blaetter/ausweise/AnlagenIds.h"
#include "programm/Texte.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace anlagen {

void Zelle(TDatenWindow& w, TDC& dc, int a, int b, int zeile, int spanne, int ausrichtung, std::string_view text)
{
    w.ZellentextSetzen(a, text);
    w.ZelleSchreibenEinzeilig(dc, a, b, zeile, spanne, ausrichtung, 0);
}

namespace {

// The lines of the text no wider than breite in the font of the device context: broken at its
// spaces, and after a hyphen inside a word too wide for a line; a part still wider keeps a line
// of its own, or with zeichenweise is broken between its characters.
std::vector<std::string> Umbrechen(TDC& dc, std::string_view text, int breite, bool zeichenweise)
{
    const auto passt = [&](const std::string& zeile) { return dc.GetTextExtent(zeile.c_str()).cx <= breite; };
    std::vector<std::string> zeilen;
    std::string zeile;
    size_t i = 0;
    while (i < text.size()) {
        const size_t ende = std::min(text.find(' ', i), text.size());
        const std::string wort(text.substr(i, ende - i));
        i = ende + 1;
        if (wort.empty()) continue;
        const std::string laenger = zeile.empty() ? wort : zeile + " " + wort;
        if (passt(laenger)) {
            zeile = laenger;
            continue;
        }
        if (passt(wort)) {
            zeilen.push_back(zeile);
            zeile = wort;
            continue;
        }
        // The word's parts after each hyphen, on as few lines as they fit.
        std::string trenner = zeile.empty() ? "" : " ";
        for (size_t anfang = 0; anfang < wort.size();) {
            const size_t strich = wort.find('-', anfang);
            const size_t stop = strich == std::string::npos ? wort.size() : strich + 1;
            const std::string teil = wort.substr(anfang, stop - anfang);
            anfang = stop;
            if (zeile.empty() || passt(zeile + trenner + teil)) {
                zeile += trenner + teil;
            } else {
                zeilen.push_back(zeile);
                zeile = teil;
            }
            trenner.clear();
            // Windows-1252: one byte a character.
            while (zeichenweise && zeile.size() > 1 && !passt(zeile)) {
                size_t n = zeile.size() - 1;
                while (n > 1 && !passt(zeile.substr(0, n))) --n;
                zeilen.push_back(zeile.substr(0, n));
                zeile.erase(0, n);
            }
        }
    }
    if (!zeile.empty()) zeilen.push_back(zeile);
    zeilen.erase(std::remove(zeilen.begin(), zeilen.end(), std::string()), zeilen.end());
    return zeilen;
}

} // namespace

void Umbruchzelle(TDatenWindow& w, TDC& dc, int a, int b, int zeile, int spanne, std::string_view text)
{
    if (a < 0 || b <= a || b >= TDatenWindow::MaxSpalten || zeile < 0 || spanne < 1 ||
        zeile + spanne > TDatenWindow::MaxZeilen)
        return;
    w.ZellentextSetzen(a, text);
    // 5 units inside the column rules, 1 inside the row rules: two lines fill a two-row cell.
    TRect& z = w.ZelleAn(zeile, a);
    z = TRect(w.SpalteX[static_cast<size_t>(a)] + 5, w.ZeileY[static_cast<size_t>(zeile)] + 1,
              w.SpalteX[static_cast<size_t>(b)] - 5, w.ZeileY[static_cast<size_t>(zeile + spanne)] - 1);
    if (!w.AktBlockGezeigt()) return;
    const std::string_view zellentext = w.ZellentextVon(a);
    // A text whose lines do not fit the cell in its font takes the next smaller size that fits,
    // down to the smallest legible one.
    const TFont vorher = dc.GetFont();
    LOGFONT schrift = vorher.GetLogFont();
    const int groesse = std::abs(schrift.lfHeight);
    std::vector<std::string> zeilen;
    const auto passt = [&] {
        int breiteste = 0;
        for (const std::string& l : zeilen) breiteste = std::max(breiteste, static_cast<int>(dc.GetTextExtent(l.c_str()).cx));
        return breiteste <= z.Width() && static_cast<int>(zeilen.size()) * dc.GetTextExtent("X").cy <= z.Height();
    };
    bool gefunden = false;
    for (int h = groesse; h >= std::min(groesse, KleinsteZellenschrift) && !gefunden; --h) {
        schrift.lfHeight = h;
        dc.SelectObject(TFont(schrift));
        zeilen = Umbrechen(dc, zellentext, z.Width(), false);
        gefunden = passt();
    }
    // A word wider than the cell even then is broken between its characters.
    if (!gefunden) zeilen = Umbrechen(dc, zellentext, z.Width(), true);
    std::string ausgabe;
    for (const std::string& l : zeilen) ausgabe += (ausgabe.empty() ? "" : "\n") + l;
    dc.DrawText(ausgabe.c_str(), -1, z, DT_LEFT);
    dc.SelectObject(vorher);
}

TFont Zellenschrift(int gewicht)
{
    return TFont("Arial Narrow", 14, 0, 0, 0, gewicht, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0);
}

std::string Zahl(const char* format, double wert) { return QVR_format(format, wert); }

void Waagrecht(TDC& dc, int y, int x1, int x2)
{
    dc.MoveTo(x1, y);
    dc.LineTo(x2, y);
}

void Senkrecht(TDC& dc, int x, int y1, int y2)
{
    dc.MoveTo(x, y1);
    dc.LineTo(x, y2);
}

void Kasten(TDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y1);
    dc.LineTo(x2, y2);
    dc.LineTo(x1, y2);
    dc.LineTo(x1, y1);
}

std::vector<int> Folgeseiten(const std::vector<std::string>& teile)
{
    std::vector<int> seiten;
    for (size_t k = 2; k <= 18 && k < teile.size() && !teile[k].empty(); k += 2) seiten.push_back(static_cast<int>(k));
    return seiten;
}

std::string Traegername(int code)
{
    if (code < 0 || code > static_cast<int>(IDS_AB_TRAEGER_LETZTER - IDS_AB_TRAEGER_ERSTER)) return {};
    return Text(IDS_AB_TRAEGER_ERSTER + static_cast<UINT>(code));
}

std::string Traegerkurzname(int code)
{
    // Codes beyond the table pick no other text of the string table.
    if (code < -1 || code > static_cast<int>(IDS_AB_TRAEGER_KURZ_SONSTIGE - IDS_AB_TRAEGER_KURZ_ERSTER) - 1) return {};
    return Text(IDS_AB_TRAEGER_KURZ_ERSTER + static_cast<UINT>(code + 1));
}

} // namespace anlagen
