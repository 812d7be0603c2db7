/*
 * Turns a layered building component into one hatch object per layer and a Glaser diagram, and
 * draws both as a cross-section. Init fills them from the layers and from climate values that must
 * be set before it. PrepareDraw scales and places the hatches, draws them straight onto the
 * context or through an off-screen image, then adds temperatures, scale and diagram. Hatches are
 * stored from inside to outside; Walk puts them in drawing order.
 */
#include "grafik/TBauteilGrafik.h"

#include "GrafikGanzzahl.h"
#include "win/MessageBox.h"
#include "physics/Saettigungsdruck.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"
#include "win/StringTable.h"
#include "einstellungen/TBtGrafikGroessen.h"
#include "einstellungen/TBtSeitenGroessen.h"
#include "records/TEinfachBauteil.h"
#include "records/TBaustoff.h"
#include "model/TRBauteil.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// Both settings pointers are borrowed and shared by all objects. PrepareDraw replaces them and
// leaves them set on return, so the settings must outlive any later use.
TBtGrafikGroessen* TBauteilGrafik::spBtGG = nullptr;
TBtSeitenGroessen* TBauteilGrafik::spBtSG = nullptr;

// A copy gets its own diagram but neither hatches nor climate values; until Init has run on it,
// PrepareDraw returns before drawing.
TBauteilGrafik::TBauteilGrafik(const TBauteilGrafik& o)
    : Reserveschalter(o.Reserveschalter),
      GlasergrafikZeigen(o.GlasergrafikZeigen),
      TemperaturgrafikZeigen(o.TemperaturgrafikZeigen),
      UrsprungX(o.UrsprungX),
      UrsprungY(o.UrsprungY),
      Textgroesse(o.Textgroesse),
      Beschriftungspositionen(o.Beschriftungspositionen),
      Zeilenpositionen(o.Zeilenpositionen),
      PosX(o.PosX),
      PosY(o.PosY),
      Grundgroesse(o.Grundgroesse),
      Breite(o.Breite),
      Hoehe(o.Hoehe),
      AussenZuerst(o.AussenZuerst)
{
    if (o.GlaserGrafik) {
        GlaserGrafik = std::make_unique<TGlaserGrafik>(*o.GlaserGrafik);
        HatGlaserGrafik = true;
    }
}

TBauteilGrafik::TBauteilGrafik(const TEinfachBauteil& bereich, const TRBauteil& bauteil)
{
    SetBauteilKlimaDaten(bauteil);
    Init(&bereich);
}

// Needed before each PrepareDraw, which shifts the origin relative to its current value:
// SetPosition(0, 0) gives (20, 50), from which a lying drawing starts at (60, 50) and an upright
// one at (60, 20).
void TBauteilGrafik::SetPosition(int x, int y)
{
    PosX = x;
    PosY = y;
    UrsprungX = x + 20;
    UrsprungY = y + 50;
}

void TBauteilGrafik::SetBauteilKlimaDaten(const TRBauteil& bauteil)
{
    const TKlima& klima = bauteil.Klima;
    ThetaInnen = klima.ThetaInnenTau;
    ThetaAussen = klima.ThetaAussenTau;
    PSattInnen = Saettigungsdruck(ThetaInnen);
    PSattAussen = Saettigungsdruck(ThetaAussen);
    // The humidity is a plain factor: 0.5 gives half the saturation pressure.
    PInnen = PSattInnen * klima.PhiInnenTau;
    PAussen = PSattAussen * klima.PhiAussenTau;
}

// A number without a case in NeueSchraffur, such as 19 or the kept 2, 3 and 8, ends there as
// TDefaultGrafik, so a layer with an unknown code still gets a hatch object.
int TBauteilGrafik::SetBaustoffGrafikKlasse(int schichtgrafik)
{
    switch (schichtgrafik) {
    case SchichtgrafikPutz: return KlassePutz;
    case SchichtgrafikBeton: return KlasseBeton;
    case SchichtgrafikDaemmstoff: return KlasseDaemmstoff;
    case SchichtgrafikHolz: return KlasseHolzLaengs;
    case SchichtgrafikSperrschicht: return KlasseSchutzbahn;
    case SchichtgrafikLuftschicht: return KlasseLuftschicht;
    case SchichtgrafikMauerwerkAlt: case SchichtgrafikMauerwerk: return KlasseMauerwerk;
    case SchichtgrafikPutz2: return KlassePutz2;
    case SchichtgrafikHartdaemmstoff: return KlasseHDaemmstoff;
    case SchichtgrafikUnbewehrterBeton: return KlasseUnbewehrterBeton;
    case SchichtgrafikBetonfertigteil: return KlasseBetonfertigteil;
    // Despite its name this class draws a solid black band; soft insulation is KlasseDaemmstoff.
    case SchichtgrafikDichtung: return KlasseDaemmschicht;
    case 2: case 3: case 8: return schichtgrafik; // older codes keep their number, which draws no hatch
    default: return KlasseOhne;
    }
}

