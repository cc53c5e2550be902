// A PNG picture keeps its own colours beside its 256-colour form, at its
// own size and made smaller; a PCX picture keeps only its palette.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "picturefixture.h"
#include "platform/picture/rowscaler.h"
#include "support/pngwriter.h"
#include "view/picturefile.h"

namespace {

using namespace picturetest;

std::uint32_t owncolour(const platform::picture& image, int x, int y) {
    const std::uint8_t* c = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
    return static_cast<std::uint32_t>(c[0]) << 16 | static_cast<std::uint32_t>(c[1]) << 8 | c[2];
}

// Pixels of the picture whose own colour is not the expected one, and
// those whose 256-colour form is not the cube's nearest to it.
struct mismatches {
    int own = 0, cube = 0;
};

template <typename expected>
mismatches compare(const platform::picture& image, expected colour) {
    mismatches m;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t want = colour(x, y);
            m.own += owncolour(image, x, y) != want;
            std::uint8_t nearest = platform::cubecolour(want >> 16, (want >> 8) & 0xFF, want & 0xFF);
            m.cube += image.pixels[static_cast<std::size_t>(y) * image.width + x] != nearest;
        }
    return m;
}

// The two orders a PNG file may hold its rows in.
const struct {
    const char* name;
    std::string (*file)(int, int, const std::function<std::uint32_t(int, int)>&);
} forms[] = {{"plain", pngfile}, {"interlaced", interlacedpngfile}};

class pngcolours : public viewertest {};

TEST_F(pngcolours, AtItsOwnSizeEveryPixelKeepsItsColour) {
    for (const auto& form : forms) {
        writebytes("shot.png", form.file(gradientwidth, gradientheight, gradientcolour));
        platform::picture image;
        ASSERT_EQ(loadpicturefile("shot.png", image), pictureload::readable) << form.name;
        ASSERT_EQ(image.width, gradientwidth) << form.name;
        ASSERT_EQ(image.height, gradientheight) << form.name;
        ASSERT_EQ(image.rgb.size(), static_cast<std::size_t>(gradientwidth) * gradientheight * 3) << form.name;
        ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(gradientwidth) * gradientheight) << form.name;
        mismatches m = compare(image, gradientcolour);
        EXPECT_EQ(m.own, 0) << form.name;
        EXPECT_EQ(m.cube, 0) << form.name;
    }
}

TEST_F(pngcolours, MadeSmallerEachPixelIsTheAverageOfThoseItCovers) {
    for (const auto& form : forms) {
        writebytes("shot.png", form.file(2048, 1536, blockedcolour));
        platform::picture image;
        ASSERT_EQ(loadpicturefile("shot.png", image), pictureload::readable) << form.name;
        ASSERT_EQ(image.width, 1024) << form.name;
        ASSERT_EQ(image.height, 768) << form.name;
        ASSERT_EQ(image.rgb.size(), std::size_t{1024} * 768 * 3) << form.name;
        mismatches m = compare(image, blockaverage);
        EXPECT_EQ(m.own, 0) << form.name;
        EXPECT_EQ(m.cube, 0) << form.name;
    }
}

// Made larger on one side (a wide picture at 4:3): each row repeated.
TEST_F(pngcolours, MadeHigherEachRowRepeats) {
    auto stripes = [](int x, int y) { return static_cast<std::uint32_t>(y * 40) << 8 | static_cast<std::uint32_t>(x / 8); };
    for (const auto& form : forms) {
        writebytes("shot.png", form.file(2048, 6, stripes));
        platform::picture image;
        ASSERT_EQ(loadpicturefile("shot.png", image), pictureload::readable) << form.name;
        ASSERT_EQ(image.width, 1024) << form.name;
        ASSERT_EQ(image.height, 768) << form.name;
        // 6 rows into 768: 128 each; 2048 columns into 1024: pairs.
        mismatches m = compare(image, [&](int x, int y) { return stripes(2 * x, y / 128); });
        EXPECT_EQ(m.own, 0) << form.name;
        EXPECT_EQ(m.cube, 0) << form.name;
    }
}

// A file cut short in any pass is damaged, whichever the form.
TEST_F(pngcolours, CutShortIsDamaged) {
    for (const auto& form : forms) {
        std::string whole = form.file(300, 200, gradientcolour);
        for (std::size_t keep : {whole.size() / 3, whole.size() * 2 / 3, whole.size() - 20}) {
            writebytes("shot.png", whole.substr(0, keep));
            platform::picture image;
            EXPECT_EQ(loadpicturefile("shot.png", image), pictureload::damaged) << form.name << " " << keep;
            EXPECT_TRUE(image.rgb.empty()) << form.name << " " << keep;
        }
    }
}

// Held by a mode, or made smaller: a PCX brings no colours of its own.
TEST_F(pngcolours, PcxPicturesCarryOnlyTheirPalette) {
    const struct {
        int width, height;
    } sizes[] = {{256, 224}, {2000, 300}};
    for (const auto& size : sizes) {
        pcximage source = plainpicture(size.width, size.height, 0x123456);
        writebytes("pcx/pacman.pcx", pcxfile(source));
        platform::picture image;
        ASSERT_EQ(loadpicturefile("pcx/pacman.pcx", image), pictureload::readable) << size.width;
        EXPECT_TRUE(image.rgb.empty()) << size.width;
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.width) * image.height) << size.width;
    }
    // A colour the PC's palette holds (6 bits each) comes back as it is.
    platform::picture kept;
    writebytes("pcx/pacman.pcx", pcxfile(plainpicture(256, 224, 0x104155)));
    ASSERT_EQ(loadpicturefile("pcx/pacman.pcx", kept), pictureload::readable);
    const std::uint8_t* c = &kept.palette[kept.pixels[0] * 3];
    EXPECT_EQ(static_cast<std::uint32_t>(c[0] << 16 | c[1] << 8 | c[2]), 0x104155u);
}

}  // namespace
