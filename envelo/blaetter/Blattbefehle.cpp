// The commands and input messages of the data-sheet window: the popup menu, and the entries
// whose work comes with the printing, page editing, navigation and component commands.

#include "blaetter/TDatenWindow.h"

#include "blaetter/BlattIds.h"
#include "blaetter/TEinstellungenPropertyDialog.h"
#include "blaetter/TZahlenFormatDialog.h"

#include "programm/Ausgabedruck.h"
#include "programm/OffeneFenster.h"

#include "owl/Menus.h"
#include "owl/Printing.h"
#include "toolbelt/QVRSprintf.h"

namespace {

bool Nummerierbar(int art)
{
    switch (art) {
    case 0: case 1: case 4: case 5: case 6: case 7: case 8: case 9: case 11: case 12: case 13: case 14: case 21:
        return true;
    default: return false;
    }
}

} // namespace

// Printing and the preview run the drawing pass once per page on the program's printer; the
// page shown and the scroll position are put back afterwards.
void TDatenWindow::CmFilePrint()
{
    AusgabeDrucken(*this);
    // The page shown again, and with it the status bar's page.
    Invalidate(true);
}

void TDatenWindow::CmFilePrinterSetup()
{
    if (TPrinter* drucker = AusgabeDrucker()) drucker->PrinterSetup(this);
}

void TDatenWindow::CmFilePrintPreview()
{
    AusgabeVorschau(*this);
    Invalidate(true);
}

void TDatenWindow::CeFilePrint(TCommandEnabler& ce)
{
    TPrinter* drucker = AusgabeDrucker();
    ce.Enable(drucker && drucker->GetSetup().Error == 0);
}

void TDatenWindow::EvSize(UINT, TSize&)
{
    DefaultProcessing();
    Invalidate(true);
}

void TDatenWindow::CeSeiteBearbeiten(TCommandEnabler& ce)
{
    ce.Enable(true);
    ce.SetCheck(Bearbeiten ? TCommandEnabler::Checked : TCommandEnabler::Unchecked);
}
void TDatenWindow::CeSeitennummerierung(TCommandEnabler& ce) { ce.Enable(Nummerierbar(Art)); }
namespace {

// The overview's sort; a change lays the sheet out anew.
void UebersichtSortieren(TDatenWindow& w, int nachHuellflaechen)
{
    if (UebersichtNachHuellflaechen == nachHuellflaechen) return;
    UebersichtNachHuellflaechen = nachHuellflaechen;
    w.BloeckeErfassen();
    w.SeitenUmbrechen();
    w.NeuZeichnen();
}

} // namespace

void TDatenWindow::CmHuellflaechen() { UebersichtSortieren(*this, 1); }
void TDatenWindow::CmBauteilaufbauten() { UebersichtSortieren(*this, 0); }
void TDatenWindow::CeUebersichtSortieren(TCommandEnabler& ce) { ce.Enable(Art == 7); }
void TDatenWindow::CmEinstellungen()
{
    bool bestaetigt = false;
    {
        TLogoTransfer logo = TLogoTransfer::Aus(*LogoGroessen);
        TKopfzeileData kopfzeile = KopfzeilenDaten();
        TEinstellungenPropertyDialog sheet(this, IDD_EINSTELLUNGEN, &logo, &kopfzeile, !Projektblatt(), Zustand);
        sheet.SeitenHinzufuegen();
        if (sheet.Execute() == IDOK) {
            SetSPRINTFCharacters(sheet.Zahlenformat->Tausender, sheet.Zahlenformat->Dezimal);
            // The pages have written their settings; the window reads them all again, the
            // header and footer texts included.
            EinstellungenLesen();
            SeitenUmbrechen();
            NeuZeichnen();
            bestaetigt = true;
        }
    }
    if (!bestaetigt) return;
    // A logo that is switched on but cannot be read is reported now, after the sheet; every
    // sheet lays itself out again with the new settings.
    LogoEinrichten(true);
    ProjektNeuBerechnenMelden(Zustand, 1, 0);
}

