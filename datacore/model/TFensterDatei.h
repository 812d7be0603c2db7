#pragma once
// The library of window types: standard "fnst_din.dat", maker "fnst_qvr.dat" and backup
// "fnst_bak.dat" in the program folder, the user's "fnst_anw.dat" in the data folder.

#include "model/TRFenster.h"
#include "model/TDatensatzDatei.h"
#include "model/TIndexZeiger.h"

class TFensterDatei : public TDatensatzDatei<TRFenster, TRFensterZeiger> {
public:
    // Both folders with or without a trailing separator.
    TFensterDatei(const char* programmordner, const char* datenordner)
        : TDatensatzDatei(FensterBibliothek, programmordner, datenordner) {}
};
