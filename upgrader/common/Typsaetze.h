#pragma once
// upgrade::TypGleich, BauteiltypVor, FenstertypVor, BauteiltypLesen, BauteiltypListenKopieren:
// what the component and window types of every old version do alike, whatever their image.
// A type of a list has a number (Nummer) or, as a record of a library, Nummer -1 and its
// key (Schluessel); a component type holds its sections (Bereiche), its comment lines
// (Kommentare) and the placements of its kind (PBauteilListe).

#include "core/RecordIO.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Upgrade.h"

#include <cstdint>
#include <cstdio>

namespace upgrade {

// The same type: the same number, or in a library the same key.
template <class T> bool TypGleich(const T& a, const T& b)
{
    if (a.Nummer == -1) return a.Schluessel == b.Schluessel;
    return a.Nummer == b.Nummer;
}

// Numbered types before records of a library (Nummer -1), whichever of the two is asked,
// so that the order is strict; records of a library by their key.
template <class T, class Vor> bool TypVor(const T& a, const T& b, Vor nummeriertVor)
{
    const bool bibliothek = a.Nummer == -1, andereBibliothek = b.Nummer == -1;
    if (bibliothek != andereBibliothek) return andereBibliothek;
    if (bibliothek) return a.Schluessel < b.Schluessel;
    return nummeriertVor(a, b);
}

// Numbered component types by their kind, then their number.
template <class T> bool BauteiltypVor(const T& a, const T& b)
{
    return TypVor(a, b, [](const T& x, const T& y) {
        return x.Bauteilart != y.Bauteilart ? x.Bauteilart < y.Bauteilart : x.Nummer < y.Nummer;
    });
}

// Numbered window types by their number.
template <class T> bool FenstertypVor(const T& a, const T& b)
{
    return TypVor(a, b, [](const T& x, const T& y) { return x.Nummer < y.Nummer; });
}

// A component type's lists as copies of those of `o` (its image is copied by the caller).
template <class Bereich, class T> void BauteiltypListenKopieren(T& typ, const T& o)
{
    typ.Bereiche.Flush(Delete);
    for (const Bereich* b : o.Bereiche) typ.Bereiche.AddNachGleichen(new Bereich(*b));
    typ.Kommentare.Flush(Delete);
    InitTextListe(typ.Kommentare, o.Kommentare);
    typ.PBauteilListe.Flush();
    for (const TTypNummer& t : o.PBauteilListe) typ.PBauteilListe.Add(t);
}

// A component type at the file position: the counts of its sections, comment lines and
// placements, its image, then the three lists. Ende when no type begins here.
template <class Bereich, class T> image::Lesestatus BauteiltypLesen(T& typ, FILE* file)
{
    typ.Bereiche.Flush(Delete);
    typ.Kommentare.Flush(Delete);
    typ.PBauteilListe.Flush();
    int16_t nBereiche = 0, nZeilen = 0, nPlatzierungen = 0;
    if (const image::Lesestatus erste = LeseErsteAnzahl(file, nBereiche); erste != image::Lesestatus::Gelesen)
        return erste;
    if (!LeseI16(file, nZeilen) || !LeseI16(file, nPlatzierungen)) return image::Lesestatus::Abgeschnitten;
    if (T::ImageLayout().LesenDatei(typ, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;

    constexpr long kleinsterBereich = 2 + static_cast<long>(image::LayoutVon<Bereich>::Groesse);
    if (!AnzahlPasst(file, nBereiche, kleinsterBereich)) return image::Lesestatus::Abgeschnitten;
    for (int i = 0; i < nBereiche; ++i) {
        auto* b = new Bereich();
        if (b->Oeffnen(file) != image::Lesestatus::Gelesen) {
            delete b;
            return image::Lesestatus::Abgeschnitten;
        }
        typ.Bereiche.AddNachGleichen(b);
    }
    // The placements carry the type's own kind, whatever the file held.
    if (!TextzeilenLesen(file, nZeilen, typ.Kommentare) ||
        !PlatzierungenLesen(file, nPlatzierungen, typ.PBauteilListe, typ.Bauteilart))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

} // namespace upgrade
