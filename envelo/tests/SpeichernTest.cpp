// Saving with the free-space check, the automatic-save copy on its timer, the settings
// wizard from the project dialog, the plant wizard's take-over and the variant manager's
// changes and hand-over.

#include "EnveloTestHilfen.h"

#include "programm/EnveloIds.h"

#include "programm/AutoSicherung.h"
#include "programm/ChartDaten.h"
#include "programm/TProgrammZustand.h"
#include "programm/TStatusBarZeit.h"
#include "project/TProjektDialog.h"
#include "project/TProjektWindow.h"
#include "project/Variantenmanager.h"

#include "balance/TEnergiebilanz.h"
#include "balance/TProjekteinstellungenDaten.h"
#include "guidesteps/ProjekteinstellungenIds.h"
#include "model/TFassade.h"
#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "normtables/Primaerenergiefaktor.h"
#include "support/Projektbau.h"
#include "toolbelt/QVRSprintf.h"

#include "owl/TModalHandler.h"

#include <QImage>
#include <QWidget>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class TSpeichern : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        Projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(Projekt);
    }
    void TearDown() override
    {
        TProjektDialog::SetFreierPlatz({});
        SetVariantenmanagerForm({});
        TEnveloTest::TearDown();
    }
    TProjektDialog& Dialog() { return *Zustand().ProjektDialog; }
    TGesamtProjekt& Gesamt() { return *Zustand().Projekt(); }
    std::string Dateifeld() { return Zustand().Statuszeile->DateiGadget().GetText(); }
    // The free space the save sees: `frei` bytes below the estimate (negative: above it).
    void Platz(long long unterBedarf)
    {
        const long long bedarf = Gesamt().Speicherbedarf();
        TProjektDialog::SetFreierPlatz([=](const std::string&, unsigned long long& frei) {
            frei = static_cast<unsigned long long>(std::max(0LL, bedarf - unterBedarf));
            return true;
        });
    }
    std::string Projekt;
};

TEST_F(TSpeichern, TooLittleSpaceWritesNothingReportsAndKeepsTheProjectOpen)
{
    Starten(Projekt);
    ASSERT_NE(Zustand().Projekt(), nullptr);
    const std::string alt = DateiInhalt(Projekt);
    const long long bedarf = Gesamt().Speicherbedarf();
    const long long alteGroesse = static_cast<long long>(alt.size());
    Zustand().SetGeaendert(true);
    image::SetField(Gesamt().AktVariante->Name, "Geaendert");

    // The old file's size counts as free: one byte short of estimate plus old file, refused;
    // exactly covered, saved.
    Platz(alteGroesse + 1);
    Antworten({IDOK, IDYES, IDOK});
    EXPECT_FALSE(Dialog().ProjektSpeichern());
    ASSERT_EQ(Boxen.size(), 1u);
    const std::string erwartet = "Speicherbedarf: " + std::to_string(bedarf / 1000) + " kB";
    EXPECT_NE(Boxen[0].Text.find(erwartet), std::string::npos) << Boxen[0].Text;
    const unsigned long long frei = static_cast<unsigned long long>(bedarf - 1);
    EXPECT_NE(Boxen[0].Text.find(": " + std::to_string(frei / 1000) + " kB."), std::string::npos) << Boxen[0].Text;
    EXPECT_EQ(Boxen[0].Titel, "Projekt speichern");
    EXPECT_EQ(DateiInhalt(Projekt), alt);
    EXPECT_EQ(Zustand().ProjektGeaendert(), 1);
    // Yes in the close question saves, which fails: the project stays open with its changes.
    Befehl(1030);
    EXPECT_EQ(Zustand().ProjektOffen(), 1);
    EXPECT_EQ(Zustand().ProjektGeaendert(), 1);

    Boxen.clear();
    Platz(alteGroesse);
    EXPECT_TRUE(Dialog().ProjektSpeichern());
    EXPECT_TRUE(Boxen.empty());
    EXPECT_NE(DateiInhalt(Projekt), alt);
    EXPECT_EQ(Zustand().ProjektGeaendert(), 0);
}

