// The proof results copied out of the variant's image; the stored verdict numbers take
// their names here.

#include "balance/TAnforderungsErgebnis.h"

#include "guidesteps/Anlagenverfahren.h"
#include "model/TNachweispruefung.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "model/TSWRaum.h"
#include "normtables/TNormdaten.h"
#include "toolbelt/QVRSprintf.h"
#include "win/Codepage1252.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// Plain cast without a range check: the stored numbers must be those of the enumeration, and an
// unknown number passes through unchanged.
TNachweisstatus Status(int16_t gespeichert) { return static_cast<TNachweisstatus>(gespeichert); }

// A table's source as the reader wants it: without a trailing remark in brackets (the data
// files note there that the values are not shipped), in the program's texts' code page (the
// data files are UTF-8).
std::string Quellenname(std::string q)
{
    // Cuts at the last " (", so "A (B) (C)" becomes "A (B)". A name such as "f(x)", with no space
    // before the bracket, stays whole.
    if (!q.empty() && q.back() == ')')
        if (const size_t a = q.rfind(" ("); a != std::string::npos) q.erase(a);
    return Utf8ToCp1252(q);
}

// N comes from the source array, so a result field of another length does not compile instead of
// being filled in part.
template <size_t N> std::array<double, N> Reihe(const double (&werte)[N])
{
    std::array<double, N> r;
    std::copy(std::begin(werte), std::end(werte), r.begin());
    return r;
}

} // namespace

// Copies figures and stored verdicts without computing them again; only the reasons and the
// overall verdict are worked out here, from the same record.
TAnforderungsErgebnis AnforderungsErgebnis(const TProjekt& v)
{
    TAnforderungsErgebnis e;
    e.QPDoppelStrich = Reihe(v.QPDoppelStrich);
    e.QPDoppelStrichMax = Reihe(v.QPDoppelStrichMax);
    e.QPZuschlagKuehlung = v.QPZuschlagKuehlung;
    e.QPStrich = Reihe(v.QPStrich);
    e.QPStrichMax = v.QPStrichMax;
    e.HTStrich = Reihe(v.HTStrich);
    e.HTStrichMax = Reihe(v.HTStrichMax);
    // Both balances are copied, whichever one applies; NachweisBegruendung picks the index that is
    // judged.
    for (int b = 0; b < 2; ++b) {
        e.PruefungQP[b] = Status(v.PruefungQP[b]);
        e.PruefungHT[b] = Status(v.PruefungHT[b]);
        e.PruefungGesamt[b] = Status(v.PruefungGesamt[b]);
    }
    e.Mindestwaermeschutz = Status(v.Mindestwaermeschutz);
    e.MindestwaermeschutzRollladenkasten = Status(v.MindestwaermeschutzRollladenkasten);
    e.Bauteilanforderungen = Status(v.Bauteilanforderungen);
    e.Fugendurchlaessigkeit = Status(v.Fugendurchlaessigkeit);
    e.Vorhangfassaden = Status(v.Vorhangfassaden);
    e.SommerlicherWaermeschutz = Status(v.SWErgebnis);
    e.ZaWaermebruecken = Status(v.ZaWaermebruecken);
    e.ZaFugendurchlaessigkeit = Status(v.ZaFugendurchlaessigkeit);
    e.ZaCEKennzeichnung = Status(v.ZaCEKennzeichnung);
    e.ZaNiedertemperaturkessel = Status(v.ZaNiedertemperaturkessel);
    e.ZaPrimaerenergiebedarf = Status(v.ZaPrimaerenergiebedarf);
    e.ZaKesseldaemmung = Status(v.ZaKesseldaemmung);
    e.ZaHeizkessel = Status(v.ZaHeizkessel);
    e.ZaZentralheizung = Status(v.ZaZentralheizung);
    e.ZaUmwaelzpumpe = Status(v.ZaUmwaelzpumpe);
    e.ZaZirkulationspumpe = Status(v.ZaZirkulationspumpe);
    e.ZaWarmwasserspeicher = Status(v.ZaWarmwasserspeicher);
    e.ZaRaumweiseRegelung = Status(v.ZaRaumweiseRegelung);
    e.ZaVerteilung = Status(v.ZaVerteilung);
    e.ZaDaemmstoff035 = Status(v.ZaDaemmstoff035);
    e.ZaDaemmdickenVermindert = Status(v.ZaDaemmdickenVermindert);
    e.ZaDaemmdicken = Status(v.ZaDaemmdicken);
    e.ZaRohrleitungen = Status(v.ZaRohrleitungen);
    e.ZaDichtheit = Status(v.ZaDichtheit);
    e.ZaZuluftKuehlung = Status(v.ZaZuluftKuehlung);
    e.ZaLuftwechsel = Status(v.ZaLuftwechsel);
    e.ZaWRGKennwerte = Status(v.ZaWRGKennwerte);
    e.ZaNutzerBeeinflussung = Status(v.ZaNutzerBeeinflussung);
    e.ZaWRGVorrang = Status(v.ZaWRGVorrang);
    e.ZaLueftung = Status(v.ZaLueftung);
    // Stored as numbers; any value other than zero counts as true.
    e.EnEVErfuellt = v.EnEVErfuellt != 0;
    e.NachweisErfuellt = v.NachweisErfuellt != 0;
    e.Begruendung = NachweisBegruendung(v);
    // Taken from the reasons just built, so the verdict and its explanation cannot disagree.
    e.Urteil = e.Begruendung.Urteil;
    return e;
}

