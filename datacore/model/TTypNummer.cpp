#include "model/TTypNummer.h"

#include "core/LayoutRegister.h"
#include "core/RecordIO.h"

#include <algorithm>
#include <vector>

const image::LayoutVon<TTypNummer>& TTypNummer::ImageLayout()
{
    static constexpr image::Feld<TTypNummer> felder[] = {
        image::F<&TTypNummer::Typ>(0),
        image::F<&TTypNummer::Nummer>(2),
    };
    static constexpr image::LayoutVon<TTypNummer> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TTypNummer>();

namespace {

// An entry's key: the signed fields shifted into unsigned order, the kind in the upper half.
uint32_t Schluessel(int16_t typ, int16_t nummer)
{
    return static_cast<uint32_t>(static_cast<uint16_t>(typ) ^ 0x8000u) << 16 | (static_cast<uint16_t>(nummer) ^ 0x8000u);
}

// Sorts the keys. A damaged file holds thousands of entries in no order, which go in four
// passes of a byte each, from the lowest, without a comparison; `hilfe` is room of as many.
void Sortieren(uint32_t* k, size_t n, uint32_t* hilfe)
{
    if (n < 256) {
        std::sort(k, k + n);
        return;
    }
    uint32_t* const ziel = k;
    uint32_t ab[4][257] = {};
    for (size_t i = 0; i < n; ++i)
        for (int stelle = 0; stelle < 4; ++stelle) ++ab[stelle][(k[i] >> (8 * stelle) & 0xff) + 1];
    for (int stelle = 0; stelle < 4; ++stelle) {
        uint32_t* z = ab[stelle];
        // A byte all keys share moves nothing.
        bool geteilt = false;
        for (int b = 1; b <= 256; ++b) geteilt = geteilt || z[b] == n;
        if (geteilt) continue;
        for (int b = 1; b <= 256; ++b) z[b] += z[b - 1];
        for (size_t i = 0; i < n; ++i) hilfe[z[k[i] >> (8 * stelle) & 0xff]++] = k[i];
        std::swap(k, hilfe);
    }
    // An odd number of passes left the keys in the other room.
    if (k != ziel) std::copy(k, k + n, ziel);
}

} // namespace

bool TypNummernLesen(FILE* file, int n, TTypNummerListe& liste, std::optional<int16_t> typ)
{
    // Read in blocks of entries, in the file's order, as keys, and sorted once; the entries
    // before a cut-off one stay. The room serves the next list as well: fresh room for each
    // costs more than its reading where every allocation is checked.
    static thread_local std::vector<uint32_t> schluessel, hilfe;
    schluessel.clear();
    constexpr size_t Breite = image::LayoutVon<TTypNummer>::Groesse;
    static_assert(Breite == 4);
    uint8_t block[1024 * Breite];
    bool ganz = true;
    for (int rest = std::max(n, 0); ganz && rest > 0;) {
        const size_t soll = std::min<size_t>(static_cast<size_t>(rest), sizeof block / Breite);
        const size_t ganze = std::fread(block, 1, soll * Breite, file) / Breite;
        const size_t alt = schluessel.size();
        schluessel.resize(alt + ganze);
        uint32_t* k = schluessel.data() + alt;
        for (size_t i = 0; i < ganze; ++i) {
            const uint8_t* b = block + i * Breite;
            k[i] = Schluessel(typ ? *typ : static_cast<int16_t>(b[0] | b[1] << 8), static_cast<int16_t>(b[2] | b[3] << 8));
        }
        ganz = ganze == soll;
        rest -= static_cast<int>(soll);
    }
    const size_t m = schluessel.size();
    if (m == 0) return ganz;
    uint32_t* k = schluessel.data();
    bool sortiert = true;
    for (size_t i = 1; sortiert && i < m; ++i) sortiert = k[i - 1] <= k[i];
    if (!sortiert) {
        hilfe.resize(m);
        Sortieren(k, m, hilfe.data());
    }
    std::vector<TTypNummer> werte(m);
    TTypNummer* w = werte.data();
    for (size_t i = 0; i < m; ++i) {
        w[i].Typ = static_cast<int16_t>((k[i] >> 16) ^ 0x8000u);
        w[i].Nummer = static_cast<int16_t>((k[i] & 0xffffu) ^ 0x8000u);
    }
    // Equal entries are the same value, so sorted they stand as Add one after the other
    // would stand them.
    if (liste.IsEmpty()) liste.Uebernehmen(std::move(werte));
    else liste.Alle(std::move(werte));
    return ganz;
}

bool TypNummernSchreiben(FILE* file, const TTypNummerListe& liste)
{
    // In blocks of entries, as they are read.
    constexpr size_t Breite = image::LayoutVon<TTypNummer>::Groesse;
    uint8_t block[1024 * Breite];
    size_t k = 0;
    for (const TTypNummer& t : liste) {
        uint8_t* b = block + k;
        const auto typ = static_cast<uint16_t>(t.Typ), nummer = static_cast<uint16_t>(t.Nummer);
        b[0] = static_cast<uint8_t>(typ), b[1] = static_cast<uint8_t>(typ >> 8);
        b[2] = static_cast<uint8_t>(nummer), b[3] = static_cast<uint8_t>(nummer >> 8);
        k += Breite;
        if (k == sizeof block) {
            if (!image::SchreibeBlock(file, block, k)) return false;
            k = 0;
        }
    }
    return k == 0 || image::SchreibeBlock(file, block, k);
}

int TypNummerIndex(const TTypNummerListe& liste, const TTypNummer& key)
{
    int i = 0;
    for (const TTypNummer& t : liste) {
        if (t == key) return i;
        ++i;
    }
    return -1;
}
