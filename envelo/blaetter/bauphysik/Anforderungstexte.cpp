// The short verdict blocks between the tables of the component and window sheets: the
// minimum insulation of a roller-shutter box, the radiator in front of a window and the
// joint permeability class; and the requirement texts of older editions, which no page list
// emits. Each writes one framed text block; a verdict not met is written in the warning
// colour, and the colour is black again when the block ends.

#include "blaetter/TDatenWindow.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/FensterblattIds.h"
#include "sommer/SommerIds.h"

#include "einstellungen/TBtTextGroessen.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRFenster.h"
#include "records/TEinfachBauteil.h"
#include "toolbelt/QVRSprintf.h"

#include <string>

using namespace bauphysik;

namespace {

// This value is only printed in the shutter-box text. The verdict beside it comes from
// RollladenkastenPruefung, so a change here alters the stated requirement but not the outcome of
// the check.
constexpr double RMinRollladenkasten = 1.0; // required mean R of a roller-shutter box [m2 K/W]
// Printed by RollladenUWertZeichnen with one decimal, as "0.6". That method takes its verdict from
// a stored state, so nothing is compared against this number here.
constexpr double UMaxRollladenkasten = 0.6;  // U of the roller-shutter box area, older rules [W/(m2 K)]

// The umlauts are single-byte codes written as hex escapes. A hex escape swallows every following
// hex digit, so the literal is split wherever the next letter is a to f: "\xDF" "en" and "\xE4"
// "chen" would otherwise be read as one longer code. Before "r" or "n" no split is needed. Keep
// this in mind when editing any German text below.
const char* const HeizkoerperAnforderung =
    " An Heizk\xF6rpern, die weniger als 1,50 m vor au\xDF" "en liegenden Fensterfl\xE4" "chen angeordnet werden, "
    "sind zur Begrenzung der Abstrahlungsverluste geeignete fensterseitige Abdeckungen, die nicht demontierbar "
    "oder in den Heizk\xF6rper integriert sind, anzubringen. Der W\xE4rmedurchgangskoeffizient U der "
    "Fensterfl\xE4" "chen in diesen Bereichen darf 1,5 W/(m\xB2K) nicht \xFC" "berschreiten (EnEV, \xA7 6, "
    "Absatz (3)). \n";

// The sentences of the radiator states 1 to 3 (the cover or U_w, or both, fail).
const char* const HeizkoerperUrteil[] = {
    "\nDer U-Wert ist gr\xF6\xDF" "er als 1.5 W/(m\xB2K), die Heizk\xF6rperabdeckung erf\xFCllt obige Anforderung, "
    "d.h. die Anforderung ist insgesamt nicht erf\xFCllt.",
    "\nDer U-Wert ist kleiner als 1.5 W/(m\xB2K), die Heizk\xF6rperabdeckung erf\xFCllt obige Anforderung nicht, "
    "d.h. die Anforderung ist insgesamt nicht erf\xFCllt.",
    "\nDer U-Wert ist gr\xF6\xDF" "er als 1.5 W/(m\xB2K), die Heizk\xF6rperabdeckung erf\xFCllt obige Anforderung "
    "ebenfalls nicht, d.h. die Anforderung ist insgesamt nicht erf\xFCllt.",
};

// Selects the entry of the per-procedure arrays PassivhausStatus and PruefungGesamt, so both need
// a place for each index GueltigerVerfahrensindex can return.
int Rechenindex(const TProjekt& v) { return v.GueltigerVerfahrensindex(); }

} // namespace

