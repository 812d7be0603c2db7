// Every dialog of the deliverables' resources, built as the programs build it: each control's
// text fits its control in the dialog's font, and each control stands inside the dialog and
// inside the group box it reaches into. A template shows the alternatives its code shows one
// at a time (two labels for one place, a step's controls over another's) all at once, so the
// texts are measured against their neighbours only in the windows as they open.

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
// (project settings, envelope area, the two summer rooms): a control numbered 1000 and above
// belongs to step number / 1000 (the wizard's own rule), so each step is measured alone with
// the controls of the others hidden.
const char* const Assistenten[] = {"guidesteps/300", "guidesteps/700", "guidesteps/800", "guidesteps/810"};

bool Assistent(const std::string& dialog)
{
    return std::find_if(std::begin(Assistenten), std::end(Assistenten),
                        [&](const char* a) { return dialog == a; }) != std::end(Assistenten);
}

// The step numbers of a wizard's controls, each once, in order.
std::vector<int> Schritte(TDialog& d)
{
    std::vector<int> s;
    for (TWindow* k : d.GetChildren())
        if (const int id = k->GetId(); id >= 1000 && std::find(s.begin(), s.end(), id / 1000) == s.end())
            s.push_back(id / 1000);
    std::sort(s.begin(), s.end());
    return s;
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
            if (Assistent(std::string(ordner) + "/" + id.ToString())) {
                for (int schritt : Schritte(*dialog)) {
                    for (TWindow* k : dialog->GetChildren())
                        if (k->GetId() >= 1000) k->ShowWindow(k->GetId() / 1000 == schritt ? SW_SHOW : SW_HIDE);
                    for (std::string& b : bildschirm::Pruefen(*w, name + " step " + std::to_string(schritt), bildschirm::TNachbarn::Auslassen))
                        befunde.push_back(std::move(b));
                }
            } else {
                for (std::string& b : bildschirm::Pruefen(*w, name, bildschirm::TNachbarn::Auslassen)) befunde.push_back(std::move(b));
            }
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
