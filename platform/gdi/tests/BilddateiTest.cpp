// The bounded picture reader: the four formats by their content, everything else, cut or
// oversized files refused with their result.

#include "GuiApp.h"
#include "gdi/Bilddatei.h"
#include "support/TestDateien.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using gdi::TBild;
using gdi::TBildErgebnis;

QByteArray Geschrieben(const char* format, int breite = 40, int hoehe = 30)
{
    QImage b(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) b.setPixel(x, y, qRgb(x * 6, y * 8, 90));
    QByteArray d;
    QBuffer puffer(&d);
    puffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&puffer, format).write(b)) << format;
    return d;
}

// A BMP header announcing the size (24 bits per pixel unless told), with no rows behind it.
QByteArray BmpKopf(int32_t breite, int32_t hoehe, uint16_t bits = 24)
{
    QByteArray d(54, '\0');
    auto u32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) d[at + i] = static_cast<char>(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    u32(2, 54);
    u32(10, 54);
    u32(14, 40);
    u32(18, static_cast<uint32_t>(breite));
    u32(22, static_cast<uint32_t>(hoehe));
    d[26] = 1;
    d[28] = static_cast<char>(bits & 0xff);
    d[29] = static_cast<char>(bits >> 8);
    return d;
}

class Bilddatei : public ::testing::Test {
protected:
    static void SetUpTestSuite() { GuiAppSicherstellen(); }
    TTempOrdner ordner{"bilddatei"};
};

TEST_F(Bilddatei, TheFourFormatsAreReadByTheirContent)
{
    for (const char* f : {"jpeg", "png", "bmp", "ico"}) {
        const QByteArray d = Geschrieben(f);
        // Named as something else: the content decides.
        const std::string datei = ordner.Datei(std::string("bild_") + f + ".wmf");
        Schreiben(datei, d.toStdString());
        TBild b;
        ASSERT_EQ(gdi::BildLesen(datei.c_str(), b), TBildErgebnis::Gelesen) << f;
        EXPECT_EQ(b.Format, f);
        EXPECT_EQ(b.Bild.size(), QSize(40, 30)) << f;
        EXPECT_EQ(b.Daten, d);
        // The bytes kept with the picture take the room of the file, not of the bound.
        EXPECT_LT(b.Daten.capacity(), 2 * d.size() + 65536) << f;
        EXPECT_EQ(b.JpegKomponenten, std::string(f) == "jpeg" ? 3 : 0);
    }
}

TEST_F(Bilddatei, OtherCutAndOversizedPicturesAreRefused)
{
    const QByteArray jpeg = Geschrieben("jpeg"), bmp = Geschrieben("bmp"), png = Geschrieben("png");
    QByteArray emf(88, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    struct {
        const char* Name;
        QByteArray Daten;
        TBildErgebnis Ergebnis;
    } const faelle[] = {
        {"leer", {}, TBildErgebnis::NichtLesbar},
        {"Text", "kein Bild", TBildErgebnis::NichtLesbar},
        {"EMF", emf, TBildErgebnis::NichtLesbar},
        {"GIF", QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b"),
         TBildErgebnis::NichtLesbar},
        {"JPEG halb", jpeg.left(jpeg.size() / 2), TBildErgebnis::NichtLesbar},
        {"JPEG ohne Endmarke", jpeg.left(jpeg.size() - 2), TBildErgebnis::NichtLesbar},
        {"JPEG nur Kopf", jpeg.left(200), TBildErgebnis::NichtLesbar},
        {"BMP ohne letzte Zeile", bmp.left(bmp.size() - 40 * 3), TBildErgebnis::NichtLesbar},
        {"PNG halb", png.left(png.size() / 2), TBildErgebnis::NichtLesbar},
        {"BMP 65 Megapixel", BmpKopf(65000, 1000), TBildErgebnis::ZuGross},
        {"BMP ohne Zeilen", BmpKopf(100, 100), TBildErgebnis::NichtLesbar},
        // Sizes Qt's reader gives none for: the header's own bound, and rows whose bytes
        // overflow 64 bits.
        {"BMP 165 Billiarden Pixel", BmpKopf(83949068, 1970225967) + QByteArray(157, '\0'), TBildErgebnis::ZuGross},
        {"BMP 6144 Bit je Pixel", BmpKopf(83949068, 1970225967, 6144) + QByteArray(157, '\0'),
         TBildErgebnis::NichtLesbar},
        {"BMP 0 Pixel breit", BmpKopf(0, 100), TBildErgebnis::NichtLesbar},
    };
    for (const auto& f : faelle) {
        TBild b;
        EXPECT_EQ(gdi::BildAusDaten(f.Daten, b), f.Ergebnis) << f.Name;
        EXPECT_TRUE(b.Bild.isNull() && b.Daten.isEmpty()) << f.Name;
        const std::string datei = ordner.Datei("bild");
        Schreiben(datei, f.Daten.toStdString());
        EXPECT_EQ(gdi::BildLesen(datei.c_str(), b), f.Ergebnis) << f.Name;
    }
}

// A run-length BMP (bits 8 with compression 1, bits 4 with 2) of 16 grey levels: the header,
// the colour table and the runs.
QByteArray BmpLauflaenge(int32_t breite, int32_t hoehe, uint16_t bits, const QByteArray& laeufe)
{
    QByteArray d = BmpKopf(breite, hoehe, bits);
    auto u32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) d[at + i] = static_cast<char>(v >> (8 * i));
    };
    u32(30, bits == 8 ? 1 : 2);
    u32(34, static_cast<uint32_t>(laeufe.size()));
    u32(46, 16);
    for (int i = 0; i < 16; ++i) d += QByteArray(3, static_cast<char>(i * 17)) + '\0';
    u32(10, static_cast<uint32_t>(d.size()));
    d += laeufe;
    u32(2, static_cast<uint32_t>(d.size()));
    return d;
}

