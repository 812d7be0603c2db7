// Placing, copying, taking back and deleting component and window types and their
// placements: names, numbers and the placement entries on every side.

#include "PlatzierungTestHilfen.h"

#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "support/Dateibilder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

using namespace platzierung;

namespace {

// The pair under which a placement stands in a list: a component goes by its type's kind from
// Art(), a window by the fixed kind Fenster. The kind belongs to the pair because windows count on
// their own counter, so a window and a component may carry the same number.
TTypNummer Eintrag(const TPBauteil& p) { return TTypNummer(static_cast<int16_t>(p.Art()), p.Nummer); }
TTypNummer Eintrag(const TPFenster& w) { return TTypNummer(TTypNummer::Fenster, w.Nummer); }

// A wall of 20 m2 on the north facade, a door of 2 m2 set into it and a window of 0.5 m2
// set into the door.
struct WandMitTuer : ::testing::Test {
    // The references below are bound by calls that add to the variant, and members are initialised
    // in the order they are declared. The variant therefore has to stay first, and types and
    // facade have to stand before the placements that use them.
    TProjekt v;
    TFassade& f = Fassade(v, "Nord", 7);
    TRBauteil& wand = Typ(v, "Wand");
    TRBauteil& tuer = Typ(v, "T\xfcr", BauteilartAussentuer);
    TRFenster& r = Fenstertyp(v, "Fenster");
    TPBauteil& p = Bauteil(v, wand, f, 20.0);
    TPBauteil& d = Bauteil(v, tuer, f, 2.0);
    TPFenster& oberlicht = Fenster(v, r, f, 0.5);

    // Sets the window into the door and the door into the wall. The door's net area becomes 2.0 -
    // 0.5 = 1.5, and the wall's 20.0 - 1.5 = 18.5, because a host subtracts the net area of what
    // is set directly into it.
    WandMitTuer()
    {
        Einsetzen(v, d, oberlicht);
        Einsetzen(v, p, d);
    }
};

} // namespace

// The number in a name is the count of the type's existing placements plus one. Each row gets a
// variant of its own, so only the placements made in the inner loop are counted.
TEST(Platzierung, NameCountsTheTypesCurrentPlacementsAndNeverExceeds29Characters)
{
    // The two lengths stand on either side of a limit: 24 characters still take a number, 25 do
    // not, although ": 1" would give 28 and fit the field.
    const std::string n24(24, 'x'), n25(25, 'y');
    struct Fall {
        std::string typ;
        int vorher; // placements of the type before the new one
        std::string name;
    } faelle[] = {
        {"Wand", 0, "Wand: 1"},
        {"Wand", 1, "Wand: 2"},
        {n24, 0, n24 + ": 1"},            // 27 characters
        {n24, 98, n24 + ": 99"},          // 28
        {n24, 999, n24 + ": 100"},        // ": 1000" cut to the field's 29 characters
        {n25, 0, n25},                    // long names take no number
        {std::string(40, 'z'), 0, std::string(29, 'z')},
    };
    for (const Fall& fall : faelle) {
        TProjekt v;
        TFassade& f = Fassade(v, "Nord");
        TRBauteil& t = Typ(v, fall.typ.c_str());
        for (int i = 0; i < fall.vorher; ++i) v.PBauteilNeu(&t, &f, 0);
        const TPBauteil* p = v.PBauteilNeu(&t, &f, 0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::string(p->Name), fall.name) << fall.typ << " after " << fall.vorher;
    }
}

