#include "core/LayoutRegister.h"

namespace image {

namespace {
std::vector<LayoutEintrag>& Verzeichnis()
{
    static std::vector<LayoutEintrag> v;
    return v;
}
} // namespace

bool Eintragen(const LayoutEintrag& eintrag)
{
    Verzeichnis().push_back(eintrag);
    return true;
}

const std::vector<LayoutEintrag>& Layouts() { return Verzeichnis(); }

} // namespace image
