#include "model/TRahmenDatei.h"

// The library machinery compiled once for this record kind.
template class TDatensatzDatei<TRahmen, TRahmenZeiger>;
