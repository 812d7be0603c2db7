/*
 * Turns a "7.00" project set held in memory into an EN_1.00 one. Below the set, a record
 * conversion starts from a run table that copies the surviving byte ranges to their new offsets;
 * where codes or values change, a small function then patches the new image, and the nested lists
 * are rebuilt entry by entry. Inside a project the order matters: types are converted before the
 * placements that look them up by number, and placements are linked to their types before the
 * kinds in their lists are rewritten, because a new kind is read from the linked type.
 */
#include "upgrader/versions-600-en500/steps/TConvert_InENV1.h"

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/versions-600-en500/steps/Verknuepfen67.h"

#include <cstring>
#include <memory>
#include <vector>

using upgrade::B;
using upgrade::T;

namespace {

// A material: the five maker lines and everything behind them move 17 bytes on for the
// values of transparent insulation.
const upgrade::LauftabelleVon<TBaustoffVersion7, TBaustoff>& BaustoffLaeufeV7()
{
    // A run gives old offset, new offset and length, and for a block of texts also the width of
    // one: T(105, 122, 225, 45) moves five texts of 45 bytes from 105 to 122. New 105 to 121 has
    // no run and is left as the new record holds it.
    static constexpr upgrade::Lauf l[] = {B(0, 0, 12), T(12, 12, 35), B(47, 47, 58), T(105, 122, 225, 45),
                                          B(334, 351, 28)};
    // Static because the function returns a reference to it.
    static constexpr upgrade::LauftabelleVon<TBaustoffVersion7, TBaustoff> t{l};
    return t;
}

// A layer behind its material: 17 bytes on.
const upgrade::LauftabelleVon<TSchichtVersion7, TSchicht>& SchichtLaeufeV7()
{
    // Begins exactly where the material table ends, at 334 + 28 = 362 in the old record and 351 +
    // 28 = 379 in the new one, so the two tables never write the same bytes of a layer.
    static constexpr upgrade::Lauf l[] = {B(362, 379, 250)};
    static constexpr upgrade::LauftabelleVon<TSchichtVersion7, TSchicht> t{l};
    return t;
}

// A section: the embedded layer (98) is converted on its own; the U-value text and the
// dew-point values are new. Not carried: old 730 to 745, 1032 and 1164.
const upgrade::LauftabelleVon<TEinfachBauteilVersion7, TEinfachBauteilVersion11>& BereichLaeufeV7()
{
    // The shift grows with each insertion: 17 bytes at 710, 117 from 720 on, 143 at 1166. The
    // embedded layer fills old 98 to 709 (362 + 250 = 612 bytes), which is why the runs jump from
    // 90 to 710.
    static constexpr upgrade::Lauf l[] = {T(0, 0, 30),        B(30, 30, 2),    B(36, 36, 4),    T(40, 40, 50),
                                          B(90, 90, 4),       B(710, 727, 10), B(720, 837, 10), B(746, 863, 286),
                                          B(1034, 1151, 130), B(1166, 1309, 8)};
    static constexpr upgrade::LauftabelleVon<TEinfachBauteilVersion7, TEinfachBauteilVersion11> t{l};
    return t;
}

// A component type: the kind (67) and the key's group are set by the kind map.
const upgrade::LauftabelleVon<TRBauteilVersion7, TRBauteilVersion11>& TypLaeufeV7()
{
    // New 2 and 3 and new 67 to 70 are left open here; ConvertRBauteil writes the group and the
    // kind into them after the runs, so a run laid over those two fields would have no effect.
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 2),      B(4, 4, 8),     T(12, 12, 30),  B(42, 42, 2),    B(52, 52, 4),   B(58, 58, 2),
        B(62, 62, 2),    B(64, 65, 2),   B(68, 71, 1),   B(69, 73, 8),    B(79, 81, 284), B(371, 408, 40),
        B(435, 472, 24), B(461, 498, 2), B(464, 502, 2), B(468, 504, 12),
    };
    static constexpr upgrade::LauftabelleVon<TRBauteilVersion7, TRBauteilVersion11> t{l};
    return t;
}

