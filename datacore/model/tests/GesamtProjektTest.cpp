// The whole project: the project file with its variants, damaged and old files, saving,
// variant names, numbers and references, file names, companion files and the CO2 figure.

#include "balance/TEnergiebilanz.h"
#include "model/TGesamtProjekt.h"
#include "model/THuellErgebnis.h"

#include "records/TDateiKopf.h"
#include "support/Gebietsschema.h"
#include "support/Projektbau.h"
#include "support/TestDateien.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <csignal>

#include <sys/resource.h>

namespace fs = std::filesystem;
namespace pb = projektbau;

namespace {

TBaustoff Material(double lambda)
{
    TBaustoff b;
    image::SetField(b.Name, "Mauerwerk");
    b.Lambda = lambda;
    b.Rohdichte = 1400;
    return b;
}

// A variant named `name` with a wall, a window in it and a volume entry.
TProjekt* Variante(TGesamtProjekt& g, const char* name, double volumen)
{
    // The variant is handed to g.Varianten below; the returned pointer lets a test change it
    // afterwards, before saving.
    auto* v = new TProjekt();
    image::SetField(v->Name, name);
    // Number and position agree: the count before adding is the index the variant is about to
    // take, 0 for the first and 1 for the second.
    v->Nummer = static_cast<int16_t>(g.Varianten.GetItemsInContainer());
    TFassade& f = pb::Fassade(*v, "West", FassadeAussenluft, 4, 90.0, true);
    TRBauteil& t = pb::Bauteil(*v, "Wand", BauteilartAussenwand, 0, 0.13,
                               {pb::Bereich(100, {pb::Schicht(Material(0.6), 300)})});
    TPBauteil& w = pb::Platzieren(*v, t, f, "Wand W", 30.0);
    pb::Fenster(*v, pb::Fenstertyp(*v, "Fenster", 1.1), w, f, "F", 1.2, 1.4, 2);
    pb::Volumen(*v, "Haus", volumen);
    // Volume and results are computed once wall, window and volume entry are in place, so the
    // derived values belong to the finished variant.
    Volumenberechnung(*v);
    ProjektNeuBerechnen(*v);
    g.Varianten.Add(v);
    return v;
}

// Gives a test its own temporary folder and turns a bare file name into a full path in it, so
// tests cannot meet each other's files.
class Projektdatei : public ::testing::Test {
protected:
    TTempOrdner ordner{"gesamt"};
    std::string Datei(const char* name) const { return ordner.Datei(name); }
};

} // namespace

TEST_F(Projektdatei, ANewProjectIsNamedUnbenanntWithoutVariants)
{
    TGesamtProjekt g(ordner.Ordnername);
    EXPECT_EQ(g.Pfad(), fs::path(Datei("unbenannt.pro")));
    EXPECT_STREQ(g.Dateiname, Datei("unbenannt.pro").c_str());
    EXPECT_STREQ(g.BeschreibungsDateiname, Datei("unbenannt.pbe").c_str());
    EXPECT_EQ(g.AktVariante, nullptr);
    EXPECT_TRUE(g.Varianten.IsEmpty());
    EXPECT_EQ(g.VariantenmanagerAnzeigen, 1);
    EXPECT_EQ(g.KfWHeizsystem[1][0], 0);
    EXPECT_EQ(g.KfWHeizsystem[1][2], -1);
    EXPECT_EQ(g.KfWFaktor[0][0], 0.81);
    EXPECT_EQ(g.KfWDeckungsanteil[0][1], 0.0);
    EXPECT_STREQ(g.KfWHeizsystemName[1][2], "--");
    // The escapes are the Windows-1252 bytes for ä and ². They end by themselves because the next
    // letters, u and N, are not hexadecimal digits.
    EXPECT_STREQ(g.Text51299, "Verwaltungsgeb\xe4ude bis 3.500 m\xb2NGF");
    EXPECT_EQ(g.Energietraeger2.Einheit[1], 2);
    // Header, count and image with a tenth more.
    EXPECT_EQ(g.Speicherbedarf(), 71090);
}

