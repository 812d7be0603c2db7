// The component and window pages of the proofs, of the single component and window sheets
// and of the library sheets: which pages a section or a window type gets, with the marks of
// each block and the conditions on how it is built and what the page settings ask for.

#include "blaetter/TDatenWindow.h"

#include "blaetter/SeitenlistenIds.h"
#include "blaetter/TBlattdatenSpeicher.h"
#include "blaetter/TEBDatenblattDatenArray.h"
#include "blaetter/TFensterDatenblattDatenArray.h"

#include "programm/BibliothekIds.h"
#include "programm/Texte.h"

#include "dewpoint/glaser/TBauteilGlaser.h"
#include "dewpoint/text/TText.h"

#include "einstellungen/TBtSeitenGroessen.h"
#include "grafik/TBauteilGrafik.h"
#include "model/TGesamtProjekt.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "records/TEinfachBauteil.h"
#include "records/TSchicht.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Gives the placed component for a number. The caller tests the result for null before using it.
TPBauteil* PlatziertesBauteil(const TProjekt& v, int nummer)
{
    return PBauteilMitNummer(v.PBauteile, nummer);
}

// The Glaser diagram grows by the formula block of its case.
int Glaserhoehe(const TEinfachBauteil& teil, int formeln)
{
    // Without formulas the height is 650 in all cases. With them, case 4 gets 950, which is 300
    // more, and the cases not listed, such as 3 and 5, get 850.
    if (!formeln) return 650;
    switch (teil.Taupunkt.Fall) {
    case 0: case 1: case 2: case 6: case 7: return 650;
    case 4: return 950;
    default: return 850;
    }
}

} // namespace

