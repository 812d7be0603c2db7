#include "normtables/TMeteorologischeDaten.h"

#include "normtables/TNormdaten.h"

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

const TNormtabelle::Zeile* DateiZeile(const char* tabelle, const std::vector<int>& codes)
{
    const TNormtabelle* t = TNormdaten::Instanz().Tabelle(tabelle);
    if (!t || t->Fehlerhaft) return nullptr;
    const TNormtabelle::Zeile* gefunden = nullptr;
    for (const auto& z : t->Zeilen)
        if (z.Codes == codes) gefunden = &z;
    return gefunden;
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
    } else if (const auto* z = DateiZeile("Klima_Temperatur", {temperaturdatensatz})) {
        TemperaturVorhanden = MonateUebernehmen(Temperatur, z->Werte);
    }

    StrahlungVorhanden = true;
    for (int r = 0; r < 33; ++r) {
        for (double& s : Strahlung[r]) s = keine;
        Strahlung[r][13] = 0;
        bool ganz = false;
        if (strahlungsdatensatz == EigeneStrahlung) {
            if (strahlung) ganz = MonateUebernehmen(Strahlung[r], {strahlung[r], strahlung[r] + 13});
        } else if (const auto* z = DateiZeile("Klima_Strahlung", {strahlungsdatensatz, r})) {
            ganz = MonateUebernehmen(Strahlung[r], z->Werte);
        }
        StrahlungVorhanden = StrahlungVorhanden && ganz;
    }
}
