// The start of each program up to the window a person waits for (under
// QT_QPA_PLATFORM=offscreen, in a private home) against a program that shows one
// QMainWindow: each iteration starts the program with a library preloaded that ends it with
// status 0 when that window is on the screen, and waits for that end. That window is the
// main window exposed and painted (not a splash picture before it), and for envelo on the
// sample project also the project window painted in it. The yardstick is a bare Qt program
// with the calculation program's window parts (menu bar, tool bar, status bar, one maximized
// MDI child with what the project window shows: two trees, their buttons, the project's and
// the proof's panels): each program should reach its window within 1,25 times its time. envelo opens a copy of the sample project in the private folder, as a program ended
// by the preloaded library leaves its project's lock file beside the project. The time taken is the processor time the child used (user and
// system), which a machine busy with other work leaves as it is, where the time on the clock
// may double; the clock's time is a counter. Each program is also timed to the first idle turn
// of its event loop after that window with no paint pending (the benchmarks ending in _Ruhe),
// which a second paint of the window, or another window painted behind it, moves out.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The environment of the children: the caller's with a private home, the offscreen
// platform and the preloaded library.
const fs::path& Ordner()
{
    // Never destroyed, so that it is still there when the folder goes at the end.
    static const fs::path* ordner = [] {
        std::string vorlage = (fs::temp_directory_path() / "start_bench_XXXXXX").string();
        if (!::mkdtemp(vorlage.data())) std::abort();
        return new fs::path(vorlage);
    }();
    // Removed when the benchmark ends, with the lock files the ended programs left.
    static const bool entfernen = std::atexit([] {
        std::error_code f;
        fs::remove_all(*ordner, f);
    }) == 0;
    (void)entfernen;
    return *ordner;
}

const std::string Programme = PROGRAMM_ORDNER;

// The copy of the sample project that envelo opens.
const std::string& Beispielprojekt()
{
    static const std::string pfad = [] {
        const fs::path ziel = Ordner() / "projekte" / "Beispielhaus.pbt";
        fs::create_directories(ziel.parent_path());
        fs::copy_file(Programme + "/Beispielhaus.pbt", ziel, fs::copy_options::overwrite_existing);
        return ziel.string();
    }();
    return pfad;
}

std::vector<std::string>& Umgebung()
{
    static std::vector<std::string> umgebung = [] {
        const fs::path& ordner = Ordner();
        for (const char* unter : {"home", "config", "state", "daten", "laufzeit"}) fs::create_directory(ordner / unter);
        fs::permissions(ordner / "laufzeit", fs::perms::owner_all);
        std::vector<std::string> u;
        for (char** e = environ; *e; ++e) {
            const std::string s = *e;
            bool ersetzt = false;
            for (const char* n : {"HOME=", "XDG_CONFIG_HOME=", "XDG_STATE_HOME=", "XDG_DATA_HOME=", "XDG_RUNTIME_DIR=",
                                  "QT_QPA_PLATFORM=", "LD_PRELOAD=", "ERSTES_FENSTER_TITEL="})
                ersetzt = ersetzt || s.rfind(n, 0) == 0;
            if (!ersetzt) u.push_back(s);
        }
        u.push_back("HOME=" + (ordner / "home").string());
        u.push_back("XDG_CONFIG_HOME=" + (ordner / "config").string());
        u.push_back("XDG_STATE_HOME=" + (ordner / "state").string());
        u.push_back("XDG_DATA_HOME=" + (ordner / "daten").string());
        u.push_back("XDG_RUNTIME_DIR=" + (ordner / "laufzeit").string());
        u.push_back("QT_QPA_PLATFORM=offscreen");
        u.push_back(std::string("LD_PRELOAD=") + ERSTES_FENSTER);
        return u;
    }();
    return umgebung;
}

// Starts the program with its output into /dev/null and waits up to 30 s for its end;
// false when it could not be started, did not end in time or not with 0. sekunden receives
// the processor time the program used [s].
bool Starten(const std::vector<std::string>& aufruf, const std::vector<std::string>& zusatz, double& sekunden)
{
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : aufruf) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : Umgebung()) envp.push_back(e.data());
    std::vector<std::string> eigene = zusatz;
    for (std::string& e : eigene) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, argv[0], &aktionen, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) return false;
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (fd >= 0) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 30000) != 1) ::kill(pid, SIGKILL);
        ::close(fd);
    }
    int status = 0;
    rusage verbrauch{};
    if (::wait4(pid, &status, 0, &verbrauch) != pid) return false;
    sekunden = static_cast<double>(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) +
               1e-6 * static_cast<double>(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// zusatz: more variables of the child's environment.
void Programmstart(benchmark::State& state, const std::vector<std::string>& aufruf, const std::vector<std::string>& zusatz)
{
    double uhr = 0; // [s]
    for (auto _ : state) {
        double sekunden = 0;
        const auto anfang = std::chrono::steady_clock::now();
        if (!Starten(aufruf, zusatz, sekunden)) {
            state.SkipWithError("the program showed no window or failed");
            return;
        }
        uhr += std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        state.SetIterationTime(sekunden);
    }
    state.counters["Uhr_ms"] = benchmark::Counter(1000 * uhr, benchmark::Counter::kAvgIterations);
}

struct TStart {
    const char* Name;
    std::vector<std::string> Aufruf;
    std::vector<std::string> Zusatz;
};

// Each program twice: up to its window (BM_Start...), and up to the first turn of its event
// loop after that window with nothing to do and no paint pending, where a person can first
// click (BM_Start..._Ruhe: a program that paints its window once more after the first paint,
// or paints another window behind it, takes that time there).
const bool Angemeldet = [] {
    const std::string titel = "ERSTES_FENSTER_TITEL=Beispielhaus";
    const std::vector<TStart> starts = {
        {"BM_StartEinFenster", {EIN_FENSTER}, {}},
        // The same window with a menu bar, a label and a status bar: what drawing any text costs.
        {"BM_StartTextFenster", {TEXT_FENSTER}, {}},
        // The yardstick: the calculation program's window parts in a bare Qt program, up to its MDI
        // child painted, as envelo is timed up to its project window.
        {"BM_StartMdiFenster", {MDI_FENSTER}, {titel}},
        {"BM_StartEnvelo", {Programme + "/envelo", Beispielprojekt()}, {}},
        // Up to the sample project's window painted, the window the user opened the program for.
        {"BM_StartEnveloProjektfenster", {Programme + "/envelo", Beispielprojekt()}, {titel}},
        {"BM_StartFrontdesk", {Programme + "/frontdesk"}, {}},
        {"BM_StartCertprint", {Programme + "/certprint"}, {}},
    };
    for (const TStart& s : starts)
        for (const bool ruhe : {false, true}) {
            std::vector<std::string> zusatz = s.Zusatz;
            if (ruhe) zusatz.push_back("ERSTES_FENSTER_RUHE=1");
            benchmark::RegisterBenchmark((std::string(s.Name) + (ruhe ? "_Ruhe" : "")).c_str(),
                                         [aufruf = s.Aufruf, zusatz](benchmark::State& state) {
                                             Programmstart(state, aufruf, zusatz);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime();
        }
    return true;
}();

} // namespace
