// The page protocol: set-up, the change of selection with its vetoes, OK with the closing
// check and the saving of the pages, Cancel, the styles that create pages on demand or
// share one page, and the state all sheets of the process share.

#include "SheetTestApp.h"

#include "owl/TModalHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using ::testing::ElementsAre;

// The log and the record are members of the fixture because pages keep references to them: sheets
// are locals of a test body and so are deleted before P and Daten go.
class ProtokollTest : public ::testing::Test
{
protected:
    // The application has to exist before the first widget, so it is made here and not left to a
    // test body.
    void SetUp() override { SheetTestApp(); }
    // Runs after the locals of the test body are gone, so that events still posted by a closed
    // sheet do not arrive in the next test.
    void TearDown() override { ProcessPendingEvents(); }

    // A sheet of three pages (the second with its own record) under the titles of envelo's climate sheet.
    std::unique_ptr<TProtokollSheet> Sheet(Tab::Style style = 0)
    {
        // The three pointers follow the newest sheet: a second call in one test redirects them to
        // the new pages. They own nothing, since the tab control owns the pages, and they dangle
        // once the sheet is deleted.
        auto s = std::make_unique<TProtokollSheet>(P, style);
        s->Add("&Diffusionsnachweis", Seite1 = new TProtokollSeite(IddTemperatur, 0, P));
        s->Add("&Klimabedingungen", Seite2 = new TKlimaSeite(1, P, Daten));
        s->Add("&Temperaturverlauf", Seite3 = new TProtokollSeite(IddHinweis, 2, P));
        return s;
    }

    TProtokoll P;
    // The values stand in the order in which TKlimaSeite creates its controls: edit 105 "20", edit
    // 106 "-10", check box 112 set, edit 130 the comment.
    TKlimaDaten Daten{"20", "-10", 1, "Randbedingungen"};
    TProtokollSeite *Seite1 = nullptr, *Seite2 = nullptr, *Seite3 = nullptr;
};

TEST_F(ProtokollTest, SetUpSelectsTheFirstSelectableTabWithoutAskingAndSharesHookAndBrush)
{
    // Compared as a difference, so the test does not depend on pages that exist elsewhere.
    const int vorher = TProtokollSeite::Lebend;
    {
        auto s = Sheet();
        s->GetPageRef(0); // nothing made before the window
        // A page knows its sheet and its tab number before Create() is called.
        EXPECT_EQ(Seite1->PropertyDialog, s.get());
        EXPECT_EQ(Seite3->TabIndex, 2);
        EXPECT_FALSE(TPropertyDialog::brushGray);
        ASSERT_TRUE(s->Create());
        // The focus check below needs an active window; showing the sheet would not be enough. The
        // activation itself adds nothing to the log.
        Aktivieren(*s);
        // The first selection asks no veto, so neither CanSelectTab nor CanLeave appears, and the
        // sheet is told before the page.
        EXPECT_THAT(P, ElementsAre("Selected 0", "Activated 0"));
        EXPECT_TRUE(Seite1->IsWindow() && Seite2->IsWindow() && Seite3->IsWindow());
        EXPECT_EQ(SichtbareSeite(*s), Seite1);
        EXPECT_TRUE(TPropertyDialog::brushGray);
        // The page shows the record it was given.
        EXPECT_EQ(Seite2->GetDlgItemText(105), "20");
        EXPECT_EQ(Seite2->IsDlgButtonChecked(112), BF_CHECKED);
        // The focus is the tab control's.
        EXPECT_EQ(QApplication::focusWidget(), s->TabWnd->GetWidget());
        // The tab control lies over the client area, ending 6 pixels above OK.
        const QRect ok = s->ChildWithId(IDOK)->GetWidget()->geometry();
        EXPECT_EQ(s->TabWnd->GetWidget()->geometry().bottom() + 1, ok.top() - 6);
        EXPECT_EQ(s->TabWnd->GetWidget()->geometry().left(), 8);
        s->Destroy(IDCANCEL);
        EXPECT_TRUE(TPropertyDialog::brushGray); // until the sheet is deleted
    }
    // The brush outlives the window and goes with the sheet object, which takes its pages along,
    // so the page count is back at its start.
    EXPECT_FALSE(TPropertyDialog::brushGray);
    EXPECT_EQ(TProtokollSeite::Lebend, vorher);
}

