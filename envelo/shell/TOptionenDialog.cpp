/*
 * Lets the user edit the program's options and applies the changes to the running program.
 * CmOptionen loads the stored options into the shared state and notes the three switches; the
 * dialog fills its controls from that state in SetupWindow and writes them back in CanClose.
 * Comparing the noted switches with the new ones then decides which bars change and whether the
 * timer starts or stops.
 */
#include "shell/TOptionenDialog.h"

#include "shell/Optionen.h"
#include "shell/bauphysMDIClient.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "project/ProjektSpeichern.h"
#include "project/TProjektDialog.h"

#include "owl/Controls.h"
#include "programm/Desktop.h"

#include <string>

DEFINE_RESPONSE_TABLE1(TOptionenDialog, TDialog)
    EV_COMMAND(IDHELP, CmHelp),
END_RESPONSE_TABLE;

namespace {

// Makes a spin field that steps by 1 or 5 within the given range. The starting value lasts until
// SetupWindow shows the stored one.
TSpinEdit* Zahlenfeld(TWindow* dialog, int id, int wert, int minimum, int maximum)
{
    auto* s = new TSpinEdit(dialog, id, 3);
    s->SmallStep = 1;
    s->LargeStep = 5;
    s->SetRange(minimum, maximum);
    s->Value = wert;
    return s;
}

// The stored value as it stands, also outside the range (an interval of 0 shows "0" until
// an arrow moves it).
void Zeigen(TSpinEdit* s, int wert)
{
    s->Value = wert;
    s->SetText(std::to_string(wert).c_str());
}

} // namespace

TOptionenDialog::TOptionenDialog(TWindow* parent, TProgrammZustand& zustand, TResId resId)
    : TDialog(parent, resId), Zustand(zustand)
{
    Statuszeile = new TCheckBox(this, IDC_OPT_STATUSZEILE);
    Symbolleiste = new TCheckBox(this, IDC_OPT_SYMBOLLEISTE);
    Intervall = Zahlenfeld(this, IDC_OPT_INTERVALL, 1, 1, 60);
    Auto = new TCheckBox(this, IDC_OPT_AUTO);
    QP = Zahlenfeld(this, IDC_OPT_QP, 2, 1, 3);
    HT = Zahlenfeld(this, IDC_OPT_HT, 2, 2, 4);
    Ok = new TGlyphButton(this, IDOK, TGlyphButton::btOk);
    Abbruch = new TGlyphButton(this, IDCANCEL, TGlyphButton::btCancel);
    Hilfe = new TGlyphButton(this, 9, TGlyphButton::btHelp);
}

void TOptionenDialog::SetupWindow()
{
    // The base class goes first, because the checks and texts set below need the controls' windows
    // to exist.
    TDialog::SetupWindow();
    Statuszeile->SetCheck(Zustand.StatuszeileAnzeigen ? BF_CHECKED : BF_UNCHECKED);
    Symbolleiste->SetCheck(Zustand.SymbolleisteAnzeigen ? BF_CHECKED : BF_UNCHECKED);
    Auto->SetCheck(Zustand.AutoSpeichernEin ? BF_CHECKED : BF_UNCHECKED);
    Zeigen(Intervall, Zustand.AutoSpeichernIntervall);
    Zeigen(QP, Zustand.DezimalstellenQP);
    Zeigen(HT, Zustand.DezimalstellenHT);
}

// Takes the controls into the state and returns true in every case, so no input keeps the dialog
// open from here.
bool TOptionenDialog::CanClose()
{
    Zustand.StatuszeileAnzeigen = Statuszeile->GetCheck() == BF_CHECKED;
    Zustand.SymbolleisteAnzeigen = Symbolleiste->GetCheck() == BF_CHECKED;
    Zustand.AutoSpeichernEin = Auto->GetCheck() == BF_CHECKED;
    Zustand.AutoSpeichernIntervall = Intervall->GetValue();
    Zustand.DezimalstellenQP = QP->GetValue();
    Zustand.DezimalstellenHT = HT->GetValue();
    return true;
}

void TOptionenDialog::CmHelp() { static_cast<void>(WinHelp(GetHandle(), Zustand.HilfeDateiPfad, HELP_CONTEXT, 1109)); }

// The options command of the main client: the dialog starts from the stored options; OK
// stores them, shows or hides the bars that changed and, with a project open, starts or
// stops its automatic save and shows its values with the new decimals.
void bauphysMDIClient::CmOptionen()
{
    OptionenLesen(Zustand);
    // Copied before the dialog runs, because CanClose overwrites the very fields that are compared
    // below.
    const bool statuszeile = Zustand.StatuszeileAnzeigen;
    const bool symbolleiste = Zustand.SymbolleisteAnzeigen;
    const bool automatisch = Zustand.AutoSpeichernEin;
    if (TOptionenDialog(this, Zustand).Execute() != IDOK) return;
    OptionenSchreiben(Zustand);
    if (TWindow* rahmen = GetParentO()) {
        // The message names the bar but not the wanted state, so it is sent only when the setting
        // differs from before.
        if (statuszeile != Zustand.StatuszeileAnzeigen) rahmen->SendMessage(WM_COMMAND, IDW_STATUSZEILE);
        if (symbolleiste != Zustand.SymbolleisteAnzeigen) rahmen->SendMessage(WM_COMMAND, IDW_SYMBOLLEISTE);
    }
    TProjektDialog* d = Zustand.ProjektDialog;
    if (!Zustand.ProjektOffen() || !d) return;
    // The timer always runs with the period Minute, so a new interval alone, say 10 instead of 5,
    // neither stops nor restarts it.
    if (automatisch != Zustand.AutoSpeichernEin) {
        // SetTimer returns 0 when it fails, and the user is told then.
        if (!Zustand.AutoSpeichernEin) d->KillTimer(AutoSpeichernTimer);
        else if (!d->SetTimer(AutoSpeichernTimer, Minute))
            Meldung(GetHandle(), IDS_KEIN_ZEITGEBER, IDS_INFO, MB_OK);
    }
    // Runs after every OK with an open project, since the old decimals were not kept for a
    // comparison.
    d->ProjektdatenAnzeigen();
    ProjektNeuBerechnenMelden(Zustand, 2, 0);
}
