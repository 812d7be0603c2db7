/*
 * Turns a whole project held in V26 records into the current records, from the project through its
 * variants down to components and plant areas. Fixed fields travel through Uebertragen: a run
 * table copies byte ranges of the old image into the new one, a hook where given corrects the
 * result, and bytes that neither touches keep what the new object held before. Lists and some
 * member objects are copied by hand afterwards. The new objects must therefore be constructed, and
 * their emissions presets set, before the image is carried over, and component types must be
 * listed before the placements that refer to them.
 */
#include "upgrader/en16-en19/TConvert_InENVX5.h"

#include "core/ByteImage.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "model/TSWFenster.h"
#include "model/TSWRaum.h"
#include "normtables/TMeteorologischeDaten.h"
#include "upgrader/common/Bildvorgaben.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"

#include <memory>

using upgrade::B;
using upgrade::T;

namespace {

// ---------------------------------------------------------------- run tables

const upgrade::LauftabelleVon<TEinfachBauteilVersion26, TEinfachBauteil>& BereichLaeufe()
{
    // A run gives old offset, new offset and length. Offsets agree up to 1328; then the new image
    // gains bytes, so the distance grows to 56 at old 1329, 64 at 1330 and 72 at 1533. Old bytes
    // 32 to 35, 94 to 476 and 1534 to 1535 are not carried.
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),       B(30, 30, 2),       B(36, 36, 4),       T(40, 40, 50),      B(90, 90, 4),
        B(477, 477, 260),  T(737, 737, 100),   B(837, 837, 492),   B(1329, 1385, 1),   B(1330, 1394, 101),
        T(1431, 1495, 100), B(1531, 1595, 2),  B(1533, 1605, 1),   B(1536, 1608, 12),
    };
    static constexpr upgrade::LauftabelleVon<TEinfachBauteilVersion26, TEinfachBauteil> t{l};
    return t;
}

const upgrade::LauftabelleVon<TRBauteilVersion26, TRBauteil>& RBauteilLaeufe()
{
    // Old and new offsets are equal here. The gaps at 44 to 47, 374 to 381 and 515 to 525 are left
    // out on purpose of the table; the lists of the component are filled in ConvertRBauteil.
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 12), T(12, 12, 30), B(42, 42, 2), B(48, 48, 326), B(382, 382, 133), B(526, 526, 8),
    };
    static constexpr upgrade::LauftabelleVon<TRBauteilVersion26, TRBauteil> t{l};
    return t;
}

const upgrade::LauftabelleVon<TPBauteilVersion26, TPBauteil>& PBauteilLaeufe()
{
    // Offsets are unchanged again, with three gaps of four bytes at 43, 61 and 81. The link to the
    // component type is not taken from the image; ConvertPBauteil looks it up by number.
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 2),   T(2, 2, 30),   T(32, 32, 11),  B(47, 47, 14),
        B(65, 65, 16), B(85, 85, 18), T(103, 103, 100), B(203, 203, 200),
    };
    static constexpr upgrade::LauftabelleVon<TPBauteilVersion26, TPBauteil> t{l};
    return t;
}

// Transfer blocks: old block offsets into record offsets of the current plant areas. Each
// CO2 double goes to offset 727 of the emissions record that replaces it.
const upgrade::LauftabelleVon<TBereichHATransferV26, TBereichHA>& HATransferLaeufe()
{
    // Example: old bytes 0 to 70 land at 2 to 72, so the first emissions record begins at 73 and
    // the CO2 double of old offset 71 goes to 73 + 727 = 800. Old bytes 793 to 800 and 892, which
    // no constructor sets, are skipped so that undefined content does not reach the new record.
    static constexpr upgrade::Lauf l[] = {
        B(0, 2, 71),      B(71, 800, 8),    B(79, 849, 14),   B(93, 1590, 8),   B(101, 1639, 8),
        B(109, 1647, 24), B(133, 1671, 142), B(275, 2540, 8), B(283, 2589, 266), B(549, 3582, 8),
        B(557, 3631, 236), B(801, 3875, 91), B(893, 3967, 10), B(903, 4704, 8),
    };
    static constexpr upgrade::LauftabelleVon<TBereichHATransferV26, TBereichHA> t{l};
    return t;
}

