#pragma once
// Zahlbefunde: what a German reader must not see in a printed or shown text: a number with a
// decimal point ("0.202", "20.0", "-9.7", "1.5E+03") and the words nan and inf. A point between
// groups of three digits ("12.345", "1.234,56") groups thousands. Dates ("17.12.2026"),
// dotted clause numbers ("2.9.2") and a number right after a word that names a clause,
// table, equation or version ("Anlage 1, 2.4", "Tabelle 5.2-1", "Gleichung 5.1.2-2") are
// no decimals. Bytes above 127 (umlauts in UTF-8 or Windows-1252) count as letters.

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace zahlenpruefung {

namespace detail {

inline bool Wortzeichen(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalnum(u) || c == '_';
}
inline bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// The text before a number ends with a word that makes the number a clause or table number.
inline bool NachNummernwort(std::string_view vor)
{
    while (!vor.empty() && vor.back() == ' ') vor.remove_suffix(1);
    // "Anlage 1, 2.4" and "Anhang 1, 1.3": a clause of an annex.
    for (std::string_view w : {"Anlage", "Anhang"}) {
        const size_t p = vor.rfind(w);
        if (p == std::string_view::npos) continue;
        std::string_view rest = vor.substr(p + w.size());
        size_t i = 0;
        while (i < rest.size() && rest[i] == ' ') ++i;
        size_t z = i;
        while (z < rest.size() && Ziffer(rest[z])) ++z;
        if (z > i && rest.substr(z) == ",") return true;
    }
    for (std::string_view w : {"Gleichung", "Gl.", "Abschnitt", "Tabelle", "Tab.", "Anhang", "Anlage", "Bild", "Nr.",
                               "Version", "Ziffer", "Punkt", "Kapitel", "\xC2\xA7", "\xA7", "DIN", "EN", "ISO"})
        if (vor.size() >= w.size() && vor.substr(vor.size() - w.size()) == w) return true;
    return false;
}

} // namespace detail

// Every finding of the text, each as the number or word found.
inline std::vector<std::string> Zahlbefunde(std::string_view t)
{
    using namespace detail;
    std::vector<std::string> befunde;
    for (size_t i = 0; i < t.size();) {
        const char c = t[i];
        const char vor = i > 0 ? t[i - 1] : ' ';
        if (Ziffer(c) && !Wortzeichen(vor) && vor != '.' && vor != ',') {
            size_t e = i;
            while (e < t.size() && Ziffer(t[e])) ++e;
            const size_t ganz = e - i;
            bool punkt = false, gruppe = false;
            if (e + 1 < t.size() && t[e] == '.' && Ziffer(t[e + 1])) {
                punkt = true;
                const size_t nach = ++e;
                while (e < t.size() && Ziffer(t[e])) ++e;
                // "12.345" and "1.234,56": a point between groups of three digits.
                gruppe = ganz <= 3 && t[i] != '0' && e - nach == 3;
            }
            if (e + 1 < t.size() && (t[e] == 'e' || t[e] == 'E')) {
                size_t x = e + 1;
                if (x < t.size() && (t[x] == '+' || t[x] == '-')) ++x;
                if (x < t.size() && Ziffer(t[x])) {
                    while (x < t.size() && Ziffer(t[x])) ++x;
                    e = x;
                }
            }
            // A date or dotted clause number goes on with a point and digits.
            const bool weiter = e + 1 < t.size() && t[e] == '.' && Ziffer(t[e + 1]);
            // "4108-6.5" and "1/2.5" are parts of a name; "-9.7" is a negative number.
            const bool klausel = (vor == '-' || vor == '/' || vor == ':') && i >= 2 && Wortzeichen(t[i - 2]);
            if (punkt && !gruppe && !weiter && !klausel && !NachNummernwort(t.substr(0, i)))
                befunde.emplace_back(t.substr(i, e - i));
            while (e < t.size() && (Ziffer(t[e]) || t[e] == '.')) ++e; // the rest of a date
            i = e;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) && !Wortzeichen(vor)) {
            size_t e = i;
            while (e < t.size() && Wortzeichen(t[e])) ++e;
            std::string wort(t.substr(i, e - i));
            for (char& b : wort) b = static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
            if (wort == "nan" || wort == "inf" || wort == "infinity") befunde.emplace_back(t.substr(i, e - i));
            i = e;
            continue;
        }
        ++i;
    }
    return befunde;
}

// Every figure of the text printed without its thousands character, as the sheets' number
// form (thousands grouped by default) never prints one: four or more whole digits before a
// decimal comma ("1000,00", "8103,10"), or before a unit of energy, area, volume or money
// ("12000 kWh/a", "2900 m\xB2", "1500 \x80"). Years, postcodes, clause numbers and names
// with a figure of their own ("Kalksandstein 1800 kg/m\xB3") are no such figures.
inline std::vector<std::string> Gruppenbefunde(std::string_view t)
{
    using namespace detail;
    std::vector<std::string> befunde;
    for (size_t i = 0; i < t.size();) {
        const char vor = i > 0 ? t[i - 1] : ' ';
        if (!Ziffer(t[i]) || Wortzeichen(vor) || vor == '.' || vor == ',') {
            ++i;
            continue;
        }
        size_t e = i;
        while (e < t.size() && Ziffer(t[e])) ++e;
        const std::string_view rest = t.substr(e);
        bool einheit = false;
        for (std::string_view u : {" kWh", "kWh", " m\xB2", " m\xB3", " m\xC2\xB2", " m\xC2\xB3", " \x80", " \xE2\x82\xAC", " EUR"})
            einheit = einheit || rest.substr(0, u.size()) == u;
        const bool komma = rest.size() >= 2 && rest[0] == ',' && Ziffer(rest[1]);
        if (e - i >= 4 && (komma || einheit) && !NachNummernwort(t.substr(0, i))) befunde.emplace_back(t.substr(i, e - i));
        while (e < t.size() && (Ziffer(t[e]) || t[e] == ',' || t[e] == '.')) ++e;
        i = e;
    }
    return befunde;
}

// The texts of a page log line: what stands between its first and last '|' (the recording
// device's logs) or its first and last '"' (the certificate and listing logs); none else.
inline std::string_view Logtext(std::string_view zeile)
{
    for (char z : {'|', '"'}) {
        const size_t a = zeile.find(z), b = zeile.rfind(z);
        if (a != std::string_view::npos && b > a) return zeile.substr(a + 1, b - a - 1);
    }
    return {};
}

} // namespace zahlenpruefung
