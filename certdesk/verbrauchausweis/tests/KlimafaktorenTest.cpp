/*
 * Checks how a postcode or weather station, together with a start date, leads to a climate factor,
 * first through the plain lookup functions and then through the dialogs and the certificate form
 * that use them. The lookups read small section files that TDatenordner writes to a temporary
 * folder, so the expected factors trace back to its constructor. Dialog tests queue handlers and
 * message box answers in a TModalHandler before the modal call, which then uses them up in order;
 * a handler has to close its window or the call does not return. Form tests start from a record
 * built by Satz and read the results back from it.
 */
#include "certdesk/verbrauchausweis/Klimafaktoren.h"
#include "certdesk/verbrauchausweis/TFormBereinigung.h"
#include "certdesk/verbrauchausweis/TFormVerbrauchausweis.h"
#include "certdesk/verbrauchausweis/TFormWitterungDialog.h"
#include "certdesk/verbrauchausweis/TFormWitterungPLZDialog.h"

#include "certdesk/start/Certdesk.h"

#include "owl/BandedTableView.h"
#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"

#include "support/Tippen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Qt allows one application object per process, so the first caller creates it and later callers
// get the same one. It has to exist before a test creates a widget.
TApplication& App()
{
    static TApplication* app = new TApplication("certdesk_klimafaktoren_tests", "keine");
    return *app;
}

// A data folder with the climate files the tests read (Windows-1252 bytes, CRLF as written on
// the desktop the files come from).
class TDatenordner {
public:
    TDatenordner()
    {
        // The section 2006-01 mixes usable and unusable values so that a single start date reaches
        // them all: an empty one, 0.3 and 2.5 outside the range, a word, a number with trailing
        // text and one of 132 characters. Two keys spell their umlaut differently, one as a single
        // Windows-1252 byte, the other as two UTF-8 bytes.
        Schreiben("Wetterstationen.qvr", "[Zeitraum]\r\nErster=01.01.2005 - 31.12.2005\r\nLetzter=01.05.2006 - 30.04.2007\r\n"
                                         "[2005-01]\r\nAachen=1.02\r\n"
                                         "[2005-12]\r\nStraubing=1.12\r\nBerlin=0.95\r\n"
                                         "[2006-01]\r\nStraubing=0.98\r\nBerlin=1,07\r\nHof=\r\n"
                                         "Bremen=0.3\r\nDresden=2.5\r\nErfurt=abc\r\nKempten=1.1x\r\n"
                                         "M\xFCnchen-Flughafen=1.04\r\nN\xC3\xBCrnberg=1.06\r\n"
                                         "Leipzig=1." + std::string(130, '0') + "\r\n");
        // The postcode files end their lines with a bare line feed, unlike the station file, so
        // both line endings get read.
        Schreiben("KlimafaktorenNachPLZ_Zeitraum.QVR", "[Zeitraum]\nErster=Januar 2005\nLetzter=Dezember 2006\n");
        // Postcode factors are split into one file per year with a section per month. 01067 has a
        // different value in each section, so an expected factor shows which file and section it
        // came from.
        Schreiben("KlimafaktorenNachPLZ_2005.QVR", "[2005-12]\n01067=1.15\n10115=0.91\n");
        Schreiben("KlimafaktorenNachPLZ_2006.QVR", "[2006-01]\n01067=1.09\n10115=1.01\n[2006-03]\n01067=1.21\n");
    }
    // Ends in a slash because file names are appended to it directly, here and in the tests.
    std::string Pfad() const { return Ordner.path().toStdString() + "/"; }
    void Schreiben(const std::string& name, const std::string& inhalt) const
    {
        // Binary mode keeps the line ends and bytes exactly as given on every platform. The stream
        // is a temporary, so the file is closed at the end of the statement and complete before
        // anything reads it.
        std::ofstream(Pfad() + name, std::ios::binary) << inhalt;
    }

private:
    // Removes the folder and its files when the object goes, so a TDatenordner has to outlive the
    // dialogs and forms that read from it.
    QTemporaryDir Ordner;
};

// Sends mouse events to the widget instead of calling a handler, so the wiring of the button is
// tested as well.
void Klick(TButton* b) { QTest::mouseClick(b->GetWidget(), Qt::LeftButton); }

// Asks for the widget's own hidden state, not for isVisible, which would also be false for a label
// on a tab page that is not in front. A window without a widget counts as not visible.
bool Sichtbar(TWindow* w) { return w->GetWidget() && !w->GetWidget()->isHidden(); }
// What the edit shows on screen (its caption hands on a point).
std::string Gezeigt(TEdit& e) { return static_cast<QLineEdit*>(e.GetWidget())->text().toStdString(); }

} // namespace

