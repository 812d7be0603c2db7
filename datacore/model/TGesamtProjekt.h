#pragma once
// The open project: the project file ".pbt" with any number of variants, its file names,
// its description, the project-wide settings of the certificate module and the funding
// bank's CO2 form, and the current variant. It derives the names of the project's
// companion files (data-sheet edit files, the drawing settings, the certificate and
// report PDF files, the agency archive).
//
// The file names are kept as filesystem paths; the two 260-byte fields of the image hold
// their Windows-1252 rendering, so a path that cannot be rendered there, or is too long,
// is refused with a message rather than stored as another name.
//
// Fields that no operation of the data model names keep their image offset in their name;
// the certificate module's records give them their meaning, datacore stores them unchanged.

#include "core/Container.h"
#include "core/ImageLayout.h"
#include "model/TBeschreibung.h"
#include "model/TEnergietraeger.h"
#include "model/TProjekt.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class TGesamtProjekt {
public:
    // --- the image (64,112 bytes) ---
    char Dateiname[260]; // the project file as a Windows-1252 text; the path itself is Pfad()
    char BeschreibungsDateiname[260]; // the description file ".pbe", likewise
    TBeschreibung Beschreibung; // the project description; envelo reads the description file into it
    uint8_t VariantenmanagerEinstellung; // setting of the variant manager
    uint8_t VariantenmanagerAnzeigen; // open the variant manager after opening a project of several variants
    uint8_t AktVarianteMerken; // Oeffnen makes the variant at AktVarianteIndex current
    int32_t AktVarianteIndex; // list position of the variant to make current
    uint8_t Wert6591;
    int16_t KfWVarianteVorher; // list position of the variant before modernisation in the CO2 comparison
    int16_t KfWVarianteNachher; // list position of the variant after it
    char KfWText[2][2047]; // texts of the CO2 comparison, before and after
    int16_t KfWHeizsystem[2][3]; // carrier code of up to three heating systems, before and after; -1 none
    char KfWHeizsystemName[2][3][50]; // their names
    double KfWFaktor[2][3]; // emission factor f of each system [kg CO2/kWh]
    double KfWDeckungsanteil[2][3]; // share of the heating demand each system covers [%]
    uint8_t KfWSolaranlage[2]; // flat-rate solar collector, before and after
    uint8_t KfWGutschriftAnrechnen[2]; // flat-rate credit for heat recovery or photovoltaics (by form edition)
    double KfWGutschriftWert[2]; // heat-recovery efficiency [%] (editions 0, 1) or photovoltaic peak power [kW] (from 2)
    double KfWGutschrift[2]; // resulting credit [kg CO2/m2]
    double KfWEmission[2][4]; // emission of each system and, fourth, their sum after credits [kg CO2/m2]
    uint8_t Wert11198;
    int32_t Wert11199[2];
    int16_t Wert11207[3];
    uint8_t Wert11213;
    int16_t Wert11214;
    char Text11216[12];
    TEnergietraeger Energietraeger1; // first energy-carrier settings
    TEnergietraeger Energietraeger2; // second energy-carrier settings
    uint8_t Wert12108[2];
    uint8_t Wert12110;
    uint8_t Wert12111[5];
    uint8_t Wert12116;
    uint8_t Wert12117[11];
    int32_t Wert12128;
    uint8_t Wert12132[3];
    uint8_t Wert12135;
    char Text12136[10];
    char Text12146[2][10];
    int16_t Wert12166[2];
    int32_t Wert12170;
    int16_t BerichtVarianten[11]; // variant numbers chosen for the consultant report
    uint8_t Wert12196[10];
    int16_t Wert12206;
    int32_t Wert12208[2];
    double Wert12216[2];
    uint8_t Wert12232[5];
    char Text12237[5][260];
    char Text13537[1000];
    char Text14537[5000];
    char Text19537[8][2000];
    int16_t Wert35537[8];
    uint8_t Wert35553[16];
    uint8_t Wert35569[10];
    int32_t Wert35579;
    int16_t Wert35583[10];
    int16_t Wert35603[20];
    int16_t Wert35643[10];
    int16_t Wert35663[20];
    double Wert35703[10][4];
    char Text36023[10][50];
    int32_t Wert36523;
    char Text36527[20][10];
    char Text36727[20][200];
    double Wert40727[20];
    uint8_t Wert40887[11][20];
    int32_t Wert41107;
    char Text41111[20][10];
    char Text41311[20][200];
    double Wert45311[20];
    uint8_t Wert45471[10][20];
    uint8_t Wert45671;
    double Wert45672[11];
    uint8_t Wert45760[11];
    double Wert45771[2][11];
    uint8_t Wert45947[17];
    char Text45964[9][80];
    int32_t Wert46684;
    uint8_t Wert46688[12];
    char Text46700[12][260];
    int16_t Wert49820[2];
    uint8_t Wert49824[6];
    uint8_t Wert49830[5];
    int16_t Wert49835[6];
    uint8_t Wert49847;
    uint8_t Wert49848;
    char Text49849[5][128];
    char Text50489[5];
    char Text50494[128];
    char Text50622[5];
    char Text50627[2][128];
    uint8_t Wert50883;
    int32_t Wert50884[2];
    int16_t Wert50892[2];
    uint8_t Wert50896[3];
    uint8_t Wert50899[4];
    char Text50903[128];
    char Text51031[5];
    char Text51036[128];
    char Text51164[5];
    char Text51169[128];
    int16_t Wert51297;
    char Text51299[128]; // building category of the comparison values (at most 127 characters)
    double Wert51427;
    double Wert51435;
    int16_t Wert51443[3];
    uint8_t Wert51449;
    char Text51450[260];
    int16_t Wert51710;
    int32_t Wert51712[6];
    int16_t Wert51736[2];
    int32_t Wert51740[4];
    double Wert51756;
    int32_t Wert51764[2];
    int16_t Wert51772[8];
    int16_t Wert51788[4];
    double Wert51796[4];
    int32_t Wert51828;
    int16_t Wert51832[10];
    int16_t Wert51852[20];
    int16_t Wert51892[10];
    int16_t Wert51912[20];
    int32_t Wert51952;
    double Wert51956[20];
    double Wert52116[20];
    double Wert52276[2][10][4];
    int16_t Wert52916[10];
    int16_t Wert52936[20];
    int16_t Wert52976[10];
    int16_t Wert52996[20];
    int32_t Wert53036;
    double Wert53040[10];
    double Wert53120[30];
    uint8_t Wert53360[7];
    uint8_t Wert53367[29];
    int16_t AusweisVarianten[3]; // variant numbers chosen for the consumption and energy certificates
    uint8_t Wert53402[12];
    int16_t Wert53414;
    uint8_t Wert53416;
    int32_t Wert53417;
    char Text53421[20][20];
    char Text53821[40][256];
    uint8_t Wert64061[24];
    uint8_t Wert64085[2];
    int32_t KfWFormularStand; // edition of the CO2 form
    int32_t Wert64091[3];
    uint8_t Wert64103;

    // --- outside the image ---
    TProjektListe Varianten;          // owned, sorted by number; numbers run 0 to count - 1
    TProjekt* AktVariante = nullptr;  // the current variant, or none

    // basis: folder of a new project, ending with a separator; the project is named
    // basis + "unbenannt" + ".pro" (and ".pbe"). No variant is created.
    explicit TGesamtProjekt(const std::filesystem::path& basis = {});
    TGesamtProjekt(const TGesamtProjekt&) = delete;
    TGesamtProjekt& operator=(const TGesamtProjekt&) = delete;
    ~TGesamtProjekt();

    // Reads the project file: DateiGelesen, DateiNichtGelesen (also a path the image cannot
    // hold; nothing changed when the file cannot be opened), or the code 2 to 22 of an older
    // version (no variant read). A file cut off inside a variant is read as far as it
    // goes, reported by a message, and kept as "<file>.defekt" by the next save over it.
    [[nodiscard]] TDateiErgebnis Oeffnen(const std::filesystem::path& pfad);
    // Writes the project file through the atomic save, to Pfad() or to the path given
    // (Pfad() stays); DateiNichtGeschrieben, with a message, when it was not written: the
    // old file stays.
    [[nodiscard]] TSpeicherergebnis Speichern();
    [[nodiscard]] TSpeicherergebnis Speichern(const std::filesystem::path& pfad);
    // Names the project after the path and saves it there; DateiNichtGeschrieben with a
    // message for a path the image cannot hold (nothing changed) or a failed save.
    [[nodiscard]] TSpeicherergebnis SpeichernAls(const std::filesystem::path& pfad);
    // Names the project after the path without writing it (a missing file opened as a new
    // project); false, with the old names kept, for a path the image cannot hold.
    [[nodiscard]] bool DateinameSetzen(const std::filesystem::path& pfad)
    {
        const std::filesystem::path alt = pfad_;
        return PfadSetzen(pfad) || (PfadSetzen(alt), false);
    }
    // Deletes the project file: 0 deleted, else -1.
    [[nodiscard]] int Loeschen() const;
    // Bytes the project file needs, with a margin.
    int Speicherbedarf() const;

    // --- variants ---
    // Makes the variant with that number current: 1 found, 0 none (nothing changes).
    int ProjektAuswaehlen(int nummer);
    TProjekt* AllgProjektAuswaehlen(int nummer) const;
    // Whether a variant at another list position than `position` (-1: any) has this name.
    bool IstNameVorhanden(const char* name, int position) const;
    // The name, made unique among the variants by a number in brackets; at most 29 characters.
    std::string GueltigenNamenSetzen(const char* name, int position) const;
    // Appends a copy of the variant at the list position as "Variante <n>" and makes it
    // current; false for a position no variant has.
    bool ProjektKopieren(int position);
    // Deletes the variant with this number and keeps every stored variant reference consistent:
    // the consultant report's, the certificate's and the CO2 comparison's references to it are
    // left empty (-1, which names no variant and which their forms show as "Variante gelöscht"),
    // those behind it move up by one.
    void ProjektLoeschen(int nummer);
    // What takes the variant with this number (Windows-1252): the consultant report's existing
    // state and its proposals, the certificate's existing state and the modernisation variants it
    // compares, the two states of the CO2 comparison, one entry each ("Energieberatungsbericht:
    // Vorschlag 1"); empty for nothing.
    std::vector<std::string> Verwendungen(int nummer) const;
    // A report's, certificate's or CO2 comparison's reference that a deletion left empty.
    static constexpr int16_t VarianteGeloescht = -1;

    // --- file names ---
    const std::filesystem::path& Pfad() const { return pfad_; }
    const std::filesystem::path& BeschreibungsPfad() const { return beschreibungsPfad_; }
    // The file name of the project, with or without its extension, in Windows-1252.
    std::string GetFileName(int mitEndung) const;
    // The project's folder with a trailing separator, in Windows-1252.
    std::string GetProjektPfad() const;
    std::filesystem::path ProjektOrdner() const { return pfad_.parent_path(); }
    // The agency archive, the consultant report, the energy certificate and the
    // renewable-heat check beside the project: "<name>_Energieausweis.lumo", ...
    std::filesystem::path GetLumoName() const;
    std::filesystem::path GetEKostenPDFName() const;
    std::filesystem::path GetEnergieausweisPDFName() const;
    std::filesystem::path GetEEWaermeGPDFName() const;
    // The project's drawing and print settings: "<folder>/<name>.ini".
    std::filesystem::path ProjektIniPfad() const;
    // Whether the last Oeffnen found the file cut off inside a variant.
    bool Beschaedigt() const { return !beschaedigt_.empty(); }

    // --- companion files: base (folder and base name) + kind (extension with its point)
    // [+ variant number 0 to 29]; a missing file is never a failure ---
    [[nodiscard]] bool ZusatzFilesKopieren(const std::filesystem::path& quellBasis, const std::filesystem::path& zielBasis,
                             const std::string& quellArt, const std::string& zielArt, bool einzeln) const;
    [[nodiscard]] bool ZusatzFilesLoeschen(const std::filesystem::path& basis, const std::string& art, bool einzeln) const;
    // After the variant `nummer` was deleted: its files go, the files behind it move down one number.
    [[nodiscard]] bool ZusatzFilesUmbenennenVariante(int nummer, const std::string& name, const std::string& art) const;
    [[nodiscard]] bool ZusatzFilesKopierenVariante(const std::string& name, const std::string& art, int von, int nach) const;

    // The CO2 comparison of the variants before and after modernisation: 0 computed; 1 the
    // variant before, 2 the one after, 3 both without volume (nothing changed).
    int KfWCO2Berechnen();
    // The text with every point replaced by a comma.
    static std::string PunktInKomma(const std::string& text);

    static const image::Layout<TGesamtProjekt, 64112>& ImageLayout();

private:
    bool PfadSetzen(const std::filesystem::path& pfad);
    void VariantenLoeschen();
    [[nodiscard]] TSpeicherergebnis SpeichernNach(const std::filesystem::path& ziel);

    std::filesystem::path pfad_;
    std::filesystem::path beschreibungsPfad_;
    std::filesystem::path beschaedigt_; // the file read cut off, until saved over with its copy kept
};
