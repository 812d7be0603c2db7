/*
 * Drives the survey form through StartDatenaufnahme the way a user would, with clicks, keystrokes
 * and focus changes. Each test queues a script for the dialog, and where needed the answers to
 * message boxes, in a TModalHandler before the modal call, since that call returns only when the
 * form has closed. Afterwards it checks the caller's record and the list of windows shown, whose
 * first entry is the form itself. App() has to run first in every test, and hooks or number
 * settings changed by a test apply to the whole process.
 */
#include "certdesk/datenaufnahme/TFormDatenaufnahme.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"
#include "support/Bildschirmpruefung.h"
#include "support/Gebietsschema.h"
#include "toolbelt/QVRSprintf.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include <cstring>
#include <string>

namespace {

// Made on first use and never deleted, so no application destructor runs during the static cleanup
// at the end of the process.
TApplication& App()
{
    static TApplication* app = new TApplication("certdesk_datenaufnahme_tests", "keine");
    return *app;
}

// A zeroed record, so all boxes start unchecked and the fields tied to them greyed. The tests vary
// the method and A_N, the base of the derived living areas.
TDatenaufnahmeDaten Record(int16_t art, double an)
{
    TDatenaufnahmeDaten d{};
    d.EAnzahlGauben = 2;
    d.EGaubenLaenge = 3.5;
    d.EA_Wohnfl = 80;
    d.RGWohnflaeche = art;
    d.A_N = an;
    // The closing slash is needed because the form appends the document's name directly. The test
    // of the rules document also relies on finding none here.
    std::strcpy(d.Programmverzeichnis, "/opt/hitzewacht/");
    return d;
}

// The reference cast throws when the window shown is not this form, so a script cannot go on with
// a wrong one.
TFormDatenaufnahme& Form(TWindow& w) { return dynamic_cast<TFormDatenaufnahme&>(w); }

void Seite(TFormDatenaufnahme& f, const char* name)
{
    // A failed ASSERT leaves only this helper, not the calling script. The events processed
    // afterwards let the page's OnShow handler do its work before values are compared.
    ASSERT_TRUE(f.Control<TPageControl>("PageControlDatenaufnahme")->SetActivePage(f.Control<TTabSheet>(name)));
    ProcessPendingEvents();
}

// Leaves the field as the user does, by the focus going elsewhere.
void Verlassen(TFormDatenaufnahme& f, TEdit& e)
{
    // The field must have the focus before it can lose it. The help button serves as the target
    // because receiving the focus neither opens nor closes anything.
    e.SetFocus();
    f.BitBtnHelp->SetFocus();
    ProcessPendingEvents();
}

// A click on a check box or radio button where its indicator is (a wide one takes no click
// in the middle, beyond its text).
void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }

// Types through key events rather than setting the text, so the form's change handler sees each
// step. An empty text leaves the field cleared.
void Tippen(TEdit& e, const char* text)
{
    auto* zeile = static_cast<QLineEdit*>(e.GetWidget());
    zeile->selectAll();
    QTest::keyClick(zeile, Qt::Key_Delete);
    QTest::keyClicks(zeile, QString::fromLatin1(text));
}

} // namespace

