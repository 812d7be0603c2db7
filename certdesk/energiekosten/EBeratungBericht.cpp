// The consultant report's builder and its three outputs: preview, printer, PDF file.

#include "certdesk/energiekosten/EBeratungBericht.h"

#include "certdesk/energiekosten/Ergebnisfelder.h"
#include "certdesk/energiekosten/Kennwerte.h"
#include "certdesk/energiekosten/TFormEnergiekosten.h"
#include "certdesk/start/Certdesk.h"
#include "certdesk/start/Eingabepruefung.h"

#include "owl/Controls.h"
#include "owl/Desktop.h"
#include "report/TBerichtDokument.h"
#include "report/TBerichtVorlage.h"
#include "win/Codepage1252.h"
#include "toolbelt/QVRSprintf.h"
#include "win/MessageBox.h"

#include <QImageReader>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

using namespace energiekosten;
using namespace ebericht;

namespace {

// Builds the consultant report page by page into the form's report engine and hands it to preview,
// printer or PDF file. The three button handlers call Erstellen, which tests the date and runs
// EBeratungBerichtErstellen once, or twice when contents are chosen. That function reads the form,
// makes the checks of the final pass, reopens the document and lets TBau::Bauen append the chosen
// parts. Pages share the engine's current page and the form's counters, so a page must be opened
// before anything is drawn on it. Steps return false to end the run, and output follows only a
// complete build.
constexpr UINT IDS_EINGABEPRUEFUNG = 115, IDS_SPERRGRUND = 154, IDS_CHARTS = 158, IDS_BERICHT = 159,
               IDS_DIREKTE_EINGABE = 167, IDS_UNTERSCHRIFT = 189,
               IDS_NICHTWOHNGEBAEUDE = 190, IDS_NUTZUNGSFAKTOR = 1106;

// The report-part flags of the record.
enum TTeil {
    // The values are indexes into the record's CBEBericht, read through Teil, from Titel = 0 to
    // ModernVergleich = 19. A value inserted in the middle would shift those after it onto the
    // wrong flags.
    Titel, Inhalt, Fotos, Zustand, Ueberblick, Bauteilliste, Anlagentechnik, Verbrauch, Verbrauchskosten, Kosten, Bedarf,
    Modern, ModernSpar, ModUeberblick, ModernBauteilliste, ModernAnlagentechnik, ModernKosten, ModernWirtschaft,
    ModernBedarf, ModernVergleich
};

// A field filled to its last byte has no terminating null; strnlen then stops at N. N is deduced
// from the array, so a plain pointer does not compile here.
template <size_t N> std::string Text(const char (&feld)[N]) { return std::string(feld, strnlen(feld, N)); }

// canRead looks at the file's format without decoding the whole picture, so true does not promise
// that drawing it will succeed.
bool BildLesbar(const std::string& pfad)
{
    if (pfad.empty()) return false;
    // The record's paths are in code page 1252 while fromStdString expects UTF-8; without the
    // conversion a path with umlauts would not be found.
    QImageReader leser(QString::fromStdString(Cp1252ToUtf8(pfad)));
    return leser.canRead();
}

// One run of the builder over the form's document.
struct TBau
{
    // References into the form, valid for one run: the form's Daten and VPEngine1 must not be
    // replaced while a TBau is in use.
    TFormEnergiekosten& F;
    TEnergiekostenDaten& D;
    TBerichtDokument& E;
    std::string Ordner;
    // True until the first page is opened, whichever part that page belongs to.
    bool Erste = true;

    bool Teil(int t) const { return D.CBEBericht[t] != 0; }

    // Returns the button pressed, which the callers with a Cancel button compare with IDOK. A
    // titel of 0 gives an empty caption.
    int Meldung(const std::string& text, UINT titel, UINT art)
    {
        return MessageBox(F.GetHandle(), text.c_str(), titel ? CertdeskText(titel).c_str() : "", art);
    }