TEST(Klimafaktoren, PostcodesBelongToTheirStations)
{
    App();
    ASSERT_EQ(WetterstationName(0), "Aachen");
    // Station names are Windows-1252 bytes, so the umlaut is the single byte FC.
    EXPECT_EQ(WetterstationName(25), "M\xFCnchen-Flughafen");
    EXPECT_EQ(WetterstationName(38), "W\xFCrzburg");
    EXPECT_EQ(WetterstationName(39), "");
    EXPECT_EQ(WetterstationName(-1), "");
    // The rows sit on the edges of ranges and in gaps: 01000 has no station and 01001 has one, and
    // 23769 is a single postcode with its own station between two of Schwerin. The text must be
    // exactly five digits, so a trailing space or a letter finds nothing. One literal is cut in
    // two because the c after FC is a hex digit and would be read as part of the escape.
    const struct {
        const char* PLZ;
        const char* Station;
    } faelle[] = {
        {"", "nicht vergeben"},          {"00000", "nicht vergeben"},   {"01000", "nicht vergeben"},
        {"01001", "Dresden"},            {"01067", "Dresden"},          {"05500", "nicht vergeben"},
        {"11000", "nicht vergeben"},     {"43999", "nicht vergeben"},   {"62000", "nicht vergeben"},
        {"23768", "Schwerin"},           {"23769", "Westermakelsdorf"}, {"23770", "Schwerin"},
        {"77736", "Stuttgart"},          {"77783", "Stuttgart"},        {"77784", "Stuttgart"},
        {"84000", "Straubing"},          {"25845", "List auf Sylt"},    {"76835", "Saarbr\xFC" "cken/Ensheim"},
        {"99999", "Erfurt"},             {"99999 ", "nicht vergeben"},  {"A1234", "nicht vergeben"},
    };
    for (const auto& f : faelle) EXPECT_EQ(WetterstationAusPLZ(f.PLZ), f.Station) << f.PLZ;
    // The index is the position in the list of names, the same number the station dialog's combo
    // box uses. The search respects case, and -1 means not found.
    EXPECT_EQ(WetterstationIndex("Stuttgart"), 35);
    EXPECT_EQ(WetterstationIndex("Straubing"), 34);
    EXPECT_EQ(WetterstationIndex("stuttgart"), -1);
    EXPECT_EQ(WetterstationIndex("nicht vergeben"), -1);
    // Every station of the list is found by its own name.
    for (int i = 0; i < Wetterstationen; ++i) EXPECT_EQ(WetterstationIndex(WetterstationName(i)), i);
}

TEST(Klimafaktoren, APeriodStartingAfterTheFifteenthCountsFromTheNextMonth)
{
    // The shift can carry into the next year: 16.12.2005 belongs to 2006-01. The month is padded
    // to two digits but the year is not, hence 999-01.
    const struct {
        TDatum Beginn;
        const char* Abschnitt;
    } faelle[] = {
        {{2005, 1, 1}, "2005-01"}, {{2005, 12, 15}, "2005-12"}, {{2005, 12, 16}, "2006-01"},
        {{2006, 3, 1}, "2006-03"}, {{2006, 9, 30}, "2006-10"},  {{999, 1, 1}, "999-01"},
    };
    for (const auto& f : faelle) EXPECT_EQ(KlimaAbschnitt(f.Beginn), f.Abschnitt) << f.Abschnitt;
}

TEST(Klimafaktoren, AFactorIsANumberACertificateCanUse)
{
    // Both bounds, 0.5 and 2, are allowed, a point and a comma both separate decimals, and
    // surrounding spaces are ignored. Zero can stand for "none" in this table because it lies
    // outside the range and so is never a valid result.
    const struct {
        const char* Text;
        double Wert; // 0: none
    } faelle[] = {
        {"1.05", 1.05}, {"1,05", 1.05}, {" 1.1 ", 1.1}, {"0.5", 0.5}, {"2", 2.0},  {"2.01", 0},
        {"0.49", 0},    {"", 0},        {"1,05x", 0},   {"abc", 0},   {"1.0.5", 0}, {"-1", 0},
    };
    for (const auto& f : faelle) {
        const std::optional<double> z = KlimafaktorLesen(f.Text);
        EXPECT_EQ(z.has_value(), f.Wert != 0) << f.Text;
        // The check above does not stop the test when it fails, so an empty optional must be ruled
        // out before it is dereferenced.
        if (z && f.Wert != 0) {
            EXPECT_DOUBLE_EQ(*z, f.Wert) << f.Text;
        }
    }
}

