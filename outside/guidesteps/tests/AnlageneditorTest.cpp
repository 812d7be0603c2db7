// The plant editor of the settings wizard driven as a user drives it: areas added, copied,
// renamed, shared and deleted, their inputs chosen and typed on the area page, the record
// written back into the variant, saved with the project and read back; an untouched area
// comes back as it came; every value outside its range is named with its field and range.
#include "guidesteps/ProjekteinstellungenIds.h"
#include "guidesteps/TAssistent.h"
#include "guidesteps/guidesteps.h"

#include "balance/TProjekteinstellungenDaten.h"
#include "model/TAnlageneingaben.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "normtables/Primaerenergiefaktor.h"
#include "owl/Controls.h"
#include "owl/TApplication.h"
#include "owl/TModalHandler.h"
#include "support/Bildschirmpruefung.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace anlageneditor {
namespace {

using namespace guidesteps;
namespace ef = einstellungsbereiche;

TApplication& App()
{
    // One application for the whole test program, whichever test makes it first.
    static TApplication* app = TApplication::Current() ? TApplication::Current() : new TApplication("guidesteps_tests", "keine");
    return *app;
}

template <class R> std::vector<uint8_t> Bild(const R& r)
{
    std::vector<uint8_t> b(image::LayoutVon<R>::Groesse);
    R::ImageLayout().Schreiben(r, b.data());
    return b;
}

void Klicken(TWindow& d, int id)
{
    auto* b = dynamic_cast<TButton*>(d.ChildWithId(id));
    ASSERT_NE(b, nullptr) << id;
    ASSERT_TRUE(b->IsWindowEnabled()) << id;
    // Near the left edge: a radio button takes a click on its mark and its words only.
    QWidget* k = b->GetWidget();
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(std::min(10, k->width() / 2), k->height() / 2));
}

QListWidget* Liste(TWindow& d, int id) { return qobject_cast<QListWidget*>(d.ChildWithId(id)->GetWidget()); }

// The rows of a list as the user reads them (UTF-8).
std::vector<std::string> Zeilen(TWindow& d, int id)
{
    std::vector<std::string> z;
    QListWidget* l = Liste(d, id);
    for (int i = 0; l && i < l->count(); ++i) z.push_back(l->item(i)->text().toStdString());
    return z;
}

// A click on the first row that begins with `anfang`; false when there is none.
bool ZeileKlicken(TWindow& d, int id, const std::string& anfang)
{
    QListWidget* l = Liste(d, id);
    for (int i = 0; l && i < l->count(); ++i)
        if (l->item(i)->text().toStdString().rfind(anfang, 0) == 0) {
            l->scrollToItem(l->item(i));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
            return l->currentRow() == i;
        }
    return false;
}

// Text typed over an edit's content, as a user selects it and types.
void Tippen(TWindow& d, int id, const std::string& text)
{
    auto* e = qobject_cast<QLineEdit*>(d.ChildWithId(id)->GetWidget());
    ASSERT_NE(e, nullptr) << id;
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, QString::fromStdString(text));
}

// An entry of a list field chosen as the user chooses it: the entry that begins with `anfang`.
void Waehlen(TWindow& d, int id, const std::string& anfang)
{
    auto* c = qobject_cast<QComboBox*>(d.ChildWithId(id)->GetWidget());
    ASSERT_NE(c, nullptr) << id;
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).toStdString().rfind(anfang, 0) == 0) {
            c->setCurrentIndex(i);
            return;
        }
    FAIL() << "no entry " << anfang;
}

bool Sichtbar(TWindow& d, int id) { return !d.ChildWithId(id)->GetWidget()->isHidden(); }

class Anlageneditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App();
        Dialoge = std::make_unique<TModalHandler>();
    }
    void TearDown() override
    {
        EXPECT_EQ(Dialoge->Pending(), 0u);
        Dialoge.reset();
    }
    std::vector<std::string> Meldungen() const
    {
        std::vector<std::string> m;
        for (const auto& s : Dialoge->Shown())
            if (s.Kind == TModalHandler::TShown::MessageBox) m.push_back(s.Text);
        return m;
    }
    std::unique_ptr<TModalHandler> Dialoge;
};

