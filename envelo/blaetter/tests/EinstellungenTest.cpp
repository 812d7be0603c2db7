// The print-layout settings sheet on the sample project: where OK writes, what
// "Als Standard übernehmen" and "Standardeinstellungen" do, that margins survive being
// confirmed again and again, and that a file that cannot be written keeps the sheet open.

#include "EnveloTestHilfen.h"

#include "blaetter/BlattIds.h"
#include "blaetter/TDatenWindow.h"
#include "blaetter/TProgrammDatenblaetter.h"
#include "blaetter/TEinstellungenPropertyDialog.h"
#include "blaetter/TSeiteEinrichtenDialog.h"

#include "programm/TProgrammZustand.h"

#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TIniEinstellungenGroessen.h"
#include "owl/TMDI.h"
#include "model/TGesamtProjekt.h"
#include "owl/DoubleSpinEdit.h"
#include "owl/TModalHandler.h"
#include "win/Profile.h"

#include <filesystem>
#include <functional>
#include <string>

namespace {

class TEinstellungenTest : public TEnveloTest {
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_TRUE(Zustand().ProjektOffen());
        std::filesystem::remove(GlobalIni());
        std::filesystem::remove(ProjektIni());
        std::filesystem::remove(DateiIni());
    }
    std::string GlobalIni() const { return Zustand().DatenPfad + "global.ini"; }
    std::string DateiIni() const { return Zustand().DatenPfad + "datei.ini"; }
    std::string ProjektIni() const { return TIniEinstellungenGroessen::ProjektIniName(Zustand().Projekt()); }
    static int Lesen(const std::string& datei, const char* schluessel)
    {
        return static_cast<int>(GetPrivateProfileInt("Seitenlayout", schluessel, -1, datei.c_str()));
    }
    // Runs the sheet; the step works on it as the user does and ends it.
    int Zeigen(std::function<void(TEinstellungenPropertyDialog&)> schritt, bool keinProjekt = false)
    {
        TModalHandler handler;
        handler.Dialog([&](TWindow& w) { schritt(static_cast<TEinstellungenPropertyDialog&>(w)); });
        TEinstellungenPropertyDialog sheet(Rahmen(), 4040, keinProjekt, Zustand());
        sheet.SeitenHinzufuegen();
        const int ergebnis = sheet.Execute();
        return ergebnis;
    }
    static void Ok(TEinstellungenPropertyDialog& d) { d.SendMessage(WM_COMMAND, IDOK, 0); }
    static void Abbruch(TEinstellungenPropertyDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL, 0); }
};

TEST_F(TEinstellungenTest, MarginsComeBackUnchangedAfterTenConfirmations)
{
    for (int rand : {24, 3, 6, 12, 25, 48, 49, 50, 51}) {
        SCOPED_TRACE(rand);
        WritePrivateProfileString("Seitenlayout", "Oben", std::to_string(rand).c_str(), ProjektIni().c_str());
        WritePrivateProfileString("Seitenlayout", "Links", std::to_string(rand).c_str(), ProjektIni().c_str());
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Zeigen(Ok), IDOK);
        EXPECT_EQ(Lesen(ProjektIni(), "Oben"), rand);
        EXPECT_EQ(Lesen(ProjektIni(), "Links"), rand);
    }
}

TEST_F(TEinstellungenTest, OkWritesTheProjectFileAndAsDefaultAlsoGlobalButCancelWritesNothing)
{
    EXPECT_EQ(Zeigen(Ok), IDOK);
    EXPECT_EQ(Lesen(ProjektIni(), "Oben"), 24);
    EXPECT_FALSE(std::filesystem::exists(GlobalIni()));
    std::filesystem::remove(ProjektIni());

    EXPECT_EQ(Zeigen([](TEinstellungenPropertyDialog& d) {
                  d.AlsStandard->Click();
                  Abbruch(d);
              }),
              IDCANCEL);
    EXPECT_FALSE(std::filesystem::exists(GlobalIni()));
    EXPECT_FALSE(std::filesystem::exists(ProjektIni()));

    EXPECT_EQ(Zeigen([](TEinstellungenPropertyDialog& d) {
                  d.AlsStandard->Click();
                  Ok(d);
              }),
              IDOK);
    EXPECT_EQ(Lesen(GlobalIni(), "Oben"), 24);
    EXPECT_EQ(Lesen(ProjektIni(), "Oben"), 24);

    // Without a project the sheet writes "datei.ini".
    std::filesystem::remove(GlobalIni());
    std::filesystem::remove(ProjektIni());
    EXPECT_EQ(Zeigen(Ok, true), IDOK);
    EXPECT_EQ(Lesen(DateiIni(), "Oben"), 24);
    EXPECT_FALSE(std::filesystem::exists(ProjektIni()));
    EXPECT_FALSE(std::filesystem::exists(GlobalIni()));
}

