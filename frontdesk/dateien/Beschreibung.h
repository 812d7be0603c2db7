#pragma once
// The project description file ".pbe" as the launcher reads and writes it: the header with
// file type 20 and the description record (datacore's TBeschreibung, the one layout of
// both programs), and the three older, shorter layouts it converts when it reads them.

#include "model/TBeschreibung.h"

#include "core/ImageLayout.h"

#include <cstdint>
#include <string>

// Layout of "1.00": text block 1, the comment and the date.
class TBeschreibungV1
{
public:
    char Spalte1[25][50];
    char Freitext[2048];
    int16_t Jahr, Monat, Tag;
    TBeschreibungV1();
    static const image::Layout<TBeschreibungV1, 3304>& ImageLayout();
};

// Layout of the versions that sort before "1.91" (but "1.00"): as V1, then text block 2.
class TBeschreibungV2
{
public:
    char Spalte1[25][50];
    char Freitext[2048];
    int16_t Jahr, Monat, Tag;
    char Spalte2[25][50];
    TBeschreibungV2();
    static const image::Layout<TBeschreibungV2, 4554>& ImageLayout();
};

// Layout of "1.91", "2.00" and "2.01": as V2, then text block 3 (no signature path).
class TBeschreibungV21
{
public:
    char Spalte1[25][50];
    char Freitext[2048];
    int16_t Jahr, Monat, Tag;
    char Spalte2[25][50];
    char Spalte3[25][50];
    TBeschreibungV21();
    static const image::Layout<TBeschreibungV21, 5804>& ImageLayout();
};

// What ReadBeschreibung answers.
enum TBeschreibungLesen : int {
    BeschreibungGelesen = 0,      // filled, from the current layout or converted
    BeschreibungNichtGelesen = 1, // not openable, foreign, unknown version, or declined
    BeschreibungProjektdatei = 8  // a project file: the caller converts it as an old project
};

// Reads the description file (path in Windows-1252) into `beschreibung`. An older layout is
// converted after the question "Früheres Dateiformat"; a newer version is read after its
// own question (`fragen` false: neither is asked, an older layout is converted and a newer
// one read). On 1 and 8 the record is unchanged. A file shorter than its layout gives
// what is there: the current layout leaves the rest of the record as it was, an older one
// gives its defaults; `abgeschnitten` then turns true. The file may be held open by others
// for reading; it is closed again.
int ReadBeschreibung(TBeschreibung& beschreibung, const char* pfad, bool* abgeschnitten = nullptr,
                     bool fragen = true);

// Copies the file (a description found cut short) to the first free "<file>.defekt",
// "<file>.defekt1", ... before anything is written over it: true with the copy's path
// (Windows-1252) in `kopie`.
bool BeschreibungAufbewahren(const char* pfad, std::string& kopie);

// Writes the header (type 20, version "5.00") and the whole record through the atomic
// save: true when written; on false an existing file is left as it was.
bool WriteBeschreibung(const TBeschreibung& beschreibung, const char* pfad);
