// The print-layout settings sheet on the sample project: where OK writes, what
// "Als Standard übernehmen" and "Standardeinstellungen" do, that margins survive being
// confirmed again and again, and that a file that cannot be written keeps the sheet open.

#include "EnveloTestHilfen.h"

#include "blaetter/BlattIds.h"
#include "blaetter/TDatenWindow.h"
#include "blaetter/TEinstellungenPropertyDialog.h"
#include "blaetter/TGrafikEinstellungenDialog.h"
#include "blaetter/TKopfzeileDialog.h"
#include "blaetter/TLogoEinstellungenDialog.h"
#include "blaetter/TRahmenDialog.h"
#include "blaetter/TSeiteEinrichtenDialog.h"
#include "blaetter/TTextEinstellungenDialog.h"
#include "blaetter/TUnterlegungDialog.h"
#include "blaetter/TZahlenFormatDialog.h"
#include "shell/TProgrammDatenblaetter.h"

#include "programm/TProgrammZustand.h"

#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TIniEinstellungenGroessen.h"
#include "owl/TMDI.h"
#include "model/TGesamtProjekt.h"
#include "owl/ColorComboBox.h"
#include "owl/Controls.h"
#include "owl/DoubleSpinEdit.h"
#include "owl/FontDialog.h"
#include "owl/GrafikODButton.h"
#include "owl/LinesComboBox.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/LogFontVorgabe.h"
#include "einstellungen/TBtTextGroessen.h"
#include "toolbelt/ProfileText.h"
#include "owl/TModalHandler.h"
#include "win/Profile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// An entry chosen as the user chooses it.
void Waehlen(TComboBox& box, int index) { qobject_cast<QComboBox*>(box.GetWidget())->setCurrentIndex(index); }
// The cast gives null for a control whose widget is not a QListWidget, so the list has to be built
// on one. Qt reports a row only when it changes: choosing the row that is already current triggers
// nothing in the sheet.
void Waehlen(TListBox& liste, int index) { qobject_cast<QListWidget*>(liste.GetWidget())->setCurrentRow(index); }

// Each test runs the sheet modally through Zeigen on a fresh copy of the sample project. The usual
// path is to plant values in an INI file, let a step work on the sheet and end it, then read the
// files back. The settings file therefore links the runs within one test: what one OK has stored
// is what the next sheet starts with.
class TEinstellungenTest : public TEnveloTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since Datei, Starten and Zustand are used right after it.
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        // ProjektIni derives its name from the open project, so without one the tests have no file
        // to look at. A failure here ends the set-up and the test body is not run.
        ASSERT_TRUE(Zustand().ProjektOffen());
        // No settings file may be left from the sample or from the start of the program, because
        // the tests count on the built-in defaults. Removing a file that is not there is no error.
        std::filesystem::remove(GlobalIni());
        std::filesystem::remove(ProjektIni());
        std::filesystem::remove(DateiIni());
    }
    // The name is appended directly, so DatenPfad has to end with its separator.
    std::string GlobalIni() const { return Zustand().DatenPfad + "global.ini"; }
    std::string DateiIni() const { return Zustand().DatenPfad + "datei.ini"; }
    std::string ProjektIni() const { return TIniEinstellungenGroessen::ProjektIniName(Zustand().Projekt()); }
    // The sections of an INI file in their order (Windows-1252).
    static std::vector<std::string> Abschnitte(const std::string& datei)
    {
        // Read as binary, the file keeps its carriage returns on each platform, and the loop
        // strips them itself. A file that cannot be opened gives an empty list, just like one
        // without sections.
        std::ifstream f(datei, std::ios::binary);
        std::vector<std::string> a;
        for (std::string zeile; std::getline(f, zeile);) {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            // "[Logo]" has 6 characters and gives the 4 from position 1. The size test leaves out
            // "[]", which would give an empty name.
            if (zeile.size() > 2 && zeile.front() == '[' && zeile.back() == ']') a.push_back(zeile.substr(1, zeile.size() - 2));
        }
        return a;
    }
    // The order counts, as the tests compare whole lists: it is the order of the sheet's tabs,
    // from page layout to number format. A new page that stores a section of its own needs its
    // entry here at the matching place.
    static std::vector<std::string> AlleAbschnitte()
    {
        // The hex escape for the sharp s takes in as many hex digits as follow it. It ends
        // correctly here only because "z" is not one.
        return {"Seitenlayout", "Seitenrahmen", "Kopf/Fu\xDFzeile", "Logo", "BauteilText", "Unterlegung", "BauteilGrafik",
                "Zahlendarstellung"};
    }
    // Gives "?" for a missing key or file, which keeps it apart from a key that is there but
    // empty. The buffer holds 299 characters and longer values are cut.
    static std::string Wert(const std::string& datei, const char* abschnitt, const char* schluessel)
    {
        char text[300];
        GetPrivateProfileString(abschnitt, schluessel, "?", text, sizeof text, datei.c_str());
        return text;
    }
    // Reads the page layout section only; -1 means that the key is missing, a value that no test
    // here plants.
    static int Lesen(const std::string& datei, const char* schluessel)
    {
        return static_cast<int>(GetPrivateProfileInt("Seitenlayout", schluessel, -1, datei.c_str()));
    }
    // Runs the sheet; the step works on it as the user does and ends it.
    // vorbereiten scripts the dialogs the sheet opens in turn.
    int Zeigen(std::function<void(TEinstellungenPropertyDialog&)> schritt, bool keinProjekt = false,
               std::function<void(TModalHandler&)> vorbereiten = {})
    {
        // Execute returns only when the sheet has been closed, so the handler and its scripts have
        // to be in place before that call and live until it is over.
        TModalHandler handler;
        if (vorbereiten) vorbereiten(handler);
        // The cast is unchecked: the first plain dialog to come up under this handler has to be
        // the settings sheet itself.
        handler.Dialog([&](TWindow& w) { schritt(static_cast<TEinstellungenPropertyDialog&>(w)); });
        // The sheet gets pointers to the fixture's two records, not to locals, so a test can still
        // read what OK put there after the sheet is gone.
        TEinstellungenPropertyDialog sheet(Rahmen(), 4040, &Logo, &Kopfzeile, keinProjekt, Zustand());
        sheet.SeitenHinzufuegen();
        const int ergebnis = sheet.Execute();
        return ergebnis;
    }
    // Both records keep their contents from one Zeigen to the next within a test. A loop that
    // checks them has to reset them itself.
    TLogoTransfer Logo;
    TKopfzeileData Kopfzeile;
    // SendMessage returns after the command has been handled, so a step can ask directly
    // afterwards whether the sheet is still open.
    static void Ok(TEinstellungenPropertyDialog& d) { d.SendMessage(WM_COMMAND, IDOK, 0); }
    static void Abbruch(TEinstellungenPropertyDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL, 0); }
};

