#pragma once
// TOffeneFenster: the window directory through which the program finds its open windows:
// a slot with an open flag for each window that is open at most once, a list for each kind
// that may be open several times, each entry with what its window shows; the look-up
// conditions over those lists; and ProjektNeuBerechnenMelden, the refresh every editing
// operation ends with: the variant's balance and proof run, every open window is told to
// rebuild its view, in a fixed order, and the chart is refilled.
//
// The code that makes a window enters it with FensterEintragen (a slot's flag set with its
// pointer, a list entry appended); the entry goes when the window goes, by its Destroy or by
// its deletion, whoever closes it. A slot's pointer is read only while its flag is set. The
// main client empties the directory when it is made and when it goes.
//
// The windows are owned by their MDI client; the directory only lists them.

#include "owl/OwlDefs.h"

#include <cstdint>
#include <functional>
#include <vector>

class TPBauteil;
class TPFenster;
class TProgrammZustand;
class TRBauteil;
class TRFenster;
class TWindow;

inline constexpr UINT WM_PROJEKT_NEU_BERECHNET = WM_USER + 510; // wParam: refresh kind, lParam passed through
// Refresh kinds of WM_PROJEKT_NEU_BERECHNET.
inline constexpr int NeuBerechnetKonstruktionUebernommen = 0; // the component dialog took its construction over
inline constexpr int NeuBerechnetKonstruktion = 1;            // a component's construction changed
inline constexpr int NeuBerechnetProjekt = 2;                 // project data changed

struct TEinzelfenster
{
    bool Offen = false;
    TWindow* Fenster = nullptr;

    void Eintragen(TWindow* w)
    {
        Fenster = w;
        Offen = w != nullptr;
    }
    // The window is gone: the flag clears and the pointer with it.
    void Austragen()
    {
        Offen = false;
        Fenster = nullptr;
    }
};

// A window of a list, with what it shows.
struct TListenfenster
{
    TWindow* Fenster = nullptr;
    TRBauteil* RBauteil = nullptr; // the component type edited or shown
    TRFenster* RFenster = nullptr; // the window type edited or shown
    TPBauteil* PBauteil = nullptr; // the placed component shown; nullptr: the type itself
    TPFenster* PFenster = nullptr; // the placed window shown; nullptr: the type itself
    int Variantennummer = -1;      // the variant of a Glaser or temperature diagram
    int Bereich = -1;              // the section a Glaser or temperature diagram shows
    bool Projekt = false;          // an editor of a construction of the open project (else of a library)
};
using TFensterListe = std::vector<TListenfenster>;

struct TOffeneFenster
{
    TEinzelfenster BibliothekBauteilblaetter; // library component sheets
    TEinzelfenster BibliothekFensterblaetter; // library window sheets
    TFensterListe Bauteildatenblaetter;
    TFensterListe Periodendatenblaetter;     // periodic heat transfer
    TFensterListe Temperaturverlaufblaetter; // temperature profile sheets
    TFensterListe Fensterdatenblaetter;
    TFensterListe Glaserdiagramme;
    TFensterListe Temperaturdiagramme;
    TEinzelfenster Projektdatenblatt;
    TEinzelfenster Massendatenblatt;
    TEinzelfenster Anlagenbewertung;
    TEinzelfenster Energiebedarfsausweis; // energy or heat demand certificate
    TEinzelfenster KfWCO2Blatt;
    TEinzelfenster Fassadendatenblatt; // envelope sheet
    TEinzelfenster Bauteiluebersicht;
    TEinzelfenster Flaechendatenblatt; // volumes and areas
    TEinzelfenster Waermeschutznachweis;
    TEinzelfenster Feuchteschutznachweis;
    TEinzelfenster Bauteilkatalog;
    TEinzelfenster Temperaturvergleich;
    TEinzelfenster Glaservergleich;
    TEinzelfenster Sommerschutzblatt;     // later editions
    TEinzelfenster Sommerschutzblatt2001; // edition 2001
    TEinzelfenster Energiedatenblatt;
    TEinzelfenster Energiepass;
    TEinzelfenster Waermebedarfsausweis;  // heat-demand certificate under the heat protection ordinance
    TWindow* Projektfenster = nullptr;    // the project window; told while the project is open
    TEinzelfenster Raumliste;             // summer heat protection rooms, later editions
    TEinzelfenster Raumliste2001;         // edition 2001
    TFensterListe Fenstereditoren;        // window-construction editors
    TFensterListe Bauteileditoren;        // component editors
};

