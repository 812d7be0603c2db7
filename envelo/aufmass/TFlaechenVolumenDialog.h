#pragma once
// TFlaechenVolumenDialog: an area or a volume as a list of take-off entries, each a name
// with a value that may come from a small formula with its own variable definitions. The
// dialog works on the caller's copy of its list; the caller takes the copy over only after
// OK. The list shows number, name and value with the sum below; the formula section under
// the list opens for an entry with a formula. The two volume entries the project makes
// itself for simplified take-offs are reserved: they are neither copied, deleted, given a
// formula nor renamed or changed here.

#include "controls/TTreeList.h"
#include "core/Container.h"
#include "model/TDimVolumen.h"
#include "owl/Controls.h"
#include "owl/TDialog.h"

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

using TDimListe = TISListImp<TDimVolumen>;

class TFlaechenVolumenDialog : public TDialog
{
public:
    enum : int { Flaeche = 2, Volumen = 3 };

    // `liste` stays the caller's; `bibliothek` is the library folder (with '/') that holds
    // the formula collection.
    TFlaechenVolumenDialog(TWindow* parent, const TResId& resId, TDimListe* liste, long positionsnummer,
                           const char* name, int art, double lg, double lp, bool fenster,
                           const std::string& bibliothek);
    ~TFlaechenVolumenDialog() override;

    void SetupWindow() override;
    void CmOk() override;
    void Destroy(int retVal = 0) override;

    // What the caller reads back after OK.
    long Positionsnummer;
    double l_g, l_p;

    // --- the handlers ---
    void CmHelp();
    void CmNeu();
    void CmKopieren();
    void CmLoeschen();
    void CmFormelSpeichern();
    void CmBerechnen();
    void CmFormelsammlung();
    void CmFormelAnzeigen();
    void CmFormelLoeschen();
    void EvNummerGeaendert();
    void AuswahlGeaendert();
    void ZelleBearbeiten();
    // The in-place editor over a cell (ZelleBearbeiten: the current one).
    void ZelleOeffnen(int zeile, int spalte);
    void BearbeitungAbbrechen();
    // True when the cell was taken (or none was being edited).
    bool BearbeitungBeenden();
    void EvKontextmenue();
    void CeZeileGewaehlt(TCommandEnabler& ce);
    void CeOhneFormel(TCommandEnabler& ce);
    void CeMitFormel(TCommandEnabler& ce);

    // --- the parts ---
    void ListeAnzeigen();
    void SummeAnzeigen();
    void FormelAnzeigen();
    void EingabenUebernehmen();
    // With messages: a syntax error selects its character and says where it is.
    void FormelBerechnen(bool meldungen);
    void FormelteilUmschalten(bool offen);
    bool FormelteilOffen() const { return Offen; }
    // The entry at a row, or none.
    TDimVolumen* Eintrag(int zeile) const;
    TEdit* Zelleneditor() const { return Zelle; }

    TTreeList* Liste;
    TEdit *Nummer, *Variablen, *Formel, *LgFeld, *LpFeld;
    TStatic *Summe, *Ergebnis;
    TRadioButton *Radiant, *Grad;
    TButton *Neu, *Kopieren, *Loeschen, *FormelZeigen, *FormelWeg, *Sammlung, *Berechnen, *Speichern;
    TGlyphButton *Ok, *Abbruch, *Hilfe;

    TDimListe* Eintraege;
    TDimVolumen* Aktuell = nullptr;
    int Zeile = -1; // the selected row
    int Art;
    std::string Name;
    std::string Bibliothek;
    bool Fenster;
    bool Reserviert = false;
    bool Unterdruecken = false;
    bool Offen = true;
    int HoeheOffen = 0, HoeheZu = 0; // of the dialog's client area; HoeheZu: the formula frame's top [pixels]
    std::vector<QPointer<QWidget>> Formelteil; // the controls hidden with the formula part
    std::string Reserve1, Reserve2;  // the names of the two reserved volume entries

private:
    bool IstReserviert(const TDimVolumen* e) const;
    void ReserviertMelden();
    void ErgebnisInListe();
    void LeerenZustand();
    void FelderFuerEintraege(bool an);
    TEdit* Zelle = nullptr;
    int ZellZeile = -1, ZellSpalte = -1;
    DECLARE_RESPONSE_TABLE(TFlaechenVolumenDialog);
};
