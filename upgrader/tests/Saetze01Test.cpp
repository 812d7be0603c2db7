// Project files of EN_1.00: the window records and their readers (also the key reader of
// window libraries), the whole-file reader's answers to other versions, the step into
// EN_2.00 with the window code, the glazing edge and the project code, and a project of
// EN_1.00 built in code that arrives in the current model.

#include "AltDateien.h"
#include "AltDateien05.h"
#include "HandEN01.h"

#include "core/ByteImage.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "support/TestDateien.h"
#include "upgrader/common/Schritttabelle.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace bau05::kita;

namespace {

// Writes a header, the count 0 and, if asked, the image of a default project file. The function
// returns void because ASSERT needs it; a failed ASSERT here leaves this function but not the
// calling test.
void LeereDatei01(const std::string& pfad, const char* version, int16_t dateityp = 0, bool bild = false)
{
    FILE* f = std::fopen(pfad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The result is collected in ok and checked after fclose, so a failed write does not leave the
    // file open.
    bool ok = alt::Kopf(f, version, dateityp) && alt::I16(f, 0);
    if (bild) ok = ok && TGesamtProjektVersion8::ImageLayout().SchreibenDatei(TGesamtProjektVersion8(""), f);
    ASSERT_EQ(std::fclose(f), 0);
    ASSERT_TRUE(ok);
}

} // namespace

TEST(Projektdatei01, TheLayoutsHaveTheirSizesAndTheReaderNamesOnlyOlderVersions)
{
    // The sizes are fixed numbers because they are the record lengths in the files: a changed
    // length would shift everything read after it.
    EXPECT_EQ(image::LayoutVon<TRFensterVersion8>::Groesse, 421u);
    EXPECT_EQ(image::LayoutVon<TPFensterVersion8>::Groesse, 460u);
    EXPECT_EQ(image::LayoutVon<TProjektVersion8>::Groesse, 4440u);
    EXPECT_EQ(image::LayoutVon<TGesamtProjektVersion8>::Groesse, 3834u);

    TTempOrdner ordner("lesercodes01");
    const std::string pfad = ordner.Datei("alt.pro");
    // The class answers older versions with their code, 6.00 with 2 and 7.00 with 3. Later
    // versions, a version text of another form and the file type 4 are all unreadable to it.
    const struct
    {
        const char* version;
        int16_t dateityp;
        int erwartet;
    } faelle[] = {
        {"6.00", 0, 2},
        {"7.00", 0, 3},
        {"EN_2.00", 0, upgrade::Unlesbar},
        {"EN_3.00", 0, upgrade::Unlesbar},
        {"EN_1.5", 0, upgrade::Unlesbar},
        {"EN_1.00", 4, upgrade::Unlesbar},
        {"EN_1.00", 0, upgrade::Gelesen},
    };
    for (const auto& f : faelle) {
        LeereDatei01(pfad, f.version, f.dateityp, f.erwartet == upgrade::Gelesen);
        TGesamtProjektVersion8 g("");
        EXPECT_EQ(g.Oeffnen(pfad.c_str()), f.erwartet) << f.version << " of type " << f.dateityp;
        if (f.erwartet != upgrade::Gelesen) continue;
        EXPECT_EQ(g.Varianten.GetItemsInContainer(), 0u);
        EXPECT_EQ(g.AktVariante, nullptr);
        EXPECT_STREQ(g.Dateiname, pfad.c_str());
        EXPECT_EQ(std::string(g.BeschreibungsDateiname), ordner.Datei("alt.pbe")) << ".pro becomes .pbe";
    }
    const std::string ohneEndung = ordner.Datei("ohne");
    LeereDatei01(ohneEndung, "EN_1.00", 0, true);
    // The folder given to the constructor no longer counts after opening: the description name
    // follows the opened path, and with no extension to replace it gets .pbe appended.
    TGesamtProjektVersion8 g("/vorher/");
    ASSERT_EQ(g.Oeffnen(ohneEndung.c_str()), upgrade::Gelesen);
    EXPECT_EQ(std::string(g.BeschreibungsDateiname), ohneEndung + ".pbe");

    // A missing file leaves the object as it was.
    auto kita = bau01::KitaEN1();
    // Opening has to fail before the object is emptied, so its one variant and its default name
    // are still there.
    EXPECT_EQ(kita->Oeffnen(ordner.Datei("fehlt.pro").c_str()), upgrade::Unlesbar);
    EXPECT_EQ(kita->Varianten.GetItemsInContainer(), 1u);
    EXPECT_EQ(std::string(kita->Dateiname), "unbenannt.pro");
}

TEST(Saetze01, RecordsReadBackWholeAndAtTheEndOnlyAPlacedWindowTellsTheEnd)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // Both readers meet an empty file. A placed window reports this as the regular end, a window
    // type as a record cut short.
    EXPECT_EQ(TPFensterVersion8().Oeffnen(f), image::Lesestatus::Ende);
    EXPECT_EQ(TRFensterVersion8().Oeffnen(f), image::Lesestatus::Abgeschnitten);
    std::fclose(f);

