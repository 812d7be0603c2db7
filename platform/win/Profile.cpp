#include "win/Profile.h"
#include "win/Profilwert.h"
#include "win/Wortweise.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using Zeilen = std::vector<std::string>;

enum class Laden { Gelesen, Fehlt, Fehler };

void ZeilenAus(const std::string& inhalt, Zeilen& zeilen)
{
    zeilen.clear();
    // Room for every line at once: a settings file is split anew at every lookup.
    zeilen.reserve(static_cast<size_t>(std::count(inhalt.begin(), inhalt.end(), '\n')) + 1);
    size_t start = 0;
    while (start < inhalt.size()) {
        size_t ende = inhalt.find('\n', start);
        if (ende == std::string::npos) ende = inhalt.size();
        size_t laenge = ende - start;
        if (laenge > 0 && inhalt[start + laenge - 1] == '\r') --laenge;
        zeilen.emplace_back(inhalt, start, laenge);
        start = ende + 1;
    }
}

Laden Lesen(const char* file, Zeilen& zeilen)
{
    zeilen.clear();
    std::string inhalt;
    const int e = ReadWholeFile(file, inhalt);
    if (e) return e == ENOENT ? Laden::Fehlt : Laden::Fehler;
    ZeilenAus(inhalt, zeilen);
    return Laden::Gelesen;
}

std::string Text(const Zeilen& zeilen)
{
    std::string inhalt;
    for (const auto& z : zeilen) {
        inhalt += z;
        inhalt += "\r\n";
    }
    return inhalt;
}

bool Schreiben(const char* file, const Zeilen& zeilen) { return AtomicSave(file, Text(zeilen)); }

// (A letter is told from a blank by one comparison: the reads test every name's ends.)
inline bool Leer(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' && (u == ' ' || u == '\t' || u == '\r' || u == '\n');
}

