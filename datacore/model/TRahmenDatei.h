#pragma once
// The library of frames: maker "rahmen_qvr.dat" and backup "rahmen_bak.dat" in the program
// folder, the user's "rahmen_anw.dat" in the data folder.

#include "model/TRahmen.h"
#include "model/TDatensatzDatei.h"
#include "model/TIndexZeiger.h"

class TRahmenDatei : public TDatensatzDatei<TRahmen, TRahmenZeiger> {
public:
    // Both folders with or without a trailing separator.
    TRahmenDatei(const char* programmordner, const char* datenordner)
        : TDatensatzDatei(RahmenBibliothek, programmordner, datenordner) {}
};
