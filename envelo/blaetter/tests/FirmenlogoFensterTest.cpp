// The company logo in a data-sheet window of the sample project: made from the sheet
// settings at set-up with the size rule of "bauphys.ini", its room in the page head, drawn
// on the page; a picture that cannot be read is told and gives no logo.

#include "EnveloTestHilfen.h"

#include "blaetter/Datenblattfenster.h"
#include "blaetter/TFirmenLogo.h"
#include "blaetter/TProgrammDatenblaetter.h"

#include "einstellungen/TIniEinstellungenGroessen.h"
#include "owl/TMDI.h"
#include "programm/TProgrammZustand.h"
#include "win/Profile.h"

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <string>

namespace {

class TLogoFensterTest : public TEnveloTest {
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_TRUE(Zustand().ProjektOffen());
        Blaetter = std::make_unique<TProgrammDatenblaetter>(&Zustand());
        DatenblaetterSetzen(Blaetter.get());
        std::filesystem::remove(TIniEinstellungenGroessen::ProjektIniName(Zustand().Projekt()));
    }
    void TearDown() override
    {
        for (TMDIChild* k : Rahmen()->GetClientWindow()->GetMDIChildren())
            if (dynamic_cast<TDatenWindow*>(k)) Schliessen(k);
        DatenblaetterSetzen(nullptr);
        TEnveloTest::TearDown();
    }
    void Schliessen(TMDIChild* w)
    {
        w->Destroy();
        delete w;
        ProcessPendingEvents();
    }
    // Logo on, right-aligned, the file given; the size rule in the program's INI file.
    void LogoEinstellen(const std::string& datei, const char* modus)
    {
        const std::string ini = Zustand().DatenPfad + "global.ini";
        WritePrivateProfileString("Logo", "LogoInclude", "1", ini.c_str());
        WritePrivateProfileString("Logo", "Orientierung", "2", ini.c_str());
        WritePrivateProfileString("Logo", "LogoFilename", datei.c_str(), ini.c_str());
        WritePrivateProfileString("Logo", "Mode", modus, Zustand().IniDateiPfad.c_str());
    }
    TDatenWindow* Projektblatt()
    {
        return dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Blatt", BlattProjekt));
    }
    std::unique_ptr<TProgrammDatenblaetter> Blaetter;
};

TEST_F(TLogoFensterTest, TheLogoOfTheSettingsTakesItsRoomAndIsDrawnInThePageHead)
{
    QImage bild(300, 100, QImage::Format_RGB32);
    bild.fill(QColor(200, 30, 30));
    const std::string png = Datei("logo.png");
    ASSERT_TRUE(bild.save(QString::fromStdString(png)));
    LogoEinstellen(png, "3");
    TDatenWindow* w = Projektblatt();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->FirmenLogo, nullptr);
    EXPECT_EQ(w->FirmenLogo->Hoehe(), 74);
    EXPECT_EQ(w->LogoHoehe, 76);

    QImage seite(891, 1260, QImage::Format_RGB32);
    seite.fill(Qt::white);
    {
        TDC dc(seite);
        w->Text->SichtbareSeite = 0;
        TRect r(0, 0, 891, 1260);
        w->Paint(dc, false, r);
    }
    ASSERT_TRUE(seite.save(QStringLiteral("blattdaten_logo_seite.png")));
    // Right-aligned in the page head: 64 x 64 from the printable right - 64 - 30, one unit in.
    const TRect d = w->Druckbereich;
    const int x = d.right - 64 - 30 + 1, y = d.top + 5 + 1;
    EXPECT_EQ(seite.pixelColor(x + 1, y + 1), QColor(200, 30, 30));
    EXPECT_EQ(seite.pixelColor(x + 62, y + 62), QColor(200, 30, 30));
    EXPECT_NE(seite.pixelColor(x - 3, y + 30), QColor(200, 30, 30));
    EXPECT_NE(seite.pixelColor(x + 30, y + 66), QColor(200, 30, 30));
    EXPECT_TRUE(BoxTexte().empty());
}

TEST_F(TLogoFensterTest, APictureThatCannotBeReadIsToldAndGivesNoLogo)
{
    DateiSchreiben(Datei("logo.png"), "\x89PNG\r\n\x1a\n kaputt");
    LogoEinstellen(Datei("logo.png"), "0");
    TDatenWindow* w = Projektblatt();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FirmenLogo, nullptr);
    EXPECT_EQ(w->LogoHoehe, 0);
    ASSERT_EQ(BoxTexte().size(), 1u);
    EXPECT_EQ(BoxTexte()[0], "Logo-Datei kann nicht ge\xc3\xb6" "ffnet werden");
    Schliessen(w);

    // A file that is not there at all gives no logo and no message.
    LogoEinstellen(Datei("fehlt.png"), "0");
    w = Projektblatt();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->FirmenLogo, nullptr);
    EXPECT_EQ(BoxTexte().size(), 1u);
}

} // namespace
