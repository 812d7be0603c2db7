// The confirmation sheet of the KfW CO2 building renovation programme (sheet kind 19): the
// states before and after modernisation of two variants of the open project with their
// heating systems and CO2 emissions, the title, the user's remarks, the confirmation with
// the saving, the calculation basis, the declaration and the signature fields.
//
// Everything belongs to the whole project: the emissions, credits and totals are the ones
// the KfW computation stored (TGesamtProjekt::KfWCO2Berechnen), printed as they are; only
// V_e, A_N = 0.32 V_e and Q_h are read from the two variants when a table is drawn.

#include "blaetter/BlattIds.h"
#include "blaetter/Einpassen.h"
#include "blaetter/TDatenWindow.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"
#include "toolbelt/QVRSprintf.h"

#include <cstring>
#include <string>

namespace kfwblatt {

constexpr double KfWBreite = 0.1945945945945946; // table width unit per printable width
constexpr int KfWSpalten = 8;

// Placeholders of an absent system or flat-rate item: right-aligned, each ends where the
// figure it stands for ends (a factor's trailing blanks are 12, a share's and an emission's 7).
constexpr const char* KfWLeer12 = " --            "; // a space, two hyphens, 12 spaces
constexpr const char* KfWLeer7 = " --       ";       // a space, two hyphens, 7 spaces
constexpr const char* KfWLeer0 = " --";              // of V_e, A_N and Q_h, which end at their cell's edge
constexpr const char* KfWGeloescht = "Variante gel\xF6scht";
constexpr const char* KfWPunkte = " . . . . . . . . . . . . . . . . . . . . . . . . . . . ";

// A text field of the project, read up to its end or its width.
template <size_t N> std::string KfWFeld(const char (&text)[N]) { return std::string(text, strnlen(text, N)); }

// Whether the state's first heating system was chosen in the form (a new project's is named "--").
bool KfWSystemGewaehlt(const TGesamtProjekt& p, int zustand)
{
    const std::string name = KfWFeld(p.KfWHeizsystemName[static_cast<size_t>(zustand)][0]);
    return name.find_first_not_of(" -") != std::string::npos;
}

// The sheet's font, as high as a table row (a positive height is the whole line with its
// descenders), so that every letter stands between the row's rules.
// The cells' font for rows of that height: two units lower than the row, so that its letters
// stand clear of both rules.
TFont KfWSchrift(int zeilenhoehe, int gewicht)
{
    return TFont("Arial Narrow", zeilenhoehe - 2, 0, 0, 0, gewicht, 0, 0, 0, 0, 1, 0, 0, 0);
}

// The form edition the sheet shows: 0, 1 or 2; an edition the form does not know reads as 0.
int KfWStand(const TGesamtProjekt& p)
{
    return p.KfWFormularStand >= 0 && p.KfWFormularStand <= 2 ? p.KfWFormularStand : 0;
}

// The description lines the sheet prints: the building project, its street, postcode and
// town, and the author's lines as the project manager keeps them.
enum TBeschreibungszeile {
    ZeileGebaeude = 2, ZeileStrasse = 3, ZeilePLZ = 4, ZeileOrt = 5,
    ZeileAufsteller1 = 14, ZeileAufsteller2 = 15, ZeileAufsteller3 = 16, ZeileAufstellerPLZ = 17,
    ZeileAufstellerOrt = 18, ZeileAufstellerTelefon = 19, ZeileAufstellerFax = 20
};

std::string KfWZeile(const TGesamtProjekt& p, TBeschreibungszeile z) { return KfWFeld(p.Beschreibung.Spalte1[z]); }

} // namespace kfwblatt

using namespace kfwblatt;

// --- the page list ---

namespace {

// A fixed label of the table with its symbols, as KfWZelle writes a text.
void KfWFormelzelle(TDatenWindow& w, TDC& dc, int a, int b, int zeile, int ausrichtung, int fuellen, const std::string& text)
{
    w.ZellentextSetzen(a, text);
    w.FormelzelleSchreiben(dc, a, b, zeile, 1, ausrichtung, fuellen);
}

} // namespace

void TDatenWindow::SeitenlisteKfWCO2(TDC& dc, int zeichnen)
{
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::KfWTitelZeichnen);
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::KfWVorModernisierungZeichnen);
    if (Projekt && Projekt->KfWText[0][0]) SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::KfWBemerkungVorModernisierungZeichnen);
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::KfWNachModernisierungZeichnen);
    if (Projekt && Projekt->KfWText[1][0]) SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::KfWBemerkungNachModernisierungZeichnen);
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::KfWBestaetigungZeichnen);
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::KfWBerechnungsgrundlagenZeichnen);
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::KfWErklaerungZeichnen);
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::KfWUnterschriftZeichnen);
}

