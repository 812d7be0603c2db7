// The take-off tables: the area calculation (every placement of every envelope area with
// its dimension entries, variable and formula lines, its area and the envelope area's) and
// the building- and air-volume calculations (the entries of the take-off lists and their
// sum). The page list hands each page its range; the areas and volumes are the stored ones.

#include "blaetter/TDatenWindow.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/Langtabellen.h"
#include "blaetter/bauphysik/TabellenblaetterIds.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TDimVolumen.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "records/TTextString.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace langtabellen;

namespace {

// Alignment codes passed on as plain numbers to ZelleSchreibenEinzeilig and
// TabellenzeileSchreiben, so their values are fixed by what those methods expect.
constexpr int Links = 0, Rechts = 1, Mitte = 2;

// Reads at most n bytes, so a record field filled to its last byte without a terminator is still
// handled. The callers pass sizeof of the field, which is right only while the field is an array
// and not a pointer.
std::string Feld(const char* text, size_t n) { return std::string(text, strnlen(text, n)); }

int Anzahl(const TTextListe* l) { return l ? static_cast<int>(l->GetItemsInContainer()) : 0; }

// Null entries are left out here, whereas Anzahl counts them. A row count based on Anzahl is
// therefore at least as large as the number of texts returned.
std::vector<std::string> Zeilentexte(const TTextListe* l)
{
    std::vector<std::string> t;
    if (l)
        for (const TTextString* s : *l)
            if (s) t.push_back(Feld(s->Text, sizeof s->Text));
    return t;
}

// A placement of the area take-off: its dimension entries, number, name, area and whether
// other placements are hosted in it.
struct TPosten
{
    // Borrowed from the placed component or window, which must outlive the TPosten. It stays null
    // until PostenSuchen has succeeded. PostenSuchen fills the struct by position, so a new or
    // moved field has to be followed up in both of its lists.
    const TDimListe* Eintraege = nullptr;
    int Nummer = 0;
    std::string Name;
    double Flaeche = 0.0; // net area [m2]
    bool Untergeordnete = false;
    bool Fenster = false;
    int Anzahl = 1; // identical windows
};

// Resolves a key to a window or a component and brings both into the same shape, so that the table
// code needs no separate paths. When no record has that number it returns false and leaves p as it
// was.
bool PostenSuchen(const TProjekt& v, const TTypNummer& s, TPosten& p)
{
    if (s.IstFenster()) {
        const TPFenster* f = v.PFensterMitNummer(s.Nummer);
        if (!f) return false;
        p = {&f->DimListe, f->Nummer, Feld(f->Name, sizeof f->Name), f->GesamtNettoFlaeche,
             f->PlatzierungListe.GetItemsInContainer() > 0, true, f->Anzahl};
        return true;
    }
    const TPBauteil* b = PBauteilMitNummer(v.PBauteile, s.Nummer);
    if (!b) return false;
    p = {&b->DimListe, b->Nummer, Feld(b->Name, sizeof b->Name), b->NettoFlaeche,
         b->PlatzierungListe.GetItemsInContainer() > 0, false, 1};
    return true;
}

// Number 0 stands for "none" and becomes a blank cell; 12 becomes " 12".
std::string Nummer(int n) { return n == 0 ? std::string(" ") : " " + std::to_string(n); }

} // namespace

// --- area calculation ---

int TDatenWindow::FlaechenberechnungZeilen(TTypNummer schluessel) const
{
    const TProjekt* v = langtabellen::Variante(*this);
    TPosten p;
    // A key that cannot be resolved still counts one row, although the drawing method skips such a
    // placement.
    if (!v || !PostenSuchen(*v, schluessel, p)) return 1;
    // Starts at 1 for the placement's summary row. A direct value adds one row; a formula entry
    // adds its variable lines and its formula lines, the latter counted as at least one. One
    // direct value plus an entry with two variable and three formula lines gives 1 + 1 + 2 + 3 =
    // 7.
    int zeilen = 1;
    for (const TDimVolumen* d : *p.Eintraege)
        zeilen += d->MitFormel == 0 ? 1 : Anzahl(d->Variablen) + std::max(1, Anzahl(d->Formel));
    return zeilen;
}

