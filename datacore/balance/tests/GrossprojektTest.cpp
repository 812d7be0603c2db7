// A project of 3,000 placed components and 1,500 placed windows, written, read back and
// recomputed: it arrives with the same list order, the same element images and the same
// results, to the last bit, as the reader and the recalculation gave before they found
// placements by key and read the lists in one pass. The sample project read and recomputed
// gives the results of that earlier code too, the sections' moisture proofs included. The
// figures below were taken from that earlier code; a change that means to change a result
// renews them.

#include "balance/TEnergiebilanz.h"
#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "support/Grossprojekt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

uint64_t Fnv(const void* p, size_t n, uint64_t h = 1469598103934665603ull)
{
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
        h ^= b[i];
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t Bits(double x)
{
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// The images of the variant's types with their sections and layers: every computed figure
// of the sections (U-values, temperatures, the moisture proof).
uint64_t Typenbilder(const TProjekt& v)
{
    uint64_t h = Fnv(nullptr, 0);
    for (const TRBauteil* t : v.RBauteile) {
        const auto b = TRBauteil::ImageLayout().Bild(*t);
        h = Fnv(b.data(), b.size(), h);
        for (const TEinfachBauteil* e : t->Bereiche) {
            const auto eb = TEinfachBauteil::ImageLayout().Bild(*e);
            h = Fnv(eb.data(), eb.size(), h);
            for (const TSchicht& s : e->Schichten) {
                const auto sb = TSchicht::ImageLayout().Bild(s);
                h = Fnv(sb.data(), sb.size(), h);
            }
            const auto ab = TSchicht::ImageLayout().Bild(e->Aussenoberflaeche);
            h = Fnv(ab.data(), ab.size(), h);
        }
    }
    for (const TRFenster* t : v.RFensterListe) {
        const auto b = TRFenster::ImageLayout().Bild(*t);
        h = Fnv(b.data(), b.size(), h);
    }
    return h;
}

// The images of the variant's placements and facades, hashed on from h.
uint64_t Platzierungsbilder(const TProjekt& v, uint64_t h)
{
    for (const TPBauteil* p : v.PBauteile) {
        const auto b = TPBauteil::ImageLayout().Bild(*p);
        h = Fnv(b.data(), b.size(), h);
    }
    for (const TPFenster* p : v.PFensterListe) {
        const auto b = TPFenster::ImageLayout().Bild(*p);
        h = Fnv(b.data(), b.size(), h);
    }
    for (const TFassade* f : v.Fassaden) {
        const auto b = TFassade::ImageLayout().Bild(*f);
        h = Fnv(b.data(), b.size(), h);
    }
    return h;
}

// Every image of the variant: itself, its types with their sections, its placements and
// facades.
uint64_t Variantenbilder(const TProjekt& v)
{
    const auto bild = TProjekt::ImageLayout().Bild(v);
    return Platzierungsbilder(v, Fnv(bild.data(), bild.size(), Typenbilder(v)));
}

TEST(Grossprojekt, TheSampleProjectRecomputesToTheResultsOfTheEarlierCode)
{
    const char* ordner = std::getenv("PROGRAM_DIR");
    if (!ordner) GTEST_SKIP() << "PROGRAM_DIR not set";
    TGesamtProjekt g;
    ASSERT_EQ(g.Oeffnen(std::filesystem::path(ordner) / "Beispielhaus.pbt"), 0);
    uint64_t h = Fnv(nullptr, 0);
    for (TProjekt* v : g.Varianten) {
        ProjektNeuBerechnen(*v);
        h ^= Variantenbilder(*v);
        h *= 1099511628211ull;
    }
    // The plant texts of the images carry the decimal comma (and "mit Zirkulation" spelt right),
    // the sample names its gas as the heating carrier, and its summer proof, which has no room,
    // is not made.
    EXPECT_EQ(h, 0xe7b3905bce3a3958ull) << "every image of the variants: " << std::hex << h;
}

TEST(Grossprojekt, ReadsAndRecomputesToTheResultsOfTheEarlierCode)
{
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "grossprojekt_test";
    std::filesystem::create_directories(ordner);
    const std::filesystem::path datei = ordner / "gross.pbt";
    {
        TGesamtProjekt g(ordner.string() + "/");
        auto* v = new TProjekt();
        projektbau::Grossprojekt(*v, 3000);
        Volumenberechnung(*v);
        ProjektNeuBerechnen(*v);
        g.Varianten.Add(v);
        ASSERT_TRUE(g.SpeichernAls(datei));
    }
    TGesamtProjekt g;
    ASSERT_EQ(g.Oeffnen(datei), 0);
    const TProjekt& v = *g.AktVariante;

    // The monthly balance has no climate here (its figures are NaN in both codes).
    const double werte[] = {v.Huellflaeche, v.Bauteilflaeche, v.Fensterflaeche, v.Fensterflaechenanteil, v.V_e,
                            v.A_N, v.H_T[0], v.H_T[1], v.H_V[0], v.H_V[1], v.Q_h[13], v.HTStrich[0], v.HTStrich[1]};
    const double erwartet[] = {0x1.d4bffffffff9dp+15, 0x1.c277fffffffa6p+15, 0x1.247ffffffff75p+11,
                               0x1.3f7ced91686d7p-5,  0x1.388p+14,           0x1.9p+12,
                               0x1.6d3fe8d755db4p+14, 0x1.3e5fe8d755db6p+14, 0x1.dcp+11,
                               0x1.dbp+11,            0x1.44180f9d1d458p+20, 0x1.8ef3341e675b2p-2,
                               0x1.5bc000eb34277p-2};
    for (size_t i = 0; i < std::size(werte); ++i) EXPECT_EQ(Bits(werte[i]), Bits(erwartet[i])) << "figure " << i;

    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 3000u);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1500u);
    uint64_t h = Fnv(nullptr, 0);
    for (const TPBauteil* p : v.PBauteile) h = Fnv(&p->Nummer, sizeof p->Nummer, h);
    EXPECT_EQ(h, 0x4effd7bc6696e15bull) << "order of the placed components";
    h = Fnv(nullptr, 0);
    for (const TPFenster* p : v.PFensterListe) h = Fnv(&p->Nummer, sizeof p->Nummer, h);
    EXPECT_EQ(h, 0xebf8d79a7aacf397ull) << "order of the placed windows";

    // The image holds what the plant tables give: the first value with the program
    // folder's standard tables (as CTest runs the tests), the second without them. They
    // differ from the earlier code's where it was wrong: without its monthly balance the
    // night set-back is not computed either, and the summer proof without a room is not made.
    const auto bild = TProjekt::ImageLayout().Bild(v);
    const uint64_t bildwert = Fnv(bild.data(), bild.size());
    EXPECT_TRUE(bildwert == 0x2a95f4dc8f73001bull || bildwert == 0xc3702dbff0a69461ull)
        << "the variant's image with every result: " << std::hex << bildwert;
    h = Platzierungsbilder(v, Fnv(nullptr, 0));
    EXPECT_EQ(h, 0xb6d52343b8ac7416ull) << "the images of the placements and facades";
    EXPECT_EQ(Typenbilder(v), 0x77761a56ab0df36eull) << "the images of the types, sections and layers: " << std::hex << Typenbilder(v);
    std::filesystem::remove_all(ordner);
}

} // namespace
