// The formula dialog: evaluating variable definitions and formulas with what the user is
// told, the list commands on the entries with their numbers, the reserved volume entries,
// cell editing, the formula section and the collection taken from and stored into.

#include "AufmassTestHilfen.h"

#include "support/Bildschirmpruefung.h"

#include "aufmass/Formelauswertung.h"
#include "aufmass/TVolumenFunktionenDialog.h"
#include "programm/AufmassIds.h"

#include "model/TFormelSammlung.h"
#include "owl/Menus.h"
#include "owl/TDialog.h"
#include "programm/ProjektDialoge.h"
#include "toolbelt/QVRSprintf.h"
#include "win/Codepage1252.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

namespace {

using V = std::vector<std::string>;

// Ends a dialog with OK as its button does.
void w_ok(TWindow& d) { d.SendMessage(WM_COMMAND, IDOK); }

// Holds the list that the dialog edits and the item number it hands back. A test fills the list
// with Hinzu(), passes its steps to Ausfuehren() and checks the list afterwards, so it sees both
// the open dialog and what remains after its end.
class TFormeldialog : public TAufmassTest
{
protected:
    void TearDown() override
    {
        // The entries are deleted first, while the base fixture is still set up; the list itself
        // is a member and lives on until the fixture object goes.
        Liste.Flush();
        TAufmassTest::TearDown();
    }
    // Runs the dialog on the list; the step works on it and ends it (IDCANCEL when it does not).
    int Ausfuehren(int art, long nummer, const std::function<void(TFlaechenVolumenDialog&)>& schritt,
                   bool fenster = false)
    {
        // The step is queued before Execute(), which returns only when the dialog has ended. The
        // cast to a reference throws if another kind of dialog opens, so a step never runs on the
        // wrong one.
        Dialoge->Dialog([&](TWindow& w) { schritt(dynamic_cast<TFlaechenVolumenDialog&>(w)); });
        TFlaechenVolumenDialog d(&D(), IDD_FLAECHEN_VOLUMEN, &Liste, nummer, "Haus", art, 12.5, 3, fenster,
                                 Bibliothek());
        const int r = d.Execute();
        // Copied out here because the dialog object is gone once this method returns.
        Nummer = d.Positionsnummer;
        return r;
    }
    void Hinzu(TDimVolumen* e)
    {
        // The position is the count before the entry is added, so three calls give 0, 1 and 2. The
        // list owns the entry from then on.
        e->Position = static_cast<int16_t>(Liste.GetItemsInContainer());
        Liste.Add(e);
    }
    // The selected text in the program's code page, so that it compares with the other control
    // texts. A control that is no multi-line edit gives an empty string, which looks the same as
    // no selection.
    static std::string Auswahl(TEdit* feld)
    {
        auto* m = qobject_cast<QPlainTextEdit*>(feld->GetWidget());
        return m ? Utf8ToCp1252(m->textCursor().selectedText().toStdString()) : std::string();
    }
    // Reads the column from top to bottom, so one comparison checks the number of rows and their
    // order as well as the texts.
    static std::vector<std::string> Spalte(TFlaechenVolumenDialog& d, int spalte)
    {
        std::vector<std::string> s;
        for (int r = 0; r < d.Liste->GetRowCount(); ++r) s.push_back(d.Liste->GetCellText(r, spalte));
        return s;
    }
    TDimListe Liste;
    long Nummer = 0;
};

// Calls the evaluation without a dialog. The cases cover the decimal comma, a formula broken over
// lines, a comment line among the variables, both angle units and each kind of failure, where the
// value must be 0.
TEST(Formelauswertung, ValuesAndErrorsOfVariablesAndFormulas)
{
    // No thousands and a decimal point, for the texts compared at the end. The setting outlives
    // the test and there is no fixture here to restore it, so the last line does; only EXPECTs are
    // used in between, which do not leave the test early.
    SetSPRINTFCharacters(0, '.');
    const struct
    {
        const char *Variablen, *Formel;
        short Grad;
        TAuswertung::TArt Art;
        double Wert;
        int Position, Zeile;
    } faelle[] = {
        {"", "1,5*2", 1, TAuswertung::Ergebnis, 3, 0, 0},
        {"a=1,5\r\n", "a*2", 1, TAuswertung::Ergebnis, 3, 0, 0},
        {"", "2*\r\n3\r\n", 1, TAuswertung::Ergebnis, 6, 0, 0},
        {"# nur ein Kommentar\r\na = 2\r\n", "a*3", 1, TAuswertung::Ergebnis, 6, 0, 0},
        {"", "sin(90)", 1, TAuswertung::Ergebnis, 1, 0, 0},
        {"", "sin(pi/2)", 0, TAuswertung::Ergebnis, 1, 0, 0},
        {"a=1\r\nb=)\r\n", "a", 1, TAuswertung::VariablenFehler, 0, 8, 2},
        {"a=1", "", 1, TAuswertung::KeineFormel, 0, 0, 0},
        {"", "2*3\r\n4+*", 1, TAuswertung::FormelFehler, 0, 8, 2},
        {"", "1/0", 1, TAuswertung::Laufzeitfehler, 0, 0, 0},
        {"", "10^5000", 1, TAuswertung::Ueberlauf, 0, 0, 0},
        {"", "1e300*1e300", 1, TAuswertung::Ueberlauf, 0, 0, 0},
    };
    // 10^5000 is beyond even an 80-bit long double, while 1e300*1e300 = 1e600 is beyond a double
    // only; both must count as an overflow and not as a runtime error.
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Variablen) + " | " + f.Formel);
        const TAuswertung a = FormelAuswerten(f.Variablen, f.Formel, f.Grad);
        EXPECT_EQ(a.Art, f.Art);
        EXPECT_NEAR(a.Wert, f.Wert, 1e-9);
        if (f.Position) EXPECT_EQ(a.Position, f.Position);
        if (f.Zeile) EXPECT_EQ(a.Zeile, f.Zeile);
        if (f.Art == TAuswertung::Laufzeitfehler) EXPECT_FALSE(a.Laufzeittext.empty());
        EXPECT_EQ(Laufzeitfehler().Fehler, TRuntimeError::KeinFehler); // reset for the next one
    }
    // The value fields: fixed up to 9999999, then %G, below as above.
    EXPECT_EQ(Zahltext(9999999), "9999999.000");
    // %G keeps six significant digits: 12345678 is 1.2345678E+07 and rounds to 1.23457E+07. The
    // limit goes by the amount, so the negative numbers change form at the same place.
    EXPECT_EQ(Zahltext(12345678), "1.23457E+07");
    EXPECT_EQ(Zahltext(-9999999), "-9999999.000");
    EXPECT_EQ(Zahltext(-12345678), "-1.23457E+07");
    SetSPRINTFCharacters('.', ',');
}

