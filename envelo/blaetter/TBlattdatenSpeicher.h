#pragma once
// The sheet edit files behind the data-sheet windows' stores (Blattdaten.h): the component,
// window and page-group files of the project's variant and "datei.pbf", each a
// TBlattspeicher over its store. The column sets the windows change in place are kept as
// the windows count them (slot 1 at index 1) and go back into the store before it writes.
//
// AktEBDatenblattDaten, AktFensterDatenblattDaten, AktFixDaten: the project's shared stores
// of the open sheets, nullptr while none is open (or while the stores are the ones in memory).

#include "blaetter/Blattdaten.h"

#include <array>

class TDateiFixDaten;
class TEBDatenblattDatenArray;
class TFensterDatenblattDatenArray;
class TFixDaten;
class TSpaltenbreiten;

// A width block as the windows count its slots (slot 1 at index 1; the rest 50), and back.
std::array<double, SpaltenJeSatz> AlsSatz(const TSpaltenbreiten& breiten);
void SatzUebernehmen(const std::array<double, SpaltenJeSatz>& satz, TSpaltenbreiten& breiten);

// Installs the stores on the files as the stores the windows make.
void BlattdatenSpeicherEinrichten();

TEBDatenblattDatenArray* AktEBDatenblattDaten();
TFensterDatenblattDatenArray* AktFensterDatenblattDaten();
TFixDaten* AktFixDaten();
// The store on "datei.pbf" behind a sheet's own store, or nullptr.
TDateiFixDaten* DateiFixDatenVon(TBlattspeicher* speicher);
