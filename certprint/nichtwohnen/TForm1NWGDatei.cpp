// The non-residential form's files: the open of an exchange file or an archive through the
// archive chooser, the read with its release test, pictures and mandatory-field check, the
// save question and "Speichern unter ...".

#include "nichtwohnen/TForm1NWG.h"

#include "wohnen/TOpenLumoFile.h"

#include "bindung/Bindung.h"
#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"

#include "owl/CommonDialogs.h"
#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"
#include "owl/PageControl.h"
#include "win/MessageBox.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace certprint {

namespace {

// Lowest release DateiEinlesen accepts. It is used for the comparison and in the message, so the
// two cannot drift apart.
const char* const NWGMindestRelease = "2.0.2";
const char* const NWGFrageTitel = "Best\xE4tigen";

// True when stat finds something under the path. Any failure of stat counts as not there, also one
// for lack of access, and a folder counts as there.
bool NWGDateiDa(const std::string& pfad)
{
    struct stat st
    {
    };
    // The test for an empty path stands first, so stat is not called for it.
    return !pfad.empty() && ::stat(TVexaCommons::Dateiname(pfad).c_str(), &st) == 0;
}

// The dotted numbers of a release ("2.0.10": 2, 0, 10); false for anything else.
bool NWGReleaseZahlen(const std::string& text, std::vector<long>& zahlen)
{
    // Emptied first, so numbers from an earlier call do not stay in front. After a return of false
    // the list may hold the parts read so far and must not be used.
    zahlen.clear();
    size_t a = 0;
    while (true) {
        const size_t e = text.find('.', a);
        // The last part has no dot behind it and runs to the end of the text. For "2.0.10" the
        // parts begin at 0, 2 and 4.
        const std::string teil = text.substr(a, e == std::string::npos ? std::string::npos : e - a);
        // At most six digits are let through, so the stol below can neither overflow nor meet a
        // character it cannot read. A dot at the end, as in "2.", leaves an empty part and fails
        // here.
        if (teil.empty() || teil.size() > 6 || teil.find_first_not_of("0123456789") != std::string::npos) return false;
        zahlen.push_back(std::stol(teil));
        if (e == std::string::npos) return true;
        a = e + 1;
    }
}

} // namespace

// Compares releases number by number, not as text: "2.0.10" is enough for "2.0.2", though as text
// it would sort before it.
bool InterfaceReleaseGenuegt(const std::string& release, const std::string& mindestens)
{
    std::vector<long> r, m;
    // A release that cannot be read, an empty one included, is not enough.
    if (!NWGReleaseZahlen(release, r) || !NWGReleaseZahlen(mindestens, m)) return false;
    while (r.size() < m.size()) r.push_back(0);
    while (m.size() < r.size()) m.push_back(0);
    // Both lists have the same length now. Without the zeros the shorter of two otherwise equal
    // lists would count as smaller, and "2.0" would not satisfy "2.0.0". With them, "2.1" becomes
    // 2, 1, 0 and beats 2, 0, 2.
    return r >= m;
}

// --- the mandatory-field check

