#include "CurlGemeinsam.h"

namespace exchange::detail {

void CurlStarten()
{
    static const bool gestartet = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    static_cast<void>(gestartet);
}

bool AdresseZerlegen(const std::string& url, std::string& schema, std::string& host)
{
    CURLU* u = curl_url();
    if (!u) return false;
    bool gut = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    char* s = nullptr;
    char* h = nullptr;
    gut = gut && curl_url_get(u, CURLUPART_SCHEME, &s, 0) == CURLUE_OK && curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK;
    if (gut) {
        schema = s;
        host = h;
    }
    curl_free(s);
    curl_free(h);
    curl_url_cleanup(u);
    return gut;
}

std::string FehlerText(const std::string& host, CURLcode code, const char* puffer)
{
    const std::string ursache = puffer && *puffer ? puffer : curl_easy_strerror(code);
    return (host.empty() ? std::string() : host + ": ") + ursache;
}

} // namespace exchange::detail
