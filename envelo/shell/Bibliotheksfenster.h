#pragma once
// The record libraries' windows that the main menu opens (materials, components, windows,
// glazings, frames). They live above the shell, so the program's start installs the ones it
// has; a library without a window keeps its command disabled.

#include <memory>

class TMDIClient;
class TProgrammZustand;

class TBibliotheksfenster
{
public:
    enum TBibliothek { Baustoffe, Bauteile, Fenster, Verglasungen, Rahmen };
    virtual ~TBibliotheksfenster() = default;
    // Whether the program has that library's window.
    virtual bool Vorhanden(int bibliothek) const = 0;
    // The library's window as a child of the client: the open one brought to the front, else
    // a new one.
    virtual void Oeffnen(TMDIClient& client, TProgrammZustand& zustand, int bibliothek) = 0;
};

// The installed windows, nullptr while none are.
TBibliotheksfenster* Bibliotheksfenster();
// Installs them; returns the ones before.
std::unique_ptr<TBibliotheksfenster> SetBibliotheksfenster(std::unique_ptr<TBibliotheksfenster> fenster);
