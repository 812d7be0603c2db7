// The residential certificate and notice as PDF files: the page writers in a dry run
// against the shipped coordinate file (no field may be missing, whatever the form holds),
// the written files' pages read back with pdftotext, the failures, and every page rendered.

#include "Ausweisdaten.h"
#include "CertprintTestHilfen.h"

#include "controls/TEingabeGrid.h"
#include "dienste/Startwerte.h"
#include "dienste/TVexaCommons.h"
#include "einstellungen/Einstellungen.h"
#include "einstellungen/Kennwortablage.h"
#include "wohnen/TForm1WG.h"
#include "wohnen/WohnenIds.h"

#include "owl/Controls.h"
#include "owl/Gadgets.h"
#include "owl/ListView.h"
#include "owl/TModalHandler.h"
#include "support/Layoutpruefung.h"
#include "support/TestDateien.h"
#include "support/Zahlenpruefung.h"
#include "win/Codepage1252.h"

#include <gtest/gtest.h>

#include <map>
#include <cstring>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace certprint;
using certprint_test::TAufzeichner;

namespace {

namespace fs = std::filesystem;

std::string AusgabeProgrammordner()
{
    const char* p = std::getenv("PROGRAM_DIR");
    return std::string(p ? p : ".") + "/";
}

// The text of each page of a PDF file, read by pdftotext.
std::vector<std::string> Seitentexte(const std::string& pdf)
{
    const std::string txt = pdf + ".txt";
    const std::string befehl = "pdftotext -layout '" + pdf + "' '" + txt + "'";
    if (std::system(befehl.c_str()) != 0) return {};
    std::ifstream in(txt, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    fs::remove(txt);
    std::vector<std::string> seiten;
    std::string t = s.str();
    size_t a = 0;
    for (size_t i = t.find('\f'); i != std::string::npos; a = i + 1, i = t.find('\f', a))
        seiten.push_back(t.substr(a, i - a));
    return seiten;
}

bool Hat(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// Which template page a printed page is, by its heading.
int Vorlagenseite(const std::string& t)
{
    if (Hat(t, "Aushang")) return Hat(t, "Berechneter Energiebedarf") ? 1 : 2;
    if (Hat(t, "Hinweise zur Verwendung")) return 3;
    if (Hat(t, "Berechneter Energiebedarf des Geb")) return 4;
    if (Hat(t, "Erfasster Energieverbrauch des Geb")) return 5;
    if (Hat(t, "Erl\xC3\xA4uterungen")) return 6;
    if (Hat(t, "Weitere Modernisierungsempfehlungen")) return 8;
    if (Hat(t, "Modernisierungsempfehlungen")) return 7;
    if (Hat(t, "Weitere Verbrauchsdaten")) return 9;
    return 0;
}

std::vector<int> Vorlagenseiten(const std::vector<std::string>& seiten)
{
    std::vector<int> n;
    for (const std::string& s : seiten) n.push_back(Vorlagenseite(s));
    return n;
}

class PdfAusgabe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        certprint_test::App();
        certprint_test::StartZuruecksetzen({});
        ::setenv("XDG_CONFIG_HOME", Basis.pfad.c_str(), 1);
        ::setenv("XDG_DATA_HOME", Basis.pfad.c_str(), 1);
        TForm1WG::Kennwortablage = [] { return SitzungsablageOeffnen(std::make_shared<TKennwortwerte>()); };
        F = std::make_unique<TForm1WG>();
        F->Programmordner = AusgabeProgrammordner();
        // Without the program folder's templates every output here would fail: say so once.
        ASSERT_TRUE(fs::exists(F->Programmordner + "Vorlagen/coor.ovr"))
            << "PROGRAM_DIR must name the program folder with its templates";
        // The start makes the archive folder; the output writes the form's archive there.
        std::filesystem::create_directories(F->Archivordner);
        certprint_test::AusweisAusfuellen(*F);
        Ziel = Basis.Datei("ausweis.pdf");
        Startwerte().PdfZielGegeben = true;
        Startwerte().PdfZielDatei = Ziel;
    }
    void TearDown() override
    {
        Einstellungen() = TEinstellungen();
        F.reset();
        TForm1WG::Kennwortablage = nullptr;
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
    }
    std::vector<std::string> Meldungen() const
    {
        std::vector<std::string> m;
        for (const auto& s : Dialoge.Shown())
            if (s.Kind == TModalHandler::TShown::MessageBox) m.push_back(s.Text);
        return m;
    }
    // The page writers into a recorder, against the shipped coordinate file.
    TAufzeichner Trocken(int seitensatz)
    {
        EXPECT_TRUE(VexaCommons().LoadCoor(AusgabeProgrammordner() + "Vorlagen/coor.ovr"));
        F->PdfSchrift = 1;
        F->PdfSchriftFett = 2;
        TAufzeichner k;
        F->PDFSeitenSchreiben(k, seitensatz);
        return k;
    }

    TTempOrdner Basis{"certprint_pdfausgabe"};
    TModalHandler Dialoge;
    std::unique_ptr<TForm1WG> F;
    std::string Ziel;
};

TEST_F(PdfAusgabe, EveryPageWriterFindsItsFieldsInTheCoordinateFile)
{
    const std::string logo = Basis.Datei("logo.png");
    std::ofstream(logo) << "x"; // the recorder takes any file there as a picture
    struct TFall
    {
        const char* name;
        std::function<void(TForm1WG&)> setzen;
    };
    const TFall faelle[] = {
        {"demand", [](TForm1WG&) {}},
        {"both bases, five rows, nine recommendations, every cross",
         [](TForm1WG& f) {
             certprint_test::VerbrauchAusfuellen(f, 5);
             certprint_test::EmpfehlungenAusfuellen(f, 9);
             for (const auto& [name, w] : f.Felder())
                 if (auto* b = dynamic_cast<TCheckBox*>(w); b && w != f.QSPassCheckBox) b->Check();
             f.QSPassCheckBox->Uncheck();
         }},
        {"consumption only, a long address and type, logo and signature, qE over 200",
         [&logo](TForm1WG& f) {
             f.cbVerbrauch->Check();
             f.cbBedarf->Uncheck();
             certprint_test::VerbrauchAusfuellen(f, 25);
             f.Objekt_Strasse->SetCaption("Sehr lange Stra\xDF"
                                          "e im Neubaugebiet Am Hang 117a");
             f.Objekt_Typ->SetCaption("Mehrfamilienhaus mit Gewerbeeinheit im Erdgeschoss");
             f.Aussteller_AusgabeART->Check();
             f.AusstellerLogoPfad = logo;
             f.cbUnterschrift->Check();
             f.AusstellerUnterschriftPfad = logo;
             f.GebaeudefotoPfad = logo;
             f.qE->SetCaption("260");
         }},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        certprint_test::AusweisAusfuellen(*F);
        fall.setzen(*F);
        for (int satz : {10, 20}) {
            const TAufzeichner k = Trocken(satz);
            EXPECT_FALSE(k.Eintraege.empty());
        }
    }
    for (const std::string& m : Meldungen()) ADD_FAILURE() << m;
}

TEST_F(PdfAusgabe, TheArrowsAndTheDemandValuesOnTheDryRun)
{
    // qP 0: none of the four values, but the crosses, the table and the arrows.
    F->qP->SetCaption("0");
    F->cbEEHeizung->Check();
    TAufzeichner k = Trocken(10);
    EXPECT_EQ(k.TextMit(4, "140,0"), nullptr);
    EXPECT_EQ(k.TextMit(4, "0,62"), nullptr);
    EXPECT_NE(k.TextMit(4, "Erdgas H"), nullptr);
    EXPECT_NE(k.TextMit(4, "0,0"), nullptr); // the arrow's value box
    // qP 401: the arrow at the scale's end, the box "401,0"; 260: the caption on its left.
    F->qP->SetCaption("401");
    F->qE->SetCaption("260");
    k = Trocken(10);
    const TAufzeichner::TEintrag* wert = nullptr; // the arrow's box, not the right-aligned field qP
    for (const auto& e : k.Eintraege)
        if (e.Seite == 4 && e.Art == "text" && e.Text == "401,0" && !e.Rechts && !wert) wert = &e;
    ASSERT_NE(wert, nullptr);
    const TAufzeichner::TEintrag* pfeil = nullptr;
    for (const auto& e : k.Eintraege)
        if (e.Seite == 4 && e.Art == "bild" && Hat(e.Text, "PfeilSchwarzXLNachOben")) pfeil = &e;
    ASSERT_NE(pfeil, nullptr);
    // Scale 25 to 185 mm; the picture 100 px x 0.3528 x 0.15 wide, its tip at the end.
    const double w = 100 * 0.35277778 * 0.15;
    EXPECT_NEAR(pfeil->X, 185 - w / 2, 1e-6);
    // The box with its unit would pass the scale's end: it stands left of the arrow.
    EXPECT_GT(wert->X, 25.0);
    EXPECT_LT(wert->X, pfeil->X - 1.0);
    const TAufzeichner::TEintrag* end = k.TextMit(4, "Endenergiebedarf");
    ASSERT_NE(end, nullptr);
    EXPECT_NEAR(end->X, 25 + 160 * 260 / 450.0 - w / 2 - std::string("Endenergiebedarf").size() * 10 * 0.2, 1e-6);
    // An address over 80 mm: street and town at size 10 on page 3; the short one in one line.
    EXPECT_NE(k.TextMit(3, "Lindenweg 4, 48149 M\xFCnster"), nullptr);
    F->Objekt_Strasse->SetCaption("Sehr lange Stra\xDF"
                                  "e im Neubaugebiet 117");
    k = Trocken(10);
    const TAufzeichner::TEintrag* strasse = k.TextMit(3, "Sehr lange Stra\xDF"
                                                         "e im Neubaugebiet 117");
    ASSERT_NE(strasse, nullptr);
    EXPECT_EQ(strasse->Groesse, 10);
    EXPECT_NE(k.TextMit(3, "48149 M\xFCnster"), nullptr);
    for (const std::string& m : Meldungen()) ADD_FAILURE() << m;
}

// The comparison of the variants as a client reads it: each row's label on the line of
// its own figures.
TEST_F(PdfAusgabe, TheComparisonLabelsStandBesideTheirFigures)
{
    TEingabeGrid* g = F->GridModVergleich;
    const char* werte[][5] = {{"120", "90", "25", "80", "33"}, {"100", "70", "30", "60", "40"}, {"30", "20", "33", "15", "50"}};
    for (int r = 2; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c) g->SetCell(c, r, werte[r - 2][c - 1]);
    ASSERT_TRUE(F->PDFAusgabe(10));
    const std::vector<std::string> seiten = Seitentexte(Ziel);
    const std::vector<int> nummern = Vorlagenseiten(seiten);
    const auto seite = std::find(nummern.begin(), nummern.end(), 7);
    ASSERT_NE(seite, nummern.end());
    std::istringstream zeilen(seiten[static_cast<size_t>(seite - nummern.begin())]);
    const struct
    {
        const char* label;
        const char* figuren;
    } soll[] = {{"Prim\xC3\xA4renergiebedarf [kWh/(m\xC2\xB2\xC2\xB7" "a)]", "120,0 90,0 25 80,0 33"},
                {"Endenergiebedarf [kWh/(m\xC2\xB2\xC2\xB7" "a)]", "100,0 70,0 30 60,0 40"},
                {"CO2-Emissionen [kg/(m\xC2\xB2\xC2\xB7" "a)]", "30,0 20,0 33 15,0 50"}};
    std::map<std::string, std::string> gefunden;
    for (std::string z; std::getline(zeilen, z);)
        for (const auto& s : soll)
            if (Hat(z, s.label)) {
                std::istringstream rest(z.substr(z.find(s.label) + std::strlen(s.label)));
                std::string teil, zahlen;
                while (rest >> teil) zahlen += (zahlen.empty() ? "" : " ") + teil;
                gefunden[s.label] = zahlen;
            }
    for (const auto& s : soll) EXPECT_EQ(gefunden[s.label], s.figuren) << s.label;
    EXPECT_FALSE(Hat(seiten[static_cast<size_t>(seite - nummern.begin())], "Einsparung gegen\xC3\xBC" "ber Ist-Zustand"));
}

// Every page of the certificate and of the notice as a client reads it: each label with its
// own figure beside it (on its line, in its column or above it), read back from the written
// file with the words' places.
TEST_F(PdfAusgabe, EveryPageShowsEachLabelBesideItsFigure)
{
    using certprint_test::TLage;
    certprint_test::VerbrauchAusfuellen(*F, 5);
    certprint_test::EmpfehlungenAusfuellen(*F, 9);
    F->cbVerbrauch->Check();
    TEingabeGrid* v = F->GridModVergleich;
    const char* werte[][5] = {{"120", "90", "25", "80", "33"}, {"100", "70", "30", "60", "40"}, {"30", "20", "33", "15", "50"}};
    for (int r = 2; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c) v->SetCell(c, r, werte[r - 2][c - 1]);
    v->SetCell(2, 1, "1, 2");
    v->SetCell(4, 1, "1");
    const std::vector<int> kopf = {1, 2, 3};
    const certprint_test::TLabelPaar paare[] = {
        {kopf, "G\xC3\xBCltig bis:", "15.12.2036", TLage::Rechts},
        {kopf, "Geb\xC3\xA4udetyp", "Einfamilienhaus", TLage::Rechts},
        {kopf, "Adresse", "Lindenweg", TLage::Rechts},
        {kopf, "Geb\xC3\xA4udeteil", "ganzes Geb\xC3\xA4ude", TLage::Rechts},
        {kopf, "Baujahr Geb\xC3\xA4ude", "1978", TLage::Rechts},
        {kopf, "Baujahr Anlagentechnik", "2004", TLage::Rechts},
        {kopf, "Anzahl Wohnungen", "2", TLage::Rechts},
        {kopf, "Geb\xC3\xA4udenutzfl\xC3\xA4" "che (A_N)", "187 m\xC2\xB2", TLage::Rechts},
        {{1, 2, 3, 7}, "Datum", "16.12.2026", TLage::Ueber},
        {{4}, "Prim\xC3\xA4renergiebedarf Geb\xC3\xA4ude Ist-Wert", "183,6", TLage::Rechts},
        {{4}, "Anforderungswert", "140,0", TLage::Rechts},
        {{4}, "Ist-Wert H'_T", "0,62", TLage::Rechts},
        {{4}, "Anforderungswert", "0,55", TLage::Rechts},
        // The requirements with their units, as the values beside them; the CO2 element's
        // "1)" explained under the boxes.
        {{4}, "140,0", "kWh/(m\xC2\xB2\xC2\xB7" "a)", TLage::Rechts},
        {{4}, "0,55", "W/(m\xC2\xB2\xC2\xB7" "K)", TLage::Rechts},
        {{4}, "1)", "freiwillige Angabe", TLage::Rechts},
        // The notes on the procedure under the demand's and the consumption's boxes.
        {{4}, "Erl\xC3\xA4uterungen zum Berechnungsverfahren", "Das verwendete", TLage::Unter},
        {{5}, "Erl\xC3\xA4uterungen zum Verfahren", "Das Verfahren", TLage::Unter},
        {{4}, "Energietr\xC3\xA4ger", "Erdgas H", TLage::Unter},
        {{4}, "Heizung", "41,0", TLage::Unter},
        {{4}, "Warmwasser", "81,0", TLage::Unter},
        {{4}, "Hilfsger\xC3\xA4te", "121,0", TLage::Unter},
        {{4}, "Gesamt", "161,0", TLage::Unter},
        {{5, 9}, "Energietr\xC3\xA4ger", "Erdgas H", TLage::Unter},
        {{5}, "von", "01.01.2000", TLage::Unter},
        {{5}, "bis", "31.12.2000", TLage::Unter},
        {{5}, "Verbrauch [kWh]", "13", TLage::Unter},
        {{5}, "Anteil WW", "14", TLage::Unter},
        {{5}, "Klima", "15,00", TLage::Unter},
        {{5}, "Heizung", "16,0", TLage::Unter},
        {{5}, "WW", "17,0", TLage::Unter},
        {{5}, "Kennwert", "18,0", TLage::Unter},
        {{9}, "von", "01.01.2004", TLage::Unter},
        {{9}, "bis", "31.12.2004", TLage::Unter},
        {{9}, "Verbrauch [kWh]", "53", TLage::Unter},
        {{9}, "Kennwert", "58,0", TLage::Unter},
        {{5, 9}, "Durchschnitt", "131,7", TLage::Rechts},
        {{7, 8, 9}, "Adresse", "Lindenweg", TLage::Rechts},
        {{7, 8}, "Geb\xC3\xA4udetyp", "Einfamilienhaus", TLage::Rechts},
        {{7}, "Bau- oder Anlagenteile", "Bauteil 1", TLage::Unter},
        {{7}, "Ma\xC3\x9Fnahmenbeschreibung", "Ma\xC3\x9Fnahme 1", TLage::Unter},
        {{7}, "Nr.", "1", TLage::Unter},
        {{8}, "Bau- oder Anlagenteile", "Bauteil 9", TLage::Unter},
        {{8}, "Ma\xC3\x9Fnahmenbeschreibung", "Ma\xC3\x9Fnahme 9", TLage::Unter},
        {{7}, "Modernisierung gem\xC3\xA4\xC3\x9F Nummern:", "1, 2", TLage::Rechts},
        {{7}, "Prim\xC3\xA4renergiebedarf [kWh/(m\xC2\xB2\xC2\xB7" "a)]", "120,0", TLage::Rechts},
        {{7}, "Endenergiebedarf [kWh/(m\xC2\xB2\xC2\xB7" "a)]", "100,0", TLage::Rechts},
        {{7}, "CO_2-Emissionen [kg/(m\xC2\xB2\xC2\xB7" "a)]", "30,0", TLage::Rechts},
        {{7}, "Ist-Zustand", "120,0", TLage::Unter},
        {{7}, "Variante 1", "90,0", TLage::Unter},
        {{7}, "Variante 1", "1, 2", TLage::Ueber},
        {{7}, "Variante 2", "80,0", TLage::Unter},
        {{7}, "%", "25", TLage::Unter},
        {{7}, "%", "33", TLage::Unter},
    };
    std::map<int, bool> gesehen;
    for (int satz : {10, 20}) {
        SCOPED_TRACE(satz);
        ASSERT_TRUE(F->PDFAusgabe(satz));
        const auto seiten = certprint_test::Seitenwoerter(Ziel);
        ASSERT_FALSE(seiten.empty());
        for (const auto& seite : seiten) {
            const std::string text = Seitentext(seite);
            const int nr = Vorlagenseite(text);
            gesehen[nr] = true;
            certprint_test::PaareAufSeitePruefen(seite, nr, paare);
        }
    }
    for (int nr = 1; nr <= 9; ++nr) EXPECT_TRUE(gesehen[nr]) << nr;
    for (const std::string& m : Meldungen()) ADD_FAILURE() << m;
}

TEST_F(PdfAusgabe, ThePagesOfEachOutput)
{
    struct TFall
    {
        const char* name;
        int satz;
        std::function<void(TForm1WG&)> setzen;
        std::vector<int> seiten;
    };
    const TFall faelle[] = {
        {"demand only", 10, [](TForm1WG&) {}, {3, 4, 5, 6, 7}},
        {"nine recommendations",
         10,
         [](TForm1WG& f) { certprint_test::EmpfehlungenAusfuellen(f, 9); },
         {3, 4, 5, 6, 7, 8}},
        {"four consumption rows", 10, [](TForm1WG& f) { certprint_test::VerbrauchAusfuellen(f, 4); }, {3, 4, 5, 6, 7}},
        {"five consumption rows",
         10,
         [](TForm1WG& f) { certprint_test::VerbrauchAusfuellen(f, 5); },
         {3, 4, 5, 6, 7, 9}},
        {"notice of both bases", 20, [](TForm1WG& f) { certprint_test::VerbrauchAusfuellen(f, 5); }, {1, 2}},
        {"notice of demand", 20, [](TForm1WG& f) { certprint_test::EmpfehlungenAusfuellen(f, 9); }, {1}},
        // Page 6 goes to position 3 before the notice pages go, so it comes first.
        {"the other page order", 10, [](TForm1WG&) { Einstellungen().standard_page_order = false; }, {6, 3, 4, 5, 7}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        certprint_test::AusweisAusfuellen(*F);
        Einstellungen().standard_page_order = true;
        fall.setzen(*F);
        ASSERT_TRUE(F->PDFAusgabe(fall.satz));
        EXPECT_EQ(F->PdfDatei(), Ziel);
        const std::vector<std::string> seiten = Seitentexte(Ziel);
        EXPECT_EQ(Vorlagenseiten(seiten), fall.seiten);
        for (const std::string& s : seiten) EXPECT_EQ(zahlenpruefung::Zahlbefunde(s), std::vector<std::string>{}) << s;
        if (fall.satz == 10 && seiten.size() >= 3 && Vorlagenseite(seiten[0]) == 3) {
            EXPECT_TRUE(Hat(seiten[0], "Lindenweg 4, 48149 M\xC3\xBCnster")) << seiten[0];
            const bool verbrauch = F->cbVerbrauch->GetCheck() == BF_CHECKED;
            // Page 5 stays unfilled without the consumption basis.
            EXPECT_EQ(Hat(seiten[2], "131,7"), verbrauch) << seiten[2];
            EXPECT_EQ(Hat(seiten[2], "Weitere Verbrauchsdaten auf gesondertem Blatt"), fall.seiten.back() == 9);
            EXPECT_EQ(Hat(seiten[2], "01.01.2003"), verbrauch);
            EXPECT_FALSE(Hat(seiten[2], "01.01.2004"));
            if (fall.seiten.back() == 9) {
                EXPECT_TRUE(Hat(seiten.back(), "01.01.2004"));
                EXPECT_FALSE(Hat(seiten.back(), "01.01.2003"));
            }
        }
    }
    for (const std::string& m : Meldungen()) ADD_FAILURE() << m;
}

TEST_F(PdfAusgabe, MissingTemplatesGiveTheProgramsMessageAndNoFile)
{
    // A program folder without its templates, then one with the template but without the
    // coordinate file: the message, no file.
    const std::string leer = Basis.Datei("programm/");
    fs::create_directories(leer + "Vorlagen");
    F->Programmordner = leer;
    const std::string ohneVorlage = "\xD6" "ffnen der Vorlage (" + leer + "Vorlagen/template_20_ohneQS.t4d) nicht m\xF6glich!";
    const std::string ohneKoordinaten = "Zugriff auf Vorlagen:" + leer + "Vorlagen/coor.ovr nicht m\xF6glich!";
    const struct
    {
        bool vorlageDa;
        int satz;
        const std::string& meldung;
    } faelle[] = {{false, 10, ohneVorlage}, {false, 20, ohneVorlage}, {true, 10, ohneKoordinaten}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung);
        if (f.vorlageDa)
            fs::copy_file(AusgabeProgrammordner() + "Vorlagen/template_20_ohneQS.t4d",
                          leer + "Vorlagen/template_20_ohneQS.t4d", fs::copy_options::skip_existing);
        TModalHandler boxen;
        EXPECT_FALSE(F->PDFAusgabe(f.satz));
        ASSERT_EQ(boxen.Shown().size(), 1u);
        EXPECT_EQ(boxen.Shown()[0].Text, Cp1252ToUtf8(f.meldung));
        EXPECT_FALSE(fs::exists(Ziel));
    }
}

TEST_F(PdfAusgabe, FailuresEndTheOutputAndSayWhy)
{
    // The save dialog cancelled: no file, no path.
    Startwerte().Ausgabeart = 30;
    Dialoge.FileName("");
    EXPECT_FALSE(F->PDFAusgabe(10));
    EXPECT_TRUE(F->PdfDatei().empty());
    EXPECT_FALSE(fs::exists(Ziel));
    EXPECT_TRUE(Meldungen().empty());

    // A folder that is not there: said as it is, no retry.
    Startwerte().Ausgabeart = 0;
    Startwerte().PdfZielDatei = Basis.Datei("fehlt/ausweis.pdf");
    EXPECT_FALSE(F->PDFAusgabe(10));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0], "Die pdf-Datei " + Basis.Datei("fehlt/ausweis.pdf") +
                                  " kann nicht geschrieben werden.\nDer Ordner der Datei ist nicht vorhanden.");
    EXPECT_EQ(F->StatusBar1->GetText(), "Bereit");

    // An existing file and No to the question keeps it.
    Startwerte().PdfZielDatei = Ziel;
    Startwerte().UeberschreibenFragen = true;
    std::ofstream(Ziel) << "alt";
    Dialoge.MessageBoxAnswer(IDNO);
    EXPECT_FALSE(F->PDFAusgabe(10));
    EXPECT_EQ(fs::file_size(Ziel), 3u);
    ASSERT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(Meldungen()[1], "Datei  \"" + Ziel +
                                  "\n\"  \xC3\xBC"
                                  "berschreiben?");

    // Incomplete data (from the menu: the status bar is ready again) and a missing picture.
    F->AN->SetCaption("");
    F->MenueSymbolleiste(CM_MENUPDF);
    EXPECT_EQ(F->StatusBar1->GetText(), "Bereit");
    ASSERT_EQ(Meldungen().size(), 3u);
    EXPECT_EQ(Meldungen()[2].rfind("DatenStatus:", 0), 0u);
    F->AN->SetCaption("187");
    F->GebaeudefotoPfad = Basis.Datei("fehlt.jpg");
    EXPECT_FALSE(F->PDFAusgabe(10));
    ASSERT_EQ(Meldungen().size(), 4u);
    EXPECT_EQ(Meldungen()[3], "Zugriff auf Graphik f\xC3\xBCr [Geb\xC3\xA4udefoto] nicht m\xC3\xB6glich!");
    EXPECT_EQ(fs::file_size(Ziel), 3u);
}

