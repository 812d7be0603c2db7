/*
 * Turns a material record into the ten text cells of a list row and gives a new record its
 * defaults. Spalten fixes the column order, and ZeileZeigen writes cells 1 to 9 by those same
 * numbers, so a column added or moved in one must be changed in the other. Everything is static
 * and keeps no state; names and titles come from the string resources.
 */
#include "bibliothek/TBaustoffPolitik.h"

#include "core/Zahltext.h"
#include "programm/BibliothekIds.h"
#include "programm/EnveloIds.h"
#include "programm/Texte.h"
#include "records/SchichtWiderstand.h"
#include "toolbelt/QVRSprintf.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <time.h>

namespace {

// A cell of the material list: the sheets' number form of the settings.
std::string Zahl(const char* format, double wert) { return QVR_format(format, wert); }

// The title takes the alignment of its cells: numbers stand right, texts left.
Spaltenbeschreibung Spalte(const std::string& titel, int breite, bool zahl)
{
    Spaltenbeschreibung s;
    s.Titel = titel;
    s.Breite = breite;
    s.Ausrichtung = zahl ? TAusrichtung::Rechts : TAusrichtung::Links;
    s.TitelAusrichtung = s.Ausrichtung;
    return s;
}

} // namespace

const TBefehlsTexte TBaustoffPolitik::Texte = {
    IDS_BAUSTOFF_EINFUEGEN, IDS_GENAU_EINEN_EINFUEGEN, IDS_NICHT_EINGEFUEGT,
    IDS_BAUSTOFF_KOPIEREN, IDS_GENAU_EINEN_KOPIEREN, IDS_KEIN_BAUSTOFF, IDS_BAUSTOFF_SPEICHERN, IDS_NICHT_GESPEICHERT,
    IDS_IN_ANWENDER_GESPEICHERT,
    IDS_BAUSTOFF_AENDERN, IDS_GENAU_EINEN_AENDERN, IDS_DATEI_FEHLER, IDS_NICHT_GEFUNDEN, IDS_AENDERUNGEN_NICHT_GESPEICHERT,
    IDS_BAUSTOFF_LOESCHEN, IDS_LOESCHEN_FRAGE, IDS_NICHT_GELOESCHT};

std::vector<Spaltenbeschreibung> TBaustoffPolitik::Spalten()
{
    // The escapes are Windows-1252 bytes. A hex escape runs on over following hex digits, so a
    // unit placed after one must not begin with 0 to 9 or A to F; here K, ] and _ end it.
    return {Spalte(Text(IDS_SPALTE_BAUSTOFF), 125, false),
            Spalte(Text(IDS_SPALTE_HERSTELLER), 125, false),
            Spalte(Text(IDS_SPALTE_DICKE) + " [mm]", 60, true),
            Spalte(Text(IDS_SPALTE_DICHTE) + " [kg/m\xb3]", 60, true),
            Spalte(Text(IDS_SPALTE_LAMBDA) + " [W/mK]", 60, true),
            Spalte("R [m\xb2K/W]", 80, true),
            Spalte("\xb5_min [-]", 80, true),
            Spalte("\xb5_max [-]", 80, true),
            Spalte("C [J/kgK]", 80, true),
            Spalte(Text(IDS_SPALTE_DATUM), -1, true)};
}

// The list's own rule for a material without conductivity: it shows the resistance of a
// conductivity of 0.0001 W/(m K), so that such a row stands out without the huge figure of
// the layer computations' kLambdaMin (which the component's own rows and results use).
double TBaustoffPolitik::Widerstand(const TBaustoff& b)
{
    constexpr double listenLambdaMin = 1e-4; // [W/(m K)]
    // 100 mm without lambda gives 0.1 / 0.0001 = 1000 m2 K/W. The test also keeps a zero lambda
    // out of the division.
    return b.Lambda > 0 ? SchichtWiderstand(b.Dicke, b.Lambda) : MmInM(b.Dicke) / listenLambdaMin;
}

std::string TBaustoffPolitik::MitStellen(double wert)
{
    // 9.5 becomes "9.50", 12.34 becomes "12.3" and 250 stays "250".
    const int stellen = wert < 10 ? 2 : (wert < 100 ? 1 : 0);
    return QVR_format("%1.*lf", stellen, wert);
}

void TBaustoffPolitik::ZeileZeigen(TTreeListInterface& baum, int zeile, const TBaustoff& b)
{
    const auto zelle = [&](int spalte, const std::string& text) { baum.SetCellText(zeile, spalte, text.c_str()); };
    zelle(1, TBaustoffPolitik::Feld(b.Herstellerzeilen[0]));
    zelle(2, Zahl("%1.0lf", b.Dicke));
    zelle(3, Zahl("%1.0lf", b.Rohdichte));
    zelle(5, Zahl("%4.3lf", Widerstand(b)));
    // System materials have no lambda, mu or heat capacity to show, so these cells get a dash; R
    // in column 5 is written for both kinds.
    if (b.Schluessel.IsSystemBaustoff()) {
        for (int s : {4, 6, 7, 8}) zelle(s, "-");
    } else {
        zelle(4, Zahl("%4.3lf", b.Lambda));
        zelle(6, b.SdVorgabe ? "-" : Zahl("%1.0lf", b.MuMin));
        zelle(7, b.SdVorgabe ? "-" : Zahl("%1.0lf", b.MuMax));
        zelle(8, Zahl("%1.0lf", b.SpezWaermekapazitaet));
    }
    char datum[32] = "-";
    // Year 0 means no date and leaves the dash; month 3 of 2024 reads "03/2024".
    if (b.Jahr != 0) std::snprintf(datum, sizeof datum, "%02d/%d", b.Monat, b.Jahr);
    zelle(9, datum);
}

// The sub-group names must have consecutive string ids, since k is simply added to the first.
std::string TBaustoffPolitik::UntergruppenName(int k) { return Text(IDS_UNTERGRUPPE_ERSTER + k); }

std::string TBaustoffPolitik::GruppenName(int g) { return Text(IDS_BAUSTOFFGRUPPE_ERSTER + g); }

void TBaustoffPolitik::Voreinstellen(TBaustoff& b)
{
    const int g = b.Schluessel.Gruppe;
    // Four groups have a hatch of their own; for the others the group number itself is the hatch
    // code. The key's group must therefore be set before this call.
    b.Schichtgrafik = static_cast<int16_t>(g == 2 ? SchichtgrafikUnbewehrterBeton
                                           : g == 4 ? SchichtgrafikMauerwerk
                                           : g == 10 ? SchichtgrafikBeton
                                           : g == 13 ? SchichtgrafikDaemmstoff
                                                     : g);
    b.VoreinstellungSpezifischeWaermekapazitaet();
}

void TBaustoffPolitik::DatumSetzen(TBaustoff& b)
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 are stored as 2024 and 3.
    b.Jahr = static_cast<int16_t>(t.tm_year + 1900);
    b.Monat = static_cast<int16_t>(t.tm_mon + 1);
}
