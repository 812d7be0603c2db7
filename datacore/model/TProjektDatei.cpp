// A variant in the project file: 16 list counts, the 34,002-byte image, then the elements
// of the 16 stored lists, each list in its own record format; and the derived figures of
// the sheets.

#include "model/TProjekt.h"

#include "core/ByteImage.h"
#include "core/RecordIO.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TNachweiswahl.h"
#include "model/TPFenster.h"
#include "model/TRFenster.h"
#include "model/TSWFenster.h"
#include "model/TSWRaum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The stored lists in file order.
enum Liste {
    // Each enumerator is the index of its list's count, in the array built by Speichern as well as
    // in the one read by Oeffnen, and 2 * l is the count's byte offset: LFassaden is 6, so its
    // count lies in bytes 12 and 13. Moving a name here makes existing files read their counts for
    // the wrong lists.
    LRBauteile, LPBauteile, LRFenster, LPFenster, LText1, LText2, LFassaden, LSWFenster2001,
    LSWRaeume2001, LSWFenster2003, LSWRaeume2003, LHA, LTWW, LLA, LGebaeudevolumen, LLuftvolumen,
    AnzahlListen
};

// Reads n elements made by `neu` and read by `lesen` (true: read in full) into the list;
// `danach` runs on each element added. False at the first element cut off, which is
// dropped: the elements before it stay, nothing after it is read.
template <class T, class Neu, class Lesen, class Danach>
bool ElementeLesen(int n, TISListImp<T>& liste, Neu neu, Lesen lesen, Danach danach)
{
    // Read in one pass and sorted once: elements of equal keys (a damaged file) keep their
    // file order, or every save would write them reversed.
    std::vector<T*> gelesen;
    // A negative count from a damaged file would become a huge size_t and make reserve throw; the
    // loop below runs zero times for it.
    gelesen.reserve(static_cast<size_t>(std::max(n, 0)));
    bool ganz = true;
    for (int i = 0; i < n; ++i) {
        T* e = neu();
        // The element is still in no list here, so it is deleted by hand, and `danach` has not yet
        // entered its number anywhere.
        if (!lesen(*e)) {
            delete e;
            ganz = false;
            break;
        }
        // Linked before it is sorted: a placement sorts by its type's kind.
        danach(*e);
        gelesen.push_back(e);
    }
    // This also runs after a cut, so the list takes over the elements read in full before it.
    liste.AlleNachGleichen(std::move(gelesen));
    return ganz;
}

// For the lists whose elements need no link to others and no entry in TypNummern.
template <class T, class Neu, class Lesen>
bool ElementeLesen(int n, TISListImp<T>& liste, Neu neu, Lesen lesen)
{
    return ElementeLesen(n, liste, neu, lesen, [](T&) {});
}

// Stops at the first element that cannot be written; an empty list writes nothing and counts as
// success.
template <class T, class Schreiben> bool ElementeSchreiben(const TISListImp<T>& liste, Schreiben schreiben)
{
    for (const T* e : liste)
        if (!schreiben(*e)) return false;
    return true;
}

} // namespace

