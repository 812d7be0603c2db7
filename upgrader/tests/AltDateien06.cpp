/*
 * Derives the EN_6.00 fixture from the finished EN_7.00 one and writes it as a project file.
 * Component records are converted by copying byte runs between their images, the other elements
 * move over unchanged, and the plant values are patched into the project image at fixed offsets.
 * The writers then put out counts, image and elements in one fixed order, which has to match the
 * order of the counts.
 */
#include "AltDateien06.h"

#include "core/ByteImage.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

// Runs {old offset, new offset, bytes} copied from the new image back into the old one.
template <class A, class N>
void Zurueck(const N& neu, A& alt, std::initializer_list<std::array<uint32_t, 3>> laeufe)
{
    // The current image of alt is written first, so bytes outside the runs keep the values alt
    // already had. Each run must lie within both images: {473, 461, 54} reads new bytes 461 to 514
    // and fills old bytes 473 to 526. Only what the image holds is carried over; lists need
    // copying separately.
    std::vector<uint8_t> a(image::LayoutVon<A>::Groesse), n(image::LayoutVon<N>::Groesse);
    A::ImageLayout().Schreiben(alt, a.data());
    N::ImageLayout().Schreiben(neu, n.data());
    for (const auto& l : laeufe) std::memcpy(a.data() + l[0], n.data() + l[1], l[2]);
    A::ImageLayout().Lesen(alt, a.data());
}

} // namespace

