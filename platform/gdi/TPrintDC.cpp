#include "gdi/TPrintDC.h"

#include <QPagedPaintDevice>

TPrintDC::TPrintDC(QPagedPaintDevice& device) : TDC(static_cast<QPaintDevice&>(device)) {}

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
