// The free texts of the data sheets between a text block and the sheet edit stores.

#include "blaetter/TDatenWindow.h"

#include "blaetter/TBlattdatenSpeicher.h"
#include "blaetter/TEBDatenblattDatenArray.h"
#include "blaetter/TFensterDatenblattDatenArray.h"
#include "blaetter/TFixDaten.h"

namespace {

// The field of the page-group store, or nullptr where the group keeps no such text.
TDatenblattEditfeld* Gruppenfeld(int gruppe, int index)
{
    TFixDaten* fix = AktFixDaten();
    TSeitengruppenDaten* r = fix ? fix->Seitengruppe(gruppe) : nullptr;
    // The size is cast to int so that a negative index is compared as such; against an unsigned
    // size it would turn into a huge number.
    if (!r || index < 0 || index >= static_cast<int>(r->Freitext.size())) return nullptr;
    return &r->Freitext[static_cast<size_t>(index)];
}

} // namespace

// Stores the block's text with its height, so that FreitextHolen can later restore both. For
// groups 4 and 5 the whole record is fetched into the working copy, one field changed and the
// record set again, which keeps its other fields.
void TDatenWindow::FreitextUebernehmen()
{
    // Textfeld counts from 1: field 1 is index 0, and 0 gives -1, which the range checks below
    // turn away.
    const int i = AktBlock.Textfeld - 1;
    const int hoehe = AktBlock.Inhalt.bottom - AktBlock.Inhalt.top; // [page units]
    const auto setzen = [&](TDatenblattEditfeld& f) {
        f.Text = Blocktext;
        f.Texthoehe = hoehe;
    };
    if (AktBlock.Seitengruppe == 4) {
        TEBDatenblattDatenArray* s = AktEBDatenblattDaten();
        if (!s || i < 0 || i >= 4) return;
        EBArbeitskopie = s->Holen(AktBlock.ObjektNr, AktBlock.TeilNr);
        setzen(EBArbeitskopie.Freitext[i]);
        s->Setzen(AktBlock.ObjektNr, AktBlock.TeilNr, EBArbeitskopie);
    } else if (AktBlock.Seitengruppe == 5) {
        TFensterDatenblattDatenArray* s = AktFensterDatenblattDaten();
        if (!s || i < 0 || i >= 2) return;
        FensterArbeitskopie = s->Holen(AktBlock.ObjektNr);
        setzen(FensterArbeitskopie.Freitext[i]);
        s->Setzen(AktBlock.ObjektNr, FensterArbeitskopie);
    } else if (TDatenblattEditfeld* f = Gruppenfeld(AktBlock.Seitengruppe, i)) {
        // Written straight into the group's store through the pointer, so no Setzen follows.
        setzen(*f);
    }
}

// The way back, with the same groups and limits. Where there is no such field, the block keeps its
// text and height.
void TDatenWindow::FreitextHolen()
{
    const int i = AktBlock.Textfeld - 1;
    const TDatenblattEditfeld* f = nullptr;
    if (AktBlock.Seitengruppe == 4) {
        TEBDatenblattDatenArray* s = AktEBDatenblattDaten();
        if (!s || i < 0 || i >= 4) return;
        f = &s->Holen(AktBlock.ObjektNr, AktBlock.TeilNr).Freitext[i];
    } else if (AktBlock.Seitengruppe == 5) {
        TFensterDatenblattDatenArray* s = AktFensterDatenblattDaten();
        if (!s || i < 0 || i >= 2) return;
        f = &s->Holen(AktBlock.ObjektNr).Freitext[i];
    } else {
        f = Gruppenfeld(AktBlock.Seitengruppe, i);
    }
    if (!f) return;
    Blocktext = f->Text;
    // The top stays and the bottom follows from the stored height: top 100 and height 40 give
    // bottom 140.
    AktBlock.Inhalt.bottom = AktBlock.Inhalt.top + f->Texthoehe;
    AktBlock.InhaltHoehe = f->Texthoehe;
}