TEST(Klimafaktoren, TheStationFileGivesUsableFactorsAsTheyStand)
{
    App();
    const TDatenordner ordner;
    const std::string p = ordner.Pfad();
    // Station is the index in the list of names. In the second row 16.12.2005 leads to section
    // 2006-01 and index 34 to the key Straubing, which gives 0.98. The result is the file's text,
    // not a number, and an unusable value gives an empty text just as a missing one does.
    const struct {
        TDatum Beginn;
        int Station;
        const char* Text;
    } faelle[] = {
        {{2005, 12, 15}, 34, "1.12"},  // section 2005-12
        {{2005, 12, 16}, 34, "0.98"},  // section 2006-01
        {{2005, 1, 1}, 0, "1.02"},
        {{2006, 1, 1}, 3, "1,07"},     // a comma is a factor too; the text stays as it is
        {{2006, 1, 1}, 25, "1.04"},    // Windows-1252 key
        {{2006, 1, 1}, 27, "1.06"},    // the key spelled in UTF-8
        {{2006, 1, 1}, 15, ""},        // empty value
        {{2006, 1, 1}, 4, ""},         // 0.3: outside the factors a certificate takes
        {{2006, 1, 1}, 5, ""},         // 2.5
        {{2006, 1, 1}, 8, ""},         // no number
        {{2006, 1, 1}, 18, ""},        // trailing text
        {{2006, 1, 1}, 20, ""},        // longer than a value may be: it would be read cut
        {{2006, 1, 1}, 35, ""},        // no key
        {{2007, 1, 1}, 34, ""},        // no section
        {{2006, 1, 1}, 39, ""},        // no station
        {{2006, 1, 1}, -1, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(KlimafaktorWetterstation(p, f.Beginn, static_cast<std::int16_t>(f.Station)), f.Text) << f.Station;
    // A folder that does not exist gives an empty text, not an error.
    EXPECT_EQ(KlimafaktorWetterstation(p + "fehlt/", {2005, 12, 15}, 34), "");
    // The flag selects the source of the period text: true reads the station file, false the
    // separate period file of the postcode factors.
    EXPECT_EQ(KlimaZeitraum(p, true, "Erster"), "01.01.2005 - 31.12.2005");
    EXPECT_EQ(KlimaZeitraum(p, true, "Letzter"), "01.05.2006 - 30.04.2007");
    EXPECT_EQ(KlimaZeitraum(p, false, "Letzter"), "Dezember 2006");
    EXPECT_EQ(KlimaZeitraum(p + "fehlt/", false, "Erster"), "");
}

TEST(Klimafaktoren, ThePostcodeFileIsTheOneOfTheSectionsYear)
{
    const TDatenordner ordner;
    const std::string p = ordner.Pfad();
    EXPECT_EQ(KlimafaktorPLZ(p, {2006, 3, 1}, "01067"), "1.21");
    // The year of the file follows the shifted month, not the start date: 20.12.2005 becomes
    // 2006-01, so the file of 2006 is opened and gives 1.09.
    EXPECT_EQ(KlimafaktorPLZ(p, {2005, 12, 20}, "01067"), "1.09") << "2006-01 of the file of 2006";
    EXPECT_EQ(KlimafaktorPLZ(p, {2005, 12, 15}, "01067"), "1.15") << "2005-12 of the file of 2005";
    EXPECT_EQ(KlimafaktorPLZ(p, {2006, 1, 1}, "1067"), "") << "the key keeps its leading zero";
    // The postcode has a factor in 2006-01 but none in 2006-03, and no other month is used in its
    // place.
    EXPECT_EQ(KlimafaktorPLZ(p, {2006, 3, 1}, "10115"), "");
    EXPECT_EQ(KlimafaktorPLZ(p, {2007, 1, 1}, "10115"), "") << "no file of 2007";
    EXPECT_EQ(KlimafaktorPLZ(p, {2006, 1, 1}, ""), "");
}

TEST(Klimafaktoren, TheStationDialogFindsTheStationAndTakesOnlyAUsableFactor)
{
    App();
    const TDatenordner ordner;
    TFormWitterungDialog d(nullptr);
    // The window is created ahead of ShowModal so that its controls exist and can be filled first.
    ASSERT_TRUE(d.Create());
    d.Datenverzeichnis = ordner.Pfad();
    d.cxMaskEditPLZ->SetCaption("05500");
    ASSERT_TRUE(d.cxDateEdit1->SetDate(2005, 12, 16));
    // Runs the handler for a changed start date. The end follows from it as one year less a day,
    // so 16.12.2005 gives 15.12.2006.
    d.cxDateEdit1PropertiesChange();
    d.EditKlimafaktor->SetCaption("1.00");
    TModalHandler h;
    // This only queues the handler; it runs inside ShowModal further down. A failing ASSERT in it
    // leaves just the lambda, not the test.
    h.Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormWitterungDialog&>(w);
        f.GetWidget()->activateWindow();
        ASSERT_EQ(f.CBWetterstation->GetCount(), 39);
        EXPECT_EQ(f.CBWetterstation->GetString(37), "Westermakelsdorf");
        EXPECT_EQ(f.cxDateEdit2->GetDateText(), "15.12.2006");
        EXPECT_FALSE(f.cxDateEdit2->IsWindowEnabled());
        EXPECT_FALSE(Sichtbar(f.LabelWetterstation));
        EXPECT_FALSE(Sichtbar(f.LabelKlimafaktor));
        // A postcode of no station: no station, no factor, both notices.
        Klick(f.BitBtnWetterstation);
        EXPECT_EQ(f.CBWetterstation->GetSelIndex(), -1);
        EXPECT_EQ(f.EditKlimafaktor->GetCaption(), "");
        EXPECT_TRUE(Sichtbar(f.LabelWetterstation));
        EXPECT_TRUE(Sichtbar(f.LabelKlimafaktor));
        EXPECT_TRUE(RenderToPng(f, "certdesk_witterungdialog_ohne.png"));
        Tippen(*f.cxMaskEditPLZ, "84000");
        Klick(f.BitBtnWetterstation);
        // 84000 belongs to Straubing, index 34, and the start of 16.12.2005 selects section
        // 2006-01, where its factor is 0.98.
        EXPECT_EQ(f.CBWetterstation->GetSelIndex(), 34);
        EXPECT_EQ(f.EditKlimafaktor->GetCaption(), "0.98");
        EXPECT_EQ(Gezeigt(*f.EditKlimafaktor), "0,98"); // the file's point shown as the settings' comma
        EXPECT_FALSE(Sichtbar(f.LabelWetterstation));
        EXPECT_FALSE(Sichtbar(f.LabelKlimafaktor));
        // Another station or start looks nothing up until asked.
        static_cast<QComboBox*>(f.CBWetterstation->GetWidget())->setCurrentIndex(3);
        // Lets any queued reaction to the new selection run first, so that the unchanged factor
        // below means something.
        ProcessPendingEvents();
        EXPECT_EQ(f.EditKlimafaktor->GetCaption(), "0.98");
        Klick(f.BitBtnKlimafaktor);
        EXPECT_EQ(Gezeigt(*f.EditKlimafaktor), "1,07");
        EXPECT_TRUE(RenderToPng(f, "certdesk_witterungdialog.png"));
        // Neither a text that is no number nor one beyond the factors closes the dialog.
        for (const char* falsch : {"x", "3", ""}) {
            Tippen(*f.EditKlimafaktor, falsch);
            Klick(f.BitBtnFertig);
            EXPECT_TRUE(f.GetWidget()->isVisible()) << falsch;
        }
        Tippen(*f.EditKlimafaktor, "1,05");
        EXPECT_EQ(Gezeigt(*f.EditKlimafaktor), "1,05");
        Klick(f.BitBtnFertig);
    });
    for (int i = 0; i < 3; ++i) h.MessageBoxAnswer(IDOK);
    EXPECT_EQ(d.ShowModal(), 1);
    EXPECT_EQ(d.Uebernommen, "1.05"); // handed on with a point, as every number edit of the forms
    // The dialog itself is recorded first, followed by the three message boxes in the order of the
    // wrong entries.
    ASSERT_EQ(h.Shown().size(), 4u);
    EXPECT_EQ(h.Shown()[0].Caption, "Witterungsbereinigung - Klimafaktor");
    EXPECT_EQ(h.Shown()[1].Text.rfind("Eingabe-Format:", 0), 0u);
    EXPECT_EQ(h.Shown()[2].Text, "Bitte geben Sie eine Zahl von 0,5 bis 2 ein.");
}