// What the dialog shows for each evaluation: the value in the entry, the result, the
// message and the character selected in the edit of the error.
TEST_F(TFormeldialog, TheDialogTellsEachErrorAndSelectsItsCharacter)
{
    const struct
    {
        const char *Variablen, *Formel;
        double Wert;
        const char *Ergebnis, *Meldung, *Auswahl;
        bool InVariablen;
    } faelle[] = {
        {"", "1,5*2", 3, "3.000", nullptr, "", false},
        {"a=1\r\nb=)", "a", 0, "0", "Parser-Meldung: Variablen-Definition:\nFehler in Zeile 2", ")", true},
        {"", "2*3\r\n4+*", 0, "0", "Parser-Meldung: Formel:\nFehler in Zeile 2", "*", false},
        {"a=1", "", 0, "0", "Parser-Meldung: Keine Formel angegeben", "", false},
        {"", "10^5000", 0, "0",
         "Laufzeit-Fehler: \xc3\x9c"
         "berlauf bei der Berechnung",
         "", false},
    };
    // An entry that already has a formula makes the dialog open with its formula section showing,
    // which the first check relies on.
    Hinzu(Eintrag("Halle", 5, "", "5"));
    Ausfuehren(TFlaechenVolumenDialog::Volumen, 0, [&](TFlaechenVolumenDialog& d) {
        EXPECT_TRUE(d.FormelteilOffen());
        // The rows run in one dialog and build on each other: the first leaves the value 3, so the
        // 0 of the second shows that an error clears an earlier result. The caption is then a bare
        // "0", not "0.000".
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.Formel);
            d.Variablen->SetText(f.Variablen);
            d.Formel->SetText(f.Formel);
            d.CmBerechnen();
            EXPECT_DOUBLE_EQ(d.Aktuell->Wert, f.Wert);
            EXPECT_EQ(d.Ergebnis->GetCaption(), f.Ergebnis);
            // The null check is needed because a std::string must not be built from a null
            // pointer; a row without a message expects an empty list. Reading the boxes here also
            // clears the way for the next row.
            EXPECT_EQ(Meldungen(), f.Meldung ? V{f.Meldung} : V{});
            EXPECT_EQ(Auswahl(f.InVariablen ? d.Variablen : d.Formel), f.Auswahl);
        }
        // A division by zero: the calculator's text under "Laufzeit-Fehler".
        d.Formel->SetText("1/0");
        d.CmBerechnen();
        // Kept in a variable because a second call would return nothing. The ASSERT below leaves
        // only this lambda when it fails; the code after Execute() still runs.
        const V m = Meldungen();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].rfind("Laufzeit-Fehler: ", 0), 0u);
        // An overflow is told also when the dialog evaluates quietly.
        d.Formel->SetText("10^5000");
        d.FormelBerechnen(false);
        EXPECT_EQ(Meldungen().size(), 1u);
        d.Formel->SetText("2*3");
        d.CmBerechnen();
        // With a single entry the row and the sum show the same number, 2*3 = 6; both must follow
        // the evaluation without a further call.
        EXPECT_EQ(d.Liste->GetCellText(0, 2), "6.000");
        EXPECT_EQ(d.Summe->GetCaption(), "6.000");
        w_ok(d);
    });
}

