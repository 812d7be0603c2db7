#pragma once
// TBerichtAusdruck: a report document as a printout, page by page, each page scaled into
// the device's printable area with its aspect kept, for the printer, the PDF file and the
// preview alike.

#include "owl/Printing.h"

class TBerichtDokument;

class TBerichtAusdruck : public TPrintout {
public:
    explicit TBerichtAusdruck(const TBerichtDokument& dokument);
    void GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) override;
    bool HasPage(int page) override;
    void PrintPage(int page, TRect& rect, unsigned flags) override;

    // Where a page goes in a printable area [device units]: as large as fits, centred.
    static TRect Seitenrechteck(const TRect& flaeche);

private:
    const TBerichtDokument& Dokument;
};
