#pragma once
// The material record dialogs: TBaustoffInfoDialog (7788, a building material),
// TBaustoffSystemInfoDialog (7789, an air layer, ceiling, roller-shutter box, other
// construction or transparent insulation, with R in place of lambda), the further data
// TBaustoffHerstellerDialog (7790: R_w, the two classes, the library) and the group choice
// of a new material TBaustoffGruppeDialog (7791). The first three work on the caller's
// record in mode 0 (edit: OK writes the fields into it) or 1 (view: everything read-only,
// OK writes nothing). They read no file and show no message of their own; a mu minimum
// above the maximum, an empty name or lambda 0 are stored as typed (the chooser warns).

#include "bibliothek/TSchichtgrafikButton.h"
#include "programm/Desktop.h"

#include "owl/TDialog.h"

#include <array>
#include <string>

class TBaustoff;
class TCheckBox;
class TComboBox;
class TComboBoxData;
class TEdit;
class TRadioButton;
class TStatic;

class TBaustoffInfoDialog : public TDialog {
public:
    TBaustoffInfoDialog(TWindow* parent, const TResId& resId, TBaustoff* baustoff, int modus);
    void SetupWindow() override;
    void CmOk() override;
    void CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1115); }
    void CmWeitereDaten();
    void CmLuftschichtdicke();
    void CmLambdaUnbekannt();
    void EvGrafikAuswahl();
    void WerteAnzeigen();
    void WerteUebernehmen();

    TBaustoff* Baustoff;
    int Modus;
    TEdit *Name, *Dichte, *Lambda, *MuMin, *MuMax, *C, *Dicke, *Sd, *Beschreibung;
    std::array<TEdit*, 5> Hersteller;
    TCheckBox *SdAn, *LambdaUnbekannt;
    TComboBox *Untergruppe, *Schraffur;
    TSchichtgrafikButton* Grafik;
    TStatic *SdText, *SdEinheit, *MuMinText, *MuMaxText, *LambdaText, *LambdaEinheit;

private:
    DECLARE_RESPONSE_TABLE(TBaustoffInfoDialog);
};

class TBaustoffSystemInfoDialog : public TDialog {
public:
    TBaustoffSystemInfoDialog(TWindow* parent, const TResId& resId, TBaustoff* baustoff, int modus);
    void SetupWindow() override;
    void CmOk() override;
    void CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1115); }
    void CmWeitereDaten();
    void EvGrafikAuswahl();
    void WerteAnzeigen();
    void WerteUebernehmen();

    TBaustoff* Baustoff;
    int Modus;
    TEdit *Name, *R, *Dicke, *Dichte, *Absorption, *GTi, *Beschreibung;
    std::array<TEdit*, 5> Hersteller;
    TCheckBox* Langwellig;
    TComboBox *Untergruppe, *Schraffur;
    TSchichtgrafikButton* Grafik;
    TStatic *AbsorptionText, *GTiText, *TwdText, *Mm2;

private:
    DECLARE_RESPONSE_TABLE(TBaustoffSystemInfoDialog);
};

class TBaustoffHerstellerDialog : public TDialog {
public:
    TBaustoffHerstellerDialog(TWindow* parent, const TResId& resId, TBaustoff* baustoff, int modus);
    void SetupWindow() override;
    void CmOk() override;
    void CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1115); }

    TBaustoff* Baustoff;
    int Modus;
    TEdit* Rw;
    TComboBox *Baustoffklasse, *Feuerwiderstand;
    std::array<TRadioButton*, 4> Bibliothek;

private:
    DECLARE_RESPONSE_TABLE(TBaustoffHerstellerDialog);
};

// The caller fills the transfer record with the names of groups 1 to 13 and reads the
// chosen index back after OK.
class TBaustoffGruppeDialog : public TDialog {
public:
    TBaustoffGruppeDialog(TWindow* parent, const TResId& resId, TComboBoxData* daten);
    void CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1114); }

    TComboBox* Gruppe;

private:
    DECLARE_RESPONSE_TABLE(TBaustoffGruppeDialog);
};
