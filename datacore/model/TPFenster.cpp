/*
 * Gives a placed window its stored image, its copying and ordering, its reading and writing, and
 * its energy calculation. One field table drives defaults, copying and file access of the plain
 * fields, while the type pointer and the two lists are handled by hand beside it. Reading leaves
 * the type pointer null, so the window type must be linked before EnEV computes anything. EnEV
 * lets the window type, which other placements may share, calculate itself first and then derives
 * the window's own factors, areas and gains from it; I_S only looks up climate values.
 */
#include "model/TPFenster.h"

#include "core/LayoutRegister.h"
#include "core/Speicherbedarf.h"
#include "model/TRFenster.h"
#include "normtables/TMeteorologischeDaten.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"

// The first number of an entry is its byte offset, the second the default that Vorgaben writes.
// Fields are packed without padding: Sonnenschutz1 starts at 122 and takes 81 bytes, so F_C1
// starts at 203. Moving an offset changes what stored records mean. The gaps keep the room of the
// pointer and the two lists, which WerteKopieren and Oeffnen must therefore treat themselves.
const image::LayoutVon<TPFenster>& TPFenster::ImageLayout()
{
    using R = TPFenster;
    static constexpr image::Feld<R> felder[] = {
        image::Luecke<R>(0, 4), // window type
        image::F<&R::RFensterNummer>(4, -1),
        image::F<&R::Nummer>(6, -1),
        image::F<&R::Reserve8>(8, -1),
        image::F<&R::Name>(12, ""),
        image::F<&R::Kurztext>(42, ""),
        image::F<&R::Reserve53>(53),
        image::F<&R::AnforderungNichtErfuellt>(57),
        image::F<&R::FugenklasseErfuellt>(59, 1),
        image::Luecke<R>(61, 4), // dimension list
        image::Luecke<R>(65, 4), // placement list
        image::F<&R::Flaeche>(69),
        image::F<&R::NettoFlaeche>(77),
        image::F<&R::GesamtFlaeche>(85),
        image::F<&R::GesamtNettoFlaeche>(93),
        image::F<&R::Orientierung>(101, West),
        image::F<&R::Neigung>(103, 90.0),
        image::F<&R::FassadeNummer>(111, -1),
        image::F<&R::IstTraeger>(113),
        image::F<&R::TraegerArt>(115, -1),
        image::F<&R::TraegerNummer>(117, -1),
        image::F<&R::InUmfassung>(119, 1),
        image::F<&R::Heizkoerper>(120),
        image::F<&R::Sonnenschutz1>(122, ""),
        image::F<&R::F_C1>(203, 1.0),
        image::F<&R::Sonnenschutz2>(211, ""),
        image::F<&R::F_C>(292, 1.0),
        image::F<&R::F_h>(300, 0.9),
        image::F<&R::F_o>(308, 1.0),
        image::F<&R::F_f>(316, 1.0),
        image::F<&R::Verschattungseingaben>(324),
        image::F<&R::F_S>(348, 0.9),
        image::F<&R::F_CRechenwert>(356, 1.0),
        image::F<&R::F_W>(364, 0.9),
        image::F<&R::gEff>(372),
        image::F<&R::l_g>(380),
        image::F<&R::l_p>(388),
        image::F<&R::DeltaU_Psi>(396),
        image::F<&R::Anzahl>(404, 1),
        image::F<&R::A_Eff>(408),
        image::F<&R::Reserve416>(416),
        image::F<&R::F_xEigen>(432),
        image::F<&R::F_xText>(433, ""),
        image::F<&R::F_x>(533, 1.0),
        image::F<&R::H_T>(549),
        image::F<&R::H_WB>(565),
        image::F<&R::Q_SMonat>(581),
        image::F<&R::Q_SVereinfacht>(589),
        image::F<&R::I_SHP>(597),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TPFenster>();

TPFenster::TPFenster() : RFenster(nullptr)
{
    // The table has to come first, because it sets both sun-protection texts to empty.
    ImageLayout().Vorgaben(*this);
    const std::string ohne = DatacoreText(IDS_OHNE_SONNENSCHUTZ); // "Ohne Sonnenschutzvorrichtungen"
    image::SetField(Sonnenschutz1, ohne);
    image::SetField(Sonnenschutz2, ohne);
}

TPFenster::TPFenster(const TPFenster& o) { WerteKopieren(o); }

TPFenster& TPFenster::operator=(const TPFenster& o)
{
    // Without this check a self-assignment would empty the lists it is about to copy from.
    if (this == &o) return *this;
    DimListe.Flush(Delete);
    PlatzierungListe.Flush();
    WerteKopieren(o);
    return *this;
}

void TPFenster::WerteKopieren(const TPFenster& o)
{
    // Appends to the lists, so they must be empty on entry: the copy constructor starts with new
    // ones and the assignment flushes them first. The type pointer still leads to the source's
    // type; a copy for another variant has to be relinked.
    ImageLayout().Kopieren(o, *this);
    RFenster = o.RFenster;
    for (const TDimVolumen* d : o.DimListe) DimListe.AddNachGleichen(new TDimVolumen(*d));
    for (const TTypNummer& t : o.PlatzierungListe) PlatzierungListe.Add(t);
}

bool TPFenster::operator==(const TPFenster& o) const
{
    if (Nummer != -1) return Nummer == o.Nummer;
    return RFenster && o.RFenster && RFenster->Schluessel == o.RFenster->Schluessel;
}

bool TPFenster::operator<(const TPFenster& o) const
{
    // Numbered placements before unnumbered ones, whichever of the two is asked; among
    // these a window without a type before the others.
    const bool ohne = Nummer == -1, andereOhne = o.Nummer == -1;
    if (ohne != andereOhne) return andereOhne;
    if (!ohne) return Nummer < o.Nummer;
    // Two windows without a type are neither before the other, as a strict ordering requires.
    if (!RFenster || !o.RFenster) return !RFenster && o.RFenster;
    return RFenster->Schluessel < o.RFenster->Schluessel;
}

bool PFensterListCondFunc1(const TPFenster& fenster, void* key)
{
    return key && fenster.Nummer == *static_cast<const int16_t*>(key);
}

image::Lesestatus TPFenster::Oeffnen(FILE* file)
{
    DimListe.Flush(Delete);
    PlatzierungListe.Flush();
    RFenster = nullptr;
    uint8_t zahlen[4];
    // The first count is read on its own because only here may the file end properly, and its
    // status is passed on unchanged. From the second count on, a shortage means a damaged record
    // and is reported as Abgeschnitten.
    const image::Lesestatus s = image::LeseBlock(file, zahlen, 2);
    if (s != image::Lesestatus::Gelesen) return s;
    if (image::LeseBlock(file, zahlen + 2, 2) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    // No entry is made of bytes that were never read: a cut-off entry ends the record as damaged.
    const int nDim = image::GetI16(zahlen, 0);
    for (int i = 0; i < nDim; ++i) {
        auto* d = new TDimVolumen();
        if (d->Oeffnen(file) != image::Lesestatus::Gelesen) {
            // The list has not taken the entry over yet, so it must be freed here.
            delete d;
            return image::Lesestatus::Abgeschnitten;
        }
        DimListe.AddNachGleichen(d);
    }
    const int nPlatzierungen = image::GetI16(zahlen, 2);
    if (nPlatzierungen > 0 && !TypNummernLesen(file, nPlatzierungen, PlatzierungListe))
        return image::Lesestatus::Abgeschnitten;
    return image::Lesestatus::Gelesen;
}

bool TPFenster::Speichern(FILE* file) const
{
    uint8_t zahlen[4];
    image::PutI16(zahlen, 0, static_cast<int16_t>(DimListe.GetItemsInContainer()));
    image::PutI16(zahlen, 2, static_cast<int16_t>(PlatzierungListe.GetItemsInContainer()));
    if (!image::SchreibeBlock(file, zahlen, 4) || !ImageLayout().SchreibenDatei(*this, file)) return false;
    for (const TDimVolumen* d : DimListe)
        if (!d->Speichern(file)) return false;
    return TypNummernSchreiben(file, PlatzierungListe);
}

int TPFenster::Speicherbedarf() const
{
    // The dimension entries' images, the image and its two counts.
    const long bytes = static_cast<long>(image::LayoutVon<TDimVolumen>::Groesse * DimListe.GetItemsInContainer()) +
                       static_cast<long>(image::LayoutVon<TPFenster>::Groesse) + 2;
    return static_cast<int>(image::SpeicherProdukt(bytes));
}

double TPFenster::I_S(const TMeteorologischeDaten* klima, int monat) const
{
    if (!klima || monat < 0 || monat >= 14) return 0.0;
    // Must precede the tilt test, otherwise a surface facing down with a tilt of 0 would get the
    // horizontal irradiation.
    if (Orientierung == UntenAussenluft) return 0.0;
    if (Neigung <= 15.0 || Orientierung == Horizontal) return klima->Strahlung[32][monat];
    int klasse = 3;
    if (Neigung <= 37.5) klasse = 0;
    else if (Neigung <= 52.5) klasse = 1;
    else if (Neigung <= 75.0) klasse = 2;
    // The table has four tilt classes for each of the orientations 0 to 7, and row 32 for
    // horizontal. East (3) at 45° has class 1 and so reads row 4 * 3 + 1 = 13. Other codes fall
    // back to south.
    const int code = Orientierung >= 0 && Orientierung <= 7 ? Orientierung : 0;
    return klima->Strahlung[4 * code + klasse][monat];
}

void TPFenster::I_SVereinfachtesVerfahrenBerechnen(bool bestandSpezifisch, double spezWaermeverlust)
{
    // Irradiation of the heating period [kWh/m2]: south, east and west, north, horizontal.
    static constexpr double kStandard[4] = {270, 155, 100, 225};
    static constexpr double kBestandMittel[4] = {410, 300, 215, 455};
    static constexpr double kBestandHoch[4] = {584, 480, 400, 745};
    const double* satz = kStandard;
    // A heat loss of 2 up to and including 4 takes the middle set, more than 4 the high one. An
    // existing building with 3.0 and a vertical west window thus gets 300 kWh/m2, one with 1.5 the
    // standard 155.
    if (bestandSpezifisch && spezWaermeverlust >= 2) satz = spezWaermeverlust <= 4 ? kBestandMittel : kBestandHoch;
    if (Neigung < 30.0) {
        I_SHP = satz[3];
        return;
    }
    switch (Orientierung) {
    case 0: case 1: case 2: I_SHP = satz[0]; break;
    case 3: case 4: I_SHP = satz[1]; break;
    case 5: case 6: case 7: I_SHP = satz[2]; break;
    case Horizontal: I_SHP = satz[3]; break;
    case UntenAussenluft: I_SHP = 0.0; break;
    default: break; // an unknown code leaves the value as it was
    }
}

void TPFenster::EnEV(int nachweis, int verfahren, bool normaleInnentemperatur, bool orientierungWest,
                     int minFugenklasse, bool bestandSpezifisch, double spezWaermeverlust, bool festeFaktoren)
{
    if (!RFenster) return;
    TRFenster& typ = *RFenster;
    typ.Berechnen(nachweis, verfahren, normaleInnentemperatur);
    // This overwrites the stored orientation, and it must happen before the irradiation is chosen
    // further down.
    if (orientierungWest) Orientierung = West;
    F_S = F_h * F_o * F_f;
    if (F_S > 0.9) F_S = 0.9;
    gEff = F_W * typ.Verglasung.g;
    if (festeFaktoren) {
        // The fixed factors are the type's, so they hold for every placement of it.
        typ.F_F = 0.6;
        F_S = 0.9;
    }
    // Refers to one window, since NettoFlaeche is the area of one, so the fixed factors must be
    // set before it. With 2.0 m2, F_S 0.9, F_CRechenwert 1.0, F_F 0.6 and gEff 0.54 the result is
    // about 0.58 m2.
    A_Eff = NettoFlaeche * F_S * F_CRechenwert * typ.F_F * gEff;

    DeltaU_Psi = 0.0;
    const bool mitRaendern = typ.U_wVerfahren == U_wBerechnet2006 || typ.U_wVerfahren == U_wBerechnet2000;
    // The area limit keeps the division away from zero. A glass edge of 4 m with Psi_g 0.08 on 1.6
    // m2 adds 4 * 0.08 / 1.6 = 0.2 W/(m2 K).
    if (mitRaendern && NettoFlaeche > 0.001) {
        DeltaU_Psi = l_g * typ.Psi_g / NettoFlaeche;
        if (typ.Paneelanteil > 0.001) DeltaU_Psi += l_p * typ.Psi_p / NettoFlaeche;
    }

    I_SVereinfachtesVerfahrenBerechnen(bestandSpezifisch, spezWaermeverlust);
    Q_SVereinfacht = 0.0;
    if (normaleInnentemperatur) {
        // Utilisation of the gains, lower for existing buildings with a high specific heat loss.
        double nutzung = 0.95;
        if (bestandSpezifisch && spezWaermeverlust >= 2) nutzung = spezWaermeverlust <= 4 ? 0.9 : 0.85;
        // Covers all identical windows through GesamtNettoFlaeche and uses the glazing's g, not
        // gEff. With 270 kWh/m2, g 0.6, 10 m2 and utilisation 0.95 it gives about 873 kWh.
        Q_SVereinfacht = I_SHP * 0.567 * typ.Verglasung.g * GesamtNettoFlaeche * nutzung;
    }
    AnforderungNichtErfuellt = 0;
    FugenklasseErfuellt = typ.Fugenklasse < minFugenklasse ? 0 : 1;
}
