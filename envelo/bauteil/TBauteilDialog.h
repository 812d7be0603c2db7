#pragma once
// The component editor: TBauteilWindow, one MDI child per component type, hosts
// TBauteilDialog, which edits the type in place (a construction of the open project or a
// record of the component library). The dialog shows the sections, the layer build-up of
// the current section with the layers' values and moisture results, the U-values, and the
// placed components of the project that use the type. It keeps a copy of the type (and of
// its placed components) taken when it opened: closing either stores the edits (the
// library record is written; a project construction marks the project changed) or, on No
// in the closing question, puts the copies back.

#include "bauteil/Faktordialoge.h"
#include "controls/TTreeList.h"
#include "core/Container.h"
#include "model/TPBauteil.h"
#include "model/TRBauteil.h"
#include "owl/Controls.h"
#include "owl/Menus.h"
#include "owl/TDialog.h"
#include "owl/TMDI.h"
#include "programm/TSchichtenEmpfaenger.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TKorrekturDaten;
class TProgrammZustand;
class TProjekt;
class TBauteilDialog;

class TBauteilWindow : public TMDIChild, public TSchichtenEmpfaenger
{
public:
    TBauteilWindow(TMDIClient& parent, TProgrammZustand& zustand, TBauteilDialog* dialog);
    ~TBauteilWindow() override;

    void SetupWindow() override;
    void EvMDIActivate(HWND activated, HWND deactivated);
    void EvGetMinMaxInfo(MINMAXINFO& info);
    LRESULT EvProjektGeaendert(WPARAM art, LPARAM);
    void EvDestroy();

    // The material chooser's layers go into the dialog.
    void SchichtenEinfuegen(const std::vector<TBaustoff*>& baustoffe) override;
    void SchichtErsetzen(const std::vector<TBaustoff*>& baustoffe) override;
    void NachVorne() override;

    // The size the window opens with [pixels]: "BauteilWindowX" and "BauteilWindowY" when
    // both are non-zero, else 780 x 480 (small fonts) or 1024 x 600 (large fonts).
    static TSize Fenstergroesse(const char* iniDatei, bool kleineSchrift);
    // Opened maximised on a screen below 1000 pixels (small fonts) or 1100 (large fonts).
    static bool MaximiertOeffnen(int bildschirmbreite, bool kleineSchrift);

    TProgrammZustand& Zustand;
    TMDIClient& Client;
    TBauteilDialog* Dialog;
    bool Maximiert = false;

private:
    DECLARE_RESPONSE_TABLE(TBauteilWindow);
};

class TBauteilDialog : public TDialog
{
public:
    // `bauteil` stays its owner's (the variant's or the library's list); `bereich` is the
    // section shown first (0 unless asked), `pbauteil` the placed component selected first.
    TBauteilDialog(TWindow* parent, TProgrammZustand& zustand, TRBauteil* bauteil, int bereich, TPBauteil* pbauteil);
    ~TBauteilDialog() override;

    void SetupWindow() override;
    bool CanClose() override;
    void CmOk() override;
    void CmCancel() override;
    void CmHelp();
    void CmInDatenbankSpeichern();
    void CmKlima();
    // The assessment of the current section's considerable condensate amount.
    void CmTauwasser();
    // False (with 7410) when there is no current section.
    bool BereichVorhanden();
    void CmBaulicheMassnahme();
    void CmKorrekturenU();
    void CmSchichtOptimieren();
    void CmBereiche();
    // The temperature and Glaser windows of that section number of the component close.
    void BereichsdiagrammeSchliessen(int bereich);
    // The correction wizard's record of a section and back: the first 50 layer names, a layer
    // index of -1 handed as 0 and taken back only while its correction is on and names a layer.
    static void KorrekturenFuellen(const TEinfachBauteil& b, TKorrekturDaten& d);
    static void KorrekturenUebernehmen(const TKorrekturDaten& d, TEinfachBauteil& b);

