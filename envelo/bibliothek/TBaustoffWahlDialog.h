#pragma once
// TBaustoffWahlDialog: the material chooser (dialog 7777), modeless in a library window of
// kind 0 opened by the component editor. It browses all four libraries or one of them and
// hands the selected library records to the one open component window, which inserts them
// as layers ("Einfuegen") or replaces its selected layer by them ("Ersetzen"); afterwards it
// warns once each about materials whose mu or lambda the calculation cannot use. It never
// changes the library. Closing stores its column widths, its rectangle and the sort order.

#include "bibliothek/TBaustoffBasisDialog.h"
#include "bibliothek/TBaustoffInfoDialog.h"

#include <array>

class TButton;
class TStatic;

class TBaustoffWahlDialog : public TBaustoffBasisDialog {
public:
    TBaustoffWahlDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand, const TBaustoffSchluessel* schluessel);
    ~TBaustoffWahlDialog() override;

    void SetupWindow() override;
    bool CanClose() override;
    bool FilterPruefen(TBaustoff* baustoff) override;

    void CmEinfuegen() { Uebernehmen(false); }
    void CmErsetzen() { Uebernehmen(true); }
    void Uebernehmen(bool ersetzen);
    void CmDatenbankWaehlen() { BaumFuellen(); }
    void EvGruppenAuswahl() { BaumFuellen(); }
    void EvKontextmenue();
    void CmHelp() { TBibliotheksHilfe::Zeigen(GetHandle(), 1114); }
    void EvSize(UINT art, TSize& groesse);
    void EvGetMinMaxInfo(MINMAXINFO& info);

    // -1 all libraries, else the code shown.
    int GezeigteBibliothek() const;

    std::array<TRadioButton*, 5> Datenbank; // 119 all, 112, 113, 114, 101 for codes 0 to 3
    std::array<int, 10> Spaltenbreiten{};    // stored widths [pixels]; the first 0: none stored

    static bool Offen() { return Anzahl > 0; }

private:
    std::array<TRect, 11> Referenz{}; // [pixels]
    static int Anzahl;
    DECLARE_RESPONSE_TABLE(TBaustoffWahlDialog);
};
