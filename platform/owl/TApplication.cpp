#include "owl/TApplication.h"

#include "owl/TDialog.h"
#include "owl/TFrameWindow.h"
#include "owl/TModalHandler.h"
#include "Stilbild.h"

#include "win/Codepage1252.h"
#include "win/StringTable.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QLibraryInfo>
#include <QMdiSubWindow>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QTranslator>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QIconEngine>
#include <QProxyStyle>
#include <QStyleOption>

#include "WidgetBridge.h"
#include "owl/TWindow.h"

#include <algorithm>
#include <array>
#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

TApplication*& Aktuell()
{
    static TApplication* app = nullptr;
    return app;
}

struct TArgumente {
    int argc = 1;
    std::vector<std::string> texte{"program"};
    std::vector<char*> zeiger;
    std::string kommandozeile;
};

TArgumente& Argumente()
{
    static TArgumente a;
    return a;
}

std::string Programmname()
{
    const QString pfad = QCoreApplication::applicationFilePath();
    return pfad.isEmpty() ? std::string("program") : QFileInfo(pfad).fileName().toStdString();
}

} // namespace

// Installs the Qt message boxes into the seam of platform/win (CommonDialogs.cpp).
MessageBoxHandler InstallQtMessageBoxes();

void SetProgramArguments(int argc, char** argv)
{
    auto& a = Argumente();
    a.texte.clear();
    for (int i = 0; i < argc; ++i) a.texte.emplace_back(argv[i] ? argv[i] : "");
    if (a.texte.empty()) a.texte.emplace_back("program");
    a.argc = static_cast<int>(a.texte.size());
    a.kommandozeile.clear();
    for (size_t i = 1; i < a.texte.size(); ++i) {
        if (i > 1) a.kommandozeile += ' ';
        a.kommandozeile += a.texte[i];
    }
    a.kommandozeile = Utf8ToCp1252(a.kommandozeile);
}

const char* GetCommandLine() { return Argumente().kommandozeile.c_str(); }

