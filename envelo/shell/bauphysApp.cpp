#include "shell/bauphysApp.h"

#include "programm/Desktop.h"
#include "shell/ProzessEnde.h"
#include "shell/bauphysAboutDlg.h"
#include "shell/bauphysMDIClient.h"

#include "programm/EnveloIds.h"
#include "programm/Normtabellen.h"
#include "programm/TProgrammZustand.h"
#include "programm/TStatusBarZeit.h"
#include "programm/Texte.h"

#include "programm/ProjektDialoge.h"
#include "project/TProjektWindow.h"

#include "owl/Gadgets.h"
#include "owl/Printing.h"
#include "owl/TMDI.h"
#include "owl/TProgrammBotschaften.h"

#include "win/Codepage1252.h"
#include "win/MessageBox.h"
#include "win/Registry.h"
#include "win/StringTable.h"

#include <QAction>
#include <QEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QPrinterInfo>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

#include <algorithm>

#include <cstdlib>
#include <functional>
#include <cstring>
#include <filesystem>

// The layer's Qt message boxes for the seam of platform/win (the application object installs them too).
MessageBoxHandler InstallQtMessageBoxes();

DEFINE_RESPONSE_TABLE1(bauphysApp, TApplication)
    EV_COMMAND(CM_HILFE_INHALT, CmHelpContents),
    EV_COMMAND(CM_HILFE_VERWENDEN, CmHelpUsing),
    EV_COMMAND(CM_ENEV_INFORMATION, CmEnEVInformation),
    EV_COMMAND(CM_INFO, CmHelpAbout),
    EV_WM_DROPFILES,
    EV_REGISTERED(ProjektverwaltungNachricht, EvProjektverwaltungNachricht),
END_RESPONSE_TABLE;

namespace {

namespace fs = std::filesystem;

constexpr const char* StartSchluessel = "Software\\QVR\\Kalorium\\START";
constexpr const char* ExtrasSchluessel = "Software\\QVR\\Kalorium\\EXTRAS";
constexpr const char* OrdnerSchluessel = "Software\\QVR\\Bauphysik\\DIRECTORY";
constexpr const char* DokumentSchluessel = "Kalorium.Document\\shell\\open\\command";

std::string MitTrenner(std::string ordner)
{
    while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
    if (ordner != "/") ordner += '/';
    return ordner;
}

// A string value read into a buffer of `groesse` bytes preset with the default.
std::string Wert(HKEY key, const char* name, const char* vorgabe, DWORD groesse)
{
    std::string puffer(groesse, '\0');
    std::strncpy(puffer.data(), vorgabe, groesse - 1);
    DWORD n = groesse;
    RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(puffer.data()), &n);
    puffer[groesse - 1] = '\0';
    return puffer.c_str();
}

std::string Benutzerdatenordner()
{
    const char* daten = std::getenv("XDG_DATA_HOME");
    if (daten && daten[0] == '/') return MitTrenner(daten) + "hitzewacht/";
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? MitTrenner(home) + ".local/share/hitzewacht/" : std::string();
}

} // namespace

TRect AufSichtbaremSchirm(const TRect& fenster, const std::vector<TRect>& schirme)
{
    if (schirme.empty()) return fenster;
    const auto flaeche = [&](const TRect& s) {
        const long long b = std::min(fenster.right, s.right) - std::max(fenster.left, s.left);
        const long long h = std::min(fenster.bottom, s.bottom) - std::max(fenster.top, s.top);
        return b > 0 && h > 0 ? b * h : 0LL;
    };
    const TRect* ziel = &schirme.front();
    long long beste = 0;
    for (const TRect& s : schirme)
        if (const long long f = flaeche(s); f > beste) beste = f, ziel = &s;
    const int b = std::clamp(fenster.Width(), 1, std::max(ziel->Width(), 1));
    const int h = std::clamp(fenster.Height(), 1, std::max(ziel->Height(), 1));
    const int x = std::clamp(fenster.left, ziel->left, ziel->right - b);
    const int y = std::clamp(fenster.top, ziel->top, ziel->bottom - h);
    return TRect(x, y, x + b, y + h);
}

