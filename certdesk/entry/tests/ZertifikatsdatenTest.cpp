// Where the fields of the certificate module's records lie in their images: a value set in
// a member must appear at the byte offset the module reads it from.
#include "entry/TDatenaufnahmeDaten.h"
#include "entry/TEEWaermeGDaten.h"
#include "entry/TEnergiekostenDaten.h"
#include "entry/TVerbrauchausweisDaten.h"

#include "core/ImageLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// One check of a record type R. The length of bytes also sets the window in which the image may be
// non-zero, so a field that fills more than its first byte needs its whole value listed.
template <class R> struct TFall {
    const char* was;
    size_t offset;
    std::function<void(R&)> setzen; // writes 0x5A into the first byte of the field (a double 1.5, an int 7)
    std::vector<uint8_t> bytes;     // what the image holds at the offset
};

// 1.5 is 0x3FF8000000000000 in IEEE 754: sign 0, exponent 1023 (0x3FF), top fraction bit set. The
// image holds it low byte first, so F8 and 3F come last. A double lying even one byte off fails
// the comparison.
const std::vector<uint8_t> Doppel15 = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};

// Each case starts from a zeroed record, sets one field, writes the image and looks at it twice:
// the window at the offset must hold the expected bytes, and the rest must be zero. The second
// look finds a field that is also written at another place.
template <class R> void Pruefen(const std::vector<TFall<R>>& faelle)
{
    const auto& layout = R::ImageLayout();
    for (const auto& f : faelle) {
        // The record goes on the heap because it can be large; the certificate's image alone takes
        // 49,541 bytes.
        auto r = std::make_unique<R>();
        // Zeroing the memory also clears what a member initialiser would set, which the count of
        // other bytes would otherwise report. It requires records of plain numbers and arrays; a
        // std::string member would be destroyed by it.
        std::memset(static_cast<void*>(r.get()), 0, sizeof(R));
        f.setzen(*r);
        // The vector starts as zeros, so a byte that Schreiben leaves alone reads as 0 and does
        // not count as written.
        std::vector<uint8_t> bild(layout.Groesse);
        layout.Schreiben(*r, bild.data());
        // Keeps the iterators below inside the image. A field on the last byte still passes: 49540
        // + 1 <= 49541. ASSERT leaves the function, so the remaining cases of the list are not
        // run, while a failing EXPECT lets them go on.
        ASSERT_LE(f.offset + f.bytes.size(), bild.size()) << f.was;
        EXPECT_EQ(std::vector<uint8_t>(bild.begin() + f.offset, bild.begin() + f.offset + f.bytes.size()), f.bytes)
            << f.was;
        // Counts by value: only non-zero bytes outside the window show up, which is why the cases
        // set values other than 0.
        size_t andere = 0;
        for (size_t i = 0; i < bild.size(); ++i)
            if (bild[i] && (i < f.offset || i >= f.offset + f.bytes.size())) ++andere;
        EXPECT_EQ(andere, 0u) << f.was << ": bytes written elsewhere";
    }
}

} // namespace

// The sizes fit the last offsets checked below: the caller's bytes at 49540 and 632562 end their
// images. A member kept out of the image, such as VNachweisFehlt, must not change these numbers,
// so Groesse is compared and not sizeof.
TEST(Zertifikatsdaten, TheRecordsHaveTheirSizes)
{
    EXPECT_EQ(TEEWaermeGDaten::ImageLayout().Groesse, 3096u);
    EXPECT_EQ(TEEWaermeGEingaben::ImageLayout().Groesse, 513u);
    EXPECT_EQ(TDatenaufnahmeDaten::ImageLayout().Groesse, 540u);
    EXPECT_EQ(TVerbrauchausweisDaten::ImageLayout().Groesse, 49541u);
    EXPECT_EQ(TEnergiekostenDaten::ImageLayout().Groesse, 632563u);
}

