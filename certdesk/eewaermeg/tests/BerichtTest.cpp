/*
 * Prints the declaration from prepared records on the real form and checks what ends up on the
 * pages. Drucken opens the form through StartEEWaermeG, builds the document and passes form and
 * result to the test's lambda while the form still exists, then leaves it with Cancel and No.
 * Protokoll turns a page into a text log, which the tests search for strings with coordinates or,
 * through Vergleichen, hold against a stored log. The tests of the buttons and of the refused date
 * drive the form themselves. Several tests also leave pictures or a PDF in the working directory
 * for looking at.
 */
#include "EEWaermeGHilfen.h"

#include "certdesk/eewaermeg/EEWaermeGTexte.h"

#include "gdi/RecordingBackend.h"
#include "report/TBerichtDokument.h"
#include "support/Layoutpruefung.h"
#include "win/Codepage1252.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace eewtest;

namespace {

// One line per primitive of the page: its kind, its place [0.1 mm], a text's UTF-8.
std::string Protokoll(const TBerichtDokument& dokument, int seite)
{
    // The sheet is 2100 by 2970 units, A4 in tenths of a millimetre, so the logged coordinates are
    // places on the paper: "Text 220 555" stands 22 mm from the left edge and 55.5 mm from the
    // top.
    TRecordingDC dc(TSize(2100, 2970));
    dokument.SeiteZeichnen(dc, seite, TRect(0, 0, 2100, 2970));
    std::ostringstream aus;
    for (const gdi::TRecord& r : dc.Records()) {
        const auto& p = r.Prim;
        switch (p.Kind) {
        case gdi::TKind::Text: aus << "Text " << p.Text.Reference.x << " " << p.Text.Reference.y << " \"" << p.Text.Utf8 << "\"\n"; break;
        // A line needs its start and its end point; at() throws if a record holds fewer, so an
        // incomplete line stops the test instead of logging stray memory.
        case gdi::TKind::LineTo:
            aus << "Linie " << p.Points.at(0).x << " " << p.Points.at(0).y << " " << p.Points.at(1).x << " " << p.Points.at(1).y << "\n";
            break;
        case gdi::TKind::Rectangle: aus << "Rahmen " << p.Rect.left << " " << p.Rect.top << " " << p.Rect.right << " " << p.Rect.bottom << "\n"; break;
        case gdi::TKind::FillRect: aus << "Flaeche " << p.Rect.left << " " << p.Rect.top << " " << p.Rect.right << " " << p.Rect.bottom << "\n"; break;
        case gdi::TKind::StretchDIBits: aus << "Bild " << p.DestDevice.left << " " << p.DestDevice.top << "\n"; break;
        // A kind without its own case is logged by its number alone, so a primitive that newly
        // appears on a page still changes the log and shows up in the comparison.
        default: aus << "Form " << static_cast<int>(p.Kind) << "\n"; break;
        }
    }
    return aus.str();
}

// The reviewed log of a page (daten/<name>.log); EEWAERMEG_LOGS_SCHREIBEN=1 writes it anew.
void Vergleichen(const std::string& log, const std::string& name)
{
    const std::string pfad = std::string(TEST_SOURCE_DIR) + "/daten/" + name + ".log";
    // Writing comes before reading, so a run with the variable set compares the log with itself
    // and passes. The unnamed stream is destroyed at the end of the statement, which flushes the
    // file before it is opened again below.
    if (std::getenv("EEWAERMEG_LOGS_SCHREIBEN")) std::ofstream(pfad) << log;
    std::ifstream ein(pfad);
    std::stringstream erwartet;
    // A log file that cannot be opened leaves the expected text empty, so a missing file fails the
    // comparison for a page that has content.
    erwartet << ein.rdbuf();
    EXPECT_EQ(log, erwartet.str()) << name;
}

// A plain substring search. A search text beginning with a blank and a y value, such as " 555
// \"100,0 %\"", fixes the row and leaves x open; one enclosed in quotes must be the whole text of
// one primitive.
bool Enthaelt(const std::string& log, const std::string& text) { return log.find(text) != std::string::npos; }

// Builds the printout of the record on the real form and hands it to `pruefen`; the form is
// closed without taking anything over.
void Drucken(TEEWaermeGDaten& d, const std::function<void(TFormEEWaermeG&, bool erstellt)>& pruefen,
             TModalHandler& h)
{
    // The callback is queued first and runs once StartEEWaermeG has the form open. The document
    // belongs to the form (VPEngine1), so a test has to examine it inside `pruefen`; after the
    // return below it is gone.
    h.Dialog([&](TWindow& w) {
        TFormEEWaermeG& f = Form(w);
        pruefen(f, f.EEWaermeGBerichtErstellen());
        // A failed ASSERT inside `pruefen` leaves just that lambda, so this line still runs and
        // the modal form ends.
        f.CloseWindow(IDCANCEL);
    });
    // Answers the question that closing with Cancel raises. Message answers are used in order, so
    // a test expecting a message during the printout must queue that answer before it calls
    // Drucken.
    h.MessageBoxAnswer(IDNO);
    EXPECT_FALSE(StartEEWaermeG(&d, "hilfe.html", 0));
}

// The test strings write umlauts as single CP1252 bytes while the log holds UTF-8; without the
// conversion a search for a text with an umlaut would fail.
std::string U(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }

} // namespace

