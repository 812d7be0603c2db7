/*
 * Runs a private CUPS daemon in a temporary folder, with printers that write PDF files, and reads
 * the printed pages back for the tests. The constructor prepares folder and configuration, starts
 * the daemon and points this process at it; if a step fails, Grund says why and no printer can be
 * set up. A test then sets up a printer, prints, waits in Ausgaben for the finished files and
 * hands each to Druckblaetter. Daemon and commands are all started through one fork helper, and
 * their output goes to logs in the same folder. The destructor ends the daemon and removes what
 * was created.
 */
#include "support/Druckdienst.h"

#include <cups/cups.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// cups-pdf reads a printer's own configuration from the service's configuration folder.
constexpr const char* kCupsPdfOrdner = "/etc/cups";

// The stream is a temporary, so the file is written and closed when the statement ends and a
// program started next can read it. A failure isn't reported; a caller who needs to know must look
// for the file.
void Schreiben(const std::string& pfad, const std::string& text)
{
    std::ofstream(pfad) << text;
}

// Starts a program without waiting for it; the caller has to collect the process with waitpid. The
// first argument must be a full path, since execv doesn't search PATH.
int Starten(const std::vector<std::string>& argumente, const std::string& protokoll)
{
    const pid_t pid = ::fork();
    // Returns in the parent with the child's number, and also with -1 if the fork failed. Only the
    // child goes on below.
    if (pid != 0) return pid;
    std::vector<char*> argv;
    for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Opened for appending, so the output of successive commands gathers in one log.
    if (FILE* f = std::freopen(protokoll.c_str(), "a", stdout)) (void)f;
    ::dup2(STDOUT_FILENO, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    // Reached only if the program couldn't be started. _Exit skips the destructors and exit
    // handlers copied from the test program, which must run only in the parent; Befehl sees 127 as
    // a failure.
    std::_Exit(127);
}

// A PDF the printer has finished: its last bytes close the file.
bool Fertig(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    f.seekg(0, std::ios::end);
    // For a file that couldn't be opened tellg gives -1, which the size check below turns into
    // "not finished".
    const auto groesse = static_cast<long>(f.tellg());
    if (groesse < 32) return false;
    f.seekg(groesse - 32);
    std::string ende(32, '\0');
    f.read(ende.data(), 32);
    return ende.find("%%EOF") != std::string::npos;
}

// What a command writes to its standard output.
std::string Lesen(const std::string& befehl)
{
    std::string aus;
    if (FILE* p = ::popen(befehl.c_str(), "r")) {
        char puffer[4096];
        for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) aus.append(puffer, n);
        ::pclose(p);
    }
    return aus;
}

} // namespace

