// Old project files opened through the program: asked, backed up, carried through the
// steps, saved and opened again; every refusal and failure leaving the project file as it
// was. Old library files met at start-up, with stand-in library steps.

#include "EnveloTestHilfen.h"

#include "AltDateien11.h"
#include "AltDateien16.h"
#include "Projektbau26.h"

#include "programm/TProgrammZustand.h"
#include "shell/bauphysMDIClient.h"

#include "model/TBaustoffDatei.h"
#include "model/TBauteilDatei.h"
#include "model/TBeschreibung.h"
#include "model/TFensterDatei.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "records/TDateiKopf.h"
#include "upgrader/common/Bibliotheksschritte.h"
#include "upgrader/common/Schritttabelle.h"

#include "owl/TProgrammBotschaften.h"
#include "win/FileHelpers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

// The variant has the EN_14.00 layout, as in KitaEN13; the two projects differ only in the project
// class around it. release() hands the variant to the container, so the unique_ptr no longer
// deletes it.
std::unique_ptr<TGesamtProjektVersion19> KitaEN12()
{
    auto g = std::make_unique<TGesamtProjektVersion19>("");
    g->Varianten.Add(bau11::VarianteEN14().release());
    return g;
}
std::unique_ptr<TGesamtProjektVersion20> KitaEN13()
{
    auto g = std::make_unique<TGesamtProjektVersion20>("");
    g->Varianten.Add(bau11::VarianteEN14().release());
    return g;
}

// One old version the tests can produce on demand. `schreiben` writes a project of that version to
// the given path and returns whether that worked, so the tests can loop over versions without
// knowing the project classes behind them.
struct TAltdatei
{
    const char* version;
    int code;
    std::function<bool(const std::string&)> schreiben;
};
// The builder is captured by value, so an entry stays usable after the table that held it is gone.
// It runs anew at each call of `schreiben`; the project it returns lives until the end of that
// expression, long enough for Projektdatei to write it.
template <class F> TAltdatei Alt(const char* version, int code, F bau)
{
    return {version, code, [bau](const std::string& p) { return alt::Projektdatei(p, *bau()); }};
}
// Oldest version first, and the order matters: other tests pick entries by position. Index 3 is
// EN_14.00, index 8 and back() are EN_19.00. A new version goes at the end, and those positions
// must then be looked at again.
std::vector<TAltdatei> Altdateien()
{
    return {Alt("EN_11.00", 14, bau11::KitaEN11),  Alt("EN_12.00", 15, KitaEN12),
            Alt("EN_13.00", 16, KitaEN13),         Alt("EN_14.00", 17, bau11::KitaEN14),
            Alt("EN_15.00", 18, bau11::KitaEN15),  Alt("EN_16.00", 19, alt16::Projekt16),
            Alt("EN_17.00", 20, alt16::Projekt17), Alt("EN_18.00", 21, alt16::Projekt18),
            Alt("EN_19.00", 22, bau::Kita)};
}

// The version text starts at byte 80 of the header and ends at the first NUL. `datei` must hold at
// least 80 bytes; with exactly 80 the result is empty, because c_str() supplies the closing NUL.
std::string Version(const std::string& datei) { return std::string(datei.c_str() + 80); }

// The header of `inhalt` naming another version (and file type).
std::string MitVersion(std::string inhalt, const char* version)
{
    // The ten bytes are cleared first because the new text may be shorter than the old one: "6.00"
    // copied over "EN_20.00" would otherwise read "6.000.00". `inhalt` needs at least 90 bytes,
    // and a version may have at most nine characters so that a NUL remains.
    std::memset(inhalt.data() + 80, 0, 10);
    std::memcpy(inhalt.data() + 80, version, std::strlen(version));
    return inhalt;
}

// Enters a step for the test and puts back the one it replaced.
struct TErsatzschritt
{
    int nummer;
    upgrade::TSchritt vorher;
    TErsatzschritt(int n, upgrade::TSchritt s) : nummer(n), vorher(upgrade::SchrittEintragen(n, std::move(s))) {}
    ~TErsatzschritt() { upgrade::SchrittEintragen(nummer, std::move(vorher)); }
};

// A message box as the program shows it (the window layer's Qt box), rendered to a file.
bool MeldungAlsBild(const std::string& text, const std::string& titel, UINT typ, const std::string& datei)
{
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(titel));
    box.setText(QString::fromStdString(text));
    // The icon and the buttons share one number, so each is cut out with its own mask. MB_YESNO |
    // MB_ICONQUESTION is 0x24: the icon mask leaves 0x20, the question mark, and the type mask
    // further down leaves 4, the Yes/No pair.
    switch (typ & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    default: break;
    }
    if ((typ & MB_TYPEMASK) == MB_YESNO) {
        box.addButton("&Ja", QMessageBox::YesRole);
        box.addButton("&Nein", QMessageBox::NoRole);
    } else {
        // Types other than Yes/No are drawn with a single OK button, so the picture shows text,
        // title and icon faithfully but not a Cancel button.
        box.addButton("OK", QMessageBox::AcceptRole);
    }
    box.adjustSize();
    // show() returns at once, where exec() would wait for a click. The events are then processed
    // so that the box is laid out and painted before it is grabbed.
    box.show();
    QApplication::processEvents();
    const bool ok = box.grab().save(QString::fromStdString(datei));
    box.hide();
    return ok;
}

