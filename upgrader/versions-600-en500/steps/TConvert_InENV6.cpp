/*
 * Brings an EN_5.00 project tree to the EN_6.00 records by run tables, followed by rebuilt lists
 * and links. The window type is the intricate case, as one flat record is scattered over three
 * parts of the new one; component types are merely copied. In ConvertProjekt the types are
 * converted before the placements, which look up their type by number in the new project. A
 * converter that is given a null source or target returns without changing anything.
 */
#include "upgrader/versions-600-en500/steps/TConvert_InENV6.h"

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/versions-600-en500/steps/Elementkopien.h"

#include <memory>

using upgrade::B;
using upgrade::T;

namespace {

// The whole project keeps its layout. Not carried: the old file name (the step's
// destination name takes its place), the second set of 25 description texts and the
// fourth double of each block at 9645 and 9677.
const upgrade::LauftabelleVon<TGesamtProjektVersion12, TGesamtProjektVersion13>& GesamtLaeufe05()
{
    // Both sides use the same offsets, so the table matters for what it leaves out: 0 to 259, 3824
    // to 5073 (25 * 50 bytes) and 8 bytes each from 9645 and 9677. Apart from the name, the
    // target's own values stay there.
    static constexpr upgrade::Lauf l[] = {
        T(260, 260, 260),       T(520, 520, 1250, 50), T(1770, 1770, 2048), B(3818, 3818, 6),
        B(5074, 5074, 9),       T(5083, 5083, 2047),   T(7130, 7130, 2047), B(9177, 9177, 12),
        T(9189, 9189, 300, 50), B(9489, 9489, 156),    B(9653, 9653, 24),   B(9685, 9685, 8),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion12, TGesamtProjektVersion13> t{l};
    return t;
}

// A project: 3 bytes further on from 1648, 166 more from 7240 (new fields between), not
// carried: 140 to 151, 302 to 310, 7224 to 7239 and 9066 to 9072.
const upgrade::LauftabelleVon<TProjektVersion12, TProjektVersion13>& ProjektLaeufe05()
{
    // The shift grows in steps: 2 from 254, 3 from 1648, 163 from 7240, 172 from 8551 and 188 from
    // 9018. A run that is changed must keep the step it lies in; 4030 goes to 4033, for instance,
    // and 8702 to 8874.
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),       B(30, 30, 110),         B(152, 152, 11),          T(163, 163, 50),
        B(213, 213, 41),   B(254, 256, 48),        B(311, 313, 22),          T(333, 335, 60),
        B(393, 395, 2),    T(395, 397, 50),        B(445, 447, 1),           T(446, 448, 50),
        B(496, 498, 115),  T(611, 613, 1000),      B(1611, 1613, 37),        B(1648, 1651, 2),
        T(1650, 1653, 50), B(1700, 1703, 290),     T(1990, 1993, 2040, 120), B(4030, 4033, 278),
        T(4308, 4311, 50), B(4358, 4361, 2),       B(4420, 4423, 2804),      B(7240, 7403, 1311),
        B(8551, 8723, 1),  T(8552, 8724, 150, 50), B(8702, 8874, 2),         T(8704, 8876, 150, 50),
        B(8854, 9026, 2),  T(8856, 9028, 150, 50), B(9006, 9178, 12),        B(9018, 9206, 48),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion12, TProjektVersion13> t{l};
    return t;
}

// A window type: the glazing's values to the glazing record at 78, the frame's to the frame
// record at 916, the window's own from 1724 on; the U-value twice.
const upgrade::LauftabelleVon<TRFensterVersion12, TRFensterVersion21>& RFensterLaeufe05()
{
    // Listed by target offset, so the sources jump. Neighbours part ways: 149 goes to 163 in the
    // glazing, 151 to 968 in the frame and 153 to 165 in the glazing again. The run from 145
    // covers 145 to 148 and so brings the code at 147 to 1746 too, where ConvertRFenster replaces
    // it. The source used twice is 433, for 2012 and 2177.
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 12),     T(12, 12, 30),    T(42, 42, 30),   B(72, 72, 2),     B(78, 120, 8),         B(102, 128, 1),
        B(90, 129, 2),   B(111, 131, 24),  B(149, 163, 2),  B(153, 165, 2),   B(167, 167, 4),        B(92, 958, 2),
        B(103, 960, 8),  B(151, 968, 2),   B(165, 979, 2),  B(86, 1724, 4),   B(94, 1728, 8),        B(137, 1736, 8),
        B(145, 1744, 4), B(155, 1748, 8),  B(163, 1756, 2), B(171, 1758, 11), T(182, 1769, 225, 45), B(407, 1994, 10),
        B(433, 2012, 8), B(417, 2161, 12), B(433, 2177, 8), B(441, 2185, 4),  B(445, 2189, 16),
    };
    static constexpr upgrade::LauftabelleVon<TRFensterVersion12, TRFensterVersion21> t{l};
    return t;
}

