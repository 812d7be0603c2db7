/*
 * Builds the energy certificate as a report document and shows, prints or saves it.
 * EnergieausweisErstellen has the form read, lets EingabenPruefen refuse or ask the user, and
 * takes the list of pages from Seitenfolge. For each page it loads the template, fills its fields,
 * draws the scale, puts out the template and then adds photo, signature and planning note where
 * they belong. The document is built apart from VPEngine1 and replaces it once it is complete, so
 * a refused or failed run leaves the previous one in place. Preview, printing and PDF output start
 * with such a build.
 */
#include "certdesk/energieausweis/EnergieausweisDruck.h"

#include "certdesk/energieausweis/EnergieausweisIds.h"
#include "certdesk/energieausweis/Verbrauchsergebnisse.h"
#include "certdesk/start/Certdesk.h"
#include "certdesk/start/CertdeskIds.h"

#include "certdesk/energieausweis/Zahltexte.h"
#include "owl/Desktop.h"
#include "report/TBerichtDokument.h"
#include "win/Codepage1252.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace energieausweis {

// The overload with an error code turns a missing or unreachable path into false instead of an
// exception. A folder is refused as well, and the trial opening finds a file that exists but may
// not be read.
bool Lesbar(const std::string& pfad)
{
    std::error_code fehler;
    const std::filesystem::path p(Cp1252ToUtf8(pfad));
    if (pfad.empty() || !std::filesystem::is_regular_file(p, fehler)) return false;
    std::ifstream datei(p, std::ios::binary);
    return datei.is_open();
}

namespace {

// Number of consumption rows to print: computed rows when consumption is recorded by meter
// readings, otherwise the periods entered, at most 10. The clamps bound the number of appendix
// pages that Seitenfolge derives from it.
int Eintraege(const TVerbrauchausweisDaten& d)
{
    return d.CBVerbrauchserfassung ? std::clamp(Verbrauchsergebnisse(d).AnzahlZeilen, 0, TVerbrauchsergebnisse::Zeilen)
                                   : std::clamp(d.AnzahlPerioden, 0, 10);
}

// Returns the button pressed. Calls with MB_OK are plain notices, so their result is ignored.
int Frage(UINT text, UINT typ)
{
    return MessageBox(AnwendungsFenster(), CertdeskText(text).c_str(), CertdeskText(IDS_EINGABEPRUEFUNG).c_str(), typ);
}

// The literal is split because a hex escape takes every hex digit that follows: written together,
// the a would become part of the character code.
const char* const Kennwert = " kWh/(m\xb2" "a)";

std::string Wertetext(double wert) { return Zahltext("%1.0lf", wert) + Kennwert; }

// Sets all four text attributes together, so the output does not depend on what was set before,
// such as the red at size 26 from PlanungshinweisSchreiben.
void Schrift(TBerichtDokument& doc, int ausrichtung, bool fett, int groesse)
{
    doc.SetTextAlignment(ausrichtung);
    doc.SetTextBold(fett);
    doc.SetTextColor(TColor(0, 0, 0));
    doc.SetFontSize(groesse);
}

// Row and footnote of a non-residential scale by its type.
struct TVergleichszeile {
    // Lower edge of the building's arrow in page units. The rest of the scale hangs on it: the
    // numbers start at T + 72, the arrow of the comparison value at T + 190.
    int T;
    const char* Fussnote;
};

TVergleichszeile Vergleichszeile(int typ)
{
    // Indexed by type: 0 and 1 are heating and electricity on page 3, 2 and 3 the same pair on the
    // public notice. Another type falls back to row 0.
    static const TVergleichszeile zeilen[] = {
        {740, "H\xe4ufigster Wert dieser Geb\xe4udekategorie f\xfcr Heizung und Warmwasser (Vergleichswert)*"},
        {1260, "H\xe4ufigster Wert dieser Geb\xe4udekategorie f\xfcr Strom (Vergleichswert)*"},
        {1490, "H\xe4ufigster Wert dieser Geb\xe4udekategorie f\xfcr Heizung und Warmwasser (Vergleichswert)"},
        {2040, "H\xe4ufigster Wert dieser Geb\xe4udekategorie f\xfcr Strom (Vergleichswert)"},
    };
    return zeilen[typ >= 0 && typ <= 3 ? typ : 0];
}

} // namespace

