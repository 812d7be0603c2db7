// The consultant report's form on a record of three variants: the copy-in and the copy-back
// in the order shown, the close question, the report parts and the pages they offer, the
// proposals with their rates, the measures' sums, the billing periods and their proposals,
// the prices, the rates and the amortisation, the take-over and the RTF texts.

#include "certdesk/dialoge/TFormDatumDialog.h"
#include "certdesk/dialoge/TFormHeizwertDialog.h"
#include "certdesk/energiekosten/Ergebnisfelder.h"
#include "certdesk/energiekosten/Kennwerte.h"
#include "certdesk/energiekosten/Kostenrechnung.h"
#include "certdesk/energiekosten/TFormEnergiekosten.h"

#include "core/Zahltext.h"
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
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace energiekosten;

namespace {

// The application object is built on the first call and lives until the process ends, so the tests
// share one. Code that makes windows or a TModalHandler calls this first.
TApplication& App()
{
    static TApplication* app = new TApplication("certdesk_energiekosten_tests", "keine");
    return *app;
}

// The length is bounded by the array size, so a field filled to its last byte without a terminator
// is still read within its bounds.
template <size_t N> std::string Feld(const char (&f)[N]) { return std::string(f, strnlen(f, N)); }
// At most N - 1 characters are copied and the rest up to there is filled with zeros. The last byte
// is not written, so the text ends properly only if that byte was zero before.
template <size_t N> void Feld(char (&f)[N], const std::string& t) { std::strncpy(f, t.c_str(), N - 1); }

// Three variants; the existing state 0 uses gas (carrier 1), variants 1 and 2 oil (0).
std::unique_ptr<TEnergiekostenDaten> Satz()
{
    // The record is value-initialised before the loop fills it. Tests build on that: the number of
    // flats, for instance, is expected to be empty when changes are dropped.
    auto d = std::make_unique<TEnergiekostenDaten>();
    for (int v = 0; v < 3; ++v) {
        Feld(d->VName[v], "Variante " + std::to_string(v));
        Feld(d->VBeschreibung[v], "Beschreibung " + std::to_string(v));
        d->VA_N[v] = 100;
        d->VEndenergieWaerme[v] = 20000;
    }
    // The first index is the variant, the second the carrier. Only one carrier per variant gets a
    // quantity, so each cost can be checked by hand.
    d->VQE_Traeger[0][1] = 20000;
    d->VQE_Traeger[1][0] = 15000;
    d->VQE_Traeger[2][0] = 12000;
    // At 10 kWh per unit and 0.60 euro per unit one kWh costs 0.06 euro. The existing state's
    // 20000 kWh thus cost 1200 euro and the 15000 kWh of variant 1 cost 900 euro, a saving of 300
    // that later tests reuse.
    for (int c = 0; c < Traeger; ++c) {
        d->TraegerHeizwert[c] = 10;
        d->TraegerPreis[c] = 0.6;
        d->TraegerEinheit[c] = 2;
    }
    // Oil is counted in litres, the other carriers keep unit 2, which shows as cubic metres for
    // gas.
    d->TraegerEinheit[0] = 1;
    d->CBVarianteBestand = 0;
    d->AnzahlVorschlaege = 2;
    // Proposals are indexed from 0 but shown from 1, and each holds the index of its variant:
    // proposal 1 is entry 0 and names variant 1.
    d->Vorschlagsvarianten[0] = 1;
    d->Vorschlagsvarianten[1] = 2;
    d->Vorschlagsmarken[0] = d->Vorschlagsmarken[1] = 1;
    // Entries 0 to 9 belong to the ten possible proposals, entry 10 holds the rates common to all
    // of them. Rates are stored as fractions, so 0.05 is 5 %.
    for (int e = 0; e < 11; ++e) d->Tarif1[e] = d->Tarif2[e] = d->Tarif3[e] = 0.05;
    for (int i = 0; i < 20; ++i) d->CBEBericht[i] = 1;
    d->CBEBerichtModernBewertung = d->CBEBerichtRand = d->CBEBerichtAnhang = 1;
    // An unused consumption slot is marked by -1, because 0 is a valid carrier (oil).
    for (int i = 0; i < 4; ++i) d->Verbrauchstraeger[i] = d->Verbrauchseinheit[i] = -1;
    d->DateTimeAusstell[0] = 2024;
    d->DateTimeAusstell[1] = 3;
    d->DateTimeAusstell[2] = 15;
    d->RGEBerichtEmissionenAnzeigen = 1;
    return d;
}

// The form on the record, run modally; `schritte` drives it.
struct TLauf
{
    // The caller's record, not a copy: the form writes back into it, so it must outlive the run
    // and is what the tests inspect afterwards.
    TEnergiekostenDaten& Daten;
    // The certificate the take-over button reads from; null for a run without one.
    TVerbrauchausweisDaten* Ausweis = nullptr;
    // Everything the handler showed during the run, in order, dialogs as well as message boxes.
    std::vector<TModalHandler::TShown> Gezeigt;
    // What StartEnergiekosten returned: true when the form's values were taken into the record,
    // false when they were dropped.
    bool Ergebnis = false;
    // The dialogs the steps open over the form, in their order.
    std::vector<TModalHandler::TDialogStep> Dialoge = {};

    // StartEnergiekosten returns only when the form is closed, so the steps and the answers are
    // queued beforehand. The answers serve the message boxes in the order they appear, and `ende`
    // says how the form is closed if the steps leave it open.
    void Starten(std::function<void(TFormEnergiekosten&)> schritte, std::vector<int> antworten = {},
                 int ende = mrOk)
    {
        App();
        TModalHandler h;
        for (int a : antworten) h.MessageBoxAnswer(a);
        h.Dialog([&](TWindow& w) {
            // The cast to a reference throws if the first window opened is not the report's form,
            // so the steps never run on a wrong one.
            auto& f = dynamic_cast<TFormEnergiekosten&>(w);
            ProcessPendingEvents();
            schritte(f);
            // Steps that set a modal result themselves decide the outcome; only a form still open
            // is closed here.
            if (f.GetModalResult() == mrNone) {
                // With mrCancel the form is closed as by its close box, which raises the question
                // about unsaved changes. Such a run therefore needs an answer queued for it.
                if (ende == mrOk) f.SetModalResult(mrOk);
                else f.CloseWindow(IDCANCEL);
            }
        });
        // The steps for inner dialogs are queued behind the form's own step, since the form is the
        // first window to open.
        for (auto& d : Dialoge) h.Dialog(d);
        Ergebnis = StartEnergiekosten(&Daten, Ausweis, "hilfe.html", 0);
        // The list has to be copied out here, as the handler is gone when this function returns.
        Gezeigt = h.Shown();
    }
    // Filters the messages out of what was shown and keeps their order. The texts come as UTF-8,
    // unlike the captions and cell texts of the form, which the tests compare as single-byte
    // cp1252.
    std::vector<std::string> Boxen() const
    {
        std::vector<std::string> t;
        for (const auto& s : Gezeigt)
            if (s.Kind == TModalHandler::TShown::MessageBox) t.push_back(s.Text);
        return t;
    }
};

void Klick(TButton* b) { QTest::mouseClick(b->GetWidget(), Qt::LeftButton); }

// The click lands near the left edge at half height, on the box of a check box. The middle of a
// wide widget can lie beyond its label, where Qt does not take the click.
void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }

// Brings up an outer page and, if named, a page nested in it. An ASSERT in here leaves only this
// helper: the failure is recorded, but the calling test goes on.
void Zeigen(TFormEnergiekosten& f, const char* aussen, const char* innen = nullptr)
{
    ASSERT_TRUE(f.PageControlEnergiekosten->SetActivePage(f.Seite(aussen))) << aussen;
    if (innen) {
        // The inner page is activated through its own page control, so the caller need not know
        // which control holds it.
        TTabSheet* s = f.Seite(innen);
        ASSERT_TRUE(s->GetPageControl()->SetActivePage(s)) << innen;
    }
    // Lets the page be shown and laid out before the caller clicks on it or reads from it.
    ProcessPendingEvents();
}

