/*
 * Prints a page by letting the output window paint itself with its layout scrolled to that page
 * and the device context mapped so that a layout page covers the printable area. The layout's page
 * count feeds the print dialog and, in BeginPrinting, the printer's setup, which HasPage then
 * reads; with a printer, BeginPrinting therefore has to come before HasPage. PrintPage borrows the
 * device context and puts its mapping and clipping back afterwards.
 */
#include "shell/TBauphysPrintout.h"

#include "programm/bauphysMDIChild.h"

#include "dewpoint/text/TText.h"
#include "gdi/GdiConstants.h"
#include "gdi/TPrintDC.h"

TBauphysPrintout::TBauphysPrintout(TPrinter* drucker, const char* titel, bauphysMDIChild* fenster, bool skalieren)
    : TPrintout(titel), Fenster(fenster), Skalieren(skalieren), Drucker(drucker), Abbildung(MM_ANISOTROPIC)
{
}

void TBauphysPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage)
{
    minPage = 1;
    maxPage = Fenster->Text->Seitenanzahl;
    selFromPage = 0;
    selToPage = 1;
}

void TBauphysPrintout::BeginPrinting()
{
    if (Drucker) {
        Drucker->GetSetup().MinPage = 1;
        Drucker->GetSetup().MaxPage = Fenster->Text->Seitenanzahl;
    }
    TPrintout::BeginPrinting();
}

bool TBauphysPrintout::HasPage(int page)
{
    if (!Drucker) return page >= 1 && page <= Fenster->Text->Seitenanzahl;
    const TPrintDialogData& d = Drucker->GetSetup();
    return d.MinPage <= page && page <= d.MaxPage;
}

void TBauphysPrintout::PrintPage(int page, TRect& rect, unsigned)
{
    if (!DC) return;
    TText& t = *Fenster->Text;
    // A layout without a page size has nothing to map onto the paper.
    if (Skalieren && (t.Seitenbreite <= 0 || t.Seitenhoehe <= 0)) return;
    TPrintDC& dc = *DC;
    t.Drucken = 1;
    if (Ausweis) {
        t.ScrollPosition = t.ZeilenProSeite * page;
    } else {
        t.ScrollPosition = t.ZeilenProSeite * (page - 1);
        t.SichtbareSeite = page - 1;
    }
    int alteAbbildung = 0;
    TPoint alterViewportUrsprung, alterFensterUrsprung;
    TSize alteViewportGroesse, alteFenstergroesse;
    if (Skalieren) {
        // The mode comes first, because GDI ignores extents set in a fixed mode such as MM_TEXT.
        alteAbbildung = dc.SetMapMode(Abbildung);
        const TPoint ursprung = dc.GetViewportOrg();
        dc.SetViewportExt(PageSize, &alteViewportGroesse);
        dc.SetViewportOrg(Ausweis ? ursprung : TPoint(0, 0), &alterViewportUrsprung);
        if (Ausweis) {
            dc.SetWindowExt(TSize(static_cast<int>(t.Seitenbreite * 1.1), t.Seitenhoehe), &alteFenstergroesse);
            // With a layout page 1000 high, page 3 puts layout y 2000 at the viewport origin, the
            // top of its paper.
            dc.SetWindowOrg(TPoint(0, (page - 1) * t.Seitenhoehe), &alterFensterUrsprung);
        } else {
            dc.SetWindowExt(TSize(t.Seitenbreite, t.Seitenhoehe), &alteFenstergroesse);
            dc.SetWindowOrg(TPoint(0, 0), &alterFensterUrsprung);
        }
    }
    // The certificate's paint draws the pages around the one printed as well; the paper shows
    // only this page's band, not the neighbours' edges in its margins.
    TRegion alterClip;
    const bool hatteClip = Ausweis && Skalieren && dc.GetClipRgn(alterClip) == 1;
    if (Ausweis && Skalieren) {
        const TPoint o = dc.GetViewportOrg();
        // Clip regions are in device units, so the rectangle comes from the viewport origin and
        // PageSize, not from layout coordinates.
        TRect seite(o.x, o.y, o.x + PageSize.cx, o.y + PageSize.cy);
        if (hatteClip) seite = seite & alterClip.Rect();
        dc.SelectClipRgn(TRegion(seite));
    }
    Fenster->Paint(dc, false, rect);
    if (Ausweis && Skalieren) {
        if (hatteClip) dc.SelectClipRgn(alterClip);
        else dc.SelectClipRgn(nullptr);
    }
    if (Skalieren) {
        // The old extents go back while the anisotropic mode still accepts them; the old mode may
        // be a fixed one.
        dc.SetViewportExt(alteViewportGroesse);
        dc.SetWindowExt(alteFenstergroesse);
        dc.SetMapMode(alteAbbildung);
        dc.SetViewportOrg(alterViewportUrsprung);
        dc.SetWindowOrg(alterFensterUrsprung);
    }
    t.Drucken = 0;
}