TEST(Datenaufnahme, TheLivingAreaFollowsItsMethodAndGivesTheFlatRateAreas)
{
    App();
    struct TFall {
        int16_t Art;
        double AN;
        const char* Wohnflaeche;
        bool Frei;
        const char *Fenster, *Rollladen, *Nischen;
        // The first two rows derive the area: 135 / 1.35 and 120 / 1.2 both give 100, hence 20, 2
        // and 10. In the third, direct entry ignores the 500 and keeps the record's 80, which
        // gives 16, 1.6 and 8.
        double Zurueck;
    } faelle[] = {
        {1, 135, "100.00", false, "20.00", "2.00", "10.00", 100},
        {2, 120, "100.00", false, "20.00", "2.00", "10.00", 100},
        {0, 500, "80.00", true, "16.00", "1.60", "8.00", 80},
    };
    for (const TFall& fall : faelle) {
        TDatenaufnahmeDaten d = Record(fall.Art, fall.AN);
        TModalHandler h;
        h.Dialog([&](TWindow& w) {
            TFormDatenaufnahme& f = Form(w);
            // Showing this page triggers the computation; the copy-in alone does not fill in the
            // derived living area.
            Seite(f, "TabSheetPauschal");
            EXPECT_EQ(f.EA_Wohnfl->GetCaption(), fall.Wohnflaeche);
            EXPECT_EQ(f.EA_Wohnfl->IsWindowEnabled(), fall.Frei);
            EXPECT_EQ(f.EA_Fensterfl->GetCaption(), fall.Fenster);
            EXPECT_EQ(f.EA_Rollladenkastenfl->GetCaption(), fall.Rollladen);
            EXPECT_EQ(f.EA_Heizkoerpernischenfl->GetCaption(), fall.Nischen);
            EXPECT_FALSE(f.EA_Fensterfl->IsWindowEnabled());
            // Back to direct entry: the area shown stays and can be typed.
            Klick(f.RGWohnflaeche->GetItemWidget(0));
            EXPECT_EQ(f.EA_Wohnfl->GetCaption(), fall.Wohnflaeche);
            EXPECT_TRUE(f.EA_Wohnfl->IsWindowEnabled());
            QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
        });
        EXPECT_TRUE(StartDatenaufnahme(&d, "hilfe.html", 0)) << fall.Art;
        EXPECT_DOUBLE_EQ(d.EA_Wohnfl, fall.Zurueck);
        // Zero in all cases, since the script ended on direct entry whatever method the record
        // came with.
        EXPECT_EQ(d.RGWohnflaeche, 0);
        // The queued script was used up, so the expectations inside it did run.
        EXPECT_EQ(h.Pending(), 0u);
    }
}

