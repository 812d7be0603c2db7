/*
 * Shows one frame record in a dialog and, in mode 0, writes the edited values back and saves them.
 * The check box decides whether U_f,BW is typed or follows from U_f: CmUfbwAusUf switches the
 * controls, and EvUfGeaendert recalculates the value through UfBWAusUf while U_f is typed.
 * ImAufbau holds that recalculation off while SetupWindow fills the edits. CmOk works directly on
 * the caller's record, so the record must outlive the dialog.
 */
#include "bibliothek/TRahmenEingabeDialog.h"

#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TBibliotheksPolitiken.h"
#include "programm/BibliothekIds.h"

#include "core/Zahltext.h"
#include "programm/Texte.h"

#include "core/ByteImage.h"
#include "model/TRahmenDatei.h"
#include "owl/Controls.h"
#include "toolbelt/TDoubleValidator.h"
#include "win/MessageBox.h"
#include "toolbelt/Zahlfeld.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr UINT TextRahmenartErste = 7550, TextRahmenBearbeiten = 8557;

// A stored value with the digits it needs; an edit left as it was shown gives it back bit for bit.
std::string RaZahl(double wert) { return zahlfeld::Text(wert, 2); }

double RaLesen(TEdit* e) { return zahltext::FuehrendeZahl(e->GetCaption().c_str()); }
// The 2 has to agree with the one in RaZahl, because an untouched edit is recognised by the text
// that was shown.
double RaLesen(TEdit* e, double gespeichert) { return zahlfeld::ZurueckAusEdit(e->GetCaption().c_str(), gespeichert, 2); }

} // namespace

// The bounds fall from row to row, so the first one that U_f reaches decides. With 1.7 the rows
// from 4.0 to 2.0 are passed over, 1.6 is reached and the result is 1.8. A new row must keep this
// order.
double UfBWAusUf(double U_f)
{
    // Lower bound of each step (included) and its value.
    static const double stufen[][2] = {{4.0, 7.0}, {3.6, 3.8}, {3.2, 3.4}, {2.8, 3.0}, {2.4, 2.6},
                                       {2.0, 2.2}, {1.6, 1.8}, {1.3, 1.4}, {1.1, 1.2}, {0.9, 1.0}};
    // The small tolerance lets a value that rounding left just under a bound, such as 1.3, still
    // take that step.
    for (const auto& s : stufen)
        if (U_f >= s[0] - 1e-9) return s[1];
    // Whatever lies below 0.9 ends here, zero included.
    return 0.8;
}

DEFINE_RESPONSE_TABLE1(TRahmenEingabeDialog, TDialog)
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDOK, CmOk),
    EV_COMMAND(IDC_RA_AUS_UF, CmUfbwAusUf),
    EV_EN_CHANGE(IDC_RA_UF, EvUfGeaendert),
END_RESPONSE_TABLE;

TRahmenEingabeDialog::TRahmenEingabeDialog(TWindow* parent, const TResId& resId, TRahmen* rahmen, int modus,
                                           TRahmenDatei* bibliothek)
    : TDialog(parent, resId), Rahmen(rahmen), Modus(modus), Bibliothek(bibliothek)
{
    UfBW = new TEdit(this, IDC_RA_UFBW, 10);
    UfBW->SetValidator(new TDoubleValidator(0, 10));
    Uf = new TEdit(this, IDC_RA_UF, 10);
    Uf->SetValidator(new TDoubleValidator(0, 10));
    AusUf = new TCheckBox(this, IDC_RA_AUS_UF);
    Abstandhalter = new TCheckBox(this, IDC_RA_ABSTANDHALTER);
    Rahmenart = new TComboBox(this, IDC_RA_ART);
    for (int i = 0; i < 5; ++i) Hersteller[i] = new TEdit(this, IDC_RA_HERSTELLER_ERSTE + i, 45);
    Beschreibung = new TEdit(this, IDC_RA_BESCHREIBUNG, 499);
}

