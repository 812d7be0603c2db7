#include "plotpane/TFormCharts.h"

#include "gdi/TDC.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

// The colour styles of the requirement series.
constexpr TColor Style1{0, 128, 0};     // green: within the requirement
constexpr TColor Style2{255, 0, 0};     // red: primary energy above it
constexpr TColor Style3{192, 220, 192}; // money green: H_T' within it
constexpr TColor Style4{255, 128, 128}; // H_T' above it
constexpr TColor Style5{128, 128, 192}; // primary energy, every variant shown
constexpr TColor Style6{128, 0, 128};   // purple: H_T', every variant shown
constexpr TColor Zulaessig{166, 202, 240};

// Fills of the balance series (losses warm, gains green, demands blue) and of the
// transmission groups.
constexpr TColor BilanzFarben[12] = {{192, 80, 77},  {247, 150, 70}, {255, 192, 0},   {148, 138, 84},
                                     {155, 187, 89}, {118, 146, 60}, {79, 129, 189},  {128, 100, 162},
                                     {75, 172, 198}, {31, 73, 125},  {146, 205, 220}, {0, 112, 192}};
constexpr TColor TransmissionFarben[8] = {{192, 80, 77},  {79, 129, 189}, {155, 187, 89}, {128, 100, 162},
                                          {75, 172, 198}, {247, 150, 70}, {148, 138, 84}, {127, 127, 127}};

constexpr const char* Prozent = "0, %";
constexpr const char* KWh = "0, kWh/a";

// The variant's name, read within its field.
std::string Name(const TChartDaten& d, int v)
{
    return std::string(d.Namen[v], strnlen(d.Namen[v], sizeof d.Namen[v]));
}

QWidget* Streifen(QWidget* panel, QVBoxLayout* spalte)
{
    auto* streifen = new QWidget(panel);
    auto* zeile = new QHBoxLayout(streifen);
    zeile->setContentsMargins(2, 2, 2, 2);
    zeile->setSpacing(2);
    spalte->addWidget(streifen);
    return streifen;
}

} // namespace

TDiagrammFlaeche::TDiagrammFlaeche(TSaeulenDiagramm& diagramm, QWidget* parent) : QWidget(parent), Diagramm(diagramm)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(40, 40);
}

void TDiagrammFlaeche::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TDC dc(painter);
    Diagramm.Zeichnen(dc, TRect(0, 0, width(), height()));
}

