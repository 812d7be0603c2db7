// The project manager's project life cycle (new, open, close, save, save as, delete), the
// list of recent projects, and the start of the calculation program with the messages
// between the two programs.

#include "verwaltung/PjVerw.h"

#include "dateien/Beschreibung.h"
#include "dateien/Wsvo.h"
#include "dateien/Zuletzt.h"
#include "verwaltung/FrontdeskIds.h"
#include "verwaltung/Lastfile.h"
#include "verwaltung/Start.h"
#include "verwaltung/Texte.h"

#include "owl/CommonDialogs.h"
#include "owl/Controls.h"
#include "owl/TProgrammBotschaften.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"
#include "win/Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr const char* ProjektFilter = "Projektbeschreibung (*.pbe)|*.pbe|Alle Dateien (*.*)|*.*";
// Only opening offers the older project files; the save dialogs all use ProjektFilter.
constexpr const char* OeffnenFilter =
    "Projektbeschreibung (*.pbe)|*.pbe|WSVO-KALORIUM-Dateien(*.pro)|*.pro|Alle Dateien (*.*)|*.*";
// Counts the terminator, so the longest path has 259 characters, the same limit at which
// SetProjectFileNames cuts.
constexpr size_t PfadGrenze = 260;

// Paths are held in code page 1252 throughout, as the dialogs and messages use them, and turned
// into UTF-8 just for system calls.
std::string Utf8(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }

bool Existiert(const std::string& cp1252)
{
    // lstat also finds a link whose target is gone, so such a name counts as taken.
    struct stat st{};
    return ::lstat(Utf8(cp1252).c_str(), &st) == 0;
}

// Gives the folder without a closing slash: "/a/haus.pbe" becomes "/a", "/haus.pbe" becomes "/",
// and a bare "haus.pbe" becomes ".".
std::string Ordner(const std::string& pfad)
{
    const auto trenner = pfad.find_last_of('/');
    return trenner == std::string::npos ? std::string(".") : trenner == 0 ? std::string("/") : pfad.substr(0, trenner);
}

std::string OhneEndung(const std::string& pfad)
{
    // A dot counts only behind the last slash: "/a/haus.neu.pbe" becomes "/a/haus.neu", while
    // "/a.b/haus" stays whole because its dot belongs to the folder.
    const auto punkt = pfad.find_last_of('.');
    const auto trenner = pfad.find_last_of('/');
    return punkt != std::string::npos && (trenner == std::string::npos || punkt > trenner) ? pfad.substr(0, punkt)
                                                                                             : pfad;
}

// The folder can take the files written beside the description (a read-only medium or
// folder cannot).
bool OrdnerBeschreibbar(const std::string& pfad)
{
    const std::string ordner = Utf8(Ordner(pfad));
    struct statvfs v{};
    // A read-only mount is refused first. If statvfs itself fails, the access test alone decides.
    if (::statvfs(ordner.c_str(), &v) == 0 && (v.f_flag & ST_RDONLY)) return false;
    return ::access(ordner.c_str(), W_OK) == 0;
}

// Whether the file opens for reading with no other launcher holding it for itself.
bool Frei(const std::string& pfad)
{
    // With O_NONBLOCK, opening a named pipe does not hang; the test for a regular file then turns
    // it away.
    const int fd = ::open(Utf8(pfad).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st{};
    // A shared lock gets along with other readers and fails against an exclusive one. It is a test
    // only, since closing the descriptor gives the lock up.
    const bool frei = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && FlockKurzWarten(fd, LOCK_SH) == 0;
    ::close(fd);
    return frei;
}

bool Kopieren(const std::string& von, const std::string& nach)
{
    // The error_code form reports failures as false instead of throwing. An existing target is
    // overwritten, so callers ask beforehand where that matters.
    std::error_code e;
    return fs::copy_file(Utf8(von), Utf8(nach), fs::copy_options::overwrite_existing, e) && !e;
}

// The folder the dialog was confirmed in, as the launcher keeps folders.
std::string DialogOrdner(const std::string& pfad) { return Ordner(pfad) + "/"; }

} // namespace

