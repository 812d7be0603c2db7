/*
 * Builds, sets up and closes a data-sheet window and ties it to its edit stores. Each constructor
 * notes what is shown and then runs Initialisieren, which decides whether the sheet belongs to the
 * project and so uses the shared stores or one of its own. SetupWindow then records the blocks and
 * breaks them into pages. Changes only set marks; the destructor hands these to the shared stores
 * or writes the sheet's own. The status methods write to fields shared with other windows, so they
 * act only while this sheet is the active one.
 */
#include "blaetter/TDatenWindow.h"

#include "blaetter/BlattIds.h"
#include "blaetter/BlattdatenIds.h"
#include "blaetter/TFirmenLogo.h"
#include "blaetter/TBauteilEdit.h"

#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "project/TProjektWindow.h"

#include "dewpoint/glaser/TBauteilGlaser.h"
#include "dewpoint/text/TText.h"

#include "einstellungen/TAdressGroessen.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtKopfzeileGroessen.h"
#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TLogoGroessen.h"
#include "einstellungen/TRahmenGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"
#include "einstellungen/TZahlenDarstellungGroessen.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/Controls.h"
#include "owl/Scroller.h"
#include "owl/SystemMetrics.h"
#include "owl/TModule.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/QVRSprintf.h"
#include "win/FileHelpers.h"
#include "win/Profile.h"

#include <QMdiSubWindow>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr UINT IDC_BLATT_EDIT = 1; // the in-place edit control, made in code
// The small pair is the default size when the project window uses its small type, the large pair
// otherwise.
constexpr int KleinBreite = 780, KleinHoehe = 480, GrossBreite = 1050, GrossHoehe = 600; // [pixels]

} // namespace

// Commands that name the same enabler are switched together: CeFilePrint decides for printing,
// printer setup and preview, CeGrafikDrehen for turning and for reversing the layers.
DEFINE_RESPONSE_TABLE1(TDatenWindow, bauphysMDIChild)
    EV_COMMAND(CM_DRUCKEN, CmFilePrint),
    EV_COMMAND(CM_BLATT_DRUCKEN, CmFilePrint),
    EV_COMMAND(CM_DRUCKERINSTALLATION, CmFilePrinterSetup),
    EV_COMMAND(CM_DRUCKVORSCHAU, CmFilePrintPreview),
    EV_COMMAND_ENABLE(CM_DRUCKEN, CeFilePrint),
    EV_COMMAND_ENABLE(CM_DRUCKERINSTALLATION, CeFilePrint),
    EV_COMMAND_ENABLE(CM_DRUCKVORSCHAU, CeFilePrint),
    EV_WM_SIZE,
    EV_WM_DESTROY,
    EV_COMMAND(CM_SEITE_BEARBEITEN, SeiteBearbeitenUmschalten),
    EV_COMMAND_ENABLE(CM_SEITE_BEARBEITEN, CeSeiteBearbeiten),
    EV_CHILD_NOTIFY(IDC_BLATT_EDIT, EN_UPDATE, EvTextfeldGeaendert),
    EV_WM_LBUTTONDOWN,
    EV_WM_MOUSEMOVE,
    EV_WM_LBUTTONUP,
    EV_COMMAND(CM_SPALTEN_STANDARD, CmSpaltenbreiteStandard),
    EV_COMMAND_ENABLE(CM_SPALTEN_STANDARD, CeSpaltenbreiteStandard),
    EV_WM_KEYDOWN,
    EV_WM_VSCROLL,
    EV_WM_HSCROLL,
    EV_WM_MOUSEWHEEL,
    EV_WM_RBUTTONDOWN,
    EV_COMMAND(CM_GEHE_ZU_SEITE, CmGeheZuSeite),
    EV_COMMAND(CM_SEITENNUMMERIERUNG, CmSeitennummerierung),
    EV_COMMAND_ENABLE(CM_SEITENNUMMERIERUNG, CeSeitennummerierung),
    EV_COMMAND(CM_UEBERSICHT_HUELLFLAECHEN, CmHuellflaechen),
    EV_COMMAND(CM_UEBERSICHT_AUFBAUTEN, CmBauteilaufbauten),
    EV_COMMAND_ENABLE(CM_UEBERSICHT_HUELLFLAECHEN, CeUebersichtSortieren),
    EV_COMMAND_ENABLE(CM_UEBERSICHT_AUFBAUTEN, CeUebersichtSortieren),
    EV_COMMAND(CM_BLATT_EINSTELLUNGEN, CmEinstellungen),
    EV_WM_LBUTTONDBLCLK,
    EV_COMMAND(CM_BLATT_BAUTEILGRAFIK, CmSchichtgrafik),
    EV_COMMAND(CM_BLATT_GLASERGRAFIK, CmGlasergrafik),
    EV_COMMAND(CM_BLATT_TEMPERATURGRAFIK, CmTemperaturgrafik),
    EV_COMMAND(CM_UM_90_DREHEN, CmGrafikDrehen),
    EV_COMMAND(CM_SCHICHTFOLGE_UMKEHREN, CmSchichtfolgeUmkehren),
    EV_COMMAND(CM_BLATT_BAUTEIL_BEARBEITEN, CmBauteilBearbeiten),
    EV_COMMAND_ENABLE(CM_BLATT_BAUTEILGRAFIK, CeSchichtgrafik),
    EV_COMMAND_ENABLE(CM_BLATT_GLASERGRAFIK, CeGlasergrafik),
    EV_COMMAND_ENABLE(CM_BLATT_TEMPERATURGRAFIK, CeGlasergrafik),
    EV_COMMAND_ENABLE(CM_UM_90_DREHEN, CeGrafikDrehen),
    EV_COMMAND_ENABLE(CM_SCHICHTFOLGE_UMKEHREN, CeGrafikDrehen),
    EV_COMMAND_ENABLE(CM_BLATT_BAUTEIL_BEARBEITEN, CeBauteilBearbeiten),
    EV_MESSAGE(WM_PROJEKT_NEU_BERECHNET, EvProjektGeaendert),