TEST_F(Anlageneditor, AreasAddedAndEditedReachTheVariantAndComeBackFromItsFile)
{
    TTempOrdner ordner("anlageneditor");
    const std::string pfad = ordner.Datei("haus.pbt");
    TGesamtProjekt g(ordner.Ordnername);
    auto* v = new TProjekt();
    v->Nummer = 0;
    v->Anlagenverfahren = 2;
    g.Varianten.Add(v);
    g.AktVariante = v;
    // The first area as it will come back: renumbered from 0, as every confirmed wizard does.
    TBereichHA erster = *v->BereicheHA[0];
    erster.Nummer = 0;
    const std::vector<uint8_t> ersterHA = Bild(erster);
    auto d = std::make_unique<TProjekteinstellungenDaten>();
    EinstellungenLesen(*v, *d);

    Dialoge->Dialog([](TWindow& w) {
        auto& a = dynamic_cast<TAssistent&>(w);
        ASSERT_EQ(a.AktuelleSeite(), 7) << "opened on the plant areas";
        EXPECT_TRUE(w.IsDlgButtonChecked(IDC_PJ_ART));
        ASSERT_EQ(Zeilen(w, IDC_PJ_BEREICHSLISTE).size(), 1u);

        // A copy of the heating area, renamed, with its share.
        Klicken(w, IDC_PJ_BEREICH_KOPIEREN);
        ASSERT_EQ(Zeilen(w, IDC_PJ_BEREICHSLISTE).size(), 2u);
        EXPECT_EQ(Liste(w, IDC_PJ_BEREICHSLISTE)->currentRow(), 1);
        EXPECT_EQ(w.GetDlgItemText(IDC_PJ_BEREICHE), "Heizbereiche: 2, Warmwasserbereiche: 1, L\xFC" "ftungsbereiche: 1");
        EXPECT_EQ(w.GetDlgItemText(IDC_PJ_BEREICHSNAME).rfind("Kopie von ", 0), 0u);
        Tippen(w, IDC_PJ_BEREICHSNAME, "Anbau");
        Tippen(w, IDC_PJ_BEREICHSANTEIL, "30");
        Klicken(w, IDC_PJ_BEREICH_UEBERNEHMEN);
        EXPECT_EQ(Zeilen(w, IDC_PJ_BEREICHSLISTE)[1], "2  Anbau  (Anteil 30 %)");
        EXPECT_TRUE(RenderToPng(w, (std::filesystem::current_path() / "guidesteps_anlagenbereiche.png").string()));

        // Its inputs: a heat pump instead of the condensing boiler, a pipe length typed.
        Klicken(w, IDC_WEITER);
        ASSERT_EQ(a.AktuelleSeite(), 8);
        EXPECT_EQ(w.GetDlgItemText(IDC_PJ_BEREICHSTITEL), "Heizbereich 2: Anbau");
        ASSERT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: Brennwertkessel 55/45"));
        EXPECT_TRUE(Sichtbar(w, IDC_PJ_EINGABE_WAHL));
        EXPECT_FALSE(Sichtbar(w, IDC_PJ_EINGABE_ZAHL));
        EXPECT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: Nennleistung P_N: 20 kW"));
        ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: ");
        Waehlen(w, IDC_PJ_EINGABE_WAHL, "Elektrowärmepumpe Luft/Wasser 55/45");
        // The boiler's inputs give way to the heat pump's.
        EXPECT_FALSE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: Nennleistung P_N"));
        EXPECT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: Leistungszahl bei A2/W35: 3,1"));
        ASSERT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Leitung 1: Länge L"));
        EXPECT_TRUE(Sichtbar(w, IDC_PJ_EINGABE_ZAHL));
        EXPECT_EQ(w.GetDlgItemText(IDC_PJ_T_EINGABE), "Leitung 1: L\xE4nge L [m] (0 bis 10.000):");
        Tippen(w, IDC_PJ_EINGABE_ZAHL, "25,5");
        Klicken(w, IDC_PJ_EINGABE_UEBERNEHMEN);
        EXPECT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Leitung 1: Länge L: 25,5 m"));
        EXPECT_TRUE(RenderToPng(w, (std::filesystem::current_path() / "guidesteps_anlagenbereich.png").string()));
        // A length below 0 is refused and named; the length stays.
        Tippen(w, IDC_PJ_EINGABE_ZAHL, "-3");
        Klicken(w, IDC_PJ_EINGABE_UEBERNEHMEN);
        EXPECT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Leitung 1: Länge L: 25,5 m"));

        // A hot-water area added with solar support, then deleted again.
        Klicken(w, IDC_ZURUECK);
        ASSERT_EQ(a.AktuelleSeite(), 7);
        Klicken(w, IDC_PJ_ART + 1);
        ASSERT_EQ(Zeilen(w, IDC_PJ_BEREICHSLISTE).size(), 1u);
        Klicken(w, IDC_PJ_BEREICH_NEU);
        ASSERT_EQ(Zeilen(w, IDC_PJ_BEREICHSLISTE).size(), 2u);
        EXPECT_EQ(Zeilen(w, IDC_PJ_BEREICHSLISTE)[1], "2  Bereich 2  (Anteil 0 %)");
        Klicken(w, IDC_WEITER);
        ASSERT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger: Brennwert-Heizkessel")) << "a new house's plant";
        EXPECT_FALSE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Kollektorfl"));
        ASSERT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Solaranlage: keine"));
        Waehlen(w, IDC_PJ_EINGABE_WAHL, "vorhanden");
        EXPECT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Kollektorfläche A: 6 m²"));
        Klicken(w, IDC_ZURUECK);
        Klicken(w, IDC_PJ_BEREICH_LOESCHEN);
        EXPECT_EQ(Zeilen(w, IDC_PJ_BEREICHSLISTE).size(), 1u);

        // The ventilation area deleted: the variant has no ventilation plant then.
        Klicken(w, IDC_PJ_ART + 2);
        ASSERT_EQ(Zeilen(w, IDC_PJ_BEREICHSLISTE).size(), 1u);
        Klicken(w, IDC_PJ_BEREICH_LOESCHEN);
        EXPECT_TRUE(Zeilen(w, IDC_PJ_BEREICHSLISTE).empty());
        EXPECT_FALSE(w.IsDlgButtonChecked(IDC_PJ_MIT_LA));
        EXPECT_FALSE(w.ChildWithId(IDC_WEITER)->IsWindowEnabled()) << "no area to edit";
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialoge->MessageBoxAnswer(IDOK);
    ASSERT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, 150, nullptr, 2));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0], "Heizbereich 2, Leitung 1: Länge L: -3 m liegt nicht im Bereich von 0 bis 10.000 m. "
                              "Bitte geben Sie eine Zahl von 0 bis 10.000 m ein.");
    ASSERT_EQ(d->AnzahlHA, 2);
    EXPECT_EQ(d->AnzahlTWW, 1);
    EXPECT_EQ(d->AnzahlLA, 0);

    EinstellungenSchreiben(*d, *v);
    EXPECT_EQ(v->MitLA, 0);
    ASSERT_EQ(v->BereicheHA.GetItemsInContainer(), 2u);
    EXPECT_EQ(Bild(*v->BereicheHA[0]), ersterHA) << "the area not touched comes back as it was";
    const auto anbauPruefen = [](const TProjekt& p) {
        ASSERT_EQ(p.BereicheHA.GetItemsInContainer(), 2u);
        const TBereichHA& b = *p.BereicheHA[1];
        EXPECT_STREQ(b.Name, "Anbau");
        EXPECT_EQ(b.Nummer, 1);
        EXPECT_EQ(b.AnteilFlaeche, 30.0);
        EXPECT_EQ(b.ErzeugerD, 14);
        EXPECT_EQ(b.LeitungHA[0].Laenge, 25.5); // outside the file's image
        EXPECT_EQ(p.BereicheTWW.GetItemsInContainer(), 1u);
        EXPECT_EQ(p.BereicheLA.GetItemsInContainer(), 0u);
    };
    anbauPruefen(*v);
    ASSERT_EQ(g.SpeichernAls(pfad), DateiGeschrieben);

    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(pfad), DateiGelesen);
    TProjekt& w = *gelesen.AktVariante;
    anbauPruefen(w);
    // Confirmed untouched, the wizard gives every area back as it came, the inputs outside
    // the image too.
    const std::vector<uint8_t> bild0 = Bild(*w.BereicheHA[0]), bild1 = Bild(*w.BereicheHA[1]);
    const std::string abschnitt = anlageneingaben::Abschnitt(gelesen);
    EXPECT_NE(abschnitt.find("LeitungHA0.Laenge=25.5"), std::string::npos) << abschnitt;
    EinstellungenLesen(w, *d);
    Dialoge->Dialog([](TWindow& f) { f.SendMessage(WM_COMMAND, IDOK); });
    ASSERT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, 150, nullptr, 0));
    EinstellungenSchreiben(*d, w);
    EXPECT_EQ(Bild(*w.BereicheHA[0]), bild0);
    EXPECT_EQ(Bild(*w.BereicheHA[1]), bild1);
    EXPECT_EQ(anlageneingaben::Abschnitt(gelesen), abschnitt);
}

