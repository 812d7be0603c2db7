#pragma once
// The certificate module's frame: its resources and texts, the help file the last entry
// point was given, the window its forms and message boxes belong to.

#include "win/WinTypes.h"

#include <initializer_list>
#include <string>

class TForm;
class TModule;
class TWindow;

// The module's resources (resources/certdesk), read once.
TModule& CertdeskModul();

// The help file of the entry point called last (Windows-1252), as the caller handed it; the
// caller keeps the text alive while its call runs.
extern const char* HilfeDateiPfad;

// The window the entry points were last given (null handles keep the one before); the owner
// of the forms and of their message boxes.
HWND AnwendungsFenster();
void SetAnwendungsFenster(HWND owner);

// What every entry point does first: the help file and the owner taken over; returns the
// window its form belongs to.
TWindow* EintrittBeginnen(const char* hilfeDatei, HWND owner);

// A text of the module's table (Windows-1252), formatted: "%%" shows as "%", each "%...f" or
// "%...lf" takes the next value with its decimals and a decimal comma, as the desktop shows
// numbers.
std::string CertdeskText(UINT id, std::initializer_list<double> werte = {});

// After a form wrote its PDF to `pfad` (Windows-1252, written: whether the writer succeeded):
// the file is opened on the desktop, or the message (caption `titel`) says what failed and
// names the file with its full path. True when the file was shown.
bool PdfZeigen(const std::string& pfad, bool geschrieben, const std::string& titel);

// The close question of every form: a form closed otherwise than by its confirming button
// asks (200, "Eingabeprüfung") whether the changes are taken over after all. True when they
// are, or when the form was confirmed; the form's result is then mrOk. "Abbrechen" keeps the
// form open (its result mrNone) and gives false, as "Nein" does without keeping it open.
bool AenderungenUebernehmen(TForm& form);
