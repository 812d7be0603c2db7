#pragma once
// A context on a paged device, a QPrinter or a QPdfWriter, page by page.

#include "gdi/TDC.h"

class QPagedPaintDevice;

class TPrintDC : public TDC {
public:
    explicit TPrintDC(QPagedPaintDevice& device);

    // The first page is open from the start; StartPage after EndPage opens the next one.
    int StartPage();
    int EndPage();

private:
    bool PageEnded = false;
};
