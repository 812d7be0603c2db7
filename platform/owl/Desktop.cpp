/*
 * Opens documents, folders, web and mail addresses and help pages through the desktop, and starts
 * other programs detached. The openers check their input and then hand a QUrl to Oeffnen, where a
 * process-wide hook can take the desktop's place; WinHelp has a second hook in front of that.
 * ProgrammStarten returns a TProzess tied to the started process by a pidfd or by its start time,
 * and WarteBisBereit polls that object from a nested event loop.
 */
#include "owl/Desktop.h"

#include "win/FileHelpers.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

TDesktopAufruf& Desktopaufruf()
{
    static TDesktopAufruf aufruf;
    return aufruf;
}

THilfeAufruf& Hilfeaufruf()
{
    static THilfeAufruf aufruf;
    return aufruf;
}

// The openers all end here, so one hook catches them all. It gets the percent-encoded form: a file
// named "a#1.pdf" arrives with %23 in place of the #.
bool Oeffnen(const QUrl& url)
{
    if (Desktopaufruf()) return Desktopaufruf()(url.toString(QUrl::FullyEncoded).toStdString());
    return QDesktopServices::openUrl(url);
}

// The start time of a process [ticks since boot] and whether it has ended but is not yet
// collected (a zombie); 0 when there is no such process.
unsigned long long ProzessStart(pid_t pid, bool* beendet = nullptr)
{
    // Leaves beendet untouched when the process cannot be read, so callers set it to false
    // beforehand.
    std::ifstream datei("/proc/" + std::to_string(pid) + "/stat");
    std::string zeile;
    if (!datei || !std::getline(datei, zeile)) return 0;
    // The name in parentheses may hold blanks and parentheses: the fields follow the last ')'.
    const auto ende = zeile.rfind(')');
    if (ende == std::string::npos) return 0;
    std::istringstream felder(zeile.substr(ende + 1));
    std::string zustand;
    felder >> zustand;
    if (beendet) *beendet = zustand == "Z" || zustand == "X";
    // Field 22 is the start time; after the state (field 3) come 18 fields before it.
    std::string feld;
    for (int i = 4; i < 22 && felder >> feld; ++i) {}
    unsigned long long zeit = 0;
    felder >> zeit;
    // A line that ends too early makes the stream fail and gives 0, the same as no process.
    return felder ? zeit : 0;
}

// Returns -1 when no pidfd can be had, whether the system call fails or the build does not know
// it; the caller then falls back to the start time.
int PidFdOeffnen(pid_t pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    errno = ENOSYS;
    return -1;
#endif
}

} // namespace

bool DokumentOeffnen(const std::string& pfad)
{
    if (!FileExists(pfad)) return false;
    return Oeffnen(QUrl::fromLocalFile(QString::fromStdString(pfad)));
}

bool AdresseOeffnen(const std::string& adresse)
{
    // StrictMode refuses a malformed address, where the tolerant mode would try to repair it.
    const QUrl url(QString::fromStdString(adresse), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString art = url.scheme().toLower();
    if (art == QLatin1String("http") || art == QLatin1String("https")) {
        if (url.host().isEmpty()) return false;
    } else if (art == QLatin1String("mailto")) {
        // The path of a mailto address holds the recipient: "mailto:?subject=x" has none and is
        // refused.
        if (url.path().isEmpty()) return false;
    } else {
        return false;
    }
    return Oeffnen(url);
}

TDesktopAufruf SetDesktopAufruf(TDesktopAufruf aufruf)
{
    // The old hook is moved out before the new one takes its place; passing the returned value
    // back in restores it.
    TDesktopAufruf vorher = std::move(Desktopaufruf());
    Desktopaufruf() = std::move(aufruf);
    return vorher;
}

THilfeAufruf SetHilfeAufruf(THilfeAufruf aufruf)
{
    THilfeAufruf vorher = std::move(Hilfeaufruf());
    Hilfeaufruf() = std::move(aufruf);
    return vorher;
}

THilfeErgebnis WinHelp(const std::string& hilfeDatei, UINT befehl, unsigned long kontext)
{
    // The hook comes before the checks below, so it also sees HELP_QUIT and files that do not
    // exist.
    if (Hilfeaufruf())
        return Hilfeaufruf()(hilfeDatei, befehl, kontext) ? THilfeErgebnis::Erledigt : THilfeErgebnis::Fehlgeschlagen;
    if (befehl == HELP_QUIT) return THilfeErgebnis::Erledigt;
    if (!FileExists(hilfeDatei)) return THilfeErgebnis::DateiFehlt;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(hilfeDatei));
    // Context 12 opens the page at "#12"; the other commands open it without an anchor.
    if (befehl == HELP_CONTEXT) url.setFragment(QString::number(kontext));
    return Oeffnen(url) ? THilfeErgebnis::Erledigt : THilfeErgebnis::Fehlgeschlagen;
}