// --- the two tables ---

void TDatenWindow::KfWRasterSetzen(TDC& dc, int zeilen)
{
    AnzahlSpalten = KfWSpalten;
    AnzahlZeilen = zeilen;
    const double w = (Druckbereich.right - Druckbereich.left) * KfWBreite;
    Spaltenbreite[0] = 0.0;
    for (int i = 1; i <= KfWSpalten; ++i) Spaltenbreite[static_cast<size_t>(i)] = w * 0.125;
    TabelleZeichnen(dc, zeilen, KfWSpalten, 0);
}

void TDatenWindow::KfWVorModernisierungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KfWVorModernisierungZeichnen";
    KfWRasterSetzen(dc, 16);
    if (zeichnen == 1 && AktBlockGezeigt()) KfWVorModernisierungInhaltZeichnen(dc);
}

void TDatenWindow::KfWNachModernisierungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KfWNachModernisierungZeichnen";
    KfWRasterSetzen(dc, 15);
    if (zeichnen == 1 && AktBlockGezeigt()) KfWNachModernisierungInhaltZeichnen(dc);
}

const TProjekt* TDatenWindow::KfWVariante(int zustand) const
{
    if (!Projekt) return nullptr;
    const int16_t pos = zustand == 0 ? Projekt->KfWVarianteVorher : Projekt->KfWVarianteNachher;
    if (pos < 0 || static_cast<unsigned>(pos) >= Projekt->Varianten.GetItemsInContainer()) return nullptr;
    return Projekt->Varianten[static_cast<unsigned>(pos)];
}

void TDatenWindow::KfWZelle(TDC& dc, int a, int b, int zeile, int ausrichtung, int fuellen, const std::string& text)
{
    ZellentextSetzen(a, text);
    ZelleSchreibenEinzeilig(dc, a, b, zeile, 1, ausrichtung, fuellen);
}

void TDatenWindow::KfWLinie(TDC& dc, int zeile)
{
    dc.MoveTo(SpalteX[0], ZeileY[zeile]);
    dc.LineTo(SpalteX[KfWSpalten], ZeileY[zeile]);
}

void TDatenWindow::KfWRahmen(TDC& dc, int von, int bis)
{
    dc.MoveTo(SpalteX[0], ZeileY[von]);
    dc.LineTo(SpalteX[KfWSpalten], ZeileY[von]);
    dc.LineTo(SpalteX[KfWSpalten], ZeileY[bis]);
    dc.LineTo(SpalteX[0], ZeileY[bis]);
    dc.LineTo(SpalteX[0], ZeileY[von]);
}

