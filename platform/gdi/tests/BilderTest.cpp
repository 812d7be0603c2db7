// Scaled copies and device-independent pictures on every device: the image, the PDF and
// the recording; pictures that cannot be read or are too large draw nothing.

#include "GuiApp.h"
#include "gdi/RecordingBackend.h"
#include "gdi/TDC.h"
#include "gdi/TDib.h"
#include "support/PdfTestHilfen.h"
#include "support/TestDateien.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Six colours, one a pixel of the 2 x 3 picture.
const QRgb Farben[3][2] = {
    {qRgb(255, 0, 0), qRgb(0, 255, 0)}, {qRgb(0, 0, 255), qRgb(255, 255, 0)}, {qRgb(0, 0, 0), qRgb(255, 0, 255)}};

// Farben is indexed row first, so pixel (1, 2) is Farben[2][1], magenta. RGB32 carries no colour
// table, which the palette test relies on.
QImage ZweiMalDrei()
{
    QImage b(2, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) b.setPixel(x, y, Farben[y][x]);
    return b;
}

// The application is made once before the first test of the suite, while each test gets its own
// folder object.
class Bilder : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiAppSicherstellen(); }
    TTempOrdner ordner{"bilder"};
};

TEST_F(Bilder, StretchBltOfATwoByThreePictureFillsFourBySixOnTheImage)
{
    QImage ziel(4, 6, QImage::Format_RGB32);
    ziel.fill(Qt::white);
    {
        // The contexts end with this block, so painting on ziel is finished before its pixels are
        // read.
        TDC dc(ziel);
        TMemoryDC speicher(dc);
        speicher.SelectObject(TBitmap(ZweiMalDrei()));
        EXPECT_TRUE(dc.StretchBlt(0, 0, 4, 6, speicher, 0, 0, 2, 3));
        EXPECT_FALSE(dc.StretchBlt(0, 0, 4, 6, speicher, 0, 0, 0, 3)); // an empty source
    }
    // Doubling both sides turns each source pixel into a 2 x 2 block: target pixel (3, 5) comes
    // from Farben[2][1]. Exact equality also rules out blended colours at the block edges, and
    // shows that the refused copy changed nothing.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(ziel.pixel(x, y), Farben[y / 2][x / 2]) << x << "," << y;
}

TEST_F(Bilder, StretchBltOnThePdfShowsEachPixelAsABlock)
{
    const QString datei = QString::fromStdString(ordner.Datei("stretch.pdf"));
    {
        // Leaving this block destroys the contexts first and the PDF device last, which completes
        // the file before pdftoppm opens it.
        auto pdf = A4Pdf(datei, 72);
        TDC dc(*pdf);
        TMemoryDC speicher(dc);
        speicher.SelectObject(TBitmap(ZweiMalDrei()));
        // A target of 40 by 60 units makes each source pixel a block of 20 by 20.
        ASSERT_TRUE(dc.StretchBlt(TRect(100, 100, 140, 160), speicher, TRect(0, 0, 2, 3)));
    }
    // The page as a viewer shows it, at the PDF's own 72 dpi; the page's margin is 10 mm.
    const QString stamm = QString::fromStdString(ordner.Datei("seite"));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), datei, stamm});
    ASSERT_TRUE(pdftoppm.waitForStarted()) << "pdftoppm (poppler-utils) is missing";
    ASSERT_TRUE(pdftoppm.waitForFinished(30000));
    const QImage seite(stamm + QStringLiteral(".png"));
    ASSERT_FALSE(seite.isNull());
    seite.copy(0, 0, 200, 200).save(QStringLiteral("stretch_pdf.png")); // for a person to look at
    // 10 mm at 72 dpi is 28.35, rounded to 28 pixels.
    const int rand = qRound(10 / 25.4 * 72);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) {
            // Sampling the middle of a block keeps clear of its edges, where rendering may blend
            // neighbours. For x = 1 the column is 28 + 100 + 20 + 10 = 158. The tolerance of 8
            // allows for small colour shifts.
            const QColor mitte = seite.pixelColor(rand + 100 + x * 20 + 10, rand + 100 + y * 20 + 10);
            const QColor soll(Farben[y][x]);
            EXPECT_NEAR(mitte.red(), soll.red(), 8) << x << "," << y;
            EXPECT_NEAR(mitte.green(), soll.green(), 8) << x << "," << y;
            EXPECT_NEAR(mitte.blue(), soll.blue(), 8) << x << "," << y;
        }
    // Five pixels outside the block's top left corner the paper must still be white, so the
    // picture has not spread past its target.
    EXPECT_EQ(seite.pixelColor(rand + 95, rand + 95), QColor(Qt::white));
}