// Writes the stored verdict of one shutter box together with the required and the present R. The
// check itself is not repeated here: a RollladenkastenPruefung of 1 reads as met, and any other
// value, 0 included, reads as not met.
void TDatenWindow::RollladenkastenZeichnen(TDC& dc, TEinfachBauteil* teil, int zeichnen)
{
    // Set ahead of the null check, so the block carries this name even when the method leaves
    // without drawing. The other blocks keep the same order.
    AktBlock.Seitenfunktion = "RollladenkastenZeichnen";
    if (!teil) return;
    std::string urteil;
    if (teil->RollladenkastenPruefung == 1) {
        urteil = " " + Programmtext(IDS_SPALTE_ERFUELLT) + "!";
    } else {
        dc.SetTextColor(TextGroessen->Farben[TBtTextGroessen::Warnung]);
        urteil = " " + Programmtext(IDS_FB_NICHT_ERFUELLT) + "!";
    }
    // Starts a new line and indents it, so that the two R lines stand below the heading.
    const std::string einzug = "\n           ";
    // The two R texts from the resources serve as format strings themselves, each fed one double.
    // Whoever edits or translates them has to keep exactly one matching floating-point placeholder
    // in each.
    TiteltextSetzen(" " + Programmtext(IDS_FB_ROLLLADENKASTEN) + ": " + urteil + einzug +
                    QVR_format(Programmtext(IDS_FB_R_GEFORDERT).c_str(), RMinRollladenkasten) + einzug +
                    QVR_format(Programmtext(IDS_FB_R_VORHANDEN).c_str(), teil->RRollladenkasten) +
                    "\n (DIN 4108-2, Kap. 5.2.2) ");
    TextblockZeichnen(dc, Titeltext.data(), zeichnen);
    // Sets black outright instead of restoring the colour found on entry, so a caller that draws
    // in another colour has to select it again. The early return above comes before any colour
    // change and therefore needs no reset.
    dc.SetTextColor(TColor(0, 0, 0));
}

// Prints the full radiator requirement and appends a sentence chosen by the state stored in the
// placed window. The TRFenster argument is not used; the window comes through the untyped second
// pointer.
void TDatenWindow::HeizkoerperVorFensterZeichnen(TDC& dc, TRFenster*, void* zweites, int zeichnen)
{
    AktBlock.Seitenfunktion = "HeizkoerperVorFensterZeichnen";
    // The cast is unchecked: the caller must hand over a TPFenster behind the void pointer. A null
    // pointer ends the block without text.
    const auto* p = static_cast<const TPFenster*>(zweites);
    if (!p) return;
    // No check fills the state yet: state 0 says so rather than claiming the requirement met.
    std::string text = HeizkoerperAnforderung;
    // The states 1 to 3 map to the sentences 0 to 2, so state 2 picks HeizkoerperUrteil[1], where
    // U is met and the cover fails. The range test protects the array: a value outside 0 to 3
    // leaves the bare requirement without a verdict.
    const int zustand = p->AnforderungNichtErfuellt;
    if (zustand == 0) text += Programmtext(IDS_FB_HEIZKOERPER_UNGEPRUEFT);
    else if (zustand >= 1 && zustand <= 3) text += HeizkoerperUrteil[zustand - 1];
    TiteltextSetzen(text);
    TextblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

// Nothing here compares the two classes. The text states the failed verdict for any pair of
// values, so the decision whether this block belongs on the sheet has to fall before the call.
void TDatenWindow::FugendurchlaessigkeitZeichnen(TDC& dc, TRFenster* fenster, void*, int zeichnen)
{
    AktBlock.Seitenfunktion = "FugendurchlaessigkeitZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!fenster || !v) return;
    dc.SetTextColor(TextGroessen->Farben[TBtTextGroessen::Warnung]);
    // The casts give %d the int it reads from the variable arguments, whatever type the two class
    // fields have.
    TiteltextSetzen(QVR_format("%s%s%s%d%s%d", " Anforderung an Fugendurchl\xE4ssigkeit nach EnEV \xA7 5 (1): ",
                               " Nicht erf\xFCllt! ", "\n Fugendurchl\xE4ssigkeit minimal zul\xE4ssig: Klasse ",
                               static_cast<int>(v->MinFugenklasse), ".     Vorhanden: Klasse ",
                               static_cast<int>(fenster->Fugenklasse)));
    TextblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

// --- texts of older editions, not emitted ---

void TDatenWindow::RollladenUWertZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "RollladenUWertZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    std::string text = QVR_format("%s%2.1lf%s", "Der U-Wert im Bereich von Rollladenk\xE4sten darf den Wert ",
                                  UMaxRollladenkasten,
                                  " W/(m\xB2K) nicht \xFC" "berschreiten. \n(WSCHVO, Anlage 1, Ziffer 1.6.1) \n\n");
    // Without a project or variant the state falls back to 0, so the requirement is still printed,
    // just with no verdict sentence. Most of the neighbouring methods draw nothing in that case.
    const int zustand = v ? v->MindestwaermeschutzRollladenkasten : 0;
    if (zustand == 1) text += "Diese Anforderung wird von allen Bauteilen erf\xFCllt. ";
    if (zustand == 2) {
        dc.SetTextColor(TextGroessen->Farben[TBtTextGroessen::Warnung]);
        text += "Diese Anforderung wird von mindestens einem Bauteil nicht erf\xFCllt. ";
    }
    TiteltextSetzen(text);
    TextblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

// Gives a verdict for the values 0, 1, 4 and 5 of WelcherNachweisEnEV and stays silent for the
// others, for a missing variant and for a check that was not made.
void TDatenWindow::TransmissionsverlustErgebnisZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "TransmissionsverlustErgebnisZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    const int n = WelcherNachweisEnEV(*v);
    if (n != 0 && n != 1 && n != 4 && n != 5) return;
    // The verdict of the check (rounded as the regulation rounds), which the table beside
    // it shows too; a check not made gives no verdict text.
    const int k = n == 1 || !v->VereinfachtesVerfahren ? 0 : 1;
    // The conditional binds after the ||, so k is 1 only when the simplified procedure is set and
    // n is not 1. With n = 4 and that procedure set, PruefungHT[1] is read; with n = 1 it is
    // PruefungHT[0] either way.
    if (v->PruefungHT[k] == NachweisEntfaellt) return;
    // Selects both the colour and the text number: 8305 when too high and 8304 otherwise, plus
    // Wert227. An offset of 2 thus gives 8307 or 8306.
    const bool zuHoch = v->PruefungHT[k] == NachweisNichtErfuellt;
    if (zuHoch) dc.SetTextColor(TextGroessen->Farben[TBtTextGroessen::Warnung]);
    // The verdict texts of the requirements chapter, by edition.
    TiteltextSetzen(Programmtext(static_cast<UINT>((zuHoch ? 8305 : 8304) + v->Wert227)));
    TextblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

// Needs neither project nor variant and leaves the text colour as it found it.
void TDatenWindow::ZusatzanforderungenEinleitungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "ZusatzanforderungenEinleitungZeichnen";
    TiteltextSetzen("\n " + Programmtext(IDS_FB_ZUSATZANFORDERUNGEN) + ":\n ");
    TextblockZeichnen(dc, Titeltext.data(), zeichnen);
}

