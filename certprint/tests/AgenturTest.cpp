// The agency's exchanges against the loopback servers: the version check, the issuer data,
// the seal's online check and its acceptance, certificate numbers, anonymised copies and the
// mailing with its filing of the archives.

#include "AgenturKonto.h"
#include "CertprintTestHilfen.h"

#include "agentur/Agentur.h"
#include "agentur/TVersandDialog.h"
#include "agentur/TWarten.h"
#include "dienste/TVexaCommons.h"
#include "einstellungen/Einstellungen.h"
#include "einstellungen/Kennwortablage.h"
#include "einstellungen/TOptions1.h"
#include "wohnen/TForm1WG.h"
#include "wohnen/WohnenIds.h"

#include "exchange/Md5.h"
#include "owl/Controls.h"
#include "owl/TModalHandler.h"
#include "support/TLoopbackHttpServer.h"
#include "support/TLoopbackSmtpServer.h"
#include "support/TestDateien.h"
#include "win/Codepage1252.h"
#include "win/Profile.h"
#include "win/ScriptedMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTableWidget>
#include <QTest>

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

using namespace certprint;
using namespace std::chrono_literals;
using support::THttpSkriptAntwort;
using support::TLoopbackHttpServer;
using support::TLoopbackSmtpServer;
using support::TSmtpSkript;

namespace {

using certprint_test::Utf8;
// Follows links and counts a folder as well as a file, so a true result says something of that
// name is there, not that it is an archive. A missing path gives false; other file system errors
// throw and end the test.
bool Da(const std::string& pfad) { return std::filesystem::exists(pfad); }

// Month and day are passed as a calendar shows them, counted from 1. The result is a moment in the
// local time of the machine, so expected values are built with this function too and hold in any
// time zone.
std::time_t Lokal(int jahr, int monat, int tag, int stunde, int minute)
{
    std::tm t{};
    // std::tm counts years from 1900 and months from 0: 16 December 2026 becomes tm_year 126,
    // tm_mon 11, tm_mday 16.
    t.tm_year = jahr - 1900, t.tm_mon = monat - 1, t.tm_mday = tag, t.tm_hour = stunde, t.tm_min = minute;
    // A negative value lets mktime find out whether summer time applies on that date; a fixed 0
    // would shift summer dates by an hour.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Reads one key back from a settings or archive file. A missing key or section gives "\x01", which
// no test file contains, so a test can tell a key that was removed from one that is there but
// empty.
std::string Ini(const std::string& datei, const char* abschnitt, const char* schluessel)
{
    // Values longer than 2047 characters would come back cut; the keys the tests read are far
    // shorter.
    char b[2048];
    GetPrivateProfileString(abschnitt, schluessel, "\x01", b, sizeof b, datei.c_str());
    return b;
}

// An archive file as the form writes it (only the keys the anonymisation looks at).
void Archiv(const std::string& pfad, bool siegel, bool adresse = true)
{
    // The blanks in "= Weg 1" and "Ort " belong to the test data: the hash is expected over the
    // trimmed parts, "Weg 1", "12345" and "Ort". With adresse false the three address keys are
    // missing altogether, which is the case of a copy without a Hashkey.
    std::string s = "[Allgemeine_Angaben]\r\n";
    if (adresse) s += "Objekt_Strasse= Weg 1\r\nObjekt_PLZ=12345\r\nObjekt_Ort=Ort \r\n";
    s += "Objekt_Typ=Einfamilienhaus\r\nAussteller_Firma=Firma\r\nAussteller_Vorname_Name=Max Muster\r\n"
         "Aussteller_Strasse_Nr=Gasse 2\r\nAussteller_PLZ_Ort=54321 Stadt\r\nVexaAusstellerNr=123456\r\n"
         "GebaeudeFoto_Pfad=/home/max/haus.jpg\r\nAusstellerLogo_Pfad=/l.png\r\nAusstellerUnterschrift_Pfad=/u.png\r\n"
         "[Evaluierung]\r\nDateiname_Archiv=/home/max/archiv.lumo\r\nqP=123\r\n";
    // This section makes the archive one with a seal; CopyAnonym then keeps the town and the
    // issuer's data, as the test of the copies checks key by key.
    if (siegel) s += "[vexa-Guetesiegel]\r\nIstGuetesiegelAusweis=1\r\n";
    Schreiben(pfad, s);
}

// Base of all tests here. The code under test works on state shared by the whole process:
// AgenturUmgebung, Einstellungen, VexaCommons, the password store of TForm1WG and two environment
// variables. SetUp points all of it at a temporary folder, a settable clock and loopback servers;
// TearDown takes back what would reach into a destroyed fixture. A test adds its servers through
// Adressen and Mail, since their ports are known only once a server runs.
class Agentur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        certprint_test::App();
        certprint_test::StartZuruecksetzen({});
        ::setenv("XDG_CONFIG_HOME", Basis.pfad.c_str(), 1);
        ::setenv("XDG_DATA_HOME", Basis.pfad.c_str(), 1);
        // Each call hands out a session store over a fresh, empty set of values, so passwords stay
        // in memory and none is carried from one form to the next.
        TForm1WG::Kennwortablage = [] { return SitzungsablageOeffnen(std::make_shared<TKennwortwerte>()); };
        TAgenturUmgebung& u = AgenturUmgebung();
        // The loopback servers are reached by https, and their certificates are accepted through
        // this CA file. A server with another certificate is refused, which the proxy test relies
        // on.
        u.CaDatei = support::TestCaDatei();
        // Short limits, so a server that fails to answer costs a test seconds. Tests of the
        // waiting window raise both to 20 seconds.
        u.Zeitgrenzen = {3000ms, 5000ms};
        // The clock is read anew at each call, so a test moves time by assigning Uhrzeit, even
        // between two calls on the same object.
        u.Uhr = [this] { return Uhrzeit; };
        // Takes the place of a browser: the address is noted in Geoeffnet and reported as opened.
        u.Oeffnen = [this](const std::string& url) {
            Geoeffnet.push_back(url);
            return true;
        };
        // Start from default settings, then add the account. Server addresses and mail settings
        // stay at their defaults until a test sets them.
        Einstellungen() = TEinstellungen();
        Einstellungen().userid = agenturkonto::Benutzer;
        Einstellungen().password = agenturkonto::Passwort;
        TVexaCommons& v = VexaCommons();
        // The closing slash is needed: Archivdatei, Versandt and NichtVersandt append the file
        // name directly. Of the three folders just the archive folder is created here; the other
        // two come into being through the code under test or the test itself.
        v.Versand.Archivordner = Basis.Datei("Archiv_WG/");
        v.Versand.VersandtOrdner = Basis.Datei("Versandte Dateien/");
        v.Versand.NichtVersandtOrdner = Basis.Datei("Nicht versandte Dateien/");
        v.Versand.Listendatei = Basis.Datei("lumolist_WG.ini");
        v.Versand.Betreff = "certprint: lumo-Dateien";
        ::mkdir(v.Versand.Archivordner.c_str(), 0700);
    }
    void TearDown() override
    {
        // The clock and the opener captured this fixture's address, so they must be gone before
        // the fixture is destroyed.
        AgenturUmgebung() = TAgenturUmgebung();
        Einstellungen() = TEinstellungen();
        TForm1WG::Kennwortablage = nullptr;
        certprint_test::StartZuruecksetzen({});
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
    }
    // Every address of the settings on the one server.
    void Adressen(const TLoopbackHttpServer& s)
    {
        // Every address has a path of its own, so a test can see from Pfad which exchange reached
        // the server. Call this again for each new server, because the port changes with it.
        TEinstellungen& e = Einstellungen();
        e.versioncheck_url = s.Url("/version");
        e.download_url = s.Url("/druckapplikation");
        e.userdata_url = s.Url("/ausstellerdaten");
        e.guetesiegel_url = s.Url("/guetesiegel");
        e.guetesiegel_accepted_url = s.Url("/akzeptiert");
    }
    // Sets all four values a mailing needs. Sender and recipient are both required: with either
    // one empty the dialog refuses before it connects.
    void Mail(const TLoopbackSmtpServer& s)
    {
        TEinstellungen& e = Einstellungen();
        e.smtp_server = "127.0.0.1";
        e.smtp_port = s.Port();
        e.fromaddress = "anwender@example.org";
        e.toaddress = "daten@example.org";
    }
    std::string Archivdatei(const std::string& name) { return VexaCommons().Versand.Archivordner + name; }
    std::string Versandt(const std::string& name) { return VexaCommons().Versand.VersandtOrdner + name; }
    std::string NichtVersandt(const std::string& name) { return VexaCommons().Versand.NichtVersandtOrdner + name; }
    // A port nobody listens on.
    static int TotesPort()
    {
        // The port number is read before the server is destroyed on return. It was a real port a
        // moment ago, and a connection tried afterwards is refused at once instead of running into
        // a time limit.
        TLoopbackHttpServer s({});
        return s.Port();
    }
    // The texts in the order in which the boxes appeared. Comparing the whole list checks number,
    // order and wording together, so an unexpected extra box fails a test as well.
    std::vector<std::string> Texte(const TScriptedMessageBoxes& b) const
    {
        std::vector<std::string> t;
        for (const auto& x : b.Boxen()) t.push_back(x.text);
        return t;
    }

