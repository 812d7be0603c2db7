#pragma once
// The whole utility library for callers that use several of its parts.

#include "gdi/GdiRecords.h"
#include "toolbelt/Numerik.h"
#include "toolbelt/ProfileText.h"
#include "toolbelt/QVRSprintf.h"
#include "toolbelt/TCalculator.h"
#include "toolbelt/TDoubleValidator.h"
#include "toolbelt/TDoubleValidator2.h"
#include "toolbelt/TQVRIntValidator.h"
