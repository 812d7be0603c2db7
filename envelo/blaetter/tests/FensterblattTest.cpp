// The window pages on the recording device (the envelope part, the build-up by U_w method, the
// placed windows), the project band, the proof title page with its building data block and the
// verdict blocks, over small window types built in the test; and the sample project's window
// sheet against its page log, rendered to PNG and PDF.

#include "Zellentext.h"
#include "BlattTestBasis.h"
#include "EnveloTestHilfen.h"

#include "blaetter/Blattdaten.h"
#include "programm/TProgrammZustand.h"
#include "shell/TBauphysPrintout.h"
#include "shell/TProgrammDatenblaetter.h"

#include "core/ByteImage.h"
#include "dewpoint/text/TText.h"
#include "einstellungen/TBtTextGroessen.h"
#include "FormelIn.h"
#include "gdi/RecordingBackend.h"
#include "model/TBeschreibung.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/Printing.h"
#include "owl/TMDI.h"
#include "records/TEinfachBauteil.h"
#include "support/Projektbau.h"
#include "toolbelt/QVRSprintf.h"
#include "support/PdfTestHilfen.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace pb = projektbau;
using gdi::TKind;

// Heights below are expected as multiples of this. Blocks whose grid rules push rows up add three
// units for each such row, so 9 rows with 3 of them raised come to 9 x 14 + 3 x 3 = 135.
constexpr int Zeile = 14; // [page units] a table row

// Shared stage for the tests: one data window W on the variant V, an outside and a ground facade,
// and a wall that hosts the windows. A test writes its input straight into V, a window type or W,
// runs one drawing method through Passes, then reads cells, lines and colours from the recording
// device or the title text from W. The pointers are borrowed from the window and its project;
// nothing is freed here.
class TFensterblattTest : public TBlattTest {
protected:
    void SetUp() override
    {
        TBlattTest::SetUp();
        // An ASSERT that fails in the base SetUp only leaves that function, so without this check
        // the lines below would run on a half-built frame.
        if (HasFatalFailure()) return;
        W = dynamic_cast<TDatenWindow*>(Datenblaetter().Einzelblatt(*Rahmen()->GetClientWindow(), "Blatt", BlattProjekt));
        ASSERT_NE(W, nullptr);
        V = W->Projekt->AktVariante;
        ASSERT_NE(V, nullptr);
        // The expected texts rest on this setting: the point groups thousands and the comma marks
        // decimals, as in " 1.000,00 ".
        SetSPRINTFCharacters('.', ',');
        Aussen = &pb::Fassade(*V, "Sued", FassadeAussenluft, 0, 90, true);
        Boden = &pb::Fassade(*V, "Keller", FassadeErdreich, 9, 0, false);
        pb::Bauteil(*V, "Wand", BauteilartAussenwand, 0, 0.13, {});
        // The host is placed from the last entry of RBauteile, so the wall type has to be added
        // directly before this line.
        Wirt = &pb::Platzieren(*V, **std::prev(V->RBauteile.end()), *Aussen, "Wand", 100.0);
    }
    // The current block at the top of the shown page, of the window sheets' group.
    void Block(int gruppe = 5, int oben = 100)
    {
        // Starting from a fresh TBlock drops the height of the previous run, which would otherwise
        // reach the next one.
        W->AktBlock = TBlock();
        W->AktBlock.Seitengruppe = gruppe;
        // Top and bottom are equal, so the block starts with no height and the drawing method has
        // to supply it. The sides stand 10 units inside the print area.
        W->AktBlock.Rechteck = W->AktBlock.Inhalt = TRect(W->Druckbereich.left + 10, oben, W->Druckbereich.right - 10, oben);
        // Block pages count from 1, the visible page from 0.
        W->AktBlock.Seite = W->Text->SichtbareSeite + 1;
    }
    // Measure pass, then draw pass; both give the block one height, which is returned.
    template <typename F> int Passes(TRecordingDC& dc, F seite, int gruppe = 5)
    {
        // Both passes begin with the same block, which is what makes their heights comparable.
        Block(gruppe);
        seite(0);
        const int hoehe = W->AktBlock.Hoehe;
        // What the measure pass may have recorded is thrown away, so that the counts of texts and
        // lines made later belong to the draw pass alone.
        dc.Clear();
        Block(gruppe);
        // The grid of this pass stays in W: ZelleAn, ZeileY and SpalteX, which the tests read
        // after the call, describe the block drawn last.
        seite(1);
        EXPECT_EQ(W->AktBlock.Hoehe, hoehe) << "both passes give the block one height";
        return hoehe;
    }
    // A window type with `anzahl` placed windows of 1 x 2 m each on the outside facade.
    TRFenster& Typ(const char* name, int platzierungen, int anzahl = 1)
    {
        // `platzierungen` is the number of separate placements, `anzahl` the number of equal
        // windows each of them stands for. Typ("Zwei", 2) therefore gives 2 x 1 x 1 m x 2 m = 4
        // m2.
        TRFenster& t = pb::Fenstertyp(*V, name, 1.3);
        for (int i = 0; i < platzierungen; ++i) pb::Fenster(*V, t, *Wirt, *Aussen, name, 1.0, 2.0, anzahl);
        return t;
    }
    // Resolves the numbers in the type's list through the variant, in list order. A number without
    // a placed window is skipped, so the result can be shorter than the list.
    std::vector<TPFenster*> Platziert(const TRFenster& t) const
    {
        std::vector<TPFenster*> r;
        for (const TTypNummer& n : t.PFensterListe)
            if (TPFenster* p = V->PFensterMitNummer(n.Nummer)) r.push_back(p);
        return r;
    }
    // The raw texts in drawing order, with their padding blanks.
    static std::vector<std::string> Texte(const TRecordingDC& dc)
    {
        std::vector<std::string> r;
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::Text) r.push_back(x.Prim.Text.Raw);
        return r;
    }
    // Compares the whole raw text, leading and trailing blanks included, and gives the first match
    // or null. The result is to be used only while dc lives and is not cleared.
    static const gdi::TRecord* TextRecord(const TRecordingDC& dc, const std::string& text)
    {
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::Text && x.Prim.Text.Raw == text) return &x;
        return nullptr;
    }
    // The text drawn into the rectangle.
    static std::string TextIn(const TRecordingDC& dc, const TRect& r)
    {
        for (const auto& x : dc.Records())
            // A line's box starts at the cell's top and spans its width less the inner margin on
            // the side it is aligned to; it may lose the font's leading at its foot, so that the
            // letters stand centred.
            if (const TRect& d = x.Prim.Text.DrawTextRect; x.Prim.Kind == TKind::Text && x.Prim.Text.FromDrawText &&
                                                           d.top == r.top && InDerZelle(d, r) && d.bottom <= r.bottom)
                return x.Prim.Text.Raw;
        // A marker the sheets do not draw, so that a test can tell a cell left untouched from one
        // holding " -- " or a single blank.
        return "<none>";
    }
    // Start and end point in the direction drawn. Searches compare both, so a vertical line has to
    // be looked up from top to bottom and a horizontal one from left to right.
    static std::vector<std::pair<TPoint, TPoint>> Linien(const TRecordingDC& dc)
    {
        std::vector<std::pair<TPoint, TPoint>> r;
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::LineTo) r.emplace_back(x.Prim.Points[0], x.Prim.Points[1]);
        return r;
    }
    // The title methods leave their result in the window's own buffer, so this works without a
    // recording device and shows the text before it is wrapped.
    static std::string Titel(const TDatenWindow& w) { return w.Titeltext.data(); }
    // A block may carry no function name, and building a std::string from a null pointer is
    // undefined.
    static std::string Name(const char* s) { return s ? s : ""; }
    TColor Warnung() const { return W->TextGroessen->Farben[TBtTextGroessen::Warnung]; }
    // The description lines of the first and second set.
    void Beschreibung(std::initializer_list<std::pair<int, const char*>> spalte1,
                      std::initializer_list<std::pair<int, const char*>> spalte2 = {})
    {
        // Starts from a new description each time, so lines set by an earlier case do not linger.
        // It goes directly into the window, past the file that BloeckeErfassen reads.
        TBeschreibung d;
        for (const auto& [i, t] : spalte1) image::SetField(d.Spalte1[i], t);
        for (const auto& [i, t] : spalte2) image::SetField(d.Spalte2[i], t);
        W->BeschreibungDesBlatts = d;
        W->BeschreibungDa = true;
    }

    TDatenWindow* W = nullptr;
    TProjekt* V = nullptr;
    TFassade* Aussen = nullptr;
    TFassade* Boden = nullptr;
    TPBauteil* Wirt = nullptr;
};

