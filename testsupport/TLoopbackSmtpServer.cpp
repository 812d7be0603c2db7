/*
 * Plays an SMTP server on the loopback address and records what each client session did. The
 * script decides whether STARTTLS and AUTH are offered and how DATA and the finished message are
 * answered. Bedienen runs in the service's thread and fills a local session, which is copied into
 * the shared list under the mutex before each reply; Sitzungen returns a copy of that list.
 * UuDateien then takes uuencoded attachments out of a recorded message.
 */
#include "support/TLoopbackSmtpServer.h"

#include "LoopbackNetz.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace support {

using netz::TVerbindung;

// Owns the context that Bedienen uses for STARTTLS; it is null when the certificate could not be
// loaded, and the handshake then fails.
struct TLoopbackSmtpServer::TTls {
    SSL_CTX* kontext = nullptr;
    ~TTls() { SSL_CTX_free(kontext); }
};

// Serves at most three connections, accepted within 30 seconds.
TLoopbackSmtpServer::TLoopbackSmtpServer(TSmtpSkript s, TZertifikat z)
    : skript(s), tls(std::make_unique<TTls>()), dienst(std::make_unique<netz::TDienst>())
{
    tls->kontext = netz::TlsKontext(z.Zertifikat, z.Schluessel);
    dienst->Starten(3, std::chrono::seconds(30), [this](TVerbindung& v) { Bedienen(v); });
}

// Joins the serving thread while the members that Bedienen uses still exist.
TLoopbackSmtpServer::~TLoopbackSmtpServer() { dienst->Stoppen(); }

int TLoopbackSmtpServer::Port() const { return dienst->Port(); }

std::vector<TSmtpSitzung> TLoopbackSmtpServer::Sitzungen() const
{
    std::lock_guard<std::mutex> g(m);
    return sitzungen;
}

