/*
 * Lets the user choose how a layer is to be optimised, passing the choices through the caller's
 * record. Both click handlers read the check state of one radio button, so it does not matter
 * which button of the group was clicked.
 */
#include "bauteil/TBTOptimierungDialog.h"

#include "programm/BauteilIds.h"

#include "owl/Controls.h"
#include "toolbelt/TDoubleValidator.h"

DEFINE_RESPONSE_TABLE1(TBTOptimierungDialog, TProjektKleinDialog)
EV_COMMAND(IDC_OPT_U_WERT, CmOptimierungsziel), EV_COMMAND(IDC_OPT_ECKE, CmOptimierungsziel), EV_COMMAND(IDC_OPT_OBERFLAECHE, CmOptimierungsziel),
    EV_COMMAND(IDC_OPT_OPTIMIEREN, CmUebernehmen), EV_COMMAND(IDC_OPT_SPEICHERN, CmUebernehmen), END_RESPONSE_TABLE;

TBTOptimierungDialog::TBTOptimierungDialog(TWindow* parent, const TResId& resId, TBTOptimierungStruct* daten,
                                           bool speichernMoeglich)
    : TProjektKleinDialog(parent, resId, 1169), SpeichernMoeglich(speichernMoeglich)
{
    Dicke = new TRadioButton(this, IDC_OPT_DICKE);
    Lambda = new TRadioButton(this, IDC_OPT_LAMBDA);
    Schichten = new TComboBox(this, IDC_OPT_SCHICHT);
    UWert = new TRadioButton(this, IDC_OPT_U_WERT);
    Ecke = new TRadioButton(this, IDC_OPT_ECKE);
    Oberflaeche = new TRadioButton(this, IDC_OPT_OBERFLAECHE);
    ZielU = new TEdit(this, IDC_OPT_ZIEL_U, 20);
    ZielU->SetValidator(new TDoubleValidator(0, 10));
    Optimieren = new TRadioButton(this, IDC_OPT_OPTIMIEREN);
    Speichern = new TRadioButton(this, IDC_OPT_SPEICHERN);
    Name = new TEdit(this, IDC_OPT_NAME, 45);
    // The transfer walks the controls in the order they were created above, which is also the
    // order of the fields in TBTOptimierungStruct. A control added or moved needs the same change
    // there, and the edit lengths 20 and 45 must equal the array sizes.
    SetTransferBuffer(daten);
}

void TBTOptimierungDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    // No handler has run yet, so this start state fits a record that arrives with the U-value
    // target and "optimise" chosen.
    Name->EnableWindow(false);
    ZielU->EnableWindow(true);
    if (!SpeichernMoeglich) Speichern->EnableWindow(false);
}

void TBTOptimierungDialog::CmOptimierungsziel() { ZielU->EnableWindow(UWert->GetCheck() == BF_CHECKED); }

void TBTOptimierungDialog::CmUebernehmen() { Name->EnableWindow(Speichern->GetCheck() == BF_CHECKED); }
