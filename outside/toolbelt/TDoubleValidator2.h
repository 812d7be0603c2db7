#pragma once
// The second range check for decimal numbers, used by the component browser and the
// area-ranges dialog: the same check as TDoubleValidator, a class of its own so that an
// edit's validator can be told apart by its type.

#include "toolbelt/TDoubleValidator.h"

class TDoubleValidator2 : public TDoubleValidator
{
public:
    using TDoubleValidator::TDoubleValidator;
};
