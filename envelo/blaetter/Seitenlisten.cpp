// The builders of the sheet kinds: which blocks each sheet has, in which order, under which
// conditions of the variant and on which pages. A builder never draws: it hands each block to
// an emitter (Seitenlauf.cpp) or runs the same three steps inline. The component and window
// pages are in Bauteilseiten.cpp.

#include "blaetter/TDatenWindow.h"

#include "blaetter/SeitenlistenIds.h"
#include "blaetter/Zeilenaufteilung.h"

#include "programm/Texte.h"

#include "dewpoint/text/TText.h"

#include "einstellungen/TBtSeitenGroessen.h"
#include "einstellungen/TBtTextGroessen.h"
#include "einstellungen/TLogoGroessen.h"
#include "einstellungen/TRahmenGroessen.h"
#include "gdi/GdiConstants.h"
#include "balance/TAnlageTabV.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TPBauteil.h"
#include "model/TPFenster.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "model/TRFenster.h"
#include "model/TSWRaum.h"
#include "records/TEinfachBauteil.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

bool EinerVon(int n, std::initializer_list<int> werte) { return std::find(werte.begin(), werte.end(), n) != werte.end(); }

TLogoAngaben Logo(const TLogoGroessen& l, int logoHoehe) { return {l.LogoInclude, l.Plazierung, logoHoehe}; }

int Listenzeilen(const TTextListe* l) { return l ? static_cast<int>(l->GetItemsInContainer()) : 0; }

int EintragsZeilen(const TDimVolumen& d, bool flaechen)
{
    return EintragZeilen(d.MitFormel, Listenzeilen(d.Variablen), Listenzeilen(d.Formel), flaechen);
}

} // namespace

// --- shared pieces ---

void TDatenWindow::InlineBlockAusgeben(TDC& dc, int zeichnen, TSeitenregel regel, int textmarke, int tabellenart,
                                       const std::function<void(TBlock&)>& merken,
                                       const std::function<void(TDC&, int)>& seite, bool erfassen)
{
    const int n = AktBlock.Nummer;
    if (Erfassen) {
        if (merken) merken(AktBlock);
        if (erfassen) {
            BlockErfassen();
        } else {
            AktBlock.Seitengruppe = Seitengruppe;
            BlockAnhaengen(n);
        }
    } else if (!zeichnen) {
        VorBlockLaden(n);
        BlockLaden(n);
        if (merken) merken(AktBlock);
        AktBlock.Seite = VorBlock.Seite;
        seite(dc, 0);
        if (regel == TSeitenregel::Neu || (regel == TSeitenregel::Passt && !PasstAufSeite())) NeueSeite();
        BlockSpeichern(n, textmarke, tabellenart);
    } else {
        VorBlockLaden(n);
        BlockLaden(n);
        SeitenelementeZeichnen(dc);
        if (AktBlock.Seite == Text->SichtbareSeite + 1) seite(dc, 1);
    }
    AktBlock.Nummer = n + 1;
}

void TDatenWindow::InhaltEintragen(const std::string& titel, int seite)
{
    // Line 0 stays unused; a chapter takes two lines or none.
    if (InhaltAnzahl + 2 >= static_cast<int>(Inhalt.size())) return;
    int start = 1;
    if (TBlattspeicher* f = Fixdaten())
        if (const int32_t* s = f->Startseite(0)) start = *s;
    const auto schreiben = [this](const std::string& text) {
        std::vector<char>& zeile = Inhalt[static_cast<size_t>(++InhaltAnzahl)];
        const size_t n = std::min(text.size(), zeile.size() - 1);
        std::memcpy(zeile.data(), text.data(), n);
        zeile[n] = 0;
    };
    schreiben(titel);
    schreiben(" " + std::to_string(seite + start - 1) + " ");
}

void TDatenWindow::TitelblockAusgeben(TDC& dc, TFont schrift, TColor farbe, int ausrichtung, int zeichnen)
{
    InlineBlockAusgeben(dc, zeichnen, TSeitenregel::Passt, 1, 0, nullptr,
                        [&](TDC& d, int z) { TitelzeileSchreiben(d, schrift, farbe, ausrichtung, z); });
}

