#pragma once
// TFormWitterungPLZDialog: the climate factor of one billing period by postcode (dialog
// FormWitterungPLZDialog of resources/certdesk/witterung.rc). "Klimafaktor aktualisieren"
// looks the factor up for the postcode typed here, which serves this dialog alone; changing
// the postcode or the start looks nothing up.

#include "certdesk/verbrauchausweis/TFormKlimafaktorDialog.h"

class TFormWitterungPLZDialog : public TFormKlimafaktorDialog
{
public:
    explicit TFormWitterungPLZDialog(TWindow* parent);
    ~TFormWitterungPLZDialog() override;

    void BitBtnKlimafaktorClick() override;
};