// --- the envelope part ---

TEST_F(TFensterblattTest, TheEnvelopePartSetsTheTypesPlacedWindowsAgainstTheVariantsTotals)
{
    // The figures follow from the values set in the loop. Area: 80 + 20 = 100. Windows: 2 x 2 m2 =
    // 4. H_T: 10 + 15 = 25 of 200 is 12,50 %, and by index 1 it is 15 + 25 = 40 of 400, or 10,00
    // %. Gains: 100 + 150 = 250 of 1000, or 50 + 75 = 125 of 500, both 25,00 %.
    const struct {
        int16_t bestand, massnahme;
        int32_t verfahren;
        uint8_t bilanz;
        const char* flaeche;   // row 2, total
        const char* fenster;   // row 3, window sum
        const char* ht;        // row 4, total
        const char* htAnteil;  // row 4, window share
        const char* qs;        // row 5, total
        const char* qsSumme;   // row 5, window sum
        const char* qsAnteil;  // row 5, window share
        int linien;            // of both tables
    } faelle[] = {
        {0, 0, 0, 1, " 100,00 ", " 4,00 ", " 200,00 ", "12,50 ", " 1.000,00 ", " 250,00 ", "25,00 ", 4 + 7},
        // the simplified procedure: the entries of index 1
        {0, 0, 1, 1, " 100,00 ", " 4,00 ", " 400,00 ", "10,00 ", " 500,00 ", " 125,00 ", "25,00 ", 4 + 7},
        // no energy balance: no gains
        {0, 0, 0, 0, " 100,00 ", " 4,00 ", " 200,00 ", "12,50 ", " -- ", " -- ", " -- ", 4 + 7},
        // an extension and a renovation as a new building
        {1, 1, 0, 1, " 100,00 ", " 4,00 ", " 200,00 ", "12,50 ", " 1.000,00 ", " 250,00 ", "25,00 ", 4 + 7},
        {1, 2, 0, 1, " 100,00 ", " 4,00 ", " 200,00 ", "12,50 ", " 1.000,00 ", " 250,00 ", "25,00 ", 4 + 7},
        // replaced exterior components: the window sums only, a line above the gains row
        {1, 0, 0, 1, " -- ", " 4,00 ", " -- ", " -- ", " -- ", " 250,00 ", " -- ", 4 + 8},
        // no building measure: the same rows with the plain lines
        {1, 3, 0, 1, " -- ", " 4,00 ", " -- ", " -- ", " -- ", " 250,00 ", " -- ", 4 + 7},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.bestand << " " << f.massnahme << " " << f.verfahren << " " << int(f.bilanz));
        // Each case adds a new type, and those of earlier cases stay in the variant. By the
        // seventh case it holds 14 of these windows and the expected sum is still 4 m2, which
        // shows that the sums go by type.
        TRFenster& t = Typ("Fenster", 2);
        const auto p = Platziert(t);
        // Stops here when a placement was not found, as the loop below indexes both.
        ASSERT_EQ(p.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            p[i]->H_T[0] = 10.0 + 5.0 * static_cast<double>(i); // 25 in all
            p[i]->H_T[1] = 15.0 + 10.0 * static_cast<double>(i); // 40 in all
            p[i]->Q_SMonat = 100.0 + 50.0 * static_cast<double>(i);
            p[i]->Q_SVereinfacht = 50.0 + 25.0 * static_cast<double>(i);
        }
        // An entry whose placed window is gone is left out of the sums.
        t.PFensterListe.Add(TTypNummer(TTypNummer::Fenster, 9999));
        // The variant's totals are written by hand instead of being calculated, so the shares have
        // round figures and do not depend on the sample project.
        V->Bauteilflaeche = 80;
        V->Fensterflaeche = 20;
        V->H_T[0] = 200;
        V->H_T[1] = 400;
        // The two procedures take their total from different arrays and different indices: 1000
        // belongs to procedure 0, 500 to procedure 1. Mixing them up would show in row 5.
        V->Q_S_Fenster_genutzt[12] = 1000;
        V->Q_S_genutzt[13] = 500;
        V->Bestandsgebaeude = f.bestand;
        V->BestandMassnahme = f.massnahme;
        V->Verfahrensindex = f.verfahren;
        V->NormaleInnentemperatur = f.bilanz;

        // The block is 11 x 14 = 154 units high in each of the cases, since a value that does not
        // apply becomes a dash and its row stays.
        TRecordingDC dc;
        EXPECT_EQ(Passes(dc, [&](int z) { W->FensterHuellflaecheZeichnen(dc, &t, nullptr, z); }), 11 * Zeile);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(2, 1)), f.flaeche);
        // The windows' share of the whole envelope, 4 of 100 m2. It falls away together with the
        // total when an existing building has a measure other than 1 or 2.
        EXPECT_EQ(TextIn(dc, W->ZelleAn(2, 7)), f.bestand && !(f.massnahme == 1 || f.massnahme == 2) ? " -- " : "4,00 ");
        EXPECT_EQ(TextIn(dc, W->ZelleAn(3, 5)), f.fenster);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(3, 6)), " m\xb2 ");
        EXPECT_EQ(TextIn(dc, W->ZelleAn(4, 1)), f.ht);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(4, 7)), f.htAnteil);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(5, 1)), f.qs);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(5, 5)), f.qsSumme);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(5, 7)), f.qsAnteil);
        const auto linien = Linien(dc);
        // 11 lines in the plain layout. Measure 0 on an existing building gives 12, and that count
        // also selects the end of the inner line below.
        EXPECT_EQ(static_cast<int>(linien.size()), f.linien);
        // The inner lines at border 1 end above the gains row when components are replaced.
        const int ende = f.linien == 12 ? W->ZeileY[5] : W->ZeileY[6];
        const auto innen = std::make_pair(TPoint(W->SpalteX[1], W->ZeileY[0]), TPoint(W->SpalteX[1], ende));
        EXPECT_NE(std::find(linien.begin(), linien.end(), innen), linien.end());
        // The title rows name the type and its designation.
        EXPECT_NE(TextRecord(dc, " Fenster"), nullptr);
    }
}

