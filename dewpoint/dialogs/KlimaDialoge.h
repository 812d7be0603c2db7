#pragma once
// The three pages on which the calculation program's component dialog edits the moisture
// proof, the climate and the temperature set of one component type, with their transfer
// records, and the sheet "Klima" that holds them. Each page works on a record its caller
// owns and fills: the sheet copies the record into the page's controls when the page is
// made and the controls back into it when the user confirms with OK. A record is
// byte-packed in the order the page makes its controls: a radio button or check box is a
// 16-bit 1 or 0, an edit a zero-terminated Windows-1252 text of the edit's length limit.
// Converting the records into the component type and recalculating is the caller's.
//
// Apart from the temperature page's "Für alle Bauteile übernehmen", which changes the
// listed component types at once, the pages change nothing but their records.

#include "dewpoint/propsheet/TPropertyPage.h"

#include "core/Container.h"

#include <cstddef>
#include <cstdint>
#include <string>

class TDialog;
class TEdit;
class TModule;
class TRadioButton;
class TCheckBox;
class TRBauteil;
class TWindow;

#pragma pack(push, 1)
struct TKlimaNachweisStruct
{
    uint16_t NachweisFuehren;      // radio 117
    uint16_t NachweisErfuellt;     // radio 119
    uint16_t NachweisNichtFuehren; // radio 120
    char Kommentar[50];            // edit 118
    uint16_t Warnung05;            // radio 123: warn from 0.5 kg/m2
    uint16_t Warnung10;            // radio 122: warn from 1.0 kg/m2
};

struct TBauteilKlimaDatenStruct
{
    char TauTempInnen[32];         // edit 105 [°C]
    char TauTempAussen[32];        // edit 106 [°C]
    char TauFeuchteInnen[32];      // edit 107 [%]
    char TauFeuchteAussen[32];     // edit 108 [%]
    char TauDauer[32];             // edit 113 [h]
    char VerdTempInnen[32];        // edit 114 [°C]
    char VerdTempAussen[32];       // edit 115 [°C]
    char VerdFeuchteInnen[32];     // edit 116 [%]
    char VerdFeuchteAussen[32];    // edit 109 [%]
    char VerdDauer[32];            // edit 110 [h]
    uint16_t EckFormelWeber;       // radio 102
    uint16_t EckFormelSchild;      // radio 103
    uint16_t OberflTempEingeben;   // radio 118
    uint16_t OberflTempBerechnen;  // radio 117
    char OberflTemp[32];           // edit 123: outer surface in the evaporation period [°C]
    uint16_t TauwasserVerdunstung; // check box 112
    char Kommentar[50];            // edit 130
};

struct TTemperaturStruct
{
    char WinterInnen[32];       // edit 105 [°C]
    char WinterAussen[32];      // edit 106 [°C]
    char SommerInnen[32];       // edit 114 [°C]
    char SommerAussen[32];      // edit 115 [°C]
    char OberflaecheHell[32];   // edit 109 [°C]
    char OberflaecheDunkel[32]; // edit 110 [°C]
};
#pragma pack(pop)

static_assert(sizeof(TKlimaNachweisStruct) == 60);
static_assert(offsetof(TKlimaNachweisStruct, Kommentar) == 6 && offsetof(TKlimaNachweisStruct, Warnung05) == 56 &&
              offsetof(TKlimaNachweisStruct, Warnung10) == 58);
static_assert(sizeof(TBauteilKlimaDatenStruct) == 412);
static_assert(offsetof(TBauteilKlimaDatenStruct, TauDauer) == 128 &&
              offsetof(TBauteilKlimaDatenStruct, VerdFeuchteAussen) == 256 &&
              offsetof(TBauteilKlimaDatenStruct, EckFormelWeber) == 320 &&
              offsetof(TBauteilKlimaDatenStruct, OberflTempBerechnen) == 326 &&
              offsetof(TBauteilKlimaDatenStruct, OberflTemp) == 328 &&
              offsetof(TBauteilKlimaDatenStruct, TauwasserVerdunstung) == 360 &&
              offsetof(TBauteilKlimaDatenStruct, Kommentar) == 362);
