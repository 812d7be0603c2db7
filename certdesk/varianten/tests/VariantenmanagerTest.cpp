// The variant manager's form on a record of three variants: renames through the name
// column, the buttons with their refusals and questions, the reports after the record holds
// each change, the details' widths, Esc and the selected row written back.

#include "certdesk/varianten/TFormVariantenmanager.h"

#include "owl/BandedTableView.h"
#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"
#include "support/Bildschirmpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// One application for the tests of this program, created on first use and never deleted.
TApplication& App()
{
    static TApplication* app = new TApplication("certdesk_varianten_tests", "keine");
    return *app;
}

template <size_t N> std::string Feld(const char (&f)[N]) { return std::string(f, strnlen(f, N)); }
// Writes at most N-1 bytes and leaves the last one alone, so that byte must already be zero, as it
// is in a record made by Satz.
template <size_t N> void Feld(char (&f)[N], const std::string& t) { std::strncpy(f, t.c_str(), N - 1); }

// Three variants "Variante 0" to "Variante 2", each with texts of its own.
std::unique_ptr<TVariantenmanagerDaten> Satz(int anzahl = 3)
{
    // make_unique value-initializes the record, so fields not set below start out as zero or
    // empty.
    auto d = std::make_unique<TVariantenmanagerDaten>();
    d->Anzahl = anzahl;
    for (int i = 0; i < anzahl; ++i) {
        const std::string n = std::to_string(i);
        Feld(d->Namen[i], "Variante " + n);
        Feld(d->Beschreibungen[i], "Beschreibung " + n);
        // The variant's number is the second digit, so "110,00" can come only from variant 1 and
        // shows whether a row was filled from the right entry.
        Feld(d->QP[i], "1" + n + "0,00");
        Feld(d->A[i], "420,00");
        Feld(d->Freitext[i], "Frei " + n);
        d->Marken[1][i] = static_cast<int16_t>(i % 3);
        // The first three variants get the kinds 0, 1 and 5, so one of them has the text with two
        // numbers.
        d->Anforderung[i] = static_cast<int16_t>(i == 2 ? 5 : i);
        d->Anforderungswert1[i] = 15;
        d->Anforderungswert2[i] = 30;
        // 10, 11 and 12 tell after a deletion whose value has moved where.
        d->Massnahme[i] = static_cast<int16_t>(10 + i);
    }
    return d;
}

struct TMeldung
{
    // The name is read during the callback and not afterwards. That is what proves that the record
    // held the change before it was reported.
    int Aktion, Index;
    std::string Name; // the record's name of that index when the report came
    bool operator==(const TMeldung&) const = default;
};

// The form on the record, run modally; `schritte` drives it, the rest is kept.
struct TLauf
{
    TVariantenmanagerDaten& Daten;
    std::vector<TMeldung> Meldungen;
    std::vector<TModalHandler::TShown> Gezeigt;
    bool Ergebnis = false;

    // Runs the form once from opening to closing. The answers are queued first and used up in
    // order, one for each message box, so a test lists them in the order in which its clicks open
    // the boxes. Meldungen keeps growing if the same object is started again.
    void Starten(std::function<void(TFormVariantenmanager&)> schritte, std::vector<int> antworten = {})
    {
        App();
        TModalHandler h;
        for (int a : antworten) h.MessageBoxAnswer(a);
        h.Dialog([&](TWindow& w) {
            auto& f = dynamic_cast<TFormVariantenmanager&>(w);
            schritte(f);
            // A modal run needs a result to end. One that the steps have set already, such as
            // mrCancel after Esc, is kept.
            if (f.GetModalResult() == mrNone) f.SetModalResult(mrOk);
        });
        Ergebnis = StartVariantenmanager(&Daten, "hilfe.html", 0, [this](int aktion, int index) {
            // The index is checked before the name is read, so a wrong report shows up as a failed
            // comparison and not as a read outside the array.
            Meldungen.push_back({aktion, index, index >= 0 && index < 30 ? Feld(Daten.Namen[index]) : ""});
        });
        // Copied out because the handler ends with this function, while the tests look at the
        // boxes later.
        Gezeigt = h.Shown();
    }
    std::vector<std::string> Boxen() const
    {
        // Keeps the message boxes only, in the order in which they opened.
        std::vector<std::string> t;
        for (const auto& s : Gezeigt)
            if (s.Kind == TModalHandler::TShown::MessageBox) t.push_back(s.Text);
        return t;
    }
};