    // --- the diagrams of the current section ---
    void CmTemperaturGrafik();
    void CmGlaserGrafik();
    // The open window of the current section brought up, else a new one; nullptr when none could be made.
    TWindow* DiagrammOeffnen(bool glaser);
    bool DiagrammMelden(UINT text, UINT titel);
    std::string Projekttext() const;
    // --- the data sheets of the component and of the selected placed component ---
    void CmDatenblatt();
    // The periodic values of every section over a day first.
    void CmPeriodisch();
    void CmTemperaturverlauf();
    void CmProjektbauteilDatenblatt();
    // Enabled while the program has sheets of the command's kind (the placed component's
    // also needs one selected).
    void CeDatenblatt(TCommandEnabler& ce);

    // The checks before the edits are stored; 0: the dialog stays open.
    int SpeichernPruefen();

    // --- recomputation and display ---
    // bereiche 1 the current section, 2 all, else none; without bilanz the variant's balance
    // is left to the refresh that follows.
    void BauteilBerechnen(int feuchte, int huelle, int bereiche, bool bilanz = true);
    void ErgebnisseAnzeigen(int berechnen, int feuchte, int huelle, int bereiche);
    // After an edit of the construction: the sections computed, every window told (the
    // refresh runs the balance, once per edit) and then the results shown.
    void KonstruktionGeaendert(int bereiche);
    void SchichtBaumFuellen();
    void SchichtZeileSetzen(const TSchicht& schicht, int zeile);
    void ProjektbauteilBaumFuellen();
    void ProjektbauteileZeigen();
    void ProjektbauteileVerbergen();
    void ProjektbauteilAktualisieren();
    void EvProjektbauteilGewaehlt();
    void SchichtKnoepfeAktivieren();
    void MassnahmeKnopfAktivieren();
    void BereicheFuellen();
    // The window's caption as SchichtBaumFuellen sets it.
    std::string Titel() const;

    // The variant the type belongs to (nullptr for a library record or without a project).
    TProjekt* Variante() const;

    // --- section choice, direct U-value and the two layer options ---
    void EvBereichGewaehlt();
    void CmSchichtaufbau();
    void CmUWertEingabe();
    void CmFlaechenheizungVorSchicht();
    void EvFlaechenheizungSchichtGewaehlt();
    void CmAbdichtungSchicht();
    void EvAbdichtungSchichtGewaehlt();
    bool FlaechenheizungUebernehmen();
    bool AbdichtungUebernehmen();
    // The layer controls as a section with layers or with a U-value entered shows them.
    void EingabeartZeigen(bool geschichtet);

    // --- layer commands; rows: 0 Rsi, 1 to n the layers, n+1 Rse, n+2 the sum ---
    void CmSchichtNeu();
    void CmBaustoffAusDatenbank();
    void SchichtenEinfuegen(const std::vector<TBaustoff*>& baustoffe);
    void SchichtErsetzen(const std::vector<TBaustoff*>& baustoffe);
    void CmSchichtAendern();
    void CmSchichtKopieren();
    void CmSchichtLoeschen();
    void CmBaustoffSpeichern();
    // The row the layer commands work on; -1 none.
    int Zeile() const;
    int AnzahlSchichten() const { return AktBereich ? AktBereich->AnzahlSchichten() : 0; }
    // The layer of row r, or nullptr when r is no layer row.
    TSchicht* SchichtInZeile(int r) const;
    // After a layer edit: recompute, refill, select the row, mark changed; with `melden`
    // the other windows learn of it (the drawings too).
    void SchichtenAktualisieren(int zeile, bool melden);

    // --- type, areas and factors of the placed components ---
    void CmBauteilTyp();
    // The edits dropped as No in the closing question drops them; the editor then closes
    // without asking.
    void Verwerfen();
    void CmFlaecheEingeben();
    void CmFxEingeben();
    void CmFlaechenheizung();
    void EvZuordnungKlick();