void ProgrammTexteLaden()
{
    TModule texte("envelo-texte", "envelo");
    if (!texte.StringTable().IsEmpty()) SetProgramStringTable(texte.StringTable());
}

bool ProgrammaufrufPruefen(const char* kommandozeile)
{
    const std::string zeile = kommandozeile ? kommandozeile : "";
    const auto trenner = zeile.find_last_of('/');
    const std::string name = trenner == std::string::npos ? zeile : zeile.substr(trenner + 1);
    const auto punkt = name.find_last_of('.');
    const std::string endung = punkt == std::string::npos ? std::string() : name.substr(punkt);
    if (endung.compare(0, 4, ".pbt") == 0 && endung.size() >= 4 && zeile.size() < MAX_PATH) return true;
    MessageBox(0, Text(IDS_PROGRAMM_NICHT_DIREKT).c_str(), Text(IDS_PROGRAMMAUFRUF).c_str(), MB_OK | MB_ICONSTOP);
    return false;
}

bauphysApp::bauphysApp(const std::string& programmDatei)
    : TApplication("KALORIUM EnEV X", "envelo"), Programmdatei(programmDatei),
      ProgrammZustand(std::make_unique<TProgrammZustand>())
{
    SetName("KALORIUM EnEV X 5");
    if (Programmdatei.empty()) Programmdatei = QCoreApplication::applicationFilePath().toStdString();
    OrdnerFestlegen();
}

bauphysApp::~bauphysApp()
{
    Verbindungen.reset();
    Botschaften.reset();
    if (Rahmen) {
        SetMainWindow(nullptr);
        Rahmen.reset();
    }
    delete Drucker;
    ProgrammZustand->Statuszeile = nullptr;
}

void bauphysApp::OrdnerFestlegen()
{
    TProgrammZustand& z = *ProgrammZustand;
    const fs::path programm = fs::absolute(Programmdatei);
    z.ProgrammPfad = MitTrenner(programm.parent_path().string());
    const fs::path eltern = programm.parent_path().parent_path();
    const std::string oben = MitTrenner(eltern.empty() ? programm.parent_path().string() : eltern.string());
    z.FormularPfad = oben + "Formulare/";
    z.DatenbankPfad = oben + "Datenbanken/";
    z.HilfeDateiPfad = z.ProgrammPfad + "qvr_envelo.html";
    // The project editor's dialogs open the help at their contexts.
    SetProjektHilfe([pfad = z.HilfeDateiPfad](HWND owner, unsigned long kontext) {
        WinHelp(owner, pfad, HELP_CONTEXT, kontext);
    });
    z.DatenPfad.clear();

    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, OrdnerSchluessel, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        const std::string daten2 = AlsPfad(Wert(key, "Daten2", "", MAX_PATH));
        std::error_code e;
        if (!daten2.empty() && fs::is_directory(daten2, e)) z.DatenbankPfad = MitTrenner(daten2);
        const std::string daten3 = AlsPfad(Wert(key, "Daten3", "", MAX_PATH));
        if (!daten3.empty()) z.DatenPfad = MitTrenner(daten3);
        RegCloseKey(key);
    }
    // Without a data folder of the launcher's the INI file lives in the user's data folder,
    // not in whatever folder the program was started from.
    if (z.DatenPfad.empty()) z.DatenPfad = Benutzerdatenordner();
    std::error_code e;
    fs::create_directory(z.DatenbankPfad, e);
    if (!z.DatenPfad.empty()) fs::create_directories(z.DatenPfad, e);
    z.IniDateiPfad = z.DatenPfad + "bauphys.ini";
}

