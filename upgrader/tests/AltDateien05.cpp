/*
 * Builds one small building project in the record layouts of EN_5.00 down to EN_1.00 and writes it
 * out as project files. Shared templates fill the fields the record versions have in common, while
 * small factories in each namespace choose the record types and hand the finished objects to a
 * project's lists. Elements refer to one another by number and partly by pointer, and
 * ProjektFuellen sets the pointers once both ends exist. DateiSchreiben puts out the header, the
 * project count and the overall image, then one project after another, each with its counts ahead
 * of its image and elements.
 */
#include "AltDateien05.h"

#include "AltDateien.h"

#include "core/ByteImage.h"
#include "records/TTextString.h"

namespace {

// Returns a raw pointer that the callers here put into a text list at once.
TTextString* Zeile(int16_t nummer, const char* text)
{
    auto* z = new TTextString();
    z->Nummer = nummer;
    image::SetField(z->Text, text);
    return z;
}

// Layers are passed by value, unlike sections and components, which are added to their lists by
// pointer. Fields other than these four stay as default construction leaves them.
TSchicht Schicht(int16_t nummer, const char* name, double dicke, double lambda)
{
    TSchicht s;
    s.Nummer = nummer;
    image::SetField(s.Name, name);
    s.Dicke = dicke;
    s.Lambda = lambda;
    return s;
}

// The section of the wall, in either layout.
template <class B> B* Regelbereich()
{
    using namespace bau05::kita;
    // B can be a section record with Name, Nummer and a Schichten list: version 13 for EN_5.00,
    // version 11 for the earlier layouts. The caller takes over the raw pointer.
    auto* b = new B();
    image::SetField(b->Name, Bereich);
    b->Nummer = 0;
    // Layers are numbered from 0 in the order added: layer 0 gets 175.0 and 0.99, layer 1 gets
    // 120.0 and 0.035.
    b->Schichten.AddNachGleichen(Schicht(0, Schicht1, Dicke1, Lambda1));
    b->Schichten.AddNachGleichen(Schicht(1, Schicht2, Dicke2, Lambda2));
    return b;
}

// Fills what the component type has in common across record versions; the section is added by the
// caller, because its record type differs. The pair (1, 7) stored at the end names the wall that
// WandFuellen numbers 7, so both must use the same constants.
template <class R> void WandtypFuellen(R& t)
{
    using namespace bau05::kita;
    image::SetField(t.Name, Bauteil);
    t.Nummer = Bauteilnummer;
    t.Bauteilart = Bauteilart;
    t.PBauteilListe.Add(TTypNummer(Bauteilart, Wandnummer));
}

// Refers to its type by number only (3, as set in WandtypFuellen); the pointer to the type follows
// in ProjektFuellen.
template <class P> void WandFuellen(P& p)
{
    using namespace bau05::kita;
    p.Nummer = Wandnummer;
    image::SetField(p.Name, Wandname);
    p.RBauteilNummer = Bauteilnummer;
    p.Flaeche = Wandflaeche;
    // Net area is the wall less its one window: 20.0 - 2.5 = 17.5. A change of either area
    // constant carries through here.
    p.NettoFlaeche = Wandflaeche - Fensterflaeche;
    // Names placed window 2, the number Fensterplatzierung gives itself. The window points back
    // through its Wirt pair.
    p.PlatzierungListe.Add(TTypNummer(TTypNummer::Fenster, Fensterplatznummer));
}

// The window, the texts and the links of a project of either layout, its component type
// and placed component given.
template <class V, class RB, class PB, class RF, class PF>
void ProjektFuellen(V& v, const char* name, int16_t nummer, RB* typ, PB* wand, RF* fenster, PF* platziert)
{
    using namespace bau05::kita;
    // The four element pointers go into the lists of v, so callers release their unique_ptrs into
    // this call and must not use the objects afterwards.
    image::SetField(v.Name, name);
    v.Nummer = nummer;
    v.RBauteile.AddNachGleichen(typ);
    // TypNummern records the types in the order they are added: first (1, 3) for the wall's type,
    // then the window type with number 4.
    v.TypNummern.Add(TTypNummer(typ->Bauteilart, typ->Nummer));
    // The pointers repeat in memory what the numbers already say: the wall's RBauteilNummer 3 and
    // the window's RFensterNummer 4 must belong to the objects linked here.
    wand->RBauteil = typ;
    v.PBauteile.AddNachGleichen(wand);
    v.RFensterListe.AddNachGleichen(fenster);
    v.TypNummern.Add(TTypNummer(TTypNummer::Fenster, fenster->Nummer));
    platziert->RFenster = fenster;
    v.PFensterListe.AddNachGleichen(platziert);
    v.Textzeilen1.AddNachGleichen(Zeile(0, Textzeile));
}

// Shorter form for layouts that hold the version 12 window records, which are EN_5.00 to EN_2.00.
// EN_1.00 has its own window records and calls the longer form directly.
template <class V, class RB, class PB> void ProjektFuellen(V& v, const char* name, int16_t nummer, RB* typ, PB* wand)
{
    ProjektFuellen(v, name, nummer, typ, wand, bau05::Fenstertyp().release(), bau05::Fensterplatzierung().release());
}

// Stops at the first element that fails; an empty list counts as success. Since the call is
// qualified with alt::, only Schreiben overloads declared above this template are considered, so a
// new record type needs its declaration in an included header.
template <class L> bool Alle(FILE* f, const L& liste)
{
    for (const auto* e : liste)
        if (!alt::Schreiben(f, *e)) return false;
    return true;
}

// Writes type, then number, for each pair. The number of pairs is not written here: the calling
// writer has to put it out beforehand, ahead of its image.
bool TypNummern(FILE* f, const TTypNummerListe& liste)
{
    for (const TTypNummer& t : liste)
        if (!alt::I16(f, t.Typ) || !alt::I16(f, t.Nummer)) return false;
    return true;
}

// Shared by the placed components and placed windows. Both counts come before the image, and the
// lists follow in the same order as their counts. The fixture's wall has one entry in
// PlatzierungListe, so its second count is 1.
template <class P> bool PlatzierungSchreiben(FILE* f, const P& r)
{
    return alt::I16(f, static_cast<int>(r.DimListe.GetItemsInContainer())) &&
           alt::I16(f, static_cast<int>(r.PlatzierungListe.GetItemsInContainer())) &&
           P::ImageLayout().SchreibenDatei(r, f) && alt::Elemente(f, r.DimListe) && TypNummern(f, r.PlatzierungListe);
}

template <class V> bool ProjektSchreiben8(FILE* f, const V& v)
{
    // The position in this array is the position of the count in the file, and it must agree with
    // the order in which the lists are written below. Indices 4 and 5 are used again there for the
    // two text lists.
    const unsigned n[8] = {v.RBauteile.GetItemsInContainer(),     v.PBauteile.GetItemsInContainer(),
                           v.RFensterListe.GetItemsInContainer(), v.PFensterListe.GetItemsInContainer(),
                           v.Textzeilen1.GetItemsInContainer(),   v.Textzeilen2.GetItemsInContainer(),
                           v.Fassaden.GetItemsInContainer(),      v.Gebaeudevolumen.GetItemsInContainer()};
    for (unsigned c : n)
        if (!alt::I16(f, static_cast<int>(c))) return false;
    // The && chain fixes the file order and ends at the first failure, so nothing more is written
    // after an error.
    return V::ImageLayout().SchreibenDatei(v, f) && Alle(f, v.RBauteile) && Alle(f, v.PBauteile) &&
           Alle(f, v.RFensterListe) && Alle(f, v.PFensterListe) &&
           WriteTextStringListToFile(f, static_cast<int>(n[4]), v.Textzeilen1) &&
           WriteTextStringListToFile(f, static_cast<int>(n[5]), v.Textzeilen2) && alt::Elemente(f, v.Fassaden) &&
           alt::Elemente(f, v.Gebaeudevolumen);
}

// These plain functions win over the template of the same name below for an equal match. That is
// how DateiSchreiben and Variante reach the eight-count form for versions 10, 9 and 8, while
// versions 11 and 12 fall to the twelve-count template.
bool ProjektSchreiben(FILE* f, const TProjektVersion10& v) { return ProjektSchreiben8(f, v); }
bool ProjektSchreiben(FILE* f, const TProjektVersion9& v) { return ProjektSchreiben8(f, v); }
bool ProjektSchreiben(FILE* f, const TProjektVersion8& v) { return ProjektSchreiben8(f, v); }

template <class V> bool ProjektSchreiben(FILE* f, const V& v)
{
    // Four more lists stand between Fassaden and Gebaeudevolumen, which moves the count of
    // Gebaeudevolumen from index 7 to index 11. The text lists keep indices 4 and 5.
    const unsigned n[12] = {v.RBauteile.GetItemsInContainer(),     v.PBauteile.GetItemsInContainer(),
                            v.RFensterListe.GetItemsInContainer(), v.PFensterListe.GetItemsInContainer(),
                            v.Textzeilen1.GetItemsInContainer(),   v.Textzeilen2.GetItemsInContainer(),
                            v.Fassaden.GetItemsInContainer(),      v.SWFenster2001.GetItemsInContainer(),
                            v.SWRaeume2001.GetItemsInContainer(),  v.SWFenster2003.GetItemsInContainer(),
                            v.SWRaeume2003.GetItemsInContainer(),  v.Gebaeudevolumen.GetItemsInContainer()};
    for (unsigned c : n)
        if (!alt::I16(f, static_cast<int>(c))) return false;
    return V::ImageLayout().SchreibenDatei(v, f) && Alle(f, v.RBauteile) && Alle(f, v.PBauteile) &&
           Alle(f, v.RFensterListe) && Alle(f, v.PFensterListe) &&
           WriteTextStringListToFile(f, static_cast<int>(n[4]), v.Textzeilen1) &&
           WriteTextStringListToFile(f, static_cast<int>(n[5]), v.Textzeilen2) && alt::Elemente(f, v.Fassaden) &&
           alt::Elemente(f, v.SWFenster2001) && alt::Elemente(f, v.SWRaeume2001) && alt::Elemente(f, v.SWFenster2003) &&
           alt::Elemente(f, v.SWRaeume2003) && alt::Elemente(f, v.Gebaeudevolumen);
}

template <class G, class V>
bool DateiSchreiben(const std::string& pfad, const G& g, const char* version, std::vector<const V*> reihenfolge)
{
    // An empty order means the list order of g. The pointers are only borrowed; g or the caller
    // keeps the projects alive during the call.
    if (reihenfolge.empty())
        for (const V* v : g.Varianten) reihenfolge.push_back(v);
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return false;
    // The count comes from the order, not from g.Varianten, so a given order may name fewer
    // projects than g holds and the file still agrees with itself.
    bool ok = alt::Kopf(f, version) && alt::I16(f, static_cast<int>(reihenfolge.size())) &&
              G::ImageLayout().SchreibenDatei(g, f);
    // After a failure ok stays false and the remaining projects are skipped, but control still
    // reaches the fclose below.
    for (const V* v : reihenfolge) ok = ok && ProjektSchreiben(f, *v);
    // fclose stands first so that it runs even when ok is false. Its result counts too, because
    // buffered data may fail to reach the disk only at this point.
    return std::fclose(f) == 0 && ok;
}

// Sets the third entry of the first column and the free text; the other entries keep what the
// constructor gave them.
template <class G> void BeschreibungFuellen(G& g)
{
    image::SetField(g.Beschreibung.Spalte1[2], bau05::kita::Beschreibung);
    image::SetField(g.Beschreibung.Freitext, bau05::kita::Freitext);
}

} // namespace

