#pragma once
// TVariantenlisten: the climate-data object and the eighteen lists that every variant
// layout from EN_11.00 on keeps outside its image, under the names of the current
// variant. The variant classes differ only in their element types: components and
// plant areas of their own layouts, windows of EN_14.00 or of the current model.

#include "core/Container.h"
#include "model/TBaustoffSumme.h"
#include "model/TDimVolumen.h"
#include "model/TFassade.h"
#include "model/TSWFenster.h"
#include "model/TSWRaum.h"
#include "records/TTextString.h"
#include "model/TTypNummer.h"
#include "normtables/TMeteorologischeDaten.h"

#include <memory>

template <class RB, class PB, class RF, class PF, class HA, class TWW, class LA> class TVariantenlisten {
public:
    using RBauteil = RB;
    using PBauteil = PB;
    using RFenster = RF;
    using PFenster = PF;
    using BereichHA = HA;
    using BereichTWW = TWW;
    using BereichLA = LA;

    std::unique_ptr<TMeteorologischeDaten> Klimadaten;
    TISListImp<RB> RBauteile;           // component types
    TISListImp<PB> PBauteile;           // placed components
    TISListImp<RF> RFensterListe;       // window types
    TISListImp<PF> PFensterListe;       // placed windows
    TTypNummerListe TypNummern;         // (kind, number) of every component type and (10, number) of every window type
    TTextListe Textzeilen1;             // first list of text lines
    TTextListe Textzeilen2;             // second list of text lines
    TISListImp<TFassade> Fassaden;
    TISListImp<TSWFenster> SWFenster2003; // summer-protection windows of the second room group
    TISListImp<TSWRaum> SWRaeume2001;     // rooms of the first group
    TISListImp<TSWFenster> SWFenster2001; // windows of the first group
    TISListImp<TSWRaum> SWRaeume2003;     // rooms of the second group
    TISListImp<HA> BereicheHA;          // heating plant areas
    TISListImp<TWW> BereicheTWW;        // hot-water plant areas
    TISListImp<LA> BereicheLA;          // ventilation plant areas
    TISListImp<TDimVolumen> Gebaeudevolumen; // first take-off list
    TISListImp<TDimVolumen> Luftvolumen;     // second take-off list
    TSListImp<TBaustoffSumme> BaustoffSummen; // material sums, never stored

    TVariantenlisten() = default;
    TVariantenlisten(const TVariantenlisten&) = delete;
    TVariantenlisten& operator=(const TVariantenlisten&) = delete;
    ~TVariantenlisten()
    {
        // Placements before their types, so that no placement outlives the type it points to.
        PBauteile.Flush(Delete);
        PFensterListe.Flush(Delete);
    }

    // Every list with a copy of every element of the other variant's lists, in list order
    // (the version steps and the copy constructors; the lists must be empty).
    void ListenKopieren(const TVariantenlisten& o)
    {
        ElementlistenKopieren(o);
        Kopien(o.BereicheHA, BereicheHA);
        Kopien(o.BereicheTWW, BereicheTWW);
        Kopien(o.BereicheLA, BereicheLA);
    }

    // The same for every list but the three plant-area lists, from a variant of another
    // layout with the same element classes (a step whose plant areas change their records).
    template <class O> void ElementlistenKopieren(const O& o)
    {
        Kopien(o.RBauteile, RBauteile);
        Kopien(o.PBauteile, PBauteile);
        Kopien(o.RFensterListe, RFensterListe);
        Kopien(o.PFensterListe, PFensterListe);
        for (const TTypNummer& t : o.TypNummern) TypNummern.Add(t);
        InitTextListe(Textzeilen1, o.Textzeilen1);
        InitTextListe(Textzeilen2, o.Textzeilen2);
        Kopien(o.Fassaden, Fassaden);
        Kopien(o.SWFenster2003, SWFenster2003);
        Kopien(o.SWRaeume2001, SWRaeume2001);
        Kopien(o.SWFenster2001, SWFenster2001);
        Kopien(o.SWRaeume2003, SWRaeume2003);
        Kopien(o.Gebaeudevolumen, Gebaeudevolumen);
        Kopien(o.Luftvolumen, Luftvolumen);
        for (const TBaustoffSumme& s : o.BaustoffSummen) BaustoffSummen.AddNachGleichen(s);
    }

private:
    template <class T> static void Kopien(const TISListImp<T>& von, TISListImp<T>& nach)
    {
        for (const T* e : von) nach.AddNachGleichen(new T(*e));
    }
};

namespace upgrade {

// The placements linked again from the placement lists of their types: for each type in
// list order and each entry of its placement list, the first placement of that number
// gets the type (component entries of any kind but 10, window entries of kind 10).
// Placed windows that no entry names are left without type; placed components keep the
// type they had (their converter or copy finds it by number).
template <class V> void PlatzierungenVerknuepfen(V& v)
{
    for (auto* typ : v.RBauteile)
        for (const TTypNummer& e : typ->PBauteilListe) {
            if (e.Typ == TTypNummer::Fenster) continue;
            auto* p = v.PBauteile.FirstThat([&](const auto& x) { return x.Nummer == e.Nummer; });
            if (p) p->RBauteil = typ;
        }
    for (auto* p : v.PFensterListe) p->RFenster = nullptr;
    for (auto* typ : v.RFensterListe)
        for (const TTypNummer& e : typ->PFensterListe) {
            if (e.Typ != TTypNummer::Fenster) continue;
            auto* p = v.PFensterListe.FirstThat([&](const auto& x) { return x.Nummer == e.Nummer; });
            if (p) p->RFenster = typ;
        }
}

} // namespace upgrade