TEST_F(Projektdatei, TwoVariantsRoundTripByteForByte)
{
    TGesamtProjekt g(ordner.Ordnername);
    Variante(g, "Bestand", 400.0);
    Variante(g, "Saniert", 420.0);
    // A text and a remembered variant away from their defaults, so that the comparison also covers
    // values a new project would not have anyway.
    std::strcpy(g.KfWText[1], "nachher");
    g.AktVarianteMerken = 1;
    g.AktVarianteIndex = 1;
    ASSERT_TRUE(g.SpeichernAls(Datei("haus.pbt")));
    const std::string erste = Inhalt(Datei("haus.pbt"));

    TGesamtProjekt h;
    ASSERT_EQ(h.Oeffnen(Datei("haus.pbt")), 0);
    EXPECT_FALSE(h.Beschaedigt());
    ASSERT_EQ(h.Varianten.GetItemsInContainer(), 2u);
    EXPECT_STREQ(h.Varianten[1]->Name, "Saniert");
    // Follows from the two values set before saving; without the remembered index the first
    // variant would be current.
    EXPECT_EQ(h.AktVariante, h.Varianten[1]);
    EXPECT_STREQ(h.Dateiname, Datei("haus.pbt").c_str());
    EXPECT_STREQ(h.BeschreibungsDateiname, Datei("haus.pbe").c_str());
    // The placed wall must point to the wall type inside the opened project, so the link between
    // the two is rebuilt on reading.
    EXPECT_EQ(h.Varianten[0]->PBauteile[0]->RBauteil, h.Varianten[0]->RBauteile[0]);
    // Speichern with a path writes a copy and leaves the project under its own name, as the next
    // check shows. SpeichernAls takes over the new name.
    ASSERT_TRUE(h.Speichern(Datei("wieder.pbt")));
    EXPECT_EQ(h.Pfad(), fs::path(Datei("haus.pbt")));
    const std::string zweite = Inhalt(Datei("wieder.pbt"));
    ASSERT_EQ(erste.size(), zweite.size());
    // Only the description file's name changed: once opened, it follows the project's name.
    constexpr size_t beschreibung = 514 + 260;
    // The description name starts at byte 774: 512 for the header, 2 for the count and 260 of the
    // image ahead of it. The comparison stops there and resumes 260 bytes later, at 1034.
    EXPECT_TRUE(erste.compare(0, beschreibung, zweite, 0, beschreibung) == 0);
    EXPECT_TRUE(erste.compare(beschreibung + 260, std::string::npos, zweite, beschreibung + 260) == 0)
        << "the files differ beyond the description file's name";
    // Building the string from a char pointer ends it at the first zero byte, so the padding of
    // the field plays no part.
    EXPECT_EQ(std::string(zweite.c_str() + beschreibung), Datei("haus.pbe"));
    // The header, the count and the variants' references as the format has them.
    EXPECT_EQ(erste.substr(80, 8), "EN_20.00");
    // The number of variants is a 16-bit value directly behind the 512-byte header.
    EXPECT_EQ(image::GetI16(reinterpret_cast<const uint8_t*>(erste.data()), 512), 2);
    // The references are stored as zeros although two variants exist, so the bytes do not depend
    // on where the variants lay in memory.
    EXPECT_EQ(erste.substr(514 + 64104, 8), std::string(8, '\0'));
}

// A damaged additional-requirement code opens as none, and the balance and the proof that
// reading runs meet no number beyond an int; a code in range stays as it was stored.
TEST_F(Projektdatei, AnAdditionalRequirementOutsideItsCodesOpensAsNone)
{
    // Covers both signs of a huge number, NaN and infinity, which have no int value, and the edges
    // of the range: 7.0 and -0.5 are just outside, 6.5 is still inside.
    const double werte[] = {1e300, -1e300, 7.0, -0.5, std::nan(""), HUGE_VAL, 2.0, 6.5};
    {
        TGesamtProjekt g(ordner.Ordnername);
        // One variant per value, added in the order of the array, so that the index i below finds
        // the value a variant was saved with.
        for (const double w : werte) Variante(g, "Neubau", 400.0)->Zusatzanforderung = w;
        ASSERT_TRUE(g.SpeichernAls(Datei("zusatz.pbt")));
    }
    TGesamtProjekt h;
    ASSERT_EQ(h.Oeffnen(Datei("zusatz.pbt")), 0);
    ASSERT_EQ(h.Varianten.GetItemsInContainer(), std::size(werte));
    for (size_t i = 0; i < std::size(werte); ++i) {
        const TProjekt& v = *h.Varianten[static_cast<unsigned>(i)];
        // 2.0 and 6.5 are expected back, the others as 0. NaN compares unequal to both and so
        // falls to 0 as well.
        const double erwartet = werte[i] == 2.0 || werte[i] == 6.5 ? werte[i] : 0.0;
        EXPECT_EQ(v.Zusatzanforderung, erwartet) << werte[i];
        // The code is the whole part: 6.5 stays 6.5 in the field and gives code 6.
        EXPECT_EQ(v.ZusatzanforderungCode(), static_cast<int>(erwartet)) << werte[i];
    }
}

