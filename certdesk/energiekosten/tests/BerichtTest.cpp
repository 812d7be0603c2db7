// The consultant report built on the real form from the shipped templates: the pages the
// report parts choose and their order, the contents and its page numbers, the component
// list over several pages, the checks and their messages, a template that cannot be read,
// the PDF command; the pages rendered to PNG and put through the layout check; the charts'
// rules; the costs of prices typed in the price dialog. Then the rating, number-format and
// arrow rules.

#include "certdesk/dialoge/TFormHeizwertDialog.h"
#include "certdesk/energiekosten/EBeratungBericht.h"
#include "certdesk/energiekosten/Ergebnisfelder.h"
#include "certdesk/energiekosten/Kostenrechnung.h"
#include "certdesk/energiekosten/TFormEnergiekosten.h"

#include "gdi/RecordingBackend.h"
#include "owl/FormControls.h"
#include "owl/BandedTableView.h"
#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "owl/PageControl.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"
#include "report/TBerichtDiagramm.h"
#include "report/TBerichtDokument.h"
#include "support/Layoutpruefung.h"
#include "win/Codepage1252.h"
#include "support/PdfTestHilfen.h"
#include "support/Tippen.h"
#include "support/Zahlenpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

using namespace energiekosten;

namespace {

TApplication& App()
{
    static TApplication* app = new TApplication("certdesk_energiekosten_bericht_tests", "keine");
    return *app;
}

template <size_t N> void Feld(char (&f)[N], const std::string& t) { std::strncpy(f, t.c_str(), N - 1); }

void EmissionSetzen(TEnergiekostenDaten& d, int v, int e, double w) { std::memcpy(d.VEmissionen[v] + 655 + 8 * e, &w, 8); }

// The data folder: the report's templates, pictures and empty RTF text, the scale arrows.
struct TOrdner
{
    QTemporaryDir Dir;
    std::string Pfad;
    TOrdner()
    {
        const std::string res = std::string(TEST_SOURCE_DIR) + "/../../../resources/";
        QDir vorlagen(QString::fromStdString(res + "certdesk/vorlagen"));
        for (const QString& n : vorlagen.entryList(QDir::Files)) QFile::copy(vorlagen.filePath(n), Dir.filePath(n));
        for (const char* n : {"nextdown.bmp", "nextup.bmp"})
            QFile::copy(QString::fromStdString(res + "energieausweis/" + n), Dir.filePath(n));
        Pfad = Dir.path().toStdString() + "/";
    }
};

// The existing state (variant 0) and two used proposals (variants 1 and 2); a third proposal
// names variant 3, which cannot be reported, and is not used.
std::unique_ptr<TEnergiekostenDaten> Satz(const std::string& ordner)
{
    auto d = std::make_unique<TEnergiekostenDaten>();
    Feld(d->Vorlagenordner, ordner);
    Feld(d->PdfDatei, ordner + "bericht.pdf");
    for (int v = 0; v < 4; ++v) {
        Feld(d->VName[v], "Variante " + std::to_string(v));
        d->VA_N[v] = 150;
        d->VQPDoppelStrich[v] = 280 - 60 * v;
        d->VQ_T[v] = 18000 - 3000 * v;
        d->VQ_V[v] = 6000;
        d->VSumme[v] = 22000 - 3000 * v;
        d->VEndenergie[v] = 30000 - 6000 * v;
        d->VPrimaerenergie[v] = 33000 - 7000 * v;
        d->VEmission[v] = 8000 - 1500 * v;
        d->VAnteilTransmission[v] = 80;
        d->VAnteilLueftung[v] = 27;
        d->VAnteilWarmwasser[v] = 12;
        d->VAnteilInnere[v] = -12;
        d->VAnteilSolar[v] = -31;
        d->VAnteilEndenergie[v] = 130;
        d->VAnteilPrimaerenergie[v] = 150;
        const double gruppen[8] = {45, 25, 15, 10, 0.1, 0, 5, 0};
        for (int g = 0; g < 8; ++g) d->VGruppenanteil[g][v] = gruppen[g];
        for (int e = 0; e < 15; ++e) EmissionSetzen(*d, v, e, (e + 1) * (v == 0 ? 10.0 : 5.0 + v));
        const double qp[6] = {140, 100, 70, 50, 70, 55}, ht[6] = {0.7, 0.5, 0.35, 0.25, 0.35, 0.275};
        for (int b = 0; b < 6; ++b) d->VQPBand[b][v] = qp[b], d->VHTBand[b][v] = ht[b];
        d->VHTStrich[v] = 0.9 - 0.2 * v;
        d->VNachweiscode[v] = 4;
        d->VNachweisnummer[v] = 9;
        d->VMarken[0][v] = 1;
        d->VMarken[1][v] = 2;
        Feld(d->VAnlagenbeschreibung[v], "Gas-Brennwertkessel, Baujahr 1995, Verteilung im unbeheizten Keller.");
        for (int n = 0; n < 8; ++n) Feld(d->VRandbedingungen[v][n], "Randbedingung " + std::to_string(n + 1));
    }
    d->VQE_Traeger[0][1] = 30000;
    d->VQE_Traeger[1][1] = 24000;
    d->VQE_Traeger[2][0] = 18000;
    d->VAusgabe[3] = 1; // a non-residential variant: the unused proposal is not tested
    // 45 components of the existing state: 20 walls, 15 windows, 10 roofs.
    d->VAnzahlEintraege[0] = 45;
    for (int j = 0; j < 45; ++j) {
        d->EArt[j][0] = static_cast<int16_t>(j < 20 ? 0 : j < 35 ? 10 : 2);
        Feld(d->EName[j][0], (j < 20 ? "Wand " : j < 35 ? "Fenster " : "Dach ") + std::to_string(j + 1));
        d->EFlaeche[j][0] = 10 + j;
        d->EU[j][0] = j < 20 ? 0.1 + 0.08 * j : j < 35 ? 0.6 + 0.35 * (j - 20) : 0.2 * (j - 34);
        d->EUMax[j][0] = j % 3 == 0 ? -1 : 0.35;
        d->EAnforderung[j][0] = static_cast<int16_t>(j % 3);
    }
    d->VAnzahlEintraege[1] = 2;
    d->EArt[0][1] = 0, d->EU[0][1] = 0.2, d->EFlaeche[0][1] = 120;
    Feld(d->EName[0][1], "Wand gedämmt");
    d->EArt[1][1] = 8, d->EU[1][1] = 1.8, d->EFlaeche[1][1] = 2;
    Feld(d->EName[1][1], "Haustür");
    for (int c = 0; c < 22; ++c) {
        d->TraegerHeizwert[c] = 10;
        d->TraegerPreis[c] = 0.7;
        d->TraegerEinheit[c] = 2;
    }
    d->CBVarianteBestand = 0;
    d->AnzahlVorschlaege = 3;
    d->Vorschlagsvarianten[0] = 1, d->Vorschlagsvarianten[1] = 2, d->Vorschlagsvarianten[2] = 3;
    d->Vorschlagsmarken[0] = d->Vorschlagsmarken[1] = 1;
    for (int e = 0; e < 11; ++e) d->Tarif1[e] = d->Tarif2[e] = d->Tarif3[e] = 0.04;
    for (int i = 0; i < 20; ++i) d->CBEBericht[i] = 1;
    d->CBEBerichtModernBewertung = d->CBEBerichtRand = d->CBEBerichtAnhang = 1;
    d->RGEBerichtEmissionenAnzeigen = 1;
    for (int i = 0; i < 4; ++i) d->Verbrauchstraeger[i] = d->Verbrauchseinheit[i] = -1;
    d->Verbrauchstraeger[0] = 1, d->Verbrauchseinheit[0] = 2;
    d->CBNutzung[0][0] = d->CBNutzung[1][0] = 1;
    d->AnzahlPerioden = 3;
    const int16_t perioden[3][6] = {{2020, 1, 1, 2020, 12, 31}, {2021, 1, 1, 2021, 12, 31}, {2022, 1, 1, 2022, 12, 31}};
    const double verbrauch[3] = {3000, 2500, 3200};
    for (int p = 0; p < 3; ++p) {
        for (int i = 0; i < 6; ++i) d->Perioden[i][p] = perioden[p][i];
        d->Verbrauch[p][0] = verbrauch[p];
        d->PeriodeGewaehlt[p] = p != 1;
    }
    Feld(d->Periodentext[1], "Leerstand");
    d->DateTimeAusstell[0] = 2024, d->DateTimeAusstell[1] = 3, d->DateTimeAusstell[2] = 5;
    Feld(d->Objektadresse, "Lindenweg 7, 12345 Musterstadt");
    Feld(d->Gebaeudetyp, "Einfamilienhaus");
    Feld(d->EigentuemerZeile[0], "Erika Beispiel");
    Feld(d->AusstellerZeile[0], "Ingenieurb\xFCro Nord");
    Feld(d->Baujahr, "1968");
    d->BestandA_N = 150;
    d->BestandV_e = 468.75;
    Feld(d->MemoBeschreibung[0], "Au\xDF" "enw\xE4nde aus Mauerwerk ohne D\xE4mmung.");
    Feld(d->MemoModBeschreibung[0], "D\xE4mmung der Au\xDF" "enw\xE4nde mit 16 cm.");
    Feld(d->MemoBewertungBestand, "Der Energiebedarf liegt deutlich \xFC" "ber dem Neubau-Niveau.");
    Feld(d->MemoBewertungMod, "Vorschlag 1 amortisiert sich am schnellsten.");
    // Six measures for proposal 1 (a continuation page), none for proposal 2.
    d->ModZeilen = 6;
    for (int j = 0; j < 6; ++j) {
        Feld(d->ModNummer[j], std::to_string(j + 1));
        Feld(d->ModText[j], "Ma\xDFnahme " + std::to_string(j + 1));
        d->ModBetrag[j] = 1000 * (j + 1);
        d->ModMarken[0][j] = 1;
    }
    // One independent cost row, for the existing state only.
    d->UnabhKostenZeilen = 1;
    Feld(d->UnabhKostenNummer[0], "1");
    Feld(d->UnabhKostenText[0], "Wartung Heizung");
    d->UnabhKostenBetrag[0] = 150;
    d->UnabhKostenMarken[10][0] = 1;
    d->CBAnlage[0] = d->CBAnlage[8] = 1;
    Feld(d->Weitere[0], "Fotodokumentation");
    return d;
}

// The texts drawn on a page (UTF-8), in drawing order.
std::vector<std::string> Texte(const TBerichtDokument& doc, int seite)
{
    TRecordingDC dc(TSize(2100, 2970));
    doc.SeiteZeichnen(dc, seite, TRect(0, 0, 2100, 2970));
    std::vector<std::string> t;
    for (const gdi::TRecord& r : dc.Records())
        if (r.Prim.Kind == gdi::TKind::Text) t.push_back(r.Prim.Text.Utf8);
    return t;
}

bool Zeigt(const TBerichtDokument& doc, int seite, const std::string& text)
{
    for (const std::string& t : Texte(doc, seite))
        if (t.find(text) != std::string::npos) return true;
    return false;
}

// The first page showing the text, 0 for none.
int SeiteMit(const TBerichtDokument& doc, const std::string& text, int ab = 1)
{
    for (int p = ab; p <= doc.GetPageCount(); ++p)
        if (Zeigt(doc, p, text)) return p;
    return 0;
}

int Bilder(const TBerichtDokument& doc, int seite)
{
    TRecordingDC dc(TSize(2100, 2970));
    doc.SeiteZeichnen(dc, seite, TRect(0, 0, 2100, 2970));
    int n = 0;
    for (const gdi::TRecord& r : dc.Records()) n += r.Prim.Kind == gdi::TKind::StretchDIBits;
    return n;
}

std::string U(const std::string& cp1252) { return Cp1252ToUtf8(cp1252); }

// The charts drawn on a page, and what one of them draws.
std::vector<const TBerichtDiagramm*> Diagramme(const TBerichtDokument& doc, int seite)
{
    std::vector<const TBerichtDiagramm*> d;
    for (const bericht::TElement& el : doc.Seite(seite).Elemente)
        if (const auto* c = std::get_if<bericht::TDiagrammElement>(&el))
            if (const auto* b = dynamic_cast<const TBerichtDiagramm*>(c->Zeichner.get())) d.push_back(b);
    return d;
}

std::vector<gdi::TRecord> Gezeichnet(const TBerichtDiagramm& c)
{
    TRecordingDC dc(TSize(2100, 2970));
    c.Zeichnen(dc);
    return dc.Records();
}

std::vector<std::string> Diagrammtexte(const TBerichtDiagramm& c)
{
    std::vector<std::string> t;
    for (const gdi::TRecord& r : Gezeichnet(c))
        if (r.Prim.Kind == gdi::TKind::Text) t.push_back(r.Prim.Text.Utf8);
    return t;
}

bool Hat(const std::vector<std::string>& texte, const std::string& anfang)
{
    for (const std::string& t : texte)
        if (t.rfind(anfang, 0) == 0) return true;
    return false;
}

struct TErgebnis
{
    std::vector<std::string> Boxen;
};

// The form on the record; `schritte` builds and looks at the report, the answers go to its
// message boxes in turn.
TErgebnis Starten(TEnergiekostenDaten& d, const std::function<void(TFormEnergiekosten&)>& schritte,
                  std::vector<int> antworten = {}, const std::vector<TModalHandler::TDialogStep>& dialoge = {})
{
    App();
    TModalHandler h;
    for (int a : antworten) h.MessageBoxAnswer(a);
    h.Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormEnergiekosten&>(w);
        schritte(f);
        f.SetModalResult(mrOk);
    });
    for (const auto& dialog : dialoge) h.Dialog(dialog); // those the steps open over the form, in turn
    StartEnergiekosten(&d, nullptr, "hilfe.html", 0);
    TErgebnis e;
    for (const auto& s : h.Shown())
        if (s.Kind == TModalHandler::TShown::MessageBox) e.Boxen.push_back(s.Text);
    return e;
}

