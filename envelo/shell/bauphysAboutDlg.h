#pragma once
// The about box (dialog IDD_INFO): product name, version, legal notice and special build
// from the program's version information.

#include "owl/TDialog.h"

class bauphysAboutDlg : public TDialog {
public:
    bauphysAboutDlg(TWindow* parent, const TResId& resId, TModule* module = nullptr);
    void SetupWindow() override;
};