TEST(Zertifikatsdaten, RenewableHeatAndSurveyFieldsLieWhereTheFormReadsThem)
{
    using R = TEEWaermeGDaten;
    // Eingaben opens the larger record, so its fields have the same offsets in both images. It
    // takes 513 bytes, 0 to 512, and the first field after it, CBNahwaermeBescheinigung, lies at
    // 513.
    Pruefen<R>({
        {"issue day", 4, [](R& r) { r.Eingaben.DateTimeAusstell[2] = 7; }, {7, 0}},
        {"other heat-pump kind", 166, [](R& r) { r.Eingaben.EditWP_andereBezeichnung[0] = 'W'; }, {'W'}},
        {"other waste-heat plant", 342, [](R& r) { r.Eingaben.EditAbwaerme_andereBezeichnung[0] = 'A'; }, {'A'}},
        {"EnEV choice", 459, [](R& r) { r.Eingaben.RGEnEV = 7; }, {7, 0, 0, 0}},
        {"permitted H_T'", 495, [](R& r) { r.Eingaben.EditHTZulaessig = 1.5; }, Doppel15},
        {"non-residential", 511, [](R& r) { r.Eingaben.CBNichtwohngebaeude = 1; }, {1}},
        {"no requirement", 512, [](R& r) { r.Eingaben.CBEnEVQPKeineAnf = 1; }, {1}},
        {"heat network", 513, [](R& r) { r.CBNahwaermeBescheinigung = 1; }, {1}},
        {"address line 3", 754, [](R& r) { r.ObjektadresseZeile3[0] = 'x'; }, {'x'}},
        {"issuer line 4", 1714, [](R& r) { r.AusstellerZeile4[0] = 'x'; }, {'x'}},
        {"signature", 1794, [](R& r) { r.UnterschriftdateiPfad[0] = 'x'; }, {'x'}},
        {"templates", 2554, [](R& r) { r.Programmverzeichnis[0] = 'x'; }, {'x'}},
        {"A_N", 3054, [](R& r) { r.A_N_Berechnet = 1.5; }, Doppel15},
        {"no requirement computed", 3094, [](R& r) { r.QPKeineAnfBerechnet = 1; }, {1}},
    });
    using D = TDatenaufnahmeDaten;
    // The image has no alignment gaps: the four-byte number at 17 and the double at 22 do not lie
    // on multiples of their size. Offsets follow from adding up field sizes, not from offsetof.
    Pruefen<D>({
        {"dormers", 4, [](D& r) { r.EAnzahlGauben = 7; }, {7, 0, 0, 0}},
        {"stairways", 17, [](D& r) { r.EAnzahlKellerabgaenge = 7; }, {7, 0, 0, 0}},
        {"living area", 22, [](D& r) { r.EA_Wohnfl = 1.5; }, Doppel15},
        {"its source", 30, [](D& r) { r.RGWohnflaeche = 2; }, {2, 0}},
        {"folder", 40, [](D& r) { r.Programmverzeichnis[0] = '/'; }, {'/'}},
    });
}