TEST_F(TFensterblattTest, APlacedWindowOfTheSheetStillSumsEveryPlacementOfItsType)
{
    TRFenster& t = Typ("Zwei", 2);
    // The sheet's type has no placements of its own, so a sum over it would be 0. The expected 4
    // m2 can come only from the type of the placed window that is passed as well.
    TRFenster& anderer = Typ("Anderer", 0);
    V->Bauteilflaeche = 80;
    V->Fensterflaeche = 20;
    TRecordingDC dc;
    Passes(dc, [&](int z) { W->FensterHuellflaecheZeichnen(dc, &anderer, Platziert(t)[0], z); });
    EXPECT_EQ(TextIn(dc, W->ZelleAn(3, 5)), " 4,00 ");
    // Row 3 relates the 4 m2 to the window area of 20 m2, hence 20 %. Row 2 would relate the same
    // area to the whole envelope.
    EXPECT_EQ(TextIn(dc, W->ZelleAn(3, 7)), "20,00 ");
}

// --- the construction part ---

TEST_F(TFensterblattTest, TheBuildUpShowsWhatItsUwMethodDeterminedUwFrom)
{
    // The panel share decides between single values and pairs: at 0.01 % the sheet shows U_g alone
    // and a dash for Psi_p, at 0.02 % it shows U_g / U_p and both Psi values. The limit lies
    // between the two, so a tiny share counts as no panel.
    const struct {
        int16_t verfahren;
        double paneel;    // [%]
        uint8_t ufAusUf;
        const char* kopf; // over the U_g column
        const char* ug;
        const char* rahmenText;
        const char* rahmenWert;
        const char* rahmenEinheit;
        const char* psi;
    } faelle[] = {
        {0, 0.0, 1, "  U_g", " -- ", "  U_f-Wert / U_f,BW", " -- ", "  W/m\xb2K ", " -- "},
        {1, 0.01, 1, "  U_g", " 1,10 ", "  U_f-Wert / U_f,BW", " 1,60 / 1,40 ", "  W/m\xb2K ", " 0,060 / -- "},
        {1, 0.02, 1, "  U_g / U_p", " 1,10 / 0,50 ", "  U_f-Wert / U_f,BW", " 1,60 / 1,40 ", "  W/m\xb2K ",
         " 0,060 / 0,130 "},
        {4, 0.02, 0, "  U_g / U_p", " 1,10 / 0,50 ", "  U_f-Wert / U_f,BW", " -- / 1,40 ", "  W/m\xb2K ",
         " 0,060 / 0,130 "},
        // the 2004 table's U_g as the C library writes it
        {3, 0.0, 1, "  U_g", " 1,20 ", "  U_f,BW", " 1,40 ", "  W/m\xb2K ", " -- "},
        {6, 0.0, 1, "  U_g", " 1,00 ", "  Rahmenmaterialgruppe", " 2.1 ", "  ", " -- "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.verfahren);
        // The sheet gets no placement here: the build-up is drawn from the type alone.
        TRFenster& t = Typ("Aufbau", 0);
        t.U_wVerfahren = f.verfahren;
        t.Paneelanteil = f.paneel;
        t.Verglasung.g = 0.6;
        // Three different U_g values, so the cell tells which one was read: 1.1 for methods 1 and
        // 4, the limited 1.2 for method 3 and 1.0 for method 6.
        t.Verglasung.U_g = 1.1;
        t.Verglasung.U_g01Begrenzt = 1.2;
        t.Verglasung.U_g01 = 1.0;
        t.U_p = 0.5;
        t.Psi_g = 0.06;
        t.Psi_p = 0.13;
        t.Rahmen.U_f = 1.6;
        t.Rahmen.U_fBW = 1.4;
        // With 0, as in the case of method 4, the U_f half of the pair becomes a dash although U_f
        // is set to 1.6.
        t.Rahmen.U_fBWausU_f = f.ufAusUf;
        t.Rahmen.U_fKlasse = 3;
        // The stored number is not what is printed: 1 appears as " 2.1 ", and only method 6 shows
        // the group, in place of the U_f values and without a unit.
        t.Rahmen.Rahmenmaterialgruppe = 1;
        t.U_w = 1.3;
        t.U_wBW = 1.4;
        t.Fugenklasse = 3;
        TRecordingDC dc;
        // Nine rows, the first under the heads' rule and the frame's and the edge's (their heads'
        // indices with tails) three units higher.
        EXPECT_EQ(Passes(dc, [&](int z) { W->FensteraufbauZeichnen(dc, &t, nullptr, z); }), 9 * Zeile + 3 * 3);
        // The symbols' indices lowered, Psi the Greek letter.
        EXPECT_EQ(FormelIn(dc, W->ZelleAn(1, 7)), f.kopf);
        EXPECT_EQ(FormelIn(dc, W->ZelleAn(1, 9)), "  U_w / U_w,BW");
        EXPECT_EQ(FormelIn(dc, W->ZelleAn(2, 2)), "  Gesamtenergiedurchlassgrad g_senkr");
        EXPECT_EQ(FormelIn(dc, W->ZelleAn(8, 2)), "Ψ_g / Ψ_p");
        EXPECT_EQ(TextIn(dc, W->ZelleAn(2, 4)), " 0,60 ");
        EXPECT_EQ(TextIn(dc, W->ZelleAn(3, 4)), " 3 ");
        EXPECT_EQ(TextIn(dc, W->ZelleAn(4, 7)), f.ug);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(4, 9)), " 1,30 / 1,40 ");
        EXPECT_EQ(FormelIn(dc, W->ZelleAn(7, 2)), f.rahmenText);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(7, 4)), f.rahmenWert);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(7, 6)), f.rahmenEinheit);
        // Methods 1 and 4 are the ones whose U_w still gets the edge supplement added. For the
        // others the cell is not written at all, not even with a dash.
        EXPECT_EQ(FormelIn(dc, W->ZelleAn(7, 9)), f.verfahren == 1 || f.verfahren == 4 ? "  + ΔU " : "<none>");
        EXPECT_EQ(TextIn(dc, W->ZelleAn(8, 4)), f.psi);
        // Borders 0 and 11, five inner borders, three full rules and the one under the units.
        EXPECT_EQ(Linien(dc).size(), 2u + 5u + 3u + 1u);
    }
}

