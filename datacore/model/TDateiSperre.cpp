#include "model/TDateiSperre.h"

#include "win/FileHelpers.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A writer holds its exclusive lock only for the moment of the write; a reader that
// meets it waits this long before it gives up its lock.
constexpr int kVersuche = 200;
constexpr auto kPause = std::chrono::milliseconds(10);

bool GleicheDatei(int fd, const std::string& path)
{
    struct stat a {}, b {};
    if (fstat(fd, &a) != 0 || stat(path.c_str(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

bool TDateiSperre::Nehmen(const std::string& path)
{
    Freigeben();
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        if (flock(fd, LOCK_SH | LOCK_NB) != 0) {
            close(fd);
            if (errno != EWOULDBLOCK) return false;
            std::this_thread::sleep_for(kPause);
            continue;
        }
        // A writer may have renamed a new file over the one just opened: lock that one.
        if (!GleicheDatei(fd, path)) {
            close(fd);
            continue;
        }
        fd_ = fd;
        return true;
    }
    return false;
}

void TDateiSperre::Freigeben()
{
    if (fd_ >= 0) close(fd_); // closing drops the flock
    fd_ = -1;
}

bool TDateiSperre::Schreiben(const std::string& path, const std::function<bool(FILE*)>& write, Fehler* fehler,
                             int* nummer)
{
    auto melden = [&](Fehler f, int n) {
        if (fehler) *fehler = f;
        if (nummer) *nummer = n;
        return f == Fehler::Keiner;
    };
    // The exclusive lock on the current file fails while any read lock is held, and
    // keeps readers out until the new file has been renamed into place.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) return melden(Fehler::Unpruefbar, errno); // an existing file nobody can check stays
    // A holder that lets go at once (a reader that met a renamed file, this copy's own
    // lock just given up) is waited for: only a lock that stays refuses the save.
    if (const int n = fd >= 0 ? FlockKurzWarten(fd, LOCK_EX) : 0; n != 0) {
        close(fd);
        return melden(n == EWOULDBLOCK ? Fehler::Gesperrt : Fehler::Unpruefbar, n);
    }
    errno = 0;
    const bool ok = AtomicSave(path, write);
    const int n = errno;
    if (fd >= 0) close(fd);
    return melden(ok ? Fehler::Keiner : Fehler::Schreiben, ok ? 0 : n);
}
