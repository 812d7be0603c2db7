// The offer of an automatically saved copy before a project is read: a copy left in the
// user's automatic-save folder by a session that did not end normally is found by the
// project path stored in it, and the user restores it, saves it as a new project or
// discards it.

#include "shell/bauphysMDIClient.h"

#include "shell/ProzessEnde.h"

#include "programm/AutoSicherung.h"
#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "project/TSicherungskopieDialog.h"

#include "records/TDateiKopf.h"
#include "model/TGesamtProjekt.h"

#include "core/ByteImage.h"
#include "core/DateiHandle.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Copies that begin with "BT0", in name order.
std::vector<fs::path> Kandidaten(const std::string& ordner)
{
    std::vector<fs::path> dateien;
    std::error_code e;
    for (fs::directory_iterator it(ordner, e), ende; !e && it != ende; it.increment(e))
        if (it->is_regular_file(e) && it->path().filename().string().rfind("BT0", 0) == 0) dateien.push_back(it->path());
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// 1: a current project file of that project, 0: another file, -1: cannot be opened.
int GehoertZu(const fs::path& kopie, const char* projektPfad)
{
    TDateiHandle f(kopie.string(), "rb");
    if (!f) return -1;
    TDateiKopf kopf;
    char gespeichert[2 + 260];
    if (kopf.Lesen(f, 0, 35) != TDateiKopf::Angenommen ||
        std::fread(gespeichert, 1, sizeof gespeichert, f) != sizeof gespeichert)
        return 0;
    gespeichert[sizeof gespeichert - 1] = '\0';
    // Linux names files case-sensitively: a copy of "Haus.pbt" is no copy of "haus.pbt".
    return std::strcmp(gespeichert + 2, projektPfad) == 0 ? 1 : 0;
}

struct TSeitenArt {
    const char* Art;
    bool Einzeln;
};
constexpr TSeitenArt SeitenArten[] = {{".pb", false}, {".eb", false}, {".fb", false}, {".ini", true}};

std::string OhneEndung(const fs::path& p) { return fs::path(p).replace_extension().string(); }

// The copy is the user's alone (0600); a file put back in the project's place gets the mode,
// owner and group of the file it replaces, a new file the mode a new file of the user gets.
void RechteUebernehmen(const std::string& ziel, const struct stat* vorher)
{
    if (vorher) {
        static_cast<void>(::chown(ziel.c_str(), vorher->st_uid, vorher->st_gid)); // only root may give a file away
        static_cast<void>(::chmod(ziel.c_str(), vorher->st_mode & 07777));
        return;
    }
    const mode_t maske = ::umask(0);
    ::umask(maske);
    static_cast<void>(::chmod(ziel.c_str(), 0666 & ~maske));
}

} // namespace

int bauphysMDIClient::SicherungskopiePruefen(char* pfad)
{
    const std::string ordner = AutoSicherungsOrdner();
    TGesamtProjekt* projekt = Zustand.Projekt();
    if (ordner.empty() || !projekt) return 0;
    fs::path kopie;
    for (const fs::path& k : Kandidaten(ordner)) {
        const int g = GehoertZu(k, pfad);
        if (g < 0) {
            Meldung(GetHandle(), IDS_TEMPORAERDATEI_FEHLER, IDS_INFO, MB_OK);
            DeleteFile(k.c_str());
            return 0;
        }
        if (g == 1) {
            kopie = k;
            break;
        }
    }
    if (kopie.empty()) return 0;

    TSicherungskopieWahl wahl;
    TSicherungskopieDialog dialog(this, IDD_SICHERUNGSKOPIE, &wahl);
    if (dialog.Execute() != IDOK) {
        ProzessBeenden(0);
        return -1;
    }
    const std::string quellBasis = OhneEndung(kopie);
    std::string zielBasis;
    if (wahl.Wiederherstellen || wahl.AlsNeuesProjekt) {
        std::string ziel = AlsPfad(pfad);
        if (wahl.AlsNeuesProjekt) {
            TOpenSaveDialog::TData daten = ProjektDateiDaten;
            daten.Flags &= ~(OFN_FILEMUSTEXIST | OFN_OVERWRITEPROMPT);
            if (TFileSaveDialog(this, daten).Execute() != IDOK) return -1;
            if (FileExists(AlsPfad(daten.FileName)) &&
                Meldung(GetHandle(), IDS_UEBERSCHREIBEN, IDS_INFO, MB_OKCANCEL) != IDOK)
                return -1;
            ziel = AlsPfad(daten.FileName);
            std::memcpy(pfad, daten.FileName, sizeof daten.FileName);
        }
        // The copy and its side files go only once all of them are back in place: a failed
        // copy keeps them for the next start.
        zielBasis = OhneEndung(ziel);
        struct stat vorher{};
        const bool vorhanden = ::stat(ziel.c_str(), &vorher) == 0 && S_ISREG(vorher.st_mode);
        bool zurueck = CopyFile(kopie.c_str(), ziel.c_str(), FALSE);
        if (zurueck) RechteUebernehmen(ziel, vorhanden ? &vorher : nullptr);
        for (const auto& a : SeitenArten)
            zurueck = zurueck && projekt->ZusatzFilesKopieren(quellBasis, zielBasis, a.Art, a.Art, a.Einzeln);
        if (!zurueck) {
            MessageBox(GetHandle(), TextMit(IDS_SICHERUNGSKOPIE_NICHT_KOPIERT, AlsText(ziel)).c_str(), Text(IDS_INFO).c_str(),
                       MB_OK | MB_ICONEXCLAMATION);
            return -1;
        }
    }
    DeleteFile(kopie.c_str());
    // Side files left behind in the copies' folder hurt nobody: no copy names them any more.
    for (const auto& a : SeitenArten)
        static_cast<void>(projekt->ZusatzFilesLoeschen(quellBasis, a.Art, a.Einzeln));
    return 0;
}