// Takes the list down to no entry and back to one. Without an entry there is no current one, so
// the commands that work on it must be disabled, and the sum must fall to zero.
TEST_F(TFormeldialog, DeletingTheOnlyEntryDisablesTheEditingAndNewEnablesItAgain)
{
    Hinzu(Eintrag("Halle", 5));
    Ausfuehren(TFlaechenVolumenDialog::Volumen, 0, [&](TFlaechenVolumenDialog& d) {
        // The answer is queued before the command, because the question is asked and answered
        // inside CmLoeschen().
        Antworten({IDOK});
        d.CmLoeschen();
        EXPECT_EQ(Meldungen(), V{"Volumen l\xc3\xb6schen: Markiertes Volumen wird gel\xc3\xb6scht"});
        EXPECT_EQ(d.Liste->GetRowCount(), 0);
        EXPECT_EQ(d.Aktuell, nullptr);
        for (TWindow* w :
             std::initializer_list<TWindow*>{d.Kopieren, d.Loeschen, d.FormelZeigen, d.Sammlung, d.Berechnen})
            EXPECT_FALSE(w->IsWindowEnabled());
        EXPECT_EQ(d.Summe->GetCaption(), "0.000");
        d.CmNeu();
        // The numbering of default names starts again at 1, since no other entry is left.
        EXPECT_EQ(Spalte(d, 1), V{"Volumen 1"});
        for (TWindow* w :
             std::initializer_list<TWindow*>{d.Kopieren, d.Loeschen, d.FormelZeigen, d.Sammlung, d.Berechnen})
            EXPECT_TRUE(w->IsWindowEnabled());
        w_ok(d);
    });
    ASSERT_EQ(Liste.GetItemsInContainer(), 1u);
    EXPECT_EQ(Liste[0]->Position, 0);
}

// Deletes at the front, where the remaining entries have to move up: B and C start with the
// positions 1 and 2 and must end with 0 and 1.
TEST_F(TFormeldialog, DeletingTheFirstOfThreeClosesUpTheOrderNumbers)
{
    for (const char* n : {"A", "B", "C"}) Hinzu(Eintrag(n, 1));
    Ausfuehren(TFlaechenVolumenDialog::Volumen, 0, [&](TFlaechenVolumenDialog& d) {
        // One answer for each of the two deletions, used in this order: the first is refused and
        // must leave all three rows, the second is confirmed.
        Antworten({IDCANCEL, IDOK});
        d.CmLoeschen(); // declined
        EXPECT_EQ(Spalte(d, 1), (V{"A", "B", "C"}));
        d.CmLoeschen();
        EXPECT_EQ(Spalte(d, 1), (V{"B", "C"}));
        // The selection stays on row 0, where B now stands, and the current entry must move with
        // it; otherwise it would still point to the deleted A. The sum goes from 3 to 2.
        EXPECT_EQ(d.Liste->GetSelectedRow(), 0);
        EXPECT_STREQ(d.Aktuell->Name, "B");
        EXPECT_EQ(d.Summe->GetCaption(), "2.000");
        w_ok(d);
    });
    ASSERT_EQ(Liste.GetItemsInContainer(), 2u);
    EXPECT_EQ(Liste[0]->Position, 0);
    EXPECT_EQ(Liste[1]->Position, 1);
}