// A heating area deleted: the hot-water and ventilation areas that name heating areas by
// their place still name the same ones.
TEST_F(Anlageneditor, ADeletedHeatingAreaLeavesTheOtherAreasNamingTheirOwn)
{
    TProjekt v;
    auto d = std::make_unique<TProjekteinstellungenDaten>();
    EinstellungenLesen(v, *d);
    ef::Setzen(*d, 1, ef::Bereich<TBereichHA>(*d, 0));
    TBereichTWW w = ef::Bereich<TBereichTWW>(*d, 0);
    w.HAIndexWP = 1;
    ef::Setzen(*d, 0, w);
    TBereichLA l = ef::Bereich<TBereichLA>(*d, 0);
    l.LuftheizungHA = 1;
    ef::Setzen(*d, 0, l);
    Dialoge->Dialog([](TWindow& f) {
        ASSERT_EQ(Zeilen(f, IDC_PJ_BEREICHSLISTE).size(), 2u);
        ASSERT_TRUE(ZeileKlicken(f, IDC_PJ_BEREICHSLISTE, "1 "));
        Klicken(f, IDC_PJ_BEREICH_LOESCHEN);
        f.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, 150, nullptr, 2));
    ASSERT_EQ(d->AnzahlHA, 1);
    EXPECT_EQ(ef::Bereich<TBereichTWW>(*d, 0).HAIndexWP, 0);
    EXPECT_EQ(ef::Bereich<TBereichLA>(*d, 0).LuftheizungHA, 0);
}