TEST(Klimafaktoren, ThePostcodeDialogLooksUpThePostcodeTypedIntoIt)
{
    App();
    const TDatenordner ordner;
    unsigned long kontext = 0;
    // Replaces the help call with one that records the context number, and keeps the previous one
    // to put back at the end. The lambda refers to a local variable, so it must not stay installed
    // after this test.
    const THilfeAufruf vorher = SetHilfeAufruf([&](const std::string&, UINT, unsigned long k) {
        kontext = k;
        return true;
    });
    HilfeDateiPfad = "hilfe.html";
    TFormWitterungPLZDialog d(nullptr);
    ASSERT_TRUE(d.Create());
    d.Datenverzeichnis = ordner.Pfad();
    d.cxMaskEditPLZ->SetCaption("10115");
    ASSERT_TRUE(d.cxDateEdit1->SetDate(2005, 12, 20));
    d.cxDateEdit1PropertiesChange();
    d.EditKlimafaktor->SetCaption("1.00");
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormWitterungPLZDialog&>(w);
        EXPECT_EQ(f.cxDateEdit2->GetDateText(), "19.12.2006");
        EXPECT_FALSE(Sichtbar(f.LabelKlimafaktor));
        Klick(f.BitBtnKlimafaktor);
        // The start of 20.12.2005 counts as 2006-01, so 10115 gives 1.01 from the file of 2006 and
        // not 0.91 from that of 2005.
        EXPECT_EQ(f.EditKlimafaktor->GetCaption(), "1.01");
        Tippen(*f.cxMaskEditPLZ, "01067");
        EXPECT_EQ(f.EditKlimafaktor->GetCaption(), "1.01") << "a new postcode looks nothing up";
        Klick(f.BitBtnKlimafaktor);
        EXPECT_EQ(f.EditKlimafaktor->GetCaption(), "1.09");
        EXPECT_EQ(Gezeigt(*f.EditKlimafaktor), "1,09");
        Tippen(*f.cxMaskEditPLZ, "99999");
        Klick(f.BitBtnKlimafaktor);
        // A failed lookup clears the field instead of leaving the factor of the previous postcode,
        // 1.09, and shows the notice.
        EXPECT_EQ(f.EditKlimafaktor->GetCaption(), "");
        EXPECT_TRUE(Sichtbar(f.LabelKlimafaktor));
        Klick(f.BitBtnHelp);
        EXPECT_TRUE(RenderToPng(f, "certdesk_witterungplzdialog.png"));
        Klick(f.BitBtnCancel);
    });
    // Closing by Cancel returns 2, while an accepted dialog returns 1.
    EXPECT_EQ(d.ShowModal(), 2);
    SetHilfeAufruf(vorher);
    EXPECT_EQ(kontext, 1610u);
}

