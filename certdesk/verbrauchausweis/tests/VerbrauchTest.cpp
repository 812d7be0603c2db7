// The consumption side of the certificate form: the figures of the periods, the period and
// recommendation buttons, the take-over from the consultant report, photo and page boxes.

#include "certdesk/verbrauchausweis/Klimafaktortext.h"
#include "certdesk/verbrauchausweis/TFormVerbrauchausweis.h"
#include "certdesk/verbrauchausweis/Verbrauchsrechnung.h"

#include "certdesk/dialoge/TFormDatumDialog.h"
#include "certdesk/energieausweis/Seitenfueller.h"

#include "owl/BandedTableView.h"
#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/PageControl.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The one application object for the GUI tests, built on the first call and never deleted. A test
// that opens the form calls this first; the tests that only calculate or read text do without it.
TApplication& App()
{
    static TApplication* app = new TApplication("certdesk_verbrauch_tests", "keine");
    return *app;
}

using TSatz = std::unique_ptr<TVerbrauchausweisDaten>;

// A residential consumption certificate on 100 m2, heating oil (10 kWh per litre) in slot 1,
// no period yet.
TSatz Satz()
{
    // make_unique value-initialises the record, so a test only sets what differs from this base.
    auto d = std::make_unique<TVerbrauchausweisDaten>();
    std::strcpy(d->VName[0], "Bestand");
    d->RGEnergieausweis = 2;
    d->RGTyp = 1;
    d->A_N = 100;
    d->Bezugsflaeche[0] = 100;
    d->DateTimeAusstell[0] = 2008, d->DateTimeAusstell[1] = 3, d->DateTimeAusstell[2] = 15;
    // -1 marks a slot without a carrier. The four slots are emptied first, then slot 1 gets
    // carrier 0, so a quantity entered in another slot counts only once the test gives that slot a
    // carrier too.
    for (int k = 0; k < 4; ++k) {
        d->Verbrauchsauswahl[0][k] = -1;
        d->Verbrauchsauswahl[1][k] = -1;
        d->Verbrauchsauswahl[2][k] = 3;
    }
    d->Verbrauchsauswahl[0][0] = 0;
    // This is the hot water share in per cent that new periods start with. A test that wants to
    // see the value arrive in the list changes it, for instance to 25.
    d->VerbrauchWert[0] = 18;
    for (auto& z : d->CBSonderzone) z = -1;
    // Both carriers have a heating value of 10, so 1000 units are 10000 kWh and, on the 100 m2
    // above, give a figure of 100. Most expected values below follow from this.
    d->TraegerEinheit[0] = 1, d->TraegerHeizwert[0] = 10;
    d->TraegerEinheit[1] = 2, d->TraegerHeizwert[1] = 10;
    std::strcpy(d->EPLZ, "10115");
    return d;
}

// Only the quantity must be given. The defaults are neutral: no hot water, factors of 1, no
// vacancy, no change of area. The order of the members matters because the tests fill them by
// position: {900, 0, 1, 1, 100} is 900 units with 100 % vacancy.
struct TPeriode {
    double Menge, Anteil = 0, Klima = 1, Bereinigung = 1, Leerstand = 0, DeltaA = 0;
};

// Fills carrier slot 1 only. A second call overwrites the first periods and sets the new count,
// but quantities in other slots and in later periods stay in the record; the count is what keeps
// those later periods out of the calculation.
void Perioden(TVerbrauchausweisDaten& d, const std::vector<TPeriode>& perioden)
{
    d.AnzahlPerioden = static_cast<int32_t>(perioden.size());
    for (size_t i = 0; i < perioden.size(); ++i) {
        const TPeriode& p = perioden[i];
        // Rows 0 to 2 hold year, month and day of the start, rows 3 to 5 those of the end. Each
        // period is one calendar year from 2005 on, so i = 1 runs from 01.01.2006 to 31.12.2006
        // without a gap or an overlap.
        d.Perioden[0][i] = static_cast<int16_t>(2005 + i), d.Perioden[1][i] = 1, d.Perioden[2][i] = 1;
        d.Perioden[3][i] = static_cast<int16_t>(2005 + i), d.Perioden[4][i] = 12, d.Perioden[5][i] = 31;
        d.Verbrauch[i][0] = p.Menge;
        d.WarmwasserAnteil[i][0] = p.Anteil;
        d.Klimafaktor[i] = p.Klima;
        d.Korrekturfaktor[i] = p.Bereinigung;
        d.Leerstand[i] = p.Leerstand;
        d.Zusatzflaeche[i] = p.DeltaA;
    }
}

// The cast is to a reference, so a different modal window throws std::bad_cast here instead of
// handing a null form to the step.
TFormVerbrauchausweis& Form(TWindow& w) { return dynamic_cast<TFormVerbrauchausweis&>(w); }

void Seite(TFormVerbrauchausweis& f, const char* name)
{
    // A failed ASSERT leaves this helper only, and the calling step goes on with the page that was
    // open before.
    ASSERT_TRUE(f.PageControl1->SetActivePage(f.Control<TTabSheet>(name))) << name;
    // The page change is worked off before the caller clicks on controls of the new page.
    ProcessPendingEvents();
}

// A click near the left end, where a check box has its box.
void Klick(TWindow* w)
{
    // A dialog that the click opens runs while the click is still being handled. Its answer
    // therefore has to be queued with the modal handler before this call, as the tests do with
    // Beginn, MessageBoxAnswer and FileName.
    QWidget* q = w->GetWidget();
    QTest::mouseClick(q, Qt::LeftButton, {}, QPoint(8, q->height() / 2));
    ProcessPendingEvents();
}

