/*
 * Works the real form with clicks, keys and changes of focus and checks the visible pages, the
 * derived figures, the messages and what the record holds afterwards. A test queues a callback and
 * the answers to expected messages in TModalHandler, then calls StartEEWaermeG, which returns once
 * the callback has closed the form. Checks inside the callback look at the controls; those after
 * it look at the record. Shown() lists the form itself first, so messages begin at index 1.
 * Captions of controls are compared in CP1252, message texts in UTF-8.
 */
#include "EEWaermeGHilfen.h"
#include "support/Bildschirmpruefung.h"
#include "support/Gebietsschema.h"
#include "toolbelt/QVRSprintf.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTemporaryDir>

#include <fstream>

using namespace eewtest;

TEST(EEWaermeGForm, ShowsItsPages)
{
    App();
    TEEWaermeGDaten d = Neubau();
    // Steps through the record byte by byte from the first measure flag to the last. This relies
    // on the flags lying next to each other as single bytes; a field of another kind put between
    // them would be overwritten with 1.
    for (uint8_t* n = &d.Eingaben.CBNutzungStrahlung; n <= &d.Eingaben.CBNutzungNahwaerme; ++n) *n = 1;
    d.Eingaben.CBWP_elektrisch = d.Eingaben.CBWP_fossil = 1;
    // 1 shows the solar page with the collector area instead of the entered share, so the picture
    // includes the fields that need the most room.
    d.Eingaben.RGStrahlungDeckungsanteil = 1;
    d.Eingaben.EditStrahlungAperturflaeche = 8;
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        TFormEEWaermeG& f = Form(w);
        for (const char* s : {"TabSheetNutzungspflicht", "TabSheetNutzung", "TabSheetStrahlung", "TabSheetBiomasseGas",
                              "TabSheetBiomasseFluessig", "TabSheetBiomasseFest", "TabSheetGeo", "TabSheetAbwaerme",
                              "TabSheetKWK", "TabSheetEnEV", "TabSheetNahwaerme"}) {
            // Seite also lets pending events run, so the page is laid out before it is drawn into
            // the picture.
            Seite(f, s);
            EXPECT_TRUE(RenderToPng(f, std::string("certdesk_eewaermeg_") + s + ".png")) << s;
        }
        // Every page with its items: each radio button, label and box whole inside its frame.
        std::string befunde;
        // The findings are gathered into one string, so a failure lists them all at once.
        for (const std::string& b : bildschirm::Pruefen(*f.GetWidget(), "EEWaermeG")) befunde += "\n  " + b;
        EXPECT_EQ(befunde, "");
        f.CloseWindow(IDCANCEL);
    });
    h.MessageBoxAnswer(IDNO);
    EXPECT_FALSE(StartEEWaermeG(&d, "hilfe.html", 0));
}

