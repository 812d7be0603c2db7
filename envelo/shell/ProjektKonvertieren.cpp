// A project file of an older version, opened: the user is asked, the old file is copied
// to a backup beside it, the chain of version steps of the upgrade library carries it into
// the current model, the result is saved over the old file and the file is opened once
// more as a current project. Refusing ends the program with the file untouched; a file the
// chain cannot read, or a save that fails, leaves the project file as it was and opens
// nothing.

#include "shell/bauphysMDIClient.h"

#include "shell/ProzessEnde.h"

#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "owl/TProgrammBotschaften.h"

#include "model/TGesamtProjekt.h"
#include "upgrader/common/Schritttabelle.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include "core/ByteImage.h"
#include "win/MessageBox.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The names of the file versions shown to the user, by version code (0 and 1 have none).
constexpr const char* Versionsnamen[] = {
    "",           "",           "WSVO 6.0",   "WSVO 7.0",   "EnEV 1.0",   "EnEV 2.0",   "EnEV 3.0",   "EnEV 4.0",
    "EnEV 5.0",   "EnEV 6.0",   "EnEV 7.0",   "EnEV 8.0",   "EnEV 9.0",   "EnEV X 1",   "EnEV X 2",   "EnEV X 2.1",
    "EnEV X 2.2", "EnEV X 2.3", "EnEV X 3.0", "EnEV X 3.1", "EnEV X 4.0", "EnEV X 4.1", "EnEV X 4.2",
};
constexpr const char* AktuelleVersion = "RaVI V 5.0";

// The launcher reads the project description again on this message.
constexpr UINT WM_PJVERW_BESCHREIBUNG_LADEN = 53392;

// Each "%s" of the text in turn replaced by the next of the values.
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

// The whole file copied to a temporary name beside the backup in blocks of 512 bytes,
// flushed to the medium and only then renamed to the backup: a backup that existed before
// stays whole when anything fails.
bool Kopieren(const fs::path& quelle, const fs::path& ziel)
{
    FILE* ein = std::fopen(quelle.c_str(), "rb");
    if (!ein) return false;
    std::string vorlage = (ziel.parent_path() / ("." + ziel.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) {
        std::fclose(ein);
        return false;
    }
    FILE* aus = ::fdopen(fd, "wb");
    if (!aus) {
        ::close(fd);
        ::unlink(vorlage.c_str());
        std::fclose(ein);
        return false;
    }
    char block[512];
    bool ok = true;
    for (;;) {
        const size_t n = std::fread(block, 1, sizeof block, ein);
        if (n > 0 && std::fwrite(block, 1, n, aus) != n) {
            ok = false;
            break;
        }
        if (n < sizeof block) {
            ok = !std::ferror(ein);
            break;
        }
    }
    ok = std::fflush(aus) == 0 && ok;
    ok = ::fsync(::fileno(aus)) == 0 && ok;
    ok = std::fclose(aus) == 0 && ok;
    std::fclose(ein);
    // The backup gets the mode of the file it copies.
    std::error_code e;
    if (ok) fs::permissions(vorlage, fs::status(quelle, e).permissions(), e);
    ok = ok && ::rename(vorlage.c_str(), ziel.c_str()) == 0;
    if (!ok) ::unlink(vorlage.c_str());
    return ok;
}

// Why a chain did not run through, for the user.
std::string Ursache(upgrade::Ergebnis status)
{
    switch (status) {
    case upgrade::Abgeschnitten: return "die Datei ist abgeschnitten oder enth\xe4lt weniger, als sie angibt";
    case upgrade::Unlesbar: return "die Datei ist nicht lesbar";
    default:
        return IstAeltereVersion(static_cast<TDateiErgebnis>(status)) ? "die Datei ist \xe4lter, als ihr Kopf angibt"
                                                                      : "die Datei ist nicht lesbar";
    }
}

} // namespace

const char* bauphysMDIClient::Versionsname(int code)
{
    return code >= 0 && code < static_cast<int>(std::size(Versionsnamen)) ? Versionsnamen[code] : "";
}

bool bauphysMDIClient::KonvertierungBestaetigen(int code)
{
    const std::string frage = Einsetzen(Text(IDS_KONVERTIEREN_FRAGE), {AktuelleVersion, Versionsname(code)});
    if (MessageBox(GetHandle(), frage.c_str(), Text(IDS_PROJEKTDATEI_OEFFNEN).c_str(), MB_YESNO | MB_ICONQUESTION) ==
        IDYES)
        return true;
    ProzessBeenden(0);
    return false;
}

std::string bauphysMDIClient::Sicherungspfad(const std::string& pfad)
{
    return fs::path(pfad).replace_extension("BAK").string();
}

