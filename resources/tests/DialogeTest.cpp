// Every dialog of the deliverables' resources, built as the programs build it: each control's
// text fits its control in the dialog's font, and each control stands inside the dialog and
// inside the group box it reaches into.

#include "owl/TApplication.h"
#include "owl/TDialog.h"
#include "owl/TModalHandler.h"
#include "owl/TModule.h"
#include "win/ResourceImage.h"
#include "support/Bildschirmpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

TApplication& App()
{
    static TApplication* app = new TApplication("resources_dialoge_tests", "keine");
    return *app;
}

// The wizards whose steps stand on one area of their template, one step shown at a time
// (project settings, envelope area, the two summer rooms): the controls of other steps lie
// over a step's frames, so only their texts and their places inside the dialog are measured.
const char* const Assistenten[] = {"guidesteps/300 ", "guidesteps/700 ", "guidesteps/800 ", "guidesteps/810 "};

bool AndereSchritte(const std::string& befund)
{
    if (befund.find(": across the frame of ") == std::string::npos) return false;
    for (const char* a : Assistenten)
        if (befund.rfind(a, 0) == 0) return true;
    return false;
}

// Findings not mended yet, each as the check words it: a new one fails the test, and a
// mended one must leave the list.
const char* const Bekannt[] = {
    "envelo/19 \"Flächenanteil ändern\": label \"Abstand d von Referenzlinie\" [12,42 129x12]: text 24 px high (2 lines) in 12 px",
    "envelo/1002 \"\": label \"spezifischer Transmiss- ionswärmeverlust H'T\" [486,257 93x36]: text 48 px high (4 lines) in 36 px",
    "envelo/1006 \"\": label \"Berechnungsverfahren für U_w\" [12,24 150x12]: text 24 px high (2 lines) in 12 px",
    "envelo/1006 \"\": label \"= Bemessungs- Wert U_w,BW\" [12,192 144x12]: text 24 px high (2 lines) in 12 px",
    "envelo/1006 \"\": label \"Paneele: Füllungstyp (nach prEN 13947)\" [375,195 198x12]: text 24 px high (2 lines) in 12 px",
    "envelo/1210 \"Bauteil-Einstellungen\": check box \"Mindestwärmeschutz durch Randdämmung erfüllt\" [195,186 183x15]: text 262 px in 183 px",
    "envelo/1210 \"Bauteil-Einstellungen\": check box \"Nachbarbebauung nicht gesichert\" [195,267 183x15]: text 184 px in 183 px",
    "envelo/4449 \"\": group box \"Vorschau\" [318,78 168x90]: past its parent [0,0 420x225]",
    "envelo/4449 \"\": QComboBox [372,21 114x21]: past its parent [0,0 420x225]",
    "envelo/4449 \"\": QComboBox [372,48 114x21]: past its parent [0,0 420x225]",
    "envelo/4449 \"\": button [327,96 150x63]: past its parent [0,0 420x225]",
    "envelo/4457 \"\": group box \"Platzhalter\" [9,30 435x111]: past its parent [0,0 420x225]",
    "envelo/4457 \"\": check box \"Dateiname\" [318,51 114x15]: past its parent [0,0 420x225]",
    "envelo/4457 \"\": check box \"Projektnummer\" [318,78 114x15]: past its parent [0,0 420x225]",
    "envelo/4457 \"\": check box \"Variante\" [318,105 114x15]: past its parent [0,0 420x225]",
    "envelo/5001 \"\": button \"Erh. Tauwasser\" [510,21 75x21]: text 78 px in 75 px",
    "envelo/5001 \"\": label \"Außenwand/Glasvorbau\" [396,59 102x12]: text 24 px high (2 lines) in 12 px",
    "envelo/5001 \"\": check box \"Abdichtung Schicht Nr\" [360,269 128x15]: text 129 px in 128 px",
    "envelo/5001 \"\": check box \"Flächenheizung vor Schicht Nr\" [548,269 169x15]: text 170 px in 169 px",
    "envelo/7790 \"Baustoff\": radio \"Anwender\" [147,147 66x15]: text 69 px in 66 px",
    "envelo/7791 \"Baustoffgruppe\": label \"Wählen Sie die zugehörige Baustoffgruppe\" [21,27 195x12]: text 24 px high (2 lines) in 12 px",
    "envelo/8000 \"Variantenmanager\": label \"spez. Transmissionswärmeverlust H'T\" [422,195 165x14]: text 24 px high (2 lines) in 14 px",
    "certdesk/10400 \"Erneuerbare-Energien-Wärmegesetz - EEWärmeG\": group box \"Quelle für Primärenergie- und Transmissionswärmebedarf\" [239,-1 630x66]: past its parent [0,0 877x454]",
    "certdesk/10400 \"Erneuerbare-Energien-Wärmegesetz - EEWärmeG\": label \"Deckungsanteil durch Wärmepumpen (fossiler Brennstoff) am Wä\" [11,8 405x14]: text 24 px high (2 lines) in 14 px",
    "certdesk/10400 \"Erneuerbare-Energien-Wärmegesetz - EEWärmeG\": label \"Deckungsanteil der Abwärme durch raumlufttechn. Anlagen am W\" [11,8 405x14]: text 24 px high (2 lines) in 14 px",
    "frontdesk/1000 \"\": label \"Jahr der baulichen Änderung\" [455,254 143x12]: past its parent [0,0 596x505]",
    "guidesteps/300 \"Hüllfläche\": label \"Gesamtenergiedurchlassgrad g [-]:\" [21,126 165x12]: text 24 px high (2 lines) in 12 px",
    "guidesteps/500 \"Korrekturen des U-Werts\": radio \"Delta U_f als Produkt zweier Werte\" [36,60 180x15]: text 191 px in 180 px",
    "guidesteps/500 \"Korrekturen des U-Werts\": label \"R der Dämmung über der Abdichtung [m²K/W]:\" [36,174 225x12]: text 24 px high (2 lines) in 12 px",
    "guidesteps/700 \"Projekteinstellungen\": radio \"EnEV 2007, Fassung 1\" [294,50 129x15]: text 133 px in 129 px",
    "dewpoint/1222 \"\": group box \"Berechnung der Ecktemperaturen nach\" [9,117 198x60]: text 200 px in 198 px",
    "envelo/19 \"Flächenanteil ändern\": label \"Abstand d von Referenzlinie\" [12,42 129x12]: text 24 px high (2 lines) in 12 px",
    "envelo/1002 \"\": label \"spezifischer Transmiss- ionswärmeverlust H'T\" [486,257 93x36]: text 48 px high (4 lines) in 36 px",
    "envelo/1006 \"\": label \"Berechnungsverfahren für U_w\" [12,24 150x12]: text 24 px high (2 lines) in 12 px",
    "envelo/1006 \"\": label \"= Bemessungs- Wert U_w,BW\" [12,192 144x12]: text 24 px high (2 lines) in 12 px",
    "envelo/1006 \"\": label \"Paneele: Füllungstyp (nach prEN 13947)\" [375,195 198x12]: text 24 px high (2 lines) in 12 px",
    "envelo/1210 \"Bauteil-Einstellungen\": check box \"Mindestwärmeschutz durch Randdämmung erfüllt\" [195,186 183x15]: text 262 px in 183 px",
    "envelo/1210 \"Bauteil-Einstellungen\": check box \"Nachbarbebauung nicht gesichert\" [195,267 183x15]: text 184 px in 183 px",
    "envelo/4449 \"\": group box \"Vorschau\" [318,78 168x90]: past its parent [0,0 420x225]",
    "envelo/4449 \"\": QComboBox [372,21 114x21]: past its parent [0,0 420x225]",
    "envelo/4449 \"\": QComboBox [372,48 114x21]: past its parent [0,0 420x225]",
    "envelo/4449 \"\": button [327,96 150x63]: past its parent [0,0 420x225]",
    "envelo/4457 \"\": group box \"Platzhalter\" [9,30 435x111]: past its parent [0,0 420x225]",
    "envelo/4457 \"\": check box \"Dateiname\" [318,51 114x15]: past its parent [0,0 420x225]",
    "envelo/4457 \"\": check box \"Projektnummer\" [318,78 114x15]: past its parent [0,0 420x225]",
    "envelo/4457 \"\": check box \"Variante\" [318,105 114x15]: past its parent [0,0 420x225]",
    "envelo/5001 \"\": button \"Erh. Tauwasser\" [510,21 75x21]: text 78 px in 75 px",
    "envelo/5001 \"\": label \"Außenwand/Glasvorbau\" [396,59 102x12]: text 24 px high (2 lines) in 12 px",
    "envelo/5001 \"\": check box \"Abdichtung Schicht Nr\" [360,269 128x15]: text 129 px in 128 px",
    "envelo/5001 \"\": check box \"Flächenheizung vor Schicht Nr\" [548,269 169x15]: text 170 px in 169 px",
    "envelo/7790 \"Baustoff\": radio \"Anwender\" [147,147 66x15]: text 69 px in 66 px",
    "envelo/7791 \"Baustoffgruppe\": label \"Wählen Sie die zugehörige Baustoffgruppe\" [21,27 195x12]: text 24 px high (2 lines) in 12 px",
    "envelo/8000 \"Variantenmanager\": label \"spez. Transmissionswärmeverlust H'T\" [422,195 165x14]: text 24 px high (2 lines) in 14 px",
    "certdesk/10400 \"Erneuerbare-Energien-Wärmegesetz - EEWärmeG\": group box \"Quelle für Primärenergie- und Transmissionswärmebedarf\" [239,-1 630x66]: past its parent [0,0 877x454]",
    "certdesk/10400 \"Erneuerbare-Energien-Wärmegesetz - EEWärmeG\": label \"Deckungsanteil durch Wärmepumpen (fossiler Brennstoff) am Wä\" [11,8 405x14]: text 24 px high (2 lines) in 14 px",
    "certdesk/10400 \"Erneuerbare-Energien-Wärmegesetz - EEWärmeG\": label \"Deckungsanteil der Abwärme durch raumlufttechn. Anlagen am W\" [11,8 405x14]: text 24 px high (2 lines) in 14 px",
    "frontdesk/1000 \"\": label \"Jahr der baulichen Änderung\" [455,254 143x12]: past its parent [0,0 596x505]",
    "guidesteps/300 \"Hüllfläche\": label \"Gesamtenergiedurchlassgrad g [-]:\" [21,126 165x12]: text 24 px high (2 lines) in 12 px",
    "guidesteps/500 \"Korrekturen des U-Werts\": radio \"Delta U_f als Produkt zweier Werte\" [36,60 180x15]: text 191 px in 180 px",
    "guidesteps/500 \"Korrekturen des U-Werts\": label \"R der Dämmung über der Abdichtung [m²K/W]:\" [36,174 225x12]: text 24 px high (2 lines) in 12 px",
    "guidesteps/700 \"Projekteinstellungen\": radio \"EnEV 2007, Fassung 1\" [294,50 129x15]: text 133 px in 129 px",
};

