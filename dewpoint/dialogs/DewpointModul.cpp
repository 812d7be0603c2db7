/*
 * The module object is made on the first call and shared by all later ones.
 */
#include "dewpoint/dialogs/DewpointModul.h"

#include "owl/TModule.h"

TModule& DewpointModul()
{
    static TModule modul("dewpoint");
    return modul;
}
