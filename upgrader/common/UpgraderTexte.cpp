#include "upgrader/common/UpgraderTexte.h"

#include "win/StringTable.h"

#include <cstddef>
#include <string_view>

extern const unsigned char UpgraderSkript[];
extern const std::size_t UpgraderSkriptGroesse;

namespace upgrade {

HINSTANCE Texte()
{
    // The script is checked by the ids test; should it ever fail, the texts before the fault stay.
    static const HINSTANCE modul = [] {
        TStringTable texte;
        static_cast<void>(texte.Parse(std::string_view(reinterpret_cast<const char*>(UpgraderSkript), UpgraderSkriptGroesse),
                                      nullptr, "upgrader.rc"));
        return SetModuleStringTable("upgrader", std::move(texte));
    }();
    return modul;
}

std::string Text(UINT id) { return LoadStringText(Texte(), id); }

} // namespace upgrade
