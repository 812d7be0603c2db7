#pragma once
// TLoopbackSmtpServer: a mail server on 127.0.0.1 that follows a script (STARTTLS and AUTH
// offered or not, the replies to DATA and to the message) and records each session. It
// serves on a thread of its own and stops by itself after three sessions or 30 s.

#include "support/TestZertifikate.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace support {

namespace netz { class TDienst; class TVerbindung; }

struct TSmtpSkript {
    bool StartTls = true;       // offered in the EHLO reply
    bool Auth = true;           // AUTH PLAIN LOGIN offered
    int DataAntwort = 354;      // the reply to DATA; another code refuses the message there
    int NachrichtAntwort = 250; // the reply after the message
};

struct TSmtpSitzung {
    std::vector<std::string> Befehle; // the verbs in the order received (EHLO, STARTTLS, AUTH, MAIL, ...)
    std::string Ehlo;                 // the argument of the last EHLO
    bool TlsBeiMail = false;          // MAIL FROM came over TLS
    std::string AuthMechanismus, AuthBenutzer, AuthPasswort;
    std::string MailFrom;             // the address inside the angle brackets
    std::vector<std::string> RcptTo;
    std::string Nachricht;            // the message as received, dots unstuffed, CRLF lines
};

class TLoopbackSmtpServer {
public:
    explicit TLoopbackSmtpServer(TSmtpSkript skript = {}, TZertifikat tls = ServerZertifikat());
    ~TLoopbackSmtpServer();
    int Port() const;
    std::vector<TSmtpSitzung> Sitzungen() const;

private:
    void Bedienen(netz::TVerbindung& v);
    TSmtpSkript skript;
    struct TTls;
    std::unique_ptr<TTls> tls;
    mutable std::mutex m;
    std::vector<TSmtpSitzung> sitzungen;
    std::unique_ptr<netz::TDienst> dienst;
};

// The files of a message's uuencoded parts: their names and bytes, in the message's order.
struct TUuDatei {
    std::string Name, Daten;
};
std::vector<TUuDatei> UuDateien(const std::string& nachricht);

} // namespace support
