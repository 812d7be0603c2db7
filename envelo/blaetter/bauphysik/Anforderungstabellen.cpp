// The requirement tables of the component procedure: a title table, then the placed
// components, the curtain walls and the placed windows with their U-value, the maximum
// U-value that applies, the measures and the verdict, in parts of at most 40 rows; the
// notes on the glazing values follow the window table. Also the component-procedure list
// of changed existing buildings, whose page list no sheet calls.

#include "blaetter/TDatenWindow.h"

#include "blaetter/Zeilenaufteilung.h"
#include "blaetter/bauphysik/Langtabellen.h"
#include "blaetter/bauphysik/TabellenblaetterIds.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiObjects.h"
#include "gdi/TDC.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace langtabellen;

namespace {

// Alignment codes, handed per column to TabellenzeileSchreiben and directly to
// ZelleSchreibenEinzeilig for the title rows.
constexpr int Links = 0, Mitte = 2;
// Number of texts each six-column row function builds. Those functions cap their spalten argument
// with it, so a larger argument cannot read past the text array.
constexpr int Spalten = 6;
constexpr int Ausrichtung[Spalten] = {Links, Links, Mitte, Mitte, Mitte, Mitte};
constexpr int Notenzeile = 20; // [page units] one note under the window table

// The measure codes of the change-filter entries of opaque components ("" not shown).
const char* const Massnahmencodes[TRBauteil::AnzahlAenderungen] = {
    " 1a", " 1b", " 1c", " 1d", " 1e", " 1f", "", "", "", " 3", " 4.1a", " 4.1b", " 4.1c", " 4.1d",
    " 4.1e", " 4.2a", " 4.2b", " 4.2c", " 4.2d", " 5a", " 5b", " 5c", " 5d", " 5e", " 5f", "", ""};

// The length is bounded by n, so a name that fills its array to the last byte without a
// terminating zero is still read within the array.
std::string Feld(const char* text, size_t n) { return std::string(text, strnlen(text, n)); }

// Proof kinds 9 to 12 go by the small-building criterion.
bool Kleingebaeude(const TProjekt& v)
{
    const int n = WelcherNachweisEnEV(v);
    return n >= 9 && n <= 12;
}

std::string Kleingebaeudetext(const TProjekt& v)
{
    // Edition 2 states the limit as a volume, every other edition as a floor area. The hex escapes
    // are the single-byte characters for the raised 3 and 2.
    return v.EnEVAusgabe == 2 ? Tabellentext(IDS_TB_VOLUMEN) + " < 100 m\xB3" : Tabellentext(IDS_TB_FLAECHE) + " < 50 m\xB2";
}

std::string Keine() { return " " + Tabellentext(IDS_TB_KEINE) + " "; }
std::string KeineAnforderung() { return " " + Tabellentext(IDS_TB_KEINE_ANF) + " "; }

// The facade covered by a curtain wall that assesses what is placed in it.
bool UnterVorhangfassade(const TProjekt& v, int fassadeNummer)
{
    // The first facade with this number decides. A number that no facade carries gives false, so
    // the row keeps the verdict of its own component.
    for (const TFassade* f : v.Fassaden)
        if (f->Nummer == fassadeNummer) return f->VorhangfassadeZusatz != 0;
    return false;
}

std::vector<const TFassade*> Vorhangfassaden(const TProjekt& v)
{
    // Keeps the order of v.Fassaden. Row numbers of the curtain wall table count in this filtered
    // list, not in v.Fassaden, so a page split has to be based on the same filter. The pointers
    // are only good while the variant keeps its facades.
    std::vector<const TFassade*> r;
    for (const TFassade* f : v.Fassaden)
        if (f->Vorhangfassade) r.push_back(f);
    return r;
}

// What a window row compares: nothing, U_w, U_g or both.
enum class TFensterfall { Keiner, Fenster, Verglasung, Beide };

// The small-building criterion comes first and compares U_w whatever measures are set. Otherwise
// measures 0 and 1 call for U_w and measure 2 for U_g: {1,0,1} gives Beide, {0,0,1} Verglasung and
// {0,0,0} Keiner. Both the row texts and the note under the table rest on this one decision, so
// asterisk and note stay in step.
TFensterfall Fensterfall(const TProjekt& v, const TRFenster& w)
{
    if (Kleingebaeude(v)) return TFensterfall::Fenster;
    const bool ab = w.Massnahmen[0] || w.Massnahmen[1], c = w.Massnahmen[2] != 0;
    if (c) return ab ? TFensterfall::Beide : TFensterfall::Verglasung;
    return ab ? TFensterfall::Fenster : TFensterfall::Keiner;
}

// Fills the window's cell texts 0 to anzahl - 1, which the following TabellenzeileSchreiben puts
// out. The next row reuses the same cells, so each row must be written before the next one is set.
void ZeileSetzen(TDatenWindow& w, const std::string* texte, int anzahl)
{
    for (int i = 0; i < anzahl; ++i) w.ZellentextSetzen(i, texte[i]);
}

// The head and grid of a table part: `spalten` columns of the layout's plaetze `plaetze`, the
// two filled head rows, then the grid of the part's rows below it; the row functions then
// write into data rows 0 to zeilen - 1.
void TabellenteilAnlegen(TDatenWindow& w, TDC& dc, int zeilen, int zeichnen, const std::vector<int>& plaetze,
                         const std::vector<std::string>& titel, const std::vector<std::string>& einheiten)
{
    // The column count comes from plaetze alone. titel and einheiten are indexed up to it without
    // a check and need at least as many entries.
    const int spalten = static_cast<int>(plaetze.size());
    // Only the drawing hangs on this flag. The geometry below is worked out on every pass, so a
    // pass that merely measures gets the same block height as the one that draws.
    const bool zeigen = zeichnen == 1 && w.AktBlockGezeigt();
    w.AnzahlSpalten = spalten;
    w.SpaltenLayoutSetzen();
    // Slot 0 stays 0 and column i goes to slot i + 1, which leaves room for 19 columns. With
    // plaetze {1, 2, 4, 5, 6} the third column takes its width from place 4, so place 3, the
    // measures column, drops out and the rest move up.
    std::array<double, 20> layout{};
    for (int i = 0; i < spalten; ++i)
        layout[static_cast<size_t>(i + 1)] = w.Spaltenlayout[0][static_cast<size_t>(plaetze[static_cast<size_t>(i)])];
    w.SpaltenbreitenSetzen(layout, spalten);
    // Kept because the top edge is moved below the head for the grid and has to be put back
    // afterwards.
    const int oben = w.AktBlock.Inhalt.top;
    w.AnzahlZeilen = 2;
    w.TabelleZeichnen(dc, 2, spalten, zeigen ? 1 : 0);
    if (zeigen) {
        // Both buffers start zeroed and the copies stop one byte short of the end, so a title too
        // long for its cell is cut but stays terminated.
        TDatenWindow::TKopftexte kopf{}, unten{};
        for (int i = 0; i < spalten; ++i) {
            std::strncpy(kopf[i], titel[static_cast<size_t>(i)].c_str(), sizeof kopf[i] - 1);
            std::strncpy(unten[i], einheiten[static_cast<size_t>(i)].c_str(), sizeof unten[i] - 1);
        }
        w.TabelleMitKopfZeichnen(dc, 2, spalten, kopf, unten);
    }
    // ZeileY[2] is the lower edge of the second head row. It has to be read here, before the grid
    // is laid out and the row positions are those of the data rows.
    const int kopfHoehe = w.ZeileY[2] - oben;
    // A negative count gives an empty grid, and a count above MaxZeilen is held at that limit.
    w.AnzahlZeilen = std::clamp(zeilen, 0, TDatenWindow::MaxZeilen);
    w.AktBlock.Inhalt.top = oben + kopfHoehe;
    w.TabelleZeichnen(dc, w.AnzahlZeilen, spalten, zeigen ? 1 : 0);
    const int unten = w.AktBlock.Inhalt.bottom;
    // The block must span head and grid together. With a top of 100, a head of 30 and a grid of
    // 200, the grid ends at 330; putting the top back to 100 makes the height 230 instead of 200.
    w.AktBlock.Inhalt.top = oben;
    w.AktBlock.Inhalt.bottom = w.AktBlock.Rechteck.bottom = unten;
    w.AktBlock.InhaltHoehe = w.AktBlock.Hoehe = unten - oben;
}

void SechsspaltigAnlegen(TDatenWindow& w, TDC& dc, int zeilen, int zeichnen)
{
    // Titles and units come from the window's own lists, so the three six-column tables share the
    // same head. Both lists must hold at least six entries.
    std::vector<std::string> titel(w.Anforderungstitel.begin(), w.Anforderungstitel.end());
    std::vector<std::string> einheiten(w.Anforderungseinheiten.begin(), w.Anforderungseinheiten.end());
    TabellenteilAnlegen(w, dc, zeilen, zeichnen, {1, 2, 3, 4, 5, 6}, titel, einheiten);
}

// The title table: two filled rows of one cell each over the three columns, framed.
void TiteltabelleZeichnen(TDatenWindow& w, TDC& dc, int zeichnen, const std::string& zeile0,
                          const std::string& zeile1)
{
    w.AnzahlSpalten = 3;
    w.AnzahlZeilen = 2;
    w.SpaltenLayoutSetzen();
    w.SpaltenbreitenSetzen(w.Spaltenlayout[4], 3);
    // Called with 0 to obtain the row and column positions without drawing the grid. It runs
    // before the early return so that the block is also laid out on a pass that draws nothing.
    w.TabelleZeichnen(dc, 2, 3, 0);
    if (!(zeichnen == 1 && w.AktBlockGezeigt())) return;
    const TFont vorher = dc.GetFont();
    dc.SelectObject(w.TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    // Both rows go through cell text 0, so the first row has to be written before the second text
    // replaces it.
    w.ZellentextSetzen(0, zeile0);
    w.ZelleSchreibenEinzeilig(dc, 0, 3, 0, 1, Links, 1);
    w.ZellentextSetzen(0, zeile1);
    w.ZelleSchreibenEinzeilig(dc, 0, 3, 1, 1, Links, 1);
    dc.SelectObject(vorher);
    // The outer edges of the three columns and two rows; the line is drawn round them and back to
    // its starting corner.
    const int l = w.SpalteX[0], r = w.SpalteX[3], o = w.ZeileY[0], u = w.ZeileY[2];
    dc.MoveTo(l, o);
    dc.LineTo(r, o);
    dc.LineTo(r, u);
    dc.LineTo(l, u);
    dc.LineTo(l, o);
}

std::string Typtext(const TRBauteil& t)
{
    // Components not in contact with the ground take their name from the table by kind, 0 to 8. A
    // kind outside that range gives a blank cell instead of an access past the table.
    if (t.Bauteilart != BauteilartErdberuehrt) {
        if (t.Bauteilart < 0 || t.Bauteilart > 8) return " ";
        return " " + Feld(BauteilartNamen()[t.Bauteilart], 40);
    }
    // Indexed by Erdart, so the order of the four texts must follow its values 0 to 3.
    static constexpr UINT erdart[4] = {IDS_TB_BODENPLATTE, IDS_TB_AUFGEST_BODENPLATTE, IDS_TB_KELLERWAND,
                                       IDS_TB_KELLERDECKE};
    // A sub-kind outside the four has no text of its own.
    return t.Erdart >= 0 && t.Erdart < 4 ? " " + Tabellentext(erdart[t.Erdart]) : std::string(" ");
}

// A negative maximum stands for no limit and prints dashes. Zero counts as a real limit and prints
// as 0.00.
std::string MaxU(double umax) { return umax >= 0.0 ? QVR_format("%3.2lf", umax) : std::string(" -- "); }

} // namespace

// --- the title and the three tables ---

void TDatenWindow::BauteillisteZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "BauteillisteZeichnen";
    const TProjekt* v = langtabellen::Variante(*this);
    // The edition-dependent wording needs a variant; without one the plain table text is used, so
    // the title table is still drawn.
    const std::string titel = v ? Ausgabetext(*v, IDS_TB_BAUTEILVERFAHREN_TITEL, false) : Tabellentext(IDS_TB_BAUTEILVERFAHREN_TITEL);
    TiteltabelleZeichnen(*this, dc, zeichnen, " " + titel, " " + Tabellentext(IDS_TB_LISTE_BAUTEILE));
}