namespace {

// The two head lines and the figures line of the low-energy and passive-house texts.
std::string Bedarfstabelle(const char* einheit, double vorhanden, const char* vergleich, double erforderlich)
{
    // The leading std::string makes the + signs join text; two bare literals could not be added.
    // The comparison sign arrives with its own blanks in vergleich, and these place the second
    // figure below its heading, so their number belongs to the layout.
    return std::string("               spezifischer Jahresheizw\xE4rmebedarf in ") + einheit + " \n " +
           "               vorhanden                erforderlich \n " + std::string(20, ' ') +
           QVR_format("%2.1lf", vorhanden) + vergleich + QVR_format("%2.1lf", erforderlich) + " ";
}

} // namespace

void TDatenWindow::NiedrigenergiehausZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "NiedrigenergiehausZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    // The percent sign sits in an argument for %s and is printed as it stands. Moved into the
    // format string it would have to be doubled.
    std::string text = QVR_format("%s%2.1lf%s",
                                  "Dieses Geb\xE4ude wird in Niedrigenergiebauweise erstellt und muss Anforderungen "
                                  "erf\xFCllen, welche ",
                                  v->NiedrigenergieUnterschreitung, " % unter denen der EnEV liegen. \n\n");
    // The low-energy state per procedure has no field of its own in the variant: the page says
    // nothing more until a check fills one.
    TiteltextSetzen(text);
    TextblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

