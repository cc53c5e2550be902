// A picture in the terminal, for when it is not shown in a window: in
// pixels where the terminal shows them, else in character symbols.
#pragma once
#include "platform/picture/picture.h"

// Does the terminal show pictures in pixels (sixel, kitty, iTerm2)? Asked
// of the terminal at the first call and kept; false inside tmux or screen.
bool terminalshowspixels();

// Draws the picture as large as its shape allows on the whole terminal,
// waits for a key and returns with the screen as it was.
void showterminalpicture(const platform::picture& image);

// The older drawing, which F6 still uses until the viewer's tests read
// libchafa's symbols: the frame of a graphics mode of modewidth x
// modeheight pixels, colour 0 with the picture at (left, top), as a 4:3
// monitor showed it: 66 columns by 50 half rows in the middle of the
// screen, each half the nearest of the 16 PC colours (8 for a cell's
// background). Drawn into screenbuf and shown.
void drawtermpicture(const platform::picture& image, int modewidth, int modeheight, int left, int top);
