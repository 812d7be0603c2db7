#include "start/Formular.h"

#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"

#include "owl/Cursors.h"
#include "win/Codepage1252.h"

namespace certprint {

void Kommandozeilenschritt(TZertifikatFormular& formular, bool wohngebaeude)
{
    const TStartwerte& s = Startwerte();
    const std::string datei = Parameter(1);
    if (!datei.empty()) {
        // The residential form is on the screen before it reads a file for direct printing.
        if (wohngebaeude && !s.BatchModus && s.Ausgabeart != 30) {
            formular.Zeigen();
            formular.ErsteSeiteWaehlen();
        }
        if (s.Ausgabeart == 30) {
            formular.DateiOeffnen(datei, false, false);
        } else if (s.BatchModus) {
            // A step that fails without saying why still leaves its report for the caller.
            if (!formular.DateiOeffnen(datei, false, true)) {
                if (!s.BatchMeldung)
                    VexaCommons().MyShowMessage("Die Import-Datei kann nicht gelesen werden: " + Utf8ToCp1252(datei));
            } else if (!formular.PDFAusgabe(s.Ausgabeart) && !s.BatchMeldung) {
                VexaCommons().MyShowMessage("Die Pdf-Datei wurde nicht geschrieben: " + Utf8ToCp1252(s.BatchPdfDatei));
            }
            return; // nothing is shown, the message loop never runs
        } else {
            TWaitCursor sanduhr;
            formular.DateiOeffnen(datei, false, true);
            if (formular.PDFAusgabe(s.Ausgabeart)) VexaCommons().OpenPDF(formular.PdfDatei());
        }
    }
    formular.Zeigen();
    formular.StatusText("Bereit");
    formular.ErsteSeiteWaehlen();
}

} // namespace certprint
