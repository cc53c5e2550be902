// A picture in the terminal, for when it is not shown in a window: in
// pixels where the terminal shows them, else in character symbols.
#pragma once
#include <string>

#include "platform/picture/picture.h"
#include "platform/terminal/keys.h"

// Does the terminal show pictures in pixels (sixel, kitty, iTerm2)? Asked
// of the terminal at the first call and kept; false inside tmux or screen.
bool terminalshowspixels();

// Draws the picture as large as its shape allows on the whole terminal,
// with the caption (when there is one) on the last row, waits for a key
// and returns with the screen as it was; gives the key.
platform::keypress showterminalpicture(const platform::picture& image, const std::string& caption = {});

// The caption centred on the row of the text screen, black on grey, cut to
// the screen's width; nothing when it is empty.
void drawcaption(const std::string& caption, int row);
