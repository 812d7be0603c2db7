#include "agentur/Agentur.h"

#include "einstellungen/Einstellungen.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace certprint {

TAgenturUmgebung& AgenturUmgebung()
{
    static TAgenturUmgebung u;
    return u;
}

std::time_t Jetzt()
{
    const TAgenturUmgebung& u = AgenturUmgebung();
    return u.Uhr ? u.Uhr() : std::time(nullptr);
}

bool EinstellungSpeichern(const std::string& datei, std::initializer_list<const char*> schluessel)
{
    bool gut = !datei.empty();
    for (const char* name : schluessel)
        for (size_t i = 0; i < SchreibfolgeAnzahl && gut; ++i)
            if (std::strcmp(Schreibfolge[i].Name, name) == 0)
                gut = EinstellungenSchreiben(datei, Einstellungen(), i, i + 1);
    return gut;
}

int Tagesnummer(std::time_t zeit)
{
    std::tm t{};
    localtime_r(&zeit, &t);
    // Days from the civil date (proleptic Gregorian), then the offset of 30 December 1899.
    int y = t.tm_year + 1900;
    const int m = t.tm_mon + 1, d = t.tm_mday;
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long tage1970 = static_cast<long>(era) * 146097 + doe - 719468;
    return static_cast<int>(tage1970 + 25569);
}

std::vector<std::string> Antwortzeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::string zeile;
    bool offen = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            zeilen.push_back(zeile);
            zeile.clear();
            offen = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            zeile += c;
            offen = true;
        }
    }
    if (offen) zeilen.push_back(zeile);
    return zeilen;
}

std::string Getrimmt(const std::string& text)
{
    size_t a = 0, e = text.size();
    while (a < e && static_cast<unsigned char>(text[a]) <= ' ') ++a;
    while (e > a && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return text.substr(a, e - a);
}

bool VersionLesen(const std::string& text, std::vector<long>& teile)
{
    teile.clear();
    const std::string t = Getrimmt(text);
    if (t.empty() || t.size() > 64) return false;
    size_t i = 0;
    while (true) {
        const size_t a = i;
        long wert = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            if (i - a >= 9) return false;
            wert = wert * 10 + (t[i] - '0');
            ++i;
        }
        if (i == a) return false;
        teile.push_back(wert);
        if (i == t.size()) return true;
        if (t[i] != '.') return false;
        ++i;
    }
}

int VersionVergleichen(const std::vector<long>& a, const std::vector<long>& b)
{
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const long x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace certprint
