// The record of an archive file's values, read and checked without a form.

#include "bindung/Archivsatz.h"

#include "bindung/Bindung.h"

namespace certprint {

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
    TIniFile ini("", std::string());
    for (const TArchivsatz::TEintrag& e : satz.Eintraege()) ini.WriteString(e.Sektion, e.Schluessel, e.Wert);
    return ini.Inhalt();
}

void ArchivsatzSchreiben(const TArchivsatz& satz, const std::string& datei)
{
    TIniFile ini(datei, true);
    for (const TArchivsatz::TEintrag& e : satz.Eintraege()) ini.WriteString(e.Sektion, e.Schluessel, e.Wert);
    ini.UpdateFile();
}

} // namespace certprint
