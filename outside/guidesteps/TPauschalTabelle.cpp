// The flat-rate U-value tables of existing buildings, read from the standard-data files
// (tables "Pauschalwerte_IWU" and "Pauschalwerte_Datenaufnahme", described in the README of
// the normtables folder). A table without rows says so and offers nothing: no value ships
// without a named source.

#include "guidesteps/PauschalTabelleIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "core/ByteImage.h"
#include "normtables/TNormdaten.h"
#include "owl/Controls.h"
#include "win/Codepage1252.h"

#include <QLabel>
#include <QListWidget>

#include <cmath>

namespace guidesteps {

// A list box of which several rows may be chosen.
class TMehrfachListe : public TListBox
{
public:
    using TListBox::TListBox;
    // Gives the selected rows in ascending order, or nothing while the list has no widget. The
    // numbers serve directly as indices into Eintraege.
    std::vector<int> Auswahl() const
    {
        std::vector<int> zeilen;
        if (List)
            for (int i = 0; i < List->count(); ++i)
                if (List->item(i)->isSelected()) zeilen.push_back(i);
        return zeilen;
    }
    // A row outside the list is ignored.
    void Markieren(int zeile, bool an)
    {
        if (List && zeile >= 0 && zeile < List->count()) List->item(zeile)->setSelected(an);
    }
};

namespace {

// Indexed by the kind code from the data files, so the order is fixed: code 3 is "Flachdach". The
// nine names cover codes 0 to 8; windows have a code of their own and are named in Anzeigen.
const char* const Arten[] = {"Au\xDF"
                             "enwand",
                             "Abseitenwand",
                             "Steildach",
                             "Flachdach",
                             "Decke",
                             "Erdber\xFChrtes Bauteil/Kellerdecke",
                             "Trennwand/-decke",
                             "Geb\xE4udetrennwand",
                             "Au\xDF"
                             "ent\xFCr"};

// One accepted row of the table: U is above 0, and g is 0 where the table gives none.
struct TEintrag
{
    int16_t Art;
    std::string Text; // Windows-1252
    double U, g;
};

// Shows one table in either of two ways: with Modus 1 the chosen rows go into the caller's record,
// with any other value the table is for reading only. The rows are read in the constructor, so
// SetupWindow and Anzeigen can already tell whether there are any.
class TPauschalTabelle : public TAssistent
{
public:
    TPauschalTabelle(TWindow* parent, const char* tabelle, const char* titel, int modus, TPauschalDaten* daten)
        : TAssistent(parent, IDD_PAUSCHAL, 1), Modus(modus), Daten(daten)
    {
        Titel[0] = titel;
        Liste = new TMehrfachListe(this, IDC_PT_LISTE);
        Lesen(tabelle);
    }