// Once `ganz` is false it stays false and no further list is read, but the climate data and both
// recalculations still run, so a cut file also leaves a computed variant. The caller learns of the
// cut only from the returned status.
image::Lesestatus TProjekt::Oeffnen(FILE* file)
{
    // Has to come first: the steps below add to TypNummern and fill the lists.
    ListenLeeren();

    // A count the file does not hold in full is 0.
    uint8_t zahlen[2 * AnzahlListen] = {};
    const size_t gelesen = std::fread(zahlen, 1, sizeof zahlen, file);
    std::array<int, AnzahlListen> n{};
    // With 5 bytes read, l = 1 needs 4 and is taken, while l = 2 needs 6 and stays 0.
    for (int l = 0; l < AnzahlListen; ++l)
        n[l] = static_cast<size_t>(2 * l + 2) <= gelesen ? image::GetI16(zahlen, 2 * l) : 0;
    bool ganz = gelesen == sizeof zahlen;

    // An image cut off leaves every default of the variant.
    if (ganz && ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) ganz = false;
    // A damaged code is none, so that no later cast meets a number beyond an int.
    if (!(Zusatzanforderung >= 0 && Zusatzanforderung < 7)) Zusatzanforderung = 0;
    // Needed before ModellNeuBerechnen below, which hands Klimadaten.get() to each facade. It
    // follows the image, so that it works on the fields just read.
    KlimadatenNeu();

    const auto ok = [](image::Lesestatus e) { return e == image::Lesestatus::Gelesen; };
    // The && chain runs from left to right and ends at the first list that is cut off, so its
    // order is the file's order and must match Speichern. The order also serves the links:
    // component types are read before the placements that are linked to them, and window types
    // before the windows that look them up.
    if (ganz)
        ganz = ElementeLesen(
                   n[LRBauteile], RBauteile, [] { return new TRBauteil(); },
                   [&](TRBauteil& t) { return ok(t.Oeffnen(file)); },
                   [&](TRBauteil& t) { TypNummern.Add(TTypNummer(t.Bauteilart, t.Nummer)); }) &&
               ElementeLesen(
                   n[LPBauteile], PBauteile, [] { return new TPBauteil(); },
                   [&](TPBauteil& p) { return ok(p.Oeffnen(file)); },
                   [&](TPBauteil& p) { p.Verknuepfen(RBauteile); }) &&
               ElementeLesen(
                   n[LRFenster], RFensterListe, [] { return new TRFenster(); },
                   [&](TRFenster& t) { return ok(t.Oeffnen(file)); },
                   [&](TRFenster& t) { TypNummern.Add(TTypNummer(TTypNummer::Fenster, t.Nummer)); }) &&
               ElementeLesen(
                   n[LPFenster], PFensterListe, [] { return new TPFenster(); },
                   [&](TPFenster& p) { return ok(p.Oeffnen(file)); },
                   [&](TPFenster& p) {
                       // The name comes from the file and may fill its array without a terminator;
                       // setting the last byte keeps string functions within the array, at the
                       // cost of the last character of such a name.
                       p.Name[sizeof p.Name - 1] = '\0';
                       // The pointer is rebuilt from the stored type number; users such as
                       // FilterAenderungBauteile test it for null.
                       p.RFenster = RFensterMitNummer(p.RFensterNummer);
                   }) &&
               (n[LText1] <= 0 || AddTextStringToList(file, n[LText1], Textzeilen1)) &&
               (n[LText2] <= 0 || AddTextStringToList(file, n[LText2], Textzeilen2)) &&
               ElementeLesen(
                   n[LFassaden], Fassaden, [] { return new TFassade(); },
                   [&](TFassade& f) { return ok(f.Oeffnen(file)); }) &&
               ElementeLesen(
                   n[LSWFenster2001], SWFenster2001, [] { return new TSWFenster(); },
                   [&](TSWFenster& f) { return ok(f.Oeffnen(file)); }) &&
               ElementeLesen(
                   n[LSWRaeume2001], SWRaeume2001, [] { return new TSWRaum(false); },
                   [&](TSWRaum& r) { return ok(r.Oeffnen(file)); }) &&
               ElementeLesen(
                   n[LSWFenster2003], SWFenster2003, [] { return new TSWFenster(); },
                   [&](TSWFenster& f) { return ok(f.Oeffnen(file)); }) &&
               ElementeLesen(
                   n[LSWRaeume2003], SWRaeume2003, [] { return new TSWRaum(true); },
                   [&](TSWRaum& r) { return ok(r.Oeffnen(file)); }) &&
               ElementeLesen(
                   n[LHA], BereicheHA, [] { return new TBereichHA(); },
                   [&](TBereichHA& b) { return ok(b.Oeffnen(file)); }) &&
               ElementeLesen(
                   n[LTWW], BereicheTWW, [] { return new TBereichTWW(); },
                   [&](TBereichTWW& b) { return ok(b.Oeffnen(file)); }) &&
               ElementeLesen(
                   n[LLA], BereicheLA, [] { return new TBereichLA(); },
                   [&](TBereichLA& b) { return ok(b.Oeffnen(file)); }) &&
               ElementeLesen(
                   n[LGebaeudevolumen], Gebaeudevolumen, [] { return new TDimVolumen(); },
                   [&](TDimVolumen& d) { return ok(d.Oeffnen(file)); }) &&
               ElementeLesen(
                   n[LLuftvolumen], Luftvolumen, [] { return new TDimVolumen(); },
                   [&](TDimVolumen& d) { return ok(d.Oeffnen(file)); });

    // The model goes first because the energy balance builds on its results. The second call does
    // nothing while no balance function has been set.
    ModellNeuBerechnen();
    BilanzNeuBerechnen();
    return ganz ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}

