// Reading project files of EN_16.00 to EN_19.00 with the whole-project class of their
// version: header checks and version codes, the variants with their order, the current
// variant and the links the variant reader makes.

#include "Projektbau26.h"

#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>

namespace {

// A file holding a header alone, or a header, the count 0 and an image of zeros.
std::string Kopfdatei(const TTempOrdner& ordner, const std::string& name, const char* version, int16_t art = 0,
                      const char* firma = nullptr, size_t bild = 0)
{
    const std::string pfad = ordner.Datei(name);
    FILE* f = std::fopen(pfad.c_str(), "wb");
    TDateiKopf kopf;
    image::SetField(kopf.Versionstext, version);
    kopf.Dateityp = art;
    if (firma) image::SetField(kopf.Firmentext, firma);
    // EXPECT instead of ASSERT, because a fatal assertion needs a function that returns void and
    // this one returns the path.
    EXPECT_EQ(kopf.Schreiben(f), 1);
    // With bild 0 the file ends after the header, which is enough where the reader is expected to
    // decide from the header alone. With a size, the count 0 says that no variants follow, and the
    // zeros fill the place of the whole-project image.
    if (bild) {
        alt::I16(f, 0);
        const std::string nullen(bild, '\0');
        std::fwrite(nullen.data(), 1, nullen.size(), f);
    }
    std::fclose(f);
    return pfad;
}

// Runs one set of headers through the reader of G. The code of a recognised older EN version is
// its number plus 3, so EN_1.00 gives 4 and EN_10.00 gives 13; 6.00 and 7.00 give 2 and 3.
template <class G> void VersionscodesPruefen()
{
    TTempOrdner ordner("versionen");
    const int n = G::Version;
    const std::string eigene = "EN_" + std::to_string(n) + ".00";
    const std::string aeltere = "EN_" + std::to_string(n - 1) + ".00";
    const std::string neuere = "EN_" + std::to_string(n + 1) + ".00";
    const size_t bild = image::LayoutVon<G>::Groesse;
    // The rows with another file type or another company text carry the full image too, so that
    // header field is what separates them from the readable first row. The last path has 305
    // characters, more than the 260 a file name field holds.
    const struct {
        std::string datei;
        int code;
    } faelle[] = {
        {Kopfdatei(ordner, "eigene", eigene.c_str(), 0, nullptr, bild), upgrade::Gelesen},
        {Kopfdatei(ordner, "v6", "6.00"), 2},
        {Kopfdatei(ordner, "v7", "7.00"), 3},
        {Kopfdatei(ordner, "en1", "EN_1.00"), 4},
        {Kopfdatei(ordner, "en10", "EN_10.00"), 13},
        {Kopfdatei(ordner, "aeltere", aeltere.c_str()), n + 2},
        {Kopfdatei(ordner, "neuere", neuere.c_str()), upgrade::Unlesbar},
        {Kopfdatei(ordner, "en20", "EN_20.00"), upgrade::Unlesbar},
        {Kopfdatei(ordner, "unbekannt", "EN_X.00"), upgrade::Unlesbar},
        {Kopfdatei(ordner, "andereArt", eigene.c_str(), 5, nullptr, bild), upgrade::Unlesbar},
        {Kopfdatei(ordner, "fremd", eigene.c_str(), 0, "Andere Firma", bild), upgrade::Unlesbar},
        {ordner.Datei("fehlt"), upgrade::Unlesbar},
        {"/" + std::string(300, 'x') + ".pbt", upgrade::Unlesbar},
    };
    for (const auto& fall : faelle) {
        auto g = std::make_unique<G>(ordner.Ordnername.c_str());
        EXPECT_EQ(g->Oeffnen(fall.datei.c_str()), fall.code) << G::Version << ": " << fall.datei;
    }
}

// Takes the array by reference, so a field of another length does not compile, and returns a
// string, so that comparisons go by content and not by address.
std::string Pfad(const char (&feld)[260]) { return std::string(feld); }

} // namespace

TEST(Projektdatei, EveryClassReadsItsOwnVersionAndNamesOnlyOlderOnes)
{
    VersionscodesPruefen<TGesamtProjektVersion23>();
    VersionscodesPruefen<TGesamtProjektVersion24>();
    VersionscodesPruefen<TGesamtProjektVersion25>();
    VersionscodesPruefen<TGesamtProjektVersion26>();
}

