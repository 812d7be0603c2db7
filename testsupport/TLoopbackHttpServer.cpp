/*
 * Plays HTTPS servers and a proxy on the loopback address for tests of an HTTP client.
 * TLoopbackHttpServer records each complete request and answers it with the next entry of its
 * script, TSchweigenderServer accepts and never replies, and TLoopbackProxy relays CONNECT
 * tunnels. Each owns a TDienst whose thread runs the handler, while the test's thread reads copies
 * of the records under a mutex. The destructors stop the service before the members used by the
 * handler go away.
 */
#include "support/TLoopbackHttpServer.h"

#include "LoopbackNetz.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace support {

using netz::TVerbindung;

namespace {

// Limits how long each service here accepts connections, and also how long the silent server holds
// one.
constexpr auto Lebensdauer = std::chrono::seconds(30);

// The lengths are compared first because std::equal reads as many characters from b as a has. The
// casts keep characters above 127 from reaching tolower as negative values.
bool GleichOhneFall(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The first header of that name wins; a missing one and an empty one both give an empty string.
std::string Wert(const TKopfzeilen& k, std::string_view name)
{
    for (const auto& [n, w] : k)
        if (GleichOhneFall(n, name)) return w;
    return {};
}

// The request line and headers up to the blank line; false when the connection ended first.
bool KopfLesen(TVerbindung& v, std::string& zeile, TKopfzeilen& kopf)
{
    if (!v.Zeile(zeile)) return false;
    for (std::string z; v.Zeile(z);) {
        // Zeile has removed the CRLF, so the blank line is empty here. Body bytes that came along
        // stay in the connection's buffer for Bytes.
        if (z.empty()) return true;
        const size_t p = z.find(':');
        if (p == std::string::npos) continue;
        size_t w = p + 1;
        while (w < z.size() && z[w] == ' ') ++w;
        kopf.emplace_back(z.substr(0, p), z.substr(w));
    }
    return false;
}

// name="..." of a header value.
std::string Parameter(const std::string& wert, const std::string& name)
{
    const std::string such = name + "=\"";
    // The match must start the value or follow a space or ';', so that name=" is not found inside
    // filename=".
    for (size_t p = 0; (p = wert.find(such, p)) != std::string::npos; ++p)
        if (p == 0 || wert[p - 1] == ' ' || wert[p - 1] == ';') {
            const size_t a = p + such.size();
            return wert.substr(a, wert.find('"', a) - a);
        }
    return {};
}

// Gives the complete parts of a form upload, and none for another content type. A part with no
// boundary after it is left out.
std::vector<TMultipartTeil> Multipart(const std::string& inhaltstyp, const std::string& rumpf)
{
    std::vector<TMultipartTeil> teile;
    const size_t b = inhaltstyp.find("boundary=");
    if (inhaltstyp.rfind("multipart/form-data", 0) != 0 || b == std::string::npos) return teile;
    std::string grenze = inhaltstyp.substr(b + 9);
    // For a quoted "ab" the closing quote is at index 3, so two characters from index 1 are kept.
    if (!grenze.empty() && grenze.front() == '"') grenze = grenze.substr(1, grenze.find('"', 1) - 1);
    const std::string trenner = "\r\n--" + grenze;
    // The line break before a boundary belongs to the boundary. With one put in front, the first
    // boundary is found like the others, and no part's data ends in a stray CRLF.
    const std::string text = "\r\n" + rumpf;
    for (size_t p = text.find(trenner); p != std::string::npos;) {
        const size_t a = p + trenner.size();
        // Two dashes right after the boundary mark the end of the form.
        if (text.compare(a, 2, "--") == 0) break;
        const size_t kopfEnde = text.find("\r\n\r\n", a);
        const size_t naechste = text.find(trenner, a);
        // A blank line found beyond the next boundary belongs to a later part, so this one has no
        // complete header.
        if (kopfEnde == std::string::npos || naechste == std::string::npos || kopfEnde > naechste) break;
        TMultipartTeil t;
        // Starts behind the CRLF that ends the boundary line. In a part without headers that is
        // already past kopfEnde, and the loop does not run.
        for (size_t z = a + 2; z < kopfEnde;) {
            const size_t e = std::min(text.find("\r\n", z), kopfEnde);
            const std::string zeile = text.substr(z, e - z);
            const size_t d = zeile.find(':');
            if (d != std::string::npos) {
                const std::string name = zeile.substr(0, d);
                const std::string w = zeile.substr(zeile.find_first_not_of(' ', d + 1));
                if (GleichOhneFall(name, "Content-Disposition")) {
                    t.Name = Parameter(w, "name");
                    t.Dateiname = Parameter(w, "filename");
                } else if (GleichOhneFall(name, "Content-Type")) {
                    t.Inhaltstyp = w;
                }
            }
            z = e + 2;
        }
        // With the blank line at 50 and the next boundary at 60, the data are the 6 bytes from 54.
        t.Daten = text.substr(kopfEnde + 4, naechste - kopfEnde - 4);
        teile.push_back(std::move(t));
        p = naechste;
    }
    return teile;
}

const char* StatusText(int s)
{
    switch (s) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

std::string THttpAnfrage::KopfWert(std::string_view name) const { return Wert(Kopf, name); }

// Owns the context; freeing a null one does nothing.
struct TLoopbackHttpServer::TTls {
    SSL_CTX* kontext = nullptr;
    ~TTls() { SSL_CTX_free(kontext); }
};

// If the certificate cannot be loaded the context stays null, and every connection is closed
// without a handshake. A script of three entries allows five connections.
TLoopbackHttpServer::TLoopbackHttpServer(std::vector<THttpSkriptAntwort> s, TZertifikat z)
    : skript(std::move(s)), tls(std::make_unique<TTls>()), dienst(std::make_unique<netz::TDienst>())
{
    tls->kontext = netz::TlsKontext(z.Zertifikat, z.Schluessel);
    // A refused handshake takes a connection without an entry of the script.
    dienst->Starten(static_cast<int>(skript.size()) + 2, Lebensdauer, [this](TVerbindung& v) { Bedienen(v); });
}

TLoopbackHttpServer::~TLoopbackHttpServer() { dienst->Stoppen(); }

int TLoopbackHttpServer::Port() const { return dienst->Port(); }

std::string TLoopbackHttpServer::Url(std::string_view pfad) const
{
    return "https://127.0.0.1:" + std::to_string(Port()) + std::string(pfad);
}

// Returns a copy, since the serving thread may append while the test reads.
std::vector<THttpAnfrage> TLoopbackHttpServer::Anfragen() const
{
    std::lock_guard<std::mutex> g(m);
    return anfragen;
}

// Serves one request per connection. A failed handshake or an incomplete request returns before
// naechste moves, so the script entry is kept for the next connection.
void TLoopbackHttpServer::Bedienen(TVerbindung& v)
{
    if (!v.TlsAnnehmen(tls->kontext)) return;
    THttpAnfrage a;
    std::string zeile;
    if (!KopfLesen(v, zeile, a.Kopf)) return;
    const size_t l1 = zeile.find(' '), l2 = zeile.rfind(' ');
    a.Methode = zeile.substr(0, l1);
    // The path lies between the first and the last space of the request line; with fewer than two
    // spaces it is empty.
    a.Pfad = l1 == std::string::npos || l2 <= l1 ? std::string() : zeile.substr(l1 + 1, l2 - l1 - 1);
    const std::string laenge = a.KopfWert("Content-Length");
    if (!laenge.empty() && !v.Bytes(std::stoul(laenge), a.Rumpf)) return;
    a.Teile = Multipart(a.KopfWert("Content-Type"), a.Rumpf);
    {
        // Recorded before the reply goes out, so a client that has its answer finds its request in
        // Anfragen, as does one that came after the script ran out.
        std::lock_guard<std::mutex> g(m);
        anfragen.push_back(a);
    }
    if (naechste >= skript.size()) return;
    const THttpSkriptAntwort& s = skript[naechste++];
    // Stopping the server cuts the delay short, and no reply is sent.
    if (s.Verzoegerung.count() > 0 && !dienst->Warten(s.Verzoegerung)) return;
    // To imitate a broken transfer, more is announced than is sent: 10 bytes are announced as 36,
    // and even an empty text as 16.
    const size_t angesagt = s.Abbrechen ? s.Text.size() * 2 + 16 : s.Text.size();
    std::string antwort = "HTTP/1.1 " + std::to_string(s.Status) + " " + StatusText(s.Status) + "\r\n" +
                          "Content-Type: text/html; charset=windows-1252\r\n" +
                          "Content-Length: " + std::to_string(angesagt) + "\r\n" + "Connection: close\r\n";
    for (const auto& [n, w] : s.Kopf) antwort += n + ": " + w + "\r\n";
    antwort += "\r\n" + s.Text;
    // A client may already have given up, which is no error here.
    static_cast<void>(v.Schreiben(antwort));
}

// ---- proxy ----------------------------------------------------------------------------

TSchweigenderServer::TSchweigenderServer() : dienst(std::make_unique<netz::TDienst>())
{
    // Each connection held open, unanswered, until the server stops.
    dienst->Starten(8, Lebensdauer, [this](TVerbindung&) {
        ++verbindungen;
        // Holds the only serving thread, so further connections wait unaccepted and uncounted.
        dienst->Warten(Lebensdauer);
    });
}

TSchweigenderServer::~TSchweigenderServer() { dienst->Stoppen(); }

int TSchweigenderServer::Port() const { return dienst->Port(); }

std::string TSchweigenderServer::Url(std::string_view pfad) const
{
    return "https://127.0.0.1:" + std::to_string(Port()) + std::string(pfad);
}

TLoopbackProxy::TLoopbackProxy(int anzahl) : dienst(std::make_unique<netz::TDienst>())
{
    dienst->Starten(anzahl, Lebensdauer, [this](TVerbindung& v) { Bedienen(v); });
}

TLoopbackProxy::~TLoopbackProxy() { dienst->Stoppen(); }

int TLoopbackProxy::Port() const { return dienst->Port(); }

std::vector<std::string> TLoopbackProxy::Anfragen() const
{
    std::lock_guard<std::mutex> g(m);
    return anfragen;
}

// Records the request line, refused or not, then connects to the target and copies bytes both ways
// without reading them; TLS runs through untouched between the client and the target.
void TLoopbackProxy::Bedienen(TVerbindung& v)
{
    std::string zeile;
    TKopfzeilen kopf;
    if (!KopfLesen(v, zeile, kopf)) return;
    {
        std::lock_guard<std::mutex> g(m);
        anfragen.push_back(zeile);
    }
    // Only tunnels to this machine's loopback address: a test never reaches farther.
    int port = 0;
    for (const char* ziel : {"CONNECT 127.0.0.1:", "CONNECT localhost:"})
        if (zeile.rfind(ziel, 0) == 0) port = std::atoi(zeile.c_str() + std::strlen(ziel));
    const int fd = port > 0 ? netz::Verbinden(port) : -1;
    if (fd < 0) {
        static_cast<void>(v.Schreiben("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
        return;
    }
    TVerbindung ziel(fd);
    // Sent only once the target is connected, because the client takes it as leave to start its
    // handshake.
    if (!v.Schreiben("HTTP/1.1 200 Connection established\r\n\r\n")) return;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!dienst->Gestoppt() && std::chrono::steady_clock::now() < ende) {
        pollfd p[2] = {{v.Fd(), POLLIN, 0}, {ziel.Fd(), POLLIN, 0}};
        // The short wait lets the loop notice a stop or its ten-second limit while both sides are
        // quiet.
        if (::poll(p, 2, 50) <= 0) continue;
        std::string d;
        // If both sides are ready the client goes first and the target has its turn in a later
        // pass. A side that closes ends the whole tunnel.
        if (p[0].revents) {
            if (!v.Etwas(d) || !ziel.Schreiben(d)) return;
        } else if (!ziel.Etwas(d) || !v.Schreiben(d)) {
            return;
        }
    }
}

} // namespace support
