#pragma once
// Small variants for the tests of the placement, facade and import operations and of the
// table rows, built through the operations themselves: facades, types, placements of a
// given gross area, and placements set into a host as the project editor sets them.

#include "core/ByteImage.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace platzierung {

inline TFassade& Fassade(TProjekt& v, const char* name, int16_t orientierung = 0, int16_t typ = FassadeAussenluft)
{
    auto* f = new TFassade();
    f->Nummer = static_cast<int16_t>(v.Fassaden.GetItemsInContainer());
    image::SetField(f->Name, name);
    f->Fassadentyp = typ;
    f->Orientierung = orientierung;
    f->Neigung = 90.0;
    v.Fassaden.Add(f);
    return *f;
}

inline TRBauteil& Typ(TProjekt& v, const char* name, int16_t art = BauteilartAussenwand)
{
    auto* t = new TRBauteil();
    image::SetField(t->Name, name);
    t->Bauteilart = art;
    EXPECT_EQ(v.BauteilNeu(t), 1);
    return *t;
}

inline TRFenster& Fenstertyp(TProjekt& v, const char* name, double u_w = 1.3)
{
    auto* t = new TRFenster();
    image::SetField(t->Name, name);
    t->U_w = t->U_wBW = u_w;
    EXPECT_EQ(v.FensterNeu(t), 1);
    return *t;
}

// A placement of gross area flaeche [m2] (of one window), its net area computed.
inline TPBauteil& Bauteil(TProjekt& v, TRBauteil& t, TFassade& f, double flaeche)
{
    TPBauteil* p = v.PBauteilNeu(&t, &f, 0);
    EXPECT_NE(p, nullptr);
    p->Flaeche = flaeche;
    v.FlaecheBerechnen(p);
    return *p;
}

inline TPFenster& Fenster(TProjekt& v, TRFenster& t, TFassade& f, double flaeche, int anzahl = 1)
{
    TPFenster* w = v.PFensterNeu(&t, &f, 0);
    EXPECT_NE(w, nullptr);
    w->Flaeche = flaeche;
    w->Anzahl = anzahl;
    v.FlaecheBerechnen(w);
    return *w;
}

// Sets the placement into the host, both on the host's facade.
template <class Wirt, class P> void Einsetzen(TProjekt& v, Wirt& wirt, P& p)
{
    const auto art = [](auto& x) {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, TPFenster>) return TTypNummer::Fenster;
        else return static_cast<int16_t>(x.Art());
    };
    p.TraegerArt = art(wirt);
    p.TraegerNummer = wirt.Nummer;
    wirt.PlatzierungListe.Add(TTypNummer(art(p), p.Nummer));
    v.FlaecheBerechnen(&wirt);
}

inline std::vector<TTypNummer> Eintraege(const TTypNummerListe& liste) { return {liste.begin(), liste.end()}; }

inline bool Enthaelt(const TTypNummerListe& liste, TTypNummer e)
{
    return std::find(liste.begin(), liste.end(), e) != liste.end();
}

} // namespace platzierung
