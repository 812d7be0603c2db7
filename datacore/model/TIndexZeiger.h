#pragma once
// TIndexZeiger and TBSZeiger, TVerglasungZeiger, TRahmenZeiger, TRFensterZeiger, TBTZeiger:
// index pointers, the entries by which a library keeps its records in name order. Each
// points to a record owned by the library's record list and owns nothing.

#include "win/Lstrcmpi.h"

template <class R> class TIndexZeiger {
public:
    R* Zeiger = nullptr;

    TIndexZeiger() = default;
    explicit TIndexZeiger(R* r) : Zeiger(r) {}

    R* operator->() const { return Zeiger; }

    // Equal when the records are equal by their own rule.
    bool operator==(const TIndexZeiger& o) const { return *Zeiger == *o.Zeiger; }
    // By name ignoring case (the platform's word order), equal names by key.
    bool operator<(const TIndexZeiger& o) const
    {
        const int c = lstrcmpiA(Zeiger->Name, o.Zeiger->Name);
        if (c != 0) return c < 0;
        return Zeiger->Schluessel < o.Zeiger->Schluessel;
    }
};

class TBaustoff;
class TVerglasung;
class TRahmen;
class TRFenster;
class TRBauteil;

using TBSZeiger = TIndexZeiger<TBaustoff>;
using TVerglasungZeiger = TIndexZeiger<TVerglasung>;
using TRahmenZeiger = TIndexZeiger<TRahmen>;
using TRFensterZeiger = TIndexZeiger<TRFenster>;
using TBTZeiger = TIndexZeiger<TRBauteil>;
