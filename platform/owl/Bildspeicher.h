#pragma once
// A top-level window not shown yet has the pages of its backing store mapped in one call at its
// first paint, before anything is painted into it, instead of one page fault for each page; a
// background of its palette's plain colour is filled after that, as Qt fills it. Called before
// the window is shown; a window shown maximized through its TWindow has it already.

class QWidget;

void BildspeicherBeimErstenMalen(QWidget& fenster);