// A measure is chosen although the building is under no obligation: the missing obligation wins,
// and neither a measure page nor the combination is printed.
TEST(EEWaermeGBericht, WithoutObligationOnlyTheTitlePage)
{
    // The first call creates the application and later calls return the same one, so the tests can
    // run singly or in any order.
    App();
    TEEWaermeGDaten d = Neubau();
    // 2 is the existing building. With no special case and without CBDennochPruefen set, nothing
    // is to be examined.
    d.Eingaben.RGBaumassnahme = 2;
    d.Eingaben.CBNutzungStrahlung = 1;
    TModalHandler h;
    Drucken(d, [](TFormEEWaermeG& f, bool erstellt) {
        ASSERT_TRUE(erstellt);
        EXPECT_EQ(f.VPEngine1->GetPageCount(), 1);
        const std::string log = Protokoll(*f.VPEngine1, 1);
        EXPECT_TRUE(Enthaelt(log, "Es bestehen keine Anforderungen nach \xC2\xA7 3 Abs. 1 des EEW\xC3\xA4rmeG.")) << log;
        EXPECT_TRUE(Enthaelt(log, "Die L\xC3\xA4nder k\xC3\xB6nnen eine Pflicht"));
        // The record holds the date as year 2009, month 4, day 3; the page has to show it as day,
        // month and year, padded with zeros.
        EXPECT_TRUE(Enthaelt(log, "\"03.04.2009\""));
        Vergleichen(log, "titel_ohne_pflicht");
        EXPECT_TRUE(f.VPEngine1->SeiteAlsBild(1, 100).save("certdesk_eewaermeg_titel.png"));
    }, h);
}

