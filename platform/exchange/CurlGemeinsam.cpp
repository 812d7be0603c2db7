/*
 * Loads libcurl at run time, words its result codes in German and lets a running transfer be
 * broken off. A client calls CurlStarten, makes a handle, has AbbruchSetzen prepare it, runs the
 * transfer and asks Abgebrochen about the code. Meanwhile libcurl calls back into SocketOeffnen,
 * Fortschritt and SocketSchliessen. The two socket callbacks keep the process-wide register and
 * the descriptor list inside TAbbruch in step, taking the register's lock first and TAbbruch's
 * second; Ausloesen takes only the second.
 */
#include "CurlGemeinsam.h"

#include <dlfcn.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace exchange::detail {

namespace {

// F is deduced from the member being filled, so the signature comes from curl's headers and dlsym
// supplies just the address.
template <class F> bool Binden(void* bibliothek, F& f, const char* name)
{
    f = reinterpret_cast<F>(::dlsym(bibliothek, name));
    return f != nullptr;
}

} // namespace

const TCurlBibliothek* Curl()
{
    // The static runs its initialiser once, even when several threads arrive together. A failure
    // is kept as well: after a null, later calls return null without trying to load again.
    static const TCurlBibliothek* curl = [] () -> const TCurlBibliothek* {
        // The soname of libcurl's ABI 4, the one its headers here describe.
        void* b = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!b) return nullptr;
        static TCurlBibliothek c{};
        // The chain stops at the first name not found, and one missing function counts as no
        // library. Callers therefore test one pointer and not each function.
        const bool alle = Binden(b, c.global_init, "curl_global_init") && Binden(b, c.easy_init, "curl_easy_init") &&
                          Binden(b, c.easy_cleanup, "curl_easy_cleanup") && Binden(b, c.easy_setopt, "curl_easy_setopt") &&
                          Binden(b, c.easy_perform, "curl_easy_perform") && Binden(b, c.easy_getinfo, "curl_easy_getinfo") &&
                          Binden(b, c.easy_strerror, "curl_easy_strerror") &&
                          Binden(b, c.slist_append, "curl_slist_append") &&
                          Binden(b, c.slist_free_all, "curl_slist_free_all") && Binden(b, c.mime_init, "curl_mime_init") &&
                          Binden(b, c.mime_addpart, "curl_mime_addpart") && Binden(b, c.mime_name, "curl_mime_name") &&
                          Binden(b, c.mime_data, "curl_mime_data") && Binden(b, c.mime_filename, "curl_mime_filename") &&
                          Binden(b, c.mime_type, "curl_mime_type") && Binden(b, c.mime_free, "curl_mime_free") &&
                          Binden(b, c.url, "curl_url") && Binden(b, c.url_set, "curl_url_set") &&
                          Binden(b, c.url_get, "curl_url_get") && Binden(b, c.url_cleanup, "curl_url_cleanup") &&
                          Binden(b, c.free, "curl_free");
        return alle ? &c : nullptr;
    }();
    return curl;
}

void CurlStarten()
{
    // Testing Curl() first skips the set-up when the library did not load. The static makes later
    // calls do nothing.
    static const bool gestartet = Curl() && Curl()->global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    static_cast<void>(gestartet);
}

bool AdresseZerlegen(const std::string& url, std::string& schema, std::string& host)
{
    const TCurlBibliothek* curl = Curl();
    CURLU* u = curl ? curl->url() : nullptr;
    if (!u) return false;
    // With flags 0 an address without a scheme is refused, not completed by a guess.
    bool gut = curl->url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* s = nullptr;
    char* h = nullptr;
    // The host may fail after the scheme was fetched, so the caller's strings are written only
    // when both are there. Each pointer still null is harmless to curl_free, which lets every
    // outcome share the clean-up below.
    gut = gut && curl->url_get(u, CURLUPART_SCHEME, &s, 0) == CURLUE_OK && curl->url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK;
    if (gut) {
        schema = s;
        host = h;
    }
    curl->free(s);
    curl->free(h);
    curl->url_cleanup(u);
    return gut;
}

