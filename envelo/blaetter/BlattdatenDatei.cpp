/*
 * Reads and writes a data file through callbacks: Lesen checks the header before the body's
 * callback gets the file and the revision, and Schreiben hands its callback to the atomic save.
 * The caller's damage mark steers the save: while it is set, the present file is copied aside
 * before new content is written.
 */
#include "BlattdatenDatei.h"

#include "blaetter/BlattdatenIds.h"
#include "core/ByteImage.h"
#include "core/DateiHandle.h"
#include "core/RecordIO.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"
#include "win/StringTable.h"

namespace blattdaten {

namespace {

// Copies the file to the first free "<file>.defekt", "<file>.defekt1", ...; true when
// there is no file to keep.
bool Aufbewahren(const std::string& pfad)
{
    if (!FileExists(pfad)) return true;
    // A taken name moves on to the next number, up to ".defekt99"; a copy that fails on a free
    // name ends the search with false.
    for (int i = 0; i < 100; ++i) {
        const std::string kopie = pfad + ".defekt" + (i ? std::to_string(i) : std::string());
        if (GetFileAttributes(kopie.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
        return CopyFile(pfad.c_str(), kopie.c_str(), TRUE);
    }
    return false;
}

} // namespace

TLesung Lesen(const std::string& pfad, TDatenblattKopf& kopf, int art, const std::function<bool(FILE*, int)>& rumpf)
{
    if (GetFileAttributes(pfad.c_str()) == INVALID_FILE_ATTRIBUTES) return TLesung::Fehlt;
    TDateiHandle datei(pfad, "rb");
    if (!datei) return TLesung::Fehler;
    const int revision = kopf.Lesen(datei, art);
    if (revision <= 0) return TLesung::Fehler;
    return rumpf(datei, revision) ? TLesung::Gelesen : TLesung::Fehler;
}

bool Schreiben(const std::string& pfad, bool& beschaedigt, const std::function<bool(FILE*)>& schreiben)
{
    // The order matters: if the copy can't be made, the callback gives false without calling
    // schreiben, and the mark stays set for the next attempt.
    const bool ok = AtomicSave(pfad, [&](FILE* f) { return (!beschaedigt || Aufbewahren(pfad)) && schreiben(f); });
    if (!ok) {
        Melden(IDS_BLATTDATEN_SPEICHERN);
        return false;
    }
    beschaedigt = false;
    return true;
}

void Melden(UINT text)
{
    MessageBox(0, LoadStringText(text).c_str(), LoadStringText(IDS_BLATTDATEN_TITEL).c_str(), MB_OK);
}

bool LeseI32(FILE* datei, int32_t& wert)
{
    uint8_t b[4];
    if (image::LeseBlock(datei, b, 4) != image::Lesestatus::Gelesen) return false;
    wert = image::GetI32(b, 0);
    return true;
}

bool SchreibeI32(FILE* datei, int32_t wert)
{
    uint8_t b[4];
    image::PutI32(b, 0, wert);
    return image::SchreibeBlock(datei, b, 4);
}

} // namespace blattdaten
