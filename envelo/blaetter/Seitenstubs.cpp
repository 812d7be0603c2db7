// Stand-ins of the page functions that other parts of the program draw: each block takes a
// fixed height (the tables one line per row) and shows its name in a frame, so that every
// sheet kind lays out, breaks and prints its pages. A stand-in names its block
// (TBlock::Seitenfunktion) for the page logs. The title setters fill the title buffer.

#include "blaetter/TDatenWindow.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiConstants.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int Tabellenzeile = 19; // [page units]

void Setzen(std::vector<char>& puffer, const char* text)
{
    const size_t n = std::min(std::strlen(text), puffer.size() - 1);
    std::memcpy(puffer.data(), text, n);
    puffer[n] = 0;
}

} // namespace

// --- title buffer ---

void TDatenWindow::NachweisTitelSetzen() { Setzen(Titeltext, "Nachweis des energiesparenden W\xE4rmeschutzes"); }
void TDatenWindow::FeuchteschutzTitelSetzen() { Setzen(Titeltext, "Nachweis des Feuchteschutzes"); }
void TDatenWindow::NachweisUntertitelSetzen() { Setzen(Titeltext, "Berechnungsnachweis"); }
void TDatenWindow::BauteilkatalogTitelSetzen() { Setzen(Titeltext, "Bauteilkatalog"); }
void TDatenWindow::AufstellerSetzen() { Setzen(Titeltext, "Aufsteller"); }
void TDatenWindow::UnterschriftSetzen() { Setzen(Titeltext, "Datum, Unterschrift"); }
void TDatenWindow::SeitenumfangSetzen() { Setzen(Titeltext, "Seitenumfang"); }

void TDatenWindow::TitelzeileSchreiben(TDC& dc, const TFont& schrift, TColor farbe, int ausrichtung, int zeichnen)
{
    AktBlock.Seitenfunktion = "TitelzeileSchreiben";
    dc.SelectObject(schrift);
    const TSize groesse = dc.GetTextExtent("Xg", 2);
    if (!zeichnen) {
        AktBlock.Hoehe = AktBlock.InhaltHoehe = groesse.cy + 10;
    } else {
        TRect r = AktBlock.Rechteck;
        dc.SetTextColor(farbe);
        const UINT format = ausrichtung == 1 ? DT_RIGHT : ausrichtung == 2 ? DT_CENTER : DT_LEFT;
        dc.DrawText(Titeltext.data(), -1, r, format | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
        dc.SetTextColor(TColor(0, 0, 0));
    }
    dc.RestoreFont();
}

// The building project takes a line for each filled line of the description's first column.
void TDatenWindow::BauvorhabenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "BauvorhabenZeichnen";
    int zeilen = 0;
    if (Projekt)
        for (const auto& z : Projekt->Beschreibung.Spalte1)
            if (z[0]) ++zeilen;
    PlatzhalterZeichnen(dc, zeichnen, "Bauvorhaben", 60 + 24 * zeilen);
}

int TDatenWindow::AnzahlAenderungsanforderungen() const
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return 0;
    int n = 0;
    for (const TRBauteil* b : v->RBauteile)
        if (b->UMax >= 0) ++n;
    return n;
}

// --- graphics and tables ---

void TDatenWindow::ProjektGrafikSeite(TDC& dc, int, int, int, const double*, int, int zeichnen)
{
    AktBlock.Seitenfunktion = "ProjektGrafikSeite";
    if (zeichnen) PlatzhalterZeichnen(dc, zeichnen, "Projektgrafik", AktBlock.Hoehe);
}

void TDatenWindow::EnergiebilanzGrafikZeichnen(TDC& dc, int, int, int, const double*, int, int zeichnen)
{
    AktBlock.Seitenfunktion = "EnergiebilanzGrafikZeichnen";
    if (zeichnen) PlatzhalterZeichnen(dc, zeichnen, "Energiebilanz", AktBlock.Hoehe);
}

void TDatenWindow::HuellflaechenDatenblattZeichnen(TDC& dc, int, int, int, int, int zeilen, int zeichnen)
{
    AktBlock.Seitenfunktion = "HuellflaechenDatenblattZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "H\xFCllfl\xE4" "chen-Datenblatt", 40 + Tabellenzeile * zeilen);
}

void TDatenWindow::BauteiluebersichtHuellflaechenZeichnen(TDC& dc, int, int, int, int, int zeilen, int zeichnen)
{
    AktBlock.Seitenfunktion = "BauteiluebersichtHuellflaechenZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Bauteil-\xDC" "bersicht nach H\xFCllfl\xE4" "chen", 40 + Tabellenzeile * zeilen);
}