bool TForm1NWG::PflichtfelderPruefen()
{
    TVexaCommons& v = VexaCommons();
    // Cleared before each check, since the catch below marks whatever PruefFeld points to; a
    // leftover would mark a field that has nothing to do with the new error.
    PruefFeld = nullptr;
    PruefSeite = nullptr;
    Pruefmeldung.clear();
    const bool bedarf = cbBedarf->GetCheck() == BF_CHECKED;
    const bool verbrauch = cbVerbrauch->GetCheck() == BF_CHECKED;
    // One line of the check: the field, its page and title, and the condition under which it is
    // checked at all.
    struct TPruefung
    {
        TEdit* Feld;
        TTabSheet* Seite;
        const char* Titel;
        bool Pflicht;
        // Handed to CheckEditField unchanged.
        int Art;
        // Decides whether the line is checked at all, while Pflicht goes on to CheckEditField as a
        // property of the field.
        bool Wenn;
    };
    // The order matters: the first failure ends the check, so the user is led through the pages
    // from front to back. The conditions are worked out when the table is built. With neither
    // basis ticked, the six lines that depend on bedarf or verbrauch are skipped.
    const TPruefung pruefungen[] = {
        {Erstellungsdatum, TabAllgemein, "Erstellungsdatum", false, 3, !Erstellungsdatum->GetCaption().empty()},
        {GueltigBis, TabAllgemein, "G\xFCltig bis", true, 3, true},
        {Aussteller_Firma, TabSheet1, "Aussteller Firma", true, 0, true},
        {Aussteller_Vorname_Name, TabSheet1, "Aussteller Vorname Name", true, 0, true},
        {Aussteller_Strasse_Nr, TabSheet1, "Aussteller Strasse Nr.", true, 0, true},
        {Aussteller_PLZ_Ort, TabSheet1, "Aussteller PLZ/Ort", true, 0, true},
        {Hauptnutzung, TabGebaeude, "Hauptnutzung/Geb\xE4udekategorie", true, 0, true},
        {Objekt_PLZ, TabGebaeude, "PLZ (Objekt)", true, 0, true},
        {Objekt_Ort, TabGebaeude, "Ort (Objekt)", true, 0, true},
        {Objekt_Strasse, TabGebaeude, "Strasse (Objekt)", true, 0, true},
        {Baujahr_Gebaeude, TabGebaeude, "Baujahr Geb\xE4ude", true, 5, true},
        {Baujahr_Waermeerzeuger, TabGebaeude, "Baujahr W\xE4rmeerzeuger", true, 5, true},
        {Baujahr_Klimaanlage, TabGebaeude, "Baujahr Klimaanlage", false, 5, true},
        {Nettogrundflaeche, TabGebaeude,
         "Nettogrundfl\xE4"
         "che",
         true, 2, true},
        {qP_Ist, TabBedarf, "Prim\xE4renergiebedarf Ist-Wert", true, 2, bedarf},
        {qP_Neubau, TabBedarf, "Vergleichswert Neubau", true, 2, bedarf},
        {VerbrauchskennwertHeizungWW, TabVerbrauch, "Energieverbrauchskennwert", true, 2, verbrauch},
        {VergleichskennwertHeizungWW, TabVerbrauch, "Vergleichskennwert", true, 2, verbrauch},
        {VerbrauchskennwertStrom, TabVerbrauch, "Verbrauchskennwert Strom", true, 2, verbrauch},
        {VergleichskennwertStrom, TabVerbrauch, "Vergleichskennwert Strom", true, 2, verbrauch},
    };
    try {
        for (const TPruefung& p : pruefungen)
            if (p.Wenn) v.CheckEditField(p.Seite, p.Feld, p.Titel, p.Pflicht, p.Art);
        // Does not return: it keeps the message with the row number and throws. PruefFeld is not
        // set here, so an error in a grid marks no field and the row number has to lead the user
        // to it.
        const auto fehler = [](const std::string& text, int zeile) {
            Pruefmeldung = text + std::to_string(zeile);
            throw TPruefFehler(Pruefmeldung);
        };
        // The limit itself still passes; only a larger value is refused.
        const auto zuGross = [](const std::string& t) { return MyStrToFloat(t) > 999999999.0; };
        const auto datum = [&v](const std::string& t) { return v.DateDatenStatus(t, "DD.MM.YYYY"); };
        // The rows up to the first without a start date, at most 24; beyond its last row a grid reads empty.
        int n = 0;
        while (n < 24 && !GridVerbrauch1->GetCell(1, n + 1).empty()) ++n;
        // Rows after a gap are not looked at: with start dates in rows 1, 2 and 4, n is 2. The
        // grids are checked whether or not cbVerbrauch is ticked.
        for (int r = 1; r <= n; ++r) {
            if (zuGross(GridVerbrauch1->GetCell(3, r))) fehler("Energieverbrauch: Wert ist zu gross, zeile:", r);
            if (zuGross(GridVerbrauch1->GetCell(4, r))) fehler("Anteil WW: Wert ist zu gross, zeile:", r);
            if (!datum(GridVerbrauch1->GetCell(1, r)) || !datum(GridVerbrauch1->GetCell(2, r)))
                fehler("Energieverbrauch: Datumswert nicht im Format DD.MM.YYYY, zeile:", r);
        }
        // The same count for electricity, where the start date stands in column 0.
        n = 0;
        while (n < 24 && !GridVerbrauch2->GetCell(0, n + 1).empty()) ++n;
        for (int r = 1; r <= n; ++r) {
            if (zuGross(GridVerbrauch2->GetCell(2, r))) fehler("Energieverbrauch Strom: Wert ist zu gross, zeile:", r);
            if (!datum(GridVerbrauch2->GetCell(0, r)) || !datum(GridVerbrauch2->GetCell(1, r)))
                fehler("Energieverbrauch Strom: Datumswert nicht im Format DD.MM.YYYY, zeile:", r);
        }
    } catch (const TPruefFehler&) {
        if (PruefFeld) {
            FeldMarkieren(PruefFeld);
            // The page is brought to the front before the field gets the focus, so that the user
            // sees the marked field.
            if (PruefSeite) PageControl1->SetActivePage(static_cast<TTabSheet*>(PruefSeite));
            // A disabled field, or one without a widget, is marked but does not get the focus.
            if (PruefFeld->IsWindowEnabled() && PruefFeld->GetWidget()) {
                PruefFeld->GetWidget()->setFocus();
                Fokusfeld = PruefFeld;
            }
        }
        return false;
    }
    return true;
}

