#pragma once
// The data-file header as the launcher writes and checks it, for its description files and
// its address file. The layout is datacore's TDateiKopf; the launcher's version texts and
// their codes are its own.

#include "records/TDateiKopf.h"

#include <cstdio>

// The launcher's version text of the files it writes.
inline constexpr const char* LauncherVersion = "5.00";
// The launcher's file types.
inline constexpr int DateitypBeschreibung = 20;
inline constexpr int DateitypAdressen = 21;
// The version sets of CheckDateiKopf.
inline constexpr int VersionsmengeBeschreibung = 2;
inline constexpr int VersionsmengeAdressen = 3;

// The codes of CheckDateiKopf.
enum TKopfCode : int {
    KopfAktuell = 0,       // expected type, a version of the current layout (or a readable address file)
    KopfFremd = 1,         // not a file of this kind, or a version the set does not know
    KopfVersion100 = 2,    // version "1.00"
    KopfVorVersion191 = 4, // description file older than "1.91"
    KopfVersion2 = 6,      // description file of "1.91", "2.00" or "2.01"
    KopfNeuer = 7,         // written by a newer program
    KopfProjekt = 8        // file type 0: a project file
};

// Maker and program text, version "5.00", file type 20, every other byte zero.
void InitDateiKopf(TDateiKopf& kopf);

// Reads 512 bytes at the file's position into `kopf` and answers a TKopfCode for the
// expected file type and version set. The file stays open, behind the header. A file that
// ends inside the header is foreign (1) and leaves `kopf` cleared.
int CheckDateiKopf(TDateiKopf& kopf, FILE* datei, int erwarteterTyp, int versionsmenge);
// The same for a header already in memory (512 bytes).
int CheckDateiKopf(const TDateiKopf& kopf, int erwarteterTyp, int versionsmenge);
