// PNG decoding with libpng, inside the graphics plugin: the program opens
// the file, the plugin reads it from where it stands.
#pragma once
#include <cstdio>

#include "platform/picture/picture.h"
#include "platform/picture/pngload.h"

namespace graphicsplugin {

// The header only.
platform::pngheader checkpng(std::FILE* file);
// The whole picture, decoded row by row into width x height, in its own
// colours (rgb) and in 256.
platform::pngverdict loadpng(std::FILE* file, int width, int height, platform::picture& result);

}  // namespace graphicsplugin