// A project saved on a German desktop (decimal comma) holds the bytes saved in the C locale,
// and a file saved in either opens and saves again unchanged in the other.
TEST_F(Projektdatei, AProjectSavedInOneLocaleReadsTheSameInTheOther)
{
    // setlocale returns a pointer to storage that a later call may overwrite, so the name is
    // copied at once. It is needed again at the end of the test.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    std::string gespeichert[2];
    for (int deutsch = 0; deutsch < 2; ++deutsch) {
        // The optional lets the German locale object exist in the second pass alone and end with
        // that pass. The first pass sets the C locale itself, whatever was active before.
        std::optional<TDeutschesGebietsschema> de;
        if (deutsch) {
            de.emplace();
            ASSERT_TRUE(de->Gesetzt()) << TDeutschesGebietsschema::Hinweis;
        } else std::setlocale(LC_ALL, "C");
        TGesamtProjekt g(ordner.Ordnername);
        // 412.5 has a fraction, so a number written or read with the decimal sign of the locale
        // would show up as a difference.
        Variante(g, "Bestand", 412.5);
        ASSERT_TRUE(g.SpeichernAls(Datei("haus.pbt")));
        gespeichert[deutsch] = Inhalt(Datei("haus.pbt"));
    }
    EXPECT_TRUE(gespeichert[0] == gespeichert[1]) << "the locale changed the file";
    // Each opened in the other locale and saved again: the same file both ways.
    std::string wieder[2];
    for (int deutsch = 0; deutsch < 2; ++deutsch) {
        // Crosses the two results: pass 0 opens in the C locale what was saved in the German one,
        // and pass 1 the reverse. Both use the same file name, because the name is stored in the
        // file and would make the results differ.
        Schreiben(Datei("haus.pbt"), gespeichert[1 - deutsch]);
        std::optional<TDeutschesGebietsschema> de;
        if (deutsch) de.emplace();
        else std::setlocale(LC_ALL, "C");
        TGesamtProjekt h;
        ASSERT_EQ(h.Oeffnen(Datei("haus.pbt")), 0);
        EXPECT_FALSE(h.Beschaedigt());
        ASSERT_EQ(h.Varianten.GetItemsInContainer(), 1u);
        EXPECT_STREQ(h.Varianten[0]->Name, "Bestand");
        ASSERT_TRUE(h.Speichern(Datei("wieder.pbt")));
        wieder[deutsch] = Inhalt(Datei("wieder.pbt"));
    }
    EXPECT_TRUE(wieder[0] == wieder[1]) << "the locale changed the file saved again";
    std::setlocale(LC_ALL, vorher.c_str());
}

TEST_F(Projektdatei, CurrentVariantAfterOpening)
{
    struct Fall {
        uint8_t merken;
        int32_t index;
        int erwartet;
    };
    // With three variants, index 2 counts if it is to be remembered. Without the flag, or with 7
    // or -1, which lie outside 0 to 2, the first variant becomes current.
    for (const Fall& f : {Fall{1, 2, 2}, Fall{0, 2, 0}, Fall{1, 7, 0}, Fall{1, -1, 0}}) {
        TGesamtProjekt g(ordner.Ordnername);
        for (const char* n : {"A", "B", "C"}) Variante(g, n, 300.0);
        g.AktVarianteMerken = f.merken;
        g.AktVarianteIndex = f.index;
        ASSERT_TRUE(g.Speichern(Datei("drei.pbt")));
        TGesamtProjekt h;
        ASSERT_EQ(h.Oeffnen(Datei("drei.pbt")), 0);
        // The index is printed next to the flag, which is cast to int because a uint8_t would come
        // out as a character.
        EXPECT_EQ(h.AktVariante, h.Varianten[static_cast<unsigned>(f.erwartet)]) << int(f.merken) << " " << f.index;
    }
}

