#pragma once
// Key of a window type, glazing or frame record.

#include "model/TSchluessel.h"

class TFensterSchluessel : public TSchluessel<TFensterSchluessel> {};