// Checks a project path before it is handed to the calculation program: absolute, within the path
// limit, ending in ".pbt" with a name before it, and in an existing folder. The file itself need
// not exist yet, as a new project has none.
bool StartpfadGueltig(const std::string& p)
{
    if (p.empty() || p[0] != '/' || p.size() >= PfadGrenze || p.size() < 5) return false;
    // The length test above makes both index calculations valid. "/.pbt" has the five characters
    // needed but is refused, because a slash stands where the name's last character should be;
    // "/a.pbt" passes.
    if (p.compare(p.size() - 4, 4, ".pbt") != 0 || p[p.size() - 5] == '/') return false;
    // An embedded zero would cut the path short once it is passed on as a C string.
    if (p.find('\0') != std::string::npos) return false;
    std::error_code e;
    return fs::is_directory(Utf8(Ordner(p)), e);
}

// Derives the three names from one, so they share folder and stem: "/p/haus.pbe" gives
// "/p/haus.pbt" and "/p/haus.pbs". Nothing on disk is touched.
void TFormPjVerw::SetProjectFileNames(const std::string& path)
{
    DescriptionPath_ = path.substr(0, 259);
    const std::string stamm = OhneEndung(DescriptionPath_);
    ProjectPath = stamm + ".pbt";
    SoundProjectPath = stamm + ".pbs";
}

// Compares the record with Gespeichert, the content last read from or written to the file. Typed
// text counts only after FormToDescription has brought it into the record.
bool TFormPjVerw::BeschreibungGeaendert() const
{
    // A project that has no file yet counts as changed, so closing it writes it.
    if (!AufDatei) return true;
    const TBeschreibung &a = Beschreibung, &b = Gespeichert;
    // The comparison ends at the terminator, so leftover bytes behind a shortened text do not
    // count as a change.
    const auto gleich = [](const char* x, const char* y, size_t n) { return std::strncmp(x, y, n) == 0; };
    for (int i = 0; i < 25; ++i)
        if (!gleich(a.Spalte1[i], b.Spalte1[i], 50) || !gleich(a.Spalte2[i], b.Spalte2[i], 50) ||
            !gleich(a.Spalte3[i], b.Spalte3[i], 50))
            return true;
    return !gleich(a.Freitext, b.Freitext, sizeof a.Freitext) || !gleich(a.Text260, b.Text260, sizeof a.Text260) ||
           a.Jahr != b.Jahr || a.Einstellung1 != b.Einstellung1 || a.Einstellung2 != b.Einstellung2;
}

// Expects the record to be up to date with the form already. Gespeichert and AufDatei change only
// after a successful write; after a failure the project still counts as changed.
bool TFormPjVerw::BeschreibungSchreiben(const std::string& pfad)
{
    if (Schreiber(Beschreibung, pfad.c_str())) {
        Gespeichert = Beschreibung;
        AufDatei = true;
        return true;
    }
    MessageBox(GetHandle(), TextMit(IDS_BESCHREIBUNG_NICHT_GESPEICHERT, {pfad}).c_str(), Text(IDS_FEHLER).c_str(),
               MB_OK | MB_ICONERROR);
    return false;
}

// Reads a description and takes care of a cut-off file: it is accepted only once a copy of it has
// been kept, since the next save would write over what is left. Results other than a successful
// read pass through for the caller to handle.
int TFormPjVerw::BeschreibungLesen(TBeschreibung& beschreibung, const std::string& pfad, bool fragen)
{
    bool abgeschnitten = false;
    const int ergebnis = ReadBeschreibung(beschreibung, pfad.c_str(), &abgeschnitten, fragen);
    if (ergebnis != BeschreibungGelesen || !abgeschnitten) return ergebnis;
    std::string kopie;
    if (!BeschreibungAufbewahren(pfad.c_str(), kopie)) {
        MessageBox(GetHandle(),
                   ("Die Projektbeschreibung\n" + pfad +
                    "\nist abgeschnitten und konnte nicht als Kopie \"" + pfad +
                    ".defekt\" aufbewahrt werden.\nSie wird nicht ge\xf6" "ffnet, damit beim Speichern nichts verloren geht.")
                       .c_str(),
                   Text(IDS_FEHLER_DATEI_OEFFNEN).c_str(), MB_OK | MB_ICONWARNING);
        // Without a copy the file is reported as not read, so no caller takes it over and later
        // saves over it.
        return BeschreibungNichtGelesen;
    }
    MessageBox(GetHandle(),
               ("Die Projektbeschreibung\n" + pfad +
                "\nist abgeschnitten und wurde nicht vollst\xe4ndig gelesen; was ihr fehlt, bleibt leer.\n"
                "Die Datei bleibt unver\xe4ndert als Kopie\n" + kopie + "\nerhalten.")
                   .c_str(),
               Text(IDS_PROJEKT_OEFFNEN).c_str(), MB_OK | MB_ICONWARNING);
    // The text missing from the file is empty in the record, but the read counts as successful.
    return ergebnis;
}

