// Where the Pictures setting sends a picture, and when the display is
// asked at all (the first ask loads the graphics plugin).
#include <gtest/gtest.h>

#include "view/pictureplace.h"

namespace {

int asked = 0;
bool displayed() { return ++asked, true; }
bool nodisplay() { return ++asked, false; }

struct placecase {
    pictureplace chosen;
    bool terminalpixels;
    bool (*display)();
    bool window;
    int asks;
};

class pictureplaces : public ::testing::TestWithParam<placecase> {};

TEST_P(pictureplaces, WindowOnlyWhereTheChoiceAndTheDisplaySay) {
    asked = 0;
    const placecase& c = GetParam();
    EXPECT_EQ(inwindow(c.chosen, c.terminalpixels, c.display), c.window);
    EXPECT_EQ(asked, c.asks);
}

INSTANTIATE_TEST_SUITE_P(
    choices, pictureplaces,
    ::testing::Values(placecase{pictureplace::automatic, false, displayed, true, 1},
                      placecase{pictureplace::automatic, false, nodisplay, false, 1},
                      placecase{pictureplace::automatic, true, displayed, false, 0},
                      placecase{pictureplace::window, true, displayed, true, 1},
                      placecase{pictureplace::window, false, nodisplay, false, 1},
                      placecase{pictureplace::terminal, false, displayed, false, 0},
                      placecase{pictureplace::terminal, true, displayed, false, 0}));

}  // namespace
