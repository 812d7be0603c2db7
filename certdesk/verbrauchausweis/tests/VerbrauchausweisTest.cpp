/*
 * Drives the certificate form as a user would and checks what it shows and what it writes back to
 * its record. A typical test builds a TVerbrauchausweisDaten, changes a few fields, queues
 * handlers on a TModalHandler and then calls StartVerbrauchausweis, which blocks while the form is
 * open and returns true when its values were taken. The queued handlers run inside that call, so
 * the queue must be filled first and in the order in which dialogs and messages will appear.
 * Checks on controls belong in the handler, while the form exists; checks on the record follow the
 * call. The hooks for the desktop and for help are process-wide and are put back after use.
 */
#include "certdesk/verbrauchausweis/TFormVerbrauchausweis.h"

#include "certdesk/dialoge/TFormHeizwertDialog.h"

#include "AusweisTestHilfen.h"

#include "owl/BandedTableView.h"
#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"
#include "support/Bildschirmpruefung.h"
#include "support/Gebietsschema.h"
#include "toolbelt/QVRSprintf.h"

#include "support/Tippen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <iterator>
#include <filesystem>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Creates the application on the first call and returns the same object afterwards. Each test
// calls it first, because Qt widgets cannot be built before an application exists and any test may
// be run on its own.
TApplication& App()
{
    // Held by a pointer that is never deleted, so no destructor of the application runs during
    // static cleanup at process exit.
    static TApplication* app = new TApplication("certdesk_verbrauchausweis_tests", "keine");
    return *app;
}

using TSatz = std::unique_ptr<TVerbrauchausweisDaten>;

// A residential demand and consumption certificate on three variants, no periods yet.
TSatz Satz()
{
    // make_unique value-initialises the record. Tests count on text fields not set here being
    // empty, for example the town after a cancelled form.
    auto d = std::make_unique<TVerbrauchausweisDaten>();
    std::strcpy(d->Programmverzeichnis, "/opt/hitzewacht/");
    const char* namen[] = {"Bestand", "D\xE4mmung", "Fenster"};
    for (int i = 0; i < 3; ++i) {
        std::strcpy(d->VName[i], namen[i]);
        // Gives the areas 200, 210 and 220, all different, so a reference area in the result shows
        // which variant it was taken from.
        d->VA_N[i] = 200 + 10 * i;
    }
    // The tests use three kinds: 0 is demand, 1 is demand together with consumption, 2 is
    // consumption. Kind 2 is the one that lets the user choose the building type.
    d->RGEnergieausweis = 1;
    // The existing state keeps variant 0 from the initialisation; the two proposals take variants
    // 1 and 2. An index of -1 stands for no variant.
    d->Ausweisvarianten[1] = 1;
    d->Ausweisvarianten[2] = 2;
    // Dates are held as year, month, day, in that order.
    d->DateTimeAusstell[0] = 2008, d->DateTimeAusstell[1] = 3, d->DateTimeAusstell[2] = 15;
    d->DateTimeGueltig[0] = 2018, d->DateTimeGueltig[1] = 3, d->DateTimeGueltig[2] = 15;
    // One pass per consumption slot. Row 0 holds the carrier id and row 1 its unit, both -1 when
    // empty; row 2 holds the hot water mode, and VerbrauchWert the hot water share in per cent.
    for (int k = 0; k < 4; ++k) {
        d->Verbrauchsauswahl[0][k] = -1;
        d->Verbrauchsauswahl[1][k] = -1;
        d->Verbrauchsauswahl[2][k] = 0;
        d->VerbrauchWert[k] = 18;
    }
    for (auto& z : d->CBSonderzone) z = -1;
    // These arrays are indexed by carrier id, not by slot: id 0 is heating oil in litres, id 1
    // natural gas in cubic metres. Two slots with the same carrier therefore share one unit,
    // calorific value and price.
    d->TraegerEinheit[0] = 1, d->TraegerHeizwert[0] = 10, d->TraegerPreis[0] = 0.65;
    d->TraegerEinheit[1] = 2, d->TraegerHeizwert[1] = 10.28, d->TraegerPreis[1] = 0.07;
    std::strcpy(d->EPLZ, "10115");
    for (auto* j : {d->EBaujahrGebaeude, d->EBaujahrAnlagentechnik, d->EBaujahrGebaeudeNW, d->EBaujahrWaermeErzeugerNW})
        std::strcpy(j, "1975");
    for (auto& j : d->Anlagenjahre) std::strcpy(j, "2007");
    return d;
}

// Two heating periods of 2006 and 2007 with quantities in slot 2.
void ZweiPerioden(TVerbrauchausweisDaten& d)
{
    // Rows 0 to 2 hold the start as year, month, day and rows 3 to 5 the end, so the periods run
    // from 1 January to 31 December. Climate factors become 1.1 and 1.2, quantities 1500 and 1600,
    // which lets a test recognise each period after reordering.
    d.AnzahlPerioden = 2;
    for (int i = 0; i < 2; ++i) {
        d.Perioden[0][i] = static_cast<int16_t>(2006 + i), d.Perioden[1][i] = 1, d.Perioden[2][i] = 1;
        d.Perioden[3][i] = static_cast<int16_t>(2006 + i), d.Perioden[4][i] = 12, d.Perioden[5][i] = 31;
        d.Klimafaktor[i] = 1.1 + 0.1 * i;
        d.Korrekturfaktor[i] = 1;
        // The first index is the period, the second the carrier slot counted from 0. The quantity
        // lands in the second slot whether or not a carrier is chosen there.
        d.Verbrauch[i][1] = 1500 + 100 * i;
    }
}

// The cast to a reference throws std::bad_cast if the window that opened is a different one, so a
// queue out of step with the dialogs fails at once.
TFormVerbrauchausweis& Form(TWindow& w) { return dynamic_cast<TFormVerbrauchausweis&>(w); }

// Brings a page to the front and lets its events run, so that visibility, focus and clicks
// afterwards refer to a page that is laid out. It returns void because ASSERT_TRUE needs that; a
// failed assertion leaves this helper, not the test that called it.
void Seite(TFormVerbrauchausweis& f, const char* name)
{
    ASSERT_TRUE(f.PageControl1->SetActivePage(f.Control<TTabSheet>(name))) << name;
    ProcessPendingEvents();
}

// Asks whether the tab is offered at all, which is independent of the page being the active one.
bool Sichtbar(TFormVerbrauchausweis& f, const char* seite) { return f.Control<TTabSheet>(seite)->GetTabVisible(); }

// Clicks near the left edge at half height, where a check box or radio button has its indicator.
// Qt reacts to clicks on the indicator and its text, so the centre of a wide widget could miss
// both.
void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }

// Goes through the Qt box, so that its change signal reaches the form as with a choice by hand.
// Choosing the index already current emits no change signal.
void Waehlen(TComboBox* c, int index)
{
    static_cast<QComboBox*>(c->GetWidget())->setCurrentIndex(index);
    ProcessPendingEvents();
}

// Leaves the field as the user does, by the focus going elsewhere.
void Verlassen(TFormVerbrauchausweis& f, TEdit& e)
{
    // The edit must own the focus first, otherwise moving on to the help button would send it no
    // focus-out event and its leave check would not run.
    e.SetFocus();
    f.BitBtnHelp->SetFocus();
    ProcessPendingEvents();
}

// A double click on the row that shows the record.
void DoppelKlick(TBandedTableView& g, int record)
{
    QTableView* v = g.GetTableView();
    const QModelIndex i = v->model()->index(g.GetRowIndex(record), 0);
    v->scrollTo(i);
    ProcessPendingEvents();
    const QPoint p = v->visualRect(i).center();
    // The single click comes first because a Qt item view reports a double click for the index
    // that was pressed before. Both go to the viewport, the widget that receives the mouse events
    // of the view.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
    ProcessPendingEvents();
}