// Follows the visible pages while measures are chosen and dropped, the obligation disappears and
// the examination is asked for all the same.
TEST(EEWaermeGForm, TheObligationAndTheChosenMeasuresDecideThePages)
{
    App();
    TEEWaermeGDaten d = Neubau();
    d.Eingaben.CBNutzungStrahlung = 1;
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        TFormEEWaermeG& f = Form(w);
        EXPECT_TRUE(Sichtbar(f, "TabSheetNutzung"));
        EXPECT_TRUE(Sichtbar(f, "TabSheetStrahlung"));
        EXPECT_FALSE(Sichtbar(f, "TabSheetGeo"));
        EXPECT_TRUE(f.Feld("GBNutzungspflichtJa")->IsWindowVisible());
        EXPECT_FALSE(f.Feld("GBNutzungspflichtNein")->IsWindowVisible());
        Seite(f, "TabSheetNutzung");
        Klick(f, "CBNutzungGeo");
        EXPECT_TRUE(Sichtbar(f, "TabSheetGeo"));
        // `d` is the record the form works on, so the flag can be read here while the form is
        // still open, without any confirmation.
        EXPECT_EQ(d.Eingaben.CBNutzungGeo, 1) << "written into the record at once";
        // Both chosen measures are dropped again; after that no measure page may remain visible.
        Klick(f, "CBNutzungStrahlung");
        Klick(f, "CBNutzungGeo");
        for (const char* s : {"TabSheetStrahlung", "TabSheetBiomasseGas", "TabSheetBiomasseFluessig", "TabSheetBiomasseFest",
                              "TabSheetGeo", "TabSheetAbwaerme", "TabSheetKWK", "TabSheetEnEV", "TabSheetNahwaerme"})
            EXPECT_FALSE(Sichtbar(f, s)) << s;
        // One measure is left chosen so that its page can be seen to vanish with the obligation
        // and to come back.
        Klick(f, "CBNutzungNahwaerme");
        // An existing building without a special case: no obligation, nothing examined.
        Seite(f, "TabSheetNutzungspflicht");
        // Item 2 is the existing building. The use page and the measure's page both disappear, but
        // the choice itself is kept.
        Klick(f.RGBaumassnahme->GetItemWidget(2));
        EXPECT_FALSE(Sichtbar(f, "TabSheetNutzung"));
        EXPECT_FALSE(Sichtbar(f, "TabSheetNahwaerme"));
        EXPECT_TRUE(f.Feld("GBNutzungspflichtNein")->IsWindowVisible());
        EXPECT_FALSE(f.Feld("GBNutzungspflichtJa")->IsWindowVisible());
        EXPECT_TRUE(RenderToPng(f, "certdesk_eewaermeg_keine_pflicht.png"));
        // Examining voluntarily brings back the district heat page without the measure being
        // chosen again.
        Klick(f, "CBDennochPruefen");
        EXPECT_TRUE(Sichtbar(f, "TabSheetNutzung"));
        EXPECT_TRUE(Sichtbar(f, "TabSheetNahwaerme"));
        // A special case shows its reasons.
        EXPECT_FALSE(f.CBoxAusnahme->IsWindowVisible());
        Klick(f, "CBAusnahme");
        EXPECT_TRUE(f.CBoxAusnahme->IsWindowVisible());
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    EXPECT_TRUE(StartEEWaermeG(&d, "hilfe.html", 0));
    EXPECT_EQ(d.Eingaben.RGBaumassnahme, 2);
    EXPECT_EQ(d.Eingaben.CBDennochPruefen, 1);
    EXPECT_EQ(d.Eingaben.CBAusnahme, 1);
    // The measure is still set although its page was hidden for a while: hiding a page does not
    // clear the input.
    EXPECT_EQ(d.Eingaben.CBNutzungNahwaerme, 1);
    EXPECT_EQ(d.Eingaben.CBNutzungStrahlung, 0);
}

