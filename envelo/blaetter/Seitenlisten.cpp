// The builders of the sheet kinds, for now with stand-in pages of a fixed height (one table
// below), so that every kind lays out and breaks its pages; each builder's real pages
// replace its rows.

#include "blaetter/TDatenWindow.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiConstants.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "records/TEinfachBauteil.h"

#include <cstring>
#include <iterator>

namespace {

struct TPlatzhalter
{
    TSeitenliste Liste;
    const char* Name; // Windows-1252
    int Hoehe;        // [page units]
};

// The stand-in pages of every builder, in the order the builder emits them.
constexpr TPlatzhalter Platzhalter[] = {
    {TSeitenliste::Nachweis, "Nachweis: Titel", 90},
    {TSeitenliste::Nachweis, "Bauvorhaben", 260},
    {TSeitenliste::Nachweis, "Aufsteller und Unterschrift", 160},
    {TSeitenliste::Projekt, "Inhalt", 420},
    {TSeitenliste::Projekt, "Berechnungsgrundlagen", 320},
    {TSeitenliste::Projekt, "Projektdaten und Anforderungen", 380},
    {TSeitenliste::Projekt, "Anforderungen", 300},
    {TSeitenliste::Projekt, "Prim\xE4renergiebedarf und Anlagenbewertung", 460},
    {TSeitenliste::Projekt, "Heizw\xE4rmebedarf", 520},
    {TSeitenliste::Projekt, "Energiebilanz", 450},
    {TSeitenliste::Projekt, "Monatsbilanzen", 520},
    {TSeitenliste::Gebaeudevolumen, "Beheiztes Geb\xE4udevolumen", 300},
    {TSeitenliste::Luftvolumen, "Beheiztes Luftvolumen", 220},
    {TSeitenliste::Flaechenberechnung, "Fl\xE4" "chenberechnung", 640},
    {TSeitenliste::BauteileFenster, "Bauteil-Datenblatt", 720},
    {TSeitenliste::BauteileFenster, "Fenster-Datenblatt", 480},
    {TSeitenliste::BauteileFenster, "Projektfenster", 160},
    {TSeitenliste::Huellflaechen, "Projektbeschreibung", 120},
    {TSeitenliste::Huellflaechen, "H\xFCllfl\xE4" "chen-Datenblatt", 600},
    {TSeitenliste::Bauteiluebersicht, "Projektbeschreibung", 120},
    {TSeitenliste::Bauteiluebersicht, "Bauteil-\xDC" "bersicht", 600},
    {TSeitenliste::Massen, "Massenermittlung", 60},
    {TSeitenliste::Massen, "Projektbeschreibung", 120},
    {TSeitenliste::Massen, "Massen nach Baustoffklassen", 640},
    {TSeitenliste::Periodisch, "Heindl-Kennwerte", 60},
    {TSeitenliste::Periodisch, "Erl\xE4uterung", 200},
    {TSeitenliste::Periodisch, "Projektbeschreibung", 120},
    {TSeitenliste::Periodisch, "Fall I", 400},
    {TSeitenliste::Periodisch, "Fall II", 400},
    {TSeitenliste::Temperaturverlauf, "Temperaturverlauf im Bauteil", 60},
    {TSeitenliste::Temperaturverlauf, "Temperaturverl\xE4ufe", 720},
    {TSeitenliste::GlaserVergleich, "Vergleich Glaser - Diagramme", 60},
    {TSeitenliste::GlaserVergleich, "Glaser-Diagramme", 720},
    {TSeitenliste::Anlagenbewertung, "Anlagenbewertung nach DIN 4701-10", 60},
    {TSeitenliste::Anlagenbewertung, "Systembeschreibung", 520},
    {TSeitenliste::Anlagenbewertung, "Anlagen\xFC" "bersicht", 720},
    {TSeitenliste::Energiebedarfsausweis, "Energiebedarfsausweis", 60},
    {TSeitenliste::Energiebedarfsausweis, "Ausweis Seite 1", 1000},
    {TSeitenliste::Energiebedarfsausweis, "Ausweis Seite 2", 1000},
    {TSeitenliste::Sommerschutz, "Sommerlicher W\xE4rmeschutz DIN 4108-2:2001-03", 60},
    {TSeitenliste::Sommerschutz, "R\xE4ume und Fenster", 620},
    {TSeitenliste::SommerschutzA1, "Sommerlicher W\xE4rmeschutz DIN 4108-2", 60},
    {TSeitenliste::SommerschutzA1, "R\xE4ume und Fenster", 620},
};
constexpr int PlatzhalterAnzahl = static_cast<int>(std::size(Platzhalter));

int Erster(TSeitenliste liste, int ab = 0)
{
    for (int i = ab; i < PlatzhalterAnzahl; ++i)
        if (Platzhalter[i].Liste == liste) return i;
    return -1;
}

} // namespace