// Opens the form on the records, runs the step and confirms with the OK button.
bool Bestaetigt(TVerbrauchausweisDaten& d, TEnergiekostenDaten* e, std::function<void(TFormVerbrauchausweis&)> schritt,
                TModalHandler& h)
{
    // The form is the first modal window, so its step is queued before the start. Answers for
    // dialogs which the step opens are queued from within the step or, like the message box
    // answers, before this call. A failed ASSERT in the step returns from the step only, so the OK
    // click still follows and the form does not stay open.
    h.Dialog([&](TWindow& w) {
        TFormVerbrauchausweis& f = Form(w);
        // Qt gives a widget the keyboard focus only in the active window, and typing into date
        // fields relies on that focus.
        f.GetWidget()->activateWindow();
        schritt(f);
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    // The tests look at most of the record only after this returns, because the form writes its
    // contents back when it is confirmed.
    return StartVerbrauchausweis(&d, e, "hilfe.html", 0);
}

// Types into the date field as the user does: the text there replaced by `text`.
void DatumTippen(TDatePicker& feld, const QString& text)
{
    // The typing needs the line edit behind the picker. Should the picker be built on another
    // widget, the cast gives null and the check below reports it before any key is sent.
    auto* zeile = qobject_cast<QLineEdit*>(feld.GetWidget());
    ASSERT_NE(zeile, nullptr);
    zeile->setFocus();
    zeile->selectAll();
    // Keys are sent instead of setting the text, so the field's own handling of input takes part.
    // Deleting the selection first leaves nothing of the proposed date behind.
    QTest::keyClick(zeile, Qt::Key_Delete);
    QTest::keyClicks(zeile, text);
}

// The next start-date dialog: checks its proposal, then confirms `datum` typed with its
// points, as a German user types it (none: cancels).
void Beginn(TModalHandler& h, QDate vorschlag, QDate datum)
{
    // The lambda runs only when a click opens the dialog, long after this function has returned,
    // so both dates are captured by value.
    h.Dialog([vorschlag, datum](TWindow& w) {
        auto& dialog = dynamic_cast<TFormDatumDialog&>(w);
        uint16_t j = 0, m = 0, t = 0;
        dialog.cxDateEdit1->GetDate(j, m, t);
        EXPECT_EQ(QDate(j, m, t), vorschlag);
        // A default-constructed QDate is invalid, so passing {} as `datum` stands for pressing
        // Cancel. The proposal is checked in that case too.
        if (!datum.isValid()) {
            QTest::mouseClick(dialog.BitBtnAbbrechen->GetWidget(), Qt::LeftButton);
            return;
        }
        DatumTippen(*dialog.cxDateEdit1, datum.toString(QStringLiteral("dd.MM.yyyy")));
        QTest::mouseClick(dialog.BitBtnOK->GetWidget(), Qt::LeftButton);
    });
}

// Reads any date column, the end as well as the start. A cell without a date gives an invalid
// QDate, which equals no real day and so fails a comparison.
QDate Von(const TBandedTableView& g, int r, int c)
{
    int j = 0, m = 0, t = 0;
    return g.GetDate(r, c, j, m, t) ? QDate(j, m, t) : QDate();
}

// Shown() also lists the dialogs that were opened. Only the message boxes are kept here, in the
// order they appeared, so the tests can address them by index.
std::vector<TModalHandler::TShown> Meldungen(const TModalHandler& h)
{
    std::vector<TModalHandler::TShown> m;
    for (const auto& s : h.Shown())
        if (s.Kind == TModalHandler::TShown::MessageBox) m.push_back(s);
    return m;
}

// rfind with position 0 can match only at the very start, so this tests for a prefix without
// searching the rest of the text.
bool Beginnt(const std::string& text, const char* anfang) { return text.rfind(anfang, 0) == 0; }

// The messages but those of new periods without a climate factor (the tests have no factor data).
std::vector<TModalHandler::TShown> Eingabemeldungen(const TModalHandler& h)
{
    std::vector<TModalHandler::TShown> m;
    // The messages are told apart by their caption alone. If that caption changes, the
    // missing-factor messages get through and the counts in the tests no longer hold.
    for (const auto& s : Meldungen(h))
        if (s.Caption != "Klimafaktoren fehlen") m.push_back(s);
    return m;
}

} // namespace

// The figures against the formulas written out: energy Q x H, hot water its share, heating
// corrected by the climate factor, both by the correction factor, per effective area.
TEST(Verbrauchsrechnung, FiguresOfOnePeriod)
{
    // Flaeche is the area that is left after vacancy and change of the building, not the reference
    // area of 100 m2. First case: 1000 x 10 = 10000 kWh, 18 % of it is 1800 for hot water, and
    // 8200 x 1.1 / 100 = 90.2 for heating; with 18 for hot water the figure is 108.2. At 50 %
    // vacancy the area is 50 and each figure doubles. In the third case the factor 1.2 enters only
    // the total: 72.16 + 14.4 = 86.56, times 1.2 = 103.872.
    struct TFall {
        const char* Was;
        TPeriode P;
        double Flaeche, Heizung, Warmwasser, Kennwert;
    } faelle[] = {
        {"the example", {1000, 18, 1.1, 1.0}, 100, 90.2, 18.0, 108.2},
        {"half vacant: figures doubled", {1000, 18, 1.1, 1.0, 50}, 50, 180.4, 36.0, 216.4},
        {"building change and correction factor", {1000, 18, 1.1, 1.2, 0, 25}, 125, 8200 * 1.1 / 125, 1800.0 / 125,
         (8200 * 1.1 + 1800) * 1.2 / 125},
    };
    for (const TFall& f : faelle) {
        // Each case gets a fresh record, so no result of the case before can satisfy a check.
        TSatz d = Satz();
        Perioden(*d, {f.P});
        VerbrauchBerechnen(*d, true);
        EXPECT_DOUBLE_EQ(d->PeriodeEnergie[0], 10000) << f.Was;
        EXPECT_DOUBLE_EQ(d->PeriodeWW[0], 1800) << f.Was;
        // Values that went through factors such as 1.1, which has no exact binary form, are
        // compared with a tolerance; the plain energies above are compared as doubles.
        EXPECT_NEAR(d->PeriodeHeizung[0], f.Heizung, 1e-9) << f.Was;
        EXPECT_NEAR(d->PeriodeWarmwasser[0], f.Warmwasser, 1e-9) << f.Was;
        EXPECT_NEAR(d->PeriodeKennwert[0], f.Kennwert, 1e-9) << f.Was;
        EXPECT_NEAR(d->Verbrauchskennwert, f.Kennwert, 1e-9) << f.Was;
        // One carrier in one period makes exactly one row. The check must hold before row 0 is
        // read, and that row has to repeat the period's values.
        ASSERT_EQ(d->AnzahlZeilen, 1) << f.Was;
        EXPECT_DOUBLE_EQ(d->ZeileEnergie[0], 10000);
        EXPECT_DOUBLE_EQ(d->ZeileWW[0], 1800);
        EXPECT_NEAR(d->ZeileHeizung[0], f.Heizung, 1e-9);
        EXPECT_NEAR(d->ZeileKennwert[0], f.Kennwert, 1e-9);
        EXPECT_DOUBLE_EQ(d->ZeileKlimafaktor[0], f.P.Klima);
        EXPECT_DOUBLE_EQ(d->ZeileFlaeche[0], f.Flaeche);
        // The date parts of a row are numbered like those of a period: 0 is the year of the start,
        // 4 the month of the end.
        EXPECT_EQ(d->ZeileDatum[0][0], 2005);
        EXPECT_EQ(d->ZeileDatum[4][0], 12);
        // The carrier names are indexed by row and come in Latin-1, where 0xF6 is the o umlaut,
        // whereas the message texts further down are compared in UTF-8.
        EXPECT_EQ(Traegername()[0], "Heiz\xF6l");
        EXPECT_EQ(d->MitWarmwasser, 1);
    }
}

TEST(Verbrauchsrechnung, AVacantPeriodStaysOutOfTheMean)
{
    // 1000 l and 1200 l on 100 m2 give 100 and 120; the third period stood empty.
    TSatz d = Satz();
    // With 100 % vacancy no area is left. Counting the third period as 0 would pull the mean from
    // 110 down to 220 / 3 = 73.3.
    Perioden(*d, {{1000}, {1200}, {900, 0, 1, 1, 100}});
    VerbrauchBerechnen(*d, true);
    EXPECT_DOUBLE_EQ(d->PeriodeKennwert[2], 0);
    EXPECT_DOUBLE_EQ(d->PeriodeEnergie[2], 9000) << "the energy is still counted";
    EXPECT_DOUBLE_EQ(d->Verbrauchskennwert, 110);
    // The vacant period keeps its row with its energy; only the figure in it is 0.
    EXPECT_EQ(d->AnzahlZeilen, 3);
    EXPECT_DOUBLE_EQ(d->ZeileKennwert[2], 0);
    // Every period empty: no mean at all.
    Perioden(*d, {{1000, 0, 1, 1, 100}, {1200, 0, 1, 1, 0, -100}});
    VerbrauchBerechnen(*d, true);
    EXPECT_DOUBLE_EQ(d->Verbrauchskennwert, 0);
    // The same for electricity of a non-residential building, without any factor.
    TSatz s = Satz();
    s->AnzahlStromperioden = 3;
    const double menge[] = {3000, 3600, 2000}, leer[] = {0, 0, 100};
    // 3000 on 100 m2 is 30 and 3600 is 36. The 2 in StromErsterWert leaves no trace in either, and
    // the vacant third period stays out of the mean: 66 / 2 = 33.
    for (int i = 0; i < 3; ++i) s->StromMenge[i] = menge[i], s->StromLeerstand[i] = leer[i], s->StromErsterWert[i] = 2;
    VerbrauchBerechnen(*s, false);
    EXPECT_DOUBLE_EQ(s->StromKennwert[0], 30);
    EXPECT_DOUBLE_EQ(s->StromKennwert[1], 36);
    EXPECT_DOUBLE_EQ(s->StromKennwert[2], 0);
    EXPECT_DOUBLE_EQ(s->StromVerbrauchskennwert, 33);
    // A residential building has no electricity figures.
    VerbrauchBerechnen(*s, true);
    EXPECT_DOUBLE_EQ(s->StromKennwert[0], 0);
    EXPECT_DOUBLE_EQ(s->StromVerbrauchskennwert, 0);
}

TEST(Verbrauchsrechnung, RowsCarrierSlotsSharesAndTheArea)
{
    // Rows by slot, then period; a quantity of 0 makes none; a slot without a carrier counts nothing.
    TSatz d = Satz();
    // Quantities are indexed by period, then slot. Slot 1 has 1000 and 500 in periods 1 and 3,
    // slot 2 has 300 in period 2. This gives the rows 10000, 5000 and 3000: both of slot 1 come
    // first, although the gas was used before the third period.
    Perioden(*d, {{1000}, {0}, {500}});
    d->Verbrauchsauswahl[0][1] = 1;
    d->Verbrauch[1][1] = 300;
    d->Verbrauch[0][2] = 99999; // slot 3 has no carrier
    d->Verbrauchsauswahl[0][3] = 99; // no carrier id either
    d->Verbrauch[0][3] = 99999;
    VerbrauchBerechnen(*d, true);
    ASSERT_EQ(d->AnzahlZeilen, 3);
    EXPECT_DOUBLE_EQ(d->ZeileEnergie[0], 10000);
    EXPECT_DOUBLE_EQ(d->ZeileEnergie[1], 5000);
    EXPECT_DOUBLE_EQ(d->ZeileEnergie[2], 3000);
    // The third row belongs to the second period, so its year is 2006. Taking the date by row
    // number would give 2007.
    EXPECT_EQ(d->ZeileDatum[0][2], 2006);
    EXPECT_EQ(Traegername()[2], "Erdgas");
    // The first period holds the two quantities of 99999 in slots without a valid carrier;
    // counting either would add 999990 kWh.
    EXPECT_DOUBLE_EQ(d->PeriodeEnergie[0], 10000);
    EXPECT_DOUBLE_EQ(d->PeriodeEnergie[1], 3000);
    // A share of 0.01 % is no hot water, 0.02 % is.
    for (const auto& [anteil, mit] : {std::pair{0.01, 0}, std::pair{0.02, 1}}) {
        Perioden(*d, {{1000, anteil}});
        VerbrauchBerechnen(*d, true);
        EXPECT_EQ(d->MitWarmwasser, mit) << anteil;
    }
    // Without a reference area: energies, no figures.
    d->Bezugsflaeche[0] = 0.0005;
    Perioden(*d, {{1000, 18}});
    VerbrauchBerechnen(*d, true);
    EXPECT_DOUBLE_EQ(d->PeriodeEnergie[0], 10000);
    EXPECT_DOUBLE_EQ(d->ZeileEnergie[0], 10000);
    EXPECT_DOUBLE_EQ(d->PeriodeKennwert[0], 0);
    EXPECT_DOUBLE_EQ(d->ZeileKennwert[0], 0);
    EXPECT_DOUBLE_EQ(d->Verbrauchskennwert, 0);
}

TEST(Verbrauchausweisdaten, TheProposedStartOfANewPeriod)
{
    // Without rows the proposal is 1 January, `Jahre` years back from today's year, and one year
    // more up to the end of March: with 3, 15.02.2008 gives 2004, 31.03.2008 still 2004, and
    // 15.04.2008 gives 2005. With rows it is the day after the latest end, in whatever order the
    // ends come, but not before 01.01.1990; rows that have no end give that earliest day. The
    // heating page's proposals match 3 years, those of the electricity page 4.
    struct TFall {
        std::vector<TDatum> Enden;
        bool Leer;
        TDatum Heute;
        int Jahre;
        TDatum Vorschlag;
    } faelle[] = {
        {{}, true, {2008, 2, 15}, 3, {2004, 1, 1}},
        {{}, true, {2008, 4, 15}, 3, {2005, 1, 1}},
        {{}, true, {2008, 2, 15}, 4, {2003, 1, 1}},
        {{}, true, {2008, 4, 15}, 4, {2004, 1, 1}},
        {{}, true, {2008, 3, 31}, 3, {2004, 1, 1}},
        {{{2006, 12, 31}, {2007, 12, 31}}, false, {2008, 2, 15}, 3, {2008, 1, 1}},
        {{{2007, 12, 31}, {2006, 12, 31}}, false, {2008, 2, 15}, 3, {2008, 1, 1}},
        {{{1985, 6, 30}}, false, {2008, 2, 15}, 3, {1990, 1, 1}},
        {{}, false, {2008, 2, 15}, 3, {1990, 1, 1}}, // rows without an end
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(Periodenvorschlag(f.Enden, f.Leer, f.Heute, f.Jahre), f.Vorschlag) << f.Heute.Monat << " " << f.Jahre;
    // A period ends on the day before its start comes round again, so leap years shift the last
    // day: from 01.03.2007 it takes in 29.02.2008, while a start on 29.02.2008 ends on 28.02.2009.
    EXPECT_EQ(Periodenende({2005, 1, 1}), (TDatum{2005, 12, 31}));
    EXPECT_EQ(Periodenende({2008, 2, 29}), (TDatum{2009, 2, 28}));
    EXPECT_EQ(Periodenende({2007, 3, 1}), (TDatum{2008, 2, 29}));
    EXPECT_EQ(Folgetag({2007, 12, 31}), (TDatum{2008, 1, 1}));
    EXPECT_EQ(Folgetag({2008, 2, 28}), (TDatum{2008, 2, 29}));
}

TEST(Klimafaktortext, ReadWithPointOrCommaWithinItsRange)
{
    // Both bounds, 0.5 and 2, belong to the range. Blanks around the number are dropped, but
    // trailing characters or a second separator refuse the whole text. A refused text gives
    // nullopt, which cannot be mistaken for a factor of 0.
    const std::pair<const char*, std::optional<double>> faelle[] = {
        {"1.05", 1.05}, {"1,05", 1.05}, {" 0.98 ", 0.98}, {"0.5", 0.5}, {"2", 2.0},
        {"", std::nullopt}, {"abc", std::nullopt}, {"1.05x", std::nullopt}, {"0.49", std::nullopt},
        {"2.01", std::nullopt}, {"-1", std::nullopt}, {"1,0,5", std::nullopt},
    };
    for (const auto& [text, wert] : faelle) EXPECT_EQ(KlimafaktorLesen(text), wert) << "\"" << text << "\"";
}

TEST(Verbrauch, NewHeatingPeriodsFollowOneAnotherUpToTen)
{
    App();
    TSatz d = Satz();
    // 25 instead of the usual 18, so the check on the new rows shows that the share comes from
    // this field.
    d->VerbrauchWert[0] = 25;
    const QDate heute = QDate::currentDate();
    // The same rule as in the test of the proposal, here with the real date: up to March four
    // years back, afterwards three.
    const QDate leer(heute.year() - (heute.month() <= 3 ? 4 : 3), 1, 1);
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, nullptr, [&](TFormVerbrauchausweis& f) {
        Seite(f, "TabSheetVerbrauch");
        TBandedTableView& g = *f.tbvPeriode;
        // Cancelled: nothing.
        Beginn(h, leer, {});
        Klick(f.BitBtn3Neu);
        EXPECT_EQ(g.GetRecordCount(), 0);
        Beginn(h, leer, QDate(2005, 1, 1));
        Klick(f.BitBtn3Neu);
        // One start date gives three periods, each beginning the day after the one before ends.
        ASSERT_EQ(g.GetRecordCount(), 3);
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(Von(g, r, f.Periode.Von), QDate(2005 + r, 1, 1));
            EXPECT_EQ(Von(g, r, f.Periode.Bis), QDate(2005 + r, 12, 31));
            EXPECT_DOUBLE_EQ(g.GetNumber(r, f.Periode.Klimafaktor), 1.0) << "no factor data";
            EXPECT_DOUBLE_EQ(g.GetNumber(r, f.Periode.Bereinigung), 1.0);
            EXPECT_DOUBLE_EQ(g.GetNumber(r, f.Periode.EWW[0]), 25.0);
            // No quantity on an existing area is a figure of zero and is shown as such. A fully
            // vacant period shows an empty cell instead.
            EXPECT_EQ(g.GetDisplayText(r, f.Periode.Kennwert), "0,00");
        }
        // The selection goes to the last of the new rows, not to the first.
        EXPECT_EQ(g.GetSelectedRecords(), std::vector<int>{2});
        // One more: the day after the last end.
        Beginn(h, QDate(2008, 1, 1), QDate(2008, 1, 1));
        Klick(f.BitBtnNeu);
        EXPECT_EQ(g.GetRecordCount(), 4);
        // The rows grow from 4 to 7 with these three, then to 8 and 9 with the two single ones.
        // The last click on the button for three finds one free place, adds 2014 and reports the
        // limit for the rest.
        Beginn(h, QDate(2009, 1, 1), QDate(2009, 1, 1));
        Klick(f.BitBtn3Neu);
        Beginn(h, QDate(2012, 1, 1), QDate(2012, 1, 1));
        Klick(f.BitBtnNeu);
        Beginn(h, QDate(2013, 1, 1), QDate(2013, 1, 1));
        Klick(f.BitBtnNeu);
        EXPECT_EQ(g.GetRecordCount(), 9);
        Beginn(h, QDate(2014, 1, 1), QDate(2014, 1, 1));
        Klick(f.BitBtn3Neu);
        EXPECT_EQ(g.GetRecordCount(), 10) << "the tenth, then 168";
        EXPECT_EQ(Von(g, 9, f.Periode.Von), QDate(2014, 1, 1));
        EXPECT_EQ(g.GetSelectedRecords(), std::vector<int>{9});
        Klick(f.BitBtnNeu); // full: 168 at once, no date asked
        // Two selected rows deleted without a question.
        g.SelectRecord(0);
        // The second argument adds to the selection, so 2005 and 2006 go together and the list
        // then begins with 2007.
        g.SelectRecord(1, true);
        Klick(f.BitBtnLoeschen);
        EXPECT_EQ(g.GetRecordCount(), 8);
        EXPECT_EQ(Von(g, 0, f.Periode.Von), QDate(2007, 1, 1));
    }, h));
    // Nothing left in the queue means each prepared date dialog really opened. The click on the
    // full list had none prepared.
    EXPECT_EQ(h.Pending(), 0u);
    // Without factor data every new period is told as one without a factor, the three of
    // the first click in one message.
    std::vector<std::string> grenze, ohneFaktor;
    for (const auto& s : Meldungen(h)) {
        EXPECT_EQ(s.Type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
        // The literal is split because f is a hexadecimal digit: written in one piece, the escape
        // would swallow it. The same holds for the letter b in the texts below.
        if (s.Caption == "Eingabepr\xC3\xBC" "fung") grenze.push_back(s.Text);
        else ohneFaktor.push_back(s.Text);
    }
    // One from the click that could add only the tenth period, one from the click on the full
    // list.
    ASSERT_EQ(grenze.size(), 2u);
    for (const std::string& t : grenze)
        EXPECT_TRUE(Beginnt(t, "Die Anzahl der Abrechnungszeitr\xC3\xA4ume ist auf 10 begrenzt.")) << t;
    // One message for each click that added periods: the first three years, 2008, 2009 to 2011,
    // 2012, 2013 and 2014. The cancelled dialog and the full list add none.
    ASSERT_EQ(ohneFaktor.size(), 6u);
    EXPECT_TRUE(Beginnt(ohneFaktor[0], "F\xC3\xBCr diese Abrechnungszeitr\xC3\xA4ume sind keine Klimafaktoren hinterlegt."))
        << ohneFaktor[0];
    for (const char* zeitraum : {"01.01.2005 - 31.12.2005", "01.01.2006 - 31.12.2006", "01.01.2007 - 31.12.2007"})
        EXPECT_NE(ohneFaktor[0].find(zeitraum), std::string::npos) << ohneFaktor[0];
    EXPECT_EQ(d->AnzahlPerioden, 8);
    EXPECT_EQ(d->Perioden[0][0], 2007);
    // Index 7 is the last of the eight periods left, the one from 2014, which ends on the 31st.
    EXPECT_EQ(d->Perioden[5][7], 31);
}

