// Pictures in the PDF: masked where they are drawn, JPEG kept as it is, a file stored once,
// unreadable files refused; and one page of everything, rendered to look at.

#include "PdfPruefung.h"
#include "pdf/TPdfDokument.h"
#include "support/Gebietsschema.h"
#include "support/TestDateien.h"

#include <QBuffer>
#include <QColor>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>

namespace {

using pdf::TPdfDokument;
using pdf::TStandardFont;

// Draws through TPdfDokument, saves, and judges the written file in two ways: rendered to an image
// whose colours are sampled at known millimetres, and searched as raw bytes or extracted text. The
// fixture gives each test its own folder and document and makes the small source pictures.
// AllesZeichnen draws the full page for two tests, one checking how it looks and one comparing its
// bytes under two locales. Positions drawn there and positions sampled in the tests belong
// together, so moving one means moving the other.
constexpr double PunktProMm = 72 / 25.4;

class Bilder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { GuiAppSicherstellen(); }

    // 4 x 4 pixels: the left two columns white, the right two red.
    std::string WeissRot(const char* format, const char* name)
    {
        QImage b(4, 4, QImage::Format_RGB32);
        // Pure white and pure red differ in green and blue, so a mask range from 0.9 to 1 takes
        // the white columns and leaves the red ones.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) b.setPixel(x, y, x < 2 ? qRgb(255, 255, 255) : qRgb(255, 0, 0));
        const std::string datei = ordner.Datei(name);
        EXPECT_TRUE(b.save(QString::fromStdString(datei), format, 100));
        return datei;
    }

    std::string Jpeg()
    {
        QImage b(64, 48, QImage::Format_RGB32);
        // The factors keep the channels within a byte: at most 63 * 4 = 252 and 47 * 5 = 235.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) b.setPixel(x, y, qRgb(x * 4, y * 5, 128));
        const std::string datei = ordner.Datei("foto.jpg");
        EXPECT_TRUE(b.save(QString::fromStdString(datei), "JPEG", 90));
        return datei;
    }

    // The rendered colour at (x, y) [mm] of a page rendered at 100 dpi.
    static QColor Farbe(const QImage& seite, double x, double y)
    {
        // The cast rounds down to the pixel holding the point: 25 mm gives 98.4, so pixel 98. One
        // pixel covers 0.254 mm.
        return seite.pixelColor(static_cast<int>(x / 25.4 * 100), static_cast<int>(y / 25.4 * 100));
    }

    // One page of everything certprint draws: texts, dashed and solid lines, boxes in both
    // colour models, a masked picture and wrapped text, saved to the file.
    void AllesZeichnen(const std::string& datei)
    {
        // The locale test calls this twice on the same object and expects equal files, so
        // alignment, dash and fill colour are put back to 0, solid and black before the end.
        pdf.NewDocument();
        const int normal = pdf.AddStandardFont(TStandardFont::Helvetica);
        const int fett = pdf.AddStandardFont(TStandardFont::HelveticaBold);
        pdf.SelectFont(fett);
        pdf.SetTextSize(16);
        pdf.DrawText(20, 25, "Energieausweis f\xfcr Wohngeb\xe4ude");
        pdf.SelectFont(normal);
        pdf.SetTextSize(10);
        pdf.SetTextAlign(2);
        pdf.DrawText(190, 25, "G\xfcltig bis: 31.12.2036");
        pdf.SetTextAlign(1);
        pdf.DrawText(105, 40, "zentriert");
        pdf.SetTextAlign(0);
        // A dashed scale line and its solid base.
        pdf.SetLineWidth(0.1);
        pdf.SetLineDash(1, 1);
        pdf.DrawLine(20, 60, 190, 60);
        // Back to a solid line; otherwise the base line at 70 mm would be dashed too.
        pdf.SetLineDash(0, 0);
        pdf.SetLineWidth(0.2);
        pdf.DrawLine(20, 70, 190, 70);
        // Boxes of the energy distribution chart.
        const double cmyk[][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0.5}};
        for (int i = 0; i < 4; ++i) {
            pdf.SetFillColorCMYK(cmyk[i][0], cmyk[i][1], cmyk[i][2], cmyk[i][3]);
            // The boxes start at x = 20, 50, 80 and 110 and are 20 mm wide, from y = 80 to 110.
            // The page test samples their centres at x = 30, 60, 90, 120 and y = 95.
            pdf.DrawBox(20 + i * 30, 80, 20, 30);
        }
        // The value box of an arrow: grey box, black text.
        pdf.SetFillColor(0.9, 0.9, 0.9);
        pdf.SetTextSize(12);
        // Measured after the size is set, as both values depend on it. The extra millimetre leaves
        // 0.5 mm on either side of the text, which starts at 140.5 in a box starting at 140.
        const double v = pdf.GetTextHeight(), w = pdf.GetTextWidth("401,0") + 1;
        // The box runs from 0.5 mm below the top of the line (130 - v) to y = 131, 1 mm under the
        // baseline, leaving room for the comma.
        pdf.DrawBox(140, 130 - v + 0.5, w, v + 0.5);
        // Texts use the fill colour, so without this the number would be grey on its own grey box.
        pdf.SetFillColor(0, 0, 0);
        pdf.DrawText(140.5, 130, "401,0");
        pdf.SetTextColor(0.55, 0.55, 0.55);
        pdf.SetTextSize(8.2);
        pdf.DrawText(140, 140, "Ist-Wert");
        pdf.SetTextColor(0, 0, 0);
        pdf.SetFillColor(0, 0, 0);
        pdf.DrawBox(20, 130, 40, 40);
        // A failed ASSERT leaves only this function, so callers check HasFatalFailure before they
        // use the file.
        ASSERT_GT(pdf.AddImageFromFile(WeissRot("PNG", "weissrot.png").c_str()), 0);
        pdf.SetImageMask(0.9, 0.9, 0.9, 1, 1, 1);
        // One pixel becomes 10 mm, so the 4 x 4 picture covers the 40 x 40 mm black box exactly.
        pdf.DrawScaledImage(20, 130, 10 * PunktProMm);
        pdf.SetTextSize(9);
        pdf.DrawWrappedText(70, 150, 60, "Modernisierungsempfehlung: D\xe4mmung der obersten Geschossdecke und Erneuerung der Fenster");
        ASSERT_EQ(pdf.SaveToFile(datei.c_str()), 1);
    }

    TTempOrdner ordner{"pdfbild"};
    TPdfDokument pdf;
};

