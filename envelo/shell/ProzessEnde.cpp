/*
 * Ends the process through the installed hook, or through std::_Exit, which skips destructors and
 * atexit handlers, if there is none.
 */
#include "shell/ProzessEnde.h"

#include <cstdlib>

namespace {

TProzessEnde& Ende()
{
    static TProzessEnde ende;
    return ende;
}

} // namespace

void ProzessBeenden(int code)
{
    if (Ende()) {
        Ende()(code);
        return;
    }
    std::_Exit(code);
}

TProzessEnde SetProzessEnde(TProzessEnde ende)
{
    TProzessEnde vorher = std::move(Ende());
    Ende() = std::move(ende);
    return vorher;
}
