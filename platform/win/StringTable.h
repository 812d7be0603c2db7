#pragma once
// String tables loaded by number, read from the STRINGTABLE blocks of resource scripts.
//
// The resource scripts (resources/<deliverable>/*.rc) are UTF-8 files; the texts are kept
// and handed out in Windows-1252, as the system holds every text.
//
// How a program installs its table: at start, before any library loads a text, the program
// reads its script (the build stages envelo's as ${PROGRAM_DIR}/resources/envelo.rc; a
// program that embeds it as a Qt resource reads the resource's bytes) and calls
//     LoadProgramStringTable(pfad)          or   SetProgramStringTableText(skriptText)
// From then on LoadString(nullptr, ...) in datacore, upgrader and dewpoint serves that
// table. A library with a table of its own (certdesk) installs it with SetModuleStringTable
// and passes the handle it gets to LoadString. Tests install a table of their own the same way.

#include "win/ResourceScript.h"
#include "win/WinTypes.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// One string table: numbers 0 to 65535 with their Windows-1252 texts. Copies share the
// texts until one of them changes, so that a module's table and the program's table built
// from the same scripts are one table in memory.
class TStringTable {
public:
    TStringTable() = default;
    // The STRINGTABLE entries of a script read by ParseResourceScript.
    explicit TStringTable(const TResourceScript& skript);

    // Reads a whole resource script (ResourceScript.h) and keeps its STRINGTABLE entries:
    // `id, "text"` or `id "text"`, ids as numbers, #define'd names or expressions of them,
    // C escapes and "" for a quote in the text (\xHH and octal escapes give Windows-1252
    // bytes). The other resources must be well-formed too, as one reader serves them all.
    // On an error the result is false, fehler reads "<name>, line <n>: <what>", and the
    // table keeps the entries read before it. A number that occurs twice is an error; the first text stays.
    bool Parse(std::string_view skript, std::string* fehler = nullptr, const std::string& name = {});

    // The texts of a compiled resource image (ResourceImage.h) where they stand: `eintraege`
    // holds `anzahl` entries of three little-endian 32-bit numbers (the text's number, its
    // offset in `bytes` and its length), sorted by number, each text inside `bytes`; the
    // caller has checked that. Both must live as long as the table and its copies.
    TStringTable(const unsigned char* eintraege, size_t anzahl, std::string_view bytes);

    void Setzen(UINT id, std::string cp1252Text);
    // Empty when the table has no text of that number.
    std::optional<std::string_view> Finden(UINT id) const;
    size_t Anzahl() const { return texte ? texte->size() : bild.anzahl; }
    bool IsEmpty() const { return Anzahl() == 0; }

private:
    using TTexte = std::map<UINT, std::string>;
    // An image's entries: the number, offset and length of text i.
    struct TBild {
        const unsigned char* eintraege = nullptr;
        size_t anzahl = 0;
        std::string_view bytes;
        UINT Nummer(size_t i) const;
        std::string_view Text(size_t i) const;
    };
    // The texts for a change: a copy of its own when another table shares them (an image's
    // texts are copied into it first).
    TTexte& Eigene();

    std::shared_ptr<TTexte> texte;      // nullptr: no texts of its own
    TBild bild;                         // the image's texts, while the table has none of its own
};

// Windows' LoadString: copies the text with number id into buffer, cut to size-1 bytes and
// terminated, and returns the bytes copied. A missing number gives "" and 0. instance
// nullptr is the running program's table, otherwise a handle from SetModuleStringTable;
// an unknown handle counts as a table without texts.
int LoadString(HINSTANCE instance, UINT id, char* buffer, int size);

// The same text, uncut, for callers that want a string ("" when missing).
std::string LoadStringText(UINT id);
std::string LoadStringText(HINSTANCE instance, UINT id);

// Installing the running program's table. On a failure (unreadable file, script error)
// the result is false, fehler tells why, and the table installed before stays in force.
[[nodiscard]] bool LoadProgramStringTable(const std::string& pfad, std::string* fehler = nullptr);
bool SetProgramStringTableText(std::string_view skript, std::string* fehler = nullptr);
void SetProgramStringTable(TStringTable table);
const TStringTable& ProgramStringTable();

// A module's own table under its name; installing under the same name again replaces the
// texts and keeps the handle.
HINSTANCE SetModuleStringTable(const std::string& modul, TStringTable table);
