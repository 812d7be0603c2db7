#pragma once
// The drawing steps the certificate pages share: fonts and pens given back when a page
// operation returns, texts formatted into the layout's buffer and drawn only while the layout
// draws the page (or always, where a page says so), lines and frames likewise.

#include "dewpoint/text/TText.h"
#include "gdi/GdiConstants.h"
#include "gdi/TDC.h"
#include "win/Codepage1252.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace wbausweis {

inline TFont Arial(int hoehe, int gewicht = FW_NORMAL) { return TFont("Arial", hoehe, 0, 0, 0, gewicht); }
inline TFont Normal() { return Arial(14); }

// The width of a symbol with its index as TText::Index draws them (Arial 14 and 10).
inline int IndexBreite(TDC& dc, const char* basis, const char* index)
{
    const TFont vorher = dc.GetFont();
    dc.SelectObject(Arial(14));
    const int b = dc.GetTextExtent(basis).cx;
    dc.SelectObject(Arial(10));
    const int i = dc.GetTextExtent(index).cx;
    dc.SelectObject(vorher);
    return b + i;
}
inline TFont Fett() { return Arial(14, FW_BOLD); }

// A literal of the pages (UTF-8 in the source) as the device draws it.
inline std::string W(const char* utf8) { return Utf8ToCp1252(utf8); }

// The font and pen of the device context, given back at the end of a page operation.
class TZeichenstand
{
public:
    explicit TZeichenstand(TDC& dc) : Dc(dc), Schrift(dc.GetFont()), Stift(dc.GetPen()) {}
    ~TZeichenstand()
    {
        Dc.SelectObject(Stift);
        Dc.SelectObject(Schrift);
    }
    TZeichenstand(const TZeichenstand&) = delete;
    TZeichenstand& operator=(const TZeichenstand&) = delete;

private:
    TDC& Dc;
    TFont Schrift;
    TPen Stift;
};

// The text into the layout's buffer (cut to its size).
inline const char* Puffer(TText& t, const std::string& text)
{
    const size_t n = std::min(text.size(), sizeof t.Textpuffer - 1);
    std::memcpy(t.Textpuffer, text.data(), n);
    t.Textpuffer[n] = '\0';
    return t.Textpuffer;
}

inline bool Sichtbar(TText& t)
{
    t.ScrollerPos();
    return t.Zeichnen == 1;
}

// DrawText into r, while the page is drawn / always.
inline void Schreiben(TText& t, TDC& dc, const std::string& text, const TRect& r, unsigned format = 0)
{
    const char* p = Puffer(t, text);
    if (Sichtbar(t)) dc.DrawText(p, -1, r, format);
}
inline void SchreibenImmer(TText& t, TDC& dc, const std::string& text, const TRect& r, unsigned format = 0)
{
    dc.DrawText(Puffer(t, text), -1, r, format);
}
// r's bottom (and right where the text is narrower) set to the text's extent, drawn or not.
inline void Messen(TText& t, TDC& dc, const std::string& text, TRect& r, unsigned format)
{
    dc.DrawText(Puffer(t, text), -1, r, format | DT_CALCRECT);
}
// TextOut at (x, y) while the page is drawn.
inline void Aus(TText& t, TDC& dc, int x, int y, const std::string& text)
{
    const char* p = Puffer(t, text);
    if (Sichtbar(t)) dc.TextOut(x, y, p);
}

inline void LinieImmer(TDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}
inline void Linie(TText& t, TDC& dc, int x1, int y1, int x2, int y2)
{
    if (Sichtbar(t)) LinieImmer(dc, x1, y1, x2, y2);
}
// The four edges of r in the pen selected.
inline void RahmenImmer(TDC& dc, const TRect& r)
{
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.right, r.top);
    dc.LineTo(r.right, r.bottom);
    dc.LineTo(r.left, r.bottom);
    dc.LineTo(r.left, r.top);
}
inline void Rahmen(TText& t, TDC& dc, const TRect& r)
{
    if (Sichtbar(t)) RahmenImmer(dc, r);
}
inline TPen Stift(int breite) { return TPen(TColor::Black, breite); }

