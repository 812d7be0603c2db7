#pragma once
// TZeitgrenzen: how long a client waits for a peer. A peer that never answers must not
// hold the user interface for ever; tests shorten the limits.

// Within them the user may stop waiting: Abbrechen is asked several times a second while an
// exchange runs (on the calling thread), and true ends the exchange at once.

#include <chrono>
#include <functional>

namespace exchange {

struct TZeitgrenzen {
    std::chrono::milliseconds Verbindung{15000}; // until the peer has taken the connection (TLS included)
    std::chrono::milliseconds Gesamt{60000};     // the whole exchange, connection included
    std::function<bool()> Abbrechen;             // empty: the exchange runs until it ends or times out
};

} // namespace exchange
