#pragma once
// TDatenWindow: the paged output window of every data sheet, proof and certificate. It knows
// its sheet kind (Art, 0 to 21) and the objects it shows (ObjektModus 0 to 5: the project with
// a selection, one component type, one window type, library components, library windows, two
// compared sections), owns its print-layout settings, the page engine's state and the sheet's
// popup menu, and shares the project's sheet edits (blaetter/Blattdaten.h).
//
// A sheet is produced again whenever it is needed: the builders of its kind hand every block
// to an emitter, which records it (recording pass), lets its page function measure it and
// places it on a page (measuring pass), or has it drawn when it lies on the shown page
// (drawing pass, Paint). Page coordinates are page units, the page's top-left corner the
// origin; on screen one unit is one pixel.

#include "blaetter/Blattdaten.h"
#include "blaetter/Kopfzeilentexte.h"
#include "blaetter/TBlock.h"
#include "blaetter/TBtFensterDatenblattDaten.h"
#include "blaetter/TEBDatenblattDaten.h"

#include "model/TTypNummer.h"

#include "programm/Datenblaetter.h"
#include "programm/bauphysMDIChild.h"

#include "model/TBeschreibung.h"

#include "gdi/TColor.h"
#include "gdi/GdiObjects.h"
#include "owl/Menus.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TAdressGroessen;
class TBauteilGrafik;
class TBrush;
class TBauteilGlaser;
class TBereichHA;
class TBereichLA;
class TBereichTWW;
class TBtGrafikGroessen;
class TBtKopfzeileGroessen;
class TBtSeitenGroessen;
class TBtTextGroessen;
class TEinfachBauteil;
class TBauteilEdit;
class TFassade;
class TEdit;
class TFirmenLogo;
class TLogoGroessen;
class TPBauteil;
class TPFenster;
class TProjekt;
class TFont;
class TPen;
class TRahmenGroessen;
class TRBauteil;
class TRFenster;
class TSWRaum;
class TUnterlegungsGroessen;
class TZahlenDarstellungGroessen;

// Centimetres per page unit across and down the current page format (the page-setup page
// shows the margins in centimetres).
inline double ZentimeterProEinheitX = 21.0 / 891;
inline double ZentimeterProEinheitY = 29.7 / 1260;

