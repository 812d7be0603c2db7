// The climate sheet with its three pages and the condensate dialog, run through the modal
// test handler on dewpoint's resources with the program's texts: the records in and out,
// the standard values, the range warning, the apply-to-all button, help, and the pictures.

#include "DiagrammTestApp.h"

#include "dewpoint/dialogs/KlimaDialoge.h"
#include "dewpoint/dialogs/KlimaIds.h"
#include "dewpoint/dialogs/TTauwasserDialog.h"
#include "dewpoint/propsheet/TPropertyDialog.h"

#include "support/Testwand.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/TModalHandler.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Fills a record field. strncpy pads with zeros, so a shorter text leaves nothing of a longer one
// behind; the last byte is not written and has to be zero already, as it is in the
// zero-initialised records.
template <size_t N> void Text(char (&feld)[N], const char* text) { std::strncpy(feld, text, N - 1); }

// The input of one sheet run. The three records are byte-packed and hold no pointers, so the whole
// struct can be copied by assignment and compared with memcmp.
struct TRecords
{
    TKlimaNachweisStruct Nachweis{};
    TBauteilKlimaDatenStruct Klima{};
    TTemperaturStruct Temperatur{};

    // The standard climate, "Berechnen", Weber; proof made, warning from 1.0 kg/m2.
    TRecords()
    {
        Nachweis.NachweisFuehren = 1;
        Nachweis.Warnung10 = 1;
        Text(Nachweis.Kommentar, "Nachweis");
        const char* klima[10] = {"20", "-10", "50", "80", "1440", "12", "12", "70", "70", "2160"};
        // Pointers to the whole arrays, not to their first characters, so that Text can still
        // deduce the size 32. The order is that of the texts in klima.
        char(*felder[10])[32] = {&Klima.TauTempInnen,     &Klima.TauTempAussen,    &Klima.TauFeuchteInnen,
                                 &Klima.TauFeuchteAussen, &Klima.TauDauer,         &Klima.VerdTempInnen,
                                 &Klima.VerdTempAussen,   &Klima.VerdFeuchteInnen, &Klima.VerdFeuchteAussen,
                                 &Klima.VerdDauer};
        for (int i = 0; i < 10; ++i) Text(*felder[i], klima[i]);
        Klima.EckFormelWeber = 1;
        Klima.OberflTempBerechnen = 1;
        Text(Klima.OberflTemp, "12");
        Text(Klima.Kommentar, "Klima");
        const char* temp[6] = {"20", "-10", "20", "12", "25", "65"};
        char(*t[6])[32] = {&Temperatur.WinterInnen,  &Temperatur.WinterAussen,    &Temperatur.SommerInnen,
                           &Temperatur.SommerAussen, &Temperatur.OberflaecheHell, &Temperatur.OberflaecheDunkel};
        for (int i = 0; i < 6; ++i) Text(*t[i], temp[i]);
    }
};

// Runs the real sheet against the records in R, while H stands in for the user: it hands the open
// dialog to a test step, answers message boxes and keeps a list of what was shown.
class KlimaSheet : public ::testing::Test
{
protected:
    void SetUp() override { DiagrammTestApp(); }

    // Runs the sheet; the step gets it and its three pages.
    using TSchritt = std::function<void(TPropertyDialog& sheet, TPropertyPage& nachweis, TPropertyPage& klima,
                                        TPropertyPage& temperatur)>;
    // Returns the sheet's result. The step has to end the sheet itself by sending IDOK or
    // IDCANCEL.
    int Ausfuehren(TSchritt schritt, int art = 0, int unterart = 0, bool fuerAlle = false,
                   TISListImp<TRBauteil>* liste = nullptr)
    {
        // Registered before the sheet starts, because KlimaDialogAusfuehren is modal and returns
        // only after the step has closed the sheet. The captured references are therefore still
        // valid when the step runs.
        H.Dialog([&](TWindow& w) {
            auto& sheet = dynamic_cast<TPropertyDialog&>(w);
            // A wrong page count leaves this lambda at once, so the step is not given pages that
            // do not exist.
            ASSERT_EQ(sheet.GetEntryCount(), 3);
            schritt(sheet, *sheet.GetPageRef(0), *sheet.GetPageRef(1), *sheet.GetPageRef(2));
        });
        return KlimaDialogAusfuehren(nullptr, "hilfe.hlp", R.Nachweis, R.Klima, R.Temperatur, art, unterart, fuerAlle,
                                     liste);
    }
    int Warnungen() const
    {
        int n = 0;
        for (const auto& s : H.Shown())
            if (s.Kind == TModalHandler::TShown::MessageBox && s.Caption == "Warnung") ++n;
        return n;
    }

