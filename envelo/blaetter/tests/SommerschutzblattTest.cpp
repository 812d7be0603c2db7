// The summer heat protection sheets of both editions on the recording device: the build-up
// of the permitted value for a table of rooms computed by the room calculation, the room
// and window table with its rows, the rooms without a proof after the standard or without
// data, the page list of two rooms, the caption of the later editions, the opening from the
// main menu, and the two-room sheets as reviewed page logs, pictures and PDF files, every
// page through the layout check.

#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"
#include "Seitenprotokoll.h"

#include "blaetter/Datenblattfenster.h"
#include "shell/TProgrammDatenblaetter.h"

#include "dewpoint/text/TText.h"
#include "gdi/RecordingBackend.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TSWFenster.h"
#include "model/TSWRaum.h"
#include "owl/Printing.h"
#include "owl/TMDI.h"
#include "programm/EnveloIds.h"
#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "shell/TBauphysPrintout.h"
#include "support/Layoutpruefung.h"
#include "toolbelt/QVRSprintf.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using gdi::TKind;
using TSeite = void (TDatenWindow::*)(TDC&, TSWRaum*, int);

// One window of a fixture room.
struct TFensterDaten {
    double A_w = 2.0;           // [m2]
    double Neigung = 90.0;      // [°]
    int16_t Orientierung = 0;
    double g = 0.6;
    double F_C = 1.0;
    double F_F = 0.7;
    bool Dachfenster = false;
};

// The cells a draw step wrote: row and first column of the cell, its text (Windows-1252).
using TZellen = std::map<std::pair<int, int>, std::string>;

class TSommerschutzblattTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        if (HasFatalFailure()) return;
        P = Zustand().Projekt();
        for (TSWRaumListe* l : {&V().SWRaeume2001, &V().SWRaeume2003}) l->Flush();
        for (TSWFensterListe* l : {&V().SWFenster2001, &V().SWFenster2003}) l->Flush();
        V().SommerKlimaregion = 1;
        V().SWBerechnungsvariante = 0;
        image::SetField(P->Beschreibung.Spalte1[2], "Haus Sonnenhang");
        image::SetField(P->Beschreibung.Spalte1[3], "Lindenweg 4");
        image::SetField(P->Beschreibung.Spalte1[4], "12345");
        image::SetField(P->Beschreibung.Spalte1[5], "Musterstadt");
        SetSPRINTFCharacters(0, ',');
    }
    void TearDown() override
    {
        for (TMDIChild* k : Rahmen()->GetClientWindow()->GetMDIChildren())
            if (dynamic_cast<TDatenWindow*>(k)) {
                k->Destroy();
                delete k;
            }
        ProcessPendingEvents();
        DatenblaetterSetzen(nullptr);
        SetSPRINTFCharacters('.', ',');
        TEnveloTest::TearDown();
    }
    TProjekt& V() { return *P->AktVariante; }
    TSWFensterListe& FensterListe(bool spaeter) { return spaeter ? V().SWFenster2003 : V().SWFenster2001; }

    // A room of the 2001 group (spaeter false) or of the later one with its windows, in its
    // list, computed as the variant's calculation computes it.
    TSWRaum& Raum(bool spaeter, const std::vector<TFensterDaten>& fenster = {}, const char* name = "Kind 1")
    {
        auto* r = new TSWRaum(spaeter);
        r->Nummer = static_cast<int16_t>((spaeter ? V().SWRaeume2003 : V().SWRaeume2001).GetItemsInContainer());
        image::SetField(r->Name, name);
        r->A_HF = 10.0;
        r->A_G = 10.0;
        r->A_AW = 24.0;
        for (const TFensterDaten& d : fenster) {
            auto* f = new TSWFenster();
            f->Nummer = static_cast<int16_t>(FensterListe(spaeter).GetItemsInContainer() + 1);
            f->A_w = d.A_w;
            f->Neigung = d.Neigung;
            f->Orientierung = d.Orientierung;
            f->g = d.g;
            f->F_C = d.F_C;
            f->F_F = d.F_F;
            f->Dachfenster = d.Dachfenster ? 1 : 0;
            f->RaumNummer = r->Nummer;
            FensterListe(spaeter).Add(f);
            r->FensterListe.Add(TTypNummer(0, f->Nummer));
        }
        (spaeter ? V().SWRaeume2003 : V().SWRaeume2001).Add(r);
        Berechnen(*r, spaeter);
        return *r;
    }
    void Berechnen(TSWRaum& r, bool spaeter)
    {
        r.SWBerechnen(V().SommerKlimaregion, FensterListe(spaeter), spaeter, V().SWBerechnungsvariante != 0);
    }
    TDatenWindow& Blatt(bool spaeter)
    {
        if (!W[spaeter]) {
            W[spaeter] = dynamic_cast<TDatenWindow*>(
                Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Sommer", spaeter ? BlattSWA1 : BlattSW));
            SetSPRINTFCharacters(0, ','); // the sheet set its own
        }
        EXPECT_NE(W[spaeter], nullptr);
        return *W[spaeter];
    }
    // One page function drawn for the room on the shown page.
    void Malen(TRecordingDC& dc, bool spaeter, TSeite seite, TSWRaum* raum)
    {
        TDatenWindow& w = Blatt(spaeter);
        w.AktBlock = TBlock();
        w.AktBlock.Rechteck = w.AktBlock.Inhalt = TRect(w.Druckbereich.left, 100, w.Druckbereich.right, 100);
        w.AktBlock.Seite = w.Text->SichtbareSeite + 1;
        (w.*seite)(dc, raum, 1);
    }
    // The cells one page function writes for the room on the shown page.
    TZellen Zellen(bool spaeter, TSeite seite, TSWRaum* raum)
    {
        TDatenWindow& w = Blatt(spaeter);
        TRecordingDC dc;
        Malen(dc, spaeter, seite, raum);
        TZellen z;
        // A label with symbols is drawn in pieces: each piece goes to the cell it stands in,
        // written back in the sheet's notation (an index after "_", a letter of the Symbol
        // face as its word), so that a cell reads as the sheet's source writes it.
        std::map<std::pair<int, int>, std::vector<const gdi::TRecord*>> stuecke;
        for (const auto& rec : dc.Records()) {
            if (rec.Prim.Kind != TKind::Text) continue;
            if (!rec.Prim.Text.FromDrawText) {
                const TPoint& p = rec.Prim.Text.Reference;
                const int mitte = p.y + rec.Prim.Text.Extent.cy / 2;
                for (int i = 0; i < w.AnzahlZeilen; ++i)
                    for (int c = 0; c < 8; ++c) {
                        const TRect& r = w.ZelleAn(i, c);
                        if (r.IsEmpty() || p.x < r.left || p.x >= r.right || mitte < r.top || mitte >= r.bottom) continue;
                        if (r.top == w.ZeileY[static_cast<size_t>(i)] && r.left == w.SpalteX[static_cast<size_t>(c)])
                            stuecke[{i, c}].push_back(&rec);
                    }
                continue;
            }
            const TRect& r = rec.Prim.Text.DrawTextRect;
            int zeile = -1, spalte = -1;
            for (int i = 0; i < w.AnzahlZeilen; ++i)
                if (w.ZeileY[static_cast<size_t>(i)] == r.top) zeile = i;
            // A line's box is its cell's less the inner margin on the side it is aligned to.
            for (int i = 0; i < 8; ++i)
                if (w.SpalteX[static_cast<size_t>(i)] <= r.left && (spalte < 0 || w.SpalteX[static_cast<size_t>(i)] >= w.SpalteX[static_cast<size_t>(spalte)]))
                    spalte = i;
            z[{zeile, spalte}] = rec.Prim.Text.Raw;
        }
        for (const auto& [zelle, teile] : stuecke) {
            int groesste = 0;
            for (const gdi::TRecord* x : teile) groesste = std::max(groesste, std::abs(x->State.Font.GetLogFont().lfHeight));
            std::string t;
            for (const gdi::TRecord* x : teile) {
                const LOGFONT& f = x->State.Font.GetLogFont();
                if (std::string(f.lfFaceName) == "Symbol") t += Wort(x->Prim.Text.Raw);
                else t += (std::abs(f.lfHeight) < groesste ? "_" : "") + x->Prim.Text.Raw;
            }
            z[zelle] = t;
        }
        return z;
    }
    // A character of the Symbol face as the sheet's source writes it.
    static std::string Wort(const std::string& zeichen)
    {
        static const std::map<std::string, std::string> woerter = {
            {"\xA3", "<="}, {"\xB3", ">="}, {"S", "Sum "}, {"D", "Delta "}, {"F", "Phi"}, {"q", "Theta"}, {"Y", "Psi"}};
        const auto it = woerter.find(zeichen);
        return it == woerter.end() ? "<" + zeichen + ">" : it->second;
    }
    static std::string In(const TZellen& z, int zeile, int spalte)
    {
        const auto it = z.find({zeile, spalte});
        return it == z.end() ? std::string("<leer>") : it->second;
    }
    static bool Hat(const TZellen& z, const std::string& teil)
    {
        for (const auto& [k, t] : z)
            if (t.find(teil) != std::string::npos) return true;
        return false;
    }

    TGesamtProjekt* P = nullptr;
    TDatenWindow* W[2] = {nullptr, nullptr};
};

TSeite Smax(bool spaeter) { return spaeter ? &TDatenWindow::SommerschutzA1SmaxZeichnen : &TDatenWindow::SommerschutzSmaxZeichnen; }
TSeite Tabelle(bool spaeter)
{
    return spaeter ? &TDatenWindow::SommerschutzA1FensterZeichnen : &TDatenWindow::SommerschutzFensterZeichnen;
}

