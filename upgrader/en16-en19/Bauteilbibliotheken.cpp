// The upgrades of old component library files, each component type carried through the
// chain of its layout into the current TRBauteil, and their entries in the table of the
// library steps.

#include "upgrader/common/Bibliotheksumstellung.h"
#include "upgrader/en06_en10/TBauteilVersion13.h"
#include "upgrader/en06_en10/TConvert_InENV7.h"
#include "upgrader/en16-en19/TConvert_InENVX5.h"
#include "upgrader/versions-600-en500/records/TBauteilVersion11.h"
#include "upgrader/versions-600-en500/records/TBauteilVersion6.h"
#include "upgrader/versions-600-en500/records/TBauteilVersion7.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV1.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV5.h"
#include "upgrader/versions-600-en500/steps/TConvert_InV7.h"

#include <memory>

namespace {

using upgrade::TSlot;
using upgrade::TUmstellergebnis;
using upgrade::TUmstellung;

constexpr TSlot BauteilbibSlots[] = {{1, 7}, {2, 8}};

// Reads one record in layout A and returns it converted, owned by the caller. Null means that no
// whole record was read, whether the file ended or was cut off. The old record is destroyed on
// return, so wandeln must not leave pointers to it in the new one.
template <class A, class W> std::unique_ptr<TRBauteil> BauteilbibLesen(FILE* f, W wandeln)
{
    auto alt = std::make_unique<A>();
    if (alt->Oeffnen(f) != image::Lesestatus::Gelesen) return nullptr;
    auto neu = std::make_unique<TRBauteil>();
    wandeln(neu.get(), alt.get());
    return neu;
}

} // namespace

// Carries a component through five conversions: Version6, Version7, Version11, Version13,
// Version26, then the current TRBauteil. Only source code 2 is listed. A null datei gives a
// default result without touching a file.
TUmstellergebnis TConvert_InENVX5::ConvertBauteilDateiV6_ENVX5(TBauteilDatei* datei, short slot)
{
    if (!datei) return {};
    TUmstellung<TRBauteil> u{BauteilBibliothek, BauteilbibSlots, {2}, [this](FILE* f) {
                                 return BauteilbibLesen<TRBauteilVersion6>(
                                     f, [this](TRBauteil* neu, const TRBauteilVersion6* alt) {
                                         // Each intermediate record lives on the stack until the
                                         // lambda ends, so a step can read its predecessor safely
                                         // while it runs, but no result may point into one
                                         // afterwards.
                                         TRBauteilVersion7 v7;
                                         TConvert_InV7(Quellpfad, "").ConvertRBauteil(&v7, alt);
                                         TRBauteilVersion11 en1;
                                         TConvert_InENV1(Quellpfad, "").ConvertRBauteil(&en1, &v7, nullptr);
                                         TRBauteilVersion13 en5;
                                         TConvert_InENV5(Quellpfad, "").ConvertRBauteil(&en5, &en1);
                                         TRBauteilVersion26 en19;
                                         TConvert_InENV7(Quellpfad, "").ConvertRBauteil(&en19, &en5);
                                         // The earlier steps use temporary converters that get
                                         // this object's Quellpfad; the last one is this object's
                                         // own method, which is why the lambdas capture this.
                                         ConvertRBauteil(neu, &en19);
                                     });
                             }};
    u.Einordnen = true;
    return upgrade::SlotUmstellen(*datei, slot, u);
}

// Enters the same chain one step later, at Version7, for source code 3. A change to a shared step
// therefore affects this upgrade and the one from Version6 alike.
TUmstellergebnis TConvert_InENVX5::ConvertBauteilDateiV7_ENVX5(TBauteilDatei* datei, short slot)
{
    if (!datei) return {};
    TUmstellung<TRBauteil> u{BauteilBibliothek, BauteilbibSlots, {3}, [this](FILE* f) {
                                 return BauteilbibLesen<TRBauteilVersion7>(
                                     f, [this](TRBauteil* neu, const TRBauteilVersion7* alt) {
                                         TRBauteilVersion11 en1;
                                         TConvert_InENV1(Quellpfad, "").ConvertRBauteil(&en1, alt, nullptr);
                                         TRBauteilVersion13 en5;
                                         TConvert_InENV5(Quellpfad, "").ConvertRBauteil(&en5, &en1);
                                         TRBauteilVersion26 en19;
                                         TConvert_InENV7(Quellpfad, "").ConvertRBauteil(&en19, &en5);
                                         ConvertRBauteil(neu, &en19);
                                     });
                             }};
    u.Einordnen = true;
    return upgrade::SlotUmstellen(*datei, slot, u);
}