namespace bau05 {

using namespace kita;

// Number 4 and the pair for placement 2 tie this type to Fensterplatzierung. The key 2/1/0/5 and
// the values are the same as in bau01::Fenstertyp, so both layouts describe one window.
std::unique_ptr<TRFensterVersion12> Fenstertyp()
{
    auto t = std::make_unique<TRFensterVersion12>();
    t->Schluessel.Datenbank = 2;
    t->Schluessel.Gruppe = 1;
    t->Schluessel.Untergruppe = 0;
    t->Schluessel.Nummer = 5;
    image::SetField(t->Name, Fenster);
    image::SetField(t->Bezeichnung, Fensterbezeichnung);
    t->Nummer = Fensternummer;
    t->g_senkr = g;
    // U_g is an array in this record and only its first entry is set; the EN_1.00 record has a
    // single value instead.
    t->U_g[0] = U_g;
    t->U_f = U_f;
    t->U_w = U_w;
    t->Psi_g = Psi_g;
    t->Fugenklasse = Fugenklasse;
    // The frame share of 25.0 goes into Wert94 here, while the EN_1.00 record takes it in the
    // field Rahmenanteil.
    t->Wert94 = Rahmenanteil;
    t->PFensterListe.Add(TTypNummer(TTypNummer::Fenster, Fensterplatznummer));
    t->Beschreibung.AddNachGleichen(Zeile(0, Fensterkommentar));
    return t;
}

// Leaves the pointer to the window type unset until ProjektFuellen; until then only RFensterNummer
// 4 tells which type is meant.
std::unique_ptr<TPFensterVersion12> Fensterplatzierung()
{
    auto p = std::make_unique<TPFensterVersion12>();
    p->Nummer = Fensterplatznummer;
    p->RFensterNummer = Fensternummer;
    image::SetField(p->Name, Platzierung);
    p->Flaechen[0] = p->Flaechen[1] = Fensterflaeche;
    p->Orientierung = 2;
    // Type, then number of the host: (1, 7) is the wall, the same pair that WandtypFuellen stores.
    p->Wirt[0] = Bauteilart;
    p->Wirt[1] = Wandnummer;
    return p;
}

// EN_6.00 uses this record version as well, so its writer serves both formats.
std::unique_ptr<TRBauteilVersion13> Wandtyp()
{
    auto t = std::make_unique<TRBauteilVersion13>();
    WandtypFuellen(*t);
    t->Bereiche.AddNachGleichen(Regelbereich<TEinfachBauteilVersion13>());
    return t;
}

std::unique_ptr<TPBauteilVersion12> Wand()
{
    auto p = std::make_unique<TPBauteilVersion12>();
    WandFuellen(*p);
    return p;
}

// release() passes the wall and its type on to the lists of v. Another name and number give a
// second project with the same elements.
std::unique_ptr<TProjektVersion12> ProjektEN5(const char* name, int16_t nummer)
{
    auto v = std::make_unique<TProjektVersion12>();
    ProjektFuellen(*v, name, nummer, Wandtyp().release(), Wand().release());
    return v;
}

std::unique_ptr<TGesamtProjektVersion12> KitaEN5()
{
    // The local g hides the glazing constant g of kita inside this function.
    auto g = std::make_unique<TGesamtProjektVersion12>("");
    BeschreibungFuellen(*g);
    g->Varianten.Add(ProjektEN5().release());
    return g;
}

} // namespace bau05

