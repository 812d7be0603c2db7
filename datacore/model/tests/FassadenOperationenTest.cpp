// Facades and summer rooms deleted, moved and copied: numbers by position without gaps,
// written into everything they hold.

#include "PlatzierungTestHilfen.h"

#include "model/TSWFenster.h"
#include "model/TSWRaum.h"
#include "support/Dateibilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platzierung;

namespace {

// Three facades named "0", "1", "2", each with a wall and a window set into it.
struct Drei {
    TProjekt v;
    TRBauteil* wand;
    TRFenster* fenster;

    Drei()
    {
        wand = &Typ(v, "Wand");
        fenster = &Fenstertyp(v, "Fenster");
        for (const char* name : {"0", "1", "2"}) {
            TFassade& f = Fassade(v, name);
            TPBauteil& p = Bauteil(v, *wand, f, 10.0);
            // The window is set into the wall, so its 1 m2 is taken out of the wall's 10 m2.
            Einsetzen(v, p, Fenster(v, *fenster, f, 1.0));
        }
    }

    // The facade names in number order, and whether every placement carries its facade's number.
    std::string Namen() const
    {
        std::string s;
        // The names stay as given at construction, so their sequence tells the old numbers after a
        // renumbering.
        for (const TFassade* f : v.Fassaden) s += f->Name;
        return s;
    }
    bool NummernStimmen() const
    {
        int i = 0;
        for (const TFassade* f : v.Fassaden) {
            // A number has to equal the position in the list, so a gap, a duplicate or a wrong
            // order ends the check.
            if (f->Nummer != i++) return false;
            for (const TTypNummer& e : f->PlatzierungListe) {
                // Windows and other components are entered alike in the facade but kept in
                // separate lists, so the entry's kind decides where its number is looked up.
                const int n = e.IstFenster() ? v.PFensterMitNummer(e.Nummer)->FassadeNummer
                                             : PBauteilMitNummer(v.PBauteile, e.Nummer)->FassadeNummer;
                if (n != f->Nummer) return false;
            }
        }
        return true;
    }
};

} // namespace

TEST(Fassaden, DeletingAFacadeTakesItsPlacementsAndClosesTheGap)
{
    Drei d;
    d.v.FassadeLoeschen(d.v.Fassaden[0]);
    EXPECT_EQ(d.Namen(), "12");
    EXPECT_TRUE(d.NummernStimmen());
    EXPECT_EQ(d.v.PBauteile.GetItemsInContainer(), 2u);
    EXPECT_EQ(d.v.PFensterListe.GetItemsInContainer(), 2u);
    // The types keep lists of their placements too; a deleted placement has to leave these as well
    // as the project's lists.
    EXPECT_EQ(d.wand->PBauteilListe.GetItemsInContainer(), 2u);
    EXPECT_EQ(d.fenster->PFensterListe.GetItemsInContainer(), 2u);
    // Each remaining facade has 9 m2 of net wall and 1 m2 of window, so two of them give 20 m2.
    EXPECT_DOUBLE_EQ(d.v.Bauteilflaeche + d.v.Fensterflaeche, 20.0);
}

TEST(Fassaden, MovingRenumbersTheFacadesBetweenAndNothingForAPositionOutside)
{
    // The target is the position in the finished order: moving 0 to 2 gives 1, 2, 0, not 1, 0, 2.
    // Positions 3 and -1 lie outside the three facades and leave the order alone, as does a move
    // to the facade's own place.
    const struct {
        int von;
        int nach;
        const char* namen; // old numbers in the new order
    } faelle[] = {
        {2, 0, "201"}, {0, 2, "120"}, {1, 2, "021"}, {1, 1, "012"}, {0, 3, "012"}, {0, -1, "012"},
    };
    for (const auto& fall : faelle) {
        Drei d;
        d.v.FassadeVerschieben(d.v.Fassaden[static_cast<unsigned>(fall.von)], static_cast<int16_t>(fall.nach));
        EXPECT_EQ(d.Namen(), fall.namen) << fall.von << " -> " << fall.nach;
        EXPECT_TRUE(d.NummernStimmen()) << fall.von << " -> " << fall.nach;
    }
}