namespace bau06 {

using namespace kita;

std::unique_ptr<TRBauteilVersion13> RBauteil06(const TRBauteilVersion26& t)
{
    auto r = std::make_unique<TRBauteilVersion13>();
    // The last two runs change places: new bytes 526 to 533 land at old 465, ahead of the 54 bytes
    // from new 461. Old bytes 44 to 47, 374 to 381 and 461 to 464 are in no run and keep the fresh
    // record's values.
    Zurueck(t, *r, {{0, 0, 12}, {12, 12, 30}, {42, 42, 2}, {48, 48, 326}, {382, 382, 79}, {473, 461, 54}, {465, 526, 8}});
    for (const TTypNummer& e : t.PBauteilListe) r->PBauteilListe.Add(e);
    InitTextListe(r->Kommentare, t.Kommentare);
    for (const TEinfachBauteilVersion26* b : t.Bereiche) {
        auto* s = new TEinfachBauteilVersion13();
        // Up to byte 1371 the offsets agree. New bytes 1372 to 1421 have no place in the old
        // record, so what follows moves down by 50. The run order near the end is crossed: new
        // byte 1533 goes to 1481, before the two bytes from 1531.
        Zurueck(*b, *s,
                {{0, 0, 30}, {30, 30, 2}, {36, 36, 4}, {40, 40, 50}, {90, 90, 4}, {98, 98, 639}, {737, 737, 100},
                 {837, 837, 535}, {1372, 1422, 9}, {1381, 1431, 100}, {1482, 1531, 2}, {1481, 1533, 1},
                 {1484, 1536, 12}});
        // Outer surface and layers are assigned as members in addition to the runs. The source
        // section is const and keeps its own layers.
        s->Aussenoberflaeche = b->Aussenoberflaeche;
        s->Schichten = b->Schichten;
        r->Bereiche.AddNachGleichen(s);
    }
    return r;
}

std::unique_ptr<TPBauteilVersion13> PBauteil06(const TPBauteilVersion26& p)
{
    auto r = std::make_unique<TPBauteilVersion13>();
    // Offsets are equal on both sides; the runs only leave out bytes 43 to 46, 61 to 64 and 81 to
    // 84, which stay as the new record has them.
    Zurueck(p, *r,
            {{0, 0, 2}, {2, 2, 30}, {32, 32, 11}, {47, 47, 14}, {65, 65, 16}, {85, 85, 18}, {103, 103, 100},
             {203, 203, 200}});
    for (const TTypNummer& e : p.PlatzierungListe) r->PlatzierungListe.Add(e);
    // Each volume is duplicated because p still holds the original.
    for (const TDimVolumen* d : p.DimListe) r->DimListe.AddNachGleichen(new TDimVolumen(*d));
    return r;
}

std::unique_ptr<TProjektVersion13> VarianteEN6()
{
    auto en7 = bau07::VarianteEN7();
    auto v = std::make_unique<TProjektVersion13>();
    image::SetField(v->Name, en7->Name);
    v->Nummer = en7->Nummer;
    for (const TRBauteilVersion26* t : en7->RBauteile) {
        auto r = RBauteil06(*t);
        // Type and number have to be read before release(), which leaves r empty.
        v->TypNummern.Add(TTypNummer(r->Bauteilart, r->Nummer));
        v->RBauteile.AddNachGleichen(r.release());
    }
    for (const TPBauteilVersion26* p : en7->PBauteile) {
        auto r = PBauteil06(*p);
        // The link must point to the converted type in v, not to the one in en7, so it is looked
        // up again by number. This needs the loop over the types to have finished.
        r->RBauteil = v->RBauteile.FirstThat([&](const TRBauteilVersion13& t) { return t.Nummer == r->RBauteilNummer; });
        v->PBauteile.AddNachGleichen(r.release());
    }
    const auto uebernehmen = [](auto& a, auto& b) {
        for (auto* e : a) b.Add(e);
        // Empties the source list without deleting its elements. Otherwise both lists would hold
        // the same pointers when en7 is destroyed at the end of the function.
        a.Flush(NoDelete);
    };
    uebernehmen(en7->RFensterListe, v->RFensterListe);
    uebernehmen(en7->PFensterListe, v->PFensterListe);
    uebernehmen(en7->Textzeilen1, v->Textzeilen1);
    uebernehmen(en7->Textzeilen2, v->Textzeilen2);
    uebernehmen(en7->Fassaden, v->Fassaden);
    // Only window pairs are taken, since the component pairs were added during conversion and
    // would appear twice.
    for (const TTypNummer& t : en7->TypNummern)
        if (t.Typ == TTypNummer::Fenster) v->TypNummern.Add(t);

    std::vector<uint8_t> b(image::LayoutVon<TProjektVersion13>::Groesse);
    // Name and number must be set before this point, because the whole image is read back into v
    // after patching.
    TProjektVersion13::ImageLayout().Schreiben(*v, b.data());
    image::PutI16(b.data(), HeizcodeStelle, Heiztraeger06);
    image::PutF64(b.data(), HeizfaktorStelle, Heizfaktor);
    // Three consecutive doubles, at offsets 7886, 7894 and 7902.
    for (int i = 0; i < 3; ++i) image::PutF64(b.data(), AnteileStelle + 8 * i, Anteile[i]);
    image::PutI16(b.data(), WassercodeStelle, Wassertraeger06);
    image::PutI16(b.data(), LuftcodeStelle, Lufttraeger06);
    image::PutF64(b.data(), LuftfaktorStelle, Luftfaktor);
    b[SchalterStelle] = b[SchalterStelle + 1] = b[SchalterStelle + 2] = 1;
    TProjektVersion13::ImageLayout().Lesen(*v, b.data());
    return v;
}

// The variant passes from its unique_ptr to the list; the project is returned with exactly that
// one added.
std::unique_ptr<TGesamtProjektVersion13> KitaEN6()
{
    auto g = std::make_unique<TGesamtProjektVersion13>("");
    image::SetField(g->Beschreibung.Spalte1[2], Beschreibung);
    image::SetField(g->Beschreibung.Spalte2[0], Beschreibung2);
    image::SetField(g->Beschreibung.Freitext, Freitext);
    g->Varianten.Add(VarianteEN6().release());
    return g;
}

} // namespace bau06

