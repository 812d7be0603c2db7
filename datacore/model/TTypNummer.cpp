#include "model/TTypNummer.h"

#include "core/LayoutRegister.h"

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

bool TypNummernLesen(FILE* file, int n, TTypNummerListe& liste)
{
    for (int i = 0; i < n; ++i) {
        TTypNummer t;
        if (TTypNummer::ImageLayout().LesenDatei(t, file) != image::Lesestatus::Gelesen) return false;
        liste.Add(t);
    }
    return true;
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
