#pragma once
// The printouts of the output windows: how many pages the window's page layout has, and one
// page of it painted by the window onto the printer's page, one layout page stretched over
// the printable area in both directions. TWBAusweisPrintOut is the heat-demand certificate's:
// its window draws every page at the page's own place in the layout, a tenth wider.

#include "owl/Printing.h"

class bauphysMDIChild;

class TBauphysPrintout : public TPrintout
{
public:
    // `skalieren`: map the layout page onto the paper (every caller passes true).
    TBauphysPrintout(TPrinter* drucker, const char* titel, bauphysMDIChild* fenster, bool skalieren);

    // Pages 1 to the layout's page count; no selection.
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    // The printer's range becomes 1 to the page count.
    void BeginPrinting() override;
    // Within the printer's range.
    bool HasPage(int page) override;
    // The window's Paint while the layout's printing flag is 1, with the layout scrolled to
    // the page; the scroll state stays as set, the callers restore it.
    void PrintPage(int page, TRect& rect, unsigned flags) override;

protected:
    bauphysMDIChild* Fenster;
    bool Skalieren;
    TPrinter* Drucker;
    int Abbildung; // the mapping mode a page is painted in (MM_ANISOTROPIC)
    bool Ausweis = false;
};

class TWBAusweisPrintOut : public TBauphysPrintout
{
public:
    TWBAusweisPrintOut(TPrinter* drucker, const char* titel, bauphysMDIChild* fenster, bool skalieren)
        : TBauphysPrintout(drucker, titel, fenster, skalieren)
    {
        Ausweis = true;
    }
};