// The item number belongs to the dialog as a whole and the rows derive theirs from it: item 7 with
// two rows gives 7.1 and 7.2. With the item number 0 the column stays empty.
TEST_F(TFormeldialog, AnAreasItemNumberNumbersItsRows)
{
    // The literal is split after \xe4 because a hex escape takes in every hex digit that follows,
    // and the c of "che" is one. The other split texts here have the same reason.
    Hinzu(Eintrag("Fl\xe4"
                  "che 1",
                  2));
    Ausfuehren(TFlaechenVolumenDialog::Flaeche, 0, [&](TFlaechenVolumenDialog& d) {
        EXPECT_EQ(d.GetCaption(), "Fl\xe4"
                                  "chenberechnung: Haus");
        EXPECT_EQ(Spalte(d, 0), V{""});
        d.CmNeu();
        EXPECT_EQ(Spalte(d, 1), (V{"Fl\xe4"
                                   "che 1",
                                   "Fl\xe4"
                                   "che 2"}));
        d.Nummer->SetText("7");
        // The test calls the handler itself after setting the text, so the check does not depend
        // on a notification from the edit.
        d.EvNummerGeaendert();
        EXPECT_EQ(Spalte(d, 0), (V{"7.1", "7.2"}));
        w_ok(d);
    });
    EXPECT_EQ(Nummer, 7);
}

// "Formel >>" makes a plain value a formula of the same result; "Formel löschen" keeps the
// result as the plain value.
TEST_F(TFormeldialog, APlainValueBecomesAFormulaAndStaysWhenTheFormulaGoes)
{
    Hinzu(Eintrag("Halle", 12.5));
    Hinzu(Eintrag("Lager", 1234.5));
    Ausfuehren(TFlaechenVolumenDialog::Volumen, 0, [&](TFlaechenVolumenDialog& d) {
        EXPECT_FALSE(d.FormelteilOffen());
        d.CmFormelAnzeigen();
        EXPECT_TRUE(d.FormelteilOffen());
        // 12.5 is written into the formula with three decimals; evaluating "12.500" gives 12.5
        // again, so the value does not change.
        EXPECT_EQ(d.Formel->GetCaption(), "12.500");
        EXPECT_EQ(d.Aktuell->MitFormel, 1);
        EXPECT_DOUBLE_EQ(d.Aktuell->Wert, 12.5);
        Antworten({IDOK});
        d.CmFormelLoeschen();
        EXPECT_EQ(Meldungen(), V{"Formel l\xc3\xb6schen: Variablen-Definition und Formel werden gel\xc3\xb6scht!"});
        EXPECT_FALSE(d.FormelteilOffen());
        EXPECT_EQ(d.Aktuell->MitFormel, 0);
        EXPECT_DOUBLE_EQ(d.Aktuell->Wert, 12.5);
        EXPECT_EQ(d.Aktuell->Formel->GetItemsInContainer(), 0u);

        // With the program's thousands, a value's formula still reads as the number.
        SetSPRINTFCharacters('.', ',');
        // With these characters 1234.5 would normally be shown as "1.234,500". The formula must
        // hold "1234,500", without the thousands point, to be read as the same number.
        d.Liste->SelectRow(1);
        d.AuswahlGeaendert();
        d.CmFormelAnzeigen();
        EXPECT_EQ(d.Formel->GetCaption(), "1234,500");
        EXPECT_DOUBLE_EQ(d.Aktuell->Wert, 1234.5);
        // Back to the fixture's format before the dialog goes on, so that the rest of the test
        // runs with the decimal point again.
        SetSPRINTFCharacters(0, '.');
        // The formula is kept when the selection moves on.
        d.Liste->SelectRow(0);
        d.AuswahlGeaendert();
        w_ok(d);
    });
    // Checked in the list after the dialog has ended: leaving the row must have stored the edit's
    // text as exactly one formula line.
    ASSERT_EQ(Liste[1]->Formel->GetItemsInContainer(), 1u);
    EXPECT_STREQ((*Liste[1]->Formel)[0]->Text, "1234,500");
    EXPECT_DOUBLE_EQ(Liste[1]->Wert, 1234.5);
}

