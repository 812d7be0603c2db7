// The frame record dialog: U_f,BW from U_f by the step table while the box is checked, the
// stored value kept on opening, OK writing the record and its file, a failed save giving
// the record back as it was, and a picture.

#include "BibliothekTestHilfen.h"

#include "bibliothek/TRahmenEingabeDialog.h"
#include "programm/BibliothekIds.h"

#include "core/ByteImage.h"
#include "model/TRahmenDatei.h"
#include "owl/Controls.h"
#include "programm/Texte.h"

#include <filesystem>
#include <functional>

namespace {

class TRahmenDialog : public TBibliothekTest {
protected:
    // Puts a user record straight into the library and its index, without writing a file. The list
    // and the index share the one object, and the tests go on using the returned pointer. The key
    // is the same on each call.
    TRahmen* Rahmen(double uf, double ufbw, bool ausUf)
    {
        auto* r = new TRahmen();
        r->Schluessel.Datenbank = 2;
        r->Schluessel.Gruppe = r->Schluessel.Untergruppe = r->Schluessel.Nummer = 0;
        image::SetField(r->Name, "Holzrahmen IV 68");
        image::SetField(r->Herstellerzeilen[0], "Fensterbau Muster GmbH");
        image::SetField(r->Beschreibungstext, "Kiefer, dreifach gedichtet");
        r->U_f = uf;
        r->U_fBW = ufbw;
        r->U_fBWausU_f = ausUf ? 1 : 0;
        Zustand.Rahmen()->Liste.Add(r);
        Zustand.Rahmen()->Index.Add(TRahmenZeiger(r));
        return r;
    }
    // Runs the record dialog modally on r, with mode 0 for editing and 1 for viewing. The step
    // must end the dialog itself by sending IDOK or IDCANCEL.
    int Ausfuehren(TRahmen* r, int modus, std::function<void(TRahmenEingabeDialog&)> tun)
    {
        TRahmenEingabeDialog d(nullptr, IDD_RAHMENINFO, r, modus, Zustand.Rahmen());
        // Registered before Execute, which does not return until the dialog has been ended. The
        // cast to a reference throws if some other dialog opens.
        Dialoge->Dialog([&](TWindow& w) { tun(dynamic_cast<TRahmenEingabeDialog&>(w)); });
        return d.Execute();
    }
};

TEST_F(TRahmenDialog, UfBwFollowsUfByTheStepTable)
{
    // The result moves in steps, not in proportion: 1.25 gives 1.20 and 1.6 gives 1.80, while 3.59
    // gives 3.40 and 4.0 jumps to 7.00.
    const struct {
        const char* uf;
        const char* ufbw;
    } faelle[] = {{"1.25", "1.20"}, {"0.9", "1.00"}, {"4.0", "7.00"}, {"0.5", "0.80"}, {"1.6", "1.80"}, {"3.59", "3.40"}};
    TRahmen* r = Rahmen(1.3, 1.5, true);
    Ausfuehren(r, 0, [&](TRahmenEingabeDialog& d) {
        // Opening keeps the stored value although it is not the table's.
        EXPECT_EQ(d.UfBW->GetCaption(), "1.50");
        for (const auto& f : faelle) {
            d.Uf->SetText(f.uf);
            EXPECT_EQ(d.UfBW->GetCaption(), f.ufbw) << f.uf;
        }
        // The loop ends on 3.59, so the field is set once more to make the stored pair 1.25 and
        // 1.20.
        d.Uf->SetText("1.25");
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_DOUBLE_EQ(r->U_f, 1.25);
    EXPECT_DOUBLE_EQ(r->U_fBW, 1.2);
    EXPECT_TRUE(std::filesystem::exists(Zustand.Rahmen()->Dateinamen[2]));
}

TEST_F(TRahmenDialog, AFailedSaveGivesTheRecordBackAsItWas)
{
    TRahmen* r = Rahmen(1.3, 1.4, false);
    // A folder now stands where the user file would be written, so the save fails. No file has to
    // be removed first, because the record was added in memory only.
    std::filesystem::create_directories(std::filesystem::path(Zustand.Rahmen()->Dateinamen[2]) / "weg");
    Ausfuehren(r, 0, [&](TRahmenEingabeDialog& d) {
        // The box is unchecked in this record, so the value is typed directly and not taken from
        // the table.
        d.UfBW->SetText("0.95");
        d.SendMessage(WM_COMMAND, IDOK);
    });
    // The dialog had 0.95 to store; after the failed save the record in the library must hold 1.4
    // again.
    EXPECT_DOUBLE_EQ(r->U_fBW, 1.4);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Titel, "Rahmen speichern");
}

TEST_F(TRahmenDialog, ReadOnlyShowsAndChangesNothing)
{
    TRahmen* r = Rahmen(1.3, 1.4, false);
    Ausfuehren(r, 1, [&](TRahmenEingabeDialog& d) {
        EXPECT_FALSE(d.AusUf->IsWindowEnabled());
        // Goes round the disabled box by setting it and running its handler. Even then OK must
        // leave both the value and the flag alone in mode 1.
        d.AusUf->SetCheck(BF_CHECKED);
        d.CmUfbwAusUf();
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_DOUBLE_EQ(r->U_fBW, 1.4);
    EXPECT_EQ(r->U_fBWausU_f, 0);
}

TEST_F(TRahmenDialog, RendersTheFrameRecordDialog)
{
    TRahmen* r = Rahmen(1.25, 1.2, true);
    r->Abstandhalter = 1;
    Ausfuehren(r, 0, [&](TRahmenEingabeDialog& d) {
        EXPECT_TRUE(RenderToPng(d, BildDatei("rahmendialog.png")));
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
}

} // namespace

#include "bibliothek/TFRahmenDialog.h"

namespace {

// Adds the library dialog to the record dialog's fixture, whose Rahmen supplies the records. They
// have to be in the library before Oeffnen, which does the filling.
class TRahmenDatei_ : public TRahmenDialog {
protected:
    std::unique_ptr<TFRahmenDialog> Oeffnen(int code)
    {
        auto d = std::make_unique<TFRahmenDialog>(nullptr, IDD_RAHMENDATENBANK, Zustand);
        d->BaumSetzen(&Liste);
        EXPECT_TRUE(d->Create());
        // There are three buttons, and the first stands for library 1: code 2 checks index 1. The
        // command is then called by hand, since SetCheck does not run it.
        for (int i = 0; i < 3; ++i) d->Datenbank[i]->SetCheck(i + 1 == code ? BF_CHECKED : BF_UNCHECKED);
        d->CmDatenbankWaehlen();
        return d;
    }
    void Waehlen(TFRahmenDialog& d, const char* name)
    {
        Liste.ClearSelection();
        for (int r = 0; r < Liste.GetRowCount(); ++r)
            if (Liste.GetCellText(r, 0) == name) Liste.SetRowSelected(r, true);
        // The selection was made on the list directly, so the dialog has to read it before a
        // command runs.
        d.AuswahlAktualisieren();
    }
};

// Insert: the name dialog, then the record dialog on the new library record; change: the
// record dialog on the record itself.
TEST_F(TRahmenDatei_, InsertAsksTheNameThenTheValuesAndChangeTheValues)
{
    Rahmen(1.3, 1.4, false);
    auto d = Oeffnen(2);
    for (TButton* k : d->Knoepfe) EXPECT_TRUE(k->IsWindowEnabled());
    Waehlen(*d, "");
    // The two steps are queued and used up in the order the dialogs open. The name dialog must
    // come first, or the cast in the step throws.
    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<TInputDialog&>(w).GetEdit()->SetText("Alu thermisch getrennt");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialoge->Dialog([](TWindow& w) {
        auto& e = dynamic_cast<TRahmenEingabeDialog&>(w);
        e.UfBW->SetText("1.90");
        e.Rahmenart->SetSelIndex(1);
        w.SendMessage(WM_COMMAND, IDOK);
    });
    d->CmEinfuegen();
    // The empty row was selected, so the new frame goes behind the only record, into row 1.
    EXPECT_EQ(Liste.GetCellText(1, 0), "Alu thermisch getrennt");
    // Typed with a point, shown with a comma: the list formats the number itself.
    EXPECT_EQ(Liste.GetCellText(1, 2), "1,90");
    EXPECT_EQ(Liste.GetSelectedRows(), std::vector<int>{1});

    Waehlen(*d, "Holzrahmen IV 68");
    Dialoge->Dialog([](TWindow& w) {
        dynamic_cast<TRahmenEingabeDialog&>(w).UfBW->SetText("1.10");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    // A double click goes straight to the values without asking the name, so one step is enough.
    d->EvDoppelklick();
    EXPECT_EQ(Liste.GetCellText(0, 2), "1,10");
    EXPECT_TRUE(Boxen.empty());
    d->Destroy();
}

TEST_F(TRahmenDatei_, TheMakerFileOnlyShowsAndCopies)
{
    TRahmen* r = Rahmen(1.3, 1.4, false);
    // Moves the record to the maker library after it was added; this has to happen before Oeffnen
    // fills the list.
    r->Schluessel.Datenbank = 1;
    auto d = Oeffnen(1);
    for (TButton* k : d->Knoepfe) EXPECT_FALSE(k->IsWindowEnabled());
    Waehlen(*d, "Holzrahmen IV 68");
    d->EvDoppelklick();
    // With a maker record the double click opens no dialog at all, not even one for viewing.
    EXPECT_EQ(Dialoge->Shown().size(), 0u);
    d->CmKopieren();
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_EQ(Boxen[0].Text, "Es wurde(n) 1 Rahmen in die Anwender-Datenbank gespeichert!");
    // The maker record stays and its copy joins it in the same list, hence two.
    EXPECT_EQ(Zustand.Rahmen()->Liste.GetItemsInContainer(), 2u);
    d->Destroy();
}

} // namespace

#include "bibliothek/THerstellerDialog.h"

namespace {

// The manufacturer dialog of a window type's glazing: edit mode takes the texts in at
// their fields' lengths, read-only changes nothing; neither writes a file.
TEST_F(TRahmenDialog, TheManufacturerDialogTakesTheTextsOnlyWhenEditing)
{
    TVerglasung v;
    image::SetField(v.Herstellerzeilen[0], "Glas Nord");
    // Viewing comes first on purpose of the check: both rounds use the same v, and the description
    // must still be empty after the first. The other way round, the edited text would already be
    // there.
    for (int modus : {1, 0}) {
        TVerglasungHerstellerDialog d(nullptr, IDD_VERGLASUNG_HERSTELLER, &v, modus);
        Dialoge->Dialog([](TWindow& w) {
            auto& h = dynamic_cast<THerstellerDialog&>(w);
            EXPECT_EQ(h.Zeilen[0]->GetCaption(), "Glas Nord");
            h.Zeilen[4]->SetText(std::string(60, 'x').c_str());
            h.Beschreibung->SetText("Dreifach, Warme Kante");
            w.SendMessage(WM_COMMAND, IDOK);
        });
        // OK ends the dialog with IDOK in view mode as well, so the return value does not tell
        // whether anything was taken over.
        EXPECT_EQ(d.Execute(), IDOK);
        if (modus == 1) EXPECT_EQ(std::string(v.Beschreibungstext), "");
    }
    EXPECT_EQ(std::string(v.Beschreibungstext), "Dreifach, Warme Kante");
    // The 60 characters are cut to what the field holds, at most 44, and do not run into the next
    // field.
    EXPECT_LE(std::string(v.Herstellerzeilen[4]).size(), 44u);
    EXPECT_FALSE(std::filesystem::exists(Zustand.Verglasungen()->Dateinamen[2]));
}

} // namespace
