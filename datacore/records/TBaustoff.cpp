#include "records/TBaustoff.h"

#include "core/DateiHandle.h"
#include "core/LayoutRegister.h"

#include "matbase/TBaustoffX2.h"
#include "win/FileHelpers.h"
#include "toolbelt/Numerik.h"
#include "records/TDateiKopf.h"
#include "records/SchichtWiderstand.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

namespace {

// Header file type of each material source.
int Dateityp(int16_t datenbank)
{
    switch (datenbank) {
    case DatenbankDIN: return 1;
    case DatenbankHersteller: return 2;
    case DatenbankAnwender: return 3;
    case DatenbankAlt: return 18;
    default: return -1;
    }
}

// Thermal resistance of unventilated air layers after EN ISO 6946, table 2 [m2 K/W],
// by thickness [mm] and direction of heat flow.
constexpr double kLuftschichtDicke[] = {0, 5, 7, 10, 15, 25, 50, 100, 300}; // [mm]
constexpr double kLuftschichtR[][3] = {
    // upward, horizontal, downward [m2 K/W]
    {0.00, 0.00, 0.00}, {0.11, 0.11, 0.11}, {0.13, 0.13, 0.13}, {0.15, 0.15, 0.15}, {0.16, 0.17, 0.17},
    {0.16, 0.18, 0.19}, {0.16, 0.18, 0.21}, {0.16, 0.18, 0.22}, {0.16, 0.18, 0.23},
};
static_assert(std::size(kLuftschichtDicke) == std::size(kLuftschichtR));

// The values a material and its record of the material database hold alike, as pairs of
// members of the same type; both conversions walk this one list, each in its direction.
constexpr auto kX2Felder = std::make_tuple(
    std::pair{&TBaustoff::Rohdichte, &TBaustoffX2::Rohdichte}, std::pair{&TBaustoff::Lambda, &TBaustoffX2::Lambda},
    std::pair{&TBaustoff::MuMin, &TBaustoffX2::MuMin}, std::pair{&TBaustoff::MuMax, &TBaustoffX2::MuMax},
    std::pair{&TBaustoff::Dicke, &TBaustoffX2::Dicke},
    std::pair{&TBaustoff::SpezWaermekapazitaet, &TBaustoffX2::SpezWaermekapazitaet},
    std::pair{&TBaustoff::Sd, &TBaustoffX2::Sd}, std::pair{&TBaustoff::SdVorgabe, &TBaustoffX2::SdVorgabe},
    std::pair{&TBaustoff::GTi, &TBaustoffX2::GTi},
    std::pair{&TBaustoff::AbstrahlungInGTi, &TBaustoffX2::AbstrahlungInGTi},
    std::pair{&TBaustoff::Absorptionsgrad, &TBaustoffX2::Absorptionsgrad},
    std::pair{&TBaustoff::Reserve1, &TBaustoffX2::Reserve1}, std::pair{&TBaustoff::Rw, &TBaustoffX2::Rw},
    std::pair{&TBaustoff::Baustoffklasse, &TBaustoffX2::Baustoffklasse},
    std::pair{&TBaustoff::Feuerwiderstandsklasse, &TBaustoffX2::Feuerwiderstandsklasse},
    std::pair{&TBaustoff::Schichtgrafik, &TBaustoffX2::Schichtgrafik},
    std::pair{&TBaustoff::Jahr, &TBaustoffX2::Reserve2}, std::pair{&TBaustoff::Monat, &TBaustoffX2::Reserve3},
    std::pair{&TBaustoff::LambdaUnbekannt, &TBaustoffX2::LambdaUnbekannt},
    std::pair{&TBaustoff::Reserve4, &TBaustoffX2::Reserve4});

template <class F> void JedesX2Feld(F&& f)
{
    std::apply([&](const auto&... paar) { (f(paar.first, paar.second), ...); }, kX2Felder);
}

// The name, cut to the field and zero-filled, the same in both directions.
template <size_t N, size_t M> void NameKopieren(char (&ziel)[N], const char (&quelle)[M])
{
    image::SetField(ziel, std::string_view(quelle, strnlen(quelle, M)));
}

// Beyond 300 mm the last value; a thickness that is no number has no resistance.
double UnbelueftetR(double d, int richtung)
{
    if (std::isnan(d)) return 0.0;
    return TabellenInterpolation(kLuftschichtDicke, d, [richtung](size_t i) { return kLuftschichtR[i][richtung]; });
}

} // namespace

