// What the recording device keeps: calls with their coordinates and the state in force.

#include "gdi/RecordingBackend.h"

#include <gtest/gtest.h>

using gdi::TKind;

namespace {

// Only drawing calls leave a record. MoveTo and SelectObject show up indirectly, in the start
// point and the State of the calls after them, so the six calls before the position check give
// three records: two lines and a rectangle.
TEST(Recording, LinesRunFromTheCurrentPositionWhichMovesAlong)
{
    TRecordingDC dc;
    dc.MoveTo(10, 20);
    dc.LineTo(30, 20);
    dc.SelectObject(TPen(TColor::LtRed, 2, PS_DASH));
    dc.LineTo(TPoint(30, 50));
    dc.Rectangle(1, 2, 3, 4); // shapes leave the current position alone
    EXPECT_EQ(dc.GetCurrentPosition(), TPoint(30, 50));

    const auto& r = dc.Records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Prim.Kind, TKind::LineTo);
    EXPECT_EQ(r[0].Prim.Points, (std::vector<TPoint>{{10, 20}, {30, 20}}));
    EXPECT_EQ(r[0].State.Pen, TPen(TColor::Black));
    // No MoveTo comes between the two lines, so the start (30, 20) can only be the end point of
    // the first one.
    EXPECT_EQ(r[1].Prim.Points, (std::vector<TPoint>{{30, 20}, {30, 50}}));
    EXPECT_EQ(r[1].State.Pen, TPen(TColor::LtRed, 2, PS_DASH));
    // The first line runs from x = 10 to x = 30, which gives the phase of 20. Its length counts
    // although it was drawn with the solid default pen.
    EXPECT_DOUBLE_EQ(r[1].State.DashPhase, 20.0); // the dash pattern runs on from the first line
    EXPECT_EQ(r[2].Prim.Rect, TRect(1, 2, 3, 4));
}

TEST(Recording, ShapesKeepTheirBoxRadialPointsAndBrush)
{
    TRecordingDC dc;
    dc.SelectStockObject(BLACK_BRUSH);
    dc.Chord(10, 10, 15, 15, 8, 12, 15, 12);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(TRect(1, 2, 9, 10));
    const TPoint hexagon[] = {{4, 0}, {10, 0}, {13, 5}, {10, 10}, {4, 10}, {1, 5}, {4, 0}};
    dc.Polygon(hexagon, 7);
    dc.SetPixel(3, 4, TColor::Black);
    dc.FillRect(TRect(0, 0, 270, 220), TBrush(TColor::White));
    // Six drawing calls are made, but this one leaves no record, hence the five expected below.
    dc.FillRect(TRect(0, 0, 5, 5), TBrush::Null()); // nothing to fill, nothing drawn

    const auto& r = dc.Records();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].Prim.Kind, TKind::Chord);
    // Points holds just the two radial points for a chord, in the order they were passed, without
    // the corners of the box.
    EXPECT_EQ(r[0].Prim.Points, (std::vector<TPoint>{{8, 12}, {15, 12}}));
    EXPECT_EQ(r[0].State.Brush, TBrush(TColor::Black));
    EXPECT_EQ(r[1].State.Brush.GetStyle(), BS_NULL);
    EXPECT_EQ(r[2].Prim.Points.size(), 7u);
    EXPECT_EQ(r[3].Prim.Kind, TKind::SetPixel);
    EXPECT_EQ(r[3].Prim.PixelColor, TColor::Black);
    EXPECT_EQ(r[4].Prim.Kind, TKind::FillRect);
    // The brush handed to FillRect travels in the primitive itself, because the call takes it as
    // an argument and does not select it.
    EXPECT_EQ(*r[4].Prim.FillBrush, TBrush(TColor::White));
}

// The expected offsets are stored as codes because the text width and the font metrics are known
// only at run time; the loop below turns them into units.
struct AlignCase {
    unsigned align;
    int originX;  // 0 left, -1 half the width back, -2 the whole width back
    int vertical; // baseline at the ascent (1), at the reference (0), at minus the descent (-1)
};

TEST(Recording, TextOutPlacesTheRunByItsAlignment)
{
    TRecordingDC dc;
    dc.SelectObject(TFont("Arial", -12));
    TEXTMETRIC tm;
    dc.GetTextMetrics(tm);
    const int w = dc.GetTextExtent("Dampfdruck").cx;
    const AlignCase cases[] = {{TA_LEFT | TA_TOP, 0, 1},
                               {TA_RIGHT | TA_BASELINE, -2, 0},
                               {TA_CENTER | TA_BOTTOM, -1, -1}};
    for (const AlignCase& c : cases) {
        // Emptying the records lets each case find its run at index 0. The selected font has to
        // survive this, since w and tm were measured once before the loop.
        dc.Clear();
        dc.SetTextAlign(c.align);
        dc.TextOut(100, 200, "Dampfdruck");
        ASSERT_EQ(dc.Records().size(), 1u);
        const gdi::TTextRun& run = dc.Records()[0].Prim.Text;
        EXPECT_EQ(run.Reference, TPoint(100, 200));
        // The offset is relative to the reference point. Halving drops the fraction: a width of 61
        // would give -30 when centred and -61 when right-aligned.
        EXPECT_EQ(run.OriginX, c.originX == -2 ? -w : c.originX == -1 ? -(w / 2) : 0) << c.align;
        // Positive values lie below the reference point: with TA_TOP the baseline is one ascent
        // down, with TA_BOTTOM one descent up.
        EXPECT_EQ(run.BaselineY, c.vertical == 1 ? tm.tmAscent : c.vertical == 0 ? 0 : -tm.tmDescent) << c.align;
        EXPECT_EQ(run.Extent, TSize(w, tm.tmHeight));
        EXPECT_EQ(run.Utf8, "Dampfdruck");
    }
}

