// Mapping modes, device capabilities, object selection and saved states.

#include "gdi/RecordingBackend.h"

#include <gtest/gtest.h>

namespace {

struct MappingCase {
    const char* name;
    int mode;
    TPoint windowOrg, viewportOrg;
    TSize windowExt, viewportExt;
    TPoint logical, device;
};

class Mapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(Mapping, LogicalToDeviceAndBack)
{
    const MappingCase& c = GetParam();
    TRecordingDC dc(TSize(2000, 3000), 254); // 10 device pixels per mm
    dc.SetMapMode(c.mode);
    dc.SetWindowExt(c.windowExt);
    dc.SetViewportExt(c.viewportExt);
    dc.SetWindowOrg(c.windowOrg);
    dc.SetViewportOrg(c.viewportOrg);
    TPoint p = c.logical;
    ASSERT_TRUE(dc.LPtoDP(&p));
    EXPECT_EQ(p, c.device);
    ASSERT_TRUE(dc.DPtoLP(&p));
    EXPECT_EQ(p, c.logical);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Mapping,
    ::testing::Values(
        MappingCase{"text", MM_TEXT, {0, 0}, {0, 0}, {5, 5}, {7, 7}, {12, -3}, {12, -3}},
        MappingCase{"text_origins", MM_TEXT, {10, 20}, {100, 200}, {1, 1}, {1, 1}, {15, 25}, {105, 205}},
        // 0.1 mm per unit at 10 pixels per mm, y upward.
        MappingCase{"lometric", MM_LOMETRIC, {0, 0}, {0, 1000}, {1, 1}, {1, 1}, {100, 50}, {100, 950}},
        MappingCase{"himetric", MM_HIMETRIC, {0, 0}, {0, 0}, {1, 1}, {1, 1}, {1000, -1000}, {100, 100}},
        // A page of 891 x 1260 units on 1782 x 2520 pixels, with the window origin moved.
        MappingCase{"anisotropic", MM_ANISOTROPIC, {-10, 20}, {5, 7}, {891, 1260}, {1782, 2520}, {90, 120}, {205, 207}},
        MappingCase{"anisotropic_flip", MM_ANISOTROPIC, {0, 0}, {0, 500}, {100, 100}, {300, -200}, {10, 10}, {30, 480}},
        // Isotropic shrinks the larger scale: x would be 4, y is 2, so x becomes 2 too.
        MappingCase{"isotropic", MM_ISOTROPIC, {0, 0}, {0, 0}, {100, 100}, {400, 200}, {10, 10}, {20, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mapping, FixedModesIgnoreExtentsAndModeSwitchKeepsThem)
{
    TRecordingDC dc(TSize(2000, 3000), 254);
    EXPECT_EQ(dc.SetMapMode(MM_LOMETRIC), MM_TEXT);
    dc.SetViewportExt(TSize(1, 1)); // ignored outside the scalable modes
    TPoint p(254, 254);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, TPoint(254, -254));
    dc.SetMapMode(MM_ANISOTROPIC); // keeps the extents in force
    p = TPoint(254, 254);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, TPoint(254, -254));
    EXPECT_FALSE(dc.SetWindowExt(TSize(0, 5)));
    EXPECT_EQ(dc.SetMapMode(99), 0);
}

TEST(DeviceCaps, RecordingDeviceReportsItsSize)
{
    TRecordingDC dc(TSize(891, 1260), 96);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 891);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 1260);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 236); // 891 / 96 inch
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_EQ(dc.GetDeviceCaps(12345), 0);
}

