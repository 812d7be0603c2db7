/*
 * Stores a layer as its material's image followed by the layer's own results, and gives those
 * results their starting values. Both constructors leave the material part to the base class and
 * then run EigeneVorgaben. Reading and writing go through the shared count, image and lines
 * routines, with the description list inherited from the material supplying the lines.
 */
#include "records/TSchicht.h"

#include "core/LayoutRegister.h"

#include "core/Speicherbedarf.h"

const image::LayoutVon<TSchicht>& TSchicht::ImageLayout()
{
    using R = TSchicht;
    // The material fills bytes 0 to 378, so a change in its image size shifts every offset below.
    // Each entry starts where the previous one ends: Temperatur, two doubles at 379, ends at 395,
    // and the last double at 621 ends the image at 629.
    static constexpr image::Feld<R> felder[] = {
        image::Basis<R, TBaustoff>(0),
        image::F<&R::Temperatur>(379),
        image::F<&R::Temperaturverlauf>(395),
        image::F<&R::Saettigungsdampfdruck>(419),
        image::F<&R::Dampfdruck>(435),
        image::F<&R::MuRechenwert>(451),
        image::F<&R::MuOberwert>(459),
        image::F<&R::SdSchicht>(461),
        image::F<&R::SdAussen>(469),
        image::F<&R::SdTauebene>(477),
        image::F<&R::DiffStromEin>(485),
        image::F<&R::DiffStromAus>(501),
        image::F<&R::Tauwassermenge>(517),
        image::F<&R::VerdunstungsmengeEbene>(533),
        image::F<&R::DauerInnenEbene>(541),
        image::F<&R::DauerAussenEbene>(549),
        image::F<&R::Tauebene>(557),
        image::F<&R::Flaechenmasse>(561, -1.0),
        image::F<&R::Nummer>(569, -1),
        image::F<&R::HeindlStatus>(571, 2),
        image::F<&R::RSchicht>(573),
        image::F<&R::Waermeeindringkoeffizient>(581),
        image::F<&R::LambdaDurchDelta>(589),
        image::F<&R::ChCos>(597),
        image::F<&R::ShSin>(605),
        image::F<&R::ChSinPlusShCos>(613),
        image::F<&R::ChSinMinusShCos>(621),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TSchicht>();

TSchicht::TSchicht() { EigeneVorgaben(); }

TSchicht::TSchicht(const TBaustoff& baustoff) : TBaustoff(baustoff) { EigeneVorgaben(); }

void TSchicht::EigeneVorgaben()
{
    // The defaults of the layer's table, set directly: every section built sets them once
    // per layer (the tests hold them against the table).
    Temperatur[0] = Temperatur[1] = 0.0;
    Temperaturverlauf[0] = Temperaturverlauf[1] = Temperaturverlauf[2] = 0.0;
    Saettigungsdampfdruck[0] = Saettigungsdampfdruck[1] = 0.0;
    Dampfdruck[0] = Dampfdruck[1] = 0.0;
    MuRechenwert = 0.0;
    MuOberwert = 0;
    SdSchicht = SdAussen = SdTauebene = 0.0;
    DiffStromEin[0] = DiffStromEin[1] = DiffStromAus[0] = DiffStromAus[1] = 0.0;
    Tauwassermenge[0] = Tauwassermenge[1] = 0.0;
    VerdunstungsmengeEbene = DauerInnenEbene = DauerAussenEbene = 0.0;
    Tauebene[0] = Tauebene[1] = 0;
    // The three defaults that are not zero; they have to agree with the entries at 561, 569 and
    // 571 of the table in ImageLayout.
    Flaechenmasse = -1.0;
    Nummer = -1;
    HeindlStatus = 2;
    RSchicht = Waermeeindringkoeffizient = LambdaDurchDelta = 0.0;
    ChCos = ShSin = ChSinPlusShCos = ChSinMinusShCos = 0.0;
}

image::Lesestatus TSchicht::Oeffnen(FILE* file)
{
    // LesenMitZeilen appends to the list it is given, so lines from an earlier read would
    // otherwise stay in front of the new ones.
    BeschreibungLoeschen();
    // The image's comment-list place carries no meaning: the layer keeps its own list.
    return LesenMitZeilen(file, ImageLayout(), *this, *Beschreibung);
}

bool TSchicht::Speichern(FILE* file) const { return SpeichernMitZeilen(file, ImageLayout(), *this, *Beschreibung); }

int TSchicht::Speicherbedarf() const
{
    // 131 bytes per description line, plus 631 for the 629-byte image and the 2-byte line count:
    // two lines give 262 + 631 = 893 before the factor 1.1.
    const long bytes = 131L * Beschreibung->GetItemsInContainer() + 631;
    return static_cast<int>(image::SpeicherProdukt(bytes, 1.1));
}

bool SchichtListCondFunc1(const TSchicht& schicht, void* key)
{
    // A null key matches no layer. The key must point to an int16_t, since exactly that type is
    // read through the untyped pointer.
    return key && schicht.Nummer == *static_cast<const int16_t*>(key);
}