TEST_F(Bilder, TheRecordingKeepsBothAreasOfAScaledCopyAndThePicture)
{
    TRecordingDC dc;
    TMemoryDC speicher(dc);
    speicher.SelectObject(TBitmap(ZweiMalDrei()));
    ASSERT_TRUE(dc.StretchBlt(TRect(10, 20, 14, 26), speicher, TRect(0, 0, 2, 3)));
    const TDib dib(ZweiMalDrei());
    // The result counts source rows, 3, and not the 30 rows of the target.
    EXPECT_EQ(dc.StretchDIBits(TRect(0, 0, 20, 30), TRect(0, 0, 2, 3), dib), 3);
    ASSERT_EQ(dc.Records().size(), 2u);
    const auto& kopie = dc.Records()[0].Prim;
    // No mapping is set on this context, so the device areas equal the logical ones passed in.
    EXPECT_EQ(kopie.DestDevice, TRect(10, 20, 14, 26));
    EXPECT_EQ(kopie.SourceDevice, TRect(0, 0, 2, 3));
    const auto& bild = dc.Records()[1].Prim;
    EXPECT_EQ(bild.Kind, gdi::TKind::StretchDIBits);
    ASSERT_TRUE(bild.Picture);
    EXPECT_EQ(bild.Picture->size(), QSize(2, 3));
    // A source area outside the picture draws nothing.
    EXPECT_EQ(dc.StretchDIBits(TRect(0, 0, 20, 30), TRect(0, 0, 3, 3), dib), 0);
}

TEST_F(Bilder, APictureFromAFileIsScaledIntoTheImageAndAPaletteIsItsColourTable)
{
    const std::string datei = ordner.Datei("bild.png");
    ASSERT_TRUE(ZweiMalDrei().save(QString::fromStdString(datei)));
    const TDib dib(datei.c_str());
    ASSERT_TRUE(dib.IsOK()) << dib.ErrorText();
    EXPECT_EQ(dib.Size(), TSize(2, 3));
    EXPECT_EQ(dib.NumColors(), 0);
    EXPECT_FALSE(TPalette(dib).IsOK()); // true colour: the default palette stands in
    EXPECT_EQ(TPalette::Default().GetNumEntries(), 20u);

    QImage ziel(4, 6, QImage::Format_RGB32);
    ziel.fill(Qt::white);
    {
        TDC dc(ziel);
        dc.SelectObject(TPalette::Default());
        // Realising reports the 20 entries of the selected palette, though the picture below is
        // true colour and must come out unchanged.
        EXPECT_EQ(dc.RealizePalette(), 20);
        EXPECT_EQ(dc.StretchDIBits(0, 0, 4, 6, 0, 0, 2, 3, dib, DIB_RGB_COLORS), 3);
    }
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(ziel.pixel(x, y), Farben[y / 2][x / 2]) << x << "," << y;

    QImage indiziert(4, 4, QImage::Format_Indexed8);
    indiziert.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 0), qRgb(255, 255, 255)});
    // For an indexed image fill takes an index, so every pixel refers to the second colour.
    indiziert.fill(1);
    const std::string bmp = ordner.Datei("palette.bmp");
    ASSERT_TRUE(indiziert.save(QString::fromStdString(bmp)));
    const TDib mitTabelle(bmp.c_str());
    ASSERT_TRUE(mitTabelle.IsOK());
    const TPalette palette(mitTabelle);
    // Only a lower bound, so a longer table read back from the file passes too. It also guards the
    // access to entry 1 below.
    ASSERT_GE(palette.GetNumEntries(), 3u);
    EXPECT_EQ(palette.GetEntries()[1], TColor(200, 100, 0));
    // The squared distance to entry 0 is 4 + 4 + 9 = 17, against 43157 to entry 1.
    EXPECT_EQ(palette.GetNearestPaletteIndex(TColor(12, 18, 33)), 0u);
}

