// The main window as a person meets it across starts: where it comes back, the order of its
// status bar, the splash, the help keys, the default printer, the German file dialog and the
// lock that keeps a project from being open twice.

#include "EnveloTestHilfen.h"

#include "programm/Desktop.h"
#include "programm/EnveloIds.h"
#include "programm/ProjektSperre.h"
#include "programm/TProgrammZustand.h"
#include "programm/TStatusBarZeit.h"
#include "shell/TStartUpDialog.h"
#include "shell/bauphysMDIClient.h"

#include "owl/CommonDialogs.h"
#include "owl/Printing.h"
#include "owl/TApplication.h"
#include "owl/TMDI.h"
#include "win/Registry.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QTest>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void StartWerte(std::initializer_list<std::pair<const char*, std::string>> werte)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\QVR\\Kalorium\\START", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (const auto& [name, wert] : werte)
        RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(wert.c_str()), static_cast<DWORD>(wert.size() + 1));
    RegCloseKey(key);
}

TEST(Platzierung, RestoredRectangleStaysOnAVisibleScreen)
{
    const std::vector<TRect> zwei{TRect(0, 0, 1920, 1050), TRect(1920, 0, 3200, 1024)};
    const struct {
        TRect gespeichert;
        std::vector<TRect> schirme;
        TRect erwartet;
    } faelle[] = {
        {TRect(100, 100, 900, 700), zwei, TRect(100, 100, 900, 700)},           // inside: unchanged
        {TRect(2000, 50, 2800, 650), zwei, TRect(2000, 50, 2800, 650)},         // on the second screen
        {TRect(1800, 100, 2600, 700), zwei, TRect(1920, 100, 2720, 700)},       // mostly on the second
        {TRect(5000, 3000, 5800, 3600), zwei, TRect(1120, 450, 1920, 1050)},    // a screen that is gone
        {TRect(5000, 3000, 5800, 3600), {TRect(0, 0, 1024, 768)}, TRect(224, 168, 1024, 768)},
        {TRect(-900, -700, -100, -100), {TRect(0, 0, 1024, 768)}, TRect(0, 0, 800, 600)},
        {TRect(0, 0, 3000, 2000), {TRect(0, 0, 1024, 768)}, TRect(0, 0, 1024, 768)}, // larger than the screen
        {TRect(100, 700, 900, 1300), {TRect(0, 0, 1024, 768)}, TRect(100, 168, 900, 768)}, // status bar below
        {TRect(10, 20, 810, 620), {}, TRect(10, 20, 810, 620)},                  // no screens known
    };
    for (const auto& f : faelle) {
        const TRect r = AufSichtbaremSchirm(f.gespeichert, f.schirme);
        EXPECT_EQ(r, f.erwartet) << f.gespeichert.left << "," << f.gespeichert.top;
    }
}

using TFenster = TEnveloTest;

// Ten starts and closings come back at the same rectangle; a rectangle stored for a screen
// that is gone comes back on the screen there is.
TEST_F(TFenster, TheFrameComesBackWhereItWasAfterTenStarts)
{
    StartWerte({{"Maximal", "0"}, {"X", "100"}, {"Y", "100"}, {"W", "800"}, {"H", "600"}});
    const std::string projekt = Datei("Haus.pbt");
    BeispielprojektKopieren(projekt);
    for (int start = 0; start < 10; ++start) {
        Starten(projekt);
        ASSERT_NE(Rahmen(), nullptr);
        EXPECT_EQ(Rahmen()->GetWindowRect(), TRect(100, 100, 900, 700)) << start;
        if (start < 9) {
            EXPECT_TRUE(App->CanClose());
            Beenden();
        }
    }
    App->RunIdle();
    ASSERT_TRUE(RenderToPng(*Rahmen(), (fs::current_path() / "envelo_zehn_starts.png").string()));
    Beenden();

    StartWerte({{"X", "5000"}, {"Y", "3000"}});
    Starten(Datei("Neu.pbt"));
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    const TRect r = Rahmen()->GetWindowRect();
    EXPECT_GE(r.left, schirm.left());
    EXPECT_GE(r.top, schirm.top());
    EXPECT_LE(r.right, schirm.left() + schirm.width());
    EXPECT_LE(r.bottom, schirm.top() + schirm.height());
}

