#include "start/Formular.h"

#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"

#include "owl/Cursors.h"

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
            if (formular.DateiOeffnen(datei, false, true)) formular.PDFAusgabe(s.Ausgabeart);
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
