#pragma once
// The page "Grafik": colour and pen of the five curves of the moisture and temperature
// diagrams (INI section "BauteilGrafik"), with a line sample.

#include "blaetter/TEinstellungenProperty.h"

#include "einstellungen/TBtGrafikGroessen.h"

class TColorComboBox;
class TGrafikODButton;
class TLinesComboBox;
class TListBox;

class TGrafikEinstellungenDialog : public TEinstellungenProperty {
public:
    static constexpr int Kurven = 5;

    TGrafikEinstellungenDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand);
    ~TGrafikEinstellungenDialog() override;

    void SetupWindow() override;
    void WerteAnzeigen() override;
    void StandardLesen() override;
    int SaveData() override;

    TBtGrafikGroessen Werte; // the settings object
    // The working colours and pens, in the order of the list: vapour pressure, saturation
    // pressure, winter temperature, summer with light and with dark surface.
    COLORREF Farben[Kurven];
    LOGPEN Stifte[Kurven];
    int Auswahl = 0;

    TListBox* Liste;
    TColorComboBox* Farbwahl;
    TLinesComboBox* Linienwahl;
    TGrafikODButton* Vorschau;

private:
    void KurveZeigen();
    void CmAuswahl();
    void CmFarbe();
    void CmLinie();
    DECLARE_RESPONSE_TABLE(TGrafikEinstellungenDialog);
};
