/*
 * Stores, copies and edits one building section: a fixed 1684-byte image of its plain values plus
 * a separate list of layers. Reading and writing follow the same sequence of layer count, image
 * and layers, while copying takes the image fields through the layout and the list on its own.
 * Layers are found by number, so the editing methods shift the numbers around an insertion or
 * removal to keep them running from 0 without gaps. For the moisture proof the layers are lent out
 * as an array of copies, which must be handed back to the same section before the list shows the
 * results.
 */
#include "records/TEinfachBauteil.h"

#include "core/LayoutRegister.h"

#include "core/Speicherbedarf.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"

#include <cstring>
#include <string>

const image::LayoutVon<TEinfachBauteil>& TEinfachBauteil::ImageLayout()
{
    using R = TEinfachBauteil;
    // Offsets are packed without alignment: the one-byte TWDSchicht at 1281 is followed directly
    // by the double UTWD at 1282. Nested records take their own image size, so Diffusion at 871
    // with 46 bytes puts Taupunkt at 917, and the 64 bytes at 1620 end the image at 1684. A second
    // argument is the reset value and has to agree with the member's initialiser in the header.
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Name>(0, ""),
        image::F<&R::Nummer>(30, -1),
        image::Luecke<R>(32, 4), // drawing object
        image::F<&R::FeuchteschutzErfuellt>(36),
        image::F<&R::TauwasserUnbedenklich>(38),
        image::F<&R::Kurztext>(40, ""),
        image::F<&R::ZusatzPruefung>(90),
        image::F<&R::RollladenkastenPruefung>(92),
        image::Luecke<R>(94, 4), // layer list
        image::S<&R::Aussenoberflaeche>(98),
        image::F<&R::Flaechenanteil>(727, 100.0),
        image::F<&R::Eingabeart>(735),
        image::F<&R::UWertText>(737, ""),
        image::F<&R::EditorSchalter>(837),
        image::F<&R::k_Wert>(839),
        image::F<&R::Waermedurchlasswiderstand>(847),
        image::F<&R::RRollladenkasten>(855),
        image::F<&R::SdGesamt>(863),
        image::S<&R::Diffusion>(871),
        image::S<&R::Taupunkt>(917),
        image::F<&R::DickeGesamt>(1133),
        image::F<&R::Abstand>(1141),
        image::F<&R::GefachGeprueft>(1149),
        image::F<&R::Flaechenmasse>(1151),
        image::F<&R::Reserve1159>(1159, -1),
        image::F<&R::Reserve1161>(1161),
        image::F<&R::Reserve1169>(1169),
        image::F<&R::RMinErfuellt>(1177, 1),
        image::F<&R::TauwasserInVerdunstung>(1179),
        image::F<&R::DeltaUUmkehrdach>(1181),
        image::F<&R::SchwachBelueftetSchicht>(1189, -1),
        image::F<&R::RAussenBelueftet>(1191),
        image::F<&R::DeltaUBelueftet>(1199),
        image::F<&R::HeindlBerechnet>(1207),
        image::F<&R::UDynamisch>(1209),
        image::F<&R::Amplitudendaempfung>(1217),
        image::F<&R::Phasenverschiebung>(1225),
        image::F<&R::AmplitudendaempfungII>(1233),
        image::F<&R::PhasenverschiebungII>(1241),
        image::F<&R::ThetaSiOberflaeche>(1249, -1.0),
        image::F<&R::ThetaSiEcke>(1257, -1.0),
        image::F<&R::PhiGrenzeOberflaeche>(1265, -1.0),
        image::F<&R::PhiGrenzeEcke>(1273, -1.0),
        image::F<&R::TWDSchicht>(1281),
        image::F<&R::UTWD>(1282),
        image::F<&R::gTWD>(1290),
        image::F<&R::AlphaTWD>(1298),
        image::F<&R::LangwelligTWD>(1306),
        image::F<&R::Gefach>(1307),
        image::F<&R::OberflaechentauwasserEcke>(1308, -1.0),
        image::F<&R::LuftspaltKorrektur>(1316),
        image::F<&R::LuftspaltStufe>(1317),
        image::F<&R::LuftspaltSchicht>(1319, -1),
        image::F<&R::DeltaUg>(1321),
        image::F<&R::BefestigungKorrektur>(1329),
        image::F<&R::BefestigungVerfahren>(1330),
        image::F<&R::BefestigungFaktor1>(1334),
        image::F<&R::BefestigungFaktor2>(1342),
        image::F<&R::BefestigungSchicht>(1350, -1),
        image::F<&R::BefestigungDurchgehend>(1352),
        image::F<&R::LambdaBefestigung>(1353, 1.0),
        image::F<&R::AnzahlBefestigung>(1361),
        image::F<&R::QuerschnittBefestigung>(1369),
        image::F<&R::LaengeBefestigung>(1377),
        image::F<&R::Befestigung2003Korrektur>(1385),
        image::F<&R::DeltaUf>(1386),
        image::F<&R::Reserve1394>(1394),
        image::F<&R::Alpha2003>(1396, 6.0),
        image::F<&R::Anzahl2003>(1404, 1.0),
        image::F<&R::Lambda2003>(1412),
        image::F<&R::Querschnitt2003>(1420),
        image::F<&R::DeltaUf2003>(1428),
        image::F<&R::UmkehrdachKorrektur>(1436),
        image::F<&R::Niederschlag>(1437, 2.0),
        image::F<&R::Abflussfaktor>(1445),
        image::F<&R::FaktorX>(1453),
        image::F<&R::FaktorFX>(1461, 0.04),
        image::F<&R::RUmkehrdachDaemmung>(1469),
        image::F<&R::FXDirekt>(1477, 1),
        image::F<&R::DeltaUr>(1478),
        image::F<&R::ZusatzKorrektur>(1486),
        image::F<&R::DeltaUZusatz>(1487),
        image::F<&R::ZusatzKorrekturText>(1495, ""),
        image::F<&R::AbdichtungSchicht>(1595),
        image::F<&R::DeltaUBelueftet2008>(1597),
        image::F<&R::Reserve1605>(1605),
        image::F<&R::Reserve1606>(1606),
        image::F<&R::Reserve1608>(1608),
        image::F<&R::Reserve1612>(1612),
        image::F<&R::Reserve1620>(1620),
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// Only the side effect of the initialiser matters; the flag itself is not read here.
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TEinfachBauteil>();

TEinfachBauteil::TEinfachBauteil()
{
    // The members' initialisers are the table's defaults (a test holds them against it);
    // the outer surface, the diffusion and the dew-point records have theirs from their
    // constructors. datacore's own string table is fixed: the default name is looked up
    // and cut to the field once.
    struct TName
    {
        char text[sizeof Name];
    };
    static const TName standardname = [] {
        TName n;
        image::SetField(n.text, DatacoreText(IDS_BEREICH_1)); // "Bereich 1"
        return n;
    }();
    std::memcpy(Name, standardname.text, sizeof Name);
}

TEinfachBauteil::TEinfachBauteil(const TEinfachBauteil& o)
{
    // The layer list is a gap in the layout, so this copies the plain fields only and the list
    // needs its own assignment below.
    ImageLayout().Kopieren(o, *this);
    Aussenoberflaeche = o.Aussenoberflaeche; // with its comment lines
    Schichten = o.Schichten;
}

TEinfachBauteil& TEinfachBauteil::operator=(const TEinfachBauteil& o)
{
    // Without this check a self-assignment would flush the list below before copying from it, and
    // the layers would be lost.
    if (this == &o) return *this;
    ImageLayout().Kopieren(o, *this);
    Aussenoberflaeche = o.Aussenoberflaeche;
    Schichten.Flush();
    Schichten = o.Schichten;
    return *this;
}

TEinfachBauteil::~TEinfachBauteil() = default;

namespace {

// On a short read wert keeps its old value, so callers must look at the result first.
bool LeseI16(FILE* file, int16_t& wert)
{
    uint8_t b[2];
    if (image::LeseBlock(file, b, 2) != image::Lesestatus::Gelesen) return false;
    wert = image::GetI16(b, 0);
    return true;
}

bool SchreibeI16(FILE* file, int16_t wert)
{
    uint8_t b[2];
    image::PutI16(b, 0, wert);
    return image::SchreibeBlock(file, b, 2);
}

} // namespace

// Old layers are dropped before anything is read, so even a failure at the count leaves the list
// empty. A count of zero or below reads the image and no layers, and still gives Gelesen.
image::Lesestatus TEinfachBauteil::Oeffnen(FILE* file)
{
    // The image's pointer places carry no meaning: the section keeps its own layer
    // list, drawing object and the outer-surface node's comment lines.
    Schichten.Flush();
    int16_t anzahl = 0;
    if (!LeseI16(file, anzahl)) return image::Lesestatus::Abgeschnitten;
    if (ImageLayout().LesenDatei(*this, file) != image::Lesestatus::Gelesen) return image::Lesestatus::Abgeschnitten;
    bool vollstaendig = true;
    // One object serves as the read buffer for the whole loop; the list keeps its own copy of what
    // is added.
    TSchicht schicht;
    for (int i = 0; i < anzahl; ++i) {
        // A cut-off layer ends the list: what follows it is not a layer.
        if (schicht.Oeffnen(file) != image::Lesestatus::Gelesen) {
            vollstaendig = false;
            break;
        }
        Schichten.Add(schicht);
    }
    // Every computation finds layers by number; a damaged file must not break that.
    SchichtenNummerieren();
    return vollstaendig ? image::Lesestatus::Gelesen : image::Lesestatus::Abgeschnitten;
}

bool TEinfachBauteil::Speichern(FILE* file) const
{
    // The count goes first because Oeffnen needs it to know how many layers follow the image.
    if (!SchreibeI16(file, static_cast<int16_t>(AnzahlSchichten()))) return false;
    if (!ImageLayout().SchreibenDatei(*this, file)) return false;
    for (const TSchicht& schicht : Schichten)
        if (!schicht.Speichern(file)) return false;
    return true;
}

int TEinfachBauteil::Speicherbedarf() const
{
    // A section without layers comes to 1684 + 2 = 1686 bytes before the factor 1.2 is applied.
    long bytes = static_cast<long>(image::LayoutVon<TEinfachBauteil>::Groesse) + 2; // image and i16 layer count
    for (const TSchicht& schicht : Schichten) bytes += schicht.Speicherbedarf();
    return static_cast<int>(image::SpeicherProdukt(bytes, 1.2));
}

TSchicht* TEinfachBauteil::SchichtMitNummer(int n)
{
    // The range is tested before narrowing, since 65536 cut to 16 bits would become 0 and find the
    // first layer.
    if (n < INT16_MIN || n > INT16_MAX) return nullptr;
    int16_t key = static_cast<int16_t>(n);
    // The predicate receives the key as an untyped pointer, so it has to be an int16_t and not the
    // int parameter.
    return Schichten.FirstThat(SchichtListCondFunc1, &key);
}

const TSchicht* TEinfachBauteil::SchichtMitNummer(int n) const
{
    // Casting const away is harmless here because the other overload only searches and changes no
    // member.
    return const_cast<TEinfachBauteil*>(this)->SchichtMitNummer(n);
}

// Numbers rise along the existing list order, so the list stays sorted although its sort key is
// rewritten in place. Numbers 0, 2, 5 become 0, 1, 2.
void TEinfachBauteil::SchichtenNummerieren()
{
    int16_t nr = 0;
    for (TSchicht& schicht : Schichten) schicht.Nummer = nr++;
}

void TEinfachBauteil::SchichtAendern(short n, const TBaustoff* baustoff)
{
    if (!baustoff || n < 0 || n >= AnzahlSchichten()) return;
    TSchicht* schicht = SchichtMitNummer(n);
    // Assigning through the base class replaces the material data only; what TSchicht adds to it
    // stays as it was.
    if (schicht) static_cast<TBaustoff&>(*schicht) = *baustoff;
}

// Inserts behind layer n, and n = -1 means in front of the first layer, which is also the only
// value accepted for an empty list. With layers 0, 1, 2 and n = 0 the old ones become 0, 2, 3 and
// the new one gets 1.
void TEinfachBauteil::SchichtHinzufuegen(short n, const TBaustoff* baustoff)
{
    const int anzahl = AnzahlSchichten();
    if (n < -1 || n >= anzahl) return;
    // Raising every number behind n keeps the list sorted and frees the number n + 1.
    for (TSchicht& schicht : Schichten)
        if (schicht.Nummer > n) ++schicht.Nummer;
    // The layer is made from the material at once; without one it stays a default layer.
    TSchicht neu = baustoff ? TSchicht(*baustoff) : TSchicht();
    neu.Nummer = static_cast<int16_t>(n + 1);
    Schichten.Add(std::move(neu));
    // The air-gap index follows its layer only if the new one lands in front of it. For index 1, n
    // = 0 moves it to 2, while n = 1 inserts behind it and leaves it at 1.
    if (LuftspaltKorrektur && n < LuftspaltSchicht) ++LuftspaltSchicht;
}

void TEinfachBauteil::SchichtLoeschen(short n)
{
    const int anzahl = AnzahlSchichten();
    if (n < 0 || n >= anzahl) return;
    // A default layer carrying just the number serves as the search key for the list.
    TSchicht key;
    key.Nummer = n;
    Schichten.Detach(key);
    // Closing the gap keeps the order: removing 1 from 0, 1, 2, 3 leaves 0, 2, 3, which become 0,
    // 1, 2.
    for (TSchicht& schicht : Schichten)
        if (schicht.Nummer > n) --schicht.Nummer;
    if (LuftspaltKorrektur) {
        // Once its layer is gone the air-gap correction has nothing to refer to, so it is switched
        // off together with the index.
        if (n == LuftspaltSchicht) {
            LuftspaltSchicht = -1;
            LuftspaltKorrektur = 0;
        } else if (n < LuftspaltSchicht) {
            --LuftspaltSchicht;
        }
    }
}

// The caller owns the returned array and must give it back through SchichtfeldZurueckgeben of this
// same section. Until then the list still holds the old layers, and changes made to the copies do
// not show in it.
TSchichtFeld* TEinfachBauteil::SchichtfeldAnlegen()
{
    SchichtenNummerieren(); // the copies go to the index of their number
    const int n = AnzahlSchichten();
    // The bounds run from 0 to n + 1; the place behind the outer-surface node is left unset.
    auto* feld = new TSchichtFeld(n + 1, 0, false);
    for (const TSchicht& schicht : Schichten) feld->Set(schicht.Nummer, new TSchicht(schicht));
    // This entry is the section's own member and not a copy, so results written to it arrive in
    // the section at once.
    feld->Set(n, &Aussenoberflaeche);
    return feld;
}

void TEinfachBauteil::SchichtfeldZurueckgeben(TSchichtFeld* feld)
{
    if (!feld) return;
    // The old layers make way for the computed copies; a null array returns earlier and leaves
    // them in place.
    Schichten.Flush();
    for (int i = feld->LowerBound(); i <= feld->UpperBound(); ++i) {
        TSchicht* schicht = feld->Get(i);
        // The node is recognised by its address and skipped, because it is neither a layer of the
        // list nor allocated on the heap.
        if (!schicht || schicht == &Aussenoberflaeche) continue;
        Schichten.Add(*schicht);
        delete schicht;
    }
    // The copies are already deleted and the node belongs to the section, so the array must drop
    // its pointers without deleting them.
    feld->Flush(NoDelete);
    delete feld;
}

bool EBListCondFunc1(const TEinfachBauteil& bereich, void* key)
{
    // A null key matches no section.
    return key && bereich.Nummer == *static_cast<const int16_t*>(key);
}