END_RESPONSE_TABLE;

// --- construction ---

void TDatenWindow::Grundeinrichtung()
{
    // The cast is unchecked, so the parent must really be the MDI client. IstAktiv later asks it
    // for the active window.
    Client = &static_cast<TMDIClient&>(*GetParentO());
    Attr.Style |= WS_VSCROLL | WS_HSCROLL;
    Seitenfarbe = Deckblattfarbe = Zellenfarbe = Blockfarbe = TColor(0, 0, 0);
    ClientDC = nullptr;
}

TDatenWindow::TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, int art, int option,
                           int anzahlBauteile, int anzahlFenster, const int* bauteilNr, const int* fensterNr)
    : bauphysMDIChild(parent, titel, zustand)
{
    Grundeinrichtung();
    Art = art;
    Option = option;
    ObjektModus = 0;
    // Counts are held to 0 to 400, so 450 becomes 400 and a negative count 0.
    AnzahlBauteile = std::clamp(anzahlBauteile, 0, 400);
    AnzahlFenster = std::clamp(anzahlFenster, 0, 400);
    // Copies 400 numbers whatever the count says, so the caller's array must have that many
    // entries.
    if (AnzahlBauteile > 0 && bauteilNr) std::copy(bauteilNr, bauteilNr + 400, BauteilNr.begin());
    if (AnzahlFenster > 0 && fensterNr) std::copy(fensterNr, fensterNr + 400, FensterNr.begin());
    // Comes last in each constructor, because it reads the mode and the objects set above.
    Initialisieren();
}

TDatenWindow::TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, TRBauteil* bauteil,
                           TPBauteil* platziert)
    : bauphysMDIChild(parent, titel, zustand)
{
    Grundeinrichtung();
    Art = 5;
    ObjektModus = 1;
    Bauteil = bauteil;
    ProjektBauteil = platziert;
    Initialisieren();
}

