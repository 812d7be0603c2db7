/*
 * Builds a complete MIME message in memory and sends it through libcurl by SMTP with STARTTLS.
 * Senden first lets NachrichtBauen check both addresses, read the attachments and join the parts,
 * so a bad address or an unreadable file ends the call before any connection is made. Liefern then
 * hands the text to libcurl piece by piece, and the transfer's code becomes Gesendet, Fehler or
 * KeineVerbindung. Handle, recipient list and buffers belong to one call, so no connection is
 * carried over to the next mail.
 */
#include "exchange/TSmtpClient.h"

#include "CurlGemeinsam.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace exchange {

namespace {

// An address goes into the envelope and a header line: nothing that could end the line
// or the angle brackets.
bool AdresseGut(const std::string& a)
{
    if (a.empty()) return false;
    return std::all_of(a.begin(), a.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Shuts out spaces, control characters such as CR and LF, and all bytes from 0x7F up. The
        // comma is refused because it separates addresses in a header.
        return u > 0x20 && u < 0x7F && c != '<' && c != '>' && c != '"' && c != '\\' && c != ',';
    });
}

bool Schlicht(const std::string& s)
{
    // True for an empty text as well.
    return std::all_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7F;
    });
}

std::string Base64(std::string_view d)
{
    static const char* z = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    for (size_t i = 0; i < d.size(); i += 3) {
        const size_t n = std::min<size_t>(3, d.size() - i);
        uint32_t v = 0;
        // Packs three bytes into 24 bits, with zeros for those past the end.
        for (size_t k = 0; k < 3; ++k) v = v << 8 | (k < n ? static_cast<unsigned char>(d[i + k]) : 0u);
        // n bytes give n + 1 characters and the rest is "=". The single byte 0x41 becomes
        // 0x410000, whose first two groups of six bits are both 16: "QQ==".
        for (size_t k = 0; k < 4; ++k) s.push_back(k <= n ? z[(v >> (18 - 6 * k)) & 0x3F] : '=');
    }
    return s;
}

// Encoded words of Windows-1252, which also keep a line break in the text from ending the header.
std::string Kodiert(const std::string& text)
{
    std::string s;
    // Windows-1252 has one byte per character, so a cut after 30 never splits one. 31 bytes give
    // two words on folded lines, and a reader drops the white space between them.
    for (size_t i = 0; i < text.size(); i += 30) // 30 bytes: 40 characters of base64, a word under 75
        s += (i ? "\r\n " : "") + std::string("=?windows-1252?B?") + Base64(std::string_view(text).substr(i, 30)) + "?=";
    return s;
}

// A header text: as it stands when plain ASCII, else encoded.
std::string KopfText(const std::string& text) { return Schlicht(text) ? text : Kodiert(text); }

// A file name in the begin line and the headers: plain printable characters only.
std::string Dateiname(const std::string& pfad)
{
    std::string n = std::filesystem::path(pfad).filename().string();
    for (char& c : n)
        if (!Schlicht(std::string(1, c)) || c == '"' || c == '\\') c = '_';
    return n;
}

// Takes 0 to 63. Zero would be a space, which can get lost at a line's end, hence the other sign.
char Uu(unsigned v) { return v ? static_cast<char>(v + 0x20) : '`'; }

// uuencode: lines of 45 bytes, a length character first, "`" for zero.
std::string Uuencode(const std::string& name, std::string_view d)
{
    std::string s = "begin 644 " + name + "\r\n";
    for (size_t i = 0; i < d.size(); i += 45) {
        const size_t n = std::min<size_t>(45, d.size() - i);
        // Holds the count of real bytes: a full line starts with "M" (45 + 32 = 77). A decoder
        // uses it to drop the zeros that fill up the last group.
        s.push_back(Uu(static_cast<unsigned>(n)));
        for (size_t k = 0; k < n; k += 3) {
            unsigned b[3] = {0, 0, 0};
            for (size_t j = 0; j < 3 && k + j < n; ++j) b[j] = static_cast<unsigned char>(d[i + k + j]);
            // Spreads three bytes over four groups of six bits: "Cat" gives 16, 54, 5, 52, written
            // "0V%T", and with its length sign "#0V%T".
            s.push_back(Uu(b[0] >> 2));
            s.push_back(Uu((b[0] << 4 | b[1] >> 4) & 0x3F));
            s.push_back(Uu((b[1] << 2 | b[2] >> 6) & 0x3F));
            s.push_back(Uu(b[2] & 0x3F));
        }
        s += "\r\n";
    }
    // The line with only "`" has length zero and ends the data; an empty file consists of just the
    // begin line and this ending.
    return s + "`\r\nend\r\n";
}

