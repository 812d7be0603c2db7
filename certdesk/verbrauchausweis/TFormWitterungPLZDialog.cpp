/*
 * Looks a climate factor up by postcode: a click hands the data folder, the period's start and the
 * typed postcode to KlimafaktorPLZ, and its result goes straight on to KlimafaktorZeigen.
 */
#include "certdesk/verbrauchausweis/TFormWitterungPLZDialog.h"

#include "certdesk/verbrauchausweis/Klimafaktoren.h"

#include "owl/FormControls.h"

namespace witterung_plz_dialog {

constexpr int FormWitterungPLZDialog = 7670; // resources/certdesk/witterung.rc

} // namespace witterung_plz_dialog

using namespace witterung_plz_dialog;

TFormWitterungPLZDialog::TFormWitterungPLZDialog(TWindow* parent)
    : TFormKlimafaktorDialog(parent, FormWitterungPLZDialog, "WP",
                             {"UeberschriftPostleitzahl", "UeberschriftKlimafaktor", "UeberschriftZeitraum"})
{
}

TFormWitterungPLZDialog::~TFormWitterungPLZDialog() = default;

void TFormWitterungPLZDialog::BitBtnKlimafaktorClick()
{
    // The postcode is read at the click, so the lookup takes the text standing there then.
    KlimafaktorZeigen(KlimafaktorPLZ(Datenverzeichnis, Beginn(), cxMaskEditPLZ->GetCaption()));
}
