// The records of the certificate module's forms filled from the project and taken back,
// and the CO2 comparison's record.

#include "shell/Zertifikatsmodul.h"
#include "shell/Beschreibungsfelder.h"

#include "balance/TAnforderungspruefung.h"
#include "core/ByteImage.h"
#include "guidesteps/Assistentendaten.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"

#include <cmath>
#include <cstring>

namespace {

// The one store of the installed forms. As a local static it is built on the first call, so
// entries can be installed at any point of the program's start.
TZertifikatsmodul& Modul()
{
    static TZertifikatsmodul m;
    return m;
}




} // namespace

// Handing the returned entries back in restores the former state. The commands hold a reference to
// an entry while its form runs, so the entries must not be exchanged from inside a form.
TZertifikatsmodul SetZertifikatsmodul(TZertifikatsmodul modul)
{
    TZertifikatsmodul vorher = std::move(Modul());
    Modul() = std::move(modul);
    return vorher;
}

const TZertifikatsmodul& Zertifikatsmodul() { return Modul(); }

// Everything is gathered in neu and copied to d in one step at the end. A path that does not fit
// therefore leaves the caller's record as it was, and no value of an earlier run survives except
// Aufrufer.
bool EEWaermeGFuellen(const TGesamtProjekt& projekt, const TProjekt& v, const std::string& programmPfad,
                      TEEWaermeGDaten& d, std::string* zuLang)
{
    TEEWaermeGDaten neu{};
    EEWaermeGKopieren(v.EEWaermeG, neu.Eingaben);
    neu.CBNahwaermeBescheinigung = 0; // the variant keeps no such value

    const TBeschreibungsfelder t{projekt.Beschreibung};
    const std::string zeile2 = t.PLZ() + " " + t.Ort();
    const std::string gemarkung = t.Gemarkung().empty() ? "-" : t.Gemarkung();
    const std::string flurstueck = t.Flurstueck().empty() ? "-" : t.Flurstueck();
    image::SetField(neu.Objektadresse, t.Objektadresse());
    image::SetField(neu.ObjektadresseZeile1, t.Strasse());
    image::SetField(neu.ObjektadresseZeile2, zeile2);
    // Each missing part is shown as a dash, so an empty Gemarkung with Flurstueck 12 gives "- /
    // 12", and two empty ones give "- / -".
    image::SetField(neu.ObjektadresseZeile3, gemarkung + " / " + flurstueck);
    image::SetField(neu.Gebaeudetyp, t.Gebaeudetyp());
    image::SetField(neu.GebaeudetypZeile1, t.GebaeudetypZeile(0));
    image::SetField(neu.GebaeudetypZeile2, t.GebaeudetypZeile(1));
    image::SetField(neu.EigentuemerZeile1, t.Eigentuemer(0));
    image::SetField(neu.EigentuemerZeile2, t.Eigentuemer(1));
    image::SetField(neu.EigentuemerZeile3, t.Eigentuemer(2));
    image::SetField(neu.EigentuemerZeile4, t.EigentuemerStrasse());
    image::SetField(neu.EigentuemerZeile5, t.EigentuemerPLZOrt());
    image::SetField(neu.AusstellerZeile1, t.Aussteller(0));
    image::SetField(neu.AusstellerZeile2, t.Aussteller(1));
    image::SetField(neu.AusstellerZeile3, t.Aussteller(2));
    image::SetField(neu.AusstellerZeile4, t.AusstellerPLZOrt());
    // The signature path is the description's own text; it fits its field as it came.
    image::SetField(neu.UnterschriftdateiPfad, t.Unterschrift());
    // The PDF path is tried first; if it does not fit, the program folder is not tried at all, so
    // one path is reported at a time.
    if (!PfadInFeld(neu.PdfDatei, projekt.GetEEWaermeGPDFName().string(), zuLang) ||
        !PfadInFeld(neu.Programmverzeichnis, programmPfad, zuLang))
        return false;
    neu.A_N_Berechnet = v.A_N > 0 ? v.A_N : 0.0; // negative or not a number: 0

    TProjekt& rechnen = const_cast<TProjekt&>(v); // the limits read the variant only
    const TAnforderungspruefung a(rechnen);
    // Picks the variant's valid procedure. The existing values below are read at this index, while
    // the limits taken from the variant are not: HTStrichMax is read at 0.
    const int i = v.GueltigerVerfahrensindex();
    // Only when both values are 0 does the building count as residential. Either branch sets
    // CBNichtwohngebaeude anew, overwriting what EEWaermeGKopieren brought along from the variant.
    if (v.Gebaeudetyp == 0 && v.Nutzung == 0) {
        neu.Eingaben.CBNichtwohngebaeude = 0;
        neu.QPKeineAnfBerechnet = 0;
        // A limit of 0 or less means that there is no primary energy requirement. The flag then
        // says so, and both QP values are set to 0 instead of being compared.
        if (v.QPDoppelStrichMax[0] > 0) {
            neu.QPVorhandenBerechnet = v.QPDoppelStrich[i];
            neu.QPZulaessigBerechnet = a.QPDoppelSTrichMaxStandardBerechnen();
            neu.HTZulaessigBerechnet = a.HTSTrichMaxStandardBerechnen();
        } else {
            neu.QPKeineAnfBerechnet = 1;
            neu.QPVorhandenBerechnet = 0;
            neu.QPZulaessigBerechnet = 0;
            // Without a QP requirement the HT limit is tightened to 76 percent of the standard
            // value: 0.50 becomes 0.38.
            neu.HTZulaessigBerechnet = a.HTSTrichMaxStandardBerechnen() * 0.76;
        }
    } else {
        neu.Eingaben.CBNichtwohngebaeude = 1;
        neu.QPKeineAnfBerechnet = 0;
        // Here a missing limit clears only the existing QP value and sets the flag; the HT limit
        // stays the variant's own, without the factor of the residential branch.
        if (v.QPStrichMax > 0) {
            neu.QPVorhandenBerechnet = v.QPStrich[i];
        } else {
            neu.QPKeineAnfBerechnet = 1;
            neu.QPVorhandenBerechnet = 0;
        }
        neu.QPZulaessigBerechnet = v.QPStrichMax;
        neu.HTZulaessigBerechnet = v.HTStrichMax[0];
    }
    neu.HTVorhandenBerechnet = v.HTStrich[i];
    // The caller's own value, saved from d before the next line overwrites the whole record.
    neu.Aufrufer = d.Aufrufer;
    d = neu;
    return true;
}

