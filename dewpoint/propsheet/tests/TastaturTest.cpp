// Keyboard and focus of a sheet, typed offscreen: Tab across the sheet's controls, the tab
// control and the page; Ctrl+PgUp/PgDn; arrows on the tab control; Alt with mnemonics; Esc
// in an edit field.

#include "SheetTestApp.h"

#include "owl/TModalHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

class TastaturTest : public ::testing::Test
{
protected:
    void SetUp() override { SheetTestApp(); }
    void TearDown() override
    {
        if (S && S->IsWindow()) S->Destroy(IDCANCEL);
        S.reset();
        ProcessPendingEvents();
    }

    // The climate page, the temperature page, a page without tab stops and one ending in a combo box.
    TProtokollSheet& Oeffnen(Tab::Style style = 0)
    {
        S = std::make_unique<TProtokollSheet>(P, style);
        S->Add("&Klimabedingungen", Klima = new TKlimaSeite(0, P, Daten));
        S->Add("&Temperaturverlauf", Temperatur = new TProtokollSeite(IddTemperatur, 1, P));
        S->Add("&Diffusionsnachweis", Hinweis = new TProtokollSeite(IddHinweis, 2, P));
        S->Add("&Name", Kombi = new TProtokollSeite(IddKombi, 3, P));
        EXPECT_TRUE(S->Create());
        Aktivieren(*S);
        P.clear();
        return *S;
    }

    TWindow* Knopf(int id) { return S->ChildWithId(id); }

    TProtokoll P;
    TKlimaDaten Daten{"20", "-10", 0, "Randbedingungen"};
    std::unique_ptr<TProtokollSheet> S;
    TProtokollSeite *Klima = nullptr, *Temperatur = nullptr, *Hinweis = nullptr, *Kombi = nullptr;
};

TEST_F(TastaturTest, TabRunsFromTheTabControlThroughThePageToTheSheetsButtonsAndBack)
{
    auto& s = Oeffnen();
    ASSERT_EQ(Fokus(), s.TabWnd);
    Taste(Qt::Key_Tab);
    ASSERT_EQ(Fokus(), Klima->ChildWithId(105));
    // Entering the page selects the edit's text.
    EXPECT_EQ(static_cast<QLineEdit*>(Fokus()->GetWidget())->selectedText(), "20");
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), Klima->ChildWithId(106));
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), Klima->ChildWithId(112));
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), Klima->ChildWithId(130));
    // The last control of the page: on to the control after the tab control.
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), Knopf(IDOK));
    EXPECT_EQ(static_cast<QPlainTextEdit*>(Klima->ChildWithId(130)->GetWidget())->toPlainText(), "Randbedingungen");
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), Knopf(IDCANCEL));
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), Knopf(IDHELP));
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), s.TabWnd);
    // Backwards: from the tab control the sheet's order, from OK into the page's last control.
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Fokus(), Knopf(IDHELP));
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(Fokus(), Knopf(IDOK));
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Fokus(), Klima->ChildWithId(130));
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(Fokus(), Klima->ChildWithId(105));
    // Shift+Tab on the page's first control: the tab control.
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Fokus(), s.TabWnd);
}

TEST_F(TastaturTest, APageWithoutTabStopsLeavesTheSheetsOwnOrder)
{
    auto& s = Oeffnen();
    ASSERT_EQ(s.SelectTab(2), 1);
    ProcessPendingEvents();
    ASSERT_EQ(Fokus(), s.TabWnd);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), Knopf(IDOK));
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Fokus(), s.TabWnd);
    Taste(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Fokus(), Knopf(IDHELP));
}

TEST_F(TastaturTest, TheEditFieldOfAComboBoxOnTheLastPlaceLeavesThePage)
{
    auto& s = Oeffnen();
    ASSERT_EQ(s.SelectTab(3), 1);
    ProcessPendingEvents();
    auto* combo = static_cast<QComboBox*>(Kombi->ChildWithId(302)->GetWidget());
    ASSERT_TRUE(combo->lineEdit());
    combo->setFocus();
    ProcessPendingEvents();
    // Qt's combo box keeps the focus for its edit field, whose keys it hands on.
    ASSERT_TRUE(QApplication::focusWidget() == combo || QApplication::focusWidget() == combo->lineEdit());
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), Knopf(IDOK));
}

