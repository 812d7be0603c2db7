// Layers, sections and their records: images, defaults, editing, reading and writing.

#include "support/Testbauteile.h"
#include "records/TDiffusion.h"
#include "records/TKlima.h"
#include "records/TTaupunkt.h"
#include "records/TTemperatur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace testbau;

namespace {

// Tests the section type TEinfachBauteil with its layers and the nested climate and moisture
// records. Their state is compared mostly as byte images built from each type's table, so one
// comparison covers every field the table lists. The file tests save a section to a temporary
// stream, collect its bytes, cut or alter them where needed and load them into another section.
// The editing tests read the result back as a list of layer numbers and a list of thicknesses. A
// stream is read from its current position, so it has to be rewound between saving, collecting and
// loading.
std::vector<uint8_t> Inhalt(FILE* f)
{
    std::vector<uint8_t> bytes;
    // The writer leaves the position at the end, and a stream switched from writing to reading
    // needs a repositioning call in between. Afterwards the position is at the end again, so a
    // caller that wants to load from f must rewind it itself.
    std::rewind(f);
    // An int, because EOF must stay distinct from the byte 0xFF.
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    return bytes;
}

// Puts the bytes into a temporary file and leaves it positioned at the start, ready for Oeffnen.
// The caller closes it, which also removes it.
FILE* DateiMit(const std::vector<uint8_t>& bytes)
{
    FILE* f = std::tmpfile();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f); // an empty vector's data() may be null
    std::rewind(f);
    return f;
}

// Takes the numbers in list order, so a comparison with 0, 1, 2 ... checks both the numbering and
// the sorting of the layers.
std::vector<int> Nummern(const TEinfachBauteil& eb)
{
    std::vector<int> n;
    for (const TSchicht& s : eb.Schichten) n.push_back(s.Nummer);
    return n;
}

// The tests give each layer its own thickness where order matters, so this list tells which
// material ended up at which place.
std::vector<double> Dicken(const TEinfachBauteil& eb)
{
    std::vector<double> d;
    for (const TSchicht& s : eb.Schichten) d.push_back(s.Dicke);
    return d;
}

TEST(Bilder, TablesAreContiguousAndEndAtTheRecordSize)
{
    std::string f;
    EXPECT_TRUE(TSchicht::ImageLayout().Pruefen(&f)) << f;
    EXPECT_TRUE(TEinfachBauteil::ImageLayout().Pruefen(&f)) << f;
    EXPECT_TRUE(TDiffusion::ImageLayout().Pruefen(&f)) << f;
    EXPECT_TRUE(TTaupunkt::ImageLayout().Pruefen(&f)) << f;
    EXPECT_TRUE(TTemperatur::ImageLayout().Pruefen(&f)) << f;
    EXPECT_TRUE(TKlima::ImageLayout().Pruefen(&f)) << f;
}

TEST(Bilder, FieldsSitAtTheirFileOffsets)
{
    TEinfachBauteil eb;
    // Two different bytes, so a field shifted by one byte or swapped on one side only gives
    // another value.
    eb.Nummer = 0x0102;
    eb.Aussenoberflaeche.Nummer = 7;
    eb.Flaechenanteil = 42.5;
    eb.k_Wert = 0.25;
    eb.Diffusion.Tauwassermenge = 3.5;
    eb.Taupunkt.ZuerstTrocken = 2;
    eb.AbdichtungSchicht = 3;
    eb.Reserve1620[63] = 0xAB;
    const auto b = TEinfachBauteil::ImageLayout().Bild(eb);
    EXPECT_EQ(image::GetI16(b.data(), 30), 0x0102);
    EXPECT_EQ(image::GetI16(b.data(), 667), 7);
    EXPECT_EQ(image::GetF64(b.data(), 727), 42.5);
    EXPECT_EQ(image::GetF64(b.data(), 839), 0.25);
    // A nested record lies in the section's image as a block: its start, 871, plus the field's
    // offset inside the record, 16. The dew-point record below works the same way, 917 + 214 =
    // 1131.
    EXPECT_EQ(image::GetF64(b.data(), 871 + 16), 3.5);
    EXPECT_EQ(image::GetI16(b.data(), 917 + 214), 2);
    EXPECT_EQ(image::GetI16(b.data(), 1595), 3);
    // Index 63 of the block at 1620 is byte 1683, the last one of the 1684-byte section image.
    EXPECT_EQ(b[1683], 0xAB);

    TSchicht s;
    s.Lambda = 0.5;
    s.Temperatur[1] = -3.0;
    s.ChSinMinusShCos = 9.0;
    const auto sb = TSchicht::ImageLayout().Bild(s);
    EXPECT_EQ(image::GetF64(sb.data(), 55), 0.5);
    EXPECT_EQ(image::GetF64(sb.data(), 387), -3.0);
    // The double at 621 ends at 629, the size of a layer image, so this is the layer's last field.
    EXPECT_EQ(image::GetF64(sb.data(), 621), 9.0);
}

