// The tab control's layout: widths, rows, justification, scrolling and the mouse, on
// controls without a window where only the layout counts, and the pictures of two sheets.

#include "SheetTestApp.h"

#include "owl/TModalHandler.h"

#include "gdi/RecordingBackend.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>

namespace {

// A control of that width [pixels] with n tabs of titles "Tab 0", "Tab 1", ...
std::unique_ptr<TPropertyTab> Reiter(Tab::Style style, int breite, int n)
{
    auto t = std::make_unique<TPropertyTab>(nullptr, style, TResId(0), 0);
    t->Attr.W = breite;
    t->Attr.H = 200;
    for (int i = 0; i < n; ++i) t->Add(("Tab " + std::to_string(i)).c_str(), nullptr, 1);
    t->Relayout();
    return t;
}

int Links(const TPropertyTab& t, int i)
{
    TRect r;
    t.GetTabRect(r, i);
    return r.left;
}

class TabLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { SheetTestApp(); }
};

TEST_F(TabLayoutTest, HeightsComeFromTheBoldTitleFont)
{
    auto t = Reiter(0, 400, 1);
    EXPECT_EQ(t->TextHeight, 13);
    EXPECT_EQ(t->TabHeight, 13 + 11);
    EXPECT_EQ(Reiter(Tab::DoubleHeight, 400, 1)->TabHeight, 2 * 13 + 9);
    // Style adjustments: Stacked implies Justified and cancels Collapsing; a wizard has neither.
    EXPECT_EQ(Reiter(Tab::Stacked | Tab::Collapsing, 400, 1)->Style, Tab::Stacked | Tab::Justified);
    auto w = Reiter(Tab::WizardFrame | Tab::Stacked | Tab::DoubleHeight, 400, 1);
    EXPECT_EQ(w->Style, Tab::WizardFrame);
    EXPECT_FALSE(w->GetStyle() & WS_TABSTOP);
    EXPECT_TRUE(t->GetStyle() & WS_TABSTOP);
}

TEST_F(TabLayoutTest, WidthsFollowTheTitleTheMarginsAndTheFixedWidth)
{
    TRecordingDC dc;
    dc.SelectObject(TFont("MS Sans Serif", 13, 0, 0, 0, FW_BOLD));
    const int titel = dc.GetTextExtent("Klimabedingungen").cx;
    auto t = Reiter(0, 600, 0);
    t->Add("&Klimabedingungen", nullptr, 1); // the & takes no room
    t->Add("A", nullptr, 1);
    t->Relayout();
    EXPECT_EQ(t->Entries[0].Width, titel + 9);
    EXPECT_EQ(t->Entries[1].Width, 64); // at least the fixed width
    t->Style |= Tab::WideMargins;
    t->SetWideMarginWidth(10);
    t->Relayout();
    EXPECT_EQ(t->Entries[0].Width, titel + 9 + 20);
    t->Style = Tab::FixedWidth;
    t->SetFixedTabWidth(0); // 0 is 64
    t->Relayout();
    EXPECT_EQ(t->FixedTabWidth, 64);
    EXPECT_EQ(t->Entries[0].Width, 64 + 9);
}

TEST_F(TabLayoutTest, DoubleHeightWrapsLongTitlesWithBlanksOntoTwoLines)
{
    auto t = Reiter(Tab::DoubleHeight, 800, 0);
    t->Add("Diffusionsnachweis", nullptr, 1);
    t->Add("Berechnung der Ecktemperaturen nach Schild", nullptr, 1);
    t->Relayout();
    TRecordingDC dc;
    dc.SelectObject(t->BoldFont);
    EXPECT_EQ(t->Entries[0].Width, dc.GetTextExtent("Diffusionsnachweis").cx + 9); // one line, no blank
    const int w = t->Entries[1].Width - 9;
    EXPECT_LT(w, dc.GetTextExtent("Berechnung der Ecktemperaturen nach Schild").cx);
    // Laid out at its width the title takes two lines; 8 pixels narrower than the step that
    // fitted, three.
    TRect r(0, 0, w, 13);
    EXPECT_EQ(dc.DrawText("Berechnung der Ecktemperaturen nach Schild", -1, r, DT_CALCRECT | DT_WORDBREAK), 26);
    int stufe = 64;
    while (true) {
        TRect s(0, 0, stufe, 13);
        if (dc.DrawText("Berechnung der Ecktemperaturen nach Schild", -1, s, DT_CALCRECT | DT_WORDBREAK) < 39) break;
        stufe += 8;
    }
    EXPECT_LE(w, stufe);
    TRect s(0, 0, stufe - 8, 13);
    EXPECT_GE(dc.DrawText("Berechnung der Ecktemperaturen nach Schild", -1, s, DT_CALCRECT | DT_WORDBREAK), 39);
}

