/*
 * Fetches string-table texts by number and builds message boxes from them, with path conversion
 * between Windows-1252 and UTF-8 beside it.
 */
#include "programm/Texte.h"

#include "win/Codepage1252.h"
#include "win/MessageBox.h"
#include "win/StringTable.h"

std::string Text(UINT id) { return LoadStringText(id); }

std::string TextMit(UINT id, const std::string& einsetzen)
{
    std::string t = Text(id);
    // "%s" is tried before "%d" and the first hit returns, so a text holding both keeps its "%d".
    for (const char* platz : {"%s", "%d"})
        if (const auto p = t.find(platz); p != std::string::npos) return t.replace(p, 2, einsetzen);
    return t;
}

int Meldung(HWND owner, UINT text, UINT caption, UINT type)
{
    return MessageBox(owner, Text(text).c_str(), Text(caption).c_str(), type);
}

std::string AlsPfad(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }

std::string AlsText(const std::string& pfad) { return Utf8ToCp1252(pfad); }