// --- the placed windows ---

TEST_F(TFensterblattTest, APlacedWindowsBlockNamesItsPlaceAndItsFactors)
{
    // The cases cover both layouts: 20 rows, and 8 rows in the simplified procedure. The last row
    // written depends on the U_w method as well: method 0 has no corrected U value, so its frame
    // closes after row 18 while the block keeps the height of 20 rows.
    const struct {
        int anzahl;
        bool boden;        // on the ground area instead of the orientation facade
        int16_t orientierung;
        uint8_t bilanz, vereinfacht;
        int16_t verfahren; // U_w method of the type
        int zeilen;
        const char* titel;
        const char* fassade;
        const char* richtung;
        int letzte;        // last row written
    } faelle[] = {
        {1, false, 8, 1, 0, 1, 20, "  Projektfenster  Fenster", "  Fassade:    Sued", "Horizontal", 19},
        {2, true, 9, 1, 0, 4, 20, "  Projektfenster  Fenster (Anzahl = 2) ", "  H\xfcllfl\xe4" "che:    Keller",
         "Unten Au\xdf" "enluft", 19},
        {1, false, 0, 0, 0, 0, 20, "  Projektfenster  Fenster", "  Fassade:    Sued", "S\xfc" "d", 18},
        {1, false, 3, 1, 1, 1, 8, "  Projektfenster  Fenster", "  Fassade:    Sued", "Ost", 7},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.richtung);
        // The type is made without placements because Typ would put them on the outside facade;
        // the window is then placed directly so that it can lie on the ground area too.
        TRFenster& t = Typ("Fenster", 0);
        t.U_wVerfahren = f.verfahren;
        t.U_w = 1.3;
        TPFenster& p = pb::Fenster(*V, t, *Wirt, f.boden ? *Boden : *Aussen, "Fenster", 1.0, 2.0, f.anzahl);
        // The direction is read from the window, not from its facade: the first and the third case
        // lie on the same facade and show "Horizontal" and "S\xfc" "d".
        p.Orientierung = f.orientierung;
        image::SetField(p.Kurztext, "F1");
        // Added to U_w it gives the value expected in the last row: 1.3 + 0.05 = 1.35.
        p.DeltaU_Psi = 0.05;
        p.I_SHP = 312.4;
        // Two clearly different gains, so that the cell shows which procedure supplied it: 123 for
        // the monthly value, 45 for the simplified one.
        p.Q_SMonat = 123.0;
        p.Q_SVereinfacht = 45.0;
        p.l_g = 4.5;
        p.l_p = 0;
        p.A_Eff = 0.9;
        V->NormaleInnentemperatur = f.bilanz;
        // The layout flag and the procedure index are set together, as the simplified case needs
        // the short layout and the simplified figures at once.
        V->VereinfachtesVerfahren = f.vereinfacht;
        V->Verfahrensindex = f.vereinfacht;
        // In numbers, the long layout is 20 x 14 + 3 x 14 = 322 units high and the short one 8 x
        // 14 + 3 x 5 = 127.
        TRecordingDC dc;
        // Its rows, those beside a rule of the grid (5 in the short layout, 14 in the long one)
        // three units higher.
        EXPECT_EQ(Passes(dc, [&](int z) { W->ProjektfensterZeichnen(dc, &t, &p, z); }),
                  f.zeilen * Zeile + 3 * (f.vereinfacht ? 5 : 14));
        EXPECT_EQ(TextIn(dc, W->ZelleAn(0, 0)), f.titel);
        // The label changes with the kind of area: an outside facade is named as a facade, the
        // ground area as an envelope area.
        EXPECT_EQ(TextIn(dc, W->ZelleAn(0, 5)), f.fassade);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(2, 5)), f.richtung);
        // The area shown covers the whole count: 2 windows of 2 m2 give 4,00. That is why the
        // formulas for A_S and ΔU further down divide A_w by the count when it is above 1.
        EXPECT_EQ(FormelIn(dc, W->ZelleAn(1, 0)), "  A_w: " + QVR_format("%12.2lf", 2.0 * f.anzahl) + "  m\xb2 ");
        // The symbol of the usable gains with its index, as the labels beside it.
        const char* gewinne = f.vereinfacht ? "  Nutzbare Q_S:        45,00 kWh/a " : "  Nutzbare Q_S:       123,00 kWh/a ";
        EXPECT_EQ(f.bilanz ? FormelIn(dc, W->ZelleAn(1, 5)) : TextIn(dc, W->ZelleAn(1, 5)), f.bilanz ? gewinne : " ");
        // The irradiation: a whole number in the simplified procedure, none without a balance.
        EXPECT_EQ(TextIn(dc, W->ZelleAn(4, 5)), !f.bilanz ? " -- " : f.vereinfacht ? "312" : " -- ");
        // The unit follows the energy balance alone. In the long layout it stays even though the
        // value beside it is a dash.
        EXPECT_EQ(TextIn(dc, W->ZelleAn(4, 9)), f.bilanz ? "  kWh/(m\xb2" "a) " : " -- ");
        // Row 16 exists only in the 20-row layout, so the cell may not be asked for in the short
        // one.
        if (!f.vereinfacht)
            EXPECT_EQ(FormelIn(dc, W->ZelleAn(16, 2)), f.anzahl > 1 ? " A_S = (A_w / Anzahl) \xB7 F_S \xB7 F_C \xB7 F_F \xB7 g "
                                                                    : " A_S = A_w \xB7 F_S \xB7 F_C \xB7 F_F \xB7 g ");
        // The ΔU row is the last but one of either layout, 6 of 8 or 18 of 20, and the corrected U
        // value follows directly under it.
        const int du = f.vereinfacht ? 6 : 18;
        EXPECT_EQ(FormelIn(dc, W->ZelleAn(du, 2)), f.anzahl > 1 ? "ΔU = (l_g \xB7 Ψ_g + l_p \xB7 Ψ_p) / (A_w / Anzahl) "
                                                                : "ΔU = (l_g \xB7 Ψ_g + l_p \xB7 Ψ_p) / A_w");
        const bool mitDeltaU = f.verfahren == 1 || f.verfahren == 4;
        EXPECT_EQ(TextIn(dc, W->ZelleAn(du, 5)), mitDeltaU ? "0,05" : " -- ");
        // Without a supplement the ΔU row still shows a dash, but the row after it is left out
        // altogether.
        EXPECT_EQ(TextIn(dc, W->ZelleAn(du + 1, 5)), mitDeltaU ? "1,35" : "<none>");
        // The short name reaches over seven rows, in the short layout to the table's bottom.
        EXPECT_EQ(W->ZelleAn(2, 0).bottom, W->ZeileY[std::min(9, f.zeilen)]);
        // The frame closes under the last row written.
        const auto linien = Linien(dc);
        // The closing line is looked for at the top of the row after the last one written. With
        // method 0 that is ZeileY[19], one row above the block's foot.
        const auto unten = std::make_pair(TPoint(W->SpalteX[0], W->ZeileY[f.letzte + 1]),
                                          TPoint(W->SpalteX[11], W->ZeileY[f.letzte + 1]));
        EXPECT_NE(std::find(linien.begin(), linien.end(), unten), linien.end());
    }
}

