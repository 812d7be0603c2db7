// Read by the layering tests alone, never compiled: a source of the component editor that
// reaches the project window's ids past the include roots. The test expects it refused.
#include "../project/NachweisIds.h"
