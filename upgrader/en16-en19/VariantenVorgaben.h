#pragma once
// What the variant constructors of EN_15.00 to EN_19.00 share: the default plant area
// of each plant-area list and the presets of the fields that every layout of this range
// names alike (name, the two texts of strings 7620 and 7621, the moisture-proof climate,
// temperatures, energy-carrier settings, five primary-energy factors with their CO2
// equivalents and the climate-data object).

#include "core/ByteImage.h"
#include "model/TEnergietraeger.h"
#include "normtables/Primaerenergiefaktor.h"
#include "records/TTemperatur.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"
#include "win/StringTable.h"

#include <cstring>
#include <vector>

namespace upgrade {

// A plant area as the variant constructors add it: number 0, "Bereich 1", share 100 %.
template <class B> B* StandardBereich()
{
    auto* b = new B();
    b->Nummer = 0;
    image::SetField(b->Transfer.Name, upgrade::Text(upgrade::IDS_BEREICH_1)); // "Bereich 1"
    // The share of the area, the first double of every transfer block [%].
    std::vector<uint8_t> bild(image::LayoutVon<B>::Groesse);
    B::ImageLayout().Schreiben(*b, bild.data());
    image::PutF64(bild.data(), 22, 100.0);
    B::ImageLayout().Lesen(*b, bild.data());
    return b;
}

template <class V> void StandardBereicheAnlegen(V& v)
{
    v.BereicheHA.Add(StandardBereich<typename V::BereichHA>());
    v.BereicheTWW.Add(StandardBereich<typename V::BereichTWW>());
    v.BereicheLA.Add(StandardBereich<typename V::BereichLA>());
}

// The layout's own defaults, then the presets named above; the factors are looked up
// with the edition code the record holds (the layout's default, 0).
template <class V> void VarianteVoreinstellen(V& v)
{
    V::ImageLayout().Vorgaben(v);
    v.Traegerlauf.Energietraeger = TEnergietraeger();
    v.Klima.StandardDefinition();
    v.Temperaturen = TTemperatur();
    LoadString(upgrade::Texte(), upgrade::IDS_STANDARDPROJEKT, v.Name, sizeof v.Name);               // "Standardprojekt"
    auto& kopf = v.Anlagenkopf;
    LoadString(upgrade::Texte(), upgrade::IDS_ZENTRAL, kopf.TextZentral, sizeof kopf.TextZentral); // "zentral"
    LoadString(upgrade::Texte(), upgrade::IDS_KEINE, kopf.TextKeine, sizeof kopf.TextKeine);     // "keine"
    auto& b = v.Anlagenbeschreibung;
    auto& t = v.Anlagentexte;
    auto& l = v.Traegerlauf;
    double* faktor[5] = {&kopf.Faktor1, &b.Faktor2, &t.Faktor3, &l.Faktor4, &l.Faktor5};
    double* co2[5] = {&kopf.CO2_1, &b.CO2_2, &t.CO2_3, &l.CO2_4, &l.CO2_5};
    const int traeger[5] = {0, 0, 18, 0, 18};
    for (int i = 0; i < 5; ++i) {
        *faktor[i] = GetPrimaerenergiefaktor(traeger[i], 0, v.Ausgabe, 1.1);
        *co2[i] = GetCO2Aequivalent(traeger[i], 311.0, nullptr);
    }
    KlimadatenNeu(v);
    std::memcpy(v.Klimawerte, v.Klimadaten->Temperatur, sizeof v.Klimawerte);
    StandardBereicheAnlegen(v);
}

} // namespace upgrade
