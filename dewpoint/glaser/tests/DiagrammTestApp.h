#pragma once
// Shared by the diagram tests: the application with the program's scripts (its texts), the
// screen size the layout follows, small component types whose stored fields a test sets,
// and what the recording device kept.

#include "model/TRBauteil.h"
#include "records/TEinfachBauteil.h"

#include "gdi/RecordingBackend.h"
#include "owl/TApplication.h"

#include <memory>
#include <string>
#include <vector>

TApplication& DiagrammTestApp();
// Where a test leaves the pictures a person looks at (the test program's working folder).
std::string BildDatei(const std::string& name);

// A component type of the project (number 3) with section 0 of `dicken` layers [mm] from the
// inside out, each of s_d sd [m] (a plain material of library 1). Temperatures, pressures
// and marks are 0: the test sets what it checks.
std::unique_ptr<TRBauteil> Bauteiltyp(const std::vector<double>& dicken, double sd = 0.1);
TEinfachBauteil& Bereich0(TRBauteil& typ);
// The s_d sums from every boundary to the outside, and the total, from the layers' s_d.
void SdSummen(TEinfachBauteil& eb);

// The texts drawn, in order, and the lines.
std::vector<gdi::TTextRun> Texte(const TRecordingDC& dc);
std::vector<std::string> Textinhalte(const TRecordingDC& dc);
bool HatText(const TRecordingDC& dc, const std::string& text);
const gdi::TTextRun* Text(const TRecordingDC& dc, const std::string& text);
std::vector<gdi::TRecord> Linien(const TRecordingDC& dc);
