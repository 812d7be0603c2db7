/*
 * Looks up primary-energy factors and CO2 equivalents in the data files, answering carrier 21 with
 * the caller's value before any look-up. The two ...Vorhanden functions repeat the same look-up
 * and test its result for NaN, so they agree with the getters.
 */
#include "normtables/Primaerenergiefaktor.h"

#include "normtables/TEmissionen.h"
#include "normtables/TNormdaten.h"

namespace {

constexpr int EigeneAngabe = 21;

double Faktor(int traeger, int reduziert, int ausgabe)
{
    const char* tabelle = ausgabe == 2 ? "Primaerenergiefaktoren_2002" : "Primaerenergiefaktoren_2007";
    const double keine = normtables::KeinWert();
    uint8_t bereich = 0;
    // Row {traeger, 1} holds the reduced factor; without a value there, the search goes on to
    // {traeger, 0}.
    if (reduziert) {
        double f = TNormdaten::Wert(tabelle, {traeger, 1}, keine, keine, bereich);
        if (normtables::IstWert(f)) return f;
    }
    // The reduced factor exists for electricity only; every other carrier keeps its own.
    bereich = 0;
    return TNormdaten::Wert(tabelle, {traeger, 0}, keine, keine, bereich);
}

} // namespace

double GetPrimaerenergiefaktor(int traeger, int reduziert, int ausgabe, double vorgabe)
{
    if (traeger == EigeneAngabe) return vorgabe;
    return Faktor(traeger, reduziert, ausgabe);
}

bool PrimaerenergiefaktorVorhanden(int traeger, int reduziert, int ausgabe)
{
    return traeger == EigeneAngabe || normtables::IstWert(Faktor(traeger, reduziert, ausgabe));
}

double GetCO2Aequivalent(int traeger, double vorgabe, char* text)
{
    if (traeger == EigeneAngabe) return vorgabe;
    TEmissionen e;
    e.StandardVexa(traeger);
    return e.Werte[TEmissionen::CO2Aequivalent];
}

bool CO2AequivalentVorhanden(int traeger)
{
    // The 0 is never returned, since carrier 21 is settled before the call.
    return traeger == EigeneAngabe || normtables::IstWert(GetCO2Aequivalent(traeger, 0, nullptr));
}