void TDatenWindow::BauteiluebersichtAufbautenZeichnen(TDC& dc, int, int, int, int, int zeilen, int zeichnen)
{
    AktBlock.Seitenfunktion = "BauteiluebersichtAufbautenZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Bauteil-\xDC" "bersicht nach Aufbauten", 40 + Tabellenzeile * zeilen);
}

void TDatenWindow::GebaeudevolumenZeichnen(TDC& dc, int erster, int ende, int, int, int, int zeichnen)
{
    AktBlock.Seitenfunktion = "GebaeudevolumenZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Beheiztes Geb\xE4udevolumen", 80 + Tabellenzeile * std::max(0, ende - erster));
}

void TDatenWindow::LuftvolumenZeichnen(TDC& dc, int erster, int ende, int, int, int, int zeichnen)
{
    AktBlock.Seitenfunktion = "LuftvolumenZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Beheiztes Luftvolumen", 80 + Tabellenzeile * std::max(0, ende - erster));
}

void TDatenWindow::FlaechenberechnungZeichnen(TDC& dc, int, int, int, int, int, int, int zeilen, int zeichnen)
{
    AktBlock.Seitenfunktion = "FlaechenberechnungZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Fl\xE4" "chenberechnung", 40 + Tabellenzeile * zeilen);
}

void TDatenWindow::AnforderungOpakeBauteileZeichnen(TDC& dc, int zeilen, int, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungOpakeBauteileZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Anforderungen opake Bauteile", 60 + Tabellenzeile * zeilen);
}

void TDatenWindow::AnforderungVorhangfassadeZeichnen(TDC& dc, int zeilen, int, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungVorhangfassadeZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Anforderungen Vorhangfassaden", 60 + Tabellenzeile * zeilen);
}

void TDatenWindow::AnforderungFensterZeichnen(TDC& dc, int zeilen, int, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungFensterZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Anforderungen Fenster", 60 + Tabellenzeile * zeilen);
}

void TDatenWindow::MassenermittlungZeichnen(TDC& dc, int zeilen, int, int zeichnen)
{
    AktBlock.Seitenfunktion = "MassenermittlungZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Massen nach Baustoffklassen", 60 + Tabellenzeile * zeilen);
}

// --- fixed heights ---

void TDatenWindow::InhaltsverzeichnisZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "InhaltsverzeichnisZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Inhalt", 420);
}

void TDatenWindow::KapitelBerechnungsgrundlagen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelBerechnungsgrundlagen";
    PlatzhalterZeichnen(dc, zeichnen, "Berechnungsgrundlagen", 40);
}

void TDatenWindow::NormenlisteZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "NormenlisteZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Normen", 260);
}

void TDatenWindow::EnEVDefinitionenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "EnEVDefinitionenZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Definitionen", 300);
}

void TDatenWindow::WaermespeicherfaehigkeitZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "WaermespeicherfaehigkeitZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "W\xE4rmespeicherf\xE4higkeit", 160);
}

void TDatenWindow::KapitelProjektdaten(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelProjektdaten";
    PlatzhalterZeichnen(dc, zeichnen, "Projektdaten und Anforderungen", 40);
}

void TDatenWindow::ProjektdatenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ProjektdatenZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Projektdaten", 380);
}

void TDatenWindow::AnforderungenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungenZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Anforderungen", 300);
}

void TDatenWindow::KapitelPrimaerenergie(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelPrimaerenergie";
    PlatzhalterZeichnen(dc, zeichnen, "Prim\xE4renergiebedarf und Anlagenbewertung", 40);
}

void TDatenWindow::HeizenergiebedarfTextZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "HeizenergiebedarfTextZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Heizenergiebedarf", 120);
}

void TDatenWindow::PrimaerenergieZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "PrimaerenergieZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Prim\xE4renergiebedarf", 340);
}

void TDatenWindow::AnlagentabelleZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnlagentabelleZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Anlagentabelle", 700);
}

void TDatenWindow::KapitelHeizwaermebedarf(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelHeizwaermebedarf";
    PlatzhalterZeichnen(dc, zeichnen, "Heizw\xE4rmebedarf", 40);
}

void TDatenWindow::HeizwaermebedarfZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "HeizwaermebedarfZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Jahres-Heizw\xE4rmebedarf", 520);
}

