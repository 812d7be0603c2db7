/*
 * Maps the whole-project records of EN_11.00 to EN_15.00 to fixed byte offsets and gives new
 * records their presets. A constructor writes the presets into a blank image by offset, reads the
 * image into the fields through the same layout that describes the file, and then replaces the
 * nested records and sets the file names. Presets common to several versions are written once at
 * EN_14.00 offsets and moved for EN_15.00, so a changed offset must agree with the layouts and
 * with the offset mapping.
 */
#include "upgrader/en11-en15/TGesamtProjektVersion21.h"

#include "core/Bildraum.h"
#include "core/ByteImage.h"
#include "core/LayoutRegister.h"
#include "upgrader/common/Bildvorgaben.h"
#include "upgrader/en11-en15/TGesamtProjektVersion18.h"

#include <cstring>
#include <initializer_list>
#include <vector>

const image::LayoutVon<TBeschreibungVersion22>& TBeschreibungVersion22::ImageLayout()
{
    using R = TBeschreibungVersion22;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Spalte1>(0, ""),        image::F<&R::Freitext>(1250, ""), image::F<&R::Jahr>(3298, 2000),
        image::F<&R::Einstellung1>(3300, 1), image::F<&R::Einstellung2>(3302, 1), image::F<&R::Spalte2>(3304, ""),
        image::F<&R::Spalte3>(4554, ""),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

TBeschreibungVersion22::TBeschreibungVersion22() { ImageLayout().Vorgaben(*this); }

// The EN_11.00 to EN_14.00 layouts share their first 11840 bytes.
namespace {
// N is the full image size and must match R, because the gap for the last two members is placed at
// N - 8. For EN_11.00 that is 11840 + 32734 + 8 = 44582, with the gap at 44574, just where
// Wert11840 ends.
template <class R, size_t N> const image::LayoutVon<R>& ElfBisDreizehn()
{
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),           image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520),      image::F<&R::Wert6324>(6324),
        image::F<&R::AktVarianteMerken>(6325), image::F<&R::AktVarianteIndex>(6326),
        image::F<&R::Wert6330>(6330),         image::S<&R::Energietraeger1>(10960),
        image::S<&R::Energietraeger2>(11400),
        image::F<&R::Wert11840>(11840),
        image::Luecke<R>(N - 8, 8), // variant list and current variant
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}
} // namespace

template <int V, size_t Rest>
const image::Layout<TGesamtProjektBis13<V, Rest>, 11840 + Rest + 8>& TGesamtProjektBis13<V, Rest>::ImageLayout()
{
    return ElfBisDreizehn<TGesamtProjektBis13, 11840 + Rest + 8>();
}
const image::LayoutVon<TGesamtProjektVersion21>& TGesamtProjektVersion21::ImageLayout()
{
    return ElfBisDreizehn<TGesamtProjektVersion21, 51568>();
}

