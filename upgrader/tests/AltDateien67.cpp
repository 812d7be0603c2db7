/*
 * Builds a small house and a brick in the records of EN_6.00 and EN_7.00 and writes them as
 * project and material files. Each job is one template over the record types, with thin named
 * functions and overloads of alt::Schreiben choosing the version. A record goes out as the counts
 * of its lists, then its fixed image, then the list contents; nested records repeat this pattern
 * through alt::Schreiben. The order of counts and lists differs from record to record and is part
 * of the file format.
 */
#include "AltDateien67.h"

#include "AltDateien.h"

#include "core/ByteImage.h"
#include "records/TTextString.h"

#include <type_traits>

namespace {

// M may be a material record of its own or the material base of a layer; Haus67 uses the second to
// fill its wall layer.
template <class M> std::unique_ptr<M> Ziegel()
{
    using namespace bau67::ziegel;
    auto m = std::make_unique<M>();
    m->Schluessel.Datenbank = 2;
    m->Schluessel.Gruppe = Gruppe;
    m->Schluessel.Untergruppe = Untergruppe;
    m->Schluessel.Nummer = Nummer;
    image::SetField(m->Name, Name);
    m->Rohdichte = Rohdichte;
    m->Lambda = Lambda;
    m->MuMin = MuMin;
    m->MuMax = MuMax;
    m->Dicke = Dicke;
    m->SpezWaermekapazitaet = Waermekapazitaet;
    image::SetField(m->Herstellerzeilen[0], Hersteller);
    auto* z = new TTextString();
    z->Nummer = 0;
    image::SetField(z->Text, Kommentar);
    m->Beschreibung.AddNachGleichen(z);
    return m;
}

// Serves materials and layers alike: M picks the image layout, and both carry their text lines in
// Beschreibung. The && chain stops at the first write that fails.
template <class M> bool StoffSchreiben(FILE* f, const M& r)
{
    const int n = static_cast<int>(r.Beschreibung.GetItemsInContainer());
    return alt::I16(f, n) && M::ImageLayout().SchreibenDatei(r, f) && WriteTextStringListToFile(f, n, r.Beschreibung);
}

// Writes bare pairs of kind and number without a count of its own; the owning record has to put
// the count ahead of its image.
bool TypNummern67(FILE* f, const TTypNummerListe& liste)
{
    for (const TTypNummer& t : liste)
        if (!alt::I16(f, t.Typ) || !alt::I16(f, t.Nummer)) return false;
    return true;
}

// For lists of pointers. As alt::Schreiben is a qualified name, just the overloads declared before
// this template are found, so one for a new record type has to be declared in a header included
// above.
template <class L> bool Alle67(FILE* f, const L& liste)
{
    for (const auto* e : liste)
        if (!alt::Schreiben(f, *e)) return false;
    return true;
}

template <class B> bool BereichSchreiben(FILE* f, const B& r)
{
    if (!alt::I16(f, static_cast<int>(r.Schichten.GetItemsInContainer())) || !B::ImageLayout().SchreibenDatei(r, f))
        return false;
    // The layers are held by value, not by pointer, so Alle67 with its dereference does not fit
    // here.
    for (const auto& s : r.Schichten)
        if (!alt::Schreiben(f, s)) return false;
    return true;
}

// Three counts lead: areas, comment lines, placed components. The lists follow the image in the
// same order. The wall type of Haus67, with one area and one placed wall, has 1 first and 1 last.
template <class T> bool TypSchreiben(FILE* f, const T& r)
{
    const int nZeilen = static_cast<int>(r.Kommentare.GetItemsInContainer());
    return alt::I16(f, static_cast<int>(r.Bereiche.GetItemsInContainer())) && alt::I16(f, nZeilen) &&
           alt::I16(f, static_cast<int>(r.PBauteilListe.GetItemsInContainer())) &&
           T::ImageLayout().SchreibenDatei(r, f) && Alle67(f, r.Bereiche) &&
           WriteTextStringListToFile(f, nZeilen, r.Kommentare) && TypNummern67(f, r.PBauteilListe);
}

// Placed walls and placed windows share this shape; P supplies the image layout that tells them
// apart.
template <class P> bool PlatziertSchreiben(FILE* f, const P& r)
{
    return alt::I16(f, static_cast<int>(r.DimListe.GetItemsInContainer())) &&
           alt::I16(f, static_cast<int>(r.PlatzierungListe.GetItemsInContainer())) &&
           P::ImageLayout().SchreibenDatei(r, f) && alt::Elemente(f, r.DimListe) && TypNummern67(f, r.PlatzierungListe);
}

// Here the text lines come before the numbers of the placed windows, both in the counts and after
// the image.
template <class R> bool FensterTypSchreiben(FILE* f, const R& r)
{
    const int nZeilen = static_cast<int>(r.Beschreibung.GetItemsInContainer());
    return alt::I16(f, nZeilen) && alt::I16(f, static_cast<int>(r.PFensterListe.GetItemsInContainer())) &&
           R::ImageLayout().SchreibenDatei(r, f) && WriteTextStringListToFile(f, nZeilen, r.Beschreibung) &&
           TypNummern67(f, r.PFensterListe);
}

// The reverse of the window type: the placed elements come first and the text lines second, again
// in both places. Merging the two functions would swap the lists in one of the records.
template <class F> bool FassadeSchreiben(FILE* f, const F& r)
{
    const int nZeilen = static_cast<int>(r.Beschreibung.GetItemsInContainer());
    return alt::I16(f, static_cast<int>(r.PlatzierungListe.GetItemsInContainer())) && alt::I16(f, nZeilen) &&
           F::ImageLayout().SchreibenDatei(r, f) && TypNummern67(f, r.PlatzierungListe) &&
           WriteTextStringListToFile(f, nZeilen, r.Beschreibung);
}

// The eight counts stand together at the front, and the lists follow the image in the order of n.
// TypNummern gets no count and is not written as a list here.
template <class V> bool Variante67(FILE* f, const V& v)
{
    const unsigned n[8] = {v.RBauteile.GetItemsInContainer(),     v.PBauteile.GetItemsInContainer(),
                           v.RFensterListe.GetItemsInContainer(), v.PFensterListe.GetItemsInContainer(),
                           v.Textzeilen1.GetItemsInContainer(),   v.Textzeilen2.GetItemsInContainer(),
                           v.Fassaden.GetItemsInContainer(),      v.Gebaeudevolumen.GetItemsInContainer()};
    for (unsigned c : n)
        if (!alt::I16(f, static_cast<int>(c))) return false;
    return V::ImageLayout().SchreibenDatei(v, f) && Alle67(f, v.RBauteile) && Alle67(f, v.PBauteile) &&
           Alle67(f, v.RFensterListe) && Alle67(f, v.PFensterListe) &&
           WriteTextStringListToFile(f, static_cast<int>(n[4]), v.Textzeilen1) &&
           WriteTextStringListToFile(f, static_cast<int>(n[5]), v.Textzeilen2) && Alle67(f, v.Fassaden) &&
           alt::Elemente(f, v.Gebaeudevolumen);
}

template <class G, class V>
bool Datei67(const std::string& pfad, const G& g, const char* version, std::vector<const V*> reihenfolge)
{
    // An empty order means the project's own order. A caller may pass another sequence or a
    // selection instead; the count below is taken from this vector, so it matches the variants
    // written.
    if (reihenfolge.empty())
        for (const V* v : g.Varianten) reihenfolge.push_back(v);
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return false;
    bool ok = alt::Kopf(f, version) && alt::I16(f, static_cast<int>(reihenfolge.size())) &&
              G::ImageLayout().SchreibenDatei(g, f);
    // After a failure the loop runs on, but ok keeps it from writing more.
    for (const V* v : reihenfolge) ok = ok && Variante67(f, *v);
    // fclose stands on the left so that the file is closed even when ok is false. Its result
    // counts too, since buffered data may fail to reach the disk only now. A failed call can leave
    // a partial file behind.
    return std::fclose(f) == 0 && ok;
}

// The project of bau67::haus in the records of either version; `wandart` is the wall's
// kind, `fensterart` the window's.
template <class V, class RB, class B, class S, class PB, class RF, class PF, class FA>
std::unique_ptr<V> Haus67(const char* name, int16_t nummer, int16_t wandart, int16_t fensterart)
{
    using namespace bau67::haus;
    // Elements refer to each other by pairs of kind and number, and in part by pointer as well.
    // The kinds depend on the version, so wandart and fensterart have to be used wherever a pair
    // is made; a fixed code would break the links in one of the two versions.
    auto v = std::make_unique<V>();
    image::SetField(v->Name, name);
    v->Nummer = nummer;
    image::SetField(v->Texte[0], Ortstext);

    auto* typ = new RB();
    image::SetField(typ->Name, Wand);
    typ->Nummer = Wandtyp;
    typ->Bauteilart = wandart;
    typ->PBauteilListe.Add(TTypNummer(wandart, Wandnummer));
    auto* bereich = new B();
    bereich->Nummer = 0;
    S schicht;
    // Copies just the material part into the layer through a reference to its base class; the
    // temporary brick lives until the end of this statement. Number, thickness and lambda are set
    // afterwards so that the copy cannot replace them.
    static_cast<typename S::Baustoff&>(schicht) = *Ziegel<typename S::Baustoff>();
    schicht.Nummer = 0;
    schicht.Dicke = Schichtdicke;
    schicht.Lambda = Schichtlambda;
    bereich->Schichten.AddNachGleichen(schicht);
    typ->Bereiche.AddNachGleichen(bereich);
    v->RBauteile.AddNachGleichen(typ);
    // The variant also registers each type by kind and number, here the wall type and further down
    // the window type.
    v->TypNummern.Add(TTypNummer(wandart, Wandtyp));

    auto* wand = new PB();
    wand->Nummer = Wandnummer;
    image::SetField(wand->Name, Wandname);
    wand->RBauteilNummer = Wandtyp;
    wand->RBauteil = typ;
    wand->Fassade = Fassadennummer;
    wand->Flaeche[0] = Wandflaeche;
    // The first entry is the whole wall; the second is what remains after taking off its one
    // window.
    wand->Flaeche[1] = Wandflaeche - Fensterflaeche;
    wand->PlatzierungListe.Add(TTypNummer(fensterart, Fensternummer));
    v->PBauteile.AddNachGleichen(wand);

    auto* fenster = new RF();
    image::SetField(fenster->Name, Fenster);
    fenster->Nummer = Fenstertyp;
    fenster->Wert78 = g;
    // Frame first, glazing second.
    fenster->Wert110[0] = U_f;
    fenster->Wert110[1] = U_g;
    fenster->PFensterListe.Add(TTypNummer(fensterart, Fensternummer));
    // The same U_w sits in a differently named field in each version. Because RF is a template
    // parameter, the branch not taken is discarded and its missing member does no harm.
    if constexpr (std::is_same_v<RF, TRFensterVersion6>) fenster->Wert373 = U_w;
    else fenster->Wert389 = U_w;
    v->RFensterListe.AddNachGleichen(fenster);
    v->TypNummern.Add(TTypNummer(fensterart, Fenstertyp));

    auto* platziert = new PF();
    platziert->Nummer = Fensternummer;
    platziert->RFensterNummer = Fenstertyp;
    platziert->RFenster = fenster;
    image::SetField(platziert->Name, Fenstername);
    // Nothing is cut out of the window, so both areas are equal, unlike those of the wall.
    platziert->Flaechen[0] = platziert->Flaechen[1] = Fensterflaeche;
    platziert->Fassade = Fassadennummer;
    // The host wall by kind and number: the counterpart of the entry for this window in the wall's
    // PlatzierungListe.
    platziert->Wirt[0] = wandart;
    platziert->Wirt[1] = Wandnummer;
    v->PFensterListe.AddNachGleichen(platziert);

    auto* fassade = new FA();
    fassade->Nummer = Fassadennummer;
    image::SetField(fassade->Name, Fassade);
    // Facade and elements point at each other: both elements carry Fassadennummer, and the facade
    // lists both under their kinds.
    fassade->PlatzierungListe.Add(TTypNummer(wandart, Wandnummer));
    fassade->PlatzierungListe.Add(TTypNummer(fensterart, Fensternummer));
    v->Fassaden.AddNachGleichen(fassade);

    auto* zeile = new TTextString();
    zeile->Nummer = 0;
    image::SetField(zeile->Text, Textzeile);
    v->Textzeilen1.AddNachGleichen(zeile);
    return v;
}

} // namespace

