#pragma once
// The splash picture (dialog IDD_STARTBILD): shown while the libraries are read, 482 x 361 pixels in
// the middle of the screen, closed right before the main window is shown (or by the first tick
// of its timer once the message loop runs).

#include "owl/TDialog.h"

class TStartUpDialog : public TDialog {
public:
    TStartUpDialog(TWindow* parent, const TResId& resId);
    void SetupWindow() override;
    void EvTimer(UINT id);

private:
    DECLARE_RESPONSE_TABLE(TStartUpDialog);
};
