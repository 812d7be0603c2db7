#pragma once
// TFormDatumDialog: the start date of a billing period (dialog FormDatumDialog of
// resources/certdesk). The caller makes it for one use, presets cxDateEdit1, shows it
// modally and reads the date only when it ends with mrOk. OK refuses a text typed that is no
// date with a message; the dialog then stays open with the text as typed.

#include "owl/TForm.h"

class TButton;
class TDatePicker;

class TFormDatumDialog : public TForm
{
public:
    explicit TFormDatumDialog(TWindow* parent);
    ~TFormDatumDialog() override;

    void BitBtnHilfeClick();

    TDatePicker* cxDateEdit1;
    TButton *BitBtnOK, *BitBtnAbbrechen, *BitBtnHilfe;
};
