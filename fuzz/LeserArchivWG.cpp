// The residential form's readers: an archive or exchange file and an XML interface file read
// into the form. Whatever they read, a save of the form reads back, and after one such
// round a save compares equal with the form and reads back to the same form.

#include "LeserHilfen.h"

#include "bindung/Archivsatz.h"
#include "bindung/Bindung.h"
#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"
#include "einstellungen/Kennwortablage.h"
#include "wohnen/TForm1WG.h"

#include "owl/TApplication.h"
#include "win/MessageBox.h"

#include <QDateEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace fuzz {

namespace {

const char* ArchivName = "certprintarchiv";
const char* FormXmlName = "certprintxml";

// One form for the whole run, made unattended: messages go to an error file, never a box.
certprint::TForm1WG& Formular()
{
    static certprint::TForm1WG* form = [] {
        const std::string ordner = Ordner("certprintform", true);
        ::setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);
        ::setenv("XDG_DATA_HOME", ordner.c_str(), 1);
        static TApplication* app = new TApplication("fuzz_certprint", "certprint");
        (void)app;
        SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT type) { return DefaultButtonId(type); });
        certprint::TStartwerte& s = certprint::Startwerte();
        s.BatchModus = true;
        s.BatchFehlerDatei = ordner + "fehler.err";
        certprint::TForm1WG::Kennwortablage = [] {
            return certprint::SitzungsablageOeffnen(std::make_shared<certprint::TKennwortwerte>());
        };
        return new certprint::TForm1WG();
    }();
    // Every message of a run is written again.
    certprint::Startwerte().FehlerDateiGeschrieben = false;
    return *form;
}

std::vector<TMuster> ArchivMuster()
{
    certprint::TForm1WG& f = Formular();
    f.ArchivLesenSchreiben("", certprint::rwmClear);
    f.QSPassCheckBox->Check();
    f.Edit("Objekt_Ort")->SetCaption("M\xFCnster");
    f.Edit("tbAN_1")->SetCaption("140");
    f.GridQSAufnahmeAnlage->SetCell(3, 1, "Steinkohle");
    f.GridQSMod1Huelle->SetCell(1, 1, "nein");
    f.VerbrauchZelleSetzen(3, 40, "1234,5");
    const std::string pfad = Ordner(ArchivName, true) + "muster.lumo";
    f.ArchivLesenSchreiben(pfad, certprint::rwmWrite);
    f.ArchivLesenSchreiben("", certprint::rwmClear);
    TMuster m{DateiLesen(pfad), {}, 0};
    // A whole pass per cut: the first bytes one by one, then a cut every few hundred.
    m.Voll = 40;
    m.Schritt = 997;
    return {m};
}

// The archive read into the record alone; the form binds what the record holds (its tests
// show that the two agree). The readers of the file take its bytes as they are (ArchivBytes
// is the whole read), so the input is given to them as bytes.
Befund ArchivLesen(std::string_view d)
{
    // The open's look at the file for damage comes first, on any bytes.
    (void)certprint::TVexaCommons::ArchivTextBeschaedigt(d);
    // One record for the run, so that its list is not made anew for every input; emptied at
    // the end, so that an input frees the values it made (an input that keeps memory is
    // looked at for leaks).
    static certprint::TArchivsatz satz;
    certprint::ArchivsatzWGAusText(d, satz);
    ArchivsatzRunde(ArchivName, satz, certprint::ArchivsatzWGAusText, false);
    const Befund befund = satz.Fehler.empty() ? Befund::Ganz : Befund::Fehler;
    satz.Leeren();
    return befund;
}

const char* FormXmlText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<certificate><general_data><software_name>KALORIUM</software_name>"
    "<ce_date>2008-07-15</ce_date><reason_construction>true</reason_construction></general_data>"
    "<building><bu_city>M\xc3\xbcnster</bu_city><area>150</area><buildling_image_file/></building>"
    "<issuer><company>B\xc3\xbcro</company><logo_file/><signature_file/></issuer>"
    "<energy_demand><q_h>45.3</q_h><final_energy><energy_source>NaturalGas</energy_source>"
    "<demand_heating>10.5</demand_heating><demand_dhw>2</demand_dhw><demand_aux>0.7</demand_aux></final_energy>"
    "</energy_demand><energy_consumption><heating_dhw><contains_dhw>true</contains_dhw><data>"
    "<period_start>2005-01-01</period_start><specific_value_heating>80.5</specific_value_heating></data>"
    "</heating_dhw></energy_consumption><modernisation><recommendation><building_part>Dach</building_part>"
    "<description>d&#228;mmen</description></recommendation><variant1><recommended_measures>"
    "<measure_number>2</measure_number></recommended_measures><q_P>80.5</q_P></variant1></modernisation>"
    "</certificate>\n";

std::vector<TMuster> FormXmlMuster()
{
    TMuster m{FormXmlText, {}, 0};
    m.Voll = 40;
    m.Schritt = 97;
    return {m};
}

// The import's record is an archive the form reads whole.
Befund FormXmlLesen(std::string_view d)
{
    const std::string pfad = Ordner(FormXmlName) + "fuzz.xml";
    DateiSchreiben(pfad, d);
    const certprint::TArchivsatz satz = certprint::XmlSatzWGLesen(pfad);
    if (!satz.Meldung.empty()) {
        if (!satz.Eintraege().empty()) Verletzt(FormXmlName, "a file that does not parse gives values");
        return Befund::Fehler;
    }
    ArchivsatzRunde(FormXmlName, satz, certprint::ArchivsatzWGAusText, true);
    return satz.Fehler.empty() ? Befund::Ganz : Befund::Fehler;
}

} // namespace

void ArchivsatzRunde(const char* name, const certprint::TArchivsatz& gelesen,
                     void (*lesen)(std::string_view, certprint::TArchivsatz&), bool ganz)
{
    // The bytes a save of the record makes, held in memory and read as that file; the text
    // and the records read back are kept for the run.
    static std::string text;
    static certprint::TArchivsatz erste, zweite;
    const auto wieder = [&](const certprint::TArchivsatz& s, certprint::TArchivsatz& ziel) -> const certprint::TArchivsatz& {
        try {
            certprint::ArchivsatzText(s, text);
        } catch (const std::exception& f) {
            Verletzt(name, std::string("a record could not be written: ") + f.what());
        }
        lesen(text, ziel);
        return ziel;
    };
    wieder(gelesen, erste);
    if (!ganz) {
        // Written as it stands, a record read from an archive reads back as it was.
        if (!(erste == gelesen)) Verletzt(name, "a written record reads back differently");
    } else {
        // The import's values are no archive's yet (blanks, line breaks, lengths): its first
        // write reads back whole with every key, and from then on as it was written.
        if (!erste.Fehler.empty()) Verletzt(name, "a written record reads back with a refusal: " + erste.Fehler);
        for (const auto& e : gelesen.Eintraege())
            if (!erste.Wert(e.Sektion, e.Schluessel))
                Verletzt(name, "a written record lost the key " + std::string(e.Schluessel));
        if (!(wieder(erste, zweite) == erste)) Verletzt(name, "a second write reads back differently");
    }
    erste.Leeren();
    zweite.Leeren();
}

void ArchivWGLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({ArchivName, ArchivMuster, ArchivLesen, SchnittBeliebig, Befund::Beliebig});
    leser.push_back({FormXmlName, FormXmlMuster, FormXmlLesen, SchnittBeliebig, Befund::Beliebig});
}

} // namespace fuzz
