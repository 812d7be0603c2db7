#pragma once
// TVerglasungEingabeDialog: one glazing of the glazing library (dialog 6008), read-only
// (mode 1) or edited (mode 0): U_g, g, the special-glazing flag, the glazing type, the
// description and the manufacturer lines. OK in edit mode writes the record and saves its
// library file; a failed save puts the record back as it was, so memory and file agree.

#include "owl/TDialog.h"

#include <array>

class TCheckBox;
class TComboBox;
class TEdit;
class TVerglasung;
class TVerglasungDatei;

class TVerglasungEingabeDialog : public TDialog
{
public:
    TVerglasungEingabeDialog(TWindow* parent, const TResId& resId, TVerglasung* verglasung, int modus,
                             TVerglasungDatei* bibliothek);
    void SetupWindow() override;
    void CmOk() override;
    void CmHelp();

    TEdit* Ug;
    TEdit* G;
    TCheckBox* Sonderverglasung;
    TComboBox* Verglasungsart;
    std::array<TEdit*, 5> Hersteller;
    TEdit* Beschreibung;

private:
    TVerglasung* Verglasung;
    int Modus;
    TVerglasungDatei* Bibliothek;
    DECLARE_RESPONSE_TABLE(TVerglasungEingabeDialog);
};
