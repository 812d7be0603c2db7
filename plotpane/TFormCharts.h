#pragma once
// TFormCharts, TDiagrammFlaeche: the modeless tool window "Diagramme" with the three column
// charts of the project's variants: the comparison with the requirements, the heat balance
// and the split of the transmission heat loss. It keeps its own copy of the last record it
// was given and draws from that copy whenever the record or one of its options changes.
// Each chart is painted through the drawing layer (TDiagrammFlaeche), as on every other
// device.

#include "plotpane/Chart.h"
#include "plotpane/TSaeulenDiagramm.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QPushButton;
class QSplitter;

// A widget that paints one chart into its whole area.
class TDiagrammFlaeche : public QWidget
{
public:
    TDiagrammFlaeche(TSaeulenDiagramm& diagramm, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TSaeulenDiagramm& Diagramm;
};

class TFormCharts : public QWidget
{
public:
    explicit TFormCharts(QWidget* besitzer);
    ~TFormCharts() override;

    // The three charts and the controls, by the names of the form.
    TSaeulenDiagramm CVAnforderungen, CVBilanz, CVTransmission;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    QSplitter* Splitter = nullptr; // its two handles are Splitter1 and Splitter2
    QCheckBox* CBAbsolutBilanz = nullptr;
    QCheckBox* CBAbsolutTransmission = nullptr;
    QCheckBox* CBAlleVarianten = nullptr;
    QPushButton* cxButtonPositionieren = nullptr;
    TDiagrammFlaeche* Flaeche[3] = {}; // requirements, balance, transmission

    // The copy of the last record (zeros until the first); null once closing was allowed.
    std::unique_ptr<TChartDaten> Daten;
    bool Laden = false;        // options are being set from outside: no redraw
    bool NurVerstecken = true; // the close button hides the window
    int Neuzeichnungen = 0;    // DiagrammeFuellen runs so far

    // With the hide switch set, hides and refuses; otherwise frees the copy and allows closing.
    bool FormCloseQuery();
    void CBAbsolutBilanzClick(); // the click handler of all three check boxes
    void cxButtonPositionierenClick();
    // Puts the window at the right edge of its screen, width 400, 80 below the top, 740
    // high, the panels 220 and 240 high.
    void Standardposition();
    void DiagrammeFuellen();
    // The panel heights (the upper and the lower panel; the middle one takes the rest).
    void PanelHoehenSetzen(int oben, int unten);
    // The screen the window belongs to: its owner's, else its own [screen pixels].
    QRect Bildschirm() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// The chart window of the process, or null.
TFormCharts* ChartFormular();
