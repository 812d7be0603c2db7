// Import of the element records of the outside CAD and photo-measurement programs and of
// the CAD program's volume records: each element becomes a new component or window type
// of its own with one placement on the given facade; nothing is merged with existing types.
//
// The records come from files of other programs, so every field is checked before anything
// is made: a record with another number of fields, or a number field that is not a number
// in its range, is refused with a message naming the element and the field, and the
// variant stays as it was. Texts are cut to the field they go into. Kinds, codes and
// orientations the tables do not know take the defaults, as the programs may know more.

#include "core/Zahltext.h"
#include "model/TProjekt.h"

#include "core/ByteImage.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "records/TEinfachBauteil.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"
#include "win/MessageBox.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Ranges of the number fields; beyond them a value is no building element's.
constexpr double kMaxFlaeche = 1.0e6; // area of one element [m2]
constexpr double kMaxVolumen = 1.0e8; // volume of one entry [m3]
constexpr double kMaxNeigung = 180.0; // tilt from horizontal [°]
constexpr double kMaxAnzahl = 1.0e6;  // identical windows of one record
constexpr double kFlachdachBis = 15.0; // a CAD roof pitched at most this is a flat roof [°]

constexpr size_t kFelderCad = 6;
constexpr size_t kFelderFoto = 10;
constexpr size_t kFelderVolumen = 4;

const char* const kEinheitQuadratmeter = "m\xb2";