    // --- layout, keys and menus ---
    void LayoutVorbereiten();
    void EvSize(UINT art, TSize& groesse);
    void LayoutAnpassen(const TSize& groesse);
    // The controls' rectangles for a client size, from the rectangles at set-up [pixels]
    // (entries 1 to 26; entry 11 is the layer tree).
    using TLayout = std::array<TRect, 27>;
    static TLayout Layout(const TLayout& basis, const TSize& groesse);
    static const std::array<UINT, 27> LayoutIds;
    void EvKeyDown(UINT taste, UINT wiederholung, UINT flags);
    // The scroll request of a cursor key; false for the keys that do nothing.
    static bool Rollbefehl(UINT taste, UINT& nachricht, UINT& anfrage);
    void EvMouseWheel(UINT tasten, int delta, const TPoint& punkt);
    void SchichtaufbauKontextmenue();
    void ProjektbauteileKontextmenue();
    void CeSchichtNeu(TCommandEnabler& ce);
    void CeSchichtAendern(TCommandEnabler& ce);
    void CeSchichtGewaehlt(TCommandEnabler& ce);

    // --- the layer tree's cells edited in place, layers dragged, the column titles ---
    void EvSchichtZelleBearbeiten();
    // The edit over the cell of row r, column c (false: the cell cannot be edited or shown).
    bool ZelleBearbeiten(int r, int c);
    // Whether the cell of row r, column c can be edited.
    bool ZelleBearbeitbar(int r, int c) const;
    // The stored value a layer cell's number shows, in the unit of its column; none for a name.
    std::optional<double> Zellwert(int r, int c) const;
    void EvSchichtBearbeitenAbbrechen();
    // False when the text was refused (the edit stays open with the focus).
    bool EvSchichtBearbeitenBeenden();
    void EvSchichtZiehen();
    void EvSchichtAblegen();
    void EvSchichtZiehenEnde();
    void EvSpaltentitelWechseln();
    // The unit titles of columns 1 to 11 (Windows-1252).
    static const std::array<const char*, 11> Einheitentitel;
    TEdit* Zelle = nullptr; // the edit over a cell, nullptr when none is open
    int ZellZeile = -1, ZellSpalte = -1;
    bool Einheiten = false; // the column titles show the units

    TBauteilWindow* Fenster = nullptr;
    TProgrammZustand& Zustand;
    int Geaendert = 0;  // edits not yet stored
    int Projekt = 0;    // a construction of the open project (else a library record)
    TRBauteil* Bauteil; // edited in place
    std::unique_ptr<TRBauteil> Sicherung;
    TEinfachBauteil* AktBereich = nullptr;
    TPBauteil* AktPBauteil = nullptr;
    int AktPBauteilIndex = -1;
    int AktPBauteilNummer = -1;
    std::vector<std::unique_ptr<TPBauteil>> PBauteilSicherungen;
    // The placed components as they are now, what "Nein" to keeping the edits returns to.
    void PlatzierungenSichern();
    std::vector<int> Spaltenbreiten;        // 11, of the layer tree [pixels]
    std::vector<int> ProjektSpaltenbreiten; // 6, of the tree of placed components

    TTreeList *Schichten, *Projektbauteile;
    TStatic *Art, *MittelText, *Mittel, *UText, *U, *Urteil, *KeineProjektbauteile;
    TButton *Typ, *Klima, *Massnahme, *Bereiche, *Korrekturen, *Tauwasser, *Neu, *Aendern, *Loeschen, *Baustoff, *UWert;
    TComboBox *Bereich, *HeizungSchicht, *AbdichtungSchicht;
    TCheckBox *Heizung, *Abdichtung;
    TRadioButton *Schichtaufbau, *Direkt;
    TGlyphButton *Ok, *Abbruch, *Hilfe;
    TLambdaTransfer LambdaDaten{};
    TLayout Basis{}; // filled by LayoutVorbereiten [pixels]
    bool LayoutBereit = false;
    TMenu Schichtmenue, Projektmenue;

private:
    void Zuruecksetzen();
    void DiagrammeNeuerBereicheSchliessen();
    bool BibliothekSchreiben(bool ok);
    DECLARE_RESPONSE_TABLE(TBauteilDialog);
};
