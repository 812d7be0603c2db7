// The chart window through its exports: record copy and redraw, the check boxes and their
// guard, placement, visibility, closing, and the records' layouts.

#include "ChartTestHilfen.h"

#include "plotpane/Chart.h"
#include "plotpane/TFormCharts.h"

#include "core/LayoutRegister.h"
#include "gdi/RecordingBackend.h"
#include "support/Bildschirmpruefung.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Each test gets a fresh chart window that belongs to an 800 x 600 owner, and reaches it two ways:
// through the exported calls, and through F for the controls and charts. F is a plain pointer to
// the window that CreateChart made, so it must not be used after TearDown has called CloseChart.
class TChart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first because Qt allows no QWidget before its QApplication exists.
        ChartAnwendung();
        Besitzer = std::make_unique<QWidget>();
        Besitzer->resize(800, 600);
        Besitzer->show();
        ASSERT_TRUE(CreateChart("hilfe.chm", Besitzer.get()));
        F = ChartFormular();
        ASSERT_NE(F, nullptr);
    }
    void TearDown() override
    {
        // The chart is a child of Besitzer, so it is closed through its export before the owner
        // goes; the owner's destructor would otherwise delete it as well.
        CloseChart();
        Besitzer.reset();
    }

    // The colours of the columns drawn of one chart, in the order drawn.
    static std::vector<TColor> Saeulenfarben(const TSaeulenDiagramm& d)
    {
        // Drawing and column placement must use the same rectangle, because a column finds its
        // drawn record by equal left, top and right edges. The colour comes from the brush
        // recorded with that rectangle, and a column without a match adds nothing, so callers
        // check the count first.
        const TRect r(0, 0, 380, 240);
        TRecordingDC dc(TSize(380, 240));
        d.Zeichnen(dc, r);
        std::vector<TColor> farben;
        for (const auto& s : d.Saeulen(r))
            for (const auto& rec : dc.Records())
                if (rec.Prim.Kind == gdi::TKind::Rectangle && rec.Prim.Rect.left == s.Rect.left &&
                    rec.Prim.Rect.top == s.Rect.top && rec.Prim.Rect.right == s.Rect.right)
                    farben.push_back(rec.State.Brush.GetColor());
        return farben;
    }

    std::unique_ptr<QWidget> Besitzer;
    TFormCharts* F = nullptr;
};

// Neither ShowChart nor ChartAktualisieren has run here, so this is the state CreateChart alone
// leaves behind. The right edge at 1280 is that of the screen ChartAnwendung sets up: 379 wide
// puts x at 901.
TEST_F(TChart, TheWindowIsAToolWindowOfItsOwnerAndStartsHiddenWithItsControls)
{
    EXPECT_EQ(F->parentWidget(), Besitzer->window());
    EXPECT_TRUE(F->windowFlags() & Qt::Tool);
    EXPECT_FALSE(F->isVisible());
    EXPECT_EQ(F->windowTitle(), QStringLiteral("Diagramme"));
    EXPECT_EQ(F->minimumSize(), QSize(100, 200));
    EXPECT_EQ(F->CBAbsolutBilanz->text(), QStringLiteral("Angaben in Prozent"));
    EXPECT_EQ(F->CBAbsolutTransmission->toolTip(), QStringLiteral("Wechsel zwischen % und kWh/a"));
    EXPECT_EQ(F->CBAlleVarianten->text(), QStringLiteral("Alle Varianten anzeigen"));
    EXPECT_EQ(F->cxButtonPositionieren->text(), QStringLiteral("Positionieren"));
    EXPECT_EQ(F->cxButtonPositionieren->toolTip(), QStringLiteral("Standardposition des Fensters"));
    // Until the first record the copy holds zeros: no variants, no rows.
    EXPECT_EQ(F->Daten->Anzahl, 0);
    EXPECT_EQ(F->CVAnforderungen.DatensatzAnzahl(), 0);
    // At its creation it stands at the right edge of the screen, 379 wide.
    EXPECT_EQ(F->x() + F->width(), 1280);
    EXPECT_EQ(F->width(), 379);
}