TEST(Fassaden, ACopiedFacadeHoldsOneCopyOfEachPlacementWithItsHosting)
{
    Drei d;
    TFassade* c = d.v.FassadeKopieren(d.v.Fassaden[1]);
    ASSERT_NE(c, nullptr);
    // The copy goes to the end, so the facades 0 to 2 keep their numbers.
    EXPECT_EQ(c->Nummer, 3);
    ASSERT_EQ(c->PlatzierungListe.GetItemsInContainer(), 2u);
    const TTypNummer wandEintrag = c->PlatzierungListe[0];
    const TTypNummer fensterEintrag = c->PlatzierungListe[1];
    ASSERT_TRUE(fensterEintrag.IstFenster());
    const TPBauteil* p = PBauteilMitNummer(d.v.PBauteile, wandEintrag.Nummer);
    const TPFenster* w = d.v.PFensterMitNummer(fensterEintrag.Nummer);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(w, nullptr);
    // The copied window has to hang on the copied wall, not on the wall of facade 1. The link is
    // stored on both sides, as the window's host number and as an entry in the wall's list, and
    // both must name the new numbers.
    EXPECT_EQ(w->TraegerNummer, p->Nummer);
    EXPECT_EQ(Eintraege(p->PlatzierungListe), std::vector<TTypNummer>{fensterEintrag});
    EXPECT_TRUE(d.NummernStimmen());
    EXPECT_DOUBLE_EQ(c->FlaecheGesamt, 10.0);
    EXPECT_EQ(d.v.FassadeKopieren(nullptr), nullptr);
}

TEST(Fassaden, AnEntryOnNoFacadeChangesNothing)
{
    Drei d;
    // The image of the whole project is compared, so a change in a place the test does not name
    // would show as well.
    const std::string bild = Dateibild(d.v);
    d.v.FassadenAktualisieren(TTypNummer(BauteilartAussenwand, 999), TTypNummer(BauteilartTrennwand, 999));
    EXPECT_EQ(d.v.BauteilAusFassadeLoeschen(TTypNummer(TTypNummer::Fenster, 999)), nullptr);
    EXPECT_EQ(Dateibild(d.v), bild);
}

namespace {

// Rooms 0, 1, 2 of the newer group with one window of 2, 3 and 4 m2 each, and one room
// of the 2001 group that the operations on the newer group must leave alone.
struct Raeume {
    TProjekt v;

    Raeume()
    {
        for (int i = 0; i < 3; ++i) {
            auto* r = new TSWRaum(true);
            r->Nummer = static_cast<int16_t>(i);
            r->A_G = 20.0;
            v.SWRaeume2003.Add(r);
            // The area is set after the window was created, so the room has to be computed again
            // below before its A_W holds the 2, 3 or 4 m2.
            v.SWFensterNeu(r, true, nullptr)->A_w = 2.0 + i;
            r->SWBerechnen(v.SommerKlimaregion, v.SWFenster2003, true, false);
        }
        // Numbered 0 like the first room of the newer group, so an operation that mixed up the
        // groups could hit this room.
        auto* alt = new TSWRaum(false);
        alt->Nummer = 0;
        v.SWRaeume2001.Add(alt);
        v.SWFensterNeu(alt, false, nullptr);
    }
    TSWRaum& Raum(int i) const { return *v.SWRaeume2003[static_cast<unsigned>(i)]; }
    // The bytes of the older room and its window, taken before and after an operation to show that
    // neither changed.
    std::string Gruppe2001() const { return Dateibild(*v.SWRaeume2001[0]) + Dateibild(*v.SWFenster2001[0]); }
};

} // namespace

