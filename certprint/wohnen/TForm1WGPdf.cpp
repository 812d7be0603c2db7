// The residential certificate as a PDF file: the template filled through the coordinate
// file, page block by page block, the pages the output does not need removed, saved.

#include "wohnen/TForm1WG.h"

#include "bindung/Bindung.h"
#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"
#include "dienste/Zahlen.h"
#include "druck/PdfKit.h"
#include "druck/Pfeil.h"
#include "einstellungen/Einstellungen.h"

#include "owl/CommonDialogs.h"
#include "owl/Controls.h"
#include "owl/ListView.h"
#include "pdf/TPdfDokument.h"
#include "win/MessageBox.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace certprint {

namespace {

// A control that does not exist counts as not chosen, and so does any state other than BF_CHECKED.
bool Gewaehlt(TCheckBox* b) { return b && b->GetCheck() == BF_CHECKED; }

// The literal is split because a hex escape takes every hex digit that follows: in one piece, \xB7
// and the "a" would be read as a single escape. The same split stands in the texts below wherever
// a letter from a to f follows an escape.
const char* const Einheit = "kWh/(m\xB2\xB7"
                            "a)";

// The caption of a printed field as the form's pages name its control, for the notice of the
// texts printed cut.
std::string WGFeldbeschriftung(const std::string& feld)
{
    // Built once, on the first call. The keys are the field names of the coordinate file as the
    // page blocks below use them, so a field renamed there needs its new name here too.
    static const std::map<std::string, const char*> namen = {
        {"Objekt_Typ1", "Geb\xE4udetyp"},
        {"Objekt_Typ", "Geb\xE4udetyp"},
        {"Objekt_Strasse", "Adresse (Stra\xDF"
                           "e, Hausnummer)"},
        {"Objekt_Ort", "Adresse (PLZ, Ort)"},
        {"ObjektAdresse", "Adresse"},
        {"Objekt_Gebaeudeteil", "Geb\xE4udeteil"},
        {"Aussteller_Vorname_Name", "Aussteller: Vorname, Name"},
        {"Aussteller_Firma", "Aussteller: Firma"},
        {"Aussteller_Strasse_Nr", "Aussteller: Stra\xDF"
                                  "e, Nr."},
        {"Aussteller_PLZ_Ort", "Aussteller: PLZ, Ort"},
        {"Aussteller_Kurz", "Aussteller: Firma, PLZ, Ort"},
        {"Tab_Endenergie_Energietraeger", "Endenergiebedarf: Energietr\xE4ger"},
        {"Tab_Energieverbrauch_Energietraeger", "Energieverbrauch: Energietr\xE4ger"},
        {"Tab_Empfehlungen_Bauteile", "Modernisierungsempfehlungen: Bau- oder Anlagenteile"},
        {"Tab_Empfehlungen_Beschreibung", "Modernisierungsempfehlungen: Ma\xDFnahmenbeschreibung"},
        {"Tab_Vergleich_GemaessNummern_Mod1", "Modernisierungsvariante 1: gem\xE4\xDF Nummern"},
        {"Tab_Vergleich_GemaessNummern_Mod2", "Modernisierungsvariante 2: gem\xE4\xDF Nummern"},
    };
    // A field without an entry gives an empty caption rather than an error.
    const auto it = namen.find(feld);
    return it == namen.end() ? std::string() : it->second;
}

// The arrow's place on the scale: the value, or the scale's end beyond 400.
double Stellung(double wert) { return wert > 400 ? 450 : wert; }

// The document of one output, removed on every way out.
struct TDokument
{
    // A destructor does the removal because PDFAusgabe has many early returns once the document
    // exists; each of them passes through here.
    pdf::TPdfDokument D;
    ~TDokument() { D.RemoveDocument(); }
};

// Writes the page blocks: the fields of each block in the order of its lines in the
// coordinate file, which the forward search asks for.
class TSeitenschreiber
{
public:
    // The font ids are copied from the form at this moment. They must therefore be set before a
    // writer is built, otherwise the writer keeps the old ids for all its pages.
    TSeitenschreiber(TForm1WG& form, TPdfKit& pdf, int seitensatz)
        : F(form), K(pdf), V(VexaCommons()), Normal(form.PdfSchrift), Fett(form.PdfSchriftFett),
          Ausweis(seitensatz == 10)
    {
        Strasse = F.Objekt_Strasse->GetCaption();
        PlzOrt = F.Objekt_PLZ->GetCaption() + " " + F.Objekt_Ort->GetCaption();
        V.MakeObjektAdresse(F.Objekt_PLZ->GetCaption(), F.Objekt_Ort->GetCaption(), Strasse, Adresse);
        // The three values are read once, so the arrows, the tables and the thresholds on them
        // work with the same numbers.
        QP = MyStrToFloat(F.qP->GetCaption());
        QE = MyStrToFloat(F.qE->GetCaption());
        QV = MyStrToFloat(F.qVerbrauch->GetCaption());
        // Row 0 is the header, so data row n is grid row n. Counting stops at the first row whose
        // column 1 is empty, at 45 rows or at the grid's end: with rows 1 to 5 filled and row 6
        // empty N is 5, even if row 7 has text.
        const TStringGrid& v = *F.GridEnergieVerbrauch;
        while (N < 45 && N + 1 < v.GetRowCount() && !v.GetCell(1, N + 1).empty()) ++N;
        // A recommendation counts as soon as one of its two text columns is filled. Here too the
        // first row with both empty ends the count, and rows behind a gap are not seen.
        const TStringGrid& t = *F.GridModTipps;
        while (M + 1 < t.GetRowCount() && (!t.GetCell(1, M + 1).empty() || !t.GetCell(2, M + 1).empty())) ++M;
    }

