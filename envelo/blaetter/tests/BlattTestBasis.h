#pragma once
// The ground of the data-sheet tests: the sample project copied and opened, the program's
// sheets installed; after each test every sheet window is closed and the sheets removed.

#include "EnveloTestHilfen.h"

#include "blaetter/TDatenWindow.h"
#include "owl/TMDI.h"
#include "owl/TModalHandler.h"
#include "programm/Datenblaetter.h"
#include "programm/TProgrammZustand.h"
#include "shell/TProgrammDatenblaetter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class TBlattTest : public TEnveloTest {
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        const std::string projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(projekt);
        Starten(projekt);
        ASSERT_TRUE(Zustand().ProjektOffen());
        Blaetter = std::make_unique<TProgrammDatenblaetter>(&Zustand());
        DatenblaetterSetzen(Blaetter.get());
    }
    void TearDown() override
    {
        for (TMDIChild* k : Rahmen()->GetClientWindow()->GetMDIChildren())
            if (dynamic_cast<TDatenWindow*>(k)) {
                k->Destroy();
                delete k;
            }
        ProcessPendingEvents();
        DatenblaetterSetzen(nullptr);
        TEnveloTest::TearDown();
    }
    std::unique_ptr<TProgrammDatenblaetter> Blaetter;
};
