#include "bauteil/Zellenedit.h"

#include "bauteil/Bauteilanzeige.h"

#include "controls/TTreeList.h"
#include "core/Zahltext.h"
#include "owl/Controls.h"
#include "owl/TWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Enter takes the cell's text, Esc drops it.
class TZellenTasten : public QObject
{
public:
    TZellenTasten(QObject* parent, TTreeList& liste, TZellenAntworten antworten)
        : QObject(parent), Liste(liste), Antworten(std::move(antworten))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (Antworten.Uebernehmen()) Liste.SetFocus();
            return true;
        }
        if (k == Qt::Key_Escape) {
            Antworten.Abbrechen();
            return true;
        }
        return false;
    }

private:
    TTreeList& Liste;
    TZellenAntworten Antworten;
};

} // namespace

TEdit* ZellenEditOeffnen(TWindow& owner, TTreeList& liste, int id, int r, int c, unsigned textlaenge,
                         const std::function<void(TEdit&)>& einrichten, TZellenAntworten antworten,
                         const std::optional<std::string>& anfang)
{
    TRect rechteck;
    if (!liste.GetCellRect(r, c, rechteck)) return nullptr;
    liste.ScrollColumnIntoView(c);
    liste.ScrollRowIntoView(r);
    if (!liste.GetCellRect(r, c, rechteck)) return nullptr;
    // The edit mode repaints the list with the next paint, together with the edit over it.
    liste.SetEditMode(true);
    QWidget* baum = liste.GetWidget();
    const QPoint oben = baum ? baum->mapTo(owner.GetWidget(), QPoint(rechteck.left, rechteck.top)) : QPoint();
    auto* edit = new TEdit(&owner, id, liste.GetCellText(r, c).c_str(), oben.x(), oben.y(), rechteck.Width(),
                           rechteck.Height(), textlaenge);
    if (einrichten) einrichten(*edit);
    edit->Create();
    // A number edit takes the cell's figure without its thousands mark and shows its own
    // decimal character: "1.400" is 1400 there, never 1,4.
    if (const TValidator* v = edit->GetValidator(); v && v->DecimalCharacter())
        edit->SetText(anfang ? anfang->c_str() : bauteilanzeige::ZahlFuerEdit(liste.GetCellText(r, c)).c_str());
    if (QWidget* w = edit->GetWidget()) {
        if (baum) w->setFont(baum->font());
        if (auto* l = qobject_cast<QLineEdit*>(w)) l->installEventFilter(new TZellenTasten(l, liste, antworten));
        for (QLineEdit* l : w->findChildren<QLineEdit*>())
            l->installEventFilter(new TZellenTasten(l, liste, antworten));
        w->show();
        w->raise();
    }
    edit->SetSelection(0, -1);
    edit->SetFocus();
    return edit;
}

void ZellenEditSchliessen(TEdit*& edit, TTreeList& liste)
{
    if (!edit) return;
    const bool fokus = edit->GetWidget() && edit->GetWidget()->hasFocus();
    TEdit* z = edit;
    edit = nullptr;
    // The focus goes back to the list before the editor goes, not through the window and its
    // default button, each of which would repaint on the way.
    if (fokus) liste.SetFocus();
    z->Destroy();
    delete z;
    liste.SetEditMode(false);
}

bool ZellenZahl(std::string text, double& wert)
{
    std::replace(text.begin(), text.end(), ',', '.');
    const std::optional<double> zahl = zahltext::Zahl(text);
    if (!zahl) return false;
    wert = *zahl;
    return true;
}
