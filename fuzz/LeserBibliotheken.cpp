// The upgrades of old material, window, glazing, frame and component library files, as readers of
// the old file in its slot: a file not upgraded stays byte for byte with no backup and no
// record left in the library; an upgraded one leaves the old bytes in its backup and a
// current file that reads back with every record.

#include "LeserHilfen.h"

#include "AltDateien.h"
#include "AltDateien05.h"
#include "AltDateien67.h"
#include "Projektbau26.h"

#include "model/TBaustoffDatei.h"
#include "model/TBauteilDatei.h"
#include "model/TFensterDatei.h"
#include "model/TRahmenDatei.h"
#include "model/TVerglasungDatei.h"
#include "upgrader/common/Bibliotheksumstellung.h"
#include "upgrader/en11-en15/TConvert_InENVX3.h"
#include "upgrader/en16-en19/TConvert_InENVX5.h"
#include "upgrader/versions-600-en500/steps/TConvert_InENV1.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace fuzz {

namespace {

// An old library file of the records, its record boundaries as the cuts a file may end at.
template <class R>
std::vector<TMuster> AltbibliothekMuster(const char* name, const char* version, int16_t dateityp,
                                         const std::vector<std::unique_ptr<R>>& saetze)
{
    // Writes the sample as a real file and reads it back as bytes: header, a four byte counter,
    // then the records one after another. The folder is the one UmstellungLesen later uses under
    // the same name.
    const std::string pfad = Ordner(name, true) + "muster.dat";
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) Verletzt(name, "cannot write the sample");
    TMuster m;
    m.Kopf = 512;
    m.Schritt = 7;
    uint8_t zaehler[4];
    // The counter is a fixed 5 and does not follow the number of records; the samples hand over
    // two or three.
    image::PutI32(zaehler, 0, 5);
    // From the first failed write on, the chain skips the others, and the failure is reported once
    // after the file is closed.
    bool ok = alt::Kopf(f, version, dateityp) && image::SchreibeBlock(f, zaehler, 4);
    // 512 bytes of header and 4 of counter make 516, the end of a library without any record.
    m.Grenzen.push_back(516);
    for (const auto& r : saetze) {
        ok = ok && alt::Schreiben(f, *r);
        std::fflush(f);
        // The position after each record is its boundary, so no record size has to be known here,
        // and records of differing length work as well.
        m.Grenzen.push_back(static_cast<size_t>(std::ftell(f)));
    }
    // The close stands first in the condition so that it happens even after a failed write. It
    // also flushes, so a write error that shows up only now is still caught, and the read below
    // finds the complete file.
    if (std::fclose(f) != 0 || !ok) Verletzt(name, "cannot write the sample");
    // With two records the list is 516, the end of the first and the end of the second; the last
    // equals the file size and is no cut.
    m.Grenzen.pop_back(); // the whole file
    m.Daten = DateiLesen(pfad);
    return {m};
}