bool TaschenrechnerStarten()
{
    for (const char* programm : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}) {
        const QString pfad = QStandardPaths::findExecutable(programm);
        // A calculator that is installed but fails to start does not end the search; the next name
        // is tried.
        if (!pfad.isEmpty() && QProcess::startDetached(pfad, {})) return true;
    }
    return false;
}

// --- TProzess

TProzess::~TProzess()
{
    // Closing the pidfd only drops the reference; the program runs on.
    if (PidFd >= 0) ::close(PidFd);
}

// The source is left as not started, with PidFd -1, so the descriptor is closed by one owner only.
TProzess::TProzess(TProzess&& o) noexcept
    : Pid(std::exchange(o.Pid, 0)), PidFd(std::exchange(o.PidFd, -1)), Startzeit(std::exchange(o.Startzeit, 0))
{
}

TProzess& TProzess::operator=(TProzess&& o) noexcept
{
    // Moving an object onto itself would otherwise close the descriptor and then keep its stale
    // number.
    if (this != &o) {
        if (PidFd >= 0) ::close(PidFd);
        Pid = std::exchange(o.Pid, 0);
        PidFd = std::exchange(o.PidFd, -1);
        Startzeit = std::exchange(o.Startzeit, 0);
    }
    return *this;
}

bool TProzess::Laeuft() const
{
    if (Pid <= 0) return false;
    bool beendet = false;
    if (PidFd >= 0) {
        // The pidfd turns readable when the process has ended, zombie or collected.
        pollfd p{PidFd, POLLIN, 0};
        // A timeout of 0 makes this a query that does not block.
        if (::poll(&p, 1, 0) > 0) return false;
        // Ended and not yet collected by its parent: /proc still shows it, as a zombie.
        ProzessStart(Pid, &beendet);
        return !beendet;
    }
    const unsigned long long jetzt = ProzessStart(Pid, &beendet);
    // A start time of 0 means it could not be read and must not match another 0. If the process
    // started at tick 88000 and its id now belongs to one started at 95000, the comparison fails
    // and the process counts as ended.
    return Startzeit != 0 && jetzt == Startzeit && !beendet;
}

TProzess ProgrammStarten(const std::string& executable, const std::vector<std::string>& argumente)
{
    // The early returns hand back this object with Pid 0, which Gestartet reports as not started.
    TProzess p;
    if (executable.empty() || executable.front() != '/') return p;
    // A zero byte would cut a path or an argument short on its way to the program.
    if (executable.find('\0') != std::string::npos) return p;
    for (const std::string& a : argumente)
        if (a.find('\0') != std::string::npos) return p;
    struct stat s
    {
    };
    // The test for a regular file is needed besides X_OK, because a folder can carry the execute
    // permission too.
    if (::stat(executable.c_str(), &s) != 0 || !S_ISREG(s.st_mode) || ::access(executable.c_str(), X_OK) != 0) return p;
    QStringList liste;
    for (const std::string& a : argumente) liste << QString::fromStdString(a);
    qint64 pid = 0;
    if (!QProcess::startDetached(QString::fromStdString(executable), liste, QString(), &pid) || pid <= 0) return p;
    p.Pid = static_cast<pid_t>(pid);
    // Taken at once, before the process could end and its number be given again.
    p.PidFd = PidFdOeffnen(p.Pid);
    if (p.PidFd < 0) p.Startzeit = ProzessStart(p.Pid);
    return p;
}

TWarteErgebnis WarteBisBereit(const TProzess& prozess, const std::function<bool()>& bereit, int grenze)
{
    QElapsedTimer uhr;
    uhr.start();
    for (;;) {
        // Asked before the process is checked, so a program that became ready and then ended still
        // counts as Bereit, and a limit of 0 still gets one try. An empty function skips the
        // question and leaves only the end of the process or the time limit.
        if (bereit && bereit()) return TWarteErgebnis::Bereit;
        if (!prozess.Laeuft()) return TWarteErgebnis::Beendet;
        const qint64 rest = grenze - uhr.elapsed();
        if (rest <= 0) return TWarteErgebnis::Zeitablauf;
        // Other events are handled while this loop runs, so the caller's code can be entered
        // again, and the prozess it passed must stay alive until the return.
        QEventLoop schleife;
        // The last pause is cut to the time left: with 7 ms remaining the timer runs 7 ms, not 20.
        QTimer::singleShot(static_cast<int>(std::min<qint64>(rest, 20)), &schleife, &QEventLoop::quit);
        schleife.exec();
    }
}

bool OrdnerOeffnen(const std::string& pfad)
{
    struct stat st
    {
    };
    // stat follows symbolic links, so a link to a folder is accepted.
    if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return Oeffnen(QUrl::fromLocalFile(QString::fromStdString(pfad)));
}