namespace bau67 {

std::unique_ptr<TBaustoffVersion6> Ziegel6() { return Ziegel<TBaustoffVersion6>(); }
std::unique_ptr<TBaustoffVersion7> Ziegel7() { return Ziegel<TBaustoffVersion7>(); }

std::unique_ptr<TProjektVersion6> Projekt6(const char* name, int16_t nummer)
{
    // Kinds of EN_6.00: 6 for the wall, 10 for the window. All record types in the list must be of
    // the same version.
    return Haus67<TProjektVersion6, TRBauteilVersion6, TEinfachBauteilVersion6, TSchichtVersion6, TPBauteilVersion6,
                  TRFensterVersion6, TPFensterVersion6, TFassadeVersion6>(name, nummer, 6, 10);
}

std::unique_ptr<TProjektVersion7> Projekt7(const char* name, int16_t nummer)
{
    // In EN_7.00 both kinds are one higher: 7 for the wall and 11 for the window.
    return Haus67<TProjektVersion7, TRBauteilVersion7, TEinfachBauteilVersion7, TSchichtVersion7, TPBauteilVersion7,
                  TRFensterVersion7, TPFensterVersion7, TFassadeVersion7>(name, nummer, 7, 11);
}

std::unique_ptr<TGesamtProjektVersion6> Haus6()
{
    auto g = std::make_unique<TGesamtProjektVersion6>("");
    // release() gives up the pointer, so the project's list is then the one holder of the variant.
    g->Varianten.Add(Projekt6().release());
    return g;
}

std::unique_ptr<TGesamtProjektVersion7> Haus7()
{
    auto g = std::make_unique<TGesamtProjektVersion7>("");
    g->Varianten.Add(Projekt7().release());
    return g;
}

} // namespace bau67