// The order of the entries is the order of the printed pages. RGEnergieausweis picks the variants
// of the templates: 0 rests on demand, 2 on consumption, and 1 goes through the checks for both.
// With no page chosen the list stays empty.
std::vector<TSeitenplan> Seitenfolge(const TVerbrauchausweisDaten& d, bool wohn)
{
    std::vector<TSeitenplan> s;
    const int art = d.RGEnergieausweis;
    const bool eig = d.CBEigentuemer != 0;
    const bool seite3 = d.CBSeite[2] != 0;
    const int n = Eintraege(d);
    const int empfehlungen = std::clamp(d.AnzahlEmpfehlungen, 0, 20);
    if (wohn) {
        if (d.CBSeite[0]) s.push_back({TSeite::Seite1, eig ? "energieausweis1a.tpl" : "energieausweis1.tpl"});
        if (d.CBSeite[1]) s.push_back({TSeite::Seite2, art == 2 ? "energieausweis2.tpl" : "energieausweis2a.tpl"});
        if (seite3) s.push_back({TSeite::Seite3, art != 0 ? "energieausweis3.tpl" : "energieausweis3a.tpl"});
        if (d.CBSeite[3]) s.push_back({TSeite::Seite4, "energieausweis4.tpl"});
        if (d.CBAushang)
            s.push_back({TSeite::Aushang, eig ? "energieausweisaushanga.tpl" : "energieausweisaushang.tpl"});
        if (d.CBEmpfehlungen)
            s.push_back({TSeite::Empfehlungen,
                         art <= 1 ? "energieausweisempfehlungena.tpl" : "energieausweisempfehlungen.tpl"});
        if (art != 0 && seite3)
            for (int r = n - 4, k = 0; r > 0; r -= 24, ++k)
                s.push_back({TSeite::AnlageVerbrauch, "energieausweisAnlageVerbrauch.tpl", k});
    } else {
        if (d.CBSeite[0]) s.push_back({TSeite::SeiteNW1, eig ? "energieausweis_nw1a.tpl" : "energieausweis_nw1.tpl"});
        if (d.CBSeite[1]) s.push_back({TSeite::SeiteNW2, art == 2 ? "energieausweis_nw2.tpl" : "energieausweis_nw2a.tpl"});
        if (seite3) s.push_back({TSeite::SeiteNW3, art != 0 ? "energieausweis_nw3.tpl" : "energieausweis_nw3a.tpl"});
        if (d.CBSeite[3]) s.push_back({TSeite::SeiteNW4, "energieausweis_nw4.tpl"});
        if (d.CBAushang) {
            const char* datei = art == 2 ? (eig ? "energieausweisaushang_nwa.tpl" : "energieausweisaushang_nw.tpl")
                                         : (eig ? "energieausweisaushang_nwa2.tpl" : "energieausweisaushang_nw2.tpl");
            s.push_back({TSeite::AushangNW, datei});
        }
        if (d.CBEmpfehlungen) s.push_back({TSeite::Empfehlungen, "energieausweisempfehlungen.tpl"});
        if (seite3) {
            // This first appendix page has its own template and number 0. It is also needed when
            // just the electricity periods exceed three.
            if (n > 3 || d.AnzahlStromperioden > 3)
                s.push_back({TSeite::AnlageVerbrauch, "energieausweisAnlageVerbrauchNW.tpl", 0});
            // Continues the numbering at 1 after 16 rows are taken off: 45 rows leave 29, then 5,
            // so two more pages. Entered periods end at 10, so these pages arise only from metered
            // rows.
            for (int r = n - 16, k = 1; r > 0; r -= 24, ++k)
                s.push_back({TSeite::AnlageVerbrauch, "energieausweisAnlageVerbrauch.tpl", k});
        }
    }
    // Up to eight recommendations need no appendix. The appendix depends on the recommendations
    // page being chosen too.
    if (d.CBEmpfehlungen && empfehlungen > 8)
        s.push_back({TSeite::AnlageEmpfehlungen, "energieausweisAnlageEmpfehlungen.tpl"});
    return s;
}

