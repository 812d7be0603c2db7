// The renewable-heat inputs of a variant: their image and their field-by-field copy.

#include "model/TEEWaermeGEingaben.h"

#include "core/LayoutRegister.h"

#include <cstring>

// The table and the layout are constexpr statics of the function, so the returned reference stays
// valid for the whole run and no caller owns it.
const image::LayoutVon<TEEWaermeGEingaben>& TEEWaermeGEingaben::ImageLayout()
{
    using R = TEEWaermeGEingaben;
    // The offsets are positions in the image, not in the struct: fields follow each other without
    // padding, so the 8-byte field at 37 ends where the next begins, at 45. The widths do not
    // follow the name prefixes: EditWP_fossilZaehler takes one byte (149 to 150),
    // RBStrahlungWohngebaeude four (45 to 49). Changing a member's width or inserting a field
    // shifts every later offset and with it the image. A second argument is the field's default,
    // given here for the five fields that start at 1.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::DateTimeAusstell>(0, 1),
        image::F<&R::CBAktDatum>(6),
        image::F<&R::RGBaumassnahme>(7),
        image::F<&R::CBKleiner50qm>(11),
        image::F<&R::CBBefreitesGebaeude>(12),
        image::F<&R::CBAusnahme>(13),
        image::F<&R::CBoxGebaeudeBefreit>(14),
        image::F<&R::CBoxAusnahme>(18),
        image::F<&R::CBDennochPruefen>(22),
        image::F<&R::CBUnterschriftdatei>(23),
        image::F<&R::CBNutzungStrahlung>(24),
        image::F<&R::CBNutzungBioGas>(25),
        image::F<&R::CBNutzungBioFluessig>(26),
        image::F<&R::CBNutzungBioFest>(27),
        image::F<&R::CBNutzungGeo>(28),
        image::F<&R::CBNutzungAbwaerme>(29),
        image::F<&R::CBNutzungKWK>(30),
        image::F<&R::CBNutzungEnEV>(31, 1),
        image::F<&R::CBNutzungNahwaerme>(32),
        image::F<&R::RGStrahlungDeckungsanteil>(33, 1),
        image::F<&R::EditStrahlungDeckungsanteil>(37),
        image::F<&R::RBStrahlungWohngebaeude>(45),
        image::F<&R::EditStrahlungAperturflaeche>(49),
        image::F<&R::RG_A_N_Kalorium>(57),
        image::F<&R::EditStrahlungA_N>(61),
        image::F<&R::CBSolarKeymark>(69),
        image::F<&R::EditGasBioDeckungsanteil>(70),
        image::F<&R::CBGasBioKWKAnlage>(78),
        image::F<&R::RGGasBioBescheinigung>(79),
        image::F<&R::CBGasBioErdgasqualitaet>(83),
        image::F<&R::CBGasBioBesteTechnik>(84),
        image::F<&R::CBGasBioEE>(85),
        image::F<&R::EditFluessigBioDeckungsanteil>(86),
        image::F<&R::CBFluessigBioHeizkessel>(94),
        image::F<&R::RGFluessigBioBescheinigung>(95),
        image::F<&R::CBFluessigBioNachV>(99),
        image::F<&R::CBFluessigBioNachVErfuellt>(100),
        image::F<&R::EditFestBioDeckungsanteil>(101),
        image::F<&R::CBFestBioBedingung1>(109),
        image::F<&R::CBFestBioBedingung2>(110),
        image::F<&R::CBFestBioBedingung3>(111),
        image::F<&R::RGFestBioBescheinigung>(112),
        image::F<&R::CBWP_elektrisch>(116, 1),
        image::F<&R::CBWP_fossil>(117),
        image::F<&R::CBWP_andere>(118),
        image::F<&R::EditWP_elektrischDeckungsanteil>(119),
        image::F<&R::cxCBWP_elektrischArt>(127),
        image::F<&R::CBWP_elektrischWW>(131),
        image::F<&R::CBWP_elektrischZaehler>(132),
        image::F<&R::EditWP_elektrischArbeitszahlVorh>(133),
        image::F<&R::EditWP_fossilDeckungsanteil>(141),
        image::F<&R::EditWP_fossilZaehler>(149),
        image::F<&R::EditWP_fossilArbeitszahlVorh>(150),
        image::F<&R::EditWP_andereDeckungsanteil>(158),
        image::F<&R::EditWP_andereBezeichnung>(166),
        image::F<&R::CBAbwaermeWP_elektrisch>(266, 1),
        image::F<&R::CBAbwaermeWP_fossil>(267),
        image::F<&R::CBAbwaermeRLTMitWRG>(268),
        image::F<&R::CBAbwaermeAndereAnlage>(269),
        image::F<&R::EditAbwaermeWP_elektrischDeckungsanteil>(270),
        image::F<&R::cxCBAbwaermeWP_elektrischArt>(278),
        image::F<&R::CBAbwaermeWP_elektrischWW>(282),
        image::F<&R::CBAbwaermeWP_elektrischZaehler>(283),
        image::F<&R::EditAbwaermeWP_elektrischArbeitszahlVorh>(284),
        image::F<&R::EditAbwaermeWP_fossilDeckungsanteil>(292),
        image::F<&R::EditAbwaermeWP_fossilZaehler>(300),
        image::F<&R::EditAbwaermeWP_fossilArbeitszahlVorh>(301),
        image::F<&R::EditAbwaermeRLTMitWRGDeckungsanteil>(309),
        image::F<&R::EditAbwaermeRLTMitWRGGradVorh>(317),
        image::F<&R::EditAbwaermeRLTMitWRGLeistungszahl>(325),
        image::F<&R::EditAbwaermeWP_AndereAnlageDeckungsanteil>(333),
        image::F<&R::CBAbwaermeWP_AndereAnlageStandDerTechnik>(341),
        image::F<&R::EditAbwaerme_andereBezeichnung>(342),
        image::F<&R::EditKWKDeckungsanteil>(442),
        image::F<&R::CBKWKEffizienz>(450),
        image::F<&R::RGKWKAnlagenbetreiber>(451),
        image::F<&R::RGKWKBescheinigung>(455),
        image::F<&R::RGEnEV>(459),
        image::F<&R::EditQPVorhanden>(463),
        image::F<&R::EditQPZulaessig>(471),
        image::F<&R::EditQPUnterschreitung>(479),
        image::F<&R::EditHTVorhanden>(487),
        image::F<&R::EditHTZulaessig>(495),
        image::F<&R::EditHTUnterschreitung>(503),
        image::F<&R::CBNichtwohngebaeude>(511),
        image::F<&R::CBEnEVQPKeineAnf>(512),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Runs during static initialisation for its side effect; the bool only gives the call a place and
// is not read.
[[maybe_unused]] static const bool eeWaermeGEingetragen = image::Registrieren<TEEWaermeGEingaben>();

namespace {
// Both arrays must have the same length N, or the call does not compile. Source and target must
// not overlap, since memcpy is used.
template <size_t N> void TextKopieren(const char (&von)[N], char (&nach)[N])
{
    // Looks at no more than N - 1 characters, so a field without a terminator is cut to 99 of its
    // 100 bytes and room for the zero remains.
    const size_t n = strnlen(von, N - 1);
    std::memcpy(nach, von, n);
    // Clears the whole rest, not just one byte: a text of 4 characters in a field of 100 is
    // followed by 96 zeros, and no remains of an older, longer text survive behind the terminator.
    std::memset(nach + n, 0, N - n);
}
} // namespace

// Copies all inputs; with mitNichtwohngebaeude false the target keeps its own CBNichtwohngebaeude.
// For example, with 1 in the source and 0 in the target, the result is 0 when the flag is false
// and 1 when it is true.
void EEWaermeGKopieren(const TEEWaermeGEingaben& von, TEEWaermeGEingaben& nach, bool mitNichtwohngebaeude)
{
    // Saved before the assignment below overwrites it.
    const uint8_t nichtwohn = nach.CBNichtwohngebaeude;
    char text1[100], text2[100];
    // The detour through local buffers keeps source and target of each memcpy apart even when von
    // and nach are the same object. The buffers need no initial value, as TextKopieren writes all
    // 100 bytes.
    TextKopieren(von.EditWP_andereBezeichnung, text1);
    TextKopieren(von.EditAbwaerme_andereBezeichnung, text2);
    // Every other member is a number: copied member by member by the assignment.
    nach = von;
    // Has to come after the assignment, which copies the arrays as they are, including bytes
    // behind the terminator; the cleared texts replace them.
    std::memcpy(nach.EditWP_andereBezeichnung, text1, sizeof text1);
    std::memcpy(nach.EditAbwaerme_andereBezeichnung, text2, sizeof text2);
    if (!mitNichtwohngebaeude) nach.CBNichtwohngebaeude = nichtwohn;
}
