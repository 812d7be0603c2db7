// The residential template built from its layout: nine pages, and every field the print
// asks for found in the order of the page blocks, whichever of the alternative fields
// (the address in one line or two, the logo or the issuer's lines) a certificate uses.
// One page filled through the writers and looked at as a picture.

#include "CertprintTestHilfen.h"

#include "dienste/TVexaCommons.h"
#include "druck/PdfKit.h"
#include "vorlagen/Layouttext.h"
#include "vorlagen/TLayoutBauer.h"

#include "owl/TModalHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Vorlagen()
{
    const char* p = std::getenv("PROGRAM_DIR");
    return std::string(p ? p : ".") + "/Vorlagen/";
}

// The fields of the page blocks in the order the print writes them; "a|b" is one of two
// alternatives, each of which must be found where it stands.
std::vector<std::string> Kopf(bool adressregel, bool neunKreuze)
{
    std::vector<std::string> f{"GueltigBis", "Objekt_Typ"};
    if (adressregel) f.push_back("Objekt_Adresse|Objekt_Strasse+Objekt_Ort");
    else f.insert(f.end(), {"Objekt_Strasse", "Objekt_Ort"});
    f.insert(f.end(), {"Objekt_Gebaeudeteil", "Baujahr_Gebaeude", "Baujahr_Anlage", "Anzahl_Wohneinheiten", "AN",
                       "cbNeubau", "cbVermietung", "cbModernisierung", "cbSonstiges"});
    if (neunKreuze)
        f.insert(f.end(), {"cbBedarf", "cbVerbrauch", "cbEigentuemer", "cbAussteller", "cbZusaetzlicheInformationen"});
    return f;
}

std::vector<std::string> Aussteller(bool foto)
{
    std::vector<std::string> f{
        "AusstellerLogo|Aussteller_Vorname_Name+Aussteller_Firma+Aussteller_Strasse_Nr+Aussteller_PLZ_Ort",
        "Erstellungsdatum", "AusstellerUnterschrift"};
    if (foto) f.push_back("GebaeudeFoto");
    return f;
}

const std::vector<std::string> Verbrauchstabelle{
    "Tab_Energieverbrauch_Energietraeger", "Tab_Energieverbrauch_Zeitraum_von", "Tab_Energieverbrauch_Zeitraum_bis",
    "Tab_Energieverbrauch_Brennstoff", "Tab_Energieverbrauch_Anteil_WW", "Tab_Energieverbrauch_Klimafaktor",
    "Tab_Energieverbrauch_Kennwert_Heizung", "Tab_Energieverbrauch_Kennwert_WW", "Tab_Energieverbrauch_Kennwert"};
const std::vector<std::string> Empfehlungen{"Tab_Empfehlungen_Nr", "Tab_Empfehlungen_Bauteile",
                                            "Tab_Empfehlungen_Beschreibung"};

std::vector<std::pair<std::string, std::vector<std::string>>> Seitenbloecke()
{
    auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> adresse{"Objekt_Adresse|Objekt_Strasse+Objekt_Ort"};
    const std::vector<std::string> typ{"Objekt_Typ|Objekt_Typ1+Objekt_Typ2"};
    return {
        {"Seite1", plus(plus(Kopf(false, false), Aussteller(true)), {"Farbskala", "CO2_right"})},
        {"Seite2", plus(plus(Kopf(false, false), Aussteller(true)),
                        {"Farbskala", "rbEVWWenthalten", "rbEVWWnichtEnthalten"})},
        {"Seite3", plus(Kopf(true, true), Aussteller(true))},
        {"Seite4", plus({"qP", "qP_enEV", "HT", "HT_enEV", "cbEEEinsetzbarkeit", "cbEEHeizung", "cbEEWarmwasser",
                         "cbEELueftung", "cbEEKuehlung", "cbFensterlueftung", "cbSchachtlueftung",
                         "cbLueftungsanlageOhneWRG", "cbLueftungsanlageMitWRG", "Tab_Endenergie_Energietraeger",
                         "Tab_Endenergie_Heizung", "Tab_Endenergie_Warmwasser", "Tab_Endenergie_Hilfsgeraete",
                         "Tab_Endenergie_Gesamt", "Farbskala"},
                        {"CO2_left|CO2_right"})},
        {"Seite5", plus(plus({"rbEVWWenthalten", "rbEVWWnichtEnthalten", "cbEVKuehlung", "Farbskala"}, Verbrauchstabelle),
                        {"Tab_Energieverbrauch_Durchschnitt", "WeitereVerbrauchsdaten"})},
        {"Seite7", plus(plus(plus(plus(adresse, typ), {"rbModMoeglich", "rbModNichtMoeglich"}), Empfehlungen),
                        plus({"cbWeitereEmpfehlungen", "Tab_Vergleich_GemaessNummern_Mod1",
                              "Tab_Vergleich_GemaessNummern_Mod2", "Tab_Vergleich_IstZustand", "Tab_Vergleich_Werte_Mod1",
                              "Tab_Vergleich_Prozent_Mod1", "Tab_Vergleich_Werte_Mod2", "Tab_Vergleich_Prozent_Mod2"},
                             Aussteller(false)))},
        {"Seite8", plus(plus(adresse, typ), Empfehlungen)},
        {"Seite9", plus(plus(adresse, Verbrauchstabelle), {"Tab_Energieverbrauch_Durchschnitt"})},
    };
}