// The check shared by all library readers. The input is put into the slot of a library of type D,
// the given conversion runs on it, and then folder, file, backup and the library in memory are
// compared with the result it reports. Both ends are fully checked: a refusal must have left no
// trace, an upgrade must be complete and stable.
template <class D, class U> Befund UmstellungLesen(const char* name, std::string_view d, short slot, U umstellen)
{
    // The file counts below hold only if the folder starts empty, so it is made anew for every
    // input, and no two readers may share a name.
    const std::string ordner = Ordner(name, true);
    D datei(ordner.c_str(), ordner.c_str());
    const std::string pfad = datei.Dateinamen[slot];
    DateiSchreiben(pfad, d);
    const upgrade::TUmstellergebnis e = umstellen(datei, slot);
    size_t dateien = 0;
    // Counted right after the conversion, before anything else here writes to the folder: 1 is the
    // library file alone, 2 is the file with its backup.
    for ([[maybe_unused]] const auto& eintrag : std::filesystem::directory_iterator(ordner)) ++dateien;
    if (!e.Umgestellt()) {
        // The file was written just before, so the only refusals accepted are that it is foreign
        // or that it is damaged. Any other outcome is a violation, even if the file stayed
        // untouched.
        if (e.Ausgang != upgrade::Umstellausgang::FremdeDatei && e.Ausgang != upgrade::Umstellausgang::BeschaedigteDatei)
            Verletzt(name, "an end that a file in its slot cannot give");
        if (!DateiGleich(pfad, d)) Verletzt(name, "a file not upgraded was changed");
        if (dateien != 1) Verletzt(name, "a file not upgraded left a backup or another file");
        // Records may have been read before the damage was met, for instance a good first record
        // before a cut second one; they must be taken out again.
        if (datei.Liste.GetItemsInContainer() != 0) Verletzt(name, "records of a file not upgraded stay in the library");
        return Befund::Fehler;
    }
    if (dateien != 2) Verletzt(name, "an upgrade leaves more than the file and its backup");
    // The backup's ending is part of the result, so the check follows whatever name the conversion
    // chose, and compares with the input and not with a copy from disk.
    if (DateiLesen(upgrade::Sicherungspfad(pfad, e.Endung)) != d) Verletzt(name, "the backup is not the old file");
    // Three numbers have to agree: the records reported, those in the list and those in the index.
    // An index entry missing or left over fails here although the list is right.
    if (e.Saetze != static_cast<long>(datei.Liste.GetItemsInContainer()) ||
        datei.Index.GetItemsInContainer() != datei.Liste.GetItemsInContainer())
        Verletzt(name, "the library does not hold the records counted");
    // Each conversion is a lambda with a type of its own, so every reader has its own instance of
    // this function and its own buffer.
    static std::string upgegradet; // room kept from input to input
    // Has to be read before the second library opens and saves, as that save writes to the same
    // path.
    DateiLesen(pfad, upgegradet);
    datei.Sperre.Freigeben(); // its read lock on the user file would keep the second library's save out
    // A new object knows only what is on disk, so the checks from here on cannot be met by records
    // still in the first library's memory.
    D wieder(ordner.c_str(), ordner.c_str());
    // Both are asked, as a file may count as read and still be marked damaged.
    if (wieder.Oeffnen(slot) != DateiGelesen || wieder.Beschaedigt[slot])
        Verletzt(name, "the upgraded file does not read back");
    if (static_cast<long>(wieder.Liste.GetItemsInContainer()) != e.Saetze) Verletzt(name, "records were lost on the write");
    // The upgrade writes what the current program's open and save make of its file.
    TSpeicherergebnis gespeichert;
    // The library classes differ in whether saving takes a second argument. The expression depends
    // on D, so the call that a class does not offer is dropped at compile time and is no error.
    if constexpr (requires { wieder.Speichern(slot, true); }) gespeichert = wieder.Speichern(slot, true);
    else gespeichert = wieder.Speichern(slot);
    if (gespeichert != DateiGeschrieben) Verletzt(name, "the upgraded file cannot be saved");
    // Saving must be a fixed point: a difference of one byte means that the conversion wrote
    // something the current save would write otherwise.
    if (!DateiGleich(pfad, upgegradet)) Verletzt(name, "opening and saving the upgraded file changes it");
    return Befund::Ganz;
}

// A window type with one comment line and one placement, so that the variable-length lists of the
// record are in the sample and cuts fall inside them too.
std::unique_ptr<TRFensterVersion21> Fenster21(const char* name, int16_t nummer)
{
    auto t = std::make_unique<TRFensterVersion21>();
    image::SetField(t->Name, name);
    t->Schluessel.Datenbank = 0;
    t->Schluessel.Gruppe = 1;
    t->Schluessel.Nummer = nummer;
    t->Beschreibung.Add(new TTextString(0, "Kommentar"));
    t->PFensterListe.Add(TTypNummer(TTypNummer::Fenster, 3));
    return t;
}

