#include "SheetTestApp.h"

#include <filesystem>

int TProtokollSeite::Lebend = 0;

TApplication& SheetTestApp()
{
    static TApplication* app = new TApplication("Sheettest", "sheettest");
    return *app;
}

std::string BildDatei(const std::string& name) { return (std::filesystem::current_path() / name).string(); }

TPropertyPage* SichtbareSeite(TPropertyDialog& sheet)
{
    TPropertyPage* sichtbar = nullptr;
    for (int i = 0; i < sheet.GetEntryCount(); ++i)
        if (TPropertyPage* p = sheet.GetPageRef(i); p && p->IsWindowVisible()) {
            if (sichtbar && sichtbar != p) return nullptr; // two at once is a fault
            sichtbar = p;
        }
    return sichtbar;
}
