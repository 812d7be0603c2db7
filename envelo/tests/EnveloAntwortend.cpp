// The calculation program as it starts, with every message box answered by its default
// button and every other modal window cancelled, for the launcher's tests that start it on
// an old project, whose upgrade asks before it runs.

#include "owl/TModalHandler.h"

int EnveloOwlMain(int argc, char* argv[]);

int OwlMain(int argc, char* argv[])
{
    TModalHandler antworten;
    return EnveloOwlMain(argc, argv);
}
