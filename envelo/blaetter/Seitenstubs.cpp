// Stand-ins of the page functions that other parts of the program draw: each block takes a
// fixed height (the tables one line per row) and shows its name in a frame, so that every
// sheet kind lays out, breaks and prints its pages. A stand-in names its block
// (TBlock::Seitenfunktion) for the page logs.

#include "blaetter/TDatenWindow.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiConstants.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int Tabellenzeile = 19; // [page units]

} // namespace

// --- graphics and tables ---

// --- fixed heights ---

void TDatenWindow::EnergiebedarfsausweisTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "EnergiebedarfsausweisTitelZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Energiebedarfsausweis", 60);
}

void TDatenWindow::AusweisSeite1Zeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisSeite1Zeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Ausweis Seite 1", 1000);
}

void TDatenWindow::AusweisHinweisBedarfswerteZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisBedarfswerteZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis Bedarfswerte", 80);
}

void TDatenWindow::AusweisHinweisSpeicherheizungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisSpeicherheizungZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis Speicherheizung", 80);
}

void TDatenWindow::AusweisHinweisMonolithZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisMonolithZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis monolithische Au\xDF" "enwand", 80);
}

void TDatenWindow::AusweisHinweisAnlagenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisAnlagenZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis Anlagendaten", 80);
}

void TDatenWindow::AusweisHinweisFreiwilligZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisFreiwilligZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis freiwilliger Ausweis", 80);
}

void TDatenWindow::AusweisHinweisAufstellungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisAufstellungZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis Aufstellung", 80);
}

void TDatenWindow::AusweisHinweisAnlassZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisAnlassZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Anlass", 120);
}

void TDatenWindow::AusweisSeite2Zeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisSeite2Zeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Ausweis Seite 2", 1000);
}

void TDatenWindow::AusweisZusatzseiteZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisZusatzseiteZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Ausweis Zusatzseite", 1000);
}

void TDatenWindow::WaermebedarfsausweisTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "WaermebedarfsausweisTitelZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "W\xE4rmebedarfsausweis", 60);
}

void TDatenWindow::WaermebedarfsausweisSeite1Zeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "WaermebedarfsausweisSeite1Zeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "W\xE4rmebedarfsausweis Seite 1", 1000);
}

void TDatenWindow::WaermebedarfsausweisHinweisZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "WaermebedarfsausweisHinweisZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis", 120);
}

void TDatenWindow::AusweisEinzelnachweiseZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisEinzelnachweiseZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Einzelnachweise", 600);
}
