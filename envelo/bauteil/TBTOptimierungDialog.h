#pragma once
// TBTOptimierungDialog (5002 "Schicht optimieren"): which layer of the current section is
// adjusted (its thickness or its lambda), the target the section must reach (a U-value, no
// condensate in the corner, none on the inside surface), and whether the edited component
// changes or a new component is saved under a new name. It computes nothing: the component
// editor fills the record and evaluates it after OK.

#include "programm/ProjektDialoge.h"

#include "owl/TransferData.h"

#include <cstdint>

class TComboBox;
class TEdit;
class TRadioButton;

#pragma pack(push, 1)
struct TBTOptimierungStruct
{
    uint16_t Dicke;          // radio 114 "Schichtdicke"
    uint16_t Lambda;         // radio 115 "lambda"
    TComboBoxData Schichten; // combo box 102: "%d   %s" per layer
    uint16_t UWert;          // radio 104 "U-Wert"
    uint16_t Ecke;           // radio 105 "Kein Tauwasser im Eckbereich"
    uint16_t Oberflaeche;    // radio 106 "Kein Tauwasser an der Innenoberfläche"
    char ZielU[20];          // edit 110 [W/(m2 K)]
    uint16_t Optimieren;     // radio 108 "Bauteil optimieren"
    uint16_t Speichern;      // radio 109 "Bauteil optimieren und speichern unter"
    char Name[45];           // edit 112, the new component's name
};
#pragma pack(pop)

class TBTOptimierungDialog : public TProjektKleinDialog
{
public:
    // `speichernMoeglich` false (no project to add a component to) disables "speichern unter".
    TBTOptimierungDialog(TWindow* parent, const TResId& resId, TBTOptimierungStruct* daten,
                         bool speichernMoeglich = true);
    void SetupWindow() override;
    // The target field is enabled while "U-Wert" is chosen.
    void CmOptimierungsziel();
    // The name field is enabled while "speichern unter" is chosen.
    void CmUebernehmen();

    TRadioButton *Dicke, *Lambda, *UWert, *Ecke, *Oberflaeche, *Optimieren, *Speichern;
    TComboBox* Schichten;
    TEdit *ZielU, *Name;
    bool SpeichernMoeglich;

private:
    DECLARE_RESPONSE_TABLE(TBTOptimierungDialog);
};
