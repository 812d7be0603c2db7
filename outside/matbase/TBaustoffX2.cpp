#include "matbase/TBaustoffX2.h"

#include "core/LayoutRegister.h"

#include <cstring>

const image::LayoutVon<TBaustoffX2>& TBaustoffX2::ImageLayout()
{
    using R = TBaustoffX2;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Anwender>(0),
        image::F<&R::LfdNummer>(2, -1),
        image::F<&R::Datenbank>(6, -1),
        image::F<&R::Gruppe>(8, -1),
        image::F<&R::Nummer>(10, -1),
        image::F<&R::Name>(14, ""),
        image::F<&R::Rohdichte>(49),
        image::F<&R::Lambda>(57),
        image::F<&R::MuMin>(65),
        image::F<&R::MuMax>(73),
        image::F<&R::Dicke>(81),
        image::F<&R::SpezWaermekapazitaet>(89),
        image::F<&R::Sd>(97),
        image::F<&R::SdVorgabe>(105),
        image::F<&R::GTi>(107, 1.0),
        image::F<&R::AbstrahlungInGTi>(115),
        image::F<&R::Absorptionsgrad>(116, 0.9),
        image::F<&R::Herstellerzeilen>(124, ""),
        image::Luecke<R>(349, 4),
        image::F<&R::Reserve1>(353),
        image::F<&R::Rw>(355),
        image::F<&R::Baustoffklasse>(363),
        image::F<&R::Feuerwiderstandsklasse>(365),
        image::F<&R::Schichtgrafik>(367),
        image::F<&R::Reserve2>(369),
        image::F<&R::Reserve3>(371),
        image::F<&R::LambdaUnbekannt>(373),
        image::F<&R::Reserve4>(377),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TBaustoffX2>();

TBaustoffX2::TBaustoffX2() : Anmerkungen(nullptr) { ImageLayout().Vorgaben(*this); }

TBaustoffX2::TBaustoffX2(const TBaustoffX2& o) : Anmerkungen(nullptr)
{
    ImageLayout().Kopieren(o, *this);
    if (o.Anmerkungen) std::strcpy(NewAnmerkungen(static_cast<int>(std::strlen(o.Anmerkungen)) + 1), o.Anmerkungen);
}

TBaustoffX2& TBaustoffX2::operator=(const TBaustoffX2& o)
{
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    if (o.Anmerkungen)
        std::strcpy(NewAnmerkungen(static_cast<int>(std::strlen(o.Anmerkungen)) + 1), o.Anmerkungen);
    else {
        delete[] Anmerkungen;
        Anmerkungen = nullptr;
    }
    return *this;
}

TBaustoffX2::~TBaustoffX2() { delete[] Anmerkungen; }

char* TBaustoffX2::NewAnmerkungen(int size)
{
    const size_t n = size > 0 ? static_cast<size_t>(size) : 1;
    char* neu = new char[n]();
    delete[] Anmerkungen;
    Anmerkungen = neu;
    return Anmerkungen;
}
