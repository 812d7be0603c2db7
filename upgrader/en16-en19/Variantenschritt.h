#pragma once
// What the version steps between the variants of EN_15.00 to EN_19.00 share: the lists
// of the new variant replaced by copies of the old ones, placements linked anew, the
// climate-data object built from the new record's own fields, and the whole-project
// frame that makes one new variant per old one.

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/common/TVariantenlisten.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/common/VarianteLesen.h"

#include <cstdint>

namespace upgrade {

// Placements copied still point to the types of the other variant; they are linked anew
// from the placement lists of the copied types only, and those no list names have no type.
template <class V> void NeuVerknuepfen(V& v)
{
    for (auto* p : v.PBauteile) p->RBauteil = nullptr;
    PlatzierungenVerknuepfen(v);
}

// The constructor's lists of `neu` (with their default plant areas) give way to copies
// of every list of `alt`, both lists of text lines among them; `alt` is only read.
template <class N, class A> void ListenUebertragen(N& neu, const A& alt)
{
    VariantenlistenLeeren(neu);
    neu.ListenKopieren(alt);
    NeuVerknuepfen(neu);
    KlimadatenNeu(neu);
}

// The variants of the whole project, in list order, each into a new variant of the next
// layout; `danach` runs on each before it joins the new list.
template <class NV, class Z, class Q, class Konvertieren, class Danach>
void VariantenUebertragen(Z& neu, const Q& alt, Konvertieren konvertieren, Danach danach)
{
    for (const auto* v : alt.Varianten) {
        auto* n = new NV();
        konvertieren(n, v);
        danach(*n, *v);
        neu.Varianten.AddNachGleichen(n);
    }
}

// The energy-carrier settings of a variant: in the carrier run of EN_15.00 to EN_18.00,
// a member of its own in EN_19.00.
template <class V> auto& EnergietraegerVon(V& v)
{
    if constexpr (requires { v.Traegerlauf; }) return v.Traegerlauf.Energietraeger;
    else return v.Energietraeger;
}

// A variant step: the image by the table, the three int16 at 165 zero, the selection code
// at `auswahl` (new offset) mapped 4 -> 3, then `nachher` on the new image; the energy-
// carrier settings assigned and the lists carried.
template <class N, class A, class Nachher>
void VarianteUebertragen(N& neu, const A& alt, const LauftabelleVon<A, N>& laeufe, uint32_t auswahl, Nachher nachher)
{
    Uebertragen(alt, neu, laeufe, [&](uint8_t* bild, const uint8_t* altBild) {
        for (uint32_t o : {165u, 167u, 169u}) image::PutI16(bild, o, 0);
        if (image::GetI16(bild, auswahl) == 4) image::PutI16(bild, auswahl, 3);
        nachher(bild, altBild);
    });
    EnergietraegerVon(neu) = EnergietraegerVon(alt);
    ListenUebertragen(neu, alt);
}

// A whole-project step: the image by the table with the destination name as file name,
// `nachher` on the new image, the first energy-carrier settings assigned, then the variants.
template <class NV, class Z, class Q, class Nachher, class Konvertieren, class Danach>
void GesamtProjektUebertragen(Z& neu, const Q& alt, const LauftabelleVon<Q, Z>& laeufe, const char* zielname,
                              Nachher nachher, Konvertieren konvertieren, Danach danach)
{
    Uebertragen(alt, neu, laeufe, [&](uint8_t* bild, const uint8_t* altBild) {
        image::PutText(bild, 0, PfadBreite, zielname);
        nachher(bild, altBild);
    });
    neu.Energietraeger1 = alt.Energietraeger1;
    VariantenUebertragen<NV>(neu, alt, konvertieren, danach);
}

} // namespace upgrade