TEST_F(PdfAusgabe, ALongAddressGivesAFileNameTheFileSystemTakes)
{
    TVexaCommons& v = VexaCommons();
    const std::string lang(240, '\xE4'); // two bytes each in UTF-8
    const struct
    {
        std::string name, praefix, soll;
    } faelle[] = {
        {"M\xFCller, Haus 1", "", "M\xFCller__Haus_1.pdf"},
        {lang, "123456-0ABCD ", "123456-0ABCD " + lang.substr(0, 119) + ".pdf"},
        {"a" + lang, "", "a" + lang.substr(0, 125) + ".pdf"},
    };
    for (const auto& f : faelle) {
        const std::string n = v.MakePdfFilename(f.name, f.praefix);
        EXPECT_EQ(n, f.soll);
        EXPECT_LE(Cp1252ToUtf8(n).size(), 255u);
    }
    // The output into the temporary folder with a street of 200 characters.
    const std::string tmp = Basis.Datei("tmp");
    fs::create_directories(tmp);
    ::setenv("TMPDIR", tmp.c_str(), 1);
    Startwerte().PdfZielGegeben = false;
    F->Objekt_Strasse->SetCaption((std::string(190, 'x') + " Stra\xDF" "e 12").c_str());
    const bool ok = F->PDFAusgabe(10);
    ::unsetenv("TMPDIR");
    ASSERT_TRUE(ok) << (Meldungen().empty() ? "" : Meldungen()[0]);
    EXPECT_TRUE(fs::exists(Cp1252ToUtf8(F->PdfDatei())));
    EXPECT_EQ(F->PdfDatei().rfind(tmp + "/", 0), 0u);
}