// Two measures give four pages: the title, one page for each of the two and the combination at the
// end.
TEST(EEWaermeGBericht, AMeasurePageEachAndTheCombinationNumberedInOrder)
{
    App();
    TEEWaermeGDaten d = Neubau();
    d.Eingaben.CBNutzungStrahlung = d.Eingaben.CBNutzungNahwaerme = 1;
    // 15 percent is just the share the solar page requires, so the degree of fulfilment is 15 / 15
    // = 100 percent.
    d.Eingaben.EditStrahlungDeckungsanteil = 15;
    TModalHandler h;
    Drucken(d, [](TFormEEWaermeG& f, bool erstellt) {
        ASSERT_TRUE(erstellt);
        ASSERT_EQ(f.VPEngine1->GetPageCount(), 4);
        // The page number stands at y 2835, which is 283.5 mm down the sheet. The closing quote
        // and the line end keep page 1 from matching a longer number such as 10.
        for (int s = 1; s <= 4; ++s)
            EXPECT_TRUE(Enthaelt(Protokoll(*f.VPEngine1, s), " 2835 \"" + std::to_string(s) + "\"\n")) << s;
        const std::string solar = Protokoll(*f.VPEngine1, 2), netz = Protokoll(*f.VPEngine1, 3), summe = Protokoll(*f.VPEngine1, 4);
        // The solar share, its requirement and its degree.
        EXPECT_TRUE(Enthaelt(solar, "Text 905 555 \"15,0 %\"")) << solar;
        // The columns of the row at y 555 are told apart by x: 905 is the share reached and 1230
        // the share required. Both read 15,0 %, so the place has to be part of the search.
        EXPECT_TRUE(Enthaelt(solar, "1230 555 \"15,0 %\""));
        EXPECT_TRUE(Enthaelt(solar, " 555 \"100,0 %\""));
        EXPECT_TRUE(Enthaelt(netz, U("Der W\xE4rmenetzbetreiber bescheinigt nicht")));
        EXPECT_TRUE(Enthaelt(summe, "\"100,0 %\""));
        // The literal is split after \xDF because a hex escape takes in all hex digits that
        // follow, and the "e" of "er" is one.
        EXPECT_TRUE(Enthaelt(summe, U("Nutzungspflicht erf\xFCllt: Die Summe der prozentualen Anteile ist gr\xF6\xDF" "er als 100%")));
        EXPECT_TRUE(Enthaelt(Protokoll(*f.VPEngine1, 1), U("Die Anforderungen des EEW\xE4rmeG sind erf\xFCllt.")));
        Vergleichen(solar, "nutzung_solar");
        Vergleichen(summe, "kombination");
        EXPECT_TRUE(f.VPEngine1->SeiteAlsBild(2, 100).save("certdesk_eewaermeg_nutzung.png"));
        EXPECT_TRUE(f.VPEngine1->SeiteAlsBild(4, 100).save("certdesk_eewaermeg_kombination.png"));
    }, h);
}

// Two heat pumps fill two rows of the geothermal page, one counting and one failing its minimum,
// while waste heat is chosen without a plant. With title and combination that makes four pages.
TEST(EEWaermeGBericht, PlantRowsOfGeothermalHeatAndWasteHeat)
{
    App();
    TEEWaermeGDaten d = Neubau();
    auto& e = d.Eingaben;
    e.CBNutzungGeo = e.CBWP_elektrisch = e.CBWP_fossil = 1;
    e.cxCBWP_elektrischArt = 3;
    // 4.2 lies above the minimum of 4.0 for kind 3, so the electric pump's share counts. The
    // fossil pump's 1.1 below lies under its minimum of 1.2.
    e.EditWP_elektrischArbeitszahlVorh = 4.2;
    e.CBWP_elektrischZaehler = 1;
    e.EditWP_elektrischDeckungsanteil = 40;
    e.EditWP_fossilArbeitszahlVorh = 1.1;
    e.EditWP_fossilDeckungsanteil = 10;
    e.CBNutzungAbwaerme = 1; // no plant chosen
    TModalHandler h;
    Drucken(d, [](TFormEEWaermeG& f, bool erstellt) {
        ASSERT_TRUE(erstellt);
        ASSERT_EQ(f.VPEngine1->GetPageCount(), 4);
        const std::string geo = Protokoll(*f.VPEngine1, 2), abwaerme = Protokoll(*f.VPEngine1, 3);
        // Plant rows are 50 units (5 mm) apart: the electric pump at y 555, the fossil one at 605,
        // and a third would be at 655.
        EXPECT_TRUE(Enthaelt(geo, U("Text 220 555 \"W\xE4rmepumpe (elektrisch)\""))) << geo;
        EXPECT_TRUE(Enthaelt(geo, U("Text 220 605 \"W\xE4rmepumpe (fossil)\"")));
        EXPECT_TRUE(Enthaelt(geo, "1230 605 \"50,0 %\""));
        // 40 percent covered of the 50 required gives 80 percent.
        EXPECT_TRUE(Enthaelt(geo, " 555 \"80,0 %\""));
        // By share alone the fossil pump would reach 10 / 50 = 20 percent; missing its minimum
        // performance figure sets its degree to 0.
        EXPECT_TRUE(Enthaelt(geo, " 605 \"0,0 %\""));
        EXPECT_FALSE(Enthaelt(geo, "Text 220 655 ")) << "row 3 stays as the template has it";
        EXPECT_TRUE(Enthaelt(geo, U("Erdreich/Wasser-W\xE4rmepumpen mit Vorlauftemperatur \xFC" "ber 35\xB0" "C")));
        EXPECT_TRUE(Enthaelt(geo, "4,0.")) << "the kind's minimum, 4.0";
        EXPECT_TRUE(Enthaelt(geo, "kleiner als die Mindestjahresarbeitszahl von 1,2."));
        // Without a chosen plant the page still gets one row, named after the measure itself, with
        // the required 50 percent and a degree of 0.
        EXPECT_TRUE(Enthaelt(abwaerme, U("Text 220 555 \"Abw\xE4rme\"")));
        EXPECT_TRUE(Enthaelt(abwaerme, "1230 555 \"50,0 %\""));
        EXPECT_TRUE(Enthaelt(abwaerme, " 555 \"0,0 %\""));
        EXPECT_TRUE(f.VPEngine1->SeiteAlsBild(2, 100).save("certdesk_eewaermeg_geo.png"));
    }, h);
}

