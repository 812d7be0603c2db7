/*
 * Runs the mail client against a loopback SMTP server that follows a script and records each
 * session: commands, credentials, envelope and message. The fixture writes two attachments and
 * supplies a client with complete settings, from which the tests change what their case needs.
 * Results are checked on both sides, the status and error text from Senden and the server's
 * record. Header building is also tested directly through NachrichtBauen, without a connection.
 */
#include "exchange/TSmtpClient.h"

#include "TestKonto.h"

#include "support/TLoopbackHttpServer.h"
#include "support/TLoopbackSmtpServer.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace exchange;
using namespace std::chrono_literals;
using support::TLoopbackSmtpServer;
using support::TSmtpSkript;

class SmtpClient : public ::testing::Test {
protected:
    // A full uuencoded line holds 45 bytes, which leaves 14 of the 59; the length character is 32
    // + 14 = 46, the dot. SMTP doubles a dot at the start of a line in transit, so this file comes
    // back intact only if that is handled.
    void SetUp() override
    {
        // 59 bytes: the last uuencoded line has 14 bytes, so it begins with a dot.
        for (int i = 0; i < 59; ++i) erste.push_back(static_cast<char>(i * 37 + 11));
        // Counts down from 255 and starts again after 0, so the 1000 bytes contain every byte
        // value at least three times.
        for (int i = 0; i < 1000; ++i) zweite.push_back(static_cast<char>(255 - i % 256));
        Schreiben(ordner.Datei("123456-A0001.lumo"), erste);
        Schreiben(ordner.Datei("123456-A0002.lumo"), zweite);
    }

    // Returns a client by value, so a test may change its settings without touching those of
    // another one.
    TSmtpClient Client(const TLoopbackSmtpServer& server) const
    {
        TSmtpClient c(support::TestCaDatei());
        c.Host = "127.0.0.1";
        c.Port = server.Port();
        c.AbsenderName = "vexa Anwender";
        c.AbsenderAdresse = "anwender@example.org";
        c.Empfaenger = "daten@example.org";
        c.Betreff = "vexa-Druckapplikation: lumo-Dateien";
        c.Anhaenge = {ordner.Datei("123456-A0001.lumo"), ordner.Datei("123456-A0002.lumo")};
        c.Anmelden = true;
        c.Benutzer = testkonto::Benutzer;
        c.Passwort = testkonto::Passwort;
        c.Zeitgrenzen = {5000ms, 5000ms};
        return c;
    }

    // GoogleTest creates a new fixture object for each test, so the folder and its files are not
    // shared between tests.
    TTempOrdner ordner;
    std::string erste, zweite;
};

TEST_F(SmtpClient, SendsTheFilesAfterStartTlsAndAuth)
{
    TLoopbackSmtpServer server;
    const TSmtpErgebnis e = Client(server).Senden();
    ASSERT_EQ(e.Status, TSmtpStatus::Gesendet) << e.Fehler;
    EXPECT_EQ(e.Fehler, "");
    const auto sitzungen = server.Sitzungen();
    ASSERT_EQ(sitzungen.size(), 1u);
    const auto& s = sitzungen[0];
    // EHLO comes twice because the session starts over once TLS is up; AUTH must stand behind the
    // second one, so that the credentials go out encrypted.
    EXPECT_EQ(s.Befehle, (std::vector<std::string>{"EHLO", "STARTTLS", "EHLO", "AUTH", "MAIL", "RCPT", "DATA", "QUIT"}));
    EXPECT_NE(s.Ehlo, "");
    EXPECT_TRUE(s.TlsBeiMail);
    EXPECT_EQ(s.AuthBenutzer, testkonto::Benutzer);
    EXPECT_EQ(s.AuthPasswort, testkonto::Passwort);
    EXPECT_EQ(s.MailFrom, "anwender@example.org");
    EXPECT_EQ(s.RcptTo, std::vector<std::string>{"daten@example.org"});
    EXPECT_NE(s.Nachricht.find("\r\nSubject: vexa-Druckapplikation: lumo-Dateien\r\n"), std::string::npos);
    // Found at position 0, so the From line is the first of the message.
    EXPECT_EQ(s.Nachricht.rfind("From: \"vexa Anwender\" <anwender@example.org>\r\n", 0), 0u);
    EXPECT_NE(s.Nachricht.find("Content-Type: multipart/mixed; boundary="), std::string::npos);

    // Decoded again and compared byte for byte, which covers the uuencoding and the transfer
    // together.
    const auto dateien = support::UuDateien(s.Nachricht);
    ASSERT_EQ(dateien.size(), 2u);
    EXPECT_EQ(dateien[0].Name, "123456-A0001.lumo");
    EXPECT_EQ(dateien[0].Daten, erste);
    EXPECT_EQ(dateien[1].Name, "123456-A0002.lumo");
    EXPECT_EQ(dateien[1].Daten, zweite);
}

