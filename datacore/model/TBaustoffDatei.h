#pragma once
// The material library: standard "bs_din.dat", maker "bs_qvr.dat" and backup
// "bs_bak.dat" in the program folder, the user's "bs_anw.dat" in the data folder.

#include "records/TBaustoff.h"
#include "model/TDatensatzDatei.h"
#include "model/TIndexZeiger.h"

class TBaustoffDatei : public TDatensatzDatei<TBaustoff, TBSZeiger> {
public:
    // Both folders with or without a trailing separator.
    TBaustoffDatei(const char* programmordner, const char* datenordner)
        : TDatensatzDatei(BaustoffBibliothek, programmordner, datenordner) {}
};
