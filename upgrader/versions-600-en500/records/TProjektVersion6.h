#pragma once
// TOrt, TBrennstoff, THeizsystem, TWarmwasserbedarf, TJahresverbrauch, TProjektVersion6,
// TGesamtProjektVersion6: the location, fuel, heating, hot-water and consumption values that
// the projects of "6.00" and "7.00" embed, and a project and the whole project of a project
// file of "6.00" with its reader. The file holds 8 list counts like EN_1.00.
//
// Fields that no operation here interprets carry their image offset in their name. The
// pointer slots of the images are gaps: the lists live outside.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TBaustoffSumme.h"
#include "model/TDimVolumen.h"
#include "model/TTypNummer.h"
#include "records/TKlima.h"
#include "records/TTemperatur.h"
#include "records/TTextString.h"
#include "upgrader/common/GesamtProjektLesen.h"
#include "upgrader/common/Listenlesen.h"
#include "upgrader/common/Upgrade.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/versions-600-en500/records/TBauteilVersion6.h"
#include "upgrader/versions-600-en500/records/TFensterVersion6.h"

#include <cstdint>
#include <cstdio>

// A location, 50 bytes.
class TOrt
{
public:
    char Name[40];
    double Wert40;
    int16_t Wert48;

    TOrt();
    // By the names, over at most 40 characters.
    bool operator==(const TOrt& o) const;
    bool operator<(const TOrt& o) const;

    static const image::Layout<TOrt, 50>& ImageLayout();
};

// A fuel, 89 bytes.
class TBrennstoff
{
public:
    char Name[40];
    double Heizwert;          // divisor of the price while the heating's selector is not 0
    double HeizwertBrennwert; // divisor while the selector is 0
    char Einheit[15];
    double Preis; // price per unit
    double Wert79;
    int16_t Wert87;

    TBrennstoff();
    bool operator==(const TBrennstoff& o) const;
    bool operator<(const TBrennstoff& o) const;

    static const image::Layout<TBrennstoff, 89>& ImageLayout();
};

// A heating system with its fuel, 157 bytes.
class THeizsystem
{
public:
    char Name[50];
    int16_t Auswahl;     // which fuel value divides the price: not 0 the one at 40, 0 the one at 48
    double Wirkungsgrad; // efficiency [%]
    TBrennstoff Brennstoff;
    double Preis; // result of PreisBerechnen

    THeizsystem();
    // Preis = the fuel's price / the chosen fuel value / the efficiency x 100, or 100000
    // when either divisor is not above 0.
    void PreisBerechnen();

    static const image::Layout<THeizsystem, 157>& ImageLayout();
};

// Hot-water demand, 26 bytes.
class TWarmwasserbedarf
{
public:
    int16_t Wert0;
    double Wert2;
    double Wert10;
    double Wert18;

    TWarmwasserbedarf();
    static const image::Layout<TWarmwasserbedarf, 26>& ImageLayout();
};

// Annual consumption values, 120 bytes: -1 where none was entered.
class TJahresverbrauch
{
public:
    double Werte[15];

    TJahresverbrauch();
    static const image::Layout<TJahresverbrauch, 120>& ImageLayout();
};

// The ten lists of a project of "6.00" or "7.00", over the records of its version.
template <class RB, class PB, class RF, class PF, class FA> class TVariantenlisten67
{
public:
    using RBauteil = RB;
    using PBauteil = PB;
    using RFenster = RF;
    using PFenster = PF;
    using Fassade = FA;

    TISListImp<RB> RBauteile;     // component types
    TISListImp<PB> PBauteile;     // placed components
    TISListImp<RF> RFensterListe; // window types
    TISListImp<PF> PFensterListe; // placed windows
    TTypNummerListe TypNummern;   // (kind, number) of every component type and window type
    TTextListe Textzeilen1;       // first list of text lines
    TTextListe Textzeilen2;       // second list of text lines
    TISListImp<FA> Fassaden;
    TISListImp<TDimVolumen> Gebaeudevolumen;  // take-off entries
    TSListImp<TBaustoffSumme> BaustoffSummen; // material sums, never stored

    TVariantenlisten67() = default;
    TVariantenlisten67(const TVariantenlisten67&) = delete;
    TVariantenlisten67& operator=(const TVariantenlisten67&) = delete;
    ~TVariantenlisten67()
    {
        // Placements before their types, so that no placement outlives the type it points to.
        PBauteile.Flush(Delete);
        PFensterListe.Flush(Delete);
    }
};

