#pragma once
// The small dialogs of the component editor on byte-packed transfer records, filled in the
// order of their controls: TLambdaDialog (18, the U-value of a section without layers, or
// its R, with the mass per area and a comment), TF_xDialog (1016, F_x of a placed component
// entered by the user) and THTFHDialog (5, Delta H_T,FH of a placed component with an
// integrated surface heating). OK, Abbruch and Hilfe are glyph buttons; the edits' ranges are
// checked when OK is pressed.

#include "programm/BauteilIds.h"
#include "programm/ProjektDialoge.h"

#include <cstdint>
#include <string>

class TCheckBox;
class TEdit;
class TRadioButton;
class TStatic;

#pragma pack(push, 1)
struct THTFHTransfer
{
    char DeltaHT[32]; // edit 102 [W/K]
};

struct TF_xTransfer
{
    uint16_t Eigen;     // check box 105
    char F_x[32];       // edit 101
    char Kommentar[99]; // edit 103
};

struct TLambdaTransfer
{
    uint16_t UWert;      // radio 105: U is entered
    uint16_t R;          // radio 104: R is entered
    char UText[32];      // edit 102 [W/(m2 K)]
    char RText[32];      // edit 101 [m2 K/W]
    char Masse[32];      // edit 116 [kg/m2]
    char Kommentar[100]; // edit 115
};
#pragma pack(pop)


// Edits are filled in the C form (a point, no grouping) and read back with strtod; a text
// the user typed with the program's decimal character counts with a point.
std::string EditZahl(const char* format, double wert);
double EditWert(std::string text);

// R of a U-value: 1/U - R_si - R_se, 0 when that is negative, 9.99 for U of 0 or less.
double RAusU(double u, double rsi, double rse);
// U of an R: 1/(R + R_si + R_se), 9.99 when the sum is 0 or less.
double UAusR(double r, double rsi, double rse);

class THTFHDialog : public TProjektKleinDialog
{
public:
    THTFHDialog(TWindow* parent, const TResId& resId, THTFHTransfer* daten);
    TEdit* DeltaHT;
};

class TF_xDialog : public TProjektKleinDialog
{
public:
    TF_xDialog(TWindow* parent, const TResId& resId, TF_xTransfer* daten);
    void SetupWindow() override;
    // F_x and its comment can be typed only while the user's own entry is chosen.
    void CmEigeneEingabe();

    TCheckBox* Eigen;
    TEdit *F_x, *Kommentar;

private:
    DECLARE_RESPONSE_TABLE(TF_xDialog);
};

// U and R follow each other while the user types: the one chosen is writable, the other
// read-only and written from it.
class TLambdaDialog : public TProjektKleinDialog
{
public:
    TLambdaDialog(TWindow* parent, const TResId& resId, TLambdaTransfer* daten, double rsi, double rse);
    void SetupWindow() override;
    void CmEingabeart();
    void EvUWertGeaendert();
    void EvRGeaendert();

    TRadioButton *UWahl, *RWahl;
    TEdit *U, *R, *Masse, *Kommentar;
    double Rsi, Rse;
    bool UFolgen = false, RFolgen = false; // each edit may be written from the other

private:
    DECLARE_RESPONSE_TABLE(TLambdaDialog);
};
