#include "model/TAusweisdaten.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "win/Profile.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <system_error>
#include <vector>

namespace ausweisdaten {

namespace {

struct TText {
    char* text;
    size_t groesse;
};

// Every field of the certificate data by its key: f(name, member).
template <class F> void Felder(TAusweisEingaben& e, F&& f)
{
    f("AnlagenblaetterBeigefuegt", e.AnlagenblaetterBeigefuegt);
    f("WaermebrueckenBerechnungBeigefuegt", e.WaermebrueckenBerechnungBeigefuegt);
    f("MessprotokollBeigefuegt", e.MessprotokollBeigefuegt);
    f("SommerschutzBerechnungBeigefuegt", e.SommerschutzBerechnungBeigefuegt);
    f("WohnflaecheAngegeben", e.WohnflaecheAngegeben);
    f("Wohnflaeche", e.Wohnflaeche);
    f("BeheizungWahl", e.BeheizungWahl);
    f("BeheizungText", TText{e.BeheizungText, sizeof e.BeheizungText});
    f("WarmwasserWahl", e.WarmwasserWahl);
    f("WarmwasserText", TText{e.WarmwasserText, sizeof e.WarmwasserText});
    f("ErneuerbareWahl", e.ErneuerbareWahl);
    f("ErneuerbareText", TText{e.ErneuerbareText, sizeof e.ErneuerbareText});
    f("ErneuerbareAnteil", e.ErneuerbareAnteil);
    f("Lueftungsart", e.Lueftungsart);
    f("LueftungsartText", TText{e.LueftungsartText, sizeof e.LueftungsartText});
    f("AnlagenwerteBerechnen", e.AnlagenwerteBerechnen);
}

// Values in the C form, the shortest text that reads back as the same number.
std::string Text(uint8_t w) { return std::to_string(w); }
std::string Text(int16_t w) { return std::to_string(w); }
std::string Text(double w)
{
    char puffer[32];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, w);
    return std::string(puffer, r.ptr);
}
std::string Text(const TText& t)
{
    static const char ziffern[] = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < t.groesse && t.text[i]; ++i) {
        const auto c = static_cast<unsigned char>(t.text[i]);
        if (c > ' ' && c <= '~' && c != '%') {
            s.push_back(static_cast<char>(c));
        } else {
            s.push_back('%');
            s.push_back(ziffern[c >> 4]);
            s.push_back(ziffern[c & 15]);
        }
    }
    return s;
}

template <class T> bool Ganzzahl(std::string_view t, T& w)
{
    int x = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || x < INT16_MIN || x > INT16_MAX) return false;
    if (sizeof(T) == 1 && (x < 0 || x > 255)) return false;
    w = static_cast<T>(x);
    return true;
}
bool Wert(std::string_view t, uint8_t& w) { return Ganzzahl(t, w); }
bool Wert(std::string_view t, int16_t& w) { return Ganzzahl(t, w); }
bool Wert(std::string_view t, double& w)
{
    double x = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), x);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    w = x;
    return true;
}
int Hex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
// A text that does not decode, holds a zero byte or does not fit its field with its
// terminator is passed over: the field keeps what it had.
bool Wert(std::string_view t, TText w)
{
    std::string s;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '%') {
            s.push_back(t[i]);
            continue;
        }
        if (i + 2 >= t.size()) return false;
        const int a = Hex(t[i + 1]), b = Hex(t[i + 2]);
        if (a < 0 || b < 0 || (a == 0 && b == 0)) return false;
        s.push_back(static_cast<char>(a * 16 + b));
        i += 2;
    }
    if (s.size() >= w.groesse) return false;
    std::memset(w.text, 0, w.groesse);
    std::memcpy(w.text, s.data(), s.size());
    return true;
}

std::vector<std::string> AlleZeilen(const TGesamtProjekt& projekt)
{
    std::vector<std::string> zeilen;
    TAusweisEingaben neu;
    std::vector<std::string> vorgaben;
    Felder(neu, [&](const std::string&, const auto& m) { vorgaben.push_back(Text(m)); });
    for (const TProjekt* v : projekt.Varianten) {
        const std::string p = "V" + std::to_string(v->Nummer) + ".";
        size_t i = 0;
        Felder(const_cast<TAusweisEingaben&>(v->AusweisEingaben), [&](const std::string& name, const auto& m) {
            const std::string t = Text(m);
            if (t != vorgaben[i++]) zeilen.push_back(p + name + "=" + t);
        });
    }
    return zeilen;
}

bool Nehmen(TGesamtProjekt& projekt, const std::map<std::string, std::string, std::less<>>& werte)
{
    bool genommen = false;
    for (TProjekt* v : projekt.Varianten) {
        const std::string p = "V" + std::to_string(v->Nummer) + ".";
        // Variants of equal numbers (a damaged file) take the values of the first.
        Felder(v->AusweisEingaben, [&](const std::string& name, auto&& m) {
            const auto w = werte.find(p + name);
            if (w != werte.end() && Wert(w->second, m)) genommen = true;
        });
    }
    return genommen;
}

} // namespace

std::string Abschnitt(const TGesamtProjekt& projekt)
{
    std::string text;
    for (const std::string& z : AlleZeilen(projekt)) text += z + "\n";
    return text;
}

bool Schreiben(const TGesamtProjekt& projekt, const std::filesystem::path& ini)
{
    const std::vector<std::string> zeilen = AlleZeilen(projekt);
    std::string liste;
    for (const std::string& z : zeilen) liste.append(z).push_back('\0');
    liste.push_back('\0');
    return WritePrivateProfileSection(Sektion, zeilen.empty() ? nullptr : liste.c_str(), ini.c_str()) != FALSE;
}

bool AusZeilenLesen(TGesamtProjekt& projekt, const std::string& zeilen)
{
    std::map<std::string, std::string, std::less<>> werte;
    size_t ab = 0;
    while (ab < zeilen.size()) {
        size_t ende = zeilen.find('\n', ab);
        if (ende == std::string::npos) ende = zeilen.size();
        const std::string_view zeile(zeilen.data() + ab, ende - ab);
        const size_t gleich = zeile.find('=');
        if (gleich != std::string_view::npos)
            werte.emplace(std::string(zeile.substr(0, gleich)), std::string(zeile.substr(gleich + 1)));
        ab = ende + 1;
    }
    return !werte.empty() && Nehmen(projekt, werte);
}

bool Lesen(TGesamtProjekt& projekt, const std::filesystem::path& ini)
{
    std::vector<char> puffer(1 << 16);
    DWORD n = 0;
    // A list cut to the buffer returns its size less 2: read again with more room.
    while ((n = GetPrivateProfileSection(Sektion, puffer.data(), static_cast<DWORD>(puffer.size()), ini.c_str())) ==
               puffer.size() - 2 &&
           puffer.size() < (size_t{1} << 28))
        puffer.resize(puffer.size() * 4);
    std::string zeilen;
    for (const char* p = puffer.data(); p < puffer.data() + n && *p; p += std::strlen(p) + 1) zeilen.append(p).push_back('\n');
    return AusZeilenLesen(projekt, zeilen);
}

} // namespace ausweisdaten