    void SetupWindow() override
    {
        TAssistent::SetupWindow();
        if (!Eintraege.empty()) return;
        // The empty list gives its place to the notice, which takes the lines it needs (the
        // page has shown its controls by now).
        QWidget* text = ChildWithId(IDC_PT_QUELLE)->GetWidget();
        QWidget* liste = Liste->GetWidget();
        if (!text || !liste) return;
        // Taken while the list still has its place: the notice grows from its own top down to this
        // edge. With the text at y = 40 and the edge at 300 it becomes 260 high.
        const int unten = liste->geometry().bottom();
        Liste->ShowWindow(SW_HIDE);
        if (Modus == 1) ChildWithId(IDC_PT_HINWEIS)->ShowWindow(SW_HIDE);
        text->setGeometry(text->x(), text->y(), text->width(), unten - text->y());
        if (auto* l = qobject_cast<QLabel*>(text)) {
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }

private:
    int Modus;
    // May be null when the table is only shown; Zeigen refuses a null record for Modus 1.
    TPauschalDaten* Daten;
    TMehrfachListe* Liste;
    // In the order of the list's rows. Uebernehmen looks entries up by row number, so neither side
    // may be sorted or filtered alone.
    std::vector<TEintrag> Eintraege;
    std::string Quelle;

    // Rows "kind number = U [g]" with the entry's text in the property "Text_<kind>_<number>".
    void Lesen(const char* name)
    {
        const TNormtabelle* t = TNormdaten::Instanz().Tabelle(name);
        // A missing or faulty table leaves the entries and the source empty, and the page then
        // shows its notice without naming a source.
        if (!t || t->Fehlerhaft) return;
        Quelle = Utf8ToCp1252(t->Quelle);
        for (const TNormtabelle::Zeile& z : t->Zeilen) {
            // A row needs exactly two codes and a known first value above 0; others are passed
            // over without a message.
            if (z.Codes.size() != 2 || z.Werte.empty() || !normtables::IstWert(z.Werte[0]) || z.Werte[0] <= 0) continue;
            const int art = z.Codes[0];
            // Keeps the kind within Arten, which Anzeigen indexes without a further check.
            if (!((art >= 0 && art <= 8) || art == TPauschalDaten::Fenster)) continue;
            // Codes 3 and 12 look for "Text_3_12". A row without that property stays in the list
            // with an empty text.
            const std::string schluessel = "Text_" + std::to_string(art) + "_" + std::to_string(z.Codes[1]);
            const std::string* text = t->Eigenschaft(schluessel);
            double g = z.Werte.size() > 1 ? z.Werte[1] : 0;
            // A second value that is absent or unknown becomes 0, which Anzeigen leaves out of the
            // line.
            if (!normtables::IstWert(g)) g = 0;
            Eintraege.push_back({static_cast<int16_t>(art), text ? Utf8ToCp1252(*text) : std::string(), z.Werte[0], g});
            // At most 1000 accepted rows are taken; skipped ones do not count, and the rest of the
            // table is ignored.
            if (Eintraege.size() == 1000) break;
        }
    }

    void Anzeigen() override
    {
        if (Eintraege.empty()) {
            SetDlgItemText(IDC_PT_QUELLE, ("F\xFCr diese Tabelle sind keine Werte hinterlegt" +
                                           (Quelle.empty() ? std::string(".") : " (Quelle: " + Quelle + ").") +
                                           " Es werden nur Werte mit benannter Quelle mitgeliefert.")
                                              .c_str());
            ChildWithId(IDC_PT_HINWEIS)->ShowWindow(SW_HIDE);
        } else {
            SetDlgItemText(IDC_PT_QUELLE, ("Quelle: " + Quelle).c_str());
        }
        if (Modus == 1) {
            ChildWithId(IDOK)->SetCaption("\xDC"
                                          "bernehmen");
        } else {
            SetDlgItemText(IDC_PT_HINWEIS, "Die Tabelle dient hier zur Information.");
            ChildWithId(IDOK)->SetCaption("Schlie\xDF"
                                          "en");
            // With nothing to take over, one button for closing is enough.
            ChildWithId(IDCANCEL)->ShowWindow(SW_HIDE);
        }
        for (const TEintrag& e : Eintraege) {
            // Windows are tested first because their code has no name in Arten.
            std::string z = e.Art == TPauschalDaten::Fenster ? std::string("Fenster") : std::string(Arten[e.Art]);
            z += ": " + e.Text + "   U = " + ZahlText(e.U, 2) + " W/(m\xB2K)";
            if (e.Art == TPauschalDaten::Fenster && e.g > 0) z += ", g = " + ZahlText(e.g, 2);
            Liste->AddString(z.c_str());
        }
    }
    bool SeitePruefen(int) override
    {
        // Refuses a selection larger than the record's arrays, so the user can reduce it rather
        // than lose rows.
        if (Modus == 1 && Liste->Auswahl().size() > static_cast<size_t>(TPauschalDaten::MaxEintraege)) {
            Melden("W\xE4hlen Sie h\xF6"
                   "chstens 100 Eintr\xE4ge!");
            return false;
        }
        return true;
    }
    void Uebernehmen() override
    {
        if (Modus != 1 || !Daten) return;
        // Built up separately and assigned at the end, so the new choice replaces the former one
        // as a whole instead of adding to it. The count has to start at 0 in a new record.
        TPauschalDaten neu;
        for (int zeile : Liste->Auswahl()) {
            // Repeats the limit of SeitePruefen right where the arrays are written.
            if (neu.Anzahl == TPauschalDaten::MaxEintraege) break;
            const TEintrag& e = Eintraege[zeile];
            const int i = neu.Anzahl++;
            neu.Art[i] = e.Art;
            image::SetField(neu.Text[i], e.Text);
            neu.U[i] = e.U;
            // Only windows carry a g; for any other kind a second value in the table is dropped.
            neu.g[i] = e.Art == TPauschalDaten::Fenster ? e.g : 0;
        }
        *Daten = neu;
    }
};

struct TTabellenfenster
{
    const char* Tabelle;
    const char* Titel;
    void* Besitzer = nullptr; // the owner's handle, looked up when the table is shown
    bool Bereit = false;
};
// One object for each table, so the two sets of functions below keep their owners apart.
TTabellenfenster Institut{"Pauschalwerte_IWU", "Pauschale U-Werte (Institut Wohnen und Umwelt)"};
TTabellenfenster Datenaufnahme{"Pauschalwerte_Datenaufnahme", "Pauschale U-Werte (Regeln zur Datenaufnahme)"};

// Builds the window anew on every call and looks up the owner at that moment. True means it was
// closed with IDOK; the record is written only in mode 1.
bool Zeigen(TTabellenfenster& f, int modus, TPauschalDaten* daten)
{
    if (modus == 1 && !daten) return false;
    TPauschalTabelle t(Besitzer(f.Besitzer), f.Tabelle, f.Titel, modus, daten);
    return t.Execute() == IDOK;
}

} // namespace
} // namespace guidesteps

using guidesteps::Datenaufnahme;
using guidesteps::Institut;

// Only remembers the owner, without opening a window; call it before ShowBTPauschal if the table
// is to have that owner.
void CreateBTPauschal(char*, void* owner) { Institut.Besitzer = owner, Institut.Bereit = true; }
bool ShowBTPauschal(int mode, TPauschalDaten* daten) { return guidesteps::Zeigen(Institut, mode, daten); }
// Forgets the owner's handle; there is no window to destroy, since each one ends within its Show
// call.
void DeleteBTPauschal() { Institut.Besitzer = nullptr, Institut.Bereit = false; }
void CreateBTPauschal2(char*, void* owner) { Datenaufnahme.Besitzer = owner, Datenaufnahme.Bereit = true; }
bool ShowBTPauschal2(int mode, TPauschalDaten* daten) { return guidesteps::Zeigen(Datenaufnahme, mode, daten); }
void DeleteBTPauschal2() { Datenaufnahme.Besitzer = nullptr, Datenaufnahme.Bereit = false; }
