#include "owl/TProgrammBotschaften.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A message: "HWPM", version, kind, number (4), name length (1), name, wParam (8), lParam (8).
// An answer: "HWPA", kind, result (8). Little-endian throughout.
constexpr quint32 Anfrage = 0x4D505748;
constexpr quint32 Antwort = 0x41505748;
constexpr quint8 Version = 1;
constexpr quint8 Posten = 0, Senden = 1;       // kinds of a message
constexpr quint8 Genommen = 0, Behandelt = 1;  // kinds of an answer
constexpr int Kopf = 11, Rumpf = 16, Antwortlaenge = 13;
constexpr int NameMax = 255;
constexpr int GenommenFrist = 5000; // [ms] for a receiver to take a message
constexpr int VerbindenFrist = 1000; // [ms]

void Anhaengen(QByteArray& b, quint64 v, int bytes)
{
    for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

quint64 Zahl(const QByteArray& b, int ab, int bytes)
{
    quint64 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[ab + i]);
    return v;
}

QByteArray Kodieren(const TProgrammBotschaft& m, quint8 art)
{
    QByteArray b;
    Anhaengen(b, Anfrage, 4);
    b.append(char(Version));
    b.append(char(art));
    Anhaengen(b, m.Name.empty() ? m.Nachricht : 0, 4);
    b.append(char(m.Name.size()));
    b.append(m.Name.data(), qsizetype(m.Name.size()));
    Anhaengen(b, quint64(m.wParam), 8);
    Anhaengen(b, quint64(m.lParam), 8);
    return b;
}

QByteArray AntwortKodieren(quint8 art, LRESULT ergebnis)
{
    QByteArray b;
    Anhaengen(b, Antwort, 4);
    b.append(char(art));
    Anhaengen(b, quint64(ergebnis), 8);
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

enum class Zustellung { Ja, Nein, Verwaist };

Zustellung AnSocket(const std::string& pfad, const TProgrammBotschaft& m, bool warten, LRESULT* ergebnis)
{
    if (m.Name.size() > size_t(NameMax)) return Zustellung::Nein;
    QLocalSocket s;
    s.connectToServer(QString::fromStdString(pfad));
    if (!s.waitForConnected(VerbindenFrist))
        return s.error() == QLocalSocket::ConnectionRefusedError ? Zustellung::Verwaist : Zustellung::Nein;
    s.write(Kodieren(m, warten ? Senden : Posten));
    s.flush();
    QByteArray puffer;
    bool genommen = false;
    QElapsedTimer uhr;
    uhr.start();
    for (;;) {
        while (puffer.size() >= Antwortlaenge) {
            if (Zahl(puffer, 0, 4) != Antwort) return Zustellung::Nein;
            const quint8 art = quint8(puffer[4]);
            const LRESULT r = LRESULT(Zahl(puffer, 5, 8));
            puffer.remove(0, Antwortlaenge);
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
        if (s.state() != QLocalSocket::ConnectedState && s.bytesAvailable() == 0) return Zustellung::Nein;
        if (!genommen && uhr.elapsed() > GenommenFrist) return Zustellung::Nein;
        // Short waits, so that messages sent to this program meanwhile are handled, as a
        // waiting Windows thread handles the messages sent to it.
        s.waitForReadyRead(20);
        puffer += s.readAll();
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

std::map<const QLocalSocket*, QByteArray>& Puffer()
{
    static std::map<const QLocalSocket*, QByteArray> p;
    return p;
}

} // namespace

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
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(QString::fromStdString(pfad)); // one of an earlier process of this id
    if (!server_->listen(QString::fromStdString(pfad))) {
        delete server_;
        server_ = nullptr;
        return;
    }
    pfad_ = pfad;
    connect(server_, &QLocalServer::newConnection, this, [this] { Annehmen(); });
}

TProgrammBotschaften::~TProgrammBotschaften()
{
    auto& l = Empfaenger();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    // A callback may end its receiver: its connections go later, not from under their signals.
    for (QLocalSocket* s : findChildren<QLocalSocket*>()) {
        s->disconnect(this);
        s->setParent(nullptr);
        s->deleteLater();
    }
    if (server_) server_->close();
}

bool TProgrammBotschaften::Bereit() const { return server_ != nullptr; }

std::string TProgrammBotschaften::SocketPfad() const { return pfad_; }

void TProgrammBotschaften::Annehmen()
{
    while (QLocalSocket* s = server_->nextPendingConnection()) {
        const int fd = int(s->socketDescriptor());
        if (!PeerIstDerselbeBenutzer(fd) || !PeerInDieserSitzung(fd)) {
            s->abort();
            s->deleteLater();
            continue;
        }
        connect(s, &QLocalSocket::readyRead, this, [this, s] { Lesen(s); });
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QObject::destroyed, [s] { Puffer().erase(s); });
        if (s->bytesAvailable() > 0) Lesen(s);
    }
}

void TProgrammBotschaften::Lesen(QLocalSocket* s)
{
    QPointer<QLocalSocket> socket(s);
    QPointer<TProgrammBotschaften> selbst(this);
    Puffer()[s] += s->readAll();
    for (;;) {
        QByteArray& b = Puffer()[s];
        if (b.size() < Kopf) break;
        if (Zahl(b, 0, 4) != Anfrage || quint8(b[4]) != Version || quint8(b[5]) > Senden) {
            s->abort(); // not one of ours
            return;
        }
        const int namenslaenge = static_cast<unsigned char>(b[10]);
        if (b.size() < Kopf + namenslaenge + Rumpf) break;
        TProgrammBotschaft m;
        const quint8 art = quint8(b[5]);
        m.Name.assign(b.constData() + Kopf, size_t(namenslaenge));
        m.Nachricht = m.Name.empty() ? UINT(Zahl(b, 6, 4)) : 0;
        m.wParam = WPARAM(Zahl(b, Kopf + namenslaenge, 8));
        m.lParam = LPARAM(Zahl(b, Kopf + namenslaenge + 8, 8));
        b.remove(0, Kopf + namenslaenge + Rumpf);
        s->write(AntwortKodieren(Genommen, 0));
        s->flush();
        if (art == Posten) {
            QMetaObject::invokeMethod(
                this, [this, m] { if (empfang_) empfang_(m); }, Qt::QueuedConnection);
            continue;
        }
        const LRESULT r = empfang_ ? empfang_(m) : 0;
        if (!socket) return;
        s->write(AntwortKodieren(Behandelt, r));
        s->flush();
        if (!selbst) return;
    }
}

void TProgrammBotschaften::GesendeteZustellen()
{
    const std::vector<TProgrammBotschaften*> liste = Empfaenger();
    for (TProgrammBotschaften* r : liste) {
        if (!Lebt(r) || !r->server_) continue;
        bool abgelaufen = false;
        while (Lebt(r) && r->server_->waitForNewConnection(0, &abgelaufen)) {
        }
        if (!Lebt(r)) continue;
        const QList<QLocalSocket*> verbindungen = r->findChildren<QLocalSocket*>();
        for (QLocalSocket* v : verbindungen) {
            QPointer<QLocalSocket> s(v);
            if (Lebt(r) && s && s->state() == QLocalSocket::ConnectedState) s->waitForReadyRead(0);
        }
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