// From the left the changed state, the variant, the file, then the message area; each once.
TEST_F(TFenster, StatusBarFieldsStandInTheirOrderAndTheSplashIsAPictureAlone)
{
    StartWerte({{"Maximal", "0"}});
    // The splash as it is painted on its exposure, and whether the main window is up when
    // it goes.
    struct TStartbild : QObject {
        bool Gemalt = false, Verborgen = false, HauptfensterSichtbar = true, Rahmenlos = false, Liefert = false;
        QSize Groesse;
        QImage Bild;
        static QWidget* Startbild(QObject* o)
        {
            auto* w = qobject_cast<QWidget*>(o);
            if (const auto* f = qobject_cast<QWindow*>(o))
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (t->windowHandle() == f) w = t;
            return w && w->isWindow() && w->windowType() == Qt::SplashScreen ? w : nullptr;
        }
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Expose && !Gemalt && !Liefert && qobject_cast<QWindow*>(o))
                if (QWidget* w = Startbild(o)) {
                    // Delivered first, so that the picture is painted when it is read.
                    Liefert = true;
                    QCoreApplication::instance()->notify(o, e);
                    Liefert = false;
                    Gemalt = true;
                    Rahmenlos = w->windowFlags() & Qt::FramelessWindowHint;
                    Groesse = w->size();
                    Bild = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
                    return true;
                }
            if (e->type() == QEvent::Hide && !Verborgen && qobject_cast<QWidget*>(o) && Startbild(o)) {
                Verborgen = true;
                const TApplication* app = TApplication::Current();
                const TFrameWindow* rahmen = app ? app->GetMainWindow() : nullptr;
                HauptfensterSichtbar = rahmen && rahmen->IsWindow() && rahmen->IsWindowVisible();
            }
            return false;
        }
    } startbild;
    qApp->installEventFilter(&startbild);
    Starten(Datei("Neu.pbt"), false);
    qApp->removeEventFilter(&startbild);
    TStartUpDialog* start = App->MdiClient->StartDialog;
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->IsWindow()); // gone before the message loop ran
    ASSERT_TRUE(startbild.Gemalt);
    ASSERT_TRUE(startbild.Verborgen);
    EXPECT_FALSE(startbild.HauptfensterSichtbar);
    EXPECT_TRUE(startbild.Rahmenlos);
    EXPECT_EQ(startbild.Groesse, QSize(482, 361));
    // The picture as Qt's own reader reads the file, pixel for pixel.
    const QImage qt(":/envelo/bilder/startbild.ppm");
    ASSERT_FALSE(qt.isNull());
    EXPECT_EQ(App->LoadBitmap(TResId(1101)).toImage().convertToFormat(QImage::Format_RGB32),
              qt.convertToFormat(QImage::Format_RGB32));
    // In the screen's form already: drawing it copies, and converts nothing.
    EXPECT_EQ(App->LoadBitmap(TResId(1101)).toImage().format(), QImage::Format_RGB32);
    // Drawn at the window's size, it is on the screen pixel for pixel.
    EXPECT_EQ(qt.size(), QSize(482, 361));
    startbild.Bild.save(QStringLiteral("envelo_startbild.png"));
    EXPECT_EQ(startbild.Bild, qt.convertToFormat(QImage::Format_RGB32));
    ProcessPendingEvents();

    TStatusBarZeit& zeile = *Zustand().Statuszeile;
    const QWidget* felder[] = {zeile.GeaendertGadget().GetWidget(), zeile.VarianteGadget().GetWidget(),
                               zeile.DateiGadget().GetWidget(), zeile.MessageGadget().GetWidget()};
    for (size_t i = 0; i + 1 < std::size(felder); ++i) {
        ASSERT_NE(felder[i], nullptr);
        EXPECT_LT(felder[i]->x() + felder[i]->width(), felder[i + 1]->x() + 1) << i;
    }
    int beschriftungen = 0;
    for (const QObject* k : zeile.GetWidget()->children())
        if (qobject_cast<const QLabel*>(k)) ++beschriftungen;
    EXPECT_EQ(beschriftungen, 4);
}

