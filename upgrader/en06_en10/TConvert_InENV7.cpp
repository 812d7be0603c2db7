/*
 * Converts a whole project of version 13 into version 14. For each object, a run table first
 * copies byte ranges from the old image to their new offsets; values that change meaning are then
 * patched in the new image, and lists and links, which the runs do not carry, are rebuilt as
 * objects. Control goes from the project to its variants, and from each variant to its component
 * types with their sections and to its placed components. Component types have to be converted
 * before the components that look them up.
 */
#include "upgrader/en06_en10/TConvert_InENV7.h"

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/en11-en15/Verknuepfen.h"

#include <memory>

using upgrade::B;
using upgrade::T;

namespace {

// The whole project keeps its layout. Not carried: the old file name (the step's
// destination name takes its place), the second set of 25 description texts and the
// fourth double of each quadruple at 9645 and 9677.
const upgrade::LauftabelleVon<TGesamtProjektVersion13, TGesamtProjektVersion14>& GesamtLaeufe06()
{
    // Each run gives old offset, new offset and length; a fourth number is the width of one text
    // within the run. The hole from 9177 to 9188 is deliberate: six codes lie there, which
    // ConvertGesamtProjekt maps one by one.
    static constexpr upgrade::Lauf l[] = {
        T(260, 260, 260),    T(520, 520, 1250, 50), T(1770, 1770, 2048), B(3818, 3818, 6),
        B(5074, 5074, 9),    T(5083, 5083, 2047),   T(7130, 7130, 2047), T(9189, 9189, 300, 50),
        B(9489, 9489, 156),  B(9653, 9653, 24),     B(9685, 9685, 8),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion13, TGesamtProjektVersion14> t{l};
    return t;
}

// A variant. The codes at new 649, 1941 to 1967, 2051 to 2063 and 2119 to 2134 are
// mapped after the runs. Not carried: the old 140 to 151, 304 to 312, 5983 to 6094 (new
// 7464 to 7575 repeat the old 6847 to 6958) and 7227 to 7242.
const upgrade::LauftabelleVon<TProjektVersion13, TProjektVersion14>& ProjektLaeufe06()
{
    // The shift between old and new grows as the new layout adds room: 100 at the start, 110 from
    // old 30, 151 from old 1850. The two-byte holes, such as old 1836 between the runs at 1826 and
    // 1838, belong to codes that ConvertProjekt maps. Old 7886 to 7909 is copied twice, to new
    // 1977 and, inside the run from 7806, to new 9437.
    static constexpr upgrade::Lauf l[] = {
        T(0, 100, 30),           B(30, 130, 78),          B(108, 218, 32),          B(152, 262, 11),
        T(163, 273, 50),         B(213, 323, 91),         B(313, 423, 22),          T(335, 445, 60),
        B(395, 505, 2),          T(397, 507, 50),         B(447, 557, 1),           T(448, 558, 50),
        B(498, 608, 41),         B(541, 651, 72),         T(613, 723, 1000),        B(1613, 1723, 40),
        T(1653, 1763, 50),       B(1703, 1813, 90),       B(1793, 1913, 27),        B(1822, 1943, 2),
        B(1826, 1947, 10),       B(1838, 1959, 8),        B(1848, 1969, 2),         B(7886, 1977, 24),
        B(1850, 2001, 50),       B(1904, 2055, 8),        B(1914, 2065, 54),        B(1970, 2121, 11),
        B(1985, 2136, 8),        T(1993, 2144, 2040, 120), B(4033, 5510, 278),      T(4311, 5788, 50),
        B(4361, 5838, 2),        B(4423, 5904, 1560),     B(6847, 7464, 112),       B(6095, 7576, 1132),
        B(7243, 8724, 120),      T(7363, 8844, 20),       T(7383, 8864, 20),        B(7403, 8884, 403),
        B(7806, 9357, 200),      B(8006, 9581, 16),       B(8022, 9603, 304),       B(8326, 9931, 16),
        B(8342, 9953, 280),      B(8622, 10255, 102),     T(8724, 10357, 150, 50),  B(8874, 10507, 2),
        T(8876, 10509, 150, 50), B(9026, 10659, 2),       T(9028, 10661, 150, 50),  B(9178, 10811, 28),
        B(9206, 10839, 48),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion13, TProjektVersion14> t{l};
    return t;
}

// A component type: 12 bytes of room before the stored double at 465, which moves to 526.
const upgrade::LauftabelleVon<TRBauteilVersion13, TRBauteilVersion26>& RBauteilLaeufe06()
{
    // The runs do not follow the new order at the end: old 473 to 526 closes up to 461, and the
    // double from 465 goes behind it. Old 44 to 47, 374 to 381 and 461 to 464 are in no run.
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 12), T(12, 12, 30), B(42, 42, 2), B(48, 48, 326), B(382, 382, 79), B(473, 461, 54), B(465, 526, 8),
    };
    static constexpr upgrade::LauftabelleVon<TRBauteilVersion13, TRBauteilVersion26> t{l};
    return t;
}

// A section: 50 bytes of room behind the old 1371; the drawing object is not carried
// (the current model draws a section from its layers).
const upgrade::LauftabelleVon<TEinfachBauteilVersion13, TEinfachBauteilVersion26>& BereichLaeufe06()
{
    // The tail changes order as well: the single byte at old 1481 moves behind the pair from 1482,
    // so the pair lands at 1531 and the byte at 1533.
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),       B(30, 30, 2),     B(36, 36, 4),         T(40, 40, 50),    B(90, 90, 4),
        B(98, 98, 639),    T(737, 737, 100), B(837, 837, 535),     B(1372, 1422, 9), T(1381, 1431, 100),
        B(1482, 1531, 2),  B(1481, 1533, 1), B(1484, 1536, 12),
    };
    static constexpr upgrade::LauftabelleVon<TEinfachBauteilVersion13, TEinfachBauteilVersion26> t{l};
    return t;
}

