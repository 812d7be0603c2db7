// The furniture of every sheet page: the frame around the printable area (with the logo box),
// the logo, the header and the footer with their texts, whose placeholders are filled from
// the sheet's project before each dispatcher run.

#include "blaetter/TDatenWindow.h"

#include "blaetter/TFirmenLogo.h"

#include "dewpoint/text/TText.h"
#include "einstellungen/TBtKopfzeileGroessen.h"
#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TLogoGroessen.h"
#include "einstellungen/TRahmenGroessen.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include "gdi/GdiObjects.h"

#include <cstring>

namespace {

// Draws what surrounds a sheet page's content and prepares the header and footer texts for it. The
// texts come first: KopfFusszeilenKontextSetzen gathers page and project values, then
// KopfFusszeilenTexteSetzen fills Kopfzeilentexte from the templates, with entries 0 to 2 for the
// header and 3 to 5 for the footer. SeitenelementeZeichnen compares the current block with the
// previous one to find page starts and calls the drawing methods. Frame and header both ask
// LogoboxDa, so that they agree on whether the logo strip is taken.
constexpr int Kopfhoehe = 30; // [page units] the header's and the footer's box
constexpr int Kopfeinzug = 10; // [page units] from the printable area's left and right

} // namespace

// --- header and footer texts ---

TKopfzeileData TDatenWindow::KopfzeilenDaten() const
{
    TKopfzeileData d;
    const TBtKopfzeileGroessen& k = *KopfzeileGroessen;
    d.Seitenformat = k.Seite;
    d.Datumsformat = k.Datum;
    d.Projektdatumformat = k.DateiDatum;
    const char* vorlagen[6] = {k.TextKopfzeileL, k.TextKopfzeileM, k.TextKopfzeileR,
                               k.TextFusszeileL, k.TextFusszeileM, k.TextFusszeileR};
    // strnlen stops at the field's end, so a text that fills its array without a terminator is
    // still read correctly. The size of the first array serves for all six, which therefore must
    // be equally long.
    for (size_t i = 0; i < 6; ++i) d.Vorlagen[i] = std::string(vorlagen[i], strnlen(vorlagen[i], sizeof k.TextKopfzeileL));
    return d;
}

void TDatenWindow::KopfFusszeilenKontextSetzen()
{
    TKopfFusszeilenKontext& k = KopfFusszeilenKontext;
    k.Seite = Text->SichtbareSeite + 1;
    k.Seitenzahl = Text->Seitenanzahl;
    if (Projektblatt() && Projekt) {
        k.Projektpfad = Projekt->Pfad().string();
        k.Dateiname = Projekt->GetFileName(1);
        // The description the program keeps of the project (read when it was opened and
        // written back by its dialog).
        const char* erster = Projekt->Beschreibung.Spalte1[0];
        // The length is bounded by the column's size, as the text may fill it without a
        // terminator.
        k.Projekt = std::string(erster, strnlen(erster, sizeof Projekt->Beschreibung.Spalte1[0]));
    } else {
        k.Projektpfad = " ";
        k.Projekt = " ";
    }
}

void TDatenWindow::PlatzhalterWerteBilden(std::array<std::string, 6>& werte, const TKopfFusszeilenKontext& kontext,
                                          const TKopfzeileData& daten, bool keinProjekt)
{
    std::string variante;
    // The variant name stays empty when there is no project or no active variant.
    if (Projekt && Projekt->AktVariante) {
        const TProjekt& v = *Projekt->AktVariante;
        variante.assign(v.Name, strnlen(v.Name, sizeof v.Name));
    }
    werte = PlatzhalterWerte(kontext, daten, ErsteSeitennummer, variante, keinProjekt, Heute());
}

// Replaces within `text` itself; the pointer returned points into that string and is valid only
// until it is changed or destroyed. The call with the leading :: goes to the free function, not
// back to this method.
const char* TDatenWindow::PlatzhalterErsetzen(std::string& text, const TKopfFusszeilenKontext& kontext,
                                              const TKopfzeileData& daten, bool keinProjekt)
{
    std::array<std::string, 6> werte;
    PlatzhalterWerteBilden(werte, kontext, daten, keinProjekt);
    ::PlatzhalterErsetzen(text, werte, keinProjekt);
    return text.c_str();
}