// All three special cases lift the obligation, yet CBDennochPruefen keeps the examination going.
// The title page must therefore give the reasons, and the pages of liquid biomass and energy
// saving must still follow.
TEST(EEWaermeGBericht, SpecialCasesTheEnergySavingAndTheCertifier)
{
    App();
    TEEWaermeGDaten d = Neubau();
    auto& e = d.Eingaben;
    e.CBKleiner50qm = e.CBBefreitesGebaeude = e.CBAusnahme = e.CBDennochPruefen = 1;
    // The two boxes hold the index of the chosen reason, -1 being no choice. Index 2 here is
    // printed as "Unterirdische Bauten".
    e.CBoxGebaeudeBefreit = 2;
    e.CBoxAusnahme = 1;
    e.CBNutzungEnEV = e.CBNutzungBioFluessig = e.CBFluessigBioHeizkessel = 1;
    e.RGFluessigBioBescheinigung = 1;
    e.CBNichtwohngebaeude = 1;
    // 1 means the figures below are the user's own. With 0 the form would take the record's
    // calculated values, 85 against 100, and the energy-saving page would show 15 percent.
    e.RGEnEV = 1;
    e.EditQPVorhanden = 150;
    e.EditQPZulaessig = 200;
    e.EditHTVorhanden = 0.4;
    e.EditHTZulaessig = 0.5;
    TModalHandler h;
    Drucken(d, [](TFormEEWaermeG& f, bool erstellt) {
        ASSERT_TRUE(erstellt);
        ASSERT_EQ(f.VPEngine1->GetPageCount(), 4);
        const std::string titel = Protokoll(*f.VPEngine1, 1);
        EXPECT_TRUE(Enthaelt(titel, U("\"- Die neu erstellte Nutzfl\xE4" "che betr\xE4gt nicht mehr als 50 m\xB2.\""))) << titel;
        EXPECT_TRUE(Enthaelt(titel, U("\"- Von der Nutzungspflicht befreites Geb\xE4ude nach \xA7 4: Unterirdische Bauten.\"")));
        EXPECT_TRUE(Enthaelt(titel, U("\"- Ausnahmeregelung nach \xA7 9: Die Erf\xFCllung der Nutzungspflicht ist im Einzelfall")));
        EXPECT_TRUE(Enthaelt(titel, U("Es besteht keine Nutzungspflicht nach \xA7 3, \xA7 4 und \xA7 9 EEW\xE4rmeG.")));
        EXPECT_TRUE(Enthaelt(titel, U("Die Anforderungen nach EEW\xE4rmeG werden dennoch gepr\xFC" "ft.")));
        const std::string fluessig = Protokoll(*f.VPEngine1, 2), enev = Protokoll(*f.VPEngine1, 3);
        // Bescheinigung 1 names the plant's manufacturer as the certifier. This literal carries
        // its umlaut as it stands in the source, in UTF-8, and so goes without U.
        EXPECT_TRUE(Enthaelt(fluessig, "Der Nachweis darüber wird von dem Anlagenhersteller bescheingt.")) << fluessig;
        EXPECT_TRUE(Enthaelt(enev, "vorhanden = 150,0 kWh/ma, zulässig = 200,0 kWh/ma, dies entspricht einer")) << enev;
        // (200 - 150) / 200 = 25 percent for the primary energy. The heat loss would give (0.5 -
        // 0.4) / 0.5 = 20 percent, so the figure cannot come from the wrong pair.
        EXPECT_TRUE(Enthaelt(enev, "25,0%."));
        Vergleichen(enev, "nutzung_enev");
    }, h);
}