// Values outside their ranges on the plant pages: each message names the field, what was
// typed and the range with its unit, and the value is not taken.
TEST_F(Anlageneditor, EveryRangeMessageNamesTheValueItsFieldAndItsRange)
{
    struct TFall {
        int Art;             // button of the kind
        const char* Zeile;   // the input's row; "" for the share on the list page
        const char* Getippt; // UTF-8
        const char* Meldung; // UTF-8
    };
    const TFall faelle[] = {
        {0, "Erzeuger 1: Nennleistung P_N", "5001", "Heizbereich 1, Erzeuger 1: Nennleistung P_N: 5.001 kW liegt nicht im Bereich von 0 bis 5.000 kW. Bitte geben Sie eine Zahl von 0 bis 5.000 kW ein."},
        {0, "Erzeuger 1: Wirkungsgrad bei Volllast", "0,05", "Heizbereich 1, Erzeuger 1: Wirkungsgrad bei Volllast eta_100: 0,05 liegt nicht im Bereich von 0,1 bis 1,2. Bitte geben Sie eine Zahl von 0,1 bis 1,2 ein."},
        {0, "Leitung 2: Wärmeverlustkoeffizient U", "abc", "Heizbereich 1, Leitung 2: Wärmeverlustkoeffizient U: „abc“ ist keine Zahl. Bitte geben Sie eine Zahl von 0 bis 5 W/(mK) ein."},
        {0, "Leistung der Heizkreispumpe P", "", "Heizbereich 1, Leistung der Heizkreispumpe P: Es ist kein Wert eingegeben. Bitte geben Sie eine Zahl von 0 bis 10.000 W ein."},
        {1, "Bereitschaftsverlust des Speichers q_B,S", "25", "Warmwasserbereich 1, Bereitschaftsverlust des Speichers q_B,S: 25 kWh/d liegt nicht im Bereich von 0 bis 20 kWh/d. Bitte geben Sie eine Zahl von 0 bis 20 kWh/d ein."},
        {1, "Leistung der Zirkulationspumpe", "-1", "Warmwasserbereich 1, Leistung der Zirkulationspumpe: -1 W liegt nicht im Bereich von 0 bis 5.000 W. Bitte geben Sie eine Zahl von 0 bis 5.000 W ein."},
        {2, "Anlagenluftwechsel n", "6", "Lüftungsbereich 1, Anlagenluftwechsel n: 6 1/h liegt nicht im Bereich von 0 bis 5 1/h. Bitte geben Sie eine Zahl von 0 bis 5 1/h ein."},
        {0, "", "120", "Anteil des Bereichs: 120 % liegt nicht im Bereich von 0 bis 100 %. Bitte geben Sie eine Zahl von 0 bis 100 % ein."},
    };
    TProjekt v;
    auto d = std::make_unique<TProjekteinstellungenDaten>();
    EinstellungenLesen(v, *d);
    const auto vorher = std::make_unique<TProjekteinstellungenDaten>(*d);
    size_t n = 0;
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Meldung);
        Dialoge->Dialog([&](TWindow& w) {
            auto& a = dynamic_cast<TAssistent&>(w);
            Klicken(w, IDC_PJ_ART + f.Art);
            if (*f.Zeile) {
                Klicken(w, IDC_WEITER);
                ASSERT_EQ(a.AktuelleSeite(), 8);
                ASSERT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, f.Zeile));
                Tippen(w, IDC_PJ_EINGABE_ZAHL, f.Getippt);
            } else {
                Tippen(w, IDC_PJ_BEREICHSANTEIL, f.Getippt);
            }
            // Finishing takes what was typed, so it finds the fault too and keeps the page.
            w.SendMessage(WM_COMMAND, IDOK);
            EXPECT_EQ(a.AktuelleSeite(), *f.Zeile ? 8 : 7);
            w.SendMessage(WM_COMMAND, IDCANCEL);
        });
        Dialoge->MessageBoxAnswer(IDOK);
        EXPECT_FALSE(StartPJWizard(d.get(), nullptr, 0, 1, 150, nullptr, 2));
        ASSERT_EQ(Meldungen().size(), ++n);
        EXPECT_EQ(Meldungen().back(), f.Meldung);
    }
    EXPECT_EQ(Bild(*d), Bild(*vorher));
}