// Runs one cell after another through the in-place editor: column 0 takes the number, 1 the name
// and 2 the value. The limits are tried at their edges: 1000000 is refused, while -999999.99 is
// the lowest value taken and is shown as -999999.990.
TEST_F(TFormeldialog, CellsTakeNamesAndValuesInRangeAndEnterKeepsTheDialogOpen)
{
    Hinzu(Eintrag("Halle", 1));
    Ausfuehren(TFlaechenVolumenDialog::Volumen, 0, [&](TFlaechenVolumenDialog& d) {
        const struct
        {
            int Spalte;
            const char* Text;
            const char* Meldung; // nullptr: taken
            const char* Zelle;
        } faelle[] = {
            {2, "1000000",
             "Eingabe-Pr\xc3\xbc"
             "fung: Bitte geben Sie eine Zahl von -999999.99 bis 999999.99 ein.",
             nullptr},
            {2, "zwei",
             "Eingabe-Pr\xc3\xbc"
             "fung: Bitte geben Sie eine Zahl von -999999.99 bis 999999.99 ein.",
             nullptr},
            {2, "-999999.99", nullptr, "-999999.990"},
            {2, "42,5", nullptr, "42.500"},
            {1, "",
             "Eingabe-Pr\xc3\xbc"
             "fung: Geben Sie einen Namen ein!",
             nullptr},
            {1, "Volumenerh\xf6hung Dachgauben",
             "Eingabe-Pr\xc3\xbc"
             "fung: Dieser Name kann nciht verwendet werden, da er f\xc3\xbcr Kalorium "
             "reserviert ist (Vereinfachungen beim geometrischen Aufma\xc3\x9f)",
             nullptr},
            {1, "Anbau", nullptr, "Anbau"},
            {0, "12", nullptr, "12"},
        };
        // A refused input leaves the editor open with its text, so it has to be cancelled before
        // the next row opens a cell. An accepted one closes the editor and changes the list, so
        // the values add up over the rows: 42.5 overwrites -999999.99.
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.Text);
            d.ZelleOeffnen(0, f.Spalte);
            ASSERT_NE(d.Zelleneditor(), nullptr);
            d.Zelleneditor()->SetText(f.Text);
            EXPECT_EQ(d.BearbeitungBeenden(), f.Meldung == nullptr);
            EXPECT_EQ(Meldungen(), f.Meldung ? V{f.Meldung} : V{});
            if (f.Meldung) {
                EXPECT_NE(d.Zelleneditor(), nullptr); // stays open
                d.BearbeitungAbbrechen();
            } else {
                EXPECT_EQ(d.Zelleneditor(), nullptr);
                EXPECT_EQ(d.Liste->GetCellText(0, f.Spalte), f.Zelle);
            }
        }
        EXPECT_DOUBLE_EQ(d.Aktuell->Wert, 42.5);
        EXPECT_EQ(d.Summe->GetCaption(), "42.500");
        // Enter in the cell takes it; the dialog stays.
        d.ZelleOeffnen(0, 1);
        // Text and key go to the Qt widget directly, unlike the calls above, so this also tests
        // the way from a real key press to the end of the editing.
        auto* feld = qobject_cast<QLineEdit*>(d.Zelleneditor()->GetWidget());
        ASSERT_NE(feld, nullptr);
        feld->setText("Halle 2");
        QTest::keyClick(feld, Qt::Key_Return);
        EXPECT_EQ(d.Zelleneditor(), nullptr);
        EXPECT_TRUE(d.IsWindow());
        EXPECT_EQ(d.Liste->GetCellText(0, 1), "Halle 2");
        w_ok(d);
    });
    // The last accepted input of each column must have reached the entry itself: the name typed
    // with Enter, the number 12 and the value 42.5.
    EXPECT_STREQ(Liste[0]->Name, "Halle 2");
    EXPECT_EQ(Liste[0]->Nummer, 12);
    EXPECT_DOUBLE_EQ(Liste[0]->Wert, 42.5);
}

