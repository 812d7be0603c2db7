/*
 * Turns an EN_3.00 project tree into an EN_4.00 one: a table of runs carries the byte ranges that
 * both layouts share, and a small patch sets what no run can express, such as a recoded value. The
 * path form reads the file and hands over to the record form, which converts variant after
 * variant. Inside a variant the lists of types and placements are copied first and linked
 * afterwards, because a copied placement still refers to the old project's types.
 */
#include "upgrader/versions-600-en500/steps/TConvert_InENV4.h"

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/versions-600-en500/steps/Elementkopien.h"

#include <memory>

using upgrade::B;
using upgrade::T;

namespace {

// The description is copied whole; the int16 at 3824 is not carried.
const upgrade::LauftabelleVon<TGesamtProjektVersion10, TGesamtProjektVersion11>& GesamtLaeufe03()
{
    // No run starts below 260, since the step writes its destination name at the start of the
    // image instead of the old one.
    static constexpr upgrade::Lauf l[] = {T(260, 260, 260), B(520, 520, 3304)};
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion10, TGesamtProjektVersion11> t{l};
    return t;
}

// A project: runs 4 bytes on, the text at 118 to 4299, the runs from 196 on 44 bytes back,
// those from 4385 on 26 bytes on. Not carried: the slack at 184 and 7173, the int16[3] at
// 190, the int16 at 1962 and the double at 2017 (EN_4.00 keeps its defaults there).
const upgrade::LauftabelleVon<TProjektVersion10, TProjektVersion11>& ProjektLaeufe03()
{
    // The runs stand in order of their target offset, so the text from 118 comes late. The run
    // before it ends at 4021 + 276 = 4297, and the two bytes left open there take the code that
    // ConvertProjekt writes.
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),
        B(30, 30, 6),
        B(36, 40, 80),
        B(168, 120, 16),
        B(196, 152, 11),
        T(207, 163, 50),
        B(257, 213, 111),
        T(368, 324, 60),
        B(428, 384, 2),
        T(430, 386, 50),
        B(480, 436, 1),
        T(481, 437, 50),
        B(531, 487, 115),
        T(646, 602, 1000),
        B(1646, 1602, 39),
        T(1685, 1641, 50),
        B(1735, 1691, 227),
        B(1964, 1920, 53),
        T(2025, 1981, 2040, 120),
        B(4065, 4021, 276),
        T(118, 4299, 50),
        B(4385, 4411, 2788),
        B(7189, 7215, 1312),
        T(8501, 8527, 150, 50),
        B(8651, 8677, 2),
        T(8653, 8679, 150, 50),
        B(8803, 8829, 2),
        T(8805, 8831, 150, 50),
        B(8955, 8981, 67),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion10, TProjektVersion11> t{l};
    return t;
}

} // namespace

int16_t TConvert_InENV4::Projektcode(int16_t alt)
{
    // The map may be applied just once to a value: a 1 becomes 3, and a second pass would turn
    // that 3 into 4.
    switch (alt) {
    case 0: return 5;
    case 1: return 3;
    case 2: return 2;
    case 3: return 4;
    default: return 0;
    }
}

upgrade::Ergebnis TConvert_InENV4::ConvertGesamtProjekt(TGesamtProjektVersion11* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion10>(
        neu, pfad,
        [this](TGesamtProjektVersion11* z, const TGesamtProjektVersion10* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENV4::ConvertGesamtProjekt(TGesamtProjektVersion11* neu, const TGesamtProjektVersion10* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, GesamtLaeufe03(),
                         [this](uint8_t* b, const uint8_t*) { image::PutText(b, 0, upgrade::PfadBreite, Zielname); });
    for (const TProjektVersion10* v : alt->Varianten) {
        auto p = std::make_unique<TProjektVersion11>();
        ConvertProjekt(p.get(), v);
        neu->Varianten.AddNachGleichen(p.release());
    }
}

void TConvert_InENV4::ConvertProjekt(TProjektVersion11* neu, const TProjektVersion10* alt)
{
    if (!neu || !alt) return;
    // The code is read from the old image at 116 and written to the new one; an old 3 arrives as
    // 4. No run reaches 4297 or 146 to 151, so the patch alone decides what stands there.
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufe03(), [](uint8_t* b, const uint8_t* a) {
        image::PutI16(b, 4297, Projektcode(image::GetI16(a, 116)));
        for (uint32_t i = 0; i < 3; ++i) image::PutI16(b, 146 + 2 * i, 0);
    });

    upgrade::VariantenlistenLeeren(*neu);
    neu->Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
    // Both versions share these four record types, so copy constructors do the work. The loops
    // dereference each entry, so the old lists must hold no null.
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
