#pragma once
// upgrade::SlotUmstellen: the one procedure by which every library step upgrades the file
// of one slot (edition) of a library object in place, whatever the library and the old
// record layout. In this order, and nothing moves before the file has been read whole:
//  1. the slot is looked up in the step's table (file type of its header);
//  2. the slot's file is opened for reading, its header checked for the slot's file type
//     and a version the step reads, its last-number counter read;
//  3. every record is read and carried through the step's chain into a current record,
//     in memory, and that record through the current writer and reader, so the slot's new
//     file is what opening and saving it gives; a record cut short, or stray bytes behind
//     the last one, make the file damaged, and it stays as it was;
//  4. a complete copy of the old file is written under the first free backup name
//     ("BAK", "100", "101", ...);
//  5. the records are taken into the library (each into the slot's own source; component
//     types numbered and placed as the library's insertion does) and the slot's file is
//     written once, through the library's own save (its lock on the user file released
//     and taken again around the write, the write atomic). When that fails, the library
//     gets back what it held, the copy of step 4 is removed and the old file stays.

#include "upgrader/common/Bibliotheksschritte.h"

#include "core/DateiHandle.h"
#include "model/TBibliotheksart.h"
#include "records/TSchluessel.h" // first: the library engine takes the key's sources from it
#include "model/TDatensatzDatei.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

