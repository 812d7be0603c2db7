#include "core/Bildraum.h"

#include <cstring>
#include <utility>
#include <vector>

namespace image {

namespace {

struct TGehalten {
    size_t groesse;
    std::unique_ptr<uint8_t[]> raum;
};

// What a thread keeps: the rooms given back, at most this many and this many bytes. A room
// given back to a full store is freed, so that the rooms kept serve every later round of
// the same images (an upgrade takes about 25 sizes) instead of each pushing out the next.
constexpr size_t HoechstensRaeume = 64;
constexpr size_t HoechstensBytes = size_t{2} << 20;

struct TVorrat {
    std::vector<TGehalten> raeume;
    size_t bytes = 0;
};

TVorrat& Vorrat()
{
    thread_local TVorrat vorrat;
    return vorrat;
}

} // namespace

TBildraum::TBildraum(size_t groesse, bool leeren) : groesse_(groesse)
{
    TVorrat& v = Vorrat();
    for (size_t i = v.raeume.size(); i-- > 0;) {
        if (v.raeume[i].groesse != groesse) continue;
        raum_ = std::move(v.raeume[i].raum);
        v.bytes -= groesse;
        v.raeume.erase(v.raeume.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    if (!raum_) raum_ = std::make_unique_for_overwrite<uint8_t[]>(groesse ? groesse : 1);
    if (leeren) std::memset(raum_.get(), 0, groesse);
}

TBildraum::~TBildraum()
{
    TVorrat& v = Vorrat();
    if (!raum_ || v.raeume.size() >= HoechstensRaeume || v.bytes + groesse_ > HoechstensBytes) return;
    v.bytes += groesse_;
    v.raeume.push_back({groesse_, std::move(raum_)});
}

} // namespace image
