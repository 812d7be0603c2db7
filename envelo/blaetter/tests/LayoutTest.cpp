// Every page of every sheet kind on the sample project, drawn as printed on the recording
// device and put through the layout check: no text cut by its clip or cell, over another
// text or a line, or past the printable area; a finding names sheet, page and text. And the
// shipped header and footer on a proof printed to PDF and read back.

#include "BlattTestBasis.h"
#include "Druckpruefung.h"

#include "blaetter/TDatenWindow.h"
#include "core/ByteImage.h"
#include "dewpoint/text/TText.h"
#include "einstellungen/TIniEinstellungenGroessen.h"
#include "gdi/RecordingBackend.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "model/TSWFenster.h"
#include "model/TSWRaum.h"
#include "balance/TEnergiebilanz.h"
#include "owl/Printing.h"
#include "gdi/TPrintDC.h"
#include "owl/TMDI.h"
#include "records/TEinfachBauteil.h"
#include "shell/TBauphysPrintout.h"
#include "support/Layoutpruefung.h"
#include "core/Zahltext.h"
#include "support/PdfTestHilfen.h"
#include "support/Testbauteile.h"
#include "blaetter/Einpassen.h"
#include "dewpoint/glaser/TBauteilGlaser.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"
#include "win/Profile.h"

#include <QImage>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <fstream>
#include <cctype>
#include <string>
#include <vector>

namespace {

class TLayoutTest : public TBlattTest {
protected:
    TProjekt& V() { return *Zustand().Projekt()->AktVariante; }
    TMDIClient& Client() { return *Rahmen()->GetClientWindow(); }
    TRBauteil* ProjektBauteil()
    {
        if (V().RBauteile.GetItemsInContainer() == 0) {
            auto* t = new TRBauteil();
            if (t->AnzahlBereiche() == 0) t->Bereiche.Add(new TEinfachBauteil());
            V().BauteilNeu(t);
        }
        return *V().RBauteile.begin();
    }
    TRFenster* ProjektFenster()
    {
        if (V().RFensterListe.GetItemsInContainer() == 0) V().FensterNeu(new TRFenster());
        // A type with placed windows, so that the window sheet shows their blocks too.
        for (TRFenster* t : V().RFensterListe)
            if (t->PFensterListe.GetItemsInContainer() > 0) return t;
        return *V().RFensterListe.begin();
    }

