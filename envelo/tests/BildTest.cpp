// Pictures for a person to look at: the main window with the sample project open and the
// about box, rendered offscreen into the test folder.

#include "EnveloTestHilfen.h"

#include "programm/TProgrammZustand.h"
#include "shell/TStartUpDialog.h"
#include "shell/bauphysMDIClient.h"

#include "owl/TMDI.h"
#include "win/Registry.h"

#include <QImage>
#include <QWidget>

#include <cstring>
#include <filesystem>

namespace {

using TBild = TEnveloTest;

TEST_F(TBild, MainWindowWithTheSampleProjectRendersAsATidyProgram)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\QVR\\Kalorium\\START", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    for (const auto& [name, wert] : {std::pair{"Maximal", "0"}, {"W", "1024"}, {"H", "700"}})
        RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(wert), static_cast<DWORD>(std::strlen(wert) + 1));
    RegCloseKey(key);
    const std::string projekt = Datei("Musterhaus.pbt");
    BeispielprojektKopieren(projekt);
    Starten(projekt);
    ASSERT_EQ(Zustand().ProjektOffen(), 1);
    App->RunIdle();
    const std::string datei = (std::filesystem::current_path() / "envelo_hauptfenster.png").string();
    ASSERT_TRUE(RenderToPng(*Rahmen(), datei));
    const QImage bild(QString::fromStdString(datei));
    EXPECT_EQ(Rahmen()->GetWindowRect().Width(), 1024); // the frame; the picture shows the window inside it
    EXPECT_EQ(bild.width(), Rahmen()->GetWidget()->width());

    Dialoge->Dialog([](TWindow& d) {
        EXPECT_TRUE(RenderToPng(d, (std::filesystem::current_path() / "envelo_info.png").string()));
        d.SendMessage(WM_COMMAND, IDOK);
    });
    Befehl(24389);
}

} // namespace
