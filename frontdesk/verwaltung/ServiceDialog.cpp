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

#include <algorithm>
#include <utility>
#include <vector>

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
    std::vector<QWidget*> weg;
    const auto weglassen = [&](std::initializer_list<UINT> ids) {
        for (UINT id : ids)
            if (TWindow* t = ChildWithId(static_cast<int>(id)); t && t->GetWidget()) weg.push_back(t->GetWidget());
    };
    bool ersterTeil = false;
    for (const auto& l : links) {
        const std::string adresse = Angabe(ProgrammOrdner, l.Schluessel);
        l.Link->SetCaption(adresse.c_str());
        l.Link->SetAddress(adresse.empty() ? std::string() : (l.Mail ? "mailto:" : "") + Cp1252ToUtf8(adresse));
        if (l.Link != Support) ersterTeil = ersterTeil || !adresse.empty();
        // An address that is not set is not offered: its line, its sentence, and the part of
        // the dialog without any address.
        if (!adresse.empty()) continue;
        if (l.Link == Homepage) weglassen({IDC_SERVICE_HOMEPAGE, IDC_SERVICE_NAME_HOMEPAGE, IDC_SERVICE_TEXT_HOMEPAGE});
        if (l.Link == Mail) weglassen({IDC_SERVICE_MAIL, IDC_SERVICE_NAME_MAIL, IDC_SERVICE_TEXT_MAIL});
        if (l.Link == Support) weglassen({IDC_SERVICE_SUPPORT, IDC_SERVICE_NAME_SUPPORT, IDC_SERVICE_TEXT_SUPPORT, IDC_SERVICE_UEBERSCHRIFT2});
    }
    if (!ersterTeil) weglassen({IDC_SERVICE_UEBERSCHRIFT1});
    Zusammenruecken(weg);
}

// The controls left out hidden, and what stands below them moved up by the bands of the
// dialog they took (a band that a control shown shares stays), the frame, the button and the
// dialog shorter by as much.
void TOKBottomDlg::Zusammenruecken(const std::vector<QWidget*>& weg)
{
    QWidget* dialog = GetWidget();
    if (!dialog || weg.empty()) return;
    std::vector<QWidget*> kinder;
    for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isWindow()) kinder.push_back(w);
    const auto versteckt = [&](QWidget* w) { return std::find(weg.begin(), weg.end(), w) != weg.end(); };
    QWidget* rahmen = nullptr;
    for (QWidget* w : kinder)
        if (w->inherits("QGroupBox") && (!rahmen || w->height() > rahmen->height())) rahmen = w;
    // The bands [top, top of the next control below) of the controls left out.
    std::vector<std::pair<int, int>> baender;
    for (QWidget* w : weg) {
        const int oben = w->y();
        int unten = dialog->height();
        for (QWidget* k : kinder)
            if (k != rahmen && k->y() > oben) unten = std::min(unten, k->y());
        bool geteilt = false;
        for (QWidget* k : kinder)
            if (k != rahmen && !versteckt(k) && k->y() < unten && k->y() + k->height() > oben) geteilt = true;
        if (!geteilt) baender.emplace_back(oben, unten);
        w->hide();
    }
    std::sort(baender.begin(), baender.end());
    baender.erase(std::unique(baender.begin(), baender.end()), baender.end());
    const auto schub = [&](int y) {
        int s = 0;
        for (const auto& [oben, unten] : baender)
            if (unten <= y) s += unten - oben;
        return s;
    };
    const int gesamt = schub(dialog->height());
    for (QWidget* k : kinder) {
        if (k == rahmen || versteckt(k)) continue;
        k->move(k->x(), k->y() - schub(k->y()));
    }
    if (rahmen) rahmen->resize(rahmen->width(), rahmen->height() - gesamt);
    dialog->setFixedHeight(dialog->height() - gesamt);
}
