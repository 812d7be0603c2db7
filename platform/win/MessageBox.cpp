#include "win/MessageBox.h"

#include "win/Codepage1252.h"

#include <cstdio>
#include <vector>

namespace {

MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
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
    const size_t n = (type & MB_DEFMASK) >> 8;
    return n < knoepfe.size() ? knoepfe[n] : knoepfe[0];
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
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