    // Every page of the sheet as printed; each finding as "sheet, page n: what".
    static std::vector<std::string> Befunde(TDatenWindow& w, const std::string& blatt)
    {
        std::vector<std::string> b;
        w.BloeckeErfassen();
        w.SeitenUmbrechen();
        const int seiten = w.Text->Seitenanzahl;
        for (int seite = 0; seite < seiten; ++seite) {
            TRecordingDC dc(TSize(w.Text->Seitenbreite, w.Text->Seitenhoehe));
            w.Text->Drucken = 1;
            w.Text->SichtbareSeite = seite;
            TRect r(0, 0, w.Text->Seitenbreite, w.Text->Seitenhoehe);
            w.Paint(dc, false, r);
            w.Text->Drucken = 0;
            const std::vector<layout::TBefund> befunde = layout::Pruefen(dc.Records(), w.Druckbereich);
            for (const layout::TBefund& f : befunde)
                b.push_back(blatt + ", page " + std::to_string(seite + 1) + ": " + f.Beschreibung());
            // LAYOUT_BILDER names a folder for the pictures of the pages, to look at them.
            if (const char* ablage = std::getenv("LAYOUT_BILDER"); ablage && *ablage) {
                QImage bild(w.Text->Seitenbreite, w.Text->Seitenhoehe, QImage::Format_RGB32);
                bild.fill(Qt::white);
                {
                    TDC bilddc(bild);
                    w.Text->Drucken = 1;
                    w.Paint(bilddc, false, r);
                    w.Text->Drucken = 0;
                }
                bild.save(QString::fromStdString(std::string(ablage) + "/" + blatt + "-" + std::to_string(seite + 1) + ".png"));
            }
        }
        w.Text->SichtbareSeite = 0;
        return b;
    }
    // Every page of the sheet as the sheet window's printout prints it, through the check and,
    // with `zellen`, the table cells' checks.
    static std::vector<std::string> BefundeGedruckt(TDatenWindow& w, const std::string& blatt,
                                                    std::vector<std::string>* seitentexte = nullptr, bool zellen = false)
    {
        w.BloeckeErfassen();
        w.SeitenUmbrechen();
        std::vector<std::string> b = druckpruefung::Befunde(w, blatt, false, w.Druckbereich, seitentexte, zellen);
        w.Text->SichtbareSeite = 0;
        w.Text->ScrollPosition = 0;
        return b;
    }
    // A summer room of each edition with two windows, one behind a shading, computed; and a
    // ventilation plant (a heat pump behind a heat exchanger with an air heater) for the
    // plant sheet's ventilation pages.
    void SommerUndLueftung()
    {
        TProjekt& v = V();
        for (bool spaeter : {false, true}) {
            TSWRaumListe& raeume = spaeter ? v.SWRaeume2003 : v.SWRaeume2001;
            TSWFensterListe& fenster = spaeter ? v.SWFenster2003 : v.SWFenster2001;
            if (raeume.GetItemsInContainer() > 0) continue;
            auto* r = new TSWRaum(spaeter);
            r->Nummer = 0;
            image::SetField(r->Name, "Kinderzimmer");
            image::SetField(r->Raumtext, "Dachgeschoss, Fenster nach S\xFC" "den und Westen.");
            r->A_HF = 10.0, r->A_G = 12.5, r->A_AW = 24.0, r->A_D = 6.0;
            r->Bauart = 1;
            int16_t nummer = 1;
            for (const auto [flaeche, orientierung, fc] : {std::tuple{3.2, int16_t(0), 0.25}, {1.4, int16_t(4), 1.0}}) {
                auto* f = new TSWFenster();
                f->Nummer = nummer++;
                f->A_w = flaeche, f->Neigung = 90.0, f->Orientierung = orientierung;
                f->g = 0.6, f->F_C = fc, f->F_F = 0.7;
                f->RaumNummer = r->Nummer;
                image::SetField(f->Name, "Fenster Gaube");
                image::SetField(f->Sonnenschutz, "Au\xDF" "enjalousie");
                fenster.Add(f);
                r->FensterListe.Add(TTypNummer(0, f->Nummer));
            }
            raeume.Add(r);
            r->SWBerechnen(v.SommerKlimaregion, fenster, spaeter, v.SWBerechnungsvariante != 0);
        }
        v.MitLA = 1;
        if (v.BereicheLA.GetItemsInContainer() == 0) v.BereicheLA.Add(new TBereichLA());
        TBereichLA& la = *v.BereicheLA[0u];
        la.AnlagenArtD = 3;
        la.LuftheizungD = 1;
        la.LuftheizungArt = 0;
        (void)ProjektNeuBerechnen(v);
    }
    // Every sheet kind opened over the variant's first component and window type, every page
    // put through the check; its findings, closing the sheets.
    // With `texte`, each page's texts as printed too, as "sheet, page n:" and one text a line;
    // `vorsilbe` goes before each sheet's name (and the name of its PDF).
    std::vector<std::string> AlleBefunde(bool gedruckt = false, std::vector<std::string>* texte = nullptr,
                                         const std::string& vorsilbe = "")
    {
        SommerUndLueftung();
        TRBauteil* typ = ProjektBauteil();
        TEinfachBauteil* teil = *typ->Bereiche.begin();
        TRFenster* fenster = ProjektFenster();
        V().V_e = 480; // [m3] the volume pages of the area sheet
        std::vector<std::pair<std::string, TWindow*>> blaetter;
        const struct {
            TBlattArt Art;
            const char* Name;
        } einzeln[] = {{BlattProjekt, "project sheet"},
                       {BlattMassen, "quantities"},
                       {BlattHuellflaechen, "envelope"},
                       {BlattBauteilansicht, "component view"},
                       {BlattFlaechen, "areas"},
                       {BlattAnlagenbewertung, "plant sheet"},
                       {BlattEnergiebedarfsausweis, "energy demand certificate"},
                       {BlattSW, "summer sheet"},
                       {BlattSWA1, "summer sheet annex 1"},
                       {BlattKfWCO2, "KfW CO2 sheet"}};
        for (const auto& e : einzeln) blaetter.emplace_back(e.Name, Datenblaetter().Einzelblatt(Client(), "E", e.Art));
        const int nr[400] = {typ->Nummer};
        const int fnr[400] = {fenster->Nummer};
        blaetter.emplace_back("heat protection proof", Datenblaetter().Nachweisblatt(Client(), "N", BlattWaermeschutz, 0, 1, 1, nr, fnr));
        blaetter.emplace_back("moisture proof", Datenblaetter().Nachweisblatt(Client(), "N", BlattFeuchteschutz, 0, 1, 1, nr, fnr));
        blaetter.emplace_back("component catalogue", Datenblaetter().Nachweisblatt(Client(), "N", BlattBauteilkatalog, 0, 1, 1, nr, fnr));
        blaetter.emplace_back("component sheet", Datenblaetter().BauteilDatenblatt(Client(), "B", typ, nullptr));
        blaetter.emplace_back("window sheet", Datenblaetter().FensterDatenblatt(&Client(), "F", fenster, nullptr));
        blaetter.emplace_back("periodic sheet", Datenblaetter().PeriodenDatenblatt(Client(), "P", typ, BlattPeriodisch));
        blaetter.emplace_back("temperature profile", Datenblaetter().VergleichDatenblatt(Client(), "V", typ, teil, nullptr, nullptr, BlattTemperaturverlauf));
        blaetter.emplace_back("temperature comparison", Datenblaetter().VergleichDatenblatt(Client(), "V", typ, teil, typ, teil, BlattVergleichTemperatur));
        blaetter.emplace_back("Glaser comparison", Datenblaetter().VergleichDatenblatt(Client(), "V", typ, teil, typ, teil, BlattVergleichGlaser));
        TRBauteil* bauteile[] = {typ};
        TRFenster* fensterliste[] = {fenster};
        blaetter.emplace_back("library components", Datenblaetter().BauteilAusgabe(&Client(), "BA", BlattBauteilAusgabe, 0, 1, bauteile));
        blaetter.emplace_back("library windows", Datenblaetter().FensterAusgabe(&Client(), "FA", BlattFensterAusgabe, 0, 1, fensterliste));

        std::vector<std::string> befunde;
        for (auto& [name, fensterzeiger] : blaetter) {
            name = vorsilbe + name;
            auto* w = dynamic_cast<TDatenWindow*>(fensterzeiger);
            if (!w) {
                befunde.push_back(name + " did not open");
                continue;
            }
            std::vector<std::string> seiten;
            for (const std::string& b : gedruckt ? BefundeGedruckt(*w, name, texte ? &seiten : nullptr, true) : Befunde(*w, name))
                befunde.push_back(b);
            for (size_t i = 0; texte && i < seiten.size(); ++i)
                texte->push_back(name + ", page " + std::to_string(i + 1) + ":\n" + seiten[i]);
        }
        for (const auto& [name, fensterzeiger] : blaetter)
            if (auto* w = dynamic_cast<TDatenWindow*>(fensterzeiger)) {
                w->Destroy();
                delete w;
            }
        ProcessPendingEvents();
        return befunde;
    }
    // A timber-frame wall with a vapour-tight board outside, whose condensate falls at one plane
    // and does not dry out: its component sheet and its moisture proof as printed, their findings
    // (the table cells' checks too) and (with `texte`) their pages' texts as AlleBefunde gives them.
    void KondensierendeWandGedruckt(std::vector<std::string>& befunde, std::vector<std::string>* texte)
    {
        const auto stoff = [](double d, double lambda, double mu, int16_t nummer) {
            TBaustoff b = testbau::Baustoff(d, lambda, 600, 1000, 1, nummer, 2);
            b.MuMin = b.MuMax = mu;
            return b;
        };
        auto* typ = new TRBauteil();
        auto* teil = new TEinfachBauteil(testbau::Bereich({stoff(12.5, 0.25, 8, 1), stoff(140, 0.04, 1, 2), stoff(22, 0.13, 1000, 3)}));
        teil->Eingabeart = 0;
        teil->Nummer = 0;
        typ->Bereiche.Flush();
        typ->Bereiche.Add(teil);
        image::SetField(typ->Name, "Holzst\xe4nderwand");
        V().BauteilNeu(typ);
        (void)ProjektNeuBerechnen(V());
        ASSERT_EQ(teil->Taupunkt.Fall, 3) << "condensate at one plane";
        ASSERT_NE(teil->Diffusion.Meldungen[0], 0) << "it does not dry out";
        const int nr[400] = {typ->Nummer};
        const int fnr[400] = {};
        for (const auto& [name, fenster] :
             {std::pair<std::string, TWindow*>{"condensing wall's component sheet", Datenblaetter().BauteilDatenblatt(Client(), "B", typ, nullptr)},
              {"condensing wall's moisture proof", Datenblaetter().Nachweisblatt(Client(), "N", BlattFeuchteschutz, 0, 1, 0, nr, fnr)}}) {
            auto* w = dynamic_cast<TDatenWindow*>(fenster);
            ASSERT_NE(w, nullptr) << name;
            std::vector<std::string> seiten;
            for (const std::string& b : BefundeGedruckt(*w, name, texte ? &seiten : nullptr, true)) befunde.push_back(b);
            for (size_t i = 0; texte && i < seiten.size(); ++i)
                texte->push_back(name + ", page " + std::to_string(i + 1) + ":\n" + seiten[i]);
            w->Destroy();
            delete w;
        }
        ProcessPendingEvents();
    }
    static std::string Liste(const std::vector<std::string>& befunde)
    {
        std::string text;
        for (const std::string& b : befunde) text += b + "\n";
        return std::to_string(befunde.size()) + " findings:\n" + text;
    }
};

TEST_F(TLayoutTest, EveryPageOfEverySheetKindKeepsItsTextsInsideTheirBoxes)
{
    const std::vector<std::string> befunde = AlleBefunde();
    EXPECT_TRUE(befunde.empty()) << Liste(befunde);
}

// The same pages as the sheet window's printout prints them.
TEST_F(TLayoutTest, EveryPageOfEverySheetKindAsPrintedKeepsItsTextsInsideTheirBoxes)
{
    const std::vector<std::string> befunde = AlleBefunde(true);
    EXPECT_TRUE(befunde.empty()) << Liste(befunde);
}

// A timber-frame wall with a vapour-tight board outside: its condensate falls at one plane
// and does not dry out, so that its component sheet and its moisture proof carry the Glaser
// diagram with the fractions of the flux densities and the verdict. Both as printed.
TEST_F(TLayoutTest, TheCondensingWallsComponentAndMoisturePagesAsPrintedKeepTheirFractionsClear)
{
    std::vector<std::string> befunde;
    KondensierendeWandGedruckt(befunde, nullptr);
    EXPECT_TRUE(befunde.empty()) << Liste(befunde);
}

// A summer sheet of either edition printed for a project without a room of that edition is
// one page that says why it shows no room, in one line under its title.
TEST_F(TLayoutTest, ASummerSheetWithoutARoomSaysWhyAsPrinted)
{
    ASSERT_EQ(V().SWRaeume2001.GetItemsInContainer(), 0u);
    ASSERT_EQ(V().SWRaeume2003.GetItemsInContainer(), 0u);
    for (const auto& [art, name] : {std::pair{BlattSW, "summer sheet"}, std::pair{BlattSWA1, "summer sheet annex 1"}}) {
        SCOPED_TRACE(name);
        auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(Client(), "E", art));
        ASSERT_NE(w, nullptr);
        std::vector<std::string> seiten;
        const std::vector<std::string> befunde = BefundeGedruckt(*w, name, &seiten);
        EXPECT_TRUE(befunde.empty()) << Liste(befunde);
        ASSERT_EQ(seiten.size(), 1u);
        EXPECT_NE(seiten[0].find("ist kein Raum definiert."), std::string::npos) << seiten[0];
        w->Destroy();
        delete w;
    }
    ProcessPendingEvents();
}

