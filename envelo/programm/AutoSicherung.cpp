/*
 * Builds the autosave folder level by level and creates new empty files in it.
 * AutoSicherungsDateiAnlegen asks AutoSicherungsOrdner for the folder on each call, and a failure
 * in either comes back as an empty string.
 */
#include "programm/AutoSicherung.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool OrdnerAnlegen(const std::string& pfad, mode_t modus)
{
    // EEXIST counts as success whatever holds the name, so the last folder is checked again with
    // lstat.
    if (::mkdir(pfad.c_str(), modus) == 0 || errno == EEXIST) return true;
    return false;
}

} // namespace

std::string AutoSicherungsOrdner()
{
    std::string basis;
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') basis = state;
    else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') return {};
        basis = std::string(home) + "/.local";
        if (!OrdnerAnlegen(basis, 0755)) return {};
        basis += "/state";
    }
    if (!OrdnerAnlegen(basis, 0700)) return {};
    const std::string suite = basis + "/hitzewacht";
    if (!OrdnerAnlegen(suite, 0700)) return {};
    const std::string ordner = suite + "/autosave";
    if (!OrdnerAnlegen(ordner, 0700)) return {};
    struct stat st{};
    if (::lstat(ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return {};
    if ((st.st_mode & 0777) != 0700 && ::chmod(ordner.c_str(), 0700) != 0) return {};
    return ordner + "/";
}

std::string AutoSicherungsDateiAnlegen()
{
    const std::string ordner = AutoSicherungsOrdner();
    if (ordner.empty()) return {};
    std::string muster = ordner + "BT0XXXXXX.tmp";
    // The 4 is the length of ".tmp"; mkstemps replaces the six X before it inside muster.
    const int fd = ::mkstemps(muster.data(), 4);
    if (fd < 0) return {};
    ::close(fd);
    return muster;
}