void TDatenWindow::BauvorhabenAusgeben(TDC& dc, int zeichnen)
{
    InlineBlockAusgeben(dc, zeichnen, TSeitenregel::Passt, 1, 0, nullptr,
                        [this](TDC& d, int z) { BauvorhabenZeichnen(d, z); });
}

// --- cover page ---

void TDatenWindow::NachweisSeitenliste(TDC& dc, TColor deckblatt, int zeichnen)
{
    AktBlock.Seite = 1;
    if (zeichnen && Text->SichtbareSeite == 0) {
        SeitenrahmenZeichnen(dc, 1);
        TRect innen(Druckbereich.left + 2, Druckbereich.top + 2, Druckbereich.right - 2, Druckbereich.bottom - 2);
        if (LogoGroessen->LogoInclude == 1) innen.top += LogoHoehe;
        const TBrush pinsel(deckblatt);
        if (RahmenGroessen->Rahmenart == 0 || RahmenGroessen->Rahmenart == 1) {
            dc.FillRect(innen, pinsel);
        } else if (RahmenGroessen->Rahmenart == 2 || RahmenGroessen->Rahmenart == 3) {
            dc.SelectObject(pinsel);
            dc.SelectStockObject(NULL_PEN);
            dc.RoundRect(innen, TPoint(25, 25));
            dc.RestorePen();
            dc.RestoreBrush();
        }
    }
    const TBtTextGroessen& t = *TextGroessen;
    const TColor schwarz(0, 0, 0);
    if (Art == 0) {
        NachweisTitelSetzen();
        TitelblockAusgeben(dc, t.Fonts[TBtTextGroessen::Titel], t.Farben[TBtTextGroessen::Titel], 2, zeichnen);
    }
    if (Art == 4) {
        FeuchteschutzTitelSetzen();
        TitelblockAusgeben(dc, t.Fonts[TBtTextGroessen::Titel], t.Farben[TBtTextGroessen::Titel], 2, zeichnen);
    }
    if (Art == 0) {
        NachweisUntertitelSetzen();
        TitelblockAusgeben(dc, t.Fonts[TBtTextGroessen::Titel], t.Farben[TBtTextGroessen::TabellenKopf], 2, zeichnen);
    }
    if (Art == 21) {
        BauteilkatalogTitelSetzen();
        TitelblockAusgeben(dc, t.Fonts[TBtTextGroessen::Titel], t.Farben[TBtTextGroessen::TabellenKopf], 2, zeichnen);
    }
    BauvorhabenAusgeben(dc, zeichnen);
    // The author block starts 460 units above the printable bottom; a building-project block
    // reaching lower pushes it below itself (onto the next page when it does not fit there)
    // instead of being overprinted.
    InlineBlockAusgeben(dc, zeichnen, TSeitenregel::Passt, 1, 0, nullptr, [this](TDC&, int z) {
        if (z) return;
        AktBlock.Seitenfunktion = "Abstand";
        AktBlock.Hoehe = AktBlock.InhaltHoehe = std::max(0, Druckbereich.bottom - 480 - VorBlock.Rechteck.bottom);
    });
    AufstellerSetzen();
    TitelblockAusgeben(dc, t.Fonts[TBtTextGroessen::Titel], schwarz, 2, zeichnen);
    UnterschriftSetzen();
    TitelblockAusgeben(dc, t.Fonts[TBtTextGroessen::Fussnote], schwarz, 1, zeichnen);
    SeitenumfangSetzen();
    TitelblockAusgeben(dc, t.Fonts[TBtTextGroessen::Fussnote], schwarz, 0, zeichnen);
}

// --- project sheet ---