// On a German desktop the number edits show the decimal comma of the settings, computed ones
// too, and take a number typed with a comma or a point whole; a field left shows the comma
// whichever mark was typed.
TEST(Datenaufnahme, GermanDesktopShowsTheCommaAndTakesCommaOrPoint)
{
    App();
    TDeutschesGebietsschema deutsch;
    if (!deutsch.Gesetzt()) GTEST_SKIP() << TDeutschesGebietsschema::Hinweis;
    SetSPRINTFCharacters('.', ',');
    // Reads the line edit itself, because GetCaption gives the number with a point whatever the
    // screen shows.
    const auto gezeigt = [](TEdit* e) { return static_cast<QLineEdit*>(e->GetWidget())->text().toStdString(); };
    TDatenaufnahmeDaten d = Record(0, 500);
    TModalHandler h;
    std::vector<std::string> gesehen;
    h.Dialog([&](TWindow& w) {
        TFormDatenaufnahme& f = Form(w);
        Seite(f, "TabSheetPauschal");
        const auto flaechen = [&] {
            gesehen.push_back(gezeigt(f.EA_Wohnfl) + " " + gezeigt(f.EA_Fensterfl) + " " + gezeigt(f.EA_Rollladenkastenfl) +
                              " " + gezeigt(f.EA_Heizkoerpernischenfl));
        };
        // Taken before anything is typed, so the first entry shows the record's own 80 in the
        // desktop's notation.
        flaechen();
        gesehen.push_back(gezeigt(f.EGaubenLaenge));
        // Both marks must be read as decimal marks: 120.5 gives 24.10, 2.41 and 12.05, and 100.5
        // gives 20.10, 2.01 and 10.05.
        for (const char* getippt : {"120,5", "100.5"}) {
            Tippen(*f.EA_Wohnfl, getippt);
            Verlassen(f, *f.EA_Wohnfl);
            flaechen();
        }
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    EXPECT_TRUE(StartDatenaufnahme(&d, "hilfe.html", 0));
    EXPECT_EQ(gesehen, (std::vector<std::string>{"80,00 16,00 1,60 8,00", "3,50", "120,5 24,10 2,41 12,05",
                                                 "100,5 20,10 2,01 10,05"}));
    // The second number typed is the one confirmed; a mark misread as a thousands separator would
    // give 1005.
    EXPECT_DOUBLE_EQ(d.EA_Wohnfl, 100.5);
    EXPECT_EQ(h.Shown().size(), 1u) << "no message";
}

// A character a number cannot hold is taken out as it is typed, and the user is told so:
// "1e9" does not become 19 unnoticed.
TEST(Datenaufnahme, ACharacterANumberCannotHoldIsNamedAsItIsTakenOut)
{
    App();
    TDatenaufnahmeDaten d = Record(0, 500);
    TModalHandler h;
    std::string gezeigt;
    h.Dialog([&](TWindow& w) {
        TFormDatenaufnahme& f = Form(w);
        Seite(f, "TabSheetPauschal");
        w.GetWidget()->activateWindow();
        // Key and focus behaviour depends on the window being active, so the script waits for that
        // before it types.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.GetWidget()));
        f.EA_Wohnfl->GetWidget()->setFocus();
        ProcessPendingEvents();
        EXPECT_TRUE(f.EA_Wohnfl->GetWidget()->hasFocus()) << "the user types into the field in front";
        Tippen(*f.EA_Wohnfl, "1e9");
        QApplication::processEvents();
        // Read before the next typing replaces it; the "e" has gone and the two digits around it
        // remain.
        gezeigt = static_cast<QLineEdit*>(f.EA_Wohnfl->GetWidget())->text().toStdString();
        Tippen(*f.EA_Wohnfl, "120");
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    EXPECT_TRUE(StartDatenaufnahme(&d, "hilfe.html", 0));
    EXPECT_EQ(gezeigt, "19");
    std::vector<std::string> boxen;
    // The list also holds the form, so only message boxes are kept. Fifteen characters are just
    // the opening "Eingabe-Format:", which leaves the rest of the wording free.
    for (const auto& s : h.Shown())
        if (s.Kind == TModalHandler::TShown::MessageBox) boxen.push_back(s.Caption + ": " + s.Text.substr(0, 15));
    // Exactly one message is expected: the refused letter raises it, the digits before and after
    // do not.
    EXPECT_EQ(boxen, std::vector<std::string>{"Eingabepr\xC3\xBC" "fung: Eingabe-Format:"});
    EXPECT_DOUBLE_EQ(d.EA_Wohnfl, 120);
}

// Values of the record confirmed untouched come back bit for bit, not cut to two decimals.
TEST(Datenaufnahme, ValuesConfirmedUntouchedComeBackUnchanged)
{
    App();
    SetSPRINTFCharacters('.', ',');
    TDatenaufnahmeDaten d = Record(0, 500);
    // Three decimals on purpose: a copy-in with two would show 87,65 and write that back.
    d.EA_Wohnfl = 87.654;
    d.EGaubenLaenge = 3.125;
    TModalHandler h;
    std::vector<std::string> gesehen;
    h.Dialog([&](TWindow& w) {
        TFormDatenaufnahme& f = Form(w);
        for (TEdit* e : {f.EA_Wohnfl, f.EGaubenLaenge})
            gesehen.push_back(static_cast<QLineEdit*>(e->GetWidget())->text().toStdString());
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    EXPECT_TRUE(StartDatenaufnahme(&d, "hilfe.html", 0));
    EXPECT_EQ(gesehen, (std::vector<std::string>{"87,654", "3,125"}));
    // Compared exactly, not with EXPECT_DOUBLE_EQ, which would let a difference in the last bits
    // pass.
    EXPECT_EQ(d.EA_Wohnfl, 87.654);
    EXPECT_EQ(d.EGaubenLaenge, 3.125);
}

// Goes through three refusals in a fixed order: 1001 is above the limit when the field is left,
// the empty living area is no number when left, and the count 2.5 passes on leaving but is stopped
// on confirming.
TEST(Datenaufnahme, FieldsAreCheckedWhenLeftAndCountsWhenConfirmed)
{
    App();
    TDatenaufnahmeDaten d = Record(0, 100);
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        TFormDatenaufnahme& f = Form(w);
        f.GetWidget()->activateWindow();
        Seite(f, "TabSheetGauben");
        // Unchecked at first: both dormer fields greyed.
        EXPECT_FALSE(f.EAnzahlGauben->IsWindowEnabled());
        Klick(f.CBDachgaubenUebermessen->GetWidget());
        EXPECT_TRUE(f.EAnzahlGauben->IsWindowEnabled());
        Tippen(*f.EAnzahlGauben, "1001");
        Verlassen(f, *f.EAnzahlGauben);
        // Lies within 0 to 1000, so changing the page raises no message; only the whole-number
        // check at closing refuses it.
        Tippen(*f.EAnzahlGauben, "2,5");
        EXPECT_EQ(f.EAnzahlGauben->GetCaption(), "2.5");
        Seite(f, "TabSheetPauschal");
        Tippen(*f.EA_Wohnfl, "");
        Verlassen(f, *f.EA_Wohnfl);
        Tippen(*f.EA_Wohnfl, "95");
        // A count that is no whole number keeps the form open, on its page.
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
        ASSERT_TRUE(f.IsWindow());
        // The script was on the area page when it confirmed, so the form itself must have brought
        // the dormer page forward.
        EXPECT_TRUE(f.Control<TTabSheet>("TabSheetGauben")->IsActive());
        Tippen(*f.EAnzahlGauben, "3");
        // Unchecked: the fields are greyed, their values still go back.
        Klick(f.CBDachgaubenUebermessen->GetWidget());
        EXPECT_FALSE(f.EGaubenLaenge->IsWindowEnabled());
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    // One answer for each of the three refusals; with the form itself that makes the four windows
    // counted below.
    for (int i = 0; i < 3; ++i) h.MessageBoxAnswer(IDOK);
    EXPECT_TRUE(StartDatenaufnahme(&d, "hilfe.html", 0));
    ASSERT_EQ(h.Shown().size(), 4u);
    EXPECT_EQ(h.Shown()[1].Text, "Bitte geben Sie eine Zahl von 0 bis 1.000 ein.");
    EXPECT_EQ(h.Shown()[2].Text.rfind("Eingabe-Format:", 0), 0u) << "the empty living area";
    EXPECT_EQ(h.Shown()[3].Text.rfind("Eingabe-Format:", 0), 0u) << "the count 2.5";
    EXPECT_EQ(d.EAnzahlGauben, 3);
    EXPECT_DOUBLE_EQ(d.EGaubenLaenge, 3.5) << "written back while its box is unchecked";
    EXPECT_EQ(d.CBDachgaubenUebermessen, 0);
    EXPECT_DOUBLE_EQ(d.EA_Wohnfl, 95);
}

// Runs the three answers to the close question: yes writes the record and counts as confirmed, no
// drops the change, and cancel keeps the form open with the box still checked.
TEST(Datenaufnahme, TheCloseBoxAsksWhetherToTakeTheChangesOver)
{
    App();
    for (const int antwort : {IDYES, IDNO, IDCANCEL}) {
        TDatenaufnahmeDaten d = Record(0, 100);
        TModalHandler h;
        bool offen = false;
        h.Dialog([&](TWindow& w) {
            TFormDatenaufnahme& f = Form(w);
            Klick(f.CBFenster20Prozent->GetWidget());
            w.GetWidget()->close();
            // "Abbrechen" goes back to the form as it stands; closed again, "Nein" drops it.
            offen = w.GetWidget() && w.GetWidget()->isVisible() && f.CBFenster20Prozent->GetCheck() == BF_CHECKED;
            // Only the cancel case gets here with the form still up. It needs a second close, and
            // so a second answer, or the modal call would not return.
            if (offen) w.GetWidget()->close();
        });
        h.MessageBoxAnswer(antwort);
        if (antwort == IDCANCEL) h.MessageBoxAnswer(IDNO);
        EXPECT_EQ(StartDatenaufnahme(&d, "hilfe.html", 0), antwort == IDYES);
        ASSERT_EQ(h.Shown().size(), antwort == IDCANCEL ? 3u : 2u);
        EXPECT_EQ(h.Shown()[1].Caption, "Eingabepr\xC3\xBC" "fung");
        EXPECT_EQ(h.Shown()[1].Type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONEXCLAMATION));
        EXPECT_EQ(offen, antwort == IDCANCEL);
        // The record starts at 0 and the script checks the box, so a 1 shows that the copy-back
        // ran.
        EXPECT_EQ(d.CBFenster20Prozent, antwort == IDYES ? 1 : 0);
    }
}

TEST(Datenaufnahme, TheRulesDocumentAndTheHelp)
{
    App();
    std::string geoeffnet;
    // Replaces the call to the desktop by one that only notes the address and reports success, so
    // no viewer is started. The previous handler is kept and put back at the end, as later tests
    // share it.
    const TDesktopAufruf vorher = SetDesktopAufruf([&](const std::string& adresse) {
        geoeffnet = adresse;
        return true;
    });
    unsigned long kontext = 0;
    const THilfeAufruf hilfeVorher = SetHilfeAufruf([&](const std::string&, UINT, unsigned long k) {
        kontext = k;
        return true;
    });
    QTemporaryDir ordner;
    const std::string vorhanden = ordner.path().toStdString() + "/";
    // The content does not matter, as nothing opens the file; it only has to exist under the name
    // the form looks for.
    std::ofstream(vorhanden + "regeln_datenaufnahme.pdf") << "%PDF-1.4\n";
    TDatenaufnahmeDaten d = Record(0, 100);
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        TFormDatenaufnahme& f = Form(w);
        // Not there: the message; there: the desktop opens it.
        f.Label109->Click();
        EXPECT_TRUE(geoeffnet.empty());
        // Works while the form is open because it holds a pointer to this record and reads the
        // folder anew at each click.
        std::strcpy(d.Programmverzeichnis, vorhanden.c_str());
        f.Label109->Click();
        QTest::mouseClick(f.BitBtnHelp->GetWidget(), Qt::LeftButton);
        EXPECT_TRUE(RenderToPng(f, "certdesk_datenaufnahme.png"));
        Seite(f, "TabSheetGauben");
        EXPECT_TRUE(RenderToPng(f, "certdesk_datenaufnahme_gauben.png"));
        Seite(f, "TabSheetPauschal");
        EXPECT_TRUE(RenderToPng(f, "certdesk_datenaufnahme_pauschal.png"));
        {
            // Every page with its items: each radio button, label and box whole inside its frame.
            std::string befunde;
            // All findings are collected into one text, so a failure lists every item that does
            // not fit instead of stopping at the first.
            for (const std::string& b : bildschirm::Pruefen(*f.GetWidget(), "Datenaufnahme")) befunde += "\n  " + b;
            EXPECT_EQ(befunde, "");
        }
        w.GetWidget()->close();
    });
    // Answers are given in the order of the messages: OK for the missing document, then No to the
    // close question, which makes the call return false.
    h.MessageBoxAnswer(IDOK);
    h.MessageBoxAnswer(IDNO);
    EXPECT_FALSE(StartDatenaufnahme(&d, "hilfe.html", 0));
    SetDesktopAufruf(vorher);
    SetHilfeAufruf(hilfeVorher);
    // Searches for the path instead of comparing the whole, so the address may carry something in
    // front of it.
    EXPECT_NE(geoeffnet.find(vorhanden + "regeln_datenaufnahme.pdf"), std::string::npos) << geoeffnet;
    EXPECT_EQ(kontext, 1611u);
    ASSERT_EQ(h.Shown().size(), 3u) << "the missing document, the close question";
    EXPECT_EQ(h.Shown()[1].Caption, "Dokument \xC3\xB6" "ffnen");
    EXPECT_EQ(h.Shown()[1].Type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
}