TEST(EEWaermeGBericht, TheSignaturePictureOnlyWhenItIsAReadablePicture)
{
    App();
    QTemporaryDir ordner;
    const std::string kaputt = ordner.path().toStdString() + "/unterschrift.png";
    // The file exists but holds plain text: the form has to try reading the picture, and looking
    // for the file would not be enough.
    std::ofstream(kaputt) << "kein Bild";
    const std::string gut = ordner.path().toStdString() + "/gut.png";
    QImage bild(200, 60, QImage::Format_RGB32);
    bild.fill(Qt::white);
    ASSERT_TRUE(bild.save(QString::fromStdString(gut)));
    // One row per case: an unreadable picture with OK prints without it, the same with Cancel
    // prints nothing, and a readable one is printed without a question.
    struct TFall {
        std::string Pfad;
        int Antwort;
        bool Erstellt, Bild, Frage;
    } faelle[] = {{kaputt, IDOK, true, false, true}, {kaputt, IDCANCEL, false, false, true}, {gut, IDOK, true, true, false}};
    for (const TFall& fall : faelle) {
        TEEWaermeGDaten d = Neubau();
        d.Eingaben.CBUnterschriftdatei = 1;
        Setzen(d.UnterschriftdateiPfad, fall.Pfad.c_str());
        TModalHandler h;
        // Queued ahead of Drucken, which adds the No for the close question. The other way round,
        // that No would go to the signature question.
        if (fall.Frage) h.MessageBoxAnswer(fall.Antwort);
        Drucken(d, [&](TFormEEWaermeG& f, bool erstellt) {
            EXPECT_EQ(erstellt, fall.Erstellt);
            if (erstellt) {
                EXPECT_EQ(Enthaelt(Protokoll(*f.VPEngine1, 1), "Bild "), fall.Bild) << fall.Pfad;
            }
        }, h);
        // Shown holds the form and the close question, with the signature question between them at
        // index 1 if it was asked.
        ASSERT_EQ(h.Shown().size(), fall.Frage ? 3u : 2u);
        if (fall.Frage) {
            EXPECT_EQ(h.Shown()[1].Text.rfind("Die Unterschriftdatei konnte nicht gefunden", 0), 0u);
            EXPECT_EQ(h.Shown()[1].Type, static_cast<UINT>(MB_OKCANCEL | MB_ICONEXCLAMATION));
        }
    }
}

