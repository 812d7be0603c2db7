// The plant part of the settings record and its filling from the variant.

#include "balance/TProjekteinstellungenDaten.h"

#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TNachweiswahl.h"
#include "model/TProjekt.h"
#include "normtables/Primaerenergiefaktor.h"
#include "normtables/TMeteorologischeDaten.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>


namespace {

// Copies the areas of one list into the record, each as its leading block (the image bytes
// after the 16-bit number) and whole beside it; a list longer than the record's arrays
// gives its first 30 areas.
template <class B, class Liste> void BereicheKopieren(const Liste& liste, TProjekteinstellungenDaten& daten)
{
    using L = einstellungsbereiche::TListe<B>;
    // The block starts behind the two bytes of the number, so both together must fit into the
    // image; otherwise the copy would reach past its end.
    static_assert(L::Block + 2 <= image::LayoutVon<B>::Groesse);
    // The count and the copies are reset together, because the same index addresses an area's
    // block and its whole copy.
    L::Anzahl(daten) = 0;
    L::Kopien(daten).clear();
    for (const B* b : liste) {
        // The count serves as write index and limit at once. The loop relies on Setzen raising it;
        // otherwise each area would land in the first slot and this limit would not be reached.
        if (L::Anzahl(daten) == TProjekteinstellungenDaten::MaxBereiche) break;
        einstellungsbereiche::Setzen(daten, L::Anzahl(daten), *b);
    }
}

} // namespace

// Fills only the plant part, so it can be used without the general settings; EinstellungenLesen
// calls it first. TabVDatenSchreiben is its counterpart, and a field added here needs its line
// there too, or a change to it is lost on writing back.
void TabVDatenLesen(const TProjekt& v, TProjekteinstellungenDaten& daten)
{
    daten.Anlagenverfahren = v.Anlagenverfahren;
    daten.MitHA = v.MitHA;
    daten.MitTWW = v.MitTWW;
    daten.MitLA = v.MitLA;
    // The position in this array is the only link between value and meaning. TabVDatenSchreiben
    // takes the six back by index, so the order must change in both places together.
    const int16_t modi[6] = {v.ModusHA, v.Wert16240, v.ModusTWW, v.Wert16244, v.ModusLA, v.Wert16248};
    std::copy(std::begin(modi), std::end(modi), daten.Modi);
    daten.Anteil_LA = v.Anteil_LA;
    daten.EmissionenStrom = v.EmissionenStrom;
    daten.EmissionenStromSchalter = v.EmissionenStromSchalter;
    daten.StromfaktorRegel = v.StromfaktorRegel;
    daten.f_p_Strom = v.f_p_Strom;
    daten.Speicherheizung80 = v.Speicherheizung80;
    daten.eP_Vorgabe = v.eP_Vorgabe;
    daten.TraegerVorgabe = v.TraegerVorgabe;
    daten.eta_Vorgabe = v.eta_Vorgabe;
    daten.q_HE_Vorgabe = v.q_HE_Vorgabe;
    daten.QP_Wahl = v.QP_Wahl;
    daten.ZuschlagProzent = v.ZuschlagProzent;
    daten.SK_Code1 = v.SK_Code1;
    daten.SK_Code2 = v.SK_Code2;
    daten.SK_Heizoel = v.SK_Heizoel;
    // The template argument picks the record's arrays for that kind of area, so each list fills
    // its own block, count and copies.
    BereicheKopieren<TBereichHA>(v.BereicheHA, daten);
    BereicheKopieren<TBereichTWW>(v.BereicheTWW, daten);
    BereicheKopieren<TBereichLA>(v.BereicheLA, daten);
}

// --- the general settings ---

