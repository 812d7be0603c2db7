#pragma once
// upgrade::VarianteLesen: reading one variant of a project file, the same for every
// variant layout from EN_8.00 on: 16 list counts, the variant image, then the elements
// list by list. A layout without plant areas (V::OhneBereiche, EN_7.00) has 13 counts:
// those of the three plant-area lists are missing and its lists stay empty. A layout with
// one take-off list (V::EineDimListe as well, EN_4.00 to EN_6.00) has 12: the second stays empty.
// One without the four summer-protection lists as well (V::OhneSommerschutz, EN_3.00) has 8. The layouts differ in the image, the element classes of components,
// windows and plant areas, and in whether the climate inputs carry a table of rows.
//
// V provides ImageLayout(), the element types RBauteil, PBauteil, RFenster, PFenster,
// BereichHA, BereichTWW and BereichLA, the lists and the climate-data object under the
// names of the current variant (RBauteile, ..., Klimadaten), the climate inputs Klimaregion,
// Wetterstation, Klimawerte[13] and `const double (*KlimatabelleZeilen() const)[13]`
// (nullptr for layouts without a table).

#include "core/ImageLayout.h"
#include "model/TDimVolumen.h"
#include "model/TFassade.h"
#include "model/TSWFenster.h"
#include "model/TSWRaum.h"
#include "records/TTextString.h"
#include "model/TTypNummer.h"
#include "normtables/TMeteorologischeDaten.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Upgrade.h"

#include <array>
#include <cstdio>
#include <memory>