// Names come from a count that falls on deletion, numbers from a counter that only moves on. A
// name can thus stand twice in a variant, and only the number identifies a placement.
TEST(Platzierung, ADeletedPlacementsNameComesAgainButNeverItsNumber)
{
    TProjekt v;
    TFassade& f = Fassade(v, "Nord");
    TRBauteil& t = Typ(v, "Wand");
    TRFenster& r = Fenstertyp(v, "Fenster");
    TPBauteil* erste = v.PBauteilNeu(&t, &f, 0);
    TPBauteil* zweite = v.PBauteilNeu(&t, &f, 0);
    // Copied before the deletion, after which the first placement may no longer be read. The
    // type's number is included because a new placement must not repeat that one either.
    const int16_t nummern[] = {t.Nummer, erste->Nummer, zweite->Nummer};
    EXPECT_STREQ(zweite->Name, "Wand: 2");
    // The first placement goes and the second stays. One is left to count, so the next is named
    // "Wand: 2" like the one still there.
    ASSERT_EQ(v.PBauteilLoeschen(erste->Nummer, 1), 1);
    const TPBauteil* dritte = v.PBauteilNeu(&t, &f, 0);
    EXPECT_STREQ(dritte->Name, "Wand: 2");
    for (int16_t n : nummern) EXPECT_NE(dritte->Nummer, n);
    // Windows count on their own counter, so their numbers may equal those of components.
    const TPFenster* w = v.PFensterNeu(&r, &f, 0);
    EXPECT_STREQ(w->Name, "Fenster: 1");
    // The counter holds the next number to give, one above the number just given.
    EXPECT_EQ(v.NaechsteFensterNummer, w->Nummer + 1);
}

// Taking a component from the library copies the record into a new type of the variant with its
// key set to -1 throughout. Taking the same record twice therefore gives two independent types
// with different numbers.
TEST(Platzierung, TakingFromTheLibraryMakesANewTypeEachTimeThatNamesNoLibraryRecord)
{
    // No file stands behind these paths; the library's content is the one record added to its list
    // below.
    TBauteilDatei bauteile("/nicht/vorhanden", "/nicht/vorhanden");
    auto* satz = new TRBauteil();
    image::SetField(satz->Name, "Kellerwand");
    satz->Schluessel.Datenbank = DatenbankHersteller;
    satz->Schluessel.Gruppe = 6;
    satz->Schluessel.Untergruppe = 0;
    satz->Schluessel.Nummer = 4;
    satz->Schluessel.LfdNummer = 17;
    satz->PBauteilListe.Add(TTypNummer(0, 3)); // a stray entry must not reach the variant
    bauteile.Liste.Add(satz);

    TProjekt v;
    TFassade& f = Fassade(v, "Erdreich", TFassade::KeineStrahlung, FassadeErdreich);
    // A value set on the variant, not on the record, shows that the new types take over the
    // variant's climate conditions.
    v.Klima.ThetaInnenTau = 22.5;
    // With a facade the call makes a type and a placement, with a null facade only the type. Both
    // count as success.
    ASSERT_EQ(v.BauteilEinfuegen(satz->Schluessel, bauteile, &f), 1);
    ASSERT_EQ(v.BauteilEinfuegen(satz->Schluessel, bauteile, nullptr), 1);
    ASSERT_EQ(v.RBauteile.GetItemsInContainer(), 2u);
    const TRBauteil& a = *v.RBauteile[0];
    const TRBauteil& b = *v.RBauteile[1];
    EXPECT_NE(a.Nummer, b.Nummer);
    for (const TRBauteil* t : {&a, &b}) {
        EXPECT_STREQ(t->Name, "Kellerwand");
        EXPECT_EQ(t->Schluessel.Datenbank, -1);
        EXPECT_EQ(t->Schluessel.Gruppe, -1);
        EXPECT_EQ(t->Schluessel.Untergruppe, -1);
        EXPECT_EQ(t->Schluessel.Nummer, -1);
        EXPECT_EQ(t->Schluessel.LfdNummer, -1);
        EXPECT_EQ(t->Klima.ThetaInnenTau, 22.5);
        EXPECT_NE(v.TypNummern.Find(TTypNummer(t->Bauteilart, t->Nummer)), nullptr);
    }
    // Only the first was placed, and the library record's stray entry was not taken.
    EXPECT_EQ(v.PBauteile.GetItemsInContainer(), 1u);
    // The single entry belongs to the placement made by the first call. Had the stray entry been
    // copied, there would be three: two in the first type and one in the second.
    EXPECT_EQ(a.PBauteilListe.GetItemsInContainer() + b.PBauteilListe.GetItemsInContainer(), 1u);

    // Keys of the standard source (component libraries have none) or not in the library.
    const std::string vorher = Dateibild(v);
    TBauteilSchluessel standard = satz->Schluessel;
    standard.Datenbank = DatenbankDIN;
    TBauteilSchluessel fehlt = satz->Schluessel;
    fehlt.Nummer = 5;
    EXPECT_EQ(v.BauteilEinfuegen(standard, bauteile, &f), 0);
    EXPECT_EQ(v.BauteilEinfuegen(fehlt, bauteile, &f), 0);
    EXPECT_EQ(Dateibild(v), vorher);
}

