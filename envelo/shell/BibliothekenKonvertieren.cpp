// Library files of older versions, met while the client reads its libraries at start-up:
// the step of the upgrade library for the file's kind and version upgrades it in place and
// the user learns which file was upgraded and where the old one is kept. A file that cannot
// be read, or whose version has no step here, or that the step finds foreign or damaged or
// cannot back up or write, is left as it is and named in a message that names no backup;
// its edition is marked damaged, so that no later save of the library replaces the file
// without keeping a copy first.

#include "shell/bauphysMDIClient.h"

#include "programm/EnveloIds.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"
#include "shell/HauptmenueIds.h"

#include "model/TBaustoffDatei.h"
#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"
#include "upgrader/common/Bibliotheksschritte.h"

#include "upgrader/common/Bibliotheksumstellung.h"

#include "win/MessageBox.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <variant>

namespace {

struct TArt
{
    UINT Name; // 0: the literal below
    const char* Literal;
};
constexpr TArt Arten[] = {
    {IDS_BIBLIOTHEK_BAUSTOFF, ""}, {IDS_BIBLIOTHEK_BAUTEIL, ""}, {IDS_FENSTER, ""}, {0, "Verglasung"}, {0, "Rahmen"},
};
constexpr TArt Quellen[] = {{0, "DIN"}, {IDS_BIBLIOTHEK_HERSTELLER, ""}, {IDS_BIBLIOTHEK_ANWENDER, ""}, {0, "BAK"}};

std::string Name(UINT id, const char* literal) { return id ? Text(id) : literal; }

// The version names of the message's second sentence, where they differ from the first.
std::string ZweiterName(int code)
{
    if (code == 2) return "6.0";
    if (code == 3) return "7.0";
    return bauphysMDIClient::Versionsname(code);
}

std::string Einsetzen(std::string text, std::initializer_list<std::string> werte)
{
    size_t ab = 0;
    for (const std::string& w : werte) {
        const size_t p = text.find("%s", ab);
        if (p == std::string::npos) break;
        text.replace(p, 2, w);
        ab = p + w.size();
    }
    return text;
}

// The codes each kind's reader hands on for older files.
bool CodeDerArt(int art, int code)
{
    switch (art) {
    case upgrade::Baustoffe: return code == 2 || code == 3;
    case upgrade::Bauteile: return (code >= 2 && code <= 9) || code == 22;
    case upgrade::Fenstertypen: return code >= 2 && code <= 9;
    case upgrade::Verglasungen:
    case upgrade::Rahmen: return code == 9;
    default: return false;
    }
}

} // namespace