// A component with one section that holds a single layer, the smallest record with nested lists.
std::unique_ptr<TRBauteilVersion26> Bauteil26(const char* name, int16_t nummer)
{
    auto t = std::make_unique<TRBauteilVersion26>();
    image::SetField(t->Name, name);
    t->Schluessel.Datenbank = 2;
    t->Schluessel.Gruppe = 2;
    t->Schluessel.Nummer = nummer;
    t->Bereiche.Add(bau::Bereich("Regelbereich", 0, 100.0, {bau::Schicht("Beton", 200.0, 2.1, 0)}));
    return t;
}

std::vector<TMuster> bibfenster12Muster()
{
    // Both records come from the same factory without arguments; nothing here sets their names or
    // keys apart.
    std::vector<std::unique_ptr<TRFensterVersion12>> s;
    s.push_back(bau05::Fenstertyp());
    s.push_back(bau05::Fenstertyp());
    // In the window samples the file type is 4 plus the slot the reader uses: 6 with slot 2 here,
    // 4 with slot 0 and 5 with slot 1 below. Change the two together.
    return AltbibliothekMuster("bibfenster12", "EN_4.00", 6, s);
}
Befund bibfenster12Lesen(std::string_view d)
{
    // The conversion object lives only for this call; the result returned and the library are all
    // that the checks see.
    return UmstellungLesen<TFensterDatei>("bibfenster12", d, 2, [](TFensterDatei& f, short slot) {
        return TConvert_InENVX3("", "").ConvertFensterDateiENV2_ENVX3(&f, slot);
    });
}

std::vector<TMuster> bibfenster21Muster()
{
    std::vector<std::unique_ptr<TRFensterVersion21>> s;
    s.push_back(Fenster21("Holzfenster", 0));
    s.push_back(Fenster21("Alufenster", 1));
    // The record structure, the version in the header and the conversion called by the reader
    // belong together. Structures numbered 21 occur under three versions in these samples:
    // EN_12.00 here, EN_7.00 for glazing and EN_13.00 for frames.
    return AltbibliothekMuster("bibfenster21", "EN_12.00", 4, s);
}
Befund bibfenster21Lesen(std::string_view d)
{
    return UmstellungLesen<TFensterDatei>("bibfenster21", d, 0, [](TFensterDatei& f, short slot) {
        return TConvert_InENVX3("", "").ConvertFensterDateiENV6_ENVX3(&f, slot);
    });
}

std::vector<TMuster> bibverglasung21Muster()
{
    std::vector<std::unique_ptr<TVerglasungVersion21>> s;
    // Names and numbers run from 0 to 2; the other parts of the key stay as the constructor leaves
    // them. Three records give two inner boundaries besides 516.
    for (int i = 0; i < 3; ++i) {
        s.push_back(std::make_unique<TVerglasungVersion21>());
        image::SetField(s.back()->Name, ("Glas " + std::to_string(i)).c_str());
        s.back()->Schluessel.Nummer = static_cast<int16_t>(i);
    }
    return AltbibliothekMuster("bibverglasung21", "EN_7.00", 21, s);
}
Befund bibverglasung21Lesen(std::string_view d)
{
    return UmstellungLesen<TVerglasungDatei>("bibverglasung21", d, 1, [](TVerglasungDatei& f, short slot) {
        return TConvert_InENVX3("", "").ConvertVerglasungDateiENV6_ENVX3(&f, slot);
    });
}