void TDatenWindow::KopfFusszeilenTexteSetzen(bool keinProjekt)
{
    const TKopfzeileData daten = KopfzeilenDaten();
    for (size_t i = 0; i < 6; ++i) {
        // Each run starts from the template again, because the replacement overwrites the
        // placeholders. Reusing the last result would keep the old page number.
        Kopfzeilentexte[i] = daten.Vorlagen[i];
        PlatzhalterErsetzen(Kopfzeilentexte[i], KopfFusszeilenKontext, daten, keinProjekt);
    }
}

// --- page elements ---

bool TDatenWindow::LogoboxDa() const
{
    // Plazierung 0 puts the logo on the first page only, any other value on every page.
    return LogoGroessen->LogoInclude == 1 && (LogoGroessen->Plazierung != 0 || Text->SichtbareSeite == 0);
}

void TDatenWindow::SeitenelementeZeichnen(TDC& dc, int zeichnen)
{
    const bool gezeigt = AktBlockGezeigt();
    // A block opens a page when its page number is higher than that of the block before it.
    const bool seitenanfang = AktBlock.Seite > VorBlock.Seite;
    // The first page's frame comes from the dispatcher; its status text from its first block.
    if ((seitenanfang || VorBlock.Nummer == 0) && zeichnen == 1 && gezeigt) StatusSeite();
    // The frame precedes logo and texts, since GDI's Rectangle and RoundRect also fill their
    // inside with the current brush and could cover what is already there.
    if (seitenanfang && zeichnen == 1 && gezeigt) SeitenrahmenZeichnen(dc, 1);
    if (LogoGroessen->LogoInclude == 1 && FirmenLogo &&
        (LogoGroessen->Plazierung != 0 || Text->SichtbareSeite == 0)) {
        // The logo gets the top strip of the printable area, LogoHoehe high. Its position is set
        // even when the block is not shown; only the drawing depends on that.
        FirmenLogo->PositionSetzen(
            TRect(Druckbereich.left, Druckbereich.top, Druckbereich.right, Druckbereich.top + LogoHoehe),
            LogoGroessen->Orientierung);
        if (gezeigt) FirmenLogo->Zeichnen(dc, Text->Drucken != 0);
    }
    if ((VorBlock.Nummer == 0 || seitenanfang) && gezeigt) {
        // For these three kinds of sheet the first page carries neither header nor footer; they
        // begin on the second.
        const bool deckblatt = Art == 0 || Art == 4 || Art == 21;
        if (!deckblatt || Text->SichtbareSeite > 0) {
            if (SeitenGroessen->Kopfzeile == 1) KopfzeileZeichnen(dc, zeichnen);
            if (SeitenGroessen->Fusszeile == 1) FusszeileZeichnen(dc, zeichnen);
        }
    }
}

// Kinds 0 and 2 draw one frame, square or rounded. Kinds 1 and 3 split it into logo strip and
// remainder if the logo is on this page, and otherwise draw it whole. Another value draws nothing.
void TDatenWindow::SeitenrahmenZeichnen(TDC& dc, int zeichnen)
{
    if (zeichnen != 1 || SeitenGroessen->Seitenumrandung != 1) return;
    const TPen alterStift = dc.GetPen();
    dc.SelectObject(TPen(RahmenGroessen->Farbe, RahmenGroessen->Stiftdicke));
    const TRect& d = Druckbereich;
    const bool logobox = LogoboxDa();
    const TRect box(d.left, d.top, d.right, d.top + LogoHoehe);
    // Both boxes share an edge: with top 100, LogoHoehe 200 and bottom 2800 the strip runs from
    // 100 to 300 and the rest from 300 to 2800.
    const TRect rest(d.left, d.top + LogoHoehe, d.right, d.bottom);
    const TPoint ecke(25, 25);
    switch (RahmenGroessen->Rahmenart) {
    case 0: dc.Rectangle(d); break;
    case 1:
        if (logobox) {
            dc.Rectangle(box);
            dc.Rectangle(rest);
        } else {
            dc.Rectangle(d);
        }
        break;
    case 2: dc.RoundRect(d, ecke); break;
    case 3:
        if (logobox) {
            dc.RoundRect(box, ecke);
            dc.RoundRect(rest, ecke);
        } else {
            dc.RoundRect(d, ecke);
        }
        break;
    default: break;
    }
    // Puts the earlier pen back, so that later drawing does not inherit the frame's colour and
    // width.
    dc.SelectObject(alterStift);
}