// A real mouse click on the widget, so the path from the button to its handler is tested too.
void Klick(TButton* b) { QTest::mouseClick(b->GetWidget(), Qt::LeftButton); }

// Turns the record's single-byte texts into UTF-8 for comparison with what the boxes show. F6
// becomes C3 B6: the upper two bits go into the first byte, the lower six into the second. This
// holds for A0 to FF, where codepage 1252 matches Latin-1, and that includes the umlauts used
// here.
std::string Utf8(const std::string& cp1252)
{
    std::string t;
    // The unsigned type matters: where char is signed, an umlaut would be negative and pass the
    // test for plain ASCII.
    for (unsigned char c : cp1252) {
        if (c < 0x80) t += static_cast<char>(c);
        else t += static_cast<char>(0xC0 | (c >> 6)), t += static_cast<char>(0x80 | (c & 0x3F));
    }
    return t;
}

} // namespace

TEST(Variantenmanager, TheGridShowsTheRecordAndTheSelectedRowGoesBack)
{
    auto d = Satz();
    // Adds the percentage rule to variant 1, so its requirement text gets a second part behind a
    // line break.
    d->ProzentRegelHT[1] = 1;
    TLauf lauf{*d};
    lauf.Starten([](TFormVariantenmanager& f) {
        TBandedTableView& g = *f.tbvVarManager;
        // A failed ASSERT leaves only this lambda. Starten still sets a result, so the form closes
        // and the test does not hang.
        ASSERT_EQ(g.GetRecordCount(), 3);
        EXPECT_EQ(g.GetDisplayText(1, f.Spalte.Name), "Variante 1");
        EXPECT_EQ(g.GetIndex(2, f.Spalte.Marken[1]), 2);
        EXPECT_EQ(g.GetDisplayText(1, f.Spalte.QP), "110,00");
        // Kind 1 with the percentage rule; kind 5 with its two percentages.
        EXPECT_EQ(f.Anforderungstext(1).substr(0, 24), "Neubau-Niveau nach EnEV:");
        EXPECT_NE(f.Anforderungstext(1).find("\nNeubau-Niveau:\n"), std::string::npos);
        EXPECT_NE(f.Anforderungstext(2).find("um 15% zu unterschreiten. Der H\xF6" "chstwert des spez. "
                                             "Transmissionsw\xE4rmeverlustes (EnEV Anlage 1, Tabelle 1) ist um 30%"),
                  std::string::npos);
        EXPECT_TRUE(RenderToPng(f, "certdesk_variantenmanager.png"));
        g.SelectRecord(2);
    });
    EXPECT_TRUE(lauf.Ergebnis);
    EXPECT_EQ(d->Auswahl, 2);
    EXPECT_TRUE(lauf.Meldungen.empty()); // filling the grid tells nothing

    // A second run on the same record must replace the 2 from the first run with -1.
    lauf.Starten([](TFormVariantenmanager& f) { f.tbvVarManager->ClearSelection(); });
    EXPECT_EQ(d->Auswahl, -1);
}

