#include "einstellungen/Einstellungen.h"

#include "einstellungen/TOptions1.h"

#include "win/Codepage1252.h"
#include "win/Profile.h"

#include <charconv>

namespace certprint {

const char* const StandardMailserver = "";
const char* const StandardAbsender = "";

TEinstellungen& Einstellungen()
{
    static TEinstellungen werte;
    return werte;
}

const TSchluessel Schreibfolge[] = {
    {"mail", "smtp_server"},
    {"mail", "smtp_port"},
    {"mail", "fromaddress"},
    {"mail", "fromname"},
    {"mail", "authrequired"},
    {"mail", "username"},
    {"http", "proxy"},
    {"images", "maxwidth"},
    {"images", "maxheight"},
    {"images", "show_warning"},
    {"mail", "Mail_Checked_Date"},
    {"http", "proxyport"},
    {"output", "standard_page_order"},
    {"user", "userid"},
    // "password" stood here; the password lives in the password store now.
    {"user", "encryptOld"},
    {"user", "name"},
    {"user", "firma"},
    {"user", "strasse"},
    {"user", "plz"},
    {"user", "vexaNr"},
};
const size_t SchreibfolgeAnzahl = sizeof Schreibfolge / sizeof Schreibfolge[0];

bool GanzeZahlLesen(const std::string& text, int& zahl)
{
    const char* a = text.data();
    const char* e = a + text.size();
    if (a != e && *a == '+') ++a;
    int v = 0;
    const auto [ende, fehler] = std::from_chars(a, e, v);
    if (fehler != std::errc() || ende != e || a == e) return false;
    zahl = v;
    return true;
}

namespace {

// A settings text is one line, in the file and as read (a stray carriage return inside a
// line becomes a blank, so that no text carries a line break into a request or a mail).
std::string EineZeile(std::string t)
{
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    return t;
}

// The file is read once for all its keys (TProfilPuffer reads them as
// GetPrivateProfileString reads each from the file).
std::string Text(const TProfilPuffer& datei, const char* abschnitt, const char* schluessel, const std::string& vorgabe)
{
    char puffer[4096]; // GetString terminates what it gives
    datei.GetString(abschnitt, schluessel, vorgabe.c_str(), puffer, static_cast<DWORD>(sizeof puffer));
    return EineZeile(puffer);
}

int Zahl(const TProfilPuffer& datei, const char* abschnitt, const char* schluessel, int vorgabe)
{
    int v = vorgabe;
    return GanzeZahlLesen(Text(datei, abschnitt, schluessel, ""), v) ? v : vorgabe;
}

bool Schalter(const TProfilPuffer& datei, const char* abschnitt, const char* schluessel, bool vorgabe)
{
    return Zahl(datei, abschnitt, schluessel, vorgabe ? 1 : 0) != 0;
}

// An address of the web services: kept only when it is an https address.
std::string Adresse(const TProfilPuffer& datei, const char* schluessel)
{
    std::string a = Text(datei, "http", schluessel, "");
    std::string anfang = a.substr(0, 8);
    for (char& c : anfang) c = static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
    return anfang == "https://" && a.size() > 8 ? a : std::string();
}

// A value as the file must hold it to read back as it is: one that begins or ends with a
// blank, or stands between two equal quotes, goes between double quotes, since a read
// takes the blanks at either end and one pair of enclosing quotes away.
std::string Geschuetzt(std::string t)
{
    t = EineZeile(std::move(t));
    if (t.empty()) return t;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const bool inAnfuehrung = t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front();
    return blank(t.front()) || blank(t.back()) || inAnfuehrung ? '"' + t + '"' : t;
}

} // namespace

void EinstellungenLesen(const std::string& pfad, TEinstellungen& w)
{
    const TEinstellungen v; // the defaults
    const TProfilPuffer datei(pfad);
    w.smtp_server = Text(datei, "mail", "smtp_server", StandardMailserver);
    w.smtp_port = Zahl(datei, "mail", "smtp_port", v.smtp_port);
    w.fromaddress = Text(datei, "mail", "fromaddress", StandardAbsender);
    w.fromname = Text(datei, "mail", "fromname", v.fromname);
    w.toaddress = Text(datei, "mail", "toaddress", "");
    w.authrequired = Schalter(datei, "mail", "authrequired", v.authrequired);
    w.username = Text(datei, "mail", "username", v.username);
    w.maxwidth = Zahl(datei, "images", "maxwidth", v.maxwidth);
    w.maxheight = Zahl(datei, "images", "maxheight", v.maxheight);
    w.show_warning = Schalter(datei, "images", "show_warning", v.show_warning);
    w.Mail_Checked_Date = Zahl(datei, "mail", "Mail_Checked_Date", v.Mail_Checked_Date);
    w.name = Text(datei, "user", "name", "");
    w.firma = Text(datei, "user", "firma", "");
    w.strasse = Text(datei, "user", "strasse", "");
    w.plz = Text(datei, "user", "plz", "");
    w.vexaNr = Text(datei, "user", "vexaNr", "");
    // The built-in mail server takes no login.
    if (w.smtp_server == StandardMailserver) w.authrequired = false;
    w.proxy = Text(datei, "http", "proxy", "");
    w.proxyport = Zahl(datei, "http", "proxyport", v.proxyport);
    w.versioncheck_url = Adresse(datei, "versioncheck_url");
    w.download_url = Adresse(datei, "download_url");
    w.userdata_url = Adresse(datei, "userdata_url");
    w.guetesiegel_url = Adresse(datei, "guetesiegel_url");
    w.guetesiegel_accepted_url = Adresse(datei, "guetesiegel_accepted_url");
    w.onlinehilfe_url.clear(); // the agency's web host is not built in
    w.standard_page_order = Schalter(datei, "output", "standard_page_order", v.standard_page_order);
    w.userid = Text(datei, "user", "userid", "");
}

bool EinstellungenSchreiben(const std::string& datei, const TEinstellungen& w, size_t von, size_t bis)
{
    const auto wert = [&](size_t i) -> std::string {
        switch (i) {
        case 0: return w.smtp_server;
        case 1: return std::to_string(w.smtp_port);
        case 2: return w.fromaddress;
        case 3: return w.fromname;
        case 4: return w.authrequired ? "1" : "0";
        case 5: return w.username;
        case 6: return w.proxy;
        case 7: return std::to_string(w.maxwidth);
        case 8: return std::to_string(w.maxheight);
        case 9: return w.show_warning ? "1" : "0";
        case 10: return std::to_string(w.Mail_Checked_Date);
        case 11: return std::to_string(w.proxyport);
        case 12: return w.standard_page_order ? "1" : "0";
        case 13: return w.userid;
        case 14: return "no";
        case 15: return w.name;
        case 16: return w.firma;
        case 17: return w.strasse;
        case 18: return w.plz;
        default: return w.vexaNr;
        }
    };
    // The keys in one atomic write of the file, which then holds what their writes one by
    // one would have left; when it cannot be read or written, none is written.
    TProfilPuffer puffer(datei);
    for (size_t i = von; i < bis && i < SchreibfolgeAnzahl; ++i)
        if (!puffer.WriteString(Schreibfolge[i].Abschnitt, Schreibfolge[i].Name, Geschuetzt(wert(i)).c_str()))
            return false;
    return puffer.Speichern() != FALSE;
}

bool AltesKennwortLesen(const std::string& pfad, std::string& kennwort)
{
    // A value no file can hold tells a missing key from an empty one.
    const TProfilPuffer datei(pfad);
    const std::string fehlt = "\x01";
    const std::string roh = Text(datei, "user", "password", fehlt);
    if (roh == fehlt) return false;
    kennwort = Text(datei, "user", "encryptOld", "yes") == "yes" ? TOptions1::DecryptOld(roh) : TOptions1::Decrypt(roh);
    return true;
}

} // namespace certprint