// A date is taken as typed, with or without its points; one that is no day is refused with a
// message naming the field and never replaced, in the start-date dialog as in the end's cell.
TEST(Verbrauch, DatesAreTakenAsTypedAndOneThatIsNoneIsRefused)
{
    App();
    TSatz d = Satz();
    TModalHandler h;
    // Counted inside the dialog and checked after the form has closed: both wrong dates must have
    // left the dialog open.
    size_t offenNachFehler = 0;
    const auto erster = [&](TWindow& w) {
        auto& dialog = dynamic_cast<TFormDatumDialog&>(w);
        // The first has the eight digits but names a day that February does not have; the second
        // is a real day written with too few digits.
        for (const char* falsch : {"31022026", "1.6.24"}) {
            DatumTippen(*dialog.cxDateEdit1, QString::fromLatin1(falsch));
            QTest::mouseClick(dialog.BitBtnOK->GetWidget(), Qt::LeftButton);
            // The pending events are worked off first, so that a dialog about to close would be
            // gone before IsWindow is asked.
            ProcessPendingEvents();
            // Still open, the text as typed.
            if (dialog.IsWindow()) ++offenNachFehler;
            EXPECT_EQ(dialog.cxDateEdit1->GetTypedText(), falsch);
        }
        DatumTippen(*dialog.cxDateEdit1, QStringLiteral("01.06.2024"));
        QTest::mouseClick(dialog.BitBtnOK->GetWidget(), Qt::LeftButton);
    };
    const auto zweiter = [&](TWindow& w) {
        auto& dialog = dynamic_cast<TFormDatumDialog&>(w);
        DatumTippen(*dialog.cxDateEdit1, QStringLiteral("01062025"));
        QTest::mouseClick(dialog.BitBtnOK->GetWidget(), Qt::LeftButton);
    };
    EXPECT_TRUE(Bestaetigt(*d, nullptr, [&](TFormVerbrauchausweis& f) {
        Seite(f, "TabSheetVerbrauch");
        TBandedTableView& g = *f.tbvPeriode;
        // Both steps are queued at once and used in order, one for each click on the button for a
        // new period.
        h.Dialog(erster);
        h.Dialog(zweiter);
        Klick(f.BitBtnNeu);
        ASSERT_EQ(g.GetRecordCount(), 1);
        EXPECT_EQ(Von(g, 0, f.Periode.Von), QDate(2024, 6, 1));
        EXPECT_EQ(Von(g, 0, f.Periode.Bis), QDate(2025, 5, 31));
        Klick(f.BitBtnNeu);
        ASSERT_EQ(g.GetRecordCount(), 2);
        EXPECT_EQ(Von(g, 1, f.Periode.Von), QDate(2025, 6, 1));
        // The end's cell: a day that does not exist is refused, not moved to the month's last.
        EXPECT_FALSE(g.UserEdit(0, f.Periode.Bis, "31022026"));
        EXPECT_EQ(Von(g, 0, f.Periode.Bis), QDate(2025, 5, 31));
        EXPECT_TRUE(g.UserEdit(0, f.Periode.Bis, "30052025"));
        EXPECT_EQ(Von(g, 0, f.Periode.Bis), QDate(2025, 5, 30));
    }, h));
    EXPECT_EQ(offenNachFehler, 2u);
    // Two refusals from the dialog and one from the cell. The field name in front differs: the
    // dialog says Beginn, the cell gives its column's caption.
    const auto m = Eingabemeldungen(h);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0].Text, "Beginn: \"31022026\" ist kein Datum.\n\nEin Datum wird als TT.MM.JJJJ oder TTMMJJJJ eingegeben.");
    EXPECT_EQ(m[1].Text, "Beginn: \"1.6.24\" ist kein Datum.\n\nEin Datum wird als TT.MM.JJJJ oder TTMMJJJJ eingegeben.");
    EXPECT_EQ(m[2].Text, "bis: \"31022026\" ist kein Datum.\n\nEin Datum wird als TT.MM.JJJJ oder TTMMJJJJ eingegeben.");
    EXPECT_EQ(d->AnzahlPerioden, 2);
    EXPECT_EQ(d->Perioden[0][0], 2024);
    EXPECT_EQ(d->Perioden[1][0], 6);
    EXPECT_EQ(d->Perioden[5][0], 30);
}