// Goes through preview, print and PDF in one session of the form, the PDF once with a desktop that
// fails to open it and once with one that succeeds.
TEST(EEWaermeGBericht, TheButtonsShowPrintAndWriteThePdf)
{
    App();
    QTemporaryDir ordner;
    TEEWaermeGDaten d = Neubau();
    d.Eingaben.CBNutzungKWK = d.Eingaben.CBKWKEffizienz = 1;
    d.Eingaben.EditKWKDeckungsanteil = 50;
    const std::string pdf = ordner.path().toStdString() + "/Projekt_EEWaermeG.pdf";
    Setzen(d.PdfDatei, pdf.c_str());
    std::vector<std::string> geoeffnet;
    bool oeffnen = false;
    // Stands in for the desktop: it notes the address and reports success or failure as `oeffnen`
    // says. It refers to local variables, so the former handler has to be put back before the test
    // ends.
    const TDesktopAufruf vorher = SetDesktopAufruf([&](const std::string& adresse) {
        geoeffnet.push_back(adresse);
        return oeffnen;
    });
    bool vorschau = false;
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        TFormEEWaermeG& f = Form(w);
        // The timer is set before the click because the preview is modal and the click does not
        // return until it closes. The callback runs inside the preview's own event loop, notes the
        // title and closes it.
        QTimer::singleShot(0, [&] {
            if (QWidget* v = QApplication::activeModalWidget()) {
                vorschau = v->windowTitle() == QStringLiteral("Erneuerbare-Energien-Wärmegesetz - EEWärmeG");
                v->close();
            }
        });
        QTest::mouseClick(f.BitBtnPreview->GetWidget(), Qt::LeftButton);
        QTest::mouseClick(f.BitBtnPrint->GetWidget(), Qt::LeftButton);
        QTest::mouseClick(f.BitBtnpdf->GetWidget(), Qt::LeftButton); // the desktop fails: the message with the path
        oeffnen = true;
        QTest::mouseClick(f.BitBtnpdf->GetWidget(), Qt::LeftButton);
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    h.PrintDialog(false);
    // This OK is for the message after the failed opening. Confirming with BitBtnFertig raises no
    // close question, so no further answer is queued.
    h.MessageBoxAnswer(IDOK);
    EXPECT_TRUE(StartEEWaermeG(&d, "hilfe.html", 0));
    SetDesktopAufruf(vorher);
    EXPECT_TRUE(vorschau);
    // Nothing left over means that both the print dialog and the message about the PDF viewer
    // really appeared.
    EXPECT_EQ(h.Pending(), 0u);
    ASSERT_EQ(geoeffnet.size(), 2u);
    EXPECT_NE(geoeffnet[1].find(pdf), std::string::npos);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    // The message has to end with the file's full path. The part after the last line break is
    // compared with the absolute, normalised path, not with the string the record was given.
    bool meldung = false;
    for (const auto& s : h.Shown())
        if (s.Caption == "Bericht" && s.Text.rfind("Das Programm zum Anzeigen von PDF-Dateien konnte nicht", 0) == 0)
            meldung = s.Text.substr(s.Text.rfind('\n') + 1) == std::filesystem::absolute(pdf).lexically_normal().string();
    EXPECT_TRUE(meldung);
    // QFile::copy does not overwrite, so a copy from an earlier run has to go first.
    QFile::remove("certdesk_eewaermeg.pdf");
    QFile::copy(QString::fromStdString(pdf), "certdesk_eewaermeg.pdf");
}