TEST_F(Bilddatei, ARunLengthBmpGivesItsRunsAndIndexZeroWhereTheyLeaveNoPixel)
{
    // Runs on the bottom row and the one above it, then the end of the picture: every pixel
    // they leave is index 0, also where the memory held something before, in a small
    // picture as in one of millions of pixels in a few bytes.
    struct Fall
    {
        const char* Name;
        int Breite, Hoehe;
        uint16_t Bits;
        QByteArray Laeufe;
        std::vector<int> Unten, Darueber; // the indices of the first pixels of the two rows
    };
    const Fall faelle[] = {
        {"8 Bit", 64, 64, 8, QByteArray::fromHex("050700000302" "0001"), {7, 7, 7, 7, 7, 0}, {2, 2, 2, 0}},
        {"4 Bit", 64, 64, 4, QByteArray::fromHex("04350000" "0001"), {3, 5, 3, 5, 0}, {0}},
        {"16 Megapixel", 4000, 4000, 8, QByteArray::fromHex("0309000002010001"), {9, 9, 9, 0}, {1, 1, 0}},
    };
    for (const Fall& f : faelle) {
        // Memory of the picture's size, filled and freed, for the picture to find.
        qChecksum(QByteArray(qsizetype(f.Breite) * f.Hoehe, '\x0b'));
        TBild b;
        ASSERT_EQ(gdi::BildAusDaten(BmpLauflaenge(f.Breite, f.Hoehe, f.Bits, f.Laeufe), b), TBildErgebnis::Gelesen)
            << f.Name;
        ASSERT_EQ(b.Bild.size(), QSize(f.Breite, f.Hoehe)) << f.Name;
        for (size_t x = 0; x < f.Unten.size(); ++x) EXPECT_EQ(b.Bild.pixelIndex(int(x), f.Hoehe - 1), f.Unten[x]) << f.Name;
        for (size_t x = 0; x < f.Darueber.size(); ++x)
            EXPECT_EQ(b.Bild.pixelIndex(int(x), f.Hoehe - 2), f.Darueber[x]) << f.Name;
        int andere = 0;
        for (int y = 0; y < f.Hoehe - 2; y += std::max(1, f.Hoehe / 64))
            for (int x = 0; x < f.Breite; x += std::max(1, f.Breite / 64)) andere += b.Bild.pixelIndex(x, y) != 0;
        EXPECT_EQ(andere, 0) << f.Name;
        EXPECT_EQ(b.Bild.color(9), qRgb(153, 153, 153)) << f.Name;
    }
}

