#pragma once
// The page "Unterlegung": the background colours of the four kinds of shaded areas (INI
// section "Unterlegung"), each chosen among the colour box's sixteen.

#include "blaetter/TEinstellungenProperty.h"

#include "einstellungen/TUnterlegungsGroessen.h"

class TColorComboBox;
class TListBox;
class TTextODButton;

class TUnterlegungDialog : public TEinstellungenProperty {
public:
    TUnterlegungDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand);
    ~TUnterlegungDialog() override;

    void WerteAnzeigen() override;
    void StandardLesen() override;
    int SaveData() override;

    TUnterlegungsGroessen Werte; // the settings object
    TColor Farben[4];            // the working colours
    int Auswahl = 0;

    TListBox* Liste;
    TColorComboBox* Farbwahl;
    TTextODButton* Vorschau;

private:
    void Zeigen(const TColor& farbe);
    void CmAuswahl();
    void CmFarbe();
    DECLARE_RESPONSE_TABLE(TUnterlegungDialog);
};