TEST_F(TastaturTest, CtrlPageDownAndUpChangeTheTabFromAnywhereInTheSheet)
{
    auto& s = Oeffnen();
    Klima->ChildWithId(106)->SetFocus();
    ProcessPendingEvents();
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(s.TabWnd->GetSelected(), 1);
    // Disabled tabs are skipped; from the last tab on to the first.
    s.TabWnd->EnableTab(2, 0);
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(s.TabWnd->GetSelected(), 3);
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(s.TabWnd->GetSelected(), 0);
    Taste(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(s.TabWnd->GetSelected(), 3);
    // A page that refuses to be left keeps its tab.
    Kombi->Verlassen = 0;
    Taste(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(s.TabWnd->GetSelected(), 3);
    Kombi->Verlassen = 1;
    // PgUp held while PgDn comes: the next tab.
    QWidget* f = QApplication::focusWidget();
    ASSERT_TRUE(f);
    QTest::keyPress(f, Qt::Key_PageUp, Qt::ControlModifier);
    ProcessPendingEvents();
    EXPECT_EQ(s.TabWnd->GetSelected(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    ProcessPendingEvents();
    EXPECT_EQ(s.TabWnd->GetSelected(), 3);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
}

TEST_F(TastaturTest, ArrowsOnTheTabControlChangeTheTabButNotWithCtrl)
{
    auto& s = Oeffnen();
    ASSERT_EQ(Fokus(), s.TabWnd);
    Taste(Qt::Key_Right);
    EXPECT_EQ(s.TabWnd->GetSelected(), 1);
    EXPECT_EQ(Fokus(), s.TabWnd); // the focus stays on the tabs
    Taste(Qt::Key_Down);
    EXPECT_EQ(s.TabWnd->GetSelected(), 2);
    Taste(Qt::Key_Left);
    Taste(Qt::Key_Up);
    EXPECT_EQ(s.TabWnd->GetSelected(), 0);
    Taste(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(s.TabWnd->GetSelected(), 0);
    // The refusing page keeps its tab against the arrows too.
    Klima->Verlassen = 0;
    Taste(Qt::Key_Right);
    EXPECT_EQ(s.TabWnd->GetSelected(), 0);
}

TEST_F(TastaturTest, AltWithAMnemonicSelectsATabUnlessTheFocusedDialogHasIt)
{
    auto& s = Oeffnen();
    Klima->ChildWithId(106)->SetFocus();
    ProcessPendingEvents();
    // "&Tauperiode innen:" on the focused page wins over the tab "&Temperaturverlauf".
    Taste(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(s.TabWnd->GetSelected(), 0);
    EXPECT_EQ(Fokus(), Klima->ChildWithId(105));
    // No control of the page has D: the tab has.
    Taste(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(s.TabWnd->GetSelected(), 2);
    // From the tab control the tabs come first, then the page's controls.
    s.SelectTab(0);
    ProcessPendingEvents();
    ASSERT_EQ(Fokus(), s.TabWnd);
    Taste(Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(Klima->IsDlgButtonChecked(112), BF_CHECKED);
    s.TabWnd->SetFocus();
    ProcessPendingEvents();
    Taste(Qt::Key_K, Qt::AltModifier); // the tab "&Klimabedingungen", before the page's "&Kommentar:"
    EXPECT_EQ(Fokus(), s.TabWnd);
    // The sheet's own button, from the tab control.
    Taste(Qt::Key_H, Qt::AltModifier);
    EXPECT_THAT(P, ::testing::Contains("Help 0"));
    // A disabled tab is not selected by its mnemonic.
    s.TabWnd->EnableTab(3, 0);
    s.TabWnd->SetFocus();
    ProcessPendingEvents();
    Taste(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(s.TabWnd->GetSelected(), 0);
}

TEST_F(TastaturTest, AltOnTheTabControlClicksTheTabStopAfterAPageLabel)
{
    auto& s = Oeffnen();
    ASSERT_EQ(s.SelectTab(3), 1); // "&Art:" stands before the combo box
    ProcessPendingEvents();
    Taste(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(Fokus(), Kombi->ChildWithId(302));
}

TEST_F(TastaturTest, EscInAnEditFieldOfAPageCancelsTheSheet)
{
    auto& s = Oeffnen();
    auto* kommentar = static_cast<QPlainTextEdit*>(Klima->ChildWithId(130)->GetWidget());
    kommentar->setFocus();
    ProcessPendingEvents();
    Taste(Qt::Key_Escape);
    EXPECT_FALSE(s.IsWindow());
    EXPECT_STREQ(Daten.Kommentar, "Randbedingungen");
}

TEST_F(TastaturTest, EnterInAPageConfirmsTheSheetWithTheDataOfItsPages)
{
    auto& s = Oeffnen();
    Klima->ChildWithId(106)->SetFocus();
    ProcessPendingEvents();
    static_cast<QLineEdit*>(Klima->ChildWithId(106)->GetWidget())->setText("-12");
    Taste(Qt::Key_Return);
    EXPECT_FALSE(s.IsWindow());
    EXPECT_STREQ(Daten.TauAussen, "-12");
}

TEST_F(TastaturTest, TheTabControlPlacedAfterAButtonFollowsItInTheTabOrder)
{
    auto& s = Oeffnen();
    s.MoveTabsAfterControl(Knopf(IDCANCEL)->GetHandle(), 1);
    ProcessPendingEvents();
    EXPECT_EQ(Fokus(), Knopf(IDOK)); // the first tab stop now
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), Knopf(IDCANCEL));
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), s.TabWnd);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), Klima->ChildWithId(105));
}

TEST_F(TastaturTest, FocusOnFirstControlPutsANewPageFirstControlInFocus)
{
    auto& s = Oeffnen(Tab::FocusOnFirstControl);
    EXPECT_EQ(Fokus(), Klima->ChildWithId(105));
    s.SelectTab(1);
    ProcessPendingEvents();
    EXPECT_EQ(Fokus(), Temperatur->ChildWithId(205));
    // The selected tab again: the focus goes back to the page's first control.
    Temperatur->ChildWithId(211)->SetFocus();
    ProcessPendingEvents();
    s.SelectTab(1);
    ProcessPendingEvents();
    EXPECT_EQ(Fokus(), Temperatur->ChildWithId(205));
    // A page without controls: the tab control.
    s.SelectTab(2);
    ProcessPendingEvents();
    EXPECT_EQ(Fokus(), s.TabWnd);
}

TEST_F(TastaturTest, KeysActOnTheSheetThatHoldsTheFocus)
{
    auto& aussen = Oeffnen();
    TProtokoll q;
    TProtokollSheet innen(q, 0);
    innen.Add("Eins", new TProtokollSeite(IddText, 0, q));
    innen.Add("Zwei", new TProtokollSeite(IddText, 1, q));
    ASSERT_TRUE(innen.Create());
    Aktivieren(innen);
    innen.GetPageRef(0)->ChildWithId(401)->SetFocus();
    ProcessPendingEvents();
    Taste(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(innen.TabWnd->GetSelected(), 1);
    EXPECT_EQ(aussen.TabWnd->GetSelected(), 0);
    innen.Destroy(IDCANCEL);
}

TEST_F(TastaturTest, AWindowThatIsNeitherPageNorSheetIsLeftAlone)
{
    Oeffnen();
    TDialog schlicht(nullptr, IddSheet);
    ASSERT_TRUE(schlicht.Create());
    Aktivieren(schlicht);
    schlicht.ChildWithId(IDOK)->SetFocus();
    ProcessPendingEvents();
    Taste(Qt::Key_Tab);
    EXPECT_EQ(Fokus(), schlicht.ChildWithId(IDCANCEL)); // Qt's own order
    Taste(Qt::Key_Escape);
    EXPECT_FALSE(schlicht.IsWindow());
    EXPECT_TRUE(S->IsWindow());
}

} // namespace
