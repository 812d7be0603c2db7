// The mass determination sheet: its title and one table page per run of materials, with the
// summed area, volume and mass of every material in the layers of the placed components. The
// sums are the variant's (TProjekt::Massenermittlung, run when the sheet opens and after every
// recalculation); the pages only read them.

#include "blaetter/TDatenWindow.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/Langtabellen.h"
#include "blaetter/bauphysik/TabellenblaetterIds.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TBaustoffSumme.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace langtabellen;

void TDatenWindow::MassenermittlungTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "MassenermittlungTitelZeichnen";
    const TFont vorher = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Titel]);
    const std::string titel = "\n " + Tabellentext(IDS_TB_MASSEN_TITEL) + "\n";
    // Cuts a long title so that the terminator still fits; Titeltext must hold at least one
    // character.
    const size_t n = std::min(titel.size(), Titeltext.size() - 1);
    std::memcpy(Titeltext.data(), titel.data(), n);
    Titeltext[n] = '\0';
    TitelblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SelectObject(vorher);
}

// Sets up columns and rows on every call, but writes cell texts only when zeichnen is 1 and the
// block is shown. Otherwise TabelleZeichnen gets 0 as its last argument.
void TDatenWindow::MassenermittlungZeichnen(TDC& dc, int zeilen, int ersteZeile, int zeichnen)
{
    AktBlock.Seitenfunktion = "MassenermittlungZeichnen";
    AnzahlSpalten = 4;
    SpaltenLayoutSetzen();
    SpaltenbreitenSetzen(Spaltenlayout[0], 4);
    // Two rows are added for the heading: 10 materials need 12 rows, capped at MaxZeilen.
    AnzahlZeilen = std::clamp(zeilen + 2, 0, MaxZeilen);
    const bool zeigen = zeichnen == 1 && AktBlockGezeigt();
    TabelleZeichnen(dc, AnzahlZeilen, 4, zeigen ? 1 : 0);
    if (zeigen) MassenermittlungTabelleZeichnen(dc, ersteZeile, AnzahlZeilen, 4);
}

void TDatenWindow::MassenermittlungTabelleZeichnen(TDC& dc, int ersteZeile, int zeilen, int spalten)
{
    const TProjekt* v = langtabellen::Variante(*this);
    // Leaves before the font is changed, so there is nothing to restore.
    if (!v) return;
    // The heading arrays have four entries, which bounds the loops below.
    spalten = std::clamp(spalten, 0, 4);
    const TFont vorher = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    const int kopf[4] = {0, 2, 2, 2};
    const std::string zeile0[4] = {"  " + Tabellentext(IDS_TB_BAUSTOFF), Tabellentext(IDS_TB_FLAECHE), Tabellentext(IDS_TB_VOLUMEN),
                                   Tabellentext(IDS_TB_MASSE)};
    // B2 and B3 are the raised 2 and 3 in the Windows Western code page. The blank after each ends
    // the hex escape; a hex digit there would be read as part of it.
    const char* zeile1[4] = {" ", " [ m\xB2 ] ", " [ m\xB3 ] ", " [ kg ] "};
    for (int i = 0; i < spalten; ++i) ZellentextSetzen(i, zeile0[i]);
    TabellenzeileSchreiben(dc, 0, spalten, 1, kopf, 1);
    // The cell texts are reused for every row, so the first heading row must be written out before
    // the units replace it.
    for (int i = 0; i < spalten; ++i) ZellentextSetzen(i, zeile1[i]);
    TabellenzeileSchreiben(dc, 1, spalten, 1, kopf, 1);
    // The fill covered the head's top and left borders.
    dc.MoveTo(SpalteX[0], ZeileY[0]);
    dc.LineTo(SpalteX[static_cast<size_t>(spalten)], ZeileY[0]);
    dc.MoveTo(SpalteX[0], ZeileY[0]);
    // ZeileY[2] is the lower edge of the second heading row, so the left border is redrawn beside
    // the heading only.
    dc.LineTo(SpalteX[0], ZeileY[2]);

    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    const double grenze = Grenze(*this);
    const auto menge = [&](double x) { return bauphysik::NachRegel(x, grenze, "%3.2lf", " ", "  "); };
    const int rumpf[4] = {0, 1, 1, 1};
    // k counts materials and zeile counts table rows. With ersteZeile 20 and zeilen 12, materials
    // 0 to 19 are skipped, 20 to 29 fill rows 2 to 11, and the next one ends the loop.
    int k = 0, zeile = 2;
    for (const TBaustoffSumme& s : v->BaustoffSummen) {
        if (k++ < ersteZeile) continue;
        if (zeile >= zeilen || zeile >= MaxZeilen) break;
        // The length is bounded by the array, so a name that fills it without a terminator is read
        // no further.
        ZellentextSetzen(0, " " + std::string(s.Name, strnlen(s.Name, sizeof s.Name)));
        ZellentextSetzen(1, menge(s.Flaeche));
        ZellentextSetzen(2, menge(s.Volumen));
        ZellentextSetzen(3, menge(s.Masse));
        TabellenzeileSchreiben(dc, zeile++, spalten, 1, rumpf, 0);
    }
    dc.SelectObject(vorher);
}
