// The component, window-type, glazing and frame libraries on the generic browser and
// commands: where insert and copy put a record, what change, rename and copy refuse, what
// a failed rename or delete leaves behind, and each library's own criteria. The commands
// run against the libraries' records and files; a small host answers the dialogs.

#include "BibliothekTestHilfen.h"

#include "bibliothek/TBibliotheksBefehle.h"
#include "bibliothek/TBibliotheksPolitiken.h"
#include "programm/BibliothekIds.h"

#include "core/ByteImage.h"
#include "programm/Texte.h"

#include <filesystem>
#include <functional>

namespace {

using V = std::vector<std::string>;

// One record of a fixture: library, group, number, name.
struct TEintrag {
    // Library 1 holds the maker's records, 2 the user's. The subgroup is not part of an entry;
    // TStand sets it to 0.
    int Db, Gruppe, Nummer;
    const char* Name;
};

// Takes the place of the window and its dialogs: each question gets a fixed answer and is
// recorded, so a command runs to its end without a user. It holds the browser by reference and
// must not outlive it.
template <class P> class TGast : public TBefehlsGastgeber<typename P::Satz> {
public:
    using Satz = typename P::Satz;
    explicit TGast(TBibliotheksBrowser<P>& b) : B(b) {}
    int BefehlsMeldung(const std::string& text, UINT, UINT) override
    {
        // Questions and plain messages land in the same list. A successful delete therefore still
        // leaves one entry, its question, and IDOK is the consent to it.
        Meldungen.push_back(text);
        return IDOK;
    }
    bool SatzBearbeiten(Satz& s) override
    {
        // Only the name is changed, the key is left to the commands. This is where the "Neu" in
        // the expected rows after insert and after a copy within the user library comes from.
        image::SetField(s.Name, "Neu");
        return true;
    }
    // There is room in each case, so no command stops for a full library.
    bool PlatzPruefen(long, UINT) override { return true; }
    void NeuFuellen() override
    {
        // Counts only the refills a command asks for. The tests call Fuellen directly for their
        // own first fill, which leaves the counter alone.
        ++Fuellungen;
        Fuellen();
    }
    int GezeigteBibliothek() const override { return Code; }
    bool NameEingeben(std::string& name, UINT) override
    {
        name = NeuerName;
        return true;
    }
    void FensterDerSaetzeSchliessen(const std::vector<Satz*>& saetze) override
    {
        // The names are copied as text before the hook runs, since the hook may change the records
        // and the delete that follows may destroy them.
        for (Satz* s : saetze) Geschlossen.push_back(std::string(s->Name));
        if (BeimSchliessen) BeimSchliessen();
    }
    void Fuellen()
    {
        // A record is shown when it belongs to the library of Code and passes the browser's group
        // check; both must be set before the fill.
        B.Fuellen([&](const Satz& s) { return s.Schluessel.Datenbank == Code && B.GruppePruefen(s); });
    }

    TBibliotheksBrowser<P>& B;
    int Code = 2;
    int Fuellungen = 0;
    std::string NeuerName;
    V Meldungen, Geschlossen;
    std::function<void()> BeimSchliessen;
};

// One library with browser, host and commands wired together. The tests pass only the first two
// members; the others are built from them in the order of declaration, so Browser must stay ahead
// of Gast and both ahead of Befehle.
template <class P> struct TStand {
    typename P::Datei& Bibliothek;
    TTreeListFake& Liste;
    TBibliotheksBrowser<P> Browser{Bibliothek, &Liste};
    TGast<P> Gast{Browser};
    TBibliotheksBefehle<P> Befehle{Browser, Gast};

    void Aufnehmen(const std::vector<TEintrag>& eintraege)
    {
        // Flush(Delete) destroys the records of the previous case, and the index still points to
        // them, so it has to be emptied as well before anything is filled.
        Bibliothek.Liste.Flush(Delete);
        Bibliothek.Index.Flush();
        for (const TEintrag& e : eintraege) {
            auto* s = new typename P::Satz();
            s->Schluessel.Datenbank = static_cast<int16_t>(e.Db);
            s->Schluessel.Gruppe = static_cast<int16_t>(e.Gruppe);
            s->Schluessel.Untergruppe = 0;
            s->Schluessel.Nummer = static_cast<int16_t>(e.Nummer);
            // The running number comes from the library's own counter, which is not set back here,
            // so it goes on rising from one setup to the next.
            s->Schluessel.LfdNummer = ++Bibliothek.LetzteNummer[e.Db];
            image::SetField(s->Name, e.Name);
            Bibliothek.Liste.Add(s);
            // The index has its own entry type in each library. decltype takes it from Index[0]
            // without evaluating the expression, so this also works while the index is empty.
            Bibliothek.Index.Add(typename std::remove_reference_t<decltype(Bibliothek.Index[0])>(s));
        }
    }
    // Selects the rows showing these names ("" the empty row) as a click would.
    void Waehlen(std::initializer_list<const char*> namen)
    {
        // The earlier selection is dropped first, so exactly the named rows remain. A name that is
        // not in the list selects nothing and raises no error, and one shown twice selects both
        // rows.
        Liste.ClearSelection();
        for (const char* n : namen)
            for (int r = 0; r < Liste.GetRowCount(); ++r)
                if (Liste.GetCellText(r, 0) == n) Liste.SetRowSelected(r, true);
        // The rows were set on the list directly, so the browser has to be told to take the
        // selection over before a command uses it.
        Browser.AuswahlAktualisieren();
    }
    // "name#number" of a library and group in key order.
    V Reihe(int db, int gruppe) const
    {
        // The records are taken as the list holds them and are not sorted here, so a comparison
        // checks the library's order and its numbers at once.
        V r;
        for (const auto* s : Bibliothek.Liste)
            if (s->Schluessel.Datenbank == db && s->Schluessel.Gruppe == gruppe)
                r.push_back(std::string(s->Name) + "#" + std::to_string(s->Schluessel.Nummer));
        return r;
    }
    std::string Gewaehlt() const
    {
        const auto r = Liste.GetSelectedRows();
        // No row and several rows both give "?", which none of the fixtures uses as a name.
        return r.size() == 1 ? Liste.GetCellText(r[0], 0) : std::string("?");
    }
};

class TPolitiken : public TBibliothekTest {
protected:
    // The key semantics every library shares; `gruppe` the group the list shows (0 for the
    // window-type, glazing and frame libraries, which have none).
    template <class P> void Schluesselregeln(typename P::Datei& bib, int gruppe, const char* fall)
    {
        SCOPED_TRACE(fall);
        const int g = gruppe;
        // The order by number differs from the alphabet, which is what tells the two insert cases
        // on these records apart.
        const std::vector<TEintrag> gefuellt{{2, g, 0, "Kappa"}, {2, g, 1, "Zulu"}, {2, g, 2, "Alpha"}};
        const std::vector<TEintrag> fuenf{{2, g, 3, "N3"}, {2, g, 4, "N4"}, {2, g, 5, "N5"}};
        // An empty `vor` selects the empty row, which means inserting at the end; a name means
        // inserting in front of that record.
        const struct {
            const char* fall;
            std::vector<TEintrag> saetze;
            bool alphabet;
            const char* vor;
            V reihe;
        } einfuegen[] = {
            {"empty library", {}, false, "", {"Neu#0"}},
            {"behind the last", gefuellt, false, "", {"Kappa#0", "Zulu#1", "Alpha#2", "Neu#3"}},
            {"behind the alphabetically last", gefuellt, true, "", {"Kappa#0", "Zulu#1", "Neu#2", "Alpha#3"}},
            {"in front of number 4", fuenf, false, "N4", {"N3#3", "Neu#4", "N4#5", "N5#6"}},
        };
        for (const auto& f : einfuegen) {
            SCOPED_TRACE(f.fall);
            // Each case gets a fresh browser and host over the same library, whose contents
            // Aufnehmen replaces.
            TStand<P> s{bib, Liste};
            s.Aufnehmen(f.saetze);
            s.Browser.Gruppe = g;
            // In alphabetical order the list reads Alpha, Kappa, Zulu. The new record goes behind
            // Zulu, the last one shown, and takes number 2, which moves Alpha from 2 to 3.
            s.Browser.Alphabet = f.alphabet;
            s.Gast.Fuellen();
            s.Waehlen({f.vor});
            s.Befehle.Einfuegen();
            EXPECT_EQ(s.Reihe(2, g), f.reihe);
            EXPECT_EQ(s.Gewaehlt(), "Neu");
            EXPECT_TRUE(s.Gast.Meldungen.empty());
        }
        {
            SCOPED_TRACE("copy of number 4 within the user library");
            TStand<P> s{bib, Liste};
            s.Aufnehmen(fuenf);
            s.Browser.Gruppe = g;
            s.Gast.Fuellen();
            s.Waehlen({"N4"});
            // Insert goes in front of the selected record, a copy behind it: the copy of number 4
            // becomes 5 and N5 moves from 5 to 6.
            s.Befehle.Kopieren();
            EXPECT_EQ(s.Reihe(2, g), (V{"N3#3", "N4#4", "Neu#5", "N5#6"}));
            EXPECT_EQ(s.Gewaehlt(), "Neu");
        }
        {
            SCOPED_TRACE("with the empty row: copy does nothing, change, rename and copy refuse one plus it");
            TStand<P> s{bib, Liste};
            s.Aufnehmen(fuenf);
            s.Browser.Gruppe = g;
            s.Gast.Fuellen();
            s.Waehlen({""});
            s.Befehle.Kopieren();
            // The empty row alone is no record, and copy returns without a message.
            EXPECT_TRUE(s.Gast.Meldungen.empty());
            // A record together with the empty row counts as two rows, so each of the three
            // commands gives its own "exactly one" text, in the order they are called, and the
            // library stays as it was.
            s.Waehlen({"N4", ""});
            s.Befehle.Kopieren();
            s.Befehle.Aendern();
            s.Befehle.Umbenennen();
            const TBefehlsTexte& t = P::Texte;
            EXPECT_EQ(s.Gast.Meldungen, (V{Text(t.GenauEinenKopieren), Text(t.GenauEinenAendern), Text(t.GenauEinenUmbenennen)}));
            EXPECT_EQ(s.Reihe(2, g), (V{"N3#3", "N4#4", "N5#5"}));
        }
    }