    void Schreiben()
    {
        // The numbers are those of the template's pages, and the blocks are visited in ascending
        // order. Every page must still be in its place here, so removing and moving pages has to
        // wait until this method is done. Which blocks are written does not depend on the page
        // set; a notice fills certificate pages too, and PDFAusgabe drops them afterwards.
        const bool bedarf = Gewaehlt(F.cbBedarf), verbrauch = Gewaehlt(F.cbVerbrauch);
        if (bedarf && Seite(1)) Seite1();
        if (verbrauch && Seite(2)) Seite2();
        if (Seite(3)) Seite3();
        if (bedarf && Seite(4)) Seite4();
        if (verbrauch && Seite(5)) Seite5();
        if (Seite(7)) Seite7();
        // Page 7 holds recommendations 1 to 8, so this sheet is needed from the ninth on; likewise
        // page 5 holds four consumption rows and page 9 takes the fifth onwards. PDFAusgabe uses
        // the same limits when it removes pages, and both places must change together.
        if (M > 8 && Seite(8)) Seite8();
        if (verbrauch && N > 4 && Seite(9)) Seite9();
        if (Ausweis) {
            // Puts the fill colour back to black before the kit is handed to the form's own page
            // writer.
            K.SetFillColor(0, 0, 0);
            F.QSSeitenSchreiben(K, Adresse, Strasse, PlzOrt);
        }
    }

    // Public because PDFAusgabe reads both counts after the writing to decide whether the
    // continuation pages stay.
    int N = 0, M = 0; // consumption rows, recommendation rows
    std::string Adresse, Strasse, PlzOrt;

private:
    // Selects the template page and moves the search to its block.
    bool Seite(int nummer)
    {
        // A page that cannot be selected makes its whole block fall away, without ending the
        // output.
        if (!K.SelectPage(nummer)) return false;
        double x, y;
        // The coordinates are thrown away; the call is made for the search position alone. Names
        // such as Objekt_Typ or Farbskala_OL are used on several pages, and this step makes the
        // next search find the one of the right block.
        V.PDFGetCoor("Seite" + std::to_string(nummer), x, y);
        return true;
    }
    void Text(const std::string& feld, const std::string& text) { V.PDFWriteString(K, feld, text, true, Normal, 12); }
    void Rechts(const std::string& feld, const std::string& text)
    {
        V.PDFWriteString(K, feld, text, false, Normal, 12);
    }
    // Fitted into `breite` [mm], and into `hoehe` [mm] from its letters' top where the row has
    // room for a second line of a smaller size (0: one line).
    void Gekuerzt(const std::string& feld, const std::string& text, int breite, double groesse = 12,
                  double hoehe = 0)
    {
        V.PDFWriteStringClipped(K, feld, text, true, breite, Normal, groesse, hoehe);
    }
    // One name serves twice, for the check box on the form and for the cross in the coordinate
    // file, so the two must be spelled alike.
    void Kreuz(const char* name) { V.PDFSetCross(K, name, Gewaehlt(F.Box(name))); }

