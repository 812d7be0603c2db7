#include "bauphysMDIClient.h"

#include "Desktop.h"
#include "Globale.h"
#include "Optionen.h"
#include "TStartUpDialog.h"
#include "TStatusBarZeit.h"
#include "bauphysMDIChild.h"

#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

#include "owl/TApplication.h"
#include "owl/TProgrammBotschaften.h"

#include "model/TBaustoffDatei.h"
#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"

#include "win/FileHelpers.h"
#include "win/MessageBox.h"
#include "win/Profile.h"

#include <QFont>
#include <QFontInfo>

#include <cstring>
#include <functional>

DEFINE_RESPONSE_TABLE1(bauphysMDIClient, TMDIClient)
    EV_MESSAGE(WM_KOMMANDOZEILE_OEFFNEN, EvKommandozeileOeffnen),
    // The project.
    EV_COMMAND(999, CmProjektNeu),
    EV_COMMAND(1000, CmProjektOeffnen),
    EV_COMMAND(1010, CmSpeichern),
    EV_COMMAND_ENABLE(1010, CeProjektOffen),
    EV_COMMAND(1020, CmSpeichernUnter),
    EV_COMMAND_ENABLE(1020, CeProjektOffen),
    EV_COMMAND(1030, CmProjektSchliessen),
    EV_COMMAND(1040, CmProjektLoeschen),
    EV_COMMAND(1211, CmProjektverwaltung),
    EV_COMMAND(2495, CmProjektfensterNachVorne),
    EV_COMMAND_ENABLE(2495, CeProjektOffen),
    // Notices and the commands that do nothing.
    EV_COMMAND(1090, CmSommerschutzHinweis),
    EV_COMMAND(1091, CmFlaechenheizungHinweis),
    EV_COMMAND(1200, CmProjektDruckenHinweis),
    EV_COMMAND(1300, CmProjektSchliessenHinweis),
    EV_COMMAND(11844, CmEnergieDatenblatt),
    // Desktop services.
    EV_COMMAND(6500, CmTaschenrechner),
    EV_COMMAND(24380, CmHilfe),
    EV_COMMAND_AND_ID(18873, CmFormular),
    EV_COMMAND_AND_ID(18881, CmFormular),
    EV_COMMAND_AND_ID(18876, CmFormular),
    EV_COMMAND_AND_ID(18877, CmFormular),
    EV_COMMAND_AND_ID(18878, CmFormular),
    EV_COMMAND_AND_ID(18879, CmFormular),
    EV_COMMAND_AND_ID(18880, CmFormular),
    // Windows and wizards of the project editor, the component, window and library
    // editors, the sheets, the certificate module and the chart: not built yet.
    EV_COMMAND_ENABLE(6100, CeNichtVorhanden),
    EV_COMMAND_ENABLE(12106, CeNichtVorhanden),
    EV_COMMAND_ENABLE(12107, CeNichtVorhanden),
    EV_COMMAND_ENABLE(1070, CeNichtVorhanden),
    EV_COMMAND_ENABLE(1071, CeNichtVorhanden),
    EV_COMMAND_ENABLE(1072, CeNichtVorhanden),
    EV_COMMAND_ENABLE(1073, CeNichtVorhanden),
    EV_COMMAND_ENABLE(11845, CeNichtVorhanden),
    EV_COMMAND_ENABLE(1074, CeNichtVorhanden),
    EV_COMMAND_ENABLE(1080, CeNichtVorhanden),
    EV_COMMAND_ENABLE(1081, CeNichtVorhanden),
    EV_COMMAND_ENABLE(1082, CeNichtVorhanden),
    EV_COMMAND_ENABLE(1083, CeNichtVorhanden),
    EV_COMMAND_ENABLE(4013, CeNichtVorhanden),
    EV_COMMAND_ENABLE(5001, CeNichtVorhanden),
    EV_COMMAND_ENABLE(5008, CeNichtVorhanden),
    EV_COMMAND_ENABLE(5006, CeNichtVorhanden),
    EV_COMMAND_ENABLE(5012, CeNichtVorhanden),
    EV_COMMAND_ENABLE(6102, CeNichtVorhanden),
    EV_COMMAND_ENABLE(6101, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2607, CeNichtVorhanden),
    EV_COMMAND_ENABLE(6103, CeNichtVorhanden),
    EV_COMMAND_ENABLE(6104, CeNichtVorhanden),
    EV_COMMAND_ENABLE(6105, CeNichtVorhanden),
    EV_COMMAND_ENABLE(6106, CeNichtVorhanden),
    EV_COMMAND_ENABLE(6107, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2606, CeNichtVorhanden),
    EV_COMMAND_ENABLE(4011, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2621, CeNichtVorhanden),
    EV_COMMAND_ENABLE(4000, CeNichtVorhanden),
    EV_COMMAND_ENABLE(4005, CeNichtVorhanden),
    EV_COMMAND_ENABLE(4006, CeNichtVorhanden),
    EV_COMMAND_ENABLE(4007, CeNichtVorhanden),
    EV_COMMAND_ENABLE(4008, CeNichtVorhanden),
    EV_COMMAND_ENABLE(4009, CeNichtVorhanden),
    EV_COMMAND_ENABLE(4010, CeNichtVorhanden),
    EV_COMMAND_ENABLE(4012, CeNichtVorhanden),
    EV_COMMAND_ENABLE(1190, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2496, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2600, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2491, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2492, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2493, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2494, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2497, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2482, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2499, CeNichtVorhanden),
    EV_COMMAND_ENABLE(2520, CeNichtVorhanden),
    EV_COMMAND_ENABLE(1050, CeNichtVorhanden),
