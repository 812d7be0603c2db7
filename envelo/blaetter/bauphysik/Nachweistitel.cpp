// The title page of the proof sheets (the heat-protection proof, the moisture proof and the
// component catalogue): the titles by proof kind and edition, the building data block with the
// building, its owner and the architect, the author, the signature lines and the page range.
// The setters fill the title buffer; TitelzeileSchreiben lays it out as one block.

#include "blaetter/Einpassen.h"
#include "blaetter/TDatenWindow.h"

#include "blaetter/BlattIds.h"
#include "blaetter/ausweise/AnlagenIds.h"
#include "blaetter/bauphysik/Bauphysik.h"
#include "blaetter/bauphysik/FensterblattIds.h"
#include "programm/TProgrammZustand.h"

#include "dewpoint/text/TText.h"
#include "einstellungen/TBtTextGroessen.h"
#include "gdi/GdiConstants.h"
#include "gdi/TDC.h"
#include "model/TGesamtProjekt.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "toolbelt/QVRSprintf.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace bauphysik;

namespace {

// The text of a base id with the edition offsets added.
std::string Ausgabetext(long long id) { return id > 0 ? Programmtext(static_cast<UINT>(id)) : std::string(); }

bool ZeileLeer(const char* zeile) { return zeile[0] == '\0'; }

} // namespace

void TDatenWindow::TiteltextSetzen(const std::string& text)
{
    if (Titeltext.empty()) return;
    const size_t n = std::min(text.size(), Titeltext.size() - 1);
    std::memcpy(Titeltext.data(), text.data(), n);
    Titeltext[n] = '\0';
}

// --- the titles ---

void TDatenWindow::NachweisTitelSetzen()
{
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (Zustand.Sonderausgabe)
        TiteltextSetzen("\n\n" + Programmtext(IDS_FB_SONDERAUSGABE_TITEL) + "\n\n");
    else if (v && OeffentlichRechtlicherNachweis(*v))
        TiteltextSetzen("\n\n" + Programmtext(IDS_FB_NACHWEIS_ENEV) + "\n\n");
    else
        TiteltextSetzen("\n\n" + Programmtext(IDS_FB_NACHWEIS_ENEV) + "\n" + Programmtext(IDS_RANDBEDINGUNGEN_ABWEICHEND) +
                        "\n");
}

void TDatenWindow::FeuchteschutzTitelSetzen()
{
    TiteltextSetzen("\n\n" + Programmtext(Zustand.Sonderausgabe ? IDS_FB_SONDERAUSGABE_TITEL : IDS_FB_FEUCHTESCHUTZ) +
                    "\n\n");
}

void TDatenWindow::BauteilkatalogTitelSetzen()
{
    TiteltextSetzen("\n\n" + Programmtext(IDS_FB_BAUTEILKATALOG) + "\n\n");
}

void TDatenWindow::NachweisUntertitelSetzen()
{
    TiteltextSetzen("");
    const TProjekt* v = Projekt ? Projekt->AktVariante : nullptr;
    if (!v) return;
    const long long R = v->Wert227, N = v->Wert231;
    const bool gesamt = v->ErweiterungGesamtgebaeude == 1;
    long long id = 0;
    switch (WelcherNachweisEnEV(*v)) {
    case 0: id = IDS_FB_UNTERTITEL_3 + R; break;
    case 1: id = IDS_FB_UNTERTITEL_4; break;
    case 2: id = gesamt ? IDS_FB_ERWEITERUNG_GESAMT : IDS_FB_UNTERTITEL_8_3 + R; break;
    case 3: id = gesamt ? IDS_FB_ERWEITERUNG_GESAMT_NIEDRIG : IDS_FB_UNTERTITEL_8_3_NIEDRIG + R + N; break;
    case 4: id = IDS_FB_UNTERTITEL_3 + R + N; break;
    case 5: id = gesamt ? IDS_FB_ERWEITERUNG_GESAMT : IDS_FB_UNTERTITEL_8_3 + R + N; break;
    case 6:
    case 7: id = IDS_FB_UNTERTITEL_8_AVE + R; break;
    case 8: id = IDS_FB_UNTERTITEL_8_AVE_NIEDRIG; break;
    case 9: id = IDS_FB_UNTERTITEL_7 + R + N; break;
    case 10: id = IDS_FB_UNTERTITEL_7_NIEDRIG + R + N; break;
    case 11: id = IDS_FB_UNTERTITEL_7_ERWEITERUNG + R + N; break;
    case 12: id = IDS_FB_UNTERTITEL_7_ERWEITERUNG_NIEDRIG; break;
    case 13: id = IDS_FB_UNTERTITEL_8 + R; break;
    case 14: id = IDS_FB_UNTERTITEL_8_NIEDRIG + R; break;
    case 15: id = IDS_FB_UNTERTITEL_1_2; break;
    default: break;
    }
    std::string text = id ? "\n" + Ausgabetext(id) : std::string();
    if (v->VereinfachtesVerfahren) text += "\n" + Programmtext(IDS_FB_VEREINFACHTES_VERFAHREN) + "\n";
    TiteltextSetzen(text);
}