// Returns the variant even if the file was cut off, holding what could be read, so the caller has
// to look at `status` and not at the pointer. Ownership passes to the caller.
std::unique_ptr<TProjekt> TProjekt::Lesen(FILE* file, image::Lesestatus& status)
{
    std::unique_ptr<TProjekt> v(new TProjekt(TOhneListen{}));
    status = v->Oeffnen(file);
    return v;
}

// A false result after the counts have been checked can leave a partly written variant in the
// file.
bool TProjekt::Speichern(FILE* file) const
{
    // The position in this initialiser is the index from the enumeration above, so both must keep
    // the same order; swapping two entries would store each count under the other's list.
    const unsigned anzahl[AnzahlListen] = {
        RBauteile.GetItemsInContainer(),     PBauteile.GetItemsInContainer(),
        RFensterListe.GetItemsInContainer(), PFensterListe.GetItemsInContainer(),
        Textzeilen1.GetItemsInContainer(),   Textzeilen2.GetItemsInContainer(),
        Fassaden.GetItemsInContainer(),      SWFenster2001.GetItemsInContainer(),
        SWRaeume2001.GetItemsInContainer(),  SWFenster2003.GetItemsInContainer(),
        SWRaeume2003.GetItemsInContainer(),  BereicheHA.GetItemsInContainer(),
        BereicheTWW.GetItemsInContainer(),   BereicheLA.GetItemsInContainer(),
        Gebaeudevolumen.GetItemsInContainer(), Luftvolumen.GetItemsInContainer()};
    uint8_t zahlen[2 * AnzahlListen];
    // All counts are checked before the first byte is written: a list that is too long returns
    // false and leaves the file untouched.
    for (int l = 0; l < AnzahlListen; ++l) {
        // A list beyond the 16-bit count could not be read back as it stands.
        if (anzahl[l] > 32767) return false;
        image::PutI16(zahlen, 2 * l, static_cast<int16_t>(anzahl[l]));
    }
    // The lists are written without any mark between them, and the reader finds each one only
    // through the counts and this order. Any change here needs the same change in Oeffnen. Some
    // Speichern methods report success as 1, hence the comparisons.
    return image::SchreibeBlock(file, zahlen, sizeof zahlen) && ImageLayout().SchreibenDatei(*this, file) &&
           ElementeSchreiben(RBauteile, [&](const TRBauteil& t) { return t.Speichern(file); }) &&
           ElementeSchreiben(PBauteile, [&](const TPBauteil& p) { return p.Speichern(file); }) &&
           ElementeSchreiben(RFensterListe, [&](const TRFenster& t) { return t.Speichern(file); }) &&
           ElementeSchreiben(PFensterListe, [&](const TPFenster& p) { return p.Speichern(file); }) &&
           WriteTextStringListToFile(file, static_cast<int>(anzahl[LText1]), Textzeilen1) &&
           WriteTextStringListToFile(file, static_cast<int>(anzahl[LText2]), Textzeilen2) &&
           ElementeSchreiben(Fassaden, [&](const TFassade& f) { return f.Speichern(file); }) &&
           ElementeSchreiben(SWFenster2001, [&](const TSWFenster& f) { return f.Speichern(file) == 1; }) &&
           ElementeSchreiben(SWRaeume2001, [&](const TSWRaum& r) { return r.Speichern(file); }) &&
           ElementeSchreiben(SWFenster2003, [&](const TSWFenster& f) { return f.Speichern(file) == 1; }) &&
           ElementeSchreiben(SWRaeume2003, [&](const TSWRaum& r) { return r.Speichern(file); }) &&
           ElementeSchreiben(BereicheHA, [&](const TBereichHA& b) { return b.Speichern(file) == 1; }) &&
           ElementeSchreiben(BereicheTWW, [&](const TBereichTWW& b) { return b.Speichern(file) == 1; }) &&
           ElementeSchreiben(BereicheLA, [&](const TBereichLA& b) { return b.Speichern(file) == 1; }) &&
           ElementeSchreiben(Gebaeudevolumen, [&](const TDimVolumen& d) { return d.Speichern(file); }) &&
           ElementeSchreiben(Luftvolumen, [&](const TDimVolumen& d) { return d.Speichern(file); });
}