// A window type: the joint permeability class (86) and the glazing share (121) are new.
const upgrade::LauftabelleVon<TRFensterVersion7, TRFensterVersion8>& FensterLaeufeV7()
{
    // The double at old 86 gives way to an int32 at the same offset, so it must not be copied as
    // bytes; ConvertRFenster derives the new value from it.
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 12),     T(12, 12, 30),  T(42, 42, 30),        B(72, 72, 2),    B(78, 78, 8),   B(98, 90, 12),
        B(110, 103, 18), B(136, 129, 2), T(138, 142, 225, 45), B(363, 367, 22), B(389, 393, 8),
    };
    static constexpr upgrade::LauftabelleVon<TRFensterVersion7, TRFensterVersion8> t{l};
    return t;
}

// A placed component: everything behind the first two bytes moves 4 bytes down. Old 2 to 5, 47 to
// 50, 65 to 68 and 85 to 88 are not carried; the type link and the lists are set by
// ConvertPBauteil.
const upgrade::LauftabelleVon<TPBauteilVersion7, TPBauteilVersion11>& PBauteilLaeufeV7()
{
    static constexpr upgrade::Lauf l[] = {B(0, 0, 2),    T(6, 2, 30),   T(36, 32, 11),
                                          B(51, 47, 14), B(69, 65, 16), B(89, 85, 16)};
    static constexpr upgrade::LauftabelleVon<TPBauteilVersion7, TPBauteilVersion11> t{l};
    return t;
}

// A placed window: the orientation (85) is recoded.
const upgrade::LauftabelleVon<TPFensterVersion7, TPFensterVersion8>& PFensterLaeufeV7()
{
    // The run to 69 ends at 84 and the next starts at 87, which leaves room for the int16 at 85
    // that ConvertPFenster fills from old 111.
    static constexpr upgrade::Lauf l[] = {B(4, 4, 8),   T(12, 12, 30), T(42, 42, 11), B(53, 53, 4),
                                          B(59, 59, 2), B(71, 69, 16), B(113, 87, 8), B(129, 95, 8)};
    static constexpr upgrade::LauftabelleVon<TPFensterVersion7, TPFensterVersion8> t{l};
    return t;
}

// A facade: the kind (40, 810) and the orientation (340) are recoded.
const upgrade::LauftabelleVon<TFassadeVersion7, TFassade>& FassadeLaeufeV7()
{
    // The runs are sorted by new offset, not by old: old 198 comes before 182 and 174, and old 331
    // comes last. Check both columns for overlaps when changing one.
    static constexpr upgrade::Lauf l[] = {
        B(0, 0, 2),      T(2, 2, 30),       B(42, 42, 2),    B(60, 300, 16),  B(92, 316, 16), B(158, 332, 8),
        B(198, 342, 8),  B(182, 439, 8),    B(174, 528, 8),  B(208, 836, 2),  B(220, 840, 5), B(225, 895, 8),
        B(233, 913, 98), B(339, 1011, 128), B(467, 1543, 8), B(331, 1551, 8),
    };
    static constexpr upgrade::LauftabelleVon<TFassadeVersion7, TFassade> t{l};
    return t;
}

// A project: what EN_1.00 keeps of it; the location, heating, fuel and most values of
// "7.00" are dropped, the nine texts go to the whole project (first project only).
const upgrade::LauftabelleVon<TProjektVersion7, TProjektVersion8>& ProjektLaeufeV7()
{
    // Also sorted by new offset. No run reaches new 182 to 1546; the codes from 196 to 262 are
    // written by the patch in ConvertProjekt.
    static constexpr upgrade::Lauf l[] = {T(0, 0, 30),   B(30, 30, 24), B(866, 56, 8), B(914, 80, 8),
                                          B(922, 96, 8), B(74, 172, 2), B(86, 180, 2), B(106, 1547, 276)};
    static constexpr upgrade::LauftabelleVon<TProjektVersion7, TProjektVersion8> t{l};
    return t;
}

