/*
 * Turns the EN_9.00 fixture variant into an EN_7.00 one and writes it as a project file. The
 * elements change owner instead of being converted, and the plant values are written into the
 * project image at fixed offsets. The writers put out the counts, the image and then the lists in
 * the order of the counts.
 */
#include "AltDateien07.h"

#include "core/ByteImage.h"

#include <vector>

namespace bau07 {

using namespace kita;

std::unique_ptr<TProjektVersion14> VarianteEN7()
{
    // en9 serves only as the source: its element lists are empty once they have been taken over,
    // and it is destroyed on return.
    auto en9 = bau10::VarianteEN9();
    auto v = std::make_unique<TProjektVersion14>();
    image::SetField(v->Name, en9->Name);
    v->Nummer = en9->Nummer;
    const auto uebernehmen = [](auto& a, auto& b) {
        for (auto* e : a) b.Add(e);
        // Lets go of the pointers without deleting the elements, which now belong to v. Leaving
        // this out would keep them in both lists.
        a.Flush(NoDelete);
    };
    // The very same objects move over, so pointers between them, such as from a wall to its type,
    // remain valid.
    uebernehmen(en9->RBauteile, v->RBauteile);
    uebernehmen(en9->PBauteile, v->PBauteile);
    uebernehmen(en9->RFensterListe, v->RFensterListe);
    uebernehmen(en9->PFensterListe, v->PFensterListe);
    uebernehmen(en9->Textzeilen1, v->Textzeilen1);
    uebernehmen(en9->Textzeilen2, v->Textzeilen2);
    uebernehmen(en9->Fassaden, v->Fassaden);
    for (const TTypNummer& t : en9->TypNummern) v->TypNummern.Add(t);

    // The plant data lie in the image.
    std::vector<uint8_t> b(image::LayoutVon<TProjektVersion14>::Groesse);
    // Starts from the current image so that name, number and all unpatched bytes survive the
    // reading back below.
    TProjektVersion14::ImageLayout().Schreiben(*v, b.data());
    image::PutI16(b.data(), HeizcodeStelle, Heiztraeger);
    image::PutF64(b.data(), HeizfaktorStelle, Heizfaktor);
    // The shares are doubles, hence the step of 8 bytes from one to the next.
    for (int i = 0; i < 3; ++i) image::PutF64(b.data(), AnteileStelle + 8 * i, Anteile[i]);
    image::PutI16(b.data(), WassercodeStelle, Wassertraeger);
    image::PutI16(b.data(), LuftcodeStelle, Lufttraeger);
    image::PutF64(b.data(), LuftfaktorStelle, Luftfaktor);
    b[1900] = b[1901] = b[1902] = 1; // all three plants switched on
    TProjektVersion14::ImageLayout().Lesen(*v, b.data());
    return v;
}

// Fills single entries of the description and adds the one variant, whose ownership goes to the
// list.
std::unique_ptr<TGesamtProjektVersion14> KitaEN7()
{
    auto g = std::make_unique<TGesamtProjektVersion14>("");
    image::SetField(g->Beschreibung.Spalte1[2], Beschreibung);
    image::SetField(g->Beschreibung.Spalte2[0], Beschreibung2);
    image::SetField(g->Beschreibung.Freitext, Freitext);
    g->Varianten.Add(VarianteEN7().release());
    return g;
}

} // namespace bau07

namespace alt {

bool Variante07(FILE* f, const TProjektVersion14& v)
{
    // Thirteen counts, one more than for EN_6.00: Luftvolumen is added at the end, so the first
    // twelve keep their positions. A new list needs its count and its write at matching places.
    const unsigned n[13] = {v.RBauteile.GetItemsInContainer(),    v.PBauteile.GetItemsInContainer(),
                            v.RFensterListe.GetItemsInContainer(), v.PFensterListe.GetItemsInContainer(),
                            v.Textzeilen1.GetItemsInContainer(),  v.Textzeilen2.GetItemsInContainer(),
                            v.Fassaden.GetItemsInContainer(),     v.SWFenster2001.GetItemsInContainer(),
                            v.SWRaeume2001.GetItemsInContainer(), v.SWFenster2003.GetItemsInContainer(),
                            v.SWRaeume2003.GetItemsInContainer(), v.Gebaeudevolumen.GetItemsInContainer(),
                            v.Luftvolumen.GetItemsInContainer()};
    for (unsigned c : n)
        if (!I16(f, static_cast<int>(c))) return false;
    return TProjektVersion14::ImageLayout().SchreibenDatei(v, f) && Elemente(f, v.RBauteile) &&
           Elemente(f, v.PBauteile) && Elemente(f, v.RFensterListe) && Elemente(f, v.PFensterListe) &&
           WriteTextStringListToFile(f, static_cast<int>(n[4]), v.Textzeilen1) &&
           WriteTextStringListToFile(f, static_cast<int>(n[5]), v.Textzeilen2) && Elemente(f, v.Fassaden) &&
           Elemente(f, v.SWFenster2001) && Elemente(f, v.SWRaeume2001) && Elemente(f, v.SWFenster2003) &&
           Elemente(f, v.SWRaeume2003) && Elemente(f, v.Gebaeudevolumen) && Elemente(f, v.Luftvolumen);
}

bool Projektdatei(const std::string& pfad, const TGesamtProjektVersion14& g)
{
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return false;
    bool ok = Kopf(f, "EN_7.00") && I16(f, static_cast<int>(g.Varianten.GetItemsInContainer())) &&
              TGesamtProjektVersion14::ImageLayout().SchreibenDatei(g, f);
    // Variants follow in list order. Once ok is false the others are skipped, but the loop ends
    // normally so that the file gets closed.
    for (const auto* v : g.Varianten) ok = ok && Variante07(f, *v);
    // Closing comes first in the expression, so it happens even after a failed write, and its own
    // failure is reported as well.
    return std::fclose(f) == 0 && ok;
}

} // namespace alt
