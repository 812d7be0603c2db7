#include "upgrader/en11-en15/TConvert_InENVX3.h"

#include "core/ByteImage.h"
#include "normtables/Primaerenergiefaktor.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/en11-en15/Verknuepfen.h"

#include <vector>

using upgrade::B;
using upgrade::T;

namespace {

// ---------------------------------------------------------------- run tables

// The current glazing has a double more at 69 and an int16 more at 101.
const upgrade::LauftabelleVon<TVerglasungVersion21, TVerglasung>& VerglasungLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 12),      T(12, 12, 30),    B(42, 42, 27),      B(69, 77, 16),     B(85, 93, 8),
        B(93, 103, 4),    T(97, 107, 500),  T(597, 607, 225, 45), B(822, 832, 16),
    };
    static constexpr upgrade::LauftabelleVon<TVerglasungVersion21, TVerglasung> t{l};
    return t;
}

// The current frame has a byte more at 55 and an int16 more at 66.
const upgrade::LauftabelleVon<TRahmenVersion21, TRahmen>& RahmenLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 12),   T(12, 12, 30),   B(42, 42, 13),      B(55, 56, 10),   B(65, 68, 2),
        T(67, 70, 500), T(567, 570, 225, 45), B(792, 795, 16),
    };
    static constexpr upgrade::LauftabelleVon<TRahmenVersion21, TRahmen> t{l};
    return t;
}

// Glazing and frame are converted apart; everything behind them lies 13 bytes further on.
const upgrade::LauftabelleVon<TRFensterVersion21, TRFenster>& RFensterLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 12),          T(12, 12, 30),      T(42, 42, 30),        B(72, 72, 2),
        B(1724, 1737, 45),    T(1769, 1782, 225, 45), B(1994, 2007, 67), T(2061, 2074, 100),
        B(2161, 2174, 12),    B(2177, 2190, 28),
    };
    static constexpr upgrade::LauftabelleVon<TRFensterVersion21, TRFenster> t{l};
    return t;
}

// Same layout; the panel edge length l_p at 388 travels too, since the current placed
// window computes its supplement Delta U from it. The byte at 432 keeps the constructor's 0.
const upgrade::LauftabelleVon<TPFensterVersion21, TPFenster>& PFensterLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        B(4, 4, 8),      T(12, 12, 30),  T(42, 42, 11),  B(53, 53, 8),    B(69, 69, 53),
        T(122, 122, 81), B(203, 203, 8), T(211, 211, 81), B(292, 292, 140), T(433, 433, 100),
        B(533, 533, 72),
    };
    static constexpr upgrade::LauftabelleVon<TPFensterVersion21, TPFenster> t{l};
    return t;
}

