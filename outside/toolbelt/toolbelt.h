#pragma once
// The whole utility library for callers that use several of its parts.

#include "GdiRecords.h"
#include "Numerik.h"
#include "ProfileText.h"
#include "QVRSprintf.h"
#include "TDoubleValidator.h"
#include "TQVRIntValidator.h"
