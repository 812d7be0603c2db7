// The old component, plant-area and window records: round trips through their fixture
// writers and readers, the ends of a stream, their order and equality, and their copies.

#include "Projektbau26.h"

#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Writes the record with its fixture writer and reads it back into a fresh one: the
// reader's result and the file position after it against the file's length.
template <class R> struct Gelesen {
    // Held by pointer so that handing the result back moves a pointer and copies no record: copies
    // of these types drop some stored bytes (see SectionCopyLeavesStoredOnlyBytes), which would
    // spoil the comparison of images.
    std::unique_ptr<R> satz = std::make_unique<R>();
    int ergebnis = 0;
    // True when the reader stopped exactly where the writer did; a reader that answers "read" but
    // leaves or skips bytes shows up here.
    bool ganzGelesen = false;
};

// `lesen` takes the record and the open file and answers an int, so that readers with different
// result conventions share this helper. The checks are EXPECT because an ASSERT cannot stand in a
// function that returns a value.
template <class R, class Lesen> Gelesen<R> Rundreise(const R& r, Lesen lesen)
{
    Gelesen<R> g;
    FILE* f = std::tmpfile();
    EXPECT_TRUE(alt::Schreiben(f, r));
    // The temporary file starts empty, so the position after writing is its length; it has to be
    // taken before the rewind.
    const long laenge = std::ftell(f);
    std::rewind(f);
    g.ergebnis = lesen(*g.satz, f);
    g.ganzGelesen = std::ftell(f) == laenge;
    std::fclose(f);
    return g;
}

// Compares the stored bytes, since == of these records goes by number or key and would call
// records with different contents equal. Elements held in containers have images of their own and
// are compared separately.
template <class R> bool GleicheBilder(const R& a, const R& b)
{
    return R::ImageLayout().Bild(a) == R::ImageLayout().Bild(b);
}

// The bytes the fixture writer gives for the record.
template <class R> std::string Datei(const R& r)
{
    FILE* f = std::tmpfile();
    EXPECT_TRUE(alt::Schreiben(f, r));
    std::string s(static_cast<size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
    std::fclose(f);
    return s;
}

// Reads a record from the given bytes.
template <class R, class Lesen> int AusBytes(const std::string& bytes, R& r, Lesen lesen)
{
    // With no bytes at all the file is empty and the reader meets its end at once, which the {0,
    // 1} cases below rely on.
    FILE* f = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
    const int e = lesen(r, f);
    std::fclose(f);
    return e;
}

// Turns the reader's status into a number; the tests below expect 0 for a record read whole, 1 for
// an end before its first byte and -1 for an end inside it.
const auto lesenInt = [](auto& r, FILE* f) { return static_cast<int>(r.Oeffnen(f)); };

TRBauteilVersion26 Wand()
{
    TRBauteilVersion26 t;
    image::SetField(t.Name, "Kellerwand");
    t.Nummer = 7;
    t.Bauteilart = 5;
    t.Rsi = 0.17;
    // Section 1 is added before section 0, and placement 12 before placement 3, so that a reader
    // or container that kept the order of adding would be noticed.
    t.Bereiche.Add(bau::Bereich("innen", 1, 60.0, {bau::Schicht("Beton", 250.0, 2.1, 0)}));
    t.Bereiche.Add(bau::Bereich("aussen", 0, 40.0, {bau::Schicht("XPS", 120.0, 0.04, 0), bau::Schicht("Beton", 250.0, 2.1, 1)}));
    t.Kommentare.Add(new TTextString(0, "erdber\xfchrt"));
    t.Kommentare.Add(new TTextString(1, "Perimeterd\xe4mmung"));
    t.PBauteilListe.Add(TTypNummer(9, 12)); // a kind of another component: the reader gives the type's own
    t.PBauteilListe.Add(TTypNummer(5, 3));
    return t;
}

} // namespace

