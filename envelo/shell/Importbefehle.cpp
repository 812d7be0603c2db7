// The imports of areas and volumes from the files of the outside CAD and photo-measurement
// programs: each run adds an import facade to the current variant with one new type and
// placement per element line; the CAD file's volume lines join the heated volume. The file
// is read and checked whole before the project changes.

#include "shell/bauphysMDIClient.h"

#include "shell/FlaechenImport.h"
#include "shell/HauptmenueIds.h"

#include "programm/EnveloIds.h"
#include "programm/HuellTexte.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "project/Platzierung.h"
#include "project/TProjektDialog.h"

#include "core/ByteImage.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "win/MessageBox.h"
#include "win/Registry.h"

#include <climits>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The photo-measurement program's data folder as it registered it, else "".
std::string FotoaufmassOrdner()
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\dtc\\Fotoaufmass", 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    char ordner[260] = {};
    DWORD typ = 0, groesse = sizeof ordner - 1;
    const LONG e = RegQueryValueEx(key, "DataDir", nullptr, &typ, reinterpret_cast<BYTE*>(ordner), &groesse);
    RegCloseKey(key);
    if (e != ERROR_SUCCESS || typ != REG_SZ) return {};
    return std::string(ordner, strnlen(ordner, sizeof ordner));
}

// The text with its "%d" replaced by the numbers in turn.
std::string Eingesetzt(std::string text, std::initializer_list<size_t> zahlen)
{
    size_t pos = 0;
    for (size_t z : zahlen) {
        pos = text.find("%d", pos);
        if (pos == std::string::npos) break;
        const std::string n = std::to_string(z);
        text.replace(pos, 2, n);
        pos += n.size();
    }
    return text;
}

} // namespace

void bauphysMDIClient::GlaserCadImport() { FlaechenImport(true); }

void bauphysMDIClient::FotoaufmassImport() { FlaechenImport(false); }

void bauphysMDIClient::FlaechenImport(bool cad)
{
    TGesamtProjekt* projekt = Zustand.Projekt();
    TProjekt* v = projekt ? projekt->AktVariante : nullptr;
    if (!v) return;
    const UINT titel = cad ? IDS_CAD_IMPORT_TITEL : IDS_FOTO_IMPORT_TITEL;
    const auto melden = [&](UINT text) { Meldung(GetHandle(), text, titel, MB_OK | MB_ICONEXCLAMATION); };
    if (Meldung(GetHandle(), cad ? IDS_CAD_IMPORT_FRAGE : IDS_FOTO_IMPORT_FRAGE, titel, MB_OKCANCEL | MB_ICONEXCLAMATION) !=
        IDOK)
        return;

    TOpenSaveDialog::TData& daten = cad ? CadDateiDaten : FotoDateiDaten;
    if (daten.InitialDir.empty()) {
        const std::string ordner = cad ? std::string() : FotoaufmassOrdner();
        daten.InitialDir = ordner.empty() ? AlsText(Zustand.ProgrammPfad) : ordner;
    }
    if (TFileOpenDialog(this, daten).Execute() != IDOK) return;
    const std::string pfad = daten.FileName;
    std::error_code fehlerCode;
    if (!std::filesystem::is_regular_file(AlsPfad(pfad), fehlerCode)) {
        melden(IDS_IMPORT_DATEI_FEHLT);
        return;
    }
    std::ifstream datei(AlsPfad(pfad), std::ios::binary);
    if (!datei) {
        melden(IDS_IMPORT_NICHT_OEFFNEN);
        return;
    }
    if (!(cad ? flaechenimport::GlaserCadDateiPruefen(AlsPfad(pfad))
               : flaechenimport::FotoaufmassDateiPruefen(AlsPfad(pfad)))) {
        melden(cad ? IDS_CAD_KEINE_DATEI : IDS_FOTO_KEINE_DATEI);
        return;
    }
    // One byte more than a file may have tells a larger one.
    std::string inhalt(flaechenimport::kMaxDateigroesse + 1, '\0');
    datei.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    inhalt.resize(static_cast<size_t>(datei.gcount()));
    datei.close();

    flaechenimport::TDatensaetze saetze;
    flaechenimport::TFehler fehler;
    const bool gelesen = cad ? flaechenimport::GlaserCadLesen(inhalt, saetze, fehler)
                             : flaechenimport::FotoaufmassLesen(inhalt, saetze, fehler);
    // Each element takes a type number; a variant without enough of them takes none.
    if (gelesen && (v->NaechsteBauteilNummer < 0 || v->NaechsteFensterNummer < 0 ||
                    saetze.Elemente.size() > static_cast<size_t>(INT16_MAX - 2 - std::max(v->NaechsteBauteilNummer,
                                                                                           v->NaechsteFensterNummer))))
        fehler = {0, "Die Variante hat keine freien Nummern f\xfcr so viele Elemente."};
    if (!gelesen || !fehler.Grund.empty()) {
        const std::string ort = fehler.Zeile ? "Zeile " + std::to_string(fehler.Zeile) + ": " : std::string();
        MessageBox(GetHandle(), TextMit(IDS_IMPORT_FEHLERHAFT, ort + fehler.Grund).c_str(), Text(titel).c_str(),
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }

    melden(cad ? IDS_CAD_HUELLFLAECHE : IDS_FOTO_HUELLFLAECHE);
    auto* fassade = new TFassade();
    fassade->Nummer = static_cast<int16_t>(v->Fassaden.GetItemsInContainer());
    image::SetField(fassade->Name, Text(IDS_HUELLFLAECHE) + (cad ? " Glaser -isb cad-" : " dtc-Fotoaufma\xdf"));
    v->Fassaden.Add(fassade);
    platzierung::Neuberechnen(*v, fassade);

    for (const auto& s : saetze.Elemente)
        static_cast<void>(cad ? v->CadGlaserBauteilNeu(fassade, s) : v->dtcFotoaufmassBauteilNeu(fassade, s));
    for (const auto& s : saetze.Volumen) static_cast<void>(v->CadGlaserVolumenNeu(s));

    if (TProjektDialog* d = Zustand.ProjektDialog) {
        d->BauteilaufbauBaumFuellen();
        d->HuellflaechenBaumFuellen();
        d->ProjektdatenAnzeigen();
    }
    Zustand.SetGeaendert(true);
    Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
    // Open sheets show the new envelope.
    ProjektNeuBerechnenMelden(Zustand, 2, 0);

    const std::string bericht = Eingesetzt(Text(cad ? IDS_CAD_IMPORT_BERICHT : IDS_FOTO_IMPORT_BERICHT),
                                           {saetze.Elemente.size(), saetze.Volumen.size()});
    MessageBox(GetHandle(), bericht.c_str(), Text(titel).c_str(), MB_OK | MB_ICONEXCLAMATION);
}
