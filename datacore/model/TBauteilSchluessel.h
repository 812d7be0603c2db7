#pragma once
// Key of a component type; the component library sets its group to the kind + 1.

#include "model/TSchluessel.h"

class TBauteilSchluessel : public TSchluessel<TBauteilSchluessel> {};
