#include "Druckdienst.h"

#include <cups/cups.h>

#include <dlfcn.h>

namespace druckdienst {
namespace {

struct TCups {
    decltype(&::cupsGetNamedDest) GetNamedDest = nullptr;
    decltype(&::cupsGetOption) GetOption = nullptr;
    decltype(&::cupsFreeDests) FreeDests = nullptr;
    decltype(&::cupsLastError) LastError = nullptr;
    decltype(&::cupsLastErrorString) LastErrorString = nullptr;
    bool Da() const { return GetNamedDest && GetOption && FreeDests && LastError && LastErrorString; }
};

const TCups& Cups()
{
    static const TCups cups = [] {
        TCups c;
        void* lib = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return c;
        c.GetNamedDest = reinterpret_cast<decltype(c.GetNamedDest)>(::dlsym(lib, "cupsGetNamedDest"));
        c.GetOption = reinterpret_cast<decltype(c.GetOption)>(::dlsym(lib, "cupsGetOption"));
        c.FreeDests = reinterpret_cast<decltype(c.FreeDests)>(::dlsym(lib, "cupsFreeDests"));
        c.LastError = reinterpret_cast<decltype(c.LastError)>(::dlsym(lib, "cupsLastError"));
        c.LastErrorString = reinterpret_cast<decltype(c.LastErrorString)>(::dlsym(lib, "cupsLastErrorString"));
        return c;
    }();
    return cups;
}

std::string Grund(ipp_status_t status, const char* text)
{
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return "Die Warteschlange nimmt zurzeit keine Druckaufträge an.";
    case IPP_STATUS_ERROR_NOT_FOUND: return "Der Drucker ist im Druckdienst nicht mehr eingerichtet.";
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return "Der Druckdienst ist nicht erreichbar.";
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED: return "Der Druckdienst lässt den Auftrag nicht zu.";
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED: return "Der Drucker kann das Dokument nicht verarbeiten.";
    default: break;
    }
    std::string s = "Der Druckdienst meldet einen Fehler";
    if (text && *text) s += std::string(" (") + text + ")";
    return s + ".";
}

} // namespace

std::optional<std::string> WarteschlangeGesperrt(const std::string& drucker)
{
    const TCups& c = Cups();
    if (!c.Da() || drucker.empty()) return std::nullopt;
    // The name may carry an instance after a slash; the queue is the part before it.
    const std::string warteschlange = drucker.substr(0, drucker.find('/'));
    const std::string instanz = drucker.find('/') == std::string::npos ? "" : drucker.substr(drucker.find('/') + 1);
    cups_dest_t* ziel = c.GetNamedDest(CUPS_HTTP_DEFAULT, warteschlange.c_str(), instanz.empty() ? nullptr : instanz.c_str());
    if (!ziel) {
        const ipp_status_t status = c.LastError();
        if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL)
            return Grund(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, nullptr);
        return Grund(IPP_STATUS_ERROR_NOT_FOUND, nullptr);
    }
    std::optional<std::string> grund;
    const char* annehmend = c.GetOption("printer-is-accepting-jobs", ziel->num_options, ziel->options);
    if (annehmend && std::string(annehmend) == "false") grund = Grund(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, nullptr);
    c.FreeDests(1, ziel);
    return grund;
}

std::optional<std::string> AuftragAbgelehnt()
{
    const TCups& c = Cups();
    if (!c.Da()) return std::nullopt;
    const ipp_status_t status = c.LastError();
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE) return std::nullopt;
    return Grund(status, c.LastErrorString());
}

} // namespace druckdienst