// --- the stand-in page functions ---

void TDatenWindow::PlatzhalterZeichnen(TDC& dc, int zeichnen)
{
    const int i = Platzhalter >= 0 && Platzhalter < PlatzhalterAnzahl ? Platzhalter : 0;
    if (!zeichnen) {
        AktBlock.InhaltHoehe = AktBlock.Hoehe = ::Platzhalter[i].Hoehe;
        AktBlock.Inhalt.bottom = AktBlock.Rechteck.bottom = AktBlock.Rechteck.top + AktBlock.Hoehe;
        return;
    }
    dc.FillRect(AktBlock.Rechteck, TBrush(Blockfarbe));
    dc.SelectObject(*Stift[0]);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(AktBlock.Rechteck);
    dc.RestorePen();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Titel]);
    dc.SetTextColor(TextGroessen->Farben[TBtTextGroessen::Titel]);
    dc.TextOut(AktBlock.Rechteck.left + 10, AktBlock.Rechteck.top + 8, ::Platzhalter[i].Name);
    dc.RestoreFont();
    dc.SetTextColor(TColor(0, 0, 0));
}

void TDatenWindow::PlatzhalterBauteil(TDC& dc, TEinfachBauteil*, int zeichnen) { PlatzhalterZeichnen(dc, zeichnen); }

void TDatenWindow::PlatzhalterFenster(TDC& dc, TRFenster*, void*, int zeichnen) { PlatzhalterZeichnen(dc, zeichnen); }

void TDatenWindow::PlatzhalterVergleich(TDC& dc, TRBauteil*, TEinfachBauteil*, TRBauteil*, TEinfachBauteil*,
                                        int zeichnen)
{
    PlatzhalterZeichnen(dc, zeichnen);
}

void TDatenWindow::PlatzhalterAusgeben(TDC& dc, int zeichnen, TSeitenliste liste)
{
    for (int i = Erster(liste); i >= 0; i = Erster(liste, i + 1)) {
        Platzhalter = i;
        SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::PlatzhalterZeichnen);
    }
}

// --- builders ---

void TDatenWindow::NachweisSeitenliste(TDC& dc, TColor, int zeichnen)
{
    AktBlock.Seite = 1;
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::Nachweis);
}

void TDatenWindow::SeitenlisteProjekt(TDC& dc, int zeichnen)
{
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::Projekt);
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
}

void TDatenWindow::SeitenlisteGebaeudevolumen(TDC& dc, int zeichnen)
{
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::Gebaeudevolumen);
}

void TDatenWindow::SeitenlisteLuftvolumen(TDC& dc, int zeichnen)
{
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::Luftvolumen);
}

void TDatenWindow::SeitenlisteFlaechenberechnung(TDC& dc, int zeichnen)
{
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::Flaechenberechnung);
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
}

