// The agency exchange file: its keys and values from a filled record, what certprint's own
// readers make of it, and the agency button driven on the form.

#include "certdesk/verbrauchausweis/Agenturexport.h"
#include "certdesk/verbrauchausweis/TFormVerbrauchausweis.h"

#include "certdesk/energieausweis/Verbrauchsergebnisse.h"

#include "bindung/Archivsatz.h"
#include "nichtwohnen/TForm1NWG.h"
#include "wohnen/TForm1WG.h"

#include "core/ByteImage.h"
#include "owl/Desktop.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"
#include "win/Codepage1252.h"
#include "win/FileHelpers.h"
#include "win/Profile.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using agentur::TAgenturDatei;
using TSatz = std::unique_ptr<TVerbrauchausweisDaten>;

// Created at the first call and never deleted, so it outlives the tests and no destructor runs for
// it at exit. Tests that build a record call this before anything else.
TApplication& App()
{
    static TApplication* app = new TApplication("certdesk_agenturexport_tests", "keine");
    return *app;
}

// A file that cannot be read gives an empty text, the same as an empty file. Where the difference
// matters, a test has to ask for the file's existence itself.
std::string Lesen(const std::string& pfad)
{
    std::string text;
    return ReadWholeFile(pfad, text) == 0 ? text : std::string();
}

// The file as written: its sections in order, each with its keys in order.
struct TDatei
{
    // The two vectors run in parallel: Schluessel[s] holds the keys of Sektionen[s], and the
    // constructor appends to both at each section line.
    std::vector<std::string> Sektionen;
    std::vector<std::vector<std::pair<std::string, std::string>>> Schluessel;

    // Splits the raw text itself instead of using the profile functions, so that order,
    // duplicates, quotes and blanks stay visible to the tests. Names are compared as written, with
    // no folding of case. Lines before the first section are dropped.
    explicit TDatei(const std::string& text)
    {
        size_t start = 0;
        while (start < text.size()) {
            size_t ende = text.find("\r\n", start);
            // A last line without its line end is still taken; start then lies past the end of the
            // text and the loop stops.
            if (ende == std::string::npos) ende = text.size();
            const std::string zeile = text.substr(start, ende - start);
            start = ende + 2;
            if (zeile.empty()) continue;
            if (zeile[0] == '[') {
                Sektionen.push_back(zeile.substr(1, zeile.size() - 2));
                Schluessel.emplace_back();
            } else if (!Schluessel.empty()) {
                // The first '=' divides, so a value may hold further ones. For a line with none,
                // npos + 1 wraps to 0 and the whole line becomes both key and value; a stray line
                // therefore still counts in Anzahl.
                const size_t gleich = zeile.find('=');
                Schluessel.back().emplace_back(zeile.substr(0, gleich), zeile.substr(gleich + 1));
            }
        }
    }
    // Gives the first match, or nullptr for an absent key, which keeps "absent" apart from
    // "present but empty". The pointer leads into this object, so on a temporary TDatei it may be
    // used within the same expression only.
    const std::string* Wert(const std::string& sektion, const std::string& key) const
    {
        for (size_t s = 0; s < Sektionen.size(); ++s)
            if (Sektionen[s] == sektion)
                for (const auto& [k, w] : Schluessel[s])
                    if (k == key) return &w;
        return nullptr;
    }
    // An absent section gives an empty list, and so does one without keys; a test that must tell
    // them apart looks at Sektionen.
    std::vector<std::string> Keys(const std::string& sektion) const
    {
        std::vector<std::string> keys;
        for (size_t s = 0; s < Sektionen.size(); ++s)
            if (Sektionen[s] == sektion)
                for (const auto& kw : Schluessel[s]) keys.push_back(kw.first);
        return keys;
    }
    size_t Anzahl() const
    {
        size_t n = 0;
        for (const auto& s : Schluessel) n += s.size();
        return n;
    }
};

// Every key of a proposal's column ("_1", "_2"): the keys whose name ends in the suffix,
// less the numbered rows of carriers, periods and recommendations.
std::vector<std::string> MitEndung(const TDatei& f, const std::string& endung)
{
    std::vector<std::string> keys;
    for (size_t s = 0; s < f.Sektionen.size(); ++s) {
        // Number suffixes in this section count consumption rows, so its "_1" has nothing to do
        // with proposal 1.
        if (f.Sektionen[s] == "Energieverbrauch") continue;
        for (const auto& kw : f.Schluessel[s]) {
            const std::string& k = kw.first;
            if (k.rfind("Endenergiebedarf_", 0) == 0 || k.rfind("Empfehlungen_", 0) == 0) continue;
            // The strict size comparison asks for a name in front of the suffix and also keeps the
            // subtraction from going below 0.
            if (k.size() > endung.size() && k.compare(k.size() - endung.size(), endung.size(), endung) == 0) keys.push_back(k);
        }
    }
    return keys;
}

// Makes period p a full calendar year. The factor of 1.1 differs from 1 so that a figure worked
// out without it would show.
void Periode(TVerbrauchausweisDaten& d, int p, int jahr)
{
    d.Perioden[0][p] = static_cast<int16_t>(jahr), d.Perioden[1][p] = 1, d.Perioden[2][p] = 1;
    d.Perioden[3][p] = static_cast<int16_t>(jahr), d.Perioden[4][p] = 12, d.Perioden[5][p] = 31;
    d.Klimafaktor[p] = 1.1, d.Korrekturfaktor[p] = 1;
}

