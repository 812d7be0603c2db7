#include "blaetter/TEinstellungenPropertyDialog.h"

#include "blaetter/EinstellungenIds.h"
#include "blaetter/TSeiteEinrichtenDialog.h"

#include "programm/TProgrammZustand.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"

#include <QWidget>

namespace {

enum : int { IdAlsStandard = 101, IdStandardeinstellungen = 102 };
constexpr unsigned long HilfeEinstellungen = 1150;

TEinstellungenProperty* Einstellungsseite(TPropertyPage* seite) { return dynamic_cast<TEinstellungenProperty*>(seite); }

} // namespace

DEFINE_RESPONSE_TABLE1(TEinstellungenPropertyDialog, TPropertyDialog)
    EV_COMMAND(IdAlsStandard, CmAlsStandard),
    EV_COMMAND(IdStandardeinstellungen, CmStandardeinstellungen),
    EV_COMMAND(IDHELP, CmHilfe),
END_RESPONSE_TABLE;

TEinstellungenPropertyDialog::TEinstellungenPropertyDialog(TWindow* parent, const TResId& resource, bool keinProjekt,
                                                           TProgrammZustand& zustand, Tab::Style style)
    : TPropertyDialog(parent, resource, style), KeinProjekt(keinProjekt), Zustand(zustand)
{
    SeiteEinrichten = new TSeiteEinrichtenDialog(IDD_SEITE_EINRICHTEN, keinProjekt, zustand);
    AlsStandard = new TButton(this, IdAlsStandard);
    Standardeinstellungen = new TButton(this, IdStandardeinstellungen);
    new TButton(this, IDOK);
    new TButton(this, IDCANCEL);
    new TButton(this, IDHELP);
}

TEinstellungenPropertyDialog::~TEinstellungenPropertyDialog() = default;

void TEinstellungenPropertyDialog::SeitenHinzufuegen() { Add("Seite einrichten", SeiteEinrichten, 1); }

void TEinstellungenPropertyDialog::AdjustMargin(TRect& tabArea)
{
    TWindow* knopf = AlsStandard;
    if ( !knopf->GetWidget() || !GetClientWidget()) return;
    const QPoint ecke = knopf->GetWidget()->mapTo(GetClientWidget(), QPoint(0, 0));
    if (Style & Tab::ButtonsOnRight) tabArea.right = ecke.x() - 8;
    else tabArea.bottom = ecke.y() - 10;
}

void TEinstellungenPropertyDialog::CmAlsStandard()
{
    for (int i = 0; i < GetEntryCount(); ++i)
        if (TEinstellungenProperty* s = Einstellungsseite(GetPageRef(i))) s->Global = true;
}

void TEinstellungenPropertyDialog::CmStandardeinstellungen()
{
    for (int i = 0; i < GetEntryCount(); ++i)
        if (TEinstellungenProperty* s = Einstellungsseite(GetPageRef(i))) s->StandardLesen();
}

void TEinstellungenPropertyDialog::CmHilfe()
{
    WinHelp(Zustand.HilfeDateiPfad, HELP_CONTEXT, HilfeEinstellungen);
}
