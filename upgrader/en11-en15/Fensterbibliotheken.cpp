// The upgrades of old window, glazing and frame library files, each record carried through
// the chain of its layout into the current record, and their entries in the table of the
// library steps.

#include "upgrader/common/Bibliotheksumstellung.h"
#include "upgrader/en11-en15/TConvert_InENVX3.h"
#include "upgrader/versions-600-en500/records/TFensterVersion12.h"
#include "upgrader/versions-600-en500/records/TFensterVersion6.h"
#include "upgrader/versions-600-en500/records/TFensterVersion7.h"
#include "upgrader/versions-600-en500/records/TFensterVersion8.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV1.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV2.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV6.h"
#include "upgrader/versions-600-en500/steps/TConvert_InV7.h"

#include <memory>

namespace {

using upgrade::TSlot;
using upgrade::TUmstellergebnis;
using upgrade::TUmstellung;

// Each pair starts with the slot number a caller passes. Slot 3, the backup, occurs here but not
// in the table for 6.00 and 7.00, so the members for those two versions must keep using the
// shorter table.
constexpr TSlot FensterbibSlots[] = {{0, 4}, {1, 5}, {2, 6}, {3, 19}};
// Files of 6.00 and 7.00 knew no backup slot.
constexpr TSlot FensterbibSlots67[] = {{0, 4}, {1, 5}, {2, 6}};
// Glazing and frame slots start at 1, while the window tables start at 0. A slot number therefore
// can't be carried from one kind of library to another without looking at its own table.
constexpr TSlot VerglasungbibSlots[] = {{1, 21}, {2, 22}, {3, 23}};
constexpr TSlot RahmenbibSlots[] = {{1, 24}, {2, 25}, {3, 26}};

// One record of the layout A read and converted into N by the step's converter `wandeln`.
template <class N, class A, class W> std::unique_ptr<N> FensterbibLesen(FILE* f, W wandeln)
{
    // The old record lives only until this function returns, so `wandeln` must copy what it needs
    // and leave no pointer to it in the new record. Ownership of the new record passes to the
    // caller.
    auto alt = std::make_unique<A>();
    // Any status but Gelesen, a truncated record included, gives a null pointer before a new
    // record is built or `wandeln` runs, so a half-read record is never converted.
    if (alt->Oeffnen(f) != image::Lesestatus::Gelesen) return nullptr;
    auto neu = std::make_unique<N>();
    wandeln(neu.get(), alt.get());
    return neu;
}

// Window types of the standard and maker files of 6.00 and 7.00 take joint permeability
// class 3; those of the user file keep the class their chain gave them.
void FugenklasseSetzen67(TRFenster& r, short slot)
{
    // Overwrites whatever class the chain produced. A record that comes out with class 2 ends with
    // 3 in slot 0 or 1, but stays at 2 in slot 2.
    if (slot == 0 || slot == 1) r.Fugenklasse = 3;
}

} // namespace

// The longest chain: five conversions from the 6.00 layout to the current one. The {2} is the code
// under which the table at the end of the file registers this member, so the two have to change
// together.
TUmstellergebnis TConvert_InENVX3::ConvertFensterDateiV6_ENVX3(TFensterDatei* datei, short slot)
{
    // Without a library object the result is a default one, and no file is touched.
    if (!datei) return {};
    TUmstellung<TRFenster> u{FensterBibliothek, FensterbibSlots67, {2}, [this](FILE* f) {
                                 return FensterbibLesen<TRFenster, TRFensterVersion6>(
                                     f, [this](TRFenster* neu, const TRFensterVersion6* alt) {
                                         // The records between the steps are locals, each filled
                                         // by one converter and read by the next. The order is
                                         // fixed by the types, since every converter accepts only
                                         // the layout its predecessor writes. Skipping a step
                                         // would also lose the values that step derives.
                                         TRFensterVersion7 v7;
                                         TConvert_InV7(Quellpfad, "").ConvertRFenster(&v7, alt);
                                         TRFensterVersion8 en1;
                                         TConvert_InENV1(Quellpfad, "").ConvertRFenster(&en1, &v7);
                                         TRFensterVersion12 en2;
                                         TConvert_InENV2(Quellpfad, "").ConvertRFenster(&en2, &en1);
                                         TRFensterVersion21 en6;
                                         TConvert_InENV6(Quellpfad, "").ConvertRFenster(&en6, &en2);
                                         // Unqualified, so this is the class's own converter, from
                                         // the Version21 layout into the current record. Every
                                         // window chain in this file ends with it, which means a
                                         // change to it reaches the libraries of all the older
                                         // versions too.
                                         ConvertRFenster(neu, &en6);
                                     });
                             }};
    // Has to be set before SlotUmstellen is called, which receives `u` with everything it needs.
    // That is why `u` is not const here, unlike in the members for later versions, which set no
    // such hook.
    u.Nachbereiten = FugenklasseSetzen67;
    return upgrade::SlotUmstellen(*datei, slot, u);
}

