#include "win/StringTable.h"

#include "core/ByteImage.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

TStringTable::TStringTable(const TResourceScript& skript)
{
    if (skript.Strings.empty()) return;
    TTexte& t = Eigene();
    // The script's map is sorted by number already: each text goes in at the end.
    for (const auto& [id, text] : skript.Strings) t.emplace_hint(t.end(), id, Utf8ToCp1252(text));
}

TStringTable::TStringTable(const unsigned char* eintraege, size_t anzahl, std::string_view bytes)
    : bild{eintraege, anzahl, bytes}
{
}

UINT TStringTable::TBild::Nummer(size_t i) const { return image::GetU32(eintraege + 12 * i, 0); }

std::string_view TStringTable::TBild::Text(size_t i) const
{
    const unsigned char* e = eintraege + 12 * i;
    return bytes.substr(image::GetU32(e, 4), image::GetU32(e, 8));
}

TStringTable::TTexte& TStringTable::Eigene()
{
    if (!texte) {
        texte = std::make_shared<TTexte>();
        for (size_t i = 0; i < bild.anzahl; ++i) texte->emplace_hint(texte->end(), bild.Nummer(i), std::string(bild.Text(i)));
        bild = TBild();
    } else if (texte.use_count() > 1) texte = std::make_shared<TTexte>(*texte);
    return *texte;
}

bool TStringTable::Parse(std::string_view skript, std::string* fehler, const std::string& name)
{
    TResourceScript gelesen;
    const bool ok = ParseResourceScript(skript.data(), skript.size(), name, gelesen, fehler);
    // Entries read before an error stay; a number the table already holds keeps its text.
    if (gelesen.Strings.empty()) return ok;
    TTexte& t = Eigene();
    for (const auto& [id, text] : gelesen.Strings) t.emplace(id, Utf8ToCp1252(text));
    return ok;
}

void TStringTable::Setzen(UINT id, std::string cp1252Text) { Eigene()[id] = std::move(cp1252Text); }

std::optional<std::string_view> TStringTable::Finden(UINT id) const
{
    if (texte) {
        const auto it = texte->find(id);
        if (it == texte->end()) return std::nullopt;
        return std::string_view(it->second);
    }
    // The image's entries are sorted by number.
    size_t unten = 0, oben = bild.anzahl;
    while (unten < oben) {
        const size_t mitte = unten + (oben - unten) / 2;
        const UINT nummer = bild.Nummer(mitte);
        if (nummer == id) return bild.Text(mitte);
        if (nummer < id) unten = mitte + 1;
        else oben = mitte;
    }
    return std::nullopt;
}

namespace {

TStringTable& Programmtabelle()
{
    static TStringTable tabelle;
    return tabelle;
}

std::map<std::string, std::unique_ptr<TStringTable>>& Modultabellen()
{
    static std::map<std::string, std::unique_ptr<TStringTable>> tabellen;
    return tabellen;
}

const TStringTable* Tabelle(HINSTANCE instance)
{
    if (!instance) return &Programmtabelle();
    for (const auto& [name, tabelle] : Modultabellen())
        if (tabelle.get() == instance) return tabelle.get();
    return nullptr;
}

} // namespace

int LoadString(HINSTANCE instance, UINT id, char* buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    const TStringTable* tabelle = Tabelle(instance);
    const auto text = tabelle ? tabelle->Finden(id) : std::nullopt;
    const size_t n = text ? std::min(text->size(), static_cast<size_t>(size - 1)) : 0;
    if (n) std::memcpy(buffer, text->data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

std::string LoadStringText(HINSTANCE instance, UINT id)
{
    const TStringTable* tabelle = Tabelle(instance);
    const auto text = tabelle ? tabelle->Finden(id) : std::nullopt;
    return text ? std::string(*text) : std::string();
}

std::string LoadStringText(UINT id) { return LoadStringText(nullptr, id); }

bool SetProgramStringTableText(std::string_view skript, std::string* fehler)
{
    TStringTable neu;
    if (!neu.Parse(skript, fehler)) return false;
    Programmtabelle() = std::move(neu);
    return true;
}

bool LoadProgramStringTable(const std::string& pfad, std::string* fehler)
{
    std::string inhalt;
    if (const int e = ReadWholeFile(pfad, inhalt)) {
        if (fehler) *fehler = pfad + ": " + (e == EIO ? std::string("read error") : std::strerror(e));
        return false;
    }
    TStringTable neu;
    if (!neu.Parse(inhalt, fehler, pfad)) return false;
    Programmtabelle() = std::move(neu);
    return true;
}

void SetProgramStringTable(TStringTable table) { Programmtabelle() = std::move(table); }

const TStringTable& ProgramStringTable() { return Programmtabelle(); }

HINSTANCE SetModuleStringTable(const std::string& modul, TStringTable table)
{
    auto& eintrag = Modultabellen()[modul];
    if (!eintrag) eintrag = std::make_unique<TStringTable>();
    *eintrag = std::move(table);
    return eintrag.get();
}