namespace upgrade {

namespace detail {

// Reads n elements made by `neu` and read by `lesen` (true: read in full) into the list,
// running `danach` on each one added. False when the count exceeds what the file can
// still hold or an element is cut off (it is dropped; nothing after it is read).
template <class T, class Neu, class Lesen, class Danach>
bool Elemente(FILE* f, int n, TISListImp<T>& liste, const char* teil, TLesestelle* stelle, Neu neu, Lesen lesen,
              Danach danach)
{
    if (!AnzahlPasst(f, n, static_cast<long>(image::LayoutVon<T>::Groesse))) {
        if (stelle) stelle->Setzen(stelle->Variante, teil, -1, std::ftell(f));
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const long position = std::ftell(f);
        T* e = neu();
        if (!lesen(*e)) {
            delete e;
            if (stelle) stelle->Setzen(stelle->Variante, teil, i, position);
            return false;
        }
        liste.AddNachGleichen(e);
        danach(*e);
    }
    return true;
}

template <class T, class Neu, class Lesen>
bool Elemente(FILE* f, int n, TISListImp<T>& liste, const char* teil, TLesestelle* stelle, Neu neu, Lesen lesen)
{
    return Elemente(f, n, liste, teil, stelle, neu, lesen, [](T&) {});
}

// The first element of the list whose Nummer equals n, or none.
template <class L> auto MitNummer(const L& liste, int16_t n) { return liste.FirstThat([n](const auto& e) { return e.Nummer == n; }); }

} // namespace detail

// The variant's 19 references as they stand before a read: the lists emptied (record
// lists deleting their elements) in the order of the original reader.
template <class V> void VariantenlistenLeeren(V& v)
{
    v.TypNummern.Flush();
    v.RBauteile.Flush(Delete);
    v.PBauteile.Flush(Delete);
    v.Textzeilen1.Flush(Delete);
    v.Textzeilen2.Flush(Delete);
    v.Fassaden.Flush(Delete);
    v.SWFenster2001.Flush(Delete);
    v.SWFenster2003.Flush(Delete);
    v.SWRaeume2001.Flush(Delete);
    v.SWRaeume2003.Flush(Delete);
    v.BereicheHA.Flush(Delete);
    v.BereicheTWW.Flush(Delete);
    v.BereicheLA.Flush(Delete);
    v.PFensterListe.Flush(Delete);
    v.RFensterListe.Flush(Delete);
    v.Gebaeudevolumen.Flush(Delete);
    v.Luftvolumen.Flush(Delete);
    v.BaustoffSummen.Flush();
}

// The climate-data object from the variant's climate inputs.
template <class V> void KlimadatenNeu(V& v)
{
    v.Klimadaten = std::make_unique<TMeteorologischeDaten>(v.Klimaregion, v.Wetterstation, v.Klimawerte,
                                                           v.KlimatabelleZeilen());
}

// True when the variant was read in full. Otherwise the variant holds the elements read
// before the damage and `stelle` says where it lies; the caller must not carry it on.
template <class V> [[nodiscard]] bool VarianteLesen(V& v, FILE* f, TLesestelle* stelle)
{
    using RB = typename V::RBauteil;
    using PB = typename V::PBauteil;
    using RF = typename V::RFenster;
    using PF = typename V::PFenster;
    using HA = typename V::BereichHA;
    using TWW = typename V::BereichTWW;
    using LA = typename V::BereichLA;

    VariantenlistenLeeren(v);
    long position = std::ftell(f);
    const auto fehler = [&](const char* teil) {
        if (stelle) stelle->Setzen(stelle->Variante, teil, -1, position);
        return false;
    };
    constexpr bool ohneBereiche = requires { V::OhneBereiche; };
    constexpr bool eineDimListe = requires { V::EineDimListe; };
    constexpr bool ohneSommer = requires { V::OhneSommerschutz; };
    static_assert(!eineDimListe || ohneBereiche);
    static_assert(!ohneSommer || eineDimListe);
    constexpr int anzahlen = ohneSommer ? 8 : eineDimListe ? 12 : ohneBereiche ? 13 : 16;
    uint8_t zahlen[2 * anzahlen];
    if (!LeseBlock(f, zahlen, sizeof zahlen)) return fehler("Anzahlen");
    std::array<int, 16> c{};
    for (int i = 0; i < anzahlen; ++i) {
        // Without the summer-protection lists the take-off entries follow the facades.
        const int liste = ohneSommer && i == 7 ? 14 : ohneBereiche && i >= 11 ? i + 3 : i;
        c[static_cast<size_t>(liste)] = image::GetI16(zahlen, 2 * i);
    }
    position = std::ftell(f);
    if (V::ImageLayout().LesenDatei(v, f) != image::Lesestatus::Gelesen) return fehler("Bild");
    if constexpr (requires { v.Klimaregion; }) KlimadatenNeu(v);

    const auto ok = [](image::Lesestatus e) { return e == image::Lesestatus::Gelesen; };
    const auto zeilen = [&](int n, TTextListe& liste, const char* teil) {
        position = std::ftell(f);
        return TextzeilenLesen(f, n, liste) || fehler(teil);
    };
    return detail::Elemente(
               f, c[0], v.RBauteile, "RBauteile", stelle, [] { return new RB(); },
               [&](RB& t) { return ok(t.Oeffnen(f)); },
               [&](RB& t) { v.TypNummern.Add(TTypNummer(t.Bauteilart, t.Nummer)); }) &&
           detail::Elemente(
               f, c[1], v.PBauteile, "PBauteile", stelle, [] { return new PB(); },
               [&](PB& p) {
                   if (!ok(p.Oeffnen(f))) return false;
                   // Linked before it is added: the list orders placements by their type's kind.
                   p.RBauteil = detail::MitNummer(v.RBauteile, p.RBauteilNummer);
                   return true;
               }) &&
           detail::Elemente(
               f, c[2], v.RFensterListe, "RFenster", stelle, [] { return new RF(); },
               [&](RF& t) { return ok(t.Oeffnen(f)); },
               [&](RF& t) { v.TypNummern.Add(TTypNummer(TTypNummer::Fenster, t.Nummer)); }) &&
           detail::Elemente(
               f, c[3], v.PFensterListe, "PFenster", stelle, [] { return new PF(); },
               [&](PF& p) {
                   if (!ok(p.Oeffnen(f))) return false;
                   p.Name[sizeof p.Name - 1] = '\0'; // the byte at 41
                   p.RFenster = detail::MitNummer(v.RFensterListe, p.RFensterNummer);
                   return true;
               }) &&
           zeilen(c[4], v.Textzeilen1, "Textzeilen1") && zeilen(c[5], v.Textzeilen2, "Textzeilen2") &&
           detail::Elemente(
               f, c[6], v.Fassaden, "Fassaden", stelle, [] { return new TFassade(); },
               [&](TFassade& e) { return ok(e.Oeffnen(f)); }) &&
           detail::Elemente(
               f, c[7], v.SWFenster2001, "SWFenster2001", stelle, [] { return new TSWFenster(); },
               [&](TSWFenster& e) { return ok(e.Oeffnen(f)); }) &&
           detail::Elemente(
               f, c[8], v.SWRaeume2001, "SWRaeume2001", stelle, [] { return new TSWRaum(false); },
               [&](TSWRaum& e) { return ok(e.Oeffnen(f)); }) &&
           detail::Elemente(
               f, c[9], v.SWFenster2003, "SWFenster2003", stelle, [] { return new TSWFenster(); },
               [&](TSWFenster& e) { return ok(e.Oeffnen(f)); }) &&
           detail::Elemente(
               f, c[10], v.SWRaeume2003, "SWRaeume2003", stelle, [] { return new TSWRaum(true); },
               [&](TSWRaum& e) { return ok(e.Oeffnen(f)); }) &&
           detail::Elemente(
               f, c[11], v.BereicheHA, "BereicheHA", stelle, [] { return new HA(); },
               [&](HA& e) { return ok(e.Oeffnen(f)); }) &&
           detail::Elemente(
               f, c[12], v.BereicheTWW, "BereicheTWW", stelle, [] { return new TWW(); },
               [&](TWW& e) { return ok(e.Oeffnen(f)); }) &&
           detail::Elemente(
               f, c[13], v.BereicheLA, "BereicheLA", stelle, [] { return new LA(); },
               [&](LA& e) { return ok(e.Oeffnen(f)); }) &&
           detail::Elemente(
               f, c[14], v.Gebaeudevolumen, "Gebaeudevolumen", stelle, [] { return new TDimVolumen(); },
               [&](TDimVolumen& e) { return ok(e.Oeffnen(f)); }) &&
           detail::Elemente(
               f, c[15], v.Luftvolumen, "Luftvolumen", stelle, [] { return new TDimVolumen(); },
               [&](TDimVolumen& e) { return ok(e.Oeffnen(f)); });
}

} // namespace upgrade