// --- reading

bool TForm1NWG::DateiEinlesen(const std::string& pfad, bool bildgroessePruefen)
{
    TVexaCommons& v = VexaCommons();
    // "ok" stands for no error so far. The first failing step replaces it, and the steps after it
    // are skipped. The callers go by this text, because the method returns true in every case.
    LeseStatus = "ok";
    Lesefehler = false;
    if (TVexaCommons::KeineArchivdatei(pfad)) {
        LeseStatus = TVexaCommons::KeineArchivdateiMeldung(pfad);
        Lesefehler = true;
    } else if (!ArchivLesenSchreiben(pfad, rwmRead)) {
        LeseStatus = LetzterLesefehler;
        Lesefehler = true;
    } else if (!InterfaceReleaseGenuegt(InterfaceRelease, NWGMindestRelease)) {
        // The release can only be tested after the read above, which fills the form from the file.
        LeseStatus = "Die Datei hat die Schnittstellen-Version <" + InterfaceRelease +
                     ">; das Programm liest Dateien ab der Version " + NWGMindestRelease + ".";
        Lesefehler = true;
    } else {
        try {
            // A picture that fails ends the loading, so the ones after it are not tried. The error
            // goes into LeseStatus, but Lesefehler stays false, since the data itself has been
            // read.
            v.LoadImageToControl(ImageGebaeudeFoto, PanelGebaeudefoto, "Geb\xE4udefoto", GebaeudefotoPfad,
                                 bildgroessePruefen);
            v.LoadImageToControl(ImageAusstellerLogo, PanelAusstellerLogo, "Aussteller-Logo", AusstellerLogoPfad,
                                 bildgroessePruefen);
            v.LoadImageToControl(ImageUnterschrift, PanelUnterschrift, "Aussteller-Unterschrift",
                                 AusstellerUnterschriftPfad, bildgroessePruefen);
        } catch (const TBindungsFehler& f) {
            LeseStatus = f.what();
        }
    }
    // Runs only after a read without errors, so a message from above is not covered by one about
    // empty fields.
    if (LeseStatus == "ok" && !PflichtfelderPruefen()) LeseStatus = Pruefmeldung;
    if (LeseStatus != "ok") v.MyShowMessage(LeseStatus + "\n" + "\n");
    return true;
}