// Only reads results already stored in the variant and computes no balance, so the figures are as
// current as the last recalculation.
void TProjekt::SetPjGroessen(PJStruct& pj) const
{
    // The same ratio as AV in HuellErgebnis: areas of 300 and 100 over a volume of 800 give 0.5,
    // and a volume that is not positive gives 0.
    pj.AV = V_e > 0 ? (Bauteilflaeche + Fensterflaeche) / V_e : 0.0;
    for (int s = 0; s < 2; ++s) {
        pj.Wert[0][s] = Q_T_Summe[s];
        pj.Wert[1][s] = Q_V_Summe[s];
        pj.Wert[2][s] = Q_i_genutzt_Summe[s];
        pj.Wert[3][s] = Q_S_genutzt[12 + s];
        pj.Wert[4][s] = Q_S_opak[12 + s];
    }
    // This value exists for the first column only, so the second is set to 0 and takes no share
    // further down.
    pj.Wert[5][0] = Q_NA[12];
    pj.Wert[5][1] = 0.0;
    for (int s = 0; s < 2; ++s)
        for (int j = 0; j < 8; ++j) {
            // A positive loss with a zero total gives no finite share: 0.
            const double gesamt = H_T[s];
            // The test looks at H_T_ohneWB while the divisor is H_T, which is why the divisor is
            // checked for zero separately. A group of 30 in a total of 120 gives 25.0 percent.
            pj.Verlustgruppe[s][j] = H_T_ohneWB[s] > 0 && gesamt != 0 ? H_T_Gruppen[s][j] / gesamt * 100.0 : 0.0;
        }
    // Gives the first value the full 100 percent in both columns and sets the other five to 0.
    const auto nurErsterWert = [&pj] {
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 6; ++k) pj.Anteil[k][s] = k == 0 ? 100.0 : 0.0;
    };
    if (NormaleInnentemperatur) {
        for (int s = 0; s < 2; ++s) {
            // Shares refer to Q_h and not to the sum of the six values, so they need not add up to
            // 100: a value of 50 with q = 200 gives 25.0.
            const double q = Q_h[12 + s];
            if (q > 0)
                for (int k = 0; k < 6; ++k) pj.Anteil[k][s] = pj.Wert[k][s] / q * 100.0;
        }
    } else {
        nurErsterWert();
    }
    const int k = WelcherNachweisEnEV(*this);
    // Has to stay last, since for these proof codes it overwrites the shares computed above.
    if (Ausweisschalter1 == 0 && (k == 4 || k == 7 || k == 5)) nurErsterWert();
}