    TModalHandler H;
    TRecords R;
};

// The page must have an edit with this id, as the result of the cast is dereferenced directly.
TEdit& Feld(TWindow& seite, int id) { return *dynamic_cast<TEdit*>(seite.ChildWithId(id)); }
// Serves radio buttons as well as check boxes: both are reached through TCheckBox, which has
// Check, Uncheck and GetCheck.
TCheckBox& Knopf(TWindow& seite, int id) { return *dynamic_cast<TCheckBox*>(seite.ChildWithId(id)); }
std::string Inhalt(TWindow& seite, int id) { return seite.GetDlgItemText(id); }

// Two runs on the same records: the first is cancelled after edits on all three pages, the second
// confirmed with OK. As the first must leave R as it was, the second again starts from the
// standard values.
TEST_F(KlimaSheet, TheRecordsComeInAndOkGivesTheControlsBytesWhileCancelLeavesThem)
{
    // Cancel after changes on every page: the records keep every byte.
    const TRecords vorher = R;
    EXPECT_EQ(Ausfuehren([](TPropertyDialog& sheet, TPropertyPage& n, TPropertyPage& k, TPropertyPage& t) {
                  EXPECT_EQ(sheet.GetCaption(), "Klima");
                  // The tab text is compared as Windows-1252, with the single byte FC for the
                  // umlaut. The message box texts further down are compared as UTF-8, with two
                  // bytes for such a character.
                  EXPECT_EQ(sheet.GetPageRef(0)->GetTabText(0), "Diffusionsnachweis f\xFChren");
                  EXPECT_EQ(sheet.GetPageRef(0)->GetTabText(2), "Temperaturverlauf");
                  EXPECT_EQ(Knopf(n, IDC_NACHWEIS_FUEHREN).GetCheck(), BF_CHECKED);
                  EXPECT_EQ(Knopf(n, IDC_WARNUNG_10).GetCheck(), BF_CHECKED);
                  EXPECT_EQ(Inhalt(k, IDC_TAU_DAUER), "1440");
                  EXPECT_EQ(Inhalt(k, IDC_VERD_FEUCHTE_AUSSEN), "70");
                  EXPECT_EQ(Inhalt(t, IDC_OBERFLAECHE_DUNKEL), "65");
                  // "Berechnen" is checked: the entered surface temperature is disabled.
                  EXPECT_FALSE(Feld(k, IDC_OBERFL_TEMP).IsWindowEnabled());
                  // One change on each page, so that a single page writing its record despite
                  // Cancel would show up in the byte comparison.
                  n.SetDlgItemText(IDC_NACHWEIS_KOMMENTAR, "anders");
                  k.SetDlgItemText(IDC_TAU_TEMP_INNEN, "18");
                  t.SetDlgItemText(IDC_WINTER_AUSSEN, "-12");
                  sheet.SendMessage(WM_COMMAND, IDCANCEL);
              }),
              IDCANCEL);
    // Compares all three records at once; being packed, they have no padding bytes that could
    // differ by chance.
    EXPECT_EQ(std::memcmp(&R, &vorher, sizeof R), 0);

    // OK: each field in its place, radios as 16-bit 1 and 0.
    EXPECT_EQ(Ausfuehren([](TPropertyDialog& sheet, TPropertyPage& n, TPropertyPage& k, TPropertyPage& t) {
                  // The old choice is unchecked explicitly, since the test does not rely on a
                  // check set from code to clear the rest of the group.
                  Knopf(n, IDC_NACHWEIS_FUEHREN).Uncheck();
                  Knopf(n, IDC_NACHWEIS_NICHT_FUEHREN).Check();
                  Knopf(n, IDC_WARNUNG_10).Uncheck();
                  Knopf(n, IDC_WARNUNG_05).Check();
                  n.SetDlgItemText(IDC_NACHWEIS_KOMMENTAR, "ohne Nachweis");
                  k.SetDlgItemText(IDC_VERD_DAUER, "2000");
                  Knopf(k, IDC_ECK_WEBER).Uncheck();
                  Knopf(k, IDC_ECK_SCHILD).Check();
                  Knopf(k, IDC_TAUWASSER_VERDUNSTUNG).Check();
                  k.SetDlgItemText(IDC_KLIMA_KOMMENTAR, "Innenraum");
                  t.SetDlgItemText(IDC_SOMMER_AUSSEN, "14");
                  sheet.SendMessage(WM_COMMAND, IDOK);
              }),
              IDOK);
    // All fields of the proof record are checked, because a control made in the wrong order would
    // put a right value into the wrong place.
    EXPECT_EQ(R.Nachweis.NachweisFuehren, 0);
    EXPECT_EQ(R.Nachweis.NachweisErfuellt, 0);
    EXPECT_EQ(R.Nachweis.NachweisNichtFuehren, 1);
    EXPECT_STREQ(R.Nachweis.Kommentar, "ohne Nachweis");
    EXPECT_EQ(R.Nachweis.Warnung05, 1);
    EXPECT_EQ(R.Nachweis.Warnung10, 0);
    EXPECT_STREQ(R.Klima.VerdDauer, "2000");
    // Not edited in this run: the text has to survive the way into the control and back.
    EXPECT_STREQ(R.Klima.TauTempInnen, "20");
    EXPECT_EQ(R.Klima.EckFormelWeber, 0);
    EXPECT_EQ(R.Klima.EckFormelSchild, 1);
    EXPECT_EQ(R.Klima.OberflTempBerechnen, 1);
    // The edit was disabled throughout, as "Berechnen" stayed checked, and its text is transferred
    // nevertheless.
    EXPECT_STREQ(R.Klima.OberflTemp, "12");
    EXPECT_EQ(R.Klima.TauwasserVerdunstung, 1);
    EXPECT_STREQ(R.Klima.Kommentar, "Innenraum");
    EXPECT_STREQ(R.Temperatur.SommerAussen, "14");
    EXPECT_STREQ(R.Temperatur.WinterInnen, "20");
}

