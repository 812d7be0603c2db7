// A typical external wall with condensation in one plane, drawn as a user prints it: the
// cross-section with its Glaser diagram on screen (through the off-screen image, PNG) and
// on a page (directly, PDF), lying and upright.

#include "toolbelt/QVRSprintf.h"
#include "support/GrafikTestHilfen.h"
#include "support/PdfTestHilfen.h"
#include "support/Testwand.h"

#include "grafik/TBauteilGrafik.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtSeitenGroessen.h"
#include "gdi/TPrintDC.h"

#include <QFile>
#include <QImage>

namespace {

class Darstellung : public ::testing::Test {
protected:
    void SetUp() override { grafik = grafiktest::Aussenwand(wand, klima); }
    TKlima klima;
    TEinfachBauteil wand;
    std::unique_ptr<TBauteilGrafik> grafik;
    TBtGrafikGroessen gg;
    TBtSeitenGroessen sg;
};

TEST_F(Darstellung, ScreenImageShowsSectionAndDiagram)
{
    QImage bild(1250, 480, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        TDC dc(bild);
        TBauteilGrafik& g = *grafik;
        g.SetPosition(0, 40);
        g.PrepareDraw(dc, TRect(0, 0, 1250, 480), nullptr, false, false, false, &gg, &sg, false);
        g.SetPosition(640, 80);
        g.PrepareDraw(dc, TRect(0, 0, 1250, 480), nullptr, true, false, false, &gg, &sg, false);
    }
    ASSERT_TRUE(bild.save(QStringLiteral("bauteil_glaser.png")));
    // Drawn, neither blank nor black, with the curves' colours in it.
    int dunkel = 0, rot = 0, blau = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            dunkel += qGray(p) < 128 ? 1 : 0;
            rot += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80 ? 1 : 0;
            blau += qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80 ? 1 : 0;
        }
    EXPECT_GT(dunkel, 5000);
    EXPECT_LT(dunkel, bild.width() * bild.height() / 4);
    EXPECT_GT(rot, 300);
    EXPECT_GT(blau, 300);
}

TEST_F(Darstellung, PrintedPageCarriesLabelsAndValues)
{
    const QString datei = QStringLiteral("bauteil_glaser.pdf");
    {
        const auto pdf = A4Pdf(datei, 600);
        TPrintDC dc(*pdf);
        // The page in 891 x 1260 units, as the data sheets lay it out.
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(TSize(891, 1260));
        dc.SetViewportExt(TSize(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)));
        dc.StartPage();
        TBauteilGrafik& g = *grafik;
        g.SetPosition(40, 60);
        g.PrepareDraw(dc, TRect(0, 0, 891, 1260), nullptr, false, false, true, &gg, &sg, false);
        g.SetPosition(40, 660);
        g.PrepareDraw(dc, TRect(0, 0, 891, 1260), nullptr, true, true, true, &gg, &sg, false);
        dc.EndPage();
    }
    ASSERT_TRUE(QFile::exists(datei));
    const TPdfText pdf = PdfText(datei);
    ASSERT_TRUE(pdf.Gestartet) << "pdftotext (package poppler-utils, scripts/packages.txt) is missing";
    ASSERT_TRUE(pdf.Gelesen);
    const QString& text = pdf.Text;
    // The drawing's temperatures with the decimal comma, as every printed number.
    const std::string innen = QVR_format("%.1f°C", klima.ThetaInnenTau);
    const std::string flaeche = QVR_format("%.1f°C", wand.Schichten[0].Temperatur[0]);
    for (const char* soll : std::initializer_list<const char*>{"Kalkgipsputz", "Kalksandstein 1800", "Mineralwolle 035", "Kunstharzputz", "innen", "außen",
                             "Sättigungsdampfdruck / Temperatur", "Dampfdruck", "[Pa]", "-10,0°C", innen.c_str(), flaeche.c_str()})
        EXPECT_TRUE(text.contains(QString::fromUtf8(soll))) << soll << "\n" << text.toStdString();
}

} // namespace
