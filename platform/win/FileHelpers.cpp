#include "win/FileHelpers.h"

#include "core/DateiHandle.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <thread>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

std::string Ordner(const std::string& pfad)
{
    const auto p = pfad.find_last_of('/');
    if (p == std::string::npos) return ".";
    if (p == 0) return "/";
    return pfad.substr(0, p);
}

std::string Dateiteil(const std::string& pfad)
{
    const auto p = pfad.find_last_of('/');
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

mode_t NeueDateiRechte()
{
    // What fopen would give a new file: 0666 less the umask. The kernel tells the umask
    // without changing it; only where it does not is it set and restored.
    mode_t maske = 022;
    bool bekannt = false;
    if (const TDateiHandle f{"/proc/self/status", "r"}) {
        char zeile[256];
        unsigned wert;
        while (std::fgets(zeile, sizeof zeile, f))
            if (std::sscanf(zeile, "Umask: %o", &wert) == 1) {
                maske = static_cast<mode_t>(wert);
                bekannt = true;
                break;
            }
    }
    if (!bekannt) {
        maske = ::umask(0);
        ::umask(maske);
    }
    return 0666 & ~maske;
}

void OrdnerSyncen(const std::string& ordner)
{
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The stem of a file name: up to its last point (the whole name without one).
std::string_view Stamm(std::string_view name)
{
    const auto p = name.find_last_of('.');
    return p == std::string_view::npos || p == 0 ? name : name.substr(0, p);
}

// A save's temporary file: ".<name>.speichert.XXXXXX" beside the file, the six characters
// mkstemp's; the word in the middle keeps a user's own hidden files out of the clean-up.
constexpr const char* TempZeichen = ".speichert.";

// Whether `eintrag` is the name of a save's temporary file of a file whose stem is `stamm`.
bool TemporaererName(std::string_view eintrag, std::string_view stamm)
{
    const std::string_view mitte = TempZeichen;
    const size_t rest = mitte.size() + 6;
    if (eintrag.size() < 1 + 1 + rest || eintrag[0] != '.' ||
        eintrag.compare(eintrag.size() - rest, mitte.size(), mitte) != 0)
        return false;
    for (size_t i = eintrag.size() - 6; i < eintrag.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(eintrag[i]);
        if (!std::isalnum(c)) return false;
    }
    return Stamm(eintrag.substr(1, eintrag.size() - 1 - rest)) == stamm;
}

// A lock on the folder itself: a save holds it shared from the making of its temporary
// file until that file is locked, the clean-up holds it alone, so the clean-up never meets
// a save's fresh file before its lock. -1 when the folder cannot be locked.
int OrdnerSperren(const std::string& ordner, int art)
{
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    int r;
    while ((r = ::flock(fd, art)) != 0 && errno == EINTR) {
    }
    if (r != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

struct OrdnerSperre
{
    int fd;
    ~OrdnerSperre()
    {
        if (fd >= 0) ::close(fd);
    }
};

// Each name in the folder open as `fd`, handed to `nimm`. The entries are read into room
// that the thread keeps: opendir would allocate 32 KB for every scan, and every save scans.
template <class F> void Eintraege(int fd, F nimm)
{
    alignas(alignof(struct dirent64)) static thread_local char puffer[8192];
    for (;;) {
        const ssize_t n = ::getdents64(fd, puffer, sizeof puffer);
        if (n <= 0) return;
        for (ssize_t pos = 0; pos < n;) {
            const auto* e = reinterpret_cast<const struct dirent64*>(puffer + pos);
            nimm(std::string_view(e->d_name));
            pos += e->d_reclen;
        }
    }
}

// A save holds its temporary file under an exclusive flock until the rename, so one whose
// lock can be taken belongs to a save that was killed.
void TemporaereEntfernen(const std::string& ordner, std::string_view stamm)
{
    // Without the folder's lock a fresh file could not be told from a killed save's: none goes.
    const OrdnerSperre sperre{OrdnerSperren(ordner, LOCK_EX)};
    if (sperre.fd < 0) return;
    // The folder is read through the descriptor that holds its lock.
    std::vector<std::string> namen;
    Eintraege(sperre.fd, [&](std::string_view name) {
        if (TemporaererName(name, stamm)) namen.emplace_back(name);
    });
    for (const std::string& name : namen) {
        const std::string pfad = ordner + "/" + name;
        const int fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat offen
        {
        }, jetzt{};
        if (::fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode) && offen.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(pfad.c_str(), &jetzt) == 0 && jetzt.st_dev == offen.st_dev &&
            jetzt.st_ino == offen.st_ino)
            ::unlink(pfad.c_str());
        ::close(fd);
    }
}

// Writes through a temporary file beside the target and renames it into place.
// `rechte` < 0: keep the target's permissions, or those of a new file.
bool Speichern(const std::string& target, const std::function<bool(FILE*)>& write, bool ersetzen, int rechte)
{
    if (target.empty() || target.back() == '/') return false;
    // A file the user made read-only stays as it is, as it would on Windows.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return false;
    const std::string ordner = Ordner(target);
    TemporaereEntfernen(ordner, Stamm(Dateiteil(target)));
    std::string vorlage = ordner + "/." + Dateiteil(target) + TempZeichen + "XXXXXX";
    // From its making until its own lock, the temporary file is covered by the folder's
    // shared lock: another save's clean-up waits (a folder that cannot be locked is one no
    // clean-up can run in).
    OrdnerSperre ordnerSperre{OrdnerSperren(ordner, LOCK_SH)};
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) return false;
    const std::string temp = vorlage;
    // Held until the rename (fclose drops the stream's own descriptor before it), so no
    // other save in this folder takes the file for a killed save's remains.
    const int sperre = ::dup(fd);
    if (sperre < 0 || ::flock(sperre, LOCK_EX) != 0) {
        if (sperre >= 0) ::close(sperre);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    ::close(ordnerSperre.fd);
    ordnerSperre.fd = -1;
    struct SperreFreigeben
    {
        int fd;
        ~SperreFreigeben() { ::close(fd); }
    } freigeben{sperre};

    mode_t modus;
    struct stat alt
    {
    };
    if (rechte >= 0) modus = static_cast<mode_t>(rechte);
    else if (::stat(target.c_str(), &alt) == 0) modus = alt.st_mode & 07777;
    else modus = NeueDateiRechte();

    FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    bool gut = ::fchmod(fd, modus) == 0;
    if (gut) {
        try {
            gut = write(f);
        } catch (...) {
            gut = false;
        }
    }
    gut = gut && !std::ferror(f) && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    gut = (std::fclose(f) == 0) && gut;
    if (gut && !ersetzen && ::access(target.c_str(), F_OK) == 0) gut = false;
    if (gut) gut = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!gut) {
        ::unlink(temp.c_str());
        return false;
    }
    OrdnerSyncen(ordner);
    return true;
}

bool Umkopieren(FILE* von, FILE* nach)
{
    char puffer[65536];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, von)) > 0)
        if (std::fwrite(puffer, 1, n, nach) != n) return false;
    return !std::ferror(von);
}

