#pragma once
// TBibliotheksBrowser: what every library browser keeps and does alike, whatever its record:
// the list of the matching records in key or name order, with one empty row behind the
// last (the place for inserting at the end), the key of each row, the selected records,
// the current key, the hit counts of the chosen group per sub-group and the sub-group
// list built from them. The library's policy P names the record, its key and its library
// and says how a row shows a record:
//
//   using Satz, Schluessel, Datei;         the record, its key, the library (TDatensatzDatei)
//   static constexpr int Untergruppen;     how many sub-groups a key can name
//   static std::vector<Spaltenbeschreibung> Spalten();
//   static void ZeileZeigen(TTreeListInterface&, int zeile, const Satz&);  cells 1 and up
//   static std::string UntergruppenName(int k);                            Windows-1252
//
// The browser owns no record: Auswahl points into the library and is rebuilt after every
// fill and every selection change.

#include "controls/TTreeListInterface.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

template <class P> class TBibliotheksBrowser {
public:
    using Satz = typename P::Satz;
    using Schluessel = typename P::Schluessel;
    using Datei = typename P::Datei;

    TBibliotheksBrowser(Datei& bibliothek, TTreeListInterface* baum) : Bibliothek(bibliothek), Baum(baum) {}

    Datei& Bibliothek;
    TTreeListInterface* Baum;

    // What the criteria controls say; the dialog sets them before each fill.
    int Gruppe = 0;            // selected row of the group list; 0 all groups
    int Untergruppenzeile = 0; // selected row of the sub-group list; 0 "Alle (n)"
    bool Alphabet = false;     // name order, else key order

    // Row i of the list shows the record of key ZeilenSchluessel[i]; the list has one row more.
    std::vector<Schluessel> ZeilenSchluessel;
    std::vector<Satz*> Auswahl; // the records of the selected rows, not owned
    Schluessel AktSchluessel;   // last selected record's key, or the insertion key

    int TrefferGesamt = 0;
    std::array<int, P::Untergruppen> TrefferJeUntergruppe{};
    std::vector<int> UntergruppeJeZeile;   // sub-group of each sub-group row after "Alle (n)"
    std::vector<std::string> Untergruppenliste; // the rows of the sub-group list, Windows-1252
    std::string AlleText = "Alle";         // first word of the first sub-group row

    // The common part of every library's filter: the group, the counts, the sub-group.
    bool GruppePruefen(const Satz& s)
    {
        if (Gruppe > 0 && s.Schluessel.Gruppe != Gruppe) return false;
        ++TrefferGesamt;
        if (s.Schluessel.Untergruppe >= 0 && s.Schluessel.Untergruppe < P::Untergruppen)
            ++TrefferJeUntergruppe[s.Schluessel.Untergruppe];
        if (Untergruppenzeile > 0) {
            const int k = Untergruppenzeile - 1 < static_cast<int>(UntergruppeJeZeile.size())
                              ? UntergruppeJeZeile[Untergruppenzeile - 1]
                              : -1;
            if (k != s.Schluessel.Untergruppe) return false;
        }
        return true;
    }

    // Rebuilds the list and the sub-group list; filter is the dialog's whole test of a
    // record (which calls GruppePruefen for the common part). A chosen sub-group that no
    // longer occurs falls back to "Alle" and the list is filled once more. The columns then
    // widen to the widest text of any row.
    template <class F> void Fuellen(F&& filter)
    {
        for (int runde = 0; runde < 2; ++runde) {
            TrefferGesamt = 0;
            TrefferJeUntergruppe.fill(0);
            int auswahlZeile = 0;
            Baum->ClearRows();
            ZeilenSchluessel.clear();
            const auto zeigen = [&](Satz* s) {
                if (!filter(*s)) return;
                const int zeile = Baum->InsertRow(-1, s->Name);
                P::ZeileZeigen(*Baum, zeile, *s);
                ZeilenSchluessel.push_back(s->Schluessel);
                if (s->Schluessel == AktSchluessel) auswahlZeile = zeile;
            };
            if (Alphabet)
                for (const auto& z : Bibliothek.Index) zeigen(z.Zeiger);
            else
                for (Satz* s : Bibliothek.Liste) zeigen(s);
            Baum->InsertRow(-1, "");
            Baum->ClearSelection();
            Baum->SetRowSelected(auswahlZeile, true);
            Baum->SetCurrentRow(auswahlZeile);

            const int alteZeile = Untergruppenzeile;
            const int alteUntergruppe = alteZeile > 0 && alteZeile - 1 < static_cast<int>(UntergruppeJeZeile.size())
                                            ? UntergruppeJeZeile[alteZeile - 1]
                                            : -1;
            Untergruppenliste.clear();
            UntergruppeJeZeile.clear();
            Untergruppenliste.push_back(AlleText + " (" + std::to_string(TrefferGesamt) + ")");
            Untergruppenzeile = 0;
            for (int k = 0; k < P::Untergruppen; ++k) {
                if (TrefferJeUntergruppe[k] <= 0) continue;
                Untergruppenliste.push_back(P::UntergruppenName(k) + " (" + std::to_string(TrefferJeUntergruppe[k]) + ")");
                UntergruppeJeZeile.push_back(k);
                if (k == alteUntergruppe) Untergruppenzeile = static_cast<int>(UntergruppeJeZeile.size());
            }
            if (alteZeile > 0 && Untergruppenzeile == 0) continue; // gone: once more with "Alle"
            break;
        }
        Baum->WidenColumnsToContents(); // no name or figure cut; a width the user widened stays
        AuswahlAktualisieren();
    }

    // Auswahl and AktSchluessel from the list's selection.
    void AuswahlAktualisieren()
    {
        Auswahl.clear();
        const std::vector<int> gewaehlt = Baum->GetSelectedRows();
        if (gewaehlt.empty()) return;
        size_t naechste = 0;
        for (size_t i = 0; i < ZeilenSchluessel.size() && naechste < gewaehlt.size(); ++i) {
            AktSchluessel = ZeilenSchluessel[i];
            if (static_cast<int>(i) != gewaehlt[naechste]) continue;
            ++naechste;
            if (Satz* s = Bibliothek.Liste.FirstThat([&](const Satz& e) { return e.Schluessel == ZeilenSchluessel[i]; }))
                Auswahl.push_back(s);
        }
        if (Auswahl.size() < gewaehlt.size()) {
            // The empty row (or a row whose record is gone): the place behind the last row.
            AktSchluessel.Datenbank = -1;
            AktSchluessel.Gruppe = static_cast<int16_t>(Gruppe);
            AktSchluessel.Untergruppe = 0;
            AktSchluessel.Nummer = static_cast<int16_t>(ZeilenSchluessel.empty() ? 0 : ZeilenSchluessel.back().Nummer + 1);
        }
    }

    // Exactly one record selected: one in Auswahl, and not a second row beside it.
    bool GenauEiner() const { return Auswahl.size() == 1 && Baum->GetSelectedCount() < 2; }
};