// --- author, signature, page range ---

void TDatenWindow::AufstellerSetzen()
{
    // The author lines of the description: name 1 and 2, street, postcode, town, telephone, fax,
    // each with the separator that puts it on its line.
    static constexpr struct {
        int zeile;
        const char* vor;
    } teile[] = {{14, "\n"}, {15, "\n"}, {16, "\n"}, {17, "\n"}, {18, "  "}, {19, "\n Tel. "}, {20, "  Fax "}};
    const TBeschreibung& d = Blattbeschreibung();
    std::string text = "\n\n\n" + Programmtext(IDS_FB_AUFGESTELLT_VON) + "\n";
    bool genommen = false;
    for (const auto& t : teile) {
        const char* zeile = d.Spalte1[t.zeile];
        if (ZeileLeer(zeile)) continue;
        text += t.vor + Feld(d.Spalte1[t.zeile]);
        genommen = true;
    }
    TiteltextSetzen(genommen ? text + "\n\n" : std::string("\n\n"));
}

void TDatenWindow::UnterschriftSetzen()
{
    TiteltextSetzen(std::string(8, ' ') + std::string(79, '_') + std::string(16, ' ') + "\n(" +
                    Programmtext(IDS_FB_ORT_DATUM) + ")" + std::string(43, ' ') + "(" +
                    Programmtext(IDS_FB_UNTERSCHRIFT) + ")" + std::string(62, ' '));
}

void TDatenWindow::SeitenumfangSetzen()
{
    int erste = 1;
    if (TBlattspeicher* f = Fixdaten())
        if (const int32_t* s = f->Startseite(Seitengruppe)) erste = *s;
    const int letzte = erste + Text->Seitenanzahl - 1;
    TiteltextSetzen(QVR_format(Programmtext(IDS_FB_SEITENUMFANG).c_str(), erste, letzte));
}

// --- the title block ---

