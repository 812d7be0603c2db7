// The settings: the dialog's round trips through the file, its number messages, the
// defaults, the picture size check, the scrambling of old passwords and where the
// passwords go instead (never into the settings file), with the modes of files and folder.

#include "CertprintTestHilfen.h"

#include "einstellungen/Kennwortablage.h"
#include "einstellungen/Ordner.h"
#include "einstellungen/TOptions1.h"
#include "start/CertprintIds.h"

#include "owl/Controls.h"
#include "owl/TModalHandler.h"
#include "support/TestDateien.h"
#include "win/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

using namespace certprint;

namespace {

int Modus(const std::string& pfad)
{
    struct stat st
    {
    };
    return ::stat(pfad.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

class Einstellungsdialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        certprint_test::App();
        certprint_test::StartZuruecksetzen({});
        Einstellungen() = TEinstellungen();
        ::setenv("XDG_CONFIG_HOME", Basis.pfad.c_str(), 1);
        Konfig = KonfigOrdner();
        ASSERT_EQ(Konfig, Basis.Ordnername + "hitzewacht/certprint/");
        Datei = Einstellungsdatei(false);
    }
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }
    std::unique_ptr<TOptions1> Dialog()
    {
        return std::make_unique<TOptions1>(nullptr, Datei, SitzungsablageOeffnen(Sitzung));
    }
    std::string Wert(const char* abschnitt, const char* schluessel)
    {
        char b[256];
        GetPrivateProfileString(abschnitt, schluessel, "<fehlt>", b, sizeof b, Datei.c_str());
        return b;
    }
    TTempOrdner Basis{"certprint_einstellungen"};
    std::string Konfig, Datei;
    std::shared_ptr<TKennwortwerte> Sitzung = std::make_shared<TKennwortwerte>(); // this test's program run
};

void Setzen(TWindow& w, int id, const char* text) { w.SetDlgItemText(id, text); }

TEST_F(Einstellungsdialog, TheFileNameAndTheDefaultsOfANewFile)
{
    EXPECT_EQ(Datei, Konfig + "vexa_" + Anmeldename() + ".ini");
    EXPECT_EQ(Einstellungsdatei(true), Konfig + "vexa.ini");
    auto d = Dialog();
    EXPECT_EQ(d->Felder.SMTPPort, "25");
    EXPECT_EQ(d->Felder.SenderName, "vexa Anwender");
    EXPECT_EQ(d->Felder.UserName, ""); // no login without authentication
    EXPECT_EQ(d->Felder.tbImageWidth, "800");
    EXPECT_EQ(d->Felder.HTTPProxyPort, "");
    EXPECT_TRUE(d->Felder.cbLargeImages && d->Felder.rbOutputStandard);
    EXPECT_EQ(Einstellungen().Mail_Checked_Date, 10000);
    EXPECT_EQ(Einstellungen().versioncheck_url, "");
    ASSERT_TRUE(d->SaveOptions());
    // The order of a new file's sections, and the modes.
    const std::string inhalt = Inhalt(Datei);
    size_t vorher = 0;
    for (const char* abschnitt : {"[mail]", "[http]", "[images]", "[output]", "[user]"}) {
        const size_t p = inhalt.find(abschnitt);
        ASSERT_NE(p, std::string::npos) << abschnitt;
        EXPECT_GE(p, vorher) << abschnitt;
        vorher = p;
    }
    EXPECT_EQ(Wert("user", "encryptOld"), "no");
    EXPECT_EQ(Modus(Datei), 0600);
    EXPECT_EQ(Modus(Basis.Ordnername + "hitzewacht/certprint"), 0700);
}