TEST(AlteBauteile, ComponentTypeWithSectionsLinesAndPlacementsRoundTrips)
{
    const TRBauteilVersion26 t = Wand();
    auto g = Rundreise(t, lesenInt);
    ASSERT_EQ(g.ergebnis, 0);
    EXPECT_TRUE(g.ganzGelesen);
    EXPECT_TRUE(GleicheBilder(t, *g.satz));
    ASSERT_EQ(g.satz->Bereiche.GetItemsInContainer(), 2u);
    // Sections stand by number, layers by number, whatever order they were added in.
    EXPECT_STREQ(g.satz->Bereiche[0]->Name, "aussen");
    // The image of the type does not cover its sections, so they are compared one by one; both
    // containers are sorted, so index 0 means "aussen" on both sides.
    EXPECT_TRUE(GleicheBilder(*t.Bereiche[0], *g.satz->Bereiche[0]));
    ASSERT_EQ(g.satz->Bereiche[0]->Schichten.GetItemsInContainer(), 2u);
    EXPECT_DOUBLE_EQ(g.satz->Bereiche[0]->Schichten[0].Lambda, 0.04);
    EXPECT_DOUBLE_EQ(g.satz->Bereiche[0]->Schichten[1].Dicke, 250.0);
    ASSERT_EQ(g.satz->Kommentare.GetItemsInContainer(), 2u);
    EXPECT_STREQ(g.satz->Kommentare[1]->Text, "Perimeterd\xe4mmung");
    ASSERT_EQ(g.satz->PBauteilListe.GetItemsInContainer(), 2u);
    for (const TTypNummer& e : g.satz->PBauteilListe) EXPECT_EQ(e.Typ, 5) << "placements carry the type's own kind";
    // Number 3 was added after 12 and stands first: the placements too are sorted.
    EXPECT_EQ(g.satz->PBauteilListe[0].Nummer, 3);
    EXPECT_EQ(g.satz->PBauteilListe[1].Nummer, 12);
}

TEST(AlteBauteile, PlacedComponentRoundTripsWithoutItsTypeAndCopiesKeepIt)
{
    TRBauteilVersion26 typ = Wand();
    TPBauteilVersion26 p;
    p.Nummer = 3;
    image::SetField(p.Name, "Kellerwand Nord");
    p.RBauteilNummer = 7;
    p.RBauteil = &typ;
    p.Flaeche = 31.25;
    p.DimListe.Add(new TDimVolumen());
    p.PlatzierungListe.Add(TTypNummer(10, 2));
    p.Wert404 = 99; // bytes from 403 on are the stored record's only

    auto g = Rundreise(p, lesenInt);
    ASSERT_EQ(g.ergebnis, 0);
    EXPECT_TRUE(g.ganzGelesen);
    // The images agree although p points to its type and the record read holds null, so the
    // pointer's value does not reach the image. Wert404 does reach it: the 99 survives the round
    // trip, while the copy made below has 0.
    EXPECT_TRUE(GleicheBilder(p, *g.satz));
    EXPECT_EQ(g.satz->RBauteil, nullptr) << "the variant reader links it";
    EXPECT_EQ(g.satz->DimListe.GetItemsInContainer(), 1u);
    EXPECT_EQ(g.satz->PlatzierungListe.GetItemsInContainer(), 1u);

    const TPBauteilVersion26 kopie(p);
    EXPECT_EQ(kopie.RBauteil, &typ);
    EXPECT_DOUBLE_EQ(kopie.Flaeche, 31.25);
    EXPECT_EQ(kopie.Wert404, 0);
    EXPECT_EQ(kopie.DimListe.GetItemsInContainer(), 1u);
    // The copy has its own volume object; a shared pointer value would tie the two records' lists
    // to one object.
    EXPECT_NE(kopie.DimListe[0], p.DimListe[0]);
}

TEST(AlteBauteile, TypeStreamEndsBeforeATypeOrInsideOne)
{
    TRBauteilVersion26 leer;
    const std::string bytes = Datei(leer);
    EXPECT_EQ(bytes.size(), 6u + 598u) << "three counts and the image, nothing more";
    struct Fall {
        size_t laenge;
        int ergebnis;
    } faelle[] = {{0, 1}, {1, -1}, {2, -1}, {6, -1}, {603, -1}, {604, 0}};
    // An empty type takes 604 bytes, three 2-byte counts and 598 of image. So 1 byte is half a
    // count, 2 bytes one whole count, 6 bytes the counts without an image and 603 an image one
    // byte short. Only a stream without a single byte counts as a regular end.
    for (const Fall& fall : faelle) {
        TRBauteilVersion26 t;
        EXPECT_EQ(AusBytes(bytes.substr(0, fall.laenge), t, lesenInt), fall.ergebnis) << fall.laenge << " bytes";
    }
    // A count beyond what the file holds is a damage, not thousands of empty sections.
    std::string zuViele = bytes;
    // Overwrites the first count, which stands at offset 0, while the rest of the file stays that
    // of an empty type.
    image::PutI16(reinterpret_cast<uint8_t*>(zuViele.data()), 0, 30000);
    TRBauteilVersion26 t;
    EXPECT_EQ(AusBytes(zuViele, t, lesenInt), -1);
    EXPECT_EQ(t.Bereiche.GetItemsInContainer(), 0u);
}

