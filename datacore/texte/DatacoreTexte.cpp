#include "texte/DatacoreTexte.h"

#include "win/StringTable.h"

#include <cstddef>
#include <string_view>

extern const unsigned char DatacoreSkript[];
extern const std::size_t DatacoreSkriptGroesse;

HINSTANCE DatacoreTexte()
{
    // The script is checked by the ids test; should it ever fail, the texts before the fault stay.
    static const HINSTANCE modul = [] {
        TStringTable texte;
        static_cast<void>(texte.Parse(std::string_view(reinterpret_cast<const char*>(DatacoreSkript), DatacoreSkriptGroesse),
                                      nullptr, "datacore.rc"));
        return SetModuleStringTable("datacore", std::move(texte));
    }();
    return modul;
}

std::string DatacoreText(UINT id) { return LoadStringText(DatacoreTexte(), id); }
