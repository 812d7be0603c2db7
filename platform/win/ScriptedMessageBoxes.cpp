#include "win/ScriptedMessageBoxes.h"

TScriptedMessageBoxes::TScriptedMessageBoxes(std::initializer_list<int> a) : antworten(a)
{
    vorher = SetMessageBoxHandler([this](HWND owner, const std::string& text, const std::string& caption, UINT type) {
        int id = DefaultButtonId(type);
        if (!antworten.empty()) {
            id = antworten.front();
            antworten.pop_front();
        }
        boxen.push_back({owner, text, caption, type, id});
        return id;
    });
}

TScriptedMessageBoxes::~TScriptedMessageBoxes() { SetMessageBoxHandler(std::move(vorher)); }

void TScriptedMessageBoxes::Antworten(std::initializer_list<int> a) { antworten.insert(antworten.end(), a); }
