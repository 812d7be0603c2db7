// The upgrades of material library files of 6.00 and 7.00, each material carried through
// the chain of its layout into the current TBaustoff, and their entries in the table of the
// library steps.

#include "upgrader/common/Bibliotheksumstellung.h"
#include "upgrader/versions-600-en500/records/TBaustoffVersion6.h"
#include "upgrader/versions-600-en500/records/TBaustoffVersion7.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV1.h"
#include "upgrader/versions-600-en500/steps/TConvert_InV7.h"

#include <memory>

namespace {

using upgrade::TSlot;
using upgrade::TUmstellergebnis;
using upgrade::TUmstellung;

// Pairs of library slot and file type in the header, the same assignment that
// TBaustoffVersion6::Oeffnen makes from the key's source: source 0 is type 1, source 2 is type 3.
constexpr TSlot BaustoffbibSlots6[] = {{0, 1}, {1, 2}, {2, 3}};
// The fourth slot breaks the pattern of slot plus one: its file type is 18, as in the switch of
// TBaustoffVersion7::Oeffnen, so the pairs have to be written out.
constexpr TSlot BaustoffbibSlots7[] = {{0, 1}, {1, 2}, {2, 3}, {3, 18}};

} // namespace

// Gives SlotUmstellen a reader that turns the next old material into a current one, by way of a
// temporary TBaustoffVersion7. A null library gives an empty result before any file is touched.
TUmstellergebnis TConvert_InENV1::ConvertBaustoffDateiV6_ENV1(TBaustoffDatei* datei, short slot)
{
    if (!datei) return {};
    const TUmstellung<TBaustoff> u{BaustoffBibliothek, BaustoffbibSlots6, {2}, [this](FILE* f) {
                                       std::unique_ptr<TBaustoff> neu;
                                       TBaustoffVersion6 alt;
                                       // The end of the library and a cut-off material both come
                                       // back as a null pointer; the reader does not tell them
                                       // apart.
                                       if (alt.Oeffnen(f) != image::Lesestatus::Gelesen) return neu;
                                       TBaustoffVersion7 v7;
                                       TConvert_InV7(Quellpfad, "").ConvertBaustoff(&v7, &alt);
                                       neu = std::make_unique<TBaustoff>();
                                       ConvertBaustoff(neu.get(), &v7);
                                       return neu;
                                   }};
    return upgrade::SlotUmstellen(*datei, slot, u);
}

// Like the 6.00 upgrade but one step shorter: the record read is already the input of
// ConvertBaustoff.
TUmstellergebnis TConvert_InENV1::ConvertBaustoffDateiV7_ENV1(TBaustoffDatei* datei, short slot)
{
    if (!datei) return {};
    const TUmstellung<TBaustoff> u{BaustoffBibliothek, BaustoffbibSlots7, {3}, [this](FILE* f) {
                                       std::unique_ptr<TBaustoff> neu;
                                       TBaustoffVersion7 alt;
                                       if (alt.Oeffnen(f) != image::Lesestatus::Gelesen) return neu;
                                       neu = std::make_unique<TBaustoff>();
                                       ConvertBaustoff(neu.get(), &alt);
                                       return neu;
                                   }};
    return upgrade::SlotUmstellen(*datei, slot, u);
}

namespace {

// Wraps a member function as a table entry. The converter is created anew in each call with empty
// strings, so no state passes from one library to the next.
upgrade::TBibliotheksschritt BaustoffbibSchritt(TUmstellergebnis (TConvert_InENV1::*m)(TBaustoffDatei*, short))
{
    return [m](upgrade::TBibliothek b, short slot) {
        TBaustoffDatei* const* d = std::get_if<TBaustoffDatei*>(&b);
        // The table's signature takes a library of whatever kind; one that is no material library
        // gives an empty result.
        if (!d) return TUmstellergebnis{};
        TConvert_InENV1 schritt("", "");
        return (schritt.*m)(*d, slot);
    };
}

// The bool exists so that the lambda runs during static initialisation. The numbers 2 and 3 are
// those given in braces to the two TUmstellung objects above and must agree with them.
[[maybe_unused]] const bool baustoffbibEingetragen = [] {
    upgrade::BibliotheksschrittEintragen(upgrade::Baustoffe, 2,
                                         BaustoffbibSchritt(&TConvert_InENV1::ConvertBaustoffDateiV6_ENV1));
    upgrade::BibliotheksschrittEintragen(upgrade::Baustoffe, 3,
                                         BaustoffbibSchritt(&TConvert_InENV1::ConvertBaustoffDateiV7_ENV1));
    return true;
}();

} // namespace