// The cases lie around 100: primary energy of 100.0 is still green while 101.0 is red, and
// transmission goes from light green at 99.0 to light red at 101.0. With all variants shown,
// values of 101.0 get the violet pair instead of the reds.
TEST_F(TChart, TheRequirementColumnsTakeTheirStyles)
{
    const struct
    {
        double pe, ht;
        bool alle;
        TColor farbePE, farbeHT;
    } faelle[] = {
        {101.0, 99.0, false, TColor(255, 0, 0), TColor(192, 220, 192)},
        {100.0, 101.0, false, TColor(0, 128, 0), TColor(255, 128, 128)},
        {101.0, 101.0, true, TColor(128, 128, 192), TColor(128, 0, 128)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.pe << " " << f.ht << " " << f.alle);
        TChartDaten d = DreiVarianten();
        // All three variants get the same values, so the expected colours hold for the current
        // variant alone as well as for each of the three rows.
        for (int v = 0; v < 3; ++v) {
            d.Primaerenergie[v] = f.pe;
            d.Transmission[v] = f.ht;
        }
        F->CBAlleVarianten->setChecked(f.alle);
        ChartAktualisieren(&d);
        const auto farben = Saeulenfarben(F->CVAnforderungen);
        // A row gives three colours in series order. The first, at 3 * r, is the requirement's and
        // is not checked; for r = 2 the checks read entries 7 and 8 of nine.
        const size_t zeilen = f.alle ? 3 : 1;
        ASSERT_EQ(farben.size(), 3 * zeilen);
        for (size_t r = 0; r < zeilen; ++r) {
            EXPECT_EQ(farben[3 * r + 1], f.farbePE);
            EXPECT_EQ(farben[3 * r + 2], f.farbeHT);
        }
    }
}

TEST_F(TChart, CoolingAndSurchargesShowTheirSeries)
{
    TChartDaten d = DreiVarianten();
    d.Kuehlung = 1;
    d.Zuschlag = 1;
    ChartAktualisieren(&d);
    // A reference to the series inside the window, so the checks after the second
    // ChartAktualisieren read the changed state through it.
    const auto& b = F->CVBilanz.Reihen;
    EXPECT_TRUE(b[10].Sichtbar && b[11].Sichtbar);
    // The expected texts are Windows-1252 bytes. A hex escape swallows every hex digit that
    // follows it, so these literals work only because the next letter (r, h, g) is none; before a
    // letter from a to f the literal has to be split.
    EXPECT_EQ(b[8].Text, "Endenergiebedarf W\xe4rme");
    EXPECT_EQ(b[9].Text, "Prim\xe4renergiebedarf W\xe4rme");
    EXPECT_EQ(b[10].Text, "Endenergiebedarf K\xfchlung");
    EXPECT_TRUE(F->CVTransmission.Reihen[7].Sichtbar);
    EXPECT_EQ(F->CVTransmission.Reihen[7].Text, "Zuschl\xe4ge");

    d.Kuehlung = 0;
    d.Zuschlag = 0;
    ChartAktualisieren(&d);
    EXPECT_FALSE(b[10].Sichtbar || b[11].Sichtbar);
    EXPECT_EQ(b[8].Text, "Endenergiebedarf");
    EXPECT_EQ(b[9].Text, "Prim\xe4renergiebedarf");
    EXPECT_FALSE(F->CVTransmission.Reihen[7].Sichtbar);
    // A hidden series has neither columns nor a legend entry.
    TRecordingDC dc(TSize(380, 240));
    F->CVBilanz.Zeichnen(dc, TRect(0, 0, 380, 240));
    for (const auto& rec : dc.Records()) {
        if (rec.Prim.Kind == gdi::TKind::Text) {
            EXPECT_EQ(rec.Prim.Text.Raw.find("K\xfchlung"), std::string::npos);
        }
    }
    // TSaeule::Reihe is the index into Reihen and does not close up over hidden series, so an
    // index of 10 or 11 here would be a column of a hidden one.
    for (const auto& s : F->CVBilanz.Saeulen(TRect(0, 0, 380, 240))) EXPECT_LT(s.Reihe, 10);
}