END_RESPONSE_TABLE;

bauphysMDIClient::bauphysMDIClient()
    : ProjektDateiDaten(OFN_EXPLORER | OFN_CREATEPROMPT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "Projekt Dateien *.pbt |*.pbt|Alle Dateien *.* |*.*", nullptr, "pbt")
{
    SetBkgndColor(TColor(192, 192, 192));
    AktBaustoffDatei = new TBaustoffDatei(ProgrammPfad.c_str(), DatenbankPfad.c_str());
    AktFensterDatei = new TFensterDatei(ProgrammPfad.c_str(), DatenbankPfad.c_str());
    AktVerglasungDatei = new TVerglasungDatei(ProgrammPfad.c_str(), DatenbankPfad.c_str());
    AktRahmenDatei = new TRahmenDatei(ProgrammPfad.c_str(), DatenbankPfad.c_str());
    AktBauteilDatei = new TBauteilDatei(ProgrammPfad.c_str(), DatenbankPfad.c_str());
}

bauphysMDIClient::~bauphysMDIClient()
{
    delete AktBaustoffDatei;
    delete AktFensterDatei;
    delete AktVerglasungDatei;
    delete AktRahmenDatei;
    delete AktBauteilDatei;
    AktBaustoffDatei = nullptr;
    AktFensterDatei = nullptr;
    AktVerglasungDatei = nullptr;
    AktRahmenDatei = nullptr;
    AktBauteilDatei = nullptr;
}

namespace {

template <class D> void Lesen(D* bibliothek, std::initializer_list<int> dateien, int art,
                              const std::function<void(int, int, int)>& konvertieren)
{
    bibliothek->Index.Flush();
    bibliothek->Liste.Flush(Delete);
    for (int datei : dateien) konvertieren(bibliothek->Oeffnen(datei), art, datei);
}

} // namespace

