#pragma once
// The number checks of every form of the certificate module. An edit's text is repaired
// after each change (PruefeZahlText: a comma becomes the decimal point, the text is cut before
// the first character a number cannot hold, a bad first character clears it); the range
// checks run when the field is left and report a bad value in a message box. Nothing refuses
// a key: the text is mended after it changed. A number edit (ZahlEdit) hands its text on with
// a point already, so its comma stays on screen.

class TDatePicker;
class TEdit;

// Makes the edit a number edit of the forms: it shows the decimal character of the settings
// (the one the certificate pages print) wherever the program writes a number with a point,
// takes a comma or a point as typed, and hands its text on with a point, the form the forms
// read back and store. No key is refused: PruefeZahlText mends the text.
void ZahlEdit(TEdit* edit);

// Checks and repairs the edit's text (an optional sign first, digits, at most one decimal
// point); true when the text was valid as it stood. Setting the repaired text changes the
// edit again, which checks it once more.
bool PruefeZahlText(TEdit& edit);
// Whether the text (Windows-1252) is a number within [min, max]; otherwise the message box
// and false. An empty text fails (PruefeBereich) or passes (PruefeBereichLeer).
bool PruefeBereich(const char* text, double min, double max);
bool PruefeBereichLeer(const char* text, double min, double max);
// The message of the range checks: the bounds (outOfRange) or the number format.
void EingabefehlerMelden(bool outOfRange, double min, double max);
// Whether the date field holds a date as typed; otherwise the message naming the field
// (Windows-1252) with the text and false. The text stays as it was typed.
bool PruefeDatum(const TDatePicker& feld, const char* name);
