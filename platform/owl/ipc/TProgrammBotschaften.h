#pragma once
// TProgrammBotschaften, TProgrammBotschaft: window messages between the suite's programs
// (launcher and calculation program): a registered message travels by its name, since each
// process numbers registered messages for itself; a fixed message by its number, whatever
// its range (the launcher's 53385 and 53392 lie among the registered numbers). Both carry
// wParam and lParam in full.
//
// Each running program listens on a local socket of its own in the user's runtime folder
// ($XDG_RUNTIME_DIR/hitzewacht; without a runtime folder $TMPDIR or /tmp "/hitzewacht-<uid>"), a folder of mode
// 0700 that must belong to the user. The socket's name carries the desktop session (the
// display) the program runs in: a message to a program goes to every running instance of
// it in the sender's session, as a broadcast reaches every top-level window of one
// desktop. A receiver takes messages only from a process of the same user (the peer's
// credentials of the socket) in its own session (the display the peer's environment
// names), and closes any other connection unread. Making a receiver removes the sockets
// that ended processes left. Receivers and senders run on the GUI thread.
//
// The sockets are the system's own (Unix domain stream sockets), watched by the event loop
// of Qt Core, so a program that only talks to its fellows maps no network library.

#include "win/WinTypes.h"

#include <QObject>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QSocketNotifier;

struct TProgrammBotschaft {
    UINT Nachricht = 0;  // the fixed message's number; 0 for a registered message
    std::string Name;    // the registered message's name; empty for a fixed message
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Receives the messages for one program on the GUI thread. A posted message reaches the
// callback from the event loop, in the order the messages arrived; a sent message at once,
// also while this program itself waits in SendProgramMessage, and the callback's result
// goes back to the sender.
class TProgrammBotschaften : public QObject {
public:
    using Empfang = std::function<LRESULT(const TProgrammBotschaft&)>;

    // programm: the program's name as senders name it ("frontdesk", "envelo"): letters,
    // digits, '_' and '-'.
    TProgrammBotschaften(const std::string& programm, Empfang empfang, QObject* parent = nullptr);
    ~TProgrammBotschaften() override;
    TProgrammBotschaften(const TProgrammBotschaften&) = delete;
    TProgrammBotschaften& operator=(const TProgrammBotschaften&) = delete;

    // False when the program name is not allowed, the runtime folder is missing or not
    // private, or the socket cannot be made; nothing is received then.
    bool Bereit() const;
    // The socket this receiver listens on; empty when not ready.
    std::string SocketPfad() const;

    // Delivers the messages sent (not posted) to any receiver of this process that are
    // waiting; SendProgramMessage calls it while it waits for its answers.
    static void GesendeteZustellen();

private:
    struct TVerbindung;
    void Annehmen();
    void Lesen(std::shared_ptr<TVerbindung> v);
    void Entfernen(const TVerbindung* v);

    std::string programm_;
    Empfang empfang_;
    int server_ = -1; // the listening socket
    QSocketNotifier* annahme_ = nullptr;
    std::vector<std::shared_ptr<TVerbindung>> verbindungen_;
    std::string pfad_;
};

// A message as it travels: "HWPM", version, kind (posted 0, sent 1), number (4), name length
// (1), name, wParam (8), lParam (8), little-endian. ProgrammBotschaftLesen reads one from the
// start of the bytes a receiver has: Ganz with the message, whether it was sent and its
// length in bytes; Unvollstaendig while more must come; Fremd when the bytes are not a
// message of this kind (the receiver then drops the connection).
enum class TBotschaftGelesen { Ganz, Unvollstaendig, Fremd };
std::string ProgrammBotschaftKodieren(const TProgrammBotschaft& botschaft, bool senden);
TBotschaftGelesen ProgrammBotschaftLesen(std::string_view bytes, TProgrammBotschaft& botschaft, bool& senden,
                                         size_t& laenge);

// Posts the message to every running instance of the program; returns the number of
// instances that took it (their callbacks run later, from their event loops).
int PostProgramMessage(const std::string& programm, UINT message, WPARAM wParam, LPARAM lParam);
int PostProgramMessage(const std::string& programm, const std::string& registeredName, WPARAM wParam,
                       LPARAM lParam);

// Sends the message to every running instance in turn and waits until each has handled
// it, has ended, or has not taken it within 5 seconds (a hung program); a callback that
// asks its user is waited for. Returns the number of instances that handled it;
// *result (may be nullptr) gets the last handler's result.
int SendProgramMessage(const std::string& programm, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT* result = nullptr);
int SendProgramMessage(const std::string& programm, const std::string& registeredName, WPARAM wParam,
                       LPARAM lParam, LRESULT* result = nullptr);

// The message to the one receiver listening at socketPfad, posted or sent (warten); true
// when it was taken (posted) or handled (sent). The per-program functions above go through it.
bool ProgrammBotschaftAnSocket(const std::string& socketPfad, const TProgrammBotschaft& botschaft, bool warten,
                               LRESULT* result = nullptr);

// The runtime folder of the messages, made with mode 0700 when missing; empty when there is
// none that belongs to this user alone (another owner, a symbolic link, not a folder).
std::string ProgrammBotschaftenOrdner();

// True when the program's process of that id listens for messages (its socket, this user's,
// is there): how a program that started another knows it has come up.
bool ProgrammHoert(const std::string& programm, long long pid);

// True when the peer of the connected local socket fd runs as this process's user.
bool PeerIstDerselbeBenutzer(int fd);
// The desktop session of a process with that environment: its X display without the
// screen number (":1.0" is ":1"), else "wayland-" and its Wayland display, else empty (no
// display); without arguments this process's.
std::string DesktopSitzung(const char* display, const char* waylandDisplay);
std::string DesktopSitzung();
// True when the peer of the connected local socket fd runs in this process's session.
bool PeerInDieserSitzung(int fd);