class TDatenWindow : public bauphysMDIChild
{
public:
    // Mode 0: the project, with the selected component and window types (numbers of at
    // most 400 each; copied whole when the count is above 0).
    TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, int art, int option,
                 int anzahlBauteile, int anzahlFenster, const int* bauteilNr, const int* fensterNr);
    // Mode 1: one component type (kind 5, with a placed component or none; or the given kind).
    TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, TRBauteil* bauteil,
                 TPBauteil* platziert);
    TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, TRBauteil* bauteil, int art);
    // Mode 2: one window type (kind 5).
    TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, TRFenster* fenster,
                 TPFenster* platziert);
    // Modes 3 and 4: the first `anzahl` records of the caller's list of library components or windows.
    TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, int art, int option, int anzahl,
                 TRBauteil** liste);
    TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, int art, int option, int anzahl,
                 TRFenster** liste);
    // Mode 5: two compared sections (the second pair may be null), kinds 12, 13, 14.
    TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, TRBauteil* bauteil1,
                 TEinfachBauteil* teil1, TRBauteil* bauteil2, TEinfachBauteil* teil2, int art);
    ~TDatenWindow() override;

    void SetupWindow() override;
    bool CanClose() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;

    // --- object and kind ---
    int Art = 0;
    int ObjektModus = 0;
    int Option = 0; // kept, no effect
    TPBauteil* ProjektBauteil = nullptr;
    TRBauteil* Bauteil = nullptr;
    TPFenster* ProjektFenster = nullptr;
    TRFenster* Fenster = nullptr;
    struct TVergleich
    {
        TRBauteil* Bauteil1 = nullptr;
        TRBauteil* Bauteil2 = nullptr;
        TEinfachBauteil* Teil1 = nullptr;
        TEinfachBauteil* Teil2 = nullptr;
    } Vergleich;
    std::vector<TRBauteil*> BauteilListe; // mode 3, not owned records
    std::vector<TRFenster*> FensterListe; // mode 4
    std::array<int, 400> BauteilNr{};
    std::array<int, 400> FensterNr{};
    int AnzahlBauteile = 0;
    int AnzahlFenster = 0;
    TMDIClient* Client = nullptr;
    // Sheets outside the project.
    int BauteilOhneProjekt = 0, FensterOhneProjekt = 0, BauteilDateiBlatt = 0, FensterDateiBlatt = 0;
    bool Projektblatt() const
    {
        return !BauteilOhneProjekt && !FensterOhneProjekt && !BauteilDateiBlatt && !FensterDateiBlatt;
    }

    // --- sheet edits ---
    int EBGeaendert = 0, FBGeaendert = 0, FixDatenGeaendert = 0, DateiFixDatenGeaendert = 0;
    // The store of the page groups' fixed data this sheet uses: the project's shared one,
    // or the sheet's own "datei.pbf" outside a project.
    TBlattspeicher* Fixdaten() const;
    std::unique_ptr<TBlattspeicher> DateiFixDaten;
    // Marks the edits as changed (the page editing calls these); the stores are written when
    // the window closes or the variant changes.
    void EBAenderung();
    void FBAenderung();
    void FixDatenAenderung();
    // Working copies of one component or window edit record (taken with Holen, stored with Setzen).
    TEBDatenblattDaten EBArbeitskopie;
    TBtFensterDatenblattDaten FensterArbeitskopie;
    // The current block's free text (its Textfeld of its page group) and the height of its
    // text rectangle into the store: component and window sheets through the working copy
    // under the block's object and section numbers, the other page groups into the project's
    // page-group store. FreitextHolen takes them back into Blocktext and the block.
    void FreitextUebernehmen();
    void FreitextHolen();
    // The key lists the component and window stores are read with.
    void SchluesselSammeln(std::vector<std::pair<int, int>>& bauteile, std::vector<int>& fenster, int& anzahlBauteile,
                           int& anzahlFenster) const;
    TBlattSchluessel Schluessel() const;

    // --- settings, read at construction and before every pass ---
    std::unique_ptr<TBtGrafikGroessen> GrafikGroessen;
    std::unique_ptr<TBtTextGroessen> TextGroessen;
    std::unique_ptr<TBtKopfzeileGroessen> KopfzeileGroessen;
    std::unique_ptr<TBtSeitenGroessen> SeitenGroessen;
    std::unique_ptr<TZahlenDarstellungGroessen> ZahlenGroessen;
    std::unique_ptr<TLogoGroessen> LogoGroessen;
    std::unique_ptr<TAdressGroessen> AdressGroessen;
    std::unique_ptr<TUnterlegungsGroessen> UnterlegungsGroessen;
    std::unique_ptr<TRahmenGroessen> RahmenGroessen;
    void EinstellungenLesen();
    int Schichtgrafik = 1;
    std::unique_ptr<TBauteilGlaser> BauteilGlaser;
    int LogoHoehe = 0; // page units the logo takes in the page head: its height + 2, 0 without logo
    std::unique_ptr<TFirmenLogo> FirmenLogo; // the logo of the settings, none when off or unreadable
    // Makes the logo of the settings anew (set-up, and after the settings changed with
    // `gemeldet`): a picture that cannot be read gives no logo and a message, a missing file
    // at set-up no logo alone.
    void LogoEinrichten(bool gemeldet = false);
    bool LogoVorhanden = false; // a logo file is named, switched on and readable

    // --- drawing resources and buffers ---
    TColor Seitenfarbe, Deckblattfarbe, Zellenfarbe, Blockfarbe;
    std::unique_ptr<TPen> Stift[2]; // black, widths 1 and 2
    TPoint Ursprung;                // origin Paint applies on screen
    std::vector<TRect> Zellen1, Zelle;                // 2000 cell rectangles each (20 columns by 100 rows)
    std::array<std::array<TRect, 20>, 5> Spaltengrenzen; // column-border handles per table kind
    std::array<TRect, 8> Randgriffe;                  // margin handles
    std::array<TRect, 10> Projektrechtecke;           // rectangles of the project pages
    std::array<int, 101> ZeileY{};
    std::array<int, 21> SpalteX{};
    std::array<double, 21> Spaltenbreite{};
    std::array<std::array<double, 20>, 5> Spaltenlayout{}; // [%] of the current page group
    std::vector<char> Titeltext;               // 10240 bytes
    std::string Blocktext;
    std::vector<std::vector<char>> Zellentext; // 20 buffers of 2048
    std::vector<std::vector<char>> Inhalt;     // 30 buffers of 256
    int InhaltAnzahl = 0;
    std::array<std::string, 6> Kopfzeilentexte;
    std::array<std::string, 6> Anforderungstitel, Anforderungseinheiten;
    TMenu Menue;
    std::unique_ptr<TPopupMenu> Kontextmenue;
    int Bearbeiten = 0;
    TBauteilEdit* EditFeld = nullptr;
    TBauteilEdit* EditControl = nullptr; // a child of the window, the window deletes it
    int SpaltenNr = -1, SpaltenBlockNr = -1, TrefferTextblock = -1;
    int Randziehen = 0;
    TRect Seitenrechteck;

    // --- drawing primitives of the pages ---
    // A page function lays out the block's table (TabelleZeichnen) first, then fills the
    // columns' texts and writes cells or rows, then draws the frames. Tables hold at most
    // MaxZeilen rows of MaxSpalten columns; a column's text at most Zellentextlaenge - 1
    // characters. Fonts, pens and brushes are as before on return.
    static constexpr int MaxZeilen = 100, MaxSpalten = 20, Zellentextlaenge = 2048;
    int AnzahlZeilen = 0, AnzahlSpalten = 0; // of the current table, set by the page function
    bool AktBlockGezeigt() const;            // the current block lies on the shown page
    TRect& ZelleAn(int zeile, int spalte);   // beyond the table: a scratch rectangle
    const char* ZellentextVon(int spalte) const;
    void ZellentextSetzen(int spalte, std::string_view text); // cut to the buffer
    // Spaltenbreite[1..anzahl] from a column layout [%] of the printable width.
    void SpaltenbreitenSetzen(const std::array<double, 20>& layout, int anzahl);
    void TextblockZeichnen(TDC& dc, const char* text, int zeichnen);  // font "Kommentar"
    void TitelblockZeichnen(TDC& dc, const char* text, int zeichnen); // font "Titel", title colour
    // rahmen 1 draws every row and column line of the grid.
    // zeilenhoehe: the table's own row height [page units], 0 for the sheets' rows.
    void TabelleZeichnen(TDC& dc, int zeilen, int spalten, int rahmen, int zeilenhoehe = 0);
    void TabellenKoordinatenSetzen(int zeilen, int spalten, int zeilenhoehe = 0);
    // Row `zeile` of the laid-out table `mehr` units higher: the rows below, the block's
    // bottom and the column handles move down with it.
    void ZeileErhoehen(int zeile, int mehr);
    void TabellenGitterZeichnen(TDC& dc, int zeilen, int spalten);
    // Columns [a, b) of rows [zeile, zeile + spanne); ausrichtung 0 left, 1 right, 2 centred;
    // fuellen 1 fills with Zellenfarbe.
    void ZelleSchreiben(TDC& dc, int a, int b, int zeile, int spanne, int ausrichtung, int fuellen);
    void ZelleSchreibenEinzeilig(TDC& dc, int a, int b, int zeile, int spanne, int ausrichtung, int fuellen);
    // The same for a fixed label with symbols, drawn by einpassen::FormelEinpassen ("U_f,BW"
    // with its index lowered, "Psi" as the Greek letter); never for a text a user typed.
    void FormelzelleSchreiben(TDC& dc, int a, int b, int zeile, int spanne, int ausrichtung, int fuellen);
    void TabellenzeileSchreiben(TDC& dc, int zeile, int spalten, int spanne, const int* ausrichtung, int fuellen);
    // The columns (bit c for column c) whose texts TabellenzeileSchreiben draws as fixed labels
    // with symbols, as FormelzelleSchreiben does; set by a table for its rows, 0 otherwise.
    unsigned Formelspalten = 0;
    void TabellenzeileAusgeben(TDC& dc, int zeile, int spalten, int spanne, const int* ausrichtung, int fuellen);
    // Below "ExponentLimit" " %3.2lf " with the sheet's separators, else "  " + the value whole
    // and grouped + " "; a value not computed (NaN, infinite) the fill text " -- ".
    void ZahlInZelle(int spalte, double wert);
    void TabellenrahmenZeichnen(TDC& dc);
    void TabellenrahmenOhneLetzteZeile(TDC& dc);
    void TabellenrahmenBisZeile(TDC& dc, int zeile);
    // Records an inline block of the component pages under the current page group.
    void BlockErfassen();
    // Adds up the variant's placed windows of a window type: their envelope area [m2], transmission
    // heat-loss coefficient H_T [W/K] and usable solar gains [kWh/a] of the procedure in
    // force. The sums are not reset.
    void FassadenFensterSummieren(const TRFenster& typ, double& flaeche, double& wert1, double& wert2) const;

    // --- page engine ---
    TWachsendesFeld<TBlock> Bloecke;
    TWachsendesFeld<TBlockSeiteStruct> Seiten;
    TBlock AktBlock, VorBlock, NaechsterBlock;
    TRect Druckbereich;
    int Druckbreite = 0, Druckhoehe = 0;
    int Seitengruppe = 0;
    int Erfassen = 0;
    int NeueSeiteErzwungen = 0;
    int Blockanzahl = 0;
    int BlockEnde = 0;
    TDC* ClientDC = nullptr;
    int ErsteSeitennummer = 1;
    int GrafikErneuert = 0; // renewals of the cross-section data, for the tests
    int Laeufe = 0;         // dispatcher runs, for the tests
    int Neuzeichnungen = 0; // repaints asked for, for the tests

    void BloeckeErfassen();
    void SeitenUmbrechen();
    void NeuZeichnen();
    void SeitenZeichnen(TDC& dc, TRect& rect, int zeichnen);
    void SeitenVorbereiten(TDC& dc, int zeichnen);
    void SeitenformatSetzen(int querformat);
    void DruckbereichSetzen();
    LRESULT EvProjektGeaendert(WPARAM art, LPARAM);
    bool PasstAufSeite();
    void NeueSeite();
    void BlockAnhaengen(int n);
    void BlockSpeichern(int n, int textmarke, int tabellenart);
    void BlockPlatzieren();
    void BlockAbmessen();
    void BlockLaden(int n);
    void VorBlockLaden(int n);

    // Page functions: the device context, their arguments, the draw flag.
    using TSeite = void (TDatenWindow::*)(TDC&, int);
    using TSeiteFuenf = void (TDatenWindow::*)(TDC&, int, int, int, int, int, int);
    using TSeiteSieben = void (TDatenWindow::*)(TDC&, int, int, int, int, int, int, int, int);
    using TTabellenseite = void (TDatenWindow::*)(TDC&, int, int, int);
    using TBauteilseite = void (TDatenWindow::*)(TDC&, TEinfachBauteil*, int);
    using TBauteilFensterseite = void (TDatenWindow::*)(TDC&, TRBauteil*, TEinfachBauteil*, int);
    using TObjektseite = void (TDatenWindow::*)(TDC&, TRFenster*, void*, int);
    using TVergleichsseite = void (TDatenWindow::*)(TDC&, TRBauteil*, TEinfachBauteil*, TRBauteil*, TEinfachBauteil*,
                                                     int);
    using TRaumseite = void (TDatenWindow::*)(TDC&, TSWRaum*, int);

    void SeiteAusgeben(TDC& dc, int art, int zeichnen, TSeite seite);
    void SeiteAusgebenMitParametern(TDC& dc, int a, int b, int c, int d, int e, int seitenIndex, int art, int zeichnen,
                                    TSeiteFuenf seite);
    void SeiteAusgebenSiebenWerte(TDC& dc, int a, int b, int c, int d, int e, int f, int g, int seitenIndex, int art,
                                  int zeichnen, TSeiteSieben seite);
    void TabellenseiteAusgeben(TDC& dc, int zeilen, int ersteZeile, int seitenIndex, int art, int zeichnen,
                               TTabellenseite seite);
    void BauteilseiteAusgeben(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* teil, int index, int anzahl, int art,
                              int zeichnen, TBauteilseite seite);
    void BauteilFensterseiteAusgeben(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* teil, int index, int anzahl,
                                     int art, int zeichnen, TBauteilFensterseite seite);
    void ObjektseiteAusgeben(TDC& dc, TRFenster* fenster, void* zweites, int art, int zeichnen, TObjektseite seite);
    void VergleichsseiteAusgeben(TDC& dc, TRBauteil* bauteil1, TEinfachBauteil* teil1, TRBauteil* bauteil2,
                                 TEinfachBauteil* teil2, int index, int anzahl, int art, int zeichnen,
                                 TVergleichsseite seite);
    void RaumseiteAusgeben(TDC& dc, TSWRaum* raum, int zeichnen, TRaumseite seite);
    void FreitextblockAusgeben(TDC& dc, int zeichnen, int objektNr, int teilNr);

    // The page elements of every block in the drawing pass: at a page's first block the
    // frame, the logo, the header and the footer (not on the cover page of kinds 0, 4, 21).
    void SeitenelementeZeichnen(TDC& dc, int zeichnen = 1);
    // The frame of the printable area by "Rahmenart", with the logo box; only for zeichnen 1.
    void SeitenrahmenZeichnen(TDC& dc, int zeichnen);
    void KopfzeileZeichnen(TDC& dc, int zeichnen);
    void FusszeileZeichnen(TDC& dc, int zeichnen);
    bool LogoboxDa() const; // the shown page has the logo in its head
    // The header/footer texts: the context of the shown page, the placeholders' values, one
    // text replaced, the six texts of the settings (keinProjekt: a sheet outside a project).
    TKopfFusszeilenKontext KopfFusszeilenKontext;
    TKopfzeileData KopfzeilenDaten() const;
    void KopfFusszeilenKontextSetzen();
    void PlatzhalterWerteBilden(std::array<std::string, 6>& werte, const TKopfFusszeilenKontext& kontext,
                                const TKopfzeileData& daten, bool keinProjekt);
    const char* PlatzhalterErsetzen(std::string& text, const TKopfFusszeilenKontext& kontext,
                                    const TKopfzeileData& daten, bool keinProjekt);
    void KopfFusszeilenTexteSetzen(bool keinProjekt);
    // The free text's stored height and its drawing.
    void FreitextLesen();
    void FreitextZeichnen(TDC& dc);

    // Status-bar texts (only while this window is the client's active child).
    void StatusSeite();
    void StatusBauteilname(const TRBauteil* bauteil);
    void StatusBauteilnummer(int index, int anzahl);
    bool IstAktiv() const;

    // Column layouts of the current block's page group; back into the store; the built-in widths.
    void SpaltenLayoutSetzen();
    void SpaltenLayoutSpeichern();
    void SpaltenbreitenStandard();

    void BauteilGrafikdatenErneuern();

    // --- Component data sheet (bauphysik/...) ---
    // The pages of one section of a component type: its data sheet with the placements and
    // the minimum-insulation rows, its cross-section, the block of a section of fixed
    // U-value, and the heat and moisture table with its results and correction notes.
    // They show what the last recalculation left in the component type; they compute
    // nothing but sums and shares.
    void BauteilDatenblattZeichnen(TDC& dc, int index, int anzahl, TRBauteil* bauteil, TPBauteil* platziert,
                                   TEinfachBauteil* teil, int zeichnen);
    // Area [m2] and H_T [W/K] of the type's placements added to the sums (nothing with a
    // placed component given).
    void ProjektbauteileSummieren(TRBauteil* bauteil, TPBauteil* platziert, double* flaeche, double* verlust);
    void ProjektbauteileAuflisten(TDC& dc, TRBauteil* bauteil, TPBauteil* platziert, int* zeile);
    void ProjektbauteilZeileZeichnen(TDC& dc, TPBauteil* platziert, int* zeile);
    // The verdict row (and the component procedure's row); returns the rows reserved.
    int MindestwaermeschutzZeilenZeichnen(TDC& dc, TRBauteil* bauteil, int* zeile, int zeichnen);
    void BauteilGrafikZeichnen(TDC& dc, TBauteilGrafik* grafik, int systembaustoff, HINSTANCE modul, TRect* sichtbar,
                               int zeichnen);
    void UWertOhneSchichtenZeichnen(TDC& dc, TEinfachBauteil* teil, int zeichnen);
    // The head of a requirement table: two filled rows of centred texts (20 slots of 20
    // characters each) and the grid of `zeilen` rows of `spalten` columns.
    using TKopftexte = char[MaxSpalten][20];
    void TabelleMitKopfZeichnen(TDC& dc, int zeilen, int spalten, const TKopftexte& zeile1, const TKopftexte& zeile2);
    void TabellenkopfzeileSchreiben(TDC& dc, int spalten, int zeile, const int* x, const int* y, const TBrush& pinsel,
                                    const TKopftexte& texte);
    void ZeileFuellen(TDC& dc, int spalten, int zeile, const TBrush& pinsel);
    void ZeilentexteZentriertSchreiben(TDC& dc, int spalten, int zeile, const TKopftexte& texte);
    void ZeilenzellenSetzen(int spalten, int zeile, const int* x, const int* y);
    TRect& KopfZelle(int zeile, int spalte); // the head cells (Zellen1); beyond them a scratch rectangle
    // The heat and moisture table of a layered section (n layers).
    void SchichtenTabelleZeichnen(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* teil, int n, int zeichnen);
    void SchichtenTabelleLayoutSetzen(int n);
    void SchichtenTabelleRasterZeichnen(TDC& dc, int n);
    void SchichtenTabelleKopfZeichnen(TDC& dc, TRBauteil* bauteil);
    void SchichtenTabelleZeilenZeichnen(TDC& dc, int n, TRBauteil* bauteil, TEinfachBauteil* teil);
    void WaermeuebergangInnenZeichnen(TDC& dc, TRBauteil* bauteil, int zeile);
    void WaermeuebergangAussenZeichnen(TDC& dc, TRBauteil* bauteil, int zeile);
    // The geometry of the layer table: head lines h0..h7, the boundary rows s0..s(n+3)
    // (half a row against the layer rows), the head cells and the column handles.
    int AnzahlKopfZeilen = 0;
    std::array<int, 8> KopfZeileY{};
    std::array<int, MaxZeilen + 4> ZwischenZeileY{};
    std::array<TRect, 21> SpaltenGriff{};
    bool Aussenzuerst() const; // the current block lists the layers from outside
    // --- end of the component data sheet ---

    // --- builders: which blocks a sheet has, in which order, on which pages ---
    void NachweisSeitenliste(TDC& dc, TColor deckblatt, int zeichnen);
    void SeitenlisteProjekt(TDC& dc, int zeichnen);
    void SeitenlisteGebaeudevolumen(TDC& dc, int zeichnen);
    void SeitenlisteLuftvolumen(TDC& dc, int zeichnen);
    void SeitenlisteFlaechenberechnung(TDC& dc, int zeichnen);
    void SeitenlisteBauteilanforderungen(TDC& dc, int zeichnen, int mitListe);
    void SeitenlisteBauteileFenster(TDC& dc, HINSTANCE instanz, TRect& rect, int zeichnen);
    void SeitenlisteBauteil(TDC& dc, TRBauteil* bauteil, TPBauteil* platziert, HINSTANCE instanz, TRect& rect,
                            int zeichnen);
    void SeitenlisteFenster(TDC& dc, TRFenster* fenster, TPFenster* platziert, int zeichnen);
    void SeitenlisteHuellflaechen(TDC& dc, int zeichnen);
    void SeitenlisteBauteiluebersicht(TDC& dc, int zeichnen);
    void SeitenlisteMassen(TDC& dc, int zeichnen);
    void SeitenlistePeriodisch(TDC& dc, int zeichnen);
    void SeitenlisteTemperaturverlauf(TDC& dc, int zeichnen);
    void SeitenlisteGlaserVergleich(TDC& dc, int zeichnen);
    void SeitenlisteAnlagenbewertung(TDC& dc, int zeichnen);
    void SeitenlisteEnergiebedarfsausweis(TDC& dc, int zeichnen);
    void SeitenlisteKfWCO2(TDC& dc, int zeichnen);
    void SeitenlisteSommerschutz(TDC& dc, int zeichnen);
    void SeitenlisteSommerschutzA1(TDC& dc, int zeichnen);
    void SeitenlisteEnergiepass(TDC& dc, int zeichnen);
    // The title buffer as one block (the font is copied); the building-project block.
    void TitelblockAusgeben(TDC& dc, TFont schrift, TColor farbe, int ausrichtung, int zeichnen);
    void BauvorhabenAusgeben(TDC& dc, int zeichnen);
    // A chapter's two contents lines: its title, then the page of the current block.
    void InhaltEintragen(const std::string& titel, int seite);
    // The current block's orientation switches from the component's drawing orientation.
    void GrafiklageLesen();
    // How an inline block finds its page: by fit, always on a new page, or where it falls.
    enum class TSeitenregel { Passt, Neu, Keine };
    // A block whose drawing needs more than a page function: recorded, measured by `seite`
    // with draw flag 0 and placed by the rule, drawn on the shown page. `merken` fills in
    // what the block remembers; a fixed-height block's `seite` sets its height itself.
    void InlineBlockAusgeben(TDC& dc, int zeichnen, TSeitenregel regel, int textmarke, int tabellenart,
                             const std::function<void(TBlock&)>& merken, const std::function<void(TDC&, int)>& seite,
                             bool erfassen = false);
    int Beschreibungsindex = 0; // the plant description text AnlagentabelleZeichnen shows
    // The plant description as the last layout worked it out: the drawing pass of each page
    // draws from it rather than building the plant record again.
    std::vector<std::string> Anlagentexte;
    // The edit record of the component section or window type being emitted.
    TEBDatenblattDaten* AktEBDaten = nullptr;
    TBtFensterDatenblattDaten* AktFensterDaten = nullptr;
    // --- commands and messages ---
    // Print, printer set-up and preview on the program's printer; enabled while its data
    // report no error.
    void CmFilePrint();
    void CmFilePrinterSetup();
    void CmFilePrintPreview();
    void CeFilePrint(TCommandEnabler& ce);
    void EvSize(UINT art, TSize& groesse);
    void SeiteBearbeitenUmschalten();
    void CeSeiteBearbeiten(TCommandEnabler& ce);
    void EvTextfeldGeaendert();
    void EvLButtonDown(UINT tasten, const TPoint& punkt);
    void EvMouseMove(UINT tasten, const TPoint& punkt);
    void EvLButtonUp(UINT tasten, const TPoint& punkt);
    void CmSpaltenbreiteStandard();
    void CeSpaltenbreiteStandard(TCommandEnabler& ce);
    void EvKeyDown(UINT taste, UINT wiederholung, UINT flags);
    void EvVScroll(UINT code, UINT position, HWND balken);
    void EvHScroll(UINT code, UINT position, HWND balken);
    void EvMouseWheel(UINT tasten, int delta, const TPoint& punkt);
    void EvRButtonDown(UINT tasten, const TPoint& punkt);
    void CmGeheZuSeite();
    void CmSeitennummerierung();
    void CeSeitennummerierung(TCommandEnabler& ce);
    void CmHuellflaechen();
    void CmBauteilaufbauten();
    void CeUebersichtSortieren(TCommandEnabler& ce);
    void CmEinstellungen();
    void EvLButtonDblClk(UINT tasten, const TPoint& punkt);
    void CmSchichtgrafik();
    void CmGlasergrafik();
    void CmTemperaturgrafik();
    void CmGrafikDrehen();
    void CmSchichtfolgeUmkehren();
    void CmBauteilBearbeiten();
    void CeSchichtgrafik(TCommandEnabler& ce);
    void CeGlasergrafik(TCommandEnabler& ce);
    void CeGrafikDrehen(TCommandEnabler& ce);
    void CeBauteilBearbeiten(TCommandEnabler& ce);

    // --- KfW CO2 confirmation sheet (ausweise/KfWCO2Blatt.cpp) ---
    void KfWTitelZeichnen(TDC& dc, int zeichnen);
    void KfWVorModernisierungZeichnen(TDC& dc, int zeichnen);
    void KfWNachModernisierungZeichnen(TDC& dc, int zeichnen);
    void KfWVorModernisierungInhaltZeichnen(TDC& dc);
    void KfWNachModernisierungInhaltZeichnen(TDC& dc);
    void KfWBemerkungVorModernisierungZeichnen(TDC& dc, int zeichnen);
    void KfWBemerkungNachModernisierungZeichnen(TDC& dc, int zeichnen);
    void KfWBestaetigungZeichnen(TDC& dc, int zeichnen);
    void KfWBestaetigungInhaltZeichnen(TDC& dc);
    void KfWBerechnungsgrundlagenZeichnen(TDC& dc, int zeichnen);
    void KfWErklaerungZeichnen(TDC& dc, int zeichnen);
    void KfWUnterschriftZeichnen(TDC& dc, int zeichnen);
    void KfWUnterschriftInhaltZeichnen(TDC& dc);
    // The variant of state 0 (before) or 1 (after modernisation), none when its stored
    // position names no variant of the list.
    const TProjekt* KfWVariante(int zustand) const;
    // --- plant assessment (ausweise/Anlagen*.cpp, Trinkwassererwaermung.cpp, Indexzellen.cpp) ---
    // Index cells: pairs of a symbol (Arial Narrow 14) and its lowered index (Arial Narrow 12)
    // written as one run from the cell's left edge (alignment 1 and 2 place the run's width
    // right or centred). The cell's rectangle is stored always, the texts drawn only on the
    // shown page, not clipped; Arial Narrow 14 normal is selected on return.
    void IndexZelleSchreiben(TDC& dc, const char* b1, const char* i1, int a, int b, int zeile, int spanne,
                             int ausrichtung, int fuellen);
    void IndexZelleSchreiben2(TDC& dc, const char* b1, const char* i1, const char* b2, const char* i2, int a, int b,
                              int zeile, int spanne, int ausrichtung, int fuellen);
    void IndexZelleSchreiben4(TDC& dc, const char* b1, const char* i1, const char* b2, const char* i2, const char* b3,
                              const char* i3, const char* b4, const char* i4, int a, int b, int zeile, int spanne,
                              int ausrichtung, int fuellen);
    void IndexZelleSchreiben7(TDC& dc, const char* b1, const char* i1, const char* b2, const char* i2, const char* b3,
                              const char* i3, const char* b4, const char* i4, const char* b5, const char* i5,
                              const char* b6, const char* i6, const char* b7, const char* i7, int a, int b, int zeile,
                              int spanne, int ausrichtung, int fuellen);
    // The pages of sheet kind 15 in their order: title, free text, system description with
    // its further pages, overview, then one sheet per hot-water, ventilation and heating area
    // (only the first area of a kind that is not divided).
    void AnlagenbewertungSeitenAusgeben(TDC& dc, int zeichnen);
    void AnlagenbewertungTitelZeichnen(TDC& dc, int zeichnen);
    void AnlagenbewertungFehlendeTabellenZeichnen(TDC& dc, int zeichnen); // why Q_h or e_P is not computed, when it is not
    void AnlagenUebersichtZeichnen(TDC& dc, int zeichnen);
    void AnlagenUebersichtTabelleZeichnen(TDC& dc);
    void TrinkwassererwaermungBlattZeichnen(TDC& dc, int zeichnen);
    void TrinkwassererwaermungTabelleZeichnen(TDC& dc);
    void LueftungBlattZeichnen(TDC& dc, int zeichnen);
    void LueftungBlattInhaltZeichnen(TDC& dc);
    void HeizungBlattZeichnen(TDC& dc, int zeichnen);
    void HeizungBlattInhaltZeichnen(TDC& dc);
    void SystembeschreibungZeichnen(TDC& dc, int zeichnen);
    void SystembeschreibungFolgeseiteZeichnen(TDC& dc, int zeichnen);
    // The twenty parts of the plant description of the current variant (empty without one).
    std::vector<std::string> Beschreibungsteile() const;
    int Beschreibungsteil = 2; // first part the next further description page prints
    // The areas whose sheets are being emitted; set by AnlagenbewertungSeitenAusgeben.
    TBereichTWW* AktBereichTWW = nullptr;
    TBereichLA* AktBereichLA = nullptr;
    TBereichHA* AktBereichHA = nullptr;