TEST_F(TEinstellungenTest, DefaultSettingsShowWhatGlobalHoldsOrTheClassDefaults)
{
    WritePrivateProfileString("Seitenlayout", "Oben", "100", ProjektIni().c_str());
    WritePrivateProfileString("Seitenlayout", "Kopfzeile", "1", ProjektIni().c_str());
    std::string vorher, nachher;
    EXPECT_EQ(Zeigen([&](TEinstellungenPropertyDialog& d) {
                  vorher = d.SeiteEinrichten->GetDlgItemText(4101);
                  d.Standardeinstellungen->Click();
                  nachher = d.SeiteEinrichten->GetDlgItemText(4101);
                  EXPECT_EQ(d.SeiteEinrichten->IsDlgButtonChecked(4112), BF_UNCHECKED);
                  Ok(d);
              }),
              IDOK);
    EXPECT_EQ(vorher, " 2.4");  // 100 units of 29.7/1260 cm
    EXPECT_EQ(nachher, " 0.6"); // the default 24 units
    EXPECT_EQ(Lesen(ProjektIni(), "Oben"), 24);
    EXPECT_EQ(Lesen(ProjektIni(), "Kopfzeile"), 0);

    WritePrivateProfileString("Seitenlayout", "Oben", "60", GlobalIni().c_str());
    EXPECT_EQ(Zeigen([](TEinstellungenPropertyDialog& d) {
                  d.Standardeinstellungen->Click();
                  Ok(d);
              }),
              IDOK);
    EXPECT_EQ(Lesen(ProjektIni(), "Oben"), 60);
}

TEST_F(TEinstellungenTest, AFileThatCannotBeWrittenIsNamedAndKeepsTheSheetOpenWithNothingWritten)
{
    std::filesystem::create_directories(ProjektIni()); // in the way of the project's settings file
    bool offen = false;
    EXPECT_EQ(Zeigen(
                  [&](TEinstellungenPropertyDialog& d) {
                      d.AlsStandard->Click();
                      Ok(d);
                      offen = d.IsWindow();
                      Abbruch(d);
                  },
                  false),
              IDCANCEL);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find(ProjektIni()), std::string::npos) << Boxen[0].Text;
    EXPECT_EQ(Boxen[0].Titel, "Fehler");
    EXPECT_TRUE(offen);
    EXPECT_FALSE(std::filesystem::exists(GlobalIni()));
    std::filesystem::remove(ProjektIni());
}

TEST_F(TEinstellungenTest, ClearingTheLayerGraphicClearsAndDisablesTheThreeGraphicsBelowIt)
{
    EXPECT_EQ(Zeigen([](TEinstellungenPropertyDialog& d) {
                  TSeiteEinrichtenDialog& s = *d.SeiteEinrichten;
                  s.Schichtgrafik->Click();
                  for (TCheckBox* b : {s.Temperaturgrafik, s.Glasergrafik, s.Glaserformeln}) {
                      EXPECT_EQ(b->GetCheck(), static_cast<UINT>(BF_UNCHECKED));
                      EXPECT_FALSE(b->GetWidget()->isEnabled());
                  }
                  EXPECT_TRUE(RenderToPng(d, (std::filesystem::current_path() / "einstellungen_seite.png").string()));
                  Ok(d);
              }),
              IDOK);
    for (const char* k : {"Schichtgrafik", "Temperaturgrafik", "Glasergrafik", "Glaserformeln"})
        EXPECT_EQ(Lesen(ProjektIni(), k), 0) << k;
    EXPECT_EQ(Lesen(ProjektIni(), "Feuchte-Daten"), 1);
}

TEST_F(TEinstellungenTest, TheSheetCommandChangesTheSheetAndReportsAMissingLogoAfterwards)
{
    TProgrammDatenblaetter blaetter(&Zustand());
    DatenblaetterSetzen(&blaetter);
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Blatt", BlattProjekt));
    ASSERT_NE(w, nullptr);
    WritePrivateProfileString("Logo", "LogoInclude", "1", ProjektIni().c_str());
    WritePrivateProfileString("Logo", "LogoFilename", Datei("fehlt.bmp").c_str(), ProjektIni().c_str());
    Boxen.clear();
    {
        TModalHandler handler;
        handler.Dialog([](TWindow& d) {
            auto& sheet = static_cast<TEinstellungenPropertyDialog&>(d);
            sheet.SeiteEinrichten->Oben->SetValue(2.4); // cm: 102 units
            sheet.SendMessage(WM_COMMAND, IDOK, 0);
        });
        w->SendMessage(WM_COMMAND, CM_BLATT_EINSTELLUNGEN, 0);
        ASSERT_EQ(handler.Shown().size(), 1u);
        EXPECT_EQ(handler.Shown()[0].Caption, "Einstellungen");
        EXPECT_EQ(handler.Shown()[0].Result, IDOK);
    }
    EXPECT_EQ(Lesen(ProjektIni(), "Oben"), 102);
    EXPECT_EQ(w->SeitenGroessen->Oben, 102);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Logo-Datei kann nicht geöffnet werden");
    w->Destroy();
    delete w;
    ProcessPendingEvents();
    DatenblaetterSetzen(nullptr);
}

} // namespace
