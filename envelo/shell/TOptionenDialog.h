#pragma once
// The options dialog of the "Extras" menu: status bar and tool bar shown, the automatic
// save and its interval, the decimals of Q''_P and H'_T values. OK takes the controls into
// the program state; Cancel leaves it as it was.

#include "shell/HauptmenueIds.h"

#include "owl/TDialog.h"

class TCheckBox;
class TGlyphButton;
class TProgrammZustand;
class TSpinEdit;


class TOptionenDialog : public TDialog {
public:
    TOptionenDialog(TWindow* parent, TProgrammZustand& zustand, TResId resId = IDD_OPTIONEN);

    void SetupWindow() override;
    bool CanClose() override;
    void CmHelp();

    TCheckBox *Statuszeile, *Symbolleiste, *Auto;
    TSpinEdit *Intervall, *QP, *HT;

private:
    TProgrammZustand& Zustand;
    TGlyphButton *Ok, *Abbruch, *Hilfe;

    DECLARE_RESPONSE_TABLE(TOptionenDialog);
};
