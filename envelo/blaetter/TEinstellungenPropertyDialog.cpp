/*
 * Builds the settings sheet with its eight pages and passes the sheet's buttons on to them. The
 * constructor only creates the pages; SeitenHinzufuegen makes them tabs, and the button handlers
 * reach only pages added that way. The handlers save nothing themselves: one marks the pages for a
 * global write, the other makes them reload and show the defaults.
 */
#include "blaetter/TEinstellungenPropertyDialog.h"

#include "blaetter/EinstellungenIds.h"
#include "blaetter/TGrafikEinstellungenDialog.h"
#include "blaetter/TKopfzeileDialog.h"
#include "blaetter/TRahmenDialog.h"
#include "blaetter/TSeiteEinrichtenDialog.h"
#include "blaetter/TTextEinstellungenDialog.h"
#include "blaetter/TUnterlegungDialog.h"
#include "blaetter/TZahlenFormatDialog.h"

#include "programm/TProgrammZustand.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"

#include <QWidget>

namespace {

enum : int { IdAlsStandard = 101, IdStandardeinstellungen = 102 };
constexpr unsigned long HilfeEinstellungen = 1150;

// Gives nullptr for a page of another class, which the loops below skip.
TEinstellungenProperty* Einstellungsseite(TPropertyPage* seite) { return dynamic_cast<TEinstellungenProperty*>(seite); }

} // namespace

// Ties the button numbers to the handlers. IDOK and IDCANCEL have no entry here, so they stay with
// the base class.
DEFINE_RESPONSE_TABLE1(TEinstellungenPropertyDialog, TPropertyDialog)
    EV_COMMAND(IdAlsStandard, CmAlsStandard),
    EV_COMMAND(IdStandardeinstellungen, CmStandardeinstellungen),
    EV_COMMAND(IDHELP, CmHilfe),
END_RESPONSE_TABLE;

TEinstellungenPropertyDialog::TEinstellungenPropertyDialog(TWindow* parent, const TResId& resource, TLogoTransfer* logo,
                                                           TKopfzeileData* kopfzeile, bool keinProjekt,
                                                           TProgrammZustand& zustand, Tab::Style style)
    : TPropertyDialog(parent, resource, style), KeinProjekt(keinProjekt), Zustand(zustand)
{
    // The pages share the project flag and the program state; only the header and logo pages also
    // get a record of the opener, which must outlive their use of it.
    SeiteEinrichten = new TSeiteEinrichtenDialog(IDD_SEITE_EINRICHTEN, keinProjekt, zustand);
    Rahmen = new TRahmenDialog(IDD_RAHMEN, keinProjekt, zustand);
    Kopfzeile = new TKopfzeileDialog(IDD_KOPFZEILE, keinProjekt, zustand, kopfzeile);
    Logo = new TLogoEinstellungenDialog(IDD_LOGO, keinProjekt, zustand, logo);
    Text = new TTextEinstellungenDialog(IDD_TEXT, keinProjekt, zustand);
    Unterlegung = new TUnterlegungDialog(IDD_UNTERLEGUNG, keinProjekt, zustand);
    Grafik = new TGrafikEinstellungenDialog(IDD_GRAFIK, keinProjekt, zustand);
    Zahlenformat = new TZahlenFormatDialog(IDD_ZAHLENFORMAT, keinProjekt, zustand);
    AlsStandard = new TButton(this, IdAlsStandard);
    Standardeinstellungen = new TButton(this, IdStandardeinstellungen);
    // These pointers are not kept, because a child window registers with its parent, which deletes
    // it.
    new TButton(this, IDOK);
    new TButton(this, IDCANCEL);
    new TButton(this, IDHELP);
}

TEinstellungenPropertyDialog::~TEinstellungenPropertyDialog() = default;

void TEinstellungenPropertyDialog::SeitenHinzufuegen()
{
    // The order of these calls is the tab order. The escape in the third title is the Windows-1252
    // sharp s.
    Add("Seite einrichten", SeiteEinrichten, 1);
    Add("Rahmen", Rahmen, 1);
    Add("Kopf-/Fu\xDFzeile", Kopfzeile, 1);
    Add("Logo", Logo, 1);
    Add("Text", Text, 1);
    Add("Unterlegung", Unterlegung, 1);
    Add("Grafik", Grafik, 1);
    Add("Zahlenformat", Zahlenformat, 1);
}

void TEinstellungenPropertyDialog::AdjustMargin(TRect& tabArea)
{
    TWindow* knopf = AlsStandard;
    // Without both widgets there is no position to measure, and the tab area stays as the caller
    // passed it.
    if ( !knopf->GetWidget() || !GetClientWidget()) return;
    // The button's corner is converted to client coordinates, the ones tabArea uses. A button at y
    // 300 ends the tabs at 290; with buttons on the right, one at x 400 ends them at 392.
    const QPoint ecke = knopf->GetWidget()->mapTo(GetClientWidget(), QPoint(0, 0));
    if (Style & Tab::ButtonsOnRight) tabArea.right = ecke.x() - 8;
    else tabArea.bottom = ecke.y() - 10;
}

void TEinstellungenPropertyDialog::CmAlsStandard()
{
    // Only sets a flag that each page looks at when it checks and saves its files; pressing the
    // button again changes nothing.
    for (int i = 0; i < GetEntryCount(); ++i)
        if (TEinstellungenProperty* s = Einstellungsseite(GetPageRef(i))) s->Global = true;
}

void TEinstellungenPropertyDialog::CmStandardeinstellungen()
{
    // Global is left alone, so loading the defaults does not by itself cause a global write.
    for (int i = 0; i < GetEntryCount(); ++i)
        if (TEinstellungenProperty* s = Einstellungsseite(GetPageRef(i))) s->StandardLesen();
}

void TEinstellungenPropertyDialog::CmHilfe()
{
    WinHelp(Zustand.HilfeDateiPfad, HELP_CONTEXT, HilfeEinstellungen);
}
