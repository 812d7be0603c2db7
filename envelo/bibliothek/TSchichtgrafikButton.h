#pragma once
// TSchichtgrafikButton: the owner-drawn picture beside the hatch list of the material
// record dialogs: a 33 x 33 pixel sample of the chosen hatch entry, drawn by the same
// hatch classes as the cross-section drawings. Clicking it does nothing.

#include "owl/Controls.h"

#include <array>

class TSchichtgrafikButton : public TButton {
public:
    TSchichtgrafikButton(TWindow* parent, int resourceId) : TButton(parent, resourceId) {}
    void ODADrawEntire(DRAWITEMSTRUCT& drawInfo) override;

    // The thirteen entries of the hatch list: the hatch code each stands for.
    static constexpr int Eintraege = 13;
    static constexpr std::array<int, Eintraege> Schraffurcode{5, 14, 15, 4, 17, 16, 1, 13, 6, 7, 18, 9, 19};
    // The entry a hatch code shows: its own, masonry for the older masonry code, "keine
    // Grafik" for the codes without a hatch and for any code outside 0 to 19.
    static int EintragVonCode(int code);
    // The name of an entry (Windows-1252).
    static std::string EintragName(int eintrag);

    int GrafikIndex = 12; // the entry shown; -1 none
};
