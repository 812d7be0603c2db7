/*
 * Turns GDI-style drawing calls into TPrimitive records and hands them, together with the
 * context's State, to the backend in Device, which does the painting or recording. State gathers
 * the selected objects, mapping, colours, clip, current position and bitmap; SaveDC stacks copies
 * of it. Text is first laid out glyph by glyph in logical units, and the same layout serves for
 * measuring line breaks and for drawing. A memory context draws into its selected bitmap, whose
 * SelectedIn mark keeps it from being selected into a second context.
 */
#include "gdi/TDC.h"

#include "gdi/PainterBackend.h"
#include "gdi/TDib.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <cstring>

using gdi::TKind;
using gdi::TPrimitive;

namespace {

// An index that is not listed ends in the bold System face, so a font comes back for any number.
TFont StockFont(int index)
{
    switch (index) {
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
        return TFont("Courier New", 13, 0, 0, 0, FW_NORMAL, FIXED_PITCH | FF_MODERN);
    case ANSI_VAR_FONT:
        return TFont("MS Sans Serif", 13, 0, 0, 0, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    case DEFAULT_GUI_FONT:
        return TFont("MS Sans Serif", -11, 0, 0, 0, FW_NORMAL, VARIABLE_PITCH | FF_SWISS);
    default: // SYSTEM_FONT, DEVICE_DEFAULT_FONT
        return TFont("System", 16, 0, 0, 0, FW_BOLD, VARIABLE_PITCH | FF_SWISS);
    }
}

// Computes in double, so the product cannot overflow an integer, and rounds to nearest with halves
// away from zero. 100 units at 96/254 give 37.8, hence 38. den must not be zero, which is why the
// extent setters refuse zero.
int64_t Scaled(int64_t v, int64_t num, int64_t den)
{
    return std::llround(static_cast<double>(v) * static_cast<double>(num) / static_cast<double>(den));
}

// A negative count means the text ends at its NUL. Any other count is taken as it is, so that many
// bytes must be readable. Null text has length 0 whatever the count.
size_t TextLength(const char* text, int count)
{
    if (!text) return 0;
    return count < 0 ? std::strlen(text) : static_cast<size_t>(count);
}

// The device of another context, borrowed.
class TGeliehen : public gdi::TDCBackend {
public:
    // Only a reference is kept: the lending context owns the device and must outlive the borrower.
    explicit TGeliehen(gdi::TDCBackend& inner) : Inner(inner) {}
    gdi::TDeviceInfo Device() const override { return Inner.Device(); }
    bool Draw(const gdi::TPrimitive& p, const gdi::TDCState& s) override { return Inner.Draw(p, s); }
    std::unique_ptr<gdi::TDCBackend> Compatible() const override { return Inner.Compatible(); }
    const QImage* Image() const override { return Inner.Image(); }
    const std::vector<gdi::TRecord>* Records() const override { return Inner.Records(); }
    void NewPage() override { Inner.NewPage(); }

private:
    gdi::TDCBackend& Inner;
};

} // namespace

// The window origin is taken off before scaling and the viewport origin added after it. With
// window origin 100 and extents 254 to 96, x = 150 lands 19 pixels right of the viewport origin; a
// negative viewport extent would put it 19 pixels on the other side.
TPoint gdi::TMapping::ToDevice(const TPoint& p) const
{
    return {static_cast<int>(Scaled(p.x - WindowOrg.x, ViewportExt.cx, WindowExt.cx) + ViewportOrg.x),
            static_cast<int>(Scaled(p.y - WindowOrg.y, ViewportExt.cy, WindowExt.cy) + ViewportOrg.y)};
}

// The inverse of ToDevice with the extents swapped. Both directions round, so a round trip need
// not return the same point: at 254 units to 96 pixels, logical 1 becomes pixel 0, which becomes
// logical 0.
TPoint gdi::TMapping::ToLogical(const TPoint& p) const
{
    return {static_cast<int>(Scaled(p.x - ViewportOrg.x, WindowExt.cx, ViewportExt.cx) + WindowOrg.x),
            static_cast<int>(Scaled(p.y - ViewportOrg.y, WindowExt.cy, ViewportExt.cy) + WindowOrg.y)};
}

TDC::TDC(std::unique_ptr<gdi::TDCBackend> backend) : Device(std::move(backend))
{
    // The other constructors here delegate to this one, so their contexts start with the system
    // font too.
    State.Font = StockFont(SYSTEM_FONT);
}

TDC::TDC(QPaintDevice& device) : TDC(std::make_unique<gdi::TPainterBackend>(device)) {}

TDC::TDC(QPainter& painter) : TDC(std::make_unique<gdi::TPainterBackend>(painter)) {}

// Shares the device of the other context but none of its State: pen, mapping, clip and bitmap
// start afresh. IsMemory is taken over because it decides whether a bitmap may be selected.
TDC::TDC(HDC other) : TDC(std::make_unique<TGeliehen>(*other->Device)) { IsMemory = other->IsMemory; }

TDC::TDC(TMemoryTag, const TDC& compatible) : TDC(compatible.Device->Compatible())
{
    IsMemory = true;
}

TDC::~TDC()
{
    // The mark is cleared only while it names this context. Left standing, it would point to a
    // destroyed context, and every other context would refuse the bitmap.
    if (State.Bitmap && State.Bitmap->SelectedIn == this) State.Bitmap->SelectedIn = nullptr;
    for (auto& saved : Saved) {
        if (saved.Bitmap && saved.Bitmap->SelectedIn == this) saved.Bitmap->SelectedIn = nullptr;
    }
    State.Bitmap.reset();
    Saved.clear();
    Device.reset(); // ends painting before the bitmaps go
}

// The device is asked anew on each call, so a changed size shows at once. An unknown index gives
// 0.
int TDC::GetDeviceCaps(int index) const
{
    const gdi::TDeviceInfo d = Device->Device();
    switch (index) {
    case HORZRES: return d.Width;
    case VERTRES: return d.Height;
    case LOGPIXELSX: return d.DpiX;
    case LOGPIXELSY: return d.DpiY;
    case HORZSIZE: return d.WidthMM;
    case VERTSIZE: return d.HeightMM;
    case PHYSICALWIDTH: return d.PhysicalWidth;
    case PHYSICALHEIGHT: return d.PhysicalHeight;
    case PHYSICALOFFSETX: return d.PhysicalOffsetX;
    case PHYSICALOFFSETY: return d.PhysicalOffsetY;
    case TECHNOLOGY: return d.Technology;
    case BITSPIXEL: return d.BitsPixel;
    case PLANES: return 1;
    default: return 0;
    }
}

// Returns the new depth, starting at 1, which RestoreDC accepts as its argument. The copy shares
// ownership of the bitmap; the palette and the objects remembered for the Restore methods are not
// part of it.
int TDC::SaveDC()
{
    Saved.push_back(State);
    return static_cast<int>(Saved.size());
}

bool TDC::RestoreDC(int savedDC)
{
    const int count = static_cast<int>(Saved.size());
    // A negative number counts back from the latest save, a positive one is the value SaveDC
    // returned. With three saves, -1 gives index 2 and 2 gives index 1; 0 gives -1 and is refused.
    const int index = savedDC < 0 ? count + savedDC : savedDC - 1;
    if (index < 0 || index >= count) return false;
    const auto current = State.Bitmap;
    const auto bitmap = Saved[index].Bitmap;
    State = Saved[index];
    // The bitmap in force goes back into State first, so that SetBitmap sees a change and moves
    // the SelectedIn marks. With the saved bitmap already in place it would return early and leave
    // the marks wrong.
    State.Bitmap = current;
    // Drops the restored entry and all later ones; this is why its bitmap was copied out
    // beforehand.
    Saved.resize(index);
    if (IsMemory) SetBitmap(bitmap);
    return true;
}

// ---- mapping

int TDC::SetMapMode(int mode)
{
    // Relies on the mode constants being consecutive. A refused mode returns 0 and changes
    // nothing; otherwise the previous mode comes back. The two origins stay as they are in either
    // case.
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    gdi::TMapping& m = State.Mapping;
    const int old = m.Mode;
    const gdi::TDeviceInfo d = Device->Device();
    auto fixed = [&](int perInch) { // logical units per inch, y upward
        m.WindowExt = {perInch, perInch};
        // One inch is perInch logical units and DpiX or DpiY pixels. The minus sign makes y grow
        // upward, as device rows count downward.
        m.ViewportExt = {d.DpiX, -d.DpiY};
    };
    switch (mode) {
    case MM_TEXT: m.WindowExt = {1, 1}; m.ViewportExt = {1, 1}; break;
    case MM_LOMETRIC: fixed(254); break;
    case MM_HIMETRIC: fixed(2540); break;
    case MM_LOENGLISH: fixed(100); break;
    case MM_HIENGLISH: fixed(1000); break;
    case MM_TWIPS: fixed(1440); break;
    // Starts from tenths of a millimetre, unless the anisotropic mode was in force: then its
    // extents are kept and only evened out below.
    case MM_ISOTROPIC: if (old != MM_ANISOTROPIC) fixed(254); break;
    default: break; // MM_ANISOTROPIC keeps the extents in force
    }
    m.Mode = mode;
    if (mode == MM_ISOTROPIC) AdjustIsotropic();
    return old;
}

// Must run after each change of an extent in isotropic mode. With a window of 1000 x 1000, a
// viewport of 400 x 200 and equal resolutions, x has the larger unit, so the viewport width
// becomes 1000 * 0.2 = 200.
void TDC::AdjustIsotropic()
{
    // Equal physical size of a logical unit in x and y: shrink the larger viewport extent.
    gdi::TMapping& m = State.Mapping;
    const gdi::TDeviceInfo d = Device->Device();
    const double inchX = std::abs(static_cast<double>(m.ViewportExt.cx) / m.WindowExt.cx) / d.DpiX; // [inch per logical unit]
    const double inchY = std::abs(static_cast<double>(m.ViewportExt.cy) / m.WindowExt.cy) / d.DpiY; // [inch per logical unit]
    if (inchX > inchY) {
        const int v = static_cast<int>(std::lround(std::abs(m.WindowExt.cx) * inchY * d.DpiX));
        // Keeps the sign, and with it the direction of the axis.
        m.ViewportExt.cx = m.ViewportExt.cx < 0 ? -v : v;
    } else if (inchY > inchX) {
        const int v = static_cast<int>(std::lround(std::abs(m.WindowExt.cy) * inchX * d.DpiY));
        m.ViewportExt.cy = m.ViewportExt.cy < 0 ? -v : v;
    }
    // A very small scale can round to 0, and ToLogical divides by this extent.
    if (m.ViewportExt.cx == 0) m.ViewportExt.cx = 1;
    if (m.ViewportExt.cy == 0) m.ViewportExt.cy = 1;
}

// The window origin is in logical units: it is the point that ToDevice maps onto the viewport
// origin, which is in device pixels.
bool TDC::SetWindowOrg(const TPoint& origin, TPoint* oldOrigin)
{
    if (oldOrigin) *oldOrigin = State.Mapping.WindowOrg;
    State.Mapping.WindowOrg = origin;
    return true;
}

bool TDC::SetViewportOrg(const TPoint& origin, TPoint* oldOrigin)
{
    if (oldOrigin) *oldOrigin = State.Mapping.ViewportOrg;
    State.Mapping.ViewportOrg = origin;
    return true;
}

bool TDC::OffsetWindowOrg(const TPoint& delta, TPoint* oldOrigin)
{
    return SetWindowOrg(State.Mapping.WindowOrg.OffsetBy(delta.x, delta.y), oldOrigin);
}

bool TDC::OffsetViewportOrg(const TPoint& delta, TPoint* oldOrigin)
{
    return SetViewportOrg(State.Mapping.ViewportOrg.OffsetBy(delta.x, delta.y), oldOrigin);
}

// In isotropic mode, set this before the viewport extent, since each call shrinks the viewport to
// fit. Window 1000 x 500, then viewport 400 x 200, keeps 400 x 200 at equal resolutions; in the
// reverse order the viewport can be cut to 200 x 200 against the old window first, and then to 200
// x 100.
bool TDC::SetWindowExt(const TSize& extent, TSize* oldExtent)
{
    if (oldExtent) *oldExtent = State.Mapping.WindowExt;
    if (State.Mapping.Mode != MM_ISOTROPIC && State.Mapping.Mode != MM_ANISOTROPIC) return true; // ignored, as in GDI
    // Both extents serve as divisors, so a zero is refused and the old extent stays.
    if (extent.cx == 0 || extent.cy == 0) return false;
    State.Mapping.WindowExt = extent;
    if (State.Mapping.Mode == MM_ISOTROPIC) AdjustIsotropic();
    return true;
}

bool TDC::SetViewportExt(const TSize& extent, TSize* oldExtent)
{
    if (oldExtent) *oldExtent = State.Mapping.ViewportExt;
    if (State.Mapping.Mode != MM_ISOTROPIC && State.Mapping.Mode != MM_ANISOTROPIC) return true;
    if (extent.cx == 0 || extent.cy == 0) return false;
    State.Mapping.ViewportExt = extent;
    if (State.Mapping.Mode == MM_ISOTROPIC) AdjustIsotropic();
    return true;
}

// Converts in place. A count of 0 succeeds without touching anything.
bool TDC::LPtoDP(TPoint* points, int count) const
{
    if (!points || count < 0) return false;
    for (int i = 0; i < count; ++i) points[i] = State.Mapping.ToDevice(points[i]);
    return true;
}

bool TDC::DPtoLP(TPoint* points, int count) const
{
    if (!points || count < 0) return false;
    for (int i = 0; i < count; ++i) points[i] = State.Mapping.ToLogical(points[i]);
    return true;
}

// ---- objects

void TDC::SelectObject(const TPen& pen)
{
    // Only the first selection since the last restore is remembered, so RestorePen goes back to
    // the pen from before a whole series of selections. Brush, font and bitmap work alike.
    if (!OrgPen) OrgPen = State.Pen;
    State.Pen = pen;
}

void TDC::SelectObject(const TBrush& brush)
{
    if (!OrgBrush) OrgBrush = State.Brush;
    State.Brush = brush;
}

void TDC::SelectObject(const TFont& font)
{
    if (!OrgFont) OrgFont = State.Font;
    State.Font = font;
}

void TDC::SelectObject(const TBitmap& bitmap)
{
    // Only a memory context has a bitmap to draw into; elsewhere the call does nothing.
    if (!IsMemory) return;
    const auto& data = bitmap.Data();
    if (data->SelectedIn && data->SelectedIn != this) return; // GDI refuses a bitmap that is in another context
    // The remembered value may itself be a null pointer, meaning that no bitmap was selected. The
    // optional around it tells that apart from nothing remembered.
    if (!OrgBitmap) OrgBitmap = State.Bitmap;
    SetBitmap(data);
}

// The one place that changes the bitmap in force outside construction, RestoreDC's swap and
// destruction. The old bitmap is released before the new one is marked, so at most one bitmap
// carries this context's mark through here.
void TDC::SetBitmap(const std::shared_ptr<gdi::TBitmapData>& bitmap)
{
    if (State.Bitmap == bitmap) return;
    if (State.Bitmap && State.Bitmap->SelectedIn == this) State.Bitmap->SelectedIn = nullptr;
    State.Bitmap = bitmap;
    if (bitmap) bitmap->SelectedIn = this;
}

// Goes through SelectObject, so stock objects are undone by the Restore methods like any other. An
// unknown index is ignored.
void TDC::SelectStockObject(int index)
{
    switch (index) {
    case WHITE_BRUSH: SelectObject(TBrush(TColor::White)); break;
    case LTGRAY_BRUSH: SelectObject(TBrush(TColor::LtGray)); break;
    case GRAY_BRUSH: SelectObject(TBrush(TColor::Gray)); break;
    case DKGRAY_BRUSH: SelectObject(TBrush(TColor(64, 64, 64))); break;
    case BLACK_BRUSH: SelectObject(TBrush(TColor::Black)); break;
    case NULL_BRUSH: SelectObject(TBrush::Null()); break;
    case WHITE_PEN: SelectObject(TPen(TColor::White, 1)); break;
    case BLACK_PEN: SelectObject(TPen(TColor::Black, 1)); break;
    case NULL_PEN: SelectObject(TPen(TColor::Black, 1, PS_NULL)); break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
    case DEFAULT_GUI_FONT: SelectObject(StockFont(index)); break;
    default: break;
    }
}

void TDC::RestorePen()
{
    if (OrgPen) State.Pen = *OrgPen;
    // Forgetting the original lets the next SelectObject remember a new one, and makes a second
    // restore harmless.
    OrgPen.reset();
}

void TDC::RestoreBrush()
{
    if (OrgBrush) State.Brush = *OrgBrush;
    OrgBrush.reset();
}

void TDC::RestoreFont()
{
    if (OrgFont) State.Font = *OrgFont;
    OrgFont.reset();
}

void TDC::RestoreBitmap()
{
    if (OrgBitmap) SetBitmap(*OrgBitmap);
    OrgBitmap.reset();
}

// Brings back the selected objects only; colours, modes, mapping and clip stay, unlike with
// RestoreDC.
void TDC::RestoreObjects()
{
    RestorePen();
    RestoreBrush();
    RestoreFont();
    RestoreBitmap();
}

// ---- colours and modes

TColor TDC::SetTextColor(const TColor& color)
{
    const TColor old = State.TextColor;
    State.TextColor = color;
    return old;
}

TColor TDC::SetBkColor(const TColor& color)
{
    const TColor old = State.BkColor;
    State.BkColor = color;
    return old;
}

int TDC::SetBkMode(int mode)
{
    // A refused mode returns 0 and leaves the old one in force.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    const int old = State.BkMode;
    State.BkMode = mode;
    return old;
}

unsigned TDC::SetTextAlign(unsigned flags)
{
    const unsigned old = State.TextAlign;
    // Stored unchecked; Layout and TextOut pick the bits apart when text is drawn.
    State.TextAlign = flags;
    return old;
}

// ---- clipping

int TDC::SelectClipRgn(const TRegion& region)
{
    // The clip is one rectangle in device pixels and does not pass through the mapping. An empty
    // rectangle is still a clip and lets nothing through, whereas the nullptr overload removes the
    // clip.
    State.Clip = region.Rect();
    return region.Rect().IsEmpty() ? NULLREGION : SIMPLEREGION;
}

int TDC::SelectClipRgn(std::nullptr_t)
{
    State.Clip.reset();
    return SIMPLEREGION;
}

int TDC::GetClipRgn(TRegion& region) const
{
    // Without a clip the result is 0 and the caller's region is left untouched.
    if (!State.Clip) return 0;
    region = TRegion(*State.Clip);
    return 1;
}

// ---- lines and shapes

bool TDC::Emit(TPrimitive& primitive)
{
    // Points and Rect go out in logical units, and the backend maps them with State.Mapping. Bit
    // blocks and the focus rectangle also bring device rectangles worked out beforehand.
    return Device->Draw(primitive, State);
}

bool TDC::MoveTo(int x, int y)
{
    State.Position = {x, y};
    // A new start point begins the dash pattern afresh.
    State.DashPhase = 0;
    return true;
}

bool TDC::LineTo(int x, int y)
{
    TPrimitive p;
    p.Kind = TKind::LineTo;
    p.Points = {State.Position, TPoint(x, y)};
    // Drawn before State changes, because the backend reads the dash phase at which this piece
    // begins. After a piece from (0, 0) to (3, 4) the phase has grown by 5 logical units.
    const bool ok = Emit(p);
    // A styled pen's pattern runs on over the next LineTo, so that a curve of short
    // pieces still shows its dashes.
    State.DashPhase += std::hypot(static_cast<double>(x - State.Position.x), static_cast<double>(y - State.Position.y));
    // The position moves on even when drawing failed.
    State.Position = {x, y};
    return ok;
}

bool TDC::Shape(TKind kind, int left, int top, int right, int bottom)
{
    TPrimitive p;
    p.Kind = kind;
    p.Rect = TRect(left, top, right, bottom);
    return Emit(p);
}

bool TDC::Rectangle(int left, int top, int right, int bottom) { return Shape(TKind::Rectangle, left, top, right, bottom); }

bool TDC::Ellipse(int left, int top, int right, int bottom) { return Shape(TKind::Ellipse, left, top, right, bottom); }

bool TDC::RoundRect(int left, int top, int right, int bottom, int width, int height)
{
    TPrimitive p;
    p.Kind = TKind::RoundRect;
    p.Rect = TRect(left, top, right, bottom);
    // Full width and height of the corner ellipse, not radii: TPainterBackend halves them, so 20 x
    // 10 gives radii of 10 and 5 at scale 1.
    p.Corner = TSize(width, height);
    return Emit(p);
}

bool TDC::ArcShape(TKind kind, int left, int top, int right, int bottom, int xs, int ys, int xe, int ye)
{
    TPrimitive p;
    p.Kind = kind;
    p.Rect = TRect(left, top, right, bottom);
    // The order matters: start first, then end. TPainterBackend uses only their directions from
    // the centre, so they need not lie on the ellipse; equal points give the whole of it.
    p.Points = {TPoint(xs, ys), TPoint(xe, ye)};
    return Emit(p);
}

bool TDC::Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) { return ArcShape(TKind::Arc, l, t, r, b, xs, ys, xe, ye); }
bool TDC::Chord(int l, int t, int r, int b, int xs, int ys, int xe, int ye) { return ArcShape(TKind::Chord, l, t, r, b, xs, ys, xe, ye); }
bool TDC::Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye) { return ArcShape(TKind::Pie, l, t, r, b, xs, ys, xe, ye); }