std::string_view TrimAnfang(std::string_view s)
{
    while (!s.empty() && Leer(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view TrimEnde(std::string_view s)
{
    while (!s.empty() && Leer(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view Trim(std::string_view s) { return TrimEnde(TrimAnfang(s)); }

using wortweise::Laden8;

uint32_t Laden4(const char* p)
{
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// Cp1252ToLower as a table: the searches of a held file compare every name they pass.
const std::array<unsigned char, 256> KleinTabelle = [] {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = Cp1252ToLower(static_cast<unsigned char>(i));
    return t;
}();

inline unsigned char Klein(char c) { return KleinTabelle[static_cast<unsigned char>(c)]; }

bool GleichOhneFall(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Klein(a[i]) != Klein(b[i])) return false;
    return true;
}

bool IstSektion(std::string_view zeile, std::string_view& name)
{
    zeile = Trim(zeile);
    if (zeile.empty() || zeile.front() != '[') return false;
    zeile.remove_prefix(1);
    const auto zu = zeile.find(']');
    name = Trim(zu == std::string_view::npos ? zeile : zeile.substr(0, zu));
    return true;
}

bool IstKommentar(std::string_view zeile)
{
    zeile = Trim(zeile);
    return !zeile.empty() && zeile.front() == ';';
}

bool IstSchluessel(std::string_view zeile, std::string_view& key, std::string_view& wert)
{
    if (IstKommentar(zeile)) return false;
    const auto gleich = zeile.find('=');
    if (gleich == std::string_view::npos) return false;
    key = Trim(zeile.substr(0, gleich));
    wert = Trim(zeile.substr(gleich + 1));
    return true;
}

// Line range of a section: the header and the lines up to the next header.
struct Bereich {
    size_t kopf;
    size_t ende;
};

std::vector<Bereich> Sektionen(const Zeilen& zeilen, const char* section)
{
    std::vector<Bereich> treffer;
    const std::string_view gesucht = Trim(section);
    std::string_view name;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (!IstSektion(zeilen[i], name) || !GleichOhneFall(name, gesucht)) continue;
        size_t e = i + 1;
        while (e < zeilen.size() && !IstSektion(zeilen[e], name)) ++e;
        treffer.push_back({i, e});
        i = e - 1;
    }
    return treffer;
}

// The first section of the name decides, as it does in Windows.
bool WertFinden(const Zeilen& zeilen, const char* section, const char* key, std::string& wert)
{
    const auto sektionen = Sektionen(zeilen, section);
    if (sektionen.empty()) return false;
    const std::string_view gesucht = Trim(key);
    std::string_view k, w;
    for (size_t i = sektionen[0].kopf + 1; i < sektionen[0].ende; ++i)
        if (IstSchluessel(zeilen[i], k, w) && GleichOhneFall(k, gesucht)) {
            wert.assign(w);
            return true;
        }
    return false;
}

std::string_view OhneAnfuehrung(std::string_view w)
{
    if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front())
        return w.substr(1, w.size() - 2);
    return w;
}

DWORD TextKopieren(std::string_view text, char* buf, DWORD size)
{
    const DWORD n = text.size() < size - 1 ? static_cast<DWORD>(text.size()) : size - 1;
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
    return n;
}

DWORD ListeKopieren(const std::vector<std::string>& eintraege, char* buf, DWORD size)
{
    if (size < 2) {
        buf[0] = '\0';
        return 0;
    }
    DWORD pos = 0;
    for (const auto& e : eintraege) {
        const size_t noetig = e.size() + 1;
        if (pos + noetig > size - 1) {
            const DWORD rest = size - 2 > pos ? size - 2 - pos : 0;
            std::memcpy(buf + pos, e.data(), rest);
            buf[size - 2] = '\0';
            buf[size - 1] = '\0';
            return size - 2;
        }
        std::memcpy(buf + pos, e.data(), e.size());
        buf[pos + e.size()] = '\0';
        pos += static_cast<DWORD>(noetig);
    }
    buf[pos] = '\0';
    if (pos == 0) buf[1] = '\0';
    return pos;
}

std::vector<std::string> Sektionsnamen(const Zeilen& zeilen)
{
    std::vector<std::string> namen;
    std::string_view name;
    for (const auto& z : zeilen)
        if (IstSektion(z, name)) namen.emplace_back(name);
    return namen;
}

std::vector<std::string> Sektionszeilen(const Zeilen& zeilen, const char* section, bool nurSchluessel)
{
    std::vector<std::string> liste;
    const auto sektionen = Sektionen(zeilen, section);
    if (sektionen.empty()) return liste;
    std::string_view k, w;
    for (size_t i = sektionen[0].kopf + 1; i < sektionen[0].ende; ++i) {
        if (IstSchluessel(zeilen[i], k, w)) {
            liste.push_back(nurSchluessel ? std::string(k) : std::string(k) + "=" + std::string(w));
        } else if (!nurSchluessel && !IstKommentar(zeilen[i]) && !Trim(zeilen[i]).empty()) {
            liste.emplace_back(Trim(zeilen[i]));
        }
    }
    return liste;
}

// Sets the key's value in the lines (the sections of that name found before).
void SchluesselSetzen(Zeilen& zeilen, const std::vector<Bereich>& sektionen, const char* section, const char* key,
                      const char* value)
{
    const std::string_view schluessel = Trim(key);
    if (sektionen.empty()) {
        zeilen.push_back("[" + std::string(Trim(section)) + "]");
        zeilen.push_back(std::string(schluessel) + "=" + value);
        return;
    }
    const Bereich s = sektionen[0];
    std::string_view k, w;
    for (size_t i = s.kopf + 1; i < s.ende; ++i)
        if (IstSchluessel(zeilen[i], k, w) && GleichOhneFall(k, schluessel)) {
            zeilen[i] = std::string(k) + "=" + value;
            return;
        }
    // A new key goes after the section's last line that is not blank.
    size_t nach = s.ende;
    while (nach > s.kopf + 1 && Trim(zeilen[nach - 1]).empty()) --nach;
    zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(nach), std::string(schluessel) + "=" + value);
}

// A missing key's default: without its trailing blanks.
std::string_view Standard(const char* def)
{
    std::string_view standard = def ? def : "";
    while (!standard.empty() && (standard.back() == ' ' || standard.back() == '\t')) standard.remove_suffix(1);
    return standard;
}

bool WertHolen(const char* section, const char* key, const char* file, std::string& wert)
{
    if (!section || !key || !file) return false;
    Zeilen zeilen;
    if (Lesen(file, zeilen) != Laden::Gelesen) return false;
    if (!WertFinden(zeilen, section, key, wert)) return false;
    wert = std::string(OhneAnfuehrung(wert));
    return true;
}

} // namespace

DWORD GetPrivateProfileString(const char* section, const char* key, const char* def, char* buf, DWORD size,
                              const char* file)
{
    if (!buf || size == 0) return 0;
    Zeilen zeilen;
    if (file) Lesen(file, zeilen);
    if (!section) return ListeKopieren(Sektionsnamen(zeilen), buf, size);

    const std::string_view standard = Standard(def);

    if (!key) {
        const auto schluessel = Sektionszeilen(zeilen, section, true);
        if (!schluessel.empty()) return ListeKopieren(schluessel, buf, size);
        const DWORD n = TextKopieren(standard, buf, size);
        if (n + 1 < size) buf[n + 1] = '\0';
        return n;
    }
    std::string wert;
    if (file && WertFinden(zeilen, section, key, wert)) return TextKopieren(OhneAnfuehrung(wert), buf, size);
    return TextKopieren(standard, buf, size);
}

UINT GetPrivateProfileInt(const char* section, const char* key, int def, const char* file)
{
    std::string wert;
    if (!WertHolen(section, key, file, wert) || wert.empty()) return static_cast<UINT>(def);
    size_t i = 0;
    bool negativ = false;
    if (wert[i] == '+' || wert[i] == '-') negativ = wert[i++] == '-';
    UINT zahl = 0;
    if (i + 1 < wert.size() && wert[i] == '0' && (wert[i + 1] == 'x' || wert[i + 1] == 'X')) {
        for (i += 2; i < wert.size(); ++i) {
            const char c = wert[i];
            int ziffer;
            if (c >= '0' && c <= '9') ziffer = c - '0';
            else if (c >= 'a' && c <= 'f') ziffer = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') ziffer = c - 'A' + 10;
            else break;
            zahl = zahl * 16 + static_cast<UINT>(ziffer);
        }
    } else {
        for (; i < wert.size() && wert[i] >= '0' && wert[i] <= '9'; ++i) zahl = zahl * 10 + static_cast<UINT>(wert[i] - '0');
    }
    return negativ ? 0u - zahl : zahl;
}

void ProfilWert(std::string_view wert, std::string& zeile)
{
    // A read drops blanks around a value and one pair of quotes enclosing it: such a value is
    // written within one more pair, so that it reads back as it was.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const bool zitiert = wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') && wert.back() == wert.front();
    const bool rahmen = zitiert || (!wert.empty() && (blank(wert.front()) || blank(wert.back())));
    zeile.clear();
    if (rahmen) zeile += '"';
    zeile += wert;
    if (rahmen) zeile += '"';
    // (Looked for first: a value seldom holds a line break.)
    if (wortweise::HatEines(wert, '\r', '\n'))
        for (char& c : zeile)
            if (c == '\r' || c == '\n') c = ' ';
}

std::string ProfilWert(std::string_view wert)
{
    std::string zeile;
    ProfilWert(wert, zeile);
    return zeile;
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file)
{
    if (!file) return FALSE;
    // All three null asks Windows to flush its cache; there is none.
    if (!section) return (!key && !value) ? TRUE : FALSE;

    Zeilen zeilen;
    const Laden status = Lesen(file, zeilen);
    if (status == Laden::Fehler) return FALSE;
    auto sektionen = Sektionen(zeilen, section);

    if (!key || !value) {
        // Deletion covers every section of the name, so no older duplicate shows up afterwards.
        bool geaendert = false;
        const std::string_view gesucht = key ? Trim(key) : std::string_view{};
        for (auto s = sektionen.rbegin(); s != sektionen.rend(); ++s) {
            if (!key) {
                zeilen.erase(zeilen.begin() + s->kopf, zeilen.begin() + s->ende);
                geaendert = true;
                continue;
            }
            std::string_view k, w;
            for (size_t i = s->ende; i-- > s->kopf + 1;)
                if (IstSchluessel(zeilen[i], k, w) && GleichOhneFall(k, gesucht)) {
                    zeilen.erase(zeilen.begin() + i);
                    geaendert = true;
                }
        }
        if (!geaendert) return TRUE;
        return Schreiben(file, zeilen) ? TRUE : FALSE;
    }

    SchluesselSetzen(zeilen, sektionen, section, key, value);
    return Schreiben(file, zeilen) ? TRUE : FALSE;
}

namespace {

// Replaces the lines of section by the list "key=value\0...\0\0" (nullptr: removes the
// section) as WritePrivateProfileSection does; false when the lines stay as they are (no
// section to remove), so that nothing is to be written.
bool SektionErsetzen(Zeilen& zeilen, const char* section, const char* lines)
{
    const auto sektionen = Sektionen(zeilen, section);
    Zeilen neu;
    if (lines) {
        neu.push_back("[" + std::string(Trim(section)) + "]");
        for (const char* p = lines; *p; p += std::strlen(p) + 1) neu.emplace_back(p);
    }
    if (sektionen.empty()) {
        if (!lines) return false;
        zeilen.insert(zeilen.end(), neu.begin(), neu.end());
        return true;
    }
    // The later sections first, so the positions of the earlier ones hold.
    for (size_t i = sektionen.size(); i-- > 1;)
        zeilen.erase(zeilen.begin() + sektionen[i].kopf, zeilen.begin() + sektionen[i].ende);
    const Bereich erste = sektionen[0];
    // Blank lines after the section's last line stay, as they separate it from the next one.
    size_t ende = erste.ende;
    while (ende > erste.kopf + 1 && Trim(zeilen[ende - 1]).empty()) --ende;
    zeilen.erase(zeilen.begin() + erste.kopf, zeilen.begin() + ende);
    zeilen.insert(zeilen.begin() + erste.kopf, neu.begin(), neu.end());
    return true;
}

} // namespace

BOOL WritePrivateProfileSection(const char* section, const char* lines, const char* file)
{
    if (!file || !section) return FALSE;
    Zeilen zeilen;
    // A missing file holds no section to remove, so it is not made for that.
    if (Lesen(file, zeilen) == Laden::Fehler) return FALSE;
    if (!SektionErsetzen(zeilen, section, lines)) return TRUE;
    return Schreiben(file, zeilen) ? TRUE : FALSE;
}

DWORD GetPrivateProfileSectionNames(char* buf, DWORD size, const char* file)
{
    return GetPrivateProfileString(nullptr, nullptr, nullptr, buf, size, file);
}

DWORD GetPrivateProfileSection(const char* section, char* buf, DWORD size, const char* file)
{
    if (!buf || size == 0) return 0;
    Zeilen zeilen;
    if (section && file) Lesen(file, zeilen);
    return ListeKopieren(section ? Sektionszeilen(zeilen, section, false) : std::vector<std::string>{}, buf, size);
}

namespace {

// Byte for byte the same, compared a word at a time (the reads compare a name at each key).
bool GleicheBytes(std::string_view a, std::string_view b)
{
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char *x = a.data(), *y = b.data();
    if (n >= 8) {
        size_t i = 0;
        for (; i + 8 < n; i += 8)
            if (Laden8(x + i) != Laden8(y + i)) return false;
        return Laden8(x + n - 8) == Laden8(y + n - 8);
    }
    if (n >= 4) return (uint64_t{Laden4(x)} << 32 | Laden4(x + n - 4)) == (uint64_t{Laden4(y)} << 32 | Laden4(y + n - 4));
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

// Names that compare without regard to case, found without a copy.
struct OhneFallHash
{
    using is_transparent = void;
    // Eight bytes at a time, each taken so that the letters of either case give the same:
    // a byte below 0x80 with 0x20 set, every other byte as 0x80 (Windows-1252 folds the
    // upper half within itself), so two names equal but for case hash alike.
    static uint64_t Wort(uint64_t w)
    {
        const uint64_t hoch = w & 0x8080808080808080ull;
        const uint64_t maske = (hoch >> 7) * 0xFF;
        return ((w | 0x2020202020202020ull) & ~maske) | hoch;
    }
    size_t operator()(std::string_view text) const
    {
        uint64_t h = 1469598103934665603ull ^ text.size();
        const char* p = text.data();
        size_t n = text.size();
        for (; n >= 8; n -= 8, p += 8) h = (h ^ Wort(Laden8(p))) * 1099511628211ull;
        // The rest in loads of fixed width (overlapping ones are bytes of the name still).
        if (n > 0) {
            uint64_t w;
            if (text.size() >= 8) w = Laden8(p + n - 8);
            else if (n >= 4) w = uint64_t{Laden4(p)} << 32 | Laden4(p + n - 4);
            else w = uint64_t{static_cast<unsigned char>(p[0])} << 16 | uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 |
                     static_cast<unsigned char>(p[n - 1]);
            h = (h ^ Wort(w)) * 1099511628211ull;
        }
        // The low bits pick a slot: every byte must reach them.
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        return h;
    }
};
struct OhneFallGleich
{
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return GleichOhneFall(a, b); }
};

// Where the held lines keep their keys: the first section of each name with its line range
// and the line of the first key of each name in it, which is what the searches over the
// lines above find. Built from the lines when needed and kept up with the writes, so that
// a run of many keys does not search the whole file for each.
struct TSchluesselIndex
{
    struct TSektion
    {
        Bereich Zeilen;
        std::unordered_map<std::string, size_t, OhneFallHash, OhneFallGleich> Schluessel;
    };
    std::unordered_map<std::string, TSektion, OhneFallHash, OhneFallGleich> Sektionen;
    bool Gueltig = false;

    void Bauen(const Zeilen& zeilen)
    {
        Sektionen.clear();
        TSektion* jetzt = nullptr;
        std::string_view name, k, w;
        for (size_t i = 0; i < zeilen.size(); ++i) {
            if (IstSektion(zeilen[i], name)) {
                if (jetzt) jetzt->Zeilen.ende = i;
                const auto [it, neu] = Sektionen.try_emplace(std::string(name));
                jetzt = neu ? &it->second : nullptr;
                if (jetzt) jetzt->Zeilen = {i, zeilen.size()};
                continue;
            }
            if (jetzt && IstSchluessel(zeilen[i], k, w) && jetzt->Schluessel.find(k) == jetzt->Schluessel.end())
                jetzt->Schluessel.emplace(std::string(k), i);
        }
        Gueltig = true;
    }
    TSektion* Finden(const Zeilen& zeilen, const char* section)
    {
        if (!Gueltig) Bauen(zeilen);
        const auto it = Sektionen.find(Trim(section));
        return it == Sektionen.end() ? nullptr : &it->second;
    }
    // A line put in at `bei`: every line from there on moves down by one (the keys of a
    // section that ends before it stay).
    void Eingefuegt(size_t bei, bool amEnde)
    {
        for (auto& [name, s] : Sektionen) {
            if (s.Zeilen.ende < bei) continue;
            if (s.Zeilen.kopf >= bei) ++s.Zeilen.kopf;
            ++s.Zeilen.ende;
            // Behind the last line no key has moved.
            if (amEnde) continue;
            for (auto& [key, zeile] : s.Schluessel)
                if (zeile >= bei) ++zeile;
        }
    }
};

} // namespace

struct TProfilPuffer::TInhalt
{
    Zeilen Linien;
    Laden Status = Laden::Fehlt;
    TSchluesselIndex Index;

    bool WertFinden(const char* section, const char* key, std::string& wert)
    {
        const TSchluesselIndex::TSektion* s = Index.Finden(Linien, section);
        if (!s) return false;
        const auto it = s->Schluessel.find(Trim(key));
        if (it == s->Schluessel.end()) return false;
        std::string_view k, w;
        IstSchluessel(Linien[it->second], k, w);
        wert.assign(w);
        return true;
    }
    // As SchluesselSetzen over the lines, with the index kept up.
    void Setzen(const char* section, const char* key, const char* value)
    {
        const std::string_view schluessel = Trim(key);
        TSchluesselIndex::TSektion* s = Index.Finden(Linien, section);
        std::string_view name, k, w;
        // A line that reads back as another key, a header or a comment: the index is built anew.
        const auto pruefen = [&](size_t i) {
            if (IstSektion(Linien[i], name) || !IstSchluessel(Linien[i], k, w) || !GleichOhneFall(k, schluessel))
                Index.Gueltig = false;
        };
        if (!s) {
            const std::string kopf = "[" + std::string(Trim(section)) + "]";
            Linien.push_back(kopf);
            Linien.push_back(std::string(schluessel) + "=" + value);
            const size_t i = Linien.size() - 1;
            if (!IstSektion(kopf, name) || !GleichOhneFall(name, Trim(section))) {
                Index.Gueltig = false;
                return;
            }
            TSchluesselIndex::TSektion& neu = Index.Sektionen[std::string(name)];
            neu.Zeilen = {i - 1, i + 1};
            neu.Schluessel[std::string(schluessel)] = i;
            pruefen(i);
            return;
        }
        if (const auto it = s->Schluessel.find(schluessel); it != s->Schluessel.end()) {
            IstSchluessel(Linien[it->second], k, w);
            Linien[it->second] = std::string(k) + "=" + value;
            pruefen(it->second);
            return;
        }
        // A new key goes after the section's last line that is not blank.
        size_t nach = s->Zeilen.ende;
        while (nach > s->Zeilen.kopf + 1 && Trim(Linien[nach - 1]).empty()) --nach;
        Linien.insert(Linien.begin() + static_cast<std::ptrdiff_t>(nach), std::string(schluessel) + "=" + value);
        Index.Eingefuegt(nach, nach + 1 == Linien.size());
        s->Schluessel[std::string(schluessel)] = nach;
        pruefen(nach);
    }
};

TProfilPuffer::TProfilPuffer(std::string file) : Datei(std::move(file)), Inhalt(new TInhalt)
{
    Inhalt->Status = Lesen(Datei.c_str(), Inhalt->Linien);
}

TProfilPuffer::TProfilPuffer(std::string file, const std::string& bytes) : Datei(std::move(file)), Inhalt(new TInhalt)
{
    ZeilenAus(bytes, Inhalt->Linien);
    Inhalt->Status = Laden::Gelesen;
}

TProfilPuffer::~TProfilPuffer() { delete Inhalt; }

bool TProfilPuffer::Finden(const char* section, const char* key, std::string& wert) const
{
    if (!section || !key || !Inhalt->WertFinden(section, key, wert)) return false;
    wert = std::string(OhneAnfuehrung(wert));
    return true;
}

std::string TProfilPuffer::Text() const { return ::Text(Inhalt->Linien); }

DWORD TProfilPuffer::GetString(const char* section, const char* key, const char* def, char* buf, DWORD size) const
{
    if (!buf || size == 0) return 0;
    if (!section || !key) {
        buf[0] = '\0';
        return 0;
    }
    std::string wert;
    if (Inhalt->WertFinden(section, key, wert)) return TextKopieren(OhneAnfuehrung(wert), buf, size);
    return TextKopieren(Standard(def), buf, size);
}

BOOL TProfilPuffer::WriteString(const char* section, const char* key, const char* value)
{
    if (!section || !key || !value || Inhalt->Status == Laden::Fehler) return FALSE;
    Inhalt->Setzen(section, key, value);
    Aenderungen = true;
    return TRUE;
}

BOOL TProfilPuffer::WriteSection(const char* section, const char* lines)
{
    if (!section || Inhalt->Status == Laden::Fehler) return FALSE;
    if (SektionErsetzen(Inhalt->Linien, section, lines)) {
        Inhalt->Index.Gueltig = false;
        Aenderungen = true;
    }
    return TRUE;
}

std::vector<std::string> TProfilPuffer::Section(const char* section) const
{
    return section ? Sektionszeilen(Inhalt->Linien, section, false) : std::vector<std::string>{};
}

BOOL TProfilPuffer::Speichern()
{
    if (!Aenderungen) return TRUE;
    if (!Schreiben(Datei.c_str(), Inhalt->Linien)) return FALSE;
    Inhalt->Status = Laden::Gelesen;
    Aenderungen = false;
    return TRUE;
}

namespace {

// A key's hash mixed with its section's number.
uint64_t Gemischt(uint64_t h, uint32_t sektion)
{
    return sektion == 0xFFFFFFFFu ? h : (h ^ (0x9E3779B97F4A7C15ull * (uint64_t{sektion} + 1))) * 1099511628211ull;
}

// The storage of the last view of the thread, so that a run of many files does not
// allocate it afresh for each (up to a size that a large file does not keep).
template <class T>
std::vector<T>& Vorrat()
{
    thread_local std::vector<T> v;
    return v;
}

template <class T>
void Zurueckgeben(std::vector<T>& v)
{
    constexpr size_t Hoechstens = size_t{1} << 16;
    std::vector<T>& vorrat = Vorrat<T>();
    if (v.capacity() <= Hoechstens && v.capacity() > vorrat.capacity()) vorrat.swap(v);
}

} // namespace

TProfilAnsicht::TName TProfilAnsicht::Name(std::string_view name)
{
    const std::string_view t = Trim(name);
    return {t, OhneFallHash{}(t)};
}

TProfilAnsicht::TProfilAnsicht(std::string_view bytes) : Bytes(bytes)
{
    Namen.swap(Vorrat<TEintrag>());
    Namen.clear();
    Tabelle.swap(Vorrat<uint32_t>());
    size_t zeilen = 1;
    for (const char* p = bytes.data(), *ende = p + bytes.size();
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(ende - p)))) != nullptr; ++p)
        ++zeilen;
    // Half the slots free at most, so that a search ends soon.
    size_t slots = 16;
    while (slots < 2 * zeilen) slots *= 2;
    Tabelle.assign(slots, 0);
    Namen.reserve(zeilen);
    // As TSchluesselIndex::Bauen reads the lines: a later section of a name and the keys in
    // it are not read, nor a later key of a name in its section, nor a key before the first
    // section. (A line's carriage return goes with the blanks at its end.)
    uint32_t jetzt = Kopf;
    const char* p = bytes.data();
    const char* const ende = p + bytes.size();
    while (p != ende) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(ende - p)));
        const char* a = p;
        const char* z = nl ? nl : ende;
        p = nl ? nl + 1 : ende;
        while (a != z && Leer(*a)) ++a;
        while (z != a && Leer(z[-1])) --z;
        if (a == z) continue;
        if (*a == '[') {
            ++a;
            if (const void* zu = std::memchr(a, ']', static_cast<size_t>(z - a))) z = static_cast<const char*>(zu);
            const std::string_view name = Trim(std::string_view(a, static_cast<size_t>(z - a)));
            const uint64_t h = OhneFallHash{}(name);
            jetzt = Kopf;
            if (Suchen(h, Kopf, name) != Kopf) continue;
            jetzt = static_cast<uint32_t>(Namen.size());
            Namen.push_back({h, Kopf, name, {}});
            Eintragen(jetzt);
            continue;
        }
        if (jetzt == Kopf || *a == ';') continue;
        const char* gleich = static_cast<const char*>(std::memchr(a, '=', static_cast<size_t>(z - a)));
        if (!gleich) continue;
        const char* k = gleich;
        while (k != a && Leer(k[-1])) --k;
        const std::string_view key(a, static_cast<size_t>(k - a));
        const uint64_t h = Gemischt(OhneFallHash{}(key), jetzt);
        if (Suchen(h, jetzt, key) != Kopf) continue;
        const char* w = gleich + 1;
        while (w != z && Leer(*w)) ++w;
        Namen.push_back({h, jetzt, key, std::string_view(w, static_cast<size_t>(z - w))});
        Eintragen(static_cast<uint32_t>(Namen.size() - 1));
    }
}

