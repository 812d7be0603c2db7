/*
 * Lifts a project tree of "6.00" to the records of "7.00", where the kinds of components are
 * numbered anew. Run tables move the bytes, Bauteilart7 maps the kind of each component type, and
 * that new kind then has to reach every entry that names a type or placement by kind and number.
 * ConvertProjekt therefore works in a fixed order: types, placements, links between them, and last
 * the kinds in the entries, since an entry finds its new kind through the linked type of its
 * placed component.
 */
#include "upgrader/versions-600-en500/steps/TConvert_InV7.h"

#include "core/ByteImage.h"
#include "upgrader/common/Lauftabelle.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/versions-600-en500/steps/Verknuepfen67.h"

#include <memory>
#include <vector>

using upgrade::B;
using upgrade::T;

namespace {

// A material: the old image stands at the same offsets; the two int16 at 350 and the two
// int32 behind them are new.
const upgrade::LauftabelleVon<TBaustoffVersion6, TBaustoffVersion7>& BaustoffLaeufeV6()
{
    // The texts at 105 are five of 45 characters and end at 330. The bytes 330 to 333 are not
    // carried; ConvertBaustoff fills the description list itself.
    static constexpr upgrade::Lauf l[] = {B(0, 0, 12), T(12, 12, 35), B(47, 47, 58), T(105, 105, 225, 45),
                                          B(334, 334, 16)};
    static constexpr upgrade::LauftabelleVon<TBaustoffVersion6, TBaustoffVersion7> t{l};
    return t;
}

// A layer behind its material: 12 bytes on.
const upgrade::LauftabelleVon<TSchichtVersion6, TSchichtVersion7>& SchichtLaeufeV6()
{
    // The material in front has grown from 350 to 362 bytes, which gives the shift. The old layer
    // ends at 600, the new one at 612.
    static constexpr upgrade::Lauf l[] = {B(350, 362, 250)};
    static constexpr upgrade::LauftabelleVon<TSchichtVersion6, TSchichtVersion7> t{l};
    return t;
}

// A section: the embedded layer (98) is converted on its own; the runs behind it move.
const upgrade::LauftabelleVon<TEinfachBauteilVersion6, TEinfachBauteilVersion7>& BereichLaeufeV6()
{
    // The layer at 98 takes 600 bytes in the old record and 612 in the new one, so the run behind
    // it goes from 698 to 710. New fields further on raise the shift from 12 to 20 at 1012 and to
    // 38 at 1052.
    static constexpr upgrade::Lauf l[] = {T(0, 0, 30),  B(30, 30, 2),     B(36, 36, 4),      T(40, 40, 50),
                                          B(90, 90, 4), B(698, 710, 314), B(1012, 1032, 40), B(1052, 1090, 84)};
    static constexpr upgrade::LauftabelleVon<TEinfachBauteilVersion6, TEinfachBauteilVersion7> t{l};
    return t;
}

// A component type: the kind fields (66 to 78) and the key's group are set by the kind map.
const upgrade::LauftabelleVon<TRBauteilVersion6, TRBauteilVersion7>& TypLaeufeV6()
{
    // The bytes 2 and 3 and the target's 66 to 78 have no run, so ConvertRBauteil finds the
    // constructor's values there and can use them as presets.
    static constexpr upgrade::Lauf l[] = {B(0, 0, 2),    B(4, 4, 8),     T(12, 12, 30),  B(42, 42, 2),
                                          B(48, 48, 18), B(70, 79, 284), B(362, 395, 95)};
    static constexpr upgrade::LauftabelleVon<TRBauteilVersion6, TRBauteilVersion7> t{l};
    return t;
}

// A window type keeps its offsets up to 369; the last 8 bytes move from 373 to 389. The placement
// list and the description are filled by ConvertRFenster.
const upgrade::LauftabelleVon<TRFensterVersion6, TRFensterVersion7>& FensterLaeufeV6()
{
    static constexpr upgrade::Lauf l[] = {B(0, 0, 12),   T(12, 12, 30),        T(42, 42, 30),  B(72, 72, 2),
                                          B(78, 78, 60), T(138, 138, 225, 45), B(363, 363, 6), B(373, 389, 8)};
    static constexpr upgrade::LauftabelleVon<TRFensterVersion6, TRFensterVersion7> t{l};
    return t;
}

// A facade keeps its offsets. The bytes 32 to 39 are left out, and the two lists are filled by
// ConvertFassade.
const upgrade::LauftabelleVon<TFassadeVersion6, TFassadeVersion7>& FassadeLaeufeV6()
{
    static constexpr upgrade::Lauf l[] = {B(0, 0, 2), T(2, 2, 30), B(40, 40, 2), B(42, 42, 178)};
    static constexpr upgrade::LauftabelleVon<TFassadeVersion6, TFassadeVersion7> t{l};
    return t;
}

// A placed component keeps its offsets up to 97, then 8 new bytes push the last run on to 105. The
// type link and the two lists are set by ConvertPBauteil.
const upgrade::LauftabelleVon<TPBauteilVersion6, TPBauteilVersion7>& PBauteilLaeufeV6()
{
    static constexpr upgrade::Lauf l[] = {B(0, 0, 6),    T(6, 6, 30),  T(36, 36, 11), B(51, 51, 14),
                                          B(69, 69, 16), B(89, 89, 8), B(97, 105, 8)};
    static constexpr upgrade::LauftabelleVon<TPBauteilVersion6, TPBauteilVersion7> t{l};
    return t;
}

// A placed window keeps all its offsets; the first 4 bytes and 63 to 70 are not carried.
// ConvertPFenster sets the link and the lists.
const upgrade::LauftabelleVon<TPFensterVersion6, TPFensterVersion7>& PFensterLaeufeV6()
{
    static constexpr upgrade::Lauf l[] = {B(4, 4, 8), T(12, 12, 30), T(42, 42, 11), B(53, 53, 10), B(71, 71, 110)};
    static constexpr upgrade::LauftabelleVon<TPFensterVersion6, TPFensterVersion7> t{l};
    return t;
}

// A project: two bytes are inserted at 52; the nine texts and everything behind them follow.
const upgrade::LauftabelleVon<TProjektVersion6, TProjektVersion7>& ProjektLaeufeV6()
{
    // The nine texts of 30 end at 650 in the old record. The bytes 650 to 689 behind them are not
    // carried, and ConvertProjekt rebuilds the lists element by element.
    static constexpr upgrade::Lauf l[] = {T(0, 0, 30), B(30, 30, 22), B(52, 54, 328), T(380, 382, 270, 30),
                                          B(690, 692, 708)};
    static constexpr upgrade::LauftabelleVon<TProjektVersion6, TProjektVersion7> t{l};
    return t;
}

// The single run brings the old file name, which the patch in ConvertGesamtProjekt then replaces
// by the destination name.
const upgrade::LauftabelleVon<TGesamtProjektVersion6, TGesamtProjektVersion7>& GesamtLaeufeV6()
{
    static constexpr upgrade::Lauf l[] = {T(0, 0, 260)};
    static constexpr upgrade::LauftabelleVon<TGesamtProjektVersion6, TGesamtProjektVersion7> t{l};
    return t;
}

// The "7.00" kind of a placement entry or host reference: a window (10) becomes 11, a
// placed component takes the new kind of its type. An entry whose placed component or type
// is not there keeps its kind.
int16_t EintragsartV7(int16_t art, int16_t nummer, const TProjektVersion7& p)
{
    if (art == 10) return 11;
    // The number is looked up among the placed components of the new project, so these must be
    // converted and linked before the first call. If placed component 7 has a type of new kind 5,
    // an entry (3, 7) becomes (5, 7).
    const TPBauteilVersion7* platziert = upgrade::detail::MitNummer(p.PBauteile, nummer);
    return platziert && platziert->RBauteil ? platziert->RBauteil->Bauteilart : art;
}

// Gives the entries of one list their new kinds. It must run just once per list: a window entry is
// 11 afterwards, and a second pass would no longer know it as a window and would search its number
// among the placed components.
void Umschluesseln7(TTypNummerListe& liste, const TProjektVersion7& p)
{
    // The entries are copied out first, because Flush empties the list they come from.
    std::vector<TTypNummer> alle(liste.begin(), liste.end());
    liste.Flush();
    for (const TTypNummer& t : alle) liste.Add(TTypNummer(EintragsartV7(t.Typ, t.Nummer, p), t.Nummer));
}

} // namespace

