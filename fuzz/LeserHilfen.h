#pragma once
// What the reader files share: the process's work folders and whole-file reads and writes.

#include "Leser.h"

#include <string>
#include <string_view>

class TGesamtProjekt;
#include <vector>

namespace certprint {
class TArchivsatz;
class TIniFile;
}

namespace fuzz {

// A folder of that name in the process's own temporary folder, with a trailing '/';
// emptied first when asked.
std::string Ordner(const char* name, bool leeren = false);
void DateiSchreiben(const std::string& pfad, std::string_view daten);
std::string DateiLesen(const std::string& pfad);
// The file's bytes into `ziel`, whose room serves the next read as well: the targets read
// hundreds of kilobytes an input, and fresh room for each costs more than the read.
void DateiLesen(const std::string& pfad, std::string& ziel);
// Whether the file holds exactly these bytes, read in pieces and compared as they come.
bool DateiGleich(const std::string& pfad, std::string_view daten);
// A project file and the settings file beside it, as a save left them; a missing settings
// file counts as an empty one. Kept by the caller, so its room serves the next input.
struct TProjektdateien {
    std::string Projekt, Einstellungen;
    void Lesen(const std::string& pbt, const std::string& ini);
    // Whether the files hold what Lesen found.
    bool Gleich(const std::string& pbt, const std::string& ini) const;
};

// The readers of the project file and of the window, glazing, frame and component libraries.
void ProjektLeserEintragen(std::vector<TLeser>& leser);
// The material library's user file; whatever it read must come back from its save.
Befund BaustoffdateiLesen(std::string_view d);
// The upgrade's readers of project files of EN_16.00 to EN_18.00.
void Upgrade16LeserEintragen(std::vector<TLeser>& leser);
// The upgrade's readers of project files of EN_11.00 to EN_15.00.
void Upgrade11LeserEintragen(std::vector<TLeser>& leser);
// The upgrade's readers of project files of EN_9.00 and EN_10.00.
void Upgrade10LeserEintragen(std::vector<TLeser>& leser);
// The upgrade's readers of project files of "6.00", "7.00" and EN_1.00 to EN_5.00.
void Upgrade05LeserEintragen(std::vector<TLeser>& leser);
// The upgraded project saved where the upgrade saves it, then opened and saved again: the
// upgrade's file must be what a read and save of it gives, and it must read back whole.
void UpgradeGespeichert(const char* name, TGesamtProjekt& neu, const std::string& ziel);
// The upgrade's reader of project files of EN_19.00.
void Upgrade19LeserEintragen(std::vector<TLeser>& leser);
// The imports of the CAD and photo-measurement programs' element records.
void ImportLeserEintragen(std::vector<TLeser>& leser);
// The reader of XML interface files.
void XmlLeserEintragen(std::vector<TLeser>& leser);
// certprint's PDF templates and the picture files of every part.
void PdfLeserEintragen(std::vector<TLeser>& leser);
// The launcher's reader of project description files.
void FrontdeskLeserEintragen(std::vector<TLeser>& leser);
// certprint's settings file.
void CertprintLeserEintragen(std::vector<TLeser>& leser);
// The upgrades of old window, glazing, frame and component library files.
void BibliothekenLeserEintragen(std::vector<TLeser>& leser);
// The replies of the agency's web server.
void AgenturLeserEintragen(std::vector<TLeser>& leser);
// The agency export's exchange files read by certprint.
void AgenturexportLeserEintragen(std::vector<TLeser>& leser);
// The residential form's archive and XML interface files.
void ArchivWGLeserEintragen(std::vector<TLeser>& leser);
// The non-residential form's archive and exchange files.
void ArchivNWGLeserEintragen(std::vector<TLeser>& leser);
// A certificate form's record as read (`gelesen`), written as it stands (in memory) and
// read again by `lesen`: it reads back as it was; or, `ganz`, an import's record, whose
// first write reads back whole with every key and whose second gives the first again.
void ArchivsatzRunde(const char* name, const certprint::TArchivsatz& gelesen,
                     void (*lesen)(std::string_view, certprint::TArchivsatz&), bool ganz);
// The sheet edit files of the data sheets.
void BlattdatenLeserEintragen(std::vector<TLeser>& leser);

// The report engine's page templates and RTF user texts.
void BerichtLeserEintragen(std::vector<TLeser>& leser);

// The climate-factor files of the certificate's data folder.
void KlimafaktorenLeserEintragen(std::vector<TLeser>& leser);

// The messages another program of the suite writes to a receiver's socket (LeserBotschaften.cpp).
void BotschaftenLeserEintragen(std::vector<TLeser>& leser);

} // namespace fuzz