// What the layout check finds on a page drawn on the recording device: a text cut, over
// another text or a line, off the sheet, and in the tables a text on a cell's rule or a
// figure off its column's edge.
std::vector<layout::TBefund> Befunde(const TRecordingDC& dc)
{
    std::vector<layout::TBefund> b = layout::Pruefen(dc.Records(), TRect(0, 0, 2100, 2970));
    for (layout::TBefund& z : layout::Zellenbefunde(dc.Records())) b.push_back(std::move(z));
    return b;
}

// As the output buttons do: with contents the counting pass first.
bool Bauen(TFormEnergiekosten& f)
{
    return (!f.Daten->CBEBericht[1] || EBeratungBerichtErstellen(f, 0)) && EBeratungBerichtErstellen(f, 1);
}

} // namespace

TEST(EBeratungBericht, AFullReportHasItsPagesInOrderWithContentsAndCharts)
{
    TOrdner o;
    auto d = Satz(o.Pfad);
    const auto e = Starten(*d, [&](TFormEnergiekosten& f) {
        ASSERT_TRUE(Bauen(f));
        const TBerichtDokument& doc = *f.VPEngine1;
        // Title, contents, photos, state, overview, 2 component pages (45 rows), plant, consumption, its costs,
        // costs, independent costs, balance, measures; proposal 1: overview, components, plant, costs,
        // continuation, economics, balance; proposal 2 without the continuation; comparison table, one emission
        // table, two chart pages, two emission chart pages, assessment, boundary conditions, appendix.
        EXPECT_EQ(doc.GetPageCount(), 1 + 1 + 11 + 1 + 7 + 6 + 1 + 1 + 2 + 2 + 3);
        EXPECT_TRUE(Zeigt(doc, 2, "Inhaltsverzeichnis"));
        // Every entry's number is the page its title stands on.
        for (int i = 0; i < f.InhaltAnzahl; ++i) {
            const int seite = f.InhaltSeite[i] + 1; // one contents page
            if (f.InhaltTitel[i] == "Bestand" || f.InhaltTitel[i].rfind("Modernisierungsvorschlag", 0) == 0) continue;
            EXPECT_TRUE(Zeigt(doc, seite, U(f.InhaltTitel[i]).substr(0, 8)) || f.InhaltTitel[i] == "Energiekosten")
                << f.InhaltTitel[i] << " " << seite;
        }
        EXPECT_EQ(f.InhaltTitel[0], "Bestand");
        EXPECT_EQ(f.InhaltSeite[0], 2); // with the title page and before the contents pages are counted
        EXPECT_TRUE(Zeigt(doc, 2, "Bestand"));
        // The component list runs over two pages; its traffic lights are pictures.
        const int bauteile = SeiteMit(doc, "Wand 1");
        ASSERT_GT(bauteile, 0);
        EXPECT_TRUE(Zeigt(doc, bauteile, "Fenster 33"));
        EXPECT_FALSE(Zeigt(doc, bauteile, "Dach 45"));
        EXPECT_TRUE(Zeigt(doc, bauteile + 1, "Dach 45"));
        EXPECT_TRUE(Zeigt(doc, bauteile, "0.45*") || Zeigt(doc, bauteile, "0,45*"));
        EXPECT_GE(Bilder(doc, bauteile), 30);
        // The independent costs of the existing state have their page; no proposal mentions proposal 3.
        EXPECT_GT(SeiteMit(doc, "Wartung Heizung"), 0);
        EXPECT_EQ(SeiteMit(doc, "Vorschlag 3"), 0);
        // Proposal 2 has no investment: it pays back in the first year; proposal 1 after some years.
        EXPECT_GT(SeiteMit(doc, "amortisiert sich nach etwa 1 Jahren."), 0);
        EXPECT_GT(SeiteMit(doc, U("\xDC" "bertrag Modernisierungsma\xDF" "nahmen 1 - 4")), 0);
        // Every page but the title and contents counts in the footer.
        EXPECT_TRUE(Zeigt(doc, doc.GetPageCount(), std::to_string(doc.GetPageCount())));
        // No text on any page is cut, lies over another text or a line, or leaves the sheet.
        for (int p = 1; p <= doc.GetPageCount(); ++p) {
            TRecordingDC dc(TSize(2100, 2970));
            doc.SeiteZeichnen(dc, p, TRect(0, 0, 2100, 2970));
            for (const layout::TBefund& b : Befunde(dc))
                ADD_FAILURE() << "report, page " << p << ": " << b.Beschreibung();
        }
        const struct
        {
            std::string Text;
            const char* Datei;
        } bilder[] = {{"Energieberatungsbericht", "certdesk_ebericht_titel.png"},
                      {"Inhaltsverzeichnis", "certdesk_ebericht_inhalt.png"},
                      {"Fenster 33", "certdesk_ebericht_bauteile.png"},
                      {U("\xDC" "berblick: Baum"), "certdesk_ebericht_ueberblick.png"},
                      {"Transmissionsverluste", "certdesk_ebericht_bilanz.png"},
                      {"Energiekosten nach berechnetem", "certdesk_ebericht_kosten.png"},
                      {"Preisindex", "certdesk_ebericht_wirtschaft.png"},
                      {"Vergleich: Endenergie", "certdesk_ebericht_vergleich.png"},
                      {"TOPP", "certdesk_ebericht_emissionen.png"},
                      {"Mittelwert", "certdesk_ebericht_verbrauch.png"}};
        for (const auto& b : bilder) {
            int p = SeiteMit(doc, b.Text, 3); // after the contents
            if (std::string(b.Datei) == "certdesk_ebericht_titel.png") p = 1;
            if (std::string(b.Datei) == "certdesk_ebericht_inhalt.png") p = 2;
            if (std::string(b.Datei) == "certdesk_ebericht_ueberblick.png") p = SeiteMit(doc, "Sanierung (= 140 %)");
            ASSERT_GT(p, 0) << b.Text;
            EXPECT_TRUE(doc.SeiteAlsBild(p, 100).save(b.Datei)) << b.Datei;
        }
        // Every page as the PDF output writes it, to look at.
        EXPECT_TRUE(f.VPEngine1->WriteDoc("certdesk_ebericht_alle.pdf"));
    });
    EXPECT_TRUE(e.Boxen.empty());
}