namespace {

// The new-building level of the variant by the wizard's index.
constexpr int StufeVonIndex[7] = {0, 1, 5, 6, 4, 2, 3};

template <size_t N> void TextKopieren(char (&ziel)[N], const char* quelle, size_t laenge)
{
    // The search for the end stops at laenge, so a source field filled to its last byte without a
    // terminator is not read beyond its size. At most N - 1 characters are taken, which leaves
    // room for the closing zero.
    const size_t n = std::min(N - 1, strnlen(quelle, laenge));
    std::memcpy(ziel, quelle, n);
    // Clears the whole rest and not just one byte, so nothing of a longer earlier text remains:
    // "Bad" in a field of 8 is 3 characters and 5 zeros.
    std::memset(ziel + n, 0, N - n);
}

// The areas of one list anew from the record: each takes its block over its copy (a new
// area's values where the record has no copy), and the numbers run from 0 in the
// record's order. A list the record holds as it is stays as it is, numbers included (a
// file's areas numbered -1 keep their keys of the plant inputs).
template <class B, class Liste> void BereicheSchreiben(Liste& liste, const TProjekteinstellungenDaten& daten)
{
    const int n = einstellungsbereiche::Anzahl<B>(daten);
    // Only lists of equal length can be unchanged. They are then compared area by area through
    // their images, and the first difference settles it.
    if (static_cast<int>(liste.GetItemsInContainer()) == n) {
        int i = 0;
        bool gleich = true;
        for (const B* b : liste)
            if (B::ImageLayout().Bild(*b) != B::ImageLayout().Bild(einstellungsbereiche::Bereich<B>(daten, i++))) {
                gleich = false;
                break;
            }
        // Leaving here keeps the existing area objects, and with them pointers that other data may
        // hold to them.
        if (gleich) return;
    }
    // From here on the list is built anew, so pointers to its former areas must not be used after
    // the call.
    liste.Flush(1);
    for (int i = 0; i < n; ++i) {
        // Works on a copy of the record's area, so giving it a number below leaves the record
        // unchanged.
        auto b = std::make_unique<B>(einstellungsbereiche::Bereich<B>(daten, i));
        b->Nummer = static_cast<int16_t>(i);
        // The release hands the new area over to the list, which from then on holds the only
        // pointer to it.
        liste.Add(b.release());
    }
}

} // namespace

// Searches the table backwards, from level to index: level 5 is found at index 2, level 2 at index
// 5. A level that is not in the table gives -1.
int NeubaustufeIndex(int stufe)
{
    for (int i = 0; i < 7; ++i)
        if (StufeVonIndex[i] == stufe) return i;
    return -1;
}

// The opposite direction: index 3 gives level 6. An index outside 0 to 6, including the -1 of
// NeubaustufeIndex, gives -1 again, so the two functions pass "no level" through unchanged.
int NeubaustufeAusIndex(int index) { return index >= 0 && index < 7 ? StufeVonIndex[index] : -1; }

