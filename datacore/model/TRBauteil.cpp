#include "model/TRBauteil.h"

#include "core/LayoutRegister.h"
#include "core/Speicherbedarf.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"

#include <cstring>

const image::LayoutVon<TRBauteil>& TRBauteil::ImageLayout()
{
    using R = TRBauteil;
    static constexpr image::Feld<R> felder[] = {
        image::S<&R::Schluessel>(0),
        image::F<&R::Name>(12, ""),
        image::F<&R::Nummer>(42, -1),
        image::Luecke<R>(44, 4), // placement list
        image::F<&R::RollladenkastenNachweis>(48),
        image::F<&R::ZusatzNachweis>(50),
        image::F<&R::Zusatzwert1>(52, 1),
        image::F<&R::BereicheErfuellt>(54, 1),
        image::F<&R::AnforderungAenderung>(56),
        image::F<&R::MindestwaermeschutzNachweis>(58, 1),
        image::F<&R::RminJeBereich>(60),
        image::F<&R::FeuchteschutzErfuellt>(62, 1),
        image::F<&R::BereichMarkiert>(64, 1),
        image::F<&R::AnforderungAlsErfuellt>(65),
        image::F<&R::Bauteilart>(67),
        image::F<&R::Verlustkategorie>(69),
        image::F<&R::Hinterlueftet>(71),
        image::F<&R::DunkleOberflaeche>(72),
        image::F<&R::Deckenart>(73),
        image::F<&R::Zusatzwert2>(75, 2),
        image::F<&R::Erdart>(77),
        image::F<&R::Zusatzwert3>(79),
        image::F<&R::Rsi>(81, 0.13),
        image::F<&R::Rse>(89, 0.04),
        image::S<&R::Klima>(97),
        image::S<&R::Temperaturen>(309),
        image::F<&R::gTWDBauteil>(365, -1.0),
        image::F<&R::MindestwaermeschutzPruefen>(373, 1),
        image::Luecke<R>(374, 4), // comment lines
        image::Luecke<R>(378, 4), // sections
        image::F<&R::Aenderungen>(382),
        image::F<&R::RUntererGrenzwert>(409),
        image::F<&R::RObererGrenzwert>(417),
        image::F<&R::Fehlerabschaetzung>(425),
        image::F<&R::k_Wert>(433),
        image::F<&R::UMax>(441, -1.0),
        image::F<&R::RMin>(449, -1.0),
        image::F<&R::RMinBereichVerletzt>(457),
        image::F<&R::RollladenkastenPruefen>(459),
        image::F<&R::LeichtbauPruefen>(460),
        image::F<&R::F_xStandard>(461),
        image::F<&R::Dicke>(469),
        image::F<&R::Flaechenmasse>(477),
        image::F<&R::LeichtbauRegel>(485, 1),
        image::F<&R::Umkehrdach>(487),
        image::F<&R::BodenplatteOhneRMin>(489),
        image::F<&R::GebaeudetrennwandRMin>(490),
        image::F<&R::Zusatzwert4>(491, 2),
        image::F<&R::Zusatzwert5>(493),
        image::F<&R::Zusatzwert6>(501),
        image::F<&R::TauwasserInVerdunstungBeruecksichtigen>(503),
        image::F<&R::Rahmenbauart>(505),
        image::F<&R::Wohnungstrennung>(506),
        image::F<&R::R_Wert>(507),
        image::F<&R::Reserve515>(515),
        image::F<&R::Reserve516>(516),
        image::F<&R::Reserve518>(518),
        image::F<&R::Zusatzwert7>(526),
        image::F<&R::Reserve534>(534),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TRBauteil>();

TRBauteil::TRBauteil() : Kommentare(true), Bereiche(true)
{
    ImageLayout().Vorgaben(*this); // the climate's and the temperatures' own defaults with it
    image::SetField(Name, DatacoreText(IDS_UNBENANNT)); // "unbenannt"
    image::SetField(Klima.Name, DatacoreText(IDS_KLIMA_DIN4108_3));
}

TRBauteil::TRBauteil(const TRBauteil& o) : Kommentare(true), Bereiche(true) { WerteKopieren(o); }

TRBauteil& TRBauteil::operator=(const TRBauteil& o)
{
    if (this == &o) return *this;
    Bereiche.Flush(Delete);
    Kommentare.Flush(Delete);
    PBauteilListe.Flush();
    WerteKopieren(o);
    return *this;
}

void TRBauteil::WerteKopieren(const TRBauteil& o)
{
    ImageLayout().Kopieren(o, *this);
    // Reserved bytes belong to the stored record only; a copy starts them at zero.
    Reserve515 = 0;
    Reserve516 = 0;
    Reserve518 = 0;
    std::memset(Reserve534, 0, sizeof Reserve534);
    for (const TEinfachBauteil* b : o.Bereiche) Bereiche.AddNachGleichen(new TEinfachBauteil(*b));
    InitTextListe(Kommentare, o.Kommentare);
    for (const TTypNummer& t : o.PBauteilListe) PBauteilListe.Add(t);
}

bool TRBauteil::operator==(const TRBauteil& o) const
{
    if (Nummer != -1) return Nummer == o.Nummer;
    return Schluessel == o.Schluessel;
}

bool TRBauteil::operator<(const TRBauteil& o) const
{
    // Numbered types before records of a library (Nummer -1), so that the order does not
    // depend on which of the two is asked: a damaged list never swaps at the next save.
    const bool bibliothek = Nummer == -1, andereBibliothek = o.Nummer == -1;
    if (bibliothek != andereBibliothek) return andereBibliothek;
    if (bibliothek) return Schluessel < o.Schluessel;
    return Bauteilart != o.Bauteilart ? Bauteilart < o.Bauteilart : Nummer < o.Nummer;
}

image::Lesestatus TRBauteil::Oeffnen(FILE* file)
{
    Bereiche.Flush(Delete);
    Kommentare.Flush(Delete);
    PBauteilListe.Flush();
    uint8_t zahlen[6];
    const image::Lesestatus s = image::LeseBlock(file, zahlen, 6);
    if (s != image::Lesestatus::Gelesen) return s;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    const int nBereiche = image::GetI16(zahlen, 0);
    const int nKommentare = image::GetI16(zahlen, 2);
    const int nPlatzierungen = image::GetI16(zahlen, 4);
    // A cut-off section, line or placement makes the type damaged: what follows it in the
    // file is not the next type.
    for (int i = 0; i < nBereiche; ++i) {
        auto* b = new TEinfachBauteil();
        const bool ganz = b->Oeffnen(file) == image::Lesestatus::Gelesen;
        Bereiche.AddNachGleichen(b);
        if (!ganz) return image::Lesestatus::Abgeschnitten;
    }
    if (nKommentare > 0 && !AddTextStringToList(file, nKommentare, Kommentare)) return image::Lesestatus::Abgeschnitten;
    // The placements take the type's own kind, whatever was stored.
    return TypNummernLesen(file, nPlatzierungen, PBauteilListe, Bauteilart) ? image::Lesestatus::Gelesen
                                                                            : image::Lesestatus::Abgeschnitten;
}

bool TRBauteil::Speichern(FILE* file) const
{
    uint8_t zahlen[6];
    image::PutI16(zahlen, 0, static_cast<int16_t>(AnzahlBereiche()));
    image::PutI16(zahlen, 2, static_cast<int16_t>(Kommentare.GetItemsInContainer()));
    image::PutI16(zahlen, 4, static_cast<int16_t>(PBauteilListe.GetItemsInContainer()));
    if (!image::SchreibeBlock(file, zahlen, 6) || !ImageLayout().SchreibenDatei(*this, file)) return false;
    for (const TEinfachBauteil* b : Bereiche)
        if (!b->Speichern(file)) return false;
    if (!WriteTextStringListToFile(file, static_cast<int>(Kommentare.GetItemsInContainer()), Kommentare)) return false;
    return TypNummernSchreiben(file, PBauteilListe);
}

int TRBauteil::Speicherbedarf() const
{
    // The sections, the comment lines, the image and its three counts; placements not counted.
    long bytes = static_cast<long>(image::LayoutVon<TRBauteil>::Groesse) + 6;
    for (const TEinfachBauteil* b : Bereiche) bytes += b->Speicherbedarf();
    bytes += static_cast<long>(image::LayoutVon<TTextString>::Groesse * Kommentare.GetItemsInContainer());
    return static_cast<int>(image::SpeicherProdukt(bytes, 1.2));
}

void TRBauteil::FlaechenanteilNeu(bool rollladen)
{
    auto* b = new TEinfachBauteil();
    b->Nummer = static_cast<int16_t>(AnzahlBereiche());
    b->k_wertBerechnen({.Rsi = Rsi,
                        .Rse = Rse,
                        .Bauteilart = Bauteilart,
                        .Erdart = Erdart,
                        .Rollladen = rollladen ? 1 : 0,
                        .Umkehrdach = Umkehrdach != 0,
                        .Rollladen2 = RollladenkastenPruefen != 0});
    Bereiche.Add(b);
}

void TRBauteil::FlaechenanteilLoeschen(int n)
{
    if (n < 0 || n >= AnzahlBereiche()) return;
    TEinfachBauteil* b = Bereich(n);
    if (!b) return;
    Bereiche.DetachPointer(b, Delete);
    for (TEinfachBauteil* e : Bereiche) EBListIterFunc1(*e, &n);
}

TEinfachBauteil* TRBauteil::Bereich(int n) const
{
    if (n < INT16_MIN || n > INT16_MAX) return nullptr;
    int16_t key = static_cast<int16_t>(n);
    return Bereiche.FirstThat(EBListCondFunc1, &key);
}

int TRBauteil::GetIndexPBauteil(int n) const
{
    int i = 0;
    for (const TTypNummer& t : PBauteilListe) {
        if (t.Nummer == n) return i;
        ++i;
    }
    return -1;
}

void TRBauteil::FilterAenderungBauteile(bool filter[AnzahlAenderungen]) const
{
    for (int i = 0; i < AnzahlAenderungen; ++i) filter[i] = false;
    // filter entry <- measure flag; a rule only ever sets an entry.
    auto setzen = [&](int eintrag, int flag) {
        if (Aenderungen[flag]) filter[eintrag] = true;
    };
    auto dach = [&] {
        setzen(10, 11);
        for (int i = 0; i < 3; ++i) setzen(11 + i, 7 + i);
    };
    auto unbeheizt = [&] {
        setzen(19, 24);
        for (int i = 0; i < 5; ++i) setzen(20 + i, 19 + i);
    };
    switch (Bauteilart) {
    case BauteilartAussenwand:
        for (int i = 0; i < 6; ++i) setzen(i, i);
        break;
    case BauteilartAbseitenwand:
        setzen(10, 12);
        setzen(14, 10);
        break;
    case BauteilartSteildach: dach(); break;
    case BauteilartFlachdach:
        setzen(15, 18);
        for (int i = 0; i < 3; ++i) setzen(16 + i, 15 + i);
        break;
    case BauteilartDecke:
        if (Deckenart >= DeckeNachObenAussenluft && Deckenart <= DeckeUnterDachraum) dach();
        else if (Deckenart == DeckeNachObenUnbeheizt || Deckenart == DeckeNachUntenUnbeheizt) unbeheizt();
        break;
    case BauteilartErdberuehrt:
    case BauteilartTrennwand: unbeheizt(); break;
    case BauteilartAussentuer: setzen(9, 26); break;
    default: break;
    }
}

double TRBauteil::StandardRseSetzen() const
{
    const double aussen = Hinterlueftet ? 0.08 : 0.04; // [m2 K/W]
    switch (Bauteilart) {
    case BauteilartAussenwand:
    case BauteilartSteildach:
    case BauteilartFlachdach: return aussen;
    case BauteilartAbseitenwand:
    case BauteilartTrennwand:
    case BauteilartGebaeudetrennwand: return 0.13;
    case BauteilartDecke:
        switch (Deckenart) {
        case DeckeNachObenAussenluft:
        case DeckeNachUntenAussenluft: return aussen;
        case DeckeUnterDachraum:
        case DeckeNachObenUnbeheizt: return 0.10;
        case DeckeNachUntenUnbeheizt: return 0.17;
        default: return 0.04;
        }
    case BauteilartErdberuehrt:
        switch (Erdart) {
        case ErdartBodenplatte:
        case ErdartKellerwand: return 0.0;
        case ErdartAufgestaendert: return 0.04;
        case ErdartKellerdecke: return 0.17;
        default: return 0.04;
        }
    default: return 0.04;
    }
}

bool RBTListCondFunc1(const TRBauteil& bauteil, void* key)
{
    return key && bauteil.Nummer == *static_cast<const int16_t*>(key);
}

void EBListIterFunc1(TEinfachBauteil& bereich, void* key)
{
    if (key && bereich.Nummer > *static_cast<const int*>(key)) --bereich.Nummer;
}
