/*
 * Runs GET and multipart POST requests over one libcurl handle that lives as long as the client.
 * The constructor sets the options that stay the same; Ausfuehren, the common path of Get and
 * Post, sets those of the single request, runs it and then takes the pointers to its own locals
 * off the handle again. Cookies carry over from one request to the next through that handle, which
 * must not be used by two threads at once.
 */
#include "exchange/THttpClient.h"

#include "CurlGemeinsam.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace exchange {

using detail::TListe;

// libcurl stores only the pointer to the header list, so the list is kept here beside the handle
// for all requests.
struct THttpClient::TCurl {
    detail::TEasy easy;
    TListe kopf;
};

namespace {

struct TEmpfang {
    std::string text;
    // Tells a reply cut off for its length from other write errors, which libcurl reports with the
    // same code.
    bool zuLang = false;
};

size_t Empfangen(char* daten, size_t groesse, size_t anzahl, void* ziel)
{
    auto& e = *static_cast<TEmpfang*>(ziel);
    const size_t n = groesse * anzahl;
    // Exactly 1048576 bytes still fit; the piece that would pass the limit is dropped whole.
    if (e.text.size() + n > THttpClient::MaxAntwort) {
        e.zuLang = true;
        return 0; // ends the transfer
    }
    e.text.append(daten, n);
    return n;
}

bool DateiLesen(const std::string& pfad, std::string& inhalt)
{
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    inhalt = s.str();
    // Only f is asked. Inserting an empty file sets the fail bit of s, not of f, so an empty file
    // reads as success with empty content.
    return !f.bad();
}

} // namespace

THttpClient::THttpClient(std::string ca) : curl(nullptr), caDatei(std::move(ca))
{
    // Must come before new TCurl, whose TEasy member already creates a handle.
    detail::CurlStarten();
    curl = new TCurl;
    CURL* h = curl->easy.h;
    // The client can still be constructed without a handle; Ausfuehren then reports the failure
    // for each request.
    if (!h) return;
    curl->kopf.Anhaengen(std::string("Accept: ") + Accept);
    curl->kopf.Anhaengen("Expect:"); // the body goes at once, without waiting for 100 Continue
    detail::Curl()->easy_setopt(h, CURLOPT_HTTPHEADER, curl->kopf.l);
    detail::Curl()->easy_setopt(h, CURLOPT_USERAGENT, BenutzerAgent);
    detail::Curl()->easy_setopt(h, CURLOPT_COOKIEFILE, ""); // cookies in memory, for this client's life
    detail::Curl()->easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    detail::Curl()->easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https"); // never from https to http
    detail::Curl()->easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    detail::Curl()->easy_setopt(h, CURLOPT_MAXREDIRS, MaxUmleitungen);
    detail::Curl()->easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    detail::Curl()->easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caDatei.empty()) detail::Curl()->easy_setopt(h, CURLOPT_CAINFO, caDatei.c_str());
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    detail::Curl()->easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    detail::Curl()->easy_setopt(h, CURLOPT_WRITEFUNCTION, Empfangen);
}

THttpClient::~THttpClient() { delete curl; }

void THttpClient::SetProxy(const std::string& host, int port)
{
    // Only stored here; the next Ausfuehren hands it to the handle.
    proxyHost = host;
    proxyPort = port;
}

THttpAntwort THttpClient::Get(const std::string& url) { return Ausfuehren(url, nullptr); }

THttpAntwort THttpClient::Post(const std::string& url, const std::vector<TFormFeld>& felder)
{
    return Ausfuehren(url, &felder);
}