// The EN_1.00 kind of a placement entry or host reference: a window (11) becomes 10, a
// placed component takes the new kind of its type. An entry whose placed component or type
// is not there keeps its kind.
int16_t EintragsartV8(int16_t art, int16_t nummer, const TProjektVersion8& p)
{
    // Decided before the lookup, so that a window's number is not searched among the placed
    // components, where it could hit an unrelated one.
    if (art == 11) return 10;
    // The placements of `p` must already be linked to their types, since the kind comes from
    // RBauteil.
    const TPBauteilVersion11* platziert = upgrade::detail::MitNummer(p.PBauteile, nummer);
    return platziert && platziert->RBauteil ? platziert->RBauteil->Bauteilart : art;
}

// Rewrites the kind of each entry and leaves its number. Run it once per list: on a second run a
// window, by then 10, would no longer match 11 and could take the kind of a placed component with
// the same number.
void Umschluesseln8(TTypNummerListe& liste, const TProjektVersion8& p)
{
    // The entries are saved first because Flush empties the list they come from.
    std::vector<TTypNummer> alle(liste.begin(), liste.end());
    liste.Flush();
    for (const TTypNummer& t : alle) liste.Add(TTypNummer(EintragsartV8(t.Typ, t.Nummer, p), t.Nummer));
}

} // namespace

// 0 is a valid result (from old 1), so callers must test for >= 0 and not for non-zero.
int16_t TConvert_InENV1::Orientierung(int16_t alt)
{
    switch (alt) {
    case 0: return 7;
    case 1: return 0;
    case 2: return 4;
    case 3: return 3;
    case 4: return 8;
    default: return -1;
    }
}

// Old 2 and 7 both become 6, so the old kind cannot be recovered from the new one.
int16_t TConvert_InENV1::Bauteilart11(int16_t art)
{
    switch (art) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 6;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    case 6: return 5;
    case 7: return 6;
    case 9: return 8;
    case 10: return 9;
    default: return -1; // 8 and unknown kinds: the new record's own
    }
}

void TConvert_InENV1::ConvertBaustoff(TBaustoff* neu, const TBaustoffVersion7* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, BaustoffLaeufeV7());
    // Emptied first, so that texts `neu` already held are not mixed with the old record's.
    neu->Beschreibung->Flush(Delete);
    InitTextListe(*neu->Beschreibung, alt->Beschreibung);
}

void TConvert_InENV1::ConvertSchicht(TSchicht* neu, const TSchichtVersion7* alt)
{
    if (!neu || !alt) return;
    // A layer is a material with more behind it: the material part, its description included, goes
    // through the base record, then the layer's own run follows.
    ConvertBaustoff(neu, alt);
    upgrade::Uebertragen(*alt, *neu, SchichtLaeufeV7());
}

void TConvert_InENV1::ConvertEinfachBauteil(TEinfachBauteilVersion11* neu, const TEinfachBauteilVersion7* alt)
{
    if (!neu || !alt) return;
    // New 855 lies between the runs ending at 846 and starting at 863, so nothing else sets it
    // here.
    upgrade::Uebertragen(*alt, *neu, BereichLaeufeV7(), [](uint8_t* b, const uint8_t*) { image::PutF64(b, 855, 0.0); });
    ConvertSchicht(&neu->Aussenoberflaeche, &alt->Schicht);
    neu->Schichten.Flush();
    for (const TSchichtVersion7& s : alt->Schichten) {
        // A new object for each layer, so that fields without a run start from the constructor's
        // values and not from the layer before.
        TSchicht schicht;
        ConvertSchicht(&schicht, &s);
        neu->Schichten.AddNachGleichen(schicht);
    }
}

