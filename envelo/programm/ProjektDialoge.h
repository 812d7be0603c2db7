#pragma once
// The small dialogs of the project editor, each asking one choice through its caller's
// transfer record (the fields in the order in which the dialog creates its controls): the
// facade for a placed element (IDD_FASSADE_ZUORDNEN), a new construction (IDD_BAUTEIL_NEU),
// the source of constructions taken from the libraries (IDD_BAUTEIL_EINFUEGEN), the name of
// a copy (IDD_BAUTEIL_NAME) and the heated air volume (IDD_LUFTVOLUMEN). OK copies the
// controls into the record, Abbruch leaves it as it was; Hilfe opens the help file at the
// dialog's context. OK, Abbruch and Hilfe show the pictures of a tick, a cross and a
// question mark.

#include "owl/Controls.h"
#include "owl/TDialog.h"

#include <array>
#include <cstdint>
#include <functional>

inline constexpr UINT IDD_FASSADE_ZUORDNEN = 1004;
inline constexpr UINT IDD_BAUTEIL_NEU = 1005;
inline constexpr UINT IDD_BAUTEIL_EINFUEGEN = 1009;
inline constexpr UINT IDD_BAUTEIL_NAME = 1010;
inline constexpr UINT IDD_LUFTVOLUMEN = 1017;
// The controls of the five dialogs.
inline constexpr UINT IDC_ZUORDNEN_NAME = 102;
inline constexpr UINT IDC_ZUORDNEN_FASSADEN = 101;
inline constexpr UINT IDC_NEU_NAME = 101;
inline constexpr UINT IDC_NEU_BAUTEIL = 102;
inline constexpr UINT IDC_NEU_FENSTER = 103;
inline constexpr UINT IDC_NEU_SOFORT = 105;
inline constexpr UINT IDC_NEU_FASSADEN = 104;
inline constexpr UINT IDC_EINFUEGEN_BAUTEIL = 102;
inline constexpr UINT IDC_EINFUEGEN_FENSTER = 103;
inline constexpr UINT IDC_EINFUEGEN_PAUSCHAL_DATENAUFNAHME = 106;
inline constexpr UINT IDC_EINFUEGEN_PAUSCHAL_IWU = 101;
inline constexpr UINT IDC_EINFUEGEN_SOFORT = 105;
inline constexpr UINT IDC_EINFUEGEN_FASSADEN = 104;
inline constexpr UINT IDC_NAME_TEXT = 200;
inline constexpr UINT IDC_NAME_EINGABE = 107;
inline constexpr UINT IDC_LUFTVOLUMEN_BERECHNEN = 101;
inline constexpr UINT IDC_LUFTVOLUMEN_EXPLIZIT = 103;
inline constexpr UINT IDC_LUFTVOLUMEN_EINGEBEN = 105;
// The result of the air-volume dialog's entry button: the choice is taken, the entry follows.
inline constexpr int ID_LUFTVOLUMEN_EINGEBEN = 50;

// How the dialogs open the help file at a context; the shell sets it. Returns the one before.
using TProjektHilfe = std::function<void(HWND owner, unsigned long kontext)>;
TProjektHilfe SetProjektHilfe(TProjektHilfe hilfe);
void ProjektHilfe(HWND owner, unsigned long kontext);

#pragma pack(push, 1)
struct TBauteilFassadenZuordnenStruct
{
    char Name[30];          // edit 102, read-only
    TComboBoxData Fassaden; // list 101
};

struct TBauteilNeuStruct
{
    char Name[30];          // edit 101
    int16_t Bauteil;        // radio 102
    int16_t Fenster;        // radio 103
    int16_t SofortZuordnen; // check box 105
    TComboBoxData Fassaden; // list 104
};

struct TBauteilEinfuegenStruct
{
    int16_t Bauteil;               // radio 102: the component library
    int16_t Fenster;               // radio 103: the window library
    int16_t PauschalDatenaufnahme; // radio 106: flat rates after the data-survey rules
    int16_t PauschalInstitut;      // radio 101: flat rates after the institute's table
    int16_t SofortZuordnen;        // check box 105
    TComboBoxData Fassaden;        // list 104
};

struct TLuftVolumenStruct
{
    int16_t Berechnen; // radio 101
    int16_t Eingeben;  // radio 103
};
#pragma pack(pop)

// The common part: glyph buttons and the help context (0: no help button).
class TProjektKleinDialog : public TDialog
{
public:
    TProjektKleinDialog(TWindow* parent, const TResId& resId, unsigned long hilfekontext);
    void SetupWindow() override;
    void CmHilfe();
    const unsigned long Hilfekontext;

protected:
    TGlyphButton* Ok;
    TGlyphButton* Abbruch;
    TGlyphButton* Hilfe = nullptr;
    DECLARE_RESPONSE_TABLE(TProjektKleinDialog);
};

class TBauteilFassadenZuordnenDialog : public TProjektKleinDialog
{
public:
    TBauteilFassadenZuordnenDialog(TWindow* parent, const TResId& resId, TBauteilFassadenZuordnenStruct* daten);
    void SetupWindow() override;

private:
    TComboBox* Fassaden;
};

// "Neues Bauteil" and "Bauteil / Fenster einfügen": the facade list is enabled exactly while
// the check box is checked, and the check box is disabled when the list is empty.
class TBauteilNeuDialog : public TProjektKleinDialog
{
public:
    TBauteilNeuDialog(TWindow* parent, const TResId& resId, TBauteilNeuStruct* daten);
    void SetupWindow() override;
    void CmSofort();

private:
    TCheckBox* Sofort;
    TComboBox* Fassaden;
    DECLARE_RESPONSE_TABLE(TBauteilNeuDialog);
};

class TBauteilEinfuegenDialog : public TProjektKleinDialog
{
public:
    TBauteilEinfuegenDialog(TWindow* parent, const TResId& resId, TBauteilEinfuegenStruct* daten);
    void SetupWindow() override;
    void CmSofort();
    // The sources the program offers, in record order; one that is not there is disabled.
    std::array<bool, 4> Quellen{true, true, true, true};

private:
    std::array<TRadioButton*, 4> Radios;
    TCheckBox* Sofort;
    TComboBox* Fassaden;
    DECLARE_RESPONSE_TABLE(TBauteilEinfuegenDialog);
};

// "Kopieren": the name (30 bytes) under the prompt.
class TBauteilNameDialog : public TProjektKleinDialog
{
public:
    TBauteilNameDialog(TWindow* parent, const TResId& resId, char* name, const char* prompt);
    void SetupWindow() override;

private:
    char Prompt[30];
};

class TLuftVolumenDialog : public TProjektKleinDialog
{
public:
    TLuftVolumenDialog(TWindow* parent, const TResId& resId, TLuftVolumenStruct* daten);
    void SetupWindow() override;
    void EingebenAktualisieren();
    void CmEingeben();

private:
    TRadioButton* Berechnen;
    TRadioButton* Eingeben;
    TGlyphButton* EingebenKnopf;
    DECLARE_RESPONSE_TABLE(TLuftVolumenDialog);
};