void TDatenWindow::KapitelAenderungAussenbauteile(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelAenderungAussenbauteile";
    PlatzhalterZeichnen(dc, zeichnen, "\xC4nderung von Au\xDF" "enbauteilen", 40);
}

void TDatenWindow::ErneuerungAussenwaendeZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErneuerungAussenwaendeZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Au\xDF" "enw\xE4nde", 160);
}

void TDatenWindow::ErneuerungFensterZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErneuerungFensterZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Fenster", 160);
}

void TDatenWindow::ErneuerungAussentuerenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErneuerungAussentuerenZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Au\xDF" "ent\xFCren", 120);
}

void TDatenWindow::ErneuerungDaecherZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErneuerungDaecherZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "D\xE4" "cher", 160);
}

void TDatenWindow::ErneuerungGegenUnbeheiztZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErneuerungGegenUnbeheiztZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Bauteile gegen Unbeheizt", 160);
}

void TDatenWindow::ErneuerungVorhangfassadenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErneuerungVorhangfassadenZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Vorhangfassaden", 120);
}

void TDatenWindow::KapitelErweiterung(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelErweiterung";
    PlatzhalterZeichnen(dc, zeichnen, "Geb\xE4ude-Erweiterung", 40);
}

void TDatenWindow::ErweiterungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ErweiterungZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Erweiterung", 300);
}

void TDatenWindow::KapitelNachruestung(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelNachruestung";
    PlatzhalterZeichnen(dc, zeichnen, "Nachr\xFCstungsverpflichtungen", 40);
}

void TDatenWindow::NachruestungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "NachruestungZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Nachr\xFCstung", 200);
}

void TDatenWindow::KapitelAufrechterhaltung(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelAufrechterhaltung";
    PlatzhalterZeichnen(dc, zeichnen, "Aufrechterhaltung der energetischen Qualit\xE4t", 40);
}

void TDatenWindow::AufrechterhaltungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AufrechterhaltungZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Aufrechterhaltung", 160);
}

void TDatenWindow::KapitelZusatzanforderungen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelZusatzanforderungen";
    PlatzhalterZeichnen(dc, zeichnen, "Zusatzanforderungen", 40);
}

void TDatenWindow::SommerschutzErgebnisZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzErgebnisZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Sommerlicher W\xE4rmeschutz", 160);
}

void TDatenWindow::BeheizungsartZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "BeheizungsartZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Beheizungsart", 120);
}

void TDatenWindow::AnforderungHeizungsanlageZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungHeizungsanlageZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Heizungsanlage", 120);
}

void TDatenWindow::AnforderungVerteilungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungVerteilungZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Verteilung", 120);
}

void TDatenWindow::AnforderungLueftungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungLueftungZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "L\xFC" "ftung", 120);
}

void TDatenWindow::MindestwaermeschutzZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "MindestwaermeschutzZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Mindestw\xE4rmeschutz", 200);
}

void TDatenWindow::KapitelMonatsbilanzen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelMonatsbilanzen";
    PlatzhalterZeichnen(dc, zeichnen, "Monatsbilanzen", 40);
}

void TDatenWindow::MonatsbilanzTabelleZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "MonatsbilanzTabelleZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Monatsbilanz", 520);
}

void TDatenWindow::MonatsbilanzGrafikZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "MonatsbilanzGrafikZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Monatsbilanz-Grafik", 420);
}

void TDatenWindow::ProjektbeschreibungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ProjektbeschreibungZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Projektbeschreibung", 120);
}

void TDatenWindow::BauteillisteZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "BauteillisteZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Bauteilliste", 240);
}

void TDatenWindow::MassenermittlungTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "MassenermittlungTitelZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Massenermittlung", 60);
}

void TDatenWindow::EnergiebedarfsausweisTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "EnergiebedarfsausweisTitelZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Energiebedarfsausweis", 60);
}

void TDatenWindow::AusweisSeite1Zeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisSeite1Zeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Ausweis Seite 1", 1000);
}

void TDatenWindow::AusweisHinweisBedarfswerteZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisBedarfswerteZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis Bedarfswerte", 80);
}

void TDatenWindow::AusweisHinweisSpeicherheizungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisSpeicherheizungZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis Speicherheizung", 80);
}

void TDatenWindow::AusweisHinweisMonolithZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisMonolithZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis monolithische Au\xDF" "enwand", 80);
}

void TDatenWindow::AusweisHinweisAnlagenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisAnlagenZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis Anlagendaten", 80);
}