TEST_F(TChart, TheTransmissionPercentBoxFollowsTheValidFlags)
{
    // With no variants there is no flag that could be missing, so the box stays free and unticked,
    // and the charts have no rows.
    TChartDaten leer;
    ChartAktualisieren(&leer);
    EXPECT_TRUE(F->CBAbsolutTransmission->isEnabled());
    EXPECT_FALSE(F->CBAbsolutTransmission->isChecked());
    for (const TSaeulenDiagramm* c : {&F->CVAnforderungen, &F->CVBilanz, &F->CVTransmission}) {
        EXPECT_EQ(c->DatensatzAnzahl(), 0);
        EXPECT_TRUE(c->Saeulen(TRect(0, 0, 380, 240)).empty());
    }

    TChartDaten d = DreiVarianten();
    // Variant 2 is not the one shown, the current one being 1, yet its missing heat balance alone
    // forces the transmission chart to percent and locks the box.
    d.Heizwaermebilanz[2] = 0;
    ChartAktualisieren(&d);
    EXPECT_TRUE(F->CBAbsolutTransmission->isChecked());
    EXPECT_FALSE(F->CBAbsolutTransmission->isEnabled());
    EXPECT_EQ(F->CVTransmission.Titel, "Transmissionsw\xe4rmeverluste in %");
    // In percent the chart shows the share as the record holds it, 38.0 for the first part; column
    // 1 belongs to Reihen[0].
    EXPECT_DOUBLE_EQ(F->CVTransmission.Wert(0, 1), 38.0);

    // Getting the flag back only unlocks the box. The tick that was forced stays, and the chart
    // stays in percent with it.
    d.Heizwaermebilanz[2] = 1;
    ChartAktualisieren(&d);
    EXPECT_TRUE(F->CBAbsolutTransmission->isEnabled());
    EXPECT_TRUE(F->CBAbsolutTransmission->isChecked()) << "the user unticks it";
}

// Each row decides for itself whether percent is possible, while title and format exist once per
// chart. With Heizenergie[2] at zero, row 2 keeps its absolute values and, being last, sets kWh/a
// for the chart although rows 0 and 1 hold percentages.
TEST_F(TChart, TheLastRowDecidesTitlesAndFormatsAndTheBalanceNeverDividesByZero)
{
    TChartDaten d = DreiVarianten();
    d.Heizenergie[2] = 0.0;
    F->CBAlleVarianten->setChecked(true);
    F->CBAbsolutBilanz->setChecked(true);
    ChartAktualisieren(&d);
    const TSaeulenDiagramm& b = F->CVBilanz;
    ASSERT_EQ(b.DatensatzAnzahl(), 3);
    EXPECT_DOUBLE_EQ(b.Wert(0, 8), 100.0);
    // Percent is relative to the row's own heating energy: 42000 / 37100 * 100 is about 113.2 in
    // row 0, and column 8, the heating energy itself, is 100.
    EXPECT_NEAR(b.Wert(0, 1), d.Q_T[0] / d.Heizenergie[0] * 100.0, 1e-9);
    EXPECT_DOUBLE_EQ(b.Wert(2, 1), d.Q_T[2]);
    EXPECT_DOUBLE_EQ(b.Wert(2, 8), 0.0);
    EXPECT_EQ(b.Titel, "W\xe4rmeverluste / W\xe4rmegewinne in kWh/a");
    for (const auto& r : b.Reihen) EXPECT_EQ(r.Format, "0, kWh/a");

    // The same in the other order: the last row in percent sets percent.
    std::swap(d.Heizenergie[0], d.Heizenergie[2]);
    // After the swap row 0 has the zero and row 2 has 37100, so the last row can be shown in
    // percent and the title follows it.
    ChartAktualisieren(&d);
    EXPECT_EQ(b.Titel, "W\xe4rmeverluste / W\xe4rmegewinne in %");
    EXPECT_EQ(b.Reihen[0].Format, "0, %");
}

TEST_F(TChart, AbsoluteTransmissionValuesAreTheSharesOfTheTransmissionLoss)
{
    TChartDaten d = DreiVarianten();
    // Variant 1 is the current one and so the only row. Its share of 25.0 % of 8000.0 gives the
    // 2000.0 expected below, captioned "2.000 kWh/a". The shares are indexed by part first, then
    // by variant.
    d.Q_T[1] = 8000.0;
    d.Transmissionsanteile[0][1] = 25.0;
    ChartAktualisieren(&d);
    ASSERT_EQ(F->CVTransmission.DatensatzAnzahl(), 1);
    EXPECT_EQ(F->CVTransmission.Kategorie(0), "Neue Fenster");
    EXPECT_DOUBLE_EQ(F->CVTransmission.Wert(0, 1), 2000.0);
    EXPECT_EQ(F->CVTransmission.Titel, "Transmissionsw\xe4rmeverluste in kWh/a");
    TRecordingDC dc(TSize(380, 240));
    F->CVTransmission.Zeichnen(dc, TRect(0, 0, 380, 240));
    bool beschriftet = false;
    for (const auto& rec : dc.Records())
        beschriftet = beschriftet || (rec.Prim.Kind == gdi::TKind::Text && rec.Prim.Text.Raw == "2.000 kWh/a");
    EXPECT_TRUE(beschriftet);
}

