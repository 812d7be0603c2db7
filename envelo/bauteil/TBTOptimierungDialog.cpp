#include "bauteil/TBTOptimierungDialog.h"

#include "owl/Controls.h"
#include "toolbelt/TDoubleValidator.h"

DEFINE_RESPONSE_TABLE1(TBTOptimierungDialog, TProjektKleinDialog)
EV_COMMAND(104, CmOptimierungsziel), EV_COMMAND(105, CmOptimierungsziel), EV_COMMAND(106, CmOptimierungsziel),
    EV_COMMAND(108, CmUebernehmen), EV_COMMAND(109, CmUebernehmen), END_RESPONSE_TABLE;

TBTOptimierungDialog::TBTOptimierungDialog(TWindow* parent, const TResId& resId, TBTOptimierungStruct* daten,
                                           bool speichernMoeglich)
    : TProjektKleinDialog(parent, resId, 1169), SpeichernMoeglich(speichernMoeglich)
{
    Dicke = new TRadioButton(this, 114);
    Lambda = new TRadioButton(this, 115);
    Schichten = new TComboBox(this, 102);
    UWert = new TRadioButton(this, 104);
    Ecke = new TRadioButton(this, 105);
    Oberflaeche = new TRadioButton(this, 106);
    ZielU = new TEdit(this, 110, 20);
    ZielU->SetValidator(new TDoubleValidator(0, 10));
    Optimieren = new TRadioButton(this, 108);
    Speichern = new TRadioButton(this, 109);
    Name = new TEdit(this, 112, 45);
    SetTransferBuffer(daten);
}

void TBTOptimierungDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    Name->EnableWindow(false);
    ZielU->EnableWindow(true);
    if (!SpeichernMoeglich) Speichern->EnableWindow(false);
}

void TBTOptimierungDialog::CmOptimierungsziel() { ZielU->EnableWindow(UWert->GetCheck() == BF_CHECKED); }

void TBTOptimierungDialog::CmUebernehmen() { Name->EnableWindow(Speichern->GetCheck() == BF_CHECKED); }