// Every measure chosen, the plants of each, and the address, owner, issuer and building
// lines at their caps of long words: no text on any page is cut, lies over another text or a
// line, or leaves the sheet, and the title page shows every line whole.
// An issue date the form refuses on closing is refused by every output: the field is named,
// nothing is shown, printed or written.
TEST(EEWaermeGBericht, EveryOutputRefusesADateTheFormRefuses)
{
    App();
    QTemporaryDir ordner;
    TEEWaermeGDaten d = Neubau();
    const std::string pdf = ordner.path().toStdString() + "/Projekt_EEWaermeG.pdf";
    Setzen(d.PdfDatei, pdf.c_str());
    TModalHandler h;
    bool vorschau = false;
    h.Dialog([&](TWindow& w) {
        TFormEEWaermeG& f = Form(w);
        auto* zeile = qobject_cast<QLineEdit*>(f.DateTimeAusstell->GetWidget());
        ASSERT_NE(zeile, nullptr);
        zeile->setFocus();
        zeile->selectAll();
        QTest::keyClick(zeile, Qt::Key_Delete);
        // Eight digits are an accepted way to type a date, but 31 February does not exist: the
        // form is right and the day is not.
        QTest::keyClicks(zeile, "31022026");
        for (TButton* b : {f.BitBtnPreview, f.BitBtnPrint, f.BitBtnpdf}) {
            // A preview that opened all the same is closed, so that the fault shows as a failure.
            QTimer::singleShot(0, [&] {
                // Without a preview the form itself is the active modal window; closing that would
                // end the dialog before the remaining buttons were tried.
                if (QWidget* v = QApplication::activeModalWidget(); v && v != f.GetWidget()->window()) {
                    vorschau = true;
                    v->close();
                }
            });
            QTest::mouseClick(b->GetWidget(), Qt::LeftButton);
            // The click returns without a modal loop of its own if the output is refused, so the
            // timer is given its turn here, before the next button is pressed.
            QApplication::processEvents();
        }
        f.CloseWindow(IDCANCEL);
    });
    h.MessageBoxAnswer(IDOK);
    h.MessageBoxAnswer(IDOK);
    h.MessageBoxAnswer(IDOK);
    h.MessageBoxAnswer(IDNO); // the close question: nothing taken over
    EXPECT_FALSE(StartEEWaermeG(&d, "hilfe.html", 0));
    const std::string datum = "Ausstelldatum: \"31022026\" ist kein Datum.\n\nEin Datum wird als TT.MM.JJJJ oder TTMMJJJJ eingegeben.";
    std::vector<std::string> gezeigt;
    // Dialog entries are skipped, and a text other than the date message is cut to nine bytes.
    // "M\xC3\xB6gliche" is nine bytes long, its umlaut taking two, so the close question stays
    // recognisable.
    for (const auto& s : h.Shown())
        if (s.Kind != TModalHandler::TShown::Dialog) gezeigt.push_back(s.Text == datum ? "Datum" : s.Text.substr(0, 9));
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"Datum", "Datum", "Datum", "M\xC3\xB6gliche"})) << "no preview, print or file";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
    EXPECT_FALSE(vorschau);
}

