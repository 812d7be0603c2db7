#pragma once
// TZeitgrenzen: how long a client waits for a peer. A peer that never answers must not
// hold the user interface for ever; tests shorten the limits.

#include <chrono>

namespace exchange {

struct TZeitgrenzen {
    std::chrono::milliseconds Verbindung{15000}; // until the peer has taken the connection (TLS included)
    std::chrono::milliseconds Gesamt{60000};     // the whole exchange, connection included
};

} // namespace exchange
