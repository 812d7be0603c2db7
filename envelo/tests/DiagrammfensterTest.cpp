// The temperature and Glaser diagrams of the sample project's constructions, opened from the
// project dialog: one window per construction and kind, entered among the project's output
// windows and closed with the project; and their pictures.

#include "EnveloTestHilfen.h"

#include "programm/OffeneFenster.h"

#include "programm/EnveloIds.h"
#include "programm/ProjektIds.h"
#include "programm/TProgrammZustand.h"
#include "project/TProjektDialog.h"
#include "shell/bauphysMDIClient.h"

#include "dewpoint/glaser/TBauteilGlaserWindow.h"
#include "dewpoint/temperature/TBauteilTempWindow.h"

#include "model/TGesamtProjekt.h"
#include "model/TProjekt.h"
#include "model/TRBauteil.h"
#include "records/TEinfachBauteil.h"

#include "gdi/RecordingBackend.h"
#include "owl/TMDI.h"
#include "support/Layoutpruefung.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class TDiagrammfenster : public TEnveloTest
{
protected:
    void SetUp() override
    {
        TEnveloTest::SetUp();
        Projekt = Datei("Haus.pbt");
        BeispielprojektKopieren(Projekt);
    }
    TProjektDialog& Dialog() { return *Zustand().ProjektDialog; }
    // The first layered construction of the current variant with a proof to show.
    TRBauteil* Wand()
    {
        for (TRBauteil* t : Zustand().Projekt()->AktVariante->RBauteile) {

            const TEinfachBauteil* eb = t->Bereich(0);
            if (eb && eb->Eingabeart == 0 && eb->AnzahlSchichten() > 1 && eb->SdGesamt > 0) return t;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> Fenster()
    {
        std::vector<T*> f;
        for (const TFensterListe* liste : Ausgabelisten())
            for (const TListenfenster& e : *liste)
                if (auto* w = dynamic_cast<T*>(e.Fenster)) f.push_back(w);
        return f;
    }
    std::string Projekt;
};

TEST_F(TDiagrammfenster, EachConstructionOpensOneWindowOfEachKindThatClosesWithTheProject)
{
    Starten(Projekt);
    TRBauteil* wand = Wand();
    ASSERT_NE(wand, nullptr);
    Dialog().AktiverBaum = 0;
    Dialog().AktRBauteil = wand;
    for (int mal = 0; mal < 2; ++mal) {
        Dialog().SendMessage(WM_COMMAND, CM_GLASERGRAFIK);
        Dialog().SendMessage(WM_COMMAND, CM_TEMPERATURGRAFIK);
        ProcessPendingEvents();
    }
    ASSERT_EQ(Fenster<TBauteilGlaserWindow>().size(), 1u);
    ASSERT_EQ(Fenster<TBauteilTempWindow>().size(), 1u);
    TBauteilGlaserWindow* glaser = Fenster<TBauteilGlaserWindow>()[0];
    TBauteilTempWindow* temperatur = Fenster<TBauteilTempWindow>()[0];
    EXPECT_EQ(glaser->GetCaption(), std::string("Glaser-Diagramm: Bauteil ") + wand->Name);
    EXPECT_EQ(temperatur->ProjektName(), Zustand().Projekt()->Beschreibung.Spalte1[2]);

    for (auto [fenster, name] : {std::pair<TWindow*, const char*>{glaser, "envelo_glaserdiagramm.png"},
                                 {temperatur, "envelo_temperaturdiagramm.png"}}) {
        fenster->GetWidget()->showNormal();
        fenster->GetWidget()->resize(760, 520);
        ProcessPendingEvents();
        EXPECT_TRUE(RenderToPng(*fenster, (fs::current_path() / name).string())) << name;
        // The heading row as the window draws it: its texts whole in their boxes, and every
        // box shaded in a colour its black texts read on (the settings' shading, not black).
        TRecordingDC dc(TSize(1600, 1200));
        TRect r(0, 0, 1600, 1200);
        fenster->Paint(dc, false, r);
        for (const layout::TBefund& b : layout::Pruefen(dc.Records(), std::nullopt))
            ADD_FAILURE() << name << ": " << b.Beschreibung();
        int flaechen = 0;
        for (const gdi::TRecord& x : dc.Records())
            if (x.Prim.Kind == gdi::TKind::FillRect && x.Prim.FillBrush) {
                const TColor c = x.Prim.FillBrush->GetColor();
                EXPECT_GT(c.Red() + c.Green() + c.Blue(), 3 * 160)
                    << name << ": a fill of " << int(c.Red()) << "," << int(c.Green()) << "," << int(c.Blue());
                ++flaechen;
            }
        EXPECT_GE(flaechen, 2) << name;
    }

    // A window the user closes leaves the output windows; the project takes the others along.
    glaser->SendMessage(WM_CLOSE);
    ProcessPendingEvents();
    EXPECT_TRUE(Fenster<TBauteilGlaserWindow>().empty());
    EXPECT_EQ(Fensterverzeichnis().Glaserdiagramme.size() + Fensterverzeichnis().Temperaturdiagramme.size(), 1u);
    Befehl(CM_PROJEKT_SCHLIESSEN);
    ProcessPendingEvents();
    EXPECT_FALSE(Zustand().ProjektOffen());
    for (TMDIChild* c : App->MdiClient->GetMDIChildren()) EXPECT_EQ(dynamic_cast<TBauteilTempWindow*>(c), nullptr);
}

} // namespace