TEST_F(Bilder, AMaskLetsTheBoxShowThroughItsColourRangeOnly)
{
    pdf.NewDocument();
    const std::string png = WeissRot("PNG", "weissrot.png");
    const double zelle = 10;                // one pixel drawn [mm]
    // 72 points to 25.4 mm are 2.835 points per millimetre, so 10 mm need a scale of about 28.35.
    const double skalierung = zelle * PunktProMm; // points per pixel
    pdf.SetFillColor(0, 0, 0);
    pdf.DrawBox(20, 20, 40, 40);
    pdf.DrawBox(20, 80, 40, 40);
    const int bild = pdf.AddImageFromFile(png.c_str());
    ASSERT_GT(bild, 0);
    EXPECT_EQ(pdf.ImageWidth(), 4);
    EXPECT_EQ(pdf.ImageHeight(), 4);
    ASSERT_EQ(pdf.SetImageMask(0.9, 0.9, 0.9, 1.0, 1.0, 1.0), 1);
    ASSERT_EQ(pdf.DrawScaledImage(20, 20, skalierung), 1);
    // Added again: the same picture, unmasked again.
    EXPECT_EQ(pdf.AddImageFromFile(png.c_str()), bild);
    ASSERT_EQ(pdf.DrawScaledImage(20, 80, skalierung), 1);
    const std::string datei = ordner.Datei("maske.pdf");
    ASSERT_EQ(pdf.SaveToFile(datei.c_str()), 1);
    const QImage seite = Gerendert(datei, ordner.Datei("maske.png"));
    ASSERT_FALSE(seite.isNull());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Samples the middle of each drawn pixel, away from blurred edges: x = 0 gives 25 mm
            // and x = 3 gives 55 mm. my is relative to the top of a box, 20 or 80 mm down.
            const double mx = 20 + (x + 0.5) * zelle, my = (y + 0.5) * zelle;
            const QColor maskiert = Farbe(seite, mx, 20 + my), offen = Farbe(seite, mx, 80 + my);
            if (x < 2) {
                EXPECT_LT(maskiert.value(), 30) << "black under white " << x << "," << y;
                EXPECT_GT(offen.lightness(), 225) << "white unmasked " << x << "," << y;
            } else {
                EXPECT_TRUE(maskiert.red() > 200 && maskiert.green() < 50 && maskiert.blue() < 50) << x << "," << y;
                EXPECT_TRUE(offen.red() > 200 && offen.green() < 50) << x << "," << y;
            }
        }
    // One picture, two image objects: unmasked and masked, each once.
    const std::string inhalt = Inhalt(datei);
    size_t bilder = 0;
    // The dictionary of a PDF stream stands outside compressed object streams, so its text can be
    // counted in the raw file.
    for (size_t p = inhalt.find("/Subtype /Image"); p != std::string::npos; p = inhalt.find("/Subtype /Image", p + 1)) ++bilder;
    EXPECT_EQ(bilder, 3u) << "picture, masked picture and its soft mask";
}

