/*
 * Offers the user the archive files for mailing, sends anonymised copies of the ticked ones and
 * then files the archives into their folders. SendLumoFiles creates the dialog, lets
 * ReadLumoFileList build the rows in Z and then executes it; OK leads to ProcessEMail. Z and the
 * grid's Markiert hold the state, and the controls are filled from them, so the rows can be
 * prepared before a window exists. Entry i of Z.Zeilen, entry i of Markiert and grid row i + 1
 * mean the same file, and the two lists must keep the same length.
 */
#include "agentur/TVersandDialog.h"
#include "agentur/TWarten.h"

#include "agentur/Agentur.h"
#include "agentur/AgenturIds.h"

#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"
#include "einstellungen/Einstellungen.h"
#include "einstellungen/TOptions1.h"
#include "wohnen/Archivliste.h"

#include "exchange/TSmtpClient.h"
#include "owl/Controls.h"
#include "owl/Cursors.h"
#include "owl/Desktop.h"
#include "win/FileHelpers.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <QTableWidget>
#include <QWidget>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace certprint {

namespace {

// An archive of the folder: a name before the ending ".lumo" (in any case).
bool IstBenannteArchivdatei(const std::string& name)
{
    // The bare ending ".lumo" has no name before it and is refused. The size check also keeps the
    // subtraction below from wrapping.
    if (name.size() <= 5) return false;
    std::string e = name.substr(name.size() - 5);
    for (char& c : e)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return e == ".lumo";
}

// An empty folder stays empty; with a separator added it would become "/", the root of the disk.
std::string MitTrenner(std::string ordner)
{
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    return ordner;
}

// Both paths fully expanded, also where a file is not there (yet).
bool GleicherPfad(const std::string& a, const std::string& b)
{
    // Links in the existing part of a path are resolved, the rest is tidied as text. If either
    // path cannot be resolved, the two count as different.
    std::error_code f1, f2;
    const auto x = std::filesystem::weakly_canonical(a, f1), y = std::filesystem::weakly_canonical(b, f2);
    return !f1 && !f2 && x == y;
}

} // namespace

