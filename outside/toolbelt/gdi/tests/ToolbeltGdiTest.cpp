// The line helpers, checked on the recording device.

#include "gdi/RecordingBackend.h"
#include "toolbelt/ToolbeltGdi.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Segments = std::vector<std::vector<TPoint>>;

// Reduces the recording to bare point lists, so a whole drawing compares with one EXPECT_EQ. The
// kind check does not abort: a record of another kind fails the test, yet its points still go into
// the list.
Segments Lines(const TRecordingDC& dc)
{
    Segments lines;
    for (const auto& r : dc.Records()) {
        EXPECT_EQ(r.Prim.Kind, gdi::TKind::LineTo);
        lines.push_back(r.Prim.Points);
    }
    return lines;
}

TEST(DashedLineTo, DashesAndGapsOfTheGivenLength)
{
    struct Case {
        TPoint from, to;
        unsigned dash;
        Segments dashes;
    };
    // Gaps are as long as dashes, so 5 over 20 units draws 0-5 and 10-15 and leaves 15-20 empty. A
    // row with no length or no dash length still yields exactly one line.
    const Case cases[] = {
        {{0, 0}, {20, 0}, 5, {{{0, 0}, {5, 0}}, {{10, 0}, {15, 0}}}},
        {{0, 0}, {0, 12}, 5, {{{0, 0}, {0, 5}}, {{0, 10}, {0, 12}}}}, // the last dash is cut at the end
        {{30, 7}, {0, 7}, 10, {{{30, 7}, {20, 7}}, {{10, 7}, {0, 7}}}},
        {{5, 5}, {5, 5}, 5, {{{5, 5}, {5, 5}}}},                       // nothing to dash
        {{0, 0}, {9, 0}, 0, {{{0, 0}, {9, 0}}}},                       // no dash length: a plain line
    };
    for (const Case& c : cases) {
        TRecordingDC dc;
        dc.MoveTo(c.from);
        DashedLineTo(dc, c.to, c.dash);
        EXPECT_EQ(Lines(dc), c.dashes) << c.to.x << "," << c.to.y;
        // The position must reach the target even where the line ends in a gap: in the first case
        // the last dash stops at 15, the position at 20. Chained calls depend on it.
        EXPECT_EQ(dc.GetCurrentPosition(), c.to);
    }
}

TEST(DashedLineTo, DiagonalHatchLineOfConcrete)
{
    // A line of the concrete hatch: from (x, top) to (x - H, bottom), H = 30, dashes of 5.
    TRecordingDC dc;
    dc.SelectObject(TPen(TColor::Black, 1));
    dc.MoveTo(40, 0);
    DashedLineTo(dc, TPoint(10, 30), 5);
    const Segments dashes = Lines(dc);
    // The line is about 42.4 long and the period 10, so dashes start at 0, 10, 20, 30 and 40. It
    // is an ASSERT because front() and back() below need a non-empty list.
    ASSERT_EQ(dashes.size(), 5u);
    // Five units along the diagonal are 3.54 on each axis, rounded to 4.
    EXPECT_EQ(dashes.front(), (std::vector<TPoint>{{40, 0}, {36, 4}}));
    EXPECT_EQ(dashes.back(), (std::vector<TPoint>{{12, 28}, {10, 30}}));
    for (const auto& d : dashes) {
        EXPECT_EQ(d[0].x + d[0].y, 40); // every dash on the line
        // Rounding the ends to whole units can stretch a dash: 4 by 4 is 5.66 long, hence 6.0 and
        // not 5.
        EXPECT_LE(std::hypot(d[1].x - d[0].x, d[1].y - d[0].y), 6.0);
    }
    for (const auto& r : dc.Records()) EXPECT_EQ(r.State.Pen, TPen(TColor::Black, 1)); // the selected pen
    EXPECT_EQ(dc.GetCurrentPosition(), TPoint(10, 30));
}

TEST(DashDotLineTo, DashesAndDotsInLogicalUnits)
{
    using Line = void (*)(TDC&, const TPoint&, unsigned);
    struct Case {
        const char* name;
        Line line;
        TPoint from, to;
        unsigned dash;
        Segments pieces;
    };
    // Gap and dot are a third of the dash. For a dash of 2 that third would be 0 in whole numbers,
    // so both are held at 1: dash 0-2, dot 3-4, next dash from 5.
    const Case cases[] = {
        // dash 9, gap 3, dot 3, gap 3: a period of 18
        {"dash-dot", DashDotLineTo, {0, 0}, {40, 0}, 9,
         {{{0, 0}, {9, 0}}, {{12, 0}, {15, 0}}, {{18, 0}, {27, 0}}, {{30, 0}, {33, 0}}, {{36, 0}, {40, 0}}}},
        // dash 9, gap, dot, gap, dot, gap: a period of 24
        {"dash-dot-dot", DashDotDotLineTo, {0, 0}, {0, 30}, 9,
         {{{0, 0}, {0, 9}}, {{0, 12}, {0, 15}}, {{0, 18}, {0, 21}}, {{0, 24}, {0, 30}}}},
        {"dots of one unit at least", DashDotLineTo, {0, 0}, {6, 0}, 2, {{{0, 0}, {2, 0}}, {{3, 0}, {4, 0}}, {{5, 0}, {6, 0}}}},
        {"backwards", DashDotLineTo, {20, 5}, {0, 5}, 9, {{{20, 5}, {11, 5}}, {{8, 5}, {5, 5}}, {{2, 5}, {0, 5}}}},
        {"no dash length: a plain line", DashDotDotLineTo, {0, 0}, {9, 9}, 0, {{{0, 0}, {9, 9}}}},
    };
    for (const Case& c : cases) {
        TRecordingDC dc;
        dc.MoveTo(c.from);
        c.line(dc, c.to, c.dash);
        EXPECT_EQ(Lines(dc), c.pieces) << c.name;
        EXPECT_EQ(dc.GetCurrentPosition(), c.to) << c.name;
    }
}

TEST(DrawLineTo, ChainsFromTheCurrentPosition)
{
    TRecordingDC dc;
    dc.SelectObject(TPen(TColor::LtRed, 2));
    dc.MoveTo(10, 100);
    DrawLineToXY(dc, 20, 90, 10);
    DrawLineToXY(dc, 30, 95, 10);
    DrawLineTo(dc, TPoint(40, 80), 10);
    // Only the first start point was set with MoveTo; the other two lines begin where the one
    // before ended.
    EXPECT_EQ(Lines(dc), (Segments{{{10, 100}, {20, 90}}, {{20, 90}, {30, 95}}, {{30, 95}, {40, 80}}}));
    EXPECT_EQ(dc.GetCurrentPosition(), TPoint(40, 80));
    EXPECT_EQ(dc.Records().back().State.Pen, TPen(TColor::LtRed, 2));
}

} // namespace
