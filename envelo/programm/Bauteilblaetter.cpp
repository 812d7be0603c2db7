/*
 * Opens, finds again and closes the sheets and diagrams of component and window types. Opening
 * runs through one pattern: a condition and a key search a list of the window directory, a hit is
 * brought to the top, and otherwise a window is made and entered once it has come up. Closing
 * takes the entry out of its list first and then closes the window. The entries hold pointers to
 * the types shown, so a type must outlive its entries. DiagrammZeigen does not test whether a
 * section can be drawn; its caller runs the two check functions beforehand.
 */
#include "programm/Bauteilblaetter.h"

#include "programm/AufmassIds.h"
#include "programm/BauteilIds.h"
#include "programm/BibliothekIds.h"
#include "programm/FensterIds.h"

#include "programm/Einzelblaetter.h"
#include "programm/EnveloIds.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "dewpoint/glaser/TBauteilGlaserWindow.h"
#include "dewpoint/temperature/TBauteilTempWindow.h"

#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TUnterlegungsGroessen.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "owl/TMDI.h"
#include "records/TEinfachBauteil.h"
#include "win/MessageBox.h"

#include <QObject>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

// The settings the diagram windows draw with, the shading colours of the heading and result
// rows among them; they outlive every window and are read afresh before each new one.
struct TBbDiagrammEinstellungen
{
    TBtGrafikGroessen Grafik;
    TBtTextGroessen Text;
    // Handed to the Glaser window only; the temperature window is given Grafik and Text.
    TUnterlegungsGroessen Unterlegung;
};

// The object is static, so the addresses passed to the windows stay valid after the call. Each
// call refills the same object, which means there is one set of values for project and library
// windows together.
TBbDiagrammEinstellungen& BbEinstellungen(TProgrammZustand& zustand, bool projekt)
{
    static TBbDiagrammEinstellungen e;
    // Null both for library diagrams and when no project is there. The flag and the pointer given
    // to ReadValues are derived from this one value, so a true flag never comes with a null
    // project.
    TGesamtProjekt* p = projekt ? zustand.Projekt() : nullptr;
    e.Grafik.ReadValues(false, p != nullptr, p, zustand.DatenPfad.c_str());
    e.Text.ReadValues(false, p != nullptr, p, zustand.DatenPfad.c_str());
    e.Unterlegung.ReadValues(false, p != nullptr, p, zustand.DatenPfad.c_str());
    return e;
}

// The print-in-progress flag the temperature windows share.
int BbDruckAktiv = 0;

