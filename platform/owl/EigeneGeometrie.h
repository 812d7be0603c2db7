#pragma once
// A dialog that gives itself its size and places its controls itself (a picture alone, as a
// splash): its template is mapped with the default base units and its font is not measured,
// which would read the font database before the dialog is on the screen. Called before the
// dialog is created.

class TDialog;

void EigeneGeometrie(const TDialog& dialog);