// Overlapping periods stay as entered (the forms' rules allow them); the list marks each
// period that shares a day with another, and the mark follows the dates as they change.
TEST(Verbrauch, OverlappingPeriodsStayAndTheListMarksThem)
{
    App();
    TSatz d = Satz();
    Perioden(*d, {{1000}, {1100}, {1200}});
    // Only the start is moved; the end stays at 31.12.2006. The third period begins on the day
    // after that and so stays unmarked.
    d->Perioden[0][1] = 2005, d->Perioden[1][1] = 6; // 01.06.2005 to 31.12.2006: 19 months, into the first
    d->AnzahlStromperioden = 2;
    // The second period begins on the very day the first one ends, the smallest possible overlap.
    const int16_t strom[2][6] = {{2005, 1, 1, 2005, 12, 31}, {2005, 12, 31, 2006, 12, 30}}; // one day shared
    for (int i = 0; i < 2; ++i)
        for (int t = 0; t < 6; ++t) d->Stromperioden[t][i] = strom[i][t];
    const std::string ueber = "\xFC" "berschneidet sich";
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, nullptr, [&](TFormVerbrauchausweis& f) {
        Seite(f, "TabSheetVerbrauch");
        TBandedTableView& g = *f.tbvPeriode;
        // Collects the column over all records, so one comparison covers the marked rows and also
        // the unmarked ones, whose text is empty.
        const auto marken = [&](TBandedTableView& t, int spalte) {
            std::vector<std::string> m;
            for (int r = 0; r < t.GetRecordCount(); ++r) m.push_back(t.GetDisplayText(r, spalte));
            return m;
        };
        using V = std::vector<std::string>;
        EXPECT_EQ(marken(g, f.Periode.Ueberschneidung), (V{ueber, ueber, ""}));
        EXPECT_EQ(marken(*f.tbvStrom, f.Strom.Ueberschneidung), (V{ueber, ueber}));
        // The column shows only while there is an overlap, so its visibility has to follow each
        // change of a date just as the marks do.
        const auto sichtbar = [&] { return g.Column(f.Periode.Ueberschneidung).Visible; };
        EXPECT_TRUE(sichtbar());
        EXPECT_TRUE(g.Column(f.Periode.Ueberschneidung).ReadOnly);
        EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauch_ueberschneidung.png"));
        // A start that is no day is refused, never made today's; then typed after the first
        // period's end in the eight digits: no overlap left.
        EXPECT_FALSE(g.UserEdit(1, f.Periode.Von, "31022006"));
        EXPECT_EQ(Von(g, 1, f.Periode.Von), QDate(2005, 6, 1));
        ASSERT_TRUE(g.UserEdit(1, f.Periode.Von, "01012006"));
        EXPECT_EQ(Von(g, 1, f.Periode.Von), QDate(2006, 1, 1));
        EXPECT_EQ(marken(g, f.Periode.Ueberschneidung), (V{"", "", ""}));
        EXPECT_FALSE(sichtbar()) << "without an overlap the column makes no room";
        // A new period typed to begin within the third: both marked, the new one kept.
        Beginn(h, QDate(2008, 1, 1), QDate(2007, 6, 1));
        Klick(f.BitBtnNeu);
        ASSERT_EQ(g.GetRecordCount(), 4);
        EXPECT_EQ(marken(g, f.Periode.Ueberschneidung), (V{"", "", ueber, ueber}));
        EXPECT_TRUE(sichtbar());
        // The third period's end moved before the new start, then the new one deleted.
        ASSERT_TRUE(g.UserEdit(2, f.Periode.Bis, "31052007"));
        EXPECT_EQ(marken(g, f.Periode.Ueberschneidung), (V{"", "", "", ""}));
        ASSERT_TRUE(g.UserEdit(2, f.Periode.Bis, "31122007"));
        EXPECT_EQ(marken(g, f.Periode.Ueberschneidung), (V{"", "", ueber, ueber}));
        g.SelectRecord(3);
        Klick(f.BitBtnLoeschen);
        EXPECT_EQ(marken(g, f.Periode.Ueberschneidung), (V{"", "", ""}));
        Beginn(h, QDate(2008, 1, 1), QDate(2007, 12, 31));
        Klick(f.BitBtnNeu);
        EXPECT_EQ(marken(g, f.Periode.Ueberschneidung), (V{"", "", ueber, ueber})) << "one day shared is an overlap";
    }, h));
    // The only message is the one for the impossible date. Overlaps, whether loaded, typed or
    // newly added, are marked in the list but cause none.
    const auto m = Eingabemeldungen(h);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Text, "von: \"31022006\" ist kein Datum.\n\nEin Datum wird als TT.MM.JJJJ oder TTMMJJJJ eingegeben.");
    // Every period reaches the record as it stands, overlap and all.
    ASSERT_EQ(d->AnzahlPerioden, 4);
    EXPECT_EQ((std::vector<int>{d->Perioden[0][3], d->Perioden[1][3], d->Perioden[2][3]}), (std::vector<int>{2007, 12, 31}));
    EXPECT_EQ((std::vector<int>{d->Perioden[3][2], d->Perioden[4][2], d->Perioden[5][2]}), (std::vector<int>{2007, 12, 31}));
    EXPECT_EQ(d->AnzahlStromperioden, 2);
}

