#pragma once
// upgrade::ElementeKopieren, upgrade::TypenNeuVerknuepfen: what the steps of the oldest range
// do alike with the elements of a project: the records of the current model copied into
// the new project's lists, and the placed components and placed windows linked to the
// new project's types from the types' placement lists. A placement that no type names
// keeps the type its converter found by number.

#include "upgrader/en11-en15/Verknuepfen.h"

namespace upgrade {

// The type numbers, text lines, facades, summer-protection windows and rooms, take-off
// entries and material sums of `alt` copied into `neu` (whose lists are empty).
template <class N, class A> void ElementeKopieren(N& neu, const A& alt)
{
    for (const TTypNummer& t : alt.TypNummern) neu.TypNummern.Add(t);
    InitTextListe(neu.Textzeilen1, alt.Textzeilen1);
    InitTextListe(neu.Textzeilen2, alt.Textzeilen2);
    for (const TFassade* f : alt.Fassaden) neu.Fassaden.AddNachGleichen(new TFassade(*f));
    for (const TSWFenster* f : alt.SWFenster2001) neu.SWFenster2001.AddNachGleichen(new TSWFenster(*f));
    for (const TSWFenster* f : alt.SWFenster2003) neu.SWFenster2003.AddNachGleichen(new TSWFenster(*f));
    for (const TSWRaum* r : alt.SWRaeume2001) neu.SWRaeume2001.AddNachGleichen(new TSWRaum(*r));
    for (const TSWRaum* r : alt.SWRaeume2003) neu.SWRaeume2003.AddNachGleichen(new TSWRaum(*r));
    for (const TDimVolumen* d : alt.Gebaeudevolumen) neu.Gebaeudevolumen.AddNachGleichen(new TDimVolumen(*d));
    for (const TBaustoffSumme& s : alt.BaustoffSummen) neu.BaustoffSummen.AddNachGleichen(s);
}

template <class V> void TypenNeuVerknuepfen(V& v)
{
    detail::Neuverknuepfen(
        v.PBauteile, v.RBauteile, false, false, [](const auto& t) -> const auto& { return t.PBauteilListe; },
        [](auto& p) -> auto& { return p.RBauteil; });
    detail::Neuverknuepfen(
        v.PFensterListe, v.RFensterListe, true, false, [](const auto& t) -> const auto& { return t.PFensterListe; },
        [](auto& p) -> auto& { return p.RFenster; });
}

} // namespace upgrade