// A text the program set longer than its box holds (read from a file) prints cut, and the
// output names it once by its caption and the pages of the file, in the page order the
// settings give; a batch run tells it on the standard error output and succeeds.
TEST_F(PdfAusgabe, ATextPrintedCutIsNamedWithThePagesOfTheFile)
{
    Einstellungen().standard_page_order = false; // pages 6, 3, 4, 5, 7
    F->Objekt_Typ->SetCaption(layout::Lang(300, "Mehrfamilienhaus").c_str());
    ASSERT_TRUE(F->PDFAusgabe(10));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0],
              Cp1252ToUtf8("Diese Texte sind l\xE4nger, als ihr Feld im Formular fasst, und stehen in der "
                           "pdf-Datei gek\xFCrzt (am Ende \x85):\n\nGeb\xE4udetyp (Seiten 2 und 5)\n\n"
                           "K\xFCrzen Sie diese Texte, damit das Formular sie vollst\xE4ndig zeigt."));
    const std::vector<std::string> seiten = Seitentexte(Ziel);
    ASSERT_EQ(Vorlagenseiten(seiten), (std::vector<int>{6, 3, 4, 5, 7}));
    for (size_t i : {1u, 4u}) EXPECT_TRUE(Hat(seiten[i], "\xE2\x80\xA6")) << seiten[i];
    Startwerte().BatchModus = true;
    Startwerte().BatchPdfDatei = Basis.Datei("batch.pdf");
    Startwerte().BatchFehlerDatei = Basis.Datei("batch.err");
    EXPECT_TRUE(F->PDFAusgabe(10));
    EXPECT_FALSE(Startwerte().BatchMeldung);
    EXPECT_FALSE(fs::exists(Startwerte().BatchFehlerDatei));
    EXPECT_EQ(Meldungen().size(), 1u);
}

