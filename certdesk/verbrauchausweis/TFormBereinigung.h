#pragma once
// TFormBereinigung: the note on the correction factor of a billing period (dialog
// FormBereinigung of resources/certdesk/witterung.rc), a read-only text closed by its close box.

#include "owl/TForm.h"

class TEdit;

class TFormBereinigung : public TForm
{
public:
    explicit TFormBereinigung(TWindow* parent);
    ~TFormBereinigung() override;

    void SetupWindow() override;

    TEdit* Memo1;
};