const upgrade::LauftabelleVon<TBereichTWWTransferV26, TBereichTWW>& TWWTransferLaeufe()
{
    // The four bytes at old offset 273, set by no constructor, are skipped: the run from 240 ends
    // at 272 and the next begins at 277, while the new offsets 1811 to 1814 stay as they were.
    static constexpr upgrade::Lauf l[] = {
        B(0, 2, 92),      B(92, 821, 8),    B(100, 870, 132), B(232, 1729, 8),
        B(240, 1778, 33), B(277, 1815, 301), B(578, 2843, 8), B(586, 2892, 3),
    };
    static constexpr upgrade::LauftabelleVon<TBereichTWWTransferV26, TBereichTWW> t{l};
    return t;
}

const upgrade::LauftabelleVon<TBereichLATransferV26, TBereichLA>& LATransferLaeufe()
{
    // These runs cover the old block of 485 bytes without a gap. Splits occur just where a CO2
    // double leaves its neighbours, for example 115, which goes to 1612 because its emissions
    // record begins at 885.
    static constexpr upgrade::Lauf l[] = {
        B(0, 2, 92),      B(92, 821, 8),    B(100, 870, 15),  B(115, 1612, 8),  B(123, 1661, 61),
        B(184, 2449, 8),  B(192, 2498, 70), B(262, 3295, 8),  B(270, 3344, 207), B(477, 4278, 8),
    };
    static constexpr upgrade::LauftabelleVon<TBereichLATransferV26, TBereichLA> t{l};
    return t;
}

// The plant areas' numbers and results; the CO2 results go to offset 727 of their
// emissions records.
const upgrade::LauftabelleVon<TBereichHAV26, TBereichHA>& HALaeufe()
{
    // Emissions records in the results lie 775 bytes apart, so the three adjacent doubles at 1065,
    // 1073 and 1081 spread to 5656, 6431 and 7206. The order changes too: the doubles from 1089
    // now stand before these records. Old bytes 2 to 912 are the transfer block and have their own
    // table.
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 2),        B(913, 4753, 152), B(1089, 4905, 24), B(1065, 5656, 8),  B(1073, 6431, 8),
        B(1081, 7206, 8),  B(1113, 7254, 24), B(1161, 7278, 16), B(1137, 8021, 8),  B(1145, 8796, 8),
        B(1153, 9571, 8),  B(1177, 9619, 110), B(1295, 9729, 8), B(1311, 9737, 8),  B(1287, 10472, 8),
        B(1303, 11247, 8),
    };
    static constexpr upgrade::LauftabelleVon<TBereichHAV26, TBereichHA> t{l};
    return t;
}

const upgrade::LauftabelleVon<TBereichTWWV26, TBereichTWW>& TWWLaeufe()
{
    // Same pattern as for the heating areas: the doubles from 775 move ahead of the three CO2
    // results from 751, whose records begin at 3079, hence 3079 + 727 = 3806 for the first.
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 2),       B(591, 2895, 160), B(775, 3055, 24), B(751, 3806, 8),  B(759, 4581, 8),
        B(767, 5356, 8),  B(799, 5404, 24),  B(847, 5428, 16), B(823, 6171, 8),  B(831, 6946, 8),
        B(839, 7721, 8),  B(863, 7769, 110), B(981, 7879, 8),  B(997, 7887, 8),  B(973, 8622, 8),
        B(989, 9397, 8),
    };
    static constexpr upgrade::LauftabelleVon<TBereichTWWV26, TBereichTWW> t{l};
    return t;
}

const upgrade::LauftabelleVon<TBereichLAV26, TBereichLA>& LALaeufe()
{
    // Here the CO2 results come in pairs, 623 with 631 and 679 with 687. At the end the plain
    // doubles 781 and 797 are placed before the emissions records that take 773 and 789.
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 2),      B(487, 4327, 136), B(623, 5190, 8), B(631, 5965, 8), B(639, 6013, 40), B(679, 6780, 8),
        B(687, 7555, 8), B(695, 7603, 78),  B(781, 7681, 8), B(797, 7689, 8), B(773, 8424, 8),  B(789, 9199, 8),
    };
    static constexpr upgrade::LauftabelleVon<TBereichLAV26, TBereichLA> t{l};
    return t;
}

