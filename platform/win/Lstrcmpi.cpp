#include "win/Lstrcmpi.h"

#include "win/Codepage1252.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

struct Einheit {
    uint16_t basis; // level 1 weight
    uint8_t akzent; // level 2 weight, 0 = none
};

constexpr uint16_t Symbol = 0x0100;
constexpr uint16_t Ziffer = 0x1000;
constexpr uint16_t Buchstabe = 0x2000;

bool Ignoriert(unsigned char c) { return c == '-' || c == '\''; }

// Accent marks, numbered only to give accented forms a fixed order among themselves.
enum : uint8_t { Gravis = 1, Akut, Zirkumflex, Tilde, Trema, Ring, Ligatur, Cedille, Eth, Strich, Thorn, Eszett, Hatschek, Haken, Hoch };

struct Zerlegung {
    const char* basis;
    uint8_t akzent;
};

// Base letters of the lower-case accented letters of Windows-1252; nullptr = not a letter.
Zerlegung Akzentbuchstabe(unsigned char c)
{
    switch (c) {
    case 0x83: return {"f", Haken};
    case 0x9A: return {"s", Hatschek};
    case 0x9C: return {"oe", Ligatur};
    case 0x9E: return {"z", Hatschek};
    case 0xDF: return {"ss", Eszett};
    case 0xE0: return {"a", Gravis};
    case 0xE1: return {"a", Akut};
    case 0xE2: return {"a", Zirkumflex};
    case 0xE3: return {"a", Tilde};
    case 0xE4: return {"a", Trema};
    case 0xE5: return {"a", Ring};
    case 0xE6: return {"ae", Ligatur};
    case 0xE7: return {"c", Cedille};
    case 0xE8: return {"e", Gravis};
    case 0xE9: return {"e", Akut};
    case 0xEA: return {"e", Zirkumflex};
    case 0xEB: return {"e", Trema};
    case 0xEC: return {"i", Gravis};
    case 0xED: return {"i", Akut};
    case 0xEE: return {"i", Zirkumflex};
    case 0xEF: return {"i", Trema};
    case 0xF0: return {"d", Eth};
    case 0xF1: return {"n", Tilde};
    case 0xF2: return {"o", Gravis};
    case 0xF3: return {"o", Akut};
    case 0xF4: return {"o", Zirkumflex};
    case 0xF5: return {"o", Tilde};
    case 0xF6: return {"o", Trema};
    case 0xF8: return {"o", Strich};
    case 0xF9: return {"u", Gravis};
    case 0xFA: return {"u", Akut};
    case 0xFB: return {"u", Zirkumflex};
    case 0xFC: return {"u", Trema};
    case 0xFD: return {"y", Akut};
    case 0xFE: return {"th", Thorn};
    case 0xFF: return {"y", Trema};
    default: return {nullptr, 0};
    }
}

// A name's comparison units. Each character gives at most two (a ligature or the sharp s);
// names of up to 64 characters, all a record's name field holds, keep theirs on the stack,
// as the comparison runs many times in every sort of a library by name.
class TEinheiten {
public:
    explicit TEinheiten(const char* s)
    {
        const size_t laenge = s ? std::strlen(s) : 0;
        Einheit* e = Kurz;
        if (2 * laenge > std::size(Kurz)) {
            Lang.resize(2 * laenge);
            e = Lang.data();
        }
        Daten = e;
        for (; s && *s; ++s) {
            const unsigned char c = Cp1252ToLower(static_cast<unsigned char>(*s));
            if (Ignoriert(c)) continue;
            if (c >= '0' && c <= '9') { *e++ = {uint16_t(Ziffer + (c - '0')), 0}; continue; }
            if (c == 0xB9) { *e++ = {uint16_t(Ziffer + 1), Hoch}; continue; }
            if (c == 0xB2 || c == 0xB3) { *e++ = {uint16_t(Ziffer + (c - 0xB0)), Hoch}; continue; }
            if (c >= 'a' && c <= 'z') { *e++ = {uint16_t(Buchstabe + (c - 'a')), 0}; continue; }
            const Zerlegung z = Akzentbuchstabe(c);
            if (z.basis) {
                for (const char* b = z.basis; *b; ++b) *e++ = {uint16_t(Buchstabe + (*b - 'a')), z.akzent};
                continue;
            }
            *e++ = {uint16_t(Symbol + c), 0};
        }
        Anzahl = static_cast<size_t>(e - Daten);
    }
    TEinheiten(const TEinheiten&) = delete;
    TEinheiten& operator=(const TEinheiten&) = delete;

    size_t size() const { return Anzahl; }
    const Einheit& operator[](size_t i) const { return Daten[i]; }

private:
    Einheit Kurz[128];
    std::vector<Einheit> Lang;
    Einheit* Daten = Kurz;
    size_t Anzahl = 0;
};

std::vector<uint16_t> Gefaltet(const char* s)
{
    std::vector<uint16_t> g;
    for (; s && *s; ++s) {
        const unsigned char c = Cp1252ToLower(static_cast<unsigned char>(*s));
        g.push_back(Ignoriert(c) ? uint16_t(0x100 + c) : uint16_t(c));
    }
    return g;
}

template <class T> int Vorzeichen(T a, T b) { return a < b ? -1 : (b < a ? 1 : 0); }

} // namespace

int lstrcmpiA(const char* a, const char* b)
{
    const TEinheiten ea(a), eb(b);
    const size_t n = ea.size() < eb.size() ? ea.size() : eb.size();
    for (size_t i = 0; i < n; ++i)
        if (ea[i].basis != eb[i].basis) return Vorzeichen(ea[i].basis, eb[i].basis);
    if (ea.size() != eb.size()) return Vorzeichen(ea.size(), eb.size());
    for (size_t i = 0; i < n; ++i)
        if (ea[i].akzent != eb[i].akzent) return Vorzeichen(ea[i].akzent, eb[i].akzent);
    const auto ga = Gefaltet(a), gb = Gefaltet(b);
    if (ga < gb) return -1;
    if (gb < ga) return 1;
    return 0;
}
