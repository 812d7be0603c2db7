// The plant system description of the plant assessment: the wizard library's twenty
// description parts, two a page, as framed text blocks; the first page under the heading
// "Systembeschreibung".

#include "blaetter/TDatenWindow.h"

#include "blaetter/ausweise/AnlagenIds.h"

#include "balance/TProjekteinstellungenDaten.h"
#include "gdi/TDC.h"
#include "balance/TAnlageTabV.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"

#include <memory>

// Returns a list of AnzahlTeile entries in all cases, with empty strings for what is missing.
// SystembeschreibungZeichnen relies on this and reads the first two entries without a check.
std::vector<std::string> TDatenWindow::Beschreibungsteile() const
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return std::vector<std::string>(TAnlageTabV::AnzahlTeile);
    auto daten = std::make_unique<TProjekteinstellungenDaten>();
    TabVDatenLesen(*v, *daten);
    std::vector<std::string> teile = TAnlageTabV().Beschreibung(*daten);
    // Brings a shorter or longer result to the fixed length.
    teile.resize(TAnlageTabV::AnzahlTeile);
    return teile;
}

void TDatenWindow::SystembeschreibungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "SystembeschreibungZeichnen";
    const std::vector<std::string> teile = Beschreibungsteile();
    // The text is kept in a member, and its buffer is what TextblockZeichnen receives.
    Blocktext = "\n" + ::Text(IDS_AB_SYSTEMBESCHREIBUNG) + ":\n\n" + teile[0] + teile[1] + "\n";
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

void TDatenWindow::SystembeschreibungFolgeseiteZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "SystembeschreibungFolgeseiteZeichnen";
    const std::vector<std::string> teile = Beschreibungsteile();
    // Index of the first of the two parts on this page. With 2 the page shows parts 2 and 3; if
    // the index is the last one, the second test fails and the page shows a single part.
    const size_t k = static_cast<size_t>(Beschreibungsteil);
    Blocktext.clear();
    if (k < teile.size()) Blocktext += teile[k];
    if (k + 1 < teile.size()) Blocktext += teile[k + 1];
    Blocktext += "\n";
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}
