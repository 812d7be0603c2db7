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
const std::vector<std::string> Bekannt = {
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
    for (const std::string& b : Bekannt)
        if (std::find(befunde.begin(), befunde.end(), b) == befunde.end()) behoben += "\n  " + b;
    EXPECT_EQ(neu, "") << "findings:";
    EXPECT_EQ(behoben, "") << "mended, to leave the list:";
}
