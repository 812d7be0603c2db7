#pragma once
// What the four sheet edit stores share: the read of a file with its header, the atomic
// write that keeps a damaged file as "<file>.defekt" first, the plain messages and the
// integers between the records. Private to the stores.

#include "blaetter/TDatenblattKopf.h"

#include "win/WinTypes.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>

namespace blattdaten {

enum class TLesung {
    Fehlt,   // no file of that name: nothing read
    Gelesen, // header and body read
    Fehler   // not opened, a foreign header or a body that failed
};

// Reads the header of the kind, then the body of the header's revision (1 to 3).
[[nodiscard]] TLesung Lesen(const std::string& pfad, TDatenblattKopf& kopf, int art,
                            const std::function<bool(FILE*, int revision)>& rumpf);

// Writes the file through the atomic save; a file that a read found damaged is first kept
// as "<file>.defekt" (the first free name), and the mark goes after a good write. A failed
// write leaves the old file, shows the write message and gives false.
[[nodiscard]] bool Schreiben(const std::string& pfad, bool& beschaedigt, const std::function<bool(FILE*)>& schreiben);

// A plain box without owner: caption "Info", the text of that number.
void Melden(UINT text);

[[nodiscard]] bool LeseI32(FILE* datei, int32_t& wert);
[[nodiscard]] bool SchreibeI32(FILE* datei, int32_t wert);

// Appends the header's count of records, stopping at the first that fails. Every record
// takes bytes of the file, so the loop ends at the file's end whatever count the header
// claims; a negative count fails.
template <class R> [[nodiscard]] bool SaetzeLesen(FILE* datei, int32_t anzahl, std::deque<R>& daten,
                                                  const std::function<void()>& gelesen)
{
    if (anzahl < 0) return false;
    for (int32_t i = 0; i < anzahl; ++i) {
        R satz;
        if (!satz.Lesen(datei)) return false;
        daten.push_back(satz);
        gelesen();
    }
    return true;
}

// The header with the count of records, then the records.
template <class R> [[nodiscard]] bool SaetzeSchreiben(FILE* datei, TDatenblattKopf& kopf, const std::deque<R>& daten)
{
    kopf.Anzahl = static_cast<int32_t>(daten.size());
    if (!kopf.Schreiben(datei)) return false;
    for (const R& satz : daten)
        if (!satz.Schreiben(datei)) return false;
    return true;
}

} // namespace blattdaten
