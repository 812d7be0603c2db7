#include "win/StringTable.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

enum class Art { Name, Zahl, Text, Zeichen, Ende };

struct Token {
    Art art = Art::Ende;
    std::string text; // name, digits, the decoded text (UTF-8) or the character
    int zeile = 0;
};

bool NameAnfang(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool NameZeichen(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Gross(std::string s)
{
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Tokens of a resource script; preprocessor lines are taken apart here, only #define matters.
class TSkriptLeser {
public:
    TSkriptLeser(std::string_view s, std::map<std::string, long>& defines) : q(s), defs(defines)
    {
        if (q.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
    }

    const Token& Peek()
    {
        if (!vorrat) vorrat = Lesen();
        return *vorrat;
    }
    Token Next()
    {
        Token t = Peek();
        vorrat.reset();
        return t;
    }
    const std::string& Fehler() const { return fehler; }
    bool Gescheitert() const { return !fehler.empty(); }
    void Scheitern(int zeile, const std::string& was)
    {
        if (fehler.empty()) fehler = "line " + std::to_string(zeile) + ": " + was;
    }

    // id expression: terms (numbers, defined names, parenthesised expressions) joined by + and -.
    std::optional<long> Ausdruck()
    {
        auto wert = Term();
        while (wert && Peek().art == Art::Zeichen && (Peek().text == "+" || Peek().text == "-")) {
            const bool plus = Next().text == "+";
            const auto rechts = Term();
            if (!rechts) return std::nullopt;
            wert = plus ? *wert + *rechts : *wert - *rechts;
        }
        return wert;
    }

private:
    std::optional<long> Term()
    {
        Token t = Next();
        if (t.art == Art::Zahl) {
            const bool hex = t.text.size() > 2 && (t.text[1] == 'x' || t.text[1] == 'X');
            char* ende = nullptr;
            const long v = std::strtol(t.text.c_str(), &ende, hex ? 16 : 10);
            while (*ende == 'L' || *ende == 'l' || *ende == 'U' || *ende == 'u') ++ende;
            if (*ende == '\0') return v;
            Scheitern(t.zeile, "bad number " + t.text);
            return std::nullopt;
        }
        if (t.art == Art::Name) {
            auto d = defs.find(t.text);
            if (d != defs.end()) return d->second;
            Scheitern(t.zeile, "unknown id " + t.text);
            return std::nullopt;
        }
        if (t.art == Art::Zeichen && (t.text == "-" || t.text == "+")) {
            auto v = Term();
            if (v && t.text == "-") *v = -*v;
            return v;
        }
        if (t.art == Art::Zeichen && t.text == "(") {
            auto v = Ausdruck();
            if (!v) return v;
            if (Peek().art == Art::Zeichen && Peek().text == ")") {
                Next();
                return v;
            }
            Scheitern(Peek().zeile, "missing )");
            return std::nullopt;
        }
        Scheitern(t.zeile, t.art == Art::Ende ? "unexpected end of script" : "expected a string id");
        return std::nullopt;
    }

    char Zeichen(size_t i) const { return i < q.size() ? q[i] : '\0'; }

    void LeerUeberspringen()
    {
        for (;;) {
            const char c = Zeichen(pos);
            if (pos >= q.size()) return;
            if (c == '\n') {
                ++zeile;
                ++pos;
                zeilenanfang = true;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++pos;
            } else if (c == '/' && Zeichen(pos + 1) == '/') {
                while (pos < q.size() && q[pos] != '\n') ++pos;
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

    void Praeprozessor()
    {
        std::string zeileText;
        const int start = zeile;
        while (pos < q.size() && q[pos] != '\n') {
            if (q[pos] == '\\' && Zeichen(pos + 1) == '\n') {
                pos += 2;
                ++zeile;
                continue;
            }
            zeileText += q[pos++];
        }
        // "#define NAME value" with a numeric value; other directives do not concern the texts.
        size_t i = 1;
        while (i < zeileText.size() && std::isspace(static_cast<unsigned char>(zeileText[i]))) ++i;
        if (zeileText.compare(i, 6, "define") != 0) return;
        i += 6;
        while (i < zeileText.size() && std::isspace(static_cast<unsigned char>(zeileText[i]))) ++i;
        size_t e = i;
        while (e < zeileText.size() && NameZeichen(zeileText[e])) ++e;
        if (e == i || !NameAnfang(zeileText[i])) return;
        const std::string name = zeileText.substr(i, e - i);
        std::map<std::string, long> kopie = defs;
        TSkriptLeser wert(std::string_view(zeileText).substr(e), kopie);
        wert.zeile = start;
        wert.zeilenanfang = false;
        if (wert.Peek().art == Art::Ende) return;
        const auto v = wert.Ausdruck();
        if (v && wert.Peek().art == Art::Ende) defs[name] = *v;
    }

    Token Lesen()
    {
        LeerUeberspringen();
        Token t;
        t.zeile = zeile;
        if (pos >= q.size()) return t;
        zeilenanfang = false;
        const char c = q[pos];
        if ((c == 'L' || c == 'l') && Zeichen(pos + 1) == '"') ++pos;
        if (q[pos] == '"') {
            t.art = Art::Text;
            TextLesen(t);
            return t;
        }
        if (NameAnfang(c)) {
            t.art = Art::Name;
            while (pos < q.size() && NameZeichen(q[pos])) t.text += q[pos++];
            return t;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            t.art = Art::Zahl;
            while (pos < q.size() && NameZeichen(q[pos])) t.text += q[pos++];
            return t;
        }
        t.art = Art::Zeichen;
        t.text = std::string(1, c);
        ++pos;
        return t;
    }

    void Byte(std::string& utf8, unsigned v) { utf8 += Cp1252ToUtf8(std::string(1, static_cast<char>(v & 0xFF))); }

    void TextLesen(Token& t)
    {
        ++pos; // opening quote
        std::string utf8;
        for (;;) {
            if (pos >= q.size() || q[pos] == '\n') {
                Scheitern(t.zeile, "unterminated string");
                return;
            }
            const char c = q[pos++];
            if (c == '"') {
                if (Zeichen(pos) == '"') {
                    utf8 += '"';
                    ++pos;
                    continue;
                }
                break;
            }
            if (c != '\\') {
                utf8 += c;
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
                if (e >= '0' && e <= '7') {
                    unsigned v = static_cast<unsigned>(e - '0');
                    for (int n = 1; n < 3 && Zeichen(pos) >= '0' && Zeichen(pos) <= '7'; ++n) v = v * 8 + static_cast<unsigned>(q[pos++] - '0');
                    Byte(utf8, v);
                } else {
                    // Not an escape: both characters stay, as the resource compiler keeps them.
                    utf8 += '\\';
                    --pos;
                }
            }
        }
        t.text = std::move(utf8);
    }

    std::string_view q;
    std::map<std::string, long>& defs;
    size_t pos = 0;
    int zeile = 1;
    bool zeilenanfang = true;
    std::optional<Token> vorrat;
    std::string fehler;
};

bool IstWort(const Token& t, const char* wort) { return t.art == Art::Name && Gross(t.text) == wort; }
bool IstZeichen(const Token& t, const char* z) { return t.art == Art::Zeichen && t.text == z; }

} // namespace

bool TStringTable::Parse(std::string_view skript, std::string* fehler)
{
    std::map<std::string, long> defines;
    TSkriptLeser leser(skript, defines);
    const auto ergebnis = [&]() {
        if (leser.Gescheitert() && fehler) *fehler = leser.Fehler();
        return !leser.Gescheitert();
    };

    while (!leser.Gescheitert()) {
        Token t = leser.Next();
        if (t.art == Art::Ende) break;
        if (!IstWort(t, "STRINGTABLE")) continue;
        // Options such as DISCARDABLE or LANGUAGE stand before the block.
        for (;;) {
            t = leser.Next();
            if (IstWort(t, "BEGIN") || IstZeichen(t, "{")) break;
            if (t.art == Art::Ende || leser.Gescheitert()) {
                leser.Scheitern(t.zeile, "STRINGTABLE without BEGIN");
                return ergebnis();
            }
        }
        for (;;) {
            const Token& kopf = leser.Peek();
            if (IstWort(kopf, "END") || IstZeichen(kopf, "}")) {
                leser.Next();
                break;
            }
            if (kopf.art == Art::Ende) {
                leser.Scheitern(kopf.zeile, "STRINGTABLE without END");
                return ergebnis();
            }
            const int zeile = kopf.zeile;
            const auto id = leser.Ausdruck();
            if (!id) return ergebnis();
            if (IstZeichen(leser.Peek(), ",")) leser.Next();
            const Token text = leser.Next();
            if (leser.Gescheitert()) return ergebnis();
            if (text.art != Art::Text) {
                leser.Scheitern(text.zeile, "expected the text of string " + std::to_string(*id));
                return ergebnis();
            }
            if (*id < 0 || *id > 0xFFFF) {
                leser.Scheitern(zeile, "string id " + std::to_string(*id) + " out of range");
                return ergebnis();
            }
            if (texte.count(static_cast<UINT>(*id))) {
                leser.Scheitern(zeile, "string id " + std::to_string(*id) + " given twice");
                return ergebnis();
            }
            texte[static_cast<UINT>(*id)] = Utf8ToCp1252(text.text);
        }
    }
    return ergebnis();
}

void TStringTable::Setzen(UINT id, std::string cp1252Text) { texte[id] = std::move(cp1252Text); }

const std::string* TStringTable::Finden(UINT id) const
{
    const auto it = texte.find(id);
    return it == texte.end() ? nullptr : &it->second;
}

namespace {

TStringTable& Programmtabelle()
{
    static TStringTable tabelle;
    return tabelle;
}

std::map<std::string, std::unique_ptr<TStringTable>>& Modultabellen()
{
    static std::map<std::string, std::unique_ptr<TStringTable>> tabellen;
    return tabellen;
}

const TStringTable* Tabelle(HINSTANCE instance)
{
    if (!instance) return &Programmtabelle();
    for (const auto& [name, tabelle] : Modultabellen())
        if (tabelle.get() == instance) return tabelle.get();
    return nullptr;
}

} // namespace

int LoadString(HINSTANCE instance, UINT id, char* buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    const TStringTable* tabelle = Tabelle(instance);
    const std::string* text = tabelle ? tabelle->Finden(id) : nullptr;
    const size_t n = text ? std::min(text->size(), static_cast<size_t>(size - 1)) : 0;
    if (n) std::memcpy(buffer, text->data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

std::string LoadStringText(HINSTANCE instance, UINT id)
{
    const TStringTable* tabelle = Tabelle(instance);
    const std::string* text = tabelle ? tabelle->Finden(id) : nullptr;
    return text ? *text : std::string();
}

std::string LoadStringText(UINT id) { return LoadStringText(nullptr, id); }

bool SetProgramStringTableText(std::string_view skript, std::string* fehler)
{
    TStringTable neu;
    if (!neu.Parse(skript, fehler)) return false;
    Programmtabelle() = std::move(neu);
    return true;
}

bool LoadProgramStringTable(const std::string& pfad, std::string* fehler)
{
    std::string inhalt;
    if (const int e = ReadWholeFile(pfad, inhalt)) {
        if (fehler) *fehler = pfad + ": " + (e == EIO ? std::string("read error") : std::strerror(e));
        return false;
    }
    std::string grund;
    if (!SetProgramStringTableText(inhalt, &grund)) {
        if (fehler) *fehler = pfad + ", " + grund;
        return false;
    }
    return true;
}

void SetProgramStringTable(TStringTable table) { Programmtabelle() = std::move(table); }

const TStringTable& ProgramStringTable() { return Programmtabelle(); }

HINSTANCE SetModuleStringTable(const std::string& modul, TStringTable table)
{
    auto& eintrag = Modultabellen()[modul];
    if (!eintrag) eintrag = std::make_unique<TStringTable>();
    *eintrag = std::move(table);
    return eintrag.get();
}
