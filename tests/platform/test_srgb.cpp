// The program's sRGB conversions against the curve as the standard writes
// it, computed here on their own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/picture/srgb.h"

namespace {

using platform::srgblinear;
using platform::srgbstored;

float curvelinear(int v) {
    float s = static_cast<float>(v) / 255.0f;
    return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
}

int curvestored(float linear) {
    float s = linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
    long v = std::lround(s * 255.0f);
    return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v);
}

TEST(srgb, TheLightOfEveryStoredValueIsTheCurvesToTheBit) {
    for (int v = 0; v < 256; ++v) {
        float expected = curvelinear(v), got = srgblinear()[static_cast<std::size_t>(v)];
        EXPECT_EQ(std::memcmp(&expected, &got, sizeof got), 0) << v << ": " << got << " for " << expected;
    }
}

TEST(srgb, EveryLightStoresAsTheCurveRoundsIt) {
    // Every float between 0 and 1 whose bits are a multiple of 97, and
    // the values on either side of each level's boundary.
    std::uint32_t one;
    const float onef = 1.0f;
    std::memcpy(&one, &onef, sizeof one);
    for (std::uint32_t bits = 0; bits <= one; bits += 97) {
        float light;
        std::memcpy(&light, &bits, sizeof light);
        ASSERT_EQ(srgbstored(light), curvestored(light)) << light;
    }
    for (int v = 0; v < 256; ++v) {
        float light = srgblinear()[static_cast<std::size_t>(v)];
        EXPECT_EQ(srgbstored(light), v);
        EXPECT_EQ(srgbstored(std::nextafter(light, 0.0f)), curvestored(std::nextafter(light, 0.0f)));
        EXPECT_EQ(srgbstored(std::nextafter(light, 2.0f)), curvestored(std::nextafter(light, 2.0f)));
    }
    EXPECT_EQ(srgbstored(-0.5f), 0);
    EXPECT_EQ(srgbstored(1.5f), 255);
    EXPECT_EQ(srgbstored(std::nanf("")), 0);
}

}  // namespace
