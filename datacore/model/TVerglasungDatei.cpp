#include "model/TVerglasungDatei.h"

// The library machinery compiled once for this record kind.
template class TDatensatzDatei<TVerglasung, TVerglasungZeiger>;