bool Kopieren(const char* from, const char* to, bool ersetzen)
{
    struct stat quelle
    {
    }, ziel{};
    if (::stat(from, &quelle) != 0 || !S_ISREG(quelle.st_mode)) return false;
    if (::stat(to, &ziel) == 0) {
        if (!ersetzen || S_ISDIR(ziel.st_mode)) return false;
        if (ziel.st_dev == quelle.st_dev && ziel.st_ino == quelle.st_ino) return false; // onto itself
    }
    TDateiHandle von(from, "rb");
    if (!von) return false;
    const bool gut = Speichern(
        to, [&von](FILE* nach) { return Umkopieren(von, nach); }, ersetzen, static_cast<int>(quelle.st_mode & 07777));
    if (gut) {
        const struct timespec zeiten[2] = {quelle.st_atim, quelle.st_mtim};
        ::utimensat(AT_FDCWD, to, zeiten, 0);
    }
    return gut;
}

} // namespace

int FlockKurzWarten(int fd, int art)
{
    constexpr int versuche = 30;
    for (int versuch = 1;; ++versuch) {
        if (::flock(fd, art | LOCK_NB) == 0) return 0;
        const int fehler = errno;
        if (fehler == EINTR) continue;
        if (fehler != EWOULDBLOCK || versuch == versuche) return fehler;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

DWORD GetFileAttributes(const char* path)
{
    struct stat s
    {
    };
    if (!path || ::stat(path, &s) != 0) return INVALID_FILE_ATTRIBUTES;
    if (S_ISDIR(s.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    return ::access(path, W_OK) == 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
}

bool FileExists(const std::string& path)
{
    struct stat s
    {
    };
    return ::stat(path.c_str(), &s) == 0 && !S_ISDIR(s.st_mode);
}

BOOL CopyFile(const char* from, const char* to, BOOL failIfExists)
{
    if (!from || !to) return FALSE;
    return Kopieren(from, to, !failIfExists) ? TRUE : FALSE;
}

BOOL DeleteFile(const char* path)
{
    struct stat s
    {
    };
    if (!path || ::lstat(path, &s) != 0 || S_ISDIR(s.st_mode)) return FALSE;
    return ::unlink(path) == 0 ? TRUE : FALSE;
}

BOOL MoveFile(const char* from, const char* to)
{
    struct stat s
    {
    };
    if (!from || !to || ::lstat(from, &s) != 0) return FALSE;
    struct stat z
    {
    };
    if (::lstat(to, &z) == 0) return FALSE;
    if (std::rename(from, to) == 0) return TRUE;
    if (errno != EXDEV || !S_ISREG(s.st_mode)) return FALSE;
    if (!Kopieren(from, to, false)) return FALSE;
    if (::unlink(from) != 0) {
        ::unlink(to); // keep one copy only: the source, which could not be removed
        return FALSE;
    }
    return TRUE;
}

void StaleTemporaryFilesRemove(const std::string& file)
{
    if (file.empty() || file.back() == '/') return;
    TemporaereEntfernen(Ordner(file), Stamm(Dateiteil(file)));
}

bool AtomicSave(const std::string& target, const std::function<bool(FILE*)>& write)
{
    return Speichern(target, write, true, -1);
}

bool AtomicSave(const std::string& target, const std::string& bytes)
{
    return AtomicSave(target,
                      [&bytes](FILE* f) { return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(); });
}

int ReadWholeFile(const std::string& path, std::string& contents)
{
    contents.clear();
    // Read through the descriptor itself: a stream would take a buffer of its own for every
    // file, and the profile functions read a settings file whole at every lookup.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    // Reads up to n bytes to p: the bytes it got (fewer only at the end), or -1.
    const auto lesen = [fd](char* p, size_t n) -> ssize_t {
        size_t gelesen = 0;
        while (gelesen < n) {
            const ssize_t k = ::read(fd, p + gelesen, n - gelesen);
            if (k < 0 && errno == EINTR) continue;
            if (k < 0) return -1;
            if (k == 0) break;
            gelesen += static_cast<size_t>(k);
        }
        return static_cast<ssize_t>(gelesen);
    };
    // A regular file is read in one piece into room of its size; what a stream without a
    // size holds, or what a file gained since, is read in pieces behind it.
    struct stat st
    {
    };
    bool fehler = false, weiter = true;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        contents.resize(static_cast<size_t>(st.st_size));
        const ssize_t n = lesen(contents.data(), contents.size());
        fehler = n < 0;
        contents.resize(fehler ? 0 : static_cast<size_t>(n));
        weiter = !fehler && static_cast<size_t>(n) == static_cast<size_t>(st.st_size);
    }
    char puffer[8192];
    while (weiter) {
        const ssize_t n = lesen(puffer, sizeof puffer);
        fehler = n < 0;
        if (n > 0) contents.append(puffer, static_cast<size_t>(n));
        weiter = n == static_cast<ssize_t>(sizeof puffer);
    }
    ::close(fd);
    if (fehler) {
        contents.clear();
        return EIO;
    }
    return 0;
}

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& contents)
{
    contents.clear();
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > maxBytes)
        return false;
    TDateiHandle f(path, "rb");
    if (!f) return false;
    char puffer[65536];
    size_t n;
    while (contents.size() <= maxBytes && (n = std::fread(puffer, 1, sizeof puffer, f)) > 0) contents.append(puffer, n);
    if (std::ferror(f) != 0 || contents.size() > maxBytes) {
        contents.clear();
        return false;
    }
    return true;
}

bool FreierSpeicherplatz(const std::string& ordner, unsigned long long& frei)
{
    struct statvfs fs
    {
    };
    if (::statvfs(ordner.empty() ? "." : ordner.c_str(), &fs) != 0) return false;
    frei = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
    return true;
}
