// The residential form's side of the agency's exchanges: the issuer data from the agency,
// the seal certificate's online check before the output, and the mailing of the archives.

#include "wohnen/TForm1WG.h"

#include "agentur/Agentur.h"
#include "bindung/Bindung.h"
#include "dienste/TVexaCommons.h"
#include "einstellungen/Einstellungen.h"
#include "einstellungen/Ordner.h"
#include "einstellungen/TOptions1.h"

#include "owl/Controls.h"
#include "win/FileHelpers.h"

namespace certprint {

namespace {
// A null pointer counts as unticked, so callers need no check of their own.
bool SiegelAn(TCheckBox* b) { return b && b->GetCheck() == BF_CHECKED; }
const char* const KeinPdfNachsatz = "\n\nEs wurde keine pdf-Datei erzeugt.";
} // namespace

// Connects the form to the shared mailing data and installs the two seal hooks. The folders are
// assigned here, so they must be set before this runs.
void TForm1WG::AgenturEinrichten()
{
    TVexaCommons::TVersandOrte& o = VexaCommons().Versand;
    o.Archivordner = Archivordner;
    o.VersandtOrdner = VersandtOrdner;
    o.NichtVersandtOrdner = NichtVersandtOrdner;
    o.Listendatei = DatenOrdner() + "lumolist_WG.ini";
    o.Betreff = Mailtext;
    // The address is handed over, not the text: when AusstellerdatenHolen renames the archive, the
    // mailing data still point to the current name. The pointer is good only as long as this form
    // exists.
    o.AktuelleArchivdatei = &AktuelleArchivdatei;
    // The seal certificate's output asks the agency: the account first, then the online check.
    GuetesiegelZugangPruefen = [this] { return GuetesiegelCredentialsPruefen(); };
    GuetesiegelOnlinePruefen = [this] { return GuetesiegelPruefen(); };
}

// While the settings dialog exists, its fields take precedence over the stored settings. Either
// value can come back empty, which the callers test.
void TForm1WG::Konto(std::string& userid, std::string& password) const
{
    if (Options1) {
        userid = Options1->Felder.tbVexaUserId;
        password = Options1->Felder.tbVexaPassword;
    } else {
        userid = Einstellungen().userid;
        password = Einstellungen().password;
    }
}

// False means that the query failed or the archive could not be moved. With the seal off, offline,
// or without an account the result is true, and no request is sent.
bool TForm1WG::AusstellerdatenHolen(bool online, const std::string& nachsatz)
{
    if (!SiegelAn(QSPassCheckBox)) return true;
    TVexaCommons& v = VexaCommons();
    TEinstellungen& e = Einstellungen();
    TEdit* const felder[] = {Aussteller_Vorname_Name, Aussteller_Firma, Aussteller_Strasse_Nr, Aussteller_PLZ_Ort,
                             VexaAusstellerNr};
    // Runs parallel to felder and to neu below: the same index must mean the same item in all
    // three, or data land in the wrong field.
    std::string* const werte[] = {&e.name, &e.firma, &e.strasse, &e.plz, &e.vexaNr};
    if (!online) {
        for (int i = 0; i < 5; ++i) felder[i]->SetCaption(Getrimmt(*werte[i]).c_str());
        return true;
    }
    // 1.
    std::string userid, password;
    Konto(userid, password);
    if (userid.empty() || password.empty()) {
        v.MyShowMessage("Fehler bei der Online-Abfrage der Ausstellerdaten:\nBitte geben Sie bei \"Bearbeiten / "
                        "Einstellungen\" Ihre Benutzerkennung und Ihr Password f\xFCr die vexa-Austellerdatenbank an.");
        return true;
    }
    // 2.
    std::string neu[5], fehler;
    // The answer goes into neu first, so a failed query leaves settings and fields as they were.
    if (!v.GetVexaUserdata(userid, password, neu[0], neu[1], neu[2], neu[3], neu[4], fehler)) {
        v.MyShowMessage("Fehler bei der Online-Abfrage der Ausstellerdaten:\n" + fehler + nachsatz);
        return false;
    }
    // 3.
    for (int i = 0; i < 5; ++i) {
        *werte[i] = Getrimmt(neu[i]);
        felder[i]->SetCaption(werte[i]->c_str());
    }
    // Without the dialog the new values stay in the settings in memory and are not saved here.
    if (Options1) EinstellungSpeichern(Options1->Datei(), {"name", "firma", "strasse", "plz", "vexaNr"});
    // 4. The certificate number follows the issuer number; a 17-character name keeps its time stamp.
    const size_t s = AktuelleArchivdatei.find_last_of('/');
    const std::string name = s == std::string::npos ? AktuelleArchivdatei : AktuelleArchivdatei.substr(s + 1);
    std::string nummer;
    // Characters 8 to 12 of the name are reused: with issuer number 1234, "abcdefghijklm.xyz"
    // gives "1234-hijkl". Other lengths get a number from MakeEPNr.
    if (name.size() == 17) nummer = e.vexaNr + "-" + name.substr(7, 5);
    else v.MakeEPNr(e.vexaNr, nummer);
    // 5. The archive file follows the number; another archive of that name is never replaced.
    const std::string pfad = Archivordner + v.MakeLumoFilename(nummer);
    if (pfad != AktuelleArchivdatei) {
        // A file not yet on disk needs no move; only its name changes. MoveFile fails if the
        // target exists.
        if (FileExists(AktuelleArchivdatei) && !MoveFile(AktuelleArchivdatei.c_str(), pfad.c_str())) {
            v.MyShowMessage("Die Archiv-Datei: " + AktuelleArchivdatei + " kann nicht nach " + pfad +
                            " verschoben werden");
            return false;
        }
        AktuelleArchivdatei = pfad;
    }
    // Set only after the move succeeded, so number and file name change together; a failed move
    // leaves both old.
    Zertifikatsnummer = nummer;
    return true;
}

// Tests only that both entries are filled, without asking the agency. With the seal off it passes.
bool TForm1WG::GuetesiegelCredentialsPruefen()
{
    if (!SiegelAn(QSPassCheckBox)) return true;
    std::string userid, password;
    Konto(userid, password);
    if (!userid.empty() && !password.empty()) return true;
    VexaCommons().MyShowMessage(
        "Fehler bei der elektronischen Plausibilit\xE4tspr\xFC"
        "fung:\nBitte geben Sie bei \"Bearbeiten / "
        "Einstellungen\" Ihre Benutzerkennung und Ihr Kennwort f\xFCr die vexa-Austellerdatenbank an.");
    return false;
}

// The archive is written first, under its old name, so that AusstellerdatenHolen has a current
// file to move. The final check then reads AktuelleArchivdatei and Zertifikatsnummer afterwards,
// with their new values. Its certprint:: prefix is needed because the member of the same name
// hides the free function.
bool TForm1WG::GuetesiegelPruefen()
{
    TVexaCommons& v = VexaCommons();
    // 1.
    std::string userid, password;
    Konto(userid, password);
    bool geschrieben = false;
    // A write can fail in two ways: a binding error is thrown and reported here, while a plain
    // false was already reported.
    try {
        geschrieben = ArchivLesenSchreiben(AktuelleArchivdatei, rwmWrite);
    } catch (const TBindungsFehler&) {
        v.MyShowMessage("Die Archiv-Datei: " + AktuelleArchivdatei + " kann nicht geschrieben werden");
        return false;
    }
    // A write that failed told why itself.
    if (!geschrieben) return false;
    // 2. The output stops here: the user is told that no PDF file was written.
    if (!AusstellerdatenHolen(true, KeinPdfNachsatz)) return false;
    // 3. to 6.
    return certprint::GuetesiegelOnlinePruefen(v, AktuelleArchivdatei, userid, password, "vexa-" + Zertifikatsnummer);
}

// Builds the identifier from Zertifikatsnummer just as the online check does, so the number must
// not change between the two.
void TForm1WG::GuetesiegelAkzeptiertMelden(const std::string& userid, const std::string& password)
{
    VexaCommons().GuetesiegelAkzeptiert(userid, password, "vexa-" + Zertifikatsnummer);
}

void TForm1WG::SendLumoFilesClick()
{
    TVexaCommons& v = VexaCommons();
    v.SendLumoFiles(FileListBox1, false, true, false);
    // Taken over after the mailing, so the form holds the result of this run.
    AktuelleDateiVerschoben = v.AktuelleDateiVerschoben;
}

} // namespace certprint