TEST_F(Projektdatei, OldForeignAndMissingFiles)
{
    struct Fall {
        const char* version;
        int16_t typ;
        int ergebnis;
    };
    // For the older EN versions the result is the version number plus 3: EN_1.00 gives 4, EN_12.00
    // gives 15 and EN_19.00 gives 22. The two versions without EN give 2 and 3. A newer version,
    // or the current one with another file type, gives 1.
    const Fall faelle[] = {{"EN_12.00", 0, 15}, {"6.00", 0, 2},  {"7.00", 0, 3}, {"EN_1.00", 0, 4},
                           {"EN_19.00", 0, 22}, {"EN_21.00", 0, 1}, {"EN_20.00", 3, 1}};
    for (const Fall& f : faelle) {
        TGesamtProjekt alt(ordner.Ordnername);
        Variante(alt, "A", 100.0);
        ASSERT_TRUE(alt.Speichern(Datei("alt.pbt")));
        std::string bytes = Inhalt(Datei("alt.pbt"));
        TDateiKopf kopf;
        image::SetField(kopf.Versionstext, f.version);
        kopf.Dateityp = f.typ;
        auto bild = TDateiKopf::ImageLayout().Bild(kopf);
        // Exchanges exactly the header and leaves the rest a valid project, so the result can come
        // from nothing but version and type.
        bytes.replace(0, 512, reinterpret_cast<const char*>(bild.data()), 512);
        Schreiben(Datei("alt.pbt"), bytes);

        TGesamtProjekt g(ordner.Ordnername);
        // Refusing a file after reading its header still empties the project: this variant must be
        // gone afterwards.
        Variante(g, "vorher", 100.0);
        EXPECT_EQ(g.Oeffnen(Datei("alt.pbt")), f.ergebnis) << f.version;
        EXPECT_TRUE(g.Varianten.IsEmpty()) << f.version;
        EXPECT_EQ(g.AktVariante, nullptr);
    }
    // A file that cannot be opened changes nothing.
    TGesamtProjekt g(ordner.Ordnername);
    Variante(g, "bleibt", 100.0);
    // The same result 1 as for a foreign file, but here the project keeps its variant and its
    // name. A caller cannot tell the two states apart by the number alone.
    EXPECT_EQ(g.Oeffnen(Datei("fehlt.pbt")), 1);
    EXPECT_EQ(g.Varianten.GetItemsInContainer(), 1u);
    EXPECT_EQ(g.Pfad(), fs::path(Datei("unbenannt.pro")));
}

TEST_F(Projektdatei, AFileCutOffInsideAVariantIsReportedAndKept)
{
    TGesamtProjekt g(ordner.Ordnername);
    Variante(g, "Erste", 300.0);
    Variante(g, "Zweite", 300.0);
    ASSERT_TRUE(g.Speichern(Datei("haus.pbt")));
    const std::string ganz = Inhalt(Datei("haus.pbt"));
    // Cut inside the second variant's elements.
    const std::string kurz = ganz.substr(0, ganz.size() - 700);
    Schreiben(Datei("haus.pbt"), kurz);

    // Must exist before the file is opened, because opening a damaged project shows a message that
    // this object collects.
    TScriptedMessageBoxes boxen;
    // The boxes besides the balance's note on the climate data of each variant read.
    std::vector<std::string> texte;
    // Rebuilds the list from all boxes so far, so the numbers compared below are running totals: 1
    // after opening, 2 after the first save, and no more after that.
    const auto andere = [&] {
        texte.clear();
        for (const auto& box : boxen.Boxen())
            if (box.caption != "Energiebilanz") texte.push_back(box.text);
        return texte.size();
    };
    TGesamtProjekt h;
    ASSERT_EQ(h.Oeffnen(Datei("haus.pbt")), 0);
    ASSERT_EQ(andere(), 1u);
    EXPECT_NE(texte[0].find("beschädigt"), std::string::npos);
    EXPECT_TRUE(h.Beschaedigt());
    ASSERT_EQ(h.Varianten.GetItemsInContainer(), 2u);
    // The first variant lies ahead of the cut and is complete. The second was cut among its
    // elements and is still kept with the name that had been read.
    EXPECT_EQ(h.Varianten[0]->PBauteile.GetItemsInContainer(), 1u);
    EXPECT_STREQ(h.Varianten[1]->Name, "Zweite");

    // Saving over it keeps the damaged file first and says so.
    ASSERT_TRUE(h.Speichern());
    EXPECT_EQ(andere(), 2u);
    // The backup holds the cut bytes as they were on disk, not what the project made of them.
    EXPECT_EQ(Inhalt(Datei("haus.pbt.defekt")), kurz);
    EXPECT_FALSE(h.Beschaedigt());
    // The successful save cleared the damage mark, so this one makes no second backup message.
    ASSERT_TRUE(h.Speichern());
    EXPECT_EQ(andere(), 2u);

    // Cut before the image is complete: unreadable, no variants.
    Schreiben(Datei("kopf.pbt"), ganz.substr(0, 512 + 2 + 1000));
    // The file ends after 1000 bytes of the image. That is a plain failure to open, with result 1
    // and no message box, unlike a cut further back.
    TGesamtProjekt k;
    EXPECT_EQ(k.Oeffnen(Datei("kopf.pbt")), 1);
    EXPECT_TRUE(k.Varianten.IsEmpty());
    EXPECT_EQ(andere(), 2u);

    // A count far beyond the variants the file holds makes none up.
    std::string viele = ganz;
    // Low byte first, the two bytes give 0x7FFF, which is 32767 variants where the file holds two.
    // Reading has to stop at the end of the file, keep those two and mark the project as damaged.
    viele[512] = '\xff';
    viele[513] = '\x7f';
    Schreiben(Datei("viele.pbt"), viele);
    TGesamtProjekt m;
    ASSERT_EQ(m.Oeffnen(Datei("viele.pbt")), 0);
    EXPECT_EQ(m.Varianten.GetItemsInContainer(), 2u);
    EXPECT_TRUE(m.Beschaedigt());
}