std::unique_ptr<TBaustoffGrafik> TBauteilGrafik::NeueSchraffur(int klasse, int dicke)
{
    switch (klasse) {
    case KlassePutz: return std::make_unique<TPutzGrafik>(dicke);
    case KlasseBeton: return std::make_unique<TBetonGrafik>(dicke);
    case KlasseDaemmstoff: return std::make_unique<TDaemmstoffGrafik>(dicke);
    case KlasseHolzLaengs: return std::make_unique<THolzLaengsGrafik>(dicke);
    case KlasseDaemmschicht: return std::make_unique<TDaemmschichtGrafik>(dicke);
    case KlasseLuftschicht: return std::make_unique<TLuftschichtGrafik>(dicke);
    case KlasseMauerwerk: return std::make_unique<TMauerwerkGrafik>(dicke);
    case KlasseUnbewehrterBeton: return std::make_unique<TUnbewehrterBetonGrafik>(dicke);
    case KlasseBetonfertigteil: return std::make_unique<TBetonfertigteilGrafik>(dicke);
    case KlassePutz2: return std::make_unique<TPutzGrafik2>(dicke);
    case KlasseHDaemmstoff: return std::make_unique<THDaemmstoffGrafik>(dicke);
    case KlasseSchutzbahn: return std::make_unique<TSchutzbahnGrafik>(dicke);
    default: return std::make_unique<TDefaultGrafik>(dicke);
    }
}

void TBauteilGrafik::Init(const TEinfachBauteil* bauteil)
{
    // Null or a component without layers leaves the present hatches and diagram as they were.
    if (!bauteil || bauteil->Schichten.IsEmpty())
        return;
    HatGlaserGrafik = true;
    GlaserGrafik = std::make_unique<TGlaserGrafik>();
    TGlaserGrafik& g = *GlaserGrafik;
    auto eintrag = [&g](double theta, double p, double pSatt) {
        g.SetTemperatur(theta);
        g.SetDampfdruck(p);
        g.SetSattDampfdruck(pSatt);
    };
    // The points run from outside to inside: outside air, outer surface, the [0] values of the
    // layers from last to first, inside air. Three layers give six points.
    eintrag(ThetaAussen, PAussen, PSattAussen);
    const TSchicht& aussen = bauteil->Aussenoberflaeche;
    eintrag(aussen.Temperatur[0], aussen.Dampfdruck[0], aussen.Saettigungsdampfdruck[0]);
    const unsigned n = bauteil->Schichten.GetItemsInContainer();
    // Filled by index, so the backward loop still leaves the hatches in layer order, which Walk
    // relies on.
    std::vector<std::unique_ptr<TBaustoffGrafik>> schraffuren(n);
    for (unsigned i = n; i-- > 0;) {
        const TSchicht& s = bauteil->Schichten[i];
        eintrag(s.Temperatur[0], s.Dampfdruck[0], s.Saettigungsdampfdruck[0]);
        // The thickness is truncated to whole millimetres: 12.5 becomes 12, and 0.2 becomes 0,
        // which PrepareDraw treats as a case of its own.
        auto schraffur = NeueSchraffur(SetBaustoffGrafikKlasse(s.Schichtgrafik), GrafikGanzzahl(s.Dicke));
        // strnlen stops at the end of the array, so a name that fills it without a terminator is
        // not read past.
        schraffur->Name += std::string(s.Name, strnlen(s.Name, sizeof s.Name));
        schraffuren[i] = std::move(schraffur);
    }
    eintrag(ThetaInnen, PInnen, PSattInnen);
    Schraffuren = std::move(schraffuren);
}

