/*
 * Feeds arbitrary bytes to the program's file and text readers and checks rules that must hold
 * whatever the bytes are. AlleLeser lists the readers; an entry joins a function that makes
 * well-formed samples, one that reads bytes and sorts the outcome into a Befund, and a rule for
 * the outcome of a sample cut short. A broken rule ends the process through Verletzt. Readers that
 * open files by name work in one temporary folder per process, with fixed file names, so two of
 * them must not run at the same time in one process.
 */
#include "Leser.h"
#include "LeserHilfen.h"

#include "core/ByteImage.h"
#include "model/TBaustoffDatei.h"
#include "model/TBeschreibung.h"
#include "records/TDateiKopf.h"
#include "model/TDimVolumen.h"
#include "model/TEnergietraeger.h"
#include "model/TFormelSammlung.h"
#include "records/TTextString.h"
#include "normtables/TNormdaten.h"
#include "programm/ProjektSperre.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/ProfileText.h"
#include "toolbelt/TCalculator.h"
#include "win/FileHelpers.h"
#include "win/Profile.h"
#include "win/ResourceImage.h"
#include "win/ResourceScript.h"
#include "win/ScriptedMessageBoxes.h"
#include "win/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace fuzz {

const char* Text(Befund b)
{
    switch (b) {
    case Befund::Ganz: return "whole";
    case Befund::Kurz: return "short, defaults";
    case Befund::Fehler: return "reported";
    case Befund::Beliebig: return "any";
    }
    // Reached just by a value outside the four; the switch has no default label, so a compiler
    // that warns about switches can point out a new Befund missing here.
    return "?";
}

// Does not return, so callers go on without an else branch. The abort is what a fuzzer records as
// a crash. It also skips the destructors of static objects, so the working folder stays behind
// with the file that broke the rule.
void Verletzt(const char* leser, const std::string& regel)
{
    std::fprintf(stderr, "%s: %s\n", leser, regel.c_str());
    std::fflush(stderr);
    std::abort();
}

// A cut sample counts as whole just where one of its Grenzen lies. The material library's first
// one is 516: a cut there must read as whole, a cut at 515 must be reported. A sample without
// Grenzen is whole at its full length alone.
Befund SchnittStreng(const TMuster& m, size_t laenge)
{
    if (laenge == m.Daten.size()) return Befund::Ganz;
    return std::find(m.Grenzen.begin(), m.Grenzen.end(), laenge) != m.Grenzen.end() ? Befund::Ganz : Befund::Fehler;
}

// For files that may end early once their header is there. With a Kopf of 512, a cut at 511 must
// be reported, one at 512 reads as short with defaults, and the full length is whole.
Befund SchnittKurz(const TMuster& m, size_t laenge)
{
    if (laenge < m.Kopf) return Befund::Fehler;
    return laenge < m.Daten.size() ? Befund::Kurz : Befund::Ganz;
}

// Makes no demand on a cut sample; it serves text formats in which a cut may leave another valid
// text.
Befund SchnittBeliebig(const TMuster&, size_t) { return Befund::Beliebig; }

namespace {

// One folder per process for the files the readers open by name, removed at the end.
class TArbeitsordner {
public:
    TArbeitsordner()
    {
        // In memory where there is such a folder: the library saves sync their files.
        std::error_code ec;
        const fs::path basis = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                                   ? fs::path("/dev/shm")
                                   : fs::temp_directory_path();
        // mkdtemp replaces the six X in place, so it needs a string of its own to write to. The
        // path is taken over on success alone; an empty one tells Ordner that there is no folder.
        std::string vorlage = (basis / "fuzzleser_XXXXXX").string();
        if (::mkdtemp(vorlage.data())) pfad = vorlage;
    }
    ~TArbeitsordner()
    {
        std::error_code ec;
        if (!pfad.empty()) fs::remove_all(pfad, ec);
    }
    std::string pfad;
};

} // namespace

// A folder of that name in the process's folder, with a trailing '/'; emptied when asked.
std::string Ordner(const char* name, bool leeren)
{
    // Made at the first call and kept until the process ends. The folders inside it outlive a call
    // too, so what an earlier input wrote is still there unless the caller asks for emptying.
    static TArbeitsordner basis;
    if (basis.pfad.empty()) Verletzt(name, "no temporary folder");
    const fs::path p = fs::path(basis.pfad) / name;
    std::error_code ec;
    if (leeren) fs::remove_all(p, ec);
    fs::create_directories(p, ec);
    return p.string() + "/";
}

void DateiSchreiben(const std::string& pfad, std::string_view daten)
{
    // Opening with "wb" cuts an older file to nothing, so a short input written after a longer one
    // under the same name has no tail of the old bytes.
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) Verletzt("fuzz", "cannot write " + pfad);
    if (!daten.empty()) std::fwrite(daten.data(), 1, daten.size(), f);
    std::fclose(f);
}

std::string DateiLesen(const std::string& pfad)
{
    std::string s;
    DateiLesen(pfad, s);
    return s;
}

// For files that have to be there: a failed read ends the process, and callers have no result to
// check. Where a file may be missing, FileExists has to be asked first, as TProjektdateien::Lesen
// does for the settings.
void DateiLesen(const std::string& pfad, std::string& ziel)
{
    if (ReadWholeFile(pfad, ziel) != 0) Verletzt("fuzz", "cannot read " + pfad);
}

// Compares piece by piece, so a large file is never held whole. The static buffer is shared by the
// calls, which therefore must not overlap.
bool DateiGleich(const std::string& pfad, std::string_view daten)
{
    FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) Verletzt("fuzz", "cannot read " + pfad);
    // Unbuffered: each piece goes from the file straight into the one kept room.
    std::setvbuf(f, nullptr, _IONBF, 0);
    static char stueck[1 << 16];
    size_t ab = 0, n;
    bool gleich = true;
    while (gleich && (n = std::fread(stueck, 1, sizeof stueck, f)) > 0) {
        // The subtraction cannot wrap around: ab passes daten.size() just when a piece was too
        // long, and that same step clears gleich and ends the loop.
        gleich = n <= daten.size() - ab && std::memcmp(stueck, daten.data() + ab, n) == 0;
        ab += n;
    }
    // The loop finds differing bytes and a file that is too long. A file that is too short shows
    // here in ab, and a read error, which ends the loop like the end of the file, in ferror.
    gleich = gleich && !std::ferror(f) && ab == daten.size();
    std::fclose(f);
    return gleich;
}

