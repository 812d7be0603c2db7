#include "agentur/TWarten.h"

#include "dienste/Startwerte.h"

#include "win/Codepage1252.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <atomic>
#include <thread>

namespace certprint {

namespace {

// Holds back the user's input to every window but the waiting one while an exchange runs:
// before the window shows, and for input that reaches a window past its modality.
class TEingabesperre : public QObject {
public:
    explicit TEingabesperre(const std::unique_ptr<QDialog>& fenster) : Fenster(fenster)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TEingabesperre() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* ziel, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: return !ImFenster(ziel);
        case QEvent::Close: return e->spontaneous() && !ImFenster(ziel);
        default: return false;
        }
    }

private:
    bool ImFenster(QObject* ziel) const
    {
        if (!Fenster) return false;
        for (QObject* o = ziel; o; o = o->parent())
            if (o == Fenster.get() || o == Fenster->windowHandle()) return true;
        return false;
    }
    const std::unique_ptr<QDialog>& Fenster;
};

} // namespace

TWarten::TWarten(std::string text) : Text(std::move(text)) {}

TWarten::~TWarten() = default;

bool TWarten::Abgebrochen() const { return Abbruch->Ausgeloest(); }

void TWarten::FensterZeigen()
{
    if (Fenster || Abbruch->Ausgeloest()) return;
    Fenster = std::make_unique<QDialog>(QApplication::activeWindow());
    Fenster->setObjectName(QString::fromLatin1(Fenstername));
    Fenster->setWindowTitle(QStringLiteral("Bitte warten"));
    // Modal to the whole program: nothing else runs while the exchange waits.
    Fenster->setWindowModality(Qt::ApplicationModal);
    auto* spalte = new QVBoxLayout(Fenster.get());
    spalte->addWidget(new QLabel(QString::fromStdString(Cp1252ToUtf8(Text)), Fenster.get()));
    auto* knoepfe = new QDialogButtonBox(Fenster.get());
    QPushButton* abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QObject::connect(abbrechen, &QPushButton::clicked, Fenster.get(), &QDialog::reject);
    spalte->addWidget(knoepfe);
    // "Abbrechen", Escape and the title bar's close all end in reject: each cancels.
    const std::shared_ptr<exchange::TAbbruch> abbruch = Abbruch;
    QObject::connect(Fenster.get(), &QDialog::rejected, Fenster.get(), [abbruch] { abbruch->Ausloesen(); });
    Fenster->show();
    // Its inside at once, not at the next round of the event loop.
    Fenster->repaint();
}

bool TWarten::Ausfuehren(exchange::TZeitgrenzen& zeitgrenzen, const std::function<void()>& austausch)
{
    zeitgrenzen.Abbruch = Abbruch;
    if (Startwerte().BatchModus || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        austausch();
        return Abbruch->Ausgeloest();
    }
    std::atomic<bool> fertig{false};
    QEventLoop schleife;
    TEingabesperre sperre(Fenster);
    QTimer uhr;
    uhr.setSingleShot(true);
    QObject::connect(&uhr, &QTimer::timeout, &schleife, [this] { FensterZeigen(); });
    uhr.start(VerzoegerungMs);
    std::thread faden([&] {
        austausch();
        fertig = true;
        QMetaObject::invokeMethod(&schleife, "quit", Qt::QueuedConnection);
    });
    // The loop also ends when the program's loops are told to end (SIGTERM): the exchange is
    // cancelled then, and what it left in temporary folders goes with its caller's return.
    while (!fertig) {
        schleife.exec();
        if (!fertig) {
            Abbruch->Ausloesen();
            if (Fenster) Fenster->hide();
            faden.join();
            break;
        }
    }
    if (faden.joinable()) faden.join();
    uhr.stop();
    if (Fenster) Fenster->hide();
    Fenster.reset();
    return Abbruch->Ausgeloest();
}

} // namespace certprint
