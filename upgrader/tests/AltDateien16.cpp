/*
 * Builds one project each for EN_16.00, EN_17.00 and EN_18.00 through the same two templates.
 * Projekt makes the project and asks Variante for its variants; Variante fills in elements,
 * climate data and prices, then hands over to Texte. The overloads of Texte hold what differs
 * between the three layouts, so the rest stays common to them.
 */
#include "AltDateien16.h"

#include "Projektbau26.h"

namespace alt16 {

namespace {

// The array arrives as a bare pointer, so its width must be passed along; sizeof in here would
// give the pointer's size.
void Text(char* feld, size_t breite, const char* text) { image::SetField(feld, breite, text); }

// The plant description and, where the layout has it, the variant's description text.
void Texte(TProjektVersion23& v)
{
    Text(v.Anlagenbeschreibung.Text0, sizeof v.Anlagenbeschreibung.Text0, Anlagentext);
    v.Ausgabe = 1; // an EN_16.00 edition code 1 is code 2 from EN_17.00 on
}
void Texte(TProjektVersion24& v)
{
    Text(v.Anlagenbeschreibung.Text0, sizeof v.Anlagenbeschreibung.Text0, Anlagentext);
    Text(v.Text15569, sizeof v.Text15569, Variantentext);
    v.Ausgabe = 2;
}
void Texte(TProjektVersion25& v)
{
    Text(v.Anlagenbeschreibung.Text0, sizeof v.Anlagenbeschreibung.Text0, Anlagentext);
    Text(v.Text19167, sizeof v.Text19167, Variantentext);
    v.Ausgabe = 2;
}

template <class V> V* Variante(int16_t nummer)
{
    auto* v = bau::LeereVariante<V>(nummer, "Bestand 2009");
    // Both areas have layers of 15.0 and 160.0, and their shares 85.0 and 15.0 add up to 100.
    TRBauteilVersion26& wand = bau::Bauteiltyp(
        *v, "Au\xdf" "enwand", 1, 0,
        {bau::Bereich("Gefach", 0, 85.0, {bau::Schicht("Kalkputz", 15.0, 0.87, 0), bau::Schicht("Mineralwolle", 160.0, 0.035, 1)}),
         bau::Bereich("Holzst\xe4nder", 1, 15.0,
                      {bau::Schicht("Kalkputz", 15.0, 0.87, 0), bau::Schicht("Nadelholz", 160.0, 0.13, 1)})});
    bau::Platzieren(*v, wand, 3, "Wand S\xfc" "d", 24.5);
    TRFenster& typ = bau::Fenstertyp(*v, "Holzfenster", 2, 1.1, 1.4);
    bau::Fenster(*v, typ, 4, "Fenster S\xfc" "d", 1.69).l_p = l_p;
    bau::Fassade(*v, "S\xfc" "dfassade", 0);
    bau::Bereich(v->BereicheHA, "Heizung", 0).Transfer.CO2_1 = 312.5;
    bau::Bereich(v->BereicheTWW, "Warmwasser", 0);
    bau::Bereich(v->BereicheLA, "L\xfc" "ftung", 0);
    v->Textzeilen1.Add(new TTextString(0, "Kommentar zur Variante"));
    v->Textzeilen2.Add(new TTextString(0, "Zweite Liste, erste Zeile"));
    v->Textzeilen2.Add(new TTextString(1, "Zweite Liste, zweite Zeile"));
    v->Traegerlauf.Energietraeger.Preis[0] = VariantenPreis0;
    v->Temperaturen.TInnenWinter = InnenWinter;
    v->Klimaregion = Klimaregion;
    v->Wetterstation = Wetterstation;
    v->Klimawerte[0] = Januar;
    v->Traegerlauf.Auswahl = 4; // the selection code 4 is 3 from EN_18.00 on
    // The type of v picks the overload at compile time; it sets the edition code as well as the
    // texts.
    Texte(*v);
    return v;
}

template <class G> std::unique_ptr<G> Projekt(int varianten)
{
    auto g = std::make_unique<G>("");
    image::SetField(g->Beschreibung.Spalte1[2], Beschreibung);
    g->Energietraeger1.Preis[3] = Preis3;
    // Numbers run from 0, so the two variants of Projekt16 are 0 and 1 and differ in nothing else.
    for (int16_t i = 0; i < varianten; ++i) g->Varianten.Add(Variante<typename G::Variante>(i));
    return g;
}

} // namespace

std::unique_ptr<TGesamtProjektVersion23> Projekt16() { return Projekt<TGesamtProjektVersion23>(2); }
std::unique_ptr<TGesamtProjektVersion24> Projekt17() { return Projekt<TGesamtProjektVersion24>(1); }
std::unique_ptr<TGesamtProjektVersion25> Projekt18() { return Projekt<TGesamtProjektVersion25>(1); }

} // namespace alt16
