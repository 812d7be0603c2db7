#pragma once
// TSmtpClient: the mail of the archive copies. One message of files, without body text,
// to one recipient; always encrypted by STARTTLS, the server's certificate and host name
// verified; a server that offers no STARTTLS is refused. The attachments travel
// uuencoded in a multipart message built here.

#include "exchange/Zeitgrenzen.h"

#include <string>
#include <vector>

namespace exchange {

enum class TSmtpStatus {
    Gesendet,        // the server took the message
    KeineVerbindung, // the server could not be reached at all
    Fehler           // reached, but the message was not taken (no STARTTLS, refused, ...)
};

struct TSmtpErgebnis {
    TSmtpStatus Status = TSmtpStatus::Fehler;
    std::string Fehler; // host and cause (German, Windows-1252); empty when sent
    bool Abgebrochen = false; // the zeitgrenzen' Abbrechen ended it
};

class TSmtpClient {
public:
    static constexpr int StandardPort = 587; // submission, where STARTTLS is the rule

    // caDatei: a PEM file of certificate authorities trusted instead of the system's.
    explicit TSmtpClient(std::string caDatei = {}) : caDatei(std::move(caDatei)) {}

    std::string Host;
    int Port = StandardPort;
    std::string AbsenderName;    // may be empty
    std::string AbsenderAdresse; // the envelope's and the From line's address
    std::string Empfaenger;
    std::string Betreff;              // Windows-1252
    std::vector<std::string> Anhaenge; // files, each sent under its own name
    bool Anmelden = false;            // AUTH with Benutzer and Passwort
    std::string Benutzer;
    std::string Passwort; // the caller's; never stored or shown
    TZeitgrenzen Zeitgrenzen;

    [[nodiscard]] TSmtpErgebnis Senden() const;

    // The message as it goes to the server (CRLF lines); false with the reason when an
    // address is malformed or an attachment cannot be read.
    [[nodiscard]] bool NachrichtBauen(std::string& nachricht, std::string& fehler) const;

private:
    std::string caDatei;
};

} // namespace exchange