void TDatenWindow::TitelzeileSchreiben(TDC& dc, const TFont& schrift, TColor farbe, int ausrichtung, int zeichnen)
{
    AktBlock.Seitenfunktion = "TitelzeileSchreiben";
    const TFont alteSchrift = dc.GetFont();
    dc.SelectObject(schrift);
    // The block spans the printable width less its indent; on a sheet's first layout the
    // recorded block does not know its right edge yet.
    const TRect& b = AktBlock.Rechteck;
    const int rechts = Druckbereich.right - AktBlock.EinzugX;
    TRect r(b.left, b.top, rechts, b.top);
    dc.DrawText(Titeltext.data(), -1, r, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    r.right = rechts;
    r.bottom += Text->Zeilenhoehe;
    AktBlock.Inhalt = r;
    AktBlock.Rechteck.bottom = r.bottom;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = r.bottom - r.top;
    if (zeichnen == 1 && AktBlockGezeigt()) {
        dc.SetTextColor(farbe);
        // Only centred text wraps; left and right text keeps its lines.
        const unsigned format = ausrichtung == 2   ? DT_CENTER | DT_VCENTER | DT_WORDBREAK
                                : ausrichtung == 1 ? DT_RIGHT | DT_VCENTER
                                                   : DT_LEFT | DT_VCENTER;
        dc.DrawText(Titeltext.data(), -1, r, format);
        dc.SetTextColor(TColor(0, 0, 0));
    }
    dc.SelectObject(alteSchrift);
}

// --- the building data block ---

void TDatenWindow::BauvorhabenZeichnen(TDC& dc, int zeichnen)
{
    AktBlock.Seitenfunktion = "BauvorhabenZeichnen";
    const bool firma = Zustand.Sonderausgabe != 0;
    // Indent, label, value and two empty cells [table width units].
    const double w = (Druckbereich.right - Druckbereich.left) * 0.1945945945945946;
    Spaltenbreite.fill(0.0);
    Spaltenbreite[1] = 0.1 * w;
    Spaltenbreite[2] = (firma ? 0.23 : 0.2) * w;
    Spaltenbreite[3] = (firma ? 0.67 : 0.7) * w;
    AnzahlZeilen = 28;
    AnzahlSpalten = 5;
    const int oben = AktBlock.Rechteck.top;
    AktBlock.Inhalt.top = oben;
    AktBlock.Inhalt.left = AktBlock.Rechteck.left;
    TabelleZeichnen(dc, 28, 5, 0);
    AktBlock.Rechteck.bottom = AktBlock.Inhalt.bottom;
    const int hoehe = AktBlock.Hoehe;
    if (zeichnen != 1 || !AktBlockGezeigt()) return;

    const TBeschreibung& d = Blattbeschreibung();
    const TFont alteSchrift = dc.GetFont();
    // The table-head font: the title font's lines are taller than the grid rows the texts
    // step by and would overprint each other.
    dc.SelectObject(TextGroessen->Fonts[TBtTextGroessen::TabellenKopf]);
    static constexpr int links[5] = {0, 0, 0, 0, 0};
    const auto zeile = [&](int r, int spanne, const std::string& label, const std::string& wert) {
        ZellentextSetzen(0, " ");
        ZellentextSetzen(1, label);
        ZellentextSetzen(2, wert);
        ZellentextSetzen(3, "");
        ZellentextSetzen(4, "");
        TabellenzeileSchreiben(dc, r, 5, spanne, links, 0);
    };
    const auto text = [](const char* z) { return " " + Feld(z, 50); };
    const auto ort = [](const char* plz, const char* ort) { return " " + PlzOrt(Feld(plz, 50), Feld(ort, 50)); };
    // Postcode and town too wide for their line: on that line at a smaller size, or, too long
    // even so, on two lines from the middle of their row down, clear of the street above them
    // and of the next group three rows below. The lines step by one row, so a cell two rows
    // high would put a second line over the street.
    const auto ortzeile = [&](int r, const std::string& label, const std::string& wert) {
        const int breite = SpalteX[3] - SpalteX[2];
        if (dc.GetTextExtent(wert.c_str()).cx <= breite) {
            zeile(r, 2, label, wert);
            return;
        }
        zeile(r, 2, label, " ");
        const size_t z = static_cast<size_t>(r);
        const int halb = (ZeileY[z + 1] - ZeileY[z]) / 2;
        if (einpassen::PasstEinzeilig(dc, wert, breite))
            einpassen::TextEinpassen(dc, wert, TRect(SpalteX[2], ZeileY[z] + halb, SpalteX[3], ZeileY[z + 1] + halb), DT_LEFT, true);
        else
            einpassen::TextEinpassen(dc, wert, TRect(SpalteX[2], ZeileY[z] + halb, SpalteX[3], ZeileY[z + 2] + halb), DT_LEFT | DT_VCENTER, false);
    };

    ZellentextSetzen(0, " ");
    for (int s = 1; s < 5; ++s) ZellentextSetzen(s, " ");
    TabellenzeileSchreiben(dc, 0, 5, 1, links, 0);

    // The building, then after three empty lines the owner, then the architect when named.
    int r = 3;
    zeile(r, 2, Programmtext(firma ? IDS_FB_OBJEKT : IDS_FB_BAUVORHABEN), text(d.Spalte1[2]));
    for (const char* z : {d.Spalte1[24], d.Spalte2[0]})
        if (!ZeileLeer(z)) zeile(++r, 2, "", text(z));
    zeile(++r, 2, Programmtext(IDS_FB_STRASSE), text(d.Spalte1[3]));
    ortzeile(++r, Programmtext(IDS_AB_ORT), ort(d.Spalte1[4], d.Spalte1[5]));

    r += 4;
    zeile(r, 2, Programmtext(firma ? IDS_FB_FACHUNTERNEHMER : IDS_FB_BAUHERR), text(d.Spalte1[8]));
    for (const char* z : {d.Spalte1[22], d.Spalte2[1]})
        if (!ZeileLeer(z)) zeile(++r, 2, "", text(z));
    zeile(++r, 2, Programmtext(IDS_FB_STRASSE), text(d.Spalte1[9]));
    ortzeile(++r, Programmtext(IDS_AB_ORT), ort(d.Spalte1[10], d.Spalte1[11]));

    if (!ZeileLeer(d.Spalte2[7])) {
        r += 4;
        zeile(r, 2, Programmtext(IDS_FB_ARCHITEKT), text(d.Spalte2[7]));
        if (!ZeileLeer(d.Spalte2[11])) zeile(++r, 2, "", text(d.Spalte2[11]));
        zeile(++r, 2, Programmtext(IDS_FB_STRASSE), text(d.Spalte2[8]));
        ortzeile(++r, Programmtext(IDS_AB_ORT), ort(d.Spalte2[9], d.Spalte2[10]));
    }
    dc.SelectObject(alteSchrift);
    AktBlock.Inhalt.bottom = AktBlock.Rechteck.bottom;
    AktBlock.InhaltHoehe = AktBlock.Hoehe = hoehe;
}
