/*
 * Turns RTF bytes into paragraphs of formatted pieces in a single pass. Laden fetches a file's
 * bytes and hands them to Lesen, which walks them with a current state and a stack: an opening
 * brace saves the state, a closing one brings it back, and control words change it. Characters to
 * show go through the lambda zeichen, which extends the last piece or starts a new one. The
 * paragraphs are collected locally and moved into Liste only once the outermost group has closed,
 * so Text() sees a complete text or an empty one.
 */
#include "report/TRtfText.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <cstdlib>

namespace {

// The state a group inherits from the one around it and loses again at its closing brace. In "{\b
// x{\i y}z}" the y is bold and italic, the z only bold.
struct TZustand {
    bool Fett = false, Kursiv = false, Unterstrichen = false;
    // \fsN counts half points and is rounded up to whole points: \fs21 gives (21 + 1) / 2 = 11.
    int Groesse = 12;   // [pt]
    int UcSprung = 1;   // characters after \uN that stand in for it
    // No control word clears this flag; only the closing brace does, by restoring the outer state.
    // Groups nested in a skipped one inherit it and are skipped too.
    bool Ueberspringen = false; // a destination whose text is no part of the user's text
};

bool Buchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Ziffer(char c) { return c >= '0' && c <= '9'; }
// The value of a hex digit, or -1 for other characters, by which the caller recognises a malformed
// \'hh.
int Hex(char c)
{
    if (Ziffer(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Groups whose content is not shown.
bool Ziel(std::string_view w)
{
    for (const char* z : {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer", "headerl",
                          "headerr", "headerf", "footerl", "footerr", "footerf", "listtable", "listoverridetable",
                          "revtbl", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
                          "latentstyles", "datastore", "object", "fldinst", "footnote", "filetbl", "pgdsctbl"})
        if (w == z) return true;
    return false;
}

// One to three bytes, which is enough for the range 1 to 0xFFFF without surrogates that the caller
// passes. 0x20AC, the euro sign, becomes E2 82 AC.
std::string Utf8(char32_t c)
{
    std::string s;
    if (c < 0x80) s += static_cast<char>(c);
    else if (c < 0x800) s += static_cast<char>(0xC0 | (c >> 6)), s += static_cast<char>(0x80 | (c & 0x3F));
    else s += static_cast<char>(0xE0 | (c >> 12)), s += static_cast<char>(0x80 | ((c >> 6) & 0x3F)), s += static_cast<char>(0x80 | (c & 0x3F));
    return s;
}

} // namespace

TRtfText::TErgebnis TRtfText::Lesen(std::string_view d)
{
    // Cleared before the first check, so a failed read does not leave the text of an earlier one
    // behind.
    Liste.clear();
    if (d.size() > HoechstBytes) return TErgebnis::Beschaedigt;
    if (d.substr(0, 5) != "{\\rtf") return TErgebnis::KeinRtf;
    std::vector<TZustand> stapel;
    TZustand z;
    // Starts with one paragraph, so that absaetze.back() is valid before the first \par.
    std::vector<TAbsatz> absaetze(1);
    int ueberspringen = 0; // characters still to skip after \uN
    auto zeichen = [&](const std::string& t) {
        if (z.Ueberspringen || t.empty()) return;
        if (ueberspringen > 0) {
            --ueberspringen;
            return;
        }
        auto& st = absaetze.back().Stuecke;
        // A piece holds text of one format only; a change that is undone before any text follows
        // leaves no empty piece.
        if (st.empty() || st.back().Fett != z.Fett || st.back().Kursiv != z.Kursiv
            || st.back().Unterstrichen != z.Unterstrichen || st.back().Groesse != z.Groesse)
            st.push_back({"", z.Fett, z.Kursiv, z.Unterstrichen, z.Groesse});
        st.back().Text += t;
    };
    size_t i = 0;
    bool geschlossen = false;
    while (i < d.size() && !geschlossen) {
        const char c = d[i];
        if (c == '{') {
            if (static_cast<int>(stapel.size()) >= HoechsteTiefe) return Liste.clear(), TErgebnis::Beschaedigt;
            stapel.push_back(z);
            ++i;
        } else if (c == '}') {
            if (stapel.empty()) return TErgebnis::Beschaedigt;
            z = stapel.back();
            stapel.pop_back();
            ueberspringen = 0;
            ++i;
            // Ends the loop; bytes after the outermost closing brace are ignored.
            if (stapel.empty()) geschlossen = true;
        } else if (c == '\\') {
            ++i;
            if (i >= d.size()) break;
            const char n = d[i];
            if (Buchstabe(n)) {
                const size_t a = i;
                while (i < d.size() && Buchstabe(d[i]) && i - a < 32) ++i;
                const std::string_view wort = d.substr(a, i - a);
                bool hatZahl = false;
                long zahl = 0;
                bool negativ = false;
                if (i < d.size() && d[i] == '-') negativ = true, ++i;
                const size_t za = i;
                while (i < d.size() && Ziffer(d[i]) && i - za < 10) zahl = zahl * 10 + (d[i] - '0'), ++i;
                hatZahl = i > za;
                if (negativ) zahl = -zahl;
                if (i < d.size() && d[i] == ' ') ++i; // the delimiter belongs to the word
                // A switch without a number or with one other than 0 turns on: \b and \b1 are
                // bold, \b0 is not.
                const bool an = !hatZahl || zahl != 0;
                if (wort == "par" || wort == "line" || wort == "sect" || wort == "page") {
                    if (!z.Ueberspringen) absaetze.emplace_back();
                } else if (wort == "tab") zeichen("\t");
                else if (wort == "b") z.Fett = an;
                else if (wort == "i") z.Kursiv = an;
                else if (wort == "ul") z.Unterstrichen = an;
                else if (wort == "ulnone") z.Unterstrichen = false;
                else if (wort == "fs") z.Groesse = hatZahl && zahl > 0 && zahl < 2000 ? static_cast<int>((zahl + 1) / 2) : 12;
                else if (wort == "plain") z.Fett = z.Kursiv = z.Unterstrichen = false, z.Groesse = 12;
                else if (wort == "uc") z.UcSprung = hatZahl && zahl >= 0 && zahl < 10 ? static_cast<int>(zahl) : 1;
                else if (wort == "u" && hatZahl) {
                    // N is a signed 16-bit number, so codes from 32768 up arrive negative: -4051
                    // stands for 61485.
                    const long code = zahl < 0 ? zahl + 65536 : zahl;
                    if (code > 0 && code < 65536 && !(code >= 0xD800 && code < 0xE000))
                        zeichen(Utf8ToCp1252(Utf8(static_cast<char32_t>(code))));
                    ueberspringen = z.UcSprung;
                } else if (wort == "emdash") zeichen("\x97");
                else if (wort == "endash") zeichen("\x96");
                else if (wort == "bullet") zeichen("\x95");
                else if (wort == "lquote") zeichen("\x91");
                else if (wort == "rquote") zeichen("\x92");
                else if (wort == "ldblquote") zeichen("\x93");
                else if (wort == "rdblquote") zeichen("\x94");
                else if (Ziel(wort)) z.Ueberspringen = true;
            } else if (n == '\'') {
                // Reading past the end also yields -1. \'e4 gives 14 * 16 + 4 = 228; a malformed
                // escape loses only its backslash and quote, and what follows is read as text.
                const int h1 = i + 1 < d.size() ? Hex(d[i + 1]) : -1, h2 = i + 2 < d.size() ? Hex(d[i + 2]) : -1;
                if (h1 >= 0 && h2 >= 0) {
                    zeichen(std::string(1, static_cast<char>(h1 * 16 + h2)));
                    i += 3;
                } else {
                    ++i;
                }
            } else if (n == '*') {
                z.Ueberspringen = true; // a destination of its own: skipped unless known
                ++i;
            } else if (n == '~') zeichen("\xa0"), ++i;
            else if (n == '_') zeichen("-"), ++i;
            else if (n == '\\' || n == '{' || n == '}') zeichen(std::string(1, n)), ++i;
            else if (n == '\n' || n == '\r') {
                // A backslash before a line end means \par. With "\r\n" the "\r" makes the
                // paragraph and the "\n" is then dropped as a bare line end.
                if (!z.Ueberspringen) absaetze.emplace_back();
                ++i;
            } else ++i; // \- and other symbols
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else {
            size_t e = i;
            while (e < d.size() && d[e] != '\\' && d[e] != '{' && d[e] != '}' && d[e] != '\r' && d[e] != '\n') ++e;
            if (ueberspringen > 0) {
                // The stand-ins of a \uN are single characters.
                const size_t n = std::min<size_t>(static_cast<size_t>(ueberspringen), e - i);
                ueberspringen -= static_cast<int>(n);
                i += n;
                continue;
            }
            zeichen(std::string(d.substr(i, e - i)));
            i = e;
        }
    }
    // The input ended inside a group. Liste is still empty here.
    if (!geschlossen) return TErgebnis::Beschaedigt;
    // A last empty paragraph (the text ended with \par) is no paragraph of its own.
    if (absaetze.size() > 1 && absaetze.back().Stuecke.empty()) absaetze.pop_back();
    Liste = std::move(absaetze);
    return TErgebnis::Gelesen;
}

TRtfText::TErgebnis TRtfText::Laden(const std::string& pfad)
{
    // Needed here as well, because a failed file read returns without reaching Lesen.
    Liste.clear();
    std::string daten;
    if (!ReadRegularFile(Cp1252ToUtf8(pfad), HoechstBytes, daten)) return TErgebnis::Beschaedigt;
    return Lesen(daten);
}

std::string TRtfText::Text() const
{
    std::string t;
    for (size_t a = 0; a < Liste.size(); ++a) {
        if (a > 0) t += '\n';
        for (const auto& s : Liste[a].Stuecke) t += s.Text;
    }
    return t;
}
