/*
 * Turns the text of two kinds of export file, a CAD list and a photo survey, into records of text
 * fields whose checked numbers are in plain form. Both readers take the whole file as one string,
 * fetch its lines from TLeser, split them with Felder and have the numbers tested by Zahl. The
 * first fault ends the reading: its line and reason go into the caller's TFehler and the records
 * are emptied, so a caller gets the complete result or none. The two check functions open a file
 * by path and compare only its beginning.
 */
#include "shell/FlaechenImport.h"
#include "core/Zahltext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace flaechenimport {

namespace {

// What the import operations take; beyond it a value is no building element's.
constexpr double kMaxFlaeche = 1.0e6; // [m2]
constexpr double kMaxVolumen = 1.0e8; // [m3]
constexpr double kMaxNeigung = 180.0; // [°]
constexpr double kMaxAnzahl = 1.0e6;

constexpr std::string_view kCadKennung = "isb2ENEV Version 1.0";
constexpr std::string_view kFotoKennung = "ProjektID";
constexpr std::string_view kQuadratmeter = "m\xb2";

struct TZeile {
    // A view into the file's text, valid only while the caller keeps that text.
    std::string_view Text; // without the line end's CR and LF
    // The readers treat a length below 3 as a blank line; a bare CR LF has 2.
    size_t Laenge;         // with them
};

bool Kennung(const std::string& pfad, std::string_view kennung)
{
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return false;
    std::string anfang(kennung.size(), '\0');
    f.read(anfang.data(), static_cast<std::streamsize>(anfang.size()));
    // A file shorter than the mark fails by the count of bytes read.
    return f.gcount() == static_cast<std::streamsize>(kennung.size()) && anfang == kennung;
}

// A line's fields separated by tabs: exactly n, missing ones empty; the text behind further
// tabs goes to the last field. Carriage returns never enter a field.
std::vector<std::string> Felder(std::string_view zeile, size_t n)
{
    std::vector<std::string> f(1);
    f.reserve(n);
    for (char c : zeile) {
        if (c == '\r') continue;
        if (c == '\t') {
            // Only the first n - 1 tabs separate, later ones vanish: with n = 2, a, b and c
            // between tabs become a and bc.
            if (f.size() < n) f.emplace_back();
        } else f.back().push_back(c);
    }
    f.resize(n);
    return f;
}

class TLeser {
public:
    TLeser(std::string_view datei, TFehler& fehler) : Datei(datei), Fehler(fehler) {}

    // The next line, or false at the end or after a fault (then `Fehler` tells).
    bool Naechste(TZeile& z)
    {
        if (Fehlerhaft || Pos >= Datei.size()) return false;
        const size_t lf = Datei.find('\n', Pos);
        const size_t ende = lf == std::string_view::npos ? Datei.size() : lf + 1;
        z.Laenge = ende - Pos;
        std::string_view text = Datei.substr(Pos, z.Laenge);
        // Position and line number move on before the checks, so a fault names the line just read,
        // counted from 1.
        Pos = ende;
        ++Nummer;
        if (z.Laenge > kMaxZeilenlaenge) return Melden("Die Zeile ist l\xe4nger als 4096 Zeichen.");
        if (text.find('\0') != std::string_view::npos) return Melden("Die Zeile enth\xe4lt ein Nullzeichen.");
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        z.Text = text;
        return true;
    }

    // A number field checked and replaced by the plain text of its number.
    bool Zahl(std::string& feld, const char* name, double max, bool komma)
    {
        std::string text = feld;
        if (komma)
            for (char& c : text)
                if (c == ',') c = '.';
        // The CAD program writes a decimal point: a comma after the digits would cut the
        // number, so the file is taken for a faulty one.
        if (!komma) {
            size_t i = text.find_first_not_of(" \t");
            if (i == std::string::npos) i = text.size(); // a blank field: no digits to look past
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
            // Only a comma between digits is a fault: 12,5 is refused, while 12 followed by a
            // comma and a blank is read as 12.
            if (i + 1 < text.size() && text[i] == ',' && text[i + 1] >= '0' && text[i + 1] <= '9') {
                std::string grund = name;
                grund += " hat ein Dezimalkomma, die Datei schreibt Zahlen mit Dezimalpunkt.";
                return Melden(grund);
            }
        }
        const double wert = ZahlAmAnfang(text);
        // Infinity from an overflowing number fails here too. Text without digits counts as 0 and
        // passes.
        if (!std::isfinite(wert) || wert < 0.0 || wert > max) {
            char grund[160];
            zahltext::Drucken(grund, sizeof grund, "%s ist keine Zahl von 0 bis %.0f.", name, max);
            return Melden(grund);
        }
        char puffer[32];
        // to_chars ignores the locale and writes the shortest text that reads back as the same
        // number. The comparison turns a negative zero into a plain 0.
        const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert == 0.0 ? 0.0 : wert);
        feld.assign(puffer, ergebnis.ptr);
        return true;
    }

    bool Datensatz(TDatensaetze& s)
    {
        // Asked before a record is added; elements and volumes count together.
        if (s.Elemente.size() + s.Volumen.size() < kMaxDatensaetze) return true;
        return Melden("Die Datei hat mehr als 5000 Datens\xe4tze.");
    }

    // Always returns false, so that a caller can report and leave in one statement.
    bool Melden(const std::string& grund)
    {
        Fehlerhaft = true;
        Fehler.Zeile = Nummer;
        Fehler.Grund = grund;
        return false;
    }

