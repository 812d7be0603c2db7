// Projects of EN_5.00 and EN_4.00 built in code by the meaning of their fields, and a small
// EN_5.00 file laid out by hand, travel through the old file, its reader and every step
// into the current model, are saved and read back: the window type's values arrive in the
// current window type, its glazing and its frame, the layers and the links stay.

#include "AltDateien05.h"
#include "HandEN05.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "support/TestDateien.h"
#include "upgrader/common/Schritttabelle.h"
#include "upgrader/en16-en19/ProjektAktualisieren.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

using namespace bau05::kita;

namespace {

// The file at `alt` of version code `code` upgraded into the current model, saved under
// `ziel` and read back into `gelesen`.
void Hochstufen(int code, const std::string& alt, const std::string& ziel, const TTempOrdner& ordner,
                TGesamtProjekt& gelesen)
{
    // This project is filled in memory and saved; the checks run on gelesen, so they see what the
    // file holds and not what memory still has.
    TGesamtProjekt neu(ordner.Ordnername);
    upgrade::TSchrittAufruf aufruf;
    aufruf.Quelle = alt.c_str();
    aufruf.Ziel = ziel.c_str();
    aufruf.Aktuell = &neu;
    // A failed ASSERT leaves this helper but not the test that called it. The checks that follow
    // therefore assert the number of variants before they touch the first one.
    ASSERT_TRUE(upgrade::KetteVorhanden(code));
    ASSERT_EQ(upgrade::Kette(code, aufruf), upgrade::Gelesen);
    // The chain leaves its result in neu, so the target must be saved here before it can be
    // opened.
    ASSERT_EQ(upgrade::Speichern(neu, ziel.c_str()), upgrade::Gelesen);
    ASSERT_EQ(gelesen.Oeffnen(ziel), 0);
}

// Serves both the EN_5.00 and the EN_4.00 fixture, so the two must carry the same content and end
// in the same current records.
void PruefeKita(const TGesamtProjekt& gesamt)
{
    EXPECT_STREQ(gesamt.Beschreibung.Spalte1[2], Beschreibung);
    EXPECT_STREQ(gesamt.Beschreibung.Freitext, Freitext);
    ASSERT_EQ(gesamt.Varianten.GetItemsInContainer(), 1u);
    const TProjekt& v = *gesamt.Varianten[0];
    EXPECT_STREQ(v.Name, Variante);
    EXPECT_EQ(v.Nummer, 0) << "a saved project numbers its variants from 0";
    ASSERT_EQ(v.Textzeilen1.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.Textzeilen1[0]->Text, Textzeile);

    ASSERT_EQ(v.RFensterListe.GetItemsInContainer(), 1u);
    // Held by reference because its address is compared with the link of the placed window below.
    const TRFenster& typ = *v.RFensterListe[0];
    EXPECT_STREQ(typ.Name, Fenster);
    EXPECT_STREQ(typ.Bezeichnung, Fensterbezeichnung);
    EXPECT_EQ(typ.Nummer, Fensternummer);
    // The values of the old window type part ways here: g and U_g go to the glazing, U_f goes to
    // the frame, and U_w and Psi_g stay with the type itself.
    EXPECT_DOUBLE_EQ(typ.Verglasung.g, g);
    EXPECT_DOUBLE_EQ(typ.Verglasung.U_g, U_g);
    EXPECT_DOUBLE_EQ(typ.Rahmen.U_f, U_f);
    EXPECT_DOUBLE_EQ(typ.U_w, U_w);
    EXPECT_DOUBLE_EQ(typ.Psi_g, Psi_g);
    EXPECT_EQ(typ.Fugenklasse, Fugenklasse);
    EXPECT_DOUBLE_EQ(typ.Rahmenanteil, Rahmenanteil);
    ASSERT_EQ(typ.Beschreibung.GetItemsInContainer(), 1u);
    EXPECT_STREQ(typ.Beschreibung[0]->Text, Fensterkommentar);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    const TPFenster& fenster = *v.PFensterListe[0];
    EXPECT_STREQ(fenster.Name, Platzierung);
    EXPECT_DOUBLE_EQ(fenster.Flaeche, Fensterflaeche);
    // Compares addresses, not contents: the placed window must point at the very type in this
    // variant's list, and an equal copy would fail.
    EXPECT_EQ(fenster.RFenster, &typ);

    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    const TRBauteil& wandtyp = *v.RBauteile[0];
    EXPECT_STREQ(wandtyp.Name, Bauteil);
    EXPECT_EQ(wandtyp.Nummer, Bauteilnummer);
    ASSERT_EQ(wandtyp.Bereiche.GetItemsInContainer(), 1u);
    const auto& bereich = *wandtyp.Bereiche[0];
    EXPECT_STREQ(bereich.Name, Bereich);
    // The count must hold before the iterators below are used, since stepping past the first layer
    // needs a second one.
    ASSERT_EQ(bereich.Schichten.GetItemsInContainer(), 2u);
    // The layers must also keep their order; a swapped pair would give the wrong name and
    // thickness here.
    EXPECT_STREQ(bereich.Schichten.begin()->Name, Schicht1);
    EXPECT_DOUBLE_EQ(bereich.Schichten.begin()->Dicke, Dicke1);
    EXPECT_STREQ(std::next(bereich.Schichten.begin())->Name, Schicht2);
    EXPECT_DOUBLE_EQ(std::next(bereich.Schichten.begin())->Lambda, Lambda2);
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    const TPBauteil& wand = *v.PBauteile[0];
    EXPECT_STREQ(wand.Name, Wandname);
    EXPECT_DOUBLE_EQ(wand.Flaeche, Wandflaeche);
    // The wall's link has to be rebuilt on reading, as a pointer cannot survive in a file; it must
    // lead to the component type read from the same file.
    EXPECT_EQ(wand.RBauteil, &wandtyp);
}

} // namespace

