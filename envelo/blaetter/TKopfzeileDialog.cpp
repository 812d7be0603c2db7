/*
 * Edits the header and the footer through one set of three edits that shows one section at a time.
 * Texte holds all six texts, and Abschnitt and Flags pick the half that FusszeileGezeigt names, so
 * TexteLesen has to run before that switch changes, or the header's texts would overwrite the
 * footer's. The check boxes follow the placeholders found in the texts, and a click on a box
 * changes the texts in turn. SaveData hands the working values to the opener's record, if there is
 * one, and to the settings.
 */
#include "blaetter/TKopfzeileDialog.h"

#include "blaetter/EinstellungenIds.h"

#include "programm/TProgrammZustand.h"

#include "model/TGesamtProjekt.h"
#include "owl/Controls.h"

#include <cstring>

namespace {

constexpr size_t TextLaenge = sizeof(TBtKopfzeileGroessen::TextKopfzeileL); // with the closing zero [bytes]
constexpr const char* Seitenformate_[5] = {"Seite 1", "S. 1", "1", "Seite 1 von 10", "Seite 1/10"};
// Index i means the same placeholder here, in TKopfzeileData::Platzhalter, in the check boxes and
// in both flag arrays.
constexpr UINT PlatzhalterIds[6] = {IDC_PLATZHALTER_SEITE,   IDC_PLATZHALTER_DATUM,  IDC_PLATZHALTER_DATEI,
                                    IDC_PLATZHALTER_PROJEKT, IDC_PLATZHALTER_PDATUM, IDC_PLATZHALTER_VARIANTE};

// strnlen stops at the end of the field, so a text that fills it without a closing zero is still
// read within bounds.
std::string Kopfzeilentext(const char* text) { return std::string(text, strnlen(text, TextLaenge)); }

// Clearing the whole field first leaves no rest of a longer old text behind the new one. At most
// TextLaenge - 1 bytes are copied, so the last byte stays the closing zero and a longer text is
// cut.
void Setzen(char* feld, const std::string& text)
{
    std::memset(feld, 0, TextLaenge);
    std::memcpy(feld, text.data(), std::min(text.size(), TextLaenge - 1));
}

// Entry f shows the given day written in format f, so the list index is the format number that is
// stored.
void Formate(TComboBox* liste, const TKalendertag& tag, int index)
{
    liste->ClearList();
    for (int f = 0; f < 5; ++f) liste->AddString(DatumText(f, tag).c_str());
    liste->SetSelIndex(index);
}

} // namespace

DEFINE_RESPONSE_TABLE1(TKopfzeileDialog, TEinstellungenProperty)
    EV_COMMAND(IDC_ZEIGE_KOPFZEILE, CmKopfzeile),
    EV_COMMAND(IDC_ZEIGE_FUSSZEILE, CmFusszeile),
    EV_COMMAND_AND_ID(IDC_PLATZHALTER_SEITE, CmPlatzhalter),
    EV_COMMAND_AND_ID(IDC_PLATZHALTER_DATUM, CmPlatzhalter),
    EV_COMMAND_AND_ID(IDC_PLATZHALTER_DATEI, CmPlatzhalter),
    EV_COMMAND_AND_ID(IDC_PLATZHALTER_PROJEKT, CmPlatzhalter),
    EV_COMMAND_AND_ID(IDC_PLATZHALTER_PDATUM, CmPlatzhalter),
    EV_COMMAND_AND_ID(IDC_PLATZHALTER_VARIANTE, CmPlatzhalter),
    EV_EN_CHANGE(IDC_TEXT_LINKS, CmTextGeaendert),
    EV_EN_CHANGE(IDC_TEXT_ZENTRIERT, CmTextGeaendert),
    EV_EN_CHANGE(IDC_TEXT_RECHTS, CmTextGeaendert),
    EV_EN_SETFOCUS(IDC_TEXT_LINKS, CmLinks),
    EV_EN_SETFOCUS(IDC_TEXT_ZENTRIERT, CmZentriert),
    EV_EN_SETFOCUS(IDC_TEXT_RECHTS, CmRechts),
    EV_CBN_SELCHANGE(IDC_SEITENFORMAT, CmSeitenformat),
    EV_CBN_SELCHANGE(IDC_DATUMSFORMAT, CmDatumsformat),
    EV_CBN_SELCHANGE(IDC_PROJEKTDATUMFORMAT, CmProjektdatumformat),
END_RESPONSE_TABLE;

