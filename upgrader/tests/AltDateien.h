#pragma once
// alt::Schreiben, alt::Projektdatei: writers of the old layouts for the tests, the inverse
// of each reader (counts, image, elements), so that fixtures of old files are made in
// code. Nothing in the system writes these layouts.

#include "upgrader/en06_en10/TBauteilVersion13.h"
#include "upgrader/en06_en10/TBereichV15.h"
#include "upgrader/en11-en15/TProjektVersion21.h"
#include "upgrader/en11-en15/TRFensterVersion21.h"
#include "upgrader/en16-en19/TBereichV26.h"
#include "upgrader/en16-en19/TGesamtProjektVersion23.h"
#include "upgrader/en16-en19/TGesamtProjektVersion26.h"
#include "upgrader/en16-en19/TProjektVersion23.h"
#include "upgrader/en16-en19/TProjektVersion26.h"
#include "upgrader/en16-en19/TRBauteilVersion26.h"

#include "core/ByteImage.h"
#include "records/TDateiKopf.h"

#include <cstdio>
#include <string>
#include <vector>

namespace alt {

bool Schreiben(FILE* f, const TEinfachBauteilVersion13& r); // in AltDateien06.cpp
bool Schreiben(FILE* f, const TRBauteilVersion13& r);
bool Schreiben(FILE* f, const TPBauteilVersion13& r);
bool Schreiben(FILE* f, const TEinfachBauteilVersion26& r);
bool Schreiben(FILE* f, const TRBauteilVersion26& r);
bool Schreiben(FILE* f, const TPBauteilVersion26& r);
bool Schreiben(FILE* f, const TVerglasungVersion21& r);
bool Schreiben(FILE* f, const TRahmenVersion21& r);
bool Schreiben(FILE* f, const TRFensterVersion21& r);
bool Schreiben(FILE* f, const TPFensterVersion21& r);
bool Schreiben(FILE* f, const TBereichHAV26& r);
bool Schreiben(FILE* f, const TBereichTWWV26& r);
bool Schreiben(FILE* f, const TBereichLAV26& r);
bool Schreiben(FILE* f, const TBereichHAV15& r);
bool Schreiben(FILE* f, const TBereichTWWV15& r);
bool Schreiben(FILE* f, const TBereichLAV15& r);

// The current elements of the old variants, in their own file forms.
bool Schreiben(FILE* f, const TRFenster& r);
bool Schreiben(FILE* f, const TPFenster& r);
bool Schreiben(FILE* f, const TFassade& r);
bool Schreiben(FILE* f, const TSWFenster& r);
bool Schreiben(FILE* f, const TSWRaum& r);
bool Schreiben(FILE* f, const TDimVolumen& r);

bool I16(FILE* f, int wert);

template <class L> bool Elemente(FILE* f, const L& liste)
{
    for (const auto* e : liste)
        if (!Schreiben(f, *e)) return false;
    return true;
}

// One variant of any layout from EN_11.00 on: 16 counts, the image, the elements.
template <class V> bool Variante(FILE* f, const V& v)
{
    const unsigned n[16] = {v.RBauteile.GetItemsInContainer(),    v.PBauteile.GetItemsInContainer(),
                            v.RFensterListe.GetItemsInContainer(), v.PFensterListe.GetItemsInContainer(),
                            v.Textzeilen1.GetItemsInContainer(),  v.Textzeilen2.GetItemsInContainer(),
                            v.Fassaden.GetItemsInContainer(),     v.SWFenster2001.GetItemsInContainer(),
                            v.SWRaeume2001.GetItemsInContainer(), v.SWFenster2003.GetItemsInContainer(),
                            v.SWRaeume2003.GetItemsInContainer(), v.BereicheHA.GetItemsInContainer(),
                            v.BereicheTWW.GetItemsInContainer(),  v.BereicheLA.GetItemsInContainer(),
                            v.Gebaeudevolumen.GetItemsInContainer(), v.Luftvolumen.GetItemsInContainer()};
    for (unsigned c : n)
        if (!I16(f, static_cast<int>(c))) return false;
    return V::ImageLayout().SchreibenDatei(v, f) && Elemente(f, v.RBauteile) && Elemente(f, v.PBauteile) &&
           Elemente(f, v.RFensterListe) && Elemente(f, v.PFensterListe) &&
           WriteTextStringListToFile(f, static_cast<int>(n[4]), v.Textzeilen1) &&
           WriteTextStringListToFile(f, static_cast<int>(n[5]), v.Textzeilen2) && Elemente(f, v.Fassaden) &&
           Elemente(f, v.SWFenster2001) && Elemente(f, v.SWRaeume2001) && Elemente(f, v.SWFenster2003) &&
           Elemente(f, v.SWRaeume2003) && Elemente(f, v.BereicheHA) && Elemente(f, v.BereicheTWW) &&
           Elemente(f, v.BereicheLA) && Elemente(f, v.Gebaeudevolumen) && Elemente(f, v.Luftvolumen);
}

// A project file's header of the given version text and file kind.
bool Kopf(FILE* f, const char* version, int16_t dateityp = 0);

// A project file of the whole project's version: the header, the variant count, the image
// and the variants in the order given (file order; the list order when none is given).
template <class G>
bool Projektdatei(const std::string& pfad, const G& g, std::vector<const typename G::Variante*> reihenfolge = {})
{
    if (reihenfolge.empty())
        for (const auto* v : g.Varianten) reihenfolge.push_back(v);
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return false;
    const std::string version = "EN_" + std::to_string(G::Version) + ".00";
    bool ok = Kopf(f, version.c_str()) && I16(f, static_cast<int>(reihenfolge.size())) &&
              G::ImageLayout().SchreibenDatei(g, f);
    for (const auto* v : reihenfolge) ok = ok && Variante(f, *v);
    return std::fclose(f) == 0 && ok;
}

} // namespace alt