    // GoogleTest builds a new fixture for each test, so the folder, the clock and the list of
    // opened addresses start afresh every time.
    TTempOrdner Basis{"certprint_agentur"};
    std::time_t Uhrzeit = Lokal(2026, 12, 16, 9, 0);
    std::vector<std::string> Geoeffnet;
};

// --- version check

TEST_F(Agentur, VersionsCompareAsDottedNumbers)
{
    // The step from 3.9 to 3.10 is the telling case: as text "3.10" sorts before "3.9", as numbers
    // 10 is greater than 9. The first line of the reply counts, and a page of HTML or a status of
    // 500 gives no version at all. In these cases the result is false just when the user turns an
    // offer down; a check that failed still gives true, so it does not stop the caller.
    struct
    {
        const char* aktuell;
        THttpSkriptAntwort antwort;
        int frage; // the answer to the offer; 0: no offer expected
        const char* angebot;
        bool ergebnis;
        const char* meldung; // the one message expected, "" for none
    } const faelle[] = {
        {"3.1.1", {200, "3.1.10\r\nweitere Zeile\r\n"}, IDYES, "3.1.10", true, ""},
        {"3.1.1", {200, "3.1.10\n"}, IDNO, "3.1.10", false, ""},
        {"3.1.1",
         {200, "3.1.1\n"},
         0,
         "",
         true,
         "Keine neuere Programmversion verf\xFCgbar. Ihre aktuelle Version: 3.1.1"},
        {"3.9", {200, "3.10"}, IDNO, "3.10", false, ""},
        {"3.10", {200, "3.9"}, 0, "", true, "Keine neuere Programmversion verf\xFCgbar. Ihre aktuelle Version: 3.10"},
        {"3.1.1",
         {200, "<html><body>Anmeldung</body></html>"},
         0,
         "",
         true,
         "Der Versioncheck konnte nicht erfolgreich durchgef\xFChrt werden."},
        {"3.1.1", {500, "4.0"}, 0, "", true, "Der Versioncheck konnte nicht erfolgreich durchgef\xFChrt werden."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antwort.Text);
        // A server with one reply for each case, so the count of requests below starts at zero and
        // a second request would show.
        TLoopbackHttpServer server({f.antwort});
        Adressen(server);
        Geoeffnet.clear();
        TScriptedMessageBoxes boxen;
        // An answer is scripted just where an offer is expected.
        if (f.frage) boxen.Antworten({f.frage});
        // The last argument asks for word even when nothing is newer, as the menu command does.
        // The middle one, true in the connection test further down, limits the call to finding out
        // whether the server can be reached.
        EXPECT_EQ(VexaCommons().VersionCheck(f.aktuell, false, true), f.ergebnis);
        ASSERT_EQ(server.Anfragen().size(), 1u);
        EXPECT_EQ(server.Anfragen()[0].Methode, "GET");
        EXPECT_EQ(server.Anfragen()[0].Pfad, "/version");
        if (f.frage) {
            ASSERT_EQ(boxen.Anzahl(), 1u);
            EXPECT_EQ(boxen.Boxen()[0].text, std::string("Die aktuelle Version ") + f.angebot +
                                                 " der vexa-Druckapplikation liegt zum Download bereit.\n\n"
                                                 "Wollen Sie jetzt mit der Download-Seite verbunden werden ?");
            EXPECT_EQ(boxen.Boxen()[0].type & MB_TYPEMASK, UINT(MB_YESNO));
            // Yes opens the download page exactly once; No must not open anything.
            EXPECT_EQ(Geoeffnet, f.frage == IDYES ? std::vector<std::string>{server.Url("/druckapplikation")}
                                                  : std::vector<std::string>{});
        } else if (*f.meldung) {
            // The table holds its texts in codepage 1252, where \xFC is the u umlaut, while the
            // recorded boxes hold UTF-8. Without Utf8 every text with an umlaut would differ.
            EXPECT_EQ(Texte(boxen), std::vector<std::string>{Utf8(f.meldung)});
        }
    }
    // Up to date and not asked for: no word.
    TLoopbackHttpServer server({{200, "3.1.1"}});
    // The same reply as in the third case, but with the last argument false: the result stays true
    // and no box appears.
    Adressen(server);
    TScriptedMessageBoxes boxen;
    EXPECT_TRUE(VexaCommons().VersionCheck("3.1.1", false, false));
    EXPECT_EQ(boxen.Anzahl(), 0u);
}

// While a server keeps silent, the waiting window's "Abbrechen" clicked by the user.
void AbbrechenKlicken(bool& geklickt)
{
    // The exchange under test does not return until the waiting window closes, so the click has to
    // come from a timer that runs inside that wait. Start this before the blocking call. The flag
    // is held by reference and must live until the click has happened.
    auto* uhr = new QTimer(QCoreApplication::instance());
    QObject::connect(uhr, &QTimer::timeout, uhr, [uhr, &geklickt] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(TWarten::Fenstername))
                for (auto* k : w->findChildren<QPushButton*>())
                    if (k->text() == QStringLiteral("Abbrechen")) {
                        // The click may close the window whose buttons are being walked through,
                        // so the function returns right after it and touches neither list again.
                        QTest::mouseClick(k, Qt::LeftButton);
                        geklickt = true;
                        // The timer is in its own timeout here, so it is deleted later by the
                        // event loop and stopped at once, which keeps it from clicking a second
                        // window.
                        uhr->deleteLater();
                        uhr->stop();
                        return;
                    }
    });
    uhr->start(50);
}

// A web or mail server that takes the connection and never answers is left through the
// waiting window, long before the time limit, with a German message; nothing is moved.
TEST_F(Agentur, ASilentServerIsLeftThroughTheWaitingWindow)
{
    // With limits of 20 seconds, an exchange that ends in under 10 can have been ended by the
    // button alone, not by a time limit.
    AgenturUmgebung().Zeitgrenzen = {20000ms, 20000ms};
    support::TSchweigenderServer still;
    Einstellungen().versioncheck_url = still.Url("/version");
    bool geklickt = false;
    AbbrechenKlicken(geklickt);
    TScriptedMessageBoxes boxen;
    auto beginn = std::chrono::steady_clock::now();
    VexaCommons().VersionCheck("3.1.1", false, false);
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, 10s);
    EXPECT_TRUE(geklickt);
    ASSERT_GE(boxen.Anzahl(), 1u);
    // Exactly one message, although the check was not asked to speak up: a cancelled query is
    // told, unlike an up-to-date version.
    EXPECT_EQ(Texte(boxen), std::vector<std::string>{"Die Abfrage des vexa-Webservers wurde abgebrochen."});

    Archiv(Archivdatei("a.lumo"), false);
    Einstellungen().smtp_server = "127.0.0.1";
    Einstellungen().smtp_port = still.Port();
    Einstellungen().fromaddress = "anwender@example.org";
    Einstellungen().toaddress = "daten@example.org";
    TVersandDialog d(nullptr, VexaCommons(), false, false, false);
    // The rows come from reading the folder, so this goes before Markieren. Row 0 of the grid is
    // its header, which makes the one file here row 1.
    d.ReadLumoFileList();
    d.Markieren(1, true);
    // The flag is used a second time and must be false again, or the later check would pass on the
    // first click.
    geklickt = false;
    AbbrechenKlicken(geklickt);
    // This second recorder takes the boxes from here on, so the message of the version check does
    // not mix with that of the mailing.
    TScriptedMessageBoxes post;
    beginn = std::chrono::steady_clock::now();
    d.ProcessEMail();
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, 10s);
    EXPECT_TRUE(geklickt);
    EXPECT_EQ(Texte(post), std::vector<std::string>{Utf8(
                               "Der Versand wurde abgebrochen. Die Dateien bleiben im Archiv-Verzeichnis.")});
    EXPECT_TRUE(Da(Archivdatei("a.lumo")));
}

TEST_F(Agentur, TheConnectionTestAsksNothingAndTellsADeadServer)
{
    {
        // A status of 404 is enough here: the server answered, so the connection stands, and the
        // missing page is not reported.
        TLoopbackHttpServer server({{404, "weg"}});
        Adressen(server);
        TScriptedMessageBoxes boxen;
        EXPECT_TRUE(VexaCommons().VersionCheck("-", true, false));
        EXPECT_EQ(boxen.Anzahl(), 0u);
    }
    // The same call against a closed port gives false, still without a box; telling the user is
    // left to the caller, as the mailing does with its own texts.
    Einstellungen().versioncheck_url = "https://127.0.0.1:" + std::to_string(TotesPort()) + "/version";
    TScriptedMessageBoxes boxen;
    EXPECT_FALSE(VexaCommons().VersionCheck("-", true, false));
    EXPECT_EQ(boxen.Anzahl(), 0u);
    // From the menu: the failed connection, in one box.
    EXPECT_TRUE(VexaCommons().VersionCheck("3.1.1", false, true));
    ASSERT_EQ(boxen.Anzahl(), 1u);
    // rfind with start 0 finds the text at the very beginning or not at all, so this is a
    // comparison of the start. The rest of the message is the system's own error text and is left
    // open.
    EXPECT_EQ(boxen.Boxen()[0].text.rfind(Utf8("Die Verbindung zum vexa-Webserver kann nicht aufgebaut werden.\n\n"
                                               "Fehlermeldung: 127.0.0.1"),
                                          0),
              0u);
}

