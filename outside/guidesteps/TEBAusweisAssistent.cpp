// The certificate data of a variant: the kinds of heating, hot water and renewable energies
// with the share of renewables and the optional living area; the attachments, the minimum air
// change and the KfW proof; the individual proofs, exceptions and exemptions with their lines.

#include "guidesteps/EBAusweisIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "owl/Controls.h"

namespace guidesteps {
namespace {

// Edits the certificate record on three pages, working on a copy that StartEBAusweis makes and
// writes back after IDOK. The constructor sets titles, number ranges and text limits; Anzeigen
// fills the controls from the record, and Uebernehmen reads them back by the same ids. Freigeben
// and ZahlPruefen follow the same switch for the living area, so a closed field is also left
// unchecked. The record is held by reference and must outlive the dialog.
class TEBAusweisAssistent : public TAssistent
{
public:
    TEBAusweisAssistent(TWindow* parent, TEBAusweisDaten& daten) : TAssistent(parent, IDD_EBAUSWEIS, 3), Daten(daten)
    {
        Titel = {"Beheizung und Warmwasser", "Anlagen, L\xFC" "ftung und KfW", "Einzelnachweise, Ausnahmen und Befreiungen"};
        // Zahlfelder is indexed without being sized here, so this relies on the base having made
        // one entry per page.
        Zahlfelder[0].push_back({IDC_EB_ANTEIL, 0, 100, "Anteil erneuerbarer Energien", "%"});
        Zahlfelder[0].push_back({IDC_EB_WOHNFLAECHE, 0, 1000000, "Wohnfl\xE4" "che", "m\xB2"});
        // The size of the record's field serves as the edit's text limit. The dialog owns these
        // controls as their parent and deletes them.
        new TEdit(this, IDC_EB_BEHEIZUNG, sizeof daten.BeheizungText);
        new TEdit(this, IDC_EB_WARMWASSER, sizeof daten.WarmwasserText);
        new TEdit(this, IDC_EB_ERNEUERBARE, sizeof daten.ErneuerbareText);
        new TEdit(this, IDC_EB_LUEFTUNG_TEXT, sizeof daten.LueftungText);
        for (int r = 0; r < 3; ++r)
            for (int z = 0; z < 3; ++z) new TEdit(this, IDC_EB_NACHWEIS_TEXT + 10 * r + z, 50);
    }

private:
    TEBAusweisDaten& Daten;

    // Points to the first line of a row as an array of 50 characters, which lets Feldtext deduce
    // the size of Texte(r)[z]. A row other than 0 or 1 means the exemptions.
    char (*Texte(int r))[50]
    {
        return r == 0 ? Daten.EinzelnachweisText : r == 1 ? Daten.AusnahmeText : Daten.BefreiungText;
    }
    uint8_t& Markiert(int r) { return r == 0 ? Daten.Einzelnachweis : r == 1 ? Daten.Ausnahme : Daten.Befreiung; }

    void Anzeigen() override
    {
        SetDlgItemText(IDC_EB_BEHEIZUNG, Feldtext(Daten.BeheizungText).c_str());
        SetDlgItemText(IDC_EB_WARMWASSER, Feldtext(Daten.WarmwasserText).c_str());
        SetDlgItemText(IDC_EB_ERNEUERBARE, Feldtext(Daten.ErneuerbareText).c_str());
        SetZahl(IDC_EB_ANTEIL, Daten.ErneuerbareAnteil, 2);
        Setzen(IDC_EB_WOHNFLAECHE_JA, Daten.WohnflaecheAngegeben != 0);
        SetZahl(IDC_EB_WOHNFLAECHE, Daten.Wohnflaeche, 2);
        for (int i = 0; i < 4; ++i) Setzen(IDC_EB_BEIGEFUEGT + i, Daten.Beigefuegt[i] != 0);
        // A code outside 0 to 2 becomes -1, no button, instead of a default; Uebernehmen writes
        // the code only when a button is checked.
        Waehlen(IDC_EB_LUEFTUNG, 3, Daten.Lueftung >= 0 && Daten.Lueftung <= 2 ? Daten.Lueftung : -1);
        SetDlgItemText(IDC_EB_LUEFTUNG_TEXT, Feldtext(Daten.LueftungText).c_str());
        if (auto* c = dynamic_cast<TComboBox*>(ChildWithId(IDC_EB_KFW))) {
            for (const char* t : {"kein KfW-Nachweis", "KfW-Energiesparhaus 60", "KfW-Energiesparhaus 40",
                                  "Energetische Sanierung auf Neubau-Niveau"})
                c->AddString(t);
            // The list position is the stored code, so the texts must stay in code order. An
            // unknown code such as 7 selects entry 0, and OK then stores 0.
            c->SetSelIndex(Daten.KfWProgramm >= 0 && Daten.KfWProgramm <= 3 ? Daten.KfWProgramm : 0);
        }
        for (int r = 0; r < 3; ++r) {
            Setzen(IDC_EB_NACHWEIS + 10 * r, Markiert(r) != 0);
            for (int z = 0; z < 3; ++z) SetDlgItemText(IDC_EB_NACHWEIS_TEXT + 10 * r + z, Feldtext(Texte(r)[z]).c_str());
        }
        Setzen(IDC_EB_NACHWEISE_BEIGEFUEGT, Daten.NachweiseBeigefuegt != 0);
        Setzen(IDC_EB_BESCHEIDE_BEIGEFUEGT, Daten.BescheideBeigefuegt != 0);
        Setzen(IDC_EB_BESCHEIDE_BEIGEFUEGT2, Daten.BescheideBeigefuegt2 != 0);
    }