namespace bau04 {

// The EN_3.00, EN_2.00 and EN_1.00 projects take this type and the wall below too, so a change
// here alters four formats.
std::unique_ptr<TRBauteilVersion11> Wandtyp()
{
    auto t = std::make_unique<TRBauteilVersion11>();
    WandtypFuellen(*t);
    t->Bereiche.AddNachGleichen(Regelbereich<TEinfachBauteilVersion11>());
    return t;
}

std::unique_ptr<TPBauteilVersion11> Wand()
{
    auto p = std::make_unique<TPBauteilVersion11>();
    WandFuellen(*p);
    return p;
}

// Wandtyp and Wand are found in this namespace, hence version 11, whereas the window comes from
// bau05 through the shorter ProjektFuellen.
std::unique_ptr<TProjektVersion11> ProjektEN4(const char* name, int16_t nummer)
{
    auto v = std::make_unique<TProjektVersion11>();
    ProjektFuellen(*v, name, nummer, Wandtyp().release(), Wand().release());
    return v;
}

std::unique_ptr<TGesamtProjektVersion11> KitaEN4()
{
    auto g = std::make_unique<TGesamtProjektVersion11>("");
    BeschreibungFuellen(*g);
    g->Varianten.Add(ProjektEN4().release());
    return g;
}

} // namespace bau04

