#pragma once
// Key of a window type, glazing or frame record.

#include "records/TSchluessel.h"

class TFensterSchluessel : public TSchluessel<TFensterSchluessel> {};