TEST_F(TabLayoutTest, JustifiedRowsGiveTheRemainderToTheRightmostTabs)
{
    // Three tabs of 73 in 229 pixels: 10 to spare.
    auto t = Reiter(Tab::FixedWidth | Tab::Justified, 229, 3);
    EXPECT_EQ(t->Entries[0].Width, 76);
    EXPECT_EQ(t->Entries[1].Width, 76);
    EXPECT_EQ(t->Entries[2].Width, 77);
    // Too narrow for the row: nothing is stretched, and the tabs scroll.
    auto u = Reiter(Tab::FixedWidth | Tab::Justified, 200, 3);
    EXPECT_EQ(u->Entries[2].Width, 73);
    EXPECT_TRUE(u->ScrollRight);
}

TEST_F(TabLayoutTest, TabsThatDoNotFitScrollWithTheButtonsOnTheRight)
{
    // Six tabs of 73 in 300 pixels; tab 1 disabled.
    auto t = Reiter(Tab::FixedWidth, 300, 6);
    t->EnableTab(1, 0);
    ASSERT_EQ(t->AssessScroll(), 1);
    EXPECT_FALSE(t->ScrollLeft);
    EXPECT_TRUE(t->ScrollRight);
    TRect knoepfe, rechts, links;
    t->GetScrollRect(knoepfe, -1);
    t->GetScrollRect(rechts, 1);
    t->GetScrollRect(links, 0);
    EXPECT_EQ(rechts, TRect(300 - 17, 24 - 17, 300, 24));
    EXPECT_EQ(links, TRect(300 - 33, 24 - 17, 300 - 17, 24));
    EXPECT_EQ(t->TabsRight, knoepfe.left - 8);
    const TPoint klickRechts(rechts.left + 5, rechts.top + 5), klickLinks(links.left + 5, links.top + 5);
    // The left button is grey: nothing. The right one moves to the next enabled tab.
    t->EvLButtonDown(0, klickLinks);
    EXPECT_EQ(t->Origin, 0);
    t->EvLButtonDown(0, klickRechts);
    EXPECT_EQ(t->Origin, 2);
    EXPECT_TRUE(t->ScrollLeft);
    t->EvLButtonDown(0, klickRechts);
    EXPECT_EQ(t->Origin, 3);
    EXPECT_FALSE(t->ScrollRight); // the last tab fits now
    t->EvLButtonDown(0, klickRechts);
    EXPECT_EQ(t->Origin, 3);
    // A click beside the buttons in the scroll area does nothing either.
    t->EvLButtonDown(0, TPoint(knoepfe.left - 4, 5));
    EXPECT_EQ(t->GetSelected(), 0);
    t->EvLButtonDown(0, klickLinks);
    EXPECT_EQ(t->Origin, 2);
}

TEST_F(TabLayoutTest, SelectingATabBeyondTheRightEdgeScrollsUntilItCanBeSeen)
{
    auto t = Reiter(Tab::FixedWidth, 300, 6);
    ASSERT_EQ(t->SelectTab(5), 1);
    // From origin 3 on, tab 5 ends at 3 * 73 - 1 = 218, left of 259; from 2 on at 291.
    EXPECT_EQ(t->Origin, 3);
    EXPECT_EQ(t->TabsRight, 259);
    ASSERT_EQ(t->SelectTab(0), 1);
    EXPECT_EQ(t->Origin, 0);
}

TEST_F(TabLayoutTest, StackedRowsFillGreedilyAndTheSelectedRowMovesToTheFront)
{
    // Two tabs of 73 per row in 200 pixels: 3 rows.
    auto t = Reiter(Tab::FixedWidth | Tab::Stacked, 200, 6);
    ASSERT_EQ(t->RowCount, 3);
    EXPECT_EQ(t->Rows[2][0], 4);
    EXPECT_EQ(t->Rows[2][1], 5);
    EXPECT_EQ(t->Entries[0].Width, 100); // justified: 54 spare in each row
    EXPECT_FALSE(t->Scrolls());
    TRect r;
    t->GetTabRect(r, 0);
    EXPECT_EQ(r.top, 48); // the front row is the lowest
    EXPECT_EQ(t->GetTabRow(5), 2);
    ASSERT_EQ(t->SelectTab(5), 1);
    EXPECT_EQ(t->RowOrder[0], 2);
    EXPECT_EQ(t->RowOrder[1], 1); // the middle row stays
    EXPECT_EQ(t->RowOrder[2], 0);
    t->GetTabRect(r, 5);
    EXPECT_EQ(r.top, 48);
    t->GetTabRect(r, 0);
    EXPECT_EQ(r.top, 0);
    // A click on the top row selects and moves it again.
    EXPECT_EQ(t->GetMouseTab(TPoint(10, 5)), 0);
    t->RedrawDialogs();
    EXPECT_EQ(t->PageRect.top, 3 * 24 + 1);
}

