// Opening, creating, closing and deleting the one project of the calculation program.

#include "shell/bauphysMDIClient.h"

#include "programm/ChartDaten.h"
#include "programm/EnveloIds.h"
#include "programm/MruListe.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"
#include "project/Variantenmanager.h"

#include "guidesteps/Anlagenverfahren.h"
#include "guidesteps/Anlagenvorgaben.h"
#include "model/TEnergietraeger.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "upgrader/common/Schritttabelle.h"

#include "core/ByteImage.h"
#include "win/Lstrcmpi.h"
#include "win/MessageBox.h"

#include <QWidget>

#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Whether nothing at all is at the path. A file that exists but cannot be reached (a folder
// without access, a broken medium) is not missing: a new empty project must never be made
// under its name, or the next save would replace the user's file.
bool FehltDatei(const std::string& pfad)
{
    std::error_code e;
    const fs::file_status st = fs::symlink_status(pfad, e);
    return st.type() == fs::file_type::not_found;
}

std::string Basis(const TGesamtProjekt& p) { return AlsPfad(p.GetProjektPfad() + p.GetFileName(0)); }

struct TSeitenArt {
    const char* Arbeit;
    const char* Sicherung;
    bool Einzeln;
};
constexpr TSeitenArt SeitenArten[] = {{".pb", ".px", false}, {".eb", ".ex", false}, {".fb", ".fx", false}, {".ini", ".ixi", true}};

} // namespace

void bauphysMDIClient::ProjektFensterAnlegen()
{
    auto* dialog = new TProjektDialog(nullptr, IDD_PROJEKT, Zustand);
    auto* fenster = new TProjektWindow(*this, Zustand, dialog);
    Zustand.ProjektDialog = dialog;
    Zustand.ProjektFenster = fenster;
    fenster->Dialog = dialog;
    dialog->ProjektFenster = fenster;
    dialog->Client = this;
    fenster->SetCaption(Zustand.Projekt()->Dateiname);
    fenster->SetIcon(GetModule(), IDI_ENVELO);
    fenster->Create();
    Fensterverzeichnis().Projektfenster = fenster;
}

void bauphysMDIClient::ChartFensterAnlegen()
{
    if (const TWindow* rahmen = GetParentO(); rahmen && rahmen->GetWidget() && !rahmen->GetWidget()->isVisible()) {
        ChartWartet = true;
        return;
    }
    const TChartWindowDaten platz = ChartPlatzierungLesen(Zustand.IniDateiPfad);
    TChartBibliothek& chart = ChartBibliothek();
    static_cast<void>(chart.CreateChart(Zustand.HilfeDateiPfad, GetWidget()));
    if (platz.Links == -1) chart.ShowChart();
    else chart.ShowChart(platz);
    ChartDatenAktualisieren(Zustand);
}

void bauphysMDIClient::ProjektOeffnen()
{
    ProjektOeffnenKonvertieren();
    TGesamtProjekt* projekt = Zustand.Projekt();
    if (!projekt) return;
    // The side files of a project open read-only belong to the program that has it open.
    if (Zustand.NurLesen()) return;
    const std::string basis = Basis(*projekt);
    bool ok = true;
    for (const auto& a : SeitenArten) ok = projekt->ZusatzFilesKopieren(basis, basis, a.Arbeit, a.Sicherung, a.Einzeln) && ok;
    if (!ok) Meldung(GetHandle(), IDS_SICHERUNGEN_NICHT_ANGELEGT, IDS_INFO, MB_OK);
}

