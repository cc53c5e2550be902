// The check every PCX file passes before it is loaded, the loading itself,
// and damaged or hostile files through both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "platform/picture/graphics.h"
#include "platform/picture/picture.h"
#include "support/pcxwriter.h"
#include "support/tempfolder.h"

namespace {

using platform::pcxverdict;

// Builds PCX files in memory, sound or with one thing wrong, and compares the verdicts of checkpcx
// and loadpcx with the expected ones. The table cases pass the bytes straight to checkpcx; most
// start from this small 37 x 21 picture and change a field, the length or the tail. The pcxload
// tests write the bytes to disk and load them, looking at size, pixels and palette as well. The
// last test ties the two together: whatever the loader reads, the check must have passed with the
// same size.
std::string small8() { return pcxfile(patternpicture(37, 21)); }

// The same file with a header field changed.
std::string withword(std::string file, int offset, int value) {
    setword(file, offset, value);
    return file;
}
// Works on its own copy, so the caller's string stays whole. The offset is not checked and must
// lie inside the file; it may point past the header, as the palette marker case does.
std::string withbyte(std::string file, int offset, int value) {
    file[offset] = static_cast<char>(value);
    return file;
}

struct damagecase {
    const char* what;
    // Called inside the test, so large pictures such as the 1024 x 768 one are built only when
    // their case runs.
    std::function<std::string()> file;
    pcxverdict verdict;
};

class pcxverdicts : public ::testing::TestWithParam<damagecase> {};

TEST_P(pcxverdicts, Verdict) { EXPECT_EQ(platform::checkpcx(GetParam().file()).verdict, GetParam().verdict); }

// A header of the given size in a file of the given length.
std::string bareheader(int width, int height, std::size_t length) {
    // Starts from a sound file so that the fields not set here stay valid and the verdict rests on
    // size against length.
    std::string file = small8();
    // The corners are inclusive: a width of 37 from xmin 0 has xmax 36. That is how 65536 still
    // fits a 16-bit corner, as 65535.
    setword(file, pcxfield::xmax, width - 1);
    setword(file, pcxfield::ymax, height - 1);
    setword(file, pcxfield::bytesperline, width);
    // Cuts or pads with zeros; a length of 100 ends inside the 128-byte header.
    file.resize(length, '\0');
    return file;
}

// The cut must not exceed the file's size, as the subtraction is unsigned.
std::string truncated(std::string file, std::size_t cut) { return file.substr(0, file.size() - cut); }

// A body that ends early: a line short, the palette where the rest should be.
std::string shortbody() {
    pcximage image = patternpicture(40, 29);
    std::string shorter = pcxfile(image);
    // A picture 29 lines high has ymax 28; with 29 the header promises 30 lines while the body
    // still holds 29.
    setword(shorter, pcxfield::ymax, 29);
    return shorter;
}

// The limits are tried at their edges: 1024 x 768 is readable, while 1025 wide or 769 high is too
// large. The field cases do the same for a picture 37 wide: xmin 40 lies past xmax 36, and 36
// bytes a line is one too few. The palette block is 769 bytes, a marker and 256 colours of 3
// bytes, which is why the marker is sought at size - 769.
INSTANTIATE_TEST_SUITE_P(
    Files, pcxverdicts,
    ::testing::Values(
        damagecase{"sound8", small8, pcxverdict::readable},
        damagecase{"sound24", [] { return pcxfile24(patternpicture(37, 21)); }, pcxverdict::readable},
        damagecase{"largestsize", [] { return pcxfile(patternpicture(1024, 768)); }, pcxverdict::readable},
        damagecase{"widerthanlargest", [] { return pcxfile(patternpicture(1025, 700)); }, pcxverdict::toolarge},
        damagecase{"higherthanlargest", [] { return pcxfile24(patternpicture(10, 769)); }, pcxverdict::toolarge},
        damagecase{"manufacturer", [] { return withbyte(small8(), pcxfield::manufacturer, 11); }, pcxverdict::damaged},
        damagecase{"notencoded", [] { return withbyte(small8(), pcxfield::encoding, 0); }, pcxverdict::damaged},
        damagecase{"fourbits", [] { return withbyte(small8(), pcxfield::bitsperplane, 4); }, pcxverdict::damaged},
        damagecase{"twoplanes", [] { return withbyte(small8(), pcxfield::planes, 2); }, pcxverdict::damaged},
        damagecase{"xmaxbeforexmin", [] { return withword(small8(), pcxfield::xmin, 40); }, pcxverdict::damaged},
        damagecase{"linesshorterthanwidth", [] { return withword(small8(), pcxfield::bytesperline, 36); },
                   pcxverdict::damaged},
        damagecase{"lineslongerthanwidth", [] { return withword(small8(), pcxfield::bytesperline, 400); },
                   pcxverdict::damaged},
        // sizes a short file cannot hold, large and small
        damagecase{"65536square", [] { return bareheader(65536, 65536, 2000); }, pcxverdict::damaged},
        damagecase{"40001squarein100bytes", [] { return bareheader(40001, 40001, 100); }, pcxverdict::damaged},
        damagecase{"40001squarein2000bytes", [] { return bareheader(40001, 40001, 2000); }, pcxverdict::damaged},
        damagecase{"shorterthanheader", [] { return small8().substr(0, 127); }, pcxverdict::damaged},
        damagecase{"empty", [] { return std::string(); }, pcxverdict::damaged},
        damagecase{"truncatedpalette", [] { return truncated(small8(), 1); }, pcxverdict::damaged},
        damagecase{"truncatedbody24", [] { return truncated(pcxfile24(patternpicture(37, 21)), 5); },
                   pcxverdict::damaged},
        damagecase{"bodyendsearly", shortbody, pcxverdict::damaged},
        damagecase{"nopalettemarker", [] { return withbyte(small8(), static_cast<int>(small8().size()) - 769, 0); },
                   pcxverdict::damaged},
        damagecase{"junkbeforepalette",
                   [] {
                       std::string f = small8();
                       // The two extra bytes have the marker's own value and the real palette
                       // still ends the file, so only the gap after the last line gives the damage
                       // away.
                       return f.insert(f.size() - 769, "\x0C\x0C");
                   },
                   pcxverdict::damaged},
        damagecase{"longerthananybody", [] { return small8() + std::string(200000, '\x01'); }, pcxverdict::damaged}),
    [](const ::testing::TestParamInfo<damagecase>& info) { return std::string(info.param.what); });

class pcxload : public ::testing::Test {
protected:
    void SetUp() override { platform::startgraphics(); }
    tempfolder folder;
};

TEST_F(pcxload, PixelsAndPaletteOfAnEightBitPicture) {
    // Odd sizes that differ from each other would show up swapped sides or a wrong line length.
    pcximage image = patternpicture(301, 219);
    writebytes("shot.pcx", pcxfile(image));
    platform::picture loaded;
    ASSERT_EQ(platform::loadpcx("shot.pcx", loaded), pcxverdict::readable);
    ASSERT_EQ(loaded.width, 301);
    ASSERT_EQ(loaded.height, 219);
    EXPECT_EQ(loaded.pixels, image.pixels);
    // The library keeps 6 bits of each colour.
    for (int i = 0; i < 768; ++i) EXPECT_EQ(loaded.palette[i] >> 2, image.palette[i] >> 2) << i;
}

TEST_F(pcxload, ThreePlanesBecomeColoursOfAPalette) {
    pcximage image = plainpicture(50, 40, 0x2080F0);
    image.pixels[0] = 0;  // one black pixel in the corner
    writebytes("shot.pcx", pcxfile24(image));
    platform::picture loaded;
    ASSERT_EQ(platform::loadpcx("shot.pcx", loaded), pcxverdict::readable);
    ASSERT_EQ(loaded.width, 50);
    auto colour = [&](int x, int y) {
        // A pixel is an index into the palette of 3-byte colours; the 50 is the width asserted
        // just above.
        const std::uint8_t* c = &loaded.palette[loaded.pixels[y * 50 + x] * 3];
        return std::array<int, 3>{c[0], c[1], c[2]};
    };
    std::array<int, 3> inside = colour(25, 20), corner = colour(0, 0);
    // A tolerance is needed because the loader reduces three planes to a palette and may shift a
    // colour slightly.
    EXPECT_NEAR(inside[0], 0x20, 8);
    EXPECT_NEAR(inside[1], 0x80, 8);
    EXPECT_NEAR(inside[2], 0xF0, 8);
    EXPECT_EQ(corner, (std::array<int, 3>{0, 0, 0}));
}

// More colours than a palette holds: every pixel gets a colour near its own.
TEST_F(pcxload, ThreePlanesOfManyColoursComeNearTheirOwn) {
    // Red is x * 2 and green is y * 4, so no two pixels share a colour, and all values stay below
    // 256.
    constexpr int width = 128, height = 64;  // 8192 colours, one a pixel
    auto wanted = [](int x, int y, int plane) { return plane == 0 ? x * 2 : plane == 1 ? y * 4 : (x ^ y) * 2; };
    // The header of a picture of that size; the planes written here, each
    // byte a run of one.
    std::string file = pcxfile24(plainpicture(width, height, 0)).substr(0, 128);
    // The loops follow the file's layout: for each line, all its red bytes, then the green, then
    // the blue.
    for (int y = 0; y < height; ++y)
        for (int plane = 0; plane < 3; ++plane)
            for (int x = 0; x < width; ++x) {
                // 0xC1 is a run of length 1. Values of 0xC0 and above need it: a bare 0xFE would
                // be read as a run of 62.
                file += static_cast<char>(0xC1);
                file += static_cast<char>(wanted(x, y, plane));
            }
    writebytes("many.pcx", file);
    platform::picture loaded;
    ASSERT_EQ(platform::loadpcx("many.pcx", loaded), pcxverdict::readable);
    ASSERT_EQ(loaded.width, width);
    double total = 0;
    int worst = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int plane = 0; plane < 3; ++plane) {
                int got = loaded.palette[loaded.pixels[y * width + x] * 3 + plane];
                int d = std::abs(got - wanted(x, y, plane));
                total += d;
                worst = std::max(worst, d);
            }
    // The mean is taken over 3 x 128 x 64 = 24576 samples; the bound on the worst one catches a
    // single stray pixel that the mean would hide.
    EXPECT_LT(total / (3.0 * width * height), 8.0);
    EXPECT_LT(worst, 48);
}

