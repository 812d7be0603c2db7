/*
 * Shows the further data of one window type in edits, lists and radio buttons and stores it again
 * on OK. SetupWindow fills the three class lists and selects their entries, then WerteAnzeigen
 * loads the text lines, the library and the description. WerteUebernehmen is the one method here
 * that writes into the record, and CmOk calls it before closing.
 */
#include "fenster/TFensterHerstellerDialog.h"

#include "programm/FensterIds.h"

#include "programm/Desktop.h"
#include "programm/Texte.h"

#include "model/TRFenster.h"

#include "core/ByteImage.h"
#include "owl/Controls.h"

#include <cstring>
#include <string>

// clang-format off
DEFINE_RESPONSE_TABLE1(TFensterHerstellerDialog, TDialog)
    EV_COMMAND(IDOK, CmOk),
    EV_COMMAND(IDHELP, CmHelp),
END_RESPONSE_TABLE;
// clang-format on

namespace {
constexpr int HerstellerIds[5] = {IDC_FH_HERSTELLER1, IDC_FH_HERSTELLER2, IDC_FH_HERSTELLER3, IDC_FH_HERSTELLER4,
                                  IDC_FH_HERSTELLER5};
// In the order of the library codes 0, 1, 2, then "keine" and "Alt".
constexpr int DatenbankIds[5] = {IDC_FH_DIN, IDC_FH_HERSTELLER, IDC_FH_ANWENDER, IDC_FH_KEINE, IDC_FH_ALT};
constexpr int BeschreibungStueck = 127; // characters of one comment line
} // namespace

TFensterHerstellerDialog::TFensterHerstellerDialog(TWindow* parent, const TResId& resId, TRFenster* fenster)
    : TDialog(parent, resId), Fenster(fenster)
{
    for (int i = 0; i < 5; ++i) Hersteller[i] = new TEdit(this, HerstellerIds[i], 45);
    Beschreibung = new TEdit(this, IDC_FH_BESCHREIBUNG);
    Schallschutz = new TComboBox(this, IDC_FH_SCHALLSCHUTZ);
    Baustoffklasse = new TComboBox(this, IDC_FH_BAUSTOFFKLASSE);
    Feuerwiderstand = new TComboBox(this, IDC_FH_FEUERWIDERSTAND);
    for (int i = 0; i < 5; ++i) Datenbank[i] = new TRadioButton(this, DatenbankIds[i]);
}

void TFensterHerstellerDialog::SetupWindow()
{
    TDialog::SetupWindow();
    ListenFuellen();
    WerteAnzeigen();
    SetCaption(TextMit(IDS_FENSTER_HERSTELLER_TITEL, std::string(Fenster->Name, strnlen(Fenster->Name, 30))).c_str());
}

void TFensterHerstellerDialog::ListenFuellen()
{
    // The position in each list is the class number stored in the record, so entries must not be
    // reordered: a Feuerwiderstandsklasse of 3 selects "G90".
    for (const char* t : {"k.A.", "1", "2", "3", "4", "5", "6"}) Schallschutz->AddString(t);
    for (const char* t : {"k.A.", "A1", "A2", "B1", "B2", "B3", "AB"}) Baustoffklasse->AddString(t);
    for (const char* t : {"k.A.", "G30", "G60", "G90", "G120", "G180"}) Feuerwiderstand->AddString(t);
    // A stored number outside the list falls back to entry 0, "k.A."; with seven entries, 7 or -1
    // does so. OK then stores that 0.
    const auto wahl = [](TComboBox* c, int i) { c->SetSelIndex(i >= 0 && i < c->GetCount() ? i : 0); };
    wahl(Schallschutz, Fenster->Schallschutzklasse);
    wahl(Baustoffklasse, Fenster->Baustoffklasse);
    wahl(Feuerwiderstand, Fenster->Feuerwiderstandsklasse);
}

void TFensterHerstellerDialog::WerteAnzeigen()
{
    for (int i = 0; i < 5; ++i)
        Hersteller[i]->SetText(
            std::string(Fenster->Herstellerzeilen[i], strnlen(Fenster->Herstellerzeilen[i], 45)).c_str());
    // All five buttons are disabled first and just the matching one is enabled again, which leaves
    // the user no other library to pick.
    for (TRadioButton* r : Datenbank) {
        r->SetCheck(BF_UNCHECKED);
        r->EnableWindow(false);
    }
    // Codes 0 to 2 are indexes into Datenbank; any other code, 7 for instance, shows button 3,
    // "keine".
    const int q = Fenster->Schluessel.Datenbank;
    TRadioButton* r = Datenbank[q >= 0 && q <= 2 ? q : 3];
    r->EnableWindow(true);
    r->SetCheck(BF_CHECKED);
    std::string text;
    // The pieces are joined without a separator because WerteUebernehmen cuts the text at a fixed
    // length, also in the middle of a word.
    for (const TTextString* z : Fenster->Beschreibung) text += std::string(z->Text, strnlen(z->Text, sizeof z->Text));
    Beschreibung->SetText(text.c_str());
    // Filling the edit must not count as typing, since WerteUebernehmen rewrites the description
    // only when the edit is marked as modified.
    Beschreibung->ClearModify();
}

void TFensterHerstellerDialog::WerteUebernehmen()
{
    for (int i = 0; i < 5; ++i)
        image::SetField(Fenster->Herstellerzeilen[i], Hersteller[i]->GetCaption().substr(0, 44));
    const auto index = [](TComboBox* c, int16_t& feld) {
        // Without a selection the index is negative and the stored class stays.
        if (c->GetSelIndex() >= 0) feld = static_cast<int16_t>(c->GetSelIndex());
    };
    index(Schallschutz, Fenster->Schallschutzklasse);
    index(Baustoffklasse, Fenster->Baustoffklasse);
    index(Feuerwiderstand, Fenster->Feuerwiderstandsklasse);
    if (!Beschreibung->IsModified()) return;
    // The edit keeps its own wrapping, so the text holds only the line breaks typed.
    const std::string text = Beschreibung->GetCaption();
    // The old pieces go first, or the new ones would be added to them. A text of 300 characters
    // becomes pieces 0, 1 and 2 with 127, 127 and 46 characters; an empty text leaves the list
    // empty.
    Fenster->Beschreibung.Flush();
    int16_t nummer = 0;
    for (size_t p = 0; p < text.size(); p += BeschreibungStueck, ++nummer)
        Fenster->Beschreibung.AddNachGleichen(new TTextString(nummer, text.substr(p, BeschreibungStueck).c_str()));
    Beschreibung->ClearModify();
}

void TFensterHerstellerDialog::CmOk()
{
    WerteUebernehmen();
    CloseWindow(IDOK);
}

void TFensterHerstellerDialog::CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1153); }