// Two entries with reserved names, the second with a number after the name, which must not lift
// the reservation. The same list is then opened as areas, where the names mean nothing special.
TEST_F(TFormeldialog, TheReservedVolumeEntriesAreRefused)
{
    Hinzu(Eintrag("Volumenerh\xf6hung Dachgauben", 18));
    Hinzu(Eintrag("Volumenerh\xf6hung Kellerabg\xe4nge 2", 4));
    const std::string meldung =
        "Eingabepr\xc3\xbc"
        "fung: Dieser Datensatz kann hier nicht bearbeitet werden. Die Volumenerh\xc3\xb6hungen "
        "wurden auf Grund von Vereinfachungen beim geometrischen Aufma\xc3\x9f eingef\xc3\xbcgt. "
        "\xc3\x84ndern Sie ggfs. direkt die Einstellungen im Men\xc3\xbc \"EnergieeinsparVO\" "
        "unter \"Vereinfachungen beim geometrischen Aufma\xc3\x9f\".";
    Ausfuehren(TFlaechenVolumenDialog::Volumen, 0, [&](TFlaechenVolumenDialog& d) {
        for (int zeile : {0, 1}) {
            d.Liste->SelectRow(zeile);
            d.AuswahlGeaendert();
            EXPECT_TRUE(d.Reserviert);
            d.CmKopieren();
            d.CmLoeschen();
            d.CmFormelAnzeigen();
            d.ZelleOeffnen(zeile, 1);
            d.ZelleOeffnen(zeile, 2);
            // Parentheses, not braces: five copies of the text, one for each of the five refused
            // commands above.
            EXPECT_EQ(Meldungen(), V(5, meldung));
            EXPECT_EQ(d.Zelleneditor(), nullptr);
        }
        EXPECT_EQ(d.Liste->GetRowCount(), 2);
        EXPECT_EQ(d.Aktuell->MitFormel, 0);
        w_ok(d);
    });
    // An area of that name is no reserved entry.
    Ausfuehren(TFlaechenVolumenDialog::Flaeche, 0, [&](TFlaechenVolumenDialog& d) {
        d.CmKopieren();
        // Two entries and the copy make three rows, so the command really ran.
        EXPECT_EQ(d.Liste->GetRowCount(), 3);
        EXPECT_TRUE(Meldungen().empty());
        d.CloseWindow(IDCANCEL);
    });
}

