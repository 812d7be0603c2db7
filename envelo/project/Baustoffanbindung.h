#pragma once
// The material library's dialogs and chooser for the component editor, and the chooser's
// search for the open component windows (see bauteil/Baustoffdialoge.h). The program calls
// BaustoffdialogeEinrichten once at its start.

void BaustoffdialogeEinrichten();