TDatenWindow::TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, TRBauteil* bauteil,
                           int art)
    : bauphysMDIChild(parent, titel, zustand)
{
    Grundeinrichtung();
    Art = art;
    ObjektModus = 1;
    Bauteil = bauteil;
    Initialisieren();
}

TDatenWindow::TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, TRFenster* fenster,
                           TPFenster* platziert)
    : bauphysMDIChild(parent, titel, zustand)
{
    Grundeinrichtung();
    Art = 5;
    ObjektModus = 2;
    Fenster = fenster;
    ProjektFenster = platziert;
    Initialisieren();
}

TDatenWindow::TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, int art, int option,
                           int anzahl, TRBauteil** liste)
    : bauphysMDIChild(parent, titel, zustand)
{
    Grundeinrichtung();
    Art = art;
    Option = option;
    ObjektModus = 3;
    // The pointers are copied, so the caller's array may go afterwards, but the components it
    // points to must outlive the sheet. A null list or a count of 0 leaves the list empty.
    if (liste && anzahl > 0) BauteilListe.assign(liste, liste + anzahl);
    AnzahlBauteile = static_cast<int>(BauteilListe.size());
    Initialisieren();
}

TDatenWindow::TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, int art, int option,
                           int anzahl, TRFenster** liste)
    : bauphysMDIChild(parent, titel, zustand)
{
    Grundeinrichtung();
    Art = art;
    Option = option;
    ObjektModus = 4;
    if (liste && anzahl > 0) FensterListe.assign(liste, liste + anzahl);
    AnzahlBauteile = static_cast<int>(FensterListe.size());
    Initialisieren();
}

TDatenWindow::TDatenWindow(TMDIClient& parent, const char* titel, TProgrammZustand& zustand, TRBauteil* bauteil1,
                           TEinfachBauteil* teil1, TRBauteil* bauteil2, TEinfachBauteil* teil2, int art)
    : bauphysMDIChild(parent, titel, zustand)
{
    Grundeinrichtung();
    Art = art;
    ObjektModus = 5;
    // Two components, each with one of its sections. Initialisieren looks only at the first
    // component to decide whether the comparison lies outside the project.
    Vergleich = {bauteil1, bauteil2, teil1, teil2};
    Initialisieren();
}

