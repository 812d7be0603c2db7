// Whether a section's Glaser diagram or temperature profile can be shown, the layer
// optimisation of the component editor and the surface condensate of the thaw period.

#include "GlaserKonstanten.h"
#include "physics/Saettigungsdruck.h"
#include "records/SchichtWiderstand.h"
#include "records/TEinfachBauteil.h"

#include <algorithm>

bool TEinfachBauteil::GlaserDiagrammAnzeigenMoeglich() const
{
    if (Eingabeart != 0 || Schichten.IsEmpty()) return false;
    // Air layers do not prevent the diagram; the other system constructions do.
    return std::none_of(Schichten.begin(), Schichten.end(), [](const TSchicht& s) {
        return s.Schluessel.IsSystemBaustoff() && s.Schluessel.Gruppe != GruppeLuftschichten;
    });
}

bool TEinfachBauteil::TemperaturVerlaufAnzeigenMoeglich() const { return Eingabeart == 0 && !Schichten.IsEmpty(); }

void TEinfachBauteil::SchichtOptimieren(int schicht, short modus, double uZiel, short zielArt, double rsi, double rse)
{
    // Targets against surface condensate: inside air at 20 °C and 70 %, outside -10 °C.
    double uz = uZiel; // target U-value [W/(m2 K)]
    if (zielArt == 1 || zielArt == 2) {
        const double thetaTau = TaupunktAusDampfdruck(0.7, 20.0); // [°C]
        if (zielArt == 1) {
            const double x = 30.0 / (20.0 - thetaTau) * 3.0 * rsi + rsi + rse - 3.0 * rsi; // [m2 K/W]
            uz = x != 0 ? 1.0 / x : 9.999;
        } else {
            // Without an inner surface resistance the surface has the air's temperature
            // and sets no target.
            uz = rsi >= 1e-6 ? (20.0 - thetaTau) * (1.0 / 30.0) / rsi : 0.0;
        }
    }
    if (!(uz > 0) || !(k_Wert > 0)) return;
    if (modus != 0 && modus != 1) return;
    TSchicht* s = SchichtMitNummer(schicht);
    if (!s || !(s->Lambda > 0)) return;

    const double rRest = 1.0 / k_Wert - SchichtWiderstand(s->Dicke, s->Lambda); // without this layer [m2 K/W]
    const double fehlt = 1.0 / uz - rRest;                             // resistance still missing [m2 K/W]
    if (fehlt > 0) {
        if (modus == 0) s->Dicke = s->Lambda * fehlt * 1000.0;
        else s->Lambda = MmInM(s->Dicke) / fehlt;
    } else {
        s->Dicke = 0; // the other layers reach the target alone
    }
}

void TEinfachBauteil::OberflaechentauwassermengeBerechnen(const TKlima& k)
{
    glaser::Oberflaechentauwasser(*this, k, Saettigungsdruck(k.ThetaInnenTau), Saettigungsdruck(ThetaSiOberflaeche),
                                  Saettigungsdruck(ThetaSiEcke));
}
