#pragma once
// TSeitengruppenDaten and the records of the 14 page groups of the project's sheets: the
// free texts, the blocks of column widths and the start page of one page group, kept in the
// page-group file ".pb<variant>" (and those of groups 4 and 5 in "datei.pbf"). On disk the
// texts, then the width blocks, then the start page (int32).

#include "blaetter/TDatenblattEditfeld.h"
#include "blaetter/TSpaltenbreiten.h"

#include <cstdint>
#include <cstdio>
#include <vector>

class TSeitengruppenDaten {
public:
    std::vector<TDatenblattEditfeld> Freitext; // texts 1 to n of the group's text blocks
    std::vector<TSpaltenbreiten> Spalten;      // width blocks 1 to m
    int32_t Startseite = 1;                    // number of the group's first page

    int Seitengruppe() const { return Gruppe; }
    // The built-in widths of the group's width block (0 first); all 50 for a block the
    // group has not.
    static TSpaltenbreiten Anfangsbreiten(int seitengruppe, int block);
    // The group's widths back to the built-in ones.
    void BreitenZuruecksetzen();

    // Texts, then width blocks, then the start page; stops at the first failing step.
    [[nodiscard]] bool Lesen(FILE* datei);
    [[nodiscard]] bool Schreiben(FILE* datei) const;
    // Only the texts (the oldest page-group files hold nothing else).
    [[nodiscard]] bool TexteLesen(FILE* datei, int anzahl);

    bool operator==(const TSeitengruppenDaten&) const = default;

protected:
    TSeitengruppenDaten(int seitengruppe, int texte, int breiten);

private:
    int Gruppe;
};

// Page group 4: component data sheets (widths 1 and 2; in block 2 slots 1 to 11 and 12 to
// 22 are two alternative layouts of one table).
class TBauteilSpaltenDaten : public TSeitengruppenDaten {
public:
    TBauteilSpaltenDaten() : TSeitengruppenDaten(4, 0, 2) {}
};
// Page group 5: window data sheets.
class TFensterSpaltenDaten : public TSeitengruppenDaten {
public:
    TFensterSpaltenDaten() : TSeitengruppenDaten(5, 0, 2) {}
};
// Page group 1: project data sheet.
class TProjektDatenblattDaten : public TSeitengruppenDaten {
public:
    TProjektDatenblattDaten() : TSeitengruppenDaten(1, 4, 2) {}
};
// Page group 6: envelope data sheet.
class TFassadenDatenblattDaten : public TSeitengruppenDaten {
public:
    TFassadenDatenblattDaten() : TSeitengruppenDaten(6, 2, 2) {}
};
// Page group 7: component overview.
class TBauteilUeberblickDaten : public TSeitengruppenDaten {
public:
    TBauteilUeberblickDaten() : TSeitengruppenDaten(7, 2, 2) {}
};
// Page group 8: component procedure.
class TBauteilVerfahrenDaten : public TSeitengruppenDaten {
public:
    TBauteilVerfahrenDaten() : TSeitengruppenDaten(8, 2, 2) {}
};
// Page group 9: component renovation.
class TBauteilErneuernDaten : public TSeitengruppenDaten {
public:
    TBauteilErneuernDaten() : TSeitengruppenDaten(9, 2, 2) {}
};
// Page group 10: volume calculations.
class TVolumenberechnungDaten : public TSeitengruppenDaten {
public:
    TVolumenberechnungDaten() : TSeitengruppenDaten(10, 2, 2) {}
};
// Page group 11: area calculation.
class TFlaechenberechnungDaten : public TSeitengruppenDaten {
public:
    TFlaechenberechnungDaten() : TSeitengruppenDaten(11, 2, 2) {}
};
// Page group 2: energy data sheet (four width blocks).
class TEnergieDatenblattDaten : public TSeitengruppenDaten {
public:
    TEnergieDatenblattDaten() : TSeitengruppenDaten(2, 2, 4) {}
};
// Page group 3: mass determination.
class TMassenermittlungDatenblattDaten : public TSeitengruppenDaten {
public:
    TMassenermittlungDatenblattDaten() : TSeitengruppenDaten(3, 2, 2) {}
};
// Page group 12: periodic heat transfer.
class TPeriodenDatenblattDaten : public TSeitengruppenDaten {
public:
    TPeriodenDatenblattDaten() : TSeitengruppenDaten(12, 2, 2) {}
};
// Page group 13: temperature profile.
class TTemperaturDatenblattDaten : public TSeitengruppenDaten {
public:
    TTemperaturDatenblattDaten() : TSeitengruppenDaten(13, 2, 2) {}
};
// Page group 14: Glaser comparison.
class TGlaserVergleichsDatenblattDaten : public TSeitengruppenDaten {
public:
    TGlaserVergleichsDatenblattDaten() : TSeitengruppenDaten(14, 2, 2) {}
};
