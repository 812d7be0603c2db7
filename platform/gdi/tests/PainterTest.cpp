// The QPainter backend: pixels on a QImage (written as PNG) and text in a PDF file.

#include "GuiApp.h"
#include "gdi/RecordingBackend.h"
#include "gdi/TPrintDC.h"
#include "support/PdfTestHilfen.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

class Painter : public ::testing::Test {
protected:
    static void SetUpTestSuite() { GuiAppSicherstellen(); }
    void SetUp() override { image.fill(Qt::white); }
    bool Black(int x, int y) const { return qGray(image.pixel(x, y)) < 100; }
    bool White(int x, int y) const { return image.pixel(x, y) == qRgb(255, 255, 255); }
    // Bounding box of everything not white: left, top, right, bottom (exclusive).
    TRect Ink() const
    {
        TRect box(image.width(), image.height(), 0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!White(x, y)) box = TRect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1));
        return box;
    }
    QImage image{200, 200, QImage::Format_RGB32};
};

TEST_F(Painter, RectanglesExcludeTheirRightAndBottomEdge)
{
    {
        TDC dc(image);
        dc.FillRect(TRect(2, 2, 10, 10), TBrush(TColor::Black));
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(12, 2, 20, 10);
        dc.SelectStockObject(BLACK_BRUSH);
        dc.Ellipse(30, 2, 40, 12);
    }
    EXPECT_TRUE(Black(2, 2));
    EXPECT_TRUE(Black(9, 9));
    EXPECT_TRUE(White(10, 10));
    EXPECT_TRUE(White(1, 1));
    EXPECT_TRUE(Black(12, 5));  // left edge
    EXPECT_TRUE(Black(19, 5));  // last column inside
    EXPECT_TRUE(White(20, 5));  // the right coordinate itself
    EXPECT_TRUE(Black(15, 9));
    EXPECT_TRUE(White(15, 10));
    EXPECT_TRUE(White(15, 5));  // hollow brush
    EXPECT_TRUE(Black(35, 7));  // filled ellipse
    EXPECT_TRUE(White(30, 2));  // its corner stays free
    EXPECT_TRUE(White(40, 7));
}

TEST_F(Painter, ArcsChordsAndPiesRunCounterClockwise)
{
    {
        TDC dc(image);
        dc.SelectStockObject(BLACK_BRUSH);
        dc.Arc(20, 20, 61, 61, 60, 40, 20, 40);      // from the right to the left: the top half
        dc.Pie(100, 20, 141, 61, 120, 20, 140, 40);  // from the top to the right: three quarters
        dc.Chord(20, 100, 61, 141, 20, 120, 60, 120); // from the left to the right: the lower half
    }
    EXPECT_TRUE(Black(40, 20));
    EXPECT_TRUE(White(40, 60));
    EXPECT_TRUE(Black(110, 30));  // upper left quarter
    EXPECT_TRUE(Black(110, 50));
    EXPECT_TRUE(Black(130, 50));
    EXPECT_TRUE(White(132, 28));  // the quarter left out
    EXPECT_TRUE(Black(40, 130));
    EXPECT_TRUE(White(40, 110));
}

TEST_F(Painter, HatchLinesLieEightLogicalUnitsApart)
{
    {
        TDC dc(image);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(TSize(1, 1));
        dc.SetViewportExt(TSize(2, 2)); // 16 pixels apart on this device
        dc.SetBkMode(TRANSPARENT);
        dc.FillRect(TRect(0, 0, 50, 50), TBrush(TColor::Black, HS_HORIZONTAL));
    }
    EXPECT_TRUE(Black(50, 0) && Black(50, 16) && Black(50, 32));
    EXPECT_TRUE(White(50, 8) && White(50, 24));
    EXPECT_TRUE(White(120, 16)); // outside the area
}

TEST_F(Painter, ClipRegionLimitsDrawingAndRestoringItFreesThePage)
{
    {
        TDC dc(image);
        dc.SelectClipRgn(TRegion(TRect(0, 0, 20, 200)));
        TRegion callers;
        dc.GetClipRgn(callers);
        dc.SelectClipRgn(TRegion(TRect(0, 0, 10, 200)));
        dc.FillRect(TRect(0, 0, 200, 5), TBrush(TColor::Black));
        dc.SelectClipRgn(callers); // back to the caller's clip, not to the whole device
        dc.FillRect(TRect(0, 10, 200, 15), TBrush(TColor::Black));
        dc.SelectClipRgn(nullptr);
        dc.FillRect(TRect(0, 20, 200, 25), TBrush(TColor::Black));
    }
    EXPECT_TRUE(Black(9, 0));
    EXPECT_TRUE(White(10, 0));
    EXPECT_TRUE(Black(19, 10));
    EXPECT_TRUE(White(20, 10));
    EXPECT_TRUE(Black(199, 20));
}