// The full report with names at their caps: the variants' and components' names of 29
// characters, the object's address, owner, issuer and building type lines at theirs, and
// descriptions of 20 lines. No text on any page is cut, over another text or a line, or
// past the sheet.
TEST(EBeratungBericht, NamesAtTheirCapsStayInsideTheirBoxesOnEveryPage)
{
    TOrdner o;
    auto d = Satz(o.Pfad);
    for (auto& name : d->VName) image::SetField(name, layout::Lang(29, "Modernisierung"));
    for (auto& variante : d->EName)
        for (auto& name : variante)
            if (name[0]) image::SetField(name, layout::Lang(29, "Au\xdf" "enwand"));
    image::SetField(d->Objektadresse, layout::Lang(79, "Lindenallee"));
    for (auto& zeile : d->EigentuemerZeile) image::SetField(zeile, layout::Lang(79, "Eigent\xfc" "mergemeinschaft"));
    for (auto& zeile : d->AusstellerZeile) image::SetField(zeile, layout::Lang(79, "Ingenieurb\xfc" "ro"));
    image::SetField(d->Gebaeudetyp, layout::Lang(79, "Mehrfamilienhaus"));
    std::string zeilen;
    for (int i = 1; i <= 20; ++i) zeilen += layout::Lang(60, "Beschreibungszeile") + (i < 20 ? "\r\n" : "");
    for (auto& text : d->MemoBeschreibung) image::SetField(text, zeilen);
    for (auto& text : d->VBeschreibung) image::SetField(text, zeilen);
    Starten(*d, [&](TFormEnergiekosten& f) {
        ASSERT_TRUE(Bauen(f));
        const TBerichtDokument& doc = *f.VPEngine1;
        // The title page: the owner's and the issuer's lines whole, each wrapped onto two.
        std::string titel;
        for (const std::string& t : Texte(doc, 1)) titel += t + " ";
        for (const auto* zeilen : {&d->EigentuemerZeile, &d->AusstellerZeile}) {
            std::string alle;
            for (const auto& z : *zeilen) alle += U(std::string(z)) + " ";
            EXPECT_NE(titel.find(alle), std::string::npos) << titel;
        }
        for (int p = 1; p <= doc.GetPageCount(); ++p) {
            TRecordingDC dc(TSize(2100, 2970));
            doc.SeiteZeichnen(dc, p, TRect(0, 0, 2100, 2970));
            for (const layout::TBefund& b : Befunde(dc))
                ADD_FAILURE() << "report, page " << p << ": " << b.Beschreibung();
            EXPECT_TRUE(doc.SeiteAlsBild(p, 100).save(QString::fromStdString("ebericht_lang_" + std::to_string(p) + ".png")));
        }
    });
}

// The balance page's eight boundary conditions, values the calculation program hands over
// without their names ("Deutschland", "19° C", "0,70 /h"), each stand on the line of the name
// of what it gives, right of it; the figure "eta", Q_h over Q_E in per cent, is named so, not
// as the gains' utilisation.
// The plant page sets the expenditure factor of the calculation program's fixed sentence as
// e_P, with its lowered P; a description holding a "_" of its own (a name a user typed) stays
// plain text, the factor's sentence with it.
TEST(EBeratungBericht, ThePlantPageSetsTheExpenditureFactorAsItsSymbol)
{
    TOrdner o;
    auto d = Satz(o.Pfad);
    const std::string satz = "Prim\xe4renergiebezogene Gesamt-Anlagenaufwandszahl: eP = 1,37";
    Feld(d->VAnlagenbeschreibung[0], "Gas-Brennwertkessel.\n" + satz);
    Feld(d->VAnlagenbeschreibung[1], "Kessel_A im Keller.\n" + satz);
    Starten(*d, [&](TFormEnergiekosten& f) {
        ASSERT_TRUE(Bauen(f));
        const TBerichtDokument& doc = *f.VPEngine1;
        const int gesetzt = SeiteMit(doc, "Gas-Brennwertkessel"), plain = SeiteMit(doc, "Kessel_A");
        ASSERT_GT(gesetzt, 0);
        ASSERT_GT(plain, 0);
        const std::vector<std::string> t = Texte(doc, gesetzt);
        const auto e = std::find_if(t.begin(), t.end(), [](const std::string& s) { return s.size() >= 2 && s.substr(s.size() - 2) == " e"; });
        ASSERT_NE(e, t.end());
        ASSERT_NE(std::next(e), t.end());
        EXPECT_EQ(*std::next(e), "P");
        EXPECT_FALSE(Zeigt(doc, gesetzt, "eP ="));
        EXPECT_TRUE(Zeigt(doc, plain, "eP = 1,37"));
    });
}

TEST(EBeratungBericht, TheBalancePageNamesWhatItsFiguresGive)
{
    TOrdner o;
    auto d = Satz(o.Pfad);
    Starten(*d, [&](TFormEnergiekosten& f) {
        ASSERT_TRUE(Bauen(f));
        const TBerichtDokument& doc = *f.VPEngine1;
        const int p = SeiteMit(doc, "Randbedingungen der Berechnung");
        ASSERT_GT(p, 0);
        EXPECT_TRUE(Zeigt(doc, p, "Nutzungsgrad der Anlage"));
        EXPECT_FALSE(Zeigt(doc, p, "Ausnutzungsgrad der Gewinne"));
        TRecordingDC dc(TSize(2100, 2970));
        doc.SeiteZeichnen(dc, p, TRect(0, 0, 2100, 2970));
        // A text's letters' box on the page, of each place it stands.
        const auto orte = [&](const std::string& t) {
            std::vector<layout::detail::TTextKaesten> o;
            for (const gdi::TRecord& r : dc.Records())
                if (r.Prim.Kind == gdi::TKind::Text && r.Prim.Text.Utf8 == t)
                    if (const auto k = layout::detail::Kaesten(r)) o.push_back(*k);
            return o;
        };
        const std::string namen[] = {"Klimastandort", "Anlagenbewertung", "Innentemperatur", U("Interne W\xE4rmegewinne"),
                                     "Nachtabschaltung", U("Warmwasserw\xE4rmebedarf"), "Luftwechselrate",
                                     "Beheiztes Luftvolumen"};
        for (int n = 0; n < 8; ++n) {
            const auto wert = orte("Randbedingung " + std::to_string(n + 1));
            ASSERT_EQ(wert.size(), 1u) << n;
            bool daneben = false;
            for (const auto& k : orte(namen[n]))
                daneben = daneben || (std::abs(k.Kern.b - wert[0].Kern.b) <= 1 && k.Tinte.r < wert[0].Tinte.l);
            EXPECT_TRUE(daneben) << namen[n];
        }
    });
}

