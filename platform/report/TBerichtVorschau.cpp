/*
 * Shows the document's pages one at a time as pictures, with buttons for paging, zoom and
 * printing. The state is the page Aktuell and the zoom Prozent; SeiteZeigen and ZoomSetzen clamp a
 * new value and redraw through Aktualisieren, which also sets the status line and the paging
 * buttons. The document is held by reference and must outlive the dialog.
 */
#include "report/TBerichtVorschau.h"

#include "report/TBerichtDokument.h"

#include "win/Codepage1252.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Must ascend: the zoom buttons search it from either end, and ZoomSetzen takes its first and last
// value as limits.
constexpr int ZoomStufen[] = {25, 50, 75, 100, 125, 150, 200, 300, 400}; // [%]

} // namespace

TBerichtVorschau::TBerichtVorschau(TBerichtDokument& dokument, QWidget* parent) : QDialog(parent), Dokument(dokument)
{
    setWindowTitle(QString::fromStdString(Cp1252ToUtf8(dokument.GetCaption())));
    auto* spalte = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    // Aktualisieren finds the paging buttons by this object name; a name changed here alone would
    // give it a null pointer.
    auto knopf = [&](const char* name, const QString& text, const QString& hinweis, auto wirkung) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(hinweis);
        connect(b, &QToolButton::clicked, this, wirkung);
        leiste->addWidget(b);
    };
    knopf("Schliessen", QStringLiteral("Schließen"), QStringLiteral("Vorschau schließen"), [this] { accept(); });
    knopf("Erste", QStringLiteral("|<"), QStringLiteral("Erste Seite"), [this] { SeiteZeigen(1); });
    knopf("Zurueck", QStringLiteral("<"), QStringLiteral("Vorige Seite"), [this] { SeiteZeigen(Aktuell - 1); });
    knopf("Weiter", QStringLiteral(">"), QStringLiteral("Nächste Seite"), [this] { SeiteZeigen(Aktuell + 1); });
    knopf("Letzte", QStringLiteral(">|"), QStringLiteral("Letzte Seite"), [this] { SeiteZeigen(Dokument.GetPageCount()); });
    knopf("Kleiner", QStringLiteral("-"), QStringLiteral("Verkleinern"), [this] {
        // The largest step below the zoom: 110 goes to 100, while 25 finds none and stays.
        const auto z = std::find_if(std::rbegin(ZoomStufen), std::rend(ZoomStufen), [this](int p) { return p < Prozent; });
        if (z != std::rend(ZoomStufen)) ZoomSetzen(*z);
    });
    knopf("Groesser", QStringLiteral("+"), QStringLiteral("Vergrößern"), [this] {
        const auto* z = std::find_if(std::begin(ZoomStufen), std::end(ZoomStufen), [this](int p) { return p > Prozent; });
        if (z != std::end(ZoomStufen)) ZoomSetzen(*z);
    });
    knopf("Drucken", QStringLiteral("Drucken"), QStringLiteral("Drucken mit Druckerauswahl"),
          [this] { Dokument.PrintDoc(nullptr, true); });
    leiste->addStretch();
    spalte->addLayout(leiste);
    Rollen = new QScrollArea(this);
    Rollen->setBackgroundRole(QPalette::Dark);
    Rollen->setAlignment(Qt::AlignCenter);
    Blatt = new QLabel;
    Rollen->setWidget(Blatt);
    spalte->addWidget(Rollen, 1);
    Status = new QLabel(this);
    spalte->addWidget(Status);
    resize(900, 1000);
    // Comes last, as it needs the label, the status line and the buttons made above.
    Aktualisieren();
}

QToolButton* TBerichtVorschau::Schaltflaeche(const char* name) const
{
    return findChild<QToolButton*>(QLatin1String(name));
}

void TBerichtVorschau::SeiteZeigen(int seite)
{
    // The max keeps the upper limit from falling below 1, which std::clamp does not allow. With 5
    // pages, 6 becomes 5.
    Aktuell = std::clamp(seite, 1, std::max(1, Dokument.GetPageCount()));
    Aktualisieren();
}

void TBerichtVorschau::ZoomSetzen(int prozent)
{
    Prozent = std::clamp(prozent, ZoomStufen[0], ZoomStufen[std::size(ZoomStufen) - 1]);
    Aktualisieren();
}

void TBerichtVorschau::Aktualisieren()
{
    const int seiten = std::max(1, Dokument.GetPageCount());
    // Multiplied before the whole-number division: 75 % gives 72 dpi, while 75 / 100 alone would
    // be 0.
    Blatt->setPixmap(QPixmap::fromImage(Dokument.SeiteAlsBild(Aktuell, 96 * Prozent / 100)));
    // The scroll area does not resize the label here, so it must take the new picture's size
    // itself.
    Blatt->adjustSize();
    Status->setText(QStringLiteral("Seite %1 von %2   %3 %").arg(Aktuell).arg(seiten).arg(Prozent));
    Schaltflaeche("Erste")->setEnabled(Aktuell > 1);
    Schaltflaeche("Zurueck")->setEnabled(Aktuell > 1);
    Schaltflaeche("Weiter")->setEnabled(Aktuell < seiten);
    Schaltflaeche("Letzte")->setEnabled(Aktuell < seiten);
}