TEST(AlteBauteile, OrderAndEqualityByNumberOrKey)
{
    TRBauteilVersion26 a, b;
    a.Schluessel.Gruppe = b.Schluessel.Gruppe = 2;
    a.Schluessel.Nummer = b.Schluessel.Nummer = 4;
    image::SetField(b.Name, "ganz anders");
    b.Rsi = 0.25;
    EXPECT_TRUE(a == b) << "two types without number: by their keys";
    b.Schluessel.Nummer = 5;
    EXPECT_TRUE(a < b);
    a.Nummer = 3;
    b.Nummer = 3;
    a.Bauteilart = 2;
    b.Bauteilart = 0;
    EXPECT_TRUE(a == b) << "with a number: by number";
    // Equality and order use different rules here: both numbers are 3, so a == b holds, and yet b
    // < a holds because kind 0 comes before kind 2. Neither operator can be replaced by the other.
    EXPECT_TRUE(b < a) << "kind before number";

    TEinfachBauteilVersion26 x, y;
    x.Nummer = -2;
    y.Nummer = 1;
    EXPECT_TRUE(x < y);
    EXPECT_FALSE(x == y);
}

TEST(AlteBauteile, SectionCopyLeavesStoredOnlyBytes)
{
    // The helper hands out an object the caller must free; the temporary unique_ptr does that at
    // the end of the statement, after b has been copied from it. The stored-only bytes are
    // therefore set on b afterwards, as a copy would not carry them.
    TEinfachBauteilVersion26 b = *std::unique_ptr<TEinfachBauteilVersion26>(
        bau::Bereich("Sparren", 2, 12.5, {bau::Schicht("Holz", 200.0, 0.13, 0)}));
    // The literal is split because a hex escape takes every hex digit that follows, and the "e" of
    // "enluft" would be read as part of it.
    image::SetField(b.Aussenoberflaeche.Name, "Au\xdf" "enluft");
    b.Wert1405[0] = 7;
    b.Reserve1548[3] = 9;
    const TEinfachBauteilVersion26 kopie(b);
    EXPECT_STREQ(kopie.Name, "Sparren");
    EXPECT_STREQ(kopie.Aussenoberflaeche.Name, "Au\xdf" "enluft");
    EXPECT_EQ(kopie.Schichten.GetItemsInContainer(), 1u);
    EXPECT_EQ(kopie.Wert1405[0], 0);
    EXPECT_EQ(kopie.Reserve1548[3], 0);
}

TEST(AlteAnlagenbereiche, FreshRecordsRoundTripEveryByteAndCompareByNumber)
{
    // The count of areas read whole, as the areas' readers once answered.
    const auto lesen = [](auto& r, FILE* f) { return r.Oeffnen(f) == image::Lesestatus::Gelesen ? 1 : 0; };
    const TBereichHAV26 ha;
    auto gha = Rundreise(ha, lesen);
    EXPECT_EQ(gha.ergebnis, 1);
    EXPECT_TRUE(GleicheBilder(ha, *gha.satz));
    EXPECT_TRUE(ha == *gha.satz);
    const TBereichTWWV26 tww;
    auto gtww = Rundreise(tww, lesen);
    EXPECT_EQ(gtww.ergebnis, 1);
    EXPECT_TRUE(GleicheBilder(tww, *gtww.satz));
    const TBereichLAV26 la;
    auto gla = Rundreise(la, lesen);
    EXPECT_EQ(gla.ergebnis, 1);
    EXPECT_TRUE(GleicheBilder(la, *gla.satz));

    TBereichLAV26 a, b;
    a.Nummer = b.Nummer = 4;
    // A differing value in the transfer part leaves the two equal, since their numbers agree.
    b.Transfer.f_p3 = 2.7;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.Speicherbedarf(), 805);
    TBereichLAV26 kurz;
    // 804 bytes are one fewer than the 805 the record needs, so it does not count as read.
    EXPECT_EQ(AusBytes(Datei(la).substr(0, 804), kurz, lesen), 0);
}