// A residential certificate on calculated demand with both proposals and the seal: the
// existing state is variant 0, the proposals variants 1 and 2.
TSatz Wohnhaus(const std::string& ordner)
{
    auto d = std::make_unique<TVerbrauchausweisDaten>();
    // Any field not set below holds 0. Where 0 is itself a choice, as with the special zones and
    // the carrier selection, -1 has to be written in afterwards to mean none.
    std::memset(d.get(), 0, sizeof *d);
    image::SetField(d->Programmverzeichnis, ordner);
    // The folder is joined by plain concatenation, so callers pass it with a trailing slash. This
    // path is also where the export is saved.
    image::SetField(d->Archivdatei, ordner + "haus_Energieausweis.lumo");
    // 0 stands for demand here; the section test below also uses 1 for demand with consumption, 2
    // for consumption alone and -1 for neither.
    d->RGEnergieausweis = 0;
    d->RGTyp = 1;
    d->DateTimeAusstell[0] = 2008, d->DateTimeAusstell[1] = 3, d->DateTimeAusstell[2] = 5;
    d->DateTimeGueltig[0] = 2018, d->DateTimeGueltig[1] = 3, d->DateTimeGueltig[2] = 4;
    image::SetField(d->EAdresse, "Lindenweg 4");
    image::SetField(d->EPLZ, "34117");
    // Record texts are single-byte Windows-1252, where 0xFC is the u umlaut; the message texts
    // checked further down are UTF-8 instead.
    image::SetField(d->EOrt, "M\xFCnster");
    image::SetField(d->EBaujahrGebaeude, "1965");
    image::SetField(d->EBaujahrAnlagentechnikText, "erneuert");
    d->CBAnlass = 2;
    // With nothing chosen the file is expected to name the issuer as the one who gathered the
    // data: Datenerhebung_Aussteller is "1" and Datenerhebung_Eigentuemer "0".
    d->CBDatenerhebungDurch = -1;
    image::SetField(d->Aussteller[0], "Ingenieurb\xFCro Nord");
    image::SetField(d->Aussteller[4], "123456");
    for (auto& z : d->CBSonderzone) z = -1;
    d->Ausweisvarianten[0] = 0, d->Ausweisvarianten[1] = 1, d->Ausweisvarianten[2] = 2;
    d->CheckBoxVariante1 = d->CheckBoxVariante2 = 1;
    d->CBMitGuetesiegel = 1;
    const char* namen[] = {"Bestand", "D\xE4mmung", "Fenster"};
    // Each variant gets its own numbers, so that a value landing in the wrong column fails a
    // check: areas of 145.5, 146.5 and 147.5, living areas of 120, 121 and 122.
    for (int v = 0; v < 3; ++v) {
        image::SetField(d->VName[v], namen[v]);
        d->VAnlagenverfahren[v] = 1 + v;
        d->VA_N[v] = 145.5 + v;
        d->VWohnflaeche[v] = 120 + v;
    }
    // Chosen for savings with both signs against 200: 150 gives (200 - 150) / 200 = 25 %, and 210
    // gives -5 %.
    d->VQ_P[0] = 200, d->VQ_P[1] = 150, d->VQ_P[2] = 210;
    d->VQ_E[0] = 180, d->VQ_E[1] = 120, d->VQ_E[2] = 170;
    // The tiny existing value makes proposal 1 a huge increase: (0.05 - 30) / 0.05 * 100 = -59900
    // %.
    d->VEmission[0] = 0.05, d->VEmission[1] = 30, d->VEmission[2] = 28;
    d->VAVe[0] = 0.456;
    d->Vq_h[0] = 12345.67;
    d->VHeiztage[0] = 185.4;
    d->VLuftdichtheit[0] = 2;
    // The expected texts differ in kind: 0.05 and 0.1 are to appear as "0,0", 0.38 as "0,38".
    d->VHTStrich[0] = 0.05, d->VHTStrich[1] = 0.1, d->VHTStrich[2] = 0.38;
    d->VHTMax[0] = 0.6;
    // A limit of 0 is expected to leave its key out: qP_EnEV is absent, while the limit of 0.6
    // above appears as "0,60".
    d->VQPMax[0] = 0;
    d->VHTMaxStandard[1] = 0.5;
    // Rows 0 and 2 are filled and row 1 is left empty, so that the file must keep the gap: key
    // number 2 is absent and the third carrier stays number 3.
    image::SetField(d->VTraegername[0][0], "Erdgas");
    image::SetField(d->VTraegername[2][0], "Strom");
    d->Vq_Heizung[0][0] = 150.26, d->Vq[2][0] = 4;
    // The first index is the variant and the second the building part. The -1 must come through as
    // the text "-1,0", not be dropped or turned into 0.
    d->VGruppeFlaeche[0][0] = 1234.56, d->VGruppeU[0][0] = 1.5, d->VGruppeAnteil[1][3] = -1;
    d->VCodeErzeugerHA[0] = 12, d->VCodeTraegerHA[2] = -1;
    d->VWert10946[0] = 2, d->VWert10946[1] = 2, d->VWert10946[2] = 0;
    d->VMarken[4][2] = 1;
    std::strcpy(d->Anlagenjahre[0], "1998");
    d->CBLueftungVorhanden = d->CBSolarVorhanden = 1;
    // Oil in column 0 and gas in column 2 over three periods.
    for (auto& t : d->Verbrauchsauswahl[0]) t = -1;
    d->Verbrauchsauswahl[0][0] = 0, d->Verbrauchsauswahl[0][2] = 1;
    d->TraegerHeizwert[0] = 10, d->TraegerHeizwert[1] = 10.28;
    d->AnzahlPerioden = 3;
    for (int p = 0; p < 3; ++p) Periode(*d, p, 2005 + p);
    // Column 0 has no quantity in the middle period, which tests a row of 0. The 18 % applies to
    // the first period alone; the other shares stay at 0.
    d->Verbrauch[0][0] = 1500, d->WarmwasserAnteil[0][0] = 18;
    d->Verbrauch[2][0] = 1600;
    // Fully vacant, so the effective area of the third period is 0 and its figures must come out
    // as 0 in spite of the 1600 entered.
    d->Leerstand[2] = 100;
    d->Verbrauch[0][2] = 900, d->Verbrauch[1][2] = 950, d->Verbrauch[2][2] = 1000;
    d->Empfehlungseinstellung = 1;
    d->AnzahlEmpfehlungen = 2;
    image::SetField(d->EmpfehlungText[0], "Dach");
    image::SetField(d->EmpfehlungBemerkung[0], "D\xE4mmen");
    image::SetField(d->EmpfehlungText[1], "Fenster");
    // The results are put in directly and not calculated. 123.456 does not follow from the
    // quantities above, so finding "123,5" in the file shows that the stored figure is written.
    TVerbrauchsergebnisse e;
    e.Bezugsflaeche[0] = 145.5, e.Bezugsflaeche[1] = 146.5, e.Bezugsflaeche[2] = 147.5;
    e.Verbrauchskennwert = 123.456;
    e.MitWarmwasser = 1;
    VerbrauchsergebnisseSetzen(*d, e);
    return d;
}

// A non-residential consumption certificate.
TSatz Buero(const std::string& ordner)
{
    // Starts from the residential record, so the heating periods, carriers and recommendations
    // carry over and the row checks can expect the same numbers in both files.
    TSatz d = Wohnhaus(ordner);
    d->RGTyp = 2;
    d->RGEnergieausweis = 2;
    // Proposals and seal go off here, since the base record has them on.
    d->CheckBoxVariante1 = d->CheckBoxVariante2 = 0;
    d->CBMitGuetesiegel = 0;
    image::SetField(d->EGebaeudekategorie, "B\xFCrogeb\xE4ude");
    image::SetField(d->EBaujahrKlimaNWText, "keine");
    d->CBAnlassNW = 3;
    d->CBSonderzone[0] = 2;
    d->AnzahlStromperioden = 2;
    for (int p = 0; p < 2; ++p) {
        d->Stromperioden[0][p] = static_cast<int16_t>(2006 + p), d->Stromperioden[1][p] = 1, d->Stromperioden[2][p] = 1;
        d->Stromperioden[3][p] = static_cast<int16_t>(2006 + p), d->Stromperioden[4][p] = 12, d->Stromperioden[5][p] = 31;
        // The half is deliberate: 20000.5 is expected as "20000" and the area of 145.5 as "146",
        // so a tie goes to the even neighbour.
        d->StromMenge[p] = 20000.5 + p;
    }
    d->EVergleichHeizenergie = 150, d->EVergleichStrom = 35.26;
    d->CBStromFuer[3] = 1, d->CBStromFuer[5] = 1;
    // Reads the stored results back and changes one of them, so that the areas and the heating
    // figure set by Wohnhaus stay.
    TVerbrauchsergebnisse e = Verbrauchsergebnisse(*d);
    e.StromVerbrauchskennwert = 41.26;
    VerbrauchsergebnisseSetzen(*d, e);
    return d;
}

// Builds the text in memory and saves nothing, so the content checks need no file. The tests that
// read from disk call Speichern themselves.
std::string WG(const TVerbrauchausweisDaten& d)
{
    TAgenturDatei f(energieausweis::Feldtext(d.Archivdatei));
    agentur::AgenturDateiWGSchreiben(f, d);
    return f.Text();
}