void TDatenWindow::SeitenlisteProjekt(TDC& dc, int zeichnen)
{
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    const int N = WelcherNachweisEnEV(*v);
    const bool vereinfacht = v->VereinfachtesVerfahren != 0;
    const bool auch45 = v->Ausweisschalter1 != 0;
    const auto seite = [&](TSeite s, int art = 0) { SeiteAusgeben(dc, art, zeichnen, s); };
    const auto kapitel = [&](TSeite s, UINT text) {
        seite(s);
        InhaltEintragen(::Text(text), AktBlock.Seite);
    };
    const auto freitext = [&] { FreitextblockAusgeben(dc, zeichnen, -1, -1); };

    // 1 to 3: contents, calculation basis.
    if (Art == 0) {
        NeueSeite();
        seite(&TDatenWindow::InhaltsverzeichnisZeichnen);
        NeueSeite();
        kapitel(&TDatenWindow::KapitelBerechnungsgrundlagen, IDS_KAPITEL_BERECHNUNGSGRUNDLAGEN);
        freitext();
        seite(&TDatenWindow::NormenlisteZeichnen);
        if (!EinerVon(N, {9, 10, 11, 12})) {
            seite(&TDatenWindow::EnEVDefinitionenZeichnen);
            seite(&TDatenWindow::WaermespeicherfaehigkeitZeichnen);
        }
        NeueSeite();
    }
    // 4: project data and requirements.
    kapitel(&TDatenWindow::KapitelProjektdaten, IDS_KAPITEL_PROJEKTDATEN);
    seite(&TDatenWindow::ProjektdatenZeichnen);
    seite(&TDatenWindow::AnforderungenZeichnen);

    PJStruct pj{};
    const int index = v->GueltigerVerfahrensindex();
    double werte[8] = {};
    const auto bilanzwerte = [&] {
        v->SetPjGroessen(pj);
        for (int i = 0; i < 8; ++i) werte[i] = pj.Verlustgruppe[index][i];
    };
    // 5 and 6: primary energy and the plant tables.
    const bool anlagen = EinerVon(N, {0, 2, 6}) || vereinfacht || (EinerVon(N, {4, 5, 7}) && auch45);
    if (anlagen) {
        NeueSeite();
        kapitel(&TDatenWindow::KapitelPrimaerenergie, IDS_KAPITEL_PRIMAERENERGIE);
        seite(&TDatenWindow::HeizenergiebedarfTextZeichnen);
        InlineBlockAusgeben(dc, zeichnen, TSeitenregel::Passt, 0, 0, nullptr, [&](TDC& d, int z) {
            // Without a picture the plant description follows the text above at once.
            if (!z) AktBlock.Hoehe = AktBlock.InhaltHoehe = ProjektGrafikVorhanden() ? 350 : 0;
            ProjektGrafikSeite(d, z);
        });
        seite(&TDatenWindow::PrimaerenergieZeichnen);
        if (EinerVon(v->Anlagenverfahren, {1, 2, 3})) {
            if (!zeichnen || static_cast<int>(Anlagentexte.size()) != TAnlageTabV::AnzahlTeile)
                Anlagentexte = Anlagenbeschreibungstexte();
            const auto leer = [this](int k) {
                return static_cast<size_t>(k) >= Anlagentexte.size() || Anlagentexte[static_cast<size_t>(k)].empty();
            };
            // Each odd slot once, in order, up to the first empty one; the summary slot 19
            // after every table page.
            for (int k = 1; k <= 9 && !leer(2 * k - 1); ++k) {
                NeueSeite();
                Beschreibungsindex = 2 * k - 1;
                seite(&TDatenWindow::AnlagentabelleZeichnen);
                if (!leer(19)) {
                    NeueSeite();
                    Beschreibungsindex = 19;
                    seite(&TDatenWindow::AnlagentabelleZeichnen);
                }
            }
        }
    }
    // 7: heating demand.
    if (EinerVon(N, {0, 1, 2, 3, 4, 5, 6, 7, 8}) || vereinfacht) {
        NeueSeite();
        seite(&TDatenWindow::KapitelHeizwaermebedarf);
        std::string titel = ::Text(IDS_KAPITEL_HEIZWAERMEBEDARF);
        if (EinerVon(N, {1, 3, 8}) || (EinerVon(N, {4, 5}) && auch45)) {
            const long long nummer = 7718LL + v->Wert227 + v->Wert231;
            const std::string t = nummer > 0 && nummer <= 65535 ? ::Text(static_cast<UINT>(nummer)) : std::string();
            titel = t.empty() ? ::Text(IDS_KAPITEL_TRANSMISSION) : t;
        }
        InhaltEintragen(titel, AktBlock.Seite);
        seite(&TDatenWindow::HeizwaermebedarfZeichnen, 2);
        bilanzwerte();
        InlineBlockAusgeben(dc, zeichnen, TSeitenregel::Passt, 0, 0, nullptr, [&](TDC& d, int z) {
            if (!z) AktBlock.Hoehe = AktBlock.InhaltHoehe = 450;
            EnergiebilanzGrafikZeichnen(d, 350, 350, 0, werte, 8, z);
        });
    }
    // 8.
    freitext();
    // 9: changes of outer components.
    if (EinerVon(N, {13, 14}) && AnzahlAenderungsanforderungen() > 0) {
        NeueSeite();
        kapitel(&TDatenWindow::KapitelAenderungAussenbauteile, IDS_KAPITEL_AENDERUNG);
        seite(&TDatenWindow::ErneuerungAussenwaendeZeichnen);
        seite(&TDatenWindow::ErneuerungFensterZeichnen);
        seite(&TDatenWindow::ErneuerungAussentuerenZeichnen);
        seite(&TDatenWindow::ErneuerungDaecherZeichnen);
        seite(&TDatenWindow::ErneuerungGegenUnbeheiztZeichnen);
        seite(&TDatenWindow::ErneuerungVorhangfassadenZeichnen);
    }
    // 10: the requirement tables, page group 9 from here on.
    if (EinerVon(N, {9, 10, 11, 12, 13, 14})) {
        NeueSeite();
        Seitengruppe = 9;
        AktBlock.Textfeld = 0;
        SeitenlisteBauteilanforderungen(dc, zeichnen, 1);
    }
    // 11 to 13.
    if (EinerVon(N, {2, 3})) {
        NeueSeite();
        kapitel(&TDatenWindow::KapitelErweiterung, IDS_KAPITEL_ERWEITERUNG);
        seite(&TDatenWindow::ErweiterungZeichnen);
    }
    if (EinerVon(N, {13, 2}) && v->ZusatzinfoBestand == 1) {
        if (N == 13) NeueSeite();
        kapitel(&TDatenWindow::KapitelNachruestung, IDS_KAPITEL_NACHRUESTUNG);
        seite(&TDatenWindow::NachruestungZeichnen);
    }
    if (EinerVon(N, {13, 2, 3, 14}) && v->ZusatzinfoBestand2 == 1) {
        kapitel(&TDatenWindow::KapitelAufrechterhaltung, IDS_KAPITEL_AUFRECHTERHALTUNG);
        seite(&TDatenWindow::AufrechterhaltungZeichnen);
    }
    // 14: additional requirements.
    if (v->ZaHeizkessel > 0 || v->ZaVerteilung > 0 || v->ZaRohrleitungen > 0 || v->ZaLueftung > 0 ||
        v->SWZuPruefen == 1) {
        NeueSeite();
        kapitel(&TDatenWindow::KapitelZusatzanforderungen, IDS_KAPITEL_ZUSATZANFORDERUNGEN);
        if (v->SWZuPruefen == 1) seite(&TDatenWindow::SommerschutzErgebnisZeichnen);
        if (v->ZaHeizkessel > 0) seite(&TDatenWindow::BeheizungsartZeichnen);
        if (v->ZaVerteilung > 0) seite(&TDatenWindow::AnforderungHeizungsanlageZeichnen);
        if (v->ZaRohrleitungen > 0) seite(&TDatenWindow::AnforderungVerteilungZeichnen);
        if (v->ZaLueftung > 0) seite(&TDatenWindow::AnforderungLueftungZeichnen);
    }
    // 15 to 17.
    if (v->Mindestwaermeschutz == 2 || v->MindestwaermeschutzRollladenkasten == 2)
        seite(&TDatenWindow::MindestwaermeschutzZeichnen);
    freitext();
    if ((EinerVon(N, {0, 2, 6}) || (EinerVon(N, {4, 5, 7}) && auch45)) && !vereinfacht) {
        NeueSeite();
        kapitel(&TDatenWindow::KapitelMonatsbilanzen, IDS_KAPITEL_MONATSBILANZEN);
        seite(&TDatenWindow::MonatsbilanzTabelleZeichnen);
        seite(&TDatenWindow::MonatsbilanzGrafikZeichnen);
    }
}

