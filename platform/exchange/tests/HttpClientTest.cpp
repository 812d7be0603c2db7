/*
 * Runs the HTTP client against servers on the loopback address that play back scripted replies and
 * record the requests they got. Each test checks both ends: the answer the client returns, and
 * what the server saw or did not see. The client is given the test CA file, so that it accepts the
 * servers' certificates. Scripts are lists of replies used up in order, one for each request, so
 * the order of the client's calls must match them.
 */
#include "exchange/THttpClient.h"

#include "TestKonto.h"

#include "support/TLoopbackHttpServer.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace exchange;
using namespace std::chrono_literals;
using support::THttpSkriptAntwort;
using support::TLoopbackHttpServer;

// A reply with status 500 or an HTML page still has Gemacht set: the flag says that the exchange
// was completed, and judging status and text is left to the caller.
TEST(HttpClient, RepliesPassThroughUnchanged)
{
    // Bare LF, CRLF, the single byte 0xFC and an empty body are all present, so a conversion of
    // line ends or characters would show.
    const std::vector<THttpSkriptAntwort> skript = {
        {200, "3.1.10"},
        {200, "OK\nErika Muster\nPlanungsb\xfcro\nWeg 3\n12345 Ort\n123456"},
        {200, "ERRORS\r\na\r\nb\r\nWARNINGS\r\nc"},
        {200, ""},
        {500, "Fehler im Server"},
        {200, "<html><body><h1>Wartung</h1></body></html>"},
    };
    TLoopbackHttpServer server(skript);
    THttpClient client(support::TestCaDatei());
    for (size_t i = 0; i < skript.size(); ++i) {
        const THttpAntwort a = client.Get(server.Url("/version/" + std::to_string(i)));
        EXPECT_TRUE(a.Gemacht) << i << ": " << a.Fehler;
        EXPECT_EQ(a.Status, skript[i].Status) << i;
        EXPECT_EQ(a.Text, skript[i].Text) << i;
        EXPECT_EQ(a.Fehler, "") << i;
    }
    const auto anfragen = server.Anfragen();
    // Fatal on a mismatch, because the lines below index into the list.
    ASSERT_EQ(anfragen.size(), skript.size());
    EXPECT_EQ(anfragen[0].Methode, "GET");
    EXPECT_EQ(anfragen[0].Pfad, "/version/0");
    EXPECT_EQ(anfragen[0].KopfWert("Accept"), "text/html, */*");
    EXPECT_EQ(anfragen[0].KopfWert("User-Agent"), THttpClient::BenutzerAgent);
}

TEST(HttpClient, KeepsCookiesAndFollowsRedirectsWithinHttps)
{
    // The first two replies answer /a and /b; the third waits for the request that the redirect
    // brings.
    TLoopbackHttpServer server({{200, "erste", {{"Set-Cookie", "sitzung=abc123; Path=/"}}}, {200, ""}, {200, "ziel"}});
    THttpClient client(support::TestCaDatei());
    EXPECT_TRUE(client.Get(server.Url("/a")).Gemacht);
    EXPECT_TRUE(client.Get(server.Url("/b")).Gemacht);
    // A redirect from another server to this one.
    TLoopbackHttpServer umleitung({{302, "", {{"Location", server.Url("/ziel")}}}});
    // The client asks umleitung, gets the 302 and goes on to server, so the status checked below
    // is the 200 of the target and not the 302.
    const THttpAntwort a = client.Get(umleitung.Url("/weiter"));
    EXPECT_TRUE(a.Gemacht) << a.Fehler;
    const auto anfragen = server.Anfragen();
    // Two requests are enough for the cookie checks; the exact count comes after them, so that a
    // redirect that was not followed does not hide their result.
    ASSERT_GE(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[0].KopfWert("Cookie"), "");
    EXPECT_EQ(anfragen[1].KopfWert("Cookie"), "sitzung=abc123");
    ASSERT_EQ(anfragen.size(), 3u);
    EXPECT_EQ(anfragen[2].Pfad, "/ziel");
    EXPECT_EQ(a.Status, 200);
}

