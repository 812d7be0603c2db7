/*
 * Ties three radio buttons to the caller's record and lets OK through only once one of them is
 * checked.
 */
#include "project/TSicherungskopieDialog.h"

#include "programm/EnveloIds.h"

#include "owl/Controls.h"

TSicherungskopieDialog::TSicherungskopieDialog(TWindow* parent, const TResId& resId, TSicherungskopieWahl* wahl)
    : TProjektKleinDialog(parent, resId, 1155)
{
    // The transfer moves raw 16-bit states in the order the buttons are created, so the record
    // must hold no padding.
    static_assert(sizeof(TSicherungskopieWahl) == 6);
    Wahl[0] = new TRadioButton(this, IDC_WIEDERHERSTELLEN);
    Wahl[1] = new TRadioButton(this, IDC_ALS_NEUES_PROJEKT);
    Wahl[2] = new TRadioButton(this, IDC_VERWERFEN);
    SetTransferBuffer(wahl);
}

void TSicherungskopieDialog::CmOk()
{
    for (TRadioButton* r : Wahl)
        if (r->GetCheck() == BF_CHECKED) return TProjektKleinDialog::CmOk();
}