// --- take-offs ---

namespace {

// The take-off entries' pages: header, then the entries split by their lines.
void AufmassAusgeben(TDatenWindow& w, TDC& dc, int zeichnen, const TDimListe* liste, TDatenWindow::TSeiteFuenf seite,
                     bool inhalt)
{
    w.SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::ProjektbeschreibungZeichnen);
    if (inhalt) w.InhaltEintragen(::Text(IDS_KAPITEL_VOLUMEN), w.AktBlock.Seite);
    if (!liste) return;
    std::vector<int> zeilen;
    for (const TDimVolumen* d : *liste) zeilen.push_back(EintragsZeilen(*d, false));
    const auto seiten = AufmassAufteilen(zeilen, w.Druckhoehe, Logo(*w.LogoGroessen, w.LogoHoehe));
    for (size_t i = 0; i < seiten.size(); ++i)
        w.SeiteAusgebenMitParametern(dc, seiten[i].ErsterEintrag, seiten[i].EndEintrag, 0, 0, 0, static_cast<int>(i),
                                     2, zeichnen, seite);
}

} // namespace

void TDatenWindow::SeitenlisteGebaeudevolumen(TDC& dc, int zeichnen)
{
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    AufmassAusgeben(*this, dc, zeichnen, v ? &v->Gebaeudevolumen : nullptr, &TDatenWindow::GebaeudevolumenZeichnen,
                    true);
}

