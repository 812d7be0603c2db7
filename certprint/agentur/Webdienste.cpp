// The agency's web services over the HTTPS client: the version check, the issuer data, the
// online check of a seal certificate and the report of its accepted warnings. Every exchange
// fails closed: a reply that does not follow the agreed grammar is an error, never a success.

#include "agentur/Agentur.h"
#include "agentur/TWarten.h"

#include "dienste/TVexaCommons.h"
#include "einstellungen/Einstellungen.h"

#include "exchange/THttpClient.h"
#include "owl/Cursors.h"
#include "owl/Desktop.h"
#include "win/MessageBox.h"

#include <unistd.h>

namespace certprint {

namespace {

bool IstHttps(const std::string& url) { return url.compare(0, 8, "https://") == 0 && url.size() > 8; }

std::vector<exchange::TFormFeld> Kontofelder(const std::string& userid, const std::string& password)
{
    return {exchange::TFormFeld::Feld("userid", userid), exchange::TFormFeld::Feld("password", password),
            exchange::TFormFeld::Feld("et", "0")};
}

} // namespace

bool AusstellerAntwortLesen(const std::string& antwort, std::string felder[5], std::string& fehler)
{
    for (int i = 0; i < 5; ++i) felder[i].clear();
    const std::vector<std::string> zeilen = Antwortzeilen(antwort);
    if (zeilen.empty() || Getrimmt(zeilen[0]).empty()) {
        fehler = "Leere Antwort des vexa-Webservers";
        return false;
    }
    if (Getrimmt(zeilen[0]) != "OK") {
        fehler = zeilen[0];
        return false;
    }
    // Six lines or nothing; and a number the certificate numbers can carry, so that no reply
    // names a file outside the archive.
    if (zeilen.size() < 6) {
        fehler = "Die Antwort des vexa-Webservers ist unvollst\xE4ndig.";
        return false;
    }
    if (!TVexaCommons::AusstellerNrGueltig(Getrimmt(zeilen[5]))) {
        fehler = "Der vexa-Webserver hat keine g\xFCltige vexa-Ausstellernummer gesendet.";
        return false;
    }
    for (int i = 0; i < 5; ++i) felder[i] = zeilen[static_cast<size_t>(i) + 1];
    return true;
}

bool GuetesiegelAntwortLesen(const std::string& antwort, std::vector<std::string>& warnungen,
                             std::vector<std::string>& fehler)
{
    std::vector<std::string> zeilen = Antwortzeilen(antwort);
    while (!zeilen.empty() && Getrimmt(zeilen.back()).empty()) zeilen.pop_back();
    if (zeilen.empty()) {
        fehler.push_back("Server-Fehler: Leere Antwort von der elektronischen Plausibilit\xE4tspr\xFC"
                         "fung");
        return false;
    }
    const std::string kopf = Getrimmt(zeilen[0]);
    if (kopf == "OK") return true;
    if (kopf == "ERRORS") {
        size_t i = 1;
        for (; i < zeilen.size() && zeilen[i] != "WARNINGS"; ++i) fehler.push_back(zeilen[i]);
        for (++i; i < zeilen.size(); ++i) warnungen.push_back(zeilen[i]);
        if (fehler.empty())
            fehler.push_back("Server-Fehler: Fehlermeldung ohne Text von der elektronischen Plausibilit\xE4tspr\xFC"
                             "fung");
        return false;
    }
    if (kopf == "WARNINGS") {
        warnungen.assign(zeilen.begin() + 1, zeilen.end());
        return true;
    }
    // Anything else (a login page, a proxy's notice) is no result of the check.
    fehler.push_back("Server-Fehler: Unerwartete Antwort von der elektronischen Plausibilit\xE4tspr\xFC"
                     "fung");
    return false;
}

bool TVexaCommons::HttpGetRequest(const std::string& url, std::string& antwort, std::string& fehler, long& status)
{
    return HttpPostRequest(url, {}, antwort, fehler, status);
}

bool TVexaCommons::HttpPostRequest(const std::string& url, const std::vector<exchange::TFormFeld>& felder,
                                   std::string& antwort, std::string& fehler, long& status)
{
    const TAgenturUmgebung& u = AgenturUmgebung();
    if (!Http) Http = std::make_shared<exchange::THttpClient>(u.CaDatei);
    // One exchange at a time: the waiting window takes the program's input, and a call that
    // still comes while one runs is refused.
    if (AustauschLaeuft) {
        antwort.clear();
        status = 0;
        fehler = "eine andere Anfrage an den vexa-Webserver l\xE4uft noch";
        return false;
    }
    AustauschLaeuft = true;
    // A server that takes the connection and keeps silent can be left before the time limit.
    TWarten warten("Der vexa-Webserver wird abgefragt ...");
    exchange::TZeitgrenzen z = u.Zeitgrenzen;
    // A proxy of the settings changes the route, never the trust; once set it stays for the run.
    const TEinstellungen& e = Einstellungen();
    if (!e.proxy.empty()) Http->SetProxy(e.proxy, e.proxyport);
    exchange::THttpAntwort a;
    const std::shared_ptr<exchange::THttpClient> http = Http;
    warten.Ausfuehren(z, [&] {
        http->SetZeitgrenzen(z);
        a = felder.empty() ? http->Get(url) : http->Post(url, felder);
        http->SetZeitgrenzen(u.Zeitgrenzen); // the window's Abbruch ends with this exchange
    });
    AustauschLaeuft = false;
    Abgebrochen = a.Abgebrochen || warten.Abgebrochen();
    antwort = a.Text;
    status = a.Status;
    fehler = a.Gemacht ? std::string() : a.Fehler;
    if (fehler.empty() && !a.Gemacht) fehler = "unbekannter Fehler";
    return a.Gemacht && !Abgebrochen;
}

bool TVexaCommons::VersionCheck(const std::string& version, bool nurVerbindung, bool meldenWennAktuell)
{
    bool ergebnis = true;
    std::string antwort, fehler;
    long status = 0;
    bool gemacht;
    {
        TWaitCursor sanduhr;
        gemacht = HttpGetRequest(Einstellungen().versioncheck_url, antwort, fehler, status);
    }
    if (!gemacht) {
        if (nurVerbindung) return false;
        // One failure, one box.
        MyShowMessage(Abgebrochen ? std::string("Die Abfrage des vexa-Webservers wurde abgebrochen.")
                                  : "Die Verbindung zum vexa-Webserver kann nicht aufgebaut werden.\n\nFehlermeldung: " +
                                        fehler);
        return true;
    }
    if (nurVerbindung) return true;
    const std::vector<std::string> zeilen = Antwortzeilen(antwort);
    std::vector<long> neueste, aktuelle;
    // Versions compare as dotted numbers; a first line that is no version (a web page) is no answer.
    if (status != 200 || zeilen.empty() || !VersionLesen(zeilen[0], neueste)) {
        MyShowMessage("Der Versioncheck konnte nicht erfolgreich durchgef\xFChrt werden.");
        return true;
    }
    VersionLesen(version, aktuelle);
    if (VersionVergleichen(neueste, aktuelle) > 0) {
        const std::string text = "Die aktuelle Version " + Getrimmt(zeilen[0]) +
                                 " der vexa-Druckapplikation liegt zum Download bereit.\n\n"
                                 "Wollen Sie jetzt mit der Download-Seite verbunden werden ?";
        if (MyFrage(text, ApplikationsTitel, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            const std::string& url = Einstellungen().download_url;
            const TAgenturUmgebung& u = AgenturUmgebung();
            const bool offen = IstHttps(url) && (u.Oeffnen ? u.Oeffnen(url) : AdresseOeffnen(url));
            if (!offen)
                MyShowMessage("Die Download-Seite kann nicht ge\xF6"
                              "ffnet werden.");
        } else {
            ergebnis = false;
        }
    } else if (meldenWennAktuell) {
        MyShowMessage("Keine neuere Programmversion verf\xFC"
                      "gbar. Ihre aktuelle Version: " +
                      version);
    }
    return ergebnis;
}

bool TVexaCommons::GetVexaUserdata(const std::string& userid, const std::string& password, std::string& name,
                                   std::string& firma, std::string& strasse, std::string& plzOrt, std::string& vexaNr,
                                   std::string& fehler)
{
    name.clear(), firma.clear(), strasse.clear(), plzOrt.clear(), vexaNr.clear();
    fehler.clear();
    std::string antwort, text;
    long status = 0;
    bool gemacht;
    {
        TWaitCursor sanduhr;
        gemacht = HttpPostRequest(Einstellungen().userdata_url, Kontofelder(userid, password), antwort, text, status);
    }
    if (!gemacht && Abgebrochen) {
        fehler = "Die Online-Abfrage der Ausstellerdaten wurde abgebrochen.";
        return false;
    }
    if (!gemacht) {
        fehler = "Die Verbindung zum vexa-Webserver f\xFCr die Online-Abfrage der Ausstellerdaten kann nicht "
                 "aufgebaut werden.\n\nFehlermeldung: " +
                 text;
        return false;
    }
    if (status != 200) {
        fehler =
            "Der Online-Abfrage der Ausstellerdaten konnte nicht erfolgreich durchgef\xFChrt werden.\nHTTP-Status:" +
            std::to_string(status);
        return false;
    }
    std::string felder[5];
    if (!AusstellerAntwortLesen(antwort, felder, fehler)) return false;
    name = felder[0], firma = felder[1], strasse = felder[2], plzOrt = felder[3], vexaNr = felder[4];
    return true;
}

bool TVexaCommons::CheckGuetesiegel(const std::string& archivdatei, const std::string& userid,
                                    const std::string& password, std::vector<std::string>& warnungen,
                                    std::vector<std::string>& fehler)
{
    warnungen.clear();
    fehler.clear();
    // The copy lies in a folder of its own while it is sent, and goes afterwards; a file of the
    // sent-files folder is never replaced by it.
    const std::string ordner = PrivaterTempOrdner();
    std::string kopie;
    if (!CopyAnonymNach(archivdatei, ordner, kopie)) {
        if (!ordner.empty()) ::rmdir(ordner.c_str());
        fehler.push_back("Die anonymisierte Kopie der Archiv-Datei kann nicht angelegt werden.");
        return false;
    }
    struct TAufraeumen
    {
        std::string datei, ordner;
        ~TAufraeumen()
        {
            ::unlink(datei.c_str());
            ::rmdir(ordner.c_str());
        }
    } aufraeumen{kopie, ordner};
    std::vector<exchange::TFormFeld> felder = Kontofelder(userid, password);
    felder.push_back(exchange::TFormFeld::Datei("lumofile", kopie, "application/octet-stream"));
    std::string antwort, text;
    long status = 0;
    bool gemacht;
    {
        TWaitCursor sanduhr;
        gemacht = HttpPostRequest(Einstellungen().guetesiegel_url, felder, antwort, text, status);
    }
    if (!gemacht) {
        fehler.push_back(Abgebrochen ? std::string("Die elektronische Plausibilit\xE4tspr\xFC"
                                                   "fung wurde abgebrochen.")
                                     : "Server-Fehler: " + text);
        return false;
    }
    if (status != 200) {
        fehler.push_back("Die elektronischen Plausibilit\xE4tspr\xFC"
                         "fung konnte nicht erfolgreich durchgef\xFChrt "
                         "werden.\nHTTP-Status:" +
                         std::to_string(status));
        return false;
    }
    return GuetesiegelAntwortLesen(antwort, warnungen, fehler);
}

bool TVexaCommons::GuetesiegelAkzeptiert(const std::string& userid, const std::string& password,
                                         const std::string& guetesiegelId)
{
    std::vector<exchange::TFormFeld> felder = Kontofelder(userid, password);
    felder.push_back(exchange::TFormFeld::Feld("guetesiegelid", guetesiegelId));
    std::string antwort, fehler;
    long status = 0;
    bool gemacht;
    {
        TWaitCursor sanduhr;
        gemacht = HttpPostRequest(Einstellungen().guetesiegel_accepted_url, felder, antwort, fehler, status);
    }
    if (!gemacht && Abgebrochen) {
        MyShowMessage("Die R\xFC"
                      "ckmeldung an den vexa-Webserver wurde abgebrochen.");
        return false;
    }
    if (!gemacht) {
        MyShowMessage("Die Verbindung zum vexa-Webserver f\xFCr die R\xFC"
                      "ckmeldung kann nicht aufgebaut "
                      "werden.\n\nFehlermeldung: " +
                      fehler);
        return false;
    }
    if (status != 200) {
        MyShowMessage("Die R\xFC"
                      "ckmeldung zum vexa-Webserver konnte nicht erfolgreich durchgef\xFChrt "
                      "werden.\nHTTP-Status:" +
                      std::to_string(status));
        return false;
    }
    if (antwort != "OK") {
        MyShowMessage("Server-Fehler bei R\xFC"
                      "ckmeldung: " +
                      antwort);
        return false;
    }
    return true;
}

} // namespace certprint
