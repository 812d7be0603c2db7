#include "gdi/PainterBackend.h"

#include "gdi/FontMetrics.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <map>

namespace gdi {

namespace {

QColor Colour(const TColor& c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// A font of the face for QPainter, unhinted. Made from a QFont so that PDF output embeds
// it with its character map (text in the PDF stays searchable).
QRawFont RawFont(const TFontFace& face)
{
    // The cache goes with the application: fonts must not outlive Qt's font machinery.
    static std::map<std::string, QRawFont>* cache = nullptr;
    if (!cache) {
        cache = new std::map<std::string, QRawFont>;
        qAddPostRoutine([] {
            delete cache;
            cache = nullptr;
        });
    }
    std::map<std::string, QRawFont>& fonts = *cache;
    const std::string key = face.Path() + (face.Bold() ? "b" : "") + (face.Italic() ? "i" : "");
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    QFont font(QString::fromLatin1(face.FamilyName()));
    font.setBold(face.Bold());
    font.setItalic(face.Italic());
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoFontMerging);
    const auto istDieDatei = [&face](const QRawFont& r) {
        const std::vector<uint8_t>& head = face.HeadTable();
        const QByteArray tabelle = r.fontTable("head");
        return r.familyName() == QString::fromLatin1(face.FamilyName()) && !head.empty() &&
               tabelle.size() == static_cast<qsizetype>(head.size()) &&
               std::equal(head.begin(), head.end(), reinterpret_cast<const uint8_t*>(tabelle.constData()));
    };
    QRawFont raw = QRawFont::fromFont(font);
    // The system's fonts mostly hold the face's file already. Adding it once more would empty
    // Qt's font cache: every window's fonts would be looked up and their glyphs rendered anew.
    if (face.Loaded() && !istDieDatei(raw)) {
        QFontDatabase::addApplicationFont(QString::fromStdString(face.Path()));
        raw = QRawFont::fromFont(font);
    }
    if (face.Loaded() && raw.familyName() != QString::fromLatin1(face.FamilyName())) {
        raw = QRawFont(QString::fromStdString(face.Path()), 100, QFont::PreferNoHinting);
    }
    fonts[key] = raw;
    return raw;
}

// The face at pixel size em, made once per face and size: a font keeps the glyphs it has
// rendered, where a size set anew on each draw makes a new font that renders them again.
QRawFont RawFont(const TFontFace& face, double em)
{
    if (!std::isfinite(em)) {
        QRawFont raw = RawFont(face);
        raw.setPixelSize(em);
        return raw;
    }
    static std::map<std::pair<std::string, double>, QRawFont>* cache = nullptr;
    if (!cache) {
        cache = new std::map<std::pair<std::string, double>, QRawFont>;
        qAddPostRoutine([] {
            delete cache;
            cache = nullptr;
        });
    }
    auto key = std::pair{face.Path() + (face.Bold() ? "b" : "") + (face.Italic() ? "i" : ""), em};
    if (const auto it = cache->find(key); it != cache->end()) return it->second;
    // The zoom of a preview brings ever new sizes: the cache stays bounded.
    if (cache->size() >= 256) cache->clear();
    QRawFont raw = RawFont(face);
    raw.setPixelSize(em);
    cache->emplace(std::move(key), raw);
    return raw;
}

// Parametric angle of a radial point on the ellipse, in degrees counter-clockwise on screen.
double Angle(const QRectF& box, const QPointF& p)
{
    const double a = std::max(box.width() / 2, 1e-9), b = std::max(box.height() / 2, 1e-9);
    return std::atan2(-(p.y() - box.center().y()) / b, (p.x() - box.center().x()) / a) * 180.0 / M_PI;
}

} // namespace

TPainterBackend::TPainterBackend(QPaintDevice& device)
    : Target(&device), OwnPainter(std::make_unique<QPainter>(&device))
{
    Painter = OwnPainter.get();
    Painter->setRenderHint(QPainter::Antialiasing, false);
    Painter->setRenderHint(QPainter::TextAntialiasing, true);
}

TPainterBackend::TPainterBackend(QPainter& painter)
    : Target(painter.device()), Painter(&painter), Base(painter.transform()), BaseClipping(painter.hasClipping()),
      BaseClip(painter.clipRegion())
{
}

TPainterBackend::TPainterBackend(const TDeviceInfo& compatible) : Memory(true), MemoryInfo(compatible) {}

TPainterBackend::~TPainterBackend()
{
    if (OwnPainter && OwnPainter->isActive()) OwnPainter->end();
}

TDeviceInfo TPainterBackend::Device() const
{
    if (Memory) return MemoryInfo;
    TDeviceInfo d;
    if (!Target) return d;
    d.Width = Target->width();
    d.Height = Target->height();
    d.DpiX = Target->logicalDpiX();
    d.DpiY = Target->logicalDpiY();
    d.WidthMM = Target->widthMM();
    d.HeightMM = Target->heightMM();
    d.BitsPixel = Target->depth();
    d.PhysicalWidth = d.Width;
    d.PhysicalHeight = d.Height;
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(Target)) {
        const QPageLayout layout = paged->pageLayout();
        const QRect full = layout.fullRectPixels(d.DpiX);
        const QRect paint = layout.paintRectPixels(d.DpiX);
        d.PhysicalWidth = full.width();
        d.PhysicalHeight = full.height();
        d.PhysicalOffsetX = paint.left() - full.left();
        d.PhysicalOffsetY = paint.top() - full.top();
        d.Technology = DT_RASPRINTER;
    }
    return d;
}