void TDatenWindow::AnforderungOpakeBauteileZeichnen(TDC& dc, int zeilen, int ersteZeile, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungOpakeBauteileZeichnen";
    // The grid has to be laid out first, because the row function writes into the cells it sets
    // up.
    SechsspaltigAnlegen(*this, dc, zeilen, zeichnen);
    if (zeichnen == 1 && AktBlockGezeigt()) AnforderungOpakeZeilenZeichnen(dc, ersteZeile, zeilen, Spalten);
}

void TDatenWindow::AnforderungVorhangfassadeZeichnen(TDC& dc, int zeilen, int ersteZeile, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungVorhangfassadeZeichnen";
    SechsspaltigAnlegen(*this, dc, zeilen, zeichnen);
    if (zeichnen == 1 && AktBlockGezeigt()) AnforderungVorhangfassadeZeilenZeichnen(dc, ersteZeile, zeilen, Spalten);
}

void TDatenWindow::AnforderungFensterZeichnen(TDC& dc, int zeilen, int ersteZeile, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungFensterZeichnen";
    SechsspaltigAnlegen(*this, dc, zeilen, zeichnen);
    const bool zeigen = zeichnen == 1 && AktBlockGezeigt();
    if (zeigen) AnforderungFensterZeilenZeichnen(dc, ersteZeile, zeilen, Spalten);
    // The note on the glazing values, laid out on every pass, under a part with such a row.
    const TProjekt* v = langtabellen::Variante(*this);
    if (!v) return;
    bool verglasung = false;
    // The end is held to the list length, so a part that reaches past the last window looks only
    // at existing entries. An entry without its RFenster counts as Keiner and calls for no note.
    const int ende = std::min(ersteZeile + zeilen, static_cast<int>(v->PFensterListe.GetItemsInContainer()));
    for (int i = std::max(0, ersteZeile); i < ende; ++i) {
        const TRFenster* w = v->PFensterListe[static_cast<unsigned>(i)]->RFenster;
        const TFensterfall fall = w ? Fensterfall(*v, *w) : TFensterfall::Keiner;
        if (fall == TFensterfall::Verglasung || fall == TFensterfall::Beide) verglasung = true;
    }
    if (!verglasung) return;
    // The lower edge of the grid before the block grows; the note is written here. A grid ending
    // at 600 makes the block end at 620, and this happens before the check for drawing so that
    // both kinds of pass agree on the height.
    const int y = AktBlock.Inhalt.bottom;
    AktBlock.Inhalt.bottom = AktBlock.Rechteck.bottom = y + Notenzeile;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = AktBlock.Inhalt.bottom - AktBlock.Inhalt.top;
    if (!zeigen) return;
    const TFont vorher = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    const std::string note = "*) " + Tabellentext(IDS_TB_NOTE_VERGLASUNG);
    dc.TextOut(SpalteX[0], y, note.c_str());
    dc.SelectObject(vorher);
}