// The lines of a printed page that stand in a box of their own (the nearest rules above and
// below that run over the line's middle, less than two and a half of its line heights apart
// (three of a formula's piece, for its smaller index), with no other line between them, and
// rules at either side) as "text: what": a line
// set by a cell (DrawText) stands centred between them, its capitals as far from the top rule
// as its baseline from the bottom one within a quarter of its font's height; and the ink of
// every line or formula piece in such a box keeps a quarter of that height off its side rules.
std::vector<std::string> Kastenbefunde(const std::vector<gdi::TRecord>& records)
{
    struct TStrich {
        double a, b, bei; // along from a to b, across at bei [device units]
    };
    std::vector<TStrich> waagrecht, senkrecht;
    for (const gdi::TRecord& r : records)
        for (const layout::detail::TStrecke& l : layout::detail::Strecken(r)) {
            if (std::abs(l.ay - l.by) < 0.5) waagrecht.push_back({std::min(l.ax, l.bx), std::max(l.ax, l.bx), l.ay});
            else if (std::abs(l.ax - l.bx) < 0.5) senkrecht.push_back({std::min(l.ay, l.by), std::max(l.ay, l.by), l.ax});
        }
    struct TZeile {
        const gdi::TRecord* R;
        layout::TKasten Tinte;
        double Basis, Em, Hoehe; // [device units]
    };
    std::vector<TZeile> zeilen;
    for (const gdi::TRecord& r : records) {
        if (r.Prim.Kind != gdi::TKind::Text || r.State.Font.GetLogFont().lfEscapement != 0) continue;
        const auto k = layout::detail::Kaesten(r);
        if (!k) continue;
        const TEXTMETRIC& tm = r.State.Font.Metrics().Metrics();
        const double s = std::abs(r.State.Mapping.ScaleY());
        const double basis = layout::detail::Drehen(r, 0, r.Prim.Text.BaselineY, 0, r.Prim.Text.BaselineY).t;
        zeilen.push_back({&r, k->Tinte, basis, (tm.tmHeight - tm.tmInternalLeading) * s, tm.tmHeight * s});
    }
    std::vector<std::string> befunde;
    for (const TZeile& z : zeilen) {
        const layout::TKasten& t = z.Tinte;
        const TStrich* deckel = nullptr;
        const TStrich* boden = nullptr;
        const double mitte = (t.l + t.r) / 2;
        for (const TStrich& l : waagrecht)
            if (l.a <= mitte && l.b >= mitte) {
                if (l.bei <= t.t && (!deckel || l.bei > deckel->bei)) deckel = &l;
                if (l.bei >= z.Basis && (!boden || l.bei < boden->bei)) boden = &l;
            }
        if (!deckel || !boden) continue;
        const double oben = deckel->bei, unten = boden->bei;
        // The side rules between the ends of top and bottom (a fill line under a form's entry
        // is no box), nearest to the line's middle on either side.
        const double von = std::max(deckel->a, boden->a) - 2, bis = std::min(deckel->b, boden->b) + 2;
        double links = -1e300, rechts = 1e300;
        for (const TStrich& l : senkrecht)
            if (l.a <= t.t && l.b >= z.Basis && l.bei >= von && l.bei <= bis) {
                if (l.bei <= mitte) links = std::max(links, l.bei);
                else rechts = std::min(rechts, l.bei);
            }
        if (unten - oben >= (z.R->Prim.Text.FromDrawText ? 2.5 : 3.0) * z.Hoehe || links < -1e299 || rechts > 1e299) continue;
        // Another line between the same rules, above or below this one: a box of several lines.
        bool mehrere = false;
        for (const TZeile& x : zeilen)
            mehrere = mehrere || (x.R != z.R && x.Tinte.t > oben && x.Tinte.b < unten && x.Tinte.r > t.l && x.Tinte.l < t.r &&
                                  (x.Tinte.b <= t.t || x.Tinte.t >= z.Basis));
        if (mehrere) continue;
        const std::string text = "\"" + z.R->Prim.Text.Utf8 + "\": ";
        const double viertel = 0.25 * z.Em;
        if (z.R->Prim.Text.FromDrawText && std::abs((t.t - oben) - (unten - z.Basis)) > viertel)
            befunde.push_back(text + zahltext::Format("%.0f under its box's top, its baseline %.0f over its bottom", t.t - oben,
                                                      unten - z.Basis));
        if (t.l - links < viertel || rechts - t.r < viertel)
            befunde.push_back(text + zahltext::Format("%.0f from its box's rules", std::min(t.l - links, rechts - t.r)));
    }
    return befunde;
}