// The margin field shows centimetres with one decimal, which is coarser than the stored unit of
// 29.7/1260 cm. 24 units are 0.566 cm and show as 0.6, but 0.6 cm read back is 25.45 units, thus
// 25. An untouched field must therefore keep its stored units and not be computed anew from its
// text.
TEST_F(TEinstellungenTest, MarginsComeBackUnchangedAfterTenConfirmations)
{
    // The values lie where the rounding bites: 3 units show as 0.1 cm, which would come back as 4,
    // and 49 show as 1.2 cm, which would come back as 51.
    for (int rand : {24, 3, 6, 12, 25, 48, 49, 50, 51}) {
        SCOPED_TRACE(rand);
        WritePrivateProfileString("Seitenlayout", "Oben", std::to_string(rand).c_str(), ProjektIni().c_str());
        WritePrivateProfileString("Seitenlayout", "Links", std::to_string(rand).c_str(), ProjektIni().c_str());
        // Each OK writes the file that the next sheet reads, so an error of one unit per round
        // would add up.
        for (int i = 0; i < 10; ++i) EXPECT_EQ(Zeigen(Ok), IDOK);
        EXPECT_EQ(Lesen(ProjektIni(), "Oben"), rand);
        EXPECT_EQ(Lesen(ProjektIni(), "Links"), rand);
    }
}

TEST_F(TEinstellungenTest, OkWritesTheProjectFileAndAsDefaultAlsoGlobalButCancelWritesNothing)
{
    // No settings file exists at this point, so the 24 comes from the built-in default and OK
    // stores every page, changed or not.
    EXPECT_EQ(Zeigen(Ok), IDOK);
    EXPECT_EQ(Lesen(ProjektIni(), "Oben"), 24);
    EXPECT_EQ(Abschnitte(ProjektIni()), AlleAbschnitte());
    EXPECT_FALSE(std::filesystem::exists(GlobalIni()));
    // Cleared so that the cancelled run below starts with neither file, and one that exists
    // afterwards must come from it.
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

    // Without a project the sheet writes "datei.ini", and the header and footer also to "global.ini".
    std::filesystem::remove(GlobalIni());
    std::filesystem::remove(ProjektIni());
    // A project is still open in the program; it is the flag alone that sends the sheet to the
    // other file. The check that the project's file stays absent rests on this.
    EXPECT_EQ(Zeigen(Ok, true), IDOK);
    EXPECT_EQ(Lesen(DateiIni(), "Oben"), 24);
    EXPECT_FALSE(std::filesystem::exists(ProjektIni()));
    EXPECT_EQ(Abschnitte(DateiIni()), AlleAbschnitte());
    EXPECT_EQ(Abschnitte(GlobalIni()), std::vector<std::string>{"Kopf/Fu\xDFzeile"});
}

