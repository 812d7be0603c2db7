#pragma once
// An edit laid over one cell of a tree list, for the tables that are edited in place (the
// layers of a component, its area ranges): the cell scrolled into view, the list in edit
// mode, the edit with the list's font, its text selected and the focus. Enter asks the
// owner to take the text (the list gets the focus back when it does), Esc drops it.

#include <functional>
#include <optional>
#include <string>

class TEdit;
class TTreeList;
class TWindow;

struct TZellenAntworten
{
    std::function<bool()> Uebernehmen; // takes the text; false keeps the edit open
    std::function<void()> Abbrechen;
};

// The edit (id, text limit) over cell (r, c) of the list inside the owner; einrichten may
// attach a validator before it is made. A number edit opens on `anfang` where given (the stored
// value as zahlfeld::Text writes it, not the rounded figure of the cell), else on the cell's
// figure. nullptr when the cell has no rectangle.
TEdit* ZellenEditOeffnen(TWindow& owner, TTreeList& liste, int id, int r, int c, unsigned textlaenge,
                         const std::function<void(TEdit&)>& einrichten, TZellenAntworten antworten,
                         const std::optional<std::string>& anfang = std::nullopt);
// Closes the open edit (none: nothing); the list leaves edit mode and takes back the focus
// the edit had.
void ZellenEditSchliessen(TEdit*& edit, TTreeList& liste);
// A number as typed into a cell: a decimal comma or point, blanks behind it, nothing else.
bool ZellenZahl(std::string text, double& wert);