// --- the band over the project sheets ---

TEST_F(TFensterblattTest, TheBandJoinsPostcodeAndTownWithOneBlank)
{
    // Blanks around both parts are trimmed before joining, so " 12345 " and " Stadt" give "12345
    // Stadt". With one part empty no joining blank is left over.
    const struct {
        const char* plz;
        const char* ort;
        const char* zelle;
    } faelle[] = {{"12345", "", "12345"}, {"", "Stadt", "Stadt"}, {"12345", "Stadt", "12345 Stadt"}, {" 12345 ", " Stadt", "12345 Stadt"}};
    for (const auto& f : faelle) {
        Beschreibung({{2, "Haus"}, {3, "Weg 1"}, {4, f.plz}, {5, f.ort}});
        TRecordingDC dc;
        EXPECT_EQ(Passes(dc, [&](int z) { W->ProjektbeschreibungZeichnen(dc, z); }, 6), 2 * Zeile);
        EXPECT_EQ(TextIn(dc, W->ZelleAn(0, 0)), " Haus");
        EXPECT_EQ(TextIn(dc, W->ZelleAn(0, 1)), "Weg 1");
        EXPECT_EQ(TextIn(dc, W->ZelleAn(0, 2)), f.zelle);
        // The name's cell is merged over both rows of the band, 28 units high.
        EXPECT_EQ(W->ZelleAn(0, 0).Height(), 2 * Zeile);
        EXPECT_EQ(Linien(dc).size(), 4u) << "one rectangle around the band";
    }
}

TEST_F(TFensterblattTest, TheDescriptionIsReadOncePerRecordingPassAndAFailedReadKeepsTheLastOne)
{
    const std::filesystem::path pfad = W->Projekt->BeschreibungsPfad();
    // Stops before anything is written when the project has no path for its description.
    ASSERT_FALSE(pfad.empty());
    // The ASSERT leaves only this lambda. The test goes on after it, and the band comparison that
    // follows then fails as well.
    const auto schreiben = [&](const char* name) {
        TBeschreibung d;
        image::SetField(d.Spalte1[2], name);
        ASSERT_EQ(d.Speichern(pfad.string().c_str()), DateiGeschrieben);
    };
    // Only draws, and reads the text back. What it returns is therefore the description taken in
    // by the latest BloeckeErfassen, whatever the file holds by then.
    const auto band = [&] {
        TRecordingDC dc;
        Passes(dc, [&](int z) { W->ProjektbeschreibungZeichnen(dc, z); }, 6);
        return TextIn(dc, W->ZelleAn(0, 0));
    };
    schreiben("Erster Stand");
    // The file has to be written before this call, as the recording pass is what reads it.
    W->BloeckeErfassen();
    EXPECT_EQ(band(), " Erster Stand");
    // Painting does not read the file; the next recording pass does.
    schreiben("Zweiter Stand");
    EXPECT_EQ(band(), " Erster Stand");
    W->BloeckeErfassen();
    EXPECT_EQ(band(), " Zweiter Stand");
    // A file that is no description leaves the last one read.
    DateiSchreiben(pfad.string(), "kein Kopf");
    // The read fails on the text just written, and the band must still show the second name, not
    // an empty cell.
    W->BloeckeErfassen();
    EXPECT_EQ(band(), " Zweiter Stand");
}

// --- the title page ---