TEST_F(TEinstellungenTest, DefaultSettingsShowWhatGlobalHoldsOrTheClassDefaults)
{
    // Both planted values differ from the defaults, so the checks can tell a reset from a value
    // that was merely left alone.
    WritePrivateProfileString("Seitenlayout", "Oben", "100", ProjektIni().c_str());
    WritePrivateProfileString("Seitenlayout", "Kopfzeile", "0", ProjektIni().c_str());
    std::string vorher, nachher;
    EXPECT_EQ(Zeigen([&](TEinstellungenPropertyDialog& d) {
                  vorher = d.SeiteEinrichten->GetDlgItemText(4101);
                  d.Standardeinstellungen->Click();
                  nachher = d.SeiteEinrichten->GetDlgItemText(4101);
                  EXPECT_EQ(d.SeiteEinrichten->IsDlgButtonChecked(4112), BF_CHECKED); // the header ships on
                  Ok(d);
              }),
              IDOK);
    EXPECT_EQ(vorher, " 2.4");  // 100 units of 29.7/1260 cm
    EXPECT_EQ(nachher, " 0.6"); // the default 24 units
    // The stored value is the default's 24 units, not the 25 that the shown 0.6 cm would give. The
    // button has to hand over the units themselves along with the text.
    EXPECT_EQ(Lesen(ProjektIni(), "Oben"), 24);
    EXPECT_EQ(Lesen(ProjektIni(), "Kopfzeile"), 1);

    // The global file now holds a single key. The project's 24 from the run before gives way to
    // its 60.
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
    // A folder of the same name makes opening the file for writing fail whatever rights the test
    // runs with.
    std::filesystem::create_directories(ProjektIni()); // in the way of the project's settings file
    bool offen = false;
    // The result is that of the cancel at the end of the step: the OK before it was refused and
    // did not end the sheet.
    EXPECT_EQ(Zeigen(
                  [&](TEinstellungenPropertyDialog& d) {
                      d.AlsStandard->Click();
                      Ok(d);
                      // Has to be asked before the cancel, which closes the sheet in any case.
                      offen = d.IsWindow();
                      Abbruch(d);
                  },
                  false),
              IDCANCEL);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find(ProjektIni()), std::string::npos) << Boxen[0].Text;
    EXPECT_EQ(Boxen[0].Titel, "Fehler");
    EXPECT_TRUE(offen);
    // The box for the default was clicked, so a sheet that wrote the global file before noticing
    // the failure would have left it behind.
    EXPECT_FALSE(std::filesystem::exists(GlobalIni()));
    // This removes only an empty folder and throws on a filled one, so nothing may have been put
    // inside it.
    std::filesystem::remove(ProjektIni());
}