TFormCharts::TFormCharts(QWidget* besitzer)
    : QWidget(besitzer ? besitzer->window() : nullptr, Qt::Tool), Daten(std::make_unique<TChartDaten>())
{
    setWindowTitle(QStringLiteral("Diagramme"));
    setMinimumSize(100, 200);
    // The window comes up beside the project window and leaves it the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // No minimise button: a minimised tool window would take the program's window with it.
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);

    CVAnforderungen.Titel = "Vergleich EnEV-Anforderungen: Zul\xe4ssig / Vorhanden in %";
    CVAnforderungen.Achsentitel = "Anforderung";
    for (const char* t : {"Zul\xe4ssig = 100%", "Vorhanden: Prim\xe4renergie", "Vorhanden: Transmissionsverlust"})
        CVAnforderungen.Reihen.push_back({t, true, Zulaessig, Prozent});
    CVAnforderungen.Reihen[1].Farbe = Style1;
    CVAnforderungen.Reihen[2].Farbe = Style3;

    CVBilanz.Titel = "W\xe4rmeverluste / W\xe4rmegewinne in kWh/a";
    CVBilanz.Achsentitel = "W\xe4rmeverluste";
    const char* bilanz[12] = {"Transmissionsw\xe4rmeverlust",
                              "L\374ftungsw\344rmeverlust",
                              "Warmwasserbereitung",
                              "Nachtabschaltung",
                              "Interne W\xe4rmegewinne",
                              "Sol. Gew. opaker Bauteile",
                              "Solare W\xe4rmegewinne",
                              "Heizenergiebedarf (= 100%)",
                              "Endenergiebedarf",
                              "Prim\xe4renergiebedarf",
                              "Endenergiebedarf K\xfchlung",
                              "Prim\xe4renergiebedarf K\xfchlung"};
    for (int i = 0; i < 12; ++i) CVBilanz.Reihen.push_back({bilanz[i], true, BilanzFarben[i], KWh});

    CVTransmission.Titel = "Transmissionsw\xe4rmeverluste in kWh/a";
    CVTransmission.Achsentitel = "W\xe4rmeverluste";
    const char* gruppen[8] = {"Au\337enw\344nde",   "Fenster",       "Dach",
                              "Grundfl\344che",     "Trennw\344nde", "Decke unten Au\337enluft",
                              "W\344rmebr\374cken", "Zuschl\xe4ge"};
    for (int i = 0; i < 8; ++i) CVTransmission.Reihen.push_back({gruppen[i], true, TransmissionFarben[i], KWh});

    auto* fenster = new QVBoxLayout(this);
    fenster->setContentsMargins(0, 0, 0, 0);
    Splitter = new QSplitter(Qt::Vertical, this);
    Splitter->setChildrenCollapsible(false);
    fenster->addWidget(Splitter);

    const auto panel = [this](TSaeulenDiagramm& d, int index, QVBoxLayout*& spalte) {
        auto* p = new QWidget(Splitter);
        p->setMinimumHeight(100);
        spalte = new QVBoxLayout(p);
        spalte->setContentsMargins(0, 0, 0, 0);
        spalte->setSpacing(0);
        Flaeche[index] = new TDiagrammFlaeche(d, p);
        spalte->addWidget(Flaeche[index], 1);
        Splitter->addWidget(p);
        return p;
    };
    QVBoxLayout* spalte = nullptr;
    Panel1 = panel(CVAnforderungen, 0, spalte);
    Panel3 = panel(CVBilanz, 1, spalte);
    QWidget* streifen = Streifen(Panel3, spalte);
    const QString hinweis = QStringLiteral("Wechsel zwischen % und kWh/a");
    CBAbsolutBilanz = new QCheckBox(QStringLiteral("Angaben in Prozent"), streifen);
    CBAbsolutBilanz->setToolTip(hinweis);
    streifen->layout()->addWidget(CBAbsolutBilanz);
    static_cast<QHBoxLayout*>(streifen->layout())->addStretch(1);

    Panel2 = panel(CVTransmission, 2, spalte);
    streifen = Streifen(Panel2, spalte);
    auto* zeile = static_cast<QHBoxLayout*>(streifen->layout());
    CBAbsolutTransmission = new QCheckBox(QStringLiteral("Angaben in Prozent"), streifen);
    CBAbsolutTransmission->setToolTip(hinweis);
    CBAlleVarianten = new QCheckBox(QStringLiteral("Alle Varianten anzeigen"), streifen);
    cxButtonPositionieren = new QPushButton(QStringLiteral("Positionieren"), streifen);
    cxButtonPositionieren->setToolTip(QStringLiteral("Standardposition des Fensters"));
    zeile->addWidget(CBAbsolutTransmission);
    zeile->addStretch(1);
    zeile->addWidget(CBAlleVarianten);
    zeile->addWidget(cxButtonPositionieren);

    // A check box changed by the program calls its handler as one the user clicks.
    for (QCheckBox* b : {CBAbsolutBilanz, CBAbsolutTransmission, CBAlleVarianten})
        QObject::connect(b, &QCheckBox::toggled, this, [this] { CBAbsolutBilanzClick(); });
    QObject::connect(cxButtonPositionieren, &QPushButton::clicked, this, [this] { cxButtonPositionierenClick(); });

    // Designed 379 x 740, standing at the right edge of the screen over its whole height.
    const QRect s = Bildschirm();
    resize(379, std::max(200, s.height()));
    move(s.x() + s.width() - 379, s.y());
    Splitter->setSizes({220, std::max(100, height() - 460), 240});
}

TFormCharts::~TFormCharts() = default;

QRect TFormCharts::Bildschirm() const
{
    const QWidget* w = parentWidget() ? parentWidget() : this;
    QScreen* s = w->screen();
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void TFormCharts::PanelHoehenSetzen(int oben, int unten)
{
    if (layout()) layout()->activate();
    const int griffe = 2 * Splitter->handleWidth();
    const int gesamt = Splitter->height() - griffe;
    Splitter->setSizes({oben, std::max(100, gesamt - oben - unten), unten});
}

void TFormCharts::Standardposition()
{
    const QRect s = Bildschirm();
    // The frame stands wholly on the screen: its margins (known once the window is shown)
    // come off the width's place at the right and off the height on a low screen.
    const QSize rand = frameGeometry().size() - size();
    resize(400, std::min(740, s.height() - 80 - rand.height()));
    move(s.x() + s.width() - 400 - rand.width(), s.y() + 80);
    PanelHoehenSetzen(220, 240);
}

bool TFormCharts::FormCloseQuery()
{
    if (NurVerstecken) {
        hide();
        return false;
    }
    Daten.reset();
    return true;
}

void TFormCharts::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery()) event->accept();
    else event->ignore();
}

void TFormCharts::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    // A tool window minimised takes its owner with it on the desktop, and no task-bar entry
    // would bring either back: it is hidden as its close button hides it (the menu's
    // "Diagramme" shows it again), and the owner stays on the screen.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    hide();
    // It comes back as it was: a maximised or full-screen owner stays so.
    if (QWidget* besitzer = parentWidget() ? parentWidget()->window() : nullptr; besitzer && besitzer->isMinimized()) {
        const Qt::WindowStates zustand = besitzer->windowState() & ~Qt::WindowMinimized;
        if (zustand & Qt::WindowFullScreen) besitzer->showFullScreen();
        else if (zustand & Qt::WindowMaximized) besitzer->showMaximized();
        else besitzer->showNormal();
    }
}

