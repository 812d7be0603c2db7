#pragma once
// THttpClient: the HTTPS client of the agency's web services. GET, and POST with a
// multipart form body; synchronous, so a caller blocks until the exchange has ended.
// Only https addresses are taken, with the peer's certificate and host name always
// verified; no password, form field or reply ever goes to a log.

#include "exchange/Zeitgrenzen.h"

#include <cstddef>
#include <string>
#include <vector>

namespace exchange {

// One part of a multipart form body: a field (name and value), or a file part whose
// bytes are read from Dateipfad when the request is made.
struct TFormFeld {
    std::string Name;
    std::string Wert;       // a field's value (Windows-1252 bytes as they stand)
    std::string Dateipfad;  // a file part: the file sent, under its own name; empty for a field
    std::string Inhaltstyp; // a file part's content type

    static TFormFeld Feld(std::string name, std::string wert) { return {std::move(name), std::move(wert), {}, {}}; }
    static TFormFeld Datei(std::string name, std::string pfad, std::string inhaltstyp = "application/octet-stream")
    {
        return {std::move(name), {}, std::move(pfad), std::move(inhaltstyp)};
    }
};

struct THttpAntwort {
    bool Gemacht = false; // the server answered (any status); false: Fehler says why not
    long Status = 0;      // the HTTP status of the last answer
    std::string Text;     // the reply's body as the server sent it
    std::string Fehler;   // host and cause of a failed exchange (German, Windows-1252); empty when Gemacht
    bool Abgebrochen = false; // the zeitgrenzen' Abbrechen ended it
};

class THttpClient {
public:
    static constexpr const char* Accept = "text/html, */*";
    static constexpr const char* BenutzerAgent = "certprint (Hitzewacht)";
    static constexpr size_t MaxAntwort = 1024 * 1024; // a longer reply is a failed exchange [bytes]
    static constexpr long MaxUmleitungen = 3;

    // caDatei: a PEM file of certificate authorities trusted instead of the system's;
    // empty: the system's.
    explicit THttpClient(std::string caDatei = {});
    ~THttpClient();
    THttpClient(const THttpClient&) = delete;
    THttpClient& operator=(const THttpClient&) = delete;

    // Every later request goes through this HTTP proxy (a tunnel for https); an empty host
    // means no proxy. A port of 0 leaves the proxy's default port.
    void SetProxy(const std::string& host, int port);
    void SetZeitgrenzen(const TZeitgrenzen& z) { zeitgrenzen = z; }

    [[nodiscard]] THttpAntwort Get(const std::string& url);
    // The fields go in the order given.
    [[nodiscard]] THttpAntwort Post(const std::string& url, const std::vector<TFormFeld>& felder);

private:
    struct TCurl;
    THttpAntwort Ausfuehren(const std::string& url, const std::vector<TFormFeld>* felder);

    TCurl* curl;
    std::string caDatei;
    std::string proxyHost;
    int proxyPort = 0;
    TZeitgrenzen zeitgrenzen;
};

} // namespace exchange