TEST(Variantenmanager, RenamesAreCheckedMadeUniqueAndReportedAfterTheRecordHoldsThem)
{
    // The cases below build on one another: each sees the names that the earlier ones left in the
    // record, so their order matters.
    auto d = Satz();
    Feld(d->Namen[2], "Haus (3)");
    TLauf lauf{*d};
    const std::string lang29(29, 'x'), lang30 = "Variante-mit-dreissig-Zeichen!";
    lauf.Starten([&](TFormVariantenmanager& f) {
        TBandedTableView& g = *f.tbvVarManager;
        const int n = f.Spalte.Name;
        const struct
        {
            int zeile;
            std::string getippt, gespeichert;
        } faelle[] = {
            {1, "ab", "Variante 1"},            // refused: the old name stays
            {1, "Variante 0", "Variante 0(1)"}, // taken by row 0
            {0, "Haus (3)", "Haus (4)"},        // taken by row 2: its number counted up
            {1, "Haus (3)", "Haus (5)"},        // and again past row 0's
        };
        for (const auto& fall : faelle) {
            // The record and the grid are both checked, since the name made unique has to appear
            // in the cell as well as in the field.
            g.UserEdit(fall.zeile, n, fall.getippt);
            EXPECT_EQ(Feld(d->Namen[fall.zeile]), fall.gespeichert) << fall.getippt;
            EXPECT_EQ(g.GetDisplayText(fall.zeile, n), fall.gespeichert) << fall.getippt;
        }
        // The text has 30 characters; the field takes 29, so the exclamation mark is lost.
        g.UserEdit(0, n, lang30);
        EXPECT_EQ(Feld(d->Namen[0]), lang30.substr(0, 29));
        // Set in the record behind the grid's back. The check for taken names reads the record, so
        // the next edit still collides with it.
        Feld(d->Namen[2], lang29);
        g.UserEdit(1, n, lang29);
        // A full-length name makes room for its counter: 26 characters stay and "(1)" fills the
        // field again.
        EXPECT_EQ(Feld(d->Namen[1]), lang29.substr(0, 26) + "(1)");
    });
    // Every accepted name was reported with its row, once the record held it; the refused one not.
    ASSERT_EQ(lauf.Meldungen.size(), 5u);
    EXPECT_EQ(lauf.Meldungen[0], (TMeldung{0, 1, "Variante 0(1)"}));
    EXPECT_EQ(lauf.Meldungen[1], (TMeldung{0, 0, "Haus (4)"}));
    EXPECT_EQ(lauf.Meldungen[2], (TMeldung{0, 1, "Haus (5)"}));
    EXPECT_EQ(lauf.Meldungen[4], (TMeldung{0, 1, lang29.substr(0, 26) + "(1)"}));
}