// Turns each byte from 0x80 up into the two-byte UTF-8 form of the code point with the same
// number, which fits cp1252 for 0xA0 to 0xFF, umlauts included. For example 0xF6 becomes 0xC0 | 3
// = 0xC3 and 0x80 | 0x36 = 0xB6.
std::string Utf8(const std::string& cp1252)
{
    std::string t;
    // The loop variable is unsigned on purpose: with a signed char an umlaut would be negative and
    // pass the test for plain ASCII below.
    for (unsigned char c : cp1252) {
        if (c < 0x80) t += static_cast<char>(c);
        else t += static_cast<char>(0xC0 | (c >> 6)), t += static_cast<char>(0x80 | (c & 0x3F));
    }
    return t;
}

} // namespace

// The form is opened, looked at and confirmed without an edit, so every difference in the record
// afterwards comes from the copy-in and the copy-back alone.
TEST(Energiekosten, CopyInAndBackKeepTheRecordAndComputeTheFigures)
{
    auto d = Satz();
    Feld(d->MemoBewertungBestand, "Altbau");
    Feld(d->EditAnzahlWE, "3");
    d->EditWohnflaeche = 123.456;
    d->CBWohnflaeche = 1;
    d->ModZeilen = 2;
    Feld(d->ModNummer[0], "1");
    Feld(d->ModText[0], "D\xE4mmung");
    d->ModBetrag[0] = 10000;
    // The first index is the proposal, the second the measure's row. Proposal 1 thus carries 10000
    // + 5000 = 15000 euro, proposal 2 only the 5000 of the second measure.
    d->ModMarken[0][0] = 1; // measure 1 belongs to proposal 1
    d->ModBetrag[1] = 5000;
    d->ModMarken[0][1] = d->ModMarken[1][1] = 1;
    d->Vorschlagsvarianten[5] = 7; // behind the count
    TLauf lauf{*d};
    lauf.Starten([](TFormEnergiekosten& f) {
        EXPECT_EQ(f.Edit("EditWohnflaeche")->GetCaption(), "123.456"); // all its digits, handed on with a point
        EXPECT_EQ(f.tbvVar->GetRecordCount(), 2);
        EXPECT_EQ(f.tbvVar->GetDisplayText(1, f.Spalte.VarVariante), "Variante 2");
        EXPECT_EQ(f.tbvVar->GetDisplayText(1, f.Spalte.VarBeschreibung), "Beschreibung 2");
        EXPECT_EQ(f.tbvMod->GetRecordCount(), 2);
        EXPECT_TRUE(RenderToPng(f, "certdesk_energiekosten_start.png"));
        {
            // Every page with its items: each radio button, label and box whole inside its frame.
            std::string befunde;
            // The findings are joined into one string, so that a failure lists them all at once.
            for (const std::string& b : bildschirm::Pruefen(*f.GetWidget(), "Energiekosten")) befunde += "\n  " + b;
            EXPECT_EQ(befunde, "");
        }
    });
    EXPECT_TRUE(lauf.Ergebnis);
    EXPECT_EQ(Feld(d->MemoBewertungBestand), "Altbau");
    EXPECT_EQ(Feld(d->EditAnzahlWE), "3");
    EXPECT_EQ(d->EditWohnflaeche, 123.456) << "confirmed untouched: not rounded";
    EXPECT_EQ(d->Vorschlagsvarianten[1], 2);
    // Entries behind the number of proposals are cleared on the way back; the stale 7 must not
    // survive to turn up as a proposal later.
    EXPECT_EQ(d->Vorschlagsvarianten[5], 0);
    EXPECT_EQ(d->DateTimeAusstell[0], 2024);
    EXPECT_EQ(d->RGEBerichtEmissionenAnzeigen, 1);
    // Figures: 20000 kWh of gas at 0.06 euro, 15000 kWh of oil for proposal 1.
    EXPECT_NEAR(Energiekosten(*d, Bestand), 1200, 1e-9);
    EXPECT_NEAR(Energiekosten(*d, 0), 900, 1e-9);
    EXPECT_NEAR(Einsparung(*d, 0), 300, 1e-9);
    EXPECT_NEAR(Investitionskosten(*d, 0), 15000, 1e-9);
    EXPECT_NEAR(Investitionskosten(*d, 1), 5000, 1e-9);
    // The record sets no user behaviour, and the factor is then neutral, so the costs above are
    // unscaled.
    EXPECT_DOUBLE_EQ(Nutzungsfaktor(*d), 1.0);
    EXPECT_EQ(TextAn(TraegerTabelleName(*d, 0), 80), "Heiz\xF6l EL");
}

TEST(Energiekosten, AStoredProposalNamingNoVariantShowsAnEmptyRowAndIsNotReported)
{
    auto d = Satz();
    // The record knows variants 0 to 2 only. The row must stay, so that the user sees which
    // proposal lost its variant, but nothing may be read through the index.
    d->Vorschlagsvarianten[1] = 12; // a variant deleted in the project
    d->DateTimeAusstell[0] = 0;     // no stored date: today
    TLauf lauf{*d};
    lauf.Starten([](TFormEnergiekosten& f) {
        EXPECT_EQ(f.tbvVar->GetDisplayText(1, f.Spalte.VarVariante), "");
        EXPECT_EQ(f.tbvVar->GetDisplayText(1, f.Spalte.VarBeschreibung), "Variante gel\xF6scht");
        uint16_t j, m, t;
        f.DateTimeAusstell->GetDate(j, m, t);
        const QDate heute = QDate::currentDate();
        EXPECT_EQ(QDate(j, m, t), heute);
    });
    // After the copy-back such a proposal counts as unused in spite of its mark, and its costs are
    // 0.
    EXPECT_FALSE(VorschlagGenutzt(*d, 1));
    EXPECT_DOUBLE_EQ(Energiekosten(*d, 1), 0);
}

TEST(Energiekosten, TheCloseBoxAsksWhetherToKeepTheChanges)
{
    // Each answer gets a fresh record, so the outcome of the first run cannot leak into the
    // second.
    for (const int antwort : {IDYES, IDNO}) {
        auto d = Satz();
        TLauf lauf{*d};
        // The edit is changed and the form then closed by its close box. "Ja" stores the 7 and
        // returns true, "Nein" leaves the record's empty text and returns false.
        lauf.Starten([](TFormEnergiekosten& f) { f.Edit("EditAnzahlWE")->SetCaption("7"); }, {antwort}, mrCancel);
        ASSERT_EQ(lauf.Boxen().size(), 1u);
        EXPECT_EQ(lauf.Gezeigt.back().Type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONEXCLAMATION));
        // The literals are split after \xFC because a hex escape swallows all hex digits that
        // follow, and the "be" of "bernommen" would be taken into it.
        EXPECT_EQ(lauf.Boxen()[0], Utf8("M\xF6gliche \xC4nderungen werden nicht \xFC" "bernommen. Sollen die \xC4nderungen doch \xFC"
                                        "bernommen werden?"));
        EXPECT_EQ(lauf.Ergebnis, antwort == IDYES);
        EXPECT_EQ(Feld(d->EditAnzahlWE), antwort == IDYES ? "7" : "");
    }
    // Escape on the form, then "Abbrechen": the form stays with what was typed; closed again, "Ja" takes it.
    auto d = Satz();
    TLauf lauf{*d};
    bool offen = false;
    lauf.Starten([&](TFormEnergiekosten& f) {
        Tippen(*f.Edit("EditAnzahlWE"), "7");
        // Escape asks the same question as the close box and gets the first answer, IDCANCEL. The
        // form stays open without a modal result, so Starten closes it once more and the second
        // question gets IDYES.
        QTest::keyClick(f.Edit("EditAnzahlWE")->GetWidget(), Qt::Key_Escape);
        ProcessPendingEvents();
        // The widget is tested before it is used, so that a form wrongly closed by Escape gives
        // false here instead of a crash.
        offen = f.GetWidget() && f.GetWidget()->isVisible() && f.Edit("EditAnzahlWE")->GetCaption() == "7";
    }, {IDCANCEL, IDYES}, mrCancel);
    EXPECT_TRUE(offen);
    EXPECT_EQ(lauf.Boxen().size(), 2u);
    EXPECT_TRUE(lauf.Ergebnis);
    EXPECT_EQ(Feld(d->EditAnzahlWE), "7");
}

