#include "model/TBaustoff.h"

#include "core/LayoutRegister.h"

#include "matbase/TBaustoffX2.h"
#include "win/FileHelpers.h"
#include "toolbelt/Numerik.h"
#include "model/TDateiKopf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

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
        image::F<&R::Reserve2>(367),
        image::F<&R::Reserve3>(369),
        image::F<&R::LambdaUnbekannt>(371),
        image::F<&R::Reserve4>(375),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TBaustoff>();

TBaustoff::TBaustoff() : Beschreibung(new TTextListe(true)) { ImageLayout().Vorgaben(*this); }

TBaustoff::TBaustoff(const TBaustoff& o) : Beschreibung(new TTextListe(true))
{
    ImageLayout().Kopieren(o, *this);
    InitTextListe(*Beschreibung, *o.Beschreibung);
}

TBaustoff& TBaustoff::operator=(const TBaustoff& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    BeschreibungLoeschen();
    InitTextListe(*Beschreibung, *o.Beschreibung);
    return *this;
}

TBaustoff::~TBaustoff() { delete Beschreibung; }

void TBaustoff::BeschreibungLoeschen() { Beschreibung->Flush(Delete); }

int TBaustoff::Oeffnen(FILE* file)
{
    BeschreibungLoeschen();
    // A stray byte or cut-off lines make a damaged record, not the end of the file.
    return image::Ergebnis(LesenMitZeilen(file, ImageLayout(), *this, *Beschreibung));
}

bool TBaustoff::Speichern(FILE* file) const { return SpeichernMitZeilen(file, ImageLayout(), *this, *Beschreibung); }

int TBaustoff::Oeffnen(const TBaustoffSchluessel& key, const char* path)
{
    const int typ = Dateityp(key.Datenbank);
    if (!path || typ < 0) return 0;
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        return GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES ? 0 : -1;
    }
    TDateiKopf kopf;
    // An older version is not refused here: the libraries are upgraded at start-up.
    if (kopf.Lesen(f, typ, 32) == 0) {
        std::fclose(f);
        return -1;
    }
    uint8_t zaehler[4];
    if (image::LeseBlock(f, zaehler, 4) != image::Lesestatus::Gelesen) {
        std::fclose(f);
        return 0;
    }
    while (Oeffnen(f) == 0) {
        if (Schluessel == key) {
            std::fclose(f);
            return 1;
        }
    }
    std::fclose(f);
    return 0;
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
    case 1: case 2: case 3: case 4: case 8: case 9: SpezWaermekapazitaet = 1000; break;
    case 5: case 7: SpezWaermekapazitaet = 1500; break;
    case 6: SpezWaermekapazitaet = 2100; break;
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
    Lambda = 0.001 * d / r;
    return r;
}

void TBaustoff::MitBSX2Belegen(TBaustoffX2 x2)
{
    image::SetField(Name, std::string_view(x2.Name, strnlen(x2.Name, sizeof x2.Name)));
    Schluessel.Datenbank = x2.Datenbank;
    Schluessel.Gruppe = x2.Gruppe;
    Schluessel.Untergruppe = 0;
    Schluessel.Nummer = static_cast<int16_t>(x2.Nummer);
    Schluessel.LfdNummer = x2.LfdNummer;
    Rohdichte = x2.Rohdichte;
    Lambda = x2.Lambda;
    MuMin = x2.MuMin;
    MuMax = x2.MuMax;
    Dicke = x2.Dicke;
    SpezWaermekapazitaet = x2.SpezWaermekapazitaet;
    Sd = x2.Sd;
    SdVorgabe = x2.SdVorgabe;
    GTi = x2.GTi;
    AbstrahlungInGTi = x2.AbstrahlungInGTi;
    Absorptionsgrad = x2.Absorptionsgrad;
    for (int i = 0; i < 5; ++i) {
        std::strncpy(Herstellerzeilen[i], x2.Herstellerzeilen[i], 44);
        Herstellerzeilen[i][44] = '\0';
    }
    Reserve1 = x2.Reserve1;
    Rw = x2.Rw;
    Baustoffklasse = x2.Baustoffklasse;
    Feuerwiderstandsklasse = x2.Feuerwiderstandsklasse;
    Schichtgrafik = x2.Schichtgrafik;
    Reserve2 = x2.Reserve2;
    Reserve3 = x2.Reserve3;
    LambdaUnbekannt = x2.LambdaUnbekannt;
    Reserve4 = x2.Reserve4;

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
    image::SetField(x2->Name, std::string_view(Name, strnlen(Name, sizeof Name)));
    x2->Rohdichte = Rohdichte;
    x2->Lambda = Lambda;
    x2->MuMin = MuMin;
    x2->MuMax = MuMax;
    x2->Dicke = Dicke;
    x2->SpezWaermekapazitaet = SpezWaermekapazitaet;
    x2->Sd = Sd;
    x2->SdVorgabe = SdVorgabe;
    x2->GTi = GTi;
    x2->AbstrahlungInGTi = AbstrahlungInGTi;
    x2->Absorptionsgrad = Absorptionsgrad;
    std::memcpy(x2->Herstellerzeilen, Herstellerzeilen, sizeof Herstellerzeilen);
    x2->Reserve1 = Reserve1;
    x2->Rw = Rw;
    x2->Baustoffklasse = Baustoffklasse;
    x2->Feuerwiderstandsklasse = Feuerwiderstandsklasse;
    x2->Schichtgrafik = Schichtgrafik;
    x2->Reserve2 = Reserve2;
    x2->Reserve3 = Reserve3;
    x2->LambdaUnbekannt = LambdaUnbekannt;
    x2->Reserve4 = Reserve4;

    const int n = static_cast<int>(Beschreibung->GetItemsInContainer());
    char* text = x2->NewAnmerkungen(n * 129 + 1);
    text[n * 129] = '\0';
    text[0] = '\0';
    for (const TTextString* zeile : *Beschreibung) std::strcat(text, zeile->Text);
    return x2;
}
