#include "normtables/TMeteorologischeDaten.h"

#include "normtables/TNormdaten.h"

#include <algorithm>

namespace {

const int Monatstage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Months 0..11 of `ziel` from a row of 12 or 13 values; the 13th derived when absent.
bool MonateUebernehmen(double* ziel, const std::vector<double>& werte)
{
    bool ganz = werte.size() >= 12;
    double summe = 0;
    for (int m = 0; m < 12; ++m) {
        ziel[m] = m < static_cast<int>(werte.size()) ? werte[m] : normtables::KeinWert();
        if (!normtables::IstWert(ziel[m])) ganz = false;
        summe += ziel[m] * Monatstage[m];
    }
    ziel[12] = werte.size() >= 13 ? werte[12] : (ganz ? summe / 365.0 : normtables::KeinWert());
    return ganz;
}

// The last row of the table whose codes are the first code and then each number from 0 to
// n-1 (one code alone for n == 0), in one pass over the table; nullptr where there is none.
void DateiZeilen(const char* tabelle, int erster, const TNormtabelle::Zeile** zeilen, int n)
{
    std::fill(zeilen, zeilen + std::max(n, 1), nullptr);
    const TNormtabelle* t = TNormdaten::Instanz().Tabelle(tabelle);
    if (!t || t->Fehlerhaft) return;
    for (const auto& z : t->Zeilen) {
        const std::vector<int>& c = z.Codes;
        if (n == 0 ? c.size() == 1 && c[0] == erster : c.size() == 2 && c[0] == erster && c[1] >= 0 && c[1] < n)
            zeilen[n == 0 ? 0 : c[1]] = &z;
    }
}

} // namespace

TMeteorologischeDaten::TMeteorologischeDaten(short strahlungsdatensatz, short temperaturdatensatz,
                                             const double* temperaturen, const double (*strahlung)[13])
    : Strahlungsdatensatz(strahlungsdatensatz), Temperaturdatensatz(temperaturdatensatz)
{
    const double keine = normtables::KeinWert();

    TemperaturVorhanden = false;
    for (double& t : Temperatur) t = keine;
    if (temperaturdatensatz == EigeneTemperatur) {
        if (temperaturen) TemperaturVorhanden = MonateUebernehmen(Temperatur, {temperaturen, temperaturen + 13});
    } else {
        const TNormtabelle::Zeile* z;
        DateiZeilen("Klima_Temperatur", temperaturdatensatz, &z, 0);
        if (z) TemperaturVorhanden = MonateUebernehmen(Temperatur, z->Werte);
    }

    // The rows of the 33 orientations, found in one pass.
    const TNormtabelle::Zeile* zeilen[33];
    if (strahlungsdatensatz != EigeneStrahlung) DateiZeilen("Klima_Strahlung", strahlungsdatensatz, zeilen, 33);
    StrahlungVorhanden = true;
    for (int r = 0; r < 33; ++r) {
        for (double& s : Strahlung[r]) s = keine;
        Strahlung[r][13] = 0;
        bool ganz = false;
        if (strahlungsdatensatz == EigeneStrahlung) {
            if (strahlung) ganz = MonateUebernehmen(Strahlung[r], {strahlung[r], strahlung[r] + 13});
        } else if (zeilen[r]) {
            ganz = MonateUebernehmen(Strahlung[r], zeilen[r]->Werte);
        }
        StrahlungVorhanden = StrahlungVorhanden && ganz;
    }
}
