// The company logo: its size rules, its place in a rectangle and how it reaches the
// screen and the printer, on the recording device; a page with a logo in each mode as a
// picture and a PDF to look at.

#include "blaetter/TFirmenLogo.h"

#include "gdi/GdiObjects.h"
#include "gdi/RecordingBackend.h"
#include "gdi/TDC.h"
#include "support/GrafikTestHilfen.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class FirmenLogo : public ::testing::Test {
protected:
    // A PNG of that size: a frame and a diagonal, so a squeezed or cut picture shows.
    std::string Bild(int breite, int hoehe)
    {
        QImage b(breite, hoehe, QImage::Format_RGB32);
        b.fill(QColor(30, 90, 160));
        QPainter p(&b);
        p.setPen(QPen(Qt::yellow, 3));
        p.drawRect(1, 1, breite - 3, hoehe - 3);
        p.drawLine(0, 0, breite - 1, hoehe - 1);
        p.end();
        const std::string pfad = ordner.Datei("logo" + std::to_string(breite) + "x" + std::to_string(hoehe) + ".png");
        EXPECT_TRUE(b.save(QString::fromStdString(pfad)));
        return pfad;
    }
    std::string Ini(const std::string& logo)
    {
        Schreiben(ini, "[Logo]\n" + logo);
        return ini;
    }
    TTempOrdner ordner{"logo"};
    std::string ini = ordner.Datei("bauphys.ini");
};

TEST_F(FirmenLogo, SizesPlacesAndDrawsByItsMode)
{
    struct Fall {
        const char* was;
        std::string logo; // the lines of section "Logo"
        int breite, hoehe;
        TRect rechteck;
        int ausrichtung;
        bool drucken;
        int Hoehe, w, h, x, y;
        gdi::TKind art;
    } faelle[] = {
        {"mode 2, 200 high", "Mode=2\n", 80, 200, TRect(0, 0, 600, 90), 0, false, 74, 80, 64, 30, 5, gdi::TKind::BitBlt},
        {"mode 1, 300 x 100", "Mode=1\n", 300, 100, TRect(0, 0, 600, 90), 0, false, 110, 64, 100, 30, 5, gdi::TKind::BitBlt},
        {"mode 3", "Mode=3\n", 300, 100, TRect(10, 20, 600, 90), 0, false, 74, 64, 64, 40, 25, gdi::TKind::BitBlt},
        {"mode 0 wider than the rectangle", "", 700, 40, TRect(0, 0, 500, 90), 0, false, 50, 500, 40, 30, 5,
         gdi::TKind::BitBlt},
        {"mode 0 printed", "", 700, 40, TRect(0, 0, 500, 90), 0, true, 50, 500, 40, 30, 5, gdi::TKind::StretchDIBits},
        {"no number counts as 0", "Mode=gross\n", 700, 40, TRect(0, 0, 500, 90), 0, false, 50, 500, 40, 30, 5,
         gdi::TKind::BitBlt},
        {"mode 7 as 0", "Mode=7\n", 101, 300, TRect(0, 0, 1001, 90), 1, false, 310, 101, 300, 450, 5, gdi::TKind::BitBlt},
        {"centred", "", 101, 30, TRect(0, 0, 1001, 90), 1, false, 40, 101, 30, 450, 5, gdi::TKind::BitBlt},
        {"right", "", 101, 30, TRect(100, 7, 900, 90), 2, false, 40, 101, 30, 900 - 101 - 30, 12, gdi::TKind::BitBlt},
        {"DDB 0 on the screen", "DDB=0\n", 101, 30, TRect(0, 0, 900, 90), 0, false, 40, 101, 30, 30, 5,
         gdi::TKind::StretchDIBits},
        {"DDB 2 is no 1", "DDB=2\n", 101, 30, TRect(0, 0, 900, 90), 0, false, 40, 101, 30, 30, 5, gdi::TKind::StretchDIBits},
    };
    for (const Fall& f : faelle) {
        TFirmenLogo logo(Bild(f.breite, f.hoehe).c_str(), Ini(f.logo));
        ASSERT_TRUE(logo.IsOK()) << f.was;
        EXPECT_EQ(logo.Hoehe(), f.Hoehe) << f.was;
        logo.PositionSetzen(f.rechteck, f.ausrichtung);
        EXPECT_EQ(logo.GezeichneteBreite(), f.w) << f.was;
        EXPECT_EQ(logo.GezeichneteHoehe(), f.h) << f.was;
        EXPECT_EQ(logo.Position(), TPoint(f.x, f.y)) << f.was;
        TRecordingDC dc(TSize(1200, 400));
        logo.Zeichnen(dc, f.drucken);
        ASSERT_EQ(dc.Records().size(), 1u) << f.was;
        const gdi::TPrimitive& p = dc.Records()[0].Prim;
        EXPECT_EQ(p.Kind, f.art) << f.was;
        EXPECT_EQ(p.Rect, TRect(f.x + 1, f.y + 1, f.x + 1 + f.w, f.y + 1 + f.h)) << f.was;
        // Scaled, the whole picture goes into the box; copied, its top-left part.
        if (p.Kind == gdi::TKind::StretchDIBits) {
            EXPECT_EQ(p.SourceDevice, TRect(0, 0, f.breite, f.hoehe)) << f.was;
        } else {
            EXPECT_EQ(p.Points.at(0), TPoint(0, 0)) << f.was;
        }
    }

    // An alignment other than 0 to 2 keeps the place, but takes the new width.
    TFirmenLogo logo(Bild(101, 30).c_str(), Ini(""));
    logo.PositionSetzen(TRect(0, 0, 1001, 90), 1);
    logo.PositionSetzen(TRect(0, 0, 50, 90), 3);
    EXPECT_EQ(logo.Position(), TPoint(450, 5));
    EXPECT_EQ(logo.GezeichneteBreite(), 50);
}