TEST(Projektdatei, FileNamesFollowThePath)
{
    // The last extension gives way to .pbe, and a name without one gets it appended. A dot in a
    // folder name is no extension: /home/a.b/Buero keeps its folder, and Haus.alt.pbt loses just
    // .pbt.
    const struct {
        const char* pfad;
        const char* beschreibung;
    } faelle[] = {
        {"C:\\Projekte\\Haus.pbt", "C:\\Projekte\\Haus.pbe"},
        {"D:\\Daten\\Buero", "D:\\Daten\\Buero.pbe"},
        {"/home/a.b/Buero", "/home/a.b/Buero.pbe"},
        {"/home/a/Haus.alt.pbt", "/home/a/Haus.alt.pbe"},
    };
    for (const auto& fall : faelle) EXPECT_EQ(upgrade::Beschreibungsname(fall.pfad), fall.beschreibung);

    TTempOrdner ordner("namen");
    const std::string pfad = ordner.Datei("Buero");
    TGesamtProjektVersion26 g(ordner.Ordnername.c_str());
    EXPECT_EQ(Pfad(g.Dateiname), ordner.Datei("unbenannt.pro"));
    EXPECT_EQ(Pfad(g.BeschreibungsDateiname), ordner.Datei("unbenannt.pbe"));
    // g is written as it stands, without variants, and then reads its own file; opening replaces
    // both default names by ones made from the path.
    ASSERT_TRUE(alt::Projektdatei(pfad, g));
    ASSERT_EQ(g.Oeffnen(pfad.c_str()), 0);
    EXPECT_EQ(Pfad(g.Dateiname), pfad);
    EXPECT_EQ(Pfad(g.BeschreibungsDateiname), pfad + ".pbe");
    EXPECT_EQ(g.Varianten.GetItemsInContainer(), 0u);
}

TEST(Projektdatei, VariantsStandByNumberAndTheStoredIndexCountsInFileOrder)
{
    TTempOrdner ordner("varianten");
    const std::string pfad = ordner.Datei("v.pbt");
    TGesamtProjektVersion26 g;
    // The variants go into the file as 3, 1, 2. They stay owned here and are handed over as plain
    // pointers, since the same three are written again in each round.
    std::unique_ptr<TProjektVersion26> v3(bau::LeereVariante(3, "drei")), v1(bau::LeereVariante(1, "eins")),
        v2(bau::LeereVariante(2, "zwei"));
    // File position 2 holds "zwei" and position 0 "drei", while after sorting by number position 2
    // would be "drei". With the flag set, the index is therefore resolved against the file order;
    // with the flag 0 and index 2 the result is not the variant at file position 2.
    const struct {
        uint8_t merken;
        int32_t index;
        const char* aktuell;
    } faelle[] = {{0, 2, "drei"}, {1, 2, "zwei"}, {1, 0, "drei"}, {1, 7, nullptr}};
    for (const auto& fall : faelle) {
        g.AktVarianteMerken = fall.merken;
        g.AktVarianteIndex = fall.index;
        ASSERT_TRUE(alt::Projektdatei(pfad, g, {v3.get(), v1.get(), v2.get()}));
        TGesamtProjektVersion26 gelesen;
        ASSERT_EQ(gelesen.Oeffnen(pfad.c_str()), 0);
        ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(gelesen.Varianten[i]->Nummer, i + 1);
        if (fall.aktuell) {
            ASSERT_NE(gelesen.AktVariante, nullptr);
            EXPECT_STREQ(gelesen.AktVariante->Name, fall.aktuell);
        } else {
            EXPECT_EQ(gelesen.AktVariante, nullptr) << "an index that names no variant selects none";
        }
    }
}

TEST(Projektdatei, TheVariantReaderLinksPlacementsAndReplacesEveryList)
{
    TTempOrdner ordner("verknuepfen");
    const std::string pfad = ordner.Datei("v.pbt");
    TGesamtProjektVersion26 g;
    auto* v = bau::LeereVariante(0, "V");
    TRBauteilVersion26& dach = bau::Bauteiltyp(*v, "Dach", 2, 2, {});
    TRBauteilVersion26& wand = bau::Bauteiltyp(*v, "Wand", 5, 0, {});
    bau::Platzieren(*v, wand, 1, "mit Typ", 10.0);
    // The number is overwritten after placing, and no type 99 exists, so the reader has to leave
    // this link null.
    bau::Platzieren(*v, dach, 2, "ohne Typ", 10.0).RBauteilNummer = 99;
    TRFenster& typ = bau::Fenstertyp(*v, "F", 3, 1.0, 1.0);
    bau::Fenster(*v, typ, 4, "", 1.0);
    bau::Fenster(*v, typ, 6, "ohne Typ", 1.0).RFensterNummer = 42;
    g.Varianten.Add(v);
    ASSERT_TRUE(alt::Projektdatei(pfad, g));

    TGesamtProjektVersion26 gelesen;
    ASSERT_EQ(gelesen.Oeffnen(pfad.c_str()), 0);
    const TProjektVersion26& r = *gelesen.Varianten[0];
    ASSERT_EQ(r.PBauteile.GetItemsInContainer(), 2u);
    for (const TPBauteilVersion26* p : r.PBauteile) {
        if (p->Nummer == 1) {
            ASSERT_NE(p->RBauteil, nullptr);
            EXPECT_STREQ(p->RBauteil->Name, "Wand");
        } else {
            EXPECT_EQ(p->RBauteil, nullptr);
        }
    }
    ASSERT_EQ(r.PFensterListe.GetItemsInContainer(), 2u);
    EXPECT_EQ(r.PFensterListe[0]->RFenster, r.RFensterListe[0]);
    EXPECT_EQ(r.PFensterListe[1]->RFenster, nullptr);
    // One entry per type, in type-number order: (0, 5), (2, 2), (10, 3).
    ASSERT_EQ(r.TypNummern.GetItemsInContainer(), 3u);
    // The kind is compared before the number: the wall (0, 5) comes before the roof (2, 2)
    // although 5 is larger. Window types are entered under kind 10.
    EXPECT_EQ(r.TypNummern[0], TTypNummer(0, 5));
    EXPECT_EQ(r.TypNummern[1], TTypNummer(2, 2));
    EXPECT_EQ(r.TypNummern[2], TTypNummer(10, 3));
    ASSERT_NE(r.Klimadaten, nullptr);
    EXPECT_EQ(r.BereicheHA.GetItemsInContainer(), 0u) << "the constructor's default areas go";

    // A copy's placements point to the copy's own types.
    const TProjektVersion26 kopie(r);
    ASSERT_EQ(kopie.PBauteile.GetItemsInContainer(), 2u);
    for (const TPBauteilVersion26* p : kopie.PBauteile)
        if (p->Nummer == 1) EXPECT_EQ(p->RBauteil, kopie.RBauteile[0]) << "the wall, kind 0, stands first";
    // Pointer equality matters here: a link into the lists of r would hang on the lifetime of the
    // object copied from.
    EXPECT_EQ(kopie.PFensterListe[0]->RFenster, kopie.RFensterListe[0]);

    // Reading again into the same object leaves only what the file holds.
    ASSERT_EQ(gelesen.Oeffnen(pfad.c_str()), 0);
    // r was bound to the variant of the first read, so the checks fetch the variant from the list
    // again.
    EXPECT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    EXPECT_EQ(gelesen.Varianten[0]->PBauteile.GetItemsInContainer(), 2u);
}

