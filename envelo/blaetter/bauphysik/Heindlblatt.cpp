// The periodic heat-transfer sheet: the Heindl characteristics of each section of a
// component type for a period of 24 h in two limiting cases, each as a diagram of the
// component between outside and inside with the case's boundary condition, the definitions
// of the values and the values of every section. The case blocks compute the sections'
// periodic values themselves, on every pass.

#include "blaetter/TDatenWindow.h"
#include "blaetter/Einpassen.h"

#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/BauphysikIds.h"
#include "blaetter/bauphysik/Physikblatt.h"
#include "blaetter/bauphysik/PhysikblattIds.h"

#include "dewpoint/glaser/DiagrammTexte.h"
#include "dewpoint/glaser/TBauteilGlaser.h"
#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiConstants.h"
#include "gdi/TDC.h"
#include "model/TRBauteil.h"
#include "records/TEinfachBauteil.h"
#include "texte/DatacoreTexte.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace bauphysik;

namespace {

// Goes into the calculation of the sections. The period line among the definitions spells out "T =
// 24 h" as text, so the two have to change together.
constexpr double Periode = 24.0;     // [h]
// The rectangle of the case text is laid out for this width with literals, 5 units off either
// rule: X + 5 to X + 445.
constexpr int Rahmenbreite = 450;    // [page units]
constexpr int Rahmenhoehe = 350;     // [page units]
// A section takes up to four text lines of height h, its heading included, so neighbours stay
// apart while h is at most 17 units.
constexpr int Bereichsabstand = 70;  // between the sections' lines [page units]

} // namespace

void TDatenWindow::HeindlTitelZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "HeindlTitelZeichnen";
    TitelSetzen(Titeltext, "\n " + Programmtext(IDS_PB_HEINDL_TITEL) + "\n");
    TitelblockZeichnen(dc, Titeltext.data(), zeichnen);
}

void TDatenWindow::HeindlErlaeuterungZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "HeindlErlaeuterungZeichnen";
    Blocktext = Programmtext(IDS_PB_HEINDL_ERLAEUTERUNG);
    TextblockZeichnen(dc, Blocktext.c_str(), zeichnen);
    // Leaves black as the text colour for whatever is drawn next on this device context.
    dc.SetTextColor(TColor(0, 0, 0));
}

void TDatenWindow::HeindlFallIZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "HeindlFallIZeichnen";
    HeindlTabelleZeichnen(dc, 1, zeichnen);
}

void TDatenWindow::HeindlFallIIZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "HeindlFallIIZeichnen";
    HeindlTabelleZeichnen(dc, 2, zeichnen);
}