TEST_F(PdfAusgabe, ABatchRunTakesCancelAndReportsThroughTheErrorFile)
{
    Startwerte().BatchModus = true;
    Startwerte().BatchPdfDatei = Basis.Datei("fehlt/batch.pdf");
    Startwerte().BatchFehlerDatei = Basis.Datei("batch.err");
    EXPECT_FALSE(F->PDFAusgabe(10));
    std::ifstream in(Startwerte().BatchFehlerDatei, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.rfind("Die pdf-Datei " + Startwerte().BatchPdfDatei + " kann nicht geschrieben werden.", 0), 0u);
    EXPECT_TRUE(Dialoge.Shown().empty());
}

// Values at and beyond the end of the scale: the value box and its unit stay on the page
// whole (pdftotext reads only what lies inside it); the pictures are kept to look at.
TEST_F(PdfAusgabe, ValuesBeyondTheScaleStayInsideThePage)
{
    for (const char* wert : {"399", "400", "1000"}) {
        SCOPED_TRACE(wert);
        F->qP->SetCaption(wert);
        F->qE->SetCaption(wert);
        ASSERT_TRUE(F->PDFAusgabe(10));
        const std::vector<std::string> seiten = Seitentexte(Ziel);
        const std::vector<int> nummern = Vorlagenseiten(seiten);
        const auto seite = std::find(nummern.begin(), nummern.end(), 4);
        ASSERT_NE(seite, nummern.end());
        const std::string& text = seiten[static_cast<size_t>(seite - nummern.begin())];
        const std::string zahl = std::string(wert) == "1000" ? "1.000,0" : std::string(wert) + ",0";
        size_t n = 0;
        for (size_t p = text.find(zahl + " kWh/(m\xC2\xB2"); p != std::string::npos; p = text.find(zahl + " kWh/(m\xC2\xB2", p + 1)) ++n;
        // The two arrows' boxes and the primary-energy row of the page.
        EXPECT_EQ(n, 3u) << text;
        const std::string bild = certprint_test::Bilddatei(std::string("certprint_skala_") + wert);
        const std::string befehl = "pdftoppm -r 60 -png -f " + std::to_string(seite - nummern.begin() + 1) + " -l " +
                                   std::to_string(seite - nummern.begin() + 1) + " '" + Ziel + "' '" + bild + "'";
        EXPECT_EQ(std::system(befehl.c_str()), 0);
    }
}

TEST_F(PdfAusgabe, EveryPageOfBothOutputsAsPictures)
{
    certprint_test::VerbrauchAusfuellen(*F, 6);
    certprint_test::EmpfehlungenAusfuellen(*F, 10);
    F->cbEEHeizung->Check();
    F->cbFensterlueftung->Check();
    F->rbEVWWenthalten->Check();
    for (auto [satz, name] : {std::pair{10, "certprint_ausweis"}, std::pair{20, "certprint_aushang"}}) {
        ASSERT_TRUE(F->PDFAusgabe(satz));
        const std::string bild = certprint_test::Bilddatei(name);
        const std::string befehl = "pdftoppm -r 60 -png '" + Ziel + "' '" + bild + "'";
        EXPECT_EQ(std::system(befehl.c_str()), 0);
    }
    EXPECT_TRUE(Meldungen().empty());
}

} // namespace
