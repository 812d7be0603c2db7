#pragma once
// TFormHeizwertDialog: the unit, calorific value and price of one energy carrier (dialog
// FormHeizwertDialog of resources/certdesk). The caller makes it for one use, fills the name,
// the unit and both numbers, shows it modally and reads the four values only when it ends
// with mrOk, from the members kept as it closes (EinheitIndex, EinheitText, HeizwertText,
// PreisText): the controls' windows are gone by then. The dialog writes no record. Both numbers are mended while typed and checked
// against their ranges when left (the focus then stays in the field).

#include "owl/TForm.h"

#include <string>

class TButton;
class TComboBox;
class TEdit;

class TFormHeizwertDialog : public TForm
{
public:
    explicit TFormHeizwertDialog(TWindow* parent);
    ~TFormHeizwertDialog() override;

    // The ranges of the two numbers.
    static constexpr double HeizwertMin = 0.01, HeizwertMax = 100000; // [kWh per unit]
    static constexpr double PreisMin = 0, PreisMax = 100000;          // [per unit]

    void CBEinheitChange();
    void EditOnChange(TEdit& edit);
    void EditOnExit(TEdit& edit);
    void BitBtnHilfeClick();

    void SetupWindow() override;
    void Destroy(int retVal = 0) override;

    // The unit chosen as the dialog closed: its item index (-1 none) and text; the two
    // numbers as they stood in their fields then.
    int EinheitIndex = -1;
    std::string EinheitText;
    std::string HeizwertText, PreisText;

    TEdit *EditName, *EditHeizwert, *EditPreis;
    TComboBox* CBEinheit;
    TButton *BitBtnOK, *BitBtnAbbrechen, *BitBtnHilfe;

private:
    bool Pruefend = false; // a range message is up: the field the focus went to is not checked
};
