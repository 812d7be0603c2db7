#pragma once
// The plant-area records live beside the settings record of the wizard, which edits them.
#include "guidesteps/TBereichLA.h"
