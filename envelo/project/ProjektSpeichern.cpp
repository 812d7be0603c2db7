// Saving the open project under its name and under a new one, with its side files and their
// backups, and the automatic-save copy written on the dialog's timer.

#include "project/ProjektSpeichern.h"

#include "programm/ProjektEditoren.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

#include "programm/AutoSicherung.h"
#include "programm/EnveloIds.h"
#include "programm/Speicherplatz.h"
#include "programm/TProgrammZustand.h"
#include "programm/TStatusBarZeit.h"

#include "model/TGesamtProjekt.h"

#include "core/ByteImage.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

TProjektDialog::TFreierPlatz& FreierPlatz()
{
    static TProjektDialog::TFreierPlatz platz;
    return platz;
}

// The folder whose file system receives the file: the target's folder, or the nearest one
// above it that exists.
fs::path ZielOrdner(const std::string& ziel)
{
    fs::path ordner = fs::path(ziel).parent_path();
    if (ordner.empty()) ordner = ".";
    std::error_code f;
    while (!fs::is_directory(ordner, f) && ordner.has_parent_path() && ordner.parent_path() != ordner)
        ordner = ordner.parent_path();
    return ordner;
}

std::string Statustext(const TProgrammZustand& z)
{
    return z.Statuszeile ? z.Statuszeile->DateiGadget().GetText() : std::string();
}

} // namespace

TProjektDialog::TFreierPlatz TProjektDialog::SetFreierPlatz(TFreierPlatz platz)
{
    TFreierPlatz vorher = std::move(FreierPlatz());
    FreierPlatz() = std::move(platz);
    return vorher;
}

// --- the automatic save ---

void TProjektDialog::EvTimer(UINT) { AutoSpeichern(); }

void TProjektDialog::AutoSpeichern()
{
    TGesamtProjekt* projekt = Zustand.Projekt();
    if (++AutoSpeichernZaehler < Zustand.AutoSpeichernIntervall || !projekt) return;
    AutoSpeichernZaehler = 0;
    std::error_code f;
    // A copy removed meanwhile is made anew; whatever else took its place fails the write below.
    if (!AutoSicherungVorhanden || !fs::exists(fs::symlink_status(AutoSicherungsPfad, f))) {
        AutoSicherungVorhanden = false;
        AutoSicherungsPfad = AutoSicherungsDateiAnlegen();
        if (AutoSicherungsPfad.empty()) {
            Meldung(GetHandle(), IDS_TEMPORAERE_DATEI_FEHLT, IDS_INFO, MB_OK);
            return;
        }
    }
    const std::string vorher = Statustext(Zustand);
    Zustand.DateiFeld(Text(IDS_AUTOMATISCHES_SPEICHERN));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TSpeicherergebnis ergebnis;
    {
        // The project's own message about a failed write is not shown: the copy's own follows.
        const MessageBoxHandler alt =
            SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT) { return IDOK; });
        ergebnis = projekt->Speichern(AutoSicherungsPfad);
        SetMessageBoxHandler(alt);
    }
    QApplication::restoreOverrideCursor();
    Zustand.DateiFeld(vorher);
    if (ergebnis != DateiGeschrieben) {
        // Not a good copy: the next due tick makes a new file.
        DeleteFile(AutoSicherungsPfad.c_str());
        AutoSicherungsPfad.clear();
        AutoSicherungVorhanden = false;
        Meldung(GetHandle(), IDS_TEMPORAERE_DATEI_FEHLT, IDS_INFO, MB_OK);
        return;
    }
    AutoSicherungVorhanden = true;
}

void TProjektDialog::AutoSicherungLoeschen()
{
    if (!AutoSicherungVorhanden) return;
    DeleteFile(AutoSicherungsPfad.c_str());
    if (const TGesamtProjekt* projekt = Zustand.Projekt()) {
        const std::string basis = fs::path(AutoSicherungsPfad).replace_extension().string();
        ArbeitsdateienLoeschen(*projekt, basis);
    }
    AutoSicherungVorhanden = false;
}

// --- saving ---

