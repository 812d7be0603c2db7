// U-value of a section after EN ISO 6946 with the German additions: the cut at a
// strongly ventilated air layer and at the waterproofing (DIN 4108-2, 5.3.3), both
// rules for slightly ventilated air layers and the correction terms.

#include "toolbelt/Numerik.h"
#include "records/SchichtWiderstand.h"
#include "records/TEinfachBauteil.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRMin = 1e-6;      // smallest total resistance [m2 K/W]
constexpr double kRTeiler = 0.0001; // smallest R the correction ratios divide by [m2 K/W]
constexpr double kUGrenze = 100000; // U-value of a section without resistance [W/(m2 K)]

} // namespace

void TEinfachBauteil::k_wertBerechnen_Elementar(const TUWertVorgaben& v)
{
    const double rsi = v.Rsi, rse = v.Rse; // [m2 K/W]
    const int rollladen = v.Rollladen;
    const bool umkehrdach = v.Umkehrdach, rollladen2 = v.Rollladen2;
    ZusatzPruefung = NachweisEntfaellt;
    RollladenkastenPruefung = NachweisEntfaellt;
    RMinErfuellt = 1;
    DickeGesamt = 0;
    if (Eingabeart != 0) return;

    Waermedurchlasswiderstand = 0;
    Flaechenmasse = 0;
    GefachGeprueft = 0;
    RRollladenkasten = 0;
    SchwachBelueftetSchicht = -1;
    RAussenBelueftet = 0;
    DeltaUBelueftet = 0;
    double rT = rsi;  // total resistance with surface resistances [m2 K/W]
    double rIn = rsi; // resistance inside the waterproofing of an inverted roof [m2 K/W]
    const int abdichtung = umkehrdach ? UmkehrdachSchichtAbdichtung() : -1;
    TWDSchicht = 0;
    UTWD = 0;

    int schnitt = -1; // index of a strongly ventilated air layer, -1 none
    int j = 0;
    // The sums run in locals, in the layers' order, and are stored after the loop.
    double dicke = DickeGesamt, rSumme = Waermedurchlasswiderstand, masse = Flaechenmasse, rBelueftet = RAussenBelueftet;
    for (TSchicht& s : Schichten) {
        dicke += s.Dicke;
        if (s.Schluessel.IsSchwachBeluefteteLuftschichtNachEN6946_2008()) {
            if (s.Lambda > -kLambdaMin && s.Lambda < kLambdaMin) s.Lambda = kLambdaMin;
        } else if (s.Lambda < kLambdaMin) {
            s.Lambda = kLambdaMin;
        }
        if (const int art = s.Schluessel.IsLuftschichtNachEN6946()) {
            if (art >= 7 && SchwachBelueftetSchicht == -1) SchwachBelueftetSchicht = static_cast<int16_t>(j);
            if (art == 3) {
                // Layers outside a strongly ventilated air layer do not count at all.
                schnitt = j;
                break;
            }
        }
        const double rj = s.LambdaUnbekannt == 1 ? 0.0 : SchichtWiderstand(s.Dicke, s.Lambda); // [m2 K/W]
        if (AbdichtungSchicht <= 0 || j <= AbdichtungSchicht - 1) {
            rT += rj;
            rSumme += rj;
        }
        s.Flaechenmasse = MmInM(s.Rohdichte * s.Dicke); // rho d, d in metres [kg/m2]
        masse += s.Flaechenmasse;
        if (umkehrdach && j <= abdichtung) rIn += rj;
        if (SchwachBelueftetSchicht != -1 && SchwachBelueftetSchicht < j) rBelueftet += rj;
        if (s.Schluessel.Gruppe == GruppeTransparenteDaemmung) {
            TWDSchicht = 1;
            UTWD = 0;
            gTWD = s.GTi;
            AlphaTWD = s.Absorptionsgrad;
            LangwelligTWD = s.AbstrahlungInGTi;
        }
        if (TWDSchicht) UTWD += rj;
        if (s.Schluessel.Gruppe == GruppeRollladenkaesten) {
            RRollladenkasten = rj;
            if ((rollladen != 0 || rollladen2) && RollladenkastenPruefung != NachweisNichtErfuellt)
                RollladenkastenPruefung = rj >= 1.0 ? NachweisErfuellt : NachweisNichtErfuellt;
        }
        ++j;
    }
    // Layers outside a strongly ventilated air layer have no mass of their own.
    if (schnitt >= 0)
        for (unsigned i = static_cast<unsigned>(schnitt); i < Schichten.GetItemsInContainer(); ++i)
            Schichten[i].Flaechenmasse = -1.0;
    DickeGesamt = dicke;
    Waermedurchlasswiderstand = rSumme;
    Flaechenmasse = masse;
    RAussenBelueftet = rBelueftet;

    rT += rse;
    if (TWDSchicht) {
        UTWD += rse;
        UTWD = UTWD > 0 ? 1.0 / UTWD : kUGrenze;
    }
    k_Wert = rT >= kRMin ? 1.0 / rT : kUGrenze;

    // Slightly ventilated air layer, 2003 rule: the layers outside it count with at most 0.15.
    if (SchwachBelueftetSchicht != -1 && RAussenBelueftet > 0.15) {
        rT = rT - RAussenBelueftet + 0.15;
        Waermedurchlasswiderstand = Waermedurchlasswiderstand - RAussenBelueftet + 0.15;
        const double u = rT < kRMin ? kUGrenze : 1.0 / rT; // [W/(m2 K)]
        DeltaUBelueftet = u - k_Wert;
        k_Wert = u;
    }

    // Inverted roof, DIN 4108-2 table 4: surcharge by the share of resistance below the waterproofing.
    DeltaUUmkehrdach = 0;
    if (umkehrdach) {
        const double anteil = rT > kRMin ? rIn / rT : 1.0; // [-]
        if (anteil < 0.1) DeltaUUmkehrdach = 0.05;
        else if (anteil <= 0.5) DeltaUUmkehrdach = 0.03;
        if (rIn < 0.1) DeltaUUmkehrdach = 0.05;
        k_Wert += DeltaUUmkehrdach;
    }

    const double r = Waermedurchlasswiderstand; // [m2 K/W]
    const int anzahl = AnzahlSchichten();

    // Air gaps, annex D.2.
    DeltaUg = 0;
    const bool luftspalt = LuftspaltKorrektur && (AbdichtungSchicht <= 0 || LuftspaltSchicht < AbdichtungSchicht - 1) &&
                           (schnitt == -1 || LuftspaltSchicht < schnitt);
    if (luftspalt && LuftspaltSchicht >= 0 && LuftspaltSchicht < anzahl) {
        if (const TSchicht* s = SchichtMitNummer(LuftspaltSchicht)) {
            const double r1 = SchichtWiderstand(s->Dicke, s->Lambda); // [m2 K/W]
            const double stufe = LuftspaltStufe == 1 ? 0.01 : LuftspaltStufe == 2 ? 0.04 : 0.0; // [W/(m2 K)]
            if (r > kRTeiler) DeltaUg = stufe * (r1 / r) * (r1 / r);
        }
    }

    // Mechanical fasteners, annex D.3, 2008 form.
    DeltaUf = 0;
    if (BefestigungKorrektur) {
        if (BefestigungVerfahren == 0) {
            DeltaUf = BefestigungFaktor2 * BefestigungFaktor1;
        } else if (BefestigungVerfahren == 1 && BefestigungSchicht >= 0 && BefestigungSchicht < anzahl) {
            if (const TSchicht* s = SchichtMitNummer(BefestigungSchicht)) {
                const double d0 = s->Dicke;                   // [mm]
                double alpha = 0.8;                           // [-]
                double r1 = SchichtWiderstand(d0, s->Lambda); // [m2 K/W]
                if (d0 > 0) {
                    if (!BefestigungDurchgehend && LaengeBefestigung < d0) {
                        alpha = 0.8 * LaengeBefestigung / d0;
                        r1 = SchichtWiderstand(LaengeBefestigung, s->Lambda);
                    }
                    if (r > kRTeiler)
                        DeltaUf = alpha * LambdaBefestigung * AnzahlBefestigung * (0.0001 * QuerschnittBefestigung) /
                                  MmInM(d0) * (r1 / r) * (r1 / r);
                }
            }
        }
    }

    // Mechanical fasteners, 2003 form.
    DeltaUf2003 = Befestigung2003Korrektur && Anzahl2003 >= 1
                      ? Alpha2003 * Anzahl2003 * Lambda2003 * Querschnitt2003 * 0.0001
                      : 0.0;

    // Inverted roof, annex D.4: rain water running below the insulation.
    DeltaUr = 0;
    if (UmkehrdachKorrektur && r > kRTeiler) {
        const double fx = FXDirekt ? FaktorFX : Abflussfaktor * FaktorX; // [W d/(m2 K mm)]
        DeltaUr = (RUmkehrdachDaemmung / r) * (RUmkehrdachDaemmung / r) * Niederschlag * fx;
        if (DeltaUr < 0.01) DeltaUr = 0;
    }

    k_Wert += DeltaUg;
    k_Wert += DeltaUf;
    k_Wert += DeltaUf2003;
    k_Wert += DeltaUr;
    if (ZusatzKorrektur) k_Wert += DeltaUZusatz;
}

