#pragma once
// TSeitenbau: builds the pages of a certificate form in code. A dialog template is made
// line by line in pixels of the form's surface, and each control gets its wrapper, which is
// handed to the form under its name; a sheet's controls follow its line, placed below the
// tabs. TBildDoppelklick brings a double click on a picture to the form.

#include "controls/TEingabeGrid.h"

#include "owl/TDialog.h"
#include "win/ResourceScript.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QEvent;
class TButton;
class TCheckBox;
class TEdit;
class TGroupBox;
class TPictureView;
class TRadioButton;
class TStatic;
class TTabSheet;

namespace certprint {

struct TSeitenbau
{
    // The form keeps each control under its name (with its id) and each "i" under its name.
    using TMerken = std::function<void(const std::string& name, TWindow* w, int id)>;
    using TInfoMerken = std::function<void(const std::string& name, TStatic* info)>;

    TSeitenbau(TDialog& flaeche, int seitenBreite, int seitenHoehe, TMerken merken, TInfoMerken infoMerken);

    TDialog& D;
    TDialogTemplate T;
    const int SeitenBreite, SeitenHoehe;
    static constexpr int Oben = 30; // the sheets' area below the tabs [pixels]

    int UX(int px) const { return (px * 4 + BX / 2) / BX; }
    int UY(int px) const { return (px * 8 + BY / 2) / BY; }

    // One line; y counts from the top of the sheets' area when `aufSeite`. The line's id.
    int Zeile(const char* statement, const char* klasse, const std::string& text, int x, int y, int w, int h,
              DWORD stil, bool aufSeite = true);

    void Label(const std::string& text, int x, int y, int w, int h = 16);
    TStatic* BenanntesLabel(const std::string& name, const std::string& text, int x, int y, int w, int h = 16);
    TEdit* Edit(const std::string& name, int x, int y, int w, int h = 20);
    // A label and its edit in one row.
    TEdit* Feld(const std::string& name, const std::string& text, int x, int y, int lw, int ew);
    TCheckBox* Box(const std::string& name, const std::string& text, int x, int y, int w, int h = 18);
    TRadioButton* Radio(const std::string& name, const std::string& text, int x, int y, int w, bool gruppe);
    TGroupBox* Gruppe(const std::string& name, const std::string& text, int x, int y, int w, int h);
    TButton* Knopf(const std::string& name, const std::string& text, int x, int y, int w, int h = 24);
    TPictureView* Bild(const std::string& name, int x, int y, int w, int h);
    // A grid: columns and rows with the fixed ones, widths, headings of row 0 and column 0.
    TEingabeGrid* Grid(const std::string& name, int x, int y, int w, int h, int spalten, int zeilen, int festeSpalten,
                       const std::vector<int>& breiten, const std::vector<std::string>& kopf,
                       const std::vector<std::string>& zeilenkopf = {}, bool sichtbar = true);
    TTabSheet* Seite(const std::string& name, const std::string& titel);
    // The small silver "i" beside a field: hidden until its hint is set.
    TStatic* Info(const std::string& name, int x, int y);

private:
    template <class W> W* Merken(const std::string& name, W* w);
    TMerken MerkenFn;
    TInfoMerken InfoMerkenFn;
    int BX = 6, BY = 13;
    int Id = 3000;
};

// The background of an input field: the window's own colour and, for an edit, the colour its
// text stands on.
void FeldfarbeSetzen(TWindow* feld, const TColor& farbe);

// Runs the action on a double click of the watched widget.
class TBildDoppelklick : public QObject
{
public:
    TBildDoppelklick(QObject* parent, std::function<void()> aktion) : QObject(parent), Aktion(std::move(aktion)) {}
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::function<void()> Aktion;
};

} // namespace certprint
