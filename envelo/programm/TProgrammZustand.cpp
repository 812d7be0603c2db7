/*
 * Holds who owns what while the program runs: the record libraries and the open project live in
 * unique pointers here, and the getters hand out plain pointers that go stale once these are
 * reset. The libraries take their folders from ProgrammPfad and DatenbankPfad, so both paths have
 * to be set before BibliothekenAnlegen. Opening and closing a project resets its flags and its
 * lock together, so no state of the last project leaks into the next.
 */
#include "programm/TProgrammZustand.h"

#include "programm/MruListe.h"
#include "programm/TStatusBarZeit.h"

#include "model/TBaustoffDatei.h"
#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "model/TGesamtProjekt.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"

// Constructor and destructor stand here because the unique pointers need the complete model types,
// which the header merely declares.
TProgrammZustand::TProgrammZustand() = default;

TProgrammZustand::~TProgrammZustand() = default;

void TProgrammZustand::BibliothekenAnlegen()
{
    BaustoffDatei = std::make_unique<TBaustoffDatei>(ProgrammPfad.c_str(), DatenbankPfad.c_str());
    FensterDatei = std::make_unique<TFensterDatei>(ProgrammPfad.c_str(), DatenbankPfad.c_str());
    VerglasungDatei = std::make_unique<TVerglasungDatei>(ProgrammPfad.c_str(), DatenbankPfad.c_str());
    RahmenDatei = std::make_unique<TRahmenDatei>(ProgrammPfad.c_str(), DatenbankPfad.c_str());
    BauteilDatei = std::make_unique<TBauteilDatei>(ProgrammPfad.c_str(), DatenbankPfad.c_str());
}

void TProgrammZustand::BibliothekenFreigeben()
{
    BaustoffDatei.reset();
    FensterDatei.reset();
    VerglasungDatei.reset();
    RahmenDatei.reset();
    BauteilDatei.reset();
}

// The reference returned stays valid until the next ProjektAnlegen or ProjektSchliessen. A lock
// for the new project has to be taken after this call, which releases the one held.
TGesamtProjekt& TProgrammZustand::ProjektAnlegen(bool unbenannt)
{
    // The old project goes first, so two projects do not exist side by side.
    GesamtProjekt.reset();
    GesamtProjekt = std::make_unique<TGesamtProjekt>(ProgrammPfad);
    Geaendert = false;
    Unbenannt = unbenannt;
    Schreibgeschuetzt = false;
    Sperre.Freigeben();
    return *GesamtProjekt;
}

void TProgrammZustand::ProjektSchliessen()
{
    GesamtProjekt.reset();
    Geaendert = false;
    Unbenannt = false;
    Schreibgeschuetzt = false;
    Sperre.Freigeben();
}

void TProgrammZustand::SetGeaendert(bool geaendert) { Geaendert = geaendert; }

void TProgrammZustand::SetUnbenannt(bool unbenannt) { Unbenannt = unbenannt; }

void TProgrammZustand::DateiFeld(const std::string& text) const
{
    if (Statuszeile) Statuszeile->DateiGadget().SetText(text.c_str());
}

void TProgrammZustand::VarianteFeld(const std::string& text) const
{
    if (Statuszeile) Statuszeile->VarianteGadget().SetText(text.c_str());
}

void TProgrammZustand::GeaendertFeld(const std::string& text) const
{
    if (Statuszeile) Statuszeile->GeaendertGadget().SetText(text.c_str());
}