class TProjektVersion6 : public TVariantenlisten67<TRBauteilVersion6, TPBauteilVersion6, TRFensterVersion6,
                                                   TPFensterVersion6, TFassadeVersion6>
{
public:
    static constexpr bool OhneBereiche = true;
    static constexpr bool EineDimListe = true;
    static constexpr bool OhneSommerschutz = true;
    static constexpr int16_t Fensterart = 10; // the kind of a window in the type numbers

    char Name[30];
    int16_t Nummer; // project number; order of the project list
    int16_t Wert32[2];
    int16_t Wert36[8];
    double Wert52;
    int16_t Wert60[7];
    int16_t Wert74;
    int16_t Wert76[5];
    int16_t Wert86;
    int16_t Wert88[5];
    int16_t Wert98;
    int16_t Wert100[2];
    TKlima Klima;
    TTemperatur Temperaturen;
    double Wert372;
    char Texte[9][30]; // project texts
    int16_t Wert690[3];
    double Wert696[30];
    int16_t Wert936;
    int16_t Wert938[4];
    double Wert946[2];
    uint8_t Wert962;
    double Wert963;
    int16_t Wert971;
    double Wert973;
    TOrt Ort;
    THeizsystem Heizsystem;
    TWarmwasserbedarf Warmwasser;
    TJahresverbrauch Jahresverbrauch;
    uint8_t Wert1334[64];

    TProjektVersion6();
    bool operator<(const TProjektVersion6& o) const { return Nummer < o.Nummer; }
    bool operator==(const TProjektVersion6& o) const { return Nummer == o.Nummer; }
    // One project at the file position: 8 counts, the image, the elements. Gelesen when
    // read in full, else Abgeschnitten.
    [[nodiscard]] image::Lesestatus Oeffnen(FILE* file, upgrade::TLesestelle* stelle = nullptr);

    static const image::Layout<TProjektVersion6, 1398>& ImageLayout();
};

// The whole project of a "6.00" file, 270 bytes.
class TGesamtProjektVersion6 : public TGesamtProjektVarianten<TProjektVersion6>
{
public:
    static constexpr int Version = -1; // "6.00": knows no older version
    static constexpr int Pruefcode = 1;

    char Dateiname[260];
    int16_t Wert260; // not carried

    static constexpr uint8_t AktVarianteMerken = 0;
    static constexpr int32_t AktVarianteIndex = 0;

    explicit TGesamtProjektVersion6(const char* ordner = "");
    // 0 read, 1 unreadable (also any other version), -1 cut off.
    [[nodiscard]] upgrade::Ergebnis Oeffnen(const char* pfad);

    static const image::Layout<TGesamtProjektVersion6, 270>& ImageLayout();
};