// Opens the form on the record, runs the step and confirms with the OK button.
bool Bestaetigt(TVerbrauchausweisDaten& d, std::function<void(TFormVerbrauchausweis&)> schritt, TModalHandler& h)
{
    h.Dialog([&](TWindow& w) {
        TFormVerbrauchausweis& f = Form(w);
        // Focus changes take effect in the active window; steps that type or leave a field depend
        // on it.
        f.GetWidget()->activateWindow();
        schritt(f);
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    // The handler holds references to the parameters, which stay valid because it runs before this
    // call returns.
    return StartVerbrauchausweis(&d, nullptr, "hilfe.html", 0);
}

} // namespace

// Loads a record with several values out of range and checks both directions: what the form makes
// of them on screen, and that the record comes back normalised instead of with the old values.
TEST(Verbrauchausweis, TheFormOpensOnTheRecordAndGivesItBack)
{
    App();
    TSatz d = Satz();
    d->VAnforderung[1] = 1;
    // Fills the whole field, so a read that waits for a terminator would run into the next one.
    // The form shows 127 characters and the record receives 127 plus the terminator.
    std::memset(d->EGebaeudetyp, 'x', sizeof d->EGebaeudetyp); // no terminator in the field
    std::strcpy(d->EOrt, "Berlin");
    d->AnzahlPerioden = 11; // beyond the slots: none
    d->AnzahlEmpfehlungen = 2;
    std::strcpy(d->EmpfehlungNummer[0], "1");
    std::strcpy(d->EmpfehlungText[0], "Dach");
    std::strcpy(d->EmpfehlungNummer[1], "2");
    // Lies far beyond the two recommendations counted. It must come back empty, which shows that
    // unused slots are cleared when the list is stored.
    std::strcpy(d->EmpfehlungBemerkung[19], "alt");
    d->Verbrauchsauswahl[0][2] = 25; // no carrier id: the slot is empty
    // Carrier 2 is valid, but the unit stored for it just below is not, so the slot keeps its
    // carrier and loses its unit.
    d->Verbrauchsauswahl[0][3] = 2;
    d->TraegerEinheit[2] = 99; // no unit: the slot shows none
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, [&](TFormVerbrauchausweis& f) {
        // The global pointer refers to the form while it is open and is null again once the call
        // has returned.
        EXPECT_EQ(FormVerbrauchausweis, &f);
        EXPECT_FALSE(f.Laden);
        EXPECT_EQ(f.GetWidget()->width(), 899);
        EXPECT_EQ(f.GetWidget()->height(), 581);
        EXPECT_EQ(f.PageControl1->GetPageCount(), 15);
        EXPECT_TRUE(f.Control<TTabSheet>("TabSheetStart")->IsActive());
        // A fatal check, so that the strings below are not read from a list that is too short. In
        // this lambda it ends the step, and the form is still confirmed.
        ASSERT_EQ(f.CBVarianteBestand->GetCount(), 3);
        // The text in brackets comes from the requirement set for variant 1 above; the name itself
        // is the one in the record. Captions read from controls are Latin-1, so the umlaut is a
        // single byte.
        EXPECT_EQ(f.CBVarianteMod1->GetString(1), "D\xE4mmung (Anforderungen EnEV Neubau-Niveau - 15%)");
        EXPECT_EQ(f.CBVarianteMod2->GetSelIndex(), 2);
        EXPECT_EQ(f.EGebaeudetyp->GetCaption().size(), 127u);
        EXPECT_EQ(f.tbvPeriode->GetRecordCount(), 0);
        EXPECT_EQ(f.tbvEmpfehlung->GetRecordCount(), 2);
        EXPECT_EQ(f.ListViewInfo->GetRecordCount(), 36);
        EXPECT_EQ(f.ListViewInfo->GetDisplayText(2, 0), "Heiz\xF6l extraleicht");
        EXPECT_EQ(f.ListViewInfo->GetDisplayText(21, 2), "Sch\xFCttraummeter");
        EXPECT_EQ(f.tbvKategorie->GetRecordCount(), 80);
        EXPECT_EQ(f.tbvNutzung->GetRecordCount(), 36);
        EXPECT_EQ(f.tbvFlaeche->GetRecordCount(), 48);
        ASSERT_EQ(f.CBSonderzone2->GetCount(), 18);
        EXPECT_EQ(f.CBSonderzone2->GetString(17), "gewerbliche W\xE4schereien");
        ASSERT_EQ(f.CBET[0]->GetCount(), 21) << "id 21 is no carrier of a slot";
        EXPECT_EQ(f.CBEWW[0]->GetString(0), "Pauschalwert Wohngeb\xE4ude: 18%");
        EXPECT_EQ(f.CBET[2]->GetSelIndex(), -1);
        EXPECT_EQ(f.CBEE[3]->GetSelIndex(), -1);
        // Slot 4 holds carrier 2, whose unit 99 does not exist. The column keeps the carrier's
        // name with empty brackets, and the unit index goes back as -1.
        EXPECT_EQ(f.tbvPeriode->Column(f.Periode.E[3]).Caption, "Fl\xFCssiggas []");
        Tippen(*f.EOrt, "Potsdam");
        Klick(f.CBSeite3->GetWidget());
    }, h));
    EXPECT_EQ(std::string(d->EOrt), "Potsdam");
    EXPECT_EQ(d->CBSeite[2], 1);
    EXPECT_EQ(d->Verbrauchsauswahl[0][2], -1);
    EXPECT_EQ(d->Verbrauchsauswahl[1][3], -1);
    EXPECT_EQ(std::string(d->EGebaeudetyp), std::string(127, 'x')) << "cut to the field and terminated";
    EXPECT_EQ(FormVerbrauchausweis, nullptr);
    // No period: every slot reset.
    EXPECT_EQ(d->AnzahlPerioden, 0);
    // The record claimed 11 periods, which the form treats as none. Every one of the ten slots
    // must then hold the reset values: year 999 for no date, month 1, factor 1.0 and quantity 0.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(d->Perioden[0][i], 999);
        EXPECT_EQ(d->Perioden[4][i], 1);
        EXPECT_EQ(d->Klimafaktor[i], 1.0);
        EXPECT_EQ(d->Verbrauch[i][1], 0.0);
        EXPECT_EQ(d->Stromperioden[3][i], 999);
    }
    EXPECT_EQ(d->AnzahlEmpfehlungen, 2);
    EXPECT_EQ(std::string(d->EmpfehlungText[0]), "Dach");
    EXPECT_EQ(d->EmpfehlungBemerkung[19][0], 0);
    // A demand certificate relates everything to the variants' A_N.
    EXPECT_EQ(d->Bezugsflaeche[0], 200.0);
    EXPECT_EQ(d->Bezugsflaeche[1], 210.0);
    EXPECT_EQ(d->Bezugsflaeche[2], 220.0);
}

// Opens and confirms the form without an entry for each combination of kind and type, and checks
// the reference areas computed on the way back.
TEST(Verbrauchausweis, ReferenceAreaByKindAndBuilding)
{
    App();
    // Was labels a failing case, Art and Typ are the kind and building type, Variante2 is the
    // variant of proposal 2, and Flaeche selects the area used for a non-residential building.
    // Erwartet lists the existing state and the two proposals.
    struct TFall {
        const char* Was;
        int16_t Art, Typ, Variante2, Flaeche;
        double Erwartet[3];
    } faelle[] = {
        {"residential consumption", 2, 1, 2, 0, {150, 150, 150}},
        {"residential demand, proposal 2 without a variant", 0, 0, -1, 0, {200, 210, 0}},
        {"non-residential, usable area NF", 2, 2, 2, 2, {450, -1, -1}},
        {"non-residential, net floor area", 2, 2, 2, 0, {300, -1, -1}},
    };
    for (const TFall& fall : faelle) {
        TSatz d = Satz();
        d->RGEnergieausweis = fall.Art;
        d->RGTyp = fall.Typ;
        d->Ausweisvarianten[2] = fall.Variante2;
        d->A_N = 150;
        d->RGFlaeche = fall.Flaeche;
        // The entries are the net floor area, the gross input, the conversion factor and their
        // product: 500 times 0.9 is 450. Flaeche 0 therefore yields 300 from the first entry, and
        // Flaeche 2 yields 450 from the last.
        d->EditNGF[0] = 300, d->EditNGF[1] = 500, d->EditNGF[2] = 0.9, d->EditNGF[3] = 450;
        // Marks both proposals with -1 to tell written from untouched. Residential consumption
        // overwrites them with 150, a proposal without a variant gets 0, and the non-residential
        // cases must leave the -1 standing.
        d->Bezugsflaeche[1] = d->Bezugsflaeche[2] = -1;
        TModalHandler h;
        EXPECT_TRUE(Bestaetigt(*d, [](TFormVerbrauchausweis&) {}, h));
        for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(d->Bezugsflaeche[k], fall.Erwartet[k]) << fall.Was << ", " << k;
    }
}