std::string NW(const TVerbrauchausweisDaten& d)
{
    TAgenturDatei f(energieausweis::Feldtext(d.Archivdatei));
    agentur::AgenturDateiNWSchreiben(f, d);
    return f.Text();
}

struct TErwartet
{
    const char* Sektion;
    const char* Schluessel;
    const char* Wert; // nullptr: the key is absent
};

// Goes through the cases in order against one parsed file. A differing value or an unexpected key
// is reported and the run goes on; a missing key ends it.
void Pruefen(const TDatei& f, const std::vector<TErwartet>& faelle)
{
    for (const TErwartet& e : faelle) {
        const std::string* w = f.Wert(e.Sektion, e.Schluessel);
        if (!e.Wert) {
            // The message dereferences w, which is sound because gtest evaluates it on failure
            // only, and then w is not null.
            EXPECT_EQ(w, nullptr) << e.Schluessel << " = " << *w;
            continue;
        }
        // A fatal failure returns from Pruefen, not from the test: the cases after a missing key
        // go unchecked, while the calling test continues.
        ASSERT_NE(w, nullptr) << e.Schluessel;
        EXPECT_EQ(*w, e.Wert) << e.Schluessel;
    }
}

} // namespace

TEST(Agenturexport, TheDecimalComma)
{
    // Besides the two conversions, a text without a point and the empty text must come back
    // unchanged.
    for (auto [ein, aus] : {std::pair{"12.50", "12,50"}, std::pair{"-0.5", "-0,5"}, std::pair{"7", "7"}, std::pair{"", ""}})
        EXPECT_EQ(agentur::PunktZuKomma(ein), aus);
}

TEST(Agenturexport, TheResidentialFileSectionByKey)
{
    // The application object must exist before the record and the texts are used.
    App();
    QTemporaryDir ordner;
    const TSatz d = Wohnhaus(ordner.path().toStdString() + "/");
    const std::string text = WG(*d);
    const TDatei f(text);
    EXPECT_EQ(f.Sektionen, (std::vector<std::string>{"Evaluierung", "Allgemeine_Angaben", "Bewertungsgroessen", "Energiebedarf",
                                                     "vexa-Guetesiegel", "Energieverbrauch", "Modernisierungsempfehlungen"}));
    EXPECT_NE(text.find("Software=KALORIUM\xAE EnEV X\r\n"), std::string::npos) << "the registered sign as byte 0xAE";
    EXPECT_EQ(f.Keys("Evaluierung"), (std::vector<std::string>{"Typ_Applikation", "Version_Interface", "Software"}));
    // The table also fixes when a 0 is written and when its key is left out: an unset ratio
    // appears as "0,00", but an unset Radio_Lueftung_1 must be absent. Decimals differ by key, for
    // example 0.456 as "0,46", 12345.67 as "12345,7" and 185.4 as "185".
    Pruefen(f, {
        {"Evaluierung", "Typ_Applikation", "WG-Druck"},
        {"Evaluierung", "Version_Interface", "3.0.0"},
        {"Allgemeine_Angaben", "Objekt_Typ", "Wohngeb\xE4ude"},
        {"Allgemeine_Angaben", "Objekt_Ort", "M\xFCnster"},
        {"Allgemeine_Angaben", "Baujahr_Gebaeude", "1965"},
        {"Allgemeine_Angaben", "Baujahr_Anlage", "erneuert"},
        {"Allgemeine_Angaben", "Erstellungsdatum", "05.03.2008"},
        {"Allgemeine_Angaben", "GueltigBis", "04.03.2018"},
        {"Allgemeine_Angaben", "GebaeudeFoto_Pfad", ""},
        {"Allgemeine_Angaben", "Ausstellgrund_Neubau", "0"},
        {"Allgemeine_Angaben", "Ausstellgrund_Modernisierung", "1"},
        {"Allgemeine_Angaben", "Ermittlung_durch_Energiebedarf", "1"},
        {"Allgemeine_Angaben", "Ermittlung_durch_Energieverbrauch", "0"},
        {"Allgemeine_Angaben", "Datenerhebung_Eigentuemer", "0"},
        {"Allgemeine_Angaben", "Datenerhebung_Aussteller", "1"},
        {"Allgemeine_Angaben", "AN", "146"},
        {"Allgemeine_Angaben", "AN_2", "148"},
        {"Allgemeine_Angaben", "Wohnflaeche_1", "121"},
        {"Allgemeine_Angaben", "VexaAusstellerNr", "123456"},
        {"Allgemeine_Angaben", "AusstellerUnterschrift_Pfad", nullptr},
        {"Allgemeine_Angaben", "Aussteller_AusgabeUnterschrift", "0"},
        {"Bewertungsgroessen", "AVeVerhaeltnis", "0,46"},
        {"Bewertungsgroessen", "AVeVerhaeltnis_1", "0,00"},
        {"Bewertungsgroessen", "Qh", "12345,7"},
        {"Bewertungsgroessen", "qh_2", "0,0"},
        {"Bewertungsgroessen", "tHP", "185"},
        {"Bewertungsgroessen", "Radio_Lueftung", "2"},
        {"Bewertungsgroessen", "Radio_Lueftung_1", nullptr},
        {"Energiebedarf", "qP", "200,0"},
        {"Energiebedarf", "qP_EnEV", nullptr},
        {"Energiebedarf", "HT", "0,0"},
        {"Energiebedarf", "HT_1", "0,0"},
        {"Energiebedarf", "HT_2", "0,38"},
        {"Energiebedarf", "HT_EnEV", "0,60"},
        {"Energiebedarf", "HT_EnEV_Neubau_Ist", nullptr},
        {"Energiebedarf", "HT_EnEV_Neubau_1", "0,50"},
        {"Energiebedarf", "CO2", "0,0"},
        {"Energiebedarf", "Endenergiebedarf_Energietraeger_1", "Erdgas"},
        {"Energiebedarf", "Endenergiebedarf_Heizung_1", "150,3"},
        {"Energiebedarf", "Endenergiebedarf_Energietraeger_2", nullptr},
        {"Energiebedarf", "Endenergiebedarf_Gesamt_3", "4,0"},
        {"vexa-Guetesiegel", "IstGuetesiegelAusweis", "1"},
        {"vexa-Guetesiegel", "Flaeche_Dach_Ist", "1234,6"},
        {"vexa-Guetesiegel", "UWert_Dach_Ist", "1,50"},
        {"vexa-Guetesiegel", "Anteil_Energieverluste_Boden_1", "-1,0"},
        {"vexa-Guetesiegel", "Anlagensystem_Heizung_Ist", "12"},
        {"vexa-Guetesiegel", "Energietraeger_Heizung_2", "-1"},
        {"vexa-Guetesiegel", "Baujahr_Heizung", "1998"},
        {"vexa-Guetesiegel", "SolaranlageVorhanden_Ist", "1"},
        {"vexa-Guetesiegel", "SolaranlageVorhanden_1", "0"},
        {"vexa-Guetesiegel", "SolaranlageVorhanden_2", "1"},
        {"vexa-Guetesiegel", "SanierungBeruecksichtigt_Heizung_2", "1"},
        {"vexa-Guetesiegel", "SanierungBeruecksichtigt_Heizung_Ist", nullptr},
        {"Energieverbrauch", "Energieverbrauchskennwert", "123,5"},
        {"Energieverbrauch", "Warmwasser_enthalten", "1"},
        {"Modernisierungsempfehlungen", "Empfehlungen_moeglich", "0"},
        {"Modernisierungsempfehlungen", "Empfehlungen_Massnahmen_1", "D\xE4mmen"},
        {"Modernisierungsempfehlungen", "Empfehlungen_Massnahmen_2", ""},
        {"Modernisierungsempfehlungen", "Empfehlungen_Bau_Anlagenteil_3", nullptr},
        {"Modernisierungsempfehlungen", "Vergleich_gemaessNummern_1", "D\xE4mmung"},
        {"Modernisierungsempfehlungen", "Vergleich_qP_Prozent_1", "25,0"},
        {"Modernisierungsempfehlungen", "Vergleich_qP_Prozent_2", "-5,0"},
        {"Modernisierungsempfehlungen", "Vergleich_CO2_Prozent_1", "-59900,0"},
    });
    // Both proposals and both plants: the whole seal section.
    EXPECT_EQ(f.Keys("vexa-Guetesiegel").size(), 110u);
    // The keys of one stem follow each other, those of the renovations come last.
    const std::vector<std::string> siegel = f.Keys("vexa-Guetesiegel");
    // Looks at the keys at index 1 to 3: existing state, proposal 1 and proposal 2 of one quantity
    // stand side by side, not each variant in a block of its own.
    EXPECT_EQ(std::vector<std::string>(siegel.begin() + 1, siegel.begin() + 4),
              (std::vector<std::string>{"Flaeche_Dach_Ist", "Flaeche_Dach_1", "Flaeche_Dach_2"}));
    EXPECT_EQ(siegel[siegel.size() - 7], "SanierungBeruecksichtigt_Warmwasser_1");

    // Exported twice, the same bytes; a proposal switched off leaves no key of it behind.
    EXPECT_EQ(WG(*d), text);
    // The same record is altered step by step from here on, so the order of these blocks matters:
    // the plants switched off now are still off when the 34 keys are counted.
    d->CheckBoxVariante1 = 0;
    d->CBLueftungVorhanden = d->CBSolarVorhanden = 0;
    const TDatei ohne(WG(*d));
    EXPECT_EQ(MitEndung(ohne, "_1"), std::vector<std::string>{});
    // MitEndung leaves the numbered rows out, so the difference of two comes from the keys of the
    // ventilation and solar plants that proposal 2 loses.
    EXPECT_EQ(MitEndung(ohne, "_2").size(), MitEndung(f, "_2").size() - 2) << "less the two plants' keys";
    d->CheckBoxVariante2 = 0;
    const TDatei keine(WG(*d));
    EXPECT_EQ(keine.Keys("vexa-Guetesiegel").size(), 34u);
    // With no proposal left the comparison goes as a whole, the existing state's own column
    // included.
    EXPECT_EQ(keine.Wert("Modernisierungsempfehlungen", "Vergleich_qP_Ist"), nullptr);
    EXPECT_EQ(keine.Wert("Allgemeine_Angaben", "AN_1"), nullptr);
}

