/*
 * Keeps a project with its variants in memory, moves it to and from one binary file, and looks
 * after the files that lie beside it. Opening and saving follow the same sequence of header,
 * variant count, fixed-size project image and variant records, after which plant inputs and
 * certificate data go through a settings file of the same base name. The list owns the variants,
 * and AktVariante merely points into it. A variant's number equals its list position; reports,
 * certificate and CO2 comparison refer to it by that number, so copying and deleting must keep
 * numbers and references in step. A file read incompletely is remembered, and a save over it first
 * puts a copy aside.
 */
#include "model/TGesamtProjekt.h"

#include "core/ByteImage.h"
#include "core/DateiHandle.h"
#include "core/LayoutRegister.h"
#include "core/RecordIO.h"
#include "core/Speicherbedarf.h"
#include "records/TDateiKopf.h"
#include "win/Codepage1252.h"
#include "model/TAnlageneingaben.h"
#include "model/TAusweisdaten.h"
#include "win/FileHelpers.h"
#include "win/MessageBox.h"
#include "win/Profile.h"
#include "texte/DatacoreIds.h"
#include "texte/DatacoreTexte.h"
#include "win/StringTable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

// Ties each member to its byte offset in the project image; defaults, reading and writing all work
// from this one table. An offset that moves makes existing project files read wrongly, so members
// may change their order in the class but not their place here.
const image::LayoutVon<TGesamtProjekt>& TGesamtProjekt::ImageLayout()
{
    using R = TGesamtProjekt;
    static constexpr image::Feld<R> felder[] = {
        image::F<&R::Dateiname>(0),
        image::F<&R::BeschreibungsDateiname>(260),
        image::S<&R::Beschreibung>(520),
        image::F<&R::VariantenmanagerEinstellung>(6584, 1),
        image::F<&R::VariantenmanagerAnzeigen>(6585, 1),
        image::F<&R::AktVarianteMerken>(6586),
        image::F<&R::AktVarianteIndex>(6587),
        image::F<&R::Wert6591>(6591, 1),
        image::F<&R::KfWVarianteVorher>(6592),
        image::F<&R::KfWVarianteNachher>(6594),
        image::F<&R::KfWText>(6596),
        image::F<&R::KfWHeizsystem>(10690),
        image::F<&R::KfWHeizsystemName>(10702, "--"),
        image::F<&R::KfWFaktor>(11002),
        image::F<&R::KfWDeckungsanteil>(11050),
        image::F<&R::KfWSolaranlage>(11098),
        image::F<&R::KfWGutschriftAnrechnen>(11100),
        image::F<&R::KfWGutschriftWert>(11102),
        image::F<&R::KfWGutschrift>(11118),
        image::F<&R::KfWEmission>(11134),
        image::F<&R::Wert11198>(11198),
        image::F<&R::Wert11199>(11199),
        image::F<&R::Wert11207>(11207, 1),
        image::F<&R::Wert11213>(11213),
        image::F<&R::Wert11214>(11214),
        image::F<&R::Text11216>(11216, "999999"),
        image::S<&R::Energietraeger1>(11228),
        image::S<&R::Energietraeger2>(11668),
        image::F<&R::Wert12108>(12108, 1),
        image::F<&R::Wert12110>(12110),
        image::F<&R::Wert12111>(12111, 1),
        image::F<&R::Wert12116>(12116),
        image::F<&R::Wert12117>(12117, 1),
        image::F<&R::Wert12128>(12128, 1),
        image::F<&R::Wert12132>(12132, 1),
        image::F<&R::Wert12135>(12135),
        image::F<&R::Text12136>(12136),
        image::F<&R::Text12146>(12146, "1"),
        image::F<&R::Wert12166>(12166, 2),
        image::F<&R::Wert12170>(12170),
        image::F<&R::BerichtVarianten>(12174),
        image::F<&R::Wert12196>(12196),
        image::F<&R::Wert12206>(12206),
        image::F<&R::Wert12208>(12208),
        image::F<&R::Wert12216>(12216, 1.0),
        image::F<&R::Wert12232>(12232),
        image::F<&R::Text12237>(12237),
        image::F<&R::Text13537>(13537),
        image::F<&R::Text14537>(14537),
        image::F<&R::Text19537>(19537),
        image::F<&R::Wert35537>(35537, -1),
        image::F<&R::Wert35553>(35553),
        image::F<&R::Wert35569>(35569, 1),
        image::F<&R::Wert35579>(35579),
        image::F<&R::Wert35583>(35583, 999),
        image::F<&R::Wert35603>(35603, 1),
        image::F<&R::Wert35643>(35643, 999),
        image::F<&R::Wert35663>(35663, 1),
        image::F<&R::Wert35703>(35703),
        image::F<&R::Text36023>(36023),
        image::F<&R::Wert36523>(36523),
        image::F<&R::Text36527>(36527),
        image::F<&R::Text36727>(36727),
        image::F<&R::Wert40727>(40727),
        image::F<&R::Wert40887>(40887),
        image::F<&R::Wert41107>(41107),
        image::F<&R::Text41111>(41111),
        image::F<&R::Text41311>(41311),
        image::F<&R::Wert45311>(45311),
        image::F<&R::Wert45471>(45471),
        image::F<&R::Wert45671>(45671, 1),
        image::F<&R::Wert45672>(45672, 0.05),
        image::F<&R::Wert45760>(45760),
        image::F<&R::Wert45771>(45771, 0.05),
        image::F<&R::Wert45947>(45947),
        image::F<&R::Text45964>(45964),
        image::F<&R::Wert46684>(46684, 1),
        image::F<&R::Wert46688>(46688),
        image::F<&R::Text46700>(46700),
        image::F<&R::Wert49820>(49820),
        image::F<&R::Wert49824>(49824, 1),
        image::F<&R::Wert49830>(49830),
        image::F<&R::Wert49835>(49835, 1),
        image::F<&R::Wert49847>(49847),
        image::F<&R::Wert49848>(49848, 1),
        image::F<&R::Text49849>(49849),
        image::F<&R::Text50489>(50489),
        image::F<&R::Text50494>(50494),
        image::F<&R::Text50622>(50622),
        image::F<&R::Text50627>(50627),
        image::F<&R::Wert50883>(50883),
        image::F<&R::Wert50884>(50884),
        image::F<&R::Wert50892>(50892, 1),
        image::F<&R::Wert50896>(50896),
        image::F<&R::Wert50899>(50899),
        image::F<&R::Text50903>(50903),
        image::F<&R::Text51031>(51031),
        image::F<&R::Text51036>(51036),
        image::F<&R::Text51164>(51164),
        image::F<&R::Text51169>(51169),
        image::F<&R::Wert51297>(51297, 1),
        image::F<&R::Text51299>(51299, "Verwaltungsgeb\xe4ude bis 3.500 m\xb2NGF"),
        image::F<&R::Wert51427>(51427, 130.0),
        image::F<&R::Wert51435>(51435, 35.0),
        image::F<&R::Wert51443>(51443, -1),
        image::F<&R::Wert51449>(51449),
        image::F<&R::Text51450>(51450),
        image::F<&R::Wert51710>(51710),
        image::F<&R::Wert51712>(51712),
        image::F<&R::Wert51736>(51736),
        image::F<&R::Wert51740>(51740),
        image::F<&R::Wert51756>(51756, 1.0),
        image::F<&R::Wert51764>(51764),
        image::F<&R::Wert51772>(51772, -1),
        image::F<&R::Wert51788>(51788),
        image::F<&R::Wert51796>(51796, 18.0),
        image::F<&R::Wert51828>(51828),
        image::F<&R::Wert51832>(51832, 999),
        image::F<&R::Wert51852>(51852, 1),
        image::F<&R::Wert51892>(51892, 999),
        image::F<&R::Wert51912>(51912, 1),
        image::F<&R::Wert51952>(51952),
        image::F<&R::Wert51956>(51956, 1.0),
        image::F<&R::Wert52116>(52116),
        image::F<&R::Wert52276>(52276),
        image::F<&R::Wert52916>(52916, 999),
        image::F<&R::Wert52936>(52936, 1),
        image::F<&R::Wert52976>(52976, 999),
        image::F<&R::Wert52996>(52996, 1),
        image::F<&R::Wert53036>(53036),
        image::F<&R::Wert53040>(53040, 1.0),
        image::F<&R::Wert53120>(53120),
        image::F<&R::Wert53360>(53360),
        image::F<&R::Wert53367>(53367),
        image::F<&R::AusweisVarianten>(53396),
        image::F<&R::Wert53402>(53402),
        image::F<&R::Wert53414>(53414),
        image::F<&R::Wert53416>(53416),
        image::F<&R::Wert53417>(53417),
        image::F<&R::Text53421>(53421),
        image::F<&R::Text53821>(53821),
        image::F<&R::Wert64061>(64061),
        image::F<&R::Wert64085>(64085),
        image::F<&R::KfWFormularStand>(64087),
        image::F<&R::Wert64091>(64091),
        image::F<&R::Wert64103>(64103),
        image::Luecke<R>(64104, 4), // the variant list
        image::Luecke<R>(64108, 4), // the current variant
    };
    static constexpr image::LayoutVon<R> layout{felder};
    return layout;
}

