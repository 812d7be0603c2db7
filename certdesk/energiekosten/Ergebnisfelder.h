#pragma once
// The report's figures in the consultant record: the byte areas the record keeps for them
// (its Wert... fields), read and written at their places in the image. Slot r of the eleven
// state entries is k for proposal k and 10 for the existing state.

#include "entry/TEnergiekostenDaten.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace energiekosten {

// A value of type T at a byte position: read by conversion, written by assignment.
template <class T> struct TWert
{
    uint8_t* Ort;
    operator T() const
    {
        T v;
        std::memcpy(&v, Ort, sizeof v);
        return v;
    }
    TWert& operator=(T v)
    {
        std::memcpy(Ort, &v, sizeof v);
        return *this;
    }
    // A value from another place: the value is copied, never the place.
    TWert& operator=(const TWert& anderer) { return *this = static_cast<T>(anderer); }
    TWert& operator+=(T v) { return *this = static_cast<T>(static_cast<T>(*this) + v); }
};

constexpr int Bestand = 10; // the existing state's slot

// A text of width n at a byte position.
inline std::string TextAn(const uint8_t* ort, size_t n)
{
    const char* c = reinterpret_cast<const char*>(ort);
    return std::string(c, strnlen(c, n));
}
inline void TextSetzen(uint8_t* ort, size_t n, const std::string& text)
{
    const size_t l = std::min(n - 1, text.size());
    std::memcpy(ort, text.data(), l);
    std::memset(ort + l, 0, n - l);
}

// 620545: the energy-independent costs of each state [euro/a].
inline TWert<double> UnabhKostenGesamt(TEnergiekostenDaten& d, int r) { return {d.Wert620545 + 8 * r}; }
// 625217: the investment of proposal k [euro]; 625497: its yearly saving [euro/a].
inline TWert<double> Investitionskosten(TEnergiekostenDaten& d, int k) { return {d.Wert625217 + 8 * k}; }
inline TWert<double> Einsparung(TEnergiekostenDaten& d, int k) { return {d.Wert625497 + 8 * k}; }

// 625853: the usage factor, then the six rows of the carriers' table (625861 on).
inline TWert<double> Nutzungsfaktor(TEnergiekostenDaten& d) { return {d.Wert625853}; }
constexpr size_t NameBreite = 80;
inline uint8_t* TraegerTabelleName(TEnergiekostenDaten& d, int i) { return d.Wert625853 + 8 + NameBreite * i; }
inline TWert<double> TraegerTabelleHeizwert(TEnergiekostenDaten& d, int i) { return {d.Wert625853 + 488 + 8 * i}; }
inline TWert<int16_t> TraegerTabelleEinheit(TEnergiekostenDaten& d, int i) { return {d.Wert625853 + 536 + 2 * i}; }
inline TWert<double> TraegerTabellePreis(TEnergiekostenDaten& d, int i) { return {d.Wert625853 + 548 + 8 * i}; }
inline TWert<double> TraegerTabellePreisKWh(TEnergiekostenDaten& d, int i) { return {d.Wert625853 + 596 + 8 * i}; }

// 627234 on: the four carrier rows of each state, its totals, the consumption figures.
inline uint8_t* ZustandTraegerName(TEnergiekostenDaten& d, int r, int j) { return d.Wert627234 + NameBreite * (4 * r + j); }
inline TWert<double> ZustandMenge(TEnergiekostenDaten& d, int r, int j) { return {d.Wert627234 + 3520 + 8 * (4 * r + j)}; }
inline TWert<int16_t> ZustandEinheit(TEnergiekostenDaten& d, int r, int j) { return {d.Wert627234 + 3872 + 2 * (4 * r + j)}; }
inline TWert<double> ZustandKWh(TEnergiekostenDaten& d, int r, int j) { return {d.Wert627234 + 3960 + 8 * (4 * r + j)}; }
inline TWert<double> ZustandKosten(TEnergiekostenDaten& d, int r, int j) { return {d.Wert627234 + 4312 + 8 * (4 * r + j)}; }
inline TWert<double> ZustandEndenergie(TEnergiekostenDaten& d, int r) { return {d.Wert627234 + 4664 + 8 * r}; }
// Entries 0 to 9 the proposals' yearly energy costs, entry 10 the existing state's [euro/a].
inline TWert<double> Energiekosten(TEnergiekostenDaten& d, int r) { return {d.Wert627234 + 4752 + 8 * r}; }
inline TWert<double> ZustandEndenergieSpez(TEnergiekostenDaten& d, int r) { return {d.Wert627234 + 4840 + 8 * r}; }
inline TWert<double> ZustandEndenergieSpezOhneFaktor(TEnergiekostenDaten& d, int r) { return {d.Wert627234 + 4928 + 8 * r}; }
inline TWert<double> ZustandKostenSpez(TEnergiekostenDaten& d, int r) { return {d.Wert627234 + 5016 + 8 * r}; }
inline TWert<double> ZustandPrimaerenergieSpez(TEnergiekostenDaten& d, int r) { return {d.Wert627234 + 5104 + 8 * r}; }
inline TWert<double> VerbrauchMittel(TEnergiekostenDaten& d, int i) { return {d.Wert627234 + 5192 + 8 * i}; }
inline TWert<double> VerbrauchKWh(TEnergiekostenDaten& d, int i) { return {d.Wert627234 + 5224 + 8 * i}; }
inline TWert<double> VerbrauchKosten(TEnergiekostenDaten& d, int i) { return {d.Wert627234 + 5256 + 8 * i}; }
inline TWert<double> VerbrauchKWhSumme(TEnergiekostenDaten& d) { return {d.Wert627234 + 5288}; }
inline TWert<double> VerbrauchKostenSumme(TEnergiekostenDaten& d) { return {d.Wert627234 + 5296}; }
inline TWert<double> VerbrauchKWhSpez(TEnergiekostenDaten& d) { return {d.Wert627234 + 5304}; }
inline TWert<double> VerbrauchPrimaerSpez(TEnergiekostenDaten& d) { return {d.Wert627234 + 5312}; }
inline TWert<double> VerbrauchKostenSpez(TEnergiekostenDaten& d) { return {d.Wert627234 + 5320}; }

} // namespace energiekosten