// A generator kind changed in the editor brings the carrier of its kind where the carrier
// held does not fit (a heat pump runs on electricity, a pellet boiler on pellets, a boiler
// keeps its gas); the user may choose another carrier afterwards, and the own entry shows
// the field of its factor, which the area then holds.
TEST_F(Anlageneditor, AChangedGeneratorKindBringsItsCarrierAndTheOwnCarrierItsFactor)
{
    struct TFall {
        int Art;              // button of the kind
        const char* Erzeuger; // the generator's row
        const char* Wahl;     // the kind chosen
        const char* Traeger;  // the carrier's row as it then reads
    };
    const TFall faelle[] = {
        {0, "Erzeuger 1: ", "Elektrowärmepumpe Luft/Wasser 55/45", "Erzeuger 1: Energieträger: Strom-Mix aus öffentlicher Versorgung"},
        {0, "Erzeuger 1: ", "Pellet-Feuerung (direkte", "Erzeuger 1: Energieträger: Holz-Pellets"},
        {0, "Erzeuger 1: ", "Stückholz-Feuerung", "Erzeuger 1: Energieträger: Brennholz"},
        {0, "Erzeuger 1: ", "Fern- oder Nahwärme", "Erzeuger 1: Energieträger: Fernwärme aus KWK: Fossiler Brennstoff"},
        {0, "Erzeuger 1: ", "Elektroheizung", "Erzeuger 1: Energieträger: Strom-Mix aus öffentlicher Versorgung"},
        {0, "Erzeuger 1: ", "Niedertemperaturkessel 70/55", "Erzeuger 1: Energieträger: Erdgas"},
        {1, "Erzeuger: ", "Elektro-Durchlauferhitzer", "Energieträger des Erzeugers: Strom-Mix aus öffentlicher Versorgung"},
        {1, "Erzeuger: ", "Biomasse-Wärmeerzeuger", "Energieträger des Erzeugers: Holz-Pellets"},
        {1, "Erzeuger: ", "Brennwert-Heizkessel", "Energieträger des Erzeugers: Erdgas"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Wahl);
        TProjekt v;
        auto d = std::make_unique<TProjekteinstellungenDaten>();
        EinstellungenLesen(v, *d);
        Dialoge->Dialog([&](TWindow& w) {
            Klicken(w, IDC_PJ_ART + f.Art);
            Klicken(w, IDC_WEITER);
            ASSERT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, f.Erzeuger));
            Waehlen(w, IDC_PJ_EINGABE_WAHL, f.Wahl);
            EXPECT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, f.Traeger)) << ::testing::PrintToString(Zeilen(w, IDC_PJ_EINGABEN));
            w.SendMessage(WM_COMMAND, IDOK);
        });
        ASSERT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, 150, nullptr, 2));
    }

    // The heat pump's carrier chosen again: renewable electricity stays, then the own entry
    // with a factor of its own.
    TProjekt v;
    auto d = std::make_unique<TProjekteinstellungenDaten>();
    EinstellungenLesen(v, *d);
    Dialoge->Dialog([&](TWindow& w) {
        Klicken(w, IDC_WEITER);
        ASSERT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: "));
        Waehlen(w, IDC_PJ_EINGABE_WAHL, "Elektrowärmepumpe Sole/Wasser 35/28");
        ASSERT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: Energieträger: "));
        Waehlen(w, IDC_PJ_EINGABE_WAHL, "Strom aus regenerativen");
        EXPECT_FALSE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: Energieträger: Primärenergiefaktor"));
        ASSERT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: Elektrowärmepumpe Sole/Wasser 35/28"));
        Waehlen(w, IDC_PJ_EINGABE_WAHL, "Elektrowärmepumpe Luft/Wasser 35/28");
        EXPECT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: Energieträger: Strom aus regenerativen Quellen"))
            << "a carrier that fits stays";
        ASSERT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: Energieträger: "));
        Waehlen(w, IDC_PJ_EINGABE_WAHL, "Eigene Angabe");
        ASSERT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: Energieträger: Primärenergiefaktor (eigene Angabe): 1,1"))
            << ::testing::PrintToString(Zeilen(w, IDC_PJ_EINGABEN));
        EXPECT_TRUE(Sichtbar(w, IDC_PJ_EINGABE_ZAHL));
        Tippen(w, IDC_PJ_EINGABE_ZAHL, "0,4");
        Klicken(w, IDC_PJ_EINGABE_UEBERNEHMEN);
        EXPECT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Erzeuger 1: Energieträger: Primärenergiefaktor (eigene Angabe): 0,4"));
        EXPECT_TRUE(RenderToPng(w, (std::filesystem::current_path() / "guidesteps_eigener_faktor.png").string()));
        w.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, 150, nullptr, 2));
    const TBereichHA b = ef::Bereich<TBereichHA>(*d, 0);
    EXPECT_EQ(b.ErzeugerD, 15);
    EXPECT_EQ(b.Energietraeger3, 21);
    EXPECT_EQ(b.f_p3, 0.4);
    EXPECT_EQ(GetPrimaerenergiefaktor(b.Energietraeger3, 0, 0, b.f_p3), 0.4) << "the factor the calculation takes";
}

