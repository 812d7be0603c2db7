/*
 * Adds the choice of a weather station to the base dialog's postcode, start and factor. The
 * selected list position is passed straight to the lookup as the station index, so the list must
 * keep the order SetupWindow gives it. The postcode button selects a station and then runs the
 * same lookup as the factor button.
 */
#include "certdesk/verbrauchausweis/TFormWitterungDialog.h"

#include "certdesk/verbrauchausweis/Klimafaktoren.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"

namespace witterung_dialog {

constexpr int FormWitterungDialog = 7640; // resources/certdesk/witterung.rc

} // namespace witterung_dialog

using namespace witterung_dialog;

TFormWitterungDialog::TFormWitterungDialog(TWindow* parent)
    : TFormKlimafaktorDialog(parent, FormWitterungDialog, "WD", {"UeberschriftWetterstation", "UeberschriftKlimafaktor"})
{
    CBWetterstation = Mach<TComboBox>("CBWetterstation");
    LabelWetterstation = Mach<TStatic>("LabelWetterstation");
    BitBtnWetterstation = Mach<TButton>("BitBtnWetterstation");
    SetHint("BitBtnWetterstation", "F\xFCr die Postleitzahl die zugeh\xF6rige Wetterstation finden");
    OnClick("BitBtnWetterstation", [this](TWindow&) { BitBtnWetterstationClick(); });
}

TFormWitterungDialog::~TFormWitterungDialog() = default;

void TFormWitterungDialog::SetupWindow()
{
    TFormKlimafaktorDialog::SetupWindow();
    LabelWetterstation->ShowWindow(SW_HIDE);
    // A position in the list is the station's index.
    CBWetterstation->ClearList();
    for (int i = 0; i < Wetterstationen; ++i) CBWetterstation->AddString(WetterstationName(i).c_str());
}

void TFormWitterungDialog::BitBtnWetterstationClick()
{
    // A postcode without a station gives a negative index: nothing is selected, the note label
    // appears and the lookup below ends with an empty text.
    CBWetterstation->SetSelIndex(WetterstationIndex(WetterstationAusPLZ(cxMaskEditPLZ->GetCaption())));
    LabelWetterstation->ShowWindow(CBWetterstation->GetSelIndex() < 0 ? SW_SHOW : SW_HIDE);
    BitBtnKlimafaktorClick();
}

void TFormWitterungDialog::BitBtnKlimafaktorClick()
{
    const int station = CBWetterstation->GetSelIndex();
    // Without a selection an empty text is passed on, so no station index below 0 reaches the
    // lookup.
    KlimafaktorZeigen(station < 0 ? std::string()
                                  : KlimafaktorWetterstation(Datenverzeichnis, Beginn(), static_cast<std::int16_t>(station)));
}
