#pragma once
// TBrowserDialog and TBrowserGastgeber<P>: the dialog every library browser stands on (the
// component, window-type, glazing and frame libraries and their choosers). It owns the
// generic browser over the library's policy and the list it fills, and does what all of
// them do alike: the list's look, the wheel that scrolls it three rows, "Suchen" as the
// default button while a criterion has the focus, closing the library window around the
// dialog, the group boxes and the lower part that follow the window's size, the column
// widths and the rectangle kept in "bauphys.ini", the name dialog and the popup menu.

#include "bibliothek/TBibliotheksBrowser.h"
#include "bibliothek/TDateiDialog.h"

#include <array>
#include <string>
#include <vector>

class TEdit;
class TMDIClient;
class TProgrammZustand;
class TTreeList;

class TBrowserDialog : public TDateiDialog
{
public:
    TBrowserDialog(TWindow* parent, const TResId& resId, TProgrammZustand& zustand);

    // The list the browser fills (the dialog's own, or the test's stand-in).
    virtual TTreeListInterface* Baum() const = 0;

    // "Schliessen" and Esc close the library window around the dialog.
    void CmOk() override { FensterSchliessen(); }
    void CmCancel() override { FensterSchliessen(); }
    void FensterSchliessen();
    // While a criterion edit has the focus, Enter searches.
    void EvFilterFokus();
    void EvFilterFokusWeg();
    // Three rows a notch, only while the list has the focus.
    void EvMouseWheel(UINT tasten, int delta, const TPoint& punkt);

    TProgrammZustand& Zustand;

    // The main window's client that the hosting library window stands in; nullptr while the
    // dialog is not hosted (a modal chooser). Sheets and diagrams open only there.
    TMDIClient* BlattClient() const;

    // A number of an edit, as strtod reads it (a text that is none reads as 0).
    static double ZahlLesen(TEdit* e);

protected:
    // Multiple selection, the columns, white, the tree's font; each column as wide as its title.
    void BaumEinrichten(const std::vector<Spaltenbeschreibung>& spalten);
    void BaumEinrichten(TTreeListInterface& baum, const std::vector<Spaltenbeschreibung>& spalten);
    // The first `anzahl` widths stored for the list (none when the first is 0), each column
    // then at least as wide as its title needs.
    void BreitenSetzen(TTreeListInterface& baum, const int* breiten, int anzahl);
    // The three group boxes at the top, in dialog units; they follow the width.
    void GruppenboxenMerken(const TRect& datenbank, const TRect& suche, const TRect& sortieren);
    void GruppenboxenAnpassen(const TSize& groesse, const std::array<int, 3>& ids);
    // The lower part: the places of controls ids[i] in dialog units. The first `wachsen`
    // grow with the window, the others move right with it; w and h are the list's
    // reference extent (the list is place 1). The growing ones end at least two dialog units
    // above the bottom edge.
    void PlaetzeMerken(const std::vector<int>& ids, const std::vector<TRect>& einheiten);
    void PlaetzeAnpassen(const TSize& groesse, double w, double h, int wachsen = 2);
    bool PlaetzeGemerkt() const { return !Plaetze.empty(); }
    // Place i in pixels.
    TRect Platz(size_t i) const { return i < Plaetze.size() ? Plaetze[i].second : TRect(); }
    // The widths stored under the key, parsed into `anzahl` integers; `vorgabe` when none.
    void SpaltenLesen(const char* schluessel, const char* vorgabe, int* breiten, int anzahl) const;
    // The first `anzahl` column widths of the list under the key; with `rechteck` also the
    // dialog's rectangle under it.
    void SpaltenSchreiben(const char* schluessel, int anzahl, const char* rechteck = nullptr);
    // A name dialog on a 30-byte name (Windows-1252); true on OK.
    bool NamenDialog(UINT titel, UINT frage, std::string& name);
    // The first sub-menu of the menu resource at the cursor, right-button tracking.
    void Kontextmenue(TTreeListInterface& baum, UINT menue);
    // While rows of the list are dragged: over the list itself no drop (the no-drop
    // cursor), over the list `ziel` (control zielId) a drop on the row under the cursor.
    void ZiehenVerfolgen(TTreeListInterface& ziel, int zielId);
    // The drop: true when it fell on `ziel`'s control; the drop mark goes either way.
    bool AblegenAuf(int zielId);
    void ZielLoesen();

    TTreeList* EigenerBaum;

private:
    TTreeListInterface* ZielBaum = nullptr; // the list that shows the drop mark
    std::array<TRect, 3> Gruppenboxen{};
    std::vector<std::pair<int, TRect>> Plaetze;
};

template <class P> class TBrowserGastgeber : public TBrowserDialog
{
public:
    TBrowserGastgeber(TWindow* parent, const TResId& resId, TProgrammZustand& zustand, typename P::Datei& bibliothek)
        : TBrowserDialog(parent, resId, zustand), Browser(bibliothek, nullptr)
    {
        Browser.Baum = EigenerBaumSchnittstelle();
    }

    TTreeListInterface* Baum() const override { return Browser.Baum; }
    void BaumSetzen(TTreeListInterface* baum) { Browser.Baum = baum ? baum : EigenerBaumSchnittstelle(); }
    void AuswahlAktualisieren() { Browser.AuswahlAktualisieren(); }

    TBibliotheksBrowser<P> Browser;

private:
    TTreeListInterface* EigenerBaumSchnittstelle() const;
};

// The dialog's own list as the browser's list (TTreeList is a TTreeListInterface).
TTreeListInterface* EigeneListe(TTreeList* baum);

template <class P> TTreeListInterface* TBrowserGastgeber<P>::EigenerBaumSchnittstelle() const
{
    return EigeneListe(EigenerBaum);
}