TEST_F(TChart, RecordsOutsideTheirRangeShowWhatLiesInside)
{
    TChartDaten d = DreiVarianten();
    // A name filling its whole field, a value that is no number.
    std::memset(d.Namen[1], 'N', sizeof d.Namen[1]);
    // Namen[1] has no terminating zero now, and Namen[2] follows it directly in memory. A read
    // beyond the 30 bytes of the field would bring in an M and fail the comparison with thirty N.
    std::memset(d.Namen[2], 'M', sizeof d.Namen[2]);
    d.Primaerenergie[1] = std::nan("");
    ChartAktualisieren(&d);
    ASSERT_EQ(F->CVAnforderungen.DatensatzAnzahl(), 1);
    EXPECT_EQ(F->CVAnforderungen.Kategorie(0), std::string(30, 'N'));
    const auto saeulen = F->CVAnforderungen.Saeulen(TRect(0, 0, 380, 240));
    // Only the primary-energy column drops out; requirement and transmission keep their series
    // indexes 0 and 2.
    ASSERT_EQ(saeulen.size(), 2u);
    EXPECT_EQ(saeulen[0].Reihe, 0);
    EXPECT_EQ(saeulen[1].Reihe, 2);

    // A current index outside the variants shows no row; a count above 30 shows 30.
    for (int index : {-1, 3, 1000}) {
        // With three variants the valid indexes are 0 to 2, so 3 is the first one past the end.
        d.AktuelleVariante = index;
        ChartAktualisieren(&d);
        EXPECT_EQ(F->CVBilanz.DatensatzAnzahl(), 0) << index;
    }
    d.Anzahl = 31;
    // All 30 flags are set because the count now takes in variants that DreiVarianten left without
    // a heat balance; one of them missing would lock the percent box checked at the end.
    for (int v = 0; v < 30; ++v) d.Heizwaermebilanz[v] = 1;
    F->CBAlleVarianten->setChecked(true);
    ChartAktualisieren(&d);
    EXPECT_EQ(F->CVAnforderungen.DatensatzAnzahl(), 30);
    EXPECT_TRUE(F->CBAbsolutTransmission->isEnabled());
}

TEST_F(TChart, VisibilityToggledHiddenAndShown)
{
    ShowChart();
    ASSERT_TRUE(F->isVisible());
    ChartVisible(2);
    EXPECT_FALSE(F->isVisible());
    ChartVisible(2);
    EXPECT_TRUE(F->isVisible());
    // The cases run in this order on one window: 0 and -1 hide, 1 and 7 show, and 2 toggles. The
    // last case gives hidden only because the one before it left the window visible.
    const struct
    {
        int16_t wert;
        bool sichtbar;
    } faelle[] = {{-1, false}, {1, true}, {0, false}, {7, true}, {1, true}, {2, false}};
    for (const auto& f : faelle) {
        ChartVisible(f.wert);
        EXPECT_EQ(F->isVisible(), f.sichtbar) << f.wert;
        EXPECT_EQ(ChartWindow().Sichtbar, f.sichtbar ? 1 : 0) << f.wert;
    }
    // The close button hides the window and keeps it.
    ChartVisible(1);
    // close() returns false because the window refuses the close event and hides instead, so F and
    // its record stay valid.
    EXPECT_FALSE(F->close());
    EXPECT_FALSE(F->isVisible());
    EXPECT_EQ(ChartFormular(), F);
    EXPECT_NE(F->Daten, nullptr);
}

