/*
 * Creates the application on the first TestApp call and never deletes it, so it outlasts every
 * test.
 */
#include "OwlTestApp.h"

#include <filesystem>

DEFINE_RESPONSE_TABLE1(TTestApp, TApplication)
    EV_COMMAND(24380, CmHilfe),
END_RESPONSE_TABLE;

TTestApp& TestApp()
{
    static TTestApp* app = new TTestApp;
    return *app;
}

std::string BildDatei(const std::string& name) { return (std::filesystem::current_path() / name).string(); }
