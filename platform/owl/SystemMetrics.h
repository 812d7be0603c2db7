#pragma once
// GetSystemMetrics and GetKeyState: the size of the primary screen in pixels and whether a
// key is held. Tests fix the screen size with SetScreenSizeForTests, so that a layout that
// follows the screen is checked against the sizes it is meant for.

#include "owl/OwlDefs.h"

#include "gdi/Geometry.h"

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;

// The primary screen's width (SM_CXSCREEN) or height (SM_CYSCREEN) in pixels; 0 for any
// other index and when there is no screen.
int GetSystemMetrics(int index);

// The size the metrics report from now on [pixels]; an empty size reports the screen again.
void SetScreenSizeForTests(const TSize& size);

// Negative while the key is held (VK_SHIFT, VK_CONTROL, VK_MENU), else 0.
short GetKeyState(int virtualKey);