TEST(Klimafaktoren, TheCorrectionNoteIsATextClosedByItsCloseBox)
{
    App();
    TFormBereinigung d(nullptr);
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormBereinigung&>(w);
        const std::string text = f.Memo1->GetCaption();
        // rfind with position 0 can match only at the start, so this is a test for a prefix.
        EXPECT_EQ(text.rfind("Im Normalfall ist der Faktor \"Bereinigung\"  = 1.\r\n\r\nNur bei", 0), 0u);
        EXPECT_NE(text.find("Faktor = 1,1 bedeutet, dass der Verbauch um 10% h\xF6her liegt als der gemessene Wert.\r\n"),
                  std::string::npos);
        size_t zeilen = 0;
        // Counts the line ends, moving on by two characters each time to step over the pair just
        // found.
        for (size_t i = text.find("\r\n"); i != std::string::npos; i = text.find("\r\n", i + 2)) ++zeilen;
        EXPECT_EQ(zeilen, 20u);
        EXPECT_TRUE(RenderToPng(f, "certdesk_bereinigung.png"));
        f.CloseWindow(IDCANCEL);
    });
    EXPECT_EQ(d.ShowModal(), 2);
    EXPECT_EQ(h.Shown()[0].Caption, "Info zum Faktor Bereinigung");
}

