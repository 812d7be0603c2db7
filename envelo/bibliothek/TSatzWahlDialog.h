#pragma once
// TSatzWahlDialog<A>: the modal choosers with which the window editor takes a glazing
// (TVerglasungEinfuegenDialog, dialog 6009) or a frame (TRahmenEinfuegenDialog, 6013) from
// any of the three library files. "Einfügen", the popup item or a double click takes the
// one selected record: the dialog ends with 10 and GewaehlterDatensatz points to the
// library's record, which the caller copies. "Schließen" and Cancel choose nothing.
// Closing stores the column widths.

#include "bibliothek/TFRahmenDialog.h"
#include "bibliothek/TVerglasungDialog.h"
#include "programm/BibliothekIds.h"

#include <array>

class TRadioButton;

// What the two choosers do apart.
struct TVerglasungWahl
{
    using Basis = TVerglasungBasisDialog;
    using Satz = TVerglasung;
    static constexpr int Spalten = 4;
    static const char* const Schluessel;
    static const char* const Vorgabe;
    static const UINT GenauEinen, Titel;
    static constexpr unsigned long Hilfe = 1597;
};

struct TRahmenWahl
{
    using Basis = TRahmenBasisDialog;
    using Satz = TRahmen;
    static constexpr int Spalten = 3;
    static const char* const Schluessel;
    static const char* const Vorgabe;
    static const UINT GenauEinen, Titel;
    static constexpr unsigned long Hilfe = 1599;
};

template <class A> class TSatzWahlDialog : public A::Basis
{
public:
    using Satz = typename A::Satz;
    static constexpr int Gewaehlt = 10; // the result when a record was chosen

    TSatzWahlDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);

    void SetupWindow() override;
    bool CanClose() override;
    bool FilterPruefen(Satz* satz) override;
    void CmOk() override { TDialog::CmOk(); }
    void CmCancel() override { TDialog::CmCancel(); }
    bool Find(TEventInfo& info) override;

    void CmEinfuegen();
    void CmDatenbankWaehlen() { this->BaumFuellen(); }
    void EvKontextmenue() { this->Kontextmenue(*this->Baum(), IDM_SATZ_WAHL); }
    void CmHelp();

    // 0 all, else the library code 1 to 3.
    int GezeigteBibliothek() const;

    std::array<TRadioButton*, 4> Datenbank; // 102 all, 113, 114, 101 for codes 1 to 3
    std::array<int, A::Spalten> Spaltenbreiten{};
    Satz* GewaehlterDatensatz = nullptr;
};

using TVerglasungEinfuegenDialog = TSatzWahlDialog<TVerglasungWahl>;
using TRahmenEinfuegenDialog = TSatzWahlDialog<TRahmenWahl>;
extern template class TSatzWahlDialog<TVerglasungWahl>;
extern template class TSatzWahlDialog<TRahmenWahl>;