void TDatenWindow::AnforderungOpakeZeilenZeichnen(TDC& dc, int ersteZeile, int zeilen, int spalten)
{
    const TProjekt* v = langtabellen::Variante(*this);
    if (!v) return;
    const TFont vorher = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    const int anzahl = static_cast<int>(v->PBauteile.GetItemsInContainer());
    // r is the row within this part, ersteZeile + r the place in the whole list. With 55
    // components, a part that starts at 40 fills rows 0 to 14 and then stops, even if zeilen is
    // larger.
    for (int r = 0; r < zeilen && ersteZeile + r < anzahl; ++r) {
        const TPBauteil& p = *v->PBauteile[static_cast<unsigned>(ersteZeile + r)];
        const TRBauteil* t = p.RBauteil;
        // The row number still advances, so an entry without its RBauteil leaves an empty row and
        // the later ones keep their places.
        if (!t) continue;
        // 1 means met and 2 not met; every other value is shown as no requirement.
        std::string urteil = t->AnforderungAenderung == 1   ? std::string(" ja ")
                             : t->AnforderungAenderung == 2 ? std::string(" nein ")
                                                            : KeineAnforderung();
        std::string massnahme;
        if (Kleingebaeude(*v)) {
            massnahme = Kleingebaeudetext(*v);
        } else {
            // The filter and Massnahmencodes share their index. Entries 0 and 9 set give " 1a 3".
            // Entries with an empty code add nothing, so a component with only such entries set is
            // listed as having no measure.
            bool filter[TRBauteil::AnzahlAenderungen];
            t->FilterAenderungBauteile(filter);
            for (int i = 0; i < TRBauteil::AnzahlAenderungen; ++i)
                if (filter[i]) massnahme += Massnahmencodes[i];
            if (massnahme.empty()) massnahme = Keine();
        }
        // A hardship case names the paragraphs in place of the limit. The literal is split because
        // the digits 1 and 6 would otherwise be read as part of the preceding hex escape.
        std::string umax = t->AnforderungAlsErfuellt ? " " + Tabellentext(IDS_TB_HAERTEFALL) + ": \xA7\xA7" "16,17 "
                                                     : MaxU(t->UMax);
        // This comes last so that it replaces the component's own verdict: under an assessing
        // curtain wall the row refers to the curtain wall table. U-value, limit and measures stay
        // as they are.
        if (UnterVorhangfassade(*v, p.FassadeNummer)) urteil = "siehe Vorhangfas.";
        const std::string texte[Spalten] = {Typtext(*t), " " + Feld(t->Name, sizeof t->Name), massnahme,
                                            QVR_format("%3.2lf", t->k_Wert), umax, urteil};
        ZeileSetzen(*this, texte, std::min(spalten, Spalten));
        TabellenzeileSchreiben(dc, r, std::min(spalten, Spalten), 1, Ausrichtung, 0);
    }
    dc.SelectObject(vorher);
}