TEST(Agenturexport, UnknownEmissionsAreWrittenAbsentNeverAsZero)
{
    App();
    QTemporaryDir ordner;
    // The existing state not computed (the certificate shows "--"), then its emissions alone
    // unknown, then a proposal's: no measured zero and no saving against an unknown value.
    struct TFall { int Variante; double QP, CO2; const char *Ist, *Eins, *Prozent; };
    // Fields are variant, primary energy, emissions, then the expected texts. A primary energy of
    // -1 makes the emissions unknown even when they hold a number. NaN has a case of its own
    // because it compares false with everything, so a test for negative values would miss it. The
    // last case has all values known and shows that figures are then written.
    for (const TFall& fall : {TFall{0, -1, 0.05, "", "", ""}, {0, 200, std::nan(""), "", "", ""},
                              {0, 200, -1, "", "", ""}, {1, -1, 30, "0,0", "", ""}, {1, 150, 30, "0,0", "30,0", "-59900,0"}}) {
        // A new record for each case, so that no altered variant carries over into the next.
        const TSatz e = Wohnhaus(ordner.path().toStdString() + "/");
        e->VQ_P[fall.Variante] = fall.QP;
        e->VEmission[fall.Variante] = fall.CO2;
        const TDatei f(WG(*e));
        // Proposal 2 has a known 28 in all cases, yet its key is to be empty as soon as the
        // existing state is unknown. The same 0.05 is expected as "0,0" under CO2 and as "0,1" in
        // the comparison.
        Pruefen(f, {{"Energiebedarf", "CO2", fall.Ist},
                    {"Modernisierungsempfehlungen", "Vergleich_CO2_Ist", std::string(fall.Ist).empty() ? "" : "0,1"},
                    {"Modernisierungsempfehlungen", "Vergleich_CO2_1", fall.Eins},
                    {"Modernisierungsempfehlungen", "Vergleich_CO2_Prozent_1", fall.Prozent},
                    {"Modernisierungsempfehlungen", "Vergleich_CO2_2", std::string(fall.Ist).empty() ? "" : "28,0"}});
    }
}

