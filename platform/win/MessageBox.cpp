/*
 * Routes message boxes to one process-wide handler, or to stderr when none is set. While the
 * collector depth is above zero, MessageBox stores OK-only boxes by caption, still in
 * Windows-1252, and lets the others through. The outermost collector's destructor sends each
 * stored group through MessageBox again, which converts it to UTF-8 then.
 */
#include "win/MessageBox.h"

#include "win/Codepage1252.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

// The collected messages of one caption, Windows-1252 as the callers gave them.
struct TGesammelt {
    HWND owner;
    std::string caption;
    UINT type;
    std::vector<std::string> texte;
};

int& Sammler()
{
    static int tiefe = 0;
    return tiefe;
}

std::vector<TGesammelt>& Gesammelt()
{
    static std::vector<TGesammelt> meldungen;
    return meldungen;
}

// A group keeps the owner and type of its first message; later ones under the same caption add
// only their text. A null caption shares the group of an explicit "Fehler".
void Sammeln(HWND owner, const char* text, const char* caption, UINT type)
{
    const std::string t = text ? text : "";
    const std::string c = caption ? caption : "Fehler";
    auto& alle = Gesammelt();
    auto gruppe = std::find_if(alle.begin(), alle.end(), [&c](const TGesammelt& g) { return g.caption == c; });
    if (gruppe == alle.end()) gruppe = alle.insert(alle.end(), TGesammelt{owner, c, type, {}});
    if (std::find(gruppe->texte.begin(), gruppe->texte.end(), t) == gruppe->texte.end()) gruppe->texte.push_back(t);
}

std::vector<int> Knoepfe(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE: return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default: return {IDOK};
    }
}

} // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler vorher = std::move(Handler());
    Handler() = std::move(handler);
    return vorher;
}

int DefaultButtonId(UINT type)
{
    const auto knoepfe = Knoepfe(type);
    // The default-button flags count in steps of 0x100: MB_YESNO with MB_DEFBUTTON2 gives index 1,
    // IDNO; with MB_DEFBUTTON3 it gives 2, past the end, so IDYES is returned.
    const size_t n = (type & MB_DEFMASK) >> 8;
    return n < knoepfe.size() ? knoepfe[n] : knoepfe[0];
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    // The mask drops the icon flags, so an OK box with an icon is collected too.
    if (Sammler() > 0 && (type & MB_TYPEMASK) == MB_OK) {
        Sammeln(owner, text, caption, type);
        return IDOK;
    }
    const std::string t = Cp1252ToUtf8(text ? text : "");
    const std::string c = caption ? Cp1252ToUtf8(caption) : std::string("Fehler");
    if (Handler()) {
        // A copy, so that a handler which replaces itself while it runs stays alive.
        MessageBoxHandler h = Handler();
        return h(owner, t, c, type);
    }
    std::fprintf(stderr, "[%s] %s\n", c.c_str(), t.c_str());
    return DefaultButtonId(type);
}

int MessageBoxEx(HWND owner, const char* text, const char* caption, UINT type, WORD)
{
    return MessageBox(owner, text, caption, type);
}

TMeldungenSammeln::TMeldungenSammeln() { ++Sammler(); }

TMeldungenSammeln::~TMeldungenSammeln()
{
    // The depth falls before anything is shown; at zero, the MessageBox calls below display their
    // text instead of collecting it again.
    if (--Sammler() > 0) return;
    // Taken out first: a box shown below may itself start a collector.
    std::vector<TGesammelt> meldungen = std::move(Gesammelt());
    Gesammelt().clear();
    for (const TGesammelt& g : meldungen) {
        std::string text;
        for (const std::string& t : g.texte) text += (text.empty() ? "" : "\n\n") + t;
        MessageBox(g.owner, text.c_str(), g.caption.c_str(), g.type);
    }
}
