#pragma once
// TOKBottomDlg: the launcher's "Service": where information, ordering and support are found,
// and the switch that keeps the automatic update from starting with the launcher. The switch
// is written whenever the dialog closes.

#include "owl/TDialog.h"

#include <string>

class TCheckBox;
class TLinkLabel;

// The update's per-program key below HKCU, and the switch's value there.
inline constexpr const char* AktualisierungSchluessel =
    "Software\\Thraex Software\\AutoUpdator\\Programs\\QVR Ingenieursoftware GmbH\\KALORIUM EnEV X 5";

class TOKBottomDlg : public TDialog
{
public:
    // programmOrdner: the launcher's folder (Windows-1252), whose "frontdesk.ini" names the
    // addresses of the links.
    TOKBottomDlg(TWindow* parent, std::string programmOrdner, TModule* module = nullptr);
    ~TOKBottomDlg() override;
    void SetupWindow() override;
    void Destroy(int retVal = 0) override;

    void FormShow();
    void FormClose();

    TLinkLabel *Homepage, *Mail, *Support;
    TCheckBox* CBKeineAktualisierung;

private:
    std::string ProgrammOrdner;
    bool Geschlossen = false;
};
