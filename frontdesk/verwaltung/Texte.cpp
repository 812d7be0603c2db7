/*
 * Looks the launcher's texts up by number, fills their places and shows them in message boxes;
 * FrontdeskTexteLaden puts the table in place and leaves the current one alone when its own is
 * empty.
 */
#include "verwaltung/Texte.h"

#include "owl/TModule.h"
#include "win/MessageBox.h"
#include "win/StringTable.h"

#include <algorithm>

std::string Text(UINT id) { return LoadStringText(id); }

std::string TextMit(UINT id, std::initializer_list<std::string> einsetzen)
{
    std::string t = Text(id);
    size_t ab = 0;
    for (const std::string& e : einsetzen) {
        const size_t s = t.find("%s", ab), d = t.find("%d", ab);
        const size_t p = std::min(s, d);
        if (p == std::string::npos) break;
        t.replace(p, 2, e);
        // The search continues behind the inserted text, so a "%s" inside it is not filled.
        ab = p + e.size();
    }
    return t;
}

int Meldung(HWND owner, UINT text, UINT caption, UINT type)
{
    return MessageBox(owner, Text(text).c_str(), Text(caption).c_str(), type);
}

void FrontdeskTexteLaden()
{
    TModule texte("frontdesk-texte", "frontdesk");
    if (!texte.StringTable().IsEmpty()) SetProgramStringTable(texte.StringTable());
}
