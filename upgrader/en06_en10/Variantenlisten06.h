#pragma once
// TVariantenlistenBis14 and the presets that the variants of EN_9.00 and EN_10.00 share:
// the climate-data object and the eighteen lists of every variant layout up to EN_14.00
// (components and plant areas of EN_19.00, windows of EN_14.00), so that the lists of one
// such variant copy into another of those layouts element by element.

#include "core/ByteImage.h"
#include "normtables/Primaerenergiefaktor.h"
#include "upgrader/common/TVariantenlisten.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/en11-en15/TRFensterVersion21.h"
#include "upgrader/en11-en15/Verknuepfen.h"
#include "upgrader/en16-en19/TBereichV26.h"
#include "upgrader/en16-en19/TRBauteilVersion26.h"
#include "win/StringTable.h"

#include <cstring>
#include <vector>

using TVariantenlistenBis14 = TVariantenlisten<TRBauteilVersion26, TPBauteilVersion26, TRFensterVersion21,
                                               TPFensterVersion21, TBereichHAV26, TBereichTWWV26, TBereichLAV26>;

namespace upgrade {

// A plant area as the variant constructors add it: number 0, "Bereich 1", share 100 %
// (the first double of every transfer block, at 22 of the record).
template <class B> B* Standardbereich06()
{
    auto* b = new B();
    b->Nummer = 0;
    image::SetField(b->Transfer.Name, Text(IDS_BEREICH_1)); // "Bereich 1"
    std::vector<uint8_t> bild(image::LayoutVon<B>::Groesse);
    B::ImageLayout().Schreiben(*b, bild.data());
    image::PutF64(bild.data(), 22, 100.0);
    B::ImageLayout().Lesen(*b, bild.data());
    return b;
}

// The primary-energy factor and the CO2 equivalent of a carrier as the EN_9.00 and
// EN_10.00 constructors look them up (regulation edition code 1).
inline double Faktor06(int traeger) { return GetPrimaerenergiefaktor(traeger, 0, 1, 1.1); }
inline double CO2_06(int traeger) { return GetCO2Aequivalent(traeger, 311.0, nullptr); }

// What the default constructors of both variants do after the layout's defaults: the
// texts, the moisture-proof climate, the temperature set, the climate-data object (its 13
// temperatures copied into the variant) and the default plant areas, in the variant's own
// plant-area records. `zentral` and `keine` are the two 50-byte texts of strings 7620 and
// 7621.
template <class V> void Variante06Voreinstellen(V& v, char (&zentral)[50], char (&keine)[50])
{
    LoadString(Texte(), IDS_STANDARDPROJEKT, v.Name, sizeof v.Name); // "Standardprojekt"
    LoadString(Texte(), IDS_ZENTRAL, zentral, sizeof zentral);       // "zentral"
    LoadString(Texte(), IDS_KEINE, keine, sizeof keine);             // "keine"
    v.Klima.StandardDefinition();
    v.Temperaturen = TTemperatur();
    KlimadatenNeu(v);
    std::memcpy(v.Klimawerte, v.Klimadaten->Temperatur, sizeof v.Klimawerte);
    v.BereicheHA.Add(Standardbereich06<typename V::BereichHA>());
    v.BereicheTWW.Add(Standardbereich06<typename V::BereichTWW>());
    v.BereicheLA.Add(Standardbereich06<typename V::BereichLA>());
}

// The copy constructors' part after the image: the climate-data object from the copied
// inputs, copies of every element, the copied placements linked to the copied types.
template <class V> void Variante06Kopieren(V& v, const V& o)
{
    v.Klima = o.Klima;
    v.Temperaturen = o.Temperaturen;
    for (int16_t& w : v.Wert156) w = 0;
    KlimadatenNeu(v);
    v.ListenKopieren(o);
    PlatzierteVerknuepfen(v, true);
}

} // namespace upgrade