// Unlike a component type, a window type keeps the key of its library record. Its placement takes
// orientation, F_h and Sonnenschutz2 from the facade it is put on.
TEST(Platzierung, AWindowFromTheLibraryKeepsItsKeyAndTakesTheFacadesOrientation)
{
    TFensterDatei fenster("/nicht/vorhanden", "/nicht/vorhanden");
    auto* satz = new TRFenster();
    image::SetField(satz->Name, "Holzfenster");
    satz->Schluessel.Datenbank = DatenbankDIN; // window libraries have a standard source
    satz->Schluessel.Gruppe = 1;
    satz->Schluessel.Untergruppe = 2;
    satz->Schluessel.Nummer = 3;
    fenster.Liste.Add(satz);

    TProjekt v;
    TFassade& f = Fassade(v, "Ost", 3);
    f.F_h = 0.8;
    image::SetField(f.Sonnenschutz2, "Markise");
    ASSERT_EQ(v.FensterEinfuegen(satz->Schluessel, fenster, &f), 1);
    ASSERT_EQ(v.RFensterListe.GetItemsInContainer(), 1u);
    EXPECT_TRUE(v.RFensterListe[0]->Schluessel == satz->Schluessel);
    ASSERT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    const TPFenster& w = *v.PFensterListe[0];
    EXPECT_EQ(w.Orientierung, 3);
    EXPECT_EQ(w.F_h, 0.8);
    EXPECT_STREQ(w.Sonnenschutz2, "Markise");
    EXPECT_TRUE(Enthaelt(f.PlatzierungListe, Eintrag(w)));

    TFensterSchluessel ohneQuelle = satz->Schluessel;
    // The other key fields still match the record, so the refusal rests on the source alone.
    ohneQuelle.Datenbank = -1;
    EXPECT_EQ(v.FensterEinfuegen(ohneQuelle, fenster, &f), 0);
}

// The kind is half of every list entry and also part of the sort order. A new kind therefore has
// to be carried into the type list, the facade, the type's own list, the hosts and whatever names
// the placement as its host.
TEST(Platzierung, AChangedKindMovesEveryEntryOfThePlacementsAndKeepsTheirNumbers)
{
    TProjekt v;
    TFassade& f = Fassade(v, "Nord");
    TRBauteil& wand = Typ(v, "Wand");
    TRBauteil& boden = Typ(v, "Boden", BauteilartErdberuehrt);
    TRFenster& r = Fenstertyp(v, "Fenster");
    TPBauteil& p = Bauteil(v, wand, f, 20.0);
    TPFenster& w = Fenster(v, r, f, 2.0);
    Einsetzen(v, p, w);
    TPBauteil& wirt = Bauteil(v, boden, f, 30.0);
    TPBauteil& q = Bauteil(v, wand, f, 5.0);
    Einsetzen(v, wirt, q);

    // The edit is made on a copy that keeps the type's number, since the number tells
    // BauteilUebernehmen which type to overwrite. The copy numbered 999 at the end matches no type
    // and is refused.
    TRBauteil bearbeitet(wand);
    bearbeitet.Bauteilart = BauteilartTrennwand;
    image::SetField(bearbeitet.Name, "Innenwand");
    ASSERT_EQ(v.BauteilUebernehmen(bearbeitet), 1);

    const int16_t neu = BauteilartTrennwand;
    EXPECT_STREQ(wand.Name, "Innenwand");
    EXPECT_EQ(wand.Bauteilart, neu);
    EXPECT_NE(v.TypNummern.Find(TTypNummer(neu, wand.Nummer)), nullptr);
    // The pair with the old kind has to go as well, or the same type would be found under two
    // kinds.
    EXPECT_EQ(v.TypNummern.Find(TTypNummer(BauteilartAussenwand, wand.Nummer)), nullptr);
    for (const TPBauteil* x : {&p, &q}) {
        EXPECT_TRUE(Enthaelt(f.PlatzierungListe, TTypNummer(neu, x->Nummer)));
        EXPECT_FALSE(Enthaelt(f.PlatzierungListe, TTypNummer(BauteilartAussenwand, x->Nummer)));
        EXPECT_TRUE(Enthaelt(wand.PBauteilListe, TTypNummer(neu, x->Nummer)));
    }
    EXPECT_EQ(w.TraegerArt, neu);                          // the window set into the wall
    EXPECT_TRUE(Enthaelt(wirt.PlatzierungListe, Eintrag(q))); // the wall set into the floor
    // One entry means that the old pair was replaced and did not stay beside the new one.
    EXPECT_EQ(Eintraege(wirt.PlatzierungListe).size(), 1u);
    // The placements sort by their type's kind: the floor's now comes before the walls'.
    EXPECT_EQ(v.PBauteile[0], &wirt);
    // The edited copy stays the caller's.
    EXPECT_EQ(v.RBauteile.Find(&bearbeitet), &wand);
    EXPECT_NE(&bearbeitet, &wand);

    TRBauteil fremd(wand);
    fremd.Nummer = 999;
    EXPECT_EQ(v.BauteilUebernehmen(fremd), 0);
}