TUmstellergebnis TConvert_InENVX3::ConvertFensterDateiV7_ENVX3(TFensterDatei* datei, short slot)
{
    if (!datei) return {};
    // Same chain as for 6.00 without its first conversion: the file already holds Version7
    // records, so reading starts there with code 3.
    TUmstellung<TRFenster> u{FensterBibliothek, FensterbibSlots67, {3}, [this](FILE* f) {
                                 return FensterbibLesen<TRFenster, TRFensterVersion7>(
                                     f, [this](TRFenster* neu, const TRFensterVersion7* alt) {
                                         TRFensterVersion8 en1;
                                         TConvert_InENV1(Quellpfad, "").ConvertRFenster(&en1, alt);
                                         TRFensterVersion12 en2;
                                         TConvert_InENV2(Quellpfad, "").ConvertRFenster(&en2, &en1);
                                         TRFensterVersion21 en6;
                                         TConvert_InENV6(Quellpfad, "").ConvertRFenster(&en6, &en2);
                                         ConvertRFenster(neu, &en6);
                                     });
                             }};
    // Files of 7.00 need the same class rule as those of 6.00, because both enter the chain before
    // the first EN step.
    u.Nachbereiten = FugenklasseSetzen67;
    return upgrade::SlotUmstellen(*datei, slot, u);
}

TUmstellergebnis TConvert_InENVX3::ConvertFensterDateiENV1_ENVX3(TFensterDatei* datei, short slot)
{
    if (!datei) return {};
    // From this version on the slot table includes the backup, and the joint permeability class
    // stays as the chain delivers it.
    const TUmstellung<TRFenster> u{FensterBibliothek, FensterbibSlots, {4}, [this](FILE* f) {
                                       return FensterbibLesen<TRFenster, TRFensterVersion8>(
                                           f, [this](TRFenster* neu, const TRFensterVersion8* alt) {
                                               TRFensterVersion12 en2;
                                               TConvert_InENV2(Quellpfad, "").ConvertRFenster(&en2, alt);
                                               TRFensterVersion21 en6;
                                               TConvert_InENV6(Quellpfad, "").ConvertRFenster(&en6, &en2);
                                               ConvertRFenster(neu, &en6);
                                           });
                                   }};
    return upgrade::SlotUmstellen(*datei, slot, u);
}

TUmstellergebnis TConvert_InENVX3::ConvertFensterDateiENV2_ENVX3(TFensterDatei* datei, short slot)
{
    if (!datei) return {};
    // Four version codes share one record layout. With EN_n.00 coded as n + 3, codes 5 to 8 are
    // EN_2.00 to EN_5.00. A code may be added only if its files hold Version12 records, as the
    // reader does not distinguish between them.
    const TUmstellung<TRFenster> u{FensterBibliothek, FensterbibSlots, {5, 6, 7, 8}, [this](FILE* f) {
                                       return FensterbibLesen<TRFenster, TRFensterVersion12>(
                                           f, [this](TRFenster* neu, const TRFensterVersion12* alt) {
                                               TRFensterVersion21 en6;
                                               TConvert_InENV6(Quellpfad, "").ConvertRFenster(&en6, alt);
                                               ConvertRFenster(neu, &en6);
                                           });
                                   }};
    return upgrade::SlotUmstellen(*datei, slot, u);
}