// A number field: blanks, a decimal number with a point, blanks; nothing else.
std::optional<double> ZahlLesen(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

std::string Gekuerzt(const std::string& text, size_t n) { return text.size() > n ? text.substr(0, n) + "..." : text; }

void Ablehnen(const std::string& element, const std::string& grund)
{
    const std::string text = "Das Element \"" + Gekuerzt(element, 29) + "\" wurde nicht \xfc" "bernommen: " + grund;
    MessageBox(0, text.c_str(), "Import", MB_OK | MB_ICONWARNING);
}

bool FelderPruefen(std::span<const std::string> felder, size_t anzahl)
{
    if (felder.size() == anzahl) return true;
    char text[120];
    std::snprintf(text, sizeof text, "Ein Datensatz mit %zu statt %zu Feldern wurde nicht \xfc" "bernommen.",
                  felder.size(), anzahl);
    MessageBox(0, text, "Import", MB_OK | MB_ICONWARNING);
    return false;
}

// The number of a field in [0, max], or nullopt after a message.
std::optional<double> Feld(const std::string& element, const std::string& text, const char* feld, double max,
                           const char* einheit)
{
    const std::optional<double> wert = ZahlLesen(text);
    if (wert && *wert >= 0.0 && *wert <= max) return wert;
    char grund[200];
    zahltext::Drucken(grund, sizeof grund, "%s \"%s\" ist keine Zahl von 0 bis %.0f%s.", feld, Gekuerzt(text, 40).c_str(),
                  max, einheit);
    Ablehnen(element, grund);
    return std::nullopt;
}

// What an element kind or code sets on a new component type.
struct TBauteilEinstellung {
    const char* text;    // CAD element kind or photo-measurement code
    const char* name;    // default name of the code; nullptr for CAD kinds
    int16_t art;         // Bauteilart
    int16_t unterart;    // Deckenart (kind 4) or Erdart (kind 5); -1 keeps the default
    double rsi;          // inner surface resistance [m2 K/W]
    double rse;          // outer surface resistance [m2 K/W]
};

constexpr TBauteilEinstellung kCadArten[] = {
    {"Wand_Aussen", nullptr, BauteilartAussenwand, -1, 0.13, 0.04},
    {"Wand_Innen", nullptr, BauteilartTrennwand, -1, 0.13, 0.13},
    {"Wand_Keller", nullptr, BauteilartErdberuehrt, ErdartKellerwand, 0.13, 0.0},
    {"Wand_Abseite", nullptr, BauteilartAbseitenwand, -1, 0.13, 0.08},
    {"Decke_Aussen", nullptr, BauteilartDecke, DeckeNachUntenAussenluft, 0.17, 0.04},
    {"Decke_Innen", nullptr, BauteilartDecke, DeckeNachObenUnbeheizt, 0.10, 0.10},
    {"Decke_Keller", nullptr, BauteilartErdberuehrt, ErdartKellerdecke, 0.17, 0.17},
    {"Decke_Abseite", nullptr, BauteilartDecke, DeckeUnterDachraum, 0.13, 0.08},
    {"Tuer_Aussen", nullptr, BauteilartAussentuer, -1, 0.13, 0.04},
    {"Tuer_Innen", nullptr, BauteilartAussentuer, -1, 0.13, 0.13},
    {"Grund", nullptr, BauteilartErdberuehrt, -1, 0.17, 0.0},
};

constexpr TBauteilEinstellung kFotoCodes[] = {
    {"DA", "Dach", BauteilartSteildach, -1, 0.10, 0.04},
    {"DF", "Flachdach", BauteilartFlachdach, -1, 0.10, 0.04},
    {"DH", "Flachdach hinterl\xfc" "ftet", BauteilartFlachdach, -1, 0.10, 0.04},
    {"DN", "Decke gegen nicht beheizt", BauteilartDecke, DeckeNachObenUnbeheizt, 0.10, 0.10},
    {"DU", "Decke gegen unbeheizt", BauteilartDecke, DeckeNachObenUnbeheizt, 0.10, 0.10},
    {"DK", "Decke gegen unbeheizten Spitzboden", BauteilartDecke, DeckeUnterDachraum, 0.10, 0.10},
    {"KA", "Fu\xdf" "boden gegen au\xdf" "en", BauteilartDecke, DeckeNachUntenAussenluft, 0.17, 0.04},
    {"KE", "Fu\xdf" "boden gegen Erdreich", BauteilartErdberuehrt, ErdartBodenplatte, 0.17, 0.0},
    {"KF", "Fu\xdf" "boden gegen Erdreich", BauteilartErdberuehrt, ErdartBodenplatte, 0.17, 0.0},
    {"KS", "Fu\xdf" "boden gegen Erdreich", BauteilartErdberuehrt, ErdartBodenplatte, 0.17, 0.0},
    {"KK", "Fu\xdf" "boden beheizter Keller", BauteilartErdberuehrt, ErdartKellerdecke, 0.17, 0.17},
    {"KL", "Fu\xdf" "boden gegen Au\xdf" "enluft", BauteilartDecke, DeckeNachUntenAussenluft, 0.17, 0.04},
    {"KN", "Fu\xdf" "boden gegen unbeheizt", BauteilartErdberuehrt, ErdartKellerdecke, 0.17, 0.17},
    {"KP", "Fu\xdf" "boden gegen unbeheizt", BauteilartErdberuehrt, ErdartKellerdecke, 0.17, 0.17},
    {"TA", "Au\xdf" "ent\xfcr", BauteilartAussentuer, -1, 0.13, 0.04},
    {"VWV", "Wand gegen Wintergarten", BauteilartTrennwand, -1, 0.13, 0.13},
    {"WA", "Wand au\xdf" "en", BauteilartAussenwand, -1, 0.13, 0.04},
    {"WD", "Wand Drempelraum", BauteilartAbseitenwand, -1, 0.13, 0.13},
    {"WE", "Wand Erdreich", BauteilartErdberuehrt, ErdartKellerwand, 0.13, 0.0},
    {"WH", "Wand hinterl\xfc" "ftet", BauteilartAussenwand, -1, 0.13, 0.04},
    {"WN", "Wand zum unbeheizten Nebenraum", BauteilartTrennwand, -1, 0.13, 0.13},
    {"ZD", "Zus\xe4" "tzliche D\xe4mmfl\xe4" "che", BauteilartAussenwand, -1, 0.13, 0.04},
};

struct TFensterCode {
    const char* text; // element code
    const char* name; // default name
};

constexpr TFensterCode kFotoFenster[] = {
    {"FA", "Fenster au\xdf" "en"},
    {"FD", "Dachfenster"},
    {"FG", "Gaubenfenster"},
    {"FW", "Fenster zum Wintergarten"},
};

struct TOrientierungText {
    const char* text;
    int16_t code; // orientation code of the placed window
};

constexpr TOrientierungText kCadOrientierungen[] = {
    {"S\xfc" "d", 0}, {"S\xfc" "dOst", 1}, {"S\xfc" "dWest", 2}, {"Ost", 3},   {"West", 4},
    {"NordWest", 5},  {"NordOst", 6},      {"Nord", 7},          {"Keine", 8},
};

constexpr TOrientierungText kFotoOrientierungen[] = {{"S", 0}, {"O", 3}, {"W", 4}, {"N", 7}, {"H", 8}};

template <class T, size_t N> const T* Suchen(const T (&tabelle)[N], const std::string& text)
{
    for (const T& e : tabelle)
        if (text == e.text) return &e;
    return nullptr;
}

// Retrofit measures a new component type takes from the variant's default marks: pairs of
// (index into Aenderungen, image offset of the variant's byte).
constexpr struct {
    int index;
    int offset;
} kAenderungen[] = {
    {1, 464},  {2, 465},  {3, 466},  {4, 467},  {5, 468},  {7, 470},  {8, 471},  {9, 472},
    {10, 473}, {15, 474}, {16, 475}, {17, 476}, {19, 477}, {20, 478}, {21, 479}, {22, 480},
    {23, 481}, {26, 485}, {0, 490},  {11, 491}, {18, 492}, {24, 493},
};
constexpr int kMassnahmenOffset = 482; // the three measure marks of a new window type

// The variant's byte at an image offset among the default marks (offsets 461 to 493).
uint8_t Vorgabe(const TProjekt& v, int offset)
{
    if (offset >= 461 && offset < 461 + static_cast<int>(sizeof v.Wert461)) return v.Wert461[offset - 461];
    if (offset == 488) return v.MehrAlsZweiErneuerungen;
    if (offset == 489) return v.KesselAustausch;
    if (offset >= 490 && offset < 490 + static_cast<int>(sizeof v.Wert490)) return v.Wert490[offset - 490];
    return 0;
}

// "Bereich %d" of the string table with the number put in, without printf over a table text.
std::string Bereichsname(int n)
{
    std::string text = DatacoreText(IDS_BEREICH_NR);
    if (const size_t p = text.find("%d"); p != std::string::npos) text.replace(p, 2, std::to_string(n));
    return text;
}

// The new component type of an import with its settings, one section of 100 % and the
// variant's climate, temperatures and default measures; not yet part of the variant.
TRBauteil* TypAnlegen(const TProjekt& v, const TBauteilEinstellung* e)
{
    auto* t = new TRBauteil();
    t->Klima = v.Klima;
    t->Temperaturen = v.Temperaturen;
    for (const auto& a : kAenderungen) t->Aenderungen[a.index] = Vorgabe(v, a.offset);
    if (e) {
        t->Bauteilart = e->art;
        if (e->unterart >= 0 && e->art == BauteilartDecke) t->Deckenart = e->unterart;
        if (e->unterart >= 0 && e->art == BauteilartErdberuehrt) t->Erdart = e->unterart;
        t->Rsi = e->rsi;
        t->Rse = e->rse;
    }
    auto* b = new TEinfachBauteil();
    b->Nummer = 0;
    b->Flaechenanteil = 100.0;
    image::SetField(b->Name, Bereichsname(1));
    t->Bereiche.Add(b);
    return t;
}

// Joins the type to the variant, computes it and places it once on the facade.
TPBauteil* TypPlatzieren(TProjekt& v, TRBauteil* t, TFassade* fassade)
{
    if (t->Bauteilart >= 0 && t->Bauteilart <= 8) v.ArtVorhanden[t->Bauteilart] = 1;
    v.BauteilNeu(t);
    t->EnEV(WelcherNachweisEnEV(v), WelchesVerfahren(v), v.NormaleInnentemperatur != 0);
    t->FeuchteBerechnen(0);
    return v.PBauteilNeu(t, fassade, 1);
}

TPFenster* FensterAnlegen(TProjekt& v, TFassade* fassade, const std::string& name, const std::string& bezeichnung)
{
    auto* r = new TRFenster();
    image::SetField(r->Name, name);
    image::SetField(r->Bezeichnung, bezeichnung);
    for (int i = 0; i < 3; ++i) r->Massnahmen[i] = Vorgabe(v, kMassnahmenOffset + i);
    r->U_wBW = r->U_w + r->DeltaU_w;
    if (r->U_wBW < 0) r->U_wBW = 0;
    v.FensterNeu(r);
    v.ArtVorhanden[9] = 1;
    return v.PFensterNeu(r, fassade, 1);
}

// The area entry "Fläche 1" of a new placement.
TDimVolumen& Flaechenangabe(TDimListe& liste, double wert)
{
    auto* d = new TDimVolumen();
    image::SetField(d->Name, DatacoreText(IDS_FLAECHE) + " 1"); // "Fläche"
    d->Position = static_cast<int16_t>(liste.GetItemsInContainer());
    d->Wert = wert;
    liste.Add(d);
    return *d;
}

// Whether the variant has the two numbers (type and placement) an element takes.
bool NummernFuerElement(int16_t zaehler, const std::string& element)
{
    if (zaehler >= 0 && zaehler <= INT16_MAX - 2) return true;
    Ablehnen(element, "die Variante hat keine freien Nummern mehr.");
    return false;
}

} // namespace

