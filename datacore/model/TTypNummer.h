#pragma once
// A placement entry: the kind of the placed thing (a component kind 0 to 9, 10 for a
// window) and its number. Variants, component types, facades and hosts refer to their
// placements only through such entries, kept in lists sorted by kind and then number.

#include "core/Container.h"
#include "core/ImageLayout.h"

#include <cstdint>
#include <cstdio>
#include <optional>

class TTypNummer {
public:
    static constexpr int16_t Fenster = 10; // the kind of a placed window

    int16_t Typ = 0;    // kind of the placed thing
    int16_t Nummer = 0; // number of the placed component or placed window

    TTypNummer() = default;
    TTypNummer(int16_t typ, int16_t nummer) : Typ(typ), Nummer(nummer) {}

    bool operator==(const TTypNummer& o) const { return Typ == o.Typ && Nummer == o.Nummer; }
    bool operator<(const TTypNummer& o) const { return Typ != o.Typ ? Typ < o.Typ : Nummer < o.Nummer; }

    bool IstFenster() const { return Typ == Fenster; }

    static const image::Layout<TTypNummer, 4>& ImageLayout();
};

using TTypNummerListe = TSListImp<TTypNummer>;

// Reads n entries into the sorted list; false at the first entry cut off (the entries
// read before it stay). A given kind typ replaces every entry's stored kind.
[[nodiscard]] bool TypNummernLesen(FILE* file, int n, TTypNummerListe& liste, std::optional<int16_t> typ = {});
// Writes every entry in list order; false when one could not be written.
[[nodiscard]] bool TypNummernSchreiben(FILE* file, const TTypNummerListe& liste);
// Position (from 0) of the first entry equal to the key, -1 when none.
int TypNummerIndex(const TTypNummerListe& liste, const TTypNummer& key);