TEST_F(Agentur, AProxyChangesTheRouteNotTheTrust)
{
    support::TLoopbackProxy proxy;
    Einstellungen().proxy = "127.0.0.1";
    // From here the requests go through the proxy, though the addresses in the settings still name
    // the server itself.
    Einstellungen().proxyport = proxy.Port();
    {
        TLoopbackHttpServer server({{200, "3.1.1"}});
        Adressen(server);
        TScriptedMessageBoxes boxen;
        EXPECT_TRUE(VexaCommons().VersionCheck("-", true, false));
        // One CONNECT with the server's host and port is all the proxy gets to read; the request
        // itself runs encrypted through that tunnel.
        ASSERT_EQ(proxy.Anfragen().size(), 1u);
        EXPECT_EQ(proxy.Anfragen()[0], "CONNECT 127.0.0.1:" + std::to_string(server.Port()) + " HTTP/1.1");
    }
    // A server whose certificate nobody vouches for stays unreachable through the proxy too.
    TLoopbackHttpServer fremd({{200, "OK\nA\nB\nC\nD\n123456\n"}}, support::FremdesZertifikat());
    Adressen(fremd);
    std::string felder[5], fehler;
    // The reply would be a complete and valid one, so nothing but the certificate can make this
    // fail.
    EXPECT_FALSE(
        VexaCommons().GetVexaUserdata("u", "p", felder[0], felder[1], felder[2], felder[3], felder[4], fehler));
    // Unlike the text of a recorded box, fehler is still in codepage 1252 and is compared without
    // Utf8.
    EXPECT_EQ(fehler.rfind("Die Verbindung zum vexa-Webserver f\xFCr die Online-Abfrage", 0), 0u);
    // The exchange broke off before a request was sent, so user id and password did not reach the
    // unknown server.
    EXPECT_EQ(fremd.Anfragen().size(), 0u);
}

// --- issuer data

class AgenturFormular : public Agentur
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, so that the form is built with the test's folders, settings
        // and password store.
        Agentur::SetUp();
        Form = std::make_unique<TForm1WG>();
        // The seal mode must be on: without it the form asks the agency for nothing and reports
        // success.
        Form->QSPassCheckBox->Check();
        // The form takes the account from the fields of its options; clearing the password there
        // is enough to make it ask nothing.
        Form->Options1->Felder.tbVexaUserId = agenturkonto::Benutzer;
        Form->Options1->Felder.tbVexaPassword = agenturkonto::Passwort;
        ::mkdir(Form->Archivordner.c_str(), 0700);
    }
    void TearDown() override
    {
        // The form goes while the environment it was built in still stands.
        Form.reset();
        Agentur::TearDown();
    }
    // The fields in the order of the reply's lines after "OK", so a mix-up of two lines shows as
    // two differing entries.
    std::vector<std::string> Ausstellerfelder() const
    {
        return {Form->Aussteller_Vorname_Name->GetCaption(), Form->Aussteller_Firma->GetCaption(),
                Form->Aussteller_Strasse_Nr->GetCaption(), Form->Aussteller_PLZ_Ort->GetCaption(),
                Form->VexaAusstellerNr->GetCaption()};
    }
    std::unique_ptr<TForm1WG> Form;
};

TEST_F(AgenturFormular, SixLinesFillTheIssuerAndTheArchiveFollowsTheNumberKeepingItsTimeStamp)
{
    // The lines end in CRLF and the name has blanks around it; both must be gone from the fields.
    // The second reply below uses plain LF.
    TLoopbackHttpServer server({{200, "OK\r\n Max Muster \r\nMuster GmbH\r\nWeg 1\r\n12345 Ort\r\n654321\r\n"}});
    Adressen(server);
    // The name is an issuer number of six characters, a hyphen and a stamp of five. When the reply
    // brings 654321, just the front part is exchanged: 123456-A0B12 becomes 654321-A0B12, and the
    // file is renamed to match.
    const std::string alt = Form->Archivordner + "123456-A0B12.lumo";
    Schreiben(alt, "[Allgemeine_Angaben]\r\nObjekt_PLZ=12345\r\n");
    Form->AktuelleArchivdatei = alt;
    TScriptedMessageBoxes boxen;
    EXPECT_TRUE(Form->AusstellerdatenHolen(true));
    EXPECT_EQ(boxen.Anzahl(), 0u);
    EXPECT_EQ(Ausstellerfelder(),
              (std::vector<std::string>{"Max Muster", "Muster GmbH", "Weg 1", "12345 Ort", "654321"}));
    EXPECT_EQ(Form->Zertifikatsnummer, "654321-A0B12");
    EXPECT_EQ(Form->AktuelleArchivdatei, Form->Archivordner + "654321-A0B12.lumo");
    EXPECT_FALSE(Da(alt));
    EXPECT_TRUE(Da(Form->AktuelleArchivdatei));
    // Stored at once in the settings file, in the issuer defaults.
    EXPECT_EQ(Ini(Form->Options1->Datei(), "user", "vexaNr"), "654321");
    EXPECT_EQ(Ini(Form->Options1->Datei(), "user", "name"), "Max Muster");
    // The request: the account's fields in their order.
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1u);
    const auto& teile = anfragen[0].Teile;
    ASSERT_EQ(teile.size(), 3u);
    EXPECT_EQ(teile[0].Name, "userid");
    EXPECT_EQ(teile[0].Daten, agenturkonto::Benutzer);
    EXPECT_EQ(teile[1].Name, "password");
    EXPECT_EQ(teile[2].Name, "et");
    EXPECT_EQ(teile[2].Daten, "0");

    // Another name length: a new number from the issuer number and the clock.
    TLoopbackHttpServer zweiter({{200, "OK\nA\nB\nC\nD\n12-345\n"}});
    Adressen(zweiter);
    Form->AktuelleArchivdatei = Form->Archivordner + "anders.lumo";
    // One minute after the start of the stamp's count, which gives A0001. The issuer number
    // contains a hyphen itself, so the full number reads 12-345-A0001.
    Uhrzeit = Lokal(2004, 1, 1, 0, 1);
    EXPECT_TRUE(Form->AusstellerdatenHolen(true));
    EXPECT_EQ(Form->Zertifikatsnummer, "12-345-A0001");
    EXPECT_EQ(Form->AktuelleArchivdatei, Form->Archivordner + "12-345-A0001.lumo");
}

