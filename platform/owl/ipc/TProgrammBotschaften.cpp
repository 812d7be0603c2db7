#include "owl/TProgrammBotschaften.h"

#include <QDir>
#include <QPointer>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// An answer: "HWPA", kind, result (8), little-endian.
constexpr uint32_t Anfrage = 0x4D505748;
constexpr uint32_t Antwort = 0x41505748;
constexpr uint8_t Version = 1;
constexpr uint8_t Posten = 0, Senden = 1;       // kinds of a message
constexpr uint8_t Genommen = 0, Behandelt = 1;  // kinds of an answer
constexpr size_t Kopf = 11, Rumpf = 16, Antwortlaenge = 13;
constexpr size_t NameMax = 255;
constexpr int GenommenFrist = 5000;  // [ms] for a receiver to take a message
constexpr int VerbindenFrist = 1000; // [ms]
constexpr int Warteschlange = 50;    // connections waiting to be accepted

void Anhaengen(std::string& b, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) b.push_back(char((v >> (8 * i)) & 0xFF));
}

uint64_t Zahl(std::string_view b, size_t ab, int bytes)
{
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[ab + size_t(i)]);
    return v;
}

std::string AntwortKodieren(uint8_t art, LRESULT ergebnis)
{
    std::string b;
    Anhaengen(b, Antwort, 4);
    b.push_back(char(art));
    Anhaengen(b, uint64_t(ergebnis), 8);
    return b;
}

