// The records, readers and steps of EN_4.00 and EN_5.00: layouts, the whole-file readers'
// answers to other versions, the window library records, and the field rules of the steps
// into EN_5.00 and EN_6.00.

#include "AltDateien.h"
#include "AltDateien05.h"

#include "core/ByteImage.h"
#include "core/LayoutRegister.h"
#include "support/TestDateien.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV5.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV6.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

using namespace bau05::kita;

namespace {

// A file of only a header and a project count of 0.
void LeereDatei(const std::string& pfad, const char* version, int16_t dateityp = 0)
{
    FILE* f = std::fopen(pfad.c_str(), "wb");
    // An ASSERT leaves only this helper and not the calling test, which goes on with its next line
    // after the failure is recorded.
    ASSERT_NE(f, nullptr);
    const bool ok = alt::Kopf(f, version, dateityp) && alt::I16(f, 0);
    // Closing comes before the check of ok, so the handle is released even when a write failed.
    ASSERT_EQ(std::fclose(f), 0);
    ASSERT_TRUE(ok);
}

// laenge does not count a terminator: 59 characters are the most that a field of 60 bytes holds as
// a text.
std::string Text(size_t laenge, char c) { return std::string(laenge, c); }

} // namespace

TEST(Saetze05, TheLayoutsHaveTheirSizes)
{
    EXPECT_EQ(image::LayoutVon<TRFensterVersion12>::Groesse, 461u);
    EXPECT_EQ(image::LayoutVon<TPFensterVersion12>::Groesse, 476u);
    // Both versions of the placed component have 302 bytes, so the size alone does not tell which
    // of them a block of bytes belongs to.
    EXPECT_EQ(image::LayoutVon<TPBauteilVersion11>::Groesse, 302u);
    EXPECT_EQ(image::LayoutVon<TPBauteilVersion12>::Groesse, 302u);
    EXPECT_EQ(image::LayoutVon<TEinfachBauteilVersion11>::Groesse, 1317u);
    EXPECT_EQ(image::LayoutVon<TRBauteilVersion11>::Groesse, 526u);
    EXPECT_EQ(image::LayoutVon<upgrade::TBeschreibungV1>::Groesse, 3304u);
    EXPECT_EQ(image::LayoutVon<TProjektVersion11>::Groesse, 9048u);
    EXPECT_EQ(image::LayoutVon<TGesamtProjektVersion11>::Groesse, 8448u);
    EXPECT_EQ(image::LayoutVon<TProjektVersion12>::Groesse, 9073u);
    EXPECT_EQ(image::LayoutVon<TGesamtProjektVersion12>::Groesse, 9701u);
    // Each table is checked where it is declared; every one of them is entered, so that the
    // walk over the register checks its defaults too.
    std::set<std::string> eingetragen;
    // The names are collected in a set, so the count below is 1 for a record that is entered and 0
    // for one that is not.
    for (const auto& e : image::Layouts()) eingetragen.insert(std::string(e.satz));
    for (const char* satz :
         {"TRFensterVersion12", "TPFensterVersion12", "TPBauteilVersion11", "TPBauteilVersion12",
          "TEinfachBauteilVersion11", "TRBauteilVersion11", "upgrade::TBeschreibungV1", "TProjektVersion11",
          "TGesamtProjektVersion11", "TProjektVersion12", "TGesamtProjektVersion12"})
        EXPECT_EQ(eingetragen.count(satz), 1u) << satz;
}