TEST_F(TFenster, F1OpensTheHelpShiftF1NothingAndF1OnAMenuTheHighlightedItemsHelp)
{
    std::vector<std::pair<UINT, unsigned long>> aufrufe;
    const THilfeAufruf vorher = SetHilfeAufruf([&](const std::string&, UINT befehl, unsigned long kontext) {
        aufrufe.emplace_back(befehl, kontext);
        return true;
    });
    Starten(Datei("Neu.pbt"));
    QWidget* fenster = Rahmen()->GetWidget();
    QTest::keyClick(fenster, Qt::Key_F1);
    EXPECT_EQ(aufrufe, (std::vector<std::pair<UINT, unsigned long>>{{HELP_INDEX, 0}}));
    aufrufe.clear();
    QTest::keyClick(fenster, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(aufrufe.empty());

    // The "Projekt" menu open with "Speichern" highlighted: its help, and no save.
    QMenu* menu = Rahmen()->GetMenuBar()->actions().front()->menu();
    ASSERT_NE(menu, nullptr);
    QAction* speichern = Rahmen()->FindMenuItem(CM_PROJEKT_SPEICHERN);
    ASSERT_NE(speichern, nullptr);
    menu->popup(fenster->mapToGlobal(QPoint(10, 10)));
    ProcessPendingEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    menu->setActiveAction(speichern);
    const bool geaendert = Zustand().ProjektGeaendert();
    QTest::keyClick(menu, Qt::Key_F1);
    ProcessPendingEvents();
    EXPECT_EQ(aufrufe, (std::vector<std::pair<UINT, unsigned long>>{{HELP_CONTEXT, static_cast<unsigned long>(CM_PROJEKT_SPEICHERN)}}));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Zustand().ProjektGeaendert(), geaendert); // nothing was saved
    SetHilfeAufruf(vorher);
}

TEST_F(TFenster, ADefaultPrinterThatChangedGetsANewPrinterObject)
{
    Starten(Datei("Neu.pbt"));
    App->StandarddruckerLesen("Buero");
    EXPECT_EQ(App->Drucker, nullptr); // none is made before a print needs it
    App->Drucker = new TPrinter(Rahmen());
    App->Drucker->GetSetup().Copies = 3; // marks this object
    App->StandarddruckerLesen("Buero");
    EXPECT_EQ(App->Drucker->GetSetup().Copies, 3); // the same device: the same object
    App->StandarddruckerLesen("Keller");
    ASSERT_NE(App->Drucker, nullptr);
    EXPECT_EQ(App->Drucker->GetSetup().Copies, 1);
    App->Drucker->GetSetup().Copies = 4;
    App->Drucker->GetSetup().PrinterName = "Keller"; // chosen by name: followed the same way
    App->StandarddruckerLesen("Keller");
    EXPECT_EQ(App->Drucker->GetSetup().Copies, 4);
    // A printer chosen by name beside the default, and a print whose dialog was cancelled: the
    // object and its set-up stay while the default stays.
    App->Drucker->GetSetup().PrinterName = "Dachboden";
    Dialoge->PrintDialog(false);
    TPrintout leer("Leer");
    EXPECT_FALSE(App->Drucker->Print(nullptr, leer, true));
    ASSERT_EQ(App->Drucker->GetError(), 2);
    App->StandarddruckerLesen("Keller");
    EXPECT_EQ(App->Drucker->GetSetup().Copies, 4);
    App->Drucker->GetSetup().PrinterName = "Keller";
    App->StandarddruckerLesen("");
    EXPECT_EQ(App->Drucker->GetSetup().Copies, 1);
}

// No default printer is read before a printer object is needed: the object made then is
// compared with the default printer of its making, not with one read before.
TEST_F(TFenster, APrinterObjectMadeLaterKeepsItsSettingsWhileTheDefaultPrinterStays)
{
    Starten(Datei("Neu.pbt"));
    App->StandarddruckerLesen("Zuvor"); // no printer object yet
    App->AusgabeDrucker().GetSetup().Copies = 5;
    App->StandarddruckerLesen(QPrinterInfo::defaultPrinterName().toStdString());
    ASSERT_NE(App->Drucker, nullptr);
    EXPECT_EQ(App->Drucker->GetSetup().Copies, 5);
}

