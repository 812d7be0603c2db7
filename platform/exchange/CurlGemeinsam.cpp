#include "CurlGemeinsam.h"

#include <dlfcn.h>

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

std::string FehlerText(const std::string& host, CURLcode code, const char* puffer)
{
    const std::string ursache = puffer && *puffer ? puffer : Curl() ? Curl()->easy_strerror(code) : "";
    return (host.empty() ? std::string() : host + ": ") + ursache;
}

} // namespace exchange::detail
