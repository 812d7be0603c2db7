#pragma once
// The component library: the maker's "bt_qvr.dat" in the program folder and the user's
// "bt_anw.dat" in the data folder. Its saves take whether the user file's lock is released
// and taken again around the write (the program: true; the file upgrade, which writes a
// file it has not locked: false).

#include "model/TRBauteil.h" // first: the library engine takes the key's sources from it
#include "model/TDatensatzDatei.h"
#include "model/TIndexZeiger.h"

class TBauteilDatei : public TDatensatzDatei<TRBauteil, TBTZeiger> {
public:
    // Both folders with or without a trailing separator.
    TBauteilDatei(const char* programmordner, const char* datenordner)
        : TDatensatzDatei(BauteilBibliothek, programmordner, datenordner) {}

    // Writes the source's file: DateiGeschrieben, or DateiNichtGeschrieben (the old file stays).
    [[nodiscard]] TSpeicherergebnis Speichern(int q, bool sperreFreigeben) { return SpeichernQuelle(q, sperreFreigeben); }
    // As the library's insert, with the lock argument passed to the save.
    [[nodiscard]] TSpeicherergebnis Einfuegen(TRBauteil* r, bool sperreFreigeben)
    {
        return EinfuegenSatz(r, sperreFreigeben);
    }
    // Moves a type of the library into the group of its kind (Gruppe := kind + 1) and
    // inserts it again: the result of the insert; when not written the type is back where it was.
    [[nodiscard]] TSpeicherergebnis BauteilUebernehmen(TRBauteil* r);

private:
    // Takes the index entry that points to r out of the index.
    void IndexEintragEntfernen(const TRBauteil* r);
};
