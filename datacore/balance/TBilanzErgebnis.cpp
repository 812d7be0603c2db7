// The balance results copied out of the variant's image.

#include "balance/TBilanzErgebnis.h"

#include "model/TProjekt.h"

#include <algorithm>

namespace
{

// Both array arguments are taken by reference, so sizeof compares whole arrays at compile time and
// the copy runs element by element, whichever array types std::begin accepts.
template <class Ziel, class Quelle> void Kopieren(Ziel& ziel, const Quelle& quelle)
{
    // The copy below runs to the end of the source and never looks at the length of ziel; this
    // check keeps a longer source row from writing past it.
    static_assert(sizeof(ziel) == sizeof(quelle));
    std::copy(std::begin(quelle), std::end(quelle), std::begin(ziel));
}

} // namespace

// Reads the variant without changing it and returns a record by value, so a later balance run does
// not alter results already handed out.
TBilanzErgebnis BilanzErgebnis(const TProjekt& v)
{
    TBilanzErgebnis e;
    e.Verfahrensindex = v.GueltigerVerfahrensindex();
    e.Jahreswertindex = v.GueltigerJahreswertindex();
    Kopieren(e.H_T_ohneWB, v.H_T_ohneWB);
    Kopieren(e.H_WB, v.H_WB);
    Kopieren(e.H_T_Zuschlag, v.H_T_Zuschlag);
    Kopieren(e.H_T, v.H_T);
    Kopieren(e.H_V, v.H_V);
    Kopieren(e.H, v.H);
    Kopieren(e.HTStrich, v.HTStrich);
    // The groups are nested arrays, so each balance's row of eight is copied by its own call and
    // gets its own size check.
    for (int b = 0; b < 2; ++b) Kopieren(e.H_T_Gruppen[b], v.H_T_Gruppen[b]);
    Kopieren(e.Q_i, v.Q_i);
    Kopieren(e.Q_i_genutzt, v.Q_i_genutzt);
    Kopieren(e.Q_S_Fenster, v.Q_S_Fenster);
    Kopieren(e.Q_S_TWD, v.Q_S_TWD);
    Kopieren(e.Q_S, v.Q_S);
    Kopieren(e.Q_S_genutzt, v.Q_S_genutzt);
    Kopieren(e.Q_S_opak, v.Q_S_opak);
    Kopieren(e.Phi_S_Fenster, v.Phi_S_Fenster);
    Kopieren(e.Q_T, v.Q_T);
    Kopieren(e.Q_V, v.Q_V);
    Kopieren(e.Q_NA, v.Q_NA);
    Kopieren(e.Q_l, v.Q_l);
    Kopieren(e.Q_h, v.Q_h);
    Kopieren(e.eta, v.eta);
    e.eta_Mittel = v.eta_Mittel;
    e.Q_W = v.Q_W;
    Kopieren(e.Q, v.Q);
    e.Q_WRG = v.Q_WRG;
    Kopieren(e.Q_T_Summe, v.Q_T_Summe);
    Kopieren(e.Q_V_Summe, v.Q_V_Summe);
    Kopieren(e.Q_i_genutzt_Summe, v.Q_i_genutzt_Summe);
    Kopieren(e.Q_S_genutzt_Summe, v.Q_S_genutzt_Summe);
    e.Jahresheizwaermebedarf = v.Jahresheizwaermebedarf();
    e.A_N = v.A_N;
    e.V = v.V;
    e.n = v.n;
    e.Theta_i = v.Theta_i;
    e.HP_Beginn = v.HP_Beginn;
    e.HP_Ende = v.HP_Ende;
    e.t_HP = v.t_HP;
    e.Gt = v.Gt;
    e.HGT = v.HGT;
    e.Theta_HG_Mittel = v.Theta_HG_Mittel;
    e.KlimadatenFehlen = v.BilanzZusatz.KlimadatenFehlen;
    return e;
}