TEST(Verbrauch, NewElectricityPeriodsGoBackOneYearMore)
{
    App();
    TSatz d = Satz();
    // Electricity figures exist only for a non-residential building. Here they are per the 200 m2
    // entered in EditNGF: 4000 / 200 = 20.
    d->RGTyp = 2;
    d->RGFlaeche = 0;
    d->EditNGF[0] = 200;
    const QDate heute = QDate::currentDate();
    // One year further back than on the heating page: five years up to March, four afterwards.
    const QDate leer(heute.year() - (heute.month() <= 3 ? 5 : 4), 1, 1);
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, nullptr, [&](TFormVerbrauchausweis& f) {
        Seite(f, "TabSheetVerbrauchStrom");
        TBandedTableView& g = *f.tbvStrom;
        // A start in the middle of a year keeps its day: the three periods run from July to June
        // and the last ends on 30.06.2007.
        Beginn(h, leer, QDate(2004, 7, 1));
        Klick(f.BitBtn3NeuStrom);
        ASSERT_EQ(g.GetRecordCount(), 3);
        EXPECT_EQ(Von(g, 2, f.Strom.Bis), QDate(2007, 6, 30));
        const double menge[] = {4000, 5000, 1000};
        for (int r = 0; r < 3; ++r) g.SetNumber(r, f.Strom.E1, menge[r]);
        g.SetNumber(2, f.Strom.Leerstand, 100);
        g.SetNumber(1, f.Strom.Bereinigung, 3); // no figure applies it
        // Values set in the table do not change the figures by themselves; this button calculates
        // them. The footer then averages the two occupied periods, (20 + 25) / 2 = 22.5, where
        // dividing by three would give 15.
        Klick(f.BitBtnAktualisierenStrom);
        EXPECT_EQ(g.GetDisplayText(0, f.Strom.Kennwert), "20,00");
        EXPECT_EQ(g.GetDisplayText(1, f.Strom.Kennwert), "25,00");
        EXPECT_EQ(g.GetDisplayText(2, f.Strom.Kennwert), "") << "no area, no figure";
        EXPECT_EQ(g.GetFooterText(f.Strom.Kennwert), "Durchschnitt: 22,50");
        EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauch_strom.png"));
        // The middle period goes, so the third moves up. Its quantity of 1000 is therefore
        // expected at index 1 of the record.
        g.SelectRecord(1);
        Klick(f.BitBtnLoeschenStrom);
        EXPECT_EQ(g.GetRecordCount(), 2);
    }, h));
    EXPECT_EQ(d->AnzahlStromperioden, 2);
    EXPECT_DOUBLE_EQ(d->StromErsterWert[0], 1.0);
    EXPECT_DOUBLE_EQ(d->StromMenge[1], 1000);
}

