/*
 * Turns the program's parameters into start settings and decides from the import file which form
 * opens. ParseCommandLine fills the shared Startwerte object, which Kommandozeilenschritt and
 * CertprintLauf read later, so it has to run before them. IsResidentialImportFile looks at the
 * file's ending first, then reads either the XML element or the profile entry. Problems are
 * reported through the services object's message routine, not by exceptions.
 */
#include "start/Kommandozeile.h"

#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"

#include "win/Codepage1252.h"
#include "win/Profile.h"

#include <cerrno>
#include <cstdio>

namespace certprint {

namespace {

std::string Klein(std::string t)
{
    for (char& c : t) c = static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
    return t;
}

} // namespace

void ParseCommandLine()
{
    TStartwerte& s = Startwerte();
    // The defaults are set before the count is checked. With no page word, or an unknown one,
    // Ausgabeart stays 30, which opens the file without printing.
    s.Ausgabeart = 30;
    s.UeberschreibenFragen = true;
    s.BatchModus = false;
    s.PdfZielGegeben = false;
    const int n = ParameterAnzahl();
    if (n < 2) return;
    const std::string wort = Klein(Parameter(2));
    if (wort == "ausweis") s.Ausgabeart = 10;
    else if (wort == "aushang") s.Ausgabeart = 20;
    else if (wort == "batch_ausweis") s.Ausgabeart = 10, s.BatchModus = true;
    else if (wort == "batch_aushang") s.Ausgabeart = 20, s.BatchModus = true;
    if (s.BatchModus) {
        // Both names or neither: "batch_ausweis out.pdf" makes n 3, so the given name is ignored
        // and both defaults apply.
        if (n < 4) {
            s.BatchPdfDatei = "noname.pdf";
            s.BatchFehlerDatei = "noname.err";
        } else {
            s.BatchPdfDatei = Parameter(3);
            s.BatchFehlerDatei = Parameter(4);
        }
        s.UeberschreibenFragen = false;
        // The caller reads the error file as this run's report: one of an earlier run goes.
        if (std::remove(s.BatchFehlerDatei.c_str()) != 0 && errno != ENOENT)
            VexaCommons().MyShowMessage("Die Fehlerdatei " + Utf8ToCp1252(s.BatchFehlerDatei) +
                                        " einer fr\xFChreren Ausf\xFChrung kann nicht gel\xF6scht werden.");
        // Parameters 3 and 4 are file names in batch mode; going on would read them as overwrite
        // switch and PDF target.
        return;
    }
    if (n >= 3 && Klein(Parameter(3)) == "n") s.UeberschreibenFragen = false;
    if (n >= 4) {
        s.PdfZielDatei = Parameter(4);
        s.PdfZielGegeben = true;
    }
}

bool IsResidentialImportFile(const std::string& pfad, bool& gefunden)
{
    gefunden = true;
    // The length test comes first because size() - 4 would wrap around for a shorter path and
    // substr would throw.
    const std::string endung = pfad.size() < 4 ? std::string() : Klein(pfad.substr(pfad.size() - 4));
    if (endung == ".xml") {
        // The services object's reader: a file it cannot read opens the residential form after its message.
        TVexaCommons& v = VexaCommons();
        if (!v.ReadXmlFile(pfad)) return true;
        return !v.GetNodeValueBool(v.GetNode(nullptr, "general_data"), "is_non_residential");
    }
    char wert[256] = {};
    GetPrivateProfileString("Evaluierung", "Typ_Applikation", "", wert, sizeof wert, pfad.c_str());
    const std::string typ = wert;
    if (typ == "WG-Druck" || typ == "WG-Formular") return true;
    if (typ == "NWG-Druck" || typ == "NWG-Formular") return false;
    // From here on the result is only a placeholder: the caller has to check `gefunden` before
    // using it.
    gefunden = false;
    const std::string datei = Utf8ToCp1252(pfad);
    if (typ.empty())
        VexaCommons().MyShowMessage("Das Feld <Typ_Applikation> kann nicht gefunden werden in der Import-Datei: " +
                                    datei);
    else
        VexaCommons().MyShowMessage("Das Feld <Typ_Applikation> muss <WG-Druck>, <NWG-Druck>, <WG-Formular> or "
                                    "<NWG-Formular>  lauten, Import-Datei: " +
                                    datei);
    return true;
}

} // namespace certprint