// Procedure 5: the entered e_P with its plant's carrier, from the plant page's button, into
// the variant and back from the project's files.
TEST_F(Anlageneditor, TheEnteredExpenditureFactorAndItsCarrierAreKept)
{
    TTempOrdner ordner("anlageneditor_ep");
    const std::string pfad = ordner.Datei("haus.pbt");
    TGesamtProjekt g(ordner.Ordnername);
    auto* v = new TProjekt();
    v->Nummer = 0;
    g.Varianten.Add(v);
    g.AktVariante = v;
    auto d = std::make_unique<TProjekteinstellungenDaten>();
    EinstellungenLesen(*v, *d);
    Dialoge->Dialog([](TWindow& w) {
        auto& a = dynamic_cast<TAssistent&>(w);
        a.SeiteZeigen(5);
        EXPECT_FALSE(w.ChildWithId(IDC_PJ_EP_EINGEBEN)->IsWindowEnabled()) << "only with procedure 5";
        Waehlen(w, IDC_PJ_VERFAHREN, "5");
        Klicken(w, IDC_PJ_EP_EINGEBEN);
        ASSERT_EQ(a.AktuelleSeite(), 9);
        Tippen(w, IDC_PJ_EP_VORGABE, "0");
        w.SendMessage(WM_COMMAND, IDOK); // refused: e_P 0
        EXPECT_EQ(a.AktuelleSeite(), 9);
        Tippen(w, IDC_PJ_EP_VORGABE, "1,25");
        Waehlen(w, IDC_PJ_TRAEGER_VORGABE, "1 ");
        Tippen(w, IDC_PJ_ETA_VORGABE, "96");
        Tippen(w, IDC_PJ_HE_VORGABE, "1,5");
        EXPECT_TRUE(RenderToPng(w, (std::filesystem::current_path() / "guidesteps_aufwandszahl.png").string()));
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialoge->MessageBoxAnswer(IDOK);
    ASSERT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, 150, nullptr, 0));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0], "Anlagenaufwandszahl e_P: 0 liegt nicht im Bereich von 0,1 bis 10. Bitte geben Sie eine Zahl von 0,1 bis 10 ein.");
    EinstellungenSchreiben(*d, *v);
    const auto pruefen = [](const TProjekt& p) {
        EXPECT_EQ(p.Anlagenverfahren, 5);
        EXPECT_EQ(p.eP_Vorgabe, 1.25);
        EXPECT_EQ(p.TraegerVorgabe, 1);
        // The carrier's factor from the standard data, not computed where they hold none.
        const double f_p = GetPrimaerenergiefaktor(1, 0, 0, 1.1);
        if (std::isnan(f_p)) EXPECT_TRUE(std::isnan(p.f_p_Vorgabe_Traeger));
        else EXPECT_EQ(p.f_p_Vorgabe_Traeger, f_p);
        EXPECT_EQ(p.eta_Vorgabe, 96.0);
        EXPECT_EQ(p.q_HE_Vorgabe, 1.5);
    };
    pruefen(*v);
    ASSERT_EQ(g.SpeichernAls(pfad), DateiGeschrieben);
    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(pfad), DateiGelesen);
    pruefen(*gelesen.AktVariante);
}

