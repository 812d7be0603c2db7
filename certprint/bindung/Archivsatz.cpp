// The record of an archive file's values, read and checked without a form.

#include "bindung/Archivsatz.h"

#include "bindung/Bindung.h"

#include "win/Codepage1252.h"

#include <string_view>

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

std::string TArchivsatz::Name(const std::string& sektion, const std::string& schluessel)
{
    // No section or key of a file holds a line break.
    std::string n;
    n.reserve(sektion.size() + schluessel.size() + 1);
    n += sektion;
    n += '\n';
    n += schluessel;
    return n;
}

void TArchivsatz::Setzen(const std::string& sektion, const std::string& schluessel, const std::string& wert)
{
    if (Liste.empty()) {
        // An archive has about 700 keys.
        Liste.reserve(1024);
        Index.reserve(1024);
    }
    const auto [it, neu] = Index.try_emplace(Name(sektion, schluessel), Liste.size());
    if (neu) Liste.push_back({sektion, schluessel, wert});
    else Liste[it->second].Wert = wert;
}

const std::string* TArchivsatz::Wert(const std::string& sektion, const std::string& schluessel) const
{
    const auto it = Index.find(Name(sektion, schluessel));
    return it == Index.end() ? nullptr : &Liste[it->second].Wert;
}

void TArchivsatz::Lesen(const TIniFile& ini, const std::string& sektion, const std::string& schluessel, int kind)
{
    if (kind == rwkText) {
        Setzen(sektion, schluessel, ini.ReadString(sektion, schluessel, ""));
        return;
    }
    const std::string wert = ini.ReadString(sektion, schluessel, "0");
    Setzen(sektion, schluessel, wert);
    bool an = false;
    if (!JaNeinLesen(wert, an)) throw TBindungsFehler(JaNeinFehler(schluessel));
}

std::string ArchivsatzText(const TArchivsatz& satz)
{
    // A new file takes each section where its first key comes and each key at the end of its
    // section: written section by section in that order, the keys in theirs, it holds the
    // same bytes, and every key goes to the end of the file.
    std::vector<std::string> sektionen;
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
    for (const auto& gruppe : gruppen)
        for (const TArchivsatz::TEintrag* e : gruppe) ini.WriteString(e->Sektion, e->Schluessel, e->Wert);
    return ini.Inhalt();
}

void ArchivsatzSchreiben(const TArchivsatz& satz, const std::string& datei)
{
    TIniFile ini(datei, true);
    for (const TArchivsatz::TEintrag& e : satz.Eintraege()) ini.WriteString(e.Sektion, e.Schluessel, e.Wert);
    ini.UpdateFile();
}

} // namespace certprint
