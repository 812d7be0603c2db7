#pragma once
// A form's archive keys as a table of rows: each row names its section, its key (or base
// key), what it is bound to on the form by name, and in which passes it is bound. One pass
// (TArchivLauf) runs the rows in their order through the binding calls of the services
// object; the order of the rows is the order of the keys in a new file. Both certificate
// forms describe their files this way.

#include "bindung/Bindung.h"

#include <functional>
#include <string>
#include <vector>

class TControl;
class TStringGrid;

namespace certprint {

class TArchivsatz;
class TLeseplan;
class TVexaCommons;

// What a row is bound to.
enum class TZielart {
    Steuerelement, // one control of kind Kind
    Varianten,     // a three-value group: base key + Suffix, base key + "_1", base key + "_2"
    Spalte,        // a grid column over rows Von to Bis, key + "_" + row
    Zelle,         // one grid cell (Spalte, Von) under a key of its own
    Text,          // a held text of the form
    Eigene,        // the form binds the row itself (TArchivLauf::Eigene)
};

// In which passes a row is bound.
enum class TDurchlauf {
    Immer,           // every pass (a group with all three members)
    Siegel,          // only with the seal flag of the pass
    IstImmer,        // a group whose actual-state member is bound in every pass, its variants with the seal
    SiegelSchreiben, // only in a write pass with the seal flag
};

struct TSchluesselzeile
{
    int Nr;
    const char* Sektion;    // nullptr: the section of the row bound before
    TZielart Art;
    const char* Schluessel; // the key; a group's or a column's base key
    const char* Ziel;       // the control, grid or held text; a group's actual-state edit (nullptr: none)
    int Kind = rwkText;
    TDurchlauf Pass = TDurchlauf::Immer;
    const char* Suffix = "";     // a group's actual-state suffix ("" or "_Ist")
    const char* Ziel1 = nullptr; // a group's variant edits
    const char* Ziel2 = nullptr;
    int Spalte = 0, Von = 0, Bis = 0; // a column: its column and rows; a cell: its column and row (Von)
};

// Where the names of the rows lead on the form.
struct TBindungsziele
{
    std::function<TControl*(const std::string&)> Steuerelement;
    std::function<TStringGrid*(const std::string&)> Tabelle;
    std::function<std::string*(const std::string&)> Text;
    // A cell below a grid's last row that the form keeps for the file; nullptr: none (the
    // cell then reads empty and takes nothing).
    std::function<std::string*(TStringGrid*, int col, int row)> Zusatzzelle;
};

// One pass of the bindings over a file (or none: a clear pass). Every failure and, in a
// compare pass, the first difference raise TBindungsFehler out of Binden.
// A pass made on a read plan names the keys a read takes, in its order, into the plan, and
// touches no form or file: Ziele name nothing then.
class TArchivLauf
{
public:
    TArchivLauf(TVexaCommons& v, TIniFile* ini, int mode, TBindungsziele ziele)
        : V(&v), Ini(ini), Mode(mode), Ziele(std::move(ziele))
    {
    }
    explicit TArchivLauf(TLeseplan& plan) : Ini(nullptr), Mode(rwmRead), Plan(&plan) {}
    // Binds only the keys this record holds (a read of part of a form); a row of which it
    // binds no key is skipped whole, NachZeile included, and so is every row the form binds
    // itself.
    const TArchivsatz* Nur = nullptr;
    // The seal flag of the pass (set by the form once it is known).
    bool Siegel = false;
    // The section of the row bound last, the section of a row that names none.
    std::string Sektion;
    // After each row bound (or skipped), with its number.
    std::function<void(int nr)> NachZeile;
    // The rows the form binds itself.
    std::function<void(const TSchluesselzeile&)> Eigene;

    // The rows numbered von to bis, in the table's order.
    void Binden(const std::vector<TSchluesselzeile>& tabelle, int von, int bis);
    void Zeile(const TSchluesselzeile& z);
    // Whether the pass binds the row (and a group's variants).
    bool Gebunden(const TSchluesselzeile& z) const;
    bool VariantenGebunden(const TSchluesselzeile& z) const;
    int Modus() const { return Mode; }
    TIniFile* Datei() const { return Ini; }

private:
    TControl* Steuerelement(const char* name) const;
    bool Nimmt(const std::string& key);
    void Steuer(const std::string& key, const char* name, int kind);
    void Zellen(const TSchluesselzeile& z);
    TVexaCommons* V = nullptr;
    TIniFile* Ini;
    int Mode;
    TBindungsziele Ziele;
    TLeseplan* Plan = nullptr;
    bool ZeileGebunden = false;
};

// A three-value group in one call: base + suffix to the actual-state edit, base + "_1" and
// base + "_2" to the variant edits, in that order; a member without an edit is skipped.
bool RWControlVarianten(TVexaCommons& v, TIniFile* ini, int mode, const std::string& section,
                        const std::string& basis, const std::string& suffix, TControl* ist, TControl* v1,
                        TControl* v2, int kind);

} // namespace certprint