// Minimised by the desktop (its owner with it, as a tool window's group goes): the chart hides
// as its close button hides it, the owner is back on the screen as it was, maximised or not,
// and the chart's command shows it again.
TEST_F(TChart, MinimisingHidesTheChartAndLeavesItsOwnerOnTheScreen)
{
    ShowChart();
    ASSERT_TRUE(F->isVisible());
    for (const bool maximiert : {false, true}) {
        SCOPED_TRACE(maximiert ? "owner maximised" : "owner normal");
        if (maximiert) Besitzer->showMaximized();
        // Window state changes take effect through events. They are processed here before the size
        // is taken, and again after minimising, so that the checks see the settled state.
        QApplication::processEvents();
        const QSize groesse = Besitzer->size();
        // The minimised flag is added to the owner's present state, so a maximised owner is still
        // marked as maximised and can come back that way.
        Besitzer->setWindowState(Besitzer->windowState() | Qt::WindowMinimized);
        F->setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        EXPECT_FALSE(F->isVisible());
        EXPECT_FALSE(F->isMinimized());
        EXPECT_TRUE(Besitzer->isVisible());
        EXPECT_FALSE(Besitzer->isMinimized());
        EXPECT_EQ(Besitzer->isMaximized(), maximiert);
        EXPECT_EQ(Besitzer->size(), groesse);
        EXPECT_EQ(ChartWindow().Sichtbar, 0);
        // Shows the chart again for the checks below and also leaves it visible for the second
        // pass with the maximised owner.
        ChartVisible(1);
        EXPECT_TRUE(F->isVisible());
        EXPECT_FALSE(F->isMinimized());
    }
}

TEST_F(TChart, AStoredPlacementIsTakenWithoutARedrawAndGivenBack)
{
    TChartDaten d = DreiVarianten();
    ChartAktualisieren(&d);
    // The counter of redraws is taken after the first drawing. ShowChart changes two check boxes
    // without raising it, and the later click must raise it by exactly one, which shows that the
    // guard has been released again.
    const int neu = F->Neuzeichnungen;
    TChartWindowDaten p;
    p.Links = 100;
    p.Oben = 50;
    p.Hoehe = 800;
    p.Breite = 420;
    p.HoeheOben = 250;
    p.HoeheUnten = 260;
    p.BilanzProzent = 1;
    p.TransmissionProzent = 0;
    p.AlleVarianten = 1;
    p.Sichtbar = 0;
    ShowChart(p);
    EXPECT_FALSE(F->isVisible());
    EXPECT_EQ(F->Neuzeichnungen, neu) << "the boxes are set under the loading guard";
    EXPECT_TRUE(F->CBAbsolutBilanz->isChecked());
    EXPECT_TRUE(F->CBAlleVarianten->isChecked());
    // Compares the whole placement record, so the position, the panel heights and the options have
    // to come back unchanged even though the window is still hidden.
    EXPECT_EQ(ChartWindow().Werte(), p.Werte());

    p.Sichtbar = 1;
    ShowChart(p);
    EXPECT_TRUE(F->isVisible());
    EXPECT_EQ(ChartWindow().Werte(), p.Werte());
    // Once shown, a click redraws.
    F->CBAbsolutBilanz->click();
    EXPECT_EQ(F->Neuzeichnungen, neu + 1);
}

TEST_F(TChart, TheDefaultPlacementAndPositionieren)
{
    // The same expectations are used three times: after the first ShowChart, after the button, and
    // after a placement that lies off the screen.
    const auto standard = [this] {
        // The frame ends at the screen's right edge.
        EXPECT_EQ(F->frameGeometry().right() + 1, 1280);
        EXPECT_TRUE(F->screen()->availableGeometry().contains(F->frameGeometry()));
        EXPECT_EQ(F->y(), 80);
        EXPECT_EQ(F->width(), 400);
        EXPECT_EQ(F->height(), 740);
        EXPECT_EQ(F->Panel1->height(), 220);
        EXPECT_EQ(F->Panel2->height(), 240);
    };
    ShowChart();
    EXPECT_TRUE(F->isVisible());
    standard();
    std::string befunde;
    for (const std::string& b : bildschirm::Pruefen(*F, "Diagramme")) befunde += "\n  " + b;
    EXPECT_EQ(befunde, "");

    // Moves the window off its default placement first, so that the button has something to
    // restore.
    F->move(10, 10);
    F->resize(300, 500);
    QTest::mouseClick(F->cxButtonPositionieren, Qt::LeftButton);
    standard();

    // A placement on no screen gets the default one; its options are still taken.
    TChartWindowDaten p = ChartWindow();
    // 5000 and -3000 both lie outside the screen of 1280 x 1024.
    p.Links = 5000;
    p.Oben = -3000;
    p.AlleVarianten = 1;
    ShowChart(p);
    standard();
    EXPECT_TRUE(F->CBAlleVarianten->isChecked());
}

