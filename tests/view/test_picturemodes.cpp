// The graphics mode a picture is shown in, and where in it.
#include <gtest/gtest.h>

#include "view/view.h"

namespace {

// The first three fields go into placepicture, the rest is what should come out. An entry of -1
// means that no mode holds the picture, and the four fields after it are then not compared.
struct modecase {
    int width, height, unsafe;
    int entry, modewidth, modeheight, left, top;
};

class modechoice : public ::testing::TestWithParam<modecase> {};

TEST_P(modechoice, FirstModeThatHoldsThePictureCentred) {
    const modecase& c = GetParam();
    pcxplacement place = placepicture(c.width, c.height, c.unsafe);
    // A wrong entry ends the case here, before it is used as an index into pcxmodes.
    ASSERT_EQ(place.entry, c.entry);
    if (c.entry < 0) return;
    EXPECT_EQ(pcxmodes[place.entry].width, c.modewidth);
    EXPECT_EQ(pcxmodes[place.entry].height, c.modeheight);
    EXPECT_EQ(place.left, c.left);
    EXPECT_EQ(place.top, c.top);
}

// The margins are half the space left over, rounded down. A picture of 641 x 480 is one pixel too
// wide for 640 x 480 and goes to 800 x 600, with left (800 - 641) / 2 = 79 and top (600 - 480) / 2
// = 60.
INSTANTIATE_TEST_SUITE_P(Pictures, modechoice,
                         ::testing::Values(modecase{256, 224, 0, 0, 256, 224, 0, 0},
                                           // the unsafe 256 x 256 only when allowed; else 320 x 400
                                           modecase{256, 256, 1, 2, 256, 256, 0, 0},
                                           modecase{256, 256, 0, 5, 320, 400, 32, 72},
                                           // 320 x 200 is too low
                                           modecase{300, 220, 0, 4, 320, 240, 10, 10},
                                           modecase{641, 480, 0, 14, 800, 600, 79, 60},
                                           modecase{1024, 768, 0, 15, 1024, 768, 0, 0},
                                           modecase{1025, 700, 0, -1, 0, 0, 0, 0},
                                           modecase{700, 769, 1, -1, 0, 0, 0, 0},
                                           // by width, then height: 360 x 200 before 640 x 480
                                           modecase{321, 199, 0, 8, 360, 200, 19, 0},
                                           modecase{1, 1, 0, 0, 256, 224, 127, 111}));

// The entry numbers expected in modechoice are positions in this table, so a mode added or moved
// here changes them too.
TEST(modetable, ModesInOrderWithTheirDrivers) {
    struct row {
        int width, height, driver, unsafe;
    };
    const int x = pcxdriver::modex, v = pcxdriver::vga, e = pcxdriver::vesa1;
    const row expected[16] = {{256, 224, x, 0}, {256, 240, x, 0}, {256, 256, x, 1}, {320, 200, v, 0},
                              {320, 240, x, 0}, {320, 400, x, 0}, {320, 480, x, 0}, {320, 600, x, 0},
                              {360, 200, x, 0}, {360, 240, x, 0}, {360, 360, x, 0}, {360, 400, x, 0},
                              {360, 480, x, 0}, {640, 480, e, 0}, {800, 600, e, 0}, {1024, 768, e, 0}};
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pcxmodes[i].width, expected[i].width);
        EXPECT_EQ(pcxmodes[i].height, expected[i].height);
        EXPECT_EQ(pcxmodes[i].driver, expected[i].driver);
        EXPECT_EQ(pcxmodes[i].unsafe, expected[i].unsafe);
    }
    // The rows above compare drivers with the constants themselves and would still pass if two
    // constants were equal. These checks catch modex or vesa1 sharing the value of vga.
    EXPECT_NE(pcxdriver::modex, pcxdriver::vga);
    EXPECT_NE(pcxdriver::vga, pcxdriver::vesa1);
}

}  // namespace
