#pragma once
// The summer heat protection room list (dialog 1008), the client of TSWWindow: the rooms of
// one edition's summer group of the current variant, each with its windows, in a tree of
// four columns (name, S, S_max, verdict); the commands that make, change, copy, move,
// delete and optimise rooms and windows (SWBefehle.cpp), by button, popup menu and by
// dragging rows; renaming in place; and the A1 switch of the 2003 edition.
//
// Every change of the summer data ends with the refresh message to the program's windows;
// this window's handler rebuilds the tree from the lists and selects the row AktZeile again
// (or the nearest row above it).
//
// The tree is driven by role (controls/TTreeListInterface.h): the template's list, or a
// test's recording list in its place; the wizards go through Assistenten, which a test may
// script.

#include "model/TSWRaum.h"

#include "gdi/TColor.h"
#include "owl/TDialog.h"

#include <QPointer>

#include <array>
#include <functional>
#include <string>

class QLineEdit;
class TMDIClient;
class TPFenster;
class TProgrammZustand;
class TProjekt;
class TTreeList;
class TTreeListInterface;
struct TFensterA1WizardDaten;
struct TFensterWizardDaten;
struct TRaumA1WizardDaten;
struct TRaumWizardDaten;

class TSWDialog : public TDialog
{
public:
    static constexpr int MaxFenster = 8; // windows a room holds at most

    // neueNorm: the 2003 edition (the second summer group), else the 2001 edition.
    TSWDialog(TWindow* parent, const TResId& resId, bool neueNorm, TProgrammZustand& zustand);
    ~TSWDialog() override;

    void SetupWindow() override;
    bool CanClose() override;
    void Destroy(int retVal = 0) override;
    bool HandleQtEvent(QObject* target, QEvent* event) override;

    // --- the tree ---
    void BaumFuellen();
    void RaumZeileEinfuegen(const TSWRaum& raum);
    void FensterZeileEinfuegen(const TSWFenster& fenster);
    // The row of the room (art 0) or window (art 1) of that number; -1 none.
    int ZeileSuchen(short nummer, int art) const;
    // Sets exactly one of the two to the row's object (-1: the tree's selected row), or both
    // to null for no row; the row.
    int ZeileAuswerten(TSWRaum*& raum, TSWFenster*& fenster, int zeile) const;
    void AuswahlWiederherstellen();
    void ZeileWaehlen(); // makes AktZeile the tree's current row
    void SchalterAktualisieren();
    // Edits 122 and 124: the window-area share and whether the proof is required.
    void KennwerteAnzeigen();
    // The texts of a room's row: S, S_max and the verdict, and the verdict's colour.
    struct TRaumzeile
    {
        std::string S, S_max, Erfuellt; // Windows-1252
        TColor Farbe;
    };
    static TRaumzeile Raumzeile(const TSWRaum& raum);

    // --- commands that change the view, the A1 switch or names (TSWDialog.cpp) ---
    void CmOk() override;
    // Escape drops an open rename, else closes the window as "Schließen" does.
    void CmCancel() override;
    void CmHelp();
    void CmAlleAufklappen();
    void CmAlleZuklappen();
    void CmPruefungA1();
    void EvAuswahlGeaendert();
    void EvAufklappen();
    void EvNameBearbeitenBeginn();
    void EvNameBearbeitenAbbruch();
    void EvNameBearbeitenEnde();
    void EvKontextmenue();
    // One row per wheel message while the tree has the focus; delta > 0 moves up.
    void EvMouseWheel(int delta);
    bool NameBearbeiten() const { return BearbeitungsZeile >= 0; }
    // The rename edit's text (Windows-1252); a test types into it with the setter.
    std::string NamensText() const;
    void NamensTextSetzen(const std::string& text);