TEST(TChartOhneFenster, CallsWithoutAWindowDoNothingAndASecondCreateKeepsOneWindow)
{
    ChartAnwendung();
    ASSERT_TRUE(CreateChart("", nullptr));
    TFormCharts* f = ChartFormular();
    // The second call reports success too, but makes no new window: the pointer stays the same.
    ASSERT_TRUE(CreateChart("", nullptr));
    EXPECT_EQ(ChartFormular(), f);
    CloseChart();
    EXPECT_EQ(ChartFormular(), nullptr);

    // From here there is no window. Each export must cope with that, CloseChart for the second
    // time running, and ChartWindow gives the values of a default record.
    TChartDaten d = DreiVarianten();
    ShowChart();
    ShowChart(TChartWindowDaten{});
    ChartAktualisieren(&d);
    ChartVisible(2);
    CloseChart();
    EXPECT_EQ(ChartWindow().Werte(), TChartWindowDaten{}.Werte());
    EXPECT_EQ(ChartFormular(), nullptr);

    // An owner that goes takes its chart window with it; the next CreateChart makes another.
    auto besitzer = std::make_unique<QWidget>();
    ASSERT_TRUE(CreateChart("", besitzer.get()));
    // Qt deletes children with their parent, without CloseChart being called. ChartFormular must
    // then give null rather than the old pointer, or the ChartAktualisieren below would reach a
    // deleted window.
    besitzer.reset();
    EXPECT_EQ(ChartFormular(), nullptr);
    ChartAktualisieren(&d);
    ASSERT_TRUE(CreateChart("", nullptr));
    EXPECT_NE(ChartFormular(), nullptr);
    CloseChart();
}

TEST(TChartSaetze, TheRecordsHaveTheirFieldsAtTheirOffsets)
{
    EXPECT_EQ(image::LayoutVon<TChartDaten>::Groesse, 6460u);
    EXPECT_EQ(image::LayoutVon<TChartWindowDaten>::Groesse, 40u);
    // Counts the layouts found, because the loop would pass without checking anything if neither
    // record were registered.
    int eingetragen = 0;
    for (const auto& l : image::Layouts()) {
        if (l.satz != "TChartDaten" && l.satz != "TChartWindowDaten") continue;
        ++eingetragen;
        std::string fehler;
        EXPECT_TRUE(l.pruefen(&fehler)) << fehler;
        EXPECT_TRUE(l.rundreise(&fehler)) << fehler;
    }
    EXPECT_EQ(eingetragen, 2);

    TChartWindowDaten p = TChartWindowDaten::AusWerten({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const auto b = TChartWindowDaten::ImageLayout().Bild(p);
    // Ten values of four bytes make up the 40 bytes: value i + 1 lies at 4 * i, so HoeheOben, 5,
    // is at 16 and Sichtbar, 10, at 36.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(image::GetI32(b.data(), 4 * i), i + 1);
    EXPECT_EQ(p.Sichtbar, 10);
    EXPECT_EQ(p.HoeheOben, 5);

    TChartDaten d;
    d.AktuelleVariante = 2;
    d.Q_T[29] = 7.5;
    d.Transmissionsanteile[7][29] = 1.25;
    const auto c = TChartDaten::ImageLayout().Bild(d);
    // Offset 6 is no multiple of four: the image has no padding, so fields are read by byte offset
    // and not through the struct.
    EXPECT_EQ(image::GetI32(c.data(), 6), 2);
    EXPECT_DOUBLE_EQ(image::GetF64(c.data(), 1660 + 29 * 8), 7.5);
    // The last share of the last variant starts at 6220 + 232 = 6452 and ends at 6460, which is
    // the record size checked above.
    EXPECT_DOUBLE_EQ(image::GetF64(c.data(), 6220 + 29 * 8), 1.25);
}

} // namespace
