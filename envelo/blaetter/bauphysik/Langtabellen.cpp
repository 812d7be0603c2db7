/*
 * Turns text ids into strings for the edition in force and offers the small drawing and cell
 * helpers that the table code builds on. Edition-dependent lookups go through Ausgabetext to
 * Tabellentext, which reads the program's text table. The drawing helpers work on the window's own
 * column positions and pens.
 */
#include "blaetter/bauphysik/Langtabellen.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/TabellenblaetterIds.h"

#include "einstellungen/TZahlenDarstellungGroessen.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include <cstring>

namespace langtabellen {

const TArtnamen& BauteilartNamen()
{
    // Built on the first call and kept until the program ends, so later calls read no texts again.
    static const struct TNamen {
        TArtnamen namen{};
        TNamen()
        {
            for (UINT i = 0; i < 9; ++i) {
                const std::string t = Tabellentext(IDS_TB_BAUTEILART_ERSTER + i);
                // At most size minus one characters are copied into the zeroed array, so a cut
                // name still ends in a null.
                std::strncpy(namen[i], t.c_str(), sizeof namen[i] - 1);
            }
        }
    } tabelle;
    return tabelle.namen;
}

std::string Tabellentext(UINT id) { return bauphysik::Programmtext(id); }

std::string Ausgabetext(const TProjekt& v, UINT id, bool zweiterVersatz)
{
    // Edition code 2 has the texts of the 2002/2004 rules, the others those of 2007; code 1
    // adds the second offset where a text has one.
    UINT versatz = v.EnEVAusgabe == 2 ? 0 : 10000;
    // Id 100 becomes 15100 for code 1, 10100 if zweiterVersatz is false, and stays 100 for code 2.
    if (zweiterVersatz && v.EnEVAusgabe == 1) versatz += 5000;
    const std::string t = Tabellentext(id + versatz);
    return t.empty() ? Tabellentext(id) : t;
}

double Grenze(const TDatenWindow& w)
{
    return w.ZahlenGroessen ? static_cast<double>(w.ZahlenGroessen->ExponentLimit) : 100000.0;
}

void Linie(TDatenWindow& w, TDC& dc, int x1, int y1, int x2, int y2, bool dick)
{
    const TPen vorher = dc.GetPen();
    if (w.Stift[dick ? 1 : 0]) dc.SelectObject(*w.Stift[dick ? 1 : 0]);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectObject(vorher);
}

void Quer(TDatenWindow& w, TDC& dc, int y, int spalten, bool dick)
{
    // A table of 4 columns has 5 edges, so index spalten is the right border.
    Linie(w, dc, w.SpalteX[0], y, w.SpalteX[static_cast<size_t>(spalten)], y, dick);
}

void Uebernehmen(TDatenWindow& w, const TTabellenzeile& z)
{
    for (int i = 0; i < z.Anzahl(); ++i) w.ZellentextSetzen(i, z[i]);
}

TProjekt* Variante(const TDatenWindow& w) { return w.Projekt ? w.Projekt->AktVariante : nullptr; }

} // namespace langtabellen