// The build-up prints the supplements, the permitted value and the labels of the room
// calculation, in both editions.
TEST_F(TSommerschutzblattTest, TheBuildUpShowsTheSupplementsOfTheRoomCalculation)
{
    enum TAusgabe { DIN2001, DIN2003, EntwurfA1 };
    struct Fall {
        const char* name;
        TAusgabe ausgabe;
        short region;
        int16_t bauart;
        bool nacht, verglasung, vorrichtung, orientierung;
        std::vector<TFensterDaten> fenster;
        std::vector<std::string> zuschlaege; // rows 4 on, column 5
        const char* summe;
        int labelZeile;
        const char* label; // 2-5 of that row
    } faelle[] = {
        {"2001 all supplements", DIN2001, 2, 1, true, true, false, false, {{7.0}},
         {"-0,040", "-0,030", "0,030", "0,040", "0,000", "0,000", "-0,040"}, "0,140", 10,
         " Fensterfl\xE4" "chenanteil f = 70% "},
        {"2001 heavy with night ventilation", DIN2001, 1, 0, true, false, false, false, {{2.0}},
         {"0,000", "0,000", "0,050", "0,000", "0,000", "0,000", "0,000"}, "0,230", 5, " schwere Bauart "},
        {"2001 extremely light without it", DIN2001, 1, 2, false, false, false, true, {{2.0}},
         {"0,000", "-0,100", "0,000", "0,000", "0,000", "0,100", "0,000"}, "0,180", 6, " Keine erh\xF6hte Nachtl\xFC" "ftung "},
        {"2001 f of exactly 0.65", DIN2001, 0, 0, false, false, false, false, {{6.5}},
         {"0,000", "0,000", "0,000", "0,000", "0,000", "0,000", "0,000"}, "0,180", 4, " Normale sommerliche Belastung "},
        {"2001 a 60 degree window is tilted", DIN2001, 1, 0, false, false, false, false, {{2.0, 60.0}, {2.0, 60.1}},
         {"0,000", "0,000", "0,000", "0,000", "-0,024", "0,000", "0,000"}, "0,156", 8, " Fensterneigung < 60\xB0"},
        {"2001 both glazing flags count once", DIN2001, 1, 0, false, true, true, false, {{2.0}},
         {"0,000", "0,000", "0,000", "0,040", "0,000", "0,000", "0,000"}, "0,220", 7,
         " Sonnenschutzvorrichtung: g_total < 0,4"},
        {"2003-07 region C", DIN2003, 2, 1, true, true, false, false, {{4.0}},
         {"0,015", "0,100", "0,020", "0,030", "0,000", "0,000"}, "0,165", 5, " mittlere Bauart (f_gew = 1,000)"},
        {"draft amendment region C", EntwurfA1, 2, 1, true, true, false, false, {{4.0}},
         {"-0,025", "0,027", "0,020", "0,030", "0,000", "0,000"}, "0,172", 5, " leichte Bauart (f_gew = 1,000)"},
        {"2003-07 north window", DIN2003, 1, 0, false, false, false, false, {{4.0, 90.0, 7}},
         {"0,030", "0,115", "0,000", "0,000", "0,000", "0,100"}, "0,245", 9, " Orientierung(f_nord = 1,000)"},
        {"2003-07 roof window", DIN2003, 1, 0, false, false, false, false, {{4.0, 30.0, 0, 0.6, 1.0, 0.7, true}},
         {"0,030", "0,124", "0,000", "0,000", "-0,048", "0,000"}, "0,106", 8, " Fensterneigung < 60\xB0(f_neig = 0,400)"},
        {"2003-07 device without glazing", DIN2003, 1, 0, false, false, true, false, {{4.0}},
         {"0,030", "0,115", "0,000", "0,030", "0,000", "0,000"}, "0,175", 7, " Sonnenschutzvorrichtung: g_total < 0,4"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const bool spaeter = f.ausgabe != DIN2001;
        V().SommerKlimaregion = f.region;
        V().SWBerechnungsvariante = f.ausgabe == EntwurfA1 ? 1 : 0;
        TSWRaum& r = Raum(spaeter, f.fenster);
        r.Bauart = f.bauart;
        r.Nachtlueftung = f.nacht;
        r.Sonnenschutzverglasung = f.verglasung;
        r.Konvertierungscode = 10; // glazing kind 1 where the option is chosen
        r.SonnenschutzG04 = f.vorrichtung;
        r.OrientierungZuschlag = f.orientierung;
        Berechnen(r, spaeter);
        const TZellen z = Zellen(spaeter, Smax(spaeter), &r);
        EXPECT_EQ(Blatt(spaeter).AnzahlZeilen, 16);
        for (size_t i = 0; i < f.zuschlaege.size(); ++i)
            EXPECT_EQ(In(z, 4 + static_cast<int>(i), 5), f.zuschlaege[i]) << "row " << 4 + i;
        const int summe = spaeter ? 10 : 11;
        EXPECT_EQ(In(z, summe, 0), " Summe = S_max"); // a label with symbols: its trailing blank draws nothing
        EXPECT_EQ(In(z, summe, 5), f.summe);
        EXPECT_EQ(In(z, f.labelZeile, 2), f.label);
        const char* basis = f.ausgabe == DIN2001 ? " 0,180 " : f.ausgabe == DIN2003 ? "--" : "0,120";
        EXPECT_EQ(In(z, 2, 5), basis);
        EXPECT_EQ(In(z, 1, 0), f.ausgabe == DIN2003 ? " Sonneneintrags-H\xF6" "chstwert S_zul" : " Sonneneintrags-H\xF6" "chstwert S_max");
        // Condition and verdict follow the room's S and fulfilled flag.
        const bool ueber = r.S > r.S_zul;
        ASSERT_EQ(r.Erfuellt, ueber ? 0 : 1);
        const std::string s = QVR_format("%4.3lf", r.S), zul = QVR_format("%4.3lf", r.S_zul);
        const std::string name = f.ausgabe == DIN2003 ? "S_zul" : "S_max";
        EXPECT_EQ(In(z, summe + 2, 0), " Bedingung S <= " + name + (ueber ? " ist nicht erf\xFCllt, da " : " ist erf\xFCllt, da ") +
                                           s + (ueber ? " > " : " <= ") + zul);
        const std::string nicht = ueber ? "nicht " : "";
        const std::string norm = f.ausgabe == DIN2001 ? "' nach DIN 4108-2:2001-03 sind " + nicht + "erf\xFCllt. "
                                 : f.ausgabe == DIN2003 ? "' nach DIN 4108-2:2003-07 sind " + nicht + "erf\xFCllt "
                                                        : "' nach E DIN 4108-2/A1:2002-02 sind " + nicht + "erf\xFCllt ";
        EXPECT_EQ(In(z, summe + 4, 0), std::string(" Die Anforderungen f\xFCr den Raum 'Kind 1") + norm);
    }
}

TEST_F(TSommerschutzblattTest, TheConditionComparesSAndTheVerdictFollowsTheFlag)
{
    for (bool spaeter : {false, true}) {
        SCOPED_TRACE(spaeter);
        TSWRaum& r = Raum(spaeter, {{2.0}});
        const int zeile = spaeter ? 12 : 13;
        const std::string name = spaeter ? "S_zul" : "S_max";
        r.S = r.S_zul = 0.125;
        EXPECT_EQ(In(Zellen(spaeter, Smax(spaeter), &r), zeile, 0),
                  " Bedingung S <= " + name + " ist erf\xFCllt, da 0,125 <= 0,125");
        r.S = 0.126;
        r.Erfuellt = 0;
        const TZellen z = Zellen(spaeter, Smax(spaeter), &r);
        EXPECT_EQ(In(z, zeile, 0), " Bedingung S <= " + name + " ist nicht erf\xFCllt, da 0,126 > 0,125");
        EXPECT_NE(In(z, zeile + 2, 0).find("sind nicht erf\xFCllt"), std::string::npos);
        // Equal at three places: the figures take the place that decides, the sum included.
        r.S = 0.12512;
        const TZellen knapp = Zellen(spaeter, Smax(spaeter), &r);
        EXPECT_EQ(In(knapp, zeile, 0), " Bedingung S <= " + name + " ist nicht erf\xFCllt, da 0,1251 > 0,1250");
        EXPECT_EQ(In(knapp, zeile - 2, 5), "0,1250");
    }
}

// Supplements whose rounded figures would not add up to the rounded sum are printed with the
// place they need: 3 x 0,0344 = 0,1032, where three places give 3 x 0,034 under 0,103.
TEST_F(TSommerschutzblattTest, TheSupplementsAddUpToTheirPrintedSum)
{
    for (bool spaeter : {false, true}) {
        SCOPED_TRACE(spaeter);
        TSWRaum& r = Raum(spaeter, {{2.0}});
        std::fill(std::begin(r.Zuschlaege), std::end(r.Zuschlaege), 0.0);
        for (int i = 0; i < 3; ++i) r.Zuschlaege[i] = 0.0344;
        r.S_zul = (spaeter ? 0.0 : 0.18) + 3 * 0.0344;
        r.S = 0.05;
        const TZellen z = Zellen(spaeter, Smax(spaeter), &r);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(In(z, 4 + i, 5), "0,0344") << i;
        EXPECT_EQ(In(z, spaeter ? 10 : 11, 5), spaeter ? "0,1032" : "0,2832");
    }
}

// The symbols are drawn as the proof's window pages draw them: "<=" as the relation sign of the
// Symbol face, the sum as its sigma, indices lowered in a smaller size; no "_" or "<=" is printed.
TEST_F(TSommerschutzblattTest, SymbolsAreDrawnAsSymbols)
{
    for (bool spaeter : {false, true}) {
        SCOPED_TRACE(spaeter);
        TSWRaum& r = Raum(spaeter, {{2.0}});
        int zeichen = 0, sigma = 0, tief = 0;
        for (TSeite seite : {Smax(spaeter), Tabelle(spaeter)}) {
            TRecordingDC dc;
            Malen(dc, spaeter, seite, &r);
            int gross = 0;
            for (const auto& rec : dc.Records())
                if (rec.Prim.Kind == TKind::Text) gross = std::max(gross, std::abs(rec.State.Font.GetLogFont().lfHeight));
            for (const auto& rec : dc.Records()) {
                if (rec.Prim.Kind != TKind::Text) continue;
                const std::string& t = rec.Prim.Text.Raw;
                const LOGFONT& f = rec.State.Font.GetLogFont();
                EXPECT_EQ(t.find("<="), std::string::npos) << t;
                EXPECT_EQ(t.find('_'), std::string::npos) << t;
                const bool symbol = std::string(f.lfFaceName) == "Symbol";
                zeichen += symbol && t == "\xA3";
                sigma += symbol && t == "S";
                tief += !symbol && (t == "max" || t == "zul" || t == "w") && std::abs(f.lfHeight) < gross;
            }
        }
        EXPECT_GE(zeichen, 2); // the condition "S <= S_max" and its figures' comparison
        EXPECT_EQ(sigma, 1);   // the sum of S
        EXPECT_GE(tief, 3);
    }
}

// A proof that cannot be made after the standard shows the entered verdict alone; a room whose
// data are missing shows that line, never the stale S_max of an earlier calculation with a
// fulfilled condition at S = -1.000.
TEST_F(TSommerschutzblattTest, RoomsWithoutAProofOrWithoutDataShowNoBuildUp)
{
    for (bool spaeter : {false, true}) {
        SCOPED_TRACE(spaeter);
        TSWRaum& r = Raum(spaeter, {{2.0}, {3.0}});
        ASSERT_GT(r.S_zul, 0.0);
        // Missing data: the calculation keeps S_max, and the room is not met.
        (spaeter ? r.A_G : r.A_HF) = 0.0;
        Berechnen(r, spaeter);
        ASSERT_EQ(r.S, -1.0);
        ASSERT_EQ(r.Erfuellt, 0);
        TZellen z = Zellen(spaeter, Smax(spaeter), &r);
        EXPECT_EQ(Blatt(spaeter).AnzahlZeilen, 16);
        EXPECT_EQ(z.size(), 1u);
        EXPECT_EQ(In(z, 0, 0), " Fehlende Daten: Nachweis kann f\xFCr diesen Raum nicht gef\xFChrt werden!");
        z = Zellen(spaeter, Tabelle(spaeter), &r);
        EXPECT_EQ(Blatt(spaeter).AnzahlZeilen, 14);
        EXPECT_EQ(In(z, spaeter ? 4 : 3, 0), " Fehlende Daten: Nachweis kann f\xFCr diesen Raum nicht gef\xFChrt werden!");
        EXPECT_FALSE(Hat(z, "Zugeh\xF6rige Fenster"));
        EXPECT_FALSE(Hat(z, "Sonneneintragskennwert"));
        if (!spaeter) EXPECT_EQ(In(z, 1, 0).find(" Au\xDF" "enwandfl\xE4" "che des Raumes"), 0u);
        if (!spaeter) EXPECT_NE(In(z, 1, 0).find("A_HF =  0,00 m\xB2 "), std::string::npos);

        // Not after the standard: the verdict of the more exact procedure, the windows without S.
        (spaeter ? r.A_G : r.A_HF) = 10.0;
        r.NachweisMoeglich = 0;
        for (int16_t code : {int16_t(10), int16_t(21)}) {
            r.Konvertierungscode = code;
            Berechnen(r, spaeter);
            z = Zellen(spaeter, Smax(spaeter), &r);
            EXPECT_EQ(z.size(), 1u);
            EXPECT_EQ(In(z, 0, 0), std::string(" Die Anforderungen f\xFCr den Raum 'Kind 1' sind nach einem genaueren "
                                               "Berechnungsverfahren ") +
                                       (code == 10 ? "erf\xFCllt. " : "nicht erf\xFCllt. "));
        }
        z = Zellen(spaeter, Tabelle(spaeter), &r);
        EXPECT_EQ(In(z, 1, 0), "Der Nachweis f\xFCr den Raum kann nicht nach DIN 4108-2 gef\xFChrt werden.");
        EXPECT_EQ(In(z, 4, 0), " Zugeh\xF6rige Fenster ");
        EXPECT_EQ(In(z, spaeter ? 11 : 11, 0), " Summe");
        EXPECT_FALSE(Hat(z, "Sonneneintragskennwert"));
        EXPECT_FALSE(Hat(z, "A_G"));
    }
}

// Rows of the room and window table: one and eight windows in both editions; a room without
// a window proves nothing and shows the missing-data line, never S = 0,000.
TEST_F(TSommerschutzblattTest, TheWindowTableGrowsByTwoRowsPerWindow)
{
    struct Fall {
        bool spaeter;
        int fenster, zeilen, summe, s;
    } faelle[] = {{false, 0, 10, 6, 8}, {true, 0, 10, 7, 9}, {false, 1, 12, 8, 10}, {true, 1, 12, 9, 11},
                  {false, 8, 26, 22, 24}, {true, 8, 26, 23, 25}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.spaeter << " " << f.fenster);
        TSWRaum& r = Raum(f.spaeter, std::vector<TFensterDaten>(static_cast<size_t>(f.fenster), TFensterDaten{1.0}));
        const TZellen z = Zellen(f.spaeter, Tabelle(f.spaeter), &r);
        EXPECT_EQ(Blatt(f.spaeter).AnzahlZeilen, f.zeilen);
        if (f.fenster == 0) {
            EXPECT_EQ(r.S, -1.0);
            EXPECT_EQ(r.Erfuellt, 0);
            EXPECT_EQ(In(z, f.spaeter ? 4 : 3, 0), " Fehlende Daten: Nachweis kann f\xFCr diesen Raum nicht gef\xFChrt werden!");
            EXPECT_FALSE(Hat(z, "Sonneneintragskennwert"));
            continue;
        }
        EXPECT_EQ(In(z, f.summe, 0), " Summe");
        EXPECT_EQ(In(z, f.summe, 4), QVR_format("%3.2lf m\xB2 ", f.fenster * 1.0));
        const std::string s = QVR_format("%4.3lf", r.S);
        EXPECT_EQ(In(z, f.s, 0),
                  (f.spaeter ? " Sonneneintragskennwert S = Sum (A_w \xB7 g \xB7 F_C) / A_G = "
                             : " Sonneneintragskennwert S = Sum (A_w \xB7 g \xB7 F_C) \xB7 (F_F / 0,7) / A_HF = ") + s);
        if (f.fenster) {
            EXPECT_EQ(In(z, f.summe - 1, 0), " Sonnenschutzvorrichtung: Ohne Sonnenschutzvorrichtungen");
            EXPECT_EQ(In(z, f.summe - 2, 7), f.spaeter ? "0,600 " : "0,420 ");
        }
    }
    // A ninth entry and one naming no window are not listed.
    TSWRaum& r = Raum(false, std::vector<TFensterDaten>(9, TFensterDaten{1.0}));
    r.FensterListe.Add(TTypNummer(0, 99));
    (void)Zellen(false, Tabelle(false), &r);
    EXPECT_EQ(Blatt(false).AnzahlZeilen, 26);
}

