#pragma once
// The program options in "bauphys.ini": status bar and tool bar shown, automatic save
// and its interval, the decimals of Q''_P and H'_T values with their formats. Numbers
// are clamped into their ranges, never rejected.

class TProgrammZustand;

// Both work on the state's options and its INI file.
void OptionenLesen(TProgrammZustand& zustand);
void OptionenSchreiben(TProgrammZustand& zustand);
// "1" or "true" in any case.
bool OptionIstEin(const char* text);