void bauphysApp::InitMainWindow()
{
    TProgrammZustand& z = *ProgrammZustand;
    MdiClient = new bauphysMDIClient(z);
    Rahmen = std::make_unique<TDecoratedMDIFrame>(GetName().c_str(), IDM_HAUPTMENUE, *MdiClient, true, this);
    TDecoratedMDIFrame& rahmen = *Rahmen;
    rahmen.Attr.X = 0;
    rahmen.Attr.Y = 0;
    rahmen.Attr.W = 800;
    rahmen.Attr.H = 600;
    nCmdShow = SW_SHOWMAXIMIZED;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, StartSchluessel, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        nCmdShow = Wert(key, "Maximal", "1", 10)[0] == '1' ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        rahmen.Attr.X = std::atoi(Wert(key, "X", "0", 10).c_str());
        rahmen.Attr.Y = std::atoi(Wert(key, "Y", "0", 10).c_str());
        rahmen.Attr.H = std::atoi(Wert(key, "H", "600", 10).c_str());
        rahmen.Attr.W = std::atoi(Wert(key, "W", "800", 10).c_str());
        RegCloseKey(key);
        if (rahmen.Attr.W < 200 || rahmen.Attr.H < 150) rahmen.Attr.W = 800, rahmen.Attr.H = 600;
    }
    // A rectangle stored on a screen that is gone, or larger than the screens now, would put
    // the status bar and the dialogs centred on the frame out of reach.
    std::vector<TRect> schirme;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect r = s->availableGeometry();
        schirme.emplace_back(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
    }
    if (const QScreen* p = QGuiApplication::primaryScreen(); p && schirme.size() > 1) {
        const QRect r = p->availableGeometry();
        const TRect erster(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
        std::stable_partition(schirme.begin(), schirme.end(), [&](const TRect& t) { return t == erster; });
    }
    const TRect platz = AufSichtbaremSchirm(
        TRect(rahmen.Attr.X, rahmen.Attr.Y, rahmen.Attr.X + rahmen.Attr.W, rahmen.Attr.Y + rahmen.Attr.H), schirme);
    rahmen.Attr.X = platz.left;
    rahmen.Attr.Y = platz.top;
    rahmen.Attr.W = platz.Width();
    rahmen.Attr.H = platz.Height();
    z.Sonderausgabe = 0;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, ExtrasSchluessel, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        z.Sonderausgabe = Wert(key, "Pellora", "0", 10)[0] == '1' ? 1 : 0;
        RegCloseKey(key);
    }
    SymbolleisteAnlegen(rahmen);
    z.Statuszeile = new TStatusBarZeit(&rahmen);
    rahmen.Insert(*z.Statuszeile, TDecoratedFrame::Bottom);
    SetMainWindow(&rahmen);
}

void bauphysApp::SymbolleisteAnlegen(TDecoratedMDIFrame& rahmen)
{
    auto* leiste = new TControlBar(&rahmen, TControlBar::Horizontal, new TGadgetWindowFont(10));
    leiste->Attr.Id = IDW_SYMBOLLEISTE;
    leiste->SetHintMode(TGadgetWindow::EnterHints);
    // 0 is a separator of 6 pixels.
    static constexpr UINT knoepfe[] = {CM_PROJEKTVERWALTUNG, 0, CM_PROJEKT_SPEICHERN, 0, CM_DRUCKEN, CM_DRUCKVORSCHAU, 0,
                                       CM_PROJEKTEINSTELLUNGEN, CM_GEBAEUDEVOLUMEN, 0, CM_NACHWEISE, 0, 0,
                                       CM_IN_DATENBANK_SPEICHERN, CM_BAUTEILDATENBANK, CM_BAUSTOFFDATENBANK,
                                       CM_FENSTERDATENBANK, 0, 0, CM_PROJEKTFENSTER_NACH_VORNE, 0, CM_HILFE};
    for (UINT id : knoepfe) {
        if (id) leiste->Insert(*new TButtonGadget(id, id, TButtonGadget::Command, false));
        else leiste->Insert(*new TSeparatorGadget(6));
    }
    rahmen.Insert(*leiste, TDecoratedFrame::Top);
}

namespace {

// Shows the main window at the latest when a modal window comes up while the program starts
// with it hidden (a question while the project opens, the settings wizard of a new project):
// the question stands in front of the program it belongs to.
class THauptfensterVorFragen : public QObject {
public:
    explicit THauptfensterVorFragen(std::function<void()> zeigen) : Zeigen(std::move(zeigen)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (Zeigen && e->type() == QEvent::Show)
            if (const auto* w = qobject_cast<QWidget*>(o); w && w->isWindow() && w->isModal()) {
                const std::function<void()> zeigen = std::move(Zeigen);
                Zeigen = nullptr;
                zeigen();
            }
        return false;
    }

private:
    std::function<void()> Zeigen;
};

} // namespace