    void Adressregel()
    {
        // The width depends on the selected font and size, so both are set before measuring, to
        // the same values that Text prints with.
        K.SelectFont(Normal);
        K.SetTextSize(12);
        // An address 75 mm wide goes on one line at size 12. One of 95 mm is split into street and
        // town at size 10, each of them fitted into 80 mm in turn.
        if (K.GetTextWidth(Adresse.c_str()) <= 80) {
            Text("Objekt_Adresse", Adresse);
        } else {
            // Street and town stand 5 mm apart.
            Gekuerzt("Objekt_Strasse", Strasse, 80, 10, 4.5);
            Gekuerzt("Objekt_Ort", PlzOrt, 80, 10, 4.5);
        }
    }

    void Kopf(int seite)
    {
        Text("GueltigBis", F.GueltigBis->GetCaption());
        // The head's rows stand 7 mm apart (street and town 6); on page 3 the street stands
        // 5 mm below the type.
        Gekuerzt("Objekt_Typ", F.Objekt_Typ->GetCaption(), 80, 12, seite == 3 ? 4.5 : 6.5);
        if (seite == 3) {
            Adressregel();
        } else {
            // The notice's rows stand 6 mm apart.
            Gekuerzt("Objekt_Strasse", Strasse, 80, 12, 5.5);
            Gekuerzt("Objekt_Ort", PlzOrt, 80, 12, 5.5);
        }
        // From here on the rows are the same on pages 1, 2 and 3. A field inserted between them
        // has to sit at the same place in all three blocks of the coordinate file.
        Gekuerzt("Objekt_Gebaeudeteil", F.Objekt_Gebaeudeteil->GetCaption(), 80, 12, 6.5);
        Text("Baujahr_Gebaeude", F.Baujahr_Gebaeude->GetCaption());
        Text("Baujahr_Anlage", F.Baujahr_Anlage->GetCaption());
        Text("Anzahl_Wohneinheiten", F.Anzahl_Wohneinheiten->GetCaption());
        Text("AN", V.FormatFloatText("###,##0", F.AN->GetCaption()) + " m\xB2");
        for (const char* k : {"cbNeubau", "cbVermietung", "cbModernisierung", "cbSonstiges"}) Kreuz(k);
        // Only page 3 has crosses for the basis of the data, the owner or issuer and the
        // additional information.
        if (seite == 3)
            for (const char* k :
                 {"cbBedarf", "cbVerbrauch", "cbEigentuemer", "cbAussteller", "cbZusaetzlicheInformationen"})
                Kreuz(k);
    }

    void Aussteller(int breite, bool foto)
    {
        F.GueteSiegelZeichnen(K);
        // The logo takes the place of the four text rows; the two are never printed together.
        if (Gewaehlt(F.Aussteller_AusgabeART)) {
            if (Gewaehlt(F.cbAusstellerLogoTransp))
                V.PDFDrawFotoTransp(K, "AusstellerLogo_OL", "AusstellerLogo_UR", F.AusstellerLogoPfad);
            else V.PDFDrawFoto(K, "AusstellerLogo_OL", "AusstellerLogo_UR", F.AusstellerLogoPfad);
        } else {
            // As with the crosses, the name finds both the form's edit field and the place on the
            // page.
            for (const char* n :
                 {"Aussteller_Vorname_Name", "Aussteller_Firma", "Aussteller_Strasse_Nr", "Aussteller_PLZ_Ort"})
                Gekuerzt(n, F.Edit(n)->GetCaption(), breite, 12, 5.5);
        }
        Text("Erstellungsdatum", F.Erstellungsdatum->GetCaption());
        if (Gewaehlt(F.cbUnterschrift))
            V.PDFDrawFotoTransp(K, "AusstellerUnterschrift_OL", "AusstellerUnterschrift_UR",
                                F.AusstellerUnterschriftPfad);
        // Pages 1 to 3 ask for the building's photo, page 7 does not.
        if (foto) V.PDFDrawFoto(K, "GebaeudeFoto_OL", "GebaeudeFoto_UR", F.GebaeudefotoPfad);
    }

