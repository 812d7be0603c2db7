#pragma once
// The library of glazings: maker "verg_qvr.dat" and backup "verg_bak.dat" in the program
// folder, the user's "verg_anw.dat" in the data folder.

#include "model/TVerglasung.h"
#include "model/TDatensatzDatei.h"
#include "model/TIndexZeiger.h"

class TVerglasungDatei : public TDatensatzDatei<TVerglasung, TVerglasungZeiger> {
public:
    // Both folders with or without a trailing separator.
    TVerglasungDatei(const char* programmordner, const char* datenordner)
        : TDatensatzDatei(VerglasungBibliothek, programmordner, datenordner) {}
};