TEST_F(Painter, BorrowedPainterKeepsItsTransformAndClip)
{
    // A widget's paint event hands over a painter that may already be moved and clipped.
    QPainter painter(&image);
    painter.translate(50, 50);
    painter.setClipRect(0, 0, 20, 20);
    {
        TDC dc(painter);
        dc.FillRect(TRect(0, 0, 100, 5), TBrush(TColor::Black));
        dc.SelectClipRgn(TRegion(TRect(0, 0, 10, 100)));
        dc.FillRect(TRect(0, 10, 100, 15), TBrush(TColor::Black));
        dc.SelectClipRgn(nullptr);
        dc.FillRect(TRect(0, 15, 100, 17), TBrush(TColor::Black));
    }
    painter.end();
    EXPECT_TRUE(Black(50, 50) && Black(69, 54));
    EXPECT_TRUE(White(70, 50) && White(49, 50));
    EXPECT_TRUE(Black(59, 60) && White(60, 60));
    EXPECT_TRUE(Black(69, 65) && White(70, 65));
}

TEST_F(Painter, MappingScalesShapesPenWidthsAndPixels)
{
    {
        TDC dc(image);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(TSize(100, 100));
        dc.SetViewportExt(TSize(200, 200));
        dc.SetViewportOrg(TPoint(10, 0));
        dc.FillRect(TRect(1, 1, 2, 2), TBrush(TColor::Black));
        dc.SetPixel(20, 20, TColor::Black); // one logical unit: two by two pixels
        dc.SelectObject(TPen(TColor::Black, 2));
        dc.MoveTo(40, 10);
        dc.LineTo(80, 10);
    }
    EXPECT_TRUE(Black(12, 2));
    EXPECT_TRUE(Black(13, 3));
    EXPECT_TRUE(White(14, 4));
    EXPECT_TRUE(White(11, 2));
    EXPECT_TRUE(Black(51, 41));
    EXPECT_TRUE(White(52, 42));
    // A pen of 2 units is 4 pixels wide around y = 20.
    int covered = 0;
    for (int y = 14; y < 27; ++y) covered += Black(120, y) ? 1 : 0;
    EXPECT_EQ(covered, 4);
}

TEST_F(Painter, BitBltCopiesJustTheBlockAsked)
{
    {
        TDC dc(image);
        TMemoryDC memory(dc);
        TBitmap bitmap(dc, 10, 10);
        memory.SelectObject(bitmap);
        memory.FillRect(TRect(0, 0, 10, 10), TBrush(TColor::LtRed));
        memory.FillRect(TRect(0, 0, 2, 2), TBrush(TColor::LtBlue));
        EXPECT_TRUE(dc.BitBlt(5, 5, 4, 3, memory, 1, 1));
        memory.RestoreBitmap();
    }
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 255)); // the source's (1, 1)
    EXPECT_EQ(image.pixel(6, 6), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(8, 7), qRgb(255, 0, 0));
    EXPECT_TRUE(White(9, 5));
    EXPECT_TRUE(White(5, 8));
}

TEST_F(Painter, DashPatternRunsOnAcrossLineTo)
{
    {
        TDC dc(image);
        dc.SelectObject(TPen(TColor::Black, 1, PS_DASH));
        dc.MoveTo(0, 10);
        dc.LineTo(100, 10);
        dc.MoveTo(0, 20);
        dc.LineTo(10, 20); // the gap of the first dash falls into the next piece
        dc.LineTo(100, 20);
    }
    for (int y : {10, 20}) {
        EXPECT_TRUE(Black(1, y) && Black(16, y)) << y;
        EXPECT_TRUE(White(19, y) && White(22, y)) << y;
        EXPECT_TRUE(Black(25, y) && Black(40, y)) << y;
        EXPECT_TRUE(White(43, y)) << y;
    }
}

TEST_F(Painter, TextInkStaysWithinTheMeasuredExtent)
{
    TSize extent;
    TEXTMETRIC tm;
    {
        TDC dc(image);
        dc.SelectObject(TFont("Arial", -40));
        dc.SetBkMode(TRANSPARENT);
        extent = dc.GetTextExtent("WWWW");
        dc.GetTextMetrics(tm);
        dc.TextOut(20, 30, "WWWW");
    }
    const TRect ink = Ink();
    EXPECT_GE(ink.left, 19);
    EXPECT_LE(ink.right, 20 + extent.cx + 1);
    EXPECT_GE(ink.right, 20 + extent.cx - 3); // W nearly fills its advance
    EXPECT_GE(ink.top, 30);
    EXPECT_LE(ink.bottom, 30 + tm.tmAscent + 1);
}