TEST_F(TSpeichern, SaveAsAsksAboutOutputWindowsAndKeepsTheOldNamesWorkingFiles)
{
    DateiSchreiben(Datei("Haus.pb0"), "datenblatt 0");
    DateiSchreiben(Datei("Haus.ini"), "einstellungen");
    Starten(Projekt);
    ASSERT_NE(Zustand().Projekt(), nullptr);
    DateiSchreiben(Datei("Haus.px0"), "sicherung 0");

    // Cancelled file dialog: false, nothing written, no question; an unnamed project's
    // save is the save-as.
    Dialoge->FileName("");
    EXPECT_FALSE(Dialog().ProjektSpeichernUnter());
    Zustand().SetUnbenannt(true);
    Dialoge->FileName("");
    EXPECT_FALSE(Dialog().ProjektSpeichern());
    Zustand().SetUnbenannt(false);
    EXPECT_TRUE(Boxen.empty());
    EXPECT_EQ(Gesamt().Pfad(), Projekt);

    // An output window open: the question; Cancel leaves the project under its old name.
    auto* ausgabe = new TWindow(nullptr, "Ausgabe");
    Dialog().Verzeichnis.Einzelfenster.push_back(ausgabe);
    const std::string neu = Datei("Neu.pbt");
    Dialoge->FileName(neu);
    Antworten({IDCANCEL});
    EXPECT_FALSE(Dialog().ProjektSpeichernUnter());
    ASSERT_EQ(BoxTexte(), std::vector<std::string>{"Alle Ausgabe-Windows werden geschlossen!\nFortfahren?"});
    EXPECT_EQ(Boxen[0].Titel, "Speichern unter");
    EXPECT_EQ(Gesamt().Pfad(), Projekt);
    EXPECT_FALSE(fs::exists(neu));

    // OK closes them and saves under the new name.
    Boxen.clear();
    Dialoge->FileName(neu);
    Antworten({IDOK});
    EXPECT_TRUE(Dialog().ProjektSpeichernUnter());
    EXPECT_EQ(Boxen.size(), 1u);
    EXPECT_TRUE(Dialog().Verzeichnis.Einzelfenster.empty());
    EXPECT_EQ(Gesamt().Pfad(), neu);
    EXPECT_EQ(Dateifeld(), "Projekt: Neu.pbt");
    // The working files go with the new name and get their backups; the old name keeps its
    // working files, its backups go.
    EXPECT_EQ(DateiInhalt(Datei("Neu.pb0")), "datenblatt 0");
    EXPECT_EQ(DateiInhalt(Datei("Neu.px0")), "datenblatt 0");
    EXPECT_EQ(DateiInhalt(Datei("Neu.ixi")), "einstellungen");
    EXPECT_EQ(DateiInhalt(Datei("Haus.pb0")), "datenblatt 0");
    EXPECT_TRUE(fs::exists(Datei("Haus.ini")));
    EXPECT_FALSE(fs::exists(Datei("Haus.px0")));
    EXPECT_FALSE(fs::exists(Datei("Haus.ixi")));
    EXPECT_TRUE(fs::exists(Projekt));
    ProcessPendingEvents();
}