TEST(Energiekosten, ReportPartsDecideButtonsBoxesAndPages)
{
    auto d = Satz();
    TLauf lauf{*d};
    lauf.Starten([](TFormEnergiekosten& f) {
        // The record starts with its report parts marked. Clicks on boxes only toggle them, so the
        // sequence has to begin from this cleared state to be predictable.
        Klick(f.Knopf("BitBtnBerichtKeine"));
        EXPECT_FALSE(f.Knopf("BitBtnPreview")->IsWindowEnabled());
        EXPECT_FALSE(f.Seite("TabSheetPreise")->GetTabVisible());
        // Consumption costs alone: the prices are offered, no report can be made.
        Klick(f.Box("CBEBerichtVerbrauch")->GetWidget());
        EXPECT_TRUE(f.Box("CBEBerichtVerbrauchskosten")->IsWindowEnabled());
        Klick(f.Box("CBEBerichtVerbrauchskosten")->GetWidget());
        // Taking the consumption part away again disables the dependent costs box but leaves its
        // mark. That mark still offers the price page, yet does not count as a report part for the
        // preview.
        Klick(f.Box("CBEBerichtVerbrauch")->GetWidget());
        EXPECT_FALSE(f.Box("CBEBerichtVerbrauchskosten")->IsWindowEnabled());
        EXPECT_FALSE(f.Knopf("BitBtnPreview")->IsWindowEnabled());
        EXPECT_TRUE(f.Seite("TabSheetPreise")->GetTabVisible());
        EXPECT_FALSE(f.Seite("TabSheetVerbrauchserfassung")->GetTabVisible());
        // The short report leaves the plant box of the modernisation as it was.
        Klick(f.Box("CBEBerichtModern")->GetWidget());
        Klick(f.Box("CBEBerichtModernAnlagentechnik")->GetWidget());
        // The short report sets a selection of its own: the photos go off, and the pages for rates
        // and general data are offered.
        Klick(f.Knopf("BitBtnBerichtKurz"));
        EXPECT_EQ(f.Box("CBEBerichtModernAnlagentechnik")->GetCheck(), static_cast<UINT>(BF_CHECKED));
        EXPECT_EQ(f.Box("CBEBerichtFotos")->GetCheck(), static_cast<UINT>(BF_UNCHECKED));
        EXPECT_TRUE(f.Seite("TabSheetZinsen")->GetTabVisible());
        EXPECT_TRUE(f.Seite("TabSheetAngaben")->GetTabVisible());
        // Without the modernisation its boxes are disabled but keep their marks and no
        // longer enable the report.
        Klick(f.Knopf("BitBtnBerichtKeine"));
        Klick(f.Box("CBEBerichtModern")->GetWidget());
        Klick(f.Box("CBEBerichtModernKosten")->GetWidget());
        // One marked part below the modernisation is enough for the preview as long as the
        // modernisation itself is marked.
        EXPECT_TRUE(f.Knopf("BitBtnPreview")->IsWindowEnabled());
        Klick(f.Box("CBEBerichtModern")->GetWidget());
        EXPECT_FALSE(f.Box("CBEBerichtModernKosten")->IsWindowEnabled());
        EXPECT_EQ(f.Box("CBEBerichtModernKosten")->GetCheck(), static_cast<UINT>(BF_CHECKED));
        EXPECT_FALSE(f.Knopf("BitBtnPreview")->IsWindowEnabled());
    });
}

TEST(Energiekosten, ProposalsTakeTheNextVariantsAndDeletingOneMovesItsMarksAndRates)
{
    auto d = Satz();
    d->AnzahlVorschlaege = 0;
    TLauf lauf{*d};
    lauf.Starten([](TFormEnergiekosten& f) {
        Zeigen(f, "TabSheetMod", "TabSheetVarianten");
        // With variant 0 as the existing state the new proposals take variants 1 and 2, and the
        // third comes round to 0.
        for (int i = 0; i < 3; ++i) Klick(f.Knopf("BitBtnNeuVorschlag"));
        const char* erwartet[] = {"Variante 1", "Variante 2", "Variante 0"};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.tbvVar->GetDisplayText(i, f.Spalte.VarVariante), erwartet[i]) << i;
        EXPECT_TRUE(RenderToPng(f, "certdesk_energiekosten_varianten.png"));
    });
    EXPECT_EQ(d->AnzahlVorschlaege, 3);
    EXPECT_EQ(d->Vorschlagsvarianten[2], 0);
    // Entry 3 lies behind the three proposals: neither a variant nor a mark may be left in it.
    EXPECT_EQ(d->Vorschlagsvarianten[3], 0);
    EXPECT_EQ(d->Vorschlagsmarken[3], 0);

    // Proposal 2 of 4 deleted.
    auto e = Satz();
    e->AnzahlVorschlaege = 4;
    for (int k = 0; k < 4; ++k) {
        // Four proposals on three variants: the indices run 0, 1, 2, 0, so a variant may be
        // proposed twice.
        e->Vorschlagsvarianten[k] = static_cast<int16_t>(k % 3);
        e->Vorschlagsmarken[k] = 1;
    }
    // The rates differ, 1 % to 10 %, so that each entry can be recognised after the shift.
    for (int k = 0; k < 10; ++k) e->Tarif1[k] = 0.01 * (k + 1);
    e->ModZeilen = 1;
    for (int k = 0; k < 4; ++k) e->ModMarken[k][0] = k != 0; // proposals 2, 3 and 4
    e->UnabhKostenZeilen = 1;
    e->UnabhKostenMarken[3][0] = 1; // proposal 4
    // Entry 10 lies behind the ten proposals and so must not move when a proposal is deleted.
    e->UnabhKostenMarken[10][0] = 1;
    TLauf zweiter{*e};
    zweiter.Starten([](TFormEnergiekosten& f) {
        Zeigen(f, "TabSheetMod", "TabSheetVarianten");
        // The delete button acts on the selected row; record 1 is proposal 2.
        f.tbvVar->SelectRecord(1);
        Klick(f.Knopf("BitBtnLoeschenVorschlag"));
        ASSERT_EQ(f.tbvVar->GetRecordCount(), 3);
        // The cell text is asked for by record, so the position on screen is translated first.
        // Whatever the order, the numbers must run 1, 2, 3 without a gap.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.tbvVar->GetDisplayText(f.tbvVar->GetRecordIndex(i), f.Spalte.VarNr), std::to_string(i + 1));
    });
    EXPECT_EQ(e->AnzahlVorschlaege, 3);
    // Marks move up by one from the deleted proposal on: old entries 2 and 3 are now 1 and 2,
    // entry 0 is untouched and entry 3 is empty.
    EXPECT_EQ(e->ModMarken[0][0], 0);
    EXPECT_EQ(e->ModMarken[1][0], 1);
    EXPECT_EQ(e->ModMarken[2][0], 1);
    EXPECT_EQ(e->ModMarken[3][0], 0);
    EXPECT_EQ(e->UnabhKostenMarken[2][0], 1);
    EXPECT_EQ(e->UnabhKostenMarken[3][0], 0);
    EXPECT_EQ(e->UnabhKostenMarken[10][0], 1);
    EXPECT_DOUBLE_EQ(e->Tarif1[0], 0.01);
    // The rates move with their proposals: entry 1 now holds the 3 % of old entry 2, entry 8 the
    // 10 % of old entry 9. The freed entry 9 gets 5 % and no mark, so a later tenth proposal does
    // not inherit old figures.
    EXPECT_DOUBLE_EQ(e->Tarif1[1], 0.03);
    EXPECT_DOUBLE_EQ(e->Tarif1[8], 0.10);
    EXPECT_DOUBLE_EQ(e->Tarif1[9], 0.05);
    EXPECT_EQ(e->TarifMarke[9], 0);
    EXPECT_DOUBLE_EQ(e->Tarif2[9], 0.05);
    EXPECT_DOUBLE_EQ(e->Tarif3[9], 0.05);
}

