/*
 * Prints a report document through TPrintout: pages count from 1, and PrintPage() lets the
 * document draw into the rectangle that Seitenrechteck() fits into the printable area.
 */
#include "report/TBerichtAusdruck.h"

#include "report/TBerichtDokument.h"

#include "gdi/TPrintDC.h"

#include <algorithm>

// Keeps a reference, so the document must outlive the printout.
TBerichtAusdruck::TBerichtAusdruck(const TBerichtDokument& dokument)
    : TPrintout(dokument.GetJobName().c_str()), Dokument(dokument)
{
}

void TBerichtAusdruck::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage)
{
    minPage = 1;
    maxPage = std::max(1, Dokument.GetPageCount());
    selFromPage = 1;
    selToPage = 0;
}

bool TBerichtAusdruck::HasPage(int page) { return page >= 1 && page <= Dokument.GetPageCount(); }

TRect TBerichtAusdruck::Seitenrechteck(const TRect& flaeche)
{
    // The smaller ratio wins: an area of 4200 x 6000 gives s = 2, a page of 4200 x 5940 and a top
    // margin of 30.
    const double s = std::min(double(flaeche.Width()) / bericht::SeitenBreite,
                              double(flaeche.Height()) / bericht::SeitenHoehe);
    const int w = static_cast<int>(bericht::SeitenBreite * s), h = static_cast<int>(bericht::SeitenHoehe * s);
    const int left = flaeche.left + (flaeche.Width() - w) / 2, top = flaeche.top + (flaeche.Height() - h) / 2;
    return TRect(left, top, left + w, top + h);
}

void TBerichtAusdruck::PrintPage(int page, TRect& rect, unsigned)
{
    if (DC) Dokument.SeiteZeichnen(*DC, page, Seitenrechteck(rect));
}