TEST(Agenturexport, KindAndBuildingChooseTheSections)
{
    App();
    QTemporaryDir ordner;
    const TSatz d = Wohnhaus(ordner.path().toStdString() + "/");
    // From recorded consumption only: no assessment, the seal as one key, no comparison.
    d->RGEnergieausweis = 2;
    const TDatei verbrauch(WG(*d));
    EXPECT_EQ(verbrauch.Sektionen, (std::vector<std::string>{"Evaluierung", "Allgemeine_Angaben", "Energiebedarf", "vexa-Guetesiegel",
                                                             "Energieverbrauch", "Modernisierungsempfehlungen"}));
    // CBMitGuetesiegel is still 1 in the record; the kind of certificate overrides it, and the one
    // key left says "0".
    EXPECT_EQ(verbrauch.Keys("vexa-Guetesiegel"), std::vector<std::string>{"IstGuetesiegelAusweis"});
    // The demand section stays although the method key says no demand: qP must still carry the
    // stored 200.
    Pruefen(verbrauch, {{"vexa-Guetesiegel", "IstGuetesiegelAusweis", "0"},
                        {"Allgemeine_Angaben", "Ermittlung_durch_Energiebedarf", "0"},
                        {"Allgemeine_Angaben", "Ermittlung_durch_Energieverbrauch", "1"},
                        {"Modernisierungsempfehlungen", "Vergleich_qP_Ist", nullptr},
                        {"Energiebedarf", "qP", "200,0"}});
    // Demand and consumption: both methods; any other kind neither.
    d->RGEnergieausweis = 1;
    Pruefen(TDatei(WG(*d)), {{"Allgemeine_Angaben", "Ermittlung_durch_Energiebedarf", "1"},
                             {"Allgemeine_Angaben", "Ermittlung_durch_Energieverbrauch", "1"}});
    // The key has to be missing altogether here, not "0" as with consumption alone.
    d->RGEnergieausweis = -1;
    Pruefen(TDatei(WG(*d)), {{"Allgemeine_Angaben", "Ermittlung_durch_Energiebedarf", nullptr}});
    // A building type of its own; the living area only for other residential buildings or the seal.
    d->RGEnergieausweis = 0;
    d->CBMitGuetesiegel = 0;
    // A type in the record replaces the default "Wohngeb\xE4ude" which the first test expects from
    // an empty field.
    image::SetField(d->EGebaeudetyp, "Reihenhaus");
    Pruefen(TDatei(WG(*d)), {{"Allgemeine_Angaben", "Objekt_Typ", "Reihenhaus"},
                             {"Allgemeine_Angaben", "Wohnflaeche", nullptr},
                             {"vexa-Guetesiegel", "IstGuetesiegelAusweis", "0"}});
    // The seal is off by now, so the living area can come back through this field alone.
    d->RGWohngebaeude = 1;
    Pruefen(TDatei(WG(*d)), {{"Allgemeine_Angaben", "Wohnflaeche", "120"}});

    // The non-residential file.
    const TSatz b = Buero(ordner.path().toStdString() + "/");
    const TDatei nw(NW(*b));
    EXPECT_EQ(nw.Sektionen,
              (std::vector<std::string>{"Evaluierung", "Allgemeine_Angaben", "Energieverbrauch", "Modernisierungsempfehlungen"}));
    // One leading key and two for each of the two recommendations; there is no comparison, as the
    // record has no proposals.
    EXPECT_EQ(nw.Keys("Modernisierungsempfehlungen"),
              (std::vector<std::string>{"Empfehlungen_moeglich", "Empfehlungen_Bau_Anlagenteil_1", "Empfehlungen_Massnahmen_1",
                                        "Empfehlungen_Bau_Anlagenteil_2", "Empfehlungen_Massnahmen_2"}));
    // The building category serves both Hauptnutzung and Objekt_Typ. Sonderzone_2 is -1 in the
    // record and is written as an empty value, whereas a third electricity row, beyond the count
    // of two, must not appear at all.
    Pruefen(nw, {
        {"Evaluierung", "Typ_Applikation", "NWG-Druck"},
        {"Evaluierung", "Version_Interface", "2.0.3"},
        {"Allgemeine_Angaben", "Hauptnutzung", "B\xFCrogeb\xE4ude"},
        {"Allgemeine_Angaben", "Objekt_Typ", "B\xFCrogeb\xE4ude"},
        {"Allgemeine_Angaben", "Baujahr_Klimaanlage", "keine"},
        {"Allgemeine_Angaben", "Nettogrundflaeche", "146"},
        {"Allgemeine_Angaben", "Ausstellgrund_Sonstiges", "0"},
        {"Allgemeine_Angaben", "Ausstellgrund_Aushang", "1"},
        {"Allgemeine_Angaben", "NachEnergieverbrauch", "1"},
        {"Allgemeine_Angaben", "Sonderzone_2", ""},
        {"Energieverbrauch", "VerbrauchStrom_ZeitraumVon_2", "01.01.2007"},
        {"Energieverbrauch", "Verbrauchstrom_Menge_1", "20000"},
        {"Energieverbrauch", "Verbrauchstrom_Menge_3", nullptr},
        {"Energieverbrauch", "VerbrauchskennwertStrom", "41,3"},
        {"Energieverbrauch", "VergleichskennwertStrom", "35,3"},
        {"Energieverbrauch", "StromverbrauchHatBeleuchtung", "1"},
        {"Energieverbrauch", "StromverbrauchHatHeizung", "0"},
        {"Energieverbrauch", "StromverbrauchSonstigesText", ""},
    });
    // Asserts that zone 1 has some text, whatever its wording. The key itself has to be there,
    // since the pointer is dereferenced unchecked.
    EXPECT_FALSE(nw.Wert("Allgemeine_Angaben", "Sonderzone_1")->empty());
}

// The rows run carrier column by column, one per period, a quantity of 0 too; a period
// without an area gives figures of 0.
TEST(Agenturexport, OneConsumptionRowPerColumnAndPeriod)
{
    App();
    QTemporaryDir ordner;
    const TSatz d = Wohnhaus(ordner.path().toStdString() + "/");
    const TDatei f(WG(*d));
    const std::string v = "Energieverbrauch";
    const std::vector<std::string> keys = f.Keys(v);
    // Three keys of the section itself, then nine for each of six rows: two used columns by three
    // periods. ASSERT is needed because the lines below index into the list.
    ASSERT_EQ(keys.size(), 3u + 6 * 9);
    EXPECT_EQ(keys[3], "Energieverbrauch_Energietraeger_1");
    EXPECT_EQ(keys.back(), "Energieverbrauch_Kennwert_6");
    // Row 1 is 1500 * 10 = 15000 kWh, of which 18 % are 2700. Its total is rounded from the
    // unrounded sum, 16230 / 145.5 = 111.546, hence "111,5" although the two rounded parts add up
    // to 111,6. Row 2 has no quantity, row 3 no area. Row 4 starts the gas column with 900 * 10.28
    // = 9252. VerbrauchBerechnen, by contrast, makes no row for a quantity of 0.
    Pruefen(f, {
        {"Energieverbrauch", "Energieverbrauch_Energietraeger_1", "Heiz\xF6l"},
        {"Energieverbrauch", "Energieverbrauch_Zeitraum_von_1", "01.01.2005"},
        {"Energieverbrauch", "Energieverbrauch_Zeitraum_bis_1", "31.12.2005"},
        {"Energieverbrauch", "Energieverbrauch_Brennstoffmenge_1", "15000"},
        {"Energieverbrauch", "Energieverbrauch_Anteil_Warmwasser_1", "2700"},
        {"Energieverbrauch", "Energieverbrauch_Klimafaktor_1", "1,10"},
        // (15000 - 2700) * 1.1 / 145.5 and 2700 / 145.5
        {"Energieverbrauch", "Energieverbrauch_Kennwert_Heizung_1", "93,0"},
        {"Energieverbrauch", "Energieverbrauch_Kennwert_Warmwasser_1", "18,6"},
        {"Energieverbrauch", "Energieverbrauch_Kennwert_1", "111,5"},
        {"Energieverbrauch", "Energieverbrauch_Brennstoffmenge_2", "0"},
        {"Energieverbrauch", "Energieverbrauch_Kennwert_2", "0,0"},
        {"Energieverbrauch", "Energieverbrauch_Brennstoffmenge_3", "16000"},
        {"Energieverbrauch", "Energieverbrauch_Kennwert_Heizung_3", "0,0"},
        {"Energieverbrauch", "Energieverbrauch_Kennwert_3", "0,0"},
        {"Energieverbrauch", "Energieverbrauch_Energietraeger_4", "Erdgas"},
        {"Energieverbrauch", "Energieverbrauch_Zeitraum_von_4", "01.01.2005"},
        {"Energieverbrauch", "Energieverbrauch_Brennstoffmenge_4", "9252"},
        {"Energieverbrauch", "Energieverbrauch_Energietraeger_7", nullptr},
    });
    const TSatz b = Buero(ordner.path().toStdString() + "/");
    // Same rows and figures under the names of the non-residential file, which shows that the two
    // writers differ in their keys and not in the numbers.
    Pruefen(TDatei(NW(*b)), {{"Energieverbrauch", "Verbrauch1_Energietraeger_4", "Erdgas"},
                             {"Energieverbrauch", "Verbrauch1_Menge_1", "15000"},
                             {"Energieverbrauch", "Verbrauch1_AnteilWW_1", "2700"},
                             {"Energieverbrauch", "Verbrauch1_KennwertH_3", "0,0"},
                             {"Energieverbrauch", "Verbrauch1_KennwertWW_1", "18,6"},
                             {"Energieverbrauch", "Verbrauch1_Menge_7", nullptr}});
    // No used column, or no period: no row; counts beyond the record's slots count as none.
    for (auto& t : d->Verbrauchsauswahl[0]) t = -1;
    // Carrier ids run from 0 to 21, so 22 is the first one outside.
    d->Verbrauchsauswahl[0][1] = 22; // no carrier id
    EXPECT_EQ(TDatei(WG(*d)).Keys(v).size(), 3u);
    // Column 0 gets a valid carrier again, so that the missing rows below are owed to the period
    // count alone.
    d->Verbrauchsauswahl[0][0] = 0;
    // 11 and 21 are one more than the ten periods and twenty recommendations the record has room
    // for.
    d->AnzahlPerioden = 11;
    d->AnzahlEmpfehlungen = 21;
    const TDatei leer(WG(*d));
    EXPECT_EQ(leer.Keys(v).size(), 3u);
    EXPECT_EQ(leer.Keys("Modernisierungsempfehlungen").size(), 1u + 3 + 14);
}

