/*
 * Tracks open windows in one static directory and sends them the refresh message. An entry is made
 * together with a handler on its window's context object, which removes the entry when that object
 * is destroyed, so no window has to sign off itself. ProjektNeuBerechnenMelden recalculates first,
 * then goes through the directory with the Posten overloads, which end in the one for a single
 * window. The look-up conditions rest on two helpers, one comparing objects by value and one for
 * diagram keys.
 */
#include "programm/OffeneFenster.h"

#include "programm/ChartDaten.h"
#include "programm/TProgrammZustand.h"

#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"

#include "owl/TWindow.h"

#include <QObject>

#include <algorithm>

namespace {

TPostfunktion& Post()
{
    static TPostfunktion post;
    return post;
}

void Posten(TWindow* w, int art, int lParam)
{
    if (!w) return;
    if (Post()) Post()(w, WM_PROJEKT_NEU_BERECHNET, static_cast<WPARAM>(art), static_cast<LPARAM>(lParam));
    else w->PostMessage(WM_PROJEKT_NEU_BERECHNET, static_cast<WPARAM>(art), static_cast<LPARAM>(lParam));
}

void Posten(const TEinzelfenster& e, int art, int lParam)
{
    if (e.Offen) Posten(e.Fenster, art, lParam);
}

void Posten(const TFensterListe& liste, int art, int lParam)
{
    // A copy: a window that closes while it is told must not upset the walk.
    const TFensterListe fenster = liste;
    for (const TListenfenster& e : fenster) Posten(e.Fenster, art, lParam);
}

// The key must point to a TDiagrammSchluessel. A component of a variant is settled by number,
// variant and section: for 5, 0 and 2 the library fields are not looked at.
bool DiagrammZeigt(const TListenfenster& e, const void* schluessel)
{
    const auto* k = static_cast<const TDiagrammSchluessel*>(schluessel);
    if (!k || !e.RBauteil || e.RBauteil->Nummer != k->Bauteilnummer || e.Variantennummer != k->Variantennummer ||
        e.Bereich != k->Bereich)
        return false;
    if (k->Bauteilnummer != -1) return true;
    // The number -1 does not say which library record is meant, so the four-part key has to
    // decide.
    const TBauteilSchluessel& s = e.RBauteil->Schluessel;
    return s.Datenbank == k->Datenbank && s.Gruppe == k->Gruppe && s.Untergruppe == k->Untergruppe &&
           s.Nummer == k->Nummer;
}

// Compares the objects, not their addresses, so an equal copy also matches; null on either side
// gives false. The cast is unchecked: the key must have been passed as a pointer to T.
template <class T> bool Gleich(const T* a, const void* schluessel)
{
    return a && schluessel && *a == *static_cast<const T*>(schluessel);
}

} // namespace

TOffeneFenster& Fensterverzeichnis()
{
    static TOffeneFenster verzeichnis;
    return verzeichnis;
}

// Assigns over the static object, so the references held by the handlers of FensterEintragen stay
// valid; windows still open then find no entry to remove.
void FensterverzeichnisLeeren() { Fensterverzeichnis() = TOffeneFenster{}; }

void Austragen(TFensterListe& liste, const TWindow* fenster)
{
    liste.erase(
        std::remove_if(liste.begin(), liste.end(), [fenster](const TListenfenster& e) { return e.Fenster == fenster; }),
        liste.end());
}

namespace {

// The window's context object goes in its Destroy, while the window is whole (or with the
// object when it never had a widget): no other window can have taken its address by then.
template <class F> void WennWeg(TWindow* fenster, F weg)
{
    // Both handlers use the pointer only for comparison, as the window may already be in its
    // deletion.
    QObject::connect(fenster->Context(), &QObject::destroyed, [fenster, weg] { weg(fenster); });
}

} // namespace

void FensterEintragen(TFensterListe& liste, const TListenfenster& eintrag)
{
    if (!eintrag.Fenster) return;
    liste.push_back(eintrag);
    // The list is captured by reference, so it has to stay in place for as long as the window's
    // context exists.
    WennWeg(eintrag.Fenster, [&liste](TWindow* w) { Austragen(liste, w); });
}

void FensterEintragen(TEinzelfenster& platz, TWindow* fenster)
{
    if (!fenster) return;
    platz.Eintragen(fenster);
    WennWeg(fenster, [&platz](TWindow* w) {
        // The slot may hold a newer window by now, whose entry must survive the end of the old
        // one.
        if (platz.Fenster == w) platz.Austragen();
    });
}

namespace {

// The window type's number comes first, then the component type's; -1 stands for an entry with
// neither.
int Aufbaunummer(const TListenfenster& e)
{
    return e.RFenster ? e.RFenster->Nummer : e.RBauteil ? e.RBauteil->Nummer : -1;
}

} // namespace

// The pointers lead into the static directory, so changes made through them change the real lists.
std::vector<TFensterListe*> Ausgabelisten()
{
    TOffeneFenster& f = Fensterverzeichnis();
    return {&f.Bauteildatenblaetter, &f.Periodendatenblaetter, &f.Temperaturverlaufblaetter,
            &f.Fensterdatenblaetter,  &f.Glaserdiagramme,       &f.Temperaturdiagramme};
}

TWindow* Projekteditor(const TFensterListe& liste, int nummer)
{
    // Library editors are passed over even when their number is the same, since the number sought
    // is one of the project.
    for (const TListenfenster& e : liste)
        if (e.Projekt && Aufbaunummer(e) == nummer) return e.Fenster;
    return nullptr;
}