TConvert_InV7::TArt7 TConvert_InV7::Bauteilart7(int16_t art, int16_t unterart, int16_t wert431, TArt7 v)
{
    // Several old kinds fall together, and a second value keeps them apart: the new kind 5 has 1
    // in Wert69 when it was 5, 2 when it was 3 and 3 when it was 4 with subkind 7. The old 7, 8
    // and 9 all become 2, with 0, 1 and 2 in Wert71. Whatever a case does not set keeps the preset
    // passed in v.
    switch (art) {
    case 0:
        v.Art = 0;
        if (unterart == 1) v.Wert68 = 1;
        break;
    case 1: v.Art = 0; break;
    case 2: v.Art = 1; break;
    case 3:
        // Subkind 2 is split by the third value: 2 and up gives kind 3, anything below gives 4.
        // Every other subkind ends as 5.
        if (unterart == 2) v.Art = wert431 >= 2 ? 3 : 4;
        else {
            v.Art = 5;
            v.Wert69 = 2;
        }
        break;
    case 4:
        switch (unterart) {
        case 4:
            v.Art = 6;
            v.Wert73 = 0;
            break;
        case 5:
            v.Art = 6;
            v.Wert73 = 1;
            break;
        case 6:
            v.Art = 6;
            v.Wert73 = 2;
            break;
        case 7:
            v.Art = 5;
            v.Wert69 = 3;
            break;
        // An old kind 4 with a subkind other than 4 to 7 returns the preset unchanged, its kind
        // included.
        default: break;
        }
        break;
    case 5:
        v.Art = 5;
        v.Wert69 = 1;
        break;
    case 6: v.Art = 7; break;
    case 7:
        v.Art = 2;
        v.Wert71 = 0;
        break;
    case 8:
        v.Art = 2;
        v.Wert71 = 1;
        break;
    case 9:
        v.Art = 2;
        v.Wert71 = 2;
        break;
    // An old kind outside 0 to 9 also comes back as the preset, so no number of the old scheme
    // gets through.
    default: break;
    }
    return v;
}