// Here no offset moves. Old 43 to 46, 61 to 64 and 81 to 84 are in no run; ConvertPBauteil sets
// the link and refills both lists itself.
const upgrade::LauftabelleVon<TPBauteilVersion13, TPBauteilVersion26>& PBauteilLaeufe06()
{
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 2),   T(2, 2, 30),   T(32, 32, 11),   B(47, 47, 14),
        B(65, 65, 16), B(85, 85, 18), T(103, 103, 100), B(203, 203, 200),
    };
    static constexpr upgrade::LauftabelleVon<TPBauteilVersion13, TPBauteilVersion26> t{l};
    return t;
}

} // namespace

// Must be applied exactly once, to the old code, because results are themselves inputs: 20 becomes
// 18, and a second pass would turn that into 22. Old 18 and 19 merge, as do 20 and 21, so the
// mapping cannot be reversed.
int16_t TConvert_InENV7::CodeGesamtprojekt(int16_t a)
{
    switch (a) {
    case 18:
    case 19: return 22;
    case 20:
    case 21: return 18;
    case 22: return 19;
    default: return a;
    }
}
// Leaves 3 free in the new numbering: 2 stays 2, 3 becomes 4.
int16_t TConvert_InENV7::CodeA(int16_t a) { return a > 2 ? static_cast<int16_t>(a + 1) : a; }
int16_t TConvert_InENV7::CodeB(int16_t a)
{
    // Codes 2 to 4 become 4 to 6, while 5 jumps to 13; 0, 1 and negative values stay.
    if (a < 2) return a;
    return static_cast<int16_t>(a <= 4 ? a + 2 : a + 8);
}
int16_t TConvert_InENV7::CodeC(int16_t a)
{
    // 5 becomes 8 and 9 becomes 12, but 10 is taken out of the sequence and becomes 15 instead of
    // 13.
    if (a <= 4) return a;
    return static_cast<int16_t>(a == 10 ? 15 : a + 3);
}
int16_t TConvert_InENV7::CodeD(int16_t a)
{
    // Only 2 to 5 change: 2 becomes 4, 4 becomes 6, 5 becomes 13.
    if (a < 2 || a > 5) return a;
    return static_cast<int16_t>(a == 5 ? 13 : a + 2);
}
int16_t TConvert_InENV7::CodeE(int16_t a)
{
    // 5 becomes 12; 6 is the exception and becomes 15 instead of 13.
    if (a <= 4) return a;
    return static_cast<int16_t>(a == 6 ? 15 : a + 7);
}
// 1 becomes 4; 0 and negative values stay.
int16_t TConvert_InENV7::CodeF(int16_t a) { return a > 0 ? static_cast<int16_t>(a + 3) : a; }
int16_t TConvert_InENV7::CodeG(int16_t a)
{
    if (a == 3) return 5;
    if (a == 4) return 7;
    return a;
}

