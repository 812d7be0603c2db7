/*
 * Turns reference rectangles and a client size into target rectangles for the dialog's controls.
 * Faktoren measures a tree rectangle against the standard size; Mindestgroesse and Anordnen apply
 * those factors to the same minimum window size, so the extra width and height are counted from
 * there. Anordnen then walks the table and shifts or stretches each rectangle according to its
 * group. Nothing is kept between calls: each result starts from the reference rectangles, so
 * repeated resizing accumulates no rounding error.
 */
#include "project/ProjektLayout.h"

namespace projektlayout {

namespace {
using G = TGruppe;
}

// The position in this table is the link to the caller's data: entry i is paired with referenz[i].
// Moving a row here without moving its rectangle gives a control another one's place.
const std::array<TEintrag, 65> Steuerelemente = {{
    {121, G::Aufbaubaum},
    {120, G::Huellbaum},
    {515, G::Aufbauknoepfe}, {511, G::Aufbauknoepfe}, {512, G::Aufbauknoepfe}, {107, G::Aufbauknoepfe},
    {158, G::Aufbauknoepfe}, {109, G::Aufbauknoepfe}, {104, G::Aufbauknoepfe}, {103, G::Aufbauknoepfe},
    {108, G::Aufbauknoepfe}, {117, G::Aufbauknoepfe},
    {115, G::Huellknoepfe}, {116, G::Huellknoepfe}, {119, G::Huellknoepfe}, {105, G::Huellknoepfe},
    {172, G::Huellknoepfe}, {118, G::Huellknoepfe}, {106, G::Huellknoepfe}, {114, G::Huellknoepfe},
    {102, G::Projekt}, {112, G::Projekt}, {125, G::Projekt}, {141, G::Projekt}, {122, G::Projekt},
    {142, G::Projekt}, {123, G::Projekt}, {161, G::Projekt}, {160, G::Projekt},
    {113, G::Nachweis}, {129, G::Nachweis}, {139, G::Nachweis}, {133, G::Nachweis}, {134, G::Nachweis},
    {138, G::Nachweis}, {135, G::Nachweis}, {128, G::Nachweis}, {136, G::Nachweis}, {101, G::Nachweis},
    {130, G::Nachweis}, {137, G::Nachweis}, {156, G::Nachweis}, {157, G::Nachweis}, {152, G::Nachweis},
    {153, G::Nachweis}, {155, G::Nachweis}, {150, G::Nachweis}, {151, G::Nachweis}, {147, G::Nachweis},
    {148, G::Nachweis}, {162, G::Nachweis}, {170, G::Nachweis}, {163, G::Nachweis}, {171, G::Nachweis},
    {149, G::Nachweis}, {168, G::Nachweis},
    {205, G::Anforderungstitel}, {110, G::Anforderungsliste}, {126, G::Anforderung}, {127, G::Anforderung},
    {159, G::Anforderung}, {111, G::Anforderung}, {169, G::Anforderung}, {124, G::Anforderung},
    {131, G::Anforderung},
}};

TFaktoren Faktoren(const TRect& baum)
{
    // The casts keep the division from being an integer one: a tree 580 pixels wide gives 580 /
    // 464 = 1.25, not 1.
    return {static_cast<double>(baum.Width()) / Baumbreite, static_cast<double>(baum.Height()) / Baumhoehe};
}

TSize Mindestgroesse(const TFaktoren& f)
{
    // Truncated exactly as in Anordnen, so that both agree on the minimum to the pixel; a factor
    // of 1.25 gives a width of 975.
    return TSize(static_cast<int>(Mindestbreite * f.X), static_cast<int>(Mindesthoehe * f.Y));
}

std::vector<TZiel> Anordnen(const std::array<TRect, 65>& referenz, const TFaktoren& f, const TSize& client)
{
    // At the minimum tracking size the client is 8 pixels narrower and 27 lower than the
    // window: dx and dy are then 0. Half of dy goes to each tree, truncated toward zero.
    const int dx = client.cx + 8 - static_cast<int>(Mindestbreite * f.X);
    // With factors of 1 and a client of 872 x 554, dx is 100, dy is 101 and h is 50. The envelope
    // tree starts 50 lower and ends 100 lower, while its buttons go down by the full 101.
    const int dy = client.cy + 27 - static_cast<int>(Mindesthoehe * f.Y);
    const int h = dy / 2;
    std::vector<TZiel> ziele;
    ziele.reserve(Steuerelemente.size());
    for (size_t i = 0; i < Steuerelemente.size(); ++i) {
        const TRect& r = referenz[i];
        int x = r.left, y = r.top, w = r.Width(), hoehe = r.Height();
        // There is no default: a group added without a case here would leave its controls at their
        // reference rectangles.
        switch (Steuerelemente[i].Gruppe) {
        case G::Aufbaubaum:
            w += dx;
            hoehe += h;
            break;
        case G::Huellbaum:
            y += h;
            w += dx;
            hoehe += h;
            break;
        case G::Aufbauknoepfe: y += h; break;
        case G::Huellknoepfe: y += dy; break;
        case G::Projekt:
        case G::Nachweis:
        case G::Anforderung: x += dx; break;
        case G::Anforderungstitel: y += dy; break;
        case G::Anforderungsliste:
            y += dy;
            w += dx;
            break;
        }
        ziele.push_back({Steuerelemente[i].Id, TRect(x, y, x + w, y + hoehe)});
    }
    return ziele;
}

} // namespace projektlayout