    // --- commands that change rooms and windows (SWBefehle.cpp) ---
    void CmNeuerRaum();
    void CmNeuesFenster();
    void CmProjektfenster();
    void CmAendern();
    void CmKopieren();
    void CmLoeschen();
    void CmOptimieren();
    // The summer data sheet of the list's edition (the main client's).
    void CmDatenblatt();
    void CeDatenblatt(TCommandEnabler& ce);
    void EvZiehenUeber();
    void EvZiehenEnde();
    void EvZiehenAbbruch();
    void FensterKopieren(TSWFenster* fenster, TSWRaum* ziel);
    void FensterVerschieben(TSWFenster* fenster, TSWRaum* ziel);
    // A placed window dropped on the tree (the project window's drag): it becomes a window of
    // the room of the drop row.
    void PFensterZuordnen(TPFenster* fenster);
    // The same onto a row the caller names (the drop target it marked in this tree).
    void PFensterZuordnen(TPFenster* fenster, int zeile);

    // --- what the commands work on ---
    TProjekt* Variante() const { return AktVariante; }
    TSWRaumListe* RaumListe = nullptr; // of the edition's group, not owned
    TSWFensterListe* FensterListe = nullptr;
    const bool NeueNorm;
    int AktZeile = 0;
    TSWRaum* AktRaum = nullptr;
    TSWFenster* AktFenster = nullptr;
    // Column widths of the first three columns ("SWWindowSp").
    std::array<int, 3> Spaltenbreiten{150, 150, 150};
    // The widths of a "SWWindowSp" text; one that is not three numbers of 0 and more gives
    // the default 150, 150, 150.
    static std::array<int, 3> SpaltenbreitenLesen(const std::string& text);

    TProgrammZustand& Zustand;
    TWindow* Fenster = nullptr; // the host window
    TMDIClient* Client = nullptr;

    // The list the dialog drives: the template's, or another in its place (a test's).
    TTreeListInterface* Baum() const { return Liste; }
    void BaumSetzen(TTreeListInterface* baum);
    // The window of the tree in a drag record: the template's list, or what a test set.
    HWND BaumFenster() const;
    HWND FremdesBaumfenster = 0;
    // The tree that shows a drop target now, or none.
    TTreeListInterface* AblageBaum = nullptr;

    // The wizards of guidesteps; a test puts its own in their place.
    struct TAssistenten
    {
        std::function<bool(TRaumWizardDaten*, char*, void*)> Raum;
        std::function<bool(TRaumA1WizardDaten*, char*, void*)> RaumA1;
        std::function<bool(TFensterWizardDaten*, char*, void*)> Fenster;
        std::function<bool(TFensterA1WizardDaten*, char*, void*)> FensterA1;
    } Assistenten;

private:
    // Runs the edition's room or window wizard on the object; true when confirmed (the
    // object then holds the new values). neu: a window not made yet gets the defaults.
    bool RaumBearbeiten(TSWRaum& raum);
    bool FensterBearbeiten(TSWFenster& fenster, bool neu);
    void Berechnen(TSWRaum* raum);
    void Fertig();
    TSWRaum* RaumVon(const TSWFenster* fenster) const;
    TSWRaum* AktuellerRaum() const;
    bool Voll(const TSWRaum* raum) const;
    void FensterNeuAnzeigen(TSWFenster* fenster, TSWRaum* raum);
    void RaumUmbenennen(TSWRaum* raum, const char* text);
    void FensterUmbenennen(TSWFenster* fenster, const char* text);
    void GlyphenSetzen();
    int Frage(const std::string& text, UINT titel, UINT typ);

    TProjekt* AktVariante = nullptr;
    TTreeList* EigenerBaum = nullptr;
    TTreeListInterface* Liste = nullptr;
    // The in-place edit: its control (while the tree has a window), text and row.
    QPointer<QLineEdit> Bearbeitung;
    std::string Bearbeitungstext;
    int BearbeitungsZeile = -1, BearbeitungsSpalte = -1;
    DECLARE_RESPONSE_TABLE(TSWDialog);
};