TEST(SWRaeume, AMovedWindowLeavesItsRoomAndBothRoomsAreRecomputed)
{
    Raeume r;
    const std::string alt = r.Gruppe2001();
    // Read before the move, because the window gets a new number in the other room.
    const int16_t nummer = r.Raum(0).FensterListe[0].Nummer;
    EXPECT_DOUBLE_EQ(r.Raum(0).A_W, 2.0);
    ASSERT_TRUE(r.v.SWFensterVerschieben(r.v.SWFenster2003[0], &r.Raum(1), true));
    EXPECT_TRUE(r.Raum(0).FensterListe.IsEmpty());
    EXPECT_DOUBLE_EQ(r.Raum(0).A_W, 0.0);
    // The room's own 3 m2 plus the 2 m2 moved in.
    EXPECT_DOUBLE_EQ(r.Raum(1).A_W, 5.0);
    ASSERT_EQ(r.Raum(1).FensterListe.GetItemsInContainer(), 2u);
    for (const TTypNummer& e : r.Raum(1).FensterListe) EXPECT_NE(e.Nummer, nummer) << "a moved window is numbered anew";
    EXPECT_EQ(r.v.SWFenster2003.GetItemsInContainer(), 3u);
    // The old number belongs to no window after the move, so deleting by it finds nothing and
    // reports false.
    EXPECT_FALSE(r.v.SWFensterLoeschen(nummer, true));
    EXPECT_EQ(r.Gruppe2001(), alt);
}

TEST(SWRaeume, DeletingARoomRenumbersTheRoomsBehindItAndTheirWindows)
{
    Raeume r;
    const int16_t fensterVon2 = r.Raum(2).FensterListe[0].Nummer;
    ASSERT_TRUE(r.v.SWRaumLoeschen(1, true));
    ASSERT_EQ(r.v.SWRaeume2003.GetItemsInContainer(), 2u);
    // The room behind the deleted one moves up from 2 to 1, in its position and in its number.
    EXPECT_EQ(r.Raum(1).Nummer, 1);
    EXPECT_DOUBLE_EQ(r.Raum(1).A_W, 4.0); // the old room 2
    EXPECT_EQ(r.v.SWFenster2003.GetItemsInContainer(), 2u);
    for (const TSWFenster* s : r.v.SWFenster2003)
        if (s->Nummer == fensterVon2) {
            // A window refers to its room by number, so this has to follow from 2 to 1; otherwise
            // it would point to a room that no longer exists.
            EXPECT_EQ(s->RaumNummer, 1);
        }
    EXPECT_FALSE(r.v.SWRaumLoeschen(5, true));
}

TEST(SWRaeume, ACopiedRoomGoesLastWithCopiesOfItsWindowsAndAMoveKeepsNumbersInStep)
{
    Raeume r;
    const std::string alt = r.Gruppe2001();
    TSWRaum* c = r.v.SWRaumKopieren(&r.Raum(0), true);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Nummer, 3);
    ASSERT_EQ(c->FensterListe.GetItemsInContainer(), 1u);
    // The copy's window is an object with a number of its own; with a shared number, entries of
    // two rooms would lead to one window.
    EXPECT_NE(c->FensterListe[0].Nummer, r.Raum(0).FensterListe[0].Nummer);
    EXPECT_DOUBLE_EQ(c->A_W, 2.0);

    // The copy goes from position 3 to 0 and the others each move back by one, so Raum(1) in the
    // next call is the old room 0.
    r.v.SWRaumVerschieben(c, 0, true);
    r.v.SWRaumVerschieben(&r.Raum(1), 7, true); // outside: nothing
    int i = 0;
    for (const TSWRaum* raum : r.v.SWRaeume2003) {
        EXPECT_EQ(raum->Nummer, i++);
        for (const TTypNummer& e : raum->FensterListe)
            for (const TSWFenster* s : r.v.SWFenster2003)
                if (s->Nummer == e.Nummer) {
                    // The room lists its windows by number and each window names its room, so a
                    // renumbering has to update both sides.
                    EXPECT_EQ(s->RaumNummer, raum->Nummer);
                }
    }
    EXPECT_EQ(r.v.SWRaeume2003[0], c);
    EXPECT_EQ(r.Gruppe2001(), alt);
}
