#pragma once
// The library dialogs under test: the program's resources and string table, a private
// folder with the library files and "bauphys.ini", a program state with its material
// library, message boxes answered from a script and recorded, and small material fixtures.

#include "programm/TProgrammZustand.h"

#include "controls/TTreeListFake.h"
#include "model/TBaustoffDatei.h"
#include "owl/TModalHandler.h"
#include "records/TBaustoff.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

// One material of a fixture: library, group, sub-group, number, name.
struct TBs {
    int Db, Gruppe, Untergruppe, Nummer;
    const char* Name;
    double MuMin = 0, MuMax = 0, Lambda = 0.04, Dichte = 30;
};

class TBibliothekTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Materials taken into the library as read from its files (no file is written).
    void Aufnehmen(const std::vector<TBs>& baustoffe);
    TBaustoffDatei& Bibliothek() { return *Zustand.Baustoffe(); }
    // The key parts (library, group, sub-group, number) of the material of that name; all -1 when none.
    std::vector<int> Schluessel(const char* name);
    // The names of the materials of a library, group and sub-group by number.
    std::vector<std::string> Reihe(int db, int gruppe, int untergruppe);

    struct TBox {
        std::string Text, Titel; // UTF-8
        UINT Typ;
    };
    void Antworten(std::initializer_list<int> antworten) { AntwortListe.insert(AntwortListe.end(), antworten); }

    std::string Ordner; // with '/'
    TProgrammZustand Zustand;
    std::unique_ptr<TModalHandler> Dialoge;
    std::vector<TBox> Boxen;
    std::deque<int> AntwortListe;
    TTreeListFake Liste;
};

// A picture for a person to look at, in the test program's folder.
std::string BildDatei(const std::string& name);