namespace {

bool Enthaelt(const char* puffer, const char* teil) { return puffer && std::strstr(puffer, teil) != nullptr; }

std::string Ursache(CURLcode code, const char* puffer)
{
    switch (code) {
    // The literal is split because a hex escape takes in all hex digits that follow: unsplit, the
    // b and e of the next word would become part of the number.
    case CURLE_OPERATION_TIMEDOUT: return "der Server antwortet nicht (Zeit\xFC" "berschreitung)";
    case CURLE_COULDNT_CONNECT: return "keine Verbindung zum Server m\xF6glich";
    case CURLE_COULDNT_RESOLVE_HOST: return "der Servername ist unbekannt";
    case CURLE_COULDNT_RESOLVE_PROXY: return "der Proxy-Server ist unbekannt";
    case CURLE_ABORTED_BY_CALLBACK: return "vom Anwender abgebrochen";
    // One code covers an untrusted issuer and a wrong name, so the error buffer's wording decides.
    // A null buffer or other wording gives the general message.
    case CURLE_PEER_FAILED_VERIFICATION:
        if (Enthaelt(puffer, "host name") || Enthaelt(puffer, "subject name") || Enthaelt(puffer, "hostname"))
            return "das Zertifikat des Servers gilt f\xFCr einen anderen Servernamen";
        return "das Zertifikat des Servers ist nicht vertrauensw\xFCrdig";
    case CURLE_SSL_CACERT_BADFILE: return "die Datei der vertrauensw\xFCrdigen Zertifikate ist nicht lesbar";
    case CURLE_SSL_CONNECT_ERROR: return "die verschl\xFCsselte Verbindung kam nicht zustande";
    case CURLE_USE_SSL_FAILED: return "der Server bietet keine Verschl\xFCsselung (STARTTLS) an";
    case CURLE_LOGIN_DENIED: return "die Anmeldung wurde abgelehnt";
    case CURLE_UNSUPPORTED_PROTOCOL: return "nur https-Adressen sind zugelassen";
    case CURLE_TOO_MANY_REDIRECTS: return "zu viele Weiterleitungen";
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING: return "die Verbindung brach w\xE4hrend der \xDC" "bertragung ab";
    case CURLE_WEIRD_SERVER_REPLY: return "der Server hat die Nachricht abgelehnt";
    default: return "\xDC" "bertragungsfehler " + std::to_string(static_cast<int>(code));
    }
}

// A result other than 0 makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK. Abbrechen
// is asked only when the Abbruch has not been triggered.
int Fortschritt(void* daten, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* z = static_cast<const TZeitgrenzen*>(daten);
    if (!z) return 0;
    if (z->Abbruch && z->Abbruch->Ausgeloest()) return 1;
    return z->Abbrechen && z->Abbrechen() ? 1 : 0;
}

// Every socket of a transfer with an Abbruch, by its descriptor: closed through the registry,
// so that no shutdown ever reaches a descriptor number already given to another file.
std::mutex& RegisterSperre()
{
    static std::mutex m;
    return m;
}
// Touched only with RegisterSperre held. The shared_ptr in an entry keeps its TAbbruch alive until
// that socket is closed.
std::vector<std::pair<int, std::shared_ptr<TAbbruch>>>& Register()
{
    static std::vector<std::pair<int, std::shared_ptr<TAbbruch>>> r;
    return r;
}

curl_socket_t SocketOeffnen(void* daten, curlsocktype, curl_sockaddr* adresse)
{
    const curl_socket_t fd = ::socket(adresse->family, adresse->socktype | SOCK_CLOEXEC, adresse->protocol);
    const auto* abbruch = static_cast<const std::shared_ptr<TAbbruch>*>(daten);
    // Without an Abbruch the socket stays out of the register, and SocketSchliessen later just
    // closes it.
    if (fd == CURL_SOCKET_BAD || !abbruch || !*abbruch) return fd;
    std::lock_guard<std::mutex> sperre(RegisterSperre());
    // Refused when Ausloesen came first; otherwise a socket opened after the cancel would escape
    // the shutdown. libcurl never gets this descriptor, so it is closed here.
    if (!(*abbruch)->Eintragen(fd)) {
        ::close(fd);
        return CURL_SOCKET_BAD;
    }
    Register().emplace_back(fd, *abbruch);
    return fd;
}

int SocketSchliessen(void*, curl_socket_t fd)
{
    // Declared outside the locked block, so a last reference is dropped only after the register's
    // lock is released.
    std::shared_ptr<TAbbruch> abbruch;
    {
        std::lock_guard<std::mutex> sperre(RegisterSperre());
        auto& r = Register();
        for (auto i = r.begin(); i != r.end(); ++i)
            if (i->first == fd) {
                abbruch = std::move(i->second);
                r.erase(i);
                break;
            }
        // Austragen must come before close. It waits for an Ausloesen that is walking the list,
        // and afterwards the number is gone from it. The other way round, descriptor 7 could be
        // closed, given to a new file and then shut down there.
        if (abbruch) abbruch->Austragen(fd);
        return ::close(fd);
    }
}

} // namespace