const upgrade::LauftabelleVon<TProjektVersion21, TProjektVersion23>& ProjektLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),
        B(30, 30, 99),
        B(129, 138, 21),
        B(162, 171, 20),
        B(182, 197, 5),
        B(187, 203, 1),
        B(188, 205, 2),
        T(190, 207, 50),
        B(240, 257, 9),
        B(249, 266, 2),
        B(249, 268, 2),          // the second code of EN_15.00 from the same field
        B(251, 272, 30),
        B(281, 303, 38),
        B(319, 341, 2),
        B(321, 343, 10252),
        T(10573, 10595, 60),
        B(10633, 10655, 2),
        T(10635, 10657, 50),
        B(10685, 10707, 1),
        T(10686, 10708, 50),
        B(10736, 10758, 41),
        B(10777, 10799, 2),      // the plant-expenditure method, mapped after
        B(10779, 10801, 40),
        B(10819, 10849, 50),
        T(10869, 10899, 1000),
        B(11869, 11899, 59),
        B(11928, 11958, 19),     // the plant example, unless the old method is 1
        B(11947, 11995, 18),
        B(11965, 12013, 2),
        T(11967, 12015, 50),
        B(12017, 12065, 33),
        B(12050, 12108, 57),
        B(12107, 12165, 10),     // the CO2 equivalent behind it is looked up anew
        B(12125, 12183, 13),
        T(12138, 12196, 2760, 120),
        B(14898, 14956, 212),    // the moisture proof's climate
        B(15110, 15168, 56),     // the temperature set
        B(15166, 15224, 8),
        B(15174, 15232, 2),
        T(15176, 15238, 50),
        B(15226, 15288, 112),    // climate selection and own temperatures
        T(15338, 15400, 50),
        B(15388, 15450, 71),
        B(15535, 15597, 1560),
        B(17095, 17157, 112),
        B(17207, 17269, 736),
        B(17943, 18029, 176),
        B(18119, 18213, 220),
        B(18355, 18449, 120),
        T(18475, 18569, 20),
        T(18495, 18589, 20),
        B(18515, 18609, 435),
        B(18950, 19044, 440),    // the energy-carrier settings
        B(19390, 19484, 182),
        B(19748, 19842, 8),
        B(19764, 19858, 32),
        B(19828, 20018, 32),
        B(19972, 20162, 34),
        T(20006, 20196, 150, 50),
        B(20156, 20346, 2),
        T(20158, 20348, 150, 50),
        B(20308, 20498, 2),
        T(20310, 20500, 150, 50),
        B(20460, 20650, 1),
        B(20461, 20651, 2),
        B(20463, 20653, 9),
        B(20480, 20662, 46),
        B(20526, 20708, 55),     // the text of 64 bytes shortened to 56
        B(20590, 20772, 8),
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion21, TProjektVersion23> t{l};
    return t;
}

// Fields the EN_15.00 variant has and EN_14.00 does not, with the values they hold after
// the step (offset, bytes; doubles set apart).
void NeueFelderSetzen(uint8_t* b)
{
    static constexpr struct {
        uint32_t offset, bytes;
    } nullen[] = {
        {129, 9},    {159, 12},   {193, 4},    {202, 1},    {204, 1},    {302, 1},    {11977, 18}, {12098, 2},
        {15234, 4},  {18005, 24}, {18205, 8},  {18433, 16}, {19666, 176}, {19850, 8}, {19890, 128}, {20050, 112},
    };
    for (const auto& n : nullen) std::memset(b + n.offset, 0, n.bytes);
    image::PutI16(b, 191, 1); // the mode code with which every EN_14.00 record looked up its factors
    image::PutF64(b, 12100, 100.0);
    image::PutF64(b, 20764, 0.7);
    b[20763] = 0;
}

const upgrade::LauftabelleVon<TGesamtProjektVersion21, TGesamtProjektVersion22>& GesamtProjektLaeufe()
{
    static constexpr upgrade::Lauf l[] = {
        T(260, 360, 260),      B(520, 620, 4554),     B(6324, 6424, 4636),   B(11842, 11940, 32388),
        B(44232, 44330, 659),  T(44891, 44989, 5),    T(45019, 45122, 5),    B(45147, 45255, 134),
        T(45281, 45389, 5),    T(45409, 45522, 5),    T(45537, 45655, 5),    B(45665, 45788, 441),
        B(46140, 46263, 16),   B(46156, 46279, 8),    B(46164, 46287, 1116), B(47280, 47420, 4275),
        B(51559, 51699, 1),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion21, TGesamtProjektVersion22> t{l};
    return t;
}

// Raised by 2 when above 0, as EN_15.00 numbers the method codes.
int16_t UmZweiHoeher(int16_t code) { return code > 0 ? static_cast<int16_t>(code + 2) : code; }

template <class T> void Kopien(const TISListImp<T>& von, TISListImp<T>& nach)
{
    for (const T* e : von) nach.AddNachGleichen(new T(*e));
}

} // namespace