TEST_F(pcxload, RefusesWhatTheCheckRefuses) {
    // One picture serves all three refusals, so the last two checks show that none of them left a
    // size or pixels behind.
    platform::picture loaded;
    writebytes("big.pcx", pcxfile(patternpicture(1025, 700)));
    EXPECT_EQ(platform::loadpcx("big.pcx", loaded), pcxverdict::toolarge);
    writebytes("bad.pcx", bareheader(40001, 40001, 100));
    EXPECT_EQ(platform::loadpcx("bad.pcx", loaded), pcxverdict::damaged);
    EXPECT_EQ(platform::loadpcx("missing.pcx", loaded), pcxverdict::damaged);
    EXPECT_EQ(loaded.width, 0);
    EXPECT_TRUE(loaded.pixels.empty());
}

// A few hundred files damaged at random: the check and the loader give a
// verdict and never more than the picture they promise.
TEST_F(pcxload, MutatedFilesNeverCrashTheCheckOrTheLoader) {
    // The fixed seed repeats the same damage on each run of a build. Another compiler may evaluate
    // the arguments of append in the other order and so meet other files.
    std::mt19937 random(20240611);
    const std::string seeds[] = {pcxfile(patternpicture(33, 17)), pcxfile24(patternpicture(20, 9)),
                                 pcxfile(plainpicture(64, 5, 0xFFFFFF))};
    int readable = 0, refused = 0;
    for (int n = 0; n < 400; ++n) {
        std::string file = seeds[n % 3];
        int changes = 1 + static_cast<int>(random() % 6);
        for (int c = 0; c < changes; ++c) {
            // Read again for each change, since an earlier one may have shortened or lengthened
            // the file, even to nothing.
            std::size_t size = file.size();
            switch (random() % 5) {
            case 0:  // a header byte
                if (size >= 128) file[random() % 128] = static_cast<char>(random());
                break;
            case 1:  // any byte
                // An empty file must be skipped here, as the remainder by zero is undefined.
                if (size > 0) file[random() % size] = static_cast<char>(random());
                break;
            case 2: file.resize(random() % (size + 1)); break;  // cut short
            case 3: file.append(random() % 300, static_cast<char>(random())); break;
            default:  // one of the picture's corners
                // Picks offset 4, 6, 8 or 10, the fields xmin, ymin, xmax and ymax; 12 bytes are
                // needed for the last one to fit.
                if (size >= 12) setword(file, 4 + 2 * static_cast<int>(random() % 4), static_cast<int>(random() % 65536));
            }
        }
        platform::pcxcheck check = platform::checkpcx(file);
        writebytes("fuzz.pcx", file);
        platform::picture loaded;
        pcxverdict verdict = platform::loadpcx("fuzz.pcx", loaded);
        // A refusal is only counted; the check's verdict is compared just for files the loader
        // read.
        if (verdict != pcxverdict::readable) {
            ++refused;
            continue;
        }
        ++readable;
        EXPECT_EQ(check.verdict, pcxverdict::readable);
        EXPECT_EQ(loaded.width, check.width);
        EXPECT_EQ(loaded.height, check.height);
        EXPECT_LE(loaded.width, platform::largestpicturewidth);
        EXPECT_LE(loaded.height, platform::largestpictureheight);
        // Callers index the pixels by width and height, so the buffer must match them exactly.
        EXPECT_EQ(loaded.pixels.size(), static_cast<std::size_t>(loaded.width) * loaded.height);
    }
    // Both kinds of outcome were met.
    EXPECT_GT(readable, 0);
    // Without these counts the test would pass even if every file were refused, as the checks in
    // the loop would never run.
    EXPECT_GT(refused, 0);
}

}  // namespace