// Deleting a placement also deletes what it hosts and removes all of it from the facade's and the
// types' lists. The host is then recomputed from what is left in it, here 20.0 - 3.0 = 17.0.
TEST_F(WandMitTuer, DeletingTakesWhatIsSetIntoItAndTheHostLosesNoArea)
{
    TPFenster& fenster = Fenster(v, r, f, 3.0);
    Einsetzen(v, p, fenster);
    EXPECT_DOUBLE_EQ(d.NettoFlaeche, 1.5);
    EXPECT_DOUBLE_EQ(p.NettoFlaeche, 20.0 - 1.5 - 3.0);

    // Taken as a value now, because deleting the door also deletes this window and leaves the
    // fixture's reference dangling.
    const TTypNummer oberlichtEintrag = Eintrag(oberlicht);
    ASSERT_EQ(v.PBauteilLoeschen(d.Nummer, 1), 1);
    EXPECT_DOUBLE_EQ(p.NettoFlaeche, 17.0); // computed without the door
    EXPECT_EQ(v.PFensterListe.GetItemsInContainer(), 1u);
    EXPECT_FALSE(Enthaelt(f.PlatzierungListe, oberlichtEintrag));
    EXPECT_FALSE(Enthaelt(r.PFensterListe, oberlichtEintrag));
    EXPECT_EQ(Eintraege(p.PlatzierungListe), std::vector<TTypNummer>{Eintrag(fenster)});
    EXPECT_TRUE(tuer.PBauteilListe.IsEmpty());

    // The window type goes with its placements; a type whose list names another kind stays.
    ASSERT_EQ(v.RFensterLoeschen(r.Nummer), 1);
    EXPECT_TRUE(v.PFensterListe.IsEmpty());
    EXPECT_TRUE(p.PlatzierungListe.IsEmpty());
    EXPECT_DOUBLE_EQ(p.NettoFlaeche, 20.0);
    // The placements deleted before the window entry stay deleted, the type stays.
    const int16_t wandNummer = p.Nummer;
    // A component type's list should name components only. Deletion works through the list, stops
    // at this window entry and reports 0 with the type still in place.
    wand.PBauteilListe.Add(TTypNummer(TTypNummer::Fenster, 0));
    EXPECT_EQ(v.RBauteilLoeschen(wand.Nummer), 0);
    EXPECT_EQ(v.RBauteilMitNummer(wand.Nummer), &wand);
    EXPECT_EQ(PBauteilMitNummer(v.PBauteile, wandNummer), nullptr);
    wand.PBauteilListe.Detach(TTypNummer(TTypNummer::Fenster, 0));
    // Read before the deletion, after which the reference to the type is no longer valid.
    const int16_t typNummer = wand.Nummer;
    ASSERT_EQ(v.RBauteilLoeschen(typNummer), 1);
    EXPECT_EQ(v.RBauteilMitNummer(typNummer), nullptr);
    EXPECT_TRUE(f.PlatzierungListe.IsEmpty());
    EXPECT_EQ(v.TypNummern.GetItemsInContainer(), 1u); // the door type's
}