TEST_F(TabLayoutTest, AStackedTabWiderThanTheAreaStandsAloneInItsRow)
{
    auto t = Reiter(Tab::Stacked, 150, 0);
    t->Add("Eins", nullptr, 1);
    t->Add("Zwei", nullptr, 1);
    t->Add("Berechnung der Ecktemperaturen", nullptr, 1);
    t->Relayout();
    ASSERT_GT(t->Entries[2].Width, 150);
    EXPECT_EQ(t->RowCount, 2);
    EXPECT_EQ(t->Rows[1][0], 2);
    EXPECT_EQ(t->Rows[1][1], 2);
}

TEST_F(TabLayoutTest, CollapsingHidesDisabledTabsAndTheOthersCloseUp)
{
    auto t = Reiter(Tab::FixedWidth | Tab::Collapsing, 400, 4);
    ASSERT_EQ(t->SelectTab(2), 1);
    EXPECT_EQ(Links(*t, 2), 146);
    t->EnableTab(1, 0);
    EXPECT_FALSE(t->IsTabVisible(1));
    EXPECT_EQ(Links(*t, 2), 73);
    t->EnableTab(1, 1);
    EXPECT_EQ(Links(*t, 2), 146);
}

TEST_F(TabLayoutTest, TheMouseFindsEnabledTabsOnly)
{
    auto t = Reiter(Tab::FixedWidth, 400, 3);
    t->EnableTab(1, 0);
    EXPECT_EQ(t->GetMouseTab(TPoint(10, 10)), 0);
    EXPECT_EQ(t->GetMouseTab(TPoint(80, 10)), -1);  // disabled
    EXPECT_EQ(t->GetMouseTab(TPoint(300, 10)), -1); // beside the last tab
    EXPECT_EQ(t->GetMouseTab(TPoint(10, 30)), -1);  // below the tabs
    t->EvLButtonDown(0, TPoint(80, 10));
    EXPECT_EQ(t->GetSelected(), 0);
    t->EvLButtonDown(0, TPoint(150, 10));
    EXPECT_EQ(t->GetSelected(), 2);
}

TEST_F(TabLayoutTest, RightClickOnATabNotifiesItsPageAndSelectsNothing)
{
    TProtokoll p;
    TProtokollSheet s(p, Tab::FixedWidth);
    s.Add("Eins", new TProtokollSeite(IddHinweis, 0, p));
    s.Add("Zwei", new TProtokollSeite(IddHinweis, 1, p));
    ASSERT_TRUE(s.Create());
    p.clear();
    s.TabWnd->EvRButtonDown(0, TPoint(80, 10));
    s.TabWnd->EvRButtonDown(0, TPoint(300, 10));
    EXPECT_EQ(p, TProtokoll{"RButton 1"});
    EXPECT_EQ(s.TabWnd->GetSelected(), 0);
    // Under ColorActive a new colour repaints the selected tab alone.
    s.TabWnd->Style |= Tab::ColorActive;
    s.TabWnd->TakeRepainted();
    s.SetActiveColor(TColor::LtYellow);
    TRect r;
    s.TabWnd->GetTabRect(r, 0);
    EXPECT_EQ(s.TabWnd->TakeRepainted(), std::vector<TRect>{TRect(r.left, r.top, r.right + 2, r.bottom + 3)});
    s.Destroy(IDCANCEL);
}

TEST_F(TabLayoutTest, AWizardFrameHidesTheTabsAboveTheClientArea)
{
    TProtokoll p;
    TProtokollSheet s(p, Tab::WizardFrame);
    s.Add("Eins", new TProtokollSeite(IddHinweis, 0, p));
    ASSERT_TRUE(s.Create());
    const QRect g = s.TabWnd->GetWidget()->geometry();
    EXPECT_EQ(g.top(), -s.TabWnd->TabHeight);
    EXPECT_EQ(g.left(), -2);
    EXPECT_EQ(s.TabWnd->PageRect.top, s.TabWnd->TabHeight + 1); // the page starts at the client's top
    s.Destroy(IDCANCEL);
}

