#include "owl/TMDI.h"

#include "WidgetBridge.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>


DEFINE_RESPONSE_TABLE1(TMDIClient, TWindow)
    EV_COMMAND(CM_CASCADECHILDREN, CmCascadeChildren),
    EV_COMMAND(CM_TILECHILDREN, CmTileChildren),
    EV_COMMAND(CM_TILECHILDRENHORIZ, CmTileChildrenHoriz),
    EV_COMMAND(CM_ARRANGEICONS, CmArrangeIcons),
    EV_COMMAND(CM_CLOSECHILDREN, CmCloseChildren),
END_RESPONSE_TABLE;

TMDIClient::TMDIClient(TModule* module) : TWindow(nullptr, nullptr, module)
{
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
}

QWidget* TMDIClient::CreateWidget(QWidget* parentWidget)
{
    auto* area = new TBridge<QMdiArea>(this, parentWidget);
    area->PaintsOwner = false;
    area->setBackground(QColor(128, 128, 128));
    // A child larger than the client (a small main window, a child's least size) stays
    // reachable: the client scrolls to its far edges.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QObject::connect(area, &QMdiArea::subWindowActivated, Context(), [this](QMdiSubWindow* sub) {
        TWindow* w = sub ? WindowOfWidget(sub) : nullptr;
        Activated(dynamic_cast<TMDIChild*>(w));
    });
    return area;
}

void TMDIClient::Activated(TMDIChild* child)
{
    if (!child) return; // the area loses the focus: the child stays the active one
    if (child == Active) return;
    TMDIChild* vorher = Active;
    Active = child;
    const HWND neu = child ? child->GetHandle() : 0;
    const HWND alt = vorher && vorher->IsWindow() ? vorher->GetHandle() : 0;
    if (alt) vorher->SendMessage(WM_MDIACTIVATE, alt, static_cast<LPARAM>(neu));
    if (child) child->SendMessage(WM_MDIACTIVATE, alt, static_cast<LPARAM>(neu));
}

TMDIChild* TMDIClient::GetActiveMDIChild() const
{
    auto* area = qobject_cast<QMdiArea*>(GetWidget());
    if (!area) return nullptr;
    QMdiSubWindow* sub = area->activeSubWindow();
    if (!sub) sub = area->currentSubWindow();
    // Without a window system the area may not activate; the last child activated or made counts.
    if (!sub) {
        if (Active && Active->IsWindow()) return Active;
        const auto liste = area->subWindowList(QMdiArea::StackingOrder);
        for (auto it = liste.rbegin(); it != liste.rend(); ++it)
            if ((*it)->isVisible()) {
                sub = *it;
                break;
            }
    }
    auto* c = dynamic_cast<TMDIChild*>(sub ? WindowOfWidget(sub) : nullptr);
    return c && c->IsWindow() ? c : nullptr;
}

std::vector<TMDIChild*> TMDIClient::GetMDIChildren() const
{
    std::vector<TMDIChild*> kinder;
    for (TWindow* w : GetChildren())
        if (auto* c = dynamic_cast<TMDIChild*>(w); c && c->IsWindow()) kinder.push_back(c);
    return kinder;
}

void TMDIClient::CmCascadeChildren()
{
    auto* area = qobject_cast<QMdiArea*>(GetWidget());
    if (!area) return;
    // Each child keeps its size (no larger than the client), one title bar further right and
    // down than the one before; a child that would reach past the client starts at the corner again.
    QList<QMdiSubWindow*> fenster;
    for (QMdiSubWindow* s : area->subWindowList(QMdiArea::CreationOrder))
        if (s->isVisible() && !s->isMinimized()) fenster.push_back(s);
    QMdiSubWindow* aktiv = area->activeSubWindow();
    if (aktiv && fenster.removeOne(aktiv)) fenster.push_back(aktiv); // the active child ends on top
    const QSize platz = area->viewport()->size();
    int stufe = 0;
    for (QMdiSubWindow* s : fenster) {
        if (s->isMaximized()) s->showNormal();
        const int schritt = std::max(s->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, s), 16);
        const QSize groesse = s->size().boundedTo(platz);
        QPoint ort(stufe * schritt, stufe * schritt);
        if (ort.x() + groesse.width() > platz.width() || ort.y() + groesse.height() > platz.height()) {
            stufe = 0;
            ort = QPoint(0, 0);
        }
        s->setGeometry(QRect(ort, groesse));
        s->raise();
        ++stufe;
    }
    if (aktiv) area->setActiveSubWindow(aktiv);
}