namespace {

// The style's icon of a button, read when it is first drawn: the menu bar and the tool bars
// ask for their extension buttons' icons when they are made, a date field for its button's,
// and the first picture read makes Qt look for and load every picture plugin, which the first
// window need not wait for. The option it was asked with (a tool bar's gives the layout
// direction) is kept for it; a style gone by then (the program's style was replaced) gives
// way to the application's.
class TSpaeteStilIkone : public QIconEngine {
public:
    TSpaeteStilIkone(const QStyle* stil, QStyle::StandardPixmap bild, const QStyleOption* option = nullptr)
        : Stil(stil), Bild(bild), Option(option ? std::optional<QStyleOption>(*option) : std::nullopt)
    {
        if (Option) Option->styleObject = nullptr; // not kept beyond the question
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Ikone().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override { return Ikone().pixmap(size, mode, state); }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Ikone().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return Ikone().availableSizes(mode, state); }
    QIconEngine* clone() const override { return new TSpaeteStilIkone(Stil, Bild, Option ? &*Option : nullptr); }
    QString key() const override { return QStringLiteral("TSpaeteStilIkone"); }

private:
    QIcon& Ikone()
    {
        if (!Geladen) {
            const QStyle* stil = Stil ? Stil.data() : QApplication::style();
            if (stil) Echt = stil->standardIcon(Bild, Option ? &*Option : nullptr);
            Geladen = true;
        }
        return Echt;
    }
    QPointer<const QStyle> Stil;
    QStyle::StandardPixmap Bild;
    std::optional<QStyleOption> Option;
    QIcon Echt;
    bool Geladen = false;
};

// The platform's style as it is, but for the extension buttons of the menu bar and the tool
// bars, whose icons are read when first drawn: the menu bar asks for its icon without an
// option, a tool bar with a plain one and no widget (a subclass of the option, or a widget,
// could not be kept for later).
//
// A push button's face is drawn once for each look (size, state, the palette's colours) and
// then copied: the platform's style draws it into a picture of its own at every paint, as the
// program keeps no Qt pixmap cache (whose names, made of each window's palette's serial number,
// were never found again), and a form of buttons of a few sizes drew each button anew.
class TProgrammstil : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap bild, const QStyleOption* option, const QWidget* widget) const override
    {
        const bool schlicht = option && !widget && option->type == QStyleOption::SO_Default &&
                              option->version == QStyleOption::Version;
        if ((bild == SP_ToolBarHorizontalExtensionButton || bild == SP_ToolBarVerticalExtensionButton) &&
            (!option || schlicht) && baseStyle())
            return QIcon(new TSpaeteStilIkone(baseStyle(), bild, option));
        // An MDI child's frame menu (restore, minimise, maximise, close) is made with the child
        // and seldom opened.
        if ((bild == SP_TitleBarNormalButton || bild == SP_TitleBarMinButton || bild == SP_TitleBarMaxButton ||
             bild == SP_TitleBarCloseButton) &&
            !option && qobject_cast<const QMdiSubWindow*>(widget) && baseStyle())
            return QIcon(new TSpaeteStilIkone(baseStyle(), bild));
        return QProxyStyle::standardIcon(bild, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_PanelButtonCommand && option && painter && KnopfflaecheKopieren(*option, *painter, widget)) return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    struct TKnopfart {
        int Breite, Hoehe;
        unsigned Zustand, Merkmale;
        int Richtung;
        std::array<QRgb, QPalette::NColorRoles> Farben;
        auto operator<=>(const TKnopfart&) const = default;
    };

    // False where the face is drawn as it stands: a flat button, a painter that scales or
    // turns, a screen of more than one pixel per point, a palette of patterns.
    bool KnopfflaecheKopieren(const QStyleOption& option, QPainter& painter, const QWidget* widget) const
    {
        const QSize groesse = option.rect.size();
        if (groesse.isEmpty() || groesse.width() > 1024 || groesse.height() > 256) return false;
        if (painter.deviceTransform().type() > QTransform::TxTranslate || !painter.device() ||
            painter.device()->devicePixelRatio() != 1 || qApp->devicePixelRatio() != 1)
            return false;
        TKnopfart art{groesse.width(), groesse.height(), static_cast<unsigned>(option.state), 0U,
                      static_cast<int>(option.direction), {}};
        if (const auto* knopf = qstyleoption_cast<const QStyleOptionButton*>(&option)) {
            if (knopf->features & QStyleOptionButton::Flat) return false;
            art.Merkmale = static_cast<unsigned>(knopf->features);
        }
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const QBrush& b = option.palette.brush(static_cast<QPalette::ColorRole>(r));
            if (b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush) return false;
            art.Farben[static_cast<size_t>(r)] = b.color().rgba();
        }
        auto it = Knopfflaechen.find(art);
        if (it == Knopfflaechen.end()) {
            // Bounded: the faces of a few forms' buttons.
            if (Knopfflaechen.size() >= 64) Knopfflaechen.clear();
            QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::transparent);
            {
                QPainter p(&bild);
                p.setRenderHints(painter.renderHints());
                if (const auto* knopf = qstyleoption_cast<const QStyleOptionButton*>(&option)) {
                    QStyleOptionButton kopie(*knopf);
                    kopie.rect = QRect(QPoint(0, 0), groesse);
                    QProxyStyle::drawPrimitive(PE_PanelButtonCommand, &kopie, &p, widget);
                } else {
                    QStyleOption kopie(option);
                    kopie.rect = QRect(QPoint(0, 0), groesse);
                    QProxyStyle::drawPrimitive(PE_PanelButtonCommand, &kopie, &p, widget);
                }
            }
            it = Knopfflaechen.emplace(art, QPixmap::fromImage(std::move(bild))).first;
        }
        painter.drawPixmap(option.rect.topLeft(), it->second);
        return true;
    }

    mutable std::map<TKnopfart, QPixmap> Knopfflaechen;
};

QApplication* NeueQtAnwendung()
{
    auto& a = Argumente();
    a.zeiger.clear();
    for (auto& t : a.texte) a.zeiger.push_back(t.data());
    a.zeiger.push_back(nullptr);
    return new QApplication(a.argc, a.zeiger.data());
}

} // namespace