TEST_F(AgenturFormular, ARefusedReplyChangesNothing)
{
    const std::string alt = Form->Archivordner + "123456-A0001.lumo";
    // Five ways to be refused: a reply one line short, a number that is not valid, a refusal in
    // the server's own words, an empty reply, and a status of 403 that outweighs the "OK" in its
    // body. The number becomes part of a file name, so "../x" must not pass; it would lead out of
    // the archive folder.
    struct
    {
        THttpSkriptAntwort antwort;
        const char* meldung;
    } const faelle[] = {
        {{200, "OK\nA\nB\nC\nD\n"}, "Die Antwort des vexa-Webservers ist unvollst\xE4ndig."},
        {{200, "OK\nA\nB\nC\nD\n../x\n"}, "Der vexa-Webserver hat keine g\xFCltige vexa-Ausstellernummer gesendet."},
        {{200, "Benutzerkennung oder Kennwort falsch\n"}, "Benutzerkennung oder Kennwort falsch"},
        {{200, ""}, "Leere Antwort des vexa-Webservers"},
        {{403, "OK"},
         "Der Online-Abfrage der Ausstellerdaten konnte nicht erfolgreich durchgef\xFChrt werden.\n"
         "HTTP-Status:403"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        // File, path, number and field are set anew for each case, so a change made by one case
        // cannot hide in the next.
        Schreiben(alt, "[Allgemeine_Angaben]\r\n");
        Form->AktuelleArchivdatei = alt;
        Form->Zertifikatsnummer = "123456-A0001";
        Form->VexaAusstellerNr->SetCaption("123456");
        TLoopbackHttpServer server({f.antwort});
        Adressen(server);
        TScriptedMessageBoxes boxen;
        EXPECT_FALSE(Form->AusstellerdatenHolen(true));
        EXPECT_EQ(Texte(boxen), std::vector<std::string>{Utf8(
                                    std::string("Fehler bei der Online-Abfrage der Ausstellerdaten:\n") + f.meldung)});
        EXPECT_EQ(Form->VexaAusstellerNr->GetCaption(), "123456");
        EXPECT_EQ(Form->AktuelleArchivdatei, alt);
        EXPECT_EQ(Form->Zertifikatsnummer, "123456-A0001");
        EXPECT_TRUE(Da(alt));
        // The stored issuer number is still empty: a refused reply reaches neither the form nor
        // the settings.
        EXPECT_EQ(Einstellungen().vexaNr, "");
        // A directory iterator equal to the default one stands at the end, so equality would mean
        // an empty folder. The archive must still be in it.
        EXPECT_EQ(std::filesystem::directory_iterator(Form->Archivordner) == std::filesystem::directory_iterator(),
                  false);
    }
    {
        // Within the seal output the same failure ends it, and the message says no PDF was written.
        Form->AktuelleArchivdatei = alt;
        TLoopbackHttpServer server({{403, "OK"}});
        Adressen(server);
        TScriptedMessageBoxes boxen;
        // The seal check fetches the issuer data first and goes no further when that fails, so one
        // scripted reply is enough.
        EXPECT_FALSE(Form->GuetesiegelPruefen());
        EXPECT_EQ(Texte(boxen), std::vector<std::string>{Utf8(
                                    "Fehler bei der Online-Abfrage der Ausstellerdaten:\nDer Online-Abfrage der "
                                    "Ausstellerdaten konnte nicht erfolgreich durchgef\xFChrt werden.\nHTTP-Status:403"
                                    "\n\nEs wurde keine pdf-Datei erzeugt.")});
    }
    // Without an account nothing is asked.
    Form->Options1->Felder.tbVexaPassword.clear();
    TScriptedMessageBoxes boxen;
    // True here means that nothing was refused, not that data was fetched. The missing account is
    // told in one box.
    EXPECT_TRUE(Form->AusstellerdatenHolen(true));
    EXPECT_EQ(boxen.Anzahl(), 1u);
    // The check before the seal output is stricter: the same missing account gives false, with a
    // second box.
    EXPECT_FALSE(Form->GuetesiegelCredentialsPruefen());
    // Outside the seal mode neither does anything.
    Form->QSPassCheckBox->Uncheck();
    EXPECT_TRUE(Form->AusstellerdatenHolen(true));
    EXPECT_TRUE(Form->GuetesiegelCredentialsPruefen());
    // Still the two boxes from before. With the seal mode off both calls give true in silence,
    // though the password is still missing.
    EXPECT_EQ(boxen.Anzahl(), 2u);
}

TEST_F(AgenturFormular, TheFormsCommandsReachTheAgency)
{
    TLoopbackHttpServer server({{200, "3.1.1"}});
    Adressen(server);
    TScriptedMessageBoxes boxen;
    // Both commands run to their end before the call returns, so the two texts appear in the order
    // of the commands.
    Form->MenueSymbolleiste(CM_VERSIONPRUEFEN);
    Form->MenueSymbolleiste(CM_MENUSENDLUMOFILES);
    EXPECT_EQ(Texte(boxen), (std::vector<std::string>{Utf8("Keine neuere Programmversion verf\xFCgbar. Ihre aktuelle "
                                                           "Version: 3.1.1"),
                                                      "Es befinden sich keine Dateien im Archiv."}));
    // The mailing takes this form's folders and follows its current archive.
    EXPECT_EQ(VexaCommons().Versand.Archivordner, Form->Archivordner);
    // The pointer leads to the form's own member, not to a copy: when the mailing moves the
    // current archive, it writes the new path straight into the form.
    EXPECT_EQ(VexaCommons().Versand.AktuelleArchivdatei, &Form->AktuelleArchivdatei);
}

// The waiting window over a silent server, left each way a window is left: it shows while
// the server keeps silent, the main window takes no input meanwhile (a second "Version prüfen" tried through
// the menu reaches no server), and leaving it ends the exchange within a second with one
// message that says it was cancelled.
TEST_F(AgenturFormular, TheWaitingWindowIsLeftByEveryWayAndHoldsTheMainWindow)
{
    AgenturUmgebung().Zeitgrenzen = {20000ms, 20000ms};
    Einstellungen().smtp_server = "127.0.0.1";
    Einstellungen().fromaddress = "anwender@example.org";
    Einstellungen().toaddress = "daten@example.org";
    // The form must be on the screen, as the clicks below go to its real menu bar.
    Form->Zeigen();
    QMenuBar* leiste = Form->GetMenuBar();
    QAction* version = Form->FindMenuItem(CM_VERSIONPRUEFEN);
    ASSERT_TRUE(leiste && version);
    QMenu* menue = nullptr;
    // Finds the menu that holds the command, so the test does not depend on its title or its place
    // in the bar.
    for (QAction* a : leiste->actions())
        if (a->menu() && a->menu()->actions().contains(version)) menue = a->menu();
    ASSERT_NE(menue, nullptr);

    enum TWeg { Escape, Schliessen, Knopf, Programmende }; // Programmende: SIGTERM's end of every loop
    struct
    {
        TWeg weg;
        bool versand; // the mailing's wait, else the version check's
        const char* meldung;
    } const faelle[] = {
        {Escape, false, "Die Abfrage des vexa-Webservers wurde abgebrochen."},
        {Schliessen, false, "Die Abfrage des vexa-Webservers wurde abgebrochen."},
        {Knopf, false, "Die Abfrage des vexa-Webservers wurde abgebrochen."},
        {Escape, true, "Der Versand wurde abgebrochen. Die Dateien bleiben im Archiv-Verzeichnis."},
        {Schliessen, true, "Der Versand wurde abgebrochen. Die Dateien bleiben im Archiv-Verzeichnis."},
        {Programmende, true, "Der Versand wurde abgebrochen. Die Dateien bleiben im Archiv-Verzeichnis."},
    };
    // The private folders of anonymised copies in a temporary folder of this test's own.
    const std::string temp = Basis.Datei("temp");
    ::mkdir(temp.c_str(), 0700);
    const char* tmpVorher = std::getenv("TMPDIR");
    // A copy of the text, because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string tmpAlt = tmpVorher ? tmpVorher : "";
    ::setenv("TMPDIR", temp.c_str(), 1);
    // Counts what lies in the temporary folder. A folder that cannot be read ends the count
    // instead of throwing.
    const auto kopienordner = [&temp] {
        int n = 0;
        std::error_code f;
        for (auto e = std::filesystem::directory_iterator(temp, f); !f && e != std::filesystem::directory_iterator(); ++e)
            ++n;
        return n;
    };
    const int ordnerVorher = kopienordner();
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.weg) + (f.versand ? " Versand" : " Version"));
        // A new silent server for each case, so its count of connections belongs to this case
        // alone.
        support::TSchweigenderServer still;
        Einstellungen().versioncheck_url = still.Url("/version");
        Einstellungen().smtp_port = still.Port();
        QElapsedTimer uhr;
        uhr.start();
        // -1 stands for "not yet". Both times come from the same clock, so their difference to the
        // end of the exchange can be measured.
        qint64 erschienen = -1, verlassen = -1;
        auto* pruefer = new QTimer;
        // Runs every 20 ms inside the wait, in three steps: on first sight of the window it notes
        // the time and tries the main window's menu; for the next 300 ms it does nothing; then it
        // leaves the window in the way of this case, once.
        QObject::connect(pruefer, &QTimer::timeout, pruefer, [&] {
            QDialog* fenster = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String(TWarten::Fenstername))
                    fenster = qobject_cast<QDialog*>(w);
            if (!fenster || verlassen >= 0) return;
            if (erschienen < 0) {
                erschienen = uhr.elapsed();
                // The user tries the menu of the main window while it waits.
                QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(menue->menuAction()).center());
                // While the waiting window holds the main window, the menu should not open and
                // this click is not made. If it did open, the click would start a second version
                // check, which the count of connections and the list of messages below would show.
                if (QApplication::activePopupWidget() == menue)
                    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(version).center());
                return;
            }
            // The pause gives a second exchange, had one been started, time to connect before the
            // window is left.
            if (uhr.elapsed() < erschienen + 300) return;
            // Noted before the window is left, because the step that leaves it may run events and
            // let this timer fire again.
            verlassen = uhr.elapsed();
            if (f.weg == Escape) QTest::keyClick(fenster, Qt::Key_Escape);
            else if (f.weg == Schliessen) fenster->close();
            else if (f.weg == Programmende) QCoreApplication::exit(143);
            else
                for (auto* k : fenster->findChildren<QPushButton*>())
                    if (k->text() == QStringLiteral("Abbrechen")) QTest::mouseClick(k, Qt::LeftButton);
        });
        pruefer->start(20);
        TScriptedMessageBoxes boxen;
        if (f.versand) {
            Archiv(Form->Archivordner + "a.lumo", false);
            // The dialog reads the folder from VexaCommons. The menu command would set it to the
            // form's folder; here the dialog is built directly, so the test does it.
            VexaCommons().Versand.Archivordner = Form->Archivordner;
            TVersandDialog d(nullptr, VexaCommons(), false, false, false);
            d.ReadLumoFileList();
            d.Markieren(1, true);
            d.ProcessEMail();
        } else {
            Form->MenueSymbolleiste(CM_VERSIONPRUEFEN);
        }
        const qint64 ende = uhr.elapsed();
        // The timer has no parent and its function refers to locals of this round. It is deleted
        // before the first ASSERT, which could leave the function.
        delete pruefer;
        // Without this, a wait that showed no window would leave verlassen at -1 and the time
        // check after it would mean nothing.
        ASSERT_GE(verlassen, 0) << "no waiting window";
        EXPECT_LT(ende - verlassen, 1000) << "the exchange ran on after the window was left";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(still.Verbindungen(), 1);
        // A second exchange inside the first would have told its own end.
        EXPECT_EQ(Texte(boxen), std::vector<std::string>{Utf8(f.meldung)});
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && w->objectName() == QLatin1String(TWarten::Fenstername));
        if (f.versand) EXPECT_TRUE(Da(Form->Archivordner + "a.lumo"));
        // The anonymised copy was made before the mail was tried, so a cancelled mailing has to
        // remove it again.
        EXPECT_EQ(kopienordner(), ordnerVorher) << "an anonymised copy was left";
        if (f.weg == Programmende) {
            // The program's loop would end now; the test's next loops run again once one has.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
    }
    if (tmpVorher) ::setenv("TMPDIR", tmpAlt.c_str(), 1);
    else ::unsetenv("TMPDIR");
}