void TConvert_InV7::ConvertBaustoff(TBaustoffVersion7* neu, const TBaustoffVersion6* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, BaustoffLaeufeV6());
    neu->Beschreibung.Flush(Delete);
    InitTextListe(neu->Beschreibung, alt->Beschreibung);
}

void TConvert_InV7::ConvertSchicht(TSchichtVersion7* neu, const TSchichtVersion6* alt)
{
    if (!neu || !alt) return;
    // A layer is a material with more behind it, so the material part is converted first,
    // description included. The runs of the layer start behind that part and leave it alone.
    ConvertBaustoff(neu, alt);
    upgrade::Uebertragen(*alt, *neu, SchichtLaeufeV6());
}

void TConvert_InV7::ConvertEinfachBauteil(TEinfachBauteilVersion7* neu, const TEinfachBauteilVersion6* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, BereichLaeufeV6());
    // The embedded layer has its own converter because its material part grows and carries a
    // description list, which a plain run would not convert.
    ConvertSchicht(&neu->Schicht, &alt->Schicht);
    neu->Schichten.Flush();
    for (const TSchichtVersion6& s : alt->Schichten) {
        // A new layer on each pass, so the fields that "6.00" does not have start from the
        // constructor's values each time.
        TSchichtVersion7 schicht;
        ConvertSchicht(&schicht, &s);
        neu->Schichten.AddNachGleichen(schicht);
    }
}

void TConvert_InV7::ConvertRBauteil(TRBauteilVersion7* neu, const TRBauteilVersion6* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, TypLaeufeV6(), [alt](uint8_t* b, const uint8_t*) {
        // Read from the new image before anything is written there: these are the constructor's
        // values, and Bauteilart7 hands back the ones it has no rule for.
        const TArt7 vorgabe{image::GetI16(b, 66), b[68], image::GetI16(b, 69), image::GetI16(b, 71),
                            image::GetI16(b, 73)};
        // An old kind 4 with subkind 7, for example, gives kind 5 with 3 in Wert69, and the group
        // written at 2 becomes 6.
        const TArt7 a = Bauteilart7(alt->Bauteilart, alt->Unterart, alt->Wert431, vorgabe);
        image::PutI16(b, 66, a.Art);
        b[68] = a.Wert68;
        image::PutI16(b, 69, a.Wert69);
        image::PutI16(b, 71, a.Wert71);
        image::PutI16(b, 73, a.Wert73);
        // the key's group follows the new kind
        image::PutI16(b, 2, a.Art < INT16_MAX ? static_cast<int16_t>(a.Art + 1) : a.Art);
    });
    neu->PBauteilListe.Flush();
    // Each entry names a placement of this very type, so it takes the type's new kind. That kind
    // stands in the record only after Uebertragen.
    for (const TTypNummer& t : alt->PBauteilListe) neu->PBauteilListe.Add(TTypNummer(neu->Bauteilart, t.Nummer));
    neu->Kommentare.Flush(Delete);
    InitTextListe(neu->Kommentare, alt->Kommentare);
    neu->Bereiche.Flush(Delete);
    for (const TEinfachBauteilVersion6* b : alt->Bereiche) {
        auto* bereich = new TEinfachBauteilVersion7();
        ConvertEinfachBauteil(bereich, b);
        neu->Bereiche.AddNachGleichen(bereich);
    }
}