namespace bau03 {

// Only the project record is new at this step: the component records come from bau04 and the
// window records from bau05.
std::unique_ptr<TProjektVersion10> ProjektEN3(const char* name, int16_t nummer)
{
    auto v = std::make_unique<TProjektVersion10>();
    ProjektFuellen(*v, name, nummer, bau04::Wandtyp().release(), bau04::Wand().release());
    return v;
}

std::unique_ptr<TGesamtProjektVersion10> KitaEN3()
{
    auto g = std::make_unique<TGesamtProjektVersion10>("");
    BeschreibungFuellen(*g);
    g->Varianten.Add(ProjektEN3().release());
    return g;
}

} // namespace bau03

namespace bau02 {

// Same elements as ProjektEN3, placed in the version 9 project record.
std::unique_ptr<TProjektVersion9> ProjektEN2(const char* name, int16_t nummer)
{
    auto v = std::make_unique<TProjektVersion9>();
    ProjektFuellen(*v, name, nummer, bau04::Wandtyp().release(), bau04::Wand().release());
    return v;
}

std::unique_ptr<TGesamtProjektVersion9> KitaEN2()
{
    auto g = std::make_unique<TGesamtProjektVersion9>("");
    BeschreibungFuellen(*g);
    g->Varianten.Add(ProjektEN2().release());
    return g;
}

} // namespace bau02

