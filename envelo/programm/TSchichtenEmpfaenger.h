#pragma once
// TSchichtenEmpfaenger: what the material chooser asks of an open component window: take
// copies of the given materials as new layers (in list order, in front of the layer
// selected there) or in place of the selected layer, and come to the top. The list and its
// records stay the caller's. The component editor's window implements it; the chooser finds
// the open ones through the function set here (the tests put their own windows in).

#include <functional>
#include <vector>

class TBaustoff;

class TSchichtenEmpfaenger {
public:
    virtual ~TSchichtenEmpfaenger() = default;
    virtual void SchichtenEinfuegen(const std::vector<TBaustoff*>& baustoffe) = 0;
    virtual void SchichtErsetzen(const std::vector<TBaustoff*>& baustoffe) = 0;
    virtual void NachVorne() = 0;
};

// Every open component window, of a project component or of a library component.
using TBauteilfensterSuche = std::function<std::vector<TSchichtenEmpfaenger*>()>;
// Installs the search; an empty one finds none. Returns the one before.
TBauteilfensterSuche SetBauteilfensterSuche(TBauteilfensterSuche suche);
std::vector<TSchichtenEmpfaenger*> OffeneBauteilfenster();
