// The start: the command line into the start settings, the choice of the form from the
// import file, batch runs with their error file and exit status, direct printing, and the
// start dialog.

#include "CertprintTestHilfen.h"

#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"
#include "start/CertprintIds.h"
#include "start/Kommandozeile.h"
#include "start/TFormStartFormular.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/TModalHandler.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

using namespace certprint;
using certprint_test::Fabrik;
using certprint_test::StartZuruecksetzen;

namespace {

// Every test leaves the process-wide start settings as a start without parameters would find them,
// because Startwerte() outlives a test and would carry its form and batch mode into the next one.
class Start : public ::testing::Test
{
protected:
    void SetUp() override { certprint_test::App(); }
    void TearDown() override { StartZuruecksetzen({}); }
    TTempOrdner Ordner{"certprint_start"};

    // All calls within a test write the same haus.lumo, so a later call replaces the earlier
    // content and the returned path stays the same. An empty typ still writes the key, with
    // nothing after the equals sign.
    std::string Austausch(const std::string& typ)
    {
        const std::string d = Ordner.Datei("haus.lumo");
        Schreiben(d, "[Evaluierung]\r\nTyp_Applikation=" + typ + "\r\nVersion_Interface=3.0.0\r\n");
        return d;
    }
};

TEST_F(Start, CommandLinesGiveTheStartSettings)
{
    struct
    {
        std::vector<std::string> parameter;
        // 10 comes from "ausweis" and 20 from "aushang", in any mix of case and with or without
        // "batch_" in front; a missing or unknown word gives 30.
        int ausgabeart;
        // fragen turns false through "n" or "N" as third parameter, or through batch mode; another
        // word such as "ja" leaves it true.
        bool batch, fragen;
        const char *pdf, *fehler;
        // Only an interactive start takes the fourth parameter as the PDF target. In batch mode
        // the third and fourth are the PDF and the error file, so "N" there is a file name and not
        // an answer.
        bool zielGegeben;
        const char* ziel;
    } const faelle[] = {
        {{"a.lumo"}, 30, false, true, "", "", false, ""},
        {{"a.lumo", "irgendwas"}, 30, false, true, "", "", false, ""},
        {{"a.lumo", "AUSWEIS"}, 10, false, true, "", "", false, ""},
        {{"a.lumo", "Aushang", "n"}, 20, false, false, "", "", false, ""},
        {{"a.lumo", "ausweis", "N", "ziel.pdf"}, 10, false, false, "", "", true, "ziel.pdf"},
        {{"a.lumo", "ausweis", "ja", "ziel.pdf"}, 10, false, true, "", "", true, "ziel.pdf"},
        {{"a.lumo", "Batch_Aushang", "aus.pdf", "aus.err"}, 20, true, false, "aus.pdf", "aus.err", false, ""},
        // a third parameter alone is ignored in batch mode
        {{"a.lumo", "batch_ausweis", "aus.pdf"}, 10, true, false, "noname.pdf", "noname.err", false, ""},
        {{"a.lumo", "batch_ausweis", "N", "aus.err"}, 10, true, false, "N", "aus.err", false, ""},
    };
    for (const auto& f : faelle) {
        // ParseCommandLine takes no argument and reads what is set here, so this has to come
        // first; it also clears what the row before left in the settings.
        StartZuruecksetzen(f.parameter);
        ParseCommandLine();
        const TStartwerte& s = Startwerte();
        const std::string wo = f.parameter.size() > 1 ? f.parameter[1] : "(one parameter)";
        EXPECT_EQ(s.Ausgabeart, f.ausgabeart) << wo;
        EXPECT_EQ(s.BatchModus, f.batch) << wo;
        EXPECT_EQ(s.UeberschreibenFragen, f.fragen) << wo;
        EXPECT_EQ(s.BatchPdfDatei, f.pdf) << wo;
        EXPECT_EQ(s.BatchFehlerDatei, f.fehler) << wo;
        EXPECT_EQ(s.PdfZielGegeben, f.zielGegeben) << wo;
        EXPECT_EQ(s.PdfZielDatei, f.ziel) << wo;
    }
}

TEST_F(Start, TheImportFileChoosesTheForm)
{
    // Has to exist before the first call, as it takes the message boxes in place of a user. It
    // stays empty until the broken XML at the end.
    TModalHandler boxen;
    bool gefunden = false;
    for (const char* typ : {"WG-Druck", "WG-Formular"}) {
        EXPECT_TRUE(IsResidentialImportFile(Austausch(typ), gefunden)) << typ;
        EXPECT_TRUE(gefunden);
    }
    for (const char* typ : {"NWG-Druck", "NWG-Formular"}) {
        EXPECT_FALSE(IsResidentialImportFile(Austausch(typ), gefunden)) << typ;
        EXPECT_TRUE(gefunden);
    }
    // XML by its element, whatever the case of the extension.
    const std::string xml = Ordner.Datei("HAUS.XML");
    Schreiben(xml, "<c><general_data><is_non_residential>true</is_non_residential></general_data></c>");
    EXPECT_FALSE(IsResidentialImportFile(xml, gefunden));
    // The element's value is compared with its case: "true" means non-residential, while "TRUE",
    // like a missing element, gives the residential form.
    Schreiben(xml, "<c><general_data><is_non_residential>TRUE</is_non_residential></general_data></c>");
    EXPECT_TRUE(IsResidentialImportFile(xml, gefunden));
    Schreiben(xml, "<c><building/></c>");
    EXPECT_TRUE(IsResidentialImportFile(xml, gefunden));
    EXPECT_TRUE(boxen.Shown().empty());
    // An unreadable XML file takes the residential form after the reader's message.
    Schreiben(xml, "<c><general_data>");
    EXPECT_TRUE(IsResidentialImportFile(xml, gefunden));
    EXPECT_TRUE(gefunden);
    ASSERT_EQ(boxen.Shown().size(), 1u);
    // rfind from position 0 tests the beginning only; the reader's own error text follows and is
    // left open.
    EXPECT_EQ(boxen.Shown()[0].Text.rfind("Fehler beim Lesen der XML-Datei.\n\nFehlermeldung: ", 0), 0u);
}

TEST_F(Start, AWrongOrMissingApplicationTypeOpensNoForm)
{
    // Both messages are compared in full with the path of the import file appended, so wording and
    // spacing count, down to the two spaces before "lauten".
    const std::string falsch =
        "Das Feld <Typ_Applikation> muss <WG-Druck>, <NWG-Druck>, <WG-Formular> or <NWG-Formular>  lauten, "
        "Import-Datei: ";
    const std::string fehlt = "Das Feld <Typ_Applikation> kann nicht gefunden werden in der Import-Datei: ";
    for (const bool batch : {false, true}) {
        // "wg-druck" differs from an accepted type only in its case and is still refused as wrong.
        // The empty type counts as a missing field and gets the other message.
        for (const auto& [typ, text] : {std::pair<std::string, std::string>{"wg-druck", falsch}, {"", fehlt}}) {
            const std::string datei = Austausch(typ);
            const std::string fehlerdatei = Ordner.Datei("lauf.err");
            std::vector<std::string> p{datei};
            // Both file names are needed here: with the PDF name alone, batch mode would fall back
            // to noname.pdf and noname.err.
            if (batch) p = {datei, "batch_ausweis", Ordner.Datei("lauf.pdf"), fehlerdatei};
            StartZuruecksetzen(p);
            TModalHandler boxen;
            std::vector<std::string> protokoll;
            const int status = CertprintLauf(Fabrik(protokoll));
            EXPECT_TRUE(protokoll.empty()) << typ; // no form
            if (batch) {
                EXPECT_TRUE(boxen.Shown().empty());
                EXPECT_EQ(Inhalt(fehlerdatei), text + datei);
                EXPECT_EQ(status, 1);
                // The next batch round uses the same path, and a file left here could pass for the
                // report of that round.
                std::filesystem::remove(fehlerdatei);
            } else {
                ASSERT_EQ(boxen.Shown().size(), 1u) << typ;
                EXPECT_EQ(boxen.Shown()[0].Text, text + datei);
                EXPECT_EQ(boxen.Shown()[0].Caption, "vexa - Energieausweis f\xC3\xBCr Geb\xC3\xA4ude");
            }
        }
    }
}

// The three runs share one import file, PDF path and error file, and their order matters: the
// first leaves the error file that the second must remove.
TEST_F(Start, ABatchRunReportsItsFirstMessageAndItsStatus)
{
    const std::string datei = Austausch("WG-Druck");
    const std::string fehler = Ordner.Datei("lauf.err"), pdf = Ordner.Datei("lauf.pdf");
    TModalHandler boxen;
    {
        // Two problems: the first message alone, without a line end; no PDF.
        StartZuruecksetzen({datei, "batch_ausweis", pdf, fehler});
        std::vector<std::string> protokoll;
        const int status = CertprintLauf(Fabrik(protokoll, [](certprint_test::TFormularFake& f) {
            f.OeffnenGelingt = false;
            f.Meldungen = {"Interface-Release passt nicht: 2.0 \xFC", "zweites Problem"};
        }));
        EXPECT_EQ(status, 1);
        // The umlaut arrives as the single byte 0xFC, just as the form reported it, and is not
        // turned into UTF-8.
        EXPECT_EQ(Inhalt(fehler), "Interface-Release passt nicht: 2.0 \xFC");
        // The log ends at the open: after a failed one a batch run does not go on to the PDF,
        // unlike direct printing.
        EXPECT_EQ(protokoll, (std::vector<std::string>{"WG", "oeffnen " + datei + " still"}));
    }
    {
        // A clean run removes the error file of the run before and shows nothing.
        StartZuruecksetzen({datei, "BATCH_AUSHANG", pdf, fehler});
        std::vector<std::string> protokoll;
        EXPECT_EQ(CertprintLauf(Fabrik(protokoll)), 0);
        EXPECT_FALSE(std::filesystem::exists(fehler));
        // "pdf 20" carries the output kind of BATCH_AUSHANG. Neither "zeigen" nor "laufen"
        // appears, so the form stays hidden and is not run.
        EXPECT_EQ(protokoll, (std::vector<std::string>{"WG", "oeffnen " + datei + " still", "pdf 20"}));
    }
    {
        // An output that fails without a word still ends with a report and status 1.
        StartZuruecksetzen({datei, "batch_ausweis", pdf, fehler});
        std::vector<std::string> protokoll;
        EXPECT_EQ(CertprintLauf(Fabrik(protokoll, [](certprint_test::TFormularFake& f) { f.PdfGelingt = false; })), 1);
        EXPECT_EQ(Inhalt(fehler), "Die Pdf-Datei wurde nicht geschrieben: " + pdf);
    }
    EXPECT_TRUE(boxen.Shown().empty());
}

TEST_F(Start, QuestionsOfABatchRunTakeTheirSafeAnswer)
{
    StartZuruecksetzen({"a.lumo", "batch_ausweis", Ordner.Datei("a.pdf"), Ordner.Datei("a.err")});
    ParseCommandLine();
    TModalHandler boxen;
    // The literal is split after \xFC because a hex escape takes every hex digit that follows, and
    // the "be" of "berschreiben" would be read as part of it.
    EXPECT_EQ(VexaCommons().MyFrage("Datei \xFC"
                                    "berschreiben?",
                                    "Frage", MB_YESNO),
              IDNO);
    EXPECT_EQ(VexaCommons().MyFrage("Erneut versuchen?", "Frage", MB_RETRYCANCEL), IDCANCEL);
    VexaCommons().MyShowMessage2("danach", "Titel");
    EXPECT_TRUE(boxen.Shown().empty());
    // The error file holds the first text alone: the second question and the later message get
    // their answer or return without being added.
    EXPECT_EQ(Inhalt(Ordner.Datei("a.err")), "Datei \xFC"
                                             "berschreiben?");
}

TEST_F(Start, DirectPrintingShowsTheFormFirstAndPrintsEvenAfterAFailedOpen)
{
    std::vector<std::string> geoeffnet;
    // Records what would be opened on the desktop instead of opening it. The lambda refers to the
    // local geoeffnet, so the former call is kept in vorher and set again after the runs.
    const auto vorher = SetDesktopAufruf([&](const std::string& a) {
        geoeffnet.push_back(a);
        return true;
    });
    const std::string pdf = Ordner.Datei("ausweis.pdf");
    // The file is put there by hand and the fake form names it as its output; its name is what the
    // desktop call must receive.
    Schreiben(pdf, "%PDF");
    for (const bool nwg : {false, true}) {
        const std::string datei = Austausch(nwg ? "NWG-Druck" : "WG-Druck");
        StartZuruecksetzen({datei, "ausweis"});
        std::vector<std::string> protokoll;
        TModalHandler boxen;
        EXPECT_EQ(CertprintLauf(Fabrik(protokoll,
                                       [&pdf](certprint_test::TFormularFake& f) {
                                           f.Pdf = pdf;
                                           f.OeffnenGelingt = false;
                                           f.Meldungen = {"Datenstatus"};
                                       })),
                  0);
        std::vector<std::string> erwartet{nwg ? "NWG" : "WG"};
        // Only the residential form is shown with its first page before the file is opened. From
        // the open onwards both forms take the same steps, and "pdf 10" follows although the open
        // failed.
        if (!nwg) erwartet.insert(erwartet.end(), {"zeigen", "seite1"});
        erwartet.insert(erwartet.end(), {"oeffnen " + datei + " still", "pdf 10", "zeigen", "status Bereit", "seite1",
                                         "vorne", "laufen"});
        EXPECT_EQ(protokoll, erwartet);
        // The open is silent, yet the message the form gathered is shown as a box, since there is
        // no batch error file to take it.
        ASSERT_EQ(boxen.Shown().size(), 1u);
        EXPECT_EQ(boxen.Shown()[0].Text, "Datenstatus");
        EXPECT_TRUE(Startwerte().IstNWG == nwg);
    }
    ASSERT_EQ(geoeffnet.size(), 2u);
    EXPECT_NE(geoeffnet[0].find("ausweis.pdf"), std::string::npos);
    SetDesktopAufruf(vorher);

    // Without a page word the open is interactive, and no PDF is written.
    const std::string datei = Austausch("WG-Druck");
    StartZuruecksetzen({datei});
    std::vector<std::string> protokoll;
    CertprintLauf(Fabrik(protokoll));
    EXPECT_EQ(protokoll, (std::vector<std::string>{"WG", "oeffnen " + datei, "zeigen", "status Bereit", "seite1",
                                                   "vorne", "laufen"}));
}

TEST_F(Start, TheStartDialogOpensTheChosenForm)
{
    for (const bool nwg : {false, true}) {
        StartZuruecksetzen({});
        TModalHandler dialoge;
        // Registered before the run because CertprintLauf opens the dialog itself; the function
        // then acts as the user on the open window.
        dialoge.Dialog([nwg](TWindow& w) {
            auto& d = dynamic_cast<TFormStartFormular&>(w);
            EXPECT_EQ(d.GetClientRect().Width(), TFormStartFormular::Breite);
            EXPECT_EQ(d.GetClientRect().Height(), TFormStartFormular::Hoehe);
            EXPECT_EQ(d.GetCaption(), "vexa-Formularapplikation Energieausweis");
            EXPECT_EQ(d.BtnStart->GetCaption(), "Druckapplikation starten");
            EXPECT_EQ(d.RadioButtonWG->GetCheck(), static_cast<UINT>(BF_CHECKED));
            // One picture is enough, taken in the first pass while the preselected residential
            // button is still set.
            if (!nwg) {
                EXPECT_TRUE(RenderToPng(w, certprint_test::Bilddatei("certprint_start.png")));
            }
            if (nwg) d.RadioButtonNWG->Click(); // as the user chooses it
            w.SendMessage(WM_COMMAND, IDC_BTNSTART);
        });
        std::vector<std::string> protokoll;
        EXPECT_EQ(CertprintLauf(Fabrik(protokoll)), 0);
        EXPECT_EQ(protokoll,
                  (std::vector<std::string>{nwg ? "NWG" : "WG", "zeigen", "status Bereit", "seite1", "laufen"}));
        EXPECT_EQ(Startwerte().IstNWG, nwg);
        // The command line was not read: the settings of a start without a file.
        EXPECT_EQ(Startwerte().Ausgabeart, 0);
        EXPECT_FALSE(Startwerte().UeberschreibenFragen);
        ASSERT_EQ(dialoge.Shown().size(), 1u);
        EXPECT_EQ(dialoge.Shown()[0].Result, IDOK);
    }
    // Closed without a choice: no form, the program ends.
    StartZuruecksetzen({});
    TModalHandler dialoge;
    // The run still ends with status 0: cancelling is not treated as an error.
    dialoge.EndDialog(IDCANCEL);
    std::vector<std::string> protokoll;
    EXPECT_EQ(CertprintLauf(Fabrik(protokoll)), 0);
    EXPECT_TRUE(protokoll.empty());
}

} // namespace