TEST(Energiekosten, SumRowsAndTheirLimits)
{
    auto d = Satz();
    d->AnzahlVorschlaege = 10;
    // The ten proposals are all in use, so the next click on the button for a new one must be
    // refused.
    for (int k = 0; k < 10; ++k) d->Vorschlagsvarianten[k] = 1, d->Vorschlagsmarken[k] = 1;
    TLauf lauf{*d};
    lauf.Starten([](TFormEnergiekosten& f) {
        Zeigen(f, "TabSheetMod", "TabSheetVarianten");
        Klick(f.Knopf("BitBtnNeuVorschlag")); // the eleventh
        Zeigen(f, "TabSheetMod", "TabSheetMassnahmen");
        TBandedTableView& g = *f.tbvMod;
        // The limit is 20 measures: the twenty-first click adds no row and brings a message
        // instead.
        for (int i = 0; i < 21; ++i) Klick(f.Knopf("BitBtnNeuEmpfehlung"));
        ASSERT_EQ(g.GetRecordCount(), 20);
        g.SetNumber(0, f.Spalte.ModKosten, 1000);
        g.ClearValue(1, f.Spalte.ModKosten); // an empty cost adds nothing
        g.SetCheck(0, f.Spalte.ModV[9], true);
        g.SetCheck(1, f.Spalte.ModV[9], true);
        // The sums are read after the refresh button, which brings the sum row up to the values
        // just set.
        Klick(f.Knopf("BitBtnAktualisieren"));
        // The measures' sum row has proposals only, so proposal 10 stands in column 9. The second
        // measure is marked too but has no cost, which leaves 1000.
        EXPECT_DOUBLE_EQ(f.tbvModSumme->GetNumber(0, 9), 1000);
        Zeigen(f, "TabSheetPreise", "TabSheetUnabhKosten");
        Klick(f.Knopf("BitBtnNeuUnabhKosten"));
        f.tbvUnabhKosten->SetNumber(0, f.Spalte.UKKosten, 120);
        f.tbvUnabhKosten->SetCheck(0, f.Spalte.UKIst, true);
        f.tbvUnabhKosten->SetCheck(0, f.Spalte.UKV[9], true);
        Klick(f.Knopf("BitBtnAktualisieren2"));
        // Here the existing state has a column of its own in front, which makes eleven: column 0
        // is the existing state and column 10 is proposal 10.
        EXPECT_EQ(f.tbvUnabhKostenSumme->GetColumnCount(), 11);
        EXPECT_DOUBLE_EQ(f.tbvUnabhKostenSumme->GetNumber(0, 0), 120);
        EXPECT_DOUBLE_EQ(f.tbvUnabhKostenSumme->GetNumber(0, 10), 120);
    });
    const auto boxen = lauf.Boxen();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].substr(0, 27), "Maximale Anzahl Datens\xC3\xA4tze");
    // The texts are cut by bytes, not by letters: 22 bytes end in the middle of the two-byte
    // umlaut, which is why only its first byte is expected.
    EXPECT_EQ(boxen[1].substr(0, 22), "Die Anzahl der Datens\xC3");
    EXPECT_EQ(d->ModZeilen, 20);
    EXPECT_DOUBLE_EQ(Investitionskosten(*d, 9), 1000);
    EXPECT_DOUBLE_EQ(UnabhKostenGesamt(*d, Bestand), 120);
}

TEST(Energiekosten, ProposedStartOfABillingPeriod)
{
    // The flag tells a table without rows from one whose rows have no end yet, as both give an
    // empty list of ends. An empty table leads to a start some years back, rows without an end to
    // 1990.
    struct TFall
    {
        std::vector<TTag> Enden;
        bool Leer;
        TTag Heute, Erwartet;
    } faelle[] = {
        {{}, true, {2024, 2, 15}, {2019, 1, 1}},
        {{}, true, {2024, 4, 15}, {2020, 1, 1}},
        {{{2020, 12, 31}}, false, {2024, 4, 15}, {2021, 1, 1}},
        {{{2021, 12, 31}, {2019, 6, 30}}, false, {2024, 4, 15}, {2022, 1, 1}},
        {{{1980, 5, 1}}, false, {2024, 4, 15}, {1990, 1, 1}},
        {{}, false, {2024, 4, 15}, {1990, 1, 1}}, // rows without an end
    };
    // With ends present the day after the latest one is proposed: 31.12.2021 and 30.6.2019 give
    // 1.1.2022. No proposal lies before 1.1.1990, so an end in 1980 gives that day. Without rows
    // the month counts as well: February 2024 gives 2019, April 2024 gives 2020.
    for (const auto& f : faelle) EXPECT_EQ(VorgeschlagenerBeginn(f.Enden, f.Leer, f.Heute), f.Erwartet) << f.Heute.Monat;
    // A period lasts one year less a day. From 1 March 2023 it therefore runs to the leap day of
    // 2024, and one begun on a leap day ends on 28 February of the next year.
    EXPECT_EQ(PeriodenEnde({2021, 1, 1}), (TTag{2021, 12, 31}));
    EXPECT_EQ(PeriodenEnde({2023, 3, 1}), (TTag{2024, 2, 29}));
    EXPECT_EQ(PeriodenEnde({2024, 2, 29}), (TTag{2025, 2, 28}));
}

TEST(Energiekosten, NewPeriodsStopAtTenAndAreStoredInTheOrderShown)
{
    auto d = Satz();
    d->CBEBericht[7] = 1;
    d->AnzahlPerioden = 8;
    // Rows 0 to 2 hold year, month and day of the start, rows 3 to 5 those of the end: whole
    // calendar years from 2010 to 2017. The quantity 100 + p tells the periods apart after
    // sorting.
    for (int p = 0; p < 8; ++p) {
        d->Perioden[0][p] = d->Perioden[3][p] = static_cast<int16_t>(2010 + p);
        d->Perioden[1][p] = d->Perioden[2][p] = 1;
        d->Perioden[4][p] = 12;
        d->Perioden[5][p] = 31;
        d->Verbrauch[p][0] = 100 + p;
        d->PeriodeGewaehlt[p] = 1;
    }
    d->Verbrauchstraeger[0] = 1;
    d->Verbrauchseinheit[0] = 2;
    std::string vorgeschlagen;
    TLauf lauf{*d};
    // The proposal confirmed as it stands in the real dialog.
    lauf.Dialoge.push_back([&](TWindow& w) {
        auto& dialog = dynamic_cast<TFormDatumDialog&>(w);
        vorgeschlagen = dialog.cxDateEdit1->GetTypedText();
        Klick(dialog.BitBtnOK);
    });
    lauf.Starten([](TFormEnergiekosten& f) {
        Zeigen(f, "TabSheetVerbrauchserfassung");
        // The header joins the slot's carrier and unit. A slot without a carrier keeps its column
        // hidden, as the next lines check.
        EXPECT_EQ(f.tbvPeriode->Column(f.Spalte.PE[0]).Caption, "Erdgas [m\xB3]");
        EXPECT_TRUE(f.tbvPeriode->Column(f.Spalte.PE[0]).Visible);
        EXPECT_FALSE(f.tbvPeriode->Column(f.Spalte.PE[1]).Visible);
        // The eight periods leave room for two more, so this button stops at ten with a message.
        // Its date dialog proposes 01.01.2018, the day after the last end, and the added years are
        // 2018 and 2019.
        Klick(f.Knopf("BitBtn3Neu"));
        EXPECT_EQ(f.tbvPeriode->GetRecordCount(), 10);
        // Sorted by the start, descending: stored as shown.
        f.tbvPeriode->SortBy(f.Spalte.PVon, true);
        // Clearing the slot hides its column, the quantities stay.
        Klick(f.Knopf("BitBtnELoeschen1"));
        EXPECT_FALSE(f.tbvPeriode->Column(f.Spalte.PE[0]).Visible);
        EXPECT_TRUE(RenderToPng(f, "certdesk_energiekosten_verbrauch.png"));
        // With ten periods in the table a single new one is refused as well, which is the second
        // message.
        Klick(f.Knopf("BitBtnNeu"));
    });
    EXPECT_EQ(vorgeschlagen, "01.01.2018");
    const auto boxen = lauf.Boxen();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].substr(0, 40), "Die Anzahl der Abrechnungszeitr\xC3\xA4ume ist");
    EXPECT_EQ(d->AnzahlPerioden, 10);
    // The copy-back follows the descending order on screen, so 2019 becomes entry 0 and 2010 entry
    // 9. The quantity of 2010, 100, must have moved with its period.
    EXPECT_EQ(d->Perioden[0][0], 2019);
    EXPECT_EQ(d->Perioden[3][0], 2019);
    EXPECT_EQ(d->Perioden[5][0], 31);
    EXPECT_EQ(d->Perioden[0][9], 2010);
    EXPECT_DOUBLE_EQ(d->Verbrauch[9][0], 100);
    // Only the slot's carrier is reset to -1; the quantities checked above stay in the record.
    EXPECT_EQ(d->Verbrauchstraeger[0], -1);
}