// The cells of a window row in the sheet's decimal character, the orientation names, the
// roof-window column and the areas of the later editions with a net wall area below zero.
TEST_F(TSommerschutzblattTest, WindowRowsAndAreasPrintAsEntered)
{
    Blatt(false);
    Blatt(true);
    SetSPRINTFCharacters(0, ',');
    TSWRaum& alt = Raum(false, {{2.5, 90.0, 9, 0.6, 1.0, 0.8}});
    TZellen z = Zellen(false, Tabelle(false), &alt);
    const std::vector<std::string> zeile2001 = {" unbenannt", " Unten Au\xDF" "enluft ", "90,00\xB0 ",
                                                "0,80 ", "2,50 m\xB2 ", "0,60 ", "1,00 ", "1,200 "};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(In(z, 6, c), zeile2001[static_cast<size_t>(c)]) << c;
    EXPECT_EQ(In(z, 4, 3), " Abminderungs- ");
    EXPECT_EQ(In(z, 5, 3), " Faktor F_F");
    EXPECT_EQ(In(z, 5, 7), " F_C\xB7" "F_F");

    static const char* const namen[] = {" S\xFC" "d ", " S\xFC" "d-Ost ", " S\xFC" "d-West ", " Ost ", " West ",
                                        " Nord-West ", " Nord-Ost ", " Nord ", " Horizontal ", " Unten Au\xDF" "enluft "};
    std::vector<TFensterDaten> zehn;
    for (int16_t o = 0; o < 10; ++o) zehn.push_back({1.0, 90.0, o});
    TSWRaum& neu = Raum(true, std::vector<TFensterDaten>(zehn.begin(), zehn.begin() + 8));
    z = Zellen(true, Tabelle(true), &neu);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(In(z, 7 + 2 * k, 1), namen[k]);
    TSWRaum& neu2 = Raum(true, {zehn[8], zehn[9], {4.0, 30.0, 0, 0.5, 0.5, 0.7, true}});
    neu2.A_AW = 1.0;
    neu2.A_D = 5.0;
    Berechnen(neu2, true);
    z = Zellen(true, Tabelle(true), &neu2);
    EXPECT_EQ(In(z, 7, 1), namen[8]);
    EXPECT_EQ(In(z, 9, 1), namen[9]);
    EXPECT_EQ(In(z, 7, 3), " nein ");
    EXPECT_EQ(In(z, 11, 3), " ja ");
    EXPECT_EQ(In(z, 11, 2), "30,00\xB0 ");
    EXPECT_EQ(In(z, 11, 7), "1,000 ");
    EXPECT_EQ(In(z, 1, 0), " Nettogrundfl\xE4" "che A_G");
    EXPECT_EQ(In(z, 2, 0), "10,00 m\xB2 ");
    EXPECT_EQ(In(z, 2, 2), "-1,00 m\xB2 (Brutto: 1,00 m\xB2)");
    EXPECT_EQ(In(z, 2, 4), "1,00 m\xB2 (Brutto: 5,00 m\xB2)");
}