// Checks which pages a certificate offers, first from stored records and then while the user
// switches the kind in the open form.
TEST(Verbrauchausweis, TheKindAndTheTypeShowTheirPages)
{
    App();
    struct TFall {
        // NachweisArt is stored as the type of the existing state's variant. The remaining flags
        // are the expected building type and the visibility of the pages, in the order in which
        // they are checked below.
        int16_t Art, Typ, NachweisArt;
        bool Wohngebaeude, Varianten, Siegel, Kategorie, A_N, Verbrauch, Strom;
    } faelle[] = {
        {0, 0, 0, true, true, true, false, false, false, false},
        {1, 0, 0, true, true, true, false, false, true, false},
        {2, 1, 0, true, false, false, false, true, true, false},
        {0, 0, 1, false, true, false, true, false, false, false}, // typed by the existing state
        {1, 2, 0, false, true, false, true, false, true, true},   // the stored type as it is
        {2, 2, 0, false, false, false, true, false, true, true},
    };
    for (const TFall& fall : faelle) {
        TSatz d = Satz();
        d->RGEnergieausweis = fall.Art;
        d->RGTyp = fall.Typ;
        d->Ausgabe[0] = fall.NachweisArt;
        TModalHandler h;
        h.Dialog([&](TWindow& w) {
            TFormVerbrauchausweis& f = Form(w);
            const std::string was = std::to_string(fall.Art) + "/" + std::to_string(fall.Typ);
            EXPECT_EQ(f.IstWohngebaeude, fall.Wohngebaeude) << was;
            EXPECT_EQ(Sichtbar(f, "TabSheetVarianten"), fall.Varianten) << was;
            EXPECT_EQ(Sichtbar(f, "TabSheetGueteSiegel"), fall.Siegel) << was;
            EXPECT_EQ(Sichtbar(f, "TabSheetKategorie"), fall.Kategorie) << was;
            EXPECT_EQ(Sichtbar(f, "TabSheetFlaeche"), fall.Kategorie) << was;
            EXPECT_EQ(Sichtbar(f, "TabSheetA_N"), fall.A_N) << was;
            EXPECT_EQ(Sichtbar(f, "TabSheetVerbrauch"), fall.Verbrauch) << was;
            EXPECT_EQ(Sichtbar(f, "TabSheetHeizwerte"), fall.Verbrauch) << was;
            EXPECT_EQ(Sichtbar(f, "TabSheetVerbrauchStrom"), fall.Strom) << was;
            EXPECT_TRUE(Sichtbar(f, "TabSheetFoto") && Sichtbar(f, "TabSheetEmpfehlungen"));
            // The type can be chosen for the consumption kind alone. For kind 0 the form derives
            // it, which is why the stored type 0 with NachweisArt 1 still opens as
            // non-residential.
            EXPECT_EQ(f.RGTyp->IsWindowEnabled(), fall.Art == 2) << was;
            // Closing without OK makes the form ask about the changes. The queued "no" discards
            // them, so the call returns false.
            w.GetWidget()->close();
        });
        h.MessageBoxAnswer(IDNO);
        EXPECT_FALSE(StartVerbrauchausweis(d.get(), nullptr, "hilfe.html", 0));
    }
    // Choosing the consumption kind frees the type; back to demand, it is automatic again.
    TSatz d = Satz();
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, [&](TFormVerbrauchausweis& f) {
        // Item positions equal the stored values: 2 is consumption among the kinds and
        // non-residential among the types.
        Klick(f.RGEnergieausweis->GetItemWidget(2));
        EXPECT_TRUE(f.RGTyp->IsWindowEnabled());
        Klick(f.RGTyp->GetItemWidget(2));
        EXPECT_FALSE(f.IstWohngebaeude);
        EXPECT_TRUE(Sichtbar(f, "TabSheetVerbrauchStrom"));
        // Returning to demand drops the type 2 just chosen, because the existing state is
        // residential, and the type falls back to 0. The final click on consumption does not bring
        // the 2 back, hence kind 2 with type 0 in the record.
        Klick(f.RGEnergieausweis->GetItemWidget(0));
        EXPECT_EQ(f.RGTyp->GetItemIndex(), 0);
        EXPECT_FALSE(f.RGTyp->IsWindowEnabled());
        EXPECT_TRUE(f.IstWohngebaeude);
        Klick(f.RGEnergieausweis->GetItemWidget(2));
    }, h));
    EXPECT_EQ(d->RGEnergieausweis, 2);
    EXPECT_EQ(d->RGTyp, 0);
}

// The date shown is ten years after the issue date less one day, while the record keeps the full
// ten years. The form is cancelled in each case, so the record shows what opening alone has
// written.
TEST(Verbrauchausweis, TheValidUntilDateFollowsTheIssueDate)
{
    App();
    const QDate heute = QDate::currentDate();
    struct TFall {
        TDatum Ausgestellt;
        bool Automatisch, Heute;
        // Issued on 15.3.2008, the form shows 14.3.2018 and the record holds 15.3.2018. From
        // 29.2.2012 the same day does not exist in 2022, so the record moves on to 1.3.2022 and
        // the day before, 28.2.2022, is shown.
        TDatum Gezeigt, ImSatz;
    } faelle[] = {
        {{2008, 3, 15}, true, false, {2018, 3, 14}, {2018, 3, 15}},
        {{2010, 1, 31}, true, false, {2020, 1, 30}, {2020, 1, 31}},
        {{2009, 3, 1}, true, false, {2019, 2, 28}, {2019, 3, 1}},
        {{2012, 2, 29}, true, false, {2022, 2, 28}, {2022, 3, 1}},
        {{2008, 3, 15}, false, false, {2018, 3, 15}, {2018, 3, 15}}, // the stored date as it is
        {{2008, 3, 15}, true, true, {heute.year() + 10, heute.month(), heute.day()}, {}},
        {{0, 0, 0}, false, false, {}, {}}, // not set: today
    };
    for (const TFall& fall : faelle) {
        TSatz d = Satz();
        d->DateTimeAusstell[0] = static_cast<int16_t>(fall.Ausgestellt.Jahr);
        d->DateTimeAusstell[1] = static_cast<int16_t>(fall.Ausgestellt.Monat);
        d->DateTimeAusstell[2] = static_cast<int16_t>(fall.Ausgestellt.Tag);
        d->CBDatum = fall.Automatisch;
        d->CBAktDatum = fall.Heute;
        TModalHandler h;
        h.Dialog([&](TWindow& w) {
            TFormVerbrauchausweis& f = Form(w);
            uint16_t j, m, t;
            f.DateTimeAusstell->GetDate(j, m, t);
            // An issue date with year 0 is shown as today even though the option for the current
            // date is off, so both cases are compared with the system date.
            if (fall.Heute || fall.Ausgestellt.Jahr == 0) EXPECT_EQ(QDate(j, m, t), heute);
            else EXPECT_EQ((TDatum{j, m, t}), fall.Ausgestellt);
            // Year 0 means nothing to compare. In the case of today, Gezeigt merely switches this
            // check on; the expected value is calculated with QDate so that month ends are handled
            // by the calendar.
            if (fall.Gezeigt.Jahr) {
                f.DateTimeGueltig->GetDate(j, m, t);
                if (fall.Heute) EXPECT_EQ(QDate(j, m, t), heute.addYears(10).addDays(-1));
                else EXPECT_EQ((TDatum{j, m, t}), fall.Gezeigt) << DatumText(fall.Ausgestellt.Tag, fall.Ausgestellt.Monat, fall.Ausgestellt.Jahr);
            }
            Seite(f, "TabSheetAllgemein");
            // A date the form calculates itself is locked against typing; the two options act on
            // their own field each.
            EXPECT_EQ(f.DateTimeGueltig->IsWindowEnabled(), !fall.Automatisch);
            EXPECT_EQ(f.DateTimeAusstell->IsWindowEnabled(), !fall.Heute);
            w.GetWidget()->close();
        });
        h.MessageBoxAnswer(IDNO);
        EXPECT_FALSE(StartVerbrauchausweis(d.get(), nullptr, "hilfe.html", 0));
        // Cancelled: the record holds the undiminished date the copy-in wrote.
        if (fall.ImSatz.Jahr) {
            EXPECT_EQ((TDatum{d->DateTimeGueltig[0], d->DateTimeGueltig[1], d->DateTimeGueltig[2]}), fall.ImSatz);
        }
    }
}