TEST(Bilder, NewRecordsHoldTheirDefaults)
{
    TEinfachBauteil eb;
    EXPECT_STREQ(eb.Name, "Bereich 1");
    EXPECT_EQ(eb.Nummer, -1);
    EXPECT_EQ(eb.Flaechenanteil, 100.0);
    EXPECT_EQ(eb.Eingabeart, 0);
    EXPECT_EQ(eb.RMinErfuellt, 1);
    EXPECT_EQ(eb.Alpha2003, 6.0);
    EXPECT_EQ(eb.Anzahl2003, 1.0);
    EXPECT_EQ(eb.Niederschlag, 2.0);
    EXPECT_EQ(eb.FaktorFX, 0.04);
    EXPECT_EQ(eb.FXDirekt, 1);
    EXPECT_EQ(eb.LambdaBefestigung, 1.0);
    EXPECT_EQ(eb.Reserve1159, -1);
    for (double v : {eb.ThetaSiOberflaeche, eb.ThetaSiEcke, eb.PhiGrenzeOberflaeche, eb.PhiGrenzeEcke,
                     eb.OberflaechentauwasserEcke})
        EXPECT_EQ(v, -1.0);
    for (int v : {eb.SchwachBelueftetSchicht, eb.LuftspaltSchicht, eb.BefestigungSchicht}) EXPECT_EQ(v, -1);
    EXPECT_TRUE(eb.Schichten.IsEmpty());
    // The dew-point record starts as all zero bytes; the Glaser record reset.
    const auto tp = TTaupunkt::ImageLayout().Bild(eb.Taupunkt);
    // A new dew-point record is not the same as one after Init(), which sets Fall to 2 and Anfang
    // and Ende to -1.
    EXPECT_TRUE(std::all_of(tp.begin(), tp.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(eb.Diffusion.ErsteTauebene[1], -1);
    EXPECT_EQ(eb.Diffusion.LetzteTauebene[0], -1);
    EXPECT_EQ(eb.Diffusion.Meldungen[4], 0);
    EXPECT_EQ(eb.Aussenoberflaeche.Nummer, -1);
    EXPECT_EQ(eb.Aussenoberflaeche.HeindlStatus, 2);
    EXPECT_EQ(eb.Aussenoberflaeche.Flaechenmasse, -1.0);

    TTemperatur t;
    EXPECT_EQ(t.TReserve, 12.0);
    EXPECT_EQ(t.TOberflaecheHell, 25.0);
    EXPECT_EQ(t.TOberflaecheDunkel, 65.0);
    EXPECT_EQ(t.TAussenWinter, -10.0);
    EXPECT_EQ(t.TAussenSommer, 12.0);
    EXPECT_EQ(t.TInnenWinter, 20.0);
    EXPECT_EQ(t.TInnenSommer, 20.0);

    TKlima k;
    EXPECT_EQ(k.ThetaInnenTau, 20.0);
    EXPECT_EQ(k.ThetaAussenTau, -10.0);
    EXPECT_EQ(k.DauerTau, 1440.0);
    EXPECT_EQ(k.DauerVerdunstung, 2160.0);
    EXPECT_EQ(k.Eckformel, 1);
    EXPECT_STREQ(k.Name, "Randbedingungen nach DIN 4108-3");
    EXPECT_STREQ(k.Kommentar, "");
}

// Copies field by field and constructors that set their own fields only give what the
// image path gave: a material copied through its image, a default layer given the
// material, a section whose every field took its table's default.
TEST(Bilder, CopiesAndDefaultsMatchTheImagePath)
{
    // Fills a whole image with pseudo-random bytes so that a field forgotten by a copy shows up.
    // The seed is fixed, which makes a failure repeatable. Some bytes may form NaN doubles, which
    // is why the results are compared as images and not as values.
    std::vector<uint8_t> bild(TBaustoff::ImageLayout().Groesse);
    uint32_t z = 12345;
    // The unsigned product wraps at 2^32 by definition. Bits 16 to 23 are taken because the lowest
    // bits of such a generator repeat after a short period.
    for (uint8_t& b : bild) b = static_cast<uint8_t>((z = z * 1103515245u + 12345u) >> 16);
    TBaustoff quelle;
    TBaustoff::ImageLayout().Lesen(quelle, bild.data());
    std::memset(quelle.Name, 'x', sizeof quelle.Name); // a text without its zero
    std::memset(quelle.Herstellerzeilen, 'y', sizeof quelle.Herstellerzeilen);
    quelle.Beschreibung->Add(new TTextString(0, "Zeile"));

    TBaustoff ueberBild;
    // The reference result: the copy made through the image, against which the copy constructor
    // and the assignment are measured.
    TBaustoff::ImageLayout().Kopieren(quelle, ueberBild);
    // Held by pointer so that it can be destroyed before the layers made from it are examined.
    auto kopie = std::make_unique<TBaustoff>(quelle);
    EXPECT_EQ(TBaustoff::ImageLayout().Bild(*kopie), TBaustoff::ImageLayout().Bild(ueberBild));
    TBaustoff zugewiesen;
    // Remembers the list the target was built with. Assignment has to refill this list, not
    // replace it or take over the source's pointer.
    const TTextListe* eigene = zugewiesen.Beschreibung;
    zugewiesen = quelle;
    EXPECT_EQ(TBaustoff::ImageLayout().Bild(zugewiesen), TBaustoff::ImageLayout().Bild(ueberBild));
    // Each copy holds lines of its own, which outlive the material they came from.
    EXPECT_EQ(zugewiesen.Beschreibung, eigene);
    const TSchicht schicht(*kopie);
    std::vector<TSchicht> schichten(3, schicht);
    // Growing the vector may relocate the three layers already in it, so their comment lines must
    // survive that as well.
    schichten.emplace_back(*kopie);
    // From here on, a layer that merely shared the list of this material would point to freed
    // memory.
    kopie.reset();
    for (const TSchicht& s : schichten) {
        ASSERT_EQ(s.Beschreibung->GetItemsInContainer(), 1u);
        EXPECT_STREQ((*s.Beschreibung)[0]->Text, "Zeile");
        EXPECT_NE(s.Beschreibung, schicht.Beschreibung);
    }
    EXPECT_EQ(zugewiesen.Beschreibung->GetItemsInContainer(), 1u);

    // The members' initialisers of the records are their tables' defaults.
    TBaustoff baustoffTabelle;
    TBaustoff::ImageLayout().Vorgaben(baustoffTabelle);
    // Defaults are stated twice, in the members' initialisers and in the table. Changing one
    // without the other fails here.
    EXPECT_EQ(TBaustoff::ImageLayout().Bild(TBaustoff()), TBaustoff::ImageLayout().Bild(baustoffTabelle));
    TDiffusion diffusionTabelle;
    TDiffusion::ImageLayout().Vorgaben(diffusionTabelle);
    EXPECT_EQ(TDiffusion::ImageLayout().Bild(TDiffusion()), TDiffusion::ImageLayout().Bild(diffusionTabelle));
    TTaupunkt taupunktTabelle;
    TTaupunkt::ImageLayout().Vorgaben(taupunktTabelle);
    EXPECT_EQ(TTaupunkt::ImageLayout().Bild(TTaupunkt()), TTaupunkt::ImageLayout().Bild(taupunktTabelle));

    TSchicht alt;
    // Assigns only the material part of a default layer. The constructor taking a material must
    // give the same image in one step.
    static_cast<TBaustoff&>(alt) = quelle;
    const TSchicht neu(quelle);
    EXPECT_EQ(TSchicht::ImageLayout().Bild(neu), TSchicht::ImageLayout().Bild(alt));
    TSchicht vorgaben;
    TSchicht::ImageLayout().Vorgaben(vorgaben);
    EXPECT_EQ(TSchicht::ImageLayout().Bild(TSchicht()), TSchicht::ImageLayout().Bild(vorgaben));

    const TEinfachBauteil eb;
    TEinfachBauteil tabelle;
    TEinfachBauteil::ImageLayout().Vorgaben(tabelle);
    // The name is the one field taken over before the comparison, since the constructor sets it to
    // "Bereich 1" itself. Every other field must equal its table default.
    std::memcpy(tabelle.Name, eb.Name, sizeof eb.Name);
    EXPECT_EQ(TEinfachBauteil::ImageLayout().Bild(eb), TEinfachBauteil::ImageLayout().Bild(tabelle));
}

TEST(Bilder, ResetsOfTheMoistureRecords)
{
    TDiffusion d;
    // Values other than the reset state are planted first, so that the checks prove the work of
    // Neu() and not that of the constructor.
    d.Verdunstungsmenge = -1000.0;
    d.ErsteTauebene[0] = 3;
    d.Meldungen[2] = 1;
    d.Neu();
    EXPECT_EQ(d.Verdunstungsmenge, 0.0);
    EXPECT_EQ(d.ErsteTauebene[0], -1);
    EXPECT_EQ(d.AnzahlTauebenen[0], 0);
    EXPECT_EQ(d.Meldungen[2], 0);

    TTaupunkt t;
    t.ZInnenT[1] = 4.0;
    t.Init();
    EXPECT_EQ(t.Fall, 2);
    EXPECT_EQ(t.Anfang[0], -1);
    EXPECT_EQ(t.Ende[1], -1);
    EXPECT_EQ(t.Art[0], 0);
    EXPECT_EQ(t.ZInnenT[1], 0.0);
}

// The number passed is that of the layer after which the new one goes, and -1 means in front of
// all. Thicknesses run 10; 10, 30; 10, 20, 30; 40, 10, 20, 30.
TEST(Bearbeiten, InsertingNumbersTheLayersAndMovesTheAirGapLayer)
{
    TEinfachBauteil eb;
    const TBaustoff a = Baustoff(10, 1), b = Baustoff(20, 1), c = Baustoff(30, 1), d = Baustoff(40, 1);
    eb.SchichtHinzufuegen(-1, &a); // into an empty section
    EXPECT_EQ(Nummern(eb), (std::vector<int>{0}));
    eb.SchichtHinzufuegen(0, &c); // appends
    eb.SchichtHinzufuegen(0, &b); // between
    eb.SchichtHinzufuegen(-1, &d); // in front
    EXPECT_EQ(Nummern(eb), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Dicken(eb), (std::vector<double>{40, 10, 20, 30}));
    // With four layers the accepted numbers are -1 to 3. The values just outside change nothing.
    for (short n : {short(4), short(-2)}) {
        eb.SchichtHinzufuegen(n, &a);
        EXPECT_EQ(eb.AnzahlSchichten(), 4) << n;
    }

    eb.LuftspaltKorrektur = 1;
    eb.LuftspaltSchicht = 2;
    eb.SchichtHinzufuegen(2, &a); // behind the gap layer: unchanged
    EXPECT_EQ(eb.LuftspaltSchicht, 2);
    // The new layer takes number 2, so the 20 mm layer that was the gap layer moves to 3 and the
    // stored number has to follow it.
    eb.SchichtHinzufuegen(1, &a); // in front of it
    EXPECT_EQ(eb.LuftspaltSchicht, 3);
    EXPECT_EQ(eb.SchichtMitNummer(3)->Dicke, 20);
}

// The gap layer is the 30 mm one. Deleting in front of it lowers its stored number from 2 to 1,
// deleting behind it changes nothing, and deleting the layer itself resets the number to -1 and
// clears the switch.
TEST(Bearbeiten, DeletingRenumbersAndSwitchesTheAirGapCorrectionOffWithItsLayer)
{
    TEinfachBauteil eb = Bereich({Baustoff(10, 1), Baustoff(20, 1), Baustoff(30, 1), Baustoff(40, 1)});
    eb.LuftspaltKorrektur = 1;
    eb.LuftspaltSchicht = 2;
    eb.SchichtLoeschen(0); // in front of the gap layer
    EXPECT_EQ(Nummern(eb), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Dicken(eb), (std::vector<double>{20, 30, 40}));
    EXPECT_EQ(eb.LuftspaltSchicht, 1);
    eb.SchichtLoeschen(2); // behind it
    EXPECT_EQ(eb.LuftspaltSchicht, 1);
    eb.SchichtLoeschen(1); // the gap layer itself
    EXPECT_EQ(eb.LuftspaltSchicht, -1);
    EXPECT_EQ(eb.LuftspaltKorrektur, 0);
    EXPECT_EQ(Dicken(eb), (std::vector<double>{20}));
    // One layer is left, with number 0, so neither 1 nor -1 names a layer and both calls are
    // ignored.
    for (short n : {short(1), short(-1)}) eb.SchichtLoeschen(n);
    EXPECT_EQ(eb.AnzahlSchichten(), 1);
}

// A layer is a material plus its own part. The change replaces the material, comment lines
// included, while the number and the computed temperatures stay.
TEST(Bearbeiten, ChangingAMaterialKeepsTheLayerPart)
{
    TEinfachBauteil eb = Bereich({Baustoff(10, 1), Baustoff(20, 1)});
    eb.SchichtMitNummer(1)->Temperatur[0] = 7.0;
    TBaustoff neu = Baustoff(99, 0.5, 0, 0, 5, 3);
    neu.Beschreibung->Add(new TTextString(0, "Dämmung"));
    eb.SchichtAendern(1, &neu);
    const TSchicht* s = eb.SchichtMitNummer(1);
    EXPECT_EQ(s->Dicke, 99);
    EXPECT_EQ(s->Schluessel.Gruppe, 5);
    EXPECT_EQ(s->Nummer, 1);
    EXPECT_EQ(s->Temperatur[0], 7.0);
    EXPECT_EQ(s->Beschreibung->GetItemsInContainer(), 1u);
    // A number without a layer and a null material are both ignored.
    eb.SchichtAendern(2, &neu);
    eb.SchichtAendern(0, nullptr);
    EXPECT_EQ(eb.SchichtMitNummer(0)->Dicke, 10);
}

TEST(Speicher, EstimatesCountLayersAndCommentLines)
{
    TEinfachBauteil eb;
    // 1686 is the 2-byte layer count plus the 1684-byte image. The product is cut to a whole
    // number, not rounded.
    EXPECT_EQ(eb.Speicherbedarf(), 2023); // 1686 x 1.2 = 2023.2
    TSchicht s;
    EXPECT_EQ(s.Speicherbedarf(), 694); // 631 x 1.1 = 694.1
    TBaustoff b = Baustoff(10, 1);
    b.Beschreibung->Add(new TTextString(0, "eine Zeile"));
    Anhaengen(eb, b);
    Anhaengen(eb, Baustoff(20, 1));
    // 762 = 2 bytes line count + 629 bytes image + 131 bytes for the one comment line.
    EXPECT_EQ(eb.SchichtMitNummer(0)->Speicherbedarf(), 838); // 762 x 1.1 = 838.2
    EXPECT_EQ(eb.Speicherbedarf(), 3861);                      // (1686 + 838 + 694) x 1.2 = 3861.6
}

// Gives its three layers two, one and no comment lines, so that a reader mixing up the line counts
// loses its place in the file. Reserve fields get values too, because they must survive saving and
// loading like the others.
TEinfachBauteil Beispiel()
{
    TBaustoff putz = Baustoff(15, 0.7, 1400, 1000, 1, 2);
    image::SetField(putz.Name, "Kalkputz");
    putz.Beschreibung->Add(new TTextString(0, "erste Zeile"));
    putz.Beschreibung->Add(new TTextString(1, "zweite Zeile"));
    TBaustoff wand = Baustoff(240, 0.8, 1800, 1000, 4, 7);
    wand.Beschreibung->Add(new TTextString(0, "Mauerwerk"));
    TEinfachBauteil eb = Bereich({putz, wand, Baustoff(100, 0.035, 30, 1500, 5, 1)});
    image::SetField(eb.Name, "Wand");
    image::SetField(eb.Kurztext, "kurz");
    eb.Nummer = 2;
    eb.Reserve1161 = 1.25;
    eb.Reserve1620[5] = 9;
    eb.Aussenoberflaeche.Temperatur[0] = -9.4;
    UWert(eb);
    return eb;
}

TEST(Datei, SectionWithLayersAndCommentLinesRoundTripsByteForByte)
{
    const TEinfachBauteil eb = Beispiel();
    FILE* f = std::tmpfile();
    ASSERT_TRUE(eb.Speichern(f));
    const auto bytes = Inhalt(f);
    // count, image, then per layer: line count, image, lines
    EXPECT_EQ(bytes.size(), 2u + 1684 + 3 * (2 + 629) + 3 * 131);
    std::rewind(f);

    TEinfachBauteil gelesen = Bereich({Baustoff(1, 1)}); // its own layer goes
    // The lines of the outer surface node are not part of the file. Loading must therefore leave
    // this list and its content alone, although the node's other fields are overwritten.
    gelesen.Aussenoberflaeche.Beschreibung->Add(new TTextString(0, "eigene Zeile"));
    TTextListe* eigeneListe = gelesen.Aussenoberflaeche.Beschreibung;
    ASSERT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Gelesen);
    std::fclose(f);
    EXPECT_EQ(Nummern(gelesen), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(gelesen.SchichtMitNummer(0)->Beschreibung->GetItemsInContainer(), 2u);
    EXPECT_STREQ((*gelesen.SchichtMitNummer(0)->Beschreibung)[1]->Text, "zweite Zeile");
    EXPECT_STREQ(gelesen.SchichtMitNummer(0)->Name, "Kalkputz");
    EXPECT_EQ(gelesen.k_Wert, eb.k_Wert);
    EXPECT_EQ(gelesen.Aussenoberflaeche.Beschreibung, eigeneListe);
    EXPECT_EQ(eigeneListe->GetItemsInContainer(), 1u);

    FILE* g = std::tmpfile();
    ASSERT_TRUE(gelesen.Speichern(g));
    // Saving again and comparing all bytes also catches fields that the single checks above do not
    // name.
    EXPECT_EQ(Inhalt(g), bytes);
    std::fclose(g);
}

TEST(Datei, ALayerThatCannotBeWrittenFailsTheSave)
{
    const TEinfachBauteil eb = Bereich({Baustoff(10, 1), Baustoff(20, 1)});
    const size_t ganz = 2 + 1684 + 2 * (2 + 629);
    struct Fall {
        size_t platz; // bytes the file can take
        bool ergebnis;
    };
    // Room for the first layer and 100 bytes of the second (2417), for all but the last byte
    // (2947), and for exactly everything (2948). Each failed write has to reach the result of
    // Speichern.
    for (const Fall& fall : {Fall{2 + 1684 + 631 + 100, false}, Fall{ganz - 1, false}, Fall{ganz, true}}) {
        std::vector<char> puffer(fall.platz);
        FILE* f = fmemopen(puffer.data(), puffer.size(), "w");
        ASSERT_NE(f, nullptr);
        std::setvbuf(f, nullptr, _IONBF, 0); // every write reaches the buffer, so a full one fails at once
        EXPECT_EQ(eb.Speichern(f), fall.ergebnis) << fall.platz;
        std::fclose(f);
    }
}

TEST(Datei, EmptySectionReadsBackEmpty)
{
    TEinfachBauteil eb;
    FILE* f = std::tmpfile();
    ASSERT_TRUE(eb.Speichern(f));
    std::rewind(f);
    // Starts with three layers and the name "Wand", so an empty list and "Bereich 1" can only come
    // from loading.
    TEinfachBauteil gelesen = Beispiel();
    EXPECT_EQ(gelesen.Oeffnen(f), image::Lesestatus::Gelesen);
    EXPECT_TRUE(gelesen.Schichten.IsEmpty());
    EXPECT_STREQ(gelesen.Name, "Bereich 1");
    std::fclose(f);
}

TEST(Datei, CutOffFilesAreReportedAndKeepWhatWasRead)
{
    FILE* f = std::tmpfile();
    ASSERT_TRUE(Beispiel().Speichern(f));
    const auto bytes = Inhalt(f);
    std::fclose(f);

    struct Fall {
        size_t laenge;
        bool ergebnis;
        unsigned schichten;
    };
    // 2579 bytes, the end of the first layer with its two comment lines.
    const size_t ersteSchicht = 2 + 1684 + 2 + 629 + 2 * 131;
    // The cuts fall inside the count, inside the section image, right after it, inside the second
    // layer and one byte before the end. Layers read completely stay in the list, and the one cut
    // off is not added.
    for (const Fall& fall : {Fall{0, false, 0}, Fall{1, false, 0}, Fall{2 + 1000, false, 0},
                             Fall{2 + 1684, false, 0}, Fall{ersteSchicht + 300, false, 1},
                             Fall{bytes.size() - 1, false, 2}, Fall{bytes.size(), true, 3}}) {
        FILE* g = DateiMit(std::vector<uint8_t>(bytes.begin(), bytes.begin() + fall.laenge));
        TEinfachBauteil eb;
        // Only success or failure is compared; which other status a cut gives is left open.
        EXPECT_EQ(eb.Oeffnen(g) == image::Lesestatus::Gelesen, fall.ergebnis) << fall.laenge;
        EXPECT_EQ(eb.Schichten.GetItemsInContainer(), fall.schichten) << fall.laenge;
        std::fclose(g);
    }
}

TEST(Datei, LayerNumbersFromAFileAreMadeToRunFromZero)
{
    FILE* f = std::tmpfile();
    ASSERT_TRUE(Beispiel().Speichern(f));
    auto bytes = Inhalt(f);
    std::fclose(f);
    // Give the layers the numbers 5, 9 and -3 in the file.
    const size_t start = 2 + 1684;
    const int16_t falsch[] = {5, 9, -3};
    size_t pos = start;
    for (int i = 0; i < 3; ++i) {
        // The number of comment lines is needed to find the next layer, since layers differ in
        // length.
        const int zeilen = image::GetI16(bytes.data(), pos);
        // Skips the 2-byte line count; the layer's number lies at 569 in its image.
        image::PutI16(bytes.data(), pos + 2 + 569, falsch[i]);
        // Starts at 1686, then 2579 after two lines, 3341 after one, and ends at 3972, the file's
        // size.
        pos += 2 + 629 + 131 * zeilen;
    }
    FILE* g = DateiMit(bytes);
    TEinfachBauteil eb;
    EXPECT_EQ(eb.Oeffnen(g), image::Lesestatus::Gelesen);
    std::fclose(g);
    EXPECT_EQ(Nummern(eb), (std::vector<int>{0, 1, 2}));
    // Sorted by the numbers of the file: -3 (insulation), 5 (plaster), 9 (masonry).
    EXPECT_EQ(Dicken(eb), (std::vector<double>{100, 15, 240}));
    // The work array places each layer at its number, so numbers with gaps would leave null
    // entries among the first three.
    TSchichtFeld* feld = eb.SchichtfeldAnlegen();
    for (int i = 0; i < 3; ++i) ASSERT_NE(feld->Get(i), nullptr) << i;
    eb.SchichtfeldZurueckgeben(feld);

    // A negative layer count reads no layer.
    image::PutI16(bytes.data(), 0, -4);
    FILE* h = DateiMit(bytes);
    EXPECT_EQ(eb.Oeffnen(h), image::Lesestatus::Gelesen);
    // The section still held three layers before this call, so they must have been dropped.
    EXPECT_TRUE(eb.Schichten.IsEmpty());
    std::fclose(h);
}

TEST(Kopie, CopiesOwnTheirLayersAndCommentLines)
{
    TEinfachBauteil eb = Beispiel();
    eb.Aussenoberflaeche.Beschreibung->Add(new TTextString(0, "Knoten"));
    TEinfachBauteil kopie(eb);
    EXPECT_EQ(TEinfachBauteil::ImageLayout().Bild(kopie), TEinfachBauteil::ImageLayout().Bild(eb));
    EXPECT_NE(kopie.SchichtMitNummer(0)->Beschreibung, eb.SchichtMitNummer(0)->Beschreibung);
    // Unlike loading, copying takes the node's comment lines along.
    EXPECT_EQ(kopie.Aussenoberflaeche.Beschreibung->GetItemsInContainer(), 1u);
    eb.SchichtLoeschen(0);
    EXPECT_EQ(kopie.AnzahlSchichten(), 3);

    // The target has one layer more than the source, so assigning layer by layer without removing
    // the rest would show.
    TEinfachBauteil ziel = Bereich({Baustoff(1, 1), Baustoff(2, 1), Baustoff(3, 1), Baustoff(4, 1)});
    ziel = kopie;
    EXPECT_EQ(Dicken(ziel), Dicken(kopie));
    // Assignment to itself must not clear the layers before they are copied.
    ziel = ziel;
    EXPECT_EQ(ziel.AnzahlSchichten(), 3);
    EXPECT_STREQ((*ziel.SchichtMitNummer(0)->Beschreibung)[0]->Text, "erste Zeile");
}

TEST(Arbeitsfeld, HoldsLayerCopiesAtTheirNumbersAndTheNodeBehind)
{
    TEinfachBauteil eb = Bereich({Baustoff(10, 1), Baustoff(20, 1), Baustoff(30, 1)});
    TSchichtFeld* feld = eb.SchichtfeldAnlegen();
    // Three layers, the outer surface node and a closing null entry.
    EXPECT_EQ(feld->ArraySize(), 5u);
    EXPECT_EQ(feld->Get(1)->Dicke, 20);
    EXPECT_NE(feld->Get(1), eb.SchichtMitNummer(1));
    // The node is the section's own object, not a copy. Results written to it take effect at once,
    // while those of the layers arrive only when the array is handed back.
    EXPECT_EQ(feld->Get(3), &eb.Aussenoberflaeche);
    EXPECT_EQ(feld->Get(4), nullptr);
    // Written to the copy only; the last check finds it in the section's layer after the
    // hand-back.
    feld->Get(2)->Tauwassermenge[0] = 0.25;
    eb.SchichtfeldZurueckgeben(feld);
    EXPECT_EQ(Dicken(eb), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(eb.SchichtMitNummer(2)->Tauwassermenge[0], 0.25);
}

TEST(Listen, PredicatesFindByNumber)
{
    TEinfachBauteil eb = Bereich({Baustoff(10, 1), Baustoff(20, 1)});
    int16_t eins = 1, drei = 3;
    // The number sought is passed as the address of an int16_t. FirstThat gives the first match,
    // or null if there is none.
    EXPECT_EQ(eb.Schichten.FirstThat(SchichtListCondFunc1, &eins)->Dicke, 20);
    EXPECT_EQ(eb.Schichten.FirstThat(SchichtListCondFunc1, &drei), nullptr);
    TEinfachBauteil a, b;
    a.Nummer = 1;
    b.Nummer = 2;
    EXPECT_TRUE(EBListCondFunc1(a, &eins));
    EXPECT_FALSE(EBListCondFunc1(b, &eins));
    // The two sections differ only in Nummer, so the number alone decides order and equality here.
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(a == b);
}

} // namespace
