#pragma once
// The calculation program's application object: it owns the program's state, fixes the
// program's folders, INI file and help file, builds the main window (MDI frame with the main
// menu, tool bar and status bar, placed from the registry) and its client, registers the
// document type, answers the launcher's messages and the help menu, and stores the window
// placement on closing.

#include "owl/TApplication.h"

#include "gdi/Geometry.h"

#include <memory>
#include <string>
#include <vector>

class bauphysMDIClient;
class TDecoratedMDIFrame;
class TProgrammZustand;
class TDropInfo;
class TPrinter;
class TProgrammBotschaften;
class QObject;
class QTranslator;

// The launcher's registered message.
inline constexpr const char* ProjektverwaltungNachricht = "QVR_SENDERPROJEKTVERWALTUNG_AN_ENEV";

// The command line names the project file: its extension must begin with ".pbt" (compared
// case-sensitively, over four characters, as a quoted path ends in a quote) and the path
// must fit the project path's 260 bytes. Otherwise says so and returns false.
bool ProgrammaufrufPruefen(const char* kommandozeile);

// Installs the program's string table before the application object exists, so that the
// refusal of a wrong start can speak.
void ProgrammTexteLaden();

// A window rectangle restored from the registry, kept on a visible screen: on the screen it
// overlaps most (the first screen when it overlaps none), shrunk to that screen's usable
// area where it is larger and moved inside it.
TRect AufSichtbaremSchirm(const TRect& fenster, const std::vector<TRect>& schirme);

class bauphysApp : public TApplication {
public:
    // programmDatei: the program file; empty takes the running program's.
    explicit bauphysApp(const std::string& programmDatei = {});
    ~bauphysApp() override;

    void InitMainWindow() override;
    void InitInstance() override;
    bool CanClose() override;
    bool ProcessAppMsg(MSG& msg) override;

    void CmHelpContents();
    void CmHelpUsing();
    void CmEnEVInformation() {}
    void CmHelpAbout();
    void EvDropFiles(TDropInfo& drop);
    LRESULT EvProjektverwaltungNachricht(WPARAM wParam, LPARAM lParam);
    // The system's default printer may have changed: `geraet` is its name now (empty: none).
    // When it changed, a printer object of another device is replaced by a new one for the
    // default printer; one whose set-up cannot serve is replaced at once.
    void StandarddruckerLesen(const std::string& geraet);
    // The printer object of the program's output, made on the default printer when first needed.
    TPrinter& AusgabeDrucker();
    void SymbolleisteAnlegen(TDecoratedMDIFrame& rahmen);

    bauphysMDIClient* MdiClient = nullptr;
    TPrinter* Drucker = nullptr;
    int HilfeBenutzt = 0;
    int KontextHilfeAktiv = 0;
    int DruckAktiv = 0;

    const std::string& ProgrammDatei() const { return Programmdatei; }
    TProgrammZustand& Zustand() const { return *ProgrammZustand; }

private:
    void OrdnerFestlegen();
    void DokumenttypEintragen();
    std::string Programmdatei;
    std::string Standarddrucker; // the default printer's name when last read
    // Declared before the windows, so that it outlives them.
    std::unique_ptr<TProgrammZustand> ProgrammZustand;
    std::unique_ptr<TDecoratedMDIFrame> Rahmen;
    std::unique_ptr<TProgrammBotschaften> Botschaften;
    std::unique_ptr<QObject> Verbindungen; // the receiver of the program's connections to Qt
    DECLARE_RESPONSE_TABLE(bauphysApp);
};
