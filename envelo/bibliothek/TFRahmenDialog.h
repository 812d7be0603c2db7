#pragma once
// TRahmenBasisDialog: what the frame library shows: the criteria manufacturer, name and a
// U_f,BW range, the sort order and the list of the matching frames (the generic browser
// over the frame policy). TFRahmenDialog: the frame library (dialog 6011), the client of
// the library window of kind 5: the maker, user or backup file, and in the user file
// insert, copy, change (in the frame record dialog), delete and rename. Copy takes other
// files' frames into the user file. Closing stores the column widths and the rectangle.

#include "bibliothek/TBibliotheksBefehle.h"
#include "bibliothek/TBibliotheksPolitiken.h"
#include "bibliothek/TBrowserGastgeber.h"

#include <array>
#include <string>

class TButton;
class TCheckBox;
class TEdit;
class TProgrammZustand;
class TRadioButton;
class TTreeList;

class TRahmenBasisDialog : public TBrowserGastgeber<TRahmenPolitik> {
public:
    TRahmenBasisDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);
    ~TRahmenBasisDialog() override;

    void SetupWindow() override;
    void BaumFuellen() override;
    virtual bool FilterPruefen(TRahmen* rahmen);

    void CmSuchen() { BaumFuellen(); }
    // The selected frames in the record dialog, read-only, until one is cancelled.
    void CmInfo();
    void CmFilterHersteller() { FilterUmschalten(0); }
    void CmFilterName() { FilterUmschalten(1); }
    void CmFilterU() { FilterUmschalten(2); }
    void EvSortierung() { BaumFuellen(); }
    void LayoutAnpassen(const TSize& groesse);

    std::array<TCheckBox*, 3> FilterAn; // manufacturer, name, U_f,BW
    std::array<TEdit*, 4> FilterEdits;  // 127, 115, 116, 121
    TRadioButton* Standard;
    TRadioButton* Alphabet;

protected:
    void FilterUmschalten(int filter);
    TRahmenPolitik::TKriterien Kriterien;

private:
    DECLARE_RESPONSE_TABLE(TRahmenBasisDialog);
};

class TFRahmenDialog : public TRahmenBasisDialog, public TBefehlsGastgeber<TRahmen> {
public:
    TFRahmenDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);
    ~TFRahmenDialog() override;

    void SetupWindow() override;
    bool CanClose() override;
    bool FilterPruefen(TRahmen* rahmen) override;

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
    bool SatzBearbeiten(TRahmen& satz) override;
    bool PlatzPruefen(long bytes, UINT titel) override;
    void NeuFuellen() override { BaumFuellen(); }
    bool NameEingeben(std::string& name, UINT titel) override;
    void Eingefuegt(TRahmen& satz) override;

    std::array<TRadioButton*, 3> Datenbank; // 113, 114, 101 for codes 1 to 3
    std::array<TButton*, 4> Knoepfe;         // 123 insert, 124 change, 125 delete, 120 rename
    std::array<int, 3> Spaltenbreiten{};
    TBibliotheksBefehle<TRahmenPolitik> Befehle;

    static bool Offen() { return Anzahl > 0; }

private:
    bool Kopie = false;
    static int Anzahl;
    DECLARE_RESPONSE_TABLE(TFRahmenDialog);
};