// Presses the standard button for several component kinds and looks at the controls while the
// sheet is open; cancelling keeps the standard values out of R.
TEST_F(KlimaSheet, TheDinStandardSetsTheSurfaceTemperatureByKindAndKeepsTheCornerFormula)
{
    struct TFall
    {
        int art, unterart;
        const char* oberflaeche;
    };
    // Kinds 2 and 3 get 20 with differing sub-kinds. Kind 4 depends on the sub-kind: 0 gives 20
    // and 1 gives 12. Kind 1 stands for the kinds that get 12.
    const TFall faelle[] = {{3, 0, "20"}, {4, 1, "12"}, {4, 0, "20"}, {1, 0, "12"}, {2, 3, "20"}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + "/" + std::to_string(f.unterart));
        // The start values differ from the standard (18 instead of 20, 100 instead of 2160, the
        // check box set), so a button without effect would fail. "Schild" is chosen to show that
        // the corner formula is left alone.
        R.Klima.EckFormelWeber = 0;
        R.Klima.EckFormelSchild = 1;
        R.Klima.TauwasserVerdunstung = 1;
        Text(R.Klima.TauTempInnen, "18");
        Text(R.Klima.VerdDauer, "100");
        Ausfuehren(
            [&](TPropertyDialog& sheet, TPropertyPage&, TPropertyPage& k, TPropertyPage&) {
                sheet.SelectTab(1);
                dynamic_cast<TButton*>(k.ChildWithId(IDC_DIN_STANDARD))->Click();
                EXPECT_EQ(Inhalt(k, IDC_OBERFL_TEMP), f.oberflaeche);
                EXPECT_EQ(Inhalt(k, IDC_TAU_TEMP_INNEN), "20");
                EXPECT_EQ(Inhalt(k, IDC_TAU_FEUCHTE_AUSSEN), "80");
                EXPECT_EQ(Inhalt(k, IDC_VERD_DAUER), "2160");
                EXPECT_EQ(Knopf(k, IDC_OBERFL_EINGEBEN).GetCheck(), BF_CHECKED);
                EXPECT_EQ(Knopf(k, IDC_OBERFL_BERECHNEN).GetCheck(), BF_UNCHECKED);
                // "Berechnen" was checked when the sheet opened, so the edit began disabled and
                // the button has to enable it.
                EXPECT_TRUE(Feld(k, IDC_OBERFL_TEMP).IsWindowEnabled());
                EXPECT_EQ(Knopf(k, IDC_TAUWASSER_VERDUNSTUNG).GetCheck(), BF_UNCHECKED);
                EXPECT_EQ(Inhalt(k, IDC_KLIMA_KOMMENTAR), "Randbedingungen nach DIN 4108-3");
                EXPECT_EQ(Knopf(k, IDC_ECK_SCHILD).GetCheck(), BF_CHECKED);
                EXPECT_EQ(Knopf(k, IDC_ECK_WEBER).GetCheck(), BF_UNCHECKED);
                // "Berechnen" disables the edit again; its text stays.
                Knopf(k, IDC_OBERFL_EINGEBEN).Uncheck();
                Knopf(k, IDC_OBERFL_BERECHNEN).Check();
                // Setting the check from code does not tell the page, so the command a click would
                // send is sent here to reach HandleRadioButton.
                k.SendMessage(WM_COMMAND, IDC_OBERFL_BERECHNEN);
                EXPECT_FALSE(Feld(k, IDC_OBERFL_TEMP).IsWindowEnabled());
                EXPECT_EQ(Inhalt(k, IDC_OBERFL_TEMP), f.oberflaeche);
                sheet.SendMessage(WM_COMMAND, IDCANCEL);
            },
            f.art, f.unterart);
    }
}