// Takes a snapshot of the variant for the settings wizard, which EinstellungenSchreiben later puts
// back. Several small fields are packed into arrays whose order both functions must share. A few
// values are only derived for display and are not written back.
void EinstellungenLesen(const TProjekt& v, TProjekteinstellungenDaten& d)
{
    TabVDatenLesen(v, d);
    std::copy(std::begin(v.Wert175), std::end(v.Wert175), d.Gebaeudecodes);
    d.EnEVAusgabe = v.EnEVAusgabe;
    d.SonderfallAusgabe1 = v.SonderfallAusgabe1;
    d.Bestandsgebaeude = v.Bestandsgebaeude;
    // A level outside the table (or no whole number) is no index: confirming keeps it.
    const double stufe = v.Zusatzanforderung;
    // The range test stands before the cast because converting a double outside the range of int
    // is undefined. A NaN fails the comparison as well and ends up as -1.
    d.Neubaustufe = static_cast<int16_t>(stufe >= 0 && stufe < 7 ? NeubaustufeIndex(static_cast<int>(stufe)) : -1);
    d.BestandMassnahme = v.BestandMassnahme;
    d.AVePruefung = v.AVePruefung;
    d.SanierungMinus = v.SanierungMinus;
    d.SanierungMinusStufe = v.SanierungMinusStufe;
    d.BestandSchalter[0] = v.Wert243;
    d.BestandSchalter[1] = v.FesteFaktoren;
    d.Prozent_QP = v.Prozent_QP;
    d.Prozent_HT = v.Prozent_HT;
    d.KesselAustausch = v.KesselAustausch;
    // The source fields are arrays in the variant, so sizeof gives their full capacity as the
    // reading limit; the size of the target comes from the template.
    TextKopieren(d.Freitext, v.Text261, sizeof v.Text261);
    d.Gebaeudetyp = v.Gebaeudetyp;
    d.Nutzung = v.Nutzung;
    TextKopieren(d.NutzungText, v.Text363, sizeof v.Text363);
    d.Ausnahmekategorie = v.Wert415;
    d.Waermespeicherfaehigkeit = v.Waermespeicherfaehigkeit;
    d.BisDreiGeschosse = v.BisDreiGeschosse;
    d.WarmwasserElektrisch = v.WarmwasserElektrisch;
    d.EinZweifamilienhaus = v.EinZweifamilienhaus;
    d.KleinesGebaeude = v.KleinesGebaeude;
    d.OrientierungWest = v.OrientierungWest;
    d.GeschosshoeheEingegeben = v.GeschosshoeheEingegeben;
    d.Geschosshoehe = v.Geschosshoehe;
    // Wert424 keeps one heating code per edition, index 0 for edition 2 and index 1 for edition 0.
    // Both are read whatever edition is set, so switching the edition in the wizard finds its own
    // code again.
    d.HeizcodeAusgabe2 = v.Wert424[0];
    d.HeizcodeAusgabe0 = v.Wert424[1];
    d.Heizcode2 = v.Wert428;
    d.c_wirk_NA = v.c_wirk_NA;
    // Order shared with EinstellungenSchreiben, which takes the four flags back by index 0 to 3.
    const uint8_t erweiterung[4] = {v.ErweiterungMin30m3, v.ErweiterungUeber50, v.ErweiterungSonderfall, v.MehrAlsZweiErneuerungen};
    std::copy(std::begin(erweiterung), std::end(erweiterung), d.Erweiterung);
    std::copy(std::begin(v.Wert490), std::end(v.Wert490), d.Importschalter);
    d.EigeneRandbedingungen = v.EigeneRandbedingungen;
    // Inside temperature, internal gains, night set-back, hot water and air change, in the order
    // in which EinstellungenSchreiben reads indices 0 to 4.
    const double rand[5] = {v.Innentemperatur, v.InterneGewinne, v.Nachtabschaltung, v.Warmwasserbedarf, v.Luftwechsel};
    std::copy(std::begin(rand), std::end(rand), d.Randbedingungen);
    d.WaermebrueckenNachgewiesen = v.WaermebrueckenNachgewiesen;
    d.WBVerfahren = v.WBVerfahren;
    d.H_WB_Detail1 = v.H_WB_Detail1;
    d.WBCode = v.Wert507;
    d.H_WB_Detail2 = v.H_WB_Detail2;
    d.Huellflaeche = v.Huellflaeche;
    // Raw copies of the tables. The length comes from the record's field in both directions, so
    // the variant's field must have the same layout and at least that size.
    std::memcpy(d.Tabelle50, v.Wert517, sizeof d.Tabelle50);
    std::memcpy(d.Tabelle20, v.Wert7117, sizeof d.Tabelle20);
    std::memcpy(d.Doppelliste, v.Wert5517, sizeof d.Doppelliste);
    std::memcpy(d.Ganzzahlliste, v.Wert9117, sizeof d.Ganzzahlliste);
    d.Dichtheitsnachweis = v.Dichtheitsnachweis;
    d.ErhoehterLuftwechsel = v.ErhoehterLuftwechsel;
    d.FugenklasseZwei = v.FugenklasseZwei;
    d.q_i_Eigen = v.q_i_Eigen;
    d.q_i_Eingabe = v.q_i_Eingabe;
    d.Lueftungsanlage = v.Lueftungsanlage;
    d.WRGAngerechnet = v.WRGAngerechnet;
    // Reduced to a yes or no: only the sign of eta_WRG_Angabe counts here, and writing back turns
    // it into 1.0 or -1.0. The efficiency itself travels separately in eta_WRG.
    d.WRGAngabe = v.eta_WRG_Angabe > 0 ? 1 : 0;
    d.eta_WRG = v.eta_WRG;
    d.TraegerCodeHeizung = v.TraegerCodeHeizung;
    d.f_p_Heizung = v.f_p_Heizung;
    const TKlima& k = v.Klima;
    d.KlimaGrenze05 = k.Grenze05 != 0 ? 1 : 0;
    // Thirteen climate values whose order has to match the pointer table in
    // EinstellungenSchreiben. Swapping two entries on one side would exchange them in the variant
    // without any error from the compiler, as all are double.
    const double klima[13] = {k.ThetaInnenTau, k.ThetaInnenVerdunstung, k.ThetaAussenTau, k.ThetaAussenVerdunstung,
                              k.TemperaturZusatz1, k.TemperaturZusatz2, k.ThetaOberflaecheVerdunstung, k.PhiInnenTau,
                              k.PhiInnenVerdunstung, k.PhiAussenTau, k.PhiAussenVerdunstung, k.DauerTau, k.DauerVerdunstung};
    std::copy(std::begin(klima), std::end(klima), d.KlimaWerte);
    d.KlimaEckformel = k.Eckformel;
    TextKopieren(d.KlimaName, k.Name, sizeof k.Name);
    const TTemperatur& t = v.Temperaturen;
    // Same scheme as the climate values, with seven temperatures and a second pointer table on the
    // writing side.
    const double temperaturen[7] = {t.TReserve, t.TOberflaecheHell, t.TOberflaecheDunkel, t.TAussenWinter,
                                    t.TAussenSommer, t.TInnenWinter, t.TInnenSommer};
    std::copy(std::begin(temperaturen), std::end(temperaturen), d.Temperaturen);
    d.TemperaturZusatz = v.Wert19278;
    d.Standort[0] = v.Abweichung1;
    d.Standort[1] = v.Abweichung2;
    d.SommerKlimaregion = v.SommerKlimaregion;
    d.Klimacode = v.Wert19344;
    std::copy(std::begin(v.EigeneTemperaturen), std::end(v.EigeneTemperaturen), d.EigeneTemperaturen);
    std::memcpy(d.EigeneStrahlung, v.EigeneStrahlung, sizeof d.EigeneStrahlung);
    TextKopieren(d.Klimatexte[0], v.Text19292, sizeof v.Text19292);
    TextKopieren(d.Klimatexte[1], v.Text19454, sizeof v.Text19454);
    TextKopieren(d.Klimatexte[2], v.Text22938, sizeof v.Text22938);
    d.HeizgrenzWahl = v.HeizgrenzWahl;
    const double periode[4] = {v.t_HP_Vorgabe, v.G_t_Vorgabe, v.HGT_Vorgabe, v.Ueberdimensionierung};
    std::copy(std::begin(periode), std::end(periode), d.Heizperiode);
    d.SommercodeAusgabe2 = v.Wert19288[0];
    d.SommercodeSonst = v.Wert19288[1];
    // A fresh snapshot counts as unchanged. EinstellungenSchreiben does not read this flag.
    d.KlimaGeaendert = 0;
    d.VereinfachtesVerfahrenGewuenscht = v.VereinfachtesVerfahrenGewuenscht != 0 ? 1 : 0;
    // The answer for the variant as it stands now; the five answers that follow cover the choices
    // the user could still make.
    d.VereinfachtesVerfahrenMoeglich = VereinfachtesVerfahrenZulaessig(v) ? 1 : 0;
    // The same with each measure of the first page, so that the wizard follows a change of it
    // at once: the variant's own fields set for the question and given back as they were.
    {
        // The variant is changed for a moment although it arrives as const. So it must not be an
        // object defined const, nobody else may read it meanwhile, and every way out of this block
        // has to pass the restoring lines at its end.
        auto& f = const_cast<TProjekt&>(v);
        const int16_t bestand = f.Bestandsgebaeude, massnahme = f.BestandMassnahme, typ = f.Gebaeudetyp, nutzung = f.Nutzung;
        const uint8_t normal = f.NormaleInnentemperatur;
        // Type, use and inside temperature are fixed for the question, so the five answers differ
        // only by the measure and not by what the variant currently holds in these fields.
        f.Gebaeudetyp = 0;
        f.Nutzung = 0;
        f.NormaleInnentemperatur = 1;
        // Case 0 asks for a new building and leaves the measure as it is; cases 1 to 4 ask for an
        // existing building with measures 0 to 3, so case 3 tests measure 2.
        for (int fall = 0; fall < 5; ++fall) {
            f.Bestandsgebaeude = fall == 0 ? 0 : 1;
            f.BestandMassnahme = static_cast<int16_t>(fall == 0 ? massnahme : fall - 1);
            d.VereinfachtJeMassnahme[fall] = VereinfachtesVerfahrenZulaessig(f) ? 1 : 0;
        }
        // All five fields changed above are given back here. A further field set for the question
        // must also be saved and restored.
        f.Bestandsgebaeude = bestand;
        f.BestandMassnahme = massnahme;
        f.Gebaeudetyp = typ;
        f.Nutzung = nutzung;
        f.NormaleInnentemperatur = normal;
    }
    // The storage-heating rule acts only on a building heated mainly by electric storage heating.
    d.SpeicherheizungZutreffend = v.Sonderheizung == 5 ? 1 : 0;
}