TEST_F(Bilder, AnUnmaskedJpegIsStoredAsItIsAMaskedOneDecoded)
{
    const std::string jpg = Jpeg();
    const std::string bytes = Inhalt(jpg);
    pdf.NewDocument();
    ASSERT_GT(pdf.AddImageFromFile(jpg.c_str()), 0);
    EXPECT_EQ(pdf.ImageWidth(), 64);
    EXPECT_EQ(pdf.ImageHeight(), 48);
    ASSERT_EQ(pdf.DrawScaledImage(10, 10, 1), 1);
    ASSERT_EQ(pdf.DrawScaledImage(10, 100, 2), 1);
    const std::string datei = ordner.Datei("jpeg.pdf");
    ASSERT_EQ(pdf.SaveToFile(datei.c_str()), 1);
    const std::string ohne = Inhalt(datei);
    // The whole JPEG file must appear unchanged inside the PDF.
    EXPECT_NE(ohne.find(bytes), std::string::npos);
    // First and last match being the same place means one copy, although the picture was drawn
    // twice at different scales.
    EXPECT_EQ(ohne.find(bytes), ohne.rfind(bytes)) << "stored once";

    // The mask applies to later drawings only, so the two on the first page keep using the
    // original JPEG.
    ASSERT_EQ(pdf.SetImageMask(0.9, 0.9, 0.9, 1, 1, 1), 1);
    pdf.NewPage();
    ASSERT_EQ(pdf.DrawScaledImage(10, 10, 1), 1);
    ASSERT_EQ(pdf.SaveToFile(datei.c_str()), 1);
    const std::string mit = Inhalt(datei);
    EXPECT_EQ(mit.find(bytes), mit.rfind(bytes)) << "the masked form is not the file's bytes";
    // The masked drawing adds decoded pixels and a soft mask to what the first save held.
    EXPECT_GT(mit.size(), ohne.size());
}

