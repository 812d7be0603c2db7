#pragma once
// TSicherungskopieDialog, TSicherungskopieWahl: the choice for an automatically saved copy
// of the project (dialog IDD_SICHERUNGSKOPIE): restore it over the project file, save it as
// a new project, or discard it. The three states (1 selected) of the radio buttons
// IDC_WIEDERHERSTELLEN, IDC_ALS_NEUES_PROJEKT and IDC_VERWERFEN travel in the caller's record.
// None is preselected; OK takes a choice only, so that a copy is never discarded unasked.

#include "programm/ProjektDialoge.h"

#include <cstdint>

struct TSicherungskopieWahl {
    int16_t Wiederherstellen = 0;
    int16_t AlsNeuesProjekt = 0;
    int16_t Verwerfen = 0;
};

class TSicherungskopieDialog : public TProjektKleinDialog {
public:
    TSicherungskopieDialog(TWindow* parent, const TResId& resId, TSicherungskopieWahl* wahl);
    void CmOk() override;

private:
    TRadioButton* Wahl[3];
};