// Runs once to lay out (zeichnen 0) and again to paint. The layout pass starts pages and sets
// block heights, the paint pass draws into what was laid out. ObjektModus picks the source: the
// project's numbers, one component, one window, or a list of either; the pages themselves come
// from SeitenlisteBauteil and SeitenlisteFenster.
void TDatenWindow::SeitenlisteBauteileFenster(TDC& dc, HINSTANCE instanz, TRect& rect, int zeichnen)
{
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    // Does nothing while painting, because a new page or group at that point would disturb the
    // finished layout.
    const auto vorbereiten = [&](int gruppe, bool neueSeite) {
        if (zeichnen) return;
        if (neueSeite) NeueSeite();
        Seitengruppe = gruppe;
        AktBlock.Textfeld = 0;
    };
    switch (ObjektModus) {
    case 0: {
        // Without a project or a current variant there is nothing to resolve the numbers against,
        // so no page appears.
        if (!v) break;
        // Stays true until a type was really found, so unknown numbers at the front don't cost the
        // chapter its contents entry.
        bool erster = true;
        for (int k = 0; k < AnzahlBauteile; ++k) {
            TRBauteil* typ = nullptr;
            TPBauteil* platziert = nullptr;
            // Decides how BauteilNr is read: as numbers of placed components, which lead to their
            // type, or directly as type numbers, in which case platziert stays null.
            if (AuswahlProjektbauteile != 0) {
                platziert = PlatziertesBauteil(*v, BauteilNr[k]);
                typ = platziert ? platziert->RBauteil : nullptr;
            } else {
                typ = v->RBauteilMitNummer(BauteilNr[k]);
            }
            // Comes before vorbereiten, so a number without a type leaves no blank page behind.
            if (!typ) continue;
            vorbereiten(4, true);
            SeitenlisteBauteil(dc, typ, platziert, instanz, rect, zeichnen);
            if (erster) {
                const int n = typ->AnzahlBereiche();
                // The entry is made after the type was laid out, when AktBlock is past its first
                // page. The page is counted back by one for each section after the first: three
                // sections ending on page 7 give 5.
                InhaltEintragen(::Text(IDS_KAPITEL_BAUTEILE), n > 1 ? AktBlock.Seite - (n - 1) : AktBlock.Seite);
                erster = false;
            }
        }
        // The moisture proof has no window pages.
        if (Art == 4) break;
        // The window chapter gets a contents entry of its own, so the mark is set again.
        erster = true;
        for (int k = 0; k < AnzahlFenster; ++k) {
            TRFenster* typ = nullptr;
            TPFenster* platziert = nullptr;
            if (AuswahlProjektbauteile != 0) {
                platziert = v->PFensterMitNummer(FensterNr[k]);
                typ = platziert ? platziert->RFenster : nullptr;
            } else {
                typ = v->RFensterMitNummer(FensterNr[k]);
            }
            if (!typ) continue;
            vorbereiten(5, true);
            // The chapter starts on the page of the first type's first block, not its last.
            const int ersterBlock = AktBlock.Nummer;
            SeitenlisteFenster(dc, typ, platziert, zeichnen);
            // The block number was read before the call because AktBlock moves on during it. The
            // max guards the index: a negative number cast to size_t would become huge.
            if (erster) InhaltEintragen(::Text(IDS_KAPITEL_FENSTER), Bloecke[static_cast<size_t>(std::max(ersterBlock, 0))].Seite);
            erster = false;
        }
        break;
    }
    case 1: {
        // Name is a fixed-size field that may be filled to its end without a terminator, so
        // strnlen limits the read. Without a component the caption gets an empty name and no page
        // follows.
        const std::string name = Bauteil ? std::string(Bauteil->Name, strnlen(Bauteil->Name, sizeof Bauteil->Name)) : "";
        SetCaption((::Text(IDS_BAUTEIL_DATEN) + " " + name).c_str());
        Seitengruppe = 4;
        if (Bauteil) SeitenlisteBauteil(dc, Bauteil, ProjektBauteil, instanz, rect, zeichnen);
        break;
    }
    case 2: {
        const std::string name = Fenster ? std::string(Fenster->Name, strnlen(Fenster->Name, sizeof Fenster->Name)) : "";
        SetCaption((::Text(IDS_FENSTER_DATEN) + name).c_str());
        Seitengruppe = 5;
        if (Fenster) SeitenlisteFenster(dc, Fenster, ProjektFenster, zeichnen);
        break;
    }
    case 3:
        for (TRBauteil* b : BauteilListe) {
            // No new page is forced between library entries, so they can share one; the page rules
            // of the blocks decide. Nothing is placed in a library, hence the null.
            vorbereiten(4, false);
            SeitenlisteBauteil(dc, b, nullptr, instanz, rect, zeichnen);
        }
        break;
    case 4:
        for (TRFenster* f : FensterListe) {
            vorbereiten(5, false);
            SeitenlisteFenster(dc, f, nullptr, zeichnen);
        }
        break;
    default: break;
    }
}

