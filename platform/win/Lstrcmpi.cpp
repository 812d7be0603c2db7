#include "win/Lstrcmpi.h"

#include "win/Codepage1252.h"

#include <cstdint>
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

// A name's comparison units, read one at a time: each character gives at most two (a ligature
// or the sharp s). The comparison runs many times in every sort of a library by name, and most
// names differ in their first units, so the units after the first difference are never made.
class TEinheiten {
public:
    explicit TEinheiten(const char* s) : Rest(s) {}

    // The next unit into e; false at the end of the name.
    bool Naechste(Einheit& e)
    {
        if (Offen) {
            e = Zweite;
            Offen = false;
            return true;
        }
        for (; Rest && *Rest; ++Rest) {
            const unsigned char c = Cp1252ToLower(static_cast<unsigned char>(*Rest));
            if (Ignoriert(c)) continue;
            ++Rest;
            if (c >= '0' && c <= '9') e = {uint16_t(Ziffer + (c - '0')), 0};
            else if (c == 0xB9) e = {uint16_t(Ziffer + 1), Hoch};
            else if (c == 0xB2 || c == 0xB3) e = {uint16_t(Ziffer + (c - 0xB0)), Hoch};
            else if (c >= 'a' && c <= 'z') e = {uint16_t(Buchstabe + (c - 'a')), 0};
            else if (const Zerlegung z = Akzentbuchstabe(c); z.basis) {
                e = {uint16_t(Buchstabe + (z.basis[0] - 'a')), z.akzent};
                if (z.basis[1]) {
                    Zweite = {uint16_t(Buchstabe + (z.basis[1] - 'a')), z.akzent};
                    Offen = true;
                }
            } else
                e = {uint16_t(Symbol + c), 0};
            return true;
        }
        return false;
    }

private:
    const char* Rest;
    Einheit Zweite{};
    bool Offen = false;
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
    // Level 1; the shorter of two names equal up to its end comes first.
    {
        TEinheiten ea(a), eb(b);
        for (;;) {
            Einheit x, y;
            const bool hatA = ea.Naechste(x), hatB = eb.Naechste(y);
            if (!hatA || !hatB) {
                if (hatA != hatB) return hatA ? 1 : -1;
                break;
            }
            if (x.basis != y.basis) return Vorzeichen(x.basis, y.basis);
        }
    }
    // Level 2: as many units on both sides now.
    {
        TEinheiten ea(a), eb(b);
        Einheit x, y;
        while (ea.Naechste(x) && eb.Naechste(y))
            if (x.akzent != y.akzent) return Vorzeichen(x.akzent, y.akzent);
    }
    const auto ga = Gefaltet(a), gb = Gefaltet(b);
    if (ga < gb) return -1;
    if (gb < ga) return 1;
    return 0;
}