// The page range is half open on three levels. Facades run from a up to but not including b. The
// first facade starts at placement c and the last one stops before d. The first placement on the
// page starts at entry e and the last one stops before f, where f = -1 means through to its end.
// zeilen is the row count worked out beforehand and merely sizes the table; the final height comes
// from the rows actually written.
void TDatenWindow::FlaechenberechnungZeichnen(TDC& dc, int a, int b, int c, int d, int e, int f, int zeilen,
                                              int zeichnen)
{
    AktBlock.Seitenfunktion = "FlaechenberechnungZeichnen";
    constexpr int Spalten = 6;
    AnzahlSpalten = Spalten;
    AnzahlZeilen = std::clamp(zeilen + 1, 0, MaxZeilen);
    SpaltenLayoutSetzen();
    SpaltenbreitenSetzen(Spaltenlayout[0], Spalten);
    // Row objects and cell rectangles left from the page drawn before are cleared first. This
    // happens ahead of the early return, so a call that writes no text clears them too.
    ZeilenobjekteLeeren();
    for (int r = 0; r < AnzahlZeilen; ++r)
        for (int s = 0; s < Spalten; ++s) ZelleAn(r, s) = TRect();
    TabelleZeichnen(dc, AnzahlZeilen, Spalten, 0);
    const TProjekt* v = langtabellen::Variante(*this);
    // Table layout is done for any call, but text is written only with zeichnen equal to 1, for a
    // block that is shown and with a variant present.
    if (!(zeichnen == 1 && AktBlockGezeigt()) || !v) return;

    const double grenze = Grenze(*this);
    // The font found on entry, selected again after each facade and at the end, so that the caller
    // gets its device context back with it.
    const TFont vorher = dc.GetFont();
    const TFont& kopf = TextGroessen->Fonts[TBtTextGroessen::TabellenKopf];
    const TFont& tabelle = TextGroessen->Fonts[TBtTextGroessen::Tabelle];
    // Fills the cells from column 0 on in the order given. A list shorter than the table would
    // leave the later cells untouched, which is why blank columns are passed as " " or "".
    const auto setzen = [&](std::initializer_list<std::string> texte) {
        int i = 0;
        for (const std::string& t : texte) ZellentextSetzen(i++, t);
    };
    const auto wert = [&](double x) { return bauphysik::NachRegel(x, grenze, "%3.2lf", "  ", "  "); };
    const auto flaeche = [&](double x) { return bauphysik::NachRegel(x, grenze, "%3.2lf", "", "  "); };

    // Head.
    dc.SelectObject(kopf);
    // The head takes rows 0 to 3: the two titles span rows 0 and 1, followed by the column names
    // and the units.
    ZellentextSetzen(0, "  " + Tabellentext(IDS_TB_GEBAEUDEHUELLFLAECHEN) + " ");
    ZelleSchreibenEinzeilig(dc, 0, 2, 0, 2, Links, 0);
    ZellentextSetzen(2, " " + Tabellentext(IDS_TB_FLAECHENBERECHNUNG) + " ");
    ZelleSchreibenEinzeilig(dc, 2, 5, 0, 2, Links, 0);
    const int kopfAusrichtung[Spalten] = {Links, Links, Links, Mitte, Mitte, Mitte};
    const std::string flaecheText = " " + Tabellentext(IDS_TB_FLAECHE) + " ";
    setzen({"  " + Tabellentext(IDS_TB_NR) + " ", "  " + Tabellentext(IDS_TB_BAUTEILNAME) + " ", " " + Tabellentext(IDS_TB_TEILFLAECHEN) + " ",
            " " + Tabellentext(IDS_TB_VARIABLEN_FORMEL) + " ", flaecheText, flaecheText});
    TabellenzeileSchreiben(dc, 2, Spalten, 1, kopfAusrichtung, 1);
    const int mitte[Spalten] = {Mitte, Mitte, Mitte, Mitte, Mitte, Mitte};
    setzen({" ", " ", " ", " ", " [m\xB2] ", " [m\xB2] "});
    TabellenzeileSchreiben(dc, 3, Spalten, 1, mitte, 1);
    // Row 1 gets no rule because it would cut through the titles, which are two rows high.
    for (int r : {0, 2, 3}) Quer(*this, dc, ZeileY[static_cast<size_t>(r)], Spalten);
    Quer(*this, dc, ZeileY[4], Spalten, true);

    // Body.
    const int ausrichtung[Spalten] = {Links, Links, Links, Links, Rechts, Rechts};
    // Despite its name this holds the number of placements per facade, not table rows. It limits
    // the range and later tells whether anything is left for a following page.
    std::vector<int> zeilenJeFassade;
    for (const TFassade* x : v->Fassaden) zeilenJeFassade.push_back(static_cast<int>(x->PlatzierungListe.GetItemsInContainer()));
    const int ende = std::min(b, static_cast<int>(zeilenJeFassade.size()));
    // Index of the last row written, here the units row. schreiben moves on first and then writes,
    // so the body starts in row 4. VolumenZeichnen counts differently: there zeile is the next
    // free row.
    int zeile = 3;
    const auto schreiben = [&](int fuellen) {
        // When the row arrays are used up the row is dropped and false returned, with zeile
        // unchanged. The texts must have been placed with setzen before the call.
        if (zeile + 1 >= MaxZeilen) return false;
        ++zeile;
        TabellenzeileSchreiben(dc, zeile, Spalten, 1, ausrichtung, fuellen);
        Quer(*this, dc, ZeileY[static_cast<size_t>(zeile)], Spalten);
        return true;
    };
    bool letzterEintrag = true; // the page ends with its last placement's last entry
    for (int i = std::max(0, a); i < ende; ++i) {
        const TFassade fassade = *v->Fassaden[static_cast<unsigned>(i)];
        std::vector<TTypNummer> posten;
        for (const TTypNummer& t : fassade.PlatzierungListe) posten.push_back(t);
        // A facade without placements gets no rows at all, not even its total line.
        if (posten.empty()) continue;
        // The limits c and d apply to the outer facades only. With a = 1, b = 3, c = 2 and d = 4,
        // facade 1 is listed from placement 2 to its end and facade 2 with placements 0 to 3. If
        // the page holds a single facade, both limits apply to it.
        const int von = i == a ? c : 0;
        const int bis = i == ende - 1 ? std::min(d, static_cast<int>(posten.size())) : static_cast<int>(posten.size());
        dc.SelectObject(tabelle);
        for (int k = std::max(0, von); k < bis; ++k) {
            TPosten p;
            if (!PostenSuchen(*v, posten[static_cast<size_t>(k)], p)) continue;
            const int ersteZeileDesPostens = zeile + 1;
            const int eintraege = static_cast<int>(p.Eintraege->GetItemsInContainer());
            const int ab = i == a && k == von ? std::max(0, e) : 0;
            // With f = 2 and five entries the page stops after entries 0 and 1. The next line then
            // notes that the placement is unfinished, which keeps the overall sum off this page.
            const int bisEintrag = i == ende - 1 && k == bis - 1 && f != -1 ? std::min(f, eintraege) : eintraege;
            if (i == ende - 1 && k == bis - 1) letzterEintrag = bisEintrag >= eintraege;
            for (int j = ab; j < bisEintrag; ++j) {
                const TDimVolumen& dim = *(*p.Eintraege)[static_cast<unsigned>(j)];
                // The second part counts within the whole entry list and not within the page: the
                // second entry of component 3 reads " 3 - 2", even where a page break falls before
                // it.
                const std::string nr = p.Nummer == 0 ? std::string(" ")
                                                     : " " + std::to_string(p.Nummer) + " - " + std::to_string(j + 1);
                const std::string name = "  " + Feld(dim.Name, sizeof dim.Name) + "  ";
                if (dim.MitFormel == 0) {
                    // A direct value has no formula to show, so the same figure fills the formula
                    // column and the partial area column.
                    setzen({nr, " ", name, wert(dim.Wert), wert(dim.Wert), p.Fenster ? " " : "  "});
                    schreiben(0);
                    continue;
                }
                // Variables come first, without number or name, so that the formula lines below
                // them can refer to them.
                for (const std::string& t : Zeilentexte(dim.Variablen)) {
                    setzen({" ", " ", " ", " " + t + "  ", "", ""});
                    schreiben(0);
                }
                const std::vector<std::string> formel = Zeilentexte(dim.Formel);
                for (size_t l = 0; l < formel.size(); ++l) {
                    // Number and name stand on the first formula line and the result on the last.
                    // With a single line both conditions hold and it carries everything.
                    setzen({l == 0 ? nr : " ", " ", l == 0 ? name : "  ", "  " + formel[l] + "  ",
                            l + 1 == formel.size() ? wert(dim.Wert) : "  ", ""});
                    schreiben(0);
                }
            }
            // The placement's summary row, in the warning colour when its area is negative.
            std::string name = "  " + p.Name;
            if (p.Fenster && p.Anzahl >= 2) name += " (Anzahl = " + std::to_string(p.Anzahl) + ")";
            setzen({Nummer(p.Nummer), name, " ", p.Untergeordnete ? " " + Tabellentext(IDS_TB_ABZUEGLICH) + " " : " ", " ",
                    flaeche(p.Flaeche)});
            // The colour is switched for this one row and set back right after it; otherwise the
            // following rows would appear as warnings too.
            if (p.Flaeche < 0) dc.SetTextColor(TextGroessen->Farben[TBtTextGroessen::Warnung]);
            schreiben(1);
            dc.SetTextColor(TColor(0, 0, 0));
            // Links each row of the placement, its summary included, to the placement's key.
            // Facade totals and the overall sum get no key and keep the state ZeilenobjekteLeeren
            // gave them.
            for (int r = ersteZeileDesPostens; r <= zeile && r < MaxZeilen; ++r)
                Zeilenobjekt[static_cast<size_t>(r)] = posten[static_cast<size_t>(k)];
        }
        dc.SelectObject(kopf);
        setzen({"  ", "  " + Feld(fassade.Name, sizeof fassade.Name), " ", " ", " ", flaeche(fassade.FlaecheGesamt)});
        // The closing rule depends on the row having been written: after a dropped row, zeile
        // would still point at the row before.
        if (schreiben(1)) Quer(*this, dc, ZeileY[static_cast<size_t>(zeile + 1)], Spalten, true);
        dc.SelectObject(vorher);
    }
    // The sum of the whole envelope on the table's last page.
    bool letzteSeite = letzterEintrag && ende >= 1;
    // Later facades block the sum only if they have placements. With counts 3, 0, 0 and a page
    // ending after facade 0 the sum is printed here; with 3, 0, 2 it waits for a later page.
    for (size_t i = static_cast<size_t>(std::max(ende, 0)); i < zeilenJeFassade.size(); ++i)
        if (zeilenJeFassade[i] > 0) letzteSeite = false;
    // The last facade of the page must also be listed to its end: with d = 2 and three placements
    // one is still to come.
    if (letzteSeite && ende >= 1 && d < zeilenJeFassade[static_cast<size_t>(ende - 1)]) letzteSeite = false;
    // The sum row is two rows high, so two free rows are required. If they are missing, the sum is
    // left out.
    if (letzteSeite && zeile + 2 < MaxZeilen) {
        setzen({"  ", "  " + Tabellentext(IDS_TB_SUMME) + " ", " ", " ", " ", flaeche(v->Bauteilflaeche + v->Fensterflaeche)});
        dc.SelectObject(kopf);
        TabellenzeileSchreiben(dc, zeile + 1, Spalten, 2, ausrichtung, 1);
        dc.SelectObject(vorher);
        Quer(*this, dc, ZeileY[static_cast<size_t>(zeile + 1)], Spalten, true);
        zeile += 2;
        Quer(*this, dc, ZeileY[static_cast<size_t>(zeile + 1)], Spalten);
    }
    // The lower edge follows the rows really written, not the estimate in zeilen. The block's
    // content and outer rectangle are both cut to it, so what comes below can follow without a
    // gap.
    const int unten = ZeileY[static_cast<size_t>(std::min(zeile + 1, MaxZeilen))];
    AktBlock.Inhalt.bottom = AktBlock.Rechteck.bottom = unten;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = unten - AktBlock.Inhalt.top;
    // Columns 0, 2 and 6 border the two titles and run from the top. The others start at row 2,
    // since they would cross the title cells.
    for (int s : {0, 2, 6}) Linie(*this, dc, SpalteX[static_cast<size_t>(s)], ZeileY[0], SpalteX[static_cast<size_t>(s)], unten);
    for (int s : {1, 3, 4, 5}) Linie(*this, dc, SpalteX[static_cast<size_t>(s)], ZeileY[2], SpalteX[static_cast<size_t>(s)], unten);
    dc.SelectObject(vorher);
}