void bauphysMDIClient::SetupWindow()
{
    char banding[9];
    GetPrivateProfileString("Drucker", "Banding", "", banding, sizeof banding, IniDateiPfad.c_str());
    DruckerBanding = OptionIstEin(banding);
    OptionenLesen();
    TMDIClient::SetupWindow();
    ProjektDateiDaten.InitialDir = AlsText(ProgrammPfad);
    DragAcceptFiles(true);

    StartDialog = new TStartUpDialog(this, 4);
    StartDialog->Create();
    StartDialog->ShowWindow(SW_SHOW);

    const auto konvertieren = [this](int e, int art, int datei) { BibliothekenKonvertieren(e, art, datei); };
    Lesen(AktBaustoffDatei, {0, 1, 2, 3}, 0, konvertieren);
    Lesen(AktFensterDatei, {0, 1, 2, 3}, 2, konvertieren);
    Lesen(AktVerglasungDatei, {1, 2, 3}, 3, konvertieren);
    Lesen(AktRahmenDatei, {1, 2, 3}, 4, konvertieren);
    Lesen(AktBauteilDatei, {1, 2}, 1, konvertieren);

    SchriftenPruefen();
    if (TWindow* rahmen = GetParentO()) {
        if (!StatuszeileAnzeigen) rahmen->PostMessage(WM_COMMAND, 32040);
        if (!SymbolleisteAnzeigen) rahmen->PostMessage(WM_COMMAND, 32041);
    }
    PostMessage(WM_KOMMANDOZEILE_OEFFNEN);
}

// Old library files are upgraded by the file upgrade, which is not built yet: the user
// learns which file stays unread, and the file stays as it is.
void bauphysMDIClient::BibliothekenKonvertieren(int ergebnis, int art, int datei)
{
    if (ergebnis < 2 || ergebnis > 22) return;
    const char* name = nullptr;
    switch (art) {
    case 0: name = AktBaustoffDatei->Dateinamen[datei]; break;
    case 1: name = AktBauteilDatei->Dateinamen[datei]; break;
    case 2: name = AktFensterDatei->Dateinamen[datei]; break;
    case 3: name = AktVerglasungDatei->Dateinamen[datei]; break;
    case 4: name = AktRahmenDatei->Dateinamen[datei]; break;
    default: return;
    }
    MessageBox(GetHandle(), TextMit(9924, AlsText(name ? name : "")).c_str(), Text(7004).c_str(),
               MB_OK | MB_ICONEXCLAMATION);
}

// The printouts name "Arial", which the drawing layer takes as Liberation Sans.
void bauphysMDIClient::SchriftenPruefen()
{
    const QFont arial("Liberation Sans");
    if (QFontInfo(arial).family() != "Liberation Sans") Meldung(GetHandle(), 7067, 7004, MB_OK);
}

bool bauphysMDIClient::CanClose()
{
    const bool ok = TMDIClient::CanClose();
    if (ok && HilfeBenutzt) WinHelp(GetHandle(), HilfeDateiPfad, HELP_QUIT, 0);
    return ok;
}

LRESULT bauphysMDIClient::EvKommandozeileOeffnen(WPARAM, LPARAM)
{
    const std::string zeile = GetCommandLine();
    // The program start refused longer command lines; a cut path would name another file.
    if (zeile.size() >= sizeof ProjektDateiDaten.FileName) return 0;
    std::memcpy(ProjektDateiDaten.FileName, zeile.c_str(), zeile.size() + 1);
    ProjektOeffnen();
    return 0;
}

void bauphysMDIClient::DateiFeld(const std::string& text)
{
    if (AktStatuszeile) AktStatuszeile->DateiGadget().SetText(text.c_str());
}

void bauphysMDIClient::VarianteFeld(const std::string& text)
{
    if (AktStatuszeile) AktStatuszeile->VarianteGadget().SetText(text.c_str());
}

void bauphysMDIClient::GeaendertFeld(const std::string& text)
{
    if (AktStatuszeile) AktStatuszeile->GeaendertGadget().SetText(text.c_str());
}

void bauphysMDIClient::CeProjektOffen(TCommandEnabler& ce) { ce.Enable(ProjektOffen != 0); }

void bauphysMDIClient::CeNichtVorhanden(TCommandEnabler& ce) { ce.Enable(false); }

