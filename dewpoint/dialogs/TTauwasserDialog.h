#pragma once
// TTauwasserDialog: the modal dialog 1245 "Erhebliche Tauwassermenge", in which the user
// records how a considerable condensate amount of a section was assessed (DIN 4108-3,
// 4.2.1): the amount (read-only), the verdict "Nicht geprüft", "Unbedenklich" or
// "Bedenklich", and a comment. OK copies the controls into the record, Abbruch leaves it;
// taking the verdict into the section is the caller's. Help context 1157.

#include "dewpoint/dialogs/DewpointModul.h"

#include "owl/TDialog.h"

#include <cstddef>
#include <cstdint>
#include <string>

class TModule;

#pragma pack(push, 1)
struct TTauwasserStruct
{
    char Tauwassermenge[32]; // edit 105, read-only [kg/m2]
    uint16_t NichtGeprueft;  // radio 101
    uint16_t Unbedenklich;   // radio 102
    uint16_t Bedenklich;     // radio 103
    char Kommentar[50];      // edit 104
};
#pragma pack(pop)

static_assert(sizeof(TTauwasserStruct) == 88);
static_assert(offsetof(TTauwasserStruct, NichtGeprueft) == 32 && offsetof(TTauwasserStruct, Bedenklich) == 36 &&
              offsetof(TTauwasserStruct, Kommentar) == 38);

class TTauwasserDialog : public TDialog
{
public:
    // The caller passes 1245 and dewpoint's module (DewpointModul).
    TTauwasserDialog(TWindow* parent, int resourceId, TModule* module, const char* helpFile, TTauwasserStruct& record);
    ~TTauwasserDialog() override;

    void HandleButtonHelp();

private:
    std::string HilfeDatei;

    DECLARE_RESPONSE_TABLE(TTauwasserDialog);
};