void TDatenWindow::SeitenlisteLuftvolumen(TDC& dc, int zeichnen)
{
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    AufmassAusgeben(*this, dc, zeichnen, v ? &v->Luftvolumen : nullptr, &TDatenWindow::LuftvolumenZeichnen, false);
}

void TDatenWindow::SeitenlisteFlaechenberechnung(TDC& dc, int zeichnen)
{
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::ProjektbeschreibungZeichnen);
    if (v) {
        std::vector<std::vector<TFlaechenposten>> fassaden;
        for (const TFassade* f : v->Fassaden) {
            std::vector<TFlaechenposten>& posten = fassaden.emplace_back();
            for (const TTypNummer& p : f->PlatzierungListe) {
                const TDimListe* dims = nullptr;
                if (p.IstFenster()) {
                    if (const TPFenster* pf = v->PFensterMitNummer(p.Nummer)) dims = &pf->DimListe;
                } else if (const TPBauteil* pb = PBauteilMitNummer(v->PBauteile, p.Nummer)) {
                    dims = &pb->DimListe;
                }
                TFlaechenposten& e = posten.emplace_back();
                if (dims)
                    for (const TDimVolumen* d : *dims) {
                        e.Eintraege.push_back(EintragsZeilen(*d, true));
                        e.Zeilen += e.Eintraege.back();
                    }
            }
        }
        const auto seiten = FlaechenAufteilen(fassaden, Druckhoehe, Logo(*LogoGroessen, LogoHoehe));
        int index = 0;
        for (const TFlaechenseite& s : seiten) {
            if (!s.Ausgeben()) continue;
            SeiteAusgebenSiebenWerte(dc, s.ErsteFassade, s.EndFassade, s.ErsterPosten, s.EndPosten, s.ErsterEintrag,
                                     s.EndEintrag, s.Zeilen + 4 + 2, index++, 2, zeichnen,
                                     &TDatenWindow::FlaechenberechnungZeichnen);
        }
    }
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
}