namespace {

// Whether the process catches SIGTERM (its handler is in place).
bool FaengtSigterm(qint64 pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    // SigCgt is a hexadecimal mask in which signal n has bit n - 1. SIGTERM is 15 on Linux, so a
    // mask of 4000 shifted right by 14 gives 1. If the process is gone there is no such line and
    // the answer is false.
    while (std::getline(f, zeile))
        if (zeile.rfind("SigCgt:", 0) == 0) return (std::stoull(zeile.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

} // namespace

// The program at its start dialog, started with SIGTERM ignored as some launchers leave it:
// SIGTERM ends it within a second.
TEST(Beenden, SigtermEndsTheProgramWithinASecond)
{
    TTempOrdner ordner("certprint_sigterm");
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("QT_QPA_PLATFORM", "offscreen");
    // Settings and data go to the temporary folder, so the user's own neither influence the run
    // nor get changed by it.
    umgebung.insert("XDG_CONFIG_HOME", QString::fromStdString(ordner.pfad));
    umgebung.insert("XDG_DATA_HOME", QString::fromStdString(ordner.pfad));
    p.setProcessEnvironment(umgebung);
    // Runs in the child before the program is loaded. An ignored signal stays ignored across exec,
    // so SIGTERM has no effect until the program installs its own handler.
    p.setChildProcessModifier([] { ::signal(SIGTERM, SIG_IGN); });
    p.start(QStringLiteral(CERTPRINT), {});
    ASSERT_TRUE(p.waitForStarted(5000));
    QElapsedTimer t;
    // The wait for the handler is limited to five seconds. A SIGTERM sent before it is in place
    // would be ignored and lost, and the program would seem to hang.
    t.start();
    while (!FaengtSigterm(p.processId()) && t.elapsed() < 5000 && p.state() == QProcess::Running) p.waitForFinished(20);
    ASSERT_EQ(p.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    // Restarted so that the time in the failure text counts from the signal and not from the start
    // of the wait.
    t.restart();
    EXPECT_TRUE(p.waitForFinished(1000)) << "still running " << t.elapsed() << " ms after SIGTERM";
    if (p.state() != QProcess::NotRunning) {
        // SIGKILL can be neither caught nor ignored, so a program that missed its second does not
        // outlive the test.
        p.kill();
        p.waitForFinished(2000);
    }
}
