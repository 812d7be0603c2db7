#include "upgrader/en16-en19/TProjektVersion26.h"

#include "VariantenVorgaben.h"
#include "core/LayoutRegister.h"
#include "normtables/Primaerenergiefaktor.h"
#include "upgrader/common/VarianteLesen.h"
#include "upgrader/common/UpgraderIds.h"
#include "upgrader/common/UpgraderTexte.h"
#include "win/StringTable.h"

#include <cstring>

const image::LayoutVon<TProjektVersion26>& TProjektVersion26::ImageLayout()
{
    using R = TProjektVersion26;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0),
        image::F<&R::Nummer>(30),
        image::F<&R::Wert32>(32),
        image::F<&R::Wert159>(159),
        image::F<&R::Wert165>(165),
        image::F<&R::Wert171>(171),
        image::F<&R::Text261>(261),
        image::F<&R::Wert361>(361),
        image::F<&R::Text363>(363),
        image::F<&R::Wert413>(413),
        image::F<&R::Text10751>(10751),
        image::F<&R::Wert10811>(10811),
        image::F<&R::Text10813>(10813),
        image::F<&R::Wert10863>(10863),
        image::F<&R::Text10864>(10864),
        image::F<&R::Wert10914>(10914),
        image::F<&R::Wert10987>(10987),
        image::F<&R::Wert10995>(10995),
        image::F<&R::Wert11003>(11003),
        image::F<&R::Text11083>(11083),
        image::F<&R::Wert12083>(12083),
        image::F<&R::Energietraeger12179>(12179),
        image::F<&R::Wert12181>(12181),
        image::F<&R::CO2_12189>(12189),
        image::F<&R::Wert12197>(12197),
        image::F<&R::Wert12203>(12203),
        image::F<&R::Text12205>(12205),
        image::F<&R::Wert12255>(12255),
        image::F<&R::Wert12359>(12359),
        image::F<&R::CO2_12367>(12367),
        image::F<&R::Wert12375>(12375),
        image::F<&R::Text12388>(12388, "-"),
        image::S<&R::Klima>(15148),
        image::S<&R::Temperaturen>(15360),
        image::F<&R::Wert15416>(15416),
        image::F<&R::Text15430>(15430),
        image::F<&R::Wert15480>(15480),
        image::F<&R::Klimaregion>(15484),
        image::F<&R::Wetterstation>(15486),
        image::F<&R::Klimawerte>(15488),
        image::F<&R::Text15592>(15592),
        image::F<&R::Wert15642>(15642),
        image::F<&R::Klimatabelle>(15644),
        image::F<&R::Text19076>(19076),
        image::F<&R::Wert19126>(19126),
        image::F<&R::Text19195>(19195),
        image::Luecke<R>(21195, 76), // climate-data object and the eighteen lists
        image::F<&R::Wert21271>(21271),
        image::F<&R::Wert24155>(24155),
        image::F<&R::Wert24171>(24171),
        image::F<&R::Text24291>(24291),
        image::F<&R::Text24311>(24311),
        image::F<&R::Wert24331>(24331),
        image::S<&R::Energietraeger>(24783),
        image::F<&R::Wert25223>(25223),
        image::F<&R::CO2_25389>(25389),
        image::F<&R::CO2_25397>(25397),
        image::F<&R::Wert25405>(25405),
        image::F<&R::Wert25581>(25581, -2),
        image::F<&R::Wert25589>(25589),
        image::F<&R::Wert25597>(25597),
        image::F<&R::Wert25629>(25629),
        image::F<&R::Wert25757>(25757),
        image::F<&R::Wert25789>(25789),
        image::F<&R::Wert25901>(25901),
        image::F<&R::Text25935>(25935),
        image::F<&R::Wert26085>(26085),
        image::F<&R::Text26087>(26087),
        image::F<&R::Wert26237>(26237),
        image::F<&R::Text26239>(26239),
        image::F<&R::Wert26389>(26389),
        image::F<&R::Auswahl26390>(26390),
        image::F<&R::Wert26392>(26392),
        image::F<&R::Wert26400>(26400),
        image::F<&R::Wert26401>(26401),
        image::F<&R::Energietraegerindex26409>(26409),
        image::F<&R::Wert26411>(26411),
        image::F<&R::Wert26413>(26413),
        image::F<&R::CO2_26421>(26421),
        image::F<&R::Wert26429>(26429),
        image::F<&R::CO2_26437>(26437),
        image::F<&R::Wert26445>(26445),
        image::F<&R::Wert26447>(26447),
        image::F<&R::Wert26511>(26511, 0.7),
        image::F<&R::Auswahl26519>(26519),
        image::F<&R::Wert26527>(26527),
        image::F<&R::Wert26543>(26543),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TProjektVersion26>();

TProjektVersion26::TProjektVersion26()
{
    ImageLayout().Vorgaben(*this);
    Energietraeger = TEnergietraeger();
    Klima.StandardDefinition();
    Temperaturen = TTemperatur();
    LoadString(upgrade::Texte(), upgrade::IDS_STANDARDPROJEKT, Name, sizeof Name);             // "Standardprojekt"
    LoadString(upgrade::Texte(), upgrade::IDS_ZENTRAL, Text10813, sizeof Text10813); // "zentral"
    LoadString(upgrade::Texte(), upgrade::IDS_KEINE, Text10864, sizeof Text10864); // "keine"
    const int ausgabe = image::GetI16(Wert171, 223 - 171);  // the edition code at 223
    Wert10987 = Wert12181 = Wert26413 = GetPrimaerenergiefaktor(0, 0, ausgabe, 1.1);
    Wert10995 = CO2_12189 = CO2_26421 = GetCO2Aequivalent(0, 311.0, nullptr);
    Wert12359 = Wert26429 = GetPrimaerenergiefaktor(18, 0, ausgabe, 1.1);
    CO2_12367 = CO2_26437 = GetCO2Aequivalent(18, 311.0, nullptr);
    Wert26527[0] = 2;
    Wert26527[1] = 1;
    Wert26527[2] = 2;
    Wert26527[3] = 1;
    upgrade::KlimadatenNeu(*this);
    std::memcpy(Klimawerte, Klimadaten->Temperatur, sizeof Klimawerte);
    upgrade::StandardBereicheAnlegen(*this);
}

TProjektVersion26::TProjektVersion26(const TProjektVersion26& o) : TVariantenlisten()
{
    ImageLayout().Kopieren(o, *this);
    Energietraeger = o.Energietraeger;
    Klima = o.Klima;
    Temperaturen = o.Temperaturen;
    upgrade::KlimadatenNeu(*this);
    ListenKopieren(o);
    for (TPBauteilVersion26* p : PBauteile) {
        int16_t nummer = p->RBauteilNummer;
        p->RBauteil = RBauteile.FirstThat(RBTListCondFunc1Version26, &nummer);
    }
    upgrade::PlatzierungenVerknuepfen(*this);
}

image::Lesestatus TProjektVersion26::Oeffnen(FILE* file, upgrade::TLesestelle* stelle)
{
    return upgrade::VarianteLesen(*this, file, stelle) ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}
