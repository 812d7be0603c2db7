#include "programm/TStatusBarZeit.h"

#include "programm/EnveloIds.h"
#include "programm/Texte.h"

TStatusBarZeit::TStatusBarZeit(TWindow* parent)
    : TStatusBar(parent, TGadget::Recessed, 0, new TGadgetWindowFont(8)),
      Datei(new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 20, Text(IDS_KEIN_PROJEKT_OFFEN).c_str())),
      Variante(new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 10, "")),
      Geaendert(new TTextGadget(0, TGadget::Recessed, TTextGadget::Center, 5, Text(IDS_NICHT_GEAENDERT).c_str()))
{
    Attr.Id = IDW_STATUSZEILE;
}

TStatusBarZeit::~TStatusBarZeit()
{
    // Once inserted the bar owns its gadgets.
    if (!Eingefuegt) {
        delete Datei;
        delete Variante;
        delete Geaendert;
    }
}

void TStatusBarZeit::SetupWindow()
{
    // Each at the front: from the left changed, variant, file, then the message area.
    Insert(*Datei, Before);
    Insert(*Variante, Before);
    Insert(*Geaendert, Before);
    Eingefuegt = true;
    TStatusBar::SetupWindow();
}