void TDatenWindow::AnforderungVorhangfassadeZeilenZeichnen(TDC& dc, int ersteZeile, int zeilen, int spalten)
{
    const TProjekt* v = langtabellen::Variante(*this);
    if (!v) return;
    const std::vector<const TFassade*> liste = Vorhangfassaden(*v);
    const TFont vorher = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    for (int r = 0; r < zeilen && ersteZeile + r < static_cast<int>(liste.size()); ++r) {
        const TFassade& f = *liste[static_cast<size_t>(ersteZeile + r)];
        std::string massnahme;
        if (Kleingebaeude(*v)) {
            massnahme = Kleingebaeudetext(*v);
        } else {
            // Only entries 25 and 26 concern the curtain wall itself. Their codes are empty in
            // Massnahmencodes, so 6a and 6b appear in this table and not in that of the opaque
            // components.
            bool filter[TFassade::AnzahlFilter];
            f.FilterAenderungBauteile(filter);
            if (filter[25]) massnahme += " 6a";
            if (filter[26]) massnahme += " 6b";
            if (massnahme.empty()) massnahme = Keine();
        }
        const std::string urteil = f.VorhangfassadePruefung == 1   ? std::string("ja")
                                   : f.VorhangfassadePruefung == 2 ? std::string("nein")
                                                                   : KeineAnforderung();
        const std::string texte[Spalten] = {" " + Tabellentext(IDS_TB_VORHANGFASSADE), " " + Feld(f.Name, sizeof f.Name),
                                            massnahme, QVR_format("%3.2lf", f.U_Vorhangfassade),
                                            MaxU(f.U_MaxVorhangfassade), urteil};
        ZeileSetzen(*this, texte, std::min(spalten, Spalten));
        TabellenzeileSchreiben(dc, r, std::min(spalten, Spalten), 1, Ausrichtung, 0);
    }
    dc.SelectObject(vorher);
}