bool TDC::Polygon(const TPoint* points, int count)
{
    if (!points || count < 2) return false;
    TPrimitive p;
    p.Kind = TKind::Polygon;
    // The points are copied, so the caller's array is free again after the call. TPainterBackend
    // closes and fills this figure, while a polyline stays open and unfilled.
    p.Points.assign(points, points + count);
    return Emit(p);
}

bool TDC::Polyline(const TPoint* points, int count)
{
    // The current position is neither used nor moved, unlike with LineTo.
    if (!points || count < 2) return false;
    TPrimitive p;
    p.Kind = TKind::Polyline;
    p.Points.assign(points, points + count);
    return Emit(p);
}

TColor TDC::SetPixel(int x, int y, const TColor& color)
{
    TPrimitive p;
    p.Kind = TKind::SetPixel;
    p.Points = {TPoint(x, y)};
    p.PixelColor = color;
    Emit(p);
    // Returns the colour asked for, whether or not the device drew it.
    return color;
}

bool TDC::FillRect(const TRect& rect, const TBrush& brush)
{
    if (brush.GetStyle() == BS_NULL) return true; // nothing to fill
    TPrimitive p;
    p.Kind = TKind::FillRect;
    p.Rect = rect;
    // The brush travels with the primitive; the one selected in State is neither used nor
    // replaced.
    p.FillBrush = brush;
    return Emit(p);
}

