// The project manager's address book and editor presets on its pages, the choice and move
// of the data folders, and the about box and service dialog.

#include "verwaltung/PjVerw.h"

#include "dateien/Adressen.h"
#include "verwaltung/About.h"
#include "verwaltung/Adressverwaltung.h"
#include "verwaltung/DialogeIds.h"
#include "verwaltung/FrontdeskIds.h"
#include "verwaltung/ServiceDialog.h"
#include "verwaltung/Start.h"
#include "verwaltung/Texte.h"

#include "core/ByteImage.h"
#include "owl/Controls.h"
#include "owl/FolderDialog.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"
#include "win/Registry.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The description fields (block, field) behind address fields 1 to 13 of each page; block 0: none.
struct TStelle
{
    // Both numbers go straight into FeldEdit, which finds the edit on the form.
    int Block, Feld;
};
using TSeite = std::array<TStelle, 13>;
// Entry i stands for address field i + 1, so {2, 1} at index 2 is where address field 3 goes.
constexpr TSeite BauherrFelder{
    {{1, 8}, {1, 22}, {2, 1}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}}};
// The last pair {0, 0} leaves address field 13 without a place on this page.
constexpr TSeite BearbeiterFelder{{{1, 14},
                                   {1, 15},
                                   {2, 20},
                                   {1, 16},
                                   {1, 17},
                                   {1, 18},
                                   {1, 19},
                                   {1, 20},
                                   {2, 21},
                                   {2, 22},
                                   {2, 23},
                                   {2, 24},
                                   {0, 0}}};
constexpr TSeite ArchitektFelder{
    {{2, 7}, {2, 11}, {2, 14}, {2, 8}, {2, 9}, {2, 10}, {2, 12}, {2, 13}, {2, 15}, {2, 16}, {2, 17}, {2, 18}, {2, 19}}};

// Opening and saving on one page share a table, so an address that was saved from a page comes
// back into the same fields. A button that is none of the four named here gets the architect's
// table.
const TSeite& SeiteDesKnopfs(UINT knopf)
{
    if (knopf == IDC_BAUHERR_OEFFNEN || knopf == IDC_BAUHERR_SPEICHERN) return BauherrFelder;
    if (knopf == IDC_BEARBEITER_OEFFNEN || knopf == IDC_BEARBEITER_SPEICHERN) return BearbeiterFelder;
    return ArchitektFelder;
}

// The editor presets: the values "Daten14" to "Daten27" below these keys.
constexpr const char* Vorgabe1Schluessel = "Software\\QVR\\Bauphysik\\USER";
// A second, independent set with the same value names; the button pressed decides between the two
// keys.
constexpr const char* Vorgabe2Schluessel = "Software\\QVR\\Bauphysik\\USER2";
constexpr const char* DatenordnerSchluessel = "Software\\QVR\\Bauphysik\\DIRECTORY";

// The record's field behind preset value 14 to 27 and its width.
std::pair<char*, size_t> VorgabeFeld(TBeschreibung& b, int nummer)
{
    // The value number is not the index in each column. 14 to 20 are Spalte1[14] to Spalte1[20],
    // but 21 to 25 are Spalte2[20] to Spalte2[24], one lower than the number. 26 is Spalte3[0] and
    // 27 the long text. Callers stay within 14 to 27.
    if (nummer <= 20) return {b.Spalte1[nummer], 50};
    if (nummer <= 25) return {b.Spalte2[nummer - 1], 50};
    if (nummer == 26) return {b.Spalte3[0], 50};
    return {b.Text260, sizeof b.Text260};
}

std::string Wertname(int nummer) { return "Daten" + std::to_string(nummer); }

// A preset value through a buffer of the field's width: false when it is missing or does
// not fit with its end (a text of the field's width or more counts as unreadable).
bool VorgabeLesen(HKEY key, int nummer, char* feld, size_t breite)
{
    // The value goes into a buffer first, so the field keeps its content whenever this returns
    // false.
    std::vector<char> puffer(breite, '\0');
    DWORD typ = 0, groesse = static_cast<DWORD>(breite);
    if (RegQueryValueEx(key, Wertname(nummer).c_str(), nullptr, &typ, reinterpret_cast<BYTE*>(puffer.data()),
                        &groesse) != ERROR_SUCCESS)
        return false;
    // The search for the end stops at the bytes actually read, because a registry value may come
    // without a terminator. With a width of 50, a text of 49 characters is accepted and one of 50
    // is refused.
    const size_t laenge = ::strnlen(puffer.data(), std::min<size_t>(groesse, breite));
    if (laenge >= breite) return false;
    image::SetField(feld, breite, std::string_view(puffer.data(), laenge));
    return true;
}