void AbbruchSetzen(CURL* h, const TZeitgrenzen& zeitgrenzen)
{
    if (!Curl() || !h) return;
    // Sockets always through the registry's calls: a connection of an earlier transfer is
    // closed by the same call that opened it.
    Curl()->easy_setopt(h, CURLOPT_OPENSOCKETFUNCTION, SocketOeffnen);
    // The callback gets the address of the caller's shared_ptr, not a copy, which is why
    // zeitgrenzen must stay in place during the transfer.
    Curl()->easy_setopt(h, CURLOPT_OPENSOCKETDATA,
                        zeitgrenzen.Abbruch ? const_cast<std::shared_ptr<TAbbruch>*>(&zeitgrenzen.Abbruch) : nullptr);
    Curl()->easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, SocketSchliessen);
    Curl()->easy_setopt(h, CURLOPT_CLOSESOCKETDATA, nullptr);
    // A connection the Abbruch can shut down is one of this transfer alone.
    Curl()->easy_setopt(h, CURLOPT_FRESH_CONNECT, zeitgrenzen.Abbruch ? 1L : 0L);
    // The 0 matters on a handle used again: it takes back the 1 of an earlier transfer that had an
    // Abbruch.
    Curl()->easy_setopt(h, CURLOPT_FORBID_REUSE, zeitgrenzen.Abbruch ? 1L : 0L);
    if (!zeitgrenzen.Abbrechen && !zeitgrenzen.Abbruch) {
        Curl()->easy_setopt(h, CURLOPT_NOPROGRESS, 1L);
        return;
    }
    Curl()->easy_setopt(h, CURLOPT_XFERINFOFUNCTION, Fortschritt);
    Curl()->easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<TZeitgrenzen*>(&zeitgrenzen));
    // libcurl leaves the progress callback uncalled until this option is 0.
    Curl()->easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
}

void AbbruchLoesen(CURL* h)
{
    // Clears the pointers into the caller's zeitgrenzen from a handle that lives on. The close
    // callback stays set, since it works from the register and needs no data pointer.
    if (!Curl() || !h) return;
    Curl()->easy_setopt(h, CURLOPT_NOPROGRESS, 1L);
    Curl()->easy_setopt(h, CURLOPT_XFERINFODATA, nullptr);
    Curl()->easy_setopt(h, CURLOPT_OPENSOCKETDATA, nullptr);
}

bool Abgebrochen(CURLcode code, const TZeitgrenzen& zeitgrenzen)
{
    // A socket shut by Ausloesen ends with an ordinary code such as CURLE_RECV_ERROR, so the
    // Abbruch is asked too. A transfer that finished with CURLE_OK is not counted as cancelled.
    return code != CURLE_OK &&
           (code == CURLE_ABORTED_BY_CALLBACK || (zeitgrenzen.Abbruch && zeitgrenzen.Abbruch->Ausgeloest()));
}

std::string FehlerText(const std::string& host, CURLcode code, const char* puffer)
{
    return (host.empty() ? std::string() : host + ": ") + Ursache(code, puffer);
}

} // namespace exchange::detail

namespace exchange {

void TAbbruch::Ausloesen()
{
    // Flag and shutdowns share one lock with Eintragen: a descriptor is either listed before and
    // shut here, or refused afterwards.
    std::lock_guard<std::mutex> sperre(m);
    ausgeloest = true;
    // The wait on the socket returns at once; the descriptor stays the transfer's to close.
    for (const int fd : verbindungen) ::shutdown(fd, SHUT_RDWR);
}

bool TAbbruch::Eintragen(int fd)
{
    std::lock_guard<std::mutex> sperre(m);
    if (ausgeloest) return false;
    verbindungen.push_back(fd);
    return true;
}

void TAbbruch::Austragen(int fd)
{
    std::lock_guard<std::mutex> sperre(m);
    std::erase(verbindungen, fd);
}

} // namespace exchange
