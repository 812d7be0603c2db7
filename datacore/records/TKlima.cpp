/*
 * Ties the climate record to its 212-byte image and gives new objects the standard climate. One
 * table holds the byte offset of each member and most defaults; the constructor runs
 * StandardDefinition, which draws on that same table, so a default edited there changes what new
 * objects start with.
 */
#include "records/TKlima.h"

#include "core/LayoutRegister.h"

#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"

const image::LayoutVon<TKlima>& TKlima::ImageLayout()
{
    // Offsets are packed, whatever padding the class has in memory: ThetaInnenTau starts at 4,
    // right behind two int16 fields, and Kommentar ends the image at 162 + 50 = 212.
    static constexpr image::Feld<TKlima> felder[] = {
        image::F<&TKlima::Nachweisart>(0),
        image::F<&TKlima::Grenze05>(2),
        image::F<&TKlima::ThetaInnenTau>(4, 20.0),
        image::F<&TKlima::ThetaInnenVerdunstung>(12, 12.0),
        image::F<&TKlima::ThetaAussenTau>(20, -10.0),
        image::F<&TKlima::ThetaAussenVerdunstung>(28, 12.0),
        image::F<&TKlima::TemperaturZusatz1>(36, 5.0),
        image::F<&TKlima::TemperaturZusatz2>(44, -10.0),
        image::F<&TKlima::ThetaOberflaecheVerdunstung>(52, 12.0),
        image::F<&TKlima::PhiInnenTau>(60, 0.5),
        image::F<&TKlima::PhiInnenVerdunstung>(68, 0.7),
        image::F<&TKlima::PhiAussenTau>(76, 0.8),
        image::F<&TKlima::PhiAussenVerdunstung>(84, 0.7),
        image::F<&TKlima::DauerTau>(92, 1440.0),
        image::F<&TKlima::DauerVerdunstung>(100, 2160.0),
        image::F<&TKlima::AussenluftVerdunstung>(108),
        image::F<&TKlima::Eckformel>(110, 1),
        image::F<&TKlima::Name>(112, ""),
        image::F<&TKlima::Kommentar>(162, ""),
    };
    static constexpr image::LayoutVon<TKlima> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TKlima>();

TKlima::TKlima() { StandardDefinition(); }

void TKlima::StandardDefinition()
{
    ImageLayout().Vorgaben(*this);
    // Has to follow Vorgaben, whose table entry for Name is the empty string and would overwrite
    // this text.
    image::SetField(Name, DatacoreText(IDS_KLIMA_DIN4108_3)); // "Randbedingungen nach DIN 4108-3"
}
