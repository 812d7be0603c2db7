#pragma once
// HCURSOR, LoadCursor, SetCursor: mouse cursors by handle: the standard cursors (IDC_...),
// the CURSOR resources of a module (TModule::LoadCursor) and the wait cursor. SetCursor
// shows a cursor over the whole program until another is set; the arrow (or 0) gives every
// window its own cursor back. The drag cursors for copy, move and refused are the
// resources of the program that drags; the standard set has IDC_NO for refused.

#include "win/WinTypes.h"

#include <QCursor>

using HCURSOR = uint32_t;

constexpr int IDC_ARROW = 32512;
constexpr int IDC_IBEAM = 32513;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_UPARROW = 32516;
constexpr int IDC_SIZENWSE = 32642;
constexpr int IDC_SIZENESW = 32643;
constexpr int IDC_SIZEWE = 32644;
constexpr int IDC_SIZENS = 32645;
constexpr int IDC_SIZEALL = 32646;
constexpr int IDC_NO = 32648;
constexpr int IDC_HAND = 32649;
constexpr int IDC_APPSTARTING = 32650;

// A standard cursor (instance nullptr); 0 for an unknown id. A module's cursors come from
// TModule::LoadCursor.
HCURSOR LoadCursor(HINSTANCE instance, int id);
// Shows the cursor over the program; returns the cursor shown before (0: the windows' own).
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The Qt cursor of a handle (the arrow for 0 or an unknown handle).
QCursor CursorOf(HCURSOR cursor);
// A handle for a Qt cursor (a module's picture); the same cursor object gets a new handle each time.
HCURSOR RegisterCursor(const QCursor& cursor);

// The wait cursor while it lives; the cursor before comes back.
class TWaitCursor
{
public:
    TWaitCursor() : Before(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    ~TWaitCursor() { SetCursor(Before); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    HCURSOR Before;
};
