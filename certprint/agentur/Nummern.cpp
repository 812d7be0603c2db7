// Certificate numbers from the issuer number and a time stamp, the anonymised copy of an
// archive file with its Hashkey, and two small text services.

#include "agentur/Agentur.h"

#include "dienste/Pfadnamen.h"
#include "dienste/TVexaCommons.h"

#include "exchange/Md5.h"
#include "win/FileHelpers.h"
#include "win/Profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <cctype>
#include <cmath>
#include <filesystem>

namespace certprint {

namespace {

// An empty text is no number, so the callers need no check of their own. The cast matters because
// isdigit is undefined for negative values, which umlauts in a signed char would give.
bool NurZiffern(const std::string& s)
{
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Six characters: digits, or two digits, "-" and three digits.
bool NummerForm(const std::string& s)
{
    // The length is settled first, so that s[2] and the two parts exist. "123456" and "12-345"
    // pass, "1-2345" does not.
    if (s.size() != 6) return false;
    if (s[2] == '-') return NurZiffern(s.substr(0, 2)) && NurZiffern(s.substr(3));
    return NurZiffern(s);
}

// A missing key or section reads as an empty text, and a longer value is cut to fit the buffer of
// 2048 characters with its end mark.
std::string Lesen(const std::string& datei, const char* abschnitt, const char* schluessel)
{
    char puffer[2048];
    GetPrivateProfileString(abschnitt, schluessel, "", puffer, sizeof puffer, TVexaCommons::Dateiname(datei).c_str());
    return puffer;
}

// Device and inode are compared instead of the names, so a link or another spelling of the path is
// recognised too. If either file does not exist, the answer is false.
bool GleicheDatei(const std::string& a, const std::string& b)
{
    struct stat x
    {
    }, y{};
    return ::stat(TVexaCommons::Dateiname(a).c_str(), &x) == 0 && ::stat(TVexaCommons::Dateiname(b).c_str(), &y) == 0 &&
           x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

} // namespace

bool TVexaCommons::AusstellerNrGueltig(const std::string& nummer) { return NummerForm(nummer); }

std::string TVexaCommons::MakeHash(const std::string& text)
{
    return exchange::Md5DigestToHex(exchange::Md5OfString(text));
}

// One digit of base 36: 7 gives "7", 10 gives "A", 35 gives "Z"; a value outside 0 to 35 gives
// "x".
void TVexaCommons::Zeitstempel_Suche(int zahl, std::string& ziffer)
{
    if (zahl >= 0 && zahl <= 9) ziffer = std::string(1, static_cast<char>('0' + zahl));
    else if (zahl >= 10 && zahl <= 35) ziffer = std::string(1, static_cast<char>('A' + zahl - 10));
    else ziffer = "x";
}

// The stamp is the number of minutes since 1 January 2004, local midnight, rounded to the nearest
// minute and written as five base 36 digits after a "-".
void TVexaCommons::EPNrZeitstempel(std::string& zeitstempel)
{
    std::tm bezug{};
    bezug.tm_year = 2004 - 1900;
    bezug.tm_mon = 0;
    bezug.tm_mday = 1;
    bezug.tm_isdst = -1;
    const std::time_t anfang = std::mktime(&bezug);
    const long long m = std::llround(std::difftime(Jetzt(), anfang) / 60.0);
    constexpr long long B4 = 36LL * 36 * 36 * 36, B5 = B4 * 36;
    std::string zeichen;
    // Adding 10 * 36^4 shifts the first digit by ten, so the count starts with a letter: minute 1
    // gives "A0001", minute 60 gives "A001O". The modulo lets the first digit run on from "Z" to
    // "0", so distinct minutes keep distinct stamps up to 36^5 - 1. A clock before the start or
    // beyond that range gives "xxxxx".
    if (m > 0 && m <= B5 - 1) {
        const long long n = m + 10 * B4;
        long long teiler = B4;
        for (int i = 4; i >= 0; --i, teiler /= 36) {
            std::string z;
            Zeitstempel_Suche(static_cast<int>((n / teiler) % 36), z);
            zeichen += z;
        }
    } else {
        zeichen = "xxxxx";
    }
    zeitstempel = "-" + zeichen;
}

// Takes the issuer number bare (6 characters) or as the last six of 11: "ABCDE123456" gives
// "123456-A0001" in minute 1. Any other length empties the number, while the right length in a
// wrong form falls back to "999999".
void TVexaCommons::MakeEPNr(const std::string& ausstellerNr, std::string& nummer)
{
    const std::string t = Getrimmt(ausstellerNr);
    std::string sechs;
    if (t.size() == 6) sechs = t;
    else if (t.size() == 11) sechs = t.substr(5, 6);
    else {
        nummer.clear();
        return;
    }
    if (!NummerForm(sechs)) sechs = "999999";
    std::string stempel;
    EPNrZeitstempel(stempel);
    nummer = sechs + stempel;
}

// Each further hit overwrites the one before, so the last run of five digits wins: "12345 Ort
// 54321 X" gives "54321".
void TVexaCommons::getPLZ(const std::string& text, std::string& plz)
{
    plz.clear();
    if (text.size() <= 5) return;
    // A run may start at most six characters before the end.
    for (size_t i = 0; i + 6 <= text.size(); ++i)
        if (NurZiffern(text.substr(i, 5))) plz = text.substr(i, 5);
}

// The test reads the untouched text and not the result, so every further hyphen of a run is
// replaced: "a---b" becomes "a-  b". The length stays the same.
void TVexaCommons::makeCleanText(const std::string& text, std::string& ergebnis)
{
    ergebnis = text;
    if (text.size() <= 1) return;
    // Positions 2 to length - 1: the last character is not looked at.
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == '-' && text[i - 1] == '-') ergebnis[i] = ' ';
}

std::string PrivaterTempOrdner()
{
    // mkdtemp writes the name it chose over the X characters in this string, so vorlage is the
    // real folder afterwards. Removing the folder is left to the caller.
    std::string vorlage = VexaCommons().TempOrdner() + "certprint_XXXXXX";
    if (!::mkdtemp(vorlage.data())) return {};
    return vorlage + "/";
}

bool TVexaCommons::CopyAnonym(const std::string& archivdatei, std::string& kopie)
{
    std::string ordner = Versand.VersandtOrdner;
    if (ordner.empty()) ordner = PrivaterTempOrdner();
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    ::mkdir(Dateiname(ordner).c_str(), 0700);
    // A file that already lies in the sent-files folder is never anonymised in place.
    if (GleicheDatei(archivdatei, ordner + NurName(archivdatei))) ordner = PrivaterTempOrdner();
    return CopyAnonymNach(archivdatei, ordner, kopie);
}

bool TVexaCommons::CopyAnonymNach(const std::string& archivdatei, const std::string& ordner, std::string& kopie)
{
    kopie.clear();
    if (ordner.empty()) return false;
    const std::string ziel = ordner + NurName(archivdatei);
    // The keys are deleted in the target file itself, so source and target must differ or the
    // archive would lose its data.
    if (GleicheDatei(archivdatei, ziel)) return false;
    const std::string quellname = Dateiname(archivdatei), zielname = Dateiname(ziel);
    if (!FileExists(quellname) || !CopyFile(quellname.c_str(), zielname.c_str(), FALSE)) return false;
    const char* d = zielname.c_str();
    const char* const Allgemein = "Allgemeine_Angaben";
    const int siegel = static_cast<int>(GetPrivateProfileInt("vexa-Guetesiegel", "IstGuetesiegelAusweis", 0, d));
    bool gut = WritePrivateProfileString("Evaluierung", "Dateiname_Archiv", nullptr, d);
    // The address must be read before its keys are deleted below. The three parts are joined
    // without separators, so "Weg 1", "12345" and "Ort" are hashed as "Weg 112345Ort"; changing
    // that would change the Hashkey of the same building.
    const std::string adresse = Getrimmt(Lesen(ziel, Allgemein, "Objekt_Strasse") +
                                         Lesen(ziel, Allgemein, "Objekt_PLZ") + Lesen(ziel, Allgemein, "Objekt_Ort"));
    if (!adresse.empty()) gut = gut && WritePrivateProfileString(Allgemein, "Hashkey", MakeHash(adresse).c_str(), d);
    // A seal certificate keeps its place and issuer; from any other copy these keys go. A null
    // value deletes a key, and after the first failure nothing more is written.
    if (siegel != 1)
        for (const char* k : {"Objekt_Ort", "Aussteller_Firma", "Aussteller_Vorname_Name", "Aussteller_Strasse_Nr",
                              "Aussteller_PLZ_Ort", "VexaAusstellerNr"})
            gut = gut && WritePrivateProfileString(Allgemein, k, nullptr, d);
    for (const char* k : {"Objekt_Strasse", "GebaeudeFoto_Pfad", "AusstellerLogo_Pfad", "AusstellerUnterschrift_Pfad"})
        gut = gut && WritePrivateProfileString(Allgemein, k, nullptr, d);
    // A copy that kept personal keys never leaves this machine.
    if (!gut) {
        DeleteFile(d);
        return false;
    }
    kopie = ziel;
    return true;
}

} // namespace certprint