namespace upgrade {

// The default file name of a new whole project of "6.00" or "7.00": the folder and
// "unbenannt.pro" (text 7182); a name the field cannot hold leaves it empty.
template <class G> void DateinameVoreinstellen67(G& g, const char* ordner)
{
    char wort[30];
    LoadString(upgrade::Texte(), upgrade::IDS_UNBENANNT, wort, sizeof wort);
    g.Dateiname[0] = '\0';
    static_cast<void>(PfadSetzen(g.Dateiname, std::string(ordner ? ordner : "") + Cp1252ToUtf8(wort) + ".pro"));
}

// One project of "6.00" or "7.00": 8 counts, the image, the elements; each placement
// linked to the first type of its number, each type entered in the type numbers (windows
// with V::Fensterart). True when read in full; otherwise `stelle` says where the damage lies.
template <class V> [[nodiscard]] bool Variante67Lesen(V& v, FILE* f, TLesestelle* stelle)
{
    using RB = typename V::RBauteil;
    using PB = typename V::PBauteil;
    using RF = typename V::RFenster;
    using PF = typename V::PFenster;
    using FA = typename V::Fassade;
    v.TypNummern.Flush();
    v.PBauteile.Flush(Delete);
    v.RBauteile.Flush(Delete);
    v.PFensterListe.Flush(Delete);
    v.RFensterListe.Flush(Delete);
    v.Textzeilen1.Flush(Delete);
    v.Textzeilen2.Flush(Delete);
    v.Fassaden.Flush(Delete);
    v.Gebaeudevolumen.Flush(Delete);
    v.BaustoffSummen.Flush();
    long position = std::ftell(f);
    const auto fehler = [&](const char* teil) {
        if (stelle) stelle->Setzen(stelle->Variante, teil, -1, position);
        return false;
    };
    uint8_t zahlen[16];
    if (!LeseBlock(f, zahlen, sizeof zahlen)) return fehler("Anzahlen");
    int c[8];
    for (int i = 0; i < 8; ++i) c[i] = image::GetI16(zahlen, 2 * i);
    position = std::ftell(f);
    if (V::ImageLayout().LesenDatei(v, f) != image::Lesestatus::Gelesen) return fehler("Bild");

    const auto ok = [](image::Lesestatus e) { return e == image::Lesestatus::Gelesen; };
    const auto zeilen = [&](int n, TTextListe& liste, const char* teil) {
        position = std::ftell(f);
        return TextzeilenLesen(f, n, liste) || fehler(teil);
    };
    return detail::Elemente(
               f, c[0], v.RBauteile, "RBauteile", stelle, [] { return new RB(); },
               [&](RB& t) { return ok(t.Oeffnen(f)); },
               [&](RB& t) { v.TypNummern.Add(TTypNummer(t.Bauteilart, t.Nummer)); }) &&
           detail::Elemente(
               f, c[1], v.PBauteile, "PBauteile", stelle, [] { return new PB(); },
               [&](PB& p) {
                   if (!ok(p.Oeffnen(f))) return false;
                   // Linked before it is added: the list orders placements by their type's kind.
                   p.RBauteil = detail::MitNummer(v.RBauteile, p.RBauteilNummer);
                   return true;
               }) &&
           detail::Elemente(
               f, c[2], v.RFensterListe, "RFenster", stelle, [] { return new RF(); },
               [&](RF& t) { return ok(t.Oeffnen(f)); },
               [&](RF& t) { v.TypNummern.Add(TTypNummer(V::Fensterart, t.Nummer)); }) &&
           detail::Elemente(
               f, c[3], v.PFensterListe, "PFenster", stelle, [] { return new PF(); },
               [&](PF& p) {
                   if (!ok(p.Oeffnen(f))) return false;
                   p.RFenster = detail::MitNummer(v.RFensterListe, p.RFensterNummer);
                   return true;
               }) &&
           zeilen(c[4], v.Textzeilen1, "Textzeilen1") && zeilen(c[5], v.Textzeilen2, "Textzeilen2") &&
           detail::Elemente(
               f, c[6], v.Fassaden, "Fassaden", stelle, [] { return new FA(); },
               [&](FA& e) { return ok(e.Oeffnen(f)); }) &&
           detail::Elemente(
               f, c[7], v.Gebaeudevolumen, "Gebaeudevolumen", stelle, [] { return new TDimVolumen(); },
               [&](TDimVolumen& e) { return ok(e.Oeffnen(f)); });
}

} // namespace upgrade
