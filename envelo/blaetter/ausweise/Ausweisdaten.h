#pragma once
// What the certificate pages read of the open project, by the meaning the form gives it:
// the description lines of the building and the author, the proofs, exceptions and
// exemptions and the KfW programme in the variant's image, the wizard's data beside it
// (TProjekt::AusweisEingaben) and the results of the last recalculation.

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"

#include <array>
#include <cstring>
#include <string>

namespace ausweis {

// A text field read up to its terminator or its width, whichever comes first.
template <size_t N> std::string Feld(const char (&text)[N]) { return std::string(text, strnlen(text, N)); }

// The project description's lines that the certificate prints.
enum TZeile {
    ZeileGebaeude = 2, ZeileStrasse = 3, ZeilePLZ = 4, ZeileOrt = 5,
    ZeileAufsteller1 = 14, ZeileAufsteller2 = 15, ZeileAufsteller3 = 16, ZeileAufstellerPLZ = 17,
    ZeileAufstellerOrt = 18, ZeileAufstellerTelefon = 19, ZeileAufstellerFax = 20,
    ZeileBaujahr = 21, ZeileAenderungsjahr = 23
};
inline std::string Zeile(const TGesamtProjekt& p, TZeile z) { return Feld(p.Beschreibung.Spalte1[z]); }

// One entry of the proofs, exceptions and exemptions: chosen, three lines, attached.
struct TNachweis {
    bool Gewaehlt;
    std::string Text[3];
    bool Beigefuegt;
};
// 0 the individual proofs, 1 the exception, 2 the exemption, as the image holds them
// one after the other (31330, 31482, 31634; 152 bytes each).
inline TNachweis Nachweis(const TProjekt& v, int welcher)
{
    const auto texte = [](const char (&t)[3][50]) { return std::array<std::string, 3>{Feld(t[0]), Feld(t[1]), Feld(t[2])}; };
    std::array<std::string, 3> t;
    TNachweis n{};
    switch (welcher) {
    case 0: n.Gewaehlt = v.Wert31330 != 0, t = texte(v.Text31331), n.Beigefuegt = v.Wert31481[0] != 0; break;
    case 1: n.Gewaehlt = v.Wert31481[1] != 0, t = texte(v.Text31483), n.Beigefuegt = v.Wert31633[0] != 0; break;
    default: n.Gewaehlt = v.Wert31633[1] != 0, t = texte(v.Text31635), n.Beigefuegt = v.Wert31785 != 0; break;
    }
    for (int i = 0; i < 3; ++i) n.Text[i] = t[static_cast<size_t>(i)];
    return n;
}

// The KfW proof asked for: 0 none, 1 Energiesparhaus 60, 2 Energiesparhaus 40, 3 renovation.
inline int KfWNachweis(const TProjekt& v) { return v.Wert31786; }
// The result set the certificate reports (0 monthly balance, 1 simplified procedure).
inline size_t Ergebnis(const TProjekt& v) { return static_cast<size_t>(v.GueltigerVerfahrensindex()); }
// The permitted values of the variant (the requirements page reads the same entries).
inline double HTStrichMax(const TProjekt& v) { return v.HTStrichMax[0]; }
inline double QPDoppelStrichMax(const TProjekt& v) { return v.QPDoppelStrichMax[0]; }
// 0 for the texts of the 2002/2004 rules (edition code 2), 10000 for the newer edition.
inline unsigned Textversatz(const TProjekt& v) { return v.EnEVAusgabe == 2 ? 0u : 10000u; }
// Heating kinds 1 to 4 exempt the variant from plant values unless they are computed all the same.
inline bool OhneAnlagenwerte(const TProjekt& v)
{
    return v.Sonderheizung >= 1 && v.Sonderheizung <= 4 && v.AusweisEingaben.AnlagenwerteBerechnen == 0;
}

} // namespace ausweis
