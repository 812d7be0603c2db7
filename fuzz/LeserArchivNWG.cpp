// The non-residential form's reader: an archive or exchange file read into the form.
// Whatever it reads, a save of the form reads back, and after one such round a save
// compares equal with the form and reads back to the same form.

#include "LeserHilfen.h"

#include "bindung/Archivsatz.h"
#include "bindung/Bindung.h"
#include "dienste/Startwerte.h"
#include "einstellungen/Kennwortablage.h"
#include "nichtwohnen/TForm1NWG.h"

#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "owl/TApplication.h"
#include "win/MessageBox.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace fuzz {

namespace {

const char* ArchivNWGName = "certprintarchivnwg";

// One form for the whole run, made unattended: messages go to an error file, never a box.
certprint::TForm1NWG& FormularNWG()
{
    static certprint::TForm1NWG* form = [] {
        const std::string ordner = Ordner("certprintformnwg", true);
        ::setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);
        ::setenv("XDG_DATA_HOME", ordner.c_str(), 1);
        static TApplication* app = new TApplication("fuzz_certprint", "certprint");
        (void)app;
        SetMessageBoxHandler(
            [](HWND, const std::string&, const std::string&, UINT type) { return DefaultButtonId(type); });
        certprint::TStartwerte& s = certprint::Startwerte();
        s.BatchModus = true;
        s.BatchFehlerDatei = ordner + "fehler.err";
        certprint::TForm1NWG::Kennwortablage = [] {
            return certprint::SitzungsablageOeffnen(std::make_shared<certprint::TKennwortwerte>());
        };
        return new certprint::TForm1NWG();
    }();
    // Every message of a run is written again.
    certprint::Startwerte().FehlerDateiGeschrieben = false;
    return *form;
}

// An exchange file of certdesk as the tests know it: keys cased otherwise, a quoted value,
// keys the form does not name.
const char* AustauschMusterText =
    "[Evaluierung]\r\nTyp_Applikation=NWG-Druck\r\nVersion_Interface=2.0.3\r\nSoftware=\"KALORIUM EnEV X\"\r\n"
    "[Allgemeine_Angaben]\r\nObjekt_Typ=B\xFCrogeb\xE4ude\r\nGebaeudeFoto_Pfad=C:\\Bilder\\a.jpg\r\n"
    "Erstellungsdatum=01.01.2021\r\nObjekt_PLZ=12345\r\nObjekt_Ort=Musterstadt\r\nHauptnutzung=B\xFCro\r\n"
    "NachEnergiebedarf=0\r\nNachEnergieverbrauch=1\r\nDatenerhebung_Eigentuemer=1\r\n"
    "Datenerhebung_Aussteller=0\r\nSonderzone_3=Labor\r\nGebaeudezone_1=B\xFCro\r\nGebaeudezoneFlaeche_1=800\r\n"
    "[Energieverbrauch]\r\nWarmwasser_enthalten=1\r\nVerbrauch1_ZeitraumVon_1=01.01.2008\r\n"
    "Verbrauch1_ZeitraumBis_1=31.12.2008\r\nVerbrauch1_Menge_1=100000\r\nVerbrauch1_KennwertH_1=95,5\r\n"
    "Verbrauch1_KennwertWW_1=10\r\nVerbrauchstrom_ZeitraumBis_1=31.12.2008\r\nVerbrauchstrom_Menge_1=5000\r\n"
    "[Modernisierungsempfehlungen]\r\nEmpfehlungen_moeglich=1\r\nVergleich_qP_1=80,5\r\n";

std::vector<TMuster> ArchivNWGMuster()
{
    certprint::TForm1NWG& f = FormularNWG();
    f.ArchivLesenSchreiben("", certprint::rwmClear);
    f.Objekt_Strasse->SetCaption("Am Markt 7");
    f.Objekt_Ort->SetCaption("M\xFCnster");
    f.cbVerbrauch->Check();
    f.cbAushang->Check();
    f.rbModMoeglich->Check();
    f.GridZonen->SetCell(2, 1, "800");
    f.GridVerbrauch2->SetCell(2, 15, "4711");
    f.GridVerbrauch1->SetCell(6, 3, "80");
    f.GridModVergleich->SetCell(3, 3, "12");
    f.GebaeudefotoPfad = "/bilder/haus.jpg";
    const std::string pfad = Ordner(ArchivNWGName, true) + "muster.lumo";
    f.ArchivLesenSchreiben(pfad, certprint::rwmWrite);
    f.ArchivLesenSchreiben("", certprint::rwmClear);
    TMuster m{DateiLesen(pfad), {}, 0};
    // A whole pass per cut: the first bytes one by one, then a cut every few hundred.
    m.Voll = 40;
    m.Schritt = 997;
    TMuster austausch{AustauschMusterText, {}, 0};
    austausch.Voll = 40;
    austausch.Schritt = 97;
    return {m, austausch};
}

// The archive read into the record alone; the form binds what the record holds (its tests
// show that the two agree). The reader of the file takes its bytes as they are (ArchivBytes
// is the whole read), so the input is given to it as bytes.
Befund ArchivNWGLesen(std::string_view d)
{
    // One record for the run, emptied at the end (as the residential reader's).
    static certprint::TArchivsatz satz;
    certprint::ArchivsatzNWGAusText(d, satz);
    ArchivsatzRunde(ArchivNWGName, satz, certprint::ArchivsatzNWGAusText, false);
    const Befund befund = satz.Fehler.empty() ? Befund::Ganz : Befund::Fehler;
    satz.Leeren();
    return befund;
}

} // namespace

void ArchivNWGLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({ArchivNWGName, ArchivNWGMuster, ArchivNWGLesen, SchnittBeliebig, Befund::Beliebig});
}

} // namespace fuzz