// Rows from the state's heading to its sum, starting at row r (3 before, 2 after modernisation).
void TDatenWindow::KfWZustandZeichnen(TDC& dc, int zustand, int r, const TFont& normal, const TFont& fett)
{
    const TGesamtProjekt& p = *Projekt;
    const size_t s = static_cast<size_t>(zustand);
    const bool vorher = zustand == 0;
    const TProjekt* v = KfWVariante(zustand);
    enum { L = 0, R = 1, C = 2 };

    dc.SelectObject(fett);
    // A position that names no variant (deleted after the comparison took it) says so.
    const std::string kopf = vorher ? " Vor der Modernisierung" : " Nach der Modernisierung";
    KfWZelle(dc, 0, 8, r, L, 1, kopf + (v ? " " : ": " + std::string(KfWGeloescht) + " "));
    dc.SelectObject(normal);
    KfWZelle(dc, 0, 8, r + 1, L, 1, " ");

    // V_e, A_N and Q_h of the variant; a position that names no variant shows no figures.
    const bool jahreswert = v && v->Jahreswertindex >= 0 && v->Jahreswertindex < 14;
    const std::string ve = v ? QVR_format("%3.2lf", v->V_e) : KfWLeer0;
    const std::string an = v ? QVR_format("%3.2lf", 0.32 * v->V_e) : KfWLeer0;
    const std::string qh = jahreswert ? QVR_format("%3.2lf", v->Q_h[v->Jahreswertindex]) : KfWLeer0;
    KfWFormelzelle(*this, dc, 0, 4, r + 2, L, 1, " V_e beheiztes Geb\xE4udevolumen ");
    KfWZelle(dc, 4, 5, r + 2, R, 0, ve);
    KfWZelle(dc, 5, 8, r + 2, L, 0, " m\xB3 ");
    KfWLinie(dc, r + 2);
    KfWFormelzelle(*this, dc, 0, 4, r + 3, L, 1, " A_N = 0,32 * V_e Geb\xE4udenutzfl\xE4" "che ");
    KfWZelle(dc, 4, 5, r + 3, R, 0, an);
    KfWZelle(dc, 5, 8, r + 3, L, 0, " m\xB2 ");
    KfWFormelzelle(*this, dc, 0, 4, r + 4, L, 1, " Q_h (nach EnEV berechneter) Jahresheizw\xE4rmebedarf ");
    KfWZelle(dc, 4, 5, r + 4, R, 0, qh);
    KfWZelle(dc, 5, 8, r + 4, L, 0, " kWh/a ");
    KfWZelle(dc, 0, 8, r + 5, L, 1, " ");
    KfWLinie(dc, r + 5);

    KfWZelle(dc, 0, 4, r + 6, L, 1, " Energietr\xE4ger/Heizungssystem ");
    KfWZelle(dc, 4, 5, r + 6, C, 1, " Faktor f ");
    KfWZelle(dc, 5, 6, r + 6, L, 1, " Deckungsanteil ");
    KfWZelle(dc, 6, 8, r + 6, L, 1, " Emission kg CO2/m\xB2 ");

    // A state whose first system was never chosen (its name still the form's "--") has no
    // emissions computed: its defaults (f 0,81, 100 %) and the stored 0,0 are no figures.
    const bool gewaehlt = v && KfWSystemGewaehlt(p, zustand);
    for (int j = 0; j < 3; ++j) {
        const int z = r + 7 + j;
        const size_t k = static_cast<size_t>(j);
        KfWZelle(dc, 0, 4, z, L, 1, " " + KfWFeld(p.KfWHeizsystemName[s][k]));
        if (gewaehlt && (j == 0 || p.KfWHeizsystem[s][k] >= 0)) {
            KfWZelle(dc, 4, 5, z, R, 0, QVR_format("%3.2lf%s", p.KfWFaktor[s][k], "            "));
            KfWZelle(dc, 5, 6, z, R, 0, QVR_format("%2.1lf%s", p.KfWDeckungsanteil[s][k], " %       "));
            KfWZelle(dc, 6, 7, z, R, 0, QVR_format("%2.1lf%s", p.KfWEmission[s][k], "       "));
        } else {
            KfWZelle(dc, 4, 5, z, R, 0, KfWLeer12);
            KfWZelle(dc, 5, 6, z, R, 0, KfWLeer7);
            KfWZelle(dc, 6, 7, z, R, 0, KfWLeer7);
        }
        KfWZelle(dc, 7, 8, z, R, 0, " ");
        if (j == 0) KfWLinie(dc, z);
    }

    // The flat-rate items. An absent one shows its placeholders where the system rows show
    // theirs, each column's "--" where that column's figure stands, in both tables.
    const int solar = r + 10, lueftung = r + 11, summe = r + 12;
    if (v && p.KfWSolaranlage[s]) {
        KfWZelle(dc, 0, 4, solar, L, 1, " Pauschal Solarkollektor ");
        KfWZelle(dc, 4, 5, solar, R, 0, KfWLeer12);
        KfWZelle(dc, 5, 6, solar, R, 0, KfWLeer7);
        KfWZelle(dc, 6, 7, solar, R, 0, QVR_format("%2.1lf%s", -3.0, "       "));
    } else {
        KfWZelle(dc, 0, 4, solar, L, 0, KfWLeer12);
        KfWZelle(dc, 4, 5, solar, R, 0, KfWLeer12);
        KfWZelle(dc, 5, 6, solar, R, 0, KfWLeer7);
        KfWZelle(dc, 6, 7, solar, R, 0, KfWLeer7);
    }
    KfWZelle(dc, 7, 8, solar, R, 0, " ");
    if (v && p.KfWGutschriftAnrechnen[s]) {
        const double x = p.KfWGutschriftWert[s];
        KfWZelle(dc, 0, 4, lueftung, L, 1,
                 KfWStand(p) < 2 ? QVR_format("%s%3.2lf%s", " Pauschal Zu- und Abluftanlage (WRG ", x, " %)")
                                      : QVR_format("%s%3.2lf%s", " Pauschal Photovoltaikanlage (", x, " kW peak)"));
        KfWZelle(dc, 4, 5, lueftung, R, 0, KfWLeer12);
        KfWZelle(dc, 5, 6, lueftung, R, 0, KfWLeer7);
        KfWZelle(dc, 6, 7, lueftung, R, 0, QVR_format("%2.1lf%s", p.KfWGutschrift[s], "       "));
    } else {
        KfWZelle(dc, 0, 4, lueftung, L, 0, KfWLeer12);
        KfWZelle(dc, 4, 5, lueftung, R, 0, KfWLeer12);
        KfWZelle(dc, 5, 6, lueftung, R, 0, KfWLeer7);
        KfWZelle(dc, 6, 7, lueftung, R, 0, KfWLeer7);
    }
    KfWZelle(dc, 7, 8, lueftung, R, 0, " ");

    KfWZelle(dc, 0, 4, summe, L, 1, " Summe ");
    KfWZelle(dc, 4, 5, summe, R, 1, " ");
    KfWZelle(dc, 5, 6, summe, R, 1, gewaehlt ? QVR_format("%2.1lf%s", 100.0, " %       ") : std::string(KfWLeer7));
    KfWZelle(dc, 6, 7, summe, R, 1, gewaehlt ? QVR_format("%2.1lf%s", p.KfWEmission[s][3], "       ") : std::string(KfWLeer7));
    KfWZelle(dc, 7, 8, summe, R, 1, " ");
    KfWLinie(dc, summe);
    KfWRahmen(dc, r, summe + 1);
}