// Opens a project in two halves: first the checks and the reading, which leave the window's state
// alone, then the takeover. The order of the checks decides which message the user gets. Callers
// with another project open close it first.
bool TFormPjVerw::OpenProject(const std::string& path)
{
    // A project deleted since it was listed is said to be missing, not damaged or held.
    std::error_code fehlt;
    if (!fs::exists(Utf8(path), fehlt)) {
        Meldung(GetHandle(), IDS_PROJEKT_FEHLT, IDS_PROJEKT_OEFFNEN, MB_OK | MB_ICONWARNING);
        return false;
    }
    // Saving writes the project's files beside the description, so a folder that cannot be written
    // is refused at once rather than at the first save.
    if (!OrdnerBeschreibbar(path)) {
        MessageBox(GetHandle(), TextMit(IDS_ORDNER_SCHREIBGESCHUETZT, {path}).c_str(),
                   Text(IDS_FEHLER_DATEI_OEFFNEN).c_str(), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!Frei(path)) {
        Meldung(GetHandle(), IDS_PROJEKTDATEI_GESPERRT, IDS_FEHLER_DATEI_OEFFNEN, MB_OK | MB_ICONWARNING);
        return false;
    }
    // Read into a local record, so that a failure leaves Beschreibung as it was.
    TBeschreibung gelesen;
    const int ergebnis = BeschreibungLesen(gelesen, path, true);
    if (ergebnis == BeschreibungProjektdatei) {
        // A project of this program opened by its own name opens with the description beside it.
        const std::string beschreibung = OhneEndung(path) + ".pbe";
        // The second call gets a name ending in ".pbe", so this condition cannot hold again and
        // the recursion ends after one step.
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".pbt") == 0 && Existiert(beschreibung))
            return OpenProject(beschreibung);
        // A project file (of the old program, or a project of this one): converted under a new name.
        if (ConvertWsvoProject(path)) return true;
        // Also reached when the user declined one of the conversion's questions, not just after an
        // error.
        Meldung(GetHandle(), IDS_KONVERTIERUNG_ABGEBROCHEN, IDS_PROJEKT_OEFFNEN, MB_OK | MB_ICONWARNING);
        return false;
    }
    if (ergebnis != BeschreibungGelesen) {
        MessageBox(GetHandle(), TextMit(IDS_DATEI_NICHT_OFFEN, {path}).c_str(), Text(IDS_PROJEKT_OEFFNEN).c_str(),
                   MB_OK | MB_ICONWARNING);
        return false;
    }
    // Any hold on a previous description is given up before the names change.
    DescriptionLockFreigeben();
    Beschreibung = gelesen;
    // Record and comparison copy start out equal, so closing without an edit writes nothing.
    Gespeichert = gelesen;
    AufDatei = true;
    SetProjectFileNames(path);
    SetProjectOpenState();
    DescriptionToForm();
    if (LastFiles_) LastFiles_->Add(DescriptionPath_);
    return true;
}