void bauphysMDIClient::CmSpeichern()
{
    // A failed save has told the user, and the project stays changed.
    if (AktProjektDialog) static_cast<void>(AktProjektDialog->ProjektSpeichern());
}

void bauphysMDIClient::CmSpeichernUnter()
{
    if (AktProjektDialog) static_cast<void>(AktProjektDialog->ProjektSpeichernUnter());
}

void bauphysMDIClient::CmProjektverwaltung()
{
    ::SendMessage(HWND_BROADCAST, WM_PJVERW_NACH_VORNE, 0, 0);
    SendProgramMessage(LauncherProgramm, WM_PJVERW_NACH_VORNE, 0, 0);
}

void bauphysMDIClient::CmProjektfensterNachVorne()
{
    if (ProjektOffen && AktProjektFenster) AktProjektFenster->BringWindowToTop();
}

void bauphysMDIClient::CmTaschenrechner()
{
    if (!TaschenrechnerStarten()) Meldung(0, 7022, 7021, MB_OK | MB_ICONSTOP);
}

void bauphysMDIClient::CmHilfe()
{
    TMDIChild* aktiv = GetActiveMDIChild();
    const bool projekt = aktiv && aktiv == AktProjektFenster;
    HilfeBenutzt = WinHelp(GetHandle(), HilfeDateiPfad, projekt ? HELP_CONTEXT : HELP_FINDER, projekt ? 1120 : 0);
}

void bauphysMDIClient::CmSommerschutzHinweis()
{
    MessageBox(GetHandle(), "Sommerlicher W\xe4rmeschutz noch nicht implementiert!", "Info", MB_OK);
}

void bauphysMDIClient::CmFlaechenheizungHinweis()
{
    MessageBox(GetHandle(), "Fl\xe4" "chenheizung noch nicht implementiert!", "Info", MB_OK);
}

void bauphysMDIClient::CmProjektDruckenHinweis() { Meldung(GetHandle(), 7019, 7018, MB_OK | MB_ICONEXCLAMATION); }

void bauphysMDIClient::CmProjektSchliessenHinweis() { Meldung(GetHandle(), 7020, 7001, MB_OK | MB_ICONEXCLAMATION); }

void bauphysMDIClient::CmFormular(UINT id)
{
    struct TFormular {
        UINT Befehl;
        const char* Datei;
        UINT Meldung;
    };
    static const TFormular formulare[] = {
        {18873, "Geb\xc3\xa4udeaufnahme.pdf", 9922},
        {18881, "Geb\xc3\xa4udeaufnahme.xls", 9923},
        {18876, "tga-2.pdf", 9922},
        {18877, "KfW 141638_Bestaet_130.pdf", 9922},
        {18878, "energie_vob_rl.pdf", 9922},
        {18879, "energie_vob_checkliste.pdf", 9922},
        {18880, "energie_vob_berater_anerkennung.pdf", 9922},
    };
    for (const TFormular& f : formulare)
        if (f.Befehl == id && !DokumentOeffnen(FormularPfad + f.Datei))
            Meldung(GetHandle(), f.Meldung, 9921, MB_OK | MB_ICONEXCLAMATION);
}

void bauphysMDIClient::DateiFensterOeffnen(const char* pfad)
{
    if (pfad) {
        const std::string p = pfad;
        if (p.size() >= sizeof ProjektDateiDaten.FileName) return;
        std::memcpy(ProjektDateiDaten.FileName, p.c_str(), p.size() + 1);
    }
    TMDIChild* aktiv = GetActiveMDIChild();
    auto* fenster = new bauphysMDIChild(*this, ProjektDateiDaten.FileName);
    fenster->SetIcon(GetModule(), 1002);
    if (aktiv && aktiv->IsZoomed()) fenster->Attr.Style |= WS_MAXIMIZE;
    fenster->Create();
    DateiLaden();
}

// The windows for dropped files have no client window, so nothing is read into them.
void bauphysMDIClient::DateiLaden() {}