TEST(HttpClient, FormUploadSendsTheFieldsInOrderWithTheFilePart)
{
    TTempOrdner ordner;
    const std::string datei = ordner.Datei("123456-A0001.lumo");
    // Zero bytes, 0xFF and a "--" as in a multipart boundary test that the file travels as raw
    // bytes. The zeros are built by count because a string made from a literal would end at the
    // first one.
    const std::string inhalt = std::string("[Evaluierung]\r\nTyp_Applikation=WG-Druck\r\n") + std::string(3, '\0') + "\xff\xe4--x";
    Schreiben(datei, inhalt);
    TLoopbackHttpServer server({{200, "OK"}});
    THttpClient client(support::TestCaDatei());
    const THttpAntwort a = client.Post(server.Url("/CheckGuetesiegel.php"),
                                       {TFormFeld::Feld("userid", testkonto::Benutzer), TFormFeld::Feld("password", testkonto::Passwort),
                                        TFormFeld::Feld("et", "0"), TFormFeld::Datei("lumofile", datei)});
    ASSERT_TRUE(a.Gemacht) << a.Fehler;
    EXPECT_EQ(a.Text, "OK");
    const auto anfragen = server.Anfragen();
    ASSERT_EQ(anfragen.size(), 1u);
    const auto& r = anfragen[0];
    EXPECT_EQ(r.Methode, "POST");
    // Searching backwards from position 0 can match only at the start, so the result 0 means
    // "begins with". The boundary itself is left open.
    EXPECT_EQ(r.KopfWert("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    ASSERT_EQ(r.Teile.size(), 4u);
    const char* namen[] = {"userid", "password", "et", "lumofile"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(r.Teile[i].Name, namen[i]);
    EXPECT_EQ(r.Teile[0].Daten, testkonto::Benutzer);
    EXPECT_EQ(r.Teile[1].Daten, testkonto::Passwort);
    EXPECT_EQ(r.Teile[2].Daten, "0");
    EXPECT_EQ(r.Teile[3].Dateiname, "123456-A0001.lumo");
    EXPECT_EQ(r.Teile[3].Inhaltstyp, "application/octet-stream");
    EXPECT_EQ(r.Teile[3].Daten, inhalt);

    // The error must name the unreadable file, and the server's count stays at 1: the upload fails
    // before a request goes out.
    const THttpAntwort fehlt = client.Post(server.Url("/x"), {TFormFeld::Datei("lumofile", ordner.Datei("fehlt.lumo"))});
    EXPECT_FALSE(fehlt.Gemacht);
    EXPECT_NE(fehlt.Fehler.find("fehlt.lumo"), std::string::npos) << fehlt.Fehler;
    EXPECT_EQ(server.Anfragen().size(), 1u);
}

TEST(HttpClient, GoesThroughTheProxyByConnect)
{
    TLoopbackHttpServer server({{200, "3.1.1"}});
    support::TLoopbackProxy proxy;
    THttpClient client(support::TestCaDatei());
    client.SetProxy("127.0.0.1", proxy.Port());
    const THttpAntwort a = client.Get(server.Url("/version"));
    ASSERT_TRUE(a.Gemacht) << a.Fehler;
    EXPECT_EQ(a.Text, "3.1.1");
    // The proxy sees host and port alone; the path /version travels inside the tunnel and appears
    // at the server.
    EXPECT_EQ(proxy.Anfragen(), std::vector<std::string>{"CONNECT 127.0.0.1:" + std::to_string(server.Port()) + " HTTP/1.1"});
    ASSERT_EQ(server.Anfragen().size(), 1u);
    EXPECT_EQ(server.Anfragen()[0].Pfad, "/version");
}

// Every one is an error naming the host, never a success, and shows no password.
TEST(HttpClient, FailedExchangesAreErrors)
{
    struct TFall {
        const char* was;
        THttpSkriptAntwort antwort;
        support::TZertifikat zertifikat = support::ServerZertifikat();
        bool http = false;
        const char* grund = ""; // a piece of the cause
    };
    const TFall faelle[] = {
        {"delayed past the time-out", {200, "3.1.1", {}, 3000ms}, support::ServerZertifikat(), false, "antwortet nicht"},
        {"cut in the middle of the reply", {200, "OK\nName\nFirma", {}, 0ms, true}, support::ServerZertifikat(), false, "brach"},
        {"plain http", {200, "OK"}, support::ServerZertifikat(), true, "https"},
        {"certificate of a foreign CA", {200, "OK"}, support::FremdesZertifikat(), false, "nicht vertrauensw"},
        {"certificate of another host", {200, "OK"}, support::ZertifikatAndererName(), false, "anderen Servernamen"},
        {"reply over 1 MiB", {200, std::string(THttpClient::MaxAntwort + 1, 'x')}, support::ServerZertifikat(), false, "1 MiB"},
    };
    for (const TFall& f : faelle) {
        TLoopbackHttpServer server({f.antwort}, f.zertifikat);
        THttpClient client(support::TestCaDatei());
        // Far below the 3000 ms delay of the first case, so that one runs into the limit.
        client.SetZeitgrenzen({1000ms, 1000ms});
        std::string url = server.Url("/HoleAusstellerDaten.php");
        // Replaces the five characters of "https" and keeps host, port and path.
        if (f.http) url.replace(0, 5, "http");
        const THttpAntwort a = client.Post(url, {TFormFeld::Feld("userid", testkonto::Benutzer),
                                                 TFormFeld::Feld("password", testkonto::Passwort), TFormFeld::Feld("et", "0")});
        EXPECT_FALSE(a.Gemacht) << f.was;
        // Also holds for the reply that was cut off: the part that did arrive is not handed to the
        // caller.
        EXPECT_EQ(a.Text, "") << f.was;
        EXPECT_EQ(a.Fehler.rfind("127.0.0.1: ", 0), 0u) << f.was << ": " << a.Fehler;
        EXPECT_NE(a.Fehler.find(f.grund), std::string::npos) << f.was << ": " << a.Fehler;
        // The password was a field of the form just posted, so it could have slipped into the
        // text.
        EXPECT_EQ(a.Fehler.find(testkonto::Passwort), std::string::npos) << f.was;
        if (f.http) {
            EXPECT_TRUE(server.Anfragen().empty()) << "an http request reached the server";
        }
    }
}

// A chain of redirects, each to the next server, the last answering "ende".
THttpAntwort Umleitungen(int anzahl, size_t& erreicht)
{
    // Built from the end: the front server answers "ende", and each new one redirects to the
    // server added before it. For anzahl 3 that makes four servers, and the client starts at the
    // last.
    std::vector<std::unique_ptr<TLoopbackHttpServer>> kette;
    kette.push_back(std::make_unique<TLoopbackHttpServer>(std::vector<THttpSkriptAntwort>{{200, "ende"}}));
    for (int i = 0; i < anzahl; ++i)
        kette.push_back(std::make_unique<TLoopbackHttpServer>(
            std::vector<THttpSkriptAntwort>{{302, "", {{"Location", kette.back()->Url("/weiter")}}}}));
    THttpClient client(support::TestCaDatei());
    THttpAntwort a = client.Get(kette.back()->Url("/start"));
    // How many requests got as far as the end of the chain: 1 when all redirects were followed, 0
    // when the client gave up earlier.
    erreicht = kette.front()->Anfragen().size();
    return a;
}

TEST(HttpClient, FollowsAtMostThreeRedirects)
{
    size_t erreicht = 0;
    const THttpAntwort drei = Umleitungen(3, erreicht);
    EXPECT_TRUE(drei.Gemacht) << drei.Fehler;
    EXPECT_EQ(drei.Text, "ende");
    EXPECT_EQ(erreicht, 1u);
    // One redirect more than allowed: the client fails as a whole instead of returning the last
    // 302 as its answer.
    const THttpAntwort vier = Umleitungen(4, erreicht);
    EXPECT_FALSE(vier.Gemacht);
    EXPECT_EQ(vier.Fehler.rfind("127.0.0.1: ", 0), 0u) << vier.Fehler;
    EXPECT_EQ(erreicht, 0u);
}

TEST(HttpClient, NeverFollowsARedirectFromHttpsToHttp)
{
    TLoopbackHttpServer ziel({{200, "ziel"}});
    std::string http = ziel.Url("/ziel");
    // Same server and port with the scheme changed, so the scheme is the one reason to refuse the
    // redirect.
    http.replace(0, 5, "http");
    TLoopbackHttpServer server({{302, "", {{"Location", http}}}});
    THttpClient client(support::TestCaDatei());
    const THttpAntwort a = client.Get(server.Url("/weiter"));
    EXPECT_FALSE(a.Gemacht);
    EXPECT_NE(a.Fehler, "");
    EXPECT_TRUE(ziel.Anfragen().empty());
}

} // namespace

// A server that takes the connection and never answers: the exchange ends at its time limit
// with a German cause, or at once when the caller's poll says so.
TEST(HttpClient, ASilentServerEndsAtTheLimitOrWhenTheCallerStops)
{
    support::TSchweigenderServer server;
    THttpClient client(support::TestCaDatei());
    // The limit for the whole exchange, 300 ms, is the shorter one and ends the wait.
    client.SetZeitgrenzen({1000ms, 300ms});
    THttpAntwort a = client.Get(server.Url("/version"));
    EXPECT_FALSE(a.Gemacht);
    EXPECT_FALSE(a.Abgebrochen);
    // The literal is split after \xFC because the "be" that follows would be read as more hex
    // digits of the escape.
    EXPECT_EQ(a.Fehler, "127.0.0.1: der Server antwortet nicht (Zeit\xFC" "berschreitung)");
    int gefragt = 0;
    TZeitgrenzen z{20000ms, 20000ms};
    // Answers false twice and true from the third call on, so the client must keep asking while it
    // waits.
    z.Abbrechen = [&gefragt] { return ++gefragt >= 3; };
    client.SetZeitgrenzen(z);
    const auto beginn = std::chrono::steady_clock::now();
    a = client.Get(server.Url("/version"));
    // With limits of 20 s, an end within 5 s can come only from the poll and not from a time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, 5s);
    EXPECT_TRUE(a.Abgebrochen);
    EXPECT_EQ(a.Fehler, "127.0.0.1: vom Anwender abgebrochen");
    EXPECT_GE(gefragt, 3);
}