TEST(Objects, RestoreGivesBackWhatTheFirstSelectionReplaced)
{
    TRecordingDC dc;
    const TPen original = dc.GetPen();
    dc.SelectObject(TPen(TColor::LtRed, 2, PS_DASH));
    dc.SelectObject(TPen(TColor::LtBlue, 3));
    EXPECT_EQ(dc.GetPen(), TPen(TColor::LtBlue, 3));
    dc.RestorePen();
    EXPECT_EQ(dc.GetPen(), original);
    dc.RestorePen(); // nothing left to restore
    EXPECT_EQ(dc.GetPen(), original);

    dc.SelectStockObject(NULL_BRUSH);
    EXPECT_EQ(dc.GetBrush().GetStyle(), BS_NULL);
    dc.SelectStockObject(BLACK_BRUSH);
    dc.RestoreBrush();
    EXPECT_EQ(dc.GetBrush(), TBrush(TColor::White)); // the context's default

    dc.SelectObject(TFont("Arial", -12));
    dc.SelectStockObject(ANSI_FIXED_FONT);
    dc.RestoreObjects();
    EXPECT_EQ(dc.GetFont().GetLogFont().lfWeight, FW_BOLD); // the system font again
}

TEST(Objects, LogRecordsRoundTrip)
{
    LOGPEN lp{PS_DOT, {2, 0}, RGB(1, 2, 3)};
    LOGPEN back{};
    TPen(lp).GetObject(back);
    EXPECT_EQ(back.lopnStyle, static_cast<uint32_t>(PS_DOT));
    EXPECT_EQ(back.lopnWidth.x, 2);
    EXPECT_EQ(back.lopnColor, RGB(1, 2, 3));
    EXPECT_EQ(TPen(TColor::Black, 1, 77).GetStyle(), PS_SOLID); // a style out of range from a file

    LOGFONT lf{};
    lf.lfHeight = -10;
    lf.lfEscapement = 900;
    std::memset(lf.lfFaceName, 'x', sizeof lf.lfFaceName); // no terminator
    LOGFONT out{};
    TFont(lf).GetObject(out);
    EXPECT_EQ(out.lfEscapement, 900);
    EXPECT_EQ(out.lfFaceName[LF_FACESIZE - 1], '\0');
}

TEST(SavedState, RestoreDCBringsBackPenClipMappingAndPosition)
{
    TRecordingDC dc;
    dc.MoveTo(5, 6);
    const int saved = dc.SaveDC();
    EXPECT_EQ(saved, 1);
    dc.SelectObject(TPen(TColor::LtRed, 4));
    dc.SelectClipRgn(TRegion(TRect(0, 0, 10, 10)));
    dc.SetMapMode(MM_LOMETRIC);
    dc.MoveTo(50, 60);
    dc.SaveDC();
    dc.SetTextColor(TColor::LtBlue);
    EXPECT_TRUE(dc.RestoreDC(saved)); // drops the later saved state too
    EXPECT_EQ(dc.GetPen(), TPen(TColor::Black));
    TRegion clip;
    EXPECT_EQ(dc.GetClipRgn(clip), 0);
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetCurrentPosition(), TPoint(5, 6));
    EXPECT_EQ(dc.GetTextColor(), TColor::Black);
    EXPECT_FALSE(dc.RestoreDC(-1)); // nothing saved any more
}

TEST(Clip, TheCallersClipCanBeTakenAndPutBack)
{
    // A drawing that clips for itself and then restores the clip its caller had.
    TRecordingDC dc;
    dc.SelectClipRgn(TRegion(TRect(10, 20, 300, 400)));
    TRegion callers;
    ASSERT_EQ(dc.GetClipRgn(callers), 1);
    EXPECT_EQ(dc.SelectClipRgn(TRegion(TRect(50, 50, 60, 50))), NULLREGION);
    EXPECT_EQ(dc.SelectClipRgn(TRegion(TRect(50, 50, 60, 70))), SIMPLEREGION);
    dc.SelectClipRgn(callers);
    dc.LineTo(1, 1);
    ASSERT_TRUE(dc.Records().back().State.Clip.has_value());
    EXPECT_EQ(*dc.Records().back().State.Clip, TRect(10, 20, 300, 400));
    dc.SelectClipRgn(nullptr);
    EXPECT_EQ(dc.GetClipRgn(callers), 0);
}

} // namespace
