#include "model/TProjekt.h"
