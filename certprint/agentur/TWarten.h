#pragma once
// TWarten: while an exchange with the agency's servers runs, a small window with the button
// "Abbrechen" comes up after a moment, so that a server that takes the connection and never
// answers can be left. Abbrechen() is the exchange's poll: it keeps the window painted and
// answers true once the user pressed the button.

#include <QElapsedTimer>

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

    bool Abbrechen();

    static constexpr int VerzoegerungMs = 300; // a quick answer shows no window [ms]
    static constexpr const char* Fenstername = "certprint_warten"; // the window's object name

private:
    std::string Text;
    QElapsedTimer Uhr;
    std::unique_ptr<QDialog> Fenster;
    bool Abgebrochen = false;
};

} // namespace certprint