// Free space on the target's file system, with the size of a file the save replaces.
bool TProjektDialog::PlatzPruefen(const std::string& ziel)
{
    const fs::path ordner = ZielOrdner(ziel);
    unsigned long long frei = 0;
    const bool bekannt =
        FreierPlatz() ? FreierPlatz()(ordner.string(), frei) : FreierSpeicherplatz(ordner.string(), frei);
    // A file system that tells nothing is tried: a failed write is reported and changes nothing.
    if (!bekannt) return true;
    std::error_code f;
    if (fs::is_regular_file(ziel, f)) frei += static_cast<unsigned long long>(fs::file_size(ziel, f));
    const auto noetig = static_cast<unsigned long long>(std::max(0, Zustand.Projekt()->Speicherbedarf()));
    if (frei >= noetig) return true;
    const std::string text = SpeicherkapazitaetText(noetig, ordner, frei);
    MessageBox(GetHandle(), text.c_str(), Text(IDS_PROJEKT_SPEICHERN).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool TProjektDialog::BearbeitungenUebernehmen()
{
    // The editors edit the project's own records: what they hold is saved with the project
    // once the user agrees that the originals are overwritten.
    std::vector<TWindow*> offen;
    for (TWindow* w : Projekteditoren())
        if (Editoren().InBearbeitung(*w)) offen.push_back(w);
    if (offen.empty()) return true;
    if (Meldung(GetHandle(), IDS_IN_BEARBEITUNG, IDS_PROJEKT_SPEICHERN, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return false;
    for (TWindow* w : offen) Editoren().BearbeitungUebernehmen(*w);
    return true;
}

// Each group of four kinds is tried whole; one message for the group.
bool TProjektDialog::SeitenDateienKopieren(const std::string& von, const std::string& nach, bool sicherung)
{
    bool ok = true;
    TGesamtProjekt& projekt = *Zustand.Projekt();
    for (const auto& a : SeitenArten)
        ok = projekt.ZusatzFilesKopieren(von, nach, a.Arbeit, sicherung ? a.Sicherung : a.Arbeit, a.Einzeln) && ok;
    return ok;
}

bool TProjektDialog::ProjektSpeichern()
{
    TGesamtProjekt* projekt = Zustand.Projekt();
    if (!projekt) return false;
    // A project opened read-only is another program's file: it is saved under a name of its own.
    if (Zustand.ProjektUnbenannt() || Zustand.NurLesen()) return ProjektSpeichernUnter();
    if (!PlatzPruefen(projekt->Pfad().string())) return false;
    if (!BearbeitungenUebernehmen()) return false;
    if (projekt->Speichern() != DateiGeschrieben) return false;
    const std::string basis = Basis(*projekt);
    if (!SicherungenLoeschen(*projekt, basis)) Meldung(GetHandle(), IDS_SICHERUNGEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
    if (!SeitenDateienKopieren(basis, basis, true))
        Meldung(GetHandle(), IDS_SICHERUNGEN_NICHT_ANGELEGT, IDS_INFO, MB_OK);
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
    image::SetField(SpeichernUnterDaten.FileName, projekt->GetFileName(1));
    if (TFileSaveDialog(this, SpeichernUnterDaten).Execute() != IDOK) return false;
    if (AusgabefensterOffen()) {
        if (Meldung(GetHandle(), IDS_AUSGABEFENSTER_SCHLIESSEN, IDS_SPEICHERN_UNTER, MB_OKCANCEL | MB_ICONQUESTION) !=
            IDOK)
            return false;
        AusgabefensterSchliessen();
    }
    const std::string ziel = AlsPfad(SpeichernUnterDaten.FileName);
    if (!PlatzPruefen(ziel)) return false;
    if (!BearbeitungenUebernehmen()) return false;
    if (projekt->SpeichernAls(ziel) != DateiGeschrieben) return false;
    // Saved under a name of its own: the lock moves to that file, which this program may save.
    const bool warNurLesen = Zustand.NurLesen();
    if (Zustand.Sperre.Nehmen(projekt->Pfad().string()) != TProjektSperre::Vergeben) Zustand.SetNurLesen(false);
    if (ProjektFenster) ProjektFenster->SetCaption(projekt->Dateiname);
    Zustand.SetGeaendert(false);
    Zustand.GeaendertFeld(Text(IDS_NICHT_GEAENDERT));
    Zustand.DateiFeld(Text(IDS_PROJEKT) + ": " + projekt->GetFileName(1));
    const std::string neueBasis = Basis(*projekt);
    // Under the same name the working files are already in place, and the backups just made
    // are the new name's.
    const bool umbenannt = neueBasis != alteBasis;
    if (umbenannt && !SeitenDateienKopieren(alteBasis, neueBasis, false))
        Meldung(GetHandle(), IDS_DATENBLATTDATEIEN_NICHT_KOPIERT, IDS_INFO, MB_OK);
    if (!SeitenDateienKopieren(neueBasis, neueBasis, true))
        Meldung(GetHandle(), IDS_SICHERUNGEN_NICHT_ANGELEGT, IDS_INFO, MB_OK);
    // The backups of another program's project are that program's.
    if (umbenannt && !warNurLesen && !SicherungenLoeschen(*projekt, alteBasis))
        Meldung(GetHandle(), IDS_ALTE_SICHERUNGEN_NICHT_GELOESCHT, IDS_INFO, MB_OK);
    if (Zustand.ProjektUnbenannt() &&
        !ArbeitsdateienLoeschen(*projekt, Zustand.ProgrammPfad + AlsPfad(Text(IDS_UNBENANNT))))
        Meldung(GetHandle(), IDS_UNBENANNT_NICHT_ENTFERNT_UNTER, IDS_INFO, MB_OK);
    Zustand.SetUnbenannt(false);
    AutoSicherungLoeschen();
    return true;
}