// A record text is one value: its line breaks become blanks, a leading bracket or a key of
// its own in it stays text, and blanks or quotes around it survive a read.
TEST(Agenturexport, NoRecordTextMakesAKeyOrASection)
{
    App();
    QTemporaryDir ordner;
    const TSatz d = Wohnhaus(ordner.path().toStdString() + "/");
    // Tries both forms of line break: the CR LF must become two blanks and the single LF one, so
    // the text comes back as "[Energieverbrauch]  Wird_gekuehlt=1 x" and its length is kept.
    image::SetField(d->EOrt, "[Energieverbrauch]\r\nWird_gekuehlt=1\nx");
    // Profile reading takes a pair of quotes off a value, so quotes that belong to the text come
    // back only if the writer provides for that.
    image::SetField(d->EAdresse, "\"zitiert\"");
    image::SetField(d->EmpfehlungText[1], "[Modernisierungsempfehlungen]");
    TAgenturDatei f(energieausweis::Feldtext(d->Archivdatei));
    agentur::AgenturDateiWGSchreiben(f, *d);
    ASSERT_TRUE(f.Speichern());
    const std::string datei = energieausweis::Feldtext(d->Archivdatei);
    // Parsed from the saved bytes, not from f.Text(), so that the saving is covered as well.
    const TDatei gelesen(Lesen(datei));
    EXPECT_EQ(gelesen.Sektionen.size(), 7u);
    // Compared with an untouched record: a line smuggled out of a text would raise the number of
    // keys even if its name looked harmless.
    EXPECT_EQ(gelesen.Anzahl(), TDatei(WG(*Wohnhaus(ordner.path().toStdString() + "/"))).Anzahl());
    char buf[256];
    GetPrivateProfileString("Allgemeine_Angaben", "Objekt_Ort", "", buf, sizeof buf, datei.c_str());
    EXPECT_STREQ(buf, "[Energieverbrauch]  Wird_gekuehlt=1 x");
    // The export's own value of this key is "0"; reading "1" would mean that the town text had
    // made a key.
    GetPrivateProfileString("Energieverbrauch", "Wird_gekuehlt", "", buf, sizeof buf, datei.c_str());
    EXPECT_STREQ(buf, "0");
    GetPrivateProfileString("Allgemeine_Angaben", "Objekt_Strasse", "", buf, sizeof buf, datei.c_str());
    EXPECT_STREQ(buf, "\"zitiert\"");
    GetPrivateProfileString("Modernisierungsempfehlungen", "Empfehlungen_Bau_Anlagenteil_2", "", buf, sizeof buf, datei.c_str());
    EXPECT_STREQ(buf, "[Modernisierungsempfehlungen]");
    // An ordinary key as the control: it must still be found in its section next to the bracketed
    // town text.
    GetPrivateProfileString("Allgemeine_Angaben", "Baujahr_Gebaeude", "", buf, sizeof buf, datei.c_str());
    EXPECT_STREQ(buf, "1965");
}

// The photo and the signature: a readable picture's canonical path, nothing for a file that
// is missing or no picture.
TEST(Agenturexport, PicturePathsOnlyForReadablePictures)
{
    App();
    QTemporaryDir ordner;
    const std::string o = ordner.path().toStdString() + "/";
    std::filesystem::create_directory(o + "bilder");
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(QString::fromStdString(o + "bilder/foto.png")));
    // Has the name of a picture but not the content, so a check by extension would let it through.
    std::ofstream(o + "bilder/kaputt.jpg") << "kein Bild";
    const TSatz d = Wohnhaus(o);
    d->CBFoto = 1;
    d->CBUnterschriftdatei = 1;
    const struct {
        const char* foto;
        const char* unterschrift;
        // Used only for whether it is empty; the path expected is built in the loop from the
        // canonical folder.
        std::string fotoPfad;
        bool mitUnterschrift;
    } faelle[] = {
        {"bilder/../bilder/foto.png", "bilder/foto.png", o + "bilder/foto.png", true},
        {"bilder/fehlt.png", "bilder/kaputt.jpg", "", false},
        {"bilder", "", "", false},
    };
    for (const auto& c : faelle) {
        image::SetField(d->EditFoto, o + c.foto);
        // An empty name must stay empty; with the folder in front it would test a directory
        // instead.
        image::SetField(d->Unterschriftdatei, c.unterschrift[0] ? o + c.unterschrift : std::string());
        const TDatei f(WG(*d));
        // The temporary folder may itself be reached through a symbolic link, so the expected path
        // is made canonical too. The file's texts are Windows-1252, hence the conversion.
        const std::string kanonisch = Utf8ToCp1252(std::filesystem::canonical(o).string()) + "/bilder/foto.png";
        EXPECT_EQ(*f.Wert("Allgemeine_Angaben", "GebaeudeFoto_Pfad"), c.fotoPfad.empty() ? "" : kanonisch) << c.foto;
        const std::string* u = f.Wert("Allgemeine_Angaben", "AusstellerUnterschrift_Pfad");
        // The two pictures differ when unusable: the signature's path key is left out, while the
        // photo's key stays with an empty value.
        EXPECT_EQ(u != nullptr, c.mitUnterschrift) << c.unterschrift;
        if (u) {
            EXPECT_EQ(*u, kanonisch);
        }
        // Follows from the picture and not from the checkbox, which is 1 in all three cases.
        EXPECT_EQ(*f.Wert("Allgemeine_Angaben", "Aussteller_AusgabeUnterschrift"), c.mitUnterschrift ? "1" : "0");
    }
    // The path is now a good one, so the empty result can come only from the checkbox.
    d->CBFoto = 0;
    image::SetField(d->EditFoto, o + "bilder/foto.png");
    EXPECT_EQ(*TDatei(WG(*d)).Wert("Allgemeine_Angaben", "GebaeudeFoto_Pfad"), "");
}

