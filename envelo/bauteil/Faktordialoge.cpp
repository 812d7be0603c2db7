/*
 * Formats and reads number edits, converts between a U-value and a thermal resistance, and runs
 * three small dialogs on transfer records that the caller supplies. The constructors create the
 * controls in the order of the record's fields, because the OWL transfer walks both in step. In
 * TLambdaDialog each change of one edit runs a handler that reads it with EditWert, converts it
 * with RAusU or UAusR and writes the other edit through EditZahl. UFolgen and RFolgen keep such a
 * write from being answered by the other handler.
 */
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
    // The text is a copy, so it can be changed in place: with a decimal comma "0,25" becomes
    // "0.25" before the number is read.
    const char dezimal = GetSPRINTFDecimalCharacter();
    if (dezimal != '.') std::replace(text.begin(), text.end(), dezimal, '.');
    return zahltext::FuehrendeZahl(text.c_str());
}

double RAusU(double u, double rsi, double rse)
{
    // The division needs a U above 0. With rsi 0.13 and rse 0.04, u = 0.5 gives 2 - 0.17 = 1.83,
    // while u = 8 gives 0.125 - 0.17, which is negative and comes back as 0.
    if (u <= 0) return 9.99;
    const double r = 1.0 / u - rsi - rse;
    return r < 0 ? 0.0 : r;
}

double UAusR(double r, double rsi, double rse)
{
    // The inverse of RAusU as long as that did not cut off at 0: 1.83 + 0.17 = 2 gives 0.5 again,
    // but the 0 returned for u = 8 gives 1 / 0.17 = 5.882.
    const double t = r + rsi + rse;
    return t > 0 ? 1.0 / t : 9.99;
}

// --- Delta H_T,FH ---

THTFHDialog::THTFHDialog(TWindow* parent, const TResId& resId, THTFHTransfer* daten)
    : TProjektKleinDialog(parent, resId, 1172)
{
    DeltaHT = new TEdit(this, IDC_HTFH_DELTA_HT, 32);
    DeltaHT->SetValidator(new TDoubleValidator(0, 9999));
    SetTransferBuffer(daten);
}

// --- F_x ---

DEFINE_RESPONSE_TABLE1(TF_xDialog, TProjektKleinDialog)
EV_COMMAND(IDC_FX_EIGEN, CmEigeneEingabe), END_RESPONSE_TABLE;

TF_xDialog::TF_xDialog(TWindow* parent, const TResId& resId, TF_xTransfer* daten)
    : TProjektKleinDialog(parent, resId, 1174)
{
    // Check box, value, comment: the order and the lengths 32 and 99 are those of TF_xTransfer and
    // have to change together with it.
    Eigen = new TCheckBox(this, IDC_FX_EIGEN);
    F_x = new TEdit(this, IDC_FX_WERT, 32);
    F_x->SetValidator(new TDoubleValidator(0, 1));
    Kommentar = new TEdit(this, IDC_FX_KOMMENTAR, 99);
    SetTransferBuffer(daten);
}

void TF_xDialog::SetupWindow()
{
    // The base set-up goes first, since CmEigeneEingabe reads the state of the check box to decide
    // what is enabled.
    TProjektKleinDialog::SetupWindow();
    CmEigeneEingabe();
}

void TF_xDialog::CmEigeneEingabe()
{
    const bool an = Eigen->GetCheck() == BF_CHECKED;
    for (int id : {IDC_FX_WERT, IDC_FX_KOMMENTAR, IDC_FX_WERT_TEXT, IDC_FX_KOMMENTAR_TEXT})
        if (TWindow* w = ChildWithId(id)) w->EnableWindow(an);
}

// --- U-value or R of a section ---

DEFINE_RESPONSE_TABLE1(TLambdaDialog, TProjektKleinDialog)
EV_COMMAND(IDC_LAMBDA_R_WAHL, CmEingabeart), EV_COMMAND(IDC_LAMBDA_U_WAHL, CmEingabeart), EV_EN_CHANGE(IDC_LAMBDA_U, EvUWertGeaendert),
    EV_EN_CHANGE(IDC_LAMBDA_R, EvRGeaendert), END_RESPONSE_TABLE;

TLambdaDialog::TLambdaDialog(TWindow* parent, const TResId& resId, TLambdaTransfer* daten, double rsi, double rse)
    : TProjektKleinDialog(parent, resId, 1112), Rsi(rsi), Rse(rse)
{
    UWahl = new TRadioButton(this, IDC_LAMBDA_U_WAHL);
    RWahl = new TRadioButton(this, IDC_LAMBDA_R_WAHL);
    U = new TEdit(this, IDC_LAMBDA_U, 32);
    U->SetValidator(new TDoubleValidator(0, 999));
    R = new TEdit(this, IDC_LAMBDA_R, 32);
    R->SetValidator(new TDoubleValidator(0, 999));
    Masse = new TEdit(this, IDC_LAMBDA_MASSE, 32);
    Masse->SetValidator(new TDoubleValidator(0, 99999));
    Kommentar = new TEdit(this, IDC_LAMBDA_KOMMENTAR, 100);
    SetTransferBuffer(daten);
}

void TLambdaDialog::SetupWindow()
{
    // Filling the edits raises their change notifications. With the flags still on, the handlers
    // would overwrite the texts of the record with recomputed ones.
    UFolgen = RFolgen = false;
    TProjektKleinDialog::SetupWindow();
    char text[32];
    QVR_sprintf(text, "%4.3lf", Rsi);
    if (TWindow* w = ChildWithId(IDC_LAMBDA_RSI)) w->SetCaption(text);
    QVR_sprintf(text, "%4.3lf", Rse);
    if (TWindow* w = ChildWithId(IDC_LAMBDA_RSE)) w->SetCaption(text);
    CmEingabeart();
    UFolgen = RFolgen = true;
}

void TLambdaDialog::CmEingabeart()
{
    // Only the U button is asked, so with neither button set R is the writable one.
    const bool u = UWahl->GetCheck() == BF_CHECKED;
    U->SetReadOnly(!u);
    R->SetReadOnly(u);
}

void TLambdaDialog::EvUWertGeaendert()
{
    if (!UFolgen) return;
    const double u = EditWert(U->GetCaption().substr(0, 30));
    // Without this, writing R would run EvRGeaendert, which would rewrite U under the user's
    // cursor: 0.3 typed gives R 3.163, and that would put "0.300" back into U.
    RFolgen = false;
    R->SetText(EditZahl("%4.3lf", RAusU(u, Rsi, Rse)).c_str());
    RFolgen = true;
}

void TLambdaDialog::EvRGeaendert()
{
    if (!RFolgen) return;
    const double r = EditWert(R->GetCaption().substr(0, 30));
    // The same guard in the other direction, so that the R being typed is not replaced by its
    // rounded counterpart.
    UFolgen = false;
    U->SetText(EditZahl("%4.3lf", UAusR(r, Rsi, Rse)).c_str());
    UFolgen = true;
}