// Returns bare names in the program's code page, sorted by their bytes because readdir gives no
// fixed order. A folder that cannot be opened yields an empty list, the same as one without
// archives.
std::vector<std::string> Archivdateien(const std::string& ordner)
{
    std::vector<std::string> dateien;
    const std::string o = TVexaCommons::Dateiname(MitTrenner(ordner));
    if (DIR* d = ::opendir(o.c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (!IstBenannteArchivdatei(name)) continue;
            struct stat st
            {
            };
            const std::string text = Utf8ToCp1252(name);
            if (Cp1252ToUtf8(text) != name) continue; // a name the program's texts cannot hold
            // The file is looked up by its name on the disk, while the list receives the converted
            // text. A folder whose name ends in ".lumo" is left out here.
            if (::stat((o + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) dateien.push_back(text);
        }
        ::closedir(d);
    }
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// --- the grid's check boxes

QWidget* TVersandGrid::CreateControl(const TControlTemplate* line, QWidget* parent)
{
    QWidget* w = TStringGrid::CreateControl(line, parent);
    // Carries the user's ticks from the table into Markiert, which the mailing reads. Context() as
    // the receiver ends the connection when that object is destroyed.
    QObject::connect(GetTable(), &QTableWidget::itemChanged, Context(), [this](QTableWidgetItem* item) {
        // Changes made by KaestchenZeigen itself, other columns and the heading row are no ticks
        // of the user.
        if (Setzt || item->column() != 0 || item->row() < 1) return;
        if (!(item->flags() & Qt::ItemIsUserCheckable)) return;
        // Row 0 holds the headings, so grid row 1 belongs to Markiert[0].
        const size_t i = static_cast<size_t>(item->row() - 1);
        if (i < Markiert.size()) Markiert[i] = item->checkState() == Qt::Checked;
    });
    return w;
}

// The opposite direction of the handler above: brings the boxes into line with Markiert. Without a
// table there is nothing to show yet, and the marks stay as they are.
void TVersandGrid::KaestchenZeigen()
{
    QTableWidget* t = GetTable();
    if (!t) return;
    // setFlags already makes the table report a change while the item still has its old check
    // state. Without this guard the handler would write that old state into Markiert just before
    // it is read below, and a mark set by the program would be lost.
    Setzt = true;
    for (int r = 1; r < t->rowCount(); ++r)
        if (QTableWidgetItem* item = t->item(r, 0)) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            const size_t i = static_cast<size_t>(r - 1);
            item->setCheckState(i < Markiert.size() && Markiert[i] ? Qt::Checked : Qt::Unchecked);
        }
    Setzt = false;
}

// --- the dialog

const char* const TVersandDialog::SiegelHinweis =
    "Jede Kopie enth\xE4lt die Postleitzahl des Geb\xE4udes; Kopien von Energieausweisen mit vexa-G\xFCtesiegel "
    "enthalten zus\xE4tzlich den Ort des Geb\xE4udes und die Angaben zum Aussteller (Name, Firma, Anschrift, "
    "vexa-Ausstellernummer).";

// The two radio buttons have no entry here, because ProcessEMail reads their state when OK is
// pressed.
DEFINE_RESPONSE_TABLE1(TVersandDialog, TDialog)
EV_COMMAND(IDC_VERSANDOK, ButtonOkClick), EV_COMMAND(IDC_VERSANDCANCEL, ButtonCancelClick),
    EV_COMMAND(IDC_VERSANDHILFE, ButtonHelpClick), END_RESPONSE_TABLE;

// Reads the folder but builds no rows; ReadLumoFileList does that and has to be called before the
// dialog is executed.
TVersandDialog::TVersandDialog(TWindow* parent, TVexaCommons& dienste, bool beimSchliessen, bool versionspruefung,
                               bool hinweisAus)
    : TDialog(parent, IDD_VERSAND), Dienste(dienste), BeimSchliessen(beimSchliessen),
      Versionspruefung(versionspruefung), HinweisAus(hinweisAus)
{
    HeaderText = new TStatic(this, IDC_HEADERTEXT);
    Hinweis1 = new TStatic(this, IDC_HINWEIS1);
    HinweisSiegel = new TStatic(this, IDC_HINWEISSIEGEL);
    GridSendFiles = new TVersandGrid(this, IDC_GRIDSENDFILES);
    MoveNotSentFiles = new TRadioButton(this, IDC_MOVENOTSENTFILES);
    KeepNotSentFiles = new TRadioButton(this, IDC_KEEPNOTSENTFILES);
    ButtonOk = new TButton(this, IDC_VERSANDOK);
    ButtonCancel = new TButton(this, IDC_VERSANDCANCEL);
    ButtonHelp = new TButton(this, IDC_VERSANDHILFE);
    // The dialog's own file list: the mailing archive folder.
    Dateien = Archivdateien(Dienste.Versand.Archivordner);
    // The offer at closing is one the user did not ask for: its natural "no, thanks" (Return
    // with nothing ticked) moves nothing.
    if (BeimSchliessen) Z.Verschieben = false;
}

TVersandDialog::~TVersandDialog() = default;

void TVersandDialog::SetupWindow()
{
    TDialog::SetupWindow();
    // Anzeigen computes the column widths from the same Breite, so the window must not be resized.
    GetWidget()->setFixedSize(Breite, Hoehe);
    // Return is "Abbrechen" in the offer at closing.
    if (BeimSchliessen) SetDefaultId(IDC_VERSANDCANCEL);
    // From here on the methods that change Z or Markiert also update the controls. The flag goes
    // up after the base class has set up the window, and the first Anzeigen shows what was
    // prepared before.
    Zeigt = true;
    Anzeigen();
}

// Merges the stored list with the folder's real contents. If the list knows A and B while the
// folder holds B and C, the rows become B with its address and date, and C with both left empty.
void TVersandDialog::ReadLumoFileList()
{
    // 1. The header; 2. the hint.
    Z.Kopf = std::string(BeimSchliessen ? Kopfpraefix : "") +
             "Sie k\xF6nnen auf freiwilliger Basis der vexa die Archivdateien Ihrer Energieausweise in "
             "anonymisierter Form (ohne Namen+Adressen)" +
             "f\xFCr statistische Auswertungen \xFC"
             "ber den deutschen Geb\xE4udebestand zusenden." +
             "\n\n" + "Bitte markieren Sie, welche der Archivdateien Sie per E-Mail an die vexa versenden wollen." +
             "\n" + "Die markierten Dateien werden nach Versand ins Verzeichnis " + "'" + "Versandte Dateien" + "'" +
             " verschoben und nicht mehr im Archiv-Verzeichnis angezeigt.";
    Z.HinweisSichtbar = !HinweisAus;
    // 3. The list's rows whose files are there, then the files the list does not know.
    TArchivliste liste;
    ArchivlisteLaden(Dienste.Versand.Listendatei, liste);
    Z.Zeilen.clear();
    // Row 0 of the list is its heading. An entry whose file is gone from the folder is dropped,
    // since it could be neither sent nor moved.
    for (size_t r = 1; r < liste.size(); ++r)
        if (FindFileInFileBox(liste[r][0]) >= 0) Z.Zeilen.push_back({liste[r][0], liste[r][1], liste[r][2]});
    // FindFileInGrid searches the rows collected so far, so a file the list already supplied is
    // not added a second time.
    for (const std::string& datei : Dateien)
        if (FindFileInGrid(datei) < 0) Z.Zeilen.push_back({datei, "", ""});
    // 4. Every box unchecked.
    GridSendFiles->Markiert.assign(Z.Zeilen.size(), false);
    if (Zeigt) Anzeigen();
}

// Gives the position counted from 0, or -1. The comparison is exact, including upper and lower
// case.
int TVersandDialog::FindFileInFileBox(const std::string& name) const
{
    const auto it = std::find(Dateien.begin(), Dateien.end(), name);
    return it == Dateien.end() ? -1 : static_cast<int>(it - Dateien.begin());
}

// Gives the grid row, not the index in Z.Zeilen: the first file is row 1, and -1 means not found.
// It searches Z, so it works before the window is shown.
int TVersandDialog::FindFileInGrid(const std::string& name) const
{
    for (size_t i = 0; i < Z.Zeilen.size(); ++i)
        if (Z.Zeilen[i].Name == name) return static_cast<int>(i) + 1;
    return -1;
}

void TVersandDialog::Markieren(int zeile, bool an)
{
    // A row of 0 or below wraps to a huge index here, but the check that follows returns before it
    // is used. Rows count as in the grid, from 1.
    const size_t i = static_cast<size_t>(zeile - 1);
    if (zeile < 1 || i >= GridSendFiles->Markiert.size()) return;
    GridSendFiles->Markiert[i] = an;
    if (Zeigt) GridSendFiles->KaestchenZeigen();
}

// Changes Z and then sets both radio buttons through Anzeigen. Before the window is shown, Z alone
// carries the choice.
void TVersandDialog::NichtVersandteVerschieben(bool verschieben)
{
    Z.Verschieben = verschieben;
    if (Zeigt) Anzeigen();
}

// Writes the whole state into the controls and reads nothing back, so it can be repeated after any
// change to Z or Markiert.
void TVersandDialog::Anzeigen()
{
    HeaderText->SetCaption(Z.Kopf.c_str());
    Hinweis1->ShowWindow(Z.HinweisSichtbar ? SW_SHOW : SW_HIDE);
    HinweisSiegel->SetCaption(SiegelHinweis);
    HinweisSiegel->ShowWindow(Z.HinweisSichtbar ? SW_SHOW : SW_HIDE);
    // The two buttons are set as opposites from one flag, so exactly one of them is checked.
    MoveNotSentFiles->SetCheck(Z.Verschieben ? BF_CHECKED : BF_UNCHECKED);
    KeepNotSentFiles->SetCheck(Z.Verschieben ? BF_UNCHECKED : BF_CHECKED);
    TVersandGrid& g = *GridSendFiles;
    // One row more than there are files, for the headings.
    const int zeilen = static_cast<int>(Z.Zeilen.size()) + 1;
    g.SetSize(4, zeilen);
    g.SetFixed(0, 1);
    const char* const Kopf[] = {"Senden ?", "Name", "Adresse", "Erstellt am"};
    for (int c = 0; c < 4; ++c) g.SetCell(c, 0, Kopf[c]);
    for (int r = 1; r < zeilen; ++r) {
        const TZeile& z = Z.Zeilen[static_cast<size_t>(r - 1)];
        g.SetCell(0, r, "");
        g.SetCell(1, r, z.Name.c_str());
        g.SetCell(2, r, z.Adresse.c_str());
        g.SetCell(3, r, z.Datum.c_str());
    }
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < 4; ++c) {
            g.SetCellReadOnly(c, r, true);
            g.SetCellColor(c, r, r == 0 ? TColor(240, 240, 240) : TColor::White);
        }
    // As wide as the dialog less 30 pixels: the columns share it.
    const int breite = Breite - 30 - 4;
    g.SetColWidth(0, 70);
    g.SetColWidth(1, 130);
    g.SetColWidth(3, 90);
    // The address column takes what the fixed columns leave: a Breite of 700 would give 700 - 34 -
    // 290 = 376 pixels.
    g.SetColWidth(2, breite - 70 - 130 - 90);
    if (QTableWidget* t = g.GetTable()) {
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->setFocusPolicy(Qt::NoFocus);
    }
    // The boxes come last because KaestchenZeigen skips rows whose first cell does not exist yet.
    g.KaestchenZeigen();
}

// Moves one file under its own name and reports the new path in ziel. ziel is filled in before the
// move, so it means something to the caller only when the result is true.
bool TVersandDialog::Verschieben(const std::string& quelle, const std::string& zielordner, std::string& ziel)
{
    const std::string o = MitTrenner(zielordner);
    ::mkdir(TVexaCommons::Dateiname(o).c_str(), 0700);
    const size_t s = quelle.find_last_of('/');
    ziel = o + (s == std::string::npos ? quelle : quelle.substr(s + 1));
    // A file that already lies in the target folder counts as moved. Copying and deleting must not
    // run with source and target being the same file.
    if (GleicherPfad(quelle, ziel)) return true;
    const std::string von = TVexaCommons::Dateiname(quelle), nach = TVexaCommons::Dateiname(ziel);
    if (MoveFile(von.c_str(), nach.c_str())) return true;
    // If the direct move fails, the source is deleted only after a complete copy. A failed
    // deletion also returns false, and the file then exists in both folders.
    return CopyFile(von.c_str(), nach.c_str(), FALSE) && DeleteFile(von.c_str());
}

// Checks, copies, sends and then files, in that order. Every return before the filing leaves the
// archives where they are, so a failed mailing can be repeated. With nothing ticked the mail part
// is skipped, and just the choice for the unsent files takes effect.
void TVersandDialog::ProcessEMail()
{
    const TVexaCommons::TVersandOrte& orte = Dienste.Versand;
    const TEinstellungen& e = Einstellungen();
    // Without a window the value set by the constructor or by NichtVersandteVerschieben counts.
    if (Zeigt) Z.Verschieben = MoveNotSentFiles->GetCheck() == BF_CHECKED;
    // 1.
    const std::vector<bool>& markiert = GridSendFiles->Markiert;
    const long anzahl = std::count(markiert.begin(), markiert.end(), true);
    // 2.
    if (anzahl > 0) {
        // Both addresses are checked before any copy is made or connection opened. They are needed
        // just when something is ticked.
        if (e.toaddress.empty()) {
            Dienste.MyShowMessage("F\xFCr den Versand ist keine Empf\xE4ngeradresse eingestellt (Schl\xFCssel "
                                  "\"toaddress\" des Abschnitts \"mail\" der Einstellungsdatei).");
            return;
        }
        if (e.fromaddress.empty()) {
            Dienste.MyShowMessage("Bitte geben Sie bei \"Bearbeiten / Einstellungen\" Ihre eigene E-Mail Adresse an.");
            return;
        }
        TWaitCursor sanduhr;
        exchange::TSmtpClient smtp(AgenturUmgebung().CaDatei);
        smtp.Host = e.smtp_server;
        smtp.Port = e.smtp_port;
        smtp.AbsenderName = e.fromname;
        smtp.AbsenderAdresse = e.fromaddress;
        smtp.Empfaenger = e.toaddress;
        smtp.Betreff = orte.Betreff;
        smtp.Anmelden = e.authrequired;
        // User name and password are handed to the client only when the settings ask for a login;
        // otherwise both stay empty.
        smtp.Benutzer = e.authrequired ? e.username : std::string();
        smtp.Passwort = e.authrequired ? e.smtp_password : std::string();
        smtp.Zeitgrenzen = AgenturUmgebung().Zeitgrenzen;
        // The anonymised copies are attachments only: made in a private folder of their own
        // and removed with it once the mailing is over, sent or not; the sent archives are
        // filed below only after the mailing succeeded.
        struct TKopienordner
        {
            // The folder is created together with the object, and the destructor covers the early
            // return in the copying loop. If it cannot be created the path is empty, and
            // CopyAnonymNach then refuses the first file.
            std::string Pfad = PrivaterTempOrdner();
            ~TKopienordner() { Entfernen(); }
            void Entfernen()
            {
                // The form with an error code keeps remove_all from throwing its file system
                // errors, which would be fatal inside a destructor. Clearing the path makes the
                // second call do nothing, after the explicit one below.
                std::error_code f;
                if (!Pfad.empty()) std::filesystem::remove_all(Pfad, f);
                Pfad.clear();
            }
        } kopien;
        for (size_t i = 0; i < Z.Zeilen.size(); ++i) {
            if (!markiert[i]) continue;
            std::string kopie;
            // One file that cannot be prepared ends the whole mailing: nothing has been sent at
            // this point, and no archive has been moved.
            if (!Dienste.CopyAnonymNach(MitTrenner(orte.Archivordner) + Z.Zeilen[i].Name, kopien.Pfad, kopie)) {
                Dienste.MyShowMessage("Die Datei " + Z.Zeilen[i].Name +
                                      " kann nicht f\xFCr den Versand vorbereitet werden.");
                return;
            }
            // The client opens the copy by its name on the disk (UTF-8), not by the program's text of it.
            smtp.Anhaenge.push_back(TVexaCommons::Dateiname(kopie));
        }
        // A mail server that takes the connection and keeps silent can be left.
        TWarten warten("Die Dateien werden an die Vexa gesendet ...");
        exchange::TSmtpErgebnis r;
        const bool abgebrochen = warten.Ausfuehren(smtp.Zeitgrenzen, [&] { r = smtp.Senden(); });
        // The copies go before any message: a program ended meanwhile leaves none behind.
        kopien.Entfernen();
        // The cancellation may be reported by the client or by the waiting window. It is tested
        // first, so that it is not shown as a connection or sending error.
        if (r.Abgebrochen || abgebrochen) {
            Dienste.MyShowMessage("Der Versand wurde abgebrochen. Die Dateien bleiben im Archiv-Verzeichnis.");
            return;
        }
        // A missing connection gets its own explanation; any other status except Gesendet shows
        // the client's error text.
        if (r.Status == exchange::TSmtpStatus::KeineVerbindung) {
            HandleSMTPConnectError();
            return;
        }
        if (r.Status != exchange::TSmtpStatus::Gesendet) {
            Dienste.MyShowMessage("Fehler beim Versenden der Dateien. Bitte versuchen Sie es sp\xE4ter noch "
                                  "einmal.\n\nFehlermeldung: " +
                                  r.Fehler);
            return;
        }
    }
    // 3. Filing.
    long gesendet = 0, nichtGesendet = 0;
    std::vector<std::string> geblieben;
    {
        TWaitCursor sanduhr;
        for (size_t i = 0; i < Z.Zeilen.size(); ++i) {
            const std::string quelle = MitTrenner(orte.Archivordner) + Z.Zeilen[i].Name;
            const bool senden = markiert[i];
            // An unticked file that is to stay is counted and left alone. Every other file is
            // moved, to a folder chosen by its tick.
            if (!senden && !Z.Verschieben) {
                ++nichtGesendet;
                continue;
            }
            // Compared before the move, while the file is still in its place and links in the path
            // can be resolved. The pointer may be null, and then no file counts as the current
            // one.
            const bool aktuell = orte.AktuelleArchivdatei && GleicherPfad(quelle, *orte.AktuelleArchivdatei);
            std::string ziel;
            // A file that cannot be moved enters neither count and is named in the summary
            // instead. The loop goes on with the remaining files.
            if (!Verschieben(quelle, senden ? orte.VersandtOrdner : orte.NichtVersandtOrdner, ziel)) {
                geblieben.push_back(Z.Zeilen[i].Name);
                continue;
            }
            ++(senden ? gesendet : nichtGesendet);
            // The current archive has moved, so the path held elsewhere must follow it. The old
            // path is saved first because the next assignment overwrites it.
            if (aktuell) {
                Dienste.AktuelleDateiVerschoben = true;
                Dienste.AlterArchivpfad = *orte.AktuelleArchivdatei;
                *orte.AktuelleArchivdatei = ziel;
            }
        }
    }
    // 4.
    std::string summe = std::to_string(gesendet) + " Dateien wurden erfolgreich an die Vexa versandt " +
                        "und ins Verzeichnis " + "'" + "Versandte Dateien" + "'" + " verschoben." + "\n\n" +
                        std::to_string(nichtGesendet) + " Dateien wurden " +
                        (Z.Verschieben ? std::string("ins Verzeichnis 'Nicht versandte Dateien' verschoben.")
                                       : std::string("im Archiv-Verzeichnis belassen.")) +
                        "\n";
    if (!geblieben.empty()) {
        summe += "\nFolgende Dateien konnten nicht verschoben werden und liegen weiter im Archiv-Verzeichnis:\n";
        for (const std::string& n : geblieben) summe += "   " + n + "\n";
    }
    Dienste.MyShowMessage(summe);
    // 5.
    if (anzahl > 0 && Versionspruefung) Dienste.VersionCheck(TVexaCommons::ProgrammVersion, false, false);
}

void TVersandDialog::ButtonOkClick()
{
    // The dialog closes with IDOK however the mailing ended; after a failure the user starts a new
    // one from the program.
    ProcessEMail();
    CloseWindow(IDOK);
}

void TVersandDialog::ButtonCancelClick() { CloseWindow(IDCANCEL); }

void TVersandDialog::ButtonHelpClick()
{
    // Options1 may be null; the help call then gets an empty file name.
    const std::string hilfe = Dienste.Options1 ? Dienste.Options1->Hilfedatei : std::string();
    if (WinHelp(hilfe, HELP_CONTEXT, IDD_VERSAND) == THilfeErgebnis::DateiFehlt)
        Dienste.MyShowMessage("Die Hilfe ist nicht installiert.");
}

void TVersandDialog::HandleSMTPConnectError()
{
    // The version check serves as a probe: if it succeeds, the network works and just the mail
    // server is out of reach, so the advice concerns firewall and server settings. If it fails
    // too, the connection itself is named as the cause.
    if (Dienste.VersionCheck("-", true, false))
        Dienste.MyFrage(
            "Sie haben eine Verbindung zum Internet. \nMit dem E-Mail-Server der Vexa kann aber keine direkte "
            "Verbindung hergestellt werden.\n\nM\xF6glicherweise blockiert ein Firewall-System den direkten "
            "Zugriff.\nSie k\xF6nnen unter 'Bearbeiten' > 'Einstellungen' einen anderen Server f\xFCr ausgehende "
            "Mails konfigurieren.\n\nSie k\xF6nnen die Dateien aber auch direkt \xFC"
            "ber ein E-Mail-Programm an '" +
                Einstellungen().toaddress + "' senden.",
            ApplikationsTitel, MB_OK | MB_ICONERROR);
    else
        Dienste.MyFrage("Es kann keine Verbindung zum Internet hergestellt werden.\nBitte stellen Sie die Verbindung "
                        "her und senden Sie dann die Dateien erneut.",
                        ApplikationsTitel, MB_OK | MB_ICONERROR);
}

// --- the services' side

bool TVexaCommons::SendLumoFiles(TListBox* dateiliste, bool beimSchliessen, bool versionspruefung, bool hinweisAus)
{
    // 1.
    AktuelleDateiVerschoben = false;
    // Both values are reset before any return, so afterwards they describe this call and not an
    // earlier mailing.
    AlterArchivpfad.clear();
    // 2. The form's list follows the mailing archive folder.
    const std::vector<std::string> dateien = Archivdateien(Versand.Archivordner);
    // The list box is optional. It is refreshed even when no dialog follows.
    if (dateiliste) {
        dateiliste->ClearList();
        for (const std::string& d : dateien) dateiliste->AddString(d.c_str());
    }
    // 3. and 4.
    if (dateien.empty()) {
        // At closing an empty archive passes silently, since the user asked for nothing. False
        // means that no dialog was run.
        if (!beimSchliessen) MyShowMessage("Es befinden sich keine Dateien im Archiv.");
        return false;
    }
    // The offer at closing needs six files: with five the program closes without asking, while a
    // mailing the user starts needs just one.
    if (beimSchliessen && dateien.size() < 6) return false;
    // No one answers a dialog in batch mode.
    if (Startwerte().BatchModus) return false;
    // 5. A fresh dialog for each mailing.
    TVersandDialog dialog(nullptr, *this, beimSchliessen, versionspruefung, hinweisAus);
    // The rows must exist before Execute, whose window setup shows them.
    dialog.ReadLumoFileList();
    dialog.Execute();
    // The folder is read again because the dialog may have moved files out of it.
    if (dateiliste) {
        dateiliste->ClearList();
        for (const std::string& d : Archivdateien(Versand.Archivordner)) dateiliste->AddString(d.c_str());
    }
    // True says that the dialog was run, not that anything was sent; a cancelled dialog gives true
    // as well.
    return true;
}

void TVexaCommons::SendLumoFilesOnClose(TListBox* dateiliste)
{
    // A batch run offers nothing and leaves the day to the next run a person sees.
    if (Startwerte().BatchModus) return;
    TEinstellungen& e = Einstellungen();
    const int heute = Tagesnummer(Jetzt());
    // One offer a day: with 45000 stored, day 45000 returns here and day 45001 goes on. A clock
    // set back also returns, until it passes the stored day.
    if (heute <= e.Mail_Checked_Date) return;
    // The day is noted before the offer, so it is used up even if the user declines or too few
    // files are there. Without Options1 the date is kept in memory alone.
    e.Mail_Checked_Date = heute;
    if (Options1) EinstellungSpeichern(Options1->Datei(), {"Mail_Checked_Date"});
    SendLumoFiles(dateiliste, true, true, false);
}

} // namespace certprint