static_assert(sizeof(TTemperaturStruct) == 192);
static_assert(offsetof(TTemperaturStruct, SommerInnen) == 64 && offsetof(TTemperaturStruct, OberflaecheDunkel) == 160);

// Page 1221: whether the vapour diffusion proof is made, a comment, and from which amount
// the warning about a considerable condensate amount starts. Help context 1105.
class TKlimaNachweisDialog : public TPropertyPage
{
public:
    TKlimaNachweisDialog(int resourceId, TModule* module, const char* helpFile, TKlimaNachweisStruct& record);
    ~TKlimaNachweisDialog() override;
    void CallHelp() override;

private:
    std::string HilfeDatei;
};

// Page 1222: the climate of the thaw and evaporation periods, the corner-temperature
// formula, the outer surface temperature in the evaporation period, condensate in the
// evaporation period and a comment. kind and subKind are the component type's kind and
// sub-kind codes, which choose the standard outer surface temperature. Help context 1105.
class TBauteilKlimaDatenDialog : public TPropertyPage
{
public:
    TBauteilKlimaDatenDialog(int resourceId, TModule* module, const char* helpFile, TBauteilKlimaDatenStruct& record,
                             int kind, int subKind);
    ~TBauteilKlimaDatenDialog() override;

    void SetupWindow() override;
    // Edit 123 is enabled exactly while "Eingeben" is checked.
    void HandleRadioButton();
    // "DIN - Standardwerte": the standard climate of DIN 4108-3, the comment 7612.
    void HandleBauteilKlimaStandardButton();
    // A temperature outside -20 to 30 °C (edits 105, 106, 114, 115 and 123, enabled or not)
    // asks once whether to go on; then the validators decide.
    bool CanClose() override;
    void CallHelp() override;

private:
    std::string HilfeDatei;
    int Art, Unterart;
    TEdit* Klima[10];
    TRadioButton *Weber, *Schild, *Eingeben, *Berechnen;
    TEdit* OberflTemp;
    TCheckBox* TauwasserVerdunstung;
    TEdit* Kommentar;

    DECLARE_RESPONSE_TABLE(TBauteilKlimaDatenDialog);
};

// Page 1223: the winter and summer temperatures of the profiles. With applyToAll the
// button "Für alle Bauteile übernehmen" gives every component type of the list the six
// values (the seventh of the set its default) and recomputes its sections' profiles at
// once; cancelling the sheet afterwards does not undo that. Help context 1165.
class TTemperaturDialog : public TPropertyPage
{
public:
    TTemperaturDialog(int resourceId, TModule* module, const char* helpFile, TTemperaturStruct& record, bool applyToAll,
                      TISListImp<TRBauteil>* bauteile);
    ~TTemperaturDialog() override;

    void SetupWindow() override;
    // "Standardwerte": winter 20/-10, summer 20/12, surfaces 25/65.
    void HandleStandardButton();
    void HandleUebernehmenButton();
    void CallHelp() override;

private:
    std::string HilfeDatei;
    bool FuerAlle;
    TISListImp<TRBauteil>* Bauteile; // not owned
    TEdit* Felder[6];

    DECLARE_RESPONSE_TABLE(TTemperaturDialog);
};

// The sheet "Klima" (1220 with OK, Abbruch and Hilfe and their glyphs) with the three pages
// on dewpoint's resources, titled by the program's texts 7421 to 7423, run modally over
// parent: IDOK after OK (the records then hold the controls' values), IDCANCEL otherwise.
// kind and subKind as for TBauteilKlimaDatenDialog; the temperature page gets applyToAll
// and the list (the component dialog passes false and none).
int KlimaDialogAusfuehren(TWindow* parent, const char* helpFile, TKlimaNachweisStruct& nachweis,
                          TBauteilKlimaDatenStruct& klima, TTemperaturStruct& temperatur, int kind, int subKind,
                          bool applyToAll = false, TISListImp<TRBauteil>* bauteile = nullptr);
