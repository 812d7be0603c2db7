#include "shell/bauphysMDIClient.h"

#include "programm/Desktop.h"
#include "programm/bauphysMDIChild.h"
#include "shell/Optionen.h"
#include "shell/TStartUpDialog.h"

#include "programm/Datenblaetter.h"
#include "programm/ChartDaten.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "project/TProjektDialog.h"
#include "project/Variantenmanager.h"
#include "project/TProjektWindow.h"

#include "sommer/TSWWindow.h"

#include "owl/TApplication.h"
#include "owl/TProgrammBotschaften.h"

#include "model/TBaustoffDatei.h"
#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "model/TGesamtProjekt.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"

#include "win/FileHelpers.h"
#include "win/MessageBox.h"
#include "win/Codepage1252.h"
#include "win/Profile.h"

#include <QFontDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <cstring>
#include <functional>

DEFINE_RESPONSE_TABLE1(bauphysMDIClient, TMDIClient)
    // The project.
    EV_COMMAND(CM_PROJEKT_NEU, CmProjektNeu),
    EV_COMMAND(CM_PROJEKT_OEFFNEN, CmProjektOeffnen),
    EV_COMMAND(CM_PROJEKT_SPEICHERN, CmSpeichern),
    EV_COMMAND_ENABLE(CM_PROJEKT_SPEICHERN, CeProjektOffen),
    EV_COMMAND(CM_PROJEKT_SPEICHERN_UNTER, CmSpeichernUnter),
    EV_COMMAND_ENABLE(CM_PROJEKT_SPEICHERN_UNTER, CeProjektOffen),
    EV_COMMAND(CM_PROJEKT_SCHLIESSEN, CmProjektSchliessen),
    EV_COMMAND(CM_CLOSECHILDREN, CmAlleSchliessen),
    EV_COMMAND(CM_PROJEKT_LOESCHEN, CmProjektLoeschen),
    EV_COMMAND(CM_PROJEKTVERWALTUNG, CmProjektverwaltung),
    EV_COMMAND(CM_PROJEKTFENSTER_NACH_VORNE, CmProjektfensterNachVorne),
    EV_COMMAND_ENABLE(CM_PROJEKTFENSTER_NACH_VORNE, CeProjektOffen),
    // Notices and the commands that do nothing.
    EV_COMMAND(CM_SOMMERSCHUTZ_HINWEIS, CmSommerschutzHinweis),
    EV_COMMAND(CM_FLAECHENHEIZUNG_HINWEIS, CmFlaechenheizungHinweis),
    EV_COMMAND(CM_PROJEKT_DRUCKEN_HINWEIS, CmProjektDruckenHinweis),
    EV_COMMAND(CM_PROJEKT_SCHLIESSEN_HINWEIS, CmProjektSchliessenHinweis),
    EV_COMMAND(CM_ENERGIEDATENBLATT, CmEnergieDatenblatt),
    // Desktop services.
    EV_COMMAND(CM_TASCHENRECHNER, CmTaschenrechner),
    EV_COMMAND(CM_HILFE, CmHilfe),
    EV_COMMAND_AND_ID(CM_FORMULAR_AUFNAHME_PDF, CmFormular),
    EV_COMMAND_AND_ID(CM_FORMULAR_AUFNAHME_XLS, CmFormular),
    EV_COMMAND_AND_ID(CM_FORMULAR_TGA, CmFormular),
    EV_COMMAND_AND_ID(CM_FORMULAR_KFW, CmFormular),
    EV_COMMAND_AND_ID(CM_FORMULAR_VOB_RICHTLINIE, CmFormular),
    EV_COMMAND_AND_ID(CM_FORMULAR_VOB_CHECKLISTE, CmFormular),
    EV_COMMAND_AND_ID(CM_FORMULAR_VOB_ANERKENNUNG, CmFormular),
    // The variant manager, the imports, the construction and envelope commands (the project
    // dialog's operations of the same name) and the project's settings and volumes.
    EV_COMMAND(CM_VARIANTENMANAGER, CmVariantenmanager),
    EV_COMMAND_ENABLE(CM_VARIANTENMANAGER, CeVariantenmanager),
    EV_COMMAND(CM_IMPORT_CAD, GlaserCadImport),
    EV_COMMAND_ENABLE(CM_IMPORT_CAD, CeProjektOffen),
    EV_COMMAND(CM_IMPORT_FOTOAUFMASS, FotoaufmassImport),
    EV_COMMAND_ENABLE(CM_IMPORT_FOTOAUFMASS, CeProjektOffen),
    EV_COMMAND_AND_ID(CM_BAUTEIL_NEU, CmProjektdialogBefehl),
    EV_COMMAND_ENABLE(CM_BAUTEIL_NEU, CeProjektOffen),
    EV_COMMAND_AND_ID(CM_BAUTEIL_AENDERN, CmProjektdialogBefehl),
    EV_COMMAND_ENABLE(CM_BAUTEIL_AENDERN, CeProjektOffen),
    EV_COMMAND_AND_ID(CM_BAUTEIL_KOPIEREN, CmProjektdialogBefehl),
    EV_COMMAND_ENABLE(CM_BAUTEIL_KOPIEREN, CeProjektOffen),
    EV_COMMAND_AND_ID(CM_BAUTEIL_LOESCHEN, CmProjektdialogBefehl),
    EV_COMMAND_ENABLE(CM_BAUTEIL_LOESCHEN, CeProjektOffen),
    EV_COMMAND_AND_ID(CM_BAUTEIL_NAME_KOPIEREN, CmProjektdialogBefehl),
    EV_COMMAND_ENABLE(CM_BAUTEIL_NAME_KOPIEREN, CeProjektOffen),
    EV_COMMAND_AND_ID(CM_BAUTEIL_AUS_DATENBANK, CmProjektdialogBefehl),
    EV_COMMAND_ENABLE(CM_BAUTEIL_AUS_DATENBANK, CeProjektOffen),
    EV_COMMAND_AND_ID(CM_FLAECHE_NEU, CmProjektdialogBefehl),
    EV_COMMAND_ENABLE(CM_FLAECHE_NEU, CeProjektOffen),
    EV_COMMAND_AND_ID(CM_FLAECHE_AENDERN, CmProjektdialogBefehl),
    EV_COMMAND_ENABLE(CM_FLAECHE_AENDERN, CeProjektOffen),
    EV_COMMAND_AND_ID(CM_FLAECHE_KOPIEREN, CmProjektdialogBefehl),
    EV_COMMAND_ENABLE(CM_FLAECHE_KOPIEREN, CeProjektOffen),
    EV_COMMAND_AND_ID(CM_FLAECHE_LOESCHEN, CmProjektdialogBefehl),
    EV_COMMAND_ENABLE(CM_FLAECHE_LOESCHEN, CeProjektOffen),
    EV_COMMAND(CM_WAERMEBRUECKEN, CmWaermebruecken),
    EV_COMMAND(CM_ANLAGENTECHNIK, CmAnlagentechnik),
    EV_COMMAND_ENABLE(CM_ANLAGENTECHNIK, CeProjektOffen),
    EV_COMMAND_ENABLE(CM_WAERMEBRUECKEN, CeProjektOffen),
    EV_COMMAND(CM_PROJEKTEINSTELLUNGEN, CmProjekteinstellungen),
    EV_COMMAND_ENABLE(CM_PROJEKTEINSTELLUNGEN, CeProjektOffen),
    EV_COMMAND(CM_VEREINFACHUNGEN_AUFMASS, DatenaufnahmeStarten),
    EV_COMMAND_ENABLE(CM_VEREINFACHUNGEN_AUFMASS, CeDatenaufnahme),
    EV_COMMAND(CM_GEBAEUDEVOLUMEN, CmGebaeudevolumen),
    EV_COMMAND_ENABLE(CM_GEBAEUDEVOLUMEN, CeProjektOffen),
    EV_COMMAND(CM_LUFTVOLUMEN, CmLuftvolumen),
    EV_COMMAND_ENABLE(CM_LUFTVOLUMEN, CeProjektOffen),
    EV_COMMAND(CM_ANLAGENASSISTENT, CmAnlagenassistent),
    EV_COMMAND_ENABLE(CM_ANLAGENASSISTENT, CeProjektOffen),
    EV_COMMAND(CM_PROJEKTEINSTELLUNGEN_AUFRUFEN, CmProjekteinstellungen),
    EV_COMMAND_ENABLE(CM_PROJEKTEINSTELLUNGEN_AUFRUFEN, CeProjektOffen),
    EV_COMMAND(CM_ENERGIEAUSWEIS, EnergieausweisStarten),
    EV_COMMAND_ENABLE(CM_ENERGIEAUSWEIS, CeEnergieausweis),
    EV_COMMAND(CM_SOMMER_RAUMLISTE_2001, CmSWRaumliste2001),
    EV_COMMAND_ENABLE(CM_SOMMER_RAUMLISTE_2001, CeProjektOffen),
    EV_COMMAND(CM_SOMMER_RAUMLISTE, CmSWRaumliste2003),
    EV_COMMAND_ENABLE(CM_SOMMER_RAUMLISTE, CeProjektOffen),
    EV_COMMAND(CM_SOMMER_DATENBLATT_2001, CmSWDatenblatt2001),
    EV_COMMAND_ENABLE(CM_SOMMER_DATENBLATT_2001, CeDatenblatt),
    EV_COMMAND(CM_SOMMER_DATENBLATT, CmSWDatenblatt2003),
    EV_COMMAND_ENABLE(CM_SOMMER_DATENBLATT, CeDatenblatt),
    EV_COMMAND(CM_KFW_CO2_NACHWEIS, CmKfWCO2Nachweis),
    EV_COMMAND_ENABLE(CM_KFW_CO2_NACHWEIS, CeProjektOffen),
    EV_COMMAND(CM_ENERGIEBERATUNG, EnergiekostenStarten),
    EV_COMMAND_ENABLE(CM_ENERGIEBERATUNG, CeEnergiekosten),
    EV_COMMAND_AND_ID(CM_ENERGIETRAEGER_PREISE, CmEnergietraeger),
    EV_COMMAND_ENABLE(CM_ENERGIETRAEGER_PREISE, CeProjektOffen),
    EV_COMMAND(CM_EEWAERMEG, EEWaermeGStarten),
    EV_COMMAND_ENABLE(CM_EEWAERMEG, CeEEWaermeG),
    EV_COMMAND_AND_ID(CM_ENERGIETRAEGERDATENBANK, CmEnergietraeger),
    EV_COMMAND_ENABLE(CM_ENERGIETRAEGERDATENBANK, CeProjektOffen),
    // The libraries whose windows the program has, and the flat-rate tables.
    EV_COMMAND_AND_ID(CM_BAUSTOFFDATENBANK, CmBibliothek),
    EV_COMMAND_ENABLE(CM_BAUSTOFFDATENBANK, CeBibliothek),
    EV_COMMAND_AND_ID(CM_BAUTEILDATENBANK, CmBibliothek),
    EV_COMMAND_ENABLE(CM_BAUTEILDATENBANK, CeBibliothek),
    EV_COMMAND_AND_ID(CM_FENSTERDATENBANK, CmBibliothek),
    EV_COMMAND_ENABLE(CM_FENSTERDATENBANK, CeBibliothek),
    EV_COMMAND_AND_ID(CM_VERGLASUNGSDATENBANK, CmBibliothek),
    EV_COMMAND_ENABLE(CM_VERGLASUNGSDATENBANK, CeBibliothek),
    EV_COMMAND_AND_ID(CM_RAHMENDATENBANK, CmBibliothek),
    EV_COMMAND_ENABLE(CM_RAHMENDATENBANK, CeBibliothek),
    EV_COMMAND(CM_BAUTEILDATENBANK_PAUSCHAL, CmPauschalDatenaufnahme),
    EV_COMMAND(CM_BAUTEILDATENBANK_PAUSCHAL_IWU, CmPauschalIWU),
    EV_COMMAND_AND_ID(CM_NACHWEISE, CmProjektdialogBefehl),
    EV_COMMAND_ENABLE(CM_NACHWEISE, CeNachweise),
    // The data sheets, while the program has them.
    EV_COMMAND(CM_ANLAGENBEWERTUNG, CmAnlagenbewertung),
    EV_COMMAND_ENABLE(CM_ANLAGENBEWERTUNG, CeDatenblatt),
    EV_COMMAND(CM_ENERGIEBEDARFSAUSWEIS, CmEnergiebedarfsausweis),
    EV_COMMAND_ENABLE(CM_ENERGIEBEDARFSAUSWEIS, CeDatenblatt),
    EV_COMMAND(CM_WAERMEBEDARFSAUSWEIS_WSCHVO, CmWaermebedarfsausweis),
    EV_COMMAND_ENABLE(CM_WAERMEBEDARFSAUSWEIS_WSCHVO, CeDatenblatt),
    EV_COMMAND(CM_HUELLFLAECHENDATEN, CmHuellflaechenDatenblatt),
    EV_COMMAND_ENABLE(CM_HUELLFLAECHENDATEN, CeDatenblatt),
    EV_COMMAND(CM_PROJEKTDATEN, CmProjektDatenblatt),
    EV_COMMAND_ENABLE(CM_PROJEKTDATEN, CeDatenblatt),
    EV_COMMAND(CM_VOLUMENDATEN, CmVolumenFlaechenDatenblatt),
    EV_COMMAND_ENABLE(CM_VOLUMENDATEN, CeDatenblatt),
    EV_COMMAND(CM_BAUTEILUEBERSICHT, CmBauteilUebersicht),
    EV_COMMAND_ENABLE(CM_BAUTEILUEBERSICHT, CeDatenblatt),
    EV_COMMAND(CM_MASSENERMITTLUNG, CmMassenermittlung),
    EV_COMMAND_ENABLE(CM_MASSENERMITTLUNG, CeDatenblatt),
    EV_COMMAND(CM_BAUTEILVERGLEICH, CmBauteilVergleich),
    EV_COMMAND_ENABLE(CM_BAUTEILVERGLEICH, CeBauteilVergleich),
    EV_COMMAND(CM_DIAGRAMMFENSTER, CmDiagrammEinAus),
    EV_COMMAND_ENABLE(CM_DIAGRAMMFENSTER, CeProjektOffen),
    EV_COMMAND(CM_OPTIONEN, CmOptionen),
    EV_COMMAND_ENABLE(CM_UNBELEGT, CeNichtVorhanden),
