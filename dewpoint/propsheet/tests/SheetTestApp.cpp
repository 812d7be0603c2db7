/*
 * Supplies the property-sheet tests with one shared application object, the counter of living
 * pages, and helpers for the visible page, window activation, key input and focus.
 */
#include "SheetTestApp.h"

#include "owl/TModalHandler.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <filesystem>

int TProtokollSeite::Lebend = 0;

TApplication& SheetTestApp()
{
    // Created on the first call and never deleted, so its destructor does not run at process exit.
    static TApplication* app = new TApplication("Sheettest", "sheettest");
    return *app;
}

std::string BildDatei(const std::string& name) { return (std::filesystem::current_path() / name).string(); }

TPropertyPage* SichtbareSeite(TPropertyDialog& sheet)
{
    TPropertyPage* sichtbar = nullptr;
    for (int i = 0; i < sheet.GetEntryCount(); ++i)
        if (TPropertyPage* p = sheet.GetPageRef(i); p && p->IsWindowVisible()) {
            // A page under two tabs turns up twice as the same pointer, which is no conflict.
            if (sichtbar && sichtbar != p) return nullptr; // two at once is a fault
            sichtbar = p;
        }
    return sichtbar;
}

void Aktivieren(TWindow& window)
{
    QWidget* w = window.GetWidget();
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    // Records a failure after one second without ending the test.
    if (!QTest::qWaitForWindowActive(w, 1000)) ADD_FAILURE() << "the window did not become active";
    ProcessPendingEvents();
}

void Taste(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* f = QApplication::focusWidget();
    if (!f) {
        ADD_FAILURE() << "no widget has the focus";
        return;
    }
    QTest::keyClick(f, static_cast<Qt::Key>(key), modifiers);
    ProcessPendingEvents();
}

TWindow* Fokus() { return TWindow::WindowOfWidget(QApplication::focusWidget()); }