TEST_F(TSommerschutzblattTest, RegionBlocksAndRoomTexts)
{
    struct Fall {
        bool spaeter;
        short region;
        const char* text;
    } faelle[] = {
        {false, 0, " Gebiet mit normaler sommerlicher Belastung, max. mittlere monatl. Au\xDF" "entemperatur < 18\xB0" "C"},
        {false, 1, " Gebiet mit normaler sommerlicher Belastung, max. mittlere monatl. Au\xDF" "entemperatur < 18\xB0" "C"},
        {false, 2, " Gebiet mit erh\xF6hter sommerlicher Belastung, max. mittlere monatl. Au\xDF" "entemperatur > 18\xB0" "C"},
        {true, 0, " Klimaregion A: sommerk\xFChl, max. mittlere monatl. Au\xDF" "entemperatur <= 16,5\xB0" "C"},
        {true, 1, " Klimaregion B: gem\xE4\xDFigt, max. mittlere monatl. Au\xDF" "entemperatur > 16,5\xB0" "C und < 18\xB0" "C"},
        {true, 2, " Klimaregion C: sommerhei\xDF, max. mittlere monatl. Au\xDF" "entemperatur >= 18\xB0" "C "},
    };
    for (const Fall& f : faelle) {
        V().SommerKlimaregion = f.region;
        TSWRaum& r = Raum(f.spaeter, {}, "Wohnen");
        const TZellen z = Zellen(f.spaeter, f.spaeter ? &TDatenWindow::SommerschutzA1KlimaregionZeichnen
                                                      : &TDatenWindow::SommerschutzKlimaregionZeichnen,
                                 &r);
        EXPECT_EQ(Blatt(f.spaeter).AnzahlZeilen, 7);
        EXPECT_EQ(In(z, 3, 2), f.text) << f.region;
        EXPECT_EQ(In(z, 3, 0), f.spaeter ? " Sommer-Klimaregion: " : " Klimaregion: ");
        EXPECT_EQ(In(z, 0, 0), " Projekt:");
        EXPECT_EQ(In(z, 1, 0), " Haus Sonnenhang");
        EXPECT_EQ(In(z, 1, 3), "Lindenweg 4");
        EXPECT_EQ(In(z, 1, 6), "12345 Musterstadt");
        EXPECT_EQ(In(z, 4, 2), " Wohnen");
    }
    // The room text: the remark, and the text on the other proof only without the standard's.
    TSWRaum& r = Raum(false);
    TDatenWindow& w = Blatt(false);
    image::SetField(r.Hinweistext, "Simulation");
    (void)Zellen(false, &TDatenWindow::SommerschutzRaumtextZeichnen, &r);
    EXPECT_EQ(w.Blocktext, "");
    image::SetField(r.Raumtext, "S\xFC" "dzimmer");
    (void)Zellen(false, &TDatenWindow::SommerschutzRaumtextZeichnen, &r);
    EXPECT_EQ(w.Blocktext, "\nS\xFC" "dzimmer\n");
    r.NachweisMoeglich = 0;
    (void)Zellen(false, &TDatenWindow::SommerschutzRaumtextZeichnen, &r);
    EXPECT_EQ(w.Blocktext, "\nS\xFC" "dzimmer\n\nSimulation\n");
}

