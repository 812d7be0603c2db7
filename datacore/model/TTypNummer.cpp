#include "model/TTypNummer.h"

#include "core/LayoutRegister.h"

#include <algorithm>
#include <vector>

const image::LayoutVon<TTypNummer>& TTypNummer::ImageLayout()
{
    static constexpr image::Feld<TTypNummer> felder[] = {
        image::F<&TTypNummer::Typ>(0),
        image::F<&TTypNummer::Nummer>(2),
    };
    static constexpr image::LayoutVon<TTypNummer> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TTypNummer>();

bool TypNummernLesen(FILE* file, int n, TTypNummerListe& liste, std::optional<int16_t> typ)
{
    // Read in the file's order and sorted once; the entries before a cut-off one stay.
    std::vector<TTypNummer> gelesen;
    gelesen.reserve(static_cast<size_t>(std::clamp(n, 0, 1 << 16)));
    bool ganz = true;
    for (int i = 0; i < n; ++i) {
        TTypNummer t;
        ganz = TTypNummer::ImageLayout().LesenDatei(t, file) == image::Lesestatus::Gelesen;
        if (!ganz) break;
        if (typ) t.Typ = *typ;
        gelesen.push_back(t);
    }
    liste.Alle(std::move(gelesen));
    return ganz;
}

bool TypNummernSchreiben(FILE* file, const TTypNummerListe& liste)
{
    for (const TTypNummer& t : liste)
        if (!TTypNummer::ImageLayout().SchreibenDatei(t, file)) return false;
    return true;
}

int TypNummerIndex(const TTypNummerListe& liste, const TTypNummer& key)
{
    int i = 0;
    for (const TTypNummer& t : liste) {
        if (t == key) return i;
        ++i;
    }
    return -1;
}
