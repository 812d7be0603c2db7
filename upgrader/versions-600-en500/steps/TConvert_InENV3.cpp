/*
 * Carries an EN_2.00 project set held in memory into EN_3.00. Only the set and the project record
 * change layout and go through run tables with a small patch behind them; component and window
 * records have the same type on both sides and are copied whole. Those copies still point into the
 * old project, so the placements are linked again once all types and placements are in the new
 * one.
 */
#include "upgrader/versions-600-en500/steps/TConvert_InENV3.h"

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/versions-600-en500/steps/Elementkopien.h"

#include <memory>

using upgrade::B;
using upgrade::T;

namespace {

// The description is copied whole; the int16 at 3824 is not carried.
const upgrade::LauftabelleVon<TGesamtProjektVersion9, TGesamtProjektVersion10>& GesamtLaeufe02()
{
    // The first 260 bytes have no run: they take the target name, which ConvertGesamtProjekt
    // writes.
    static constexpr upgrade::Lauf l[] = {T(260, 260, 260), B(520, 520, 3304)};
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion9, TGesamtProjektVersion10> t{l};
    return t;
}

// A project: the runs from 539 on move by the fields EN_3.00 inserts. Not carried: the
// reserves at 184 and 6742, the int16[3] at 190, the byte at 1924 and the int16 at 1938.
const upgrade::LauftabelleVon<TProjektVersion9, TProjektVersion10>& ProjektLaeufe02()
{
    // The shift starts at 1 byte from 539 and reaches 889 at 8069. T(1946, 2025, 2040, 120) is a
    // block of 17 texts of 120 bytes. New 1646 to 1682 stays open between two runs; the patch in
    // ConvertProjekt sets its first three bytes.
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),         B(30, 30, 88),      T(118, 118, 50),    B(168, 168, 16),          B(196, 196, 11),
        T(207, 207, 50),     B(257, 257, 111),   T(368, 368, 60),    B(428, 428, 2),           T(430, 430, 50),
        B(480, 480, 1),      T(481, 481, 50),    B(531, 531, 8),     B(539, 540, 32),          B(571, 572, 2),
        B(573, 574, 22),     B(595, 598, 48),    T(643, 646, 1000),  B(1643, 1683, 2),         T(1645, 1685, 50),
        B(1695, 1735, 123),  B(1818, 1866, 4),   B(1822, 1878, 58),  B(1880, 1944, 18),        B(1898, 1964, 26),
        B(1925, 1990, 12),   B(1937, 2010, 1),   B(1940, 2011, 6),   T(1946, 2025, 2040, 120), B(3986, 4065, 276),
        B(4306, 4385, 1560), B(5866, 6057, 112), B(5978, 6393, 224), B(6202, 6633, 540),       B(6758, 7189, 1311),
        B(8069, 8958, 64),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion9, TProjektVersion10> t{l};
    return t;
}

} // namespace

upgrade::Ergebnis TConvert_InENV3::ConvertGesamtProjekt(TGesamtProjektVersion10* neu, const char* pfad)
{
    // The lambda picks the overload that takes two records, so both forms share one conversion.
    return PfadForm<TGesamtProjektVersion9>(
        neu, pfad, [this](TGesamtProjektVersion10* z, const TGesamtProjektVersion9* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENV3::ConvertGesamtProjekt(TGesamtProjektVersion10* neu, const TGesamtProjektVersion9* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, GesamtLaeufe02(),
                         [this](uint8_t* b, const uint8_t*) { image::PutText(b, 0, upgrade::PfadBreite, Zielname); });
    for (const TProjektVersion9* v : alt->Varianten) {
        // Owned here until the conversion is through, then released to the list.
        auto p = std::make_unique<TProjektVersion10>();
        ConvertProjekt(p.get(), v);
        neu->Varianten.AddNachGleichen(p.release());
    }
}

void TConvert_InENV3::ConvertProjekt(TProjektVersion10* neu, const TProjektVersion9* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufe02(), [](uint8_t* b, const uint8_t* a) {
        const int16_t code = image::GetI16(a, 571);
        // The code moves up by one, and INT16_MAX stays to avoid overflow. Over two steps, an
        // EN_1.00 code of 1 becomes 2 in TConvert_InENV2 and 3 here.
        image::PutI16(b, 572, code < INT16_MAX ? static_cast<int16_t>(code + 1) : code);
        // The three int16 at 190, 192 and 194 are set to 0 explicitly, because their old values
        // are not carried.
        for (uint32_t i = 0; i < 3; ++i) image::PutI16(b, 190 + 2 * i, 0);
        image::PutI16(b, 1646, 0);
        b[1648] = 1;
    });

    upgrade::VariantenlistenLeeren(*neu);
    // A new object built from zeros and null pointers, not a copy of the old project's; one that
    // `neu` already owned is destroyed by the assignment.
    neu->Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
    // All four lists must be filled before the linking below, which matches types and placements
    // within `neu`.
    for (const TRBauteilVersion11* t : alt->RBauteile) neu->RBauteile.AddNachGleichen(new TRBauteilVersion11(*t));
    for (const TPBauteilVersion11* p : alt->PBauteile) neu->PBauteile.AddNachGleichen(new TPBauteilVersion11(*p));
    for (const TRFensterVersion12* f : alt->RFensterListe)
        neu->RFensterListe.AddNachGleichen(new TRFensterVersion12(*f));
    for (const TPFensterVersion12* f : alt->PFensterListe)
        neu->PFensterListe.AddNachGleichen(new TPFensterVersion12(*f));
    // The copies refer to the old project's types: every placement takes the new type that
    // lists it, or none.
    upgrade::PlatzierteVerknuepfen(*neu, true);
    upgrade::ElementeKopieren(*neu, *alt);
}