// Walks through the four sources of the usable area and checks the calculated value, the fields
// shown for each source and their position on the page.
TEST(Verbrauchausweis, TheUsableAreaFromLivingAreaOrVolume)
{
    App();
    TSatz d = Satz();
    d->RGEnergieausweis = 2;
    d->RGTyp = 1;
    // Differs from the 210 of the chosen variant, so that the last source shows which of the two
    // areas it uses.
    d->A_NNachweis = 180;         // the active variant's
    d->Ausweisvarianten[0] = 1;   // the chosen existing state, A_N 210
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, [&](TFormVerbrauchausweis& f) {
        Seite(f, "TabSheetA_N");
        EXPECT_TRUE(f.EA_N->IsWindowEnabled()) << "direct input";
        Klick(f.RGA_N->GetItemWidget(1));
        EXPECT_FALSE(f.EA_N->IsWindowEnabled());
        EXPECT_TRUE(f.EA_Wohnfl->GetWidget()->isVisible());
        EXPECT_FALSE(f.EV_e->GetWidget()->isVisible());
        Tippen(*f.EA_Wohnfl, "100");
        Klick(f.RGWohngebaeude->GetItemWidget(0));
        // The living area of 100 is multiplied by 1.35 for the first kind of house, giving 135,
        // and by 1.2 for the second, giving 120.
        EXPECT_EQ(f.EA_N->GetCaption(), "135.00");
        Klick(f.RGWohngebaeude->GetItemWidget(1));
        EXPECT_EQ(f.EA_N->GetCaption(), "120.00");
        Klick(f.RGA_N->GetItemWidget(2));
        EXPECT_FALSE(f.EA_Wohnfl->GetWidget()->isVisible());
        ASSERT_TRUE(f.EV_e->GetWidget()->isVisible());
        // The volume's group stands where the living area's stood, A_N below it.
        EXPECT_EQ(f.EV_e->GetWidget()->y(), f.EA_Wohnfl->GetWidget()->y());
        EXPECT_GT(f.EA_N->GetWidget()->y(), f.EV_e->GetWidget()->y());
        Tippen(*f.EV_e, "500");
        // A volume of 500 is multiplied by 0.32, which gives 160.
        EXPECT_EQ(f.EA_N->GetCaption(), "160.00");
        EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauchausweis_an.png"));
        {
            // Every page with its items: each radio button, label and box whole inside its frame.
            std::string befunde;
            // Joins all findings into one text, so that a single failure lists every one of them.
            for (const std::string& b : bildschirm::Pruefen(*f.GetWidget(), "Verbrauchausweis")) befunde += "\n  " + b;
            EXPECT_EQ(befunde, "");
        }
        Klick(f.RGA_N->GetItemWidget(3));
        EXPECT_EQ(f.EA_N->GetCaption(), "210.00") << "the chosen existing state's A_N, not the active variant's";
        // Goes back to the volume before confirming. The record must then hold 160 and source 2,
        // not the 210 seen a moment ago, and it also keeps the living area typed earlier although
        // that field is hidden.
        Klick(f.RGA_N->GetItemWidget(2));
    }, h));
    EXPECT_DOUBLE_EQ(d->A_N, 160);
    EXPECT_EQ(d->A_NQuelle, 2);
    EXPECT_DOUBLE_EQ(d->EV_e, 500);
    EXPECT_DOUBLE_EQ(d->EA_Wohnfl, 100);
    EXPECT_DOUBLE_EQ(d->Bezugsflaeche[0], 160);
}

// Follows the pages of a non-residential consumption certificate: a category taken from one of two
// lists, special zones, and a net floor area converted from another kind of area.
TEST(Verbrauchausweis, CategoryZonesAndNetFloorArea)
{
    App();
    TSatz d = Satz();
    d->RGEnergieausweis = 2;
    d->RGTyp = 2;
    // Starts with the gross floor area, so the 1000 stored next is an input that still has to be
    // multiplied by a factor.
    d->RGFlaeche = 3;
    d->EditNGF[1] = 1000;
    d->CBSonderzone[0] = 3, d->CBSonderzone[1] = 7, d->CBSonderzone[2] = 12;
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, [&](TFormVerbrauchausweis& f) {
        Seite(f, "TabSheetKategorie");
        EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauchausweis_gebaeudetyp.png"));
        // A double click on a record copies its name and both comparison values into the edits.
        DoppelKlick(*f.tbvKategorie, 49);
        EXPECT_EQ(f.EGebaeudekategorie->GetCaption(), "Schwimmhallen");
        EXPECT_EQ(f.EVergleichHeizenergie->GetCaption(), "775");
        EXPECT_EQ(f.EVergleichStrom->GetCaption(), "220");
        // Button 2 belongs to the second zone, index 1 in the record. Its neighbours 3 and 12 must
        // survive the deletion.
        QTest::mouseClick(f.BitBtnSonderzoneLoeschen2->GetWidget(), Qt::LeftButton);
        EXPECT_EQ(f.CBSonderzone2->GetSelIndex(), -1);
        f.PageControl2->SetActivePage(f.Control<TTabSheet>("TabSheet2"));
        ProcessPendingEvents();
        // A choice in the second list replaces the one made in the first, so the record ends with
        // this category and its comparison values 190 and 155.
        DoppelKlick(*f.tbvNutzung, 35);
        EXPECT_EQ(f.EGebaeudekategorie->GetCaption(), "B\xFCrogeb\xE4ude mit Vollklimaanlage");
        Seite(f, "TabSheetFlaeche");
        // The literal is split after the umlaut because the letter c is a hex digit and would
        // otherwise be read as part of the escape.
        EXPECT_EQ(f.LabelFlaeche->GetCaption(), "Bruttogrundfl\xE4" "che BGF");
        EXPECT_FALSE(f.EditNGF0->GetWidget()->isVisible());
        EXPECT_TRUE(f.tbvFlaeche->GetWidget()->isVisible());
        DoppelKlick(*f.tbvFlaeche, 2); // 1300 Verwaltungsgebäude
        // The factor comes from the row and the column of the chosen kind of area: 1000 times 0.85
        // is 850.
        EXPECT_EQ(f.EditfFlaeche->GetCaption(), "0.85");
        EXPECT_EQ(f.EditNGF->GetCaption(), "850.00");
        Klick(f.RGFlaeche->GetItemWidget(2));
        EXPECT_EQ(f.LabelFlaeche->GetCaption(), "Nutzfl\xE4" "che NF");
        // The table text ends in a blank, which must not disturb the conversion to a number: 1000
        // times 1.19 is 1190.
        DoppelKlick(*f.tbvFlaeche, 27); // 5000 Sportbauten, its NF "1.19 "
        EXPECT_EQ(f.EditNGF->GetCaption(), "1190.00");
        Klick(f.RGFlaeche->GetItemWidget(0));
        EXPECT_TRUE(f.EditNGF0->GetWidget()->isVisible());
        EXPECT_FALSE(f.tbvFlaeche->GetWidget()->isVisible());
        // With item 0 the area would be the one entered directly. Switching back to item 2 makes
        // the converted 1190 the reference area that is stored.
        Klick(f.RGFlaeche->GetItemWidget(2));
    }, h));
    EXPECT_EQ(std::string(d->EGebaeudekategorie), "B\xFCrogeb\xE4ude mit Vollklimaanlage");
    EXPECT_DOUBLE_EQ(d->EVergleichHeizenergie, 190);
    EXPECT_DOUBLE_EQ(d->EVergleichStrom, 155);
    EXPECT_EQ(d->CBSonderzone[0], 3);
    EXPECT_EQ(d->CBSonderzone[1], -1);
    EXPECT_EQ(d->CBSonderzone[2], 12);
    EXPECT_EQ(d->RGFlaeche, 2);
    EXPECT_DOUBLE_EQ(d->EditNGF[2], 1.19);
    EXPECT_DOUBLE_EQ(d->EditNGF[3], 1190);
    EXPECT_DOUBLE_EQ(d->Bezugsflaeche[0], 1190);
}