    // Three maker records copied into the user library: "name#number" of the user's
    // records of group `ziel`, the message, and whether the list was refilled.
    template <class P> void InAnwender(typename P::Datei& bib, int quelle, int ziel, const char* fall)
    {
        SCOPED_TRACE(fall);
        TStand<P> s{bib, Liste};
        s.Aufnehmen({{1, quelle, 0, "A"}, {1, quelle, 1, "B"}, {1, quelle, 2, "C"}, {2, ziel, 0, "Alt"}});
        // The list shows the maker library, while the copies are written to library 2.
        s.Gast.Code = 1;
        s.Gast.Fuellen();
        s.Waehlen({"A", "B", "C"});
        const int vorher = s.Gast.Fuellungen;
        s.Befehle.Kopieren();
        // Each copy goes to number 0 and pushes the rest back: A gives A, Alt; B gives B, A, Alt;
        // C gives C, B, A, Alt. The names are kept, unlike in a copy within the user library.
        EXPECT_EQ(s.Reihe(2, ziel), (V{"C#0", "B#1", "A#2", "Alt#3"}));
        EXPECT_EQ(s.Reihe(1, quelle), (V{"A#0", "B#1", "C#2"}));
        ASSERT_EQ(s.Gast.Meldungen.size(), 1u);
        EXPECT_NE(s.Gast.Meldungen[0].find(" 3 "), std::string::npos) << s.Gast.Meldungen[0];
        // The copies belong to a library that is not on show, so there is nothing to refill.
        EXPECT_EQ(s.Gast.Fuellungen, vorher);
    }
};

TEST_F(TPolitiken, InsertAndCopyPlaceRecordsAsEveryLibraryDoes)
{
    Schluesselregeln<TBauteilPolitik>(*Zustand.Bauteile(), 4, "components, group 4");
    Schluesselregeln<TFensterPolitik>(*Zustand.Fenster(), 0, "window types");
    Schluesselregeln<TVerglasungPolitik>(*Zustand.Verglasungen(), 0, "glazings");
    Schluesselregeln<TRahmenPolitik>(*Zustand.Rahmen(), 0, "frames");
}

TEST_F(TPolitiken, MakerRecordsCopiedIntoTheUserLibraryGoFirstInReverseOrder)
{
    // Components stay in their group; the others go to the head of group 0.
    InAnwender<TBauteilPolitik>(*Zustand.Bauteile(), 3, 3, "components");
    // The source group 2 differs from the target 0, which shows that the group is not carried
    // over.
    InAnwender<TFensterPolitik>(*Zustand.Fenster(), 2, 0, "window types");
    InAnwender<TVerglasungPolitik>(*Zustand.Verglasungen(), 1, 0, "glazings");
}

TEST_F(TPolitiken, ACopiedWindowTypeLeavesItsPlacementsBehind)
{
    TStand<TFensterPolitik> s{*Zustand.Fenster(), Liste};
    s.Aufnehmen({{1, 2, 0, "A"}});
    // Held as a pointer and not as an index, because the copy adds a second record to the same
    // list.
    TRFenster* quelle = s.Bibliothek.Liste[0];
    quelle->Nummer = 7;
    quelle->PFensterListe.Add(TTypNummer());
    s.Gast.Code = 1;
    s.Gast.Fuellen();
    s.Waehlen({"A"});
    s.Befehle.Kopieren();
    const TRFenster* kopie = s.Bibliothek.Liste.FirstThat([](const TRFenster& f) { return f.Schluessel.Datenbank == 2; });
    ASSERT_NE(kopie, nullptr);
    // -1 replaces the source's 7: the copy starts without a number of its own, and the source
    // keeps both its number and its placement.
    EXPECT_EQ(kopie->Nummer, -1);
    EXPECT_EQ(kopie->PFensterListe.GetItemsInContainer(), 0u);
    EXPECT_EQ(quelle->PFensterListe.GetItemsInContainer(), 1u);
}

TEST_F(TPolitiken, RenameSortsByTheNewNameAndAFailedSaveGivesTheOldOneBack)
{
    TStand<TVerglasungPolitik> s{*Zustand.Verglasungen(), Liste};
    s.Aufnehmen({{2, 0, 0, "Beta"}, {2, 0, 1, "Gamma"}});
    s.Browser.Alphabet = true;
    s.Gast.Fuellen();
    s.Waehlen({"Gamma"});
    s.Gast.NeuerName = "Alpha";
    s.Befehle.Umbenennen();
    // Gamma was the second row; as Alpha it moves ahead of Beta and stays selected there.
    EXPECT_EQ(Liste.GetCellText(0, 0), "Alpha");
    EXPECT_EQ(s.Gewaehlt(), "Alpha");
    EXPECT_TRUE(s.Gast.Meldungen.empty());

    // The user file cannot be written (its folder is a file now).
    std::filesystem::path datei(s.Bibliothek.Dateinamen[2]);
    std::filesystem::remove_all(datei);
    // The first rename has written the file. Its path now becomes a folder with a subfolder in it,
    // which can neither be opened for writing nor be replaced by another file.
    std::filesystem::create_directories(datei / "weg");
    s.Waehlen({"Alpha"});
    s.Gast.NeuerName = "Zeta";
    s.Befehle.Umbenennen();
    EXPECT_EQ(s.Reihe(2, 0), (V{"Beta#0", "Alpha#1"}));
    // The index must be back in order too: Alpha stands ahead of Beta, whereas Zeta would have
    // left Beta first.
    EXPECT_EQ(std::string(s.Bibliothek.Index[0].Zeiger->Name), "Alpha");
    EXPECT_EQ(s.Gast.Meldungen, V{Text(IDS_NAME_NICHT_GESPEICHERT)});
}

TEST_F(TPolitiken, DeleteClosesTheRecordsWindowsFirstAndAFailedDeleteKeepsTheRecords)
{
    TStand<TBauteilPolitik> s{*Zustand.Bauteile(), Liste};
    s.Aufnehmen({{2, 1, 0, "Wand A"}, {2, 1, 1, "Wand B"}, {2, 1, 2, "Wand C"}});
    s.Gast.Fuellen();
    s.Waehlen({"Wand A", "Wand C"});
    // An editor of "Wand A" had changed it; closing it drops the change.
    s.Bibliothek.Liste[0]->Rsi = 0.5;
    // Plays the editor dropping its change as its window closes. A command that noted the records
    // before closing the windows would bring back 0.5 after the failed save, and the check for
    // 0.13 would catch it.
    s.Gast.BeimSchliessen = [&] { s.Bibliothek.Liste[0]->Rsi = 0.13; };
    std::filesystem::path datei(s.Bibliothek.Dateinamen[2]);
    std::filesystem::remove_all(datei);
    std::filesystem::create_directories(datei / "weg");
    s.Befehle.Loeschen();
    EXPECT_EQ(s.Gast.Geschlossen, (V{"Wand A", "Wand C"}));
    EXPECT_EQ(s.Reihe(2, 1), (V{"Wand A#0", "Wand B#1", "Wand C#2"}));
    EXPECT_DOUBLE_EQ(s.Bibliothek.Liste[0]->Rsi, 0.13);
    // The question comes first and the failure last, so only the last message is compared.
    EXPECT_EQ(s.Gast.Meldungen.back(), Text(IDS_BT_NICHT_GELOESCHT));

    std::filesystem::remove_all(datei);
    s.Gast.Meldungen.clear();
    // Nothing is selected anew: the failed delete has left Wand A and Wand C selected, and the
    // same command now succeeds.
    s.Befehle.Loeschen();
    EXPECT_EQ(s.Reihe(2, 1), (V{"Wand B#1"})); // numbers stay as they were
    EXPECT_EQ(s.Gast.Meldungen.size(), 1u); // the question only
}

TEST_F(TPolitiken, EachLibraryHasItsOwnCriteria)
{
    TRBauteil wand;
    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // of "enwand" is one.
    image::SetField(wand.Name, "Au\xdf" "enwand");
    wand.k_Wert = 0.30;
    wand.Dicke = 365;
    TBauteilPolitik::TKriterien bt;
    bt.Name = true;
    // The search text has to be in capitals, so Gross converts it; the texts further down are
    // given in capitals already. It may match anywhere in the name.
    bt.NameText = bibliothek_politik::Gross("wand");
    bt.U = true;
    // Equal to the wall's value, so the lower limit is inclusive; 0.31 then shuts the wall out.
    bt.UMin = 0.30;
    EXPECT_TRUE(bt.Pruefen(wand));
    bt.UMin = 0.31;
    EXPECT_FALSE(bt.Pruefen(wand));

    TFensterPolitik::TKriterien fs;
    fs.U = fs.G = fs.Klasse = true;
    fs.UMin = 1.10;
    fs.UMax = 1.30;
    fs.GMax = 0.60;
    fs.KlasseMax = 2;
    // The first window lies exactly on the limits that are set and passes. Each of the last three
    // breaks just one: U 1.31 over 1.30, g 0.61 over 0.60, class 3 over 2.
    const struct {
        double Uw, g;
        int klasse;
        bool gezeigt;
    } fenster[] = {{1.10, 0.60, 2, true}, {1.30, 0.5, 1, true}, {1.31, 0.5, 1, false},
                   {1.2, 0.61, 1, false}, {1.2, 0.5, 3, false}};
    for (const auto& f : fenster) {
        TRFenster r;
        r.U_w = f.Uw;
        r.Verglasung.g = f.g;
        r.Fugenklasse = f.klasse;
        EXPECT_EQ(fs.Pruefen(r), f.gezeigt) << f.Uw << " " << f.g << " " << f.klasse;
    }
    // The window's name criterion searches the designation, the manufacturer any line.
    TRFenster r;
    image::SetField(r.Name, "Holz");
    image::SetField(r.Bezeichnung, "IV 68");
    image::SetField(r.Herstellerzeilen[3], "Fensterbau Nord");
    TFensterPolitik::TKriterien text;
    text.Name = text.Hersteller = true;
    text.NameText = "IV";
    text.HerstellerText = "NORD";
    EXPECT_TRUE(text.Pruefen(r));
    // The manufacturer still matches, so the refusal comes from the name alone: all criteria
    // switched on must hold.
    text.NameText = "HOLZ";
    EXPECT_FALSE(text.Pruefen(r));

    TVerglasungPolitik::TKriterien vg;
    vg.G = true;
    vg.GMax = 0.60;
    TVerglasung v;
    v.g = 0.60;
    EXPECT_TRUE(vg.Pruefen(v));
    v.g = 0.61;
    EXPECT_FALSE(vg.Pruefen(v));

    TRahmenPolitik::TKriterien ra;
    ra.U = true;
    ra.UMax = 1.2;
    TRahmen rahmen;
    // U_f would pass the limit of 1.2 and U_fBW at 1.4 does not, so the result shows which of the
    // two is compared.
    rahmen.U_f = 1.0;
    rahmen.U_fBW = 1.4;
    EXPECT_FALSE(ra.Pruefen(rahmen)); // U_f,BW, not U_f
}

TEST_F(TPolitiken, ANewComponentTakesKindAndSurfaceValuesFromItsGroup)
{
    // In these rows the kind is the group less one. A surface value of -1 marks that the record's
    // own default must remain.
    const struct {
        int gruppe, art;
        double rsi, rse, oberflaeche;
    } faelle[] = {{1, 0, 0.13, 0.04, -1}, {3, 2, 0.13, 0.04, 20.0}, {6, 5, 0.17, 0.0, -1}, {8, 7, 0.13, 0.13, -1}};
    for (const auto& f : faelle) {
        TRBauteil b;
        // Read before the presets are applied, so the comparison does not depend on the default's
        // actual value.
        const double vorgabe = b.Klima.ThetaOberflaecheVerdunstung;
        b.Schluessel.Gruppe = static_cast<int16_t>(f.gruppe);
        TBauteilPolitik::Voreinstellen(b);
        EXPECT_EQ(b.Bauteilart, f.art);
        EXPECT_DOUBLE_EQ(b.Rsi, f.rsi);
        EXPECT_DOUBLE_EQ(b.Rse, f.rse);
        EXPECT_DOUBLE_EQ(b.Klima.ThetaOberflaecheVerdunstung, f.oberflaeche < 0 ? vorgabe : f.oberflaeche);
    }
    // A kind outside the table gives an empty text on either side.
    EXPECT_EQ(TBauteilPolitik::ArtName(9), "");
    EXPECT_EQ(TBauteilPolitik::ArtName(-1), "");
    EXPECT_EQ(TBauteilPolitik::GruppenZeile(4), " 4  Flachdach");
}

} // namespace