TEST_F(ProtokollTest, SetUpPassesOverDisabledTabsAndNotifiesNobodyWhenNoneIsSelectable)
{
    auto s = std::make_unique<TProtokollSheet>(P, 0);
    // The last argument of 0 adds the tab disabled; set-up therefore goes on to tab 1.
    s->Add("Eins", new TProtokollSeite(IddHinweis, 0, P), 0);
    s->Add("Zwei", new TProtokollSeite(IddHinweis, 1, P), 1);
    ASSERT_TRUE(s->Create());
    EXPECT_EQ(s->TabWnd->GetSelected(), 1);
    EXPECT_THAT(P, ElementsAre("Selected 1", "Activated 1"));
    s->Destroy(IDCANCEL);

    P.clear();
    auto t = std::make_unique<TProtokollSheet>(P, 0);
    t->Add("Eins", new TProtokollSeite(IddHinweis, 0, P), 0);
    ASSERT_TRUE(t->Create());
    t->ShowWindow(SW_SHOW);
    EXPECT_EQ(t->TabWnd->GetSelected(), 0);
    // Tab 0 counts as selected although it is disabled, yet neither the sheet nor the page hears
    // of it.
    EXPECT_TRUE(P.empty());
    EXPECT_EQ(SichtbareSeite(*t), t->GetPageRef(0)); // the first tab's page is shown all the same
    t->Destroy(IDCANCEL);
}

TEST_F(ProtokollTest, ChangingTheTabAsksBothVetoesAndThenNotifiesSheetAndPage)
{
    auto s = Sheet(Tab::SaveOnClosePage);
    ASSERT_TRUE(s->Create());
    s->ShowWindow(SW_SHOW);
    P.clear();

    // The sheet refuses: nothing changes.
    s->Waehlen = 0;
    EXPECT_EQ(s->SelectTab(1), 0);
    // The sheet is asked first, and its refusal ends the attempt before the page's CanLeavePage()
    // is reached.
    EXPECT_THAT(P, ElementsAre("CanSelectTab 1"));
    // The page refuses to be left.
    P.clear();
    s->Waehlen = 1;
    Seite1->Verlassen = 0;
    EXPECT_EQ(s->SelectTab(2), 0);
    EXPECT_THAT(P, ElementsAre("CanSelectTab 2", "CanLeave 0"));
    EXPECT_EQ(s->TabWnd->GetSelected(), 0);
    EXPECT_EQ(SichtbareSeite(*s), Seite1);

    // Accepted: the old page saves (SaveOnClosePage) and hides, the new one shows.
    P.clear();
    Seite1->Verlassen = 1;
    EXPECT_EQ(s->SelectNext(), 1);
    // Both vetoes come before the save, so a refused change writes nothing; the notifications come
    // last, when the new tab is already selected.
    EXPECT_THAT(P, ElementsAre("CanSelectTab 1", "CanLeave 0", "Save 0", "Selected 1", "Activated 1"));
    EXPECT_EQ(SichtbareSeite(*s), Seite2);

    // The tab already selected: no operation of a page or the sheet, the focus placed again.
    P.clear();
    EXPECT_EQ(s->SelectTab(1), 1);
    EXPECT_TRUE(P.empty());
    // -1 selects nothing; a page's -1 is its own tab.
    EXPECT_EQ(s->SelectTab(-1), 0);
    // The page replaces -1 by its TabIndex, here 2, whereas the sheet has no tab of its own to put
    // in its place and returns 0.
    EXPECT_EQ(Seite3->SelectTab(-1), 1);
    EXPECT_EQ(s->TabWnd->GetSelected(), 2);
    // Wrapping from the last tab to the first and back.
    P.clear();
    EXPECT_EQ(s->SelectNext(), 1);
    EXPECT_EQ(s->TabWnd->GetSelected(), 0);
    EXPECT_EQ(s->SelectPrevious(), 1);
    EXPECT_EQ(s->TabWnd->GetSelected(), 2);
    // A disabled tab is passed over by the walk, and selected when asked for directly.
    s->TabWnd->EnableTab(0, 0);
    // From tab 2 the walk wraps to 0, finds it disabled and ends at 1.
    EXPECT_EQ(s->SelectNext(), 1);
    EXPECT_EQ(s->TabWnd->GetSelected(), 1);
    EXPECT_EQ(s->SelectTab(0), 1);
    s->Destroy(IDCANCEL);
}

TEST_F(ProtokollTest, ASaveRefusedWhileLeavingDoesNotStopTheChange)
{
    auto s = Sheet(Tab::SaveOnClosePage);
    ASSERT_TRUE(s->Create());
    // SaveData() of the test page still calls the base class and only then returns this 0, so the
    // refusal lies in the result alone. While leaving, that result is ignored; on OK it keeps the
    // sheet open.
    Seite1->Speichern = 0;
    EXPECT_EQ(s->SelectTab(1), 1);
    EXPECT_EQ(s->TabWnd->GetSelected(), 1);
    s->Destroy(IDCANCEL);
}

