#pragma once
// The archive list file ("lumolist_WG.ini", "lumolist_NWG.ini"): despite its name TAB-separated
// text, one line per row, eleven fields a row; row 0 is never an entry. A hand-edited list
// cannot break the chooser: a line gives at most eleven fields (more are dropped, fewer
// are filled up empty), lines past ArchivlisteHoechstZeilen and lines whose fields hold more than
// ArchivlisteHoechstZeile bytes are dropped; a TAB or line break in a written field becomes
// a blank.

#include <cstddef>
#include <string>
#include <vector>

namespace certprint {

inline constexpr int ArchivlisteFelder = 11;
inline constexpr size_t ArchivlisteHoechstZeilen = 10000;
inline constexpr size_t ArchivlisteHoechstZeile = 4096;

using TArchivzeile = std::vector<std::string>; // always ArchivlisteFelder fields
using TArchivliste = std::vector<TArchivzeile>;

// The rows of the text; an empty text gives no rows.
TArchivliste ArchivlisteAusText(const std::string& text);
// The text of the rows, lines ended by CRLF.
std::string ArchivlisteAlsText(const TArchivliste& liste);
// The file's rows; false (and no rows) when it is missing, no regular file or unreadable.
bool ArchivlisteLaden(const std::string& datei, TArchivliste& liste);
// Written whole or not at all; false when the file could not be written.
bool ArchivlisteSpeichern(const std::string& datei, const TArchivliste& liste);

} // namespace certprint
