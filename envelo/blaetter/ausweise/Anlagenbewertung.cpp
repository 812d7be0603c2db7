// The pages of the plant assessment in their order.

#include "blaetter/TDatenWindow.h"

#include "blaetter/ausweise/AnlagenIds.h"
#include "blaetter/ausweise/Anlagenzellen.h"

#include "balance/TAnforderungsErgebnis.h"
#include "gdi/GdiObjects.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"

#include <cmath>

using namespace anlagen;

void TDatenWindow::AnlagenbewertungSeitenAusgeben(TDC& dc, int zeichnen)
{
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::AnlagenbewertungTitelZeichnen);
    // A heating demand not computed (why), an expenditure factor not computed for want of its
    // tables (which, and how to add them) or because the areas do not rate the building (what
    // they lack).
    if (const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
        v && (!AnlagenHeizwaermebedarfText(*v).empty() ||
              (!std::isfinite(v->e_P[v->GueltigerVerfahrensindex()]) &&
               (!FehlendeTabellenText(*v).empty() || !AnlagenmaengelText(*v).empty()))))
        SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::AnlagenbewertungFehlendeTabellenZeichnen);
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
