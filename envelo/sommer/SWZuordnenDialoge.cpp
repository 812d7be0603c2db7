/*
 * Builds the controls of both choosers, ties them to the caller's record and puts the focus on the
 * list the user has to choose from first.
 */
#include "sommer/SWZuordnenDialoge.h"

#include "sommer/SommerIds.h"

#include "owl/Controls.h"

TFensterRaumZuordnenDialog::TFensterRaumZuordnenDialog(TWindow* parent, const TResId& resId,
                                                       TFensterRaumZuordnenStruct* daten)
    : TProjektKleinDialog(parent, resId, HILFE_FENSTER_RAUM)
{
    // Creation order must follow the order of the record's fields, because the transfer walks both
    // in step. The size, 30, bounds the name including its terminating zero.
    new TEdit(this, IDC_ZU_FENSTER, sizeof daten->Name);
    Raeume = new TComboBox(this, IDC_ZU_RAEUME);
    SetTransferBuffer(daten);
}

void TFensterRaumZuordnenDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    Raeume->SetFocus();
}

TPFensterRaumZuordnenDialog::TPFensterRaumZuordnenDialog(TWindow* parent, const TResId& resId,
                                                         TPFensterRaumZuordnenStruct* daten)
    : TProjektKleinDialog(parent, resId, HILFE_PFENSTER_RAUM)
{
    Fenster = new TComboBox(this, IDC_ZU_FENSTER);
    new TComboBox(this, IDC_ZU_RAEUME);
    SetTransferBuffer(daten);
}

void TPFensterRaumZuordnenDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    Fenster->SetFocus();
}