void TEinfachBauteil::k_wertBerechnen(const TUWertVorgaben& v)
{
    DeltaUBelueftet2008 = 0;
    const bool mit2008 = std::any_of(Schichten.begin(), Schichten.end(), [](const TSchicht& s) {
        return s.Schluessel.IsSchwachBeluefteteLuftschichtNachEN6946_2008();
    });
    if (!mit2008 || Eingabeart != 0) {
        k_wertBerechnen_Elementar(v);
        return;
    }

    // The slightly ventilated layer lies between its unventilated and its strongly
    // ventilated variant: compute both and interpolate by the opening area.
    TEinfachBauteil unbelueftet(*this);
    TEinfachBauteil belueftet(*this);
    double summe = 0; // opening areas [mm2]
    int anzahl = 0;
    auto u = unbelueftet.Schichten.begin();
    auto b = belueftet.Schichten.begin();
    for (auto s = Schichten.begin(); s != Schichten.end(); ++s, ++u, ++b) {
        if (!s->Schluessel.IsSchwachBeluefteteLuftschichtNachEN6946_2008()) continue;
        s->LambdaUnbekannt = 1;
        summe += s->Absorptionsgrad;
        ++anzahl;
        u->LambdaUnbekannt = 0;
        u->Schluessel.Nummer = static_cast<int16_t>(u->Schluessel.Nummer - 6);
        u->LuftschichtdickeAendern(u->Dicke);
        b->LambdaUnbekannt = 0;
        b->Schluessel.Nummer = 3;
        b->LuftschichtdickeAendern(b->Dicke);
    }
    // The rule interpolates between 500 and 1500 mm2; outside that range the layer is
    // unventilated or strongly ventilated, and the straight line must not run on.
    const double av = std::clamp(summe / anzahl, 500.0, 1500.0); // mean opening area [mm2]

    unbelueftet.k_wertBerechnen_Elementar(v);
    belueftet.k_wertBerechnen_Elementar(v);
    k_wertBerechnen_Elementar(v);

    const double rT = LineareInterpolation(av, 500.0, 1500.0, unbelueftet.Waermedurchlasswiderstand + v.Rsi + v.Rse,
                                           belueftet.Waermedurchlasswiderstand + v.Rsi + v.Rse); // [m2 K/W]
    if (rT > 0) {
        DeltaUBelueftet2008 = 1.0 / rT - k_Wert;
        k_Wert = 1.0 / rT;
    }
}

