#pragma once
// TBauteilBasisDialog: what the component library shows: the ten group rows, the criteria
// name, U-value and thickness, the sort order and the list of the matching components with
// name, U-value and thickness (the generic browser over the component policy).
// TBauteilDateiDialog: the component library (dialog 6004), the client of the library
// window of kind 3: the maker or the user library, and in the user library insert, copy,
// change (in the component editor), delete and rename. Copy takes maker components into
// the user library. Closing stores the column widths and the rectangle, closes the sheets
// and diagrams of library components and asks every editor of one whether it may close.

#include "bibliothek/TBibliotheksBefehle.h"
#include "bibliothek/TBibliotheksPolitiken.h"
#include "bibliothek/TBrowserGastgeber.h"

#include <array>
#include <string>

class TButton;
class TCheckBox;
class TEdit;
class TListBox;
class TProgrammZustand;
class TRadioButton;
class TTreeList;

class TBauteilBasisDialog : public TBrowserGastgeber<TBauteilPolitik> {
public:
    TBauteilBasisDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);
    ~TBauteilBasisDialog() override;

    void SetupWindow() override;
    void BaumFuellen() override;
    // Whether the component passes group and criteria.
    virtual bool FilterPruefen(TRBauteil* bauteil);

    void CmSuchen() { BaumFuellen(); }
    // The information sheet of each selected component in turn, until one is closed.
    void CmInfo();
    void CmNameFilter() { FilterUmschalten(0); }
    void CmUFilter() { FilterUmschalten(1); }
    void CmDickeFilter() { FilterUmschalten(2); }
    void EvSortierung() { BaumFuellen(); }
    // Group boxes 501 to 503 follow the width of the client area [pixels].
    void GruppenboxenAnpassen(const TSize& groesse);

    // The sheets and diagrams of the one selected component, in the main window's client.
    void CmDatenblatt();
    // The periodic values of every section over a day first, also when the sheet is open.
    void CmPeriodisch();
    void CmTemperaturverlauf();
    // The diagrams of section 0.
    void CmTemperaturGrafik();
    void CmGlaserGrafik();
    // Only while hosted in a library window; the sheets while the program has their kind.
    void CeBlatt(TCommandEnabler& ce);

    TListBox* Gruppen;
    std::array<TCheckBox*, 3> FilterAn; // name, U-value, thickness
    std::array<TEdit*, 5> FilterEdits;  // 115, 116, 121, 117, 220
    TRadioButton* Standard;
    TRadioButton* Alphabet;

protected:
    void FilterUmschalten(int filter);
    // The one selected component (7446 under `titel` when there is not exactly one) in a
    // hosted dialog; nullptr otherwise.
    TRBauteil* EinBauteil(UINT titel);
    TBauteilPolitik::TKriterien Kriterien;

private:
    DECLARE_RESPONSE_TABLE(TBauteilBasisDialog);
};

class TBauteilDateiDialog : public TBauteilBasisDialog, public TBefehlsGastgeber<TRBauteil> {
public:
    TBauteilDateiDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);
    ~TBauteilDateiDialog() override;

    void SetupWindow() override;
    bool CanClose() override;
    bool FilterPruefen(TRBauteil* bauteil) override;

    void CmEinfuegen();
    void CmKopieren();
    void CmAendern();
    void CmLoeschen() { Befehle.Loeschen(); }
    void CmName() { Befehle.Umbenennen(); }
    void CmDatenbankWaehlen();
    void EvGruppenAuswahl();
    void EvDoppelklick();
    void EvKontextmenue();
    void CmHelp();
    // The output sheet of the selected components (the one before it closes).
    void CmAusgabe();
    void CeEinfuegen(TCommandEnabler& ce);
    void CeBearbeiten(TCommandEnabler& ce);
    void EvSize(UINT art, TSize& groesse);

    // 1 maker, 2 user.
    int GezeigteBibliothek() const override;
    int BefehlsMeldung(const std::string& text, UINT titel, UINT typ) override;
    // The name dialog of an insert or a copy within the user library.
    bool SatzBearbeiten(TRBauteil& satz) override;
    bool PlatzPruefen(long bytes, UINT titel) override;
    void NeuFuellen() override { BaumFuellen(); }
    bool NameEingeben(std::string& name, UINT titel) override;
    void FensterDerSaetzeSchliessen(const std::vector<TRBauteil*>& saetze) override;
    void Eingefuegt(TRBauteil& satz) override;

    TRadioButton* Hersteller;
    TRadioButton* Anwender;
    std::array<TButton*, 4> Knoepfe; // 123 insert, 124 change, 125 delete, 120 rename
    std::array<int, 3> Spaltenbreiten{};
    TBibliotheksBefehle<TBauteilPolitik> Befehle;

    static bool Offen() { return Anzahl > 0; }

private:
    enum class TBefehl { Keiner, Einfuegen, Kopieren } Befehl = TBefehl::Keiner;
    static int Anzahl;
    DECLARE_RESPONSE_TABLE(TBauteilDateiDialog);
};