// Rebuilds the pages from the word boxes pdftotext prints: one entry per page, also for a page
// without words. If the command fails there is no output and the result is empty.
std::vector<TDruckblatt> Druckblaetter(const std::string& pdf)
{
    const std::string aus = Lesen("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    // The coordinates are read without the locale: the tests also run on a German one.
    auto zahl = [&](size_t ab, const char* name) {
        // Finds the attribute from position ab onwards and reads the number behind it; a missing
        // attribute gives 0.
        double v = 0;
        const size_t p = aus.find(name, ab);
        if (p != std::string::npos) std::from_chars(aus.data() + p + std::strlen(name), aus.data() + aus.size(), v);
        return v;
    };
    struct TWort {
        double X0, Y0, X1, Y1;
        std::string Text;
    };
    std::vector<TDruckblatt> blaetter;
    std::vector<std::vector<TWort>> woerter;
    for (size_t p = aus.find('<'); p != std::string::npos; p = aus.find('<', p + 1)) {
        if (aus.compare(p, 6, "<page ") == 0) woerter.emplace_back();
        if (aus.compare(p, 6, "<word ") != 0 || woerter.empty()) continue;
        const size_t anfang = aus.find('>', p) + 1, ende = aus.find("</word>", anfang);
        woerter.back().push_back(
            {zahl(p, "xMin=\""), zahl(p, "yMin=\""), zahl(p, "xMax=\""), zahl(p, "yMax=\""), aus.substr(anfang, ende - anfang)});
    }
    for (const auto& seite : woerter) {
        TDruckblatt blatt;
        std::vector<std::pair<std::pair<double, double>, int>> stellen;
        int laengs = 0, quer = 0;
        for (size_t i = 0; i < seite.size(); ++i) {
            const TWort& w = seite[i];
            blatt.Text += (i ? " " : "") + w.Text;
            // The box of a turned word is higher than wide, say 10 by 40. Words under three bytes
            // have no vote on the page, because an upright "1" is also higher than wide.
            const bool gedreht = w.Y1 - w.Y0 > w.X1 - w.X0;
            if (w.Text.size() >= 3) ++(gedreht ? laengs : quer);
            // The page number is the word that follows "Seite", so a "Seite" at the very end of
            // the page has none.
            if (w.Text != "Seite" || i + 1 == seite.size()) continue;
            // A turned page reads upwards: its top is the sheet's left edge.
            stellen.push_back({gedreht ? std::pair(w.X0, -w.Y1) : std::pair(w.Y0, w.X0), std::atoi(seite[i + 1].Text.c_str())});
        }
        blatt.Gedreht = laengs > quer;
        // Sorted from top to bottom as the reader sees it, whatever order the PDF has. On a turned
        // page two labels with X0 = 50 and Y1 = 700 and 300 get the keys (50, -700) and (50,
        // -300), so the one at 700 comes first.
        std::sort(stellen.begin(), stellen.end());
        for (const auto& s : stellen) blatt.Seiten.push_back(s.second);
        blaetter.push_back(blatt);
    }
    return blaetter;
}

// Gives a compact form for comparisons, such as "[1 2 gedreht] [3 aufrecht] ", with a space after
// the last bracket too.
std::string Beschreibung(const std::vector<TDruckblatt>& blaetter)
{
    std::string s;
    for (const TDruckblatt& b : blaetter) {
        s += "[";
        for (int n : b.Seiten) s += std::to_string(n) + " ";
        s += b.Gedreht ? "gedreht] " : "aufrecht] ";
    }
    return s;
}

TDruckdienst::TDruckdienst()
{
    if (::geteuid() != 0) {
        Grund = "the print service's PDF printer runs its back end as root: the test must run as root";
        return;
    }
    for (const char* p : {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/lib/cups/backend/cups-pdf"})
        if (!fs::exists(p)) {
            Grund = std::string(p) + " is missing (packages cups and printer-driver-cups-pdf)";
            return;
        }
    char vorlage[] = "/tmp/druckdienst_XXXXXX";
    if (!::mkdtemp(vorlage)) {
        Grund = "no temporary folder";
        return;
    }
    // Set only once the folder exists, so the destructor has nothing to remove after an earlier
    // return. mkdtemp creates it for its owner alone; the wider mode lets the service's processes,
    // which run as lp, pass through.
    Ordner = vorlage;
    ::chmod(Ordner.c_str(), 0755);
    for (const char* u : {"spool", "cache", "state", "log", "ppd", "aus"}) fs::create_directories(Ordner + "/" + u);
    fs::create_directories(Ordner + "/tmp");
    ::chmod((Ordner + "/tmp").c_str(), 01777);
    Socket = Ordner + "/cups.sock";
    // The daemon listens only on its own socket and lets everyone do everything. The second policy
    // differs in one point: only the user nobody may cancel jobs. RuecknahmeVerbieten refers to it
    // by name.
    Schreiben(Ordner + "/cupsd.conf", "Listen " + Socket +
                                          "\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                          "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                          "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n"
                                          "<Policy ohne-ruecknahme>\n<Limit Cancel-Job Cancel-Jobs Cancel-My-Jobs Purge-Jobs>\n"
                                          "Require user nobody\n</Limit>\n<Limit All>\nOrder deny,allow\n"
                                          "</Limit>\n</Policy>\n");
    // Moves spool, cache, state and logs into the test's folder, so they don't mix with those of a
    // print service installed on the machine.
    Schreiben(Ordner + "/cups-files.conf",
              "ServerRoot " + Ordner + "\nRequestRoot " + Ordner + "/spool\nCacheDir " + Ordner + "/cache\nStateDir " +
                  Ordner + "/state\nTempDir " + Ordner + "/tmp\nErrorLog " + Ordner + "/log/error_log\nAccessLog " +
                  Ordner + "/log/access_log\nPageLog " + Ordner + "/log/page_log\nUser lp\nGroup lp\n"
                  "SystemGroup root\n");
    if (!DaemonStarten()) return;
    // This process and the commands it starts print to the test's daemon.
    ::setenv("CUPS_SERVER", Socket.c_str(), 1);
    // libcups keeps the server per thread, so this call covers the current one; other threads and
    // child processes find it through the environment variable.
    cupsSetServer(Socket.c_str());
}

TDruckdienst& TDruckdienst::Gemeinsam()
{
    // Built at the first call and destroyed at program exit, so all users of this function share
    // one daemon.
    static TDruckdienst dienst;
    return dienst;
}

bool TDruckdienst::DaemonStarten()
{
    // After a restart the path may still hold the socket file of the earlier daemon; it is cleared
    // before the new one binds to it.
    fs::remove(Socket);
    // With -f cupsd stays in the foreground, so Prozess is the daemon itself and can be signalled
    // and waited for.
    Prozess = Starten({"/usr/sbin/cupsd", "-f", "-c", Ordner + "/cupsd.conf", "-s", Ordner + "/cups-files.conf"},
                      Ordner + "/log/cupsd.out");
    // The daemon answers once its socket takes a connection.
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::snprintf(adresse.sun_path, sizeof adresse.sun_path, "%s", Socket.c_str());
    // Up to 500 tries with 10 ms between them, about five seconds. Each try uses a new socket,
    // since one whose connect failed shouldn't be used again.
    for (int i = 0; i < 500; ++i) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool da = s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0;
        if (s >= 0) ::close(s);
        if (da) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Grund = "cupsd did not start: " + Protokoll();
    return false;
}

// Stops the daemon and waits until it has ended, so a restart never meets the old one. Folder and
// configuration stay, and Fortsetzen starts from them again.
bool TDruckdienst::Anhalten()
{
    if (Prozess <= 0) return false;
    ::kill(Prozess, SIGTERM);
    int status = 0;
    ::waitpid(Prozess, &status, 0);
    // Marks the daemon as stopped. The system may reuse the old number, and a later signal would
    // hit a stranger.
    Prozess = -1;
    return true;
}

bool TDruckdienst::Fortsetzen()
{
    return Prozess > 0 || DaemonStarten();
}

TDruckdienst::~TDruckdienst()
{
    // These files lie outside the temporary folder and have to be removed one by one.
    for (const std::string& k : Konfigurationen) fs::remove(k);
    if (!Socket.empty()) {
        cupsSetServer(nullptr);
        ::unsetenv("CUPS_SERVER");
    }
    if (Prozess > 0) {
        ::kill(Prozess, SIGTERM);
        int status = 0;
        ::waitpid(Prozess, &status, 0);
    }
    std::error_code ec;
    // Setting the variable to any value, even an empty one, keeps the folder and its logs for
    // inspection. The error code keeps remove_all from throwing out of the destructor.
    if (!Ordner.empty() && !std::getenv("DRUCKDIENST_BEHALTEN")) fs::remove_all(Ordner, ec);
}

bool TDruckdienst::Befehl(const std::vector<std::string>& argumente)
{
    const int pid = Starten(argumente, Ordner + "/log/befehle.out");
    int status = 0;
    // Counts a failed fork, an end by signal and any exit code but 0 as failure. The log holds the
    // output of earlier commands too, so Grund may begin with theirs.
    if (pid < 0 || ::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream f(Ordner + "/log/befehle.out");
        std::stringstream s;
        s << f.rdbuf();
        Grund = argumente[0] + " failed: " + s.str();
        return false;
    }
    return true;
}

bool TDruckdienst::DruckerEinrichten(const std::string& name)
{
    if (!Grund.empty()) return false;
    const std::string aus = Ordner + "/aus/" + name;
    std::error_code ec;
    // Output of an earlier printer with this name would be counted by Ausgaben as new, so the
    // folder starts empty.
    fs::remove_all(aus, ec);
    fs::create_directories(aus);
    // The configuration is named after the printer's device, which carries the process, so
    // that two test programs printing at once never share or remove each other's file.
    const std::string geraet = name + "_" + std::to_string(::getpid());
    const std::string konfiguration = std::string(kCupsPdfOrdner) + "/cups-pdf-" + geraet + ".conf";
    // Both entries name the same folder, so jobs of known and of anonymous users arrive in one
    // place.
    Schreiben(konfiguration, "Out " + aus + "\nAnonDirName " + aus + "\nLabel 0\n");
    if (std::find(Konfigurationen.begin(), Konfigurationen.end(), konfiguration) == Konfigurationen.end())
        Konfigurationen.push_back(konfiguration);
    if (!fs::exists(konfiguration)) {
        Grund = "cannot write " + konfiguration;
        return false;
    }
    // The job goes to PostScript through cairo, which keeps the text of the pages readable in
    // the printer's PDF (Ghostscript's conversion keeps the glyphs' shapes, not their text).
    if (!Befehl({"/usr/sbin/lpadmin", "-h", Socket, "-p", name, "-v", "cups-pdf:/" + geraet, "-P",
                 "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", "-o", "pdftops-renderer-default=pdftocairo", "-E"}))
        return false;
    // Setting up a printer again must not list it twice, or the second removal would fail on a
    // printer already gone.
    if (std::find(Drucker.begin(), Drucker.end(), name) == Drucker.end()) Drucker.push_back(name);
    return true;
}

bool TDruckdienst::AlleDruckerEntfernen()
{
    for (const std::string& name : Drucker)
        if (!Befehl({"/usr/sbin/lpadmin", "-h", Socket, "-x", name})) return false;
    Drucker.clear();
    return true;
}

bool TDruckdienst::RuecknahmeVerbieten(const std::string& name)
{
    return Befehl({"/usr/sbin/lpadmin", "-h", Socket, "-p", name, "-o", "printer-op-policy=ohne-ruecknahme"});
}

bool TDruckdienst::AuftraegeAblehnen(const std::string& name)
{
    return Befehl({"/usr/sbin/cupsreject", "-h", Socket, name});
}

// Waits until at least anzahl finished files are there or the time is up, and returns what it has,
// so the caller must check the number. With sekunden at 0 or below it looks once without waiting.
std::vector<std::string> TDruckdienst::Ausgaben(const std::string& name, size_t anzahl, int sekunden) const
{
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    std::vector<std::string> dateien;
    do {
        dateien.clear();
        // If the folder doesn't exist, the error code makes the loop empty instead of throwing.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(Ordner + "/aus/" + name, ec))
            if (e.path().extension() == ".pdf" && Fertig(e.path().string())) dateien.push_back(e.path().string());
        if (dateien.size() >= anzahl || sekunden <= 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < ende);
    // In the order of the jobs: cups-pdf names each file after its job ("...-job_12.pdf").
    const auto auftrag = [](const std::string& pfad) {
        const size_t p = pfad.rfind("-job_");
        return p == std::string::npos ? 0L : std::strtol(pfad.c_str() + p + 5, nullptr, 10);
    };
    // Compared as numbers, so job 9 comes before job 10, which a comparison of names would
    // reverse. Files without a job number count as 0 and come first; equal numbers fall back to
    // the path.
    std::sort(dateien.begin(), dateien.end(), [&](const std::string& a, const std::string& b) {
        const long x = auftrag(a), y = auftrag(b);
        return x != y ? x < y : a < b;
    });
    return dateien;
}

std::string TDruckdienst::Auftraege(const std::string& name) const
{
    // Error messages are merged into the output, so a text that isn't empty may be a complaint of
    // lpstat and not a waiting job.
    return Lesen("/usr/bin/lpstat -h '" + Socket + "' -o '" + name + "' 2>&1");
}

std::string TDruckdienst::Protokoll() const
{
    std::stringstream s;
    for (const char* f : {"/log/cupsd.out", "/log/error_log"}) {
        std::ifstream d(Ordner + f);
        s << d.rdbuf();
    }
    return s.str();
}