// The plant overview as printed: every line in a box of its own centred in it and off its side
// rules (the row names of its first column, the annual demands' labels in their boxes), and
// the three carriers' lines clear of the rules between them.
TEST_F(TLayoutTest, ThePlantOverviewAsPrintedCentresEachLineInItsBox)
{
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(Client(), "E", BlattAnlagenbewertung));
    ASSERT_NE(w, nullptr);
    w->BloeckeErfassen();
    w->SeitenUmbrechen();
    std::vector<std::string> befunde;
    bool uebersicht = false;
    for (int seite = 1; seite <= w->Text->Seitenanzahl; ++seite) {
        const std::vector<gdi::TRecord> aufnahme = druckpruefung::Seite(*w, "plant sheet", seite);
        bool hier = false;
        for (const gdi::TRecord& r : aufnahme)
            hier = hier || (r.Prim.Kind == gdi::TKind::Text && r.Prim.Text.Utf8.find("Jahres-Endenergiebedarf") != std::string::npos);
        if (!hier) continue;
        uebersicht = true;
        for (const std::string& b : Kastenbefunde(aufnahme)) befunde.push_back("page " + std::to_string(seite) + ": " + b);
        for (const layout::TBefund& b : layout::Pruefen(aufnahme, std::nullopt))
            befunde.push_back("page " + std::to_string(seite) + ": " + b.Beschreibung());
    }
    EXPECT_TRUE(uebersicht);
    EXPECT_TRUE(befunde.empty()) << Liste(befunde);
    w->Destroy();
    delete w;
    ProcessPendingEvents();
}

// The texts of a printed page that stand in one row but not on one baseline, as "text and
// text: n apart": two texts of one font height whose baselines lie more than a device unit and
// less than a third of their line height apart (a row's heads, units and values, and the
// pieces of a formula in it, share one baseline; an index is smaller).
std::vector<std::string> Grundlinienbefunde(const std::vector<gdi::TRecord>& records)
{
    struct TZeile {
        const gdi::TRecord* R;
        double Basis, Hoehe; // [device units]
    };
    std::vector<TZeile> zeilen;
    for (const gdi::TRecord& r : records) {
        if (r.Prim.Kind != gdi::TKind::Text || r.State.Font.GetLogFont().lfEscapement != 0 ||
            r.Prim.Text.Utf8.find_first_not_of(' ') == std::string::npos)
            continue;
        const double basis = layout::detail::Drehen(r, 0, r.Prim.Text.BaselineY, 0, r.Prim.Text.BaselineY).t;
        zeilen.push_back({&r, basis, r.State.Font.Metrics().Metrics().tmHeight * std::abs(r.State.Mapping.ScaleY())});
    }
    std::vector<std::string> befunde;
    for (size_t i = 0; i < zeilen.size(); ++i)
        for (size_t j = i + 1; j < zeilen.size(); ++j) {
            const TZeile &a = zeilen[i], &b = zeilen[j];
            const double abstand = std::abs(a.Basis - b.Basis);
            if (a.R->State.Font.GetLogFont().lfHeight != b.R->State.Font.GetLogFont().lfHeight || abstand <= 1 ||
                abstand >= a.Hoehe / 3)
                continue;
            befunde.push_back("\"" + a.R->Prim.Text.Utf8 + "\" and \"" + b.R->Prim.Text.Utf8 + "\": " +
                              zahltext::Format("%.0f apart", abstand));
        }
    return befunde;
}

