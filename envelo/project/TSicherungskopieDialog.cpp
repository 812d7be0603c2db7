#include "project/TSicherungskopieDialog.h"

#include "programm/EnveloIds.h"

#include "owl/Controls.h"

TSicherungskopieDialog::TSicherungskopieDialog(TWindow* parent, const TResId& resId, TSicherungskopieWahl* wahl)
    : TDialog(parent, resId)
{
    static_assert(sizeof(TSicherungskopieWahl) == 6);
    new TRadioButton(this, IDC_WIEDERHERSTELLEN);
    new TRadioButton(this, IDC_ALS_NEUES_PROJEKT);
    new TRadioButton(this, IDC_VERWERFEN);
    SetTransferBuffer(wahl);
}