// A placed window: its areas twice (at 69 and 85), the new fields at 388 and 432 to 532
// keep the constructor's values.
const upgrade::LauftabelleVon<TPFensterVersion12, TPFensterVersion21>& PFensterLaeufe05()
{
    // The second copy of 69 to 84 pushes what follows on by 16. New fields widen that shift to 24
    // from 372, 28 from 380 and 129 from 404. The first 4 bytes and 61 to 68 are not carried.
    static constexpr upgrade::Lauf l[] = {
        B(4, 4, 8),      T(12, 12, 30),  T(42, 42, 11),   B(53, 53, 8),    B(69, 69, 16),
        B(69, 85, 16),   B(85, 101, 21), T(106, 122, 81), B(187, 203, 8),  T(195, 211, 81),
        B(276, 292, 96), B(372, 396, 8), B(380, 408, 24), B(404, 533, 72),
    };
    static constexpr upgrade::LauftabelleVon<TPFensterVersion12, TPFensterVersion21> t{l};
    return t;
}

// A placed component: 101 bytes of room from 102 on.
const upgrade::LauftabelleVon<TPBauteilVersion12, TPBauteilVersion13>& PBauteilLaeufe05()
{
    // Both layouts agree up to 101. The new bytes at 102 to 202 keep the target's own values, and
    // the last 200 follow from 203 on.
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 2), T(2, 2, 30), T(32, 32, 11), B(47, 47, 14), B(65, 65, 16), B(85, 85, 17), B(102, 203, 200),
    };
    static constexpr upgrade::LauftabelleVon<TPBauteilVersion12, TPBauteilVersion13> t{l};
    return t;
}

} // namespace