std::string Datum()
{
    // Fixed English names, as a mail date requires them whatever the locale. The time is taken in
    // UTC to match the "+0000".
    static const char* tage[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* monate[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char b[64];
    std::snprintf(b, sizeof b, "%s, %02d %s %04d %02d:%02d:%02d +0000", tage[tm.tm_wday], tm.tm_mday, monate[tm.tm_mon],
                  tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return b;
}

struct TLesen {
    // A view into the message, not a copy: the string must stay alive and unchanged until the
    // transfer ends.
    std::string_view rest;
};

size_t Liefern(char* ziel, size_t groesse, size_t anzahl, void* quelle)
{
    auto& l = *static_cast<TLesen*>(quelle);
    // Hands out no more than libcurl's buffer holds. Once rest is empty it returns 0, which means
    // the end of the message.
    const size_t n = std::min(groesse * anzahl, l.rest.size());
    std::copy_n(l.rest.data(), n, ziel);
    l.rest.remove_prefix(n);
    return n;
}

} // namespace

// On failure nachricht is left as it was and fehler holds the cause without the host, which Senden
// puts in front.
bool TSmtpClient::NachrichtBauen(std::string& nachricht, std::string& fehler) const
{
    if (!AdresseGut(AbsenderAdresse)) {
        fehler = "die Absenderadresse fehlt oder ist ung\xFCltig";
        return false;
    }
    if (!AdresseGut(Empfaenger)) {
        fehler = "die Empf\xE4ngeradresse fehlt oder ist ung\xFCltig";
        return false;
    }
    std::string teile;
    for (const std::string& pfad : Anhaenge) {
        std::ifstream f(pfad, std::ios::binary);
        std::ostringstream inhalt;
        if (f) inhalt << f.rdbuf();
        // An empty attachment is accepted: the failed insertion marks inhalt, not f.
        if (!f || f.bad()) {
            fehler = "der Anhang " + Dateiname(pfad) + " ist nicht lesbar";
            return false;
        }
        const std::string name = Dateiname(pfad);
        teile += "Content-Type: application/octet-stream; name=\"" + name + "\"\r\n"
                 "Content-Transfer-Encoding: x-uuencode\r\n"
                 "Content-Disposition: attachment; filename=\"" + name + "\"\r\n\r\n" +
                 Uuencode(name, inhalt.str());
        // A zero byte is a usable separator because Dateiname replaces it in names and uuencode
        // writes none.
        teile.push_back('\0'); // part separator, replaced by the boundary below
    }
    // A boundary that no part contains.
    std::mt19937_64 zufall(std::random_device{}());
    std::string grenze;
    // Draws again while the parts contain the boundary, since a match inside a part would end it
    // early.
    do {
        char b[40];
        std::snprintf(b, sizeof b, "=_Hitzewacht_%016llx", static_cast<unsigned long long>(zufall()));
        grenze = b;
    } while (teile.find(grenze) != std::string::npos);

    std::string von;
    if (!AbsenderName.empty())
        von = (Schlicht(AbsenderName) && AbsenderName.find_first_of("\"\\") == std::string::npos ? "\"" + AbsenderName + "\""
                                                                                          : Kodiert(AbsenderName)) +
              " ";
    nachricht = "From: " + von + "<" + AbsenderAdresse + ">\r\n"
                "To: <" + Empfaenger + ">\r\n"
                "Subject: " + KopfText(Betreff) + "\r\n"
                "Date: " + Datum() + "\r\n"
                "MIME-Version: 1.0\r\n"
                "Content-Type: multipart/mixed; boundary=\"" + grenze + "\"\r\n\r\n";
    size_t start = 0;
    // Each part ends with the line break after "end", so the next boundary starts on a line of its
    // own.
    for (size_t ende; (ende = teile.find('\0', start)) != std::string::npos; start = ende + 1)
        nachricht += "--" + grenze + "\r\n" + teile.substr(start, ende - start);
    nachricht += "--" + grenze + "--\r\n";
    return true;
}

TSmtpErgebnis TSmtpClient::Senden() const
{
    TSmtpErgebnis e;
    std::string nachricht;
    if (!NachrichtBauen(nachricht, e.Fehler)) {
        e.Fehler = Host + ": " + e.Fehler;
        return e;
    }
    detail::CurlStarten();
    detail::TEasy easy;
    CURL* h = easy.h;
    // Null both when the library did not load and when it gave no handle, so Curl() needs no test
    // below.
    if (!h) {
        e.Fehler = Host + ": die \xDC" "bertragungsbibliothek startet nicht";
        return e;
    }
    const std::string url = "smtp://" + Host + ":" + std::to_string(Port);
    detail::TListe empfaenger;
    empfaenger.Anhaengen("<" + Empfaenger + ">");
    const std::string von = "<" + AbsenderAdresse + ">";
    TLesen lesen{nachricht};
    char fehler[CURL_ERROR_SIZE] = "";
    detail::Curl()->easy_setopt(h, CURLOPT_URL, url.c_str());
    detail::Curl()->easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp");
    detail::Curl()->easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL)); // STARTTLS or nothing
    detail::Curl()->easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    detail::Curl()->easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caDatei.empty()) detail::Curl()->easy_setopt(h, CURLOPT_CAINFO, caDatei.c_str());
    detail::Curl()->easy_setopt(h, CURLOPT_PROXY, ""); // mail goes directly, as the settings say
    detail::Curl()->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    detail::Curl()->easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Zeitgrenzen.Verbindung.count()));
    detail::Curl()->easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(Zeitgrenzen.Gesamt.count()));
    detail::Curl()->easy_setopt(h, CURLOPT_ERRORBUFFER, fehler);
    if (Anmelden) {
        // Given only when a login is wanted. As CURLUSESSL_ALL is set above, the transfer fails
        // before the login if the server offers no STARTTLS.
        detail::Curl()->easy_setopt(h, CURLOPT_USERNAME, Benutzer.c_str());
        detail::Curl()->easy_setopt(h, CURLOPT_PASSWORD, Passwort.c_str());
    }
    detail::Curl()->easy_setopt(h, CURLOPT_MAIL_FROM, von.c_str());
    detail::Curl()->easy_setopt(h, CURLOPT_MAIL_RCPT, empfaenger.l);
    // Makes libcurl send a mail; without it the SMTP handle would only issue a command.
    detail::Curl()->easy_setopt(h, CURLOPT_UPLOAD, 1L);
    detail::Curl()->easy_setopt(h, CURLOPT_READFUNCTION, Liefern);
    detail::Curl()->easy_setopt(h, CURLOPT_READDATA, &lesen);
    // The cast is needed: a variadic call converts nothing, and this option reads a curl_off_t.
    detail::Curl()->easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(nachricht.size()));
    // No AbbruchLoesen follows, because the handle ends with this call while Zeitgrenzen belongs
    // to the client.
    detail::AbbruchSetzen(h, Zeitgrenzen);

    CURLcode code = detail::Curl()->easy_perform(h);
    e.Abgebrochen = detail::Abgebrochen(code, Zeitgrenzen);
    if (e.Abgebrochen) code = CURLE_ABORTED_BY_CALLBACK; // a shut connection's own error is the cancel
    if (code == CURLE_OK) {
        e.Status = TSmtpStatus::Gesendet;
        return e;
    }
    // Stays 0 until the TCP connection stands. A timeout with 0 therefore counts as
    // KeineVerbindung, one with 30000 microseconds as Fehler. A cancel gives Fehler too, so
    // Abgebrochen is what tells it apart.
    curl_off_t verbunden = 0;
    detail::Curl()->easy_getinfo(h, CURLINFO_CONNECT_TIME_T, &verbunden);
    const bool erreicht = code != CURLE_COULDNT_RESOLVE_HOST && code != CURLE_COULDNT_CONNECT &&
                          !(code == CURLE_OPERATION_TIMEDOUT && verbunden == 0);
    e.Status = erreicht ? TSmtpStatus::Fehler : TSmtpStatus::KeineVerbindung;
    e.Fehler = detail::FehlerText(Host, code, fehler);
    return e;
}

} // namespace exchange
