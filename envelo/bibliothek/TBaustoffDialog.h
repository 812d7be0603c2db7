#pragma once
// TBaustoffDialog: the material library (dialog 6001), the client of the library window of
// kind 2. It shows one of the four library files at a time (standard first) and maintains
// the user library through the generic library commands: insert in front of the selected
// row, copy (within the user library, or any other library's materials into it), change
// and delete. The standard, maker and backup libraries are read-only here. Closing stores
// the column widths and the dialog's rectangle.

#include "bibliothek/TBaustoffBasisDialog.h"
#include "bibliothek/TBaustoffInfoDialog.h"
#include "bibliothek/TBibliotheksBefehle.h"
#include "programm/Speicherplatz.h"

#include <array>
#include <functional>
#include <memory>

class TButton;
class TDateiWindow;

class TBaustoffDialog : public TBaustoffBasisDialog, public TBefehlsGastgeber<TBaustoff> {
public:
    TBaustoffDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);
    ~TBaustoffDialog() override;

    void SetupWindow() override;
    bool CanClose() override;
    bool FilterPruefen(TBaustoff* baustoff) override;

    void CmEinfuegen() { Befehle.Einfuegen(); }
    void CmKopieren() { Befehle.Kopieren(); }
    void CmAendern() { Befehle.Aendern(); }
    void CmLoeschen() { Befehle.Loeschen(); }
    void CmDatenbankWaehlen();
    void EvGruppenAuswahl();
    void EvDoppelklick();
    void EvKontextmenue();
    void CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1110); }
    void CeEinfuegen(TCommandEnabler& ce);
    void CeAendernLoeschen(TCommandEnabler& ce);
    void EvSize(UINT art, TSize& groesse);

    // The library code shown: 0 standard, 1 maker, 2 user, 3 backup.
    int GezeigteBibliothek() const override;

    // TBefehlsGastgeber
    int BefehlsMeldung(const std::string& text, UINT titel, UINT typ) override;
    bool SatzBearbeiten(TBaustoff& satz) override { return SatzDialog(satz, 0) == IDOK; }
    bool PlatzPruefen(long bytes, UINT titel) override;
    void NeuFuellen() override { BaumFuellen(); }

    std::array<TRadioButton*, 4> Datenbank; // 112, 113, 114, 101 for codes 0 to 3
    std::array<TButton*, 4> Knoepfe;         // 123 insert, 124 change, 125 delete, 126 copy
    std::array<int, 10> Spaltenbreiten{};    // stored widths [pixels]; the first 0: none stored
    TDateiWindow* Fenster = nullptr;
    TBibliotheksBefehle<TBaustoffPolitik> Befehle;

    // Whether the program has a material library dialog (the main window brings its window
    // to the front instead of opening another).
    static bool Offen() { return Anzahl > 0; }

private:
    void LayoutAnpassenListe(const TSize& groesse);
    std::array<TRect, 10> ListenReferenz{}; // group box 604, the list and eight buttons [pixels]
    static int Anzahl;
    DECLARE_RESPONSE_TABLE(TBaustoffDialog);
};
