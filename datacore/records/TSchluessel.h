#pragma once
// TSchluessel, TDatenbank, TSuchergebnis: the 12-byte key that every library record begins
// with: source, group, sub-group and number within them, plus a running number that
// equality and order ignore. The three key classes share this layout and these rules; the
// template keeps them apart as types, so a material key never compares with a window key by
// mistake. Looking a record up by its key answers with a TSuchergebnis.

#include "core/ImageLayout.h"

#include <cstdint>

// Sources of library records (the key's Datenbank), each one file of the library.
enum TDatenbank : int16_t {
    DatenbankDIN = 0,       // standard library
    DatenbankHersteller = 1, // maker library
    DatenbankAnwender = 2,  // user library
    DatenbankAlt = 3        // backup library
};

// The results of looking a record up by its key in a library file (the Oeffnen(key, path)
// of materials and window types).
enum class TSuchergebnis {
    Gefunden = 1,      // the record is read into the object
    NichtGefunden = 0, // not in the file, or no such file
    DateiUnlesbar = -1 // the file exists but cannot be opened or is no file of its kind
};

template <class Art> class TSchluessel {
public:
    int16_t Datenbank = -1;   // source of the record, TDatenbank
    int16_t Gruppe = -1;      // group
    int16_t Untergruppe = -1; // sub-group within the group
    int16_t Nummer = -1;      // number within source, group and sub-group
    int32_t LfdNummer = -1;   // running number of the source, ignored by == and <

    bool operator==(const TSchluessel& o) const
    {
        return Datenbank == o.Datenbank && Gruppe == o.Gruppe && Untergruppe == o.Untergruppe &&
               Nummer == o.Nummer;
    }
    // Group, sub-group, source, number: the standard entries of a sub-group come
    // before the maker's and the user's.
    bool operator<(const TSchluessel& o) const
    {
        if (Gruppe != o.Gruppe) return Gruppe < o.Gruppe;
        if (Untergruppe != o.Untergruppe) return Untergruppe < o.Untergruppe;
        if (Datenbank != o.Datenbank) return Datenbank < o.Datenbank;
        return Nummer < o.Nummer;
    }

    static const image::Layout<TSchluessel, 12>& ImageLayout()
    {
        static constexpr image::Feld<TSchluessel> felder[] = {
            image::F<&TSchluessel::Datenbank>(0, -1),
            image::F<&TSchluessel::Gruppe>(2, -1),
            image::F<&TSchluessel::Untergruppe>(4, -1),
            image::F<&TSchluessel::Nummer>(6, -1),
            image::F<&TSchluessel::LfdNummer>(8, -1),
        };
        static constexpr image::LayoutVon<TSchluessel> layout{felder};
        return layout;
    }
};