TEST_F(Bilder, APictureTooLargeOrUnreadableIsRefusedWithAMessageAndDrawsNothing)
{
    // Only a BMP header, with no rows behind it: the refusal has to come from the announced size.
    // Its numbers are stored low byte first, so 65000 becomes E8 FD 00 00.
    QByteArray kopf(54, '\0');
    const auto u32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) kopf[at + i] = static_cast<char>(v >> (8 * i));
    };
    kopf[0] = 'B', kopf[1] = 'M';
    // 65000 x 1000 is 65 million pixels, just over the 64 million named in the message.
    u32(2, 54), u32(10, 54), u32(14, 40), u32(18, 65000), u32(22, 1000);
    kopf[26] = 1, kopf[28] = 24;
    const std::string riesig = ordner.Datei("riesig.bmp");
    Schreiben(riesig, kopf.toStdString());
    const TDib gross(riesig.c_str());
    EXPECT_FALSE(gross.IsOK());
    EXPECT_EQ(gross.Result(), gdi::TBildErgebnis::ZuGross);
    EXPECT_NE(gross.ErrorText().find("zu gro\xDF"), std::string::npos);

    const std::string kaputt = ordner.Datei("kaputt.png");
    // Begins like a PNG signature but breaks off after the letters, so the content is no PNG
    // despite the file's name.
    Schreiben(kaputt, "\x89PNG kein Bild");
    const TDib unlesbar(kaputt.c_str());
    EXPECT_FALSE(unlesbar.IsOK());
    EXPECT_EQ(unlesbar.Result(), gdi::TBildErgebnis::NichtLesbar);
    EXPECT_NE(unlesbar.ErrorText().find("kann nicht gelesen werden"), std::string::npos);
    EXPECT_FALSE(TDib((ordner.Datei("fehlt.bmp")).c_str()).IsOK());

    QImage ziel(4, 6, QImage::Format_RGB32);
    ziel.fill(Qt::white);
    {
        TDC dc(ziel);
        // The source area would fit a 2 x 3 picture, but a TDib that is not OK has no pixels, so 0
        // rows are drawn and ziel stays white.
        EXPECT_EQ(dc.StretchDIBits(TRect(0, 0, 4, 6), TRect(0, 0, 2, 3), gross), 0);
        EXPECT_FALSE(TBitmap(unlesbar, nullptr).Width() > 0);
    }
    EXPECT_EQ(ziel.pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(Bilder, ABorrowedContextDrawsOnTheSameDeviceWithAStateOfItsOwn)
{
    QImage ziel(20, 20, QImage::Format_RGB32);
    ziel.fill(Qt::white);
    {
        TDC dc(ziel);
        dc.SetWindowOrg(TPoint(5, 5));
        {
            // The borrowed context starts with origin (0, 0) instead of taking over (5, 5). Its
            // fill therefore covers device pixels 0 to 3. With the lender's origin it would land
            // at -5 and pixel (2, 2) would stay white.
            TDC geliehen(&dc);
            EXPECT_EQ(geliehen.GetWindowOrg(), TPoint(0, 0));
            geliehen.FillRect(TRect(0, 0, 4, 4), TBrush(TColor(0, 0, 255)));
            geliehen.DrawFocusRect(TRect(10, 10, 18, 18));
        }
        // Checked after the borrowed context is gone: neither its use nor its end may disturb the
        // lender's origin.
        EXPECT_EQ(dc.GetWindowOrg(), TPoint(5, 5));
    }
    EXPECT_EQ(ziel.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(ziel.pixel(10, 10), qRgb(0, 0, 0)); // the dotted frame starts with a dot
    // The inside of the focus frame must stay untouched, as only its border is drawn.
    EXPECT_EQ(ziel.pixel(14, 14), qRgb(255, 255, 255));
}

} // namespace
