// Project files of "6.00" and "7.00": the readers' answers to other versions, the value
// classes of the projects, the two steps into EN_1.00 with the re-keying of every placement
// list and host reference, and projects of both versions built in code that travel along
// the whole chain into the current model, are saved and read back.

#include "AltDateien.h"
#include "AltDateien67.h"
#include "HandV6.h"

#include "core/ByteImage.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "support/TestDateien.h"
#include "upgrader/common/Schritttabelle.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV1.h"
#include "upgrader/versions-600-en500/steps/TConvert_InV7.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace bau67::haus;

namespace {

// Writes the header, an int16 of 0 and, if `bild` is set, the image of a default-constructed G. It
// returns void because ASSERT needs that, and a failed ASSERT leaves this helper but not the
// calling test.
template <class G> void LeereDatei67(const std::string& pfad, const char* version, bool bild)
{
    FILE* f = std::fopen(pfad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    bool ok = alt::Kopf(f, version) && alt::I16(f, 0);
    if (bild) ok = ok && G::ImageLayout().SchreibenDatei(G(""), f);
    // Closed before `ok` is tested, so a failed write does not leave the file open; fclose also
    // reports buffered data that could not be written.
    ASSERT_EQ(std::fclose(f), 0);
    ASSERT_TRUE(ok);
}

// Kind and number must match in the same entry, since numbers repeat between kinds. The position
// in the list does not matter.
bool Enthaelt(const TTypNummerListe& l, int16_t art, int16_t nummer)
{
    for (const TTypNummer& t : l)
        if (t.Typ == art && t.Nummer == nummer) return true;
    return false;
}

} // namespace

TEST(Projektdatei67, TheReadersNameOnlyOlderVersions)
{
    EXPECT_EQ(image::LayoutVon<TProjektVersion6>::Groesse, 1398u);
    EXPECT_EQ(image::LayoutVon<TProjektVersion7>::Groesse, 1400u);
    EXPECT_EQ(image::LayoutVon<TGesamtProjektVersion6>::Groesse, 270u);
    EXPECT_EQ(image::LayoutVon<TGesamtProjektVersion7>::Groesse, 270u);
    EXPECT_EQ(image::LayoutVon<TOrt>::Groesse, 50u);
    EXPECT_EQ(image::LayoutVon<TBrennstoff>::Groesse, 89u);
    EXPECT_EQ(image::LayoutVon<THeizsystem>::Groesse, 157u);
    EXPECT_EQ(image::LayoutVon<TWarmwasserbedarf>::Groesse, 26u);
    EXPECT_EQ(image::LayoutVon<TJahresverbrauch>::Groesse, 120u);

    TTempOrdner ordner("lesercodes67");
    const std::string pfad = ordner.Datei("alt.pro");
    // One row per version in the file, with the expected answers of the 6.00 and the 7.00 reader.
    // The 7.00 reader answers 2 to a "6.00" file, the same code the 6.00 tracers hand to the
    // chain. The 6.00 reader cannot name the later "7.00", and "5.00" is Unlesbar to both although
    // it is older.
    const struct
    {
        const char* version;
        int sechs, sieben;
    } faelle[] = {
        {"6.00", upgrade::Gelesen, 2},
        {"7.00", upgrade::Unlesbar, upgrade::Gelesen},
        {"EN_1.00", upgrade::Unlesbar, upgrade::Unlesbar},
        {"5.00", upgrade::Unlesbar, upgrade::Unlesbar},
    };
    for (const auto& f : faelle) {
        // The image is written just for the version this reader should accept. For the others the
        // file ends after the int16, so their answer has to come from what stands before the
        // image.
        LeereDatei67<TGesamtProjektVersion6>(pfad, f.version, f.sechs == upgrade::Gelesen);
        TGesamtProjektVersion6 g6("");
        EXPECT_EQ(g6.Oeffnen(pfad.c_str()), f.sechs) << f.version;
        EXPECT_EQ(g6.Varianten.GetItemsInContainer(), 0u);
        LeereDatei67<TGesamtProjektVersion7>(pfad, f.version, f.sieben == upgrade::Gelesen);
        TGesamtProjektVersion7 g7("");
        EXPECT_EQ(g7.Oeffnen(pfad.c_str()), f.sieben) << f.version;
        EXPECT_EQ(g7.AktVariante, nullptr);
        if (f.sieben == upgrade::Gelesen) {
            EXPECT_STREQ(g7.Dateiname, pfad.c_str());
        }
    }
    // The default name, and a project of counts 0: 16 + 1398 bytes.
    EXPECT_STREQ(TGesamtProjektVersion6("/ordner/").Dateiname, "/ordner/unbenannt.pro");
    // A temporary file that vanishes on closing. ftell then gives the length written: 1398 is the
    // image size checked at the top of this test, and the other 16 bytes are there even though the
    // project holds no elements.
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(alt::Variante(f, TProjektVersion6()));
    EXPECT_EQ(std::ftell(f), 16 + 1398);
    std::fclose(f);
}

TEST(Projektdatei67, ProjectsReadBackWithTheirTypeNumbersAndLinks)
{
    TTempOrdner ordner("rundreise67");
    const std::string pfad = ordner.Datei("haus.pro");
    auto g = bau67::Haus6();
    TProjektVersion6& v = *g->Varianten[0];
    // Kind 3 is entered after the wall type of kind 6 but is expected before it when read back.
    // That is why the wall type with its section and layer is looked up at RBauteile[1] below.
    auto* flach = new TRBauteilVersion6(); // a second component type of kind 3
    flach->Nummer = 9;
    flach->Bauteilart = 3;
    v.RBauteile.AddNachGleichen(flach);
    v.TypNummern.Add(TTypNummer(3, 9));
    auto* fremd = new TPFensterVersion6(); // a placed window of a type that is not there
    fremd->Nummer = 7;
    // Type number 42 matches no window type. The file must still read as Gelesen, with this window
    // kept and its RFenster null, while the window before it gets its pointer.
    fremd->RFensterNummer = 42;
    v.PFensterListe.AddNachGleichen(fremd);
    v.Heizsystem.Brennstoff.Preis = 0.45;
    image::SetField(v.Texte[8], "Texte am Ende");
    ASSERT_TRUE(alt::Projektdatei(pfad, *g));
    TGesamtProjektVersion6 gelesen("");
    ASSERT_EQ(gelesen.Oeffnen(pfad.c_str()), upgrade::Gelesen);
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    const TProjektVersion6& p = *gelesen.Varianten[0];
    EXPECT_EQ(gelesen.AktVariante, &p);
    EXPECT_STREQ(p.Texte[8], "Texte am Ende");
    EXPECT_DOUBLE_EQ(p.Heizsystem.Brennstoff.Preis, 0.45);
    // one entry per type, by kind: 3, 6 and the window's 10
    ASSERT_EQ(p.TypNummern.GetItemsInContainer(), 3u);
    EXPECT_EQ(p.TypNummern[0].Typ, 3);
    EXPECT_EQ(p.TypNummern[1].Typ, 6);
    EXPECT_EQ(p.TypNummern[2].Typ, 10);
    ASSERT_EQ(p.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_EQ(p.PBauteile[0]->RBauteil->Nummer, Wandtyp);
    ASSERT_EQ(p.PFensterListe.GetItemsInContainer(), 2u);
    // Compares addresses: the file holds type numbers, and the reader must turn them into pointers
    // to the objects of this same project.
    EXPECT_EQ(p.PFensterListe[0]->RFenster, p.RFensterListe[0]);
    EXPECT_EQ(p.PFensterListe[1]->RFenster, nullptr);
    ASSERT_EQ(p.Fassaden.GetItemsInContainer(), 1u);
    EXPECT_TRUE(Enthaelt(p.Fassaden[0]->PlatzierungListe, 10, Fensternummer));
    ASSERT_EQ(p.RBauteile[1]->Bereiche[0]->Schichten.GetItemsInContainer(), 1u);
    EXPECT_DOUBLE_EQ(p.RBauteile[1]->Bereiche[0]->Schichten[0].Lambda, Schichtlambda);
}

TEST(Projektdatei67, TheValueClassesKeepTheirRules)
{
    // Price per useful energy: Preis / heat value / Wirkungsgrad * 100, where Auswahl 1 takes
    // Heizwert and 0 takes HeizwertBrennwert. For 0.9, 9 and 90 that is 0.1 / 90 * 100 = 0.111;
    // with 11 in place of 9 it is 0.0909. A chosen heat value of zero or less, or an efficiency of
    // 0, gives 100000 instead of a division, and a price of 0 gives 0.
    const struct
    {
        double preis, heizwert, brennwert, wirkungsgrad;
        int16_t auswahl;
        double ergebnis;
    } faelle[] = {
        {0.0, 9.0, 11.0, 90.0, 1, 0.0},
        {0.9, 9.0, 11.0, 90.0, 1, 0.9 / 9.0 / 90.0 * 100.0},
        {0.9, 9.0, 11.0, 90.0, 0, 0.9 / 11.0 / 90.0 * 100.0},
        {0.9, 9.0, 11.0, 0.0, 1, 100000.0},
        {0.9, 0.0, 11.0, 90.0, 1, 100000.0},
        {0.9, -2.0, 11.0, 90.0, 1, 100000.0},
        {0.9, 9.0, 0.0, 90.0, 0, 100000.0},
    };
    for (const auto& f : faelle) {
        THeizsystem h;
        h.Brennstoff.Preis = f.preis;
        h.Brennstoff.Heizwert = f.heizwert;
        h.Brennstoff.HeizwertBrennwert = f.brennwert;
        h.Wirkungsgrad = f.wirkungsgrad;
        h.Auswahl = f.auswahl;
        h.PreisBerechnen();
        EXPECT_DOUBLE_EQ(h.Preis, f.ergebnis) << f.preis << " " << f.heizwert << " " << f.wirkungsgrad;
    }
    THeizsystem h;
    EXPECT_STREQ(h.Name, "Standardheizung");
    EXPECT_STREQ(h.Brennstoff.Einheit, "Liter");
    const TProjektVersion7 p7;
    // Default texts are single-byte encoded, \xf6 and \xe4 being the umlauts, so saving this
    // source with UTF-8 letters in their place would change the bytes compared.
    EXPECT_STREQ(p7.Heizsystem.Brennstoff.Name, "Heiz\xf6l EL");
    EXPECT_STREQ(p7.Ort.Name, "Nach W\xe4rmeschutzverordnung");
    EXPECT_DOUBLE_EQ(p7.Warmwasser.Wert2, 60.0);
    EXPECT_DOUBLE_EQ(p7.Jahresverbrauch.Werte[0], -1.0);
    // Index 14 is the fifteenth double, and 15 * 8 gives the 120 bytes of the image, so the
    // default is checked at both ends of the array.
    EXPECT_DOUBLE_EQ(TJahresverbrauch().Werte[14], -1.0);
    TOrt a, b;
    // Fills the names to the brim without a terminator. The comparison must therefore stop at the
    // field's size, yet still count the last character, as the change at index 39 shows.
    std::memset(a.Name, 'o', sizeof a.Name);
    std::memset(b.Name, 'o', sizeof b.Name);
    EXPECT_TRUE(a == b) << "the names agree in their 40 characters";
    b.Name[39] = 'p';
    EXPECT_TRUE(a < b);
}

TEST(Schritt67, TheStepInto700ReKeysEveryPlacement)
{
    auto alt = bau67::Projekt6();
    // a second placed window whose host names no placed component keeps its kind
    auto* ohne = new TPFensterVersion6();
    ohne->Nummer = 6;
    ohne->RFensterNummer = Fenstertyp;
    // Wirt holds the kind of the host and then its number. No component 99 of kind 4 is placed
    // here, and the list entry (2, 98) names nothing either, so both must pass through unchanged.
    ohne->Wirt[0] = 4;
    ohne->Wirt[1] = 99;
    ohne->PlatzierungListe.Add(TTypNummer(2, 98));
    alt->PFensterListe.AddNachGleichen(ohne);
    alt->Wert52 = 1.25;
    // Version 7.00 has one more int16, Wert36[8], at byte 36 + 8 * 2 = 52. What follows moves up
    // by 2, so Wert52 becomes Wert54 and Wert1334 becomes Wert1336, and the image grows from 1398
    // to 1400 bytes.
    alt->Wert36[7] = 5;
    alt->Wert1334[63] = 4;
    TProjektVersion7 neu;
    // Runs the conversion of one project in memory, without files, so both paths can stay empty.
    TConvert_InV7("", "").ConvertProjekt(&neu, alt.get());
    EXPECT_DOUBLE_EQ(neu.Wert54, 1.25) << "52 moved to 54";
    EXPECT_EQ(neu.Wert36[7], 5);
    EXPECT_EQ(neu.Wert36[8], 0) << "new, the default";
    EXPECT_EQ(neu.Wert1336[63], 4);
    EXPECT_STREQ(neu.Texte[0], Ortstext);
    ASSERT_EQ(neu.RBauteile.GetItemsInContainer(), 1u);
    // Kind 6 becomes 7 and the window's 10 becomes 11. The same shift must reach the component
    // type, the type numbers, the placement lists, the facades and the host references, or entries
    // would point to the wrong kind.
    EXPECT_EQ(neu.RBauteile[0]->Bauteilart, 7);
    ASSERT_EQ(neu.PBauteile.GetItemsInContainer(), 1u);
    const TPBauteilVersion7& wand = *neu.PBauteile[0];
    // The link must lead to the converted type; a pointer kept from the old project would dangle
    // once that project is gone.
    EXPECT_EQ(wand.RBauteil, neu.RBauteile[0]);
    EXPECT_DOUBLE_EQ(wand.Flaeche[0], Wandflaeche);
    EXPECT_TRUE(Enthaelt(wand.PlatzierungListe, 11, Fensternummer)) << "a window is 11 in 7.00";
    ASSERT_EQ(neu.PFensterListe.GetItemsInContainer(), 2u);
    const TPFensterVersion7& fenster = *neu.PFensterListe[0];
    EXPECT_EQ(fenster.RFenster, neu.RFensterListe[0]);
    EXPECT_EQ(fenster.Wirt[0], 7) << "hosted in a placed component of old kind 6";
    EXPECT_EQ(fenster.Wirt[1], Wandnummer);
    EXPECT_EQ(neu.PFensterListe[1]->Wirt[0], 4) << "a host naming nothing keeps its kind";
    EXPECT_TRUE(Enthaelt(neu.PFensterListe[1]->PlatzierungListe, 2, 98));
    EXPECT_TRUE(Enthaelt(neu.TypNummern, 7, Wandtyp));
    EXPECT_TRUE(Enthaelt(neu.TypNummern, 11, Fenstertyp));
    ASSERT_EQ(neu.Fassaden.GetItemsInContainer(), 1u);
    EXPECT_TRUE(Enthaelt(neu.Fassaden[0]->PlatzierungListe, 7, Wandnummer));
    EXPECT_TRUE(Enthaelt(neu.Fassaden[0]->PlatzierungListe, 11, Fensternummer));
    ASSERT_EQ(neu.Textzeilen1.GetItemsInContainer(), 1u);
}

TEST(Schritt67, TheStepIntoEN1RecodesOrientationsFacadesAndCodes)
{
    // Codes 0 to 4 have a counterpart; anything else yields -1, which tells the caller to leave
    // the target field at its default.
    for (const auto& [alt, neu] : {std::pair{0, 7}, {1, 0}, {2, 4}, {3, 3}, {4, 8}, {5, -1}, {-1, -1}})
        EXPECT_EQ(TConvert_InENV1::Orientierung(static_cast<int16_t>(alt)), neu) << alt;

    auto p7 = bau67::Projekt7();
    // Orientierung(5) is -1, so the converted window is expected to show 4, its default, and
    // neither 5 nor -1.
    p7->PFensterListe[0]->Orientierung = 5; // keeps the EN_1.00 default
    p7->Fassaden[0]->Art = 2;
    p7->Fassaden[0]->Orientierung = 0;
    p7->Code92 = 10;
    p7->Code90 = 1;
    p7->Wert54 = 1.5;
    p7->Wert98 = 3;
    p7->Wert102 = 0;
    p7->Wert866 = 8.5;
    TProjektVersion8 p8;
    TConvert_InENV1("", "").ConvertProjekt(&p8, p7.get());
    EXPECT_EQ(p8.Wert196, 2);
    EXPECT_EQ(p8.Wert205, 1);
    EXPECT_EQ(p8.Wert257[0], 0) << "keeps its default";
    EXPECT_EQ(p8.Wert200[0], 1);
    EXPECT_EQ(p8.Wert200[1], 1);
    EXPECT_EQ(p8.Wert262[0], 1);
    EXPECT_EQ(p8.Wert261, 0);
    // Schreiben receives a bare pointer and no length, so the buffer must be at least as large as
    // the layout's image. The value is then read by its byte offset.
    std::vector<uint8_t> projektbild(4440);
    TProjektVersion8::ImageLayout().Schreiben(p8, projektbild.data());
    EXPECT_DOUBLE_EQ(image::GetF64(projektbild.data(), 56), 8.5) << "866 moved to 56";
    ASSERT_EQ(p8.PFensterListe.GetItemsInContainer(), 1u);
    const TPFensterVersion8& fenster = *p8.PFensterListe[0];
    EXPECT_EQ(fenster.Orientierung, 4) << "the EN_1.00 default";
    EXPECT_EQ(fenster.RFenster, p8.RFensterListe[0]);
    EXPECT_EQ(fenster.Wirt[0], 6) << "7 -> 6";
    EXPECT_DOUBLE_EQ(fenster.Flaeche, Fensterflaeche);
    // The step back: 7 becomes 6 and 11 becomes 10, undoing the shift made on the way into 7.00.
    // Types, hosts, placement lists and facades are all checked for it.
    EXPECT_EQ(p8.RBauteile[0]->Bauteilart, 6);
    ASSERT_EQ(p8.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_EQ(p8.PBauteile[0]->RBauteil, p8.RBauteile[0]);
    EXPECT_TRUE(Enthaelt(p8.PBauteile[0]->PlatzierungListe, 10, Fensternummer));
    ASSERT_EQ(p8.Fassaden.GetItemsInContainer(), 1u);
    const TFassade& fassade = *p8.Fassaden[0];
    const std::vector<uint8_t> bild = [&] {
        std::vector<uint8_t> b(1563);
        TFassade::ImageLayout().Schreiben(fassade, b.data());
        return b;
    }();
    EXPECT_EQ(image::GetI16(bild.data(), 40), 0);
    EXPECT_EQ(bild[810], 1);
    // The facade's orientation goes through the same table as the windows', so the 0 set above
    // arrives as 7.
    EXPECT_EQ(image::GetI16(bild.data(), 340), 7);
    EXPECT_TRUE(Enthaelt(fassade.PlatzierungListe, 6, Wandnummer));
    EXPECT_TRUE(Enthaelt(fassade.PlatzierungListe, 10, Fensternummer));

    // Two projects: the description takes the texts of the first only.
    auto g7 = std::make_unique<TGesamtProjektVersion7>("");
    auto erstes = bau67::Projekt7();
    // The target field keeps a terminator, so of the 30 characters 29 arrive. Texte[5] lands in
    // row 14 of the description and Texte[0] in row 2.
    std::memset(erstes->Texte[5], 'f', sizeof erstes->Texte[5]); // 30 characters, no terminator
    auto zweites = bau67::Projekt7("Zweites", 2);
    image::SetField(zweites->Texte[0], "Anderswo");
    // Added ahead of `erstes`, yet the description must show Ortstext and not "Anderswo", so the
    // first project is not simply the one added first. release() hands the raw pointer over to the
    // container.
    g7->Varianten.Add(zweites.release());
    g7->Varianten.Add(erstes.release());
    TGesamtProjektVersion8 g8("");
    TConvert_InENV1("", "/ziel/haus.pbt").ConvertGesamtProjekt(&g8, g7.get());
    EXPECT_STREQ(g8.Dateiname, "/ziel/haus.pbt");
    EXPECT_STREQ(g8.Beschreibung.Spalte1[2], Ortstext);
    EXPECT_EQ(std::string(g8.Beschreibung.Spalte1[14]), std::string(29, 'f'));
    ASSERT_EQ(g8.Varianten.GetItemsInContainer(), 2u);
    // Converting leaves no variant selected, unlike reading a 6.00 file, after which AktVariante
    // points to the variant read.
    EXPECT_EQ(g8.AktVariante, nullptr);
}

namespace {

// The file at `alt` of version code `code` upgraded into the current model, saved under
// `ziel` and read back into `gelesen`.
void Hochstufen67(int code, const std::string& alt, const std::string& ziel, const TTempOrdner& ordner,
                  TGesamtProjekt& gelesen)
{
    // Runs in four steps: check that a chain exists for `code`, run it into `neu`, save that, and
    // open the saved file as `gelesen`. If a step fails, ASSERT leaves just this helper and the
    // caller goes on with `gelesen` as it stands.
    TGesamtProjekt neu(ordner.Ordnername);
    upgrade::TSchrittAufruf aufruf;
    // The call holds raw pointers into `alt`, `ziel` and `neu`, so all three must outlive the run
    // of the chain.
    aufruf.Quelle = alt.c_str();
    aufruf.Ziel = ziel.c_str();
    aufruf.Aktuell = &neu;
    ASSERT_TRUE(upgrade::KetteVorhanden(code));
    ASSERT_EQ(upgrade::Kette(code, aufruf), upgrade::Gelesen);
    ASSERT_EQ(upgrade::Speichern(neu, ziel.c_str()), upgrade::Gelesen);
    ASSERT_EQ(gelesen.Oeffnen(ziel), 0);
}

// Shared by both tracers: a house from 6.00 and one from 7.00 must arrive with the same content.
// The ASSERTs on list sizes stand before the indexing they protect, and the address comparisons
// prove that links stay inside this variant.
void PruefeHaus(const TGesamtProjekt& gesamt)
{
    ASSERT_EQ(gesamt.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *gesamt.Varianten[0];
    EXPECT_STREQ(v.Name, "Bestand");
    ASSERT_EQ(v.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Textzeilen1[0]->Text, Textzeile);
    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    const TRBauteil& wandtyp = *v.RBauteile[0];
    EXPECT_STREQ(wandtyp.Name, Wand);
    EXPECT_EQ(wandtyp.Bauteilart, 6) << "6 -> 7 -> 6";
    ASSERT_EQ(wandtyp.Bereiche.GetItemsInContainer(), 1u);
    ASSERT_EQ(wandtyp.Bereiche[0]->Schichten.GetItemsInContainer(), 1u);
    EXPECT_DOUBLE_EQ(wandtyp.Bereiche[0]->Schichten[0].Dicke, Schichtdicke);
    EXPECT_DOUBLE_EQ(wandtyp.Bereiche[0]->Schichten[0].Lambda, Schichtlambda);
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    const TPBauteil& wand = *v.PBauteile[0];
    EXPECT_STREQ(wand.Name, Wandname);
    EXPECT_EQ(wand.RBauteil, &wandtyp);
    EXPECT_TRUE(Enthaelt(wand.PlatzierungListe, 10, Fensternummer));
    ASSERT_EQ(v.RFensterListe.GetItemsInContainer(), 1u);
    const TRFenster& typ = *v.RFensterListe[0];
    EXPECT_STREQ(typ.Name, Fenster);
    EXPECT_DOUBLE_EQ(typ.Verglasung.g, g);
    EXPECT_DOUBLE_EQ(typ.Verglasung.U_g, U_g);
    EXPECT_DOUBLE_EQ(typ.Rahmen.U_f, U_f);
    EXPECT_DOUBLE_EQ(typ.U_w, U_w);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    const TPFenster& fenster = *v.PFensterListe[0];
    EXPECT_STREQ(fenster.Name, Fenstername);
    EXPECT_EQ(fenster.RFenster, &typ);
    EXPECT_DOUBLE_EQ(fenster.Flaeche, Fensterflaeche);
    // The host reference, Wirt[0] and Wirt[1] in the old versions, is split into TraegerArt and
    // TraegerNummer here.
    EXPECT_EQ(fenster.TraegerArt, 6);
    EXPECT_EQ(fenster.TraegerNummer, Wandnummer);
    ASSERT_EQ(v.Fassaden.GetItemsInContainer(), 1u);
    EXPECT_TRUE(Enthaelt(v.Fassaden[0]->PlatzierungListe, 10, Fensternummer));
    EXPECT_TRUE(Enthaelt(v.Fassaden[0]->PlatzierungListe, 6, Wandnummer));
}

} // namespace

TEST(Tracer67, A600ProjectArrivesInTheCurrentModel)
{
    TTempOrdner ordner("tracer6");
    const std::string alt = ordner.Datei("haus.pro"), ziel = ordner.Datei("haus_neu.pbt");
    ASSERT_TRUE(alt::Projektdatei(alt, *bau67::Haus6()));
    TGesamtProjekt gelesen;
    Hochstufen67(2, alt, ziel, ordner, gelesen);
    PruefeHaus(gelesen);
    // The text began as Texte[0] of the single variant and now belongs to the description of the
    // whole project, which PruefeHaus does not look at.
    EXPECT_STREQ(gelesen.Beschreibung.Spalte1[2], Ortstext);
}

TEST(Tracer67, A700ProjectArrivesInTheCurrentModel)
{
    TTempOrdner ordner("tracer7");
    const std::string alt = ordner.Datei("haus.pro"), ziel = ordner.Datei("haus_neu.pbt");
    ASSERT_TRUE(alt::Projektdatei(alt, *bau67::Haus7()));
    TGesamtProjekt gelesen;
    // Code 3 stands for 7.00, as 2 does for 6.00.
    Hochstufen67(3, alt, ziel, ordner, gelesen);
    PruefeHaus(gelesen);
    EXPECT_STREQ(gelesen.Beschreibung.Spalte1[2], Ortstext);
}

TEST(Abgeschnitten67, EveryCutOfA600Or700FileIsReportedAndCarriesNothing)
{
    TTempOrdner ordner("schnitt67");
    const std::string pfad6 = ordner.Datei("haus6.pro"), pfad7 = ordner.Datei("haus7.pro");
    const std::string schnitt = ordner.Datei("schnitt.pro"), ziel = ordner.Datei("ziel.pbt");
    ASSERT_TRUE(alt::Projektdatei(pfad6, *bau67::Haus6()));
    ASSERT_TRUE(alt::Projektdatei(pfad7, *bau67::Haus7()));
    for (const auto& [pfad, code] : {std::pair{pfad6, 2}, {pfad7, 3}}) {
        const std::string ganz = Inhalt(pfad);
        // Cuts every 61 bytes up to 2196, then every 5 from 2257 on. The loop ends before the full
        // length, so the intact file is not among the cases.
        for (size_t s = 0; s < ganz.size(); s += (s < 2200 ? 61 : 5)) {
            Schreiben(schnitt, ganz.substr(0, s));
            // The answer changes at 512 bytes: the cut at 488 is still Unlesbar, the next one at
            // 549 is Abgeschnitten.
            const int erwartet = s < 512 ? upgrade::Unlesbar : upgrade::Abgeschnitten;
            if (code == 2) {
                TGesamtProjektVersion6 g("");
                ASSERT_EQ(g.Oeffnen(schnitt.c_str()), erwartet) << "cut after " << s;
            } else {
                TGesamtProjektVersion7 g("");
                ASSERT_EQ(g.Oeffnen(schnitt.c_str()), erwartet) << "cut after " << s;
            }
            // A fresh model for each cut, so a variant found in it afterwards can only come from
            // this run. The chain must pass on the reader's own answer and leave the model empty.
            TGesamtProjekt neu(ordner.Ordnername);
            upgrade::TSchrittAufruf aufruf;
            aufruf.Quelle = schnitt.c_str();
            aufruf.Ziel = ziel.c_str();
            aufruf.Aktuell = &neu;
            EXPECT_EQ(upgrade::Kette(code, aufruf), erwartet);
            EXPECT_EQ(neu.Varianten.GetItemsInContainer(), 0u);
        }
    }
}

TEST(Tracer67, A600FileLaidOutByHandArrivesInTheCurrentModel)
{
    const hand6::TEingaben e;
    // These bytes do not come from alt::Projektdatei, so a mistake that writer and reader share,
    // which would cancel out in a round trip, shows up here.
    const std::vector<uint8_t> bytes = hand6::Projektdatei(e);
    {
        using namespace hand6;
        EXPECT_EQ(bytes.size(), Kopf + 2 + GesamtBild + 16 + ProjektBild + 6 + TypBild + 2 + BereichBild + 2 +
                                    SchichtBild + 4 + 4 + PlatzierungBild + 4 + 4 + FensterBild + 4 + 4 +
                                    FensterPlatzierungBild + 4 + FassadeBild + 8);
    }
    TTempOrdner ordner("hand6");
    const std::string alt = ordner.Datei("hand6.pro"), ziel = ordner.Datei("hand6_neu.pbt");
    // Built from the iterator range because the bytes contain zeros; a string made from a plain
    // char pointer would end at the first one.
    Schreiben(alt, std::string(bytes.begin(), bytes.end()));
    TGesamtProjekt gelesen;
    Hochstufen67(2, alt, ziel, ordner, gelesen);
    ASSERT_EQ(gelesen.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *gelesen.Varianten[0];
    EXPECT_STREQ(v.Name, e.Variante);
    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    const TRBauteil& typ = *v.RBauteile[0];
    EXPECT_STREQ(typ.Name, e.Bauteil);
    EXPECT_EQ(typ.Bauteilart, 6);
    ASSERT_EQ(typ.Bereiche.GetItemsInContainer(), 1u);
    ASSERT_EQ(typ.Bereiche[0]->Schichten.GetItemsInContainer(), 1u);
    EXPECT_STREQ(typ.Bereiche[0]->Schichten[0].Name, e.Baustoff);
    EXPECT_DOUBLE_EQ(typ.Bereiche[0]->Schichten[0].Lambda, e.Lambda);
    EXPECT_DOUBLE_EQ(typ.Bereiche[0]->Schichten[0].Dicke, e.Dicke);
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.PBauteile[0]->Name, e.Wand);
    EXPECT_DOUBLE_EQ(v.PBauteile[0]->Flaeche, e.Flaeche);
    EXPECT_EQ(v.PBauteile[0]->RBauteil, &typ);
    EXPECT_TRUE(Enthaelt(v.PBauteile[0]->PlatzierungListe, 10, e.Fensterplatzierung));
    ASSERT_EQ(v.RFensterListe.GetItemsInContainer(), 1u);
    const TRFenster& fenster = *v.RFensterListe[0];
    EXPECT_STREQ(fenster.Name, e.Fenster);
    EXPECT_DOUBLE_EQ(fenster.Verglasung.g, e.g);
    EXPECT_DOUBLE_EQ(fenster.Verglasung.U_g, e.U_g);
    EXPECT_DOUBLE_EQ(fenster.Rahmen.U_f, e.U_f);
    EXPECT_DOUBLE_EQ(fenster.U_w, e.U_w);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.PFensterListe[0]->Name, e.Platzierung);
    EXPECT_EQ(v.PFensterListe[0]->RFenster, &fenster);
    EXPECT_DOUBLE_EQ(v.PFensterListe[0]->Flaeche, e.Fensterflaeche);
    EXPECT_EQ(v.PFensterListe[0]->TraegerArt, 6);
    EXPECT_EQ(v.PFensterListe[0]->TraegerNummer, e.Wandnummer);
    // 3 is the one code the EN_1.00 table maps to itself, and it differs from the default 4, so an
    // orientation lost on the way would be noticed.
    EXPECT_EQ(v.PFensterListe[0]->Orientierung, 3) << "east stays east";
    ASSERT_EQ(v.Fassaden.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Fassaden[0]->Name, e.Fassade);
    EXPECT_TRUE(Enthaelt(v.Fassaden[0]->PlatzierungListe, 6, e.Wandnummer));
    EXPECT_TRUE(Enthaelt(v.Fassaden[0]->PlatzierungListe, 10, e.Fensterplatzierung));
}