void TProjektdateien::Lesen(const std::string& pbt, const std::string& ini)
{
    DateiLesen(pbt, Projekt);
    // A missing settings file is held as an empty text, and content from an earlier read is
    // cleared with it. Gleich follows the same rule, so a missing and an empty file count as
    // equal.
    if (FileExists(ini)) DateiLesen(ini, Einstellungen);
    else Einstellungen.clear();
}

bool TProjektdateien::Gleich(const std::string& pbt, const std::string& ini) const
{
    return DateiGleich(pbt, Projekt) && (FileExists(ini) ? DateiGleich(ini, Einstellungen) : Einstellungen.empty());
}

namespace {

// The bytes as an open file at its start.
FILE* Offen(std::string_view daten)
{
    // The file has no name and vanishes when it is closed, which is left to the caller.
    FILE* f = std::tmpfile();
    if (!f) Verletzt("fuzz", "no temporary file");
    if (!daten.empty()) std::fwrite(daten.data(), 1, daten.size(), f);
    std::rewind(f);
    return f;
}

// Takes the file over: it is closed here, and the caller must not use the pointer afterwards.
std::string Inhalt(FILE* f)
{
    std::string s;
    std::fflush(f);
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

// What a writer writes into a fresh file.
template <class W> std::string Geschrieben(W schreiben)
{
    FILE* f = std::tmpfile();
    if (!f) Verletzt("fuzz", "no temporary file");
    if (!schreiben(f)) Verletzt("fuzz", "a writer failed on a temporary file");
    return Inhalt(f);
}

template <class R> std::string Gespeichert(const R& r)
{
    return Geschrieben([&](FILE* f) { return r.Speichern(f); });
}

// Reads one record at the start of the bytes; false when it was not read whole. A whole
// read saves exactly as many bytes as it read, and that save reads back to the same save.
template <class R> bool RundLesen(const char* name, std::string_view d, R& r, long& gelesen)
{
    FILE* f = Offen(d);
    const bool ganz = r.Oeffnen(f) == image::Lesestatus::Gelesen;
    // Taken before the file is closed, and also after a failed read. Bytes behind the record are
    // no error: input of 500 bytes with a record of 453 gives 453, and the save must have that
    // length.
    gelesen = std::ftell(f);
    std::fclose(f);
    if (!ganz) return false;
    const std::string s1 = Gespeichert(r);
    if (static_cast<long>(s1.size()) != gelesen) Verletzt(name, "the save differs in length from what was read");
    FILE* g = Offen(s1);
    R wieder;
    if (wieder.Oeffnen(g) != image::Lesestatus::Gelesen) Verletzt(name, "a saved record does not read back");
    std::fclose(g);
    // Save is compared with save, not with the input. A byte that the save writes differently from
    // the input is therefore accepted, as long as the second round repeats it.
    if (Gespeichert(wieder) != s1) Verletzt(name, "a second read changes the record");
    return true;
}

// The record's bytes by its own layout, which lets two objects be compared in one step without
// naming their fields.
template <class R> std::string Bild(const R& r)
{
    const auto b = R::ImageLayout().Bild(r);
    return std::string(b.begin(), b.end());
}

std::string ProgrammDatei(const std::string& name)
{
    // A missing or empty PROGRAM_DIR also gives an empty text, so callers test for that and leave
    // the sample out.
    const char* p = std::getenv("PROGRAM_DIR");
    std::string s;
    // A file the program folder lacks gives no sample (the content stays empty).
    if (p && *p) static_cast<void>(ReadWholeFile(std::string(p) + "/" + name, s));
    return s;
}

// ---- material library ----------------------------------------------------------------

TBaustoff* Stoff(int16_t gruppe, int16_t nummer, const char* name, std::initializer_list<const char*> zeilen)
{
    auto* b = new TBaustoff();
    b->Schluessel.Datenbank = DatenbankAnwender;
    b->Schluessel.Gruppe = gruppe;
    b->Schluessel.Untergruppe = 0;
    b->Schluessel.Nummer = nummer;
    image::SetField(b->Name, name);
    b->Rohdichte = 1200;
    b->Lambda = 0.35;
    b->MuMin = 5;
    b->MuMax = 10;
    b->Dicke = 115;
    int16_t nr = 0;
    // The description lines are numbered from 0 in the order given.
    for (const char* z : zeilen) b->Beschreibung->Add(new TTextString(nr++, z));
    return b;
}

std::vector<TMuster> BaustoffMuster()
{
    // Both folders are emptied so that each call starts a new library. Entries of an earlier call
    // would otherwise still be in the file and in the boundaries computed from the list.
    const std::string prog = Ordner("baustoff_prog", true), daten = Ordner("baustoff_daten", true);
    TMuster m;
    m.Kopf = 512;
    {
        TBaustoffDatei bib(prog.c_str(), daten.c_str());
        if (bib.Oeffnen(DatenbankAnwender) != DateiGelesen) Verletzt("baustoffdatei", "cannot start the sample library");
        for (TBaustoff* b : {Stoff(4, 0, "Kalksandstein", {}),
                             Stoff(5, 0, "Holzfaserplatte", {"Hersteller: eigene Angabe", "zweite Zeile"}),
                             Stoff(5, 1, "Zellulose", {"eingeblasen"})})
            if (bib.Einfuegen(b) != DateiGeschrieben) Verletzt("baustoffdatei", "cannot write the sample library");
        size_t ende = 512 + 4;
        m.Grenzen.push_back(ende);
        for (const TBaustoff* b : bib.Liste) {
            ende += 2 + 379 + 131 * b->Beschreibung->GetItemsInContainer();
            m.Grenzen.push_back(ende);
        }
    }
    // Read after the block, when the library object is gone, so the sample is the file as that
    // object leaves it.
    m.Daten = DateiLesen(daten + "bs_anw.dat");
    return {m};
}

// ---- section ----------------------------------------------------------------------------

TBaustoff Schichtstoff(double d, double lambda, double rho, double mu, const char* name, const char* zeile)
{
    TBaustoff b;
    b.Schluessel.Datenbank = 0;
    b.Schluessel.Gruppe = 1;
    b.Schluessel.Untergruppe = 0;
    b.Schluessel.Nummer = 1;
    image::SetField(b.Name, name);
    b.Dicke = d;
    b.Lambda = lambda;
    b.Rohdichte = rho;
    b.SpezWaermekapazitaet = 1000;
    // Both limits get the same number, so a layer of the sample has one value instead of a range.
    b.MuMin = b.MuMax = mu;
    if (zeile) b.Beschreibung->Add(new TTextString(0, zeile));
    return b;
}

std::vector<TMuster> BauteilMuster()
{
    TEinfachBauteil eb;
    image::SetField(eb.Name, "Aussenwand");
    const TBaustoff schichten[] = {
        Schichtstoff(15, 0.7, 1400, 10, "Kalkputz", "innen"),
        Schichtstoff(175, 0.99, 1800, 15, "Kalksandstein", nullptr),
        Schichtstoff(120, 0.035, 30, 1, "Mineralwolle", "zwischen den Latten"),
    };
    // The position passed is the number of layers less one: 0 with one layer there, 1 with two.
    for (const TBaustoff& s : schichten) eb.SchichtHinzufuegen(static_cast<short>(eb.AnzahlSchichten() - 1), &s);
    eb.k_wertBerechnen({.Rsi = 0.13, .Rse = 0.04});
    return {{Gespeichert(eb), {}, 0}};
}

// A section read as whole saves what it read; the U-value is computed on its layers.
Befund BauteilLesen(std::string_view d)
{
    TEinfachBauteil eb;
    long gelesen = 0;
    if (!RundLesen("bauteil", d, eb, gelesen)) return Befund::Fehler;
    // What the program does with a section it has read.
    eb.k_wertBerechnen({.Rsi = 0.13, .Rse = 0.04});
    // The U-value itself is not judged; the computation just has to come through with whatever
    // layer values the bytes held.
    return Befund::Ganz;
}

// ---- formula collection ---------------------------------------------------------------

std::vector<TMuster> FormelMuster()
{
    const std::string ordner = Ordner("formel");
    TMuster m;
    m.Kopf = 512;
    {
        TFormelSammlung s(ordner.c_str());
        auto formel = [&](const char* n, const char* text, const char* var, char grad) {
            auto* f = new TFormel;
            f->Name = n;
            f->Formel = text;
            f->Variablen = var;
            f->Winkeleinheit = grad;
            s.Liste().Add(f);
        };
        formel("Dachflaeche", "a*b/cos(w)", "a=12\r\nb=8\r\nw=35", '1');
        formel("Giebel", "b*h/2", "b=8\r\nh=4.5", '0');
        formel("Kreis", "pi*r^2", "r=1.5", '0');
        if (s.Speichern() != DateiGeschrieben) Verletzt("formelsammlung", "cannot write the sample");
        // The first boundary is the header alone, a collection without formulas. A formula then
        // takes four bytes beside its three texts: "Giebel" with 6, "b*h/2" with 5 and its
        // variables with 10 characters (the line break counts two) make 25.
        size_t ende = 512;
        m.Grenzen.push_back(ende);
        for (const TFormel* f : s.Liste()) {
            ende += 1 + f->Name.size() + 1 + f->Formel.size() + 1 + f->Variablen.size() + 1;
            m.Grenzen.push_back(ende);
        }
    }
    m.Daten = DateiLesen(ordner + "formel.dat");
    return {m};
}

Befund FormelLesen(std::string_view d)
{
    const char* name = "formelsammlung";
    const std::string ordner = Ordner("formel");
    // The same path the sample maker uses, since the collection is given a folder and picks the
    // file in it. Each input replaces the previous one.
    DateiSchreiben(ordner + "formel.dat", d);
    size_t anzahl;
    std::string s1;
    {
        // The block ends the first collection before the second one opens the same file. Count and
        // bytes are carried out of it for the comparison.
        TFormelSammlung s(ordner.c_str());
        const TFormelSammlung::Ergebnis ergebnis = s.Oeffnen();
        anzahl = s.Liste().GetItemsInContainer();
        if (ergebnis != TFormelSammlung::Gelesen) return Befund::Fehler;
        if (s.Speichern() != 1) Verletzt(name, "the collection could not be saved");
        s1 = DateiLesen(ordner + "formel.dat");
    }
    TFormelSammlung wieder(ordner.c_str());
    if (wieder.Oeffnen() != TFormelSammlung::Gelesen || wieder.Liste().GetItemsInContainer() != anzahl)
        Verletzt(name, "a saved collection does not read back");
    // The second save overwrites the first in the same file, which is why s1 had to be read into
    // memory before.
    if (wieder.Speichern() != 1 || DateiLesen(ordner + "formel.dat") != s1)
        Verletzt(name, "a second read changes the collection");
    return Befund::Ganz;
}

// ---- small data files ---------------------------------------------------------------------

std::vector<TMuster> KopfMuster()
{
    TDateiKopf k;
    // KopfLesen asks for type 3, so the two numbers have to be changed together.
    k.Dateityp = 3;
    return {{Geschrieben([&](FILE* f) { return k.Schreiben(f) == 1; }), {}, 512}};
}

// The file and the stream form of the header reader agree.
Befund KopfLesen(std::string_view d)
{
    const char* name = "dateikopf";
    FILE* f = Offen(d);
    TDateiKopf a;
    const TDateiKopf::Pruefung ra = a.Lesen(f, 3, 32);
    std::fclose(f);
    std::istringstream in{std::string(d)};
    TDateiKopf b;
    const TDateiKopf::Pruefung rb = b.Lesen(in, 3, 32);
    // Checked before the outcome is looked at, so the two forms must agree on refused headers too:
    // in the reason they give and in what they leave in the object.
    if (ra != rb || Bild(a) != Bild(b)) Verletzt(name, "file and stream reading disagree");
    if (ra != TDateiKopf::Angenommen) return Befund::Fehler;
    FILE* g = Offen(Geschrieben([&](FILE* h) { return a.Schreiben(h) == 1; }));
    TDateiKopf c;
    if (c.Lesen(g, 3, 32) != TDateiKopf::Angenommen || Bild(c) != Bild(a)) Verletzt(name, "a written header does not read back");
    std::fclose(g);
    return Befund::Ganz;
}

std::vector<TMuster> DimMuster()
{
    TDimVolumen mitFormel;
    image::SetField(mitFormel.Name, "Dach");
    mitFormel.Variablen->Add(new TTextString(0, "a=12"));
    mitFormel.Variablen->Add(new TTextString(1, "b=8"));
    mitFormel.Formel->Add(new TTextString(0, "a*b"));
    mitFormel.MitFormel = 1;
    // Fits the formula: 12 * 8 = 96. The second sample leaves its formula list and MitFormel as
    // they are by default, so entries with and without a formula are covered.
    mitFormel.Wert = 96;
    TDimVolumen ohneFormel;
    image::SetField(ohneFormel.Name, "Wand");
    ohneFormel.Variablen->Add(new TTextString(0, "h=2.75"));
    ohneFormel.Wert = 2.75;
    return {{Gespeichert(mitFormel), {}, 0}, {Gespeichert(ohneFormel), {}, 0}};
}

// An entry read as whole holds every line its counts promise.
Befund DimLesen(std::string_view d)
{
    TDimVolumen e;
    long gelesen = 0;
    if (!RundLesen("dimvolumen", d, e, gelesen)) return Befund::Fehler;
    const auto* b = reinterpret_cast<const uint8_t*>(d.data());
    // The first two 16-bit values are the line counts, and a negative one counts as no line. The
    // first sample has 2 and 1, so 4 + 56 + 131 * 3 = 453 bytes must have been read. Fewer would
    // mean that missing lines went unreported.
    const long zeilen = std::max(0, int{image::GetI16(b, 0)}) + std::max(0, int{image::GetI16(b, 2)});
    if (gelesen != 4 + 56 + 131 * zeilen) Verletzt("dimvolumen", "an entry without all its lines was read as whole");
    return Befund::Ganz;
}

std::vector<TMuster> TextzeilenMuster()
{
    TTextListe zeilen;
    zeilen.Add(new TTextString(0, "erste Zeile"));
    zeilen.Add(new TTextString(1, "zweite Zeile"));
    // Repeats the number 1, so the sample covers the rule that lines with equal numbers keep their
    // order.
    zeilen.Add(new TTextString(1, "noch eine zweite"));
    std::string d(2, '\0');
    // The count is put in front by hand, because the list's writer writes the lines and not how
    // many there are. TextzeilenLesen takes the same two bytes off again before it calls the line
    // reader.
    image::PutI16(reinterpret_cast<uint8_t*>(d.data()), 0, 3);
    d += Geschrieben([&](FILE* f) { return WriteTextStringListToFile(f, 3, zeilen); });
    return {{d, {}, 0}};
}

// i16 count and the lines: the lines keep the file's order, also at equal numbers.
Befund TextzeilenLesen(std::string_view d)
{
    const char* name = "textzeilen";
    if (d.size() < 2) return Befund::Fehler;
    const int n = image::GetI16(reinterpret_cast<const uint8_t*>(d.data()), 0);
    FILE* f = Offen(d.substr(2));
    TTextListe zeilen;
    const bool ganz = AddTextStringToList(f, n, zeilen);
    std::fclose(f);
    for (unsigned i = 0; i < zeilen.GetItemsInContainer(); ++i)
        if (std::strncmp(zeilen[i]->Text, d.data() + 2 + 131 * i + 2, 128) != 0)
            Verletzt(name, "line " + std::to_string(i) + " is not the file's line " + std::to_string(i));
    if (!ganz) return Befund::Fehler;
    // From here on the number of lines held is used, not n, which comes from the input as a signed
    // value and may be negative.
    const int anzahl = static_cast<int>(zeilen.GetItemsInContainer());
    const std::string s1 = Geschrieben([&](FILE* g) { return WriteTextStringListToFile(g, anzahl, zeilen); });
    FILE* g = Offen(s1);
    TTextListe wieder;
    if (!AddTextStringToList(g, anzahl, wieder)) Verletzt(name, "written lines do not read back");
    std::fclose(g);
    if (Geschrieben([&](FILE* h) { return WriteTextStringListToFile(h, anzahl, wieder); }) != s1)
        Verletzt(name, "a second read changes the lines");
    return Befund::Ganz;
}

// Reads the file twice, into a default object and into one of other values: both must
// end the same (nothing left over), a short file is told once, a refused one changes nothing.
template <class R, class Oeffnen, class Fuellen>
Befund KurzeDateiLesen(const char* name, std::string_view d, size_t ganz, Oeffnen oeffnen, Fuellen fuellen)
{
    // Has to exist before the first read, since it takes the message boxes that would otherwise
    // wait for a user, and counts them.
    TScriptedMessageBoxes boxen;
    R a;
    R b;
    // The old values are what makes leftovers visible: a field that the reader skips keeps its
    // filling in b but its default in a, and the two images differ. The image of b is kept for the
    // opposite case, a refused file, which must leave b as it was.
    fuellen(b);
    const std::string bVorher = Bild(b);
    const int ra = oeffnen(a);
    const size_t na = boxen.Anzahl();
    const int rb = oeffnen(b);
    // The counter runs on over both reads, so the first one's messages are taken off. A short file
    // gives 1 after the first read and 2 after the second, so na and nb are both 1.
    const size_t nb = boxen.Anzahl() - na;
    if (ra != rb) Verletzt(name, "the result depends on the object read into");
    // Zero means that the file was taken, other values that it was refused. How many messages a
    // refusal shows is not checked.
    if (ra != 0) {
        if (Bild(b) != bVorher) Verletzt(name, "a refused file changed the object");
        return Befund::Fehler;
    }
    if (Bild(a) != Bild(b)) Verletzt(name, "values of the object were left over");
    // Measured on the input alone. For the energy carriers the full size is 512 + 440 = 952: 951
    // bytes are short and need one message, 952 or more count as whole and need none.
    const bool kurz = d.size() < ganz;
    if (na != (kurz ? 1u : 0u) || nb != na) Verletzt(name, "a short file must be told once, a whole one not at all");
    return kurz ? Befund::Kurz : Befund::Ganz;
}

std::vector<TMuster> EnergieMuster()
{
    const std::string ordner = Ordner("energie");
    TEnergietraegerDatei datei(ordner.c_str());
    TEnergietraeger t;
    // Two prices are set; the other entries go into the sample with their defaults.
    t.Preis[0] = 0.85;
    t.Preis[1] = 0.07;
    if (datei.Speichern(&t) != DateiGeschrieben) Verletzt("energietraeger", "cannot write the sample");
    return {{DateiLesen(datei.Pfad()), {}, 512}};
}

Befund EnergieLesen(std::string_view d)
{
    const std::string ordner = Ordner("energie");
    TEnergietraegerDatei datei(ordner.c_str());
    DateiSchreiben(datei.Pfad(), d);
    return KurzeDateiLesen<TEnergietraeger>(
        "energietraeger", d, 512 + 440, [&](TEnergietraeger& t) { return datei.Oeffnen(&t); },
        [](TEnergietraeger& t) {
            // Fills all entries of the three arrays, so a single one that the reader leaves out
            // shows up against the default object.
            for (int i = 0; i < TEnergietraeger::Anzahl; ++i) {
                t.Einheit[i] = 77;
                t.Heizwert[i] = -1.5;
                t.Preis[i] = 123.0;
            }
        });
}

std::vector<TMuster> BeschreibungMuster()
{
    const std::string pfad = Ordner("beschreibung") + "projekt.pbe";
    TBeschreibung b;
    image::SetField(b.Spalte1[0], "2026-014");
    image::SetField(b.Spalte1[2], "Wohnhaus M\xfchlweg 3");
    // The literal is split behind \xdf because the letter e that follows is a hexadecimal digit
    // and would become part of the escape. Behind \xe4 an n follows, which ends the escape by
    // itself.
    image::SetField(b.Freitext, "Sanierung der Au\xdf" "enw\xe4nde");
    image::SetField(b.Spalte2[1], "Planer");
    image::SetField(b.Text260, "unterschrift.jpg");
    b.Jahr = 2026;
    if (!b.Speichern(pfad.c_str())) Verletzt("beschreibung", "cannot write the sample");
    return {{DateiLesen(pfad), {}, 512}};
}

Befund BeschreibungLesen(std::string_view d)
{
    const std::string pfad = Ordner("beschreibung") + "projekt.pbe";
    DateiSchreiben(pfad, d);
    return KurzeDateiLesen<TBeschreibung>(
        "beschreibung", d, 512 + 6064, [&](TBeschreibung& b) { return b.Oeffnen(pfad.c_str()); },
        [](TBeschreibung& b) {
            // Mixes texts and numbers, and touches the first column entirely but the third in one
            // late entry, so leftovers can be noticed in different parts of the record.
            for (auto& z : b.Spalte1) image::SetField(z, "alt");
            image::SetField(b.Freitext, "alter Text");
            image::SetField(b.Spalte3[24], "alt");
            image::SetField(b.Text260, "alt.jpg");
            b.Jahr = 1999;
            b.Einstellung2 = 7;
        });
}

// ---- INI files ----------------------------------------------------------------------

std::vector<TMuster> IniMuster()
{
    // Emptied first, because the profile writer changes an existing file and keeps its other
    // entries, which would then get into the sample.
    const std::string pfad = Ordner("ini", true) + "bauphys.ini";
    WritePrivateProfileString("Grafik", "Schrift", "-13,0,0,0,400,0,0,0,0,0,0,0,0,Arial,0,0,0", pfad.c_str());
    WritePrivateProfileString("Grafik", "Linie", "1,0", pfad.c_str());
    WritePrivateProfileString("Optionen", "Nachkommastellen", "3", pfad.c_str());
    WritePrivateProfileString("Optionen", "Pfad", "\"/home/nutzer/Projekte\"", pfad.c_str());
    return {{DateiLesen(pfad), {}, 0}};
}

// Every section and key through every read function, with short buffers too; a key
// written into the file reads back.
Befund IniLesen(std::string_view d)
{
    const std::string pfad = Ordner("ini") + "fuzz.ini";
    DateiSchreiben(pfad, d);
    const char* datei = pfad.c_str();
    char namen[4096], schluessel[4096], abschnitt[4096], wert[256], kurz[3];
    // The buffer of three bytes makes the functions cut nearly every answer, the case in which the
    // end of the buffer matters. The results are not compared; the calls have to stay inside the
    // sizes they are given.
    GetPrivateProfileSectionNames(kurz, sizeof kurz, datei);
    GetPrivateProfileSectionNames(namen, sizeof namen, datei);
    int abschnitte = 0;
    // The names stand one behind the other, each closed by a zero byte, and an empty name ends the
    // list. For "Grafik" and "Optionen" the pointer moves on by 7, then by 9, and stops. At most
    // 16 sections with 16 keys each are visited, which bounds the time an input can take.
    for (const char* s = namen; *s && abschnitte < 16; s += std::strlen(s) + 1, ++abschnitte) {
        GetPrivateProfileSection(s, abschnitt, sizeof abschnitt, datei);
        GetPrivateProfileSection(s, kurz, sizeof kurz, datei);
        // Without a key name the function returns the names of the section's keys in the same list
        // form.
        GetPrivateProfileString(s, nullptr, "", schluessel, sizeof schluessel, datei);
        int n = 0;
        for (const char* k = schluessel; *k && n < 16; k += std::strlen(k) + 1, ++n) {
            GetPrivateProfileString(s, k, "vorgabe", wert, sizeof wert, datei);
            GetPrivateProfileString(s, k, "", kurz, sizeof kurz, datei);
            GetPrivateProfileInt(s, k, -1, datei);
        }
    }
    // Whatever the input left in the file, a write that reports success must be readable. A write
    // that fails is accepted and not looked into.
    if (WritePrivateProfileString("FuzzAbschnitt", "FuzzSchluessel", "Wert", datei)) {
        GetPrivateProfileString("FuzzAbschnitt", "FuzzSchluessel", "", wert, sizeof wert, datei);
        if (std::strcmp(wert, "Wert") != 0) Verletzt("ini", "a key written does not read back");
    }
    // No input is wrong for this format, so the outcome is the same for any bytes.
    return Befund::Ganz;
}

// ---- resource scripts ---------------------------------------------------------------

std::vector<TMuster> SkriptMuster()
{
    // Covers a defined number, a sum as a number, entries with and without a comma behind it,
    // escaped characters, a nested menu with a separator, and a dialog with negative and negated
    // values.
    std::vector<TMuster> m{{"#define IDS_NAME 7182\n"
                            "STRINGTABLE\nBEGIN\n  IDS_NAME, \"unbenannt\"\n  IDS_NAME+1 \"Zeile \\x84zwei\\x93\"\nEND\n"
                            "1 MENU\nBEGIN\n  POPUP \"&Datei\"\n  BEGIN\n    MENUITEM \"&Neu\\tStrg+N\", 101\n"
                            "    MENUITEM SEPARATOR\n  END\nEND\n"
                            "100 DIALOG 0, 0, 180, 60\nSTYLE 0x80C80000L\nCAPTION \"Probe\"\nFONT 8, \"MS Sans Serif\"\n"
                            "BEGIN\n  LTEXT \"Name:\", -1, 5, 5, 40, 8\n  EDITTEXT 102, 50, 5, 120, 12, NOT 0x00800000L\n"
                            "  DEFPUSHBUTTON \"OK\", 1, 65, 40, 50, 14\nEND\n",
                            {},
                            0}};
    // The program's own script joins the samples when the program folder has it.
    if (std::string rc = ProgrammDatei("resources/envelo.rc"); !rc.empty()) m.push_back({rc, {}, 0});
    return m;
}

// The script reader and the string table that reads through it agree.
Befund SkriptLesen(std::string_view d)
{
    TResourceScript skript;
    std::string fehler;
    const bool gut = ParseResourceScript(d.data(), d.size(), "fuzz.rc", skript, &fehler);
    if (!gut && fehler.empty()) Verletzt("ressourcenskript", "an error without a message");
    TStringTable tabelle;
    // Compares the two verdicts and not the texts. The string table reads the same bytes on its
    // own, so a script that one accepts and the other refuses is a broken rule.
    if (tabelle.Parse(d, nullptr, "fuzz.rc") != gut) Verletzt("ressourcenskript", "string table and script reader disagree");
    return gut ? Befund::Ganz : Befund::Fehler;
}

// ---- Compiled resource images -------------------------------------------------------

std::vector<TMuster> RessourcenbildMuster()
{
    std::vector<TMuster> m;
    for (const TMuster& skript : SkriptMuster()) {
        TResourceScript s;
        // The images are made from the script samples, so a script added there is covered here
        // too, provided it parses; one that does not is left out.
        if (!ParseResourceScript(skript.Daten.data(), skript.Daten.size(), "fuzz/fuzz.rc", s)) continue;
        m.push_back({ResourceImageWrite(s), {}, 16});
    }
    return m;
}

// An image is refused with a message or read whole; what was read (but its texts, which
// serve the string table where they stand) writes an image that reads back as the same.
Befund RessourcenbildLesen(std::string_view d)
{
    TResourceScript s;
    TStringTable texte;
    std::string fehler;
    if (!ResourceImageRead(d, "fuzz", s, texte, &fehler)) {
        if (fehler.empty()) Verletzt("ressourcenbild", "a refusal without a message");
        // A refusal has to leave both targets empty, even when the error lies far behind entries
        // that were read well.
        if (!s.Names.empty() || !texte.IsEmpty()) Verletzt("ressourcenbild", "a refusal that kept part of the image");
        return Befund::Fehler;
    }
    // Has to come before the write, and in the second round as well, so that both images are made
    // from scripts with everything loaded.
    s.Image->AlleLesen(s);
    const std::string bild = ResourceImageWrite(s);
    TResourceScript wieder;
    TStringTable auchTexte;
    if (!ResourceImageRead(bild, "fuzz", wieder, auchTexte)) Verletzt("ressourcenbild", "a written image refused");
    wieder.Image->AlleLesen(wieder);
    if (ResourceImageWrite(wieder) != bild) Verletzt("ressourcenbild", "an image that reads back as another");
    // Counts at least twelve bytes of input per text: an image of 120 bytes may give ten texts and
    // no more. A higher number would mean that entries were taken from outside the image or
    // counted twice.
    if (texte.Anzahl() > d.size() / 12) Verletzt("ressourcenbild", "more texts than the image can hold");
    return Befund::Ganz;
}

// ---- Profile texts ------------------------------------------------------------------

std::vector<TMuster> ProfileMuster()
{
    char b[256];
    std::vector<TMuster> m;
    LOGFONT font{};
    font.lfHeight = -13;
    font.lfWeight = 700;
    font.lfItalic = 1;
    image::SetField(font.lfFaceName, "Times New Roman");
    // The samples are texts made by the Make functions, one kind each. ProfileLesen gives any text
    // to all parsers, so a font's text also goes through the parsers for colours, lines, integers
    // and rectangles.
    ProfileMakeFont(b, sizeof b, font, RGB(10, 20, 30));
    m.push_back({b, {}, 0});
    ProfileMakeColors(b, sizeof b, RGB(255, 128, 0));
    m.push_back({b, {}, 0});
    LOGPEN pen{};
    pen.lopnWidth.x = 3;
    pen.lopnStyle = 2;
    ProfileMakeLine(b, sizeof b, pen);
    m.push_back({b, {}, 0});
    const int zahlen[] = {1, -20, 300, 0, 7};
    ProfileMakeIntegers(b, sizeof b, zahlen, 5);
    m.push_back({b, {}, 0});
    return m;
}

// Whatever a parser accepts, its Make writes back into a text that parses the same.
Befund ProfileLesen(std::string_view d)
{
    const char* name = "profiletext";
    // The parsers need a text that ends in a zero byte, which the view does not promise. A zero
    // byte inside the input ends the text for them at that place.
    const std::string s(d);
    const char* text = s.c_str();
    char b[512];
    int r, g, bl;
    if (ProfileParseColors(text, &r, &g, &bl)) {
        int r2, g2, b2;
        // A parsed colour must always be writable, so a negative result of Make breaks the rule as
        // much as a differing value does.
        if (ProfileMakeColors(b, sizeof b, RGB(r, g, bl)) < 0 || !ProfileParseColors(b, &r2, &g2, &b2) ||
            r2 != r || g2 != g || b2 != bl)
            Verletzt(name, "a colour does not round-trip");
    }
    LOGPEN pen{};
    if (ProfileParseLine(text, pen)) {
        LOGPEN p2{};
        if (ProfileMakeLine(b, sizeof b, pen) < 0 || !ProfileParseLine(b, p2) || p2.lopnWidth.x != pen.lopnWidth.x ||
            p2.lopnStyle != pen.lopnStyle)
            Verletzt(name, "a pen does not round-trip");
    }
    LOGFONT font{};
    unsigned long farbe = 0;
    if (ProfileParseFont(text, font, &farbe)) {
        LOGFONT f2{};
        unsigned long farbe2 = 0;
        // The fields in front of the face name are compared as bytes, the name as a text, because
        // what stands behind its terminator carries no meaning.
        if (ProfileMakeFont(b, sizeof b, font, static_cast<COLORREF>(farbe)) < 0 || !ProfileParseFont(b, f2, &farbe2) ||
            std::memcmp(&f2, &font, offsetof(LOGFONT, lfFaceName)) != 0 ||
            std::strcmp(f2.lfFaceName, font.lfFaceName) != 0 || farbe2 != farbe)
            Verletzt(name, "a font does not round-trip");
    }
    int zahlen[16], zahlen2[16];
    const unsigned n = ProfileParseIntegers(text, zahlen, 16);
    if (n > 16) Verletzt(name, "more integers than asked for");
    // Here a negative result of Make skips the comparison instead of breaking the rule, unlike
    // with colours, pens and fonts. The second parse is offered just n places, so it has to find
    // the same number of values as the first.
    if (ProfileMakeIntegers(b, sizeof b, zahlen, n) >= 0 &&
        (ProfileParseIntegers(b, zahlen2, n) != n || !std::equal(zahlen, zahlen + n, zahlen2)))
        Verletzt(name, "integers do not round-trip");
    long lang[16], lang2[16];
    const unsigned nl = ProfileParseLongIntegers(text, lang, 16);
    if (nl > 16) Verletzt(name, "more integers than asked for");
    if (ProfileMakeLongIntegers(b, sizeof b, lang, nl) >= 0 &&
        (ProfileParseLongIntegers(b, lang2, nl) != nl || !std::equal(lang, lang + nl, lang2)))
        Verletzt(name, "long integers do not round-trip");
    TRect rechteck;
    // Comes last of the parsers, and like the others it does not depend on what they accepted: one
    // text may pass several of them or none.
    if (ProfileParseRectangle(text, rechteck)) {
        TRect r2;
        if (ProfileMakeRectangle(b, sizeof b, rechteck) < 0 || !ProfileParseRectangle(b, r2) || !(r2 == rechteck))
            Verletzt(name, "a rectangle does not round-trip");
    }
    return Befund::Ganz;
}

// ---- formulas of the take-off dialogs ----------------------------------------------------

// The first byte picks the decimal character and the angle unit; the rest is the variable
// definitions, a zero byte, and the formula, as the formula dialog hands them over.
std::vector<TMuster> RechnerMuster()
{
    std::vector<TMuster> m;
    // Builds an input in the layout that RechnerLesen takes apart: one byte of switches, the
    // definitions, a zero byte, the formula.
    const auto satz = [&](char schalter, const std::string& definitionen, const std::string& formel) {
        std::string d(1, schalter);
        d += definitionen;
        d += '\0';
        d += formel;
        m.push_back({d, {}, 0});
    };
    // The value 3 sets both switches: the decimal comma, which "1,25" needs, and the angle unit 1
    // for sin(30).
    satz('\3', "# Gaube\r\nb = 1,25\r\nh = 2,5 # m\r\n", "b*h/2 + sqrt(b^2+h^2) - sin(30)");
    satz('\0', "r = 0.5\n", "pi*r^2*(1 - cos(pi/4))/ln(10)");
    // A division by zero without any definitions, which leads to the path of the failed text: a
    // message and the value 0.
    satz('\0', "", "1/0");
    return m;
}

Befund RechnerLesen(std::string_view d)
{
    const char* name = "rechner";
    if (d.empty()) return Befund::Ganz;
    const bool komma = d[0] & 1;
    const short grad = (d[0] & 2) ? 1 : 0;
    d.remove_prefix(1);
    // Without a zero byte the whole rest is definitions and the formula stays empty.
    const size_t null = d.find('\0');
    const std::string definitionen(d.substr(0, null));
    const std::string formel(null == std::string_view::npos ? std::string_view() : d.substr(null + 1));
    const auto pruefen = [&](const std::string& text, TCalculator& r, TRuntimeError& fehler, long double w) {
        int pos = -1, zeile = -1;
        // The length is counted to one past the calculator's limit at most, so positions are
        // judged by that much of the text.
        const size_t laenge = strnlen(text.c_str(), TCalculator::MaxLaenge + 1);
        const bool syntax = r.GetError(&pos, &zeile) != 0;
        // The position may equal the length, for an error at the very end. Lines count from 0, so
        // a text with one line break allows 0 and 1.
        if (syntax && (pos < 0 || static_cast<size_t>(pos) > laenge || zeile < 0 ||
                       zeile > std::count(text.c_str(), text.c_str() + laenge, '\n')))
            Verletzt(name, "a syntax error outside the text");
        if (std::isinf(w)) Verletzt(name, "an infinite result");
        // Comparing a value with itself is false just for a value that is not a number.
        if (w != w) Verletzt(name, "a result that is no number");
        if ((syntax || fehler.Fehler) && w != 0) Verletzt(name, "a failed text with a value");
        char meldung[TRuntimeError::MaxText + 8];
        // Filled with x, so a message written without its terminator is noticed: strnlen then
        // finds no zero within MaxText. Without an error the message must be empty, so the first
        // byte also has to be overwritten.
        std::memset(meldung, 'x', sizeof meldung);
        fehler.GetErrorString(meldung);
        if (strnlen(meldung, TRuntimeError::MaxText) == TRuntimeError::MaxText) Verletzt(name, "an unterminated message");
        if ((fehler.Fehler != 0) != (meldung[0] != 0)) Verletzt(name, "a run-time error without its message");
    };
    long double werte[2];
    int fehlerstellen[2];
    // Two rounds, each with a new calculator and a new error object, so a result that depends on
    // anything left in memory differs between them.
    for (int lauf = 0; lauf < 2; ++lauf) {
        TRuntimeError fehler;
        TCalculator r(&fehler);
        r.SetDezimalkomma(komma);
        const long double v = r.Calculate(definitionen.c_str(), grad);
        pruefen(definitionen, r, fehler, v);
        // One calculator works out the definitions and then the formula, because the formula uses
        // the names they set. Both objects are reset in between, so an error in the definitions is
        // not taken for one in the formula.
        r.Reset();
        fehler.Reset();
        werte[lauf] = r.Calculate(formel.c_str(), grad);
        pruefen(formel, r, fehler, werte[lauf]);
        if (std::fabs(werte[lauf]) > std::numeric_limits<double>::max()) Verletzt(name, "a formula beyond a double");
        int zeile = 0;
        // Without a syntax error -1 is stored, so the comparison below does not depend on what the
        // call left in the variable.
        fehlerstellen[lauf] = r.GetError(&fehlerstellen[lauf], &zeile) ? fehlerstellen[lauf] : -1;
    }
    // Ten bytes are the part of an x87 long double that holds the value; the rest of its room is
    // padding and may differ. Comparing bytes also tells 0 from -0.
    if (std::memcmp(&werte[0], &werte[1], 10) != 0 || fehlerstellen[0] != fehlerstellen[1])
        Verletzt(name, "the same text gives another result");
    return Befund::Ganz;
}

// ---- lock files of open projects -----------------------------------------------------------

std::vector<TMuster> SperreMuster()
{
    // The second sample has an empty line in the middle, so a missing part of the holder is
    // covered.
    return {{"anna\nbuero-3\n4711\n", {}, 0}, {"bert\n\n12\n", {}, 0}};
}

// Another user's program writes the lock file; its holder text is shown in a message.
Befund SperreLesen(std::string_view d)
{
    const char* name = "sperre";
    const std::string inhaber = TProjektSperre::InhaberAusText(d);
    // The input is written by another process and can hold anything, but the message needs a
    // single line of limited length, here at most 631 characters.
    if (inhaber.find('\n') != std::string::npos) Verletzt(name, "a holder text over more than one line");
    if (inhaber.size() > 599 + 32) Verletzt(name, "a holder text longer than the lock file's text");
    if (inhaber != TProjektSperre::InhaberAusText(d)) Verletzt(name, "the same text gives another holder");
    return Befund::Ganz;
}

// ---- standard-data files ---------------------------------------------------------------

std::vector<TMuster> NormMuster()
{
    std::vector<TMuster> m;
    for (const char* datei : {"primaerenergiefaktoren.txt", "klima.txt", "emissionen.txt", "anlagen_beiblatt1.txt",
                              "din4701-10_anhang_c.txt"}) {
        TMuster t;
        t.Daten = ProgrammDatei(std::string("normtables/") + datei);
        // Files that the program folder lacks are left out, so without that folder there is no
        // sample for this reader.
        if (t.Daten.empty()) continue;
        // A cut behind the end line (its line break, comments after it) loses nothing.
        const size_t ende = t.Daten.rfind("[Ende]");
        // The end line has six characters. If it starts at 100 in a file of 110 bytes, cuts from
        // 106 to 109 are entered as boundaries; a cut at 105 takes a character from it and must be
        // reported.
        if (ende != std::string::npos)
            for (size_t l = ende + 6; l < t.Daten.size(); ++l) t.Grenzen.push_back(l);
        m.push_back(std::move(t));
    }
    return m;
}

// The file's tables, each looked up at every row, on and between its columns.
Befund NormLesen(std::string_view d)
{
    const std::string pfad = Ordner("normtables") + "fuzz.txt";
    DateiSchreiben(pfad, d);
    std::map<std::string, TNormtabelle, std::less<>> tabellen;
    std::vector<std::string> meldungen;
    TNormdaten::DateiLesen(pfad, tabellen, meldungen);
    for (const auto& [name, t] : tabellen) {
        // The result is not used; the lookup has to come through, also for a table without that
        // property.
        t.Eigenschaft("Name");
        // A table refused for its columns is not used; any other has finite columns.
        for (const double s : t.Spalten)
            if (!t.Fehlerhaft && !std::isfinite(s)) Verletzt("normtabelle", "a column that is no finite number");
        size_t zeilen = 0;
        for (const auto& z : t.Zeilen) {
            // A value is a finite number or the empty cell ("-", not a number); never infinite.
            for (const double w : z.Werte)
                if (std::isinf(w)) Verletzt("normtabelle", "an infinite value taken");
            // Lookups stop after 64 rows, which bounds the time for a long table. The values of
            // row 65 are still checked, since that happens before the break.
            if (++zeilen > 64) break;
            const double nan = normtables::KeinWert();
            // With the columns 10, 20 and 40 the lookups go to 10, 25 and 41: on the first column,
            // between two, and behind the last. The fourth place has no value at all, and a table
            // without columns gets that four times.
            const double stellen[] = {t.Spalten.empty() ? nan : t.Spalten.front(),
                                      t.Spalten.empty() ? nan : (t.Spalten.front() + t.Spalten.back()) / 2,
                                      t.Spalten.empty() ? nan : t.Spalten.back() + 1, nan};
            for (double x : stellen) {
                uint8_t bereich = 0;
                t.Wert(z.Codes, x, z.Position, bereich);
                // Half a step further on, the row position usually lies between two rows.
                t.Wert(z.Codes, x, z.Position + 0.5, bereich);
            }
        }
    }
    // One message is enough for a reported file, even when tables were read besides it.
    return meldungen.empty() ? Befund::Ganz : Befund::Fehler;
}

} // namespace

const std::vector<TLeser>& AlleLeser()
{
    // Kept for the whole process and not constant, because the functions below add their own
    // readers to it.
    static std::vector<TLeser> leser{
        {"baustoffdatei", BaustoffMuster, BaustoffdateiLesen, SchnittStreng, Befund::Fehler},
        {"bauteil", BauteilMuster, BauteilLesen, SchnittStreng, Befund::Beliebig},
        {"formelsammlung", FormelMuster, FormelLesen, SchnittStreng, Befund::Fehler},
        {"dateikopf", KopfMuster, KopfLesen, SchnittStreng, Befund::Fehler},
        {"dimvolumen", DimMuster, DimLesen, SchnittStreng, Befund::Beliebig},
        {"textzeilen", TextzeilenMuster, TextzeilenLesen, SchnittStreng, Befund::Beliebig},
        {"energietraeger", EnergieMuster, EnergieLesen, SchnittKurz, Befund::Fehler},
        {"beschreibung", BeschreibungMuster, BeschreibungLesen, SchnittKurz, Befund::Fehler},
        {"ini", IniMuster, IniLesen, SchnittBeliebig, Befund::Beliebig},
        {"ressourcenskript", SkriptMuster, SkriptLesen, SchnittBeliebig, Befund::Beliebig},
        {"ressourcenbild", RessourcenbildMuster, RessourcenbildLesen, SchnittStreng, Befund::Fehler},
        {"profiletext", ProfileMuster, ProfileLesen, SchnittBeliebig, Befund::Beliebig},
        {"rechner", RechnerMuster, RechnerLesen, SchnittBeliebig, Befund::Beliebig},
        {"normtabelle", NormMuster, NormLesen, SchnittStreng, Befund::Fehler},
        {"sperre", SperreMuster, SperreLesen, SchnittBeliebig, Befund::Beliebig},
    };
    // The comma operators run the registrations one after the other, and the static variable lets
    // them run just once, at the first call. Without it each call would add the same readers
    // again.
    static const bool eingetragen = (ProjektLeserEintragen(leser), Upgrade16LeserEintragen(leser),
                                     Upgrade11LeserEintragen(leser), Upgrade10LeserEintragen(leser), Upgrade19LeserEintragen(leser),
                                     ImportLeserEintragen(leser), XmlLeserEintragen(leser), PdfLeserEintragen(leser),
                                     FrontdeskLeserEintragen(leser), CertprintLeserEintragen(leser),
                                     Upgrade05LeserEintragen(leser),
                                     BibliothekenLeserEintragen(leser),
                                     AgenturLeserEintragen(leser),
                                     ArchivWGLeserEintragen(leser),
                                     AgenturexportLeserEintragen(leser),
                                     ArchivNWGLeserEintragen(leser),
                                     BlattdatenLeserEintragen(leser),
                                     BerichtLeserEintragen(leser),
                                     KlimafaktorenLeserEintragen(leser),
                                     BotschaftenLeserEintragen(leser),
                                     true);
    static_cast<void>(eingetragen);
    return leser;
}

// The pointer leads into the static list, which no longer grows after the first call of AlleLeser,
// so it stays valid. An unknown name gives a null pointer; with equal names the earlier entry is
// found.
const TLeser* LeserNamens(std::string_view name)
{
    for (const TLeser& l : AlleLeser())
        if (name == l.Name) return &l;
    return nullptr;
}

} // namespace fuzz