TEST_F(Einstellungsdialog, NumbersRoundTripAndWrongOnesKeepTheDialogOpen)
{
    auto d = Dialog();
    TModalHandler dialoge;
    dialoge.Dialog([](TWindow& w) {
        EXPECT_TRUE(RenderToPng(w, certprint_test::Bilddatei("certprint_einstellungen.png")));
        Setzen(w, IDC_HTTPPROXY, "proxy.intern");
        Setzen(w, IDC_HTTPPROXYPORT, "");
        Setzen(w, IDC_TBIMAGEWIDTH, "1024");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(d->Execute(), IDOK);
    EXPECT_EQ(Wert("http", "proxyport"), "0");
    EXPECT_EQ(Wert("images", "maxwidth"), "1024");
    EXPECT_EQ(Einstellungen().maxwidth, 1024);
    EXPECT_EQ(d->Felder.HTTPProxyPort, "");

    struct
    {
        int id;
        const char* text;
        const char* meldung;
    } const falsch[] = {
        {IDC_HTTPPROXYPORT, "abc", "Bitte geben Sie eine Zahl f\xC3\xBCr HTTP-Proxy-Port ein"},
        {IDC_SMTPPORT, "25a", "Bitte geben Sie eine Zahl f\xC3\xBCr SMTP-Port ein"},
        {IDC_TBIMAGEHEIGHT, "", "Bitte geben Sie eine Zahl f\xC3\xBCr die maximale Bildh\xC3\xB6he ein"},
    };
    for (const auto& f : falsch) {
        bool offen = false;
        std::string danach;
        dialoge.Dialog([&](TWindow& w) {
            Setzen(w, f.id, f.text);
            w.SendMessage(WM_COMMAND, IDOK);
            offen = w.IsWindow();
            danach = w.GetDlgItemText(f.id);
        });
        dialoge.MessageBoxAnswer(IDOK);
        EXPECT_EQ(d->Execute(), IDCANCEL) << f.text;
        EXPECT_TRUE(offen) << f.text;
        EXPECT_EQ(dialoge.Shown().back().Text, f.meldung);
        // The rejected entry shows the stored value again.
        EXPECT_NE(danach, f.text);
    }
    EXPECT_EQ(Wert("http", "proxyport"), "0");
}

TEST_F(Einstellungsdialog, DefaultsThenCancelChangeNothingAndDefaultsThenOkWriteThem)
{
    Schreiben(Datei, "[mail]\r\nsmtp_server=mail.intern\r\nsmtp_port=587\r\nauthrequired=1\r\nusername=hans\r\n"
                     "[images]\r\nmaxwidth=2000\r\n");
    auto d = Dialog();
    EXPECT_TRUE(d->Felder.AuthRequired);
    EXPECT_EQ(d->Felder.UserName, "hans");
    const std::string vorher = Inhalt(Datei);
    TModalHandler dialoge;
    dialoge.Dialog([](TWindow& w) {
        w.SendMessage(WM_COMMAND, IDC_RESET);
        EXPECT_EQ(w.GetDlgItemText(IDC_SMTPPORT), "25");
        EXPECT_EQ(w.GetDlgItemText(IDC_USERNAME), "");
        EXPECT_EQ(w.IsDlgButtonChecked(IDC_AUTHREQUIRED), static_cast<UINT>(BF_UNCHECKED));
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(d->Execute(), IDCANCEL);
    EXPECT_EQ(Inhalt(Datei), vorher);
    dialoge.Dialog([](TWindow& w) {
        w.SendMessage(WM_COMMAND, IDC_RESET);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(d->Execute(), IDOK);
    EXPECT_EQ(Wert("mail", "smtp_port"), "25");
    EXPECT_EQ(Wert("mail", "smtp_server"), "");
    EXPECT_EQ(Wert("mail", "username"), ""); // authentication off writes no user name
    EXPECT_EQ(Wert("images", "maxwidth"), "800");
}

TEST_F(Einstellungsdialog, TheDefaultServerTakesNoLogin)
{
    // The built-in server is empty: a file without a server comes up without a login,
    // whatever authrequired says; a named server keeps it.
    for (const auto& [server, an] : {std::pair<std::string, bool>{"", false}, {"mail.intern", true}}) {
        Schreiben(Datei, "[mail]\r\nsmtp_server=" + server + "\r\nauthrequired=1\r\nusername=hans\r\n");
        auto d = Dialog();
        EXPECT_EQ(d->Felder.AuthRequired, an) << server;
        EXPECT_EQ(d->Felder.UserName, an ? "hans" : "") << server;
        TModalHandler dialoge;
        dialoge.Dialog([an = an](TWindow& w) {
            EXPECT_EQ(w.ChildWithId(IDC_USERNAME)->IsWindowEnabled(), an);
            w.SendMessage(WM_COMMAND, IDCANCEL);
        });
        d->Execute();
    }
}

TEST_F(Einstellungsdialog, TextsWithBlanksOrQuotesAtTheirEndsReadBackAsSaved)
{
    // A read takes blanks at either end and one pair of enclosing quotes away; a save
    // writes such a text so that it comes back as it was, the file's own quotes included.
    for (const std::string t : {" Hans", "M\xFCller ", "\"Planer\"", "'a'", "\"\"x\"\"", "\" \"", "\"halb", "a \"b\" c", "'"}) {
        TEinstellungen w;
        w.name = w.firma = w.smtp_server = w.userid = t;
        ASSERT_TRUE(EinstellungenSchreiben(Datei, w, 0, SchreibfolgeAnzahl)) << t;
        TEinstellungen r;
        EinstellungenLesen(Datei, r);
        EXPECT_EQ(r.name, t);
        EXPECT_EQ(r.firma, t);
        EXPECT_EQ(r.smtp_server, t);
        EXPECT_EQ(r.userid, t);
    }
    // What an unprotected file holds reads as before.
    Schreiben(Datei, "[user]\r\nname=\"Hans\"\r\nfirma=  Bau GmbH  \r\n");
    TEinstellungen r;
    EinstellungenLesen(Datei, r);
    EXPECT_EQ(r.name, "Hans");
    EXPECT_EQ(r.firma, "Bau GmbH");
}

TEST_F(Einstellungsdialog, ARunOfKeysWritesTheFileAsTheirWritesOneByOne)
{
    // Saved in one write, a run of keys leaves the bytes that writing each key on its own
    // leaves: in the first section of a name, a key of two lines in its first line, new
    // keys and sections at their ends, other lines kept.
    TEinstellungen w;
    w.smtp_server = " mail.intern";
    w.smtp_port = 587;
    w.name = "M\xFCller";
    w.userid = "\"planer\"";
    const std::string vorher = "; Kopf\r\n[mail]\r\nsmtp_port = 25\r\nfremd=1\r\n[user]\r\nname=alt\r\nname=doppelt\r\n"
                               "[MAIL]\r\nsmtp_server=zweite\r\n";
    const std::string einzeln = Basis.Datei("einzeln.ini");
    struct Fall
    {
        std::string inhalt;
        size_t von, bis;
    };
    for (const Fall& f : {Fall{vorher, 0, SchreibfolgeAnzahl}, Fall{vorher, 1, 2}, Fall{vorher, 12, SchreibfolgeAnzahl},
                          Fall{"", 0, SchreibfolgeAnzahl}, Fall{vorher, 3, 3}}) {
        Schreiben(Datei, f.inhalt);
        Schreiben(einzeln, f.inhalt);
        ASSERT_TRUE(EinstellungenSchreiben(Datei, w, f.von, f.bis));
        for (size_t i = f.von; i < f.bis; ++i) {
            ASSERT_TRUE(EinstellungenSchreiben(einzeln, w, i, i + 1));
        }
        EXPECT_EQ(Inhalt(Datei), Inhalt(einzeln)) << f.von << " to " << f.bis;
    }
    // A file that cannot be read is not written, not even in part.
    const std::string ordner = Basis.Datei("ordner.ini");
    std::filesystem::create_directory(ordner);
    EXPECT_FALSE(EinstellungenSchreiben(ordner, w, 0, SchreibfolgeAnzahl));
    EXPECT_TRUE(std::filesystem::is_directory(ordner));
}
TEST_F(Einstellungsdialog, ThePictureSizeCheckAsksOnlyBeyondTheLimits)
{
    auto d = Dialog();
    TModalHandler boxen;
    EXPECT_TRUE(d->checkImageSize(800, 600, "Geb\xE4udefoto"));
    EXPECT_TRUE(boxen.Shown().empty());
    boxen.MessageBoxAnswer(IDNO);
    EXPECT_FALSE(d->checkImageSize(801, 600, "Geb\xE4udefoto"));
    boxen.MessageBoxAnswer(IDYES);
    EXPECT_TRUE(d->checkImageSize(800, 601, "Logo"));
    ASSERT_EQ(boxen.Shown().size(), 2u);
    EXPECT_EQ(boxen.Shown()[0].Text, "Das Bild f\xC3\xBCr: Geb\xC3\xA4udefoto \xC3\xBC"
                                     "berschreitet die eingestellte Maximalgr\xC3\xB6\xC3\x9F"
                                     "e f\xC3\xBCr Bilder.\nDies kann zu gro\xC3\x9F"
                                     "en Pdf-Dateien f\xC3\xBChren.\n\nDiese Meldung k\xC3\xB6nnen sie in den "
                                     "Programmeinstellugen \xC3\xA4ndern.\n\nDas Bild trotzdem laden ?");
    Einstellungen().show_warning = false;
    EXPECT_TRUE(d->checkImageSize(5000, 5000, "Logo"));
    EXPECT_EQ(boxen.Shown().size(), 2u);
}

TEST_F(Einstellungsdialog, ScramblingUndoesItselfOverTheFirstTwentyCharacters)
{
    std::string alle;
    for (int c = 32; c <= 254; ++c) alle.push_back(static_cast<char>(c));
    for (size_t von = 0; von < alle.size(); von += 20) {
        const std::string t = alle.substr(von, 20);
        EXPECT_EQ(TOptions1::Decrypt(TOptions1::Encrypt(t)), t) << von;
    }
    EXPECT_EQ(TOptions1::Decrypt(TOptions1::Encrypt("\xFF")), " ");
    const std::string lang = "abcdefghijklmnopqrstUVWXY";
    EXPECT_EQ(TOptions1::Encrypt(lang).substr(20), "UVWXY");
    EXPECT_NE(TOptions1::Encrypt(lang).substr(0, 20), lang.substr(0, 20));
    EXPECT_EQ(TOptions1::Encrypt(""), "");
}

TEST_F(Einstellungsdialog, PasswordsGoToTheStoreAndNeverIntoTheFile)
{
    {
        auto d = Dialog();
        TModalHandler dialoge;
        dialoge.Dialog([](TWindow& w) {
            Setzen(w, IDC_TBVEXAUSERID, "planer@example.org");
            Setzen(w, IDC_TBVEXAPASSWORD, "Geheim \xE4 1");
            Setzen(w, IDC_SMTPSERVER, "mail.intern");
            w.CheckDlgButton(IDC_AUTHREQUIRED, BF_CHECKED);
            w.SendMessage(WM_COMMAND, IDC_AUTHREQUIRED);
            EXPECT_TRUE(w.ChildWithId(IDC_SMTPPASSWORD)->IsWindowEnabled());
            Setzen(w, IDC_USERNAME, "hans");
            Setzen(w, IDC_SMTPPASSWORD, "Postkennwort");
            w.SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(d->Execute(), IDOK);
    }
    const std::string ini = Inhalt(Datei);
    EXPECT_EQ(ini.find("Geheim"), std::string::npos);
    EXPECT_EQ(ini.find("Postkennwort"), std::string::npos);
    EXPECT_EQ(Wert("user", "password"), "<fehlt>");
    EXPECT_EQ(Wert("user", "userid"), "planer@example.org");
    // Nothing of them is written anywhere in the settings folder.
    for (const auto& e : std::filesystem::recursive_directory_iterator(Konfig))
        if (e.is_regular_file()) EXPECT_EQ(Inhalt(e.path().string()).find("Geheim"), std::string::npos) << e.path();
    // A new dialog of the same program run has them back.
    auto d = Dialog();
    EXPECT_EQ(d->Felder.tbVexaPassword, "Geheim \xE4 1");
    EXPECT_EQ(d->Felder.SMTPPassword, "Postkennwort");
    EXPECT_EQ(Einstellungen().password, "Geheim \xE4 1");
    // Without the desktop's store the dialog says that they are not kept.
    TModalHandler dialoge;
    dialoge.Dialog([](TWindow& w) {
        EXPECT_NE(w.GetDlgItemText(IDC_KENNWORTABLAGE).find("nicht gespeichert"), std::string::npos);
        EXPECT_EQ(w.GetDlgItemText(IDC_TBVEXAPASSWORD), "Geheim \xE4 1");
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    d->Execute();
    // The next program run has no password without a secret service.
    Sitzung = std::make_shared<TKennwortwerte>();
    EXPECT_EQ(Dialog()->Felder.tbVexaPassword, "");
}

TEST_F(Einstellungsdialog, AnOldScrambledPasswordIsTakenButStaysInTheFileWithoutASecretService)
{
    for (const bool alt : {true, false}) {
        const std::string kennwort = "altes Kennwort 12345 und mehr";
        // The older scheme undone by the older table; written here by its inverse.
        std::string verschluesselt;
        if (alt) {
            // DecryptOld subtracts; find for each position the code that gives the character.
            for (size_t i = 0; i < kennwort.size(); ++i) {
                if (i >= 20) {
                    verschluesselt.push_back(kennwort[i]);
                    continue;
                }
                for (int c = 32; c < 256; ++c) {
                    std::string probe = verschluesselt + static_cast<char>(c);
                    if (TOptions1::DecryptOld(probe).back() == kennwort[i]) {
                        verschluesselt = probe;
                        break;
                    }
                }
            }
            ASSERT_EQ(TOptions1::DecryptOld(verschluesselt), kennwort);
        } else {
            verschluesselt = TOptions1::Encrypt(kennwort);
        }
        Schreiben(Datei, "[user]\r\nuserid=alt@example.org\r\npassword=" + verschluesselt + "\r\n" +
                             (alt ? "" : "encryptOld=no\r\n"));
        Sitzung = std::make_shared<TKennwortwerte>();
        auto d = Dialog();
        EXPECT_EQ(d->Felder.tbVexaPassword, kennwort) << alt;
        // The session's memory forgets it, so the file keeps the old entry as it was.
        EXPECT_EQ(Wert("user", "password"), verschluesselt);
        EXPECT_EQ(Wert("user", "userid"), "alt@example.org");
        std::string gespeichert;
        EXPECT_TRUE(SitzungsablageOeffnen(Sitzung)->Lesen("vexa_" + Anmeldename() + ".ini/vexa", gespeichert));
        EXPECT_EQ(gespeichert, kennwort);
    }
}

} // namespace

namespace {

TEST(Kennwortablage, WithoutASessionBusThePasswordsAreKeptInMemoryOnly)
{
    struct TUmgebung
    {
        const char* name;
        std::string wert;
        bool gesetzt;
    } vorher[] = {{"DBUS_SESSION_BUS_ADDRESS", "", false}, {"XDG_RUNTIME_DIR", "", false}};
    for (auto& v : vorher) {
        if (const char* w = std::getenv(v.name)) v.wert = w, v.gesetzt = true;
        ::unsetenv(v.name);
    }
    EXPECT_EQ(SchluesselbundOeffnen(), nullptr);
    auto ablage = KennwortablageOeffnen();
    EXPECT_FALSE(ablage->Schluesselbund());
    EXPECT_TRUE(ablage->Speichern("vexa.ini/vexa", " mit Leerzeichen = und \xE4 "));
    std::string wert;
    // Another store of the same program run sees it.
    EXPECT_TRUE(KennwortablageOeffnen()->Lesen("vexa.ini/vexa", wert));
    EXPECT_EQ(wert, " mit Leerzeichen = und \xE4 ");
    EXPECT_TRUE(ablage->Speichern("vexa.ini/vexa", ""));
    EXPECT_FALSE(ablage->Lesen("vexa.ini/vexa", wert));
    for (const auto& v : vorher)
        if (v.gesetzt) ::setenv(v.name, v.wert.c_str(), 1);
}

} // namespace