const image::LayoutVon<TBaustoff>& TBaustoff::ImageLayout()
{
    using R = TBaustoff;
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),
        image::F<&R::Name>(12, ""),
        image::F<&R::Rohdichte>(47),
        image::F<&R::Lambda>(55),
        image::F<&R::MuMin>(63),
        image::F<&R::MuMax>(71),
        image::F<&R::Dicke>(79),
        image::F<&R::SpezWaermekapazitaet>(87),
        image::F<&R::Sd>(95),
        image::F<&R::SdVorgabe>(103),
        image::F<&R::GTi>(105, 1.0),
        image::F<&R::AbstrahlungInGTi>(113),
        image::F<&R::Absorptionsgrad>(114, 0.9),
        image::F<&R::Herstellerzeilen>(122, ""),
        image::Luecke<R>(347, 4), // place of the comment-list reference
        image::F<&R::Reserve1>(351),
        image::F<&R::Rw>(353),
        image::F<&R::Baustoffklasse>(361),
        image::F<&R::Feuerwiderstandsklasse>(363),
        image::F<&R::Schichtgrafik>(365),
        image::F<&R::Jahr>(367),
        image::F<&R::Monat>(369),
        image::F<&R::LambdaUnbekannt>(371),
        image::F<&R::Reserve4>(375),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TBaustoff>();

// The members' initialisers are the table's defaults (a test holds them against it). The
// two texts have none, so that a copy does not clear them before it copies them.
TBaustoff::TBaustoff() : Beschreibung(&zeilen_)
{
    std::memset(Name, 0, sizeof Name);
    std::memset(Herstellerzeilen, 0, sizeof Herstellerzeilen);
}

TBaustoff::TBaustoff(const TBaustoff& o) : Beschreibung(&zeilen_)
{
    WerteKopieren(o);
    InitTextListe(*Beschreibung, *o.Beschreibung);
}

TBaustoff& TBaustoff::operator=(const TBaustoff& o)
{
    if (this == &o) return *this;
    WerteKopieren(o);
    BeschreibungLoeschen();
    InitTextListe(*Beschreibung, *o.Beschreibung);
    return *this;
}

void TBaustoff::WerteKopieren(const TBaustoff& o)
{
    // Field by field, as the image would carry them: every layer of a section is built
    // from a material, so this copy is on the path of each section built. Texts end in a
    // zero as the image's reading leaves them.
    Schluessel = o.Schluessel;
    std::memcpy(Name, o.Name, sizeof Name);
    Name[sizeof Name - 1] = '\0';
    Rohdichte = o.Rohdichte;
    Lambda = o.Lambda;
    MuMin = o.MuMin;
    MuMax = o.MuMax;
    Dicke = o.Dicke;
    SpezWaermekapazitaet = o.SpezWaermekapazitaet;
    Sd = o.Sd;
    SdVorgabe = o.SdVorgabe;
    GTi = o.GTi;
    AbstrahlungInGTi = o.AbstrahlungInGTi;
    Absorptionsgrad = o.Absorptionsgrad;
    std::memcpy(Herstellerzeilen, o.Herstellerzeilen, sizeof Herstellerzeilen);
    for (auto& zeile : Herstellerzeilen) zeile[sizeof zeile - 1] = '\0';
    Reserve1 = o.Reserve1;
    Rw = o.Rw;
    Baustoffklasse = o.Baustoffklasse;
    Feuerwiderstandsklasse = o.Feuerwiderstandsklasse;
    Schichtgrafik = o.Schichtgrafik;
    Jahr = o.Jahr;
    Monat = o.Monat;
    LambdaUnbekannt = o.LambdaUnbekannt;
    Reserve4 = o.Reserve4;
}

TBaustoff::~TBaustoff() = default;

void TBaustoff::BeschreibungLoeschen() { Beschreibung->Flush(Delete); }

image::Lesestatus TBaustoff::Oeffnen(FILE* file)
{
    BeschreibungLoeschen();
    // A stray byte or cut-off lines make a damaged record, not the end of the file.
    return LesenMitZeilen(file, ImageLayout(), *this, *Beschreibung);
}

bool TBaustoff::Speichern(FILE* file) const { return SpeichernMitZeilen(file, ImageLayout(), *this, *Beschreibung); }