// Each case enters its texts on the climate page, presses OK once and records how many warnings
// came and whether the sheet closed.
TEST_F(KlimaSheet, ATemperatureOutsideMinus20To30WarnsOncePerCloseAndCancelKeepsTheSheet)
{
    struct TFall
    {
        const char* name;
        // Control id and text, entered on the climate page before OK.
        std::vector<std::pair<int, const char*>> texte;
        bool berechnen;   // "Berechnen" checked, edit 123 disabled
        int antwort;      // to the warning
        int warnungen;    // shown
        bool geschlossen; // the sheet closed with OK
    };
    // The limits -20 and 30 themselves pass, half a degree beyond them warns. Three bad values
    // give one question, and a value in the disabled surface edit counts too. 150 shows the order
    // of the checks: the warning is answered with OK, then the validator with its limit of 100
    // keeps the sheet open. A humidity of 95 is not tested as a temperature.
    const TFall faelle[] = {
        {"30", {{IDC_TAU_TEMP_INNEN, "30"}}, false, IDOK, 0, true},
        {"30.5", {{IDC_TAU_TEMP_INNEN, "30.5"}}, false, IDOK, 1, true},
        {"-20", {{IDC_VERD_TEMP_AUSSEN, "-20"}}, false, IDOK, 0, true},
        {"-20.5", {{IDC_TAU_TEMP_AUSSEN, "-20.5"}}, false, IDOK, 1, true},
        {"35 in 123 with Berechnen", {{IDC_OBERFL_TEMP, "35"}}, true, IDOK, 1, true},
        {"three out",
         {{IDC_TAU_TEMP_INNEN, "31"}, {IDC_VERD_TEMP_INNEN, "-25"}, {IDC_OBERFL_TEMP, "40"}},
         false,
         IDOK,
         1,
         true},
        {"Cancel", {{IDC_VERD_TEMP_INNEN, "32"}}, false, IDCANCEL, 1, false},
        {"150 refused by the validator", {{IDC_TAU_TEMP_INNEN, "150"}}, false, IDOK, 1, false},
        {"a humidity is no temperature", {{IDC_TAU_FEUCHTE_INNEN, "95"}}, false, IDOK, 0, true},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // An earlier case closed with OK has written its texts into R, so each case starts from
        // fresh records.
        R = TRecords();
        // A handler of its own for each case, so that its list of shown boxes begins empty and the
        // count belongs to this case.
        TModalHandler h;
        int warnungen = 0;
        bool offen = true;
        h.MessageBoxAnswer(f.antwort);
        h.Dialog([&](TWindow& w) {
            auto& sheet = dynamic_cast<TPropertyDialog&>(w);
            sheet.SelectTab(1);
            TPropertyPage& k = *sheet.GetPageRef(1);
            // The records start with "Berechnen" checked; the other cases switch to "Eingeben" and
            // send the command that enables the surface edit.
            if (!f.berechnen) {
                Knopf(k, IDC_OBERFL_BERECHNEN).Uncheck();
                Knopf(k, IDC_OBERFL_EINGEBEN).Check();
                k.SendMessage(WM_COMMAND, IDC_OBERFL_EINGEBEN);
            }
            for (const auto& [id, text] : f.texte) k.SetDlgItemText(id, text);
            // The warning is shown and answered within this call, so the list of boxes can be read
            // straight afterwards.
            sheet.SendMessage(WM_COMMAND, IDOK);
            for (const auto& s : h.Shown())
                if (s.Kind == TModalHandler::TShown::MessageBox && s.Caption == "Warnung") {
                    ++warnungen;
                    // The literal is split before each C because C is a hexadecimal digit and
                    // would be read as part of the escape \xB0.
                    EXPECT_NE(s.Text.find("nicht im Bereich -20\xC2\xB0"
                                          "C bis +30\xC2\xB0"
                                          "C"),
                              std::string::npos)
                        << s.Text;
                }
            // A window still there means that OK was held back, by Cancel in the warning or by a
            // validator. It then has to be cancelled, or the modal call would not return.
            offen = sheet.IsWindow();
            if (offen) sheet.SendMessage(WM_COMMAND, IDCANCEL);
        });
        const int ergebnis = KlimaDialogAusfuehren(nullptr, "hilfe.hlp", R.Nachweis, R.Klima, R.Temperatur, 0, 0);
        EXPECT_EQ(warnungen, f.warnungen);
        EXPECT_EQ(!offen, f.geschlossen);
        // A held-back sheet ends through the Cancel sent in the step, hence IDCANCEL.
        EXPECT_EQ(ergebnis, f.geschlossen ? IDOK : IDCANCEL);
    }
}