namespace {

// The one-line texts of a placed component's entries; an entry of direct value replaces
// what was collected before it.
void Einzeilig(TPBauteil* bauteil, char* text, bool formel)
{
    // Starts from a blank, which is also the result for a null component or an empty list. Each
    // text is put in braces, and in the formula version the lines of later entries are joined with
    // a plus: entries "a*b" and "2*c" read { a*b } + { 2*c }.
    std::string s = " ";
    if (bauteil) {
        bool erster = true;
        for (const TDimVolumen* d : bauteil->DimListe) {
            if (d->MitFormel == 0) {
                s = formel ? "  " + QVR_format("%3.2lf", d->Wert) : std::string("  ") + " -- ";
                continue;
            }
            for (const std::string& t : Zeilentexte(formel ? d->Formel : d->Variablen))
                s += (formel && !erster ? " + " : "") + std::string(" { ") + t + " } ";
            erster = false;
        }
    }
    // The callers' buffers take a table cell's text.
    const size_t n = std::min(s.size(), static_cast<size_t>(TDatenWindow::Zellentextlaenge - 1));
    // Longer text is cut to leave one byte for the terminator. The buffer must hold
    // Zellentextlaenge bytes, since no size is passed along.
    std::memcpy(text, s.data(), n);
    text[n] = '\0';
}

} // namespace

