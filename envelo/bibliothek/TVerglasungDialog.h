#pragma once
// TVerglasungBasisDialog: what the glazing library shows: the criteria manufacturer, name,
// a U range and a largest g, the sort order and the list of the matching glazings (the
// generic browser over the glazing policy). TVerglasungDialog: the glazing library (dialog
// 6007), the client of the library window of kind 4: the maker, user or backup file, and in
// the user file insert, copy, change (in the glazing record dialog), delete and rename.
// Copy takes other files' glazings into the user file. Closing stores the column widths
// and the rectangle.

#include "bibliothek/TBibliotheksBefehle.h"
#include "bibliothek/TBibliotheksPolitiken.h"
#include "bibliothek/TBrowserGastgeber.h"

#include <array>
#include <string>

class TButton;
class TCheckBox;
class TEdit;
class TRadioButton;

class TVerglasungBasisDialog : public TBrowserGastgeber<TVerglasungPolitik>
{
public:
    TVerglasungBasisDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);

    void SetupWindow() override;
    void BaumFuellen() override;
    virtual bool FilterPruefen(TVerglasung* verglasung);

    void CmSuchen() { BaumFuellen(); }
    // The selected glazings in the record dialog, read-only, until one is cancelled.
    void CmInfo();
    void CmFilterHersteller() { FilterUmschalten(0); }
    void CmFilterName() { FilterUmschalten(1); }
    void CmFilterU() { FilterUmschalten(2); }
    void CmFilterG() { FilterUmschalten(3); }
    void EvSortierung() { BaumFuellen(); }
    void LayoutAnpassen(const TSize& groesse);

    std::array<TCheckBox*, 4> FilterAn; // manufacturer, name, U, g
    std::array<TEdit*, 5> FilterEdits;  // 127, 115, 116, 121, 220
    TRadioButton* Standard;
    TRadioButton* Alphabet;

protected:
    void FilterUmschalten(int filter);
    TVerglasungPolitik::TKriterien Kriterien;

private:
    DECLARE_RESPONSE_TABLE(TVerglasungBasisDialog);
};

class TVerglasungDialog : public TVerglasungBasisDialog, public TBefehlsGastgeber<TVerglasung>
{
public:
    TVerglasungDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);
    ~TVerglasungDialog() override;

    void SetupWindow() override;
    bool CanClose() override;
    bool FilterPruefen(TVerglasung* verglasung) override;

    void CmEinfuegen();
    void CmKopieren();
    void CmAendern();
    void CmLoeschen() { Befehle.Loeschen(); }
    void CmName() { Befehle.Umbenennen(); }
    void CmDatenbankWaehlen();
    void EvDoppelklick();
    void EvKontextmenue();
    void CmHelp();
    void CeBearbeiten(TCommandEnabler& ce);
    void EvSize(UINT art, TSize& groesse);

    // 1 maker, 2 user, 3 backup.
    int GezeigteBibliothek() const override;
    int BefehlsMeldung(const std::string& text, UINT titel, UINT typ) override;
    bool SatzBearbeiten(TVerglasung& satz) override;
    bool PlatzPruefen(long bytes, UINT titel) override;
    void NeuFuellen() override { BaumFuellen(); }
    bool NameEingeben(std::string& name, UINT titel) override;
    void Eingefuegt(TVerglasung& satz) override;

    std::array<TRadioButton*, 3> Datenbank; // 113, 114, 101 for codes 1 to 3
    std::array<TButton*, 4> Knoepfe;        // 123 insert, 124 change, 125 delete, 120 rename
    std::array<int, 4> Spaltenbreiten{};
    TBibliotheksBefehle<TVerglasungPolitik> Befehle;

    static bool Offen() { return Anzahl > 0; }

private:
    bool Kopie = false;
    static int Anzahl;
    DECLARE_RESPONSE_TABLE(TVerglasungDialog);
};