TEST_F(ProtokollTest, CreateOnDemandMakesAPageWhenSelectedAndSavesAndDestroysItWhenLeft)
{
    auto s = Sheet(Tab::CreateOnDemand);
    ASSERT_TRUE(s->Create());
    EXPECT_TRUE(Seite1->IsWindow());
    EXPECT_FALSE(Seite2->IsWindow());
    EXPECT_FALSE(Seite3->IsWindow());
    ASSERT_EQ(s->SelectTab(1), 1);
    const HWND erstes = Seite2->GetHandle();
    EXPECT_TRUE(erstes);
    EXPECT_FALSE(Seite1->IsWindow());
    // Emptied after the window has taken its text from the record, so the "21" found later can
    // only come from the save on leaving.
    std::strcpy(Daten.TauInnen, "");
    Seite2->SetDlgItemText(105, "21");
    P.clear();
    ASSERT_EQ(s->SelectTab(0), 1);
    // "Save 1" appears without SaveOnClosePage: the window is about to be destroyed, and its
    // contents would be lost with it.
    EXPECT_THAT(P, ElementsAre("CanSelectTab 0", "CanLeave 1", "Save 1", "Selected 0", "Activated 0"));
    EXPECT_FALSE(Seite2->IsWindow());
    EXPECT_STREQ(Daten.TauInnen, "21");
    ASSERT_EQ(s->SelectTab(1), 1);
    EXPECT_TRUE(Seite2->IsWindow());
    EXPECT_NE(Seite2->GetHandle(), erstes); // a fresh window
    // The text survived the change of windows through the record, which filled the new edit
    // control.
    EXPECT_EQ(Seite2->GetDlgItemText(105), "21");
    // OK saves only what has a window; the third page never had one.
    P.clear();
    TModalHandler h;
    s->SendMessage(WM_COMMAND, IDOK);
    // The closing check goes to all three pages, with or without a window, while saving is limited
    // to the page that has one at this moment, page 1.
    EXPECT_THAT(P, ElementsAre("CanClose 0", "CanClose 1", "CanClose 2", "Save 1"));
}

TEST_F(ProtokollTest, CreateOnDemandAndKeepItMakesAPageOnceAndKeepsIt)
{
    auto s = Sheet(Tab::CreateOnDemandAndKeepIt);
    ASSERT_TRUE(s->Create());
    EXPECT_FALSE(Seite2->IsWindow());
    s->SelectTab(1);
    const HWND h = Seite2->GetHandle();
    s->SelectTab(0);
    // An unchanged handle shows that leaving the tab only hid the window.
    EXPECT_EQ(Seite2->GetHandle(), h);
    EXPECT_FALSE(Seite2->IsWindowVisible());
    s->Destroy(IDCANCEL);
}

TEST_F(ProtokollTest, OnePageUnderTwoTabsIsNeitherHiddenNorSavedButNotifiedAndDeletedOnce)
{
    const int vorher = TProtokollSeite::Lebend;
    {
        auto s = std::make_unique<TProtokollSheet>(P, Tab::AllowDupPages | Tab::SaveOnClosePage);
        // One object with the number 0 stands under tabs 0 and 1, so selecting the second tab logs
        // "Selected 1" by tab index but "Activated 0" by page number.
        auto* geteilt = new TProtokollSeite(IddHinweis, 0, P);
        s->Add("Winter", geteilt);
        s->Add("Sommer", geteilt);
        s->Add("Text", new TProtokollSeite(IddText, 2, P));
        ASSERT_TRUE(s->Create());
        s->ShowWindow(SW_SHOW);
        const HWND h = geteilt->GetHandle();
        P.clear();
        EXPECT_EQ(s->SelectTab(1), 1);
        // No "Save 0" in spite of SaveOnClosePage, since the page stays in view; it may still veto
        // through CanLeavePage().
        EXPECT_THAT(P, ElementsAre("CanSelectTab 1", "CanLeave 0", "Selected 1", "Activated 0"));
        EXPECT_EQ(geteilt->GetHandle(), h);
        EXPECT_TRUE(geteilt->IsWindowVisible());
        s->Destroy(IDCANCEL);
    }
    // The sheet was given the pointer twice, but the count returns exactly to its start.
    EXPECT_EQ(TProtokollSeite::Lebend, vorher);
}