const image::LayoutVon<TGesamtProjektVersion22>& TGesamtProjektVersion22::ImageLayout()
{
    using R = TGesamtProjektVersion22;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Text0>(0, ""),
        image::F<&R::Dateiname>(100),         image::F<&R::BeschreibungsDateiname>(360),
        image::S<&R::Beschreibung>(620),      image::F<&R::Wert6424>(6424),
        image::F<&R::AktVarianteMerken>(6425), image::F<&R::AktVarianteIndex>(6426),
        image::F<&R::Wert6430>(6430),         image::S<&R::Energietraeger1>(11060),
        image::S<&R::Energietraeger2>(11500),
        image::F<&R::Wert11940>(11940),
        image::Luecke<R>(51700, 8), // variant list and current variant
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Runs during static initialisation. The chain stops at the first Registrieren that returns false,
// leaving the layouts after it unregistered. The three aliases of one template are given their
// names as text, since an alias is no type of its own.
[[maybe_unused]] static const bool layoutsEingetragen =
    image::Registrieren<TBeschreibungVersion22>() && image::Registrieren<TGesamtProjektVersion18>("TGesamtProjektVersion18") &&
    image::Registrieren<TGesamtProjektVersion19>("TGesamtProjektVersion19") &&
    image::Registrieren<TGesamtProjektVersion20>("TGesamtProjektVersion20") &&
    image::Registrieren<TGesamtProjektVersion21>() && image::Registrieren<TGesamtProjektVersion22>();

namespace {

using upgrade::Byte;
using upgrade::D;
using upgrade::I16;

void Wiederholt(uint8_t* bild, uint32_t offset, int anzahl, double wert, upgrade::VorgabeArt art)
{
    // The step between values is 8 bytes for Double, 2 for Int16 and 1 for every other kind, so a
    // wider kind would overlap itself. Eight int16 from 35242 land on 35242, 35244 and so on up to
    // 35256.
    const uint32_t breite = art == upgrade::VorgabeArt::Double ? 8 : art == upgrade::VorgabeArt::Int16 ? 2 : 1;
    for (int i = 0; i < anzahl; ++i) {
        const upgrade::Vorgabe v{offset + breite * static_cast<uint32_t>(i), art, wert};
        upgrade::VorgabenSchreiben(bild, {&v, 1});
    }
}
void Doubles(uint8_t* b, uint32_t o, int n, double w) { Wiederholt(b, o, n, w, upgrade::VorgabeArt::Double); }
void Int16s(uint8_t* b, uint32_t o, int n, int w) { Wiederholt(b, o, n, w, upgrade::VorgabeArt::Int16); }
void Bytes(uint8_t* b, uint32_t o, int n, int w) { Wiederholt(b, o, n, w, upgrade::VorgabeArt::Byte); }

// The presets of the first 35274 bytes, which all four layouts of EN_11.00 to EN_14.00 share.
void GemeinsameVorgaben(uint8_t* b)
{
    static constexpr upgrade::Vorgabe v[] = {
        Byte(6324, 1), Byte(6330, 1), I16(10429, 0), I16(10431, -1), I16(10433, -1), I16(10435, 0), I16(10437, -1),
        I16(10439, -1), I16(11890, 2), I16(11892, 2), D(11921, 1.0), D(11929, 1.0),
    };
    upgrade::VorgabenSchreiben(b, v);
    // Six texts of 50 bytes fill 10441 to 10740, so the doubles written next start exactly behind
    // them.
    for (int i = 0; i < 6; ++i) image::PutText(b, 10441 + 50 * i, 50, "--");
    upgrade::DoublesSchreiben(b, 10741, {0.81, 0, 0, 0.81, 0, 0, 100.0, 0, 0, 100.0, 0, 0});
    image::PutText(b, 10948, 12, "999999");
    Bytes(b, 11842, 1, 1);
    Bytes(b, 11844, 16, 1);
    // Clears one of the sixteen bytes just set to 1, so it has to follow that call.
    Bytes(b, 11847, 1, 0);
    image::PutText(b, 11870, 10, "1");
    image::PutText(b, 11880, 10, "1");
    Int16s(b, 35242, 8, -1);
}

// A ten-row table: six int16[10] (999, 1, 1, 999, 1, 1), an int32, then the double[10]
// given (one value each).
void Zehnertabelle(uint8_t* b, uint32_t o, std::initializer_list<double> doubles)
{
    const int werte[6] = {999, 1, 1, 999, 1, 1};
    for (int a = 0; a < 6; ++a) Int16s(b, o + 20 * a, 10, werte[a]);
    // The six int16 columns take 6 * 20 = 120 bytes and the int32 behind them is left as it is, so
    // the doubles start at 124. Each further value fills a column 80 bytes on.
    uint32_t d = o + 124;
    for (double w : doubles) {
        Doubles(b, d, 10, w);
        d += 80;
    }
}

// The building-use group: int16 1, the text, 130.0 and 35.0, three int16 -1.
void Gebaeudenutzung(uint8_t* b, uint32_t o)
{
    Int16s(b, o, 1, 1);
    // The escapes keep each special character at one byte whatever the encoding of the source. A
    // hex digit right after an escape would be read as part of it; here u and N follow.
    image::PutText(b, o + 2, 128, "Verwaltungsgeb\xe4ude bis 3.500 m\xb2NGF");
    upgrade::DoublesSchreiben(b, o + 130, {130.0, 35.0});
    Int16s(b, o + 146, 3, -1);
}

// The presets behind 35274 of EN_11.00 to EN_13.00 (version 11, 12 or 13), each where its
// layout has it.
void VorgabenBis13(uint8_t* b, int version)
{
    for (uint32_t o : {41044u, 41089u, 41129u}) Doubles(b, o, 5, 0.05);
    image::PutI32(b, 41425, 1);
    // EN_11.00 matches neither branch and gets only the presets above. The test also keeps the
    // writes inside the image: the last table of EN_13.00 ends at 47414, past the 46657 bytes of
    // EN_12.00.
    if (version == 12) {
        Bytes(b, 44561, 4, 1);
        Int16s(b, 44565, 6, 1);
        Bytes(b, 44577, 1, 1);
        Int16s(b, 45602, 2, 1);
        Int16s(b, 45896, 8, -1);
        Doubles(b, 45920, 4, 18.0);
        Zehnertabelle(b, 45952, {1.0, 1.0});
    } else if (version == 13) {
        Bytes(b, 44563, 6, 1);
        Int16s(b, 44569, 6, 1);
        Bytes(b, 44581, 1, 1);
        Int16s(b, 45606, 2, 1);
        Gebaeudenutzung(b, 45995);
        Doubles(b, 46454, 1, 1.0);
        Int16s(b, 46470, 8, -1);
        Doubles(b, 46494, 4, 18.0);
        Zehnertabelle(b, 46526, {1.0, 1.0});
        Zehnertabelle(b, 47210, {1.0});
    }
}

// The presets behind 35274 of EN_14.00; `verschoben` maps an EN_14.00 offset to the layout's.
template <class Verschoben> void VorgabenAb14(uint8_t* b, Verschoben verschoben)
{
    // Only the start of a block is mapped and the rest is written straight on from there, so a
    // block must not cross an offset at which the shift of `verschoben` changes.
    for (uint32_t o : {40693u, 40747u, 40795u}) Doubles(b, verschoben(o), 6, 0.05);
    image::PutI32(b, verschoben(41094), 1);
    Bytes(b, verschoben(44232), 6, 1);
    Int16s(b, verschoben(44238), 6, 1);
    Bytes(b, verschoben(44250), 1, 1);
    Gebaeudenutzung(b, verschoben(45665));
    Doubles(b, verschoben(46124), 1, 1.0);
    Int16s(b, verschoben(46140), 8, -1);
    Doubles(b, verschoben(46164), 4, 18.0);
    Zehnertabelle(b, verschoben(46196), {1.0, 1.0});
    Zehnertabelle(b, verschoben(46880), {1.0});
}

// EN_14.00 offsets into EN_15.00 offsets, for the fields that both layouts have.
uint32_t InEN15(uint32_t o)
{
    // The shift grows in steps because EN_15.00 has added fields between the ranges. The plant
    // presets at 44232 move by 98 to 44330, the building-use group at 45665 by 123 to 45788.
    if (o < 11840) return o + 100;
    if (o < 44891) return o + 98;
    if (o < 47280) return o + 123;
    return o + 140;
}

template <class G, class Vorgaben> void Voreinstellen(G& g, const char* ordner, Vorgaben vorgaben)
{
    image::TBildraum bild(image::LayoutVon<G>::Groesse, true);
    vorgaben(bild.data());
    G::ImageLayout().Lesen(g, bild.data());
    // Reading the image has also filled the nested records, for which it holds no presets, so they
    // are replaced by default-built ones afterwards. The file names come last for the same reason:
    // an earlier value would be overwritten by the read.
    g.Beschreibung = TBeschreibungVersion22();
    g.Energietraeger1 = TEnergietraeger();
    g.Energietraeger2 = TEnergietraeger();
    upgrade::DateinamenVoreinstellen(g, ordner);
}

template <class G> void VoreinstellenBis13(G& g, const char* ordner)
{
    Voreinstellen(g, ordner, [](uint8_t* b) {
        GemeinsameVorgaben(b);
        VorgabenBis13(b, G::Version);
    });
}

} // namespace

template <int V, size_t Rest> TGesamtProjektBis13<V, Rest>::TGesamtProjektBis13(const char* ordner)
{
    VoreinstellenBis13(*this, ordner);
}

TGesamtProjektVersion21::TGesamtProjektVersion21(const char* ordner)
{
    Voreinstellen(*this, ordner, [](uint8_t* b) {
        GemeinsameVorgaben(b);
        VorgabenAb14(b, [](uint32_t o) { return o; });
    });
}

TGesamtProjektVersion22::TGesamtProjektVersion22(const char* ordner)
{
    Voreinstellen(*this, ordner, [](uint8_t* b) {
        // The shared presets at their EN_15.00 offsets.
        image::TBildraum en14(image::LayoutVon<TGesamtProjektVersion21>::Groesse, true);
        // Written into a separate EN_14.00 image first, because these offsets are not shifted
        // evenly in EN_15.00.
        GemeinsameVorgaben(en14.data());
        std::memcpy(b + 100, en14.data(), 11840);
        // The two bytes at 11840 have no place in EN_15.00 and carry no preset. Leaving them out
        // reduces the shift from 100 to 98, so the 1.0 at 11921 arrives at 12019.
        std::memcpy(b + 11940, en14.data() + 11842, 35274 - 11842);
        VorgabenAb14(b, InEN15);
    });
}

template <int V, size_t Rest> upgrade::Ergebnis TGesamtProjektBis13<V, Rest>::Oeffnen(const char* pfad)
{
    return upgrade::GesamtProjektLesen(*this, pfad);
}
upgrade::Ergebnis TGesamtProjektVersion21::Oeffnen(const char* pfad) { return upgrade::GesamtProjektLesen(*this, pfad); }
upgrade::Ergebnis TGesamtProjektVersion22::Oeffnen(const char* pfad) { return upgrade::GesamtProjektLesen(*this, pfad); }

// The template's members are defined only in this source, so these lines supply their code to
// every other user. They must stay below the definitions, and a further version needs its own line
// here or it will not link.
template class TGesamtProjektBis13<11, 32734>;
template class TGesamtProjektBis13<12, 34809>;
template class TGesamtProjektBis13<13, 40050>;