TEST_F(Bilder, PicturesAreReadByContentAndUnreadableOnesRefused)
{
    pdf.NewDocument();
    const std::string png = WeissRot("PNG", "bild.png");
    QImage b(6, 5, QImage::Format_ARGB32);
    b.fill(qRgba(0, 0, 255, 128));
    for (const char* f : {"BMP", "ICO"})
        ASSERT_TRUE(b.save(QString::fromStdString(ordner.Datei(std::string("bild.") + f)), f));
    const std::string jpg = Jpeg();
    // The name does not decide: a PNG called ".jpg" is a PNG.
    const std::string falschBenannt = ordner.Datei("png.jpg");
    Schreiben(falschBenannt, Inhalt(png));
    struct {
        std::string Datei;
        int Breite;
    } const lesbar[] = {{png, 4}, {jpg, 64}, {ordner.Datei("bild.BMP"), 6}, {ordner.Datei("bild.ICO"), 6}, {falschBenannt, 4}};
    for (const auto& f : lesbar) {
        EXPECT_GT(pdf.AddImageFromFile(f.Datei.c_str()), 0) << f.Datei;
        // The width tells which picture is selected, so this also shows that adding one selects
        // it.
        EXPECT_EQ(pdf.ImageWidth(), f.Breite) << f.Datei;
        EXPECT_EQ(pdf.DrawScaledImage(10, 10, 1), 1) << f.Datei;
    }
    // Selects the 4-pixel-wide PNG again; the loop below relies on that width to see that a
    // refused file leaves the selection alone.
    const int zuletzt = pdf.AddImageFromFile(png.c_str());

    // An enhanced metafile's header: no reader on Linux.
    std::string emf(88, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    const std::string jpegBytes = Inhalt(jpg);
    // The last two are the harder cases: a JPEG decoder may still deliver an image from a file cut
    // in half or lacking only its two-byte end marker, yet both must be refused.
    const std::pair<const char*, std::string> unlesbar[] = {
        {"leer.png", ""},
        {"text.bmp", "kein Bild"},
        {"logo.emf", emf},
        {"halb.jpg", jpegBytes.substr(0, jpegBytes.size() / 2)},
        {"ohneEnde.jpg", jpegBytes.substr(0, jpegBytes.size() - 2)},
    };
    for (const auto& [name, daten] : unlesbar) {
        Schreiben(ordner.Datei(name), daten);
        EXPECT_EQ(pdf.AddImageFromFile(ordner.Datei(name).c_str()), 0) << name;
        EXPECT_EQ(pdf.ImageWidth(), 4) << "the selected picture stays";
    }
    EXPECT_EQ(pdf.AddImageFromFile(ordner.Datei("fehlt.png").c_str()), 0);
    // A folder in place of a file is refused as well.
    EXPECT_EQ(pdf.AddImageFromFile(ordner.pfad.c_str()), 0);
    EXPECT_EQ(pdf.SelectImage(zuletzt + 10), 0);
    // Red would run from 0.9 down to 0.8, which no value meets, so the call answers 0 although a
    // picture is selected.
    EXPECT_EQ(pdf.SetImageMask(0.9, 0.9, 0.9, 0.8, 1, 1), 0) << "an empty range";
    EXPECT_EQ(pdf.DrawScaledImage(10, 10, 0), 0);
}

TEST_F(Bilder, ThePageShowsTextsLinesBoxesAndPictures)
{
    const std::string datei = ordner.Datei("seite.pdf");
    AllesZeichnen(datei);
    ASSERT_FALSE(HasFatalFailure());
    // Kept in the test folder's parent for a person to look at.
    const QImage seite = Gerendert(datei, "pdf_seite.png");
    ASSERT_FALSE(seite.isNull());

    // The dashed line has gaps every millimetre; the solid one none.
    int dunkel = 0, hell = 0;
    // 600 samples over dashes and gaps of 1 mm give roughly 300 of each. The limit of 100 leaves
    // room for blur, as the 0.1 mm line is thinner than a pixel.
    for (double x = 30; x < 180; x += 0.25) (Farbe(seite, x, 60).value() < 160 ? dunkel : hell)++;
    EXPECT_GT(dunkel, 100);
    EXPECT_GT(hell, 100);
    // ASSERT stops at the first gap instead of reporting every sample.
    for (double x = 30; x < 180; x += 0.25) ASSERT_LT(Farbe(seite, x, 70).value(), 160) << x;
    const QColor cyan = Farbe(seite, 30, 95), magenta = Farbe(seite, 60, 95), gelb = Farbe(seite, 90, 95), grau = Farbe(seite, 120, 95);
    // The limits are wide because the result of turning CMYK into RGB depends on the renderer.
    EXPECT_TRUE(cyan.red() < 80 && cyan.blue() > 150) << cyan.name().toStdString();
    EXPECT_TRUE(magenta.green() < 80 && magenta.red() > 150) << magenta.name().toStdString();
    EXPECT_TRUE(gelb.blue() < 80 && gelb.red() > 150 && gelb.green() > 150) << gelb.name().toStdString();
    EXPECT_NEAR(grau.value(), 128, 40);
    // The centre of the picture's top left pixel, which is white and masked; the next check takes
    // the top right one, which is red and stays.
    EXPECT_LT(Farbe(seite, 25, 135).value(), 30) << "the box shows through the white";
    EXPECT_GT(Farbe(seite, 55, 135).red(), 200);
    const QString text = Text(datei);
    EXPECT_TRUE(text.contains("Energieausweis für Wohngebäude")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ist-Wert"));
}

// A German desktop's locale (decimal comma) changes no byte of the content streams.
TEST_F(Bilder, APageWrittenOnAGermanDesktopEqualsTheOneWrittenInTheCLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const std::string c = ordner.Datei("c.pdf"), de = ordner.Datei("de.pdf");
    AllesZeichnen(c);
    {
        TDeutschesGebietsschema deutsch;
        ASSERT_TRUE(deutsch.Gesetzt()) << TDeutschesGebietsschema::Hinweis;
        // PDF numbers need a decimal point; a width formatted by the locale would come out as
        // "0,2" and change the bytes.
        AllesZeichnen(de);
    }
    std::setlocale(LC_ALL, vorher.c_str());
    ASSERT_FALSE(HasFatalFailure());
    const std::string inC = Inhalt(c), inDe = Inhalt(de);
    // Two empty files would also be equal, so the comparison needs one with content.
    ASSERT_FALSE(inC.empty());
    const auto [a, b] = std::mismatch(inC.begin(), inC.end(), inDe.begin(), inDe.end());
    // Starts the excerpt 40 bytes before the difference, or at 0 when it comes earlier, as the
    // unsigned subtraction would wrap. A difference at byte 1000 shows bytes 960 to 1039 of both
    // files.
    const size_t ab = static_cast<size_t>(a - inC.begin()), von = ab < 40 ? 0 : ab - 40;
    EXPECT_TRUE(inC == inDe) << "the files differ at byte " << ab << ": \"" << inC.substr(von, 80) << "\" / \""
                             << inDe.substr(von, 80) << "\"";
}

} // namespace