namespace bau01 {

using namespace bau05::kita;

// Must keep number 4 and the pair for placement 2, since ProjektFuellen links this type to the
// placement below just as in the later layouts.
std::unique_ptr<TRFensterVersion8> Fenstertyp()
{
    auto t = std::make_unique<TRFensterVersion8>();
    t->Schluessel.Datenbank = 2;
    t->Schluessel.Gruppe = 1;
    t->Schluessel.Untergruppe = 0;
    t->Schluessel.Nummer = 5;
    image::SetField(t->Name, Fenster);
    image::SetField(t->Bezeichnung, Fensterbezeichnung);
    t->Nummer = Fensternummer;
    t->g_senkr = g;
    t->U_g = U_g;
    t->U_f = U_f;
    t->U_w = U_w;
    t->Fugenklasse = Fugenklasse;
    t->Rahmenanteil = Rahmenanteil;
    t->PFensterListe.Add(TTypNummer(TTypNummer::Fenster, Fensterplatznummer));
    t->Beschreibung.AddNachGleichen(Zeile(0, Fensterkommentar));
    return t;
}

std::unique_ptr<TPFensterVersion8> Fensterplatzierung()
{
    auto p = std::make_unique<TPFensterVersion8>();
    p->Nummer = Fensterplatznummer;
    p->RFensterNummer = Fensternummer;
    image::SetField(p->Name, Platzierung);
    // Both fields receive 2.5; they correspond to the two entries of Flaechen filled in the
    // version 12 record.
    p->Wert69 = p->Flaeche = Fensterflaeche;
    p->Orientierung = 2;
    p->Wirt[0] = Bauteilart;
    p->Wirt[1] = Wandnummer;
    return p;
}

std::unique_ptr<TProjektVersion8> ProjektEN1(const char* name, int16_t nummer)
{
    auto v = std::make_unique<TProjektVersion8>();
    // The longer form is needed because the shorter one would supply version 12 windows.
    // Fenstertyp and Fensterplatzierung resolve to the ones of this namespace.
    ProjektFuellen(*v, name, nummer, bau04::Wandtyp().release(), bau04::Wand().release(), Fenstertyp().release(),
                   Fensterplatzierung().release());
    return v;
}

std::unique_ptr<TGesamtProjektVersion8> KitaEN1()
{
    auto g = std::make_unique<TGesamtProjektVersion8>("");
    BeschreibungFuellen(*g);
    g->Varianten.Add(ProjektEN1().release());
    return g;
}

} // namespace bau01