TProfilAnsicht::~TProfilAnsicht()
{
    Zurueckgeben(Namen);
    Zurueckgeben(Tabelle);
}

uint32_t TProfilAnsicht::Suchen(uint64_t hash, uint32_t sektion, std::string_view name) const
{
    const size_t maske = Tabelle.size() - 1;
    for (size_t i = hash & maske;; i = (i + 1) & maske) {
        const uint32_t e = Tabelle[i];
        if (e == 0) return Kopf;
        const TEintrag& n = Namen[e - 1];
        if (n.Hash == hash && n.Sektion == sektion && (GleicheBytes(n.Name, name) || GleichOhneFall(n.Name, name)))
            return e - 1;
    }
}

void TProfilAnsicht::Eintragen(uint32_t eintrag)
{
    const size_t maske = Tabelle.size() - 1;
    size_t i = Namen[eintrag].Hash & maske;
    while (Tabelle[i] != 0) i = (i + 1) & maske;
    Tabelle[i] = eintrag + 1;
}

bool TProfilAnsicht::Finden(std::string_view section, std::string_view key, std::string_view& wert)
{
    // The caller's text may change from one call to the next.
    SektionGemerkt = false;
    return Finden(Name(section), Name(key), wert);
}

bool TProfilAnsicht::Finden(const TName& section, const TName& key, std::string_view& wert)
{
    if (!SektionGemerkt || section.Text.data() != LetzteSektion.data() || section.Text.size() != LetzteSektion.size()) {
        SektionGemerkt = true;
        LetzteSektion = section.Text;
        Sektion = Suchen(section.Hash, Kopf, section.Text);
    }
    if (Sektion == Kopf) return false;
    // A file read in the order it was written has the key asked for next after the last one
    // (or after its section's header); the table holds only the first key of a name, so a
    // key found there is the one the search finds.
    uint32_t e = Weiter < Namen.size() && Namen[Weiter].Sektion == Kopf ? Weiter + 1 : Weiter;
    if (e >= Namen.size() || Namen[e].Sektion != Sektion || !GleicheBytes(Namen[e].Name, key.Text)) {
        e = Suchen(Gemischt(key.Hash, Sektion), Sektion, key.Text);
        if (e == Kopf) return false;
    }
    Weiter = e + 1;
    wert = OhneAnfuehrung(Namen[e].Wert);
    return true;
}