// A copy is complete down through every level: each hosted element is copied too, gets a number of
// its own and names the copied host, not the source's.
TEST_F(WandMitTuer, ACopyHostsCopiesOfEverythingSetIntoTheSourceAtEveryDepth)
{
    TFassade& nord = f;
    // The literal is split because a hex escape takes in every hex digit that follows. Written in
    // one piece, the d would become part of the character code.
    TFassade& sued = Fassade(v, "S\xfc" "d", 0);
    TPFenster& w1 = Fenster(v, r, nord, 1.0);
    TPFenster& w2 = Fenster(v, r, nord, 2.0);
    Einsetzen(v, p, w1);
    Einsetzen(v, p, w2);

    TPBauteil* c = v.PBauteilKopieren(&p, &sued, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->Name, "Wand: 2");
    EXPECT_EQ(c->FassadeNummer, sued.Nummer);
    EXPECT_EQ(c->TraegerNummer, -1);
    // The door and the two windows; the window in the door is listed by the door's copy, not here.
    ASSERT_EQ(c->PlatzierungListe.GetItemsInContainer(), 3u);
    int fenster = 0;
    for (const TTypNummer& e : c->PlatzierungListe) {
        EXPECT_FALSE(Enthaelt(p.PlatzierungListe, e)) << "names an element of the source";
        EXPECT_TRUE(Enthaelt(sued.PlatzierungListe, e));
        if (e.IstFenster()) {
            const TPFenster* k = v.PFensterMitNummer(e.Nummer);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->TraegerArt, BauteilartAussenwand);
            EXPECT_EQ(k->TraegerNummer, c->Nummer);
            EXPECT_EQ(k->Orientierung, 0); // the target facade's
            ++fenster;
        } else {
            const TPBauteil* k = PBauteilMitNummer(v.PBauteile, e.Nummer);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->TraegerNummer, c->Nummer);
            // The door's copy hosts a copy of the door's window.
            ASSERT_EQ(k->PlatzierungListe.GetItemsInContainer(), 1u);
            const TPFenster* o = v.PFensterMitNummer(k->PlatzierungListe[0].Nummer);
            ASSERT_NE(o, nullptr);
            EXPECT_NE(o, &oberlicht);
            EXPECT_EQ(o->TraegerNummer, k->Nummer);
        }
    }
    EXPECT_EQ(fenster, 2);
    // Three windows of the source, one of them in the door, and a copy of each.
    EXPECT_EQ(v.PFensterListe.GetItemsInContainer(), 6u);
    // Both walls come to 20.0 - 1.5 - 1.0 - 2.0 = 15.5.
    EXPECT_DOUBLE_EQ(c->NettoFlaeche, p.NettoFlaeche);
    EXPECT_DOUBLE_EQ(sued.FlaecheGesamt, nord.FlaecheGesamt);

    // Set into a host: the host loses the copy's area and knows it hosts.
    TPFenster& einzeln = Fenster(v, r, nord, 1.5);
    const double vorher = p.NettoFlaeche;
    // With a host given, the facade may be null. The host's net area falls from 15.5 to 14.0.
    v.PFensterKopieren(&einzeln, &p, nullptr);
    EXPECT_DOUBLE_EQ(p.NettoFlaeche, vorher - 1.5);
    EXPECT_EQ(p.IstTraeger, 1);
}

TEST(Platzierung, InsertingWithoutRecomputationChangesNoFigures)
{
    TProjekt v;
    TFassade& f = Fassade(v, "Nord");
    TRBauteil& t = Typ(v, "Wand");
    // The order matters: the first pass leaves the total at 0.0 though 12 m2 were inserted, the
    // second recomputes and finds 12 + 12 = 24.
    for (int neuBerechnen : {0, 1}) {
        auto* p = new TPBauteil();
        p->RBauteil = &t;
        p->RBauteilNummer = t.Nummer;
        p->Flaeche = p->NettoFlaeche = 12.0;
        v.PBauteilEinfuegen(p, &f, neuBerechnen);
        // The recomputation counts the placement inserted before without one, too.
        EXPECT_EQ(v.Bauteilflaeche, neuBerechnen ? 24.0 : 0.0) << neuBerechnen;
    }
    // Without a facade the placement stays the caller's and the variant unchanged.
    TPBauteil eigen;
    eigen.RBauteil = &t;
    const std::string bild = Dateibild(v);
    v.PBauteilEinfuegen(&eigen, nullptr, 1);
    EXPECT_EQ(Dateibild(v), bild);
}

