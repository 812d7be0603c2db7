// The non-residential archive file: the key table in file order, and the pass that reads,
// writes, clears or compares the whole form through the binding engine.

#include "nichtwohnen/TForm1NWG.h"

#include "wohnen/TOpenLumoFile.h"

#include "bindung/Archivsatz.h"
#include "bindung/Bindung.h"
#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/ListView.h"
#include "win/Profile.h"

#include <QDate>
#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

#include <exception>
#include <memory>

namespace certprint {

namespace {

using NWGS = TNWGSchluessel;
constexpr const char* NWGEv = "Evaluierung";
constexpr const char* NWGAl = "Allgemeine_Angaben";
constexpr const char* NWGBe = "Energiebedarf";
constexpr const char* NWGVb = "Energieverbrauch";
constexpr const char* NWGMo = "Modernisierungsempfehlungen";

} // namespace

const std::vector<TNWGSchluessel>& NWGSchluesseltabelle()
{
    static const std::vector<TNWGSchluessel> t = {
        {1, NWGEv, "Typ_Applikation", NWGS::NurSchreiben, nullptr},
        {2, NWGEv, "Version_Druckapplikation", NWGS::NurSchreiben, "ProgrammVersion"},
        {3, NWGEv, "Version_Interface", NWGS::Gehalten, "InterfaceRelease"},
        {4, NWGEv, "Software", NWGS::Gehalten, "SoftwareText"},
        {5, NWGAl, "Erstellungsdatum", NWGS::Text, "Erstellungsdatum"},
        {6, NWGAl, "GueltigBis", NWGS::Text, "GueltigBis"},
        {7, NWGAl, "Objekt_PLZ", NWGS::Text, "Objekt_PLZ"},
        {8, NWGAl, "Objekt_Ort", NWGS::Text, "Objekt_Ort"},
        {9, NWGAl, "Objekt_Strasse", NWGS::Text, "Objekt_Strasse"},
        {10, NWGAl, "Objekt_Gebaeudeteil", NWGS::Text, "Objekt_Gebaeudeteil"},
        {11, NWGAl, "Aussteller_Firma", NWGS::Text, "Aussteller_Firma"},
        {12, NWGAl, "Aussteller_Vorname_Name", NWGS::Text, "Aussteller_Vorname_Name"},
        {13, NWGAl, "Aussteller_Strasse_Nr", NWGS::Text, "Aussteller_Strasse_Nr"},
        {14, NWGAl, "Aussteller_PLZ_Ort", NWGS::Text, "Aussteller_PLZ_Ort"},
        {15, NWGAl, "VexaAusstellerNr", NWGS::Text, "VexaAusstellerNr"},
        {16, NWGAl, "Hauptnutzung", NWGS::Text, "Hauptnutzung"},
        {17, NWGAl, "Baujahr_Gebaeude", NWGS::Text, "Baujahr_Gebaeude"},
        {18, NWGAl, "Baujahr_Waermeerzeuger", NWGS::Text, "Baujahr_Waermeerzeuger"},
        {19, NWGAl, "Baujahr_Klimaanlage", NWGS::Text, "Baujahr_Klimaanlage"},
        {20, NWGAl, "Nettogrundflaeche", NWGS::Text, "Nettogrundflaeche"},
        {21, NWGAl, "NachEnergiebedarf", NWGS::JaNein, "cbBedarf"},
        {22, NWGAl, "NachEnergieverbrauch", NWGS::JaNein, "cbVerbrauch"},
        {23, NWGAl, "HinweiseZusatzInfos", NWGS::JaNein, "cbZusaetzlicheInformationen"},
        {24, NWGAl, "Ausstellgrund_Neubau", NWGS::JaNein, "cbNeubau"},
        {25, NWGAl, "Ausstellgrund_Vermietung", NWGS::JaNein, "cbVermietung"},
        {26, NWGAl, "Ausstellgrund_Modernisierung", NWGS::JaNein, "cbModernisierung"},
        {27, NWGAl, "Ausstellgrund_Sonstiges", NWGS::JaNein, "cbSonstiges"},
        {28, NWGAl, "Ausstellgrund_Aushang", NWGS::JaNein, "cbAushang"},
        {29, NWGAl, "Datenerhebung_Eigentuemer", NWGS::JaNein, "cbEigentuemer"},
        {30, NWGAl, "Datenerhebung_Aussteller", NWGS::JaNein, "cbAussteller"},
        {31, NWGAl, "Gebaeudefoto_Pfad", NWGS::Gehalten, "GebaeudefotoPfad"},
        {32, NWGAl, "AusstellerLogo_Pfad", NWGS::Gehalten, "AusstellerLogoPfad"},
        {33, NWGAl, "Aussteller_AusgabeArt", NWGS::JaNein, "Aussteller_AusgabeART"},
        {34, NWGAl, "AusstellerUnterschrift_Pfad", NWGS::Gehalten, "AusstellerUnterschriftPfad"},
        {35, NWGAl, "Aussteller_AusgabeUnterschrift", NWGS::JaNein, "cbUnterschrift"},
        {36, NWGAl, "Gebaeudezone", NWGS::GridSpalte, "GridZonen", 1, 1, 17},
        {37, NWGAl, "GebaeudezoneFlaeche", NWGS::GridSpalte, "GridZonen", 2, 1, 17},
        {38, NWGAl, "GebaeudezoneAnteil", NWGS::GridSpalte, "GridZonen", 3, 1, 17},
        {39, NWGAl, "Sonderzone", NWGS::GridSpalte, "GridSonderZonen", 0, 1, 4},
        {40, NWGBe, "Endenergie_Energietraeger", NWGS::GridSpalte, "GridEndenergie", 0, 1, 3},
        {41, NWGBe, "Endenergie_Heizung", NWGS::GridSpalte, "GridEndenergie", 1, 1, 3},
        {42, NWGBe, "Endenergie_Warmwasser", NWGS::GridSpalte, "GridEndenergie", 2, 1, 3},
        {43, NWGBe, "Endenergie_Beleuchtung", NWGS::GridSpalte, "GridEndenergie", 3, 1, 3},
        {44, NWGBe, "Endenergie_Lueftung", NWGS::GridSpalte, "GridEndenergie", 4, 1, 3},
        {45, NWGBe, "Endenergie_Kuehlung", NWGS::GridSpalte, "GridEndenergie", 5, 1, 3},
        {46, NWGBe, "VerteilungEnergiebedarf_Heizung", NWGS::GridSpalte, "GridVerteilungEnergiebedarf", 1, 1, 3},
        {47, NWGBe, "VerteilungEnergiebedarf_Warmwasser", NWGS::GridSpalte, "GridVerteilungEnergiebedarf", 2, 1, 3},
        {48, NWGBe, "VerteilungEnergiebedarf_Beleuchtung", NWGS::GridSpalte, "GridVerteilungEnergiebedarf", 3, 1, 3},
        {49, NWGBe, "VerteilungEnergiebedarf_Lueftung", NWGS::GridSpalte, "GridVerteilungEnergiebedarf", 4, 1, 3},
        {50, NWGBe, "VerteilungEnergiebedarf_Kuehlung", NWGS::GridSpalte, "GridVerteilungEnergiebedarf", 5, 1, 3},
        {51, NWGBe, "qP_Neubau", NWGS::Text, "qP_Neubau"},
        {52, NWGBe, "qP_Soll", NWGS::Text, "qP_Soll"},
        {53, NWGBe, "HT_Ist", NWGS::Text, "HT_Ist"},
        {54, NWGBe, "HT_Soll", NWGS::Text, "HT_Soll"},
        {55, NWGBe, "CO2_Ist", NWGS::Text, "CO2_Ist"},
        {56, NWGBe, "ErneuerbarBeruecksichtigt", NWGS::JaNein, "ErneuerbarBeruecksichtigt"},
        {57, NWGBe, "ErneuerbarBeleuchtung", NWGS::JaNein, "ErneuerbarBeleuchtung"},
        {58, NWGBe, "ErneuerbarHeizung", NWGS::JaNein, "ErneuerbarHeizung"},
        {59, NWGBe, "ErneuerbarWW", NWGS::JaNein, "ErneuerbarWW"},
        {60, NWGBe, "ErneuerbarKuehlung", NWGS::JaNein, "ErneuerbarKuehlung"},
        {61, NWGBe, "ErneuerbarLueftung", NWGS::JaNein, "ErneuerbarLueftung"},
        {62, NWGBe, "Lueftungskonzept_Fensterlueftung", NWGS::JaNein, "cbFensterlueftung"},
        {63, NWGBe, "Lueftungskonzept_Schachtlueftung", NWGS::JaNein, "cbSchachtlueftung"},
        {64, NWGBe, "Lueftungskonzept_LueftungsanlageOhneWRG", NWGS::JaNein, "cbLueftungsanlageOhneWRG"},
        {65, NWGBe, "Lueftungskonzept_LueftungsanlageMitWRG", NWGS::JaNein, "cbLueftungsanlageMitWRG"},
        {66, NWGVb, "Warmwasser_enthalten", NWGS::Radio, "rbEVWWenthalten"},
        {67, NWGVb, "Verbrauch1_Energietraeger", NWGS::GridSpalte, "GridVerbrauch1", 0, 1, 24},
        {68, NWGVb, "Verbrauch1_ZeitraumVon", NWGS::GridSpalte, "GridVerbrauch1", 1, 1, 24},
        {69, NWGVb, "Verbrauch1_ZeitraumBis", NWGS::GridSpalte, "GridVerbrauch1", 2, 1, 24},
        {70, NWGVb, "Verbrauch1_Menge", NWGS::GridSpalte, "GridVerbrauch1", 3, 1, 24},
        {71, NWGVb, "Verbrauch1_AnteilWW", NWGS::GridSpalte, "GridVerbrauch1", 4, 1, 24},
        {72, NWGVb, "Verbrauch1_Klimafaktor", NWGS::GridSpalte, "GridVerbrauch1", 5, 1, 24},
        {73, NWGVb, "Verbrauch1_KennwertH", NWGS::GridSpalte, "GridVerbrauch1", 6, 1, 24},
        {74, NWGVb, "Verbrauch1_KennwertWW", NWGS::GridSpalte, "GridVerbrauch1", 7, 1, 24},
        {75, NWGVb, "VerbrauchStrom_ZeitraumVon", NWGS::GridSpalte, "GridVerbrauch2", 0, 1, 15},
        {76, NWGVb, "VerbrauchStrom_ZeitraumBis", NWGS::GridSpalte, "GridVerbrauch2", 1, 1, 15},
        {77, NWGVb, "VerbrauchStrom_Menge", NWGS::GridSpalte, "GridVerbrauch2", 2, 1, 15},
        {78, NWGVb, "VerbrauchskennwertHeizungWW", NWGS::Text, "VerbrauchskennwertHeizungWW"},
        {79, NWGVb, "VerbrauchskennwertStrom", NWGS::Text, "VerbrauchskennwertStrom"},
        {80, NWGVb, "VergleichskennwertHeizungWW", NWGS::Text, "VergleichskennwertHeizungWW"},
        {81, NWGVb, "VergleichskennwertStrom", NWGS::Text, "VergleichskennwertStrom"},
        {82, NWGVb, "StromverbrauchHatBeleuchtung", NWGS::JaNein, "StromverbrauchHatBeleuchtung"},
        {83, NWGVb, "StromverbrauchHatLueftung", NWGS::JaNein, "StromverbrauchHatLueftung"},
        {84, NWGVb, "StromverbrauchHatKuehlung", NWGS::JaNein, "StromverbrauchHatKuehlung"},
        {85, NWGVb, "StromverbrauchHatHeizung", NWGS::JaNein, "StromverbrauchHatHeizung"},
        {86, NWGVb, "StromverbrauchHatWW", NWGS::JaNein, "StromverbrauchHatWW"},
        {87, NWGVb, "StromverbrauchHatSonstiges", NWGS::JaNein, "StromverbrauchHatSonstiges"},
        {88, NWGVb, "StromverbrauchSonstigesText", NWGS::Text, "StromverbrauchSonstigesText"},
        {89, NWGMo, "Empfehlungen_moeglich", NWGS::Radio, "rbModMoeglich"},
        {90, NWGMo, "Empfehlungen_Bau_Anlagenteil", NWGS::GridSpalte, "GridModTipps", 1, 1, 32},
        {91, NWGMo, "Empfehlungen_Massnahmen", NWGS::GridSpalte, "GridModTipps", 2, 1, 32},
        {92, NWGMo, "Vergleich_gemaessNummern_1", NWGS::GridZelle, "GridModVergleich", 2, 1, 1},
        {93, NWGMo, "Vergleich_gemaessNummern_2", NWGS::GridZelle, "GridModVergleich", 4, 1, 1},
        {94, NWGMo, "Vergleich_qP_Ist", NWGS::GridZelle, "GridModVergleich", 1, 2, 2},
        {95, NWGMo, "Vergleich_qE_Ist", NWGS::GridZelle, "GridModVergleich", 1, 3, 3},
        {96, NWGMo, "Vergleich_CO2_Ist", NWGS::GridZelle, "GridModVergleich", 1, 4, 4},
        {97, NWGMo, "Vergleich_qP_1", NWGS::GridZelle, "GridModVergleich", 2, 2, 2},
        {98, NWGMo, "Vergleich_qE_1", NWGS::GridZelle, "GridModVergleich", 2, 3, 3},
        {99, NWGMo, "Vergleich_CO2_1", NWGS::GridZelle, "GridModVergleich", 2, 4, 4},
        {100, NWGMo, "Vergleich_qP_Prozent_1", NWGS::GridZelle, "GridModVergleich", 3, 2, 2},
        {101, NWGMo, "Vergleich_qE_Prozent_1", NWGS::GridZelle, "GridModVergleich", 3, 3, 3},
        {102, NWGMo, "Vergleich_CO2_Prozent_1", NWGS::GridZelle, "GridModVergleich", 3, 4, 4},
        {103, NWGMo, "Vergleich_qP_2", NWGS::GridZelle, "GridModVergleich", 4, 2, 2},
        {104, NWGMo, "Vergleich_qE_2", NWGS::GridZelle, "GridModVergleich", 4, 3, 3},
        {105, NWGMo, "Vergleich_CO2_2", NWGS::GridZelle, "GridModVergleich", 4, 4, 4},
        {106, NWGMo, "Vergleich_qP_Prozent_2", NWGS::GridZelle, "GridModVergleich", 5, 2, 2},
        {107, NWGMo, "Vergleich_qE_Prozent_2", NWGS::GridZelle, "GridModVergleich", 5, 3, 3},
        {108, NWGMo, "Vergleich_CO2_Prozent_2", NWGS::GridZelle, "GridModVergleich", 5, 4, 4},
    };
    return t;
}

TArchivsatz ArchivsatzNWGLesen(const std::string& datei) { return ArchivsatzNWGAusText(ArchivBytes(datei)); }

TArchivsatz ArchivsatzNWGAusText(std::string_view bytes)
{
    TArchivsatz satz;
    ArchivsatzNWGAusText(bytes, satz);
    return satz;
}

void ArchivsatzNWGAusText(std::string_view bytes, TArchivsatz& satz)
{
    // The key table unrolled once.
    static const TLeseplan plan = [] {
        TLeseplan p;
        for (const TNWGSchluessel& s : NWGSchluesseltabelle()) {
            switch (s.Art) {
            case NWGS::NurSchreiben: break;
            case NWGS::Text:
            case NWGS::Gehalten:
            case NWGS::GridZelle: p.Schritt(s.Sektion, s.Schluessel, rwkText); break;
            case NWGS::JaNein: p.Schritt(s.Sektion, s.Schluessel, rwkCheckBox); break;
            case NWGS::Radio: p.Schritt(s.Sektion, s.Schluessel, rwkRadioButton); break;
            case NWGS::GridSpalte:
                for (int r = s.ErsteZeile; r <= s.LetzteZeile; ++r)
                    p.Schritt(s.Sektion, std::string(s.Schluessel) + "_" + std::to_string(r), rwkText);
                break;
            }
        }
        return p;
    }();
    TProfilAnsicht datei(bytes);
    satz.Leeren();
    plan.Lesen(datei, 0, plan.Anzahl(), satz);
}

std::string* TForm1NWG::GehaltenerText(const std::string& name)
{
    if (name == "InterfaceRelease") return &InterfaceRelease;
    if (name == "SoftwareText") return &SoftwareText;
    if (name == "GebaeudefotoPfad") return &GebaeudefotoPfad;
    if (name == "AusstellerLogoPfad") return &AusstellerLogoPfad;
    if (name == "AusstellerUnterschriftPfad") return &AusstellerUnterschriftPfad;
    return nullptr;
}

std::string TForm1NWG::Formularinhalt()
{
    const std::string release = InterfaceRelease;
    TIniFile ziel(AktuelleArchivdatei, std::string());
    Speicherziel = &ziel;
    ArchivLesenSchreiben(AktuelleArchivdatei, rwmWrite);
    Speicherziel = nullptr;
    InterfaceRelease = release;
    return ziel.Inhalt();
}

bool TForm1NWG::ArchivLesenSchreiben(const std::string& datei, int mode)
{
    TVexaCommons& v = VexaCommons();
    // 1. and 2.
    if (mode == rwmRead) AktuelleArchivdatei = datei;
    // A write into the form's text only (Formularinhalt) touches no file.
    const bool nurText = mode == rwmWrite && Speicherziel;
    if (mode == rwmWrite && !nurText && !DefekteArchivdatei.empty() && datei == DefekteArchivdatei) {
        if (!TVexaCommons::DefekteArchivdateiBehalten(datei)) {
            v.MyShowMessage("Die Archivdatei " + datei + " kann nicht geschrieben werden.");
            return false;
        }
        DefekteArchivdatei.clear();
    }
    // The archive folder is made when its first file is written.
    if (mode == rwmWrite && !nurText && !Archivordner.empty() && datei.compare(0, Archivordner.size(), Archivordner) == 0)
        ::mkdir(TVexaCommons::Dateiname(Archivordner).c_str(), 0700);
    // The file is read once and held: a write pass goes into it in one save at its end, so
    // a pass that fails leaves the old file as it was.
    // A read takes the file into a record first and binds the record to the form.
    std::unique_ptr<TIniFile> datenDatei;
    TArchivsatz satz;
    if (mode == rwmRead) {
        satz = ArchivsatzNWGLesen(datei);
        datenDatei = std::make_unique<TIniFile>(satz);
    } else if (mode != rwmClear && !nurText) {
        datenDatei = std::make_unique<TIniFile>(datei, true);
    }
    TIniFile* ini = nurText ? Speicherziel : datenDatei.get();
    bool ergebnis = true;
    std::string fehler;
    // 3. to 9.
    try {
        if (mode == rwmWrite) {
            AlleSummenBerechnen();
            ini->WriteString(NWGEv, "Typ_Applikation", "NWG-Druck");
            ini->WriteString(NWGEv, "Version_Druckapplikation", "3.1.1");
            InterfaceRelease = "2.0.4";
        }
        for (const TNWGSchluessel& s : NWGSchluesseltabelle()) {
            switch (s.Art) {
            case NWGS::NurSchreiben: break;
            case NWGS::Text: v.RWControl(ini, mode, s.Sektion, s.Schluessel, Edit(s.Name), rwkText); break;
            case NWGS::JaNein: v.RWControl(ini, mode, s.Sektion, s.Schluessel, Box(s.Name), rwkCheckBox); break;
            case NWGS::Radio: v.RWControl(ini, mode, s.Sektion, s.Schluessel, Box(s.Name), rwkRadioButton); break;
            case NWGS::GridSpalte:
                v.RWGridColumn(ini, mode, s.Sektion, s.Schluessel, Grid(s.Name), s.Spalte, s.ErsteZeile, s.LetzteZeile,
                               true);
                break;
            case NWGS::GridZelle:
                v.RWGridCell(ini, mode, s.Sektion, s.Schluessel, Grid(s.Name), s.Spalte, s.ErsteZeile);
                break;
            case NWGS::Gehalten: v.RWString(ini, mode, s.Sektion, s.Schluessel, *GehaltenerText(s.Name)); break;
            }
            // One of the two radio buttons always ends checked.
            if (mode == rwmRead && s.Nr == 66 && rbEVWWenthalten->GetCheck() != BF_CHECKED)
                rbEVWWnichtEnthalten->Check();
            if (mode == rwmRead && s.Nr == 89 && rbModMoeglich->GetCheck() != BF_CHECKED) rbModNichtMoeglich->Check();
            // The pages and the edit follow the boxes a read or clear changes.
            if (mode == rwmRead || mode == rwmClear) {
                if (s.Nr == 21) cbBedarfClick();
                if (s.Nr == 22) cbVerbrauchClick();
                if (s.Nr == 87) StromverbrauchHatSonstigesClick();
            }
        }
        if (mode == rwmClear) SetCaption(Titel);
        if (mode == rwmRead) Objekt_AdresseExit();
        if (mode != rwmWrite) AlleSummenBerechnen();
        // 10. The writes of the pass reach the file in one.
        if (mode == rwmWrite && !nurText) ini->UpdateFile();
    } catch (const std::exception& e) {
        ergebnis = false;
        fehler = e.what();
        if (mode == rwmRead) LetzterLesefehler = fehler;
    }
    datenDatei.reset();
    if (nurText) return ergebnis;
    // 11. A write that did not reach its file is told and enters no list.
    if (mode == rwmWrite) {
        if (!ergebnis) {
            // Nothing says "gespeichert" over a file that was not written.
            StatusText("Datei: " + datei + " nicht gespeichert");
            v.MyShowMessage(fehler);
            return false;
        }
        std::string adresse;
        v.MakeObjektAdresse(Objekt_PLZ->GetCaption(), Objekt_Ort->GetCaption(), Objekt_Strasse->GetCaption(), adresse);
        {
            TOpenLumoFile liste(this, Archivordner, Listendatei);
            liste.AddToLumoFileList(datei, adresse, QDate::currentDate().toString("dd.MM.yyyy").toStdString(), "", "",
                                    "", "");
        }
        StatusText("Datei: " + datei + " gespeichert");
    }
    return ergebnis;
}

} // namespace certprint
