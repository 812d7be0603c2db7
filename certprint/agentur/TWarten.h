#pragma once
// TWarten: an exchange with the agency's servers runs beside the user interface while a small
// window "Bitte warten" waits for it. The window comes up after a moment and is painted at
// once; until the exchange ends the program takes no other input, so that no second exchange
// starts inside the first. Its "Abbrechen", Escape and its title bar's close each cancel the
// exchange, which then ends at once; so does the end of the program's event loops (SIGTERM).

#include "exchange/Zeitgrenzen.h"

#include <functional>
#include <memory>
#include <string>

class QDialog;

namespace certprint {

class TWarten {
public:
    // text: what the program waits for (Windows-1252).
    explicit TWarten(std::string text);
    ~TWarten();
    TWarten(const TWarten&) = delete;
    TWarten& operator=(const TWarten&) = delete;

    // Runs `austausch` with zeitgrenzen that the window can end (its Abbruch set) on a thread
    // of its own and returns when it ended; true when it was cancelled. `austausch` must not
    // touch a window. In batch mode or without windows it runs here, as it is.
    bool Ausfuehren(exchange::TZeitgrenzen& zeitgrenzen, const std::function<void()>& austausch);
    bool Abgebrochen() const;

    static constexpr int VerzoegerungMs = 300; // a quick answer shows no window [ms]
    static constexpr const char* Fenstername = "certprint_warten"; // the window's object name

private:
    void FensterZeigen();
    std::string Text;
    std::unique_ptr<QDialog> Fenster;
    std::shared_ptr<exchange::TAbbruch> Abbruch = std::make_shared<exchange::TAbbruch>();
};

} // namespace certprint
