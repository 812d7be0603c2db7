#include "upgrader/versions-600-en500/steps/TConvert_InENV1.h"

#include "upgrader/common/Lauftabelle.h"

using upgrade::B;
using upgrade::T;

namespace {

// A material: the five maker lines and everything behind them move 17 bytes on for the
// values of transparent insulation.
const upgrade::LauftabelleVon<TBaustoffVersion7, TBaustoff>& BaustoffLaeufeV7()
{
    static constexpr upgrade::Lauf l[] = {B(0, 0, 12), T(12, 12, 35), B(47, 47, 58), T(105, 122, 225, 45),
                                          B(334, 351, 28)};
    static constexpr upgrade::LauftabelleVon<TBaustoffVersion7, TBaustoff> t{l};
    return t;
}

} // namespace

void TConvert_InENV1::ConvertBaustoff(TBaustoff* neu, const TBaustoffVersion7* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, BaustoffLaeufeV7());
    neu->Beschreibung->Flush(Delete);
    InitTextListe(*neu->Beschreibung, alt->Beschreibung);
}