TEST_F(TFenster, TheSaveDialogSpeaksGermanAndItsColumnsHoldTheirHeadings)
{
    Starten(Datei("Neu.pbt"));
    TOpenSaveData daten(OFN_OVERWRITEPROMPT, "Projekt Dateien *.pbt |*.pbt|Alle Dateien *.* |*.*", Ordner.c_str(), "pbt");
    std::strcpy(daten.FileName, "Haus.pbt");
    DateiSchreiben(Datei("Musterhaus mit langem Namen.pbt"), "x");
    const auto dialog = MakeFileDialog(Rahmen(), daten, "Speichern unter", true);
    dialog->setViewMode(QFileDialog::Detail);
    dialog->show();
    for (int i = 0; i < 20; ++i) ProcessPendingEvents(); // the folder is read in the background
    std::vector<QString> knoepfe;
    for (const QPushButton* b : dialog->findChildren<QPushButton*>()) knoepfe.push_back(b->text().remove('&'));
    EXPECT_NE(std::find(knoepfe.begin(), knoepfe.end(), QStringLiteral("Speichern")), knoepfe.end());
    EXPECT_NE(std::find(knoepfe.begin(), knoepfe.end(), QStringLiteral("Abbrechen")), knoepfe.end());
    const auto* liste = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(liste, nullptr);
    const QHeaderView* kopf = liste->header();
    const QFontMetrics fm(kopf->font());
    for (int i = 0; i < kopf->count(); ++i) {
        const QString text = liste->model()->headerData(i, Qt::Horizontal).toString();
        EXPECT_GE(kopf->sectionSize(i), fm.horizontalAdvance(text)) << text.toStdString();
    }
    EXPECT_EQ(liste->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Gr\u00f6\u00dfe"));
    ASSERT_TRUE(dialog->grab().save(QString::fromStdString((fs::current_path() / "envelo_speichern_dialog.png").string())));
}

// --- the lock on an open project ---

TEST(Projektsperre, OneHolderAtATimeNamedToTheNextAndAStaleLockIsTakenOver)
{
    std::string vorlage = (fs::temp_directory_path() / "sperre_XXXXXX").string();
    ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
    const std::string projekt = vorlage + "/Haus.pbt";
    const std::string datei = TProjektSperre::Sperrdatei(projekt);
    EXPECT_EQ(datei, vorlage + "/.Haus.pbt.lock");

    TProjektSperre erste, zweite;
    ASSERT_EQ(erste.Nehmen(projekt), TProjektSperre::Genommen);
    EXPECT_EQ(zweite.Nehmen(projekt), TProjektSperre::Vergeben);
    EXPECT_NE(zweite.Inhaber().find("(Prozess " + std::to_string(::getpid()) + ")"), std::string::npos) << zweite.Inhaber();
    EXPECT_FALSE(zweite.Gehalten());
    // Whatever the lock file holds, the holder named is one line, cut to its size.
    for (const std::string& inhalt : {std::string(), std::string(5000, '\xff'), std::string("\n\n\n"),
                                      std::string("anna\0x\nrechner", 15) + std::string(2000, 'b')}) {
        DateiSchreiben(datei, inhalt);
        EXPECT_EQ(zweite.Nehmen(projekt), TProjektSperre::Vergeben);
        EXPECT_FALSE(zweite.Inhaber().empty());
        EXPECT_LT(zweite.Inhaber().size(), 700u);
        EXPECT_EQ(zweite.Inhaber().find('\n'), std::string::npos);
    }
    erste.Freigeben();
    EXPECT_FALSE(fs::exists(datei)); // a closing leaves no lock file
    EXPECT_EQ(zweite.Nehmen(projekt), TProjektSperre::Genommen);
    zweite.Freigeben();

    // A process that ends without releasing (a crash) leaves its lock file; the next takes it over.
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        TProjektSperre s;
        const char antwort = s.Nehmen(projekt) == TProjektSperre::Genommen ? '1' : '0';
        (void)!::write(rohr[1], &antwort, 1);
        ::pause();
        ::_exit(0);
    }
    char antwort = 0;
    ASSERT_EQ(::read(rohr[0], &antwort, 1), 1);
    ASSERT_EQ(antwort, '1');
    TProjektSperre dritte;
    EXPECT_EQ(dritte.Nehmen(projekt), TProjektSperre::Vergeben);
    EXPECT_NE(dritte.Inhaber().find("(Prozess " + std::to_string(kind) + ")"), std::string::npos) << dritte.Inhaber();
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    ::close(rohr[0]);
    ::close(rohr[1]);
    EXPECT_TRUE(fs::exists(datei));
    EXPECT_EQ(dritte.Nehmen(projekt), TProjektSperre::Genommen);
    EXPECT_NE(DateiInhalt(datei).find(std::to_string(::getpid())), std::string::npos);
    dritte.Freigeben();

    // A folder without write access holds no lock: opening goes on without one.
    fs::permissions(vorlage, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(vorlage.c_str(), W_OK) != 0) EXPECT_EQ(dritte.Nehmen(projekt), TProjektSperre::Unmoeglich);
    fs::permissions(vorlage, fs::perms::owner_all);
    fs::remove_all(vorlage);
}

