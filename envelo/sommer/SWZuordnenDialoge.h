#pragma once
// The two choosers of a window's room in the summer room list: a window of the proof copied
// into a room (dialog 1003, its own room preselected), and a window of the proof made from a
// placed window (dialog 1011, the first of each list preselected). Both only present the
// lists and hand back the chosen positions in their records; the caller does the work.

#include "programm/ProjektDialoge.h"

#include "owl/TransferData.h"

#pragma pack(push, 1)
struct TFensterRaumZuordnenStruct
{
    char Name[30];        // edit 102, read-only
    TComboBoxData Raeume; // list 101
};

struct TPFensterRaumZuordnenStruct
{
    TComboBoxData Fenster; // list 102: the placed windows
    TComboBoxData Raeume;  // list 101
};
#pragma pack(pop)

class TFensterRaumZuordnenDialog : public TProjektKleinDialog
{
public:
    TFensterRaumZuordnenDialog(TWindow* parent, const TResId& resId, TFensterRaumZuordnenStruct* daten);
    void SetupWindow() override;

private:
    TComboBox* Raeume;
};

class TPFensterRaumZuordnenDialog : public TProjektKleinDialog
{
public:
    TPFensterRaumZuordnenDialog(TWindow* parent, const TResId& resId, TPFensterRaumZuordnenStruct* daten);
    void SetupWindow() override;

private:
    TComboBox* Fenster;
};