// Procedures 6 and 4 have their own pages behind the plant page's button: the fitted e_P's
// target and deviation, the system combination with its age class and carrier (and whether
// its table holds values); each goes into the variant and comes back from the project's files.
TEST_F(Anlageneditor, TheFittedTargetAndTheSystemCombinationHaveTheirPagesAndAreKept)
{
    TTempOrdner ordner("anlageneditor_verfahren");
    const std::string pfad = ordner.Datei("haus.pbt");
    TGesamtProjekt g(ordner.Ordnername);
    auto* v = new TProjekt();
    v->Nummer = 0;
    g.Varianten.Add(v);
    g.AktVariante = v;
    auto d = std::make_unique<TProjekteinstellungenDaten>();
    EinstellungenLesen(*v, *d);
    Dialoge->Dialog([](TWindow& w) {
        auto& a = dynamic_cast<TAssistent&>(w);
        a.SeiteZeigen(5);
        Waehlen(w, IDC_PJ_VERFAHREN, "6");
        Klicken(w, IDC_PJ_EP_EINGEBEN);
        ASSERT_EQ(a.AktuelleSeite(), 10);
        EXPECT_EQ(w.GetDlgItemText(IDC_TITEL), "Anlagenaufwandszahl anpassen");
        Waehlen(w, IDC_PJ_QP_WAHL, "40 kWh");
        Tippen(w, IDC_PJ_ZUSCHLAG, "150");
        w.SendMessage(WM_COMMAND, IDOK); // refused: beyond 100 %
        EXPECT_EQ(a.AktuelleSeite(), 10);
        Tippen(w, IDC_PJ_ZUSCHLAG, "-12,5");
        EXPECT_TRUE(RenderToPng(w, (std::filesystem::current_path() / "guidesteps_angepasst.png").string()));
        // Procedure 4: the combination's page; the e_P pages of 5 and 6 no longer apply.
        a.SeiteZeigen(5);
        Waehlen(w, IDC_PJ_VERFAHREN, "4");
        Klicken(w, IDC_PJ_EP_EINGEBEN);
        ASSERT_EQ(a.AktuelleSeite(), 11);
        const std::string hinweis = w.GetDlgItemText(IDC_PJ_SK_HINWEIS);
        EXPECT_NE(hinweis.find("\"Systemkombinationen_qE\""), std::string::npos) << hinweis;
        Waehlen(w, IDC_PJ_SK_SYSTEM, "Brennwert-Kessel mit zentraler");
        Waehlen(w, IDC_PJ_SK_KLASSE, "Baualtersklasse ab 1987");
        Waehlen(w, IDC_PJ_SK_TRAEGER, "Erdgas");
        EXPECT_TRUE(RenderToPng(w, (std::filesystem::current_path() / "guidesteps_systemkombination.png").string()));
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialoge->MessageBoxAnswer(IDOK);
    ASSERT_TRUE(StartPJWizard(d.get(), nullptr, 0, 1, 150, nullptr, 0));
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0], "Abweichung vom Ziel: 150 % liegt nicht im Bereich von -100 bis 100 %. Bitte geben Sie eine Zahl von -100 bis 100 % ein.");
    EinstellungenSchreiben(*d, *v);
    const auto pruefen = [](const TProjekt& p) {
        EXPECT_EQ(p.Anlagenverfahren, 4);
        EXPECT_EQ(p.QP_Wahl, 2);
        EXPECT_EQ(p.ZuschlagProzent, -12.5);
        EXPECT_EQ(p.SK_Code1, 2);
        EXPECT_EQ(p.SK_Code2, 1);
        EXPECT_EQ(p.SK_Heizoel, 1);
    };
    pruefen(*v);
    ASSERT_EQ(g.SpeichernAls(pfad), DateiGeschrieben);
    TGesamtProjekt gelesen;
    ASSERT_EQ(gelesen.Oeffnen(pfad), DateiGelesen);
    pruefen(*gelesen.AktVariante);
}

} // namespace
} // namespace anlageneditor