// What certprint's readers make of the files: every key they read that the file holds
// comes with the value written, nothing is refused, and the keys the export writes are the
// ones the forms read.
TEST(Agenturexport, CertprintReadsTheFilesAsWritten)
{
    App();
    QTemporaryDir ordner;
    const std::string o = ordner.path().toStdString() + "/";
    // Compares what a reader took in with what the file holds and returns the keys of the file the
    // reader did not ask for. The callers name the few they expect, so a misspelt export key turns
    // up in that list.
    const auto vergleichen = [](const std::string& datei, const certprint::TArchivsatz& satz) {
        EXPECT_EQ(satz.Fehler, "");
        EXPECT_EQ(satz.Meldung, "");
        const TDatei f(Lesen(datei));
        std::map<std::string, std::string> geschrieben; // section '\n' key in small letters
        // Profile names do not depend on case, so a reader's spelling may differ from the written
        // one; both sides are folded before they are compared.
        const auto klein = [](std::string t) {
            for (char& c : t) c = static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
            return t;
        };
        for (size_t s = 0; s < f.Sektionen.size(); ++s)
            for (const auto& [k, w] : f.Schluessel[s]) {
                char buf[4096];
                // The value is fetched with the profile function and not taken from TDatei, so
                // that quotes and blanks are treated as they are for any reader of such a file.
                GetPrivateProfileString(f.Sektionen[s].c_str(), k.c_str(), "", buf, sizeof buf, datei.c_str());
                geschrieben[klein(f.Sektionen[s] + "\n" + k)] = buf;
            }
        std::vector<std::string> gelesen;
        for (const auto& e : satz.Eintraege()) {
            const auto it = geschrieben.find(klein(std::string(e.Sektion) + "\n" + std::string(e.Schluessel)));
            // A form may read keys which this export does not write; these are passed over.
            if (it == geschrieben.end()) continue;
            EXPECT_EQ(e.Wert, it->second) << e.Sektion << " " << e.Schluessel;
            gelesen.push_back(it->first);
        }
        std::vector<std::string> ungelesen;
        // The map is sorted, so the result is too, and the expected lists have to be in
        // alphabetical order.
        for (const auto& [k, w] : geschrieben)
            if (std::find(gelesen.begin(), gelesen.end(), k) == gelesen.end()) ungelesen.push_back(k);
        return ungelesen;
    };

    const TSatz d = Wohnhaus(o);
    // Leading blanks and a line break together, the parts a profile read loses most easily. The
    // literal is split because the 'c' after \xFC would otherwise be read as a further hex digit.
    image::SetField(d->EmpfehlungBemerkung[1], "  einger\xFC" "ckt\r\nzweite Zeile");
    TAgenturDatei wg(energieausweis::Feldtext(d->Archivdatei));
    agentur::AgenturDateiWGSchreiben(wg, *d);
    ASSERT_TRUE(wg.Speichern());
    const std::string datei = energieausweis::Feldtext(d->Archivdatei);
    const certprint::TArchivsatz satz = certprint::ArchivsatzWGLesen(datei);
    const std::vector<std::string> ungelesen = vergleichen(datei, satz);
    // Only what the residential form has no place for.
    EXPECT_EQ(ungelesen, std::vector<std::string>{"evaluierung\ntyp_applikation"}) << "the start reads it";
    const std::string* mass = satz.Wert("Modernisierungsempfehlungen", "Empfehlungen_Massnahmen_2");
    ASSERT_NE(mass, nullptr);
    // The two leading blanks are kept, and the CR LF has become two more between the words.
    EXPECT_EQ(*mass, "  einger\xFC" "ckt  zweite Zeile");

    const TSatz b = Buero(o);
    // Both records would otherwise have the same path, as Buero takes it over from Wohnhaus.
    image::SetField(b->Archivdatei, o + "buero.lumo");
    TAgenturDatei nw(energieausweis::Feldtext(b->Archivdatei));
    agentur::AgenturDateiNWSchreiben(nw, *b);
    ASSERT_TRUE(nw.Speichern());
    const std::vector<std::string> nwUngelesen =
        vergleichen(o + "buero.lumo", certprint::ArchivsatzNWGLesen(o + "buero.lumo"));
    EXPECT_EQ(nwUngelesen, (std::vector<std::string>{"allgemeine_angaben\nobjekt_typ", "evaluierung\ntyp_applikation"}));
}

namespace {

// A stand-in for certprint in the program folder: it notes its arguments, one a line.
std::string FalschesCertprint(const std::string& ordner)
{
    const std::string programm = ordner + "certprint";
    // The script writes under a temporary name and then renames the file, so that Warten, which
    // looks for the final name, cannot find it half written.
    std::ofstream(programm) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << ordner
                            << "aufruf.tmp\"\nmv \"" << ordner << "aufruf.tmp\" \"" << ordner << "aufruf.txt\"\n";
    std::filesystem::permissions(programm, std::filesystem::perms::owner_all);
    // Returns the path of the note, not of the program: the note's existence is the sign that the
    // program was started.
    return ordner + "aufruf.txt";
}

std::string Warten(const std::string& datei)
{
    // Polls for up to 500 * 10 ms = 5 s, as the started program runs on its own. If the note never
    // comes, the result is an empty text and the caller's comparison fails.
    for (int i = 0; i < 500 && !std::filesystem::exists(datei); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Lesen(datei);
}

// The form opened on the record, the agency button clicked as the user clicks it, the form
// then confirmed; the message boxes answered in turn (any further one with its default).
std::vector<TModalHandler::TShown> Exportieren(TVerbrauchausweisDaten& d, std::vector<int> antworten = {})
{
    TModalHandler h;
    // The steps are registered before the form is started, because StartVerbrauchausweis returns
    // only once the form is closed.
    h.Dialog([&](TWindow& w) {
        // Casting to a reference throws std::bad_cast if another window comes up, rather than
        // going on with a null pointer.
        auto& f = dynamic_cast<TFormVerbrauchausweis&>(w);
        // The answers must be queued before the click, since the boxes open while the click is
        // being handled.
        for (int a : antworten) h.MessageBoxAnswer(a);
        QTest::mouseClick(f.BitBtnvexa->GetWidget(), Qt::LeftButton);
        ProcessPendingEvents();
        // Confirming closes the form; without it the call that started it would not come back.
        QTest::mouseClick(f.BitBtnFertig->GetWidget(), Qt::LeftButton);
    });
    StartVerbrauchausweis(&d, nullptr, "hilfe.html", 0);
    std::vector<TModalHandler::TShown> boxen;
    // The handler notes dialogs too, the form among them, so the message boxes are picked out.
    for (const auto& s : h.Shown())
        if (s.Kind == TModalHandler::TShown::MessageBox) boxen.push_back(s);
    return boxen;
}

} // namespace

// The button writes the file of the form's values at the record's path in place of the one
// before and starts certprint from the program folder on it.
TEST(Agenturexport, TheButtonWritesTheFileAndStartsCertprint)
{
    App();
    QTemporaryDir ordner;
    const std::string o = ordner.path().toStdString() + "/";
    const std::string aufruf = FalschesCertprint(o);
    const TSatz d = Wohnhaus(o);
    const std::string datei = energieausweis::Feldtext(d->Archivdatei);
    // A key the export does not know, so that finding it later would mean the old file had been
    // added to and not replaced.
    std::ofstream(datei) << "[Allgemeine_Angaben]\r\nAlt=1\r\n";
    const std::vector<TModalHandler::TShown> boxen = Exportieren(*d);
    EXPECT_EQ(boxen.size(), 0u) << boxen[0].Text;
    // Waiting here also ensures that the script has done its rename before the folder is listed
    // below.
    EXPECT_EQ(Warten(aufruf), datei + "\n") << "the file as the one argument";
    const TDatei f(Lesen(datei));
    EXPECT_EQ(f.Wert("Allgemeine_Angaben", "Alt"), nullptr) << "rebuilt from nothing";
    EXPECT_EQ(*f.Wert("Allgemeine_Angaben", "Objekt_Ort"), "M\xFCnster");
    EXPECT_EQ(*f.Wert("Allgemeine_Angaben", "AN"), "146") << "A_N as the form takes it from the variant";
    std::vector<std::string> rest;
    for (const auto& e : std::filesystem::directory_iterator(o)) rest.push_back(e.path().filename().string());
    // A directory is listed in no defined order, so the names are sorted before the comparison.
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (std::vector<std::string>{"aufruf.txt", "certprint", "haus_Energieausweis.lumo"})) << "no temporary file left";