// Checks that choosing or clearing a carrier moves its controls, its two grid columns and the list
// of calorific values together.
TEST(Verbrauchausweis, CarrierSlotsShowTheirUnitsAndColumns)
{
    App();
    TSatz d = Satz();
    ZweiPerioden(*d);
    d->Verbrauchsauswahl[0][1] = 1; // natural gas in slot 2
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, [&](TFormVerbrauchausweis& f) {
        Seite(f, "TabSheetVerbrauch");
        const auto& p = f.Periode;
        EXPECT_FALSE(f.CBEE[0]->GetWidget()->isVisible());
        EXPECT_FALSE(f.tbvPeriode->Column(p.E[0]).Visible);
        // The slot's own unit is still -1 in the record. The unit in the heading comes from the
        // carrier's entry, where natural gas has unit 2.
        EXPECT_EQ(f.tbvPeriode->Column(p.E[1]).Caption, "Erdgas [m\xB3]");
        // Heating oil brings its unit from the record, 1 for litres. The unit box just displays it
        // and stays disabled, since the unit belongs to the carrier and not to the slot.
        Waehlen(f.CBET[0], 0);
        EXPECT_EQ(f.CBEE[0]->GetSelIndex(), 1);
        EXPECT_EQ(f.CBEE[0]->GetString(1), "Liter");
        EXPECT_FALSE(f.CBEE[0]->IsWindowEnabled());
        EXPECT_TRUE(f.CBEWW[0]->GetWidget()->isVisible());
        EXPECT_EQ(f.tbvPeriode->Column(p.E[0]).Caption, "Heiz\xF6l [Liter]");
        EXPECT_TRUE(f.tbvPeriode->Column(p.EWW[0]).Visible);
        EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauchausweis_heizung.png"));
        // Cleared again: its six controls and both columns go.
        QTest::mouseClick(f.BitBtnELoeschen[0]->GetWidget(), Qt::LeftButton);
        EXPECT_EQ(f.CBET[0]->GetSelIndex(), -1);
        // The list names its element type because the controls are of different classes and no
        // common type could be deduced from them.
        for (TWindow* w : std::initializer_list<TWindow*>{f.BitBtnELoeschen[0], f.CBEE[0], f.BitBtnETrVerbauchAendern[0],
                                                          f.EEWW[0], f.LabelEPROZ[0], f.CBEWW[0]})
            EXPECT_FALSE(w->GetWidget()->isVisible());
        EXPECT_FALSE(f.tbvPeriode->Column(p.E[0]).Visible || f.tbvPeriode->Column(p.EWW[0]).Visible);
        // Natural gas in slot 4 as well: one row on the calorific values, its change reaches both.
        Waehlen(f.CBET[3], 1);
        Seite(f, "TabSheetHeizwerte");
        ASSERT_EQ(f.tbvETr->GetRecordCount(), 1);
        EXPECT_EQ(f.tbvETr->GetDisplayText(0, 0), "Erdgas H");
        EXPECT_EQ(f.tbvETr->GetDisplayText(0, 2), "10,28");
    }, h));
    EXPECT_EQ(d->Verbrauchsauswahl[0][0], -1);
    EXPECT_EQ(d->Verbrauchsauswahl[0][3], 1);
    EXPECT_EQ(d->Verbrauchsauswahl[1][3], 2);
    // The periods went back in their slots.
    EXPECT_EQ(d->AnzahlPerioden, 2);
    EXPECT_EQ(d->Perioden[0][1], 2007);
    EXPECT_DOUBLE_EQ(d->Klimafaktor[1], 1.2);
    EXPECT_DOUBLE_EQ(d->Verbrauch[1][1], 1600);
    // The slot after the last period must hold the reset year, which shows where the stored
    // periods end.
    EXPECT_EQ(d->Perioden[0][2], 999);
}