// The variable exists for its initialiser: the layout is registered before main uses the program's
// records, and the value itself is not read.
[[maybe_unused]] static const bool layoutEingetragen = image::Registrieren<TGesamtProjekt>();

namespace {

constexpr int kMaxZusatzVarianten = 30; // variants with companion files, numbered 0 to 29

// The Windows-1252 rendering of a path for a 260-byte field; false when the path has
// characters without such a form or does not fit.
bool AlsText(const fs::path& p, std::string& text)
{
    // Converting back and comparing finds characters that Windows-1252 cannot hold. The limit of
    // 259 characters leaves room for the closing zero in the field.
    const std::string nativ = p.string();
    text = Utf8ToCp1252(nativ);
    return Cp1252ToUtf8(text) == nativ && text.size() < 260;
}

// The project file and its description file ".pbe" beside it both fit their fields.
bool Darstellbar(const fs::path& projekt, std::string& text, std::string& textBeschreibung)
{
    // The description path can be the longer one, since a project path with no extension grows by
    // four characters. Both are therefore checked.
    fs::path beschreibung = projekt;
    beschreibung.replace_extension("pbe");
    return AlsText(projekt, text) && AlsText(beschreibung, textBeschreibung);
}

bool Darstellbar(const fs::path& projekt)
{
    std::string t, b;
    return Darstellbar(projekt, t, b);
}

std::string Anzeige(const fs::path& p) { return Utf8ToCp1252(p.string()); }

void Melden(const std::string& text) { MessageBox(0, text.c_str(), "Projekt", MB_OK | MB_ICONWARNING); }

void PfadAbgelehnt(const fs::path& p)
{
    Melden("Der Pfad\n" + Anzeige(p) +
           "\nist zu lang oder enth\xe4lt Zeichen, die in einer Projektdatei nicht gespeichert werden k\xf6nnen.\n"
           "W\xe4hlen Sie einen anderen Namen oder Ordner.");
}

// The code of an older project version: "6.00" 2, "7.00" 3, "EN_1.00" to "EN_19.00" 4 to
// 22; any other text 1. Texts are compared over 4, 7 or 8 characters, so "EN_1.00" never
// matches "EN_10.00".
TDateiErgebnis Versionscode(const char* version)
{
    // The code for "EN_12.00" is 12 + 3 = 15. Comparing only the length of the expected text lets
    // further characters follow the version.
    if (std::strncmp(version, "6.00", 4) == 0) return AeltereDateiversion(2);
    if (std::strncmp(version, "7.00", 4) == 0) return AeltereDateiversion(3);
    for (int n = 1; n <= 19; ++n) {
        const std::string text = "EN_" + std::to_string(n) + ".00";
        if (std::strncmp(version, text.c_str(), text.size()) == 0) return AeltereDateiversion(n + 3);
    }
    return DateiNichtGelesen;
}

// A path beside the project: the base (folder and base name) and a suffix.
fs::path Neben(const fs::path& basis, const std::string& anhang) { return fs::path(basis.string() + anhang); }

fs::path Nummeriert(const fs::path& basis, const std::string& art, int n)
{
    return Neben(basis, art + std::to_string(n));
}

// The first free "<file>.defekt", "<file>.defekt1", ... for a copy of a damaged file.
bool Aufbewahren(const fs::path& datei, fs::path& kopie)
{
    // The first try has no number, then 1 to 99 follow. With all hundred names taken the result is
    // false, and the caller must not overwrite the damaged file.
    for (int i = 0; i < 100; ++i) {
        kopie = Neben(datei, ".defekt" + (i ? std::to_string(i) : std::string()));
        if (GetFileAttributes(kopie.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
        // TRUE makes the copy fail when the name has come into existence since the test above, so
        // an earlier copy is not replaced.
        return CopyFile(datei.c_str(), kopie.c_str(), TRUE);
    }
    return false;
}

// Room of 64 KB for a stream's blocks or the project's image. Each thread keeps a few such
// rooms from one open or save to the next: fresh room for every file costs more than its
// reading where every allocation is checked. A room taken while the kept ones are in use
// (an open inside a save) is made new.
class TBlock {
public:
    static constexpr size_t Groesse = size_t{1} << 16;
    // A reused room still holds the bytes of its last use, and a new one is not initialised, so
    // its content must be written before it is read.
    TBlock()
    {
        if (vorrat_.empty()) {
            block_ = std::make_unique_for_overwrite<char[]>(Groesse);
        } else {
            block_ = std::move(vorrat_.back());
            vorrat_.pop_back();
        }
    }
    ~TBlock()
    {
        // At most four rooms stay per thread, 256 KB in all; a further one is freed. The store is
        // thread-local and needs no lock.
        if (vorrat_.size() < 4) vorrat_.push_back(std::move(block_));
    }
    TBlock(const TBlock&) = delete;
    TBlock& operator=(const TBlock&) = delete;
    char* Zeichen() { return block_.get(); }
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(block_.get()); }

private:
    std::unique_ptr<char[]> block_;
    static thread_local std::vector<std::unique_ptr<char[]>> vorrat_;
};
thread_local std::vector<std::unique_ptr<char[]>> TBlock::vorrat_;
// Oeffnen reads the whole image into one room, so a layout grown beyond 64 KB must stop the build
// here.
static_assert(image::LayoutVon<TGesamtProjekt>::Groesse <= TBlock::Groesse);

// The first test asks the file system and recognises one file under different spellings or links.
// It fails when a file does not exist, and then the normalised paths are compared.
bool GleicheDatei(const fs::path& a, const fs::path& b)
{
    std::error_code e;
    return fs::equivalent(a, b, e) || fs::weakly_canonical(a, e) == fs::weakly_canonical(b, e);
}

} // namespace

TGesamtProjekt::TGesamtProjekt(const fs::path& basis)
{
    // The table's defaults come first; the assignments after it set what they do not cover or set
    // differently, such as the heating system arrays.
    ImageLayout().Vorgaben(*this);
    Beschreibung = TBeschreibung();
    Energietraeger1 = TEnergietraeger();
    Energietraeger2 = TEnergietraeger();
    for (int s = 0; s < 2; ++s)
        for (int j = 0; j < 3; ++j) {
            // On both sides of the comparison the first system starts with full coverage. A
            // negative system marks an unused slot, which KfWCO2Berechnen counts as 0.
            KfWHeizsystem[s][j] = j == 0 ? 0 : -1;
            KfWFaktor[s][j] = j == 0 ? 0.81 : 0.0;
            KfWDeckungsanteil[s][j] = j == 0 ? 100.0 : 0.0;
        }
    char wort[30];
    LoadString(DatacoreTexte(), IDS_UNBENANNT, wort, sizeof wort); // "unbenannt"
    const std::string name = basis.string() + Cp1252ToUtf8(wort);
    // A base the fields cannot hold leaves them empty; saving there is refused with a message.
    PfadSetzen(name + ".pro");
}

TGesamtProjekt::~TGesamtProjekt() { VariantenLoeschen(); }

// AktVariante points into the list that is being emptied, so it has to be cleared along with it.
void TGesamtProjekt::VariantenLoeschen()
{
    Varianten.Flush(Delete);
    AktVariante = nullptr;
}

// Sets the two path members in any case, but the text fields of the image only when both paths
// fit. An empty Dateiname is the sign by which SpeichernNach refuses to write.
bool TGesamtProjekt::PfadSetzen(const fs::path& pfad)
{
    std::string text, textBeschreibung;
    const bool ok = Darstellbar(pfad, text, textBeschreibung);
    pfad_ = pfad;
    beschreibungsPfad_ = fs::path(pfad).replace_extension("pbe");
    image::SetField(Dateiname, ok ? text : std::string());
    image::SetField(BeschreibungsDateiname, ok ? textBeschreibung : std::string());
    return ok;
}

// A file that cannot be opened leaves the loaded project untouched; after that point the old
// variants are gone even when the header is refused. A file cut off within its variants still
// yields DateiGelesen, with a message and whatever could be read.
TDateiErgebnis TGesamtProjekt::Oeffnen(const fs::path& pfad)
{
    if (!Darstellbar(pfad)) {
        PfadAbgelehnt(pfad);
        return DateiNichtGelesen;
    }
    // Thousands of small records come from the file in large blocks, as the save writes
    // them; the buffer outlives the stream (the stream fills it, so it is not cleared first).
    TBlock puffer;
    TDateiHandle f(pfad.string(), "rb");
    if (!f) return DateiNichtGelesen;
    // The buffer has to be set before the first access to the stream.
    std::setvbuf(f, puffer.Zeichen(), _IOFBF, TBlock::Groesse);
    // What a killed save left of the project and its side files goes now.
    StaleTemporaryFilesRemove(pfad.string());
    VariantenLoeschen();
    beschaedigt_.clear();

    TDateiKopf kopf;
    const TDateiKopf::Pruefung k = kopf.Lesen(f, 0, 35);
    if (k != TDateiKopf::Angenommen)
        return k == TDateiKopf::AndereVersion ? Versionscode(kopf.Versionstext) : DateiNichtGelesen;
    uint8_t zahl[2];
    // Filled by the read, or not used.
    TBlock bild;
    // Count and image are both read completely before any member is set, so a file that ends here
    // does not leave the fields half filled.
    if (image::LeseBlock(f, zahl, 2) != image::Lesestatus::Gelesen ||
        image::LeseBlock(f, bild.Bytes(), image::LayoutVon<TGesamtProjekt>::Groesse) != image::Lesestatus::Gelesen)
        return DateiNichtGelesen;
    ImageLayout().Lesen(*this, bild.Bytes());
    // The image has just brought in the path under which the file was saved. A file moved or
    // copied since then needs its present path put over it.
    PfadSetzen(pfad);

    // The count is a signed 16-bit number. A negative one skips the loop, and the check for
    // remaining bytes afterwards then detects the damage.
    const int anzahl = image::GetI16(zahl, 0);
    bool ganz = true;
    for (int i = 0; i < anzahl; ++i) {
        // Variants the file holds no byte of are not made up: a damaged count cannot
        // make thousands of empty variants.
        const int c = std::fgetc(f);
        if (c == EOF) {
            ganz = false;
            break;
        }
        std::ungetc(c, f);
        image::Lesestatus status;
        // A variant comes back even when its record was cut short. It is kept with what was read,
        // the list takes ownership, and the loop ends after it.
        TProjekt* v = TProjekt::Lesen(f, status).release();
        if (status != image::Lesestatus::Gelesen) ganz = false;
        // Numbers are list positions; a file with other numbers would break every reference.
        v->Nummer = static_cast<int16_t>(i);
        Varianten.Add(v);
        // The stored index counts only with AktVarianteMerken set; otherwise the first variant
        // becomes current. An index outside the list matches nothing and is caught after the loop.
        if (AktVarianteMerken ? i == AktVarianteIndex : i == 0) AktVariante = v;
        if (!ganz) break;
    }
    // Bytes behind the last variant the file announces: its count was damaged (too low or
    // negative), and a save would drop what follows. The file counts as cut off.
    if (ganz && std::fgetc(f) != EOF) ganz = false;
    static_cast<void>(f.Schliessen()); // only read
    if (!AktVariante) AktVariante = Varianten.At(0);
    // The plant inputs and the certificate data the images have no place for, from the
    // project's settings file, read once for both.
    const TProfilPuffer einstellungen(ProjektIniPfad().string());
    // The plant inputs belong to variants that must already be loaded, and they enter the balance.
    // Balances are therefore recomputed when such inputs were found.
    if (anlageneingaben::Lesen(*this, einstellungen))
        for (TProjekt* v : Varianten) v->BilanzNeuBerechnen();
    ausweisdaten::Lesen(*this, einstellungen);
    if (!ganz) {
        // Saving compares its target with this path and keeps a copy of the damaged file before
        // replacing it.
        beschaedigt_ = pfad;
        Melden("Die Projektdatei\n" + Anzeige(pfad) +
               "\nist besch\xe4" "digt und wurde nicht vollst\xe4ndig gelesen.\n"
               "Beim n\xe4" "chsten Speichern bleibt die alte Datei als Kopie \"" + Anzeige(pfad.filename()) +
               ".defekt\" erhalten.");
    }
    return DateiGelesen;
}

TSpeicherergebnis TGesamtProjekt::Speichern() { return SpeichernNach(pfad_); }

// Writes to another place without changing the project's own path. The file then carries the old
// path in its image, which Oeffnen replaces on loading.
TSpeicherergebnis TGesamtProjekt::Speichern(const fs::path& pfad) { return SpeichernNach(pfad); }

// Takes on the new path before writing and keeps it even if the save fails, so the next plain save
// goes to the same new place.
TSpeicherergebnis TGesamtProjekt::SpeichernAls(const fs::path& pfad)
{
    if (!Darstellbar(pfad)) {
        PfadAbgelehnt(pfad);
        return DateiNichtGeschrieben;
    }
    // The description file's name follows only when the project is opened again.
    const fs::path bleibt = beschreibungsPfad_;
    // PfadSetzen overwrites both text fields, so the description name is copied out beforehand and
    // put back afterwards.
    char bleibtText[sizeof BeschreibungsDateiname];
    std::memcpy(bleibtText, BeschreibungsDateiname, sizeof bleibtText);
    PfadSetzen(pfad);
    beschreibungsPfad_ = bleibt;
    std::memcpy(BeschreibungsDateiname, bleibtText, sizeof bleibtText);
    return SpeichernNach(pfad_);
}

// Checks the path, puts a damaged target aside, replaces the project file in one step and then
// writes the settings file. DateiGeschrieben needs both files; every refusal or failure shows its
// own message.
TSpeicherergebnis TGesamtProjekt::SpeichernNach(const fs::path& ziel)
{
    if (Dateiname[0] == '\0') {
        PfadAbgelehnt(pfad_);
        return DateiNichtGeschrieben;
    }
    const bool ueberBeschaedigte = !beschaedigt_.empty() && GleicheDatei(ziel, beschaedigt_);
    // Without a file at the target there is nothing to put aside, for instance when the damaged
    // one has been deleted meanwhile.
    if (ueberBeschaedigte && FileExists(ziel.string())) {
        fs::path kopie;
        if (!Aufbewahren(ziel, kopie)) {
            Melden("Die besch\xe4" "digte Projektdatei\n" + Anzeige(ziel) +
                   "\nkonnte nicht gesichert werden und wird nicht \xfc" "berschrieben.");
            return DateiNichtGeschrieben;
        }
        Melden("Die besch\xe4" "digte Projektdatei\n" + Anzeige(ziel) + "\nbleibt als\n" + Anzeige(kopie) +
               "\nerhalten.");
    }
    const unsigned anzahl = Varianten.GetItemsInContainer();
    // Thousands of small records go to the file in large blocks; the buffer outlives the
    // stream, which the atomic save closes (the stream fills it, so it is not cleared first).
    TBlock puffer;
    // The count is stored in 16 signed bits, so more than 32767 variants are refused before any
    // file is touched.
    const bool ok = anzahl <= 32767 && AtomicSave(ziel.string(), [&](FILE* f) {
        std::setvbuf(f, puffer.Zeichen(), _IOFBF, TBlock::Groesse);
        uint8_t zahl[2];
        image::PutI16(zahl, 0, static_cast<int16_t>(anzahl));
        // The order of these writes is the order in which Oeffnen reads; a change on one side
        // needs the same change on the other.
        if (TDateiKopf().Schreiben(f) != 1 || !image::SchreibeBlock(f, zahl, 2) ||
            !ImageLayout().SchreibenDatei(*this, f))
            return false;
        for (const TProjekt* v : Varianten)
            if (!v->Speichern(f)) return false;
        return true;
    });
    if (!ok) {
        Melden("Die Projektdatei\n" + Anzeige(ziel) +
               "\nkonnte nicht gespeichert werden. Die bisherige Datei bleibt unver\xe4ndert.");
        return DateiNichtGeschrieben;
    }
    // The plant inputs and the certificate data the images have no place for, beside it in
    // its settings file, in one atomic write of both sections.
    const fs::path ini = ziel.parent_path() / (ziel.stem().string() + ".ini");
    TProfilPuffer einstellungen(ini.string());
    if (!anlageneingaben::Schreiben(*this, einstellungen) || !ausweisdaten::Schreiben(*this, einstellungen) ||
        !einstellungen.Speichern()) {
        // The project file has already been replaced at this point; the failure result refers to
        // the settings alone.
        Melden("Die Anlageneingaben und Ausweisdaten des Projekts konnten nicht in\n" + Anzeige(ini) +
               "\ngespeichert werden. Das Projekt ist nicht vollst\xe4ndig gespeichert.");
        return DateiNichtGeschrieben;
    }
    // Cleared only after both files are written. After a failure the mark stays, and the next save
    // over that file makes another copy.
    if (ueberBeschaedigte) beschaedigt_.clear();
    return DateiGeschrieben;
}

// Removes the project file alone: the variants in memory and the files beside it stay. The result
// is 0 on success and -1 otherwise.
int TGesamtProjekt::Loeschen() const { return DeleteFile(pfad_.c_str()) ? 0 : -1; }

int TGesamtProjekt::Speicherbedarf() const
{
    // Header, the count (counted as 4) and the image.
    long n = 512 + 4 + static_cast<long>(image::LayoutVon<TGesamtProjekt>::Groesse);
    for (const TProjekt* v : Varianten) n += v->Speicherbedarf();
    return static_cast<int>(image::SpeicherProdukt(n, 1.1));
}

// An unknown number returns 0 and leaves the current variant as it is.
int TGesamtProjekt::ProjektAuswaehlen(int nummer)
{
    TProjekt* v = AllgProjektAuswaehlen(nummer);
    if (!v) return 0;
    AktVariante = v;
    return 1;
}

TProjekt* TGesamtProjekt::AllgProjektAuswaehlen(int nummer) const
{
    for (TProjekt* v : Varianten)
        if (v->Nummer == nummer) return v;
    return nullptr;
}

// position is the list index of the entry to pass over, so a variant may keep its own name. With
// -1 no entry is passed over.
bool TGesamtProjekt::IstNameVorhanden(const char* name, int position) const
{
    int i = 0;
    for (const TProjekt* v : Varianten) {
        if (i != position && std::strcmp(v->Name, name) == 0) return true;
        ++i;
    }
    return false;
}

// Cuts the name to the field and counts a number in brackets upwards until no other variant has
// it: a taken "Haus" becomes "Haus(1)", a taken "Haus(2)" becomes "Haus(3)". A free name comes
// back unchanged apart from the cut.
std::string TGesamtProjekt::GueltigenNamenSetzen(const char* name, int position) const
{
    constexpr size_t kMax = sizeof(TProjekt::Name) - 1; // 29 characters
    std::string t = name ? name : "";
    if (t.size() > kMax) t.resize(kMax);
    long n = 0;
    size_t p = 0;
    if (!t.empty() && t.back() == ')') {
        const size_t auf = t.rfind('(', t.size() - 1);
        if (auf != std::string::npos) {
            p = auf;
            n = 0;
            // Reading stops once the number reaches a million, which keeps n from overflowing.
            // Brackets without leading digits give 0, so a taken "Haus(alt)" becomes
            // "Haus(alt)(1)".
            for (size_t i = auf + 1; i < t.size() && t[i] >= '0' && t[i] <= '9' && n < 1000000; ++i)
                n = n * 10 + (t[i] - '0');
        }
    }
    while (IstNameVorhanden(t.c_str(), position)) {
        if (n <= 0) {
            // 26 characters and "(1)" fill the 29 of the field exactly.
            t.resize(std::min<size_t>(26, t.size()));
            p = t.size();
            t += "(1)";
            n = 1;
        } else {
            ++n;
            const std::string zahl = "(" + std::to_string(n) + ")";
            // Never beyond the field, however large the number grows.
            size_t k = std::min(p, n < 10 ? size_t{26} : size_t{23});
            // For "(100000)" with its 8 characters the base shrinks to 29 - 8 = 21, below the
            // usual 23.
            k = std::min(k, kMax - zahl.size());
            t = t.substr(0, k) + zahl;
        }
    }
    return t;
}

bool TGesamtProjekt::ProjektKopieren(int position)
{
    const TProjekt* quelle = Varianten.At(static_cast<unsigned>(position));
    // A negative position becomes a large unsigned index in the line above; it is turned away here
    // before the entry is used.
    if (position < 0 || !quelle) return false;
    auto* kopie = new TProjekt(*quelle);
    const int anzahl = static_cast<int>(Varianten.GetItemsInContainer());
    // The count before adding is the position the copy will take, which keeps number and position
    // equal. With variants 0 to 2 the copy gets 3, also in its name.
    kopie->Nummer = static_cast<int16_t>(anzahl);
    // "Variante %d": only the number is put in, whatever else the text holds.
    char muster[30];
    LoadString(DatacoreTexte(), IDS_VARIANTE_NR, muster, sizeof muster);
    std::string name = muster;
    if (const size_t d = name.find("%d"); d != std::string::npos) name.replace(d, 2, std::to_string(anzahl));
    image::SetField(kopie->Name, GueltigenNamenSetzen(name.c_str(), -1));
    Varianten.Add(kopie);
    AktVariante = kopie;
    return true;
}

// Removes the variant, closes the gap in the numbering and adapts the stored references in the
// same way. The companion files are not touched here; ZusatzFilesUmbenennenVariante shifts them
// separately.
void TGesamtProjekt::ProjektLoeschen(int nummer)
{
    if (TProjekt* v = AllgProjektAuswaehlen(nummer)) {
        Varianten.DetachPointer(v, Delete);
        // Deleting 1 out of 0 to 3 turns 2 into 1 and 3 into 2, so numbers equal list positions
        // again.
        for (TProjekt* w : Varianten)
            if (w->Nummer > nummer) --w->Nummer;
        // The pointer may refer to the variant just deleted, so it moves to the first one, or to
        // null when none is left.
        AktVariante = AllgProjektAuswaehlen(0);
    }
    // With variant 2 deleted, a reference to 2 takes the value for deleted, 4 becomes 3, and 1
    // stays.
    const auto anpassen = [nummer](int16_t& ref, int16_t leer) {
        if (ref == nummer) ref = leer;
        else if (ref > nummer) --ref;
    };
    // The report, the certificate and the CO2 comparison keep no other variant in its place:
    // their forms and documents name the reference as deleted until another variant is chosen.
    anpassen(KfWVarianteVorher, VarianteGeloescht);
    anpassen(KfWVarianteNachher, VarianteGeloescht);
    for (int16_t& r : BerichtVarianten) anpassen(r, VarianteGeloescht);
    for (int16_t& r : AusweisVarianten) anpassen(r, VarianteGeloescht);
}

// Lists the places that refer to a variant as texts for display. It has to be asked before
// ProjektLoeschen, which replaces these very references.
std::vector<std::string> TGesamtProjekt::Verwendungen(int nummer) const
{
    std::vector<std::string> v;
    if (BerichtVarianten[0] == nummer) v.emplace_back("Energieberatungsbericht: Bestand");
    // The number of proposals comes from the project file. Limiting it to 10 keeps the index 1 + k
    // at 10 or below, whatever the file holds.
    const int vorschlaege = std::clamp(static_cast<int>(Wert12170), 0, 10);
    for (int k = 0; k < vorschlaege; ++k)
        if (BerichtVarianten[1 + k] == nummer) v.push_back("Energieberatungsbericht: Vorschlag " + std::to_string(k + 1));
    if (AusweisVarianten[0] == nummer) v.emplace_back("Energieausweis: Ist-Zustand");
    for (int k = 1; k <= 2; ++k)
        if (Wert53402[k - 1] && AusweisVarianten[k] == nummer)
            v.push_back("Energieausweis: Modernisierungsvariante " + std::to_string(k));
    if (KfWVarianteVorher == nummer) v.emplace_back("KfW-CO2-Nachweis: vor der Modernisierung");
    if (KfWVarianteNachher == nummer) v.emplace_back("KfW-CO2-Nachweis: nach der Modernisierung");
    return v;
}

std::string TGesamtProjekt::GetFileName(int mitEndung) const
{
    return Anzeige(mitEndung ? pfad_.filename() : pfad_.stem());
}

// The folder ends with '/' in every case, so a file name can be appended directly.
std::string TGesamtProjekt::GetProjektPfad() const
{
    std::string ordner = Anzeige(ProjektOrdner());
    if (ordner.empty() || ordner.back() != '/') ordner += '/';
    return ordner;
}

// Companion names are formed from the stem: "Haus.pro" leads to "Haus_Energieausweis.lumo" in the
// same folder. After SpeichernAls they follow the new name, and files under the old one stay where
// they are.
fs::path TGesamtProjekt::GetLumoName() const
{
    return ProjektOrdner() / (pfad_.stem().string() + "_Energieausweis.lumo");
}

fs::path TGesamtProjekt::GetEKostenPDFName() const
{
    return ProjektOrdner() / (pfad_.stem().string() + "_Energiebericht.pdf");
}

fs::path TGesamtProjekt::GetEnergieausweisPDFName() const
{
    return ProjektOrdner() / (pfad_.stem().string() + "_Energieausweis.pdf");
}

fs::path TGesamtProjekt::GetEEWaermeGPDFName() const
{
    return ProjektOrdner() / (pfad_.stem().string() + "_EEWaermeG.pdf");
}

fs::path TGesamtProjekt::ProjektIniPfad() const { return ProjektOrdner() / (pfad_.stem().string() + ".ini"); }

// Copies one file, or with einzeln false those numbered 0 to 29. A missing source counts as
// success and leaves an existing target alone; an existing target is otherwise overwritten. The
// first failure ends the run, and copies made until then remain.
bool TGesamtProjekt::ZusatzFilesKopieren(const fs::path& quellBasis, const fs::path& zielBasis,
                                         const std::string& quellArt, const std::string& zielArt,
                                         bool einzeln) const
{
    const auto kopieren = [](const fs::path& von, const fs::path& nach) {
        return !FileExists(von.string()) || CopyFile(von.c_str(), nach.c_str(), FALSE);
    };
    if (einzeln) return kopieren(Neben(quellBasis, quellArt), Neben(zielBasis, zielArt));
    for (int n = 0; n < kMaxZusatzVarianten; ++n)
        if (!kopieren(Nummeriert(quellBasis, quellArt, n), Nummeriert(zielBasis, zielArt, n))) return false;
    return true;
}

// A file that does not exist counts as deleted, so the call can be repeated. The first file that
// cannot be removed ends the run.
bool TGesamtProjekt::ZusatzFilesLoeschen(const fs::path& basis, const std::string& art, bool einzeln) const
{
    const auto loeschen = [](const fs::path& p) { return !FileExists(p.string()) || DeleteFile(p.c_str()); };
    if (einzeln) return loeschen(Neben(basis, art));
    for (int n = 0; n < kMaxZusatzVarianten; ++n)
        if (!loeschen(Nummeriert(basis, art, n))) return false;
    return true;
}

// Closes the gap in the numbered files after a variant is deleted, matching the renumbering in
// ProjektLoeschen: the file of n + 1 becomes that of n.
bool TGesamtProjekt::ZusatzFilesUmbenennenVariante(int nummer, const std::string& name, const std::string& art) const
{
    const fs::path basis = ProjektOrdner() / name;
    bool ok = true;
    // The deleted variant's file has to go first, because MoveFile does not replace an existing
    // target.
    if (const fs::path weg = Nummeriert(basis, art, nummer); FileExists(weg.string()) && !DeleteFile(weg.c_str()))
        ok = false;
    // Ascending order matters: 3 moves to 2 before 4 moves to 3, so each target is free. The last
    // step moves 29 to 28.
    for (int n = nummer; n < kMaxZusatzVarianten - 1; ++n) {
        const fs::path von = Nummeriert(basis, art, n + 1);
        // Not every variant has such a file. The gap moves along, and later files still shift by
        // one.
        if (!FileExists(von.string())) continue;
        if (!MoveFile(von.c_str(), Nummeriert(basis, art, n).c_str())) return false;
    }
    return ok;
}

// Gives a copied variant its own companion file. A source that does not exist is a success and
// leaves the target as it is.
bool TGesamtProjekt::ZusatzFilesKopierenVariante(const std::string& name, const std::string& art, int von,
                                                 int nach) const
{
    const fs::path basis = ProjektOrdner() / name;
    const fs::path quelle = Nummeriert(basis, art, von);
    return !FileExists(quelle.string()) || CopyFile(quelle.c_str(), Nummeriert(basis, art, nach).c_str(), FALSE);
}

// Fills the CO2 figures for the states before and after modernisation. The result is 0 when done,
// 1 when the first has no volume, 2 when the second has none and 3 when both lack it; in those
// cases the old figures stay.
int TGesamtProjekt::KfWCO2Berechnen()
{
    const TProjekt* v[2] = {Varianten.At(static_cast<uint16_t>(KfWVarianteVorher)),
                            Varianten.At(static_cast<uint16_t>(KfWVarianteNachher))};
    double volumen[2];
    for (int s = 0; s < 2; ++s) {
        // A negative position names no variant either.
        const int16_t pos = s == 0 ? KfWVarianteVorher : KfWVarianteNachher;
        volumen[s] = pos >= 0 && v[s] ? v[s]->V_e : 0.0;
    }
    if (volumen[0] < 0.01 && volumen[1] < 0.01) return 3;
    if (volumen[0] < 0.01) return 1;
    if (volumen[1] < 0.01) return 2;
    for (int s = 0; s < 2; ++s) {
        // 500 m3 give 160 m2. The volume checks above guarantee that both variants exist and that
        // this divisor is greater than zero.
        const double a = 0.32 * volumen[s]; // usable floor area of the form [m2]
        const double q = v[s]->Jahresheizwaermebedarf(); // [kWh/a]
        double summe = 0.0;
        for (int j = 0; j < 3; ++j) {
            // With q of 16000, a factor of 0.81, 100 percent coverage and 160 m2 the share is
            // 16000 * 0.81 / 160 = 81.
            KfWEmission[s][j] =
                KfWHeizsystem[s][j] < 0 ? 0.0 : q * KfWFaktor[s][j] * KfWDeckungsanteil[s][j] * 0.01 / a;
            summe += KfWEmission[s][j];
        }
        if (KfWSolaranlage[s]) summe -= 3.0;
        KfWGutschrift[s] = 0.0;
        if (KfWGutschriftAnrechnen[s]) {
            const double x = KfWGutschriftWert[s];
            // From form state 2 on the credit follows the value and stops at -10: on 160 m2 a
            // value of 2 gives -5, while 5 would give -12.5 and is cut. Earlier states know two
            // fixed steps, and a value below 60 earns nothing.
            if (KfWFormularStand >= 2) {
                KfWGutschrift[s] = -400.0 * x / a;
                if (KfWGutschrift[s] < -10.0) KfWGutschrift[s] = -10.0;
            } else if (x >= 80.0) {
                KfWGutschrift[s] = -5.0;
            } else if (x >= 60.0) {
                KfWGutschrift[s] = -4.0;
            }
        }
        summe += KfWGutschrift[s];
        // Slot 3 holds the total behind the three systems. Credits can push it below zero, where
        // it is held at 0.
        KfWEmission[s][3] = summe < 0 ? 0.0 : summe;
    }
    return 0;
}

// Changes every dot, so it suits a single plain number: "1234.5" becomes "1234,5".
std::string TGesamtProjekt::PunktInKomma(const std::string& text)
{
    std::string t = text;
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}