    // The colour scale with the arrows of demand (qP and qE) or of consumption (qV).
    void Skala(bool bedarf)
    {
        // The two corners give the left edge, the width and two reference heights: arrows with
        // `unten` set refer to yu, the others to yo. This lets the two demand arrows share one
        // scale without covering each other.
        double xo, yo, xu, yu;
        V.PDFGetCoor("Farbskala_OL", xo, yo);
        V.PDFGetCoor("Farbskala_UR", xu, yu);
        const double breite = xu - xo;
        const auto pfeil = [&](const std::string& text, double y, double wert, const char* bild, bool links,
                               bool unten) {
            // Only the position is limited, the printed number is not. A value of 430 is placed at
            // 450 of 450, the scale's end, and still reads 430; a value of 390 is placed at 390 of
            // 450.
            F.PDFSetArrow(K, text, xo, y, breite, Stellung(wert), 450, 0, 0, FormatFloat("##,##0.0", wert), Einheit,
                          bild, 0.15, links, unten);
        };
        if (bedarf) {
            // Above 250 the caption changes to the arrow's left side: a demand of 260 has it on
            // the left, one of 250 still on the right.
            pfeil("Prim\xE4renergiebedarf \"Gesamtenergieeffizienz\"", yu, QP, "PfeilSchwarzXLNachOben.png", QP > 250,
                  true);
            pfeil("Endenergiebedarf", yo, QE, "PfeilSchwarzXL.png", QE > 250, false);
        } else {
            pfeil("Dieses Geb\xE4ude", yo, QV, "PfeilSchwarzXL.png", false, false);
        }
    }

    void Seite1()
    {
        Kopf(1);
        Aussteller(71, true);
        Skala(true);
        V.PDFWriteCO2(K, false, Normal, F.CO2->GetCaption(), false);
    }

    void Seite2()
    {
        Kopf(2);
        Aussteller(71, true);
        Skala(false);
        Kreuz("rbEVWWenthalten");
        Kreuz("rbEVWWnichtEnthalten");
    }

    void Seite3()
    {
        Kopf(3);
        Aussteller(85, true);
    }

    void Seite4()
    {
        // Without a positive primary energy demand the whole group stays blank, the transmission
        // loss included. The two requirement values are also left out when their own field is
        // empty, so that no 0 is printed for them.
        if (QP > 0) {
            Rechts("qP", FormatFloat("##,##0.0", QP));
            if (!F.qP_EnEV->GetCaption().empty())
                Rechts("qP_enEV", V.FormatFloatText("##,##0.0", F.qP_EnEV->GetCaption()));
            Rechts("HT", V.FormatFloatText("0.00", F.Ht->GetCaption()));
            if (!F.Ht_EnEV->GetCaption().empty()) Rechts("HT_enEV", V.FormatFloatText("0.00", F.Ht_EnEV->GetCaption()));
        }
        for (const char* k :
             {"cbEEEinsetzbarkeit", "cbEEHeizung", "cbEEWarmwasser", "cbEELueftung", "cbEEKuehlung",
              "cbFensterlueftung", "cbSchachtlueftung", "cbLueftungsanlageOhneWRG", "cbLueftungsanlageMitWRG"})
            Kreuz(k);
        const TStringGrid& g = *F.GridEnergieBedarf;
        V.PDFWriteTabColumnClipped(K, "Tab_Endenergie_Energietraeger", g, 1, 3, 0, 4.5, 42, true, Normal, 9);
        // The grid column moves along with the field list: heating is column 1, hot water 2,
        // auxiliary devices 3, the total 4. The order of the names is therefore part of the
        // assignment.
        int spalte = 1;
        for (const char* feld : {"Tab_Endenergie_Heizung", "Tab_Endenergie_Warmwasser", "Tab_Endenergie_Hilfsgeraete",
                                 "Tab_Endenergie_Gesamt"})
            V.PDFWriteTabColumnDbl(K, feld, g, "##,##0.0", 1, 3, spalte++, 4.5, false, Normal, 9);
        Skala(true);
        V.PDFWriteCO2(K, QE > 200, Normal, F.CO2->GetCaption(), true);
    }

    // Pages 5 and 9 share this code, as their blocks use the same field names; the caller gives
    // the rows and the line spacing that fits its page.
    void Verbrauchstabelle(int von, int bis, double schritt)
    {
        const TStringGrid& g = *F.GridEnergieVerbrauch;
        // The carrier takes the room up to the period's first date, which ends at 74 mm.
        V.PDFWriteTabColumnClipped(K, "Tab_Energieverbrauch_Energietraeger", g, von, bis, 0, schritt, 36, true, Normal,
                                   9);
        V.PDFWriteTabColumn(K, "Tab_Energieverbrauch_Zeitraum_von", g, von, bis, 1, schritt, false, Normal, 9);
        V.PDFWriteTabColumn(K, "Tab_Energieverbrauch_Zeitraum_bis", g, von, bis, 2, schritt, false, Normal, 9);
        const std::pair<const char*, const char*> spalten[] = {
            {"Tab_Energieverbrauch_Brennstoff", "###,###,##0"}, {"Tab_Energieverbrauch_Anteil_WW", "###,###,##0"},
            {"Tab_Energieverbrauch_Klimafaktor", "0.00"},       {"Tab_Energieverbrauch_Kennwert_Heizung", "##,##0.0"},
            {"Tab_Energieverbrauch_Kennwert_WW", "##,##0.0"},   {"Tab_Energieverbrauch_Kennwert", "##,##0.0"}};
        // Columns 0 to 2 are printed above, so the numbers begin at 3 with the fuel amount and end
        // at 8 with the total value. Exchanging two entries of the list would print values under
        // the wrong heading.
        int spalte = 3;
        for (const auto& [feld, muster] : spalten)
            V.PDFWriteTabColumnDbl(K, feld, g, muster, von, bis, spalte++, schritt, false, Normal, 9);
    }

