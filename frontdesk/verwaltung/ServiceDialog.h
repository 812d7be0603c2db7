#pragma once
// TOKBottomDlg: the launcher's "Service": where information, ordering and support are found,
// and where updates come from (the system's packages; the launcher looks for none itself).

#include "owl/TDialog.h"

#include <string>
#include <vector>

class QWidget;

class TLinkLabel;

class TOKBottomDlg : public TDialog
{
public:
    // programmOrdner: the launcher's folder (Windows-1252), whose "frontdesk.ini" names the
    // addresses of the links.
    TOKBottomDlg(TWindow* parent, std::string programmOrdner, TModule* module = nullptr);
    void SetupWindow() override;

    TLinkLabel *Homepage, *Mail, *Support;

private:
    void Zusammenruecken(const std::vector<QWidget*>& weg);
    std::string ProgrammOrdner;
};