TEST_F(TEinstellungenTest, ClearingTheLayerGraphicClearsAndDisablesTheThreeGraphicsBelowIt)
{
    EXPECT_EQ(Zeigen([](TEinstellungenPropertyDialog& d) {
                  TSeiteEinrichtenDialog& s = *d.SeiteEinrichten;
                  // Click toggles, so this clears the box only because the layer graphic is on by
                  // default.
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
    // The counter-check: a box that does not depend on the layer graphic keeps its default of 1.
    EXPECT_EQ(Lesen(ProjektIni(), "Feuchte-Daten"), 1);
}

TEST_F(TEinstellungenTest, TheSheetCommandChangesTheSheetAndReportsAnUnreadableLogoAfterwards)
{
    // The object lives on the stack while the program holds a pointer to it, so it has to be
    // deregistered before the test returns.
    TProgrammDatenblaetter blaetter(&Zustand());
    DatenblaetterSetzen(&blaetter);
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Blatt", BlattProjekt));
    ASSERT_NE(w, nullptr);
    WritePrivateProfileString("Logo", "LogoInclude", "1", ProjektIni().c_str());
    // There, but no picture: the page lets it through, the window cannot open it.
    std::ofstream(Datei("kaputt.bmp")) << "kein Bild";
    WritePrivateProfileString("Logo", "LogoFilename", Datei("kaputt.bmp").c_str(), ProjektIni().c_str());
    // The count of message boxes below is meant for the command alone, not for what opening the
    // window may have reported.
    Boxen.clear();
    {
        TModalHandler handler;
        handler.Dialog([](TWindow& d) {
            auto& sheet = static_cast<TEinstellungenPropertyDialog&>(d);
            sheet.SeiteEinrichten->Oben->SetValue(2.4); // cm: 102 units
            sheet.SendMessage(WM_COMMAND, IDOK, 0);
        });
        // The command runs the whole sheet before it returns, so the handler's record of the
        // dialog is complete on the next line.
        w->SendMessage(WM_COMMAND, CM_BLATT_EINSTELLUNGEN, 0);
        ASSERT_EQ(handler.Shown().size(), 1u);
        EXPECT_EQ(handler.Shown()[0].Caption, "Einstellungen");
        EXPECT_EQ(handler.Shown()[0].Result, IDOK);
    }
    EXPECT_EQ(Lesen(ProjektIni(), "Oben"), 102);
    // The file alone is not enough: the open window has to take over the new margin too. 2.4 cm *
    // 1260 / 29.7 is 101.8, rounded to 102 units.
    EXPECT_EQ(w->SeitenGroessen->Oben, 102);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Logo-Datei kann nicht geöffnet werden");
    // The window goes first, then the events it still has queued are handled, and only then is the
    // sheet factory taken away. In another order, a late event could meet a factory that is no
    // longer registered.
    w->Destroy();
    delete w;
    ProcessPendingEvents();
    DatenblaetterSetzen(nullptr);
}

TEST_F(TEinstellungenTest, AMissingLogoFileRefusesOkBeforeAnyPageHasWritten)
{
    WritePrivateProfileString("Logo", "LogoInclude", "1", ProjektIni().c_str());
    WritePrivateProfileString("Logo", "LogoFilename", Datei("fehlt.bmp").c_str(), ProjektIni().c_str());
    bool offen = false;
    std::string seite;
    EXPECT_EQ(Zeigen([&](TEinstellungenPropertyDialog& d) {
                  d.AlsStandard->Click();
                  Ok(d);
                  offen = d.IsWindow();
                  // With -1 the text is that of the tab in front. The step never changes tabs
                  // itself, so finding "Logo" there shows that the refused OK turned to the page
                  // at fault.
                  seite = d.GetPageRef()->GetTabText(-1);
                  Abbruch(d);
              }),
              IDCANCEL);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Logo-Datei nicht gefunden");
    EXPECT_EQ(Boxen[0].Titel, "Fehler");
    EXPECT_TRUE(offen);
    EXPECT_EQ(seite, "Logo");
    // The Logo section is the one planted above. Any page that had written before the check would
    // have added its own.
    EXPECT_EQ(Abschnitte(ProjektIni()), std::vector<std::string>{"Logo"});
    EXPECT_FALSE(std::filesystem::exists(GlobalIni()));
}

TEST_F(TEinstellungenTest, TheLogoPageStoresWhatItShowsAndFillsTheTransferRecord)
{
    // The contents are no picture, and OK still goes through: the page asks only whether the file
    // exists. Opening it is left to the window that shows the logo.
    std::ofstream(Datei("logo.png")) << "ein Bild";
    struct {
        std::string datei;
        bool einbinden;
        // What the file gets can differ from the check box. Switched on without a name, the file
        // stores 0 while the transfer record still says 1.
        int einbindenGespeichert;
    } faelle[] = {
        {"", true, 0}, // switched on without a name: no message, not included
        {Datei("logo.png"), true, 1},
        {Datei("logo.png"), false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei + (f.einbinden ? " an" : " aus"));
        Boxen.clear();
        // The record would otherwise carry the values of the case before and could hide a field
        // that was not filled.
        Logo = {};
        EXPECT_EQ(Zeigen([&](TEinstellungenPropertyDialog& d) {
                      TLogoEinstellungenDialog& l = *d.Logo;
                      // The cases share one settings file, so the box starts as the case before
                      // stored it: the third case finds it on and has to click it off. Comparing
                      // first makes the step work from either state.
                      if ((l.Einbindung->GetCheck() == BF_CHECKED) != f.einbinden) l.Einbindung->Click();
                      EXPECT_EQ(l.Datei->IsWindowEnabled(), f.einbinden);
                      EXPECT_EQ(l.Rechts->IsWindowEnabled(), f.einbinden);
                      if (f.einbinden) {
                          EXPECT_EQ(l.AlleSeiten->GetCheck(), static_cast<UINT>(BF_CHECKED)); // the default placement
                          l.Rechts->Click();
                      }
                      l.Datei->SetText(f.datei.c_str());
                      Ok(d);
                  }),
                  IDOK);
        EXPECT_TRUE(Boxen.empty());
        EXPECT_EQ(GetPrivateProfileInt("Logo", "LogoInclude", -1, ProjektIni().c_str()), f.einbindenGespeichert);
        EXPECT_EQ(Wert(ProjektIni(), "Logo", "LogoFilename"), f.datei);
        EXPECT_EQ(std::string(Logo.Dateiname), f.datei);
        EXPECT_EQ(Logo.Einbinden, f.einbinden ? 1 : 0);
        if (f.einbinden) {
            // The file holds the placement as one number, 2 for the right, while the record has a
            // flag for each side.
            EXPECT_EQ(GetPrivateProfileInt("Logo", "Orientierung", -1, ProjektIni().c_str()), 2);
            EXPECT_EQ(Logo.Rechts, 1);
            EXPECT_EQ(Logo.Links, 0);
        }
    }
}

TEST_F(TEinstellungenTest, TheNumberPageBuildsItsSampleAndStoresTheLimitAsAPowerOfTen)
{
    // 150000 is no power of ten: the page shows the exponent 5, and OK stores 10^5 = 100000. The
    // later cases start from that value and must show 5 again.
    WritePrivateProfileString("Zahlendarstellung", "ExponentLimit", "150000", ProjektIni().c_str());
    // The middle case has both separators empty, which must be kept as the user's choice and not
    // replaced by the defaults. The digits of the sample then run together.
    const struct {
        const char *tausender, *dezimal, *muster;
    } faelle[] = {{".", ",", "123.456,78"}, {"", "", "12345678"}, {"'", ".", "123'456.78"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.muster);
        EXPECT_EQ(Zeigen([&](TEinstellungenPropertyDialog& d) {
                      TZahlenFormatDialog& z = *d.Zahlenformat;
                      EXPECT_EQ(z.Exponentfeld->GetCaption(), "5");
                      z.Tausendertrennzeichen->SetText(f.tausender);
                      z.Dezimaltrennzeichen->SetText(f.dezimal);
                      EXPECT_EQ(z.Beispiel->GetCaption(), f.muster);
                      Ok(d);
                  }),
                  IDOK);
        EXPECT_EQ(Wert(ProjektIni(), "Zahlendarstellung", "sThousand"), f.tausender);
        EXPECT_EQ(Wert(ProjektIni(), "Zahlendarstellung", "sDecimal"), f.dezimal);
        EXPECT_EQ(GetPrivateProfileInt("Zahlendarstellung", "ExponentLimit", -1, ProjektIni().c_str()), 100000);
    }
    // An exponent typed by hand counts.
    EXPECT_EQ(Zeigen([](TEinstellungenPropertyDialog& d) {
                  auto* zeile = d.Zahlenformat->Exponentfeld->GetWidget()->findChild<QLineEdit*>();
                  // The digit has to replace the 5 that is there, not join it. 10^7 then is the
                  // limit expected in the file.
                  zeile->selectAll();
                  QTest::keyClicks(zeile, "7");
                  Ok(d);
              }),
              IDOK);
    EXPECT_EQ(GetPrivateProfileInt("Zahlendarstellung", "ExponentLimit", -1, ProjektIni().c_str()), 10000000);
}

TEST_F(TEinstellungenTest, HeaderPlaceholdersFollowTheTextsAndTheBoxes)
{
    WritePrivateProfileString("Kopf/Fu\xDFzeile", "TextFusszeileM", "Fuss", ProjektIni().c_str());
    // A missing key would bring the shipped header text "&[Projekt]" into this field; the key set
    // to nothing keeps it empty, so the typed text stands alone.
    WritePrivateProfileString("Kopf/Fu\xDFzeile", "TextKopfzeileL", "", ProjektIni().c_str()); // the user's own, empty
    EXPECT_EQ(Zeigen([](TEinstellungenPropertyDialog& d) {
                  TKopfzeileDialog& k = *d.Kopfzeile;
                  // The page has to be in front before its fields can take the focus, and the
                  // place where a placeholder goes depends on the focus.
                  d.SelectTab(2);
                  auto* links = qobject_cast<QLineEdit*>(k.Felder[0]->GetWidget());
                  ASSERT_NE(links, nullptr);
                  // Typed by hand, the placeholder sets its box.
                  links->setFocus();
                  QTest::keyClicks(links, "A &[Seite] B");
                  EXPECT_EQ(k.Platzhalter[0]->GetCheck(), static_cast<UINT>(BF_CHECKED));
                  EXPECT_EQ(k.Platzhalter[1]->GetCheck(), static_cast<UINT>(BF_UNCHECKED));
                  // A box set inserts its placeholder at the caret of the last field.
                  auto* rechts = qobject_cast<QLineEdit*>(k.Felder[2]->GetWidget());
                  rechts->setFocus();
                  QTest::keyClicks(rechts, "xy");
                  // The caret goes between the two letters, so the expected "x&[Datum]y" tells
                  // insertion at the caret from appending at the end.
                  rechts->setCursorPosition(1);
                  k.Platzhalter[1]->Click();
                  EXPECT_EQ(k.Felder[2]->GetCaption(), "x&[Datum]y");
                  // Cleared, the text loses its first occurrence; a second one stays and keeps the box set.
                  rechts->end(false);
                  QTest::keyClicks(rechts, "&[Datum]");
                  // The text is "x&[Datum]y&[Datum]" before this click. The first occurrence goes,
                  // the second remains, and the box that the click cleared has to be set again.
                  k.Platzhalter[1]->Click();
                  EXPECT_EQ(k.Felder[2]->GetCaption(), "xy&[Datum]");
                  EXPECT_EQ(k.Platzhalter[1]->GetCheck(), static_cast<UINT>(BF_CHECKED));
                  // The only one removed, the box stays clear.
                  k.Platzhalter[0]->Click();
                  // Both spaces around the placeholder stay. The caret was last in the right
                  // field, so the removal has to look through the other fields as well.
                  EXPECT_EQ(k.Felder[0]->GetCaption(), "A  B");
                  EXPECT_EQ(k.Platzhalter[0]->GetCheck(), static_cast<UINT>(BF_UNCHECKED));
                  // Header and footer keep their own texts.
                  k.Kopfzeile->Click();
                  EXPECT_EQ(k.Felder[0]->GetCaption(), "A  B");
                  k.Fusszeile->Click();
                  // The same three edit fields serve header and footer, so switching has to save
                  // the texts of one before it shows those of the other.
                  EXPECT_EQ(k.Felder[1]->GetCaption(), "Fuss");
                  EXPECT_EQ(k.Platzhalter[0]->GetCheck(), static_cast<UINT>(BF_UNCHECKED));
                  k.Kopfzeile->Click();
                  EXPECT_EQ(k.Felder[2]->GetCaption(), "xy&[Datum]");
                  Waehlen(*k.Datumsformate, 3);
                  Ok(d);
              }),
              IDOK);
    EXPECT_EQ(Wert(ProjektIni(), "Kopf/Fu\xDFzeile", "TextKopfzeileL"), "A  B");
    EXPECT_EQ(Wert(ProjektIni(), "Kopf/Fu\xDFzeile", "TextKopfzeileR"), "xy&[Datum]");
    EXPECT_EQ(Wert(ProjektIni(), "Kopf/Fu\xDFzeile", "TextFusszeileM"), "Fuss");
    EXPECT_EQ(GetPrivateProfileInt("Kopf/Fu\xDFzeile", "Datum", -1, ProjektIni().c_str()), 3);
    EXPECT_EQ(Kopfzeile.Datumsformat, 3);
    EXPECT_EQ(Kopfzeile.Vorlagen[0], "A  B");
    // The record holds all six texts in one row, the three of the header first, which puts the
    // footer's middle text at index 4.
    EXPECT_EQ(Kopfzeile.Vorlagen[4], "Fuss");
}

TEST_F(TEinstellungenTest, WithoutAProjectThreePlaceholderBoxesAreDisabledAndTypingStillSetsThem)
{
    // The text sits in the global file only. It turns up in "datei.ini" at the end because the
    // sheet loads it from there and OK writes what it shows.
    WritePrivateProfileString("Kopf/Fu\xDFzeile", "TextKopfzeileL", "&[Variante] &[Datei]", GlobalIni().c_str());
    EXPECT_EQ(Zeigen(
                  [](TEinstellungenPropertyDialog& d) {
                      TKopfzeileDialog& k = *d.Kopfzeile;
                      for (size_t i : {2u, 3u, 4u}) {
                          EXPECT_FALSE(k.Platzhalter[i]->IsWindowEnabled()) << i;
                          EXPECT_EQ(k.Platzhalter[i]->GetCheck(), static_cast<UINT>(BF_UNCHECKED)) << i;
                      }
                      EXPECT_TRUE(k.Platzhalter[5]->IsWindowEnabled());
                      EXPECT_EQ(k.Platzhalter[5]->GetCheck(), static_cast<UINT>(BF_UNCHECKED));
                      // With no project open, the project date is today.
                      EXPECT_EQ(k.Projektdatumformate->GetString(4), k.Datumsformate->GetString(4));
                      auto* mitte = qobject_cast<QLineEdit*>(k.Felder[1]->GetWidget());
                      mitte->setFocus();
                      QTest::keyClicks(mitte, "&[Projekt]");
                      // Disabled means only that the user cannot click the box; its check mark
                      // still follows the text.
                      EXPECT_EQ(k.Platzhalter[3]->GetCheck(), static_cast<UINT>(BF_CHECKED));
                      Ok(d);
                  },
                  true),
              IDOK);
    // Outside a project the header belongs to everyone.
    EXPECT_EQ(Wert(GlobalIni(), "Kopf/Fu\xDFzeile", "TextKopfzeileM"), "&[Projekt]");
    // The same text is expected in both files, as OK outside a project writes the header section
    // twice.
    EXPECT_EQ(Wert(DateiIni(), "Kopf/Fu\xDFzeile", "TextKopfzeileM"), "&[Projekt]");
    EXPECT_EQ(Wert(DateiIni(), "Kopf/Fu\xDFzeile", "TextKopfzeileL"), "&[Variante] &[Datei]");
}

TEST_F(TEinstellungenTest, TheTextPageKeepsVerticalHeadsUprightAndDerivesTheFormulaFonts)
{
    const auto schrift = [](TModalHandler& h) {
        h.FontDialog(true, [](TChooseFontData& f) {
            // LOGFONT angles are in tenths of a degree, so 900 is the quarter turn of the vertical
            // heads. The dialog is given it and the callback takes it away again.
            EXPECT_EQ(f.LogFont.lfOrientation, 900);
            f.LogFont.lfEscapement = f.LogFont.lfOrientation = 0; // as a font dialog may give it back
            f.LogFont.lfHeight = -20;
            f.Color = RGB(0, 0, 255);
        });
        // The cancelled dialog changes its record as well, so the test fails if the page takes
        // over anything without looking at the result. The height must stay -20 and not become
        // -40.
        h.FontDialog(false, [](TChooseFontData& f) { f.LogFont.lfHeight = -40; });
    };
    EXPECT_EQ(Zeigen([](TEinstellungenPropertyDialog& d) {
                  TTextEinstellungenDialog& t = *d.Text;
                  // Entry 5 is the vertical table head. The font button works on the entry
                  // selected here.
                  Waehlen(*t.Liste, 5);
                  t.Schriftart->Click();
                  t.Schriftart->Click(); // cancelled: nothing changes
                  Ok(d);
              },
                     false, schrift),
              IDOK);
    // Read back through the settings class and not as raw text, so that writing and reading are
    // checked against each other.
    TBtTextGroessen gelesen;
    gelesen.ReadValues(false, true, Zustand().Projekt(), Zustand().DatenPfad.c_str());
    const LOGFONT& vertikal = gelesen.LogFonts[TBtTextGroessen::TabellenKopfVertikal];
    EXPECT_EQ(vertikal.lfHeight, -20);
    EXPECT_EQ(vertikal.lfEscapement, 900);
    EXPECT_EQ(vertikal.lfOrientation, 900);
    EXPECT_EQ(gelesen.Farben[TBtTextGroessen::TabellenKopfVertikal].GetValue(), RGB(0, 0, 255));
    EXPECT_EQ(gelesen.LogFonts[TBtTextGroessen::Formel].lfHeight, -13);
    EXPECT_EQ(gelesen.LogFonts[TBtTextGroessen::FormelIndex].lfHeight, -9);
    EXPECT_STREQ(gelesen.LogFonts[TBtTextGroessen::FormelSymbol].lfFaceName, "Symbol");
    const LOGFONT& kopf = gelesen.LogFonts[TBtTextGroessen::TabellenKopf];
    const LOGFONT& symbol = gelesen.LogFonts[TBtTextGroessen::Symbol];
    EXPECT_STREQ(symbol.lfFaceName, "Symbol");
    // The symbol font follows the table head in height and weight; only its face is its own.
    EXPECT_EQ(symbol.lfHeight, kopf.lfHeight);
    EXPECT_EQ(symbol.lfWeight, kopf.lfWeight);
}

TEST_F(TEinstellungenTest, ColourPagesKeepAnUnlistedColourUntilTheUserPicksOne)
{
    WritePrivateProfileString("Unterlegung", "Farben", "1193046,14803425,14803425,14803425", ProjektIni().c_str());
    WritePrivateProfileString("Seitenrahmen", "Farbe", "1193046", ProjektIni().c_str());
    TLinienArt linie;
    EXPECT_EQ(Zeigen([&](TEinstellungenPropertyDialog& d) {
                  // Entry 0 stands for a colour that is not in the list. It must not be written
                  // back as a colour of its own, or an OK without any choice would lose the user's
                  // value.
                  EXPECT_EQ(d.Unterlegung->Farbwahl->GetSelIndex(), 0);
                  EXPECT_EQ(d.Rahmen->Farbwahl->GetSelIndex(), 0);
                  // The second area takes white.
                  TUnterlegungDialog& u = *d.Unterlegung;
                  // The area has to be selected before its colour: the colour box acts on the
                  // current list entry.
                  Waehlen(*u.Liste, 1);
                  EXPECT_EQ(u.Farbwahl->GetSelIndex(), 13); // Grau 1
                  Waehlen(*u.Farbwahl, 12);
                  // The diagram's winter curve: green and dashed twice as wide.
                  TGrafikEinstellungenDialog& g = *d.Grafik;
                  Waehlen(*g.Liste, 2);
                  Waehlen(*g.Farbwahl, 1);
                  // Fetches style and width of the entry chosen next, so the checks below compare
                  // with what the box itself offers and not with numbers that would have to be
                  // kept in step.
                  g.Linienwahl->GetLinie(linie, 4);
                  Waehlen(*g.Linienwahl, 4);
                  Ok(d);
              }),
              IDOK);
    // Only the second of the four values has changed; the unlisted first one is kept to the digit.
    EXPECT_EQ(Wert(ProjektIni(), "Unterlegung", "Farben"), "1193046,16777215,14803425,14803425");
    EXPECT_EQ(Wert(ProjektIni(), "Seitenrahmen", "Farbe"), "1193046");
    TBtGrafikGroessen grafik;
    grafik.ReadValues(false, true, Zustand().Projekt(), Zustand().DatenPfad.c_str());
    EXPECT_EQ(grafik.TemperaturWFarbe.GetValue(), RGB(0, 255, 0));
    EXPECT_EQ(grafik.TemperaturWLogPen.lopnStyle, static_cast<uint32_t>(linie.Stil));
    EXPECT_EQ(grafik.TemperaturWLogPen.lopnWidth.x, linie.Breite);
    EXPECT_EQ(grafik.DampfFarbe.GetValue(), RGB(0, 0, 255)); // untouched
}

TEST_F(TEinstellungenTest, DefaultSettingsWithoutGlobalShowTheClassDefaultsOnEveryPage)
{
    // Has to stay alive for the whole test, as `ini` points into it.
    const std::string projekt = ProjektIni();
    const char* ini = projekt.c_str();
    WritePrivateProfileString("Seitenrahmen", "Rahmenart", "2", ini);
    WritePrivateProfileString("Seitenrahmen", "Stiftdicke", "5", ini);
    WritePrivateProfileString("Kopf/Fu\xDFzeile", "TextKopfzeileL", "abc", ini);
    WritePrivateProfileString("Kopf/Fu\xDFzeile", "Seite", "1", ini);
    WritePrivateProfileString("Logo", "Plazierung", "0", ini);
    WritePrivateProfileString("Zahlendarstellung", "sDecimal", "x", ini);
    WritePrivateProfileString("Zahlendarstellung", "ExponentLimit", "10000", ini);
    WritePrivateProfileString("Unterlegung", "Farben", "255,255,255,255", ini);
    WritePrivateProfileString("BauteilGrafik", "DampfdruckFarbe", "255,0,0", ini);
    LOGFONT gross = LogFontVorgabe(-30, 700, 1, "Arial");
    char schrift[256];
    // A font that does not fit the buffer or cannot be turned into text ends the test before a
    // broken entry gets into the file.
    ASSERT_GE(ProfileMakeFont(schrift, sizeof schrift, gross, 0), 0);
    WritePrivateProfileString("BauteilText", "Titel", schrift, ini);
    EXPECT_EQ(Zeigen([](TEinstellungenPropertyDialog& d) {
                  // The odd separator shows that the page had really loaded the planted values
                  // before the button replaced them.
                  EXPECT_EQ(d.Zahlenformat->Beispiel->GetCaption(), "123.456x78");
                  d.Standardeinstellungen->Click();
                  EXPECT_EQ(d.Zahlenformat->Beispiel->GetCaption(), "123.456,78");
                  EXPECT_EQ(d.Kopfzeile->Felder[0]->GetCaption(), "&[Projekt]"); // the shipped header
                  EXPECT_EQ(d.Rahmen->Stiftdicke->GetCaption(), "1");
                  EXPECT_EQ(d.Rahmen->Vorschau->Rahmenart, 0);
                  Ok(d);
              }),
              IDOK);
    EXPECT_EQ(GetPrivateProfileInt("Seitenrahmen", "Rahmenart", -1, ini), 0);
    EXPECT_EQ(GetPrivateProfileInt("Seitenrahmen", "Stiftdicke", -1, ini), 1);
    EXPECT_EQ(Wert(projekt, "Kopf/Fu\xDFzeile", "TextKopfzeileL"), "&[Projekt]");
    EXPECT_EQ(GetPrivateProfileInt("Kopf/Fu\xDFzeile", "Seite", -1, ini), 3); // "Seite n von m"
    EXPECT_EQ(GetPrivateProfileInt("Logo", "Plazierung", -1, ini), 1);
    EXPECT_EQ(Wert(projekt, "Zahlendarstellung", "sDecimal"), ",");
    EXPECT_EQ(GetPrivateProfileInt("Zahlendarstellung", "ExponentLimit", -1, ini), 100000);
    EXPECT_EQ(Wert(projekt, "Unterlegung", "Farben"), "14803425,14803425,14803425,14803425");
    // This page stores a colour as red, green and blue apart, where the frame and the shading use
    // a single number.
    EXPECT_EQ(Wert(projekt, "BauteilGrafik", "DampfdruckFarbe"), "0,0,255");
    TBtTextGroessen text;
    text.ReadValues(false, true, Zustand().Projekt(), Zustand().DatenPfad.c_str());
    EXPECT_EQ(text.LogFonts[TBtTextGroessen::Titel].lfHeight, -20);
}

TEST_F(TEinstellungenTest, TheFramePageStoresKindColourAndAWidthTypedByHand)
{
    EXPECT_EQ(Zeigen([](TEinstellungenPropertyDialog& d) {
                  TRahmenDialog& r = *d.Rahmen;
                  d.SelectTab(1);
                  EXPECT_EQ(r.Vorschau->Modus, TGrafikODButton::ModusRahmen);
                  // Seen before anything is chosen, so the dashes are those of the default frame.
                  EXPECT_EQ(r.Vorschau->Stift.lopnStyle, static_cast<uint32_t>(PS_DASH));
                  Waehlen(*r.Arten, 3);
                  Waehlen(*r.Farbwahl, 15); // black
                  auto* zeile = r.Stiftdicke->GetWidget()->findChild<QLineEdit*>();
                  zeile->setFocus();
                  zeile->selectAll();
                  QTest::keyClicks(zeile, "4");
                  // The preview has to follow each key, before OK and without the field losing the
                  // focus.
                  EXPECT_EQ(r.Vorschau->Stift.lopnWidth.x, 4);
                  EXPECT_EQ(r.Vorschau->Rahmenart, 3);
                  EXPECT_EQ(r.Vorschau->StiftFarbe, RGB(0, 0, 0));
                  // A margin typed with the decimal comma.
                  d.SelectTab(0);
                  auto* oben = d.SeiteEinrichten->Oben->GetWidget()->findChild<QLineEdit*>();
                  // Shown with the settings' decimal comma, as it is typed.
                  EXPECT_NE(oben->text().indexOf(QLatin1Char(',')), -1) << oben->text().toStdString();
                  EXPECT_EQ(oben->text().indexOf(QLatin1Char('.')), -1) << oben->text().toStdString();
                  oben->setFocus();
                  oben->selectAll();
                  QTest::keyClicks(oben, "2,4");
                  // OK comes with the focus still in the margin field, so the sheet has to take
                  // the typed text without waiting for the field to be left.
                  Ok(d);
              }),
              IDOK);
    EXPECT_EQ(GetPrivateProfileInt("Seitenrahmen", "Rahmenart", -1, ProjektIni().c_str()), 3);
    EXPECT_EQ(GetPrivateProfileInt("Seitenrahmen", "Stiftdicke", -1, ProjektIni().c_str()), 4);
    EXPECT_EQ(Wert(ProjektIni(), "Seitenrahmen", "Farbe"), "0");
    EXPECT_EQ(Lesen(ProjektIni(), "Oben"), 102); // 2.4 cm of 29.7/1260 cm
}

TEST_F(TEinstellungenTest, EveryPageRendered)
{
    // The names follow the order of the tabs, as the index serves for both. The other tests rely
    // on the same order when they select tabs 0, 1 and 2 by number.
    const char* namen[8] = {"seite", "rahmen", "kopfzeile", "logo", "text", "unterlegung", "grafik", "zahlenformat"};
    // The controls of the logo page are disabled while the logo is off; switched on, the picture
    // shows them as usable.
    WritePrivateProfileString("Logo", "LogoInclude", "1", ProjektIni().c_str());
    WritePrivateProfileString("Kopf/Fu\xDFzeile", "TextKopfzeileR", "&[Seite]", ProjektIni().c_str());
    EXPECT_EQ(Zeigen([&](TEinstellungenPropertyDialog& d) {
                  ASSERT_EQ(d.GetEntryCount(), 8);
                  for (int i = 0; i < 8; ++i) {
                      d.SelectTab(i);
                      // Lets the page just brought to the front finish its pending work before it
                      // is drawn into the picture.
                      ProcessPendingEvents();
                      const std::string datei = (std::filesystem::current_path() / (std::string("einstellungen_") + namen[i] + ".png")).string();
                      EXPECT_TRUE(RenderToPng(d, datei)) << datei;
                  }
                  Abbruch(d);
              }),
              IDCANCEL);
}

} // namespace
