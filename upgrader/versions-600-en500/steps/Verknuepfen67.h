#pragma once
// upgrade::Verknuepfen67: the placed components and placed windows of a converted project
// of "7.00" or EN_1.00 linked to the new project's types from the types' placement lists:
// for each type in list order and each entry of the right kind (not the window kind for
// components, the window kind for windows), the first placement of that number gets the
// type. A placement that no list names keeps the type its converter found by number. The
// placements are sorted in again afterwards, because their order follows their type.

#include "core/Container.h"
#include "model/TTypNummer.h"

#include <type_traits>
#include <vector>

namespace upgrade {

namespace detail {
template <class L, class Typen, class Eintraege, class Link>
void Verknuepfen67(L& platzierte, const Typen& typen, int16_t fensterart, bool fenster, Eintraege eintraege, Link link)
{
    using P = std::remove_pointer_t<std::remove_cvref_t<decltype(*platzierte.begin())>>;
    std::vector<P*> alle(platzierte.begin(), platzierte.end());
    platzierte.Flush(NoDelete);
    for (auto* typ : typen)
        for (const TTypNummer& e : eintraege(*typ)) {
            if ((e.Typ == fensterart) != fenster) continue;
            for (P* p : alle)
                if (p->Nummer == e.Nummer) {
                    link(*p) = typ;
                    break;
                }
        }
    for (P* p : alle) platzierte.AddNachGleichen(p);
}
} // namespace detail

template <class V> void Verknuepfen67(V& v, int16_t fensterart)
{
    detail::Verknuepfen67(
        v.PBauteile, v.RBauteile, fensterart, false, [](const auto& t) -> const auto& { return t.PBauteilListe; },
        [](auto& p) -> auto& { return p.RBauteil; });
    detail::Verknuepfen67(
        v.PFensterListe, v.RFensterListe, fensterart, true,
        [](const auto& t) -> const auto& { return t.PFensterListe; }, [](auto& p) -> auto& { return p.RFenster; });
}

} // namespace upgrade