// The window sheet as printed, in the simplified procedure and in the monthly one (the placed
// windows' shading rows): the rows of its tables, the build-up's as the placed windows', set
// their heads (with formulas), figures and units on one baseline.
TEST_F(TLayoutTest, TheWindowSheetAsPrintedSetsEachRowOnOneBaseline)
{
    std::vector<std::string> befunde;
    for (const bool monatlich : {false, true}) {
        if (monatlich) {
            V().VereinfachtesVerfahren = V().VereinfachtesVerfahrenGewuenscht = 0;
            (void)ProjektNeuBerechnen(V());
        }
        auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().FensterDatenblatt(&Client(), "F", ProjektFenster(), nullptr));
        ASSERT_NE(w, nullptr);
        w->BloeckeErfassen();
        w->SeitenUmbrechen();
        for (int seite = 1; seite <= w->Text->Seitenanzahl; ++seite)
            for (const std::string& b : Grundlinienbefunde(druckpruefung::Seite(*w, "window sheet", seite)))
                befunde.push_back(std::string(monatlich ? "monthly, " : "") + "page " + std::to_string(seite) + ": " + b);
        w->Destroy();
        delete w;
        ProcessPendingEvents();
    }
    EXPECT_TRUE(befunde.empty()) << Liste(befunde);
}

// The two fonts the tables print in, each in its rows: the sheets' table font and the plant sheets'.
struct TTabellenschrift {
    const char* name;
    TFont schrift;
    int zeile; // [layout units]
};
std::array<TTabellenschrift, 2> Tabellenschriften()
{
    return {{{"the sheets' table font", TFont("Arial", -12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0), 14},
             {"the plant sheets' font", TFont("Arial Narrow", 14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0), 16}}};
}

// The notation of the printed pages, case by case, at the print scale (the page's layout units
// on A4 at 600 dpi): formula cells with indices, Greek letters, the sum sign and the relations
// between their row's rules, in the sheets' table font in rows of 14 units and in the plant
// sheets' font in their rows; and the flux fractions of the condensation proof with indices
// and the exponent of 10^6. No ink on a rule or a bar.
TEST_F(TLayoutTest, TheNotationsCasesAsPrintedKeepTheirInkOffRulesAndBars)
{
    const TSize papier(4488, 6543); // [device pixels]
    const auto seite = [&](TPrintDC& dc) {
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(TSize(891, 1260));
        dc.SetViewportExt(papier);
    };
    const char* const zellen[] = {
        " A_N ", " Q_TW,WE,E ", " H_T' vorh. ", " q_h,TW,s ", " Phi_i ", " Theta_i,E ", " Delta U_WB ",
        " Sum q_L,WE,E ", " S <= S_max ", " f_P >= 1,0 ", " Psi_g / Psi_p ", " c_wirk * V_e ", " Phi = q_i \xB7 A_N ", " (A_N) ", " Q''_P = Q_P/A_N ",
        " Delta U = (l_g * Psi_g + l_p * Psi_p) / A_w ", " (F_x=1,00) 8,29 ", " A/V_e =  0,75 ", " A_N = 0,32 * V_e Geb\xE4udenutzfl\xE4" "che ",
    };
    const auto tabellen = Tabellenschriften();
    std::string befunde;
    for (const auto& t : tabellen) {
        auto geraet = std::make_unique<gdi::TRecordingBackend>(papier, 600);
        const gdi::TRecordingBackend& aufnahme = *geraet;
        TPrintDC dc(std::move(geraet));
        seite(dc);
        dc.SelectObject(t.schrift);
        int y = 100;
        for (const char* z : zellen) {
            dc.MoveTo(50, y), dc.LineTo(450, y);
            dc.MoveTo(50, y + t.zeile), dc.LineTo(450, y + t.zeile);
            einpassen::FormelEinpassen(dc, z, TRect(55, y, 445, y + t.zeile), DT_SINGLELINE | DT_VCENTER | DT_LEFT);
            y += t.zeile;
        }
        for (const layout::TBefund& f : layout::Pruefen(aufnahme.Kept, std::nullopt))
            befunde += std::string(t.name) + ": " + f.Beschreibung() + "\n";
    }
    // The fractions of both fluxes in symbols and in figures, as the proof sets them.
    TBtGrafikGroessen gg;
    TBtTextGroessen tg;
    TUnterlegungsGroessen ug;
    TBauteilGlaser glaser{&gg, &tg, &ug};
    auto geraet = std::make_unique<gdi::TRecordingBackend>(papier, 600);
    const gdi::TRecordingBackend& aufnahme = *geraet;
    TPrintDC dc(std::move(geraet));
    seite(dc);
    dc.SelectObject(tg.Fonts[TBtTextGroessen::Formel]);
    const TSize zeichen = dc.GetTextExtent("A");
    dc.RestoreFont();
    int y = 100 + 2 * zeichen.cy;
    for (int art : {0, 1}) {
        glaser.CalcTaupunkt(dc, glaser.FormelTaupunkt(dc, 50, y, zeichen, 3, art, 0), y, zeichen, 3, art, 0);
        y += 3 * zeichen.cy;
    }
    for (const layout::TBefund& f : layout::Pruefen(aufnahme.Kept, std::nullopt)) befunde += "fractions: " + f.Beschreibung() + "\n";
    EXPECT_EQ(befunde, "");
}

