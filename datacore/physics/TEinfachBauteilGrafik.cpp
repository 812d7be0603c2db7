// The life of a section's cross-section drawing object. Each section owns exactly one;
// until the drawing classes are built the section holds none, so these stay empty and
// the drawing work replaces them without touching the section's image or its callers.

#include "TEinfachBauteil.h"

void TEinfachBauteil::GrafikAnlegen() { Grafik = nullptr; }

void TEinfachBauteil::GrafikKopieren(const TEinfachBauteil&) { Grafik = nullptr; }

void TEinfachBauteil::GrafikFreigeben() { Grafik = nullptr; }
