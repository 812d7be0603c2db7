#include "programm/ProjektSperre.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fcntl.h>

namespace {

std::string Benutzer()
{
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name) return pw->pw_name;
    if (const char* u = std::getenv("USER"); u && *u) return u;
    return std::to_string(::getuid());
}

std::string Rechner()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || !name[0]) return "?";
    return name;
}

std::string InhaberLesen(int fd)
{
    char puffer[600] = {};
    const ssize_t n = ::pread(fd, puffer, sizeof puffer - 1, 0);
    if (n <= 0) return {};
    return TProjektSperre::InhaberAusText(std::string_view(puffer, static_cast<size_t>(n)));
}

} // namespace

std::string TProjektSperre::InhaberAusText(std::string_view inhalt)
{
    std::istringstream zeilen(std::string(inhalt.substr(0, 599)));
    std::string benutzer, rechner, prozess;
    std::getline(zeilen, benutzer);
    std::getline(zeilen, rechner);
    std::getline(zeilen, prozess);
    if (benutzer.empty()) return {};
    std::string text = benutzer;
    if (!rechner.empty()) text += " auf " + rechner;
    if (!prozess.empty()) text += " (Prozess " + prozess + ")";
    return text;
}

std::string TProjektSperre::Sperrdatei(const std::string& projektPfad)
{
    const std::filesystem::path p(projektPfad);
    return (p.parent_path() / ("." + p.filename().string() + ".lock")).string();
}

TProjektSperre::TErgebnis TProjektSperre::Nehmen(const std::string& projektPfad)
{
    Freigeben();
    InhaberText.clear();
    const std::string pfad = Sperrdatei(projektPfad);
    // A holder that releases removes the file: a lock taken on a file that is gone by then
    // is taken again on the new one.
    for (int versuch = 0; versuch < 5; ++versuch) {
        const int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) return Unmoeglich;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int fehler = errno;
            InhaberText = InhaberLesen(fd);
            ::close(fd);
            if (fehler != EWOULDBLOCK) return Unmoeglich;
            if (InhaberText.empty()) InhaberText = "?";
            return Vergeben;
        }
        struct stat offen{}, benannt{};
        if (::fstat(fd, &offen) != 0 || ::stat(pfad.c_str(), &benannt) != 0 || offen.st_ino != benannt.st_ino ||
            offen.st_dev != benannt.st_dev) {
            ::close(fd);
            continue;
        }
        // A lock file left by a process that ended (a crash) is this program's now.
        const std::string text = Benutzer() + "\n" + Rechner() + "\n" + std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
            // The lock holds without the name: a second opening then names no holder.
        }
        Fd = fd;
        Pfad = pfad;
        return Genommen;
    }
    return Unmoeglich;
}

void TProjektSperre::Freigeben()
{
    if (Fd < 0) return;
    // Removed while still held, so that no one takes the lock of a file that is going.
    ::unlink(Pfad.c_str());
    ::close(Fd);
    Fd = -1;
    Pfad.clear();
}
