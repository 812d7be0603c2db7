#include "bauteil/Faktordialoge.h"

#include "core/Zahltext.h"
#include "owl/Controls.h"
#include "toolbelt/QVRSprintf.h"
#include "toolbelt/TDoubleValidator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

std::string EditZahl(const char* format, double wert)
{
    char text[64];
    zahltext::Drucken(text, sizeof text, format, wert);
    return text;
}

double EditWert(std::string text)
{
    const char dezimal = GetSPRINTFDecimalCharacter();
    if (dezimal != '.') std::replace(text.begin(), text.end(), dezimal, '.');
    return zahltext::FuehrendeZahl(text.c_str());
}

double RAusU(double u, double rsi, double rse)
{
    if (u <= 0) return 9.99;
    const double r = 1.0 / u - rsi - rse;
    return r < 0 ? 0.0 : r;
}

double UAusR(double r, double rsi, double rse)
{
    const double t = r + rsi + rse;
    return t > 0 ? 1.0 / t : 9.99;
}

// --- Delta H_T,FH ---

THTFHDialog::THTFHDialog(TWindow* parent, const TResId& resId, THTFHTransfer* daten)
    : TProjektKleinDialog(parent, resId, 1172)
{
    DeltaHT = new TEdit(this, 102, 32);
    DeltaHT->SetValidator(new TDoubleValidator(0, 9999));
    SetTransferBuffer(daten);
}

// --- F_x ---

DEFINE_RESPONSE_TABLE1(TF_xDialog, TProjektKleinDialog)
EV_COMMAND(105, CmEigeneEingabe), END_RESPONSE_TABLE;

TF_xDialog::TF_xDialog(TWindow* parent, const TResId& resId, TF_xTransfer* daten)
    : TProjektKleinDialog(parent, resId, 1174)
{
    Eigen = new TCheckBox(this, 105);
    F_x = new TEdit(this, 101, 32);
    F_x->SetValidator(new TDoubleValidator(0, 1));
    Kommentar = new TEdit(this, 103, 99);
    SetTransferBuffer(daten);
}

void TF_xDialog::SetupWindow()
{
    TProjektKleinDialog::SetupWindow();
    CmEigeneEingabe();
}

void TF_xDialog::CmEigeneEingabe()
{
    const bool an = Eigen->GetCheck() == BF_CHECKED;
    for (int id : {101, 103, 106, 110})
        if (TWindow* w = ChildWithId(id)) w->EnableWindow(an);
}

// --- U-value or R of a section ---

DEFINE_RESPONSE_TABLE1(TLambdaDialog, TProjektKleinDialog)
EV_COMMAND(104, CmEingabeart), EV_COMMAND(105, CmEingabeart), EV_EN_CHANGE(102, EvUWertGeaendert),
    EV_EN_CHANGE(101, EvRGeaendert), END_RESPONSE_TABLE;

TLambdaDialog::TLambdaDialog(TWindow* parent, const TResId& resId, TLambdaTransfer* daten, double rsi, double rse)
    : TProjektKleinDialog(parent, resId, 1112), Rsi(rsi), Rse(rse)
{
    UWahl = new TRadioButton(this, 105);
    RWahl = new TRadioButton(this, 104);
    U = new TEdit(this, 102, 32);
    U->SetValidator(new TDoubleValidator(0, 999));
    R = new TEdit(this, 101, 32);
    R->SetValidator(new TDoubleValidator(0, 999));
    Masse = new TEdit(this, 116, 32);
    Masse->SetValidator(new TDoubleValidator(0, 99999));
    Kommentar = new TEdit(this, 115, 100);
    SetTransferBuffer(daten);
}

void TLambdaDialog::SetupWindow()
{
    UFolgen = RFolgen = false;
    TProjektKleinDialog::SetupWindow();
    char text[32];
    QVR_sprintf(text, "%4.3lf", Rsi);
    if (TWindow* w = ChildWithId(103)) w->SetCaption(text);
    QVR_sprintf(text, "%4.3lf", Rse);
    if (TWindow* w = ChildWithId(109)) w->SetCaption(text);
    CmEingabeart();
    UFolgen = RFolgen = true;
}

void TLambdaDialog::CmEingabeart()
{
    const bool u = UWahl->GetCheck() == BF_CHECKED;
    U->SetReadOnly(!u);
    R->SetReadOnly(u);
}

void TLambdaDialog::EvUWertGeaendert()
{
    if (!UFolgen) return;
    const double u = EditWert(U->GetCaption().substr(0, 30));
    RFolgen = false;
    R->SetText(EditZahl("%4.3lf", RAusU(u, Rsi, Rse)).c_str());
    RFolgen = true;
}

void TLambdaDialog::EvRGeaendert()
{
    if (!RFolgen) return;
    const double r = EditWert(R->GetCaption().substr(0, 30));
    UFolgen = false;
    U->SetText(EditZahl("%4.3lf", UAusR(r, Rsi, Rse)).c_str());
    UFolgen = true;
}