TEST_F(Projektdatei, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    TGesamtProjekt g(ordner.Ordnername);
    Variante(g, "A", 100.0);
    ASSERT_TRUE(g.SpeichernAls(Datei("haus.pbt")));
    const std::string vorher = Inhalt(Datei("haus.pbt"));
    // Makes the new file larger than the old one, whose size becomes the limit.
    Variante(g, "B", 100.0);
    // The file system takes no more than the old file's size: the new file cannot be written.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    // While the signal is ignored, a write beyond the limit fails with an error the program can
    // handle. By default the signal would end the process.
    rlimit alt{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit knapp = alt;
    // Lowers the soft limit alone. The hard limit stays, so the old value can be set again without
    // special rights.
    knapp.rlim_cur = vorher.size();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &knapp), 0);
    TScriptedMessageBoxes boxen;
    // The result is kept and checked later, because the limit holds for the whole process and
    // should be lifted before anything else is written.
    const bool ok = g.Speichern();
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signal);
    EXPECT_FALSE(ok);
    EXPECT_EQ(boxen.Anzahl(), 1u);
    // The old content must be there byte for byte, so the new file may not be written straight
    // over it.
    EXPECT_EQ(Inhalt(Datei("haus.pbt")), vorher);
    EXPECT_EQ(ordner.Eintraege(), 1u); // no temporary file left behind
}

TEST_F(Projektdatei, PathsTheImageCannotHoldAreRefused)
{
    TGesamtProjekt g(ordner.Ordnername);
    // Held as a string of its own, so it does not change along with the field it is compared to.
    const std::string nameVorher = g.Dateiname;
    // 260 letters and the ending are too long for a 260-byte field even before the folder is
    // added.
    const std::string lang = ordner.Ordnername + std::string(260, 'a') + ".pbt";
    const std::string fremd = ordner.Ordnername + "\xe5\xae\xb6.pbt"; // a character without a Windows-1252 form
    for (const std::string& p : {lang, fremd}) {
        // A fresh collector in each pass, so the count of 1 belongs to this path alone.
        TScriptedMessageBoxes boxen;
        EXPECT_FALSE(g.SpeichernAls(p));
        EXPECT_EQ(boxen.Anzahl(), 1u);
        EXPECT_EQ(g.Dateiname, nameVorher);
        std::error_code e;
        EXPECT_FALSE(fs::exists(p, e));
        // The same paths are refused for opening, with the result a missing file gives.
        EXPECT_EQ(g.Oeffnen(p), 1);
    }
    // A Windows-1252 character is taken in its Windows-1252 form.
    ASSERT_TRUE(g.SpeichernAls(ordner.Ordnername + "H\xc3\xa4user.pbt"));
    // Paths are passed in as UTF-8 and the field holds Windows-1252: the two bytes C3 A4 become
    // the single byte E4.
    EXPECT_EQ(std::string(g.Dateiname), ordner.Ordnername + "H\xe4user.pbt");
    // Argument 0 gives the name without its ending, 1 with it, both without the folder.
    EXPECT_EQ(g.GetFileName(0), "H\xe4user");
    EXPECT_EQ(g.GetFileName(1), "H\xe4user.pbt");
    // The description file follows the new name only when the project is opened again.
    EXPECT_STREQ(g.BeschreibungsDateiname, Datei("unbenannt.pbe").c_str());
}