void ProgrammstilSetzen() { QApplication::setStyle(new TProgrammstil); }

QIcon StilbildBeimZeichnen(const QStyle* stil, QStyle::StandardPixmap bild)
{
    return QIcon(new TSpaeteStilIkone(stil, bild));
}

namespace {

// The dispatcher says when the queue has run empty; the idle action runs then.
class TIdleHook : public QObject {
public:
    explicit TIdleHook(TApplication* app) : App(app)
    {
        if (auto* d = QAbstractEventDispatcher::instance()) connect(d, &QAbstractEventDispatcher::aboutToBlock, this, [this] { App->RunIdle(); });
    }
    TApplication* App;
};

// Key presses reach ProcessAppMsg once each, before any window sees them.
class TTastenFilter : public QObject {
public:
    explicit TTastenFilter(TApplication* app) : App(app) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !target->isWidgetType()) return false;
        // The same event handed on to a parent widget is one key press, not another.
        auto* k = static_cast<QKeyEvent*>(e);
        const unsigned long long nummer = KeyPressDelivered(target, k);
        if (nummer == Letzte) return false;
        Letzte = nummer;
        const UINT vk = VirtualKey(k->key());
        if (!vk) return false;
        TWindow* w = TWindow::WindowOfWidget(static_cast<QWidget*>(target));
        MSG msg{w ? w->GetHandle() : 0, WM_KEYDOWN, vk, MAKELPARAM(static_cast<WORD>(k->isAutoRepeat() ? 2 : 1), 0)};
        return App->ProcessAppMsg(msg);
    }
    TApplication* App;
    unsigned long long Letzte = 0;
};

// A window's activation and deactivation repaint every item view's rows and headings, for the
// selection's colours of the two states. With a palette whose active and inactive colours are
// alike that paint gives the same pixels (the main window repainted its trees after its first
// paint when the chart window came up beside it): such a view passes the event on to its parts
// as the widget itself would, without the paint.
class TAktivierungsFilter : public QObject {
public:
    explicit TAktivierungsFilter(QObject* eltern) : QObject(eltern) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (e->type() != QEvent::WindowActivate && e->type() != QEvent::WindowDeactivate) return false;
        auto* sicht = qobject_cast<QAbstractItemView*>(target);
        if (!sicht || !sicht->palette().isEqual(QPalette::Active, QPalette::Inactive) ||
            !sicht->viewport()->palette().isEqual(QPalette::Active, QPalette::Inactive))
            return false;
        // The rows' own widget (the view repaints it when it hears of the change) hands it on to
        // what it holds, the open cell editors.
        for (QObject* k : sicht->children())
            if (auto* w = qobject_cast<QWidget*>(k); w && w->isVisible() && !w->isWindow()) {
                if (w != sicht->viewport()) QCoreApplication::sendEvent(w, e);
                else
                    for (QObject* z : w->children())
                        if (auto* v = qobject_cast<QWidget*>(z); v && v->isVisible() && !v->isWindow())
                            QCoreApplication::sendEvent(v, e);
            }
        return true;
    }
};

MessageBoxHandler& VorigeBoxen()
{
    static MessageBoxHandler h;
    return h;
}

} // namespace

TApplication::TApplication(const char* name, const char* resourceFolder)
    : TModule(name ? name : "", resourceFolder ? resourceFolder : (QCoreApplication::instance() ? Programmname() : std::string()))
{
    if (!QApplication::instance()) {
        OwnApp.reset(NeueQtAnwendung());
        if (!resourceFolder) LoadResources(Programmname());
    }
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's pixmap cache holds the style's and the icons' drawn pieces under names made of the
    // palette's and the picture's serial numbers, which every new window has new ones of: none
    // was found again, and each name stayed in the cache's index after its picture went, about
    // 20 kB for every window opened and closed, for as long as the program ran. Without it the
    // pieces are drawn where they are painted.
    QPixmapCache::setCacheLimit(0);
    Aktuell() = this;
    VorigeBoxen() = InstallQtMessageBoxes();
    // The program's texts serve the libraries that load them by number (datacore, dewpoint).
    if (!StringTable().IsEmpty()) SetProgramStringTable(StringTable());
    IdleHook = std::make_unique<TIdleHook>(this);
    KeyHook = std::make_unique<TTastenFilter>(this);
    new TAktivierungsFilter(KeyHook.get());
    // Qt's own texts (file dialogs, standard buttons, context menus of the edits) in German, as
    // the programs' own; without the translation files they stay English.
    auto texte = std::make_unique<QTranslator>();
    if (texte->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(texte.get());
        QtTexte = std::move(texte);
    }
}

