#pragma once
// TLage, TSpanne: the lying and the upright (Hochkant) form of a drawing written once.
// Drawing code that exists in both forms works in two coordinates: along (laengs) and
// across (quer). Lying, along is x and across is y; upright the two swap. Hatches run along
// their layer and stack across it; the Glaser diagram's pressure runs along, its layers across.

#include "gdi/Geometry.h"
#include "gdi/TDC.h"

// A stretch of one coordinate, from Anfang to Ende [logical units].
struct TSpanne {
    int Anfang = 0; // [logical units]
    int Ende = 0;   // [logical units]
    int Laenge() const { return Ende - Anfang; } // [logical units]
};

class TLage {
public:
    explicit constexpr TLage(bool hochkant) : Hochkant(hochkant) {}

    // The context's point of (laengs, quer).
    constexpr TPoint Punkt(int laengs, int quer) const
    {
        return Hochkant ? TPoint(quer, laengs) : TPoint(laengs, quer);
    }
    // The context's rectangle of a rectangle given as (laengs, quer, laengs, quer).
    constexpr TRect Rechteck(const TRect& r) const
    {
        return Hochkant ? TRect(r.top, r.left, r.bottom, r.right) : r;
    }
    constexpr TRect Rechteck(int laengs0, int quer0, int laengs1, int quer1) const
    {
        return Rechteck(TRect(laengs0, quer0, laengs1, quer1));
    }
    // A rectangle of the context along and across.
    constexpr TSpanne Laengs(const TRect& r) const
    {
        return Hochkant ? TSpanne{r.top, r.bottom} : TSpanne{r.left, r.right};
    }
    constexpr TSpanne Quer(const TRect& r) const
    {
        return Hochkant ? TSpanne{r.left, r.right} : TSpanne{r.top, r.bottom};
    }
    // One coordinate of a point or size of the context.
    constexpr int Laengs(const TPoint& p) const { return Hochkant ? p.y : p.x; }
    constexpr int Quer(const TPoint& p) const { return Hochkant ? p.x : p.y; }

    void MoveTo(TDC& dc, int laengs, int quer) const { dc.MoveTo(Punkt(laengs, quer)); }
    void LineTo(TDC& dc, int laengs, int quer) const { dc.LineTo(Punkt(laengs, quer)); }
    void Linie(TDC& dc, int laengs0, int quer0, int laengs1, int quer1) const
    {
        MoveTo(dc, laengs0, quer0);
        LineTo(dc, laengs1, quer1);
    }
    // An arc counter-clockwise from start to ende, all in (laengs, quer). Swapping the axes
    // turns the sense of rotation, so the upright form runs from ende to start.
    void Arc(TDC& dc, const TRect& r, const TPoint& start, const TPoint& ende) const
    {
        if (Hochkant)
            dc.Arc(Rechteck(r), Punkt(ende.x, ende.y), Punkt(start.x, start.y));
        else
            dc.Arc(r, start, ende);
    }

    bool Hochkant;
};
