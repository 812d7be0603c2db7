#pragma once
// TBauteilGlaserWindow: the MDI child in which the calculation program shows the Glaser
// sheet of one section. The sheet is painted at the screen's size whatever the window's
// size, and the scroll bars and keys move it. The opener keeps its open Glaser windows in
// a list; a window takes itself out of it when it closes. It prints, sets up the printer
// and previews its sheet through the print-out and preview of dewpoint/print; without a
// printer from the opener the first of these commands makes one, which the window keeps
// and releases with itself.
//
// GlaserHinweisZeigen runs one of the two notices the openers show before a Glaser window
// of a section whose condensate also falls in the evaporation period.

#include "owl/TMDI.h"

#include <functional>
#include <memory>
#include <string>

class TBauteilGlaser;
class TBtGrafikGroessen;
class TBtTextGroessen;
class TKlima;
class TPrinter;
class TRBauteil;
class TUnterlegungsGroessen;

// The opener's list of its open diagram windows: called with the window when it closes.
using TDiagrammFensterliste = std::function<void(TWindow* fenster)>;

class TBauteilGlaserWindow : public TMDIChild
{
public:
    // The printer, component type, climate and settings stay the opener's; projektName is
    // copied (a blank for a component type of the library).
    TBauteilGlaserWindow(TMDIClient& parent, const char* title, TPrinter* printer, const char* projektName,
                         TRBauteil* bauteil, int bereichNummer, TKlima* klima, TDiagrammFensterliste fensterliste,
                         TBtGrafikGroessen* grafikGroessen, TBtTextGroessen* textGroessen,
                         TUnterlegungsGroessen* unterlegungsGroessen);
    ~TBauteilGlaserWindow() override;

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool CanClose() override;

    void EvSize(UINT sizeType, TSize& size);
    void EvVScroll(UINT scrollCode, UINT thumbPos, HWND scrollBar);
    void EvKeyDown(UINT key, UINT repeatCount, UINT flags);
    void CmFilePrint();
    void CmFilePrintSetup();
    void CmFilePrintPreview();

    TBauteilGlaser& Zeichner() { return *Maler; }
    // The opener's printer, else the one the window made; nullptr before a print command.
    TPrinter* Drucker() const { return DruckerVomOeffner; }
    const std::string& ProjektName() const { return Projektname; }

private:
    // The page step: a twelfth of the client height, in scroll units.
    long Seite() const;

    std::unique_ptr<TBauteilGlaser> Maler;
    // The printer, made when the opener gave none.
    TPrinter* DruckerHolen();

    TPrinter* DruckerVomOeffner; // the opener's (not owned) or EigenerDrucker
    std::unique_ptr<TPrinter> EigenerDrucker;
    int BereichNummer;
    TRBauteil* Bauteil;             // not owned
    [[maybe_unused]] TKlima* Klima; // kept; the sheet reads the component type's own climate
    TDiagrammFensterliste Fensterliste;
    std::string Projektname; // whole; the heading box clips it

    DECLARE_RESPONSE_TABLE(TBauteilGlaserWindow);
};

// Notice 1250 (the switch to count such condensate is off) or 1251 (it is on), modal on
// dewpoint's own resources; returns the id that ended it.
int GlaserHinweisZeigen(TWindow* parent, bool tauwasserInVerdunstungBeruecksichtigt);
