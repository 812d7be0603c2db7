#include "upgrader/en11-en15/TConvert_InENVX21.h"

#include "core/ByteImage.h"
#include "core/Zahltext.h"
#include "upgrader/common/Lauftabelle.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using upgrade::B;
using upgrade::T;

namespace {

// The shared part of EN_11.00 to EN_14.00 up to `ende`: every field at its offset, but the
// file name (the destination name), the third set of description texts and the second
// energy-carrier settings (the newer constructor's), and the first energy-carrier settings
// (assigned apart).
#define GEMEINSAMER_TEIL(ende) T(260, 260, 260), B(520, 520, 4554), B(6324, 6324, 4636), B(11840, 11840, ende - 11840)

const upgrade::LauftabelleVon<TGesamtProjektVersion18, TGesamtProjektVersion19>& Laeufe21()
{
    static constexpr upgrade::Lauf l[] = {GEMEINSAMER_TEIL(44561), B(44561, 46636, 13)};
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion18, TGesamtProjektVersion19> t{l};
    return t;
}

const upgrade::LauftabelleVon<TGesamtProjektVersion19, TGesamtProjektVersion20>& Laeufe22()
{
    static constexpr upgrade::Lauf l[] = {
        GEMEINSAMER_TEIL(44561), B(44561, 44563, 4), B(44565, 44569, 1042), B(45607, 46147, 289),
        B(45896, 46470, 740),    B(46644, 51873, 4), B(46636, 51877, 8),    B(46648, 51889, 1),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion19, TGesamtProjektVersion20> t{l};
    return t;
}

// The dated entries and the list are built apart (DatenUndListe).
const upgrade::LauftabelleVon<TGesamtProjektVersion20, TGesamtProjektVersion21>& Laeufe23()
{
    static constexpr upgrade::Lauf l[] = {
        GEMEINSAMER_TEIL(35274),
        B(35274, 35274, 10),       // per entry: the end date is the start date a year later
        T(36384, 35728, 500, 50),
        B(41044, 40693, 40),       // per group of the list: three values and a flag, the sixth of
        B(41084, 40741, 5),        // each keeping its preset
        B(41089, 40747, 40),
        B(41129, 40795, 40),
        B(41174, 40843, 4436),
        B(45610, 45280, 385),
        B(45995, 45665, 2),
        T(45997, 45667, 128),
        B(46125, 45795, 311),
        B(46470, 46140, 16),
        B(46486, 46156, 8),        // four codes, raised after
        B(46494, 46164, 5379),
        B(51873, 51543, 4),
        B(51877, 51547, 8),
        B(51889, 51559, 1),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion20, TGesamtProjektVersion21> t{l};
    return t;
}

#undef GEMEINSAMER_TEIL

// The leading number of a text as the C library reads it in the C locale; 0 when there is
// none. The point is the decimal mark whatever the program's locale.
double Zahl(const std::string& text) { return zahltext::FuehrendeZahl(text); }

// Cut to a whole number, the low 16 bits taken as unsigned.
uint16_t Niedrige16Bit(double wert)
{
    if (!std::isfinite(wert)) return 0;
    double rest = std::fmod(std::trunc(wert), 65536.0);
    if (rest < 0) rest += 65536.0;
    return static_cast<uint16_t>(rest);
}

std::string Text(const uint8_t* bild, uint32_t offset, size_t breite)
{
    const auto* t = reinterpret_cast<const char*>(bild + offset);
    return std::string(t, ::strnlen(t, breite));
}

// Dated entries and the numbered list of EN_14.00 from the texts of EN_13.00.
void DatenUndListe(uint8_t* neu, const uint8_t* alt)
{
    int32_t mitDatum = 0;
    for (uint32_t j = 0; j < 10; ++j) {
        const auto* start = reinterpret_cast<const char*>(alt + 35284 + 15 * j);
        if (::strnlen(start, 15) > 0) ++mitDatum;
        const upgrade::TDatum a = upgrade::DatumAusText(start, 15);
        upgrade::TDatum e;
        if (alt[35274 + j]) {
            e = a;
            e.Jahr = static_cast<uint16_t>(a.Jahr + 1);
        } else {
            e = upgrade::DatumAusText(reinterpret_cast<const char*>(alt + 35434 + 15 * j), 15);
        }
        const uint16_t werte[6] = {a.Jahr, a.Monat, a.Tag, e.Jahr, e.Monat, e.Tag};
        for (uint32_t w = 0; w < 6; ++w) image::PutU16(neu, 35288 + 20 * w + 2 * j, werte[w]);
        for (uint32_t z = 0; z < 4; ++z)
            image::PutF64(neu, 35408 + 32 * j + 8 * z, Zahl(Text(alt, 35584 + 80 * j + 20 * z, 20)));
    }
    image::PutI32(neu, 35284, mitDatum);

    int32_t n = 0;
    neu[40692] = 0;
    for (uint32_t k = 0; k < 5; ++k)
        for (uint32_t s = 0; s < 4; ++s) {
            const std::string erster = Text(alt, 36884 + 800 * k + 200 * s, 100);
            const std::string zweiter = Text(alt, 36984 + 800 * k + 200 * s, 100);
            const double wert = image::GetF64(alt, 40884 + 32 * k + 8 * s);
            if (!(wert > 0.1) && erster.empty() && zweiter.empty()) continue;
            const uint32_t i = static_cast<uint32_t>(n);
            image::PutText(neu, 36432 + 200 * i, 200, (erster + " " + zweiter).substr(0, 199));
            neu[40592 + 20 * k + i] = 1;
            image::PutF64(neu, 40432 + 8 * i, wert);
            image::PutText(neu, 36232 + 10 * i, 10, std::to_string(n + 1));
            ++n;
        }
    image::PutI32(neu, 36228, n);
}

// The memory form of every step: the runs, the destination name, the first energy-carrier
// settings, then a copy of every variant in list order.
template <class A, class N, class Nachher>
void GesamtProjektFortschreiben(const char* zielname, N* neu, const A* alt, const upgrade::LauftabelleVon<A, N>& laeufe,
                                Nachher nachher)
{
    upgrade::Uebertragen(*alt, *neu, laeufe, [&](uint8_t* b, const uint8_t* a) {
        image::PutText(b, 0, upgrade::PfadBreite, zielname);
        nachher(b, a);
    });
    neu->Energietraeger1 = alt->Energietraeger1;
    for (const TProjektVersion21* v : alt->Varianten) neu->Varianten.AddNachGleichen(new TProjektVersion21(*v));
}

} // namespace

namespace upgrade {

TDatum DatumAusText(const char* text, size_t breite)
{
    const std::string t = text ? std::string(text, ::strnlen(text, breite)) : std::string();
    std::string teile[3];
    size_t anfang = 0;
    for (int i = 0; i < 3 && anfang <= t.size(); ++i) {
        const size_t punkt = t.find('.', anfang);
        teile[i] = t.substr(anfang, punkt == std::string::npos ? std::string::npos : punkt - anfang);
        if (punkt == std::string::npos) break;
        anfang = punkt + 1;
    }
    TDatum d;
    d.Tag = Niedrige16Bit(Zahl(teile[0]));
    d.Monat = Niedrige16Bit(Zahl(teile[1]));
    d.Jahr = Niedrige16Bit(Zahl(teile[2]));
    if (d.Jahr < 1900) d.Jahr = 1900;
    if (d.Jahr > 2100) d.Jahr = 2100;
    if (d.Monat < 1) d.Monat = 1;
    if (d.Monat > 12) d.Monat = 12;
    if (d.Tag < 1) d.Tag = 1;
    if (d.Tag > 31) d.Tag = 31;
    if ((d.Monat == 4 || d.Monat == 6 || d.Monat == 9 || d.Monat == 11) && d.Tag > 30) d.Tag = 30;
    if (d.Monat == 2 && d.Tag > 28) d.Tag = 28;
    return d;
}

} // namespace upgrade

upgrade::Ergebnis TConvert_InENVX21::ConvertGesamtProjekt(TGesamtProjektVersion19* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion18>(
        neu, pfad, [this](TGesamtProjektVersion19* z, const TGesamtProjektVersion18* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENVX21::ConvertGesamtProjekt(TGesamtProjektVersion19* neu, const TGesamtProjektVersion18* alt)
{
    GesamtProjektFortschreiben(Zielname, neu, alt, Laeufe21(), [](uint8_t*, const uint8_t*) {});
}

upgrade::Ergebnis TConvert_InENVX22::ConvertGesamtProjekt(TGesamtProjektVersion20* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion19>(
        neu, pfad, [this](TGesamtProjektVersion20* z, const TGesamtProjektVersion19* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENVX22::ConvertGesamtProjekt(TGesamtProjektVersion20* neu, const TGesamtProjektVersion19* alt)
{
    GesamtProjektFortschreiben(Zielname, neu, alt, Laeufe22(), [](uint8_t*, const uint8_t*) {});
}

upgrade::Ergebnis TConvert_InENVX23::ConvertGesamtProjekt(TGesamtProjektVersion21* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion20>(
        neu, pfad, [this](TGesamtProjektVersion21* z, const TGesamtProjektVersion20* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENVX23::ConvertGesamtProjekt(TGesamtProjektVersion21* neu, const TGesamtProjektVersion20* alt)
{
    GesamtProjektFortschreiben(Zielname, neu, alt, Laeufe23(), [](uint8_t* b, const uint8_t* a) {
        DatenUndListe(b, a);
        for (uint32_t i = 0; i < 4; ++i) {
            const int16_t code = image::GetI16(b, 46156 + 2 * i);
            if (code > 0) image::PutI16(b, 46156 + 2 * i, static_cast<int16_t>(code + 2));
        }
    });
}