std::vector<TWindow*> Projekteditoren()
{
    std::vector<TWindow*> fenster;
    for (const TFensterListe* liste : {&Fensterverzeichnis().Bauteileditoren, &Fensterverzeichnis().Fenstereditoren})
        for (const TListenfenster& e : *liste)
            if (e.Projekt) fenster.push_back(e.Fenster);
    return fenster;
}

bool BauteilWindowCondFunc(const TListenfenster& e, const void* k) { return Gleich(e.RBauteil, k); }
bool FensterWindowCondFunc(const TListenfenster& e, const void* k) { return Gleich(e.RFenster, k); }
bool BauteilDatenPBauteilCondFunc(const TListenfenster& e, const void* k) { return Gleich(e.PBauteil, k); }
bool FensterDatenPFensterCondFunc(const TListenfenster& e, const void* k) { return Gleich(e.PFenster, k); }
// The sheet of a placed component is left out even if its type matches;
// BauteilDatenPBauteilCondFunc finds that one.
bool BauteilDatenRBauteilCondFunc(const TListenfenster& e, const void* k)
{
    return !e.PBauteil && Gleich(e.RBauteil, k);
}
bool FensterDatenRFensterCondFunc(const TListenfenster& e, const void* k)
{
    return !e.PFenster && Gleich(e.RFenster, k);
}
bool PeriodenDatenCondFunc(const TListenfenster& e, const void* k) { return Gleich(e.RBauteil, k); }
bool TemperaturverlaufDatenCondFunc(const TListenfenster& e, const void* k) { return Gleich(e.RBauteil, k); }
bool TempWindowCondFunc(const TListenfenster& e, const void* k) { return DiagrammZeigt(e, k); }
bool GlaserWindowCondFunc(const TListenfenster& e, const void* k) { return DiagrammZeigt(e, k); }

// The result points into the list and must not be used after an entry is added or removed.
const TListenfenster* ErstesFenster(const TFensterListe& liste, TFensterBedingung bedingung, const void* schluessel)
{
    if (!bedingung) return nullptr;
    for (const TListenfenster& e : liste)
        if (bedingung(e, schluessel)) return &e;
    return nullptr;
}

void ProjektNeuBerechnenMelden(TProgrammZustand& zustand, int art, int lParam)
{
    // Whatever the edit was, what the windows show next is the variant's result of now:
    // the balance with its proof runs before anyone is told.
    if (TGesamtProjekt* p = zustand.ProjektOffen() ? zustand.Projekt() : nullptr; p && p->AktVariante)
        p->AktVariante->BilanzNeuBerechnen();
    TOffeneFenster& f = Fensterverzeichnis();
    Posten(f.BibliothekBauteilblaetter, art, lParam);
    Posten(f.BibliothekFensterblaetter, art, lParam);
    Posten(f.Bauteildatenblaetter, art, lParam);
    // Walks a copy like the list overload of Posten, and recalculates before the post so that the
    // sheet finds the new values when it handles the message.
    for (const TListenfenster& e : TFensterListe(f.Periodendatenblaetter)) {
        // The periodic values over a day, with the type's own surface resistances.
        if (e.RBauteil)
            for (TEinfachBauteil* bereich : e.RBauteil->Bereiche)
                bereich->WaermespeicherBerechnen(24.0, e.RBauteil->Rsi, e.RBauteil->Rse);
        Posten(e.Fenster, art, lParam);
    }
    Posten(f.Temperaturverlaufblaetter, art, lParam);
    Posten(f.Fensterdatenblaetter, art, lParam);
    Posten(f.Glaserdiagramme, art, lParam);
    Posten(f.Temperaturdiagramme, art, lParam);
    Posten(f.Projektdatenblatt, art, lParam);
    // The quantities are worked out only when the sheet is open to show them.
    if (f.Massendatenblatt.Offen) {
        if (TGesamtProjekt* p = zustand.Projekt(); p && p->AktVariante) p->AktVariante->Massenermittlung();
        Posten(f.Massendatenblatt, art, lParam);
    }
    // The slots go by pointer, and Posten passes over those whose flag is clear.
    for (const TEinzelfenster* e :
         {&f.Anlagenbewertung, &f.Energiebedarfsausweis, &f.KfWCO2Blatt, &f.Fassadendatenblatt, &f.Bauteiluebersicht,
          &f.Flaechendatenblatt, &f.Waermeschutznachweis, &f.Feuchteschutznachweis, &f.Bauteilkatalog,
          &f.Temperaturvergleich, &f.Glaservergleich, &f.Sommerschutzblatt, &f.Sommerschutzblatt2001,
          &f.Energiedatenblatt, &f.Energiepass, &f.Waermebedarfsausweis})
        Posten(*e, art, lParam);
    // The project window, while the state still knows it (its own close clears that).
    if (zustand.ProjektOffen() && zustand.ProjektFenster) Posten(f.Projektfenster, art, lParam);
    Posten(f.Raumliste, art, lParam);
    Posten(f.Raumliste2001, art, lParam);
    Posten(f.Fenstereditoren, art, lParam);
    Posten(f.Bauteileditoren, art, lParam);
    ChartDatenAktualisieren(zustand);
}

// Handing the returned function back in restores the earlier state.
TPostfunktion SetPostfunktion(TPostfunktion post)
{
    TPostfunktion vorher = std::move(Post());
    Post() = std::move(post);
    return vorher;
}