bool bauphysMDIClient::SicherungskopieAnlegen(const std::string& pfad)
{
    const fs::path projekt(pfad);
    const fs::path sicherung(Sicherungspfad(pfad));
    const std::string name = AlsText(sicherung.filename().string());
    const std::string titel = Text(IDS_SICHERUNGSKOPIE_ERSTELLEN);
    const auto beenden = [] {
        ProzessBeenden(0);
        return false;
    };
    if (::strcasecmp(projekt.extension().c_str(), ".bak") == 0) {
        MessageBox(GetHandle(), Text(IDS_SICHERUNGSKOPIE_BAK).c_str(), titel.c_str(), MB_OK | MB_ICONSTOP);
        return beenden();
    }
    if (MessageBox(GetHandle(), TextMit(IDS_SICHERUNGSKOPIE_HINWEIS, name).c_str(), titel.c_str(),
                   MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return beenden();
    std::error_code e;
    if (fs::exists(fs::symlink_status(sicherung, e)) &&
        MessageBox(GetHandle(), TextMit(IDS_SICHERUNGSKOPIE_VORHANDEN, name).c_str(), titel.c_str(),
                   MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return beenden();
    if (!Kopieren(projekt, sicherung)) {
        MessageBox(GetHandle(), Text(IDS_SICHERUNGSKOPIE_FEHLER).c_str(), titel.c_str(), MB_OK | MB_ICONSTOP);
        return beenden();
    }
    return true;
}

void bauphysMDIClient::BeschreibungSpeichernMelden()
{
    TGesamtProjekt* projekt = Zustand.Projekt();
    if (!projekt) return;
    const std::string pfad = upgrade::Beschreibungsname(AlsPfad(ProjektDateiDaten.FileName));
    if (!upgrade::PfadSetzen(projekt->BeschreibungsDateiname, pfad)) return;
    // Projects of those versions had no description file: the old file's description is
    // written only where none exists. One the launcher keeps (it saves its own before it
    // starts this program) holds the user's entries and is never written over.
    struct stat st{};
    if (::lstat(pfad.c_str(), &st) != 0 && errno == ENOENT) {
        // A description that cannot be written leaves the launcher with the one it has.
        static_cast<void>(projekt->Beschreibung.Speichern(pfad.c_str()));
    }
    ::SendMessage(HWND_BROADCAST, WM_PJVERW_BESCHREIBUNG_LADEN, 0, 0);
    SendProgramMessage(LauncherProgramm, WM_PJVERW_BESCHREIBUNG_LADEN, 0, 0);
}

void bauphysMDIClient::WSVOKonvertierungHinweis()
{
    Meldung(GetHandle(), IDS_WSVO_KONVERTIERT, IDS_PROJEKTKONVERTIERUNG, MB_OK);
}

bool bauphysMDIClient::ProjektKonvertieren(int code)
{
    const std::string pfad = AlsPfad(ProjektDateiDaten.FileName);
    const auto aufgeben = [this] {
        Zustand.ProjektSchliessen();
        Zustand.DateiFeld(Text(IDS_KEIN_PROJEKT_OFFEN));
        Zustand.VarianteFeld("");
    };
    // A project another program has open is never written here, nor is a file of a version
    // whose steps this program lacks.
    if (Zustand.NurLesen()) {
        aufgeben();
        MessageBox(GetHandle(), TextMit(IDS_ALTE_VERSION, ProjektDateiDaten.FileName).c_str(),
                   Text(IDS_PROJEKTDATEI_OEFFNEN).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!upgrade::KetteVorhanden(code)) {
        aufgeben();
        const std::string text =
            Einsetzen(Text(IDS_VERSION_NOCH_NICHT_KONVERTIERBAR), {ProjektDateiDaten.FileName, Versionsname(code)});
        MessageBox(GetHandle(), text.c_str(), Text(IDS_PROJEKTDATEI_OEFFNEN).c_str(), MB_OK | MB_ICONEXCLAMATION);
        ProzessBeenden(0);
        return false;
    }
    if (!KonvertierungBestaetigen(code) || !SicherungskopieAnlegen(pfad)) {
        aufgeben();
        return false;
    }

    upgrade::TSchrittAufruf aufruf;
    aufruf.Quelle = pfad.c_str();
    aufruf.Ziel = pfad.c_str();
    aufruf.Programmpfad = Zustand.ProgrammPfad.c_str();
    aufruf.Datenbankpfad = Zustand.DatenbankPfad.c_str();
    aufruf.Aktuell = Zustand.Projekt();
    const upgrade::Ergebnis status = upgrade::Kette(code, aufruf);
    if (status != upgrade::Gelesen) {
        // Nothing is saved: the project file stays as it was, beside its backup.
        aufgeben();
        const std::string text = Einsetzen(
            Text(IDS_KONVERTIERUNG_GESCHEITERT),
            {Versionsname(code), Ursache(status), AlsText(fs::path(Sicherungspfad(pfad)).filename().string())});
        MessageBox(GetHandle(), text.c_str(), Text(IDS_PROJEKTDATEI_OEFFNEN).c_str(), MB_OK | MB_ICONEXCLAMATION);
        Meldung(GetHandle(), IDS_PROJEKTDATEI_NICHT_LESBAR, IDS_PROJEKTDATEI_OEFFNEN, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (code <= 4) BeschreibungSpeichernMelden();
    // The save goes through a temporary file and tells the user when it fails; the old
    // file then stays, and it is not opened again.
    if (upgrade::Speichern(*Zustand.Projekt(), pfad.c_str()) != upgrade::Gelesen) {
        aufgeben();
        Meldung(GetHandle(), IDS_PROJEKTDATEI_NICHT_LESBAR, IDS_PROJEKTDATEI_OEFFNEN, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    Zustand.ProjektSchliessen();
    if (code <= 3) WSVOKonvertierungHinweis();
    return true;
}
