#include "model/TFensterDatei.h"

// The library machinery compiled once for this record kind.
template class TDatensatzDatei<TRFenster, TRFensterZeiger>;