// A component type of two sections of the test wall, computed in the standard climate.
TRBauteil* ZweiBereiche(int nummer)
{
    auto* typ = new TRBauteil();
    typ->Nummer = static_cast<int16_t>(nummer);
    for (int16_t b = 0; b < 2; ++b) {
        auto* eb = new TEinfachBauteil(grafiktest::Bereich(grafiktest::Wandschichten()));
        eb->Nummer = b;
        // Computed at once, so that the sections have temperature profiles with which the test can
        // compare later ones.
        eb->Berechnungen(typ->Klima, typ->Temperaturen, {.UWert = {.Rsi = 0.13, .Rse = 0.04}});
        typ->Bereiche.Add(eb);
    }
    return typ;
}

// Three runs: the standard button with OK, then apply-to-all answered with No and with a refused
// text, and last apply-to-all answered with Yes.
TEST_F(KlimaSheet, TheTemperaturePageSetsItsStandardAndGivesItsValuesToEveryComponentOnYes)
{
    // Two values off the standard, 18 and 30, so that the button has something to set back to 20
    // and 25.
    Text(R.Temperatur.WinterInnen, "18");
    Text(R.Temperatur.OberflaecheHell, "30");
    EXPECT_EQ(Ausfuehren([](TPropertyDialog& sheet, TPropertyPage&, TPropertyPage&, TPropertyPage& t) {
                  // Without apply-to-all the button is disabled.
                  EXPECT_FALSE(t.ChildWithId(IDC_FUER_ALLE)->IsWindowEnabled());
                  dynamic_cast<TButton*>(t.ChildWithId(IDC_TEMP_STANDARD))->Click();
                  sheet.SendMessage(WM_COMMAND, IDOK);
              }),
              IDOK);
    // Read from the records after OK, so this covers the button and the transfer together.
    const std::vector<std::string> standard{R.Temperatur.WinterInnen,     R.Temperatur.WinterAussen,
                                            R.Temperatur.SommerInnen,     R.Temperatur.SommerAussen,
                                            R.Temperatur.OberflaecheHell, R.Temperatur.OberflaecheDunkel};
    EXPECT_EQ(standard, (std::vector<std::string>{"20", "-10", "20", "12", "25", "65"}));

    TISListImp<TRBauteil> liste;
    liste.Add(ZweiBereiche(1));
    liste.Add(ZweiBereiche(2));
    // The first temperature of the first layer in section s of component type b. It is looked up
    // anew on each call and so shows the current profile.
    const auto innenflaeche = [&](unsigned b, unsigned s) {
        return liste[b]->Bereiche[s]->Schichten[0].Temperaturverlauf[0];
    };
    // Taken from the last section of the last component type, which a loop ending too early would
    // miss.
    const double vorher = innenflaeche(1, 1);
    const auto eingeben = [](TPropertyPage& t) {
        // Six different values, each off the standard, so that two edits swapped in the handler
        // could not go unnoticed.
        const std::pair<int, const char*> werte[] = {{IDC_WINTER_INNEN, "22"},     {IDC_WINTER_AUSSEN, "-15"},
                                                     {IDC_SOMMER_INNEN, "24"},     {IDC_SOMMER_AUSSEN, "16"},
                                                     {IDC_OBERFLAECHE_HELL, "30"}, {IDC_OBERFLAECHE_DUNKEL, "70"}};
        for (const auto& [id, text] : werte) t.SetDlgItemText(id, text);
    };
    // The click runs the handler to its end, including the question and its answer, before the
    // next statement.
    const auto uebernehmen = [](TPropertyPage& t) { dynamic_cast<TButton*>(t.ChildWithId(IDC_FUER_ALLE))->Click(); };

    // No: nothing changes. A text the validator refuses: not even the question comes.
    H.MessageBoxAnswer(IDNO);
    Ausfuehren(
        [&](TPropertyDialog& sheet, TPropertyPage&, TPropertyPage&, TPropertyPage& t) {
            sheet.SelectTab(2);
            EXPECT_TRUE(t.ChildWithId(IDC_FUER_ALLE)->IsWindowEnabled());
            eingeben(t);
            uebernehmen(t);
            // 150 is above this page's limit of 100, so the second click has to stop at the
            // validator.
            t.SetDlgItemText(IDC_SOMMER_AUSSEN, "150");
            uebernehmen(t);
            sheet.SendMessage(WM_COMMAND, IDCANCEL);
        },
        0, 0, true, &liste);
    // Boxes are counted by caption, so a message from the validator would not be taken for the
    // question. H has collected the boxes of both runs so far.
    int fragen = 0;
    for (const auto& s : H.Shown())
        if (s.Kind == TModalHandler::TShown::MessageBox && s.Caption == "Temperaturdaten \xC3\xBC"
                                                                        "bernehmen")
            ++fragen;
    // Two clicks but one question: the first was answered with No, the second ended before asking.
    EXPECT_EQ(fragen, 1);
    // 20 is the value the component type was made with; the 22 typed into the page has not reached
    // it.
    EXPECT_EQ(liste[0]->Temperaturen.TInnenWinter, 20);
    EXPECT_EQ(innenflaeche(1, 1), vorher);

    // Yes: every component type gets the six values and the seventh its default, and its
    // sections' profiles follow at once; Cancel afterwards does not undo it.
    H.MessageBoxAnswer(IDYES);
    Ausfuehren(
        [&](TPropertyDialog& sheet, TPropertyPage&, TPropertyPage&, TPropertyPage& t) {
            sheet.SelectTab(2);
            eingeben(t);
            uebernehmen(t);
            // The sheet is cancelled after the Yes, so the changes checked below came from the
            // button and not from the transfer.
            sheet.SendMessage(WM_COMMAND, IDCANCEL);
        },
        0, 0, true, &liste);
    for (unsigned b = 0; b < 2; ++b) {
        const TTemperatur& t = liste[b]->Temperaturen;
        EXPECT_EQ(t.TInnenWinter, 22);
        EXPECT_EQ(t.TAussenWinter, -15);
        EXPECT_EQ(t.TInnenSommer, 24);
        EXPECT_EQ(t.TAussenSommer, 16);
        EXPECT_EQ(t.TOberflaecheHell, 30);
        EXPECT_EQ(t.TOberflaecheDunkel, 70);
        // This value has no edit on the page and comes from the default-constructed set.
        EXPECT_EQ(t.TReserve, 12);
        for (unsigned s = 0; s < 2; ++s) {
            // The expected profile is computed on a copy of the section with the stored
            // temperatures and the component type's own resistances. The same inputs give the same
            // number, so an exact comparison is in place.
            TEinfachBauteil erwartet(*liste[b]->Bereiche[s]);
            erwartet.TemperaturVerlauf(t, liste[b]->Rsi, liste[b]->Rse, liste[b]->Umkehrdach);
            EXPECT_EQ(innenflaeche(b, s), erwartet.Schichten[0].Temperaturverlauf[0]);
        }
    }
    // Makes sure that the new temperatures move the profile at all; otherwise the comparisons
    // above could pass without any recomputation.
    EXPECT_NE(innenflaeche(1, 1), vorher);
    EXPECT_STREQ(R.Temperatur.WinterInnen, "20"); // the page's record is not touched
}