TEST(Projektdatei05, TheReadersNameOlderVersionsAndRefuseEverythingElse)
{
    TTempOrdner ordner("lesercodes05");
    const std::string pfad = ordner.Datei("alt.pbt");
    // Each call builds a new reader, so no state passes from row to row. pfad is captured by
    // reference and names the file that the loop has just written.
    const std::function<int()> en5 = [&] { return int(TGesamtProjektVersion12("").Oeffnen(pfad.c_str())); };
    const std::function<int()> en4 = [&] { return int(TGesamtProjektVersion11("").Oeffnen(pfad.c_str())); };
    // The older versions are answered by step: 2 for 6.00, 3 for 7.00, then 4 to 7 for EN_1.00 to
    // EN_4.00. EN_10.00 is refused here, although the EN_3.00 reader answers it with 4.
    const struct
    {
        const char* leser;
        // This is a reference, so it must bind to the named functions en5 and en4, which live as
        // long as the table.
        const std::function<int()>& lesen;
        const char* version;
        int16_t dateityp;
        int erwartet;
    } faelle[] = {
        {"EN_5.00", en5, "EN_5.00", 0, upgrade::Gelesen},
        {"EN_5.00", en5, "EN_4.00", 0, 7},
        {"EN_5.00", en5, "EN_3.00", 0, 6},
        {"EN_5.00", en5, "EN_1.00", 0, 4},
        {"EN_5.00", en5, "7.00", 0, 3},
        {"EN_5.00", en5, "6.00", 0, 2},
        {"EN_5.00", en5, "EN_6.00", 0, upgrade::Unlesbar},
        {"EN_5.00", en5, "EN_10.00", 0, upgrade::Unlesbar},
        {"EN_5.00", en5, "EN_5.00", 4, upgrade::Unlesbar},
        {"EN_4.00", en4, "EN_4.00", 0, upgrade::Gelesen},
        {"EN_4.00", en4, "EN_3.00", 0, 6},
        {"EN_4.00", en4, "EN_2.00", 0, 5},
        {"EN_4.00", en4, "6.00", 0, 2},
        {"EN_4.00", en4, "EN_5.00", 0, upgrade::Unlesbar},
        {"EN_4.00", en4, "EN_4.00", 4, upgrade::Unlesbar},
    };
    for (const auto& f : faelle) {
        // A file of the reader's own version holds its image (of zeros but the names) too.
        if (f.erwartet == upgrade::Gelesen) {
            // The version text picks which whole-project record is written, since the two images
            // differ in size (9701 and 8448 bytes). gtest guards its macros against a dangling
            // else, so the branches work without braces.
            if (std::strcmp(f.version, "EN_5.00") == 0)
                ASSERT_TRUE(alt::Projektdatei(pfad, TGesamtProjektVersion12("")));
            else ASSERT_TRUE(alt::Projektdatei(pfad, TGesamtProjektVersion11("")));
        } else {
            // Nothing follows the count, so a reader that went on to the project image before
            // judging the version would fail here.
            LeereDatei(pfad, f.version, f.dateityp);
        }
        EXPECT_EQ(f.lesen(), f.erwartet) << f.leser << " reading " << f.version << " of type " << f.dateityp;
    }
}

TEST(Projektdatei05, ASecondReadKeepsOnlyTheSecondFilesProjectsAndTheStoredPositionNamesTheCurrentOne)
{
    TTempOrdner ordner("zweimal05");
    const std::string eins = ordner.Datei("eins.pbt"), zwei = ordner.Datei("zwei.pbt");
    auto g1 = std::make_unique<TGesamtProjektVersion12>("");
    // release() ends the unique_ptr's ownership, and from here on the project is reached only
    // through the list.
    g1->Varianten.Add(bau05::ProjektEN5("Erste", 9).release());
    ASSERT_TRUE(alt::Projektdatei(eins, *g1));
    // Three projects in the file order 5, 1, 3; the position 2 names the third of them.
    auto g2 = std::make_unique<TGesamtProjektVersion12>("");
    auto p5 = bau05::ProjektEN5("Fuenf", 5), p1 = bau05::ProjektEN5("Eins", 1), p3 = bau05::ProjektEN5("Drei", 3);
    // The vector borrows the pointers and fixes the order in the file. The owners above must live
    // until the last write in the loop.
    const std::vector<const TProjektVersion12*> reihenfolge{p5.get(), p1.get(), p3.get()};
    // The position counts in file order, not in number order: 2 means Drei, though Drei stands at
    // 1 after sorting. With the flag at 0 the position is ignored and the first project in the
    // file, Fuenf, is the current one.
    for (const auto& [merken, index, erwartet] :
         {std::tuple{1, 2, "Drei"}, {0, 2, "Fuenf"}, {1, 0, "Fuenf"}, {1, 3, ""}, {1, -1, ""}}) {
        SCOPED_TRACE(testing::Message() << merken << " " << index);
        g2->AktVarianteMerken = static_cast<uint8_t>(merken);
        g2->AktVarianteIndex = index;
        ASSERT_TRUE(alt::Projektdatei(zwei, *g2, reihenfolge));
        TGesamtProjektVersion12 g("");
        // The same object reads both files. The project numbered 9 from the first must be gone
        // after the second read, or the count below would be 4.
        ASSERT_EQ(g.Oeffnen(eins.c_str()), upgrade::Gelesen);
        ASSERT_EQ(g.Oeffnen(zwei.c_str()), upgrade::Gelesen);
        ASSERT_EQ(g.Varianten.GetItemsInContainer(), 3u);
        // File order 5, 1, 3 becomes 1, 3, 5. The current project therefore has to be kept as a
        // pointer, because its position changes with the sorting.
        EXPECT_EQ(g.Varianten[0]->Nummer, 1);
        EXPECT_EQ(g.Varianten[2]->Nummer, 5);
        if (*erwartet) {
            ASSERT_NE(g.AktVariante, nullptr);
            EXPECT_STREQ(g.AktVariante->Name, erwartet);
        } else {
            // Positions 3 and -1 lie outside 0 to 2. They must leave no current project instead of
            // reaching past the list.
            EXPECT_EQ(g.AktVariante, nullptr);
        }
        EXPECT_EQ(g.BeschreibungsDateiname, upgrade::Beschreibungsname(zwei));
    }
}