// At the top of int16_t a further step would overflow, so creating and copying are refused, and a
// refused call leaves the variant unchanged.
TEST(Platzierung, NoNumberIsGivenTwiceWhenTheCounterRunsOut)
{
    TProjekt v;
    TFassade& f = Fassade(v, "Nord");
    TRBauteil& t = Typ(v, "Wand");
    TPBauteil& p = Bauteil(v, t, f, 10.0);
    TRFenster& r = Fenstertyp(v, "Fenster");
    Einsetzen(v, p, Fenster(v, r, f, 1.0));
    v.NaechsteBauteilNummer = INT16_MAX;
    v.NaechsteFensterNummer = INT16_MAX; // no window number left for the hosted window's copy
    const std::string bild = Dateibild(v);
    auto* neu = new TRBauteil();
    EXPECT_EQ(v.BauteilNeu(neu), 0);
    // A refused type was not taken over, so it is still the caller's to delete.
    delete neu;
    EXPECT_EQ(v.PBauteilNeu(&t, &f, 1), nullptr);
    EXPECT_EQ(v.PBauteilKopieren(&p, &f, 1), nullptr);
    // Component numbers are free again, but the window in the wall can get none. The copy has to
    // be refused as a whole, without a wall that lacks its window.
    v.NaechsteBauteilNummer = 100;
    EXPECT_EQ(v.PBauteilKopieren(&p, &f, 1), nullptr);
    // Put back so that the images can differ only by what the refused calls did.
    v.NaechsteBauteilNummer = INT16_MAX;
    EXPECT_EQ(Dateibild(v), bild);
}

// The main point is that the calls return: climbing to the hosts, copying and deleting all follow
// these links and would otherwise run round the circle without end.
TEST(Platzierung, HostsThatNameEachOtherInADamagedFileEndWithoutHarm)
{
    TProjekt v;
    TFassade& f = Fassade(v, "Nord");
    TRBauteil& t = Typ(v, "Wand");
    TPBauteil& a = Bauteil(v, t, f, 10.0);
    TPBauteil& b = Bauteil(v, t, f, 4.0);
    const int16_t na = a.Nummer;
    Einsetzen(v, a, b);
    Einsetzen(v, b, a); // a circle: a in b in a

    v.FlaecheBerechnen(&a);
    ASSERT_NE(v.PBauteilKopieren(&a, &f, 1), nullptr);
    EXPECT_EQ(v.PBauteilLoeschen(na, 1), 1);
    EXPECT_EQ(PBauteilMitNummer(v.PBauteile, na), nullptr);
    // Comparing the number alone is enough here, because the variant has no windows that could
    // share it.
    for (const TPBauteil* p : v.PBauteile)
        for (const TTypNummer& e : p->PlatzierungListe) EXPECT_NE(e.Nummer, na);
}

// A change at the innermost element is passed on to the door and from there to the wall, though
// only the window is recomputed.
TEST_F(WandMitTuer, AHostedPlacementsNetAreaClimbsTheChainOfHosts)
{
    EXPECT_DOUBLE_EQ(d.NettoFlaeche, 1.5);
    EXPECT_DOUBLE_EQ(p.NettoFlaeche, 18.5);

    // Three windows of 0.5 m2 take 1.5 from the door's 2.0 and leave 0.5; the wall then subtracts
    // only that 0.5 from its 20.0.
    oberlicht.Anzahl = 3; // 1.5 m2 of windows in the door now
    v.FlaecheBerechnen(&oberlicht);
    EXPECT_DOUBLE_EQ(oberlicht.GesamtNettoFlaeche, 1.5);
    EXPECT_DOUBLE_EQ(d.NettoFlaeche, 0.5);
    EXPECT_DOUBLE_EQ(p.NettoFlaeche, 19.5);
    EXPECT_DOUBLE_EQ(f.FlaecheGesamt, 19.5 + 0.5 + 1.5);
    EXPECT_EQ(v.FirstPBauteil(&tuer), &d);
    EXPECT_EQ(v.FirstPFenster(&r), &oberlicht);
}