void TBauteilGrafik::Close()
{
    Schraffuren.clear();
    GlaserGrafik.reset();
    HatGlaserGrafik = false;
}

int TBauteilGrafik::GetTotalActSize() const
{
    // GrafikGanzzahl lets a layer reach 100,000,000, so 22 such layers would already overflow an
    // int; hence the wide sum and the clamp.
    long long summe = 0; // [mm]
    for (const auto& s : Schraffuren)
        summe += s->Dicke;
    return static_cast<int>(std::clamp<long long>(summe, INT32_MIN, INT32_MAX));
}

// Hoehe sets the scale in both forms: with Hoehe 400, a total of 160 mm gives 2 units per mm.
// Minimum and fixed sizes are not allowed for, so the drawn stack can exceed Hoehe - 80.
double TBauteilGrafik::ScaleSize(int gesamt) const
{
    return gesamt != 0 ? static_cast<double>(Hoehe - 80) / gesamt : 1.0;
}

// The pointers are not owned and die with the next Init or Close.
std::vector<TBaustoffGrafik*> TBauteilGrafik::Walk() const
{
    std::vector<TBaustoffGrafik*> folge;
    for (const auto& s : Schraffuren)
        folge.push_back(s.get());
    if (AussenZuerst)
        std::reverse(folge.begin(), folge.end());
    return folge;
}

const TBtGrafikGroessen& TBauteilGrafik::Einstellungen() const
{
    static const TBtGrafikGroessen vorgabe;
    return spBtGG ? *spBtGG : vorgabe;
}

void TBauteilGrafik::ResetClipping(TDC& dc) const
{
    if (AufruferClip)
        dc.SelectClipRgn(*AufruferClip);
    else
        dc.SelectClipRgn(nullptr);
}

int TBauteilGrafik::DoClipping(TDC& dc, int l, int t, int r, int b, bool toDevice) const
{
    // A region excludes its right and bottom edge, so one unit is added to keep the boundary line
    // there. Clip regions are in device units, hence the conversion; it may flip an axis, hence
    // Normalized.
    TPoint ecken[2] = {TPoint(l, t), TPoint(r + 1, b + 1)};
    if (toDevice && !dc.LPtoDP(ecken, 2))
        return 0;
    TRect clip = TRect(ecken[0], ecken[1]).Normalized();
    if (AufruferClip)
        clip = clip & AufruferClip->Rect();
    return dc.SelectClipRgn(TRegion(clip));
}