TEST(Energiekosten, PricesListTheCarriersInPlayAndTheDialogWritesAtOnce)
{
    auto d = Satz();
    d->Verbrauchstraeger[1] = 5;
    std::string name, heizwert, preis;
    TLauf lauf{*d};
    // The dialog as the user drives it: kWh chosen, a price typed with the comma.
    lauf.Dialoge.push_back([&](TWindow& w) {
        auto& dialog = dynamic_cast<TFormHeizwertDialog&>(w);
        name = dialog.EditName->GetCaption();
        heizwert = dialog.EditHeizwert->GetCaption();
        preis = dialog.EditPreis->GetCaption();
        // The unit is changed before the price is typed, and its events are processed, so that the
        // dialog's reaction to the new unit is over when the price is entered.
        static_cast<QComboBox*>(dialog.CBEinheit->GetWidget())->setCurrentIndex(0);
        ProcessPendingEvents();
        Tippen(*dialog.EditPreis, "0,085");
        Klick(dialog.BitBtnOK);
    });
    lauf.Starten([](TFormEnergiekosten& f) {
        Zeigen(f, "TabSheetPreise");
        TBandedTableView& g = *f.tbvETr;
        ASSERT_EQ(g.GetRecordCount(), 3); // oil and gas of the variants, wood of slot 2
        EXPECT_EQ(g.GetDisplayText(1, f.Spalte.TName), "Erdgas H");
        EXPECT_EQ(g.GetDisplayText(0, f.Spalte.TEinheit), "Liter");
        // The row to be changed is gas, listed after oil; the dialog must open on that carrier,
        // which its name shows.
        g.SelectRecord(1);
        Klick(f.Knopf("BitBtnAendern"));
        EXPECT_EQ(g.GetDisplayText(1, f.Spalte.TEinheit), "kWh");
        EXPECT_DOUBLE_EQ(g.GetNumber(1, f.Spalte.TPreis), 0.085);
        // A modal result set here makes Starten leave the form alone.
        f.SetModalResult(mrCancel); // the prices stay in the record all the same
    }, {IDNO});
    EXPECT_FALSE(lauf.Ergebnis);
    EXPECT_EQ(name, "Erdgas H");
    EXPECT_EQ(heizwert, "10.00");
    EXPECT_EQ(preis, "0.60");
    EXPECT_EQ(d->TraegerEinheit[1], 0);
    // A quantity counted in kWh needs no conversion, so the calorific value goes from 10 to 1.
    EXPECT_DOUBLE_EQ(d->TraegerHeizwert[1], 1.0);
    EXPECT_DOUBLE_EQ(d->TraegerPreis[1], 0.085);
}

// Opened from the slot and from the price list and confirmed untouched, the calorific-value
// dialog leaves the stored figures bit for bit: it shows each with the digits it needs.
TEST(Energiekosten, TheCalorificValueDialogConfirmedUntouchedKeepsTheStoredValues)
{
    auto d = Satz();
    d->Verbrauchstraeger[0] = 1;
    d->TraegerHeizwert[1] = 10.55;
    d->TraegerPreis[1] = 11.234;
    // The sum is 0.30000000000000004 as a double. A dialog showing it as 0,3 would change the
    // stored value on confirming.
    d->TraegerPreis[0] = 0.1 + 0.2; // computed: no short text is the same double
    // The arrays are copied into vectors so that all carriers can be compared with ==, without a
    // tolerance.
    const auto heizwert = [](const TEnergiekostenDaten& e) {
        return std::vector<double>(std::begin(e.TraegerHeizwert), std::end(e.TraegerHeizwert));
    };
    const auto preise = [](const TEnergiekostenDaten& e) {
        return std::vector<double>(std::begin(e.TraegerPreis), std::end(e.TraegerPreis));
    };
    const std::vector<double> hw = heizwert(*d), pr = preise(*d);
    std::vector<std::string> gezeigt;
    TLauf lauf{*d};
    const auto unberuehrt = [&](TWindow& w) {
        auto& dialog = dynamic_cast<TFormHeizwertDialog&>(w);
        // The text is taken from the widget itself to see the comma the user sees; GetCaption
        // gives the number with a point.
        for (TEdit* e : {dialog.EditHeizwert, dialog.EditPreis})
            gezeigt.push_back(static_cast<QLineEdit*>(e->GetWidget())->text().toStdString());
        Klick(dialog.BitBtnOK);
    };
    // One dialog comes from the slot and two from the price list, for oil and gas. Two edits in
    // each make the six texts counted below, the first two being those of gas.
    lauf.Dialoge = {unberuehrt, unberuehrt, unberuehrt};
    lauf.Starten([](TFormEnergiekosten& f) {
        Zeigen(f, "TabSheetVerbrauchserfassung");
        Klick(f.Knopf("BitBtnETrVerbauchAendern1"));
        Zeigen(f, "TabSheetPreise");
        TBandedTableView& g = *f.tbvETr;
        for (int r = 0; r < g.GetRecordCount(); ++r) {
            g.SelectRecord(r);
            Klick(f.Knopf("BitBtnAendern"));
        }
    });
    EXPECT_TRUE(lauf.Ergebnis);
    ASSERT_EQ(gezeigt.size(), 6u);
    EXPECT_EQ(gezeigt[0], "10,55");
    EXPECT_EQ(gezeigt[1], "11,234");
    EXPECT_EQ(heizwert(*d), hw);
    EXPECT_EQ(preise(*d), pr);
}

TEST(Energiekosten, RatesPerProposalOrCommonAndTheAmortisationTable)
{
    auto d = Satz();
    // The first rate is the yearly rise of prices, the second the interest the savings earn, the
    // third the interest on the investment. Entry 0 belongs to proposal 1.
    d->Tarif1[0] = 0.03;
    d->Tarif2[0] = 0.05;
    d->Tarif3[0] = 0.04;
    d->Tarif1[10] = 0.02;
    d->Tarif2[10] = d->Tarif3[10] = 0.02;
    d->ModZeilen = 1;
    d->ModBetrag[0] = 3000;
    d->ModMarken[0][0] = 1;
    // Proposal 2 is unmarked: it keeps its row among the rates but gets no years in the
    // amortisation table.
    d->Vorschlagsmarken[1] = 0;
    TLauf lauf{*d};
    // The raw pointer lets the steps read the record while the form is still open; the unique_ptr
    // outside remains the owner.
    lauf.Starten([d = d.get()](TFormEnergiekosten& f) {
        Zeigen(f, "TabSheetMod", "TabSheetZinsen");
        TBandedTableView& z = *f.tbvZinsen;
        ASSERT_EQ(z.GetRecordCount(), 2);
        EXPECT_EQ(z.GetDisplayText(0, f.Spalte.ZNummer), "f\xFCr Vorschlag 1");
        // The grid shows percent and the record holds fractions, so 0.03 appears as 3 and the 4.5
        // set below is stored as 0.045.
        EXPECT_NEAR(z.GetNumber(0, f.Spalte.ZSteigerung), 3, 1e-9);
        z.SetNumber(1, f.Spalte.ZSteigerung, 4.5);
        // Twice toggled: the rates come back.
        Klick(f.Box("CBZinsenFuerAlle")->GetWidget());
        ASSERT_EQ(z.GetRecordCount(), 1);
        EXPECT_EQ(z.GetDisplayText(0, f.Spalte.ZNummer), "g\xFCltig f\xFCr alle Vorschl\xE4ge");
        // Switching to common rates writes the rows shown into the record before the grid is
        // filled anew; otherwise the 4.5 just set would be lost.
        EXPECT_NEAR(d->Tarif1[1], 0.045, 1e-12);
        Klick(f.Box("CBZinsenFuerAlle")->GetWidget());
        EXPECT_NEAR(z.GetNumber(1, f.Spalte.ZSteigerung), 4.5, 1e-9);
        Zeigen(f, "TabSheetMod", "TabSheetAmortisation");
        TBandedTableView& a = *f.tbvAmortisation;
        // The table has one row for each of 30 years and used proposal, so row n - 1 stands for
        // year n.
        ASSERT_EQ(a.GetRecordCount(), 30); // proposal 2 is not used
        EXPECT_EQ(a.GetDisplayText(0, f.Spalte.AZeitraum), "nach 1 Jahr");
        EXPECT_EQ(a.GetDisplayText(9, f.Spalte.AZeitraum), "nach 10 Jahren");
        // The index starts from 100: at 3 % a year, 100 * 1.03^10 = 134.39, shown without
        // decimals.
        EXPECT_EQ(a.GetDisplayText(9, f.Spalte.APreisindex), "134");
        // The saving is 1200 - 900 = 300 euro a year. After ten years it has grown to about 4275
        // euro while the 3000 euro invested stand at about 4441, so some 166 euro are still open.
        const double s = KostenUeberJahre(300, 1.05, 1.03, 10, false), i = VerzinsterBetrag(3000, 1.04, 10);
        EXPECT_NEAR(a.GetNumber(9, f.Spalte.AEinsparung), s, 1e-9);
        EXPECT_NEAR(a.GetNumber(9, f.Spalte.AAmortisation), i - s, 1e-9);
        EXPECT_TRUE(RenderToPng(f, "certdesk_energiekosten_amortisation.png"));
        // Common rates: every proposal's table uses entry 10.
        Zeigen(f, "TabSheetMod", "TabSheetZinsen");
        Klick(f.Box("CBZinsenFuerAlle")->GetWidget());
        Zeigen(f, "TabSheetMod", "TabSheetAmortisation");
        // At the common 2 % the index after ten years is 121.9, shown as 122.
        EXPECT_EQ(a.GetDisplayText(9, f.Spalte.APreisindex), zahltext::Format("%1.0lf", 100 * std::pow(1.02, 10)));
    });
    EXPECT_EQ(d->Tarifschalter, 1);
    // The proposals' own rates stay in the record while the common ones are in force, so that
    // switching back can restore them.
    EXPECT_NEAR(d->Tarif1[1], 0.045, 1e-12);
    EXPECT_NEAR(d->Tarif1[0], 0.03, 1e-12);
}