TUmstellergebnis TConvert_InENVX3::ConvertFensterDateiENV6_ENVX3(TFensterDatei* datei, short slot)
{
    if (!datei) return {};
    // Code 9 is EN_6.00 (6 + 3). Its records are already in the Version21 layout, so one
    // conversion suffices and no intermediate record is needed.
    const TUmstellung<TRFenster> u{FensterBibliothek, FensterbibSlots, {9}, [this](FILE* f) {
                                       return FensterbibLesen<TRFenster, TRFensterVersion21>(
                                           f, [this](TRFenster* n, const TRFensterVersion21* a) { ConvertRFenster(n, a); });
                                   }};
    return upgrade::SlotUmstellen(*datei, slot, u);
}

TUmstellergebnis TConvert_InENVX3::ConvertVerglasungDateiENV6_ENVX3(TVerglasungDatei* datei, short slot)
{
    if (!datei) return {};
    // Glazing is registered for code 9 only, so no chain of older layouts exists for it here.
    const TUmstellung<TVerglasung> u{
        VerglasungBibliothek, VerglasungbibSlots, {9}, [this](FILE* f) {
            return FensterbibLesen<TVerglasung, TVerglasungVersion21>(
                f, [this](TVerglasung* n, const TVerglasungVersion21* a) { ConvertVerglasung(n, a); });
        }};
    return upgrade::SlotUmstellen(*datei, slot, u);
}

TUmstellergebnis TConvert_InENVX3::ConvertRahmenDateiENV6_ENVX3(TRahmenDatei* datei, short slot)
{
    if (!datei) return {};
    const TUmstellung<TRahmen> u{RahmenBibliothek, RahmenbibSlots, {9}, [this](FILE* f) {
                                     return FensterbibLesen<TRahmen, TRahmenVersion21>(
                                         f, [this](TRahmen* n, const TRahmenVersion21* a) { ConvertRahmen(n, a); });
                                 }};
    return upgrade::SlotUmstellen(*datei, slot, u);
}

namespace {

// A table entry: the member on a step object of its own (the library converters read
// none of its texts).
template <class D> upgrade::TBibliotheksschritt FensterbibSchritt(TUmstellergebnis (TConvert_InENVX3::*m)(D*, short))
{
    // The member pointer is captured by value, so the entry stays valid after this factory
    // function has returned.
    return [m](upgrade::TBibliothek b, short slot) {
        // get_if gives null when the variant holds another kind of library, and the entry then
        // returns a default result. A null library pointer of the right kind passes this test and
        // is caught by the member itself.
        D* const* d = std::get_if<D*>(&b);
        if (!d) return TUmstellergebnis{};
        // Built anew for each call, so calls share no state. It outlives the member call, whose
        // reader lambdas capture `this`.
        TConvert_InENVX3 schritt("", "");
        return (schritt.*m)(*d, slot);
    };
}

// The constant exists for its initializer, which fills the table during static initialization. The
// order relative to other source files is not defined, so no entry may depend on another being
// there.
[[maybe_unused]] const bool fensterbibEingetragen = [] {
    upgrade::BibliotheksschrittEintragen(upgrade::Fenstertypen, 2,
                                         FensterbibSchritt(&TConvert_InENVX3::ConvertFensterDateiV6_ENVX3));
    upgrade::BibliotheksschrittEintragen(upgrade::Fenstertypen, 3,
                                         FensterbibSchritt(&TConvert_InENVX3::ConvertFensterDateiV7_ENVX3));
    upgrade::BibliotheksschrittEintragen(upgrade::Fenstertypen, 4,
                                         FensterbibSchritt(&TConvert_InENVX3::ConvertFensterDateiENV1_ENVX3));
    // The bounds must match the code list in ConvertFensterDateiENV2_ENVX3.
    for (int code = 5; code <= 8; ++code)
        upgrade::BibliotheksschrittEintragen(upgrade::Fenstertypen, code,
                                             FensterbibSchritt(&TConvert_InENVX3::ConvertFensterDateiENV2_ENVX3));
    upgrade::BibliotheksschrittEintragen(upgrade::Fenstertypen, 9,
                                         FensterbibSchritt(&TConvert_InENVX3::ConvertFensterDateiENV6_ENVX3));
    upgrade::BibliotheksschrittEintragen(upgrade::Verglasungen, 9,
                                         FensterbibSchritt(&TConvert_InENVX3::ConvertVerglasungDateiENV6_ENVX3));
    upgrade::BibliotheksschrittEintragen(upgrade::Rahmen, 9, FensterbibSchritt(&TConvert_InENVX3::ConvertRahmenDateiENV6_ENVX3));
    return true;
}();

} // namespace