TEST_F(TabLayoutTest, TabPicturesStandLeftOfTheTitlesAndShowTheTabThroughTheirMasks)
{
    TProtokoll p;
    TPropertyDialog s(nullptr, IddSheet, 0, 510, 1);
    s.Add("&Winter", new TProtokollSeite(IddHinweis, 0, p));
    s.Add("&Sommer", new TProtokollSeite(IddHinweis, 1, p));
    ASSERT_TRUE(s.Create());
    ASSERT_TRUE(s.Style & Tab::UseTabBitmaps);
    ASSERT_FALSE(s.TabWnd->TabBitmaps.isNull());
    TRecordingDC dc;
    dc.SelectObject(s.TabWnd->BoldFont);
    // One cel is 12 pixels wide: 12 + 12 more per tab.
    EXPECT_EQ(s.TabWnd->Entries[1].Width, std::max(64, dc.GetTextExtent("Sommer").cx + 9 + 24));
    EXPECT_TRUE(RenderToPng(s, BildDatei("dewpoint_sheet_bilder.png")));
    const QImage bild(QString::fromStdString(BildDatei("dewpoint_sheet_bilder.png")));
    const QPoint o = s.TabWnd->GetWidget()->geometry().topLeft();
    // The selected first tab: its picture at (0 + 3 + 6, 0 + 3 + (13 - 12) / 2).
    EXPECT_EQ(bild.pixelColor(o + QPoint(9 + 5, 3 + 5)), QColor(255, 0, 0));
    const TColor grund = s.TabWnd->FaceColor;
    EXPECT_EQ(bild.pixelColor(o + QPoint(9 + 1, 3 + 1)), QColor(grund.Red(), grund.Green(), grund.Blue()));
    // The second tab stands 2 pixels lower and one right of its edge.
    TRect r;
    s.TabWnd->GetTabRect(r, 1);
    EXPECT_EQ(bild.pixelColor(o + QPoint(r.left + 1 + 9 + 5, 2 + 3 + 5)), QColor(0, 0, 255));
    s.Destroy(IDCANCEL);
}

// A page of every kind for a person to look at: dewpoint_sheet_*.png in the test folder.
TEST_F(TabLayoutTest, SheetsRenderedToPictures)
{
    TProtokoll p;
    TKlimaDaten daten{"20", "-10", 1, "Randbedingungen nach DIN 4108-3"};
    TProtokollSheet s(p, 0);
    s.Add("&Klimabedingungen", new TKlimaSeite(0, p, daten));
    s.Add("&Temperaturverlauf", new TProtokollSeite(IddTemperatur, 1, p));
    s.Add("&Hinweis", new TProtokollSeite(IddHinweis, 2, p), 0);
    ASSERT_TRUE(s.Create());
    EXPECT_TRUE(RenderToPng(s, BildDatei("dewpoint_sheet_klima.png")));
    s.SelectTab(1);
    EXPECT_TRUE(RenderToPng(s, BildDatei("dewpoint_sheet_temperatur.png")));
    const QImage bild(QString::fromStdString(BildDatei("dewpoint_sheet_temperatur.png")));
    ASSERT_FALSE(bild.isNull());
    // The selected tab opens into the page: no line under it, one under the others.
    const QPoint tab = s.TabWnd->GetWidget()->geometry().topLeft();
    TRect gewaehlt, anderer;
    s.TabWnd->GetTabRect(gewaehlt, 1);
    s.TabWnd->GetTabRect(anderer, 0);
    const int y = tab.y() + s.TabWnd->TabHeight;
    EXPECT_EQ(bild.pixel(tab.x() + (gewaehlt.left + gewaehlt.right) / 2, y), bild.pixel(tab.x() + 4, y + 20));
    EXPECT_NE(bild.pixel(tab.x() + (anderer.left + anderer.right) / 2, y), bild.pixel(tab.x() + 4, y + 20));
    s.Destroy(IDCANCEL);

    TProtokoll q;
    TProtokollSheet t(q, Tab::Stacked | Tab::ButtonsOnRight, IddSheetRechts);
    const char* titel[] = {"Seite", "Kopfzeile", "Fu\xDFzeile", "Schriften", "Grafik", "Tabellen", "Rand"};
    for (int i = 0; i < 7; ++i) t.Add(titel[i], new TProtokollSeite(i % 2 ? IddText : IddKombi, i, q));
    ASSERT_TRUE(t.Create());
    t.SelectTab(1);
    EXPECT_GT(t.TabWnd->RowCount, 1);
    EXPECT_TRUE(RenderToPng(t, BildDatei("dewpoint_sheet_gestapelt.png")));
    t.Destroy(IDCANCEL);

    TProtokoll r;
    TProtokollSheet u(r, Tab::FixedWidth);
    for (int i = 0; i < 9; ++i)
        u.Add(("Variante " + std::to_string(i + 1)).c_str(), new TProtokollSeite(IddHinweis, i, r));
    ASSERT_TRUE(u.Create());
    u.SelectTab(6);
    EXPECT_TRUE(u.TabWnd->Scrolls());
    EXPECT_TRUE(RenderToPng(u, BildDatei("dewpoint_sheet_rollen.png")));
    u.Destroy(IDCANCEL);
}

} // namespace