TEST(AlteAnlagenbereiche, ConstructorsPresetTheirCarriers)
{
    const TBereichHAV26 ha;
    EXPECT_EQ(ha.Nummer, -1);
    EXPECT_STREQ(ha.Transfer.Name, "unbenannt");
    const int16_t codes[5] = {ha.Transfer.Energietraeger1, ha.Transfer.Energietraeger2, ha.Transfer.Energietraeger3,
                              ha.Transfer.Energietraeger4, ha.Transfer.Energietraeger5};
    // The presets differ between the kinds of area: the second carrier is 18 here and 1 in the TWW
    // record below.
    const int16_t erwartet[5] = {0, 18, 1, 18, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(codes[i], erwartet[i]) << i;
    EXPECT_DOUBLE_EQ(ha.Transfer.Anteile[0], 1.0);
    EXPECT_EQ(TBereichTWWV26().Transfer.Energietraeger2, 1);
    EXPECT_EQ(TBereichLAV26().Transfer.Energietraeger5, 18);
}

TEST(AlteFenster, WindowTypeWithGlazingFrameLinesAndPlacementsRoundTrips)
{
    TRFensterVersion21 t;
    image::SetField(t.Name, "Kunststofffenster");
    t.Nummer = 4;
    t.Verglasung.U_g[0] = 1.1;
    t.Rahmen.U_f = 1.3;
    t.Rahmen.U_fBW = 1.4;
    t.Beschreibung.Add(new TTextString(0, "Zeile"));
    t.PFensterListe.Add(TTypNummer(10, 8));
    auto g = Rundreise(t, lesenInt);
    ASSERT_EQ(g.ergebnis, 0);
    EXPECT_TRUE(g.ganzGelesen);
    EXPECT_TRUE(GleicheBilder(t, *g.satz));
    EXPECT_DOUBLE_EQ(g.satz->Rahmen.U_fBW, 1.4);
    EXPECT_EQ(g.satz->Beschreibung.GetItemsInContainer(), 1u);
    EXPECT_EQ(g.satz->PFensterListe.GetItemsInContainer(), 1u);

    TRFensterVersion21 leer;
    EXPECT_EQ(Datei(leer).size(), 4u + 2205u) << "count, count and the image";
}

TEST(AlteFenster, PlacedWindowStreamEndsBeforeARecordOrInsideOne)
{
    TPFensterVersion21 p;
    p.Nummer = 8;
    p.RFensterNummer = 4;
    p.PlatzierungListe.Add(TTypNummer(3, 1));
    const std::string bytes = Datei(p);
    auto g = Rundreise(p, lesenInt);
    EXPECT_EQ(g.ergebnis, 0);
    EXPECT_TRUE(GleicheBilder(p, *g.satz));
    // Nothing in the test sets this text: the constructor presets it, and the reader brings it
    // back from the file.
    EXPECT_STREQ(g.satz->Sonnenschutz1, "Ohne Sonnenschutzvorrichtungen");
    struct Fall {
        size_t laenge;
        int ergebnis;
    } faelle[] = {{0, 1}, {1, -1}, {3, -1}, {608, -1}, {bytes.size() - 1, -1}};
    for (const Fall& fall : faelle) {
        TPFensterVersion21 q;
        EXPECT_EQ(AusBytes(bytes.substr(0, fall.laenge), q, lesenInt), fall.ergebnis) << fall.laenge << " bytes";
    }
}

TEST(AlteFenster, OrderByNumberUnlessTheLeftHasNone)
{
    TRFensterVersion21 a, b;
    a.Schluessel.Gruppe = b.Schluessel.Gruppe = 1;
    image::SetField(b.Name, "anders");
    b.Fugenklasse = 2;
    EXPECT_EQ(a == b, 1) << "no numbers: equal keys make equal types";
    a.Nummer = 2;
    b.Nummer = 1;
    // Once a has a number the equal keys no longer matter: 2 against 1 makes them different and
    // puts b first.
    EXPECT_EQ(a == b, 0);
    EXPECT_EQ(b < a, 1);

    TPFensterVersion21 x, y;
    x.Nummer = 5;
    y.Nummer = 5;
    x.RFenster = &a; // not consulted when the number is set
    EXPECT_EQ(x == y, 1);
    int16_t nummer = 5;
    // The condition functions get the sought number through a pointer and answer 1 on a match: x
    // has number 5, the window type a has 2.
    EXPECT_EQ(PFensterListCondFunc1Version21(x, &nummer), 1);
    EXPECT_EQ(RFensterListCondFunc1Version21(a, &nummer), 0);
}

TEST(AlteFenster, LongTextsKeepAtMost499CharactersInCopies)
{
    TVerglasungVersion21 v;
    // Fills the whole array and leaves no terminator. The text then passes through an assignment
    // and a copy construction, and strnlen with its limit of 500 would answer 500 if the copy had
    // no terminator either.
    std::memset(v.Text97, 'x', sizeof v.Text97);
    TRahmenVersion21 r;
    std::memset(r.Text67, 'y', sizeof r.Text67);
    TRFensterVersion21 t;
    t.Verglasung = v;
    t.Rahmen = r;
    const TRFensterVersion21 kopie(t);
    EXPECT_EQ(strnlen(kopie.Verglasung.Text97, 500), 499u);
    EXPECT_EQ(strnlen(kopie.Rahmen.Text67, 500), 499u);
}

TEST(AlteFenster, LookUpByKeyInALibraryFile)
{
    TTempOrdner ordner("fensterlib");
    TRFensterVersion21 gesucht;
    gesucht.Schluessel.Datenbank = 2;
    gesucht.Schluessel.Gruppe = 3;
    gesucht.Schluessel.Untergruppe = 0;
    gesucht.Schluessel.Nummer = 1;
    image::SetField(gesucht.Name, "gesucht");
    // Builds a library with a record of number 9 in front of the sought one, so that the search
    // has to read past a record that does not match.
    const auto bibliothek = [&](const std::string& name, const char* version, int16_t art) {
        const std::string pfad = ordner.Datei(name);
        FILE* f = std::fopen(pfad.c_str(), "wb");
        // Two 16-bit zeros make up the 4-byte counter.
        EXPECT_TRUE(alt::Kopf(f, version, art) && alt::I16(f, 0) && alt::I16(f, 0)); // the counter
        TRFensterVersion21 anderer;
        anderer.Schluessel = gesucht.Schluessel;
        anderer.Schluessel.Nummer = 9;
        EXPECT_TRUE(alt::Schreiben(f, anderer) && alt::Schreiben(f, gesucht));
        std::fclose(f);
        return pfad;
    };
    TRFensterVersion21 t;
    EXPECT_EQ(t.Oeffnen(gesucht.Schluessel, bibliothek("user.fen", "EN_9.00", 6).c_str()), TSuchergebnis::Gefunden);
    EXPECT_STREQ(t.Name, "gesucht");
    TFensterSchluessel fehlt = gesucht.Schluessel;
    fehlt.Nummer = 4;
    // Number 4 belongs to neither record (9 and 1): a readable file without the key answers
    // NichtGefunden, as does a file that does not exist, while a file of another kind or version
    // answers DateiUnlesbar.
    EXPECT_EQ(t.Oeffnen(fehlt, bibliothek("user2.fen", "EN_9.00", 6).c_str()), TSuchergebnis::NichtGefunden);
    EXPECT_EQ(t.Oeffnen(gesucht.Schluessel, bibliothek("maker.fen", "EN_9.00", 5).c_str()), TSuchergebnis::DateiUnlesbar) << "another kind";
    EXPECT_EQ(t.Oeffnen(gesucht.Schluessel, bibliothek("alt.fen", "EN_5.00", 6).c_str()), TSuchergebnis::DateiUnlesbar) << "an older version";
    EXPECT_EQ(t.Oeffnen(gesucht.Schluessel, ordner.Datei("fehlt.fen").c_str()), TSuchergebnis::NichtGefunden);
}
