#include "upgrader/versions-600-en500/steps/TConvert_InENV2.h"

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/versions-600-en500/steps/Elementkopien.h"

#include <cmath>
#include <memory>

using upgrade::B;
using upgrade::T;

namespace {

// The description is copied whole; the int16 at 3824 is not carried.
const upgrade::LauftabelleVon<TGesamtProjektVersion8, TGesamtProjektVersion9>& GesamtLaeufe01()
{
    static constexpr upgrade::Lauf l[] = {T(260, 260, 260), B(520, 520, 3304)};
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion8, TGesamtProjektVersion9> t{l};
    return t;
}

// A project: the runs from 366 on move to make room for the fields EN_2.00 inserts. Not
// carried: the reserves at 184 and 3967 and the run-time slots at 1823.
const upgrade::LauftabelleVon<TProjektVersion8, TProjektVersion9>& ProjektLaeufe01()
{
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),        B(30, 30, 88),     T(118, 118, 50),    B(168, 168, 16),     B(190, 190, 17),
        T(207, 207, 50),    B(257, 257, 109),  B(366, 539, 38),    B(404, 579, 8),      B(412, 595, 48),
        T(460, 643, 1000),  B(1460, 1695, 87), B(1547, 3986, 276), B(1867, 4306, 1560), B(3427, 6202, 540),
        B(3983, 6758, 403), B(4386, 8069, 54),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion8, TProjektVersion9> t{l};
    return t;
}

// A window type: the double at 111 is carried three times, the runs from 119 on move.
const upgrade::LauftabelleVon<TRFensterVersion8, TRFensterVersion12>& FensterLaeufe01()
{
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 12),    T(12, 12, 30),   T(42, 42, 30),   B(72, 72, 2),         B(78, 78, 41),   B(111, 119, 8),
        B(111, 127, 8), B(119, 135, 12), B(131, 171, 11), T(142, 182, 225, 45), B(367, 407, 22), B(393, 433, 28),
    };
    static constexpr upgrade::LauftabelleVon<TRFensterVersion8, TRFensterVersion12> t{l};
    return t;
}

// A placed window: the runs from 364 on move 16 bytes on for the glazing edge.
const upgrade::LauftabelleVon<TPFensterVersion8, TPFensterVersion12>& PFensterLaeufe01()
{
    static constexpr upgrade::Lauf l[] = {
        B(4, 4, 8),      T(12, 12, 30),  T(42, 42, 11),   B(53, 53, 8),    B(69, 69, 37),
        T(106, 106, 81), B(187, 187, 8), T(195, 195, 81), B(276, 276, 88), B(364, 380, 96),
    };
    static constexpr upgrade::LauftabelleVon<TPFensterVersion8, TPFensterVersion12> t{l};
    return t;
}

} // namespace

double TConvert_InENV2::Glasrandlaenge(double flaeche, double rahmenanteil)
{
    const double verglast = (1.0 - 0.01 * rahmenanteil) * flaeche;
    return verglast > 0.0 ? 4.0 * std::sqrt(verglast) : 0.0;
}

upgrade::Ergebnis TConvert_InENV2::ConvertGesamtProjekt(TGesamtProjektVersion9* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion8>(
        neu, pfad, [this](TGesamtProjektVersion9* z, const TGesamtProjektVersion8* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENV2::ConvertGesamtProjekt(TGesamtProjektVersion9* neu, const TGesamtProjektVersion8* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, GesamtLaeufe01(),
                         [this](uint8_t* b, const uint8_t*) { image::PutText(b, 0, upgrade::PfadBreite, Zielname); });
    for (const TProjektVersion8* v : alt->Varianten) {
        auto p = std::make_unique<TProjektVersion9>();
        ConvertProjekt(p.get(), v);
        neu->Varianten.AddNachGleichen(p.release());
    }
}

void TConvert_InENV2::ConvertRFenster(TRFensterVersion12* neu, const TRFensterVersion8* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, FensterLaeufe01(), [](uint8_t* b, const uint8_t* a) {
        image::PutI16(b, 147, Fenstercode(image::GetI16(a, 119), image::GetI16(a, 129)));
    });
    neu->Beschreibung.Flush(Delete);
    InitTextListe(neu->Beschreibung, alt->Beschreibung);
    neu->PFensterListe.Flush();
    for (const TTypNummer& t : alt->PFensterListe) neu->PFensterListe.Add(t);
}

void TConvert_InENV2::ConvertPFenster(TPFensterVersion12* neu, const TPFensterVersion8* alt,
                                      const TProjektVersion9* projekt)
{
    if (!neu || !alt) return;
    // A placed window without type has no glazing to measure.
    const double rand = alt->RFenster ? Glasrandlaenge(alt->Flaeche, alt->RFenster->Rahmenanteil) : 0.0;
    upgrade::Uebertragen(*alt, *neu, PFensterLaeufe01(),
                         [rand](uint8_t* b, const uint8_t*) { image::PutF64(b, 364, rand); });
    neu->RFenster = projekt ? upgrade::detail::MitNummer(projekt->RFensterListe, neu->RFensterNummer) : nullptr;
    neu->DimListe.Flush(Delete);
    for (const TDimVolumen* d : alt->DimListe) {
        auto* kopie = new TDimVolumen();
        *kopie = *d;
        neu->DimListe.AddNachGleichen(kopie);
    }
    neu->PlatzierungListe.Flush();
    for (const TTypNummer& t : alt->PlatzierungListe) neu->PlatzierungListe.Add(t);
}

void TConvert_InENV2::ConvertProjekt(TProjektVersion9* neu, const TProjektVersion8* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufe01(), [](uint8_t* b, const uint8_t* a) {
        image::PutI16(b, 571, Projektcode(image::GetI16(a, 398)));
    });

    upgrade::VariantenlistenLeeren(*neu);
    neu->Klimadaten = std::make_unique<TMeteorologischeDaten>(0, 0, nullptr, nullptr);
    for (const TRBauteilVersion11* t : alt->RBauteile) neu->RBauteile.AddNachGleichen(new TRBauteilVersion11(*t));
    for (const TPBauteilVersion11* p : alt->PBauteile) neu->PBauteile.AddNachGleichen(new TPBauteilVersion11(*p));
    for (const TRFensterVersion8* f : alt->RFensterListe) {
        auto* typ = new TRFensterVersion12();
        ConvertRFenster(typ, f);
        neu->RFensterListe.AddNachGleichen(typ);
    }
    for (const TPFensterVersion8* f : alt->PFensterListe) {
        auto* platziert = new TPFensterVersion12();
        ConvertPFenster(platziert, f, neu);
        neu->PFensterListe.AddNachGleichen(platziert);
    }
    // The copied placed components refer to the old project's types: each takes the new
    // type that lists it, or none. A placed window keeps the type it found by number
    // unless a type's placement list names it.
    upgrade::PlatzierteVerknuepfen(*neu, false);
    upgrade::ElementeKopieren(*neu, *alt);
}