TEST_F(ProtokollTest, OkAsksEveryPageToCloseAndTheRefusingOneIsShownWithoutSaving)
{
    auto s = Sheet();
    Seite3->Schliessen = 0;
    TModalHandler h;
    // Registered before Execute(), which returns only when the sheet closes; the steps inside
    // therefore run while the sheet is modal.
    h.Dialog([&](TWindow& w) {
        P.clear();
        w.SendMessage(WM_COMMAND, IDOK);
        // Each page is asked before any is saved. The base ClosingRefused() then selects the
        // refusing page by the ordinary way, which is why both vetoes are asked again.
        EXPECT_THAT(P, ElementsAre("CanClose 0", "CanClose 1", "CanClose 2", "Refused 2", "CanSelectTab 2",
                                   "CanLeave 0", "Selected 2", "Activated 2"));
        EXPECT_TRUE(w.IsWindow());
        // The selected page refuses to be left: the tab stays, the sheet stays open.
        s->SelectTab(0);
        Seite1->Verlassen = 0;
        P.clear();
        w.SendMessage(WM_COMMAND, IDOK);
        EXPECT_THAT(P,
                    ElementsAre("CanClose 0", "CanClose 1", "CanClose 2", "Refused 2", "CanSelectTab 2", "CanLeave 0"));
        EXPECT_EQ(s->TabWnd->GetSelected(), 0);
        EXPECT_TRUE(w.IsWindow());
        // Cancel closes the sheet although page 3 still refuses to close and page 1 to be left.
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(s->Execute(), IDCANCEL);
}

TEST_F(ProtokollTest, OkStopsAtThePageThatCannotSaveAndTheSheetStaysOpen)
{
    auto s = Sheet();
    Seite2->Speichern = 0;
    TModalHandler h;
    h.Dialog([&](TWindow& w) {
        P.clear();
        w.SendMessage(WM_COMMAND, IDOK);
        // Saving follows the tab order and stops at the first refusal: page 0 is already saved,
        // page 2 is never reached.
        EXPECT_THAT(P, ElementsAre("CanClose 0", "CanClose 1", "CanClose 2", "Save 0", "Save 1"));
        EXPECT_TRUE(w.IsWindow());
        Seite2->Speichern = 1;
        // The page is not the selected one, but without an on-demand style its window exists and
        // can be filled.
        Seite2->SetDlgItemText(106, "-5");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(s->Execute(), IDOK);
    EXPECT_STREQ(Daten.TauAussen, "-5");
}

TEST_F(ProtokollTest, CancelAndEscLeaveTheRecordAndEnterInAPageConfirmsTheSheet)
{
    auto s = Sheet();
    TModalHandler h;
    h.Dialog([&](TWindow&) {
        // The edit reaches the window only; as Cancel saves no page, the record keeps "20".
        Seite2->SetDlgItemText(105, "99");
        // Cancel from the page is the sheet's.
        Seite2->SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(s->Execute(), IDCANCEL);
    EXPECT_STREQ(Daten.TauInnen, "20");

    // From here Seite2 means the page of the second sheet, and the lambda below sees it because it
    // captures by reference. The first sheet still exists, with its window closed.
    auto t = Sheet();
    h.Dialog([&](TWindow&) {
        t->SelectTab(1);
        Seite2->SetDlgItemText(105, "18");
        Seite2->SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(t->Execute(), IDOK);
    EXPECT_STREQ(Daten.TauInnen, "18");
}

TEST_F(ProtokollTest, NoMDICloseLeavesTheSheetOpenForOkAndCancel)
{
    auto s = Sheet(Tab::NoMDIClose);
    ASSERT_TRUE(s->Create());
    // OK and Cancel sent to the sheet and OK sent to a page are all without effect; only the
    // direct Destroy() ends the window.
    s->SendMessage(WM_COMMAND, IDOK);
    s->SendMessage(WM_COMMAND, IDCANCEL);
    Seite2->SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(s->IsWindow());
    s->Destroy(IDCANCEL);
    EXPECT_FALSE(s->IsWindow());
}

TEST_F(ProtokollTest, HelpAndMenuCommandsGoToTheSelectedPage)
{
    auto s = Sheet();
    ASSERT_TRUE(s->Create());
    s->SelectTab(2);
    P.clear();
    s->SendMessage(WM_COMMAND, IDHELP);
    EXPECT_THAT(P, ElementsAre("Help 2"));
    s->Destroy(IDCANCEL);
}

TEST_F(ProtokollTest, ASheetWithoutPagesIsAPlainDialog)
{
    TProtokollSheet s(P, 0);
    ASSERT_TRUE(s.Create());
    // Without a page no tab control is made, so TabWnd has to be tested before use; SelectNext()
    // copes with this and returns 0.
    EXPECT_EQ(s.TabWnd, nullptr);
    EXPECT_EQ(s.GetEntryCount(), 0);
    EXPECT_EQ(s.SelectNext(), 0);
    EXPECT_TRUE(s.EvInitDialog(0));
    EXPECT_FALSE(TPropertyDialog::brushGray);
    s.Destroy(IDCANCEL);
}

TEST_F(ProtokollTest, ASheetSetUpWhileAnotherIsDestroyedButNotDeletedReusesTheBrush)
{
    auto erstes = Sheet();
    ASSERT_TRUE(erstes->Create());
    TBrush* pinsel = TPropertyDialog::brushGray;
    // This sheet is closed but stays allocated to the end of the test, so its destructor runs when
    // the brush is already gone.
    erstes->Destroy(IDCANCEL);
    TProtokoll q;
    auto zweites = std::make_unique<TProtokollSheet>(q, 0);
    zweites->Add("Zwei", new TProtokollSeite(IddHinweis, 0, q));
    ASSERT_TRUE(zweites->Create());
    EXPECT_EQ(TPropertyDialog::brushGray, pinsel);
    zweites->Destroy(IDCANCEL);
    zweites.reset(); // the last open sheet is gone: hook and brush go
    EXPECT_FALSE(TPropertyDialog::brushGray);
}

TEST_F(ProtokollTest, NestedSheetsShareHookAndBrushUntilTheLastIsDeleted)
{
    auto aussen = Sheet();
    ASSERT_TRUE(aussen->Create());
    TBrush* pinsel = TPropertyDialog::brushGray;
    ASSERT_TRUE(pinsel);
    {
        TProtokoll q;
        // Declared after its log, so the inner sheet and its page are deleted before q.
        TProtokollSheet innen(q, 0);
        innen.Add("Innen", new TProtokollSeite(IddHinweis, 9, q));
        ASSERT_TRUE(innen.Create());
        EXPECT_EQ(TPropertyDialog::brushGray, pinsel);
        innen.Destroy(IDCANCEL);
    }
    // Deleting the inner sheet must leave the brush alone, as the outer window is still open and
    // uses the same one.
    EXPECT_EQ(TPropertyDialog::brushGray, pinsel);
    aussen->Destroy(IDCANCEL);
    aussen.reset();
    EXPECT_FALSE(TPropertyDialog::brushGray);
}

TEST_F(ProtokollTest, PageHelpersReachTheSheetAndItsTabs)
{
    auto s = Sheet();
    ASSERT_TRUE(s->Create());
    EXPECT_EQ(Seite2->GetParentWindow(), s.get());
    // The title comes back as it was given, with the & of its mnemonic.
    EXPECT_EQ(Seite2->GetTabText(-1), "&Klimabedingungen");
    Seite2->SetTabText(-1, "Klima");
    EXPECT_EQ(s->TabWnd->GetTabText(1), "Klima");
    EXPECT_EQ(Seite2->IsTabEnabled(2), 1);
    Seite2->EnableTab(2, 0);
    // Page 3 sees through its own -1 what page 2 changed by index: both reach the same tab.
    EXPECT_EQ(Seite3->IsTabEnabled(-1), 0);
    int anzahl = 0;
    // The lambda captures nothing, so it can be passed as a plain function; the counter travels
    // through the untyped pointer.
    s->ForEachPage([](TPropertyPage*, void* n) { ++*static_cast<int*>(n); }, &anzahl);
    EXPECT_EQ(anzahl, 3);
    EXPECT_EQ(s->FirstPageThat([](TPropertyPage* p, void*) { return p->TabIndex == 1 ? 1 : 0; }, nullptr), Seite2);
    EXPECT_EQ(s->SendMsgToEachPage(WM_USER + 1), 0);
    TModalHandler h;
    // The answer is set beforehand because MessageBox() returns only when the box has been
    // answered.
    h.MessageBoxAnswer(IDYES);
    EXPECT_EQ(Seite1->MessageBox("Fortfahren?", "Warnung", MB_YESNO), IDYES);
    ASSERT_EQ(h.Shown().size(), 1u);
    EXPECT_EQ(h.Shown()[0].Caption, "Warnung");
    s->Destroy(IDCANCEL);
}

} // namespace