const upgrade::LauftabelleVon<TProjektVersion26, TProjekt>& ProjektLaeufe()
{
    // Runs are sorted by new offset, not by old: 12367 stands before 12359, and 26447 comes last.
    // When changing a run, check the whole table for the old range and keep the new ranges from
    // overlapping, as a shifted run would overwrite part of an emissions record.
    static constexpr upgrade::Lauf l[] = {
        T(0, 0, 30),
        B(30, 30, 129),
        B(171, 171, 90),
        T(261, 261, 100),
        B(361, 361, 2),
        T(363, 363, 50),
        B(413, 413, 10338),
        T(10751, 10751, 60),
        B(10811, 10811, 2),
        T(10813, 10813, 50),
        B(10863, 10863, 1),
        T(10864, 10864, 50),
        B(10914, 10914, 169),
        T(11083, 11083, 1000),
        B(12083, 12083, 96),
        B(12179, 12179, 2),      // carrier code of the plant system
        B(12181, 12181, 8),
        B(12189, 12916, 8),      // its CO2 equivalent into the emissions record at 12189
        B(12197, 13740, 6),
        B(12203, 15297, 2),
        T(12205, 15299, 50),
        B(12255, 15349, 104),
        B(12367, 16180, 8),      // CO2 of electricity into the record at 15453
        B(12359, 16229, 8),
        B(12375, 16237, 13),
        T(12388, 16250, 2760, 120),
        B(15148, 19010, 212),    // the moisture proof's climate
        B(15360, 19222, 56),     // the temperature set
        B(15416, 19278, 14),
        T(15430, 19292, 50),
        B(15480, 19342, 112),    // climate selection and own temperatures
        T(15592, 19454, 50),
        B(15642, 19504, 3434),   // own irradiance table
        T(19076, 22938, 50),
        B(19126, 22988, 69),
        T(19195, 23057, 2000),
        B(21271, 25133, 2884),
        B(24171, 28033, 120),
        T(24291, 28153, 20),
        T(24311, 28173, 20),
        B(24331, 28193, 452),
        B(25223, 29085, 166),
        B(25389, 29978, 8),      // CO2 of the first total into the record at 29251
        B(25397, 30753, 8),      // of the second total into the record at 30026
        B(25581, 30977, 8),
        B(25597, 30993, 32),
        B(25757, 31153, 32),
        B(25901, 31297, 34),
        T(25935, 31331, 150, 50),
        B(26085, 31481, 2),
        T(26087, 31483, 150, 50),
        B(26237, 31633, 2),
        T(26239, 31635, 150, 50),
        B(26389, 31785, 1),
        B(26390, 31786, 2),
        B(26392, 31788, 8),
        B(26400, 31796, 1),
        B(26421, 32524, 8),      // CO2 into the record at 31797
        B(26437, 33299, 8),      // CO2 of electricity into the record at 32572
        B(26401, 33348, 8),
        B(26409, 33356, 2),
        B(26411, 33358, 2),
        B(26413, 33360, 8),
        B(26429, 33368, 8),
        B(26445, 33376, 2),
        B(26511, 33378, 8),
        B(26519, 33386, 8),
        B(26527, 33394, 16),
        B(26543, 33410, 14),
        B(26447, 33938, 63),     // the 64-byte field but its last byte
    };
    static constexpr upgrade::LauftabelleVon<TProjektVersion26, TProjekt> t{l};
    return t;
}

const upgrade::LauftabelleVon<TGesamtProjektVersion26, TGesamtProjekt>& GesamtProjektLaeufe()
{
    // The distance between old and new offset grows wherever the new image has extra bytes: 1 from
    // old 12109, 5 from 12127, 11 from 45953, 491 from 46193 and 495 from 51337 on. The file name
    // at 0 to 259 is missing because the hook writes the destination name there.
    static constexpr upgrade::Lauf l[] = {
        T(260, 260, 260),     B(520, 520, 5804),    B(6584, 6584, 4644),   B(12108, 12108, 1),
        B(12109, 12110, 18),  B(12127, 12132, 33826), B(45953, 45964, 240), B(46193, 46684, 3810),
        B(50131, 50622, 5),   B(50264, 50755, 148), B(50540, 51031, 5),    B(50673, 51164, 5),
        B(50806, 51297, 2),   T(50808, 51299, 128), B(50936, 51427, 311),  B(51281, 51772, 56),
        B(51337, 51832, 1534), T(52871, 53366, 30), B(52901, 53396, 25),   T(52926, 53421, 400, 20),
        T(53326, 53821, 10240, 256), B(63566, 64061, 4), T(63570, 64065, 20, 5), B(63590, 64085, 2),
        B(63592, 64087, 4),
    };
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion26, TGesamtProjekt> t{l};
    return t;
}

