// The component dialog's commands that hand part of the component to another dialog and
// take the result back when the user confirms: the assessment of a considerable condensate
// amount, the structural measures, the corrections of the U-value, the optimisation of a
// layer and the sections.

#include "bauteil/TBauteilDialog.h"

#include "bauteil/BauteilIds.h"

#include "programm/OffeneFenster.h"
#include "programm/TProgrammZustand.h"
#include "programm/Texte.h"

#include "dewpoint/dialogs/DewpointModul.h"
#include "dewpoint/dialogs/TTauwasserDialog.h"

#include "core/ByteImage.h"
#include "records/TEinfachBauteil.h"
#include "win/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Without a section the commands on the current section say so, as the layer commands do.
bool TBauteilDialog::BereichVorhanden()
{
    if (AktBereich) return true;
    MessageBox(GetHandle(), Text(IDS_KEIN_BEREICH).c_str(), Titel().c_str(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// --- the condensate assessment ---

void TBauteilDialog::CmTauwasser()
{
    if (!BereichVorhanden()) return;
    TEinfachBauteil& b = *AktBereich;
    TTauwasserStruct daten{};
    std::snprintf(daten.Tauwassermenge, sizeof daten.Tauwassermenge, "%4.3lf", b.Diffusion.Tauwassermenge);
    daten.NichtGeprueft = b.TauwasserUnbedenklich == 0;
    daten.Unbedenklich = b.TauwasserUnbedenklich == 1;
    daten.Bedenklich = b.TauwasserUnbedenklich == 2;
    std::memcpy(daten.Kommentar, b.Kurztext, sizeof daten.Kommentar);
    daten.Kommentar[sizeof daten.Kommentar - 1] = 0;
    {
        TTauwasserDialog dialog(this, 1245, &DewpointModul(), Zustand.HilfeDateiPfad.c_str(), daten);
        if (dialog.Execute() != IDOK) return;
    }
    b.TauwasserUnbedenklich = daten.Unbedenklich ? 1 : daten.Bedenklich ? 2 : 0;
    std::memcpy(b.Kurztext, daten.Kommentar, sizeof b.Kurztext);
    b.Kurztext[sizeof b.Kurztext - 1] = 0;
    b.FeuchteschutzErfuellt = 1;
    for (int i = 0; i < 5; ++i)
        if (b.Diffusion.Meldungen[i] && (i != 1 || b.TauwasserUnbedenklich != 1)) b.FeuchteschutzErfuellt = 0;
    Bauteil->FeuchteBerechnen(0);
    ErgebnisseAnzeigen(0, 0, 0, 2);
    Geaendert = 1;
    ProjektNeuBerechnenMelden(Zustand, NeuBerechnetProjekt, 0);
}