void TDatenWindow::KfWVorModernisierungInhaltZeichnen(TDC& dc)
{
    if (!Projekt) return;
    const TGesamtProjekt& p = *Projekt;
    const TFont alteSchrift = dc.GetFont();
    const TFont normal = KfWSchrift(ZeileY[1] - ZeileY[0], 400), fett = KfWSchrift(ZeileY[1] - ZeileY[0], 700);
    dc.SelectObject(fett);
    KfWZelle(dc, 0, 8, 0, 0, 1, " Projekt:");
    KfWLinie(dc, 1);
    dc.SelectObject(normal);
    KfWZelle(dc, 0, 2, 1, 0, 1, " " + KfWZeile(p, ZeileGebaeude));
    KfWZelle(dc, 2, 4, 1, 0, 1, KfWZeile(p, ZeileStrasse));
    KfWZelle(dc, 4, 8, 1, 0, 1, KfWZeile(p, ZeilePLZ) + " " + KfWZeile(p, ZeileOrt));
    KfWRahmen(dc, 0, 2);
    KfWZelle(dc, 0, 8, 2, 0, 0, " ");
    KfWZustandZeichnen(dc, 0, 3, normal, fett);
    dc.SelectObject(alteSchrift);
}

void TDatenWindow::KfWNachModernisierungInhaltZeichnen(TDC& dc)
{
    if (!Projekt) return;
    const TFont alteSchrift = dc.GetFont();
    const TFont normal = KfWSchrift(ZeileY[1] - ZeileY[0], 400), fett = KfWSchrift(ZeileY[1] - ZeileY[0], 700);
    KfWZustandZeichnen(dc, 1, 2, normal, fett);
    dc.SelectObject(alteSchrift);
}

// --- title, remarks, confirmation, texts and signature ---

void TDatenWindow::KfWTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KfWTitelZeichnen";
    static constexpr const char* Datum[3] = {"(Datum: 02/2006)", "(Datum: 11/2004)", "(Datum: 12/2003)"};
    const char* kopf = "\n KfW-CO2-Geb\xE4udesanierungs-Programm, Ma\xDFnahme-Paket 4 ";
    const char* datum = Datum[Projekt ? KfWStand(*Projekt) : 0];
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    std::string titel;
    if (!v || OeffentlichRechtlicherNachweis(*v)) titel = QVR_format("%s%s%s", kopf, datum, "\n ");
    else titel = QVR_format("%s%s%s%s%s", kopf, datum, "\n ", ::Text(IDS_RANDBEDINGUNGEN_ABWEICHEND).c_str(), "\n");
    const size_t n = std::min(titel.size(), Titeltext.size() - 1);
    std::memcpy(Titeltext.data(), titel.data(), n);
    Titeltext[n] = '\0';
    TitelblockZeichnen(dc, Titeltext.data(), zeichnen);
}

