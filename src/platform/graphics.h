// The start and end of the graphics library.
#pragma once

namespace platform {

// Starts Allegro with automatic detection; where that fails (no graphics
// display), its SYSTEM_NONE driver, so memory bitmaps and PCX loading keep
// working. Prints nothing and leaves the terminal alone.
void startgraphics();
void endgraphics();

}  // namespace platform