// Reading many entries at once must give the same list as adding them one by one, so a second list
// filled with Add serves as the yardstick in each case.
TEST(Platzierung, EntriesReadFromAFileStandSortedAmongThoseListedAndWriteBackInListOrder)
{
    // Entries in no order with repeats and negative fields (a damaged file), in lists short
    // and long, cut off inside an entry or not, with the kind given by the file or the reader.
    uint32_t zufall = 12345;
    // The comma first advances the generator, whose unsigned arithmetic wraps by rule, and then
    // returns the upper 16 bits as a signed number.
    const auto naechste = [&zufall] { return zufall = zufall * 1103515245u + 12345u, static_cast<int16_t>(zufall >> 16); };
    for (const int anzahl : {0, 7, 300, 5000})
        for (const bool abgeschnitten : {false, true})
            for (const std::optional<int16_t> typ : {std::optional<int16_t>(), std::optional<int16_t>(3)}) {
                std::vector<TTypNummer> eintraege;
                std::string bytes;
                for (int i = 0; i < anzahl; ++i) {
                    // Every third kind spans the whole 16-bit range; the others lie between -10
                    // and 10, since the remainder of a negative number is negative. Together with
                    // the narrow numbers below, this produces the repeats.
                    const int16_t t = i % 3 ? static_cast<int16_t>(naechste() % 11) : naechste();
                    const int16_t n = i % 5 ? static_cast<int16_t>(naechste() % 40) : naechste();
                    // Where the reader gives the kind, the file still holds one but it must be
                    // ignored, so the expected entry takes the reader's.
                    eintraege.emplace_back(typ ? *typ : t, n);
                    uint8_t b[4];
                    image::PutI16(b, 0, t);
                    image::PutI16(b, 2, n);
                    bytes.append(reinterpret_cast<const char*>(b), 4);
                }
                if (abgeschnitten && anzahl > 0) {
                    // Two bytes less leave half of the last entry, its kind without a number. Such
                    // an entry must not be listed.
                    bytes.resize(bytes.size() - 2);
                    eintraege.pop_back();
                }
                TTypNummerListe gelesen, einzeln;
                // Both lists start with the same three entries, so the read ones have to be merged
                // among them and not merely appended or sorted for themselves.
                for (const TTypNummer& t : {TTypNummer(2, 5), TTypNummer(-1, 0), TTypNummer(10, 5)}) {
                    gelesen.Add(t);
                    einzeln.Add(t);
                }
                for (const TTypNummer& t : eintraege) einzeln.Add(t);
                FILE* f = std::tmpfile();
                ASSERT_TRUE(f);
                std::fwrite(bytes.data(), 1, bytes.size(), f);
                std::rewind(f);
                // The call fails if it finds fewer whole entries than announced, yet keeps those
                // it did read. With a count of 0 nothing can be cut off, so it succeeds.
                EXPECT_EQ(TypNummernLesen(f, anzahl, gelesen, typ), !abgeschnitten || anzahl == 0);
                std::fclose(f);
                ASSERT_EQ(gelesen.GetItemsInContainer(), einzeln.GetItemsInContainer());
                for (unsigned i = 0; i < gelesen.GetItemsInContainer(); ++i)
                    ASSERT_EQ(gelesen[i], einzeln[i]) << anzahl << " entries, position " << i;
                FILE* g = std::tmpfile();
                ASSERT_TRUE(g);
                ASSERT_TRUE(TypNummernSchreiben(g, gelesen));
                std::rewind(g);
                for (const TTypNummer& t : einzeln) {
                    uint8_t b[4];
                    ASSERT_EQ(std::fread(b, 1, 4, g), 4u);
                    ASSERT_EQ(TTypNummer(image::GetI16(b, 0), image::GetI16(b, 2)), t);
                }
                // The entries are written bare, four bytes each, with no count before them and
                // nothing after.
                EXPECT_EQ(std::fgetc(g), EOF);
                std::fclose(g);
            }
}
