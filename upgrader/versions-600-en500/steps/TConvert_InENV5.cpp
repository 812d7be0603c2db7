/*
 * Carries an EN_4.00 project tree into the EN_5.00 records with one run table per record pair,
 * plus a patch where a value changes or a gap needs zeros. ConvertGesamtProjekt goes down to the
 * variants and ConvertProjekt to their elements; the converters for types, sections and placements
 * each fill a target that the caller has created. Lists and links are rebuilt after the runs
 * rather than carried as bytes. Types go before their placements, because a placement is linked by
 * looking up its type number in the new project's lists.
 */
#include "upgrader/versions-600-en500/steps/TConvert_InENV5.h"

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/versions-600-en500/steps/Elementkopien.h"

#include <memory>

using upgrade::B;
using upgrade::T;

namespace {

// The whole project grows by the second set of 25 description texts (left empty) and the
// current-project flag and position (none); the blocks move 1253 bytes further on. Not
// carried: the file name (the step's destination name), the int16 at 3824 and the fourth
// double of each block.
const upgrade::LauftabelleVon<TGesamtProjektVersion11, TGesamtProjektVersion12>& GesamtLaeufe04()
{
    // The shift of 1253 is 25 * 50 = 1250 for the new texts plus 5 for flag and position, less the
    // 2 bytes of the dropped int16: 3826 + 1253 = 5079. The two blocks leave 8392 to 8399 and 8424
    // to 8431 behind.
    static constexpr upgrade::Lauf l[] = {
        T(260, 260, 260),   T(520, 520, 1250, 50),     T(1770, 1770, 2048), B(3818, 3818, 6),
        B(3826, 5079, 4),   T(3830, 5083, 4094, 2047), B(7924, 9177, 12),   T(7936, 9189, 300, 50),
        B(8236, 9489, 132), B(8368, 9621, 24),         B(8400, 9653, 24),   B(8432, 9685, 8),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion11, TGesamtProjektVersion12> t{l};
    return t;
}

// A project: 9 bytes further on from 302, 25 from 7135 (a seventh value in each of two rows
// of doubles at 7048); not carried: 140 to 151, 7199 to 7214 and 9039 to 9047.
const upgrade::LauftabelleVon<TProjektVersion11, TProjektVersion12>& ProjektLaeufe04()
{
    // A row of six doubles takes 48 bytes and gets room for a seventh. The first row goes from
    // 7039 to 7048 and ends before 7096, where 8 bytes keep the target's own value; the second
    // starts at 7104. With the same gap at 7152 the shift grows from 9 over 17 to 25. Near the end
    // the runs leave 9009 to 9017 open for ConvertProjekt to fill.
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),
        B(30, 30, 110),
        B(152, 152, 11),
        T(163, 163, 50),
        B(213, 213, 89),
        B(302, 311, 22),
        T(324, 333, 60),
        B(384, 393, 2),
        T(386, 395, 50),
        B(436, 445, 1),
        T(437, 446, 50),
        B(487, 496, 115),
        T(602, 611, 1000),
        B(1602, 1611, 39),
        T(1641, 1650, 50),
        B(1691, 1700, 290),
        T(1981, 1990, 2040, 120),
        B(4021, 4030, 278),
        T(4299, 4308, 50),
        B(4349, 4358, 2),
        B(4411, 4420, 2628),
        B(7039, 7048, 48),
        B(7087, 7104, 48),
        B(7135, 7160, 64),
        B(7215, 7240, 1312),
        T(8527, 8552, 150, 50),
        B(8677, 8702, 2),
        T(8679, 8704, 150, 50),
        B(8829, 8854, 2),
        T(8831, 8856, 150, 50),
        B(8981, 9006, 3),
        B(8984, 9018, 55),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion11, TProjektVersion12> t{l};
    return t;
}

// A component type: a byte of room at 373, the old slack at 459 to 463 not carried.
const upgrade::LauftabelleVon<TRBauteilVersion11, TRBauteilVersion13>& RBauteilLaeufe04()
{
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 12), T(12, 12, 30), B(42, 42, 2), B(48, 48, 325), B(381, 382, 78), B(464, 465, 62),
    };
    static constexpr upgrade::LauftabelleVon<TRBauteilVersion11, TRBauteilVersion13> t{l};
    return t;
}

// A section: the byte at 1308 moves to 1481, the double behind it to 1308; the fields of
// EN_5.00 from 1316 on keep the constructor's values.
const upgrade::LauftabelleVon<TEinfachBauteilVersion11, TEinfachBauteilVersion13>& BereichLaeufe04()
{
    // Listed by target offset: the old bytes 1309 to 1316 land on 1308 to 1315, and the old byte
    // at 1308 on 1481. Source and target are separate images, so the first move does not spoil the
    // source of the second.
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),    B(30, 30, 2),     B(36, 36, 4),     T(40, 40, 50),    B(90, 90, 4),
        B(98, 98, 639), T(737, 737, 100), B(837, 837, 471), B(1309, 1308, 8), B(1308, 1481, 1),
    };
    static constexpr upgrade::LauftabelleVon<TEinfachBauteilVersion11, TEinfachBauteilVersion13> t{l};
    return t;
}

// A placed component keeps its offsets. The bytes at 43 to 46, 61 to 64 and 81 to 84 are left out;
// ConvertPBauteil sets the type link and the two lists itself.
const upgrade::LauftabelleVon<TPBauteilVersion11, TPBauteilVersion12>& PBauteilLaeufe04()
{
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 2), T(2, 2, 30), T(32, 32, 11), B(47, 47, 14), B(65, 65, 16), B(85, 85, 217),
    };
    static constexpr upgrade::LauftabelleVon<TPBauteilVersion11, TPBauteilVersion12> t{l};
    return t;
}

} // namespace