END_RESPONSE_TABLE;

bauphysMDIClient::bauphysMDIClient(TProgrammZustand& zustand)
    : Zustand(zustand),
      ProjektDateiDaten(OFN_EXPLORER | OFN_CREATEPROMPT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "Projekt Dateien *.pbt |*.pbt|Alle Dateien *.* |*.*", nullptr, "pbt")
{
    SetBkgndColor(TColor(192, 192, 192));
    Zustand.BibliothekenAnlegen();
    FensterverzeichnisLeeren();
}

// The libraries live as long as the client that reads them, as the windows using them do.
bauphysMDIClient::~bauphysMDIClient()
{
    FensterverzeichnisLeeren();
    Zustand.BibliothekenFreigeben();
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
    GetPrivateProfileString("Drucker", "Banding", "", banding, sizeof banding, Zustand.IniDateiPfad.c_str());
    Zustand.DruckerBanding = OptionIstEin(banding);
    OptionenLesen(Zustand);
    TMDIClient::SetupWindow();
    ProjektDateiDaten.InitialDir = AlsText(Zustand.ProgrammPfad);
    DragAcceptFiles(true);

    StartDialog = new TStartUpDialog(this, IDD_STARTBILD);
    StartDialog->Create();
    StartDialog->ShowWindow(SW_SHOW);

    const auto konvertieren = [this](int e, int art, int datei) { BibliothekenKonvertieren(e, art, datei); };
    Lesen(Zustand.Baustoffe(), {0, 1, 2, 3}, 0, konvertieren);
    Lesen(Zustand.Fenster(), {0, 1, 2, 3}, 2, konvertieren);
    Lesen(Zustand.Verglasungen(), {1, 2, 3}, 3, konvertieren);
    Lesen(Zustand.Rahmen(), {1, 2, 3}, 4, konvertieren);
    Lesen(Zustand.Bauteile(), {1, 2}, 1, konvertieren);

    SchriftenPruefen();
}

