#pragma once
// The inputs of a plant area as the plant editor of the settings wizard lists them: for each
// the words and unit it is shown with, its range, or the kinds it is chosen from, and when
// it applies (the fields of a boiler only with a boiler, those of a pipe section only when
// the section exists). B is TBereichHA, TBereichTWW or TBereichLA.

#include "guidesteps/Anlagenvorgaben.h"
#include "guidesteps/TBereichHA.h"
#include "guidesteps/TBereichLA.h"
#include "guidesteps/TBereichTWW.h"

#include <functional>
#include <string>
#include <vector>

namespace guidesteps::anlagenfelder {

template <class B> struct TEingabe
{
    std::string Name;                 // Windows-1252
    std::string Einheit;              // Windows-1252, "" for none
    double Min = 0, Max = 0;          // range of a number
    int Stellen = 3;                  // decimals shown
    std::vector<std::string> Auswahl; // the kinds, by code from 0; empty for a number
    std::function<double(const B&)> Lesen;
    std::function<void(B&, double)> Schreiben;
    std::function<bool(const B&)> Gilt; // empty: always
};

const std::vector<TEingabe<TBereichHA>>& Eingaben(const TBereichHA*);
const std::vector<TEingabe<TBereichTWW>>& Eingaben(const TBereichTWW*);
const std::vector<TEingabe<TBereichLA>>& Eingaben(const TBereichLA*);
template <class B> const std::vector<TEingabe<B>>& EingabenVon() { return Eingaben(static_cast<const B*>(nullptr)); }

// The text an input shows in the list: "name: value unit" or "name: kind".
template <class B> std::string Zeile(const TEingabe<B>& e, const B& b);

// The plant of a common new house and the carrier setter, for the areas the editor adds.
using anlagenbereich::NeubauVorgaben;
using anlagenbereich::TraegerSetzen;

} // namespace guidesteps::anlagenfelder