TEST(Tracer05, AnEN5ProjectArrivesInTheCurrentModel)
{
    TTempOrdner ordner("tracer05");
    const std::string alt = ordner.Datei("kita.pbt"), ziel = ordner.Datei("kita_neu.pbt");
    ASSERT_TRUE(alt::Projektdatei(alt, *bau05::KitaEN5()));
    // Taken before the upgrade, so that the comparison at the end can reveal a write to the
    // source.
    const std::string vorher = Inhalt(alt);
    TGesamtProjekt gelesen;
    // The code is the version number plus 3, so EN_5.00 has code 8 and its chain starts at step 7.
    Hochstufen(8, alt, ziel, ordner, gelesen);
    PruefeKita(gelesen);
    EXPECT_TRUE(Inhalt(alt) == vorher) << "the old file is only read";
}

TEST(Tracer05, AnEN4ProjectArrivesInTheCurrentModel)
{
    TTempOrdner ordner("tracer04");
    const std::string alt = ordner.Datei("kita.pbt"), ziel = ordner.Datei("kita_neu.pbt");
    ASSERT_TRUE(alt::Projektdatei(alt, *bau04::KitaEN4()));
    TGesamtProjekt gelesen;
    // EN_4.00 has code 7 and enters one step earlier, at step 6, then passes through the steps an
    // EN_5.00 project takes.
    Hochstufen(7, alt, ziel, ordner, gelesen);
    PruefeKita(gelesen);
}

TEST(HandEN05, TheHandWrittenFileArrivesInTheCurrentModel)
{
    // One set of default inputs feeds both the bytes of the file and the expectations below, so
    // the two cannot drift apart.
    const hand05::TEingaben e;
    const std::vector<uint8_t> bytes = hand05::Projektdatei(e);
    using namespace hand05;
    // The length is the sum of the parts in file order. A part laid out too short or too long
    // shows up here, before the reader fails in a less obvious way.
    EXPECT_EQ(bytes.size(), Kopf + 2 + GesamtBild + 24 + ProjektBild + 6 + TypBild + 4 + 4 + PlatzierungBild + 4 + 4 +
                                FensterBild + 4 + 4 + FensterPlatzierungBild);
    TTempOrdner ordner("hand05");
    const std::string alt = ordner.Datei("hand05.pbt"), ziel = ordner.Datei("hand05_neu.pbt");
    // The string is built from a range because the bytes may contain zeros, at which a C string
    // would end.
    Schreiben(alt, std::string(bytes.begin(), bytes.end()));
    TGesamtProjekt gelesen;
    Hochstufen(8, alt, ziel, ordner, gelesen);
    // Expectations carry the prefix e because the fixture names of bau05::kita are visible here
    // too and belong to the other project.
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
    // The hand-written file must yield a real link as well: the placed window points at the type
    // just checked.
    EXPECT_EQ(v.PFensterListe[0]->RFenster, &typ);
    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.RBauteile[0]->Name, e.Bauteil);
    ASSERT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    EXPECT_STREQ(v.PBauteile[0]->Name, e.Dachflaeche);
    EXPECT_DOUBLE_EQ(v.PBauteile[0]->Flaeche, e.Flaeche);
    // Both sides are pointers, so this demands the same object and not merely an equal one.
    EXPECT_EQ(v.PBauteile[0]->RBauteil, v.RBauteile[0]);
}
