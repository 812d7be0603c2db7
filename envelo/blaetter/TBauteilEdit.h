#pragma once
// TBauteilEdit: the multi-line edit a data sheet lays over a free-text block while its text
// is typed. It keeps a font of its own, breaks lines only where they are typed, has no
// scroll bars and holds at most Textgrenze bytes (the sheet edit files keep no longer text).

#include "owl/Controls.h"

#include "gdi/GdiObjects.h"

#include <memory>
#include <string>

class TBauteilEdit : public TEdit
{
public:
    static constexpr UINT Textgrenze = 65535; // [bytes, line ends as CR LF]

    TBauteilEdit(TWindow* parent, int id);
    void SetupWindow() override;
    // A copy of the font becomes the edit's (shown at once when the edit exists).
    void SchriftSetzen(const TFont& schrift);
    const TFont* Schrift() const { return Eigene.get(); }
    // The lines of the text as typed (an empty text is one line).
    int Zeilenanzahl() const;
    std::string Text() const;

private:
    void SchriftZeigen();
    std::unique_ptr<TFont> Eigene;
};
