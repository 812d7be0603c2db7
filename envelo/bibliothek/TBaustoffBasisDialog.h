#pragma once
// TBaustoffBasisDialog: what the material library and the material chooser show alike: the
// 14 groups, the sub-groups with their hit counts, the search criteria (manufacturer, name,
// ranges of lambda, mu and density), the sort order and the list of the matching materials
// with its ten columns, the keys of its rows, the selected materials and the current key
// (the generic browser over the material policy). The derived dialogs decide through
// FilterPruefen which libraries appear and add their commands.
//
// The list is the template's tree list; a test may put a recording list in its place.

#include "bibliothek/TBaustoffPolitik.h"
#include "bibliothek/TBibliotheksBrowser.h"
#include "bibliothek/TDateiDialog.h"

#include <array>
#include <string>

class TCheckBox;
class TEdit;
class TListBox;
class TProgrammZustand;
class TRadioButton;
class TTreeList;

class TBaustoffBasisDialog : public TDateiDialog {
public:
    TBaustoffBasisDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);
    ~TBaustoffBasisDialog() override;

    void SetupWindow() override;
    void BaumFuellen() override;
    // Writes the sort order (BaustoffSortierung), then the class library's close query.
    bool CanClose() override;
    // Whether the material passes the criteria (and counts it, by the browser's group test).
    virtual bool FilterPruefen(TBaustoff* baustoff);

    // "Schliessen" and Esc close the library window around the dialog (its close query
    // asks this dialog's CanClose), not the dialog alone.
    void CmOk() override { FensterSchliessen(); }
    void CmCancel() override { FensterSchliessen(); }
    void FensterSchliessen();

    void AuswahlAktualisieren() { Browser.AuswahlAktualisieren(); }
    void CmSuchen() { BaumFuellen(); }
    // The selected materials in the record dialogs, read-only, until one is cancelled.
    void CmInfo();
    void EvMouseWheel(UINT tasten, int delta, const TPoint& punkt);
    void CmHerstellerFilter() { FilterUmschalten(0); }
    void CmNameFilter() { FilterUmschalten(1); }
    void CmLambdaFilter() { FilterUmschalten(2); }
    void CmMuFilter() { FilterUmschalten(3); }
    void CmDichteFilter() { FilterUmschalten(4); }
    void EvSortierung() { BaumFuellen(); }
    void EvFilterFokus();
    void EvFilterFokusWeg();
    // Group boxes 601 to 603 follow the width of the client area [pixels].
    void LayoutAnpassen(const TSize& groesse);

    // The record dialog of the material's kind (7789 system materials, else 7788), mode 0
    // edit or 1 view; IDOK or IDCANCEL.
    int SatzDialog(TBaustoff& baustoff, int modus);

    TTreeListInterface* Baum() const { return Browser.Baum; }
    void BaumSetzen(TTreeListInterface* baum);

    TProgrammZustand& Zustand;
    TBibliotheksBrowser<TBaustoffPolitik> Browser;

    TListBox* Gruppen;
    TListBox* Untergruppen;
    std::array<TCheckBox*, 5> FilterAn;  // manufacturer, name, lambda, mu, density
    std::array<TEdit*, 8> FilterEdits; // 120, 115, 116, 121, 117, 220, 127, 128
    TRadioButton* Standard;
    TRadioButton* Alphabet;

protected:
    void LayoutVorbereiten();
    void FilterUmschalten(int filter);
    TTreeList* EigenerBaum;
    std::array<TRect, 3> Referenz{}; // group boxes 601 to 603 [pixels]

private:
    // The criteria as the edits say at the start of a fill.
    struct TKriterien {
        bool Hersteller = false, Name = false, Lambda = false, Mu = false, Dichte = false;
        std::string HerstellerText, NameText; // upper-cased
        double LambdaMin = 0, LambdaMax = 0, MuMin = 0, MuMax = 0, DichteMin = 0, DichteMax = 0;
    } Kriterien;
    void KriterienLesen();
    DECLARE_RESPONSE_TABLE(TBaustoffBasisDialog);
};