// The name of an energy carrier: the upgrade's text of its code, for the codes 0 to 22;
// a code outside them names no carrier and gives an empty name.
std::string Energietraegername(int code)
{
    // Tested while the code is still signed: after the cast to UINT, -1 would wrap around and the
    // sum would be the id just before the first carrier text.
    if (code < 0 || code > 22) return {};
    return upgrade::Text(upgrade::IDS_ENERGIETRAEGER_ERSTER + static_cast<UINT>(code));
}

template <class T> void ElementeKopieren(const TISListImp<T>& von, TISListImp<T>& nach)
{
    // Empties the target first, deleting what its constructor or earlier use put there, then adds
    // deep copies that the target list owns. The two lists must be different objects, or the flush
    // would destroy the source. Usable just for element types that both versions share.
    nach.Flush(Delete);
    for (const T* e : von) nach.AddNachGleichen(new T(*e));
}

} // namespace

// ---------------------------------------------------------------- whole project

upgrade::Ergebnis TConvert_InENVX5::ConvertGesamtProjekt(TGesamtProjekt* neu, const char* pfad)
{
    // The lambda selects the overload that works in memory, so both forms run through the same
    // conversion.
    return PfadForm<TGesamtProjektVersion26>(
        neu, pfad, [this](TGesamtProjekt* z, const TGesamtProjektVersion26* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENVX5::ConvertGesamtProjekt(TGesamtProjekt* neu, const TGesamtProjektVersion26* alt)
{
    // The hook runs on the new image, so the name written at offset 0 is what the project ends up
    // with; the old project's file name is dropped.
    upgrade::Uebertragen(*alt, *neu, GesamtProjektLaeufe(), [this](uint8_t* bild, const uint8_t*) {
        image::PutText(bild, 0, upgrade::PfadBreite, Zielname);
    });
    neu->Energietraeger1 = alt->Energietraeger1;
    // The variant list of the new project is not flushed here, unlike the lists inside a variant,
    // so it has to be empty on entry; otherwise the converted variants would join those already
    // present.
    for (const TProjektVersion26* v : alt->Varianten) {
        auto* p = new TProjekt();
        ConvertProjekt(p, v);
        neu->Varianten.AddNachGleichen(p);
    }
}

// ---------------------------------------------------------------- variant

void TConvert_InENVX5::ConvertProjekt(TProjekt* neu, const TProjektVersion26* alt)
{
    // Presets first: the CO2 equivalents that the image carries go into these records after.
    neu->EmissionenHeizungStrom.StandardStromVexa();
    // Just the value 1 in the second element picks preset 1; any other value falls back to preset
    // 0.
    neu->EmissionenKombination.StandardVexa(alt->Wert12197[1] == 1 ? 1 : 0);
    neu->EmissionenKombinationStrom.StandardStromVexa();
    // The old variant's carrier index chooses the preset (it arrives at 33356 with the image).
    neu->EmissionenTraegerwahl.StandardVexa(alt->Energietraegerindex26409);
    neu->EmissionenTraegerwahlStrom.StandardStromVexa();

    // The hook sees the image after the runs have been copied, which the corrections below rely
    // on: they read and overwrite values that have already arrived.
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufe(), [alt](uint8_t* bild, const uint8_t*) {
        // No run covers bytes 159 to 170. The three 16-bit values in their second half are set to
        // zero explicitly; 159 to 164 keep the constructor's content.
        for (uint32_t o : {165u, 167u, 169u}) image::PutI16(bild, o, 0);
        // Last byte of the 100-byte text at 261, so that the text ends within its field.
        bild[360] = 0;
        // The old variant stored the carrier as a code alone; the emissions record at 12189 begins
        // with a name, so it is made from the code. Code 23, for instance, leaves the name empty.
        image::PutText(bild, 12189, 50, Energietraegername(alt->Energietraeger12179));
        bild[12189 + 654] = 1;
        // The value comes from old offset 26390; 4 is folded into 3 and other values pass
        // unchanged.
        if (image::GetI16(bild, 31786) == 4) image::PutI16(bild, 31786, 3);
        const double auswahl = image::GetF64(bild, 33386);
        // Positive values move up by one, so 2.0 becomes 3.0. Zero, negative values and
        // not-a-number fail the comparison and stay as they are.
        if (auswahl > 0.0) image::PutF64(bild, 33386, auswahl + 1.0);
        // Last byte of the 2000-byte text that starts at 23057.
        bild[25056] = 0;
        // The run from 26447 brings 63 bytes to 33938 to 34000; this sets the 64th to zero.
        bild[34001] = 0;
    });
    neu->Energietraeger = alt->Energietraeger;
    // Built from fields of the new variant that the image transfer has just filled. Created any
    // earlier, the climate data would be based on the constructor's values.
    neu->Klimadaten = std::make_unique<TMeteorologischeDaten>(neu->Abweichung1, neu->Abweichung2,
                                                              neu->EigeneTemperaturen, neu->EigeneStrahlung);

    // Component types before their placements: a placement finds its type by number.
    neu->TypNummern.Flush();
    // Placements go before the component types they point to, so no placement outlives its type.
    neu->PBauteile.Flush(Delete);
    neu->PFensterListe.Flush(Delete);
    neu->RBauteile.Flush(Delete);
    for (const TRBauteilVersion26* t : alt->RBauteile) {
        auto* r = new TRBauteil();
        // Filled first and added second: the list places an entry by its contents, which the
        // constructor's defaults would misrepresent.
        ConvertRBauteil(r, t);
        neu->RBauteile.AddNachGleichen(r);
    }
    for (const TPBauteilVersion26* p : alt->PBauteile) {
        auto* n = new TPBauteil();
        ConvertPBauteil(n, p, neu);
        neu->PBauteile.AddNachGleichen(n);
    }
    ElementeKopieren(alt->RFensterListe, neu->RFensterListe);
    for (const TPFenster* p : alt->PFensterListe) neu->PFensterListe.Add(new TPFenster(*p));
    // Has to follow the loops above, since linking needs the new types, windows and placements to
    // be in their lists.
    upgrade::PlatzierungenVerknuepfen(*neu);
    for (const TTypNummer& t : alt->TypNummern) neu->TypNummern.Add(t);
    // Both lists of text lines: the program edits them as one text.
    neu->Textzeilen1.Flush(Delete);
    neu->Textzeilen2.Flush(Delete);
    for (const TTextString* z : alt->Textzeilen1) neu->Textzeilen1.AddNachGleichen(new TTextString(*z));
    for (const TTextString* z : alt->Textzeilen2) neu->Textzeilen2.AddNachGleichen(new TTextString(*z));
    ElementeKopieren(alt->Fassaden, neu->Fassaden);
    ElementeKopieren(alt->SWFenster2001, neu->SWFenster2001);
    ElementeKopieren(alt->SWFenster2003, neu->SWFenster2003);
    ElementeKopieren(alt->SWRaeume2001, neu->SWRaeume2001);
    ElementeKopieren(alt->SWRaeume2003, neu->SWRaeume2003);
    neu->BereicheHA.Flush(Delete);
    for (const TBereichHAV26* b : alt->BereicheHA) {
        auto* n = new TBereichHA();
        ConvertTBereichHA(n, b);
        neu->BereicheHA.AddNachGleichen(n);
    }
    neu->BereicheTWW.Flush(Delete);
    for (const TBereichTWWV26* b : alt->BereicheTWW) {
        auto* n = new TBereichTWW();
        ConvertTBereichTWW(n, b);
        neu->BereicheTWW.AddNachGleichen(n);
    }
    neu->BereicheLA.Flush(Delete);
    for (const TBereichLAV26* b : alt->BereicheLA) {
        auto* n = new TBereichLA();
        ConvertTBereichLA(n, b);
        neu->BereicheLA.AddNachGleichen(n);
    }
    ElementeKopieren(alt->Gebaeudevolumen, neu->Gebaeudevolumen);
    ElementeKopieren(alt->Luftvolumen, neu->Luftvolumen);
    // Entries are held by value here, so the flush takes no Delete and the loop copies them
    // directly.
    neu->BaustoffSummen.Flush();
    for (const TBaustoffSumme& s : alt->BaustoffSummen) neu->BaustoffSummen.AddNachGleichen(s);
}

// ---------------------------------------------------------------- components

void TConvert_InENVX5::ConvertEinfachBauteil(TEinfachBauteil* neu, const TEinfachBauteilVersion26* alt)
{
    upgrade::Uebertragen(*alt, *neu, BereichLaeufe());
    // Assigns just the TBaustoff part; whatever the new surface type adds to that base keeps its
    // constructor's value.
    static_cast<TBaustoff&>(neu->Aussenoberflaeche) = alt->Aussenoberflaeche;
    neu->Schichten.Flush();
    for (const TSchicht& s : alt->Schichten) neu->Schichten.AddNachGleichen(s);
    // The drawing object stays the one the constructor made: the current model draws a
    // section from its layers, and the old section carries no drawing state.
}

void TConvert_InENVX5::ConvertRBauteil(TRBauteil* neu, const TRBauteilVersion26* alt)
{
    upgrade::Uebertragen(*alt, *neu, RBauteilLaeufe());
    neu->Bereiche.Flush(Delete);
    for (const TEinfachBauteilVersion26* b : alt->Bereiche) {
        auto* n = new TEinfachBauteil();
        ConvertEinfachBauteil(n, b);
        neu->Bereiche.AddNachGleichen(n);
    }
    neu->Kommentare.Flush(Delete);
    InitTextListe(neu->Kommentare, alt->Kommentare);
    // The placements are listed by number, not by pointer, so the list can be copied although the
    // placements themselves are converted later.
    neu->PBauteilListe.Flush();
    for (const TTypNummer& t : alt->PBauteilListe) neu->PBauteilListe.Add(t);
}

void TConvert_InENVX5::ConvertPBauteil(TPBauteil* neu, const TPBauteilVersion26* alt, TProjekt* variante)
{
    upgrade::Uebertragen(*alt, *neu, PBauteilLaeufe());
    // A local copy, because the search takes the address of a modifiable number and the old record
    // is const.
    int16_t nummer = alt->RBauteilNummer;
    // The pointer refers to an entry owned by the variant's list, so that list must already hold
    // the converted types and must outlive the placement. Without a variant the link is null.
    neu->RBauteil = variante ? variante->RBauteile.FirstThat(RBTListCondFunc1, &nummer) : nullptr;
    neu->DimListe.Flush(Delete);
    for (const TDimVolumen* d : alt->DimListe) {
        auto* n = new TDimVolumen();
        *n = *d;
        neu->DimListe.AddNachGleichen(n);
    }
    neu->PlatzierungListe.Flush();
    for (const TTypNummer& t : alt->PlatzierungListe) neu->PlatzierungListe.Add(t);
}

// ---------------------------------------------------------------- plant areas

void TConvert_InENVX5::ConvertTBereichHATransfer(TBereichHA* neu, const TBereichHATransferV26* alt)
{
    upgrade::Uebertragen(*alt, *neu, HATransferLaeufe(), [alt](uint8_t* bild, const uint8_t*) {
        // Shares that do not compare (not-a-number) count as below the limit.
        const bool keiner = !(alt->Anteile[0] >= 0.01) && !(alt->Anteile[1] >= 0.01) && !(alt->Anteile[2] >= 0.01);
        // Replaces the three shares that the run from 109 has just put at 1647. Shares of 0.005, 0
        // and 0 become 1, 0 and 0, giving everything to the first generator; a single share of
        // 0.01 or more leaves the three untouched, whatever their sum.
        if (keiner) upgrade::DoublesSchreiben(bild, 1647, {1.0, 0.0, 0.0});
    });
}

void TConvert_InENVX5::ConvertTBereichTWWTransfer(TBereichTWW* neu, const TBereichTWWTransferV26* alt)
{
    upgrade::Uebertragen(*alt, *neu, TWWTransferLaeufe());
}

void TConvert_InENVX5::ConvertTBereichLATransfer(TBereichLA* neu, const TBereichLATransferV26* alt)
{
    upgrade::Uebertragen(*alt, *neu, LATransferLaeufe());
}

void TConvert_InENVX5::ConvertTBereichHA(TBereichHA* neu, const TBereichHAV26* alt)
{
    upgrade::Uebertragen(*alt, *neu, HALaeufe());
    // A second transfer into the same record. It fills offsets 2 to 4752, while the table before
    // it writes the number at 0 and the results from 4753 on, so neither overwrites the other.
    ConvertTBereichHATransfer(neu, &alt->Transfer);
}

void TConvert_InENVX5::ConvertTBereichTWW(TBereichTWW* neu, const TBereichTWWV26* alt)
{
    upgrade::Uebertragen(*alt, *neu, TWWLaeufe());
    // The transfer block ends at 2894, directly before the first result at 2895.
    ConvertTBereichTWWTransfer(neu, &alt->Transfer);
}

void TConvert_InENVX5::ConvertTBereichLA(TBereichLA* neu, const TBereichLAV26* alt)
{
    upgrade::Uebertragen(*alt, *neu, LALaeufe());
    // The block's last emissions record begins at 3551; the results follow from 4327, so the two
    // transfers stay apart here as well.
    ConvertTBereichLATransfer(neu, &alt->Transfer);
}