void TDatenWindow::KfWBemerkungZeichnen(TDC& dc, int zustand, int zeichnen)
{
    Blocktext = "\n";
    if (Projekt) Blocktext += KfWFeld(Projekt->KfWText[zustand]);
    Blocktext += "\n";
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

void TDatenWindow::KfWBemerkungVorModernisierungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KfWBemerkungVorModernisierungZeichnen";
    KfWBemerkungZeichnen(dc, 0, zeichnen);
}

void TDatenWindow::KfWBemerkungNachModernisierungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KfWBemerkungNachModernisierungZeichnen";
    KfWBemerkungZeichnen(dc, 1, zeichnen);
}

void TDatenWindow::KfWBestaetigungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KfWBestaetigungZeichnen";
    KfWRasterSetzen(dc, 6);
    if (zeichnen == 1 && AktBlockGezeigt()) KfWBestaetigungInhaltZeichnen(dc);
}

void TDatenWindow::KfWBestaetigungInhaltZeichnen(TDC& dc)
{
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(KfWSchrift(ZeileY[1] - ZeileY[0], 700));
    const double einsparung = Projekt ? Projekt->KfWEmission[0][3] - Projekt->KfWEmission[1][3] : 0.0;
    KfWZelle(dc, 0, 8, 2, 0, 0, " Best\xE4tigung ");
    // The stored emissions of a state whose variant is gone are no longer the comparison's.
    const bool vorher = KfWVariante(0), nachher = KfWVariante(1);
    if (Projekt && vorher && nachher && (!KfWSystemGewaehlt(*Projekt, 0) || !KfWSystemGewaehlt(*Projekt, 1)))
        KfWZelle(dc, 0, 8, 4, 0, 0,
                 std::string(" Keine CO2-Einsparung berechnet: f\xFCr ") +
                     (!KfWSystemGewaehlt(*Projekt, 0) && !KfWSystemGewaehlt(*Projekt, 1) ? "beide Zust\xE4nde"
                      : !KfWSystemGewaehlt(*Projekt, 0)                                  ? "den Zustand vor der Modernisierung"
                                                                                         : "den Zustand nach der Modernisierung") +
                     " ist kein Energietr\xE4ger/Heizungssystem gew\xE4hlt.");
    else if (Projekt && (!vorher || !nachher))
        KfWZelle(dc, 0, 8, 4, 0, 0,
                 std::string(" Keine CO2-Einsparung berechnet: ") +
                     (!vorher && !nachher ? "die Varianten vor und nach der Modernisierung sind"
                      : !vorher           ? "die Variante vor der Modernisierung ist"
                                          : "die Variante nach der Modernisierung ist") +
                     " gel\xF6scht.");
    else
        KfWZelle(dc, 0, 8, 4, 0, 0,
                 QVR_format("%s%2.1lf%s", " Mit den Ma\xDFnahmen wird eine CO2-Einsparung von ", einsparung,
                            " kg pro m\xB2 Geb\xE4udenutzfl\xE4" "che und Jahr erreicht."));
    dc.SelectObject(alteSchrift);
}

void TDatenWindow::KfWBerechnungsgrundlagenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KfWBerechnungsgrundlagenZeichnen";
    Blocktext = "\nBerechnungsgrundlagen\n";
    Blocktext += "Die Berechnung der CO2-Emissionen erfolgt nach Anlage B des KfW-CO2-Geb\xE4udesanierungs-Programms. "
                 "Der Jahresheizw\xE4rmebedarf wird nach EnEV berechnet.\n";
    Blocktext += "Die CO2-Emissionen E f\xFCr ein System berechnen sich nach der Formel: E = Qh/AN * f * Deckungsanteil. "
                 "Die Summe der Systeme ergibt die Gesamt-CO2-Emission.\n";
    if ((Projekt ? KfWStand(*Projekt) : 0) < 2) {
        Blocktext += "Bei Einsatz eines Solarkollektors zur Warmwasserbereitung kann die CO2-Emission pauschal um 3 "
                     "kg/m\xB2" "a reduziert werden, bei einer Zu- und Abluftanlage mit 60% WRG bzw. mit 80% WRG ";
        Blocktext += "kann die CO2-Emission um 4 kg/m\xB2" "a bzw. um 5 kg/m\xB2" "a reduziert werden.\n";
    } else {
        Blocktext += "Bei Einsatz eines Solarkollektors zur Warmwasserbereitung kann die CO2-Emission pauschal um 3 "
                     "kg/m\xB2" "a reduziert werden, bei einer Photovoltaik-Anlage um 400 kg CO2/kW_peak pro Jahr, ";
        Blocktext += "jedoch nicht mehr als um 10 kg pro m\xB2 Geb\xE4udenutzfl\xE4" "che und Jahr.\n";
    }
    Blocktext = einpassen::SymboleSetzen(Blocktext);
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

