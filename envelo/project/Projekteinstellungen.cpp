// The general settings of the current variant in the settings wizard: the record filled
// from the variant, the wizard, and on confirmation the settings back with what derives
// from them, the climate handed to the component types on request, the recalculation and
// the refresh of every view.

#include "programm/ProjektEditoren.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"

#include "programm/ProjektIds.h"

#include "programm/EnveloIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "balance/TEnergiebilanz.h"
#include "balance/TProjekteinstellungenDaten.h"
#include "guidesteps/guidesteps.h"
#include "model/TBeschreibung.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"

#include "core/ByteImage.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Feld(const char (&text)[50]) { return std::string(text, strnlen(text, sizeof text)); }

// The two project texts of the wizard, from the project description.
void Projekttexte(const TGesamtProjekt& projekt, TProjekteinstellungenDaten& d)
{
    TBeschreibung b;
    if (b.Oeffnen(projekt.BeschreibungsPfad().string().c_str()) != DateiGelesen) return;
    const auto t = [&b](int n) { return Feld(b.Spalte1[n]); };
    std::string erster = t(2);
    for (int n : {3, 5})
        if (!t(n).empty()) erster += ", " + t(n);
    std::string zweiter = t(14);
    if (!t(15).empty()) zweiter += " " + t(15);
    zweiter += ", " + t(16) + ", " + t(17) + " " + t(18);
    image::SetField(d.Projekttext1, erster);
    image::SetField(d.Projekttext2, zweiter);
}

// The variant's climate into a component type, which keeps its proof kind, its evaporation
// rule and its comment; then the kind's own temperatures.
void KlimaUebergeben(const TProjekt& v, TRBauteil& typ)
{
    typ.Temperaturen = v.Temperaturen;
    for (TEinfachBauteil* b : typ.Bereiche) b->TemperaturVerlauf(typ.Temperaturen, typ.Rsi, typ.Rse, typ.Umkehrdach);
    TKlima k = v.Klima;
    k.Nachweisart = typ.Klima.Nachweisart;
    k.AussenluftVerdunstung = typ.Klima.AussenluftVerdunstung;
    std::memcpy(k.Kommentar, typ.Klima.Kommentar, sizeof k.Kommentar);
    typ.Klima = k;
    const int art = typ.Bauteilart, unterart = typ.Deckenart;
    if (art == 2 || art == 3 || (art == 4 && unterart == 0)) typ.Klima.TemperaturZusatz1 = v.Wert19278;
    else if ((art == 4 && (unterart == 3 || unterart == 4)) || art == 6)
        typ.Klima.TemperaturZusatz2 = v.Klima.TemperaturZusatz1;
    else if (art == 5) typ.Klima.TemperaturZusatz2 = v.Klima.TemperaturZusatz2;
    typ.FeuchteBerechnen(1);
}

} // namespace

namespace {

// The variant as its file holds it, to tell whether the settings changed it; empty when it
// cannot be written.
std::string Dateibild(const TProjekt& v)
{
    char* puffer = nullptr;
    size_t groesse = 0;
    FILE* f = open_memstream(&puffer, &groesse);
    if (!f) return {};
    const bool gut = v.Speichern(f);
    std::fclose(f);
    std::string bild = gut && puffer ? std::string(puffer, groesse) : std::string();
    std::free(puffer);
    return bild;
}

} // namespace

void TProjektDialog::CmProjekteinstellungen()
{
    TGesamtProjekt* projekt = Zustand.Projekt();
    TProjekt* v = Variante();
    if (!projekt || !v) return;
    // The windows whose results depend on the settings close first, whatever the wizard gives.
    NachweisfensterSchliessen();

    // Value-initialised: a field the filling does not reach is 0, never what the heap held.
    auto daten = std::make_unique<TProjekteinstellungenDaten>();
    EinstellungenLesen(*v, *daten);
    daten->Huellflaeche = v->Huellflaeche;
    Projekttexte(*projekt, *daten);
    image::SetField(daten->Bibliotheksordner, AlsText(Zustand.ProgrammPfad));
    image::SetField(daten->Programmordner, AlsText(Zustand.ProgrammPfad));
    daten->KlimaGeaendert = 0;
    std::string hilfe = Zustand.HilfeDateiPfad;
    void* besitzer = reinterpret_cast<void*>(static_cast<uintptr_t>(GetHandle()));
    if (StartPJWizard(daten.get(), hilfe.data(), 0, 1, v->A_N, besitzer, WaermebrueckenSeite) != 1) return;
    // Finished without a change, the variant's file stays as it was, and so does the status bar.
    const std::string vorher = Dateibild(*v);

    EinstellungenSchreiben(*daten, *v);
    if (daten->KlimaGeaendert && v->RBauteile.GetItemsInContainer() > 0 &&
        Meldung(GetHandle(), IDS_KLIMADATEN_FRAGE, IDS_KLIMADATEN_UEBERNEHMEN, MB_YESNO | MB_ICONQUESTION) == IDYES)
        for (TRBauteil* typ : v->RBauteile) KlimaUebergeben(*v, *typ);
    v->NormaleInnentemperatur = v->Gebaeudetyp == 1 ? 0 : 1;
    if (v->EnEVAusgabe == 0) v->SWBerechnungsvariante = 0;
    {
        TMeldungenSammeln sammeln;
        ProjektNeuBerechnen(*v);
    }
    if (vorher.empty() || Dateibild(*v) != vorher) {
        Zustand.SetGeaendert(true);
        Zustand.GeaendertFeld(Text(IDS_GEAENDERT));
    }
    // The variant's passive-house state of the procedure in use: 3 when no living area is given.
    if (v->PassivhausStatus[std::clamp(v->Verfahrensindex, 0, 2)] == 3)
        Meldung(GetHandle(), IDS_WOHNFLAECHE_FEHLT, IDS_PASSIVHAUS, MB_OK | MB_ICONEXCLAMATION);
    ProjektdatenAnzeigen();
    // Every open window rebuilds its view, the sheets left open (the plant sheets, whose
    // areas the plant editor adds and removes) with their blocks and page count, and the
    // project window with them.
    {
        TMeldungenSammeln sammeln;
        ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
    }
    // Open window-construction editors find their placed windows again.
    for (const TListenfenster& e : TFensterListe(Fensterverzeichnis().Fenstereditoren))
        if (e.Projekt) Editoren().NachEinstellungenAktualisieren(*e.Fenster);
}
