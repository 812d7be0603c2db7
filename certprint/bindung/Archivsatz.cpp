// The record of an archive file's values, read and checked without a form.

#include "bindung/Archivsatz.h"

#include "bindung/Bindung.h"

#include "dienste/TVexaCommons.h"

#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/Profile.h"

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

bool GleicheSektion(std::string_view a, std::string_view b)
{
    const std::string_view x = OhneRand(a), y = OhneRand(b);
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (Cp1252ToLower(static_cast<unsigned char>(x[i])) != Cp1252ToLower(static_cast<unsigned char>(y[i]))) return false;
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
    Schritte.push_back({name, kind, it->second});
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
    if (satz.Liste.empty()) satz.Liste.reserve(Plaetze.size());
    satz.Plan = this;
    std::string_view roh;
    for (size_t i = von; i < bis && i < Schritte.size(); ++i) {
        const TSchritt& s = Schritte[i];
        // As the binding call reads it: a missing check box or radio button reads 0.
        if (!datei.Finden(s.Name.Sektion, s.Name.Schluessel, roh)) roh = s.Kind == rwkText ? "" : "0";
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
    // A new file takes each section where its first key comes and each key at the end of its
    // section: written section by section in that order, the keys in theirs, it holds the
    // same bytes, and every key goes to the end of the file.
    std::vector<std::string_view> sektionen;
    std::vector<std::vector<const TArchivsatz::TEintrag*>> gruppen;
    for (const TArchivsatz::TEintrag& e : satz.Eintraege()) {
        // The keys of a section mostly follow each other: the last section is asked first.
        size_t i = sektionen.size();
        if (i == 0 || !GleicheSektion(sektionen[i - 1], e.Sektion))
            for (i = 0; i < sektionen.size() && !GleicheSektion(sektionen[i], e.Sektion);) ++i;
        else
            --i;
        if (i == sektionen.size()) {
            sektionen.push_back(e.Sektion);
            gruppen.emplace_back();
        }
        gruppen[i].push_back(&e);
    }
    TIniFile ini("", std::string());
    std::string sektion, schluessel; // the names as the file takes them, made once
    for (const auto& gruppe : gruppen)
        for (const TArchivsatz::TEintrag* e : gruppe) {
            sektion.assign(e->Sektion);
            schluessel.assign(e->Schluessel);
            ini.WriteString(sektion, schluessel, e->Wert);
        }
    return ini.Inhalt();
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