TEST(EBeratungBericht, WithoutPartsOnlyAnIndependentCostRowOfTheExistingStateMakesAPage)
{
    TOrdner o;
    auto d = Satz(o.Pfad);
    for (int i = 0; i < 20; ++i) d->CBEBericht[i] = 0;
    d->CBEBerichtModernBewertung = d->CBEBerichtRand = d->CBEBerichtAnhang = 0;
    d->UnabhKostenMarken[10][0] = 0;
    Starten(*d, [&](TFormEnergiekosten& f) {
        ASSERT_TRUE(EBeratungBerichtErstellen(f, 0));
        EXPECT_EQ(f.InhaltAnzahl, 1);
        EXPECT_EQ(f.InhaltTitel[0], "Bestand");
        ASSERT_TRUE(EBeratungBerichtErstellen(f, 1));
        EXPECT_EQ(f.VPEngine1->GetPageCount(), 1);
        EXPECT_TRUE(f.VPEngine1->Seite(1).Elemente.empty());
    });
    d->UnabhKostenMarken[10][0] = 1;
    Starten(*d, [&](TFormEnergiekosten& f) {
        ASSERT_TRUE(EBeratungBerichtErstellen(f, 1));
        EXPECT_EQ(f.VPEngine1->GetPageCount(), 1);
        EXPECT_TRUE(Zeigt(*f.VPEngine1, 1, "Wartung Heizung"));
        EXPECT_TRUE(Zeigt(*f.VPEngine1, 1, "B E S T A N D"));
    });
}

TEST(EBeratungBericht, ContentsTakeThirtySixEntriesAPageAndShiftTheNumbers)
{
    // Ten used proposals give more than 36 entries: the contents take several pages, and each
    // page number printed is the counted one plus the contents pages.
    TOrdner o;
    auto d = Satz(o.Pfad);
    d->AnzahlVorschlaege = 10;
    for (int k = 0; k < 10; ++k) d->Vorschlagsvarianten[k] = static_cast<int16_t>(1 + k % 2), d->Vorschlagsmarken[k] = 1;
    d->CBEBericht[0] = 0; // no title page: the contents come first
    Starten(*d, [&](TFormEnergiekosten& f) {
        ASSERT_TRUE(Bauen(f));
        const int seiten = (f.InhaltAnzahl + 35) / 36;
        ASSERT_GT(f.InhaltAnzahl, 36);
        EXPECT_EQ(seiten, f.InhaltAnzahl > 72 ? 3 : 2);
        const TBerichtDokument& doc = *f.VPEngine1;
        for (int s = 1; s <= seiten; ++s) EXPECT_TRUE(Zeigt(doc, s, "Inhaltsverzeichnis")) << s;
        EXPECT_FALSE(Zeigt(doc, seiten + 1, "Inhaltsverzeichnis"));
        // Entry 37 stands first on the second contents page with its shifted number.
        const auto t2 = Texte(doc, 2);
        EXPECT_NE(std::find(t2.begin(), t2.end(), std::to_string(f.InhaltSeite[36] + seiten)), t2.end());
        EXPECT_EQ(f.InhaltSeite[0], 1);
        EXPECT_TRUE(Zeigt(doc, f.InhaltSeite[f.InhaltAnzahl - 1] + seiten, "Anlagenverzeichnis"));
        EXPECT_TRUE(doc.SeiteAlsBild(2, 100).save("certdesk_ebericht_inhalt2.png"));
    });
}

TEST(EBeratungBericht, TheChecksRefuseAVariantThatCannotBeReported)
{
    struct TFall
    {
        const char* Name;
        std::function<void(TEnergiekostenDaten&)> Aendern;
        std::vector<int> Antworten;
        bool Gebaut;
        std::string Meldung; // the beginning of the first message, UTF-8; empty for none
    };
    const TFall faelle[] = {
        {"non-residential existing state", [](auto& d) { d.VAusgabe[0] = 1; }, {}, false,
         U("W\xE4hlen Sie ein anderes Verfahren zur Berechnung. F")},
        {"plant state 1 of a used proposal", [](auto& d) { d.VAnlagenHinweis[2] = 1; }, {}, false,
         U("W\xE4hlen Sie ein anderes Verfahren zur Berechnung der Anlagenaufwandszahl")},
        {"plant state 2", [](auto& d) { d.VAnlagenHinweis[0] = 2; }, {}, false, "Der Bericht kann nicht angezeigt werden. \r\nW"},
        {"plant state 3", [](auto& d) { d.VAnlagenHinweis[0] = 3; }, {}, false,
         "Der Bericht kann nicht angezeigt werden. \r\nDie Anlagenbewertung erfolgt "},
        {"plant state 4", [](auto& d) { d.VAnlagenHinweis[1] = 4; }, {}, false,
         "Der Bericht kann nicht angezeigt werden. \r\nDie Anlagenbewertung erfolgt mit direkter Eingabe"},
        {"unused proposal is not tested", [](auto& d) { d.VAnlagenHinweis[3] = 2; }, {}, true, ""},
        {"usage factor below 0.1, cancelled",
         [](auto& d) { d.RGNutzerverhalten = 2, d.EditNutzungsfaktor2 = 0.05; }, {IDCANCEL}, false,
         "Sie haben einen Nutzungsfaktor kleiner als 0,1"},
        {"usage factor below 0.1, confirmed",
         [](auto& d) { d.RGNutzerverhalten = 2, d.EditNutzungsfaktor2 = 0.05; }, {IDOK}, true,
         "Sie haben einen Nutzungsfaktor kleiner als 0,1"},
        {"missing signature, cancelled",
         [](auto& d) { d.CBUnterschriftdatei = 1, Feld(d.Unterschriftdatei, "/nirgends/unterschrift.png"); }, {IDCANCEL},
         false, "Die Unterschriftdatei konnte nicht gefunden"},
        {"missing signature, confirmed: without it",
         [](auto& d) { d.CBUnterschriftdatei = 1, Feld(d.Unterschriftdatei, "/nirgends/unterschrift.png"); }, {IDOK}, true,
         "Die Unterschriftdatei konnte nicht gefunden"},
    };
    for (const TFall& fall : faelle) {
        TOrdner o;
        auto d = Satz(o.Pfad);
        d->CBEBericht[1] = 0;
        fall.Aendern(*d);
        bool gebaut = false;
        const auto e = Starten(*d, [&](TFormEnergiekosten& f) { gebaut = EBeratungBerichtErstellen(f, 1); }, fall.Antworten);
        EXPECT_EQ(gebaut, fall.Gebaut) << fall.Name;
        if (fall.Meldung.empty()) {
            EXPECT_TRUE(e.Boxen.empty()) << fall.Name;
        } else {
            ASSERT_EQ(e.Boxen.size(), 1u) << fall.Name;
            EXPECT_EQ(e.Boxen[0].substr(0, fall.Meldung.size()), fall.Meldung) << fall.Name;
        }
    }
}