// The directory of the running program.
TOffeneFenster& Fensterverzeichnis();
// Empties it (the main client, when it is made and when it goes).
void FensterverzeichnisLeeren();
// Enters the window in the list or its slot; the entry goes when the window goes (its
// Destroy, or its deletion without one). Nothing for a null window.
void FensterEintragen(TFensterListe& liste, const TListenfenster& eintrag);
void FensterEintragen(TEinzelfenster& platz, TWindow* fenster);
// Removes the window's entry from the list at once (a window taken out before it closes).
void Austragen(TFensterListe& liste, const TWindow* fenster);

// The lists of the output windows of constructions and placed elements: the data sheets,
// the periodic and temperature-profile sheets, the Glaser and temperature windows.
std::vector<TFensterListe*> Ausgabelisten();

// The editor of the open project's construction with that number in the list, or nullptr;
// the windows of the project's editors in both lists (component editors first).
TWindow* Projekteditor(const TFensterListe& liste, int nummer);
std::vector<TWindow*> Projekteditoren();

// --- look-up conditions: true when the entry's window shows the object of the key ---
using TFensterBedingung = bool (*)(const TListenfenster& eintrag, const void* schluessel);
// Key: const TRBauteil* / TRFenster*: the editor edits a type equal to the key.
bool BauteilWindowCondFunc(const TListenfenster& e, const void* schluessel);
bool FensterWindowCondFunc(const TListenfenster& e, const void* schluessel);
// Key: const TPBauteil* / TPFenster*: the sheet shows a placed element equal to the key.
bool BauteilDatenPBauteilCondFunc(const TListenfenster& e, const void* schluessel);
bool FensterDatenPFensterCondFunc(const TListenfenster& e, const void* schluessel);
// Key: const TRBauteil* / TRFenster*: the sheet shows no placed element, and its type equals the key.
bool BauteilDatenRBauteilCondFunc(const TListenfenster& e, const void* schluessel);
bool FensterDatenRFensterCondFunc(const TListenfenster& e, const void* schluessel);
// Key: const TRBauteil*: the sheet's component type equals the key.
bool PeriodenDatenCondFunc(const TListenfenster& e, const void* schluessel);
bool TemperaturverlaufDatenCondFunc(const TListenfenster& e, const void* schluessel);

// The key of the two diagram conditions.
struct TDiagrammSchluessel
{
    int32_t Bauteilnummer; // the component type's number in its variant; -1 a record of a library
    int32_t Variantennummer;
    int32_t Datenbank, Gruppe, Untergruppe, Nummer; // the library key, with Bauteilnummer -1
    int32_t Bereich = -1;                           // the section shown
};
bool TempWindowCondFunc(const TListenfenster& e, const void* schluessel);
bool GlaserWindowCondFunc(const TListenfenster& e, const void* schluessel);

// The first entry of the list whose window the condition is true for, or nullptr.
const TListenfenster* ErstesFenster(const TFensterListe& liste, TFensterBedingung bedingung, const void* schluessel);

// The refresh: the current variant's balance with its proof run (while a project is open),
// then WM_PROJEKT_NEU_BERECHNET (art, lParam) posted to every open window of the
// directory in its fixed order (the project window while a project is open), the heat
// storage of every periodic sheet's component type and the material quantities of the
// current variant (for an open masses sheet) recomputed just before their posts, then the
// chart refilled.
void ProjektNeuBerechnenMelden(TProgrammZustand& zustand, int art, int lParam);

// How the refresh posts; the tests record the posts in place of delivering them (an empty
// function restores TWindow::PostMessage). Returns the one before.
using TPostfunktion = std::function<void(TWindow*, UINT, WPARAM, LPARAM)>;
TPostfunktion SetPostfunktion(TPostfunktion post);

// Set after a component's layers or sections changed: the data sheets renew their
// component drawings while it is set.
inline int BauteilGrafikGeaendert = 0;