TEST(Projektdatei, En16VariantsKeepTheSimplifiedProcedureOnlyWithTheCode2)
{
    TTempOrdner ordner("en16");
    const std::string pfad = ordner.Datei("v.pbt");
    // Wert126 survives reading where it is 1 and Wert341 is 2; with 0 or 3 in Wert341 it comes
    // back as 0.
    const struct {
        uint8_t byte126;
        int16_t wert341;
        uint8_t danach;
    } faelle[] = {{1, 2, 1}, {1, 0, 0}, {0, 0, 0}, {1, 3, 0}};
    for (const auto& fall : faelle) {
        TGesamtProjektVersion23 g;
        auto* v = new TProjektVersion23();
        upgrade::VariantenlistenLeeren(*v);
        v->Wert126 = fall.byte126;
        v->Wert341 = fall.wert341;
        g.Varianten.Add(v);
        ASSERT_TRUE(alt::Projektdatei(pfad, g));
        TGesamtProjektVersion23 gelesen;
        ASSERT_EQ(gelesen.Oeffnen(pfad.c_str()), 0);
        EXPECT_EQ(gelesen.Varianten[0]->Wert126, fall.danach) << int(fall.byte126) << "/" << fall.wert341;
    }
}

TEST(Projektdatei, En14VariantsReadTheirOwnWindowsAndLinkThemByNumber)
{
    TProjektVersion21 v;
    upgrade::VariantenlistenLeeren(v);
    v.Nummer = 2;
    auto* typ = new TRFensterVersion21();
    typ->Nummer = 5;
    typ->Verglasung.U_g[0] = 1.3;
    typ->PFensterListe.Add(TTypNummer(10, 1));
    v.RFensterListe.Add(typ);
    for (int16_t nummer : {1, 2}) {
        auto* p = new TPFensterVersion21();
        p->Nummer = nummer;
        // Placement 1 names the existing type 5, placement 2 the number 6, which no type has.
        p->RFensterNummer = nummer == 1 ? 5 : 6;
        v.PFensterListe.Add(p);
    }
    FILE* f = std::tmpfile();
    ASSERT_TRUE(alt::Variante(f, v));
    // The same stream is written and then read, which needs a repositioning in between; the
    // variant is read from its first byte, with no file header before it.
    std::rewind(f);
    TProjektVersion21 gelesen;
    upgrade::TLesestelle stelle;
    ASSERT_EQ(gelesen.Oeffnen(f, &stelle), image::Lesestatus::Gelesen);
    std::fclose(f);
    EXPECT_EQ(gelesen.Nummer, 2);
    ASSERT_EQ(gelesen.RFensterListe.GetItemsInContainer(), 1u);
    EXPECT_DOUBLE_EQ(gelesen.RFensterListe[0]->Verglasung.U_g[0], 1.3);
    ASSERT_EQ(gelesen.PFensterListe.GetItemsInContainer(), 2u);
    EXPECT_EQ(gelesen.PFensterListe[0]->RFenster, gelesen.RFensterListe[0]);
    EXPECT_EQ(gelesen.PFensterListe[1]->RFenster, nullptr);
    EXPECT_EQ(gelesen.TypNummern.GetItemsInContainer(), 1u);
}