// Returns false when the project stays open, because the calculation program did not end or the
// user stepped back. Callers must not go on to another project then.
bool TFormPjVerw::CloseProject()
{
    // The calculation program goes first, so that it no longer works on the project while it is
    // compared and written.
    if (!Schliessanfrage(IDS_ENEV_SCHLIESSEN, MB_ICONWARNING)) return false;
    FormToDescription();
    // A project left as its file holds it closes without a write, also from a folder that
    // can no longer be written.
    if (BeschreibungGeaendert()) {
        // The hold is released for the write, as in Speichern1Click, and taken again if the write
        // fails.
        DescriptionLockFreigeben();
        if (Schreiber(Beschreibung, DescriptionPath_.c_str())) {
            Gespeichert = Beschreibung;
            AufDatei = true;
        } else {
            // Nothing typed is lost unless the user says so; the project stays held meanwhile.
            DescriptionHalten();
            // Yes offers another name, No drops the changes, and Cancel, the preselected button,
            // keeps the project open.
            const int antwort =
                MessageBox(GetHandle(), TextMit(IDS_SCHLIESSEN_NICHT_GESPEICHERT, {DescriptionPath_}).c_str(),
                           Text(IDS_PROJEKT_SCHLIESSEN).c_str(), MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON3);
            if (antwort == IDYES) {
                // If saving under another name is cancelled or fails, the project stays open with
                // its input.
                if (!SpeichernUnter()) return false;
            } else if (antwort != IDNO) {
                return false;
            }
        }
    }
    // Reached with the hold still in place when nothing had to be written, or after SpeichernUnter
    // has taken one on the new file.
    DescriptionLockFreigeben();
    ProjectOpen_ = false;
    AufDatei = false;
    // A terminator in the first place empties a text; the bytes behind it remain but are not part
    // of it.
    for (auto* spalte : {Beschreibung.Spalte1, Beschreibung.Spalte2, Beschreibung.Spalte3})
        for (int i = 0; i < 25; ++i) spalte[i][0] = '\0';
    Beschreibung.Freitext[0] = '\0';
    // An empty path marks that no project is there; ReloadDescription relies on this.
    DescriptionPath_.clear();
    ProjectPath.clear();
    SoundProjectPath.clear();
    return true;
}

// Closes the project and then brings list and window in line. If closing is refused, both stay as
// they are.
void TFormPjVerw::Schlieen2Click()
{
    if (!CloseProject()) return;
    ListBox1->SetSelIndex(-1);
    SetNoProjectState();
}

void TFormPjVerw::Schlieen1Click()
{
    if (ProjectOpen_) Schlieen2Click();
    // Tested anew and not as an else: the window closes if there was no project or if it has just
    // been closed, and stays if closing was refused.
    if (!ProjectOpen_) CloseWindow();
}

// Sets up the window for a new name without writing a file itself. AufDatei is false after
// CloseProject, so the project counts as changed until its first save.
void TFormPjVerw::NewProject()
{
    if (ProjectOpen_) {
        if (!CloseProject()) return;
        ListBox1->SetSelIndex(-1);
        SetNoProjectState();
    }
    TOpenSaveDialog::TData daten(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, ProjektFilter,
                                 Einstellungen.ProjectFolder.c_str(), "pbe");
    // If the dialog is cancelled, the former project is already closed and the window stays
    // without one.
    if (TFileSaveDialog(this, daten, Text(IDS_NEUES_PROJEKT).c_str()).Execute() != IDOK) return;
    const std::string pfad = daten.FileName;
    Einstellungen.ProjectFolder = DialogOrdner(pfad);
    SetProjectOpenState();
    DescriptionToForm();
    SetProjectFileNames(pfad);
    if (LastFiles_) LastFiles_->Add(DescriptionPath_);
    FillRecentList();
    // Comes last because it saves through Speichern1Click, which needs an open project with its
    // name set. If the first preset exists, the description file is thus written right here; if
    // not, nothing is shown or written.
    BearbeiterOeffnen(false, IDC_BEARBEITER1_OEFFNEN);
}