bool ProgrammnameGueltig(const std::string& p)
{
    return !p.empty() && p.size() <= 64 && std::all_of(p.begin(), p.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// The socket names of the session's instances of the program start so; the session is
// named by its display, with any character beyond letters, digits, '-' and '_' as '_'.
std::string Namensanfang(const std::string& programm)
{
    const std::string anzeige = DesktopSitzung();
    std::string sitzung = anzeige.empty() ? "ohne-anzeige" : "anzeige-";
    for (char c : anzeige)
        sitzung += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ? c : '_';
    return sitzung + "." + programm + ".";
}

// The process id in a socket's name (<session>.<program>.<pid>.<n>); 0 when there is none.
long long PidImNamen(const std::string& name)
{
    const size_t ende = name.rfind('.');
    const size_t anfang = ende == std::string::npos || ende == 0 ? std::string::npos : name.rfind('.', ende - 1);
    if (anfang == std::string::npos || ende - anfang < 2 || ende - anfang > 11) return 0;
    long long pid = 0;
    for (size_t i = anfang + 1; i < ende; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

// The sockets of the folder whose process has ended go: a program that crashed leaves its own.
void VerwaisteEntfernen(const std::string& ordner)
{
    for (const QString& n : QDir(QString::fromStdString(ordner)).entryList(QDir::System | QDir::Files)) {
        const long long pid = PidImNamen(n.toStdString());
        const std::string pfad = ordner + "/" + n.toStdString();
        struct stat st {};
        if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH && ::lstat(pfad.c_str(), &st) == 0 &&
            S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(pfad.c_str());
    }
}

std::vector<TProgrammBotschaften*>& Empfaenger()
{
    static std::vector<TProgrammBotschaften*> liste;
    return liste;
}

bool Lebt(TProgrammBotschaften* r)
{
    const auto& l = Empfaenger();
    return std::find(l.begin(), l.end(), r) != l.end();
}

// The socket's address; false when the path does not fit.
bool Adresse(const std::string& pfad, sockaddr_un& a)
{
    a = sockaddr_un{};
    a.sun_family = AF_UNIX;
    if (pfad.empty() || pfad.size() >= sizeof a.sun_path) return false;
    std::memcpy(a.sun_path, pfad.data(), pfad.size());
    return true;
}

// Writes what the socket takes now without waiting; false when the connection is broken.
bool Schreiben(int fd, std::string& rest)
{
    while (!rest.empty()) {
        const ssize_t n = ::send(fd, rest.data(), rest.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            rest.erase(0, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return true;
}

// Reads what has arrived without waiting; false once the peer has closed or the connection broke.
bool Einlesen(int fd, std::string& puffer)
{
    char stueck[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, stueck, sizeof stueck, MSG_DONTWAIT);
        if (n > 0) {
            puffer.append(stueck, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

using Uhr = std::chrono::steady_clock;

int RestMs(Uhr::time_point frist)
{
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(frist - Uhr::now()).count();
    return rest > 0 ? int(rest) : 0;
}

enum class Zustellung { Ja, Nein, Verwaist };

// A connection to the receiver at pfad; -1 when there is none, with verwaist set when a
// socket is there but nobody listens.
int Verbinden(const std::string& pfad, bool& verwaist)
{
    verwaist = false;
    sockaddr_un a;
    if (!Adresse(pfad, a)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // A receiver whose queue of waiting connections is full is tried again for a while.
    const Uhr::time_point frist = Uhr::now() + std::chrono::milliseconds(VerbindenFrist);
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) return fd;
        if (errno == EINTR) continue;
        if (errno == EAGAIN && RestMs(frist) > 0) {
            ::usleep(5000);
            continue;
        }
        verwaist = errno == ECONNREFUSED;
        ::close(fd);
        return -1;
    }
}

Zustellung AnSocket(const std::string& pfad, const TProgrammBotschaft& m, bool warten, LRESULT* ergebnis)
{
    if (m.Name.size() > NameMax) return Zustellung::Nein;
    bool verwaist = false;
    const int fd = Verbinden(pfad, verwaist);
    if (fd < 0) return verwaist ? Zustellung::Verwaist : Zustellung::Nein;
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{fd};

    std::string ausgang = ProgrammBotschaftKodieren(m, warten);
    std::string puffer;
    bool genommen = false, offen = true;
    const Uhr::time_point frist = Uhr::now() + std::chrono::milliseconds(GenommenFrist);
    for (;;) {
        while (puffer.size() >= Antwortlaenge) {
            if (Zahl(puffer, 0, 4) != Antwort) return Zustellung::Nein;
            const uint8_t art = uint8_t(puffer[4]);
            const LRESULT r = LRESULT(Zahl(puffer, 5, 8));
            puffer.erase(0, Antwortlaenge);
            if (art == Genommen) {
                genommen = true;
                if (!warten) return Zustellung::Ja;
            } else if (art == Behandelt && warten) {
                if (ergebnis) *ergebnis = r;
                return Zustellung::Ja;
            } else {
                return Zustellung::Nein;
            }
        }
        if (!offen) return Zustellung::Nein;
        if (!genommen && RestMs(frist) == 0) return Zustellung::Nein;
        // Short waits, so that messages sent to this program meanwhile are handled, as a
        // waiting Windows thread handles the messages sent to it.
        pollfd p{fd, short(POLLIN | (ausgang.empty() ? 0 : POLLOUT)), 0};
        if (::poll(&p, 1, 20) < 0 && errno != EINTR) return Zustellung::Nein;
        if (!ausgang.empty() && !Schreiben(fd, ausgang)) return Zustellung::Nein;
        offen = Einlesen(fd, puffer);
        TProgrammBotschaften::GesendeteZustellen();
    }
}

// The sockets of every running instance of the program.
std::vector<std::string> Instanzen(const std::string& programm)
{
    std::vector<std::string> pfade;
    if (!ProgrammnameGueltig(programm)) return pfade;
    const std::string ordner = ProgrammBotschaftenOrdner();
    if (ordner.empty()) return pfade;
    const QDir d(QString::fromStdString(ordner));
    const QStringList namen = d.entryList({QString::fromStdString(Namensanfang(programm)) + "*"}, QDir::System | QDir::Files);
    for (const QString& n : namen) pfade.push_back(ordner + "/" + n.toStdString());
    return pfade;
}

int AnProgramm(const std::string& programm, const TProgrammBotschaft& m, bool warten, LRESULT* ergebnis)
{
    int n = 0;
    for (const std::string& pfad : Instanzen(programm)) {
        const Zustellung z = AnSocket(pfad, m, warten, ergebnis);
        if (z == Zustellung::Ja) ++n;
        // Nobody listens: left by a program that ended without closing.
        if (z == Zustellung::Verwaist) ::unlink(pfad.c_str());
    }
    return n;
}

TProgrammBotschaft Fest(UINT nachricht, WPARAM w, LPARAM l) { return TProgrammBotschaft{nachricht, {}, w, l}; }
TProgrammBotschaft Registriert(const std::string& name, WPARAM w, LPARAM l) { return TProgrammBotschaft{0, name, w, l}; }

} // namespace

// One accepted connection. It outlives its receiver while a callback of its message runs,
// so that the answer still goes out when the callback ended the receiver.
struct TProgrammBotschaften::TVerbindung {
    int fd = -1;
    QSocketNotifier* lesen = nullptr;
    QSocketNotifier* schreiben = nullptr; // while answers wait for room in the socket
    std::string eingang;
    std::string ausgang;
    bool inArbeit = false; // a message of it is being handled
    bool offen = true;

    ~TVerbindung()
    {
        // The notifiers may be the very ones whose signal runs now: they go from the event loop.
        for (QSocketNotifier* n : {lesen, schreiben}) {
            if (!n) continue;
            n->setEnabled(false);
            n->deleteLater();
        }
        if (fd >= 0) ::close(fd);
    }

    // The answers written as far as the socket takes them; the rest when there is room.
    void Antworten(const std::string& antwort)
    {
        if (!offen) return;
        ausgang += antwort;
        if (!Schreiben(fd, ausgang)) {
            offen = false;
            ausgang.clear();
        }
        if (!ausgang.empty() && !schreiben) {
            schreiben = new QSocketNotifier(qintptr(fd), QSocketNotifier::Write);
            QObject::connect(schreiben, &QSocketNotifier::activated, schreiben, [this] { Antworten({}); });
        }
        if (schreiben) schreiben->setEnabled(offen && !ausgang.empty());
    }
};

std::string ProgrammBotschaftKodieren(const TProgrammBotschaft& m, bool senden)
{
    std::string b;
    Anhaengen(b, Anfrage, 4);
    b.push_back(char(Version));
    b.push_back(char(senden ? Senden : Posten));
    Anhaengen(b, m.Name.empty() ? m.Nachricht : 0, 4);
    b.push_back(char(m.Name.size()));
    b.append(m.Name);
    Anhaengen(b, uint64_t(m.wParam), 8);
    Anhaengen(b, uint64_t(m.lParam), 8);
    return b;
}

TBotschaftGelesen ProgrammBotschaftLesen(std::string_view b, TProgrammBotschaft& m, bool& senden, size_t& laenge)
{
    if (b.size() < Kopf) return TBotschaftGelesen::Unvollstaendig;
    if (Zahl(b, 0, 4) != Anfrage || uint8_t(b[4]) != Version || uint8_t(b[5]) > Senden) return TBotschaftGelesen::Fremd;
    const size_t namenslaenge = static_cast<unsigned char>(b[10]);
    if (b.size() < Kopf + namenslaenge + Rumpf) return TBotschaftGelesen::Unvollstaendig;
    senden = uint8_t(b[5]) == Senden;
    m.Name.assign(b.data() + Kopf, namenslaenge);
    m.Nachricht = m.Name.empty() ? UINT(Zahl(b, 6, 4)) : 0;
    m.wParam = WPARAM(Zahl(b, Kopf + namenslaenge, 8));
    m.lParam = LPARAM(Zahl(b, Kopf + namenslaenge + 8, 8));
    laenge = Kopf + namenslaenge + Rumpf;
    return TBotschaftGelesen::Ganz;
}

std::string ProgrammBotschaftenOrdner()
{
    std::vector<std::string> orte;
    const char* laufzeit = std::getenv("XDG_RUNTIME_DIR");
    if (laufzeit && laufzeit[0] == '/') orte.push_back(std::string(laufzeit) + "/hitzewacht");
    const char* tmp = std::getenv("TMPDIR");
    orte.push_back(std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/hitzewacht-" + std::to_string(::geteuid()));
    for (const std::string& ordner : orte) {
        if (::mkdir(ordner.c_str(), 0700) != 0 && errno != EEXIST) continue; // a runtime folder that is gone
        struct stat st {};
        if (::lstat(ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return {};
        if ((st.st_mode & 077) != 0 && ::chmod(ordner.c_str(), 0700) != 0) return {};
        return ordner;
    }
    return {};
}

std::string DesktopSitzung(const char* display, const char* waylandDisplay)
{
    if (display && *display) {
        // ":0.0" and ":0" are one display: the screen number goes.
        std::string d = display;
        const size_t doppelpunkt = d.rfind(':');
        if (doppelpunkt != std::string::npos) {
            const size_t punkt = d.find('.', doppelpunkt);
            if (punkt != std::string::npos) d.erase(punkt);
        }
        return d;
    }
    if (waylandDisplay && *waylandDisplay) return std::string("wayland-") + waylandDisplay;
    return {};
}

std::string DesktopSitzung() { return DesktopSitzung(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")); }

bool PeerInDieserSitzung(int fd)
{
    ucred peer {};
    socklen_t laenge = sizeof peer;
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &laenge) != 0 || laenge != sizeof peer ||
        peer.pid <= 0)
        return false;
    // The peer's display as its environment names it; a process whose environment cannot be
    // read is of no known session.
    std::ifstream f("/proc/" + std::to_string(peer.pid) + "/environ", std::ios::binary);
    if (!f) return false;
    const std::string umgebung{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::string display, wayland;
    for (size_t anfang = 0; anfang < umgebung.size();) {
        size_t ende = umgebung.find('\0', anfang);
        if (ende == std::string::npos) ende = umgebung.size();
        const std::string eintrag = umgebung.substr(anfang, ende - anfang);
        if (eintrag.rfind("DISPLAY=", 0) == 0) display = eintrag.substr(8);
        else if (eintrag.rfind("WAYLAND_DISPLAY=", 0) == 0) wayland = eintrag.substr(16);
        anfang = ende + 1;
    }
    return DesktopSitzung(display.c_str(), wayland.c_str()) == DesktopSitzung();
}

bool ProgrammHoert(const std::string& programm, long long pid)
{
    const std::string ordner = ProgrammBotschaftenOrdner();
    if (ordner.empty() || pid <= 0 || !ProgrammnameGueltig(programm)) return false;
    const QString anfang = QString::fromStdString(Namensanfang(programm) + std::to_string(pid) + ".");
    for (const QString& name : QDir(QString::fromStdString(ordner)).entryList({anfang + "*"}, QDir::System | QDir::Files)) {
        struct stat st {};
        const std::string pfad = ordner + "/" + name.toStdString();
        if (::lstat(pfad.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid()) return true;
    }
    return false;
}

bool PeerIstDerselbeBenutzer(int fd)
{
    ucred peer {};
    socklen_t laenge = sizeof peer;
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &laenge) != 0 || laenge != sizeof peer) return false;
    return peer.uid == ::geteuid();
}

TProgrammBotschaften::TProgrammBotschaften(const std::string& programm, Empfang empfang, QObject* parent)
    : QObject(parent), programm_(programm), empfang_(std::move(empfang))
{
    Empfaenger().push_back(this);
    if (!ProgrammnameGueltig(programm)) return;
    const std::string ordner = ProgrammBotschaftenOrdner();
    if (ordner.empty()) return;
    VerwaisteEntfernen(ordner);
    static int laufend = 0;
    const std::string pfad =
        ordner + "/" + Namensanfang(programm) + std::to_string(::getpid()) + "." + std::to_string(++laufend);
    sockaddr_un a;
    if (!Adresse(pfad, a)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    ::unlink(pfad.c_str()); // one of an earlier process of this id
    // The folder is the user's alone; the socket is too.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::chmod(pfad.c_str(), 0700) != 0 ||
        ::listen(fd, Warteschlange) != 0) {
        ::close(fd);
        ::unlink(pfad.c_str());
        return;
    }
    server_ = fd;
    pfad_ = pfad;
    annahme_ = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(annahme_, &QSocketNotifier::activated, this, [this] { Annehmen(); });
}

TProgrammBotschaften::~TProgrammBotschaften()
{
    auto& l = Empfaenger();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    // A callback may end its receiver: a connection whose message it handles stays until the callback returns.
    verbindungen_.clear();
    if (server_ >= 0) {
        annahme_->setEnabled(false);
        ::close(server_);
        ::unlink(pfad_.c_str());
    }
}

bool TProgrammBotschaften::Bereit() const { return server_ >= 0; }

std::string TProgrammBotschaften::SocketPfad() const { return pfad_; }

void TProgrammBotschaften::Annehmen()
{
    if (server_ < 0) return;
    const QPointer<TProgrammBotschaften> selbst(this);
    while (selbst) {
        const int fd = ::accept4(server_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        if (!PeerIstDerselbeBenutzer(fd) || !PeerInDieserSitzung(fd)) {
            ::close(fd);
            continue;
        }
        auto v = std::make_shared<TVerbindung>();
        v->fd = fd;
        v->lesen = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read);
        verbindungen_.push_back(v);
        const std::weak_ptr<TVerbindung> schwach = v;
        QObject::connect(v->lesen, &QSocketNotifier::activated, this, [this, schwach] {
            if (const auto v = schwach.lock()) Lesen(v);
        });
        Lesen(v);
    }
}

void TProgrammBotschaften::Entfernen(const TVerbindung* v)
{
    verbindungen_.erase(std::remove_if(verbindungen_.begin(), verbindungen_.end(),
                                       [v](const std::shared_ptr<TVerbindung>& w) { return w.get() == v; }),
                        verbindungen_.end());
}

void TProgrammBotschaften::Lesen(std::shared_ptr<TVerbindung> v)
{
    // A callback that waits (a send of its own, a question to the user) reaches the event
    // loop again: this connection's further messages wait until it returns.
    if (v->inArbeit) return;
    QPointer<TProgrammBotschaften> selbst(this);
    v->inArbeit = true;
    v->lesen->setEnabled(false);
    for (;;) {
        if (v->offen && !Einlesen(v->fd, v->eingang)) v->offen = false;
        bool gelesen = false;
        for (;;) {
            TProgrammBotschaft m;
            bool gesendet = false;
            size_t laenge = 0;
            const TBotschaftGelesen g = ProgrammBotschaftLesen(v->eingang, m, gesendet, laenge);
            if (g == TBotschaftGelesen::Unvollstaendig) break;
            if (g == TBotschaftGelesen::Fremd) { // not one of ours
                v->offen = false;
                v->eingang.clear();
                break;
            }
            gelesen = true;
            v->eingang.erase(0, laenge);
            v->Antworten(AntwortKodieren(Genommen, 0));
            if (!gesendet) {
                QMetaObject::invokeMethod(
                    this, [this, m] { if (empfang_) empfang_(m); }, Qt::QueuedConnection);
                continue;
            }
            const LRESULT r = empfang_ ? empfang_(m) : 0;
            v->Antworten(AntwortKodieren(Behandelt, r));
            if (!selbst) return; // the callback ended the receiver; the answer is out
        }
        if (!v->offen || !gelesen) break;
    }
    v->inArbeit = false;
    // A peer that has closed, or sent what is not a message, is done with; answers still
    // waiting for room keep the connection until they are out or the peer goes.
    if (!v->offen) Entfernen(v.get());
    else v->lesen->setEnabled(true);
}

void TProgrammBotschaften::GesendeteZustellen()
{
    const std::vector<TProgrammBotschaften*> liste = Empfaenger();
    for (TProgrammBotschaften* r : liste) {
        if (!Lebt(r) || r->server_ < 0) continue;
        r->Annehmen();
        if (!Lebt(r)) continue;
        const std::vector<std::shared_ptr<TVerbindung>> verbindungen = r->verbindungen_;
        for (const auto& v : verbindungen)
            if (Lebt(r) && !v->inArbeit) r->Lesen(v);
    }
}

int PostProgramMessage(const std::string& programm, UINT message, WPARAM wParam, LPARAM lParam)
{
    return AnProgramm(programm, Fest(message, wParam, lParam), false, nullptr);
}

int PostProgramMessage(const std::string& programm, const std::string& registeredName, WPARAM wParam, LPARAM lParam)
{
    if (registeredName.empty()) return 0;
    return AnProgramm(programm, Registriert(registeredName, wParam, lParam), false, nullptr);
}

int SendProgramMessage(const std::string& programm, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return AnProgramm(programm, Fest(message, wParam, lParam), true, result);
}

int SendProgramMessage(const std::string& programm, const std::string& registeredName, WPARAM wParam,
                       LPARAM lParam, LRESULT* result)
{
    if (registeredName.empty()) return 0;
    return AnProgramm(programm, Registriert(registeredName, wParam, lParam), true, result);
}

bool ProgrammBotschaftAnSocket(const std::string& socketPfad, const TProgrammBotschaft& botschaft, bool warten,
                               LRESULT* result)
{
    return AnSocket(socketPfad, botschaft, warten, result) == Zustellung::Ja;
}
