#include "agentur/TWarten.h"

#include "dienste/Startwerte.h"

#include "win/Codepage1252.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace certprint {

TWarten::TWarten(std::string text) : Text(std::move(text)) { Uhr.start(); }

TWarten::~TWarten() = default;

bool TWarten::Abbrechen()
{
    // The batch mode shows no window.
    if (!Fenster && !Startwerte().BatchModus && Uhr.elapsed() >= VerzoegerungMs &&
        qobject_cast<QApplication*>(QCoreApplication::instance())) {
        Fenster = std::make_unique<QDialog>(QApplication::activeWindow());
        Fenster->setObjectName(QString::fromLatin1(Fenstername));
        Fenster->setWindowTitle(QStringLiteral("Bitte warten"));
        // Modal to the whole program: nothing else runs while the exchange waits.
        Fenster->setWindowModality(Qt::ApplicationModal);
        auto* spalte = new QVBoxLayout(Fenster.get());
        spalte->addWidget(new QLabel(QString::fromStdString(Cp1252ToUtf8(Text)), Fenster.get()));
        auto* knoepfe = new QDialogButtonBox(Fenster.get());
        QPushButton* abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
        QObject::connect(abbrechen, &QPushButton::clicked, Fenster.get(), [this] { Abgebrochen = true; });
        spalte->addWidget(knoepfe);
        Fenster->show();
    }
    // Before the window shows, the user's input waits; the window's own is taken.
    QCoreApplication::processEvents(Fenster ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return Abgebrochen;
}

} // namespace certprint