// Changes a carrier through the button of a slot and through the list. Slots 1 and 3 share the
// carrier, so one change has to reach both.
TEST(Verbrauchausweis, CalorificValuesThroughTheSlotAndTheList)
{
    App();
    TSatz d = Satz();
    d->Verbrauchsauswahl[0][0] = 1;
    d->Verbrauchsauswahl[0][2] = 1;
    TModalHandler h;
    // Three handlers are queued, and each window that opens takes the next one: the form, then the
    // dialog of the slot's button, then the dialog of the list. The nested dialogs run inside the
    // mouse clicks below, so each click returns after its dialog has closed.
    h.Dialog([&](TWindow& w) {
        TFormVerbrauchausweis& f = Form(w);
        Seite(f, "TabSheetVerbrauch");
        QTest::mouseClick(f.BitBtnETrVerbauchAendern[2]->GetWidget(), Qt::LeftButton);
        Seite(f, "TabSheetHeizwerte");
        EXPECT_EQ(f.tbvETr->GetRecordCount(), 1);
        QTest::mouseClick(f.BitBtnAendern->GetWidget(), Qt::LeftButton);
        Seite(f, "TabSheetVerbrauch");
        // The list's dialog set unit 3 for the carrier. Both slots and the column heading must
        // follow without being touched themselves.
        EXPECT_EQ(f.CBEE[0]->GetSelIndex(), 3);
        EXPECT_EQ(f.CBEE[2]->GetSelIndex(), 3);
        EXPECT_EQ(f.tbvPeriode->Column(f.Periode.E[2]).Caption, "Erdgas [kg]");
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    // The slot's button: the digits the value needs, confirmed as it stands.
    h.Dialog([&](TWindow& w) {
        auto& dialog = dynamic_cast<TFormHeizwertDialog&>(w);
        EXPECT_EQ(dialog.EditName->GetCaption(), "Erdgas");
        EXPECT_EQ(dialog.CBEinheit->GetSelIndex(), 2);
        EXPECT_EQ(dialog.EditHeizwert->GetCaption(), "10.28");
        EXPECT_EQ(dialog.EditPreis->GetCaption(), "0.07");
        QTest::mouseClick(dialog.BitBtnOK->GetWidget(), Qt::LeftButton);
    });
    // The list: two decimals and the long name; another unit and price.
    h.Dialog([&](TWindow& w) {
        auto& dialog = dynamic_cast<TFormHeizwertDialog&>(w);
        EXPECT_EQ(dialog.EditName->GetCaption(), "Erdgas H");
        EXPECT_EQ(dialog.EditHeizwert->GetCaption(), "10.28");
        static_cast<QComboBox*>(dialog.CBEinheit->GetWidget())->setCurrentIndex(3);
        // The comma is read as the decimal mark, so the record receives 13.9 and 0.55.
        Tippen(*dialog.EditHeizwert, "13,9");
        Tippen(*dialog.EditPreis, "0,55");
        QTest::mouseClick(dialog.BitBtnOK->GetWidget(), Qt::LeftButton);
    });
    EXPECT_TRUE(StartVerbrauchausweis(d.get(), nullptr, "hilfe.html", 0));
    // An entry still waiting here would mean that one of the expected dialogs did not open.
    EXPECT_EQ(h.Pending(), 0u);
    EXPECT_EQ(d->TraegerEinheit[1], 3);
    EXPECT_DOUBLE_EQ(d->TraegerHeizwert[1], 13.9);
    EXPECT_DOUBLE_EQ(d->TraegerPreis[1], 0.55);
    EXPECT_EQ(d->Verbrauchsauswahl[1][0], 3);
    // The slot's dialog confirmed untouched leaves the stored values bit for bit.
    TSatz e = Satz();
    e->Verbrauchsauswahl[0][0] = 1;
    e->TraegerHeizwert[1] = 10.55;
    // In binary floating point the sum is not the double nearest to 0.3. Writing back the number
    // read from the displayed text would change it, so the dialog must keep the stored value while
    // its text is untouched.
    e->TraegerPreis[1] = 0.1 + 0.2; // a computed price, no short text reads it back exactly
    TModalHandler h2;
    h2.Dialog([&](TWindow& w) {
        TFormVerbrauchausweis& f = Form(w);
        Seite(f, "TabSheetVerbrauch");
        QTest::mouseClick(f.BitBtnETrVerbauchAendern[0]->GetWidget(), Qt::LeftButton);
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    // Answers the nested calorific value dialog with OK; it comes second in the queue because the
    // form opens first.
    h2.EndDialog(IDOK);
    EXPECT_TRUE(StartVerbrauchausweis(e.get(), nullptr, "hilfe.html", 0));
    // Compared with EXPECT_EQ and not EXPECT_DOUBLE_EQ, which would accept a difference in the
    // last bits.
    EXPECT_EQ(e->TraegerHeizwert[1], 10.55);
    EXPECT_EQ(e->TraegerPreis[1], 0.1 + 0.2);
}

// Follows the hot water share of a slot through its modes, the range check on leaving the edit,
// and the question whether the periods should take over the new share.
TEST(Verbrauchausweis, HotWaterModesAndShares)
{
    App();
    TSatz d = Satz();
    ZweiPerioden(*d);
    d->Verbrauchsauswahl[0][0] = 0;
    d->Verbrauchsauswahl[0][1] = 1;
    d->Verbrauchsauswahl[2][0] = 3;
    TModalHandler h;
    // The answers are used in this order: yes to the first question about the periods, OK for the
    // range message, no to the second question. An additional or a missing message would shift all
    // later answers.
    h.MessageBoxAnswer(IDYES);
    h.MessageBoxAnswer(IDOK);
    h.MessageBoxAnswer(IDNO);
    EXPECT_TRUE(Bestaetigt(*d, [&](TFormVerbrauchausweis& f) {
        Seite(f, "TabSheetVerbrauch");
        // Slot 1 was stored with mode 3, the one with a free share, so its edit is open. Slot 2
        // has mode 0 and shows a share that cannot be edited.
        EXPECT_TRUE(f.EEWW[0]->IsWindowEnabled());
        EXPECT_FALSE(f.EEWW[1]->IsWindowEnabled());
        // Mode 1: the share, the edit greyed, the question for the periods (yes).
        Waehlen(f.CBEWW[1], 1);
        EXPECT_EQ(f.EEWW[1]->GetCaption(), "50.00");
        EXPECT_FALSE(f.EEWW[1]->IsWindowEnabled());
        // Reads the second period, as "yes" has to fill the column in all periods and not just in
        // the first.
        EXPECT_EQ(f.tbvPeriode->GetNumber(1, f.Periode.EWW[1]), 50.0);
        // Mode 3: the edit for the user's value, no question.
        Waehlen(f.CBEWW[1], 3);
        EXPECT_TRUE(f.EEWW[1]->IsWindowEnabled());
        // 120 per cent: the range message, the focus stays.
        Tippen(*f.EEWW[0], "120");
        Verlassen(f, *f.EEWW[0]);
        EXPECT_TRUE(f.EEWW[0]->GetWidget()->hasFocus());
        // Unchanged: no question; changed: the question (no).
        Tippen(*f.EEWW[0], "18");
        Verlassen(f, *f.EEWW[0]);
        Tippen(*f.EEWW[0], "25");
        Verlassen(f, *f.EEWW[0]);
        // With "no" the periods keep their 0, while the slot still takes the new share of 25 into
        // the record.
        EXPECT_EQ(f.tbvPeriode->GetNumber(0, f.Periode.EWW[0]), 0.0);
    }, h));
    // The form is entry 0, followed by the three messages. The count must hold before the entries
    // are read by index.
    ASSERT_EQ(h.Shown().size(), 4u);
    // Message texts arrive as UTF-8, where the umlaut takes two bytes, unlike the Latin-1 captions
    // of the controls. The literal is split because b is a hex digit.
    EXPECT_EQ(h.Shown()[1].Caption, "Werte \xC3\xBC" "bernehmen");
    // rfind with position 0 finds the text at the very beginning or not at all, which makes it a
    // test for a prefix.
    EXPECT_EQ(h.Shown()[1].Text.rfind("Sie haben den Anteil an der Warmwasserbereitung", 0), 0u);
    EXPECT_EQ(h.Shown()[2].Text, "Bitte geben Sie eine Zahl von 0 bis 100 ein.");
    EXPECT_EQ(h.Shown()[3].Caption, "Werte \xC3\xBC" "bernehmen");
    EXPECT_EQ(d->Verbrauchsauswahl[2][1], 3);
    EXPECT_DOUBLE_EQ(d->VerbrauchWert[0], 25);
    EXPECT_DOUBLE_EQ(d->WarmwasserAnteil[0][1], 50);
    EXPECT_DOUBLE_EQ(d->WarmwasserAnteil[1][1], 50);
    EXPECT_DOUBLE_EQ(d->WarmwasserAnteil[0][0], 0);
}

// Sorting changes the order of the stored periods, and a cell without a value is told apart from a
// cell with 0.
TEST(Verbrauchausweis, TheGridIsStoredInTheOrderShown)
{
    App();
    TSatz d = Satz();
    ZweiPerioden(*d);
    d->Klimafaktor[0] = 0; // shown as a number: stays
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, [&](TFormVerbrauchausweis& f) {
        // Puts 2007 on top. Record numbers do not change with the sorting: the 0 below still means
        // 2006 and the 1 still means 2007, but 2007 is stored first. So the cleared climate factor
        // of record 1 appears as 1.0 in slot 0, and the 0 of record 0 goes to slot 1.
        f.tbvPeriode->SortBy(f.Periode.Von, true);
        f.tbvPeriode->ClearValue(0, f.Periode.Bereinigung);
        f.tbvPeriode->ClearValue(1, f.Periode.Klimafaktor);
    }, h));
    EXPECT_EQ(d->AnzahlPerioden, 2);
    EXPECT_EQ(d->Perioden[0][0], 2007);
    EXPECT_EQ(d->Perioden[0][1], 2006);
    EXPECT_DOUBLE_EQ(d->Klimafaktor[0], 1.0) << "an empty cell keeps the reset value";
    EXPECT_DOUBLE_EQ(d->Korrekturfaktor[1], 1.0);
    EXPECT_DOUBLE_EQ(d->Klimafaktor[1], 0);
    EXPECT_DOUBLE_EQ(d->Verbrauch[0][1], 1600);
}

// First gives each of the three answers to the question on closing, then opens the linked
// documents and the help with both calls intercepted.
TEST(Verbrauchausweis, TheCloseBoxAsksAndTheDocumentsAndHelpOpen)
{
    App();
    for (const int antwort : {IDYES, IDNO, IDCANCEL}) {
        TSatz d = Satz();
        TModalHandler h;
        // Stays empty unless the form is still open after the question, which happens for "cancel"
        // alone.
        std::string danach;
        h.Dialog([&](TWindow& w) {
            TFormVerbrauchausweis& f = Form(w);
            Tippen(*f.EOrt, "Cottbus");
            // Escape, as a user presses it to drop an entry: the form asks.
            QTest::keyClick(f.EOrt->GetWidget(), Qt::Key_Escape);
            QApplication::processEvents();
            // "Abbrechen" goes back to the form with what was typed; "Ja" then takes it.
            if (w.GetWidget() && w.GetWidget()->isVisible()) {
                danach = f.EOrt->GetCaption();
                w.GetWidget()->close();
            }
        });
        h.MessageBoxAnswer(antwort);
        // The second answer serves the second close. That run shows three windows, the form and
        // two questions, where the others show two.
        if (antwort == IDCANCEL) h.MessageBoxAnswer(IDYES);
        EXPECT_EQ(StartVerbrauchausweis(d.get(), nullptr, "hilfe.html", 0), antwort != IDNO);
        ASSERT_EQ(h.Shown().size(), antwort == IDCANCEL ? 3u : 2u);
        EXPECT_EQ(h.Shown()[1].Text.rfind("M\xC3\xB6gliche \xC3\x84nderungen", 0), 0u);
        EXPECT_EQ(h.Shown()[1].Type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONEXCLAMATION));
        EXPECT_EQ(danach, antwort == IDCANCEL ? "Cottbus" : "");
        EXPECT_EQ(std::string(d->EOrt), antwort != IDNO ? "Cottbus" : "");
    }
    std::string geoeffnet;
    // Installing a handler returns the previous one, which is restored at the end. This one
    // records the address and reports success just for the non-residential document, so nothing is
    // opened on the desktop.
    const TDesktopAufruf vorher = SetDesktopAufruf([&](const std::string& adresse) {
        geoeffnet = adresse;
        return adresse.find("NWG-Regeln") != std::string::npos;
    });
    unsigned long kontext = 0;
    const THilfeAufruf hilfeVorher = SetHilfeAufruf([&](const std::string&, UINT, unsigned long k) {
        kontext = k;
        return true;
    });
    QTemporaryDir ordner;
    const std::string daten = ordner.path().toStdString() + "/";
    // Creates one of the two documents. The other one is missing from the temporary folder and
    // leads to the message that is checked below.
    std::ofstream(daten + "NWG-Regeln-Energieverbrauchskennwerten.pdf") << "%PDF-1.4\n";
    TSatz d = Satz();
    std::strcpy(d->Programmverzeichnis, daten.c_str());
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        TFormVerbrauchausweis& f = Form(w);
        EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauchausweis_start.png"));
        f.Label109->Click();
        f.Label110->Click();
        QTest::mouseClick(f.BitBtnHelp->GetWidget(), Qt::LeftButton);
        Seite(f, "TabSheetAllgemein");
        EXPECT_TRUE(f.EAnzahlWohnungen->GetWidget()->isVisible());
        EXPECT_FALSE(f.EBaujahrKlimaNW->GetWidget()->isVisible());
        EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauchausweis_allgemein.png"));
        w.GetWidget()->close();
    });
    // Answers the message about the missing document first and the question on closing second,
    // following the order of the clicks in the handler.
    h.MessageBoxAnswer(IDOK);
    h.MessageBoxAnswer(IDNO);
    EXPECT_FALSE(StartVerbrauchausweis(d.get(), nullptr, "hilfe.html", 0));
    SetDesktopAufruf(vorher);
    SetHilfeAufruf(hilfeVorher);
    // Searches for the path instead of comparing the whole address, so a prefix before the path
    // does not matter.
    EXPECT_NE(geoeffnet.find(daten + "NWG-Regeln-Energieverbrauchskennwerten.pdf"), std::string::npos) << geoeffnet;
    EXPECT_EQ(kontext, 1608u);
    ASSERT_EQ(h.Shown().size(), 3u) << "the missing residential document, the close question";
    EXPECT_EQ(h.Shown()[1].Caption, "Dokument \xC3\xB6" "ffnen");
}