TEST_F(TFensterblattTest, TheProofTitlesFollowTheEditionTheLegalStatusAndTheProcedure)
{
    V->VereinfachtesVerfahren = 0;
    V->Abweichung1 = 1;
    // The titles depend on the kind of proof and on its legal status. Both are pinned first, so
    // that a different starting state stops the test here and does not look like a wrong title.
    ASSERT_EQ(WelcherNachweisEnEV(*V), 0);
    ASSERT_FALSE(OeffentlichRechtlicherNachweis(*V));
    W->NachweisTitelSetzen();
    EXPECT_EQ(Titel(*W), "\n\nNachweis nach Energieeinsparverordnung\n(Randbedingungen weichen von DIN 4108-6 Tabelle D.3 ab)\n");
    V->Abweichung1 = 0;
    // Without a deviation the bracketed line is gone but its line break stays, so the title keeps
    // its number of lines.
    W->NachweisTitelSetzen();
    EXPECT_EQ(Titel(*W), "\n\nNachweis nach Energieeinsparverordnung\n\n");

    // The special edition gives both proofs its own title and keeps the sub-title.
    Zustand().Sonderausgabe = 1;
    // The literal is split after \xdf because a hex escape takes in every hex digit that follows,
    // and the "e" of the next word is one. The other split literals in the tests have the same
    // reason.
    const std::string sonder = "\n\nW\xe4rme- und Feuchteschutzberechnung\nf\xfcr das Au\xdf" "enwand-Bauteil\n\n";
    W->NachweisTitelSetzen();
    EXPECT_EQ(Titel(*W), sonder);
    W->FeuchteschutzTitelSetzen();
    EXPECT_EQ(Titel(*W), sonder);
    // The edition belongs to the program state, not to the window, so it has to be put back before
    // the normal titles are checked.
    Zustand().Sonderausgabe = 0;
    W->FeuchteschutzTitelSetzen();
    EXPECT_EQ(Titel(*W), "\n\nKlimabedingter Feuchteschutz nach DIN 4108-3\n\n");
    W->BauteilkatalogTitelSetzen();
    EXPECT_EQ(Titel(*W), "\n\nBauteilkatalog\n\n");

    // An extension of a building with low inside temperatures, by edition.
    V->Bestandsgebaeude = 1;
    V->BestandMassnahme = 1;
    V->ErweiterungMin30m3 = 1;
    V->Gebaeudetyp = 1;
    V->KleinesGebaeude = 0;
    // The settings above must lead to proof kind 3, the one the sub-titles below are written for.
    ASSERT_EQ(WelcherNachweisEnEV(*V), 3);
    // The first value goes to Wert227 and selects the paragraph: 0 gives \xa7 8 (3), 10000 gives
    // \xa7 9 (6). If the whole building is calculated, \xa7 8 (3) is named again at 10000 and the
    // last line is extended.
    const struct {
        int32_t r, n;
        int16_t gesamt;
        const char* text;
    } faelle[] = {
        {0, 0, 0, "\nf\xfcr ein bestehendes Geb\xe4ude mit niedriger Innentemperatur\nbei Nachweis nach \xa7 8 (3) der "
                  "Energieeinsparverordnung\nBauliche Erweiterung"},
        {10000, 0, 0, "\nf\xfcr ein bestehendes Geb\xe4ude mit niedriger Innentemperatur\nbei Nachweis nach \xa7 9 (6) der "
                      "Energieeinsparverordnung\nBauliche Erweiterung"},
        {10000, 0, 1, "\nf\xfcr ein bestehendes Geb\xe4ude mit niedriger Innentemperatur\nbei Nachweis nach \xa7 8 (3) der "
                      "Energieeinsparverordnung\nBauliche Erweiterung, Berechnung des gesamten Geb\xe4udes"},
    };
    for (const auto& f : faelle) {
        V->Wert227 = f.r;
        V->Wert231 = f.n;
        V->ErweiterungGesamtgebaeude = f.gesamt;
        W->NachweisUntertitelSetzen();
        // The comparison covers the whole buffer, so it also shows that each call replaces the
        // previous title and does not append to it.
        EXPECT_EQ(Titel(*W), f.text) << f.r << " " << f.gesamt;
    }
    // The simplified procedure adds its line under the sub-title.
    V->VereinfachtesVerfahren = 1;
    W->NachweisUntertitelSetzen();
    // The loop leaves the values of its last case in the variant, so the expected text builds on
    // faelle[2].
    EXPECT_EQ(Titel(*W), std::string(faelle[2].text) + "\nVereinfachtes Verfahren\n");
}

TEST_F(TFensterblattTest, TheAuthorBlockTakesOnlyTheLinesGiven)
{
    // Name (14) and town (18) are joined by two blanks, while telephone (19) and fax (20) share a
    // line of their own. With nothing given even the heading is dropped and two line breaks
    // remain.
    const struct {
        std::vector<std::pair<int, const char*>> zeilen;
        const char* text;
    } faelle[] = {
        {{}, "\n\n"},
        {{{14, "Muster"}, {18, "Stadt"}}, "\n\n\naufgestellt von\n\nMuster  Stadt\n\n"},
        {{{14, "Muster"}, {19, "0123"}, {20, "0456"}}, "\n\n\naufgestellt von\n\nMuster\n Tel. 0123  Fax 0456\n\n"},
    };
    for (const auto& f : faelle) {
        TBeschreibung d;
        for (const auto& [i, t] : f.zeilen) image::SetField(d.Spalte1[i], t);
        W->BeschreibungDesBlatts = d;
        W->BeschreibungDa = true;
        W->AufstellerSetzen();
        EXPECT_EQ(Titel(*W), f.text);
    }
    // Replaces the author lines of the last case. The columns of the signature line are made of
    // blanks alone, so their exact number is part of the expected text.
    W->UnterschriftSetzen();
    EXPECT_EQ(Titel(*W), std::string(8, ' ') + std::string(79, '_') + std::string(16, ' ') + "\n(Ort, Datum)" +
                             std::string(43, ' ') + "(Unterschrift)" + std::string(62, ' '));
}

TEST_F(TFensterblattTest, ThePageRangeCountsFromTheSheetsFirstPage)
{
    // Points at the stored first page of group 0. Writing through it in the loop changes what
    // SeitenumfangSetzen reads, provided the window's page group is 0 too.
    int32_t* start = W->Fixdaten()->Startseite(0);
    ASSERT_NE(start, nullptr);
    W->Seitengruppe = 0;
    W->Text->Seitenanzahl = 12;
    // The last page is first page + page count - 1: with 12 pages, 1 gives 12 and 5 gives 16.
    for (const auto& [erste, text] : {std::pair{1, "Dieser Nachweis umfasst die Seiten 1 - 12"},
                                      std::pair{5, "Dieser Nachweis umfasst die Seiten 5 - 16"}}) {
        *start = erste;
        W->SeitenumfangSetzen();
        EXPECT_EQ(Titel(*W), text);
    }
}

TEST_F(TFensterblattTest, CentredTitlesWrapAtTheBlockWidthAndLeftOrRightOnesDoNot)
{
    // 30 x 5 = 150 characters, too long for one line at the block's width. The explicit line break
    // adds a second paragraph.
    std::string lang;
    for (int i = 0; i < 30; ++i) lang += "Wort ";
    W->TiteltextSetzen(lang + "\nzweite Zeile");
    const TFont schrift = W->TextGroessen->Fonts[TBtTextGroessen::Titel];
    // Alignment 2 is the centred one, which the check on the number of texts below relies on.
    for (int ausrichtung : {0, 1, 2}) {
        TRecordingDC dc;
        const int hoehe = Passes(dc, [&](int z) { W->TitelzeileSchreiben(dc, schrift, TColor(0, 0, 255), ausrichtung, z); }, 0);
        const auto texte = Texte(dc);
        // The height is that of the wrapped text and one line more in every alignment.
        EXPECT_GT(hoehe, 3 * W->Text->Zeilenhoehe);
        // A centred title is put out as one text per wrapped line. In the other alignments each
        // paragraph is a single text, so two paragraphs give exactly two.
        if (ausrichtung == 2) EXPECT_GT(texte.size(), 2u);
        else EXPECT_EQ(texte.size(), 2u) << ausrichtung;
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::Text) EXPECT_EQ(x.State.TextColor, TColor(0, 0, 255));
    }
}

// --- the building data block ---