upgrade::Ergebnis TConvert_InENV6::ConvertGesamtProjekt(TGesamtProjektVersion13* neu, const char* pfad)
{
    // The typed pointers of the lambda pick the record form among the overloads; it captures this
    // because that form writes the member Zielname.
    return PfadForm<TGesamtProjektVersion12>(
        neu, pfad,
        [this](TGesamtProjektVersion13* z, const TGesamtProjektVersion12* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENV6::ConvertGesamtProjekt(TGesamtProjektVersion13* neu, const TGesamtProjektVersion12* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, GesamtLaeufe05(),
                         [this](uint8_t* b, const uint8_t*) { image::PutText(b, 0, upgrade::PfadBreite, Zielname); });
    for (const TProjektVersion12* v : alt->Varianten) {
        // The unique_ptr holds the variant until it is converted, so an exception on the way frees
        // it; release then hands it to the list. A null entry would still yield a project, one
        // with the constructor's values, as ConvertProjekt returns at once.
        auto p = std::make_unique<TProjektVersion13>();
        ConvertProjekt(p.get(), v);
        neu->Varianten.AddNachGleichen(p.release());
    }
}

void TConvert_InENV6::ConvertProjekt(TProjektVersion13* neu, const TProjektVersion12* alt)
{
    if (!neu || !alt) return;
    // No run covers 140 to 151, so these three int16 get their zeros here.
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufe05(), [](uint8_t* b, const uint8_t*) {
        for (uint32_t i = 0; i < 3; ++i) image::PutI16(b, 146 + 2 * i, 0);
    });

    // The lists the new project's constructor made are replaced by the converted elements.
    upgrade::VariantenlistenLeeren(*neu);
    neu->Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
    // The record is the same on both sides, so a copy will do. These types must be in place before
    // the next loop, which searches them by number.
    for (const TRBauteilVersion13* t : alt->RBauteile) neu->RBauteile.AddNachGleichen(new TRBauteilVersion13(*t));
    for (const TPBauteilVersion12* p : alt->PBauteile) {
        auto* n = new TPBauteilVersion13();
        ConvertPBauteil(n, p, neu);
        neu->PBauteile.AddNachGleichen(n);
    }
    for (const TRFensterVersion12* f : alt->RFensterListe) {
        auto* n = new TRFensterVersion21();
        ConvertRFenster(n, f);
        neu->RFensterListe.AddNachGleichen(n);
    }
    // Comes after the window types for the same reason: ConvertPFenster searches the list that the
    // loop above has filled.
    for (const TPFensterVersion12* f : alt->PFensterListe) {
        auto* n = new TPFensterVersion21();
        ConvertPFenster(n, f, neu);
        neu->PFensterListe.AddNachGleichen(n);
    }
    upgrade::TypenNeuVerknuepfen(*neu);
    upgrade::ElementeKopieren(*neu, *alt);
}

void TConvert_InENV6::ConvertRFenster(TRFensterVersion21* neu, const TRFensterVersion12* alt)
{
    if (!neu || !alt) return;
    // The run from 145 has put the raw code at 1746, and this mapped one must replace it: an old 1
    // becomes 2 and an old 3 becomes 4, while 0 stays 0.
    upgrade::Uebertragen(*alt, *neu, RFensterLaeufe05(), [](uint8_t* b, const uint8_t* a) {
        image::PutI16(b, 1746, Fenstercode(image::GetI16(a, 147)));
    });
    neu->PFensterListe.Flush();
    for (const TTypNummer& t : alt->PFensterListe) neu->PFensterListe.Add(t);
    // Emptied before it is filled, so that no line from the constructor mixes with the old
    // description.
    neu->Beschreibung.Flush(Delete);
    InitTextListe(neu->Beschreibung, alt->Beschreibung);
}

void TConvert_InENV6::ConvertPFenster(TPFensterVersion21* neu, const TPFensterVersion12* alt,
                                      const TProjektVersion13* projekt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, PFensterLaeufe05());
    // Relies on the window type number that the runs have just brought over. If no type has that
    // number, the placement is left to the relinking at the end of ConvertProjekt.
    neu->RFenster = projekt ? upgrade::detail::MitNummer(projekt->RFensterListe, neu->RFensterNummer) : nullptr;
    neu->DimListe.Flush(Delete);
    for (const TDimVolumen* d : alt->DimListe) {
        auto* n = new TDimVolumen();
        *n = *d;
        neu->DimListe.AddNachGleichen(n);
    }
    neu->PlatzierungListe.Flush();
    for (const TTypNummer& t : alt->PlatzierungListe) neu->PlatzierungListe.Add(t);
}

void TConvert_InENV6::ConvertPBauteil(TPBauteilVersion13* neu, const TPBauteilVersion12* alt,
                                      const TProjektVersion13* projekt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, PBauteilLaeufe05());
    neu->RBauteil = projekt ? upgrade::detail::MitNummer(projekt->RBauteile, neu->RBauteilNummer) : nullptr;
    neu->PlatzierungListe.Flush();
    for (const TTypNummer& t : alt->PlatzierungListe) neu->PlatzierungListe.Add(t);
    // Volumes are held by pointer: the old ones of the target are deleted, and each source volume
    // is copied into a new object, so the two projects share none.
    neu->DimListe.Flush(Delete);
    for (const TDimVolumen* d : alt->DimListe) {
        auto* n = new TDimVolumen();
        *n = *d;
        neu->DimListe.AddNachGleichen(n);
    }
}
