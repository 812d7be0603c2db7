/*
 * Starts the program on a copied project before each test and sets the number format back
 * afterwards. Message boxes are read through a running index, so a box is reported once and a
 * second call starts after it. The free helpers build entries and picture paths.
 */
#include "AufmassTestHilfen.h"

#include "programm/TProgrammZustand.h"

#include "core/ByteImage.h"
#include "toolbelt/QVRSprintf.h"

#include <filesystem>

void TAufmassTest::SetUp()
{
    TEnveloTest::SetUp();
    const std::string projekt = Datei("Haus.pbt");
    BeispielprojektKopieren(projekt);
    Starten(projekt);
    ASSERT_NE(Zustand().ProjektDialog, nullptr);
    SetSPRINTFCharacters(0, '.');
    // Boxes from the program's start are skipped; a test's first Meldungen() begins after them.
    Gelesen = Boxen.size();
}

void TAufmassTest::TearDown()
{
    SetSPRINTFCharacters('.', ',');
    TEnveloTest::TearDown();
}

std::string TAufmassTest::Bibliothek() const { return Zustand().DatenbankPfad; }

std::vector<std::string> TAufmassTest::Meldungen()
{
    std::vector<std::string> m;
    for (; Gelesen < Boxen.size(); ++Gelesen) m.push_back(Boxen[Gelesen].Titel + ": " + Boxen[Gelesen].Text);
    return m;
}

TDimVolumen* Eintrag(const char* name, double wert, const char* variablen, const char* formel)
{
    auto* e = new TDimVolumen();
    image::SetField(e->Name, std::string(name));
    e->Wert = wert;
    // Variables given without a formula are ignored.
    if (formel) {
        e->MitFormel = 1;
        if (variablen) e->Variablen->Add(new TTextString(0, variablen));
        e->Formel->Add(new TTextString(0, formel));
    }
    return e;
}

std::string Bild(const std::string& name) { return (std::filesystem::current_path() / name).string(); }