namespace upgrade {

int16_t AufwandsverfahrenEN15(int16_t alt)
{
    switch (alt) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 4;
    case 5: return 5;
    case 6: return 3;
    default: return 0; // 0, 1 (the plant example, given its number apart) and unknown methods
    }
}

int16_t AnlagenbeispielEN15(int16_t auswahl)
{
    static constexpr int16_t beispiele[] = {3, 15, 31, 26, 50, 60};
    return auswahl >= 0 && auswahl < 6 ? beispiele[auswahl] : 0;
}

} // namespace upgrade

// ---------------------------------------------------------------- whole project

upgrade::Ergebnis TConvert_InENVX3::ConvertGesamtProjekt(TGesamtProjektVersion22* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion21>(
        neu, pfad, [this](TGesamtProjektVersion22* z, const TGesamtProjektVersion21* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENVX3::ConvertGesamtProjekt(TGesamtProjektVersion22* neu, const TGesamtProjektVersion21* alt)
{
    upgrade::Uebertragen(*alt, *neu, GesamtProjektLaeufe(), [this](uint8_t* bild, const uint8_t* a) {
        image::PutText(bild, 100, upgrade::PfadBreite, Zielname);
        image::PutI16(bild, 44328, static_cast<int16_t>(image::GetI16(a, 44230) + 2));
        for (int i = 0; i < 4; ++i) image::PutI16(bild, 46279 + 2 * i, UmZweiHoeher(image::GetI16(a, 46156 + 2 * i)));
    });
    neu->Energietraeger1 = alt->Energietraeger1;
    for (const TProjektVersion21* v : alt->Varianten) {
        auto* p = new TProjektVersion23();
        ConvertProjekt(p, v);
        neu->Varianten.AddNachGleichen(p);
    }
}

// ---------------------------------------------------------------- variant

void TConvert_InENVX3::ConvertProjekt(TProjektVersion23* neu, const TProjektVersion21* alt)
{
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufe(), [](uint8_t* b, const uint8_t* a) {
        NeueFelderSetzen(b);
        const int16_t code = image::GetI16(a, 249);
        image::PutI16(b, 270, code > 3 ? static_cast<int16_t>(code - 3) : code > 0 ? int16_t{0} : code);
        const int16_t code319 = image::GetI16(a, 319);
        image::PutI16(b, 341, code319 > 0 ? static_cast<int16_t>(code319 + 1) : code319);

        const int16_t methode = image::GetI16(a, 10777);
        image::PutI16(b, 10799, upgrade::AufwandsverfahrenEN15(methode));
        if (methode == 1) {
            // The plant example is set from the old selection, not copied.
            std::memset(b + 11958, 0, 12);
            const int16_t beispiel = upgrade::AnlagenbeispielEN15(image::GetI16(a, 10779));
            image::PutI16(b, 11970, beispiel);
            image::PutI32(b, 11972, beispiel);
            b[11976] = 0;
            image::PutBytes(b, 11995, a + 10781, 2);
            image::PutBytes(b, 11997, a + 10783, 16); // primary-energy factor and CO2 equivalent
        }

        // A share that only EN_15.00 keeps; the old double at 20472 decides whether it is known.
        const double teiler = image::GetF64(a, 19828);
        double anteil = 90.0;
        if (image::GetF64(a, 20472) > 0.001 && teiler > 0.001)
            anteil = (image::GetF64(a, 19444) + image::GetF64(a, 19412)) / teiler * 100.0;
        image::PutF64(b, 10841, anteil);

        if (image::GetI16(a, 20461) == 4) image::PutI16(b, 20651, 3);
        // Looked up anew: the EN_15.00 record keeps the library's value for carrier 18.
        image::PutF64(b, 12175, GetCO2Aequivalent(18, 311.0, nullptr));
    });
    upgrade::KlimadatenNeu(*neu);

    upgrade::VariantenlistenLeeren(*neu);
    Kopien(alt->RBauteile, neu->RBauteile);
    Kopien(alt->PBauteile, neu->PBauteile);
    // Window types before placed windows: a placed window finds its type among the converted ones.
    for (const TRFensterVersion21* t : alt->RFensterListe) {
        auto* r = new TRFenster();
        ConvertRFenster(r, t);
        neu->RFensterListe.Add(r);
    }
    for (const TPFensterVersion21* p : alt->PFensterListe) {
        auto* n = new TPFenster();
        ConvertPFenster(n, p, neu);
        neu->PFensterListe.Add(n);
    }
    for (const TTypNummer& t : alt->TypNummern) neu->TypNummern.Add(t);
    InitTextListe(neu->Textzeilen1, alt->Textzeilen1);
    InitTextListe(neu->Textzeilen2, alt->Textzeilen2);
    Kopien(alt->Fassaden, neu->Fassaden);
    Kopien(alt->SWFenster2003, neu->SWFenster2003);
    Kopien(alt->SWRaeume2001, neu->SWRaeume2001);
    Kopien(alt->SWFenster2001, neu->SWFenster2001);
    Kopien(alt->SWRaeume2003, neu->SWRaeume2003);
    Kopien(alt->BereicheHA, neu->BereicheHA);
    Kopien(alt->BereicheTWW, neu->BereicheTWW);
    Kopien(alt->BereicheLA, neu->BereicheLA);
    Kopien(alt->Gebaeudevolumen, neu->Gebaeudevolumen);
    Kopien(alt->Luftvolumen, neu->Luftvolumen);
    for (const TBaustoffSumme& s : alt->BaustoffSummen) neu->BaustoffSummen.AddNachGleichen(s);
    // The copied placed components point into the old record until linked again.
    upgrade::PlatzierteVerknuepfen(*neu, false);
}

// ---------------------------------------------------------------- window records

void TConvert_InENVX3::ConvertVerglasung(TVerglasung* neu, const TVerglasungVersion21* alt)
{
    upgrade::Uebertragen(*alt, *neu, VerglasungLaeufe());
}

void TConvert_InENVX3::ConvertRahmen(TRahmen* neu, const TRahmenVersion21* alt)
{
    upgrade::Uebertragen(*alt, *neu, RahmenLaeufe());
}

void TConvert_InENVX3::ConvertRFenster(TRFenster* neu, const TRFensterVersion21* alt)
{
    upgrade::Uebertragen(*alt, *neu, RFensterLaeufe(), [](uint8_t* b, const uint8_t*) {
        image::PutI16(b, 1759, UmZweiHoeher(image::GetI16(b, 1759)));
    });
    ConvertVerglasung(&neu->Verglasung, &alt->Verglasung);
    ConvertRahmen(&neu->Rahmen, &alt->Rahmen);
    neu->Beschreibung.Flush(Delete);
    InitTextListe(neu->Beschreibung, alt->Beschreibung);
    neu->PFensterListe.Flush();
    for (const TTypNummer& t : alt->PFensterListe) neu->PFensterListe.Add(t);
}

void TConvert_InENVX3::ConvertPFenster(TPFenster* neu, const TPFensterVersion21* alt, TProjektVersion23* variante)
{
    upgrade::Uebertragen(*alt, *neu, PFensterLaeufe());
    const int16_t nummer = alt->RFensterNummer;
    neu->RFenster = variante ? variante->RFensterListe.FirstThat([nummer](const TRFenster& t) { return t.Nummer == nummer; })
                             : nullptr;
    neu->DimListe.Flush(Delete);
    for (const TDimVolumen* d : alt->DimListe) {
        auto* n = new TDimVolumen();
        *n = *d;
        neu->DimListe.AddNachGleichen(n);
    }
    neu->PlatzierungListe.Flush();
    for (const TTypNummer& t : alt->PlatzierungListe) neu->PlatzierungListe.Add(t);
}
