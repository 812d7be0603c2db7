/*
 * Answers screen size and held-key queries from Qt, unless a fixed size with both sides above zero
 * has been set, which then goes before the screen's.
 */
#include "owl/SystemMetrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

TSize& Vorgabe()
{
    static TSize groesse;
    return groesse;
}

} // namespace

int GetSystemMetrics(int index)
{
    if (index != SM_CXSCREEN && index != SM_CYSCREEN) return 0;
    if (const TSize& v = Vorgabe(); v.cx > 0 && v.cy > 0) return index == SM_CXSCREEN ? v.cx : v.cy;
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return 0;
    // Qt counts in device-independent pixels; the metrics are the screen's own.
    const QRect r = s->geometry();
    // A screen 1280 wide at a ratio of 1.5 is reported as 1920.
    const double faktor = s->devicePixelRatio();
    return static_cast<int>(std::lround((index == SM_CXSCREEN ? r.width() : r.height()) * faktor));
}

void SetScreenSizeForTests(const TSize& size) { Vorgabe() = size; }

short GetKeyState(int virtualKey)
{
    // Asks for the modifiers' state at this moment, not the one left by the last event Qt handled.
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    bool gedrueckt = false;
    switch (virtualKey) {
    case VK_SHIFT: gedrueckt = m & Qt::ShiftModifier; break;
    case VK_CONTROL: gedrueckt = m & Qt::ControlModifier; break;
    case VK_MENU: gedrueckt = m & Qt::AltModifier; break;
    default: break;
    }
    // As a short, -128 has its high bit set, which callers test as "held".
    return gedrueckt ? static_cast<short>(-128) : 0;
}