    // Without certprint in the program folder the desktop opens the file by its kind; when
    // neither can, the user is told and the file stays.
    std::filesystem::remove(o + "certprint");
    std::vector<std::string> desktop;
    bool oeffnet = true;
    // The replacement notes the call and returns what oeffnet says at that moment, so one handler
    // plays both the success and the failure. It refers to local variables of this test and must
    // be replaced before they end.
    const TDesktopAufruf vorher = SetDesktopAufruf([&](const std::string& a) {
        desktop.push_back(a);
        return oeffnet;
    });
    EXPECT_EQ(Exportieren(*d).size(), 0u);
    ASSERT_EQ(desktop.size(), 1u);
    EXPECT_NE(desktop[0].find("haus_Energieausweis.lumo"), std::string::npos) << desktop[0];
    oeffnet = false;
    const std::vector<TModalHandler::TShown> nicht = Exportieren(*d);
    SetDesktopAufruf(vorher);
    ASSERT_EQ(nicht.size(), 1u);
    // Message texts are compared in UTF-8, unlike the record's. The literals are split where an
    // 'f' would continue the hex escape.
    EXPECT_EQ(nicht[0].Text, "Die certprint zur Erstellung des Energieausweises kann nicht ge\xC3\xB6" "ffnet werden.");
    EXPECT_EQ(nicht[0].Caption, "Eingabepr\xC3\xBC" "fung");
    EXPECT_TRUE(std::filesystem::exists(datei));
}

// Every refusal before the file is written leaves the file of the export before as it was
// and starts nothing; so does a file that cannot be written.
TEST(Agenturexport, RefusalsLeaveTheFileBeforeAndStartNothing)
{
    App();
    // Each row gives a change to the sound record, the answers to the boxes on the way, and how
    // the last box must begin. Where an answer is listed, a question comes first or is itself the
    // last box, as with the No in the first row.
    const struct {
        const char* fall;
        std::function<void(TVerbrauchausweisDaten&)> aendern;
        std::vector<int> antworten;
        const char* meldung; // the start of the last message, UTF-8
    } faelle[] = {
        {"seal without proposal 2, No", [](TVerbrauchausweisDaten& d) { d.CheckBoxVariante2 = 0; }, {IDNO},
         "Der vexa-Ausweis mit vexa-G\xC3\xBCtesiegel ist nur m\xC3\xB6glich, wenn f\xC3\xBCr"},
        {"seal, method of proposal 1", [](TVerbrauchausweisDaten& d) { d.VAnlagenverfahren[1] = 4; }, {},
         "Der vexa-Ausweis mit vexa-G\xC3\xBCtesiegel ist nur m\xC3\xB6glich, wenn die Anlagenbewertung"},
        // Before the seal's checks, which would blame the plant method of a variant not there.
        {"proposal 2's variant deleted", [](TVerbrauchausweisDaten& d) { d.Ausweisvarianten[2] = -1; }, {},
         "Der Modernisierungsvorschlag 2 hat keine Variante: die gew\xC3\xA4hlte ist im Projekt gel\xC3\xB6scht."},
        {"proposal 1's variant deleted, no seal", [](TVerbrauchausweisDaten& d) {
             d.CBMitGuetesiegel = 0;
             d.Ausweisvarianten[1] = -1;
         },
         {}, "Der Modernisierungsvorschlag 1 hat keine Variante"},
        {"no primary energy", [](TVerbrauchausweisDaten& d) { d.VQ_P[0] = -1; }, {},
         "vexa-Energieausweis f\xC3\xBCr Geb\xC3\xA4ude, f\xC3\xBCr die kein"},
        {"no existing-state variant", [](TVerbrauchausweisDaten& d) {
             // The seal is switched off so that its own checks cannot refuse first and hide the
             // message meant here.
             d.CBMitGuetesiegel = 0;
             d.Ausweisvarianten[0] = -1;
         },
         {},
         "vexa-Energieausweis f\xC3\xBCr Geb\xC3\xA4ude, f\xC3\xBCr die kein"},
        {"non-residential from demand",
         [](TVerbrauchausweisDaten& d) {
             d.RGTyp = 2;
             d.RGEnergieausweis = 1;
             d.EditNGF[0] = 500;
         },
         {IDOK}, "vexa-Energieausweis f\xC3\xBCr Nichtwohngeb\xC3\xA4ude"},
        {"folder missing",
         [](TVerbrauchausweisDaten& d) { image::SetField(d.Archivdatei, energieausweis::Feldtext(d.Programmverzeichnis) + "fehlt/a.lumo"); },
         {}, "Die Datei f\xC3\xBCr den vexa-Energieausweis kann nicht geschrieben werden:"},
    };
    for (const auto& c : faelle) {
        // A folder of its own for each case, so that no note or file of an earlier one can be
        // mistaken for this one's.
        QTemporaryDir ordner;
        const std::string o = ordner.path().toStdString() + "/";
        const std::string aufruf = FalschesCertprint(o);
        const TSatz d = Wohnhaus(o);
        // Taken before the change, because the last case points the record at another path; the
        // file checked is still the old one.
        const std::string datei = energieausweis::Feldtext(d->Archivdatei);
        std::ofstream(datei) << "[Evaluierung]\r\nAlt=1\r\n";
        c.aendern(*d);
        const std::vector<TModalHandler::TShown> boxen = Exportieren(*d, c.antworten);
        ASSERT_FALSE(boxen.empty()) << c.fall;
        // Compares the beginning only, as some messages continue with details; the last box counts
        // because others may come before it.
        EXPECT_EQ(boxen.back().Text.rfind(c.meldung, 0), 0u) << c.fall << ": " << boxen.back().Text;
        EXPECT_EQ(Lesen(datei), "[Evaluierung]\r\nAlt=1\r\n") << c.fall;
        // The absence of a start cannot be waited for, so a program started by mistake gets a
        // moment to leave its note before the check.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(std::filesystem::exists(aufruf)) << c.fall;
    }
    // Yes to the seal question goes on: a file without the keys of proposal 2.
    QTemporaryDir ordner;
    const std::string o = ordner.path().toStdString() + "/";
    const std::string aufruf = FalschesCertprint(o);
    const TSatz d = Wohnhaus(o);
    d->CheckBoxVariante2 = 0;
    // The single box is the seal question itself; after Yes no further message may follow.
    EXPECT_EQ(Exportieren(*d, {IDYES}).size(), 1u);
    EXPECT_FALSE(Warten(aufruf).empty());
    const TDatei f(Lesen(energieausweis::Feldtext(d->Archivdatei)));
    // Proposal 1 serves as the counterpart: its seal keys must be there while proposal 2 leaves
    // none.
    EXPECT_EQ(MitEndung(f, "_2"), std::vector<std::string>{});
    EXPECT_NE(f.Wert("vexa-Guetesiegel", "Flaeche_Dach_1"), nullptr);
}