void EEWaermeGZurueckschreiben(const TEEWaermeGDaten& d, TProjekt& v) { EEWaermeGKopieren(d.Eingaben, v.EEWaermeG, false); }

// Gathers the values in a fresh record as EEWaermeGFuellen does, so d is unchanged on false. A
// field added here that the form can edit also needs its line in DatenaufnahmeZurueckschreiben.
bool DatenaufnahmeFuellen(const TProjekt& v, const std::string& programmPfad, TDatenaufnahmeDaten& d)
{
    TDatenaufnahmeDaten neu{};
    neu.CBFenster20Prozent = v.Fenster20Prozent;
    neu.CBRollladenkasten10Prozent = v.Rollladenkasten10Prozent;
    neu.CBVorspruengeUebermessen = v.ZuschlagFuenfProzent;
    neu.CBDachgaubenUebermessen = v.Dachgauben;
    neu.EAnzahlGauben = v.ZuschlagA_Anzahl;
    neu.EGaubenLaenge = v.DachgaubenWert;
    neu.CBKellerabgaengeUebermessen = v.Kellerabgaenge;
    neu.EAnzahlKellerabgaenge = v.KellerabgaengeAnzahl;
    neu.CBHeizkoerpernische50Prozent = v.Heizkoerpernische50Prozent;
    neu.EA_Wohnfl = v.Wohnflaeche;
    neu.RGWohnflaeche = v.WohnflaecheArt;
    // Goes one way only: DatenaufnahmeZurueckschreiben does not take A_N back.
    neu.A_N = v.A_N;
    if (!PfadInFeld(neu.Programmverzeichnis, programmPfad, nullptr)) return false;
    d = neu;
    return true;
}

