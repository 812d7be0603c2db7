// The certificate form's climate factors: the periods the data folder's files hold factors for,
// the factor dialog of one period, the change of method with the recomputation of every
// period's factor, and the note on the correction factor.

#include "certdesk/verbrauchausweis/TFormVerbrauchausweis.h"

#include "certdesk/energieausweis/Seitenfueller.h"
#include "certdesk/start/Certdesk.h"
#include "certdesk/verbrauchausweis/Klimafaktoren.h"
#include "certdesk/verbrauchausweis/Klimafaktortext.h"
#include "certdesk/verbrauchausweis/TFormBereinigung.h"
#include "certdesk/verbrauchausweis/TFormWitterungDialog.h"
#include "certdesk/verbrauchausweis/TFormWitterungPLZDialog.h"

#include "core/Zahltext.h"
#include "owl/BandedTableView.h"
#include "owl/Controls.h"
#include "owl/FormControls.h"
#include "win/MessageBox.h"

#include <QLabel>

#include <memory>

namespace verbrauchausweis_klima {

constexpr UINT IDS_NEU_BERECHNEN = 1111;       // "Klimafaktoren neu berechnen"
constexpr UINT IDS_NEU_BERECHNEN_FRAGE = 1112; // the method changed: recompute the factors?
constexpr int Wetterstationsmethode = 1;       // KlimafaktorQuelle: 1 by station, else by postcode

// The record's program folder is the certificate's data folder.
std::string Datenverzeichnis(const TVerbrauchausweisDaten& d) { return energieausweis::Feldtext(d.Programmverzeichnis); }

// The labels of one line stand one after the other, however long the texts they were given,
// with a blank between them when `luecke`.
void Aneinander(std::initializer_list<TStatic*> teile, bool luecke)
{
    // No label has been placed yet while x is negative. The first one keeps its own position and
    // gives the row its start; the others are moved to follow it.
    int x = -1;
    for (TStatic* t : teile) {
        auto* w = qobject_cast<QLabel*>(t->GetWidget());
        // A control that is no QLabel ends the row here: the labels before it are already placed,
        // the rest stay where they were.
        if (!w) return;
        if (x < 0) x = w->x();
        // The width is measured from the text the label holds now, so captions must be set before
        // this call. A first label at x 10 whose text is 50 wide becomes 52 wide; the next then
        // starts at 62, or at 66 with a blank 4 wide.
        w->resize(w->fontMetrics().horizontalAdvance(w->text()) + 2, w->height());
        w->move(x, w->y());
        x += w->width() + (luecke ? w->fontMetrics().horizontalAdvance(' ') : 0);
    }
}

} // namespace verbrauchausweis_klima

using namespace verbrauchausweis_klima;

// Needs both period grids and the column numbers in Periode and Strom to exist already, since the
// buttons are attached to the columns found through them.
void TFormVerbrauchausweis::KlimaEinrichten()
{
    // The template's control carries the name with "VA" appended, while the form registers it
    // under the bare name: "Label36" wraps Label36VA.
    const auto label = [this](const char* name) {
        auto* l = new TStatic(this, TemplateId(std::string(name) + "VA"));
        Name(name, l);
        return l;
    };
    Label36 = label("Label36");
    Label39 = label("Label39");
    Label123 = label("Label123");
    Label125 = label("Label125");
    TGridColumn& klima = tbvPeriode->Column(Periode.Klimafaktor);
    klima.Buttons = {"..."};
    klima.OnButtonClick = [this](TBandedTableView&, int record, int, int) { tbvPeriodeKlimafaktorPropertiesButtonClick(record); };
    // Both grids share one handler that ignores the row, because the note is the same for every
    // period.
    for (auto [g, c] : {std::pair{tbvPeriode, Periode.Bereinigung}, std::pair{tbvStrom, Strom.Bereinigung}}) {
        g->Column(c).Buttons = {"Info"};
        g->Column(c).OnButtonClick = [this](TBandedTableView&, int, int, int) { tbvPeriodeBereinigungPropertiesButtonClick(); };
    }
    OnChange("cxCBKlimafaktoren", [this](TWindow&) { cxCBKlimafaktorenPropertiesChange(); });
}

