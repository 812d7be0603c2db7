#pragma once
// What the start needs of a certificate form (residential or non-residential): its open,
// its PDF output, showing it and running it until it is closed. The forms implement it; the
// tests drive the start with a recording stand-in.

#include <functional>
#include <memory>
#include <string>

namespace certprint {

class TZertifikatFormular
{
public:
    virtual ~TZertifikatFormular() = default;
    // Reads the file into the form; silent: no chooser, and failures go through the
    // services object's message routine. True when the file was read and checked.
    virtual bool DateiOeffnen(const std::string& datei, bool archivOeffnen, bool still) = 0;
    // Writes the certificate (10) or notice (20) pages; true when a PDF file was written.
    virtual bool PDFAusgabe(int ausgabeart) = 0;
    // The PDF file the last output wrote.
    virtual std::string PdfDatei() const = 0;
    virtual void Zeigen() = 0;
    virtual void ErsteSeiteWaehlen() = 0;
    virtual void StatusText(const std::string& text) = 0; // Windows-1252
    virtual void InVordergrund() = 0;
    // Runs the form until the user closes it; the loop's status.
    virtual int Ausfuehren() = 0;
};

// Makes the form of the kind (nichtwohngebaeude: the non-residential one), set up but not
// shown; nullptr when the program has no such form.
using TFormularFabrik = std::function<std::unique_ptr<TZertifikatFormular>(bool nichtwohngebaeude)>;

// The last part of a form's creation: what it does with the command line (the open, the
// direct PDF output, batch mode) and the showing. Only the showing when no file was given.
void Kommandozeilenschritt(TZertifikatFormular& formular, bool wohngebaeude);

} // namespace certprint