    // Naechste returns false at the end of the file and after a fault; the readers tell the two
    // apart by this flag.
    bool Fehlerhaft = false;

private:
    std::string_view Datei;
    TFehler& Fehler;
    size_t Pos = 0;
    size_t Nummer = 0;
};

bool Groesse(std::string_view datei, TFehler& fehler)
{
    if (datei.size() <= kMaxDateigroesse) return true;
    fehler = {0, "Die Datei ist gr\xf6\xdf" "er als 4 MB."};
    return false;
}

} // namespace

double ZahlAmAnfang(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negativ = false;
    // The sign is handled here because from_chars accepts no plus.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    const size_t zahl = i;
    const auto ziffern = [&] {
        const size_t a = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - a;
    };
    size_t n = ziffern();
    if (i < text.size() && text[i] == '.') {
        ++i;
        n += ziffern();
    }
    // Digits on either side of the point are enough: .5 and 5. are numbers, a lone point is 0.
    if (n == 0) return 0.0;
    size_t ende = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // An exponent counts only with digits: 3e+ is read as 3.
        if (ziffern() > 0) ende = i;
    }
    double wert = 0.0;
    const auto [p, fehler] = std::from_chars(text.data() + zahl, text.data() + ende, wert);
    if (fehler == std::errc::result_out_of_range) {
        // Too small rounds to 0; too large is no number of a building.
        const std::string_view t = text.substr(zahl, ende - zahl);
        const size_t e = t.find_first_of("eE");
        // 1e-400 becomes 0, 1e400 infinity, which Zahl then refuses.
        wert = e != std::string_view::npos && t.find('-', e) != std::string_view::npos ? 0.0 : HUGE_VAL;
    }
    return negativ ? -wert : wert;
}

bool GlaserCadDateiPruefen(const std::string& pfad) { return Kennung(pfad, kCadKennung); }

bool FotoaufmassDateiPruefen(const std::string& pfad) { return Kennung(pfad, kFotoKennung); }

bool GlaserCadLesen(std::string_view datei, TDatensaetze& saetze, TFehler& fehler)
{
    saetze = {};
    if (!Groesse(datei, fehler)) return false;
    TLeser leser(datei, fehler);
    TZeile z;
    size_t nummer = 0;
    bool ueberspringen = false, elemente = true;
    while (leser.Naechste(z)) {
        ++nummer;
        if (ueberspringen) {
            ueberspringen = false;
            continue;
        }
        if (nummer <= 2) continue;
        // A blank line closes the elements: the line after it is skipped and the volumes follow.
        // Blank lines among the volumes skip their next line too.
        if (z.Laenge < 3) {
            ueberspringen = true;
            elemente = false;
            continue;
        }
        if (!leser.Datensatz(saetze)) break;
        std::vector<std::string> f = Felder(z.Text, 6);
        if (elemente) {
            // The tilt matters for windows and roofs only.
            if ((f[1] == "Fenster_Aussen" || f[1] == "Dach") && !leser.Zahl(f[3], "Die Neigung", kMaxNeigung, false))
                break;
            if (!leser.Zahl(f[5], "Die Fl\xe4" "che", kMaxFlaeche, false)) break;
            saetze.Elemente.push_back(std::move(f));
        } else {
            // Split into six and then cut to four; splitting into four would append the text
            // behind further tabs to the volume.
            f.resize(4);
            if (!leser.Zahl(f[3], "Das Volumen", kMaxVolumen, false)) break;
            saetze.Volumen.push_back(std::move(f));
        }
    }
    if (!leser.Fehlerhaft) return true;
    saetze = {};
    return false;
}

bool FotoaufmassLesen(std::string_view datei, TDatensaetze& saetze, TFehler& fehler)
{
    saetze = {};
    if (!Groesse(datei, fehler)) return false;
    TLeser leser(datei, fehler);
    TZeile z;
    bool kopf = true;
    static const char* const kFenstercodes[] = {"FA", "FD", "FG", "FW"};
    while (leser.Naechste(z)) {
        if (kopf) {
            kopf = false;
            continue;
        }
        // The first blank line ends the survey; whatever follows is not read.
        if (z.Laenge < 3) break;
        if (!leser.Datensatz(saetze)) break;
        const std::vector<std::string> f = Felder(z.Text, 19);
        // From here on the numbers count in the new order: 0 is the code, 3 the tilt, 5 the area,
        // 6 the count, 7 the total area and 8 the unit.
        std::vector<std::string> s = {f[4], f[5], f[6], f[7], f[10], f[11], f[12], f[13], f[16], f[8]};
        // A line of another unit makes nothing; its numbers are not looked at.
        if (s[8] == kQuadratmeter) {
            bool fenster = false;
            for (const char* c : kFenstercodes) fenster = fenster || s[0] == c;
            // Windows need a valid tilt, all others a valid total area; the field not checked
            // keeps its text. Decimal commas are accepted here.
            if (fenster && !leser.Zahl(s[3], "Die Neigung", kMaxNeigung, true)) break;
            if (!leser.Zahl(s[5], "Die Fl\xe4" "che", kMaxFlaeche, true)) break;
            if (!leser.Zahl(s[6], "Die Anzahl", kMaxAnzahl, true)) break;
            if (!fenster && !leser.Zahl(s[7], "Die Gesamtfl\xe4" "che", kMaxFlaeche, true)) break;
        }
        // Lines of another unit are stored as well, unchanged, and count towards the limit.
        saetze.Elemente.push_back(std::move(s));
    }
    if (!leser.Fehlerhaft) return true;
    saetze = {};
    return false;
}

} // namespace flaechenimport
