#pragma once
// The project dialog (dialog 1002): the client of the project window through which the user
// edits the open project. The construction tree (component and window types by kind) lies
// above the envelope tree (facades with their placed components and windows), each with its
// row of buttons; the information panel on the right shows the project, the proof figures,
// the verdict and the unfulfilled requirements. The dialog keeps the selection of both
// trees, the marks that relate rows across the trees and an in-place rename; it saves the
// project (save and save as, with the backups of the side files), writes the automatic-save
// copy on its timer and closes the project in its CanClose, asking to save a changed one.
//
// The trees are driven by role (controls/TTreeListInterface.h); the dialog's own lists are
// the template's, and a test may put recording lists in their place. Every fill rebuilds a
// tree from the current variant.

#include "programm/Datenblaetter.h"
#include "programm/OffeneFenster.h"
#include "project/Fensterverzeichnis.h"
#include "project/ProjektLayout.h"
#include "project/TLayoutDialog.h"

#include "model/TTypNummer.h"

#include "owl/CommonDialogs.h"
#include "owl/TDialog.h"

#include "gdi/TColor.h"

#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class TButton;
class TComboBox;
class TEdit;
class TFassade;
class TGesamtProjekt;
class TMDIClient;
class TPBauteil;
class TPFenster;
class TProgrammZustand;
class TProjekt;
class TProjektWindow;
class TRBauteil;
class TRFenster;
class TStatic;
class TProjektEditoren;
class TFehlendeEditoren;
class TTreeList;
class TTreeListInterface;
struct THuellflaechenDaten;
struct TPauschalDaten;
struct TMenuTemplate;