// Emissions not known print the fill text; each table page showing one names the missing
// factors once in its comment, each balance page once under its figures, each page of their
// charts once under a chart, and a report whose emissions are known names none.
TEST(EBeratungBericht, EmissionsNotKnownNameTheMissingFactorsOncePerTablePage)
{
    TOrdner o;
    const std::string hinweis = "Emissionsfaktoren nicht hinterlegt";
    for (bool bekannt : {true, false}) {
        SCOPED_TRACE(bekannt);
        auto d = Satz(o.Pfad);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        if (!bekannt)
            for (size_t v = 0; v < std::size(d->VEmission); ++v) {
                d->VEmission[v] = d->VEmissionSpezifisch[v] = nan;
                for (int e = 0; e < 15; ++e) EmissionSetzen(*d, static_cast<int>(v), e, nan);
            }
        Starten(*d, [&](TFormEnergiekosten& f) {
            ASSERT_TRUE(Bauen(f));
            const TBerichtDokument& doc = *f.VPEngine1;
            std::vector<int> seiten;
            for (int p = 1; p <= doc.GetPageCount(); ++p) {
                int n = 0;
                for (const std::string& t : Texte(doc, p)) {
                    n += t.find(hinweis) != std::string::npos;
                    EXPECT_EQ(t.find("nan"), std::string::npos) << p << " " << t;
                }
                EXPECT_LE(n, 1) << p;
                if (n) seiten.push_back(p);
            }
            const int vergleich = SeiteMit(doc, U("CO2-\xC4quivalente sind das Ergebnis"));
            ASSERT_GT(vergleich, 0);
            const int emissionen = SeiteMit(doc, "Emissionen in kg/a", vergleich + 1); // the emission table after it
            ASSERT_GT(emissionen, 0);
            // The energy balance pages (the existing state's and each proposal's) name it under their figures.
            std::vector<int> erwartet;
            for (int p = 1; p <= doc.GetPageCount(); ++p)
                if (Zeigt(doc, p, "Anteile der Transmissionsverluste in %")) erwartet.push_back(p);
            ASSERT_GE(erwartet.size(), 2u);
            erwartet.insert(erwartet.end(), {vergleich, emissionen});
            // So do the chart pages of the emissions, whose bars cannot stand: the CO2 chart's
            // page and each page of two emission charts, once a page.
            const int co2 = SeiteMit(doc, U("CO2-\xC4quivalent-Emissionen in kg/a"), emissionen + 1);
            ASSERT_GT(co2, 0);
            erwartet.push_back(co2);
            for (int p = co2 + 1; p <= doc.GetPageCount(); ++p)
                if (Zeigt(doc, p, " - Emissionen in kg/a")) erwartet.push_back(p);
            EXPECT_GE(erwartet.size(), 6u);
            std::sort(erwartet.begin(), erwartet.end());
            EXPECT_EQ(seiten, (bekannt ? std::vector<int>{} : erwartet));
            // A share of an emission not known is not known: "--", never "100 %" beside its "--".
            const auto anteile = [&](int seite, const std::string& text) {
                const auto t = Texte(doc, seite);
                return std::count(t.begin(), t.end(), text);
            };
            EXPECT_EQ(anteile(vergleich, "100 %"), bekannt ? 4 : 3); // energy, costs and primary energy stay known
            EXPECT_EQ(anteile(emissionen, "100 %") == 0, !bekannt);
            for (int seite : {vergleich, emissionen}) EXPECT_EQ(anteile(seite, "-- %"), 0) << seite;
            if (!bekannt) EXPECT_TRUE(doc.SeiteAlsBild(vergleich, 100).save("certdesk_energiekosten_emissionen_unbekannt.png"));
            if (!bekannt) EXPECT_TRUE(doc.SeiteAlsBild(erwartet.front(), 100).save("certdesk_energiekosten_bilanz_unbekannt.png"));
            if (!bekannt) EXPECT_TRUE(doc.SeiteAlsBild(co2, 100).save("certdesk_energiekosten_co2_unbekannt.png"));
        });
    }
}

TEST(EBeratungBericht, ATemplateOrPictureThatCannotBeReadStopsTheReportNamingIt)
{
    TOrdner o;
    auto d = Satz(o.Pfad);
    d->CBEBericht[1] = 0;
    ASSERT_TRUE(QFile::remove(QString::fromStdString(o.Pfad + "EBeratungEBilanz.tpl")));
    bool gebaut = true;
    auto e = Starten(*d, [&](TFormEnergiekosten& f) { gebaut = EBeratungBerichtErstellen(f, 1); });
    EXPECT_FALSE(gebaut);
    ASSERT_EQ(e.Boxen.size(), 1u);
    EXPECT_NE(e.Boxen[0].find("EBeratungEBilanz.tpl"), std::string::npos) << e.Boxen[0];

    auto d2 = Satz(o.Pfad);
    d2->CBEBericht[1] = 0;
    d2->CBEBericht[10] = d2->CBEBericht[18] = 0; // no balance page
    ASSERT_TRUE(QFile::remove(QString::fromStdString(o.Pfad + "gelbgelbrot.png")));
    e = Starten(*d2, [&](TFormEnergiekosten& f) { gebaut = EBeratungBerichtErstellen(f, 1); });
    EXPECT_FALSE(gebaut);
    ASSERT_EQ(e.Boxen.size(), 1u);
    EXPECT_NE(e.Boxen[0].find("gelbgelbrot.png"), std::string::npos) << e.Boxen[0];
}

TEST(EBeratungBericht, ThePdfButtonWritesTheFileAndOpensItOrSaysSo)
{
    TOrdner o;
    auto d = Satz(o.Pfad);
    for (bool oeffnet : {true, false}) {
        std::vector<std::string> geoeffnet;
        const TDesktopAufruf vorher = SetDesktopAufruf([&](const std::string& a) {
            geoeffnet.push_back(a);
            return oeffnet;
        });
        const auto e = Starten(*d, [&](TFormEnergiekosten& f) {
            QTest::mouseClick(f.Knopf("BitBtnpdf")->GetWidget(), Qt::LeftButton);
        });
        SetDesktopAufruf(vorher);
        EXPECT_TRUE(std::filesystem::file_size(o.Pfad + "bericht.pdf") > 1000);
        // Every page as a German reader reads it: no decimal point, no nan.
        const TPdfText text = PdfText(QString::fromStdString(o.Pfad + "bericht.pdf"));
        ASSERT_TRUE(text.Gelesen);
        EXPECT_EQ(zahlenpruefung::Zahlbefunde(text.Text.toStdString()), std::vector<std::string>{});
        ASSERT_EQ(geoeffnet.size(), 1u);
        EXPECT_NE(geoeffnet[0].find("bericht.pdf"), std::string::npos);
        if (oeffnet) {
            EXPECT_TRUE(e.Boxen.empty());
        } else {
            ASSERT_EQ(e.Boxen.size(), 1u);
            EXPECT_EQ(e.Boxen[0], "Das Programm zum Anzeigen von PDF-Dateien konnte nicht ge\xC3\xB6" "ffnet werden. "
                                  "Die pdf-Datei wurde geschrieben:\n" + o.Pfad + "bericht.pdf");
        }
    }
}

// A report date the form refuses on closing is refused by every output: the field is named,
// no report is built or written.
TEST(EBeratungBericht, EveryOutputRefusesADateTheFormRefuses)
{
    TOrdner o;
    auto d = Satz(o.Pfad);
    std::vector<std::string> geoeffnet;
    const TDesktopAufruf vorher = SetDesktopAufruf([&](const std::string& a) {
        geoeffnet.push_back(a);
        return true;
    });
    bool offen = false;
    const auto e = Starten(*d, [&](TFormEnergiekosten& f) {
        auto* zeile = qobject_cast<QLineEdit*>(f.DateTimeAusstell->GetWidget());
        ASSERT_NE(zeile, nullptr);
        zeile->setFocus();
        zeile->selectAll();
        QTest::keyClick(zeile, Qt::Key_Delete);
        QTest::keyClicks(zeile, "31022026");
        for (const char* knopf : {"BitBtnPreview", "BitBtnPrint", "BitBtnpdf"}) {
            // A preview or printer dialog that opened all the same is closed, so that the fault shows as a failure.
            QTimer::singleShot(0, [&] {
                if (QWidget* v = QApplication::activeModalWidget(); v && v != f.GetWidget()->window()) {
                    offen = true;
                    v->close();
                }
            });
            QTest::mouseClick(f.Knopf(knopf)->GetWidget(), Qt::LeftButton);
            ProcessPendingEvents();
        }
        EXPECT_EQ(f.VPEngine1->GetPageCount(), 0) << "no report built";
        zeile->selectAll();
        QTest::keyClick(zeile, Qt::Key_Delete);
        QTest::keyClicks(zeile, "05.03.2024");
    });
    SetDesktopAufruf(vorher);
    const std::string meldung =
        "Datum des Berichts: \"31022026\" ist kein Datum.\n\nEin Datum wird als TT.MM.JJJJ oder TTMMJJJJ eingegeben.";
    EXPECT_EQ(e.Boxen, std::vector<std::string>(3, meldung));
    EXPECT_FALSE(offen) << "no preview or printer dialog";
    EXPECT_TRUE(geoeffnet.empty());
    EXPECT_FALSE(std::filesystem::exists(o.Pfad + "bericht.pdf"));
}

TEST(EBeratungBericht, ThePrintButtonBuildsBothPassesAndOffersThePrinter)
{
    TOrdner o;
    auto d = Satz(o.Pfad);
    App();
    TModalHandler h;
    h.PrintDialog(false);
    int seiten = 0, eintraege = 0;
    h.Dialog([&](TWindow& w) {
        auto& f = dynamic_cast<TFormEnergiekosten&>(w);
        QTest::mouseClick(f.Knopf("BitBtnPrint")->GetWidget(), Qt::LeftButton);
        seiten = f.VPEngine1->GetPageCount();
        eintraege = f.InhaltAnzahl;
        f.SetModalResult(mrOk);
    });
    StartEnergiekosten(d.get(), nullptr, "hilfe.html", 0);
    EXPECT_EQ(h.Pending(), 0u);
    EXPECT_EQ(seiten, 36);
    EXPECT_EQ(eintraege, 29);
    bool drucker = false;
    for (const auto& s : h.Shown()) drucker = drucker || s.Kind == TModalHandler::TShown::Print;
    EXPECT_TRUE(drucker);
}

