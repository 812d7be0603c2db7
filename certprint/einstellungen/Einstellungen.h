#pragma once
// The settings of certprint: one value per key of the settings file, named after its key,
// read once when the settings dialog is made and after every OK. The passwords are not in
// the file: they come from the password store.

#include <cstddef>
#include <string>

namespace certprint {

struct TEinstellungen
{
    // mail
    std::string smtp_server; // no built-in mail server: empty until the user names one
    int smtp_port = 25;
    std::string fromaddress;
    std::string fromname = "vexa Anwender";
    bool authrequired = false;
    std::string username = "vexa Anwender";
    std::string toaddress;
    int Mail_Checked_Date = 10000; // the day number (days since 30.12.1899) of the last mailing offer
    // http
    std::string proxy;
    int proxyport = 0;
    // Only https addresses are kept; without a built-in web host they are empty until set.
    std::string versioncheck_url, download_url, userdata_url, guetesiegel_url, guetesiegel_accepted_url;
    std::string onlinehilfe_url;
    // images
    int maxwidth = 800, maxheight = 600;
    bool show_warning = true;
    // output
    bool standard_page_order = true;
    // user: the agency account and the issuer defaults
    std::string userid;
    std::string name, firma, strasse, plz, vexaNr;
    // From the password store, never from the file.
    std::string password;
    std::string smtp_password;

    bool operator==(const TEinstellungen&) const = default;
};

// The values of this run.
TEinstellungen& Einstellungen();

// The built-in defaults of the servers and mailboxes, which name no host.
extern const char* const StandardMailserver;
extern const char* const StandardAbsender;

// The keys a save writes, in the order it writes them.
struct TSchluessel
{
    const char* Abschnitt;
    const char* Name;
};
extern const TSchluessel Schreibfolge[];
extern const size_t SchreibfolgeAnzahl;

// Reads every key of the file (a missing file or key gives the defaults; a number that is
// not a whole number gives its default; an address that is not https is dropped). The
// passwords stay as they are.
void EinstellungenLesen(const std::string& datei, TEinstellungen& werte);
// Writes the keys von to bis - 1 of the write order; false when the file cannot be written.
bool EinstellungenSchreiben(const std::string& datei, const TEinstellungen& werte, size_t von, size_t bis);
// An old file's scrambled agency password ("password" of section user), unscrambled as its
// "encryptOld" says; false when the file has no such key.
bool AltesKennwortLesen(const std::string& datei, std::string& kennwort);

// A whole number as the file holds it: an optional sign and digits within int's range.
bool GanzeZahlLesen(const std::string& text, int& zahl);

} // namespace certprint