protected:
    void EvDestroy();

private:
    // The KfW sheet's grid of 8 equal columns and its cells, lines and frames.
    void KfWRasterSetzen(TDC& dc, int zeilen);
    void KfWZelle(TDC& dc, int a, int b, int zeile, int ausrichtung, int fuellen, const std::string& text);
    void KfWLinie(TDC& dc, int zeile);
    void KfWRahmen(TDC& dc, int von, int bis);
    void KfWZustandZeichnen(TDC& dc, int zustand, int ersteZeile, const TFont& normal, const TFont& fett);
    void KfWBemerkungZeichnen(TDC& dc, int zustand, int zeichnen);
    void Kopfzeilenbox(TDC& dc, int zeichnen, const TRect& box, bool kopf);
    void BlockMitText(TDC& dc, const char* text, int zeichnen, bool titel);
    void Zellenausgabe(TDC& dc, int a, int b, int zeile, int spanne, int ausrichtung, int fuellen, bool einzeilig);
    void Zeilenausgabe(TDC& dc, int zeile, int spalten, int spanne, const int* ausrichtung, int fuellen, bool unten);
    void Grundeinrichtung();
    void Initialisieren();
    bool ImProjektGezaehlt = false; // counted among the project's sheets
    bool Maximiert = false;

    DECLARE_RESPONSE_TABLE(TDatenWindow);

