// The half-block picture on the text screen, on 25 rows and on 24.
#include <gtest/gtest.h>

#include "support/screentest.h"
#include "view/termpicture.h"

namespace {

class halfblockpicture : public screentest {
protected:
    // A white picture that fills its mode.
    static platform::picture white() {
        platform::picture p;
        p.width = 320;
        p.height = 200;
        p.pixels.assign(320 * 200, 1);
        p.palette[3] = p.palette[4] = p.palette[5] = 255;
        return p;
    }

    // The rows that hold the picture's white blocks.
    int whiterows() {
        int rows = 0;
        for (int row = 0; row < 25; ++row)
            if (screen.ch(40, row) == 0xDB && screen.attr(40, row) == 0x0F) ++rows;
        return rows;
    }
};

TEST_F(halfblockpicture, FillsTheTwentyFiveRows) {
    drawtermpicture(white(), 320, 200, 0, 0);
    EXPECT_EQ(whiterows(), 25);
}

TEST_F(halfblockpicture, InTwentyFourRowsTakesTheRowsAboveTheOneLeftOut) {
    screen.twentyfourrows = true;
    drawtermpicture(white(), 320, 200, 0, 0);
    EXPECT_EQ(screen.sparerow, 24);
    EXPECT_EQ(whiterows(), 24);
    EXPECT_EQ(screen.ch(40, 24), ' ');
}

}  // namespace
