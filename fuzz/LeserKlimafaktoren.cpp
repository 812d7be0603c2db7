// The climate-factor files the user puts into the certificate's data folder: the station file,
// a yearly postcode file and the period file, read as the certificate form reads them.

#include "Leser.h"
#include "LeserHilfen.h"

#include "certdesk/verbrauchausweis/Klimafaktoren.h"

#include <string>
#include <vector>

namespace fuzz {

namespace {

std::vector<TMuster> KlimaMuster()
{
    return {{"[Zeitraum]\r\nErster=01.01.2005 - 31.12.2005\r\nLetzter=01.12.2006 - 30.11.2007\r\n"
             "[2006-01]\r\nStraubing=1.12\r\nM\xFCnchen-Flughafen=0,97\r\nN\xC3\xBCrnberg=1.01\r\n01067=1.08\r\n84000=0.99\r\n"
             "[2006-06]\r\nAachen=1.2\r\nBerlin=\r\n",
             {},
             0}};
}

// Every text a lookup gives is a factor the certificate can use, and the same when read again;
// a file without a usable key is read all the same, its factors missing.
Befund KlimaLesen(std::string_view d)
{
    const char* name = "klimafaktoren";
    static const std::string ordner = Ordner(name);
    for (const std::string& datei : {std::string(WetterstationDatei), std::string(PLZZeitraumDatei), PLZJahresdatei(2006)})
        DateiSchreiben(ordner + datei, d);
    const auto pruefen = [&](const std::string& text, const std::string& wieder) {
        if (text != wieder) Verletzt(name, "a second read gives another text");
        if (!text.empty() && !KlimafaktorLesen(text)) Verletzt(name, "a factor given that no certificate takes: " + text);
    };
    const TDatum beginne[] = {{2005, 12, 16}, {2006, 6, 1}};
    for (const TDatum& b : beginne) {
        // Both ends of the list and beyond them, the names with umlauts and one without.
        for (const int s : {-1, 0, 25, 27, 34, Wetterstationen - 1, Wetterstationen}) {
            const auto station = static_cast<std::int16_t>(s);
            pruefen(KlimafaktorWetterstation(ordner, b, station), KlimafaktorWetterstation(ordner, b, station));
        }
        for (const char* plz : {"01067", "84000", ""}) pruefen(KlimafaktorPLZ(ordner, b, plz), KlimafaktorPLZ(ordner, b, plz));
    }
    for (const bool stationen : {true, false})
        for (const char* schluessel : {"Erster", "Letzter"})
            if (KlimaZeitraum(ordner, stationen, schluessel).size() > 126) Verletzt(name, "a period text beyond its buffer");
    return Befund::Ganz;
}

} // namespace

void KlimafaktorenLeserEintragen(std::vector<TLeser>& leser)
{
    leser.push_back({"klimafaktoren", KlimaMuster, KlimaLesen, SchnittBeliebig, Befund::Beliebig});
}

} // namespace fuzz
