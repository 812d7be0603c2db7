#include "owl/TApplication.h"

// The program's own entry, as the class library's programs have it.
int OwlMain(int argc, char* argv[]);

int main(int argc, char* argv[])
{
    SetProgramArguments(argc, argv);
    return OwlMain(argc, argv);
}
