#pragma once
// bauteiltest: the calculation program's string table, the file form of any record as
// bytes, and component types built from layers, for the tests of component types,
// placements, facades and the component library.

#include "model/TRBauteil.h"
#include "support/Testbauteile.h"
#include "win/StringTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace bauteiltest {

class TTexte : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string fehler;
        ASSERT_TRUE(LoadProgramStringTable(ENVELO_RC, &fehler)) << fehler;
    }
};

// What Speichern writes for the record.
template <class R> std::string Bytes(const R& r)
{
    FILE* f = std::tmpfile();
    r.Speichern(f);
    std::fflush(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

// A file holding the bytes, at its start; the caller closes it.
inline FILE* Datei(const std::string& bytes)
{
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    return f;
}

// Reads a record of type R from the bytes: the reader's result.
template <class R> int Lesen(R& r, const std::string& bytes)
{
    FILE* f = Datei(bytes);
    const int e = r.Oeffnen(f);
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