void TDatenWindow::HeindlTabelleZeichnen(TDC& dc, int fall, int zeichnen)
{
    TRBauteil* bauteil = Bauteil;
    const bool fall1 = fall == 1;
    const int X = AktBlock.Rechteck.left;
    const int Y = AktBlock.Rechteck.top + (fall1 ? 40 : 0);
    // Provisional bottom at the frame's lower rule; the section loop moves it down when the values
    // reach further.
    AktBlock.Rechteck.bottom = Y + Rahmenhoehe;
    AktBlock.Hoehe = AktBlock.InhaltHoehe = AktBlock.Rechteck.bottom - AktBlock.Rechteck.top;
    const bool sichtbar = zeichnen == 1 && AktBlockGezeigt();
    // The drawing flag for the index text calls: with 0 they are used for the returned position
    // alone.
    const int z = sichtbar ? 1 : 0;
    const int cx = X + Rahmenbreite / 2, cy = Y + Rahmenhoehe / 2;
    // The component is a box of 100 by 200 units centred in the frame: L = X + 175, R = X + 275, T
    // = Y + 75, B = Y + 275.
    const int L = cx - 50, T = cy - 100, R = cx + 50, B = cy + 100;
    const TFont alteSchrift = dc.GetFont();
    TBauteilGlaser& g = *BauteilGlaser;

    // Joins the points in order. The first one is reached by MoveTo, so the list must hold at
    // least one point.
    const auto linie = [&](std::initializer_list<TPoint> punkte) {
        if (!sichtbar) return;
        auto p = punkte.begin();
        dc.MoveTo(*p);
        for (++p; p != punkte.end(); ++p) dc.LineTo(*p);
    };
    // An arrow on x whose shaft runs from `von` to the tip at `spitze`.
    const auto pfeil = [&](int x, int von, int spitze, int breite, int tiefe) {
        // The base of the head lies on the shaft's side of the tip. For von = T + 50, spitze = T +
        // 20 and tiefe = 5 it is T + 25, and the arrow points up.
        const int k = spitze + (von > spitze ? tiefe : -tiefe);
        linie({{x, von}, {x, spitze}});
        linie({{x, spitze}, {x - breite, k}, {x + breite, k}, {x, spitze}});
    };

    // 1 and 2: frame, component and the lines of the case.
    linie({{X, Y}, {X + Rahmenbreite, Y}, {X + Rahmenbreite, Y + Rahmenhoehe}, {X, Y + Rahmenhoehe}, {X, Y}});
    linie({{L, T}, {R, T}, {R, B}, {L, B}, {L, T}});
    // The outer pair of lines lies at T + 20 and B - 20, 160 units apart, against 20 units at the
    // inner side: the swing shrinks on its way through the component.
    linie({{L, T + 30}, {L - 20, T + 20}, {L - 120, T + 20}});
    linie({{L, B - 30}, {L - 20, B - 20}, {L - 120, B - 20}});
    if (fall1) {
        linie({{R + 20, cy}, {R + 120, cy}});
        linie({{R + 20, cy}, {R, cy - 10}, {R - 40, cy - 10}});
        linie({{R + 20, cy}, {R, cy + 10}, {R - 40, cy + 10}});
    } else {
        linie({{R, cy - 10}, {R + 120, cy - 10}});
        linie({{R, cy + 10}, {R + 120, cy + 10}});
    }
    pfeil(L - 50, T + 50, T + 20, 4, 5);
    pfeil(L - 50, B - 50, B - 20, 4, 5);
    // The arrows mark the 20 units between the inner lines where these run level: inside the
    // component in case I, to its right in case II.
    const int xi = fall1 ? R - 20 : R + 60;
    pfeil(xi, cy - 25, cy - 10, 5, 6);
    pfeil(xi, cy + 25, cy + 10, 5, 6);

    // 3: the component's name above the case I diagram.
    if (fall1 && bauteil) {
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Titel]);
        const std::string name = Programmtext(IDS_BP_BAUTEIL) + ": " + Feld(bauteil->Name);
        // Measured in the title font, so that the name's line ends 5 units above the frame
        // whatever its height.
        const int hoehe = dc.GetTextExtent(name.c_str()).cy;
        if (sichtbar) dc.TextOut(X + 5, Y - 5 - hoehe, name.c_str());
        dc.SelectObject(alteSchrift);
    }

    // 4 and 5: the line step and the case text.
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Formel]);
    // The line step of everything below. It is taken with the formula font selected, and in both
    // passes, since the block's height depends on it.
    const int h = dc.GetTextExtent(" TextSize ").cy;
    if (sichtbar) {
        const std::string text = Programmtext(fall1 ? IDS_PB_FALL_I : IDS_PB_FALL_II);
        dc.DrawText(text.c_str(), -1, TRect(X + 5, Y + 5, X + 445, Y + 55), DT_WORDBREAK);
    }

    // Returns the x at which the next piece starts. Nested calls therefore write from the inside
    // out: the innermost piece stands leftmost.
    const auto ix = [&](int x, int y, const std::string& text, const char* index = "") {
        return g.IndexMitReturn(dc, x, y, text.c_str(), index, 1, z);
    };
    const auto sym = [&](int x, int y, const char* text, const char* index = "") {
        return g.SymIndexMitReturn(dc, x, y, text, index, 1, z);
    };
    // Plain pieces, in the formula font.
    const auto schlicht = [&](int x, int y, const std::string& text) {
        // Selects its font on each call because it puts the former one back at the end; the width
        // has to be measured before that.
        dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Formel]);
        if (sichtbar) dc.TextOut(x, y, text.c_str());
        const int breite = dc.GetTextExtent(text.c_str()).cx;
        dc.SelectObject(alteSchrift);
        return x + breite;
    };
    const std::string variabel = " = " + Programmtext(IDS_PB_VARIABEL);
    const std::string konstant = " = " + Programmtext(IDS_PB_KONSTANT);

    // 6: the labels of the diagram.
    schlicht(ix(L - 110, T - h - 5, "q", "a"), T - h - 5, variabel);
    schlicht(ix(R + 50, T - h - 5, "q", "i"), T - h - 5, fall1 ? variabel : konstant);
    schlicht(sym(L - 110, T, "J", "a"), T, " : ");
    if (fall1) {
        schlicht(sym(R + 30, cy - h - 5, "J", "i"), cy - h - 5, konstant);
        schlicht(ix(R + 30, cy + 5, "A", "i"), cy + 5, " = 0 ");
    }
    // Level with cy, the middle between the outer lines at T + 20 and B - 20.
    ix(L - 70, cy, "2 A", "a");
    // Left of the amplitude lines, which start 10 units right of the middle.
    if (fall1) ix(cx - 20, cy - h / 2, "2 A", "o");
    else ix(ix(R + 30, cy - h - 30, "2 A", "i"), cy - h - 30, " = 2 A", "o");
    // This row explains the index letters, each standing under its place in the diagram: a
    // outside, D in the component, o at its inner face, i inside.
    schlicht(X + 5, B + 5, " " + Programmtext(IDS_PB_INDEX));
    schlicht(L - 70, B + 5, " a ");
    schlicht(L, B + 5, " D ");
    schlicht(R, B + 5, " o ");
    schlicht(R + 50, B + 5, " i ");
    {
        // Its descenders two units above the frame's bottom rule.
        const int y = Y + Rahmenhoehe - h - 2;
        int x = ix(X, y, " " + Programmtext(IDS_PB_AUSSEN_INNEN_STROM) + ", ");
        x = ix(x, y, DatacoreText(DatacoreTemperatur));
        x = sym(x, y, "J");
        ix(x, y, ", " + Programmtext(IDS_PB_TEMPERATURAMPLITUDE) + "A ");
    }

    // 7: the definitions right of the frame.
    dc.SetTextColor(TColor(0, 0, 0));
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Formel]);
    // A cell's margin off the frame's right rule, the lines' leading blank counting towards it.
    const int xd = X + Rahmenbreite + std::max(0, einpassen::Innenrand(dc) - static_cast<int>(dc.GetTextExtent(" ").cx));
    const auto zeile = [&](int k) { return Y + k * h; };
    const std::string periode = " " + Programmtext(IDS_PB_PERIODENLAENGE) + " T = 24 h ";
    if (fall1) {
        ix(ix(ix(xd, zeile(0), " " + Programmtext(IDS_PB_DYNAMISCHER_U)), zeile(0), "k", "T"), zeile(0),
           " [W/m\xB2K] ");
        sym(ix(xd, zeile(1), " " + Programmtext(IDS_PB_AMPLITUDENDAEMPFUNG)), zeile(1), "n", "E");
        ix(sym(ix(xd, zeile(2), " " + Programmtext(IDS_PB_PHASENVERSCHIEBUNG)), zeile(2), "h", "E"), zeile(2),
           " [h] ");
        ix(xd, zeile(3), periode);
        ix(ix(sym(xd, zeile(5), " n", "E"), zeile(5), " = A", "a"), zeile(5), " / A", "o");
        int x = ix(xd, zeile(6), " k", "T");
        x = ix(x, zeile(6), " = " + Programmtext(IDS_PB_AMPLITUDE_VON) + " ");
        x = ix(x, zeile(6), "q", "i");
        ix(x, zeile(6), " / A", "a");
    } else {
        sym(ix(xd, zeile(0), " " + Programmtext(IDS_PB_AMPLITUDENDAEMPFUNG)), zeile(0), "n", "H");
        ix(sym(ix(xd, zeile(1), " " + Programmtext(IDS_PB_PHASENVERSCHIEBUNG)), zeile(1), "h", "H"), zeile(1),
           " [h] ");
        ix(xd, zeile(2), periode);
        ix(ix(sym(xd, zeile(4), " n", "H"), zeile(4), " = A", "a"), zeile(4), " / A", "i");
    }

    // 8: the sections, 70 units apart, each computed anew.
    if (bauteil) {
        // A single section gets no heading. Its values still start one line below ys, so the
        // layout is the same in both cases.
        const bool mehrere = bauteil->AnzahlBereiche() > 1;
        int s = 0;
        for (TEinfachBauteil* teil : bauteil->Bereiche) {
            const int ys = Y + 120 + Bereichsabstand * s;
            // Must come before anything is read from teil: the call refreshes HeindlBerechnet and
            // the values shown below for this period and the component's surface resistances.
            teil->WaermespeicherBerechnen(Periode, bauteil->Rsi, bauteil->Rse);
            if (mehrere) {
                int x = ix(xd, ys, " " + Programmtext(IDS_GLASER_BEREICH) + " ");
                x = ix(x, ys, Formatiert("%i", s + 1));
                x = ix(x, ys, ": ");
                ix(x, ys, Feld(teil->Name));
            }
            // A section's values as a column: their "=" one under the other behind the widest
            // symbol, the figures ending on one edge behind the widest, each unit after it.
            struct TWert {
                int y;
                const char* symbol;
                const char* index;
                // Chooses the call that writes the symbol, SymIndexMitReturn if true and
                // IndexMitReturn otherwise.
                bool griechisch;
                std::string wert;
                const char* einheit;
            };
            // Works in two passes over the rows: the first measures the widest symbol and figure
            // without drawing, the second writes on the edges found. The edges hold for one
            // section and are found anew for the next.
            const auto werte = [&](const std::vector<TWert>& zeilen) {
                const auto breit = [&](const std::string& t) { return g.IndexMitReturn(dc, 0, 0, t.c_str(), "", 1, 0) - 5; };
                int gleich = xd, ende = 0; // [page units]
                for (const TWert& w : zeilen) {
                    gleich = std::max(gleich, w.griechisch ? g.SymIndexMitReturn(dc, xd, w.y, w.symbol, w.index, 1, 0)
                                                           : g.IndexMitReturn(dc, xd, w.y, w.symbol, w.index, 1, 0));
                    ende = std::max(ende, breit(" " + w.wert + " "));
                }
                // Turns the width into a position. If " = " leads from 500 to 520 and the widest
                // figure takes 40 units, the figures' cell ends at 560.
                ende += g.IndexMitReturn(dc, gleich, 0, " = ", "", 1, 0);
                for (const TWert& w : zeilen) {
                    if (w.griechisch) sym(xd, w.y, w.symbol, w.index);
                    else ix(xd, w.y, w.symbol, w.index);
                    ix(gleich, w.y, " = ");
                    // Aligned on the device, so that each figure's last digit ends on the edge.
                    const std::string wert = " " + w.wert;
                    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::Formel]);
                    const int blank = dc.GetTextExtent(" ").cx; // [page units]
                    // The x passed to TextOut is now the right edge of the text. The former
                    // alignment must be restored, as the pieces that follow are placed by their
                    // left edge.
                    const unsigned vorher = dc.SetTextAlign(TA_RIGHT);
                    if (sichtbar) dc.TextOut(ende - blank, w.y, wert.c_str());
                    dc.SetTextAlign(vorher);
                    dc.SelectObject(alteSchrift);
                    ix(ende + 5, w.y, w.einheit);
                }
            };
            // Without a result the values are replaced by the notice and its two possible reasons,
            // direct entry or a value of zero.
            if (teil->HeindlBerechnet == 0) {
                ix(xd, ys + h, " " + Programmtext(IDS_PB_KEINE_BERECHNUNG));
                ix(xd, ys + 2 * h, " - " + Programmtext(IDS_PB_DIREKTE_EINGABE));
                ix(xd, ys + 3 * h, " - " + Programmtext(IDS_PB_WERT_NULL));
            } else if (fall1) {
                werte({{ys + h, " k", "T", false, Formatiert("%4.3lf", teil->UDynamisch), "W/m\xB2K "},
                       {ys + 2 * h, " n", "E", true, Formatiert("%3.1lf", teil->Amplitudendaempfung), " "},
                       {ys + 3 * h, " h", "E", true, Formatiert("%3.1lf", teil->Phasenverschiebung), "h "}});
            } else {
                werte({{ys + h, " n", "H", true, Formatiert("%3.1lf", teil->AmplitudendaempfungII), " "},
                       {ys + 2 * h, " h", "H", true, Formatiert("%3.1lf", teil->PhasenverschiebungII), "h "}});
            }
            // ys + 3 * h is where the third line below the heading starts. With h = 16 the fourth
            // section has ys = Y + 330, and 378 exceeds the frame's 350, so the block ends at Y +
            // 394. This also runs in the measuring pass.
            if (ys + 3 * h > AktBlock.Rechteck.bottom) {
                AktBlock.Rechteck.bottom = ys + 4 * h;
                AktBlock.Hoehe = AktBlock.InhaltHoehe = AktBlock.Rechteck.bottom - AktBlock.Rechteck.top;
            }
            ++s;
        }
    }
    dc.SelectObject(alteSchrift);
}