TKopfzeileDialog::TKopfzeileDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand, TKopfzeileData* daten)
    : TEinstellungenProperty(resourceId, keinProjekt, zustand), Daten(daten)
{
    Kopfzeile = new TRadioButton(this, IDC_ZEIGE_KOPFZEILE);
    Fusszeile = new TRadioButton(this, IDC_ZEIGE_FUSSZEILE);
    for (size_t i = 0; i < 6; ++i) Platzhalter[i] = new TCheckBox(this, static_cast<int>(PlatzhalterIds[i]));
    Seitenformate = new TComboBox(this, IDC_SEITENFORMAT);
    Datumsformate = new TComboBox(this, IDC_DATUMSFORMAT);
    Projektdatumformate = new TComboBox(this, IDC_PROJEKTDATUMFORMAT);
    Felder = {new TEdit(this, IDC_TEXT_LINKS, TextLaenge), new TEdit(this, IDC_TEXT_ZENTRIERT, TextLaenge),
              new TEdit(this, IDC_TEXT_RECHTS, TextLaenge)};
    // Outside a project these settings are everyone's: read from and written to "global.ini".
    Global = keinProjekt;
    Lesen(Werte, keinProjekt);
}

TKopfzeileDialog::~TKopfzeileDialog() = default;

// texte has to point to three consecutive strings, the start of either half of Texte.
std::array<bool, 6> TKopfzeileDialog::PlatzhalterSuchen(const std::string* texte)
{
    std::array<bool, 6> flags{};
    for (size_t i = 0; i < 6; ++i)
        for (int t = 0; t < 3; ++t)
            if (texte[t].find(TKopfzeileData::Platzhalter[i]) != std::string::npos) flags[i] = true;
    return flags;
}

void TKopfzeileDialog::PlatzhalterEntfernen(std::string& text, int i)
{
    const std::string p = TKopfzeileData::Platzhalter[static_cast<size_t>(i)];
    const size_t wo = text.find(p);
    if (wo != std::string::npos) text.erase(wo, p.size());
}

void TKopfzeileDialog::StandardLesen()
{
    Lesen(Werte, true);
    if (GetHandle()) WerteAnzeigen();
}

void TKopfzeileDialog::Zeigen(bool fusszeile)
{
    FusszeileGezeigt = fusszeile;
    Kopfzeile->SetCheck(fusszeile ? BF_UNCHECKED : BF_CHECKED);
    Fusszeile->SetCheck(fusszeile ? BF_CHECKED : BF_UNCHECKED);
    // Setting the first edit can raise EN_CHANGE while the other two still hold the previous
    // section. Without this flag CmTextGeaendert would copy those old texts into the section now
    // selected.
    Fuellen = true;
    for (int t = 0; t < 3; ++t) Felder[static_cast<size_t>(t)]->SetText(Abschnitt()[t].c_str());
    Fuellen = false;
    Flags() = PlatzhalterSuchen(Abschnitt());
}

void TKopfzeileDialog::FlagsZeigen()
{
    for (size_t i = 0; i < 6; ++i) Platzhalter[i]->SetCheck(Flags()[i] ? BF_CHECKED : BF_UNCHECKED);
}

void TKopfzeileDialog::WerteAnzeigen()
{
    const TBtKopfzeileGroessen& w = Werte;
    Texte = {Kopfzeilentext(w.TextKopfzeileL), Kopfzeilentext(w.TextKopfzeileM), Kopfzeilentext(w.TextKopfzeileR),
             Kopfzeilentext(w.TextFusszeileL), Kopfzeilentext(w.TextFusszeileM), Kopfzeilentext(w.TextFusszeileR)};
    Seitenformat = w.Seite;
    Datumsformat = w.Datum;
    Projektdatumformat = w.DateiDatum;

    Seitenformate->ClearList();
    for (const char* f : Seitenformate_) Seitenformate->AddString(f);
    Seitenformate->SetSelIndex(Seitenformat);
    const TKalendertag heute = Heute();
    TKalendertag projektdatum = heute;
    // After a failed call today's date is assigned again, so the list does not depend on what the
    // call left in the variable.
    if (Zustand.ProjektOffen() && !Dateidatum(Zustand.Projekt()->Pfad().string(), projektdatum)) projektdatum = heute;
    Formate(Datumsformate, heute, Datumsformat);
    Formate(Projektdatumformate, projektdatum, Projektdatumformat);

    Zeigen(false);
    if (KeinProjekt) {
        // Stands between Zeigen, which sets the flags from the texts, and FlagsZeigen, which
        // carries them to the check boxes.
        for (size_t i = 2; i < 6; ++i) KopfFlags[i] = false;
        for (size_t i : {2, 3, 4}) Platzhalter[i]->EnableWindow(false);
    }
    FlagsZeigen();
    // Zeigen(false) has searched the header alone, so the footer's three texts, from index 3 on,
    // are searched here.
    FussFlags = PlatzhalterSuchen(&Texte[3]);
    if (KeinProjekt)
        for (size_t i = 2; i < 6; ++i) FussFlags[i] = false;
    // The caret goes behind the left text, at position 12 for 12 characters, so a placeholder
    // clicked first is appended there.
    const int ende = static_cast<int>(Texte[0].size());
    Felder[0]->SetFocus();
    Felder[0]->SetSelection(ende, ende);
    LetztesFeld = 0;
}