// The names a field of the list stands for: boxes by their two corners.
std::vector<std::string> Namen(const std::string& feld)
{
    static const std::vector<std::string> kaesten{"Farbskala", "AusstellerLogo", "AusstellerUnterschrift",
                                                  "GebaeudeFoto"};
    const bool kasten = feld.rfind("cb", 0) == 0 || feld.rfind("rb", 0) == 0 ||
                        std::find(kaesten.begin(), kaesten.end(), feld) != kaesten.end();
    if (kasten) return {feld + "_OL", feld + "_UR"};
    return {feld};
}

std::vector<std::string> Teile(const std::string& text, char trenner)
{
    std::vector<std::string> t;
    size_t a = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == trenner) {
            t.push_back(text.substr(a, i - a));
            a = i + 1;
        }
    return t;
}

class TVorlage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        certprint_test::App();
        certprint_test::StartZuruecksetzen({});
        ASSERT_TRUE(certprint::VexaCommons().LoadCoor(Vorlagen() + "coor.ovr"));
    }
    // Looks the names up from the row given; the row after the last, or -1 when one is missing.
    int Finden(int zeile, const std::vector<std::string>& namen)
    {
        certprint::TVexaCommons& v = certprint::VexaCommons();
        v.PDFSetCoorRow(zeile);
        double x, y;
        for (const std::string& n : namen)
            if (!v.PDFGetCoor(n, x, y)) return -1;
        return v.PDFGetCoorRow();
    }
    TModalHandler Dialoge;
};

TEST_F(TVorlage, NinePagesAndEveryBlocksFieldsInTheOrderThePrintAsksForThem)
{
    pdf::TPdfDokument d;
    ASSERT_EQ(d.LoadFromFile((Vorlagen() + "template_20_ohneQS.t4d").c_str()), 1);
    EXPECT_EQ(d.PageCount(), 9);
    EXPECT_EQ(d.EncryptionStatus(), 0);

    // Every alternative is walked: a missing or misplaced field makes a look-up fail.
    int zeile = 0;
    for (const auto& [marke, felder] : Seitenbloecke()) {
        SCOPED_TRACE(marke);
        zeile = Finden(zeile, {marke});
        ASSERT_GE(zeile, 0);
        for (const std::string& feld : felder) {
            int weiter = -1;
            for (const std::string& alternative : Teile(feld, '|')) {
                std::vector<std::string> namen;
                for (const std::string& teil : Teile(alternative, '+'))
                    for (const std::string& n : Namen(teil)) namen.push_back(n);
                const int ende = Finden(zeile, namen);
                EXPECT_GE(ende, 0) << alternative;
                weiter = std::max(weiter, ende);
            }
            ASSERT_GE(weiter, 0) << feld;
            zeile = weiter;
        }
    }
    for (const auto& s : Dialoge.Shown()) ADD_FAILURE() << s.Text;
}

