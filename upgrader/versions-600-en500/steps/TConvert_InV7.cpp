#include "upgrader/versions-600-en500/steps/TConvert_InV7.h"

#include "upgrader/common/Lauftabelle.h"

using upgrade::B;
using upgrade::T;

namespace {

// A material: the old image stands at the same offsets; the two int16 at 350 and the two
// int32 behind them are new.
const upgrade::LauftabelleVon<TBaustoffVersion6, TBaustoffVersion7>& BaustoffLaeufeV6()
{
    static constexpr upgrade::Lauf l[] = {B(0, 0, 12), T(12, 12, 35), B(47, 47, 58), T(105, 105, 225, 45),
                                          B(334, 334, 16)};
    static constexpr upgrade::LauftabelleVon<TBaustoffVersion6, TBaustoffVersion7> t{l};
    return t;
}

} // namespace

void TConvert_InV7::ConvertBaustoff(TBaustoffVersion7* neu, const TBaustoffVersion6* alt)
{
    if (!neu || !alt) return;
    upgrade::Uebertragen(*alt, *neu, BaustoffLaeufeV6());
    neu->Beschreibung.Flush(Delete);
    InitTextListe(neu->Beschreibung, alt->Beschreibung);
}
