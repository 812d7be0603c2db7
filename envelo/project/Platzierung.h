#pragma once
// platzierung: the back ends that move placed components and windows between facades and
// hosts, place constructions inside placed elements and give a placed element another
// construction. They keep every list that names a placement in step (the variant's, the
// facades', the types' and the hosts') and check the nesting rules themselves, whoever calls
// them: an element never lies inside itself, a host never lies inside another element, and
// an element that hosts others lies directly on its facade. A refused operation changes
// nothing. The project dialog asks its questions and shows the refusals' messages.

#include "model/TTypNummer.h"

class TFassade;
class TPBauteil;
class TPFenster;
class TProjekt;
class TRBauteil;
class TRFenster;

namespace platzierung {

enum class TErgebnis {
    Ok,
    Fehlt,                  // no element, host, construction or facade given
    FassadeUnbekannt,       // the element's facade number names no facade of the variant
    SchonAufFassade,        // the element lies directly on the target facade already
    InSichSelbst,           // the element would lie inside itself
    TraegtSelbst,           // the element hosts others and can only lie directly on a facade
    TraegerIstUnterbauteil, // the host lies inside another element itself
    SchonImTraeger,         // the element lies in that host already
    FalschePaarung,         // a component type for a placed window or the reverse
    KeineNummer,            // the variant has no free number left
};

// A placed component or a placed window (one of the two), or none.
struct TElement
{
    TPBauteil* Bauteil = nullptr;
    TPFenster* Fenster = nullptr;

    explicit operator bool() const { return Bauteil || Fenster; }
    // The entry that the lists hold: (component kind, number) or (10, number).
    TTypNummer Eintrag() const;
    int16_t FassadeNummer() const;
    // The host's entry; number -1 when the element lies directly on its facade.
    TTypNummer Traeger() const;
    TTypNummerListe* Unterplatzierungen() const;
    const char* Name() const;
    bool operator==(const TElement& o) const { return Bauteil == o.Bauteil && Fenster == o.Fenster; }
};

// The element that the entry names in the variant, or none.
TElement ElementMit(const TProjekt& v, const TTypNummer& eintrag);
// The element's host, or none.
TElement TraegerVon(const TProjekt& v, const TElement& e);

// Recomputes the facades (each once; nullptr entries skipped), then the envelope and the
// energy balance.
void Neuberechnen(TProjekt& v, TFassade* a, TFassade* b = nullptr);

// The element directly onto the target facade, with what it hosts; taken out of its host
// when it had one. The source and target facades, the envelope and the balance are recomputed.
TErgebnis Verschieben(TProjekt& v, const TElement& e, TFassade* ziel);
// The element into the host (on the host's facade), out of its old host when it had one.
TErgebnis InBauteilVerschieben(TProjekt& v, const TElement& e, const TElement& traeger);
// A new placement of the construction (a component type or a window type) inside the host;
// the new element through `neu` when given.
TErgebnis UnterbauteilZuordnen(TProjekt& v, TRBauteil* typ, TRFenster* fenster, const TElement& traeger,
                               TElement* neu = nullptr);
// The placed element takes the construction in place of its own, renamed after it.
TErgebnis NeuZuordnen(TProjekt& v, TRBauteil* typ, TRFenster* fenster, const TElement& e);
// Checks for a copy of the element into the host (the copy itself is the variant's).
TErgebnis InBauteilKopierenPruefen(const TProjekt& v, const TElement& e, const TElement& traeger);

// The name of a placement of the type that has `anzahl` placements, this one included:
// the type's name, and when that is shorter than 25 characters ": " and the count; at most
// 29 characters.
void PlatzierungsnameSetzen(char (&name)[30], const char* typName, unsigned anzahl);

// What a new construction takes from its variant: a component type the climate, the
// temperature set and the change-filter switches for new constructions, a window type the
// window switches of the change filter.
void BauteilVorgabenUebernehmen(const TProjekt& v, TRBauteil& typ);
void FensterVorgabenUebernehmen(const TProjekt& v, TRFenster& typ);

} // namespace platzierung
