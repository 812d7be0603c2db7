// A data-sheet window of the sample project with the sheet edit files and the logo: free
// texts between a text block and the stores, what closing writes beside the project; the
// logo made from the sheet settings at set-up with the size rule of "bauphys.ini", its room
// in the page head, drawn on the page, and a picture that cannot be read told.

#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/Datenblattfenster.h"
#include "blaetter/TBlattdatenSpeicher.h"
#include "blaetter/TEBDatenblattDatenArray.h"
#include "blaetter/TFensterDatenblattDatenArray.h"
#include "blaetter/TFirmenLogo.h"
#include "blaetter/TFixDaten.h"
#include "shell/TProgrammDatenblaetter.h"

#include "einstellungen/TIniEinstellungenGroessen.h"
#include "owl/TMDI.h"
#include "programm/TProgrammZustand.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "win/FileHelpers.h"
#include "win/Profile.h"

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <string>

namespace {

class TBlattdatenFensterTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        if (HasFatalFailure()) return;
        BlattdatenSpeicherEinrichten();
        std::filesystem::remove(TIniEinstellungenGroessen::ProjektIniName(Zustand().Projekt()));
    }
    void TearDown() override
    {
        for (TMDIChild* k : Rahmen()->GetClientWindow()->GetMDIChildren())
            if (dynamic_cast<TDatenWindow*>(k)) Schliessen(k);
        BlattspeicherMacherSetzen({});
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
    std::string Blattdatei(TSpeicherArt art)
    {
        TGesamtProjekt& p = *Zustand().Projekt();
        return Blattdateiname(p, art, p.AktVariante->Nummer);
    }
    // The block of a free text: its page group, number, object and section, height.
    static void Textblock(TDatenWindow& w, int gruppe, int textfeld, int objekt, int teil, int hoehe)
    {
        w.AktBlock = TBlock();
        w.AktBlock.Seitengruppe = gruppe;
        w.AktBlock.Textfeld = textfeld;
        w.AktBlock.ObjektNr = objekt;
        w.AktBlock.TeilNr = teil;
        w.AktBlock.Inhalt = TRect(40, 100, 800, 100 + hoehe);
    }
};

TEST_F(TBlattdatenFensterTest, FreeTextsGoIntoTheStoresAndClosingWritesWhatChanged)
{
    TDatenWindow* w = Projektblatt();
    ASSERT_NE(w, nullptr);
    Schliessen(w); // unedited: nothing beside the project
    for (TSpeicherArt a : {TSpeicherArt::Bauteile, TSpeicherArt::Fenster, TSpeicherArt::Projekt})
        EXPECT_FALSE(FileExists(Blattdatei(a)));

    w = Projektblatt();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(AktEBDatenblattDaten(), nullptr);
    struct Fall {
        int gruppe, textfeld, objekt, teil, hoehe;
        const char* text;
    } faelle[] = {{4, 3, 17, 1, 44, "Bauteil 17, Bereich 1"}, {5, 2, 9, -1, 30, "Fenster 9"}, {1, 4, -1, -1, 60, "Projekt"},
                  {10, 2, -1, -1, 22, "Volumen"}};
    for (const Fall& f : faelle) {
        Textblock(*w, f.gruppe, f.textfeld, f.objekt, f.teil, f.hoehe);
        w->Blocktext = f.text;
        w->FreitextUebernehmen();
    }
    EXPECT_EQ(AktEBDatenblattDaten()->Holen(17, 1).Freitext[2].Text, "Bauteil 17, Bereich 1");
    EXPECT_EQ(AktEBDatenblattDaten()->Holen(17, 1).Freitext[2].Texthoehe, 44);
    EXPECT_EQ(AktFensterDatenblattDaten()->Holen(9).Freitext[1].Text, "Fenster 9");
    EXPECT_EQ(AktFixDaten()->Projekt.Freitext[3].Text, "Projekt");
    EXPECT_EQ(AktFixDaten()->Volumen.Freitext[1].Texthoehe, 22);
    for (const Fall& f : faelle) {
        Textblock(*w, f.gruppe, f.textfeld, f.objekt, f.teil, 5);
        w->Blocktext.clear();
        w->FreitextHolen();
        EXPECT_EQ(w->Blocktext, f.text);
        EXPECT_EQ(w->AktBlock.InhaltHoehe, f.hoehe);
    }
    w->EBAenderung();
    w->FixDatenAenderung();
    Schliessen(w);
    TEBDatenblattDatenArray eb(Blattdatei(TSpeicherArt::Bauteile));
    const TEBDatenblattSchluessel k[] = {{17, 1}};
    ASSERT_TRUE(eb.Lesen(k));
    EXPECT_EQ(eb.Holen(17, 1).Freitext[2].Text, "Bauteil 17, Bereich 1");
    EXPECT_FALSE(FileExists(Blattdatei(TSpeicherArt::Fenster)));
    TFixDaten pb(Blattdatei(TSpeicherArt::Projekt));
    ASSERT_TRUE(pb.Lesen());
    EXPECT_EQ(pb.Projekt.Freitext[3].Text, "Projekt");

    // The next sheet reads them back.
    w = Projektblatt();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(AktFixDaten()->Projekt.Freitext[3].Text, "Projekt");
    EXPECT_TRUE(BoxTexte().empty());
}

TEST_F(TBlattdatenFensterTest, TheLogoOfTheSettingsTakesItsRoomAndIsDrawnInThePageHead)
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

TEST_F(TBlattdatenFensterTest, APictureThatCannotBeReadIsToldAndGivesNoLogo)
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
