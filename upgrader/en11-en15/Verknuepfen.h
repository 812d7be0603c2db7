#pragma once
// upgrade::PlatzierteVerknuepfen: the placed components and placed windows of a copied or
// converted variant linked to that variant's own types, from the placement lists of the
// types: for each type in list order and each entry of the right kind (not 10 for
// components, 10 for windows), the first placement of that number gets the type. The
// placements are sorted in again afterwards, because their order follows their type.

#include "core/Container.h"
#include "model/TTypNummer.h"

#include <type_traits>
#include <vector>

namespace upgrade {

namespace detail {
// eintraege(typ): the type's placement list; link(p): the placement's type reference.
template <class L, class Typen, class Eintraege, class Link>
void Neuverknuepfen(L& platzierte, const Typen& typen, bool fenster, bool leeren, Eintraege eintraege, Link link)
{
    using P = std::remove_pointer_t<std::remove_cvref_t<decltype(*platzierte.begin())>>;
    std::vector<P*> alle(platzierte.begin(), platzierte.end());
    platzierte.Flush(NoDelete);
    if (leeren)
        for (P* p : alle) link(*p) = nullptr;
    for (auto* typ : typen)
        for (const TTypNummer& e : eintraege(*typ)) {
            if ((e.Typ == TTypNummer::Fenster) != fenster) continue;
            for (P* p : alle)
                if (p->Nummer == e.Nummer) {
                    link(*p) = typ;
                    break;
                }
        }
    for (P* p : alle) platzierte.Add(p);
}
} // namespace detail

// fensterLeeren: placed windows that no window type names are left without type (a copy);
// otherwise they keep the type their converter found by number. Placed components that no
// type names are always left without type: they never keep a reference into another record.
template <class V> void PlatzierteVerknuepfen(V& v, bool fensterLeeren)
{
    detail::Neuverknuepfen(
        v.PBauteile, v.RBauteile, false, true, [](const auto& t) -> const auto& { return t.PBauteilListe; },
        [](auto& p) -> auto& { return p.RBauteil; });
    detail::Neuverknuepfen(
        v.PFensterListe, v.RFensterListe, true, fensterLeeren,
        [](const auto& t) -> const auto& { return t.PFensterListe; }, [](auto& p) -> auto& { return p.RFenster; });
}

} // namespace upgrade
