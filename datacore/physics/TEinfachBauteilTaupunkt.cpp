// The dew-point output record: the figures of the Glaser proof that the Glaser sheet
// prints, gathered from the proof's array after all evaporation stages.

#include "GlaserKonstanten.h"
#include "records/TEinfachBauteil.h"

void TEinfachBauteil::TaupunktAusgabeAktualisieren(const TSchichtFeld& s, const TKlima&, int tauwasserInVerdunstung)
{
    glaser::TArbeit& w = glaser::Arbeit();
    const int obere = s.UpperBound();
    w.Zeiger.assign(obere >= 0 ? static_cast<size_t>(obere) + 1 : 0, nullptr);
    for (int i = 0; i <= obere; ++i) w.Zeiger[static_cast<size_t>(i)] = s[i];
    glaser::TaupunktAusgabe(*this, w.Zeiger.data(), obere, tauwasserInVerdunstung);
}

void glaser::TaupunktAusgabe(TEinfachBauteil& eb, TSchicht* const* s, int obere, int tauwasserInVerdunstung)
{
    const TDiffusion& Diffusion = eb.Diffusion;
    const int16_t TauwasserInVerdunstung = eb.TauwasserInVerdunstung;
    TTaupunkt& tp = eb.Taupunkt;
    // The reset record, made once: Init sets every field from the record's layout.
    static const TTaupunkt leer = [] {
        TTaupunkt t;
        t.Init();
        return t;
    }();
    tp = leer;
    if (tauwasserInVerdunstung != 0 && TauwasserInVerdunstung == 1) {
        tp.Fall = 1;
        return;
    }
    const int c = Diffusion.AnzahlTauebenen[0];
    if (c <= 0) {
        tp.Fall = 2;
        return;
    }
    if (c >= 3) {
        tp.Fall = 6;
        return;
    }
    tp.Anfang[0] = Diffusion.ErsteTauebene[0];
    if (c == 2) {
        tp.Fall = 4;
        tp.Anfang[1] = Diffusion.LetzteTauebene[0];
    }

    const double S = eb.SdGesamt; // [m]
    for (int k = 0; k < c; ++k) {
        const int a = tp.Anfang[k];
        const TSchicht* sa = a >= 0 && a <= obere ? s[a] : nullptr;
        if (!sa) {
            // No such boundary: the record stays as Init left it for this plane.
            tp.Anfang[k] = -1;
            continue;
        }
        // The zone runs outwards over the following marked boundaries.
        int e = a;
        while (e + 1 < obere && s[e + 1] && s[e + 1]->Tauebene[0] != 0) ++e;
        const TSchicht* se = s[e];
        tp.Ende[k] = static_cast<int16_t>(e);
        tp.ZInnenT[k] = (S - sa->SdAussen) * 1.5;
        tp.ZAussenT[k] = se->SdAussen * 1.5;
        tp.gInnenT[k] = sa->DiffStromEin[0];
        tp.gAussenT[k] = se->DiffStromAus[0];
        tp.gInnenV[k] = sa->DiffStromEin[1];
        tp.gAussenV[k] = se->DiffStromAus[1];
        tp.DauerInnen[k] = sa->DauerInnenEbene;
        tp.DauerAussen[k] = sa->DauerAussenEbene;
        tp.TauwasserEbene[k] = sa->Tauwassermenge[0];
        if (e == a) {
            tp.Art[k] = 1;
            if (c == 1) tp.Fall = 3;
            tp.ZInnenV[k] = (S - sa->SdAussen) * 1.5;
            tp.ZAussenV[k] = sa->SdAussen * 1.5;
        } else {
            tp.Art[k] = 2;
            tp.Fall = c == 1 ? 5 : 7;
            tp.ZInnenV[k] = (S - sa->SdTauebene) * 1.5;
            tp.ZAussenV[k] = sa->SdTauebene * 1.5;
        }
        tp.pSattV[k] = sa->Saettigungsdampfdruck[1];
    }

    if (c == 2) {
        tp.ZZwischen = 1.5 * S - tp.ZInnenT[0] - tp.ZAussenT[1];
        // A plane evaporates as the last one only after the other has dried out.
        const bool ersteNieAussen = tp.DauerAussen[0] == 0;
        const bool zweiteNieInnen = tp.DauerInnen[1] == 0;
        if (ersteNieAussen && zweiteNieInnen) tp.ZuerstTrocken = 0;
        else if (ersteNieAussen) tp.ZuerstTrocken = 1;
        else if (zweiteNieInnen) tp.ZuerstTrocken = 2;
    }
}