// The formula collection from the dialog: a formula stored at once, whatever the dialog's
// end, and a chosen one taken with its unit.
TEST_F(TFormeldialog, StoringInAndTakingFromTheCollection)
{
    Hinzu(Eintrag("Halle", 0, "a=2", "a*3"));
    const int ergebnis = Ausfuehren(TFlaechenVolumenDialog::Volumen, 0, [&](TFlaechenVolumenDialog& d) {
        EXPECT_EQ(d.Grad->GetCheck(), BF_CHECKED);
        // Two input dialogs are queued because the empty name of the first is refused and the name
        // is asked for again; the second supplies it.
        Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDOK); }); // no name
        Dialoge->Dialog([](TWindow& w) {
            dynamic_cast<TInputDialog&>(w).GetEdit()->SetText("Dreifach");
            w.SendMessage(WM_COMMAND, IDOK);
        });
        d.CmFormelSpeichern();
        EXPECT_EQ(Meldungen(),
                  (V{"Eingabe-Pr\xc3\xbc"
                     "fung: Geben Sie einen Formelnamen ein!",
                     "Funktion speichern: Variablen und Formeln wurden in die Formelsammlung aufgenommen!"}));

        // "Kreissegment" from the collection after a formula in degrees: radians, as its
        // formula converts the degrees itself.
        Dialoge->Dialog([](TWindow& w) {
            auto& s = dynamic_cast<TVolumenFunktionenDialog&>(w);
            // The groups are opened before rows are selected by number. Row 33 is the first own
            // formula; row 12 is the last one before the second group's heading in row 13.
            s.CmAlleAufklappen();
            s.Liste->SelectRow(TVolumenFunktionenDialog::ErsteEigene); // "Dreifach", in degrees
            s.AuswahlGeaendert();
            EXPECT_EQ(s.Auswahl.Winkeleinheit, '1');
            s.Liste->SelectRow(12);
            s.AuswahlGeaendert();
            s.CmFormelVerwenden();
        });
        // Answers the question whether the present variables and formula may be overwritten, which
        // comes after the collection has closed with its formula.
        Antworten({IDOK});
        d.CmFormelsammlung();
        EXPECT_EQ(Meldungen(), V{"Funktion einf\xc3\xbc"
                                 "gen: Variablen-Liste und Formel werden \xc3\xbc"
                                 "berschrieben!"});
        EXPECT_EQ(d.Radiant->GetCheck(), BF_CHECKED);
        EXPECT_EQ(d.Formel->GetCaption(), "a^2 * (pi * b/180 - sin(pi * b/180))/2");
        // rfind() with the start 0 tests only the beginning of the text, so the rest of the
        // variable list is left open.
        EXPECT_EQ(d.Variablen->GetCaption().rfind("# Kreissegment\r\na = 0", 0), 0u);
        d.Variablen->SetText("a = 1\r\nb = 180\r\n");
        // With a = 1 and b = 180 the formula gives (pi - sin(pi))/2 = 1.571. Were the unit still
        // degrees, sin(pi) would be about 0.055 and the result 1.543, so the number proves the
        // unit as well as the formula.
        d.CmBerechnen();
        EXPECT_EQ(d.Ergebnis->GetCaption(), "1.571");
        d.CloseWindow(IDCANCEL);
    });
    EXPECT_EQ(ergebnis, IDCANCEL);
    // A new collection object reads the file itself, which shows that the formula was written
    // although the dialog was cancelled. Each stored line ends with CR LF, also where the edit's
    // text had none.
    TFormelSammlung sammlung(Bibliothek().c_str());
    ASSERT_EQ(sammlung.Oeffnen(), TFormelSammlung::Gelesen);
    ASSERT_EQ(sammlung.Liste().GetItemsInContainer(), 1u);
    EXPECT_EQ(sammlung.Liste()[0]->Name, "Dreifach");
    EXPECT_EQ(sammlung.Liste()[0]->Formel, "a*3\r\n");
    EXPECT_EQ(sammlung.Liste()[0]->Variablen, "a=2\r\n");
    EXPECT_EQ(sammlung.Liste()[0]->Winkeleinheit, '1');
}

// Each text whole in its control, each control whole inside the dialog (the screen check).
std::string Befunde(TFlaechenVolumenDialog& d, const std::string& name)
{
    // Empty when there is nothing to report. Otherwise each finding stands on its own line, so a
    // failed comparison with "" prints them all at once.
    std::string befunde;
    for (const std::string& b : bildschirm::Pruefen(*d.GetWidget(), name)) befunde += "\n  " + b;
    return befunde;
}

// The dialog in its three shapes (formula section open, closed, a window's area with its
// perimeters), rendered and measured.
TEST_F(TFormeldialog, TheDialogWithItsFormulaSectionOpenRenders)
{
    Hinzu(Eintrag("Erdgeschoss", 0, "a = 12,5   # L\xe4nge\r\nb = 10  # Breite", "a * b * 2,75"));
    Hinzu(Eintrag("Dachgeschoss", 180.2));
    Liste[0]->Nummer = 1;
    Ausfuehren(TFlaechenVolumenDialog::Volumen, 0, [&](TFlaechenVolumenDialog& d) {
        d.CmBerechnen();
        // 12.5 * 10 * 2.75 = 343.75; the comments after # in the variable lines must not disturb
        // the evaluation.
        EXPECT_EQ(d.Liste->GetCellText(0, 2), "343.750");
        EXPECT_TRUE(RenderToPng(d, Bild("envelo_formeleditor.png")));
        EXPECT_EQ(Befunde(d, "Volumen mit Formel"), "");
        d.Liste->SelectRow(1);
        d.AuswahlGeaendert();
        // The second entry has no formula, so selecting it must close the section by itself.
        EXPECT_FALSE(d.FormelteilOffen());
        EXPECT_TRUE(RenderToPng(d, Bild("envelo_formeleditor_zu.png")));
        EXPECT_EQ(Befunde(d, "Volumen"), "");
        // No field of the closed section takes the focus out of sight.
        EXPECT_FALSE(d.Formel->IsWindowVisible());
        EXPECT_FALSE(d.Berechnen->IsWindowVisible());
        w_ok(d);
    });
    // A window's area with its perimeters.
    Ausfuehren(
        TFlaechenVolumenDialog::Flaeche, 3,
        [&](TFlaechenVolumenDialog& d) {
            EXPECT_TRUE(d.LgFeld->IsWindowVisible());
            // The first perimeter passed by Ausfuehren(), 12.5, is shown with two decimals, not
            // with three like the values in the list.
            EXPECT_EQ(d.LgFeld->GetCaption(), "12.50");
            d.LpFeld->SetText("4.25");
            d.Liste->SelectRow(1); // without a formula: the section closes
            d.AuswahlGeaendert();
            EXPECT_FALSE(d.FormelteilOffen());
            EXPECT_TRUE(RenderToPng(d, Bild("envelo_formeleditor_fenster.png")));
            EXPECT_EQ(Befunde(d, "Fl\u00e4che"), "");
            // Below the lowest field as far as the dialog's left margin.
            const QRect lp = d.LpFeld->GetWidget()->geometry();
            // QRect::bottom() is the last row inside the rectangle, hence the + 1: a field at y =
            // 10 with height 20 has bottom() 29 and ends at 30.
            EXPECT_GE(d.GetWidget()->height() - (lp.bottom() + 1), d.Liste->GetWidget()->x());
            w_ok(d);
        },
        true);
}

} // namespace