TEST(Saetze05, AtTheEndOfAFileOnlyAPlacedWindowTellsTheEndAndAReadRecordIsLinkedByNumber)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // The file is empty, so every read starts at its end. Ende lets a loop over records stop
    // normally, while Abgeschnitten reports a record that was expected and is not there.
    EXPECT_EQ(TPFensterVersion12().Oeffnen(f), image::Lesestatus::Ende);
    EXPECT_EQ(TRFensterVersion12().Oeffnen(f), image::Lesestatus::Abgeschnitten);
    EXPECT_EQ(TPBauteilVersion12().Oeffnen(f), image::Lesestatus::Abgeschnitten);
    EXPECT_EQ(TPBauteilVersion11().Oeffnen(f), image::Lesestatus::Abgeschnitten);
    // The component type of EN_4.00 answers Ende as well, unlike the placed components, so a
    // caller must know which of the two answers its record gives.
    EXPECT_EQ(TRBauteilVersion11().Oeffnen(f), image::Lesestatus::Ende);
    std::fclose(f);

    // In a project the placements find their types by number; the name ends by byte 41.
    TTempOrdner ordner("verknuepft05");
    const std::string pfad = ordner.Datei("kita.pbt");
    auto kita = bau05::KitaEN5();
    TPFensterVersion12& fenster = *kita->Varianten[0]->PFensterListe[0];
    // The whole field is filled without a terminator, so the length of 29 checked below can only
    // come from the reader ending the text itself.
    std::memset(fenster.Name, 'x', sizeof fenster.Name);
    auto* fremd = bau05::Fensterplatzierung().release();
    fremd->Nummer = 9;
    fremd->RFensterNummer = 77; // no window type of that number
    // The unknown type number must not make the reader reject the file. The placement is kept and
    // ends up second, with a null type.
    kita->Varianten[0]->PFensterListe.AddNachGleichen(fremd);
    ASSERT_TRUE(alt::Projektdatei(pfad, *kita));
    TGesamtProjektVersion12 g("");
    ASSERT_EQ(g.Oeffnen(pfad.c_str()), upgrade::Gelesen);
    const TProjektVersion12& v = *g.Varianten[0];
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 2u);
    // The file carries only the type's number, and the pointer is set by the reader after it has
    // looked that number up in the project's own types.
    EXPECT_EQ(v.PFensterListe[0]->RFenster, v.RFensterListe[0]);
    EXPECT_EQ(std::strlen(v.PFensterListe[0]->Name), 29u);
    EXPECT_EQ(v.PFensterListe[1]->RFenster, nullptr);
    EXPECT_EQ(v.PBauteile[0]->RBauteil, v.RBauteile[0]);
    EXPECT_EQ(v.TypNummern.GetItemsInContainer(), 2u) << "one entry per component type and window type";
}