// Takes over a project file under a new name: the file is copied to a ".pbt", a fresh description
// is written beside it, and the calculation program is started on the copy. Up to the copying,
// each refusal returns false with nothing written.
bool TFormPjVerw::ConvertWsvoProject(const std::string& path)
{
    const UINT frage = MB_YESNO | MB_ICONWARNING, hinweis = MB_OK | MB_ICONWARNING;
    if (Meldung(GetHandle(), IDS_WSVO_FRAGE, IDS_PROJEKT_OEFFNEN, frage) != IDYES) return false;
    const std::string vorschlag = OhneEndung(path);
    TOpenSaveDialog::TData daten(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, ProjektFilter,
                                 Einstellungen.ProjectFolder.c_str(), "pbe");
    // Suggests the bare name: "/alt/haus.pro" becomes "haus". Without a slash, npos + 1 is 0 and
    // the whole text is used. snprintf cuts it to the buffer's size.
    std::snprintf(daten.FileName, sizeof daten.FileName, "%s", vorschlag.substr(vorschlag.find_last_of('/') + 1).c_str());
    if (TFileSaveDialog(this, daten, Text(IDS_WSVO_SPEICHERN_UNTER).c_str()).Execute() != IDOK) return false;
    const std::string name = daten.FileName;
    Einstellungen.ProjectFolder = DialogOrdner(name);
    const std::string projekt = OhneEndung(name) + ".pbt";
    const std::string unterTitel = Text(IDS_PROJEKT_KONVERTIEREN);
    if (MessageBox(GetHandle(), TextMit(IDS_WSVO_ZWEI_DATEIEN, {name, projekt}).c_str(), unterTitel.c_str(), frage) !=
        IDYES)
        return false;
    // The save dialog has asked about overwriting the description only, so an existing project
    // file of the same stem needs a question of its own.
    if (Existiert(projekt) && MessageBox(GetHandle(), TextMit(IDS_DATEI_EXISTIERT, {projekt}).c_str(),
                                         unterTitel.c_str(), frage) != IDYES)
        return false;
    // Copied before the window changes, so that a failure leaves no half-opened project behind.
    if (!WsvoKopieren(path, projekt)) {
        MessageBox(GetHandle(), TextMit(IDS_NICHT_KOPIERT, {projekt}).c_str(), Text(IDS_FEHLER).c_str(),
                   MB_OK | MB_ICONERROR);
        return false;
    }
    SetProjectOpenState();
    DescriptionToForm();
    SetProjectFileNames(name);
    if (LastFiles_) LastFiles_->Add(DescriptionPath_);
    FillRecentList();
    // The two texts go into the form before Speichern1Click, which reads them from there into the
    // record and the file.
    if (TEdit* e = FeldEdit(1, 2)) e->SetCaption(Text(IDS_KONVERTIERTES_PROJEKT).c_str());
    MemoKommentar->SetCaption(TextMit(IDS_KONVERTIERT_AUS, {path}).c_str());
    Speichern1Click();
    Meldung(GetHandle(), IDS_WSVO_START, IDS_PROJEKT_KONVERTIEREN, hinweis);
    Meldung(GetHandle(), IDS_WSVO_HINWEIS, IDS_PROJEKT_KONVERTIEREN, hinweis);
    // Starts the calculation program with ProjectPath, the copy just made. Problems in starting
    // are reported there, and the conversion counts as done regardless.
    KALORIUM20001Click();
    return true;
}

void TFormPjVerw::ChooseAndOpenProject()
{
    // From here on no project is open, even if the file dialog is cancelled.
    if (ProjectOpen_ && !CloseProject()) return;
    ListBox1->SetSelIndex(-1);
    SetNoProjectState();
    TOpenSaveDialog::TData daten(OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, OeffnenFilter,
                                 Einstellungen.ProjectFolder.c_str(), "pbe");
    if (TFileOpenDialog(this, daten).Execute() != IDOK) return;
    const std::string pfad = daten.FileName;
    Einstellungen.ProjectFolder = DialogOrdner(pfad);
    OeffnenGewaehlt(pfad);
}

void TFormPjVerw::OeffnenGewaehlt(const std::string& path)
{
    // After a failure the list has not changed and is not rebuilt; OpenProject has already shown
    // the reason.
    if (OpenProject(path)) FillRecentList();
}

// Returns whether the description now stands in its file; with no project open it does nothing and
// returns false.
bool TFormPjVerw::Speichern1Click()
{
    if (!ProjectOpen_) return false;
    FormToDescription();
    // Our own hold is released around the write and taken again whether or not the write
    // succeeded, so the project stays held while it is open.
    DescriptionLockFreigeben();
    const bool geschrieben = BeschreibungSchreiben(DescriptionPath_);
    DescriptionHalten();
    return geschrieben;
}

void TFormPjVerw::Speichernunter1Click()
{
    if (!ProjectOpen_) return;
    // The calculation program has to end first, because its project files are about to be copied.
    if (!Schliessanfrage(IDS_ENEV_SCHLIESSEN, MB_ICONQUESTION)) return;
    SpeichernUnter();
}