TEST_F(Projektdatei, CompanionFileNames)
{
    TGesamtProjekt g(ordner.Ordnername);
    ASSERT_TRUE(g.SpeichernAls(Datei("haus.pbt")));
    EXPECT_EQ(g.GetProjektPfad(), ordner.Ordnername);
    // The companion names replace the ending .pbt by a suffix and an ending of their own, in the
    // project's folder: haus.pbt leads to haus_Energieausweis.lumo.
    EXPECT_EQ(g.GetLumoName(), fs::path(Datei("haus_Energieausweis.lumo")));
    EXPECT_EQ(g.GetEKostenPDFName(), fs::path(Datei("haus_Energiebericht.pdf")));
    EXPECT_EQ(g.GetEnergieausweisPDFName(), fs::path(Datei("haus_Energieausweis.pdf")));
    EXPECT_EQ(g.GetEEWaermeGPDFName(), fs::path(Datei("haus_EEWaermeG.pdf")));
    EXPECT_EQ(g.ProjektIniPfad(), fs::path(Datei("haus.ini")));
    // Replaces each point, including one that separates thousands.
    EXPECT_EQ(TGesamtProjekt::PunktInKomma("1.250.5"), "1,250,5");

    // The files of deleted variant 3 go, 4 and 5 move down.
    for (int n : {3, 4, 5}) Schreiben(Datei(("haus.edt" + std::to_string(n)).c_str()), std::to_string(n));
    // The old file 3 is overwritten or removed, 4 becomes 3 and 5 becomes 4. Number 5 is then
    // free, so no file stays behind for a variant that has moved.
    EXPECT_TRUE(g.ZusatzFilesUmbenennenVariante(3, "haus", ".edt"));
    EXPECT_EQ(Inhalt(Datei("haus.edt3")), "4");
    EXPECT_EQ(Inhalt(Datei("haus.edt4")), "5");
    EXPECT_FALSE(fs::exists(Datei("haus.edt5")));

    // Number 3 holds the text 4 since the move, and the copy under 9 must hold the same.
    EXPECT_TRUE(g.ZusatzFilesKopierenVariante("haus", ".edt", 3, 9));
    EXPECT_EQ(Inhalt(Datei("haus.edt9")), "4");
    EXPECT_TRUE(g.ZusatzFilesKopierenVariante("haus", ".edt", 20, 21)); // nothing to copy
    const fs::path basis = Datei("haus"), ziel = Datei("kopie");
    // With false as the last argument the ending is followed by a variant number, which the copy
    // keeps: haus.edt9 becomes kopie.bak9.
    EXPECT_TRUE(g.ZusatzFilesKopieren(basis, ziel, ".edt", ".bak", false));
    EXPECT_EQ(Inhalt(Datei("kopie.bak9")), "4");
    EXPECT_TRUE(g.ZusatzFilesLoeschen(ziel, ".bak", false));
    EXPECT_FALSE(fs::exists(Datei("kopie.bak3")));
    Schreiben(Datei("haus.ini"), "[x]\r\n");
    // With true the ending stands alone and one file is meant, here haus.ini.
    EXPECT_TRUE(g.ZusatzFilesKopieren(basis, ziel, ".ini", ".ini", true));
    EXPECT_EQ(Inhalt(Datei("kopie.ini")), "[x]\r\n");
    EXPECT_TRUE(g.ZusatzFilesLoeschen(ziel, ".ini", true));
    EXPECT_TRUE(g.ZusatzFilesLoeschen(ziel, ".ini", true)); // missing is no failure
}

TEST(Varianten, UniqueNamesNeverExceedTheirField)
{
    struct Fall {
        std::vector<std::string> vorhanden;
        std::string name, erwartet;
    };
    const std::string n29(29, 'x');
    const std::string n29neun = std::string(26, 'y') + "(9)";
    // A taken name gets a number in brackets, or has its number raised, and the result may have 29
    // characters. 29 x lose three letters to make room for (1). 26 y with (9) become 23 y with
    // (10), 27 characters. Brackets without a number, as in A(x), count as part of the name.
    const Fall faelle[] = {
        {{"Variante 1"}, "Variante 1", "Variante 1(1)"},
        {{"Variante 1", "Variante 1(1)"}, "Variante 1", "Variante 1(2)"},
        {{"Variante 1(9)"}, "Variante 1(9)", "Variante 1(10)"},
        {{n29neun}, n29neun, std::string(23, 'y') + "(10)"},
        {{}, std::string(40, 'z'), std::string(29, 'z')},
        {{n29}, n29, std::string(26, 'x') + "(1)"},
        {{"frei"}, "Variante", "Variante"},
        {{"A(x)"}, "A(x)", "A(x)(1)"},
    };
    for (const Fall& f : faelle) {
        TGesamtProjekt g;
        for (const std::string& n : f.vorhanden) {
            auto* v = new TProjekt();
            v->Nummer = static_cast<int16_t>(g.Varianten.GetItemsInContainer());
            image::SetField(v->Name, n);
            g.Varianten.Add(v);
        }
        // -1 stands for a variant that has no position yet, so a match with any existing name
        // counts.
        EXPECT_EQ(g.GueltigenNamenSetzen(f.name.c_str(), -1), f.erwartet) << f.name;
    }
    // A variant's own name is free at its own position; numbers in the thousands still fit.
    TGesamtProjekt g;
    for (int i = 0; i < 1200; ++i) {
        auto* v = new TProjekt();
        v->Nummer = static_cast<int16_t>(i);
        const std::string name = i == 0 ? n29 : std::string(26, 'x') + "(" + std::to_string(i) + ")";
        // 26 letters and (10) already make 30 characters, so the text is cut to the 29 a name may
        // have.
        image::SetField(v->Name, name.substr(0, 29));
        g.Varianten.Add(v);
    }
    // Position 0 holds this very name, which therefore does not count as taken. With -1 the same
    // name has to change.
    EXPECT_EQ(g.GueltigenNamenSetzen(n29.c_str(), 0), n29);
    const std::string neu = g.GueltigenNamenSetzen(n29.c_str(), -1);
    EXPECT_LE(neu.size(), 29u);
    // Length alone is not enough: the shortened name must also differ from the 1200 existing ones.
    EXPECT_FALSE(g.IstNameVorhanden(neu.c_str(), -1));
}