void TConvert_InV7::ConvertRFenster(TRFensterVersion7* neu, const TRFensterVersion6* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, FensterLaeufeV6());
    neu->PFensterListe.Flush();
    // Windows have the one kind 11 in "7.00", so no lookup is needed.
    for (const TTypNummer& t : alt->PFensterListe) neu->PFensterListe.Add(TTypNummer(11, t.Nummer));
    neu->Beschreibung.Flush(Delete);
    InitTextListe(neu->Beschreibung, alt->Beschreibung);
}

void TConvert_InV7::ConvertFassade(TFassadeVersion7* neu, const TFassadeVersion6* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, FassadeLaeufeV6(), [](uint8_t* b, const uint8_t* a) {
        // The run at 40 has copied the old code. Only a 1 is changed, to 2; other values stay as
        // copied.
        if (image::GetI16(a, 40) == 1) image::PutI16(b, 40, 2);
    });
    neu->PlatzierungListe.Flush();
    // The entries still have their old kinds here. ConvertProjekt converts them afterwards, as
    // that needs the placed components of the whole project.
    for (const TTypNummer& t : alt->PlatzierungListe) neu->PlatzierungListe.Add(t);
    neu->Beschreibung.Flush(Delete);
    InitTextListe(neu->Beschreibung, alt->Beschreibung);
}

void TConvert_InV7::ConvertPBauteil(TPBauteilVersion7* neu, const TPBauteilVersion6* alt,
                                    const TProjektVersion7* projekt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, PBauteilLaeufeV6());
    // A first link by number, for which the component types must already be in the project;
    // Verknuepfen67 may replace it later.
    neu->RBauteil = projekt ? upgrade::detail::MitNummer(projekt->RBauteile, neu->RBauteilNummer) : nullptr;
    neu->PlatzierungListe.Flush();
    for (const TTypNummer& t : alt->PlatzierungListe) neu->PlatzierungListe.Add(t);
    neu->DimListe.Flush(Delete);
    for (const TDimVolumen* d : alt->DimListe) {
        auto* kopie = new TDimVolumen();
        *kopie = *d;
        neu->DimListe.AddNachGleichen(kopie);
    }
}

void TConvert_InV7::ConvertPFenster(TPFensterVersion7* neu, const TPFensterVersion6* alt,
                                    const TProjektVersion7* projekt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, PFensterLaeufeV6());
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

