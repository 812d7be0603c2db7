// The plant description: the plant's areas are taken out of the record into a scratch
// variant, whose text cells the plant calculation fills area by area; the description
// joins the cells that say something.

#include "balance/TAnlageTabV.h"

#include "balance/TAnlagenberechnung.h"
#include "balance/TProjekteinstellungenDaten.h"
#include "core/Zahltext.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TProjekt.h"

#include <cstring>
#include <initializer_list>
#include <memory>

namespace anlagetabv {

std::string Zelle(const char (&z)[120]) { return std::string(z, strnlen(z, sizeof z)); }

// "Label: a; b; c" of the cells that are not empty, with its line break; "" when all are.
std::string Zeile(const char* bezeichnung, std::initializer_list<std::string> zellen)
{
    std::string teile;
    for (const std::string& z : zellen) {
        if (z.empty() || z == "-") continue;
        if (!teile.empty()) teile += "; ";
        teile += z;
    }
    return teile.empty() ? std::string() : std::string(bezeichnung) + ": " + teile + "\n";
}

enum class TArt { Heizung, Warmwasser, Lueftung };

// The lines of one kind from the text cells of the area the cells were made for.
std::string Anlagentext(const TProjekt& v, TArt art)
{
    const auto t = [&](int i) { return Zelle(v.TabVText[i]); };
    switch (art) {
    case TArt::Heizung:
        return Zeile("  Erzeuger", {t(11), t(12), t(13)}) + Zeile("  \xDC" "bergabe", {t(1)}) +
               Zeile("  Verteilung", {t(4)}) + Zeile("  Speicherung", {t(7)});
    case TArt::Warmwasser:
        return Zeile("  Erzeuger", {t(8), t(9), t(10)}) + Zeile("  \xDC" "bergabe", {t(0)}) +
               Zeile("  Verteilung", {t(3)}) + Zeile("  Speicherung", {t(6)});
    case TArt::Lueftung:
        return Zeile("  Anlage", {t(5)}) + Zeile("  W\xE4rmer\xFC" "ckgewinnung", {t(14)}) +
               Zeile("  Luft/Luft-W\xE4rmepumpe", {t(15)}) + Zeile("  Heizregister", {t(16)}) +
               Zeile("  Luftauslass", {t(2)});
    }
    return {};
}

const char* Name(TArt art)
{
    switch (art) {
    case TArt::Heizung: return "Heizung";
    case TArt::Warmwasser: return "Trinkwassererw\xE4rmung";
    case TArt::Lueftung: return "L\xFC" "ftung";
    }
    return "";
}

// The heading of an area of a divided kind: its place among them, its name and share.
template <class B> std::string Bereichskopf(TArt art, const B& b, int nummer, int anzahl)
{
    return std::string(Name(art)) + ", Bereich " + std::to_string(nummer) + " von " + std::to_string(anzahl) + ": " +
           std::string(b.Name, strnlen(b.Name, sizeof b.Name)) + " (Anteil " + zahltext::Deutsch(b.AnteilFlaeche, 1) +
           " %)\n";
}

} // namespace anlagetabv

std::vector<std::string> TAnlageTabV::Beschreibung(const TProjekteinstellungenDaten& daten) const
{
    std::vector<std::string> teile(AnzahlTeile);
    const int verfahren = daten.Anlagenverfahren;
    if (verfahren < 1 || verfahren > 3) return teile;
    static constexpr const char* Verfahren[3] = {
        "Berechnung nach dem Tabellenverfahren der DIN V 4701-10, Anhang C.1 bis C.3\n\n",
        "Berechnung nach dem detaillierten Verfahren der DIN V 4701-10, Kapitel 5\n\n",
        "Berechnung nach dem detaillierten Verfahren der DIN V 4701-12\n\n"};
    teile[0] = Verfahren[verfahren - 1];

    auto v = std::make_unique<TProjekt>();
    TabVDatenSchreiben(daten, *v);
    TAnlagenberechnung rechnung(*v);
    int frei = 2; // the next pair of parts for a further area

    // Each kind in turn: its first area into part 1, every further one of a divided kind
    // into a pair of its own. The text cells describe the list's first area, so each area
    // takes the first one's place for its turn.
    const auto art = [&](auto& liste, bool mit, int modus, anlagetabv::TArt a) {
        const int anzahl = static_cast<int>(liste.GetItemsInContainer());
        if (!mit || anzahl == 0) return;
        const int gezeigt = modus == 0 ? 1 : anzahl;
        auto* erster = liste[0u];
        const auto original = *erster;
        for (int i = 0; i < gezeigt; ++i) {
            const auto bereich = *liste[static_cast<unsigned>(i)];
            *erster = bereich;
            rechnung.TabVStringsBerechnen();
            const std::string text = anlagetabv::Anlagentext(*v, a);
            if (i == 0) {
                teile[1] += std::string(anlagetabv::Name(a)) + ":\n" + (gezeigt > 1 ? anlagetabv::Bereichskopf(a, bereich, 1, gezeigt) : "") +
                            text + "\n";
            } else if (frei + 1 < AnzahlTeile) {
                teile[static_cast<size_t>(frei)] = anlagetabv::Bereichskopf(a, bereich, i + 1, gezeigt);
                teile[static_cast<size_t>(frei) + 1] = text;
                frei += 2;
            }
        }
        *erster = original;
    };
    art(v->BereicheHA, v->MitHA != 0, v->ModusHA, anlagetabv::TArt::Heizung);
    art(v->BereicheTWW, v->MitTWW != 0, v->ModusTWW, anlagetabv::TArt::Warmwasser);
    art(v->BereicheLA, v->MitLA != 0, v->ModusLA, anlagetabv::TArt::Lueftung);
    return teile;
}

const std::string& TAnlageTabV::Text(int k) const
{
    static const std::string leer;
    return k >= 0 && k < static_cast<int>(Teile.size()) ? Teile[static_cast<size_t>(k)] : leer;
}

void TAnlageTabV::Setzen(int k, const std::string& text)
{
    if (k >= 0 && k < AnzahlTeile) {
        Teile.resize(AnzahlTeile);
        Teile[static_cast<size_t>(k)] = text;
    }
}