void TDatenWindow::AnforderungFensterZeilenZeichnen(TDC& dc, int ersteZeile, int zeilen, int spalten)
{
    const TProjekt* v = langtabellen::Variante(*this);
    if (!v) return;
    const TFont vorher = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    const int anzahl = static_cast<int>(v->PFensterListe.GetItemsInContainer());
    for (int r = 0; r < zeilen && ersteZeile + r < anzahl; ++r) {
        const TPFenster& p = *v->PFensterListe[static_cast<unsigned>(ersteZeile + r)];
        const TRFenster* w = p.RFenster;
        if (!w) continue;
        // The addition belongs to the placed window, so two placements of the same RFenster can
        // get different verdicts. With U_wBW 1.25, an addition of 0.10 and a maximum of 1.30, the
        // row shows 1.35 and "nein".
        const double u_w = w->U_wBW + p.DeltaU_Psi, u_g = w->Verglasung.U_g; // [W/(m2 K)]
        const TFensterfall fall = Fensterfall(*v, *w);
        std::string massnahme;
        if (Kleingebaeude(*v)) {
            massnahme = Kleingebaeudetext(*v);
        } else {
            // Appended to every code that is set, so measures 0 and 2 with special glazing read "
            // 2a Sonderverglasung 2c Sonderverglasung".
            const std::string sonder = w->Verglasung.Sonderverglasung ? " Sonderverglasung" : "";
            const char* codes[3] = {" 2a", " 2b", " 2c"};
            for (int i = 0; i < 3; ++i)
                if (w->Massnahmen[i]) massnahme += codes[i] + sonder;
            if (massnahme.empty()) massnahme = Keine();
        }
        // These starting values are what a window without measures keeps: its U_w, no maximum and
        // no requirement.
        std::string uWert = QVR_format("%3.2lf", u_w), umax = " -- ", urteil = KeineAnforderung();
        // A value equal to the maximum passes. The unrounded values are compared, so 1.304 against
        // 1.30 fails although both print as 1.30.
        const std::string fensterUrteil = u_w > w->U_wMax ? "nein" : "ja";
        // The asterisk marks a glazing value and refers to the note that
        // AnforderungFensterZeichnen puts under the part.
        const std::string glasUrteil = std::string(" ") + (u_g > w->U_gMax ? "nein" : "ja") + "*";
        switch (fall) {
        case TFensterfall::Fenster:
            urteil = fensterUrteil;
            umax = QVR_format("%s%3.2lf%s", " ", w->U_wMax, " ");
            break;
        case TFensterfall::Verglasung:
            urteil = glasUrteil;
            uWert = QVR_format("%3.2lf%s", u_g, "*");
            umax = QVR_format("%s%3.2lf%s", " ", w->U_gMax, "*");
            break;
        // Both pairs share one row, window first and glazing second: U_w 1.35 and U_g 1.10 print
        // as "1.35/1.10*", and the maxima and verdicts follow in the same order.
        case TFensterfall::Beide:
            uWert = QVR_format("%3.2lf%s%3.2lf%s", u_w, "/", u_g, "*");
            umax = QVR_format("%s%3.2lf%s%3.2lf%s", " ", w->U_wMax, " / ", w->U_gMax, "* ");
            urteil = fensterUrteil + " / " + glasUrteil;
            break;
        case TFensterfall::Keiner: break;
        }
        if (UnterVorhangfassade(*v, p.FassadeNummer)) urteil = "siehe Vorhangfas.";
        const std::string texte[Spalten] = {" " + Tabellentext(IDS_TB_FENSTER), " " + Feld(w->Name, sizeof w->Name),
                                            massnahme, uWert, umax, urteil};
        ZeileSetzen(*this, texte, std::min(spalten, Spalten));
        TabellenzeileSchreiben(dc, r, std::min(spalten, Spalten), 1, Ausrichtung, 0);
    }
    dc.SelectObject(vorher);
}