// Also called by CloseProject, which has already ended the calculation program; the question about
// that is therefore left to the menu handler. Returns true once the description is written, even
// if copying other files failed.
bool TFormPjVerw::SpeichernUnter()
{
    FormToDescription();
    TOpenSaveDialog::TData daten(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, ProjektFilter,
                                 Einstellungen.ProjectFolder.c_str(), "pbe");
    if (TFileSaveDialog(this, daten, Text(IDS_SPEICHERN_UNTER).c_str()).Execute() != IDOK) return false;
    const std::string pfad = daten.FileName;
    Einstellungen.ProjectFolder = DialogOrdner(pfad);
    // Kept now, because SetProjectFileNames overwrites both members with the new names.
    const std::string altProjekt = ProjectPath, altSound = SoundProjectPath;
    const std::string altStamm = OhneEndung(altProjekt);
    // The description is written first and decides: if it fails, names and hold remain with the
    // old file.
    if (!Schreiber(Beschreibung, pfad.c_str())) {
        // The old name stays the project's, and nothing is copied.
        MessageBox(GetHandle(), TextMit(IDS_BESCHREIBUNG_NICHT_GESPEICHERT, {pfad}).c_str(),
                   Text(IDS_FEHLER).c_str(), MB_OK | MB_ICONERROR);
        return false;
    }
    Gespeichert = Beschreibung;
    AufDatei = true;
    // The hold moves with the name: released while the old one still applies, taken again after
    // the new one is set.
    DescriptionLockFreigeben();
    SetProjectFileNames(pfad);
    DescriptionHalten();
    std::vector<std::string> fehlgeschlagen;
    // A file the project does not have is passed over. A failed copy is noted and the others still
    // go on, so one message can name them all.
    for (const auto& [von, nach] : {std::pair{altSound, SoundProjectPath}, std::pair{altProjekt, ProjectPath}})
        if (Existiert(von) && !Kopieren(von, nach)) fehlgeschlagen.push_back(nach);
    const std::string neuStamm = OhneEndung(ProjectPath);
    // ".ini" is copied under exactly this ending; the other three stand for ten numbered files
    // each, such as "haus.pb0" to "haus.pb9".
    for (const auto& [exakt, endung] :
         {std::pair{true, ".ini"}, std::pair{false, ".pb"}, std::pair{false, ".eb"}, std::pair{false, ".fb"}}) {
        const auto f = CopySideFiles(neuStamm, altStamm, exakt, endung);
        fehlgeschlagen.insert(fehlgeschlagen.end(), f.begin(), f.end());
    }
    if (!fehlgeschlagen.empty()) {
        std::string liste;
        for (const std::string& f : fehlgeschlagen) liste += (liste.empty() ? "" : "\n") + f;
        MessageBox(GetHandle(), TextMit(IDS_NICHT_KOPIERT, {liste}).c_str(), Text(IDS_FEHLER).c_str(),
                   MB_OK | MB_ICONWARNING);
    }
    if (LastFiles_) LastFiles_->Add(DescriptionPath_);
    FillRecentList();
    return true;
}

// Closes the project, then deletes its three main files, its entry in the recent list and its side
// files.
void TFormPjVerw::Lschen1Click()
{
    if (Meldung(GetHandle(), IDS_LOESCHEN_FRAGE, IDS_PROJEKT_LOESCHEN, MB_YESNO) != IDYES) return;
    // Copies, because closing the project clears all three members.
    const std::string beschreibung = DescriptionPath_, projekt = ProjectPath, sound = SoundProjectPath;
    if (ProjectOpen_) {
        Schlieen2Click();
        // Still open means that closing was refused, and then nothing is deleted.
        if (ProjectOpen_) return;
    }
    for (const std::string* p : {&beschreibung, &projekt, &sound})
        if (!p->empty()) ::unlink(Utf8(*p).c_str());
    if (LastFiles_) LastFiles_->Remove(beschreibung);
    const std::string stamm = OhneEndung(projekt);
    // With no stem the names would shrink to endings such as ".pb0" in the working folder.
    if (!stamm.empty()) {
        // In each group the first three endings are numbered and the fourth is exact, hence i ==
        // 3. A group gives at most one message, however many of its files remain.
        for (const auto& gruppe : {std::array<const char*, 4>{".pb", ".eb", ".fb", ".ini"},
                                   std::array<const char*, 4>{".px", ".ex", ".fx", ".ixi"}}) {
            bool alle = true;
            // The call stands before "&& alle", so the remaining endings are still tried after one
            // has failed.
            for (int i = 0; i < 4; ++i) alle = DeleteSideFiles(stamm, gruppe[i], i == 3) && alle;
            if (!alle) Meldung(GetHandle(), IDS_DATENBLATT_LOESCHEN, IDS_INFO, MB_OK);
        }
    }
    FillRecentList();
    ListBox1->SetSelIndex(-1);
    LastListIndex = -1;
}

