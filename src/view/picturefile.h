// A picture file of either form (PCX, PNG), loaded at the size it is
// shown at.
#pragma once
#include <string>

#include "platform/picture/picture.h"

struct picturesize {
    int width, height;
};

// The size a picture is shown at: its own when the largest graphics mode
// holds it; otherwise as an arcade monitor showed it, a wide picture
// (wider than high) at 4:3 and a tall one at 3:4, as large as the largest
// mode holds.
picturesize fitpicture(int width, int height);

enum class pictureload {
    readable,
    toolarge,   // beyond what is decoded at all
    damaged,
    nodecoder,  // a PNG picture, and the plugin that decodes them could not be loaded
};

// Loads the file (PNG when its name ends in ".png", else PCX) at its
// fitpicture size. A PCX picture that a mode holds is loaded as always.
pictureload loadpicturefile(const std::string& path, platform::picture& image);
