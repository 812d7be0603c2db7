#pragma once
// The project dialog's layout as a pure function: the reference rectangles of the controls
// it moves (the template's, in pixels), the scale factors of the dialog font and the
// client size in, the controls' rectangles out. The trees grow with the window, each by
// half the extra height, their button rows move with them; the right-hand panel keeps its
// size and moves with the right edge; the requirement row stays at the bottom, its list
// as wide as the window leaves it.

#include "gdi/Geometry.h"

#include <array>
#include <vector>

namespace projektlayout {

// How a control follows the client size.
enum class TGruppe {
    Aufbaubaum,   // construction tree: wider by dx, higher by h
    Huellbaum,    // envelope tree: down by h, wider by dx, higher by h
    Aufbauknoepfe, // construction button row: down by h
    Huellknoepfe, // envelope button row: down by dy
    Projekt,      // project-settings box: right by dx
    Nachweis,     // proof box: right by dx
    Anforderung,  // verdict box: right by dx
    Anforderungstitel, // heading of the requirement row: down by dy
    Anforderungsliste, // requirement list: down by dy, wider by dx
};

struct TEintrag {
    int Id;
    TGruppe Gruppe;
};

// The 65 controls the layout moves, in the order they are moved.
extern const std::array<TEintrag, 65> Steuerelemente;

// Reference width and height of the construction tree at the standard dialog base units
// [pixels], and the window size that shows the template unchanged there.
constexpr int Baumbreite = 464, Baumhoehe = 211;
constexpr int Mindestbreite = 780, Mindesthoehe = 480;

struct TFaktoren {
    double X = 1.0, Y = 1.0;
};
// The factors of a construction tree of that reference rectangle [pixels].
TFaktoren Faktoren(const TRect& aufbaubaum);
// The minimum tracking size of the project window [pixels].
TSize Mindestgroesse(const TFaktoren& f);

struct TZiel {
    int Id;
    TRect Rechteck; // [pixels]
};
// Every control of Steuerelemente at its place for the client size, in the same order;
// `referenz` holds their reference rectangles in that order.
std::vector<TZiel> Anordnen(const std::array<TRect, 65>& referenz, const TFaktoren& f, const TSize& client);

} // namespace projektlayout
