#pragma once
// TUpgradeSchritt: what every version step holds and does alike. A step is made with the
// source path and the destination name, both kept as 260-byte texts; the destination
// name becomes the file name of every whole project the step fills. Its path form reads
// the file with the source version's class and, only when that read the file in full,
// runs the memory form; it returns the reader's status, so that a file that could not be
// read in full never travels on as an empty or partial project.

#include "upgrader/common/Upgrade.h"

#include <memory>
#include <string>

class TUpgradeSchritt {
public:
    char Quellpfad[upgrade::PfadBreite]; // source path as the caller gave it (Windows-1252)
    char Zielname[upgrade::PfadBreite];  // destination name of the upgraded project (Windows-1252)

    // Texts in the program's own encoding. A text the fields cannot hold leaves its field
    // empty and the step refuses to run (NamenGueltig false).
    TUpgradeSchritt(const char* quelle, const char* ziel);

    bool NamenGueltig() const { return namenGueltig_; }

protected:
    // The path form: Q is the source whole-project class (constructed with a folder, read
    // by Oeffnen(path)), `speicherform` the step's memory form called with the target and
    // the source. Returns the reader's status; upgrade::Unlesbar for a step with refused names.
    template <class Q, class Z, class Speicherform>
    [[nodiscard]] upgrade::Ergebnis PfadForm(Z* ziel, const char* pfad, Speicherform speicherform)
    {
        if (!ziel || !pfad || !namenGueltig_) return upgrade::Unlesbar;
        auto quelle = std::make_unique<Q>(pfad);
        const upgrade::Ergebnis status = quelle->Oeffnen(pfad);
        if (status == upgrade::Gelesen) speicherform(ziel, quelle.get());
        return status;
    }

private:
    bool namenGueltig_ = false;
};
