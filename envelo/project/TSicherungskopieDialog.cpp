#include "project/TSicherungskopieDialog.h"

#include "owl/Controls.h"

TSicherungskopieDialog::TSicherungskopieDialog(TWindow* parent, const TResId& resId, TSicherungskopieWahl* wahl)
    : TDialog(parent, resId)
{
    static_assert(sizeof(TSicherungskopieWahl) == 6);
    new TRadioButton(this, 101);
    new TRadioButton(this, 102);
    new TRadioButton(this, 103);
    SetTransferBuffer(wahl);
}