// Prices typed in the real dialog, as a German user types them, are what the report's costs,
// savings and payback are computed from: the existing state's gas against the proposal's oil.
TEST(Energiekosten, TypedPricesGiveTheCostsSavingsAndPayback)
{
    auto d = Satz();
    d->Tarif1[0] = 0.03;
    d->Tarif2[0] = 0.05;
    d->Tarif3[0] = 0.04;
    d->ModZeilen = 1;
    d->ModBetrag[0] = 3000;
    d->ModMarken[0][0] = 1;
    d->Vorschlagsmarken[1] = 0;
    TLauf lauf{*d};
    // The dialogs are served in this order, gas first and oil second, which the selection of rows
    // below has to follow. One price uses the comma, the other the point, and both must be read as
    // decimals.
    for (const char* preis : {"0,95", "0.85"})
        lauf.Dialoge.push_back([preis](TWindow& w) {
            auto& dialog = dynamic_cast<TFormHeizwertDialog&>(w);
            Tippen(*dialog.EditPreis, preis);
            Klick(dialog.BitBtnOK);
        });
    lauf.Starten([](TFormEnergiekosten& f) {
        Zeigen(f, "TabSheetPreise");
        TBandedTableView& g = *f.tbvETr;
        ASSERT_EQ(g.GetRecordCount(), 2);
        ASSERT_EQ(g.GetDisplayText(1, f.Spalte.TName), "Erdgas H");
        g.SelectRecord(1);
        Klick(f.Knopf("BitBtnAendern"));
        g.SelectRecord(0);
        Klick(f.Knopf("BitBtnAendern"));
        EXPECT_DOUBLE_EQ(g.GetNumber(1, f.Spalte.TPreis), 0.95);
        EXPECT_DOUBLE_EQ(g.GetNumber(0, f.Spalte.TPreis), 0.85);
        Zeigen(f, "TabSheetMod", "TabSheetAmortisation");
        TBandedTableView& a = *f.tbvAmortisation;
        ASSERT_EQ(a.GetRecordCount(), 30);
        // By hand: gas 20000 kWh / 10 kWh per m3 at 0.95 euro, oil 15000 kWh / 10 kWh per litre
        // at 0.85 euro: 1900 - 1275 = 625 euro a year saved; prices rise by 3 %, the savings earn
        // 5 %, the 3000 euro of the measure 4 %.
        const double k = 20000.0 / 10 * 0.95 - 15000.0 / 10 * 0.85;
        EXPECT_DOUBLE_EQ(k, 625);
        for (int n : {1, 10, 30}) {
            double s = 0;
            // The saving of year j has gone through j - 1 price rises and earns interest for the n
            // - j years left. For n = 1 that is just 625 euro, and 3000 * 1.04 - 625 = 2495 euro
            // remain open.
            for (int j = 1; j <= n; ++j) s += k * std::pow(1.03, j - 1) * std::pow(1.05, n - j);
            EXPECT_NEAR(a.GetNumber(n - 1, f.Spalte.AEinsparung), s, 1e-6) << n;
            EXPECT_NEAR(a.GetNumber(n - 1, f.Spalte.AAmortisation), 3000 * std::pow(1.04, n) - s, 1e-6) << n;
        }
    });
    EXPECT_TRUE(lauf.Ergebnis);
    EXPECT_DOUBLE_EQ(d->TraegerPreis[1], 0.95);
    EXPECT_DOUBLE_EQ(d->TraegerPreis[0], 0.85);
}

TEST(Energiekosten, TheTakeOverAppendsUpToTheLimits)
{
    auto d = Satz();
    d->AnzahlVorschlaege = 0;
    // Nine periods leave one free place for the certificate's three.
    d->AnzahlPerioden = 9;
    for (int p = 0; p < 9; ++p) d->Perioden[0][p] = 2000, d->Perioden[1][p] = d->Perioden[2][p] = 1;
    auto a = std::make_unique<TVerbrauchausweisDaten>();
    // The certificate's first entry names the existing state, the following ones the proposals.
    a->Ausweisvarianten[0] = 1;
    a->Ausweisvarianten[1] = 2;
    a->Ausweisvarianten[2] = 29; // no such variant
    a->CheckBoxVariante1 = 1;
    a->CBFoto = 1;
    Feld(a->EditFoto, "/tmp/haus.jpg");
    // The first row holds the slot's carrier, the second its unit: gas in slot 1.
    a->Verbrauchsauswahl[0][0] = 1;
    a->Verbrauchsauswahl[1][0] = 2;
    a->AnzahlPerioden = 3;
    for (int p = 0; p < 3; ++p) {
        a->Perioden[0][p] = a->Perioden[3][p] = static_cast<int16_t>(2021 + p);
        a->Perioden[1][p] = a->Perioden[2][p] = 1;
        a->Perioden[4][p] = 12;
        a->Perioden[5][p] = 31;
        a->Verbrauch[p][0] = 1500;
    }
    a->AnzahlEmpfehlungen = 1000; // a foreign count sizes no loop
    Feld(a->EmpfehlungNummer[0], "E1");
    Feld(a->EmpfehlungBemerkung[0], "Fenster tauschen");
    TLauf lauf{*d, a.get()};
    std::string beschreibungen;
    lauf.Starten([&](TFormEnergiekosten& f) {
        // The button first asks for confirmation and afterwards reports the take-over, hence the
        // two queued answers.
        Klick(f.Knopf("BitBtnUebernahme"));
        // The certificate's second variant names none of the report's: said so in its row.
        beschreibungen = f.tbvVar->GetDisplayText(0, f.Spalte.VarBeschreibung) + "|" +
                         f.tbvVar->GetDisplayText(1, f.Spalte.VarBeschreibung);
    }, {IDYES, IDOK});
    EXPECT_EQ(beschreibungen, "Beschreibung 2|Variante gel\xF6scht");
    const auto boxen = lauf.Boxen();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].substr(0, 36), "Folgende Eingabe-Werte werden \xC3\xBC" "bern");
    EXPECT_EQ(boxen[1], Utf8("Die Werte wurden \xFC" "bernommen."));
    EXPECT_EQ(d->CBVarianteBestand, 1);
    EXPECT_EQ(d->AnzahlVorschlaege, 2);
    EXPECT_EQ(d->Vorschlagsvarianten[0], 2);
    EXPECT_EQ(d->Vorschlagsmarken[0], 1);
    // An index that fits no variant is stored as -1. The proposal stays, so the two entries of the
    // certificate still make two proposals.
    EXPECT_EQ(d->Vorschlagsvarianten[1], -1);
    EXPECT_EQ(d->CBFoto[0], 1);
    EXPECT_EQ(Feld(d->Fotodateien[0]), "/tmp/haus.jpg");
    EXPECT_EQ(d->Verbrauchstraeger[0], 1);
    EXPECT_EQ(d->AnzahlPerioden, 10); // one of the three fits
    EXPECT_EQ(d->Perioden[0][9], 2021);
    EXPECT_DOUBLE_EQ(d->Verbrauch[9][0], 1500);
    // The count of 1000 is cut to the 20 rows the record takes for measures.
    EXPECT_EQ(d->ModZeilen, 20);
    EXPECT_EQ(Feld(d->ModText[0]), "Fenster tauschen");
}