void bauphysMDIClient::StartVorDemZeigen() { KommandozeileOeffnen(); }

void bauphysMDIClient::StartbildSchliessen()
{
    // Closed after the main window is up, the picture would uncover the window's middle,
    // and that would be painted once more.
    if (!StartDialog || !StartDialog->IsWindow()) return;
    StartDialog->KillTimer(1);
    StartDialog->CloseWindow();
}

void bauphysMDIClient::StartNachDemZeigen()
{
    // The bars the options switch off go as the window stands (the commands switch a bar
    // shown off), before it is first painted.
    if (TWindow* rahmen = GetParentO()) {
        if (!Zustand.StatuszeileAnzeigen) rahmen->SendMessage(WM_COMMAND, IDW_STATUSZEILE);
        if (!Zustand.SymbolleisteAnzeigen) rahmen->SendMessage(WM_COMMAND, IDW_SYMBOLLEISTE);
    }
    if (!ChartWartet) return;
    ChartWartet = false;
    if (Zustand.ProjektOffen()) ChartFensterAnlegen();
}

// The printouts name "Arial", which the drawing layer takes as Liberation Sans.
void bauphysMDIClient::SchriftenPruefen()
{
    // Looked up among the installed families: a font of that family loaded for the question
    // would be one more font read at the start, at a size no window uses, and the database's
    // own question (hasFamily) first runs the name through fontconfig's substitution rules,
    // which cost the start more than drawing all its windows' text.
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive))
        Meldung(GetHandle(), IDS_ARIAL_FEHLT, IDS_INFO, MB_OK);
}