// A file that does not exist counts as deleted; false means that one is still there.
bool TFormPjVerw::DeleteSideFiles(const std::string& base, const char* extension, bool exact)
{
    if (exact) {
        const std::string p = base + extension;
        return !Existiert(p) || ::unlink(Utf8(p).c_str()) == 0;
    }
    for (char ziffer = '0'; ziffer <= '9'; ++ziffer) {
        const std::string p = base + extension + ziffer;
        // The first file that cannot be deleted ends the run, and those with higher digits are not
        // tried.
        if (Existiert(p) && ::unlink(Utf8(p).c_str()) != 0) return false;
    }
    return true;
}

// Copies the side files that exist from the old stem to the new one and returns the target names
// that failed; an empty result means that all went well.
std::vector<std::string> TFormPjVerw::CopySideFiles(const std::string& newBase, const std::string& oldBase, bool exact,
                                                    const char* extension)
{
    std::vector<std::string> fehlgeschlagen;
    // The same rest is appended to both stems: with ".pb3", "alt.pb3" goes to "neu.pb3".
    auto kopiere = [&](const std::string& rest) {
        if (Existiert(oldBase + rest) && !Kopieren(oldBase + rest, newBase + rest))
            fehlgeschlagen.push_back(newBase + rest);
    };
    if (exact) kopiere(extension);
    else
        for (char ziffer = '0'; ziffer <= '9'; ++ziffer) kopiere(std::string(extension) + ziffer);
    return fehlgeschlagen;
}

void TFormPjVerw::FillRecentList()
{
    ListBox1->ClearList();
    for (const std::string& pfad : ZuletztGenutzteListe("Software\\QVR\\Bauphysik\\MRU")) ListBox1->AddString(pfad.c_str());
    // The first entry is selected, or none if the list is empty. ListBox1Click later returns to
    // LastListIndex, so it is reset along with the list.
    ListBox1->SetSelIndex(ListBox1->GetCount() > 0 ? 0 : -1);
    LastListIndex = 0;
}

