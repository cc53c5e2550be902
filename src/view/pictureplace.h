// Where F6 draws a picture: in the window or in the terminal.
#pragma once
#include "db/settings.h"

// The window for Window when there is a display; for Auto when the
// terminal shows no pixels and there is a display; never for Terminal.
// Each question is asked only when the answer depends on it (the first
// ask of the display loads the graphics plugin, the first of the terminal
// waits for its answers).
bool inwindow(pictureplace chosen, bool (*terminalpixels)(), bool (*display)());
