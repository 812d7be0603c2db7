#include "einstellungen/Ordner.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace certprint {

namespace {

std::string Heim()
{
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// The folder below the base (an absolute XDG variable, else the fallback below home),
// made with the folders above it; the suite's own part with mode 0700.
std::string Anlegen(const char* variable, const char* ersatz)
{
    const char* xdg = std::getenv(variable);
    std::string basis = xdg && xdg[0] == '/' ? std::string(xdg) : Heim().empty() ? std::string() : Heim() + ersatz;
    if (basis.empty()) return {};
    while (basis.size() > 1 && basis.back() == '/') basis.pop_back();
    const std::string ordner = basis + "/hitzewacht/certprint";
    for (size_t p = 1; p != std::string::npos; p = ordner.find('/', p + 1)) {
        const std::string teil = ordner.substr(0, p);
        if (::mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) return {};
    }
    if (::mkdir(ordner.c_str(), 0700) != 0 && errno != EEXIST) return {};
    struct stat st
    {
    };
    if (::stat(ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return {};
    // A folder left with wider rights by an older release is closed to others.
    if ((st.st_mode & 077) != 0 && ::chmod(ordner.c_str(), 0700) != 0) return {};
    return ordner + "/";
}

} // namespace

std::string KonfigOrdner() { return Anlegen("XDG_CONFIG_HOME", "/.config"); }

std::string DatenOrdner() { return Anlegen("XDG_DATA_HOME", "/.local/share"); }

std::string Vorlagenordner()
{
    char pfad[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    if (n <= 0) return "Vorlagen/";
    std::string p(pfad, static_cast<size_t>(n));
    return p.substr(0, p.rfind('/') + 1) + "Vorlagen/";
}

std::string Anmeldename()
{
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return pw->pw_name;
    return std::to_string(::geteuid());
}

std::string Einstellungsdatei(bool nichtwohngebaeude)
{
    const std::string ordner = KonfigOrdner();
    if (ordner.empty()) return {};
    return ordner + (nichtwohngebaeude ? std::string("vexa.ini") : "vexa_" + Anmeldename() + ".ini");
}

bool PrivateDateiAnlegen(const std::string& pfad)
{
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600); // the umask may have taken bits off, never added
        ::close(fd);
        return true;
    }
    struct stat st
    {
    };
    return errno == EEXIST && ::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace certprint
