#include "gdi/RecordingBackend.h"

#include <cmath>

namespace gdi {

TRecordingBackend::TRecordingBackend(const TSize& size, int dpi)
{
    Info.Width = size.cx;
    Info.Height = size.cy;
    Info.DpiX = Info.DpiY = dpi;
    Info.WidthMM = static_cast<int>(std::lround(size.cx * 25.4 / dpi));
    Info.HeightMM = static_cast<int>(std::lround(size.cy * 25.4 / dpi));
    Info.PhysicalWidth = size.cx;
    Info.PhysicalHeight = size.cy;
}

std::unique_ptr<TDCBackend> TRecordingBackend::Compatible() const
{
    return std::unique_ptr<TDCBackend>(new TRecordingBackend(Info, true));
}

bool TRecordingBackend::Draw(const TPrimitive& primitive, const TDCState& state)
{
    TRecord record{primitive, state, {}};
    // What the source held is copied in; no pointers stay behind in the record.
    if (primitive.Kind == TKind::BitBlt) {
        if (primitive.SourceBitmap) record.Source = primitive.SourceBitmap->Records;
        else if (primitive.Source && primitive.Source->Records()) record.Source = *primitive.Source->Records();
    }
    record.Prim.Source = nullptr;
    record.Prim.SourceBitmap.reset();
    record.State.Bitmap.reset();
    // A memory context draws into its bitmap, so a copy of the bitmap shows the drawing.
    if (Memory && state.Bitmap) {
        state.Bitmap->Records.push_back(std::move(record));
    } else {
        Kept.push_back(std::move(record));
    }
    return true;
}

} // namespace gdi

TRecordingDC::TRecordingDC(const TSize& size, int dpi) : TDC(std::make_unique<gdi::TRecordingBackend>(size, dpi)) {}

void TRecordingDC::Clear()
{
    static_cast<gdi::TRecordingBackend&>(Backend()).Kept.clear();
}