upgrade::Ergebnis TConvert_InENV5::ConvertGesamtProjekt(TGesamtProjektVersion12* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion11>(
        neu, pfad,
        [this](TGesamtProjektVersion12* z, const TGesamtProjektVersion11* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENV5::ConvertGesamtProjekt(TGesamtProjektVersion12* neu, const TGesamtProjektVersion11* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, GesamtLaeufe04(),
                         [this](uint8_t* b, const uint8_t*) { image::PutText(b, 0, upgrade::PfadBreite, Zielname); });
    // The list is not emptied here, so the target should come fresh from its constructor; a second
    // call on the same record would add the variants once more.
    for (const TProjektVersion11* v : alt->Varianten) {
        auto p = std::make_unique<TProjektVersion12>();
        ConvertProjekt(p.get(), v);
        neu->Varianten.AddNachGleichen(p.release());
    }
}

void TConvert_InENV5::ConvertProjekt(TProjektVersion12* neu, const TProjektVersion11* alt)
{
    if (!neu || !alt) return;
    // The three int16 lie in the stretch 140 to 151 that no run covers. The double at 9009 and the
    // byte at 9017 close the gap between the run that ends at 9008 and the one that starts at
    // 9018.
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufe04(), [](uint8_t* b, const uint8_t*) {
        for (uint32_t i = 0; i < 3; ++i) image::PutI16(b, 146 + 2 * i, 0);
        image::PutF64(b, 9009, 0.0);
        b[9017] = 0;
    });

    upgrade::VariantenlistenLeeren(*neu);
    neu->Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
    for (const TRBauteilVersion11* t : alt->RBauteile) {
        auto* n = new TRBauteilVersion13();
        ConvertRBauteil(n, t);
        neu->RBauteile.AddNachGleichen(n);
    }
    for (const TPBauteilVersion11* p : alt->PBauteile) {
        auto* n = new TPBauteilVersion12();
        // The new project goes along as the place to search for the type. With this loop ahead of
        // the one above, its component types would still be missing and the placements would find
        // none.
        ConvertPBauteil(n, p, neu);
        neu->PBauteile.AddNachGleichen(n);
    }
    for (const TRFensterVersion12* f : alt->RFensterListe)
        neu->RFensterListe.AddNachGleichen(new TRFensterVersion12(*f));
    for (const TPFensterVersion12* f : alt->PFensterListe) {
        // A copy refers to the old project's window type: it takes the new project's one of
        // that number instead.
        auto* n = new TPFensterVersion12(*f);
        n->RFenster = upgrade::detail::MitNummer(neu->RFensterListe, n->RFensterNummer);
        neu->PFensterListe.AddNachGleichen(n);
    }
    // Has to follow the four loops, as it works on the types and placements that the new project
    // holds by then.
    upgrade::TypenNeuVerknuepfen(*neu);
    upgrade::ElementeKopieren(*neu, *alt);
}

void TConvert_InENV5::ConvertRBauteil(TRBauteilVersion13* neu, const TRBauteilVersion11* alt)
{
    if (!neu || !alt) return;
    // The run from 48 on copies the code at 58 as it is, and the patch puts the mapped one over
    // it: an old 0 ends as 2, an old 1 as 1.
    upgrade::Uebertragen(*alt, *neu, RBauteilLaeufe04(),
                         [](uint8_t* b, const uint8_t* a) { image::PutI16(b, 58, Bauteilcode(image::GetI16(a, 58))); });
    // Sections are held by pointer, so their list is flushed with Delete; the TTypNummer entries
    // further down are values and need the plain Flush.
    neu->Bereiche.Flush(Delete);
    for (const TEinfachBauteilVersion11* b : alt->Bereiche) {
        auto* n = new TEinfachBauteilVersion13();
        ConvertEinfachBauteil(n, b);
        neu->Bereiche.AddNachGleichen(n);
    }
    neu->Kommentare.Flush(Delete);
    InitTextListe(neu->Kommentare, alt->Kommentare);
    neu->PBauteilListe.Flush();
    for (const TTypNummer& t : alt->PBauteilListe) neu->PBauteilListe.Add(t);
}

void TConvert_InENV5::ConvertEinfachBauteil(TEinfachBauteilVersion13* neu, const TEinfachBauteilVersion11* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, BereichLaeufe04());
    neu->Aussenoberflaeche = alt->Aussenoberflaeche; // the material part with its comment lines
    neu->Schichten = alt->Schichten;
}

void TConvert_InENV5::ConvertPBauteil(TPBauteilVersion12* neu, const TPBauteilVersion11* alt,
                                      const TProjektVersion12* projekt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, PBauteilLaeufe04());
    // The type number arrives with the runs, so the search can only come after them. Without a
    // project the link is null.
    neu->RBauteil = projekt ? upgrade::detail::MitNummer(projekt->RBauteile, neu->RBauteilNummer) : nullptr;
    neu->PlatzierungListe.Flush();
    for (const TTypNummer& t : alt->PlatzierungListe) neu->PlatzierungListe.Add(t);
    neu->DimListe.Flush(Delete);
    for (const TDimVolumen* d : alt->DimListe) {
        // A new object per volume lets the new list be flushed with Delete without touching the
        // volumes of the old project.
        auto* n = new TDimVolumen();
        *n = *d;
        neu->DimListe.AddNachGleichen(n);
    }
}