    void Durchschnitt()
    {
        V.PDFWriteString(K, "Tab_Energieverbrauch_Durchschnitt", FormatFloat("##,##0.0", QV), false, Fett, 9);
    }

    void Seite5()
    {
        Kreuz("rbEVWWenthalten");
        Kreuz("rbEVWWnichtEnthalten");
        Kreuz("cbEVKuehlung");
        Skala(false);
        // With N = 6 rows 1 to 4 stand here and rows 5 and 6 on page 9; with N = 3 the table ends
        // at row 3.
        Verbrauchstabelle(1, std::min(N, 4), 4.5);
        Durchschnitt();
        if (N > 4)
            V.PDFWriteString(K, "WeitereVerbrauchsdaten", "Weitere Verbrauchsdaten auf gesondertem Blatt", true, Normal,
                             9);
    }

    void Typ()
    {
        // The second line has room down to the line at 52 mm.
        V.PDFWriteStringConditionalTwoLines(K, "Objekt_Typ", "Objekt_Typ1", "Objekt_Typ2", F.Objekt_Typ->GetCaption(),
                                            43, Normal, 12, 10, 4.5);
    }

    // The three columns share the row spacing of 8 mm, so number, component and description of one
    // recommendation stay level with each other.
    void Empfehlungen(int von, int bis)
    {
        const TStringGrid& g = *F.GridModTipps;
        V.PDFWriteTabColumn(K, "Tab_Empfehlungen_Nr", g, von, bis, 0, 8, false, Normal, 8);
        V.PDFWriteTabColumnWrapped(K, "Tab_Empfehlungen_Bauteile", g, von, bis, 1, 8, 55, 8, true, Normal, 8);
        // The description's lines end at the table's right frame line (192 mm).
        V.PDFWriteTabColumnWrapped(K, "Tab_Empfehlungen_Beschreibung", g, von, bis, 2, 8, 104, 8, true, Normal, 8);
    }

    void Seite7()
    {
        Adressregel();
        Typ();
        Kreuz("rbModMoeglich");
        Kreuz("rbModNichtMoeglich");
        // All eight rows are passed on, however many are filled.
        Empfehlungen(1, 8);
        // This cross follows from the number of recommendations and not from a check box, so it
        // agrees with the condition under which page 8 is written.
        V.PDFSetCross(K, "cbWeitereEmpfehlungen", M > 8);
        const TStringGrid& g = *F.GridModVergleich;
        // The measures' numbers end before the next column (155 mm) and the frame, with room
        // down to the table's head at 170 mm.
        V.PDFWriteStringClipped(K, "Tab_Vergleich_GemaessNummern_Mod1", g.GetCell(2, 1), true, 43, Normal, 9, 6);
        // Grid row 1 holds the measures' numbers, in column 2 for the first variant and column 4
        // for the second; the values of the table below begin in row 2.
        V.PDFWriteStringClipped(K, "Tab_Vergleich_GemaessNummern_Mod2", g.GetCell(4, 1), true, 35, Normal, 9, 6);
        const std::pair<const char*, const char*> spalten[] = {{"Tab_Vergleich_IstZustand", "##,##0.0"},
                                                               {"Tab_Vergleich_Werte_Mod1", "##,##0.0"},
                                                               {"Tab_Vergleich_Prozent_Mod1", "0"},
                                                               {"Tab_Vergleich_Werte_Mod2", "##,##0.0"},
                                                               {"Tab_Vergleich_Prozent_Mod2", "0"}};
        // Columns 1 to 5 are the present state, then value and percentage of each variant. Rows 2
        // to 4 are set 16 mm apart.
        int spalte = 1;
        for (const auto& [feld, muster] : spalten)
            V.PDFWriteTabColumnDbl(K, feld, g, muster, 2, 4, spalte++, 16, true, Normal, 9);
        Aussteller(85, false);
    }

