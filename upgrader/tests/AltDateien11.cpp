/*
 * Builds the projects of EN_11.00, EN_14.00 and EN_15.00 from the elements of the EN_19.00
 * builder. VarianteAusKita moves those elements into the wanted layout, and the two variant
 * functions then complete the windows: VarianteEN14 adds a pair built by FensterEN14, VarianteEN15
 * changes the ones that were moved. Ganz puts the finished variant into a project with a
 * description and the gas price.
 */
#include "AltDateien11.h"

#include <vector>

namespace bau11 {

using namespace kita;

void FensterEN14(TProjektVersion21& v)
{
    auto* t = new TRFensterVersion21();
    image::SetField(t->Name, Fenstertyp);
    t->Nummer = Fenstertypnummer;
    image::SetField(t->Verglasung.Name, Verglasung);
    t->Verglasung.U_g[0] = U_g;
    t->Verglasung.g_senkr = g;
    image::SetField(t->Rahmen.Name, Rahmen);
    t->Rahmen.U_f = U_f;
    t->Rahmen.U_fBW = U_fBW;
    t->Psi_g = Psi_g;
    t->U_wVerfahren = U_wVerfahren;
    t->Beschreibung.Add(new TTextString(0, "Bestandsfenster 1994"));
    // Type and placed window refer to each other: the type lists window number 4, and the window
    // below holds type number 2 and a pointer to the type. All of these must agree.
    t->PFensterListe.Add(TTypNummer(TTypNummer::Fenster, Fensternummer));
    v.RFensterListe.Add(t);

    auto* p = new TPFensterVersion21();
    p->Nummer = Fensternummer;
    image::SetField(p->Name, Fenster);
    p->RFensterNummer = Fenstertypnummer;
    p->RFenster = t;
    p->Flaechen[0] = Flaeche;
    p->Anzahl = Anzahl;
    // Wert300 starts at offset 300 with eight bytes per entry, so entry 10 lies at 300 + 10 * 8 =
    // 380.
    p->Wert300[10] = l_g; // offset 380
    p->Wert300[11] = l_p; // offset 388
    v.PFensterListe.Add(p);
}

namespace {
template <class V> std::unique_ptr<V> VarianteAusKita()
{
    auto kita = bau::Kita();
    TProjektVersion26& quelle = *kita->Varianten[0];
    auto v = std::make_unique<V>();
    upgrade::VariantenlistenLeeren(*v);
    image::SetField(v->Name, Variante);
    v->Nummer = Variantennummer;
    ElementeUebernehmen(quelle, *v);
    return v;
}

template <class G> std::unique_ptr<G> Ganz(std::unique_ptr<typename G::Variante> v)
{
    auto g = std::make_unique<G>("");
    image::SetField(g->Beschreibung.Spalte1[2], Beschreibung);
    g->Energietraeger1.Preis[1] = Gaspreis;
    g->Varianten.Add(v.release());
    return g;
}
} // namespace

std::unique_ptr<TProjektVersion21> VarianteEN14()
{
    auto v = VarianteAusKita<TProjektVersion21>();
    FensterEN14(*v);
    v->Energietraeger.Preis[0] = Heizoelpreis;
    return v;
}

std::unique_ptr<TProjektVersion23> VarianteEN15()
{
    // Windows of the current model from EN_15.00 on; those of the EN_19.00 builder get the
    // fixture's glazing, frame and edge lengths.
    auto v = VarianteAusKita<TProjektVersion23>();
    TRFenster& t = *v->RFensterListe[0];
    image::SetField(t.Name, Fenstertyp);
    t.Verglasung.U_g = U_g;
    t.Verglasung.g = g;
    t.Rahmen.U_f = U_f;
    t.Rahmen.U_fBW = U_fBW;
    t.Psi_g = Psi_g;
    // The same method has a code two higher in this layout: 2 becomes 4.
    t.U_wVerfahren = static_cast<int16_t>(U_wVerfahren + 2);
    TPFenster& p = *v->PFensterListe[0];
    p.Flaeche = Flaeche;
    p.Anzahl = Anzahl;
    p.l_g = l_g;
    p.l_p = l_p;
    // The variant's energy-carrier settings lie at 19044 of this layout.
    std::vector<uint8_t> bild(image::LayoutVon<TProjektVersion23>::Groesse);
    // Writing the whole variant first matters: the settings then replace their stretch of the
    // image, and reading it back brings them into v.
    TProjektVersion23::ImageLayout().Schreiben(*v, bild.data());
    TEnergietraeger e;
    e.Preis[0] = Heizoelpreis;
    TEnergietraeger::ImageLayout().Schreiben(e, bild.data() + 19044);
    TProjektVersion23::ImageLayout().Lesen(*v, bild.data());
    return v;
}

// EN_11.00 shares the variant layout of EN_14.00, so both projects start from VarianteEN14.
std::unique_ptr<TGesamtProjektVersion18> KitaEN11() { return Ganz<TGesamtProjektVersion18>(VarianteEN14()); }
std::unique_ptr<TGesamtProjektVersion21> KitaEN14() { return Ganz<TGesamtProjektVersion21>(VarianteEN14()); }
std::unique_ptr<TGesamtProjektVersion22> KitaEN15() { return Ganz<TGesamtProjektVersion22>(VarianteEN15()); }

} // namespace bau11