void TRahmenEingabeDialog::SetupWindow()
{
    // Filling the U_f edit raises a change event. Without this flag EvUfGeaendert would answer it
    // by replacing the U_f,BW just shown with the table value, even where the record holds a typed
    // one.
    ImAufbau = true;
    TDialog::SetupWindow();
    for (int i = 0; i < 3; ++i) Rahmenart->AddString(Text(TextRahmenartErste + i).c_str());
    UfBW->SetText(RaZahl(Rahmen->U_fBW).c_str());
    Uf->SetText(RaZahl(Rahmen->U_f).c_str());
    AusUf->SetCheck(Rahmen->U_fBWausU_f ? BF_CHECKED : BF_UNCHECKED);
    Abstandhalter->SetCheck(Rahmen->Abstandhalter ? BF_CHECKED : BF_UNCHECKED);
    Rahmenart->SetSelIndex(Rahmen->Rahmenart);
    Beschreibung->SetText(bibliothek_politik::Feld(Rahmen->Beschreibungstext).c_str());
    for (int i = 0; i < 5; ++i) Hersteller[i]->SetText(bibliothek_politik::Feld(Rahmen->Herstellerzeilen[i]).c_str());
    if (Modus == 0) {
        SetCaption(Text(TextRahmenBearbeiten).c_str());
    } else {
        for (TEdit* e : {UfBW, Uf, Beschreibung}) e->SetReadOnly(true);
        for (TEdit* e : Hersteller) e->SetReadOnly(true);
        AusUf->EnableWindow(false);
        Abstandhalter->EnableWindow(false);
        Rahmenart->EnableWindow(false);
        SetCaption(Text(IDS_RAHMEN_INFO).c_str());
    }
    // Sets the initial lock and visibility from the check box. ImAufbau is still set, so the
    // recalculation it asks for returns at once and the stored U_f,BW stays on display.
    CmUfbwAusUf();
    ImAufbau = false;
}

void TRahmenEingabeDialog::CmUfbwAusUf()
{
    const bool aus = AusUf->GetCheck() == BF_CHECKED;
    // The mode has to be part of this test: SetupWindow calls here after locking the edits, and
    // with the box unchecked the edit would otherwise be writable again in the read-only dialog.
    UfBW->SetReadOnly(aus || Modus != 0);
    // The U_f edit, its label and its unit appear and vanish together. The casts give the list one
    // element type for the loop.
    for (int id : {static_cast<int>(IDC_RA_UF), static_cast<int>(IDC_RA_UF_TEXT), static_cast<int>(IDC_RA_UF_EINHEIT)})
        if (TWindow* k = ChildWithId(id)) k->ShowWindow(aus ? SW_SHOW : SW_HIDE);
    if (aus) EvUfGeaendert();
}

void TRahmenEingabeDialog::EvUfGeaendert()
{
    if (ImAufbau) return;
    // Runs at each change of the text, so typing 1.7 puts 1.8 into the other edit without leaving
    // the field.
    UfBW->SetText(RaZahl(UfBWAusUf(RaLesen(Uf))).c_str());
}

void TRahmenEingabeDialog::CmOk()
{
    if (Modus == 0) {
        // Taken before the first assignment, since the lines below overwrite the record itself.
        const TRahmen alt(*Rahmen);
        Rahmen->U_fBW = RaLesen(UfBW, Rahmen->U_fBW);
        Rahmen->U_f = RaLesen(Uf, Rahmen->U_f);
        Rahmen->U_fBWausU_f = AusUf->GetCheck() == BF_CHECKED ? 1 : 0;
        Rahmen->Abstandhalter = Abstandhalter->GetCheck() == BF_CHECKED ? 1 : 0;
        Rahmen->Rahmenart = static_cast<int16_t>(Rahmenart->GetSelIndex());
        image::SetField(Rahmen->Beschreibungstext, Beschreibung->GetCaption().substr(0, 498));
        for (int i = 0; i < 5; ++i) image::SetField(Rahmen->Herstellerzeilen[i], Hersteller[i]->GetCaption().substr(0, 44));
        // Has to follow the last field taken from the controls and come before the save, so that
        // the values it sets reach the file too.
        Rahmen->WerteNachEingabeSetzen();
        // Without a library only the record in memory changes. With one, just the file that the
        // record's key names is written.
        if (Bibliothek && Bibliothek->Speichern(Rahmen->Schluessel.Datenbank) != DateiGeschrieben) {
            *Rahmen = alt;
            Meldung(GetHandle(), IDS_AENDERUNGEN_NICHT_GESPEICHERT, IDS_RAHMEN_SPEICHERN, MB_OK | MB_ICONEXCLAMATION);
        }
    }
    // Reached after a failed save as well, so IDOK does not tell the caller that the record
    // changed.
    CloseWindow(IDOK);
}

void TRahmenEingabeDialog::CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1631); }
