/*
 * Turns component, window, glazing and frame records into list cells, tests them against the
 * search criteria and prepares them for storing. During a fill a record first has to pass its
 * policy's Pruefen; the browser then writes the name into cell 0 and ZeileZeigen writes the cells
 * after it, so the cell numbers there must follow the order of the columns in Spalten. Text
 * searches upper-case the record's field here and expect the search text upper-cased already.
 * Apart from the constant text tables no state is kept, and the functions that change a record do
 * so in place.
 */
#include "bibliothek/TBibliotheksPolitiken.h"

#include "core/Zahltext.h"
#include "programm/BibliothekIds.h"
#include "programm/EnveloIds.h"
#include "programm/Texte.h"
#include "toolbelt/QVRSprintf.h"

#include <cstdio>
#include <ctime>
#include <time.h>

namespace {

// Texts the program's other scripts hold.
constexpr UINT TextBauteilEinfuegen = 7268, TextBauteilAendern = 7272, TextBauteilKopieren = 7273;
constexpr UINT TextBauteilSpeichern = 7277, TextBauteilNichtGespeichert = 9802;
constexpr UINT TextFensterAendern = 7274, TextFensterEinfuegen = 7275, TextFensterKopieren = 7276;
constexpr UINT TextFensterSpeichern = 7281, TextFensterLoeschen = 7328;
constexpr UINT TextVerglasungEinfuegen = 8459, TextVerglasungSpeichern = 8476;
constexpr UINT TextRahmenEinfuegen = 8559, TextRahmenSpeichern = 8576;
constexpr UINT TextUWert = 7180, TextAlle = 7379, TextBauteil = 7086, TextFenster = 7087;

// A cell of the browsers' lists: the sheets' number form of the settings.
std::string PolZahl(const char* format, double wert) { return QVR_format(format, wert); }

// The title takes the alignment of its cells, so a number column is flush right from the heading
// down.
Spaltenbeschreibung PolSpalte(const std::string& titel, int breite, bool zahl)
{
    Spaltenbeschreibung s;
    s.Titel = titel;
    s.Breite = breite;
    s.Ausrichtung = zahl ? TAusrichtung::Rechts : TAusrichtung::Links;
    s.TitelAusrichtung = s.Ausrichtung;
    return s;
}

// Only feld is upper-cased here: a gross that still holds a small a to z can never be found. An
// empty gross is found at position 0 and so matches every record.
bool PolEnthaelt(const std::string& feld, const std::string& gross)
{
    return bibliothek_politik::Gross(feld).find(gross) != std::string::npos;
}

// Both bounds belong to the range. Written as two negations, the test also lets a NaN through,
// since each comparison with it is false; rewriting it as wert >= min && wert <= max would drop
// such records from the list.
bool PolImBereich(double wert, double min, double max) { return !(wert < min) && !(wert > max); }

} // namespace

