// The additional-requirements chapter of the project sheet: the verdict of the summer heat
// protection, the requirements on the heating system and its boilers, on distribution and
// hot-water installations, on pipes and fittings and on mechanical ventilation, each with
// its verdict, and the block on failed minimum thermal resistances. The pages read the
// verdicts the variant's proof left; each is one framed text block.

#include "blaetter/TDatenWindow.h"
#include "blaetter/bauphysik/ZusatzanforderungenIds.h"

#include "gdi/TColor.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "programm/Texte.h"

#include <cstring>
#include <string>

namespace {

// Several requirements exist in versions whose ids follow one another from basis, and Wert227 is
// the distance: basis 100 and value 2 give text 102. Each group of ids must keep the same order.
// The sum is formed in a signed, wider type before it is cast back.
std::string ZaText(const TProjekt& v, UINT basis)
{
    return Text(static_cast<UINT>(static_cast<long long>(basis) + v.Wert227));
}

// A requirement of state zustand: left out at 0, its text at every other state, with the
// verdict line at 1 and 2.
void ZaAnforderung(std::string& text, int zustand, const std::string& anforderung)
{
    // Negative states are left out like 0. A state of 3 gives the requirement alone, without a
    // verdict. The text is appended, so the order of the calls is the order on the page.
    if (zustand <= 0) return;
    text += "\n" + anforderung;
    if (zustand == 1) text += "\n" + Text(IDS_ZA_ERFUELLT) + "\n";
    else if (zustand == 2) text += "\n" + Text(IDS_ZA_NICHT_ERFUELLT) + "\n";
}

// A condition of the ventilation, always shown, met when its flag is 1.
void ZaBedingung(std::string& text, int flag, const std::string& bedingung)
{
    // Unlike a requirement's state, a flag of 0 does not hide the text but reads as not met, as
    // does every value other than 1.
    text += "\n" + bedingung + "\n" + Text(flag == 1 ? IDS_ZA_ERFUELLT : IDS_ZA_NICHT_ERFUELLT) + "\n";
}

UINT ZaSommerurteil(const TProjekt& v)
{
    // Comes first because it overrides the kind of proof: without rooms none of the verdicts below
    // is reported.
    if (SommerNachweisOhneRaeume(v)) return IDS_ZA_SW_OHNE_RAUM;
    switch (v.SWNachweisart) {
    case 0:
        // Within this kind of proof SWBerechnungsvariante only selects the wording; whether it is
        // met comes from SW2003Erfuellt in both cases.
        if (v.SW2003Erfuellt) return v.SWBerechnungsvariante ? IDS_ZA_SW_A1_ERFUELLT : IDS_ZA_SW_2003_ERFUELLT;
        return v.SWBerechnungsvariante ? IDS_ZA_SW_A1_NICHT : IDS_ZA_SW_2003_NICHT;
    case 1: return v.SW2001Erfuellt ? IDS_ZA_SW_2001_ERFUELLT : IDS_ZA_SW_2001_NICHT;
    case 2: return IDS_ZA_SW_ANHANG;
    case 3: return IDS_ZA_SW_ERKLAERT;
    case 4: return IDS_ZA_SW_ERKLAERT_NICHT;
    case 5: return IDS_ZA_SW_UNGEPRUEFT;
    // 0 stands for no verdict; the caller then leaves the line empty and looks up no text.
    default: return 0;
    }
}

} // namespace

void TDatenWindow::KapitelZusatzanforderungen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "KapitelZusatzanforderungen";
    RenovierungsKapitelZeichnen(dc, IDS_ZA_KAPITEL, zeichnen, false);
}

void TDatenWindow::SommerschutzErgebnisZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "SommerschutzErgebnisZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    const UINT urteil = ZaSommerurteil(*v);
    // The text member is a character array that may be filled to its last byte without a
    // terminator, so its length is bounded by its size. This works only while it is an array; with
    // a pointer sizeof would give the pointer's size.
    Blocktext = "\n" + ::Text(IDS_ZA_SOMMERSCHUTZ) + "\n\n" + (urteil ? ::Text(urteil) : std::string()) + "\n\n" +
                std::string(v->Text19292, strnlen(v->Text19292, sizeof v->Text19292));
    // The drawing call gets no text as an argument, so Blocktext must be complete before it; the
    // same holds for the blocks below.
    RenovierungsblockZeichnen(dc, zeichnen);
}

