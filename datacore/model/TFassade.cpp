/*
 * Builds, copies, stores and reloads a facade record, and answers a few questions about its kind
 * and its irradiance. One field table drives the defaults, the copying and the file image, while
 * the placements and comment lines live in two lists outside that table, so the constructors, the
 * assignment and the file methods each treat them separately. In the file the two list counts come
 * first, then the fixed image, then the placements and last the comment lines; Speichern and
 * Oeffnen must keep the same order. The remaining methods only read the fields and change nothing
 * in the facade.
 */
#include "model/TFassade.h"

#include "core/LayoutRegister.h"
#include "core/Speicherbedarf.h"
#include "normtables/TMeteorologischeDaten.h"
#include "normtables/TNormtabelle.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"

const image::LayoutVon<TFassade>& TFassade::ImageLayout()
{
    using R = TFassade;
    // Each entry gives a member its byte offset and, where needed, a default. The offsets run
    // without holes: Name starts at 2 and takes 30 bytes, the two gaps for the lists fill 32 to
    // 39, and Fassadentyp follows at 40. The last entry starts at 1560 with 3 bytes, which gives
    // the 1563 bytes of the declared layout. Resizing a member therefore shifts every offset after
    // it and breaks the reading of stored files.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Nummer>(0, -1),
        image::F<&R::Name>(2, ""),
        image::Luecke<R>(32, 4), // placements
        image::Luecke<R>(36, 4), // comment lines
        image::F<&R::Fassadentyp>(40),
        image::F<&R::FassadeZusatz>(42),
        image::F<&R::H_T>(44),
        image::F<&R::H_TZusatz>(60),
        image::F<&R::Monatswerte>(68),
        image::F<&R::H_TZusatz2>(164),
        image::F<&R::Q_S_Glasvorbau>(172),
        image::F<&R::Q_S>(284),
        image::F<&R::FlaecheGesamt>(300),
        image::F<&R::FlaecheFenster>(308),
        image::F<&R::FassadenWert1>(316, 1.0),
        image::F<&R::FassadenWert2>(324, 1.0),
        image::F<&R::U_Mittel>(332),
        image::F<&R::Orientierung>(340),
        image::F<&R::Neigung>(342, 90.0),
        image::F<&R::FormfaktorHimmel>(350, 0.5),
        image::F<&R::Sonnenschutz1>(358, ""),
        image::F<&R::F_C1>(439, 1.0),
        image::F<&R::Sonnenschutz2>(447, ""),
        image::F<&R::F_C>(528, 1.0),
        image::F<&R::F_h>(536, 0.9),
        image::F<&R::F_o>(544, 1.0),
        image::F<&R::F_f>(552, 1.0),
        image::F<&R::Verschattungseingaben>(560),
        image::F<&R::Q_S_Opak>(584),
        image::F<&R::Q_S_TWD>(696),
        image::F<&R::ZaehltVorgabe>(808, 1),
        image::F<&R::Zaehlt>(809, 1),
        image::F<&R::IstFassade>(810),
        image::F<&R::Vorhangfassade>(811),
        image::F<&R::VorhangfassadeZusatz>(812),
        image::F<&R::VorhangfassadeErsetzt>(813),
        image::F<&R::FuellungErsetzt>(814),
        image::F<&R::VorhangfassadeSonderverglasung>(815),
        image::F<&R::U_Vorhangfassade>(816),
        image::F<&R::VorhangfassadePruefung>(824),
        image::F<&R::U_MaxVorhangfassade>(826, -1.0),
        image::F<&R::FensterAnforderungErfuellt>(834, 1),
        image::F<&R::FensterFugenklasseErfuellt>(836, 1),
        image::F<&R::FensterHeizkoerper>(838),
        image::F<&R::Erdreichart>(840),
        image::F<&R::Erdreichmerker>(842),
        image::F<&R::Reserve843>(843, 4),
        image::F<&R::Erdreichtext>(845, ""),
        image::F<&R::Reserve895>(895, 2.0),
        image::F<&R::Reserve903>(903, 2.0),
        image::F<&R::F_xErhoehen>(911),
        image::F<&R::BodenplatteVarianten>(912),
        image::F<&R::Reserve913>(913),
        image::F<&R::Perimeter>(921),
        image::F<&R::Erdreichwerte>(929),
        image::F<&R::Reserve961>(961),
        image::F<&R::Erdreichwerte2>(963),
        image::F<&R::Reserve987>(987, 0.02),
        image::F<&R::Erdreichwerte3>(995),
        image::F<&R::FlaecheBodenplatte>(1011),
        image::F<&R::FlaecheKellerwand>(1019),
        image::F<&R::B_Strich>(1027),
        image::F<&R::Erdreichergebnisse>(1035),
        image::F<&R::Reserve1139>(1139, 0.3),
        image::F<&R::Reserve1147>(1147),
        image::F<&R::Kellermerker>(1171),
        image::F<&R::Perimeterdaemmung>(1172),
        image::F<&R::TrennwandZaehlt>(1173),
        image::F<&R::Unbeheiztart>(1175),
        image::F<&R::GlasvorbauVerglasung>(1177, 2),
        image::F<&R::GlasvorbauMerker>(1179),
        image::F<&R::GlasvorbauWert1>(1180),
        image::F<&R::GlasvorbauWert2>(1188, 0.5),
        image::F<&R::GlasvorbauF_S>(1196, 1.0),
        image::F<&R::GlasvorbauF_C>(1204, 1.0),
        image::F<&R::GlasvorbauWert3>(1212),
        image::F<&R::GlasvorbauRahmenanteil>(1220, 30.0),
        image::F<&R::GlasvorbauWert4>(1228),
        image::F<&R::GlasvorbauVerglasungText>(1236, ""),
        image::F<&R::Glasvorbau_g>(1317, 0.6),
        image::F<&R::GlasvorbauBodenflaeche>(1325),
        image::F<&R::GlasvorbauWert5>(1333),
        image::F<&R::Bodenoberflaeche>(1341, ""),
        image::F<&R::AlphaBoden>(1422, 0.6),
        image::F<&R::Wandoberflaeche>(1430, ""),
        image::F<&R::AlphaWand>(1511, 0.4),
        image::F<&R::Glasvorbauergebnisse>(1519),
        image::F<&R::AnforderungAusgenommen>(1559),
        image::F<&R::Reserve1560>(1560),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// The initializer is run for its side effect of entering the layout in the register; nothing reads
// the flag itself.
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TFassade>();

namespace {

// A default text of the string table, cut to 79 characters as its 80-byte buffer holds them.
template <size_t N> void TextVorgabe(char (&feld)[N], unsigned id)
{
    std::string t = DatacoreText(id);
    if (t.size() > 79) t.resize(79);
    image::SetField(feld, t);
}

} // namespace

TFassade::TFassade() : Kommentare(true)
{
    // Must come first: the table sets the text fields to empty strings, which the lines below then
    // replace. The factors belonging to these texts stay as the table gives them, such as 1.0 for
    // both sun protections and 0.6 and 0.4 for the floor and wall absorption.
    ImageLayout().Vorgaben(*this);
    image::SetField(Name, DatacoreText(IDS_UNBENANNT)); // "unbenannt"
    TextVorgabe(Sonnenschutz1, 7611);            // "Ohne Sonnenschutzvorrichtungen"
    TextVorgabe(Sonnenschutz2, 7611);
    TextVorgabe(GlasvorbauVerglasungText, 7613); // "Wärmeschutzverglasung"
    TextVorgabe(Bodenoberflaeche, 7614);         // "gedeckter Anstrich"
    TextVorgabe(Wandoberflaeche, 7615);          // "heller Anstrich"
}

TFassade::TFassade(const TFassade& o) : Kommentare(true)
{
    ImageLayout().Kopieren(o, *this);
    // The table covers no list, so the entries are added one by one; the copy gets its own list of
    // placements.
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
    InitTextListe(Kommentare, o.Kommentare);
}

TFassade& TFassade::operator=(const TFassade& o)
{
    // Without this test a self-assignment would flush the lists it is about to copy from and lose
    // all placements and comment lines.
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    PlatzierungListe.Flush();
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
    Kommentare.Flush(Delete);
    InitTextListe(Kommentare, o.Kommentare);
    return *this;
}

int TFassade::GetIndex(const TTypNummer& t) const { return TypNummerIndex(PlatzierungListe, t); }

int TFassade::Speicherbedarf() const
{
    // Sums the image sizes of the facade and of its list entries, not the in-memory object sizes.
    // With both lists empty, the 1563 bytes of the facade alone are scaled by 1.2.
    const long bytes =
        static_cast<long>(image::LayoutVon<TTextString>::Groesse * Kommentare.GetItemsInContainer() +
                          image::LayoutVon<TTypNummer>::Groesse * PlatzierungListe.GetItemsInContainer() +
                          image::LayoutVon<TFassade>::Groesse);
    return static_cast<int>(image::SpeicherProdukt(bytes, 1.2));
}

image::Lesestatus TFassade::Oeffnen(FILE* file)
{
    // Emptied before anything is read, so reloading into a used facade does not append to old
    // entries; a read that fails at the counts leaves both lists empty.
    PlatzierungListe.Flush();
    Kommentare.Flush(Delete);
    uint8_t zahlen[4];
    // A facade cut off in its counts or image is not read, and says so.
    if (image::LeseBlock(file, zahlen, 4) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    const int nPlatzierungen = image::GetI16(zahlen, 0);
    const int nKommentare = image::GetI16(zahlen, 2);
    // Placements precede the comment lines in the file, so a cut here ends the reading with no
    // comment line loaded.
    if (!TypNummernLesen(file, nPlatzierungen, PlatzierungListe)) return image::Lesestatus::Abgeschnitten;
    // A comment count of zero or less counts as fully read, without touching the file again.
    return nKommentare <= 0 || AddTextStringToList(file, nKommentare, Kommentare) ? image::Lesestatus::Gelesen
                                                                                  : image::Lesestatus::Abgeschnitten;
}

bool TFassade::Speichern(FILE* file) const
{
    uint8_t zahlen[4];
    image::PutI16(zahlen, 0, static_cast<int16_t>(PlatzierungListe.GetItemsInContainer()));
    image::PutI16(zahlen, 2, static_cast<int16_t>(Kommentare.GetItemsInContainer()));
    // The chain stops at the first failed write, so false can leave a partly written record behind
    // in the file.
    return image::SchreibeBlock(file, zahlen, 4) && ImageLayout().SchreibenDatei(*this, file) &&
           TypNummernSchreiben(file, PlatzierungListe) &&
           WriteTextStringListToFile(file, static_cast<int>(Kommentare.GetItemsInContainer()), Kommentare);
}

// Unbeheiztart is meaningful only for an unheated boundary; a 2 left in it after the type changed
// does not make a sunspace.
bool TFassade::IsGlasvorbau() const { return Fassadentyp == FassadeUnbeheizt && Unbeheiztart == 2; }

// Overwrites the whole array, so earlier entries of the caller are lost. Entries 25 and 26 are
// independent and can both be set, but only for a curtain wall to outside air.
void TFassade::FilterAenderungBauteile(bool filter[AnzahlFilter]) const
{
    for (int i = 0; i < AnzahlFilter; ++i) filter[i] = false;
    if (Fassadentyp != FassadeAussenluft || !Vorhangfassade) return;
    if (VorhangfassadeErsetzt) filter[25] = true;
    if (FuellungErsetzt) filter[26] = true;
}

double TFassade::I_S(const TMeteorologischeDaten* klima, int monat) const
{
    // Tested before the climate data, so a facade without irradiation yields a true 0 even when no
    // climate object is given, where others yield NaN.
    if (Orientierung == KeineStrahlung) return 0.0;
    if (!klima || monat < 0 || monat > 11) return normtables::KeinWert();
    // Row 32 follows the 8 directions times 4 tilt classes in rows 0 to 31. A tilt of up to 15
    // degrees counts as horizontal whatever the direction.
    if (Neigung <= 15.0 || Orientierung == Horizontal) return klima->Strahlung[32][monat];
    // Upper bounds are inclusive: 37.5 degrees is still class 0, 75 is class 2, and a vertical
    // wall at 90 is class 3.
    const int klasse = Neigung <= 37.5 ? 0 : Neigung <= 52.5 ? 1 : Neigung <= 75.0 ? 2 : 3;
    // Codes 8 and 9 have already returned, so 0 to 7 remain as valid directions; any code outside
    // the range is read as south. An east facade (3) tilted 60 degrees takes row 4 * 3 + 2 = 14.
    const int richtung = Orientierung < 0 || Orientierung > 9 ? 0 : Orientierung;
    return klima->Strahlung[4 * richtung + klasse][monat];
}

// The key must point to a 16-bit integer, since it is cast unchecked; a null key matches no
// facade.
bool FassadeListCondFunc1(const TFassade& fassade, void* key)
{
    return key && fassade.Nummer == *static_cast<const int16_t*>(key);
}