std::string FehlendeTabellenText(const TProjekt& v)
{
    const std::vector<std::string>& tabellen = v.BilanzZusatz.FehlendeTabellen;
    // Also guards the lines below, which read quellen[0].
    if (tabellen.empty()) return {};
    // Runs parallel to tabellen: quellen[i] is the source of tabellen[i], and an empty source
    // keeps its place.
    std::vector<std::string> quellen;
    for (const std::string& t : tabellen) quellen.push_back(Quellenname(TNormdaten::Instanz().Quelle(t)));
    // One source for all is named once; otherwise each table's while the list stays short.
    const bool eine = std::all_of(quellen.begin(), quellen.end(), [&](const std::string& q) { return q == quellen[0]; });
    std::string text = tabellen.size() == 1 ? "Normtabelle ohne Werte" : "Normtabellen ohne Werte";
    // With tables "A" and "B" both from source S the text begins: Normtabellen ohne Werte (S):
    // "A", "B".
    if (eine && !quellen[0].empty()) text += " (" + quellen[0] + ")";
    text += ": ";
    for (size_t i = 0; i < tabellen.size(); ++i) {
        if (i > 0) text += ", ";
        text += "\"" + tabellen[i] + "\"";
        // With differing sources each table carries its own, up to three tables; from four on the
        // sources are left out altogether.
        if (!eine && tabellen.size() <= 3 && !quellen[i].empty()) text += " (" + quellen[i] + ")";
    }
    return text + ". Die Werte tragen Sie als Zeilen in die Textdateien des Ordners \"normtables\" im "
                  "Programmordner ein, wie die Datei README dort beschreibt.";
}

std::string AnlagenmaengelText(const TProjekt& v)
{
    const std::vector<std::string>& m = v.BilanzZusatz.Anlagenmaengel;
    // An empty text means that nothing is missing, so callers can test the result with empty().
    if (m.empty()) return {};
    std::string text = "Die Anlagenaufwandszahl eP ist nicht berechnet. F\xfcr die Anlagenbewertung fehlt: ";
    for (size_t i = 0; i < m.size(); ++i) text += (i > 0 ? "; " : "") + m[i];
    return text + ".";
}

std::string AnlagenHeizwaermebedarfText(const TProjekt& v)
{
    // Q_hAnlage is read at index 0 or 1 only; an index outside that range is pulled to the nearer
    // end.
    const int b = std::clamp(v.GueltigerVerfahrensindex(), 0, 1);
    if (std::isfinite(v.Q_hAnlage[b])) return {};
    std::string text = "Der Heizw\xe4rmebedarf, mit dem die Anlage bewertet wird, ist nicht berechnet";
    // Missing climate data are given as the cause for index 0 alone, the balance by the monthly
    // method; for index 1 the sentence ends without a cause.
    if (v.BilanzZusatz.KlimadatenFehlen && b == 0) text += ": den Klimadaten fehlen Werte f\xfcr das Monatsbilanzverfahren";
    return text + ".";
}