// Title and caption follow the edition switch; every room starts a page; a sheet whose group
// became empty shows its title alone.
TEST_F(TSommerschutzblattTest, PagesTitleAndCaption)
{
    Raum(true, {{1.0}}, "Kind 1");
    Raum(true, {{1.0}}, "Kind 2");
    TDatenWindow& w = Blatt(true);
    for (uint8_t a1 : {uint8_t(0), uint8_t(1)}) {
        V().SWBerechnungsvariante = a1;
        w.BloeckeErfassen();
        w.SeitenUmbrechen();
        EXPECT_EQ(std::string(w.Titeltext.data()), a1 ? "\n Sommerlicher W\xE4rmeschutz nach E DIN 4108-2/A1:2002-02 \n"
                                                       : "\n Sommerlicher W\xE4rmeschutz nach DIN 4108-2:2003-07 \n");
        EXPECT_EQ(w.GetCaption(), a1 ? "Sommerlicher W\xE4rmeschutz nach E DIN 4108-2/A1:2002-02"
                                     : "Sommerlicher W\xE4rmeschutz nach DIN 4108-2:2003-07");
    }
    // Page frame, title and three blocks per room; the second room on page 2.
    ASSERT_EQ(w.Blockanzahl, 1 + 1 + 2 * 3);
    std::vector<int> seiten;
    for (int i = 2; i < w.Blockanzahl; ++i) seiten.push_back(w.Bloecke[i].Seite);
    EXPECT_EQ(seiten, (std::vector<int>{1, 1, 1, 2, 2, 2}));
    // Without a room: the title and the line that says why.
    V().SWRaeume2003.Flush();
    w.BloeckeErfassen();
    w.SeitenUmbrechen();
    EXPECT_EQ(w.Blockanzahl, 3);
}

