/*
 * Asks the CUPS print service about queues and jobs and puts its answers into German sentences for
 * the user. The library is loaded at run time through Cups(), and each public function first
 * checks Da(). Without the library the queue, connection and rejection checks raise no objection,
 * while AuftragZuruecknehmen reports that the service cannot be asked. In the functions returning
 * an optional, an empty result means there is nothing to report and a text is the reason to show.
 */
#include "Druckdienst.h"

#include <cups/cups.h>

#include <dlfcn.h>

namespace druckdienst {
namespace {

// The function types come from the CUPS header through decltype, which does not evaluate the
// names, so the program needs no link to the library. A new entry needs its pointer here, its test
// in Da() and its dlsym line in Cups().
struct TCups {
    decltype(&::cupsGetNamedDest) GetNamedDest = nullptr;
    decltype(&::cupsGetOption) GetOption = nullptr;
    decltype(&::cupsFreeDests) FreeDests = nullptr;
    decltype(&::cupsLastError) LastError = nullptr;
    decltype(&::cupsLastErrorString) LastErrorString = nullptr;
    decltype(&::cupsServer) Server = nullptr;
    decltype(&::ippPort) Port = nullptr;
    decltype(&::cupsEncryption) Encryption = nullptr;
    decltype(&::httpConnect2) Connect2 = nullptr;
    decltype(&::httpClose) Close = nullptr;
    decltype(&::cupsGetJobs2) GetJobs2 = nullptr;
    decltype(&::cupsFreeJobs) FreeJobs = nullptr;
    decltype(&::cupsCancelJob2) CancelJob2 = nullptr;
    // All or nothing: if a single function is missing, the whole library counts as absent, so
    // callers need no test for each pointer.
    bool Da() const
    {
        return GetNamedDest && GetOption && FreeDests && LastError && LastErrorString && Server && Port && Encryption &&
               Connect2 && Close && GetJobs2 && FreeJobs && CancelJob2;
    }
};

// Loads once, at the first call, and keeps the result for the life of the process, a failed load
// included. The library is not closed again, because the pointers must stay valid.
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
        c.Server = reinterpret_cast<decltype(c.Server)>(::dlsym(lib, "cupsServer"));
        c.Port = reinterpret_cast<decltype(c.Port)>(::dlsym(lib, "ippPort"));
        c.Encryption = reinterpret_cast<decltype(c.Encryption)>(::dlsym(lib, "cupsEncryption"));
        c.Connect2 = reinterpret_cast<decltype(c.Connect2)>(::dlsym(lib, "httpConnect2"));
        c.Close = reinterpret_cast<decltype(c.Close)>(::dlsym(lib, "httpClose"));
        c.GetJobs2 = reinterpret_cast<decltype(c.GetJobs2)>(::dlsym(lib, "cupsGetJobs2"));
        c.FreeJobs = reinterpret_cast<decltype(c.FreeJobs)>(::dlsym(lib, "cupsFreeJobs"));
        c.CancelJob2 = reinterpret_cast<decltype(c.CancelJob2)>(::dlsym(lib, "cupsCancelJob2"));
        return c;
    }();
    return cups;
}

// Turns a status into a sentence for the user. Statuses without a sentence of their own get a
// general one, with the service's text in parentheses if there is one: "Der Druckdienst meldet
// einen Fehler (xyz)."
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

// An internal error counts as unreachable too, so that it is not reported as a printer that has
// been removed.
bool Unerreichbar(ipp_status_t status)
{
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL;
}

// For "laser/duplex" this gives "laser"; without a slash, find returns npos and the whole name is
// kept.
std::string Warteschlange(const std::string& drucker) { return drucker.substr(0, drucker.find('/')); }

} // namespace