TEST_F(TFensterblattTest, TheBuildingDataBlockKeepsItsTwentyEightRowsAndShiftsForContinuationLines)
{
    const TRect druck = W->Druckbereich;
    // The expected column width is derived from the print area. At 1000 units w is 194.6, and the
    // column measured below is 5 x 0.2 x w = 194.6, or 5 x 0.23 x w = 223.8 in the special
    // edition.
    const double w = (druck.right - druck.left) * 0.1945945945945946;
    // An empty row list means that the label must not appear. In the second case two more project
    // lines move the first street label from row 4 to 6 and the client from 9 to 11; a second
    // client line then moves the next street label from 10 to 13. The architect's part, at row 18,
    // appears only because a name is given.
    const struct {
        std::vector<std::pair<int, const char*>> spalte1, spalte2;
        int firma;
        std::vector<std::pair<std::string, std::vector<int>>> zeilen; // grid rows of each label
    } faelle[] = {
        {{}, {}, 0, {{"Bauvorhaben", {3}}, {"Stra\xdf" "e", {4, 10}}, {"Ort", {5, 11}}, {"Bauherr", {9}}, {"Architekt", {}}}},
        {{{2, "Haus"}, {24, "Haus 2"}, {8, "Herr"}, {22, "Frau"}},
         {{0, "Haus 3"}, {7, "Arch"}},
         0,
         {{"Bauvorhaben", {3}}, {"Stra\xdf" "e", {6, 13, 19}}, {"Ort", {7, 14, 20}}, {"Bauherr", {11}}, {"Architekt", {18}}}},
        {{}, {}, 1, {{"Objekt", {3}}, {"Fachunternehmer", {9}}, {"Bauvorhaben", {}}}},
    };
    for (const auto& f : faelle) {
        TBeschreibung d;
        for (const auto& [i, t] : f.spalte1) image::SetField(d.Spalte1[i], t);
        for (const auto& [i, t] : f.spalte2) image::SetField(d.Spalte2[i], t);
        W->BeschreibungDesBlatts = d;
        W->BeschreibungDa = true;
        // The third case runs in the special edition, which has its own labels and the wider first
        // column.
        Zustand().Sonderausgabe = f.firma;
        TRecordingDC dc;
        EXPECT_EQ(Passes(dc, [&](int z) { W->BauvorhabenZeichnen(dc, z); }, 0), 28 * Zeile);
        // The tolerance allows for the borders being rounded to whole units.
        EXPECT_NEAR(W->SpalteX[2] - W->SpalteX[1], 5 * (f.firma ? 0.23 : 0.2) * w, 1.5);
        for (const auto& [label, zeilen] : f.zeilen) {
            // Collects the top of each text equal to the label, in drawing order. Comparing whole
            // lists checks the number of occurrences and their order along with the rows.
            std::vector<int> oben;
            for (const auto& x : dc.Records())
                if (x.Prim.Kind == TKind::Text && x.Prim.Text.Raw == label) oben.push_back(x.Prim.Text.DrawTextRect.top);
            std::vector<int> soll;
            for (int z : zeilen) soll.push_back(W->ZeileY[z]);
            EXPECT_EQ(oben, soll) << label;
        }
    }
    // The last case leaves the special edition switched on in the program state.
    Zustand().Sonderausgabe = 0;
}

// --- the verdicts ---

TEST_F(TFensterblattTest, TheRollerShutterBoxVerdictIsRedOnlyWhenTheBoxFails)
{
    // State and R value are chosen to agree: 1 with the required 1,00 and 2 with 0,85, which lies
    // under it.
    const struct {
        int16_t zustand;
        double r; // [m2 K/W]
        const char* urteil;
        bool rot;
    } faelle[] = {{1, 1.0, " Erf\xfcllt!", false}, {2, 0.85, " Nicht erf\xfcllt!", true}};
    for (const auto& f : faelle) {
        TEinfachBauteil teil;
        teil.RollladenkastenPruefung = f.zustand;
        teil.RRollladenkasten = f.r;
        TRecordingDC dc;
        Passes(dc, [&](int z) { W->RollladenkastenZeichnen(dc, &teil, z); });
        // The wording is read from the window's buffer, where it is still in one piece; the device
        // is needed only for the colour of the lines drawn.
        const std::string text = Titel(*W);
        EXPECT_EQ(text, " Anforderung Mindestw\xe4rmeschutz Rollladenkasten: " + std::string(f.urteil) +
                            "\n           Geforderter R-Wert des Rollladenkastens im Mittel = 1,00 m\xb2K/W"
                            "\n           Vorhandener R-Wert des Rollladenkastens = " +
                            QVR_format("%3.2lf", f.r) + " m\xb2K/W\n (DIN 4108-2, Kap. 5.2.2) ");
        const auto texte = Texte(dc);
        // With no text drawn the colour loop below would check nothing and pass.
        ASSERT_FALSE(texte.empty());
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::Text) EXPECT_EQ(x.State.TextColor, f.rot ? Warnung() : TColor(0, 0, 0));
    }
}

TEST_F(TFensterblattTest, TheRadiatorBlockSaysTheRequirementWasNotCheckedUntilACheckFillsIt)
{
    TRFenster& t = Typ("Heizung", 1);
    TPFenster& p = *Platziert(t)[0];
    // State 0 stands for a requirement not yet checked, state 3 for one that fails as a whole; the
    // ending of the text tells them apart.
    for (const auto& [zustand, ende] : {std::pair{0, "wurde nicht gepr\xfc" "ft."}, std::pair{3, "ebenfalls nicht, d.h. "
                                                                                              "die Anforderung ist insgesamt nicht erf\xfcllt."}}) {
        p.AnforderungNichtErfuellt = static_cast<int16_t>(zustand);
        TRecordingDC dc;
        Passes(dc, [&](int z) { W->HeizkoerperVorFensterZeichnen(dc, &t, &p, z); });
        const std::string text = Titel(*W);
        // rfind with position 0 matches only at the very start of the text. The line after it
        // compares the ending, so the long middle part is left open.
        EXPECT_EQ(text.rfind(" An Heizk\xf6rpern, die weniger als 1,50 m", 0), 0u);
        EXPECT_EQ(text.substr(text.size() - std::strlen(ende)), ende) << zustand;
        EXPECT_EQ(text.find("insgesamt erf\xfcllt"), std::string::npos);
        // The text stays black in both states, even when it says that the requirement is not met.
        // The roller shutter and joint verdicts turn to the warning colour in that case.
        for (const auto& x : dc.Records())
            if (x.Prim.Kind == TKind::Text) EXPECT_EQ(x.State.TextColor, TColor(0, 0, 0));
    }
}

