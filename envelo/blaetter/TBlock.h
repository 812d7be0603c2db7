#pragma once
// TBlock: one block of a data sheet (a piece that one page function lays out and draws),
// where it lies on which page and what it shows; TBlockSeiteStruct: the first and last block
// of a page; TWachsendesFeld: the arrays of blocks and pages, which grow when an index
// beyond their end is read or written. Coordinates are page units.

#include "gdi/Geometry.h"

#include <cstddef>
#include <string>
#include <vector>

class TRBauteil;
class TRFenster;

struct TBlock
{
    int Nummer = 0;       // index in the block array; in the current block the running counter of the pass
    int Seitengruppe = 0; // page group in force when the block was recorded
    int Textfeld = -1;    // number of the free-text block within its page group (1, 2, ...)
    TRect Rechteck;       // the block on its page
    int Breite = 0, Hoehe = 0;
    int EinzugX = 10;  // inset from the left and right edge of the printable area
    int AbstandY = 10; // gap above the block
    int Textmarke = 0; // 1 for text blocks
    int Tabellenart = 0; // 0 no resizable table, 1 to 5 the table kind
    int Seite = 1;       // page number, from 1
    TRect Inhalt;        // the content the page function measured
    int InhaltBreite = 0, InhaltHoehe = 0;
    TRBauteil* Bauteil = nullptr; // not owned
    TRFenster* Fenster = nullptr; // not owned
    void* Teil = nullptr;         // the section, or the second object; not owned
    int ObjektNr = -1;            // project number of the component or window type
    int TeilNr = -1;              // number of the section or second object
    std::string Text;             // the block's edited text (Windows-1252); empty: none
    int Gedreht = 0, Umgekehrt = 0; // drawing orientation of a component block
    const char* Seitenfunktion = nullptr; // the page function's name where it gives one (page logs)
};

struct TBlockSeiteStruct
{
    int ErsterBlock = 0;
    int LetzterBlock = 0;
    bool operator==(const TBlockSeiteStruct&) const = default;
};

template <class T> class TWachsendesFeld
{
public:
    explicit TWachsendesFeld(std::size_t anfang = 11, std::size_t zuwachs = 5) : Zuwachs(zuwachs)
    {
        Elemente.resize(anfang);
    }
    // The element at i; the array grows by whole steps to reach it.
    T& operator[](std::size_t i)
    {
        while (i >= Elemente.size()) Elemente.resize(Elemente.size() + Zuwachs);
        return Elemente[i];
    }
    std::size_t Groesse() const { return Elemente.size(); }
    // Back to the first size, every element a default one.
    void Leeren(std::size_t anfang = 11)
    {
        Elemente.assign(anfang, T{});
    }

private:
    std::vector<T> Elemente;
    std::size_t Zuwachs;
};
