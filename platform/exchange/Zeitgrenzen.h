#pragma once
// TZeitgrenzen: how long a client waits for a peer. A peer that never answers must not
// hold the user interface for ever; tests shorten the limits.

// Within them the user may stop waiting: Abbrechen is asked several times a second while an
// exchange runs (on the calling thread), and true ends the exchange at once.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace exchange {

// Ends a waiting exchange from another thread at once: the client enters the connections it
// opens here, and Ausloesen() shuts them down, so that the client's wait returns at once
// instead of at its next poll; the exchange then ends as cancelled.
class TAbbruch {
public:
    void Ausloesen(); // any thread
    bool Ausgeloest() const { return ausgeloest; }

    // The clients' side, called from the transfer: false once it was cancelled.
    bool Eintragen(int fd);
    void Austragen(int fd);

private:
    std::mutex m;
    std::vector<int> verbindungen;
    std::atomic<bool> ausgeloest{false};
};

struct TZeitgrenzen {
    std::chrono::milliseconds Verbindung{15000}; // until the peer has taken the connection (TLS included)
    std::chrono::milliseconds Gesamt{60000};     // the whole exchange, connection included
    std::function<bool()> Abbrechen;             // empty: the exchange runs until it ends or times out
    // Set: the exchange opens connections of its own (none is kept for a later one) and ends
    // as soon as it is triggered.
    std::shared_ptr<TAbbruch> Abbruch;
};

} // namespace exchange