// The heating page shows the figures of what it holds; a vacant period has none and stays out
// of the footer's mean as out of the record's.
TEST(Verbrauch, TheHeatingPageShowsItsFigures)
{
    App();
    TSatz d = Satz();
    // The figures are 108.2 for the first period and 1200 x 10 / 100 = 120 for the second. The
    // third is vacant, so the footer shows 228.2 / 2 = 114.1.
    Perioden(*d, {{1000, 18, 1.1}, {1200}, {900, 0, 1, 1, 100}});
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, nullptr, [&](TFormVerbrauchausweis& f) {
        Seite(f, "TabSheetVerbrauch");
        const TBandedTableView& g = *f.tbvPeriode;
        const auto& p = f.Periode;
        EXPECT_EQ(g.GetDisplayText(0, p.Heizung), "90,20");
        EXPECT_EQ(g.GetDisplayText(0, p.WW), "18,00");
        EXPECT_EQ(g.GetDisplayText(0, p.Kennwert), "108,20");
        EXPECT_EQ(g.GetDisplayText(0, p.E[0]), "1.000,00");
        EXPECT_EQ(g.GetDisplayText(0, p.EWW[0]), "18,00 %");
        EXPECT_EQ(g.GetDisplayText(2, p.Kennwert), "");
        EXPECT_EQ(g.GetFooterText(p.Kennwert), "Durchschnitt: 114,10");
        EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauch_heizung.png"));
        // A changed quantity shows once the figures are refreshed.
        f.tbvPeriode->SetNumber(1, p.E[0], 1300);
        EXPECT_EQ(g.GetDisplayText(1, p.Kennwert), "120,00");
        // The print run computes the figures of what the form holds.
        const TAusweisFormular druck = f.Ausweisformular();
        // An empty std::function throws when called, so the step stops here if none was set.
        ASSERT_TRUE(druck.VerbrauchBerechnen);
        druck.VerbrauchBerechnen();
        EXPECT_DOUBLE_EQ(d->PeriodeKennwert[1], 130);
        Klick(f.BitBtnAktualisieren);
        EXPECT_EQ(g.GetDisplayText(1, p.Kennwert), "130,00");
    }, h));
    // The mean takes in the changed second period and again leaves out the vacant one: 238.2 / 2 =
    // 119.1.
    EXPECT_DOUBLE_EQ(d->Verbrauchskennwert, (108.2 + 130) / 2);
}

TEST(Verbrauch, RecommendationsUpToTwenty)
{
    App();
    TSatz d = Satz();
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, nullptr, [&](TFormVerbrauchausweis& f) {
        Seite(f, "TabSheetEmpfehlungen");
        TBandedTableView& g = *f.tbvEmpfehlung;
        // Goes through the rows as displayed and maps each to its record, since an inserted
        // recommendation has to be seen at its place in the list, whatever its record index is.
        const auto nummern = [&] {
            std::string s;
            for (int i = 0; i < g.GetRowCount(); ++i) s += g.GetDisplayText(g.GetRecordIndex(i), 0) + " ";
            return s;
        };
        // Inserting into an empty list appends row 1 and selects it.
        Klick(f.BitBtnEinfuegenEmpfehlung);
        EXPECT_EQ(nummern(), "1 ");
        EXPECT_EQ(g.GetSelectedRecords(), std::vector<int>{0});
        Klick(f.BitBtnNeuEmpfehlung);
        Klick(f.BitBtnNeuEmpfehlung);
        g.SetText(0, 2, "Dach d\xE4mmen");
        // With the row numbered 2 selected, the inserted one is numbered 2 as well and the rows
        // behind keep their numbers, hence 1 2 2 3 until the button numbers them afresh.
        g.SelectRecord(1);
        Klick(f.BitBtnEinfuegenEmpfehlung);
        EXPECT_EQ(nummern(), "1 2 2 3 ");
        EXPECT_EQ(g.GetDisplayText(g.GetRecordIndex(2), 0), "2");
        Klick(f.BitBtnNeuNummerierenEmpfehlung);
        EXPECT_EQ(nummern(), "1 2 3 4 ");
        // Renumbering changes the number column only; the text stays with its row.
        EXPECT_EQ(g.GetDisplayText(0, 2), "Dach d\xE4mmen");
        // Two of five deleted: three left, the top one selected.
        Klick(f.BitBtnNeuEmpfehlung);
        // The numbers 2 and 4 go. Deleting does not renumber, so the gaps stay as 1 3 5.
        g.SelectRecord(1);
        g.SelectRecord(3, true);
        Klick(f.BitBtnLoeschenEmpfehlung);
        EXPECT_EQ(nummern(), "1 3 5 ");
        EXPECT_EQ(g.GetSelectedRecords(), std::vector<int>{0});
        while (g.GetRecordCount() < 19) Klick(f.BitBtnNeuEmpfehlung);
        // The twentieth row still fits. A new row takes its number from the count of rows:
        // counting on from the 5 would have reached 22 here, not 20.
        Klick(f.BitBtnNeuEmpfehlung);
        EXPECT_EQ(g.GetRecordCount(), 20);
        EXPECT_EQ(g.GetDisplayText(19, 0), "20");
        // With the list full, adding and inserting are both refused, each with its own message;
        // those are the two counted after the form has closed.
        Klick(f.BitBtnNeuEmpfehlung);
        Klick(f.BitBtnEinfuegenEmpfehlung);
        EXPECT_EQ(g.GetRecordCount(), 20);
        EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauch_empfehlungen.png"));
    }, h));
    const auto m = Meldungen(h);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(Beginnt(m[0].Text, "Die Anzahl der Datens\xC3\xA4tze ist auf 20 begrenzt."));
    EXPECT_EQ(m[1].Caption, "Eingabepr\xC3\xBC" "fung");
    EXPECT_EQ(d->AnzahlEmpfehlungen, 20);
    EXPECT_EQ(std::string(d->EmpfehlungBemerkung[0]), "Dach d\xE4mmen");
    // The only row deleted: none left, none selected.
    TSatz e = Satz();
    TModalHandler h2;
    EXPECT_TRUE(Bestaetigt(*e, nullptr, [&](TFormVerbrauchausweis& f) {
        Seite(f, "TabSheetEmpfehlungen");
        Klick(f.BitBtnNeuEmpfehlung);
        Klick(f.BitBtnLoeschenEmpfehlung);
        EXPECT_EQ(f.tbvEmpfehlung->GetRecordCount(), 0);
        EXPECT_TRUE(f.tbvEmpfehlung->GetSelectedRecords().empty());
        // Runs the renumbering on a list without rows, which must leave the count at 0.
        Klick(f.BitBtnNeuNummerierenEmpfehlung);
    }, h2));
    EXPECT_EQ(e->AnzahlEmpfehlungen, 0);
}