void TDatenWindow::SeitenlisteBauteilanforderungen(TDC& dc, int zeichnen, int mitListe)
{
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (mitListe == 1) {
        SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::ProjektbeschreibungZeichnen);
        FreitextblockAusgeben(dc, zeichnen, -1, -1);
        SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::BauteillisteZeichnen);
    }
    if (v) {
        int vorhang = 0;
        for (const TFassade* f : v->Fassaden)
            if (f->Vorhangfassade != 0) ++vorhang;
        const auto tabelle = [&](int zeilen, TTabellenseite seite) {
            const auto seiten = TabelleAufteilen(zeilen, AnforderungszeilenJeSeite);
            for (size_t i = 0; i < seiten.size(); ++i)
                TabellenseiteAusgeben(dc, seiten[i].Zeilen, seiten[i].ErsteZeile, static_cast<int>(i), 2, zeichnen,
                                      seite);
        };
        tabelle(static_cast<int>(v->PBauteile.GetItemsInContainer()), &TDatenWindow::AnforderungOpakeBauteileZeichnen);
        tabelle(vorhang, &TDatenWindow::AnforderungVorhangfassadeZeichnen);
        tabelle(static_cast<int>(v->PFensterListe.GetItemsInContainer()), &TDatenWindow::AnforderungFensterZeichnen);
    }
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
}

// --- envelope, overview, masses ---

namespace {

// The pages of a split envelope or overview table, the chunk number as page index; chunks
// without objects or lines are left out. A page gets its lines with the head's and the
// totals' (kopfUndSumme).
void AbschnitteAusgeben(TDatenWindow& w, TDC& dc, int zeichnen, const std::vector<TZeilenabschnitt>& seiten,
                        int kopfUndSumme, TDatenWindow::TSeiteFuenf seite)
{
    for (size_t i = 0; i < seiten.size(); ++i) {
        const TZeilenabschnitt& s = seiten[i];
        if (!s.Ausgeben()) continue;
        w.SeiteAusgebenMitParametern(dc, s.ErstesObjekt, s.EndObjekt, s.ErsteZeile, s.EndZeile, s.Zeilen + kopfUndSumme,
                                     static_cast<int>(i), 2, zeichnen, seite);
    }
}

} // namespace

void TDatenWindow::SeitenlisteHuellflaechen(TDC& dc, int zeichnen)
{
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::ProjektbeschreibungZeichnen);
    if (v) {
        std::vector<int> zeilen;
        for (const TFassade* f : v->Fassaden) zeilen.push_back(static_cast<int>(f->PlatzierungListe.GetItemsInContainer()));
        AbschnitteAusgeben(*this, dc, zeichnen,
                           ZeilenAufteilen(zeilen, 10, 2, 2, Druckhoehe, Logo(*LogoGroessen, LogoHoehe)), 10 + 2,
                           &TDatenWindow::HuellflaechenDatenblattZeichnen);
    }
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
}

void TDatenWindow::SeitenlisteBauteiluebersicht(TDC& dc, int zeichnen)
{
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::ProjektbeschreibungZeichnen);
    if (v) {
        std::vector<int> zeilen;
        const bool huelle = UebersichtNachHuellflaechen != 0;
        if (huelle) {
            for (const TFassade* f : v->Fassaden)
                zeilen.push_back(static_cast<int>(f->PlatzierungListe.GetItemsInContainer()));
        } else {
            for (const TRBauteil* b : v->RBauteile)
                zeilen.push_back(static_cast<int>(b->PBauteilListe.GetItemsInContainer()));
            for (const TRFenster* f : v->RFensterListe)
                zeilen.push_back(static_cast<int>(f->PFensterListe.GetItemsInContainer()));
        }
        AbschnitteAusgeben(*this, dc, zeichnen,
                           ZeilenAufteilen(zeilen, 3, 1, 2, Druckhoehe, Logo(*LogoGroessen, LogoHoehe)), 3 + 2,
                           huelle ? &TDatenWindow::BauteiluebersichtHuellflaechenZeichnen
                                  : &TDatenWindow::BauteiluebersichtAufbautenZeichnen);
    }
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
}

void TDatenWindow::SeitenlisteMassen(TDC& dc, int zeichnen)
{
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::MassenermittlungTitelZeichnen);
    SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::ProjektbeschreibungZeichnen);
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
    if (!v) return;
    const auto seiten = TabelleAufteilen(static_cast<int>(v->BaustoffSummen.GetItemsInContainer()),
                                         MassenzeilenJeSeite(Druckhoehe, Logo(*LogoGroessen, LogoHoehe)));
    for (size_t i = 0; i < seiten.size(); ++i)
        TabellenseiteAusgeben(dc, seiten[i].Zeilen, seiten[i].ErsteZeile, static_cast<int>(i), 2, zeichnen,
                              &TDatenWindow::MassenermittlungZeichnen);
}

