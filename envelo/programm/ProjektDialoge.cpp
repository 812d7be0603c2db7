/*
 * Builds the project's small dialogs on a shared base that supplies OK, Cancel and an optional
 * help button. The derived constructors create control objects for the dialog resource and attach
 * the caller's data as transfer buffer. A derived SetupWindow calls the base first, because only
 * then do the control windows exist and hold the data. Handlers that enable controls are also
 * called from SetupWindow, and help requests go to one replaceable function.
 */
#include "programm/ProjektDialoge.h"

#include "programm/ProjektIds.h"

#include "core/ByteImage.h"

#include <cstring>

namespace {

TProjektHilfe& Hilfeaufruf()
{
    static TProjektHilfe aufruf;
    return aufruf;
}

} // namespace

TProjektHilfe SetProjektHilfe(TProjektHilfe hilfe)
{
    TProjektHilfe vorher = std::move(Hilfeaufruf());
    Hilfeaufruf() = std::move(hilfe);
    return vorher;
}

void ProjektHilfe(HWND owner, unsigned long kontext)
{
    if (Hilfeaufruf()) Hilfeaufruf()(owner, kontext);
}

// --- the common part ---

DEFINE_RESPONSE_TABLE1(TProjektKleinDialog, TDialog)
    EV_COMMAND(IDHELP, CmHilfe),
END_RESPONSE_TABLE;

TProjektKleinDialog::TProjektKleinDialog(TWindow* parent, const TResId& resId, unsigned long hilfekontext)
    : TDialog(parent, resId), Hilfekontext(hilfekontext)
{
    Ok = new TGlyphButton(this, IDOK, TGlyphButton::btOk);
    Abbruch = new TGlyphButton(this, IDCANCEL, TGlyphButton::btCancel);
    // Context 0 means no help: the button is not made, and SetupWindow and CmHilfe test for that.
    if (hilfekontext) Hilfe = new TGlyphButton(this, IDHELP, TGlyphButton::btHelp);
}

void TProjektKleinDialog::SetupWindow()
{
    TDialog::SetupWindow();
    Ok->SetGlyph(IDB_ERFUELLT);
    Abbruch->SetGlyph(IDB_NICHT_ERFUELLT);
    if (Hilfe) Hilfe->SetGlyph(IDB_UNBEKANNT);
}

void TProjektKleinDialog::CmHilfe()
{
    if (Hilfekontext) ProjektHilfe(GetHandle(), Hilfekontext);
}

// --- the facade of a placed element ---

TBauteilFassadenZuordnenDialog::TBauteilFassadenZuordnenDialog(TWindow* parent, const TResId& resId,
                                                               TBauteilFassadenZuordnenStruct* daten)
    : TProjektKleinDialog(parent, resId, 1134)
{
    // OWL transfers controls in the order of their construction, so this order must follow that of
    // the struct's members; the same holds for the dialogs below.
    new TEdit(this, IDC_ZUORDNEN_NAME, sizeof daten->Name);
    Fassaden = new TComboBox(this, IDC_ZUORDNEN_FASSADEN);
    SetTransferBuffer(daten);
}

void TBauteilFassadenZuordnenDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    Fassaden->SetFocus();
}

// --- a new construction ---

DEFINE_RESPONSE_TABLE1(TBauteilNeuDialog, TProjektKleinDialog)
    EV_COMMAND(IDC_NEU_SOFORT, CmSofort),
END_RESPONSE_TABLE;

TBauteilNeuDialog::TBauteilNeuDialog(TWindow* parent, const TResId& resId, TBauteilNeuStruct* daten)
    : TProjektKleinDialog(parent, resId, 1135)
{
    new TEdit(this, IDC_NEU_NAME, sizeof daten->Name);
    new TRadioButton(this, IDC_NEU_BAUTEIL);
    new TRadioButton(this, IDC_NEU_FENSTER);
    Sofort = new TCheckBox(this, IDC_NEU_SOFORT);
    Fassaden = new TComboBox(this, IDC_NEU_FASSADEN);
    SetTransferBuffer(daten);
}

void TBauteilNeuDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    // The combo box is filled by the transfer in the base call, so an empty one means there is no
    // facade to assign.
    if (Fassaden->GetCount() == 0) Sofort->EnableWindow(false);
    // Brings the combo box in line with the transferred check mark, as no click has come yet.
    CmSofort();
}