void TDatenWindow::VariablenzeileBilden(TPBauteil* bauteil, char* text) { Einzeilig(bauteil, text, false); }

void TDatenWindow::FormelzeileBilden(TPBauteil* bauteil, char* text) { Einzeilig(bauteil, text, true); }

// --- volume calculations ---

namespace {

// Counts the rows for entries erster up to but not including ende, clipped to the list. Formula
// entries count exactly their variable and formula lines, with no minimum of one as in the area
// table: two variable lines and one formula line make 3.
int Aufmasszeilen(const TDimListe* liste, int erster, int ende)
{
    if (!liste) return 0;
    int n = 0;
    const int anzahl = static_cast<int>(liste->GetItemsInContainer());
    for (int i = std::max(0, erster); i < std::min(ende, anzahl); ++i) {
        const TDimVolumen* d = (*liste)[static_cast<unsigned>(i)];
        if (!d) continue;
        n += d->MitFormel == 0 ? 1 : Anzahl(d->Variablen) + Anzahl(d->Formel);
    }
    return n;
}

// Shared by the building and the air volume, which differ in list, title and sum. summe is printed
// as handed in and not added up from the entries, so it does not depend on the range drawn.
void VolumenZeichnen(TDatenWindow& w, TDC& dc, const TDimListe* liste, UINT titel, double summe, int erster,
                     int ende, int zeichnen)
{
    constexpr int Spalten = 4;
    w.AnzahlSpalten = Spalten;
    // The 6 covers four head rows and the sum, which is two rows high. The two row count methods
    // below add the same 6, so a change to the head or the sum has to be made in all three places.
    w.AnzahlZeilen = std::clamp(6 + Aufmasszeilen(liste, erster, ende), 0, TDatenWindow::MaxZeilen);
    w.SpaltenLayoutSetzen();
    w.SpaltenbreitenSetzen(w.Spaltenlayout[0], Spalten);
    w.TabelleZeichnen(dc, w.AnzahlZeilen, Spalten, 0);
    if (!(zeichnen == 1 && w.AktBlockGezeigt())) return;

    const TFont vorher = dc.GetFont();
    const TFont& kopf = w.TextGroessen->Fonts[TBtTextGroessen::TabellenKopf];
    const auto setzen = [&](std::initializer_list<std::string> texte) {
        int i = 0;
        for (const std::string& t : texte) w.ZellentextSetzen(i++, t);
    };
    const auto wert = [](double x) { return QVR_format("%s%3.2lf%s", "  ", x, "  "); };
    const int links[Spalten] = {Links, Links, Links, Rechts};

    dc.SelectObject(kopf);
    w.ZellentextSetzen(0, " " + Tabellentext(titel) + " ");
    w.ZelleSchreibenEinzeilig(dc, 0, 3, 0, 2, Links, 0);
    const std::string kopftexte[Spalten] = {" " + Tabellentext(IDS_TB_NR) + " ", " " + Tabellentext(IDS_TB_TEILVOLUMEN) + " ",
                                            " " + Tabellentext(IDS_TB_VARIABLEN_FORMEL) + " ", " " + Tabellentext(IDS_TB_VOLUMEN) + " "};
    const int kopfAusrichtung[Spalten] = {Links, Links, Mitte, Mitte};
    for (int i = 0; i < Spalten; ++i) {
        w.ZellentextSetzen(i, kopftexte[i]);
        w.ZelleSchreibenEinzeilig(dc, i, i + 1, 2, 1, kopfAusrichtung[i], 1);
    }
    const int mitte[Spalten] = {Mitte, Mitte, Mitte, Mitte};
    setzen({" ", " ", " ", " [m\xB3] "});
    w.TabellenzeileSchreiben(dc, 3, Spalten, 1, mitte, 1);

    dc.SelectObject(w.TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    // The next free row; each write below uses it and then moves it on.
    int zeile = 4;
    const int anzahl = liste ? static_cast<int>(liste->GetItemsInContainer()) : 0;
    for (int i = std::max(0, erster); i < std::min(ende, anzahl) && zeile < TDatenWindow::MaxZeilen - 2; ++i) {
        const TDimVolumen* d = (*liste)[static_cast<unsigned>(i)];
        if (!d) continue;
        const std::string nr = Nummer(d->Nummer);
        const std::string name = "  " + Feld(d->Name, sizeof d->Name) + "  ";
        if (d->MitFormel == 0) {
            setzen({nr, name, wert(d->Wert), wert(d->Wert)});
            w.TabellenzeileSchreiben(dc, zeile++, Spalten, 1, links, 0);
            continue;
        }
        for (const std::string& t : Zeilentexte(d->Variablen)) {
            setzen({" ", " ", " " + t + "  ", "  "});
            w.TabellenzeileSchreiben(dc, zeile++, Spalten, 1, links, 0);
        }
        const std::vector<std::string> formel = Zeilentexte(d->Formel);
        for (size_t l = 0; l < formel.size(); ++l) {
            // Name and result are placed as in the area table, but here the number is repeated on
            // each formula line.
            setzen({nr, l == 0 ? name : "  ", "  " + formel[l] + "  ", l + 1 == formel.size() ? wert(d->Wert) : "  "});
            w.TabellenzeileSchreiben(dc, zeile++, Spalten, 1, links, 0);
        }
    }
    dc.SelectObject(kopf);
    setzen({" ", " " + Tabellentext(IDS_TB_SUMME) + " ", "  ", wert(summe)});
    w.TabellenzeileSchreiben(dc, zeile, Spalten, 2, links, 1);
    dc.SelectObject(vorher);

    // zeile still points at the first of the two sum rows, so the table ends two rows further
    // down.
    const int unten = w.ZeileY[static_cast<size_t>(zeile + 2)];
    // The inner column lines start below the title, which spans the full width; the two outer ones
    // run from the top.
    for (int s : {1, 2, 3}) {
        dc.MoveTo(w.SpalteX[static_cast<size_t>(s)], w.ZeileY[2]);
        dc.LineTo(w.SpalteX[static_cast<size_t>(s)], unten);
    }
    for (int s : {0, 4}) {
        dc.MoveTo(w.SpalteX[static_cast<size_t>(s)], w.ZeileY[0]);
        dc.LineTo(w.SpalteX[static_cast<size_t>(s)], unten);
    }
    for (int r = 0; r <= zeile + 2; ++r) {
        if (r == 1 || r == zeile + 1) continue; // inside the title and inside the sum row
        dc.MoveTo(w.SpalteX[0], w.ZeileY[static_cast<size_t>(r)]);
        dc.LineTo(w.SpalteX[Spalten], w.ZeileY[static_cast<size_t>(r)]);
    }
}

} // namespace

// Tells how many rows a page with this entry range takes. Without a variant the head and the sum
// remain, which makes 6.
int TDatenWindow::GebaeudevolumenZeilenzahl(int erster, int ende) const
{
    const TProjekt* v = langtabellen::Variante(*this);
    return 6 + Aufmasszeilen(v ? &v->Gebaeudevolumen : nullptr, erster, ende);
}

int TDatenWindow::LuftvolumenZeilenzahl(int erster, int ende) const
{
    const TProjekt* v = langtabellen::Variante(*this);
    return 6 + Aufmasszeilen(v ? &v->Luftvolumen : nullptr, erster, ende);
}

// Estimates the lines a text needs from its width alone, without looking at word breaks. It also
// sets the left and right edge of the cell, so it is not a pure query.
int TDatenWindow::TextzeilenInSpalte(TDC& dc, int zeile, int spalte, const char* text)
{
    // A column outside the table counts one line and touches no cell.
    if (spalte < 0 || spalte >= MaxSpalten) return 1;
    TRect& z = ZelleAn(zeile, spalte);
    z.left = SpalteX[static_cast<size_t>(spalte)];
    z.right = SpalteX[static_cast<size_t>(spalte + 1)];
    const int breite = z.right - z.left;
    const int laenge = dc.GetTextExtent(text, static_cast<int>(std::strlen(text))).cx;
    // In a column 100 wide a text of 250 gives 250 / 100 + 1 = 3. A text of exactly 200 gives 3 as
    // well, so the estimate leans to the larger side. A column without width gives 1 and avoids
    // the division by zero.
    return breite > 0 ? laenge / breite + 1 : 1;
}

// Of the range only a and b matter, since volume entries are not nested; the unnamed arguments are
// ignored. Without a variant the table appears with its head and a sum of 0.
void TDatenWindow::GebaeudevolumenZeichnen(TDC& dc, int a, int b, int, int, int, int zeichnen)
{
    AktBlock.Seitenfunktion = "GebaeudevolumenZeichnen";
    const TProjekt* v = langtabellen::Variante(*this);
    VolumenZeichnen(*this, dc, v ? &v->Gebaeudevolumen : nullptr, IDS_TB_GEBAEUDEVOLUMEN, v ? v->V_e : 0.0, a, b,
                    zeichnen);
}

void TDatenWindow::LuftvolumenZeichnen(TDC& dc, int a, int b, int, int, int, int zeichnen)
{
    AktBlock.Seitenfunktion = "LuftvolumenZeichnen";
    const TProjekt* v = langtabellen::Variante(*this);
    // The sum is the air volume the energy balance uses, at least 10 m3.
    VolumenZeichnen(*this, dc, v ? &v->Luftvolumen : nullptr, IDS_TB_LUFTVOLUMEN, v ? v->V : 0.0, a, b, zeichnen);
}
