// The pages of the plant assessment in their order, and the entry of the heating sheet.

#include "blaetter/TDatenWindow.h"

#include "blaetter/ausweise/AnlagenIds.h"
#include "blaetter/ausweise/Anlagenzellen.h"

#include "gdi/GdiObjects.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"

#include <array>

using namespace anlagen;

void TDatenWindow::AnlagenbewertungSeitenAusgeben(TDC& dc, int zeichnen)
{
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::AnlagenbewertungTitelZeichnen);
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::SystembeschreibungZeichnen);
    // Further description pages while the even part that would open them has text.
    for (int k : Folgeseiten(Beschreibungsteile())) {
        Beschreibungsteil = k;
        NeueSeite();
        SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::SystembeschreibungFolgeseiteZeichnen);
    }
    NeueSeite();
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::AnlagenUebersichtZeichnen);

    // One sheet per area; an area the list does not give emits none.
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    if (v->MitTWW)
        for (unsigned i = 0, n = Bereichsanzahl(v->BereicheTWW, v->ModusTWW); i < n; ++i) {
            AktBereichTWW = v->BereicheTWW.At(i);
            if (AktBereichTWW) SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::TrinkwassererwaermungBlattZeichnen);
        }
    if (v->MitLA)
        for (unsigned i = 0, n = Bereichsanzahl(v->BereicheLA, v->ModusLA); i < n; ++i) {
            AktBereichLA = v->BereicheLA.At(i);
            if (AktBereichLA) SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::LueftungBlattZeichnen);
        }
    if (v->MitHA)
        for (unsigned i = 0, n = Bereichsanzahl(v->BereicheHA, v->ModusHA); i < n; ++i) {
            AktBereichHA = v->BereicheHA.At(i);
            if (AktBereichHA) SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::HeizungBlattZeichnen);
        }
}

void TDatenWindow::HeizungBlattZeichnen(TDC& dc, int zeichnen)
{
    // Width factors of columns 1 to 19 [column units]; they add up to 1.00.
    static constexpr std::array<double, 19> Faktoren = {0.09, 0.01, 0.07, 0.07, 0.07, 0.07, 0.02, 0.07, 0.07, 0.07,
                                                        0.07, 0.01, 0.05, 0.05, 0.04, 0.04, 0.05, 0.01, 0.07};
    AnzahlSpalten = 19;
    AnzahlZeilen = 50;
    const double w = (Druckbereich.right - Druckbereich.left) * Tabelleneinheit;
    Spaltenbreite.fill(0.0);
    for (size_t i = 0; i < Faktoren.size(); ++i) Spaltenbreite[i + 1] = Faktoren[i] * w;
    TabelleZeichnen(dc, 50, 19, 0);
    if (zeichnen == 1 && AktBlockGezeigt()) HeizungBlattInhaltZeichnen(dc);
}

// The bodies of the heating and ventilation sheets write their titles; their rows follow.
void TDatenWindow::HeizungBlattInhaltZeichnen(TDC& dc)
{
    if (!AktBereichHA) return;
    const TFont vorher = dc.GetFont();
    dc.SelectObject(Zellenschrift(FW_BOLD));
    anlagen::Zelle(*this, dc, 0, 7, 1, 1, Links, " Heizung ");
    dc.SelectObject(vorher);
}

void TDatenWindow::LueftungBlattInhaltZeichnen(TDC& dc)
{
    if (!AktBereichLA) return;
    const TFont vorher = dc.GetFont();
    dc.SelectObject(Zellenschrift(FW_BOLD));
    anlagen::Zelle(*this, dc, 0, 7, 1, 1, Links, " " + ::Text(IDS_AB_LUEFTUNG));
    dc.SelectObject(vorher);
}