// The once-a-day offer when the form is closed through its menu, answered with Return and
// nothing ticked: the natural "no, thanks" closes the offer and moves no file; its header
// is shown whole.
TEST_F(AgenturFormular, TheCloseOfferAnsweredWithReturnMovesNothing)
{
    // Six archives, one more than the five up to which no offer is made.
    for (const char* n : {"a", "b", "c", "d", "e", "f"}) Archiv(Form->Archivordner + n + ".lumo", false);
    // Last asked yesterday, so the offer is due today. With today's number the form would close
    // without it.
    Einstellungen().Mail_Checked_Date = Tagesnummer(Uhrzeit) - 1;
    TModalHandler dialoge;
    // Answers are used up in the order given: first the question about saving, then the dialog.
    // All are set before the command, which does not return until the form is closed.
    dialoge.MessageBoxAnswer(IDNO); // the form itself is not saved
    bool gesehen = false;
    dialoge.Dialog([&](TWindow& w) {
        auto& d = static_cast<TVersandDialog&>(w);
        gesehen = true;
        QWidget* fenster = d.GetWidget();
        // The window is shown and its events are run first, because the label has its final size
        // only after the layout has worked.
        fenster->show();
        QApplication::processEvents();
        EXPECT_EQ(d.Markierungen(), std::vector<bool>(6, false));
        // Essential for a harmless Return: a dialog built as in the mailing tests moves unticked
        // files by default, and with that setting all six would be filed away here.
        EXPECT_FALSE(d.Zustand().Verschieben);
        // Every line of the header fits its label.
        auto* kopf = fenster->findChild<QLabel*>(QString(), Qt::FindChildrenRecursively);
        for (auto* l : fenster->findChildren<QLabel*>())
            if (l->text().startsWith(QString::fromUtf8("Es befinden sich mehr als 5"))) kopf = l;
        ASSERT_NE(kopf, nullptr);
        // The height the wrapped text needs at this width must not exceed the height the label
        // has, or its last lines would be cut off.
        EXPECT_LE(kopf->heightForWidth(kopf->width()), kopf->height());
        fenster->grab().save(QStringLiteral("versand_beim_schliessen.png"));
        QTest::keyClick(fenster, Qt::Key_Return);
    });
    Form->MenueSymbolleiste(CM_MENUEBEENDEN);
    EXPECT_TRUE(gesehen);
    // No answer is left over, so both the question and the offer really appeared.
    EXPECT_EQ(dialoge.Pending(), 0u);
    EXPECT_TRUE(Form->Beendet);
    for (const char* n : {"a", "b", "c", "d", "e", "f"}) EXPECT_TRUE(Da(Form->Archivordner + n + ".lumo")) << n;
    EXPECT_FALSE(Da(Form->NichtVersandtOrdner + "a.lumo"));
    // Only the summary of a mailing would be a message box after the question.
    EXPECT_EQ(dialoge.Shown().back().Kind, TModalHandler::TShown::Dialog);
}

// --- the seal's online check