// Checks the calculated fields one after the other; later steps start from values typed in earlier
// ones, so their order matters.
TEST(EEWaermeGForm, DerivedFiguresFollowTheEdits)
{
    App();
    TEEWaermeGDaten d = Neubau();
    auto& e = d.Eingaben;
    e.CBNutzungStrahlung = e.CBNutzungGeo = e.CBNutzungAbwaerme = e.CBNutzungEnEV = 1;
    e.CBWP_elektrisch = e.CBAbwaermeWP_elektrisch = 1;
    // Kind 1 together with hot water has the minimum 3.3. The waste heat pump keeps the -1 of
    // Neubau, no kind chosen.
    e.cxCBWP_elektrischArt = 1;
    e.CBWP_elektrischWW = 1;
    e.RGStrahlungDeckungsanteil = 1;
    e.RBStrahlungWohngebaeude = 1;
    e.RG_A_N_Kalorium = 1;
    e.EditStrahlungA_N = 200;
    e.EditStrahlungAperturflaeche = 8;
    // Own figures instead of the calculated ones, so that the edits start with the values below
    // and can be compared with the record's later.
    e.RGEnEV = 1;
    e.EditQPVorhanden = 120;
    e.EditQPZulaessig = 100;
    e.EditHTVorhanden = 0.3;
    e.EditHTZulaessig = 0;
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        TFormEEWaermeG& f = Form(w);
        // The minimums hold from the start, before their pages were shown.
        EXPECT_DOUBLE_EQ(f.ArbeitszahlMinGeo, 3.3);
        EXPECT_DOUBLE_EQ(f.ArbeitszahlMinAbwaerme, 3.5) << "no kind chosen";
        EXPECT_EQ(Text(f, "EditWP_elektrischArbeitszahlMin"), "3.30");
        EXPECT_EQ(Text(f, "EditAbwaermeWP_elektrischArbeitszahlMin"), "3.50");
        Seite(f, "TabSheetGeo");
        // The kind as the user picks it, then the hot water off.
        auto* art = static_cast<QComboBox*>(f.cxCBWP_elektrischArt->GetWidget());
        // Set on the combo box widget itself, so the form learns of the change by the widget's
        // signal, as it does after a user's choice.
        art->setCurrentIndex(2);
        ProcessPendingEvents();
        EXPECT_EQ(Text(f, "EditWP_elektrischArbeitszahlMin"), "3.80");
        // Hot water lowers the minimum by 0.2: kind 2 asks for 3.8 with it and 4.0 without.
        Klick(f, "CBWP_elektrischWW");
        EXPECT_EQ(Text(f, "EditWP_elektrischArbeitszahlMin"), "4.00");

        Seite(f, "TabSheetStrahlung");
        // 8 of aperture area over an A_N of 200 gives 0.040. The second kind of residential
        // building asks for 0.030, so the area suffices.
        EXPECT_EQ(Text(f, "EditStrahlungSpezAperturflaeche"), "0.040");
        EXPECT_EQ(Text(f, "EditStrahlungSpezAperturflaecheGefordert"), "0.030");
        // Enough area, but the collectors without the test mark: the label says what the declaration prints.
        EXPECT_NE(Text(f, "LabelAperturflaeche").find("nicht mit dem Pr\xFC" "fzeichen \"Solar Keymark\""), std::string::npos);
        // The area is unchanged; the test mark alone turns the label to "large enough".
        Klick(f, "CBSolarKeymark");
        EXPECT_NE(Text(f, "LabelAperturflaeche").find("gen\xFCgend gro\xDF"), std::string::npos);
        EXPECT_TRUE(f.Feld("RBStrahlungWohngebaeude")->IsWindowVisible());
        EXPECT_FALSE(f.Feld("GPStrahlungEingabe")->IsWindowVisible());
        // The first kind asks for 0.040, which is just what 8 / 200 gives: meeting the requirement
        // exactly counts as enough.
        Klick(f.RBStrahlungWohngebaeude->GetItemWidget(0));
        EXPECT_EQ(Text(f, "EditStrahlungSpezAperturflaecheGefordert"), "0.040");
        EXPECT_TRUE(f.AperturAusreichend) << "0.04 against 0.04";
        // 6 / 200 = 0.030 falls short of the 0.040 now required.
        Tippen(f, "EditStrahlungAperturflaeche", "6");
        EXPECT_EQ(Text(f, "EditStrahlungSpezAperturflaeche"), "0.030");
        EXPECT_NE(Text(f, "LabelAperturflaeche").find("zu klein"), std::string::npos);
        // With A_N 0 there is nothing to divide by, and the last ratio stays in the field.
        Tippen(f, "EditStrahlungA_N", "0");
        EXPECT_EQ(Text(f, "EditStrahlungSpezAperturflaeche"), "0.030") << "A_N 0 keeps the ratio";
        // Just short of the requirement: both shares with the places that tell them apart.
        Tippen(f, "EditStrahlungA_N", "140,8");
        // 5.625 / 140.8 = 0.03995. With three or four places both figures would read as 0.040 or
        // 0.0400 beside the words "too small", so both are shown with five.
        Tippen(f, "EditStrahlungAperturflaeche", "5,625");
        EXPECT_EQ(Text(f, "EditStrahlungSpezAperturflaeche"), "0.03995");
        EXPECT_EQ(Text(f, "EditStrahlungSpezAperturflaecheGefordert"), "0.04000");
        EXPECT_NE(Text(f, "LabelAperturflaeche").find("zu klein"), std::string::npos);
        Tippen(f, "EditStrahlungA_N", "0");
        EXPECT_TRUE(RenderToPng(f, "certdesk_eewaermeg_strahlung_flaeche.png"));
        // Back to the calculated area.
        Klick(f.RG_A_N_Kalorium->GetItemWidget(0));
        // The field held 0 just before, so the 200 comes from the record's A_N_Berechnet. The
        // calculated area is not for editing and the field is disabled.
        EXPECT_EQ(Text(f, "EditStrahlungA_N"), "200.00");
        EXPECT_FALSE(f.Feld("EditStrahlungA_N")->IsWindowEnabled());

        Seite(f, "TabSheetEnEV");
        // (100 - 120) / 100 = -20 percent: a demand above the permitted value appears as a
        // negative shortfall.
        EXPECT_EQ(Text(f, "EditQPUnterschreitung"), "-20.0");
        // The permitted heat loss is 0, so no ratio can be formed and the field shows 0.0.
        EXPECT_EQ(Text(f, "EditHTUnterschreitung"), "0.0") << "permitted 0";
        Klick(f, "CBEnEVQPKeineAnf");
        // Ticking "no requirement" sets the figure to 0 and locks the fields; the second click
        // below makes them editable again.
        EXPECT_EQ(Text(f, "EditQPVorhanden"), "0");
        EXPECT_FALSE(f.Feld("EditQPZulaessig")->IsWindowEnabled());
        Klick(f, "CBEnEVQPKeineAnf");
        EXPECT_TRUE(f.Feld("EditQPZulaessig")->IsWindowEnabled());
        Klick(f, "CBNichtwohngebaeude");
        // A non-residential building has one prime after QP and another unit, so both labels have
        // to change with the check box.
        EXPECT_EQ(Text(f, "Label64"), "Prim\xE4renergiebedarf QP'");
        EXPECT_EQ(Text(f, "Label72"), "kWh/ma");
        // The calculation's values: the edits take them and are greyed.
        Klick(f.RGEnEV->GetItemWidget(0));
        // The record's values replace the typed ones: (100 - 85) / 100 = 15 percent and (0.4 -
        // 0.32) / 0.4 = 20 percent.
        EXPECT_EQ(Text(f, "EditQPVorhanden"), "85.00");
        EXPECT_EQ(Text(f, "EditQPUnterschreitung"), "15.0");
        EXPECT_EQ(Text(f, "EditHTUnterschreitung"), "20.0");
        EXPECT_FALSE(f.Feld("EditHTVorhanden")->IsWindowEnabled());
        EXPECT_EQ(Text(f, "Label64"), "Prim\xE4renergiebedarf QP''") << "the record's residential flag";
        EXPECT_TRUE(RenderToPng(f, "certdesk_eewaermeg_enev.png"));
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    EXPECT_TRUE(StartEEWaermeG(&d, "hilfe.html", 0));
    // `e` refers to the inputs inside `d`, so it shows what the confirmed form wrote back.
    EXPECT_EQ(e.cxCBWP_elektrischArt, 2);
    EXPECT_EQ(e.CBWP_elektrischWW, 0);
    EXPECT_EQ(e.RG_A_N_Kalorium, 0);
    // The calculated area is what gets stored, not the 0 typed last.
    EXPECT_DOUBLE_EQ(e.EditStrahlungA_N, 200);
    EXPECT_DOUBLE_EQ(e.EditQPUnterschreitung, 15.0);
    EXPECT_DOUBLE_EQ(e.EditHTUnterschreitung, 20.0);
    EXPECT_EQ(e.RGEnEV, 0);
}