// --- the component procedure of changed existing buildings (no sheet calls its page list) ---

void TDatenWindow::BauteilverfahrenListeZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "BauteilverfahrenListeZeichnen";
    const TProjekt* v = langtabellen::Variante(*this);
    const std::string titel =
        v ? Ausgabetext(*v, IDS_TB_BAUTEILVERFAHREN_BESTAND, false) : Tabellentext(IDS_TB_BAUTEILVERFAHREN_BESTAND);
    TiteltabelleZeichnen(*this, dc, zeichnen, " " + titel + " ", " " + Tabellentext(IDS_TB_LISTE_BAUTEILE) + " ");
}

void TDatenWindow::BauteilverfahrenTabelleZeichnen(TDC& dc, int zeilen, int ersteZeile, int zeichnen)
{
    AktBlock.Seitenfunktion = "BauteilverfahrenTabelleZeichnen";
    // Place 3 of the six-column layout is left out, as this table has no measures column. The row
    // function has to supply its five texts in this same order.
    TabellenteilAnlegen(*this, dc, zeilen, zeichnen, {1, 2, 4, 5, 6},
                        {"Typ", "Name", "U-Wert", "max U-Wert", "Anf.erf\xFCllt"},
                        {"-", "-", "[W/m\xB2K]", "[W/m\xB2K]", "-"});
    if (zeichnen == 1 && AktBlockGezeigt()) BauteilverfahrenZeilenZeichnen(dc, ersteZeile, zeilen, 5);
}

