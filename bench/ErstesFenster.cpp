// Loaded into a program before it starts (LD_PRELOAD): the program ends with status 0 once
// the window a person waits for is on the screen, so that its start can be timed from the
// outside up to that window. That is its first top-level window that is not a splash
// picture, a tool window, a tool tip or a popup, once it is exposed and painted (in either
// order: a window may be painted before the window system exposes it, or hold its painting
// until then); with ERSTES_FENSTER_TITEL set, the window inside the main window whose title
// holds that text, once it or a part of it has been painted and the main window is exposed.
// The program ends as soon as the exposure or the paint run that completed that window is
// done (its pixels flushed to the screen), not after the work queued behind it, such as
// further windows exposed in the same turn of the event loop. With ERSTES_FENSTER_SCHLIESSEN
// set, the window is closed there instead, as a person closes it, and the program ends on its
// own (scripts/startschleife starts and closes the programs so). With ERSTES_FENSTER_RUHE set,
// the program ends later: at the first turn of the event loop after that window that finds
// nothing to do and no paint pending, where a person can first click (a paint is pending while
// a window's update timer runs or events wait in the queue; nothing waits once the loop would
// block).

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

#include <dlfcn.h>

namespace {

class TErstesFenster : public QObject
{
public:
    TErstesFenster(const char* titel, bool schliessen, bool ruhe)
        : Titel(titel ? QString::fromUtf8(titel) : QString()), Schliessen(schliessen), Ruhe(ruhe)
    {
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A window's exposure and its update request paint it: handed on from here, through
        // every other filter to the window, so that the program can end right after them.
        if ((e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest) && !Liefert) {
            const auto* w = qobject_cast<QWindow*>(o);
            const auto* f = qobject_cast<QWidget*>(o);
            if ((w && w->isTopLevel()) || (f && f->isWindow())) {
                Liefert = true;
                QCoreApplication::instance()->notify(o, e);
                Liefert = false;
                if (Endet && !Schliessen && !Ruhe) std::_Exit(0);
                return true;
            }
        }
        Notieren(o, e);
        return false;
    }

private:
    void Notieren(QObject* o, QEvent* e)
    {
        if (e->type() == QEvent::Expose) {
            if (auto* w = qobject_cast<QWindow*>(o); w && w->isTopLevel() && w->isExposed() && Hauptfenster(*w)) {
                Sichtbar.insert(w);
                if (Gemalt.contains(w)) Beenden(w);
            }
        } else if (e->type() == QEvent::Paint) {
            if (const auto* w = qobject_cast<QWidget*>(o); w && (Titel.isEmpty() || InDemFenster(*w)))
                if (QWindow* f = w->window()->windowHandle(); f && Hauptfenster(*f)) {
                    Gemalt.insert(f);
                    if (Sichtbar.contains(f)) Beenden(f);
                }
        }
    }

    static bool Hauptfenster(const QWindow& w)
    {
        const Qt::WindowType art = w.type();
        return art != Qt::SplashScreen && art != Qt::Tool && art != Qt::ToolTip && art != Qt::Popup;
    }

    // The widget is the awaited window or a part of it (a maximized window paints only its
    // parts).
    bool InDemFenster(const QWidget& w) const
    {
        for (const QWidget* v = &w; v && !v->isWindow(); v = v->parentWidget())
            if (v->windowTitle().contains(Titel)) return true;
        return false;
    }

    // Ends after the paint run or the exposure this event belongs to, once the window is drawn:
    // at once where the filter delivers that event, and otherwise with the next posted event.
    void Beenden(const QWindow* fenster)
    {
        if (Endet) return;
        Endet = true;
        if (Ruhe) {
            AufRuheWarten();
            return;
        }
        if (!Schliessen) {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
            return;
        }
        // The top-level widget of that window closes, as its close box closes it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [fenster] {
                // Closing it may delete other top-level widgets: the list is not read after it.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == fenster) {
                        w->close();
                        return;
                    }
            },
            Qt::QueuedConnection);
    }

    // Ends the program at the first turn of the event loop that would wait with nothing to do.
    // The glib loop announces every turn before it looks at its sources; whether one of them
    // (the posted events, a timer due, the window system's socket) has work is asked of glib,
    // which Qt has loaded. Qt's other loop announces only a turn that is going to wait.
    void AufRuheWarten()
    {
        QAbstractEventDispatcher* verteiler = QAbstractEventDispatcher::instance();
        if (!verteiler) std::_Exit(3);
        using TAnstehend = int (*)(void*);
        TAnstehend anstehend = nullptr;
        if (QByteArray(verteiler->metaObject()->className()).contains("Glib")) {
            anstehend = reinterpret_cast<TAnstehend>(::dlsym(RTLD_DEFAULT, "g_main_context_pending"));
            if (!anstehend) std::_Exit(3);
        }
        QObject::connect(verteiler, &QAbstractEventDispatcher::aboutToBlock, this, [verteiler, anstehend] {
            if (anstehend && anstehend(nullptr)) return;
            // A window's paint waits on its update timer.
            for (QWindow* w : QGuiApplication::allWindows())
                if (!verteiler->registeredTimers(w).isEmpty()) return;
            std::_Exit(0);
        });
    }

    QString Titel;
    bool Schliessen;
    bool Ruhe;
    QSet<const QWindow*> Sichtbar;
    QSet<const QWindow*> Gemalt;
    bool Endet = false;
    bool Liefert = false;
};

void Einrichten()
{
    QCoreApplication::instance()->installEventFilter(
        new TErstesFenster(std::getenv("ERSTES_FENSTER_TITEL"), std::getenv("ERSTES_FENSTER_SCHLIESSEN") != nullptr,
                           std::getenv("ERSTES_FENSTER_RUHE") != nullptr));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Einrichten)