TApplication::~TApplication()
{
    if (QtTexte) QCoreApplication::removeTranslator(static_cast<QTranslator*>(QtTexte.get()));
    IdleHook.reset();
    KeyHook.reset();
    SetMessageBoxHandler(std::move(VorigeBoxen()));
    if (Aktuell() == this) Aktuell() = nullptr;
}

TApplication* TApplication::Current() { return Aktuell(); }

void TApplication::InitMainWindow() {}

void TApplication::InitInstance()
{
    InitMainWindow();
    if (!MainWindow) return;
    if (MainWindow->Create()) MainWindow->ShowWindow(nCmdShow);
}

bool TApplication::CanClose() { return !MainWindow || MainWindow->CanClose(); }

bool TApplication::IdleAction(long idleCount)
{
    if (idleCount == 0 && MainWindow && MainWindow->IsWindow()) MainWindow->IdleAction(idleCount);
    return false;
}

void TApplication::RunIdle()
{
    if (InIdle) return;
    InIdle = true;
    for (long n = 0; n < 100 && IdleAction(n); ++n) {
    }
    InIdle = false;
}

void TApplication::SetMainWindow(TFrameWindow* window) { MainWindow = window; }

int TApplication::Run()
{
    InitInstance();
    if (!MainWindow || !MainWindow->IsWindow()) return TermInstance(1);
    return TermInstance(QApplication::exec());
}

int TApplication::BeginModal(TWindow* window, int)
{
    TModal modal{window};
    ModalStack.push_back(&modal);
    if (TModalHandler* h = TModalHandler::Current()) {
        const auto* dlg = dynamic_cast<const TDialog*>(window);
        const size_t eintrag = h->RunDialog(*window, dlg ? dlg->GetResId() : TResId(), modal.Ended);
        const bool beantwortet = modal.Ended;
        if (!modal.Ended) {
            modal.Ended = true;
            modal.Result = IDCANCEL;
        }
        h->DialogEnded(eintrag, modal.Result, beantwortet);
    } else if (!modal.Ended) {
        QEventLoop loop;
        modal.Loop = &loop;
        loop.exec();
        // A loop the application's end stopped (QCoreApplication::exit ends every loop) is cancelled.
        if (!modal.Ended) modal.Result = IDCANCEL;
    }
    ModalStack.erase(std::find(ModalStack.begin(), ModalStack.end(), &modal));
    return modal.Result;
}

void TApplication::EndModal(int result, TWindow* window)
{
    // The loop of that window, or the innermost one still running.
    auto ziel = ModalStack.end();
    for (auto it = ModalStack.rbegin(); it != ModalStack.rend(); ++it)
        if (!(*it)->Ended && (!window || (*it)->Window == window)) {
            ziel = std::prev(it.base());
            break;
        }
    if (ziel == ModalStack.end()) return;
    // Loops opened above it cannot outlive it: they end first, with IDCANCEL.
    for (auto it = ModalStack.end(); it != ziel + 1;) {
        --it;
        if ((*it)->Ended) continue;
        (*it)->Ended = true;
        (*it)->Result = IDCANCEL;
        if ((*it)->Loop) (*it)->Loop->exit(IDCANCEL);
    }
    TModal* m = *ziel;
    m->Ended = true;
    m->Result = result;
    m->Window = nullptr;
    if (m->Loop) m->Loop->exit(result);
}