// On a picture every glyph stands on a whole pixel, as GDI places it: the letters of a run
// whose advance is a fraction of a pixel all show the same pixels, straight and turned.
TEST_F(Painter, GlyphsOfARasterRunStandOnWholePixels)
{
    for (const int drehung : {0, 900}) {
        image.fill(Qt::white);
        {
            TDC dc(image);
            dc.SelectObject(TFont("Arial", -13, 0, drehung, drehung));
            dc.SetBkMode(TRANSPARENT);
            dc.TextOut(20, 180, "IIIIIIIIII");
        }
        // The ink of each letter along the run: its columns (straight) or rows (turned).
        std::vector<std::vector<int>> buchstaben;
        std::vector<int> aktuell;
        const auto spur = [&](int i) {
            int summe = 0;
            for (int j = 0; j < 200; ++j)
                summe += 255 - qGray(drehung == 0 ? image.pixel(i, j) : image.pixel(j, 199 - i));
            return summe;
        };
        for (int i = 0; i < 200; ++i) {
            const int s = spur(i);
            if (s > 0) aktuell.push_back(s);
            else if (!aktuell.empty()) buchstaben.push_back(std::exchange(aktuell, {}));
        }
        ASSERT_EQ(buchstaben.size(), 10U) << drehung;
        for (const auto& b : buchstaben) EXPECT_EQ(b, buchstaben.front()) << drehung;
    }
}

TEST_F(Painter, EscapementNineHundredRunsUpward)
{
    TSize extent;
    TEXTMETRIC tm;
    {
        TDC dc(image);
        dc.SelectObject(TFont("Arial", -20, 0, 900, 900));
        dc.SetBkMode(OPAQUE); // a white cell on white: the ink is the glyphs alone
        extent = dc.GetTextExtent("Hochkant");
        dc.GetTextMetrics(tm);
        dc.TextOut(50, 150, "Hochkant");
    }
    const TRect ink = Ink();
    EXPECT_GE(ink.left, 50);
    EXPECT_LE(ink.right, 50 + tm.tmHeight + 1);
    EXPECT_LE(ink.bottom, 151);
    EXPECT_GE(ink.top, 150 - extent.cx - 1);
    EXPECT_GT(ink.Height(), ink.Width()); // a vertical run
}

// A face whose file the system's fonts hold already is drawn with that font: adding the file
// once more would empty Qt's font cache, and every window would look up and render its fonts
// anew at the next text it paints.
TEST_F(Painter, TextInASystemFaceLeavesQtsFontsAlone)
{
    int geaendert = 0;
    const QMetaObject::Connection verbindung =
        QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, [&geaendert] { ++geaendert; });
    const struct {
        const char* Name;
        const char* Familie;
        int Gewicht;
        bool Kursiv;
    } faelle[] = {{"Arial", "Liberation Sans", FW_NORMAL, false},
                  {"Arial", "Liberation Sans", FW_BOLD, false},
                  {"Times New Roman", "Liberation Serif", FW_BOLD, true},
                  {"Courier New", "Liberation Mono", FW_NORMAL, true}};
    int gezeichnet = 0;
    for (const auto& f : faelle) {
        if (!QFontDatabase::families().contains(QString::fromLatin1(f.Familie))) continue;
        image.fill(Qt::white);
        {
            TDC dc(image);
            dc.SelectObject(TFont(f.Name, -18, 0, 0, 0, f.Gewicht, 0, f.Kursiv));
            dc.SetBkMode(TRANSPARENT);
            dc.TextOut(10, 10, "Tiefe");
        }
        EXPECT_GT(Ink().Width(), 20) << f.Name;
        ++gezeichnet;
    }
    QObject::disconnect(verbindung);
    if (gezeichnet == 0) GTEST_SKIP() << "no Liberation face among the system's fonts";
    EXPECT_EQ(geaendert, 0);
}

TEST_F(Painter, OpaqueBackgroundFillsTheTextCell)
{
    TSize extent;
    {
        TDC dc(image);
        dc.FillRect(TRect(0, 0, 200, 200), TBrush(TColor::Black));
        dc.SelectObject(TFont("Arial", -12));
        dc.SetBkColor(TColor::White);
        dc.SetBkMode(OPAQUE);
        extent = dc.GetTextExtent(" 240 ");
        dc.TextOut(10, 10, " 240 ");
    }
    EXPECT_TRUE(White(11, 11));                        // the leading blank's cell
    EXPECT_TRUE(White(10 + extent.cx - 2, 10 + extent.cy - 1));
    EXPECT_TRUE(Black(10 + extent.cx + 1, 11));
}

