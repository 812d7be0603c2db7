#pragma once
// The component editor: TBauteilWindow, one MDI child per component type, hosts
// TBauteilDialog, which edits the type in place (a construction of the open project or a
// record of the component library). The dialog shows the sections, the layer build-up of
// the current section with the layers' values and moisture results, the U-values, and the
// placed components of the project that use the type. It keeps a copy of the type (and of
// its placed components) taken when it opened: closing either stores the edits (the
// library record is written; a project construction marks the project changed) or, on No
// in the closing question, puts the copies back.

#include "controls/TTreeList.h"
#include "core/Container.h"
#include "model/TPBauteil.h"
#include "model/TRBauteil.h"
#include "owl/Controls.h"
#include "owl/TDialog.h"
#include "owl/TMDI.h"

#include <memory>
#include <string>
#include <vector>

class TProgrammZustand;
class TProjekt;
class TBauteilDialog;

class TBauteilWindow : public TMDIChild
{
public:
    TBauteilWindow(TMDIClient& parent, TProgrammZustand& zustand, TBauteilDialog* dialog);
    ~TBauteilWindow() override;

    void SetupWindow() override;
    void EvMDIActivate(HWND activated, HWND deactivated);
    void EvGetMinMaxInfo(MINMAXINFO& info);
    LRESULT EvProjektGeaendert(WPARAM art, LPARAM);
    void EvDestroy();
    // Out of the program's list of component editors.
    void Austragen();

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

    // The checks before the edits are stored; 0: the dialog stays open.
    int SpeichernPruefen();

    // --- recomputation and display ---
    // bereiche 1 the current section, 2 all, else none.
    void BauteilBerechnen(int feuchte, int huelle, int bereiche);
    void ErgebnisseAnzeigen(int berechnen, int feuchte, int huelle, int bereiche);
    void SchichtBaumFuellen();
    void SchichtZeileEinfuegen(const TSchicht& schicht, int index);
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
    std::vector<int> Spaltenbreiten;        // 11, of the layer tree [pixels]
    std::vector<int> ProjektSpaltenbreiten; // 6, of the tree of placed components

    TTreeList *Schichten, *Projektbauteile;
    TStatic *Art, *MittelText, *Mittel, *UText, *U, *Urteil, *KeineProjektbauteile;
    TButton *Typ, *Klima, *Massnahme, *Bereiche, *Korrekturen, *Tauwasser, *Neu, *Aendern, *Loeschen, *Baustoff, *UWert;
    TComboBox *Bereich, *HeizungSchicht, *AbdichtungSchicht;
    TCheckBox *Heizung, *Abdichtung;
    TRadioButton *Schichtaufbau, *Direkt;
    TGlyphButton *Ok, *Abbruch, *Hilfe;

private:
    void Austragen();
    void Zuruecksetzen();
    bool BibliothekSchreiben(bool ok);
    DECLARE_RESPONSE_TABLE(TBauteilDialog);
};