// Puts out the blocks of each section in a fixed order. The conditions that choose a block read
// the data and settings, not zeichnen, so the layout and paint passes go through the same blocks
// in the same order. A new condition should keep to that.
void TDatenWindow::SeitenlisteBauteil(TDC& dc, TRBauteil* bauteil, TPBauteil* platziert, HINSTANCE instanz,
                                      TRect& rect, int zeichnen)
{
    if (!bauteil) return;
    const TBtSeitenGroessen& s = *SeitenGroessen;
    const int n = bauteil->AnzahlBereiche();
    int i = 0;
    for (TEinfachBauteil* teil : bauteil->Bereiche) {
        // Starts again for every section; the free-text calls below pass only component and
        // section number, not which text on the sheet they mean.
        AktBlock.Textfeld = 0;
        const int objekt = bauteil->Nummer, nummer = teil->Nummer;
        // 1. The section's edit record.
        if (!BauteilOhneProjekt && !BauteilDateiBlatt)
            if (TEBDatenblattDatenArray* eb = AktEBDatenblattDaten()) AktEBDaten = &eb->Holen(objekt, nummer);
        // 2. Layers and system materials other than air layers.
        const bool geschichtet = teil->Eingabeart == 0;
        // Both stay 0 for a section with a fixed U-value. One system material outside the air
        // layers is enough to set system, which suppresses the whole moisture part and is handed
        // to the cross-section.
        int schichten = 0;
        int system = 0;
        if (geschichtet) {
            schichten = teil->AnzahlSchichten();
            for (const TSchicht& l : teil->Schichten)
                if (l.Schluessel.IsSystemBaustoff() && l.Schluessel.Gruppe != GruppeLuftschichten) system = 1;
        }
        // Marks a block with the section it shows, so it can be traced back to component and
        // section.
        const auto merken = [&](TBlock& b) {
            b.Bauteil = bauteil;
            b.Teil = teil;
            b.ObjektNr = objekt;
            b.TeilNr = nummer;
        };
        // GrafiklageLesen takes no arguments, so the block is marked first and the position read
        // afterwards.
        const auto mitLage = [&](TBlock& b) {
            merken(b);
            GrafiklageLesen();
        };
        // 3. The data sheet.
        TSeitenregel regel = TSeitenregel::Keine;
        // Sheets 0, 4 and 21 start a page for each section. Sheets 5 and 9 let the first three (i
        // = 0 to 2) follow on if they fit and start a page from the fourth on. Other sheets set no
        // rule.
        if (Art == 0 || Art == 4 || Art == 21) regel = TSeitenregel::Neu;
        else if (Art == 5 || Art == 9) regel = i < 3 ? TSeitenregel::Passt : TSeitenregel::Neu;
        const int index = i;
        InlineBlockAusgeben(
            dc, zeichnen, regel, 0, 1, merken,
            [&](TDC& d, int z) {
                // The status line follows only while painting; during layout nothing is shown yet.
                if (z) {
                    StatusBauteilnummer(index, n);
                    StatusBauteilname(bauteil);
                }
                BauteilDatenblattZeichnen(d, index, n, bauteil, platziert, teil, z);
                // Recorded during layout only. Each section overwrites the entry, so it ends up
                // with the block of the last data sheet.
                if (!z) Seiten[1] = TBlockSeiteStruct{1, AktBlock.Nummer};
            },
            true);
        // 4.
        FreitextblockAusgeben(dc, zeichnen, objekt, nummer);
        if (geschichtet) {
            // 5. The cross-section.
            if (Schichtgrafik == 1 && schichten > 0) {
                InlineBlockAusgeben(
                    dc, zeichnen, TSeitenregel::Passt, 0, 0, mitLage,
                    [&](TDC& d, int z) {
                        // The height is fixed during layout, 360 for a turned drawing and 320
                        // otherwise, and the paint pass keeps it.
                        if (!z) AktBlock.Hoehe = AktBlock.InhaltHoehe = AktBlock.Gedreht ? 360 : 320;
                        // The part of the page the paint shows (the whole page when printing).
                        TRect sichtbar(0, 0, Text->Seitenbreite, Text->Seitenhoehe);
                        // On screen rect is in window coordinates, and subtracting the origin
                        // turns it into page coordinates: with Ursprung.y at -500, a top of 100
                        // becomes 600.
                        if (!Text->Drucken)
                            sichtbar = TRect(rect.left - Ursprung.x, rect.top - Ursprung.y, rect.right - Ursprung.x,
                                             rect.bottom - Ursprung.y);
                        TBauteilGrafik grafik(*teil, *bauteil);
                        BauteilGrafikZeichnen(d, &grafik, system, instanz, &sichtbar, z);
                    },
                    true);
            }
            // 6. The layer table.
            FreitextblockAusgeben(dc, zeichnen, objekt, nummer);
            InlineBlockAusgeben(
                dc, zeichnen, TSeitenregel::Passt, 0, 2, mitLage,
                [&](TDC& d, int z) { SchichtenTabelleZeichnen(d, bauteil, teil, schichten, z); }, true);
            // 7. Moisture.
            if (!system) {
                // Without a total s_d value there is no diffusion to calculate, so diagram,
                // verdict and surface block all drop out.
                const bool tauwasser = teil->SdGesamt > 0;
                // A verdict is due when the moisture protection is not met or message 1 is set; a
                // section that passes without that message gets none.
                const bool urteil = !BauteilDateiBlatt && s.Glasergrafik == 1 && tauwasser &&
                                    (teil->FeuchteschutzErfuellt == 0 || teil->Diffusion.Meldungen[1] != 0);
                // The diagram needs more than the verdict: sheet 4 or 5, proof type 0 and at least
                // one layer.
                const bool glaser = !BauteilDateiBlatt && tauwasser && (Art == 4 || Art == 5) && s.Glasergrafik == 1 &&
                                    bauteil->Klima.Nachweisart == 0 && schichten > 0;
                if (!BauteilDateiBlatt && tauwasser && (Art == 4 || Art == 5)) {
                    if (glaser) {
                        InlineBlockAusgeben(dc, zeichnen, TSeitenregel::Neu, 0, 0, mitLage, [&](TDC& d, int z) {
                            // Set before the early return, so the block carries the name in both
                            // passes.
                            AktBlock.Seitenfunktion = "PaintGlaser";
                            if (!z) {
                                // Layout needs only the height, which depends on the case and on
                                // whether formulas are shown; drawing waits for the paint pass.
                                AktBlock.Hoehe = AktBlock.InhaltHoehe = Glaserhoehe(*teil, s.Glaserformeln);
                                return;
                            }
                            std::string titel;
                            if (Projektblatt() && AktBlock.TeilNr >= 0 && Projekt) {
                                // The building project, as the sheets' heads name it, from the
                                // description the pages read (its file, else the project's copy).
                                const TBeschreibung& b = Blattbeschreibung();
                                // The field may lack a terminator, so the length is limited to its
                                // size.
                                titel.assign(b.Spalte1[2], strnlen(b.Spalte1[2], sizeof b.Spalte1[2]));
                            } else {
                                titel = ::Text(IDS_BAUTEIL_DATENBANK);
                            }
                            // A copy, so the block's own rectangle stays as laid out whatever the
                            // drawing does with r.
                            TRect r = AktBlock.Rechteck;
                            BauteilGlaser->PaintGlaser(d, r, bauteil, AktBlock.TeilNr, titel.c_str(),
                                                       GrafikGroessen.get(), TextGroessen.get(),
                                                       UnterlegungsGroessen.get(), AktBlock.Umgekehrt,
                                                       s.Glaserformeln);
                        });
                        // The verdict stays with the calculation it sums up, before the surface limits.
                        if (urteil)
                            BauteilseiteAusgeben(dc, bauteil, teil, i, n, 0, zeichnen,
                                                 &TDatenWindow::TauwasserbewertungZeichnen);
                    }
                    // Depends on its own setting and not on the diagram, so the surface limits can
                    // appear on sheets 4 and 5 without one.
                    if (s.FeuchteDaten == 1)
                        BauteilFensterseiteAusgeben(dc, bauteil, teil, i, n, 0, zeichnen,
                                                    &TDatenWindow::OberflaechentauwasserZeichnen);
                }
                if (!BauteilDateiBlatt) {
                    if (s.Glasergrafik == 1 && Art != 0) FreitextblockAusgeben(dc, zeichnen, objekt, nummer);
                    // The counterpart to the verdict after the diagram. The two conditions exclude
                    // each other through glaser, so a verdict appears once: on sheet 0, which has
                    // no diagram, it comes from here.
                    if (urteil && !glaser)
                        BauteilseiteAusgeben(dc, bauteil, teil, i, n, 0, zeichnen,
                                             &TDatenWindow::TauwasserbewertungZeichnen);
                }
            }
        } else {
            // 8. A fixed U-value.
            FreitextblockAusgeben(dc, zeichnen, objekt, nummer);
            // Takes the place of cross-section, layer table and moisture, none of which can be
            // made without layers.
            BauteilseiteAusgeben(dc, bauteil, teil, i, n, 0, zeichnen, &TDatenWindow::UWertOhneSchichtenZeichnen);
            FreitextblockAusgeben(dc, zeichnen, objekt, nummer);
        }
        // 9. Roller-shutter box.
        if (!BauteilDateiBlatt && teil->RollladenkastenPruefung != 0)
            BauteilseiteAusgeben(dc, bauteil, teil, i, n, 0, zeichnen, &TDatenWindow::RollladenkastenZeichnen);
        // 10.
        FreitextblockAusgeben(dc, zeichnen, objekt, nummer);
        // Section counter for page rule and sheet heads. It stands at the end of the loop, so a
        // continue added above would leave it behind.
        ++i;
    }
}