namespace alt {

bool Schreiben(FILE* f, const TBaustoffVersion6& r) { return StoffSchreiben(f, r); }
bool Schreiben(FILE* f, const TBaustoffVersion7& r) { return StoffSchreiben(f, r); }
// A layer is written like a material, but with the image layout of the layer.
bool Schreiben(FILE* f, const TSchichtVersion6& r) { return StoffSchreiben(f, r); }
bool Schreiben(FILE* f, const TSchichtVersion7& r) { return StoffSchreiben(f, r); }
bool Schreiben(FILE* f, const TEinfachBauteilVersion6& r) { return BereichSchreiben(f, r); }
bool Schreiben(FILE* f, const TEinfachBauteilVersion7& r) { return BereichSchreiben(f, r); }
bool Schreiben(FILE* f, const TRBauteilVersion6& r) { return TypSchreiben(f, r); }
bool Schreiben(FILE* f, const TRBauteilVersion7& r) { return TypSchreiben(f, r); }
bool Schreiben(FILE* f, const TPBauteilVersion6& r) { return PlatziertSchreiben(f, r); }
bool Schreiben(FILE* f, const TPBauteilVersion7& r) { return PlatziertSchreiben(f, r); }
bool Schreiben(FILE* f, const TRFensterVersion6& r) { return FensterTypSchreiben(f, r); }
bool Schreiben(FILE* f, const TRFensterVersion7& r) { return FensterTypSchreiben(f, r); }
bool Schreiben(FILE* f, const TPFensterVersion6& r) { return PlatziertSchreiben(f, r); }
bool Schreiben(FILE* f, const TPFensterVersion7& r) { return PlatziertSchreiben(f, r); }
bool Schreiben(FILE* f, const TFassadeVersion6& r) { return FassadeSchreiben(f, r); }
bool Schreiben(FILE* f, const TFassadeVersion7& r) { return FassadeSchreiben(f, r); }

bool Variante(FILE* f, const TProjektVersion6& v) { return Variante67(f, v); }
bool Variante(FILE* f, const TProjektVersion7& v) { return Variante67(f, v); }

bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion6& g,
                  std::vector<const TProjektVersion6*> reihenfolge)
{
    // The version text goes into the header and has to match the record types of g, as nothing
    // here checks the two against each other.
    return Datei67(pfad, g, "6.00", std::move(reihenfolge));
}

bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion7& g,
                  std::vector<const TProjektVersion7*> reihenfolge)
{
    return Datei67(pfad, g, "7.00", std::move(reihenfolge));
}

// Writes the header, a four-byte counter and then the materials one after another. The counter is
// written as given and not derived from stoffe, so its value is up to the caller. An empty vector
// leaves a file of header and counter.
template <class M>
bool Baustoffdatei(const std::string& pfad, const char* version, int16_t dateityp, int32_t zaehler,
                   const std::vector<const M*>& stoffe)
{
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return false;
    uint8_t z[4];
    image::PutI32(z, 0, zaehler);
    bool ok = Kopf(f, version, dateityp) && image::SchreibeBlock(f, z, 4);
    for (const M* m : stoffe) ok = ok && Schreiben(f, *m);
    return std::fclose(f) == 0 && ok;
}

// The template body is in this source file, so other files can link only against the instances
// named here; a further material type needs its own line.
template bool Baustoffdatei<TBaustoffVersion6>(const std::string&, const char*, int16_t, int32_t,
                                               const std::vector<const TBaustoffVersion6*>&);
template bool Baustoffdatei<TBaustoffVersion7>(const std::string&, const char*, int16_t, int32_t,
                                               const std::vector<const TBaustoffVersion7*>&);

} // namespace alt