    TTempOrdner ordner("rundreise01");
    const std::string pfad = ordner.Datei("kita.pro");
    auto kita = bau01::KitaEN1();
    TProjektVersion8& alt = *kita->Varianten[0];
    alt.Code398 = 2;
    // The names carry byte offsets: 4386 + 53 = 4439 is the last byte of the 4440-byte image, so
    // the check reaches the end of the image.
    alt.Wert4386[53] = 9;
    image::SetField(alt.Text460, "Text bei 460");
    auto* fremd = bau01::Fensterplatzierung().release();
    fremd->Nummer = 9;
    fremd->RFensterNummer = 77; // no window type of that number
    alt.PFensterListe.AddNachGleichen(fremd);
    ASSERT_TRUE(alt::Projektdatei(pfad, *kita));
    TGesamtProjektVersion8 g("");
    ASSERT_EQ(g.Oeffnen(pfad.c_str()), upgrade::Gelesen);
    ASSERT_EQ(g.Varianten.GetItemsInContainer(), 1u);
    EXPECT_EQ(g.AktVariante, g.Varianten[0]);
    const TProjektVersion8& v = *g.Varianten[0];
    EXPECT_EQ(v.Code398, 2);
    EXPECT_EQ(v.Wert4386[53], 9);
    EXPECT_STREQ(v.Text460, "Text bei 460");
    EXPECT_STREQ(g.Beschreibung.Spalte1[2], Beschreibung);
    ASSERT_EQ(v.RFensterListe.GetItemsInContainer(), 1u);
    const TRFensterVersion8& typ = *v.RFensterListe[0];
    EXPECT_DOUBLE_EQ(typ.U_g, U_g);
    EXPECT_DOUBLE_EQ(typ.Rahmenanteil, Rahmenanteil);
    EXPECT_EQ(typ.Beschreibung.GetItemsInContainer(), 1u);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 2u);
    // The placement names its type by number; the reader restores the pointer by looking that
    // number up among the types it has read.
    EXPECT_EQ(v.PFensterListe[0]->RFenster, &typ);
    EXPECT_DOUBLE_EQ(v.PFensterListe[0]->Flaeche, Fensterflaeche);
    EXPECT_EQ(v.PFensterListe[1]->RFenster, nullptr);
    EXPECT_EQ(v.PBauteile[0]->RBauteil, v.RBauteile[0]);
    EXPECT_EQ(v.TypNummern.GetItemsInContainer(), 2u);
}

