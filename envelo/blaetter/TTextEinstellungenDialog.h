#pragma once
// The page "Text": font and colour of each kind of printed text, chosen in the font dialog
// and shown in a preview (INI section "BauteilText"). The symbol fonts and the formula's
// index font follow the fonts they are made from.

#include "blaetter/TEinstellungenProperty.h"

#include "einstellungen/TBtTextGroessen.h"

#include <memory>

class TButton;
class TListBox;
class TTextODButton;

class TTextEinstellungenDialog : public TEinstellungenProperty {
public:
    static constexpr int Eintraege = 12;

    TTextEinstellungenDialog(int resourceId, bool keinProjekt, TProgrammZustand& zustand);
    ~TTextEinstellungenDialog() override;

    void SetupWindow() override;
    void WerteAnzeigen() override;
    void StandardLesen() override;
    int SaveData() override;

    // The font an entry of the list edits.
    static TBtTextGroessen::TSchrift Schrift(int eintrag);

    // The settings object. Its reading keeps a font whose key is missing as it is, so it is
    // made anew before "Standardeinstellungen" reads it.
    std::unique_ptr<TBtTextGroessen> Werte;
    // The working fonts and colours, by font; only the entries' fonts and "Symbol" are used.
    LOGFONT Schriften[TBtTextGroessen::AnzahlSchriften];
    COLORREF Farben[TBtTextGroessen::AnzahlSchriften];
    int Auswahl = 0;

    TListBox* Liste;
    TButton* Schriftart;
    TTextODButton* Vorschau;

private:
    void ArbeitUebernehmen();
    void EintragZeigen();
    void CmAuswahl();
    void CmSchriftart();
    DECLARE_RESPONSE_TABLE(TTextEinstellungenDialog);
};