// Sends the help command to the sheet, not to a page: the context must follow from the tab
// selected at that moment.
TEST_F(KlimaSheet, HelpOpensTheContextOfTheSelectedPage)
{
    std::vector<unsigned long> kontexte;
    // Replaces the process-wide help call by a recorder, so no help viewer starts. The former
    // function is kept to be put back.
    const THilfeAufruf vorher = SetHilfeAufruf([&](const std::string& datei, UINT befehl, unsigned long kontext) {
        EXPECT_EQ(datei, "hilfe.hlp");
        EXPECT_EQ(befehl, HELP_CONTEXT);
        kontexte.push_back(kontext);
        return true;
    });
    Ausfuehren([](TPropertyDialog& sheet, TPropertyPage&, TPropertyPage&, TPropertyPage&) {
        for (int i = 0; i < 3; ++i) {
            sheet.SelectTab(i);
            sheet.SendMessage(WM_COMMAND, IDHELP);
        }
        sheet.SendMessage(WM_COMMAND, IDCANCEL);
    });
    // Put back before the test ends, because the recorder refers to the local kontexte.
    SetHilfeAufruf(vorher);
    // One entry for each tab; the proof and climate pages share context 1105.
    EXPECT_EQ(kontexte, (std::vector<unsigned long>{1105, 1105, 1165}));
}