std::unique_ptr<TDCBackend> TPainterBackend::Compatible() const
{
    return std::unique_ptr<TDCBackend>(new TPainterBackend(Device()));
}

const QImage* TPainterBackend::Image() const
{
    if (Memory) return Painting ? &Painting->Pixels() : nullptr;
    return dynamic_cast<const QImage*>(Target);
}

void TPainterBackend::NewPage()
{
    if (auto* paged = dynamic_cast<QPagedPaintDevice*>(Target)) {
        paged->newPage();
        AppliedClip.reset();
    }
}

bool TPainterBackend::Prepare(const TDCState& state, const std::optional<TRect>& extraClip)
{
    if (Memory && state.Bitmap != Painting) {
        OwnPainter.reset();
        Painter = nullptr;
        Painting = state.Bitmap;
        AppliedClip.reset();
        if (Painting && !Painting->Pixels().isNull()) {
            OwnPainter = std::make_unique<QPainter>(&Painting->Pixels());
            Painter = OwnPainter.get();
            Painter->setRenderHint(QPainter::Antialiasing, false);
            Painter->setRenderHint(QPainter::TextAntialiasing, true);
        }
    }
    if (!Painter || !Painter->isActive()) return false;
    std::optional<TRect> clip = state.Clip;
    if (extraClip) clip = clip ? (*clip & *extraClip) : *extraClip;
    if (!AppliedClip || *AppliedClip != clip) {
        Painter->setTransform(Base);
        if (!clip) {
            Painter->setClipRegion(BaseClip);
            Painter->setClipping(BaseClipping);
        } else {
            const QRect r(clip->left, clip->top, clip->Width(), clip->Height());
            if (BaseClipping) {
                Painter->setClipRegion(BaseClip);
                Painter->setClipRect(r, Qt::IntersectClip);
            } else {
                Painter->setClipRect(r);
            }
        }
        AppliedClip = clip;
    }
    Painter->setTransform(Base);
    Painter->setBackgroundMode(state.BkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    Painter->setBackground(QBrush(Colour(state.BkColor)));
    return true;
}

QPointF TPainterBackend::Centre(const TMapping& m, const TPoint& p) const
{
    // Pixel centres, so that a line of one pixel covers exactly the pixels GDI sets.
    const TPoint d = m.ToDevice(p);
    return QPointF(d.x + 0.5, d.y + 0.5);
}

QRectF TPainterBackend::Outline(const TMapping& m, const TRect& r) const
{
    // The outline runs through the centres of the first and the last pixel inside the
    // rectangle, which excludes its right and bottom edge.
    const TRect d = m.ToDevice(r);
    return QRectF(d.left + 0.5, d.top + 0.5, std::max(0, d.Width() - 1), std::max(0, d.Height() - 1));
}

void TPainterBackend::SetPen(const TDCState& state, double dashPhase)
{
    const TPen& pen = state.Pen;
    if (pen.GetStyle() == PS_NULL) {
        Painter->setPen(Qt::NoPen);
        return;
    }
    const double scale = std::abs(state.Mapping.ScaleX());
    const double width = std::max(1.0, std::round(pen.GetWidth() * scale)); // [device pixels]
    QPen q(Colour(pen.GetColor()));
    q.setWidthF(width);
    q.setJoinStyle(Qt::RoundJoin);
    // Dash patterns in logical units, so that dashes look alike on screen and paper.
    QList<qreal> pattern;
    switch (pen.GetStyle()) {
    case PS_DASH: pattern = {18, 6}; break;
    case PS_DOT: pattern = {3, 3}; break;
    case PS_DASHDOT: pattern = {9, 6, 3, 6}; break;
    case PS_DASHDOTDOT: pattern = {9, 3, 3, 3, 3, 3}; break;
    default: break;
    }
    if (pattern.isEmpty()) {
        q.setStyle(Qt::SolidLine);
        q.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
    } else {
        for (qreal& v : pattern) v = std::max(1.0, v * scale) / width;
        q.setDashPattern(pattern);
        q.setDashOffset(dashPhase * scale / width);
        q.setCapStyle(Qt::FlatCap);
    }
    Painter->setPen(q);
}

void TPainterBackend::Fill(const QPainterPath& area, const TBrush& brush, const TDCState& state)
{
    if (brush.GetStyle() == BS_NULL) return;
    if (brush.GetStyle() != BS_HATCHED) {
        Painter->fillPath(area, Colour(brush.GetColor()));
        return;
    }
    // Hatch lines of their own, 8 logical units apart from the device origin, so that a
    // hatch looks alike on screen and paper (patterns of the PDF device ignore scaling).
    if (state.BkMode == OPAQUE) Painter->fillPath(area, Colour(state.BkColor));
    const double sx = std::abs(state.Mapping.ScaleX()), sy = std::abs(state.Mapping.ScaleY());
    const double stepX = 8 * sx, stepY = 8 * sy; // [device pixels]
    const QRectF box = area.boundingRect();
    QPen pen(Colour(brush.GetColor()));
    pen.setWidthF(std::max(1.0, std::round(sx)));
    pen.setCapStyle(Qt::FlatCap);
    Painter->save();
    Painter->setClipPath(area, Qt::IntersectClip);
    Painter->setPen(pen);
    const int hatch = brush.GetHatch();
    auto first = [](double from, double step) { return std::floor(from / step) * step; };
    if (hatch == HS_HORIZONTAL || hatch == HS_CROSS) {
        for (double y = first(box.top(), stepY); y <= box.bottom(); y += stepY) Painter->drawLine(QPointF(box.left(), y + 0.5), QPointF(box.right(), y + 0.5));
    }
    if (hatch == HS_VERTICAL || hatch == HS_CROSS) {
        for (double x = first(box.left(), stepX); x <= box.right(); x += stepX) Painter->drawLine(QPointF(x + 0.5, box.top()), QPointF(x + 0.5, box.bottom()));
    }
    // Diagonals at 45 degrees in logical units: y - x (falling) or y + x (rising) constant.
    const double h = box.height() * sx / sy; // the box's height measured in x [device pixels]
    if (hatch == HS_FDIAGONAL || hatch == HS_DIAGCROSS) {
        for (double c = first(box.left() - h, stepX); c <= box.right(); c += stepX) Painter->drawLine(QPointF(c, box.top()), QPointF(c + h, box.bottom()));
    }
    if (hatch == HS_BDIAGONAL || hatch == HS_DIAGCROSS) {
        for (double c = first(box.left(), stepX); c <= box.right() + h; c += stepX) Painter->drawLine(QPointF(c, box.top()), QPointF(c - h, box.bottom()));
    }
    Painter->restore();
}

bool TPainterBackend::Draw(const TPrimitive& p, const TDCState& state)
{
    if (!Prepare(state, p.Kind == TKind::Text ? p.Text.TextClip : std::nullopt)) return false;
    const TMapping& m = state.Mapping;
    switch (p.Kind) {
    case TKind::LineTo:
        SetPen(state, state.DashPhase);
        Painter->drawLine(Centre(m, p.Points[0]), Centre(m, p.Points[1]));
        return true;
    case TKind::Rectangle:
    case TKind::RoundRect:
    case TKind::Ellipse:
    case TKind::Arc:
    case TKind::Chord:
    case TKind::Pie:
    case TKind::Polygon:
    case TKind::Polyline: {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        const QRectF box = Outline(m, p.Rect);
        switch (p.Kind) {
        case TKind::Rectangle: path.addRect(box); break;
        case TKind::Ellipse: path.addEllipse(box); break;
        case TKind::RoundRect:
            path.addRoundedRect(box, std::abs(p.Corner.cx * m.ScaleX()) / 2, std::abs(p.Corner.cy * m.ScaleY()) / 2);
            break;
        case TKind::Polygon:
        case TKind::Polyline: {
            QPolygonF poly;
            for (const TPoint& pt : p.Points) poly << Centre(m, pt);
            path.addPolygon(poly);
            if (p.Kind == TKind::Polygon) path.closeSubpath();
            break;
        }
        default: { // arcs run counter-clockwise from the start to the end radial line
            const double start = Angle(box, Centre(m, p.Points[0]));
            double sweep = Angle(box, Centre(m, p.Points[1])) - start;
            while (sweep <= 1e-9) sweep += 360.0; // equal radial points give the whole ellipse
            if (p.Kind == TKind::Pie) {
                path.moveTo(box.center());
                path.arcTo(box, start, sweep);
                path.closeSubpath();
            } else {
                path.arcMoveTo(box, start);
                path.arcTo(box, start, sweep);
                if (p.Kind == TKind::Chord) path.closeSubpath();
            }
            break;
        }
        }
        const bool open = p.Kind == TKind::Arc || p.Kind == TKind::Polyline;
        if (!open) Fill(path, state.Brush, state);
        SetPen(state, 0);
        Painter->strokePath(path, Painter->pen());
        return true;
    }
    case TKind::SetPixel: {
        // One logical unit, so that dots stay visible on a printer's fine raster.
        const TRect cell = m.ToDevice(TRect(p.Points[0].x, p.Points[0].y, p.Points[0].x + 1, p.Points[0].y + 1));
        Painter->fillRect(QRect(cell.left, cell.top, std::max(1, cell.Width()), std::max(1, cell.Height())), Colour(p.PixelColor));
        return true;
    }
    case TKind::FillRect: {
        const TRect r = m.ToDevice(p.Rect);
        QPainterPath path;
        path.addRect(QRectF(r.left, r.top, r.Width(), r.Height()));
        Fill(path, *p.FillBrush, state);
        return true;
    }
    case TKind::Text:
        DrawText(p.Text, state);
        return true;
    case TKind::BitBlt: {
        const QImage* source = p.SourceBitmap ? &p.SourceBitmap->Pixels() : p.Source ? p.Source->Image() : nullptr;
        if (!source || source->isNull()) return false;
        const QRect from(p.SourceDevice.left, p.SourceDevice.top, p.SourceDevice.Width(), p.SourceDevice.Height());
        const QRect to(p.DestDevice.left, p.DestDevice.top, p.DestDevice.Width(), p.DestDevice.Height());
        if (source == Painter->device()) {
            const QImage copy = source->copy(from);
            Painter->drawImage(to, copy);
        } else {
            DrawPicture(to, *source, from);
        }
        return true;
    }
    case TKind::StretchDIBits: {
        if (!p.Picture || p.Picture->isNull()) return false;
        const QRect from(p.SourceDevice.left, p.SourceDevice.top, p.SourceDevice.Width(), p.SourceDevice.Height());
        const QRect to(p.DestDevice.left, p.DestDevice.top, p.DestDevice.Width(), p.DestDevice.Height());
        DrawPicture(to, *p.Picture, from);
        return true;
    }
    case TKind::FocusRect: {
        const QRect r(p.DestDevice.left, p.DestDevice.top, p.DestDevice.Width() - 1, p.DestDevice.Height() - 1);
        QPen stift(QColor(0, 0, 0));
        stift.setStyle(Qt::DotLine);
        stift.setCosmetic(true);
        Painter->setPen(stift);
        Painter->setBrush(Qt::NoBrush);
        Painter->drawRect(r);
        return true;
    }
    }
    return false;
}

void TPainterBackend::DrawPicture(const QRect& to, const QImage& picture, const QRect& from)
{
    // A PDF would store the picture as JPEG, whose colours run into each other: every pixel is
    // kept as it is.
    const bool vorher = Painter->testRenderHint(QPainter::LosslessImageRendering);
    Painter->setRenderHint(QPainter::LosslessImageRendering, true);
    Painter->drawImage(to, picture, from);
    Painter->setRenderHint(QPainter::LosslessImageRendering, vorher);
}

void TPainterBackend::DrawText(const TTextRun& run, const TDCState& state)
{
    const TFontMetrics& metrics = state.Font.Metrics();
    const TEXTMETRIC& tm = metrics.Metrics();
    const TMapping& m = state.Mapping;
    // The text's own frame: logical units along and across the line, turned by the escapement.
    const TPoint origin = m.ToDevice(run.Reference);
    QTransform frame = Base;
    frame.translate(origin.x, origin.y);
    frame.scale(std::abs(m.ScaleX()), std::abs(m.ScaleY()));
    frame.rotate(-state.Font.GetLogFont().lfEscapement / 10.0);
    Painter->setTransform(frame);

    const double x0 = run.OriginX, baseline = run.BaselineY; // [logical units]
    if (state.BkMode == OPAQUE) {
        Painter->fillRect(QRectF(x0, baseline - tm.tmAscent, run.Extent.cx, tm.tmHeight), Colour(state.BkColor));
    }
    const QRawFont raw = RawFont(metrics.Face(), metrics.Em());
    const QString text = QString::fromUcs4(run.Chars.data(), static_cast<qsizetype>(run.Chars.size()));
    QList<quint32> glyphs;
    QList<QPointF> positions;
    qsizetype unit = 0;
    const QList<quint32> all = raw.glyphIndexesForString(text);
    // On a raster device (a window, a picture) each glyph stands on a whole pixel, as GDI
    // places it: at fractions of a pixel the unhinted faces render every glyph once for each
    // quarter pixel it falls on. A PDF or a printer keeps the exact places.
    const QPaintEngine* engine = Painter->paintEngine();
    const bool raster = engine && engine->type() == QPaintEngine::Raster;
    const QTransform geraet = Painter->deviceTransform();
    bool umkehrbar = false;
    const QTransform zurueck = raster ? geraet.inverted(&umkehrbar) : QTransform();
    const auto stelle = [&](QPointF p) {
        if (!umkehrbar) return p;
        const QPointF d = geraet.map(p);
        return zurueck.map(QPointF(std::round(d.x()), std::round(d.y())));
    };
    glyphs.reserve(static_cast<qsizetype>(run.Chars.size()));
    positions.reserve(static_cast<qsizetype>(run.Chars.size()));
    for (size_t i = 0; i < run.Chars.size() && unit < all.size(); ++i) {
        if (run.Chars[i] != U' ' && run.Chars[i] != U'\t') {
            glyphs << all[unit];
            positions << stelle(QPointF(x0 + run.Positions[i], baseline));
        }
        unit += run.Chars[i] > 0xFFFF ? 2 : 1;
    }
    QGlyphRun glyphRun;
    glyphRun.setRawFont(raw);
    glyphRun.setGlyphIndexes(glyphs);
    glyphRun.setPositions(positions);
    Painter->setPen(Colour(state.TextColor));
    Painter->setBackgroundMode(Qt::TransparentMode); // the cell is filled above
    if (!glyphs.isEmpty()) Painter->drawGlyphRun(QPointF(0, 0), glyphRun);

    const TFontFace& face = metrics.Face();
    const double unitScale = metrics.Em() / face.UnitsPerEm; // [logical units per font design unit]
    const LOGFONT& lf = state.Font.GetLogFont();
    auto stroke = [&](double position, double thickness) { // above the baseline [font design units]
        const double h = std::max(thickness * unitScale, 1.0 / std::max(1e-9, std::abs(m.ScaleY())));
        Painter->fillRect(QRectF(x0, baseline - position * unitScale - h / 2, run.Extent.cx, h), Colour(state.TextColor));
    };
    if (lf.lfUnderline) stroke(face.UnderlinePosition, face.UnderlineThickness);
    if (lf.lfStrikeOut) stroke(face.StrikeoutPosition, face.StrikeoutSize);
    Painter->setTransform(Base);
}

} // namespace gdi