TEST(EBeratungBericht, ShortDescriptionWithoutPrimaryEnergyRequirementSpeaksOfSeventySixPercent)
{
    TOrdner o;
    auto d = Satz(o.Pfad);
    d->CBEBericht[1] = 0;
    d->VRegel76[0] = 1;
    Starten(*d, [&](TFormEnergiekosten& f) {
        ASSERT_TRUE(EBeratungBerichtErstellen(f, 1));
        const TBerichtDokument& doc = *f.VPEngine1;
        const int p = SeiteMit(doc, U("Keine Begrenzung des Jahres-Prim\xE4renergiebedarfs"));
        ASSERT_GT(p, 0);
        EXPECT_TRUE(Zeigt(doc, p, "Keine  Anforderungen"));
        EXPECT_TRUE(Zeigt(doc, p, "76 % des"));
        EXPECT_FALSE(Zeigt(doc, p, "70% des Neubau"));
        // Without a primary-energy column the renovation chart has five legends.
        EXPECT_FALSE(Zeigt(doc, p, U("Prim\xE4renergiebedarf (= ")));
        EXPECT_TRUE(Zeigt(doc, p, U("Transmissionsw\xE4rmebedarf (= ")));
    });
}

// The crosses of an overview page's "Erfüllung der Anforderungen", one letter a row: "E" under
// "erfüllt", "V" under "nicht erfüllt", "-" for none ("?" for both), read from the page.
std::string Kreuze(const TBerichtDokument& doc, int seite)
{
    static const char* const Zeilen[7] = {"Prim\xE4renergiebedarf: H\xF6" "chstwert des", "Transmissionsw\xE4rmeverlust: H\xF6" "chstwert des",
                                          "Prim\xE4renergiebedarf: H\xF6" "chstwert + 40", "Transmissionsw\xE4rmeverlust: H\xF6" "chstwert + 40",
                                          "Bauteilanforderungen", "Anforderungen KfW-Effizienzhaus 70", "Anforderungen KfW-Effizienzhaus 55"};
    std::vector<int> oben(7, -1000);
    std::vector<const bericht::TTextElement*> kreuze;
    for (const bericht::TElement& el : doc.Seite(seite).Elemente)
        if (const auto* t = std::get_if<bericht::TTextElement>(&el)) {
            if (t->Text == "X") kreuze.push_back(t);
            for (int n = 0; n < 7; ++n)
                if (t->Text.rfind(Zeilen[n], 0) == 0) oben[n] = t->Rechteck.top;
        }
    std::string r(7, '-');
    for (int n = 0; n < 7; ++n) {
        EXPECT_NE(oben[n], -1000) << Zeilen[n];
        for (const auto* k : kreuze)
            if (std::abs(k->Rechteck.top - oben[n]) < 20) {
                const char c = k->Rechteck.left >= 1490 && k->Rechteck.left < 1690 ? 'E' : k->Rechteck.left >= 1690 ? 'V' : '!';
                r[n] = r[n] == '-' ? c : '?';
            }
    }
    return r;
}

TEST(EBeratungBericht, TheRequirementCrossesAreTheComputationsVerdictsNotTheVariantManagersMarks)
{
    // Limits of the fixture: Q_P'' 140 / 100 / 70 (KfW 70) / 55 (KfW 55), H_T' 0.7 / 0.5 / 0.35 / 0.275.
    struct TFall {
        const char* Name;
        double QP, HT;
        bool Marken, Regel76;
        std::vector<int16_t> Bauteile; // the entries' component verdicts (0 none, 1 met, 2 missed)
        const char* Kreuze;
    };
    const TFall Faelle[] = {
        {"below every limit, no marks", 50, 0.25, false, false, {}, "EEEE-EE"},
        {"below every limit, all marks", 50, 0.25, true, false, {1, 0}, "EEEEEEE"},
        {"between new building and KfW 70", 60, 0.3, false, false, {1}, "EEEEEEV"},
        {"above new building, below + 40 %, all marks", 120, 0.6, true, false, {1, 2}, "VVEEVVV"},
        {"above every limit, all marks", 160, 0.8, true, false, {}, "VVVV-VV"},
        {"primary energy not computed", 0, 0.3, true, false, {}, "-E-E---"},
        {"transmission not computed", 60, std::numeric_limits<double>::quiet_NaN(), false, false, {}, "E-E----"},
        {"no primary-energy requirement", 50, 0.25, true, true, {}, "-E-E---"},
    };
    for (const TFall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        TOrdner o;
        auto d = Satz(o.Pfad);
        d->CBEBericht[1] = 0;
        d->VQPDoppelStrich[1] = c.QP;
        d->VHTStrich[1] = c.HT;
        d->VRegel76[1] = c.Regel76;
        for (int m = 0; m < 7; ++m) d->VMarken[m][1] = static_cast<int16_t>(c.Marken ? (m < 4 ? 2 : 1) : 0);
        d->VAnzahlEintraege[1] = static_cast<int32_t>(std::max<size_t>(c.Bauteile.size(), 2));
        for (size_t j = 0; j < 2; ++j) d->EAnforderung[j][1] = j < c.Bauteile.size() ? c.Bauteile[j] : 0;
        Starten(*d, [&](TFormEnergiekosten& f) {
            ASSERT_TRUE(EBeratungBerichtErstellen(f, 1));
            const TBerichtDokument& doc = *f.VPEngine1;
            const int bestand = SeiteMit(doc, U("Erf\xFCllung der Anforderungen"));
            const int seite = SeiteMit(doc, U("Erf\xFCllung der Anforderungen"), bestand + 1);
            ASSERT_GT(seite, 0);
            EXPECT_EQ(Kreuze(doc, seite), c.Kreuze);
            // The marks stand under their own label, whatever the verdicts.
            EXPECT_EQ(Zeigt(doc, seite, "Heizung: ja"), c.Marken);
            EXPECT_TRUE(Zeigt(doc, seite, U("Sanierung ber\xFC" "cksichtigt (Variantenmanager): Dach: ")));
            // The existing state (Q_P'' 280, H_T' 0.9) misses both levels.
            EXPECT_EQ(Kreuze(doc, bestand), "VVVVVVV");
        });
    }
}

// The contents spell as the pages do; the assessment has its page only with a text; every
// page of a proposal has its head alike, centred over the page; the comparison draws the
// existing state and each proposal in a colour of its own and names each column under it.
TEST(EBeratungBericht, HeadsContentsAssessmentAndComparisonReadAlikeOnEveryPage)
{
    for (const char* bewertung : {"Vorschlag 1 amortisiert sich am schnellsten.", " \r\n "}) {
        SCOPED_TRACE(bewertung);
        TOrdner o;
        auto d = Satz(o.Pfad);
        Feld(d->MemoBewertungMod, bewertung);
        const bool mitText = bewertung[0] != ' ';
        Starten(*d, [&](TFormEnergiekosten& f) {
            ASSERT_TRUE(Bauen(f));
            const TBerichtDokument& doc = *f.VPEngine1;
            std::set<std::string> titel(f.InhaltTitel.begin(), f.InhaltTitel.begin() + f.InhaltAnzahl);
            EXPECT_TRUE(titel.count("Energiesparma\xDFnahmen"));
            EXPECT_EQ(titel.count("Bewertung der Ma\xDFnahmen"), mitText ? 1u : 0u);
            for (const std::string& t : titel) EXPECT_EQ(t.find("ssnahmen"), std::string::npos) << t;
            EXPECT_EQ(SeiteMit(doc, U("Bewertung der Ma\xDFnahmen"), 3) > 0, mitText);

            int koepfe = 0;
            for (int p = 1; p <= doc.GetPageCount(); ++p)
                for (const bericht::TElement& el : doc.Seite(p).Elemente)
                    if (const auto* t = std::get_if<bericht::TTextElement>(&el); t && t->Text.rfind("M O D E R N", 0) == 0) {
                        ++koepfe;
                        EXPECT_EQ(t->Text.substr(0, 50), "M O D E R N I S I E R U N G S V O R S C H L A G   ") << p;
                        EXPECT_EQ(t->Rechteck.left, 200) << p;
                        EXPECT_EQ(t->Rechteck.right, 1900) << p;
                        EXPECT_EQ(t->Schrift.Ausrichtung, bericht::Mitte) << p;
                    }
            EXPECT_GE(koepfe, 12); // two proposals of six pages and more

            const int vergleich = SeiteMit(doc, "Vergleich: Endenergie");
            ASSERT_GT(vergleich, 0);
            const auto charts = Diagramme(doc, vergleich);
            ASSERT_EQ(charts.size(), 2u);
            for (const TBerichtDiagramm* c : charts) {
                const auto texte = Diagrammtexte(*c);
                for (const char* name : {"Bestand", "Vorschlag 1", "Vorschlag 2"})
                    EXPECT_EQ(std::count(texte.begin(), texte.end(), name), 2) << name << ": legend and column";
                std::set<std::tuple<int, int, int>> farben;
                for (const gdi::TRecord& r : Gezeichnet(*c))
                    if (r.Prim.Kind == gdi::TKind::Polygon)
                        farben.insert({r.State.Brush.GetColor().Red(), r.State.Brush.GetColor().Green(), r.State.Brush.GetColor().Blue()});
                // Three columns of three faces each, no two alike.
                EXPECT_GE(farben.size(), 9u);
            }
        });
    }
}

