#pragma once
// What the programs' picture tools share (envelo/tools, frontdesk/tools): the palette of
// the drawn pictures, the writing of one drawn PNG and the sheet of paper that several
// buttons show. The tools draw with QPainter directly; the pictures they write are
// committed to resources/ and read by the programs like any other picture.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <functional>

namespace bildwerkzeug {

inline const QColor Tinte(40, 52, 72);
inline const QColor Ziegel(176, 72, 52);
inline const QColor Daemmung(236, 196, 72);
inline const QColor Blatt(250, 250, 246);
inline const QColor Gruen(64, 140, 88);

using TZeichnung = std::function<void(QPainter&)>;

// Draws a w x h picture on a transparent ground and writes it as <ordner>/<name>.png, or
// uncompressed as <name>.ppm (roh, for an opaque picture that must show at once: reading it
// is a copy, where a PNG must be inflated); false (with a line on stderr) when it cannot be written.
inline bool Schreiben(const QString& ordner, const QString& name, int w, int h, const TZeichnung& zeichnen,
                      bool roh = false)
{
    QImage bild(w, h, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        zeichnen(p);
    }
    const QString pfad = QDir(ordner).filePath(name + (roh ? ".ppm" : ".png"));
    if (!(roh ? bild.convertToFormat(QImage::Format_RGB32).save(pfad, "PPM") : bild.save(pfad, "PNG"))) {
        std::fprintf(stderr, "%s cannot be written\n", qPrintable(pfad));
        return false;
    }
    return true;
}

inline QPen Stift(const QColor& c, double breite = 1.5) { return QPen(c, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A sheet of paper with its top right corner cut off; with falz the fold is drawn too.
inline void Papier(QPainter& p, QRectF r, bool falz)
{
    QPainterPath pfad;
    pfad.moveTo(r.left(), r.top());
    pfad.lineTo(r.right() - 5, r.top());
    pfad.lineTo(r.right(), r.top() + 5);
    pfad.lineTo(r.right(), r.bottom());
    pfad.lineTo(r.left(), r.bottom());
    pfad.closeSubpath();
    p.setPen(Stift(Tinte, 1.2));
    p.setBrush(Blatt);
    p.drawPath(pfad);
    if (!falz) return;
    p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
    p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

} // namespace bildwerkzeug
