/*
 * Runs the common part of a dialog that finds the climate factor of a one-year period. The
 * constructor creates the controls under template names that carry the suffix, wires the buttons
 * and installs the close check; SetupWindow then sets the states that need finished widgets. A
 * derived class supplies the lookup as BitBtnKlimafaktorClick and has KlimafaktorZeigen to show
 * its result. On mrOk the close check either copies the factor text to Uebernommen or holds the
 * dialog open.
 */
#include "certdesk/verbrauchausweis/TFormKlimafaktorDialog.h"

#include "certdesk/start/Certdesk.h"
#include "certdesk/start/Eingabepruefung.h"
#include "certdesk/verbrauchausweis/Klimafaktoren.h"

#include "core/Zahltext.h"
#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "win/Codepage1252.h"

#include <QFont>
#include <QWidget>

namespace klimafaktor_dialog {

constexpr unsigned long HilfeKontext = 1610;
constexpr UINT Faktorlaenge = 127;

} // namespace klimafaktor_dialog

using namespace klimafaktor_dialog;

// The body stands in this source file, so a derived dialog compiled elsewhere needs the explicit
// instantiations below to link.
template <class T> T* TFormKlimafaktorDialog::Mach(const char* name)
{
    // The template is searched with the suffix, but the control is registered under the plain
    // name, so one OnClick or SetHint call serves both dialogs.
    T* c = new T(this, TemplateId(name + Suffix));
    Name(name, c);
    return c;
}

// The kinds the two dialogs make of their own.
template TStatic* TFormKlimafaktorDialog::Mach<TStatic>(const char*);
template TButton* TFormKlimafaktorDialog::Mach<TButton>(const char*);
template TComboBox* TFormKlimafaktorDialog::Mach<TComboBox>(const char*);

TFormKlimafaktorDialog::TFormKlimafaktorDialog(TWindow* parent, int id, const std::string& suffix,
                                               std::vector<std::string> ueberschriften)
    : TForm(parent, id, &CertdeskModul()), Suffix(suffix), Ueberschriften(std::move(ueberschriften))
{
    cxMaskEditPLZ = new TMaskEdit(this, TemplateId("cxMaskEditPLZ" + Suffix), 6);
    Name("cxMaskEditPLZ", cxMaskEditPLZ);
    cxMaskEditPLZ->SetPattern("\\d\\d\\d\\d\\d");
    cxDateEdit1 = Mach<TDatePicker>("cxDateEdit1");
    cxDateEdit2 = Mach<TDatePicker>("cxDateEdit2");
    // OnChange is not assigned yet, so this default start leaves cxDateEdit2 untouched.
    cxDateEdit1->SetDate(2005, 1, 1);
    EditKlimafaktor = new TEdit(this, TemplateId("EditKlimafaktor" + Suffix), Faktorlaenge);
    Name("EditKlimafaktor", EditKlimafaktor);
    ZahlEdit(EditKlimafaktor); // a factor of the files, point or comma, shows the settings' decimal character
    LabelKlimafaktor = Mach<TStatic>("LabelKlimafaktor");
    BitBtnKlimafaktor = Mach<TButton>("BitBtnKlimafaktor");
    BitBtnFertig = Mach<TButton>("BitBtnFertig");
    BitBtnCancel = Mach<TButton>("BitBtnCancel");
    BitBtnHelp = Mach<TButton>("BitBtnHelp");
    SetButtonResult(BitBtnFertig, mrOk);
    SetButtonResult(BitBtnCancel, mrCancel);
    SetDefaultButton(BitBtnFertig);
    SetCancelButton(BitBtnCancel);
    SetHint("BitBtnKlimafaktor", "F\xFCr den Abrechnungszeitraum den zugeh\xF6rigen Klimafaktor finden");
    OnClick("BitBtnKlimafaktor", [this](TWindow&) { BitBtnKlimafaktorClick(); });
    OnClick("BitBtnHelp", [this](TWindow&) { BitBtnHelpClick(); });
    cxDateEdit1->OnChange = [this](TDatePicker&) { cxDateEdit1PropertiesChange(); };
    // A factor that is no number, or none a certificate takes, would count the heating as
    // nothing or many times over: the dialog stays open with the message of the number checks.
    OnClose = [this](TForm& form) {
        // Any other result closes without a check and leaves Uebernommen as it was.
        if (form.GetModalResult() != mrOk) return;
        const std::string text = EditKlimafaktor->GetCaption();
        if (KlimafaktorLesen(text)) {
            Uebernommen = text;
            return;
        }
        // The first argument says whether the text is a number at all, so the message can tell a
        // wrong text from a number out of range.
        EingabefehlerMelden(zahltext::Zahl(text, true).has_value(), KlimafaktorMin, KlimafaktorMax);
        // mrNone takes the confirmation back, which is what keeps the dialog open.
        form.SetModalResult(mrNone);
        EditKlimafaktor->SetFocus();
    };
}

TFormKlimafaktorDialog::~TFormKlimafaktorDialog() = default;

void TFormKlimafaktorDialog::SetupWindow()
{
    TForm::SetupWindow();
    LabelKlimafaktor->ShowWindow(SW_HIDE);
    // The end is derived from the start and therefore closed to the user.
    cxDateEdit2->EnableWindow(false);
    for (const std::string& name : Ueberschriften)
        if (TWindow* w = FindControl(name + Suffix); w && w->GetWidget()) {
            QFont f = w->GetWidget()->font();
            f.setBold(true);
            w->GetWidget()->setFont(f);
        }
}

TDatum TFormKlimafaktorDialog::Beginn() const
{
    uint16_t j = 0, m = 0, t = 0;
    cxDateEdit1->GetDate(j, m, t);
    return {j, m, t};
}

void TFormKlimafaktorDialog::cxDateEdit1PropertiesChange()
{
    // A start of 01.01.2005 has its anniversary on 01.01.2006 and so ends on 31.12.2005.
    const TDatum bis = Vortag(Jahrestag(Beginn(), 1));
    cxDateEdit2->SetDate(static_cast<uint16_t>(bis.Jahr), static_cast<uint16_t>(bis.Monat), static_cast<uint16_t>(bis.Tag));
}

void TFormKlimafaktorDialog::KlimafaktorZeigen(const std::string& text)
{
    EditKlimafaktor->SetCaption(text.c_str());
    LabelKlimafaktor->ShowWindow(text.empty() ? SW_SHOW : SW_HIDE);
}

void TFormKlimafaktorDialog::BitBtnHelpClick()
{
    if (HilfeDateiPfad) WinHelp(Cp1252ToUtf8(HilfeDateiPfad), HELP_CONTEXT, HilfeKontext);
}
