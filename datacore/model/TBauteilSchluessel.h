#pragma once
// Key of a component type; the component library sets its group to the kind + 1.

#include "records/TSchluessel.h"

class TBauteilSchluessel : public TSchluessel<TBauteilSchluessel> {};
