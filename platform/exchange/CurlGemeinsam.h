#pragma once
// What the HTTPS and the mail client share over libcurl: its one-time set-up, the host of
// an address and the error text of a failed transfer.

#include <curl/curl.h>

#include <string>

namespace exchange::detail {

// curl_global_init, once per process, before the first handle.
void CurlStarten();

// The scheme and host of an address; false when it is no address.
bool AdresseZerlegen(const std::string& url, std::string& schema, std::string& host);

// "host: cause", from the transfer's error buffer, else from its code. Names neither the
// address (which could carry a query) nor anything that was sent.
std::string FehlerText(const std::string& host, CURLcode code, const char* puffer);

// A handle that frees itself.
struct TEasy {
    TEasy() : h(curl_easy_init()) {}
    ~TEasy() { curl_easy_cleanup(h); }
    TEasy(const TEasy&) = delete;
    TEasy& operator=(const TEasy&) = delete;
    CURL* h;
};

struct TListe {
    ~TListe() { curl_slist_free_all(l); }
    void Anhaengen(const std::string& s) { l = curl_slist_append(l, s.c_str()); }
    curl_slist* l = nullptr;
};

} // namespace exchange::detail