void bauphysApp::InitInstance()
{
    InitMainWindow();
    TFrameWindow* rahmen = GetMainWindow();
    if (!rahmen || !rahmen->Create()) return;
    // The icon file is read once the start picture is up: its reader is a plugin that
    // Qt looks for and loads first.
    rahmen->SetIcon(this, IDI_ENVELO);
    rahmen->DragAcceptFiles(true);
    DokumenttypEintragen();
    // A data file of the standard tables that cannot be read is named once the tables are loaded.
    NormtabellenMeldungEinrichten();
    // The system says nothing when its default printer changes: once a printer object is
    // made, it is read again whenever the user comes back to the program, as from the printer
    // settings. Before that nobody asks for it (the printer support the question loads is a
    // twelfth of the start).
    Verbindungen = std::make_unique<QObject>();
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, Verbindungen.get(), [this](Qt::ApplicationState zustand) {
        if (zustand == Qt::ApplicationActive && Drucker)
            StandarddruckerLesen(QPrinterInfo::defaultPrinterName().toStdString());
    });
    // The launcher reaches the program through the messages between programs.
    Botschaften = std::make_unique<TProgrammBotschaften>("envelo", [this](const TProgrammBotschaft& b) -> LRESULT {
        TFrameWindow* hauptfenster = GetMainWindow();
        if (!hauptfenster || !hauptfenster->IsWindow()) return 0;
        const UINT nummer = b.Name.empty() ? b.Nachricht : RegisterWindowMessage(b.Name.c_str());
        return hauptfenster->SendMessage(nummer, b.wParam, b.lParam);
    });

    // The project of the command line opens into the main window before it is first shown:
    // shown first, the window would be painted empty and once more with the project.
    bool gezeigt = false;
    const auto zeigen = [&] {
        if (gezeigt) return;
        gezeigt = true;
        MdiClient->StartbildSchliessen();
        rahmen->ShowWindow(nCmdShow);
    };
    {
        THauptfensterVorFragen vorFragen(zeigen);
        qApp->installEventFilter(&vorFragen);
        MdiClient->StartVorDemZeigen();
        qApp->removeEventFilter(&vorFragen);
    }
    if (!rahmen->IsWindow()) return;
    zeigen();
    MdiClient->StartNachDemZeigen();
}

// The open command of the document type, written only when it differs from the stored one.
void bauphysApp::DokumenttypEintragen()
{
    const std::string befehl = "\"" + AlsText(Programmdatei) + "\" \"%1\"";
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CLASSES_ROOT, DokumentSchluessel, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    if (Wert(key, nullptr, "", MAX_PATH + 16) != befehl)
        RegSetValueEx(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(befehl.c_str()),
                      static_cast<DWORD>(befehl.size() + 1));
    RegCloseKey(key);
}

bool bauphysApp::CanClose()
{
    if (TFrameWindow* hauptfenster = GetMainWindow(); hauptfenster && hauptfenster->GetWidget()) {
        const QWidget* w = hauptfenster->GetWidget();
        // The frame's last normal rectangle, as the window keeps it and as the start gives it back.
        const auto& normal = hauptfenster->Attr;
        HKEY key = nullptr;
        if (RegCreateKeyEx(HKEY_CURRENT_USER, StartSchluessel, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
            ERROR_SUCCESS) {
            const auto schreiben = [key](const char* name, const std::string& text) {
                char puffer[10] = {};
                std::strncpy(puffer, text.c_str(), sizeof puffer - 1);
                RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(puffer), sizeof puffer);
            };
            schreiben("Maximal", w->isMaximized() ? "1" : "0");
            schreiben("X", std::to_string(normal.X));
            schreiben("Y", std::to_string(normal.Y));
            schreiben("H", std::to_string(normal.H));
            schreiben("W", std::to_string(normal.W));
            RegCloseKey(key);
        }
    }
    const bool ok = TApplication::CanClose();
    if (ok && HilfeBenutzt) WinHelp(0, ProgrammZustand->HilfeDateiPfad, HELP_QUIT, 0);
    return ok;
}