TEST_F(TVorlage, AFilledFirstCertificatePage)
{
    pdf::TPdfDokument d;
    ASSERT_EQ(d.LoadFromFile((Vorlagen() + "template_20_ohneQS.t4d").c_str()), 1);
    const int normal = d.AddStandardFont(pdf::TStandardFont::Helvetica);
    ASSERT_EQ(d.SelectPage(3), 1);
    certprint::TPdfDokumentKit kit(d);
    certprint::TVexaCommons& v = certprint::VexaCommons();
    double x, y;
    ASSERT_TRUE(v.PDFGetCoor("Seite3", x, y));
    v.PDFWriteString(kit, "GueltigBis", "15.12.2036", true, normal, 12);
    v.PDFWriteStringClipped(kit, "Objekt_Typ", "Einfamilienhaus, freistehend", true, 80, normal, 12);
    v.PDFWriteString(kit, "Objekt_Adresse", "Lindenweg 4, 48149 M\xFCnster", true, normal, 12);
    v.PDFWriteStringClipped(kit, "Objekt_Gebaeudeteil", "ganzes Geb\xE4ude", true, 80, normal, 12);
    v.PDFWriteString(kit, "Baujahr_Gebaeude", "1978", true, normal, 12);
    v.PDFWriteString(kit, "Baujahr_Anlage", "2004", true, normal, 12);
    v.PDFWriteString(kit, "Anzahl_Wohneinheiten", "1", true, normal, 12);
    v.PDFWriteString(kit, "AN", "187 m\xB2", true, normal, 12);
    for (const char* k : {"cbNeubau", "cbVermietung", "cbModernisierung", "cbSonstiges", "cbBedarf", "cbVerbrauch",
                          "cbEigentuemer", "cbAussteller", "cbZusaetzlicheInformationen"})
        v.PDFSetCross(kit, k, std::string(k) == "cbVermietung" || std::string(k) == "cbBedarf" ||
                                  std::string(k) == "cbAussteller");
    v.PDFWriteStringClipped(kit, "Aussteller_Vorname_Name", "Dipl.-Ing. Anna Beispiel", true, 85, normal, 12);
    v.PDFWriteString(kit, "Erstellungsdatum", "16.12.2026", true, normal, 12);
    EXPECT_TRUE(Dialoge.Shown().empty());
    const fs::path pdf = fs::temp_directory_path() / "certprint_vorlage_seite3.pdf";
    ASSERT_EQ(d.SaveToFile(pdf.string().c_str()), 1);
    // The page as a picture, beside the other pictures of the tests.
    const std::string bild = (fs::current_path() / "certprint_ausweis_seite1").string();
    const std::string befehl = "pdftoppm -r 70 -png -f 3 -l 3 -singlefile '" + pdf.string() + "' '" + bild + "'";
    EXPECT_EQ(std::system(befehl.c_str()), 0);
    EXPECT_TRUE(fs::exists(bild + ".png"));
    fs::remove(pdf);
}

} // namespace