namespace upgrade {

// A slot a step reads, with the file type of its header.
struct TSlot {
    short Datei;
    int16_t Dateityp;
};

// What one step tells the procedure.
template <class R> struct TUmstellung {
    const ::TBibliotheksart& Art;   // the library kind: its version texts and their codes
    std::span<const TSlot> Slots;   // the slots the step knows
    std::vector<int> Codes;         // the version codes of the layout the step reads
    // Reads one record of the old layout at the file's position and carries it into a
    // new current record; null when the record was not read whole.
    std::function<std::unique_ptr<R>(FILE*)> Kette;
    // Component types: numbered from the slot's counter and placed in their key group as
    // the library's insertion does (without its save per record); the others are appended.
    bool Einordnen = false;
    // Run on every converted record before anything is written (slot given); may be empty.
    std::function<void(R&, short)> Nachbereiten = {};
};

// The write of a slot's new file. A stand-in (tests: to count the writes or let one fail)
// gets the path and the library's own write and returns whether the file was written;
// returns the stand-in it replaces (empty: the library's write alone).
using TSlotschreiber = std::function<bool(const std::string& pfad, const std::function<bool()>& schreiben)>;
TSlotschreiber SlotschreiberEinsetzen(TSlotschreiber schreiber);

// Where the old file of `pfad` is kept under the extension `endung`.
std::string Sicherungspfad(const std::string& pfad, const std::string& endung);

namespace detail {

// Steps 2 and 3's frame: the file opened, header and version checked, the counter read;
// nullopt when the records may be read, else how the upgrade ends.
std::optional<Umstellausgang> AltdateiOeffnen(const std::string& pfad, int16_t dateityp, const ::TBibliotheksart& art,
                                              const std::vector<int>& codes, TDateiHandle& f, int32_t& zaehler);
// Whether a byte follows at the file's position (the position stays).
bool WeitererSatz(FILE* f);
// Step 4: false when no backup name is free or the copy could not be written whole.
bool SicherungAnlegen(const std::string& pfad, std::string& endung);
void SicherungEntfernen(const std::string& pfad, const std::string& endung);
// Step 5's write, through the stand-in when one is set.
bool SlotSchreiben(const std::string& pfad, const std::function<bool()>& schreiben);
// A scratch file in memory for a record's round trip (closed by the handle).
TDateiHandle Zwischenablage();

// The record as the current reader reads what the current writer writes of it: the
// values a field's image cannot carry (or the reader sets from others) become what every
// later open of the saved file gives. Null when the current reader does not read it back
// whole.
template <class R> std::unique_ptr<R> WieGespeichert(const R& r)
{
    TDateiHandle f = Zwischenablage();
    if (!f) return nullptr;
    if constexpr (std::is_void_v<decltype(r.Speichern(static_cast<FILE*>(f)))>) {
        r.Speichern(f);
        if (std::ferror(f)) return nullptr;
    } else {
        if (!r.Speichern(f)) return nullptr;
    }
    if (std::fflush(f) != 0) return nullptr;
    const long laenge = std::ftell(f);
    std::rewind(f);
    auto neu = std::make_unique<R>();
    if (neu->Oeffnen(f) != image::Lesestatus::Gelesen || std::ftell(f) != laenge) return nullptr;
    return neu;
}

} // namespace detail

template <class R, class Z>
TUmstellergebnis SlotUmstellen(TDatensatzDatei<R, Z>& datei, short slot, const TUmstellung<R>& u)
{
    TUmstellergebnis e;
    const TSlot* s = nullptr;
    for (const TSlot& t : u.Slots)
        if (t.Datei == slot) s = &t;
    if (!s || !datei.HatQuelle(slot)) return e; // SlotAusserhalb
    const std::string pfad = datei.Dateinamen[slot];

    TDateiHandle f;
    int32_t zaehler = 0;
    if (const auto ende = detail::AltdateiOeffnen(pfad, s->Dateityp, u.Art, u.Codes, f, zaehler)) {
        e.Ausgang = *ende;
        return e;
    }
    std::vector<std::unique_ptr<R>> neu;
    for (long n = 1; detail::WeitererSatz(f); ++n) {
        std::unique_ptr<R> r = u.Kette(f);
        if (!r) {
            e.Ausgang = Umstellausgang::BeschaedigteDatei;
            e.Satznummer = n;
            return e;
        }
        // A record of another source would be left out of the slot's file: it is the slot's.
        r->Schluessel.Datenbank = slot;
        neu.push_back(std::move(r));
    }
    static_cast<void>(f.Schliessen()); // read only: nothing to lose on the close
    for (size_t i = 0; i < neu.size(); ++i) {
        if (u.Nachbereiten) u.Nachbereiten(*neu[i], slot);
        neu[i] = detail::WieGespeichert(*neu[i]);
        if (!neu[i]) {
            e.Ausgang = Umstellausgang::BeschaedigteDatei;
            e.Satznummer = static_cast<long>(i) + 1;
            return e;
        }
    }

    if (!detail::SicherungAnlegen(pfad, e.Endung)) {
        e.Endung.clear();
        e.Ausgang = Umstellausgang::KeineSicherung;
        return e;
    }

    // Into the library, with what it takes to give it back.
    const int32_t alterZaehler = datei.LetzteNummer[slot];
    std::vector<std::pair<R*, int16_t>> altePositionen;
    for (R* r : datei.Liste)
        if (r->Schluessel.Datenbank == slot) altePositionen.emplace_back(r, r->Schluessel.Nummer);
    datei.LetzteNummer[slot] = zaehler;
    // The list puts a new record in front of those of its key: appended from the last,
    // records of equal keys keep their file order (component types, placed one by one in
    // file order, never share a key).
    if (!u.Einordnen) std::reverse(neu.begin(), neu.end());
    std::vector<R*> aufgenommen;
    aufgenommen.reserve(neu.size());
    for (auto& r : neu) {
        if (u.Einordnen) {
            const auto& k = r->Schluessel;
            for (R* a : datei.Liste) {
                auto& ka = a->Schluessel;
                if (ka.Datenbank == k.Datenbank && ka.Gruppe == k.Gruppe && ka.Untergruppe == k.Untergruppe &&
                    ka.Nummer >= k.Nummer)
                    ka.Nummer = static_cast<int16_t>(ka.Nummer + 1);
            }
            r->Schluessel.LfdNummer = ++datei.LetzteNummer[slot];
        }
        datei.Liste.Add(r.get());
        aufgenommen.push_back(r.release());
    }
    if (!detail::SlotSchreiben(pfad, [&] { return datei.Speichern(slot) == DateiGeschrieben; })) {
        for (R* r : aufgenommen) {
            datei.Liste.DetachPointer(r);
            delete r;
        }
        for (const auto& [r, nummer] : altePositionen) r->Schluessel.Nummer = nummer;
        datei.LetzteNummer[slot] = alterZaehler;
        detail::SicherungEntfernen(pfad, e.Endung);
        e.Endung.clear();
        e.Ausgang = Umstellausgang::SpeichernGescheitert;
        return e;
    }
    for (R* r : aufgenommen) datei.Index.Add(Z(r));
    for (const R* r : datei.Liste)
        if (r->Schluessel.Datenbank == slot) ++e.Saetze;
    e.Ausgang = Umstellausgang::Umgestellt;
    return e;
}

} // namespace upgrade