TEST(Energiekosten, RtfTextsAreCheckedAndOnlyAnRtfFileGoesToTheDesktop)
{
    QTemporaryDir ordner;
    // The path ends in a slash because the template folder is joined directly with the file name.
    const std::string o = ordner.path().toStdString() + "/";
    // Each file is closed at the end of the statement, so it is complete on disk before anything
    // reads it. A text's first bytes decide below whether it passes as RTF.
    const auto schreiben = [](const std::string& pfad, const char* text) { std::ofstream(pfad, std::ios::binary) << text; };
    schreiben(o + "text.rtf", "{\\rtf1\\ansi Hallo}");
    schreiben(o + "klar.rtf", "Hallo");
    schreiben(o + "programm.sh", "#!/bin/sh\n");
    auto d = Satz();
    Feld(d->Vorlagenordner, o);
    Feld(d->ExterneTextdateien[0], o + "text.rtf");
    Feld(d->ExterneTextdateien[1], o + "klar.rtf");
    Feld(d->ExterneTextdateien[2], o + "programm.sh");
    Feld(d->ExterneTextdateien[5], o + "fehlt.rtf");
    d->ExterneTexte[0] = 1;
    std::vector<std::string> geoeffnet;
    // The desktop call is replaced by one that notes the address and reports success, so that no
    // real program starts. The former call is kept and put back after the run.
    const auto vorher = SetDesktopAufruf([&](const std::string& adresse) {
        geoeffnet.push_back(adresse);
        return true;
    });
    App();
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormEnergiekosten&>(w);
        // The check of the report: a plain text and a missing file fail, with message 164.
        EXPECT_TRUE(RtfDateiPruefen(f, 0));
        EXPECT_FALSE(RtfDateiPruefen(f, 1));
        EXPECT_FALSE(RtfDateiPruefen(f, 5));
        EXPECT_FALSE(RtfDateiPruefen(f, 8)); // empty and no template
        // A failed check leaves no file name behind, so a caller cannot pick up the one of an
        // earlier success.
        EXPECT_EQ(f.RtfDatei, "");
        schreiben(o + "qvr_empty.rtf", "{\\rtf}");
        // Entry 8 names no file. Once the empty template exists in the template folder, the check
        // passes and yields that template instead.
        EXPECT_TRUE(RtfDateiPruefen(f, 8));
        EXPECT_EQ(f.RtfDatei, o + "qvr_empty.rtf");
        Zeigen(f, "TabSheetBeschreibung", "TabSheetZustand1");
        Klick(f.Knopf("BitBtnBearbeitenB1"));
        Klick(f.Knopf("BitBtnBearbeitenB3")); // a program: message 162, nothing started
        Klick(f.Knopf("BitBtnLoeschenB1"));
        EXPECT_EQ(f.Edit("EditRtfDateiB1")->GetCaption(), "");
        EXPECT_TRUE(RenderToPng(f, "certdesk_energiekosten_beschreibung.png"));
        f.SetModalResult(mrOk);
    });
    // The first three answers go to the failed checks, the fourth to the refused program, and
    // IDYES confirms that the text is unlinked.
    for (int a : {IDOK, IDOK, IDOK, IDOK, IDYES}) h.MessageBoxAnswer(a);
    EXPECT_TRUE(StartEnergiekosten(d.get(), nullptr, "hilfe.html", 0));
    SetDesktopAufruf(vorher);
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_NE(geoeffnet[0].find("text.rtf"), std::string::npos);
    std::vector<std::string> texte;
    for (const auto& s : h.Shown())
        if (s.Kind == TModalHandler::TShown::MessageBox) texte.push_back(s.Text);
    ASSERT_EQ(texte.size(), 5u);
    EXPECT_NE(texte[0].find("klar.rtf\" ist keine g\xC3\xBCltige rtf-Datei"), std::string::npos);
    EXPECT_NE(texte[2].find("Die Datei \"\" ist keine"), std::string::npos);
    EXPECT_EQ(texte[3].substr(0, 40), "Es wurde keine Anwendung gefunden, die d");
    EXPECT_NE(texte[4].find("text.rtf\" wird gel\xC3\xB6st"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(o + "text.rtf")); // unlinked, not deleted
    EXPECT_EQ(Feld(d->ExterneTextdateien[0]), "");
    // Whether the upper-case name exists depends on the file system. The check expects the ending
    // to count in either case and the existence of the file to decide.
    EXPECT_TRUE(RtfBearbeitbar(o + "text.RTF") == std::filesystem::exists(o + "text.RTF"));
    // A folder is not a text that can be edited, even though the path exists.
    EXPECT_FALSE(RtfBearbeitbar(o));
}

TEST(Energiekosten, RatesMovedByADeletedProposalAreNotOverwrittenByTheRateGrid)
{
    auto d = Satz();
    for (int e = 0; e < 10; ++e) d->Tarif1[e] = 0.01 * (e + 1);
    TLauf lauf{*d};
    lauf.Starten([](TFormEnergiekosten& f) {
        Klick(f.Knopf("BitBtnBerichtVollstaendig"));
        // Showing this page fills the rate grid with the rates as they are before the deletion.
        // Confirming the form later must not write these old rows over the moved entries.
        Zeigen(f, "TabSheetMod", "TabSheetZinsen");
        ASSERT_EQ(f.tbvZinsen->GetRecordCount(), 2);
        Zeigen(f, "TabSheetMod", "TabSheetVarianten");
        f.tbvVar->SelectRecord(0);
        Klick(f.Knopf("BitBtnLoeschenVorschlag"));
        Klick(f.Knopf("BitBtnNeuVorschlag")); // a new second proposal keeps entry 1 as moved
    });
    // Deleting proposal 1 moves the 2 % and 3 % up to entries 0 and 1, and the last entry is
    // filled with 5 %.
    EXPECT_NEAR(d->Tarif1[0], 0.02, 1e-12);
    EXPECT_NEAR(d->Tarif1[1], 0.03, 1e-12);
    EXPECT_NEAR(d->Tarif1[9], 0.05, 1e-12);
}

TEST(Energiekosten, UserFactorPhotoAndLongPaths)
{
    QTemporaryDir ordner;
    const std::string bild = ordner.path().toStdString() + "/haus.png";
    // A real picture is written, because the form is expected to load and show it.
    QImage(40, 30, QImage::Format_RGB32).save(QString::fromStdString(bild));
    auto d = Satz();
    d->RGNutzerverhalten = 2;
    d->EditNutzungsfaktor2 = 0.9;
    // Only photo slot 2 is marked, so its button works while that of slot 0 is disabled.
    d->CBFoto[2] = 1;
    // The path has 1 + 300 + 4 = 305 characters, more than the record takes.
    const std::string lang = "/" + std::string(300, 'x') + ".jpg";
    App();
    TModalHandler h;
    // This path is the answer to the file dialog that the photo button opens.
    h.FileName(bild);
    h.Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormEnergiekosten&>(w);
        Zeigen(f, "TabSheetNutzerverhalten");
        // The chosen behaviour decides which factor edit is visible; choice 2 shows the second and
        // hides the first.
        EXPECT_TRUE(f.Teil("EditNutzungsfaktor2")->IsWindowVisible());
        EXPECT_FALSE(f.Teil("EditNutzungsfaktor1")->IsWindowVisible());
        Zeigen(f, "TabSheetFoto");
        EXPECT_FALSE(f.Knopf("BitBtnFoto")->IsWindowEnabled());
        Klick(f.Knopf("BitBtnFoto2"));
        EXPECT_TRUE(f.ImageFoto[2]->HasPicture());
        EXPECT_EQ(Feld(d->Fotodateien[2]), bild); // written at once
        f.Edit("EditFoto3")->SetCaption(lang.c_str());
        f.SetModalResult(mrOk);
    });
    EXPECT_TRUE(StartEnergiekosten(d.get(), nullptr, "hilfe.html", 0));
    // The path is cut to its first 259 characters instead of running over into the next field.
    EXPECT_EQ(Feld(d->Fotodateien[3]), lang.substr(0, 259));
    EXPECT_DOUBLE_EQ(Nutzungsfaktor(*d), 0.9);
    // The factor scales the energy costs: 1200 * 0.9 = 1080 euro.
    EXPECT_NEAR(Energiekosten(*d, Bestand), 1200 * 0.9, 1e-9);
}