// ---- text

gdi::TTextRun TDC::Layout(std::string_view raw, std::u32string chars, const TPoint& reference, unsigned align,
                          bool expandTabs) const
{
    // Positions, OriginX and BaselineY are relative to the reference point and in logical units.
    // The pen position adds up unrounded, so rounding errors do not pile up along a line; only the
    // extent is rounded.
    const gdi::TFontMetrics& m = State.Font.Metrics();
    const TEXTMETRIC& tm = m.Metrics();
    gdi::TTextRun run;
    run.Raw.assign(raw);
    run.Reference = reference;
    run.Align = align;
    double x = 0; // [logical units]
    // The lower bound of 1 keeps the tab width from becoming a zero divisor.
    const double tab = 8.0 * std::max(1, tm.tmAveCharWidth); // [logical units]
    for (char32_t& c : chars) {
        run.Positions.push_back(x);
        if (c == U'\t' && expandTabs) {
            // Moves to the next stop strictly to the right: with stops every 40 units, 12 goes to
            // 40 and 40 goes to 80.
            x = (std::floor(x / tab) + 1) * tab;
            // c refers into chars, so the tab turns into a blank in run.Chars and in the UTF-8
            // text made from it; run.Raw keeps the tab.
            c = U' ';
        } else {
            x += m.Advance(c);
        }
    }
    run.Chars = std::move(chars);
    run.Utf8 = gdi::Utf8(run.Chars);
    run.Extent = TSize(static_cast<int>(x + 0.5), tm.tmHeight);
    // TA_CENTER contains the bit of TA_RIGHT, so it serves as the mask for both. TA_BASELINE does
    // the same for TA_BOTTOM below.
    switch (align & TA_CENTER) {
    case TA_RIGHT: run.OriginX = -run.Extent.cx; break;
    case TA_CENTER: run.OriginX = -(run.Extent.cx / 2); break;
    default: run.OriginX = 0; break;
    }
    switch (align & TA_BASELINE) {
    case TA_BOTTOM: run.BaselineY = -tm.tmDescent; break;
    case TA_BASELINE: run.BaselineY = 0; break;
    // With the reference at the top of the cell, the baseline lies tmAscent below it. The text
    // frame counts y downward whatever the mapping.
    default: run.BaselineY = tm.tmAscent; break;
    }
    return run;
}