TEST(Saetze01, TheKeyReaderFindsItsRecordInWindowLibrariesOfThreeVersions)
{
    TTempOrdner ordner("fensterdatei01");
    const std::string pfad = ordner.Datei("fenster.dat");
    // The two keys differ in their number: 5 in the first record, as the row with 7.00 below
    // shows, and 8 in the second. To find 8 the reader has to get past the whole first record, its
    // lists included.
    auto erster = bau01::Fenstertyp();
    erster->Nummer = -1;
    auto zweiter = bau01::Fenstertyp();
    zweiter->Nummer = -1;
    zweiter->Schluessel.Nummer = 8;
    image::SetField(zweiter->Name, "Zweites");
    // Rebuilds the file for each row: header, four zero bytes, both records. The records are found
    // although these bytes are zero, so they do not tell the reader how many follow.
    const auto schreiben = [&](const char* version, int16_t typ) {
        FILE* f = std::fopen(pfad.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const uint8_t zaehler[4] = {};
        const bool ok = alt::Kopf(f, version, typ) && image::SchreibeBlock(f, zaehler, 4) &&
                        alt::Schreiben(f, *erster) && alt::Schreiben(f, *zweiter);
        ASSERT_EQ(std::fclose(f), 0);
        ASSERT_TRUE(ok);
    };
    // A library is read when its version is 7.00, EN_1.00 or EN_2.00 and its file type belongs to
    // the source in the key: 4 to source 0, 6 to source 2, 19 to source 3. A wrong pair, such as
    // type 6 with source 1, makes the file unreadable, whereas a key number that no record has is
    // just not found.
    const struct
    {
        const char* version;
        int16_t typ;
        int16_t quelle, nummer;
        TSuchergebnis erwartet;
    } faelle[] = {
        {"EN_1.00", 6, 2, 8, TSuchergebnis::Gefunden},
        {"7.00", 6, 2, 5, TSuchergebnis::Gefunden},
        {"EN_2.00", 6, 2, 8, TSuchergebnis::Gefunden},
        {"EN_1.00", 4, 0, 8, TSuchergebnis::Gefunden},
        {"EN_1.00", 19, 3, 8, TSuchergebnis::Gefunden},
        {"EN_1.00", 6, 2, 9, TSuchergebnis::NichtGefunden},
        {"EN_3.00", 6, 2, 8, TSuchergebnis::DateiUnlesbar},
        {"6.00", 6, 2, 8, TSuchergebnis::DateiUnlesbar},
        {"EN_1.00", 1, 2, 8, TSuchergebnis::DateiUnlesbar},
        {"EN_1.00", 6, 1, 8, TSuchergebnis::DateiUnlesbar},
        // A source outside the four libraries names no file: none is opened.
        {"EN_1.00", 6, 4, 8, TSuchergebnis::NichtGefunden},
        {"EN_1.00", 6, -1, 8, TSuchergebnis::NichtGefunden},
    };
    for (const auto& f : faelle) {
        erster->Schluessel.Datenbank = zweiter->Schluessel.Datenbank = f.quelle;
        schreiben(f.version, f.typ);
        TFensterSchluessel key = zweiter->Schluessel;
        key.Nummer = f.nummer;
        TRFensterVersion8 r;
        EXPECT_EQ(r.Oeffnen(key, pfad.c_str()), f.erwartet) << f.version << " " << f.typ << " " << f.quelle;
        if (f.erwartet == TSuchergebnis::Gefunden) {
            EXPECT_EQ(r.Schluessel, key);
        }
    }
    TRFensterVersion8 r;
    EXPECT_EQ(r.Oeffnen(zweiter->Schluessel, ordner.Datei("fehlt.dat").c_str()), TSuchergebnis::NichtGefunden);
}

TEST(Schritt01, TheWindowCodeComesFromTwoSwitchesAndTheFieldsMove)
{
    // The first switch wins: 1 or 2 there gives 3, even with the second at 0. With the first at 0,
    // a second switch other than 0 gives 1, negative values such as -4 included; two zeros give 0.
    for (const auto& [s119, s129, code] : {std::tuple{1, 1, 3}, {2, 0, 3}, {0, 1, 1}, {0, -4, 1}, {0, 0, 0}})
        EXPECT_EQ(TConvert_InENV2::Fenstercode(static_cast<int16_t>(s119), static_cast<int16_t>(s129)), code)
            << s119 << " " << s129;

    auto alt = bau01::Fenstertyp();
    alt->Wert119 = 0;
    alt->Wert129 = 1;
    alt->Wert121 = 0.55;
    alt->Pruefschalter[2] = 1;
    alt->Wert134[7] = 4;
    std::memset(alt->Herstellerzeilen[4], 'h', sizeof alt->Herstellerzeilen[4]); // 45 characters, no terminator
    alt->Wert377[2] = 12;
    alt->Hoechstwert[1] = 1.7;
    // The record converter reads nothing of the step: any texts give the same record.
    TRFensterVersion12 neu, anders;
    TConvert_InENV2("", "").ConvertRFenster(&neu, alt.get());
    TConvert_InENV2("/quelle/", "/ziel/x.pbt").ConvertRFenster(&anders, alt.get());
    // The images are compared instead of the objects. The buffers must hold the full 461 bytes,
    // since the writer gets a bare pointer and no length.
    std::vector<uint8_t> a(461), b(461);
    TRFensterVersion12::ImageLayout().Schreiben(neu, a.data());
    TRFensterVersion12::ImageLayout().Schreiben(anders, b.data());
    EXPECT_EQ(a, b);

    EXPECT_EQ(neu.Code147, 1);
    EXPECT_EQ(neu.Schluessel, alt->Schluessel);
    EXPECT_STREQ(neu.Name, Fenster);
    EXPECT_EQ(neu.Nummer, Fensternummer);
    EXPECT_DOUBLE_EQ(neu.g_senkr, g);
    EXPECT_DOUBLE_EQ(neu.Wert94, Rahmenanteil);
    EXPECT_DOUBLE_EQ(neu.U_f, U_f);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(neu.U_g[i], U_g) << "carried three times " << i;
    EXPECT_EQ(neu.Wert145, 1);
    EXPECT_DOUBLE_EQ(neu.Wert137, 0.55);
    EXPECT_EQ(neu.Pruefschalter[2], 1);
    // The new image is 461 - 421 = 40 bytes longer, and this run moved by just that: 134 + 7 + 40
    // = 181. The same holds for Wert377, now Wert417.
    EXPECT_EQ(image::GetU8(a.data(), 181), 4);
    // The old field used all 45 bytes; the copy gives up the last character for the terminator.
    EXPECT_EQ(std::string(neu.Herstellerzeilen[4]), std::string(44, 'h')) << "ends within its field";
    EXPECT_EQ(neu.Wert417[2], 12);
    EXPECT_DOUBLE_EQ(neu.U_w, U_w);
    EXPECT_DOUBLE_EQ(neu.Hoechstwert[1], 1.7);
    EXPECT_DOUBLE_EQ(neu.Psi_g, 0.06) << "new fields keep their defaults";
    EXPECT_EQ(neu.Wert167, 11);
    ASSERT_EQ(neu.Beschreibung.GetItemsInContainer(), 1u);
    EXPECT_STREQ(neu.Beschreibung[0]->Text, Fensterkommentar);
    ASSERT_EQ(neu.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_EQ(neu.PFensterListe[0].Nummer, Fensterplatznummer);
}

TEST(Schritt01, APlacedWindowGainsTheEdgeLengthOfItsGlazing)
{
    const double unendlich = std::numeric_limits<double>::infinity();
    // The edge is the perimeter of a square with the glazed area: 4 * sqrt(area * (1 - frame /
    // 100)). For 2.0 with 30 % that is 4 * sqrt(1.4), about 4.733. Where the glazed area is not
    // positive the result is 0, as with 130 %, which gives -0.6; an area that is not a number also
    // gives 0, while an infinite one stays infinite.
    const struct
    {
        double flaeche, rahmenanteil, rand;
    } faelle[] = {
        {2.0, 30.0, 4.0 * std::sqrt(1.4)},
        {2.0, 100.0, 0.0},
        {0.0, 30.0, 0.0},
        {-2.0, 30.0, 0.0},
        {2.0, 130.0, 0.0},
        {1.0, 0.0, 4.0},
        {std::nan(""), 30.0, 0.0},
        {unendlich, 30.0, unendlich},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(TConvert_InENV2::Glasrandlaenge(f.flaeche, f.rahmenanteil), f.rand)
            << f.flaeche << " " << f.rahmenanteil;
    EXPECT_NEAR(TConvert_InENV2::Glasrandlaenge(2.0, 30.0), 4.733, 0.001);

    auto projekt = bau01::ProjektEN1();
    TRFensterVersion8& typ = *projekt->RFensterListe[0];
    // The frame share belongs to the type and the area to the placement, so the step has to bring
    // the two together to get 4.733.
    typ.Rahmenanteil = 30.0;
    TPFensterVersion8& alt = *projekt->PFensterListe[0];
    alt.Flaeche = 2.0;
    alt.Wert356 = 0.25;
    alt.Wert364[2] = 3.5;
    alt.Wert404[5] = 7.0;
    alt.Einstrahlung = 410.0;
    image::SetField(alt.Sonnenschutz2, "Rollladen");
    TProjektVersion9 neu;
    TConvert_InENV2("", "").ConvertProjekt(&neu, projekt.get());
    ASSERT_EQ(neu.PFensterListe.GetItemsInContainer(), 1u);
    const TPFensterVersion12& p = *neu.PFensterListe[0];
    EXPECT_NEAR(p.Wert356[1], 4.733, 0.001);
    // The old single value becomes the first of three; the edge length goes into the second and
    // the third stays at 0. Two additional doubles are the 16 bytes by which the following fields
    // move: 364 to 380 and 404 to 420.
    EXPECT_DOUBLE_EQ(p.Wert356[0], 0.25);
    EXPECT_DOUBLE_EQ(p.Wert356[2], 0.0) << "not written";
    EXPECT_DOUBLE_EQ(p.Wert380[2], 3.5) << "moved by 16 bytes";
    EXPECT_DOUBLE_EQ(p.Wert420[5], 7.0);
    EXPECT_DOUBLE_EQ(p.Einstrahlung, 410.0);
    EXPECT_DOUBLE_EQ(p.Flaechen[1], 2.0);
    EXPECT_STREQ(p.Name, Platzierung);
    EXPECT_STREQ(p.Sonnenschutz2, "Rollladen");
    EXPECT_EQ(p.Wirt[1], Wandnummer);
    // The new placement must point into the new project; a pointer carried over would refer to the
    // old one.
    EXPECT_EQ(p.RFenster, neu.RFensterListe[0]);

    // A placed window without type (no type of its number) is measured as unglazed.
    auto ohne = bau01::ProjektEN1();
    ohne->RFensterListe.Flush(Delete);
    // Flush has deleted the type, so the pointer has to be cleared before the step can look at it.
    ohne->PFensterListe[0]->RFenster = nullptr;
    TProjektVersion9 ohneNeu;
    TConvert_InENV2("", "").ConvertProjekt(&ohneNeu, ohne.get());
    ASSERT_EQ(ohneNeu.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_EQ(ohneNeu.PFensterListe[0]->RFenster, nullptr);
    EXPECT_DOUBLE_EQ(ohneNeu.PFensterListe[0]->Wert356[1], 0.0);
    EXPECT_EQ(ohneNeu.RFensterListe.GetItemsInContainer(), 0u);
}

TEST(Schritt01, TheProjectMovesItsRunsAndExchangesTwoCodes)
{
    // 1 and 2 change places, which shows on Code398 below: 1 arrives as 2. The other codes tried,
    // -1 among them, pass unchanged.
    for (const auto& [alt, neu] : {std::pair{1, 2}, {2, 1}, {0, 0}, {3, 3}, {-1, -1}})
        EXPECT_EQ(TConvert_InENV2::Projektcode(static_cast<int16_t>(alt)), neu) << alt;

    auto p1 = bau01::ProjektEN1();
    p1->Code398 = 1;
    std::memset(p1->Text118, 'e', sizeof p1->Text118); // 50 characters, no terminator
    p1->Wert190[2] = 6;
    p1->Reserve184[0] = 0x55;
    p1->Reserve3967[3] = 0x66;
    p1->Wert358[1] = 11;
    p1->Wert366 = 0;
    p1->Wert412[11] = 13;
    image::SetField(p1->Text460, "Text bei 460");
    p1->Wert1460 = 14;
    p1->Wert1815 = 21.5;
    // This is value 12 * 14 + 13 = 181 of the table, counted from 0, and so the last of the 182
    // that stay together. The new table has its rows and columns the other way round, and 13 * 13
    // + 12 = 181 is the same place in the run.
    p1->Wert1971[12][13] = 1.25;
    // Value 182, the first behind that run: 4410 + 182 * 8 = 5866 is where the new rows begin, and
    // three rows of 14 doubles, 336 bytes, lead to 6202.
    p1->Wert1971[13][0] = 2.5;
    // Again the place in the run counts and not the index pair: 3 * 2 + 1 and 1 * 4 + 3 are both
    // 7.
    p1->Wert3903[3][1] = 3.75;
    p1->Wert3983[0] = 4.5;
    p1->Wert4384[1] = 7;
    p1->Wert4386[53] = 8;
    TProjektVersion9 p2;
    TConvert_InENV2("", "").ConvertProjekt(&p2, p1.get());
    EXPECT_EQ(p2.Code571, 2);
    EXPECT_STREQ(p2.Name, Variante);
    EXPECT_EQ(p2.Nummer, Variantennummer);
    // Of 50 characters 49 arrive, because the last byte of the field becomes the terminator.
    EXPECT_EQ(std::string(p2.Text118), std::string(49, 'e'));
    EXPECT_EQ(p2.Wert190[2], 6);
    EXPECT_EQ(p2.Reserve184[0], 0) << "not carried";
    EXPECT_EQ(p2.Reserve6742[3], 0);
    EXPECT_EQ(p2.Wert358[1], 11);
    EXPECT_EQ(p2.Wert539, 0) << "366 moved to 539";
    EXPECT_STREQ(p2.Text368, "Erdgas") << "a new field keeps its default";
    EXPECT_EQ(p2.Wert595[11], 13);
    EXPECT_STREQ(p2.Text643, "Text bei 460");
    EXPECT_EQ(p2.Wert1695, 14);
    EXPECT_DOUBLE_EQ(p2.Wert4254, 21.5);
    EXPECT_DOUBLE_EQ(p2.Wert4410[13][12], 1.25) << "the last value of row 12 stays in its run";
    EXPECT_DOUBLE_EQ(p2.Wert6202[0], 2.5) << "row 13 moves behind the three new rows";
    EXPECT_DOUBLE_EQ(p2.Wert5866[0], 0.0);
    EXPECT_DOUBLE_EQ(p2.Wert6678[1][3], 3.75);
    EXPECT_DOUBLE_EQ(p2.Wert6758[0], 4.5);
    EXPECT_EQ(p2.Wert7159[1], 7);
    EXPECT_EQ(p2.Wert8069[53], 8);
    EXPECT_NE(p2.Klimadaten, nullptr);
    ASSERT_EQ(p2.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_EQ(p2.PBauteile[0]->RBauteil, p2.RBauteile[0]) << "linked to the new project's type";
    EXPECT_EQ(p2.RBauteile[0]->Bereiche[0]->Schichten.GetItemsInContainer(), 2u);
    EXPECT_EQ(p2.TypNummern.GetItemsInContainer(), 2u);
    ASSERT_EQ(p2.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(p2.Textzeilen1[0]->Text, Textzeile);
}

TEST(Schritt01, ThreeProjectsArriveInNumberOrderUnderTheDestinationName)
{
    TTempOrdner ordner("drei01");
    const std::string pfad = ordner.Datei("alt.pbt");
    auto g = std::make_unique<TGesamtProjektVersion8>("");
    g->Wert3824 = 5;
    auto p3 = bau01::ProjektEN1("Drei", 3), p1 = bau01::ProjektEN1("Eins", 1), p2 = bau01::ProjektEN1("Zwei", 2);
    ASSERT_TRUE(alt::Projektdatei(pfad, *g, {p3.get(), p1.get(), p2.get()}));
    TGesamtProjektVersion9 neu("");
    ASSERT_EQ(TConvert_InENV2("", "/ziel/neu.pbt").ConvertGesamtProjekt(&neu, pfad.c_str()), upgrade::Gelesen);
    EXPECT_STREQ(neu.Dateiname, "/ziel/neu.pbt");
    // The two names have different origins: the file name is the destination given to the step,
    // the description name comes from the source path.
    EXPECT_EQ(neu.BeschreibungsDateiname, upgrade::Beschreibungsname(pfad));
    EXPECT_EQ(neu.Wert3824, 0) << "not carried";
    EXPECT_EQ(neu.AktVariante, nullptr);
    ASSERT_EQ(neu.Varianten.GetItemsInContainer(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(neu.Varianten[i]->Nummer, i + 1);
        ASSERT_EQ(neu.Varianten[i]->PFensterListe.GetItemsInContainer(), 1u);
        EXPECT_EQ(neu.Varianten[i]->PFensterListe[0]->RFenster, neu.Varianten[i]->RFensterListe[0]);
    }
    // A file that cannot be read converts nothing.
    TGesamtProjektVersion9 leer("");
    EXPECT_EQ(TConvert_InENV2("", "/ziel/neu.pbt").ConvertGesamtProjekt(&leer, ordner.Datei("fehlt").c_str()),
              upgrade::Unlesbar);
    EXPECT_EQ(leer.Varianten.GetItemsInContainer(), 0u);
}

TEST(Abgeschnitten01, EveryCutOfAnEN1FileIsReportedAndCarriesNothing)
{
    TTempOrdner ordner("schnitt01");
    const std::string pfad = ordner.Datei("kita.pbt"), schnitt = ordner.Datei("schnitt.pbt");
    ASSERT_TRUE(alt::Projektdatei(pfad, *bau01::KitaEN1()));
    const std::string ganz = Inhalt(pfad);
    // Coarse steps up to 4900, fine ones after it. Header, count and whole-project image end at
    // 512 + 2 + 3834 = 4348, so the steps of 7 run through most of the first project image and
    // through the records behind it.
    for (size_t s = 0; s < ganz.size(); s += (s < 4900 ? 97 : 7)) {
        Schreiben(schnitt, ganz.substr(0, s));
        TGesamtProjektVersion8 g("");
        // A header takes 512 bytes. The cut after 485 leaves an incomplete one, so the file counts
        // as unreadable; the cut after 582 has a whole header and is reported as cut short.
        const int erwartet = s < 512 ? upgrade::Unlesbar : upgrade::Abgeschnitten;
        ASSERT_EQ(g.Oeffnen(schnitt.c_str()), erwartet) << "cut after " << s << " of " << ganz.size();
        TGesamtProjektVersion9 neu("");
        EXPECT_EQ(TConvert_InENV2("", "").ConvertGesamtProjekt(&neu, schnitt.c_str()), erwartet);
        EXPECT_EQ(neu.Varianten.GetItemsInContainer(), 0u);
    }
    Schreiben(schnitt, ganz + "x");
    TGesamtProjektVersion8 g("");
    // The file has to end exactly where the last record does; a single byte more is reported like
    // a cut.
    EXPECT_EQ(g.Oeffnen(schnitt.c_str()), upgrade::Abgeschnitten) << "bytes behind the last project";
}

TEST(Tracer01, AnEN1ProjectArrivesInTheCurrentModel)
{
    TTempOrdner ordner("tracer01");
    const std::string alt = ordner.Datei("kita.pro"), ziel = ordner.Datei("kita_neu.pbt");
    ASSERT_TRUE(alt::Projektdatei(alt, *bau01::KitaEN1()));
    TGesamtProjekt neu(ordner.Ordnername);
    upgrade::TSchrittAufruf aufruf;
    aufruf.Quelle = alt.c_str();
    aufruf.Ziel = ziel.c_str();
    aufruf.Aktuell = &neu;
    // 4 is the code that the readers of later versions give for EN_1.00, so the chain starts with
    // the step into EN_2.00.
    ASSERT_TRUE(upgrade::KetteVorhanden(4));
    ASSERT_EQ(upgrade::Kette(4, aufruf), upgrade::Gelesen);
    // The chain leaves its result in memory; saving is a separate call, and the checks below run
    // on what is read back from the saved file.
    ASSERT_EQ(upgrade::Speichern(neu, ziel.c_str()), upgrade::Gelesen);
    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(ziel), 0);
    EXPECT_STREQ(gelesen.Beschreibung.Spalte1[2], Beschreibung);
    EXPECT_STREQ(gelesen.Beschreibung.Freitext, Freitext);
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *gelesen.Varianten[0];
    EXPECT_STREQ(v.Name, Variante);
    ASSERT_EQ(v.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Textzeilen1[0]->Text, Textzeile);
    ASSERT_EQ(v.RFensterListe.GetItemsInContainer(), 1u);
    const TRFenster& typ = *v.RFensterListe[0];
    EXPECT_STREQ(typ.Name, Fenster);
    EXPECT_STREQ(typ.Bezeichnung, Fensterbezeichnung);
    EXPECT_DOUBLE_EQ(typ.Verglasung.g, g);
    // One value again: the step into EN_2.00 spreads it over three, and the current model holds a
    // single U_g.
    EXPECT_DOUBLE_EQ(typ.Verglasung.U_g, U_g);
    EXPECT_DOUBLE_EQ(typ.Rahmen.U_f, U_f);
    EXPECT_DOUBLE_EQ(typ.U_w, U_w);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.PFensterListe[0]->Name, Platzierung);
    EXPECT_DOUBLE_EQ(v.PFensterListe[0]->Flaeche, Fensterflaeche);
    EXPECT_EQ(v.PFensterListe[0]->RFenster, &typ);
    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.RBauteile[0]->Name, Bauteil);
    ASSERT_EQ(v.RBauteile[0]->Bereiche.GetItemsInContainer(), 1u);
    const auto& schichten = v.RBauteile[0]->Bereiche[0]->Schichten;
    ASSERT_EQ(schichten.GetItemsInContainer(), 2u);
    EXPECT_STREQ(schichten[0].Name, Schicht1);
    EXPECT_DOUBLE_EQ(schichten[1].Lambda, Lambda2);
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.PBauteile[0]->Name, Wandname);
    EXPECT_EQ(v.PBauteile[0]->RBauteil, v.RBauteile[0]);
    EXPECT_DOUBLE_EQ(v.PBauteile[0]->Flaeche, Wandflaeche);
}

TEST(Tracer01, AnEN1FileLaidOutByHandArrivesInTheCurrentModel)
{
    const hand01::TEingaben e;
    // The file comes from the byte builder and not from alt::Projektdatei, so a mistake that
    // writer and reader have in common would show here.
    const std::vector<uint8_t> bytes = hand01::Projektdatei(e);
    using namespace hand01;
    // The sum names the images and the short runs between them, so a missing or doubled part shows
    // here before any reading.
    EXPECT_EQ(bytes.size(), Kopf + 2 + GesamtBild + 16 + ProjektBild + 6 + TypBild + 4 + 4 + PlatzierungBild + 4 + 4 +
                                FensterBild + 4 + 4 + FensterPlatzierungBild);
    TTempOrdner ordner("hand01");
    const std::string alt = ordner.Datei("hand01.pro"), ziel = ordner.Datei("hand01_neu.pbt");
    Schreiben(alt, std::string(bytes.begin(), bytes.end()));

    // The step alone: the glazing edge of 4.0 m2 with 20 % frame.
    TGesamtProjektVersion9 en2("");
    ASSERT_EQ(TConvert_InENV2("", ziel.c_str()).ConvertGesamtProjekt(&en2, alt.c_str()), upgrade::Gelesen);
    ASSERT_EQ(en2.Varianten.GetItemsInContainer(), 1u);
    ASSERT_EQ(en2.Varianten[0]->PFensterListe.GetItemsInContainer(), 1u);
    // Glazed are 4.0 * 0.8 = 3.2, and 4 * sqrt(3.2) is about 7.155. The leading 4.0 is the number
    // of sides, not the area.
    EXPECT_DOUBLE_EQ(en2.Varianten[0]->PFensterListe[0]->Wert356[1], 4.0 * std::sqrt(3.2));

    TGesamtProjekt neu(ordner.Ordnername);
    upgrade::TSchrittAufruf aufruf;
    aufruf.Quelle = alt.c_str();
    aufruf.Ziel = ziel.c_str();
    aufruf.Aktuell = &neu;
    ASSERT_EQ(upgrade::Kette(4, aufruf), upgrade::Gelesen);
    ASSERT_EQ(upgrade::Speichern(neu, ziel.c_str()), upgrade::Gelesen);
    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(ziel), 0);
    EXPECT_STREQ(gelesen.Beschreibung.Spalte1[2], e.Beschreibung);
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *gelesen.Varianten[0];
    EXPECT_STREQ(v.Name, e.Variante);
    ASSERT_EQ(v.RFensterListe.GetItemsInContainer(), 1u);
    const TRFenster& typ = *v.RFensterListe[0];
    EXPECT_STREQ(typ.Name, e.Fenster);
    EXPECT_DOUBLE_EQ(typ.Verglasung.g, e.g);
    EXPECT_DOUBLE_EQ(typ.Verglasung.U_g, e.U_g);
    EXPECT_DOUBLE_EQ(typ.Rahmen.U_f, e.U_f);
    EXPECT_DOUBLE_EQ(typ.U_w, e.U_w);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.PFensterListe[0]->Name, e.Platzierung);
    EXPECT_DOUBLE_EQ(v.PFensterListe[0]->Flaeche, e.Fensterflaeche);
    EXPECT_EQ(v.PFensterListe[0]->RFenster, &typ);
    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.RBauteile[0]->Name, e.Bauteil);
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.PBauteile[0]->Name, e.Wand);
    EXPECT_DOUBLE_EQ(v.PBauteile[0]->Flaeche, e.Flaeche);
    EXPECT_EQ(v.PBauteile[0]->RBauteil, v.RBauteile[0]);
}
