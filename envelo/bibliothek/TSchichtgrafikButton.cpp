/*
 * Draws a hatch sample and translates between hatch codes and list entries. EintragVonCode finds
 * the entry for a stored code, EintragName gives its text, and ODADrawEntire paints the entry held
 * in GrafikIndex.
 */
#include "bibliothek/TSchichtgrafikButton.h"

#include "programm/BibliothekIds.h"
#include "programm/Texte.h"

#include "gdi/TDC.h"
#include "grafik/TBaustoffGrafik.h"
#include "grafik/TBauteilGrafik.h"

int TSchichtgrafikButton::EintragVonCode(int code)
{
    // Code 10 is not in the table and shares entry 5 with code 16. Otherwise the position counts:
    // 17 gives 4, while an unlisted 3 falls through to 12.
    if (code == 10) return 5; // the older masonry code
    for (int e = 0; e < Eintraege; ++e)
        if (Schraffurcode[e] == code) return e;
    return 12;
}

std::string TSchichtgrafikButton::EintragName(int eintrag)
{
    if (eintrag == 10) return ::Text(IDS_SCHRAFFUR_DICHTUNG);
    if (eintrag < 0 || eintrag >= Eintraege) return {};
    // Entry 10 has its own text outside the numbered run, so later entries move down by one: entry
    // 9 uses offset 9, entry 11 offset 10.
    return ::Text(IDS_SCHRAFFUR_ERSTER + (eintrag < 10 ? eintrag : eintrag - 1));
}

void TSchichtgrafikButton::ODADrawEntire(DRAWITEMSTRUCT& d)
{
    if (GrafikIndex < 0 || GrafikIndex >= Eintraege || !d.hDC) return;
    TDC& dc = *d.hDC;
    dc.SetBkMode(TRANSPARENT);
    dc.FillRect(d.rcItem, TBrush(TColor::White));
    constexpr int Seite = 33; // [pixels]
    const TRect feld(d.rcItem.left + 10, d.rcItem.top, d.rcItem.left + 10 + Seite, d.rcItem.top + Seite);
    const int klasse = TBauteilGrafik::SetBaustoffGrafikKlasse(Schraffurcode[GrafikIndex]);
    if (auto s = TBauteilGrafik::NeueSchraffur(klasse, Seite)) {
        s->Groesse = Seite;
        s->SetPosition(feld.left, feld.top, Seite, Seite);
        // Saving and restoring the DC confines the clip region to the hatch.
        dc.SaveDC();
        dc.SelectClipRgn(TRegion(feld));
        s->Draw(dc, feld, nullptr, true);
        dc.RestoreDC(-1);
    }
    if (GrafikIndex != 12) return;
    // "keine Grafik": the empty frame.
    dc.SelectObject(TPen(TColor::Black, 1, PS_SOLID));
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(feld);
    dc.RestoreObjects();
}