void TDatenWindow::KfWErklaerungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KfWErklaerungZeichnen";
    Blocktext = "\nErkl\xE4rung\n";
    Blocktext += "Ich/wir versichere/versichern, dass die obigen Angaben vollst\xE4ndig und richtig sind und dass ich/wir ";
    Blocktext += "sie durch geeignete Unterlagen belegen kann/k\xF6nnen. Mir/uns ist bekannt, dass Angaben zur ";
    Blocktext += "Antragsberechtigung und zum Verwendungszweck subventionserhebliche Tatsachen im Sinne des ";
    Blocktext += "\xA7 264 Strafgesetzbuch in Verbindung mit \xA7 2 Subventionsgesetz darstellen und dass ein ";
    Blocktext += "Subventionsbetrug strafbar ist.\n";
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

namespace {

// The issuer's lines in the sheet's font of the grid's rows: postcode and town, telephone and
// fax on lines of their own where they do not fit one, as far as `zeilen` rows go.
std::vector<std::string> KfWAusstellerzeilen(const TDatenWindow& w, TDC& dc, size_t zeilen)
{
    if (!w.Projekt) return std::vector<std::string>(5);
    const TGesamtProjekt& p = *w.Projekt;
    const TFont vorher = dc.GetFont();
    dc.SelectObject(KfWSchrift(w.ZeileY[1] - w.ZeileY[0], 400));
    std::vector<std::string> links = einpassen::Adresszeilen(
        dc,
        {{" " + KfWZeile(p, ZeileAufsteller1)}, {" " + KfWZeile(p, ZeileAufsteller2)}, {" " + KfWZeile(p, ZeileAufsteller3)},
         {" " + KfWZeile(p, ZeileAufstellerPLZ), " " + KfWZeile(p, ZeileAufstellerOrt)},
         {" Tel. " + KfWZeile(p, ZeileAufstellerTelefon), "  Fax " + KfWZeile(p, ZeileAufstellerFax)}},
        w.SpalteX[3] - w.SpalteX[0], zeilen);
    dc.SelectObject(vorher);
    return links;
}

} // namespace

void TDatenWindow::KfWUnterschriftZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KfWUnterschriftZeichnen";
    KfWRasterSetzen(dc, 10);
    // The block grows by the rows the issuer's lines take beyond its last free one.
    const size_t n = KfWAusstellerzeilen(*this, dc, 7).size();
    if (n > 6) KfWRasterSetzen(dc, 4 + static_cast<int>(n));
    if (zeichnen == 1 && AktBlockGezeigt()) KfWUnterschriftInhaltZeichnen(dc);
}

void TDatenWindow::KfWUnterschriftInhaltZeichnen(TDC& dc)
{
    const TFont alteSchrift = dc.GetFont();
    const TFont fett = KfWSchrift(ZeileY[1] - ZeileY[0], 700), normal = KfWSchrift(ZeileY[1] - ZeileY[0], 400);
    dc.SelectObject(fett);
    KfWLinie(dc, 2);
    KfWZelle(dc, 0, 3, 2, 0, 0, " " + ::Text(IDS_AUFSTELLER_NAME));
    KfWZelle(dc, 3, 8, 2, 0, 0, " " + ::Text(IDS_AUFSTELLER_UNTERSCHRIFT));
    KfWLinie(dc, 3);
    KfWZelle(dc, 0, 8, 3, 0, 0, " ");
    dc.SelectObject(normal);
    // Postcode and town, telephone and fax share a line while it holds them.
    const std::vector<std::string> links = KfWAusstellerzeilen(*this, dc, static_cast<size_t>(std::max(5, AnzahlZeilen - 4)));
    for (int i = 0; i < static_cast<int>(links.size()); ++i) {
        KfWZelle(dc, 0, 3, 4 + i, 0, 0, links[static_cast<size_t>(i)]);
        if (i < 5) KfWZelle(dc, 3, 8, 4 + i, 0, 1, KfWPunkte);
    }
    dc.SelectObject(alteSchrift);
}
