#pragma once
// What the HTTPS and the mail client share over libcurl: its one-time set-up, the host of
// an address and the error text of a failed transfer.

#include "exchange/Zeitgrenzen.h"

#include <curl/curl.h>

#include <functional>
#include <string>

namespace exchange::detail {

// libcurl's calls, the library loaded at the first transfer: a program that never sends
// starts without it and the thirty libraries it brings. Null when it cannot be loaded.
struct TCurlBibliothek {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_perform) easy_perform;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
    decltype(&::curl_mime_init) mime_init;
    decltype(&::curl_mime_addpart) mime_addpart;
    decltype(&::curl_mime_name) mime_name;
    decltype(&::curl_mime_data) mime_data;
    decltype(&::curl_mime_filename) mime_filename;
    decltype(&::curl_mime_type) mime_type;
    decltype(&::curl_mime_free) mime_free;
    decltype(&::curl_url) url;
    decltype(&::curl_url_set) url_set;
    decltype(&::curl_url_get) url_get;
    decltype(&::curl_url_cleanup) url_cleanup;
    decltype(&::curl_free) free;
};
const TCurlBibliothek* Curl();

// curl_global_init, once per process, before the first handle.
void CurlStarten();

// The scheme and host of an address; false when it is no address.
bool AdresseZerlegen(const std::string& url, std::string& schema, std::string& host);

// "host: cause" in German (Windows-1252), from the transfer's code and, where the code has
// several causes, its error buffer. Names neither the address (which could carry a query)
// nor anything that was sent.
std::string FehlerText(const std::string& host, CURLcode code, const char* puffer);

// The transfer asks the zeitgrenzen' Abbrechen while it runs (nothing when it is empty) and
// enters its connections into their Abbruch (when set); both must outlive the transfer.
void AbbruchSetzen(CURL* h, const TZeitgrenzen& zeitgrenzen);
void AbbruchLoesen(CURL* h);
// Whether the zeitgrenzen ended the transfer that gave `code`.
bool Abgebrochen(CURLcode code, const TZeitgrenzen& zeitgrenzen);

// A handle that frees itself.
struct TEasy {
    TEasy() : h(Curl() ? Curl()->easy_init() : nullptr) {}
    ~TEasy()
    {
        if (h) Curl()->easy_cleanup(h);
    }
    TEasy(const TEasy&) = delete;
    TEasy& operator=(const TEasy&) = delete;
    CURL* h;
};

struct TListe {
    ~TListe()
    {
        if (l) Curl()->slist_free_all(l);
    }
    void Anhaengen(const std::string& s)
    {
        if (Curl()) l = Curl()->slist_append(l, s.c_str());
    }
    curl_slist* l = nullptr;
};

} // namespace exchange::detail