// --- component physics sheets ---

void TDatenWindow::SeitenlistePeriodisch(TDC& dc, int zeichnen)
{
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::HeindlTitelZeichnen);
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::HeindlErlaeuterungZeichnen);
    if (!BauteilOhneProjekt && !BauteilDateiBlatt) SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::ProjektbeschreibungZeichnen);
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
    SeiteAusgeben(dc, 3, zeichnen, &TDatenWindow::HeindlFallIZeichnen);
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
    SeiteAusgeben(dc, 3, zeichnen, &TDatenWindow::HeindlFallIIZeichnen);
}

void TDatenWindow::SeitenlisteTemperaturverlauf(TDC& dc, int zeichnen)
{
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::TemperaturverlaufTitelZeichnen);
    if (!BauteilOhneProjekt && !BauteilDateiBlatt) SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::ProjektbeschreibungZeichnen);
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
    if (Art == 13) {
        VergleichsseiteAusgeben(dc, Vergleich.Bauteil1, Vergleich.Teil1, Vergleich.Bauteil2, Vergleich.Teil2, 0, 1, 0,
                                zeichnen, &TDatenWindow::TemperaturverlaufZeichnen);
    } else if (TRBauteil* b = Vergleich.Bauteil1 ? Vergleich.Bauteil1 : Bauteil) {
        std::vector<TEinfachBauteil*> teile(b->Bereiche.begin(), b->Bereiche.end());
        const int n = static_cast<int>(teile.size());
        for (int i = 0; i + 1 < n; i += 2)
            VergleichsseiteAusgeben(dc, b, teile[i], b, teile[i + 1], 0, n, 0, zeichnen,
                                    &TDatenWindow::TemperaturverlaufZeichnen);
        if (n % 2 == 1)
            VergleichsseiteAusgeben(dc, b, teile[n - 1], nullptr, nullptr, 0, n, 0, zeichnen,
                                    &TDatenWindow::TemperaturverlaufZeichnen);
    }
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
}

void TDatenWindow::SeitenlisteGlaserVergleich(TDC& dc, int zeichnen)
{
    SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::GlaserVergleichTitelZeichnen);
    if (!BauteilOhneProjekt && !BauteilDateiBlatt) SeiteAusgeben(dc, 1, zeichnen, &TDatenWindow::ProjektbeschreibungZeichnen);
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
    VergleichsseiteAusgeben(dc, Vergleich.Bauteil1, Vergleich.Teil1, Vergleich.Bauteil2, Vergleich.Teil2, 0, 1, 0,
                            zeichnen, &TDatenWindow::GlaserDiagrammZeichnen);
    FreitextblockAusgeben(dc, zeichnen, -1, -1);
}

// --- plant, certificates, KfW, summer ---

void TDatenWindow::SeitenlisteAnlagenbewertung(TDC& dc, int zeichnen) { AnlagenbewertungSeitenAusgeben(dc, zeichnen); }

