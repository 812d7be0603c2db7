#pragma once
// What a program opens through the desktop and the programs it starts: documents by their
// file type (the shell's "open"), web and mail addresses, the help file, a calculator, and
// other programs of the suite started from an argument list. The desktop's viewer, browser
// and mail program are the user's: nothing here waits for them or ends them.

#include "win/WinTypes.h"

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// Opens the file with the program the desktop associates with its type; false when the
// file does not exist or the desktop has no program for it.
bool DokumentOeffnen(const std::string& pfad);
// Opens an existing folder (a local path, UTF-8) in the desktop's file manager; false for
// anything that is no folder or when the desktop cannot show it.
bool OrdnerOeffnen(const std::string& pfad);

// Opens a web address ("http", "https") in the user's browser or a "mailto" address as a
// new mail; any other kind of address ("file:", "javascript:", a program) is refused, and so
// is an address that does not parse. False when refused or when the desktop cannot open it.
bool AdresseOeffnen(const std::string& adresse);

// Who opens documents and addresses in place of the desktop (tests): it receives the
// address as the desktop would (a document as a "file:" address); returns the one before.
// Empty: the desktop.
using TDesktopAufruf = std::function<bool(const std::string& adresse)>;
TDesktopAufruf SetDesktopAufruf(TDesktopAufruf aufruf);

// Help commands as the help program takes them.
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_FINDER = 0x000B;

enum class THilfeErgebnis {
    Erledigt,      // shown (or, for HELP_QUIT, nothing to do)
    DateiFehlt,    // the help file is not installed: the caller says so in its own words
    Fehlgeschlagen // the desktop could not show it
};

// Opens the help file through the desktop, a context as the page's anchor "#<context>".
// HELP_QUIT does nothing: the desktop's viewer is the user's.
THilfeErgebnis WinHelp(const std::string& hilfeDatei, UINT befehl, unsigned long kontext);

// Who answers WinHelp in place of the desktop (tests); returns the one before. Empty: the desktop.
using THilfeAufruf = std::function<bool(const std::string& hilfeDatei, UINT befehl, unsigned long kontext)>;
THilfeAufruf SetHilfeAufruf(THilfeAufruf aufruf);

// Starts one of the desktop's calculators; false when none is installed.
bool TaschenrechnerStarten();

// A program started by ProgrammStarten. It knows that very process: a pidfd taken at the
// start, or where the system gives none, the process's start time from /proc, so a process
// id the system has given again to another process never counts as this one.
class TProzess
{
public:
    TProzess() = default;
    ~TProzess();
    TProzess(TProzess&& other) noexcept;
    TProzess& operator=(TProzess&& other) noexcept;
    TProzess(const TProzess&) = delete;
    TProzess& operator=(const TProzess&) = delete;

    // Whether it was started at all.
    bool Gestartet() const { return Pid > 0; }
    pid_t GetPid() const { return Pid; }
    // True while the process started runs (a process that has ended and waits for its
    // parent to collect it counts as ended).
    bool Laeuft() const;

private:
    friend TProzess ProgrammStarten(const std::string&, const std::vector<std::string>&);
    pid_t Pid = 0;
    int PidFd = -1;
    unsigned long long Startzeit = 0; // ticks since boot, from /proc/<pid>/stat
};

// Starts a program detached from this one (it outlives it and is never waited for) on an
// argument list: executable is the absolute path (UTF-8) of an executable regular file, and
// each argument reaches it as one argument, as it stands; no shell and no command line take
// part. A relative path, a folder, a file without execute permission, a zero byte in the path or
// an argument, or a failed start give a TProzess that is not started.
TProzess ProgrammStarten(const std::string& executable, const std::vector<std::string>& argumente);

enum class TWarteErgebnis { Bereit, Beendet, Zeitablauf };

// Waits with the event loop running until `bereit` holds (asked at once and about every
// 20 ms), the process ends, or `grenze` milliseconds have passed.
TWarteErgebnis WarteBisBereit(const TProzess& prozess, const std::function<bool()>& bereit, int grenze);