class TProjektDialog : public TDialog {
public:
    TProjektDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);
    ~TProjektDialog() override;

    void SetupWindow() override;
    bool CanClose() override;
    void Destroy(int retVal = 0) override;
    bool HandleQtEvent(QObject* target, QEvent* event) override;

    // --- saving and the automatic save ---
    // False when a project without a file of its own was not named, or the file could not
    // be written (the project then stays changed and its automatic-save copy stays).
    [[nodiscard]] bool ProjektSpeichern();
    [[nodiscard]] bool ProjektSpeichernUnter();
    void AutoSicherungLoeschen();
    void EvTimer(UINT id);
    // One tick of the automatic save (timer 2).
    void AutoSpeichern();
    // Takes the edits of open component and window editors into the project before a save;
    // false when the user declined.
    bool BearbeitungenUebernehmen();
    // The free bytes of the file system of a folder; false when unknown. Tests put a seam here.
    using TFreierPlatz = std::function<bool(const std::string& ordner, unsigned long long& frei)>;
    static TFreierPlatz SetFreierPlatz(TFreierPlatz platz);

    // --- the project settings, the plant wizard, the variant manager (their own files) ---
    void CmProjekteinstellungen();
    void ProjekteinstellungenAufrufen() { CmProjekteinstellungen(); }
    void AnlagenAssistentStarten();
    // A change the variant manager made in its record: action 0 to 5 on the variant at that
    // index. Called in the program's own process while the manager's form is open.
    LRESULT EvVariantenmanagerNachricht(WPARAM aktion, LPARAM index);
    void VariantenmanagerStarten();
    // The heated building volume and the air volume as lists of take-off entries.
    void BeheiztesVolumenEingeben();
    void LuftvolumenEingeben();
    // 1 while command 4013 runs the settings, so that they open on the thermal bridges; 2
    // while the plant command runs them, so that they open on the plant areas.
    int WaermebrueckenSeite = 0;

    // --- closing: the window directory ---
    // Asks every editor and summer room list; false (that window to the top) when one refuses.
    bool BearbeitungsfensterSchliessen();
    void AusgabefensterSchliessen();
    bool AusgabefensterOffen() const;

    // --- Enter, Escape, the wheel ---
    void CmOk() override;
    void CmCancel() override;
    // One row per wheel step in the tree with the focus; delta > 0 scrolls up.
    void EvMouseWheel(int delta);

    // --- the trees ---
    void HuellflaechenBaumFuellen();
    void BauteilaufbauBaumFuellen();
    // What each row of the trees shows, as the last fill made them: mode (tree 120: 0 facade,
    // 1 placed component, 2 placed window; tree 121: 0 group, 1 component type, 2 window
    // type) and the number (for a group its kind, 9 the windows).
    struct TZeilenverweis {
        int Modus;
        int Nummer;
    };
    // One row of a tree as a fill makes it: level, what it shows, its cells' texts and
    // colours (Windows-1252; an unset colour the tree's own), and whether the fill opens or
    // closes it (else it stays closed). A row of tree 120 comes first with the figures its
    // cells are made from (Schluessel) and the element it shows, and gets its cells only
    // where these differ from the ones the row shows.
    struct TBaumzeile {
        int Ebene = 0;
        int Modus = 0;
        int Nummer = 0;
        bool Aufklappbar = false;
        bool Offen = false;
        // The figures as bytes [SchluesselAnfang, SchluesselEnde) of the fill's key buffer;
        // none: the cells are made at once and always written.
        size_t SchluesselAnfang = 0, SchluesselEnde = 0;
        const void* Element = nullptr; // the facade, placed component or placed window
        std::function<void(TBaumzeile&)> Machen; // else the cells of a keyed row, made when it is written
        std::array<std::string, 4> Texte;
        std::array<std::optional<TColor>, 4> Hintergrund;
        std::array<std::optional<TColor>, 4> Schrift;
    };
    // The rows of the trees as a fill from the variant makes them.
    std::vector<TBaumzeile> HuellflaechenZeilen();
    std::vector<TBaumzeile> BauteilaufbauZeilen();
    // Puts the rows into the tree: where the tree has the same rows (level, mode and number
    // in the same order) only the cells that differ are rewritten and only the rows whose
    // open state differs open or close; else the tree is emptied and filled anew.
    void ZeilenUebernehmen(TTreeListInterface* baum, std::vector<TZeilenverweis>& verweise,
                           std::vector<TBaumzeile>& zeilen, const std::string& schluesselPuffer, int spalten);
    // The cells of a row of tree 120 made from its element.
    void ZellenMachen(TBaumzeile& zeile) const;
    // A row of a tree was written outside a fill: the next fill writes it whole.
    void ZeileFremdGeschrieben(TTreeListInterface* baum, int zeile);
    TBaumzeile FassadenZeile(const TFassade& fassade) const;
    TBaumzeile PBauteilZeile(const TPBauteil& bauteil, int ebene) const;
    TBaumzeile PFensterZeile(const TPFenster& fenster, int ebene) const;
    void UnterbauteileAnfuegen(const TTypNummerListe& liste, std::vector<TBaumzeile>& zeilen);
    void PBauteilFlaecheAnzeigen(TPBauteil* bauteil, int zeile);
    void PFensterFlaecheAnzeigen(TPFenster* fenster, int zeile);
    void HuellflaechenAuswahlWiederherstellen();
    void BauteilaufbauAuswahlWiederherstellen();
    void GruppenzeileFaerben(int zeile);
    void ZeileMarkieren(TTreeListInterface* baum, int zeile, int spalten);
    void MarkierungenLoeschen();
    int PlatzierungenMarkieren(TRBauteil* typ);
    int FensterPlatzierungenMarkieren(TRFenster* typ);
    void HuellflaechenZeileAufklappen();
    void BauteilaufbauZeileAufklappen();
    void ZusatzanforderungAuswaehlen();
    // In-place renaming.
    void HuellflaechenNamenBearbeiten();
    void CmBauteilaufbauUmbenennen();
    void HuellflaechenBearbeitungAbbrechen() { BearbeitungAbbrechen(); }
    void BauteilaufbauBearbeitungAbbrechen() { BearbeitungAbbrechen(); }
    void HuellflaechenBearbeitungBeenden() { BearbeitungBeenden(); }
    void BauteilaufbauBearbeitungBeenden() { BearbeitungBeenden(); }
    bool BearbeitungOffen() const { return BearbeitungsBaum != nullptr; }
    // The text of the open edit (Windows-1252); a test types into it with the setter.
    std::string BearbeitungsText() const;
    size_t BearbeitungsGrenze() const;
    void BearbeitungsTextSetzen(const std::string& text);

    // --- rows and the selection ---
    // Mode 0 a facade, 1 a placed component, 2 a placed window; -1 none.
    int HuellflaechenZeileSuchen(int nummer, int modus) const;
    int HuellflaechenAuswahlLesen(TFassade*& fassade, TPBauteil*& bauteil, TPFenster*& fenster, int zeile) const;
    // Mode 0 a group row (9 the windows), 1 a component type, 2 a window type; -1 none.
    int BauteilaufbauZeileSuchen(int wert, int modus) const;
    int BauteilaufbauAuswahlLesen(TRBauteil*& typ, TRFenster*& fenster, int& gruppe) const;
    void SchaltflaechenAktualisieren();
    // What the selection allows the buttons of the commands; a button is enabled when this
    // says so and its command is built.
    struct TKnopfzustand {
        bool AufbauLoeschen = false; // 109
        bool AufbauAendern = false;  // 158, 104
        bool HuelleAendern = false;  // 172, 118, 106
        bool Zuordnen = false;       // 108
        bool NeuZuordnen = false;    // 117
        bool Bewegen = false;        // 114
    } Knopfzustand;
    // True when the dialog's table has a command entry for the id.
    bool BefehlGebaut(UINT id);
    void HuellflaechenAuswahlGeaendert();
    // The status bar says how the current cell of the envelope tree is edited.
    void HuellflaechenZellenhinweis();
    void BauteilaufbauAuswahlGeaendert();
    void HuellflaechenFokus();
    void BauteilaufbauFokus();
    void HuellflaechenKontextmenue();
    void BauteilaufbauKontextmenue();
    void CmBauteilaufbauMarkieren();
    void CmHuellflaecheMarkieren();
    void CmProjektbauteileUmbenennen();
    void CmHuellflaechenDatenblatt();
    void CeHuellflaechenDatenblatt(TCommandEnabler& ce);
    void CmBauteilaufbauAufklappen();
    void CmBauteilaufbauZuklappen();
    void CmHuellflaecheAufklappen();
    void CmHuellflaecheZuklappen();
    void CeBauteilaufbauGewaehlt(TCommandEnabler& ce);
    void CePBauteilGewaehlt(TCommandEnabler& ce);
    void CeRBauteilGewaehlt(TCommandEnabler& ce);
    void CeHuellflaecheZuordnen(TCommandEnabler& ce);
    void CeNeuZuordnen(TCommandEnabler& ce);

    // Windows of an element about to be deleted, found by what they show.
    // What an output window of the program's directory shows, by the project's numbers.
    static TAusgabeInhalt Ausgabeinhalt(const TListenfenster& eintrag);
    void PBauteilAusgabenSchliessen(TPBauteil* bauteil);
    void RBauteilAusgabenSchliessen(TRBauteil* typ);
    void PFensterAusgabenSchliessen(TPFenster* fenster);
    void RFensterAusgabenSchliessen(TRFenster* typ);

    // --- the information panel ---
    void ProjektdatenAnzeigen();
    // What the panel shows: each control's text, the verdict's picture, the requirement lines.
    std::map<int, std::string> Paneltexte;
    UINT Urteilsbild = 0;
    std::vector<std::string> Anforderungen;
    bool AnforderungenAktiv = false;

    // --- the layout ---
    void LayoutVorbereiten();
    void EvSize(UINT sizeType, TSize& size);
    void LayoutAnpassen(const TSize& client);
    // The reference rectangles of the layout [pixels], in the order of projektlayout::Steuerelemente.
    const std::array<TRect, 65>& Layouttabelle() const { return Referenz; }
    // The factors of the running program, set by each project dialog's set-up.
    static projektlayout::TFaktoren LayoutFaktoren;

    // The lists the dialog drives: the template's, or others in their place (a test's).
    TTreeListInterface* Huellbaum() const { return Huelle; }
    TTreeListInterface* Aufbaubaum() const { return Aufbau; }
    void BaeumeSetzen(TTreeListInterface* huelle, TTreeListInterface* aufbau);

    // How a popup menu is shown: the entries with their enabled states, at a screen point;
    // the chosen command, 0 for none. Tests put a script in its place.
    struct TMenueeintrag {
        UINT Id;
        std::string Text; // Windows-1252; empty for a separator
        bool Aktiv;
    };
    using TMenueAnzeige = std::function<UINT(UINT menue, const std::vector<TMenueeintrag>& eintraege, const TPoint& punkt)>;
    static TMenueAnzeige SetMenueAnzeige(TMenueAnzeige anzeige);
    // What makes the editors of the dialogs made from now on (nullptr: the component editor
    // alone, TEnveloEditoren); returns the one before.
    using TEditorenFabrik = std::unique_ptr<TFehlendeEditoren> (*)(TProgrammZustand& zustand);
    static TEditorenFabrik SetEditorenFabrik(TEditorenFabrik fabrik);
    // The popup of that menu resource with the enablers' states.
    std::vector<TMenueeintrag> MenueEintraege(UINT menue);

    // --- facades, placed elements and constructions: the commands of both trees, placing
    //     and moving, dragging, the libraries (HuellflaechenBefehle.cpp, Konstruktionsbefehle.cpp,
    //     ProjektZiehen.cpp, AusDatenbank.cpp) ---
    void CmFassadeNeu();
    void CmHuellflaecheAendern();
    void CmHuellflaecheKopieren();
    void CmHuellflaecheLoeschen();
    void HuellflaechenSpalteAktivieren();
    void HuellflaechenSpalteBearbeiten(int spalte);
    void FassadeUmbenennen(TFassade* fassade, const char* text);
    void PBauteilUmbenennen(TPBauteil* bauteil, const char* text);
    void PFensterUmbenennen(TPFenster* fenster, const char* text);
    void PBauteilKurznameSetzen(TPBauteil* bauteil, const char* text);
    void PFensterKurznameSetzen(TPFenster* fenster, const char* text);
    // The facade wizard on the facade: true when confirmed (the facade holds the new values).
    bool HuellflaecheBearbeiten(TFassade* fassade);
    void CmBauteilaufbauNeu();
    void CmBauteilaufbauAendern();
    void BauteilaufbauOeffnen();
    void CmBauteilaufbauKopieren();
    void CmBauteilaufbauLoeschen();
    void CmNeuAssistent();
    void RBauteilUmbenennen(TRBauteil* typ, const char* text);
    void RFensterUmbenennen(TRFenster* typ, const char* text);
    void CmBauteilHuellflaecheZuordnen();
    void CmBauteilaufbauNeuZuordnen();
    void CmBauteilBewegen();
    void BauteilHuellflaecheZuordnen(TRBauteil* typ, TRFenster* fenster, TFassade* fassade);
    void BauteilUnterbauteilZuordnen(TRBauteil* typ, TRFenster* fenster, TPBauteil* traegerBauteil, TPFenster* traegerFenster);
    void BauteilaufbauNeuZuordnen(TRBauteil* typ, TRFenster* fenster, TPBauteil* bauteil, TPFenster* pfenster);
    void BauteilVerschieben(TPBauteil* bauteil, TPFenster* fenster, TFassade* fassade);
    void BauteilInBauteilVerschieben(TPBauteil* bauteil, TPFenster* fenster, TPBauteil* traegerBauteil, TPFenster* traegerFenster);
    void BauteilInHuellflaecheKopieren(TPBauteil* bauteil, TPFenster* fenster, TFassade* fassade);
    void BauteilInBauteilKopieren(TPBauteil* bauteil, TPFenster* fenster, TPBauteil* traegerBauteil, TPFenster* traegerFenster);
    void HuellflaechenZiehen();
    void BauteilaufbauZiehen();
    void ZiehenAbbrechen();
    void HuellflaechenAblegen();
    void BauteilaufbauAblegen();
    void CmInDatenbankSpeichern();
    void BauteilInDatenbankSpeichern(TRBauteil* typ);
    void FensterInDatenbankSpeichern(TRFenster* typ);
    void CmAusDatenbankEinfuegen();
    // The temperature and the Glaser diagram of the active tree's construction, section 0
    // (Diagrammfenster.cpp): checked first, each refusal a message; an open window of it
    // comes to the top, else a new one opens.
    void CmTemperaturGrafik();
    void CmGlaserGrafik();
    void TemperaturGrafikOeffnen(TRBauteil* typ);
    void GlaserGrafikOeffnen(TRBauteil* typ);
    // The warning on a construction whose section 0 the temperature sheet cannot draw
    // (no layers, or no thickness); nothing else.
    void SchichtaufbauPruefen(TRBauteil* typ);

    // --- the detailed proofs (Nachweisbefehle.cpp) ---
    // The warnings, the proof selection, then the chosen proof sheets; the proof windows
    // open before close first, whatever the user chooses.
    void CmAusfuehrlicheNachweise();
    void WaermeschutzNachweisOeffnen();
    void FeuchteschutzOeffnen();
    void BauteilkatalogOeffnen();
    // The rows taken over from the selection into NachweisBauteilNr and NachweisFensterNr
    // (programm/Datenblaetter.h); the counts grow by the entries of each.
    void NachweisAuswahlUebernehmen(int& bauteile, int& fenster);
    TLayoutDialogStruct LayoutDaten{};
    std::array<int, MaxNachweisNummern> NachweisAuswahl{};
    int NachweisAnzahl = 0;
    TLayoutDialog* Layoutdialog = nullptr; // while the selection runs

    // --- the data, periodic and temperature-profile sheets of one construction, from
    //     either tree (Konstruktionsblaetter.cpp) ---
    void CmBauteilaufbauDatenblatt();
    void CmProjektbauteilDatenblatt();
    void CmBauteilaufbauPeriodisch();
    void CmProjektbauteilPeriodisch();
    void CmBauteilaufbauTemperaturverlauf();
    void CmProjektbauteilTemperaturverlauf();

    // The editors, choosers and room windows the commands open (a test's in their place).
    TProjektEditoren& Editoren() const { return *EditorenZeiger; }
    void EditorenSetzen(TProjektEditoren* editoren);
    // The wizards of guidesteps the commands call; a test puts its own in their place.
    struct TAssistenten {
        std::function<unsigned char(THuellflaechenDaten*, char* hilfe, int flag, void* owner)> Huellflaeche;
        std::function<bool(int* auswahl, char* hilfe, void* owner)> BauteilNeu;
        // The flat-rate tables: 1 the institute's, 2 after the data-survey rules; true when confirmed.
        std::function<bool(int tabelle, TPauschalDaten*, char* hilfe, void* owner)> Pauschal;
        // Free bytes where the user library lies.
        std::function<bool(unsigned long long bedarf)> PlatzVorhanden;
    } Assistenten;
    // The tree that shows a drop target now, or none.
    TTreeListInterface* AblageBaum = nullptr;
    // The windows of the trees in a drag record: the template's lists, or what a test set for its own.
    HWND HuellbaumFenster() const;
    HWND AufbaubaumFenster() const;
    HWND FremdesHuellfenster = 0, FremdesAufbaufenster = 0;

    TProgrammZustand& Zustand;
    TProjektWindow* ProjektFenster = nullptr;
    TMDIClient* Client = nullptr;
    TFensterverzeichnis Verzeichnis;

    // The selection: at most one of facade, placed component and placed window (tree 120),
    // at most one of component type, window type and group (tree 121).
    TFassade* AktFassade = nullptr;
    TPBauteil* AktPBauteil = nullptr;
    TPFenster* AktPFenster = nullptr;
    TRBauteil* AktRBauteil = nullptr;
    TRFenster* AktRFenster = nullptr;
    int AktGruppe = -1;
    int HuellZeile = 0;    // the remembered current row of tree 120
    // The user chose the placed element of the current envelope row (not a row restored after
    // a refill): only then does a construction placed from the menu nest in it.
    bool HuellElementGewaehlt = false;
    int AufbauZeile = 0;   // of tree 121
    int AktiverBaum = 1;   // 1 the envelope tree, 0 the construction tree
    std::vector<int> HuellMarken, AufbauMarken;
    // The element of each line of combo box 110: (kind, number), (-1, -1) for lines of none.
    std::vector<TTypNummer> Anforderungsliste;
    std::vector<TZeilenverweis> HuellZeilen, AufbauZeilen;
    // The figures each row of the trees was last written from (TBaumzeile::Schluessel).
    std::vector<std::string> HuellSchluessel, AufbauSchluessel;
    // The key buffers of the fills, kept so that a fill reuses their storage.
    std::string HuellSchluesselPuffer, AufbauSchluesselPuffer;
    // Column widths read from "bauphys.ini".
    std::array<int, 3> HuellBreiten{};
    std::array<int, 2> AufbauBreiten{};

    // The automatic-save copy: its path once written, the ticks since the last copy.
    std::string AutoSicherungsPfad;
    bool AutoSicherungVorhanden = false;
    int AutoSpeichernZaehler = 0;
    TOpenSaveDialog::TData SpeichernUnterDaten;

    // The editor of the construction (entered in the directory), brought up when it is open.
    TWindow* BauteilEditor(TRBauteil* typ, TPBauteil* platzierung);