THttpAntwort THttpClient::Ausfuehren(const std::string& url, const std::vector<TFormFeld>* felder)
{
    THttpAntwort a;
    // Tested first, because the calls below use Curl() without asking again.
    if (!detail::Curl()) {
        a.Fehler = "die \xDC" "bertragungsbibliothek (libcurl.so.4) ist nicht geladen";
        return a;
    }
    std::string schema, host;
    if (!detail::AdresseZerlegen(url, schema, host)) {
        a.Fehler = "keine Web-Adresse";
        return a;
    }
    // Passwords travel as form fields: nothing goes out unencrypted.
    if (schema != "https") {
        a.Fehler = host + ": nur https-Adressen sind zugelassen";
        return a;
    }
    CURL* h = curl->easy.h;
    if (!h) {
        a.Fehler = host + ": die \xDC" "bertragungsbibliothek startet nicht";
        return a;
    }

    curl_mime* form = nullptr;
    // A null pointer means GET, while an empty list is still a POST.
    if (felder) {
        form = detail::Curl()->mime_init(h);
        for (const TFormFeld& f : *felder) {
            curl_mimepart* teil = detail::Curl()->mime_addpart(form);
            detail::Curl()->mime_name(teil, f.Name.c_str());
            if (f.Dateipfad.empty()) {
                // mime_data copies the bytes, so inhalt below may end with its loop pass. The
                // explicit size lets zero bytes through.
                detail::Curl()->mime_data(teil, f.Wert.data(), f.Wert.size());
                continue;
            }
            std::string inhalt;
            if (!DateiLesen(f.Dateipfad, inhalt)) {
                // The form is not yet attached to the handle, so freeing it is all the clean-up
                // this exit needs.
                detail::Curl()->mime_free(form);
                a.Fehler = host + ": die Datei " + std::filesystem::path(f.Dateipfad).filename().string() +
                           " ist nicht lesbar";
                return a;
            }
            detail::Curl()->mime_data(teil, inhalt.data(), inhalt.size());
            detail::Curl()->mime_filename(teil, std::filesystem::path(f.Dateipfad).filename().string().c_str());
            detail::Curl()->mime_type(teil, f.Inhaltstyp.c_str());
        }
        detail::Curl()->easy_setopt(h, CURLOPT_MIMEPOST, form);
    } else {
        // Puts the handle back to GET after an earlier POST.
        detail::Curl()->easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }

    TEmpfang empfang;
    char fehler[CURL_ERROR_SIZE] = "";
    detail::Curl()->easy_setopt(h, CURLOPT_URL, url.c_str());
    detail::Curl()->easy_setopt(h, CURLOPT_WRITEDATA, &empfang);
    detail::Curl()->easy_setopt(h, CURLOPT_ERRORBUFFER, fehler);
    detail::Curl()->easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(zeitgrenzen.Verbindung.count()));
    detail::Curl()->easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(zeitgrenzen.Gesamt.count()));
    // Only the proxy of the settings: "" also keeps out one from the environment.
    detail::Curl()->easy_setopt(h, CURLOPT_PROXY, proxyHost.c_str());
    detail::Curl()->easy_setopt(h, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
    detail::Curl()->easy_setopt(h, CURLOPT_PROXYPORT, static_cast<long>(proxyPort));
    detail::AbbruchSetzen(h, zeitgrenzen);

    CURLcode code = detail::Curl()->easy_perform(h);
    detail::AbbruchLoesen(h);
    a.Abgebrochen = detail::Abgebrochen(code, zeitgrenzen);
    if (a.Abgebrochen) code = CURLE_ABORTED_BY_CALLBACK; // a shut connection's own error is the cancel
    // fehler and empfang end with this call but the handle does not, so it must not keep their
    // addresses.
    detail::Curl()->easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
    detail::Curl()->easy_setopt(h, CURLOPT_WRITEDATA, nullptr);
    if (form) {
        // Detached before it is freed, so the handle never refers to a freed form.
        detail::Curl()->easy_setopt(h, CURLOPT_MIMEPOST, nullptr);
        detail::Curl()->mime_free(form);
    }
    // Asked before the code: the stopped write would otherwise appear as the general transfer
    // error with number 23.
    if (empfang.zuLang) {
        a.Fehler = host + ": die Antwort ist l\xE4nger als 1 MiB";
        return a;
    }
    if (code != CURLE_OK) {
        a.Fehler = detail::FehlerText(host, code, fehler);
        return a;
    }
    // An HTTP error status such as 404 also arrives here with Gemacht true; the caller has to look
    // at Status.
    detail::Curl()->easy_getinfo(h, CURLINFO_RESPONSE_CODE, &a.Status);
    a.Gemacht = true;
    a.Text = std::move(empfang.text);
    return a;
}

} // namespace exchange
