#pragma once
// TBibliotheksart, TBibliotheksquelle, TVersionscode: what tells the five record libraries
// apart: their sources with file names, folders and header file types, the version set
// their reader accepts, the codes of older version texts, and whether a refused header
// releases the user file's lock.

#include "records/TDateiKopf.h"

#include <cstdint>

// An older version text and the code the reader returns for it; the text is compared
// over its own length ("6.00" over 4 characters, "EN_10.00" over 8).
struct TVersionscode {
    const char* Text;
    int Code;
};

struct TBibliotheksquelle {
    const char* Dateiname; // nullptr: the library has no file of this source
    bool ImDatenordner;    // the user file lives in the data folder, the others in the program folder
    int16_t Dateityp;      // header file type
};

struct TBibliotheksart {
    TBibliotheksquelle Quellen[4];   // by source: standard, maker, user, backup
    int Versionsmenge;               // version set of the header reader
    const TVersionscode* Versionen;  // ends with a null text; any other version gives 1
    bool SperreFreiBeiAbgelehntemKopf;

    bool HatQuelle(int q) const { return q >= 0 && q < 4 && Quellen[q].Dateiname; }
    [[nodiscard]] TDateiErgebnis Versionscode(const char* versionstext) const;
};

extern const TBibliotheksart BaustoffBibliothek;
extern const TBibliotheksart FensterBibliothek;
extern const TBibliotheksart VerglasungBibliothek;
extern const TBibliotheksart RahmenBibliothek;
extern const TBibliotheksart BauteilBibliothek;
