/*
 * Does the file work around the upgrade of one library file: checks the old file up to its
 * counter, tells whether records remain, makes or withdraws the backup and passes the final write
 * on. AltdateiOeffnen leaves the handle at the first record, where the caller alternates
 * WeitererSatz with its own reading. The extension chosen by SicherungAnlegen must be kept, since
 * SicherungEntfernen needs it to find the copy again. The one state held between calls is the
 * replaceable writer.
 */
#include "upgrader/common/Bibliotheksumstellung.h"

#include "core/RecordIO.h"
#include "records/TDateiKopf.h"
#include "win/FileHelpers.h"

#include <algorithm>
#include <filesystem>

namespace upgrade {

namespace {

TSlotschreiber& Schreiber()
{
    static TSlotschreiber schreiber;
    return schreiber;
}

} // namespace

TSlotschreiber SlotschreiberEinsetzen(TSlotschreiber schreiber)
{
    return std::exchange(Schreiber(), std::move(schreiber));
}

std::string Sicherungspfad(const std::string& pfad, const std::string& endung)
{
    return std::filesystem::path(pfad).replace_extension(endung).string();
}

namespace detail {

// f and zaehler may be used only after nullopt; on a later failure f can already be open.
std::optional<Umstellausgang> AltdateiOeffnen(const std::string& pfad, int16_t dateityp, const ::TBibliotheksart& art,
                                              const std::vector<int>& codes, TDateiHandle& f, int32_t& zaehler)
{
    const DWORD attribute = GetFileAttributes(pfad.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES) return Umstellausgang::DateiFehlt;
    if (attribute == FILE_ATTRIBUTE_DIRECTORY) return Umstellausgang::FremdeDatei;
    f = TDateiHandle(pfad, "rb");
    if (!f) return Umstellausgang::FremdeDatei;
    TDateiKopf kopf;
    if (kopf.Lesen(f, dateityp, 0) != TDateiKopf::Angenommen) return Umstellausgang::FremdeDatei;
    // The step reads one layout: a file of another version (or of the current one) is not its file.
    const int code = art.Versionscode(kopf.Versionstext);
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) return Umstellausgang::FremdeDatei;
    uint8_t z[4];
    if (image::LeseBlock(f, z, sizeof z) != image::Lesestatus::Gelesen) return Umstellausgang::BeschaedigteDatei;
    zaehler = image::GetI32(z, 0);
    return std::nullopt;
}

bool WeitererSatz(FILE* f)
{
    // ftell comes first because fgetc moves the position; seeking back also clears the end-of-file
    // mark that fgetc sets.
    const long stelle = std::ftell(f);
    if (stelle < 0) return false;
    const int c = std::fgetc(f);
    if (std::fseek(f, stelle, SEEK_SET) != 0) return false;
    return c != EOF;
}

bool SicherungAnlegen(const std::string& pfad, std::string& endung)
{
    // A name taken between the search and the copy: the next one.
    for (int versuch = 0; versuch < 3; ++versuch) {
        endung = Sicherungsendung(pfad);
        if (endung.empty()) return false;
        const std::string ziel = Sicherungspfad(pfad, endung);
        // TRUE makes CopyFile fail when the target exists, so an earlier backup is not
        // overwritten.
        if (CopyFile(pfad.c_str(), ziel.c_str(), TRUE)) return true;
        // No file under the target name means the copy failed for another reason than a taken
        // name, and another number would not help.
        if (GetFileAttributes(ziel.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    }
    return false;
}

void SicherungEntfernen(const std::string& pfad, const std::string& endung)
{
    if (!endung.empty()) DeleteFile(Sicherungspfad(pfad, endung).c_str());
}

bool SlotSchreiben(const std::string& pfad, const std::function<bool()>& schreiben)
{
    const TSlotschreiber& s = Schreiber();
    return s ? s(pfad, schreiben) : schreiben();
}

// A tmpfile is removed by the system once it is closed.
TDateiHandle Zwischenablage() { return TDateiHandle(std::tmpfile()); }

} // namespace detail

} // namespace upgrade
