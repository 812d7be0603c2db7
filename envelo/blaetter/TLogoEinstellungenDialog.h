#pragma once
// The page "Logo": whether the company logo is printed, its picture file, on which pages and
// where (INI section "Logo"). A logo switched on whose file is not there keeps the sheet open
// before any page has saved.

#include "blaetter/TEinstellungenProperty.h"

#include "einstellungen/TLogoGroessen.h"

#include <cstdint>

class TButton;
class TCheckBox;
class TEdit;
class TRadioButton;

// What the page hands its opener through the transfer mechanism: the file name, then the
// six buttons in the page's order (1 set, 0 clear).
struct TLogoTransfer {
    char Dateiname[260] = "";
    uint16_t Einbinden = 0;
    uint16_t ErsteSeite = 0;
    uint16_t AlleSeiten = 0;
    uint16_t Links = 0;
    uint16_t Zentriert = 0;
    uint16_t Rechts = 0;

    // The record of the window's logo settings.
    static TLogoTransfer Aus(const TLogoGroessen& logo);
};
static_assert(sizeof(TLogoTransfer) == 272, "the record is the file name and six 16-bit states");

class TLogoEinstellungenDialog : public TEinstellungenProperty {
public:
    // transfer: the opener's record (nullptr: none).
    TLogoEinstellungenDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand, TLogoTransfer* transfer);
    ~TLogoEinstellungenDialog() override;

    void WerteAnzeigen() override;
    void StandardLesen() override;
    // A logo switched on whose file is not there: "Logo-Datei nicht gefunden", refused.
    int CanClosePage() override;
    int SaveData() override;

    TLogoGroessen Werte; // the settings object
    // The working values.
    int32_t Einbinden = 0;
    int32_t Plazierung = 1;
    int32_t Orientierung = 0;

    TEdit* Datei;
    TCheckBox* Einbindung;
    TRadioButton *ErsteSeite, *AlleSeiten, *Links, *Zentriert, *Rechts;
    TButton* Durchsuchen;

private:
    void ArbeitUebernehmen();
    void CmEinbinden();
    void CmDurchsuchen();
    DECLARE_RESPONSE_TABLE(TLogoEinstellungenDialog);
};
