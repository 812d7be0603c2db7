// The one project: opened from the command line, saved and closed through the program's
// commands, created for a missing file, refused for a file it cannot read, and the
// automatic-save copy written while it is open and offered at the next opening.

#include "EnveloTestHilfen.h"

#include "programm/AutoSicherung.h"
#include "programm/MruListe.h"
#include "programm/ProjektSperre.h"
#include "programm/TProgrammZustand.h"
#include "programm/TStatusBarZeit.h"
#include "shell/bauphysMDIClient.h"

#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "records/TDateiKopf.h"
#include "upgrader/common/Schritttabelle.h"

#include "controls/TTreeListInterface.h"
#include "core/ByteImage.h"
#include "owl/TMDI.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Feld(TTextGadget& g) { return g.GetText(); }

class TProjekt_ : public TEnveloTest {
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        Projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(Projekt);
        Original = DateiInhalt(Projekt);
        ASSERT_GT(Original.size(), 512u);
    }
    std::string Projekt, Original;
};

// A name typed in place in a tree stops at its record's field (29 characters) and says so: a
// longer text is never taken and then cut without a word.
TEST_F(TProjekt_, ANameTypedInPlaceStopsAtItsFieldAndSaysSo)
{
    Starten(Projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    TProjektDialog& d = *Zustand().ProjektDialog;
    // The first facade's name, in the envelope tree's first row.
    d.Huellbaum()->SelectRow(0);
    d.HuellflaechenAuswahlGeaendert();
    ASSERT_NE(d.AktFassade, nullptr) << "the sample's first row is a facade";
    TFassade& fassade = *d.AktFassade;
    d.HuellflaechenNamenBearbeiten();
    ASSERT_TRUE(d.BearbeitungOffen());
    QLineEdit* feld = nullptr;
    for (QLineEdit* e : d.GetWidget()->findChildren<QLineEdit*>())
        if (e->isVisible() && e->text() == QString::fromLatin1(fassade.Name)) feld = e;
    ASSERT_NE(feld, nullptr) << "the edit in the tree's cell";
    feld->selectAll();
    QTest::keyClicks(feld, QString(100, QLatin1Char('x')));
    EXPECT_EQ(feld->text(), QString(29, QLatin1Char('x')));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Dieses Feld nimmt h\u00f6chstens 29 Zeichen auf."));
    QTest::keyClick(feld, Qt::Key_Return);
    d.HuellflaechenBearbeitungBeenden();
    ProcessPendingEvents();
    EXPECT_EQ(std::string(fassade.Name), std::string(29, 'x'));
}

TEST_F(TProjekt_, OpenSaveAndCloseThroughCommandsLeaveTheFileByteForByte)
{
    DateiSchreiben(Datei("Haus.ini"), "[Grafik]\r\nFarbe=1\r\n");
    Starten(Projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    ASSERT_NE(Zustand().Projekt(), nullptr);
    EXPECT_TRUE(Boxen.empty()) << BoxTexte().front();
    EXPECT_EQ(Feld(Zustand().Statuszeile->DateiGadget()), "Projekt: Haus.pbt");
    EXPECT_EQ(Feld(Zustand().Statuszeile->VarianteGadget()), Zustand().Projekt()->AktVariante->Name);
    EXPECT_EQ(Feld(Zustand().Statuszeile->GeaendertGadget()), "Nicht ge\xe4ndert");
    ASSERT_NE(Zustand().ProjektFenster, nullptr);
    EXPECT_EQ(Zustand().ProjektFenster->GetCaption(), Projekt);
    EXPECT_TRUE(DateiInhalt(Projekt) == Original);
    EXPECT_TRUE(DateiInhalt(Datei("Haus.ixi")) == DateiInhalt(Datei("Haus.ini"))); // the settings' backup

    EXPECT_TRUE(Aktiviert(1010));
    Befehl(1010);
    EXPECT_TRUE(Boxen.empty());
    EXPECT_TRUE(DateiInhalt(Projekt) == Original);

    Befehl(1030); // unchanged: closes without a question
    EXPECT_TRUE(Boxen.empty());
    EXPECT_EQ(Zustand().ProjektOffen(), 0);
    EXPECT_EQ(Zustand().Projekt(), nullptr);
    EXPECT_EQ(Zustand().ProjektFenster, nullptr);
    EXPECT_EQ(Feld(Zustand().Statuszeile->DateiGadget()), "Kein Projekt offen");
    EXPECT_EQ(Feld(Zustand().Statuszeile->VarianteGadget()), "");
    EXPECT_FALSE(fs::exists(Datei("Haus.ixi")));
    EXPECT_TRUE(DateiInhalt(Projekt) == Original);
    EXPECT_FALSE(Aktiviert(1010));
}

// The recent-files list: the newest on top, a text differing only in letter case moves its
// entry up, a full list drops its oldest, entries are read and removed by their command
// numbers, and the menu shows the entries the list is told to show, numbered.
TEST(MruListe, EntriesMoveUpDropOutAndShowNumberedInTheMenu)
{
    EXPECT_EQ(MruAnlegen(4, 0, 260, 8000), nullptr);
    std::unique_ptr<TMruListe> l(MruAnlegen(3, 4, 8, 8000));
    ASSERT_NE(l, nullptr);
    for (const char* t : {"/a.pbt", "/b.pbt", "/c.pbt", "/d.pbt"}) MruEintragNeu(l.get(), t);
    MruEintragNeu(l.get(), "/B.PBT");
    EXPECT_EQ(l->Texte, (std::vector<std::string>{"/B.PBT", "/d.pbt", "/c.pbt", "/a.pbt"}));
    MruEintragNeu(l.get(), "/lang/er.pbt"); // cut to the entry size, the oldest drops
    EXPECT_EQ(l->Texte, (std::vector<std::string>{"/lang/e", "/B.PBT", "/d.pbt", "/c.pbt"}));
    char puffer[16] = "unberuehrt";
    EXPECT_TRUE(MruEintragLesen(l.get(), 8002, true, puffer, sizeof puffer));
    EXPECT_STREQ(puffer, "/B.PBT");
    EXPECT_FALSE(MruEintragLesen(l.get(), 8000, true, puffer, sizeof puffer)) << "the separator's number";
    EXPECT_FALSE(MruEintragLesen(l.get(), 4, false, puffer, sizeof puffer));
    EXPECT_STREQ(puffer, "/B.PBT");

    QMenu menue;
    auto* letzter = menue.addAction(QStringLiteral("Beenden"));
    letzter->setData(1070u);
    MruMenueAufbauen(l.get(), &menue, 1070);
    std::vector<std::string> texte;
    for (QAction* a : menue.actions()) texte.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    EXPECT_EQ(texte, (std::vector<std::string>{"-", "&1 /lang/e", "&2 /B.PBT", "&3 /d.pbt", "Beenden"}));
    EXPECT_EQ(menue.actions()[2]->data().toUInt(), 8002u);

    EXPECT_TRUE(MruEintragLoeschen(l.get(), 8001, true));
    EXPECT_EQ(l->Gefuellt, 3);
    EXPECT_EQ(l->Texte[0], "/B.PBT");
    while (l->Gefuellt) MruEintragLoeschen(l.get(), 0, false);
    MruMenueAufbauen(l.get(), &menue, 1070);
    ASSERT_EQ(menue.actions().size(), 1) << "an empty list only takes its items away";
}

// The program keeps no recent-files list, so an entry's command does nothing; where a list
// exists, an entry opens its project after the open one's question, a vanished file offers a
// new project, and deleting the open project removes its entry.
TEST_F(TProjekt_, ARecentFilesEntryOpensItsProjectWhereAListExists)
{
    Starten(Projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    auto& client = dynamic_cast<bauphysMDIClient&>(*Rahmen()->GetClientWindow());
    ASSERT_EQ(Zustand().MruListe, nullptr);
    client.CmMruDatei(8001);
    EXPECT_TRUE(Boxen.empty());

    const std::string zweites = Datei("Zweit.pbt");
    BeispielprojektKopieren(zweites);
    Zustand().MruListe.reset(MruAnlegen(4, 4, 260, 8000));
    TMruListe* l = Zustand().MruListe.get();
    for (const std::string& p : {Projekt, zweites, Datei("Fort.pbt")}) MruEintragNeu(l, p.c_str());

    Antworten({IDCANCEL});
    client.CmMruDatei(8001); // the vanished file
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Projekt existiert nicht. Ein neues Projekt anlegen?");
    EXPECT_EQ(Boxen[0].Titel, "Projekt \u00f6ffnen");
    EXPECT_EQ(Zustand().Projekt()->Pfad(), fs::path(Projekt));

    Antworten({IDNO});
    client.CmMruDatei(8002);
    ASSERT_EQ(Boxen.size(), 2u);
    EXPECT_EQ(Boxen[1].Text, "Projekt \"Haus.pbt\" schlie\u00dfen?");
    EXPECT_EQ(Zustand().Projekt()->Pfad(), fs::path(Projekt)) << "No keeps the open project";
    Antworten({IDYES});
    client.CmMruDatei(8002);
    App->RunIdle();
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_EQ(Zustand().Projekt()->Pfad(), fs::path(zweites));

    Antworten({IDOK});
    client.CmProjektLoeschen();
    App->RunIdle();
    EXPECT_FALSE(fs::exists(zweites));
    EXPECT_EQ(l->Gefuellt, 2);
    EXPECT_EQ(l->Texte[0], Datei("Fort.pbt"));
    EXPECT_EQ(l->Texte[1], Projekt);
}

TEST_F(TProjekt_, ClosingAChangedProjectAsksAndCancelKeepsItOpen)
{
    Starten(Projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    Zustand().SetGeaendert(true);
    DateiSchreiben(Datei("Haus.ini"), "bearbeitet");
    Antworten({IDCANCEL});
    Befehl(1030);
    ASSERT_EQ(BoxTexte(), std::vector<std::string>{"Projekt \"Haus.pbt\" wurde ver\u00e4ndert.\nProjekt speichern?"});
    EXPECT_EQ(Boxen[0].Titel, "Projekt schlie\u00dfen");
    EXPECT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_NE(Zustand().ProjektFenster, nullptr);
    EXPECT_EQ(Feld(Zustand().Statuszeile->DateiGadget()), "Projekt: Haus.pbt");
    // No throws the changes away: the file stays, the side file returns to its backup (none).
    Antworten({IDNO});
    Befehl(1030);
    EXPECT_EQ(Zustand().ProjektOffen(), 0);
    EXPECT_TRUE(DateiInhalt(Projekt) == Original);
    EXPECT_FALSE(fs::exists(Datei("Haus.ini")));
}

TEST_F(TProjekt_, ASaveThatFailsKeepsTheProjectChangedAndOpen)
{
    Starten(Projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    Zustand().SetGeaendert(true);
    // The file's place is taken by a folder: the save cannot replace it.
    fs::remove(Projekt);
    fs::create_directory(Projekt);
    Antworten({IDOK, IDYES, IDOK});
    Befehl(1010);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find("konnte nicht gespeichert werden"), std::string::npos) << Boxen[0].Text;
    EXPECT_EQ(Zustand().ProjektGeaendert(), 1);
    Befehl(1030); // Yes, save: fails again, so the project stays open
    EXPECT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_NE(Zustand().Projekt(), nullptr);
}

TEST_F(TProjekt_, MissingFileBecomesANewProjectThatIsNeverWrittenUnasked)
{
    const std::string neu = Datei("Neubau.pbt");
    Starten(neu);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_TRUE(Boxen.empty());
    const TProjekt& v = *Zustand().Projekt()->AktVariante;
    ASSERT_EQ(v.Fassaden.GetItemsInContainer(), 6u);
    const struct {
        const char* name;
        int16_t typ, orientierung;
        uint8_t fassade;
        double neigung; // [°]
    } erwartet[] = {{"Grundfl\xe4" "che", 1, 0, 0, 90.0}, {"Fassade Nord", 0, 7, 1, 90.0}, {"Fassade West", 0, 4, 1, 90.0},
                    {"Fassade S\xfc" "d", 0, 0, 1, 90.0}, {"Fassade Ost", 0, 3, 1, 90.0}, {"Dach/Decke", 0, 0, 0, 30.0}};
    for (int i = 0; i < 6; ++i) {
        const TFassade& f = *v.Fassaden.At(i);
        EXPECT_EQ(f.Nummer, i);
        EXPECT_STREQ(f.Name, erwartet[i].name);
        EXPECT_EQ(f.Fassadentyp, erwartet[i].typ) << i;
        EXPECT_EQ(f.Orientierung, erwartet[i].orientierung) << i;
        EXPECT_EQ(f.IstFassade, erwartet[i].fassade) << i;
        EXPECT_DOUBLE_EQ(f.Neigung, erwartet[i].neigung) << i;
    }
    EXPECT_STREQ(v.Name, "Standardprojekt");
    EXPECT_EQ(Zustand().ProjektGeaendert(), 1);
    EXPECT_EQ(Zustand().ProjektUnbenannt(), 0);
    EXPECT_EQ(Feld(Zustand().Statuszeile->DateiGadget()), "Projekt: Neubau.pbt");
    EXPECT_EQ(Feld(Zustand().Statuszeile->GeaendertGadget()), "Ge\xe4ndert");
    EXPECT_EQ(Zustand().ProjektFenster->GetCaption(), neu);
    EXPECT_FALSE(fs::exists(neu));
    Antworten({IDNO});
    Befehl(1030);
    EXPECT_EQ(BoxTexte(), std::vector<std::string>{"Projekt \"Neubau.pbt\" wurde ver\u00e4ndert.\nProjekt speichern?"});
    EXPECT_FALSE(fs::exists(neu));
}

TEST_F(TProjekt_, FilesThatCannotBeReadAreLeftAsTheyAre)
{
    // An older version this program cannot upgrade, a foreign file, and a link whose target
    // is not there: none opens, none becomes a new project that a later save would put in
    // the file's place. Every version has its steps now: the one out of "7.00" is taken
    // out for this test.
    struct TOhneSchritt
    {
        upgrade::TSchritt vorher = upgrade::SchrittEintragen(2, upgrade::TSchritt{});
        ~TOhneSchritt() { static_cast<void>(upgrade::SchrittEintragen(2, std::move(vorher))); }
    } ohneSchritt;
    std::string alt = Original;
    std::memset(alt.data() + 80, 0, 10);
    std::memcpy(alt.data() + 80, "7.00\0", 5);
    DateiSchreiben(Datei("Alt.pbt"), alt);
    DateiSchreiben(Datei("Fremd.pbt"), std::string(600, 'x'));
    fs::create_symlink(Datei("Medium/Haus.pbt"), Datei("Verweis.pbt"));
    const struct {
        const char* name;
        std::vector<std::string> meldungen;
    } faelle[] = {
        {"Alt.pbt",
         {"Die Projekt-Datei\n" + Datei("Alt.pbt") +
          "\nliegt in der Version WSVO 7.0 vor. Diese "
          "Programmversion kann sie noch nicht konvertieren; die Datei bleibt unver\u00e4ndert, das "
          "Programm wird beendet."}},
        {"Fremd.pbt",
         {"Fehler bei Projekt \u00f6ffnen:\n- Falsches Datei-Format!",
          "Projekt-Datei kann nicht ge\u00f6ffnet werden!"}},
        {"Verweis.pbt",
         {"Fehler bei Projekt \u00f6ffnen:\n- Falsches Datei-Format!",
          "Projekt-Datei kann nicht ge\u00f6ffnet werden!"}},
    };
    for (const auto& f : faelle) {
        const std::string vorher = DateiInhalt(Datei(f.name));
        Boxen.clear();
        Starten(Datei(f.name));
        EXPECT_EQ(BoxTexte(), f.meldungen) << f.name;
        EXPECT_EQ(Zustand().ProjektOffen(), 0) << f.name;
        EXPECT_EQ(Zustand().Projekt(), nullptr) << f.name;
        EXPECT_FALSE(Aktiviert(1010)) << f.name;
        Beenden();
        EXPECT_TRUE(DateiInhalt(Datei(f.name)) == vorher) << f.name;
    }
    EXPECT_TRUE(fs::is_symlink(Datei("Verweis.pbt")));
    EXPECT_FALSE(fs::exists(Datei("Medium")));
}

TEST_F(TProjekt_, EnablersFollowTheOpenProjectAndKeepUninstalledWindowsClosed)
{
    const struct {
        UINT id;
        bool ohne, mit; // enabled without and with an open project
    } faelle[] = {
        {1010, false, true},  // save
        {2495, false, true},  // project window to the front
        {1211, true, true},   // the launcher
        {6500, true, true},   // calculator
        {24380, true, true},  // help
        {24381, true, true},  // help contents (the application)
        {24389, true, true},  // about box (the application)
        {24310, true, true},  // exit (the frame)
        {18873, true, true},  // a form document
        {24361, true, true},  // cascade (the MDI client)
        {5001, false, true},  // project settings
        {6102, false, true},  // plant wizard
        {6100, false, false}, // variant manager: this test installs no form
        {4000, false, false}, // material library: this test installs no library windows
        {2492, false, false}, // project data sheet: this test installs no sheets
        {2520, true, true},   // options dialog
        {12106, false, true}, // CAD import
        {24337, false, false}, // print: no sheet window
    };
    DateiSchreiben(Datei("Fremd.pbt"), "x");
    Starten(Datei("Fremd.pbt"));
    ASSERT_EQ(Zustand().ProjektOffen(), 0);
    for (const auto& f : faelle) EXPECT_EQ(Aktiviert(f.id), f.ohne) << f.id;
    Beenden();
    Starten(Projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    for (const auto& f : faelle) EXPECT_EQ(Aktiviert(f.id), f.mit) << f.id;
}

// --- automatic save ---

class TAutoSicherung : public TProjekt_ {
protected:
    // The copy a crashed session left: the project under its own path with a changed variant name.
    std::string KopieAblegen(const char* variantenname)
    {
        TGesamtProjekt p;
        EXPECT_EQ(p.Oeffnen(Projekt), 0);
        image::SetField(p.AktVariante->Name, variantenname);
        const std::string kopie = AutoSicherungsDateiAnlegen();
        EXPECT_FALSE(kopie.empty());
        EXPECT_TRUE(p.Speichern(kopie));
        return kopie;
    }
    // Answers the recovery dialog with one of its radio buttons (101, 102, 103) or Cancel.
    void Wahl(int knopf)
    {
        Dialoge->Dialog([knopf](TWindow& d) {
            if (knopf == IDCANCEL) {
                d.SendMessage(WM_COMMAND, IDCANCEL);
                return;
            }
            for (int id : {101, 102, 103}) d.CheckDlgButton(id, id == knopf ? BF_CHECKED : BF_UNCHECKED);
            d.SendMessage(WM_COMMAND, IDOK);
        });
    }
    // The start opens the project before it shows the main window: the answers are given first.
    void StartenMitWahl(int knopf, const std::string& neuerPfad = {})
    {
        if (!Dialoge) Dialoge = std::make_unique<TModalHandler>();
        Wahl(knopf);
        if (!neuerPfad.empty()) Dialoge->FileName(neuerPfad);
        Starten(Projekt);
    }
};

TEST_F(TAutoSicherung, TheTimerWritesACopyBesideNothingAndClosingRemovesIt)
{
    fs::create_directories(Ordner + "daten/hitzewacht");
    DateiSchreiben(Ordner + "daten/hitzewacht/bauphys.ini", "[Speichern]\r\nAuto=1\r\nIntervall=2\r\n");
    Starten(Projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    TProjektDialog& dialog = *Zustand().ProjektDialog;
    dialog.AutoSpeichern();
    EXPECT_FALSE(dialog.AutoSicherungVorhanden); // the first of two minutes
    dialog.AutoSpeichern();
    ASSERT_TRUE(dialog.AutoSicherungVorhanden);
    const std::string kopie = dialog.AutoSicherungsPfad;
    EXPECT_EQ(fs::path(kopie).parent_path().string() + "/", AutoSicherungsOrdner());
    EXPECT_EQ(fs::path(kopie).filename().string().substr(0, 3), "BT0");
    EXPECT_TRUE(DateiInhalt(kopie) == Original); // an unchanged project copies to the same bytes
    EXPECT_EQ(Zustand().ProjektGeaendert(), 0);
    EXPECT_EQ(Feld(Zustand().Statuszeile->GeaendertGadget()), "Nicht ge\xe4ndert");
    EXPECT_EQ(Feld(Zustand().Statuszeile->DateiGadget()), "Projekt: Haus.pbt");
    EXPECT_TRUE(DateiInhalt(Projekt) == Original);
    Befehl(1030);
    EXPECT_FALSE(fs::exists(kopie));
}

TEST_F(TAutoSicherung, RestoringPutsTheCopyInPlaceWithItsSideFilesBeforeReading)
{
    const std::string kopie = KopieAblegen("Wiederhergestellt");
    const std::string kopieInhalt = DateiInhalt(kopie);
    DateiSchreiben(fs::path(kopie).replace_extension(".ini").string(), "aus der Sicherung");
    DateiSchreiben(Datei("Haus.ini"), "alt");
    const std::string fremd = KopieAblegen("Fremd");
    {
        // A copy of another project stays where it is.
        std::string anders = DateiInhalt(fremd);
        anders[512 + 2 + fs::path(Projekt).string().size() - 5] = 'M';
        DateiSchreiben(fremd, anders);
    }
    StartenMitWahl(101);
    ASSERT_EQ(Dialoge->Shown().size(), 1u);
    EXPECT_EQ(Dialoge->Shown()[0].Resource, TResId(7792));
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_STREQ(Zustand().Projekt()->AktVariante->Name, "Wiederhergestellt");
    EXPECT_TRUE(DateiInhalt(Projekt) == kopieInhalt);
    EXPECT_TRUE(DateiInhalt(Datei("Haus.ini")) == "aus der Sicherung");
    EXPECT_FALSE(fs::exists(kopie));
    EXPECT_FALSE(fs::exists(fs::path(kopie).replace_extension(".ini")));
    EXPECT_TRUE(fs::exists(fremd));
}

// The copy is the user's alone (0600); the file it replaces keeps its own mode, a new file
// gets the mode of the user's new files.
TEST_F(TAutoSicherung, ARestoredFileKeepsTheModeOfTheFileItReplaces)
{
    std::string kopie = KopieAblegen("Wiederhergestellt");
    struct stat st{};
    ASSERT_EQ(::stat(kopie.c_str(), &st), 0);
    ASSERT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::chmod(Projekt.c_str(), 0664), 0);
    StartenMitWahl(101);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    ASSERT_EQ(::stat(Projekt.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
    EXPECT_EQ(st.st_uid, ::getuid());
    Beenden();

    kopie = KopieAblegen("Neu");
    const std::string neu = Datei("Haus-neu.pbt");
    StartenMitWahl(102, neu);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    const mode_t maske = ::umask(0);
    ::umask(maske);
    ASSERT_EQ(::stat(neu.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~maske);
    // The new file is the one the program holds now.
    TProjektSperre andere;
    EXPECT_EQ(andere.Nehmen(neu), TProjektSperre::Vergeben);
    EXPECT_EQ(andere.Nehmen(Projekt), TProjektSperre::Genommen);
}

TEST_F(TAutoSicherung, ASideFileThatCannotGoBackKeepsTheCopyWithItsSideFiles)
{
    const std::string kopie = KopieAblegen("Bleibt");
    const std::string seite = fs::path(kopie).replace_extension(".ini").string();
    DateiSchreiben(seite, "aus der Sicherung");
    fs::create_directories(Datei("Haus.ini")); // no file is copied over a folder
    StartenMitWahl(101);
    EXPECT_EQ(Zustand().ProjektOffen(), 0);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find("bleibt erhalten"), std::string::npos) << Boxen[0].Text;
    EXPECT_TRUE(fs::exists(kopie));
    EXPECT_TRUE(DateiInhalt(seite) == "aus der Sicherung");
}

TEST_F(TAutoSicherung, DiscardSaveAsNewAndCancelEachKeepTheProjectFile)
{
    // Discard: the copy goes, the file opens as it was.
    std::string kopie = KopieAblegen("Verworfen");
    StartenMitWahl(103);
    EXPECT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_FALSE(fs::exists(kopie));
    EXPECT_TRUE(DateiInhalt(Projekt) == Original);
    Beenden();

    // Save as new: the copy becomes the new file, which opens; the old file stays.
    kopie = KopieAblegen("Neue Datei");
    const std::string kopieInhalt = DateiInhalt(kopie);
    const std::string neu = Datei("Haus-gerettet.pbt");
    StartenMitWahl(102, neu);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_EQ(Zustand().Projekt()->Pfad(), neu);
    EXPECT_TRUE(DateiInhalt(neu) == kopieInhalt);
    EXPECT_FALSE(fs::exists(kopie));
    EXPECT_TRUE(DateiInhalt(Projekt) == Original);
    Beenden();

    // Save as new into a folder that does not exist: the copy cannot go there and stays.
    kopie = KopieAblegen("Bleibt");
    StartenMitWahl(102, Datei("fehlt/Haus.pbt"));
    EXPECT_EQ(Zustand().ProjektOffen(), 0);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find("bleibt erhalten"), std::string::npos) << Boxen[0].Text;
    EXPECT_TRUE(fs::exists(kopie));
    Beenden();

    // Cancel ends the program at once; nothing is opened, written or deleted.
    Boxen.clear();
    StartenMitWahl(IDCANCEL);
    EXPECT_EQ(Prozessende, std::vector<int>{0});
    EXPECT_EQ(Zustand().ProjektOffen(), 0);
    EXPECT_TRUE(fs::exists(kopie));
    EXPECT_TRUE(DateiInhalt(Projekt) == Original);
}

} // namespace
