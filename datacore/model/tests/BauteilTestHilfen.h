#pragma once
// bauteiltest: a record read from bytes, and component types built from layers, for the
// tests of component types, placements, facades and the component library (the file
// images and the string table come from the shared test support).

#include "model/TRBauteil.h"
#include "support/Dateibilder.h"
#include "support/Testbauteile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace bauteiltest {

// Reads a record of type R from the bytes: the reader's result.
template <class R> image::Lesestatus Lesen(R& r, const std::string& bytes)
{
    FILE* f = Lesedatei(bytes);
    const image::Lesestatus e = r.Oeffnen(f);
    std::fclose(f);
    return e;
}

// Adds a layered section with the given share [%] and distance [mm] to the type.
inline TEinfachBauteil& Bereich(TRBauteil& typ, double anteil, std::initializer_list<TBaustoff> schichten,
                                double abstand = 0)
{
    auto* b = new TEinfachBauteil(testbau::Bereich(schichten));
    b->Nummer = static_cast<int16_t>(typ.AnzahlBereiche());
    b->Flaechenanteil = anteil;
    b->Abstand = abstand;
    typ.Bereiche.Add(b);
    return *b;
}

// Adds a section with a directly entered U-value [W/(m2 K)].
inline TEinfachBauteil& DirekterBereich(TRBauteil& typ, double anteil, double u)
{
    auto* b = new TEinfachBauteil();
    b->Nummer = static_cast<int16_t>(typ.AnzahlBereiche());
    b->Flaechenanteil = anteil;
    b->Eingabeart = 1;
    b->k_Wert = u;
    typ.Bereiche.Add(b);
    return *b;
}

} // namespace bauteiltest