TEST(Recording, UpdateCpTextStartsAtAndMovesTheCurrentPosition)
{
    TRecordingDC dc;
    dc.SelectObject(TFont("Arial", -12));
    dc.SetTextAlign(TA_UPDATECP);
    dc.MoveTo(10, 30);
    // With TA_UPDATECP the coordinates passed here are ignored; the run starts at (10, 30), as set
    // by MoveTo.
    dc.TextOut(500, 500, "p");
    dc.TextOut(500, 500, "[Pa]");
    const auto& r = dc.Records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Prim.Text.Reference, TPoint(10, 30));
    EXPECT_EQ(r[1].Prim.Text.Reference, TPoint(10 + dc.GetTextExtent("p").cx, 30));

    // Upward text moves the position up the page.
    dc.SelectObject(TFont("Arial", -10, 0, 900, 900));
    dc.MoveTo(50, 100);
    dc.TextOut(0, 0, "T");
    // An escapement of 900 is 90 degrees, so the whole advance is taken off y and x stays at 50.
    // GetTextExtent still gives the advance along the run as cx.
    EXPECT_EQ(dc.GetCurrentPosition(), TPoint(50, 100 - dc.GetTextExtent("T").cx));
}

TEST(Recording, RunKeepsFontColoursAndBackgroundMode)
{
    TRecordingDC dc;
    dc.SelectObject(TFont("Arial", -10, 0, 900, 900));
    dc.SetTextColor(TColor::LtBlue);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(5, 6, " 240 ");
    const gdi::TRecord& r = dc.Records().at(0);
    EXPECT_EQ(r.State.Font.GetLogFont().lfEscapement, 900);
    EXPECT_EQ(r.State.Font.GetLogFont().lfHeight, -10);
    EXPECT_EQ(r.State.TextColor, TColor::LtBlue);
    EXPECT_EQ(r.State.BkMode, TRANSPARENT);
    // The blanks at both ends belong to the run and must not be trimmed.
    EXPECT_EQ(r.Prim.Text.Raw, " 240 ");
}

TEST(Recording, BitBltCarriesWhatWasDrawnIntoTheBitmap)
{
    TRecordingDC dc;
    TMemoryDC memory(dc);
    TBitmap image(dc, 270, 64);
    memory.SelectObject(image);
    memory.Rectangle(0, 0, 270, 64);
    memory.MoveTo(0, 0);
    memory.LineTo(10, 10);
    EXPECT_TRUE(dc.Records().empty()); // nothing reaches the device before the copy

    // Only the area drawn is copied, whatever a fixed frame would have been.
    ASSERT_TRUE(dc.BitBlt(60, 50, 270, 64, memory, 0, 0, SRCCOPY));
    // The refused copy must add no record either, which the count of one on the next line
    // confirms.
    EXPECT_FALSE(dc.BitBlt(0, 0, 10, 10, memory, 0, 0, 0x00EE0086)); // only SRCCOPY is offered
    ASSERT_EQ(dc.Records().size(), 1u);
    const gdi::TRecord& copy = dc.Records()[0];
    EXPECT_EQ(copy.Prim.Kind, TKind::BitBlt);
    // The target is kept as corners, not as a size: 60 + 270 = 330 and 50 + 64 = 114.
    EXPECT_EQ(copy.Prim.Rect, TRect(60, 50, 330, 114));
    EXPECT_EQ(copy.Prim.Points.at(0), TPoint(0, 0));
    // The copy carries the bitmap's own records: the rectangle and the line, while MoveTo adds
    // none.
    ASSERT_EQ(copy.Source.size(), 2u);
    EXPECT_EQ(copy.Source[1].Prim.Points, (std::vector<TPoint>{{0, 0}, {10, 10}}));

    // A memory context without a bitmap has nothing to copy.
    TMemoryDC empty(dc);
    EXPECT_FALSE(dc.BitBlt(0, 0, 10, 10, empty, 0, 0));
}

TEST(Recording, ABitmapLivesInOneMemoryContextAtATime)
{
    TRecordingDC dc;
    TBitmap image(dc, 20, 20);
    TMemoryDC first(dc);
    first.SelectObject(image);
    {
        TMemoryDC second(dc);
        second.SelectObject(image); // refused while the first holds it
        // The second context holds no bitmap after the refusal, so this line must not reach the
        // image.
        second.LineTo(5, 5);
        EXPECT_TRUE(image.Data()->Records.empty());
    }
    // Releasing the bitmap here is what allows the third context to select it.
    first.RestoreBitmap();
    TMemoryDC third(dc);
    third.SelectObject(image);
    third.LineTo(5, 5);
    EXPECT_EQ(image.Data()->Records.size(), 1u);
    dc.SelectObject(image); // a device context takes no bitmap
}

} // namespace