namespace {

// The popup entries follow the selected row and whether its entry has a formula.
TEST_F(TFormeldialog, ThePopupMenuFollowsTheRowAndItsFormula)
{
    Hinzu(Eintrag("Halle", 3));
    Hinzu(Eintrag("Lager", 6, "", "6"));
    // Opens the popup menu and returns one digit for each entry in menu order, 1 for enabled and 0
    // for disabled. Items without an id are left out, so the digits stand for commands only.
    const auto zustaende = [this](TFlaechenVolumenDialog& d) {
        Dialoge->PopupMenu(0);
        d.EvKontextmenue();
        std::string s;
        for (const TShownMenuItem& i : Dialoge->Popups().back().Items)
            if (i.Id) s += i.Enabled ? '1' : '0';
        return s; // Neu, Kopieren, Loeschen, Formel, Formel loeschen
    };
    Ausfuehren(TFlaechenVolumenDialog::Volumen, 0, [&](TFlaechenVolumenDialog& d) {
        // Creating a formula and deleting one exclude each other: a plain value gives "11110", an
        // entry with a formula "11101".
        EXPECT_EQ(zustaende(d), "11110");
        d.Liste->SelectRow(1);
        d.AuswahlGeaendert();
        EXPECT_EQ(zustaende(d), "11101");
        Antworten({IDOK, IDOK});
        // The first call deletes the selected second entry and the next one the entry that is
        // left. With the list empty only the command for a new entry may stay enabled: "10000".
        d.CmLoeschen();
        d.CmLoeschen();
        EXPECT_EQ(zustaende(d), "10000");
        d.CloseWindow(IDCANCEL);
    });
}

// Hilfe opens the help at each dialog's context.
TEST_F(TFormeldialog, EachDialogsHelpHasItsContext)
{
    std::vector<unsigned long> kontexte;
    // The handler in use is kept, because the replacement refers to a local vector and must not
    // stay set after this test.
    TProjektHilfe vorher = SetProjektHilfe([&](HWND, unsigned long k) { kontexte.push_back(k); });
    for (int art : {TFlaechenVolumenDialog::Volumen, TFlaechenVolumenDialog::Flaeche})
        Ausfuehren(art, 0, [](TFlaechenVolumenDialog& d) {
            d.SendMessage(WM_COMMAND, IDHELP);
            d.CloseWindow(IDCANCEL);
        });
    Dialoge->Dialog([](TWindow& d) {
        d.SendMessage(WM_COMMAND, IDHELP);
        d.CloseWindow(IDCANCEL);
    });
    // The dialog is a temporary that ends with this statement, and the collection file's lock ends
    // with it.
    TVolumenFunktionenDialog(&D(), IDD_FORMELSAMMLUNG, TFlaechenVolumenDialog::Volumen, Bibliothek()).Execute();
    SetProjektHilfe(std::move(vorher));
    // The contexts stand in the order of the calls: volume, area, formula collection. Exactly
    // three also means that no dialog asked for help twice.
    EXPECT_EQ(kontexte, (std::vector<unsigned long>{1129, 1152, 1130}));
}

} // namespace
