#pragma once
// The device under a context on a QPainter: a widget, a QImage (PNG), a QPdfWriter
// or a QPrinter; or, for a memory context, the bitmap selected into it.

#include "gdi/TDCBackend.h"

#include <QPainter>
#include <QRegion>
#include <QTransform>

class QPaintDevice;
class QPainterPath;

namespace gdi {

class TPainterBackend : public TDCBackend {
public:
    explicit TPainterBackend(QPaintDevice& device);
    explicit TPainterBackend(QPainter& painter);
    ~TPainterBackend() override;

    TDeviceInfo Device() const override;
    bool Draw(const TPrimitive& primitive, const TDCState& state) override;
    std::unique_ptr<TDCBackend> Compatible() const override;
    const QImage* Image() const override;
    void NewPage() override;

private:
    explicit TPainterBackend(const TDeviceInfo& compatible); // memory context
    bool Prepare(const TDCState& state, const std::optional<TRect>& extraClip);
    void SetPen(const TDCState& state, double dashPhase);
    void Fill(const QPainterPath& area, const TBrush& brush, const TDCState& state);
    void DrawText(const TTextRun& run, const TDCState& state);
    void DrawPicture(const QRect& to, const QImage& picture, const QRect& from);
    QPointF Centre(const TMapping& m, const TPoint& p) const;
    QRectF Outline(const TMapping& m, const TRect& r) const;

    QPaintDevice* Target = nullptr;
    QPainter* Painter = nullptr;
    std::unique_ptr<QPainter> OwnPainter;
    QTransform Base;                      // the borrowed painter's own transform
    bool BaseClipping = false;
    QRegion BaseClip;
    bool Memory = false;
    TDeviceInfo MemoryInfo;
    std::shared_ptr<TBitmapData> Painting; // the bitmap a memory context paints on
    std::optional<std::optional<TRect>> AppliedClip;
};

} // namespace gdi
