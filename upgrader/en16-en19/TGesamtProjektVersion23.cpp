/*
 * Describes, presets and reads the whole projects of three consecutive format versions, each with
 * its own byte image, so that the fixed offsets of a file stay independent of how the compiler
 * lays out the C++ classes. Constructors and Oeffnen pass the object itself to shared functions of
 * upgrade; what differs between the classes is the layout table and the numbers given to the
 * preset. The variants lie outside the image, in the list Varianten. TGesamtProjektVersion24 also
 * searches that list to find a free variant name.
 */
#include "upgrader/en16-en19/TGesamtProjektVersion23.h"

#include "GesamtProjektVorgaben.h"
#include "core/LayoutRegister.h"
#include "core/Zahltext.h"

#include <cstdlib>
#include <cstring>


// The fields follow one another without holes: an offset plus the field's size is the next offset.
// Wert6590 has 4616 bytes, so the next field starts at 6590 + 4616 = 11206. The last field ends at
// 56814 + 13 = 56827, and the 8-byte gap completes the 56,835 bytes named in the return type.
// Changing a member's size therefore means moving the offsets behind it and the total.
const image::LayoutVon<TGesamtProjektVersion23>& TGesamtProjektVersion23::ImageLayout()
{
    using R = TGesamtProjektVersion23;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),          image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520),     image::F<&R::Wert6584>(6584),
        image::F<&R::AktVarianteMerken>(6585), image::F<&R::AktVarianteIndex>(6586),
        image::F<&R::Wert6590>(6590),        image::F<&R::Wert11206>(11206),
        image::F<&R::Text11208>(11208),      image::S<&R::Energietraeger1>(11220),
        image::S<&R::Energietraeger2>(11660), image::F<&R::Wert12100>(12100),
        image::F<&R::Wert12103>(12103),      image::F<&R::Wert12104>(12104),
        image::F<&R::Wert12110>(12110),      image::F<&R::Wert12111>(12111),
        image::F<&R::Wert12153>(12153),      image::F<&R::Wert12165>(12165),
        image::F<&R::Wert12170>(12170),      image::F<&R::Wert40971>(40971),
        image::F<&R::Wert45435>(45435),      image::F<&R::Wert45436>(45436),
        image::F<&R::Wert45484>(45484),      image::F<&R::Wert45490>(45490),
        image::F<&R::Wert45538>(45538),      image::F<&R::Wert45586>(45586),
        image::F<&R::Wert48973>(48973),      image::F<&R::Wert48975>(48975),
        image::F<&R::Wert48981>(48981),      image::F<&R::Wert48982>(48982),
        image::F<&R::Wert48995>(48995),      image::F<&R::Text49641>(49641),
        image::F<&R::Text49769>(49769),      image::F<&R::Text49774>(49774),
        image::F<&R::Wert49902>(49902),      image::F<&R::Text50041>(50041),
        image::F<&R::Text50169>(50169),      image::F<&R::Text50174>(50174),
        image::F<&R::Text50302>(50302),      image::F<&R::Text50307>(50307),
        image::F<&R::Wert50435>(50435),      image::F<&R::Wert50876>(50876),
        image::F<&R::Wert50910>(50910),      image::F<&R::Wert52543>(52543),
        image::F<&R::Text52554>(52554),      image::F<&R::Text52714>(52714),
        image::F<&R::Text54762>(54762),      image::F<&R::Wert56810>(56810),
        image::F<&R::Wert56814>(56814),
        image::Luecke<R>(56827, 8), // variant list and current variant
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Wert6584 has two bytes here instead of one, which moves AktVarianteMerken to 6586 and
// AktVarianteIndex to 6587. The total is 63560 + 13 + 8 = 63,581 bytes.
const image::LayoutVon<TGesamtProjektVersion24>& TGesamtProjektVersion24::ImageLayout()
{
    using R = TGesamtProjektVersion24;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),          image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520),     image::F<&R::Wert6584>(6584),
        image::F<&R::AktVarianteMerken>(6586), image::F<&R::AktVarianteIndex>(6587),
        image::F<&R::Wert6591>(6591),        image::S<&R::Energietraeger1>(11228),
        image::S<&R::Energietraeger2>(11668), image::F<&R::Wert12108>(12108),
        image::F<&R::Wert49340>(49340),      image::F<&R::Text50002>(50002),
        image::F<&R::Text50130>(50130),      image::F<&R::Text50135>(50135),
        image::F<&R::Wert50263>(50263),      image::F<&R::Wert50391>(50391),
        image::F<&R::Text50402>(50402),      image::F<&R::Text50530>(50530),
        image::F<&R::Text50535>(50535),      image::F<&R::Text50663>(50663),
        image::F<&R::Text50668>(50668),      image::F<&R::Wert50796>(50796),
        image::F<&R::Wert51237>(51237),      image::F<&R::Wert51271>(51271),
        image::F<&R::Wert63560>(63560),
        image::Luecke<R>(63573, 8), // variant list and current variant
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Same offsets as in TGesamtProjektVersion24 up to 12108. Behind that run the texts sit one byte
// further on (50002 becomes 50003), and from the next group of texts on ten bytes (50402 becomes
// 50412).
const image::LayoutVon<TGesamtProjektVersion25>& TGesamtProjektVersion25::ImageLayout()
{
    using R = TGesamtProjektVersion25;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),          image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520),     image::F<&R::Wert6584>(6584),
        image::F<&R::AktVarianteMerken>(6586), image::F<&R::AktVarianteIndex>(6587),
        image::F<&R::Wert6591>(6591),        image::S<&R::Energietraeger1>(11228),
        image::S<&R::Energietraeger2>(11668), image::F<&R::Wert12108>(12108),
        image::F<&R::Text50003>(50003),      image::F<&R::Text50131>(50131),
        image::F<&R::Text50136>(50136),      image::F<&R::Wert50264>(50264),
        image::F<&R::Text50412>(50412),      image::F<&R::Text50540>(50540),
        image::F<&R::Text50545>(50545),      image::F<&R::Text50673>(50673),
        image::F<&R::Text50678>(50678),      image::F<&R::Wert50806>(50806),
        image::F<&R::Wert51247>(51247),      image::F<&R::Wert51281>(51281),
        image::F<&R::Wert63566>(63566),      image::F<&R::Wert63570>(63570),
        image::Luecke<R>(63583, 8), // variant list and current variant
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// The variable exists so that its initialiser runs during static initialisation. && stops at the
// first false, so a failed registration would leave the classes after it unregistered.
[[maybe_unused]] static const bool layoutsEingetragen = image::Registrieren<TGesamtProjektVersion23>() &&
                                                        image::Registrieren<TGesamtProjektVersion24>() &&
                                                        image::Registrieren<TGesamtProjektVersion25>();