namespace anlageneditor {
namespace {

// A stored pipe length shown with the digits it needs and taken over untouched comes back bit
// for bit; figures typed in the form the editor shows them are read as shown, the others refused
// with the field's range; the list shows its figures with the decimal comma from the start.
TEST_F(Anlageneditor, ALengthTakenOverUntouchedStaysAndTypedFormsAreReadAsShown)
{
    TProjekt v;
    auto d = std::make_unique<TProjekteinstellungenDaten>();
    EinstellungenLesen(v, *d);
    TBereichHA b = ef::Bereich<TBereichHA>(*d, 0);
    b.LeitungHA[0].Laenge = 12.345;
    ef::Setzen(*d, 0, b);
    const struct
    {
        const char* Getippt; // nullptr: taken over as shown
        double Laenge;       // [m] afterwards
        bool Meldung;
    } faelle[] = {
        {nullptr, 12.345, false}, {"1.400", 1400, false},  {"1.000,5", 1000.5, false}, {"12.5", 12.5, false},
        {"0,625", 0.625, false},  {"-12,5", 12.345, true}, {"1e9", 12.345, true},      {"", 12.345, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Getippt ? f.Getippt : "untouched");
        auto e = std::make_unique<TProjekteinstellungenDaten>(*d);
        const std::vector<uint8_t> vorher = Bild(*e);
        std::string gezeigt, zeile;
        Dialoge->Dialog([&](TWindow& w) {
            Klicken(w, IDC_PJ_ART);
            Klicken(w, IDC_WEITER);
            for (const std::string& z : Zeilen(w, IDC_PJ_EINGABEN))
                if (z.rfind("Leitung 1: Wärmeverlustkoeffizient U", 0) == 0) zeile = z;
            ASSERT_TRUE(ZeileKlicken(w, IDC_PJ_EINGABEN, "Leitung 1: Länge L"));
            gezeigt = w.GetDlgItemText(IDC_PJ_EINGABE_ZAHL);
            if (f.Getippt) Tippen(w, IDC_PJ_EINGABE_ZAHL, f.Getippt);
            Klicken(w, IDC_PJ_EINGABE_UEBERNEHMEN);
            w.SendMessage(WM_COMMAND, f.Meldung ? IDCANCEL : IDOK);
        });
        if (f.Meldung) Dialoge->MessageBoxAnswer(IDOK);
        const size_t meldungen = Meldungen().size();
        EXPECT_EQ(StartPJWizard(e.get(), nullptr, 0, 1, 150, nullptr, 2) == 1, !f.Meldung);
        EXPECT_EQ(gezeigt, "12,345");
        EXPECT_EQ(zeile.find('.'), std::string::npos) << zeile;
        EXPECT_EQ(Meldungen().size(), meldungen + (f.Meldung ? 1 : 0));
        EXPECT_EQ(ef::Bereich<TBereichHA>(*e, 0).LeitungHA[0].Laenge, f.Laenge);
        if (!f.Getippt) EXPECT_EQ(Bild(*e), vorher) << "the record comes back as it went";
    }
}

} // namespace
} // namespace anlageneditor
