/*
 * Checks how addresses, documents and help files are handed to the desktop and how other programs
 * are started. SetDesktopAufruf puts a recording function in place of the real desktop call, so
 * nothing opens and the tests can compare what would have been opened. Starting is tested with a
 * helper program that writes its arguments to one file and runs until another appears, which lets
 * a test choose when the process is ready and when it ends.
 */
#include "OwlTestApp.h"

#include "owl/Desktop.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A piece is stored when its zero byte is met, so an empty argument gives an empty string and text
// behind the last zero byte is left out: "a\0\0b\0" becomes "a", "" and "b".
std::vector<std::string> Gelesen(const std::string& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    const std::string alles((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    std::vector<std::string> r;
    std::string teil;
    for (char c : alles) {
        if (c == '\0') {
            r.push_back(teil);
            teil.clear();
        } else {
            teil += c;
        }
    }
    return r;
}

} // namespace

TEST(Desktop, OnlyWebAndMailAddressesReachTheDesktop)
{
    std::vector<std::string> geoeffnet;
    // The recorder answers true, as a desktop that took the address would. It refers to a local
    // vector, so the former function has to be back before the test returns.
    const TDesktopAufruf vorher = SetDesktopAufruf([&](const std::string& a) {
        geoeffnet.push_back(a);
        return true;
    });
    EXPECT_TRUE(AdresseOeffnen("mailto:a@b.de"));
    EXPECT_TRUE(AdresseOeffnen("https://www.beispiel.de/seite?x=1"));
    EXPECT_TRUE(AdresseOeffnen("HTTP://www.beispiel.de"));
    for (const char* falsch : {"file:///etc/passwd", "file:/home", "javascript:alert(1)", "/usr/bin/xterm",
                               "ftp://x.de", "http://", "mailto:", "", "http://a b.de"})
        EXPECT_FALSE(AdresseOeffnen(falsch)) << falsch;
    // The scheme comes out in lower case, and the refused addresses have left no entry.
    EXPECT_EQ(geoeffnet, (std::vector<std::string>{"mailto:a@b.de", "https://www.beispiel.de/seite?x=1",
                                                   "http://www.beispiel.de"}));

    // A document by its type: an existing file as its address, a missing one not at all.
    QTemporaryDir ordner;
    const std::string datei = ordner.path().toStdString() + "/Gebäudeaufnahme.pdf";
    std::ofstream(datei) << "%PDF";
    geoeffnet.clear();
    EXPECT_TRUE(DokumentOeffnen(datei));
    EXPECT_FALSE(DokumentOeffnen(ordner.path().toStdString() + "/fehlt.pdf"));
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0].rfind("file:///", 0), 0u);

    // Help: a missing file is told to the caller, HELP_QUIT does nothing, a context is the anchor.
    EXPECT_EQ(WinHelp(ordner.path().toStdString() + "/hilfe.html", HELP_FINDER, 0), THilfeErgebnis::DateiFehlt);
    // The file is still missing at this point, so the answer shows that HELP_QUIT does not depend
    // on it.
    EXPECT_EQ(WinHelp(ordner.path().toStdString() + "/hilfe.html", HELP_QUIT, 0), THilfeErgebnis::Erledigt);
    const std::string hilfe = ordner.path().toStdString() + "/hilfe.html";
    std::ofstream(hilfe) << "<html/>";
    geoeffnet.clear();
    EXPECT_EQ(WinHelp(hilfe, HELP_CONTEXT, 1000), THilfeErgebnis::Erledigt);
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_NE(geoeffnet[0].find("#1000"), std::string::npos);
    SetDesktopAufruf(vorher);
}

TEST(Desktop, AProgramGetsEachArgumentWholeAndIsKnownWhileItRuns)
{
    TestApp();
    QTemporaryDir ordner;
    const std::string aus = ordner.path().toStdString() + "/argumente";
    const std::string ende = ordner.path().toStdString() + "/ende";
    // A shell would split this text or run parts of it; that it arrives whole, like the empty
    // argument after it, shows that none stands between.
    const std::string schwierig = "/tmp/Mein Projekt \"neu\"; rm -rf x $(echo y) 'z'.pbt";
    TProzess p = ProgrammStarten(ARGUMENTE_PROGRAMM, {aus, ende, schwierig, "", "zwei"});
    ASSERT_TRUE(p.Gestartet());
    // Ready once its file is there; it still runs then.
    EXPECT_EQ(WarteBisBereit(
                  p, [&] { return std::filesystem::exists(aus); }, 10000),
              TWarteErgebnis::Bereit);
    EXPECT_TRUE(p.Laeuft());
    EXPECT_EQ(Gelesen(aus), (std::vector<std::string>{schwierig, "", "zwei"}));
    // A wait whose test never holds ends with the process.
    std::ofstream(ende) << "";
    EXPECT_EQ(WarteBisBereit(
                  p, [] { return false; }, 10000),
              TWarteErgebnis::Beendet);
    EXPECT_FALSE(p.Laeuft());

    // The limit.
    std::filesystem::remove(ende);
    // The end file was removed first, since this second process would otherwise find it and end at
    // once. "argumente2" keeps the two outputs apart.
    TProzess q = ProgrammStarten(ARGUMENTE_PROGRAMM, {aus + "2", ende});
    ASSERT_TRUE(q.Gestartet());
    EXPECT_EQ(WarteBisBereit(
                  q, [] { return false; }, 100),
              TWarteErgebnis::Zeitablauf);
    // A wait that runs out leaves the process running; the end file is what stops it below.
    EXPECT_TRUE(q.Laeuft());
    std::ofstream(ende) << "";
    EXPECT_EQ(WarteBisBereit(
                  q, [] { return false; }, 10000),
              TWarteErgebnis::Beendet);
}

TEST(Desktop, OnlyAnAbsolutePathToAnExecutableFileStarts)
{
    QTemporaryDir ordner;
    const std::string nichtAusfuehrbar = ordner.path().toStdString() + "/skript";
    std::ofstream(nichtAusfuehrbar) << "#!/bin/sh\n";
    ::chmod(nichtAusfuehrbar.c_str(), 0644);
    // The relative path leads to a program that exists, so the refusal is due to the form of the
    // path.
    const std::string relativ = std::filesystem::relative(ARGUMENTE_PROGRAMM).string();
    for (const std::string& falsch :
         {relativ, std::string("owl_argumente"), std::string("sh"), std::string(""), ordner.path().toStdString(),
          nichtAusfuehrbar, ordner.path().toStdString() + "/fehlt", std::string("/bin/sh -c true")})
        EXPECT_FALSE(ProgrammStarten(falsch, {}).Gestartet()) << falsch;
    // The lengths given keep the zero byte in the strings. An argument of a new process ends at
    // its first zero byte, so "x\0y" could only arrive as "x".
    EXPECT_FALSE(ProgrammStarten(ARGUMENTE_PROGRAMM, {"/tmp/a", "/tmp/b", std::string("x\0y", 3)}).Gestartet());
    EXPECT_FALSE(ProgrammStarten(std::string(ARGUMENTE_PROGRAMM) + std::string("\0x", 2), {}).Gestartet());
    TProzess leer;
    EXPECT_FALSE(leer.Laeuft());
}