void bauphysMDIClient::BibliothekenKonvertieren(int ergebnis, int art, int datei)
{
    if (ergebnis == 0 || art < 0 || art >= upgrade::AnzahlBibliotheksarten || datei < 0 || datei > 3) return;
    upgrade::TBibliothek bibliothek;
    bool* beschaedigt = nullptr;
    switch (art) {
    case upgrade::Baustoffe:
        bibliothek = Zustand.Baustoffe();
        beschaedigt = Zustand.Baustoffe()->Beschaedigt;
        break;
    case upgrade::Bauteile:
        bibliothek = Zustand.Bauteile();
        beschaedigt = Zustand.Bauteile()->Beschaedigt;
        break;
    case upgrade::Fenstertypen:
        bibliothek = Zustand.Fenster();
        beschaedigt = Zustand.Fenster()->Beschaedigt;
        break;
    case upgrade::Verglasungen:
        bibliothek = Zustand.Verglasungen();
        beschaedigt = Zustand.Verglasungen()->Beschaedigt;
        break;
    default:
        bibliothek = Zustand.Rahmen();
        beschaedigt = Zustand.Rahmen()->Beschaedigt;
        break;
    }
    // The slot's file as on disk, and how many of its records the reader kept.
    std::string pfad;
    long gelesen = 0;
    std::visit(
        [&](auto* b) {
            pfad = b->Dateinamen[datei];
            for (const auto* r : b->Liste)
                if (r->Schluessel.Datenbank == datei) ++gelesen;
        },
        bibliothek);
    const std::string anzeigePfad = AlsText(pfad);
    const TArt& a = Arten[art];
    const TArt& q = Quellen[datei];
    const std::string artName = Name(a.Name, a.Literal);
    const std::string quellName = Name(q.Name, q.Literal);
    const std::string dateiName = quellName + " " + artName + "-Datei";
    const auto zeigen = [this](const std::string& text, const std::string& titel) {
        MessageBox(GetHandle(), text.c_str(), titel.c_str(), MB_OK | MB_ICONEXCLAMATION);
    };
    // The steps of "6.00" material files and of "6.00" and "7.00" window-type files know no
    // backup edition: such a file there counts as unreadable and stays as it is.
    const bool ohneBackupSchritt =
        datei == 3 && ((art == upgrade::Baustoffe && ergebnis == 2) || (art == upgrade::Fenstertypen && ergebnis <= 3));
    const auto formatFehler = [&] {
        return TextMit(IDS_BIBLIOTHEK_FEHLER_OEFFNEN, dateiName) + "\n" + anzeigePfad + "\n" +
               Text(IDS_BIBLIOTHEK_FALSCHES_FORMAT) + "\n" + TextMit(IDS_BIBLIOTHEK_NICHT_VERFUEGBAR, dateiName);
    };
    // A current file cut off inside a record: the records before the cut are in the library.
    if (ergebnis == 1 && gelesen > 0) {
        beschaedigt[datei] = true;
        zeigen("Die " + dateiName + "\n" + anzeigePfad +
                   "\nist besch\xe4" "digt oder abgeschnitten. " +
                   (gelesen == 1 ? std::string("Nur der eine Eintrag vor der Schadstelle wurde gelesen und steht")
                                 : "Nur die " + std::to_string(gelesen) +
                                       " Eintr\xe4ge vor der Schadstelle wurden gelesen und stehen") +
                   " zur Verf\xfc" "gung.\n"
                   "Beim n\xe4" "chsten Speichern bleibt die alte Datei als Kopie \"" +
                   AlsText(std::filesystem::path(pfad).filename().string()) + ".defekt\" erhalten.",
               dateiName);
        return;
    }
    if (ergebnis == 1 || !CodeDerArt(art, ergebnis) || ohneBackupSchritt) {
        beschaedigt[datei] = true;
        zeigen(formatFehler(), dateiName);
        return;
    }
    const std::string titel = artName + "-Datei konvertieren";
    const std::string version = Versionsname(ergebnis);
    const upgrade::TBibliotheksschritt* schritt = upgrade::Bibliotheksschritt(art, ergebnis);
    if (!schritt) {
        beschaedigt[datei] = true;
        zeigen(Einsetzen(Text(IDS_BIBLIOTHEK_NOCH_NICHT_KONVERTIERBAR), {quellName + " " + artName, version, dateiName}),
               titel);
        return;
    }
    const upgrade::TUmstellergebnis e = (*schritt)(bibliothek, static_cast<short>(datei));
    switch (e.Ausgang) {
    case upgrade::Umstellausgang::Umgestellt: break;
    case upgrade::Umstellausgang::DateiFehlt:
        // Gone since the reader looked: nothing was upgraded and no backup was made.
        zeigen(TextMit(IDS_BIBLIOTHEK_FEHLER_OEFFNEN, dateiName) + "\n" + Text(IDS_IMPORT_DATEI_FEHLT) + "\n" +
                   TextMit(IDS_BIBLIOTHEK_NICHT_VERFUEGBAR, dateiName),
               dateiName);
        return;
    case upgrade::Umstellausgang::BeschaedigteDatei:
        // The upgrade takes a file whole or not at all: nothing of it is in the library.
        beschaedigt[datei] = true;
        zeigen("Die " + dateiName + " Version " + version + "\n" + anzeigePfad +
                   "\nist besch\xe4" "digt oder abgeschnitten und wurde nicht konvertiert; sie bleibt unver\xe4" "ndert.\n" +
                   TextMit(IDS_BIBLIOTHEK_NICHT_VERFUEGBAR, dateiName),
               dateiName);
        return;
    case upgrade::Umstellausgang::FremdeDatei:
    case upgrade::Umstellausgang::SlotAusserhalb:
        beschaedigt[datei] = true;
        zeigen(formatFehler(), dateiName);
        return;
    case upgrade::Umstellausgang::KeineSicherung:
    case upgrade::Umstellausgang::SpeichernGescheitert:
        beschaedigt[datei] = true;
        zeigen(Einsetzen(Text(IDS_BIBLIOTHEK_KONVERTIERUNG_GESCHEITERT), {quellName + " " + artName, version, dateiName}),
               titel);
        return;
    }
    // The backup's name as it stands on disk.
    const std::string name = AlsText(std::filesystem::path(upgrade::Sicherungspfad(pfad, e.Endung)).filename().string());
    zeigen("Die " + quellName + " " + artName + "-Datei Version " + version +
               " wurde in die Version EnEV X 5 konvertiert.\r\nEine Sicherungskopie der Version " +
               ZweiterName(ergebnis) + " wurde unter " + name + " gespeichert.",
           titel);
}