void TDatenWindow::BeheizungsartZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "BeheizungsartZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    // Indexed directly by Sonderheizung, so the order of the entries is fixed by the stored values
    // 0 to 6.
    static constexpr UINT Beheizung[7] = {IDS_ZA_HEIZKESSEL, IDS_ZA_KWK, IDS_ZA_ERNEUERBAR, IDS_ZA_EINZELFEUER,
                                          IDS_ZA_SONSTIGE, IDS_ZA_SPEICHERHEIZUNG, IDS_ZA_SONSTIGE_ANLAGE};
    Blocktext = "\n";
    // A value outside the table adds no name, and the rest of the block is still written.
    if (v->Sonderheizung >= 0 && v->Sonderheizung <= 6) Blocktext += ::Text(Beheizung[v->Sonderheizung]);
    // Only with a boiler system do the boiler requirements follow; otherwise a single sentence
    // says that there is none, whatever states are stored.
    if (v->Kesselanlage) {
        Blocktext += ".\n" + ::Text(IDS_ZA_HEIZSYSTEM) + "\n";
        ZaAnforderung(Blocktext, v->ZaCEKennzeichnung, ZaText(*v, IDS_ZA_CE));
        ZaAnforderung(Blocktext, v->ZaNiedertemperaturkessel, ZaText(*v, IDS_ZA_NT_BRENNWERT));
        ZaAnforderung(Blocktext, v->ZaPrimaerenergiebedarf, ZaText(*v, IDS_ZA_AUSNAHME_BESTAND));
        ZaAnforderung(Blocktext, v->ZaKesseldaemmung, ZaText(*v, IDS_ZA_KESSELDAEMMUNG));
    } else {
        Blocktext += ".\n" + ::Text(IDS_ZA_KEIN_HEIZSYSTEM) + "\n";
    }
    Blocktext += "\n";
    RenovierungsblockZeichnen(dc, zeichnen);
}

// Holds the requirements on distribution, pumps, storage and room-wise control; those on the pipes
// stand in AnforderungVerteilungZeichnen. With all states at 0 only the heading is drawn.
void TDatenWindow::AnforderungHeizungsanlageZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungHeizungsanlageZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    Blocktext = "\n" + ::Text(IDS_ZA_VERTEILUNG) + "\n";
    ZaAnforderung(Blocktext, v->ZaZentralheizung, ZaText(*v, IDS_ZA_ZENTRALHEIZUNG));
    ZaAnforderung(Blocktext, v->ZaUmwaelzpumpe, ZaText(*v, IDS_ZA_UMWAELZPUMPE));
    ZaAnforderung(Blocktext, v->ZaZirkulationspumpe, ZaText(*v, IDS_ZA_ZIRKULATION));
    ZaAnforderung(Blocktext, v->ZaWarmwasserspeicher, ZaText(*v, IDS_ZA_SPEICHER));
    ZaAnforderung(Blocktext, v->ZaRaumweiseRegelung, ZaText(*v, IDS_ZA_RAUMWEISE));
    RenovierungsblockZeichnen(dc, zeichnen);
}

void TDatenWindow::AnforderungVerteilungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungVerteilungZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    Blocktext = "\n" + ::Text(IDS_ZA_ROHRLEITUNGEN) + "\n";
    // The three pipe requirements have separate states, so none, one or several can appear
    // together.
    ZaAnforderung(Blocktext, v->ZaDaemmdicken, ZaText(*v, IDS_ZA_ROHR_1));
    ZaAnforderung(Blocktext, v->ZaDaemmstoff035, ZaText(*v, IDS_ZA_ROHR_2));
    ZaAnforderung(Blocktext, v->ZaDaemmdickenVermindert, ZaText(*v, IDS_ZA_ROHR_3));
    RenovierungsblockZeichnen(dc, zeichnen);
}

void TDatenWindow::AnforderungLueftungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "AnforderungLueftungZeichnen";
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    Blocktext = "\n" + ::Text(IDS_ZA_LUEFTUNG) + ": \n\n" + ::Text(IDS_ZA_LUEFTUNG_WENN);
    // The conditions always appear with a verdict, while the three requirements at the end vanish
    // at state 0.
    ZaBedingung(Blocktext, v->LA_BedingungA, ZaText(*v, IDS_ZA_DICHTHEIT));
    // The supply air condition belongs only to edition 2. Its text and the last three are fixed
    // ones, not shifted by Wert227.
    if (v->EnEVAusgabe == 2) ZaBedingung(Blocktext, v->LA_BedingungB, ::Text(IDS_ZA_ZULUFT));
    ZaBedingung(Blocktext, v->LA_BedingungC, ZaText(*v, IDS_ZA_LUFTWECHSEL));
    ZaAnforderung(Blocktext, v->ZaWRGKennwerte, ::Text(IDS_ZA_WRG_KENNWERTE));
    ZaAnforderung(Blocktext, v->ZaNutzerBeeinflussung, ::Text(IDS_ZA_NUTZER));
    ZaAnforderung(Blocktext, v->ZaWRGVorrang, ::Text(IDS_ZA_WRG_VORRANG));
    RenovierungsblockZeichnen(dc, zeichnen);
}

// Reads no variant and tests nothing: the text is the same each time, so whether the block belongs
// in the sheet has to be settled before the call.
void TDatenWindow::MindestwaermeschutzZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "MindestwaermeschutzZeichnen";
    Blocktext = "\n" + ::Text(IDS_ZA_MINDESTWERTE) + "\n\n\n" + ::Text(IDS_ZA_MINDESTWERTE_NICHT) + "\n\n";
    RenovierungsblockZeichnen(dc, zeichnen);
}