// A picture file is outside input: one that is not a picture, cut off or missing gives no
// logo, and drawing it does nothing.
TEST_F(FirmenLogo, APictureThatCannotBeReadGivesNoLogo)
{
    const std::string gut = Bild(40, 20);
    const std::string png = Inhalt(gut);
    Schreiben(ordner.Datei("kaputt.png"), png.substr(0, png.size() / 2));
    Schreiben(ordner.Datei("text.bmp"), "kein Bild");
    for (const std::string& datei : {ordner.Datei("kaputt.png"), ordner.Datei("text.bmp"), ordner.Datei("fehlt.png")}) {
        TFirmenLogo logo(datei.c_str(), Ini(""));
        EXPECT_FALSE(logo.IsOK()) << datei;
        EXPECT_FALSE(logo.Fehlertext().empty()) << datei;
        logo.PositionSetzen(TRect(0, 0, 500, 90), 0);
        TRecordingDC dc;
        logo.Zeichnen(dc, false);
        logo.Zeichnen(dc, true);
        EXPECT_TRUE(dc.Records().empty()) << datei;
    }
}

// Four page headers, one per mode, each with the logo left, centred and right, as a person
// sees them on the screen (PNG, with the device bitmap) and printed (PDF, scaled).
TEST_F(FirmenLogo, APageWithTheLogoInEachMode)
{
    const std::string bild = Bild(240, 120);
    QImage seite(800, 4 * 150, QImage::Format_RGB32);
    seite.fill(Qt::white);
    const QString pdfName = QStringLiteral("blattdaten_logo.pdf");
    QPdfWriter pdf(pdfName);
    pdf.setResolution(96);
    for (int drucken = 0; drucken < 2; ++drucken) {
        std::unique_ptr<TDC> dc = drucken ? std::make_unique<TDC>(pdf) : std::make_unique<TDC>(seite);
        for (int modus = 0; modus < 4; ++modus) {
            TFirmenLogo logo(bild.c_str(), Ini("Mode=" + std::to_string(modus) + "\n"));
            ASSERT_TRUE(logo.IsOK());
            const int oben = modus * 150;
            dc->Rectangle(0, oben, 800, oben + logo.Hoehe() + 2);
            const TRect kopf(0, oben, 200, oben + 140);
            for (int a = 0; a < 3; ++a) {
                logo.PositionSetzen(TRect(a * 260, oben, a * 260 + (a == 0 ? 180 : 260), oben + 140), a);
                logo.Zeichnen(*dc, drucken != 0);
            }
            dc->TextOut(10, oben + logo.Hoehe() + 6, ("Mode " + std::to_string(modus)).c_str());
        }
    }
    EXPECT_TRUE(seite.save(QStringLiteral("blattdaten_logo.png")));
    // Mode 0 on the screen: the first header is cut to its 180 units, the picture's
    // top-left part; its yellow frame's left edge is there, its right edge is not.
    EXPECT_EQ(seite.pixelColor(31 + 1, 60), QColor(Qt::yellow));
    EXPECT_EQ(seite.pixelColor(31 + 179, 60), QColor(30, 90, 160));
    // Mode 3 squeezes nothing on the screen either: a 64 x 64 corner of the picture.
    EXPECT_EQ(seite.pixelColor(31 + 62, 456 + 60), QColor(30, 90, 160));
}

} // namespace
