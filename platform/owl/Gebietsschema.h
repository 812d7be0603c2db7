#pragma once
// What every program sets up right after its Qt application object: Qt's own texts (file
// dialogs, standard buttons, the edits' context menus) in German, and the C library's
// numbers in the C form. The latter is a second line of defence only: files, PDF pages,
// drawings and edits convert their numbers with core/Zahltext, which no locale changes,
// while Qt's application object has set the C locale from the desktop (German: a decimal comma).

// The numbers alone (for programs that install Qt's translation themselves).
void ZahlenImCFormat();
// Both; without the translation files Qt's texts stay English. Once per application object.
void QtTexteUndZahlenEinrichten();
