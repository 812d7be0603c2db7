// The plant inputs that the images have no place for travel in the project's settings
// file: every one changed from its default comes back, and a second save writes the same
// bytes into both files.

#include "balance/TEnergiebilanz.h"
#include "model/TAnlageneingaben.h"
#include "model/TBereichHA.h"
#include "model/TBereichLA.h"
#include "model/TBereichTWW.h"
#include "model/TGesamtProjekt.h"

#include "support/TestDateien.h"
#include "win/Profile.h"
#include "win/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Every such input of the first areas of a variant changed from its default, by `n`.
void AllesAendern(TProjekt& v, int n)
{
    TBereichHA& h = *v.BereicheHA[0];
    for (auto& l : h.LeitungHA) {
        l.Vorhanden = !l.Vorhanden;
        l.LeitungArt = static_cast<int16_t>(l.LeitungArt + n);
        l.LeitungInnen = !l.LeitungInnen;
        l.Laenge += 0.1 * n;
        l.U_Leitung += 0.01 * n;
    }
    h.DezentralArtB = h.DezentralOptionB = h.ElektroArtB = h.LeistungsKlasseHB = h.HeizkreisB = static_cast<int16_t>(n);
    h.Uebergabe = h.UebergabeLage = static_cast<int16_t>(n);
    h.ReglerFrei = h.ReglerIntegriert = h.ReglerSonst = static_cast<int16_t>(3 - n);
    h.UebergabeHilfsenergie = h.LeitungDezentral = h.Pufferspeicher = h.PufferOhneHilfsenergie = true;
    h.PufferHilfsenergieErhoeht = h.ErzeugerUnten = h.Erzeuger2Vorhanden = h.Erzeuger2Unten = h.SolarHeizung = true;
    h.VerteilungInnen = h.StraengeInnen = 0;
    h.AnteilErzeuger[0] = 0.7, h.AnteilErzeuger[1] = 0.2, h.AnteilErzeuger[2] = 0.1;

    TBereichTWW& w = *v.BereicheTWW[0];
    w.VerteilungArt = w.Zirkulation = w.VerteilungInnen = w.SpeicherAussen = static_cast<int16_t>(n);
    w.VerteilungHalbiert = w.VerteilungAbzug = w.VerteilungOhneHilfsenergie = w.Solar = w.SolarKlein = true;
    w.ElektroErgaenzung = w.BiomasseOhneSommer = w.KesselPlus = true;
    w.Speicher = false;
    for (int i = 0; i < 4; ++i) w.Dezentral[i] = true, w.DezentralAnteil[i] = 10.0 * (i + 1) + n;
    w.Erzeuger = w.Kesselart = w.WPQuelle = w.WPQuelleTW = w.SolarSchalterA = w.SolarSchalterB = static_cast<int16_t>(n);
    w.HAIndexWP = w.HAIndexBiomasse = w.KollektorArt = w.StandardkesselAlt = w.NTKesselArt = static_cast<int16_t>(n);
    w.LeistungsKlasse = w.DurchlaufNeu = static_cast<int16_t>(n);
    w.LeitungTW[2].Vorhanden = false, w.LeitungTW[2].LeitungInnen = true, w.LeitungTW[2].Laenge = 7.5;

    TBereichLA& a = *v.BereicheLA[0];
    a.WRG = a.VentilatorZusatz = a.Luftheizung = true;
    a.KanalAnteil[0] = 20.0 + n, a.KanalAnteil[1] = 30.0, a.KanalAnteil[2] = 50.0 - n;
    a.Uebergabe1 = a.Auslaesse = a.Regelung = a.HilfsArtOhneWUT = a.HilfsArtMitWUT = static_cast<int16_t>(n);
}

} // namespace