TEST(Saetze05, AWindowLibraryRecordTakesItsCountedBytesAndTheKeyReaderFindsItsRecord)
{
    TTempOrdner ordner("fensterdatei05");
    const std::string pfad = ordner.Datei("fenster.dat");
    auto erster = bau05::Fenstertyp();
    erster->Nummer = -1;
    // The two records get different numbers of comment lines and list entries, so a reader that
    // assumed a fixed length would miss the start of the second.
    erster->Beschreibung.AddNachGleichen(new TTextString());
    erster->PFensterListe.Add(TTypNummer(10, 5));
    erster->PFensterListe.Add(TTypNummer(10, 6));
    auto zweiter = bau05::Fenstertyp();
    zweiter->Nummer = -1;
    // The keys must differ for the search below: number 8 belongs to this record, while number 5
    // is found in the first.
    zweiter->Schluessel.Nummer = 8;
    image::SetField(zweiter->Name, "Zweites");
    // The lambda captures by reference, so each call writes the records as they stand at that
    // moment. It returns nothing, as gtest requires of a function that uses ASSERT.
    const auto schreiben = [&](const char* version, int16_t typ) {
        FILE* f = std::fopen(pfad.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const uint8_t zaehler[4] = {};
        const bool ok = alt::Kopf(f, version, typ) && image::SchreibeBlock(f, zaehler, 4) &&
                        alt::Schreiben(f, *erster) && alt::Schreiben(f, *zweiter);
        ASSERT_EQ(std::fclose(f), 0);
        ASSERT_TRUE(ok);
    };
    schreiben("EN_5.00", 6);
    {
        FILE* f = std::fopen(pfad.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        // The records begin after a header of 512 bytes and the four counter bytes, and the record
        // reader expects to stand exactly there.
        ASSERT_EQ(std::fseek(f, 512 + 4, SEEK_SET), 0);
        TRFensterVersion12 r;
        EXPECT_EQ(r.Oeffnen(f), image::Lesestatus::Gelesen);
        // The position is the sum of the parts: 516 before the record, two values of 2 bytes, the
        // image of 461, two comment lines of 131 each and three list entries of 4 each, which
        // gives 1255. One byte more or less would shift the next record.
        EXPECT_EQ(std::ftell(f), 512 + 4 + 2 + 2 + 461 + 131 * 2 + 4 * 3);
        EXPECT_EQ(r.Beschreibung.GetItemsInContainer(), 2u);
        EXPECT_EQ(r.PFensterListe.GetItemsInContainer(), 3u);
        // The same object is read into again, so the values of the first record have to be
        // replaced and not added to.
        EXPECT_EQ(r.Oeffnen(f), image::Lesestatus::Gelesen);
        EXPECT_STREQ(r.Name, "Zweites");
        EXPECT_EQ(std::fgetc(f), EOF);
        std::fclose(f);
    }
    // quelle is the library named in the key and nummer the record wanted. The search accepts a
    // file of the older EN_2.00 but not of EN_7.00, and it needs file type 6. Source 1 with this
    // same file is unreadable, while a source out of range is simply not found.
    const struct
    {
        const char* version;
        int16_t typ;
        int16_t quelle, nummer;
        TSuchergebnis erwartet;
    } faelle[] = {
        {"EN_5.00", 6, 2, 8, TSuchergebnis::Gefunden},
        {"EN_2.00", 6, 2, 5, TSuchergebnis::Gefunden},
        {"EN_5.00", 6, 2, 9, TSuchergebnis::NichtGefunden},
        {"EN_7.00", 6, 2, 8, TSuchergebnis::DateiUnlesbar},
        {"EN_5.00", 0, 2, 8, TSuchergebnis::DateiUnlesbar},
        {"EN_5.00", 6, 1, 8, TSuchergebnis::DateiUnlesbar},
        // A source outside the four libraries names no file: none is opened.
        {"EN_5.00", 6, 7, 8, TSuchergebnis::NichtGefunden},
        {"EN_5.00", 6, -1, 8, TSuchergebnis::NichtGefunden},
    };
    for (const auto& f : faelle) {
        schreiben(f.version, f.typ);
        erster->Schluessel.Datenbank = zweiter->Schluessel.Datenbank = f.quelle;
        // The keys were changed in memory only, so the file has to be written again before the
        // search can see them.
        schreiben(f.version, f.typ);
        // The key is a copy of the second record's, so a row's number alone decides the match: 8
        // hits the second record, 5 the first and 9 neither.
        TFensterSchluessel key = zweiter->Schluessel;
        key.Nummer = f.nummer;
        TRFensterVersion12 r;
        EXPECT_EQ(r.Oeffnen(key, pfad.c_str()), f.erwartet) << f.version << " " << f.typ << " " << f.quelle;
        if (f.erwartet == TSuchergebnis::Gefunden) EXPECT_EQ(r.Schluessel, key);
        // Source 2 is restored for the check after the loop. With the last row's -1 left in place,
        // that check would give NichtGefunden without ever trying the missing file.
        erster->Schluessel.Datenbank = zweiter->Schluessel.Datenbank = 2;
    }
    TRFensterVersion12 r;
    // For the key search a missing file means not found, whereas the whole-project readers answer
    // Unlesbar to one.
    EXPECT_EQ(r.Oeffnen(zweiter->Schluessel, ordner.Datei("fehlt.dat").c_str()), TSuchergebnis::NichtGefunden);
}

TEST(Schritt05, AWindowTypeIsSplitOverWindowGlazingAndFrame)
{
    auto alt = bau05::Fenstertyp();
    // Positive codes go up by one, so 1 becomes 2 and 3 becomes 4, while 0 and -1 stay. 32767
    // stays too, since 32768 does not fit into an int16.
    for (const auto& [code, erwartet] : {std::pair{0, 0}, {3, 4}, {1, 2}, {-1, -1}, {32767, 32767}}) {
        alt->Code147 = static_cast<int16_t>(code);
        TRFensterVersion21 neu;
        TConvert_InENV6("", "").ConvertRFenster(&neu, alt.get());
        EXPECT_EQ(neu.U_wVerfahren, erwartet) << code;
    }
    // The old record still holds the code 32767 from the last pass, which none of the checks below
    // looks at.
    TRFensterVersion21 neu;
    TConvert_InENV6("", "").ConvertRFenster(&neu, alt.get());
    EXPECT_STREQ(neu.Name, Fenster);
    EXPECT_STREQ(neu.Bezeichnung, Fensterbezeichnung);
    EXPECT_EQ(neu.Nummer, Fensternummer);
    EXPECT_EQ(neu.Schluessel, alt->Schluessel);
    EXPECT_DOUBLE_EQ(neu.Verglasung.g_senkr, g);
    EXPECT_DOUBLE_EQ(neu.Verglasung.U_g[0], U_g);
    EXPECT_EQ(neu.Verglasung.Glasart[0], 4) << "the code at 149";
    EXPECT_EQ(neu.Verglasung.Wert93[0], 23) << "the glazing's own default";
    EXPECT_DOUBLE_EQ(neu.Rahmen.U_f, U_f);
    EXPECT_DOUBLE_EQ(neu.Rahmen.U_fBW, 0.8) << "the frame's own default";
    EXPECT_EQ(neu.Fugenklasse, Fugenklasse);
    EXPECT_DOUBLE_EQ(neu.Wert1728, Rahmenanteil);
    EXPECT_DOUBLE_EQ(neu.Psi_g, Psi_g);
    // The index gives the offset: 2004 + 8 = 2012 for the second double. The one old U-value is
    // stored twice, so both places must be kept alike.
    EXPECT_DOUBLE_EQ(neu.Wert2004[1], U_w) << "the U-value at 2012";
    EXPECT_DOUBLE_EQ(neu.Wert2177, U_w) << "and at 2177";
    EXPECT_DOUBLE_EQ(neu.Wert2189[0], -1.0);
    ASSERT_EQ(neu.Beschreibung.GetItemsInContainer(), 1u);
    EXPECT_STREQ(neu.Beschreibung[0]->Text, Fensterkommentar);
    ASSERT_EQ(neu.PFensterListe.GetItemsInContainer(), 1u);
    // The entry pairs the kind, window, with the number of the placement, so the list still fits
    // once the placements are converted.
    EXPECT_EQ(*neu.PFensterListe.begin(), TTypNummer(TTypNummer::Fenster, Fensterplatznummer));
}

TEST(Schritt05, PlacedWindowsAndComponentsTakeTheirEN6PlacesAndTheirTypesByNumber)
{
    // The types have to be in the new project before the placements are converted, because the
    // step looks up a placement's type there by number.
    TProjektVersion13 projekt;
    auto* typ = new TRFensterVersion21();
    TConvert_InENV6("", "").ConvertRFenster(typ, bau05::Fenstertyp().get());
    projekt.RFensterListe.AddNachGleichen(typ);
    // The component type goes into the EN_6.00 project without a step, since both versions use the
    // same record for it.
    auto* wandtyp = bau05::Wandtyp().release();
    projekt.RBauteile.AddNachGleichen(wandtyp);

    auto fenster = bau05::Fensterplatzierung();
    // The second area is made different from the first, so that a swap or a doubled first value
    // would show.
    fenster->Flaechen[1] = 2.0;
    fenster->DimListe.AddNachGleichen(new TDimVolumen());
    TPFensterVersion21 pf;
    TConvert_InENV6("", "").ConvertPFenster(&pf, fenster.get(), &projekt);
    EXPECT_EQ(pf.RFenster, typ);
    // The passes compare the pairs 0, 1 and 2, 3. The two old doubles take 16 bytes, so the second
    // copy starts at 69 + 16 = 85.
    for (int i : {0, 2}) {
        EXPECT_DOUBLE_EQ(pf.Flaechen[i], Fensterflaeche) << "the 16 bytes at 69 land at 69 and 85";
        EXPECT_DOUBLE_EQ(pf.Flaechen[i + 1], 2.0);
    }
    EXPECT_STREQ(pf.Name, Platzierung);
    EXPECT_STREQ(pf.Sonnenschutz2, "Ohne Sonnenschutzvorrichtungen");
    // The elements are int16, so index 2 lies at 111 + 2 * 2 = 115.
    EXPECT_EQ(pf.Wert111[2], Bauteilart) << "the host at 115";
    EXPECT_EQ(pf.Anzahl, 1) << "the new count keeps its default";
    EXPECT_EQ(pf.DimListe.GetItemsInContainer(), 1u);
    TPFensterVersion21 ohne;
    // A null project is allowed: the fields are still converted and only the link to the type
    // stays empty.
    TConvert_InENV6("", "").ConvertPFenster(&ohne, fenster.get(), nullptr);
    EXPECT_EQ(ohne.RFenster, nullptr);

    auto wand = bau05::Wand();
    wand->Fx[0] = 0.6;
    wand->Wert286[1] = 7.5;
    TPBauteilVersion13 pb;
    TConvert_InENV6("", "").ConvertPBauteil(&pb, wand.get(), &projekt);
    EXPECT_EQ(pb.RBauteil, wandtyp);
    EXPECT_DOUBLE_EQ(pb.Fx[0], 0.6) << "102 moves to 203";
    // Both fields move by the same 101 bytes: 102 to 203, and 286 + 8 = 294 to 387 + 8 = 395.
    EXPECT_DOUBLE_EQ(pb.Wert387[1], 7.5) << "294 moves to 395";
    EXPECT_EQ(pb.FxVonHand, 0);
    EXPECT_DOUBLE_EQ(pb.NettoFlaeche, Wandflaeche - Fensterflaeche);
}

TEST(Schritt05, ComponentTypesAndSectionsTakeTheRecordsOfEN5)
{
    auto alt = bau04::Wandtyp();
    // A reference into the type's own list, so the values set here belong to the record that is
    // converted.
    TEinfachBauteilVersion11& bereich = *alt->Bereiche[0];
    bereich.Wert1308 = 7;
    bereich.Wert1309 = 0.25;
    alt->Wert458 = 3;
    alt->Wert464 = 2.5;
    // Only 0 becomes 2. The other codes, negative ones included, become 1.
    for (const auto& [code, erwartet] : {std::pair{0, 2}, {1, 1}, {-1, 1}, {5, 1}}) {
        alt->Code58 = static_cast<int16_t>(code);
        TRBauteilVersion13 neu;
        TConvert_InENV5("", "").ConvertRBauteil(&neu, alt.get());
        EXPECT_EQ(neu.Wert48[5], erwartet) << "the code at 58 of " << code;
    }
    TRBauteilVersion13 neu;
    TConvert_InENV5("", "").ConvertRBauteil(&neu, alt.get());
    EXPECT_STREQ(neu.Name, Bauteil);
    EXPECT_EQ(neu.Nummer, Bauteilnummer);
    EXPECT_EQ(neu.Bauteilart, Bauteilart);
    EXPECT_EQ(neu.Wert373, 1) << "the new byte keeps its default";
    // Fields behind the new byte at 373 lie one byte further on, so equal offsets in the old and
    // new record do not mean the same field.
    EXPECT_EQ(neu.Wert459[0], 3) << "458 moves to 459";
    EXPECT_DOUBLE_EQ(neu.Wert465, 2.5) << "464 moves to 465";
    EXPECT_DOUBLE_EQ(neu.Rsi, 0.13);
    ASSERT_EQ(neu.Bereiche.GetItemsInContainer(), 1u);
    const TEinfachBauteilVersion13& b = *neu.Bereiche[0];
    EXPECT_STREQ(b.Name, Bereich);
    EXPECT_EQ(b.Wert1481, 7) << "1308 moves to 1481";
    // Both records have a field at 1308 with different meanings: the old one holds the 7 that goes
    // to 1481, and the new one takes the double from 1309. Copying by equal name would mix them
    // up.
    EXPECT_DOUBLE_EQ(b.Wert1308, 0.25) << "1309 moves to 1308";
    EXPECT_DOUBLE_EQ(b.Wert1332, 6.0) << "the fields of EN_5.00 keep their defaults";
    ASSERT_EQ(b.Schichten.GetItemsInContainer(), 2u);
    EXPECT_STREQ(b.Schichten.begin()->Name, Schicht1);
    // The layers must keep their order, so the second is checked by its own value and not only by
    // the count.
    EXPECT_DOUBLE_EQ(std::next(b.Schichten.begin())->Lambda, Lambda2);
    ASSERT_EQ(neu.PBauteilListe.GetItemsInContainer(), 1u);

    TRBauteilVersion11 leer;
    TRBauteilVersion13 ohneBereiche;
    // A type without sections gives none. The step must not add an empty one or reach for a first
    // element.
    TConvert_InENV5("", "").ConvertRBauteil(&ohneBereiche, &leer);
    EXPECT_EQ(ohneBereiche.Bereiche.GetItemsInContainer(), 0u);
}

TEST(Schritt05, ProjectTextsArriveWholeAndTheDroppedFieldsAreZero)
{
    // 59 and 49 characters fill fields of 60 and 50 bytes up to the terminator, so a copy that is
    // one too short would lose the last character.
    const std::string t59 = Text(59, 'e'), t49 = Text(49, 'z'), t60 = Text(60, 'x');
    // EN_4.00 to EN_5.00.
    auto p4 = bau04::ProjektEN4();
    image::SetField(p4->Text324, t59);
    image::SetField(p4->Text386, t49);
    image::SetField(p4->Text437, t49);
    p4->Wert146[0] = p4->Wert146[1] = p4->Wert146[2] = 9;
    // The rows grow from six values to seven. Old value 5 stays at 5, new value 6 is the gap and
    // stays zero, and the next row starts at 7 instead of 6. The second old row lies at 7039 + 6 *
    // 8 = 7087.
    p4->Wert7039[5] = 1.5; // the last of the first row of six
    p4->Wert7087[0] = 2.5; // the first of the second row
    p4->Wert8984[54] = 4;  // the last byte carried
    p4->Wert8984[55] = 5;  // the first byte not carried
    TProjektVersion12 p5;
    TConvert_InENV5("", "").ConvertProjekt(&p5, p4.get());
    EXPECT_EQ(std::string(p5.Text333), t59);
    EXPECT_EQ(std::string(p5.Text395), t49);
    EXPECT_EQ(std::string(p5.Text446), t49);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p5.Wert146[i], 0) << i;
    EXPECT_DOUBLE_EQ(p5.Wert7048[5], 1.5);
    EXPECT_DOUBLE_EQ(p5.Wert7048[6], 0.0) << "the seventh value of the row";
    EXPECT_DOUBLE_EQ(p5.Wert7048[7], 2.5);
    // This is the last byte of the new record, 9018 + 54 = 9072 of 9073, so the old byte 55 has no
    // place to go.
    EXPECT_EQ(p5.Wert9018[54], 4);
    EXPECT_DOUBLE_EQ(p5.Wert9009, 0.0);
    EXPECT_STREQ(p5.Name, Variante);
    EXPECT_EQ(p5.Nummer, Variantennummer);
    ASSERT_EQ(p5.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_EQ(p5.PBauteile[0]->RBauteil, p5.RBauteile[0]);
    EXPECT_EQ(p5.PFensterListe[0]->RFenster, p5.RFensterListe[0]) << "linked to the new project's window type";

    // EN_5.00 to EN_6.00; a text without terminator is cut within its field.
    image::SetField(p5.Text333, t59);
    // The copy takes as many bytes as the field has and leaves no terminator. t60 must be at least
    // as long as the field, or memcpy would read past it.
    std::memcpy(p5.Text395, t60.data(), sizeof p5.Text395);
    p5.Wert146[0] = 3;
    p5.Wert9018[47] = 6;
    // The result of the first step is the source of the second, so this also shows that the two
    // fit together.
    TProjektVersion13 p6;
    TConvert_InENV6("", "").ConvertProjekt(&p6, &p5);
    EXPECT_EQ(std::string(p6.Text335), t59);
    EXPECT_EQ(std::string(p6.Text397), Text(49, 'x')) << "cut within its field";
    EXPECT_EQ(std::string(p6.Text448), t49);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p6.Wert146[i], 0) << i;
    EXPECT_EQ(p6.Wert254, 0);
    EXPECT_EQ(p6.Wert9206[47], 6);
    EXPECT_DOUBLE_EQ(p6.Wert7339[0], -1.0) << "a new field keeps its default";
    // The value is compared with the source record, as the test sets none for it: 7240 moves to
    // 7403.
    EXPECT_DOUBLE_EQ(p6.Wert7403[0], p5.Wert7240[0]);
    EXPECT_EQ(p6.PBauteile[0]->RBauteil, p6.RBauteile[0]);
    EXPECT_EQ(p6.PFensterListe[0]->RFenster, p6.RFensterListe[0]);
    ASSERT_EQ(p6.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(p6.Textzeilen1[0]->Text, Textzeile);
}

TEST(Schritt05, AListedPlacementTakesTheTypeThatListsIt)
{
    // The wall names type 3 by number, but the type numbered 8 lists it.
    auto p5 = bau05::ProjektEN5();
    auto* zweiter = bau05::Wandtyp().release();
    // The number must differ from that of the first type, or the check below could not tell which
    // one was chosen.
    zweiter->Nummer = 8;
    zweiter->PBauteilListe.Flush();
    zweiter->PBauteilListe.Add(TTypNummer(Bauteilart, Wandnummer));
    p5->RBauteile.AddNachGleichen(zweiter);
    // With this list empty, only the type numbered 8 lists the wall. The list decides over the
    // number stored in the placement.
    p5->RBauteile[0]->PBauteilListe.Flush();
    TProjektVersion13 p6;
    TConvert_InENV6("", "").ConvertProjekt(&p6, p5.get());
    ASSERT_EQ(p6.PBauteile.GetItemsInContainer(), 1u);
    ASSERT_NE(p6.PBauteile[0]->RBauteil, nullptr);
    EXPECT_EQ(p6.PBauteile[0]->RBauteil->Nummer, 8);
    // The stored number is carried unchanged, so after the step it can differ from the number of
    // the linked type. Code that needs the type must use the pointer.
    EXPECT_EQ(p6.PBauteile[0]->RBauteilNummer, Bauteilnummer);
}

TEST(Schritt05, TheWholeProjectCarriesItsBlocksAndDropsWhatTheNewerLayoutsLack)
{
    auto g4 = bau04::KitaEN4();
    image::SetField(g4->Text3830[1], "Block zwei");
    g4->Wert7924[1][2] = 12;
    image::SetField(g4->Text7936[4], "Text");
    g4->Wert8236[1][0] = 1.25;
    g4->Wert8332[3] = 1;
    g4->Wert8352[1] = 4.5;
    g4->Wert8368[2] = 3.5;
    // Of each block of four only the first three values are carried: index 2 arrives as 3.5 and
    // index 3 ends as zero.
    g4->Wert8368[3] = 9.0; // the fourth of the first block
    g4->Wert8432 = -7.0;
    g4->Wert3824 = 4;
    TGesamtProjektVersion12 g5("");
    TConvert_InENV5("", "/neu/kita.pbt").ConvertGesamtProjekt(&g5, g4.get());
    EXPECT_STREQ(g5.Dateiname, "/neu/kita.pbt");
    EXPECT_STREQ(g5.Beschreibung.Spalte1[2], Beschreibung);
    EXPECT_STREQ(g5.Beschreibung.Freitext, Freitext);
    EXPECT_EQ(g5.Beschreibung.Jahr, 2000);
    // The blocks keep their layout and all move by 1253 bytes, the growth of the record from 8448
    // to 9701. So 3830 becomes 5083 and 8432 becomes 9685.
    EXPECT_STREQ(g5.Text5083[1], "Block zwei");
    EXPECT_EQ(g5.Wert9177[1][2], 12);
    EXPECT_STREQ(g5.Text9189[4], "Text");
    EXPECT_DOUBLE_EQ(g5.Wert9489[1][0], 1.25);
    EXPECT_EQ(g5.Wert9585[3], 1);
    EXPECT_DOUBLE_EQ(g5.Wert9605[1], 4.5);
    EXPECT_DOUBLE_EQ(g5.Wert9621[2], 3.5);
    EXPECT_DOUBLE_EQ(g5.Wert9621[3], 0.0);
    EXPECT_DOUBLE_EQ(g5.Wert9685, -7.0);
    EXPECT_EQ(g5.AktVarianteMerken, 0);
    ASSERT_EQ(g5.Varianten.GetItemsInContainer(), 1u);
    // The step sets no current project, even though there is exactly one to choose from.
    EXPECT_EQ(g5.AktVariante, nullptr);

    image::SetField(g5.Beschreibung.Spalte2[0], "nicht getragen");
    // Index 7 is the fourth value of the second block, and the step into EN_6.00 drops it just as
    // the step before dropped index 3.
    g5.Wert9621[7] = 2.0;
    g5.AktVarianteMerken = 1;
    g5.AktVarianteIndex = 0;
    TGesamtProjektVersion13 g6("");
    TConvert_InENV6("", "/neu/kita6.pbt").ConvertGesamtProjekt(&g6, &g5);
    EXPECT_STREQ(g6.Dateiname, "/neu/kita6.pbt");
    EXPECT_STREQ(g6.Beschreibung.Spalte2[0], "");
    EXPECT_DOUBLE_EQ(g6.Wert9621[7], 0.0);
    EXPECT_DOUBLE_EQ(g6.Wert9621[2], 3.5);
    EXPECT_EQ(g6.Wert9177[1][2], 12);
    // The flag goes over to the new project, unlike the second description column, which must
    // arrive empty.
    EXPECT_EQ(g6.AktVarianteMerken, 1);
    ASSERT_EQ(g6.Varianten.GetItemsInContainer(), 1u);

    // Without projects: the names and blocks, no project.
    TGesamtProjektVersion11 leer("");
    TGesamtProjektVersion12 leer5("");
    // The target name has to be set even when the loop over the projects has nothing to do.
    TConvert_InENV5("", "/neu/leer.pbt").ConvertGesamtProjekt(&leer5, &leer);
    EXPECT_STREQ(leer5.Dateiname, "/neu/leer.pbt");
    EXPECT_EQ(leer5.Varianten.GetItemsInContainer(), 0u);
}