// Goes by the method in the record, not by the combo box, so a newly chosen method shows only
// after FormularAuslesen has run.
void TFormVerbrauchausweis::KlimaZeitraeumeAnzeigen()
{
    if (!Daten) return;
    const std::string ordner = Datenverzeichnis(*Daten);
    const bool stationen = Daten->Klimafaktorquelle == Wetterstationsmethode;
    const std::string erster = KlimaZeitraum(ordner, stationen, "Erster"), letzter = KlimaZeitraum(ordner, stationen, "Letzter");
    for (TStatic* l : {Label36, Label123}) l->SetCaption(erster.c_str());
    for (TStatic* l : {Label39, Label125}) l->SetCaption(letzter.c_str());
    const auto teil = [this](const char* name) { return Control<TStatic>(std::string(name) + "VA"); };
    // Without a factor file there is no period to name: the note says that none are stored.
    const bool hinterlegt = !erster.empty() && !letzter.empty();
    // Both ends of the range are needed: if only the first or only the last period is found, the
    // labels are hidden as if there were none.
    const int zeigen = hinterlegt ? SW_SHOW : SW_HIDE;
    for (TStatic* l : {Label36, Label39, Label123, Label125}) l->ShowWindow(zeigen);
    if (TStatic* bis = teil("LabelZeitraumBis")) {
        bis->ShowWindow(zeigen);
        if (hinterlegt) Aneinander({Label36, bis, Label39}, true);
    }
    // The start page names the periods only where there are some.
    if (TStatic* start = teil("LabelKlimaStart"))
        start->SetCaption(hinterlegt ? "Zur Witterungsbereinigung des Energieverbrauchs sind die Klimafaktoren f\xFCr folgende "
                                       "Abrechnungszeitr\xE4ume hinterlegt:"
                                     : "Zur Witterungsbereinigung des Energieverbrauchs sind keine Klimafaktoren hinterlegt; "
                                       "ohne Klimafaktor gilt 1,00.");
    if (TStatic* rat = teil("LabelKlimaStart2")) rat->ShowWindow(zeigen);
    TStatic *info = teil("LabelKlimaInfo"), *bis = teil("LabelKlimaBis"), *ende = teil("LabelKlimaHinterlegt");
    if (info && bis && ende) {
        bis->ShowWindow(zeigen);
        ende->ShowWindow(zeigen);
        if (hinterlegt) {
            info->SetCaption("- Zur Witterungsbereinigung sind Klimafaktoren f\xFCr die Abrechnungszeitr\xE4ume \"");
            // Joined without blanks because the caption before Label123 ends in a quotation mark
            // that the period has to touch.
            Aneinander({info, Label123, bis, Label125, ende}, false);
        } else {
            info->SetCaption("- Zur Witterungsbereinigung sind keine Klimafaktoren hinterlegt; ohne Klimafaktor gilt 1,00.");
            // As wide as its text, and as high as the template makes it: it stays above the grid.
            if (auto* w = qobject_cast<QLabel*>(info->GetWidget()))
                w->resize(w->fontMetrics().horizontalAdvance(w->text()) + 2, w->height());
        }
    }
}

// Fills the dialog from the row, looks a factor up at once and writes the accepted value into the
// grid cell. The record's Klimafaktor is not touched here.
void TFormVerbrauchausweis::tbvPeriodeKlimafaktorPropertiesButtonClick(int record)
{
    if (!Daten || record < 0 || record >= tbvPeriode->GetRecordCount()) return;
    const bool stationen = Daten->Klimafaktorquelle == Wetterstationsmethode;
    std::unique_ptr<TFormKlimafaktorDialog> dialog;
    if (stationen) dialog = std::make_unique<TFormWitterungDialog>(this);
    else dialog = std::make_unique<TFormWitterungPLZDialog>(this);
    // The dialog's controls are filled only after Create, since its station list is built in
    // SetupWindow and a selection made earlier would find no entries.
    if (!dialog->Create()) return;
    const std::string plz = cxMaskEditPLZ->GetCaption();
    dialog->cxMaskEditPLZ->SetCaption(plz.c_str());
    // A row without a start keeps the dialog's own date, one without a factor opens with 1.
    int j = 0, m = 0, t = 0;
    if (tbvPeriode->GetDate(record, Periode.Von, j, m, t))
        dialog->cxDateEdit1->SetDate(static_cast<uint16_t>(j), static_cast<uint16_t>(m), static_cast<uint16_t>(t));
    dialog->cxDateEdit1PropertiesChange();
    // The dialog's own lookup buttons read this folder too, so it has to be set before ShowModal.
    dialog->Datenverzeichnis = Datenverzeichnis(*Daten);
    const double faktor = tbvPeriode->IsEmpty(record, Periode.Klimafaktor) ? 1.0 : tbvPeriode->GetNumber(record, Periode.Klimafaktor);
    dialog->EditKlimafaktor->SetCaption(zahltext::Format("%3.2lf", faktor).c_str());
    std::string gefunden;
    if (stationen) {
        // The cast holds because the same flag chose the dialog's class above.
        auto& d = static_cast<TFormWitterungDialog&>(*dialog);
        const int station = WetterstationIndex(WetterstationAusPLZ(plz));
        d.CBWetterstation->SetSelIndex(station);
        if (station >= 0) gefunden = KlimafaktorWetterstation(dialog->Datenverzeichnis, dialog->Beginn(), static_cast<std::int16_t>(station));
    } else
        gefunden = KlimafaktorPLZ(dialog->Datenverzeichnis, dialog->Beginn(), dialog->cxMaskEditPLZ->GetCaption());
    // A factor from the data replaces the row's own in the field, otherwise the row's stays. With
    // 1.10 in the row and 1.05 in the data the dialog opens on 1.05; cancelling still leaves 1.10
    // in the grid.
    if (!gefunden.empty()) dialog->EditKlimafaktor->SetCaption(gefunden.c_str());
    if (dialog->ShowModal() != mrOk) return;
    // The dialog closes with mrOk only on a usable factor.
    if (const auto z = KlimafaktorLesen(dialog->Uebernommen)) tbvPeriode->SetNumber(record, Periode.Klimafaktor, *z);
}

