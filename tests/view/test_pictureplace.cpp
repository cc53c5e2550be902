// Where the Pictures setting sends a picture, and when the display is
// asked at all (the first ask loads the graphics plugin).
#include <gtest/gtest.h>

#include "view/pictureplace.h"

namespace {

// Runs inwindow with probes that give a fixed answer and count their calls, so each table row pins
// both the result and which questions were asked to reach it.
int asked = 0;
bool displayed() { return ++asked, true; }
bool nodisplay() { return ++asked, false; }
int terminalasked = 0;
bool pixels() { return ++terminalasked, true; }
bool nopixels() { return ++terminalasked, false; }

struct placecase {
    pictureplace chosen;
    // Plain function pointers carry no state of their own, so the probes count in globals.
    bool (*terminalpixels)();
    bool (*display)();
    bool window;
    // Exact number of display calls; 0 means the display must not be asked at all.
    int asks;
    int terminalasks;
};

class pictureplaces : public ::testing::TestWithParam<placecase> {};

TEST_P(pictureplaces, WindowOnlyWhereTheChoiceAndTheDisplaySay) {
    // Rows run in one process share the counters, so without this reset counts would carry over.
    asked = terminalasked = 0;
    const placecase& c = GetParam();
    EXPECT_EQ(inwindow(c.chosen, c.terminalpixels, c.display), c.window);
    EXPECT_EQ(asked, c.asks);
    EXPECT_EQ(terminalasked, c.terminalasks);
}

// Under automatic, a terminal with pixels settles it as false with the display unasked (0, 1);
// without pixels the display decides (1, 1). The window choice skips the terminal but still needs
// a display, and the terminal choice asks neither.
INSTANTIATE_TEST_SUITE_P(
    choices, pictureplaces,
    ::testing::Values(placecase{pictureplace::automatic, nopixels, displayed, true, 1, 1},
                      placecase{pictureplace::automatic, nopixels, nodisplay, false, 1, 1},
                      placecase{pictureplace::automatic, pixels, displayed, false, 0, 1},
                      placecase{pictureplace::window, pixels, displayed, true, 1, 0},
                      placecase{pictureplace::window, nopixels, nodisplay, false, 1, 0},
                      placecase{pictureplace::terminal, nopixels, displayed, false, 0, 0},
                      placecase{pictureplace::terminal, pixels, displayed, false, 0, 0}));

}  // namespace