TEST(Varianten, CopyAndDeleteKeepNumbersAndReferences)
{
    TGesamtProjekt g;
    for (int i = 0; i < 2; ++i) {
        auto* v = new TProjekt();
        v->Nummer = static_cast<int16_t>(i);
        g.Varianten.Add(v);
    }
    // With two variants the valid positions are 0 and 1, so 2 is the first one beyond the end.
    EXPECT_FALSE(g.ProjektKopieren(2));
    EXPECT_FALSE(g.ProjektKopieren(-1));
    ASSERT_TRUE(g.ProjektKopieren(0));
    ASSERT_EQ(g.Varianten.GetItemsInContainer(), 3u);
    // The copy is appended at the end, becomes the current variant and is named after its
    // position, 2.
    EXPECT_EQ(g.AktVariante, g.Varianten[2]);
    EXPECT_EQ(g.AktVariante->Nummer, 2);
    EXPECT_STREQ(g.AktVariante->Name, "Variante 2");

    // These settings hold positions, not pointers, so a deletion has to correct them. They are
    // spread below, at and above position 1, the one to be deleted.
    g.KfWVarianteVorher = 1;
    g.KfWVarianteNachher = 2;
    g.BerichtVarianten[10] = 0;
    g.AusweisVarianten[2] = 2;
    // The report's proposal 1 and the certificate's first modernisation variant take variant 1;
    // proposal 2 does too, but the report has only one proposal.
    g.Wert12170 = 1;
    g.BerichtVarianten[1] = g.BerichtVarianten[2] = 1;
    g.AusweisVarianten[1] = 1;
    g.Wert53402[0] = 1;
    // The entries come in the order report, certificate, KfW proof, and a use that is set but not
    // active is left out.
    EXPECT_EQ(g.Verwendungen(1), (std::vector<std::string>{"Energieberatungsbericht: Vorschlag 1",
                                                           "Energieausweis: Modernisierungsvariante 1",
                                                           "KfW-CO2-Nachweis: vor der Modernisierung"}));
    EXPECT_EQ(g.Verwendungen(2), std::vector<std::string>{"KfW-CO2-Nachweis: nach der Modernisierung"})
        << "modernisation variant 2 is not compared";
    EXPECT_EQ(g.Verwendungen(0), (std::vector<std::string>{"Energieberatungsbericht: Bestand", "Energieausweis: Ist-Zustand"}));
    // References to 1 are marked as deleted, those above 1 go down by one and those below stay.
    // KfWVarianteNachher thus goes from 2 to 1, while BerichtVarianten[10] remains 0.
    g.ProjektLoeschen(1);
    // Its references are left empty, never another variant.
    EXPECT_EQ(g.BerichtVarianten[1], TGesamtProjekt::VarianteGeloescht);
    // This entry is cleared as well, although Verwendungen did not report it as a use.
    EXPECT_EQ(g.BerichtVarianten[2], TGesamtProjekt::VarianteGeloescht);
    EXPECT_EQ(g.AusweisVarianten[1], TGesamtProjekt::VarianteGeloescht);
    // What took the variant behind it moved up with it.
    EXPECT_EQ(g.Verwendungen(1), std::vector<std::string>{"KfW-CO2-Nachweis: nach der Modernisierung"});
    ASSERT_EQ(g.Varianten.GetItemsInContainer(), 2u);
    EXPECT_EQ(g.Varianten[0]->Nummer, 0);
    EXPECT_EQ(g.Varianten[1]->Nummer, 1);
    // Deleting renumbers but does not rename: the variant now at position 1 is still called
    // Variante 2.
    EXPECT_STREQ(g.Varianten[1]->Name, "Variante 2");
    // The copy was current and still exists, yet after the deletion the first variant is current.
    EXPECT_EQ(g.AktVariante, g.Varianten[0]);
    EXPECT_EQ(g.KfWVarianteVorher, TGesamtProjekt::VarianteGeloescht);
    EXPECT_EQ(g.KfWVarianteNachher, 1);
    EXPECT_EQ(g.BerichtVarianten[10], 0);
    EXPECT_EQ(g.AusweisVarianten[2], 1);

    EXPECT_EQ(g.ProjektAuswaehlen(1), 1);
    EXPECT_EQ(g.AktVariante, g.Varianten[1]);
    // A position beyond the end returns 0 and leaves the current variant as it was.
    EXPECT_EQ(g.ProjektAuswaehlen(5), 0);
    EXPECT_EQ(g.AktVariante, g.Varianten[1]);
    // This one returns the variant itself, so a position without one gives a null pointer that a
    // caller must check.
    EXPECT_EQ(g.AllgProjektAuswaehlen(0), g.Varianten[0]);
    EXPECT_EQ(g.AllgProjektAuswaehlen(7), nullptr);
}