void TConvert_InENV1::ConvertRBauteil(TRBauteilVersion11* neu, const TRBauteilVersion7* alt, const TProjektVersion8*)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, TypLaeufeV7(), [alt](uint8_t* b, const uint8_t*) {
        const int16_t art = Bauteilart11(alt->Bauteilart);
        // Without a counterpart, such as old kind 8, the kind `neu` already has stays, and the
        // group below follows that one.
        if (art >= 0) image::PutI16(b, 67, art);
        // New 73 was just filled from old 69 by a run; for old kind 5 the value 3 is replaced by
        // 4.
        if (alt->Bauteilart == 5 && alt->Wert69 == 3) image::PutI16(b, 73, 4);
        b[500] = 0;
        // Read back from the image so that the group fits the kind in either case: old kind 3
        // becomes 2 and gives group 3. At INT16_MAX the group equals the kind instead of
        // overflowing.
        const int16_t neueArt = image::GetI16(b, 67);
        image::PutI16(b, 2, neueArt < INT16_MAX ? static_cast<int16_t>(neueArt + 1) : neueArt); // the key's group
    });
    neu->PBauteilListe.Flush();
    // Needs the finished record, as `neu->Bauteilart` holds the new kind only after the transfer
    // above.
    for (const TTypNummer& t : alt->PBauteilListe) neu->PBauteilListe.Add(TTypNummer(neu->Bauteilart, t.Nummer));
    neu->Kommentare.Flush(Delete);
    InitTextListe(neu->Kommentare, alt->Kommentare);
    neu->Bereiche.Flush(Delete);
    for (const TEinfachBauteilVersion7* b : alt->Bereiche) {
        auto* bereich = new TEinfachBauteilVersion11();
        ConvertEinfachBauteil(bereich, b);
        neu->Bereiche.AddNachGleichen(bereich);
    }
}

void TConvert_InENV1::ConvertRFenster(TRFensterVersion8* neu, const TRFensterVersion7* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, FensterLaeufeV7(), [](uint8_t* b, const uint8_t* a) {
        image::PutI32(b, 86, Fugenklasse(image::GetF64(a, 86)));
        // Reads the new image, where the run has already put old 102 at 94: a value of 30 gives
        // 1.0 - 0.3 = 0.7.
        image::PutF64(b, 121, 1.0 - image::GetF64(b, 94) * 0.01);
    });
    neu->PFensterListe.Flush();
    for (const TTypNummer& t : alt->PFensterListe) neu->PFensterListe.Add(TTypNummer(10, t.Nummer));
    neu->Beschreibung.Flush(Delete);
    InitTextListe(neu->Beschreibung, alt->Beschreibung);
}

void TConvert_InENV1::ConvertPBauteil(TPBauteilVersion11* neu, const TPBauteilVersion7* alt,
                                      const TProjektVersion8* projekt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, PBauteilLaeufeV7());
    // Uses the type number the runs have just carried over, so it must follow the transfer.
    neu->RBauteil = projekt ? upgrade::detail::MitNummer(projekt->RBauteile, neu->RBauteilNummer) : nullptr;
    neu->PlatzierungListe.Flush();
    for (const TTypNummer& t : alt->PlatzierungListe) neu->PlatzierungListe.Add(t);
    neu->DimListe.Flush(Delete);
    for (const TDimVolumen* d : alt->DimListe) {
        // Each volume is copied into an object of its own, so the old and the new list do not
        // share entries.
        auto* kopie = new TDimVolumen();
        *kopie = *d;
        neu->DimListe.AddNachGleichen(kopie);
    }
}

