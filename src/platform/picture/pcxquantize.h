// A palette of at most 256 colours for a picture of any colours.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace platform {

// Each colour is 0xRRGGBB. Fills pixels with an index per colour and the
// palette (red, green, blue of each index). A picture of 256 colours or
// fewer keeps them exactly; one of more gets the colours of a median cut
// (boxes of colours split at the median of their widest side).
void quantize(const std::vector<std::uint32_t>& colours, std::vector<std::uint8_t>& pixels,
              std::array<std::uint8_t, 768>& palette);

}  // namespace platform
