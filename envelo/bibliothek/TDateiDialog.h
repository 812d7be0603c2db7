#pragma once
// TDateiDialog: the base of every library dialog: a resource dialog whose list the library
// window refills (BaumFuellen) when it is activated. The library browsers add their close
// query, the right-aligned rectangle of the layout and their filter.

#include "owl/TDialog.h"

class TDateiDialog : public TDialog {
public:
    TDateiDialog(TWindow* parent, const TResId& resId) : TDialog(parent, resId) {}
    // Rebuilds the list from the library, keeping or restoring the selection.
    virtual void BaumFuellen() {}
    // The rectangle of rects[index] moved so that its right edge lies `rand` from `breite`
    // [pixels]; the second argument is not read.
    static TRect RechteckRechtsAusrichten(int breite, int, const TRect* rects, int index, int rand)
    {
        const TRect& r = rects[index];
        return TRect(breite - (r.right - r.left) - rand, r.top, breite - rand, r.bottom);
    }
};