// Geometry of the layout: left edge, printable width (real and cut), line gap.
struct TMasse
{
    explicit TMasse(const TText& t)
        : LH(t.Abstand), Wd(t.Seitenbreite), H(t.Seitenhoehe), L(static_cast<int>(t.Seitenbreite * t.RandLinks)),
          D(t.Seitenbreite - t.Seitenbreite * t.RandLinks)
    {
    }
    int LH, Wd, H, L;
    double D;
    int Breite(double anteil) const { return static_cast<int>(D * anteil); }
};

// The largest Arial of the weight, from 14 down to 10 units, in which every line of the text
// (its trailing blanks aside) is no wider than breite, selected; 10 when none is.
inline void SchriftFuer(TDC& dc, const std::string& text, int breite, int gewicht = FW_NORMAL)
{
    for (int h = 14; h >= 10; --h) {
        dc.SelectObject(Arial(h, gewicht));
        bool passt = true;
        for (size_t a = 0; a <= text.size() && passt;) {
            const size_t e = std::min(text.find('\n', a), text.size());
            std::string zeile = text.substr(a, e - a);
            zeile.erase(zeile.find_last_not_of(' ') + 1);
            passt = dc.GetTextExtent(zeile.c_str()).cx <= breite;
            a = e + 1;
        }
        if (passt) return;
    }
}

// A text of the form with fill lines, placed in r as DrawText places it with the format's
// DT_LEFT, DT_CENTER or DT_RIGHT and, on a single line, DT_VCENTER: each run of underscores
// is drawn as a line under the descenders (kept inside r), so that a number written over it
// in the same box stands clear of it, the tail of its comma too, and the pieces between runs
// of underscores or of two and more blanks are drawn one by one where they stood. While the
// page is drawn / always.
inline void MitFuelllinien(TText& t, TDC& dc, const std::string& text, const TRect& r, unsigned format,
                           bool immer = false)
{
    if (!immer && !Sichtbar(t)) return;
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    const int breite = dc.GetTextExtent(text.c_str()).cx;
    int x = format & DT_CENTER ? r.left + (r.Width() - breite) / 2 : format & DT_RIGHT ? r.right - breite : r.left;
    const int oben = (format & DT_SINGLELINE) && (format & DT_VCENTER) ? r.top + (r.Height() - tm.tmHeight) / 2 : r.top;
    // A unit under the descenders, so that a value written on the line keeps its comma's tail.
    const int linie = oben + tm.tmAscent + std::max(2, static_cast<int>(tm.tmDescent) + 1);
    const TPen vorher = dc.GetPen();
    dc.SelectObject(TPen(TColor::Black, 1));
    size_t i = 0;
    while (i < text.size()) {
        size_t j = i;
        const bool fuell = text[i] == '_';
        if (fuell)
            while (j < text.size() && text[j] == '_') ++j;
        else
            while (j < text.size() && text[j] != '_' && !(text[j] == ' ' && j + 1 < text.size() && text[j + 1] == ' ')) ++j;
        if (j == i) // a run of blanks
            while (j < text.size() && text[j] == ' ') ++j;
        const std::string stueck = text.substr(i, j - i);
        const int w = dc.GetTextExtent(stueck.c_str()).cx;
        if (fuell) {
            const int a = std::max(x, static_cast<int>(r.left)), b = std::min(x + w, static_cast<int>(r.right));
            if (b > a) LinieImmer(dc, a, linie, b, linie);
        } else if (stueck.find_first_not_of(' ') != std::string::npos) {
            dc.TextOut(x, oben, stueck.c_str());
        }
        x += w;
        i = j;
    }
    dc.SelectObject(vorher);
}

// A symbol with its index at (x, y) while the page is drawn.
inline void Index(TText& t, TDC& dc, int x, int y, const char* basis, const char* index, int gleich)
{
    if (Sichtbar(t)) t.Index(dc, x, y, basis, index, gleich);
}

} // namespace wbausweis