bool TDC::TextOut(int x, int y, const char* text, int count)
{
    const std::string_view raw(text ? text : "", TextLength(text, count));
    const bool updateCP = (State.TextAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the x and y passed in are ignored.
    const TPoint reference = updateCP ? State.Position : TPoint(x, y);
    TPrimitive p;
    p.Kind = TKind::Text;
    p.Text = Layout(raw, State.Font.Metrics().Decode(raw), reference, State.TextAlign, false);
    // Empty text counts as drawn without reaching the device.
    const bool ok = raw.empty() || Emit(p);
    if (updateCP) {
        // The current position moves past the text along its line.
        const double angle = State.Font.GetLogFont().lfEscapement * M_PI / 1800.0;
        const int w = p.Text.Extent.cx;
        // Left-aligned text moves the position forward by its width, right-aligned text back by
        // it, and centred text leaves it.
        const int along = (State.TextAlign & TA_CENTER) == TA_CENTER ? 0 : (State.TextAlign & TA_CENTER) == TA_RIGHT ? -w : w;
        // A positive escapement turns the line upward on the device, which is towards smaller y
        // when y counts downward. In MM_TEXT, text 40 wide at an escapement of 900 moves the
        // position by -40 in y.
        const double ySign = State.Mapping.ScaleY() < 0 ? 1.0 : -1.0;
        State.Position = {reference.x + static_cast<int>(std::lround(along * std::cos(angle))),
                          reference.y + static_cast<int>(std::lround(ySign * along * std::sin(angle)))};
    }
    return ok;
}

TSize TDC::GetTextExtent(const char* text, int count) const
{
    const std::string_view raw(text ? text : "", TextLength(text, count));
    const gdi::TFontMetrics& m = State.Font.Metrics();
    // The height is that of one line, even for empty text.
    return TSize(m.Extent(raw), m.Metrics().tmHeight);
}

bool TDC::GetTextMetrics(TEXTMETRIC& metrics) const
{
    metrics = State.Font.Metrics().Metrics();
    return true;
}

int TDC::DrawText(const char* text, int count, const TRect& rect, unsigned format)
{
    TRect copy = rect; // DT_CALCRECT still measures; the caller's rectangle stays as it is
    return DrawText(text, count, copy, format);
}

namespace {

// A right-aligned line's visible characters end on a whole unit of its width: its trailing
// blanks' width, rounded, before its end. Its glyphs move by less than a unit along the line,
// so that right-aligned figures end on one edge whatever the fractions of their widths.
void VisibleEndOnUnit(gdi::TTextRun& run, const gdi::TFontMetrics& m)
{
    const std::u32string& c = run.Chars;
    if (c.empty() || run.Positions.size() != c.size()) return;
    // Becomes the number of characters up to the last one that is not a blank.
    size_t n = c.size();
    while (n > 0 && c[n - 1] == U' ') --n;
    const double ganz = run.Positions.back() + m.Advance(c.back()); // [logical units]
    const double ende = n < c.size() ? run.Positions[n] : ganz;     // [logical units]
    // Visible text ending at 20.4 with a blank of 3.3 ends at 23.7, so the extent is 24 and the
    // shift 24 - 3 - 20.4 = 0.6: the visible part now ends on 21.
    const double verschieben = run.Extent.cx - std::round(ganz - ende) - ende;
    // Text of blanks only has no visible end. An expanded tab at the end reaches further than the
    // blank's own advance, which shows up here as a large shift.
    if (n == 0 || std::abs(verschieben) > 1) return; // a tab's stop at the end: as laid out
    for (double& x : run.Positions) x += verschieben;
}

} // namespace

// Splits the text into lines, then either measures them into rect (DT_CALCRECT) or emits one text
// primitive per line that is not empty. Without DT_CALCRECT, rect is only read. The lines are
// views into the caller's text or into singleText, so neither may change while they are in use.
int TDC::DrawText(const char* text, int count, TRect& rect, unsigned format)
{
    // '&' is drawn as it stands: the texts drawn here are data (names, table cells), where
    // an ampersand is content and never marks a mnemonic.
    const std::string_view raw(text ? text : "", TextLength(text, count));
    const gdi::TFontMetrics& m = State.Font.Metrics();
    const TEXTMETRIC& tm = m.Metrics();
    const bool single = (format & DT_SINGLELINE) != 0;
    // DT_SINGLELINE overrides word breaking.
    const bool wordBreak = (format & DT_WORDBREAK) != 0 && !single;
    const bool expandTabs = (format & DT_EXPANDTABS) != 0;
    const int lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0); // [logical units]
    const int width = rect.Width(); // [logical units]

    auto measure = [&](std::string_view part) {
        // Measures with the same Layout that draws, so breaks and drawn widths agree, tabs
        // included.
        return Layout(part, m.Decode(part), TPoint(), TA_LEFT | TA_TOP, expandTabs).Extent.cx;
    };

    // Lines as pieces of the raw text.
    std::vector<std::string_view> lines;
    auto addParagraph = [&](std::string_view para) {
        const size_t lead = para.find_first_not_of(' ');
        // A paragraph that is empty or all blanks has no words and stays one line, so it keeps its
        // height.
        if (!wordBreak || lead == std::string_view::npos) {
            lines.push_back(para);
            return;
        }
        // Words as [start, end); the first keeps the paragraph's leading blanks.
        std::vector<std::pair<size_t, size_t>> words;
        for (size_t i = lead; i < para.size();) {
            size_t e = para.find(' ', i);
            if (e == std::string_view::npos) e = para.size();
            // For "  ab cd" the words are [0, 4) and [5, 7): the first starts at 0 to include the
            // leading blanks.
            words.emplace_back(words.empty() ? 0 : i, e);
            i = para.find_first_not_of(' ', e);
            if (i == std::string_view::npos) break;
        }
        size_t lineStart = words[0].first, lineEnd = words[0].second;
        for (size_t k = 1; k < words.size(); ++k) {
            // Measures the whole line so far, with the blanks between its words. If each character
            // is 10 wide and the width is 50, "ab cd ef" breaks into "ab cd" and "ef"; the blanks
            // at the break belong to neither line.
            if (measure(para.substr(lineStart, words[k].second - lineStart)) <= width) {
                lineEnd = words[k].second;
            } else {
                // A word that does not fit starts the next line; a single word wider
                // than the rectangle stays whole.
                lines.push_back(para.substr(lineStart, lineEnd - lineStart));
                lineStart = words[k].first;
                lineEnd = words[k].second;
            }
        }
        lines.push_back(para.substr(lineStart, lineEnd - lineStart));
    };
    std::string singleText; // a single line shows no line breaks
    if (single) {
        for (char c : raw) {
            // Line breaks are removed without a blank in their place: "a\r\nb" becomes "ab".
            if (c != '\r' && c != '\n') singleText += c;
        }
        lines.push_back(singleText);
    } else {
        size_t begin = 0;
        while (begin < raw.size()) {
            size_t end = raw.find_first_of("\r\n", begin);
            if (end == std::string_view::npos) end = raw.size();
            addParagraph(raw.substr(begin, end - begin));
            // A carriage return followed by a line feed is one break, while either alone is a
            // break too. "a\n\nb" gives three lines, the middle one empty; a break at the very end
            // adds no further line.
            if (end < raw.size() && raw[end] == '\r' && end + 1 < raw.size() && raw[end + 1] == '\n') ++end;
            begin = end + 1;
        }
    }
    // In single-line mode an empty text has still put one empty line in the list; without this it
    // would count as a line high.
    if (raw.empty()) lines.clear();

    int top = rect.top; // of the first line [logical units]
    if (single && (format & DT_VCENTER)) top = rect.top + (rect.Height() - lineHeight) / 2;
    else if (single && (format & DT_BOTTOM)) top = rect.bottom - lineHeight;
    const int total = static_cast<int>(lines.size()) * lineHeight; // [logical units]

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (auto line : lines) widest = std::max(widest, measure(line));
        // The top left corner stays. With word breaking, the width passed in still sets the
        // breaks, but the result can be narrower, or wider if a single word does not fit.
        rect.right = rect.left + widest;
        rect.bottom = rect.top + total;
        return total;
    }

    std::optional<TRect> clip;
    // In device pixels, like State.Clip. The painter intersects the two for this text alone, so
    // State.Clip itself stays unchanged.
    if (!(format & DT_NOCLIP)) clip = State.Mapping.ToDevice(rect);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Nothing to draw, but i still counts the line, so those below keep their places.
        if (lines[i].empty()) continue;
        TPrimitive p;
        p.Kind = TKind::Text;
        // Aligned left and top whatever State.TextAlign says: x and top are worked out here from
        // the format instead.
        p.Text = Layout(lines[i], m.Decode(lines[i]), TPoint(), TA_LEFT | TA_TOP, expandTabs);
        const int w = p.Text.Extent.cx;
        int x = rect.left;
        // A line wider than the rectangle overhangs on both sides: 60 in a width of 50 starts 5
        // before the left edge.
        if (format & DT_CENTER) x = rect.left + (width - w) / 2;
        else if (format & DT_RIGHT) {
            x = rect.right - w;
            VisibleEndOnUnit(p.Text, m);
        }
        p.Text.Reference = TPoint(x, top + static_cast<int>(i) * lineHeight);
        p.Text.FromDrawText = true;
        // TPainterBackend places the line by Reference and TextClip alone; the rectangle and
        // format just travel with the run.
        p.Text.DrawTextRect = rect;
        p.Text.DrawTextFormat = format;
        p.Text.TextClip = clip;
        Emit(p);
    }
    // For a centred or bottom-aligned single line, the distance from the rectangle's top to the
    // line's lower edge: 7 + 16 = 23 in the example above. Otherwise it is the height of all
    // lines.
    return single && (format & (DT_VCENTER | DT_BOTTOM)) ? top - rect.top + lineHeight : total;
}

