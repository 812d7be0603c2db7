// The column-chart painter: value formats, what it draws on the recording device, and the
// chart window with three variants as a picture and the same charts on a PDF page.

#include "ChartTestHilfen.h"

#include "plotpane/TFormCharts.h"
#include "plotpane/TSaeulenDiagramm.h"

#include "gdi/RecordingBackend.h"
#include "gdi/TDC.h"
#include "support/Layoutpruefung.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(TSaeulenDiagramm, FormatsWholeNumbersWithGroupsOfThousands)
{
    const struct
    {
        const char* format;
        double wert;
        const char* text;
    } faelle[] = {
        {"0,", 12345.6, "12.346"},
        {"0, kWh/a", 12345.0, "12.345 kWh/a"},
        {"0, %", 101.0, "101 %"},
        {"0, %", 99.5, "100 %"},
        {"0,", 2.5, "3"},
        {"0,", -1234.5, "-1.235"},
        {"0,", -0.4, "0"},
        {"0,", 0.0, "0"},
        {"0,", 1234567.0, "1.234.567"},
        {"0,", 999.0, "999"},
        {"0,", 1000.0, "1.000"},
        {"0", 1234.0, "1234"},
        {"0,.0", 1234.56, "1.234,6"},
        {"0,", std::numeric_limits<double>::quiet_NaN(), ""},
        {"0,", std::numeric_limits<double>::infinity(), ""},
        // Too large for whole digits: still a text, never a wrapped number, with the decimal comma.
        {"0, kWh/a", 1.2346e19, "1,235E+19 kWh/a"},
        {"0,", -1e300, "-1E+300"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TSaeulenDiagramm::FormatWert(f.format, f.wert), f.text) << f.format << " " << f.wert;
    EXPECT_FALSE(TSaeulenDiagramm::FormatWert("0,", 1e300).empty());
}

// One category of three series, one of them falling below zero.
TSaeulenDiagramm Beispiel()
{
    TSaeulenDiagramm d;
    d.Titel = "Titel";
    d.Achsentitel = "Achse";
    d.Reihen = {{"Eins", true, TColor(255, 0, 0), "0, %"},
                {"Zwei", true, TColor(0, 255, 0), "0, %"},
                {"Drei", true, TColor(0, 0, 255), "0, %"}};
    for (const char* kategorie : {"A", "B"}) {
        const int r = d.DatensatzAnfuegen();
        d.KategorieSetzen(r, kategorie);
        d.WertSetzen(r, 1, 100.0);
        d.WertSetzen(r, 2, 40.0);
        d.WertSetzen(r, 3, -20.0);
    }
    return d;
}

TEST(TSaeulenDiagramm, DrawsColumnsFromTheZeroLineWithCaptionsLegendAndAxis)
{
    ChartAnwendung();
    const TSaeulenDiagramm d = Beispiel();
    const TRect rahmen(10, 20, 410, 320);
    const auto saeulen = d.Saeulen(rahmen);
    ASSERT_EQ(saeulen.size(), 6u);
    // Columns of one category side by side in series order, the categories after each other.
    for (size_t i = 1; i < saeulen.size(); ++i) EXPECT_GE(saeulen[i].Rect.left, saeulen[i - 1].Rect.right);
    // Rising and falling columns meet at the zero line; heights keep the values' ratio.
    EXPECT_EQ(saeulen[0].Rect.bottom, saeulen[2].Rect.top);
    EXPECT_NEAR(saeulen[0].Rect.Height() / 5.0, saeulen[2].Rect.Height(), 1.0);
    EXPECT_NEAR(saeulen[1].Rect.Height() * 2.5, saeulen[0].Rect.Height(), 2.0);
    for (const auto& s : saeulen) {
        EXPECT_GE(s.Rect.left, rahmen.left);
        EXPECT_LE(s.Rect.right, rahmen.right);
        EXPECT_GE(s.Rect.top, rahmen.top);
        EXPECT_LE(s.Rect.bottom, rahmen.bottom);
    }

    TRecordingDC dc(TSize(500, 400));
    d.Zeichnen(dc, rahmen);
    std::vector<std::string> texte;
    int gedreht = 0;
    for (const auto& rec : dc.Records())
        if (rec.Prim.Kind == gdi::TKind::Text) {
            texte.push_back(rec.Prim.Text.Raw);
            if (rec.Prim.Text.Raw == "Achse") gedreht = rec.State.Font.GetLogFont().lfEscapement;
        }
    for (const char* t : {"Titel", "Achse", "A", "B", "Eins", "Zwei", "Drei", "100 %", "40 %", "-20 %", "0", "100"})
        EXPECT_NE(std::find(texte.begin(), texte.end(), t), texte.end()) << t;
    EXPECT_EQ(gedreht, 900);
    // Each column is a rectangle of its series' colour; the legend adds one mark per series.
    for (const TColor farbe : {TColor(255, 0, 0), TColor(0, 0, 255)}) {
        int n = 0;
        for (const auto& rec : dc.Records())
            n += rec.Prim.Kind == gdi::TKind::Rectangle && rec.State.Brush.GetColor() == farbe;
        EXPECT_EQ(n, 3);
    }
}

TEST(TSaeulenDiagramm, NothingToShowDrawsTheFrameAlone)
{
    ChartAnwendung();
    TSaeulenDiagramm d = Beispiel();
    for (auto& r : d.Reihen) r.Sichtbar = false;
    EXPECT_TRUE(d.Saeulen(TRect(0, 0, 300, 200)).empty());
    TSaeulenDiagramm leer;
    // A rectangle too small for anything still draws without a fault.
    for (const TRect r : {TRect(0, 0, 300, 200), TRect(0, 0, 3, 2), TRect(5, 5, 5, 5)}) {
        TRecordingDC dc(TSize(300, 200));
        leer.Zeichnen(dc, r);
        d.Zeichnen(dc, r);
        EXPECT_TRUE(leer.Saeulen(r).empty());
    }
}

// Six variants with long names and values of five digits in the docked window's size: each
// name too long for its place keeps its start and ends in an ellipsis, within its place;
// a value caption that would lie on its neighbour's is left out; no text lies on another.
TEST(TSaeulenDiagramm, LongNamesAreShortenedFromTheirEndAndCaptionsDoNotOverlap)
{
    ChartAnwendung();
    TSaeulenDiagramm d;
    d.Titel = "Bilanz";
    d.Achsentitel = "kWh/a";
    // The balance's seven parts, as the window's balance chart shows them.
    for (const char* reihe : {"Q_T", "Q_V", "Q_W", "Q_NA", "Q_i", "Q_S opak", "Q_S"})
        d.Reihen.push_back({reihe, true, TColor(40 * static_cast<int>(d.Reihen.size()), 0, 160), "0,"});
    const std::vector<std::string> namen = {"Variante D\xe4mmung 20 cm", "Variante D\xe4mmung 24 cm", "Fenster",
                                            "Variante D\xe4mmung 30 cm mit L\xfc" "ftung", "Ist", "Variante 6"};
    for (size_t i = 0; i < namen.size(); ++i) {
        const int r = d.DatensatzAnfuegen();
        d.KategorieSetzen(r, namen[i]);
        for (int k = 1; k <= 7; ++k) d.WertSetzen(r, k, (k % 3 == 0 ? -1.0 : 1.0) * (41234.0 - 3000.0 * k + 500.0 * i));
    }
    const TRect rahmen(0, 0, 379, 220);
    TRecordingDC dc(TSize(379, 220));
    d.Zeichnen(dc, rahmen);
    std::vector<std::string> texte;
    for (const auto& rec : dc.Records())
        if (rec.Prim.Kind == gdi::TKind::Text) texte.push_back(rec.Prim.Text.Raw);
    int gekuerzt = 0;
    for (const std::string& name : namen) {
        const auto i = std::find_if(texte.begin(), texte.end(), [&](const std::string& t) {
            return t == name || (t.size() > 1 && t.back() == '\x85' && name.rfind(t.substr(0, t.size() - 1), 0) == 0);
        });
        ASSERT_NE(i, texte.end()) << name;
        gekuerzt += *i != name;
        if (*i != name) EXPECT_GT(i->size(), 4u) << "the start shows: " << *i;
    }
    EXPECT_GT(gekuerzt, 0);
    EXPECT_NE(std::find(texte.begin(), texte.end(), "Ist"), texte.end());
    // Captions stay where they have room.
    EXPECT_GT(std::count_if(texte.begin(), texte.end(), [](const std::string& t) {
                  return t.size() >= 6 && t[t.size() - 4] == '.';
              }),
              6);
    std::vector<std::string> befunde;
    for (const layout::TBefund& b : layout::Pruefen(dc.Records(), TRect(0, 0, 379, 220)))
        if (b.Art == layout::TBefundArt::UeberText || b.Art == layout::TBefundArt::Abgeschnitten ||
            b.Art == layout::TBefundArt::UeberZelle || b.Art == layout::TBefundArt::UeberRahmen)
            befunde.push_back(b.Beschreibung());
    EXPECT_EQ(befunde, std::vector<std::string>{});
}

// The window with three variants, all shown, as a person sees it, and the same three
// charts on a PDF page, where pdftotext finds their titles.
TEST(TSaeulenDiagramm, TheWindowWithThreeVariantsAsPictureAndPdf)
{
    ChartAnwendung();
    ASSERT_TRUE(CreateChart("", nullptr));
    TFormCharts* f = ChartFormular();
    ASSERT_NE(f, nullptr);
    ShowChart();
    f->CBAlleVarianten->setChecked(true);
    TChartDaten d = DreiVarianten();
    d.Kuehlung = 0;
    ChartAktualisieren(&d);
    const QImage bild = f->grab().toImage();
    ASSERT_EQ(bild.size(), QSize(400, 740));
    EXPECT_TRUE(bild.save(QStringLiteral("plotpane_diagramme.png")));
    // The red of the existing building's primary-energy column is not drawn with all
    // variants shown; their own style is.
    bool lila = false;
    for (int y = 0; y < bild.height() && !lila; ++y)
        for (int x = 0; x < bild.width() && !lila; ++x) lila = bild.pixelColor(x, y) == QColor(128, 0, 128);
    EXPECT_TRUE(lila);

    const QString datei = QStringLiteral("plotpane_diagramme.pdf");
    QFile::remove(datei);
    {
        QPdfWriter pdf(datei);
        pdf.setResolution(300);
        TDC dc(pdf);
        // The charts in screen pixels, scaled onto the page.
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(TSize(96, 96));
        dc.SetViewportExt(TSize(300, 300));
        int oben = 0;
        for (const TSaeulenDiagramm* c : {&f->CVAnforderungen, &f->CVBilanz, &f->CVTransmission}) {
            c->Zeichnen(dc, TRect(0, oben, 600, oben + 300));
            oben += 320;
        }
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), datei, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* t :
         {"Vergleich EnEV-Anforderungen: Zulässig / Vorhanden in %", "Wärmeverluste / Wärmegewinne in kWh/a",
          "Transmissionswärmeverluste in kWh/a", "Neue Fenster", "Außenwände"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    CloseChart();
}

} // namespace