TEST_F(SmtpClient, WithoutAuthenticationSendsNoCredentials)
{
    TLoopbackSmtpServer server;
    TSmtpClient c = Client(server);
    // Benutzer and Passwort stay filled in; the flag alone must keep them from being sent.
    c.Anmelden = false;
    const TSmtpErgebnis e = c.Senden();
    ASSERT_EQ(e.Status, TSmtpStatus::Gesendet) << e.Fehler;
    const auto s = server.Sitzungen().at(0);
    EXPECT_EQ(std::count(s.Befehle.begin(), s.Befehle.end(), "AUTH"), 0);
    EXPECT_EQ(s.AuthPasswort, "");
}

// Each an error with a text naming the host, never shown as sent; the password travels
// only over TLS and never into the error text.
TEST_F(SmtpClient, RefusedAndFailedSendingsAreErrors)
{
    struct TFall {
        const char* was;
        TSmtpSkript skript;
        support::TZertifikat zertifikat = support::ServerZertifikat();
        const char* grund = "";
    };
    // 354 is the server's go-ahead for the message text. The second 554 case therefore takes the
    // whole message and refuses it afterwards, which must not count as sent.
    const TFall faelle[] = {
        {"no STARTTLS", {false, true}, support::ServerZertifikat(), "STARTTLS"},
        {"554 on DATA", {true, true, 554}},
        {"554 after the message", {true, true, 354, 554}},
        {"certificate of a foreign CA", {}, support::FremdesZertifikat()},
    };
    for (const TFall& f : faelle) {
        TLoopbackSmtpServer server(f.skript, f.zertifikat);
        const TSmtpErgebnis e = Client(server).Senden();
        EXPECT_EQ(e.Status, TSmtpStatus::Fehler) << f.was;
        EXPECT_EQ(e.Fehler.rfind("127.0.0.1: ", 0), 0u) << f.was << ": " << e.Fehler;
        // Cases without a grund pass here, since an empty string is found at position 0; for them
        // the host prefix is the check on the text.
        EXPECT_NE(e.Fehler.find(f.grund), std::string::npos) << f.was << ": " << e.Fehler;
        EXPECT_EQ(e.Fehler.find(testkonto::Passwort), std::string::npos) << f.was;
        for (const auto& s : server.Sitzungen()) {
            // A session that did not reach MAIL under TLS must not have seen the password either.
            if (!s.TlsBeiMail) {
                EXPECT_EQ(s.AuthPasswort, "") << f.was << ": the password went out in the clear";
            }
        }
    }
}

TEST_F(SmtpClient, AServerThatCannotBeReachedIsNoConnection)
{
    // The port of a server that is gone again when the block ends, so that the connection is
    // refused.
    int port;
    {
        TLoopbackSmtpServer weg;
        port = weg.Port();
    }
    TLoopbackSmtpServer dummy; // only for the client's settings
    TSmtpClient c = Client(dummy);
    c.Port = port;
    const TSmtpErgebnis e = c.Senden();
    // Kept apart from Fehler, which stands for a server that was reached but did not take the
    // message.
    EXPECT_EQ(e.Status, TSmtpStatus::KeineVerbindung);
    EXPECT_EQ(e.Fehler.rfind("127.0.0.1: ", 0), 0u) << e.Fehler;
}