void TDatenWindow::BauteilverfahrenZeilenZeichnen(TDC& dc, int ersteZeile, int zeilen, int spalten)
{
    const TProjekt* v = langtabellen::Variante(*this);
    if (!v) return;
    constexpr int ausrichtung[5] = {Links, Links, Mitte, Mitte, Mitte};
    const TFont vorher = dc.GetFont();
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Tabelle]);
    const int anzahl = static_cast<int>(v->PBauteile.GetItemsInContainer());
    for (int r = 0; r < zeilen && ersteZeile + r < anzahl; ++r) {
        const TRBauteil* t = v->PBauteile[static_cast<unsigned>(ersteZeile + r)]->RBauteil;
        if (!t) continue;
        // Here the stored verdict and the limit are shown as they stand, without the hardship text
        // or the reference to a curtain wall that the six-column table puts in their place.
        const std::string urteil = t->AnforderungAenderung == 1   ? std::string("ja")
                                   : t->AnforderungAenderung == 2 ? std::string("nein")
                                                                  : KeineAnforderung();
        const std::string texte[5] = {Typtext(*t), " " + Feld(t->Name, sizeof t->Name),
                                      QVR_format("%3.2lf", t->k_Wert), MaxU(t->UMax), urteil};
        ZeileSetzen(*this, texte, std::min(spalten, 5));
        TabellenzeileSchreiben(dc, r, std::min(spalten, 5), 1, ausrichtung, 0);
    }
    dc.SelectObject(vorher);
}

void TDatenWindow::SeitenlisteBauteilverfahren(TDC& dc, int zeichnen)
{
    TProjekt* v = langtabellen::Variante(*this);
    SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::ProjektbeschreibungZeichnen);
    // The entry takes its page from the current block, so it has to follow the project description
    // directly, before another block is put out.
    InhaltEintragen(Tabellentext(IDS_TB_BAUTEILVERFAHREN), AktBlock.Seite);
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
    SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::BauteilverfahrenListeZeichnen);
    // Without a variant only the table parts are left out; the title table and the free text
    // blocks are still put out.
    if (v) {
        // Each part carries its first row and its row count, which reach the row function as
        // ersteZeile and zeilen. The split counts all entries of PBauteile, including those whose
        // row stays empty, so it matches the way the rows are numbered.
        const auto seiten =
            TabelleAufteilen(static_cast<int>(v->PBauteile.GetItemsInContainer()), AnforderungszeilenJeSeite);
        for (size_t i = 0; i < seiten.size(); ++i)
            TabellenseiteAusgeben(dc, seiten[i].Zeilen, seiten[i].ErsteZeile, static_cast<int>(i), 2, zeichnen,
                                  &TDatenWindow::BauteilverfahrenTabelleZeichnen);
    }
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
}
