#pragma once
// The agency export of the energy certificate: the exchange file (an INI text of kind lumo
// in Windows-1252) that the agency's certificate program certprint reads, built from the
// certificate record, and the export of the form's button around it (the checks, the
// atomic write of the whole file, the start of certprint on it).
//
// The file is rebuilt from nothing on every export: sections in the order of their first
// key, each key once, so it holds exactly the keys of that export. Numbers with decimals
// carry a decimal comma whatever the desktop's locale; dates are "DD.MM.YYYY".

#include "certdesk/energieausweis/Seitenfueller.h"

#include "entry/TVerbrauchausweisDaten.h"

#include "win/Profile.h"

#include <string>

namespace agentur {

// The text with every "." as ",".
std::string PunktZuKomma(std::string text);

// The keys of one exchange file, held until Speichern writes them in one.
class TAgenturDatei
{
public:
    // datei: the file's path (Windows-1252); it is not read.
    explicit TAgenturDatei(const std::string& datei);
    // The key in the section, its value on one line as certprint reads it back.
    void Schreiben(const char* sektion, const std::string& schluessel, const std::string& wert);
    // The bytes the file gets.
    std::string Text() const { return Puffer.Text(); }
    // The whole file written atomically (a temporary file renamed over it); false when it
    // could not be written, the file before then staying as it was.
    bool Speichern();

private:
    TProfilPuffer Puffer;
};

// The sections of a residential file, each into the file in this order.
void AllgemeineAngabenSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d);
void BewertungsgroessenSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d);
void EnergiebedarfSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d);
void GuetesiegelSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d);
void EnergieverbrauchSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d);
void EmpfehlungenSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d);

// The whole residential file ("WG-Druck"); the assessment section only for a certificate
// from calculated demand.
void AgenturDateiWGSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d);
// The whole non-residential file ("NWG-Druck") of a consumption certificate.
void AgenturDateiNWSchreiben(TAgenturDatei& f, const TVerbrauchausweisDaten& d);

// The quality seal's prerequisites, asked and told in message boxes: true to go on.
bool GuetesiegelVoraussetzungenPruefen(const TVerbrauchausweisDaten& d, bool istWohngebaeude);

enum class TExport {
    Abgebrochen,     // a check stopped it (told, or the user chose to); the file before stays
    NichtGeschrieben, // the file could not be written (told); the file before stays
    NichtGeoeffnet,  // written, but neither certprint nor the desktop could open it (told)
    Geoeffnet,       // written and handed to certprint
};

// The agency button: the form into the record, the seal's prerequisites, the primary energy
// of the existing state, the consumption calculation, the input checks of the print run,
// then the file at the record's path, opened by certprint from the program folder (the
// desktop's program for the file kind when that cannot be started). Nothing waits for it.
TExport AgenturExport(TVerbrauchausweisDaten& d, const TAusweisFormular& f);

} // namespace agentur