    void Seite8()
    {
        Adressregel();
        Typ();
        // Reached only with M above 8, so the range has at least one row.
        Empfehlungen(9, M);
    }

    void Seite9()
    {
        Adressregel();
        Verbrauchstabelle(5, N, 4.5875);
        Durchschnitt();
    }

    // The writer owns neither form nor kit; both must outlive it.
    TForm1WG& F;
    TPdfKit& K;
    TVexaCommons& V;
    int Normal, Fett;
    bool Ausweis;
    double QP = 0, QE = 0, QV = 0;
};

// Asks only whether the path can be examined. A folder of that name also counts as present, and
// any error of the query counts as absent.
bool DateiDa(const std::string& pfad)
{
    struct stat st
    {
    };
    return ::stat(pfad.c_str(), &st) == 0;
}

} // namespace

// Writes the blocks into whatever kit the caller provides. The form's two font ids must be valid
// for that kit and the coordinate file loaded beforehand; both are done by PDFAusgabe for its own
// document, not here.
void TForm1WG::PDFSeitenSchreiben(TPdfKit& pdf, int seitensatz)
{
    TSeitenschreiber(*this, pdf, seitensatz).Schreiben();
}

void TForm1WG::PDFSetArrow(TPdfKit& pdf, const std::string& beschriftung, double skalaLinks, double bezugY,
                           double skalaBreite, double position, double maximum, double einzugLinks, double einzugRechts,
                           const std::string& wert, const std::string& einheit, const std::string& bild,
                           double massstab, bool beschriftungLinks, bool pfeilUnten)
{
    TPfeil p;
    p.Beschriftung = beschriftung;
    p.SkalaLinks = skalaLinks;
    p.BezugY = bezugY;
    p.SkalaBreite = skalaBreite;
    p.Position = position;
    p.Maximum = maximum;
    p.EinzugLinks = einzugLinks;
    p.EinzugRechts = einzugRechts;
    p.Wert = wert;
    p.Einheit = einheit;
    // The caller gives just the picture's file name; it is looked up in the template folder below
    // the program folder.
    p.Bilddatei = Programmordner + "Vorlagen/" + bild;
    p.Bildmassstab = massstab;
    p.BeschriftungLinks = beschriftungLinks;
    p.PfeilUnten = pfeilUnten;
    PfeilZeichnen(pdf, p, PdfSchriftFett);
}

