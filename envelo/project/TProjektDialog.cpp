#include "project/TProjektDialog.h"

#include "project/TProjektWindow.h"

#include "programm/AutoSicherung.h"
#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include "gdi/TDC.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"

#include <QApplication>
#include <QCursor>

#include <cstdio>
#include <filesystem>
#include <sys/statvfs.h>

DEFINE_RESPONSE_TABLE1(TProjektDialog, TWindow)
    EV_WM_TIMER,
END_RESPONSE_TABLE;

namespace {

constexpr UINT AutoSpeichernTimer = 2;
constexpr UINT Minute = 60000; // [ms]

// The side files of a project: the data-sheet edit files per variant and the drawing settings.
struct TSeitenArt {
    const char* Arbeit;
    const char* Sicherung;
    bool Einzeln;
};
constexpr TSeitenArt SeitenArten[] = {{".pb", ".px", false}, {".eb", ".ex", false}, {".fb", ".fx", false}, {".ini", ".ixi", true}};

std::string Basis(const TGesamtProjekt& p) { return AlsPfad(p.GetProjektPfad() + p.GetFileName(0)); }

bool SicherungenLoeschen(const TGesamtProjekt& p, const std::string& basis)
{
    bool ok = true;
    for (const auto& a : SeitenArten) ok = p.ZusatzFilesLoeschen(basis, a.Sicherung, a.Einzeln) && ok;
    return ok;
}

bool ArbeitsdateienLoeschen(const TGesamtProjekt& p, const std::string& basis)
{
    bool ok = true;
    for (const auto& a : SeitenArten) ok = p.ZusatzFilesLoeschen(basis, a.Arbeit, a.Einzeln) && ok;
    return ok;
}

std::string Zahl(double wert, const char* format = "%.2f")
{
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, format, wert);
    std::string t = puffer;
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

} // namespace

TProjektDialog::TProjektDialog(TWindow* parent, const TResId&, TProgrammZustand& zustand)
    : TWindow(parent), Zustand(zustand),
      SpeichernUnterDaten(OFN_EXPLORER | OFN_CREATEPROMPT | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                          "Projekt Dateien *.pbt |*.pbt|Alle Dateien *.* |*.*", nullptr, "pbt")
{
}

TProjektDialog::~TProjektDialog() = default;

void TProjektDialog::SetupWindow()
{
    TWindow::SetupWindow();
    SetBkgndColor(TColor(255, 255, 255));
    SpeichernUnterDaten.InitialDir = AlsText(Zustand.ProgrammPfad);
    if (Zustand.AutoSpeichernEin) {
        AutoSpeichernZaehler = 0;
        if (!SetTimer(AutoSpeichernTimer, Minute)) Meldung(GetHandle(), IDS_KEIN_ZEITGEBER, IDS_INFO, MB_OK);
    }
}

void TProjektDialog::EvTimer(UINT) { AutoSpeichern(); }

void TProjektDialog::AutoSpeichern()
{
    TGesamtProjekt* projekt = Zustand.Projekt();
    if (++AutoSpeichernZaehler < Zustand.AutoSpeichernIntervall || !projekt) return;
    AutoSpeichernZaehler = 0;
    if (!AutoSicherungVorhanden || !FileExists(AutoSicherungsPfad)) {
        AutoSicherungsPfad = AutoSicherungsDateiAnlegen();
        if (AutoSicherungsPfad.empty()) {
            AutoSicherungVorhanden = false;
            Meldung(GetHandle(), IDS_TEMPORAERE_DATEI_FEHLT, IDS_INFO, MB_OK);
            return;
        }
    }
    std::string vorher;
    if (Zustand.Statuszeile) vorher = Text(IDS_AUTOMATISCHES_SPEICHERN);
    Zustand.DateiFeld(Text(IDS_AUTOMATISCHES_SPEICHERN));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A failed copy is not the user's concern now: the project and its file are unchanged.
    TMeldungenSammeln stumm;
    static_cast<void>(projekt->Speichern(AutoSicherungsPfad));
    QApplication::restoreOverrideCursor();
    Zustand.DateiFeld(Text(IDS_PROJEKT) + ": " + projekt->GetFileName(1));
    AutoSicherungVorhanden = true;
}

void TProjektDialog::AutoSicherungLoeschen()
{
    if (!AutoSicherungVorhanden) return;
    DeleteFile(AutoSicherungsPfad.c_str());
    if (const TGesamtProjekt* projekt = Zustand.Projekt()) {
        const std::string basis = std::filesystem::path(AutoSicherungsPfad).replace_extension().string();
        ArbeitsdateienLoeschen(*projekt, basis);
    }
    AutoSicherungVorhanden = false;
}