std::string TProjekt::KommaInPunkt(const std::string& text)
{
    std::string s = text;
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

bool TProjekt::CadGlaserBauteilNeu(TFassade* fassade, std::span<const std::string> t)
{
    if (!fassade || !FelderPruefen(t, kFelderCad)) return false;
    const std::string& element = t[0];
    const bool fenster = t[1] == "Fenster_Aussen";
    const bool dach = t[1] == "Dach";
    std::optional<double> neigung = 0.0;
    if (fenster || dach) neigung = Feld(element, t[3], "Neigung", kMaxNeigung, "\xb0");
    if (!neigung) return false;
    const std::optional<double> flaeche = Feld(element, t[5], "Fl\xe4" "che", kMaxFlaeche, " m\xb2");
    if (!flaeche) return false;

    if (fenster) {
        if (!NummernFuerElement(NaechsteFensterNummer, element)) return false;
        TPFenster* w = FensterAnlegen(*this, fassade, t[0], t[2]);
        if (!w) return false;
        Flaechenangabe(w->DimListe, *flaeche);
        w->Flaeche = *flaeche;
        FlaecheBerechnen(w);
        w->Neigung = *neigung;
        if (const auto* o = Suchen(kCadOrientierungen, t[4])) w->Orientierung = o->code;
        // The whole variant: no proof result keeps the orientation taken from the facade.
        ModellNeuBerechnen();
        BilanzNeuBerechnen();
    } else {
        if (!NummernFuerElement(NaechsteBauteilNummer, element)) return false;
        TBauteilEinstellung e{};
        const TBauteilEinstellung* einstellung = Suchen(kCadArten, t[1]);
        if (dach) {
            e = {"Dach", nullptr, *neigung > kFlachdachBis ? BauteilartSteildach : BauteilartFlachdach, -1, 0.10, 0.04};
            einstellung = &e;
        }
        TRBauteil* typ = TypAnlegen(*this, einstellung);
        image::SetField(typ->Name, t[0]);
        typ->Kommentare.Add(new TTextString(0, t[2].c_str()));
        TPBauteil* p = TypPlatzieren(*this, typ, fassade);
        if (!p) return false;
        Flaechenangabe(p->DimListe, *flaeche);
        p->Flaeche = *flaeche;
        FlaecheBerechnen(p);
    }
    fassade->FassadeZusatz = 1;
    return true;
}

bool TProjekt::dtcFotoaufmassBauteilNeu(TFassade* fassade, std::span<const std::string> t)
{
    if (!fassade || !FelderPruefen(t, kFelderFoto)) return false;
    // Records of lengths or counts belong to other parts of the survey.
    if (t[8] != kEinheitQuadratmeter) return false;
    const std::string& code = t[0];
    const std::string element = t[1].empty() ? code : t[1];

    if (const TFensterCode* fc = Suchen(kFotoFenster, code)) {
        const std::optional<double> neigung = Feld(element, KommaInPunkt(t[3]), "Neigung", kMaxNeigung, "\xb0");
        if (!neigung) return false;
        const std::optional<double> flaeche = Feld(element, KommaInPunkt(t[5]), "Fl\xe4" "che", kMaxFlaeche, " m\xb2");
        if (!flaeche) return false;
        const std::optional<double> anzahl = Feld(element, KommaInPunkt(t[6]), "Anzahl", kMaxAnzahl, "");
        if (!anzahl || !NummernFuerElement(NaechsteFensterNummer, element)) return false;

        const std::string name = t[1].empty() ? fc->name : t[1];
        TPFenster* w = FensterAnlegen(*this, fassade, name, name);
        if (!w) return false;
        Flaechenangabe(w->DimListe, *flaeche);
        w->Anzahl = static_cast<int32_t>(*anzahl);
        w->Flaeche = *flaeche;
        FlaecheBerechnen(w);
        w->Neigung = *neigung;
        if (const auto* o = Suchen(kFotoOrientierungen, t[2])) w->Orientierung = o->code;
        static constexpr struct {
            const char* stufe;
            double F_h; // partial shading factor of the horizon [-]
        } kVerschattung[] = {{"0", 1.0}, {"1", 0.75}, {"2", 0.5}, {"3", 0.25}};
        for (const auto& v : kVerschattung)
            if (t[9] == v.stufe) w->F_h = v.F_h;
        // The whole variant: no proof result keeps the orientation taken from the facade.
        ModellNeuBerechnen();
        BilanzNeuBerechnen();
    } else {
        // Area and count of one element go into the formula; they must be numbers too.
        if (!Feld(element, KommaInPunkt(t[5]), "Fl\xe4" "che", kMaxFlaeche, " m\xb2") ||
            !Feld(element, KommaInPunkt(t[6]), "Anzahl", kMaxAnzahl, ""))
            return false;
        const std::optional<double> gesamt =
            Feld(element, KommaInPunkt(t[7]), "Gesamtfl\xe4" "che", kMaxFlaeche, " m\xb2");
        if (!gesamt || !NummernFuerElement(NaechsteBauteilNummer, element)) return false;

        // An unknown code keeps the settings of an external wall and the type's default name.
        static constexpr TBauteilEinstellung kAussenwand{"", nullptr, BauteilartAussenwand, -1, 0.13, 0.04};
        const TBauteilEinstellung* einstellung = Suchen(kFotoCodes, code);
        TRBauteil* typ = TypAnlegen(*this, einstellung ? einstellung : &kAussenwand);
        if (!t[1].empty()) image::SetField(typ->Name, t[1]);
        else if (einstellung) image::SetField(typ->Name, einstellung->name);
        TPBauteil* p = TypPlatzieren(*this, typ, fassade);
        if (!p) return false;
        image::SetField(p->Kurztext, code);
        TDimVolumen& d = Flaechenangabe(p->DimListe, *gesamt);
        d.MitFormel = 1;
        d.Formel->Flush();
        d.Formel->Add(new TTextString(0, ("(" + KommaInPunkt(t[5]) + ")*Anzahl").c_str()));
        d.Variablen->Add(new TTextString(0, ("Anzahl = " + t[6]).c_str()));
        p->Flaeche = *gesamt;
        FlaecheBerechnen(p);
    }
    fassade->FassadeZusatz = 1;
    return true;
}

bool TProjekt::CadGlaserVolumenNeu(std::span<const std::string> c)
{
    if (!FelderPruefen(c, kFelderVolumen)) return false;
    const std::optional<double> volumen = Feld(c[0], c[3], "Volumen", kMaxVolumen, " m\xb3");
    if (!volumen) return false;
    auto* d = new TDimVolumen();
    image::SetField(d->Name, c[0]);
    d->Wert = *volumen;
    d->Position = static_cast<int16_t>(Gebaeudevolumen.GetItemsInContainer());
    d->MitFormel = 1;
    d->Formel->Add(new TTextString(0, (c[1] + " * " + c[2]).c_str()));
    Gebaeudevolumen.Add(d);
    V_e += d->Wert;
    ModellNeuBerechnen();
    BilanzNeuBerechnen();
    return true;
}