bool TForm1NWG::DateiOeffnen(const std::string& pfad, bool archivOeffnen, bool still)
{
    TVexaCommons& v = VexaCommons();
    // 1. The German dates the program needs (its own conversions read them on every desktop).
    int jahr = 0, monat = 0, tag = 0;
    if (!DatumLesen("31.01.2004", jahr, monat, tag)) {
        v.MyShowMessage("F\xFCr das Programm ist die Einstellung des deutschen Gebietsschemas erforderlich.\n"
                        "Bitte stellen Sie dies in den L\xE4ndereinstellungen Ihres Betriebssystems ein "
                        "(Systemsteuerung).\n\n=> Import der Daten nicht m\xF6glich, das Programm wird geschlossen.");
        // Set before Schliessen, so that it already holds while the form closes.
        OhneSpeicherfrage = true;
        Schliessen();
        return false;
    }
    // 2. An import reads the file first; a file that is not read whole and checked makes no archive.
    const std::string vorher = AktuelleArchivdatei;
    bool gelesen = false;
    if (!archivOeffnen) {
        // First read of an import, without the picture size check. It fills the form, whose
        // address the chooser gets below; the read that counts follows after the answer, with the
        // size check.
        DateiEinlesen(pfad, false);
        gelesen = true;
        if (LeseStatus != "ok") {
            AktuelleArchivdatei = vorher; // the exchange file is never the archive
            return false;
        }
    }
    // 3. and 4.
    std::string adresse;
    // After an import this is the address just read; when an archive is opened, it is still that
    // of the form's present content.
    v.MakeObjektAdresse(Objekt_PLZ->GetCaption(), Objekt_Ort->GetCaption(), Objekt_Strasse->GetCaption(), adresse);
    // Without the chooser this answer stands, so a still call goes straight on to a new archive.
    int antwort = IDYES;
    std::string gewaehlt;
    if (!still) {
        TOpenLumoFile waehler(this, Archivordner, Listendatei);
        waehler.Hilfedatei = Hilfedatei;
        if (archivOeffnen) waehler.ChangeToOpenFileMode();
        waehler.ReadFiles(adresse, gelesen);
        antwort = waehler.Execute();
        gewaehlt = waehler.Zustand().Dateiname;
    }
    // 5.
    if (antwort == IDYES) {
        // The form is emptied before the file is read again, so nothing from the former content
        // remains in fields the file does not fill.
        ArchivLesenSchreiben("", rwmClear);
        DateiEinlesen(pfad, true);
        // Formed after the read, because the issuer number comes from the form.
        Zertifikatsnummer = ZertifikatsnummerBilden(VexaAusstellerNr->GetCaption());
        const std::string neu = Archivordner + v.MakeLumoFilename(Zertifikatsnummer);
        // Without a certificate number there is no archive name: the save asks for one.
        if (LeseStatus == "ok" && !Startwerte().BatchModus && TVexaCommons::ArchivBenannt(neu)) {
            // A new archive never replaces a file.
            if (NWGDateiDa(neu))
                v.MyShowMessage("Die Archivdatei " + neu + " ist schon vorhanden und wird nicht ersetzt.");
            else ArchivLesenSchreiben(neu, rwmWrite);
        }
        // Also set when nothing was written above. If a file of that name is there,
        // SpeichernAbfrage compares it with the form and asks before writing over it.
        AktuelleArchivdatei = neu;
    } else if (antwort == IDNO && archivOeffnen && TVexaCommons::KeineArchivdatei(Archivordner + gewaehlt)) {
        // Told once, and the form stays as it was.
        v.MyShowMessage(TVexaCommons::KeineArchivdateiMeldung(Archivordner + gewaehlt) + "\n" + "\n");
    } else if (antwort == IDNO) {
        // The chosen archive is the target: opening reads it, an import reads the exchange file
        // and then writes it into this archive.
        ArchivLesenSchreiben("", rwmClear);
        const std::string archiv = Archivordner + gewaehlt;
        // A damaged archive is told and left as it is until the user saves.
        const bool beschaedigt = archivOeffnen && TVexaCommons::ArchivBeschaedigt(archiv);
        if (beschaedigt) v.MyShowMessage(TVexaCommons::DefektMeldung(archiv));
        DateiEinlesen(archivOeffnen ? archiv : pfad, true);
        // Cuts off the five characters of ".lumo", so "123.lumo" gives "123". The length test
        // keeps the unsigned subtraction from wrapping around on a shorter name.
        Zertifikatsnummer = gewaehlt.size() >= 5 ? gewaehlt.substr(0, gewaehlt.size() - 5) : std::string();
        // A damaged archive is only remembered, not written back, so its content stays as found.
        if (beschaedigt) DefekteArchivdatei = archiv;
        else if (LeseStatus == "ok") ArchivLesenSchreiben(archiv, rwmWrite);
        AktuelleArchivdatei = archiv;
    } else if (!archivOeffnen) {
        // An import that was broken off closes the form without a question. Breaking off while
        // opening an archive leaves the form as it was, and the method returns true there too.
        OhneSpeicherfrage = true;
        Schliessen();
    }
    return true;
}

// The agency's certificate number of the issuer number (empty for an issuer number it refuses).
std::string TForm1NWG::ZertifikatsnummerBilden(const std::string& ausstellerNr)
{
    std::string nummer;
    // The number comes back through the second argument.
    VexaCommons().MakeEPNr(ausstellerNr, nummer);
    return nummer;
}

// --- saving