namespace alt {

// Text lines are counted first and placements second, and the lists follow the image in that
// order. The fixture's window type has one of each.
bool Schreiben(FILE* f, const TRFensterVersion12& r)
{
    const int nZeilen = static_cast<int>(r.Beschreibung.GetItemsInContainer());
    return I16(f, nZeilen) && I16(f, static_cast<int>(r.PFensterListe.GetItemsInContainer())) &&
           TRFensterVersion12::ImageLayout().SchreibenDatei(r, f) &&
           WriteTextStringListToFile(f, nZeilen, r.Beschreibung) && TypNummern(f, r.PFensterListe);
}

bool Schreiben(FILE* f, const TPFensterVersion12& r) { return PlatzierungSchreiben(f, r); }
bool Schreiben(FILE* f, const TPBauteilVersion11& r) { return PlatzierungSchreiben(f, r); }
bool Schreiben(FILE* f, const TPBauteilVersion12& r) { return PlatzierungSchreiben(f, r); }

// Each section carries its own layer count ahead of its image, 2 for the fixture, so sections can
// be written one after another inside a component type.
bool Schreiben(FILE* f, const TEinfachBauteilVersion11& r)
{
    if (!I16(f, static_cast<int>(r.Schichten.GetItemsInContainer())) || !r.ImageLayout().SchreibenDatei(r, f))
        return false;
    for (const TSchicht& s : r.Schichten)
        if (!s.Speichern(f)) return false;
    return true;
}

// Three counts lead: sections, comment lines, placements. The sections follow the image through
// Alle, which writes each one complete with its layers before the comment lines begin.
bool Schreiben(FILE* f, const TRBauteilVersion11& r)
{
    const int nZeilen = static_cast<int>(r.Kommentare.GetItemsInContainer());
    return I16(f, static_cast<int>(r.Bereiche.GetItemsInContainer())) && I16(f, nZeilen) &&
           I16(f, static_cast<int>(r.PBauteilListe.GetItemsInContainer())) && r.ImageLayout().SchreibenDatei(r, f) &&
           Alle(f, r.Bereiche) && WriteTextStringListToFile(f, nZeilen, r.Kommentare) && TypNummern(f, r.PBauteilListe);
}

// Makes the project writer of the unnamed namespace callable for a single project, without file
// header or project count.
bool Variante(FILE* f, const TProjektVersion12& v) { return ProjektSchreiben(f, v); }
bool Variante(FILE* f, const TProjektVersion11& v) { return ProjektSchreiben(f, v); }

bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion12& g,
                  std::vector<const TProjektVersion12*> reihenfolge)
{
    // The version text must belong to the record type of g, because it is written as given and not
    // checked against the layout.
    return DateiSchreiben(pfad, g, "EN_5.00", std::move(reihenfolge));
}

bool Variante(FILE* f, const TProjektVersion10& v) { return ProjektSchreiben(f, v); }

bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion10& g,
                  std::vector<const TProjektVersion10*> reihenfolge)
{
    return DateiSchreiben(pfad, g, "EN_3.00", std::move(reihenfolge));
}

bool Variante(FILE* f, const TProjektVersion9& v) { return ProjektSchreiben(f, v); }

bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion9& g,
                  std::vector<const TProjektVersion9*> reihenfolge)
{
    return DateiSchreiben(pfad, g, "EN_2.00", std::move(reihenfolge));
}

// Same order of counts and lists as for the version 12 window type; only the image differs.
bool Schreiben(FILE* f, const TRFensterVersion8& r)
{
    const int nZeilen = static_cast<int>(r.Beschreibung.GetItemsInContainer());
    return I16(f, nZeilen) && I16(f, static_cast<int>(r.PFensterListe.GetItemsInContainer())) &&
           TRFensterVersion8::ImageLayout().SchreibenDatei(r, f) &&
           WriteTextStringListToFile(f, nZeilen, r.Beschreibung) && TypNummern(f, r.PFensterListe);
}

bool Schreiben(FILE* f, const TPFensterVersion8& r) { return PlatzierungSchreiben(f, r); }

bool Variante(FILE* f, const TProjektVersion8& v) { return ProjektSchreiben(f, v); }

bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion8& g,
                  std::vector<const TProjektVersion8*> reihenfolge)
{
    return DateiSchreiben(pfad, g, "EN_1.00", std::move(reihenfolge));
}

bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion11& g)
{
    // The template arguments are spelled out because V cannot be deduced from {}. The empty order
    // selects the list order.
    return DateiSchreiben<TGesamtProjektVersion11, TProjektVersion11>(pfad, g, "EN_4.00", {});
}

} // namespace alt