void TDatenWindow::PassivhausZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "PassivhausZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    std::string text = QVR_format("%s%2.1lf%s",
                                  "Dieses Geb\xE4ude wird in Passivbauweise erstellt und muss Anforderungen erf\xFCllen, "
                                  "welche unter ",
                                  v->PassivhausGrenzwert, " kWh/(m\xB2" "a) liegen. \n\n");
    // State 1 is met, 2 is not met and 3 means that no living area was entered. Any other state
    // leaves just the requirement sentence. The warning colour goes with state 2 alone, so the
    // missing living area is reported in the current colour.
    const int zustand = v->PassivhausStatus[Rechenindex(*v)];
    if (zustand == 3) {
        text += "Der vorhandene spezifische Jahresheizw\xE4rmebedarf kann nicht berechnet werden, da keine "
                "Wohnfl\xE4" "che eingegeben wurde!  ";
    } else if (zustand == 1) {
        text += Bedarfstabelle("kWh/(m\xB2" "a)", -999.99, "            <             ", v->PassivhausGrenzwert) +
                "\n\n Das Projekt erf\xFCllt diese Anforderungen. ";
    } else if (zustand == 2) {
        dc.SetTextColor(TextGroessen->Farben[TBtTextGroessen::Warnung]);
        text += Bedarfstabelle("kWh/(m\xB2" "a)", -999.99, "            >             ", v->PassivhausGrenzwert) +
                "\n\n Das Projekt erf\xFCllt diese Anforderungen nicht. ";
    }
    TiteltextSetzen(text);
    TextblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

// Reads nothing from the project, so the block has the same text for any variant and also appears
// when none is loaded.
void TDatenWindow::HeizkoerperProjektZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "HeizkoerperProjektZeichnen";
    // The variant keeps no radiator state of its own: the requirement reads as not to be checked.
    TiteltextSetzen(std::string(HeizkoerperAnforderung) + "\nDie Anforderung muss nicht gepr\xFC" "ft werden.");
    TextblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

// Project-wide counterpart of the joint class block for a single window. The class in the text is
// the variant's minimum, while the verdict is a stored state: 1 for all windows met, 2 for at
// least one failing, and no sentence for other values.
void TDatenWindow::FugendurchlaessigkeitProjektZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "FugendurchlaessigkeitProjektZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    std::string text = QVR_format("%s%d%s",
                                  "Die Fugendurchl\xE4ssigkeit der au\xDF" "en liegenden Fenster und Fenstert\xFCren muss "
                                  "mindestens den Anforderungen der Klasse ",
                                  static_cast<int>(v->MinFugenklasse),
                                  " gen\xFCgen. \n(WSCHVO, Anlage 4, Ziffer 1.1) \n\n");
    if (v->Fugendurchlaessigkeit == 1) text += "Diese Anforderung wird von allen Fenstern erf\xFCllt. ";
    if (v->Fugendurchlaessigkeit == 2) {
        dc.SetTextColor(TextGroessen->Farben[TBtTextGroessen::Warnung]);
        text += "Diese Anforderung wird von mindestens einem Fenster nicht erf\xFCllt. ";
    }
    TiteltextSetzen(text);
    TextblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

void TDatenWindow::NachweisErgebnisZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "NachweisErgebnisZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    // The value 1 alone counts as met; any other result takes the branch below and is written as
    // not met in the warning colour.
    if (v->PruefungGesamt[Rechenindex(*v)] == 1) {
        TiteltextSetzen("\n Der Nachweis nach der Energieeinsparverordnung EnEV ist erf\xFCllt. \n ");
    } else {
        dc.SetTextColor(TextGroessen->Farben[TBtTextGroessen::Warnung]);
        TiteltextSetzen("\n Der Nachweis nach der Energieeinsparverordnung EnEV ist nicht erf\xFCllt. \n ");
    }
    TextblockZeichnen(dc, Titeltext.data(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}

// Names the measure as a new or an existing building. Any value of Bestandsgebaeude other than 1
// counts as new, and the kind of measure is then not looked at.
void TDatenWindow::MassnahmeZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "MassnahmeZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    if (v->Bestandsgebaeude != 1) {
        // The text is assembled in Blocktext instead of Titeltext because the branches below
        // extend it with +=.
        Blocktext = "\nMassnahme: Zu errichtendes Geb\xE4ude \n\n";
    } else {
        Blocktext = "\nMassnahme: Bestehendes Geb\xE4ude \n\n";
        if (v->BestandMassnahme == 0)
            Blocktext += "\n\xC4nderung von Bauteilen \n\n\nHier steht dann, welche Bauteile ge\xE4ndert wurden und "
                         "welche Anforderungen an die Bauteile bestehen \n\n";
        else if (v->BestandMassnahme == 1)
            Blocktext += "\nBauliche Erweiterung \n\n\nHier steht dann, um welche Massnahme es sich konkret handelt \n\n";
    }
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    dc.SetTextColor(TColor(0, 0, 0));
}
