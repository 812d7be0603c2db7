/*
 * Builds the EN_9.00 and EN_10.00 projects from one shared recipe, with the target layout as
 * template parameter. VarianteAusKita moves the elements of the EN_19.00 builder into the new
 * variant and adds the EN_14.00 windows; Ganz wraps the variant in a project with the description
 * texts. KitaEN10 adds a gas price on top.
 */
#include "AltDateien10.h"

namespace bau10 {

using namespace kita;

namespace {

template <class V> std::unique_ptr<V> VarianteAusKita()
{
    auto kita = bau::Kita();
    auto v = std::make_unique<V>();
    upgrade::VariantenlistenLeeren(*v);
    image::SetField(v->Name, Variante);
    v->Nummer = Variantennummer;
    bau11::ElementeUebernehmen(*kita->Varianten[0], *v);
    // The EN_14.00 windows, which every variant layout up to EN_14.00 keeps.
    TProjektVersion21 fenster;
    upgrade::VariantenlistenLeeren(fenster);
    bau11::FensterEN14(fenster);
    for (auto* t : fenster.RFensterListe) v->RFensterListe.Add(t);
    for (auto* p : fenster.PFensterListe) v->PFensterListe.Add(p);
    // The windows now belong to v; without these two calls the local fenster would delete them at
    // the end of the function.
    fenster.RFensterListe.Flush(NoDelete);
    fenster.PFensterListe.Flush(NoDelete);
    return v;
}

template <class G> std::unique_ptr<G> Ganz(std::unique_ptr<typename G::Variante> v)
{
    auto g = std::make_unique<G>("");
    image::SetField(g->Beschreibung.Spalte1[2], Beschreibung);
    image::SetField(g->Beschreibung.Spalte2[0], Beschreibung2);
    image::SetField(g->Beschreibung.Freitext, Freitext);
    g->Varianten.Add(v.release());
    return g;
}

} // namespace

std::unique_ptr<TProjektVersion16> VarianteEN9() { return VarianteAusKita<TProjektVersion16>(); }
std::unique_ptr<TProjektVersion17> VarianteEN10() { return VarianteAusKita<TProjektVersion17>(); }

std::unique_ptr<TGesamtProjektVersion16> KitaEN9() { return Ganz<TGesamtProjektVersion16>(VarianteEN9()); }

std::unique_ptr<TGesamtProjektVersion17> KitaEN10()
{
    auto g = Ganz<TGesamtProjektVersion17>(VarianteEN10());
    // Set here rather than in Ganz, which KitaEN9 uses too.
    g->Energietraeger1.Preis[1] = Gaspreis;
    return g;
}

} // namespace bau10
