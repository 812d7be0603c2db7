/*
 * Holds the texts, column widths and start page of one page group and moves them to and from a
 * binary file. The numbers of texts and width blocks are set by the derived class's constructor
 * and are not written to the file, so a record can be read only by an object of the same group.
 * Reading and writing therefore have to go through the members in the same order.
 */
#include "blaetter/TSeitengruppenDaten.h"

#include "BlattdatenDatei.h"

TSeitengruppenDaten::TSeitengruppenDaten(int seitengruppe, int texte, int breiten)
    : Freitext(static_cast<size_t>(texte)), Spalten(static_cast<size_t>(breiten)), Gruppe(seitengruppe)
{
    // Gruppe and the size of Spalten are already set when the body runs, and the reset needs both.
    BreitenZuruecksetzen();
}

// Slots not listed become 50, while a listed 0 stays 0. A block the group lacks leaves the switch
// and ends as all 50: group 7 gives its own widths for block 1, 40, 30, 30 for block 0 and all 50
// for block 2.
TSpaltenbreiten TSeitengruppenDaten::Anfangsbreiten(int seitengruppe, int block)
{
    // Widths of the second block by page group; the first block is 40, 30, 30 but for 1, 4, 5.
    switch (seitengruppe) {
    case 4:
        if (block == 0) return {15, 35, 10, 12, 8, 12, 8};
        // Each of the two layouts adds up to 100 on its own: slots 1 to 11, and slots 12 to 22
        // with their zeros. Changing one width means balancing it within the same run.
        if (block == 1) return {3, 23, 8, 9, 8, 8, 10, 8, 7, 8, 8, 3, 37, 12, 12, 12, 12, 0, 0, 12, 0, 0};
        break;
    case 5:
        if (block == 0) return {32, 13, 6, 10, 5, 13, 6, 10, 5};
        if (block == 1) return {8, 8, 15, 15, 8, 8, 12, 6, 7, 6, 7};
        break;
    case 1:
        if (block == 0) return {2, 30, 68, 0, 0};
        // The heat demand's losses column holds its head "Wärmeverluste" whole.
        if (block == 1) return {8, 35, 16, 8, 12, 13, 8, 10, 40, 20, 10, 20, 0, 0};
        break;
    case 6: if (block == 1) return {15, 15, 9, 6, 4, 6, 3, 6, 4, 4, 7, 4, 3, 4, 6, 4}; break;
    case 7: if (block == 1) return {5, 12, 18, 12, 5, 5, 6, 6, 5, 8, 5, 8, 5}; break;
    case 8: if (block == 1) return {27, 28, 15, 15, 15}; break;
    case 9: if (block == 1) return {24, 24, 16, 12, 12, 12}; break;
    case 10: if (block == 1) return {5, 30, 55, 10}; break;
    case 11: if (block == 1) return {8, 30, 10, 32, 10, 10}; break;
    case 2:
        if (block == 1) return {20, 20, 20, 20, 20};
        if (block == 2) return {10, 42, 17, 7, 14, 10};
        if (block == 3) return {20, 20, 20, 20, 20};
        break;
    case 3:
    case 12:
    case 13:
    case 14: if (block == 1) return {40, 20, 20, 20}; break;
    default: return {};
    }
    const bool ersterBlock = block == 0 && seitengruppe >= 1 && seitengruppe <= 14;
    return ersterBlock ? TSpaltenbreiten{40, 30, 30} : TSpaltenbreiten{};
}

void TSeitengruppenDaten::BreitenZuruecksetzen()
{
    for (size_t b = 0; b < Spalten.size(); ++b) Spalten[b] = Anfangsbreiten(Gruppe, static_cast<int>(b));
}

// A count above the group's own number of texts is cut to it, and the surplus stays unread in the
// file. A count of 0 succeeds without touching the file.
bool TSeitengruppenDaten::TexteLesen(FILE* datei, int anzahl)
{
    for (int i = 0; i < anzahl && i < static_cast<int>(Freitext.size()); ++i)
        if (!Freitext[static_cast<size_t>(i)].Lesen(datei)) return false;
    return true;
}

// A failure leaves the parts read so far in the object, so after false its contents are a mixture
// of new and old values.
bool TSeitengruppenDaten::Lesen(FILE* datei)
{
    if (!TexteLesen(datei, static_cast<int>(Freitext.size()))) return false;
    for (auto& b : Spalten)
        if (TSpaltenbreiten::ImageLayout().LesenDatei(b, datei) != image::Lesestatus::Gelesen) return false;
    return blattdaten::LeseI32(datei, Startseite);
}

bool TSeitengruppenDaten::Schreiben(FILE* datei) const
{
    for (const auto& t : Freitext)
        if (!t.Schreiben(datei)) return false;
    for (const auto& b : Spalten)
        if (!TSpaltenbreiten::ImageLayout().SchreibenDatei(b, datei)) return false;
    return blattdaten::SchreibeI32(datei, Startseite);
}