    // A template or picture that could not be read ends the report, the message naming it.
    bool Gelungen()
    {
        if (!E.Fehlgeschlagen()) return true;
        Meldung(E.Fehler(), IDS_BERICHT, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }

    // The break goes before a page and not after it, so the document has neither a blank first
    // page nor a blank last one.
    void Oeffnen()
    {
        if (!Erste) E.PageBreak();
        Erste = false;
    }

    // Main headings get level 1, subheadings level 0. Callers enter the title before they open its
    // page, so the page counter still stands where the preceding pages left it.
    void Eintrag(const std::string& titel, bool haupt) { InhaltsverzeichnisEintrag(F, titel, haupt ? 1 : 0); }

    // A page of the template, filled and drawn on by `fuellen`.
    bool Seite(const char* vorlage, const std::function<void(TBerichtVorlage*)>& fuellen)
    {
        // The page is opened before the filler runs because fillers also draw charts and arrows,
        // which would otherwise land on the preceding page. The closing Gelungen also catches a
        // picture that failed while filling.
        Oeffnen();
        TBerichtVorlage* v = E.LoadTemplate(Ordner + vorlage);
        if (!v) return Gelungen();
        fuellen(v);
        E.DumpTemplate(v);
        return Gelungen();
    }

    // A page repeated as long as `weiter` (the filler's next start) lies below the end.
    bool Folge(const char* vorlage, int ende, const std::function<int(TBerichtVorlage*, int start)>& fuellen)
    {
        // The body runs before the test, so an empty list (ende 0) still gets one page. With ende
        // 45 and a filler returning 20, 40 and 45, three pages are printed, starting at 0, 20 and
        // 40.
        int start = 0;
        do {
            int naechster = start;
            if (!Seite(vorlage, [&](TBerichtVorlage* v) { naechster = fuellen(v, start); })) return false;
            // A filler that does not advance would repeat its page without end; the loop stops
            // there and the report goes on.
            if (naechster <= start) break;
            start = naechster;
        } while (start < ende);
        return true;
    }

    // Pictures after the template, on its page.
    bool Bild(int x, int y, int x2, int y2, const std::string& datei, int option)
    {
        E.Picture(x, y, x2, y2, datei, option);
        return Gelungen();
    }

    // The user's RTF texts in the fields of the template, running over as many pages as they
    // need, each page then framed with header and footer.
    bool RtfSeiten(const char* vorlage, const char* rahmen, std::initializer_list<int> texte, bool nummeriert)
    {
        // The user's texts go in first, because only after their dump is it known how many pages
        // they fill. The second loop then returns to each of these pages to lay the frame over it,
        // and ends on the last one, where the next page break has to follow.
        Oeffnen();
        const int erste = E.GetCurrentPage();
        TBerichtVorlage* v = E.LoadTemplate(Ordner + vorlage);
        if (!v) return Gelungen();
        int n = 1;
        for (int t : texte) {
            // The check leaves the file to use in F.RtfDatei, so the field must be set before the
            // next text is checked. With nummeriert, texts 4 to 7 fill RTFDateiVorschlag1 to
            // RTFDateiVorschlag4; the field numbers start at 1 for each call.
            if (!RtfDateiPruefen(F, t)) return false;
            v->SetFieldAsString(Quelle, nummeriert ? "RTFDateiVorschlag" + std::to_string(n++) : "RTFDatei", F.RtfDatei);
        }
        E.DumpTemplate(v);
        if (!Gelungen()) return false;
        const int letzte = E.GetCurrentPage();
        for (int p = erste; p <= letzte; ++p) {
            E.SetCurrentPage(p);
            TBerichtVorlage* r = E.LoadTemplate(Ordner + rahmen);
            if (!r) return Gelungen();
            // Runs once for each overflow page, so the page count follows the real length of the
            // texts.
            SeitenkopfFuellen(F, r);
            E.DumpTemplate(r);
        }
        return Gelungen();
    }

    // Whether variant v may be reported; otherwise its message.
    bool Berichtbar(int v)
    {
        // No variant means nothing to judge, so it does not block the report.
        if (v < 0) return true;
        if (D.VAusgabe[v] == 1) {
            Meldung(CertdeskText(IDS_NICHTWOHNGEBAEUDE), IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        const int fehler = D.VAnlagenHinweis[v];
        if (fehler > 0) {
            // Values 1 to 3 have their own texts, 155 to 157 (2 gives 154 + 2 = 156); a higher
            // value gets the text for direct input.
            const UINT text = fehler >= 1 && fehler <= 3 ? IDS_SPERRGRUND + static_cast<UINT>(fehler) : IDS_DIREKTE_EINGABE;
            Meldung(CertdeskText(text), IDS_EINGABEPRUEFUNG, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        return true;
    }

    // The row r is Bestand or the proposal index k, not the state number s that the page methods
    // below take.
    bool UnabhKosten(int r) const
    {
        for (int i = 0; i < UnabhKostenzahl(D); ++i)
            if (D.UnabhKostenMarken[r][i]) return true;
        return false;
    }

    // The count is held within 0 and Eintraege so that a bad value in the record cannot lead past
    // its rows. A state without a variant gives 0, which Folge turns into a single page.
    int Bauteile(int s) const
    {
        const int v = Variante(D, s);
        return v < 0 ? 0 : std::clamp(static_cast<int>(D.VAnzahlEintraege[v]), 0, TEnergiekostenDaten::Eintraege);
    }

    // The pages of a state (0 the existing state, k + 1 proposal k) that both kinds have.
    bool UeberblickSeite(int s)
    {
        // The literal is split because a hex escape takes in every hex digit that follows:
        // unsplit, the b and e of "berblick" would become part of the character code.
        Eintrag("\xDC" "berblick", false);
        return Seite("EBeratungModAnforderungen.tpl", [&](TBerichtVorlage* v) {
            AnforderungenFuellen(F, v, s);
            AnforderungDiagramm(F, s);
        });
    }
    bool BauteilSeiten(int s)
    {
        Eintrag("Bauteilliste", false);
        return Folge("EBeratungBauteile.tpl", Bauteile(s),
                     [&](TBerichtVorlage* v, int start) { return BauteillisteSchreiben(F, v, s, start); });
    }
    bool AnlagenSeite(int s)
    {
        Eintrag("Anlagentechnik", false);
        return Seite("EBeratungAnlagetechnik.tpl", [&](TBerichtVorlage* v) { AnlagentechnikFuellen(F, v, s); });
    }
    bool BilanzSeite(int s)
    {
        Eintrag("Energiebedarf", false);
        return Seite("EBeratungEBilanz.tpl", [&](TBerichtVorlage* v) {
            EnergiebilanzFuellen(F, v, s);
            BilanzDiagramm(F, s);
            TransmissionDiagramm(F, s);
        });
    }

    bool Bauen(bool unterschrift);
    bool Vorschlag(int k);
    bool Vergleich();
};

bool TBau::Bauen(bool unterschrift)
{
    if (Teil(Titel)) {
        if (!Seite("EBeratungTitel.tpl", [&](TBerichtVorlage* v) { TitelseiteFuellen(F, v); })) return false;
        // Photo 0 belongs to the title page, photos 1 to 4 to the photo page. A photo switched off
        // or without a path is passed over, while one that cannot be read ends the report.
        const std::string foto = Text(D.Fotodateien[0]);
        if (D.CBFoto[0] && !foto.empty() && !Bild(230, 670, 1870, 1460, foto, TBerichtDokument::BildFoto)) return false;
        if (unterschrift) {
            E.SetPenSize(0);
            if (!Bild(1270, 2580, 1820, 2720, Text(D.Unterschriftdatei), TBerichtDokument::BildUnterschrift)) return false;
        }
    }
    // Printed in the final pass only, since the number of entries and their pages are known only
    // after pass 0 has run through the whole report.
    if (F.Durchlauf == 1 && Teil(Inhalt) &&
        !Folge("EBeratungInhaltsverzeichnis.tpl", F.InhaltAnzahl,
               [&](TBerichtVorlage* v, int start) { return InhaltsverzeichnisSchreiben(F, v, start); }))
        return false;
    Eintrag("Bestand", true);
    if (Teil(Fotos)) {
        Eintrag("Geb\xE4udefotos", false);
        if (!Seite("EBeratungFotos.tpl", [&](TBerichtVorlage* v) { SeitenkopfFuellen(F, v); })) return false;
        // Left, top, right and bottom of the frames for photos 1 to 4, in reading order. The
        // frames are fixed: a photo left out leaves its place blank and the others do not move up.
        static const int Orte[4][4] = {
            {230, 670, 1040, 1460}, {1060, 670, 1870, 1460}, {230, 1480, 1040, 2270}, {1060, 1480, 1870, 2270}};
        for (int n = 1; n <= 4; ++n) {
            const std::string foto = Text(D.Fotodateien[n]);
            if (!D.CBFoto[n] || foto.empty()) continue;
            const int* o = Orte[n - 1];
            if (!Bild(o[0], o[1], o[2], o[3], foto, TBerichtDokument::BildFoto)) return false;
        }
    }
    if (Teil(Zustand)) {
        Eintrag("Zustand des Geb\xE4udes", false);
        // The first flag of a group decides for the whole group: ExterneTexte[0] for texts 0 to 3,
        // and below, ExterneTexte[4] for texts 4 to 7.
        const bool ok = D.ExterneTexte[0]
                            ? RtfSeiten("EBeratungRTFBeschreibung.tpl", "EBeratungBeschrRahmen.tpl", {0, 1, 2, 3}, true)
                            : Seite("EBeratungBeschreibung.tpl", [&](TBerichtVorlage* v) { ZustandBeschreibungFuellen(F, v); });
        if (!ok) return false;
    }
    if (Teil(Ueberblick) && !UeberblickSeite(0)) return false;
    if (Teil(Bauteilliste) && !BauteilSeiten(0)) return false;
    if (Teil(Anlagentechnik) && !AnlagenSeite(0)) return false;
    if (Teil(Verbrauch)) {
        Eintrag("Verbrauchserfassung", false);
        if (!Seite("EBeratungVerbrauch.tpl", [&](TBerichtVorlage* v) { VerbrauchFuellen(F, v); })) return false;
        // Nested on purpose of order: the cost page follows the consumption page and is left out
        // when that part is not chosen, even if its own flag is set.
        if (Teil(Verbrauchskosten)) {
            Eintrag("Energiekosten aus gemessenem Verbrauch", false);
            if (!Seite("EBeratungVerbrauchkosten.tpl", [&](TBerichtVorlage* v) {
                    VerbrauchskostenFuellen(F, v);
                    Skalenpfeile(F, VerbrauchPrimaerSpez(D), VerbrauchKWhSpez(D));
                }))
                return false;
        }
    }
    if (Teil(Kosten)) {
        Eintrag("Energiekosten nach berechnetem Energiebedarf", false);
        if (!Seite(UnabhKostenzahl(D) > 0 ? "EBeratungBestanda.tpl" : "EBeratungBestand.tpl", [&](TBerichtVorlage* v) {
                BestandKostenFuellen(F, v);
                // The scale runs at 2 units per kWh up to 900, so values above 450 leave the arrow
                // at the same end position.
                Skalenpfeile(F, ZustandPrimaerenergieSpez(D, Bestand), ZustandEndenergieSpezOhneFaktor(D, Bestand));
            }))
            return false;
    }
    // The existing state's independent costs have their page whether its cost page is chosen or not.
    if (UnabhKosten(Bestand) &&
        !Seite("EBeratungVUnabhKosten.tpl", [&](TBerichtVorlage* v) { UnabhKostenSeiteFuellen(F, v, Bestand); }))
        return false;
    if (Teil(Bedarf) && !BilanzSeite(0)) return false;
    // This flag governs all that concerns proposals, including the comparison and the assessment;
    // the part flags inside have no effect without it.
    if (Teil(Modern)) {
        if (Teil(ModernSpar)) {
            Eintrag("Energiesparma\xDFnahmen", true);
            const bool ok =
                D.ExterneTexte[4]
                    ? RtfSeiten("EBeratungRTFVorschlaege.tpl", "EBeratungRahmen.tpl", {4, 5, 6, 7}, true)
                    : Seite("EBeratungVorschlaege.tpl", [&](TBerichtVorlage* v) { VorschlagBeschreibungFuellen(F, v); });
            if (!ok) return false;
        }
        // Set only for a proposal that gets its full pages. If the chosen proposals are all merely
        // named for want of a variant, comparison and assessment are left out.
        bool genutzt = false;
        for (int k = 0; k < 10; ++k) {
            // A proposal used whose variant is gone is named in its place, with no figures.
            if (k < Vorschlagszahl(D) && D.Vorschlagsmarken[k] && Variante(D, k + 1) < 0) {
                Eintrag("Modernisierungsvorschlag " + std::to_string(k + 1), true);
                if (!Seite("EBeratungOhneVariante.tpl", [&](TBerichtVorlage* v) { OhneVarianteFuellen(F, v, k); }))
                    return false;
                continue;
            }
            if (!VorschlagGenutzt(D, k)) continue;
            genutzt = true;
            if (!Vorschlag(k)) return false;
        }
        if (genutzt && Teil(ModernVergleich) && !Vergleich()) return false;
        // The assessment has its page when there is a text: an RTF file chosen, or the typed text
        // holding more than blanks and line breaks.
        const std::string bewertung = Text(D.MemoBewertungMod);
        const bool bewertet = D.ExterneTexte[8] || bewertung.find_first_not_of(" \t\r\n") != std::string::npos;
        if (genutzt && D.CBEBerichtModernBewertung && bewertet) {
            Eintrag("Bewertung der Ma\xDFnahmen", true);
            const bool ok = D.ExterneTexte[8]
                                ? RtfSeiten("EBeratungRTF.tpl", "EBeratungErgebnisRahmen.tpl", {8}, false)
                                : Seite("EBeratungErgebnis.tpl", [&](TBerichtVorlage* v) { ErgebnisFuellen(F, v); });
            if (!ok) return false;
        }
    }
    if (D.CBEBerichtRand) {
        Eintrag("Randbedingungen", true);
        if (!Seite("EBeratungRand.tpl", [&](TBerichtVorlage* v) { RandbedingungenFuellen(F, v); })) return false;
    }
    if (D.CBEBerichtAnhang) {
        Eintrag("Anlagenverzeichnis", true);
        if (!Seite("EBeratungAnlageverzeichnis.tpl", [&](TBerichtVorlage* v) { AnlagenverzeichnisFuellen(F, v); }))
            return false;
    }
    return true;
}

bool TBau::Vorschlag(int k)
{
    // Proposal k is state k + 1, as state 0 is the existing building. The third proposal has k =
    // 2, s = 3 and the heading number 3; pages shared with the existing state take s, cost and
    // economics pages take k.
    const int s = k + 1;
    Eintrag("Modernisierungsvorschlag " + std::to_string(k + 1), true);
    if (Teil(ModUeberblick) && !UeberblickSeite(s)) return false;
    if (Teil(ModernBauteilliste) && !BauteilSeiten(s)) return false;
    if (Teil(ModernAnlagentechnik) && !AnlagenSeite(s)) return false;
    if (Teil(ModernKosten)) {
        Eintrag("Energiekosten", false);
        // Set by the filler while the first cost page is made, so it may be read only after that
        // Seite call; true asks for the continuation page.
        bool mehr = false;
        if (!Seite(UnabhKostenzahl(D) > 0 ? "EBeratungModern1a.tpl" : "EBeratungModern1.tpl", [&](TBerichtVorlage* v) {
                mehr = ModernisierungKostenFuellen(F, v, k);
                Skalenpfeile(F, ZustandPrimaerenergieSpez(D, k), ZustandEndenergieSpezOhneFaktor(D, k));
            }))
            return false;
        if (mehr && !Seite("EBeratungModern2.tpl", [&](TBerichtVorlage* v) { ModernisierungFortsetzungFuellen(F, v, k); }))
            return false;
        if (UnabhKosten(k) &&
            !Seite("EBeratungVUnabhKosten.tpl", [&](TBerichtVorlage* v) { UnabhKostenSeiteFuellen(F, v, k); }))
            return false;
        // The economics page depends on the cost part as well: without ModernKosten it is not
        // printed.
        if (Teil(ModernWirtschaft)) {
            Eintrag("Wirtschaftlichkeit", false);
            if (!Seite("EBeratungWirtsch1.tpl", [&](TBerichtVorlage* v) {
                    WirtschaftlichkeitFuellen(F, v, k);
                    AmortisationDiagramm(F, k);
                }))
                return false;
        }
    }
    // A part not chosen counts as success; otherwise the result of the page is the result of the
    // proposal.
    return !Teil(ModernBedarf) || BilanzSeite(s);
}

bool TBau::Vergleich()
{
    Eintrag("Vergleich: Bestand - Vorschl\xE4ge", true);
    if (!Seite("EBeratungVergleichTabelle.tpl", [&](TBerichtVorlage* v) { VergleichTabelleFuellen(F, v); })) return false;
    struct TPaar
    {
        int Erste, Zweite;
    };
    std::vector<std::array<int, 4>> tabellen;
    std::vector<TPaar> paare;
    // Setting 1 gives one table with kinds 0, 1 and 3, the -1 standing for an unused column, and
    // two chart pages on which kind 10 is added. Setting 2 gives four tables and seven chart
    // pages. With other settings both lists stay empty and the emission pages drop out.
    if (D.RGEBerichtEmissionenAnzeigen == 1) {
        tabellen = {{0, 1, 3, -1}};
        paare = {{10, 0}, {1, 3}};
    } else if (D.RGEBerichtEmissionenAnzeigen == 2) {
        tabellen = {{10, 11, 12, 13}, {14, 0, 1, 2}, {3, 4, 5, 6}, {7, 8, -1, -1}};
        paare = {{10, 11}, {12, 13}, {14, 0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}};
    }
    if (!tabellen.empty()) {
        // One loaded template serves all the tables, filled anew and dumped on a fresh page each
        // time. PageBreak can be called directly here because the comparison table has already
        // opened a page.
        TBerichtVorlage* t = E.LoadTemplate(Ordner + "EBeratungVergleichTabelle.tpl");
        if (!t) return Gelungen();
        for (const auto& arten : tabellen) {
            E.PageBreak();
            // The filler takes a reference to a plain array of four, to which a std::array does
            // not bind, hence the copy.
            const int a[4] = {arten[0], arten[1], arten[2], arten[3]};
            EmissionTabelleFuellen(F, t, a);
            E.DumpTemplate(t);
        }
        if (!Gelungen()) return false;
    }
    if (!Seite("EBeratungVergleichDiagramme.tpl", [&](TBerichtVorlage* v) {
            SeitenkopfFuellen(F, v);
            VergleichEndenergieDiagramm(F);
            VergleichKostenDiagramm(F);
        }))
        return false;
    if (!Seite("EBeratungVergleichDiagramme2.tpl", [&](TBerichtVorlage* v) {
            SeitenkopfFuellen(F, v);
            VergleichPrimaerenergieDiagramm(F);
            VergleichCO2Diagramm(F);
        }))
        return false;
    if (!paare.empty()) {
        TBerichtVorlage* t = E.LoadTemplate(Ordner + "EBeratungVergleichDiagrammeEmissionen.tpl");
        if (!t) return Gelungen();
        // Runs on across charts and pages: the first page passes 5 and 6, the second 7 and 8, and
        // with seven pairs the last chart gets 18.
        int n = 5;
        for (const TPaar& p : paare) {
            E.PageBreak();
            EmissionDiagrammeFuellen(F, t, p.Erste, p.Zweite);
            // One note of missing factors a page: under the first chart that lacks them.
            const bool ohne = VergleichEmissionDiagramm(F, p.Erste, 1, n++, true);
            // If the first chart has already carried the note, the second is drawn without it; if
            // only the second lacks factors, the note appears there.
            VergleichEmissionDiagramm(F, p.Zweite, 2, n++, !ohne);
            E.DumpTemplate(t);
        }
        if (!Gelungen()) return false;
    }
    return true;
}

// Asks the check box itself, because this run reads the form into the record only later, in
// EBeratungBerichtErstellen. A missing box counts as not chosen.
bool InhaltGewaehlt(TFormEnergiekosten& f)
{
    const TCheckBox* b = f.Box("CBEBerichtInhaltsverzeichnis");
    return b && b->GetCheck() == BF_CHECKED;
}

// Both passes when the contents are chosen, else the final one alone.
bool Erstellen(TFormEnergiekosten& f)
{
    // The report takes the date the close takes: a text that is no day is named, nothing written.
    if (!PruefeDatum(*f.DateTimeAusstell, "Datum des Berichts")) return false;
    // A failure in pass 0 ends the report here, so its message is not repeated by the final pass.
    if (InhaltGewaehlt(f) && !EBeratungBerichtErstellen(f, 0)) return false;
    return EBeratungBerichtErstellen(f, 1);
}

} // namespace

bool EBeratungBerichtErstellen(TFormEnergiekosten& form, int durchlauf)
{
    // Without a record or an engine the result is false and no message appears.
    if (!form.Daten || !form.VPEngine1) return false;
    // Bauen reads the pass from the form, so it must be set before the build starts.
    form.Durchlauf = durchlauf;
    // Must come before the record is used: the template folder, the part flags and the checks
    // below should reflect what the form shows now.
    form.FormularAuslesen();
    TEnergiekostenDaten& d = *form.Daten;
    // Initialised by position, so the order of TBau's members matters; Erste keeps its default of
    // true. The folder is joined to the template names without a separator and must therefore end
    // in one.
    TBau bau{form, d, *form.VPEngine1, Text(d.Vorlagenordner)};
    bool unterschrift = false;
    // Only the counting pass clears the contents list. The final pass prints what pass 0 gathered
    // and must leave it in place.
    if (durchlauf == 0) {
        std::fill(form.InhaltTitel.begin(), form.InhaltTitel.end(), std::string());
        std::fill(std::begin(form.InhaltSeite), std::end(form.InhaltSeite), 0);
        std::fill(std::begin(form.InhaltEbene), std::end(form.InhaltEbene), 0);
        form.InhaltAnzahl = 0;
    } else {
        // The checks come before CloseDoc, so a refusal leaves the engine's document as it was.
        // The existing state is judged first, then each proposal in use, and the first one refused
        // ends the run.
        if (!bau.Berichtbar(Variante(d, 0))) return false;
        for (int k = 0; k < 10; ++k)
            if (VorschlagGenutzt(d, k) && !bau.Berichtbar(Variante(d, k + 1))) return false;
        if (d.CBUnterschriftdatei && bau.Teil(Titel)) {
            unterschrift = BildLesbar(Text(d.Unterschriftdatei));
            // OK continues without a signature, since unterschrift stays false; any other answer
            // ends the report.
            if (!unterschrift && bau.Meldung(CertdeskText(IDS_UNTERSCHRIFT), IDS_EINGABEPRUEFUNG,
                                             MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
                return false;
        }
        // Asked only when the cost page of the existing state is chosen. A factor of 0.05 brings
        // up the question, 0.1 does not.
        if (bau.Teil(Kosten) && Nutzungsfaktor(d) < 0.1 &&
            bau.Meldung(CertdeskText(IDS_NUTZUNGSFAKTOR), IDS_EINGABEPRUEFUNG, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
            return false;
    }
    // The counting pass makes the same decision on the signature but asks nothing; the question is
    // left to the final pass.
    if (durchlauf == 0 && d.CBUnterschriftdatei && bau.Teil(Titel)) unterschrift = BildLesbar(Text(d.Unterschriftdatei));
    // Each pass starts with a newly opened document, so the pages of the counting pass do not end
    // up in the final report.
    bau.E.CloseDoc();
    bau.E.OpenDoc();
    bau.E.SetChartThousandsSeparator(GetSPRINTFThousandsCharacter()); // the pages' number form
    if (!bau.E.InitCharts()) {
        bau.Meldung(CertdeskText(IDS_CHARTS), durchlauf == 1 ? IDS_EINGABEPRUEFUNG : 0, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Both passes must count from 1; otherwise the final pass would carry on from the last number
    // of pass 0 and no longer match the contents.
    form.Seitenzaehler = 1;
    return bau.Bauen(unterschrift);
}

void TFormEnergiekosten::BitBtnPreviewClick()
{
    // A build that was refused or broke off may have left some pages in the engine; they are not
    // shown.
    if (Erstellen(*this)) VPEngine1->Preview(this);
}

void TFormEnergiekosten::BitBtnPrintClick()
{
    if (Erstellen(*this)) VPEngine1->PrintDoc(this, true);
}

void TFormEnergiekosten::BitBtnpdfClick()
{
    if (!Erstellen(*this)) return;
    // The path is read after Erstellen, which has by then taken the form's values into the record.
    const std::string pdf = Text(Daten->PdfDatei);
    PdfZeigen(pdf, VPEngine1->WriteDoc(pdf), CertdeskText(IDS_BERICHT));
}