TSuchergebnis TBaustoff::Oeffnen(const TBaustoffSchluessel& key, const char* path)
{
    const int typ = Dateityp(key.Datenbank);
    if (!path || typ < 0) return TSuchergebnis::NichtGefunden;
    const TDateiHandle f(path, "rb");
    if (!f)
        return GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES ? TSuchergebnis::NichtGefunden
                                                                  : TSuchergebnis::DateiUnlesbar;
    TDateiKopf kopf;
    // An older version is not refused here: the libraries are upgraded at start-up.
    if (kopf.Lesen(f, typ, 32) == TDateiKopf::Fremd) return TSuchergebnis::DateiUnlesbar;
    uint8_t zaehler[4];
    if (image::LeseBlock(f, zaehler, 4) != image::Lesestatus::Gelesen) return TSuchergebnis::NichtGefunden;
    while (Oeffnen(f) == image::Lesestatus::Gelesen)
        if (Schluessel == key) return TSuchergebnis::Gefunden;
    return TSuchergebnis::NichtGefunden;
}

int TBaustoff::Speicherbedarf() const
{
    // The comment lines, the image and its i16 line count.
    return static_cast<int>(image::LayoutVon<TTextString>::Groesse * Beschreibung->GetItemsInContainer() +
                            image::LayoutVon<TBaustoff>::Groesse + 2);
}

void TBaustoff::VoreinstellungSpezifischeWaermekapazitaet()
{
    switch (Schluessel.Gruppe) {
    case GruppePutze: case GruppeBeton: case GruppeBauplatten: case GruppeMauerwerk: case GruppeSonstigeStoffe:
    case GruppeLuftschichten: SpezWaermekapazitaet = 1000; break;
    case GruppeDaemmstoffe: case GruppeBelaege: SpezWaermekapazitaet = 1500; break;
    case GruppeHolz: SpezWaermekapazitaet = 2100; break;
    default: SpezWaermekapazitaet = 0; break;
    }
}

double TBaustoff::LuftschichtdickeAendern(double d)
{
    const int k = Schluessel.IsLuftschichtNachEN6946();
    if (k == 0 || d < 0) return -1;
    double r = 0.0; // strongly ventilated: no resistance of its own
    if (k >= 4) r = UnbelueftetR(d, (k - 4) % 3);
    if (k >= 7) r *= 0.5;
    r = std::max(r, 0.0001);
    Dicke = d;
    Lambda = MmInM(d) / r;
    return r;
}

void TBaustoff::MitBSX2Belegen(const TBaustoffX2& x2)
{
    NameKopieren(Name, x2.Name);
    Schluessel.Datenbank = x2.Datenbank;
    Schluessel.Gruppe = x2.Gruppe;
    Schluessel.Untergruppe = 0;
    Schluessel.Nummer = static_cast<int16_t>(x2.Nummer);
    Schluessel.LfdNummer = x2.LfdNummer;
    JedesX2Feld([&](auto eigenes, auto fremdes) { this->*eigenes = x2.*fremdes; });
    for (int i = 0; i < 5; ++i) {
        std::strncpy(Herstellerzeilen[i], x2.Herstellerzeilen[i], 44);
        Herstellerzeilen[i][44] = '\0';
    }

    BeschreibungLoeschen();
    const std::string text = x2.AnmerkungenText();
    constexpr size_t stueck = 127;
    for (size_t pos = 0, nr = 0; pos < text.size(); pos += stueck, ++nr)
        Beschreibung->Add(new TTextString(static_cast<int16_t>(nr), text.substr(pos, stueck).c_str()));
}

TBaustoffX2* TBaustoff::ConvertInX2() const
{
    auto* x2 = new TBaustoffX2();
    x2->Anwender = Schluessel.Datenbank == DatenbankAnwender ? 1 : 0;
    x2->Datenbank = Schluessel.Datenbank == -1 ? int16_t{DatenbankAnwender} : Schluessel.Datenbank;
    x2->Gruppe = Schluessel.Gruppe;
    x2->Nummer = Schluessel.Nummer;
    NameKopieren(x2->Name, Name);
    JedesX2Feld([&](auto eigenes, auto fremdes) { x2->*fremdes = this->*eigenes; });
    std::memcpy(x2->Herstellerzeilen, Herstellerzeilen, sizeof Herstellerzeilen);

    const int n = static_cast<int>(Beschreibung->GetItemsInContainer());
    char* text = x2->NewAnmerkungen(n * 129 + 1);
    text[n * 129] = '\0';
    text[0] = '\0';
    for (const TTextString* zeile : *Beschreibung) std::strcat(text, zeile->Text);
    return x2;
}