std::string TabellenbereichText(const TProjekt& v)
{
    std::string text;
    // One line for each recorded range, with a line break between them and none at the end; no
    // record gives an empty text.
    for (const TBilanzZusatz::TTabellenbereich& b : v.BilanzZusatz.Tabellenbereiche) {
        // The plant tables' columns are the usable area; their row axis is named by the table.
        std::string feld = "Geb\xe4udenutzfl\xe4" "che A_N", einheit = " m\xb2";
        // Three cases: "q_h" gets its own name and unit, any other named axis appears under that
        // name without a unit, and an empty axis keeps the area set above. For q_h = 95 and a
        // table from 40 to 90 the line names 95 as outside and 40 to 90 as the range.
        if (b.Zeilenachse == "q_h") {
            feld = "Heizw\xe4rmebedarf q_h";
            einheit = " kWh/(m\xb2" "a)";
        } else if (!b.Zeilenachse.empty()) {
            feld = b.Zeilenachse;
            einheit.clear();
        }
        if (!text.empty()) text += "\n";
        text += feld + " = " + QVR_format("%3.2lf", b.Wert) + einheit + " liegt au\xdf" "erhalb des Bereichs der Tabelle \"" +
                b.Tabelle + "\" (" + QVR_format("%3.2lf", b.Von) + " bis " + QVR_format("%3.2lf", b.Bis) + einheit +
                "); gerechnet wird mit dem Wert am Rand der Tabelle.";
    }
    return text;
}

std::vector<std::string> AnlagenaufwandszahlFehlt(const TProjekt& v, int b)
{
    // Any index is accepted: -1 is read as 0 and 5 as 1.
    b = std::clamp(b, 0, 1);
    // A finite e_P means nothing is missing, and the list stays empty even if tables or plant
    // entries are recorded.
    if (std::isfinite(v.e_P[b])) return {};
    std::vector<std::string> fehlt;
    std::string was = "die Anlagenaufwandszahl eP, nicht berechnet (" + Anlagenverfahrensname(v.Anlagenverfahren) + ")";
    if (v.BilanzZusatz.KlimadatenFehlen && b == 0) was += ": den Klimadaten fehlen Werte f\xfcr das Monatsbilanzverfahren";
    // The figure itself comes first; the entries after it explain why it is missing, so the order
    // matters to a reader of the list.
    fehlt.push_back(std::move(was));
    // What keeps the plant areas from rating the building, each on its line.
    for (const std::string& mangel : v.BilanzZusatz.Anlagenmaengel) fehlt.push_back(mangel);
    if (std::string tabellen = FehlendeTabellenText(v); !tabellen.empty()) fehlt.push_back(std::move(tabellen));
    return fehlt;
}

