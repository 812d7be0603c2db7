// One pass of a form's key table through the binding calls.

#include "bindung/Schluesseltabelle.h"

#include "bindung/Archivsatz.h"

#include "dienste/TVexaCommons.h"

#include "owl/Controls.h"
#include "owl/ListView.h"

#include <QTableWidget>
#include <QTreeWidget>

namespace certprint {

bool RWControlVarianten(TVexaCommons& v, TIniFile* ini, int mode, const std::string& section,
                        const std::string& basis, const std::string& suffix, TControl* ist, TControl* v1,
                        TControl* v2, int kind)
{
    if (ist) v.RWControl(ini, mode, section, basis + suffix, ist, kind);
    if (v1) v.RWControl(ini, mode, section, basis + "_1", v1, kind);
    if (v2) v.RWControl(ini, mode, section, basis + "_2", v2, kind);
    return true;
}

TControl* TArchivLauf::Steuerelement(const char* name) const
{
    // A null name yields a null pointer without an exception. A name that is given must lead to a
    // control, and a form that supplied no lookup fails the same way as one that does not know the
    // name.
    if (!name) return nullptr;
    TControl* c = Ziele.Steuerelement ? Ziele.Steuerelement(name) : nullptr;
    if (!c) throw TBindungsFehler(std::string("Kein Steuerelement ") + name + ".");
    return c;
}

// Siegel is read afresh for each row, so a form that sets it in NachZeile or Eigene changes which
// of the following rows are bound in the same pass.
bool TArchivLauf::Gebunden(const TSchluesselzeile& z) const
{
    switch (z.Pass) {
    case TDurchlauf::Immer:
    case TDurchlauf::IstImmer: return true;
    case TDurchlauf::Siegel: return Siegel;
    case TDurchlauf::SiegelSchreiben: return Siegel && Mode == rwmWrite;
    }
    return false;
}

bool TArchivLauf::VariantenGebunden(const TSchluesselzeile& z) const
{
    // A group bound in every pass binds its variants in every pass too.
    return z.Pass == TDurchlauf::Immer || (Siegel && (z.Pass == TDurchlauf::IstImmer || z.Pass == TDurchlauf::Siegel));
}

bool TArchivLauf::Nimmt(const std::string& key)
{
    // Runs before a target is looked up, so a key the record lacks needs no control, grid or text
    // on the form. Sektion must already be that of the row.
    if (Nur && !Nur->Wert(Sektion, key)) return false;
    ZeileGebunden = true;
    return true;
}

void TArchivLauf::Steuer(const std::string& key, const char* name, int kind)
{
    if (!Nimmt(key)) return;
    if (Plan) Plan->Schritt(Sektion, key, kind);
    else V->RWControl(Ini, Mode, Sektion, key, Steuerelement(name), kind);
}

void TArchivLauf::Zellen(const TSchluesselzeile& z)
{
    TStringGrid* g = nullptr;
    if (!Plan) {
        g = Ziele.Tabelle ? Ziele.Tabelle(z.Ziel) : nullptr;
        if (!g) throw TBindungsFehler(std::string("Keine Tabelle ") + z.Ziel + ".");
    }
    // A single cell leaves Bis at its default of 0, so Von serves as both ends. A column with key
    // "Wert", Von 1 and Bis 3 gives Wert_1, Wert_2 and Wert_3.
    const int bis = z.Art == TZielart::Zelle ? z.Von : z.Bis;
    for (int r = z.Von; r <= bis; ++r) {
        const std::string key = z.Art == TZielart::Zelle ? z.Schluessel : z.Schluessel + ("_" + std::to_string(r));
        if (!Nimmt(key)) continue;
        if (Plan) {
            Plan->Schritt(Sektion, key, rwkText);
            continue;
        }
        // In a grid of 5 rows, row 4 goes straight to the grid, while row 5 is first offered to
        // Zusatzzelle.
        std::string* zusatz = r >= g->GetRowCount() && Ziele.Zusatzzelle ? Ziele.Zusatzzelle(g, z.Spalte, r) : nullptr;
        if (zusatz) V->RWString(Ini, Mode, Sektion, key, *zusatz);
        else V->RWGridCell(Ini, Mode, Sektion, key, g, z.Spalte, r);
    }
}

void TArchivLauf::Zeile(const TSchluesselzeile& z)
{
    if (!Gebunden(z)) return;
    // Comes after the Gebunden check, so a row left out of the pass does not pass its section on
    // to later rows that name none.
    if (z.Sektion) Sektion = z.Sektion;
    switch (z.Art) {
    case TZielart::Steuerelement: Steuer(z.Schluessel, z.Ziel, z.Kind); break;
    case TZielart::Varianten: {
        // A member without an edit is skipped; the variants only when the pass binds them.
        const bool varianten = VariantenGebunden(z);
        const std::string basis = z.Schluessel;
        if (z.Ziel) Steuer(basis + z.Suffix, z.Ziel, z.Kind);
        if (varianten && z.Ziel1) Steuer(basis + "_1", z.Ziel1, z.Kind);
        if (varianten && z.Ziel2) Steuer(basis + "_2", z.Ziel2, z.Kind);
        break;
    }
    case TZielart::Spalte:
    case TZielart::Zelle: Zellen(z); break;
    case TZielart::Text: {
        if (!Nimmt(z.Schluessel)) break;
        if (Plan) {
            Plan->Schritt(Sektion, z.Schluessel, rwkText);
            break;
        }
        std::string* t = Ziele.Text ? Ziele.Text(z.Ziel) : nullptr;
        if (!t) throw TBindungsFehler(std::string("Kein Text ") + z.Ziel + ".");
        V->RWString(Ini, Mode, Sektion, z.Schluessel, *t);
        break;
    }
    case TZielart::Eigene:
        // Leaves ZeileGebunden false, which makes Binden omit NachZeile for this row.
        if (Nur) break;
        ZeileGebunden = true;
        if (Eigene) Eigene(z);
        break;
    }
}

void TArchivLauf::Binden(const std::vector<TSchluesselzeile>& tabelle, int von, int bis)
{
    for (const TSchluesselzeile& z : tabelle) {
        // Skips instead of stopping, so the numbers need not ascend in the table.
        if (z.Nr < von || z.Nr > bis) continue;
        ZeileGebunden = false;
        Zeile(z);
        if (NachZeile && (!Nur || ZeileGebunden)) NachZeile(z.Nr);
    }
}

} // namespace certprint