// Switches to the clicked project: close the open one, then open the other. What the list shows
// selected has to follow what is really open.
void TFormPjVerw::ListBox1Click()
{
    const int index = ListBox1->GetSelIndex();
    if (index < 0) return;
    // The path is copied out before anything can rebuild the list and shift its entries.
    const std::string pfad = ListBox1->GetString(index);
    if (ProjectOpen_ && !CloseProject()) {
        // Closing was refused, so the selection goes back from the clicked entry to the project
        // that is still open.
        ListBox1->SetSelIndex(LastListIndex);
        return;
    }
    if (OpenProject(pfad)) {
        LastListIndex = index;
        return;
    }
    // The former project is closed by now and the new one did not open, so the window shows none.
    ListBox1->SetSelIndex(-1);
    SetNoProjectState();
    if (MessageBox(GetHandle(), TextMit(IDS_AUS_LISTE_ENTFERNEN, {pfad}).c_str(),
                   Text(IDS_PROJEKT_SCHLIESSEN).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // This takes the entry out of the list; the project's files are left alone.
        if (LastFiles_) LastFiles_->Remove(pfad);
        FillRecentList();
        ListBox1->SetSelIndex(-1);
        LastListIndex = -1;
    }
}

bool TFormPjVerw::IsMainProgramRunning() const { return CalcProcess.Laeuft(); }

void TFormPjVerw::NotifyMainProgram(WPARAM wParam)
{
    // Schliessanfrage sends 0 to ask the program to end; 1 is sent when the user calls for a
    // program that is already running.
    SendProgramMessage(RechenprogrammName, ProjektverwaltungBotschaft, wParam, 0);
}

// Makes sure that the calculation program is not running. True means that it has ended or never
// ran; false means that the user declined or that it kept running, and callers then drop what they
// had planned.
bool TFormPjVerw::Schliessanfrage(UINT text, UINT icon)
{
    if (!IsMainProgramRunning()) return true;
    if (Meldung(GetHandle(), text, IDS_PROJEKT_SCHLIESSEN, MB_OKCANCEL | icon) != IDOK) return false;
    NotifyMainProgram(0);
    // The program answers before its process has ended: give it a moment to end, so that a
    // loaded machine does not count a closing program as one that kept its project. A build
    // with the address sanitizer ends its programs several times slower (the leak check at
    // their exit scans their memory), so it waits longer.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int schritte = 2000; // [10 ms]
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    // 2000 steps of 10 ms are 20 s. __has_feature is tested in an #if of its own, because a
    // preprocessor that does not know it could not parse it in the line that asks whether it
    // exists.
    constexpr int schritte = 2000; // [10 ms]
#else
    constexpr int schritte = 300; // [10 ms]
#endif
#else
    // 300 steps of 10 ms are 3 s at the longest; the loop ends as soon as the program does.
    constexpr int schritte = 300; // [10 ms]
#endif
    for (int i = 0; i < schritte && IsMainProgramRunning(); ++i) ::usleep(10000);
    // Asked again after the loop, as it ends both when the program is gone and when the time is
    // up.
    if (!IsMainProgramRunning()) return true;
    Meldung(GetHandle(), IDS_ENEV_NICHT_BEENDET, IDS_PROJEKT_SCHLIESSEN, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// Brings the calculation program up on the open project. A running one just gets a message;
// otherwise the description is saved, the paths are checked and the program is started and
// awaited.
void TFormPjVerw::KALORIUM20001Click()
{
    // StartWartet is set while a start is being awaited. The window still takes clicks then, and a
    // second one must not start another program.
    if (StartWartet || !ProjectOpen_) return;
    if (IsMainProgramRunning()) {
        NotifyMainProgram(1);
        return;
    }
    // The program is not started on a description that could not be written; the failure has
    // already been reported.
    if (!Speichern1Click()) return;
    const std::string programm = Einstellungen.CalcProgramPath;
    // The description has to be on disk and in the same folder as the project file, whose path is
    // the one argument handed over. If any condition fails, the common error message below
    // appears.
    if (!programm.empty() && StartpfadGueltig(ProjectPath) && Existiert(DescriptionPath_) &&
        Ordner(DescriptionPath_) == Ordner(ProjectPath)) {
        CalcProcess = ProgrammStarten(Utf8(programm), {Utf8(ProjectPath)});
        if (CalcProcess.Gestartet()) {
            // The window stays responsive while the program comes up, but starts no second one.
            StartWartet = true;
            // The pid ties the wait to this very process, so another one listening under the same
            // name does not count as ready.
            const pid_t pid = CalcProcess.GetPid();
            const TWarteErgebnis e =
                WarteBisBereit(CalcProcess, [pid] { return ProgrammHoert(RechenprogrammName, pid); }, StartGrenze);
            StartWartet = false;
            // Only a program that ended while it was awaited is an error. One that is merely slow
            // and exceeds StartGrenze is left to come up without a message.
            if (e != TWarteErgebnis::Beendet) return;
        }
    }
    Meldung(GetHandle(), IDS_START_FEHLER, IDS_FEHLER, MB_OK | MB_ICONERROR);
}

// Returns 1 for a message that was acted on and 0 for one that was turned away.
LRESULT TFormPjVerw::Dispatch(const TProgrammBotschaft& m)
{
    // Only the two fixed messages without arguments; a message carries no path or text.
    if (!m.Name.empty() || m.wParam != 0 || m.lParam != 0) return 0;
    if (m.Nachricht == WM_PJVERW_NACH_VORNE) ComeToFront();
    else if (m.Nachricht == WM_PJVERW_BESCHREIBUNG_LADEN) ReloadDescription();
    else return 0;
    return 1;
}

void TFormPjVerw::ComeToFront()
{
    if (QWidget* w = GetWidget()) {
        // A minimized window has to be restored first, since raising it does not do that.
        if (w->isMinimized()) w->showNormal();
        w->raise();
        w->activateWindow();
    }
}

void TFormPjVerw::ReloadDescription()
{
    // A reread that fails keeps what the window holds. The calculation program asks for it
    // after writing the file itself, so no question comes up about the file's format.
    TBeschreibung neu;
    // The comment text of the record outlives the reread, while all other fields come from the
    // file.
    const std::string kommentar = Beschreibung.Freitext;
    if (DescriptionPath_.empty() || BeschreibungLesen(neu, DescriptionPath_, false) != BeschreibungGelesen) return;
    Beschreibung = neu;
    // Gespeichert takes the file's content before the kept comment is put back. If the two
    // comments differ, BeschreibungGeaendert notices it and closing the project saves the kept
    // one.
    Gespeichert = neu;
    AufDatei = true;
    image::SetField(Beschreibung.Freitext, kommentar.c_str());
    DescriptionToForm();
    // The calculation program saved a new file in the old one's place: hold the new one.
    if (ProjectOpen_) {
        DescriptionLockFreigeben();
        DescriptionHalten();
    }
}