TEST_F(Agentur, TheSealCheckFailsClosedAndReportsAcceptedWarnings)
{
    const std::string archiv = Archivdatei("654321-A0001.lumo");
    Archiv(archiv, true);
    // An archive of that name sent before stays as it was.
    ::mkdir(VexaCommons().Versand.VersandtOrdner.c_str(), 0700);
    // The anonymised copy normally takes this very path. The content is checked at the end, after
    // all cases have made their copies.
    Schreiben(Versandt("654321-A0001.lumo"), "das versandte Original");
    const std::string titel = Utf8(GuetesiegelTitel);
    // Only "OK", or warnings that the user confirms, let the seal through; errors, an empty or
    // unknown reply and a bad status all give false. Errors outweigh warnings in the same reply.
    // Some texts are split after \xFC because a hex escape takes in every hex digit that follows:
    // in one piece, the f and e of "fen" would become part of the character.
    struct
    {
        const char* name;
        THttpSkriptAntwort antwort;
        int klick; // the answer to the dialog
        bool ergebnis;
        UINT knoepfe; // the dialog's buttons; MB_OK with "erfolgreich" for the success message
        const char* enthaelt;
        size_t anfragen; // with the acceptance
    } const faelle[] = {
        {"Fehler",
         {200, "ERRORS\r\na\r\nb\r\nWARNINGS\r\nc\r\n"},
         IDOK,
         false,
         MB_OK,
         "folgende Fehler festgestellt:\n   a\n   b\n\nDer Energieausweis mit vexa-G\xFCtesiegel kann nur nach einer "
         "Korrektur dieser Fehler ausgestellt werden!\n\n\nZus\xE4tzlich wurden folgende Warnungen festgestellt. "
         "Bitte pr\xFC"
         "fen Sie die folgenden Warnungen, bevor Sie den Energieausweis fertigstellen:\n  c\n",
         1},
        {"Warnung OK",
         {200, "WARNINGS\nc\n"},
         IDOK,
         true,
         MB_OKCANCEL,
         "Energieausweis fertigstellen:\n\n  c\n\nWenn alle",
         2},
        {"Warnung Abbrechen", {200, "WARNINGS\nc\n"}, IDCANCEL, false, MB_OKCANCEL, "  c\n", 1},
        {"OK", {200, "OK\n"}, IDOK, true, MB_OK, "wurde erfolgreich durchgef\xFChrt.              ", 1},
        {"leer", {200, ""}, IDOK, false, MB_OK, "Server-Fehler: Leere Antwort", 1},
        {"Fehler ohne Text", {200, "ERRORS\n"}, IDOK, false, MB_OK, "Server-Fehler: Fehlermeldung ohne Text", 1},
        {"Anmeldeseite",
         {200, "<html><body>Bitte anmelden</body></html>\n"},
         IDOK,
         false,
         MB_OK,
         "Server-Fehler: Unerwartete Antwort",
         1},
        {"Status", {502, "OK"}, IDOK, false, MB_OK, "HTTP-Status:502", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The second reply is for the report of acceptance. It is fetched just when warnings were
        // confirmed; in the other cases it stays unused and the count of requests proves it.
        TLoopbackHttpServer server({f.antwort, {200, "OK"}});
        Adressen(server);
        TScriptedMessageBoxes boxen({f.klick});
        EXPECT_EQ(GuetesiegelOnlinePruefen(VexaCommons(), archiv, agenturkonto::Benutzer, agenturkonto::Passwort,
                                           "vexa-654321-A0001"),
                  f.ergebnis);
        ASSERT_EQ(boxen.Anzahl(), 1u);
        const auto& b = boxen.Boxen()[0];
        EXPECT_EQ(b.caption, titel);
        EXPECT_EQ(b.type & MB_TYPEMASK, f.knoepfe);
        EXPECT_NE(b.text.find(Utf8(f.enthaelt)), std::string::npos) << b.text;
        // The message must not give the password away, not even where it quotes the server.
        EXPECT_EQ(b.text.find(agenturkonto::Passwort), std::string::npos);
        const auto anfragen = server.Anfragen();
        ASSERT_EQ(anfragen.size(), f.anfragen);
        const auto& teile = anfragen[0].Teile;
        ASSERT_EQ(teile.size(), 4u);
        // Joined into one text, the four names check the order of the parts at once: userid,
        // password, et, lumofile.
        EXPECT_EQ(teile[0].Name + teile[1].Name + teile[2].Name + teile[3].Name, "useridpasswordetlumofile");
        EXPECT_EQ(teile[1].Daten, agenturkonto::Passwort);
        EXPECT_EQ(teile[3].Inhaltstyp, "application/octet-stream");
        // The check sees the anonymised copy, never the street.
        EXPECT_EQ(teile[3].Daten.find("Weg 1"), std::string::npos);
        EXPECT_NE(teile[3].Daten.find("Hashkey="), std::string::npos);
        if (f.anfragen == 2) {
            EXPECT_EQ(anfragen[1].Pfad, "/akzeptiert");
            ASSERT_EQ(anfragen[1].Teile.size(), 4u);
            EXPECT_EQ(anfragen[1].Teile[3].Name, "guetesiegelid");
            // The id given to the check comes back unchanged in the report, so the server can tell
            // which seal was accepted.
            EXPECT_EQ(anfragen[1].Teile[3].Daten, "vexa-654321-A0001");
        }
    }
    EXPECT_EQ(Inhalt(Versandt("654321-A0001.lumo")), "das versandte Original");
    // The Hashkey goes into the copy alone; the user's archive is left without one.
    EXPECT_EQ(Inhalt(archiv).find("Hashkey"), std::string::npos);
}

TEST_F(Agentur, AFailedAcceptanceIsTold)
{
    // A null message stands for success: the result is true and no box appears. In the other cases
    // the status is looked at before the text, and any text but "OK" is quoted to the user.
    struct
    {
        THttpSkriptAntwort antwort;
        const char* meldung;
    } const faelle[] = {
        {{200, "OK"}, nullptr},
        {{500, ""},
         "Die R\xFC"
         "ckmeldung zum vexa-Webserver konnte nicht erfolgreich durchgef\xFChrt werden.\n"
         "HTTP-Status:500"},
        {{200, "NEIN"},
         "Server-Fehler bei R\xFC"
         "ckmeldung: NEIN"},
    };
    for (const auto& f : faelle) {
        TLoopbackHttpServer server({f.antwort});
        Adressen(server);
        TScriptedMessageBoxes boxen;
        EXPECT_EQ(VexaCommons().GuetesiegelAkzeptiert("u", "p", "vexa-1"), f.meldung == nullptr);
        EXPECT_EQ(Texte(boxen), f.meldung ? std::vector<std::string>{Utf8(f.meldung)} : std::vector<std::string>{});
    }
}

// --- numbers and texts

TEST_F(Agentur, CertificateNumbersTakeSixCharactersAndTheMinutesSince2004)
{
    TVexaCommons& v = VexaCommons();
    Uhrzeit = Lokal(2004, 1, 1, 0, 1);
    // Valid are six digits, or two digits, a hyphen and three digits; blanks around them and the
    // front part "vexa-" do not matter. Fewer than six characters give no number at all, while six
    // characters of another shape, such as "12a456" or "1-2345", are replaced by 999999.
    struct
    {
        const char* aussteller;
        const char* nummer;
    } const faelle[] = {
        {"123456", "123456-A0001"},
        {" 12-345 ", "12-345-A0001"},
        {"vexa-123456", "123456-A0001"},
        {"12345", ""},
        {"12a456", "999999-A0001"},
        {"1-2345", "999999-A0001"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        // Starts with a text, so the cases that expect "" prove that the old value is cleared and
        // not left standing.
        std::string n = "alt";
        v.MakeEPNr(f.aussteller, n);
        EXPECT_EQ(n, f.nummer) << f.aussteller;
    }
    std::string s;
    Uhrzeit = Lokal(2004, 1, 1, 0, 0);
    v.EPNrZeitstempel(s);
    EXPECT_EQ(s, "-xxxxx"); // the reference moment itself
    // The stamp has five digits in base 36. 36 minutes are 0010, preceded by a leading 0 that is
    // written as A, hence A0010. The 29 seconds are dropped.
    Uhrzeit = Lokal(2004, 1, 1, 0, 0) + 36 * 60 + 29;
    v.EPNrZeitstempel(s);
    EXPECT_EQ(s, "-A0010"); // 36 minutes and 29 seconds: 36 minutes
    // 60466176 is 36 to the fifth, so one less is five times the digit 35. The leading digit is
    // moved on by ten: 0 shows as A, and 35 shows as 45 - 36 = 9. LL is needed because the
    // seconds, about 3.6 thousand million, do not fit into a 32-bit int.
    Uhrzeit = Lokal(2004, 1, 1, 0, 0) + (60466176LL - 1) * 60;
    v.EPNrZeitstempel(s);
    EXPECT_EQ(s, "-9ZZZZ"); // the last minute that has a stamp; the leading digit wraps
    // One minute later a sixth digit would be needed; the stamp then has the same invalid form as
    // at the reference moment.
    Uhrzeit = Lokal(2004, 1, 1, 0, 0) + 60466176LL * 60;
    v.EPNrZeitstempel(s);
    EXPECT_EQ(s, "-xxxxx");
    // One digit at a time: 0 to 9, then A to Z for 10 to 35. The first number past that gives "x",
    // the sign the invalid stamps are made of. The first pair is spelled out so that the compiler
    // can deduce the type of the others.
    for (auto [zahl, ziffer] : {std::pair{0, "0"}, {9, "9"}, {10, "A"}, {35, "Z"}, {36, "x"}}) {
        v.Zeitstempel_Suche(zahl, s);
        EXPECT_EQ(s, ziffer);
    }
    EXPECT_TRUE(TVexaCommons::AusstellerNrGueltig("12-345"));
    EXPECT_FALSE(TVexaCommons::AusstellerNrGueltig("../x"));
    EXPECT_FALSE(TVexaCommons::AusstellerNrGueltig("1234567"));
}

TEST_F(Agentur, PostcodeAndCleanText)
{
    TVexaCommons& v = VexaCommons();
    std::string s;
    // The results fit one rule: the last five digits in a row that have another character after
    // them. "Ort 12345" therefore gives nothing, since the digits end the text, and "123456" gives
    // 12345, since the 6 follows it.
    for (auto [text, plz] : {std::pair{"Weg 1, 12345 Ort", "12345"},
                             {"12345 Ort 67890x", "67890"},
                             {"Ort 12345", ""},
                             {"12345", ""},
                             {"A 1234 B", ""},
                             {"123456", "12345"}}) {
        v.getPLZ(text, s);
        EXPECT_EQ(s, plz) << text;
    }
    // A hyphen that follows a hyphen becomes a blank, unless it is the last character. In "a---b"
    // the second and third are replaced, giving "a-  b"; in "a--" the second one ends the text and
    // stays.
    for (auto [text, sauber] :
         {std::pair{"a---b", "a-  b"}, {"a--", "a--"}, {"--", "--"}, {"-", "-"}, {"x--y--z", "x- y- z"}}) {
        v.makeCleanText(text, s);
        EXPECT_EQ(s, sauber) << text;
    }
    // The well-known MD5 test value for "abc", in capital letters. The hashes of addresses are
    // compared as text, so the case of the letters matters.
    EXPECT_EQ(v.MakeHash("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

// --- anonymised copies

TEST_F(Agentur, TheCopyDropsPersonalKeysAndCarriesTheHashOfTheAddress)
{
    TVexaCommons& v = VexaCommons();
    const char* const Allg = "Allgemeine_Angaben";
    const char* const Fehlt = "\x01";
    // Both rounds use the same file name: the second copy replaces the first one in the sent-files
    // folder, and its town and issuer show that it was really written anew.
    for (const bool siegel : {false, true}) {
        SCOPED_TRACE(siegel);
        const std::string archiv = Archivdatei("123456-A0001.lumo");
        Archiv(archiv, siegel);
        const std::string vorher = Inhalt(archiv);
        std::string kopie;
        ASSERT_TRUE(v.CopyAnonym(archiv, kopie));
        EXPECT_EQ(kopie, Versandt("123456-A0001.lumo"));
        EXPECT_EQ(Inhalt(archiv), vorher);
        // Street, postcode and town are trimmed and joined without anything between them: "Weg 1",
        // "12345" and "Ort" give "Weg 112345Ort".
        EXPECT_EQ(Ini(kopie, Allg, "Hashkey"), v.MakeHash("Weg 112345Ort"));
        // The same hash from the library directly, so a mistake inside MakeHash could not confirm
        // itself.
        EXPECT_EQ(Ini(kopie, Allg, "Hashkey"), exchange::Md5DigestToHex(exchange::Md5OfString("Weg 112345Ort")));
        EXPECT_EQ(Ini(kopie, Allg, "Objekt_PLZ"), "12345");
        EXPECT_EQ(Ini(kopie, Allg, "Objekt_Typ"), "Einfamilienhaus");
        EXPECT_EQ(Ini(kopie, "Evaluierung", "qP"), "123");
        for (const char* k :
             {"Objekt_Strasse", "GebaeudeFoto_Pfad", "AusstellerLogo_Pfad", "AusstellerUnterschrift_Pfad"})
            EXPECT_EQ(Ini(kopie, Allg, k), Fehlt) << k;
        EXPECT_EQ(Ini(kopie, "Evaluierung", "Dateiname_Archiv"), Fehlt);
        // A seal copy keeps the town and the issuer; an ordinary one loses them.
        EXPECT_EQ(Ini(kopie, Allg, "Objekt_Ort"), siegel ? "Ort" : Fehlt);
        EXPECT_EQ(Ini(kopie, Allg, "Aussteller_Vorname_Name"), siegel ? "Max Muster" : Fehlt);
        EXPECT_EQ(Ini(kopie, Allg, "VexaAusstellerNr"), siegel ? "123456" : Fehlt);
    }
    // Without an address: no Hashkey.
    const std::string ohne = Archivdatei("ohne.lumo");
    Archiv(ohne, false, false);
    std::string kopie;
    ASSERT_TRUE(v.CopyAnonym(ohne, kopie));
    EXPECT_EQ(Ini(kopie, Allg, "Hashkey"), Fehlt);
    // A file already in the sent-files folder stays whole; its copy goes elsewhere.
    const std::string versandt = Versandt("123456-A0001.lumo");
    Archiv(versandt, false);
    const std::string original = Inhalt(versandt);
    // Here the usual target would be the source itself, and removing the keys would spoil the
    // archive the user keeps as sent.
    ASSERT_TRUE(v.CopyAnonym(versandt, kopie));
    EXPECT_NE(kopie, versandt);
    EXPECT_EQ(Inhalt(versandt), original);
    EXPECT_EQ(Ini(kopie, Allg, "Objekt_Strasse"), Fehlt);
    // Such a copy lies in a folder made for it, so the folder is removed along with the file.
    std::filesystem::remove_all(std::filesystem::path(kopie).parent_path());
    // A missing file gives no copy.
    EXPECT_FALSE(v.CopyAnonym(Archivdatei("fehlt.lumo"), kopie));
}

// --- mailing

class AgenturVersand : public Agentur
{
protected:
    void SetUp() override
    {
        Agentur::SetUp();
        for (const char* n : {"a.lumo", "b.lumo", "c.lumo"}) Archiv(Archivdatei(n), false);
    }
    // The dialog with its rows already read, which Markieren and ProcessEMail need. Create files
    // and settings first, since later additions to the folder are not in the list. With
    // versionspruefung true, a failed mail connection is followed by a try of the web server,
    // which decides between two messages.
    std::unique_ptr<TVersandDialog> Dialog(bool versionspruefung = false)
    {
        auto d = std::make_unique<TVersandDialog>(nullptr, VexaCommons(), false, versionspruefung, false);
        d->ReadLumoFileList();
        return d;
    }
};

TEST_F(AgenturVersand, TheListShowsTheFilesThereWithWhatTheListKnows)
{
    // Columns are separated by tabs under a heading line. b.lumo is known and stands first with
    // its address; a.lumo and c.lumo are in the folder but not in the list and follow without one;
    // weg.lumo is listed but has no file and is left out.
    Schreiben(VexaCommons().Versand.Listendatei,
              "Datei\tAdresse\tDatum\r\nb.lumo\tWeg 1, 12345 Ort\t01.02.2026\r\nweg.lumo\tGasse\t02.02.2026\r\n");
    auto d = Dialog();
    ASSERT_EQ(d->Zustand().Zeilen.size(), 3u);
    EXPECT_EQ(d->Zustand().Zeilen[0].Name, "b.lumo");
    EXPECT_EQ(d->Zustand().Zeilen[0].Adresse, "Weg 1, 12345 Ort");
    EXPECT_EQ(d->Zustand().Zeilen[1].Name, "a.lumo");
    EXPECT_EQ(d->Zustand().Zeilen[1].Adresse, "");
    // Grid rows start at 1 below the header, while Zeilen starts at 0: c.lumo is row 3 and
    // Zeilen[2]. A name that is not found gives -1.
    EXPECT_EQ(d->FindFileInGrid("c.lumo"), 3);
    EXPECT_EQ(d->FindFileInGrid("weg.lumo"), -1);
    // Capitals count: "C.lumo" is another file than "c.lumo".
    EXPECT_EQ(d->FindFileInFileBox("C.lumo"), -1);
    EXPECT_EQ(d->Markierungen(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(d->Zustand().Kopf.rfind("Sie k\xF6nnen auf freiwilliger Basis", 0), 0u);

    // On the screen: the boxes, the hint and what a seal copy keeps.
    TModalHandler dialoge;
    // This function runs inside Execute below, while the dialog is open.
    dialoge.Dialog([&](TWindow& w) {
        auto& x = static_cast<TVersandDialog&>(w);
        x.Markieren(2, true);
        QTableWidget* t = x.GridSendFiles->GetTable();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->item(2, 0)->checkState(), Qt::Checked);
        EXPECT_EQ(t->item(1, 0)->checkState(), Qt::Unchecked);
        t->item(3, 0)->setCheckState(Qt::Checked); // as a click does
        // Both directions are checked: Markieren shows in the table, and a tick set in the table
        // reaches Markierungen. The list has no entry for the header, so rows 2 and 3 are its
        // second and third entries.
        EXPECT_EQ(x.Markierungen(), (std::vector<bool>{false, true, true}));
        EXPECT_EQ(t->item(0, 0)->text().toStdString(), "Senden ?");
        EXPECT_TRUE(x.Hinweis1->IsWindowVisible());
        EXPECT_TRUE(RenderToPng(w, certprint_test::Bilddatei("certprint_versand.png")));
        // The dialog must be closed from in here; otherwise Execute would not return.
        x.ButtonCancelClick();
    });
    EXPECT_EQ(d->Execute(), IDCANCEL);
    EXPECT_EQ(dialoge.Shown().at(0).Caption, "Versand der Archivdateien per E-Mail");
}

TEST_F(AgenturVersand, TwoCheckedFilesGoAndTheRestStays)
{
    TLoopbackSmtpServer smtp;
    Mail(smtp);
    std::string aktuell = Archivdatei("b.lumo");
    // Points to a local that outlives the dialog's work, in the place of the form's member.
    VexaCommons().Versand.AktuelleArchivdatei = &aktuell;
    auto d = Dialog();
    d->Markieren(1, true);
    d->Markieren(2, true);
    // Without this the third file would be moved to the folder of files not sent, as the default
    // has it.
    d->NichtVersandteVerschieben(false);
    TScriptedMessageBoxes boxen;
    d->ProcessEMail();
    EXPECT_EQ(Texte(boxen), std::vector<std::string>{
                                Utf8("2 Dateien wurden erfolgreich an die Vexa versandt und ins Verzeichnis 'Versandte "
                                     "Dateien' verschoben.\n\n1 Dateien wurden im Archiv-Verzeichnis belassen.\n")});
    EXPECT_TRUE(Da(Versandt("a.lumo")));
    EXPECT_TRUE(Da(Versandt("b.lumo")));
    EXPECT_TRUE(Da(Archivdatei("c.lumo")));
    EXPECT_FALSE(Da(Archivdatei("a.lumo")));
    // The sent folder holds the archives themselves; the mail held their anonymised copies.
    EXPECT_EQ(Ini(Versandt("a.lumo"), "Allgemeine_Angaben", "Objekt_Strasse"), "Weg 1");
    const auto sitzungen = smtp.Sitzungen();
    // Both files travel in one message within one session.
    ASSERT_EQ(sitzungen.size(), 1u);
    EXPECT_EQ(sitzungen[0].MailFrom, "anwender@example.org");
    EXPECT_EQ(sitzungen[0].RcptTo, std::vector<std::string>{"daten@example.org"});
    const auto dateien = support::UuDateien(sitzungen[0].Nachricht);
    ASSERT_EQ(dateien.size(), 2u);
    EXPECT_EQ(dateien[0].Name, "a.lumo");
    EXPECT_EQ(dateien[0].Daten.find("Weg 1"), std::string::npos);
    EXPECT_NE(dateien[0].Daten.find("Hashkey="), std::string::npos);
    // The form's current archive followed into the sent folder.
    EXPECT_EQ(aktuell, Versandt("b.lumo"));
    EXPECT_TRUE(VexaCommons().AktuelleDateiVerschoben);
    // The old path is kept beside the new one, so that the form can still tell which archive was
    // moved.
    EXPECT_EQ(VexaCommons().AlterArchivpfad, Archivdatei("b.lumo"));
}

// An archive named with umlauts, as "Speichern unter" proposes it, is mailed through the
// dialog's button and filed as sent.
TEST_F(AgenturVersand, AnArchiveWithUmlautsInItsNameIsMailed)
{
    // The name is in codepage 1252, as the dialog holds it; paths on disk are UTF-8, hence Utf8
    // around each file access. The text is split because the e after \xDF is a hex digit and would
    // be read as part of the escape.
    const std::string name = "M\xFCller Stra\xDF" "e 1.lumo";
    Archiv(Utf8(Archivdatei(name)), false);
    TLoopbackSmtpServer smtp;
    Mail(smtp);
    auto d = Dialog();
    const int zeile = d->FindFileInGrid(name);
    // Neither the -1 for a name not found nor the header's row 0 may be ticked.
    ASSERT_GT(zeile, 0);
    TModalHandler dialoge;
    dialoge.Dialog([&](TWindow& w) {
        auto& x = static_cast<TVersandDialog&>(w);
        x.GridSendFiles->GetTable()->item(zeile, 0)->setCheckState(Qt::Checked); // as a click does
        // A real click on the button, so the way from the button to the mailing is tested too, not
        // just ProcessEMail.
        QTest::mouseClick(static_cast<QAbstractButton*>(x.ButtonOk->GetWidget()), Qt::LeftButton);
    });
    d->Execute();
    // Entry 0 is the dialog itself, entry 1 the summary that follows the mailing.
    ASSERT_GE(dialoge.Shown().size(), 2u);
    EXPECT_EQ(dialoge.Shown()[1].Text.rfind("1 Dateien wurden erfolgreich an die Vexa versandt", 0), 0u)
        << dialoge.Shown()[1].Text;
    const auto sitzungen = smtp.Sitzungen();
    ASSERT_EQ(sitzungen.size(), 1u);
    const auto dateien = support::UuDateien(sitzungen[0].Nachricht);
    ASSERT_EQ(dateien.size(), 1u);
    EXPECT_NE(dateien[0].Daten.find("Hashkey="), std::string::npos);
    EXPECT_TRUE(Da(Utf8(Versandt(name))));
}

TEST_F(AgenturVersand, UnmarkedFilesMoveAndAFileThatCannotMoveIsNamed)
{
    // Nothing checked: no mail, the unchecked files are filed; one cannot move (a folder
    // of its name stands in the way) and is named.
    ::mkdir(VexaCommons().Versand.NichtVersandtOrdner.c_str(), 0700);
    ::mkdir(NichtVersandt("c.lumo").c_str(), 0700);
    // With a file inside, the folder is not empty and cannot simply give way to the archive that
    // should take its name.
    Schreiben(NichtVersandt("c.lumo") + "/x", "x");
    auto d = Dialog();
    TScriptedMessageBoxes boxen;
    d->ProcessEMail();
    // Each file is accounted for: none sent, two moved, one named as still in the archive. One
    // failed move does not keep the other files from being filed.
    EXPECT_EQ(Texte(boxen), std::vector<std::string>{
                                Utf8("0 Dateien wurden erfolgreich an die Vexa versandt und ins Verzeichnis "
                                     "'Versandte Dateien' verschoben.\n\n2 Dateien wurden ins Verzeichnis "
                                     "'Nicht versandte Dateien' verschoben.\n\nFolgende Dateien konnten nicht "
                                     "verschoben werden und liegen weiter im Archiv-Verzeichnis:\n   c.lumo\n")});
    EXPECT_TRUE(Da(NichtVersandt("a.lumo")));
    EXPECT_TRUE(Da(Archivdatei("c.lumo")));
}

TEST_F(AgenturVersand, AMailThatDoesNotGoMovesNothing)
{
    // Checked after every failed mailing below: the archives are where they were, and the
    // sent-files folder has nothing under their names.
    const auto unveraendert = [&] {
        for (const char* n : {"a.lumo", "b.lumo", "c.lumo"}) {
            EXPECT_TRUE(Da(Archivdatei(n))) << n;
            // No anonymised copy stays behind as if it had been sent.
            EXPECT_FALSE(Da(Versandt(n))) << n;
        }
    };
    const std::string internet = Utf8("Sie haben eine Verbindung zum Internet. \nMit dem E-Mail-Server der Vexa");
    const std::string keinInternet = Utf8("Es kann keine Verbindung zum Internet hergestellt werden.");
    {
        // The mail server's port closed, the web server up: the firewall message.
        TLoopbackHttpServer web({{200, "3.1.1"}});
        Adressen(web);
        Einstellungen().smtp_server = "127.0.0.1";
        // The mail settings stay as they are for the next block, which changes the web address
        // alone.
        Einstellungen().smtp_port = TotesPort();
        Einstellungen().fromaddress = "anwender@example.org";
        Einstellungen().toaddress = "daten@example.org";
        // With true the dialog tries the web server once the mail server cannot be reached. An
        // answer there means the line works and the mail port is what is blocked.
        auto d = Dialog(true);
        d->Markieren(1, true);
        TScriptedMessageBoxes boxen;
        d->ProcessEMail();
        ASSERT_EQ(boxen.Anzahl(), 1u);
        EXPECT_EQ(boxen.Boxen()[0].text.rfind(internet, 0), 0u);
        EXPECT_NE(boxen.Boxen()[0].text.find("an 'daten@example.org' senden."), std::string::npos);
        EXPECT_EQ(boxen.Boxen()[0].type & MB_TYPEMASK, UINT(MB_OK));
        unveraendert();
    }
    {
        // Both down.
        Einstellungen().versioncheck_url = "https://127.0.0.1:" + std::to_string(TotesPort()) + "/v";
        auto d = Dialog(true);
        d->Markieren(1, true);
        TScriptedMessageBoxes boxen;
        d->ProcessEMail();
        EXPECT_EQ(Texte(boxen), std::vector<std::string>{Utf8(
                                    "Es kann keine Verbindung zum Internet hergestellt werden.\nBitte stellen Sie die "
                                    "Verbindung her und senden Sie dann die Dateien erneut.")});
        unveraendert();
    }
    {
        // The server refuses the message at DATA.
        TSmtpSkript skript;
        // The connection and the addresses are accepted and the refusal comes last, so this is
        // told as a failed sending, although the web server of the block before is still out of
        // reach.
        skript.DataAntwort = 554;
        TLoopbackSmtpServer smtp(skript);
        Mail(smtp);
        auto d = Dialog(true);
        d->Markieren(1, true);
        TScriptedMessageBoxes boxen;
        d->ProcessEMail();
        ASSERT_EQ(boxen.Anzahl(), 1u);
        EXPECT_EQ(boxen.Boxen()[0].text.rfind(Utf8("Fehler beim Versenden der Dateien. Bitte versuchen Sie es "
                                                   "sp\xE4ter noch einmal.\n\nFehlermeldung: "),
                                              0),
                  0u);
        unveraendert();
    }
    {
        // No recipient, or no sender of the user's own: refused before any connection.
        TLoopbackSmtpServer smtp;
        Mail(smtp);
        // Works on the settings through pointers, one empty field at a time; the old value is put
        // back after each round, so the second round tests the missing sender alone.
        for (std::string* leer : {&Einstellungen().toaddress, &Einstellungen().fromaddress}) {
            const std::string vorher = *leer;
            leer->clear();
            auto d = Dialog();
            d->Markieren(1, true);
            TScriptedMessageBoxes boxen;
            d->ProcessEMail();
            EXPECT_EQ(boxen.Anzahl(), 1u);
            *leer = vorher;
        }
        // No session at all in either round: the check comes before the connection.
        EXPECT_EQ(smtp.Sitzungen().size(), 0u);
        unveraendert();
    }
}

TEST_F(AgenturVersand, TheOfferComesOnceADayAndOnlyWithMoreThanFiveFiles)
{
    // Options with a settings file of their own, where the day of the last offer is stored and
    // read back below.
    TOptions1 optionen(nullptr, Basis.Datei("vexa.ini"), SitzungsablageOeffnen(std::make_shared<TKennwortwerte>()));
    VexaCommons().Options1 = &optionen;
    const int heute = Tagesnummer(Uhrzeit);
    // Days are counted with 30 December 1899 as day 0, which makes 16 December 2026 day 46372. Two
    // moments of the same local day give the same number.
    EXPECT_EQ(heute, 46372); // 16 December 2026
    TModalHandler dialoge;
    {
        // Five files: no dialog, yet the day is recorded.
        for (const char* n : {"d.lumo", "e.lumo"}) Archiv(Archivdatei(n), false);
        // Three files from the set-up and two more make five, which is not yet more than five. The
        // day counts as asked even so, which is why the sixth file added next brings no offer
        // until tomorrow.
        VexaCommons().SendLumoFilesOnClose(nullptr);
        EXPECT_EQ(dialoge.Shown().size(), 0u);
        EXPECT_EQ(Einstellungen().Mail_Checked_Date, heute);
        EXPECT_EQ(Ini(optionen.Datei(), "mail", "Mail_Checked_Date"), std::to_string(heute));
    }
    Archiv(Archivdatei("f.lumo"), false);
    VexaCommons().SendLumoFilesOnClose(nullptr);
    EXPECT_EQ(dialoge.Shown().size(), 0u); // the same day
    // Exactly one day on, still at nine in the morning, so the day number grows by one.
    Uhrzeit += 24 * 3600;
    dialoge.Dialog([](TWindow& w) {
        auto& x = static_cast<TVersandDialog&>(w);
        EXPECT_EQ(x.Zustand().Kopf.rfind(TVersandDialog::Kopfpraefix, 0), 0u);
        EXPECT_EQ(x.Zustand().Zeilen.size(), 6u);
        x.ButtonCancelClick();
    });
    VexaCommons().SendLumoFilesOnClose(nullptr);
    // The second call on the new day must stay silent. One function was scripted, and one dialog
    // in all is expected.
    VexaCommons().SendLumoFilesOnClose(nullptr);
    EXPECT_EQ(dialoge.Shown().size(), 1u);
    EXPECT_EQ(Einstellungen().Mail_Checked_Date, heute + 1);
    // The options are a local of this test; the shared pointer must not outlive them.
    VexaCommons().Options1 = nullptr;

    // Asked for with an empty archive: the message.
    for (const char* n : {"a.lumo", "b.lumo", "c.lumo", "d.lumo", "e.lumo", "f.lumo"}) ::remove(Archivdatei(n).c_str());
    TScriptedMessageBoxes boxen;
    // Asked for by the user, an empty archive is told in a box and gives false; no dialog opens.
    // The offer on closing says nothing when there is too little to send.
    EXPECT_FALSE(VexaCommons().SendLumoFiles(nullptr, false, true, false));
    EXPECT_EQ(Texte(boxen), std::vector<std::string>{"Es befinden sich keine Dateien im Archiv."});
}

} // namespace