// Separates the two checks: a range message on leaving a field, and on confirming a look through
// the fields that brings a hidden page to the front.
TEST(EEWaermeGForm, FieldsAreCheckedWhenLeftAndNumbersWhenConfirmed)
{
    App();
    TEEWaermeGDaten d = Neubau();
    d.Eingaben.CBNutzungStrahlung = d.Eingaben.CBNutzungKWK = 1;
    d.Eingaben.RGStrahlungDeckungsanteil = 1;
    // Sets A_N to the user's own entry; otherwise the field would be disabled and could not be
    // typed into.
    d.Eingaben.RG_A_N_Kalorium = 1;
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        TFormEEWaermeG& f = Form(w);
        // Leaving a field is noticed through the focus, and focus moves reliably only in an active
        // window.
        f.GetWidget()->activateWindow();
        Seite(f, "TabSheetStrahlung");
        // The upper limit itself is allowed and raises no message; the entry after it, 0.01
        // higher, does.
        Tippen(f, "EditStrahlungA_N", "1000000");
        Verlassen(f, "EditStrahlungA_N");
        Tippen(f, "EditStrahlungA_N", "1000000.01");
        Verlassen(f, "EditStrahlungA_N");
        // The focus came back to the field; mended, it passes.
        EXPECT_TRUE(f.Feld("EditStrahlungA_N")->GetWidget()->hasFocus());
        Tippen(f, "EditStrahlungA_N", "250");
        Verlassen(f, "EditStrahlungA_N");
        Seite(f, "TabSheetKWK");
        Tippen(f, "EditKWKDeckungsanteil", "100");
        Verlassen(f, "EditKWKDeckungsanteil");
        Tippen(f, "EditKWKDeckungsanteil", "100,5");
        // Typed with a comma, the number is read back with a point, which is the spelling
        // GetCaption gives here.
        EXPECT_EQ(Text(f, "EditKWKDeckungsanteil"), "100.5");
        Verlassen(f, "EditKWKDeckungsanteil");
        // A lone minus sign could be the start of a number but is none, so the format message
        // comes instead of the range message.
        Tippen(f, "EditKWKDeckungsanteil", "-");
        // Confirmed from another page with a field that is no number: the message, its page in
        // front, the focus there.
        Seite(f, "TabSheetNutzungspflicht");
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
        // The click on BitBtnFertig was refused. If the form had closed, the fields used below
        // would no longer exist, so the check ends the callback.
        ASSERT_TRUE(f.IsWindow());
        EXPECT_TRUE(f.Feld<TTabSheet>("TabSheetKWK")->IsActive());
        EXPECT_TRUE(f.Feld("EditKWKDeckungsanteil")->GetWidget()->hasFocus());
        Tippen(f, "EditKWKDeckungsanteil", "60");
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    EXPECT_TRUE(StartEEWaermeG(&d, "hilfe.html", 0));
    // Each time the lone sign is left (to the other page, to the button) and on confirming:
    // the format message; the range messages of the two fields before.
    ASSERT_GE(h.Shown().size(), 5u);
    // Entry 0 is the form. The two limits of 1,000,000 and 100 were accepted silently, so the
    // first two messages belong to 1000000.01 and 100,5.
    EXPECT_EQ(h.Shown()[1].Text, "Bitte geben Sie eine Zahl von 0 bis 1.000.000 ein.");
    EXPECT_EQ(h.Shown()[2].Text, "Bitte geben Sie eine Zahl von 0 bis 100 ein.");
    // How often the format message appears depends on the moves of focus, so the count is left
    // open and the rest is checked by its beginning.
    for (size_t i = 3; i < h.Shown().size(); ++i) EXPECT_EQ(h.Shown()[i].Text.rfind("Eingabe-Format:", 0), 0u) << i;
    EXPECT_DOUBLE_EQ(d.Eingaben.EditKWKDeckungsanteil, 60);
    EXPECT_DOUBLE_EQ(d.Eingaben.EditStrahlungA_N, 250);
}