// After a yes, the factor of every valid period is overwritten, including one entered by hand.
void TFormVerbrauchausweis::cxCBKlimafaktorenPropertiesChange()
{
    // The copy-in also changes the combo box; without this test, loading a record could raise the
    // question and replace its stored factors.
    if (Laden || !Daten) return;
    // Has to come first: the lookups below take the method and the periods from the record, which
    // until now holds the old method.
    FormularAuslesen();
    TabSheetStartShow();
    TVerbrauchausweisDaten& d = *Daten;
    const int perioden = AnzahlPeriodenGueltig(d);
    if (perioden < 1) return;
    const std::string frage = CertdeskText(IDS_NEU_BERECHNEN_FRAGE), titel = CertdeskText(IDS_NEU_BERECHNEN);
    // Any answer but yes keeps the existing factors, though the new method is already in the
    // record.
    if (MessageBox(GetHandle(), frage.c_str(), titel.c_str(), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    const std::string ordner = Datenverzeichnis(d), plz = cxMaskEditPLZ->GetCaption();
    const int station = WetterstationIndex(WetterstationAusPLZ(plz));
    std::vector<TZeitraum> fehlend;
    for (int i = 0; i < perioden; ++i) {
        // Rows 0 to 2 of Perioden hold the start and rows 3 to 5 the end. The start alone decides
        // the factor; the end is used only for the report of missing ones.
        const TDatum beginn{d.Perioden[0][i], d.Perioden[1][i], d.Perioden[2][i]};
        std::string text;
        // By station and without one for the postcode, text stays empty for every period.
        if (d.Klimafaktorquelle != Wetterstationsmethode) text = KlimafaktorPLZ(ordner, beginn, plz);
        else if (station >= 0) text = KlimafaktorWetterstation(ordner, beginn, static_cast<std::int16_t>(station));
        const std::optional<double> z = KlimafaktorLesen(text);
        // A text that yields no factor gives the neutral 1.0, and the period is noted for the
        // message at the end.
        d.Klimafaktor[i] = z.value_or(1.0);
        if (!z) fehlend.push_back({beginn, TDatum{d.Perioden[3][i], d.Perioden[4][i], d.Perioden[5][i]}});
    }
    tbvPeriode->BeginUpdate();
    // Period i stands in display row i, whose data record can have another number: for i = 2,
    // Zeilenindex[24] names the record to write.
    for (int i = 0; i < perioden; ++i) tbvPeriode->SetNumber(Zeilenindex[22 + i], Periode.Klimafaktor, d.Klimafaktor[i]);
    tbvPeriode->EndUpdate();
    // Reads the form back into the record before computing, so the grid must already hold the new
    // factors; otherwise the old ones would return to the record.
    KennwerteAnzeigen();
    FehlendeKlimafaktorenMelden(GetHandle(), fehlend);
}


// The dialog only informs: its result is ignored and neither grid nor record changes.
void TFormVerbrauchausweis::tbvPeriodeBereinigungPropertiesButtonClick()
{
    TFormBereinigung info(this);
    info.ShowModal();
}