bool bauphysMDIClient::CanClose()
{
    const bool ok = TMDIClient::CanClose();
    if (ok && HilfeBenutzt) WinHelp(GetHandle(), Zustand.HilfeDateiPfad, HELP_QUIT, 0);
    return ok;
}

void bauphysMDIClient::KommandozeileOeffnen()
{
    const std::string zeile = GetCommandLine();
    // The program start refused longer command lines; a cut path would name another file.
    if (zeile.size() >= sizeof ProjektDateiDaten.FileName) return;
    std::memcpy(ProjektDateiDaten.FileName, zeile.c_str(), zeile.size() + 1);
    ProjektOeffnen();
}

void bauphysMDIClient::CeProjektOffen(TCommandEnabler& ce) { ce.Enable(Zustand.ProjektOffen()); }

void bauphysMDIClient::CeNichtVorhanden(TCommandEnabler& ce) { ce.Enable(false); }

// The detailed proofs while a project is open and the program has their sheets.
void bauphysMDIClient::CeNachweise(TCommandEnabler& ce)
{
    ce.Enable(Zustand.ProjektOffen() && Datenblaetter().Vorhanden(BlattWaermeschutz));
}

// The construction and envelope commands of the main menu: the project dialog's operations
// of the same name.
void bauphysMDIClient::CmProjektdialogBefehl(UINT id)
{
    TProjektDialog* d = Zustand.ProjektOffen() ? Zustand.ProjektDialog : nullptr;
    if (!d) return;
    switch (id) {
    case CM_BAUTEIL_NEU: d->CmBauteilaufbauNeu(); break;
    case CM_BAUTEIL_AENDERN: d->CmBauteilaufbauAendern(); break;
    case CM_BAUTEIL_KOPIEREN: d->CmBauteilaufbauKopieren(); break;
    case CM_BAUTEIL_LOESCHEN: d->CmBauteilaufbauLoeschen(); break;
    case CM_BAUTEIL_NAME_KOPIEREN: d->CmProjektbauteileUmbenennen(); break;
    case CM_BAUTEIL_AUS_DATENBANK: d->CmAusDatenbankEinfuegen(); break;
    case CM_FLAECHE_NEU: d->CmFassadeNeu(); break;
    case CM_FLAECHE_AENDERN: d->CmHuellflaecheAendern(); break;
    case CM_FLAECHE_KOPIEREN: d->CmHuellflaecheKopieren(); break;
    case CM_FLAECHE_LOESCHEN: d->CmHuellflaecheLoeschen(); break;
    case CM_NACHWEISE: d->CmAusfuehrlicheNachweise(); break;
    default: break;
    }
}

