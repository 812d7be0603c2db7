#pragma once
// TRahmenEingabeDialog: one frame of the frame library (dialog 6012), read-only (mode 1) or
// edited (mode 0): U_f,BW, or U_f with U_f,BW taken from the step table, the improved
// spacer, the frame kind, the description and the manufacturer lines. OK in edit mode
// writes the record and saves its library file; a failed save puts the record back as it
// was, so memory and file agree.

#include "owl/TDialog.h"

#include <array>

class TCheckBox;
class TComboBox;
class TEdit;
class TRahmen;
class TRahmenDatei;

// U_f,BW by the step table of the earlier standard edition [W/(m2 K)].
double UfBWAusUf(double U_f);

class TRahmenEingabeDialog : public TDialog {
public:
    TRahmenEingabeDialog(TWindow* parent, const TResId& resId, TRahmen* rahmen, int modus, TRahmenDatei* bibliothek);
    void SetupWindow() override;
    void CmOk() override;
    void CmHelp();
    void CmUfbwAusUf();
    void EvUfGeaendert();

    TEdit* UfBW;
    TEdit* Uf;
    TCheckBox* AusUf;
    TCheckBox* Abstandhalter;
    TComboBox* Rahmenart;
    std::array<TEdit*, 5> Hersteller;
    TEdit* Beschreibung;

private:
    TRahmen* Rahmen;
    int Modus;
    TRahmenDatei* Bibliothek;
    bool ImAufbau = false;
    DECLARE_RESPONSE_TABLE(TRahmenEingabeDialog);
};