namespace {

// A residential consumption certificate at a postcode of Straubing with three heating periods:
// one of 2006-01, one of 2005-12 and one of 2007-01, which neither file holds.
std::unique_ptr<TVerbrauchausweisDaten> Satz(const std::string& ordner, int quelle, int perioden = 3)
{
    auto d = std::make_unique<TVerbrauchausweisDaten>();
    std::strcpy(d->Programmverzeichnis, ordner.c_str());
    d->RGEnergieausweis = 2;
    d->RGTyp = 1;
    for (auto& v : d->Ausweisvarianten) v = -1;
    for (auto& z : d->CBSonderzone) z = -1;
    for (int k = 0; k < 4; ++k) d->Verbrauchsauswahl[0][k] = d->Verbrauchsauswahl[1][k] = -1;
    d->DateTimeAusstell[0] = 2008, d->DateTimeAusstell[1] = 3, d->DateTimeAusstell[2] = 15;
    d->DateTimeGueltig[0] = 2018, d->DateTimeGueltig[1] = 3, d->DateTimeGueltig[2] = 14;
    std::strcpy(d->EPLZ, "84000");
    d->Klimafaktorquelle = quelle;
    d->AnzahlPerioden = perioden;
    // Starts of the periods, so perioden may be at most 3. With 0 the loop below fills nothing and
    // the record has no heating period.
    const TDatum von[] = {{2005, 12, 16}, {2005, 12, 1}, {2007, 1, 1}};
    for (int i = 0; i < perioden; ++i) {
        // A period ends on the day before the anniversary of its start, so 1.12.2005 runs to
        // 30.11.2006.
        const TDatum bis = Vortag(Jahrestag(von[i], 1));
        const int16_t teile[] = {int16_t(von[i].Jahr), int16_t(von[i].Monat), int16_t(von[i].Tag),
                                 int16_t(bis.Jahr),    int16_t(bis.Monat),    int16_t(bis.Tag)};
        // The first index is the part of the date and the second the period: 0 to 2 hold year,
        // month and day of the start, 3 to 5 those of the end.
        for (int t = 0; t < 6; ++t) d->Perioden[t][i] = teile[t];
        // Gives 1.3, 1.4 and 1.5, values found in none of the data files, so a factor that was
        // looked up can be told from one left alone.
        d->Klimafaktor[i] = 1.3 + 0.1 * i;
        d->Korrekturfaktor[i] = 1;
    }
    d->AnzahlStromperioden = 1;
    d->Stromperioden[0][0] = 2006, d->Stromperioden[1][0] = 1, d->Stromperioden[2][0] = 1;
    d->Stromperioden[3][0] = 2006, d->Stromperioden[4][0] = 12, d->Stromperioden[5][0] = 31;
    return d;
}

double Klima(TFormVerbrauchausweis& f, int periode)
{
    // Reads the number from the grid, not from the record. The heating periods start at entry 22
    // of the row index, so period 1 is entry 23.
    return f.tbvPeriode->GetNumber(f.Zeilenindex[22 + periode], f.Periode.Klimafaktor);
}

void Seite(TFormVerbrauchausweis& f, const char* name)
{
    f.PageControl1->SetActivePage(f.Control<TTabSheet>(name));
    // Lets the events of the page change run before a test looks at the page or clicks on it.
    ProcessPendingEvents();
}

} // namespace

