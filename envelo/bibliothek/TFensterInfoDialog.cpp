/*
 * Fills a sheet with the values of one window type and, if asked to, locks its fields. The
 * constructor ties controls to ids by position, SetupWindow copies the record into them once, and
 * the result of the dialog tells the caller whether to go on to the next type.
 */
#include "bibliothek/TFensterInfoDialog.h"

#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TBibliotheksPolitiken.h"
#include "programm/BibliothekIds.h"

#include "core/Zahltext.h"
#include "programm/Texte.h"

#include "model/TRFenster.h"
#include "owl/Controls.h"
#include "toolbelt/TDoubleValidator.h"

#include <cstdio>

namespace {

constexpr int FiEditIds[11] = {IDC_FI_BEZEICHNUNG, IDC_FI_G, IDC_FI_FUGEN, IDC_FI_U_W, IDC_FI_RAHMENANTEIL,
                               IDC_FI_KOMMENTAR, IDC_FI_HERSTELLER_ERSTE, IDC_FI_HERSTELLER_ERSTE + 1,
                               IDC_FI_HERSTELLER_ERSTE + 2, IDC_FI_HERSTELLER_ERSTE + 3, IDC_FR_HERSTELLER};
// Text limits by position, parallel to FiEditIds.
constexpr int FiGrenzen[11] = {30, 10, 10, 10, 10, 0, 45, 45, 45, 45, 45};
constexpr int FiKlassenIds[3] = {IDC_FI_SCHALLSCHUTZ, IDC_FI_BAUSTOFFKLASSE, IDC_FI_FEUERWIDERSTAND};
constexpr int FiDatenbankIds[4] = {IDC_FI_DIN, IDC_FI_HERSTELLER, IDC_FI_ANWENDER, IDC_BS_ALT};
// The position in these lists is the class number stored in the record: Baustoffklasse 3 shows
// "B1", Feuerwiderstandsklasse 2 shows "G60", and 0 shows "k.A.".
const std::vector<const char*> FiSchallschutz = {"k.A.", "1", "2", "3", "4", "5", "6"};
const std::vector<const char*> FiBaustoffklasse = {"k.A.", "A1", "A2", "B1", "B2", "B3", "AB"};
const std::vector<const char*> FiFeuerwiderstand = {"k.A.", "G30", "G60", "G90", "G120", "G180"};

// Formats with two decimals, so 1.3 gets the digits 1 and 30.
std::string FiZahl(double wert)
{
    char text[32];
    zahltext::Drucken(text, sizeof text, "%3.2lf", wert);
    return text;
}

} // namespace

DEFINE_RESPONSE_TABLE1(TFensterInfoDialog, TDialog)
    EV_COMMAND(IDOK, CmNaechstes),
    EV_COMMAND(IDHELP, CmHelp),
END_RESPONSE_TABLE;

// Keeps only the pointer, so the record must outlive the dialog.
TFensterInfoDialog::TFensterInfoDialog(TWindow* parent, const TResId& resId, TRFenster* fenster, int nurLesen)
    : TDialog(parent, resId), Fenster(fenster), NurLesen(nurLesen)
{
    for (int i = 0; i < 11; ++i) Edits[i] = new TEdit(this, FiEditIds[i], FiGrenzen[i]);
    Edits[1]->SetValidator(new TDoubleValidator(0, 1.0));
    Edits[2]->SetValidator(new TDoubleValidator(0, 9.0));
    Edits[3]->SetValidator(new TDoubleValidator(0, 9.0));
    Edits[4]->SetValidator(new TDoubleValidator(0, 100.0));
    for (int i = 0; i < 3; ++i) Klassen[i] = new TComboBox(this, FiKlassenIds[i]);
    for (int i = 0; i < 4; ++i) Datenbank[i] = new TRadioButton(this, FiDatenbankIds[i]);
}

void TFensterInfoDialog::SetupWindow()
{
    TDialog::SetupWindow();
    const std::vector<const char*>* texte[3] = {&FiSchallschutz, &FiBaustoffklasse, &FiFeuerwiderstand};
    const int16_t index[3] = {Fenster->Schallschutzklasse, Fenster->Baustoffklasse, Fenster->Feuerwiderstandsklasse};
    for (int i = 0; i < 3; ++i) {
        for (const char* t : *texte[i]) Klassen[i]->AddString(t);
        // An index the list does not have shows an empty field.
        Klassen[i]->SetSelIndex(index[i] >= 0 && index[i] < static_cast<int>(texte[i]->size()) ? index[i] : -1);
    }
    Edits[0]->SetText(bibliothek_politik::Feld(Fenster->Bezeichnung).c_str());
    Edits[1]->SetText(FiZahl(Fenster->Verglasung.g).c_str());
    Edits[2]->SetText(std::to_string(Fenster->Fugenklasse).c_str());
    Edits[3]->SetText(FiZahl(Fenster->U_w).c_str());
    Edits[4]->SetText(FiZahl(Fenster->Rahmenanteil).c_str());
    // The five manufacturer lines go to edits 6 to 10; edit 5, the comment, is filled further
    // down.
    for (int i = 0; i < 5; ++i) Edits[6 + i]->SetText(bibliothek_politik::Feld(Fenster->Herstellerzeilen[i]).c_str());
    for (TRadioButton* r : Datenbank) {
        r->SetCheck(BF_UNCHECKED);
        r->EnableWindow(false);
    }
    // Only the button of the record's own library is enabled and checked. A code outside 0 to 3
    // leaves all four disabled and unchecked.
    const int q = Fenster->Schluessel.Datenbank;
    if (q >= 0 && q < 4) {
        Datenbank[q]->EnableWindow(true);
        Datenbank[q]->SetCheck(BF_CHECKED);
    }
    std::string kommentar;
    // The pieces are joined without a separator, so any space or line break has to be in the text
    // itself.
    for (const TTextString* z : Fenster->Beschreibung) kommentar += bibliothek_politik::Feld(z->Text);
    Edits[5]->SetText(kommentar.c_str());
    // Filling the field is not an edit by the user, so the modified flag is cleared.
    Edits[5]->ClearModify();
    if (!NurLesen) return;
    // Locking comes after the filling. Edits become read-only, which still allows selecting and
    // copying, while combo boxes have to be disabled.
    for (TEdit* e : Edits) e->SetReadOnly(true);
    for (TComboBox* c : Klassen) c->EnableWindow(false);
    SetCaption(Text(IDS_FENSTER_INFORMATION).c_str());
}

void TFensterInfoDialog::CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1117); }
