#pragma once
// bau::...: EN_19.00 variants built in code by the meaning of their fields, for the
// fixtures of the tests: component types with sections of layers, placements that name
// their types, window types with glazing and frame, placed windows, facades, plant areas
// and text lines.

#include "AltDateien.h"
#include "upgrader/common/VarianteLesen.h"

#include "model/TFassade.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"

#include <initializer_list>
#include <memory>

namespace bau {

// d [mm], lambda [W/(m K)]
inline TSchicht Schicht(const char* name, double dicke, double lambda, int16_t nummer)
{
    TSchicht s;
    image::SetField(s.Name, name);
    s.Dicke = dicke;
    s.Lambda = lambda;
    s.Nummer = nummer;
    return s;
}

// anteil: area share [%]
inline TEinfachBauteilVersion26* Bereich(const char* name, int16_t nummer, double anteil,
                                         std::initializer_list<TSchicht> schichten)
{
    auto* b = new TEinfachBauteilVersion26();
    image::SetField(b->Name, name);
    b->Nummer = nummer;
    b->Flaechenanteil = anteil;
    for (const TSchicht& s : schichten) b->Schichten.Add(s);
    return b;
}

template <class V>
TRBauteilVersion26& Bauteiltyp(V& v, const char* name, int16_t nummer, int16_t art,
                               std::initializer_list<TEinfachBauteilVersion26*> bereiche)
{
    auto* t = new TRBauteilVersion26();
    image::SetField(t->Name, name);
    t->Nummer = nummer;
    t->Bauteilart = art;
    for (auto* b : bereiche) t->Bereiche.Add(b);
    v.RBauteile.Add(t);
    v.TypNummern.Add(TTypNummer(art, nummer));
    return *t;
}

// flaeche: gross area [m2]
template <class V>
TPBauteilVersion26& Platzieren(V& v, TRBauteilVersion26& typ, int16_t nummer, const char* name, double flaeche)
{
    auto* p = new TPBauteilVersion26();
    p->Nummer = nummer;
    image::SetField(p->Name, name);
    p->RBauteilNummer = typ.Nummer;
    p->RBauteil = &typ;
    p->Flaeche = flaeche;
    p->NettoFlaeche = flaeche;
    typ.PBauteilListe.Add(TTypNummer(typ.Bauteilart, nummer));
    v.PBauteile.Add(p);
    return *p;
}

// U_g, U_f [W/(m2 K)]
template <class V> TRFenster& Fenstertyp(V& v, const char* name, int16_t nummer, double U_g, double U_f)
{
    auto* t = new TRFenster();
    image::SetField(t->Name, name);
    t->Nummer = nummer;
    image::SetField(t->Verglasung.Name, "Zweischeiben-Isolierglas");
    t->Verglasung.U_g = U_g;
    image::SetField(t->Rahmen.Name, "Holzrahmen");
    t->Rahmen.U_f = U_f;
    v.RFensterListe.Add(t);
    v.TypNummern.Add(TTypNummer(TTypNummer::Fenster, nummer));
    return *t;
}

// flaeche: area of one window [m2]
template <class V> TPFenster& Fenster(V& v, TRFenster& typ, int16_t nummer, const char* name, double flaeche)
{
    auto* p = new TPFenster();
    p->Nummer = nummer;
    image::SetField(p->Name, name);
    p->RFensterNummer = typ.Nummer;
    p->RFenster = &typ;
    p->Flaeche = flaeche;
    typ.PFensterListe.Add(TTypNummer(TTypNummer::Fenster, nummer));
    v.PFensterListe.Add(p);
    return *p;
}

template <class V> TFassade& Fassade(V& v, const char* name, int16_t nummer)
{
    auto* f = new TFassade();
    image::SetField(f->Name, name);
    f->Nummer = nummer;
    v.Fassaden.Add(f);
    return *f;
}

template <class B> B& Bereich(TISListImp<B>& liste, const char* name, int16_t nummer)
{
    auto* b = new B();
    image::SetField(b->Transfer.Name, name);
    b->Nummer = nummer;
    liste.Add(b);
    return *b;
}

// An empty variant (of any layout from EN_15.00 on): no element in any list, not even the
// constructor's plant areas.
template <class V = TProjektVersion26> V* LeereVariante(int16_t nummer, const char* name)
{
    auto* v = new V();
    upgrade::VariantenlistenLeeren(*v);
    v->Nummer = nummer;
    image::SetField(v->Name, name);
    return v;
}

// A small project of one variant holding an element of every kind the tracer follows.
inline std::unique_ptr<TGesamtProjektVersion26> Kita()
{
    auto g = std::make_unique<TGesamtProjektVersion26>("");
    image::SetField(g->Beschreibung.Spalte1[2], "Neubau Kita");
    auto* v = LeereVariante(0, "Bestand 2009");
    TRBauteilVersion26& wand = Bauteiltyp(
        *v, "Au\xdf" "enwand", 1, 0,
        {Bereich("Gefach", 0, 85.0, {Schicht("Kalkputz", 15.0, 0.87, 0), Schicht("Mineralwolle", 160.0, 0.035, 1)}),
         Bereich("Holzst\xe4nder", 1, 15.0, {Schicht("Kalkputz", 15.0, 0.87, 0), Schicht("Nadelholz", 160.0, 0.13, 1)})});
    Platzieren(*v, wand, 3, "Wand S\xfc" "d", 24.5);
    TRFenster& typ = Fenstertyp(*v, "Holzfenster", 2, 1.1, 1.4);
    Fenster(*v, typ, 4, "Fenster S\xfc" "d", 1.69);
    Fassade(*v, "S\xfc" "dfassade", 0);
    Bereich(v->BereicheHA, "Heizung", 0).Transfer.CO2_1 = 312.5;
    Bereich(v->BereicheTWW, "Warmwasser", 0);
    Bereich(v->BereicheLA, "L\xfc" "ftung", 0);
    v->Textzeilen1.Add(new TTextString(0, "Kommentar zur Variante"));
    v->Textzeilen2.Add(new TTextString(0, "Zweite Liste, erste Zeile"));
    v->Textzeilen2.Add(new TTextString(1, "Zweite Liste, zweite Zeile"));
    g->Varianten.Add(v);
    return g;
}

} // namespace bau
