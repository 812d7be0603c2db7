/*
 * Runs the structural-measure wizard for a window type: its measures and the U_g of the new
 * glazing are copied into the wizard's record, and copied back only once StartBauteilAenderung
 * returns true, so a cancelled wizard leaves the type as it was.
 */
#include "fenster/TFensterAssistenten.h"

#include "model/TRFenster.h"

#include "guidesteps/guidesteps.h"
#include "owl/TWindow.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
constexpr int FensterArt = 4; // the wizard's group of window types
}

bool TFensterAssistenten::BaulicheMassnahme(TWindow& parent, TRFenster& f)
{
    TBauteilAnforderungDaten d;
    std::memset(d.Massnahmen, 0, sizeof d.Massnahmen);
    d.Aussentuer = 0;
    std::memcpy(d.FensterMassnahmen, f.Massnahmen, sizeof d.FensterMassnahmen);
    // The U_g of the new glazing travels in the record's two 32-bit values, low half first.
    uint64_t bits = 0;
    std::memcpy(&bits, &f.U_gMassnahme, sizeof bits);
    d.FensterWert1 = static_cast<int32_t>(bits & 0xFFFFFFFFu);
    d.FensterWert2 = static_cast<int32_t>(bits >> 32);
    std::vector<char> hilfe(Hilfedatei.begin(), Hilfedatei.end());
    hilfe.push_back('\0');
    void* owner = reinterpret_cast<void*>(static_cast<uintptr_t>(parent.GetHandle()));
    if (!StartBauteilAenderung(&d, FensterArt, hilfe.data(), owner)) return false;
    std::memcpy(f.Massnahmen, d.FensterMassnahmen, sizeof f.Massnahmen);
    // Both halves go through uint32_t first: a negative FensterWert1 widened directly would fill
    // the high half with one bits and spoil the double put together here.
    bits = static_cast<uint32_t>(d.FensterWert1) | (static_cast<uint64_t>(static_cast<uint32_t>(d.FensterWert2)) << 32);
    std::memcpy(&f.U_gMassnahme, &bits, sizeof bits);
    return true;
}
