// The material chooser hands its selection to the one open component window (a recording
// window here, in place of the component editor) and warns about unusable values.

#include "BibliothekTestHilfen.h"

#include "bibliothek/TBaustoffWahlDialog.h"
#include "programm/BibliothekIds.h"
#include "programm/TSchichtenEmpfaenger.h"

#include "owl/Controls.h"
#include "win/Profile.h"

#include <memory>

namespace {

using V = std::vector<std::string>;

// Stands in for a component window and logs each call as text in the order it came, for instance
// "einfuegen A,B" and then "vorne". Comparing the whole log therefore checks the materials, their
// order and that the window comes to the front after the layers.
struct TBauteilFake : TSchichtenEmpfaenger {
    void SchichtenEinfuegen(const std::vector<TBaustoff*>& b) override { Aufrufe.push_back("einfuegen " + Namen(b)); }
    void SchichtErsetzen(const std::vector<TBaustoff*>& b) override { Aufrufe.push_back("ersetzen " + Namen(b)); }
    void NachVorne() override { Aufrufe.push_back("vorne"); }
    // The comma is put before a name only when n already holds something: A and B go from "" to
    // "A" to "A,B". An empty vector gives an empty string.
    static std::string Namen(const std::vector<TBaustoff*>& b)
    {
        std::string n;
        for (const TBaustoff* s : b) n += (n.empty() ? "" : ",") + std::string(s->Name);
        return n;
    }
    std::vector<std::string> Aufrufe;
};

// Fixture that lets each test decide which component windows count as open, by filling Fenster.
// The dialog works on the base fixture's Liste, so rows can be selected and read directly.
class TWahl : public TBibliothekTest {
protected:
    void SetUp() override
    {
        TBibliothekTest::SetUp();
        // The search returns the current content of Fenster at each call, so a test may change the
        // open windows while the dialog stays open.
        SetBauteilfensterSuche([this] { return Fenster; });
    }
    void TearDown() override
    {
        // The search captured this, so it is replaced by an empty one before the fixture object
        // goes away.
        SetBauteilfensterSuche({});
        TBibliothekTest::TearDown();
    }
    std::unique_ptr<TBaustoffWahlDialog> Oeffnen()
    {
        const TBaustoffSchluessel leer;
        auto d = std::make_unique<TBaustoffWahlDialog>(nullptr, IDD_BAUSTOFFWAHL, Zustand, &leer);
        d->BaumSetzen(&Liste);
        EXPECT_TRUE(d->Create());
        return d;
    }
    // Works by row index; the empty row follows the last material, so its index equals the number
    // of materials shown. The dialog is told at once, unlike in a selection made on Liste alone.
    void Waehlen(TBaustoffWahlDialog& d, std::vector<int> zeilen)
    {
        Liste.ClearSelection();
        for (int r : zeilen) Liste.SetRowSelected(r, true);
        d.AuswahlAktualisieren();
    }
    // Holds plain pointers to the two fakes below and owns nothing.
    std::vector<TSchichtenEmpfaenger*> Fenster;
    TBauteilFake Bauteil, Zweites;
};

TEST_F(TWahl, ShowsAllLibrariesAndCountsOnlyTheShownOne)
{
    // Four materials whose keys differ only in the first number, the library. With the empty row
    // that makes five rows.
    Aufnehmen({{0, 5, 20, 0, "DIN"}, {1, 5, 20, 0, "Hersteller"}, {2, 5, 20, 0, "Anwender"}, {3, 5, 20, 0, "Alt"}});
    auto d = Oeffnen();
    EXPECT_EQ(Liste.GetRowCount(), 5);
    // Button 0 stands for all libraries, so button 3 belongs to library 2, whose material is
    // "Anwender".
    for (int i = 0; i < 5; ++i) d->Datenbank[i]->SetCheck(i == 3 ? BF_CHECKED : BF_UNCHECKED);
    d->CmDatenbankWaehlen();
    EXPECT_EQ(Liste.GetRowCount(), 2);
    EXPECT_EQ(Liste.GetCellText(0, 0), "Anwender");
    // The count follows the shown library: one material, although four are loaded.
    EXPECT_EQ(d->Untergruppen->GetString(0), "Alle (1)");
    // Take-over buttons stay enabled whatever is shown.
    EXPECT_TRUE(d->ChildWithId(IDC_BS_EINFUEGEN)->IsWindowEnabled());
    EXPECT_TRUE(d->ChildWithId(IDC_BS_ERSETZEN)->IsWindowEnabled());
    d->Destroy();
}

TEST_F(TWahl, TakeOverGoesToTheOneOpenComponentWindow)
{
    Aufnehmen({{0, 5, 20, 0, "A"}, {0, 5, 20, 1, "B"}, {0, 5, 20, 2, "C"}, {0, 5, 20, 3, "D"}, {0, 5, 20, 4, "E"}});
    // Gives all materials a usable mu, so the value check adds no boxes to those the cases expect.
    for (TBaustoff* b : Bibliothek().Liste) b->MuMin = b->MuMax = 1;
    auto d = Oeffnen();
    // One row per case: selected rows, number of open windows, command, answers to questions, and
    // the expected boxes and calls. Materials take rows 0 to 4, so row 5 is the empty one. It is
    // refused alone but ignored beside a material. Four materials go through unasked, five raise
    // the question, and IDNO leaves the window untouched.
    const struct {
        const char* fall;
        std::vector<int> zeilen;
        int fenster;
        bool ersetzen;
        std::vector<int> antworten;
        V boxen;   // text beginnings
        V aufrufe; // at the first window
    } faelle[] = {
        {"empty row", {5}, 1, false, {}, {"Kein Baustoff ausgew\u00e4hlt!"}, {}},
        {"no window, insert", {0}, 0, false, {}, {"Schicht einf\u00fcgen nicht m\u00f6glich"}, {}},
        {"no window, replace", {0}, 0, true, {}, {"Schicht ersetzen nicht m\u00f6glich"}, {}},
        {"two windows", {0}, 2, true, {}, {"Schicht ersetzen/einf\u00fcgen nicht m\u00f6glich, da Sie 2 Bauteile"}, {}},
        {"four", {0, 1, 2, 3}, 1, false, {}, {}, {"einfuegen A,B,C,D", "vorne"}},
        {"material with the empty row", {4, 5}, 1, true, {}, {}, {"ersetzen E", "vorne"}},
        {"five, no", {0, 1, 2, 3, 4}, 1, false, {IDNO}, {"Sie haben 5 Baustoffe ausgew\u00e4hlt. Fortfahren?"}, {}},
        {"five, yes", {0, 1, 2, 3, 4}, 1, false, {IDYES}, {"Sie haben 5 Baustoffe"}, {"einfuegen A,B,C,D,E", "vorne"}},
    };
    for (const auto& f : faelle) {
        // Dialog and fakes are shared by all cases, so the logs start empty each time; otherwise a
        // case would also count the boxes and calls of the one before.
        Boxen.clear();
        Bauteil.Aufrufe.clear();
        Fenster.clear();
        if (f.fenster >= 1) Fenster.push_back(&Bauteil);
        if (f.fenster >= 2) Fenster.push_back(&Zweites);
        // Answers are queued before the command, because the question appears while it runs.
        for (int a : f.antworten) Antworten({a});
        Waehlen(*d, f.zeilen);
        if (f.ersetzen) d->CmErsetzen();
        else d->CmEinfuegen();
        // Has to stop the test on a mismatch, since the loop below indexes Boxen by the expected
        // count.
        ASSERT_EQ(Boxen.size(), f.boxen.size()) << f.fall;
        for (size_t i = 0; i < f.boxen.size(); ++i) {
            // Only the beginning is compared, cut to the length of the expected text, so the rest
            // of a message may vary.
            EXPECT_EQ(Boxen[i].Text.substr(0, f.boxen[i].size()), f.boxen[i]) << f.fall;
            EXPECT_EQ(Boxen[i].Titel, f.ersetzen ? "Schicht ersetzen" : "Schicht einf\u00fcgen") << f.fall;
        }
        EXPECT_EQ(Bauteil.Aufrufe, f.aufrufe) << f.fall;
    }
    d->Destroy();
}

TEST_F(TWahl, UnusableValuesAreWarnedOnceEachAfterTheTakeOver)
{
    // After the name come mu as minimum and maximum, then lambda. The last material is of the
    // system kind and has zero in all three.
    Aufnehmen({{0, 5, 20, 0, "Lambda 0 a", 1, 1, 0},
               {0, 5, 20, 1, "Lambda 0 b", 1, 1, 0},
               {0, 5, 20, 2, "Lambda unbekannt", 1, 1, 0},
               {0, 5, 20, 3, "Mu 0 mit s_d", 0, 0},
               {0, 9, 46, 0, "Luftschicht", 0, 0, 0}});
    // These two flags are what excuses the zeros: lambda counts as unknown, and s_d is given in
    // place of mu.
    Bibliothek().Liste[2]->LambdaUnbekannt = 1;
    Bibliothek().Liste[3]->SdVorgabe = 1;
    Fenster = {&Bauteil};
    auto d = Oeffnen();
    // Two materials with lambda 0 share a single box in the first case; the second case mixes
    // three zeros that must raise none.
    const struct {
        std::vector<int> zeilen;
        V boxen;
    } faelle[] = {
        {{0, 1}, {"Sie haben einen Baustoff mit lambda-Wert = 0"}},
        {{2, 3, 4}, {}}, // lambda unknown, s_d given, a system material
    };
    for (const auto& f : faelle) {
        Boxen.clear();
        Waehlen(*d, f.zeilen);
        d->CmEinfuegen();
        ASSERT_EQ(Boxen.size(), f.boxen.size());
        for (size_t i = 0; i < f.boxen.size(); ++i) {
            EXPECT_EQ(Boxen[i].Text.substr(0, f.boxen[i].size()), f.boxen[i]);
            EXPECT_EQ(Boxen[i].Titel, "Eingabe-Pr\u00fcfung");
        }
    }
    // The layers were taken over before the warning.
    EXPECT_EQ(Bauteil.Aufrufe.front(), "einfuegen Lambda 0 a,Lambda 0 b");
    d->Destroy();
}

TEST_F(TWahl, ClosingStoresWidthsRectangleAndSortOrder)
{
    auto d = Oeffnen();
    // Sets the order buttons by hand, so that closing has a sort order to store other than the
    // default 0 read back below.
    d->Standard->Uncheck();
    d->Alphabet->Check();
    // Builds the expected entry from the live widths before closing: ten numbers with commas
    // between them.
    std::string breiten;
    for (int i = 0; i < 10; ++i) breiten += (i ? "," : "") + std::to_string(d->Baum()->GetColumnWidth(i));
    // CanClose is the step that writes the settings; the dialog still exists afterwards and needs
    // Destroy.
    ASSERT_TRUE(d->CanClose());
    // Ten widths of three digits and nine commas make 39 characters, so 80 leaves room; a longer
    // entry would be cut off by the read.
    char text[80];
    const char* ini = Zustand.IniDateiPfad.c_str();
    GetPrivateProfileString("Einstellungen", "BaustoffWahlWindowSp", "", text, sizeof text, ini);
    EXPECT_EQ(std::string(text), breiten);
    EXPECT_EQ(breiten.substr(0, 8), "125,125,");
    GetPrivateProfileString("Einstellungen", "BaustoffWahlWindow", "", text, sizeof text, ini);
    // The rectangle is only checked for being there: the default is empty, so any text was stored.
    EXPECT_NE(std::string(text), "");
    EXPECT_EQ(GetPrivateProfileInt("Einstellungen", "BaustoffSortierung", 0, ini), 1u);
    d->Destroy();
}

} // namespace
