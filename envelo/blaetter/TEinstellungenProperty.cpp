/*
 * Decides which INI files a settings page reads and writes and checks that they can be written
 * before the sheet closes. CanClosePage tries the files listed by Zieldateien, and WerteSpeichern
 * later writes the same ones, so the conditions in both must stay alike. Derived pages supply the
 * display and use the helpers here to read their settings and take over typed numbers.
 */
#include "blaetter/TEinstellungenProperty.h"

#include "programm/TProgrammZustand.h"

#include "core/Zahltext.h"
#include "einstellungen/TIniEinstellungenGroessen.h"
#include "owl/Controls.h"
#include "owl/DoubleSpinEdit.h"
#include "win/MessageBox.h"

#include <filesystem>
#include <fstream>

namespace {

// Whether the file can be written without changing it: opened for appending, and removed
// again when it did not exist.
bool Schreibbar(const std::string& datei)
{
    if (datei.empty()) return false;
    std::error_code fehler;
    // Must be asked before the stream opens, since opening for appending creates a missing file.
    const bool vorhanden = std::filesystem::exists(datei, fehler);
    bool ok;
    {
        // The inner block closes the stream before the removal below; Windows does not normally
        // delete a file that is still open.
        std::ofstream f(datei, std::ios::app | std::ios::binary);
        ok = f.good();
    }
    if (ok && !vorhanden) std::filesystem::remove(datei, fehler);
    return ok;
}

} // namespace

TEinstellungenProperty::TEinstellungenProperty(int resourceId, bool keinProjekt, TProgrammZustand& zustand)
    : TPropertyPage(resourceId), KeinProjekt(keinProjekt), Zustand(zustand)
{
}

TEinstellungenProperty::~TEinstellungenProperty() = default;

void TEinstellungenProperty::SetupWindow()
{
    // The base sets up the controls first; WerteAnzeigen then has something to fill.
    TPropertyPage::SetupWindow();
    WerteAnzeigen();
}

void TEinstellungenProperty::Lesen(TIniEinstellungenGroessen& werte, bool global) const
{
    // The second flag is true for a global read even without a project; only a local read without
    // a project passes false.
    werte.ReadValues(global, global || !KeinProjekt, Zustand.Projekt(), Zustand.DatenPfad.c_str());
}

std::vector<std::string> TEinstellungenProperty::Zieldateien() const
{
    std::vector<std::string> dateien;
    const char* ordner = Zustand.DatenPfad.c_str();
    // With Global set the list has two entries, the global file first; otherwise it has one.
    if (Global) dateien.push_back(TIniEinstellungenGroessen::WriteIniPath(true, true, Zustand.Projekt(), ordner));
    if (!KeinProjekt) dateien.push_back(TIniEinstellungenGroessen::WriteIniPath(false, true, Zustand.Projekt(), ordner));
    else dateien.push_back(TIniEinstellungenGroessen::WriteIniPath(false, false, nullptr, ordner));
    return dateien;
}

void TEinstellungenProperty::WerteSpeichern(TIniEinstellungenGroessen& werte)
{
    const char* ordner = Zustand.DatenPfad.c_str();
    if (Global) werte.WriteValues(true, true, Zustand.Projekt(), ordner);
    if (!KeinProjekt) werte.WriteValues(false, true, Zustand.Projekt(), ordner);
    else werte.WriteValues(false, false, nullptr, ordner);
}

int TEinstellungenProperty::CanClosePage()
{
    // Stops at the first file that fails, so one attempt to close shows at most one message per
    // page.
    for (const std::string& datei : Zieldateien())
        if (!Schreibbar(datei)) {
            std::string text("Die Einstellungen k\xF6nnen nicht in \"");
            text.append(datei).append("\" gespeichert werden.");
            ::MessageBox(0, text.c_str(), "Fehler", MB_OK | MB_ICONSTOP);
            return 0;
        }
    return 1;
}

void TEinstellungenProperty::ZahlUebernehmen(TSpinEdit& feld)
{
    const auto zahl = zahltext::Zahl(feld.GetCaption());
    // The cast drops the fraction, so 12.5 becomes 12, differs and is refused, while 12.0 passes.
    // Both range ends count as valid. Refused input leaves Value at its last number.
    if (zahl && *zahl == static_cast<double>(static_cast<int>(*zahl)) && *zahl >= feld.Minimum && *zahl <= feld.Maximum)
        feld.Value = static_cast<int>(*zahl);
}

void TEinstellungenProperty::ZahlUebernehmen(TDoubleSpinEdit& feld)
{
    const auto zahl = zahltext::Zahl(feld.GetCaption(), true);
    if (zahl && *zahl >= feld.Minimum && *zahl <= feld.Maximum) feld.Value = *zahl;
}