TEST(EEWaermeGBericht, EveryMeasureWithLinesAtTheirCapsStaysInsideItsBoxes)
{
    App();
    TEEWaermeGDaten d = Neubau();
    auto& e = d.Eingaben;
    e.CBNutzungStrahlung = e.CBNutzungBioGas = e.CBNutzungBioFluessig = e.CBNutzungBioFest = e.CBNutzungGeo = 1;
    e.CBNutzungAbwaerme = e.CBNutzungKWK = e.CBNutzungEnEV = e.CBNutzungNahwaerme = 1;
    e.CBWP_elektrisch = e.CBWP_fossil = e.CBWP_andere = 1;
    e.cxCBWP_elektrischArt = 3;
    e.CBAbwaermeWP_elektrisch = e.CBAbwaermeWP_fossil = e.CBAbwaermeRLTMitWRG = e.CBAbwaermeAndereAnlage = 1;
    e.cxCBAbwaermeWP_elektrischArt = 1;
    e.CBKleiner50qm = e.CBBefreitesGebaeude = e.CBAusnahme = e.CBDennochPruefen = 1;
    e.CBoxGebaeudeBefreit = 2;
    e.CBoxAusnahme = 1;
    Setzen(e.EditWP_andereBezeichnung, layout::Lang(99, "Gasabsorptionsw\xe4rmepumpe").c_str());
    Setzen(e.EditAbwaerme_andereBezeichnung, layout::Lang(99, "Abw\xe4rmenutzungsanlage").c_str());
    // Fills a field to its cap, one byte less than its size for the terminating zero. The
    // parameter has to be a reference to the array; passed as a pointer, sizeof would give the
    // pointer's size.
    const auto lang = [](auto& feld, const char* wort) { Setzen(feld, layout::Lang(sizeof feld - 1, wort).c_str()); };
    // The addresses in one braced list must share a type, and the array length is part of it. Each
    // loop thus takes fields of equal length; if one of them changes its size, the loop no longer
    // compiles.
    for (auto* f : {&d.Objektadresse, &d.ObjektadresseZeile1, &d.ObjektadresseZeile2, &d.ObjektadresseZeile3}) lang(*f, "Lindenallee");
    for (auto* f : {&d.Gebaeudetyp, &d.GebaeudetypZeile1, &d.GebaeudetypZeile2}) lang(*f, "Mehrfamilienhaus");
    for (auto* f : {&d.EigentuemerZeile1, &d.EigentuemerZeile2, &d.EigentuemerZeile3, &d.EigentuemerZeile4, &d.EigentuemerZeile5})
        lang(*f, "Eigent\xfcmergemeinschaft");
    for (auto* f : {&d.AusstellerZeile1, &d.AusstellerZeile2, &d.AusstellerZeile3, &d.AusstellerZeile4}) lang(*f, "Ingenieurb\xfcro");
    TModalHandler h;
    Drucken(d, [&](TFormEEWaermeG& f, bool erstellt) {
        ASSERT_TRUE(erstellt);
        const TBerichtDokument& doc = *f.VPEngine1;
        // Nine measures, the title page and the combination.
        EXPECT_EQ(doc.GetPageCount(), 11);
        std::string titel;
        TRecordingDC erste(TSize(2100, 2970));
        doc.SeiteZeichnen(erste, 1, TRect(0, 0, 2100, 2970));
        // A long line may be broken over several text primitives. Joined with blanks they give the
        // line back, so the search below finds it whole or shows that a part was lost.
        for (const gdi::TRecord& r : erste.Records())
            if (r.Prim.Kind == gdi::TKind::Text) titel += r.Prim.Text.Utf8 + " ";
        for (const char* zeile : {d.ObjektadresseZeile1, d.ObjektadresseZeile3, d.Gebaeudetyp, d.EigentuemerZeile5, d.AusstellerZeile4})
            EXPECT_NE(titel.find(U(zeile) + " "), std::string::npos) << titel;
        for (int p = 1; p <= doc.GetPageCount(); ++p) {
            TRecordingDC dc(TSize(2100, 2970));
            doc.SeiteZeichnen(dc, p, TRect(0, 0, 2100, 2970));
            // Findings are reported without stopping, so one run names the faulty spots of all
            // pages.
            for (const layout::TBefund& b : layout::Pruefen(dc.Records(), TRect(0, 0, 2100, 2970)))
                ADD_FAILURE() << "renewable-heat report, page " << p << ": " << b.Beschreibung();
            EXPECT_TRUE(doc.SeiteAlsBild(p, 100).save(QString::fromStdString("eewaermeg_lang_" + std::to_string(p) + ".png")));
        }
    }, h);
}

TEST(EEWaermeGBericht, Texts)
{
    App();
    EXPECT_EQ(eewaermeg::Bescheiniger(2), "dem Fachbetrieb, der die Anlage eingebaut hat,");
    // -1 is a group without a choice and gives an empty text, as does the value 3 for the building
    // measure below.
    EXPECT_EQ(eewaermeg::Bescheiniger(-1), "");
    EXPECT_EQ(eewaermeg::Baumassnahme(3), "");
    // Prozent takes a fraction: 0.6667 becomes 66.67 and is printed with one place and a comma.
    EXPECT_EQ(eewaermeg::Prozent(0.6667), "66,7 %");
    EXPECT_EQ(eewaermeg::ErgebnisText(0), "Die Anforderungen des EEW\xE4rmeG sind nicht erf\xFCllt.");
}
