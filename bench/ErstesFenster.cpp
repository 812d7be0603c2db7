// Loaded into a program before it starts (LD_PRELOAD): the program ends with status 0 the
// moment its first top-level window is exposed, so that its start can be timed from the
// outside up to the first window a person would see.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <cstdlib>

namespace {

class TErstesFenster : public QObject
{
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Expose)
            if (const auto* w = qobject_cast<QWindow*>(o); w && w->isTopLevel() && w->isExposed()) std::_Exit(0);
        return false;
    }
};

void Einrichten() { QCoreApplication::instance()->installEventFilter(new TErstesFenster); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Einrichten)
