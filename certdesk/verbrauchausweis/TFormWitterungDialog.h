#pragma once
// TFormWitterungDialog: the climate factor of one billing period by weather station (dialog
// FormWitterungDialog of resources/certdesk/witterung.rc). The stations stand in the list in
// index order; "Wetterstation aktualisieren" chooses the station of the postcode and looks
// the factor up, "Klimafaktor aktualisieren" looks it up for the chosen station. Choosing
// another station or start looks nothing up.

#include "certdesk/verbrauchausweis/TFormKlimafaktorDialog.h"

class TComboBox;

class TFormWitterungDialog : public TFormKlimafaktorDialog
{
public:
    explicit TFormWitterungDialog(TWindow* parent);
    ~TFormWitterungDialog() override;

    void BitBtnWetterstationClick();
    void BitBtnKlimafaktorClick() override;

    void SetupWindow() override;

    TComboBox* CBWetterstation;
    TStatic* LabelWetterstation;
    TButton* BitBtnWetterstation;
};