std::vector<TMuster> bibrahmen21Muster()
{
    std::vector<std::unique_ptr<TRahmenVersion21>> s;
    // As with the glazing, only name and number are set, so the rest of the record shows what the
    // conversion makes of constructor values.
    for (int i = 0; i < 3; ++i) {
        s.push_back(std::make_unique<TRahmenVersion21>());
        image::SetField(s.back()->Name, ("Rahmen " + std::to_string(i)).c_str());
        s.back()->Schluessel.Nummer = static_cast<int16_t>(i);
    }
    return AltbibliothekMuster("bibrahmen21", "EN_13.00", 26, s);
}
Befund bibrahmen21Lesen(std::string_view d)
{
    return UmstellungLesen<TRahmenDatei>("bibrahmen21", d, 3, [](TRahmenDatei& f, short slot) {
        return TConvert_InENVX3("", "").ConvertRahmenDateiENV6_ENVX3(&f, slot);
    });
}

std::vector<TMuster> bibbauteil11Muster()
{
    std::vector<std::unique_ptr<TRBauteilVersion11>> s;
    s.push_back(bau04::Wandtyp());
    s.push_back(bau04::Wandtyp());
    // In the component samples the file type is 6 plus the slot: 8 goes with slot 2, 7 with slot
    // 1.
    return AltbibliothekMuster("bibbauteil11", "EN_2.00", 8, s);
}
Befund bibbauteil11Lesen(std::string_view d)
{
    return UmstellungLesen<TBauteilDatei>("bibbauteil11", d, 2, [](TBauteilDatei& f, short slot) {
        return TConvert_InENVX5("", "").ConvertBauteilDateiENV4_ENVX5(&f, slot);
    });
}

std::vector<TMuster> bibbauteil13Muster()
{
    std::vector<std::unique_ptr<TRBauteilVersion13>> s;
    s.push_back(bau05::Wandtyp());
    s.push_back(bau05::Wandtyp());
    return AltbibliothekMuster("bibbauteil13", "EN_6.00", 7, s);
}
Befund bibbauteil13Lesen(std::string_view d)
{
    return UmstellungLesen<TBauteilDatei>("bibbauteil13", d, 1, [](TBauteilDatei& f, short slot) {
        return TConvert_InENVX5("", "").ConvertBauteilDateiENV5_ENVX5(&f, slot);
    });
}

std::vector<TMuster> bibbauteil26Muster()
{
    std::vector<std::unique_ptr<TRBauteilVersion26>> s;
    // The numbers run backwards, 1 before 0, so the file holds its records out of number order.
    s.push_back(Bauteil26("Wand", 1));
    s.push_back(Bauteil26("Decke", 0));
    return AltbibliothekMuster("bibbauteil26", "EN_19.00", 8, s);
}
Befund bibbauteil26Lesen(std::string_view d)
{
    return UmstellungLesen<TBauteilDatei>("bibbauteil26", d, 2, [](TBauteilDatei& f, short slot) {
        return TConvert_InENVX5("", "").ConvertBauteilDateiENV7_ENVX5(&f, slot);
    });
}

std::vector<TMuster> bibfenster8Muster()
{
    std::vector<std::unique_ptr<TRFensterVersion8>> s;
    s.push_back(bau01::Fenstertyp());
    s.push_back(bau01::Fenstertyp());
    return AltbibliothekMuster("bibfenster8", "EN_1.00", 5, s);
}
Befund bibfenster8Lesen(std::string_view d)
{
    return UmstellungLesen<TFensterDatei>("bibfenster8", d, 1, [](TFensterDatei& f, short slot) {
        return TConvert_InENVX3("", "").ConvertFensterDateiENV1_ENVX3(&f, slot);
    });
}

std::vector<TMuster> bibbaustoff6Muster()
{
    // The two material samples hold the same kind of record in two layouts, and each goes to its
    // own conversion and slot: 6.00 to slot 2, 7.00 to slot 3.
    std::vector<std::unique_ptr<TBaustoffVersion6>> s;
    s.push_back(bau67::Ziegel6());
    s.push_back(bau67::Ziegel6());
    return AltbibliothekMuster("bibbaustoff6", "6.00", 3, s);
}
Befund bibbaustoff6Lesen(std::string_view d)
{
    return UmstellungLesen<TBaustoffDatei>("bibbaustoff6", d, 2, [](TBaustoffDatei& f, short slot) {
        return TConvert_InENV1("", "").ConvertBaustoffDateiV6_ENV1(&f, slot);
    });
}