// On a German desktop the report's number edits show the decimal comma once left, whichever
// mark was typed, and keep the number typed; values confirmed untouched come back bit for bit.
TEST(Energiekosten, NumberEditsShowTheCommaAndKeepTheValue)
{
    App();
    TDeutschesGebietsschema deutsch;
    // Without a German locale on the machine the comma cannot be checked, so the test is skipped
    // and does not fail.
    if (!deutsch.Gesetzt()) GTEST_SKIP() << TDeutschesGebietsschema::Hinweis;
    SetSPRINTFCharacters('.', ',');
    const auto gezeigt = [](TFormEnergiekosten& f, const char* n) {
        return static_cast<QLineEdit*>(f.Edit(n)->GetWidget())->text().toStdString();
    };
    struct TFall
    {
        const char* Getippt;
        const char* Gezeigt;
        double Wert;
    };
    // A lone point counts as the decimal mark, but before a comma it groups thousands: "12.5" is
    // 12.5 and "1.000,5" is 1000.5, shown again without the grouping. An emptied edit gives 0.
    for (const TFall& fall : {TFall{"12,5", "12,5", 12.5}, TFall{"12.5", "12,5", 12.5},
                              TFall{"1.000,5", "1000,5", 1000.5}, TFall{"", "", 0}}) {
        auto d = Satz();
        d->CBWohnflaeche = 1;
        d->EditWohnflaeche = 80;
        TLauf lauf{*d};
        std::string nachher;
        lauf.Starten([&](TFormEnergiekosten& f) {
            Tippen(*f.Edit("EditWohnflaeche"), fall.Getippt);
            // The text is put into its German form when the edit loses the focus, so another edit
            // has to take it before the text is read.
            f.Edit("EditAnzahlWE")->SetFocus();
            ProcessPendingEvents();
            nachher = gezeigt(f, "EditWohnflaeche");
        });
        EXPECT_TRUE(lauf.Ergebnis) << fall.Getippt;
        EXPECT_EQ(nachher, fall.Gezeigt) << fall.Getippt;
        EXPECT_EQ(d->EditWohnflaeche, fall.Wert) << fall.Getippt;
    }

    auto d = Satz();
    d->CBWohnflaeche = 1;
    d->EditWohnflaeche = 123.456;
    d->RGNutzerverhalten = 2;
    d->EditNutzungsfaktor2 = 0.875;
    d->EditEnergiebedarfVerbrauchswerte = 18250.5;
    TLauf lauf{*d};
    std::vector<std::string> gesehen;
    lauf.Starten([&](TFormEnergiekosten& f) {
        for (const char* n : {"EditWohnflaeche", "EditNutzungsfaktor2", "EditEnergiebedarfVerbrauchswerte"})
            gesehen.push_back(gezeigt(f, n));
    });
    EXPECT_TRUE(lauf.Ergebnis);
    EXPECT_EQ(gesehen, (std::vector<std::string>{"123,456", "0,875", "18250,5"}));
    // These comparisons are exact on purpose: showing a number with a comma and reading it back
    // must not alter a single bit.
    EXPECT_EQ(d->EditWohnflaeche, 123.456);
    EXPECT_EQ(d->EditNutzungsfaktor2, 0.875);
    EXPECT_EQ(d->EditEnergiebedarfVerbrauchswerte, 18250.5);
    EXPECT_TRUE(lauf.Boxen().empty());
}

TEST(Energiekosten, TheInvestmentCellOpensOnTheFigureAndTakesAValidOneWithoutAWord)
{
    App();
    TDeutschesGebietsschema deutsch;
    if (!deutsch.Gesetzt()) GTEST_SKIP() << TDeutschesGebietsschema::Hinweis;
    SetSPRINTFCharacters('.', ',');
    struct TFall
    {
        const char* Getippt;
        double Wert;         // in the record after Return [euro]
        const char* Meldung; // the start of the one message, none for nullptr
        const char* Wieder;  // the edit opened again
    };
    // "18.000" is read as eighteen thousand. "-1" is refused as a whole and the 1000 stays. In
    // "1e9" only the letter is refused, so the digits 1 and 9 remain and 19 is stored.
    for (const TFall& fall : {TFall{"14000", 14000, nullptr, "14000,00"}, TFall{"18.000", 18000, nullptr, "18000,00"},
                              TFall{"-1", 1000, "Investitionskosten sind ein Betrag ab 0", "1000,00"},
                              TFall{"1e9", 19, "In dieses Feld geh\xC3\xB6rt eine Zahl", "19,00"}}) {
        SCOPED_TRACE(fall.Getippt);
        auto d = Satz();
        d->ModZeilen = 1;
        Feld(d->ModText[0], "Au\xDF" "enwand d\xE4mmen");
        d->ModBetrag[0] = 1000;
        TLauf lauf{*d};
        std::string geoeffnet, wieder;
        lauf.Starten([&](TFormEnergiekosten& f) {
            Zeigen(f, "TabSheetMod", "TabSheetMassnahmen");
            QWidget* fenster = f.GetWidget()->window();
            fenster->activateWindow();
            // Key events follow the keyboard focus, which a widget gets only in an active window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
            QTableView& t = *f.tbvMod->GetTableView();
            // Opens the cell's editor as a user does, by a click and a double click, and returns
            // it, or null if none opened.
            const auto oeffnen = [&]() -> QLineEdit* {
                const QModelIndex i = t.model()->index(f.tbvMod->GetRowIndex(0), f.Spalte.ModKosten);
                // The cell must be scrolled into view first, or its rectangle would lie outside
                // the viewport and the clicks would miss it.
                t.scrollTo(i);
                QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, t.visualRect(i).center());
                QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, t.visualRect(i).center());
                ProcessPendingEvents();
                // Qt places a cell's editor as a child of the viewport, so it is found there and
                // not in the table itself.
                auto* e = t.viewport()->findChild<QLineEdit*>();
                if (e) e->setFocus();
                return e;
            };
            QLineEdit* e = oeffnen();
            ASSERT_NE(e, nullptr);
            geoeffnet = e->text().toStdString();
            // With all text selected the first key replaces the old figure instead of adding to
            // it.
            e->selectAll();
            for (const char ch : std::string(fall.Getippt)) {
                // Each key goes to whatever has the focus at that moment, as with a real keyboard,
                // since a message during typing may move it. The editor is the fallback when
                // nothing has the focus.
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : e, ch);
                ProcessPendingEvents();
            }
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : e, Qt::Key_Return);
            ProcessPendingEvents();
            // The cell is opened a second time to see what was really kept; Escape then leaves it
            // without a change.
            if (QLineEdit* w = oeffnen()) {
                wieder = w->text().toStdString();
                QTest::keyClick(w, Qt::Key_Escape);
                ProcessPendingEvents();
            }
        }, {IDOK, IDOK});
        EXPECT_EQ(geoeffnet, "1000,00") << "the figure without its unit";
        const auto boxen = lauf.Boxen();
        if (fall.Meldung) {
            ASSERT_EQ(boxen.size(), 1u);
            // A search backwards from position 0 can match only at the start, so the message must
            // begin with the expected words.
            EXPECT_EQ(boxen[0].rfind(fall.Meldung, 0), 0u) << boxen[0];
        } else
            EXPECT_TRUE(boxen.empty()) << boxen[0];
        EXPECT_DOUBLE_EQ(d->ModBetrag[0], fall.Wert);
        EXPECT_EQ(wieder, fall.Wieder);
    }
}

#include "certdesk/start/Certdesk.h"
#include "owl/TModule.h"

TEST(Energiekosten, TheModulesScriptsRead)
{
    App();
    TModalHandler h;
    // An empty error text means that the module's resources were read without a complaint; the
    // text looked up next shows that they are really there.
    EXPECT_EQ(CertdeskModul().ResourceError(), "");
    EXPECT_EQ(CertdeskText(1701), "kWh");
}
