// An EN_10.00 project file laid out by hand from the field offsets (HandEN10.cpp), not by
// the upgrader's own record tables: its header as datacore reads it, and what it holds once
// the chain of version steps has carried it into the current model.

#include "HandEN10.h"

#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "records/TDateiKopf.h"
#include "support/TestDateien.h"
#include "upgrader/common/Schritttabelle.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The chain is entered with this code itself, while the step table is asked with one less:
// Schritt(12) is the step that leaves EN_10.00.
constexpr int CodeEN10 = 13;

// The file name is fixed, so a second call with the same folder names the same file; each test
// here brings a folder of its own.
std::string Datei(const TTempOrdner& ordner, const std::vector<uint8_t>& bytes)
{
    const std::string pfad = ordner.Datei("hand10.pbt");
    // Built from the iterator range, because the data is full of zero bytes and a string made from
    // a char pointer would end at the first of them.
    Schreiben(pfad, std::string(bytes.begin(), bytes.end()));
    return pfad;
}

} // namespace

// Checks the bytes before a version step sees them, so a failure here points at the layout by hand
// or at the header reader, not at the upgrade.
TEST(HandEN10, TheFileHasTheLengthOfItsBlocksAndAnEn10HeaderDatacoreAccepts)
{
    const std::vector<uint8_t> b = hand10::Projektdatei(hand10::TEingaben{});
    using namespace hand10;
    // Each block is its image plus the int16 counts before it: a layer takes 2 + 629 = 631 bytes.
    // The component type has three counts and encloses its section and layers: 6 + 598 + (2 + 1612
    // + 3 * 631) + 4 = 4115.
    const size_t schicht = 2 + SchichtBild;
    const size_t bauteil = 3 * 2 + BauteilBild + (2 + BereichBild + 3 * schicht) + 4;
    const size_t platziert = 2 * 2 + PBauteilBild;
    const size_t fenstertyp = 2 * 2 + FensterBild + 4;
    const size_t fenster = 2 * 2 + PFensterBild;
    const size_t variante = 16 * 2 + ProjektBild + bauteil + platziert + fenstertyp + fenster + Textzeile;
    EXPECT_EQ(b.size(), Kopf + 2 + GesamtBild + variante);
    // The check above moves along with the size constants; the plain number does not, and holds
    // their sum fixed.
    EXPECT_EQ(b.size(), 61775u) << "512 + 2 + 43283 + 32 + 10388 + 4115 + 490 + 2213 + 609 + 131";
    ASSERT_GE(b.size(), 92u);
    // Nine bytes, so the zero after the eight characters is compared too and a longer version text
    // would not pass.
    EXPECT_EQ(std::memcmp(b.data() + 80, "EN_10.00", 9), 0);
    // Where the texts lie in the file, to find a fault by its place.
    const hand10::TEingaben e;
    // Offsets of the images, each past its own counts: gesamt is 514, projekt 514 + 43283 + 32 =
    // 43829, typ 43829 + 10388 + 6 = 54223, bereich 54823 and schicht0 56437.
    const size_t gesamt = Kopf + 2, projekt = gesamt + GesamtBild + 16 * 2, typ = projekt + ProjektBild + 3 * 2;
    const size_t bereich = typ + BauteilBild + 2, schicht0 = bereich + BereichBild + 2;
    for (const auto& [stelle, text] :
         std::vector<std::pair<size_t, const char*>>{{gesamt + 520 + 100, e.Beschreibung},
                                                     {gesamt + 520 + 1250, e.Freitext},
                                                     {projekt, e.Variante},
                                                     {typ + 12, e.Bauteil},
                                                     {bereich, e.Bereich},
                                                     {schicht0 + 12, e.Schichten[0].Name},
                                                     {schicht0 + 2 * schicht + 12, e.Schichten[2].Name},
                                                     {typ + bauteil - 6 + platziert - PBauteilBild + 2, e.Platziert}}) {
        SCOPED_TRACE(stelle);
        ASSERT_LT(stelle, b.size());
        EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + stelle), text);
    }
    EXPECT_EQ(projekt, 43829u);

    TTempOrdner ordner("hand10kopf");
    const std::string pfad = Datei(ordner, b);
    // Sets 20 and 0 accept this version, set 19 refuses it. Even then the version text is filled
    // in and the file stands at 512, behind the header.
    for (const auto& [menge, erwartet] : std::vector<std::pair<int, TDateiKopf::Pruefung>>{
             {20, TDateiKopf::Angenommen}, {19, TDateiKopf::AndereVersion}, {0, TDateiKopf::Angenommen}}) {
        SCOPED_TRACE(menge);
        FILE* f = std::fopen(pfad.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        TDateiKopf kopf;
        EXPECT_EQ(kopf.Lesen(f, 0, menge), erwartet);
        EXPECT_STREQ(kopf.Versionstext, "EN_10.00");
        EXPECT_EQ(kopf.Dateityp, 0);
        EXPECT_EQ(std::ftell(f), 512);
        std::fclose(f);
    }
    FILE* f = std::fopen(pfad.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    TDateiKopf kopf;
    // Set 20 was accepted above with type 0, so the refusal comes from the type alone and has a
    // result of its own.
    EXPECT_EQ(kopf.Lesen(f, 1, 20), TDateiKopf::Fremd) << "a project file is not of file type 1";
    std::fclose(f);
}

// Compares the model with the same TEingaben the bytes were made from. Counts are asserted before
// an element is taken, since an empty list has no element 0.
TEST(HandEN10, TheHandWrittenFileArrivesInTheCurrentModel)
{
    if (!upgrade::Schritt(CodeEN10 - 1)) GTEST_SKIP() << "step EN_10.00 -> EN_11.00 not registered";
    const hand10::TEingaben e;
    TTempOrdner ordner("hand10");
    const std::string alt = Datei(ordner, hand10::Projektdatei(e)), ziel = ordner.Datei("hand10_neu.pbt");

    TGesamtProjekt neu(ordner.Ordnername);
    upgrade::TSchrittAufruf aufruf;
    aufruf.Quelle = alt.c_str();
    aufruf.Ziel = ziel.c_str();
    aufruf.Aktuell = &neu;
    ASSERT_EQ(upgrade::Kette(CodeEN10, aufruf), upgrade::Gelesen);

    ASSERT_EQ(neu.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *neu.Varianten[0];
    EXPECT_STREQ(v.Name, e.Variante);
    EXPECT_EQ(v.Nummer, e.Variantennummer);

    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    const TRBauteil& typ = *v.RBauteile[0];
    EXPECT_STREQ(typ.Name, e.Bauteil);
    EXPECT_EQ(typ.Nummer, e.Bauteilnummer);
    EXPECT_EQ(typ.Bauteilart, e.Bauteilart);
    ASSERT_EQ(typ.AnzahlBereiche(), 1);
    const TEinfachBauteil& bereich = *typ.Bereich(0);
    EXPECT_STREQ(bereich.Name, e.Bereich);
    EXPECT_DOUBLE_EQ(bereich.Flaechenanteil, e.Flaechenanteil);
    ASSERT_EQ(bereich.AnzahlSchichten(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Looked up by layer number, not by place in the list; number 0 is the innermost layer.
        const auto* s = bereich.SchichtMitNummer(i);
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s->Name, e.Schichten[i].Name);
        EXPECT_DOUBLE_EQ(s->Dicke, e.Schichten[i].Dicke);
        EXPECT_DOUBLE_EQ(s->Lambda, e.Schichten[i].Lambda);
    }

    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    const TPBauteil& platziert = *v.PBauteile[0];
    EXPECT_STREQ(platziert.Name, e.Platziert);
    EXPECT_EQ(platziert.Nummer, e.Platziertnummer);
    EXPECT_EQ(platziert.RBauteilNummer, e.Bauteilnummer);
    // The stored number alone is not enough: the pointer has to lead to the very type object of
    // this variant.
    EXPECT_EQ(platziert.RBauteil, &typ) << "the placed component keeps the link to its type";

    ASSERT_EQ(v.RFensterListe.GetItemsInContainer(), 1u);
    const TRFenster& fenstertyp = *v.RFensterListe[0];
    EXPECT_STREQ(fenstertyp.Name, e.Fenstertyp);
    EXPECT_EQ(fenstertyp.Nummer, e.Fenstertypnummer);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    const TPFenster& fenster = *v.PFensterListe[0];
    EXPECT_STREQ(fenster.Name, e.Fenster);
    EXPECT_EQ(fenster.Nummer, e.Fensternummer);
    EXPECT_EQ(fenster.RFensterNummer, e.Fenstertypnummer);
    EXPECT_DOUBLE_EQ(fenster.Flaeche, e.Fensterflaeche);
    EXPECT_EQ(fenster.RFenster, &fenstertyp) << "the placed window keeps the link to its type";

    ASSERT_EQ(v.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Textzeilen1[0]->Text, e.Textzeile);
    EXPECT_EQ(v.Textzeilen2.GetItemsInContainer(), 0u);

    // The description travels with the saved project, as datacore reads it back.
    ASSERT_EQ(upgrade::Speichern(neu, ziel.c_str()), upgrade::Gelesen);
    // A fresh object, so the texts below can only come from the saved file and not from neu.
    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(ziel), 0);
    EXPECT_STREQ(gelesen.Beschreibung.Spalte1[2], e.Beschreibung);
    EXPECT_STREQ(gelesen.Beschreibung.Freitext, e.Freitext);
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    EXPECT_STREQ(gelesen.Varianten[0]->Name, e.Variante);
}
