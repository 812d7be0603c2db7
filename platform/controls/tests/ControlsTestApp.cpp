/*
 * Makes the one test application on first use and builds picture paths.
 */
#include "ControlsTestApp.h"

#include <filesystem>

TControlsTestApp& TestApp()
{
    static TControlsTestApp* app = new TControlsTestApp;
    return *app;
}

std::string BildDatei(const std::string& name) { return (std::filesystem::current_path() / name).string(); }
