#include "model/TBaustoffDatei.h"

// The library machinery is a template; compiling it here once for materials keeps
// every member checked and out of the callers' objects.
template class TDatensatzDatei<TBaustoff, TBSZeiger>;
