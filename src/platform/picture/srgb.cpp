// The sRGB curve, in single precision: the light of each stored value is
// computed once, at first use.
#include "platform/picture/srgb.h"

#include <algorithm>
#include <cmath>

namespace {

// s = v / 255, then s / 12.92 up to s = 0.04045 and ((s + 0.055) / 1.055)
// to the power 2.4 above it.
float lightof(int v) {
    float s = static_cast<float>(v) / 255.0f;
    return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

namespace platform {

const std::array<float, 256>& srgblinear() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int v = 0; v < 256; ++v) t[static_cast<std::size_t>(v)] = lightof(v);
        return t;
    }();
    return table;
}

int srgbstored(float light) {
    if (std::isnan(light)) return 0;
    light = std::clamp(light, 0.0f, 1.0f);
    float s = light <= 0.0031308f ? light * 12.92f : 1.055f * std::pow(light, 1.0f / 2.4f) - 0.055f;
    return std::clamp(static_cast<int>(std::lround(s * 255.0f)), 0, 255);
}

}  // namespace platform
