#include "dateien/Adressen.h"

#include "dateien/Datkopf.h"

#include "core/ByteImage.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

const image::LayoutVon<TAdresse>& TAdresse::ImageLayout()
{
    static constexpr image::Feld<TAdresse> felder[] = {image::F<&TAdresse::Feld>(0, ""),
                                                       image::F<&TAdresse::Reserviert>(700)};
    static constexpr image::LayoutVon<TAdresse> layout{felder};
    return layout;
}

TAdresse::TAdresse()
{
    std::memset(this, 0, sizeof(*this));
    ImageLayout().Vorgaben(*this);
}

void TAdresse::Setzen(int feld, const std::string& text)
{
    if (feld < 0 || feld >= Textfelder) return;
    image::SetField(Feld[feld], Breite, text.substr(0, Zeichen).c_str());
}

namespace {

constexpr size_t KopfBytes = 512, Satzbytes = 1050;

// A file of the path that is not a regular file (a FIFO, a device) is never opened.
int OeffnenGesperrt(const std::string& utf8)
{
    const int fd = ::open(utf8.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || FlockKurzWarten(fd, LOCK_EX) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool AllesLesen(int fd, std::string& inhalt)
{
    inhalt.clear();
    std::array<char, 65536> puffer;
    for (;;) {
        const ssize_t n = ::read(fd, puffer.data(), puffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        inhalt.append(puffer.data(), static_cast<size_t>(n));
        // Far more than 32,767 records: no address file.
        if (inhalt.size() > KopfBytes + 2 + 32767 * Satzbytes + 1) return false;
    }
}

// The number of records the file's count gives, or -1 when the count is negative or the
// file does not end right behind that many records.
int Anzahl(const std::string& d)
{
    if (d.size() < KopfBytes + 2) return -1;
    const auto* p = reinterpret_cast<const uint8_t*>(d.data()) + KopfBytes;
    const int16_t n = static_cast<int16_t>(p[0] | p[1] << 8);
    if (n < 0 || d.size() != KopfBytes + 2 + static_cast<size_t>(n) * Satzbytes) return -1;
    return n;
}

// Whether the bytes are a whole address book of a version this reader takes.
bool Ganz(const std::string& d)
{
    if (d.size() < KopfBytes + 2) return false;
    TDateiKopf kopf;
    TDateiKopf::ImageLayout().Lesen(kopf, reinterpret_cast<const uint8_t*>(d.data()));
    return CheckDateiKopf(kopf, DateitypAdressen, VersionsmengeAdressen) == KopfAktuell && Anzahl(d) >= 0;
}

// A file at the path that is no whole book is copied to the first free "<file>.defekt",
// "<file>.defekt1", ... before anything is written over it; false when it cannot be kept.
bool BeschaedigteAufbewahren(const std::string& utf8)
{
    struct stat st
    {
    };
    if (::stat(utf8.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
    std::string d;
    if (ReadWholeFile(utf8, d) == 0 && Ganz(d)) return true;
    for (int i = 0; i < 100; ++i) {
        const std::string kopie = utf8 + ".defekt" + (i ? std::to_string(i) : std::string());
        if (GetFileAttributes(kopie.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
        return CopyFile(utf8.c_str(), kopie.c_str(), TRUE);
    }
    return false;
}

} // namespace

int ReadAdressen(TAdressverwaltung& adressen, const std::string& pfad)
{
    const std::string utf8 = Cp1252ToUtf8(pfad);
    struct stat st
    {
    };
    if (::lstat(utf8.c_str(), &st) != 0 && errno == ENOENT) return AdressenGelesen;
    const int fd = OeffnenGesperrt(utf8);
    if (fd < 0) return AdressenNichtGelesen;
    std::string d;
    const bool gelesen = AllesLesen(fd, d);
    ::close(fd);
    if (!gelesen || d.size() < KopfBytes + 2) return AdressenNichtGelesen;
    TDateiKopf kopf;
    TDateiKopf::ImageLayout().Lesen(kopf, reinterpret_cast<const uint8_t*>(d.data()));
    if (CheckDateiKopf(kopf, DateitypAdressen, VersionsmengeAdressen) != KopfAktuell) return AdressenNichtGelesen;
    const int n = Anzahl(d);
    // The count must describe the file exactly: fewer records, a cut-off one or stray bytes
    // behind the last make a damaged book, which is never read in part (the close would
    // write the part over the whole).
    if (n < 0) return AdressenNichtGelesen;
    const auto* p = reinterpret_cast<const uint8_t*>(d.data()) + KopfBytes + 2;
    for (int i = 0; i < n; ++i, p += Satzbytes) {
        auto a = std::make_unique<TAdresse>();
        TAdresse::ImageLayout().Lesen(*a, p);
        adressen.Add(std::move(a));
    }
    return AdressenGelesen;
}

bool WriteAdressen(const TAdressverwaltung& adressen, const std::string& pfad)
{
    if (pfad.empty() || adressen.GetItemsInContainer() > 32767) return false;
    const fs::path ziel(Cp1252ToUtf8(pfad));
    std::error_code e;
    if (ziel.has_parent_path() && !fs::is_directory(ziel.parent_path(), e)) fs::create_directory(ziel.parent_path(), e);
    if (!BeschaedigteAufbewahren(ziel.string())) return false;
    TDateiKopf kopf;
    InitDateiKopf(kopf);
    kopf.Dateityp = DateitypAdressen;
    return AtomicSave(ziel.string(), [&](FILE* f) {
        const int16_t n = static_cast<int16_t>(adressen.GetItemsInContainer());
        const uint8_t zahl[2] = {static_cast<uint8_t>(n & 0xff), static_cast<uint8_t>((n >> 8) & 0xff)};
        if (kopf.Schreiben(f) != 1 || std::fwrite(zahl, 1, 2, f) != 2) return false;
        for (const auto& a : adressen.Eintraege)
            if (!TAdresse::ImageLayout().SchreibenDatei(*a, f)) return false;
        return true;
    });
}

int AdressdateiHalten(const std::string& pfad)
{
    const std::string utf8 = Cp1252ToUtf8(pfad);
    struct stat st
    {
    };
    if (::lstat(utf8.c_str(), &st) != 0 && errno == ENOENT) return 0;
    return OeffnenGesperrt(utf8);
}

void AdressdateiFreigeben(int& handle)
{
    if (handle > 0) ::close(handle);
    handle = 0;
}