TEST(Variantenmanager, CopyEmptyAndDeleteWithTheirRefusals)
{
    auto d = Satz();
    TLauf lauf{*d};
    // No row selected: copy and delete refuse; then copy row 0, delete row 1 (after the
    // question), and add an empty variant.
    lauf.Starten(
        [](TFormVariantenmanager& f) {
            // Clearing the selection first brings both refusals, which are the first two boxes.
            f.tbvVarManager->ClearSelection();
            Klick(f.BitBtnKopieren);
            Klick(f.BitBtnLoeschen);
            f.tbvVarManager->SelectRecord(0);
            Klick(f.BitBtnKopieren);
            // Row 1 is deleted while the copy stands at row 3, so two variants have to move down.
            f.tbvVarManager->SelectRecord(1);
            Klick(f.BitBtnLoeschen); // Cancel: nothing happens
            Klick(f.BitBtnLoeschen); // OK
            Klick(f.BitBtnLeereVariante);
            // Three variants, plus the copy, less the deleted one, plus the empty one.
            EXPECT_EQ(f.tbvVarManager->GetRecordCount(), 4);
            EXPECT_EQ(f.tbvVarManager->GetDisplayText(3, f.Spalte.Anforderung).substr(0, 24), "Neubau-Niveau nach EnEV:");
        },
        {IDOK, IDOK, IDCANCEL, IDOK});
    const std::vector<std::string> boxen = lauf.Boxen();
    ASSERT_EQ(boxen.size(), 4u);
    EXPECT_EQ(boxen[0], "Kein Datensatz markiert. Markieren Sie die Variante, die kopiert werden soll.");
    EXPECT_EQ(boxen[1], Utf8("Kein Datensatz markiert. Markieren Sie die Variante, die gel\xF6scht werden soll."));
    // Variante 1 is used by nothing in this record, so the question has no list of uses after it.
    EXPECT_EQ(boxen[2], Utf8("Variante 1 l\xF6schen? Alle Daten der Variante gehen verloren."));
    // Three reports for four boxes: neither the refusals nor the cancelled question tells the
    // callback anything. The copy is reported with its source row 0, and the deletion with index
    // 1, where Variante 2 now stands.
    EXPECT_EQ(lauf.Meldungen, (std::vector<TMeldung>{{2, 0, "Variante 0"}, {3, 1, "Variante 2"}, {4, 3, "Variante 3(1)"}}));
    ASSERT_EQ(d->Anzahl, 4);
    // The copy took row 0's texts and marks but not its own code and free text; the deletion
    // moved the third variant and the copy down in every array.
    EXPECT_EQ(Feld(d->Namen[1]), "Variante 2");
    EXPECT_EQ(Feld(d->Freitext[1]), "Frei 2");
    // 12 is the value Satz gave the third variant, so the number moved along with the name.
    EXPECT_EQ(d->Massnahme[1], 12);
    EXPECT_EQ(d->Anforderung[1], 5);
    EXPECT_EQ(Feld(d->Namen[2]), "Variante 3");
    EXPECT_EQ(Feld(d->Beschreibungen[2]), "Beschreibung 0");
    EXPECT_EQ(Feld(d->QP[2]), "100,00");
    // The empty variant: "--" results, no marks, its name made unique ("Variante 3" is the copy's).
    EXPECT_EQ(Feld(d->Namen[3]), "Variante 3(1)");
    EXPECT_EQ(Feld(d->QP[3]), "--");
    EXPECT_EQ(Feld(d->AVe[3]), "--");
    EXPECT_EQ(Feld(d->Beschreibungen[3]), "");
    EXPECT_EQ(d->Marken[1][3], 0);
}

TEST(Variantenmanager, TheLimitsOfThirtyAndOne)
{
    const std::string zuViele = Utf8("Sie k\xF6nnen nicht mehr als 30 Varianten anlegen! L\xF6schen Sie eine Variante und "
                                     "wiederholen Sie den Kopiervorgang!");
    // One below the limit, so the first copy still succeeds and the next two clicks are refused,
    // the copy as well as the empty variant.
    auto d = Satz(29);
    TLauf lauf{*d};
    lauf.Starten(
        [](TFormVariantenmanager& f) {
            f.tbvVarManager->SelectRecord(0);
            Klick(f.BitBtnKopieren);
            Klick(f.BitBtnKopieren);
            Klick(f.BitBtnLeereVariante);
        },
        {IDOK, IDOK});
    EXPECT_EQ(d->Anzahl, 30);
    EXPECT_EQ(lauf.Boxen(), (std::vector<std::string>{zuViele, zuViele}));

    auto eine = Satz(1);
    TLauf letzte{*eine};
    // With a single variant the refusal comes even though a row is selected, and no question is
    // asked.
    letzte.Starten(
        [](TFormVariantenmanager& f) {
            f.tbvVarManager->SelectRecord(0);
            Klick(f.BitBtnLoeschen);
        },
        {IDOK});
    EXPECT_EQ(eine->Anzahl, 1);
    EXPECT_EQ(letzte.Boxen(), (std::vector<std::string>{Utf8("Der letzte Datensatz kann nicht gel\xF6scht werden. Es muss "
                                                              "immer eine Variante vorhanden sein.")}));
    // A count beyond the record's rows is held to them.
    auto falsch = Satz(3);
    // Raised only after Satz has filled three entries, because Satz would otherwise write past the
    // arrays itself.
    falsch->Anzahl = 1000;
    TLauf zuGross{*falsch};
    zuGross.Starten([](TFormVariantenmanager& f) { EXPECT_EQ(f.tbvVarManager->GetRecordCount(), 30); });
}

