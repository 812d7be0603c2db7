/*
 * Shows one glazing record in a dialog's fields and, in mode 0, takes the fields back into the
 * same record on OK. SetupWindow fills the controls and locks them for a mode other than 0; CmOk
 * copies the record, overwrites it from the controls, calls WerteNachEingabeSetzen and has the
 * library write its file. The copy lasts through the save, because reading the numbers and undoing
 * a failed save both need it.
 */
#include "bibliothek/TVerglasungEingabeDialog.h"

#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TBibliotheksPolitiken.h"
#include "programm/BibliothekIds.h"

#include "core/Zahltext.h"
#include "programm/Texte.h"

#include "core/ByteImage.h"
#include "model/TVerglasungDatei.h"
#include "owl/Controls.h"
#include "toolbelt/TDoubleValidator.h"
#include "win/MessageBox.h"
#include "toolbelt/Zahlfeld.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr UINT VeTextArtErste = 7545, VeTextBearbeiten = 8457;
constexpr int VeArten = 5;

// A stored value with the digits it needs; an edit left as it was shown gives it back bit for bit.
std::string VeZahl(double wert) { return zahlfeld::Text(wert, 2); }

// Takes the stored value as well as the text, so that an untouched field can return it. The 2 must
// match the one in VeZahl, which made the text being compared.
double VeLesen(TEdit* e, double gespeichert) { return zahlfeld::ZurueckAusEdit(e->GetCaption().c_str(), gespeichert, 2); }

} // namespace

DEFINE_RESPONSE_TABLE1(TVerglasungEingabeDialog, TDialog)
    EV_COMMAND(IDHELP, CmHelp),
    EV_COMMAND(IDOK, CmOk),
END_RESPONSE_TABLE;

TVerglasungEingabeDialog::TVerglasungEingabeDialog(TWindow* parent, const TResId& resId, TVerglasung* verglasung,
                                                   int modus, TVerglasungDatei* bibliothek)
    : TDialog(parent, resId), Verglasung(verglasung), Modus(modus), Bibliothek(bibliothek)
{
    Ug = new TEdit(this, IDC_VE_UG, 10);
    Ug->SetValidator(new TDoubleValidator(0, 10));
    G = new TEdit(this, IDC_VE_G, 10);
    G->SetValidator(new TDoubleValidator(0, 1));
    Sonderverglasung = new TCheckBox(this, IDC_VE_SONDER);
    Verglasungsart = new TComboBox(this, IDC_VE_ART);
    // The five manufacturer edits need consecutive ids from IDC_RA_HERSTELLER_ERSTE on.
    for (int i = 0; i < 5; ++i) Hersteller[i] = new TEdit(this, IDC_RA_HERSTELLER_ERSTE + i, 45);
    Beschreibung = new TEdit(this, IDC_RA_BESCHREIBUNG, 499);
}

void TVerglasungEingabeDialog::SetupWindow()
{
    TDialog::SetupWindow();
    // The list position is what CmOk stores as Verglasungsart, so the order of the texts 7545 to
    // 7549 is part of the data.
    for (int i = 0; i < VeArten; ++i) Verglasungsart->AddString(Text(VeTextArtErste + i).c_str());
    Ug->SetText(VeZahl(Verglasung->U_g).c_str());
    G->SetText(VeZahl(Verglasung->g).c_str());
    Sonderverglasung->SetCheck(Verglasung->Sonderverglasung ? BF_CHECKED : BF_UNCHECKED);
    // A type outside the list shows an empty field.
    const int art = Verglasung->Verglasungsart;
    Verglasungsart->SetSelIndex(art >= 0 && art < VeArten ? art : -1);
    Beschreibung->SetText(bibliothek_politik::Feld(Verglasung->Beschreibungstext).c_str());
    for (int i = 0; i < 5; ++i)
        Hersteller[i]->SetText(bibliothek_politik::Feld(Verglasung->Herstellerzeilen[i]).c_str());
    if (Modus == 0) {
        SetCaption(Text(VeTextBearbeiten).c_str());
        return;
    }
    // Read-only edits still let the user select and scroll text; the check box and the list have
    // no such state and are disabled instead.
    for (TEdit* e : {Ug, G, Beschreibung}) e->SetReadOnly(true);
    for (TEdit* e : Hersteller) e->SetReadOnly(true);
    Sonderverglasung->EnableWindow(false);
    Verglasungsart->EnableWindow(false);
    SetCaption(Text(IDS_VERGLASUNG_INFO).c_str());
}

void TVerglasungEingabeDialog::CmOk()
{
    if (Modus == 0) {
        // Must come before the first assignment below, since VeLesen needs the old numbers and the
        // rollback the whole old record.
        const TVerglasung alt(*Verglasung);
        Verglasung->U_g = VeLesen(Ug, alt.U_g);
        Verglasung->g = VeLesen(G, alt.g);
        Verglasung->Sonderverglasung = Sonderverglasung->GetCheck() == BF_CHECKED ? 1 : 0;
        Verglasung->Verglasungsart = static_cast<int16_t>(Verglasungsart->GetSelIndex());
        image::SetField(Verglasung->Beschreibungstext, Beschreibung->GetCaption().substr(0, 498));
        for (int i = 0; i < 5; ++i)
            image::SetField(Verglasung->Herstellerzeilen[i], Hersteller[i]->GetCaption().substr(0, 44));
        Verglasung->WerteNachEingabeSetzen();
        // Without a library the changes stay in memory and nothing is saved. Schluessel.Datenbank
        // tells the library which of its files to write.
        if (Bibliothek && Bibliothek->Speichern(Verglasung->Schluessel.Datenbank) != DateiGeschrieben) {
            *Verglasung = alt;
            Meldung(GetHandle(), IDS_AENDERUNGEN_NICHT_GESPEICHERT, IDS_VERGLASUNG_SPEICHERN,
                    MB_OK | MB_ICONEXCLAMATION);
        }
    }
    CloseWindow(IDOK);
}

void TVerglasungEingabeDialog::CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1630); }