// Returns true only after the filled file has been saved. Page set 10 is the certificate, every
// other value the notice.
bool TForm1WG::PDFAusgabe(int seitensatz)
{
    TVexaCommons& v = VexaCommons();
    const TStartwerte& start = Startwerte();
    const bool siegel = Gewaehlt(QSPassCheckBox);
    const bool ausweis = seitensatz == 10;

    // Preparation: every step that fails ends the output.
    GueteSiegelID = "vexa-" + Zertifikatsnummer;
    // Both seal checks are optional hooks: one that is not set is passed over, one that returns
    // false ends the output without a message from here.
    if (siegel && GuetesiegelZugangPruefen && !GuetesiegelZugangPruefen()) return false;
    std::string status;
    DatenStatusPruefen(false, status);
    if (status != "ok") {
        v.MyShowMessage(status);
        return false;
    }
    if (siegel && GuetesiegelOnlinePruefen && !GuetesiegelOnlinePruefen()) return false;
    // The seal check may have given the certificate a new number: the seal carries that one.
    GueteSiegelID = "vexa-" + Zertifikatsnummer;
    // The notice also relies on this: with neither basis chosen its page count would be 0, and the
    // removal at the end would be asked to delete every page.
    if (!Gewaehlt(cbVerbrauch) && !Gewaehlt(cbBedarf)) {
        v.MyShowMessage("Weder Energiebedarf noch Energieverbrauch als Datengrundlage gew\xE4hlt");
        return false;
    }

    // Created only now, so the returns above have no document to remove, while those below do.
    TDokument dok;
    pdf::TPdfDokument& d = dok.D;
    const std::string vorlage =
        Programmordner + (siegel ? "Vorlagen/template_20_mitQS.t4d" : "Vorlagen/template_20_ohneQS.t4d");
    if (d.LoadFromFile(vorlage.c_str()) != 1) {
        v.MyShowMessage("\xD6"
                        "ffnen der Vorlage (" +
                        vorlage + ") nicht m\xF6glich!");
        return false;
    }
    if (d.EncryptionStatus() == 1) {
        // Our templates carry no password; an encrypted one is tried with the empty one.
        const int ergebnis = d.DecryptWithPassword("");
        if (ergebnis != 1 && ergebnis != 2) v.MyShowMessage("Passwort falsch, status:" + std::to_string(ergebnis));
    }
    // The ids are kept in the form because PDFSetArrow and the page writer take them from there.
    // They belong to this document, so each output sets them anew before its writer is built.
    PdfSchrift = d.AddStandardFont(pdf::TStandardFont::Helvetica);
    PdfSchriftFett = d.AddStandardFont(pdf::TStandardFont::HelveticaBold);
    if (PdfSchrift == 0 || PdfSchriftFett == 0 || d.SelectFont(PdfSchrift) == 0 || d.SelectPage(1) == 0) {
        v.MyShowMessage("\xD6"
                        "ffnen der Vorlage (pdf-Datei) nicht m\xF6glich!");
        return false;
    }
    d.SetFillColor(0, 0, 0);
    d.SetTransparencyGroup();

    // The pictures, each added once.
    const struct
    {
        // The photo has no check box and is always included. A chosen picture with an empty path
        // is skipped; one with a path that cannot be added ends the output, before the user is
        // asked for a file name.
        bool gewaehlt;
        const std::string& pfad;
        const char* name;
    } bilder[] = {{Gewaehlt(Aussteller_AusgabeART), AusstellerLogoPfad, "Aussteller Logo"},
                  {true, GebaeudefotoPfad, "Geb\xE4udefoto"},
                  {Gewaehlt(cbUnterschrift), AusstellerUnterschriftPfad, "Aussteller-Unterschrift"}};
    for (const auto& b : bilder)
        if (b.gewaehlt && !b.pfad.empty() && d.AddImageFromFile(b.pfad.c_str()) == 0) {
            v.MyShowMessage(std::string("Zugriff auf Graphik f\xFCr [") + b.name + "] nicht m\xF6glich!");
            return false;
        }

    // A seal page without its ratings would be a wrong certificate: no output without the pictures.
    if (Gewaehlt(QSPassCheckBox)) {
        if (const std::string fehlt = FehlendesBewertungsbild(); !fehlt.empty()) {
            v.MyShowMessage("Zugriff auf Graphik f\xFCr [Bewertung] nicht m\xF6glich!\n" + fehlt);
            return false;
        }
    }
    // The writer finds every place on the page through these coordinates, so they are loaded
    // before the first block.
    if (!v.LoadCoor(Programmordner + "Vorlagen/coor.ovr")) return false;

    // The target.
    std::string adresse;
    v.MakeObjektAdresse(Objekt_PLZ->GetCaption(), Objekt_Ort->GetCaption(), Objekt_Strasse->GetCaption(), adresse);
    const std::string endung = ausweis ? "_Ausweis" : "_Aushang";
    std::string pfad;
    // The first match decides: the save dialog, then the batch file, then a given target, and
    // otherwise a file in the temporary folder. With output kind 30 the dialog therefore appears
    // even if a batch or target file is set.
    if (start.Ausgabeart == 30) {
        TOpenSaveData daten(OFN_HIDEREADONLY, "Adobe pdf-Dateien (*.pdf)|*.pdf", nullptr, "pdf");
        const std::string vorschlag = v.MakePdfFilename(adresse + endung, Zertifikatsnummer + " ");
        std::strncpy(daten.FileName, vorschlag.c_str(), sizeof daten.FileName - 1);
        if (TFileSaveDialog(this, daten).Execute() != IDOK) {
            // A cancelled dialog clears the last file's name. The other early returns leave the
            // name of the previous successful output in place.
            LetztePdfDatei.clear();
            return false;
        }
        pfad = daten.FileName;
    } else if (start.BatchModus) {
        pfad = start.BatchPdfDatei;
    } else if (start.PdfZielGegeben) {
        pfad = start.PdfZielDatei;
    } else {
        pfad = v.TempOrdner() + v.MakePdfFilename(adresse + endung, "");
    }
    // The question comes before the trial save below, which already writes to the target.
    if (start.UeberschreibenFragen && DateiDa(pfad) &&
        v.MyFrage("Datei  \"" + pfad +
                      "\n\"  \xFC"
                      "berschreiben?",
                  Titel, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // Can the file be written? An unfilled document tried first, so that no work is lost.
    while (d.SaveToFile(pfad.c_str()) != 1) {
        // A cause the file system tells is reported as it is; only a file that can be
        // opened but not saved is taken as held by another program.
        const std::string grund = TVexaCommons::SchreibFehler(pfad);
        if (!grund.empty()) {
            v.MyShowMessage("Die pdf-Datei " + pfad + " kann nicht geschrieben werden.\n" + grund);
            StatusText("Bereit");
            return false;
        }
        // Retry goes back to the loop's condition and saves again, so closing the file in the
        // other program is enough to continue. Any other answer ends the output.
        if (v.MyFrage("Eine pdf-Datei des Geb\xE4udes ist bereits ge\xF6"
                      "ffnet.\nBitte schliessen Sie die Datei und "
                      "dr\xFC"
                      "cken Sie anschliessend auf Wiederholen",
                      Titel, MB_RETRYCANCEL | MB_ICONERROR) != IDRETRY) {
            StatusText("Bereit");
            return false;
        }
    }
    d.SelectFont(PdfSchrift);
    d.SetTextSize(12);

    // The pages.
    TPdfDokumentKit kit(d);
    // Built after the fonts are known. It is kept as a variable, unlike in PDFSeitenSchreiben,
    // because its row counts are needed for the page removal below.
    TSeitenschreiber schreiber(*this, kit, seitensatz);
    schreiber.Schreiben();

    // Completion.
    d.SetInformation(pdf::TInformation::Author, "vexa Applikation");
    d.SetInformation(pdf::TInformation::Title, "vexa Energieausweis");
    d.SetInformation(pdf::TInformation::Creator, "vexa PDFCreator");
    d.SetInformation(pdf::TInformation::Producer, "vexa PDFCreator");
    const bool bedarf = Gewaehlt(cbBedarf), verbrauch = Gewaehlt(cbVerbrauch);
    // Removals and moves go through this object so that it can tell at the end which template
    // pages remain and in what order; the report on shortened texts needs that.
    TSeitenfolge folge(d);
    // DeletePage works on the selected page, so a failed selection must not reach it, or a
    // different page would go.
    const auto loeschen = [&d, &folge](int seite) {
        if (d.SelectPage(seite)) folge.DeletePage();
    };
    // Pages are removed from the back to the front, since each removal renumbers the pages behind
    // it: taking out 9 and then 8 leaves 1 to 7 as they were.
    if (!(verbrauch && schreiber.N > 4 && ausweis)) loeschen(9);
    if (!(schreiber.M > 8 && ausweis)) loeschen(8);
    // Has to happen while page 6 still has its template number, that is before pages 2 and 1 go.
    // The move to place 3 does not disturb those two, as they lie in front of it.
    if (!Einstellungen().standard_page_order && d.SelectPage(6)) folge.MovePage(3);
    // The certificate never contains pages 1 and 2. The notice keeps one for each chosen basis:
    // demand alone removes page 2 and keeps page 1.
    if (ausweis || !verbrauch) loeschen(2);
    if (ausweis || !bedarf) loeschen(1);
    if (!ausweis) {
        // The notice pages now stand at the front, so the page right behind them is deleted until
        // none is left. With both bases the count is 2 and page 3 goes again and again; with one
        // basis it is page 2.
        const int aushang = (bedarf ? 1 : 0) + (verbrauch ? 1 : 0);
        while (d.PageCount() > aushang) loeschen(aushang + 1);
    }
    // The trial save proves nothing for this moment, as another program may have opened the file
    // since; the result is checked again.
    if (d.SaveToFile(pfad.c_str()) != 1) {
        v.MyShowMessage("Speichern nicht m\xF6glich. Wahrscheinlich ist die angegebene pdf-Datei noch ge\xF6"
                        "ffnet.");
        return false;
    }
    // Set only after the final save, so the name stands for a completely written file.
    LetztePdfDatei = pfad;
    // Comes after all removals, so that the page list passed along is the final one.
    v.PDFKuerzungenMelden(kit.Kuerzungen, folge.Vorlagenseiten(), WGFeldbeschriftung);
    // A form without archive name, or a damaged archive not yet saved by the user, is not written here.
    if (!start.BatchModus && TVexaCommons::ArchivBenannt(AktuelleArchivdatei) && DefekteArchivdatei != AktuelleArchivdatei) {
        // A failed write says so itself; the PDF file stands.
        try {
            ArchivLesenSchreiben(AktuelleArchivdatei, rwmWrite);
        } catch (const TBindungsFehler& f) {
            // Only a binding error is caught here. It is shown, and the method still returns true
            // because the PDF has been saved.
            v.MyShowMessage(f.what());
        }
    }
    return true;
}

} // namespace certprint
