#pragma once
// The page "Rahmen": kind, pen width and colour of the frame around the printable area
// (INI section "Seitenrahmen"), with a frame sample.

#include "blaetter/TEinstellungenProperty.h"

#include "einstellungen/TRahmenGroessen.h"

class TColorComboBox;
class TComboBox;
class TGrafikODButton;
class TSpinEdit;

class TRahmenDialog : public TEinstellungenProperty {
public:
    TRahmenDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand);
    ~TRahmenDialog() override;

    void SetupWindow() override;
    void WerteAnzeigen() override;
    void StandardLesen() override;
    int SaveData() override;

    TRahmenGroessen Werte; // the settings object
    // The working values; the pen width lives in the spin edit.
    int32_t Rahmenart = 0;
    TColor Farbe;

    TComboBox* Arten;
    TSpinEdit* Stiftdicke;
    TColorComboBox* Farbwahl;
    TGrafikODButton* Vorschau;

private:
    void ArbeitUebernehmen();
    void CmArt();
    void CmFarbe();
    void CmStiftdicke();
    DECLARE_RESPONSE_TABLE(TRahmenDialog);
};
