/*
 * Asks for one date and hands it back through the date field, which the caller presets and reads.
 * The constructor wires the buttons to modal results, and the close handler can take an OK back
 * when the entry fails the date check. Help opens the topic of this dialog.
 */
#include "certdesk/dialoge/TFormDatumDialog.h"

#include "certdesk/start/Certdesk.h"
#include "certdesk/start/Eingabepruefung.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "win/Codepage1252.h"

namespace datum_dialog {

constexpr int FormDatumDialog = 7120; // resources/certdesk/dialoge.rc
constexpr unsigned long HilfeKontext = 1609;

} // namespace datum_dialog

using namespace datum_dialog;

TFormDatumDialog::TFormDatumDialog(TWindow* parent) : TForm(parent, FormDatumDialog, &CertdeskModul())
{
    cxDateEdit1 = new TDatePicker(this, TemplateId("cxDateEdit1DD"));
    Name("cxDateEdit1", cxDateEdit1);
    BitBtnOK = new TButton(this, TemplateId("BitBtnOKD"));
    BitBtnAbbrechen = new TButton(this, TemplateId("BitBtnAbbrechenD"));
    BitBtnHilfe = new TButton(this, TemplateId("BitBtnHilfeD"));
    Name("BitBtnHilfe", BitBtnHilfe);
    SetButtonResult(BitBtnOK, mrOk);
    SetButtonResult(BitBtnAbbrechen, mrCancel);
    SetDefaultButton(BitBtnOK);
    SetCancelButton(BitBtnAbbrechen);
    OnClick("BitBtnHilfe", [this](TWindow&) { BitBtnHilfeClick(); });
    // A start that is no date is refused here, never replaced by the proposal: the dialog stays.
    OnClose = [this](TForm&) {
        // Only an OK is checked, so Cancel closes the dialog whatever the field holds.
        if (GetModalResult() == mrOk && !PruefeDatum(*cxDateEdit1, "Beginn")) SetModalResult(mrNone);
    };
}

TFormDatumDialog::~TFormDatumDialog() = default;

void TFormDatumDialog::BitBtnHilfeClick()
{
    // Without a help file path the button does nothing.
    if (HilfeDateiPfad) WinHelp(Cp1252ToUtf8(HilfeDateiPfad), HELP_CONTEXT, HilfeKontext);
}
