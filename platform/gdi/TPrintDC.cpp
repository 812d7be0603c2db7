/*
 * Lets the paged device open a further page only when StartPage follows EndPage; any other
 * StartPage keeps the current page.
 */
#include "gdi/TPrintDC.h"

#include <QPagedPaintDevice>

TPrintDC::TPrintDC(QPagedPaintDevice& device) : TDC(static_cast<QPaintDevice&>(device)) {}

TPrintDC::TPrintDC(std::unique_ptr<gdi::TDCBackend> backend) : TDC(std::move(backend)) {}

TPrintDC::TPrintDC(QPainter& painter) : TDC(painter) {}

int TPrintDC::StartPage()
{
    if (PageEnded) Backend().NewPage();
    PageEnded = false;
    return 1;
}

int TPrintDC::EndPage()
{
    PageEnded = true;
    return 1;
}