void TDatenWindow::AusweisHinweisFreiwilligZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisFreiwilligZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis freiwilliger Ausweis", 80);
}

void TDatenWindow::AusweisHinweisAufstellungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisAufstellungZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis Aufstellung", 80);
}

void TDatenWindow::AusweisHinweisAnlassZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisHinweisAnlassZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Anlass", 120);
}

void TDatenWindow::AusweisSeite2Zeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisSeite2Zeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Ausweis Seite 2", 1000);
}

void TDatenWindow::AusweisZusatzseiteZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisZusatzseiteZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Ausweis Zusatzseite", 1000);
}

void TDatenWindow::WaermebedarfsausweisTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "WaermebedarfsausweisTitelZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "W\xE4rmebedarfsausweis", 60);
}

void TDatenWindow::WaermebedarfsausweisSeite1Zeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "WaermebedarfsausweisSeite1Zeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "W\xE4rmebedarfsausweis Seite 1", 1000);
}

void TDatenWindow::WaermebedarfsausweisHinweisZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "WaermebedarfsausweisHinweisZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Hinweis", 120);
}

void TDatenWindow::AusweisEinzelnachweiseZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AusweisEinzelnachweiseZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Einzelnachweise", 600);
}

void TDatenWindow::SommerschutzTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzTitelZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Sommerlicher W\xE4rmeschutz DIN 4108-2:2001-03", 60);
}

void TDatenWindow::SommerschutzKlimaregionZeichnen(TDC& dc, TSWRaum*, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzKlimaregionZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Klimaregion", 120);
}

void TDatenWindow::SommerschutzRaumtextZeichnen(TDC& dc, TSWRaum*, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzRaumtextZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Raumtext", 120);
}

void TDatenWindow::SommerschutzFensterZeichnen(TDC& dc, TSWRaum*, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzFensterZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Fenster des Raums", 300);
}

void TDatenWindow::SommerschutzSmaxZeichnen(TDC& dc, TSWRaum*, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzSmaxZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "S und S_max", 260);
}

void TDatenWindow::SommerschutzA1TitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzA1TitelZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Sommerlicher W\xE4rmeschutz DIN 4108-2", 60);
}

void TDatenWindow::SommerschutzA1KlimaregionZeichnen(TDC& dc, TSWRaum*, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzA1KlimaregionZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Klimaregion", 120);
}

void TDatenWindow::SommerschutzA1RaumtextZeichnen(TDC& dc, TSWRaum*, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzA1RaumtextZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Raumtext", 120);
}

void TDatenWindow::SommerschutzA1FensterZeichnen(TDC& dc, TSWRaum*, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzA1FensterZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Fenster des Raums", 300);
}

void TDatenWindow::SommerschutzA1SmaxZeichnen(TDC& dc, TSWRaum*, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzA1SmaxZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "S und S_max", 260);
}

void TDatenWindow::RollladenkastenZeichnen(TDC& dc, TEinfachBauteil*, int zeichnen)
{
    AktBlock.Seitenfunktion = "RollladenkastenZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Rollladenkasten", 200);
}

void TDatenWindow::FensterHuellflaecheZeichnen(TDC& dc, TRFenster*, TPFenster*, int zeichnen)
{
    AktBlock.Seitenfunktion = "FensterHuellflaecheZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Fenster: H\xFCllfl\xE4" "che", 200);
}

void TDatenWindow::FensteraufbauZeichnen(TDC& dc, TRFenster*, TPFenster*, int zeichnen)
{
    AktBlock.Seitenfunktion = "FensteraufbauZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Fensteraufbau", 420);
}

void TDatenWindow::FugendurchlaessigkeitZeichnen(TDC& dc, TRFenster*, void*, int zeichnen)
{
    AktBlock.Seitenfunktion = "FugendurchlaessigkeitZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Fugendurchl\xE4ssigkeit", 160);
}

void TDatenWindow::ProjektfensterZeichnen(TDC& dc, TRFenster*, TPFenster*, int zeichnen)
{
    AktBlock.Seitenfunktion = "ProjektfensterZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Projektfenster", 180);
}

void TDatenWindow::HeizkoerperVorFensterZeichnen(TDC& dc, TRFenster*, void*, int zeichnen)
{
    AktBlock.Seitenfunktion = "HeizkoerperVorFensterZeichnen";
    PlatzhalterZeichnen(dc, zeichnen, "Heizk\xF6rper vor Fenster", 160);
}
