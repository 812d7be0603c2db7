#pragma once
// TFensterInfoDialog: the information sheet of one window type (dialog 2346): designation,
// g, joint-permeability class, U_w, frame share, the comment, the manufacturer lines, the
// sound, building-material and fire-resistance classes and the library it comes from.
// "Nächstes Fenster" (IDOK) goes on to the caller's next window type, "Schließen"
// (IDCANCEL) ends the caller's walk. It never writes to the record.

#include "owl/TDialog.h"

#include <array>

class TComboBox;
class TEdit;
class TRadioButton;
class TRFenster;

class TFensterInfoDialog : public TDialog
{
public:
    TFensterInfoDialog(TWindow* parent, const TResId& resId, TRFenster* fenster, int nurLesen);
    void SetupWindow() override;
    void CmNaechstes() { CloseWindow(IDOK); }
    void CmHelp();

    std::array<TEdit*, 11> Edits;           // 123, 111, 112, 114, 129, 128, 115 to 118, 127
    std::array<TComboBox*, 3> Klassen;      // sound, building material, fire resistance
    std::array<TRadioButton*, 4> Datenbank; // codes 0 to 3

private:
    TRFenster* Fenster;
    int NurLesen;
    DECLARE_RESPONSE_TABLE(TFensterInfoDialog);
};