public:
    // --- summer heat protection sheets (bauphysik/Sommerschutzblatt.cpp, SommerschutzA1Blatt.cpp) ---
    // The draw steps of the room tables, on the draw pass for a block on the shown page;
    // nothing for a null room.
    void SommerschutzKlimaregionZellenZeichnen(TDC& dc, TSWRaum* raum);
    void SommerschutzFensterZellenZeichnen(TDC& dc, TSWRaum* raum);
    void SommerschutzSmaxZellenZeichnen(TDC& dc, TSWRaum* raum);
    void SommerschutzA1KlimaregionZellenZeichnen(TDC& dc, TSWRaum* raum);
    void SommerschutzA1FensterZellenZeichnen(TDC& dc, TSWRaum* raum);
    void SommerschutzA1SmaxZellenZeichnen(TDC& dc, TSWRaum* raum);
    // --- page editing on the sheet, navigation and the component commands
    // (Seitenbearbeitung.cpp, Seitennavigation.cpp, Blattbauteilbefehle.cpp) ---
    // Scroll offsets of the shown page: client point + offsets = page point.
    TPoint Verschiebung() const;
    // The blocks of the shown page under a client point: the first text block, else the
    // first table block; the text block found is loaded as the current block.
    void BlockTreffer(TPoint client);
    int TrefferTabelle = -1;
    int EditBlockNr = -1;
    void TextfeldOeffnenAnPunkt(TPoint client);
    void TextfeldOeffnen();
    void TextfeldUebernehmen(int block);
    void TextfeldSchliessen();
    // The edit over block `EditBlockNr` at its height for `zeilen` lines; the block follows.
    void TextfeldPlatzieren(int zeilen);
    // The current block's text and content height into its store (free-text blocks only).
    void FreitextSchreiben();
    // Margin handles, column borders and free-text frames dragged in page-edit mode.
    void DruckbereichMarkenZeichnen(TDC& dc, bool linien);
    void DruckbereichZiehen(TPoint client, TPoint versatz);
    void FreitextrahmenZeichnen(TDC& dc, bool zeichnen);
    void FreitextrahmenGreifen(TPoint client, TPoint versatz);
    void SpaltenlinieZiehen(TPoint client, TPoint versatz);
    void SpaltenbreiteUebernehmen();
    int DruckbereichGriff = -1;
    int RahmenGriff = -1, RahmenVeraendert = 0;
    TPoint Mauspunkt, RahmenMauspunkt;
    TRect Fokusrechteck, Spaltenlinie;
    bool Ziehen = false;   // the left button went down in page-edit mode
    int Mauscursor = 0;    // the cursor last set over the sheet (IDC_ or resource id, 0 the arrow)
    // The drag feedback, drawn over the page by Paint (client coordinates; empty: none).
    TRect Ziehrechteck;
    // Navigation: the view at the bottom of the last page.
    int AmEnde = 0;
    int ClientZeilen() const;
    int Seitenschritt() const;
    void NachObenRollen(int clientHoehe, int zeilen);
    void NachUntenRollen(int clientHoehe, int zeilen);
    void RollenAufPosition(int clientHoehe, int position);
    void ErsteSeiteZeigen();
    void LetzteSeiteZeigen();
    void GeheZuSeite();
    void SeitennummerierungBearbeiten(int& startNummer);
    void BauteilEditorOeffnen(TRBauteil* bauteil, int platzierung);
    void FensterEditorOeffnen(TRFenster* fenster);
    // The page settings after a graphic switch, into the project's or the sheet files' settings.
    void SeitenGroessenSpeichern(bool insProjekt);
    // --- end of page editing ---
    // --- Window data sheet, proof title page and verdict texts (bauphysik/Fensterblatt.cpp,
    //     Nachweistitel.cpp, Anforderungstexte.cpp) ---
    // The project description the pages show. BeschreibungLesen reads it from its file once per
    // recording pass; a file that cannot be read keeps the last record, at first the open
    // project's own. Painting never reads the file.
    const TBeschreibung& Blattbeschreibung();
    void BeschreibungLesen();
    TBeschreibung BeschreibungDesBlatts;
    bool BeschreibungDa = false;
    // Requirement texts of older editions that no page list emits.
    void RollladenUWertZeichnen(TDC& dc, int zeichnen);
    void TransmissionsverlustErgebnisZeichnen(TDC& dc, int zeichnen);
    void ZusatzanforderungenEinleitungZeichnen(TDC& dc, int zeichnen);
    void NiedrigenergiehausZeichnen(TDC& dc, int zeichnen);
    void PassivhausZeichnen(TDC& dc, int zeichnen);
    void HeizkoerperProjektZeichnen(TDC& dc, int zeichnen);
    void FugendurchlaessigkeitProjektZeichnen(TDC& dc, int zeichnen);
    void NachweisErgebnisZeichnen(TDC& dc, int zeichnen);
    void MassnahmeZeichnen(TDC& dc, int zeichnen);
    // The title buffer replaced by a text (cut to its size).
    void TiteltextSetzen(const std::string& text);
    // --- end of the window data sheet and title page ---
    // --- Project sheet (bauphysik/Projektblatt.cpp, Heizwaermebedarf.cpp, Monatsbilanz.cpp) ---
    // The variant the project sheet shows, none outside a project.
    const TProjekt* Projektvariante() const;
    double Exponentgrenze() const; // "ExponentLimit" of the number settings
    // Spaltenbreite[1..] from the window's column layout `layout` from entry `ab` on (entries count from 1), the
    // initial widths [%] when the page group gives none.
    void ProjektblattSpalten(int layout, int ab, std::initializer_list<double> standard);
    void ZellenLeeren(int zeilen, int spalten); // the cell rectangles of rows and columns 0..n
    void ProjektGrafikZeichnen(TDC& dc, int zeichnen);
    // Is there a readable picture of the program folder for the primary-energy page?
    bool ProjektGrafikVorhanden() const;
    // The text above the primary energy and plant description pages, then their 20 rows of
    // four columns laid out below it.
    void AnlagentextblockZeichnen(TDC& dc, const std::string& text);
    std::vector<std::string> Anlagenbeschreibungstexte() const; // the 20 texts of the plant
    void KreisdiagrammBeschriftungZeichnen(TDC& dc, int breite, int hoehe, const double* anteile, int anzahl,
                                           int zeichnen);
    void BilanzBalkenZeichnen(TDC& dc, int breite, int hoehe, double* werte, int anzahl, int zeichnen);
    void BalkenachsenZeichnen(TDC& dc, TPoint& ursprung, int breite, int hoehe, int dx, int dy);
    void BalkenachsenTextZeichnen(TDC& dc, const TPoint& null, int dx, int dy, int hoehe);
    void BalkenZeichnen(TDC& dc, const TRect* balken, int nummer, int dx, int dy);
    void BalkenwertZeichnen(TDC& dc, const TRect& balken, int breite, double wert);
    // `text` at (x, y) and `index` right behind it, raised by a fifth of its height.
    void TextMitIndexZeichnen(TDC& dc, int x, int y, TFont textFont, TFont indexFont, const char* text,
                              const char* index);
    int MonatsbilanzGrafikHoehe(TDC& dc) const; // the chart's block down to its last legend line
    // --- end of the project sheet ---
    // --- long tables (bauphysik/Uebersichtsblaetter.cpp, Anforderungstabellen.cpp,
    // Aufmassblaetter.cpp, Massenblatt.cpp) ---
    // Per table row the placement it shows (kind 10 a window), {-5, -5} for head, sum and
    // empty rows; as many rows as a table can hold. The row cursor and the double click open
    // the row's element by it.
    std::vector<TTypNummer> Zeilenobjekt = std::vector<TTypNummer>(MaxZeilen, TTypNummer(-5, -5));
    void ZeilenobjekteLeeren();
    void BauteiluebersichtKopfZeichnen(TDC& dc, int& zeile, int spalten);
    void GlasvorbauZeileZeichnen(TDC& dc, const TFassade& fassade, int& zeile);
    void HuellflaechenSummeZeichnen(TDC& dc, int& zeile, const int* ausrichtung);
    // Rows of a placement on the area take-off (kind 10 a placed window).
    int FlaechenberechnungZeilen(TTypNummer schluessel) const;
    void VariablenzeileBilden(TPBauteil* bauteil, char* text);
    void FormelzeileBilden(TPBauteil* bauteil, char* text);
    // Table rows of the entries [erster, ende) of the take-off lists.
    int GebaeudevolumenZeilenzahl(int erster, int ende) const;
    int LuftvolumenZeilenzahl(int erster, int ende) const;
    int TextzeilenInSpalte(TDC& dc, int zeile, int spalte, const char* text);
    void AnforderungOpakeZeilenZeichnen(TDC& dc, int ersteZeile, int zeilen, int spalten);
    void AnforderungVorhangfassadeZeilenZeichnen(TDC& dc, int ersteZeile, int zeilen, int spalten);
    void AnforderungFensterZeilenZeichnen(TDC& dc, int ersteZeile, int zeilen, int spalten);
    void BauteilverfahrenListeZeichnen(TDC& dc, int zeichnen);
    void BauteilverfahrenTabelleZeichnen(TDC& dc, int zeilen, int ersteZeile, int zeichnen);
    void BauteilverfahrenZeilenZeichnen(TDC& dc, int ersteZeile, int zeilen, int spalten);
    void SeitenlisteBauteilverfahren(TDC& dc, int zeichnen);
    void MassenermittlungTabelleZeichnen(TDC& dc, int ersteZeile, int zeilen, int spalten);
    // --- end of the long tables ---
    // --- Renovation chapters of the project sheet (bauphysik/Renovierungskapitel.cpp) ---
    // The window's change filter: which measures of the annex the placed component types,
    // window types and curtain walls are marked with; AnzahlAenderungsanforderungen refills
    // it from the current variant on every call, and the chapter's pages read it after that.
    mutable bool AenderungsFilter[27] = {};
    // Blocktext as a framed text block, the text colour black afterwards; a chapter heading
    // of the text number basis (+ the variant's edition offset) as a title block. The
    // additional-requirements chapter (bauphysik/Zusatzanforderungen.cpp) uses them too.
    void RenovierungsblockZeichnen(TDC& dc, int zeichnen);
    void RenovierungsKapitelZeichnen(TDC& dc, unsigned basis, int zeichnen, bool mitVersatz = true);
    // --- periodic, moisture, temperature-profile and Glaser comparison pages (bauphysik/...) ---
    // One case block of the periodic sheet (fall 1 or 2); it computes the sections' periodic
    // values for the period of 24 h each time it lays out.
    void HeindlTabelleZeichnen(TDC& dc, int fall, int zeichnen);
    // The condensate and evaporation amounts of a section as a small table (no sheet emits it).
    void TauwasserTabelleZeichnen(TDC& dc, TEinfachBauteil* teil, int zeichnen);
    // The frames of one page block of the temperature profile; rect's bottom is moved down.
    void TemperaturBauteilpaarZeichnen(TDC& dc, TRect& rect, TRBauteil* bauteil1, TEinfachBauteil* teil1,
                                       TRBauteil* bauteil2, TEinfachBauteil* teil2);
    // One curve (fall 0 winter, 1 summer light, 2 summer dark surface) with the section's
    // layers and both axes in the diagram box.
    void TemperaturkurveZeichnen(TDC& dc, int fall, int anzahl, TRBauteil* bauteil, TEinfachBauteil* teil,
                                 const TRect& box, const TPen& schwarz, const TPen& kurve);
    // Thickness axis for a total thickness [mm]: interval count and width [mm]; no intervals
    // for a thickness that is not positive.
    static void TemperaturSkalierung(double dicke, int& anzahl, double& breite);
    void GlaserBauteilpaarZeichnen(TDC& dc, TRect& rect, TRBauteil* bauteil1, TEinfachBauteil* teil1,
                                   TRBauteil* bauteil2, TEinfachBauteil* teil2);
    void GlaserBauteilblockZeichnen(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* teil, const TRect& rect);
    // The vapour-pressure diagram of the section's thaw period in the rectangle.
    void GlaserDruckdiagrammZeichnen(TDC& dc, const TEinfachBauteil& teil, TRect rect, const TPen& achse);
    // s_d axis for a total s_d [m]: interval count and step [m]; no intervals for a length
    // that is not positive.
    static void GlaserSkalierung(double laenge, int& anzahl, double& schritt);
    // The anzahl + 1 s_d ticks below the rectangle from x = links, kept in positionen.
    void GlaserXEinteilung(TDC& dc, int anzahl, double schritt, double massstab, TRect rect, const int& links,
                           std::vector<int>& positionen);
    // The current block's left and right edges by the printable area, before it is measured.
    void BlockBreiteSetzen();
    // --- end of the periodic, moisture, temperature-profile and Glaser comparison pages ---

    // --- Calculation-basis chapter of the project sheet (bauphysik/Berechnungsgrundlagen.cpp) ---
    // Blocktext with a line break appended as a framed text block, the text colour black
    // afterwards; no page list emits it.
    void TextblockAbschliessen(TDC& dc, int zeichnen);
    // --- end of the calculation-basis chapter ---
    // --- Energy and heat demand certificate (ausweise/Energiebedarfsausweis.cpp, AusweisHinweise.cpp) ---
    void AusweisSeite1InhaltZeichnen(TDC& dc);
    void AusweisSeite2InhaltZeichnen(TDC& dc);
    void WaermebedarfsausweisSeite1InhaltZeichnen(TDC& dc);
    void AusweisEinzelnachweiseInhaltZeichnen(TDC& dc);
    // The rows from "Einzelnachweise, Ausnahmen und Befreiungen" to the author's last line,
    // the first of them at row `ersteZeile`: page 2's closing part and the proofs page.
    void AusweisNachweiseZeichnen(TDC& dc, int ersteZeile, const TFont& normal, const TFont& fett);
    // The form pages' grid: 20 equal columns over `zeilen` rows.
    void AusweisRasterSetzen(TDC& dc, int zeilen);
    // --- end of the certificate ---

    // The title blocks and the component and window pages' own blocks (bauphysik/).
    void NachweisTitelSetzen();
    void FeuchteschutzTitelSetzen();
    void NachweisUntertitelSetzen();
    void BauteilkatalogTitelSetzen();
    void AufstellerSetzen();
    void UnterschriftSetzen();
    void SeitenumfangSetzen();
    void TitelzeileSchreiben(TDC& dc, const TFont& schrift, TColor farbe, int ausrichtung, int zeichnen);
    int AnzahlAenderungsanforderungen() const;
    void BauvorhabenZeichnen(TDC& dc, int zeichnen);
    void InhaltsverzeichnisZeichnen(TDC& dc, int zeichnen);
    void KapitelBerechnungsgrundlagen(TDC& dc, int zeichnen);
    void NormenlisteZeichnen(TDC& dc, int zeichnen);
    void EnEVDefinitionenZeichnen(TDC& dc, int zeichnen);
    void WaermespeicherfaehigkeitZeichnen(TDC& dc, int zeichnen);
    void KapitelProjektdaten(TDC& dc, int zeichnen);
    void ProjektdatenZeichnen(TDC& dc, int zeichnen);
    void AnforderungenZeichnen(TDC& dc, int zeichnen);
    void KapitelPrimaerenergie(TDC& dc, int zeichnen);
    void HeizenergiebedarfTextZeichnen(TDC& dc, int zeichnen);
    void ProjektGrafikSeite(TDC& dc, int zeichnen);
    void PrimaerenergieZeichnen(TDC& dc, int zeichnen);
    void AnlagentabelleZeichnen(TDC& dc, int zeichnen);
    void KapitelHeizwaermebedarf(TDC& dc, int zeichnen);
    void HeizwaermebedarfZeichnen(TDC& dc, int zeichnen);
    void EnergiebilanzGrafikZeichnen(TDC& dc, int breite, int hoehe, int art, const double* werte, int anzahl, int zeichnen);
    void KapitelAenderungAussenbauteile(TDC& dc, int zeichnen);
    void ErneuerungAussenwaendeZeichnen(TDC& dc, int zeichnen);
    void ErneuerungFensterZeichnen(TDC& dc, int zeichnen);
    void ErneuerungAussentuerenZeichnen(TDC& dc, int zeichnen);
    void ErneuerungDaecherZeichnen(TDC& dc, int zeichnen);
    void ErneuerungGegenUnbeheiztZeichnen(TDC& dc, int zeichnen);
    void ErneuerungVorhangfassadenZeichnen(TDC& dc, int zeichnen);
    void KapitelErweiterung(TDC& dc, int zeichnen);
    void ErweiterungZeichnen(TDC& dc, int zeichnen);
    void KapitelNachruestung(TDC& dc, int zeichnen);
    void NachruestungZeichnen(TDC& dc, int zeichnen);
    void KapitelAufrechterhaltung(TDC& dc, int zeichnen);
    void AufrechterhaltungZeichnen(TDC& dc, int zeichnen);
    void KapitelZusatzanforderungen(TDC& dc, int zeichnen);
    void SommerschutzErgebnisZeichnen(TDC& dc, int zeichnen);
    void BeheizungsartZeichnen(TDC& dc, int zeichnen);
    void AnforderungHeizungsanlageZeichnen(TDC& dc, int zeichnen);
    void AnforderungVerteilungZeichnen(TDC& dc, int zeichnen);
    void AnforderungLueftungZeichnen(TDC& dc, int zeichnen);
    void MindestwaermeschutzZeichnen(TDC& dc, int zeichnen);
    void KapitelMonatsbilanzen(TDC& dc, int zeichnen);
    void MonatsbilanzTabelleZeichnen(TDC& dc, int zeichnen);
    void MonatsbilanzGrafikZeichnen(TDC& dc, int zeichnen);
    void ProjektbeschreibungZeichnen(TDC& dc, int zeichnen);
    void HuellflaechenDatenblattZeichnen(TDC& dc, int a, int b, int c, int d, int e, int zeichnen);
    void BauteiluebersichtHuellflaechenZeichnen(TDC& dc, int a, int b, int c, int d, int e, int zeichnen);
    void BauteiluebersichtAufbautenZeichnen(TDC& dc, int a, int b, int c, int d, int e, int zeichnen);
    void GebaeudevolumenZeichnen(TDC& dc, int a, int b, int c, int d, int e, int zeichnen);
    void LuftvolumenZeichnen(TDC& dc, int a, int b, int c, int d, int e, int zeichnen);
    void FlaechenberechnungZeichnen(TDC& dc, int a, int b, int c, int d, int e, int f, int g, int zeichnen);
    void BauteillisteZeichnen(TDC& dc, int zeichnen);
    void AnforderungOpakeBauteileZeichnen(TDC& dc, int zeilen, int ersteZeile, int zeichnen);
    void AnforderungVorhangfassadeZeichnen(TDC& dc, int zeilen, int ersteZeile, int zeichnen);
    void AnforderungFensterZeichnen(TDC& dc, int zeilen, int ersteZeile, int zeichnen);
    void MassenermittlungTitelZeichnen(TDC& dc, int zeichnen);
    void MassenermittlungZeichnen(TDC& dc, int zeilen, int ersteZeile, int zeichnen);
    void HeindlTitelZeichnen(TDC& dc, int zeichnen);
    void HeindlErlaeuterungZeichnen(TDC& dc, int zeichnen);
    void HeindlFallIZeichnen(TDC& dc, int zeichnen);
    void HeindlFallIIZeichnen(TDC& dc, int zeichnen);
    void TemperaturverlaufTitelZeichnen(TDC& dc, int zeichnen);
    void TemperaturverlaufZeichnen(TDC& dc, TRBauteil* bauteil1, TEinfachBauteil* teil1, TRBauteil* bauteil2, TEinfachBauteil* teil2, int zeichnen);
    void GlaserVergleichTitelZeichnen(TDC& dc, int zeichnen);
    void GlaserDiagrammZeichnen(TDC& dc, TRBauteil* bauteil1, TEinfachBauteil* teil1, TRBauteil* bauteil2, TEinfachBauteil* teil2, int zeichnen);
    void EnergiebedarfsausweisTitelZeichnen(TDC& dc, int zeichnen);
    void AusweisSeite1Zeichnen(TDC& dc, int zeichnen);
    void AusweisHinweisBedarfswerteZeichnen(TDC& dc, int zeichnen);
    void AusweisHinweisSpeicherheizungZeichnen(TDC& dc, int zeichnen);
    void AusweisHinweisMonolithZeichnen(TDC& dc, int zeichnen);
    void AusweisHinweisAnlagenZeichnen(TDC& dc, int zeichnen);
    void AusweisHinweisFreiwilligZeichnen(TDC& dc, int zeichnen);
    void AusweisHinweisAufstellungZeichnen(TDC& dc, int zeichnen);
    void AusweisHinweisAnlassZeichnen(TDC& dc, int zeichnen);
    void AusweisSeite2Zeichnen(TDC& dc, int zeichnen);
    void AusweisKfWBestaetigungZeichnen(TDC& dc, int zeichnen);
    void WaermebedarfsausweisTitelZeichnen(TDC& dc, int zeichnen);
    void WaermebedarfsausweisSeite1Zeichnen(TDC& dc, int zeichnen);
    void WaermebedarfsausweisHinweisZeichnen(TDC& dc, int zeichnen);
    void AusweisEinzelnachweiseZeichnen(TDC& dc, int zeichnen);
    void SommerschutzTitelZeichnen(TDC& dc, int zeichnen);
    // The line of a summer sheet whose edition has no room: why the sheet shows none.
    void SommerschutzOhneRaumZeichnen(TDC& dc, int zeichnen);
    void SommerschutzKlimaregionZeichnen(TDC& dc, TSWRaum* raum, int zeichnen);
    void SommerschutzRaumtextZeichnen(TDC& dc, TSWRaum* raum, int zeichnen);
    void SommerschutzFensterZeichnen(TDC& dc, TSWRaum* raum, int zeichnen);
    void SommerschutzSmaxZeichnen(TDC& dc, TSWRaum* raum, int zeichnen);
    void SommerschutzA1TitelZeichnen(TDC& dc, int zeichnen);
    void SommerschutzA1KlimaregionZeichnen(TDC& dc, TSWRaum* raum, int zeichnen);
    void SommerschutzA1RaumtextZeichnen(TDC& dc, TSWRaum* raum, int zeichnen);
    void SommerschutzA1FensterZeichnen(TDC& dc, TSWRaum* raum, int zeichnen);
    void SommerschutzA1SmaxZeichnen(TDC& dc, TSWRaum* raum, int zeichnen);
    void OberflaechentauwasserZeichnen(TDC& dc, TRBauteil* bauteil, TEinfachBauteil* teil, int zeichnen);
    void TauwasserbewertungZeichnen(TDC& dc, TEinfachBauteil* teil, int zeichnen);
    void RollladenkastenZeichnen(TDC& dc, TEinfachBauteil* teil, int zeichnen);
    void FensterHuellflaecheZeichnen(TDC& dc, TRFenster* fenster, TPFenster* platziert, int zeichnen);
    void FensteraufbauZeichnen(TDC& dc, TRFenster* fenster, TPFenster* platziert, int zeichnen);
    void FugendurchlaessigkeitZeichnen(TDC& dc, TRFenster* fenster, void* zweites, int zeichnen);
    void ProjektfensterZeichnen(TDC& dc, TRFenster* fenster, TPFenster* platziert, int zeichnen);
    void HeizkoerperVorFensterZeichnen(TDC& dc, TRFenster* fenster, void* zweites, int zeichnen);
};

// The sort of the component overview: 1 by envelope areas, 0 by constructions.
inline int UebersichtNachHuellflaechen = 1;
// Set while no sheet is in page-edit mode.
inline int DatenblattBearbeitungFrei = 1;
inline int TextfeldZeilen = 0;