void TDatenWindow::SeitenlisteBauteileFenster(TDC& dc, TRect&, int zeichnen)
{
    const int bauteilseite = Erster(TSeitenliste::BauteileFenster);
    const int fensterseite = bauteilseite + 1;
    const int objektseite = bauteilseite + 2;
    const auto bauteil = [&](TRBauteil* b) {
        if (!b) return;
        const int n = b->AnzahlBereiche();
        int i = 0;
        for (TEinfachBauteil* teil : b->Bereiche) {
            Platzhalter = bauteilseite;
            BauteilseiteAusgeben(dc, b, teil, i++, n, 1, zeichnen, &TDatenWindow::PlatzhalterBauteil);
        }
    };
    const auto fenster = [&](TRFenster* f, TPFenster* platziert) {
        if (!f) return;
        Platzhalter = fensterseite;
        SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::PlatzhalterZeichnen);
        Platzhalter = objektseite;
        ObjektseiteAusgeben(dc, f, platziert, 0, zeichnen, &TDatenWindow::PlatzhalterFenster);
    };
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    Seitengruppe = 4;
    switch (ObjektModus) {
    case 0:
        if (!v) break;
        for (int k = 0; k < AnzahlBauteile; ++k) bauteil(v->RBauteilMitNummer(BauteilNr[k]));
        // The moisture proof has no window pages.
        if (Art == 4) break;
        Seitengruppe = 5;
        for (int k = 0; k < AnzahlFenster; ++k) fenster(v->RFensterMitNummer(FensterNr[k]), nullptr);
        break;
    case 1: bauteil(Bauteil); break;
    case 2:
        Seitengruppe = 5;
        fenster(Fenster, ProjektFenster);
        break;
    case 3:
        for (TRBauteil* b : BauteilListe) bauteil(b);
        break;
    case 4:
        Seitengruppe = 5;
        for (TRFenster* f : FensterListe) fenster(f, nullptr);
        break;
    default: break;
    }
}

void TDatenWindow::SeitenlisteHuellflaechen(TDC& dc, int zeichnen)
{
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::Huellflaechen);
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
}

void TDatenWindow::SeitenlisteBauteiluebersicht(TDC& dc, int zeichnen)
{
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::Bauteiluebersicht);
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
}

void TDatenWindow::SeitenlisteMassen(TDC& dc, int zeichnen)
{
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::Massen);
}

void TDatenWindow::SeitenlistePeriodisch(TDC& dc, int zeichnen)
{
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::Periodisch);
}

void TDatenWindow::SeitenlisteTemperaturverlauf(TDC& dc, int zeichnen)
{
    const int titel = Erster(TSeitenliste::Temperaturverlauf);
    Platzhalter = titel;
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::PlatzhalterZeichnen);
    Platzhalter = titel + 1;
    VergleichsseiteAusgeben(dc, Vergleich.Bauteil1, Vergleich.Teil1, Vergleich.Bauteil2, Vergleich.Teil2, 0, 1, 0,
                            zeichnen, &TDatenWindow::PlatzhalterVergleich);
}

void TDatenWindow::SeitenlisteGlaserVergleich(TDC& dc, int zeichnen)
{
    const int titel = Erster(TSeitenliste::GlaserVergleich);
    Platzhalter = titel;
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::PlatzhalterZeichnen);
    Platzhalter = titel + 1;
    VergleichsseiteAusgeben(dc, Vergleich.Bauteil1, Vergleich.Teil1, Vergleich.Bauteil2, Vergleich.Teil2, 0, 1, 0,
                            zeichnen, &TDatenWindow::PlatzhalterVergleich);
}

void TDatenWindow::SeitenlisteAnlagenbewertung(TDC& dc, int zeichnen)
{
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::Anlagenbewertung);
}

void TDatenWindow::SeitenlisteEnergiebedarfsausweis(TDC& dc, int zeichnen)
{
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::Energiebedarfsausweis);
}


void TDatenWindow::SeitenlisteSommerschutz(TDC& dc, int zeichnen)
{
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::Sommerschutz);
}

void TDatenWindow::SeitenlisteSommerschutzA1(TDC& dc, int zeichnen)
{
    PlatzhalterAusgeben(dc, zeichnen, TSeitenliste::SommerschutzA1);
}

void TDatenWindow::SeitenlisteEnergiepass(TDC&, int) {}