TEST_F(TFenster, AProjectOpenElsewhereIsRefusedWithItsHolderOrOpenedReadOnly)
{
    const std::string projekt = Datei("Haus.pbt");
    BeispielprojektKopieren(projekt);
    const std::string original = DateiInhalt(projekt);
    TProjektSperre anderes; // the program that has it open
    ASSERT_EQ(anderes.Nehmen(projekt), TProjektSperre::Genommen);

    Antworten({IDCANCEL});
    Starten(projekt);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find("Haus.pbt"), std::string::npos) << Boxen[0].Text;
    EXPECT_NE(Boxen[0].Text.find("(Prozess " + std::to_string(::getpid()) + ")"), std::string::npos) << Boxen[0].Text;
    EXPECT_NE(Boxen[0].Text.find("schreibgesch\u00fctzt"), std::string::npos) << Boxen[0].Text;
    EXPECT_EQ(Zustand().ProjektOffen(), 0);
    Beenden();
    Boxen.clear();

    // Read-only: open, but a save of its own name is refused and the file stays as it is.
    Antworten({IDOK});
    Starten(projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_TRUE(Zustand().NurLesen());
    Zustand().SetGeaendert(true);
    Boxen.clear();
    Befehl(CM_PROJEKT_SPEICHERN);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find("schreibgesch\u00fctzt"), std::string::npos);
    EXPECT_TRUE(DateiInhalt(projekt) == original);
    // Closing without saving leaves the other program's side files and their backups alone.
    const std::string blatt = Datei("Haus.pb"), sicherung = Datei("Haus.px");
    { std::ofstream(blatt) << "Blatt"; std::ofstream(sicherung) << "Sicherung"; }
    Boxen.clear();
    Antworten({IDNO});
    Befehl(1030);
    EXPECT_EQ(Zustand().ProjektOffen(), 0);
    EXPECT_EQ(DateiInhalt(blatt), "Blatt");
    EXPECT_EQ(DateiInhalt(sicherung), "Sicherung");
    EXPECT_TRUE(DateiInhalt(projekt) == original);
    Beenden();
    Boxen.clear();

    // Released by the other program: the project opens as ever and holds the lock itself.
    anderes.Freigeben();
    Starten(projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_TRUE(Boxen.empty());
    EXPECT_FALSE(Zustand().NurLesen());
    EXPECT_TRUE(Zustand().Sperre.Gehalten());
    EXPECT_EQ(anderes.Nehmen(projekt), TProjektSperre::Vergeben);
    Befehl(1030); // closing the project releases it
    EXPECT_FALSE(Zustand().Sperre.Gehalten());
    EXPECT_EQ(anderes.Nehmen(projekt), TProjektSperre::Genommen);
}

} // namespace