// The shortest path: code 22 files already hold Version26 records, so a single conversion is
// enough. The longer chains all end with this same call.
TUmstellergebnis TConvert_InENVX5::ConvertBauteilDateiENV7_ENVX5(TBauteilDatei* datei, short slot)
{
    if (!datei) return {};
    TUmstellung<TRBauteil> u{BauteilBibliothek, BauteilbibSlots, {22}, [this](FILE* f) {
                                 return BauteilbibLesen<TRBauteilVersion26>(
                                     f, [this](TRBauteil* n, const TRBauteilVersion26* a) { ConvertRBauteil(n, a); });
                             }};
    u.Einordnen = true;
    return upgrade::SlotUmstellen(*datei, slot, u);
}

// Codes 8 and 9 share the Version13 layout and need two conversions, by way of Version26.
TUmstellergebnis TConvert_InENVX5::ConvertBauteilDateiENV5_ENVX5(TBauteilDatei* datei, short slot)
{
    if (!datei) return {};
    TUmstellung<TRBauteil> u{BauteilBibliothek, BauteilbibSlots, {8, 9}, [this](FILE* f) {
                                 return BauteilbibLesen<TRBauteilVersion13>(
                                     f, [this](TRBauteil* neu, const TRBauteilVersion13* alt) {
                                         TRBauteilVersion26 en19;
                                         TConvert_InENV7(Quellpfad, "").ConvertRBauteil(&en19, alt);
                                         ConvertRBauteil(neu, &en19);
                                     });
                             }};
    u.Einordnen = true;
    return upgrade::SlotUmstellen(*datei, slot, u);
}

// Four codes, 4 to 7, share the Version11 layout, which takes three conversions: Version13,
// Version26, current.
TUmstellergebnis TConvert_InENVX5::ConvertBauteilDateiENV4_ENVX5(TBauteilDatei* datei, short slot)
{
    if (!datei) return {};
    TUmstellung<TRBauteil> u{BauteilBibliothek, BauteilbibSlots, {4, 5, 6, 7}, [this](FILE* f) {
                                 return BauteilbibLesen<TRBauteilVersion11>(
                                     f, [this](TRBauteil* neu, const TRBauteilVersion11* alt) {
                                         TRBauteilVersion13 en5;
                                         TConvert_InENV5(Quellpfad, "").ConvertRBauteil(&en5, alt);
                                         TRBauteilVersion26 en19;
                                         TConvert_InENV7(Quellpfad, "").ConvertRBauteil(&en19, &en5);
                                         ConvertRBauteil(neu, &en19);
                                     });
                             }};
    u.Einordnen = true;
    return upgrade::SlotUmstellen(*datei, slot, u);
}

namespace {

// Wraps a member function as a table entry. The pointer m is captured by value, so the entry stays
// valid after this function returns. Each call builds its own converter with empty paths, so
// nothing carries over from one library to the next.
upgrade::TBibliotheksschritt BauteilbibSchritt(TUmstellergebnis (TConvert_InENVX5::*m)(TBauteilDatei*, short))
{
    return [m](upgrade::TBibliothek b, short slot) {
        // The library arrives as a variant; if it holds something other than a component library,
        // the step does nothing and returns a default result.
        TBauteilDatei* const* d = std::get_if<TBauteilDatei*>(&b);
        if (!d) return TUmstellergebnis{};
        TConvert_InENVX5 schritt("", "");
        return (schritt.*m)(*d, slot);
    };
}

// Runs during static initialisation, before the table is needed by ordinary calls; the bool exists
// only to trigger it. Codes registered here must agree with the code list inside the method they
// lead to, so a new code has to be added in both places.
[[maybe_unused]] const bool bauteilbibEingetragen = [] {
    upgrade::BibliotheksschrittEintragen(upgrade::Bauteile, 2,
                                         BauteilbibSchritt(&TConvert_InENVX5::ConvertBauteilDateiV6_ENVX5));
    upgrade::BibliotheksschrittEintragen(upgrade::Bauteile, 3,
                                         BauteilbibSchritt(&TConvert_InENVX5::ConvertBauteilDateiV7_ENVX5));
    // One entry per code, all with the same method: a file of code 5 finds
    // ConvertBauteilDateiENV4_ENVX5, whose list 4, 5, 6, 7 contains it, and is read as Version11.
    for (int code = 4; code <= 7; ++code)
        upgrade::BibliotheksschrittEintragen(upgrade::Bauteile, code,
                                             BauteilbibSchritt(&TConvert_InENVX5::ConvertBauteilDateiENV4_ENVX5));
    for (int code = 8; code <= 9; ++code)
        upgrade::BibliotheksschrittEintragen(upgrade::Bauteile, code,
                                             BauteilbibSchritt(&TConvert_InENVX5::ConvertBauteilDateiENV5_ENVX5));
    upgrade::BibliotheksschrittEintragen(upgrade::Bauteile, 22,
                                         BauteilbibSchritt(&TConvert_InENVX5::ConvertBauteilDateiENV7_ENVX5));
    return true;
}();

} // namespace