void TBauteilGrafik::PrepareDraw(TDC& dc, const TRect& rechteck, HINSTANCE modul, bool hochkant, bool aussenZuerst,
                                 bool direkt, TBtGrafikGroessen* grafikGroessen, TBtSeitenGroessen* seitenGroessen,
                                 bool ohneGlaser)
{
    dc.SetTextColor(TColor::Black);
    spBtGG = grafikGroessen;
    TGlaserGrafik::spBtGG = grafikGroessen;
    spBtSG = seitenGroessen;

    AussenZuerst = aussenZuerst;
    PosX = 40;
    UrsprungX += 40;
    if (Schraffuren.empty())
        return;
    TRegion clip;
    AufruferClip.reset();
    // GetClipRgn returns 1 only if a clip is set; otherwise AufruferClip stays empty and
    // ResetClipping removes clipping altogether.
    if (dc.GetClipRgn(clip) == 1)
        AufruferClip = clip;

    if (hochkant)
        UrsprungY -= 30;
    const int X = UrsprungX, Y = UrsprungY;
    int c = hochkant ? X : Y; // running position [logical units]

    ResetClipping(dc);
    TBaustoffGrafik::bSchutzbahnVersetzen = false;
    const double massstab = ScaleSize(GetTotalActSize()); // [logical units per mm]

    const std::vector<TBaustoffGrafik*> folge = Walk();
    std::vector<int> positionen;
    int gesamt = 0; // [logical units]
    for (TBaustoffGrafik* s : folge) {
        // A layer of thickness 0 gets 10 units so that it stays visible; a hatch with a fixed size
        // ignores this value.
        s->Groesse = s->Dicke == 0 ? 10 : GrafikGanzzahl(s->Dicke * massstab);
        const int groesse = s->CalcGrafikSize();
        gesamt += groesse;
        // SetPosition takes height before width, so the layer's size comes last upright and third
        // lying. Off-screen positions are relative to the image, so the origin is subtracted.
        if (hochkant)
            direkt ? s->SetPosition(c, Y, Hoehe, groesse) : s->SetPosition(c - X, 0, Hoehe, groesse);
        else
            direkt ? s->SetPosition(X, c, groesse, Breite) : s->SetPosition(0, c - Y, groesse, Breite);
        // Page coordinates even when drawing off-screen, one more than there are layers: start 60
        // with sizes 30 and 100 gives 60, 90, 190.
        positionen.push_back(c);
        c += groesse;
    }
    positionen.push_back(c);

    // The off-screen image holds just the layer stack; only that area is copied back.
    const int bildBreite = hochkant ? c - X : Breite, bildHoehe = hochkant ? Hoehe : c - Y; // [logical units]
    std::unique_ptr<TMemoryDC> speicher;
    std::optional<TBitmap> bild;
    if (!direkt) {
        speicher = std::make_unique<TMemoryDC>(dc);
        bild.emplace(dc, std::max(bildBreite, 1), std::max(bildHoehe, 1));
        speicher->SelectObject(*bild);
        speicher->SetMapMode(dc.GetMapMode());
        speicher->SetBkMode(OPAQUE);
        speicher->SetBkColor(TColor::White);
        speicher->FillRect(TRect(0, 0, bildBreite, bildHoehe), TBrush(TColor::White));
    }

    bool vorherBahn = false;
    for (TBaustoffGrafik* s : folge) {
        // Directly adjoining sheets alternate: with segments of 24 the first has dashes at 0 to 24
        // and 48 to 72, the next at 24 to 48. The flip precedes the clipping, so a skipped sheet
        // still counts.
        if (s->Bahn == 1 && vorherBahn)
            TBaustoffGrafik::bSchutzbahnVersetzen = !TBaustoffGrafik::bSchutzbahnVersetzen;
        vorherBahn = s->Bahn == 1;
        if (direkt) {
            const int ergebnis = DoClipping(dc, s->Links - rechteck.left, s->Oben - rechteck.top,
                                            s->Rechts - rechteck.left, s->Unten - rechteck.top, true);
            if (ergebnis == 0) {
                char text[256], titel[64];
                LoadString(DatacoreTexte(), IDS_RESSOURCEN_FEHLER, text, sizeof text);
                LoadString(DatacoreTexte(), IDS_DAMPFDRUCK, titel, sizeof titel);
                MessageBox(0, text, titel, MB_OK | MB_ICONWARNING);
                continue;
            }
            if (ergebnis == NULLREGION)
                continue;
        }
        TDC& ziel = direkt ? dc : *speicher;
        if (hochkant)
            s->DrawHochkant(ziel, rechteck, modul, direkt);
        else
            s->Draw(ziel, rechteck, modul, direkt);
    }

    if (!direkt)
        dc.BitBlt(X, Y, bildBreite, bildHoehe, *speicher, 0, 0, SRCCOPY);

    // After direct drawing the last layer's clip is still set and would cut off what follows.
    ResetClipping(dc);
    if (hochkant)
        DrawTemperaturHochkant(dc, direkt ? 0 : X, direkt ? 0 : Y);
    else
        DrawTemperatur(dc, direkt ? 0 : X, direkt ? 0 : Y);

    const TRect rahmen = hochkant ? TRect(X, Y, c, Y + Hoehe) : TRect(X, Y, X + Breite, c);
    // Without page settings both graphics are shown; ohneGlaser suppresses the Glaser part alone.
    GlasergrafikZeigen = (!spBtSG || spBtSG->Glasergrafik != 0) && !ohneGlaser;
    TemperaturgrafikZeigen = !spBtSG || spBtSG->Temperaturgrafik != 0;
    DrawSkala(dc, rahmen, gesamt, direkt, hochkant);
    if (GlaserGrafik)
        GlaserGrafik->Draw(dc, rahmen, positionen, hochkant, AussenZuerst, GlasergrafikZeigen, TemperaturgrafikZeigen);

    // bild is destroyed before speicher, and GDI does not delete a bitmap still selected into a
    // context, so it is deselected first.
    if (speicher)
        speicher->RestoreBitmap();
    AufruferClip.reset();
}