TEST(Klimafaktoren, AChangeOfMethodReadsTheOtherFilesAndRecomputesTheFactorsWhenAgreed)
{
    App();
    const TDatenordner ordner;
    // Three runs: the recalculation agreed to, refused, and a record without periods, where no
    // question is asked and so no answer is queued.
    const struct {
        int Perioden, Antwort;
    } faelle[] = {{3, IDYES}, {3, IDNO}, {0, 0}};
    for (const auto& fall : faelle) {
        auto d = Satz(ordner.Pfad(), 0, fall.Perioden);
        TModalHandler h;
        h.Dialog([&](TWindow& w) {
            auto& f = dynamic_cast<TFormVerbrauchausweis&>(w);
            EXPECT_EQ(f.Label36->GetCaption(), "Januar 2005");
            EXPECT_EQ(f.Label39->GetCaption(), "Dezember 2006");
            if (fall.Antwort == IDYES) {
                EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauchausweis_start.png"));
            }
            Seite(f, "TabSheetVerbrauch");
            EXPECT_EQ(f.cxCBKlimafaktoren->GetString(0), "Ortsgenaue Klimafaktoren vom Deutschen Wetterdienst verwenden");
            // Changing the selection makes the form ask whether to recalculate, and the answer
            // queued further down is used at that moment.
            static_cast<QComboBox*>(f.cxCBKlimafaktoren->GetWidget())->setCurrentIndex(1);
            ProcessPendingEvents();
            // The period texts are the station file's whatever the answer.
            EXPECT_EQ(f.Label123->GetCaption(), "01.01.2005 - 31.12.2005");
            EXPECT_EQ(f.Label125->GetCaption(), "01.05.2006 - 30.04.2007");
            EXPECT_EQ(f.Label36->GetCaption(), "01.01.2005 - 31.12.2005");
            if (fall.Perioden > 0) {
                // The new values are those of Straubing: 16.12.2005 falls in 2006-01 with 0.98,
                // 1.12.2005 in 2005-12 with 1.12, and 2007-01 has no section, so 1.0 applies. The
                // old ones come from Satz.
                const double neu[] = {0.98, 1.12, 1.0}, alt[] = {1.3, 1.4, 1.5};
                for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(Klima(f, i), fall.Antwort == IDYES ? neu[i] : alt[i]) << i;
            }
            if (fall.Antwort == IDYES) {
                EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauchausweis_klima.png"));
            }
            Klick(f.BitBtnFertig);
        });
        if (fall.Antwort) h.MessageBoxAnswer(fall.Antwort);
        // Only an agreed recalculation finds the period without a factor, so only then is there a
        // second box to answer.
        if (fall.Antwort == IDYES) h.MessageBoxAnswer(IDOK);
        ASSERT_TRUE(StartVerbrauchausweis(d.get(), nullptr, "hilfe.html", 0));
        // The new method is stored whatever the answer; the question decides only about the
        // factors.
        EXPECT_EQ(d->Klimafaktorquelle, 1);
        // The form counts as one entry, the question as the second and the notice of missing
        // factors as the third.
        ASSERT_EQ(h.Shown().size(), fall.Perioden == 0 ? 1u : fall.Antwort == IDYES ? 3u : 2u) << fall.Antwort;
        if (fall.Perioden == 0) continue;
        EXPECT_EQ(h.Shown()[1].Caption, "Klimafaktoren neu berechnen");
        EXPECT_EQ(h.Shown()[1].Type, UINT(MB_YESNO | MB_ICONEXCLAMATION));
        if (fall.Antwort == IDYES) {
            // Told once, of the one period without a factor.
            EXPECT_EQ(h.Shown()[2].Text, "F\xC3\xBCr diese Abrechnungszeitr\xC3\xA4ume sind keine Klimafaktoren hinterlegt. Ihr "
                                         "Klimafaktor ist 1,00; tragen Sie den richtigen Wert in der Spalte \"Klima\" ein:\n\n"
                                         "01.01.2007 - 31.12.2007");
            EXPECT_EQ(h.Shown()[2].Caption, "Klimafaktoren fehlen");
            EXPECT_DOUBLE_EQ(d->Klimafaktor[0], 0.98);
            EXPECT_DOUBLE_EQ(d->Klimafaktor[2], 1.0);
        } else
            EXPECT_DOUBLE_EQ(d->Klimafaktor[0], 1.3);
    }
}