void TDatenWindow::KopfzeileZeichnen(TDC& dc, int zeichnen)
{
    // The header moves below the logo strip where there is one: top 100 and LogoHoehe 200 give a
    // box from 300 to 330.
    const int oben = Druckbereich.top + (LogoboxDa() ? LogoHoehe : 0);
    Kopfzeilenbox(dc, zeichnen, TRect(Druckbereich.left + Kopfeinzug, oben, Druckbereich.right - Kopfeinzug, oben + Kopfhoehe),
                  true);
}

void TDatenWindow::FusszeileZeichnen(TDC& dc, int zeichnen)
{
    Kopfzeilenbox(dc, zeichnen,
                  TRect(Druckbereich.left + Kopfeinzug, Druckbereich.bottom - Kopfhoehe, Druckbereich.right - Kopfeinzug,
                        Druckbereich.bottom),
                  false);
}

// Sets three texts on one line and draws a rule beside them. The outer texts take their measured
// width and the middle one is centred in what remains, so unequal outer texts shift it off the
// box's centre.
void TDatenWindow::Kopfzeilenbox(TDC& dc, int zeichnen, const TRect& box, bool kopf)
{
    if (zeichnen != 1) return;
    const size_t erster = kopf ? 0 : 3;
    const std::string& links = Kopfzeilentexte[erster];
    const std::string& mitte = Kopfzeilentexte[erster + 1];
    const std::string& rechts = Kopfzeilentexte[erster + 2];
    const auto schrift = kopf ? TBtTextGroessen::Kopfzeile : TBtTextGroessen::Fusszeile;
    const TFont alteSchrift = dc.GetFont();
    // The font must be selected before the widths are measured, as GetTextExtent uses the current
    // one.
    dc.SelectObject(TextGroessen->Fonts[schrift]);
    dc.SetTextColor(TextGroessen->Farben[schrift]);
    const int zugabe = kopf ? 10 : 0;
    // In a header box from 110 to 1990 with outer texts 200 and 100 wide, wl is 210 and wr 110.
    // The middle text is then centred between 320 and 1880, at 1100 instead of 1050.
    const int wl = (links.empty() ? 0 : dc.GetTextExtent(links.c_str()).cx) + zugabe;
    const int wr = (rechts.empty() ? 0 : dc.GetTextExtent(rechts.c_str()).cx) + zugabe;
    // DT_NOCLIP lets a text that is too long run past its rectangle instead of being cut off.
    constexpr unsigned Zeile = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP;
    dc.DrawText(links.c_str(), -1, TRect(box.left, box.top, box.left + wl, box.bottom), Zeile | DT_LEFT);
    dc.DrawText(mitte.c_str(), -1, TRect(box.left + wl, box.top, box.right - wr, box.bottom), Zeile | DT_CENTER);
    dc.DrawText(rechts.c_str(), -1, TRect(box.right - wr, box.top, box.right, box.bottom), Zeile | DT_RIGHT);
    dc.SelectObject(alteSchrift);
    // The text colour is set to black, not to its former value, unlike font and pen, which are
    // restored.
    dc.SetTextColor(TColor(0, 0, 0));
    const TPen alterStift = dc.GetPen();
    dc.SelectObject(*Stift[0]);
    // The rule lies on the side facing the page content: under the header, above the footer.
    const int y = kopf ? box.bottom : box.top;
    dc.MoveTo(box.left, y);
    dc.LineTo(box.right, y);
    dc.SelectObject(alterStift);
}