void TKopfzeileDialog::TexteLesen()
{
    for (int t = 0; t < 3; ++t) Abschnitt()[t] = Felder[static_cast<size_t>(t)]->GetCaption();
}

void TKopfzeileDialog::CmKopfzeile()
{
    // A click on the section already shown has nothing to switch.
    if (!FusszeileGezeigt) return;
    TexteLesen();
    Zeigen(false);
    FlagsZeigen();
}

void TKopfzeileDialog::CmFusszeile()
{
    if (FusszeileGezeigt) return;
    TexteLesen();
    Zeigen(true);
    FlagsZeigen();
}

void TKopfzeileDialog::CmTextGeaendert()
{
    if (Fuellen) return;
    TexteLesen();
    Flags() = PlatzhalterSuchen(Abschnitt());
    FlagsZeigen();
}

void TKopfzeileDialog::CmPlatzhalter(UINT id)
{
    int i = 0;
    while (i < 6 && PlatzhalterIds[i] != id) ++i;
    if (i == 6) return;
    TEdit* feld = Felder[static_cast<size_t>(LetztesFeld)];
    if (Platzhalter[static_cast<size_t>(i)]->GetCheck() == BF_CHECKED) {
        Flags()[static_cast<size_t>(i)] = true;
        // Texte is not touched here; the edit's change notification brings the new text in through
        // CmTextGeaendert.
        feld->Insert(TKopfzeileData::Platzhalter[static_cast<size_t>(i)]);
        feld->SetFocus();
        return;
    }
    // Setting the text resets an edit's selection, so it is noted before and put back after the
    // texts are rewritten.
    int von = 0, bis = 0;
    feld->GetSelection(von, bis);
    Flags()[static_cast<size_t>(i)] = false;
    TexteLesen();
    std::string* texte = Abschnitt();
    for (int t = 0; t < 3; ++t) PlatzhalterEntfernen(texte[t], i);
    // The copy is needed because SetText can run CmTextGeaendert, whose TexteLesen reads all three
    // edits back into Texte. After the first SetText that would restore the old second and third
    // text, and the loop would write those instead of the shortened ones.
    const std::array<std::string, 3> neu = {texte[0], texte[1], texte[2]};
    for (size_t t = 0; t < 3; ++t) Felder[t]->SetText(neu[t].c_str());
    feld->SetSelection(von, bis);
    feld->SetFocus();
}

void TKopfzeileDialog::CmSeitenformat() { Seitenformat = Seitenformate->GetSelIndex(); }
void TKopfzeileDialog::CmDatumsformat() { Datumsformat = Datumsformate->GetSelIndex(); }
void TKopfzeileDialog::CmProjektdatumformat() { Projektdatumformat = Projektdatumformate->GetSelIndex(); }

int TKopfzeileDialog::SaveData()
{
    if (Daten) {
        Daten->Seitenformat = Seitenformat;
        Daten->Datumsformat = Datumsformat;
        Daten->Projektdatumformat = Projektdatumformat;
        // The edits need not be read again: CmTextGeaendert has kept Texte current, and the
        // section not shown is found only there.
        Daten->Vorlagen = Texte;
    }
    Werte.Seite = Seitenformat;
    Werte.Datum = Datumsformat;
    Werte.DateiDatum = Projektdatumformat;
    char* felder[6] = {Werte.TextKopfzeileL, Werte.TextKopfzeileM, Werte.TextKopfzeileR,
                       Werte.TextFusszeileL, Werte.TextFusszeileM, Werte.TextFusszeileR};
    for (size_t i = 0; i < 6; ++i) Setzen(felder[i], Texte[i]);
    WerteSpeichern(Werte);
    return 1;
}