std::vector<TMuster> bibbaustoff7Muster()
{
    std::vector<std::unique_ptr<TBaustoffVersion7>> s;
    s.push_back(bau67::Ziegel7());
    s.push_back(bau67::Ziegel7());
    return AltbibliothekMuster("bibbaustoff7", "7.00", 18, s);
}
Befund bibbaustoff7Lesen(std::string_view d)
{
    return UmstellungLesen<TBaustoffDatei>("bibbaustoff7", d, 3, [](TBaustoffDatei& f, short slot) {
        return TConvert_InENV1("", "").ConvertBaustoffDateiV7_ENV1(&f, slot);
    });
}

// Window types of 6.00 and 7.00 with a comment line and a placement; the maker slot, whose
// types take joint permeability class 3.
template <class RF> std::unique_ptr<RF> Fenster67(const char* name, int16_t nummer)
{
    // One body serves both layouts, so it may use only members that the structures of 6.00 and
    // 7.00 have in common.
    auto t = std::make_unique<RF>();
    image::SetField(t->Name, name);
    t->Nummer = -1;
    // The database number equals slot 1, which both readers of these types pass.
    t->Schluessel.Datenbank = 1;
    t->Schluessel.Gruppe = 1;
    t->Schluessel.Nummer = nummer;
    t->Wert86 = 1.5;
    t->Wert110[0] = 1.9;
    t->Wert110[1] = 2.8;
    t->Beschreibung.Add(new TTextString(0, "Kommentar"));
    t->PFensterListe.Add(TTypNummer(TTypNummer::Fenster, 3));
    return t;
}

std::vector<TMuster> bibfenster6Muster()
{
    std::vector<std::unique_ptr<TRFensterVersion6>> s;
    s.push_back(Fenster67<TRFensterVersion6>("Holzfenster", 0));
    s.push_back(Fenster67<TRFensterVersion6>("Alufenster", 1));
    return AltbibliothekMuster("bibfenster6", "6.00", 5, s);
}
Befund bibfenster6Lesen(std::string_view d)
{
    return UmstellungLesen<TFensterDatei>("bibfenster6", d, 1, [](TFensterDatei& f, short slot) {
        return TConvert_InENVX3("", "").ConvertFensterDateiV6_ENVX3(&f, slot);
    });
}

std::vector<TMuster> bibfenster7Muster()
{
    std::vector<std::unique_ptr<TRFensterVersion7>> s;
    s.push_back(Fenster67<TRFensterVersion7>("Holzfenster", 0));
    s.push_back(Fenster67<TRFensterVersion7>("Alufenster", 1));
    return AltbibliothekMuster("bibfenster7", "7.00", 5, s);
}
Befund bibfenster7Lesen(std::string_view d)
{
    return UmstellungLesen<TFensterDatei>("bibfenster7", d, 1, [](TFensterDatei& f, short slot) {
        return TConvert_InENVX3("", "").ConvertFensterDateiV7_ENVX3(&f, slot);
    });
}

// A wall type of 6.00 or 7.00 with one section of one layer and a comment line.
template <class RB, class B, class S> std::unique_ptr<RB> Wand67(int16_t art, int16_t nummer)
{
    // The three template arguments have to come from the same version: the type, its section and
    // its layer.
    auto t = std::make_unique<RB>();
    image::SetField(t->Name, "Wand");
    t->Nummer = -1;
    t->Schluessel.Datenbank = 2;
    // The same value goes into the key's group and into the component kind, so the two cannot
    // disagree in a sample.
    t->Schluessel.Gruppe = art;
    t->Schluessel.Nummer = nummer;
    t->Bauteilart = art;
    t->Kommentare.Add(new TTextString(0, "Bestand"));
    auto* bereich = new B();
    bereich->Nummer = 0;
    S schicht;
    // Only the material part of the layer is assigned, through its base class; number and
    // thickness are set afterwards, so the assignment cannot overwrite them. Every type other than
    // version 6 takes the second branch, so a further version would need one of its own.
    if constexpr (std::is_same_v<RB, TRBauteilVersion6>) static_cast<TBaustoffVersion6&>(schicht) = *bau67::Ziegel6();
    else static_cast<TBaustoffVersion7&>(schicht) = *bau67::Ziegel7();
    schicht.Nummer = 0;
    schicht.Dicke = 240.0;
    // Built from the inside out: the layer is finished before it goes into the section, and the
    // section before it goes into the type.
    bereich->Schichten.AddNachGleichen(schicht);
    t->Bereiche.AddNachGleichen(bereich);
    return t;
}