// An empty first name means there are no variants, even though the names of the second and third
// are still filled. The stored selection is then dropped to -1, and no area is left to refer to.
TEST(Verbrauchausweis, NoVariantsWhenTheFirstNameIsEmpty)
{
    App();
    TSatz d = Satz();
    d->VName[0][0] = 0;
    d->Ausweisvarianten[0] = 5; // beyond the list: none
    d->Ausgabe[5] = 1;
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, [&](TFormVerbrauchausweis& f) {
        for (TComboBox* c : {f.CBVarianteBestand, f.CBVarianteMod1, f.CBVarianteMod2}) EXPECT_EQ(c->GetCount(), 0);
    }, h));
    EXPECT_EQ(d->Ausweisvarianten[0], -1);
    EXPECT_EQ(d->Bezugsflaeche[0], 0.0);
}

// A date the form refuses on closing is refused by every output as well: each names the field
// and writes nothing, never the certificate of the last valid date.
TEST(Verbrauchausweis, EveryOutputRefusesADateTheFormRefuses)
{
    App();
    QTemporaryDir ordner;
    // Names a file in a fresh folder, so its existence at the end can come from this test alone.
    const std::string pdf = ordner.filePath("ausweis.pdf").toStdString();
    std::unique_ptr<TVerbrauchausweisDaten> d = ausweistest::Record();
    image::SetField(d->PdfDatei, pdf);
    std::vector<std::string> geoeffnet;
    const TDesktopAufruf vorher = SetDesktopAufruf([&](const std::string& a) {
        geoeffnet.push_back(a);
        return true;
    });
    TModalHandler h;
    // Prepares a refusal in case a print dialog opens. Such a dialog would also add an entry to
    // the list of messages compared at the end.
    h.PrintDialog(false);
    bool vorschau = false;
    EXPECT_TRUE(Bestaetigt(*d, [&](TFormVerbrauchausweis& f) {
        auto* zeile = qobject_cast<QLineEdit*>(f.DateTimeAusstell->GetWidget());
        ASSERT_NE(zeile, nullptr);
        zeile->setFocus();
        zeile->selectAll();
        QTest::keyClick(zeile, Qt::Key_Delete);
        // Has the full eight digits of the accepted form, but 31 February is not in the calendar,
        // so the date itself is refused and not its notation.
        QTest::keyClicks(zeile, "31022026");
        for (TButton* b : {f.BitBtnPreview, f.BitBtnPrint, f.BitBtnpdf, f.BitBtnvexa}) {
            // A preview that opened all the same is closed, so that the fault shows as a failure.
            QTimer::singleShot(0, [&] {
                if (QWidget* v = QApplication::activeModalWidget(); v && v != f.GetWidget()->window()) {
                    vorschau = true;
                    v->close();
                }
            });
            QTest::mouseClick(b->GetWidget(), Qt::LeftButton);
            ProcessPendingEvents();
        }
        // The refusal must not replace the entry with the last valid date; the user still sees
        // what has to be corrected.
        EXPECT_EQ(f.DateTimeAusstell->GetTypedText(), "31022026") << "the text stays as typed";
        zeile->selectAll();
        QTest::keyClick(zeile, Qt::Key_Delete);
        // The form refuses to close on a bad date too, so a valid one is needed for the OK click
        // to end the dialog. It is this date that the record must hold afterwards.
        QTest::keyClicks(zeile, "15.01.2026");
    }, h));
    SetDesktopAufruf(vorher);
    std::vector<std::string> gezeigt;
    for (const auto& s : h.Shown())
        if (s.Kind != TModalHandler::TShown::Dialog) gezeigt.push_back(s.Text);
    const std::string meldung =
        "Ausstelldatum: \"31022026\" ist kein Datum.\n\nEin Datum wird als TT.MM.JJJJ oder TTMMJJJJ eingegeben.";
    // One identical message for each of the four buttons, and nothing else.
    EXPECT_EQ(gezeigt, std::vector<std::string>(4, meldung)) << "no print dialog or export";
    EXPECT_FALSE(vorschau);
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(d->DateTimeAusstell[0], 2026);
    EXPECT_EQ(d->DateTimeAusstell[1], 1);
    EXPECT_EQ(d->DateTimeAusstell[2], 15);
}

