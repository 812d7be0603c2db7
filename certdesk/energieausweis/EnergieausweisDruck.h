#pragma once
// TEnergieausweisDruck: the print run of the energy certificate. It checks the record
// (EingabenPruefen, also the check before the agency export), lays the pages out from the
// page templates of the data directory (the record's program folder), fills them, marks the
// building's figures on the printed scales and keeps the document from one run to the next,
// for the preview, the printer or the PDF file. A run that stops in the checks, or on a
// template or picture that cannot be read, leaves the document of the run before.

#include "certdesk/energieausweis/Seitenfueller.h"

#include "entry/TVerbrauchausweisDaten.h"

#include <memory>
#include <string>
#include <vector>

class TBerichtDokument;
class TWindow;

namespace energieausweis {

// The filler of a page.
enum class TSeite {
    Seite1, SeiteNW1, Seite2, SeiteNW2, Seite3, SeiteNW3, Seite4, SeiteNW4,
    Aushang, AushangNW, Empfehlungen, AnlageVerbrauch, AnlageEmpfehlungen
};

struct TSeitenplan {
    TSeite Seite;
    std::string Vorlage; // the template's file name in the data directory
    int Anlagenseite = 0; // the page index of a consumption appendix page
    bool operator==(const TSeitenplan&) const = default;
};

// The pages of the certificate in their order, with their templates, for the record's
// choices and counts as they stand (the consumption rows after the consumption calculation).
std::vector<TSeitenplan> Seitenfolge(const TVerbrauchausweisDaten& d, bool istWohngebaeude);

// Whether the file (Windows-1252 path) can be opened for reading (a folder cannot); it is not read.
bool Lesbar(const std::string& pfad);

// The checks before a print run or an export, in order; each refusal or question in a
// message box (caption "Eingabeprüfung"). True: go on; false: the user was told why not or
// chose to stop.
bool EingabenPruefen(const TVerbrauchausweisDaten& d, bool istWohngebaeude);

// The drawing onto the current page (values in kWh/(m2 a), -100 for none; only values above
// -99 are drawn). `verzeichnis` is the data directory of the arrow bitmaps.
// The residential scale: type 1 the notice page's, 0 (and any other) pages 2 and 3.
void SkalaPfeileZeichnen(TBerichtDokument& doc, const std::string& verzeichnis, int typ, double oben, double unten);
// The non-residential scale around the comparison value: type 0 heating and hot water on
// page 3, 1 electricity on page 3, 2 and 3 the same on the notice page.
void VergleichsskalaZeichnen(TBerichtDokument& doc, const std::string& verzeichnis, int typ, double wert,
                             double vergleichswert);
// Its numbering (called by VergleichsskalaZeichnen).
void SkalaBeschriften(TBerichtDokument& doc, int typ, double vergleichswert);
// The planning-variant warning across the page, when the flag is set.
void PlanungshinweisSchreiben(TBerichtDokument& doc, bool hinweis);

} // namespace energieausweis

class TEnergieausweisDruck {
public:
    TEnergieausweisDruck();
    ~TEnergieausweisDruck();
    TEnergieausweisDruck(const TEnergieausweisDruck&) = delete;
    TEnergieausweisDruck& operator=(const TEnergieausweisDruck&) = delete;

    // The form into the record, the checks, then a new document of the chosen pages. False
    // when a check stopped or a file could not be read (its message shown): the document of
    // the run before stays.
    bool EnergieausweisErstellen(TVerbrauchausweisDaten& d, const TAusweisFormular& f);

    // The three buttons: a new document, then the preview, the printer (with its dialog), or
    // the PDF file at the record's path, opened through the desktop (message 160 when it
    // cannot be opened; the file stays).
    bool Ansicht(TVerbrauchausweisDaten& d, const TAusweisFormular& f, TWindow* parent = nullptr);
    bool Drucken(TVerbrauchausweisDaten& d, const TAusweisFormular& f, TWindow* parent = nullptr);
    bool PdfDatei(TVerbrauchausweisDaten& d, const TAusweisFormular& f);

    // The document of the last successful run (an empty one before the first).
    TBerichtDokument& Dokument() { return *VPEngine1; }

private:
    std::unique_ptr<TBerichtDokument> VPEngine1;
};
