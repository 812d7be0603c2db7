#include "bauphysAboutDlg.h"

#include "TProjectRCVersion.h"

#include "owl/Controls.h"

bauphysAboutDlg::bauphysAboutDlg(TWindow* parent, const TResId& resId, TModule* module) : TDialog(parent, resId, module)
{
    new TStatic(this, 22001, 255);
    new TStatic(this, 22002, 255);
    new TStatic(this, 22003, 255);
}

void bauphysAboutDlg::SetupWindow()
{
    TDialog::SetupWindow();
    const TProjectRCVersion version(*GetModule());
    const char *name = nullptr, *nummer = nullptr, *text = nullptr;
    if (version.ProductName(name) && version.ProductVersion(nummer)) {
        char wort[129];
        GetDlgItemText(22001, wort, sizeof wort);
        SetDlgItemText(22001, (std::string(name) + " " + wort + " " + nummer).c_str());
    }
    if (version.LegalCopyright(text)) SetDlgItemText(22002, text);
    if (version.SpecialBuild(text)) SetDlgItemText(22003, text);
}
