#pragma once
// For tests: answers message boxes from a queue of button ids and records every box shown.
// Installed for its lifetime; the handler installed before comes back on destruction.

#include "win/MessageBox.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

class TScriptedMessageBoxes {
public:
    struct TBox {
        HWND owner;
        std::string text;    // UTF-8
        std::string caption; // UTF-8
        UINT type;
        int antwort; // the id returned
    };

    explicit TScriptedMessageBoxes(std::initializer_list<int> antworten = {});
    ~TScriptedMessageBoxes();
    TScriptedMessageBoxes(const TScriptedMessageBoxes&) = delete;
    TScriptedMessageBoxes& operator=(const TScriptedMessageBoxes&) = delete;

    // Queues further answers; a box shown with the queue empty gets its default button.
    void Antworten(std::initializer_list<int> antworten);
    const std::vector<TBox>& Boxen() const { return boxen; }
    size_t Anzahl() const { return boxen.size(); }
    // Answers still queued, so a test can check that every scripted box came.
    size_t Offen() const { return antworten.size(); }

private:
    std::deque<int> antworten;
    std::vector<TBox> boxen;
    MessageBoxHandler vorher;
};
