// A picture drawn on the text screen, for when there is no graphics
// display: the graphics mode's frame in code page 437 half blocks.
#pragma once
#include "platform/picture/picture.h"

// The frame of a graphics mode of modewidth x modeheight pixels, colour 0
// with the picture at (left, top), as a 4:3 monitor showed it: 66 columns
// by 50 half rows in the middle of the screen, each half the nearest of the
// 16 PC colours (8 for a cell's background). Drawn into screenbuf and shown.
void drawtermpicture(const platform::picture& image, int modewidth, int modeheight, int left, int top);
