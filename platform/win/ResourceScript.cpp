/*
 * Turns the text of a Windows resource script into the dialog, menu, string and image tables of a
 * TResourceScript and looks entries up there again. TSkriptLeser works on characters: it skips
 * blanks and comments, applies #define lines as it passes them, hands out tokens with one token of
 * lookahead and evaluates numbers and styles. TParser turns those tokens into templates by
 * recursive descent and stores a template once it has been read whole. Both share the table of
 * defines and one error state: the first failure is kept, the steps above it return, and
 * ParseResourceScript passes its message on.
 */
#include "win/ResourceScript.h"

#include "win/ResourceImage.h"

#include "win/Codepage1252.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <deque>
#include <optional>

namespace {

// Numbers stay within 32 bits (window styles use all of them), so no sum of two can
// overflow; ids are checked against their own ranges where they are used.
constexpr int64_t Grenze = 0xFFFFFFFFLL;
// Parentheses, unary signs and popups nest at most this deep: deeper is an error, not a
// stack overflow.
constexpr int MaxTiefe = 40;

// Zeichen is one single character such as a comma or a brace. Ende stands for the end of the
// script, and also for a text that broke off, in which case the reader holds a failure as well.
enum class Art { Name, Zahl, Text, Zeichen, Ende };

// A token points into the script it was read from; only a text with escapes or doubled
// quotes keeps its decoded form, so that reading allocates nothing for nearly every token.
struct Token {
    // Ende is the default, so a token left untouched by the reader already says that nothing
    // follows.
    Art art = Art::Ende;
    // The name, the digits, the character; a text's characters (UTF-8): those between its
    // quotes, or, for a text with escapes, its decoded form kept by the reader.
    std::string_view text;
    // The line on which the token starts; messages and the end of a LANGUAGE statement depend on
    // it.
    int zeile = 0;
};

// Names and numbers are ASCII, whatever the program's locale says of other bytes.
bool NameAnfang(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
// Digits count only after the first character. Lesen picks the token's kind by its first character
// and then takes the whole run, so 0x1F and 10L each arrive as one number token.
bool NameZeichen(char c) { return NameAnfang(c) || (c >= '0' && c <= '9'); }

// The cast to unsigned char matters: toupper is undefined for negative values, which bytes from
// 0x80 up have where char is signed.
std::string Gross(std::string_view v)
{
    std::string s(v);
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A name in any case against a word in capitals, without a copy: every token meets several words.
bool IstWort(const Token& t, const char* wort)
{
    if (t.art != Art::Name) return false;
    size_t i = 0;
    for (; i < t.text.size(); ++i) {
        // The word's end is tested first, so a longer name stops there: BEGINX fails at index 5,
        // where BEGIN has its terminator. A shorter one such as BEG passes the loop and fails at
        // the final test, because the word still has characters left.
        const char c = t.text[i];
        if (!wort[i] || (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != wort[i]) return false;
    }
    return wort[i] == '\0';
}

using TDefines = std::map<std::string, int64_t, std::less<>>;

// Names every script may use without defining them: dialog results and the style bits.
const TDefines& Vordefiniert()
{
    // Built once, at the first lookup, and constant afterwards. Unlike the statements' words,
    // these names match only in exactly this case. Some names share a value, such as WS_GROUP and
    // WS_MINIMIZEBOX, since Windows reads that bit differently for controls and for frame windows.
    // Combined names must agree with their parts: LBS_STANDARD is LBS_NOTIFY, LBS_SORT, WS_VSCROLL
    // and WS_BORDER, 0x1 + 0x2 + 0x00200000 + 0x00800000 = 0x00A00003.
    static const TDefines namen = {
        {"IDOK", 1}, {"IDCANCEL", 2}, {"IDABORT", 3}, {"IDRETRY", 4}, {"IDIGNORE", 5}, {"IDYES", 6}, {"IDNO", 7},
        {"IDCLOSE", 8}, {"IDHELP", 9}, {"IDC_STATIC", -1},
        {"WS_OVERLAPPED", 0}, {"WS_POPUP", 0x80000000LL}, {"WS_CHILD", 0x40000000}, {"WS_MINIMIZE", 0x20000000},
        {"WS_VISIBLE", 0x10000000}, {"WS_DISABLED", 0x08000000}, {"WS_CLIPSIBLINGS", 0x04000000},
        {"WS_CLIPCHILDREN", 0x02000000}, {"WS_MAXIMIZE", 0x01000000}, {"WS_CAPTION", 0x00C00000},
        {"WS_BORDER", 0x00800000}, {"WS_DLGFRAME", 0x00400000}, {"WS_VSCROLL", 0x00200000},
        {"WS_HSCROLL", 0x00100000}, {"WS_SYSMENU", 0x00080000}, {"WS_THICKFRAME", 0x00040000},
        {"WS_GROUP", 0x00020000}, {"WS_TABSTOP", 0x00010000}, {"WS_MINIMIZEBOX", 0x00020000},
        {"WS_MAXIMIZEBOX", 0x00010000}, {"WS_OVERLAPPEDWINDOW", 0x00CF0000}, {"WS_POPUPWINDOW", 0x80880000LL},
        {"WS_EX_DLGMODALFRAME", 0x1}, {"WS_EX_NOPARENTNOTIFY", 0x4}, {"WS_EX_TOPMOST", 0x8},
        {"WS_EX_ACCEPTFILES", 0x10}, {"WS_EX_TRANSPARENT", 0x20}, {"WS_EX_TOOLWINDOW", 0x80},
        {"WS_EX_WINDOWEDGE", 0x100}, {"WS_EX_CLIENTEDGE", 0x200}, {"WS_EX_CONTEXTHELP", 0x400},
        {"WS_EX_CONTROLPARENT", 0x10000}, {"WS_EX_STATICEDGE", 0x20000},
        {"DS_ABSALIGN", 0x1}, {"DS_SYSMODAL", 0x2}, {"DS_3DLOOK", 0x4}, {"DS_FIXEDSYS", 0x8},
        {"DS_NOFAILCREATE", 0x10}, {"DS_LOCALEDIT", 0x20}, {"DS_SETFONT", 0x40}, {"DS_MODALFRAME", 0x80},
        {"DS_NOIDLEMSG", 0x100}, {"DS_SETFOREGROUND", 0x200}, {"DS_CONTROL", 0x400}, {"DS_CENTER", 0x800},
        {"DS_CENTERMOUSE", 0x1000}, {"DS_CONTEXTHELP", 0x2000},
        {"ES_LEFT", 0}, {"ES_CENTER", 0x1}, {"ES_RIGHT", 0x2}, {"ES_MULTILINE", 0x4}, {"ES_UPPERCASE", 0x8},
        {"ES_LOWERCASE", 0x10}, {"ES_PASSWORD", 0x20}, {"ES_AUTOVSCROLL", 0x40}, {"ES_AUTOHSCROLL", 0x80},
        {"ES_NOHIDESEL", 0x100}, {"ES_OEMCONVERT", 0x400}, {"ES_READONLY", 0x800}, {"ES_WANTRETURN", 0x1000},
        {"ES_NUMBER", 0x2000},
        {"BS_PUSHBUTTON", 0}, {"BS_DEFPUSHBUTTON", 0x1}, {"BS_CHECKBOX", 0x2}, {"BS_AUTOCHECKBOX", 0x3},
        {"BS_RADIOBUTTON", 0x4}, {"BS_3STATE", 0x5}, {"BS_AUTO3STATE", 0x6}, {"BS_GROUPBOX", 0x7},
        {"BS_USERBUTTON", 0x8}, {"BS_AUTORADIOBUTTON", 0x9}, {"BS_OWNERDRAW", 0xB}, {"BS_LEFTTEXT", 0x20},
        {"BS_TEXT", 0}, {"BS_ICON", 0x40}, {"BS_BITMAP", 0x80}, {"BS_LEFT", 0x100}, {"BS_RIGHT", 0x200},
        {"BS_CENTER", 0x300}, {"BS_TOP", 0x400}, {"BS_BOTTOM", 0x800}, {"BS_VCENTER", 0xC00},
        {"BS_PUSHLIKE", 0x1000}, {"BS_MULTILINE", 0x2000}, {"BS_NOTIFY", 0x4000}, {"BS_FLAT", 0x8000},
        {"SS_LEFT", 0}, {"SS_CENTER", 0x1}, {"SS_RIGHT", 0x2}, {"SS_ICON", 0x3}, {"SS_BLACKRECT", 0x4},
        {"SS_GRAYRECT", 0x5}, {"SS_WHITERECT", 0x6}, {"SS_BLACKFRAME", 0x7}, {"SS_GRAYFRAME", 0x8},
        {"SS_WHITEFRAME", 0x9}, {"SS_SIMPLE", 0xB}, {"SS_LEFTNOWORDWRAP", 0xC}, {"SS_BITMAP", 0xE},
        {"SS_ETCHEDHORZ", 0x10}, {"SS_ETCHEDVERT", 0x11}, {"SS_ETCHEDFRAME", 0x12}, {"SS_NOPREFIX", 0x80},
        {"SS_NOTIFY", 0x100}, {"SS_CENTERIMAGE", 0x200}, {"SS_SUNKEN", 0x1000},
        {"CBS_SIMPLE", 0x1}, {"CBS_DROPDOWN", 0x2}, {"CBS_DROPDOWNLIST", 0x3}, {"CBS_OWNERDRAWFIXED", 0x10},
        {"CBS_OWNERDRAWVARIABLE", 0x20}, {"CBS_AUTOHSCROLL", 0x40}, {"CBS_OEMCONVERT", 0x80}, {"CBS_SORT", 0x100},
        {"CBS_HASSTRINGS", 0x200}, {"CBS_NOINTEGRALHEIGHT", 0x400}, {"CBS_DISABLENOSCROLL", 0x800},
        {"LBS_NOTIFY", 0x1}, {"LBS_SORT", 0x2}, {"LBS_NOREDRAW", 0x4}, {"LBS_MULTIPLESEL", 0x8},
        {"LBS_OWNERDRAWFIXED", 0x10}, {"LBS_OWNERDRAWVARIABLE", 0x20}, {"LBS_HASSTRINGS", 0x40},
        {"LBS_USETABSTOPS", 0x80}, {"LBS_NOINTEGRALHEIGHT", 0x100}, {"LBS_MULTICOLUMN", 0x200},
        {"LBS_WANTKEYBOARDINPUT", 0x400}, {"LBS_EXTENDEDSEL", 0x800}, {"LBS_DISABLENOSCROLL", 0x1000},
        {"LBS_NOSEL", 0x4000}, {"LBS_STANDARD", 0x00A00003},
        {"SBS_HORZ", 0}, {"SBS_VERT", 0x1},
    };
    return namen;
}

// The same bits for use in the code itself: the defaults of the control statements are put
// together from them. Scripts get theirs from the table above, so the two must agree.
constexpr DWORD WS_CHILD = 0x40000000, WS_VISIBLE = 0x10000000, WS_GROUP = 0x00020000, WS_TABSTOP = 0x00010000,
                WS_BORDER = 0x00800000;

// Tokens of a resource script; preprocessor lines are taken apart here, only #define matters.
class TSkriptLeser {
public:
    // Keeps only a view of the text and a reference to the defines; both must outlive the reader.
    // The first line can be set so that a reader for a piece of a script reports the line of the
    // whole script.
    TSkriptLeser(std::string_view s, TDefines& defines, int ersteZeile = 1)
        : q(s), defs(defines), zeile(ersteZeile)
    {
        // A UTF-8 byte order mark is stepped over, as it would otherwise come out as three
        // unexpected characters before the first statement.
        if (q.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    }

    // The next token; read once, however often the parser looks at it.
    const Token& Peek()
    {
        // The reference handed out is to the one lookahead token, which the next read overwrites.
        // Whoever needs a token longer takes the copy that Next returns.
        if (!vorratDa) Vorrat();
        return vorrat;
    }
    Token Next()
    {
        // Only marks the lookahead as used up and reads nothing further. A #define on the
        // following line therefore takes effect at the next Peek or Next, not while the current
        // token is still being looked up.
        Peek();
        vorratDa = false;
        return vorrat;
    }
    const std::string& Fehler() const { return fehler; }
    // The message doubles as the failure flag; it starts with the line, so it is not empty once
    // something has failed.
    bool Gescheitert() const { return !fehler.empty(); }
    // A failure that a #define line must not hide (a value out of range, too deep a nesting).
    bool Hart() const { return hart; }
    // The first failure wins, since later ones are mostly its consequences. Nothing is thrown and
    // the reader goes on delivering tokens, so callers have to test for the failure and return.
    void Scheitern(int z, const std::string& was, bool istHart = false)
    {
        if (fehler.empty()) {
            fehler = "line " + std::to_string(z) + ": " + was;
            hart = istHart;
        }
    }

    // Expression: | of & of sums of unary terms.
    std::optional<int64_t> Ausdruck() { return Binaer(0); }

    // A style: terms joined by |, each of them optionally NOT. The result is (default | set) & ~cleared.
    std::optional<DWORD> Stil(DWORD vorgabe)
    {
        // Terms to set and to clear are gathered apart, so NOT wins wherever it stands. With the
        // default 0x50010000, "NOT WS_TABSTOP | WS_BORDER" gives (0x50010000 | 0x00800000) &
        // ~0x00010000 = 0x50800000. The mask to 32 bits turns a negative term such as -1 into
        // 0xFFFFFFFF.
        DWORD setzen = 0, loeschen = 0;
        for (;;) {
            bool nicht = false;
            if (IstWort(Peek(), "NOT")) {
                Next();
                nicht = true;
            }
            const auto v = Binaer(1); // a sum; | separates the terms here
            if (!v) return std::nullopt;
            (nicht ? loeschen : setzen) |= static_cast<DWORD>(*v & Grenze);
            if (!(Peek().art == Art::Zeichen && Peek().text == "|")) break;
            Next();
        }
        return (vorgabe | setzen) & ~loeschen;
    }

private:
    // The level of a binary operator: 0 |, 1 &, 2 + and -; -1 for any other token.
    static int Stufe(const Token& t)
    {
        // A token of kind Zeichen has exactly one character, so looking at text[0] is enough here
        // and cannot run past an empty text.
        if (t.art != Art::Zeichen) return -1;
        switch (t.text[0]) {
        case '|': return 0;
        case '&': return 1;
        case '+': case '-': return 2;
        default: return -1;
        }
    }

    // The operators of level `stufe` and above, each level's left to right: a term and
    // whatever binds to it, in one loop rather than one call per level for every number.
    std::optional<int64_t> Binaer(int stufe)
    {
        // The right side of | and & takes in the tighter operators first, that of + and - is one
        // unary term. In "1 | 2 + 4 & 6" the | asks for level 1, which reads 2 + 4 = 6, then 6 & 6
        // = 6, and the result is 1 | 6 = 7. In "10 - 3 - 2" the loop folds 7, then 5. The loop
        // ends at a token of a lower level, which stays unread for the caller.
        auto links = Unaer();
        for (int s; links && (s = Stufe(Peek())) >= stufe;) {
            const char op = Next().text[0];
            // Taken before the right operand is read, because afterwards its token is gone and the
            // lookahead may already be on another line.
            const int z = Peek().zeile;
            const auto rechts = s < 2 ? Binaer(s + 1) : Unaer();
            if (!rechts) return std::nullopt;
            int64_t v = 0;
            switch (op) {
            case '|': v = *links | *rechts; break;
            case '&': v = *links & *rechts; break;
            case '+': v = *links + *rechts; break;
            default: v = *links - *rechts; break;
            }
            // Tested after each step, so that every left operand going into the next round is
            // within the limits again.
            if (v > Grenze || v < -Grenze) {
                Scheitern(z, "value out of range", true);
                return std::nullopt;
            }
            links = v;
        }
        return links;
    }

    // Counts the nesting for Term, which comes back here for a sign and, by way of Ausdruck, for a
    // parenthesis. The number itself takes one level too, so 39 parentheses around it are accepted
    // and a 40th is an error. The count goes down again on both ways out; otherwise a long flat
    // sum would use up the depth.
    std::optional<int64_t> Unaer()
    {
        if (++tiefe > MaxTiefe) {
            Scheitern(Peek().zeile, "expression nested too deeply", true);
            --tiefe;
            return std::nullopt;
        }
        auto v = Term();
        --tiefe;
        return v;
    }

    // The script's own defines are searched before the predefined names, so a script may give a
    // name such as IDC_STATIC another value. An unknown name is an ordinary failure, which lets a
    // #define with a non-numeric value be passed over.
    std::optional<int64_t> Term()
    {
        Token t = Next();
        if (t.art == Art::Zahl) return Zahl(t);
        if (t.art == Art::Name) {
            if (auto d = defs.find(t.text); d != defs.end()) return d->second;
            if (auto d = Vordefiniert().find(t.text); d != Vordefiniert().end()) return d->second;
            Scheitern(t.zeile, "unknown id " + std::string(t.text));
            return std::nullopt;
        }
        if (t.art == Art::Zeichen && (t.text == "-" || t.text == "+" || t.text == "~")) {
            auto v = Unaer();
            if (v && t.text == "-") *v = -*v;
            // The complement is cut to 32 bits: ~0x00010000 becomes 0xFFFEFFFF rather than a
            // negative 64-bit number, and so works as a mask for a style.
            if (v && t.text == "~") *v = ~*v & Grenze;
            return v;
        }
        if (t.art == Art::Zeichen && t.text == "(") {
            auto v = Ausdruck();
            // An empty value means the failure has been recorded further down; looking for the
            // closing parenthesis would add nothing to it.
            if (!v) return v;
            if (Peek().art == Art::Zeichen && Peek().text == ")") {
                Next();
                return v;
            }
            Scheitern(Peek().zeile, "missing )");
            return std::nullopt;
        }
        Scheitern(t.zeile, t.art == Art::Ende ? "unexpected end of script" : "expected a number, found " + Zeigen(t));
        return std::nullopt;
    }

    // Reads decimal digits or, after 0x, hexadecimal ones, then any L or U suffixes, and accepts
    // the token only if nothing is left over. 0x1F gives 1, then 1 * 16 + 15 = 31; 10L gives 10;
    // 0x alone is too short to count as hexadecimal and fails as a bad number.
    std::optional<int64_t> Zahl(const Token& t)
    {
        const bool hex = t.text.size() > 2 && t.text[0] == '0' && (t.text[1] == 'x' || t.text[1] == 'X');
        size_t i = hex ? 2 : 0;
        int64_t v = 0;
        bool ziffern = false;
        for (; i < t.text.size(); ++i) {
            const char c = t.text[i];
            int d = -1;
            if (std::isdigit(static_cast<unsigned char>(c))) d = c - '0';
            else if (hex && std::isxdigit(static_cast<unsigned char>(c))) d = std::tolower(c) - 'a' + 10;
            if (d < 0) break;
            v = v * (hex ? 16 : 10) + d;
            ziffern = true;
            // Tested at each digit, not at the end: the value is at most the limit before the next
            // multiplication, so even a very long row of digits cannot overflow 64 bits.
            if (v > Grenze) {
                Scheitern(t.zeile, "number " + std::string(t.text) + " out of range", true);
                return std::nullopt;
            }
        }
        while (i < t.text.size() && (t.text[i] == 'L' || t.text[i] == 'l' || t.text[i] == 'U' || t.text[i] == 'u')) ++i;
        if (ziffern && i == t.text.size()) return v;
        Scheitern(t.zeile, "bad number " + std::string(t.text));
        return std::nullopt;
    }

public:
    // Needs no state of the reader, so the parser words its own messages with it too.
    static std::string Zeigen(const Token& t)
    {
        switch (t.art) {
        case Art::Text: return "a text";
        case Art::Ende: return "the end of the script";
        default: return "'" + std::string(t.text) + "'";
        }
    }

private:
    // Gives a null character past the end, which allows looking one character ahead without a
    // bounds check at each place.
    char Zeichen(size_t i) const { return i < q.size() ? q[i] : '\0'; }

    // Leaves pos at the first character of a token or at the end of the script. All line counting
    // outside directives and tokens happens here, including the line ends inside block comments. A
    // block comment that is never closed runs to the end of the script.
    void LeerUeberspringen()
    {
        while (pos < q.size()) {
            const char c = q[pos];
            if (c == '\n') {
                ++zeile;
                ++pos;
                // Blanks leave this flag alone, so an indented # still starts a directive; Lesen
                // clears it at the first token, after which a # on the same line is an ordinary
                // character.
                zeilenanfang = true;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++pos;
            } else if (c == '/' && Zeichen(pos + 1) == '/') {
                // Stops at the line end instead of behind it, so that the branch above counts the
                // line and allows a directive on the next one.
                pos = std::min(q.find('\n', pos), q.size());
            } else if (c == '/' && Zeichen(pos + 1) == '*') {
                pos += 2;
                while (pos < q.size() && !(q[pos] == '*' && Zeichen(pos + 1) == '/')) {
                    if (q[pos] == '\n') ++zeile;
                    ++pos;
                }
                pos = pos < q.size() ? pos + 2 : pos;
            } else if (c == '#' && zeilenanfang) {
                Praeprozessor();
            } else {
                return;
            }
        }
    }

    // Collects the directive into one string, joining lines that end in a backslash, and leaves
    // the final line end to the caller for counting. For "#define ID_B ID_A + 1" with ID_A at 100,
    // a second reader evaluates the rest of the line and ID_B becomes 101.
    void Praeprozessor()
    {
        std::string zeileText;
        // The line on which the directive begins; joined lines move the counter on, but errors are
        // to name the start.
        const int start = zeile;
        while (pos < q.size() && q[pos] != '\n') {
            if (q[pos] == '\\' && Zeichen(pos + 1) == '\n') {
                pos += 2;
                ++zeile;
                continue;
            }
            zeileText += q[pos++];
        }
        // "#define NAME value" with a numeric value; other directives do not concern the resources.
        size_t i = 1;
        while (i < zeileText.size() && std::isspace(static_cast<unsigned char>(zeileText[i]))) ++i;
        if (zeileText.compare(i, 6, "define") != 0) return;
        i += 6;
        while (i < zeileText.size() && std::isspace(static_cast<unsigned char>(zeileText[i]))) ++i;
        size_t e = i;
        while (e < zeileText.size() && NameZeichen(zeileText[e])) ++e;
        if (e == i || !NameAnfang(zeileText[i])) return;
        const std::string name = zeileText.substr(i, e - i);
        // The value's reader only looks names up: its one line holds no directive of its own.
        TSkriptLeser wert(std::string_view(zeileText).substr(e), defs, start);
        wert.zeilenanfang = false;
        // A name without a value, as used for include guards, defines nothing here.
        if (wert.Peek().art == Art::Ende) return;
        const auto v = wert.Ausdruck();
        // The whole rest has to be one expression: "1.0" reads as 1 with a rest and is passed
        // over. A repeated #define replaces the earlier value for everything read from here on. A
        // hard failure loses the inner reader's line prefix, since Scheitern puts its own in
        // front.
        if (v && wert.Peek().art == Art::Ende) defs[name] = *v;
        // A value that is no number (a text, a version) defines nothing; one out of range is an error.
        else if (wert.Hart()) Scheitern(start, wert.Fehler().substr(wert.Fehler().find(": ") + 2), true);
    }

    // Kept out of line so that Peek, which is called very often, comes down to testing a flag when
    // a token is already waiting.
    [[gnu::noinline]] void Vorrat()
    {
        vorrat = Lesen();
        vorratDa = true;
    }

    Token Lesen()
    {
        // Has to come before the line is noted, since it moves both the position and the line
        // counter to where the token starts.
        LeerUeberspringen();
        Token t;
        t.zeile = zeile;
        if (pos >= q.size()) return t;
        zeilenanfang = false;
        const char c = q[pos];
        // Steps over the L of a wide text L"...", whose contents are read like those of any other
        // text. An L not directly followed by a quote remains the start of a name.
        if ((c == 'L' || c == 'l') && Zeichen(pos + 1) == '"') ++pos;
        if (q[pos] == '"') {
            t.art = Art::Text;
            TextLesen(t);
            return t;
        }
        if (NameAnfang(c) || std::isdigit(static_cast<unsigned char>(c))) {
            t.art = NameAnfang(c) ? Art::Name : Art::Zahl;
            const size_t anfang = pos;
            while (pos < q.size() && NameZeichen(q[pos])) ++pos;
            t.text = q.substr(anfang, pos - anfang);
            return t;
        }
        t.art = Art::Zeichen;
        t.text = q.substr(pos, 1);
        ++pos;
        return t;
    }

    // A numeric escape gives one byte, while token texts are UTF-8, so the byte goes through the
    // code page conversion instead of being appended as it stands. The mask keeps the low eight
    // bits: octal 777 is 511 and becomes 255.
    void Byte(std::string& utf8, unsigned v) { utf8 += Cp1252ToUtf8(std::string(1, static_cast<char>(v & 0xFF))); }

    // Entered with pos on the opening quote and left with pos behind the closing one. The quick
    // way fails for an escaped quote too: in "a\"b" the search stops at the inner quote, but the
    // piece before it holds a backslash, so the slow way below starts again from the opening
    // quote.
    void TextLesen(Token& t)
    {
        ++pos; // opening quote
        const size_t anfang = pos;
        // Nearly every text has no escape and ends on its line: it is the script's own
        // characters between its quotes, found by a search for the quote.
        if (const size_t ende = q.find('"', anfang); ende != std::string_view::npos && Zeichen(ende + 1) != '"') {
            const std::string_view innen = q.substr(anfang, ende - anfang);
            if (innen.find('\\') == std::string_view::npos && innen.find('\n') == std::string_view::npos) {
                t.text = innen;
                pos = ende + 1;
                return;
            }
        }
        while (pos < q.size() && q[pos] != '"' && q[pos] != '\\' && q[pos] != '\n') ++pos;
        std::string utf8(q.substr(anfang, pos - anfang));
        for (;;) {
            // A text must close on its own line. The token becomes Ende, so a caller that looks at
            // its kind does not take the broken text for a usable one.
            if (pos >= q.size() || q[pos] == '\n') {
                Scheitern(t.zeile, "unterminated string");
                t.art = Art::Ende;
                return;
            }
            const char c = q[pos++];
            if (c == '"') {
                // A doubled quote stands for one quote character: the script's """" is a text of a
                // single quote, where the second and third character form the pair and the fourth
                // closes.
                if (Zeichen(pos) == '"') {
                    utf8 += '"';
                    ++pos;
                    continue;
                }
                break;
            }
            if (c != '\\') {
                // The run of plain characters up to the next quote, escape or line end in one piece.
                const size_t lauf = pos - 1;
                while (pos < q.size() && q[pos] != '"' && q[pos] != '\\' && q[pos] != '\n') ++pos;
                utf8.append(q.substr(lauf, pos - lauf));
                continue;
            }
            const char e = Zeichen(pos++);
            switch (e) {
            case 'n': utf8 += '\n'; break;
            case 't': utf8 += '\t'; break;
            case 'r': utf8 += '\r'; break;
            case 'a': utf8 += '\a'; break;
            case 'b': utf8 += '\b'; break;
            case 'f': utf8 += '\f'; break;
            case 'v': utf8 += '\v'; break;
            case '\\': case '"': case '\'': case '?': utf8 += e; break;
            // Takes at most two hexadecimal digits, so "\x41B" is byte 4 * 16 + 1 = 65, the letter
            // A, followed by a plain B. Without any digit the escape is kept as characters.
            case 'x': case 'X': {
                unsigned v = 0;
                int n = 0;
                while (n < 2 && std::isxdigit(static_cast<unsigned char>(Zeichen(pos)))) {
                    const char h = q[pos++];
                    v = v * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
                    ++n;
                }
                if (n == 0) utf8 += "\\x";
                else Byte(utf8, v);
                break;
            }
            default:
                // Up to three octal digits, the first of them already read: \101 gives 1, then 8,
                // then 65.
                if (e >= '0' && e <= '7') {
                    unsigned v = static_cast<unsigned>(e - '0');
                    for (int n = 1; n < 3 && Zeichen(pos) >= '0' && Zeichen(pos) <= '7'; ++n) v = v * 8 + static_cast<unsigned>(q[pos++] - '0');
                    Byte(utf8, v);
                } else {
                    // Not an escape: both characters stay, as the resource compiler keeps them.
                    utf8 += '\\';
                    // Goes back by one so that the loop looks at the character again. This way a
                    // line end or the end of the script behind a backslash is still found as an
                    // unterminated text.
                    --pos;
                }
            }
        }
        t.text = dekodiert.emplace_back(std::move(utf8));
    }

    std::string_view q;
    TDefines& defs;
    size_t pos = 0;
    int zeile = 1;
    // Current depth of nested unary terms, back at zero between expressions.
    int tiefe = 0;
    bool zeilenanfang = true;
    bool hart = false;
    Token vorrat;
    bool vorratDa = false;
    // A deque, because adding at its end does not move the strings already there. In a growing
    // vector short strings would move with their characters, and the views in earlier tokens would
    // dangle.
    std::deque<std::string> dekodiert; // the decoded texts, where the tokens point while the reading lasts
    std::string fehler;
};

// Meant for one-character words, as a token of this kind holds just one.
bool IstZeichen(const Token& t, const char* z) { return t.art == Art::Zeichen && t.text == z; }
bool IstAnfang(const Token& t) { return IstWort(t, "BEGIN") || IstZeichen(t, "{"); }
bool IstSchluss(const Token& t) { return IstWort(t, "END") || IstZeichen(t, "}"); }

// The statements of a dialog's control lines: window class and default style.
struct TKontrollArt {
    const char* statement;
    const char* klasse;
    DWORD stil;
    // Whether the line begins with a text before the control's id. EDITTEXT, COMBOBOX, LISTBOX and
    // SCROLLBAR begin with the id at once.
    bool mitText;
};

// The small numbers are styles of the class itself, as in the table of predefined names: 0x2 is
// SS_RIGHT for RTEXT and BS_CHECKBOX for CHECKBOX. The class of CONTROL is empty because the line
// names it. Statements have to be in capitals, since IstWort compares against capitals.
const TKontrollArt KontrollArten[] = {
    {"LTEXT", "Static", 0x0 | WS_GROUP, true},
    {"RTEXT", "Static", 0x2 | WS_GROUP, true},
    {"CTEXT", "Static", 0x1 | WS_GROUP, true},
    {"EDITTEXT", "Edit", WS_BORDER | WS_TABSTOP, false},
    {"PUSHBUTTON", "Button", 0x0 | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "Button", 0x1 | WS_TABSTOP, true},
    {"CHECKBOX", "Button", 0x2 | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "Button", 0x3 | WS_TABSTOP, true},
    {"RADIOBUTTON", "Button", 0x4, true},
    {"AUTORADIOBUTTON", "Button", 0x9, true},
    {"GROUPBOX", "Button", 0x7, true},
    {"COMBOBOX", "ComboBox", 0x1 | WS_TABSTOP, false},
    {"LISTBOX", "ListBox", 0x1 | WS_BORDER | WS_TABSTOP, false},
    {"SCROLLBAR", "ScrollBar", 0x0, false},
    {"CONTROL", "", 0x0, true},
};

// The window classes a CONTROL line may name in any case, in the spelling the layer uses.
std::string Klassenname(std::string_view name)
{
    static const char* const bekannt[] = {"Static", "Edit", "Button", "ComboBox", "ListBox", "ScrollBar"};
    // Both sides are put in capitals for the comparison, so "BUTTON" and "button" both come back
    // as "Button". A class not in the list, such as one registered by the program, keeps its
    // spelling.
    const std::string g = Gross(name);
    for (const char* k : bekannt)
        if (Gross(k) == g) return k;
    return std::string(name);
}

class TParser {
public:
    // The reader keeps a reference to defines and a view of the text; defines is declared before
    // leser and so is destroyed after it. The text has to stay alive for as long as the parser.
    TParser(std::string_view text, const std::string& n, TResourceScript& s) : leser(text, defines), name(n), skript(s) {}

    bool Lesen(std::string* error)
    {
        while (!leser.Gescheitert()) {
            const Token t = leser.Next();
            // Reading a token can itself fail, for instance in a #define on the way to it, so the
            // failure is tested before the token is used.
            if (t.art == Art::Ende || leser.Gescheitert()) break;
            if (IstWort(t, "STRINGTABLE")) StringTable();
            else if (IstWort(t, "LANGUAGE")) Sprache(t.zeile);
            else if (t.art == Art::Name || t.art == Art::Zahl) Ressource(t);
            else leser.Scheitern(t.zeile, "unexpected " + TSkriptLeser::Zeigen(t));
        }
        if (!leser.Gescheitert()) return true;
        if (error) *error = (name.empty() ? std::string() : name + ", ") + leser.Fehler();
        return false;
    }

private:
    bool Fehlt() const { return leser.Gescheitert(); }

    // LANGUAGE takes the rest of its line.
    void Sprache(int zeile)
    {
        while (leser.Peek().art != Art::Ende && leser.Peek().zeile == zeile) leser.Next();
    }

    // These words, in any number and order, are accepted and dropped; the first other token stays
    // unread.
    void Speicheroptionen()
    {
        static const char* const optionen[] = {"DISCARDABLE", "MOVEABLE", "FIXED", "PURE", "IMPURE", "PRELOAD", "LOADONCALL", "SHARED", "NONSHARED"};
        for (;;) {
            bool gefunden = false;
            for (const char* o : optionen)
                if (IstWort(leser.Peek(), o)) gefunden = true;
            if (!gefunden) return;
            leser.Next();
        }
    }

    // Demands a comma and records a failure without one, whereas OptionalesKomma leaves any other
    // token where it is and records nothing.
    bool Komma()
    {
        if (IstZeichen(leser.Peek(), ",")) {
            leser.Next();
            return true;
        }
        const Token& t = leser.Peek();
        leser.Scheitern(t.zeile, "expected ',', found " + TSkriptLeser::Zeigen(t));
        return false;
    }

    bool OptionalesKomma()
    {
        if (!IstZeichen(leser.Peek(), ",")) return false;
        leser.Next();
        return true;
    }

    // A number in [von, bis]; `was` names it in the message.
    std::optional<int> Zahl(int64_t von, int64_t bis, const char* was)
    {
        // Noted first, because after the expression the lookahead already stands behind it,
        // perhaps on a later line.
        const int zeile = leser.Peek().zeile;
        const auto v = leser.Ausdruck();
        if (!v) return std::nullopt;
        if (*v < von || *v > bis) {
            leser.Scheitern(zeile, std::string(was) + " " + std::to_string(*v) + " out of range");
            return std::nullopt;
        }
        // Fits an int for coordinates, ids and sizes. With the 32-bit limit used for help ids a
        // value above 0x7FFFFFFF comes out negative, so a caller that keeps such a value has to
        // cast it back to unsigned.
        return static_cast<int>(*v);
    }

    // Returns a string of its own, independent of the reader's buffers. The argument completes the
    // message, as in "expected the text of a popup, found ...".
    std::optional<std::string> Text(const char* wofuer)
    {
        const Token t = leser.Next();
        if (Fehlt()) return std::nullopt;
        if (t.art == Art::Text) return std::string(t.text);
        leser.Scheitern(t.zeile, std::string("expected the text of ") + wofuer + ", found " + TSkriptLeser::Zeigen(t));
        return std::nullopt;
    }

    // Consumes the opening BEGIN or brace. The message is given only if reading the token did not
    // fail already.
    bool Anfang(const char* wofuer)
    {
        const Token t = leser.Next();
        if (IstAnfang(t)) return true;
        if (!Fehlt()) leser.Scheitern(t.zeile, std::string(wofuer) + " without BEGIN");
        return false;
    }

    void StringTable()
    {
        // Options such as DISCARDABLE or LANGUAGE stand before the block.
        for (;;) {
            const Token t = leser.Next();
            if (IstAnfang(t)) break;
            if (t.art == Art::Ende || Fehlt()) {
                leser.Scheitern(t.zeile, "STRINGTABLE without BEGIN");
                return;
            }
        }
        for (;;) {
            // A copy rather than a reference: its line is still needed for messages after the id
            // and the text have been read and the lookahead has been overwritten.
            const Token kopf = leser.Peek();
            // Tested before the expression, since END is a name too and would otherwise be
            // reported as an unknown id.
            if (IstSchluss(kopf)) {
                leser.Next();
                return;
            }
            if (kopf.art == Art::Ende) {
                leser.Scheitern(kopf.zeile, "STRINGTABLE without END");
                return;
            }
            // An id may be computed, as in ID_BASE + 2. The expression ends by itself at the comma
            // or at the text, neither of which is an operator.
            const auto id = leser.Ausdruck();
            if (!id) return;
            OptionalesKomma();
            const Token text = leser.Next();
            if (Fehlt()) return;
            if (text.art != Art::Text) {
                leser.Scheitern(text.zeile, "expected the text of string " + std::to_string(*id));
                return;
            }
            if (*id < 0 || *id > 0xFFFF) {
                leser.Scheitern(kopf.zeile, "string id " + std::to_string(*id) + " out of range");
                return;
            }
            // emplace leaves an existing entry alone and reports that, so the first text stays and
            // the second is an error. This holds across all STRINGTABLE blocks that fill the same
            // script.
            if (!skript.Strings.emplace(static_cast<UINT>(*id), text.text).second) {
                leser.Scheitern(kopf.zeile, "string id " + std::to_string(*id) + " given twice");
                return;
            }
        }
    }

    // A resource's id: a number, a defined name, or a name of its own.
    static TResId Kennung(const Token& t, const TDefines& defs)
    {
        // Only the script's own defines turn a name into a number here. A name that is not defined
        // is no error, unlike in an expression: it becomes the id itself.
        if (t.art == Art::Name) {
            if (auto d = defs.find(t.text); d != defs.end()) return TResId(static_cast<int>(d->second));
            return TResId(std::string(t.text));
        }
        return TResId(std::string(t.text));
    }

    void Ressource(const Token& kopf)
    {
        if (kopf.art == Art::Zahl) {
            // Checks the number's range with the same rules as every expression.
            TDefines leer;
            // A reader over just this one token, with an empty table of its own, starting at the
            // token's line. Its message is not used; the parser words the failure as one about the
            // resource id.
            TSkriptLeser probe(kopf.text, leer, kopf.zeile);
            const auto v = probe.Ausdruck();
            if (!v || *v < 0 || *v > 0xFFFF) {
                leser.Scheitern(kopf.zeile, "resource id " + std::string(kopf.text) + " out of range");
                return;
            }
        }
        // Resolved before the type is read, so the defines that count are those standing above the
        // id.
        const TResId id = Kennung(kopf, defines);
        const Token typ = leser.Next();
        if (Fehlt()) return;
        if (IstWort(typ, "DIALOG") || IstWort(typ, "DIALOGEX")) Dialog(id, IstWort(typ, "DIALOGEX"), kopf.zeile);
        else if (IstWort(typ, "MENU")) Menue(id, kopf.zeile);
        else if (IstWort(typ, "BITMAP")) Bild(skript.Bitmaps, "bitmap", id, kopf.zeile);
        else if (IstWort(typ, "ICON")) Bild(skript.Icons, "icon", id, kopf.zeile);
        else if (IstWort(typ, "CURSOR")) Bild(skript.Cursors, "cursor", id, kopf.zeile);
        else leser.Scheitern(typ.zeile, "unknown resource type " + TSkriptLeser::Zeigen(typ) + " of resource " + id.ToString());
    }

    // Records the file name and line under the id without opening the file. Bitmaps, icons and
    // cursors have a table each, so the same id may occur once in each of them.
    void Bild(std::map<TResId, TImageResource>& ziel, const char* art, const TResId& id, int zeile)
    {
        Speicheroptionen();
        const auto datei = Text(art);
        if (!datei) return;
        if (datei->empty()) {
            leser.Scheitern(zeile, std::string(art) + " " + id.ToString() + " without a file name");
            return;
        }
        if (!ziel.emplace(id, TImageResource{id, *datei, zeile}).second)
            leser.Scheitern(zeile, std::string(art) + " " + id.ToString() + " given twice");
    }

    // Reads position and size, then the options up to BEGIN, then control lines up to END.
    // Everything goes into a local template that is stored at the end, so a dialog with an error
    // leaves no half-filled entry behind.
    void Dialog(const TResId& id, bool ex, int zeile)
    {
        TDialogTemplate d;
        d.Id = id;
        d.Extended = ex;
        d.Line = zeile;
        d.Style = 0x80000000 | 0x00C00000 | 0x00080000; // WS_POPUP | WS_CAPTION | WS_SYSMENU, until STYLE says otherwise
        Speicheroptionen();
        const auto x = Zahl(-32768, 32767, "x");
        if (!x || !Komma()) return;
        const auto y = Zahl(-32768, 32767, "y");
        if (!y || !Komma()) return;
        const auto cx = Zahl(0, 32767, "width");
        if (!cx || !Komma()) return;
        const auto cy = Zahl(0, 32767, "height");
        if (!cy) return;
        d.X = *x, d.Y = *y, d.Cx = *cx, d.Cy = *cy;
        // A DIALOGEX header may carry a help id after the size; its range is checked and the value
        // dropped.
        if (ex && OptionalesKomma() && !Zahl(0, Grenze, "help id")) return;
        if (!DialogOptionen(d)) return;
        for (;;) {
            const Token t = leser.Next();
            if (Fehlt()) return;
            if (IstSchluss(t)) break;
            if (t.art == Art::Ende) {
                leser.Scheitern(t.zeile, "dialog " + id.ToString() + " without END");
                return;
            }
            if (!Kontrolle(d, t)) return;
        }
        // The messages use id and zeile instead of the template, as emplace may have moved from it
        // even when the id was already taken.
        if (!skript.Dialogs.emplace(id, std::move(d)).second) leser.Scheitern(zeile, "dialog " + id.ToString() + " given twice");
    }

    // Takes the options in any order, a later one replacing an earlier one of the same kind, and
    // returns true once it has consumed the opening BEGIN.
    bool DialogOptionen(TDialogTemplate& d)
    {
        for (;;) {
            const Token t = leser.Next();
            if (Fehlt()) return false;
            if (IstAnfang(t)) return true;
            // Stays empty for a token that is no name, which matches none of the words and so ends
            // in the message about an unknown option.
            const std::string w = t.art == Art::Name ? Gross(t.text) : std::string();
            if (w == "STYLE") {
                // Starts from 0 and not from the style set in Dialog: a STYLE line replaces the
                // popup, caption and system menu bits altogether.
                const auto s = leser.Stil(0);
                if (!s) return false;
                d.Style = *s;
            } else if (w == "EXSTYLE") {
                const auto s = leser.Stil(0);
                if (!s) return false;
                d.ExStyle = *s;
            } else if (w == "CAPTION") {
                const auto c = Text("the caption");
                if (!c) return false;
                d.Caption = *c;
            } else if (w == "FONT") {
                const auto groesse = Zahl(1, 200, "font size");
                if (!groesse || !Komma()) return false;
                const auto face = Text("the font name");
                if (!face) return false;
                d.FontSize = *groesse;
                d.FontFace = *face;
                // Weight, italic flag and character set may follow, each only if the one before it
                // is there. The character set is checked for its range but not kept.
                if (OptionalesKomma()) {
                    const auto gewicht = Zahl(0, 1000, "font weight");
                    if (!gewicht) return false;
                    d.FontWeight = *gewicht;
                    if (OptionalesKomma()) {
                        const auto kursiv = Zahl(0, 255, "italic flag");
                        if (!kursiv) return false;
                        d.FontItalic = *kursiv != 0;
                        if (OptionalesKomma() && !Zahl(0, 255, "character set")) return false;
                    }
                }
            } else if (w == "MENU") {
                const Token m = leser.Next();
                if (m.art != Art::Name && m.art != Art::Zahl) {
                    leser.Scheitern(m.zeile, "expected the dialog's menu");
                    return false;
                }
                d.Menu = Kennung(m, defines);
                d.HasMenu = true;
            } else if (w == "CLASS") {
                const Token k = leser.Next();
                if (k.art != Art::Text && k.art != Art::Name) {
                    leser.Scheitern(k.zeile, "expected the dialog's class");
                    return false;
                }
                d.ClassName = k.text;
            } else if (w == "LANGUAGE") {
                Sprache(t.zeile);
            } else if (w == "CHARACTERISTICS" || w == "VERSION") {
                if (!Zahl(0, Grenze, "value")) return false;
            } else {
                leser.Scheitern(t.zeile, "dialog " + d.Id.ToString() + ": unknown option " + TSkriptLeser::Zeigen(t));
                return false;
            }
        }
    }

    // Reads one control line whose first word has been consumed. CONTROL goes text, id, class,
    // style, position, size, extended style; the other statements have an optional style after the
    // size and no class. The finished control is appended to the dialog, so the controls keep the
    // order of the script.
    bool Kontrolle(TDialogTemplate& d, const Token& kopf)
    {
        const TKontrollArt* art = nullptr;
        for (const auto& a : KontrollArten)
            if (IstWort(kopf, a.statement)) {
                art = &a;
                break;
            }
        if (!art) {
            leser.Scheitern(kopf.zeile, "dialog " + d.Id.ToString() + ": unknown control " + TSkriptLeser::Zeigen(kopf));
            return false;
        }
        TControlTemplate c;
        c.Statement = art->statement;
        c.ClassName = art->klasse;
        c.Line = kopf.zeile;
        const bool control = c.Statement == "CONTROL";
        if (art->mitText) {
            const Token t = leser.Next();
            if (Fehlt()) return false;
            if (t.art == Art::Text) c.Text = t.text;
            else if (control && (t.art == Art::Zahl || t.art == Art::Name)) {
                const TResId bild = Kennung(t, defines);
                // A picture given by number is kept as text with a # in front, for example "#101",
                // the form that the constructor of TResId below turns back into the number 101.
                c.Text = bild.IsNumber() ? "#" + std::to_string(bild.Number()) : bild.Name();
            } else {
                leser.Scheitern(t.zeile, "expected the text of a " + c.Statement + ", found " + TSkriptLeser::Zeigen(t));
                return false;
            }
            if (!Komma()) return false;
        }
        // Covers both readings of a 16-bit id: -1, the value of IDC_STATIC, is as valid as 65535.
        const auto id = Zahl(-32768, 65535, "control id");
        if (!id || !Komma()) return false;
        c.Id = *id;
        // What a control has unless its line says otherwise. For EDITTEXT this is 0x40000000 |
        // 0x10000000 | 0x00800000 | 0x00010000 = 0x50810000, and a style of ES_NUMBER at the end
        // of the line makes it 0x50812000.
        DWORD stil = WS_CHILD | WS_VISIBLE | art->stil;
        if (control) {
            const Token k = leser.Next();
            if (k.art != Art::Text && k.art != Art::Name) {
                leser.Scheitern(k.zeile, "expected the class of control " + std::to_string(c.Id));
                return false;
            }
            c.ClassName = Klassenname(k.text);
            if (!Komma()) return false;
            // The default goes in so that the line can take bits away as well: NOT WS_VISIBLE
            // turns 0x50000000 into 0x40000000.
            const auto s = leser.Stil(stil);
            if (!s || !Komma()) return false;
            stil = *s;
        }
        const auto x = Zahl(-32768, 32767, "x");
        if (!x || !Komma()) return false;
        const auto y = Zahl(-32768, 32767, "y");
        if (!y || !Komma()) return false;
        const auto cx = Zahl(0, 32767, "width");
        if (!cx || !Komma()) return false;
        const auto cy = Zahl(0, 32767, "height");
        if (!cy) return false;
        c.X = *x, c.Y = *y, c.Cx = *cx, c.Cy = *cy;
        // A CONTROL line has had its style before the position, so for it the next value after the
        // size is the extended style.
        if (!control && OptionalesKomma()) {
            const auto s = leser.Stil(stil);
            if (!s) return false;
            stil = *s;
        }
        if (OptionalesKomma()) {
            const auto ex = leser.Stil(0);
            if (!ex) return false;
            c.ExStyle = *ex;
            if (d.Extended && OptionalesKomma()) {
                const auto hilfe = Zahl(0, Grenze, "help id");
                if (!hilfe) return false;
                // The cast undoes the conversion to int in Zahl: 0x80000000 arrives as a negative
                // number and gets its 32 bits back here.
                c.HelpId = static_cast<DWORD>(*hilfe);
            }
        }
        c.Style = stil;
        d.Controls.push_back(std::move(c));
        return true;
    }

    // Like a dialog, the menu is built locally and stored only when its last END has been read.
    void Menue(const TResId& id, int zeile)
    {
        TMenuTemplate m;
        m.Id = id;
        m.Line = zeile;
        Speicheroptionen();
        if (!Anfang("menu " + id.ToString()) || !Eintraege(m.Items, 0)) return;
        if (!skript.Menus.emplace(id, std::move(m)).second) leser.Scheitern(zeile, "menu " + id.ToString() + " given twice");
    }

    // Forwards to the version above for a message put together at run time; the string lives until
    // the call returns, so its characters stay valid throughout.
    bool Anfang(const std::string& wofuer) { return Anfang(wofuer.c_str()); }

    // Menu items up to the END of their block.
    bool Eintraege(std::vector<TMenuItemTemplate>& items, int tiefe)
    {
        for (;;) {
            const Token t = leser.Next();
            // Comes first because a text that broke off is delivered as Ende and would otherwise
            // look like a missing END.
            if (Fehlt()) return false;
            if (IstSchluss(t)) return true;
            TMenuItemTemplate item;
            item.Line = t.zeile;
            if (IstWort(t, "MENUITEM")) {
                // A separator has neither text nor id nor options, so it is recognized before a
                // text is demanded.
                if (IstWort(leser.Peek(), "SEPARATOR")) {
                    leser.Next();
                    item.Separator = true;
                } else {
                    const auto text = Text("a menu item");
                    if (!text || !Komma()) return false;
                    const auto id = Zahl(0, 65535, "command id");
                    if (!id) return false;
                    item.Text = *text;
                    item.Id = *id;
                    if (!MenueOptionen(item)) return false;
                }
            } else if (IstWort(t, "POPUP")) {
                // The menu's own block has depth 0 and each popup's block one more, so the deepest
                // block allowed has depth 39. The test stands before the recursion, which keeps
                // the stack use bounded.
                if (tiefe + 1 >= MaxTiefe) {
                    leser.Scheitern(t.zeile, "menu nested too deeply", true);
                    return false;
                }
                const auto text = Text("a popup");
                if (!text) return false;
                item.Text = *text;
                item.Popup = true;
                // The popup's options come before its block, and the block is read into the item
                // before the item is moved into the list below.
                if (!MenueOptionen(item) || !Anfang("POPUP") || !Eintraege(item.Items, tiefe + 1)) return false;
            } else {
                if (t.art == Art::Ende) leser.Scheitern(t.zeile, "menu without END");
                else leser.Scheitern(t.zeile, "expected MENUITEM or POPUP, found " + TSkriptLeser::Zeigen(t));
                return false;
            }
            items.push_back(std::move(item));
        }
    }

    // Sets flags for as long as option words follow, with or without commas between them. The
    // first other token is only looked at, since it is the next item, the END or the BEGIN of a
    // popup.
    bool MenueOptionen(TMenuItemTemplate& item)
    {
        for (;;) {
            OptionalesKomma();
            const Token& t = leser.Peek();
            if (IstWort(t, "CHECKED")) item.Checked = true;
            else if (IstWort(t, "GRAYED")) item.Grayed = true;
            else if (IstWort(t, "INACTIVE")) item.Inactive = true;
            else if (IstWort(t, "HELP")) item.Help = true;
            else if (IstWort(t, "MENUBREAK") || IstWort(t, "MENUBARBREAK")) item.Break = true;
            else return !Fehlt();
            leser.Next();
        }
    }

    // Filled by the reader as it passes #define lines and read here by Kennung; it belongs to one
    // parse, so defines do not carry over to the next script.
    TDefines defines;
    TSkriptLeser leser;
    std::string name;
    TResourceScript& skript;
};

} // namespace

// Takes an id written as text: "101" and "#101" both become the number 101, while "APPICON" stays
// a name. A null pointer counts as an empty text, which gives an empty name.
TResId::TResId(const char* name)
{
    const std::string s = name ? name : "";
    const size_t start = !s.empty() && s[0] == '#' ? 1 : 0;
    // At least one digit has to follow, so a lone "#" is a name. At most five are allowed, so stoi
    // cannot overflow; "123456" therefore stays a name as well.
    bool zahl = s.size() > start && s.size() - start <= 5;
    for (size_t i = start; zahl && i < s.size(); ++i) zahl = std::isdigit(static_cast<unsigned char>(s[i]));
    if (zahl) Num = std::stoi(s.substr(start));
    else Text = s;
}

namespace {
template <class T>
const T* Suchen(const std::map<TResId, T>& m, const TResId& id)
{
    // The result points into the map and stays valid while the entry exists, since adding others
    // to a std::map does not move it.
    const auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
}
} // namespace

const TDialogTemplate* TResourceScript::FindDialog(const TResId& id) const
{
    const TDialogTemplate* d = Suchen(Dialogs, id);
    // The script's own dialog goes first and hides one with the same id in Image, which is asked
    // only if it is set. FindMenu follows the same order.
    return d || !Image ? d : Image->Dialog(id);
}
const TMenuTemplate* TResourceScript::FindMenu(const TResId& id) const
{
    const TMenuTemplate* m = Suchen(Menus, id);
    return m || !Image ? m : Image->Menu(id);
}
// Bitmaps, icons and cursors are looked up among the script's entries only, without going on to
// Image.
const TImageResource* TResourceScript::FindBitmap(const TResId& id) const { return Suchen(Bitmaps, id); }
const TImageResource* TResourceScript::FindIcon(const TResId& id) const { return Suchen(Icons, id); }
const TImageResource* TResourceScript::FindCursor(const TResId& id) const { return Suchen(Cursors, id); }

// Can be called several times with the same script object to collect several texts in it; an id
// already present from an earlier call then counts as given twice. On failure the result is false,
// and what was read before the error remains in the script.
bool ParseResourceScript(const char* data, size_t size, const std::string& name, TResourceScript& script, std::string* error)
{
    // Added before the parsing, so the name is listed even if the text turns out to have an error.
    script.Names.push_back(name);
    // The length comes from size, so the data needs no terminating null; a null pointer is read as
    // an empty script, which succeeds without adding a resource.
    TParser parser(std::string_view(data ? data : "", data ? size : 0), name, script);
    return parser.Lesen(error);
}
