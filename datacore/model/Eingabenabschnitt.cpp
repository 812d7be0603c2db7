#include "model/Eingabenabschnitt.h"

#include "win/Profile.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <system_error>

namespace eingabenabschnitt {

std::string Zahltext(int16_t w) { return std::to_string(w); }

std::string Zahltext(double w)
{
    char puffer[32];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, w);
    return std::string(puffer, r.ptr);
}

bool ZahlLesen(std::string_view t, int16_t& w)
{
    int x = 0;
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
        const size_t gleich = zeile.find('=');
        if (gleich != std::string_view::npos)
            werte.emplace(std::string(zeile.substr(0, gleich)), std::string(zeile.substr(gleich + 1)));
    }
    return werte;
}

bool Schreiben(const char* sektion, const std::vector<std::string>& zeilen, const std::filesystem::path& ini)
{
    std::string liste;
    for (const std::string& z : zeilen) liste.append(z).push_back('\0');
    liste.push_back('\0');
    return WritePrivateProfileSection(sektion, zeilen.empty() ? nullptr : liste.c_str(), ini.c_str()) != FALSE;
}

std::vector<std::string> Lesen(const char* sektion, const std::filesystem::path& ini)
{
    // The read writes its list and its terminators, and only they are looked at: the room
    // for it is not cleared first.
    size_t groesse = size_t{1} << 16;
    auto puffer = std::make_unique_for_overwrite<char[]>(groesse);
    DWORD n = 0;
    // A list cut to the buffer returns its size less 2: read again with more room.
    while ((n = GetPrivateProfileSection(sektion, puffer.get(), static_cast<DWORD>(groesse), ini.c_str())) == groesse - 2 &&
           groesse < (size_t{1} << 28)) {
        groesse *= 4;
        puffer = std::make_unique_for_overwrite<char[]>(groesse);
    }
    std::vector<std::string> zeilen;
    for (const char* p = puffer.get(); p < puffer.get() + n && *p; p += std::strlen(p) + 1) zeilen.emplace_back(p);
    return zeilen;
}

} // namespace eingabenabschnitt