    // The living area takes input only while it is to be given, the other ventilation's
    // name only while that kind is chosen.
    void Freigeben() override
    {
        if (TWindow* w = ChildWithId(IDC_EB_WOHNFLAECHE)) w->EnableWindow(Gesetzt(IDC_EB_WOHNFLAECHE_JA));
        if (TWindow* w = ChildWithId(IDC_EB_LUEFTUNG_TEXT)) w->EnableWindow(Gewaehlt(IDC_EB_LUEFTUNG, 3) == 2);
    }
    // With the switch off, whatever stands in the area field cannot hold the page back.
    bool ZahlPruefen(int id) const override { return id != IDC_EB_WOHNFLAECHE || Gesetzt(IDC_EB_WOHNFLAECHE_JA); }

    void Uebernehmen() override
    {
        // Every text keeps its terminator: 59 and 49 characters at most.
        GetDlgItemText(IDC_EB_BEHEIZUNG, Daten.BeheizungText, sizeof Daten.BeheizungText);
        GetDlgItemText(IDC_EB_WARMWASSER, Daten.WarmwasserText, sizeof Daten.WarmwasserText);
        GetDlgItemText(IDC_EB_ERNEUERBARE, Daten.ErneuerbareText, sizeof Daten.ErneuerbareText);
        Daten.ErneuerbareAnteil = Zahl(IDC_EB_ANTEIL);
        // Stored first, because the next line depends on it: without the switch the area was not
        // checked, and the record keeps its old one.
        Daten.WohnflaecheAngegeben = Gesetzt(IDC_EB_WOHNFLAECHE_JA);
        if (Daten.WohnflaecheAngegeben) Daten.Wohnflaeche = Zahl(IDC_EB_WOHNFLAECHE);
        for (int i = 0; i < 4; ++i) Daten.Beigefuegt[i] = Gesetzt(IDC_EB_BEIGEFUEGT + i);
        const int l = Gewaehlt(IDC_EB_LUEFTUNG, 3);
        if (l >= 0) Daten.Lueftung = static_cast<int16_t>(l);
        GetDlgItemText(IDC_EB_LUEFTUNG_TEXT, Daten.LueftungText, sizeof Daten.LueftungText);
        if (const auto* c = dynamic_cast<const TComboBox*>(ChildWithId(IDC_EB_KFW)); c && c->GetSelIndex() >= 0)
            Daten.KfWProgramm = static_cast<int16_t>(c->GetSelIndex());
        for (int r = 0; r < 3; ++r) {
            Markiert(r) = Gesetzt(IDC_EB_NACHWEIS + 10 * r);
            for (int z = 0; z < 3; ++z) GetDlgItemText(IDC_EB_NACHWEIS_TEXT + 10 * r + z, Texte(r)[z], 50);
        }
        Daten.NachweiseBeigefuegt = Gesetzt(IDC_EB_NACHWEISE_BEIGEFUEGT);
        Daten.BescheideBeigefuegt = Gesetzt(IDC_EB_BESCHEIDE_BEIGEFUEGT);
        Daten.BescheideBeigefuegt2 = Gesetzt(IDC_EB_BESCHEIDE_BEIGEFUEGT2);
    }
};

} // namespace
} // namespace guidesteps

// True means the record was taken over; null or an ending other than IDOK gives false and leaves
// it alone.
bool StartEBAusweis(TEBAusweisDaten* daten, char*, void* owner)
{
    if (!daten) return false;
    TEBAusweisDaten kopie;
    TEBAusweisDaten::ImageLayout().Kopieren(*daten, kopie);
    guidesteps::TEBAusweisAssistent a(guidesteps::Besitzer(owner), kopie);
    if (a.Execute() != IDOK) return false;
    const auto& layout = TEBAusweisDaten::ImageLayout();
    // Takes the caller's flag before comparing, so the flag itself cannot make the images differ
    // and a 1 set earlier survives.
    kopie.Geaendert = daten->Geaendert;
    // OK without a change leaves the flag as it was. The comparison has to come before the copy
    // back, after which both records would match.
    if (layout.Bild(kopie) != layout.Bild(*daten)) kopie.Geaendert = 1;
    TEBAusweisDaten::ImageLayout().Kopieren(kopie, *daten);
    return true;
}