std::optional<std::string> WarteschlangeGesperrt(const std::string& drucker)
{
    const TCups& c = Cups();
    // An empty result covers both a queue that takes jobs and one that could not be asked.
    if (!c.Da() || drucker.empty()) return std::nullopt;
    // The name may carry an instance after a slash; the queue is the part before it.
    const std::string warteschlange = Warteschlange(drucker);
    const std::string instanz = drucker.find('/') == std::string::npos ? "" : drucker.substr(drucker.find('/') + 1);
    // A null instance asks for the queue's plain entry.
    cups_dest_t* ziel = c.GetNamedDest(CUPS_HTTP_DEFAULT, warteschlange.c_str(), instanz.empty() ? nullptr : instanz.c_str());
    if (!ziel) {
        // No destination can mean a removed printer or a silent service, and only the last error
        // tells them apart. It has to be read before another CUPS call replaces it.
        if (Unerreichbar(c.LastError())) return Grund(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, nullptr);
        return Grund(IPP_STATUS_ERROR_NOT_FOUND, nullptr);
    }
    std::optional<std::string> grund;
    const char* annehmend = c.GetOption("printer-is-accepting-jobs", ziel->num_options, ziel->options);
    // Only a plain "false" blocks; a queue that does not state the option counts as accepting.
    if (annehmend && std::string(annehmend) == "false") grund = Grund(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, nullptr);
    // annehmend points into the options of ziel, so this must come after the comparison; grund
    // holds its own text.
    c.FreeDests(1, ziel);
    return grund;
}

bool Erreichbar()
{
    const TCups& c = Cups();
    if (!c.Da()) return true;
    // A connection to the service is enough: asking for its printers would also look for
    // printers on the network.
    http_t* verbindung = c.Connect2(c.Server(), c.Port(), nullptr, AF_UNSPEC, c.Encryption(), 1, 5000, nullptr);
    if (!verbindung) return false;
    c.Close(verbindung);
    return true;
}

std::optional<std::string> AuftragZuruecknehmen(const std::string& drucker, const std::string& titel)
{
    const TCups& c = Cups();
    if (!c.Da()) return std::string("Der Druckdienst kann nicht gefragt werden.");
    const std::string warteschlange = Warteschlange(drucker);
    cups_job_t* auftraege = nullptr;
    // The 1 limits the list to the user's own jobs, and only active ones are asked for, so
    // finished jobs of the same title do not turn up.
    const int anzahl = c.GetJobs2(CUPS_HTTP_DEFAULT, &auftraege, warteschlange.c_str(), 1, CUPS_WHICHJOBS_ACTIVE);
    if (anzahl < 0) return Grund(c.LastError(), c.LastErrorString());
    int id = 0;
    // A job without a name is named by the service: then the held one is taken.
    for (int i = 0; i < anzahl; ++i) {
        const cups_job_t& a = auftraege[i];
        const bool seiner = titel.empty() ? a.state == IPP_JSTATE_HELD : a.title && titel == a.title;
        // The highest id wins, which is the newest job: of 41 and 43 with the same title, 43 is
        // cancelled.
        if (seiner && a.id > id) id = a.id;
    }
    // Only the number in id is used after this, so the list can go before the cancel request.
    c.FreeJobs(anzahl, auftraege);
    // Job ids start at 1, so 0 is free to mean that no job matched.
    if (id == 0) return std::string("Der Auftrag ist in der Warteschlange nicht mehr zu finden.");
    const ipp_status_t status = c.CancelJob2(CUPS_HTTP_DEFAULT, warteschlange.c_str(), id, 0);
    // The success codes lie below the first redirection code, so a job cancelled with a remark
    // from the service still counts as done.
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE) return std::nullopt;
    return Grund(status, c.LastErrorString());
}

// CUPS keeps the last error per thread, so this must be called on the thread that sent the job and
// before any other CUPS request there.
std::optional<std::string> AuftragAbgelehnt()
{
    const TCups& c = Cups();
    if (!c.Da()) return std::nullopt;
    const ipp_status_t status = c.LastError();
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE) return std::nullopt;
    return Grund(status, c.LastErrorString());
}

} // namespace druckdienst
