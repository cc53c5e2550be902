// PCX pictures larger than the largest graphics mode, decoded a line at a
// time straight from the file into the size they are shown at.
#pragma once
#include <string_view>

#include "platform/picture/picture.h"

namespace platform {

// Decodes the whole picture into width x height pixels. toolarge when the
// picture is beyond the decoding limits (see pngload.h), damaged when the
// file is not a PCX picture this program reads or its body is broken.
pcxverdict loadpcxscaled(std::string_view dospath, int width, int height, picture& result);

}  // namespace platform