bool bauphysApp::ProcessAppMsg(MSG& msg)
{
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_F1) return false;
    // Shift+F1 is taken and does nothing.
    if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) return true;
    const HWND owner = GetMainWindow() ? GetMainWindow()->GetHandle() : 0;
    // F1 on an open menu: the help of the highlighted item's command; the command is not run.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        const QAction* punkt = menu->activeAction();
        if (punkt && !punkt->menu() && punkt->data().isValid()) {
            const unsigned long befehl = punkt->data().toUInt();
            for (QWidget* offen = QApplication::activePopupWidget(); offen; offen = QApplication::activePopupWidget()) offen->close();
            WinHelp(owner, ProgrammZustand->HilfeDateiPfad, HELP_CONTEXT, befehl);
            return true;
        }
    }
    WinHelp(owner, ProgrammZustand->HilfeDateiPfad, HELP_INDEX, 0);
    return true;
}

TPrinter& bauphysApp::AusgabeDrucker()
{
    if (!Drucker) {
        // The new object prints on the default printer of now, the one a change is told from.
        Standarddrucker = QPrinterInfo::defaultPrinterName().toStdString();
        Drucker = new TPrinter(GetMainWindow());
    }
    return *Drucker;
}

void bauphysApp::StandarddruckerLesen(const std::string& geraet)
{
    // A printer object without a device of its own prints on the default printer it was made for.
    const std::string bisher = Drucker && !Drucker->GetSetup().PrinterName.empty() ? Drucker->GetSetup().PrinterName
                                                                                   : Standarddrucker;
    // Read at every return to the program: only a change of the default printer counts, so a
    // printer chosen by name keeps its set-up while the default stays. A failed print is no
    // error of the set-up.
    const bool geaendert = geraet != Standarddrucker;
    Standarddrucker = geraet;
    if (!Drucker || (Drucker->GetSetup().Error == 0 && (!geaendert || bisher == geraet))) return;
    delete Drucker;
    Drucker = new TPrinter(GetMainWindow());
}

void bauphysApp::CmHelpContents()
{
    HilfeBenutzt = WinHelp(GetMainWindow()->GetHandle(), ProgrammZustand->HilfeDateiPfad, HELP_FINDER, 0);
}

void bauphysApp::CmHelpUsing()
{
    HilfeBenutzt = WinHelp(GetMainWindow()->GetHandle(), ProgrammZustand->HilfeDateiPfad, HELP_HELPONHELP, 0);
}

void bauphysApp::CmHelpAbout()
{
    bauphysAboutDlg dialog(GetMainWindow(), IDD_INFO);
    dialog.Execute();
}

void bauphysApp::EvDropFiles(TDropInfo& drop)
{
    if (MdiClient)
        for (UINT i = 0; i < drop.DragQueryFileCount(); ++i)
            MdiClient->DateiFensterOeffnen(Utf8ToCp1252(drop.FileName(i)).c_str());
    drop.DragFinish();
}

LRESULT bauphysApp::EvProjektverwaltungNachricht(WPARAM wParam, LPARAM)
{
    const TProgrammZustand& z = *ProgrammZustand;
    if (wParam == 0) {
        if (z.ProjektGeaendert() && z.ProjektFenster) z.ProjektFenster->BringWindowToTop();
        if (MdiClient) MdiClient->CmProjektSchliessen();
        // The launcher closed the project: with none left open the program ends at once.
        if (!z.ProjektOffen()) ProzessBeenden(0);
    } else if (wParam == 1) {
        // The launcher's second start: the program comes to the front with its project window.
        if (QWidget* w = GetMainWindow() ? GetMainWindow()->GetWidget() : nullptr) {
            if (w->isMinimized()) w->showNormal();
            w->raise();
            w->activateWindow();
        }
        if (z.ProjektOffen() && z.ProjektFenster) z.ProjektFenster->BringWindowToTop();
    }
    return 1;
}