TEST(EBeratungBericht, TheChartsFollowTheirRules)
{
    // The existing state: gains of -12 % and -31 %, every transmission share 0.1 or less, no
    // primary energy computed. Proposal 1 whose investment the savings never reach; proposal 2
    // as the fixture has it (the partitions' share of exactly 0.1 left out of its pie).
    TOrdner o;
    auto d = Satz(o.Pfad);
    d->CBEBericht[1] = 0;
    const double klein[8] = {0.1, 0.05, 0, 0.1, 0.1, 0, 0.08, 0};
    for (int g = 0; g < 8; ++g) d->VGruppenanteil[g][0] = klein[g];
    d->VQPDoppelStrich[0] = 0;
    for (int j = 0; j < 6; ++j) d->ModBetrag[j] = 200000;
    Starten(*d, [&](TFormEnergiekosten& f) {
        ASSERT_TRUE(EBeratungBerichtErstellen(f, 1));
        const TBerichtDokument& doc = *f.VPEngine1;

        // Balance pages: the existing state's alone with its balance chart, the axis from -40.
        const int bilanz = SeiteMit(doc, "Transmissionsverluste");
        ASSERT_GT(bilanz, 0);
        auto charts = Diagramme(doc, bilanz);
        ASSERT_EQ(charts.size(), 1u);
        EXPECT_EQ(charts[0]->Wertachse().Unten, -40);
        EXPECT_TRUE(Zeigt(doc, bilanz, "B E S T A N D")); // the page's own content stays
        const int bilanz2 = SeiteMit(doc, "Transmissionsverluste", bilanz + 1);
        ASSERT_GT(bilanz2, 0);
        charts = Diagramme(doc, bilanz2);
        ASSERT_EQ(charts.size(), 2u);
        const auto torte = Diagrammtexte(*charts[1]);
        for (const char* g : {"Au\xDF" "enw\xE4nde", "Fenster", "Dach/Decke", "Grundfl\xE4" "che", "W\xE4rmebr\xFC" "cken"})
            EXPECT_TRUE(Hat(torte, U(g))) << g;
        EXPECT_FALSE(Hat(torte, U("Trennw\xE4nde")));
        EXPECT_FALSE(Hat(torte, "Zuschl"));

        // The renovation chart without primary energy has five columns; proposal 1's has six.
        const int ueberblick = SeiteMit(doc, "Sanierung (= 140 %)");
        ASSERT_GT(ueberblick, 0);
        for (const auto& [seite, spalten] : {std::pair{ueberblick, 5}, std::pair{SeiteMit(doc, "Sanierung (= 140 %)", ueberblick + 1), 6}}) {
            ASSERT_GT(seite, 0);
            charts = Diagramme(doc, seite);
            ASSERT_EQ(charts.size(), 1u) << seite;
            const auto t = Diagrammtexte(*charts[0]);
            int legenden = 0;
            for (const char* l : {"Sanierung (= 140 %)", "Neubau-Niveau (= 100 %)", "Neubau-Niveau - 30 % (= 70 %)",
                                  "Neubau-Niveau - 50 % (= 50 %)", "Transmissionsw\xE4rmebedarf (= ", "Prim\xE4renergiebedarf (= "})
                legenden += Hat(t, U(l));
            EXPECT_EQ(legenden, spalten) << seite;
        }

        // Proposal 1 does not pay back: the 30-year note, and the difference line holds all 31 years.
        const int wirtschaft = SeiteMit(doc, "amortisiert sich nicht innerhalb von 30 Jahren.");
        ASSERT_GT(wirtschaft, 0);
        charts = Diagramme(doc, wirtschaft);
        ASSERT_EQ(charts.size(), 1u);
        std::vector<size_t> punkte;
        for (const gdi::TRecord& r : Gezeichnet(*charts[0]))
            if (r.Prim.Kind == gdi::TKind::Polyline) {
                const TColor c = r.State.Pen.GetColor();
                EXPECT_TRUE(c == TColor(0, 192, 0) || c == TColor(192, 0, 0) || c == TColor(0, 0, 255));
                punkte.push_back(r.Prim.Points.size());
            }
        EXPECT_EQ(punkte, (std::vector<size_t>{31, 31, 31}));
        EXPECT_TRUE(Hat(Diagrammtexte(*charts[0]), U("Kosten in Million \x80")));
        // Proposal 2 without investment pays back in year 1: its difference line ends after year 0.
        const int wirtschaft2 = SeiteMit(doc, "amortisiert sich nach etwa 1 Jahren.");
        ASSERT_GT(wirtschaft2, 0);
        charts = Diagramme(doc, wirtschaft2);
        ASSERT_EQ(charts.size(), 1u);
        int linien = 0;
        for (const gdi::TRecord& r : Gezeichnet(*charts[0]))
            if (r.Prim.Kind == gdi::TKind::Polyline) {
                ++linien;
                EXPECT_NE(r.State.Pen.GetColor(), TColor(0, 0, 255)) << "a line of one point is not drawn";
            }
        EXPECT_EQ(linien, 2);
        EXPECT_TRUE(doc.SeiteAlsBild(wirtschaft, 100).save("certdesk_ebericht_wirtschaft30.png"));
        EXPECT_TRUE(doc.SeiteAlsBild(bilanz, 100).save("certdesk_ebericht_bilanz_ohne_torte.png"));
    });
}

TEST(EBeratungBericht, TheContentsBreakAfterThirtySixEntriesAndStopAtOneHundred)
{
    // The counting pass of the fixture records fewer than 36 entries; more are added before
    // the final pass, up to and past the cap.
    TOrdner o;
    auto d = Satz(o.Pfad);
    d->CBEBericht[0] = 0; // the contents come first
    int seitenOhne = 0;
    Starten(*d, [&](TFormEnergiekosten& f) {
        ASSERT_TRUE(EBeratungBerichtErstellen(f, 0));
        seitenOhne = f.VPEngine1->GetPageCount();
    });
    const struct
    {
        int Eintraege, Gespeichert, Inhaltsseiten;
    } faelle[] = {{36, 36, 1}, {37, 37, 2}, {72, 72, 2}, {100, 100, 3}, {105, 100, 3}};
    for (const auto& fall : faelle) {
        Starten(*d, [&](TFormEnergiekosten& f) {
            ASSERT_TRUE(EBeratungBerichtErstellen(f, 0));
            const int gezaehlt = f.InhaltAnzahl;
            ASSERT_LT(gezaehlt, 36);
            for (int i = gezaehlt; i < fall.Eintraege; ++i)
                EXPECT_EQ(InhaltsverzeichnisEintrag(f, "Nachtrag " + std::to_string(i + 1), 0), i < 100) << i;
            ASSERT_EQ(f.InhaltAnzahl, fall.Gespeichert);
            ASSERT_TRUE(EBeratungBerichtErstellen(f, 1));
            EXPECT_EQ(f.InhaltAnzahl, fall.Gespeichert) << "the final pass records nothing";
            const TBerichtDokument& doc = *f.VPEngine1;
            const int n = fall.Inhaltsseiten;
            EXPECT_EQ(doc.GetPageCount(), seitenOhne + n) << fall.Eintraege;
            for (int s = 1; s <= n; ++s) EXPECT_TRUE(Zeigt(doc, s, "Inhaltsverzeichnis")) << fall.Eintraege << " " << s;
            EXPECT_FALSE(Zeigt(doc, n + 1, "Inhaltsverzeichnis")) << fall.Eintraege;
            // The last entry kept stands on the last contents page, the first of each page after 36 before it.
            const std::string letzter = "Nachtrag " + std::to_string(fall.Gespeichert);
            EXPECT_TRUE(Zeigt(doc, n, letzter)) << fall.Eintraege;
            if (n > 1) {
                EXPECT_TRUE(Zeigt(doc, 2, "Nachtrag 37")) << fall.Eintraege;
            }
            EXPECT_FALSE(Zeigt(doc, 1, "Nachtrag 37")) << fall.Eintraege;
            EXPECT_FALSE(Zeigt(doc, n, "Nachtrag 101")) << fall.Eintraege;
            // The report's pages follow whole, the page numbers shifted by the contents pages.
            EXPECT_TRUE(Zeigt(doc, f.InhaltSeite[0] + n, "Geb\xC3\xA4udefotos") || Zeigt(doc, f.InhaltSeite[0] + n, "B E S T A N D"))
                << fall.Eintraege;
            EXPECT_TRUE(Zeigt(doc, doc.GetPageCount(), "Anlagenverzeichnis") || SeiteMit(doc, "Fotodokumentation") > n)
                << fall.Eintraege;
        });
    }
}