void TConvert_InENV1::ConvertPFenster(TPFensterVersion8* neu, const TPFensterVersion7* alt,
                                      const TProjektVersion8* projekt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, PFensterLaeufeV7(), [](uint8_t* b, const uint8_t* a) {
        const int16_t o = Orientierung(image::GetI16(a, 111));
        // An unknown orientation leaves the value the new record started with.
        if (o >= 0) image::PutI16(b, 85, o);
    });
    neu->RFenster = projekt ? upgrade::detail::MitNummer(projekt->RFensterListe, neu->RFensterNummer) : nullptr;
    neu->PlatzierungListe.Flush();
    for (const TTypNummer& t : alt->PlatzierungListe) neu->PlatzierungListe.Add(t);
    neu->DimListe.Flush(Delete);
    for (const TDimVolumen* d : alt->DimListe) {
        auto* kopie = new TDimVolumen();
        *kopie = *d;
        neu->DimListe.AddNachGleichen(kopie);
    }
}

void TConvert_InENV1::ConvertFassade(TFassade* neu, const TFassadeVersion7* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, FassadeLaeufeV7(), [](uint8_t* b, const uint8_t* a) {
        const int16_t art = image::GetI16(a, 40);
        // Old kind 2 is split in two: 40 gets 0, like the other kinds except 1, and the flag at
        // 810 tells it apart.
        image::PutI16(b, 40, art == 1 ? 1 : 0);
        if (art == 2) b[810] = 1;
        const int16_t o = Orientierung(image::GetI16(a, 116));
        if (o >= 0) image::PutI16(b, 340, o);
    });
    neu->PlatzierungListe.Flush();
    for (const TTypNummer& t : alt->PlatzierungListe) neu->PlatzierungListe.Add(t);
    neu->Kommentare.Flush(Delete);
    InitTextListe(neu->Kommentare, alt->Beschreibung);
}

void TConvert_InENV1::ConvertProjekt(TProjektVersion8* neu, const TProjektVersion7* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufeV7(), [](uint8_t* b, const uint8_t* a) {
        // The same threshold as in Fugenklasse, applied to the old double at 54.
        image::PutI32(b, 196, image::GetF64(a, 54) >= 1.5 ? 2 : 3);
        const int16_t code92 = image::GetI16(a, 92);
        // Codes 0 to 9 set 205 to 0 and are reduced to three values at 257: 0 stays 0, 1 stays 1,
        // and 7, for example, becomes 2. Code 10 sets 205 alone, and any other code leaves both
        // fields as they were.
        if (code92 >= 0 && code92 <= 9) {
            image::PutI16(b, 205, 0);
            image::PutI16(b, 257, code92 == 0 ? 0 : code92 == 1 ? 1 : 2);
        } else if (code92 == 10) {
            image::PutI16(b, 205, 1);
        }
        const int16_t code90 = image::GetI16(a, 90);
        // Code 1 sets both 200 and 202, code 2 only 200; other codes change neither.
        if (code90 == 1 || code90 == 2) image::PutI16(b, 200, 1);
        if (code90 == 1) image::PutI16(b, 202, 1);
        b[262] = image::GetI16(a, 98) != 0 ? 1 : 0;
        b[261] = image::GetI16(a, 102) != 0 ? 1 : 0;
    });
    upgrade::VariantenlistenLeeren(*neu);

    // Component types go first because ConvertPBauteil searches `neu->RBauteile` for the type
    // number.
    for (const TRBauteilVersion7* t : alt->RBauteile) {
        auto* typ = new TRBauteilVersion11();
        ConvertRBauteil(typ, t, neu);
        neu->RBauteile.AddNachGleichen(typ);
    }
    for (const TPBauteilVersion7* p : alt->PBauteile) {
        auto* platziert = new TPBauteilVersion11();
        ConvertPBauteil(platziert, p, neu);
        neu->PBauteile.AddNachGleichen(platziert);
    }
    // The same order for windows: ConvertPFenster searches `neu->RFensterListe`.
    for (const TRFensterVersion7* t : alt->RFensterListe) {
        auto* typ = new TRFensterVersion8();
        ConvertRFenster(typ, t);
        neu->RFensterListe.AddNachGleichen(typ);
    }
    for (const TPFensterVersion7* p : alt->PFensterListe) {
        auto* platziert = new TPFensterVersion8();
        ConvertPFenster(platziert, p, neu);
        neu->PFensterListe.AddNachGleichen(platziert);
    }
    // The types' placement lists name their placements; a placement they do not name keeps
    // the type found by its number.
    upgrade::Verknuepfen67(*neu, 10);

    // Every kind of "7.00" in the placements becomes one of EN_1.00.
    for (TPBauteilVersion11* p : neu->PBauteile) {
        // A host number of 0 or less is not looked up, and its kind stays. The loop relies on the
        // links made above.
        if (p->Wirt[1] > 0) p->Wirt[0] = EintragsartV8(p->Wirt[0], p->Wirt[1], *neu);
        Umschluesseln8(p->PlatzierungListe, *neu);
    }
    for (TPFensterVersion8* p : neu->PFensterListe) {
        if (p->Wirt[1] > 0) p->Wirt[0] = EintragsartV8(p->Wirt[0], p->Wirt[1], *neu);
        Umschluesseln8(p->PlatzierungListe, *neu);
    }
    for (const TTypNummer& t : alt->TypNummern) {
        // These numbers name types, not placements, so the search goes to RBauteile directly; a
        // number without a type keeps its old kind.
        const TRBauteilVersion11* typ = t.Typ == 11 ? nullptr : upgrade::detail::MitNummer(neu->RBauteile, t.Nummer);
        neu->TypNummern.Add(TTypNummer(t.Typ == 11 ? int16_t{10} : typ ? typ->Bauteilart : t.Typ, t.Nummer));
    }
    InitTextListe(neu->Textzeilen1, alt->Textzeilen1);
    InitTextListe(neu->Textzeilen2, alt->Textzeilen2);
    for (const TFassadeVersion7* f : alt->Fassaden) {
        auto* fassade = new TFassade();
        ConvertFassade(fassade, f);
        // Done here because ConvertFassade copies the entries unchanged and has no project to look
        // the kinds up in.
        Umschluesseln8(fassade->PlatzierungListe, *neu);
        neu->Fassaden.AddNachGleichen(fassade);
    }
    for (const TDimVolumen* d : alt->Gebaeudevolumen) neu->Gebaeudevolumen.AddNachGleichen(new TDimVolumen(*d));
    for (const TBaustoffSumme& s : alt->BaustoffSummen) neu->BaustoffSummen.AddNachGleichen(s);
}