private:
    TProjekt* Variante() const;
    TTreeListInterface* AktuellerBaum() const;
    bool PlatzPruefen(const std::string& ziel);
    bool SeitenDateienKopieren(const std::string& von, const std::string& nach, bool sicherung);
    void SpaltenEinrichten();
    void SpaltenbreitenSchreiben();
    void AlleGruppenOeffnen(bool offen);
    void AlleHuellzeilenOeffnen(bool offen);
    void FassadeMitAllemOeffnen(TFassade* fassade);
    void AufbauMarkieren(int art, int nummer, int& erste);
    void BearbeitungStarten(TTreeListInterface* baum, int zeile, int spalte);
    void BearbeitungAbbrechen();
    void BearbeitungBeenden();
    void Kontextmenue(TTreeListInterface* baum, UINT menue);
    void Schliessen(TWindow* fenster);
    void AusgabenSchliessen(const std::function<bool(const TAusgabeInhalt&)>& zeigt);
    void EditorenSchliessen(const TFensterListe& editoren, int nummer);
    void GlyphenSetzen();
    // Marks the project changed; the refresh of kind 2 to the project's windows.
    void AlsGeaendertMarkieren();
    void Auffrischen();
    void NachweisfensterSchliessen();
    void NachweisfensterSchliessen(TEinzelfenster& platz);
    // A proof sheet of the selected rows into its slot, the one open there closed first.
    void NachweisblattOeffnen(TMDIClient& client, TEinzelfenster& platz, UINT titel, TBlattArt art, int bauteile,
                              int fenster);
    // A message box of the dialog: text and caption by number, exclamation mark and OK.
    void Hinweis(UINT text, UINT titel);
    // The MDI client the sheets open in: the program's, else the one the project window lies in.
    TMDIClient* ProjektClient() const;
    TWindow* FensterEditor(TRFenster* typ, TPFenster* platzierung);
    std::string Variantenname() const;
    std::unique_ptr<TFehlendeEditoren> EigeneEditoren;
    TProjektEditoren* EditorenZeiger = nullptr;

    TTreeList* EigenerHuellbaum = nullptr;
    TTreeList* EigenerAufbaubaum = nullptr;
    TTreeListInterface* Huelle = nullptr;
    TTreeListInterface* Aufbau = nullptr;
    std::array<TRect, 65> Referenz{};
    bool LayoutBereit = false;
    // The in-place edit: its control (while the tree has a window), text, row, column and tree.
    QPointer<QLineEdit> Bearbeitung;
    std::string Bearbeitungstext;
    TTreeListInterface* BearbeitungsBaum = nullptr;
    int BearbeitungsZeile = -1, BearbeitungsSpalte = -1;
    DECLARE_RESPONSE_TABLE(TProjektDialog);
};