void TConvert_InV7::ConvertProjekt(TProjektVersion7* neu, const TProjektVersion6* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, ProjektLaeufeV6());
    // Lists of pointers are flushed with Delete and lists of values without it. Emptying them
    // first keeps elements made by the constructor from mixing with the converted ones.
    neu->TypNummern.Flush();
    neu->PBauteile.Flush(Delete);
    neu->RBauteile.Flush(Delete);
    neu->PFensterListe.Flush(Delete);
    neu->RFensterListe.Flush(Delete);
    neu->Textzeilen1.Flush(Delete);
    neu->Textzeilen2.Flush(Delete);
    neu->Fassaden.Flush(Delete);
    neu->Gebaeudevolumen.Flush(Delete);
    neu->BaustoffSummen.Flush();

    for (const TRBauteilVersion6* t : alt->RBauteile) {
        auto* typ = new TRBauteilVersion7();
        ConvertRBauteil(typ, t);
        neu->RBauteile.AddNachGleichen(typ);
    }
    // Needs the component types from the loop above, since ConvertPBauteil searches them by
    // number.
    for (const TPBauteilVersion6* p : alt->PBauteile) {
        auto* platziert = new TPBauteilVersion7();
        ConvertPBauteil(platziert, p, neu);
        neu->PBauteile.AddNachGleichen(platziert);
    }
    for (const TRFensterVersion6* t : alt->RFensterListe) {
        auto* typ = new TRFensterVersion7();
        ConvertRFenster(typ, t);
        neu->RFensterListe.AddNachGleichen(typ);
    }
    for (const TPFensterVersion6* p : alt->PFensterListe) {
        auto* platziert = new TPFensterVersion7();
        ConvertPFenster(platziert, p, neu);
        neu->PFensterListe.AddNachGleichen(platziert);
    }
    // The types' placement lists name their placements; a placement they do not name keeps
    // the type found by its number.
    upgrade::Verknuepfen67(*neu, 11);

    // Every kind of "6.00" in the placements becomes one of "7.00".
    for (TPBauteilVersion7* p : neu->PBauteile) {
        // Wirt holds a kind and a number, and a number of 0 or below refers to no host, so its
        // kind stays. The order of the placements does not matter, because the lookup reads the
        // kind of the type and this loop leaves that alone.
        if (p->Wirt[1] > 0) p->Wirt[0] = EintragsartV7(p->Wirt[0], p->Wirt[1], *neu);
        Umschluesseln7(p->PlatzierungListe, *neu);
    }
    for (TPFensterVersion7* p : neu->PFensterListe) {
        if (p->Wirt[1] > 0) p->Wirt[0] = EintragsartV7(p->Wirt[0], p->Wirt[1], *neu);
        Umschluesseln7(p->PlatzierungListe, *neu);
    }
    for (const TTypNummer& t : alt->TypNummern) {
        // Here the number is that of a type, not of a placement, so the component types are
        // searched directly. With type 4 now of kind 2, an entry (8, 4) becomes (2, 4); an entry
        // without a matching type keeps its kind.
        const TRBauteilVersion7* typ = t.Typ == 10 ? nullptr : upgrade::detail::MitNummer(neu->RBauteile, t.Nummer);
        neu->TypNummern.Add(TTypNummer(t.Typ == 10 ? int16_t{11} : typ ? typ->Bauteilart : t.Typ, t.Nummer));
    }
    InitTextListe(neu->Textzeilen1, alt->Textzeilen1);
    InitTextListe(neu->Textzeilen2, alt->Textzeilen2);
    for (const TFassadeVersion6* f : alt->Fassaden) {
        auto* fassade = new TFassadeVersion7();
        ConvertFassade(fassade, f);
        // Possible only now that the placed components have their final types.
        Umschluesseln7(fassade->PlatzierungListe, *neu);
        neu->Fassaden.AddNachGleichen(fassade);
    }
    // Each volume is copied into an object of its own, which the new list can delete without harm
    // to the old project.
    for (const TDimVolumen* d : alt->Gebaeudevolumen) neu->Gebaeudevolumen.AddNachGleichen(new TDimVolumen(*d));
    for (const TBaustoffSumme& s : alt->BaustoffSummen) neu->BaustoffSummen.AddNachGleichen(s);
}

upgrade::Ergebnis TConvert_InV7::ConvertGesamtProjekt(TGesamtProjektVersion7* neu, const char* pfad)
{
    return PfadForm<TGesamtProjektVersion6>(
        neu, pfad, [this](TGesamtProjektVersion7* z, const TGesamtProjektVersion6* q) { ConvertGesamtProjekt(z, q); });
}

void TConvert_InV7::ConvertGesamtProjekt(TGesamtProjektVersion7* neu, const TGesamtProjektVersion6* alt)
{
    if (!neu || !alt) return;
    // The name must go in after the run at 0, or the copied old file name would stand in its
    // place.
    upgrade::Uebertragen(*alt, *neu, GesamtLaeufeV6(),
                         [this](uint8_t* b, const uint8_t*) { image::PutText(b, 0, upgrade::PfadBreite, Zielname); });
    for (const TProjektVersion6* v : alt->Varianten) {
        auto p = std::make_unique<TProjektVersion7>();
        ConvertProjekt(p.get(), v);
        neu->Varianten.AddNachGleichen(p.release());
    }
}