// Gas and electricity prices typed in the real price dialog, as a German user types them, are
// what the report costs: each carrier's cost, the yearly costs, the saving and the payback
// equal the report's formulas worked by hand.
TEST(EBeratungBericht, TypedGasAndElectricityPricesGiveTheReportsCostsSavingsAndPayback)
{
    TOrdner o;
    auto d = Satz(o.Pfad);
    d->CBEBericht[1] = 0;
    const int strom = 18; // "Strom-Mix aus öffentlicher Versorgung"
    d->VQE_Traeger[0][strom] = 1500;
    d->VQE_Traeger[1][1] = 20000;
    d->VQE_Traeger[1][strom] = 2000;
    std::vector<TModalHandler::TDialogStep> dialoge;
    dialoge.push_back([](TWindow& w) {
        auto& dialog = dynamic_cast<TFormHeizwertDialog&>(w);
        Tippen(*dialog.EditPreis, "0,95");
        QTest::mouseClick(dialog.BitBtnOK->GetWidget(), Qt::LeftButton);
    });
    dialoge.push_back([](TWindow& w) {
        auto& dialog = dynamic_cast<TFormHeizwertDialog&>(w);
        static_cast<QComboBox*>(dialog.CBEinheit->GetWidget())->setCurrentIndex(0); // kWh
        ProcessPendingEvents();
        Tippen(*dialog.EditPreis, "0,32");
        QTest::mouseClick(dialog.BitBtnOK->GetWidget(), Qt::LeftButton);
    });
    // By hand, with the usage factor 1: the existing state's gas 30000 kWh / 10 kWh per m3 at
    // 0,95 euro, electricity 1500 kWh at 0,32 euro and 150 euro independent of energy; proposal
    // 1's gas 20000 kWh and electricity 2000 kWh; proposal 2 18000 kWh of oil at the stored 0,70
    // euro per litre of 10 kWh.
    const double gasB = 30000.0 / 10 * 0.95, stromB = 1500 * 0.32, bestand = gasB + stromB + 150;
    const double gas1 = 20000.0 / 10 * 0.95, strom1 = 2000 * 0.32, vorschlag1 = gas1 + strom1;
    const double vorschlag2 = 18000.0 / 10 * 0.7;
    const double k = bestand - vorschlag1, investition = 21000; // measures 1 to 6 of proposal 1
    // Savings of k a year with prices rising 4 % and earning 4 %, against the investment at 4 %:
    // the first year whose savings exceed the compounded investment.
    int jahr = 0;
    for (int n = 1; n <= 30 && jahr == 0; ++n) {
        double s = 0;
        for (int j = 1; j <= n; ++j) s += k * std::pow(1.04, j - 1) * std::pow(1.04, n - j);
        if (investition * std::pow(1.04, n) - s < 0) jahr = n;
    }
    ASSERT_EQ(jahr, 24);
    const auto e = Starten(*d, [&](TFormEnergiekosten& f) {
        ASSERT_TRUE(f.PageControlEnergiekosten->SetActivePage(f.Seite("TabSheetPreise")));
        ProcessPendingEvents();
        TBandedTableView& g = *f.tbvETr;
        int gas = -1, el = -1;
        for (int r = 0; r < g.GetRecordCount(); ++r) {
            if (g.GetDisplayText(r, f.Spalte.TName) == "Erdgas H") gas = r;
            if (g.GetDisplayText(r, f.Spalte.TName).rfind("Strom-Mix", 0) == 0) el = r;
        }
        ASSERT_GE(gas, 0);
        ASSERT_GE(el, 0);
        for (int r : {gas, el}) {
            g.SelectRecord(r);
            QTest::mouseClick(f.Knopf("BitBtnAendern")->GetWidget(), Qt::LeftButton);
        }
        EXPECT_DOUBLE_EQ(g.GetNumber(gas, f.Spalte.TPreis), 0.95);
        EXPECT_DOUBLE_EQ(g.GetNumber(el, f.Spalte.TPreis), 0.32);
        EXPECT_EQ(g.GetDisplayText(el, f.Spalte.TEinheit), "kWh");
        ASSERT_TRUE(EBeratungBerichtErstellen(f, 1));
        TEnergiekostenDaten& r = *f.Daten;
        EXPECT_NEAR(ZustandKosten(r, Bestand, 0), gasB, 1e-9);
        EXPECT_NEAR(ZustandKosten(r, Bestand, 1), stromB, 1e-9);
        EXPECT_NEAR(Energiekosten(r, Bestand), bestand, 1e-9);
        EXPECT_NEAR(ZustandKosten(r, 0, 0), gas1, 1e-9);
        EXPECT_NEAR(ZustandKosten(r, 0, 1), strom1, 1e-9);
        EXPECT_NEAR(Energiekosten(r, 0), vorschlag1, 1e-9);
        EXPECT_NEAR(Energiekosten(r, 1), vorschlag2, 1e-9);
        EXPECT_NEAR(Einsparung(r, 0), k, 1e-9);
        EXPECT_NEAR(Einsparung(r, 1), bestand - vorschlag2, 1e-9);
        EXPECT_NEAR(Investitionskosten(r, 0), investition, 1e-9);
        // The pages: the electricity named with its cost, the payback of each proposal.
        const TBerichtDokument& doc = *f.VPEngine1;
        const int kosten = SeiteMit(doc, "Energiekosten nach berechnetem");
        ASSERT_GT(kosten, 0);
        EXPECT_TRUE(Zeigt(doc, kosten, "Strom-Mix"));
        EXPECT_TRUE(Zeigt(doc, kosten, "480"));
        EXPECT_TRUE(Zeigt(doc, kosten, "2.850") || Zeigt(doc, kosten, "2850"));
        const int wirtschaft = SeiteMit(doc, "amortisiert sich nach etwa " + std::to_string(jahr) + " Jahren.");
        EXPECT_GT(wirtschaft, 0);
        EXPECT_GT(SeiteMit(doc, "amortisiert sich nach etwa 1 Jahren."), 0); // proposal 2 has no investment
        // Its table after 10 and 30 years: savings, compounded investment and their difference by
        // hand, in whole euros (the digits, whatever groups them).
        std::vector<std::string> ziffern;
        for (const std::string& t : Texte(doc, wirtschaft)) {
            std::string z;
            for (char c : t)
                if ((c >= '0' && c <= '9') || c == '-') z += c;
            ziffern.push_back(z);
        }
        for (int n : {10, 30}) {
            double s = 0;
            for (int j = 1; j <= n; ++j) s += k * std::pow(1.04, j - 1) * std::pow(1.04, n - j);
            const double i = investition * std::pow(1.04, n);
            for (double x : {s, i, i - s})
                EXPECT_NE(std::find(ziffern.begin(), ziffern.end(), std::to_string(std::lround(x))), ziffern.end()) << n << " " << x;
        }
        EXPECT_TRUE(doc.SeiteAlsBild(kosten, 100).save("certdesk_ebericht_kosten_strom.png"));
    }, {}, dialoge);
    EXPECT_TRUE(e.Boxen.empty());
    EXPECT_DOUBLE_EQ(d->TraegerPreis[1], 0.95);
    EXPECT_DOUBLE_EQ(d->TraegerPreis[strom], 0.32);
    EXPECT_DOUBLE_EQ(d->TraegerHeizwert[strom], 1.0);
}

TEST(EBeratungBericht, RatingFormatAndArrowRules)
{
    using namespace ebericht;
    const struct
    {
        int Art;
        double U;
        int Stufe;
    } stufen[] = {{0, 0.45, 4}, {0, 0.449, 3}, {10, 5.0, 6}, {10, 4.99, 5}, {3, 0.1, 2}, {3, -0.5, 1},
                  {8, 5, 0},    {6, 0.1, 0},   {5, 1.8, 6},  {2, 1.49, 5},  {11, 1, 0},  {-1, 1, 0}};
    for (const auto& s : stufen) EXPECT_EQ(Bewertungsstufe(s.Art, s.U), s.Stufe) << s.Art << " " << s.U;
    const std::pair<double, const char*> formate[] = {{1000, "%1.0lf"}, {999.99, "%2.1lf"}, {1, "%3.2lf"},
                                                      {0.5, "%4.3lf"},  {0.05, "%5.4lf"},   {2e-8, "%11.10lf"},
                                                      {5e-9, "%1.0lf"}, {0, "%1.0lf"},      {-3, "%1.0lf"}};
    for (const auto& [x, f] : formate) EXPECT_STREQ(ZahlFormatWaehlen(x), f) << x;
    EXPECT_EQ(Pfeilposition(450) + 250, 1150);
    EXPECT_EQ(Pfeilposition(451) + 250, 1150);
    EXPECT_EQ(Pfeilposition(0) + 250, 250);
    EXPECT_EQ(EmissionName(9), "CO2-\xC4quivalent - Emissionen in kg/a");
    EXPECT_EQ(EmissionName(-1), "");
    EXPECT_EQ(EmissionName(15), " - Emissionen in kg/a");
}