void TDatenWindow::SeitenlisteEnergiebedarfsausweis(TDC& dc, int zeichnen)
{
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    const int C = WelcherEnergiebedarfsausweis(*v);
    const int N = WelcherNachweisEnEV(*v);
    const auto seite = [&](TSeite s) { SeiteAusgeben(dc, 0, zeichnen, s); };
    if (EinerVon(C, {0, 1, 2, 3, 5})) {
        seite(&TDatenWindow::EnergiebedarfsausweisTitelZeichnen);
        FreitextblockAusgeben(dc, zeichnen, -1, -1);
        seite(&TDatenWindow::AusweisSeite1Zeichnen);
        seite(&TDatenWindow::AusweisHinweisBedarfswerteZeichnen);
        if (v->Sonderheizung == 5 && (!EinerVon(v->Anlagenverfahren, {1, 2, 3}) || v->Speicherheizung80 != 0))
            seite(&TDatenWindow::AusweisHinweisSpeicherheizungZeichnen);
        if (v->EinZweifamilienhaus != 0) seite(&TDatenWindow::AusweisHinweisMonolithZeichnen);
        if ((v->Nutzung == 0 ? v->QPDoppelStrichMax[0] : v->QPStrichMax) < 0.001)
            seite(&TDatenWindow::AusweisHinweisAnlagenZeichnen);
        if (C == 0) seite(&TDatenWindow::AusweisHinweisFreiwilligZeichnen);
        if (EinerVon(N, {6, 7})) seite(&TDatenWindow::AusweisHinweisAufstellungZeichnen);
        if (C == 5) {
            NeueSeite();
            seite(&TDatenWindow::AusweisHinweisAnlassZeichnen);
            SeitenlisteBauteilanforderungen(dc, zeichnen, 0);
        }
        seite(&TDatenWindow::AusweisSeite2Zeichnen);
        if (v->Nutzung == 0 && EinerVon(v->Wert31786, {1, 2, 3})) seite(&TDatenWindow::AusweisKfWBestaetigungZeichnen);
    } else if (C == 4) {
        seite(&TDatenWindow::WaermebedarfsausweisTitelZeichnen);
        FreitextblockAusgeben(dc, zeichnen, -1, -1);
        seite(&TDatenWindow::WaermebedarfsausweisSeite1Zeichnen);
        seite(&TDatenWindow::WaermebedarfsausweisHinweisZeichnen);
        seite(&TDatenWindow::AusweisEinzelnachweiseZeichnen);
    }
}

namespace {

// A room's text page: its first text, or its second while it is not proven by S and S_max.
bool Raumtext(const TSWRaum& r) { return r.Raumtext[0] != 0 || (r.NachweisMoeglich == 0 && r.Hinweistext[0] != 0); }

struct TRaumseiten
{
    TDatenWindow::TSeite Titel;
    TDatenWindow::TRaumseite Klimaregion, Raumtext, Fenster, Smax;
};

// The summer sheet: its title, then every room of the list on a page of its own; without a
// room, the line that says so.
void SommerschutzAusgeben(TDatenWindow& w, TDC& dc, int zeichnen, TSWRaumListe* raeume, const TRaumseiten& s)
{
    w.SeiteAusgeben(dc, 0, zeichnen, s.Titel);
    if (!raeume || raeume->GetItemsInContainer() == 0) {
        w.SeiteAusgeben(dc, 0, zeichnen, &TDatenWindow::SommerschutzOhneRaumZeichnen);
        return;
    }
    bool erster = true;
    for (TSWRaum* r : *raeume) {
        if (!erster) w.NeueSeite();
        erster = false;
        w.RaumseiteAusgeben(dc, r, zeichnen, s.Klimaregion);
        if (Raumtext(*r)) w.RaumseiteAusgeben(dc, r, zeichnen, s.Raumtext);
        w.RaumseiteAusgeben(dc, r, zeichnen, s.Fenster);
        w.RaumseiteAusgeben(dc, r, zeichnen, s.Smax);
    }
}

} // namespace

void TDatenWindow::SeitenlisteSommerschutz(TDC& dc, int zeichnen)
{
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    SommerschutzAusgeben(*this, dc, zeichnen, v ? &v->SWRaeume2001 : nullptr,
                         {&TDatenWindow::SommerschutzTitelZeichnen, &TDatenWindow::SommerschutzKlimaregionZeichnen,
                          &TDatenWindow::SommerschutzRaumtextZeichnen, &TDatenWindow::SommerschutzFensterZeichnen,
                          &TDatenWindow::SommerschutzSmaxZeichnen});
}

void TDatenWindow::SeitenlisteSommerschutzA1(TDC& dc, int zeichnen)
{
    TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    SommerschutzAusgeben(*this, dc, zeichnen, v ? &v->SWRaeume2003 : nullptr,
                         {&TDatenWindow::SommerschutzA1TitelZeichnen, &TDatenWindow::SommerschutzA1KlimaregionZeichnen,
                          &TDatenWindow::SommerschutzA1RaumtextZeichnen, &TDatenWindow::SommerschutzA1FensterZeichnen,
                          &TDatenWindow::SommerschutzA1SmaxZeichnen});
}

void TDatenWindow::SeitenlisteEnergiepass(TDC&, int) {}