std::vector<TMuster> bibbauteil6Muster()
{
    std::vector<std::unique_ptr<TRBauteilVersion6>> s;
    // The first argument is the component kind and not the version, which the template arguments
    // choose; that it is 6 here and 7 in the next sample does not tie it to the layout. The
    // numbers run backwards again.
    s.push_back(Wand67<TRBauteilVersion6, TEinfachBauteilVersion6, TSchichtVersion6>(6, 1));
    s.push_back(Wand67<TRBauteilVersion6, TEinfachBauteilVersion6, TSchichtVersion6>(6, 0));
    return AltbibliothekMuster("bibbauteil6", "6.00", 8, s);
}
Befund bibbauteil6Lesen(std::string_view d)
{
    return UmstellungLesen<TBauteilDatei>("bibbauteil6", d, 2, [](TBauteilDatei& f, short slot) {
        return TConvert_InENVX5("", "").ConvertBauteilDateiV6_ENVX5(&f, slot);
    });
}

std::vector<TMuster> bibbauteil7Muster()
{
    std::vector<std::unique_ptr<TRBauteilVersion7>> s;
    s.push_back(Wand67<TRBauteilVersion7, TEinfachBauteilVersion7, TSchichtVersion7>(7, 1));
    s.push_back(Wand67<TRBauteilVersion7, TEinfachBauteilVersion7, TSchichtVersion7>(7, 0));
    return AltbibliothekMuster("bibbauteil7", "7.00", 7, s);
}
Befund bibbauteil7Lesen(std::string_view d)
{
    return UmstellungLesen<TBauteilDatei>("bibbauteil7", d, 1, [](TBauteilDatei& f, short slot) {
        return TConvert_InENVX5("", "").ConvertBauteilDateiV7_ENVX5(&f, slot);
    });
}

} // namespace

void BibliothekenLeserEintragen(std::vector<TLeser>& leser)
{
    // Each name is repeated in the sample and in the reader function, where it selects the folder
    // and heads the violation messages, so a renaming has to change all three places.
    leser.push_back({"bibfenster12", bibfenster12Muster, bibfenster12Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibfenster21", bibfenster21Muster, bibfenster21Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibverglasung21", bibverglasung21Muster, bibverglasung21Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibrahmen21", bibrahmen21Muster, bibrahmen21Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibbauteil11", bibbauteil11Muster, bibbauteil11Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibbauteil13", bibbauteil13Muster, bibbauteil13Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibbauteil26", bibbauteil26Muster, bibbauteil26Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibfenster8", bibfenster8Muster, bibfenster8Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibbaustoff6", bibbaustoff6Muster, bibbaustoff6Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibbaustoff7", bibbaustoff7Muster, bibbaustoff7Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibfenster6", bibfenster6Muster, bibfenster6Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibfenster7", bibfenster7Muster, bibfenster7Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibbauteil6", bibbauteil6Muster, bibbauteil6Lesen, SchnittStreng, Befund::Fehler});
    leser.push_back({"bibbauteil7", bibbauteil7Muster, bibbauteil7Lesen, SchnittStreng, Befund::Fehler});
}

} // namespace fuzz
