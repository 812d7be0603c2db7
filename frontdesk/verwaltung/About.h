#pragma once
// TAboutBox: the launcher's "Info": the program's symbol, name, part and version, and the
// line of its makers.

#include "owl/TDialog.h"

class TPictureView;
class TStatic;

class TAboutBox : public TDialog
{
public:
    explicit TAboutBox(TWindow* parent, TModule* module = nullptr);
    void SetupWindow() override;

    TPictureView* ProgramIcon;
    TStatic *ProductName, *Label1, *Version;
};