TEST(Variantenmanager, DetailsWidenTheFormAndEscClosesWithoutDeleting)
{
    auto d = Satz();
    // Starts without the details, so the first width is the narrow one.
    d->DetailsAnzeigen = 0;
    TLauf lauf{*d};
    lauf.Starten([](TFormVariantenmanager& f) {
        QWidget* w = f.GetWidget();
        EXPECT_EQ(w->width(), 1000);
        EXPECT_FALSE(f.tbvVarManager->GetBandVisible(f.Detailbaender[0]));
        // The click lands near the left edge, where the box itself is, at half the height of the
        // control.
        QTest::mouseClick(f.CBDetails->GetWidget(), Qt::LeftButton, {}, QPoint(8, f.CBDetails->GetWidget()->height() / 2));
        EXPECT_EQ(w->width(), 1300);
        EXPECT_TRUE(f.tbvVarManager->GetBandVisible(f.Detailbaender[4]));
        EXPECT_TRUE(RenderToPng(f, "certdesk_variantenmanager_details.png"));
        // A width between the two fixed ones shows that switching the details off goes back to
        // 1000 from any larger width, not only from 1300.
        w->resize(1200, w->height());
        f.CBDetails->Uncheck();
        // Called directly, so that the width checked next does not depend on whether Uncheck
        // itself raises a click.
        f.CBDetailsClick();
        EXPECT_EQ(w->width(), 1000);
        f.CBDetails->Check();
        f.tbvVarManager->SelectRecord(1);
        // Esc goes to the form's window, and the result must be there as soon as the key has been
        // handled. No box may open, as a deletion would ask first.
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_EQ(f.GetModalResult(), mrCancel);
    });
    EXPECT_TRUE(lauf.Ergebnis); // the close box and Esc end as the OK button does
    EXPECT_TRUE(lauf.Boxen().empty());
    EXPECT_EQ(d->Anzahl, 3);
    // The box was checked again just before Esc, so the 1 shows that the options are written back
    // on this way out too.
    EXPECT_EQ(d->DetailsAnzeigen, 1);
    EXPECT_EQ(d->Auswahl, 1);
}