TEST_F(TFensterblattTest, TwoFailingPlacementsGiveOneJointBlockOnTheWindowSheet)
{
    // Both placements share the type's joint class 1 against the required class 3. The shortfall
    // lies in the type, hence one joint block, while each placement still gets a block of its own.
    TRFenster& t = Typ("Fuge", 2);
    t.Fugenklasse = 1;
    V->MinFugenklasse = 3;
    for (TPFenster* p : Platziert(t)) {
        p->FugenklasseErfuellt = 0;
        p->Heizkoerper = 0;
    }
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().FensterDatenblatt(Rahmen()->GetClientWindow(), "Fenster", &t, nullptr));
    ASSERT_NE(w, nullptr);
    // The blocks have to be recorded before they can be spread over pages, and only then is the
    // list counted below the sheet's final one.
    w->BloeckeErfassen();
    w->SeitenUmbrechen();
    int fugen = 0, fenster = 0;
    for (size_t i = 0; i < w->Bloecke.Groesse(); ++i) {
        // The comparison adds 1 for a match and 0 otherwise. Blocks are told apart by the name of
        // their drawing function.
        fugen += Name(w->Bloecke[i].Seitenfunktion) == "FugendurchlaessigkeitZeichnen";
        fenster += Name(w->Bloecke[i].Seitenfunktion) == "ProjektfensterZeichnen";
    }
    EXPECT_EQ(fugen, 1);
    EXPECT_EQ(fenster, 2);
    // Its text, in the warning colour.
    TRecordingDC dc;
    W->AktBlock = TBlock();
    // The text is drawn on the fixture's window W, not on the sheet w, since Passes and Titel work
    // on W.
    Passes(dc, [&](int z) { W->FugendurchlaessigkeitZeichnen(dc, &t, Platziert(t)[0], z); });
    EXPECT_EQ(Titel(*W), " Anforderung an Fugendurchl\xe4ssigkeit nach EnEV \xa7 5 (1):  Nicht erf\xfcllt! "
                         "\n Fugendurchl\xe4ssigkeit minimal zul\xe4ssig: Klasse 3.     Vorhanden: Klasse 1");
    for (const auto& x : dc.Records())
        if (x.Prim.Kind == TKind::Text) EXPECT_EQ(x.State.TextColor, Warnung());
}

// --- the sample project's window sheet ---

// What a page puts on the recording device: texts, lines and filled areas, one line each.
std::string Seitenlog(TDatenWindow& w, int seite)
{
    // The device and the paint area have the same size, so the whole page is drawn. The sample
    // sheet's images use that size too.
    TRecordingDC dc(TSize(891, 1260));
    // The page chosen stays set in the window after the call.
    w.Text->SichtbareSeite = seite;
    TRect r(0, 0, 891, 1260);
    w.Paint(dc, false, r);
    std::ostringstream o;
    // Entries follow the drawing order, so drawing the same things in another order changes the
    // log too. Other kinds of records are passed over, and colours and fonts are not written.
    for (const gdi::TRecord& rec : dc.Records()) {
        const gdi::TPrimitive& p = rec.Prim;
        if (p.Kind == TKind::Text)
            o << "Text " << p.Text.Reference.x << ',' << p.Text.Reference.y << " \"" << p.Text.Utf8 << "\"\n";
        else if (p.Kind == TKind::LineTo)
            o << "LineTo " << p.Points[0].x << ',' << p.Points[0].y << ' ' << p.Points[1].x << ',' << p.Points[1].y << '\n';
        else if (p.Kind == TKind::FillRect)
            o << "FillRect " << p.Rect.left << ',' << p.Rect.top << ',' << p.Rect.right << ',' << p.Rect.bottom << '\n';
    }
    return o.str();
}

TEST_F(TFensterblattTest, TheSampleWindowSheetDrawsAsReviewedAndRenders)
{
    // Takes the first type in the list that has a placement; once it is set the loop passes over
    // the others.
    TRFenster* typ = nullptr;
    for (TRFenster* t : V->RFensterListe)
        if (!typ && t->PFensterListe.GetItemsInContainer() > 0) typ = t;
    ASSERT_NE(typ, nullptr) << "the sample project has a placed window type";
    auto* w = dynamic_cast<TDatenWindow*>(Datenblaetter().FensterDatenblatt(Rahmen()->GetClientWindow(), "Fenster", typ, nullptr));
    ASSERT_NE(w, nullptr);
    w->BloeckeErfassen();
    w->SeitenUmbrechen();
    const std::string ist = Seitenlog(*w, 0);
    // Written before the comparison, so the actual log lies in the working directory even when the
    // test fails.
    std::ofstream(std::filesystem::current_path() / "fensterblatt_seite1.txt") << ist;
    std::ifstream soll(std::filesystem::path(SOURCE_DIR) / "envelo/blaetter/tests/golden/fensterblatt_seite1.txt");
    std::stringstream s;
    // Reading through the buffer leaves the state of `soll` alone, so good() below still tells
    // whether the file could be opened. Reading with getline to the end would have cleared it.
    s << soll.rdbuf();
    EXPECT_TRUE(soll.good()) << "no reviewed log fensterblatt_seite1.txt";
    EXPECT_EQ(ist, s.str()) << "the window sheet draws otherwise than reviewed: fensterblatt_seite1.txt";
    for (int seite = 0; seite < w->Text->Seitenanzahl; ++seite) {
        // A new QImage holds undefined pixels, hence the white fill before painting.
        QImage bild(891, 1260, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            // The inner scope ends the device context before the image is saved, so no painter is
            // still active on it.
            TDC dc(bild);
            w->Text->SichtbareSeite = seite;
            TRect r(0, 0, 891, 1260);
            w->Paint(dc, false, r);
        }
        EXPECT_TRUE(bild.save(QString::fromStdString("fensterblatt_seite" + std::to_string(seite + 1) + ".png")));
    }
    // The image loop leaves the last page visible; the window is put back to its first page before
    // it is printed.
    w->Text->SichtbareSeite = 0;
    TPrinter drucker;
    TBauphysPrintout ausdruck(&drucker, "Fenster", w, true);
    // Stops on failure, because the checks below open the file and file_size throws when there is
    // none.
    ASSERT_TRUE(drucker.PrintToPdf(ausdruck, "fensterblatt.pdf"));
    // The printout must cover the same pages as the screen sheet, none left out or added.
    EXPECT_EQ(drucker.PagesPrinted(), w->Text->Seitenanzahl);
    EXPECT_GT(std::filesystem::file_size("fensterblatt.pdf"), 1000u);
    EXPECT_EQ(PdfZahlbefunde("fensterblatt.pdf"), std::vector<std::string>{});
}

} // namespace
