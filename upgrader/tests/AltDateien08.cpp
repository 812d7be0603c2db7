/*
 * Builds an EN_8.00 project by taking the EN_9.00 fixture variant apart: its elements move over
 * unchanged, while the plant areas are made anew in their own record types. VarianteEN8 makes the
 * variant, and KitaEN8 puts it into a project with the description texts. Ownership moves along at
 * each step, from the EN_9.00 lists to the new variant and from there to the project.
 */
#include "AltDateien08.h"

#include "core/ByteImage.h"

namespace bau08 {

using namespace kita;

std::unique_ptr<TProjektVersion15> VarianteEN8()
{
    // The elements of the EN_9.00 fixture; the plant areas are EN_8.00's own.
    auto en9 = bau10::VarianteEN9();
    auto v = std::make_unique<TProjektVersion15>();
    upgrade::VariantenlistenLeeren(*v);
    image::SetField(v->Name, en9->Name);
    v->Nummer = en9->Nummer;
    // Flush(NoDelete) empties the source list without deleting the elements; otherwise en9 would
    // delete them on return while v still points to them.
    const auto uebernehmen = [](auto& a, auto& b) {
        for (auto* e : a) b.Add(e);
        a.Flush(NoDelete);
    };
    uebernehmen(en9->RBauteile, v->RBauteile);
    uebernehmen(en9->PBauteile, v->PBauteile);
    uebernehmen(en9->RFensterListe, v->RFensterListe);
    uebernehmen(en9->PFensterListe, v->PFensterListe);
    uebernehmen(en9->Textzeilen1, v->Textzeilen1);
    uebernehmen(en9->Textzeilen2, v->Textzeilen2);
    uebernehmen(en9->Fassaden, v->Fassaden);
    // These are values, not pointers, so copying is enough and en9 can keep its own.
    for (const TTypNummer& t : en9->TypNummern) v->TypNummern.Add(t);

    auto* ha = new TBereichHAV15();
    ha->Nummer = 0;
    image::SetField(ha->Transfer.Name, Heizung);
    ha->Transfer.Energietraeger1 = Heiztraeger;
    ha->Transfer.f_p1 = Heizfaktor;
    ha->Transfer.Energietraeger2 = Zweittraeger;
    for (int i = 0; i < 3; ++i) ha->Transfer.Anteile[i] = Anteile[i];
    v->BereicheHA.Add(ha);
    auto* tww = new TBereichTWWV15();
    tww->Nummer = 0;
    image::SetField(tww->Transfer.Name, Warmwasser);
    tww->Transfer.Energietraeger1 = Wassertraeger;
    v->BereicheTWW.Add(tww);
    auto* la = new TBereichLAV15();
    la->Nummer = 0;
    image::SetField(la->Transfer.Name, Lueftung);
    la->Transfer.Energietraeger1 = Lufttraeger;
    la->Transfer.f_p1 = Luftfaktor;
    v->BereicheLA.Add(la);
    return v;
}

std::unique_ptr<TGesamtProjektVersion15> KitaEN8()
{
    auto g = std::make_unique<TGesamtProjektVersion15>("");
    image::SetField(g->Beschreibung.Spalte1[2], Beschreibung);
    image::SetField(g->Beschreibung.Spalte2[0], Beschreibung2);
    image::SetField(g->Beschreibung.Freitext, Freitext);
    g->Varianten.Add(VarianteEN8().release());
    return g;
}

} // namespace bau08