void bauphysMDIClient::CmSWRaumliste2001() { SWRaumlisteOeffnen(*this, Zustand, false); }

void bauphysMDIClient::CmSWRaumliste2003() { SWRaumlisteOeffnen(*this, Zustand, true); }

void bauphysMDIClient::CmSpeichern()
{
    // Another program has the project open: its file is that program's to save.
    if (Zustand.NurLesen()) {
        MessageBox(GetHandle(),
                   "Das Projekt ist schreibgesch\xfctzt ge\xf6\x66\x66net, weil ein anderes Programm es ge\xf6\x66\x66net hat.\n"
                   "Speichern Sie es unter einem anderen Namen.",
                   "Projekt speichern", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A failed save has told the user, and the project stays changed.
    if (Zustand.ProjektDialog) static_cast<void>(Zustand.ProjektDialog->ProjektSpeichern());
}

// The settings, the plant wizard and the variant manager are the project dialog's.
void bauphysMDIClient::CmProjekteinstellungen()
{
    if (Zustand.ProjektDialog) Zustand.ProjektDialog->CmProjekteinstellungen();
}

void bauphysMDIClient::CmWaermebruecken()
{
    if (!Zustand.ProjektDialog) return;
    Zustand.ProjektDialog->WaermebrueckenSeite = 1;
    Zustand.ProjektDialog->CmProjekteinstellungen();
    if (Zustand.ProjektDialog) Zustand.ProjektDialog->WaermebrueckenSeite = 0;
}

void bauphysMDIClient::CmAnlagentechnik()
{
    if (!Zustand.ProjektDialog) return;
    Zustand.ProjektDialog->WaermebrueckenSeite = 2;
    Zustand.ProjektDialog->CmProjekteinstellungen();
    if (Zustand.ProjektDialog) Zustand.ProjektDialog->WaermebrueckenSeite = 0;
}

void bauphysMDIClient::CmGebaeudevolumen()
{
    if (Zustand.ProjektDialog) Zustand.ProjektDialog->BeheiztesVolumenEingeben();
}

void bauphysMDIClient::CmLuftvolumen()
{
    if (Zustand.ProjektDialog) Zustand.ProjektDialog->LuftvolumenEingeben();
}

void bauphysMDIClient::CmAnlagenassistent()
{
    if (Zustand.ProjektDialog) Zustand.ProjektDialog->AnlagenAssistentStarten();
}

void bauphysMDIClient::CmVariantenmanager()
{
    if (Zustand.ProjektDialog) Zustand.ProjektDialog->VariantenmanagerStarten();
}

// Enabled while a project is open and the manager's form is installed (the program's start
// installs the certificate module's).
void bauphysMDIClient::CeVariantenmanager(TCommandEnabler& ce) { ce.Enable(Zustand.ProjektDialog && VariantenmanagerVorhanden()); }

void bauphysMDIClient::CmSpeichernUnter()
{
    // Saved under a name of its own, the lock moves to that file with the save.
    if (Zustand.ProjektDialog) static_cast<void>(Zustand.ProjektDialog->ProjektSpeichernUnter());
}

void bauphysMDIClient::CmProjektverwaltung()
{
    ::SendMessage(HWND_BROADCAST, WM_PJVERW_NACH_VORNE, 0, 0);
    SendProgramMessage(LauncherProgramm, WM_PJVERW_NACH_VORNE, 0, 0);
}

void bauphysMDIClient::CmProjektfensterNachVorne()
{
    if (Zustand.ProjektOffen() && Zustand.ProjektFenster) Zustand.ProjektFenster->BringWindowToTop();
}

void bauphysMDIClient::CmDiagrammEinAus() { ChartBibliothek().ChartVisible(2); }

// The calculator the settings name ("Einstellungen"/"Taschenrechner": a program's path, or a
// name looked up on the search path), started with no arguments and no shell; without one,
// a calculator of the desktop.
void bauphysMDIClient::CmTaschenrechner()
{
    char programm[260];
    GetPrivateProfileString("Einstellungen", "Taschenrechner", "", programm, sizeof programm,
                            Zustand.IniDateiPfad.c_str());
    bool gestartet = false;
    if (programm[0]) {
        const QString name = QString::fromStdString(Cp1252ToUtf8(programm));
        const QString pfad = name.contains('/') ? name : QStandardPaths::findExecutable(name);
        gestartet = !pfad.isEmpty() && QProcess::startDetached(pfad, {});
    } else {
        gestartet = TaschenrechnerStarten();
    }
    if (!gestartet) Meldung(0, IDS_TASCHENRECHNER_FEHLT, IDS_FEHLER, MB_OK | MB_ICONSTOP);
}

// The help topic of the active child window; the finder for none and for a window the
// table does not know.
void bauphysMDIClient::CmHilfe()
{
    TMDIChild* aktiv = GetActiveMDIChild();
    const TOffeneFenster& v = Fensterverzeichnis();
    const auto ist = [aktiv](const TEinzelfenster& slot) { return slot.Offen && slot.Fenster == aktiv; };
    const auto gelistet = [aktiv](const TFensterListe& liste) {
        for (const TListenfenster& e : liste)
            if (e.Fenster == aktiv) return true;
        return false;
    };
    unsigned long kontext = 0;
    if (!aktiv) kontext = 0;
    else if (aktiv == Zustand.ProjektFenster) kontext = 1120;
    else if (ist(v.Raumliste) || ist(v.Raumliste2001)) kontext = 1566;
    else if (ist(v.Projektdatenblatt)) kontext = 1139;
    else if (ist(v.Massendatenblatt)) kontext = 1164;
    else if (ist(v.Anlagenbewertung)) kontext = 1509;
    else if (ist(v.Sommerschutzblatt) || ist(v.Sommerschutzblatt2001)) kontext = 1567;
    else if (ist(v.Energiebedarfsausweis)) kontext = 1413;
    else if (ist(v.KfWCO2Blatt)) kontext = 1593;
    else if (ist(v.Fassadendatenblatt)) kontext = 1140;
    else if (ist(v.Bauteiluebersicht)) kontext = 1141;
    else if (ist(v.Flaechendatenblatt)) kontext = 1142;
    else if (ist(v.Waermeschutznachweis)) kontext = 1143;
    else if (ist(v.Feuchteschutznachweis)) kontext = 1144;
    else if (ist(v.BibliothekBauteilblaetter)) kontext = 1146;
    else if (ist(v.BibliothekFensterblaetter)) kontext = 1147;
    else if (ist(v.Temperaturvergleich) || ist(v.Glaservergleich)) kontext = 1167;
    else if (gelistet(v.Bauteildatenblaetter)) kontext = 1146;
    else if (gelistet(v.Fensterdatenblaetter)) kontext = 1147;
    else if (gelistet(v.Periodendatenblaetter)) kontext = 1163;
    HilfeBenutzt = WinHelp(GetHandle(), Zustand.HilfeDateiPfad, kontext ? HELP_CONTEXT : HELP_FINDER, kontext);
}

void bauphysMDIClient::CmSommerschutzHinweis()
{
    MessageBox(GetHandle(), "Sommerlicher W\xe4rmeschutz noch nicht implementiert!", "Info", MB_OK);
}

void bauphysMDIClient::CmFlaechenheizungHinweis()
{
    MessageBox(GetHandle(), "Fl\xe4" "chenheizung noch nicht implementiert!", "Info", MB_OK);
}

void bauphysMDIClient::CmProjektDruckenHinweis()
{
    Meldung(GetHandle(), IDS_PROJEKTDATEN_GEDRUCKT, IDS_PROJEKT_DRUCKEN, MB_OK | MB_ICONEXCLAMATION);
}

void bauphysMDIClient::CmProjektSchliessenHinweis()
{
    Meldung(GetHandle(), IDS_PROJEKT_WIRD_GESCHLOSSEN, IDS_PROJEKT_SCHLIESSEN, MB_OK | MB_ICONEXCLAMATION);
}

void bauphysMDIClient::CmFormular(UINT id)
{
    struct TFormular {
        UINT Befehl;
        const char* Datei;
        UINT Meldung;
    };
    static const TFormular formulare[] = {
        {CM_FORMULAR_AUFNAHME_PDF, "Geb\xc3\xa4udeaufnahme.pdf", IDS_PDF_NICHT_GEOEFFNET},
        {CM_FORMULAR_AUFNAHME_XLS, "Geb\xc3\xa4udeaufnahme.xls", IDS_XLS_NICHT_GEOEFFNET},
        {CM_FORMULAR_TGA, "tga-2.pdf", IDS_PDF_NICHT_GEOEFFNET},
        {CM_FORMULAR_KFW, "KfW 141638_Bestaet_130.pdf", IDS_PDF_NICHT_GEOEFFNET},
        {CM_FORMULAR_VOB_RICHTLINIE, "energie_vob_rl.pdf", IDS_PDF_NICHT_GEOEFFNET},
        {CM_FORMULAR_VOB_CHECKLISTE, "energie_vob_checkliste.pdf", IDS_PDF_NICHT_GEOEFFNET},
        {CM_FORMULAR_VOB_ANERKENNUNG, "energie_vob_berater_anerkennung.pdf", IDS_PDF_NICHT_GEOEFFNET},
    };
    for (const TFormular& f : formulare)
        if (f.Befehl == id && !DokumentOeffnen(Zustand.FormularPfad + f.Datei))
            Meldung(GetHandle(), f.Meldung, IDS_FORMULARE, MB_OK | MB_ICONEXCLAMATION);
}

void bauphysMDIClient::DateiFensterOeffnen(const char* pfad)
{
    if (pfad) {
        const std::string p = pfad;
        if (p.size() >= sizeof ProjektDateiDaten.FileName) return;
        std::memcpy(ProjektDateiDaten.FileName, p.c_str(), p.size() + 1);
    }
    TMDIChild* aktiv = GetActiveMDIChild();
    auto* fenster = new bauphysMDIChild(*this, ProjektDateiDaten.FileName, Zustand);
    fenster->SetIcon(GetModule(), IDI_AUSGABE);
    if (aktiv && aktiv->IsZoomed()) fenster->Attr.Style |= WS_MAXIMIZE;
    fenster->Create();
    DateiLaden();
}

// The windows for dropped files have no client window, so nothing is read into them.
void bauphysMDIClient::DateiLaden() {}