TGesamtProjektVersion23::TGesamtProjektVersion23(const char* ordner)
{
    // The members declared in the class have no initialisers, so their starting values depend on
    // this call. 11208, 50435, 50876, 12111, 48975 and 48982 are field starts in the layout above;
    // 10689, 10701 and 11001 lie inside Wert6590. If the layout moves, these numbers have to move
    // with it.
    upgrade::GesamtProjektVoreinstellen(*this, ordner, {10689, 10701, 11001, 11208, 50435, 50876, 12111, 48975, 48982, false});
}

TGesamtProjektVersion24::TGesamtProjektVersion24(const char* ordner)
{
    upgrade::GesamtProjektVoreinstellen(*this, ordner, {10690, 10702, 11002, 11216, 50796, 51237, 12123, 49333, 49342, true});
}

TGesamtProjektVersion25::TGesamtProjektVersion25(const char* ordner)
{
    // Differs from the TGesamtProjektVersion24 list in two numbers: 50796 and 51237 became 50806
    // and 51247, because the fields starting there sit ten bytes later.
    upgrade::GesamtProjektVoreinstellen(*this, ordner, {10690, 10702, 11002, 11216, 50806, 51247, 12123, 49333, 49342, true});
}

upgrade::Ergebnis TGesamtProjektVersion23::Oeffnen(const char* pfad) { return upgrade::GesamtProjektLesen(*this, pfad); }
upgrade::Ergebnis TGesamtProjektVersion24::Oeffnen(const char* pfad) { return upgrade::GesamtProjektLesen(*this, pfad); }
upgrade::Ergebnis TGesamtProjektVersion25::Oeffnen(const char* pfad) { return upgrade::GesamtProjektLesen(*this, pfad); }

// Compares byte for byte, so "Haus" and "haus" are different names. Position -1 excludes no
// variant, since i counts from 0.
bool TGesamtProjektVersion24::IstNameVorhanden(const std::string& name, int position) const
{
    int i = 0;
    for (const TProjektVersion24* v : Varianten) {
        // strnlen stops at the end of the field, so a name filling it without a terminating zero
        // is still read within bounds.
        if (i != position && name == std::string(v->Name, ::strnlen(v->Name, sizeof v->Name))) return true;
        ++i;
    }
    return false;
}

// Changes no variant; storing the returned name is left to the caller. If "Haus(9)" is taken, auf
// is 4, innen "9" and the stem "Haus", so "Haus(10)" is tried first, then "Haus(11)".
std::string TGesamtProjektVersion24::GueltigenNamenSetzen(const std::string& name, int position) const
{
    constexpr size_t breite = sizeof(TProjektVersion24::Name) - 1; // 29 characters
    // Cut before the search, because two longer names that share their first 29 characters would
    // be identical once stored.
    const std::string gegeben = name.substr(0, breite);
    if (!IstNameVorhanden(gegeben, position)) return gegeben;
    // A number in brackets at the end is counted on; any other name gets "(1)".
    std::string stamm = gegeben;
    long zaehler = 0;
    // The size test keeps size() - 2 from wrapping around. Searching backwards finds the last
    // opening bracket: "Haus(alt)(3)" gives 9 and keeps "Haus(alt)" as the stem.
    const size_t auf = gegeben.size() >= 2 && gegeben.back() == ')' ? gegeben.rfind('(', gegeben.size() - 2)
                                                                     : std::string::npos;
    if (auf != std::string::npos) {
        const std::string innen = gegeben.substr(auf + 1, gegeben.size() - auf - 2);
        const double wert = zahltext::FuehrendeZahl(innen);
        // The bounds keep the cast to long in range. Outside them the brackets remain part of the
        // stem and a new pair is appended.
        if (wert >= 1.0 && wert < 1e6) {
            zaehler = static_cast<long>(wert);
            stamm = gegeben.substr(0, auf);
        }
    }
    // Each round gives a name no earlier round gave, so one more round than there are
    // variants always ends.
    for (size_t runde = 0; runde <= Varianten.GetItemsInContainer(); ++runde) {
        const std::string nummer = "(" + std::to_string(++zaehler) + ")";
        // Room for the number is taken from the end of the stem: of 29 characters, 26 remain
        // before "(1)" and 25 before "(10)". A shorter stem is kept whole.
        const std::string kandidat = stamm.substr(0, breite - nummer.size()) + nummer;
        if (!IstNameVorhanden(kandidat, position)) return kandidat;
    }
    return gegeben;
}
