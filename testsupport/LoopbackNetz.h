#pragma once
// What the loopback servers share: a listener on 127.0.0.1 at an ephemeral port with one
// serving thread that stops by itself (after its count of connections or its time), and a
// connection that reads lines and bytes with or without TLS.

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace support::netz {

// The server's TLS context over a certificate and key file; nullptr when they cannot be loaded.
SSL_CTX* TlsKontext(const std::string& zertifikat, const std::string& schluessel);

class TVerbindung {
public:
    explicit TVerbindung(int fd);
    ~TVerbindung();
    TVerbindung(const TVerbindung&) = delete;
    TVerbindung& operator=(const TVerbindung&) = delete;

    bool TlsAnnehmen(SSL_CTX* kontext); // the server's side of the handshake
    bool Tls() const { return ssl != nullptr; }
    // A line without its CRLF (or LF); false at the end of the connection or past `max` bytes.
    bool Zeile(std::string& zeile, size_t max = 64 * 1024);
    bool Bytes(size_t n, std::string& daten);
    // Whatever arrives next, appended; false at the end.
    bool Etwas(std::string& daten);
    bool Schreiben(std::string_view daten);
    int Fd() const { return fd; }

private:
    int Roh(char* b, size_t n);
    int fd;
    SSL* ssl = nullptr;
    std::string puffer;
};

// A listener with a thread that runs `bedienen` for each accepted connection, one after the
// other, until `anzahl` connections were served, `dauer` passed, or the object ends.
class TDienst {
public:
    TDienst() = default;
    ~TDienst() { Stoppen(); }
    TDienst(const TDienst&) = delete;
    TDienst& operator=(const TDienst&) = delete;

    void Starten(int anzahl, std::chrono::milliseconds dauer, std::function<void(TVerbindung&)> bedienen);
    void Stoppen();
    int Port() const { return port; }
    // Waits that long unless the service stops first; false when it stopped.
    bool Warten(std::chrono::milliseconds d);
    bool Gestoppt() const { return stopp; }

private:
    void Schleife(int anzahl, std::chrono::steady_clock::time_point ende, std::function<void(TVerbindung&)> bedienen);
    int lauscher = -1;
    int port = 0;
    std::atomic<bool> stopp{false};
    std::atomic<int> aktuell{-1}; // the connection being served, shut down to stop
    std::mutex m;
    std::condition_variable cv;
    std::thread faden;
};

// A plain connection to 127.0.0.1 at that port; -1 when it fails.
int Verbinden(int port);

std::string Base64Dekodieren(std::string_view s);

} // namespace support::netz