// Gives its tests one project path and the backup path belonging to it: same folder, same stem,
// extension .BAK. Neither file exists until a test or the program writes it.
class TKonvertieren : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        Projekt = Datei("Kita.pbt");
        Sicherung = Datei("Kita.BAK");
    }
    std::string Projekt, Sicherung;
};

// Walks through the table of old versions, starting the program twice per version. The first start
// must ask two questions and convert; the second must ask nothing, which shows that the converted
// file was really saved under the current version.
TEST_F(TKonvertieren, EveryVersionFromEN11IsUpgradedOnceBackedUpAndOpenedUnchanged)
{
    for (const TAltdatei& a : Altdateien()) {
        SCOPED_TRACE(a.version);
        // A backup left by the previous round would bring up a third box, asking whether to
        // replace it, and the count of two below would fail.
        fs::remove(Sicherung);
        ASSERT_TRUE(a.schreiben(Projekt));
        const std::string alt = DateiInhalt(Projekt);
        Boxen.clear();
        // Answers are used up in the order of the boxes: Yes to the conversion, OK to the notice
        // about the backup.
        Antworten({IDYES, IDOK});
        Starten(Projekt);
        ASSERT_EQ(Boxen.size(), 2u);
        EXPECT_EQ(Boxen[0].Titel, "Projekt-Datei \u00f6\x66\x66nen");
        EXPECT_EQ(Boxen[0].Typ, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
        EXPECT_NE(Boxen[1].Text.find("\"Kita.BAK\""), std::string::npos) << Boxen[1].Text;
        EXPECT_TRUE(Prozessende.empty());
        ASSERT_EQ(Zustand().ProjektOffen(), 1);
        // The conversion has already been saved, so the open project must not count as changed;
        // otherwise the user would be asked to save on leaving.
        EXPECT_EQ(Zustand().ProjektGeaendert(), 0);
        EXPECT_GE(Zustand().Projekt()->Varianten.GetItemsInContainer(), 1u);
        // The comparison is made inside EXPECT_TRUE so that a failure does not print two whole
        // binary files.
        EXPECT_TRUE(DateiInhalt(Sicherung) == alt);
        EXPECT_EQ(Version(DateiInhalt(Projekt)), "EN_20.00");
        // Upgraded once: the second start opens it as a current file, without a question.
        Beenden();
        Boxen.clear();
        Starten(Projekt);
        EXPECT_TRUE(Boxen.empty());
        EXPECT_EQ(Zustand().ProjektOffen(), 1);
        Beenden();
    }
    // The question, for a person to look at.
    ASSERT_TRUE(Altdateien().back().schreiben(Projekt));
    Boxen.clear();
    Antworten({IDYES, IDOK});
    Starten(Projekt);
    ASSERT_FALSE(Boxen.empty());
    // The user sees product names, not header texts: EN_19.00 appears as "EnEV X 4.2" and the
    // current version as "RaVI V 5.0".
    EXPECT_EQ(Boxen[0].Text,
              "Das Programm ben\u00f6tigt die Projekt-Datei in der Version RaVI V 5.0.\n"
              "Die Projekt-Datei liegt in der Version EnEV X 4.2 vor. Wollen Sie die Datei jetzt konvertieren?");
    // The picture goes to the working directory instead of the test's folder, and a later run
    // overwrites it.
    EXPECT_TRUE(MeldungAlsBild(Boxen[0].Text, Boxen[0].Titel, Boxen[0].Typ,
                               (fs::current_path() / "envelo_konvertieren_7015.png").string()));
}

TEST_F(TKonvertieren, AFileOfEN19RunsTheLastStepAlone)
{
    upgrade::TSchritt scheitert;
    // Both ways into the step fail: `Datei`, which reads the old file when the step is the first,
    // and `Speicher`, which takes over the result of the step before.
    scheitert.Datei = [](const upgrade::TSchrittAufruf&, upgrade::TStand&) { return upgrade::Unlesbar; };
    scheitert.Speicher = [](const upgrade::TSchrittAufruf&, const upgrade::TStand&, upgrade::TStand&) {
        return upgrade::Unlesbar;
    };
    TErsatzschritt s20(20, scheitert);
    ASSERT_TRUE(alt::Projektdatei(Projekt, *bau::Kita()));
    Antworten({IDYES, IDOK});
    Starten(Projekt);
    EXPECT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_EQ(Version(DateiInhalt(Projekt)), "EN_20.00");
}

// Covers the three points at which the user can back out. Each must end the program once with code
// 0, before the project file or an existing backup has been touched.
TEST_F(TKonvertieren, RefusingAnyQuestionEndsTheProgramAndLeavesTheFilesByteForByte)
{
    ASSERT_TRUE(alt::Projektdatei(Projekt, *bau::Kita()));
    const std::string alt = DateiInhalt(Projekt);
    const struct
    {
        const char* fall;
        // With a backup already present, one more question follows the notice, which is why the
        // third case needs three answers and expects three boxes.
        bool sicherungDa;
        std::vector<int> antworten;
        size_t boxen;
    } faelle[] = {
        {"No to the question", false, {IDNO}, 1},
        {"Cancel on the backup notice", false, {IDYES, IDCANCEL}, 2},
        {"Cancel on replacing a backup", true, {IDYES, IDOK, IDCANCEL}, 3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        fs::remove(Sicherung);
        if (f.sicherungDa) DateiSchreiben(Sicherung, "alte Sicherung");
        Boxen.clear();
        Prozessende.clear();
        // Antworten adds to the list of waiting answers, so feeding it one at a time gives the
        // same order as a single call.
        for (int a : f.antworten) Antworten({a});
        Starten(Projekt);
        EXPECT_EQ(Boxen.size(), f.boxen);
        EXPECT_EQ(Prozessende, std::vector<int>{0});
        EXPECT_EQ(Zustand().ProjektOffen(), 0);
        EXPECT_TRUE(DateiInhalt(Projekt) == alt);
        // A refusal may neither create a backup nor remove one: the file exists afterwards exactly
        // when the case put it there.
        EXPECT_EQ(fs::exists(Sicherung), f.sicherungDa);
        if (f.sicherungDa) EXPECT_EQ(DateiInhalt(Sicherung), "alte Sicherung");
        Beenden();
    }
    // Confirmed, the old backup is replaced by the copy.
    Boxen.clear();
    Prozessende.clear();
    // The backup from the third case is still in place, so the question about replacing it comes
    // again and this time gets OK.
    Antworten({IDYES, IDOK, IDOK});
    Starten(Projekt);
    EXPECT_EQ(Boxen.size(), 3u);
    EXPECT_TRUE(DateiInhalt(Sicherung) == alt);
    EXPECT_EQ(Zustand().ProjektOffen(), 1);
}

TEST_F(TKonvertieren, TheBackupIsTheProjectFileByteForByteAtEverySize)
{
    // SicherungskopieAnlegen belongs to the MDI client, which exists only while the program runs.
    // A sample project is opened for that reason alone; the files copied below have nothing to do
    // with it.
    BeispielprojektKopieren(Datei("Haus.pbt"));
    Starten(Datei("Haus.pbt"));
    ASSERT_NE(App->MdiClient, nullptr);
    // An empty file, one byte short of 512, exactly 512, twice 512, and 1500 bytes, which is twice
    // 512 plus a rest of 476. A copy made in blocks would go wrong at an empty, full or partial
    // last block.
    for (size_t groesse : {0u, 511u, 512u, 1024u, 1500u}) {
        std::string inhalt(groesse, '\0');
        // The bytes run through all 256 values before repeating: 3, 10, 17 and so on up to 255 at
        // position 36, then 6. Position 219 gives 1536, a zero byte, so a copy that treats the
        // content as text would stop there.
        for (size_t i = 0; i < groesse; ++i) inhalt[i] = static_cast<char>(i * 7 + 3);
        const std::string datei = Datei("G" + std::to_string(groesse) + ".pbt");
        DateiSchreiben(datei, inhalt);
        Antworten({IDOK});
        EXPECT_TRUE(App->MdiClient->SicherungskopieAnlegen(datei)) << groesse;
        EXPECT_TRUE(DateiInhalt(Datei("G" + std::to_string(groesse) + ".BAK")) == inhalt) << groesse;
    }
    // A project file named .bak has no backup name of its own: refused, and nothing is written.
    Boxen.clear();
    DateiSchreiben(Datei("Alt.bak"), "x");
    // No answer is queued, because the refusal comes before the usual notice. Upper and lower case
    // make no difference: .bak is refused although the backup would be called .BAK.
    EXPECT_FALSE(App->MdiClient->SicherungskopieAnlegen(Datei("Alt.bak")));
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Typ, static_cast<UINT>(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(DateiInhalt(Datei("Alt.bak")), "x");
    // A copy that cannot be made keeps the backup that was there whole.
    Boxen.clear();
    // A folder under the project's name exists but has no content to read, so the copy fails after
    // the user has agreed to everything. The three boxes are the notice, the question about the
    // old backup and the error.
    fs::create_directory(Datei("Ordner.pbt"));
    DateiSchreiben(Datei("Ordner.BAK"), "vorige Sicherung");
    Antworten({IDOK, IDOK, IDOK});
    EXPECT_FALSE(App->MdiClient->SicherungskopieAnlegen(Datei("Ordner.pbt")));
    ASSERT_EQ(Boxen.size(), 3u);
    EXPECT_EQ(Boxen[2].Text, "Fehler beim Erstellen der Sicherungskopie! Projekt-Datei kann nicht konvertiert werden.");
    EXPECT_EQ(DateiInhalt(Datei("Ordner.BAK")), "vorige Sicherung");
    // Looks for a leftover working copy. The search text begins with a dot, so "Ordner.BAK" itself
    // does not match, while a name such as "x.Ordner.BAK" would.
    for (const auto& e : fs::directory_iterator(Ordner))
        EXPECT_EQ(e.path().filename().string().find(".Ordner.BAK"), std::string::npos) << e.path();
}

TEST_F(TKonvertieren, ACutOffFileIsNeverSavedAndTheUserLearnsWhy)
{
    // EN_14.00 enters at step 16 and passes through several steps, EN_19.00 goes through the last
    // one alone. Damage must be noticed in both, whichever step does the reading.
    for (const TAltdatei& a : {Altdateien()[3], Altdateien()[8]}) {
        SCOPED_TRACE(a.version);
        ASSERT_TRUE(a.schreiben(Projekt));
        std::string inhalt = DateiInhalt(Projekt);
        // The cut is at the end, so the header with its version stays whole and the question and
        // backup go ahead as for a good file. The file must be longer than 100 bytes, or the
        // unsigned size would wrap round.
        inhalt.resize(inhalt.size() - 100);
        DateiSchreiben(Projekt, inhalt);
        fs::remove(Sicherung);
        Boxen.clear();
        Antworten({IDYES, IDOK});
        Starten(Projekt);
        // Question, backup notice, the reason for the failure, and the general message that the
        // project cannot be opened. Only the first two need a chosen answer.
        ASSERT_EQ(Boxen.size(), 4u);
        EXPECT_NE(Boxen[2].Text.find("abgeschnitten"), std::string::npos) << Boxen[2].Text;
        EXPECT_NE(Boxen[2].Text.find("\"Kita.BAK\" bleibt erhalten"), std::string::npos) << Boxen[2].Text;
        EXPECT_EQ(Boxen[3].Text, "Projekt-Datei kann nicht ge\u00f6\x66\x66net werden!");
        EXPECT_EQ(Zustand().ProjektOffen(), 0);
        EXPECT_TRUE(DateiInhalt(Projekt) == inhalt);
        // The backup is taken before the steps read the file, so it holds the cut-off content as
        // well.
        EXPECT_TRUE(DateiInhalt(Sicherung) == inhalt);
        Beenden();
    }
}

TEST_F(TKonvertieren, ASaveThatFailsKeepsTheOldFileAndOpensNothing)
{
    ASSERT_TRUE(alt::Projektdatei(Projekt, *bau::Kita()));
    const std::string alt = DateiInhalt(Projekt);
    // After the last step the files of this process may grow no larger than the old file:
    // the backup is made, the save of the larger current file fails.
    const upgrade::TSchritt letzter = *upgrade::Schritt(21);
    upgrade::TSchritt begrenzt = letzter;
    rlimit vorher{};
    ::getrlimit(RLIMIT_FSIZE, &vorher);
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, the write
    // fails with an error instead, which is what the program has to handle here.
    const auto alterSignal = std::signal(SIGXFSZ, SIG_IGN);
    begrenzt.Datei = [&](const upgrade::TSchrittAufruf& a, upgrade::TStand& nach) {
        const upgrade::Ergebnis e = letzter.Datei(a, nach);
        rlimit grenze = vorher;
        // Only the soft limit is lowered. A lowered hard limit could not be raised again without
        // special rights, and the rest of the test process would be stuck with it.
        grenze.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        return e;
    };
    {
        TErsatzschritt s21(21, begrenzt);
        Antworten({IDYES, IDOK});
        Starten(Projekt);
    }
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    // Limit and signal are restored before the first assertion that can leave the test; an early
    // return while they were still changed would make later tests fail when they write files.
    std::signal(SIGXFSZ, alterSignal);
    ASSERT_GE(Boxen.size(), 4u);
    EXPECT_NE(Boxen[2].Text.find("konnte nicht gespeichert werden"), std::string::npos) << Boxen[2].Text;
    EXPECT_EQ(Boxen.back().Text, "Projekt-Datei kann nicht ge\u00f6\x66\x66net werden!");
    EXPECT_EQ(Zustand().ProjektOffen(), 0);
    EXPECT_TRUE(DateiInhalt(Projekt) == alt);
    EXPECT_TRUE(DateiInhalt(Sicherung) == alt);
}

TEST_F(TKonvertieren, VersionsWithoutStepsAreRefusedUntouchedWithoutABackup)
{
    // Every version has its steps now: take the first two out for this test.
    const TErsatzschritt ohne1(1, upgrade::TSchritt{}), ohne2(2, upgrade::TSchritt{});
    BeispielprojektKopieren(Projekt);
    const std::string aktuell = DateiInhalt(Projekt);
    for (const auto& [version, name] : {std::pair{"6.00", "WSVO 6.0"}, {"7.00", "WSVO 7.0"}}) {
        SCOPED_TRACE(version);
        // A current file under an old version text is enough, because the program refuses by the
        // version alone, before it reads any of the content.
        const std::string alt = MitVersion(aktuell, version);
        DateiSchreiben(Projekt, alt);
        Boxen.clear();
        Prozessende.clear();
        // No answers are queued: the refusal is a notice, not a question, and comes before
        // anything is said about a backup.
        Starten(Projekt);
        ASSERT_EQ(Boxen.size(), 1u);
        EXPECT_EQ(Boxen[0].Text, "Die Projekt-Datei\n" + Projekt + "\nliegt in der Version " + name +
                                     " vor. Diese Programmversion kann sie noch nicht konvertieren; die Datei bleibt "
                                     "unver\u00e4ndert, das Programm wird beendet.");
        EXPECT_EQ(Prozessende, std::vector<int>{0});
        EXPECT_TRUE(DateiInhalt(Projekt) == alt);
        EXPECT_FALSE(fs::exists(Sicherung));
        Beenden();
    }
}

// Follows files from before EN_11.00 through the whole chain and checks what accompanies the
// conversion: a description file beside the project, one message to the launcher, and an extra
// notice for the two WSVO versions.
TEST_F(TKonvertieren, TheOldestVersionsWriteTheDescriptionTellTheLauncherAndWSVOGetsItsNote)
{
    // Stand-ins for steps 1 to 12: they carry a marker along, and step 12 hands step 13 a
    // project of EN_11.00.
    std::vector<std::unique_ptr<TErsatzschritt>> ersatz;
    for (int k = 1; k <= 12; ++k) {
        upgrade::TSchritt s;
        // The file is not looked at, since its content is that of a current project under an old
        // version text and no real early step could read it.
        s.Datei = [k](const upgrade::TSchrittAufruf&, upgrade::TStand& nach) {
            nach = std::make_shared<int>(k);
            return upgrade::Gelesen;
        };
        s.Speicher = [k](const upgrade::TSchrittAufruf&, const upgrade::TStand&, upgrade::TStand& nach) {
            // Step 13 is real and expects an EN_11.00 project, so the marker ends here. Only
            // `Speicher` hands over that project; a file entering the chain at step 12 itself
            // would pass on a mere number, so the versions below must enter earlier.
            if (k == 12) nach = std::shared_ptr<TGesamtProjektVersion18>(bau11::KitaEN11().release());
            else nach = std::make_shared<int>(k);
            return upgrade::Gelesen;
        };
        // Held through pointers because a copied TErsatzschritt would put the old step back twice.
        // The order in which they are destroyed does not matter, as the numbers differ.
        ersatz.push_back(std::make_unique<TErsatzschritt>(k, std::move(s)));
    }
    int geladen = 0;
    // Plays the launcher and counts one message number, ignoring others. `geladen` is captured by
    // reference and set back to 0 before each start, so the count belongs to that start.
    TProgrammBotschaften launcher(LauncherProgramm, [&](const TProgrammBotschaft& b) -> LRESULT {
        if (b.Nachricht == 53392) ++geladen;
        return 0;
    });
    ASSERT_TRUE(launcher.Bereit());
    BeispielprojektKopieren(Projekt);
    const std::string aktuell = DateiInhalt(Projekt);
    const struct
    {
        const char* version;
        bool hinweis;
    } faelle[] = {{"6.00", true}, {"7.00", true}, {"EN_1.00", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.version);
        DateiSchreiben(Projekt, MitVersion(aktuell, f.version));
        // An existing description file is left alone by the upgrade, so without this removal the
        // second round would only find the file of the first.
        fs::remove(Datei("Kita.pbe"));
        fs::remove(Sicherung);
        geladen = 0;
        Boxen.clear();
        // The third answer is for the WSVO notice. EN_1.00 brings no such notice and leaves that
        // answer unused; it comes last so that the surplus cannot shift the answers of another
        // case.
        Antworten({IDYES, IDOK, IDOK});
        Starten(Projekt);
        EXPECT_EQ(geladen, 1);
        TBeschreibung b;
        EXPECT_EQ(b.Oeffnen(Datei("Kita.pbe").c_str()), DateiGelesen);
        ASSERT_EQ(Boxen.size(), f.hinweis ? 3u : 2u);
        if (f.hinweis) {
            EXPECT_EQ(Boxen[2].Titel, "Projektkonvertierung");
            EXPECT_NE(Boxen[2].Text.find("(WSVO)"), std::string::npos);
        }
        ASSERT_EQ(Zustand().ProjektOffen(), 1);
        // The name comes from the project that step 12 put in, which shows that the later steps
        // carried it on and the forged content was not opened instead.
        EXPECT_STREQ(Zustand().Projekt()->AktVariante->Name, bau11::kita::Variante);
        Beenden();
    }
    // A description file that exists (the launcher writes one before it starts the program)
    // keeps the user's entries: the upgrade writes none over it.
    DateiSchreiben(Projekt, MitVersion(aktuell, "7.00"));
    fs::remove(Sicherung);
    TBeschreibung eigene;
    image::SetField(eigene.Spalte1[0], "2026-014");
    ASSERT_EQ(eigene.Speichern(Datei("Kita.pbe").c_str()), DateiGeschrieben);
    const std::string vorher = DateiInhalt(Datei("Kita.pbe"));
    geladen = 0;
    Boxen.clear();
    // Clears the answer left over from EN_1.00. Otherwise the first question would get OK instead
    // of Yes.
    AntwortListe.clear();
    Antworten({IDYES, IDOK, IDOK});
    Starten(Projekt);
    // The launcher is told even though no description was written this time; the two do not depend
    // on each other.
    EXPECT_EQ(geladen, 1);
    EXPECT_TRUE(DateiInhalt(Datei("Kita.pbe")) == vorher);
    Beenden();
}

// --- libraries ---

class TBibliotheken : public TEnveloTest
{
protected:
    // A library file of the user's edition in an older version: the current header of its
    // file type with the version text replaced.
    void Altdatei(const std::string& name, int16_t dateityp, const char* version)
    {
        const std::string pfad = Ordner + "Datenbanken/" + name;
        FILE* f = std::fopen(pfad.c_str(), "wb");
        // In a helper an ASSERT leaves only the helper, not the calling test, which would go on
        // without the file.
        ASSERT_NE(f, nullptr);
        TDateiKopf kopf;
        kopf.Dateityp = dateityp;
        ASSERT_EQ(kopf.Schreiben(f), 1);
        std::fclose(f);
        DateiSchreiben(pfad, MitVersion(DateiInhalt(pfad), version));
    }
    std::string Bibliothek(const std::string& name) const { return Ordner + "Datenbanken/" + name; }
};

struct TErsatzBibliotheksschritt
{
    int art, code;
    upgrade::TBibliotheksschritt vorher;
    TErsatzBibliotheksschritt(int a, int c, upgrade::TBibliotheksschritt s)
        : art(a), code(c), vorher(upgrade::BibliotheksschrittEintragen(a, c, std::move(s)))
    {
    }
    ~TErsatzBibliotheksschritt() { upgrade::BibliotheksschrittEintragen(art, code, std::move(vorher)); }
};

// A stand-in step that keeps the old file under its backup name and writes the slot anew.
template <class D> upgrade::TBibliotheksschritt Umbenennend()
{
    return [](upgrade::TBibliothek b, short datei) {
        // std::get throws if the library passed in is not a D, so the template argument must fit
        // the kind under which the step is entered.
        D* d = std::get<D*>(b);
        const std::string pfad = d->Dateinamen[datei];
        upgrade::TUmstellergebnis e;
        // The ending depends on what already lies in the folder: BAK normally, 100 when a .BAK is
        // there. It is fixed before the rename so that the message can name the same file.
        e.Endung = upgrade::Sicherungsendung(pfad);
        std::error_code f;
        fs::rename(pfad, fs::path(pfad).replace_extension(e.Endung), f);
        // Failure is entered beforehand and covers both ways out: a rename that fails, leaving the
        // old file where it was, and a write that fails afterwards, leaving it under its backup
        // name.
        e.Ausgang = upgrade::Umstellausgang::SpeichernGescheitert;
        if (f) return e;
        bool geschrieben;
        // The component library's Speichern takes a second argument the others do not have. `if
        // constexpr` drops the branch that would not compile for D.
        if constexpr (std::is_same_v<D, TBauteilDatei>) geschrieben = d->Speichern(datei, true) == DateiGeschrieben;
        else geschrieben = d->Speichern(datei) == DateiGeschrieben;
        if (geschrieben) e.Ausgang = upgrade::Umstellausgang::Umgestellt;
        return e;
    };
}

TEST_F(TBibliotheken, OldFilesAreUpgradedByTheirStepsOneMessageEachInCallingOrder)
{
    TErsatzBibliotheksschritt baustoff(upgrade::Baustoffe, 2, Umbenennend<TBaustoffDatei>());
    TErsatzBibliotheksschritt fenster(upgrade::Fenstertypen, 9, Umbenennend<TFensterDatei>());
    TErsatzBibliotheksschritt bauteil(upgrade::Bauteile, 22, Umbenennend<TBauteilDatei>());
    // Written in the reverse of the order in which the messages are expected, so the sequence
    // below can come only from the program's own calls.
    Altdatei("bt_anw.dat", 8, "EN_12.00");
    Altdatei("fnst_anw.dat", 6, "EN_10.00");
    Altdatei("bs_anw.dat", 3, "6.00");
    // Occupies the usual backup name, so the material file must move to bs_anw.100 while the other
    // two get .BAK.
    DateiSchreiben(Bibliothek("bs_anw.BAK"), "ältere");
    Starten(Datei("Neu.pbt"));
    const std::vector<std::string> texte = BoxTexte();
    // At least three, because further boxes may follow; the conversion messages must be the first
    // ones.
    ASSERT_GE(texte.size(), 3u);
    EXPECT_EQ(texte[0], "Die Anwender Baustoff-Datei Version WSVO 6.0 wurde in die Version EnEV X 5 konvertiert.\r\n"
                        "Eine Sicherungskopie der Version 6.0 wurde unter bs_anw.100 gespeichert.");
    EXPECT_EQ(Boxen[0].Titel, "Baustoff-Datei konvertieren");
    EXPECT_EQ(texte[1], "Die Anwender Fenster-Datei Version EnEV 6.0 wurde in die Version EnEV X 5 konvertiert.\r\n"
                        "Eine Sicherungskopie der Version EnEV 6.0 wurde unter fnst_anw.BAK gespeichert.");
    EXPECT_EQ(texte[2], "Die Anwender Bauteil-Datei Version EnEV X 4.2 wurde in die Version EnEV X 5 konvertiert.\r\n"
                        "Eine Sicherungskopie der Version EnEV X 4.2 wurde unter bt_anw.BAK gespeichert.");
    EXPECT_TRUE(fs::exists(Bibliothek("bs_anw.100")));
    EXPECT_EQ(Version(DateiInhalt(Bibliothek("bs_anw.dat"))), "EN_20.00");
    EXPECT_TRUE(MeldungAlsBild(texte[0], Boxen[0].Titel, Boxen[0].Typ,
                               (fs::current_path() / "envelo_bibliothek_konvertiert.png").string()));
    // Upgraded, the files are read as current at the next start.
    Beenden();
    Boxen.clear();
    Starten(Datei("Neu.pbt"));
    for (const std::string& t : BoxTexte()) EXPECT_EQ(t.find("konvertiert"), std::string::npos) << t;
}

// The upgrade library's own steps: an empty window file of EN_10.00 is upgraded with its
// backup named; a component file of EN_12.00 cut off before its counter is damaged, so it
// stays byte for byte, no backup is taken and the message names none.
TEST_F(TBibliotheken, TheUpgradesOwnStepsNameABackupOnlyForAnUpgradedFile)
{
    Altdatei("fnst_anw.dat", 6, "EN_10.00");
    // Four zero bytes after the header make a counter of no records, hence a complete, empty file.
    // The component file below lacks them, and that is the only damage it has.
    DateiSchreiben(Bibliothek("fnst_anw.dat"), DateiInhalt(Bibliothek("fnst_anw.dat")) + std::string(4, '\0'));
    Altdatei("bt_anw.dat", 8, "EN_12.00");
    const std::string bauteile = DateiInhalt(Bibliothek("bt_anw.dat"));
    Starten(Datei("Neu.pbt"));
    const std::vector<std::string> texte = BoxTexte();
    ASSERT_GE(texte.size(), 2u);
    EXPECT_EQ(texte[0], "Die Anwender Fenster-Datei Version EnEV 6.0 wurde in die Version EnEV X 5 konvertiert.\r\n"
                        "Eine Sicherungskopie der Version EnEV 6.0 wurde unter fnst_anw.BAK gespeichert.");
    EXPECT_EQ(Version(DateiInhalt(Bibliothek("fnst_anw.dat"))), "EN_20.00");
    EXPECT_TRUE(fs::exists(Bibliothek("fnst_anw.BAK")));
    EXPECT_EQ(Boxen[1].Titel, "Anwender Bauteil-Datei");
    EXPECT_EQ(texte[1], "Die Anwender Bauteil-Datei Version EnEV X 4.2\n" + Bibliothek("bt_anw.dat") +
                            "\nist besch\u00e4digt oder abgeschnitten und wurde nicht konvertiert; sie bleibt "
                            "unver\u00e4ndert.\nAnwender Bauteil-Datei steht nicht zur Verf\u00fcgung!");
    EXPECT_TRUE(DateiInhalt(Bibliothek("bt_anw.dat")) == bauteile);
    EXPECT_FALSE(fs::exists(Bibliothek("bt_anw.BAK")));
    // Index 2 is the slot of the user's library. The mark tells the running program that the
    // slot's file was not fully read.
    EXPECT_TRUE(Zustand().Bauteile()->Beschaedigt[2]);
}

TEST_F(TBibliotheken, AFileWithoutAStepOrWhoseStepFailsStaysUnderItsNameAndIsMarked)
{
    Altdatei("bs_anw.dat", 3, "7.00");
    const std::string alt = DateiInhalt(Bibliothek("bs_anw.dat"));
    {
        TErsatzBibliotheksschritt scheitert(upgrade::Baustoffe, 3,
                                            [](upgrade::TBibliothek, short) {
                                                return upgrade::TUmstellergebnis{
                                                    upgrade::Umstellausgang::SpeichernGescheitert, "", 0, 0};
                                            });
        Starten(Datei("Neu.pbt"));
        ASSERT_FALSE(Boxen.empty());
        EXPECT_EQ(Boxen[0].Text, "Die Anwender Baustoff-Datei Version WSVO 7.0 konnte nicht konvertiert werden.\r\n"
                                 "Die Datei bleibt unver\u00e4ndert unter ihrem Namen; Anwender Baustoff-Datei steht "
                                 "nicht zur Verf\u00fcgung!");
        EXPECT_TRUE(Zustand().Baustoffe()->Beschaedigt[2]);
        Beenden();
    }
    EXPECT_TRUE(DateiInhalt(Bibliothek("bs_anw.dat")) == alt);
    // The next start runs the real step, which finds the file cut off before its counter:
    // still there, untouched, marked, and no backup named.
    Boxen.clear();
    Starten(Datei("Neu.pbt"));
    ASSERT_FALSE(Boxen.empty());
    EXPECT_EQ(Boxen[0].Text, "Die Anwender Baustoff-Datei Version WSVO 7.0\n" + Bibliothek("bs_anw.dat") +
                                 "\nist besch\u00e4digt oder abgeschnitten und wurde nicht konvertiert; sie bleibt "
                                 "unver\u00e4ndert.\nAnwender Baustoff-Datei steht nicht zur Verf\u00fcgung!");
    EXPECT_TRUE(Zustand().Baustoffe()->Beschaedigt[2]);
    EXPECT_TRUE(DateiInhalt(Bibliothek("bs_anw.dat")) == alt);
    EXPECT_FALSE(fs::exists(Bibliothek("bs_anw.BAK")));
    // A window file of 6.00 without a step in the table: untouched and marked.
    Beenden();
    // The material library is opened before the windows, and its message would otherwise still be
    // the first box.
    fs::remove(Bibliothek("bs_anw.dat"));
    Altdatei("fnst_anw.dat", 6, "6.00");
    const std::string fenster = DateiInhalt(Bibliothek("fnst_anw.dat"));
    {
        // An entry without functions counts as no step at all, which gives a different message
        // from a step that fails.
        TErsatzBibliotheksschritt ohne(upgrade::Fenstertypen, 2, {});
        Boxen.clear();
        Starten(Datei("Neu.pbt"));
        ASSERT_FALSE(Boxen.empty());
        EXPECT_EQ(Boxen[0].Text,
                  "Die Anwender Fenster-Datei Version WSVO 6.0 kann von dieser Programmversion noch nicht "
                  "konvertiert werden.\r\nDie Datei bleibt unver\u00e4ndert; Anwender Fenster-Datei steht "
                  "nicht zur Verf\u00fcgung!");
        EXPECT_TRUE(Zustand().Fenster()->Beschaedigt[2]);
        EXPECT_TRUE(DateiInhalt(Bibliothek("fnst_anw.dat")) == fenster);
        Beenden();
    }
    // Its own step finds it cut off before its counter: still there, untouched, marked.
    Boxen.clear();
    Starten(Datei("Neu.pbt"));
    ASSERT_FALSE(Boxen.empty());
    EXPECT_EQ(Boxen[0].Text, "Die Anwender Fenster-Datei Version WSVO 6.0\n" + Bibliothek("fnst_anw.dat") +
                                 "\nist besch\u00e4digt oder abgeschnitten und wurde nicht konvertiert; sie bleibt "
                                 "unver\u00e4ndert.\nAnwender Fenster-Datei steht nicht zur Verf\u00fcgung!");
    EXPECT_TRUE(Zustand().Fenster()->Beschaedigt[2]);
    EXPECT_TRUE(DateiInhalt(Bibliothek("fnst_anw.dat")) == fenster);
    EXPECT_FALSE(fs::exists(Bibliothek("fnst_anw.BAK")));
    // A file that is no library file of its kind.
    Beenden();
    fs::remove(Bibliothek("fnst_anw.dat"));
    // The content has neither a file type nor a version that could be recognised, so the file is
    // refused for its format and no step is looked up.
    DateiSchreiben(Bibliothek("bs_anw.dat"), std::string(600, 'x'));
    Boxen.clear();
    Starten(Datei("Neu.pbt"));
    ASSERT_FALSE(Boxen.empty());
    EXPECT_EQ(Boxen[0].Titel, "Anwender Baustoff-Datei");
    EXPECT_EQ(Boxen[0].Text, "Fehler bei Anwender Baustoff-Datei \u00f6\x66\x66nen\n" + Bibliothek("bs_anw.dat") +
                                 "\n- Falsches Datei-Format\nAnwender Baustoff-Datei steht nicht zur Verf\u00fcgung!");
}

// A current user file cut off inside its last record: the records before the cut are in the
// library, and the message says so with the file's path and the copy the next save keeps.
TEST_F(TBibliotheken, ACurrentFileCutInsideARecordIsToldAsPartlyRead)
{
    Starten(Datei("Neu.pbt"));
    for (const char* name : {"Lehm", "Stroh"}) {
        auto* b = new TBaustoff();
        // The database number in the key decides which file takes the entry; this one leads to
        // bs_anw.dat, the file cut further down.
        b->Schluessel.Datenbank = DatenbankAnwender;
        b->Schluessel.Gruppe = 1;
        b->Schluessel.Untergruppe = 0;
        image::SetField(b->Name, name);
        ASSERT_EQ(Zustand().Baustoffe()->Einfuegen(b), DateiGeschrieben);
    }
    Beenden();
    const std::string ganz = DateiInhalt(Bibliothek("bs_anw.dat"));
    // Ten bytes less cut into the second of the two records. The first stays whole, and so the
    // message speaks of exactly one entry read.
    DateiSchreiben(Bibliothek("bs_anw.dat"), ganz.substr(0, ganz.size() - 10));
    Boxen.clear();
    Starten(Datei("Neu.pbt"));
    ASSERT_FALSE(Boxen.empty());
    EXPECT_EQ(Boxen[0].Titel, "Anwender Baustoff-Datei");
    EXPECT_EQ(Boxen[0].Text, "Die Anwender Baustoff-Datei\n" + Bibliothek("bs_anw.dat") +
                                 "\nist besch\u00e4digt oder abgeschnitten. Nur der eine Eintrag vor der "
                                 "Schadstelle wurde gelesen und steht zur Verf\u00fcgung.\nBeim n\u00e4chsten "
                                 "Speichern bleibt die alte Datei als Kopie \"bs_anw.dat.defekt\" erhalten.");
    // The library is marked although one entry is usable. The mark means that the file is damaged,
    // not that the library is empty.
    EXPECT_TRUE(Zustand().Baustoffe()->Beschaedigt[2]);
}

} // namespace