namespace {

using TBericht = std::unique_ptr<TEnergiekostenDaten>;

// A consultant report: variants 2 and 1 with proposal 1 shown, a title photo, gas in slot 2,
// `perioden` periods from 2004 on and `massnahmen` measures.
TBericht Bericht(int perioden, int massnahmen)
{
    auto e = std::make_unique<TEnergiekostenDaten>();
    // Variants are stored as indices from 0, so 1 is the second variant and the proposal's 0 the
    // first.
    e->CBVarianteBestand = 1;
    e->Vorschlagsvarianten[0] = 0;
    e->Vorschlagsvarianten[1] = 7; // no such variant
    e->Vorschlagsmarken[0] = 1;
    e->CBFoto[0] = 1;
    std::strcpy(e->Fotodateien[0], "/bilder/haus.png");
    // As in the certificate record, -1 is a slot without carrier or unit. Only slot 2 is filled,
    // so a take-over that mixes up the slots shows.
    for (int k = 0; k < 4; ++k) e->Verbrauchstraeger[k] = e->Verbrauchseinheit[k] = -1;
    e->Verbrauchstraeger[1] = 1, e->Verbrauchseinheit[1] = 2;
    e->AnzahlPerioden = perioden;
    for (int j = 0; j < perioden; ++j) {
        // Each period runs from 1 July to 30 June of the following year, unlike the calendar years
        // of Perioden, so the periods taken over can be told from those already there.
        e->Perioden[0][j] = static_cast<int16_t>(2004 + j), e->Perioden[1][j] = 7, e->Perioden[2][j] = 1;
        e->Perioden[3][j] = static_cast<int16_t>(2005 + j), e->Perioden[4][j] = 6, e->Perioden[5][j] = 30;
        e->Verbrauch[j][1] = 2000 + 100 * j;
    }
    e->ModZeilen = massnahmen;
    for (int l = 0; l < massnahmen; ++l) {
        // Measure l gets a number of ten equal digits, which works for up to ten measures. The
        // field has no terminating zero, so a reader must stop at its size.
        std::memset(e->ModNummer[l], '0' + l, sizeof e->ModNummer[l]); // unterminated: all ten characters
        std::strcpy(e->ModText[l], ("Ma\xDFnahme " + std::to_string(l + 1)).c_str());
    }
    return e;
}

} // namespace

