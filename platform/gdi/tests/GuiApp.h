#pragma once
// Painting needs a QGuiApplication (fonts); tests make one on first use.

#include <QGuiApplication>

inline void GuiAppSicherstellen()
{
    static int argc = 1;
    static char name[] = "platform_gdi_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}
