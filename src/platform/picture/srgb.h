// Stored 8-bit sRGB values and the linear light they stand for.
#pragma once
#include <array>

namespace platform {

// The light of each stored value, 0.0 to 1.0.
const std::array<float, 256>& srgblinear();
// The stored value of light, 0 to 255: the nearest on the curve (beyond
// 0.0 and 1.0, the ends).
int srgbstored(float light);

}  // namespace platform