// Writes one picture per page and checks that the writing succeeds; the pictures are not compared
// with anything here.
TEST_F(KlimaSheet, ThePicturesOfTheThreePages)
{
    Ausfuehren([](TPropertyDialog& sheet, TPropertyPage&, TPropertyPage& k, TPropertyPage&) {
        sheet.ShowWindow(SW_SHOW);
        const char* namen[3] = {"klima_nachweis.png", "klima_bedingungen.png", "klima_temperatur.png"};
        for (int i = 0; i < 3; ++i) {
            sheet.SelectTab(i);
            // The climate page is drawn with the standard values and therefore with its surface
            // edit enabled.
            if (i == 1) dynamic_cast<TButton*>(k.ChildWithId(IDC_DIN_STANDARD))->Click();
            // Lets outstanding paint and layout events run after the change of tab, before the
            // picture is taken.
            ProcessPendingEvents();
            EXPECT_TRUE(RenderToPng(sheet, BildDatei(namen[i])));
        }
        sheet.SendMessage(WM_COMMAND, IDCANCEL);
    });
}

// Without the fixture, this test sets up the application, the handler and the record itself. It
// runs the dialog twice on one record, first closing it with OK and then with Cancel.
TEST(Tauwasser, TheAmountComesBackAsItCameTheVerdictAndCommentAsChosenAndHelpHasItsContext)
{
    DiagrammTestApp();
    TTauwasserStruct satz{};
    Text(satz.Tauwassermenge, "0.734");
    satz.Unbedenklich = 1;
    std::vector<unsigned long> kontexte;
    const THilfeAufruf vorher = SetHilfeAufruf([&](const std::string&, UINT, unsigned long kontext) {
        kontexte.push_back(kontext);
        return true;
    });
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        EXPECT_EQ(w.GetCaption(), "Erhebliche Tauwassermenge");
        auto* menge = dynamic_cast<TEdit*>(w.ChildWithId(IDC_TAUWASSERMENGE));
        // Ends the step if the edit is missing, since menge is dereferenced below.
        ASSERT_TRUE(menge);
        EXPECT_EQ(w.GetDlgItemText(IDC_TAUWASSERMENGE), "0.734");
        // The read-only state comes from the dialog template, as the dialog's constructor does not
        // set it; it is asked of the Qt widget beneath the edit.
        EXPECT_TRUE(qobject_cast<QLineEdit*>(menge->GetWidget())->isReadOnly());
        for (int id : {IDOK, IDCANCEL, IDHELP}) EXPECT_TRUE(dynamic_cast<TGlyphButton*>(w.ChildWithId(id))->HasGlyph());
        // The preset verdict is cleared and no other chosen, so all three fields have to come back
        // as 0: the dialog adds no verdict of its own.
        dynamic_cast<TCheckBox*>(w.ChildWithId(IDC_UNBEDENKLICH))->Uncheck();
        w.SetDlgItemText(IDC_TAUWASSER_KOMMENTAR, "Holzfeuchte unkritisch");
        // Goes through the response table to HandleButtonHelp, and the recorder notes the context.
        dynamic_cast<TButton*>(w.ChildWithId(IDHELP))->Click();
        w.ShowWindow(SW_SHOW);
        ProcessPendingEvents();
        EXPECT_TRUE(RenderToPng(w, BildDatei("tauwasser.png")));
        w.SendMessage(WM_COMMAND, IDOK);
    });
    // The dialog works on satz directly, so the results can be read from it after Execute.
    TTauwasserDialog dialog(nullptr, IDD_TAUWASSER, &DewpointModul(), "hilfe.hlp", satz);
    EXPECT_EQ(dialog.Execute(), IDOK);
    // Ends the recording before the second dialog is run.
    SetHilfeAufruf(vorher);
    EXPECT_STREQ(satz.Tauwassermenge, "0.734");
    EXPECT_EQ(satz.NichtGeprueft, 0);
    EXPECT_EQ(satz.Unbedenklich, 0);
    EXPECT_EQ(satz.Bedenklich, 0);
    EXPECT_STREQ(satz.Kommentar, "Holzfeuchte unkritisch");
    EXPECT_EQ(kontexte, std::vector<unsigned long>{1157});

    // Cancel leaves the record.
    const TTauwasserStruct alt = satz;
    // The same handler gets a second step for the next dialog. It changes a verdict and the
    // comment, so a transfer on Cancel would alter the bytes compared below.
    h.Dialog([](TWindow& w) {
        dynamic_cast<TCheckBox*>(w.ChildWithId(IDC_BEDENKLICH))->Check();
        w.SetDlgItemText(IDC_TAUWASSER_KOMMENTAR, "verworfen");
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    TTauwasserDialog abbruch(nullptr, IDD_TAUWASSER, &DewpointModul(), "hilfe.hlp", satz);
    EXPECT_EQ(abbruch.Execute(), IDCANCEL);
    EXPECT_EQ(std::memcmp(&satz, &alt, sizeof satz), 0);
}

} // namespace