TEST(Klimafaktoren, AFactorButtonOpensTheMethodsDialogOnThePeriod)
{
    App();
    const TDatenordner ordner;
    for (const int quelle : {1, 0}) {
        auto d = Satz(ordner.Pfad(), quelle);
        TModalHandler h;
        // Handlers are used in the order they are queued: the form, the accepted factor dialog,
        // the cancelled one, then two correction notes. The clicks in this handler must keep that
        // order, since each opens the next dialog and comes back only once it is closed.
        h.Dialog([&](TWindow& w) {
            auto& f = dynamic_cast<TFormVerbrauchausweis&>(w);
            Seite(f, "TabSheetVerbrauch");
            const int spalte = f.Periode.Klimafaktor;
            ASSERT_EQ(f.tbvPeriode->Column(spalte).Buttons.size(), 1u);
            f.tbvPeriode->ClickButton(f.Zeilenindex[22], spalte, 0);     // accepted with a comma
            f.tbvPeriode->ClickButton(f.Zeilenindex[22 + 1], spalte, 0); // cancelled
            f.tbvPeriode->ClickButton(f.Zeilenindex[22], f.Periode.Bereinigung, 0);
            f.tbvStrom->ClickButton(0, f.Strom.Bereinigung, 0);
            EXPECT_DOUBLE_EQ(Klima(f, 0), 1.05);
            EXPECT_DOUBLE_EQ(Klima(f, 1), 1.4);
            Klick(f.BitBtnFertig);
        });
        h.Dialog([&](TWindow& w) {
            // Both factor dialogs share this base class, so one handler serves either method. The
            // cast to a reference throws if a different window opens.
            auto& k = dynamic_cast<TFormKlimafaktorDialog&>(w);
            EXPECT_EQ(k.cxMaskEditPLZ->GetCaption(), "84000");
            EXPECT_EQ(k.cxDateEdit1->GetDateText(), "16.12.2005");
            EXPECT_EQ(k.cxDateEdit2->GetDateText(), "15.12.2006");
            EXPECT_EQ(k.Datenverzeichnis, ordner.Pfad());
            if (quelle == 1) {
                // The station file's text, not the grid's "1.30".
                EXPECT_EQ(dynamic_cast<TFormWitterungDialog&>(k).CBWetterstation->GetSelIndex(), 34);
                EXPECT_EQ(k.EditKlimafaktor->GetCaption(), "0.98");
            } else
                EXPECT_EQ(k.EditKlimafaktor->GetCaption(), "1.30") << "no postcode file holds 84000";
            EXPECT_FALSE(Sichtbar(k.LabelKlimafaktor));
            Tippen(*k.EditKlimafaktor, "1,05");
            Klick(k.BitBtnFertig);
        });
        h.Dialog([&](TWindow& w) {
            auto& k = dynamic_cast<TFormKlimafaktorDialog&>(w);
            // The second period starts on 1.12.2005, for which the station file holds 1.12. With
            // the postcode method nothing is found for 84000 and the grid's 1.4 is offered with
            // two decimals.
            EXPECT_EQ(k.EditKlimafaktor->GetCaption(), quelle == 1 ? "1.12" : "1.40");
            // A usable factor that is then cancelled, so the form must still hold 1.4 for this
            // period afterwards.
            Tippen(*k.EditKlimafaktor, "1.2");
            Klick(k.BitBtnCancel);
        });
        // One note for the correction column of the heating periods and one for that of the
        // electricity periods.
        for (int i = 0; i < 2; ++i)
            h.Dialog([&](TWindow& w) {
                EXPECT_NE(dynamic_cast<TFormBereinigung*>(&w), nullptr);
                w.CloseWindow(IDCANCEL);
            });
        ASSERT_TRUE(StartVerbrauchausweis(d.get(), nullptr, "hilfe.html", 0));
        // Nothing left in the queue proves that each of the four button clicks opened its dialog.
        EXPECT_EQ(h.Pending(), 0u);
        EXPECT_DOUBLE_EQ(d->Klimafaktor[0], 1.05);
        EXPECT_DOUBLE_EQ(d->Klimafaktor[1], 1.4);
    }
}

namespace {

// A data folder without factor files: the note names no periods (no `" " bis " "`) and says
// that none are stored, above the grid; the start page says so too.
TEST(Klimafaktoren, WithoutFactorFilesTheNoteSaysNoneAreStored)
{
    App();
    // The folder exists but is empty, so it is the files that are missing, not the path.
    QTemporaryDir leer;
    auto d = Satz(leer.path().toStdString() + "/", 0, 0);
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormVerbrauchausweis&>(w);
        Seite(f, "TabSheetVerbrauch");
        // The casts give the list a single element type, which the loop needs to deduce it.
        for (TWindow* l : {static_cast<TWindow*>(f.Label123), static_cast<TWindow*>(f.Label125)})
            EXPECT_FALSE(Sichtbar(l));
        // These texts are reached by their control id, through the window itself.
        EXPECT_EQ(w.GetDlgItemText(7442),
                  "- Zur Witterungsbereinigung sind keine Klimafaktoren hinterlegt; ohne Klimafaktor gilt 1,00.");
        EXPECT_FALSE(Sichtbar(w.ChildWithId(7446)));
        // The note stands above the grid's head, not under it.
        const QWidget* hinweis = w.ChildWithId(7442)->GetWidget();
        const QWidget* raster = f.tbvPeriode->GetWidget();
        // Both positions are converted to the form's coordinates, as the two widgets may have
        // different parents. The lower edge of the note may touch the top of the grid but not pass
        // it.
        EXPECT_LE(hinweis->mapTo(w.GetWidget(), QPoint(0, hinweis->height())).y(), raster->mapTo(w.GetWidget(), QPoint(0, 0)).y());
        // The start page names no periods over an empty line and gives no advice on them.
        Seite(f, "TabSheetStart");
        EXPECT_EQ(w.GetDlgItemText(7448), "Zur Witterungsbereinigung des Energieverbrauchs sind keine Klimafaktoren hinterlegt; "
                                          "ohne Klimafaktor gilt 1,00.");
        EXPECT_FALSE(Sichtbar(w.ChildWithId(7449)));
        EXPECT_FALSE(Sichtbar(f.Label36));
        Klick(f.BitBtnFertig);
    });
    ASSERT_TRUE(StartVerbrauchausweis(d.get(), nullptr, "hilfe.html", 0));
}

} // namespace