// Only copies the inputs; nothing is recalculated here. The caller has to run the volume
// calculation and the recalculation afterwards, or the variant's results still belong to the old
// inputs.
void DatenaufnahmeZurueckschreiben(const TDatenaufnahmeDaten& d, TProjekt& v)
{
    v.Fenster20Prozent = d.CBFenster20Prozent;
    v.Rollladenkasten10Prozent = d.CBRollladenkasten10Prozent;
    v.ZuschlagFuenfProzent = d.CBVorspruengeUebermessen;
    v.Dachgauben = d.CBDachgaubenUebermessen;
    v.ZuschlagA_Anzahl = d.EAnzahlGauben;
    v.DachgaubenWert = d.EGaubenLaenge;
    v.Kellerabgaenge = d.CBKellerabgaengeUebermessen;
    v.KellerabgaengeAnzahl = d.EAnzahlKellerabgaenge;
    v.Heizkoerpernische50Prozent = d.CBHeizkoerpernische50Prozent;
    v.Wohnflaeche = d.EA_Wohnfl;
    v.WohnflaecheArt = d.RGWohnflaeche;
}

void KfWFuellen(const TGesamtProjekt& p, TKfWCO2Daten& d)
{
    // Clears all the names first, because the loop stops at the last variant: with three variants,
    // entries 3 to 9 stay empty.
    std::memset(d.Variantennamen, 0, sizeof d.Variantennamen);
    for (unsigned i = 0; i < 10 && i < p.Varianten.GetItemsInContainer(); ++i)
        image::SetField(d.Variantennamen[i], feld::Text(p.Varianten[i]->Name));
    d.Modus = p.KfWFormularStand;
    d.Varianten[0] = p.KfWVarianteVorher;
    d.Varianten[1] = p.KfWVarianteNachher;
    // s is the side of the comparison, in the order of Varianten above: 0 before, 1 after. Each
    // side has three heating entries, j.
    for (int s = 0; s < 2; ++s) {
        for (int j = 0; j < 3; ++j) {
            d.Traeger[s][j] = p.KfWHeizsystem[s][j];
            image::SetField(d.Traegername[s][j], feld::Text(p.KfWHeizsystemName[s][j]));
            d.Deckungsanteil[s][j] = p.KfWDeckungsanteil[s][j];
            d.Faktor[s][j] = p.KfWFaktor[s][j];
        }
        d.Solaranlage[s] = p.KfWSolaranlage[s];
        d.GutschriftAnrechnen[s] = p.KfWGutschriftAnrechnen[s];
        d.GutschriftWert[s] = p.KfWGutschriftWert[s];
        image::SetField(d.Text[s], feld::Text(p.KfWText[s]));
    }
}

// Mirrors KfWFuellen except for the variant names. Values are stored without a range check, so
// whoever uses the two variant indices must allow for one that matches no variant.
void KfWZurueckschreiben(const TKfWCO2Daten& d, TGesamtProjekt& p)
{
    p.KfWFormularStand = d.Modus;
    p.KfWVarianteVorher = d.Varianten[0];
    p.KfWVarianteNachher = d.Varianten[1];
    for (int s = 0; s < 2; ++s) {
        for (int j = 0; j < 3; ++j) {
            p.KfWHeizsystem[s][j] = d.Traeger[s][j];
            image::SetField(p.KfWHeizsystemName[s][j], feld::Text(d.Traegername[s][j]));
            p.KfWDeckungsanteil[s][j] = d.Deckungsanteil[s][j];
            p.KfWFaktor[s][j] = d.Faktor[s][j];
        }
        p.KfWSolaranlage[s] = d.Solaranlage[s];
        p.KfWGutschriftAnrechnen[s] = d.GutschriftAnrechnen[s];
        p.KfWGutschriftWert[s] = d.GutschriftWert[s];
        image::SetField(p.KfWText[s], feld::Text(d.Text[s]));
    }
}