void TFormCharts::CBAbsolutBilanzClick()
{
    if (!Laden) DiagrammeFuellen();
}

void TFormCharts::cxButtonPositionierenClick() { Standardposition(); }

void TFormCharts::DiagrammeFuellen()
{
    if (!Daten) return;
    ++Neuzeichnungen;
    const TChartDaten& d = *Daten;
    const int anzahl = std::clamp(d.Anzahl, 0, ChartVarianten);

    // Cooling: the two cooling series, and the two demands named as heat alone beside them.
    const bool kuehlung = d.Kuehlung != 0;
    CVBilanz.Reihen[10].Sichtbar = CVBilanz.Reihen[11].Sichtbar = kuehlung;
    CVBilanz.Reihen[8].Text = kuehlung ? "Endenergiebedarf W\xe4rme" : "Endenergiebedarf";
    CVBilanz.Reihen[9].Text = kuehlung ? "Prim\xe4renergiebedarf W\xe4rme" : "Prim\xe4renergiebedarf";
    CVTransmission.Reihen[7].Sichtbar = d.Zuschlag != 0;

    for (int r = CVAnforderungen.DatensatzAnzahl() - 1; r >= 0; --r) {
        CVAnforderungen.DatensatzLoeschen(r);
        CVBilanz.DatensatzLoeschen(r);
        CVTransmission.DatensatzLoeschen(r);
    }

    // Every variant, or the current one; an index outside the variants shows no row.
    std::vector<int> varianten;
    if (CBAlleVarianten->isChecked())
        for (int v = 0; v < anzahl; ++v) varianten.push_back(v);
    else if (d.AktuelleVariante >= 0 && d.AktuelleVariante < anzahl) varianten.push_back(d.AktuelleVariante);

    const bool alle = CBAlleVarianten->isChecked();
    for (int v : varianten) {
        const std::string name = Name(d, v);
        int r = CVAnforderungen.DatensatzAnfuegen();
        CVAnforderungen.KategorieSetzen(r, name);
        CVAnforderungen.WertSetzen(r, 1, d.Anforderung[v]);
        CVAnforderungen.WertSetzen(r, 2, d.Primaerenergie[v]);
        CVAnforderungen.WertSetzen(r, 3, d.Transmission[v]);
        CVAnforderungen.Reihen[1].Farbe = alle ? Style5 : d.Primaerenergie[v] > 100 ? Style2 : Style1;
        CVAnforderungen.Reihen[2].Farbe = alle ? Style6 : d.Transmission[v] > 100 ? Style4 : Style3;

        r = CVBilanz.DatensatzAnfuegen();
        CVBilanz.KategorieSetzen(r, name);
        const double bilanz[12] = {d.Q_T[v],
                                   d.Q_V[v],
                                   d.Q_W[v],
                                   d.Q_NA[v],
                                   d.Q_i[v],
                                   d.Q_S_opak[v],
                                   d.Q_S[v],
                                   d.Heizenergie[v],
                                   d.EndenergieWaerme[v],
                                   d.PrimaerenergieWaerme[v],
                                   d.EndenergieKuehlung[v],
                                   d.PrimaerenergieKuehlung[v]};
        // At a heating demand of 0.01 kWh/a or less there is nothing to divide by.
        const bool prozent = CBAbsolutBilanz->isChecked() && d.Heizenergie[v] > 0.01;
        CVBilanz.Titel =
            prozent ? "W\xe4rmeverluste / W\xe4rmegewinne in %" : "W\xe4rmeverluste / W\xe4rmegewinne in kWh/a";
        for (int i = 0; i < 12; ++i) {
            CVBilanz.WertSetzen(r, i + 1, prozent ? bilanz[i] / d.Heizenergie[v] * 100.0 : bilanz[i]);
            CVBilanz.Reihen[i].Format = prozent ? Prozent : KWh;
        }

        r = CVTransmission.DatensatzAnfuegen();
        CVTransmission.KategorieSetzen(r, name);
        const bool anteile = CBAbsolutTransmission->isChecked();
        CVTransmission.Titel =
            anteile ? "Transmissionsw\xe4rmeverluste in %" : "Transmissionsw\xe4rmeverluste in kWh/a";
        for (int k = 0; k < 8; ++k) {
            const double anteil = d.Transmissionsanteile[k][v];
            CVTransmission.WertSetzen(r, k + 1, anteile ? anteil : anteil * d.Q_T[v] * 0.01);
            CVTransmission.Reihen[k].Format = anteile ? Prozent : KWh;
        }
    }
    for (TDiagrammFlaeche* f : Flaeche) f->update();
}