TEST_F(TSpeichern, TheTimerCopiesAtItsIntervalKeepsTheStatusTextAndANewFileAfterASave)
{
    Starten(Projekt);
    ASSERT_NE(Zustand().Projekt(), nullptr);
    TProjektDialog& d = Dialog();
    // Interval 0 copies at every tick, 3 at the third, sixth and ninth.
    for (const auto& [intervall, ticks] :
         {std::pair{0, std::vector<int>{1, 2, 3}}, std::pair{3, std::vector<int>{3, 6, 9}}}) {
        Zustand().AutoSpeichernIntervall = intervall;
        d.AutoSpeichernZaehler = 0;
        d.AutoSicherungLoeschen();
        std::vector<int> kopiert;
        for (int tick = 1; tick <= 9; ++tick) {
            d.AutoSicherungVorhanden = false; // each copy a fresh file, to see the tick that wrote it
            d.EvTimer(2);
            if (d.AutoSicherungVorhanden) kopiert.push_back(tick);
        }
        if (intervall == 0) EXPECT_EQ(kopiert.size(), 9u);
        else EXPECT_EQ(kopiert, ticks);
    }

    // The status text in place before the copy is there after it, changed state untouched.
    Zustand().AutoSpeichernIntervall = 0;
    d.AutoSicherungLoeschen();
    Zustand().DateiFeld("eigener Text");
    d.EvTimer(2);
    ASSERT_TRUE(d.AutoSicherungVorhanden);
    EXPECT_EQ(Dateifeld(), "eigener Text");
    EXPECT_EQ(Zustand().Statuszeile->GeaendertGadget().GetText(), "Nicht ge\xe4ndert");
    const std::string erste = d.AutoSicherungsPfad;
    struct stat st
    {
    };
    ASSERT_EQ(::stat(erste.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(AutoSicherungsOrdner().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A save removes the copy; the next tick makes a new file.
    ASSERT_TRUE(d.ProjektSpeichern());
    EXPECT_FALSE(fs::exists(erste));
    d.EvTimer(2);
    ASSERT_TRUE(d.AutoSicherungVorhanden);
    EXPECT_NE(d.AutoSicherungsPfad, erste);

    // A copy that cannot be written is reported and is no copy.
    Boxen.clear();
    fs::remove(d.AutoSicherungsPfad);
    fs::create_directory(d.AutoSicherungsPfad);
    fs::create_directory(d.AutoSicherungsPfad + "/voll");
    d.EvTimer(2);
    EXPECT_FALSE(d.AutoSicherungVorhanden);
    EXPECT_EQ(BoxTexte(), std::vector<std::string>{"Tempor\u00e4re Datei konnte nicht angelegt werden"});
    EXPECT_EQ(Dateifeld(), "eigener Text");
}

TEST_F(TSpeichern, TheIniSwitchesTheTimerOnAndBoundsTheInterval)
{
    const struct
    {
        const char *an, *intervall;
        bool ein;
        int minuten;
    } faelle[] = {{"TRUE", "90", true, 60}, {"yes", "0", false, 0}, {"1", "3", true, 3}};
    fs::create_directories(Ordner + "daten/hitzewacht");
    for (const auto& f : faelle) {
        DateiSchreiben(Ordner + "daten/hitzewacht/bauphys.ini",
                       std::string("[Speichern]\r\nAuto=") + f.an + "\r\nIntervall=" + f.intervall + "\r\n");
        Starten(Projekt);
        EXPECT_EQ(Zustand().AutoSpeichernEin, f.ein) << f.an;
        EXPECT_EQ(Zustand().AutoSpeichernIntervall, f.minuten) << f.intervall;
        Beenden();
    }
}

// --- the settings wizard from the project dialog ---

TEST_F(TSpeichern, SettingsCancelledCloseTheSheetsConfirmedAskAboutTheTypesClimate)
{
    Starten(Projekt);
    ASSERT_NE(Zustand().Projekt(), nullptr);
    TProjekt& v = *Gesamt().AktVariante;
    projektbau::Bauteil(v, "Dach", 2, 0, 0.10, {});
    projektbau::Bauteil(v, "Wand", 0, 0, 0.13, {});
    const TKlima klimaVorher = v.RBauteile[0]->Klima;

    // Cancel: the sheets closed, nothing else.
    Dialog().Verzeichnis.Einzelfenster.push_back(new TWindow(nullptr, "Nachweis"));
    Dialoge->EndDialog(IDCANCEL);
    Dialog().CmProjekteinstellungen();
    EXPECT_TRUE(Dialog().Verzeichnis.Einzelfenster.empty());
    EXPECT_EQ(Zustand().ProjektGeaendert(), 0);
    EXPECT_TRUE(Boxen.empty());

    // A changed climate asks; No keeps the types' climates, the variant has the new one.
    Dialoge->Dialog([](TWindow& w) {
        w.SetDlgItemText(guidesteps::IDC_PJ_THETA_E, "-7");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Antworten({IDNO});
    Dialog().CmProjekteinstellungen();
    ASSERT_EQ(BoxTexte(), std::vector<std::string>{
                              "Die Klima- und Temperaturdaten aller Bauteile werden ge\u00e4ndert!\nFortfahren?"});
    EXPECT_EQ(Boxen[0].Titel, "Klimadaten \u00fcbernehmen");
    EXPECT_EQ(v.Klima.ThetaAussenTau, -7);
    EXPECT_EQ(v.RBauteile[0]->Klima.ThetaAussenTau, klimaVorher.ThetaAussenTau);
    EXPECT_EQ(Zustand().ProjektGeaendert(), 1);
    EXPECT_EQ(Zustand().Statuszeile->GeaendertGadget().GetText(), "Ge\xe4ndert");

    // Yes hands it over.
    Boxen.clear();
    Dialoge->Dialog([](TWindow& w) {
        w.SetDlgItemText(guidesteps::IDC_PJ_THETA_E, "-9");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Antworten({IDYES});
    Dialog().CmProjekteinstellungen();
    EXPECT_EQ(Boxen.size(), 1u);
    for (TRBauteil* t : v.RBauteile) EXPECT_EQ(t->Klima.ThetaAussenTau, -9);
    EXPECT_EQ(v.RBauteile[0]->Klima.Kommentar[0], klimaVorher.Kommentar[0]);

    // The project window after a confirmed wizard.
    TProjektWindow* f = Zustand().ProjektFenster;
    ASSERT_NE(f, nullptr);
    f->GetWidget()->showNormal();
    f->GetWidget()->resize(1000, 640);
    ProcessPendingEvents();
    const std::string bild = (fs::current_path() / "envelo_nach_projekteinstellungen.png").string();
    EXPECT_TRUE(RenderToPng(*f, bild));
}

TEST_F(TSpeichern, ANewProjectStartsWithTheSettingsWizardOnItsVariant)
{
    // Confirmed: the new variant takes the settings; cancelled: its defaults stay.
    for (const bool bestaetigen : {true, false}) {
        SCOPED_TRACE(bestaetigen);
        int laeufe = 0;
        Dialoge = std::make_unique<TModalHandler>();
        Dialoge->Dialog([&](TWindow& w) {
            ++laeufe;
            w.SetDlgItemText(guidesteps::IDC_PJ_THETA_E, "-11");
            // A new variant may take the simplified procedure: the box is open.
            EXPECT_TRUE(w.ChildWithId(guidesteps::IDC_PJ_VEREINFACHT)->IsWindowEnabled());
            w.CheckDlgButton(guidesteps::IDC_PJ_VEREINFACHT, BF_CHECKED);
            w.SendMessage(WM_COMMAND, bestaetigen ? IDOK : IDCANCEL);
        });
        Starten(Datei(bestaetigen ? "Neu1.pbt" : "Neu2.pbt"));
        ASSERT_NE(Zustand().Projekt(), nullptr);
        EXPECT_EQ(laeufe, 1);
        const TProjekt standard;
        EXPECT_EQ(Gesamt().AktVariante->Klima.ThetaAussenTau, bestaetigen ? -11 : standard.Klima.ThetaAussenTau);
        EXPECT_EQ(Gesamt().AktVariante->VereinfachtesVerfahrenGewuenscht, bestaetigen ? 1 : 0);
        (void)ProjektNeuBerechnen(*Gesamt().AktVariante);
        EXPECT_EQ(Gesamt().AktVariante->VereinfachtesVerfahren, bestaetigen ? 1 : 0);
        EXPECT_EQ(Gesamt().Varianten.GetItemsInContainer(), 1u);
        EXPECT_EQ(Gesamt().AktVariante->Fassaden.GetItemsInContainer(), 6u);
        Beenden();
    }
}

TEST_F(TSpeichern, AVariantWithoutTypesNeverAsksAboutTheClimate)
{
    Starten(Projekt);
    ASSERT_NE(Zustand().Projekt(), nullptr);
    TProjekt& v = *Gesamt().AktVariante;
    v.PBauteile.Flush(1);
    v.RBauteile.Flush(1);
    Dialoge->Dialog([](TWindow& w) {
        w.SetDlgItemText(guidesteps::IDC_PJ_THETA_E, "-3");
        w.SendMessage(WM_COMMAND, IDOK);
    });
    Dialog().CmProjekteinstellungen();
    // The recalculation may tell what the climate lacks; the question never comes.
    for (const TBox& b : Boxen) EXPECT_NE(b.Titel, "Klimadaten \u00fcbernehmen") << b.Text;
    EXPECT_EQ(v.Klima.ThetaAussenTau, -3);
    EXPECT_EQ(Zustand().ProjektGeaendert(), 1);
}

TEST_F(TSpeichern, SettingsDropThePassiveHouseRequirementsAndTellAMissingLivingArea)
{
    Starten(Projekt);
    ASSERT_NE(Zustand().Projekt(), nullptr);
    TProjekt& v = *Gesamt().AktVariante;
    const auto bestaetigen = [&] {
        Dialoge->Dialog([](TWindow& w) { w.SendMessage(WM_COMMAND, IDOK); });
        Boxen.clear();
        Dialog().CmProjekteinstellungen();
        int passivhaus = 0;
        for (const TBox& b : Boxen)
            if (b.Titel == "Passivhaus") {
                ++passivhaus;
                EXPECT_EQ(b.Text, "Eingabe von Wohnfl\u00e4che fehlt. \"Passivhaus\" kann nicht berechnet werden!");
            }
        return passivhaus;
    };
    // No living area for the passive-house figure: said once; the two requirements the
    // settings do not carry are gone afterwards.
    v.Passivhausanforderung = 1;
    v.PassivhausGrenzwert = 15;
    v.Niedrigenergieanforderung = 1;
    v.NiedrigenergieUnterschreitung = 30;
    for (int16_t& s : v.PassivhausStatus) s = 3;
    EXPECT_EQ(bestaetigen(), 1);
    EXPECT_EQ(v.Passivhausanforderung, 0);
    EXPECT_EQ(v.PassivhausGrenzwert, 0);
    EXPECT_EQ(v.Niedrigenergieanforderung, 0);
    EXPECT_EQ(v.NiedrigenergieUnterschreitung, 0);
    // Any other state says nothing.
    for (int16_t& s : v.PassivhausStatus) s = 2;
    EXPECT_EQ(bestaetigen(), 0);
}

// --- the plant wizard ---

TEST(Anlagenuebernahme, CarrierAndFlagFollowThePlantNumber)
{
    const struct
    {
        int anlage, traeger, reduziert;
    } faelle[] = {{47, 0, 0}, {48, 18, 0}, {60, 18, 1}, {62, 18, 1}, {64, 18, 0}, {65, 12, 0}};
    for (const auto& f : faelle) {
        TProjekt v;
        v.EnEVAusgabe = 2;
        v.Anlagenverfahren = 5;
        v.HeizwaermeQuelle = 2;
        v.Q_hAlternativ = 1;
        for (int16_t& w : v.Wert12142) w = 9;
        v.EmissionenHeizung.Werte[0] = 3;
        AnlageUebernehmen(v, f.anlage);
        EXPECT_EQ(v.AnlageNrBeiblatt1, f.anlage);
        EXPECT_EQ(v.Wert12142[6], f.anlage);
        EXPECT_EQ(v.TraegerCodeHeizung, f.traeger) << f.anlage;
        const double fp = GetPrimaerenergiefaktor(f.traeger, f.reduziert, 2, 1.1);
        if (std::isnan(fp)) EXPECT_TRUE(std::isnan(v.f_p_Heizung));
        else EXPECT_EQ(v.f_p_Heizung, fp) << f.anlage;
        EXPECT_EQ(v.EmissionenHeizung.Werte[0], 0);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(v.Wert12142[k], 0);
        EXPECT_EQ(v.Anlagenverfahren, 0);
        EXPECT_EQ(v.HeizwaermeQuelle, 0);
        EXPECT_EQ(v.Q_hAlternativ, 0);
    }
}

TEST_F(TSpeichern, ThePlantWizardOnlyUnderTheOlderRulesAndWithoutAreaNoFigures)
{
    Starten(Projekt);
    ASSERT_NE(Zustand().Projekt(), nullptr);
    TProjekt& v = *Gesamt().AktVariante;
    for (int16_t ausgabe : {0, 1}) {
        Boxen.clear();
        v.EnEVAusgabe = ausgabe;
        Dialog().AnlagenAssistentStarten();
        ASSERT_EQ(BoxTexte(),
                  std::vector<std::string>{
                      "Der Assistent steht zur Zeit nur f\u00fcr Berechnungen nach EnEV 2002/2004 zur Verf\u00fcgung"});
        EXPECT_EQ(Boxen[0].Titel, "EnEV 2007");
    }
    // A_N of 0.005: the specific figures are 0; a cancel changes nothing.
    Boxen.clear();
    v.EnEVAusgabe = 2;
    v.A_N = 0.005;
    v.Jahreswertindex = 99; // outside the rows: no value read there
    const int32_t vorher = v.AnlageNrBeiblatt1;
    Dialoge->Dialog([](TWindow& w) {
        EXPECT_EQ(w.GetDlgItemText(1004), "0");
        EXPECT_EQ(w.GetDlgItemText(1006), "0");
        w.SendMessage(WM_COMMAND, IDCANCEL);
    });
    Dialog().AnlagenAssistentStarten();
    EXPECT_TRUE(Boxen.empty());
    EXPECT_EQ(v.AnlageNrBeiblatt1, vorher);
    EXPECT_EQ(Zustand().ProjektGeaendert(), 0);
}

// --- the variant manager ---

class TVarianten : public TSpeichern
{
protected:
    void SetUp() override
    {
        TSpeichern::SetUp();
        Starten(Projekt);
        ASSERT_NE(Zustand().Projekt(), nullptr);
    }
    int Anzahl() { return static_cast<int>(Gesamt().Varianten.GetItemsInContainer()); }
    void Senden(int aktion, int index) { EXPECT_EQ(Dialog().EvVariantenmanagerNachricht(aktion, index), 1); }
};

// A project whose name is not plain ASCII: the copy and the delete find its data-sheet files.
TEST_F(TSpeichern, TheVariantManagersSideFilesOfAnUmlautProjectAreFound)
{
    const std::string projekt = Datei("H\xC3\xA4uschen.pbt"); // UTF-8, as the file system names it
    BeispielprojektKopieren(projekt);
    Starten(projekt);
    ASSERT_NE(Zustand().Projekt(), nullptr);
    DateiSchreiben(Datei("H\xC3\xA4uschen.pb0"), "blatt 0");
    EXPECT_EQ(Dialog().EvVariantenmanagerNachricht(2, 0), 1); // copy variant 0
    EXPECT_TRUE(Boxen.empty()) << BoxTexte().front();
    EXPECT_EQ(DateiInhalt(Datei("H\xC3\xA4uschen.pb1")), "blatt 0");
    EXPECT_EQ(Dialog().EvVariantenmanagerNachricht(3, 0), 1); // delete variant 0: 1 moves down
    EXPECT_TRUE(Boxen.empty()) << BoxTexte().front();
    EXPECT_EQ(DateiInhalt(Datei("H\xC3\xA4uschen.pb0")), "blatt 0");
    EXPECT_FALSE(fs::exists(Datei("H\xC3\xA4uschen.pb1")));
}

TEST_F(TVarianten, CopyUpToThirtyDeleteMovesTheFilesDownNewGetsSixAreas)
{
    // Copies until 30; the 31st is refused with the message.
    while (Anzahl() < 30) Senden(2, 0);
    EXPECT_TRUE(Boxen.empty());
    EXPECT_EQ(Gesamt().Varianten[29]->Nummer, 29);
    Senden(2, 0);
    ASSERT_EQ(Boxen.size(), 1u);
    EXPECT_NE(Boxen[0].Text.find("nicht mehr als 30 Varianten"), std::string::npos) << Boxen[0].Text;
    EXPECT_EQ(Boxen[0].Titel, "Variante kopieren");
    EXPECT_EQ(Anzahl(), 30);
    while (Anzahl() > 3) Senden(3, Anzahl() - 1);

    // Deleting variant 0 of three: the data-sheet files of 1 and 2 move down.
    for (int n = 0; n < 3; ++n) DateiSchreiben(Datei("Haus.pb" + std::to_string(n)), "blatt " + std::to_string(n));
    Boxen.clear();
    Senden(3, 0);
    EXPECT_TRUE(Boxen.empty()) << BoxTexte().front();
    EXPECT_EQ(Anzahl(), 2);
    EXPECT_EQ(DateiInhalt(Datei("Haus.pb0")), "blatt 1");
    EXPECT_EQ(DateiInhalt(Datei("Haus.pb1")), "blatt 2");
    EXPECT_FALSE(fs::exists(Datei("Haus.pb2")));

    // A new variant only right behind the last one; an index outside changes nothing.
    TVariantenmanagerDaten& d = Variantenmanagerdaten();
    image::SetField(d.Namen[2], "Neue");
    image::SetField(d.Namen[5], "Falsch");
    Senden(4, 5);
    Senden(0, 7);
    Senden(0, -1);
    EXPECT_EQ(Anzahl(), 2);
    Senden(4, 2);
    ASSERT_EQ(Anzahl(), 3);
    const TProjekt& neu = *Gesamt().Varianten[2];
    EXPECT_STREQ(neu.Name, "Neue");
    EXPECT_EQ(neu.Nummer, 2);
    const struct
    {
        const char* name;
        int16_t typ, orientierung;
        uint8_t fassade;
    } flaechen[] = {{"Grundfl\xe4"
                     "che",
                     1, 0, 0},
                    {"Fassade Nord", 0, 7, 1},
                    {"Fassade West", 0, 4, 1},
                    {"Fassade S\xfc"
                     "d",
                     0, 0, 1},
                    {"Fassade Ost", 0, 3, 1},
                    {"Dach/Decke", 0, 0, 0}};
    ASSERT_EQ(neu.Fassaden.GetItemsInContainer(), 6u);
    for (unsigned i = 0; i < 6; ++i) {
        const TFassade& f = *neu.Fassaden[i];
        EXPECT_STREQ(f.Name, flaechen[i].name);
        EXPECT_EQ(f.Nummer, static_cast<int16_t>(i));
        EXPECT_EQ(f.Fassadentyp, flaechen[i].typ);
        EXPECT_EQ(f.Orientierung, flaechen[i].orientierung);
        EXPECT_EQ(f.IstFassade, flaechen[i].fassade);
    }
    EXPECT_EQ(neu.Fassaden[5]->Neigung, 30.0);
    EXPECT_NE(Gesamt().AktVariante, &neu); // neither current
}

TEST(Variantenmanager, MeasureCodeByBuildingAndMeasure)
{
    struct TFall
    {
        int16_t Bestand, Massnahme, Gesamtgebaeude, Code;
    };
    // An extension calculated as the whole building is told apart from one of its new part.
    for (const TFall& f : std::initializer_list<TFall>{
             {0, 1, 1, 1}, {1, 1, 0, 2}, {1, 1, 1, 3}, {1, 1, 2, 2}, {1, 0, 1, 4}, {1, 2, 0, 4}, {1, 3, 1, 0}}) {
        auto v = std::make_unique<TProjekt>();
        v->Bestandsgebaeude = f.Bestand;
        v->BestandMassnahme = f.Massnahme;
        v->ErweiterungGesamtgebaeude = f.Gesamtgebaeude;
        EXPECT_EQ(Massnahmencode(*v), f.Code) << f.Bestand << "/" << f.Massnahme << "/" << f.Gesamtgebaeude;
    }
}

TEST_F(TVarianten, TheHandOverFillsTheRowsAndTakesTheChoiceBack)
{
    // The offsets the manager's form reads.
    TVariantenmanagerDaten d;
    d.Anzahl = 2;
    d.Marken[6][29] = 0x1234;
    d.Anforderungswert2[29] = 1.5;
    d.Fenster = 0x01020304;
    std::vector<uint8_t> bild(TVariantenmanagerDaten::ImageLayout().Groesse);
    TVariantenmanagerDaten::ImageLayout().Schreiben(d, bild.data());
    ASSERT_EQ(bild.size(), 166395u);
    EXPECT_EQ(bild[3], 2);
    EXPECT_EQ(bild[60911 + 60 * 6 + 2 * 29], 0x34);
    double w;
    std::memcpy(&w, &bild[157151 + 8 * 29], 8);
    EXPECT_EQ(w, 1.5);
    EXPECT_EQ(bild[160391], 0x04);

    // The form: a level-4 variant, a row deleted, no row chosen.
    TProjekt& v = *Gesamt().AktVariante;
    v.Bestandsgebaeude = 0;
    v.Zusatzanforderung = 4;
    v.Prozent_QP = 20;
    Senden(2, 0); // a second variant, made current
    ASSERT_EQ(Anzahl(), 2);
    // The chart follows the list the manager leaves.
    struct TChartZaehler : TChartBibliothek
    {
        bool CreateChart(const std::string&, void*) override { return true; }
        void ShowChart() override {}
        void ShowChart(TChartWindowDaten) override {}
        void ChartAktualisieren(const TChartDaten* daten) override { Aufrufe += daten ? 1 : 0; }
        TChartWindowDaten ChartWindow() override { return {}; }
        void CloseChart() override {}
        void ChartVisible(short) override {}
        int& Aufrufe;
        explicit TChartZaehler(int& aufrufe) : Aufrufe(aufrufe) {}
    };
    int chartAufrufe = 0;
    SetVariantenmanagerForm([&](TVariantenmanagerDaten& r, const std::string&, TProjektDialog& dialog) {
        EXPECT_EQ(r.Anzahl, 2);
        EXPECT_EQ(r.Auswahl, 1);
        EXPECT_EQ(r.Anforderung[0], 5);
        EXPECT_EQ(r.Massnahme[0], 1);
        EXPECT_EQ(r.Anforderungswert1[0], 20);
        EXPECT_STREQ(r.Namen[0], v.Name);
        EXPECT_EQ(r.Fenster, static_cast<int32_t>(dialog.GetHandle()));
        image::SetField(r.Namen[0], "Umbenannt");
        dialog.EvVariantenmanagerNachricht(0, 0);
        dialog.EvVariantenmanagerNachricht(3, 1);
        r.Auswahl = -1;
        r.DetailsAnzeigen = 1;
        chartAufrufe = 0; // only what comes after the form counts
        return true;
    });
    auto vorher = ChartBibliothekSetzen(std::make_unique<TChartZaehler>(chartAufrufe));
    Zustand().SetGeaendert(false);
    Dialog().VariantenmanagerStarten();
    ChartBibliothekSetzen(std::move(vorher));
    EXPECT_GE(chartAufrufe, 1);
    EXPECT_EQ(Anzahl(), 1);
    EXPECT_EQ(Gesamt().AktVariante, Gesamt().Varianten[0]);
    EXPECT_STREQ(Gesamt().AktVariante->Name, "Umbenannt");
    EXPECT_EQ(Gesamt().VariantenmanagerEinstellung, 1);
    EXPECT_EQ(Zustand().ProjektGeaendert(), 1);
    EXPECT_EQ(Zustand().Statuszeile->VarianteGadget().GetText(), "Umbenannt");
}

// The manager's form shows the figures' texts as they are: a huge volume, area or A/Ve in the
// sheets' number form too, never with a decimal point.
TEST_F(TVarianten, TheManagersFiguresTakeTheSheetsNumberFormAlsoWhenHuge)
{
    SetSPRINTFCharacters('.', ',');
    TProjekt& v = *Gesamt().AktVariante;
    v.Bauteilflaeche = 12345678.0, v.Fensterflaeche = 0.0, v.V_e = 0.5;
    std::string a, ve, ave;
    SetVariantenmanagerForm([&](TVariantenmanagerDaten& r, const std::string&, TProjektDialog&) {
        a = r.A[0], ve = r.Ve[0], ave = r.AVe[0];
        return false;
    });
    Dialog().VariantenmanagerStarten();
    EXPECT_EQ(a + " | " + ve + " | " + ave, "1,23457E+07 | 0,50 | 2,46914E+07");
}

// A project of several variants opens in the variant manager when its option asks for it.
TEST_F(TVarianten, TheProjectOpensInTheVariantManagerWhenItsOptionAsks)
{
    int aufrufe = 0;
    SetVariantenmanagerForm([&](TVariantenmanagerDaten&, const std::string&, TProjektDialog&) {
        ++aufrufe;
        return false;
    });
    Senden(2, 0); // a second variant
    ASSERT_EQ(Anzahl(), 2);
    for (const uint8_t anzeigen : {uint8_t(1), uint8_t(0)}) {
        Gesamt().VariantenmanagerAnzeigen = anzeigen;
        ASSERT_TRUE(Befehl(CM_PROJEKT_SPEICHERN));
        Beenden();
        aufrufe = 0;
        Starten(Projekt);
        ASSERT_NE(Zustand().Projekt(), nullptr);
        EXPECT_EQ(aufrufe, anzeigen) << int(anzeigen);
    }
}

} // namespace
