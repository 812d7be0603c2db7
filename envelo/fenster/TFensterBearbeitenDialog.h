#pragma once
// TFensterBearbeitenDialog: the client of the window-construction editor (dialog 1006). The
// upper half edits one window type (U_w method, glazing, frame, shares, psi values), the
// lower half lists the type's placed windows with their results and edits the one selected.
// Every edit goes at once into the live records, recalculates the variant and posts the
// refresh; the copies taken at opening let the user reject everything on closing. In
// library mode the record is a window library's and is written back to its file on closing.
//
// Three guards keep the dialog's own writes into its fields from starting computations:
// Einrichten (set-up and showing a whole record), Beschaeftigt (computed values written
// into fields) and Aktualisieren (the placed window re-read after a project change).

#include "fenster/Fensterhilfen.h"
#include "fenster/UwTabellen.h"

#include "owl/TDialog.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TCheckBox;
class TComboBox;
class TEdit;
class TFensterWindow;
class TGlyphButton;
class TGroupBox;
class TPFenster;
class TProgrammZustand;
class TProjekt;
class TRadioButton;
class TRFenster;
class TStatic;
class TTreeList;
class TTreeListInterface;

class TFensterBearbeitenDialog : public TDialog
{
public:
    TFensterBearbeitenDialog(TProgrammZustand& zustand, TRFenster* fenster, TPFenster* projektfenster,
                             TFensterhilfen* hilfen = nullptr);
    ~TFensterBearbeitenDialog() override;

    void SetupWindow() override;
    bool CanClose() override;
    void CmOk() override;
    void CmCancel() override;
    void CmHelp();
    void Schliessen(int ergebnis);

    void WerteAnzeigen();
    void ProjektfensterWerteAnzeigen();
    void WerteUebernehmen();
    void ProjektfensterAktualisieren();
    void ProjektfensterlisteAnzeigen();
    void ProjektfensterlisteAktualisieren();
    void ProjektfensterAusblenden();
    void ProjektfensterEinblenden();
    bool AnforderungenPruefen();
    void ListenFuellen();
    void TabellenlistenFuellen();

    // U_w by the methods: the formulas and the tables.
    void UwBerechnen();
    void UwEingabenLesen();
    void EvTabellenwertGewaehlt();
    void AnteilePruefen();
    void UfBemessungswertBestimmen();
    void PsiGVorgeben();
    void PsiPVorgeben();
    void EvVerglasungstypGewaehlt() { PsiGVorgeben(); }
    void EvRahmenmaterialGewaehlt() { PsiGVorgeben(); }
    void EvScheibenanzahlGewaehlt();

    // The method display and the recalculation.
    void VerfahrenAnzeigen();
    void CmRahmenanteil();
    void EvPaneelanteilGeaendert();
    void PaneelAnzeigen();
    void CmUfAusTabelle();
    void NeuBerechnen(int wParam, int lParam);
    void ProjektfensterNeuBerechnen();

    // The fields of the lower half and the check boxes.
    void EvOrientierungGeaendert();
    void EvNeigungGeaendert();
    void EvAnzahlGeaendert();
    void EvUwGeaendert();
    void EvFugenklasseGeaendert();
    void EvGGeaendert();
    void CmHeizkoerper();
    void CmSonderverglasung();
    void EvProjektfensterGewaehlt();
    LRESULT EvMouseWheel(WPARAM wParam, LPARAM lParam);
    void EvSize(UINT sizeType, const TSize& size);
    void LayoutInitialisieren();
    void LayoutAnpassen(const TSize& size);

    // The list's mouse actions and its popup.
    void EvListeKlick();
    void EvListeKontextmenue();

    // Entry aids and library records.
    void CmFlaecheEingeben();
    void CmF_xEingeben();
    void CmVerschattungen();
    void CmProjektfensterDatenblatt();
    void CmFensterDatenblatt();
    void CmFensterAusDatenbank();
    void CmFensterSpeichern();
    void CmWeitereFensterdaten();
    void CmVerglasungAuswaehlen();
    void CmVerglasungSpeichern();
    void CmVerglasungHersteller();
    void CmRahmenAuswaehlen();
    void CmRahmenSpeichern();
    void CmRahmenHersteller();
    void CmBaulicheMassnahme();
    void CmKorrektur();
    void MassnahmeFreigeben();

    // The list control (the dialog's own, or a stand-in the tests set before SetupWindow).
    TTreeListInterface* Liste() const { return ListeRolle; }
    void ListeSetzen(TTreeListInterface* liste) { ListeRolle = liste; }
    // The placement list entries of the type that name a placed window of the variant.
    std::vector<TPFenster*> Platzierungen() const;

    TProgrammZustand& Zustand;
    TFensterhilfen* Hilfen;
    TUwTabellen Tabellen;
    int Einrichten = 1;
    int Aktualisieren = 0;
    int ProjektModus = 1;
    int Geaendert = 0;
    int Beschaeftigt = 0;
    TFensterWindow* Rahmenfenster = nullptr;
    TRFenster* Fenster;
    std::unique_ptr<TRFenster> FensterKopie;
    std::vector<std::unique_ptr<TPFenster>> ProjektfensterKopien;
    TPFenster* Projektfenster = nullptr;
    uint8_t* AusrichtungGesperrt = nullptr;
    int ProjektfensterIndex = -1;
    int ProjektfensterNummer = -1;
    bool TabellenwertFehlt = false; // the last table look-up found no value

    // Controls.
    TComboBox *Verfahren, *Verglasungsart, *Scheiben, *Paneeltyp, *UfListe, *UgListe, *Rahmenmaterial, *Orientierung;
    TEdit *Bezeichnung, *VerglasungName, *RahmenName, *Uw, *Korrekturwert, *UwBW, *Fugenklasse, *Rahmenanteil,
        *Paneelanteil, *Up, *G, *Ug, *UfBW, *Uf, *PsiG, *PsiP, *Neigung, *Anzahl;
    TRadioButton *Rahmen30, *Rahmen20;
    TCheckBox *Sonderverglasung, *UfAusTabelle, *Abstandhalter, *Heizkoerper, *Abdeckung;
    TStatic *KeineProjektfenster, *F_c, *F_s, *TabellenwertFehltText;
    TTreeList* EigeneListe;
    TGlyphButton *Ok, *Abbruch, *Hilfe;
    std::vector<TGlyphButton*> Speichern;

private:
    TProjekt* Variante() const;
    int Verfahrensindex() const;
    void Zeigen(int id, bool zeigen);
    double Zahl(const TEdit* e, size_t zeichen = 10) const;
    void Schreiben(TEdit* e, const char* format, double wert);
    // The value each edit was last given and its fewest decimals, for Zahl.
    std::map<const TEdit*, std::pair<double, int>> Gezeigt;
    void FensterZeile(int zeile, const TPFenster& w, double summen[6], bool& zuschlag);
    bool BibliothekSpeichern();
    bool Verfuegbar(TFensterhilfen::THilfe h) const { return Hilfen && Hilfen->Vorhanden(h); }

    TTreeListInterface* ListeRolle = nullptr;
    TRect LayoutRechtecke[30];
    int LayoutIds[30] = {};
    int LayoutAnzahl = 0;
    std::unique_ptr<TFensterhilfen> KeineHilfen; // the program's own aids when the opener gives none

    DECLARE_RESPONSE_TABLE(TFensterBearbeitenDialog);
};
