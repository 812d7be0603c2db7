// What the plant assessment pages share.

#include "blaetter/ausweise/Anlagenzellen.h"

#include "blaetter/ausweise/AnlagenIds.h"
#include "blaetter/Einpassen.h"
#include "programm/Texte.h"
#include "toolbelt/QVRSprintf.h"


namespace anlagen {

// ZelleSchreibenEinzeilig is passed only the column, not the text, so the buffer of column a has
// to be filled first. The next cell starting in the same column replaces that text.
void Zelle(TDatenWindow& w, TDC& dc, int a, int b, int zeile, int spanne, int ausrichtung, std::string_view text)
{
    w.ZellentextSetzen(a, text);
    w.ZelleSchreibenEinzeilig(dc, a, b, zeile, spanne, ausrichtung, 0);
}

void Umbruchzelle(TDatenWindow& w, TDC& dc, int a, int b, int zeile, int spanne, std::string_view text)
{
    // Column b and row zeile + spanne index the rule positions below. A cell out of range is
    // dropped before its buffer or rectangle is touched; zeile + spanne may equal MaxZeilen, b
    // must stay below MaxSpalten.
    if (a < 0 || b <= a || b >= TDatenWindow::MaxSpalten || zeile < 0 || spanne < 1 ||
        zeile + spanne > TDatenWindow::MaxZeilen)
        return;
    w.ZellentextSetzen(a, text);
    // 5 units inside the column rules, 1 inside the row rules: two lines fill a two-row cell.
    TRect& z = w.ZelleAn(zeile, a);
    z = TRect(w.SpalteX[static_cast<size_t>(a)] + 5, w.ZeileY[static_cast<size_t>(zeile)] + 1,
              w.SpalteX[static_cast<size_t>(b)] - 5, w.ZeileY[static_cast<size_t>(zeile + spanne)] - 1);
    // Text and rectangle are stored even when the block is not shown; only the drawing is skipped.
    if (w.AktBlockGezeigt()) einpassen::TextEinpassen(dc, w.ZellentextVon(a), z, DT_LEFT, false);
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
    // Only even parts are tested: with 2 and 4 filled and 6 empty the result is {2, 4}, even if 8
    // has text.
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
    // The shift by one maps code -1 to the first text; the highest code let through lands on
    // IDS_AB_TRAEGER_KURZ_SONSTIGE itself.
    return Text(IDS_AB_TRAEGER_KURZ_ERSTER + static_cast<UINT>(code + 1));
}

} // namespace anlagen