TEST_F(Bilddatei, ARunLengthBmpCutBeforeItsEndIsRefused)
{
    // Cut inside a run, inside a row's pixels given as they are, after a jump's code, or
    // after whole rows short of the last: Qt's reader stops at the data's end and would call
    // each read. Whole: the end mark, or the end of the last row without it.
    struct
    {
        const char* Name;
        uint16_t Bits;
        QByteArray Laeufe;
        TBildErgebnis Ergebnis;
    } const faelle[] = {
        {"8 Bit mit Endmarke", 8, QByteArray::fromHex("0507" "0000" "0302" "0001"), TBildErgebnis::Gelesen},
        {"8 Bit ohne Endmarke", 8, QByteArray::fromHex("0507" "0000" "0302"), TBildErgebnis::NichtLesbar},
        {"8 Bit im Lauf", 8, QByteArray::fromHex("0507" "03"), TBildErgebnis::NichtLesbar},
        {"8 Bit in Einzelpixeln", 8, QByteArray::fromHex("0005" "0102"), TBildErgebnis::NichtLesbar},
        {"8 Bit Einzelpixel ohne Fuellbyte", 8, QByteArray::fromHex("0003" "010203"), TBildErgebnis::NichtLesbar},
        {"8 Bit Einzelpixel, Endmarke", 8, QByteArray::fromHex("0003" "01020300" "0001"), TBildErgebnis::Gelesen},
        {"8 Bit im Sprung", 8, QByteArray::fromHex("0002" "01"), TBildErgebnis::NichtLesbar},
        // A jump past the top stays in the last row, as Qt's reader keeps it there.
        {"8 Bit Sprung ueber den Rand", 8, QByteArray::fromHex("0002" "0050"), TBildErgebnis::NichtLesbar},
        {"8 Bit alle Zeilen ohne Endmarke", 8, QByteArray::fromHex("0000" "0000" "0000"), TBildErgebnis::Gelesen},
        {"8 Bit zwei von drei Zeilen", 8, QByteArray::fromHex("0000" "0000"), TBildErgebnis::NichtLesbar},
        {"8 Bit ohne Laeufe", 8, {}, TBildErgebnis::NichtLesbar},
        {"4 Bit mit Endmarke", 4, QByteArray::fromHex("0435" "0003" "1230" "0001"), TBildErgebnis::Gelesen},
        {"4 Bit ohne Endmarke", 4, QByteArray::fromHex("0435" "0003" "1230"), TBildErgebnis::NichtLesbar},
        {"4 Bit in Einzelpixeln", 4, QByteArray::fromHex("0005" "1234"), TBildErgebnis::NichtLesbar},
    };
    for (const auto& f : faelle) {
        const QByteArray d = BmpLauflaenge(8, 3, f.Bits, f.Laeufe);
        TBild b;
        EXPECT_EQ(gdi::BildAusDaten(d, b), f.Ergebnis) << f.Name;
        EXPECT_EQ(b.Bild.isNull(), f.Ergebnis != TBildErgebnis::Gelesen) << f.Name;
        const std::string datei = ordner.Datei("lauflaenge.bmp");
        Schreiben(datei, d.toStdString());
        EXPECT_EQ(gdi::BildLesen(datei.c_str(), b), f.Ergebnis) << f.Name;
    }
}

TEST_F(Bilddatei, AFileOver64MBIsRefusedUnread)
{
    const std::string datei = ordner.Datei("gross.bmp");
    Schreiben(datei, Geschrieben("bmp").toStdString());
    std::filesystem::resize_file(datei, gdi::BildHoechstBytes + 1);
    TBild b;
    EXPECT_EQ(gdi::BildLesen(datei.c_str(), b), TBildErgebnis::ZuGross);
    EXPECT_EQ(gdi::BildLesen(ordner.Datei("fehlt.png").c_str(), b), TBildErgebnis::NichtLesbar);
    EXPECT_EQ(gdi::BildLesen(ordner.pfad.c_str(), b), TBildErgebnis::NichtLesbar);
    EXPECT_EQ(gdi::BildLesen("", b), TBildErgebnis::NichtLesbar);
}

} // namespace
