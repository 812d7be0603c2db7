#pragma once
// The base of the pages of the print-layout settings sheet. Each page edits its own copy of
// one settings object and writes it on OK: to the project's INI file, or to "datei.ini" when
// the sheet shows no project, and first to "global.ini" when "Als Standard übernehmen" was
// chosen.

#include "dewpoint/propsheet/TPropertyPage.h"

#include <string>
#include <vector>

class TDoubleSpinEdit;
class TIniEinstellungenGroessen;
class TProgrammZustand;
class TSpinEdit;

class TEinstellungenProperty : public TPropertyPage {
public:
    TEinstellungenProperty(int resourceId, bool keinProjekt, TProgrammZustand& zustand);
    ~TEinstellungenProperty() override;

    // Shows the page's working values in its controls.
    virtual void WerteAnzeigen() = 0;
    // "Standardeinstellungen": the settings object read again from "global.ini", the working
    // values taken from it and shown.
    virtual void StandardLesen() = 0;
    // Writes the settings object where the storage rule says.
    void WerteSpeichern(TIniEinstellungenGroessen& werte);
    // The files WerteSpeichern writes, in that order.
    std::vector<std::string> Zieldateien() const;
    // Refuses when one of the files cannot be written, naming it; asked of every page
    // before any page saves.
    int CanClosePage() override;
    void SetupWindow() override;

    bool Global = false;
    bool KeinProjekt;

protected:
    // The settings object read as a page reads it at construction (global: from "global.ini").
    void Lesen(TIniEinstellungenGroessen& werte, bool global) const;
    // A number the user typed into a spin edit becomes its value when it lies in its range
    // (a decimal comma too); the text stays as typed.
    static void ZahlUebernehmen(TSpinEdit& feld);
    static void ZahlUebernehmen(TDoubleSpinEdit& feld);
    TProgrammZustand& Zustand;
};