// A table's single-line and formula cells as printed (the page's layout units on A4 at 600
// dpi), in the sheets' table font and the plant sheets' font, between vertical rules: texts with
// and without their blanks, one too long for its column (set smaller), a head wider than its
// column, right-aligned figures with no, one or two trailing blanks and one set smaller. No text
// touches a rule and a column's figures end on one edge (the table cells' checks), and a line set
// smaller stands on its row's baseline.
TEST_F(TLayoutTest, TableCellsAsPrintedKeepOffTheirRulesAndEndTheirFiguresOnOneEdge)
{
    const TSize papier(4488, 6543); // [device pixels]
    const struct {
        const char* text;
        unsigned ausrichtung;
        bool formel;
    } spalten[][4] = {
        {{" Fenster Gaube", DT_LEFT, false}, {"S\xFC" "d", DT_LEFT, false}, {"12,50", DT_RIGHT, false}, {" A_w ", DT_LEFT, true}},
        {{"Terrassenfenster", DT_LEFT, false}, {" Orientierung ", DT_CENTER, false}, {" 1,25 ", DT_RIGHT, false}, {" 0,60 ", DT_RIGHT, true}},
        {{" Abminderungs- ", DT_CENTER, false}, {"Nord", DT_LEFT, false}, {"113,32  ", DT_RIGHT, false}, {"1,00", DT_RIGHT, true}},
        {{" Au\xDF" "enwand", DT_LEFT, false}, {" [W/m\xB2K] ", DT_CENTER, false}, {" 1.234.567,89 ", DT_RIGHT, false}, {" F_C ", DT_CENTER, true}},
    };
    const int rand[5] = {50, 130, 190, 250, 300}; // the columns' rules [layout units]
    const auto tabellen = Tabellenschriften();
    std::string befunde;
    for (const auto& t : tabellen) {
        auto geraet = std::make_unique<gdi::TRecordingBackend>(papier, 600);
        const gdi::TRecordingBackend& aufnahme = *geraet;
        TPrintDC dc(std::move(geraet));
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(TSize(891, 1260));
        dc.SetViewportExt(papier);
        dc.SelectObject(t.schrift);
        const int oben = 100, unten = oben + t.zeile * static_cast<int>(std::size(spalten));
        for (int y = oben; y <= unten; y += t.zeile) dc.MoveTo(rand[0], y), dc.LineTo(rand[4], y);
        for (const int x : rand) dc.MoveTo(x, oben), dc.LineTo(x, unten);
        for (size_t i = 0; i < std::size(spalten); ++i)
            for (size_t c = 0; c < 4; ++c) {
                const TRect r(rand[c], oben + t.zeile * static_cast<int>(i), rand[c + 1], oben + t.zeile * static_cast<int>(i + 1));
                const auto& z = spalten[i][c];
                if (z.formel) einpassen::FormelEinpassen(dc, z.text, r, DT_SINGLELINE | DT_VCENTER | z.ausrichtung);
                else einpassen::TextEinpassen(dc, z.text, r, DT_SINGLELINE | DT_VCENTER | z.ausrichtung, true);
            }
        for (const layout::TBefund& f : layout::Pruefen(aufnahme.Kept, std::nullopt))
            befunde += std::string(t.name) + ": " + f.Beschreibung() + "\n";
        for (const layout::TBefund& f : layout::Zellenbefunde(aufnahme.Kept))
            befunde += std::string(t.name) + ": " + f.Beschreibung() + "\n";
        // The baselines of each row's plain texts [logical units], the smaller ones' among them
        // (a formula's indices may lift it).
        std::map<int, std::set<int>> basen;
        int kleiner = 0;
        const int groesse = std::abs(t.schrift.GetLogFont().lfHeight);
        for (const gdi::TRecord& x : aufnahme.Kept)
            if (x.Prim.Kind == TKind::Text && x.Prim.Text.FromDrawText && x.Prim.Text.Utf8.find_first_not_of(' ') != std::string::npos) {
                const int basis = x.Prim.Text.Reference.y + x.Prim.Text.BaselineY;
                basen[(basis - oben) / t.zeile].insert(basis);
                if (std::abs(x.State.Font.GetLogFont().lfHeight) < groesse) ++kleiner;
            }
        EXPECT_GE(kleiner, 2) << t.name << ": the long name and the wide figure are set smaller";
        for (const auto& [zeile, b] : basen)
            if (b.size() != 1) befunde += std::string(t.name) + ": row " + std::to_string(zeile) + " stands on " + std::to_string(b.size()) + " baselines\n";
    }
    EXPECT_EQ(befunde, "");
}

