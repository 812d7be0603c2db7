#pragma once
// The page "Kopf-/Fußzeile": the three texts of the header and of the footer with their
// placeholders, and the formats of page number, date and project date (INI section
// "Kopf/Fußzeile"). A sheet without a project keeps these settings in "global.ini" too.

#include "blaetter/Kopfzeilentexte.h"
#include "blaetter/TEinstellungenProperty.h"

#include "einstellungen/TBtKopfzeileGroessen.h"

#include <array>
#include <string>

class TCheckBox;
class TComboBox;
class TEdit;
class TRadioButton;

class TKopfzeileDialog : public TEinstellungenProperty {
public:
    // daten: the opening window's record, rewritten on OK (nullptr: none).
    TKopfzeileDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand, TKopfzeileData* daten);
    ~TKopfzeileDialog() override;

    void WerteAnzeigen() override;
    void StandardLesen() override;
    int SaveData() override;

    void CmKopfzeile();
    void CmFusszeile();
    // Check box of placeholder i clicked: inserted into the last field, or its first
    // occurrence removed from each of the three texts.
    void CmPlatzhalter(UINT id);

    // Flag i: placeholder i occurs in one of the three texts (exactly, case-sensitive).
    static std::array<bool, 6> PlatzhalterSuchen(const std::string* texte);
    // The first occurrence of placeholder i removed.
    static void PlatzhalterEntfernen(std::string& text, int i);

    TBtKopfzeileGroessen Werte; // the settings object
    // The working values: header left, centred, right, then the footer's.
    std::array<std::string, 6> Texte;
    int Seitenformat = 0, Datumsformat = 0, Projektdatumformat = 0;
    std::array<bool, 6> KopfFlags{}, FussFlags{};
    bool FusszeileGezeigt = false;
    int LetztesFeld = 0; // 0 left, 1 centred, 2 right

    TRadioButton *Kopfzeile, *Fusszeile;
    std::array<TCheckBox*, 6> Platzhalter;
    TComboBox *Seitenformate, *Datumsformate, *Projektdatumformate;
    std::array<TEdit*, 3> Felder;

private:
    void Zeigen(bool fusszeile);
    void FlagsZeigen();
    std::string* Abschnitt() { return &Texte[FusszeileGezeigt ? 3 : 0]; }
    std::array<bool, 6>& Flags() { return FusszeileGezeigt ? FussFlags : KopfFlags; }
    void TexteLesen();
    void CmTextGeaendert();
    void CmLinks() { LetztesFeld = 0; }
    void CmZentriert() { LetztesFeld = 1; }
    void CmRechts() { LetztesFeld = 2; }
    void CmSeitenformat();
    void CmDatumsformat();
    void CmProjektdatumformat();
    TKopfzeileData* Daten;
    bool Fuellen = false; // the page writes its edits itself
    DECLARE_RESPONSE_TABLE(TKopfzeileDialog);
};