namespace bibliothek_politik {

std::string Gross(std::string s)
{
    // Plain range arithmetic keeps the result independent of the locale and is defined for
    // Windows-1252 letters, which are negative where char is signed. A small umlaut therefore
    // doesn't match its capital.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Datum(int monat, int jahr)
{
    // Only the year decides: month 0 with year 2004 gives "00/2004". Two ints of up to 11
    // characters, the slash and the terminator need 24 bytes, so text can't be cut.
    if (jahr == 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%d", monat, jahr);
    return text;
}

bool HerstellerEnthaelt(const char (&zeilen)[5][45], const std::string& gross)
{
    // Each line is searched by itself, so a text that runs from one line into the next isn't
    // found. The array reference keeps the length 45, which lets Feld stop at the end of a line
    // filled without a terminator.
    for (const auto& zeile : zeilen)
        if (PolEnthaelt(Feld(zeile), gross)) return true;
    return false;
}

void DatumSetzen(int16_t& jahr, int16_t& monat)
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    // tm counts years from 1900 and months from 0: May 2004 arrives as 104 and 4 and is stored as
    // 2004 and 5. The year comes first in this parameter list but second in Datum; the compiler
    // wouldn't notice a swap.
    jahr = static_cast<int16_t>(t.tm_year + 1900);
    monat = static_cast<int16_t>(t.tm_mon + 1);
}

} // namespace bibliothek_politik

using bibliothek_politik::Feld;

// --- components ---

const TBefehlsTexte TBauteilPolitik::Texte = {
    TextBauteilEinfuegen, IDS_BT_GENAU_EINEN_EINFUEGEN, IDS_BT_NICHT_EINGEFUEGT,
    TextBauteilKopieren, IDS_BT_GENAU_EINEN_KOPIEREN, IDS_KEIN_BAUTEIL, TextBauteilSpeichern, TextBauteilNichtGespeichert,
    IDS_BT_IN_ANWENDER_GESPEICHERT,
    TextBauteilAendern, IDS_BT_GENAU_EINEN_AENDERN, IDS_DATEI_FEHLER, IDS_NICHT_GEFUNDEN, IDS_AENDERUNGEN_NICHT_GESPEICHERT,
    IDS_BT_LOESCHEN, IDS_BT_LOESCHEN_FRAGE, IDS_BT_NICHT_GELOESCHT,
    IDS_BT_UMBENENNEN, IDS_BT_GENAU_EINEN_UMBENENNEN, IDS_NAME_NICHT_GESPEICHERT};

bool TBauteilPolitik::TKriterien::Pruefen(const TRBauteil& b) const
{
    // A criterion counts only when its switch is on, and all that are on must hold; with none on
    // every record passes. The stored value is compared, not the displayed one: 0.2404 fails a
    // maximum of 0.24 although the list shows three decimals.
    if (Name && !PolEnthaelt(Feld(b.Name), NameText)) return false;
    if (U && !PolImBereich(b.k_Wert, UMin, UMax)) return false;
    if (Dicke && !PolImBereich(b.Dicke, DickeMin, DickeMax)) return false;
    return true;
}

std::vector<Spaltenbeschreibung> TBauteilPolitik::Spalten()
{
    // The escape \xb2 is the superscript two in Windows-1252. It ends at the K because that is no
    // hex digit; a digit or a letter from a to f there would be read as part of it.
    return {PolSpalte(Text(TextBauteil), 250, false), PolSpalte(Text(TextUWert) + " [W/m\xb2K]", 100, true),
            PolSpalte(Text(IDS_SPALTE_DICKE) + " [mm]", -1, true)};
}

void TBauteilPolitik::ZeileZeigen(TTreeListInterface& baum, int zeile, const TRBauteil& b)
{
    baum.SetCellText(zeile, 1, PolZahl("%4.3lf", b.k_Wert).c_str());
    baum.SetCellText(zeile, 2, PolZahl("%1.0lf", b.Dicke).c_str());
}

std::string TBauteilPolitik::GruppenZeile(int g)
{
    char text[80];
    // Row 0 stands for all groups, so the kinds are shifted by one: row 6 shows kind 5 as " 6",
    // two spaces and the name. A name too long for the 80 bytes is cut.
    const std::string name = g == 0 ? Text(TextAlle) : ArtName(g - 1);
    std::snprintf(text, sizeof text, "%2d%s%s", g, "  ", name.c_str());
    return text;
}

std::string TBauteilPolitik::ArtName(int k)
{
    if (k < 0 || k > 8) return "";
    // Relies on the nine kind names having consecutive text ids in the order of the kinds.
    return Text(IDS_BAUTEILART_ERSTER + k);
}

void TBauteilPolitik::Voreinstellen(TRBauteil& b)
{
    // The group must be in the key before this call. Group 6 gives kind 5 with 0.17 and 0.0, group
    // 7 gives kind 6 with 0.13 on both sides, group 1 gives kind 0 with 0.13 and 0.04. Group 0 or
    // one above 9 leaves the record as it was.
    const int art = b.Schluessel.Gruppe - 1;
    if (art < 0 || art > 8) return;
    b.Bauteilart = static_cast<int16_t>(art);
    b.Rsi = art == 5 ? 0.17 : 0.13;
    b.Rse = art == 5 ? 0.0 : (art == 6 || art == 7 ? 0.13 : 0.04);
    if (art >= 2 && art <= 4) b.Klima.ThetaOberflaecheVerdunstung = 20.0;
}

void TBauteilPolitik::InAnwenderEinordnen(TRBauteil& b)
{
    // The group stays, since it carries the kind; the other three libraries set it to 0. Flush
    // empties the list of the record passed in, so this must be given the copy and not the
    // original.
    b.Schluessel.Untergruppe = 0;
    b.Schluessel.Nummer = 0;
    b.Nummer = -1;
    b.PBauteilListe.Flush();
}

// --- window types ---

const TBefehlsTexte TFensterPolitik::Texte = {
    TextFensterEinfuegen, IDS_FS_GENAU_EINEN_EINFUEGEN, IDS_FS_NICHT_EINGEFUEGT,
    TextFensterKopieren, IDS_FS_GENAU_EINEN_KOPIEREN, IDS_KEIN_FENSTER, TextFensterEinfuegen, IDS_FS_NICHT_EINGEFUEGT,
    IDS_FS_IN_ANWENDER_GESPEICHERT,
    TextFensterAendern, IDS_FS_GENAU_EINEN_AENDERN, IDS_DATEI_FEHLER, IDS_NICHT_GEFUNDEN, IDS_AENDERUNGEN_NICHT_GESPEICHERT,
    TextFensterLoeschen, IDS_FS_LOESCHEN_FRAGE, IDS_FS_NICHT_GELOESCHT,
    IDS_FS_UMBENENNEN, IDS_FS_GENAU_EINEN_UMBENENNEN, IDS_NAME_NICHT_GESPEICHERT};

bool TFensterPolitik::TKriterien::Pruefen(const TRFenster& f) const
{
    // The manufacturer search covers all five lines while the list shows only the first, so a hit
    // need not display the searched text. G and Klasse have an upper bound only, and a value equal
    // to it passes.
    if (Hersteller && !bibliothek_politik::HerstellerEnthaelt(f.Herstellerzeilen, HerstellerText)) return false;
    if (Name && !PolEnthaelt(Feld(f.Bezeichnung), NameText)) return false;
    if (U && !PolImBereich(f.U_w, UMin, UMax)) return false;
    if (G && f.Verglasung.g > GMax) return false;
    if (Klasse && static_cast<double>(f.Fugenklasse) > KlasseMax) return false;
    return true;
}

std::vector<Spaltenbeschreibung> TFensterPolitik::Spalten()
{
    return {PolSpalte(Text(TextFenster), 125, false), PolSpalte(Text(IDS_SPALTE_HERSTELLER), 125, false),
            PolSpalte("U_w [W/m\xb2K]", 60, true), PolSpalte(Text(IDS_SPALTE_G_FAKTOR) + " [-]", 70, true),
            PolSpalte(Text(IDS_SPALTE_FUGENKLASSE), 70, true), PolSpalte(Text(IDS_SPALTE_DATUM), -1, true)};
}

void TFensterPolitik::ZeileZeigen(TTreeListInterface& baum, int zeile, const TRFenster& f)
{
    // Cell 1 is the second column of Spalten. A column added or moved there needs the same change
    // in these numbers.
    baum.SetCellText(zeile, 1, Feld(f.Herstellerzeilen[0]).c_str());
    baum.SetCellText(zeile, 2, PolZahl("%3.2lf", f.U_w).c_str());
    baum.SetCellText(zeile, 3, PolZahl("%3.2lf", f.Verglasung.g).c_str());
    baum.SetCellText(zeile, 4, std::to_string(f.Fugenklasse).c_str());
    baum.SetCellText(zeile, 5, bibliothek_politik::Datum(f.Monat, f.Jahr).c_str());
}

void TFensterPolitik::InAnwenderEinordnen(TRFenster& f)
{
    // The database part of the key isn't touched here; only the place within it is reset.
    f.Schluessel.Gruppe = 0;
    f.Schluessel.Untergruppe = 0;
    f.Schluessel.Nummer = 0;
    f.Nummer = -1;
    f.PFensterListe.Flush();
}

// --- glazings ---

const TBefehlsTexte TVerglasungPolitik::Texte = {
    TextVerglasungEinfuegen, IDS_VG_GENAU_EINEN_EINFUEGEN, IDS_VG_NICHT_EINGEFUEGT,
    IDS_VG_KOPIEREN, IDS_VG_GENAU_EINEN_KOPIEREN, IDS_KEINE_VERGLASUNG, TextVerglasungEinfuegen, IDS_VG_NICHT_EINGEFUEGT,
    IDS_VG_IN_ANWENDER_GESPEICHERT,
    IDS_VG_AENDERN, IDS_VG_GENAU_EINEN_AENDERN, IDS_DATEI_FEHLER, IDS_NICHT_GEFUNDEN, IDS_AENDERUNGEN_NICHT_GESPEICHERT,
    IDS_VG_LOESCHEN, IDS_VG_LOESCHEN_FRAGE, IDS_VG_NICHT_GELOESCHT,
    IDS_VG_UMBENENNEN, IDS_VG_GENAU_EINEN_UMBENENNEN, IDS_NAME_NICHT_GESPEICHERT};

bool TVerglasungPolitik::TKriterien::Pruefen(const TVerglasung& v) const
{
    // Same scheme as for the windows, with U_g as the U value and without a class criterion.
    if (Hersteller && !bibliothek_politik::HerstellerEnthaelt(v.Herstellerzeilen, HerstellerText)) return false;
    if (Name && !PolEnthaelt(Feld(v.Name), NameText)) return false;
    if (U && !PolImBereich(v.U_g, UMin, UMax)) return false;
    if (G && v.g > GMax) return false;
    return true;
}

std::vector<Spaltenbeschreibung> TVerglasungPolitik::Spalten()
{
    return {PolSpalte(Text(IDS_SPALTE_VERGLASUNG), 125, false), PolSpalte(Text(IDS_SPALTE_HERSTELLER), 125, false),
            PolSpalte("U_w [W/m\xb2K]", 60, true), PolSpalte(Text(IDS_SPALTE_G_FAKTOR) + " [-]", 70, true),
            PolSpalte(Text(IDS_SPALTE_DATUM), -1, true)};
}

void TVerglasungPolitik::ZeileZeigen(TTreeListInterface& baum, int zeile, const TVerglasung& v)
{
    // There is no class column here, so the date sits in cell 4 and not in cell 5 as for the
    // windows.
    baum.SetCellText(zeile, 1, Feld(v.Herstellerzeilen[0]).c_str());
    baum.SetCellText(zeile, 2, PolZahl("%3.2lf", v.U_g).c_str());
    baum.SetCellText(zeile, 3, PolZahl("%3.2lf", v.g).c_str());
    baum.SetCellText(zeile, 4, bibliothek_politik::Datum(v.Monat, v.Jahr).c_str());
}

void TVerglasungPolitik::InAnwenderEinordnen(TVerglasung& v)
{
    // Only the key is reset; unlike for components and windows, no project number or placement
    // list is touched.
    v.Schluessel.Gruppe = 0;
    v.Schluessel.Untergruppe = 0;
    v.Schluessel.Nummer = 0;
}

// --- frames ---

const TBefehlsTexte TRahmenPolitik::Texte = {
    TextRahmenEinfuegen, IDS_RA_GENAU_EINEN_EINFUEGEN, IDS_RA_NICHT_EINGEFUEGT,
    IDS_RA_KOPIEREN, IDS_RA_GENAU_EINEN_KOPIEREN, IDS_KEIN_RAHMEN, TextRahmenEinfuegen, IDS_RA_NICHT_EINGEFUEGT,
    IDS_RA_IN_ANWENDER_GESPEICHERT,
    IDS_RA_AENDERN, IDS_RA_GENAU_EINEN_AENDERN, IDS_DATEI_FEHLER, IDS_NICHT_GEFUNDEN, IDS_AENDERUNGEN_NICHT_GESPEICHERT,
    IDS_RA_LOESCHEN, IDS_RA_LOESCHEN_FRAGE, IDS_RA_NICHT_GELOESCHT,
    IDS_RA_UMBENENNEN, IDS_RA_GENAU_EINEN_UMBENENNEN, IDS_NAME_NICHT_GESPEICHERT};

bool TRahmenPolitik::TKriterien::Pruefen(const TRahmen& r) const
{
    // The U bounds apply to U_fBW, the same value that cell 2 shows with two decimals.
    if (Hersteller && !bibliothek_politik::HerstellerEnthaelt(r.Herstellerzeilen, HerstellerText)) return false;
    if (Name && !PolEnthaelt(Feld(r.Name), NameText)) return false;
    if (U && !PolImBereich(r.U_fBW, UMin, UMax)) return false;
    return true;
}

std::vector<Spaltenbeschreibung> TRahmenPolitik::Spalten()
{
    return {PolSpalte(Text(IDS_SPALTE_RAHMEN), 125, false), PolSpalte(Text(IDS_SPALTE_HERSTELLER), 125, false),
            PolSpalte("U_f,Bw [W/m\xb2K]", 60, true), PolSpalte(Text(IDS_SPALTE_DATUM), -1, true)};
}

void TRahmenPolitik::ZeileZeigen(TTreeListInterface& baum, int zeile, const TRahmen& r)
{
    // With neither a g nor a class column the date moves up to cell 3, the last of the four
    // columns.
    baum.SetCellText(zeile, 1, Feld(r.Herstellerzeilen[0]).c_str());
    baum.SetCellText(zeile, 2, PolZahl("%3.2lf", r.U_fBW).c_str());
    baum.SetCellText(zeile, 3, bibliothek_politik::Datum(r.Monat, r.Jahr).c_str());
}

void TRahmenPolitik::InAnwenderEinordnen(TRahmen& r)
{
    r.Schluessel.Gruppe = 0;
    r.Schluessel.Untergruppe = 0;
    r.Schluessel.Nummer = 0;
}