// The cells as the screen and the PDFs at 108 dpi draw them, one unit to the pixel: in rows as
// high as the font's cell, the sheets' and the plant sheets', no ink of a cell's letters on the
// pixel rows of its rules, neither the accents over the capitals on the rule above nor the
// tails on the rule below; in a row lower than the cell the tails still end above its foot.
TEST_F(TLayoutTest, SingleLineCellsAtTheScreenScaleKeepAccentsAndTailsOffTheirRules)
{
    const char* const zellen[] = {" \xC4nderung \xDC" "bergang", "S\xFC" "d", " 0,24 ", "(Fx=1,00)", " [W/m\xB2K] ",
                                  " Q''_P = Q_P/A_N ", " \xC4quiv. H_T' ", " U_g "};
    const struct {
        TFont schrift;
        int zeile; // [layout units]
    } tabellen[] = {{TFont("Arial", -12), 14}, {TFont("Arial", -12), 17}, {TFont("Arial Narrow", 14), 16}, {TFont("Arial", -12), 13}};
    std::string befunde;
    for (const auto& t : tabellen) {
        QImage bild(300, 40, QImage::Format_RGB32);
        for (const char* z : zellen) {
            bild.fill(Qt::white);
            const TRect r(10, 10, 290, 10 + t.zeile);
            int zelle = 0; // the font's cell [layout units]
            {
                TDC dc(bild);
                dc.SelectObject(t.schrift);
                TEXTMETRIC m;
                dc.GetTextMetrics(m);
                zelle = m.tmHeight;
                einpassen::FormelEinpassen(dc, z, r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
            }
            // The rows with ink, a pixel at least half covered.
            int oben = bild.height(), unten = -1;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    if (qGray(bild.pixel(x, y)) < 128) oben = std::min(oben, y), unten = std::max(unten, y);
            const std::string fall = std::to_string(t.zeile) + " units for a cell of " + std::to_string(zelle) + ", \"" + z + "\": ink rows " +
                                     std::to_string(oben) + ".." + std::to_string(unten) + "\n";
            if (unten >= r.bottom || (t.zeile >= zelle && oben <= r.top)) befunde += fall;
        }
    }
    EXPECT_EQ(befunde, "");
}

// The string table's plain symbols in running text become marked formulas (shown here between
// "|"), whole words only, and a name a user typed keeps its letters.
TEST_F(TLayoutTest, TheRunningTextsPlainSymbolsBecomeFormulasWholeWordsOnly)
{
    const struct {
        const char* text;
        std::vector<std::string> schonen;
        const char* gesetzt;
    } faelle[] = {
        {"Phi = qi * AN.", {}, "|Phi| = |q_i| \xB7 |A_N|."},
        {"QP'', QP und H'T, HT", {}, "|Q''_P|, |Q_P| und |H'_T|, |H_T|"},
        {"A/Ve-Pr\xFC" "fung (Ve/A)", {}, "A/|V_e|-Pr\xFC" "fung (|V_e|/A)"},
        {"ANLAGE, QPS, xAN, AN2, \xC4" "AN, 3*4", {}, "ANLAGE, QPS, xAN, AN2, \xC4" "AN, 3*4"},
        {"c_wirk = 50,00 Wh/(m\xB3 K) * Ve", {}, "|c_wirk| = 50,00 Wh/(m\xB3 K) \xB7 |V_e|"},
        {"Station AN und AN", {"Station AN"}, "Station AN und |A_N|"},
        {"E = Qh/AN * f * Deckungsanteil, 400 kg/kW_peak", {}, "E = |Q_h|/|A_N| \xB7 f \xB7 Deckungsanteil, 400 kg/|kW_peak|"},
    };
    for (const auto& f : faelle) {
        std::string t = einpassen::SymboleSetzen(f.text, f.schonen);
        std::replace(t.begin(), t.end(), einpassen::Formelmarke, '|');
        EXPECT_EQ(t, f.gesetzt) << f.text;
    }
}

// The symbols a printed page's text writes in plain letters or as code: a whole word of the
// notation's symbols ("Qh", "HT", "AN", "Ve", "qL,d", "n50" ...), a word with "_" ("s_d") and a
// "*" between blanks; each as "sheet, page n: text".
std::vector<std::string> KlareSymbole(const std::vector<std::string>& seiten)
{
    static const std::vector<std::string> symbole = {
        "QP''", "QP", "H'T", "HT'", "HT", "Qh", "Qw", "QW", "Qt", "Qr", "Qi", "qi", "Qs", "QS", "Ve", "AN", "eP", "Phi",
        "Psi", "Delta", "Theta", "Sum", "n50", "fx", "Fx", "Uw", "UW", "Ug", "Uf", "qh", "qL", "Qg", "Qp", "ep"};
    const auto wortzeichen = [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return std::isalnum(u) || c == '_' || c == '\'' || u >= 0x80;
    };
    std::vector<std::string> befunde;
    for (const std::string& seite : seiten) {
        const std::string kopf = seite.substr(0, seite.find('\n'));
        size_t b = seite.find('\n') + 1;
        while (b < seite.size()) {
            const size_t e = std::min(seite.find('\n', b), seite.size());
            const std::string zeile = seite.substr(b, e - b);
            b = e + 1;
            // A "*" as a sign of multiplication: alone, between blanks or between two operands (a
            // footnote's star after its word or before a bracket is none).
            bool klar = zeile.find_first_not_of(' ') != std::string::npos && zeile.find_first_not_of(" *") == std::string::npos;
            for (size_t i = zeile.find('*'); !klar && i != std::string::npos; i = zeile.find('*', i + 1)) {
                const size_t vor = i == 0 ? std::string::npos : zeile.find_last_not_of(' ', i - 1);
                const size_t nach = zeile.find_first_not_of(' ', i + 1);
                klar = (vor != std::string::npos && zeile[vor] != '(' && nach != std::string::npos && zeile[nach] != ')') ||
                       (" " + zeile + " ").find(" * ") != std::string::npos;
            }
            bool zitat = false;
            for (size_t i = 0; !klar && i < zeile.size();) {
                // A quoted name (a table's file name) and a fill line of a form are no symbols.
                if (zeile[i] == '"') zitat = !zitat;
                if (zitat || !wortzeichen(zeile[i]) || zeile.compare(i, 3, "___") == 0) {
                    while (i < zeile.size() && zeile[i] == '_') ++i;
                    ++i;
                    continue;
                }
                size_t j = i;
                // A comma between letters joins an index ("qL,d").
                while (j < zeile.size() && (wortzeichen(zeile[j]) || (zeile[j] == ',' && j + 1 < zeile.size() &&
                                                                       std::isalpha(static_cast<unsigned char>(zeile[j + 1])) &&
                                                                       std::isalpha(static_cast<unsigned char>(zeile[j - 1])))))
                    ++j;
                const std::string wort = zeile.substr(i, j - i);
                const std::string stamm = wort.substr(0, wort.find(','));
                klar = wort.find('_') != std::string::npos ||
                       std::find(symbole.begin(), symbole.end(), stamm) != symbole.end();
                i = j;
            }
            if (klar) befunde.push_back(kopf + " " + zeile);
        }
    }
    return befunde;
}

// Every page of every sheet kind as printed, for the sample project, a new house and a change of
// an existing house in the monthly procedure, and the condensing wall's pages: no symbol of the
// notation stands in plain letters or as code in their texts.
TEST_F(TLayoutTest, NoPrintedPageWritesASymbolInPlainLettersOrAsCode)
{
    std::vector<std::string> seiten, befunde;
    (void)AlleBefunde(true, &seiten);
    TProjekt& v = V();
    for (const int bestand : {0, 1}) {
        v.EnEVAusgabe = 2;
        v.Bestandsgebaeude = static_cast<int16_t>(bestand);
        v.BestandMassnahme = static_cast<int16_t>(bestand ? 2 : 0);
        v.VereinfachtesVerfahren = v.VereinfachtesVerfahrenGewuenscht = 0;
        (void)ProjektNeuBerechnen(v);
        (void)AlleBefunde(true, &seiten, bestand ? "existing house's " : "new house's ");
    }
    KondensierendeWandGedruckt(befunde, &seiten);
    if (const char* ablage = std::getenv("LAYOUT_BILDER"); ablage && *ablage) {
        std::ofstream aus(std::string(ablage) + "/seitentexte.txt");
        for (const std::string& s : seiten) aus << s << "\n";
    }
    const std::vector<std::string> klar = KlareSymbole(seiten);
    EXPECT_TRUE(klar.empty()) << Liste(klar);
}

template <size_t N> void Voll(char (&feld)[N], const char* wort) { image::SetField(feld, layout::Lang(N - 1, wort)); }

// The sample project with every name at its record's cap: component, window, facade and
// variant names of 29 characters, the description's lines of 49, a 20-line free text and
// the plant areas' names. Every page of every sheet kind keeps its texts inside their boxes.
TEST_F(TLayoutTest, NamesAtTheirCapsStayInsideTheirBoxesOnEveryPageOfEverySheetKind)
{
    TGesamtProjekt& g = *Zustand().Projekt();
    for (auto* spalte : {&g.Beschreibung.Spalte1, &g.Beschreibung.Spalte2, &g.Beschreibung.Spalte3})
        for (auto& zeile : *spalte) Voll(zeile, "W\xe4rmeschutznachweis");
    std::string frei;
    for (int i = 1; i <= 20; ++i) frei += layout::Lang(60, "Beschreibungszeile") + (i < 20 ? "\r\n" : "");
    image::SetField(g.Beschreibung.Freitext, frei);
    for (auto& seite : g.KfWHeizsystemName)
        for (auto& name : seite) Voll(name, "Brennwertkessel");
    TProjekt& v = V();
    Voll(v.Name, "Variante");
    for (TRBauteil* t : v.RBauteile) Voll(t->Name, "Au\xdf" "enwand");
    for (TPBauteil* t : v.PBauteile) Voll(t->Name, "Au\xdf" "enwand"), Voll(t->Kurztext, "AW");
    for (TRFenster* t : v.RFensterListe) Voll(t->Name, "Kunststofffenster");
    for (TPFenster* t : v.PFensterListe) Voll(t->Name, "Wohnzimmer"), Voll(t->Kurztext, "FE");
    for (TFassade* f : v.Fassaden) Voll(f->Name, "S\xfc" "dfassade");
    for (TBereichHA* b : v.BereicheHA) Voll(b->Name, "Heizung");
    for (TBereichTWW* b : v.BereicheTWW) Voll(b->Name, "Trinkwasser");
    for (TBereichLA* b : v.BereicheLA) Voll(b->Name, "L\xfc" "ftung");
    // The plant sheet's generators, all three in use, with names of 55 characters.
    for (int i = 8; i < 14; ++i) image::SetField(v.TabVText[i], layout::Lang(55, "Brennwert-Heizkessel"));
    // The component pages' head row grows for building, street, postcode and town.
    const std::vector<std::string> befunde = AlleBefunde();
    EXPECT_TRUE(befunde.empty()) << Liste(befunde);
}

// The proof printed as the user prints it, read back from the PDF: with the shipped settings
// each page after the cover names the project in its header and is numbered "Seite n von m"
// in its footer; settings of the user's own that switch them off are kept.
TEST_F(TLayoutTest, TheShippedFooterNumbersEveryPageOfAPrintedProofAndAUsersChoiceStays)
{
    TRBauteil* typ = ProjektBauteil();
    TRFenster* fenster = ProjektFenster();
    const int nr[400] = {typ->Nummer};
    const int fnr[400] = {fenster->Nummer};
    std::filesystem::remove(TIniEinstellungenGroessen::ProjektIniName(Zustand().Projekt()));
    const std::string ini = Zustand().DatenPfad + "global.ini";
    const char* erster = Zustand().Projekt()->Beschreibung.Spalte1[0];
    const QString projekt = QString::fromLatin1(erster, static_cast<qsizetype>(strnlen(erster, sizeof Zustand().Projekt()->Beschreibung.Spalte1[0])));
    for (const bool eigene : {false, true}) {
        SCOPED_TRACE(eigene);
        if (eigene) {
            WritePrivateProfileString("Seitenlayout", "Kopfzeile", "0", ini.c_str());
            WritePrivateProfileString("Seitenlayout", "Fusszeile", "0", ini.c_str());
        }
        auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().Nachweisblatt(Client(), "N", BlattWaermeschutz, 0, 1, 1, nr, fnr));
        ASSERT_NE(w, nullptr);
        w->BloeckeErfassen();
        w->SeitenUmbrechen();
        const int m = w->Text->Seitenanzahl;
        ASSERT_GE(m, 3);
        const std::string pdf = Datei(eigene ? "eigene.pdf" : "nachweis.pdf");
        TPrinter drucker;
        TBauphysPrintout ausdruck(&drucker, "Nachweis", w, true);
        ASSERT_TRUE(drucker.PrintToPdf(ausdruck, pdf));
        ASSERT_EQ(drucker.PagesPrinted(), m);
        const TPdfText text = PdfText(QString::fromStdString(pdf));
        ASSERT_TRUE(text.Gelesen);
        const QStringList seiten = text.Text.split(QChar('\f'));
        ASSERT_GE(seiten.size(), m);
        for (int n = 1; n <= m; ++n) {
            SCOPED_TRACE(n);
            const QString nummer = QStringLiteral("Seite %1 von %2").arg(n).arg(m);
            const QString& seite = seiten[n - 1];
            // The cover page carries neither.
            EXPECT_EQ(seite.contains(nummer), !eigene && n > 1) << seite.toStdString();
            if (!eigene && n > 1 && !projekt.isEmpty()) EXPECT_TRUE(seite.contains(projekt)) << seite.toStdString();
        }
        w->Destroy();
        delete w;
        ProcessPendingEvents();
    }
}

} // namespace