// Reaching slot 29 or a second index proves the length of the array and the order of its
// dimensions, which the start of an array alone would not show.
TEST(Zertifikatsdaten, PerVariantArraysRunOverThirtySlots)
{
    using V = TVerbrauchausweisDaten;
    // The last index runs fastest. Vq[1][2] lies at 38829 + 30 * 8 + 2 * 8, since a row holds 30
    // variants; VGruppeAnteil[1][3] lies at 41470 + 4 * 8 + 3 * 8, since there the variant comes
    // first and has four groups. Swapping the dimensions of either array moves its field and fails
    // the case.
    Pruefen<V>({
        {"owner", 1515, [](V& r) { r.Eigentuemer[0] = 'x'; }, {'x'}},
        {"fourth carrier's third index", 4642, [](V& r) { r.Verbrauchsauswahl[2][3] = 7; }, {7, 0}},
        {"edition of variant 29", 4676 + 58, [](V& r) { r.Ausgabe[29] = 7; }, {7, 0}},
        {"end day of period 9", 4900 + 18, [](V& r) { r.Perioden[5][9] = 7; }, {7, 0}},
        {"hot-water share, period 1 carrier 2", 5564 + 8 * 6, [](V& r) { r.WarmwasserAnteil[1][2] = 1.5; }, Doppel15},
        {"name of variant 1", 17459 + 30, [](V& r) { r.VName[1][0] = 'x'; }, {'x'}},
        {"plant class of variant 1", 20879 + 4, [](V& r) { r.VAnlagenklasse[1] = 7; }, {7, 0, 0, 0}},
        {"V_e of variant 0", 20999, [](V& r) { r.VV_e[0] = 1.5; }, Doppel15},
        {"thermal-bridge surcharge of variant 29", 21479 + 8 * 29, [](V& r) { r.VWaermebrueckenzuschlag[29] = 1.5; }, Doppel15},
        {"heating distribution loss of variant 0", 21719, [](V& r) { r.VHA_qd[0] = 1.5; }, Doppel15},
        {"A_N of a consumption certificate", 3892, [](V& r) { r.A_N = 1.5; }, Doppel15},
        {"A_N of the proof", 3900, [](V& r) { r.A_NNachweis = 1.5; }, Doppel15},
        {"reference area of proposal 2", 46295 + 16, [](V& r) { r.Bezugsflaeche[2] = 1.5; }, Doppel15},
        {"end year of row 39", 46723 + 3 * 80 + 78, [](V& r) { r.ZeileDatum[3][39] = 7; }, {7, 0}},
        {"area of row 39", 49123 + 8 * 39, [](V& r) { r.ZeileFlaeche[39] = 1.5; }, Doppel15},
        {"with hot water", 49539, [](V& r) { r.MitWarmwasser = 1; }, {1}},
        {"carrier row 2 of variant 1", 25149 + 3840 * 2 + 128, [](V& r) { r.VTraegername[2][1][0] = 'x'; }, {'x'}},
        {"total of row 1, variant 2", 38829 + 240 + 16, [](V& r) { r.Vq[1][2] = 1.5; }, Doppel15},
        {"group 3 share of variant 1", 41470 + 32 + 24, [](V& r) { r.VGruppeAnteil[1][3] = 1.5; }, Doppel15},
        {"sixth mark of variant 1", 46235 + 2, [](V& r) { r.VMarken[5][1] = 7; }, {7, 0}},
        {"caller's byte", 49540, [](V& r) { r.Aufrufer = 1; }, {1}},
    });
    using E = TEnergiekostenDaten;
    // Both orders occur here too. VQE_Traeger has the variant first, 22 carriers of 8 bytes making
    // its step of 176, while EU has the entry first with a step of 240 for 30 variants.
    // EU[199][29] thus lies at 459490 + 47760 + 232 = 507482.
    Pruefen<E>({
        {"plant text of variant 1", 61960 + 3000, [](E& r) { r.VAnlagenbeschreibung[1][0] = 'x'; }, {'x'}},
        {"carrier 21 of variant 1", 152020 + 176 + 168, [](E& r) { r.VQE_Traeger[1][21] = 1.5; }, Doppel15},
        {"used solar share", 162340, [](E& r) { r.VAnteilSolar[0] = 1.5; }, Doppel15},
        {"opaque share", 162580, [](E& r) { r.VAnteilOpak[0] = 1.5; }, Doppel15},
        {"group 7 of variant 1", 163300 + 240 * 7 + 8, [](E& r) { r.VGruppenanteil[7][1] = 1.5; }, Doppel15},
        {"specific emissions of variant 1", 188470 + 775, [](E& r) { r.VEmissionenSpezifisch[1][0] = 9; }, {9}},
        {"0.55 band", 213400, [](E& r) { r.VQPBand[5][0] = 1.5; }, Doppel15},
        {"ventilation mark of variant 1", 219310 + 2, [](E& r) { r.VMarken[6][1] = 7; }, {7, 0}},
        {"kind of entry 2, variant 1", 219490 + 60 * 2 + 2, [](E& r) { r.EArt[2][1] = 10; }, {10, 0}},
        {"name of entry 2, variant 1", 231490 + 900 * 2 + 30, [](E& r) { r.EName[2][1][0] = 'x'; }, {'x'}},
        {"U of entry 199, variant 29", 459490 + 240 * 199 + 8 * 29, [](E& r) { r.EU[199][29] = 1.5; }, Doppel15},
        {"line 7 of variant 1", 567490 + 640 + 560, [](E& r) { r.VRandbedingungen[1][7][0] = 'x'; }, {'x'}},
        {"A_N of variant 29", 586690 + 8 * 29, [](E& r) { r.VA_N[29] = 1.5; }, Doppel15},
        {"last report part", 586949, [](E& r) { r.CBEBericht[19] = 1; }, {1}},
        {"light of carrier 4", 587000, [](E& r) { r.CBNutzung[3][3] = 1; }, {1}},
        {"proposal flag 10", 588430, [](E& r) { r.Vorschlagsmarken[9] = 1; }, {1}},
        {"issuer postcode and town", 589109, [](E& r) { r.AusstellerZeile[3][0] = 'x'; }, {'x'}},
        {"existing state's V_e", 591037, [](E& r) { r.BestandV_e = 1.5; }, Doppel15},
        {"flag 10 of cost row 19", 620633 + 20 * 10 + 19, [](E& r) { r.UnabhKostenMarken[10][19] = 1; }, {1}},
        {"flag 9 of measure row 19", 625297 + 20 * 9 + 19, [](E& r) { r.ModMarken[9][19] = 1; }, {1}},
        {"third rate of slot 10", 625765 + 80, [](E& r) { r.Tarif3[10] = 1.5; }, Doppel15},
        {"ninth text", 626514 + 640, [](E& r) { r.Weitere[8][0] = 'x'; }, {'x'}},
        {"caller's byte", 632562, [](E& r) { r.Aufrufer = 1; }, {1}},
    });
}