// The main menu's commands open the real sheets once each, and refuse an empty room group.
TEST_F(TSommerschutzblattTest, TheMainMenuOpensBothSheets)
{
    Raum(false, {{2.0}});
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Befehl(CM_SOMMER_DATENBLATT_2001));
        ProcessPendingEvents();
    }
    auto* w = dynamic_cast<TDatenWindow*>(Fensterverzeichnis().Sommerschutzblatt2001.Fenster);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Art, 17);
    EXPECT_EQ(w->GetCaption(), "Sommerlicher W\xE4rmeschutz nach DIN 4108-2:2001-03");
    w->BloeckeErfassen();
    w->SeitenUmbrechen();
    EXPECT_EQ(w->Blockanzahl, 1 + 1 + 3);
    EXPECT_EQ(std::string(w->Bloecke[4].Seitenfunktion), "SommerschutzSmaxZeichnen");

    ASSERT_TRUE(Befehl(CM_SOMMER_DATENBLATT));
    ProcessPendingEvents();
    EXPECT_EQ(Fensterverzeichnis().Sommerschutzblatt.Fenster, nullptr);
    ASSERT_EQ(BoxTexte().size(), 1u);
    EXPECT_EQ(BoxTexte().front(), "Datenblatt kann nicht angezeigt werden, da keine Räume definiert sind!");
    EXPECT_EQ(Boxen.front().Titel, "Sommerlicher Wärmeschutz");
    EXPECT_TRUE(Boxen.front().Typ & MB_ICONEXCLAMATION);

    Raum(true, {{2.0}});
    V().SWBerechnungsvariante = 1;
    ASSERT_TRUE(Befehl(CM_SOMMER_DATENBLATT));
    ProcessPendingEvents();
    auto* a1 = dynamic_cast<TDatenWindow*>(Fensterverzeichnis().Sommerschutzblatt.Fenster);
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->Art, 18);
    EXPECT_EQ(a1->GetCaption(), "Sommerlicher W\xE4rmeschutz nach E DIN 4108-2/A1:2002-02");
}

