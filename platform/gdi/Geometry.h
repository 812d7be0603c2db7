/*
 * Supplies the integer arithmetic for positions and extents, usable in constant expressions.
 * Points and sizes combine into rectangles, and differences of points give sizes again. Rectangles
 * may be inverted until Normalized is called, and the sums are not checked for overflow.
 */
#pragma once
// TPoint, TSize, TRect: points, sizes and rectangles of the drawing layer, in integer
// units. A rectangle excludes its right and bottom edge, as in GDI.

#include "gdi/GdiRecords.h"

#include <algorithm>

struct TSize {
    int cx = 0;
    int cy = 0;
    constexpr TSize() = default;
    constexpr TSize(int x, int y) : cx(x), cy(y) {}
    constexpr bool operator==(const TSize&) const = default;
};

// Adds no data to POINT, so it can be passed wherever a POINT is expected. Equality is written out
// because POINT has none that could be defaulted.
struct TPoint : POINT {
    constexpr TPoint() : POINT{0, 0} {}
    constexpr TPoint(int px, int py) : POINT{px, py} {}
    constexpr TPoint(const POINT& p) : POINT(p) {}
    constexpr bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
    constexpr TPoint operator+(const TSize& s) const { return {x + s.cx, y + s.cy}; }
    constexpr TPoint operator-(const TSize& s) const { return {x - s.cx, y - s.cy}; }
    constexpr TSize operator-(const TPoint& o) const { return {x - o.x, y - o.y}; }
    constexpr TPoint OffsetBy(int dx, int dy) const { return {x + dx, y + dy}; }
};

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr TRect() = default;
    constexpr TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr TRect(const TPoint& topLeft, const TPoint& bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}
    // A negative extent yields an inverted rectangle, which counts as empty.
    constexpr TRect(const TPoint& origin, const TSize& extent)
        : left(origin.x), top(origin.y), right(origin.x + extent.cx), bottom(origin.y + extent.cy) {}
    constexpr bool operator==(const TRect&) const = default;

    // Negative while left and right are swapped.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr TSize Size() const { return {Width(), Height()}; }
    constexpr TPoint TopLeft() const { return {left, top}; }
    constexpr TPoint BottomRight() const { return {right, bottom}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    // With left 0 and right 10, x = 9 is inside and 10 is not, so adjoining rectangles never share
    // a point.
    constexpr bool Contains(const TPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // Corners swapped where needed, so that left <= right and top <= bottom.
    constexpr TRect Normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    // Changes this rectangle itself, unlike TPoint::OffsetBy, which returns a new point.
    constexpr TRect& Offset(int dx, int dy)
    {
        left += dx; right += dx; top += dy; bottom += dy;
        return *this;
    }
    // Intersection; empty rectangles intersect to an empty one.
    constexpr TRect operator&(const TRect& o) const
    {
        // From 0..10 and 5..20 the larger start and smaller end give 5..10; separate ranges such
        // as 0..3 and 5..8 give the inverted 5..3.
        TRect r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom));
        // Every empty result becomes the same all-zero rectangle, so empty intersections compare
        // equal.
        if (r.IsEmpty()) return {};
        return r;
    }
};
