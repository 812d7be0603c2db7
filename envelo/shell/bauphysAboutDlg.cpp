/*
 * Fills the about box from the version information of the dialog's module; a text that cannot be
 * read there leaves its control as the template has it.
 */
#include "shell/bauphysAboutDlg.h"

#include "shell/TProjectRCVersion.h"

#include "programm/EnveloIds.h"

#include "owl/Controls.h"

bauphysAboutDlg::bauphysAboutDlg(TWindow* parent, const TResId& resId, TModule* module) : TDialog(parent, resId, module)
{
    new TStatic(this, IDC_INFO_VERSION, 255);
    new TStatic(this, IDC_INFO_RECHTE, 255);
    new TStatic(this, IDC_INFO_SONDERAUSGABE, 255);
}

void bauphysAboutDlg::SetupWindow()
{
    TDialog::SetupWindow();
    const TProjectRCVersion version(*GetModule());
    const char *name = nullptr, *nummer = nullptr, *text = nullptr;
    if (version.ProductName(name) && version.ProductVersion(nummer)) {
        char wort[129];
        // The template's own word is read before it is replaced and ends up between name and
        // number: "Name", "Version" and "5.0" give "Name Version 5.0".
        GetDlgItemText(IDC_INFO_VERSION, wort, sizeof wort);
        SetDlgItemText(IDC_INFO_VERSION, (std::string(name) + " " + wort + " " + nummer).c_str());
    }
    if (version.LegalCopyright(text)) SetDlgItemText(IDC_INFO_RECHTE, text);
    if (version.SpecialBuild(text)) SetDlgItemText(IDC_INFO_SONDERAUSGABE, text);
}