TEST(Verbrauch, TheTakeOverAppendsPeriodsAndMeasuresUpToTheLimits)
{
    App();
    TSatz d = Satz();
    // The report names the second variant as the existing one. It needs a name here so that the
    // list has an entry with index 1.
    std::strcpy(d->VName[1], "Saniert");
    // Eight periods and eighteen recommendations leave two places each, while the report brings
    // three and five. Both limits are hit in one take-over.
    Perioden(*d, std::vector<TPeriode>(8, {1000}));
    d->AnzahlEmpfehlungen = 18;
    for (int i = 0; i < 18; ++i) std::strcpy(d->EmpfehlungNummer[i], std::to_string(i + 1).c_str());
    TBericht e = Bericht(3, 5);
    TModalHandler h;
    // Queued before the form opens, because the button asks before it takes anything over.
    h.MessageBoxAnswer(IDYES);
    EXPECT_TRUE(Bestaetigt(*d, e.get(), [&](TFormVerbrauchausweis& f) {
        f.tbvPeriode->SelectRecord(5);
        Klick(f.BitBtnUebernahme);
        EXPECT_EQ(f.CBVarianteBestand->GetSelIndex(), 1);
        EXPECT_EQ(f.CBVarianteMod1->GetSelIndex(), 0);
        // The report's second proposal is 7, a variant that does not exist, so nothing is
        // selected.
        EXPECT_EQ(f.CBVarianteMod2->GetSelIndex(), -1);
        EXPECT_EQ(f.CheckBoxVariante1->GetCheck(), BF_CHECKED);
        EXPECT_EQ(f.CBFoto->GetCheck(), BF_CHECKED);
        EXPECT_EQ(f.EditFoto->GetCaption(), "/bilder/haus.png");
        EXPECT_EQ(f.CBET[1]->GetSelIndex(), 1);
        EXPECT_EQ(f.CBEE[1]->GetSelIndex(), 2);
        // The form's own slot 1 held heating oil. The report has no carrier there, so the
        // take-over empties the slot and does not merely fill the free ones.
        EXPECT_EQ(f.CBET[0]->GetSelIndex(), -1);
        const TBandedTableView& g = *f.tbvPeriode;
        ASSERT_EQ(g.GetRecordCount(), 10);
        // The new periods are put at the end although they begin earlier than the existing ones;
        // the list is not sorted by date.
        EXPECT_EQ(Von(g, 8, f.Periode.Von), QDate(2004, 7, 1));
        EXPECT_EQ(Von(g, 9, f.Periode.Bis), QDate(2006, 6, 30));
        EXPECT_DOUBLE_EQ(g.GetNumber(9, f.Periode.E[1]), 2100);
        // The report gives no hot water share, so the certificate's 18 is used, even in a slot
        // without a carrier.
        EXPECT_DOUBLE_EQ(g.GetNumber(9, f.Periode.EWW[3]), 18);
        EXPECT_DOUBLE_EQ(g.GetNumber(9, f.Periode.Klimafaktor), 1.0);
        // Row 5 was selected before the click. After periods have been added the selection is on
        // the first row.
        EXPECT_EQ(g.GetSelectedRecords(), std::vector<int>{0});
        // The figures are computed at once: gas at 10 kWh/m3, 18 % hot water, on 100 m2.
        EXPECT_EQ(g.GetDisplayText(8, f.Periode.Kennwert), "200,00");
        const TBandedTableView& m = *f.tbvEmpfehlung;
        ASSERT_EQ(m.GetRecordCount(), 20);
        // All ten characters and nothing behind them, although the source field has no terminator.
        EXPECT_EQ(m.GetDisplayText(18, 0), "0000000000");
        EXPECT_EQ(m.GetDisplayText(19, 1), "");
        EXPECT_EQ(m.GetDisplayText(19, 2), "Ma\xDFnahme 2");
    }, h));
    const auto m = Meldungen(h);
    // The question comes first, then the confirmation, and last the periods without a climate
    // factor.
    ASSERT_EQ(m.size(), 3u);
    EXPECT_TRUE(Beginnt(m[0].Text, "Folgende Eingabe-Werte werden \xC3\xBC" "bernommen:"));
    EXPECT_EQ(m[0].Type, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
    EXPECT_EQ(m[1].Text, "Die Werte wurden \xC3\xBC" "bernommen.");
    EXPECT_EQ(m[1].Caption, "Werte \xC3\xBC" "bernehmen");
    EXPECT_EQ(m[1].Type, static_cast<UINT>(MB_OK));
    // Once, naming the two periods taken over without a factor.
    EXPECT_TRUE(Beginnt(m[2].Text, "F\xC3\xBCr diese Abrechnungszeitr\xC3\xA4ume sind keine Klimafaktoren hinterlegt.")) << m[2].Text;
    EXPECT_NE(m[2].Text.find("\n01.07.2004 - 30.06.2005\n01.07.2005 - 30.06.2006"), std::string::npos) << m[2].Text;
    // The third period would begin in 2006. The second only ends in that year, with no dash behind
    // it, so the search does not hit it.
    EXPECT_EQ(m[2].Text.find("2006 - "), std::string::npos) << "the third did not fit";
    EXPECT_EQ(d->AnzahlPerioden, 10);
    EXPECT_EQ(d->Ausweisvarianten[0], 1);
    EXPECT_EQ(std::string(d->EditFoto), "/bilder/haus.png");
    EXPECT_EQ(d->Verbrauchsauswahl[0][1], 1);
    EXPECT_EQ(d->AnzahlEmpfehlungen, 20);
    // The second measure is the last that fitted. Its ten digits are stored in full and
    // terminated, so they can be read as a string.
    EXPECT_EQ(std::string(d->EmpfehlungNummer[19]), "1111111111");
    EXPECT_EQ(std::string(d->EmpfehlungBemerkung[18]), "Ma\xDFnahme 1");
}

TEST(Verbrauch, NoToTheTakeOverChangesNothingAndAReportWithoutPeriodsKeepsTheSelection)
{
    App();
    TSatz d = Satz();
    Perioden(*d, {{1000}, {1100}});
    TBericht e = Bericht(2, 1);
    TModalHandler h;
    h.MessageBoxAnswer(IDNO);
    EXPECT_TRUE(Bestaetigt(*d, e.get(), [&](TFormVerbrauchausweis& f) {
        Klick(f.BitBtnUebernahme);
        EXPECT_EQ(f.tbvPeriode->GetRecordCount(), 2);
        // The report has a photo, a carrier, periods and a measure, so each check here would catch
        // something taken over in spite of the No.
        EXPECT_EQ(f.CBFoto->GetCheck(), BF_UNCHECKED);
        EXPECT_EQ(f.CBET[1]->GetSelIndex(), -1);
        EXPECT_EQ(f.tbvEmpfehlung->GetRecordCount(), 0);
    }, h));
    // After No only the question itself was shown, without a confirmation.
    EXPECT_EQ(Meldungen(h).size(), 1u);
    TBericht ohne = Bericht(0, 0);
    TModalHandler h2;
    h2.MessageBoxAnswer(IDYES);
    EXPECT_TRUE(Bestaetigt(*d, ohne.get(), [&](TFormVerbrauchausweis& f) {
        // Row 1 is chosen because a take-over with periods would select row 0. Without any periods
        // to add, the selection must not move.
        f.tbvPeriode->SelectRecord(1);
        Klick(f.BitBtnUebernahme);
        EXPECT_EQ(f.tbvPeriode->GetSelectedRecords(), std::vector<int>{1});
        EXPECT_EQ(f.CBFoto->GetCheck(), BF_CHECKED);
    }, h2));
    EXPECT_EQ(Meldungen(h2).size(), 2u) << "the question and the report, nothing lacks a factor";
}

TEST(Verbrauch, PageBoxesAndThePhoto)
{
    App();
    QTemporaryDir ordner;
    const std::string bild = ordner.filePath("haus.png").toStdString(), kein = ordner.filePath("kein.png").toStdString();
    QImage farbe(40, 30, QImage::Format_RGB32);
    farbe.fill(Qt::darkGreen);
    ASSERT_TRUE(farbe.save(QString::fromStdString(bild)));
    // The file exists and is named like a picture but holds plain text, so loading fails on the
    // content and not on a missing file.
    std::ofstream(kein) << "kein Bild";
    TSatz d = Satz();
    // One page box and two other boxes are set beforehand. The button for no pages has to clear
    // the first and leave the signature and owner boxes alone.
    d->CBSeite[1] = 1;
    d->CBUnterschriftdatei = 1;
    d->CBEigentuemer = 1;
    TModalHandler h;
    EXPECT_TRUE(Bestaetigt(*d, nullptr, [&](TFormVerbrauchausweis& f) {
        EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauch_start.png"));
        Klick(f.BitBtnBerichtKeine);
        for (TCheckBox* b : {f.CBSeite1, f.CBSeite2, f.CBSeite3, f.CBSeite4, f.CBAushang, f.CBEmpfehlungen})
            EXPECT_EQ(b->GetCheck(), BF_UNCHECKED);
        EXPECT_EQ(f.CBUnterschriftdatei->GetCheck(), BF_CHECKED);
        EXPECT_EQ(f.CBEigentuemer->GetCheck(), BF_CHECKED);
        Klick(f.BitBtnBerichtVollstaendig);
        EXPECT_EQ(f.CBAushang->GetCheck(), BF_CHECKED);
        Seite(f, "TabSheetFoto");
        // The photo button and the picture follow the check box: off and hidden while it is clear,
        // usable once it is ticked, and off again at the end.
        EXPECT_FALSE(f.BitBtnFoto->IsWindowEnabled());
        EXPECT_FALSE(f.ImageFoto->GetWidget()->isVisible());
        Klick(f.CBFoto);
        EXPECT_TRUE(f.BitBtnFoto->IsWindowEnabled());
        h.FileName(bild);
        Klick(f.BitBtnFoto);
        EXPECT_TRUE(f.ImageFoto->HasPicture());
        // The record has the name while the form is still open, so choosing a picture does not
        // wait for OK.
        EXPECT_EQ(std::string(d->EditFoto), bild) << "taken at once";
        EXPECT_TRUE(RenderToPng(f, "certdesk_verbrauch_foto.png"));
        // No picture: the name stays in the edit, the picture and the record's photo as they were.
        h.FileName(kein);
        Klick(f.BitBtnFoto);
        EXPECT_EQ(f.EditFoto->GetCaption(), kein);
        // The pixel's colour shows that the earlier picture itself is still there, not just some
        // picture.
        EXPECT_EQ(f.ImageFoto->GetPicture().pixelColor(0, 0), QColor(Qt::darkGreen));
        EXPECT_EQ(std::string(d->EditFoto), bild);
        // An empty file name is the answer of a cancelled file dialog. It must not clear the edit.
        h.FileName("");
        Klick(f.BitBtnFoto);
        EXPECT_EQ(f.EditFoto->GetCaption(), kein);
        Klick(f.CBFoto);
        EXPECT_FALSE(f.ImageFoto->GetWidget()->isVisible());
        EXPECT_FALSE(f.BitBtnFoto->IsWindowEnabled());
    }, h));
    // Set by the button for the complete certificate, as the record had only the second page box
    // set at the start.
    EXPECT_EQ(d->CBSeite[0], 1);
    EXPECT_EQ(d->CBFoto, 0);
    // OK writes what the edit holds, so the name of the file that could not be loaded now replaces
    // the one taken at once before.
    EXPECT_EQ(std::string(d->EditFoto), kein) << "the name is stored with the box cleared";
}