// Collects two lists, what is missing and what failed, and derives the verdict from them at the
// end. The early returns leave before that step, so there Urteil keeps the value a new
// TNachweisbegruendung starts with.
TNachweisbegruendung NachweisBegruendung(const TProjekt& v)
{
    TNachweisbegruendung g;
    const auto fehlt = [&](std::string was) { g.Fehlt.push_back(std::move(was)); };
    const auto verfehlt = [&](std::string was) { g.NichtErfuellt.push_back(std::move(was)); };

    // Nothing is judged when the balance could not start or no measure is taken.
    const TVerfahrensklasse p = WelchesVerfahren(v);
    if (p == VerfahrenUngueltig) {
        fehlt("eine g\xfcltige Nachweisart (die Projekteinstellungen widersprechen sich)");
        return g;
    }
    // Tested before the start conditions, so this case gets its own reason even when the balance
    // could not start.
    if (v.BestandMassnahme == 3) { // read as stored, whatever the construction measure
        fehlt("eine Bauma\xdfnahme (\"Keine Bauma\xdfnahme\": es bestehen keine Anforderungen)");
        // No requirement is judged, but the certificate this setting serves rates the plant's
        // e_P: what it lacks is named as well.
        if (p == VerfahrenEnergiebilanz && CanStartEnEV(v) == StartBereit)
            for (std::string& was : AnlagenaufwandszahlFehlt(v, v.GueltigerVerfahrensindex())) fehlt(std::move(was));
        return g;
    }
    // Each start problem ends the check with a single reason, because no figure of the balance can
    // be judged then. The default branch catches every other start code.
    switch (CanStartEnEV(v)) {
    case StartBereit: break;
    case StartNichtsPlatziert: fehlt("platzierte Bauteile oder Fenster"); return g;
    case StartKeineHuellflaeche: fehlt("die H\xfcllfl\xe4" "che A"); return g;
    case StartKeinVolumen: fehlt("das beheizte Geb\xe4udevolumen Ve"); return g;
    default: fehlt("die Eingaben, mit denen die Bilanz beginnt"); return g;
    }

    // The checks of the balance, each on computed figures only.
    if (p == VerfahrenEnergiebilanz) {
        // The kind of proof selects the checks: 0, 2 and 6 judge the primary energy, and every
        // kind from 0 to 8 judges H'T. Outside that range neither is judged.
        const int k = WelcherNachweisEnEV(v);
        const bool nurHT = k == 1 || k == 3 || k == 8;
        // Kinds 1, 3 and 8 take balance 0 whatever the procedure; the others take 1 when the
        // simplified procedure is set. So kind 0 with the simplified procedure reads index 1, kind
        // 1 with the same setting index 0.
        const int b = nurHT || !v.VereinfachtesVerfahren ? 0 : 1; // the balance the checks judge
        const bool wohnen = v.Nutzung == 0;
        if (k == 0 || k == 2 || k == 6) {
            const char* name = wohnen ? "Jahres-Prim\xe4renergiebedarf QP''" : "Jahres-Prim\xe4renergiebedarf QP'";
            const double wert = wohnen ? v.QPDoppelStrich[b] : v.QPStrich[b];
            // The residential limit is read at index 0 even when the value comes from balance 1;
            // the other uses have a single limit.
            const double grenze = wohnen ? v.QPDoppelStrichMax[0] : v.QPStrichMax;
            // Tested before the stored verdict: a figure or limit that is not finite counts as
            // missing, whatever verdict was saved with it.
            if (!std::isfinite(wert) || !std::isfinite(grenze)) {
                g.QPFehlt = true;
                std::string was = std::string(name) + ", nicht berechnet";
                // One cause at most follows the name. If climate data and e_P are both missing at
                // index 0, only the climate data are named here, while the plant entries still
                // follow as lines of their own.
                if (v.BilanzZusatz.KlimadatenFehlen && b == 0)
                    was += ": den Klimadaten fehlen Werte f\xfcr das Monatsbilanzverfahren";
                else if (!std::isfinite(v.e_P[b]))
                    was += ": die Anlagenaufwandszahl eP ist nicht berechnet (" + Anlagenverfahrensname(v.Anlagenverfahren) + ")";
                fehlt(was);
                // What keeps the plant areas from rating the building, each on its line.
                if (!std::isfinite(v.e_P[b]))
                    for (const std::string& mangel : v.BilanzZusatz.Anlagenmaengel) fehlt(mangel);
                const std::string tabellen = FehlendeTabellenText(v);
                // Missing tables are named only when e_P is not finite; with a computed e_P they
                // are not given as the reason.
                if (!std::isfinite(v.e_P[b]) && !tabellen.empty()) fehlt(tabellen);
            } else if (v.PruefungQP[b] == NachweisNichtErfuellt) {
                g.QPNichtErfuellt = true;
                verfehlt(name);
            }
        }
        if (k >= 0 && k <= 8) {
            const char* name = "spezifischer Transmissionsw\xe4rmeverlust H'T";
            // Same order as for the primary energy: missing figures first, then the stored
            // verdict. The limit is again read at index 0.
            if (!std::isfinite(v.HTStrich[b]) || !std::isfinite(v.HTStrichMax[0])) {
                fehlt(std::string(name) + ", nicht berechnet");
            } else if (v.PruefungHT[b] == NachweisNichtErfuellt) {
                g.HTNichtErfuellt = true;
                verfehlt(name);
            }
        }
    }

    // The summer heat protection: a proof by rooms without a room is missing, not failed.
    if (v.SWZuPruefen) {
        // Without a room there is nothing to evaluate, so the stored summer result is not
        // consulted at all.
        if (SommerNachweisOhneRaeume(v)) {
            g.WeitereFehlen = true;
            fehlt("Sommerlicher W\xe4rmeschutz nicht nachgewiesen: kein Raum definiert (EnEV \xa7" "3 (4))");
        } else {
            // A room whose S could not be computed (no window, no area) proves nothing: it is
            // named as missing; the proof fails only on a room computed and above its limit.
            const TSWRaumListe* raeume = v.SWNachweisart == 0 ? &v.SWRaeume2003 : v.SWNachweisart == 1 ? &v.SWRaeume2001 : nullptr;
            // Tells a room that was computed and failed from one that could not be computed. For a
            // kind of proof other than 0 or 1 there is no room list, the flag stays false and the
            // stored result decides.
            bool verfehltGerechnet = false;
            if (raeume)
                for (const TSWRaum* r : *raeume) {
                    // Empty entries and rooms marked as not provable are skipped; they neither
                    // fail nor count as missing.
                    if (!r || !r->NachweisMoeglich) continue;
                    // The name is a fixed array that may fill its whole length without a
                    // terminator, so strnlen limits the copy to the array.
                    const std::string name(r->Name, strnlen(r->Name, sizeof r->Name));
                    // A negative S stands for "not computed". The reason given is the first that
                    // fits: no window or a window area under 0.001, else the floor area for kind 0
                    // and the outer wall area for kind 1.
                    if (r->S < 0.0) {
                        g.WeitereFehlen = true;
                        fehlt("Sommerlicher W\xe4rmeschutz nicht nachgewiesen: Raum '" + name + "' " +
                              (r->FensterListe.IsEmpty() || r->A_W < 0.001 ? "ohne Fenster"
                               : v.SWNachweisart == 0                      ? "ohne Grundfl\xe4" "che"
                                                                           : "ohne Au\xdf" "enwandfl\xe4" "che") +
                              " (EnEV \xa7" "3 (4))");
                    } else if (!r->Erfuellt) {
                        verfehltGerechnet = true;
                    }
                }
            // Suppose the stored result is failed, one room has S = -1 and all others pass: only
            // the missing room is reported. If another room was computed and failed, both appear.
            // With no room missing, the stored result stands by itself.
            if (v.SWErgebnis == NachweisNichtErfuellt && (verfehltGerechnet || !g.WeitereFehlen))
                verfehlt("Sommerlicher W\xe4rmeschutz");
        }
    }

    // The further requirements, by their groups.
    const struct {
        // Each row pairs a stored state with the name shown on failure. The two air tightness
        // states share one row through std::max, so a failure in either shows only if
        // NachweisNichtErfuellt is the larger number.
        int16_t zustand;
        const char* name;
    } weitere[] = {
        {v.ZaWaermebruecken, "W\xe4rmebr\xfc" "cken"},
        {std::max(v.ZaFugendurchlaessigkeit, v.Fugendurchlaessigkeit), "Fugendurchl\xe4ssigkeit"},
        {v.ZaHeizkessel, "Inbetriebnahme von Heizkesseln"},
        {v.ZaVerteilung, "Verteilungseinrichtungen und Warmwasseranlagen"},
        {v.ZaRohrleitungen, "Rohrleitungen und Armaturen"},
        {v.ZaLueftung, "Mechanische L\xfc" "ftungsanlagen"},
        {v.Mindestwaermeschutz, "Mindestw\xe4rmeschutz (DIN 4108-2)"},
        {v.MindestwaermeschutzRollladenkasten, "Mindestw\xe4rmeschutz Rollladenkasten (DIN 4108-2)"},
        {v.Bauteilanforderungen, "Anforderungen an die Bauteile"},
        {v.Vorhangfassaden, "Vorhangfassaden"},
    };
    // Only an outright failure is listed; any other state adds neither a failed nor a missing
    // entry.
    for (const auto& w : weitere)
        if (w.zustand == NachweisNichtErfuellt) verfehlt(w.name);
    // Found by counting, since each of the two flags stands for exactly one entry. With QP failed
    // and one further failure, 2 > 1 gives true; with QP alone, 1 > 1 gives false. It must follow
    // every check that can add a failure.
    g.WeitereNichtErfuellt = g.NichtErfuellt.size() > (g.QPNichtErfuellt ? 1u : 0u) + (g.HTNichtErfuellt ? 1u : 0u);

    // A failure outranks a gap: one failed requirement gives "not fulfilled" even if other figures
    // are missing. Only with both lists empty do the stored flags decide, and both must be set.
    if (!g.NichtErfuellt.empty()) g.Urteil = UrteilNichtErfuellt;
    else if (!g.Fehlt.empty()) g.Urteil = UrteilNichtGefuehrt;
    else if (v.EnEVErfuellt && v.NachweisErfuellt) g.Urteil = UrteilErfuellt;
    else {
        // A result cleared by a check this record has no name for.
        g.Urteil = UrteilNichtErfuellt;
        // Set by hand because this entry is added after the count above.
        g.WeitereNichtErfuellt = true;
        verfehlt("eine Anforderung der EnEV");
    }
    return g;
}

// Builds the complete reasons and keeps only the verdict, so a caller that needs both should take
// them from one NachweisBegruendung result.
TNachweisurteil Nachweisurteil(const TProjekt& v) { return NachweisBegruendung(v).Urteil; }
