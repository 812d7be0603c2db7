#include "CurlGemeinsam.h"

#include <dlfcn.h>

#include <cstring>

namespace exchange::detail {

namespace {

template <class F> bool Binden(void* bibliothek, F& f, const char* name)
{
    f = reinterpret_cast<F>(::dlsym(bibliothek, name));
    return f != nullptr;
}

} // namespace

const TCurlBibliothek* Curl()
{
    static const TCurlBibliothek* curl = [] () -> const TCurlBibliothek* {
        // The soname of libcurl's ABI 4, the one its headers here describe.
        void* b = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!b) return nullptr;
        static TCurlBibliothek c{};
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
    static const bool gestartet = Curl() && Curl()->global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    static_cast<void>(gestartet);
}

bool AdresseZerlegen(const std::string& url, std::string& schema, std::string& host)
{
    const TCurlBibliothek* curl = Curl();
    CURLU* u = curl ? curl->url() : nullptr;
    if (!u) return false;
    bool gut = curl->url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* s = nullptr;
    char* h = nullptr;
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
    case CURLE_OPERATION_TIMEDOUT: return "der Server antwortet nicht (Zeit\xFC" "berschreitung)";
    case CURLE_COULDNT_CONNECT: return "keine Verbindung zum Server m\xF6glich";
    case CURLE_COULDNT_RESOLVE_HOST: return "der Servername ist unbekannt";
    case CURLE_COULDNT_RESOLVE_PROXY: return "der Proxy-Server ist unbekannt";
    case CURLE_ABORTED_BY_CALLBACK: return "vom Anwender abgebrochen";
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

int Fortschritt(void* daten, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* abbrechen = static_cast<const std::function<bool()>*>(daten);
    return abbrechen && *abbrechen && (*abbrechen)() ? 1 : 0;
}

} // namespace

std::string FehlerText(const std::string& host, CURLcode code, const char* puffer)
{
    return (host.empty() ? std::string() : host + ": ") + Ursache(code, puffer);
}

void AbbruchSetzen(CURL* h, const std::function<bool()>& abbrechen)
{
    if (!Curl() || !h) return;
    if (!abbrechen) {
        Curl()->easy_setopt(h, CURLOPT_NOPROGRESS, 1L);
        return;
    }
    Curl()->easy_setopt(h, CURLOPT_XFERINFOFUNCTION, Fortschritt);
    Curl()->easy_setopt(h, CURLOPT_XFERINFODATA, const_cast<std::function<bool()>*>(&abbrechen));
    Curl()->easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
}

} // namespace exchange::detail
