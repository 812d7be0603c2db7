#pragma once
// A context on a paged device, a QPrinter or a QPdfWriter, page by page.

#include "gdi/TDC.h"

class QPagedPaintDevice;
class QPainter;

class TPrintDC : public TDC {
public:
    explicit TPrintDC(QPagedPaintDevice& device);
    // A paged context on another device (the print preview's page on the screen).
    explicit TPrintDC(std::unique_ptr<gdi::TDCBackend> backend);
    // A context on a painter its caller has begun on a paged device and ends itself, so that
    // the caller learns whether the device took the document.
    explicit TPrintDC(QPainter& painter);

    // The first page is open from the start; StartPage after EndPage opens the next one.
    int StartPage();
    int EndPage();

private:
    bool PageEnded = false;
};
