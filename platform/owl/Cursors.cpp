/*
 * Gives out numeric cursor handles and shows the chosen cursor as Qt's application-wide override
 * cursor. Registered cursors live in one process-wide table, while a standard cursor needs no
 * entry: its id is its handle and is turned into a Qt shape on demand. SetCursor records the
 * handle and builds the override from it through CursorOf.
 */
#include "owl/Cursors.h"

#include <QGuiApplication>

#include <map>

namespace {

struct TCursorTable
{
    std::map<HCURSOR, QCursor> Cursors;
    // Registered handles count up from 4096, below the standard ids, which begin at 32512.
    HCURSOR Next = 0x1000;
    HCURSOR Shown = 0;
};

TCursorTable& Table()
{
    static TCursorTable t;
    return t;
}

Qt::CursorShape Form(int id)
{
    switch (id) {
    case IDC_IBEAM: return Qt::IBeamCursor;
    case IDC_WAIT: return Qt::WaitCursor;
    case IDC_CROSS: return Qt::CrossCursor;
    case IDC_UPARROW: return Qt::UpArrowCursor;
    case IDC_SIZENWSE: return Qt::SizeFDiagCursor;
    case IDC_SIZENESW: return Qt::SizeBDiagCursor;
    case IDC_SIZEWE: return Qt::SizeHorCursor;
    case IDC_SIZENS: return Qt::SizeVerCursor;
    case IDC_SIZEALL: return Qt::SizeAllCursor;
    case IDC_NO: return Qt::ForbiddenCursor;
    case IDC_HAND: return Qt::PointingHandCursor;
    case IDC_APPSTARTING: return Qt::BusyCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

HCURSOR LoadCursor(HINSTANCE, int id)
{
    // The standard cursors keep their ids as handles.
    if (id != IDC_ARROW && Form(id) == Qt::ArrowCursor) return 0;
    return static_cast<HCURSOR>(id);
}

HCURSOR RegisterCursor(const QCursor& cursor)
{
    auto& t = Table();
    const HCURSOR h = t.Next++;
    t.Cursors[h] = cursor;
    return h;
}

QCursor CursorOf(HCURSOR cursor)
{
    const auto& t = Table();
    if (const auto it = t.Cursors.find(cursor); it != t.Cursors.end()) return it->second;
    return QCursor(Form(static_cast<int>(cursor)));
}

HCURSOR SetCursor(HCURSOR cursor)
{
    auto& t = Table();
    const HCURSOR vorher = t.Shown;
    // The arrow is recorded as 0, so GetCursor reports 0 for it and not 32512.
    t.Shown = cursor == static_cast<HCURSOR>(IDC_ARROW) ? 0 : cursor;
    // Without a GUI application only the record changes.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return vorher;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    // Override cursors stack; the loop above emptied the stack, so one restore is enough to undo
    // this one.
    if (t.Shown) QGuiApplication::setOverrideCursor(CursorOf(t.Shown));
    return vorher;
}

HCURSOR GetCursor() { return Table().Shown; }