void TBauteilNeuDialog::CmSofort() { Fassaden->EnableWindow(Sofort->GetCheck() == BF_CHECKED); }

// --- the source of constructions from the libraries ---

DEFINE_RESPONSE_TABLE1(TBauteilEinfuegenDialog, TProjektKleinDialog)
    EV_COMMAND(IDC_EINFUEGEN_SOFORT, CmSofort),
END_RESPONSE_TABLE;

TBauteilEinfuegenDialog::TBauteilEinfuegenDialog(TWindow* parent, const TResId& resId, TBauteilEinfuegenStruct* daten)
    : TProjektKleinDialog(parent, resId, 1154)
{
    int i = 0;
    // The order gives the index: Radios[0] to Radios[3] pair with Quellen[0] to Quellen[3] in
    // SetupWindow.
    for (int id : {IDC_EINFUEGEN_BAUTEIL, IDC_EINFUEGEN_FENSTER, IDC_EINFUEGEN_PAUSCHAL_DATENAUFNAHME, IDC_EINFUEGEN_PAUSCHAL_IWU}) Radios[static_cast<size_t>(i++)] = new TRadioButton(this, id);
    Sofort = new TCheckBox(this, IDC_EINFUEGEN_SOFORT);
    Fassaden = new TComboBox(this, IDC_EINFUEGEN_FASSADEN);
    SetTransferBuffer(daten);
}

void TBauteilEinfuegenDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    // Quellen is read while the window is set up, so it has to be filled before then; a false
    // entry disables its source.
    for (size_t i = 0; i < Radios.size(); ++i)
        if (!Quellen[i]) Radios[i]->EnableWindow(false);
    if (Fassaden->GetCount() == 0) Sofort->EnableWindow(false);
    CmSofort();
}

void TBauteilEinfuegenDialog::CmSofort() { Fassaden->EnableWindow(Sofort->GetCheck() == BF_CHECKED); }

// --- the name of a copy ---

TBauteilNameDialog::TBauteilNameDialog(TWindow* parent, const TResId& resId, char* name, const char* prompt)
    : TProjektKleinDialog(parent, resId, 0)
{
    image::SetField(Prompt, prompt ? std::string(prompt) : std::string());
    new TEdit(this, IDC_NAME_EINGABE, 30);
    // The caller's name needs room for 30 characters, zero included, the same size as given to the
    // edit.
    SetTransferBuffer(name, 30);
}

void TBauteilNameDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    // The prompt is kept in Prompt until now, since the text control has no window during
    // construction.
    if (TWindow* text = ChildWithId(IDC_NAME_TEXT)) text->SetCaption(Prompt);
}

// --- the heated air volume ---

DEFINE_RESPONSE_TABLE1(TLuftVolumenDialog, TProjektKleinDialog)
    EV_COMMAND(IDC_LUFTVOLUMEN_BERECHNEN, EingebenAktualisieren),
    EV_COMMAND(IDC_LUFTVOLUMEN_EXPLIZIT, EingebenAktualisieren),
    EV_COMMAND(IDC_LUFTVOLUMEN_EINGEBEN, CmEingeben),
END_RESPONSE_TABLE;

TLuftVolumenDialog::TLuftVolumenDialog(TWindow* parent, const TResId& resId, TLuftVolumenStruct* daten)
    : TProjektKleinDialog(parent, resId, 1632)
{
    Berechnen = new TRadioButton(this, IDC_LUFTVOLUMEN_BERECHNEN);
    Eingeben = new TRadioButton(this, IDC_LUFTVOLUMEN_EXPLIZIT);
    EingebenKnopf = new TGlyphButton(this, IDC_LUFTVOLUMEN_EINGEBEN);
    SetTransferBuffer(daten);
}

void TLuftVolumenDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    EingebenKnopf->SetGlyph(IDB_ERFUELLT);
    EingebenAktualisieren();
}

// Runs at set-up and on a click on either radio button, so the button is enabled only while the
// explicit volume is chosen.
void TLuftVolumenDialog::EingebenAktualisieren() { EingebenKnopf->EnableWindow(Eingeben->GetCheck() == BF_CHECKED); }

// Closes the dialog with a result code of its own, which lets the caller tell this exit from OK
// and Cancel.
void TLuftVolumenDialog::CmEingeben() { CloseWindow(ID_LUFTVOLUMEN_EINGEBEN); }