// The result is false in every case, so that a check can show its message and refuse in a single
// return statement.
bool BbMelden(HWND besitzer, UINT text, UINT titel)
{
    MessageBox(besitzer, Text(text).c_str(), Text(titel).c_str(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// The windows of the lists that `zeigt` is true for leave their lists and close.
void BbSchliessen(std::initializer_list<TFensterListe*> listen, const std::function<bool(const TListenfenster&)>& zeigt)
{
    // Closing is put off until the lists have been walked, because a closing window may sign
    // itself out of the same list and would disturb the iteration.
    std::vector<TWindow*> weg;
    for (TFensterListe* liste : listen)
        for (auto it = liste->begin(); it != liste->end();) {
            if (zeigt(*it)) {
                weg.push_back(it->Fenster);
                // erase returns the following entry, so the iterator must not be advanced as well.
                // With entries A, B, C and a match on B, the walk goes on at C and the list keeps
                // A and C.
                it = liste->erase(it);
            } else {
                ++it;
            }
        }
    for (TWindow* w : weg) BlattSchliessen(w);
}

} // namespace

// The tests stop at the first failure, so the user sees one message at most. The cheap questions
// about the kind of input and the number of layers come before the sum over the layers.
bool TemperaturdiagrammMoeglich(HWND besitzer, const TRBauteil& typ, const TEinfachBauteil& b)
{
    if (b.Eingabeart == 1) return BbMelden(besitzer, IDS_KEIN_SCHICHTAUFBAU, IDS_TEMPERATURVERLAUF_ANZEIGEN);
    if (b.AnzahlSchichten() == 0) return BbMelden(besitzer, IDS_KEINE_SCHICHTEN, IDS_TEMPERATURVERLAUF_ANZEIGEN);
    double dicke = 0; // [mm]
    for (const TSchicht& s : b.Schichten) dicke += s.Dicke;
    // The total counts, not the single layer: 0 mm and 15 mm pass, 0 mm and 0 mm do not. Written
    // as a negated comparison, the test also refuses a NaN.
    if (!(dicke > 0)) return BbMelden(besitzer, IDS_DICKE_NULL, IDS_TEMPERATURVERLAUF_ANZEIGEN);
    // Only exactly equal temperatures are refused; any difference, however small, passes.
    if (typ.Klima.ThetaInnenTau == typ.Klima.ThetaAussenTau)
        return BbMelden(besitzer, IDS_TEMPERATUREN_GLEICH, IDS_KLIMA_FEHLERHAFT);
    return true;
}

// Same first two tests as for the temperature diagram, then the vapour side. SdGesamt is taken as
// stored in the section and not summed up here, so it must be current when this is called.
bool GlaserdiagrammMoeglich(HWND besitzer, const TEinfachBauteil& b)
{
    if (b.Eingabeart == 1) return BbMelden(besitzer, IDS_KEIN_SCHICHTAUFBAU, IDS_GLASER_ANZEIGEN);
    if (b.AnzahlSchichten() == 0) return BbMelden(besitzer, IDS_KEINE_SCHICHTEN, IDS_GLASER_ANZEIGEN);
    if (!(b.SdGesamt > 0)) return BbMelden(besitzer, IDS_SD_NULL, IDS_GLASER_ANZEIGEN);
    // Air layers are system materials too, but the only group of them that is let through.
    for (const TSchicht& s : b.Schichten)
        if (s.Schluessel.IsSystemBaustoff() && s.Schluessel.Gruppe != GruppeLuftschichten)
            return BbMelden(besitzer, IDS_INHOMOGENE_SCHICHT, IDS_GLASER_ANZEIGEN);
    return true;
}

// `projekt` is used here only as a yes or no that selects whose drawing settings are read; the
// list searched and entered is the same in both cases.
TWindow* DiagrammZeigen(TMDIClient& client, TProgrammZustand& zustand, TRBauteil& typ, int bereich, bool glaser,
                        const std::string& text, TProjektDialog* projekt)
{
    // A second test on the window found, by its real class. It is also false for an entry without
    // a window, since dynamic_cast of a null pointer gives null; a new window is then made.
    const auto istDiagramm = [glaser](const TWindow* w) {
        return glaser ? dynamic_cast<const TBauteilGlaserWindow*>(w) != nullptr
                      : dynamic_cast<const TBauteilTempWindow*>(w) != nullptr;
    };
    TFensterListe& liste = glaser ? Fensterverzeichnis().Glaserdiagramme : Fensterverzeichnis().Temperaturdiagramme;
    // Types of a library share Nummer -1, so the number alone cannot tell two of them apart; the
    // parts of the database key and the section do. The key lives on the stack and serves this
    // search only.
    const TDiagrammSchluessel schluessel{typ.Nummer,
                                         -1,
                                         typ.Schluessel.Datenbank,
                                         typ.Schluessel.Gruppe,
                                         typ.Schluessel.Untergruppe,
                                         typ.Schluessel.Nummer,
                                         bereich};
    // Open already: brought up.
    if (const TListenfenster* e = ErstesFenster(liste, glaser ? GlaserWindowCondFunc : TempWindowCondFunc, &schluessel);
        e && istDiagramm(e->Fenster)) {
        e->Fenster->BringWindowToTop();
        return e->Fenster;
    }

    const bool imProjekt = projekt != nullptr;
    // Keeps a reference to the list until the window goes, so the list has to be the directory's
    // own and not a copy.
    const auto austragen = [&liste](TWindow* w) { ::Austragen(liste, w); };
    TBbDiagrammEinstellungen& e = BbEinstellungen(zustand, imProjekt);
    const std::string titel = Blatttitel(glaser ? IDS_GLASERGRAFIK_TITEL : IDS_TEMPERATURGRAFIK_TITEL, typ.Name);
    TWindow* w = nullptr;
    if (glaser)
        w = new TBauteilGlaserWindow(client, titel.c_str(), nullptr, text.c_str(), &typ, bereich, &typ.Klima, austragen,
                                     &e.Grafik, &e.Text, &e.Unterlegung);
    else
        w = new TBauteilTempWindow(client, titel.c_str(), nullptr, &BbDruckAktiv, text.c_str(), &typ, bereich,
                                   &typ.Klima, &typ.Temperaturen, austragen, &e.Grafik, &e.Text);
    // Nothing has been entered yet at this point, so a window that fails to come up can simply be
    // deleted.
    if (!w->Create()) {
        delete w;
        return nullptr;
    }
    TListenfenster eintrag;
    eintrag.Fenster = w;
    // The address is kept, and BauteilblaetterSchliessen reads through it later; the type must not
    // move or vanish while the entry stands.
    eintrag.RBauteil = &typ;
    eintrag.Bereich = bereich;
    FensterEintragen(liste, eintrag);
    return w;
}

// `name` must not be null, but it needs no terminator within its first 30 characters, since
// strnlen stops there. Of a 42-character name the first 30 appear. The pattern comes from the
// string table and must hold exactly one %s; a result beyond 159 characters is cut.
std::string Blatttitel(UINT muster, const char* name)
{
    char titel[160];
    std::snprintf(titel, sizeof titel, Text(muster).c_str(), std::string(name, strnlen(name, 30)).c_str());
    return titel;
}

// Condition and key must recognise the entry that is being added, otherwise the next call would
// miss it and open a second window. `oeffnen` runs at once or not at all, so its lambda may refer
// to locals of the caller.
TWindow* BlattZeigen(TProgrammZustand& zustand, TFensterListe& liste, TFensterBedingung bedingung,
                     const void* schluessel, TListenfenster eintrag, const std::function<TWindow*()>& oeffnen)
{
    if (const TListenfenster* e = ErstesFenster(liste, bedingung, schluessel)) {
        e->Fenster->BringWindowToTop();
        return e->Fenster;
    }
    TWindow* w = oeffnen();
    QWidget* widget = w ? w->GetWidget() : nullptr;
    if (!widget) return nullptr; // a window that did not come up is not listed
    eintrag.Fenster = w;
    FensterEintragen(liste, eintrag);
    return w;
}

TWindow* AusgabeblattZeigen(TEinzelfenster& slot, const std::function<TWindow*()>& oeffnen)
{
    // Closed before the new one is made, so if `oeffnen` brings nothing, the old sheet is gone all
    // the same.
    BlattSchliessen(slot);
    return BlattEintragen(slot, oeffnen());
}

TWindow* BauteilDatenblattZeigen(TMDIClient& client, TProgrammZustand& zustand, TRBauteil& typ, TPBauteil* platziert)
{
    const std::string titel = Blatttitel(IDS_BAUTEILDATEN_TITEL, typ.Name);
    TListenfenster e;
    e.RBauteil = &typ;
    e.PBauteil = platziert;
    // Condition and key switch together. The key travels as an untyped pointer, so a condition
    // written for a placed component must never be given a type, or the reverse.
    return BlattZeigen(zustand, Fensterverzeichnis().Bauteildatenblaetter,
                       platziert ? BauteilDatenPBauteilCondFunc : BauteilDatenRBauteilCondFunc,
                       platziert ? static_cast<const void*>(platziert) : &typ, e,
                       [&] { return Datenblaetter().BauteilDatenblatt(client, titel.c_str(), &typ, platziert); });
}

TWindow* PeriodenblattZeigen(TMDIClient& client, TProgrammZustand& zustand, TRBauteil& typ)
{
    // Stands before BlattZeigen because that returns early for an open sheet and would skip the
    // calculation. 24.0 is the period in hours.
    for (TEinfachBauteil* b : typ.Bereiche) b->WaermespeicherBerechnen(24.0, typ.Rsi, typ.Rse);
    const std::string titel = Blatttitel(IDS_PERIODISCH_TITEL, typ.Name);
    TListenfenster e;
    e.RBauteil = &typ;
    return BlattZeigen(zustand, Fensterverzeichnis().Periodendatenblaetter, PeriodenDatenCondFunc, &typ, e, [&] {
        return Datenblaetter().PeriodenDatenblatt(client, titel.c_str(), &typ, BlattPeriodisch);
    });
}

TWindow* TemperaturblattZeigen(TMDIClient& client, TProgrammZustand& zustand, TRBauteil& typ)
{
    const std::string titel = Blatttitel(IDS_TEMPERATURVERLAUF_TITEL, typ.Name);
    TListenfenster e;
    e.RBauteil = &typ;
    // The type alone: a section pointer would not outlive an editor's restore of the type.
    return BlattZeigen(zustand, Fensterverzeichnis().Temperaturverlaufblaetter, TemperaturverlaufDatenCondFunc, &typ, e,
                       [&] {
                           return Datenblaetter().VergleichDatenblatt(client, titel.c_str(), &typ, nullptr, nullptr,
                                                                      nullptr, BlattTemperaturverlauf);
                       });
}

TWindow* FensterDatenblattZeigen(TMDIClient& client, TProgrammZustand& zustand, TRFenster& typ)
{
    const std::string titel = Blatttitel(IDS_FENSTER_DATEN_TITEL, typ.Name);
    TListenfenster e;
    e.RFenster = &typ;
    return BlattZeigen(zustand, Fensterverzeichnis().Fensterdatenblaetter, FensterDatenRFensterCondFunc, &typ, e,
                       [&] { return Datenblaetter().FensterDatenblatt(&client, titel.c_str(), &typ, nullptr); });
}

TWindow* PFensterDatenblattZeigen(TMDIClient& client, TProgrammZustand& zustand, TPFenster& platziert)
{
    // A placed window without a type has neither a title nor data to show.
    if (!platziert.RFenster) return nullptr;
    TRFenster& typ = *platziert.RFenster;
    const std::string titel = Blatttitel(IDS_FENSTER_DATEN_TITEL, typ.Name);
    TListenfenster e;
    e.RFenster = &typ;
    e.PFenster = &platziert;
    return BlattZeigen(zustand, Fensterverzeichnis().Fensterdatenblaetter, FensterDatenPFensterCondFunc, &platziert, e,
                       [&] { return Datenblaetter().FensterDatenblatt(&client, titel.c_str(), &typ, &platziert); });
}

int Blattart(UINT befehl)
{
    switch (befehl) {
    case CM_BAUTEILDATEN:
    case CM_BT_DATENBLATT:
    // 12102 is CM_WAHL_INFO as well and would be answered as a data sheet, so pass in only
    // commands of the menus that open sheets.
    case CM_BT_PROJEKTBAUTEIL_DATENBLATT:
    case CM_DB_DATENBLATT: return BlattBauteil;
    case CM_PERIODISCHER_WAERMEDURCHGANG:
    case CM_BT_PERIODISCH: return BlattPeriodisch;
    case CM_TEMPERATURVERLAUF:
    case CM_BT_TEMPERATURVERLAUF: return BlattTemperaturverlauf;
    default: return 0;
    }
}

// Null is accepted and does nothing. Destroy follows whatever CloseWindow does, and the object is
// deleted later, so the pointer must not be used after the call.
void BlattSchliessen(TWindow* fenster)
{
    if (!fenster) return;
    fenster->CloseWindow();
    fenster->Destroy();
    DeleteWindowLater(fenster);
}

void BlattSchliessen(TEinzelfenster& slot)
{
    if (!slot.Offen) return;
    // Saved first, because the slot is given up before the window is closed.
    TWindow* w = slot.Fenster;
    slot.Austragen();
    BlattSchliessen(w);
}

void BauteilblaetterSchliessen(const TRBauteil* typ)
{
    TOffeneFenster& f = Fensterverzeichnis();
    BbSchliessen({&f.Bauteildatenblaetter, &f.Periodendatenblaetter, &f.Temperaturverlaufblaetter,
                  &f.Temperaturdiagramme, &f.Glaserdiagramme},
                 [typ](const TListenfenster& e) {
                     // Windows on project components, whose Nummer is not -1, stay open. Types are
                     // compared by content, not by address, so a window on another copy of the
                     // same record closes too.
                     return e.RBauteil && e.RBauteil->Nummer == -1 && (!typ || *e.RBauteil == *typ);
                 });
}

void FensterblaetterSchliessen(const TRFenster* typ)
{
    BbSchliessen({&Fensterverzeichnis().Fensterdatenblaetter}, [typ](const TListenfenster& e) {
        // Sheets of placed windows are left alone, even when their type matches.
        return e.RFenster && !e.PFenster && e.RFenster->Nummer == -1 && (!typ || *e.RFenster == *typ);
    });
}
