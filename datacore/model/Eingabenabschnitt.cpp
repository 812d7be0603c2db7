/*
 * Turns numbers and key=value lines into the text of a settings section and back. On the way out,
 * Zahltext forms the values and Schreiben packs finished lines into one list for the profile
 * buffer. On the way in, Lesen yields the lines, Werte splits them into a map of copied strings,
 * and ZahlLesen converts single values. No state is kept between calls.
 */
#include "model/Eingabenabschnitt.h"

#include "win/Profile.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace eingabenabschnitt {

std::string_view Zahltext(int16_t w, char (&zeichen)[ZahltextBreite])
{
    // The view points into the caller's array without a terminating NUL, so it holds only until
    // that array is reused or goes away.
    return {zeichen, std::to_chars(zeichen, zeichen + ZahltextBreite, w).ptr};
}

std::string_view Zahltext(double w, char (&zeichen)[ZahltextBreite])
{
    // The shortest form of a double takes at most 24 characters ("-2.2250738585072014e-308").
    return {zeichen, std::to_chars(zeichen, zeichen + ZahltextBreite, w).ptr};
}

std::string Zahltext(int16_t w)
{
    char zeichen[ZahltextBreite];
    return std::string(Zahltext(w, zeichen));
}

std::string Zahltext(double w)
{
    char zeichen[ZahltextBreite];
    return std::string(Zahltext(w, zeichen));
}

bool ZahlLesen(std::string_view t, int16_t& w)
{
    int x = 0;
    // Parsing into the wider int lets "40000" through to the range check, which rejects it; "12a"
    // fails because the parse stops before the end.
    const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || x < INT16_MIN || x > INT16_MAX) return false;
    w = static_cast<int16_t>(x);
    return true;
}

bool ZahlLesen(std::string_view t, double& w)
{
    double x = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
    // "nan", "inf" and "nan(...)" are no number of a field: from_chars would take them.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(x)) return false;
    w = x;
    return true;
}

std::string Text(const std::vector<std::string>& zeilen)
{
    std::string text;
    for (const std::string& z : zeilen) text.append(z).push_back('\n');
    return text;
}

TWerte Werte(const std::vector<std::string_view>& zeilen)
{
    TWerte werte;
    for (const std::string_view zeile : zeilen) {
        // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c".
        const size_t gleich = zeile.find('=');
        if (gleich != std::string_view::npos)
            werte.emplace(std::string(zeile.substr(0, gleich)), std::string(zeile.substr(gleich + 1)));
    }
    return werte;
}

bool Schreiben(const char* sektion, const std::vector<std::string>& zeilen, TProfilPuffer& ini)
{
    std::string liste;
    for (const std::string& z : zeilen) liste.append(z).push_back('\0');
    // The extra NUL closes the list: "a=1" and "b=2" become a=1 NUL b=2 NUL NUL.
    liste.push_back('\0');
    return ini.WriteSection(sektion, zeilen.empty() ? nullptr : liste.c_str()) != FALSE;
}

std::vector<std::string> Lesen(const char* sektion, const TProfilPuffer& ini)
{
    // As the section's list gives the lines: a NUL in a line ends its entry and starts the
    // next, and an empty entry ends the list.
    std::vector<std::string> zeilen;
    for (const std::string& zeile : ini.Section(sektion)) {
        const std::string_view z = zeile;
        for (size_t ab = 0;;) {
            const size_t nul = z.find('\0', ab);
            const size_t ende = nul == std::string_view::npos ? z.size() : nul;
            // Leaves the whole reading, not just this line; a line "a=1" with a NUL at its end
            // also stops here, as ab is then 4, the line's size.
            if (ende == ab) return zeilen;
            zeilen.emplace_back(z.substr(ab, ende - ab));
            if (nul == std::string_view::npos) break;
            ab = nul + 1;
        }
    }
    return zeilen;
}

} // namespace eingabenabschnitt