// The order of the steps matters. The marks for sheets outside the project come before the choice
// of stores, the settings objects exist before they are read, and the separators, the logo and the
// Glaser drawer use those settings.
void TDatenWindow::Initialisieren()
{
    // 1. Marks and drag state.
    EBGeaendert = FBGeaendert = FixDatenGeaendert = DateiFixDatenGeaendert = 0;
    BauteilGrafikGeaendert = 0;
    TextfeldZeilen = 0;
    SpaltenNr = SpaltenBlockNr = -1;
    // 2. Pens.
    Stift[0] = std::make_unique<TPen>(TColor(0, 0, 0), 1);
    Stift[1] = std::make_unique<TPen>(TColor(0, 0, 0), 2);
    // 3. Window size: maximised on narrow screens; the size kept in the INI file, else the default.
    const bool klein = TProjektWindow::KleineSchrift();
    const int bildschirm = GetSystemMetrics(SM_CXSCREEN);
    // With normal type a screen 1024 wide opens the sheet maximised, with small type it does not.
    // A width of 0, meaning the system gave none, never does.
    Maximiert = bildschirm > 0 && bildschirm < (klein ? 1000 : 1100);
    const char* ini = Zustand.IniDateiPfad.c_str();
    int breite = static_cast<int>(GetPrivateProfileInt("Einstellungen", "DatenWindowX", 0, ini));
    int hoehe = static_cast<int>(GetPrivateProfileInt("Einstellungen", "DatenWindowY", 0, ini));
    // A size no screen has counts as none stored.
    if (breite <= 0 || hoehe <= 0 || breite > 16384 || hoehe > 16384) {
        // One bad value replaces both, so a stored width is not paired with a default height.
        breite = klein ? KleinBreite : GrossBreite;
        hoehe = klein ? KleinHoehe : GrossHoehe;
    }
    Attr.W = breite;
    Attr.H = hoehe;
    if (Maximiert) Attr.Style |= WS_MAXIMIZE;
    // 4. Sheets outside the project.
    EditFeld = nullptr;
    // The number -1 marks an object that belongs to no project. Sheets made from a list, modes 3
    // and 4, count as outside whatever the numbers of their objects.
    if (ObjektModus == 2 && Fenster && Fenster->Nummer == -1) FensterOhneProjekt = 1;
    if (ObjektModus == 3) BauteilDateiBlatt = 1;
    if (ObjektModus == 4) FensterDateiBlatt = 1;
    if (ObjektModus == 1 && Bauteil && Bauteil->Nummer == -1) BauteilOhneProjekt = 1;
    if (ObjektModus == 5 && Vergleich.Bauteil1 && Vergleich.Bauteil1->Nummer == -1)
        BauteilOhneProjekt = BauteilDateiBlatt = 1;
    // A sheet of the project needs the project; without one it is kept as one outside it.
    if (Projektblatt() && !Projekt) BauteilOhneProjekt = 1;
    // 5. The sheet edits: the project's shared stores, or this sheet's own.
    if (Projektblatt()) {
        // Projekt is dereferenced here, which relies on the mark set just above turning
        // Projektblatt false when there is no project.
        ProjektBlattdaten().Anmelden(*Projekt, Schluessel());
        // Remembers the registration, so that the destructor signs off exactly once, and only if
        // this point was reached.
        ImProjektGezaehlt = true;
    } else {
        DateiFixDaten = BlattspeicherMachen(TSpeicherArt::Datei, Zustand.DatenPfad + "datei.pbf");
        DateiFixDaten->Lesen({});
    }
    // 6. The scroller; Paint applies the window's own origin.
    auto* scroller = new TScroller(this, 0, 0, 0, 0);
    scroller->AutoOrg = false;
    SetScroller(scroller);
    // 7. The popup menu.
    Menue = TMenu(*GetModule(), IDM_AUSGABE_BEARBEITEN);
    Kontextmenue = std::make_unique<TPopupMenu>(Menue.GetSubMenu(0));
    // 8. The settings.
    GrafikGroessen = std::make_unique<TBtGrafikGroessen>();
    TextGroessen = std::make_unique<TBtTextGroessen>();
    KopfzeileGroessen = std::make_unique<TBtKopfzeileGroessen>();
    SeitenGroessen = std::make_unique<TBtSeitenGroessen>();
    ZahlenGroessen = std::make_unique<TZahlenDarstellungGroessen>();
    LogoGroessen = std::make_unique<TLogoGroessen>();
    AdressGroessen = std::make_unique<TAdressGroessen>();
    UnterlegungsGroessen = std::make_unique<TUnterlegungsGroessen>();
    RahmenGroessen = std::make_unique<TRahmenGroessen>();
    // Needs all the settings objects above; what follows reads their values.
    EinstellungenLesen();
    // 9. The Glaser drawer, the background, the number separators.
    BauteilGlaser = std::make_unique<TBauteilGlaser>(GrafikGroessen.get(), TextGroessen.get(), UnterlegungsGroessen.get());
    SetBkgndColor(TColor(255, 255, 255));
    // Only the first character of each separator text is used.
    SetSPRINTFCharacters(ZahlenGroessen->sThousand[0], ZahlenGroessen->sDecimal[0]);
    // 10. The logo and its room in the page head (the page head draws it).
    LogoEinrichten();
    // 11. The in-place edit.
    EditControl = new TBauteilEdit(this, IDC_BLATT_EDIT);
    // 12. The requirement tables' titles and units.
    Anforderungstitel = {"Typ", "Name", "Ma\xDFnahme", "U-Wert", "max U-Wert", "Anf.erf\xFCllt"};
    // The special characters are Windows-1252 bytes, like the other texts of the sheets. The units
    // stand in the same order as the titles.
    Anforderungseinheiten = {"-", "-", "-", "[W/m\xB2K]", "[W/m\xB2K]", "-"};
    // 13. The page layout and the buffers.
    Text->SichtbareSeite = 0;
    Text->ScrollBereichY = 0;
    Ursprung = TPoint(0, 0);
    Titeltext.assign(10240, 0);
    Zellentext.assign(20, std::vector<char>(2048, 0));
    Inhalt.assign(30, std::vector<char>(256, 0));
    InhaltAnzahl = 0;
    Zellen1.assign(2000, TRect());
    Zelle.assign(2000, TRect());
    NeueSeiteErzwungen = 0;
    // 14. The cross-section data.
    if (ObjektModus != 2 && ObjektModus != 4) BauteilGrafikdatenErneuern();
}

