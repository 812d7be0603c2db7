#pragma once
// TLoopbackHttpServer, TLoopbackProxy: an HTTPS server on 127.0.0.1 that answers from a
// script, one entry per request, and records what it was sent; and an HTTP proxy that
// tunnels CONNECT requests to 127.0.0.1 alone. Both run on a thread of their own and stop
// by themselves after their script (or count) and 30 s at the most.

#include "support/TestZertifikate.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

namespace netz { class TDienst; class TVerbindung; }

using TKopfzeilen = std::vector<std::pair<std::string, std::string>>;

struct THttpSkriptAntwort {
    THttpSkriptAntwort(int status = 200, std::string text = {}, TKopfzeilen kopf = {},
                       std::chrono::milliseconds verzoegerung = {}, bool abbrechen = false)
        : Status(status), Text(std::move(text)), Kopf(std::move(kopf)), Verzoegerung(verzoegerung), Abbrechen(abbrechen)
    {
    }
    int Status = 200;
    std::string Text;
    TKopfzeilen Kopf;                      // further header lines (Location, Set-Cookie, ...)
    std::chrono::milliseconds Verzoegerung{0}; // before the reply
    bool Abbrechen = false;                // the connection is cut in the middle of the body
};

struct TMultipartTeil {
    std::string Name, Dateiname, Inhaltstyp, Daten;
};

struct THttpAnfrage {
    std::string Methode, Pfad; // Pfad as the request line gives it
    TKopfzeilen Kopf;
    std::string Rumpf;
    std::vector<TMultipartTeil> Teile; // a multipart/form-data body, in its order
    // The first header of that name (case-insensitive), empty when there is none.
    std::string KopfWert(std::string_view name) const;
};

class TLoopbackHttpServer {
public:
    // tls: the certificate the server shows (the test CA's by default).
    explicit TLoopbackHttpServer(std::vector<THttpSkriptAntwort> skript, TZertifikat tls = ServerZertifikat());
    ~TLoopbackHttpServer();

    int Port() const;
    std::string Url(std::string_view pfad = "/") const; // https://127.0.0.1:<port><pfad>
    std::vector<THttpAnfrage> Anfragen() const;

private:
    void Bedienen(netz::TVerbindung& v);
    std::vector<THttpSkriptAntwort> skript;
    size_t naechste = 0;
    struct TTls;
    std::unique_ptr<TTls> tls;
    mutable std::mutex m;
    std::vector<THttpAnfrage> anfragen;
    std::unique_ptr<netz::TDienst> dienst;
};

// A server that takes every connection and never answers: no TLS handshake, no greeting, no
// reply. A web or mail client stays waiting on it until its time limit, or until it gives up.
class TSchweigenderServer {
public:
    TSchweigenderServer();
    ~TSchweigenderServer();
    int Port() const;
    std::string Url(std::string_view pfad = "/") const; // https://127.0.0.1:<port><pfad>
    int Verbindungen() const { return verbindungen; }

private:
    std::atomic<int> verbindungen{0};
    std::unique_ptr<netz::TDienst> dienst;
};

class TLoopbackProxy {
public:
    explicit TLoopbackProxy(int anzahl = 4);
    ~TLoopbackProxy();
    int Port() const;
    // The request lines received ("CONNECT 127.0.0.1:4711 HTTP/1.1").
    std::vector<std::string> Anfragen() const;

private:
    void Bedienen(netz::TVerbindung& v);
    mutable std::mutex m;
    std::vector<std::string> anfragen;
    std::unique_ptr<netz::TDienst> dienst;
};

} // namespace support