bool TForm1NWG::SpeichernAbfrage(bool fragen)
{
    // The return value tells the caller whether it may go on: true after a save, for unchanged
    // content or for a No, false for a cancel or a failed write. The flag fragen selects the
    // wording and whether a cancel is offered.
    const std::string wort = fragen ? "sichern?"
                                    : "\xFC"
                                      "berschreiben?";
    // A form without a certificate number has no archive name yet: it is saved under a
    // name the user gives, never as the bare extension in the archive folder.
    if (!TVexaCommons::ArchivBenannt(AktuelleArchivdatei)) {
        if (fragen) {
            const int a = VexaCommons().MyFrage("Der Energieausweis ist noch nicht gesichert.\nJetzt sichern?",
                                                NWGFrageTitel, MB_YESNOCANCEL | MB_ICONQUESTION);
            // No lets the caller go on without saving, cancel stops it. Yes falls through to the
            // file dialog.
            if (a != IDYES) return a == IDNO;
        }
        return SpeichernUnter();
    }
    // With a name but no file yet there is nothing to lose, so it is written without a question.
    if (!NWGDateiDa(AktuelleArchivdatei)) return ArchivLesenSchreiben(AktuelleArchivdatei, rwmWrite);
    // When the file already agrees with the form, neither a question nor a write is needed.
    if (ArchivLesenSchreiben(AktuelleArchivdatei, rwmCompare)) return true;
    // Without fragen there is no cancel button.
    const int a = VexaCommons().MyFrage("Datei  \"" + AktuelleArchivdatei + "\"  " + wort, NWGFrageTitel,
                                        (fragen ? MB_YESNOCANCEL : MB_YESNO) | MB_ICONQUESTION);
    if (a == IDYES) return ArchivLesenSchreiben(AktuelleArchivdatei, rwmWrite);
    return a == IDNO;
}

bool TForm1NWG::VorOeffnenFragen()
{
    // A form without an archive name whose content still equals the empty one has nothing to save,
    // so no question is asked.
    if (!TVexaCommons::ArchivBenannt(AktuelleArchivdatei) && Formularinhalt() == LeerInhalt) return true;
    return SpeichernAbfrage(true);
}

bool TForm1NWG::SpeichernUnter()
{
    TVexaCommons& v = VexaCommons();
    // The dialog opens in the archive folder, made here when it does not exist yet.
    if (!Archivordner.empty()) ::mkdir(TVexaCommons::Dateiname(Archivordner).c_str(), 0700);
    TOpenSaveData daten(OFN_HIDEREADONLY, "Archiv-Dateien (*.lumo)|*.lumo", Archivordner.c_str(), "lumo");
    // Kept so that each way out without a written file can put the former name back.
    const std::string vorher = AktuelleArchivdatei;
    // A form without a certificate number proposes its object's address, as the residential
    // form does, never the bare extension.
    std::string vorschlag = vorher;
    if (!TVexaCommons::ArchivBenannt(vorschlag)) {
        std::string adresse;
        v.MakeObjektAdresse(Objekt_PLZ->GetCaption(), Objekt_Ort->GetCaption(), Objekt_Strasse->GetCaption(), adresse);
        // True when the address has no letter or digit, only separators, for instance. Bytes above
        // 0x7f count as letters, so an umlaut is enough. The cast is needed because isalnum is
        // undefined for negative values.
        const bool leer = std::none_of(adresse.begin(), adresse.end(), [](char c) {
            return static_cast<unsigned char>(c) > 0x7f || std::isalnum(static_cast<unsigned char>(c));
        });
        // An address without usable characters is replaced by a fixed word, so the proposal has a
        // name in front of the extension.
        vorschlag = (leer ? std::string("Energieausweis") : adresse) + ".lumo";
    }
    // The strict comparison leaves room for the closing zero. A proposal that is too long is left
    // out, not cut.
    if (vorschlag.size() < sizeof daten.FileName) std::strcpy(daten.FileName, vorschlag.c_str());
    if (TFileSaveDialog(this, daten).Execute() != IDOK) return false;
    if (!TVexaCommons::ArchivBenannt(daten.FileName)) {
        v.MyShowMessage("Bitte geben Sie einen Dateinamen an.");
        return false;
    }
    // Taken over before the question; a refusal or a failed write puts the former name back below.
    AktuelleArchivdatei = daten.FileName;
    // Another file is written over only when the user says so; Return keeps it.
    if (NWGDateiDa(AktuelleArchivdatei) && v.MyFrage("Datei  \"" + AktuelleArchivdatei +
                                                         "\n\"  \xFC"
                                                         "berschreiben?",
                                                     NWGFrageTitel, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) {
        AktuelleArchivdatei = vorher;
        return false;
    }
    if (ArchivLesenSchreiben(AktuelleArchivdatei, rwmWrite)) return true;
    // The write failed, so later saves go to the former archive again and not to a file that was
    // not completed.
    AktuelleArchivdatei = vorher;
    return false;
}

} // namespace certprint