// ---- bit blocks

bool TDC::BitBlt(int x, int y, int width, int height, const TDC& source, int xSource, int ySource, uint32_t rop)
{
    // Plain copying is the only raster operation supported.
    if (rop != SRCCOPY || width <= 0 || height <= 0) return false;
    TPrimitive p;
    p.Kind = TKind::BitBlt;
    p.Rect = TRect(x, y, x + width, y + height);
    p.Points = {TPoint(xSource, ySource)};
    p.DestDevice = State.Mapping.ToDevice(p.Rect);
    // Each rectangle passes through the mapping of its own context, so source and destination may
    // differ in device size and the picture is then scaled.
    p.SourceDevice = source.State.Mapping.ToDevice(TRect(xSource, ySource, xSource + width, ySource + height));
    // A borrowed pointer, good for the duration of Emit only. TRecordingBackend clears it in what
    // it keeps.
    p.Source = source.Device.get();
    p.SourceBitmap = source.State.Bitmap;
    p.Rop = rop;
    // A memory context without a bitmap has no pixels to copy.
    if (source.IsMemory && !source.State.Bitmap) return false;
    return Emit(p);
}

bool TDC::StretchBlt(int x, int y, int width, int height, const TDC& source, int xSource, int ySource, int widthSource,
                     int heightSource, uint32_t rop)
{
    if (rop != SRCCOPY || width == 0 || height == 0 || widthSource <= 0 || heightSource <= 0) return false;
    TPrimitive p;
    p.Kind = TKind::BitBlt;
    // A negative width or height only moves the rectangle to the other side and does not mirror
    // the picture: x = 50 with width -10 covers 40 to 50.
    p.Rect = TRect(x, y, x + width, y + height).Normalized();
    p.Points = {TPoint(xSource, ySource)};
    p.DestDevice = State.Mapping.ToDevice(p.Rect);
    p.SourceDevice = source.State.Mapping.ToDevice(TRect(xSource, ySource, xSource + widthSource, ySource + heightSource));
    p.Source = source.Device.get();
    p.SourceBitmap = source.State.Bitmap;
    p.Rop = rop;
    if (source.IsMemory && !source.State.Bitmap) return false;
    return Emit(p);
}