// The three print buttons run the certificate's print run on what the form shows: "Pdf-Datei"
// writes the file at the record's path and hands it to the desktop, a refused check shows
// its message and writes nothing.
TEST(Verbrauchausweis, ThePdfButtonWritesTheCertificateOfTheFormsValues)
{
    App();
    QTemporaryDir ordner;
    const std::string pdf = ordner.filePath("ausweis.pdf").toStdString();
    std::unique_ptr<TVerbrauchausweisDaten> d = ausweistest::Record();
    d->VA_N[0] = 151.456;
    d->VA_N[1] = 151.456;
    image::SetField(d->PdfDatei, pdf);
    std::vector<std::string> geoeffnet;
    const TDesktopAufruf vorher = SetDesktopAufruf([&](const std::string& a) {
        geoeffnet.push_back(a);
        return true;
    });
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, [&](TFormVerbrauchausweis& f) {
        // The town is typed but not yet confirmed when the button is clicked, so it can reach the
        // file from the form alone.
        Tippen(*f.EOrt, "Potsdam");
        QTest::mouseClick(f.BitBtnpdf->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
    }, h));
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_NE(geoeffnet[0].find("ausweis.pdf"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    // The typed town is on the first page: the run read the form, not the record it came with.
    const std::string text = [&] {
        const std::string aus = ordner.filePath("ausweis.txt").toStdString();
        if (std::system(("pdftotext -l 1 '" + pdf + "' '" + aus + "'").c_str()) != 0) return std::string();
        std::ifstream in(aus);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    EXPECT_NE(text.find("Potsdam"), std::string::npos) << text.substr(0, 400);

    // Without a reference area the check refuses: its message, no new file.
    std::filesystem::remove(pdf);
    d->VA_N[0] = 0;
    geoeffnet.clear();
    TModalHandler k;
    k.Dialog([&](TWindow& w) {
        TFormVerbrauchausweis& f = Form(w);
        // Queued inside the handler, before the click that raises the message, so it is available
        // for the first message box.
        k.MessageBoxAnswer(IDNO);
        QTest::mouseClick(f.BitBtnpdf->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    StartVerbrauchausweis(d.get(), nullptr, "hilfe.html", 0);
    // Counts the message boxes alone, because the form is recorded in the same list.
    const auto boxen = std::count_if(k.Shown().begin(), k.Shown().end(),
                                     [](const TModalHandler::TShown& s) { return s.Kind == TModalHandler::TShown::MessageBox; });
    EXPECT_GE(boxen, 1);
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // Restored after the second run, since a file produced there would be handed to the same
    // intercepted call.
    SetDesktopAufruf(vorher);
}

// Without factor data the periods at 1,00 are named under page 3's consumption table, in one
// note; a period whose factor was typed is not.
TEST(Verbrauchausweis, ThePrintNamesThePeriodsWithoutAClimateFactor)
{
    App();
    QTemporaryDir ordner;
    const std::string pdf = ordner.filePath("ausweis.pdf").toStdString();
    std::unique_ptr<TVerbrauchausweisDaten> d = ausweistest::Record();
    d->VA_N[0] = 151.456;
    d->RGEnergieausweis = 1;
    d->AnzahlPerioden = 4;
    for (int i = 0; i < 4; ++i) {
        d->Perioden[0][i] = static_cast<int16_t>(2005 + i), d->Perioden[1][i] = 1, d->Perioden[2][i] = 1;
        d->Perioden[3][i] = static_cast<int16_t>(2005 + i), d->Perioden[4][i] = 12, d->Perioden[5][i] = 31;
        // The third period, 2007, has a factor of 1.12. The note must therefore name 2005, 2006
        // and 2008 and pass over the year between them.
        d->Klimafaktor[i] = i == 2 ? 1.12 : 1.0;
        d->Korrekturfaktor[i] = 1;
        d->Verbrauch[i][0] = 2300;
    }
    image::SetField(d->PdfDatei, pdf);
    const TDesktopAufruf vorher = SetDesktopAufruf([](const std::string&) { return true; });
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, [&](TFormVerbrauchausweis& f) {
        QTest::mouseClick(f.BitBtnpdf->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
    }, h));
    SetDesktopAufruf(vorher);
    const std::string aus = ordner.filePath("ausweis.txt").toStdString();
    ASSERT_EQ(std::system(("pdftotext -f 3 -l 3 '" + pdf + "' '" + aus + "'").c_str()), 0);
    std::ifstream in(aus);
    std::string text;
    // Joins the words with single blanks, because line breaks and spacing in the extracted text
    // depend on the page layout while the sentence does not.
    for (std::string wort; in >> wort;) text += (text.empty() ? "" : " ") + wort;
    const std::string hinweis = "F\xC3\xBCr die Abrechnungszeitr\xC3\xA4ume 01.01.2005 - 31.12.2005, 01.01.2006 - "
                                "31.12.2006, 01.01.2008 - 31.12.2008 wurden keine Klimafaktoren gefunden; sie sind ohne "
                                "Witterungsbereinigung mit dem Klimafaktor 1,00 angesetzt.";
    EXPECT_NE(text.find(hinweis), std::string::npos) << text;
}

// On a German desktop a number edit shows the decimal comma once it is left, whichever mark
// was typed, and the record takes the number typed; a value confirmed untouched comes back
// bit for bit, its digits not cut to two decimals.
TEST(Verbrauchausweis, NumberEditsShowTheCommaAndKeepTheValue)
{
    App();
    // Switches to the German locale for this test. Where the system does not provide it, the test
    // is skipped, as the comma could not be expected.
    TDeutschesGebietsschema deutsch;
    if (!deutsch.Gesetzt()) GTEST_SKIP() << TDeutschesGebietsschema::Hinweis;
    SetSPRINTFCharacters('.', ',');
    // Reads the Qt line edit directly, so the comparison is with the text on the screen and not
    // with what GetCaption makes of it.
    const auto gezeigt = [](const TEdit* e) { return static_cast<QLineEdit*>(e->GetWidget())->text().toStdString(); };
    struct TFall
    {
        const char* Getippt;
        const char* Gezeigt;
        double Wert;
    };
    // A lone point counts as the decimal mark, but before a comma it groups thousands: "1.000,5"
    // becomes 1000.5 and is shown without grouping. An empty edit stays empty and is stored as 0.
    for (const TFall& fall : {TFall{"12,5", "12,5", 12.5}, TFall{"12.5", "12,5", 12.5},
                              TFall{"1.000,5", "1000,5", 1000.5}, TFall{"", "", 0}}) {
        TSatz d = Satz();
        d->RGEnergieausweis = 2;
        d->RGTyp = 1;
        d->A_NQuelle = 1;
        // Differs from all four results, so an entry that was ignored would show up as 80.
        d->EA_Wohnfl = 80;
        TModalHandler h;
        std::string nachher;
        EXPECT_TRUE(Bestaetigt(
            *d,
            [&](TFormVerbrauchausweis& f) {
                Seite(f, "TabSheetA_N");
                Tippen(*f.EA_Wohnfl, fall.Getippt);
                // The text is rewritten when the focus leaves, so it has to be read after this
                // step.
                Verlassen(f, *f.EA_Wohnfl);
                nachher = gezeigt(f.EA_Wohnfl);
            },
            h))
            << fall.Getippt;
        EXPECT_EQ(nachher, fall.Gezeigt) << fall.Getippt;
        EXPECT_EQ(d->EA_Wohnfl, fall.Wert) << fall.Getippt;
    }

    TSatz d = Satz();
    d->RGEnergieausweis = 2;
    d->RGTyp = 1;
    d->A_NQuelle = 0;
    d->A_N = 123.456;
    d->EA_Wohnfl = 87.654;
    d->EV_e = 1234.5678;
    d->EditTatsWohnflaeche = 99.999;
    // The last number is the product of the two before it, 250.333 times 0.875. All of them have
    // more than two decimals, so rounding to the usual two would be noticed.
    const double ngf[4] = {10.125, 250.333, 0.875, 219.041375};
    std::copy(std::begin(ngf), std::end(ngf), std::begin(d->EditNGF));
    // A full copy taken before the form opens, as the form writes into the record itself.
    const TVerbrauchausweisDaten vorher = *d;
    TModalHandler h;
    std::vector<std::string> gesehen;
    EXPECT_TRUE(Bestaetigt(
        *d,
        [&](TFormVerbrauchausweis& f) {
            // The edits are read but not changed. Their texts must show all digits of the stored
            // values, with a comma.
            for (const TEdit* e :
                 {f.EA_N, f.EA_Wohnfl, f.EV_e, f.EditTatsWohnflaeche, f.EditNGF0, f.EditBGF, f.EditfFlaeche})
                gesehen.push_back(gezeigt(e));
        },
        h));
    EXPECT_EQ(gesehen,
              (std::vector<std::string>{"123,456", "87,654", "1234,5678", "99,999", "10,125", "250,333", "0,875"}));
    EXPECT_EQ(d->A_N, vorher.A_N);
    EXPECT_EQ(d->EA_Wohnfl, vorher.EA_Wohnfl);
    EXPECT_EQ(d->EV_e, vorher.EV_e);
    EXPECT_EQ(d->EditTatsWohnflaeche, vorher.EditTatsWohnflaeche);
    // Compares the three entered values exactly; the fourth, their calculated product, is not part
    // of this check.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d->EditNGF[i], vorher.EditNGF[i]) << i;
    // Confirming untouched values must not raise a message either.
    for (const auto& s : h.Shown()) EXPECT_NE(s.Kind, TModalHandler::TShown::MessageBox) << s.Text;
}