int TEinfachBauteil::UmkehrdachSchichtAbdichtung() const
{
    const int n = AnzahlSchichten();
    if (n == 0) return -1;
    int daemmung = -1;
    for (int j = 0; j < n; ++j) {
        const TSchicht& s = Schichten[static_cast<unsigned>(j)];
        const double rj = SchichtWiderstand(s.Dicke, s.Lambda); // [m2 K/W]
        if (s.Lambda < 0.1 && rj > 0.25) daemmung = j;
    }
    if (daemmung == -1) return -1;
    for (int j = daemmung - 1; j >= 0; --j) {
        const TSchicht& s = Schichten[static_cast<unsigned>(j)];
        if (MmInM(s.MuMin * s.Dicke) > 10.0) return j; // s_d above 10 m
    }
    return -1;
}

bool TEinfachBauteil::IstUWertKorrigiert(bool umkehrdach) const
{
    if (Eingabeart != 0) return false;
    return (LuftspaltKorrektur && DeltaUg != 0) || (BefestigungKorrektur && DeltaUf != 0) ||
           (Befestigung2003Korrektur && DeltaUf2003 != 0) || (UmkehrdachKorrektur && DeltaUr != 0) ||
           (ZusatzKorrektur && DeltaUZusatz != 0) || (umkehrdach && DeltaUUmkehrdach != 0) ||
           DeltaUBelueftet > 0.005 || DeltaUBelueftet2008 != 0;
}

double TEinfachBauteil::UWertOhneKorrektur(bool umkehrdach) const
{
    if (Eingabeart != 0) return k_Wert;
    double u = k_Wert; // [W/(m2 K)]
    if (LuftspaltKorrektur) u -= DeltaUg;
    if (BefestigungKorrektur) u -= DeltaUf;
    if (Befestigung2003Korrektur) u -= DeltaUf2003;
    if (UmkehrdachKorrektur) u -= DeltaUr;
    if (ZusatzKorrektur) u -= DeltaUZusatz;
    if (umkehrdach) u -= DeltaUUmkehrdach;
    if (DeltaUBelueftet > 0.005) u -= DeltaUBelueftet;
    u -= DeltaUBelueftet2008;
    return u;
}

double TEinfachBauteil::UOhneKorrekturterme(bool umkehrdach) const
{
    double u = k_Wert; // [W/(m2 K)]
    if (umkehrdach) u -= DeltaUUmkehrdach;
    if (SchwachBelueftetSchicht != -1) u -= DeltaUBelueftet;
    if (DeltaUBelueftet2008 != 0) u -= DeltaUBelueftet2008;
    u -= DeltaUg;
    u -= DeltaUf;
    u -= DeltaUf2003;
    u -= DeltaUr;
    if (ZusatzKorrektur) {
        u -= DeltaUZusatz;
        if (u < 0) u = 0;
    }
    return u;
}

double InterpolationDINTabelle2(double x, double r1, double r2, bool zuschlag)
{
    if (x > 300 || x < 0) return -1;
    static constexpr double xs[] = {0, 20, 50, 100, 150, 200, 300};       // mass per area [kg/m2]
    static constexpr double rs[] = {1.75, 1.4, 1.1, 0.8, 0.65, 0.6, 0.55}; // [m2 K/W]
    double r = TabellenInterpolation(xs, rs, x); // [m2 K/W]
    if (zuschlag) r *= 1.1;
    const double rT = r + r1 + r2; // [m2 K/W]
    return rT > kRMin ? 1.0 / rT : kUGrenze;
}