TEST(Anlageneingaben, EveryInputChangedComesBackAndASecondSaveWritesTheSameBytes)
{
    TTempOrdner ordner("anlageneingaben");
    TScriptedMessageBoxes boxen;
    const std::string pfad = ordner.Datei("haus.pbt"), ini = ordner.Datei("haus.ini");
    // The settings file holds the drawing settings too; they stay as they are.
    ASSERT_TRUE(WritePrivateProfileString("Zeichnung", "Farbe", "255", ini.c_str()));
    std::string abschnitt;
    {
        TGesamtProjekt g(ordner.Ordnername);
        for (int n = 1; n <= 2; ++n) {
            auto* v = new TProjekt();
            v->Nummer = static_cast<int16_t>(n - 1);
            AllesAendern(*v, n);
            g.Varianten.Add(v);
        }
        g.AktVariante = g.Varianten.At(0);
        abschnitt = anlageneingaben::Abschnitt(g);
        // 39 heating, 34 hot-water and 11 ventilation lines a variant.
        EXPECT_EQ(std::count(abschnitt.begin(), abschnitt.end(), '\n'), 2 * 84);
        // A key names the variant, the area by its number and the field, an element of an
        // array field by its index: the keys that files already hold.
        const auto bereich = [&](int v, const char* liste, int16_t nummer) {
            return "\nV" + std::to_string(v) + "." + liste + std::to_string(nummer) + ".";
        };
        const TProjekt& v0 = *g.Varianten.At(0);
        const TProjekt& v1 = *g.Varianten.At(1);
        for (const std::string& zeile :
             {bereich(0, "HA", v0.BereicheHA[0]->Nummer) + "LeitungHA2.Laenge=",
              bereich(0, "HA", v0.BereicheHA[0]->Nummer) + "AnteilErzeuger2=0.1\n",
              bereich(1, "HA", v1.BereicheHA[0]->Nummer) + "DezentralArtB=2\n",
              bereich(1, "TWW", v1.BereicheTWW[0]->Nummer) + "DezentralAnteil3=42\n",
              bereich(0, "LA", v0.BereicheLA[0]->Nummer) + "KanalAnteil0=21\n"})
            EXPECT_NE(("\n" + abschnitt).find(zeile), std::string::npos) << zeile;
        ASSERT_EQ(g.SpeichernAls(pfad), DateiGeschrieben);
    }
    const std::string projekt1 = Inhalt(pfad), ini1 = Inhalt(ini);
    {
        TGesamtProjekt g;
        ASSERT_EQ(g.Oeffnen(pfad), DateiGelesen);
        EXPECT_EQ(anlageneingaben::Abschnitt(g), abschnitt);
        EXPECT_EQ(g.Varianten.At(1)->BereicheTWW[0]->DezentralAnteil[3], 42.0);
        EXPECT_DOUBLE_EQ(g.Varianten.At(0)->BereicheHA[0]->LeitungHA[2].Laenge, 110.1);
        // The hot-water pipe sections travel in the image.
        const TBereichTWW::Leitung& l = g.Varianten.At(1)->BereicheTWW[0]->LeitungTW[2];
        EXPECT_FALSE(l.Vorhanden);
        EXPECT_TRUE(l.LeitungInnen);
        EXPECT_DOUBLE_EQ(l.Laenge, 7.5);
        ASSERT_EQ(g.Speichern(), DateiGeschrieben);
    }
    const std::string projekt2 = Inhalt(pfad), ini2 = Inhalt(ini);
    {
        TGesamtProjekt g;
        ASSERT_EQ(g.Oeffnen(pfad), DateiGelesen);
        ASSERT_EQ(g.Speichern(), DateiGeschrieben);
    }
    EXPECT_EQ(Inhalt(pfad), projekt2);
    EXPECT_EQ(Inhalt(ini), ini2);
    EXPECT_EQ(ini2, ini1);
    char farbe[8];
    GetPrivateProfileString("Zeichnung", "Farbe", "", farbe, sizeof farbe, ini.c_str());
    EXPECT_STREQ(farbe, "255");
    EXPECT_EQ(boxen.Anzahl(), 0u);

    // Back at their defaults, the inputs leave no section, and a project without one reads
    // its areas at their defaults.
    {
        TGesamtProjekt g;
        ASSERT_EQ(g.Oeffnen(pfad), DateiGelesen);
        for (TProjekt* v : g.Varianten) {
            const auto neu = [](auto& b, auto vorgabe) {
                vorgabe.Nummer = b.Nummer;
                b = vorgabe;
            };
            neu(*v->BereicheHA[0], TBereichHA());
            neu(*v->BereicheTWW[0], TBereichTWW());
            neu(*v->BereicheLA[0], TBereichLA());
        }
        ASSERT_EQ(g.Speichern(), DateiGeschrieben);
    }
    EXPECT_EQ(Inhalt(ini).find("[Anlageneingaben]"), std::string::npos);
    TGesamtProjekt g;
    ASSERT_EQ(g.Oeffnen(pfad), DateiGelesen);
    EXPECT_EQ(anlageneingaben::Abschnitt(g), "");
}

// A share that is no finite number is passed over: it would run into the plant calculation.
TEST(Anlageneingaben, NoFiniteNumberIsPassedOver)
{
    TTempOrdner ordner("anlageneingaben_nan");
    TScriptedMessageBoxes boxen;
    const std::string pfad = ordner.Datei("haus.pbt"), ini = ordner.Datei("haus.ini");
    std::string schluessel;
    {
        TGesamtProjekt g(ordner.Ordnername);
        auto* v = new TProjekt();
        v->Nummer = 0;
        g.Varianten.Add(v);
        g.AktVariante = v;
        schluessel = "V0.HA" + std::to_string(v->BereicheHA[0]->Nummer) + ".AnteilErzeuger0";
        ASSERT_EQ(g.SpeichernAls(pfad), DateiGeschrieben);
    }
    const double vorgabe = TBereichHA().AnteilErzeuger[0];
    for (const char* wert : {"nan", "-inf", "inf", "nan(1)", "infinity"}) {
        ASSERT_TRUE(WritePrivateProfileString(anlageneingaben::Sektion, schluessel.c_str(), wert, ini.c_str()));
        TGesamtProjekt g;
        ASSERT_EQ(g.Oeffnen(pfad), DateiGelesen) << wert;
        EXPECT_EQ(g.Varianten.At(0)->BereicheHA[0]->AnteilErzeuger[0], vorgabe) << wert;
    }
    ASSERT_TRUE(WritePrivateProfileString(anlageneingaben::Sektion, schluessel.c_str(), "0.25", ini.c_str()));
    TGesamtProjekt g;
    ASSERT_EQ(g.Oeffnen(pfad), DateiGelesen);
    EXPECT_EQ(g.Varianten.At(0)->BereicheHA[0]->AnteilErzeuger[0], 0.25) << "the key is the one the reader takes";
}