// Each column head, each radio label of a cell and each band caption whole, without and with
// the details; and the form's own controls each inside its box.
TEST(Variantenmanager, EveryColumnHeadRadioLabelAndBandCaptionShowsWhole)
{
    auto d = Satz();
    d->DetailsAnzeigen = 0;
    TLauf lauf{*d};
    // Findings are collected instead of failing at once, so one run lists each text that does not
    // fit.
    std::vector<std::string> befunde;
    lauf.Starten([&](TFormVariantenmanager& f) {
        TBandedTableView& g = *f.tbvVarManager;
        QTableView& t = *g.GetTableView();
        const QFontMetrics kopf(t.horizontalHeader()->font()), zelle(t.font()), band(g.GetBandHeader()->font());
        const QStyle* stil = t.style();
        // The header's margin counts twice, once for each side of the caption.
        const int rand = 2 * stil->pixelMetric(QStyle::PM_HeaderMargin);
        // The room a radio button needs beside its label: the round mark and the gap after it.
        const int marke = stil->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + stil->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        const auto messen = [&](const char* fall) {
            // Lets pending layout work finish; before that, the column widths could still be those
            // of the previous state.
            QApplication::processEvents();
            // Sums the widths of the visible columns for each band. The index is the band's
            // number, and 16 leaves room beyond the seven bands of the form.
            std::vector<int> baender(16, 0);
            for (int c = 0; c < g.GetColumnCount(); ++c) {
                if (t.isColumnHidden(c)) continue;
                const TGridColumn& s = g.Column(c);
                const int b = t.columnWidth(c);
                if (s.Band >= 0) baender[static_cast<size_t>(s.Band)] += b;
                if (const int n = kopf.horizontalAdvance(QString::fromStdString(Utf8(s.Caption))) + rand; n > b)
                    befunde.push_back(std::string(fall) + ": head " + Utf8(s.Caption) + " " + std::to_string(n) + " in " + std::to_string(b));
                if (s.Kind != TColumnKind::RadioGroup) continue;
                // The options of a cell share its width evenly. In a column of 120 pixels with
                // three options, mark and label together must fit into 40.
                for (const std::string& o : s.Items)
                    if (const int n = marke + zelle.horizontalAdvance(QString::fromStdString(o)); n > b / static_cast<int>(s.Items.size()))
                        befunde.push_back(std::string(fall) + ": " + Utf8(s.Caption) + " option " + o + " " + std::to_string(n) + " in " +
                                          std::to_string(b / static_cast<int>(s.Items.size())));
            }
            // The captions stand in the order in which the form adds its bands, because the
            // position is used as the band number below.
            const char* const titel[7] = {"Varianten", "Sanierung ber\xFC" "cksichtigt", "QP'' [kWh/m\xB2" "a]", "H'T [W/m\xB2K]",
                                          "Anlagentechnik", "Anforderungen", "Geometrische Gr\xF6\xDF" "en"};
            // A hidden band has no visible columns and a sum of 0, so it is left out of the
            // comparison.
            for (int n = 0; n < 7; ++n)
                if (g.GetBandVisible(n) && baender[static_cast<size_t>(n)] < band.horizontalAdvance(QString::fromStdString(Utf8(titel[n]))))
                    befunde.push_back(std::string(fall) + ": band " + Utf8(titel[n]));
            for (std::string& b : bildschirm::Pruefen(*f.GetWidget(), fall)) befunde.push_back(std::move(b));
        };
        messen("Varianten");
        // The same measurement again with the detail bands visible and the form at its wider size.
        QTest::mouseClick(f.CBDetails->GetWidget(), Qt::LeftButton, {}, QPoint(8, f.CBDetails->GetWidget()->height() / 2));
        messen("Details");
        EXPECT_TRUE(RenderToPng(f, "certdesk_variantenmanager_details_ganz.png"));
    });
    std::string liste;
    for (const std::string& b : befunde) liste += "\n  " + b;
    EXPECT_TRUE(befunde.empty()) << liste;
}

TEST(Variantenmanager, DescriptionsAndMarksGoIntoTheRecordBeforeTheyAreReported)
{
    auto d = Satz();
    TLauf lauf{*d};
    lauf.Starten([](TFormVariantenmanager& f) {
        TBandedTableView& g = *f.tbvVarManager;
        g.UserMemoChange(1, f.Spalte.Beschreibung, "Dach ged\xE4mmt");
        // Mark 4 has two choices, so 1 is "ja"; mark 0 has three, where "ja" is 2.
        g.UserSet(2, f.Spalte.Marken[4], 1);
        g.UserSet(2, f.Spalte.Marken[0], 2);
    });
    EXPECT_EQ(Feld(d->Beschreibungen[1]), "Dach ged\xE4mmt");
    EXPECT_EQ(d->Marken[4][2], 1);
    EXPECT_EQ(d->Marken[0][2], 2);
    // The handler writes the seven marks of the row back on each change, so a mark nobody touched
    // has to come through with the value from Satz.
    EXPECT_EQ(d->Marken[1][2], 2); // the other marks of the row as they were
    // Two marks set one after the other give two reports with action 5, not one for the row.
    EXPECT_EQ(lauf.Meldungen, (std::vector<TMeldung>{{1, 1, "Variante 1"}, {5, 2, "Variante 2"}, {5, 2, "Variante 2"}}));
}