// Refusals come first, then the questions the user may override; the first refusal or declined
// question ends the check. The data are not changed. IstWohngebaeude arrives as wohn and decides
// the wording about the area and whether electricity periods matter.
bool EingabenPruefen(const TVerbrauchausweisDaten& d, bool wohn)
{
    const int art = d.RGEnergieausweis;
    // The checks of the existing state's variant need one of the 30; without, they pass.
    const int v = art < 2 ? Variantenindex(d.Ausweisvarianten[0]) : -1;
    if (v >= 0 && d.Verfahrensklasse[v] != 0) {
        Frage(IDS_AUSWEIS_BAUTEILVERFAHREN, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The hint number is also the offset of its message in the string table, so a new number needs
    // a text at that place. 0 and 4 let the certificate pass.
    if (v >= 0 && d.VAnlagenHinweis[v] > 0 && d.VAnlagenHinweis[v] != 4) {
        Frage(IDS_AUSWEIS_SPERRGRUND + static_cast<UINT>(d.VAnlagenHinweis[v]), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // A demand certificate rates the existing state by its plant's e_P: without it the figures
    // of page 2 would read as computed. Nothing is written; the message names what the proof lacks.
    if (v >= 0 && (!std::isfinite(d.Ve_P[v]) || !std::isfinite(d.VQ_P[v]))) {
        // If both values are missing, the message names e_P.
        const char* was = !std::isfinite(d.Ve_P[v]) ? "die Anlagenaufwandszahl eP" : "der Prim\xe4renergiebedarf";
        // The names are fixed character arrays that may be filled to the last byte; strnlen keeps
        // the read inside the array when there is no terminator.
        std::string text = std::string("Der Energieausweis kann nicht erstellt werden: ") + was + " der Variante \"" +
                           std::string(d.VName[v], strnlen(d.VName[v], sizeof d.VName[v])) +
                           "\" ist nicht berechnet.\n\nF\xfcr den Nachweis fehlt:";
        const std::string fehlt(d.VNachweisFehlt[v], strnlen(d.VNachweisFehlt[v], sizeof d.VNachweisFehlt[v]));
        size_t von = 0;
        // Turns the lines of fehlt into list items and skips empty ones. For "A", an empty line
        // and "B", the pass over the empty line has bis equal to von and adds nothing. After the
        // last line find returns npos, which min cuts to the length, so von moves past the end and
        // the loop stops.
        do {
            const size_t bis = std::min(fehlt.find('\n', von), fehlt.size());
            if (bis > von) text += "\n- " + fehlt.substr(von, bis - von);
            von = bis + 1;
        } while (von < fehlt.size());
        // An empty list would leave the heading above with nothing under it, so a general item
        // stands in.
        if (fehlt.empty()) text += "\n- die Angaben, aus denen die Bilanz rechnet";
        MessageBox(AnwendungsFenster(), text.c_str(), CertdeskText(IDS_EINGABEPRUEFUNG).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const double flaeche = Verbrauchsergebnisse(d).Bezugsflaeche[0];
    // Written as a negated comparison so that an area that is not a number also leads to the
    // question. The question sits behind the condition and appears only when that holds.
    if (!(flaeche >= 0.1) &&
        Frage(wohn ? IDS_AUSWEIS_OHNE_NUTZFLAECHE : IDS_AUSWEIS_OHNE_NETTOGRUNDFLAECHE, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return false;
    const bool verbrauch = art == 1 || art == 2;
    if (verbrauch && d.AnzahlPerioden < 3 && Frage(IDS_AUSWEIS_WENIGE_PERIODEN, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return false;
    if (!wohn && verbrauch && d.AnzahlStromperioden < 3 &&
        Frage(IDS_AUSWEIS_WENIGE_STROMPERIODEN, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return false;
    if (v >= 0 && d.Ausgabe[v] == 2 && Frage(IDS_AUSWEIS_NICHT_ENEV2007, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    // The requirement number selects the text by offset, as with the hints above; 1 gets the plain
    // introduction, higher numbers the KfW one.
    if (v >= 0 && d.VAnforderung[v] > 0) {
        const int k = d.VAnforderung[v];
        const std::string text =
            std::string(k == 1 ? "Es werden im Energieausweis die folgenden Anforderungswerte angegeben:\n\n"
                               : "Es werden im Energieausweis die folgenden KfW-Anforderungswerte angegeben:\n\n") +
            CertdeskText(IDS_AUSWEIS_ANFORDERUNG + static_cast<UINT>(k)) + "\n\nFortfahren?";
        if (MessageBox(AnwendungsFenster(), text.c_str(), CertdeskText(IDS_EINGABEPRUEFUNG).c_str(),
                       MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
            return false;
    }
    // Asked when page 1 or the notice is to be printed. After OK the certificate is made without
    // the signature, because EnergieausweisErstellen tests the file again.
    if (d.CBUnterschriftdatei && (d.CBSeite[0] || d.CBAushang) && !Lesbar(Feldtext(d.Unterschriftdatei)) &&
        Frage(IDS_AUSWEIS_UNTERSCHRIFT_FEHLT, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return false;
    return true;
}

// Draws the two arrows of the residential scale with their values. Callers pass -100 for an arrow
// that is not wanted; a value that is not a number fails the same comparison and draws nothing
// either.
void SkalaPfeileZeichnen(TBerichtDokument& doc, const std::string& verzeichnis, int typ, double oben, double unten)
{
    const int t = typ == 1 ? 1560 : 830;
    // 2.9 units per kWh: a value of 100 lies at 290, so its arrow spans 650 to 700. Above 450 the
    // arrow stays at the end of the scale, and the test comes before the cast so that a huge value
    // cannot overflow the int.
    auto position = [](double wert) { return wert > 450 ? 1320 : static_cast<int>(wert * 2.9); };
    const bool mitOben = oben > -99, mitUnten = unten > -99;
    const int pu = mitOben ? position(oben) : 0, pl = mitUnten ? position(unten) : 0;
    doc.SetPenSize(0);
    if (mitOben) doc.Picture(pu + 360, t - 90, pu + 410, t, verzeichnis + "nextdown.bmp", 0);
    // The lower arrow keeps its rows whatever the type.
    if (mitUnten) doc.Picture(pl + 360, 1020, pl + 410, 1110, verzeichnis + "nextup.bmp", 0);
    Schrift(doc, bericht::Links, true, 9);
    if (mitOben) {
        const std::string text = "Dieses Geb\xe4ude: " + Wertetext(oben);
        // Below 300 the text stands right of the arrow, from there on left of it, so that it does
        // not run off the page. At 300 the arrow begins at 1230 and the text ends at 1220.
        if (oben < 300) doc.Write(pu + 430, t - 80, pu + 700, t, text);
        else doc.Write(pu + 80, t - 80, pu + 350, t, text);
    }
    if (mitUnten) {
        if (unten < 300) doc.Write(pl + 430, 1040, pl + 770, 1110, Wertetext(unten));
        else doc.Write(pl + 100, 1040, pl + 350, 1110, Wertetext(unten));
    }
}

// Draws a scale relative to the comparison value, which stands for 700 units: a building at 150
// against 100 lies at 1050. The arrow of the comparison value therefore has a fixed place and only
// that of the building moves.
void VergleichsskalaZeichnen(TBerichtDokument& doc, const std::string& verzeichnis, int typ, double wert,
                             double vergleich)
{
    // Without a usable comparison value the whole scale is left out, which also keeps the division
    // below from meeting zero. The negated test catches a value that is not a number.
    if (!(vergleich >= 1) || !std::isfinite(vergleich)) return;
    const TVergleichszeile z = Vergleichszeile(typ);
    const int t = z.T;
    const bool mitWert = wert > -99;
    const double lage = mitWert ? wert / vergleich * 700 : 0;
    // Capped before the cast, since a value far above the comparison would not fit the int.
    const int p = lage > 1320 ? 1320 : static_cast<int>(lage);
    doc.SetPenSize(0);
    if (mitWert) doc.Picture(p + 330, t - 90, p + 380, t, verzeichnis + "nextdown.bmp", 0);
    doc.Picture(1040, t + 190, 1090, t + 280, verzeichnis + "nextup.bmp", 0);
    Schrift(doc, bericht::Links, true, 9);
    if (mitWert) {
        const std::string text = "Dieses Geb\xe4ude: " + Wertetext(wert);
        if (p < 800) doc.Write(p + 400, t - 80, p + 670, t, text);
        else doc.Write(p + 50, t - 80, p + 320, t, text);
    }
    doc.SetTextAlignment(bericht::Rechts);
    doc.Write(730, t + 210, 1030, t + 280, Wertetext(vergleich));
    Schrift(doc, bericht::Links, false, 8);
    doc.Write(1110, t + 200, 1800, t + 280, z.Fussnote);
    SkalaBeschriften(doc, typ, vergleich);
}

// Numbers the scale in round steps derived from twice the comparison value. For c = 100 the span
// 200 is scaled down to 2 with n = 2, which gives a step of 20 or 140 units. Labels run from 20 to
// 160 at 1120 units; the next would lie at 1260, so the end reads ">160".
void SkalaBeschriften(TBerichtDokument& doc, int typ, double c)
{
    // An infinite value would keep the scaling loop below running forever, and the lower limit
    // ensures a span of at least 2.
    if (!(c >= 1) || !std::isfinite(c)) return;
    const int r = Vergleichszeile(typ).T + 72;
    const double spanne = 2 * c;
    double m = spanne;
    int n = 0;
    while (m > 10) {
        m *= 0.1;
        ++n;
    }
    const int stufe = static_cast<int>(std::floor(m + 0.5));
    double schritt = stufe == 1 ? 0.1 : stufe == 2 ? 0.2 : (stufe >= 3 && stufe <= 5) ? 0.5 : 1.0;
    // Brings the step back to the magnitude that the loop above divided out.
    for (int i = 0; i < n; ++i) schritt *= 10;
    Schrift(doc, bericht::Links, true, spanne > 1200 ? 10 : 12);
    doc.Write(345, r, 465, r + 48, "0");
    const double einheiten = schritt / c * 700;
    double v = 0, x = 0;
    // Shift to the left that grows with the number of digits, so that longer numbers stay centred
    // on their mark.
    int versatz = 5;
    std::string letzte;
    for (;;) {
        v += schritt;
        if (v >= 10) versatz = 10;
        if (v >= 100) versatz = 20;
        x += einheiten;
        // One step is at most about 280 units, so at least one label is written before this ends
        // the loop and letzte is not empty.
        if (x > 1210) break;
        letzte = Zahltext("%1.0lf", v);
        doc.Write(static_cast<int>(345 + x - versatz), r, static_cast<int>(465 + x - versatz), r + 48, letzte);
    }
    doc.Write(1660, r, 1780, r + 48, ">" + letzte);
}

// Writes the note across the upper and the lower half of the page. It leaves red and size 26 set,
// so later text has to choose its own style.
void PlanungshinweisSchreiben(TBerichtDokument& doc, bool hinweis)
{
    if (!hinweis) return;
    doc.SetPenSize(0);
    doc.SetTextAlignment(bericht::Mitte);
    doc.SetTextBold(false);
    doc.SetTextColor(TColor(255, 0, 0));
    doc.SetFontSize(26);
    doc.Write(430, 760, 1620, 1260, Planungsvariante);
    doc.Write(430, 1600, 1620, 2100, Planungsvariante);
}

} // namespace energieausweis

using namespace energieausweis;

// Starts with an empty titled document, so VPEngine1 is not null before the first build.
TEnergieausweisDruck::TEnergieausweisDruck() : VPEngine1(std::make_unique<TBerichtDokument>())
{
    VPEngine1->SetCaption("Seitenansicht Energieausweis");
    VPEngine1->SetJobName("Energieausweis");
}

// Defaulted here, where TBerichtDokument is a complete type, as unique_ptr requires to delete it.
TEnergieausweisDruck::~TEnergieausweisDruck() = default;

namespace {

// Passes a page to the function that fills its fields; index matters just for the consumption
// appendix, which can have several pages. A new value of TSeite needs a case here, or its template
// is put out unfilled.
void Fuellen(TSeite seite, TAusweisFelder& v, const TVerbrauchausweisDaten& d, const TAusweisFormular& f, int index)
{
    switch (seite) {
    case TSeite::Seite1: Seite1Fuellen(v, d); break;
    case TSeite::SeiteNW1: SeiteNW1Fuellen(v, d); break;
    case TSeite::Seite2: Seite2Fuellen(v, d); break;
    case TSeite::SeiteNW2: SeiteNW2Fuellen(v, d); break;
    case TSeite::Seite3: Seite3Fuellen(v, d, f); break;
    case TSeite::SeiteNW3: SeiteNW3Fuellen(v, d, f); break;
    case TSeite::Seite4: Seite4Fuellen(v, d); break;
    case TSeite::SeiteNW4: SeiteNW4Fuellen(v, d); break;
    case TSeite::Aushang: AushangFuellen(v, d); break;
    case TSeite::AushangNW: AushangNWFuellen(v, d); break;
    case TSeite::Empfehlungen: EmpfehlungenFuellen(v, d, f); break;
    case TSeite::AnlageVerbrauch: AnlageVerbrauchFuellen(v, d, f, index); break;
    case TSeite::AnlageEmpfehlungen: AnlageEmpfehlungenFuellen(v, d, f); break;
    }
}

void Melden(const std::string& text)
{
    MessageBox(AnwendungsFenster(), text.c_str(), CertdeskText(IDS_AUSWEIS_BERICHT).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

bool TEnergieausweisDruck::EnergieausweisErstellen(TVerbrauchausweisDaten& d, const TAusweisFormular& f)
{
    // Comes before the check and before any input is read here, so that both see what the form
    // reader has written.
    if (f.FormularAuslesen) f.FormularAuslesen();
    if (!EingabenPruefen(d, f.IstWohngebaeude)) return false;
    // The new document is laid out beside the last one, which stays until this one is whole.
    auto doc = std::make_unique<TBerichtDokument>();
    doc->SetCaption("Seitenansicht Energieausweis");
    doc->SetJobName("Energieausweis");
    doc->OpenDoc();
    // Page 3 and its appendix show the consumption figures of the inputs as they stand.
    if (d.CBSeite[2] && f.VerbrauchBerechnen) f.VerbrauchBerechnen();
    const std::string verzeichnis = Feldtext(d.Programmverzeichnis);
    const int v = Variantenindex(d.Ausweisvarianten[0]);
    const int art = d.RGEnergieausweis;
    // Without a variant both values are -100, the mark by which SkalaPfeileZeichnen leaves an
    // arrow out.
    const double qE = v >= 0 ? d.VQ_E[v] : -100, qP = v >= 0 ? d.VQ_P[v] : -100;
    const bool unterschrift = d.CBUnterschriftdatei && Lesbar(Feldtext(d.Unterschriftdatei));
    // Both lambdas refer to doc itself, so they may be used only until it is moved into VPEngine1.
    auto foto = [&] {
        if (d.CBFoto) doc->Picture(1510, 650, 1890, 1240, Feldtext(d.EditFoto), TBerichtDokument::BildFoto);
    };
    // On page 1 the signature sits 30 units higher than on the notice and the recommendations.
    auto signatur = [&](bool seite1) {
        if (!unterschrift) return;
        doc->SetPenSize(0);
        if (seite1) doc->Picture(1360, 2540, 1910, 2680, Feldtext(d.Unterschriftdatei), TBerichtDokument::BildUnterschrift);
        else doc->Picture(1360, 2570, 1910, 2710, Feldtext(d.Unterschriftdatei), TBerichtDokument::BildUnterschrift);
    };
    bool erste = true;
    for (const TSeitenplan& s : Seitenfolge(d, f.IstWohngebaeude)) {
        // The break goes before every page but the first, so the document neither starts nor ends
        // with an empty page.
        if (!erste) doc->PageBreak();
        erste = false;
        TBerichtVorlage* vorlage = doc->LoadTemplate(verzeichnis + s.Vorlage);
        if (!vorlage) break;
        TVorlagenFelder felder(vorlage);
        // The fields have to be filled before DumpTemplate puts the template on the page. Scales
        // are drawn before that call, photo, signature and planning note after it.
        Fuellen(s.Seite, felder, d, f, s.Anlagenseite);
        switch (s.Seite) {
        case TSeite::Seite2:
            // A certificate based on consumption has no demand values, so page 2 gets no arrows.
            if (art == 2) SkalaPfeileZeichnen(*doc, verzeichnis, 0, -100, -100);
            else SkalaPfeileZeichnen(*doc, verzeichnis, 0, qE, qP);
            break;
        case TSeite::Seite3:
            if (art > 0) SkalaPfeileZeichnen(*doc, verzeichnis, 0, energieausweis::Verbrauchskennwert(d), -100);
            break;
        case TSeite::SeiteNW3:
            if (art > 0) {
                VergleichsskalaZeichnen(*doc, verzeichnis, 0, energieausweis::Verbrauchskennwert(d), d.EVergleichHeizenergie);
                VergleichsskalaZeichnen(*doc, verzeichnis, 1, energieausweis::Stromkennwert(d), d.EVergleichStrom);
            }
            break;
        case TSeite::Aushang:
            // The notice shows one arrow: measured consumption for kind 2, otherwise the demand qE
            // of the variant.
            SkalaPfeileZeichnen(*doc, verzeichnis, 1, art == 2 ? energieausweis::Verbrauchskennwert(d) : qE, -100);
            break;
        case TSeite::AushangNW:
            if (art == 2) {
                // Same values as on page 3, but types 2 and 3 place the scales at the rows of the
                // notice.
                VergleichsskalaZeichnen(*doc, verzeichnis, 2, energieausweis::Verbrauchskennwert(d), d.EVergleichHeizenergie);
                VergleichsskalaZeichnen(*doc, verzeichnis, 3, energieausweis::Stromkennwert(d), d.EVergleichStrom);
            }
            break;
        default: break;
        }
        doc->DumpTemplate(vorlage);
        switch (s.Seite) {
        case TSeite::Seite1:
        case TSeite::SeiteNW1:
            PlanungshinweisSchreiben(*doc, d.CBHinweis2);
            foto();
            signatur(true);
            break;
        case TSeite::Aushang:
        case TSeite::AushangNW:
            PlanungshinweisSchreiben(*doc, d.CBHinweis2);
            foto();
            signatur(false);
            break;
        case TSeite::Empfehlungen:
            signatur(false);
            PlanungshinweisSchreiben(*doc, d.CBHinweis2);
            break;
        // Each branch of this switch writes the planning note, so a page added later carries it
        // through the default.
        default: PlanungshinweisSchreiben(*doc, d.CBHinweis2); break;
        }
        if (doc->Fehlgeschlagen()) break;
    }
    // Reached after a break as well as after the last page; returning here drops doc and keeps the
    // previous document.
    if (doc->Fehlgeschlagen()) {
        Melden(doc->Fehler());
        return false;
    }
    VPEngine1 = std::move(doc);
    return true;
}

// Builds anew on each call, so the questions are asked again and the preview matches the current
// inputs. If the build fails, the older document is not shown.
bool TEnergieausweisDruck::Ansicht(TVerbrauchausweisDaten& d, const TAusweisFormular& f, TWindow* parent)
{
    return EnergieausweisErstellen(d, f) && VPEngine1->Preview(parent);
}

bool TEnergieausweisDruck::Drucken(TVerbrauchausweisDaten& d, const TAusweisFormular& f, TWindow* parent)
{
    return EnergieausweisErstellen(d, f) && VPEngine1->PrintDoc(parent, true);
}

bool TEnergieausweisDruck::PdfDatei(TVerbrauchausweisDaten& d, const TAusweisFormular& f)
{
    if (!EnergieausweisErstellen(d, f)) return false;
    // Read after the build, because the form is read in there and may change the path.
    const std::string pfad = Feldtext(d.PdfDatei);
    return PdfZeigen(pfad, VPEngine1->WriteDoc(pfad), CertdeskText(IDS_AUSWEIS_BERICHT));
}
