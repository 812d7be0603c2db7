#pragma once
// TFensterBasisDialog: what the window-type library shows: the criteria manufacturer,
// designation, a U_w range, a largest g and a largest joint-permeability class, the sort
// order and the list of the matching window types (the generic browser over the window
// policy). TFensterDialog: the window-type library (dialog 6003), the client of the library
// window of kind 1: the standard, maker, user or backup file, and in the user file insert,
// copy, change (in the window-construction editor), delete and rename. Copy takes other
// files' window types into the user file. Closing stores the column widths and the
// rectangle and asks every editor of a library window type whether it may close.
// The data sheet of the one selected window type and the print-out of the selected ones
// open in the main window's client while the program has such sheets; closing the library
// closes the sheets of its window types.

#include "bibliothek/TBibliotheksBefehle.h"
#include "bibliothek/TBibliotheksPolitiken.h"
#include "bibliothek/TBrowserGastgeber.h"

#include <array>
#include <string>

class TButton;
class TCheckBox;
class TEdit;
class TRadioButton;

class TFensterBasisDialog : public TBrowserGastgeber<TFensterPolitik>
{
public:
    TFensterBasisDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);

    void SetupWindow() override;
    void BaumFuellen() override;
    virtual bool FilterPruefen(TRFenster* fenster);

    void CmSuchen() { BaumFuellen(); }
    // The information sheet of each selected window type in turn, until one is closed.
    void CmInfo();
    void CmFilterHersteller() { FilterUmschalten(0); }
    void CmFilterName() { FilterUmschalten(1); }
    void CmFilterU() { FilterUmschalten(2); }
    void CmFilterG() { FilterUmschalten(3); }
    void CmFilterFugen() { FilterUmschalten(4); }
    void EvSortierung() { BaumFuellen(); }
    void CmDatenblatt();
    // Only while hosted in a library window and the program has window data sheets.
    void CeDatenblatt(TCommandEnabler& ce);
    void LayoutAnpassen(const TSize& groesse);

    std::array<TCheckBox*, 5> FilterAn; // manufacturer, designation, U_w, g, class
    std::array<TEdit*, 6> FilterEdits;  // 127, 115, 116, 121, 220, 130
    TRadioButton* Standard;
    TRadioButton* Alphabet;

protected:
    void FilterUmschalten(int filter);
    TFensterPolitik::TKriterien Kriterien;

private:
    DECLARE_RESPONSE_TABLE(TFensterBasisDialog);
};

class TFensterDialog : public TFensterBasisDialog, public TBefehlsGastgeber<TRFenster>
{
public:
    TFensterDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);
    ~TFensterDialog() override;

    void SetupWindow() override;
    bool CanClose() override;
    bool FilterPruefen(TRFenster* fenster) override;

    void CmEinfuegen();
    void CmKopieren();
    void CmAendern();
    void CmLoeschen() { Befehle.Loeschen(); }
    void CmName() { Befehle.Umbenennen(); }
    void CmDatenbankWaehlen();
    void EvDoppelklick();
    void EvKontextmenue();
    void CmHelp();
    // The output sheet of the selected window types (the one before it closes).
    void CmAusgabe();
    void CeBearbeiten(TCommandEnabler& ce);
    void EvSize(UINT art, TSize& groesse);

    // 0 standard, 1 maker, 2 user, 3 backup (0 also when none is checked).
    int GezeigteBibliothek() const override;
    int BefehlsMeldung(const std::string& text, UINT titel, UINT typ) override;
    // The name dialog of an insert (the name is the designation too) or a copy.
    bool SatzBearbeiten(TRFenster& satz) override;
    bool PlatzPruefen(long bytes, UINT titel) override;
    void NeuFuellen() override { BaumFuellen(); }
    bool NameEingeben(std::string& name, UINT titel) override;
    void FensterDerSaetzeSchliessen(const std::vector<TRFenster*>& saetze) override;
    void Eingefuegt(TRFenster& satz) override;

    std::array<TRadioButton*, 4> Datenbank; // 112, 113, 114, 101 for codes 0 to 3
    std::array<TButton*, 4> Knoepfe;        // 123 insert, 124 change, 125 delete, 120 rename
    std::array<int, 6> Spaltenbreiten{};
    TBibliotheksBefehle<TFensterPolitik> Befehle;

    static bool Offen() { return Anzahl > 0; }

private:
    enum class TBefehl { Keiner, Einfuegen, Kopieren } Befehl = TBefehl::Keiner;
    static int Anzahl;
    DECLARE_RESPONSE_TABLE(TFensterDialog);
};