bool bauphysMDIClient::SperreNehmen(const std::string& pfad)
{
    if (Zustand.Sperre.Nehmen(pfad) != TProjektSperre::Vergeben) return true;
    // A folder without write access holds no lock file: the project opens as before.
    const std::string name = AlsText(std::filesystem::path(pfad).filename().string());
    const std::string text = "Das Projekt \"" + name + "\" ist bereits ge\xf6\x66\x66net von " + Zustand.Sperre.Inhaber() +
                             ".\nWas dort und hier gespeichert wird, w\xfcrde einander \xfc" "berschreiben.\n\n"
                             "OK \xf6\x66\x66net es schreibgesch\xfctzt, Abbrechen \xf6\x66\x66net es nicht.";
    if (MessageBox(GetHandle(), text.c_str(), Text(IDS_PROJEKTDATEI_OEFFNEN).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return false;
    Zustand.SetNurLesen(true);
    return true;
}

void bauphysMDIClient::ProjektOeffnenKonvertieren()
{
    const std::string pfad = AlsPfad(ProjektDateiDaten.FileName);
    Zustand.ProjektAnlegen(false);
    const auto aufgeben = [this] { Zustand.ProjektSchliessen(); };

    if (FehltDatei(pfad)) {
        // A project about to be made under this name is this program's from the start.
        static_cast<void>(Zustand.Sperre.Nehmen(pfad));
        NeuesProjektAnlegen();
        // A path the project file cannot hold is refused rather than kept as another name.
        if (!Zustand.Projekt()->DateinameSetzen(pfad)) {
            CloseChildren();
            aufgeben();
            Zustand.DateiFeld(Text(IDS_KEIN_PROJEKT_OFFEN));
            Zustand.VarianteFeld("");
            Meldung(GetHandle(), IDS_PROJEKTDATEI_NICHT_LESBAR, IDS_PROJEKTDATEI_OEFFNEN, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        Zustand.SetUnbenannt(false);
        Zustand.SetGeaendert(true);
        Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
        Zustand.DateiFeld(Text(IDS_PROJEKT) + ": " + Zustand.Projekt()->GetFileName(1));
        if (Zustand.ProjektFenster) Zustand.ProjektFenster->SetCaption(Zustand.Projekt()->Dateiname);
        return;
    }

    if (!SperreNehmen(pfad)) {
        aufgeben();
        Zustand.DateiFeld(Text(IDS_KEIN_PROJEKT_OFFEN));
        Zustand.VarianteFeld("");
        return;
    }
    if (SicherungskopiePruefen(ProjektDateiDaten.FileName) != 0) {
        aufgeben();
        return;
    }
    // The copy was saved as a new project: that file is the one to hold.
    if (const std::string neu = AlsPfad(ProjektDateiDaten.FileName); neu != pfad && !SperreNehmen(neu)) {
        aufgeben();
        Zustand.DateiFeld(Text(IDS_KEIN_PROJEKT_OFFEN));
        Zustand.VarianteFeld("");
        return;
    }
    TGesamtProjekt& projekt = *Zustand.Projekt();
    const TDateiErgebnis r = projekt.Oeffnen(AlsPfad(ProjektDateiDaten.FileName));
    if (r == DateiGelesen) {
        Zustand.SetUnbenannt(false);
        Zustand.SetGeaendert(false);
        ProjektFensterAnlegen();
        Zustand.DateiFeld(Text(IDS_PROJEKT) + ": " + projekt.GetFileName(1) +
                          (Zustand.NurLesen() ? " (schreibgesch\xfctzt)" : ""));
        if (Zustand.NurLesen() && Zustand.ProjektFenster)
            Zustand.ProjektFenster->SetCaption((std::string(projekt.Dateiname) + " (schreibgesch\xfctzt)").c_str());
        Zustand.VarianteFeld(projekt.AktVariante ? projekt.AktVariante->Name : "");
        Zustand.GeaendertFeld(Text(IDS_NICHT_GEAENDERT));
        ChartFensterAnlegen();
        // A project of several variants whose option asks for it comes up in the variant manager.
        if (projekt.Varianten.GetItemsInContainer() > 1 && projekt.VariantenmanagerAnzeigen && Zustand.ProjektDialog &&
            VariantenmanagerVorhanden())
            CmVariantenmanager();
        return;
    }
    // An older file is upgraded and opened once more; a file still old after its upgrade
    // was saved is not upgraded again.
    if (IstAeltereVersion(r) && r <= upgrade::LetzterAltcode && !KonvertierungLaeuft) {
        KonvertierungLaeuft = true;
        if (ProjektKonvertieren(r)) ProjektOeffnenKonvertieren();
        KonvertierungLaeuft = false;
        return;
    }
    aufgeben();
    if (IstAeltereVersion(r)) {
        MessageBox(GetHandle(), TextMit(IDS_ALTE_VERSION, ProjektDateiDaten.FileName).c_str(),
                   Text(IDS_PROJEKTDATEI_OEFFNEN).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (r == DateiNichtGelesen) Meldung(GetHandle(), IDS_FALSCHES_FORMAT, IDS_PROJEKTDATEI_OEFFNEN, MB_OK | MB_ICONEXCLAMATION);
    Meldung(GetHandle(), IDS_PROJEKTDATEI_NICHT_LESBAR, IDS_PROJEKTDATEI_OEFFNEN, MB_OK | MB_ICONEXCLAMATION);
}

void bauphysMDIClient::NeuesProjektAnlegen()
{
    TGesamtProjekt& projekt = Zustand.ProjektAnlegen(true);
    TEnergietraegerDatei traeger(Zustand.DatenbankPfad.c_str());
    // Settings that cannot be read leave the carriers' defaults.
    static_cast<void>(traeger.Oeffnen(&projekt.Energietraeger2));
    projekt.Energietraeger1 = projekt.Energietraeger2;

    auto* variante = new TProjekt();
    variante->Energietraeger = projekt.Energietraeger1;
    // A new project computes its plant with what ships.
    variante->Anlagenverfahren = kNeuesProjektAnlagenverfahren;
    // Its plant areas are a common new house's, each for the whole building; the record's
    // defaults stay those that stored files and upgrades rely on.
    const auto neubau = [](auto& liste) {
        for (auto* b : liste) {
            anlagenbereich::NeubauVorgaben(*b);
            b->AnteilFlaeche = 100.0;
        }
    };
    neubau(variante->BereicheHA);
    neubau(variante->BereicheTWW);
    neubau(variante->BereicheLA);
    NeueFassadenAnlegen(*variante);
    projekt.Varianten.Add(variante);
    projekt.AktVariante = variante;
    ProjektFensterAnlegen();
    ChartFensterAnlegen();
    // A new project starts with its settings: the wizard on the new variant; Cancel keeps the defaults.
    if (Zustand.ProjektDialog) Zustand.ProjektDialog->CmProjekteinstellungen();
    Zustand.DateiFeld(Text(IDS_PROJEKT_UNBENANNT));
    Zustand.VarianteFeld(variante->Name);
    Zustand.GeaendertFeld(Text(IDS_NICHT_GEAENDERT));
}

bool bauphysMDIClient::ProjektSchliessenFragen()
{
    if (const TGesamtProjekt* projekt = Zustand.Projekt()) {
        const std::string frage = TextMit(IDS_PROJEKT_SCHLIESSEN_FRAGE, projekt->GetFileName(1));
        if (MessageBox(GetHandle(), frage.c_str(), Text(IDS_PROJEKT_SCHLIESSEN).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    if (!CloseChildren()) return false;
    if (Zustand.ProjektOffen()) Zustand.ProjektSchliessen();
    return true;
}

void bauphysMDIClient::CmProjektNeu()
{
    if (ProjektSchliessenFragen()) NeuesProjektAnlegen();
}

void bauphysMDIClient::CmProjektOeffnen()
{
    if (!ProjektSchliessenFragen()) return;
    if (TFileOpenDialog(this, ProjektDateiDaten).Execute() == IDOK) ProjektOeffnen();
}

void bauphysMDIClient::CmMruDatei(UINT befehl)
{
    const TMruListe* liste = Zustand.MruListe.get();
    char pfad[260];
    if (!liste || !MruEintragLesen(liste, static_cast<int>(befehl), true, pfad, sizeof pfad)) return;
    image::SetField(ProjektDateiDaten.FileName, pfad);
    std::error_code e;
    if (!fs::is_regular_file(AlsPfad(pfad), e)) {
        if (Meldung(GetHandle(), IDS_PROJEKT_NEU_ANLEGEN, IDS_PROJEKTOEFFNEN, MB_OKCANCEL | MB_ICONQUESTION) == IDOK)
            CmProjektNeu();
        return;
    }
    if (ProjektSchliessenFragen()) ProjektOeffnen();
}

void bauphysMDIClient::CmProjektSchliessen()
{
    if (!CloseChildren()) return;
    Zustand.DateiFeld(Text(IDS_KEIN_PROJEKT_OFFEN));
    Zustand.VarianteFeld("");
}

void bauphysMDIClient::CmAlleSchliessen()
{
    Zustand.ProgrammBleibt = true;
    const bool alle = CloseChildren();
    Zustand.ProgrammBleibt = false;
    if (alle && !Zustand.ProjektOffen()) {
        Zustand.DateiFeld(Text(IDS_KEIN_PROJEKT_OFFEN));
        Zustand.VarianteFeld("");
    }
}

void bauphysMDIClient::CmProjektLoeschen()
{
    const TGesamtProjekt* projekt = Zustand.Projekt();
    if (!projekt) return;
    const std::string frage = TextMit(IDS_PROJEKT_LOESCHEN_FRAGE, projekt->GetFileName(1));
    if (MessageBox(GetHandle(), frage.c_str(), Text(IDS_PROJEKT_LOESCHEN).c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    const std::string basis = Basis(*projekt);
    const fs::path datei = projekt->Pfad();
    bool ok = true;
    for (const auto& a : SeitenArten) ok = projekt->ZusatzFilesLoeschen(basis, a.Arbeit, a.Einzeln) && ok;
    if (!ok) Meldung(GetHandle(), IDS_DATENBLATTDATEIEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
    ok = true;
    for (const auto& a : SeitenArten) ok = projekt->ZusatzFilesLoeschen(basis, a.Sicherung, a.Einzeln) && ok;
    if (!ok) Meldung(GetHandle(), IDS_DATENBLATTDATEIEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
    if (!CloseChildren()) return;
    Zustand.SetGeaendert(false);
    std::error_code e;
    fs::remove(datei, e);
    // A recent-files list, where one exists, forgets the file whatever the letter case.
    if (TMruListe* liste = Zustand.MruListe.get()) {
        const std::string name = ProjektDateiDaten.FileName;
        for (int i = liste->Gefuellt - 1; i >= 0; --i)
            if (lstrcmpiA(liste->Texte[static_cast<size_t>(i)].c_str(), name.c_str()) == 0) MruEintragLoeschen(liste, i, false);
    }
    Zustand.GeaendertFeld(Text(IDS_NICHT_GEAENDERT));
    Zustand.DateiFeld(Text(IDS_KEIN_PROJEKT_OFFEN));
    Zustand.VarianteFeld("");
}