int TDC::StretchDIBits(const TRect& dest, const TRect& source, const TDib& dib, uint32_t rop)
{
    if (!dib.IsOK() || rop != SRCCOPY || dest.IsEmpty()) return 0;
    const TRect quelle = TRect(source.left, source.top, source.right, source.bottom).Normalized();
    const TRect bild(0, 0, dib.Width(), dib.Height());
    // A source that reaches outside the picture is refused, not cut down to it.
    if (quelle.IsEmpty() || quelle.left < 0 || quelle.top < 0 || quelle.right > bild.right || quelle.bottom > bild.bottom) return 0;
    TPrimitive p;
    p.Kind = TKind::StretchDIBits;
    p.Rect = dest.Normalized();
    p.DestDevice = State.Mapping.ToDevice(p.Rect);
    // Already in picture pixels, so no mapping applies.
    p.SourceDevice = quelle;
    p.Picture = dib.Shared();
    p.Rop = rop;
    // The number of source rows on success, not the height drawn.
    return Emit(p) ? quelle.Height() : 0;
}

// The unnamed parameter is ignored.
int TDC::StretchDIBits(int x, int y, int width, int height, int xSource, int ySource, int widthSource, int heightSource,
                       const TDib& dib, unsigned, uint32_t rop)
{
    return StretchDIBits(TRect(x, y, x + width, y + height), TRect(xSource, ySource, xSource + widthSource, ySource + heightSource), dib, rop);
}

// Keeps a copy outside State, so SaveDC and RestoreDC leave it alone. The flag is ignored.
void TDC::SelectObject(const TPalette& palette, bool) { Palette = std::make_shared<const TPalette>(palette); }

// Reports the number of entries and changes no colours.
int TDC::RealizePalette() { return Palette ? static_cast<int>(Palette->GetNumEntries()) : 0; }

bool TDC::DrawFocusRect(const TRect& rect)
{
    if (rect.IsEmpty()) return false;
    TPrimitive p;
    p.Kind = TKind::FocusRect;
    p.Rect = rect.Normalized();
    // TPainterBackend draws from this device rectangle, with a dotted line that stays one pixel
    // wide at any mapping.
    p.DestDevice = State.Mapping.ToDevice(p.Rect);
    return Emit(p);
}