// Counterpart of TabVDatenLesen. It is more than a plain copy in two places: a changed carrier
// pulls its presets along, and the three area lists are rebuilt only where they differ from the
// record.
void TabVDatenSchreiben(const TProjekteinstellungenDaten& d, TProjekt& v)
{
    v.Anlagenverfahren = d.Anlagenverfahren;
    v.MitHA = d.MitHA;
    v.MitTWW = d.MitTWW;
    v.MitLA = d.MitLA;
    // Indices as filled by TabVDatenLesen: mode and companion value alternate for heating, hot
    // water and ventilation.
    v.ModusHA = d.Modi[0], v.Wert16240 = d.Modi[1], v.ModusTWW = d.Modi[2];
    v.Wert16244 = d.Modi[3], v.ModusLA = d.Modi[4], v.Wert16248 = d.Modi[5];
    v.Anteil_LA = d.Anteil_LA;
    v.EmissionenStrom = d.EmissionenStrom;
    v.EmissionenStromSchalter = d.EmissionenStromSchalter;
    v.StromfaktorRegel = d.StromfaktorRegel;
    v.f_p_Strom = d.f_p_Strom;
    v.Speicherheizung80 = d.Speicherheizung80;
    v.eP_Vorgabe = d.eP_Vorgabe;
    // The entered plant's carrier brings its factor and emission preset.
    if (d.TraegerVorgabe != v.TraegerVorgabe) {
        v.TraegerVorgabe = d.TraegerVorgabe;
        // Runs only on a change of carrier, so confirming the settings with the same carrier
        // leaves factor and emissions in the variant as they are. The new carrier has to be stored
        // first, since both calls read it from v.
        v.f_p_Vorgabe_Traeger = GetPrimaerenergiefaktor(v.TraegerVorgabe, 0, 0, 1.1);
        v.EmissionenVorgabeTraeger.StandardVexa(v.TraegerVorgabe);
    }
    v.eta_Vorgabe = d.eta_Vorgabe;
    v.q_HE_Vorgabe = d.q_HE_Vorgabe;
    v.QP_Wahl = d.QP_Wahl;
    v.ZuschlagProzent = d.ZuschlagProzent;
    v.SK_Code1 = d.SK_Code1;
    v.SK_Code2 = d.SK_Code2;
    v.SK_Heizoel = d.SK_Heizoel;
    BereicheSchreiben<TBereichHA>(v.BereicheHA, d);
    BereicheSchreiben<TBereichTWW>(v.BereicheTWW, d);
    BereicheSchreiben<TBereichLA>(v.BereicheLA, d);
}

