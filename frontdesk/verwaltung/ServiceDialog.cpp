#include "verwaltung/ServiceDialog.h"

#include "verwaltung/DialogeIds.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "win/Codepage1252.h"
#include "win/Profile.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>

namespace {

std::string Angabe(const std::string& programmOrdner, const char* schluessel)
{
    char puffer[260] = {};
    const std::string ini = Cp1252ToUtf8(programmOrdner + "frontdesk.ini");
    GetPrivateProfileString("Hersteller", schluessel, "", puffer, sizeof puffer, ini.c_str());
    return puffer;
}

} // namespace

TOKBottomDlg::TOKBottomDlg(TWindow* parent, std::string programmOrdner, TModule* module)
    : TDialog(parent, IDD_SERVICE, module), ProgrammOrdner(std::move(programmOrdner))
{
    Homepage = new TLinkLabel(this, IDC_SERVICE_HOMEPAGE);
    Mail = new TLinkLabel(this, IDC_SERVICE_MAIL);
    Support = new TLinkLabel(this, IDC_SERVICE_SUPPORT);
}

void TOKBottomDlg::SetupWindow()
{
    TDialog::SetupWindow();
    for (UINT id : {IDC_SERVICE_UEBERSCHRIFT1, IDC_SERVICE_UEBERSCHRIFT2, IDC_SERVICE_UEBERSCHRIFT3})
        if (TWindow* t = ChildWithId(static_cast<int>(id)); t && t->GetWidget()) {
            QFont f = t->GetWidget()->font();
            f.setBold(true);
            t->GetWidget()->setFont(f);
        }
    // The links show their address; a mail address opens a new mail.
    const struct
    {
        TLinkLabel* Link;
        const char* Schluessel;
        bool Mail;
    } links[] = {{Homepage, "Homepage", false}, {Mail, "Mail", true}, {Support, "Support", true}};
    for (const auto& l : links) {
        const std::string adresse = Angabe(ProgrammOrdner, l.Schluessel);
        l.Link->SetCaption(adresse.c_str());
        l.Link->SetAddress(adresse.empty() ? std::string() : (l.Mail ? "mailto:" : "") + Cp1252ToUtf8(adresse));
    }
}
