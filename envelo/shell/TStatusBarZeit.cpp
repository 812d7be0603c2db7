#include "TStatusBarZeit.h"

#include "Globale.h"

TStatusBarZeit::TStatusBarZeit(TWindow* parent)
    : TStatusBar(parent, TGadget::Recessed, 0, new TGadgetWindowFont(8)),
      Datei(new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 20, Text(7074).c_str())),
      Variante(new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 10, "")),
      Geaendert(new TTextGadget(0, TGadget::Recessed, TTextGadget::Center, 5, Text(7073).c_str()))
{
    Attr.Id = 32040;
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