// Envelope page, construction, joint permeability, then the placed windows. Library sheets and
// windows without a project get the construction only.
void TDatenWindow::SeitenlisteFenster(TDC& dc, TRFenster* fenster, TPFenster* platziert, int zeichnen)
{
    if (!fenster) return;
    const bool projekt = !FensterOhneProjekt && !FensterDateiBlatt;
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    const int nummer = fenster->Nummer;
    // Windows have no sections, so only type and number are marked; the free-text calls below pass
    // a fixed 1 as the part.
    const auto merken = [&](TBlock& b) {
        b.Fenster = fenster;
        b.ObjektNr = nummer;
    };
    if (projekt) {
        // 1 and 2.
        if (TFensterDatenblattDatenArray* fb = AktFensterDatenblattDaten()) AktFensterDaten = &fb->Holen(nummer);
        InlineBlockAusgeben(dc, zeichnen, TSeitenregel::Keine, 0, 1, merken,
                            [&](TDC& d, int z) { FensterHuellflaecheZeichnen(d, fenster, platziert, z); });
    }
    // 3. The construction.
    InlineBlockAusgeben(dc, zeichnen, TSeitenregel::Passt, 0, 2, merken, [&](TDC& d, int z) {
        FensteraufbauZeichnen(d, fenster, platziert, z);
        // Noted during layout only, as on the component sheets, and overwritten by each further
        // window type.
        if (!z) Seiten[1] = TBlockSeiteStruct{1, AktBlock.Nummer};
    });
    // Everything below needs the variant, because the type lists its placed windows only by
    // number.
    if (!projekt || !v) return;
    // 4. Joint permeability of the first placed window that misses the class.
    std::vector<TPFenster*> platzierte;
    // Numbers the variant doesn't know are dropped, so the loops below see no null pointers.
    for (const TTypNummer& t : fenster->PFensterListe)
        if (TPFenster* p = v->PFensterMitNummer(t.Nummer)) platzierte.push_back(p);
    // Looks at all placed windows of the type, even when one was chosen, because the list is
    // narrowed to platziert only afterwards. The break limits it to one such page per type.
    for (TPFenster* p : platzierte)
        if (p->FugenklasseErfuellt == 0) {
            ObjektseiteAusgeben(dc, fenster, p, 0, zeichnen, &TDatenWindow::FugendurchlaessigkeitZeichnen);
            break;
        }
    FreitextblockAusgeben(dc, zeichnen, nummer, 1);
    // 5. The placed windows.
    if (platziert) platzierte.assign(1, platziert);
    // With a chosen window the list holds just that one, otherwise every placed window found gets
    // its block.
    for (TPFenster* p : platzierte) {
        InlineBlockAusgeben(dc, zeichnen, TSeitenregel::Passt, 0, 2, merken,
                            [&](TDC& d, int z) { ProjektfensterZeichnen(d, fenster, p, z); });
        // The radiator page follows directly on the window it belongs to, and only if one is
        // entered.
        if (p->Heizkoerper > 0)
            ObjektseiteAusgeben(dc, fenster, p, 0, zeichnen, &TDatenWindow::HeizkoerperVorFensterZeichnen);
    }
    // 6.
    FreitextblockAusgeben(dc, zeichnen, nummer, 1);
}