// Takes the path in UTF-8, so callers convert their code page 1252 names first.
bool DatenbankDa(const std::string& utf8)
{
    struct stat st
    {
    };
    // lstat looks at the entry itself, so a symbolic link counts as present even when its target
    // is gone.
    return ::lstat(utf8.c_str(), &st) == 0;
}

// Moves one file: by renaming, or across file systems by a copy beside the target that is
// renamed into place before the old file is deleted. Only regular files move.
bool Verschieben(const std::string& von, const std::string& nach)
{
    struct stat st
    {
    };
    // A link is not followed here, so it fails the test for a regular file.
    if (::lstat(von.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // On one file system this is the whole move, and it replaces an existing target in a single
    // step.
    if (::rename(von.c_str(), nach.c_str()) == 0) return true;
    // EXDEV alone means that the two paths lie on different file systems. Any other error is a
    // real failure that copying is not tried for.
    if (errno != EXDEV) return false;
    const fs::path ziel(nach);
    // For "/neu/formel.dat" the copy is "/neu/.formel.dat.verschiebt". Lying in the target's own
    // folder, it can be renamed into place without crossing file systems, and the target name does
    // not show a half-written file.
    const std::string zwischen = (ziel.parent_path() / ("." + ziel.filename().string() + ".verschiebt")).string();
    std::error_code e;
    if (!fs::copy_file(von, zwischen, fs::copy_options::overwrite_existing, e) || e ||
        ::rename(zwischen.c_str(), nach.c_str()) != 0) {
        ::unlink(zwischen.c_str());
        // The old file has not been touched up to here, so a failed copy costs nothing.
        return false;
    }
    // If the old file cannot be deleted, the new one is removed again, so that a return of false
    // means the file is still at its old place.
    if (::unlink(von.c_str()) != 0) {
        ::unlink(nach.c_str());
        return false;
    }
    return true;
}

// The files that move together when the database folder changes. Those that do not exist in the
// old folder are passed over.
constexpr const char* DatenbankDateien[] = {
    AdressdateiName,      "bs_anw.dat",   "bt_anw.dat", "fnst_anw.dat",
    "rahmen_anw.dat",     "verg_anw.dat", "formel.dat", "qvr_energietraeger.dat",
    "emissionen_anw.dat", "bs_anwX2.dat"};

} // namespace

// The buttons of the form go to the frame.
void TPjVerwFormular::BauherrOeffnen()
{
    // Form can be null, and the click is then ignored. The three pages share one handler, and the
    // button's id tells it which page to fill.
    if (Form) Form->BitBtnArchitektOeffnenClick(IDC_BAUHERR_OEFFNEN);
}
void TPjVerwFormular::BearbeiterAdresseOeffnen()
{
    if (Form) Form->BitBtnArchitektOeffnenClick(IDC_BEARBEITER_OEFFNEN);
}
void TPjVerwFormular::ArchitektOeffnen()
{
    if (Form) Form->BitBtnArchitektOeffnenClick(IDC_ARCHITEKT_OEFFNEN);
}
void TPjVerwFormular::BauherrSpeichern()
{
    // Saving works like opening: one handler for the three pages, told apart by the id.
    if (Form) Form->BitBtnArchitektSpeichernClick(IDC_BAUHERR_SPEICHERN);
}
void TPjVerwFormular::BearbeiterAdresseSpeichern()
{
    if (Form) Form->BitBtnArchitektSpeichernClick(IDC_BEARBEITER_SPEICHERN);
}
void TPjVerwFormular::ArchitektSpeichern()
{
    if (Form) Form->BitBtnArchitektSpeichernClick(IDC_ARCHITEKT_SPEICHERN);
}
void TPjVerwFormular::Vorgabe1Oeffnen()
{
    // The id selects which of the two preset keys the handler reads.
    if (Form) Form->BitBtnBearbeiterOeffnenClick(IDC_BEARBEITER1_OEFFNEN);
}
void TPjVerwFormular::Vorgabe2Oeffnen()
{
    if (Form) Form->BitBtnBearbeiterOeffnenClick(IDC_BEARBEITER2_OEFFNEN);
}
void TPjVerwFormular::Vorgabe1Speichern()
{
    if (Form) Form->BitBtnBearbeiterSpeichernClick(IDC_BEARBEITER1_SPEICHERN);
}
void TPjVerwFormular::Vorgabe2Speichern()
{
    if (Form) Form->BitBtnBearbeiterSpeichernClick(IDC_BEARBEITER2_SPEICHERN);
}

// Tests whether the address file can be had by taking hold of it and letting go at once. The
// callers therefore open the address dialog without a hold of their own. A negative result means
// that it could not be had, which is reported here, so callers just return.
bool TFormPjVerw::AdressbuchFrei()
{
    int halt = AdressdateiHalten(Einstellungen.AddressFilePath);
    if (halt < 0) {
        Meldung(GetHandle(), IDS_ADRESSDATEI_GESPERRT, IDS_FEHLER_DATEI_OEFFNEN, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    AdressdateiFreigeben(halt);
    return true;
}

void TFormPjVerw::Adressverwaltung1Click()
{
    if (!AdressbuchFrei()) return;
    // Neither flag is set when the address book is opened from the menu. The first is set for
    // choosing an address for a page, the second for storing one from a page.
    TFormAdressverwaltung(this, Einstellungen.AddressFilePath, false, false).Execute();
}

// Lets the user pick an address and writes it into the edits of the button's page. Only the form
// changes; the description record follows at the next FormToDescription.
void TFormPjVerw::BitBtnArchitektOeffnenClick(UINT button)
{
    if (!AdressbuchFrei()) return;
    if (TFormAdressverwaltung(this, Einstellungen.AddressFilePath, true, false).Execute() != IDOK) return;
    // The transfer address is read after the dialog has ended with OK; any other ending has
    // already returned and leaves the page as it was.
    const TAdresse& a = TransferAddress();
    const TSeite& seite = SeiteDesKnopfs(button);
    // The table counts from 0 and the address fields from 1, so i = 0 reads a.Feld[1]. a.Feld[0],
    // the entry's name, has no place on the page. Pairs without an edit are skipped.
    for (int i = 0; i < 13; ++i)
        if (TEdit* e = FeldEdit(seite[i].Block, seite[i].Feld)) e->SetCaption(a.Feld[i + 1]);
}

// The way back: fills the shared transfer address from the page, then opens the dialog in its
// storing mode. The address has to be complete before Execute.
void TFormPjVerw::BitBtnArchitektSpeichernClick(UINT button)
{
    if (!AdressbuchFrei()) return;
    TAdresse& a = TransferAddress();
    const TSeite& seite = SeiteDesKnopfs(button);
    for (int i = 0; i < 13; ++i) {
        const TEdit* e = FeldEdit(seite[i].Block, seite[i].Feld);
        // A place without an edit is set to an empty text, because the transfer address is shared
        // and could still hold that field from an earlier use.
        a.Setzen(i + 1, e ? e->GetCaption() : std::string());
    }
    // The entry's name is taken from address field 1. If that is empty, a fixed name stands in, so
    // the entry does not go to the dialog nameless.
    a.Setzen(0, a.Feld[1]);
    if (!a.Feld[0][0]) a.Setzen(0, "Neuer Eintrag");
    TFormAdressverwaltung(this, Einstellungen.AddressFilePath, false, true).Execute();
}

// Stores the editor's fields as a preset: bring the form into the record, refuse an empty editor,
// ask before replacing, then write fourteen values.
void TFormPjVerw::BitBtnBearbeiterSpeichernClick(UINT button)
{
    const char* schluessel = button == IDC_BEARBEITER1_SPEICHERN ? Vorgabe1Schluessel : Vorgabe2Schluessel;
    // Saving the project copies the form into Beschreibung, which the check and the values below
    // are read from. It has to come first, or they would see the texts of the last save.
    Speichern1Click();
    bool leer = true;
    // Only fields 14 to 20 of the first column decide. An editor with entries solely among the
    // values 21 to 27 still counts as empty.
    for (int f = 14; f <= 20; ++f) leer = leer && Beschreibung.Spalte1[f][0] == '\0';
    if (leer) {
        Meldung(GetHandle(), IDS_BEARBEITER_LEER, IDS_BEARBEITER_SPEICHERN, MB_OK | MB_ICONINFORMATION);
        return;
    }
    HKEY key = nullptr;
    // That the key exists is enough to ask, whatever values it holds. The reading handle is closed
    // at once, as the variable is used again for writing.
    if (RegOpenKeyEx(HKEY_CURRENT_USER, schluessel, 0, KEY_READ, &key) == ERROR_SUCCESS) {
        RegCloseKey(key);
        if (Meldung(GetHandle(), IDS_BEARBEITER_UEBERSCHREIBEN, IDS_BEARBEITER_SPEICHERN,
                    MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
            return;
    }
    int geschrieben = 0;
    // Opens the key if it exists and creates it otherwise.
    if (RegCreateKeyEx(HKEY_CURRENT_USER, schluessel, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                       nullptr) == ERROR_SUCCESS) {
        for (int nummer = 14; nummer <= 27; ++nummer) {
            const auto [feld, breite] = VorgabeFeld(Beschreibung, nummer);
            // Each value is stored at the field's full width, padded with zeros. Copying at most
            // width - 1 characters leaves a terminator in place: a 50-byte field gives up to 49
            // characters and 50 bytes of data, which VorgabeLesen accepts.
            std::vector<char> daten(breite, '\0');
            std::memcpy(daten.data(), feld, ::strnlen(feld, breite - 1));
            if (RegSetValueEx(key, Wertname(nummer).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(daten.data()),
                              static_cast<DWORD>(breite)) != ERROR_SUCCESS)
                break;
            ++geschrieben;
        }
        RegCloseKey(key);
    }
    // 14 to 27 are fourteen values, so 14 is reached only if all were written. A key that could
    // not be opened leaves 0, and a failed value ends the loop with fewer.
    Meldung(GetHandle(), geschrieben == 14 ? IDS_BEARBEITER_GESPEICHERT : IDS_BEARBEITER_NICHT_GESPEICHERT,
            IDS_BEARBEITER_SPEICHERN, MB_OK | MB_ICONINFORMATION);
}

// Loads a preset into the record and the form, then saves the project. Without messages, as
// NewProject calls it, it also asks nothing and replaces an editor that is already filled in.
void TFormPjVerw::BearbeiterOeffnen(bool mitMeldungen, UINT button)
{
    const char* schluessel = button == IDC_BEARBEITER1_OEFFNEN || button == IDC_BEARBEITER1_SPEICHERN
                                 ? Vorgabe1Schluessel
                                 : Vorgabe2Schluessel;
    HKEY key = nullptr;
    const bool vorhanden = RegOpenKeyEx(HKEY_CURRENT_USER, schluessel, 0, KEY_READ, &key) == ERROR_SUCCESS;
    // A new project without a preset stays unwritten until its first save.
    if (!vorhanden && !mitMeldungen) return;
    // Brings typed texts into Beschreibung before it is partly replaced. DescriptionToForm below
    // rewrites the form from the record, and unsaved input elsewhere on the pages would be lost
    // without this.
    Speichern1Click();
    if (!vorhanden) {
        Meldung(GetHandle(), IDS_BEARBEITER_FEHLEN, IDS_BEARBEITER_OEFFNEN, MB_OK | MB_ICONINFORMATION);
        return;
    }
    bool angezeigt = false;
    for (int f = 14; f <= 20; ++f) angezeigt = angezeigt || Beschreibung.Spalte1[f][0] != '\0';
    if (angezeigt && mitMeldungen &&
        Meldung(GetHandle(), IDS_BEARBEITER_ANGEZEIGT, IDS_BEARBEITER_OEFFNEN, MB_OKCANCEL | MB_ICONEXCLAMATION) !=
            IDOK) {
        // The key is open from here on, so each way out has to close it.
        RegCloseKey(key);
        return;
    }
    // Values 14 to 20 are required. The first one that cannot be read stops the loop, and the form
    // then keeps showing what it did.
    bool alle = true;
    for (int nummer = 14; nummer <= 20 && alle; ++nummer) {
        const auto [feld, breite] = VorgabeFeld(Beschreibung, nummer);
        alle = VorgabeLesen(key, nummer, feld, breite);
    }
    if (!alle) {
        RegCloseKey(key);
        if (mitMeldungen)
            Meldung(GetHandle(), IDS_BEARBEITER_NICHT_GELESEN, IDS_BEARBEITER_OEFFNEN, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Values 21 to 27 are optional: one that is missing or too long leaves its field as it was,
    // and the result is not looked at.
    for (int nummer = 21; nummer <= 27; ++nummer) {
        const auto [feld, breite] = VorgabeFeld(Beschreibung, nummer);
        VorgabeLesen(key, nummer, feld, breite);
    }
    RegCloseKey(key);
    // The form has to be filled before saving, because Speichern1Click starts by reading the form
    // back. In the other order the old texts would overwrite the preset.
    DescriptionToForm();
    Speichern1Click();
}

void TFormPjVerw::SpeicherortfrProjektdateien1Click()
{
    // The dialog works on a copy, so cancelling leaves the setting alone.
    std::string ordner = Einstellungen.ProjectFolder;
    TFolderDialog dialog(this, ordner);
    dialog.SetHelp(Einstellungen.HelpFile, 1000);
    if (dialog.Execute() != IDOK) return;
    // 259 characters and a terminator make up the path limit of 260. The new folder applies at
    // once, even if the registry cannot be written below.
    Einstellungen.ProjectFolder = ordner.substr(0, 259);
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, DatenordnerSchluessel, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                       nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    // The size includes the terminator, as REG_SZ data should.
    RegSetValueEx(key, "Daten1", 0, REG_SZ, reinterpret_cast<const BYTE*>(Einstellungen.ProjectFolder.c_str()),
                  static_cast<DWORD>(Einstellungen.ProjectFolder.size() + 1));
    RegCloseKey(key);
}

// Moves the database files to another folder in stages: collect, ask, set aside what is in the
// way, move, and undo all of it on a failure. The setting changes only at the very end.
void TFormPjVerw::SpeicherortfrDatenbanken1Click()
{
    // The calculation program has to have ended before its databases are moved.
    if (!Schliessanfrage(IDS_ENEV_MUSS_SCHLIESSEN, MB_ICONWARNING)) return;
    const std::string& adressen = Einstellungen.AddressFilePath;
    const auto trenner = adressen.find_last_of('/');
    // Keeps the closing slash, so names can be appended directly: an address file in "/daten/"
    // gives "/daten/", and a bare file name gives "./".
    const std::string alt = trenner == std::string::npos ? std::string("./") : adressen.substr(0, trenner + 1);
    std::string gewaehlt = alt;
    TFolderDialog dialog(this, gewaehlt);
    dialog.SetHelp(Einstellungen.HelpFile, 1000);
    if (dialog.Execute() != IDOK) return;
    // Drops a closing slash so that the folder compares equal however the dialog spells it. The
    // root "/" has to stay as it is.
    if (gewaehlt.size() > 1 && gewaehlt.back() == '/') gewaehlt.pop_back();
    if (gewaehlt == alt || gewaehlt + "/" == alt) return;
    // Like alt, neu ends with a slash; the root already has one.
    const std::string neu = gewaehlt == "/" ? gewaehlt : gewaehlt + "/";

    struct TZug
    {
        // Alt and Neu are in code page 1252 and are converted for each system call, but Vorher is
        // already UTF-8 and is used unconverted. An empty Vorher means that nothing is replaced.
        std::string Alt, Neu, Vorher; // Vorher: where the file it replaces waits until all moved
        bool Bewegt = false;
    };
    std::vector<TZug> zuege;
    for (const char* name : DatenbankDateien)
        if (DatenbankDa(Cp1252ToUtf8(alt + name))) zuege.push_back({alt + name, neu + name, {}});
    // If the old folder holds none of the files, nothing is asked and just the folder setting
    // changes.
    if (!zuege.empty() && Meldung(GetHandle(), IDS_DATENBANKEN_WERDEN_VERSCHOBEN, IDS_DATENBANKEN_VERSCHIEBEN,
                                  MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return;
    // A file whose replacement the user declines is left out: it stays in the old folder, and the
    // one already in the new folder is used from then on.
    std::vector<TZug> auszufuehren;
    for (TZug& z : zuege) {
        if (DatenbankDa(Cp1252ToUtf8(z.Neu))) {
            if (MessageBox(GetHandle(), TextMit(IDS_DATENBANK_VORHANDEN, {z.Neu}).c_str(),
                           Text(IDS_DATENBANK_UEBERSCHREIBEN).c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES) {
                Meldung(GetHandle(), IDS_NEUE_DATENBANK_GILT, IDS_DATENBANK_BEIBEHALTEN, MB_OK | MB_ICONINFORMATION);
                continue;
            }
            const fs::path n(Cp1252ToUtf8(z.Neu));
            // "/neu/formel.dat" waits as "/neu/.formel.dat.vorher", in the same folder so that a
            // plain rename can park it and bring it back.
            z.Vorher = (n.parent_path() / ("." + n.filename().string() + ".vorher")).string();
        }
        // A copy goes into the list, so Vorher has to be set before this line.
        auszufuehren.push_back(z);
    }
    // Every file moves, or none: a failure brings back what was moved and keeps the old folder.
    std::string fehler;
    for (TZug& z : auszufuehren) {
        const std::string von = Cp1252ToUtf8(z.Alt), nach = Cp1252ToUtf8(z.Neu);
        // The existing target is set aside first. If that fails, nothing of this entry has changed
        // and there is nothing to restore for it.
        if (!z.Vorher.empty() && ::rename(nach.c_str(), z.Vorher.c_str()) != 0) {
            z.Vorher.clear();
            fehler = z.Alt;
            break;
        }
        // This entry's parked file is put back right here, because the loop that undoes the moves
        // skips entries without Bewegt.
        if (!Verschieben(von, nach)) {
            fehler = z.Alt;
            if (!z.Vorher.empty()) ::rename(z.Vorher.c_str(), nach.c_str());
            z.Vorher.clear();
            break;
        }
        z.Bewegt = true;
    }
    if (!fehler.empty()) {
        // Undoes the finished moves, last one first. Within an entry, the moved file has to leave
        // the target name before the parked one returns to it.
        for (auto it = auszufuehren.rbegin(); it != auszufuehren.rend(); ++it) {
            if (!it->Bewegt) continue;
            const std::string von = Cp1252ToUtf8(it->Alt), nach = Cp1252ToUtf8(it->Neu);
            Verschieben(nach, von);
            if (!it->Vorher.empty()) ::rename(it->Vorher.c_str(), nach.c_str());
        }
        MessageBox(GetHandle(), TextMit(IDS_DATENBANK_NICHT_VERSCHOBEN, {fehler}).c_str(), Text(IDS_FEHLER).c_str(),
                   MB_OK | MB_ICONERROR);
        // Registry and settings are still untouched, so the old folder remains in use.
        return;
    }
    // The replaced files are deleted only now, when no move can fail any more.
    for (const TZug& z : auszufuehren)
        if (!z.Vorher.empty()) ::unlink(z.Vorher.c_str());
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, DatenordnerSchluessel, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                       nullptr, &key, nullptr) == ERROR_SUCCESS) {
        // The registry gets the folder without a closing slash (except for the root), while the
        // address file's path is built from neu, which has one.
        RegSetValueEx(key, "Daten2", 0, REG_SZ, reinterpret_cast<const BYTE*>(gewaehlt.c_str()),
                      static_cast<DWORD>(gewaehlt.size() + 1));
        RegCloseKey(key);
    }
    Einstellungen.AddressFilePath = (neu + AdressdateiName).substr(0, 259);
}

void TFormPjVerw::Info1Click() { TAboutBox(this).Execute(); }

void TFormPjVerw::Service1Click() { TOKBottomDlg(this, Einstellungen.ProgramFolder).Execute(); }