// --- the two-room sheets as reviewed ---

TEST_F(TSommerschutzblattTest, TwoRoomSheetsDrawAsReviewed)
{
    V().SommerKlimaregion = 2;
    for (bool spaeter : {false, true}) {
        TSWRaum& a = Raum(spaeter, {{3.2, 90.0, 0, 0.6, 0.25, 0.7}, {1.4, 90.0, 4, 0.5, 1.0, 0.8}}, "Kinderzimmer");
        image::SetField(a.Raumtext, "Dachgeschoss, Fenster nach S\xFC" "den und Westen.");
        a.Bauart = 1;
        a.A_D = 6.0;
        Berechnen(a, spaeter);
        TSWRaum& b = Raum(spaeter, {{6.0, 45.0, 8, 0.4, 1.0, 0.7, true}}, "Atelier");
        b.NachweisMoeglich = 0;
        image::SetField(b.Hinweistext, "Nachweis durch thermische Simulation.");
        Berechnen(b, spaeter);
    }
    for (bool spaeter : {false, true}) {
        SCOPED_TRACE(spaeter);
        TDatenWindow& w = Blatt(spaeter);
        w.BloeckeErfassen();
        w.SeitenUmbrechen();
        ASSERT_EQ(w.Text->Seitenanzahl, 2);
        const std::string name = spaeter ? "sommerschutz_spaeter" : "sommerschutz_2001";
        std::string protokoll;
        for (int seite = 0; seite < 2; ++seite) {
            TRecordingDC dc(TSize(891, 1260));
            w.Text->SichtbareSeite = seite;
            TRect r(0, 0, 891, 1260);
            w.Paint(dc, false, r);
            protokoll += "page " + std::to_string(seite + 1) + "\n" + blatttest::Seitenprotokoll(dc);
            // No row cut at its baseline, no label across a rule.
            for (const layout::TBefund& f : layout::Pruefen(dc.Records(), w.Druckbereich))
                ADD_FAILURE() << name << ", page " << seite + 1 << ": " << f.Beschreibung();
            QImage bild(891, 1260, QImage::Format_RGB32);
            bild.fill(Qt::white);
            {
                TDC bilddc(bild);
                w.Paint(bilddc, false, r);
            }
            ASSERT_TRUE(bild.save(QString::fromStdString(name + "_" + std::to_string(seite + 1) + ".png")));
        }
        blatttest::MitGoldvergleich(name + ".log", protokoll);
        w.Text->SichtbareSeite = 0;
        TPrinter drucker;
        TBauphysPrintout ausdruck(&drucker, "Sommer", &w, true);
        ASSERT_TRUE(drucker.PrintToPdf(ausdruck, name + ".pdf"));
        EXPECT_EQ(drucker.PagesPrinted(), 2);
    }
}

} // namespace