namespace {

// A layout text's markup: "_{...}" an index, nothing else; an underscore or a brace alone
// stays a letter, an index left open, empty or nested is refused.
TEST(Layouttext, IndicesAndWhatStaysText)
{
    struct TFall
    {
        const char* text;
        std::vector<std::pair<std::string, bool>> stuecke; // empty with ok false: refused
        bool ok = true;
    } const faelle[] = {
        {"Geb\xC3\xA4udenutzfl\xC3\xA4" "che (A_{N})", {{"Geb\xE4udenutzfl\xE4" "che (A", false}, {"N", true}, {")", false}}},
        {"H'_{T} Ist-Wert", {{"H'", false}, {"T", true}, {" Ist-Wert", false}}},
        {"Q_{P,ref}", {{"Q", false}, {"P,ref", true}}},
        {"template_20_ohneQS.layout {Seite} A_N", {{"template_20_ohneQS.layout {Seite} A_N", false}}},
        {"", {}},
        {"A_{N", {}, false},
        {"A_{}", {}, false},
        {"A_{a_{b}}", {}, false},
    };
    for (const TFall& f : faelle) {
        const auto s = layouttext::Stuecke(f.text);
        ASSERT_EQ(s.has_value(), f.ok) << f.text;
        if (!s) continue;
        std::vector<std::pair<std::string, bool>> ist;
        for (const auto& t : *s) ist.emplace_back(t.Text, t.Index);
        EXPECT_EQ(ist, f.stuecke) << f.text;
    }
}

// Every symbol the templates print stands with its index lowered and smaller, as the sheets
// set them, and no symbol is left in plain letters: the words pdftotext reads, an index being
// the word that follows its letter without a gap, lower down.
TEST(Layouttext, TheTemplatesSymbolsWithTheirIndices)
{
    const std::map<std::string, std::multiset<std::string>> erwartet{
        {"template_20_ohneQS.t4d", {"(A_N", "(A_N", "(A_N", "(A_N", "(A_N", "H'_T", "H'_T", "CO_2"}},
        {"template_20_mitQS.t4d",
         {"(A_N", "(A_N", "(A_N", "(A_N", "(A_N", "H'_T", "H'_T", "CO_2", "CO_2", "A_N", "V_i", "V_e", "A/V_e", "Q_P", "Q_P", "Q_P", "H'_T", "H'_T",
          "H'_T", "Q_E", "Q_h", "e_P", "f_P", "f_P", "e_g", "e_g"}},
        {"template_NWG.t4d", {"H'_T", "CO_2"}}};
    const std::set<std::string> klartext{"A_N", "AN", "(AN)", "H'T", "HT'", "HT", "QP", "QE", "Qh", "eP", "fP", "Ve", "Vi", "A/Ve",
                                         "CO2", "CO2-Emissionen", "eg"};
    for (const auto& [vorlage, symbole] : erwartet) {
        std::multiset<std::string> gefunden;
        for (const auto& seite : certprint_test::Seitenwoerter(Vorlagen() + vorlage))
            for (size_t i = 0; i < seite.size(); ++i) {
                const certprint_test::TWort& w = seite[i];
                EXPECT_FALSE(klartext.count(w.Text)) << vorlage << ": " << w.Text;
                if (i == 0) continue;
                const certprint_test::TWort& v = seite[i - 1];
                if (std::abs(w.X0 - v.X1) > 0.3 || w.Y1 - v.Y1 < 0.5) continue;
                gefunden.insert(v.Text + "_" + w.Text);
                // A fifth of the text's size lower, six sevenths of its height [pt].
                EXPECT_GT(w.Y1 - v.Y1, 1.2) << vorlage << ": " << v.Text << w.Text;
                EXPECT_LT(w.Y1 - w.Y0, 0.9 * (v.Y1 - v.Y0)) << vorlage << ": " << v.Text << w.Text;
            }
        EXPECT_EQ(gefunden, symbole) << vorlage;
    }
}

// A layout line the builder cannot take stops it with its file and line: a number off the
// page or out of its range, an index left open, a file to take in from another folder or one
// being read.
TEST(Layouttext, LinesOutOfRangeAreRefusedWithTheirLine)
{
    const fs::path datei = fs::temp_directory_path() / "certprint_layout_fehler.layout";
    for (const char* zeile : {"text 20 300 9 | unten", "text 20 30 0 | klein", "text 20 30 400 | gross",
                              "linie 0 0 211 0", "linie 0 0 10 0 50", "rahmen 200 10 20 10", "rahmen 20 10 0 10",
                              "flaeche 20 10 10 10 2", "kreuz k 208 10", "kreuz k 20 10 500",
                              "farbskala 20 10 100 5 1e12", "bild b 20 10 10 -1", "feld f -1 10",
                              "wert w 1e308 0", "text 20 30 9 | A_{N", "einfuegen ../fremd.layout",
                              "einfuegen certprint_layout_fehler.layout"}) {
        std::ofstream(datei, std::ios::binary) << "seite\n" << zeile << "\n";
        TLayoutBauer b;
        try {
            b.Lesen(datei.string());
            ADD_FAILURE() << zeile << " taken";
        } catch (const TLayoutFehler& f) {
            EXPECT_NE(f.Text.find(datei.string() + ":2: "), std::string::npos) << zeile << ": " << f.Text;
        }
    }
    fs::remove(datei);
}

} // namespace