// Starts by dropping the old logo, so each early return leaves the page head without one and with
// height 0. With gemeldet false a missing file is passed over silently; with true the test is
// skipped, the file goes to the loader, and a failure there brings the message.
void TDatenWindow::LogoEinrichten(bool gemeldet)
{
    FirmenLogo.reset();
    LogoHoehe = 0;
    LogoVorhanden = false;
    if (LogoGroessen->LogoInclude != 1 || !LogoGroessen->LogoFilename[0]) return;
    if (!gemeldet && !FileExists(AlsPfad(LogoGroessen->LogoFilename))) return;
    auto logo = std::make_unique<TFirmenLogo>(LogoGroessen->LogoFilename, Zustand.IniDateiPfad);
    LogoVorhanden = logo->IsOK();
    if (!LogoVorhanden) {
        Meldung(0, IDS_LOGO_NICHT_LESBAR, IDS_BLATTDATEN_TITEL, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Two units more than the logo itself, so a logo 60 high takes 62.
    LogoHoehe = logo->Hoehe() + 2;
    FirmenLogo = std::move(logo);
}

// Fills the existing settings objects in place, so the pointers the Glaser drawer was given still
// refer to the current values.
void TDatenWindow::EinstellungenLesen()
{
    const bool projekt = Projektblatt();
    // A sheet outside the project passes null even if a project is open, so it is not given that
    // project to read from.
    TGesamtProjekt* p = projekt ? Projekt : nullptr;
    const char* ordner = Zustand.DatenPfad.c_str();
    for (TIniEinstellungenGroessen* e : std::initializer_list<TIniEinstellungenGroessen*>{
             GrafikGroessen.get(), TextGroessen.get(), SeitenGroessen.get(), KopfzeileGroessen.get(),
             LogoGroessen.get(), AdressGroessen.get(), UnterlegungsGroessen.get(), RahmenGroessen.get(),
             ZahlenGroessen.get()})
        if (e) e->ReadValues(false, p != nullptr, p, ordner);
}

void TDatenWindow::SetupWindow()
{
    bauphysMDIChild::SetupWindow();
    // Colours from the shading settings.
    Deckblattfarbe = UnterlegungsGroessen->Farben[0];
    Zellenfarbe = UnterlegungsGroessen->Farben[2];
    Blockfarbe = UnterlegungsGroessen->Farben[3];
    Seitenfarbe = TColor(255, 255, 255);
    // The page layout.
    Text->Seitenanzahl = 40;
    Text->Abstand = 2;
    Text->Reservezeilen = 0;
    Text->RandLinks = 0.1;
    Text->Zeichnen = 1;
    Text->Drucken = 0;
    Blockanzahl = 0;
    TrefferTextblock = -1;
    // Kinds 6 and 7 get format 1, the others 0. This comes before Seitenrechteck, which takes its
    // width and height from Text.
    SeitenformatSetzen(Art == 6 || Art == 7 ? 1 : 0);
    Randziehen = 0;
    Seitenrechteck = TRect(0, 0, Text->Seitenbreite, Text->Seitenhoehe);
    Bearbeiten = 0;
    std::fill(SpalteX.begin(), SpalteX.begin() + 10, 0);
    std::fill(ZeileY.begin(), ZeileY.begin() + 10, 0);
    Erfassen = 0;
    // Initialisieren cleared this mark, so the renewal runs only if something has set it since. It
    // is cleared again first, so that one change brings one renewal.
    if (ObjektModus == 0 && SeitenGroessen->Schichtgrafik && BauteilGrafikGeaendert) {
        BauteilGrafikGeaendert = 0;
        BauteilGrafikdatenErneuern();
    }
    // The edit's screen window comes back when an edit opens.
    if (EditControl) EditControl->Destroy();
    // The blocks must be recorded before they can be spread over pages.
    BloeckeErfassen();
    SeitenUmbrechen();
    if (Maximiert)
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(GetWidget())) rahmen->showMaximized();
    // A new sheet takes the keys (Ctrl+F4, the page keys) without a click into it.
    if (QWidget* flaeche = GetClientWidget()) flaeche->setFocus();
}

bool TDatenWindow::CanClose()
{
    // A refusal by the base class leaves at once, with the edit still open and its text untouched.
    if (!bauphysMDIChild::CanClose()) return false;
    if (Bearbeiten) {
        // What is typed is kept; the next sheet may edit its pages.
        if (EditFeld) {
            // The text must be taken over before the control is destroyed, since until then it
            // stands only there.
            TextfeldUebernehmen(EditBlockNr);
            EditFeld->Destroy();
            EditFeld = nullptr;
            EditBlockNr = -1;
        }
        Bearbeiten = 0;
        // Frees page editing for other sheets. Because Bearbeiten is now 0, the destructor does
        // not free it a second time, when another sheet may already hold it.
        DatenblattBearbeitungFrei = 1;
    }
    return true;
}

// Stores the size under the same two keys that Initialisieren reads for the next sheet. Without a
// path to the INI file, or with a size of 0, nothing is written and the earlier entry stays.
void TDatenWindow::EvDestroy()
{
    // The window's size for the next sheet (the frame's, as construction set it).
    const char* ini = Zustand.IniDateiPfad.c_str();
    if (Attr.W > 0 && Attr.H > 0 && !Zustand.IniDateiPfad.empty()) {
        WritePrivateProfileString("Einstellungen", "DatenWindowX", std::to_string(Attr.W).c_str(), ini);
        WritePrivateProfileString("Einstellungen", "DatenWindowY", std::to_string(Attr.H).c_str(), ini);
    }
}

// Covers a sheet that goes without passing through CanClose: editing is freed here if it was still
// on.
TDatenWindow::~TDatenWindow()
{
    if (Bearbeiten) DatenblattBearbeitungFrei = 1;
    // The window goes first, while the stores are still there for whatever its closing calls.
    Destroy();
    if (ImProjektGezaehlt) {
        // Passes on only this sheet's own marks, one for each of the three shared stores.
        ProjektBlattdaten().Abmelden(EBGeaendert != 0, FBGeaendert != 0, FixDatenGeaendert != 0);
        ImProjektGezaehlt = false;
    }
    // An unchanged sheet leaves the file as it is. The write must come before the reset, which
    // gives the store up.
    if (DateiFixDaten && DateiFixDatenGeaendert) DateiFixDaten->Schreiben();
    DateiFixDaten.reset();
}

// --- sheet edits ---

TBlattspeicher* TDatenWindow::Fixdaten() const
{
    // The sheet's own store goes first. The result is nullptr when the sheet has neither its own
    // nor a registration with the project's.
    if (DateiFixDaten) return DateiFixDaten.get();
    return ImProjektGezaehlt ? ProjektBlattdaten().Fixdaten.get() : nullptr;
}

// Marks the change twice: EBGeaendert is this sheet's and is handed over when it signs off, while
// the shared mark tells of the change as soon as it is made.
void TDatenWindow::EBAenderung()
{
    EBGeaendert = 1;
    if (ImProjektGezaehlt) ProjektBlattdaten().BauteileGeaendert = true;
}

void TDatenWindow::FBAenderung()
{
    FBGeaendert = 1;
    if (ImProjektGezaehlt) ProjektBlattdaten().FensterGeaendert = true;
}

void TDatenWindow::FixDatenAenderung()
{
    // A sheet with its own store must not mark the project's data, so it stops after its own mark.
    if (DateiFixDaten) {
        DateiFixDatenGeaendert = 1;
        return;
    }
    FixDatenGeaendert = 1;
    if (ImProjektGezaehlt) ProjektBlattdaten().FixdatenGeaendert = true;
}

// Lists the keys of the project's current variant: one pair for each section of each component,
// one number for each window. Component 3 with sections 1 and 2 gives (3,1) and (3,2); a component
// without sections gives nothing. With no project or no current variant both lists are emptied and
// the counts are 0.
void TDatenWindow::SchluesselSammeln(std::vector<std::pair<int, int>>& bauteile, std::vector<int>& fenster,
                                     int& anzahlBauteile, int& anzahlFenster) const
{
    bauteile.clear();
    fenster.clear();
    if (TProjekt* v = Projekt ? Projekt->AktVariante : nullptr) {
        for (const TRBauteil* b : v->RBauteile)
            for (const TEinfachBauteil* teil : b->Bereiche) bauteile.emplace_back(b->Nummer, teil->Nummer);
        for (const TRFenster* f : v->RFensterListe) fenster.push_back(f->Nummer);
    }
    anzahlBauteile = static_cast<int>(bauteile.size());
    anzahlFenster = static_cast<int>(fenster.size());
}

TBlattSchluessel TDatenWindow::Schluessel() const
{
    TBlattSchluessel s;
    // The counts are required by the call but not needed here, as the lists know their sizes.
    int b = 0, f = 0;
    SchluesselSammeln(s.Bauteile, s.Fenster, b, f);
    return s;
}

void TDatenWindow::BauteilGrafikdatenErneuern()
{
    // The cross-sections are drawn from the sections themselves; what the renewal keeps is
    // that every component shown is drawn as it now stands.
    ++GrafikErneuert;
}

// --- status bar ---

bool TDatenWindow::IstAktiv() const
{
    return Client && Client->GetActiveMDIChild() == this;
}

void TDatenWindow::StatusSeite()
{
    // A print run's pages are not the page the window shows.
    if (!IstAktiv() || Text->Drucken) return;
    char text[80];
    // The page number appears twice: on page 3 of 12 the field begins with "Seite 3" and ends with
    // "3 / 12".
    std::snprintf(text, sizeof text, "Seite %i           %i / %i", AktBlock.Seite, AktBlock.Seite, Text->Seitenanzahl);
    Zustand.VarianteFeld(text);
}

void TDatenWindow::StatusBauteilname(const TRBauteil* bauteil)
{
    if (!IstAktiv() || !bauteil) return;
    // The name may fill its array without a closing zero, so the length is bounded by the array's
    // size.
    Zustand.DateiFeld(std::string(bauteil->Name, strnlen(bauteil->Name, sizeof bauteil->Name)));
}

void TDatenWindow::StatusBauteilnummer(int index, int anzahl)
{
    if (!IstAktiv()) return;
    char text[80];
    // The index counts from 0 and is shown from 1, so index 0 of 3 ends in "1 / 3". The literal is
    // split after \xE4 because the following "c" would otherwise be read as another hex digit.
    std::snprintf(text, sizeof text, "%s%i%s%i", " Fl\xE4" "chenbereich ", index + 1, " / ", anzahl);
    Zustand.GeaendertFeld(text);
}