// Free space of the target's file system. The file the save replaces is not counted: the
// new file is written beside it and replaces it only once it is whole.
bool TProjektDialog::PlatzPruefen(const std::string& ziel)
{
    const auto ordner = std::filesystem::path(ziel).parent_path();
    struct statvfs fs{};
    if (::statvfs(ordner.empty() ? "." : ordner.c_str(), &fs) != 0) return true;
    const unsigned long long frei = static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize;
    const auto noetig = static_cast<unsigned long long>(Zustand.Projekt()->Speicherbedarf());
    if (frei >= noetig) return true;
    char text[500];
    std::snprintf(text, sizeof text, "Nicht gen\xfcgend Speicherkapazit\xe4t verf\xfc" "gbar!\nSpeicherbedarf: %llu kB\n"
                  "Verf\xfc" "gbarer Speicher: %llu kB.", noetig / 1000, frei / 1000);
    MessageBox(GetHandle(), text, "Projekt speichern", MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void TProjektDialog::SeitenDateienSichern(const std::string& basis)
{
    bool ok = true;
    TGesamtProjekt& projekt = *Zustand.Projekt();
    for (const auto& a : SeitenArten) ok = projekt.ZusatzFilesKopieren(basis, basis, a.Arbeit, a.Sicherung, a.Einzeln) && ok;
    if (!ok) Meldung(GetHandle(), IDS_SICHERUNGEN_NICHT_ANGELEGT, IDS_INFO, MB_OK);
}

bool TProjektDialog::ProjektSpeichern()
{
    TGesamtProjekt* projekt = Zustand.Projekt();
    if (!projekt) return false;
    if (Zustand.ProjektUnbenannt()) return ProjektSpeichernUnter();
    if (!PlatzPruefen(projekt->Pfad().string())) return false;
    if (!projekt->Speichern()) return false;
    const std::string basis = Basis(*projekt);
    if (!SicherungenLoeschen(*projekt, basis)) Meldung(GetHandle(), IDS_SICHERUNGEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
    SeitenDateienSichern(basis);
    Zustand.SetGeaendert(false);
    Zustand.GeaendertFeld(Text(IDS_NICHT_GEAENDERT));
    AutoSicherungLoeschen();
    return true;
}

bool TProjektDialog::ProjektSpeichernUnter()
{
    TGesamtProjekt* projekt = Zustand.Projekt();
    if (!projekt) return false;
    const std::string alteBasis = Basis(*projekt);
    const std::string alterName = projekt->GetFileName(1);
    image::SetField(SpeichernUnterDaten.FileName, alterName);
    if (TFileSaveDialog(this, SpeichernUnterDaten).Execute() != IDOK) return false;
    const std::string ziel = AlsPfad(SpeichernUnterDaten.FileName);
    if (!PlatzPruefen(ziel)) return false;
    if (!projekt->SpeichernAls(ziel)) return false;
    if (ProjektFenster) ProjektFenster->SetCaption(projekt->Dateiname);
    Zustand.SetGeaendert(false);
    Zustand.GeaendertFeld(Text(IDS_NICHT_GEAENDERT));
    Zustand.DateiFeld(Text(IDS_PROJEKT) + ": " + projekt->GetFileName(1));
    const std::string neueBasis = Basis(*projekt);
    if (neueBasis != alteBasis) {
        bool ok = true;
        for (const auto& a : SeitenArten) ok = projekt->ZusatzFilesKopieren(alteBasis, neueBasis, a.Arbeit, a.Arbeit, a.Einzeln) && ok;
        if (!ok) MessageBox(GetHandle(), "Datenblatt-Dateien konnten nicht kopiert werden", Text(IDS_INFO).c_str(), MB_OK);
    }
    SeitenDateienSichern(neueBasis);
    if (neueBasis != alteBasis && !SicherungenLoeschen(*projekt, alteBasis))
        MessageBox(GetHandle(), "Sicherungskopien der Datenblatt-Dateien des umbenannten Projekts konnten nicht gel\xf6scht werden",
                   Text(IDS_INFO).c_str(), MB_OK);
    if (Zustand.ProjektUnbenannt() &&
        !ArbeitsdateienLoeschen(*projekt, Zustand.ProgrammPfad + AlsPfad(Text(IDS_UNBENANNT))))
        Meldung(GetHandle(), IDS_UNBENANNT_NICHT_ENTFERNT, IDS_INFO, MB_OK);
    Zustand.SetUnbenannt(false);
    AutoSicherungLoeschen();
    return true;
}

bool TProjektDialog::CanClose()
{
    TGesamtProjekt* projekt = Zustand.Projekt();
    if (!projekt) return true;
    if (!TWindow::CanClose()) return false;
    const auto schliessen = [this] {
        AutoSicherungLoeschen();
        Zustand.ProjektSchliessen();
        Zustand.DateiFeld(Text(IDS_KEIN_PROJEKT_OFFEN));
        Zustand.VarianteFeld("");
    };
    const std::string basis = Basis(*projekt);
    if (!Zustand.ProjektGeaendert()) {
        if (!SicherungenLoeschen(*projekt, basis)) Meldung(GetHandle(), IDS_SICHERUNGEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
        schliessen();
        return true;
    }
    const std::string frage = TextMit(IDS_PROJEKT_GEAENDERT_SPEICHERN, projekt->GetFileName(1));
    const int antwort =
        MessageBox(GetHandle(), frage.c_str(), Text(IDS_PROJEKT_SCHLIESSEN).c_str(), MB_YESNOCANCEL | MB_ICONQUESTION);
    if (antwort == IDYES) {
        if (!ProjektSpeichern()) return false;
        if (!SicherungenLoeschen(*projekt, basis)) Meldung(GetHandle(), IDS_SICHERUNGEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
        schliessen();
        return true;
    }
    if (antwort != IDNO) return false;
    // The changes are thrown away: the side files return to the state of the opening.
    Zustand.GeaendertFeld(Text(IDS_NICHT_GEAENDERT));
    if (!Zustand.ProjektUnbenannt()) {
        if (!ArbeitsdateienLoeschen(*projekt, basis))
            Meldung(GetHandle(), IDS_DATENBLATTDATEIEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
        bool ok = true;
        for (const auto& a : SeitenArten)
            ok = projekt->ZusatzFilesKopieren(basis, basis, a.Sicherung, a.Arbeit, a.Einzeln) && ok;
        if (!ok) Meldung(GetHandle(), IDS_SICHERUNGEN_NICHT_WIEDERHERGESTELLT, IDS_INFO, MB_OK);
        SicherungenLoeschen(*projekt, basis);
    } else if (!ArbeitsdateienLoeschen(*projekt, Zustand.ProgrammPfad + AlsPfad(Text(IDS_UNBENANNT)))) {
        Meldung(GetHandle(), IDS_UNBENANNT_NICHT_ENTFERNT, IDS_INFO, MB_OK);
    }
    schliessen();
    return true;
}

// The overview: the project's file and variants, and the figures of the current variant.
void TProjektDialog::Paint(TDC& dc, bool, TRect&)
{
    const TGesamtProjekt* p = Zustand.Projekt();
    if (!p) return;
    const TRect flaeche = GetClientRect();
    dc.FillRect(TRect(0, 0, flaeche.right, 34), TBrush(TColor(232, 238, 246)));
    dc.SelectObject(TPen(TColor(190, 200, 214)));
    dc.MoveTo(0, 34);
    dc.LineTo(flaeche.right, 34);
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(TFont("Arial", -15, 0, 0, 0, FW_BOLD));
    dc.SetTextColor(TColor(30, 44, 70));
    dc.TextOut(14, 9, p->GetFileName(1).c_str());

    int y = 48;
    const auto zeile = [&](const std::string& links, const std::string& rechts, bool fett = false) {
        dc.SelectObject(TFont("Arial", -13, 0, 0, 0, fett ? FW_BOLD : FW_NORMAL));
        dc.SetTextColor(TColor(40, 40, 40));
        dc.TextOut(18, y, links.c_str());
        if (!rechts.empty()) dc.TextOut(300, y, rechts.c_str());
        y += 20;
    };
    zeile("Varianten", "", true);
    for (const TProjekt* v : p->Varianten) {
        std::string name = std::string(v == p->AktVariante ? "\x95 " : "   ") + v->Name;
        zeile(name, v == p->AktVariante ? "aktuelle Variante" : "");
    }
    const TProjekt* v = p->AktVariante;
    if (!v) return;
    y += 8;
    zeile(std::string("Variante \"") + v->Name + "\"", "", true);
    zeile("W\xe4rme\xfc" "bertragende Umfassungsfl\xe4" "che A", Zahl(v->Huellflaeche) + " m\xb2");
    zeile("Beheiztes Geb\xe4udevolumen V_e", Zahl(v->V_e) + " m\xb3");
    zeile("Verh\xe4ltnis A/V_e", v->V_e > 0.001 ? Zahl(v->Huellflaeche / v->V_e) + " 1/m" : " -- ");
    zeile("Geb\xe4udenutzfl\xe4" "che A_N", v->A_N > 0 ? Zahl(v->A_N) + " m\xb2" : " -- ");
    zeile("Fensterfl\xe4" "chenanteil", Zahl(v->Fensterflaechenanteil * 100.0, "%.1f") + " %");
    zeile("Bauteile / im Projekt platziert",
          std::to_string(v->RBauteile.GetItemsInContainer()) + " / " + std::to_string(v->PBauteile.GetItemsInContainer()));
    zeile("Fenster / im Projekt platziert", std::to_string(v->RFensterListe.GetItemsInContainer()) + " / " +
                                                std::to_string(v->PFensterListe.GetItemsInContainer()));
    zeile("H\xfcllfl\xe4" "chen", std::to_string(v->Fassaden.GetItemsInContainer()));
}