// Puts the wizard's record back into the variant and then derives what depends on it: text
// offsets, heating code, summer check code, primary energy factor and climate data. The edition in
// the record decides most of these cases, so its value is taken from d throughout.
void EinstellungenSchreiben(const TProjekteinstellungenDaten& d, TProjekt& v)
{
    TabVDatenSchreiben(d, v);

    std::copy(std::begin(d.Gebaeudecodes), std::end(d.Gebaeudecodes), v.Wert175);
    v.EnEVAusgabe = d.EnEVAusgabe;
    v.SonderfallAusgabe1 = d.SonderfallAusgabe1;
    // The regulation texts: edition 0 reads them 10000 above the base ids, edition 1
    // 15000 above, edition 2 at the base ids.
    v.Wert227 = d.EnEVAusgabe == 2 ? 0 : 10000;
    // This offset comes on top of Wert227, so edition 1 reaches 10000 + 5000 = 15000, while
    // edition 0 stays at 10000 and edition 2 at 0.
    v.Wert231 = d.EnEVAusgabe == 1 ? 5000 : 0;
    v.Bestandsgebaeude = d.Bestandsgebaeude;
    // An index of -1 leaves Zusatzanforderung untouched, so a level the wizard cannot show
    // survives confirming.
    if (const int stufe = NeubaustufeAusIndex(d.Neubaustufe); stufe >= 0) v.Zusatzanforderung = stufe;
    v.BestandMassnahme = d.BestandMassnahme;
    v.AVePruefung = d.AVePruefung;
    v.SanierungMinus = d.SanierungMinus;
    v.SanierungMinusStufe = d.SanierungMinusStufe;
    v.Wert243 = d.BestandSchalter[0];
    v.FesteFaktoren = d.BestandSchalter[1];
    v.Prozent_QP = d.Prozent_QP;
    v.Prozent_HT = d.Prozent_HT;
    v.KesselAustausch = d.KesselAustausch;
    // Here the record's field sets the reading limit and the variant's field the writing limit, so
    // differing sizes shorten the text instead of overrunning.
    TextKopieren(v.Text261, d.Freitext, sizeof d.Freitext);
    v.Gebaeudetyp = d.Gebaeudetyp;
    v.Nutzung = d.Nutzung;
    TextKopieren(v.Text363, d.NutzungText, sizeof d.NutzungText);
    v.Wert415 = d.Ausnahmekategorie;
    v.Waermespeicherfaehigkeit = d.Waermespeicherfaehigkeit;
    v.BisDreiGeschosse = d.BisDreiGeschosse;
    v.WarmwasserElektrisch = d.WarmwasserElektrisch;
    v.EinZweifamilienhaus = d.EinZweifamilienhaus;
    v.KleinesGebaeude = d.KleinesGebaeude;
    v.OrientierungWest = d.OrientierungWest;
    v.GeschosshoeheEingegeben = d.GeschosshoeheEingegeben;
    v.Geschosshoehe = d.Geschosshoehe;
    // The raw codes are stored beside the derived Sonderheizung, because that value cannot be
    // turned back without the edition. Edition 0 shifts positive codes by 3, so 1 becomes 4, while
    // 0 and negative codes pass unchanged; edition 2 takes its code as it is, and any other
    // edition gets 4.
    v.Wert424[0] = d.HeizcodeAusgabe2;
    v.Wert424[1] = d.HeizcodeAusgabe0;
    v.Wert428 = d.Heizcode2;
    // The derived heating code of the proof-kind decision and the plant calculation.
    if (d.EnEVAusgabe == 2) v.Sonderheizung = d.HeizcodeAusgabe2;
    else if (d.EnEVAusgabe == 0) v.Sonderheizung = static_cast<int16_t>(d.HeizcodeAusgabe0 > 0 ? d.HeizcodeAusgabe0 + 3 : d.HeizcodeAusgabe0);
    else v.Sonderheizung = 4;
    v.c_wirk_NA = d.c_wirk_NA;
    // The passive-house and the increased requirement are not set in the settings: both go.
    v.Passivhausanforderung = 0;
    v.PassivhausGrenzwert = 0;
    v.Niedrigenergieanforderung = 0;
    v.NiedrigenergieUnterschreitung = 0;
    v.ErweiterungMin30m3 = d.Erweiterung[0];
    v.ErweiterungUeber50 = d.Erweiterung[1];
    v.ErweiterungSonderfall = d.Erweiterung[2];
    v.MehrAlsZweiErneuerungen = d.Erweiterung[3];
    std::copy(std::begin(d.Importschalter), std::end(d.Importschalter), v.Wert490);
    v.EigeneRandbedingungen = d.EigeneRandbedingungen;
    // Indices as packed in EinstellungenLesen.
    v.Innentemperatur = d.Randbedingungen[0], v.InterneGewinne = d.Randbedingungen[1];
    v.Nachtabschaltung = d.Randbedingungen[2], v.Warmwasserbedarf = d.Randbedingungen[3];
    v.Luftwechsel = d.Randbedingungen[4];
    v.WaermebrueckenNachgewiesen = d.WaermebrueckenNachgewiesen;
    v.WBVerfahren = d.WBVerfahren;
    v.H_WB_Detail1 = d.H_WB_Detail1;
    v.Wert507 = d.WBCode;
    v.H_WB_Detail2 = d.H_WB_Detail2;
    std::memcpy(v.Wert517, d.Tabelle50, sizeof d.Tabelle50);
    std::memcpy(v.Wert7117, d.Tabelle20, sizeof d.Tabelle20);
    std::memcpy(v.Wert5517, d.Doppelliste, sizeof d.Doppelliste);
    std::memcpy(v.Wert9117, d.Ganzzahlliste, sizeof d.Ganzzahlliste);
    v.Dichtheitsnachweis = d.Dichtheitsnachweis;
    v.ErhoehterLuftwechsel = d.ErhoehterLuftwechsel;
    v.FugenklasseZwei = d.FugenklasseZwei;
    v.q_i_Eigen = d.q_i_Eigen;
    v.q_i_Eingabe = d.q_i_Eingabe;
    v.Lueftungsanlage = d.Lueftungsanlage;
    v.WRGAngerechnet = d.WRGAngerechnet;
    // Writes a sign flag, not an efficiency: reading tests only for a value above 0.
    v.eta_WRG_Angabe = d.WRGAngabe == 1 ? 1.0 : -1.0;
    v.eta_WRG = d.eta_WRG;
    // Carrier 0 takes the factor of the standard table, any other the typed one.
    v.TraegerCodeHeizung = d.TraegerCodeHeizung;
    v.f_p_Heizung = d.TraegerCodeHeizung == 0 ? GetPrimaerenergiefaktor(18, 0, d.EnEVAusgabe, 1.1) : d.f_p_Heizung;
    // The summer check's code.
    if (d.EnEVAusgabe == 2) v.SWNachweisart = d.SommercodeAusgabe2;
    else v.SWNachweisart = static_cast<int16_t>(d.SommercodeSonst > 0 ? d.SommercodeSonst + 2 : d.SommercodeSonst);
    // Both raw codes are kept, as SWNachweisart holds just the one for the current edition.
    // Outside edition 2 a positive code is shifted by 2, so 1 becomes 3; 0 and below stay as they
    // are.
    v.Wert19288[0] = d.SommercodeAusgabe2;
    v.Wert19288[1] = d.SommercodeSonst;

    TKlima& k = v.Klima;
    k.Grenze05 = d.KlimaGrenze05 != 0 ? 1 : 0;
    // Pointers to the target fields in exactly the order in which EinstellungenLesen lists the
    // values; the loop below then assigns by index.
    double* klima[13] = {&k.ThetaInnenTau, &k.ThetaInnenVerdunstung, &k.ThetaAussenTau, &k.ThetaAussenVerdunstung,
                         &k.TemperaturZusatz1, &k.TemperaturZusatz2, &k.ThetaOberflaecheVerdunstung, &k.PhiInnenTau,
                         &k.PhiInnenVerdunstung, &k.PhiAussenTau, &k.PhiAussenVerdunstung, &k.DauerTau, &k.DauerVerdunstung};
    for (int i = 0; i < 13; ++i) *klima[i] = d.KlimaWerte[i];
    k.Eckformel = d.KlimaEckformel;
    TextKopieren(k.Name, d.KlimaName, sizeof d.KlimaName);
    TTemperatur& t = v.Temperaturen;
    double* temperaturen[7] = {&t.TReserve, &t.TOberflaecheHell, &t.TOberflaecheDunkel, &t.TAussenWinter,
                               &t.TAussenSommer, &t.TInnenWinter, &t.TInnenSommer};
    for (int i = 0; i < 7; ++i) *temperaturen[i] = d.Temperaturen[i];
    v.Wert19278 = d.TemperaturZusatz;
    v.Abweichung1 = d.Standort[0];
    v.Abweichung2 = d.Standort[1];
    v.SommerKlimaregion = d.SommerKlimaregion;
    v.Wert19344 = d.Klimacode;
    std::copy(std::begin(d.EigeneTemperaturen), std::end(d.EigeneTemperaturen), v.EigeneTemperaturen);
    std::memcpy(v.EigeneStrahlung, d.EigeneStrahlung, sizeof d.EigeneStrahlung);
    TextKopieren(v.Text19292, d.Klimatexte[0], sizeof d.Klimatexte[0]);
    TextKopieren(v.Text19454, d.Klimatexte[1], sizeof d.Klimatexte[1]);
    TextKopieren(v.Text22938, d.Klimatexte[2], sizeof d.Klimatexte[2]);
    v.HeizgrenzWahl = d.HeizgrenzWahl;
    // Length, degree days, degree hours and oversizing, in the order packed on reading.
    v.t_HP_Vorgabe = d.Heizperiode[0], v.G_t_Vorgabe = d.Heizperiode[1];
    v.HGT_Vorgabe = d.Heizperiode[2], v.Ueberdimensionierung = d.Heizperiode[3];
    v.VereinfachtesVerfahrenGewuenscht = d.VereinfachtesVerfahrenGewuenscht != 0 ? 1 : 0;
    // Has to stay behind the assignments of both deviations, the own temperatures and the own
    // radiation, because the new climate data is built from these fields. It replaces the previous
    // object, so a raw pointer to the old one must not be kept across this call.
    v.Klimadaten = std::make_unique<TMeteorologischeDaten>(v.Abweichung1, v.Abweichung2, v.EigeneTemperaturen, v.EigeneStrahlung);
}
