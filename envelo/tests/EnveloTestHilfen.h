#pragma once
// The calculation program under test: each test gets a private home (registry store, INI
// file, automatic-save folder, message sockets) and starts the program as its main
// function would, with a command line; message boxes are answered by a script that also
// records what the program showed and when; the process end is caught.

#include "shell/bauphysApp.h"

#include "owl/TModalHandler.h"
#include "win/MessageBox.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TDecoratedMDIFrame;
class TProgrammZustand;

std::string DateiInhalt(const std::string& pfad);
void DateiSchreiben(const std::string& pfad, const std::string& inhalt);

// A project file of the current format: the bundled sample project when the build made
// one, else a small project of one variant built here; copied to `ziel`.
void BeispielprojektKopieren(const std::string& ziel);

class TEnveloTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A path in the test's own folder.
    std::string Datei(const std::string& name) const { return Ordner + name; }
    // Starts the program on the command line: the application object, its main window and
    // the client's set-up; `nachrichten` then lets the message loop deliver what is posted.
    // The modal handler is made here unless the test made it before, to script the start.
    void Starten(const std::string& kommandozeile, bool nachrichten = true);
    void Beenden();

    struct TBox {
        std::string Text, Titel; // UTF-8
        UINT Typ;
        int Antwort;
        bool StartbildSichtbar;   // the splash was on screen when the box came
        bool DokumenttypBekannt;  // the document type was registered by then
        bool HauptfensterSichtbar; // the main window was shown by then
    };
    // Answers for the next message boxes (unscripted ones get their default button).
    void Antworten(std::initializer_list<int> antworten) { AntwortListe.insert(AntwortListe.end(), antworten); }
    std::vector<std::string> BoxTexte() const;

    TDecoratedMDIFrame* Rahmen() const;
    // The running program's state.
    TProgrammZustand& Zustand() const { return App->Zustand(); }
    bool Befehl(UINT id); // sends the command to the main window; false without one
    bool Aktiviert(UINT id); // the menu item's state after the enablers ran
    // Chooses the main menu's item as the user does (its action triggered); false when the
    // menu has no such item or it is disabled.
    bool Menuewahl(UINT id);

    std::string Ordner; // with a trailing '/'
    std::unique_ptr<bauphysApp> App;
    std::unique_ptr<TModalHandler> Dialoge;
    std::vector<TBox> Boxen;
    std::deque<int> AntwortListe;
    std::vector<int> Prozessende; // exit codes of ProzessBeenden
    int Programmenden = 0;        // the program's ends asked for after the project closed
};