upgrade::Ergebnis TConvert_InENV1::ConvertGesamtProjekt(TGesamtProjektVersion8* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion7>(
        neu, pfad, [this](TGesamtProjektVersion8* z, const TGesamtProjektVersion7* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InENV1::ConvertGesamtProjekt(TGesamtProjektVersion8* neu, const TGesamtProjektVersion7* alt)
{
    if (!neu || !alt) return;
    // The length is bounded by the array, so a name that fills it without a terminating zero is
    // not read past its end.
    image::SetField(neu->Dateiname, std::string(Zielname, ::strnlen(Zielname, sizeof Zielname)));
    bool erstes = true;
    for (const TProjektVersion7* v : alt->Varianten) {
        if (erstes) {
            // The texts of the first project (0, 1, 2, 3, 5, 7, 8) describe the whole project.
            constexpr int texte[][2] = {{0, 2}, {1, 3}, {2, 5}, {7, 6}, {8, 7}, {3, 8}, {5, 14}};
            for (const auto& [text, spalte] : texte)
                image::SetField(neu->Beschreibung.Spalte1[spalte],
                                std::string(v->Texte[text], ::strnlen(v->Texte[text], sizeof v->Texte[text] - 1)));
            erstes = false;
        }
        // The pointer owns the project while it is being converted, so an exception there frees
        // it; release then hands it to the list.
        auto p = std::make_unique<TProjektVersion8>();
        ConvertProjekt(p.get(), v);
        neu->Varianten.AddNachGleichen(p.release());
    }
}