TEST(Varianten, KfWCO2Figure)
{
    TGesamtProjekt g;
    for (int i = 0; i < 2; ++i) {
        auto* v = new TProjekt();
        v->Nummer = static_cast<int16_t>(i);
        g.Varianten.Add(v);
    }
    g.KfWVarianteNachher = 1;
    // Both without volume: nothing is computed.
    g.KfWEmission[0][3] = 42.0;
    // The result combines two flags: 1 for a missing volume before the modernisation and 2 for one
    // after it. 3 means both, 0 that the figure was computed.
    EXPECT_EQ(g.KfWCO2Berechnen(), 3);
    EXPECT_EQ(g.KfWEmission[0][3], 42.0);

    TProjekt& vorher = *g.Varianten[0];
    vorher.V_e = 1000.0;
    vorher.Q_h[12] = 50000.0; // Q_h [kWh/a]
    EXPECT_EQ(g.KfWCO2Berechnen(), 2);
    TProjekt& nachher = *g.Varianten[1];
    nachher.V_e = 1000.0;
    // Jahreswertindex selects the element of Q_h that holds the annual value. This variant uses
    // 13, while the one before is read at 12.
    nachher.Jahreswertindex = 13;
    nachher.Q_h[13] = 25000.0;
    ASSERT_EQ(g.KfWCO2Berechnen(), 0);
    // The divisor 320 is 0.32 times the volume V_e of 1000. Column 0 holds the share of the first
    // heating system and column 3 the total, which are equal while there is nothing else.
    EXPECT_DOUBLE_EQ(g.KfWEmission[0][0], 126.5625); // 50,000 x 0.81 / 320
    EXPECT_DOUBLE_EQ(g.KfWEmission[0][3], 126.5625);
    // Half the heat demand at the same volume gives half the figure: 25,000 x 0.81 / 320.
    EXPECT_DOUBLE_EQ(g.KfWEmission[1][3], 63.28125);

    // Credits: from form edition 2 by the peak power, limited to -10; before by efficiency.
    struct Fall {
        int32_t stand;
        double x, gutschrift;
    };
    // In edition 2 a value of 4 gives -5, and 20 stops at the limit of -10. In edition 0 the step
    // lies at 60: 59.9 earns nothing and 60.0 earns -4. In edition 1 a value of 80 gives -5.
    for (const Fall& f : {Fall{2, 20.0, -10.0}, Fall{2, 4.0, -5.0}, Fall{0, 59.9, 0.0}, Fall{0, 60.0, -4.0},
                          Fall{1, 80.0, -5.0}}) {
        g.KfWFormularStand = f.stand;
        g.KfWGutschriftAnrechnen[1] = 1;
        g.KfWGutschriftWert[1] = f.x;
        ASSERT_EQ(g.KfWCO2Berechnen(), 0);
        EXPECT_DOUBLE_EQ(g.KfWGutschrift[1], f.gutschrift) << f.stand << " " << f.x;
        // Credits are negative and are added to the total, so -10 brings 63.28125 down to
        // 53.28125.
        EXPECT_DOUBLE_EQ(g.KfWEmission[1][3], 63.28125 + f.gutschrift);
    }
    // Solar collector and a second system; a sum below 0 is 0.
    g.KfWSolaranlage[0] = 1;
    g.KfWHeizsystem[0][1] = 3;
    g.KfWFaktor[0][1] = 0.5;
    // The share is a percentage: 50,000 x 0.5 x 10 % / 320 adds 7.8125. With the 3 taken off for
    // the collector the total is 131.375. The first system still counts in full.
    g.KfWDeckungsanteil[0][1] = 10.0;
    ASSERT_EQ(g.KfWCO2Berechnen(), 0);
    EXPECT_DOUBLE_EQ(g.KfWEmission[0][3], 126.5625 + 50000.0 * 0.5 * 0.1 / 320.0 - 3.0);
    // Without heat demand the collector's credit alone would give -3, which is raised to 0.
    vorher.Q_h[12] = 0.0;
    ASSERT_EQ(g.KfWCO2Berechnen(), 0);
    EXPECT_EQ(g.KfWEmission[0][3], 0.0);
    // A position no variant has counts as a variant without volume.
    g.KfWVarianteVorher = 9;
    // The variant after has its volume, so flag 1 alone is set.
    EXPECT_EQ(g.KfWCO2Berechnen(), 1);
}