// On a German desktop a number edit shows the decimal comma once left, whichever mark was
// typed, and keeps the number typed; values of the record confirmed untouched come back bit
// for bit.
TEST(EEWaermeGForm, NumberEditsShowTheCommaAndKeepTheValue)
{
    App();
    TDeutschesGebietsschema deutsch;
    // Without the German locale on the machine the comma cannot be expected, so the test is
    // skipped and not failed.
    if (!deutsch.Gesetzt()) GTEST_SKIP() << TDeutschesGebietsschema::Hinweis;
    // The point becomes the thousands mark and the comma the decimal mark, in that order.
    SetSPRINTFCharacters('.', ',');
    // Reads the widget's own text because the comma on the screen is the point here; GetCaption
    // may spell the number differently.
    const auto gezeigt = [](TFormEEWaermeG& f, const char* n) {
        return static_cast<QLineEdit*>(f.Feld(n)->GetWidget())->text().toStdString();
    };
    struct TFall
    {
        const char* Getippt;
        const char* Gezeigt;
        double Wert;
    };
    // A single point counts as the decimal mark, as in 12.5, but with a comma after it as the
    // thousands mark: 1.000,5 is 1000.5 and is shown without grouping.
    for (const TFall& fall :
         {TFall{"12,5", "12,5", 12.5}, TFall{"12.5", "12,5", 12.5}, TFall{"1.000,5", "1000,5", 1000.5}}) {
        TEEWaermeGDaten d = Neubau();
        d.Eingaben.CBNutzungStrahlung = 1;
        d.Eingaben.RGStrahlungDeckungsanteil = 1;
        d.Eingaben.RG_A_N_Kalorium = 1;
        TModalHandler h;
        std::string nachher;
        h.Dialog([&](TWindow& w) {
            TFormEEWaermeG& f = Form(w);
            f.GetWidget()->activateWindow();
            Seite(f, "TabSheetStrahlung");
            Tippen(f, "EditStrahlungA_N", fall.Getippt);
            // The display is rewritten on leaving the field, so the text has to be read after this
            // and before the form closes.
            Verlassen(f, "EditStrahlungA_N");
            nachher = gezeigt(f, "EditStrahlungA_N");
            QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
        });
        EXPECT_TRUE(StartEEWaermeG(&d, "hilfe.html", 0)) << fall.Getippt;
        EXPECT_EQ(nachher, fall.Gezeigt) << fall.Getippt;
        // Compared exactly, without a tolerance: the number typed must not be rounded to what a
        // display with fewer places would hold.
        EXPECT_EQ(d.Eingaben.EditStrahlungA_N, fall.Wert) << fall.Getippt;
    }

    TEEWaermeGDaten d = Neubau();
    d.Eingaben.CBNutzungStrahlung = 1;
    d.Eingaben.RGStrahlungDeckungsanteil = 1;
    d.Eingaben.RG_A_N_Kalorium = 1;
    // Three decimal places, so that a display or write-back limited to two would change the value.
    d.Eingaben.EditStrahlungA_N = 123.456;
    d.Eingaben.EditStrahlungAperturflaeche = 6.125;
    TModalHandler h;
    std::vector<std::string> gesehen;
    h.Dialog([&](TWindow& w) {
        TFormEEWaermeG& f = Form(w);
        // Read before anything is touched, so this is what the copy-in alone puts on the screen.
        gesehen = {gezeigt(f, "EditStrahlungA_N"), gezeigt(f, "EditStrahlungAperturflaeche")};
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    EXPECT_TRUE(StartEEWaermeG(&d, "hilfe.html", 0));
    EXPECT_EQ(gesehen, (std::vector<std::string>{"123,456", "6,125"}));
    EXPECT_EQ(d.Eingaben.EditStrahlungA_N, 123.456);
    EXPECT_EQ(d.Eingaben.EditStrahlungAperturflaeche, 6.125);
}

// Runs the same changes twice and answers the close question once with Yes, which takes them over,
// and once with No.
TEST(EEWaermeGForm, TheCloseBoxAsksAndTheRecordKeepsItsInputs)
{
    App();
    for (const int antwort : {IDYES, IDNO}) {
        TEEWaermeGDaten d = Neubau();
        // Year 0 marks a record without an issue date; the form then offers the current day.
        d.Eingaben.DateTimeAusstell[0] = 0; // no date yet: today
        d.Eingaben.CBNutzungNahwaerme = d.Eingaben.CBNutzungGeo = d.Eingaben.CBWP_andere = 1;
        // This flag lies outside Eingaben, so it needs its own check that it is read into the form
        // and written back.
        d.CBNahwaermeBescheinigung = 1;
        // The copy is the yardstick for No: from RGStrahlungDeckungsanteil to the end of Eingaben,
        // the record must match it byte for byte. The fields before that one are left out of the
        // comparison.
        const TEEWaermeGDaten vorher = d;
        TModalHandler h;
        h.Dialog([&](TWindow& w) {
            TFormEEWaermeG& f = Form(w);
            EXPECT_EQ(f.DateTimeAusstell->GetDateText(), QDate::currentDate().toString("dd.MM.yyyy").toStdString());
            Seite(f, "TabSheetNahwaerme");
            EXPECT_EQ(f.Feld<TCheckBox>("CBNahwaermeBescheinigung")->GetCheck(), static_cast<UINT>(BF_CHECKED));
            Klick(f, "CBNahwaermeBescheinigung");
            Seite(f, "TabSheetGeo");
            // The plants of the geothermal page sit in a page control of their own, whose page has
            // to be brought forward separately.
            f.Feld<TPageControl>("PageControlWP")->SetActivePage(f.Feld<TTabSheet>("TabSheetWP_andere"));
            // 120 characters with umlauts: 99 of them are kept.
            std::string name;
            for (int i = 0; i < 12; ++i) name += "W\xE4rmepump";
            // Set through the caption and not by keys, so the length is cut by the form or the
            // write-back and does not depend on typing.
            f.Feld<TEdit>("EditWP_andereBezeichnung")->SetCaption(name.c_str());
            // Closes the window as its close box does, without a result code, unlike
            // CloseWindow(IDCANCEL) in the other tests.
            w.GetWidget()->close();
        });
        h.MessageBoxAnswer(antwort);
        EXPECT_EQ(StartEEWaermeG(&d, "hilfe.html", 0), antwort == IDYES);
        // The form and one question; a second message would mean that the user was asked twice.
        ASSERT_EQ(h.Shown().size(), 2u);
        EXPECT_EQ(h.Shown()[1].Text, "M\xC3\xB6gliche \xC3\x84nderungen werden nicht \xC3\xBC" "bernommen. Sollen die \xC3\x84nderungen doch \xC3\xBC" "bernommen werden?");
        EXPECT_EQ(h.Shown()[1].Type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONEXCLAMATION))
            << "Abbrechen goes back to the form";
        if (antwort == IDYES) {
            EXPECT_EQ(d.CBNahwaermeBescheinigung, 0) << "byte 513 goes back with the other inputs";
            const QDate heute = QDate::currentDate();
            EXPECT_EQ(d.Eingaben.DateTimeAusstell[0], heute.year());
            EXPECT_EQ(d.Eingaben.DateTimeAusstell[1], heute.month());
            EXPECT_EQ(d.Eingaben.DateTimeAusstell[2], heute.day());
            const std::string n = d.Eingaben.EditWP_andereBezeichnung;
            // Twelve times nine bytes are 108, more than the field takes; the last byte is kept
            // for the terminating zero.
            EXPECT_EQ(n.size(), 99u);
            // Nine bytes match nine letters because the record stores CP1252; in UTF-8 the umlaut
            // would take two bytes and the piece would end one letter early.
            EXPECT_EQ(n.substr(0, 9), "W\xE4rmepump");
        } else
            EXPECT_EQ(std::memcmp(&d.Eingaben.RGStrahlungDeckungsanteil, &vorher.Eingaben.RGStrahlungDeckungsanteil,
                                  sizeof d.Eingaben - offsetof(TEEWaermeGEingaben, RGStrahlungDeckungsanteil)),
                      0)
                << "the name is not taken over";
    }
}

// Checks that help follows the page in front and that the labels open documents from the program
// folder, with a message when a document is not there.
TEST(EEWaermeGForm, HelpByPageAndTheDocumentsBehindTheLabels)
{
    App();
    std::vector<std::string> geoeffnet;
    // Both handlers note the call and report success, so neither a viewer nor a help window opens
    // during the test.
    const TDesktopAufruf vorher = SetDesktopAufruf([&](const std::string& adresse) {
        geoeffnet.push_back(adresse);
        return true;
    });
    std::vector<unsigned long> kontexte;
    const THilfeAufruf hilfeVorher = SetHilfeAufruf([&](const std::string&, UINT, unsigned long k) {
        kontexte.push_back(k);
        return true;
    });
    QTemporaryDir ordner;
    const std::string vorhanden = ordner.path().toStdString() + "/";
    // The label needs a file that exists; its content does not matter because the desktop call is
    // replaced.
    for (const char* n : {"ee_waermeg.pdf", "bionachv_entwurf.pdf"}) std::ofstream(vorhanden + n) << "%PDF-1.4\n";
    TEEWaermeGDaten d = Neubau();
    d.Eingaben.CBNutzungNahwaerme = d.Eingaben.CBNutzungKWK = 1;
    Setzen(d.Programmverzeichnis, "/gibt/es/nicht/");
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        TFormEEWaermeG& f = Form(w);
        f.Label109->Click(); // not there: the message
        // Changed in the caller's record while the form is open: the folder is looked up at the
        // click, so the same label now finds its document.
        Setzen(d.Programmverzeichnis, vorhanden.c_str());
        f.Label109->Click();
        Seite(f, "TabSheetKWK");
        f.Label55->Click();
        QTest::mouseClick(f.BitBtnHelp->GetWidget(), Qt::LeftButton);
        Seite(f, "TabSheetNahwaerme");
        QTest::mouseClick(f.BitBtnHelp->GetWidget(), Qt::LeftButton);
        Seite(f, "TabSheetNutzungspflicht");
        QTest::mouseClick(f.BitBtnHelp->GetWidget(), Qt::LeftButton);
        f.CloseWindow(IDCANCEL);
    });
    // Answers in the order of the messages: first the document not found, then the question on
    // closing.
    h.MessageBoxAnswer(IDOK);
    h.MessageBoxAnswer(IDNO);
    EXPECT_FALSE(StartEEWaermeG(&d, "hilfe.html", 0));
    // The replaced handlers refer to local vectors, so the former ones must be back before these
    // go out of scope.
    SetDesktopAufruf(vorher);
    SetHilfeAufruf(hilfeVorher);
    // Three clicks on labels but two openings: the missing document was not handed to the desktop
    // at all.
    ASSERT_EQ(geoeffnet.size(), 2u);
    EXPECT_NE(geoeffnet[0].find(vorhanden + "ee_waermeg.pdf"), std::string::npos) << geoeffnet[0];
    EXPECT_NE(geoeffnet[1].find(vorhanden + "bionachv_entwurf.pdf"), std::string::npos) << geoeffnet[1];
    // In the order of the clicks: the KWK page, the district heat page and the first page.
    EXPECT_EQ(kontexte, (std::vector<unsigned long>{1642, 1644, 1634}));
    // The form, the message about the missing document and the close question.
    ASSERT_EQ(h.Shown().size(), 3u);
    EXPECT_EQ(h.Shown()[1].Caption, "Dokument \xC3\xB6" "ffnen");
}