namespace {
// Gives a frame its window's title (the one its TWindow holds then) once the main window
// is shown, and goes; it goes with the frame as well.
class TTitelBeimZeigen : public QObject {
public:
    TTitelBeimZeigen(QWidget* oben, QWidget* sub, const TWindow& fenster) : QObject(sub), Sub(sub), Fenster(fenster)
    {
        oben->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o == Sub->window()) {
            o->removeEventFilter(this);
            if (const std::string titel = Fenster.GetCaption(); !titel.empty()) Sub->setWindowTitle(FromCp1252(titel));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* Sub;
    const TWindow& Fenster; // the frame's window, which outlives its widget
};

// Side by side (columns) or one above the other (rows), as the original arrangement commands do.
void Kacheln(QMdiArea* area, bool nebeneinander)
{
    QList<QMdiSubWindow*> fenster;
    for (QMdiSubWindow* s : area->subWindowList())
        if (s->isVisible() && !s->isMinimized()) fenster.push_back(s);
    if (fenster.empty()) return;
    const QRect r = area->viewport()->rect();
    const int n = static_cast<int>(fenster.size());
    for (int i = 0; i < n; ++i) {
        if (fenster[i]->isMaximized()) fenster[i]->showNormal();
        if (nebeneinander) {
            const int b = r.width() / n;
            fenster[i]->setGeometry(i * b, 0, i == n - 1 ? r.width() - i * b : b, r.height());
        } else {
            const int h = r.height() / n;
            fenster[i]->setGeometry(0, i * h, r.width(), i == n - 1 ? r.height() - i * h : h);
        }
    }
}
} // namespace

void TMDIClient::CmTileChildren()
{
    if (auto* area = qobject_cast<QMdiArea*>(GetWidget())) Kacheln(area, true);
}

void TMDIClient::CmTileChildrenHoriz()
{
    if (auto* area = qobject_cast<QMdiArea*>(GetWidget())) Kacheln(area, false);
}

void TMDIClient::CmArrangeIcons()
{
    auto* area = qobject_cast<QMdiArea*>(GetWidget());
    if (!area) return;
    int x = 0;
    for (QMdiSubWindow* s : area->subWindowList())
        if (s->isMinimized()) {
            s->move(x, area->viewport()->height() - s->height());
            x += s->width();
        }
}

void TMDIClient::CmCloseChildren() { CloseChildren(); }

bool TMDIClient::CloseChildren()
{
    bool alle = true;
    for (TMDIChild* c : GetMDIChildren()) {
        if (c->CanClose()) c->CloseAndDelete();
        else alle = false;
    }
    return alle;
}

TMDIChild::TMDIChild(TMDIClient& parent, const char* title, TWindow* clientWnd, bool shrinkToClient, TModule* module)
    : TFrameWindow(&parent, title, clientWnd, shrinkToClient, module)
{
    Attr.Style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
}

TMDIChild::~TMDIChild()
{
    if (auto* client = dynamic_cast<TMDIClient*>(GetParentO())) client->Forget(this);
}

QWidget* TMDIChild::CreateWidget(QWidget* parentWidget)
{
    auto* area = qobject_cast<QMdiArea*>(parentWidget);
    auto* sub = new TBridge<QMdiSubWindow>(this);
    sub->PaintsOwner = false;
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* flaeche = new TBridge<QWidget>(this);
    auto* layout = new QVBoxLayout(flaeche);
    layout->setContentsMargins(0, 0, 0, 0);
    sub->setWidget(flaeche);
    Attach(sub, flaeche);
    if (area) {
        // The frame shortens its title to its title bar whenever it measures itself (each of
        // its edges at every change of its parent and flags as the area takes it in, each
        // size asked while its client is laid out); a frame shown maximized in a main window
        // with a menu bar draws no title bar at all. So the frame goes untitled until it is
        // shown (SetupWindow), and a long title (a project's path) is measured once or never.
        if (!sub->windowTitle().isEmpty()) {
            sub->setWindowTitle(QString());
            TitelFolgt = true;
        }
        area->addSubWindow(sub);
    }
    if (Attr.W <= 0 || Attr.H <= 0) sub->resize(400, 300);
    // Ctrl+F4 closes the child on every desktop, as in the class library; the frame's menu
    // entry otherwise carries only the desktop's own close key.
    if (QMenu* menue = sub->systemMenu())
        for (QAction* a : menue->actions())
            if (!a->shortcuts().isEmpty() && a->shortcuts() == QKeySequence::keyBindings(QKeySequence::Close)) {
                QList<QKeySequence> tasten{QKeySequence(Qt::CTRL | Qt::Key_F4)};
                for (const QKeySequence& k : a->shortcuts())
                    if (!tasten.contains(k)) tasten.push_back(k);
                a->setShortcuts(tasten);
            }
    return sub;
}

void TMDIChild::SetupWindow()
{
    TFrameWindow::SetupWindow();
    // A new child becomes the active one, as in the class library.
    if (auto* area = qobject_cast<QMdiArea*>(static_cast<QMdiSubWindow*>(GetWidget())->mdiArea())) {
        if (Attr.Style & WS_MAXIMIZE) GetWidget()->showMaximized();
        else GetWidget()->show();
        area->setActiveSubWindow(static_cast<QMdiSubWindow*>(GetWidget()));
    }
    if (TitelFolgt && GetWidget()) {
        TitelFolgt = false;
        QWidget* sub = GetWidget();
        // In a main window not shown yet its menu bar counts as hidden, so a maximized frame
        // still measures a title bar at each layout of its client: the title comes when the
        // main window is shown (GetCaption has it all along).
        if (QWidget* oben = sub->window(); oben != sub && !oben->isVisible()) new TTitelBeimZeigen(oben, sub, *this);
        else if (!Title.empty()) sub->setWindowTitle(FromCp1252(Title));
    }
}

void TMDIChild::PlaceClient(QWidget* clientWidget)
{
    if (QWidget* f = GetClientWidget(); f && f->layout()) {
        f->layout()->addWidget(clientWidget);
        clientWidget->show();
    }
}

void TMDIChild::InsideClient()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(GetWidget());
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized()) return;
    const QSize platz = area->viewport()->size();
    QRect r = sub->geometry();
    r.setSize(r.size().boundedTo(platz));
    r.moveLeft(std::clamp(r.left(), 0, platz.width() - r.width()));
    r.moveTop(std::clamp(r.top(), 0, platz.height() - r.height()));
    if (r != sub->geometry()) sub->setGeometry(r);
}

void TMDIChild::EvClose()
{
    if (CanClose()) CloseAndDelete();
}

void TMDIChild::CloseAndDelete()
{
    if (auto* client = dynamic_cast<TMDIClient*>(GetParentO())) client->Forget(this);
    Destroy(0);
    DeleteWindowLater(this);
}

TDecoratedMDIFrame::TDecoratedMDIFrame(const char* title, const TResId& menuResId, TMDIClient& clientWnd,
                                       bool trackMenuSelection, TModule* module)
    : TDecoratedFrame(nullptr, title, &clientWnd, trackMenuSelection, module)
{
    AssignMenu(menuResId);
}

TWindow* TDecoratedMDIFrame::GetCommandTarget()
{
    TMDIClient* client = GetClientWindow();
    TMDIChild* child = client ? client->GetActiveMDIChild() : nullptr;
    if (!child) return client;
    TWindow* ziel = child->GetClientWindow() ? child->GetClientWindow() : child;
    // A window with the focus inside the child's client starts the route; the child's own frame does not.
    if (QWidget* f = QApplication::focusWidget())
        for (TWindow* w = WindowOfWidget(f); w; w = w->GetParentO())
            if (w == ziel) return WindowOfWidget(f);
    return ziel;
}