TEST_F(Painter, MetricsAreTheSameOnEveryDevice)
{
    // A page of 891 x 1260 units on three devices: recording, raster image and PDF at 1200 dpi.
    const char* texts[] = {"Sättigungsdampfdruck / Temperatur", "Probleme mit Windows-Resourcen", " 1250 ", "W"};
    auto measure = [&](TDC& dc) {
        std::vector<int> widths;
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(TSize(891, 1260));
        dc.SetViewportExt(TSize(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)));
        for (int height : {-9, -12, 14, -20}) {
            dc.SelectObject(TFont("Arial", height, 0, 0, 0, FW_BOLD));
            for (const char* t : texts) widths.push_back(dc.GetTextExtent(t).cx);
            TEXTMETRIC tm;
            dc.GetTextMetrics(tm);
            widths.push_back(tm.tmHeight);
        }
        return widths;
    };
    TRecordingDC recording(TSize(891, 1260));
    QImage screen(1782, 2520, QImage::Format_RGB32);
    TDC raster(screen);
    QPdfWriter pdf(QStringLiteral("gdi_metrics.pdf"));
    pdf.setResolution(1200);
    TPrintDC printer(pdf);
    const auto reference = measure(recording);
    EXPECT_EQ(measure(raster), reference);
    EXPECT_EQ(measure(printer), reference);
}

// A drawing with every primitive, for a person to look at: gdi_demo.png in the test folder.
void DrawDemo(TDC& dc)
{
    dc.SetBkMode(TRANSPARENT);
    dc.FillRect(TRect(0, 0, 400, 300), TBrush(TColor::White));
    // Layers with 45-degree hatch lines, clipped to each layer.
    const int tops[] = {20, 60, 70, 130};
    for (int i = 0; i < 3; ++i) {
        TPoint corners[] = {{20, tops[i]}, {201, tops[i + 1] + 1}}; // clip regions are in device units
        dc.LPtoDP(corners, 2);
        dc.SelectClipRgn(TRegion(TRect(corners[0], corners[1])));
        const int h = tops[i + 1] - tops[i];
        dc.SelectObject(TPen(TColor::Black, 1, i == 1 ? PS_DOT : PS_SOLID));
        for (int x = 20; x < 200 + h; x += 10) {
            dc.MoveTo(x, tops[i]);
            dc.LineTo(x - h, tops[i + 1]);
        }
        dc.RestorePen();
        dc.SelectClipRgn(nullptr);
        dc.SelectObject(TPen(TColor::Black, 2));
        dc.MoveTo(20, tops[i]);
        dc.LineTo(200, tops[i]);
        dc.MoveTo(20, tops[i + 1]);
        dc.LineTo(200, tops[i + 1]);
        dc.RestorePen();
    }
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(20, 20, 200, 130);
    // Honeycomb.
    dc.SelectObject(TBrush(TColor::LtYellow));
    for (int row = 0; row < 3; ++row)
        for (int dx = 0; dx < 90; dx += 18) {
            const int cx = 220 + dx + 7 + (row % 2 ? 9 : 0), cy = 25 + 5 * row;
            const TPoint hex[] = {{cx - 3, cy - 5}, {cx + 3, cy - 5}, {cx + 6, cy}, {cx + 3, cy + 5},
                                  {cx - 3, cy + 5}, {cx - 6, cy}, {cx - 3, cy - 5}};
            dc.Polygon(hex, 7);
        }
    // Dimension line with half discs and dots.
    dc.SelectStockObject(BLACK_BRUSH);
    dc.MoveTo(10, 20);
    dc.LineTo(10, 130);
    dc.Chord(8, 18, 13, 23, 8, 20, 13, 20);
    dc.Ellipse(8, 58, 13, 63);
    dc.Chord(8, 128, 13, 133, 13, 129, 8, 129);
    // Arcs, pie, rounded rectangle, hatched brush.
    dc.SelectObject(TPen(TColor::LtBlue, 2));
    dc.Arc(220, 50, 280, 90, 280, 70, 220, 70);
    dc.RestorePen();
    dc.SelectObject(TBrush(TColor::LtGreen));
    dc.Pie(290, 50, 350, 110, 350, 80, 320, 50);
    dc.SelectObject(TBrush(TColor::LtRed, HS_DIAGCROSS));
    dc.RoundRect(220, 100, 280, 130, 12, 12);
    dc.RestoreBrush();
    // Curves with the styled pens of the drawing settings.
    const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT};
    const TColor colours[] = {TColor::LtBlue, TColor::LtGreen, TColor::LtRed, TColor::Black};
    for (int i = 0; i < 4; ++i) {
        dc.SelectObject(TPen(colours[i], 2, styles[i]));
        dc.MoveTo(20, 150 + 10 * i);
        for (int x = 20; x <= 200; x += 6) dc.LineTo(x, 150 + 10 * i + static_cast<int>(4 * std::sin(x / 15.0)));
        dc.RestorePen();
    }
    for (int x = 0; x < 40; ++x) dc.SetPixel(210 + (x * 7) % 40, 150 + (x * 13) % 30, TColor::Black);
    // Texts: labels, upward thickness values, a word-wrapped block, Greek from the Symbol face.
    dc.SelectObject(TFont("Arial", -12));
    dc.SetTextColor(TColor::LtBlue);
    dc.TextOut(210, 200, "12,5\xB0" "C  innen / au\xDF" "en");
    dc.SetTextColor(TColor::Black);
    dc.SelectObject(TFont("Arial", -10, 0, 900, 900));
    dc.SetBkMode(OPAQUE);
    dc.TextOut(14, 125, " 240 ");
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(385, 290, "Temperatur [\xB0" "C]");
    dc.SelectObject(TFont("Times New Roman", -12, 0, 0, 0, FW_BOLD, 0, 1));
    TRect block(210, 215, 370, 300);
    dc.DrawText("Probleme mit Windows-Resourcen. Bitte schlie\xDF" "en Sie andere Anwendungen.", -1, block,
                DT_WORDBREAK | DT_CENTER);
    dc.SelectObject(TFont("Symbol", -14));
    dc.TextOut(20, 200, "l = 0,04 W/(m K)  Dq  m");
    dc.SelectObject(TFont("Courier New", -12, 0, 0, 0, FW_NORMAL, 0, 0, 1));
    dc.TextOut(20, 230, "Courier 0123");
    dc.RestoreFont();
}