upgrade::Ergebnis TConvert_InENV7::ConvertGesamtProjekt(TGesamtProjektVersion14* neu, const char* pfad)
{
    // The pointer types of the lambda's parameters select the overload below, which does the
    // conversion.
    return PfadForm<TGesamtProjektVersion13>(
        neu, pfad,
        [this](TGesamtProjektVersion14* z, const TGesamtProjektVersion13* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENV7::ConvertGesamtProjekt(TGesamtProjektVersion14* neu, const TGesamtProjektVersion13* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, GesamtLaeufe06(), [this](uint8_t* b, const uint8_t* a) {
        image::PutText(b, 0, upgrade::PfadBreite, Zielname);
        // Six 16-bit codes, the last at 9187, just before the texts at 9189. Reading from the old
        // image ensures that each code is mapped only once.
        for (uint32_t o = 9177; o < 9189; o += 2) image::PutI16(b, o, CodeGesamtprojekt(image::GetI16(a, o)));
    });
    for (const TProjektVersion13* v : alt->Varianten) {
        // The unique_ptr holds the variant while it is being converted, so an exception would free
        // it; release then hands it to the list.
        auto p = std::make_unique<TProjektVersion14>();
        ConvertProjekt(p.get(), v);
        neu->Varianten.AddNachGleichen(p.release());
    }
}

void TConvert_InENV7::ConvertProjekt(TProjektVersion14* neu, const TProjektVersion13* alt)
{
    if (!neu || !alt) return;
    // b is the new image and a the old one. The three zeroed numbers at 256 to 260 fill new room
    // just before the run that starts at 262.
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufe06(), [](uint8_t* b, const uint8_t* a) {
        for (uint32_t i = 0; i < 3; ++i) image::PutI16(b, 256 + 2 * i, 0);
        // Three texts taken with a terminator within their fields and nothing behind it.
        image::PutText(b, 445, 60, image::GetText(a, 335, 60));
        image::PutText(b, 507, 50, image::GetText(a, 397, 50));
        image::PutText(b, 558, 50, image::GetText(a, 448, 50));
        // Reads one code from the old image, passes it through a mapping and stores it in the hole
        // the runs left for it. For example, a 3 at old 539 passes through CodeA and arrives as 4
        // at new 649.
        const auto code = [&](uint32_t neuOffset, uint32_t altOffset, int16_t (*karte)(int16_t)) {
            image::PutI16(b, neuOffset, karte(image::GetI16(a, altOffset)));
        };
        code(649, 539, CodeA);
        code(1941, 1820, CodeB);
        code(1945, 1824, CodeC);
        code(1957, 1836, CodeD);
        code(1967, 1846, CodeE);
        code(2051, 1900, CodeF);
        code(2053, 1902, CodeC);
        code(2063, 1912, CodeG);
        code(2119, 1968, CodeE);
        code(2132, 1981, CodeD);
        code(2134, 1983, CodeE);
    });

    // The lists the new variant's constructor made are replaced by the converted elements.
    upgrade::VariantenlistenLeeren(*neu);
    // Created from zeros and null pointers; nothing is taken from the old variant for it.
    neu->Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
    // Has to come before the PBauteile, since ConvertPBauteil searches the new RBauteile for its
    // partner.
    for (const TRBauteilVersion13* t : alt->RBauteile) {
        auto* n = new TRBauteilVersion26();
        ConvertRBauteil(n, t);
        neu->RBauteile.AddNachGleichen(n);
    }
    for (const TPBauteilVersion13* p : alt->PBauteile) {
        auto* n = new TPBauteilVersion26();
        // Passing the new variant makes the link point into the new project instead of the old
        // one.
        ConvertPBauteil(n, p, neu);
        neu->PBauteile.AddNachGleichen(n);
    }
    // The window classes stay the same, so copies suffice; the new lists get objects of their own
    // and share none with the old variant.
    for (const TRFensterVersion21* f : alt->RFensterListe) neu->RFensterListe.AddNachGleichen(new TRFensterVersion21(*f));
    for (const TPFensterVersion21* f : alt->PFensterListe) neu->PFensterListe.AddNachGleichen(new TPFensterVersion21(*f));
    // Runs once component types, placed components and both window lists are filled.
    upgrade::PlatzierteVerknuepfen(*neu, true);
    for (const TTypNummer& t : alt->TypNummern) neu->TypNummern.Add(t);
    InitTextListe(neu->Textzeilen1, alt->Textzeilen1);
    InitTextListe(neu->Textzeilen2, alt->Textzeilen2);
    for (const TFassade* f : alt->Fassaden) neu->Fassaden.AddNachGleichen(new TFassade(*f));
    for (const TSWFenster* f : alt->SWFenster2001) neu->SWFenster2001.AddNachGleichen(new TSWFenster(*f));
    for (const TSWFenster* f : alt->SWFenster2003) neu->SWFenster2003.AddNachGleichen(new TSWFenster(*f));
    for (const TSWRaum* r : alt->SWRaeume2001) neu->SWRaeume2001.AddNachGleichen(new TSWRaum(*r));
    for (const TSWRaum* r : alt->SWRaeume2003) neu->SWRaeume2003.AddNachGleichen(new TSWRaum(*r));
    for (const TDimVolumen* d : alt->Gebaeudevolumen) neu->Gebaeudevolumen.AddNachGleichen(new TDimVolumen(*d));
    for (const TBaustoffSumme& s : alt->BaustoffSummen) neu->BaustoffSummen.AddNachGleichen(s);
}

void TConvert_InENV7::ConvertRBauteil(TRBauteilVersion26* neu, const TRBauteilVersion13* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, RBauteilLaeufe06());
    // The lists are emptied first, so that entries already in the new object do not mix with the
    // old ones. This list holds plain values, while the two below are flushed with Delete to free
    // their elements.
    neu->PBauteilListe.Flush();
    for (const TTypNummer& t : alt->PBauteilListe) neu->PBauteilListe.Add(t);
    neu->Kommentare.Flush(Delete);
    InitTextListe(neu->Kommentare, alt->Kommentare);
    neu->Bereiche.Flush(Delete);
    for (const TEinfachBauteilVersion13* b : alt->Bereiche) {
        auto* n = new TEinfachBauteilVersion26();
        ConvertEinfachBauteil(n, b);
        neu->Bereiche.AddNachGleichen(n);
    }
}

void TConvert_InENV7::ConvertEinfachBauteil(TEinfachBauteilVersion26* neu, const TEinfachBauteilVersion13* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, BereichLaeufe06());
    // Members with contents of their own are assigned as objects, outside the run table.
    neu->Aussenoberflaeche = alt->Aussenoberflaeche; // the material part with its comment lines
    neu->Schichten = alt->Schichten;
}

void TConvert_InENV7::ConvertPBauteil(TPBauteilVersion26* neu, const TPBauteilVersion13* alt,
                                      const TProjektVersion14* projekt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, PBauteilLaeufe06());
    // Needs the number that the runs have just copied. The pointer refers to an element of the new
    // project's list; without a project it is null.
    neu->RBauteil = projekt ? upgrade::detail::MitNummer(projekt->RBauteile, neu->RBauteilNummer) : nullptr;
    neu->PlatzierungListe.Flush();
    for (const TTypNummer& t : alt->PlatzierungListe) neu->PlatzierungListe.Add(t);
    neu->DimListe.Flush(Delete);
    for (const TDimVolumen* d : alt->DimListe) {
        auto* n = new TDimVolumen();
        *n = *d;
        neu->DimListe.AddNachGleichen(n);
    }
}