std::vector<TResId> Dialoge(const TResourceScript& s)
{
    std::vector<TResId> ids;
    if (s.Image)
        for (const auto& [id, stelle] : s.Image->Dialoge) ids.push_back(id);
    for (const auto& [id, d] : s.Dialogs) ids.push_back(id);
    return ids;
}

} // namespace

TEST(Dialoge, EveryDialogKeepsItsTextsInsideItsControlsAndItsControlsInsideItsFrames)
{
    App();
    TModalHandler h; // a report of the loader is a finding, never a wait
    std::vector<std::string> befunde;
    int gezaehlt = 0;
    for (const char* ordner : {"envelo", "certdesk", "certprint", "frontdesk", "guidesteps", "dewpoint"}) {
        TModule modul(std::string(ordner) + "-pruefung", ordner);
        ASSERT_EQ(modul.ResourceError(), "") << ordner;
        const std::vector<TResId> ids = Dialoge(modul.Resources());
        EXPECT_FALSE(ids.empty()) << ordner;
        for (const TResId& id : ids) {
            auto dialog = std::make_unique<TDialog>(nullptr, id, &modul);
            ASSERT_TRUE(dialog->Create()) << ordner << "/" << id.ToString();
            QWidget* w = dialog->GetWidget();
            w->show();
            QApplication::processEvents();
            const TDialogTemplate* t = dialog->GetTemplate();
            const std::string name = std::string(ordner) + "/" + id.ToString() + " \"" + (t ? t->Caption : "") + "\"";
            for (std::string& b : bildschirm::Pruefen(*w, name))
                if (!AndereSchritte(b)) befunde.push_back(std::move(b));
            dialog->Destroy(IDCANCEL);
            ++gezaehlt;
        }
    }
    EXPECT_GT(gezaehlt, 90);
    for (const auto& s : h.Shown()) befunde.push_back("reported: " + s.Text);
    std::string neu, behoben;
    for (const std::string& b : befunde)
        if (std::find(std::begin(Bekannt), std::end(Bekannt), b) == std::end(Bekannt)) neu += "\n  " + b;
    for (const char* b : Bekannt)
        if (std::find(befunde.begin(), befunde.end(), b) == befunde.end()) behoben += "\n  " + std::string(b);
    EXPECT_EQ(neu, "") << "findings:";
    EXPECT_EQ(behoben, "") << "mended, to leave the list:";
}
