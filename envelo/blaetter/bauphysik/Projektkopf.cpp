// The band that heads most project sheets: the building project, its street and its postcode
// and town in one filled row. And the project description the pages show, read from its file
// once per recording pass, so that a description the launcher changed shows at the next
// layout while painting never touches the file.

#include "blaetter/TDatenWindow.h"

#include "blaetter/bauphysik/Bauphysik.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "toolbelt/QVRSprintf.h"

using namespace bauphysik;

const TBeschreibung& TDatenWindow::Blattbeschreibung()
{
    if (!BeschreibungDa && Projekt) {
        BeschreibungDesBlatts = Projekt->Beschreibung;
        BeschreibungDa = true;
    }
    return BeschreibungDesBlatts;
}

void TDatenWindow::BeschreibungLesen()
{
    static_cast<void>(Blattbeschreibung());
    if (!Projekt || Projekt->BeschreibungsPfad().empty()) return;
    // Read into a record of its own, so that a file that is not a description leaves the last one.
    TBeschreibung gelesen;
    if (gelesen.Oeffnen(Projekt->BeschreibungsPfad().string().c_str()) == DateiGelesen) {
        BeschreibungDesBlatts = gelesen;
        BeschreibungDa = true;
    }
}

void TDatenWindow::ProjektbeschreibungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ProjektbeschreibungZeichnen";
    AnzahlZeilen = 2;
    AnzahlSpalten = 3;
    SpaltenLayoutSetzen();
    SpaltenbreitenSetzen(Spaltenlayout[4], 3);
    const int oben = AktBlock.Rechteck.top;
    AktBlock.Inhalt.top = oben;
    AktBlock.Inhalt.left = AktBlock.Rechteck.left;
    TabelleZeichnen(dc, 2, 3, 0);
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom;
    const int hoehe = AktBlock.Hoehe;
    if (zeichnen != 1 || !AktBlockGezeigt()) return;

    for (int s = 0; s < 3; ++s) ZelleAn(0, s) = ZelleAn(1, s) = TRect();
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    const TBeschreibung& d = Blattbeschreibung();
    ZellentextSetzen(0, QVR_format("%s%s", " ", Feld(d.Spalte1[2]).c_str()));
    ZellentextSetzen(1, QVR_format("%s", Feld(d.Spalte1[3]).c_str()));
    ZellentextSetzen(2, PlzOrt(Feld(d.Spalte1[4]), Feld(d.Spalte1[5])));
    static constexpr int links[3] = {0, 0, 0};
    TabellenzeileSchreiben(dc, 0, 3, 2, links, 1);
    TabellenrahmenOhneLetzteZeile(dc);
    dc.SelectObject(alteSchrift);
    AktBlock.InhaltHoehe = AktBlock.Hoehe = hoehe;
}