// Texts with line breaks or other bytes cannot add header lines; malformed addresses and a
// missing attachment stop before anything is sent.
TEST_F(SmtpClient, HeaderTextsCannotAddHeaderLines)
{
    TLoopbackSmtpServer server;
    TSmtpClient c = Client(server);
    // If the line break were copied as it stands, "Bcc:" would begin a header line of its own.
    c.Betreff = "Geb\xe4ude\r\nBcc: jemand@example.org";
    c.AbsenderName = "M\xfcller \"GmbH\"";
    std::string n, fehler;
    ASSERT_TRUE(c.NachrichtBauen(n, fehler)) << fehler;
    EXPECT_EQ(n.find("\r\nBcc:"), std::string::npos);
    // The byte 0xE4 is not ASCII, so the subject goes out as a Base64 encoded word; the plain
    // subject of the first sending test stands unencoded.
    EXPECT_NE(n.find("\r\nSubject: =?windows-1252?B?"), std::string::npos);
    EXPECT_EQ(n.rfind("From: =?windows-1252?B?", 0), 0u);

    // Empty, with a line break that would smuggle in a second RCPT command, and with a space in
    // the address.
    for (const char* falsch : {"", "a@b.org>\r\nRCPT TO:<c@d.org", "a b@c.org"}) {
        TSmtpClient d = Client(server);
        d.Empfaenger = falsch;
        EXPECT_FALSE(d.NachrichtBauen(n, fehler)) << falsch;
        EXPECT_EQ(d.Senden().Status, TSmtpStatus::Fehler) << falsch;
    }
    TSmtpClient d = Client(server);
    // The two attachments before it are readable; a single missing one is enough to stop the mail.
    d.Anhaenge.push_back(ordner.Datei("fehlt.lumo"));
    const TSmtpErgebnis e = d.Senden();
    EXPECT_EQ(e.Status, TSmtpStatus::Fehler);
    EXPECT_NE(e.Fehler.find("fehlt.lumo"), std::string::npos) << e.Fehler;
    // Covers the sendings with malformed addresses above as well: none of them opened a session.
    EXPECT_TRUE(server.Sitzungen().empty());
}

} // namespace

namespace {

// A mail server that takes the connection and never greets: the sending ends when the
// caller's poll says so, told as stopped and not as sent.
TEST_F(SmtpClient, ASilentServerIsLeftWhenTheCallerStops)
{
    support::TSchweigenderServer server;
    // Set up by hand because Client takes the scripted server; sender, recipient and attachment
    // must be valid, or the sending would end before it connects.
    TSmtpClient c(support::TestCaDatei());
    c.Host = "127.0.0.1";
    c.Port = server.Port();
    c.AbsenderAdresse = "anwender@example.org";
    c.Empfaenger = "daten@example.org";
    c.Anhaenge = {ordner.Datei("123456-A0001.lumo")};
    c.Zeitgrenzen = {20000ms, 20000ms};
    int gefragt = 0;
    // True from the third question on; with limits of 20 s, this is what ends the wait within the
    // 5 s checked below.
    c.Zeitgrenzen.Abbrechen = [&gefragt] { return ++gefragt >= 3; };
    const auto beginn = std::chrono::steady_clock::now();
    const TSmtpErgebnis e = c.Senden();
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, 5s);
    EXPECT_NE(e.Status, TSmtpStatus::Gesendet);
    EXPECT_TRUE(e.Abgebrochen);
    EXPECT_EQ(e.Fehler, "127.0.0.1: vom Anwender abgebrochen");
}

} // namespace