namespace alt {

// Also the form needed for the sections of the EN_5.00 wall type, which use this record. Layer
// count, image, layers.
bool Schreiben(FILE* f, const TEinfachBauteilVersion13& r)
{
    if (!I16(f, static_cast<int>(r.Schichten.GetItemsInContainer())) || !r.ImageLayout().SchreibenDatei(r, f))
        return false;
    for (const TSchicht& s : r.Schichten)
        if (!s.Speichern(f)) return false;
    return true;
}

// The counts of sections, comment lines and placements must all precede the image. The placement
// pairs come last, each as type and number.
bool Schreiben(FILE* f, const TRBauteilVersion13& r)
{
    const int nZeilen = static_cast<int>(r.Kommentare.GetItemsInContainer());
    if (!I16(f, static_cast<int>(r.Bereiche.GetItemsInContainer())) || !I16(f, nZeilen) ||
        !I16(f, static_cast<int>(r.PBauteilListe.GetItemsInContainer())) || !r.ImageLayout().SchreibenDatei(r, f) ||
        !Elemente(f, r.Bereiche) || !WriteTextStringListToFile(f, nZeilen, r.Kommentare))
        return false;
    for (const TTypNummer& t : r.PBauteilListe)
        if (!I16(f, t.Typ) || !I16(f, t.Nummer)) return false;
    return true;
}

// Counts of volumes and placements first, then the image, then both lists in that order.
bool Schreiben(FILE* f, const TPBauteilVersion13& r)
{
    if (!I16(f, static_cast<int>(r.DimListe.GetItemsInContainer())) ||
        !I16(f, static_cast<int>(r.PlatzierungListe.GetItemsInContainer())) || !r.ImageLayout().SchreibenDatei(r, f) ||
        !Elemente(f, r.DimListe))
        return false;
    for (const TTypNummer& t : r.PlatzierungListe)
        if (!I16(f, t.Typ) || !I16(f, t.Nummer)) return false;
    return true;
}

bool Variante(FILE* f, const TProjektVersion13& v)
{
    // The array order is the file order of the counts and must stay in step with the writes below,
    // which also use indices 4 and 5.
    const unsigned n[12] = {v.RBauteile.GetItemsInContainer(),    v.PBauteile.GetItemsInContainer(),
                            v.RFensterListe.GetItemsInContainer(), v.PFensterListe.GetItemsInContainer(),
                            v.Textzeilen1.GetItemsInContainer(),  v.Textzeilen2.GetItemsInContainer(),
                            v.Fassaden.GetItemsInContainer(),     v.SWFenster2001.GetItemsInContainer(),
                            v.SWRaeume2001.GetItemsInContainer(), v.SWFenster2003.GetItemsInContainer(),
                            v.SWRaeume2003.GetItemsInContainer(), v.Gebaeudevolumen.GetItemsInContainer()};
    for (unsigned c : n)
        if (!I16(f, static_cast<int>(c))) return false;
    return TProjektVersion13::ImageLayout().SchreibenDatei(v, f) && Elemente(f, v.RBauteile) &&
           Elemente(f, v.PBauteile) && Elemente(f, v.RFensterListe) && Elemente(f, v.PFensterListe) &&
           WriteTextStringListToFile(f, static_cast<int>(n[4]), v.Textzeilen1) &&
           WriteTextStringListToFile(f, static_cast<int>(n[5]), v.Textzeilen2) && Elemente(f, v.Fassaden) &&
           Elemente(f, v.SWFenster2001) && Elemente(f, v.SWRaeume2001) && Elemente(f, v.SWFenster2003) &&
           Elemente(f, v.SWRaeume2003) && Elemente(f, v.Gebaeudevolumen);
}

bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion13& g)
{
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return false;
    bool ok = Kopf(f, "EN_6.00") && I16(f, static_cast<int>(g.Varianten.GetItemsInContainer())) &&
              TGesamtProjektVersion13::ImageLayout().SchreibenDatei(g, f);
    // A failed variant makes the rest be skipped, yet the file is still closed, and a failing
    // fclose also yields false.
    for (const auto* v : g.Varianten) ok = ok && Variante(f, *v);
    return std::fclose(f) == 0 && ok;
}

} // namespace alt