TEST_F(Painter, DemoDrawingAsPng)
{
    QImage demo(400, 300, QImage::Format_RGB32);
    {
        TDC dc(demo);
        DrawDemo(dc);
    }
    ASSERT_TRUE(demo.save(QStringLiteral("gdi_demo.png")));
    // A 400 x 300 picture that is neither blank nor black.
    int dark = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) dark += qGray(demo.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 2000);
    EXPECT_LT(dark, 60000);
}

TEST_F(Painter, PdfPagesCarryTheirText)
{
    const QString file = QStringLiteral("gdi_demo.pdf");
    {
        const auto pdf = A4Pdf(file, 1200);
        TPrintDC dc(*pdf);
        EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 1200);
        // A4 is 210 mm wide, the margins 10 mm: at 1200 dpi about 9920 and 472 pixels.
        EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALWIDTH), 9920, 5);
        EXPECT_NEAR(dc.GetDeviceCaps(PHYSICALOFFSETX), 472, 6);
        EXPECT_NEAR(dc.GetDeviceCaps(HORZRES) + 2 * dc.GetDeviceCaps(PHYSICALOFFSETX), dc.GetDeviceCaps(PHYSICALWIDTH), 2);
        // The page in 891 x 1260 units, as the data sheets lay it out.
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(TSize(400, 566));
        dc.SetViewportExt(TSize(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)));
        dc.StartPage();
        DrawDemo(dc);
        dc.EndPage();
        dc.StartPage();
        dc.SelectObject(TFont("Arial", -12, 0, 0, 0, FW_BOLD));
        dc.TextOut(20, 20, "S\xE4ttigungsdampfdruck / Temperatur");
        dc.EndPage();
    }
    ASSERT_TRUE(QFile::exists(file));
    const TPdfText pdf = PdfText(file);
    if (!pdf.Gestartet) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_TRUE(pdf.Gelesen);
    const QString& text = pdf.Text;
    EXPECT_TRUE(text.contains(QStringLiteral("12,5°C innen / außen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Probleme mit"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Courier 0123")));
    EXPECT_TRUE(text.contains(QStringLiteral("λ = 0,04 Ω/(μ Κ) Δθ"))) << text.toStdString(); // Symbol letters
    EXPECT_EQ(text.count(QChar(0x0C)), 2); // two pages
    EXPECT_TRUE(text.section(QChar(0x0C), 1).contains(QStringLiteral("Sättigungsdampfdruck / Temperatur")));
}

} // namespace
