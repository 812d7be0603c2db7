// The two blocks that follow the data sheet of a section: the cross-section of a layered
// section, laid out and drawn by the section's cross-section drawing, and the text block of
// a section entered with a fixed U-value.

#include "blaetter/TDatenWindow.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/BauphysikIds.h"

#include "dewpoint/text/TText.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "grafik/TBauteilGrafik.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/QVRSprintf.h"

using namespace bauphysik;

void TDatenWindow::BauteilGrafikZeichnen(TDC& dc, TBauteilGrafik* grafik, int systembaustoff, HINSTANCE modul,
                                         TRect* sichtbar, int zeichnen)
{
    AktBlock.Seitenfunktion = "BauteilGrafikZeichnen";
    if (!grafik) return;
    grafik->SetPosition(AktBlock.Rechteck.left + 10, AktBlock.Rechteck.top + Text->Zeilenhoehe);
    if (zeichnen != 1) return;
    GrafikGroessen->SetFont(TextGroessen->LogFonts[TBtTextGroessen::Beschriftung]);
    GrafikGroessen->SetBeschriftungFontColor(TextGroessen->Farben[TBtTextGroessen::Beschriftung]);
    const TRect bereich = sichtbar ? *sichtbar : TRect(0, 0, Text->Seitenbreite, Text->Seitenhoehe);
    grafik->PrepareDraw(dc, bereich, modul, AktBlock.Gedreht != 0, AktBlock.Umgekehrt != 0, Text->Drucken != 0,
                        GrafikGroessen.get(), SeitenGroessen.get(), systembaustoff != 0);
}

void TDatenWindow::UWertOhneSchichtenZeichnen(TDC& dc, TEinfachBauteil* teil, int zeichnen)
{
    AktBlock.Seitenfunktion = "UWertOhneSchichtenZeichnen";
    if (!teil) return;
    std::string text = "\n " + Programmtext(IDS_BP_OHNE_SCHICHTEN) + ":          " + Programmtext(IDS_BP_U_WERT) + " = " +
                       QVR_format("%4.3lf", teil->k_Wert) + "  W/m\xB2K \n " + Feld(teil->UWertText);
    if (text.size() > 255) text.resize(255);
    TextblockZeichnen(dc, text.c_str(), zeichnen);
}