namespace {

std::string Gross(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Gives "x" for "FROM:<x> SIZE=10". An empty sender "<>" and a missing address both give an empty
// string.
std::string InKlammern(const std::string& z)
{
    const size_t a = z.find('<'), e = z.rfind('>');
    return a == std::string::npos || e == std::string::npos || e < a ? std::string() : z.substr(a + 1, e - a - 1);
}

} // namespace

void TLoopbackSmtpServer::Bedienen(TVerbindung& v)
{
    TSmtpSitzung s;
    size_t nr;
    {
        std::lock_guard<std::mutex> g(m);
        // The session is kept by its index, which stays valid when the vector grows.
        nr = sitzungen.size();
        sitzungen.emplace_back();
    }
    // The record follows the session before every reply, so a client that has its answer
    // finds the session recorded, also one it left in the middle.
    auto schreiben = [&](std::string_view text) {
        {
            std::lock_guard<std::mutex> g(m);
            sitzungen[nr] = s;
        }
        return v.Schreiben(text);
    };
    if (!schreiben("220 loopback ESMTP\r\n")) return;
    for (std::string zeile; v.Zeile(zeile);) {
        const std::string verb = Gross(zeile.substr(0, zeile.find(' ')));
        // For "mail from:<x>" the verb is "MAIL" and the rest "from:<x>", with its case kept. A
        // bare "QUIT" has no rest.
        const std::string rest = zeile.size() > verb.size() + 1 ? zeile.substr(verb.size() + 1) : std::string();
        s.Befehle.push_back(verb);
        std::string antwort;
        if (verb == "EHLO") {
            s.Ehlo = rest;
            antwort = "250-loopback\r\n";
            // Offered only while the connection is plain. A dash after 250 announces another line,
            // so the line with a space has to come last.
            if (skript.StartTls && !v.Tls()) antwort += "250-STARTTLS\r\n";
            if (skript.Auth) antwort += "250-AUTH PLAIN LOGIN\r\n";
            antwort += "250 8BITMIME\r\n";
        } else if (verb == "HELO") {
            antwort = "250 loopback\r\n";
        } else if (verb == "STARTTLS" && skript.StartTls && !v.Tls()) {
            // The reply must leave in plain text before the handshake starts. Afterwards the
            // client speaks first, hence no further reply.
            if (!schreiben("220 ready\r\n") || !v.TlsAnnehmen(tls->kontext)) return;
            continue;
        } else if (verb == "AUTH" && skript.Auth) {
            std::istringstream w(rest);
            std::string erstes;
            w >> s.AuthMechanismus >> erstes;
            s.AuthMechanismus = Gross(s.AuthMechanismus);
            if (s.AuthMechanismus == "PLAIN") {
                // The client may send its data with the command; otherwise an empty challenge asks
                // for them.
                if (erstes.empty() && (!schreiben("334 \r\n") || !v.Zeile(erstes))) return;
                const std::string d = netz::Base64Dekodieren(erstes);
                // The text holds an identity, the user and the password, separated by zero bytes.
                // For an empty identity, user "u" and password "p", the zeros are at 0 and 2.
                const size_t a = d.find('\0'), b = d.find('\0', a + 1);
                if (a != std::string::npos && b != std::string::npos) {
                    s.AuthBenutzer = d.substr(a + 1, b - a - 1);
                    s.AuthPasswort = d.substr(b + 1);
                }
            } else if (s.AuthMechanismus == "LOGIN") {
                std::string b = erstes, p;
                if (b.empty() && (!schreiben("334 VXNlcm5hbWU6\r\n") || !v.Zeile(b))) return;
                if (!schreiben("334 UGFzc3dvcmQ6\r\n") || !v.Zeile(p)) return;
                s.AuthBenutzer = netz::Base64Dekodieren(b);
                s.AuthPasswort = netz::Base64Dekodieren(p);
            } else {
                antwort = "504 unknown mechanism\r\n";
            }
            // Still empty means that a known mechanism ran. The credentials are recorded and not
            // compared, so any are accepted.
            if (antwort.empty()) antwort = "235 accepted\r\n";
        } else if (verb == "MAIL") {
            s.MailFrom = InKlammern(rest);
            // Shows whether the connection was already encrypted when the message began.
            s.TlsBeiMail = v.Tls();
            antwort = "250 ok\r\n";
        } else if (verb == "RCPT") {
            s.RcptTo.push_back(InKlammern(rest));
            antwort = "250 ok\r\n";
        } else if (verb == "DATA") {
            // Any other code refuses the message before its text, and the session goes on.
            if (skript.DataAntwort != 354) {
                antwort = std::to_string(skript.DataAntwort) + " refused\r\n";
            } else {
                if (!schreiben("354 go on\r\n")) return;
                for (std::string z;;) {
                    // The limit is per line, not per message. A client that leaves here returns
                    // without another copy, so the record stays as it was at the 354.
                    if (!v.Zeile(z, 4 * 1024 * 1024)) return;
                    if (z == ".") break;
                    // The sender doubles a dot that starts a line, so that the text cannot look
                    // like the final "."; "..x" becomes ".x" again.
                    s.Nachricht += (z.rfind("..", 0) == 0 ? z.substr(1) : z) + "\r\n";
                }
                antwort = std::to_string(skript.NachrichtAntwort) + (skript.NachrichtAntwort == 250 ? " queued\r\n" : " refused\r\n");
            }
        } else if (verb == "RSET" || verb == "NOOP") {
            antwort = "250 ok\r\n";
        } else if (verb == "QUIT") {
            static_cast<void>(schreiben("221 bye\r\n"));
            return;
        } else {
            antwort = "502 not here\r\n";
        }
        if (!schreiben(antwort)) return;
    }
}

// Collects the files between "begin" and "end" lines and ignores text outside them. A file without
// its "end" keeps what was decoded.
std::vector<TUuDatei> UuDateien(const std::string& nachricht)
{
    std::vector<TUuDatei> dateien;
    std::istringstream in(nachricht);
    TUuDatei* d = nullptr;
    // Maps a character to six bits; the space and the backquote (0x60) both give 0.
    auto wert = [](char c) { return static_cast<unsigned>(c - 0x20) & 0x3F; };
    for (std::string z; std::getline(in, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        if (!d) {
            if (z.rfind("begin ", 0) == 0) {
                // In "begin 644 a.txt" the space after the mode is at 9, so the name starts at 10.
                dateien.push_back({z.substr(z.find(' ', 6) + 1), {}});
                // The pointer stays valid because no file is added until "end" has reset it.
                d = &dateien.back();
            }
            continue;
        }
        if (z == "end") {
            d = nullptr;
            continue;
        }
        if (z.empty()) continue;
        // The first character holds the number of real bytes in the line. "#0V%T" has 3, and its
        // values 16, 54, 5 and 52 make 67, 97 and 116, "Cat".
        const unsigned n = wert(z[0]);
        std::string bytes;
        for (size_t i = 1; i + 4 <= z.size(); i += 4) {
            const unsigned a = wert(z[i]), b = wert(z[i + 1]), c = wert(z[i + 2]), e = wert(z[i + 3]);
            bytes.push_back(static_cast<char>(a << 2 | b >> 4));
            bytes.push_back(static_cast<char>((b << 4 | c >> 2) & 0xFF));
            bytes.push_back(static_cast<char>((c << 6 | e) & 0xFF));
        }
        // Cuts the padding of the last group of four; a line of length 0 adds nothing.
        d->Daten += bytes.substr(0, n);
    }
    return dateien;
}

} // namespace support
