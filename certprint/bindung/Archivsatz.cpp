// The record of an archive file's values, read and checked without a form.

#include "bindung/Archivsatz.h"

#include "bindung/Bindung.h"

#include "dienste/TVexaCommons.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/Profile.h"
#include "win/Profilwert.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <unordered_set>

namespace certprint {

namespace {

// Section names as the INI file compares them: without regard to case or blanks at the ends.
std::string_view OhneRand(std::string_view t)
{
    const size_t v = t.find_first_not_of(" \t\r\n");
    if (v == std::string_view::npos) return {};
    return t.substr(v, t.find_last_not_of(" \t\r\n") - v + 1);
}

// (Keys of a section compare so too.)
bool GleicheSektion(std::string_view a, std::string_view b)
{
    const std::string_view x = OhneRand(a), y = OhneRand(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (Cp1252ToLower(static_cast<unsigned char>(x[i])) != Cp1252ToLower(static_cast<unsigned char>(y[i]))) return false;
    return true;
}

// A name that the write puts into its line as it stands and that reads back from it as
// itself: no line break or NUL, in a section name no ']', in a key no '=' and no '[' or ';'
// at its start.
bool Schlicht(std::string_view name, bool sektion)
{
    for (char c : name)
        if (c == '\0' || c == '\r' || c == '\n' || c == (sektion ? ']' : '=')) return false;
    return sektion || name.empty() || (name.front() != '[' && name.front() != ';');
}

uint64_t OhneFallHash(std::string_view t, uint64_t h)
{
    for (char c : t) h = (h ^ Cp1252ToLower(static_cast<unsigned char>(c))) * 1099511628211ull;
    return h;
}

// The lines the writes key by key make in a new file, when every name is plain and no key
// of a section repeats another but for case or blanks (then a write replaces a line): the
// section's header where its first key comes, and each key at the end of its section.
bool DirektSchreiben(const std::vector<std::string_view>& sektionen,
                     const std::vector<std::vector<const TArchivsatz::TEintrag*>>& gruppen, std::string& text)
{
    std::vector<std::pair<uint64_t, std::string_view>> namen;
    size_t bytes = 0;
    for (size_t g = 0; g < gruppen.size(); ++g) {
        if (!Schlicht(OhneRand(sektionen[g]), true)) return false;
        for (const TArchivsatz::TEintrag* e : gruppen[g]) {
            const std::string_view k = OhneRand(e->Schluessel);
            if (!Schlicht(k, false) || e->Wert.find('\0') != std::string::npos) return false;
            namen.push_back({OhneFallHash(k, 1469598103934665603ull + g), k});
            bytes += k.size() + e->Wert.size() + 6;
        }
        bytes += sektionen[g].size() + 4;
    }
    std::sort(namen.begin(), namen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < namen.size(); ++i)
        for (size_t j = i + 1; j < namen.size() && namen[j].first == namen[i].first; ++j)
            if (GleicheSektion(namen[i].second, namen[j].second)) return false;
    text.clear();
    text.reserve(bytes);
    std::string zeile;
    for (size_t g = 0; g < gruppen.size(); ++g) {
        text += '[';
        text += OhneRand(sektionen[g]);
        text += "]\r\n";
        for (const TArchivsatz::TEintrag* e : gruppen[g]) {
            ProfilWert(e->Wert, zeile);
            text += OhneRand(e->Schluessel);
            text += '=';
            text += zeile;
            text += "\r\n";
        }
    }
    return true;
}

} // namespace

std::string_view DauerhafterName(std::string_view name)
{
    // The names of the key tables and of the imports: a few thousand, kept till the end.
    struct THash
    {
        using is_transparent = void;
        size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
    };
    static std::mutex sperre;
    static std::unordered_set<std::string, THash, std::equal_to<>> namen;
    const std::lock_guard<std::mutex> halten(sperre);
    auto it = namen.find(name);
    if (it == namen.end()) it = namen.emplace(name).first;
    return *it;
}

void TArchivsatz::Leeren()
{
    Liste.clear();
    Index.clear();
    Plan = nullptr;
    Fehler.clear();
    Meldung.clear();
}

void TArchivsatz::Setzen(std::string_view sektion, std::string_view schluessel, std::string_view wert)
{
    if (Plan) {
        // From now on the record finds its keys itself.
        for (size_t i = 0; i < Liste.size(); ++i) Index.emplace(TSchluesselname{Liste[i].Sektion, Liste[i].Schluessel}, i);
        Plan = nullptr;
    }
    if (Liste.empty()) {
        // An archive has about 700 keys.
        Liste.reserve(1024);
        Index.reserve(1024);
    }
    const TSchluesselname name{DauerhafterName(sektion), DauerhafterName(schluessel)};
    const auto [it, neu] = Index.try_emplace(name, Liste.size());
    if (neu) Liste.push_back({name.Sektion, name.Schluessel, std::string(wert)});
    else Liste[it->second].Wert = wert;
}

const std::string* TArchivsatz::Wert(std::string_view sektion, std::string_view schluessel) const
{
    size_t i = Liste.size();
    if (Plan) {
        i = Plan->Platz(sektion, schluessel);
    } else if (const auto it = Index.find({sektion, schluessel}); it != Index.end()) {
        i = it->second;
    }
    return i < Liste.size() ? &Liste[i].Wert : nullptr;
}

void TLeseplan::Schritt(std::string_view sektion, std::string_view schluessel, int kind)
{
    const TSchluesselname name{DauerhafterName(sektion), DauerhafterName(schluessel)};
    const auto [it, neu] = Plaetze.try_emplace(name, Plaetze.size());
    Schritte.push_back({name, TProfilAnsicht::Name(name.Sektion), TProfilAnsicht::Name(name.Schluessel), kind, it->second});
    if (!neu) return;
    // Where ArchivsatzText puts the key: under the first section of its name, as the file
    // compares section names.
    const std::string_view sek = OhneRand(name.Sektion), key = OhneRand(name.Schluessel);
    uint32_t g = 0;
    while (g < Gruppen.size() && !GleicheSektion(Gruppen[g], sek)) ++g;
    if (g == Gruppen.size()) Gruppen.push_back(sek);
    bool direkt = Direkt == Orte.size() && Schlicht(sek, true) && Schlicht(key, false);
    if (direkt) {
        // The key as its section compares it (folded), after the section's number.
        std::string gefaltet = std::to_string(g) + ':';
        for (const char c : key) gefaltet += static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
        direkt = Gefaltet.insert(std::move(gefaltet)).second;
    }
    Orte.push_back({g, key});
    if (direkt) Direkt = Orte.size();
}

bool TLeseplan::Text(const TArchivsatz& satz, std::string& text) const
{
    const std::vector<TArchivsatz::TEintrag>& liste = satz.Liste;
    const size_t n = liste.size();
    if (n > Direkt) return false;
    size_t bytes = 0;
    for (const TArchivsatz::TEintrag& e : liste) {
        if (e.Wert.find('\0') != std::string::npos) return false;
        bytes += e.Schluessel.size() + e.Wert.size() + 6;
    }
    // The places section by section, each section's in their order.
    thread_local std::vector<uint32_t> ende, folge;
    thread_local std::string zeile;
    ende.assign(Gruppen.size() + 1, 0);
    for (size_t i = 0; i < n; ++i) ++ende[Orte[i].Gruppe + 1];
    for (size_t g = 1; g < ende.size(); ++g) ende[g] += ende[g - 1];
    folge.resize(n);
    for (size_t i = 0; i < n; ++i) folge[ende[Orte[i].Gruppe]++] = static_cast<uint32_t>(i);
    for (const std::string_view g : Gruppen) bytes += g.size() + 4;
    text.clear();
    text.reserve(bytes);
    // (ende[g] is now where section g ends in folge.)
    for (size_t g = 0, i = 0; g < Gruppen.size() && i < n; ++g) {
        if (i == ende[g]) continue;
        text += '[';
        text += Gruppen[g];
        text += "]\r\n";
        for (; i < ende[g]; ++i) {
            const uint32_t p = folge[i];
            ProfilWert(liste[p].Wert, zeile);
            text += Orte[p].Schluessel;
            text += '=';
            text += zeile;
            text += "\r\n";
        }
    }
    return true;
}

size_t TLeseplan::Platz(std::string_view sektion, std::string_view schluessel) const
{
    const auto it = Plaetze.find({sektion, schluessel});
    return it == Plaetze.end() ? std::string::npos : it->second;
}

bool TLeseplan::GleicherAnfang(const TLeseplan& b, size_t anzahl) const
{
    if (anzahl > Schritte.size() || anzahl > b.Schritte.size()) return false;
    for (size_t i = 0; i < anzahl; ++i)
        if (!(Schritte[i].Name == b.Schritte[i].Name) || Schritte[i].Kind != b.Schritte[i].Kind) return false;
    return true;
}

bool TLeseplan::Lesen(TProfilAnsicht& datei, size_t von, size_t bis, TArchivsatz& satz) const
{
    if (satz.Liste.empty()) satz.Liste.reserve(std::max(Plaetze.size(), Hoechstens));
    satz.Plan = this;
    std::string_view roh;
    for (size_t i = von; i < bis && i < Schritte.size(); ++i) {
        const TSchritt& s = Schritte[i];
        // As the binding call reads it: a missing check box or radio button reads 0.
        if (!datei.Finden(s.Sektion, s.Schluessel, roh)) roh = s.Kind == rwkText ? "" : "0";
        if (s.Platz == satz.Liste.size()) satz.Liste.push_back({s.Name.Sektion, s.Name.Schluessel, {}});
        std::string& wert = satz.Liste[s.Platz].Wert;
        TIniFile::Lesewert(roh, wert);
        bool an = false;
        if (s.Kind != rwkText && !JaNeinLesen(wert, an)) {
            satz.Fehler = JaNeinFehler(std::string(s.Name.Schluessel));
            return false;
        }
    }
    return true;
}

std::string ArchivBytes(const std::string& datei)
{
    std::string bytes;
    if (ReadWholeFile(TVexaCommons::Dateiname(datei), bytes) != 0) bytes.clear();
    return bytes;
}

std::string ArchivsatzText(const TArchivsatz& satz)
{
    std::string text;
    ArchivsatzText(satz, text);
    return text;
}

void ArchivsatzText(const TArchivsatz& satz, std::string& text)
{
    // A record as a plan read it: the plan knows where each of its keys goes.
    if (satz.Plan && satz.Plan->Text(satz, text)) return;
    // A new file takes each section where its first key comes and each key at the end of its
    // section: written section by section in that order, the keys in theirs, it holds the
    // same bytes, and every key goes to the end of the file.
    std::vector<std::string_view> sektionen;
    std::vector<std::vector<const TArchivsatz::TEintrag*>> gruppen;
    for (const TArchivsatz::TEintrag& e : satz.Eintraege()) {
        // The keys of a section mostly follow each other: the last section is asked first.
        size_t i = sektionen.size();
        // (A table's names are the same text: they compare equal before they are folded.)
        const auto gleich = [&](std::string_view s) { return s == e.Sektion || GleicheSektion(s, e.Sektion); };
        if (i == 0 || !gleich(sektionen[i - 1]))
            for (i = 0; i < sektionen.size() && !gleich(sektionen[i]);) ++i;
        else
            --i;
        if (i == sektionen.size()) {
            sektionen.push_back(e.Sektion);
            gruppen.emplace_back();
        }
        gruppen[i].push_back(&e);
    }
    if (DirektSchreiben(sektionen, gruppen, text)) return;
    TIniFile ini("", std::string());
    std::string sektion, schluessel; // the names as the file takes them, made once
    for (const auto& gruppe : gruppen)
        for (const TArchivsatz::TEintrag* e : gruppe) {
            sektion.assign(e->Sektion);
            schluessel.assign(e->Schluessel);
            ini.WriteString(sektion, schluessel, e->Wert);
        }
    text = ini.Inhalt();
}

void ArchivsatzSchreiben(const TArchivsatz& satz, const std::string& datei)
{
    TIniFile ini(datei, true);
    std::string sektion, schluessel;
    for (const TArchivsatz::TEintrag& e : satz.Eintraege()) {
        sektion.assign(e.Sektion);
        schluessel.assign(e.Schluessel);
        ini.WriteString(sektion, schluessel, e.Wert);
    }
    ini.UpdateFile();
}

} // namespace certprint
