#include "certdesk/dialoge/TFormHeizwertDialog.h"

#include "certdesk/start/Certdesk.h"
#include "certdesk/start/Eingabepruefung.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "win/Codepage1252.h"

namespace heizwert_dialog {

constexpr int FormHeizwertDialog = 7100; // resources/certdesk/dialoge.rc
constexpr UINT ErsteEinheit = 1701, Einheiten = 6; // "kWh" .. "Srm"
constexpr UINT TextLaenge = 20;
constexpr unsigned long HilfeKontext = 1607;

} // namespace heizwert_dialog

using namespace heizwert_dialog;

TFormHeizwertDialog::TFormHeizwertDialog(TWindow* parent) : TForm(parent, FormHeizwertDialog, &CertdeskModul())
{
    // The template's names carry the dialog's suffix; the controls are known by their own names.
    // The carrier's name is shown whole and never read back.
    EditName = new TEdit(this, TemplateId("EditNameHW"), 0);
    CBEinheit = new TComboBox(this, TemplateId("CBEinheitHW"));
    EditHeizwert = new TEdit(this, TemplateId("EditHeizwertHW"), TextLaenge + 1);
    EditPreis = new TEdit(this, TemplateId("EditPreisHW"), TextLaenge + 1);
    ZahlEdit(EditHeizwert);
    ZahlEdit(EditPreis);
    Name("EditName", EditName);
    Name("CBEinheit", CBEinheit);
    Name("EditHeizwert", EditHeizwert);
    Name("EditPreis", EditPreis);
    BitBtnOK = new TButton(this, TemplateId("BitBtnOKH"));
    BitBtnAbbrechen = new TButton(this, TemplateId("BitBtnAbbrechenH"));
    BitBtnHilfe = new TButton(this, TemplateId("BitBtnHilfeH"));
    Name("BitBtnOK", BitBtnOK);
    Name("BitBtnAbbrechen", BitBtnAbbrechen);
    Name("BitBtnHilfe", BitBtnHilfe);
    SetButtonResult(BitBtnOK, mrOk);
    SetButtonResult(BitBtnAbbrechen, mrCancel);
    SetDefaultButton(BitBtnOK);
    SetCancelButton(BitBtnAbbrechen);
    OnClick("BitBtnHilfe", [this](TWindow&) { BitBtnHilfeClick(); });
    OnChange("CBEinheit", [this](TWindow&) { CBEinheitChange(); });
    for (const char* name : {"EditHeizwert", "EditPreis"}) {
        OnChange(name, [this](TWindow& w) { EditOnChange(static_cast<TEdit&>(w)); });
        OnExit(name, [this](TWindow& w) { EditOnExit(static_cast<TEdit&>(w)); });
    }
}

TFormHeizwertDialog::~TFormHeizwertDialog() = default;

void TFormHeizwertDialog::SetupWindow()
{
    TForm::SetupWindow();
    // The units are there as soon as the dialog is, for the caller to choose one.
    CBEinheit->ClearList();
    for (UINT i = 0; i < Einheiten; ++i) CBEinheit->AddString(CertdeskText(ErsteEinheit + i).c_str());
}

void TFormHeizwertDialog::Destroy(int retVal)
{
    // The controls go with the dialog's window: what they show is kept for the caller, however
    // the dialog ends.
    if (IsWindow()) {
        EinheitIndex = CBEinheit->GetSelIndex();
        EinheitText = EinheitIndex >= 0 ? CBEinheit->GetString(EinheitIndex) : "";
        HeizwertText = EditHeizwert->GetCaption();
        PreisText = EditPreis->GetCaption();
    }
    TForm::Destroy(retVal);
}

void TFormHeizwertDialog::CBEinheitChange()
{
    // Energy counted in kWh needs no conversion.
    if (CBEinheit->GetSelIndex() == 0) EditHeizwert->SetCaption("1.00");
}

void TFormHeizwertDialog::EditOnChange(TEdit& edit) { PruefeZahlText(edit); }

void TFormHeizwertDialog::EditOnExit(TEdit& edit)
{
    // Putting the focus back leaves the field the user went to: that one is not checked.
    if (Pruefend) return;
    Pruefend = true;
    const bool heizwert = &edit == EditHeizwert;
    if (!PruefeBereich(edit.GetCaption().c_str(), heizwert ? HeizwertMin : PreisMin, heizwert ? HeizwertMax : PreisMax))
        edit.SetFocus();
    Pruefend = false;
}

void TFormHeizwertDialog::BitBtnHilfeClick()
{
    if (HilfeDateiPfad) WinHelp(Cp1252ToUtf8(HilfeDateiPfad), HELP_CONTEXT, HilfeKontext);
}
